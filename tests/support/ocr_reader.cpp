/*
 * Reads text out of images with the tesseract command-line tool. ocr_words runs it on one PNG and
 * returns each word with its box, or nothing when the tool is missing or fails. OcrSheet lays out
 * pieces of given sizes as stacked bands on one white grayscale sheet. Its read zooms the sheet,
 * runs the OCR and gives each word to the band holding the word's middle.
 */
#include "support/ocr_reader.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <algorithm>

#include "support/kept_pictures.h"

namespace kov::test {

QString installed_tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

std::vector<OcrWord> ocr_words(const QString& png, const QStringList& options) {
  std::vector<OcrWord> words;
  const QString tesseract = installed_tool("tesseract");
  if (tesseract.isEmpty()) return words;
  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Holds tesseract's OpenMP threads to one.
  environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
  run.setProcessEnvironment(environment);
  // Page mode 6 reads the image as one block of text, and the tsv config added last makes the
  // output a tab-separated table.
  QStringList arguments{png,
                        QStringLiteral("stdout"),
                        QStringLiteral("-l"),
                        QStringLiteral("eng"),
                        QStringLiteral("--psm"),
                        QStringLiteral("6")};
  arguments += options;
  arguments << QStringLiteral("tsv");
  run.start(tesseract, arguments);
  // A run over ten minutes, a crash or a nonzero exit gives no words.
  if (!run.waitForFinished(600000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) return words;
  // The table's rows of level 5 are words: left, top, width and height in
  // columns 7 to 10, the text in column 12.
  for (const QString& line : QString::fromUtf8(run.readAllStandardOutput()).split(u'\n')) {
    const QStringList f = line.split(u'\t');
    // The header row and rows of other levels fail the level test, and blank words are dropped.
    if (f.size() < 12 || f[0] != QStringLiteral("5") || f[11].trimmed().isEmpty()) continue;
    words.push_back({f[11].trimmed(), QRect(f[6].toInt(), f[7].toInt(), f[8].toInt(), f[9].toInt())});
  }
  return words;
}

OcrSheet::OcrSheet(const std::vector<QSize>& pieces, int pad) : pad_(pad) {
  // Each band is its piece's height plus pad above and below. With pad 4 and heights 10 and 20,
  // tops_ becomes 4 and 22 and the sheet is 50 high.
  int width = 0, height = pad;
  for (const QSize& p : pieces) {
    tops_.push_back(height);
    height += p.height() + 2 * pad;
    width = std::max(width, p.width() + 2 * pad);
  }
  // Kept at least one pixel wide so that an empty list of pieces still makes an image.
  sheet_ = QImage(std::max(width, 1), height, QImage::Format_Grayscale8);
  sheet_.fill(255);
}

std::vector<QString> OcrSheet::read(int zoom, const QString& png, const QString& keep_as,
                                    const QStringList& options) const {
  std::vector<QString> read(tops_.size());
  const QImage big = sheet_.scaled(sheet_.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  keep_image(big, keep_as + QStringLiteral("_ocr"));
  // An unsaved sheet leaves every piece empty.
  if (!big.save(png)) return read;
  for (const OcrWord& w : ocr_words(png, options)) {
    // The middle is taken back to sheet scale, and upper_bound finds the first top below it. With
    // tops 4 and 22, a middle at 30 goes to piece 1, and one at 2 lies above every band and is
    // skipped.
    const int middle = (w.box.top() + w.box.height() / 2) / zoom;
    const auto row = std::upper_bound(tops_.begin(), tops_.end(), middle);
    if (row == tops_.begin()) continue;
    QString& piece = read[static_cast<std::size_t>(row - tops_.begin() - 1)];
    piece += (piece.isEmpty() ? QString() : QStringLiteral(" ")) + w.text;
  }
  return read;
}

}  // namespace kov::test
