/*
 * Runs poppler's command-line tools as child processes and judges a PDF by both their exit codes
 * and their error streams. run_tool starts one tool found on the search path, waits for it and
 * keeps what it wrote on its error stream; poppler_reads runs pdfinfo first and renders the first
 * page with pdftoppm only when pdfinfo passed.
 */
#include "support/poppler.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kov::test {
namespace {

QString tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

struct Run {
  int exit_code = -1;
  QString errors;  // what the tool wrote on its error stream
};

Run run_tool(const char* name, const QStringList& arguments) {
  QProcess p;
  p.start(tool(name), arguments);
  Run r;
  // A tool that does not finish within 300000 ms, or cannot be started at all (an empty path from
  // tool()), leaves exit_code at -1, which poppler_reads reports as a failure.
  if (!p.waitForFinished(300000)) return r;
  // A crashed tool counts as -1 as well, whatever exit code Qt reports.
  r.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.errors = QString::fromUtf8(p.readAllStandardError());
  return r;
}

}  // namespace

bool poppler_installed() { return !tool("pdfinfo").isEmpty() && !tool("pdftoppm").isEmpty(); }

::testing::AssertionResult poppler_reads(const QString& pdf, int dpi, QImage* page) {
  const Run info = run_tool("pdfinfo", {pdf});
  if (info.exit_code != 0 || !info.errors.isEmpty()) {
    return ::testing::AssertionFailure() << "pdfinfo: exit " << info.exit_code << ", " << info.errors.toStdString();
  }
  QTemporaryDir folder;
  // With -singlefile pdftoppm writes stem plus ".png" with no page number appended, which is the
  // name read back below.
  const QString stem = folder.filePath(QStringLiteral("page"));
  const Run render = run_tool("pdftoppm", {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), pdf, stem});
  if (render.exit_code != 0 || !render.errors.isEmpty()) {
    return ::testing::AssertionFailure() << "pdftoppm: exit " << render.exit_code << ", "
                                         << render.errors.toStdString();
  }
  // The image is loaded here, while `folder` still exists; the folder and the PNG in it are
  // removed when the function returns.
  if (page != nullptr) *page = QImage(stem + QStringLiteral(".png"));
  return ::testing::AssertionSuccess();
}

}  // namespace kov::test
