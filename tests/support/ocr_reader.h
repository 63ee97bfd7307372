// Pictures read back by the OCR engine the tests use (tesseract, Debian
// packages tesseract-ocr and tesseract-ocr-eng), as a reader would read
// them.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace kov::test {

// The path of the program `name` on the search path; empty when it is not
// installed.
QString installed_tool(const char* name);

// One word the engine read and its box, in the picture's pixels.
struct OcrWord {
  QString text;
  QRect box;
};

// The words the engine reads in the picture file `png` as one block of
// text (English, page segmentation 6), `options` added to its command line
// (e.g. "-c", "tessedit_char_whitelist=0123456789"); empty when the engine
// fails or is missing.  The engine runs on one thread: it otherwise starts
// a thread per core, and readings run at once by a parallel test run spin
// against each other (minutes instead of seconds on a small machine).
std::vector<OcrWord> ocr_words(const QString& png, const QStringList& options = {});

// Pieces of a picture (the values of a diagram, the labels of a sketch)
// laid one under another on a white sheet, `pad` px of white round each,
// and read in one pass.
class OcrSheet {
 public:
  OcrSheet(const std::vector<QSize>& pieces, int pad);
  // The sheet, grey; each piece's pixels go at its origin.
  QImage& image() { return sheet_; }
  QPoint origin(std::size_t piece) const { return {pad_, tops_[piece] + pad_}; }
  // What the engine reads of each piece (its words, one blank apart) on
  // the sheet enlarged `zoom` times without smoothing (a few pixels tall,
  // text is not read), saved as `png` and, with KOV_SCREENSHOT_DIR set,
  // kept as <keep_as>_ocr.png.
  std::vector<QString> read(int zoom, const QString& png, const QString& keep_as,
                            const QStringList& options = {}) const;

 private:
  int pad_;
  std::vector<int> tops_;
  QImage sheet_;
};

}  // namespace kov::test
