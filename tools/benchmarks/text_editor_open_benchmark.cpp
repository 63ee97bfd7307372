// Times what a user waits for when the text editor opens a large result file:
// a generated 20 MB GBK file with CR LF line ends (result-file lines of
// Chinese and ASCII text), opened in the editor's window until its first
// lines are painted:
//   editor   TextEditorWindow::open_file (read, encoding detection, the
//            lossless check, GBK to UTF-16, line ends, the document) and
//            the repaint
//   anchor   a plain QPlainTextEdit in the same font, given the same text
//            already decoded (setPlainText) and repainted: what the widget
//            alone needs to show that text, and the floor of the editor
// Each run is a process of its own (the program starts the editor afresh for
// every file), editor and anchor alternating.  The target is editor <= 1.5 x
// anchor (medians): the editor does all the anchor does, plus reading the 20
// MB from disk into memory, detecting the encoding and decoding the text
// (through a code table, about 20 ms), and putting the text in by pieces of
// whole lines.  Reading the file costs about a fifth of the anchor on this
// machine, where memory touched for the first time is dear (about 15 ms per
// MB); the rest of the margin is for the machine's spread between runs.
// Run it from a release build:
//   cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release
//   ninja -C build/rel text_editor_open_benchmark
//   build/rel/text_editor_open_benchmark [repetitions]
#include "own_runtime_folder.h"
#include "benchmark_timing.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gbk_text_file.h"
#include "platform/text_file_codec.h"
#include "ui/file_names.h"
#include "ui/prompt_service.h"
#include "ui/text_editor_window.h"

namespace {

using kov::benchmarks::summarise;
using kov::benchmarks::time_once;

constexpr std::size_t kFileBytes = 20u * 1000u * 1000u;
constexpr double kTargetRatio = 1.5;

// No question is expected while a good file opens; any would be a failure.
class NoPrompts : public kov::ui::PromptService {
 public:
  kov::ui::Answer message(const QString& text, int, const QString&) override {
    std::fprintf(stderr, "unexpected message: %s\n", text.toUtf8().constData());
    std::abort();
  }
  QString input(const QString&, const QString&, const QString&) override { std::abort(); }
  kov::ui::FileDialogResult file_dialog(const kov::ui::FileDialogRequest&) override { std::abort(); }
  bool printer_setup(QPrinter&) override { std::abort(); }
  void show_modal(QDialog&) override { std::abort(); }
};

// Result-file lines, as the designers write them, to 20 MB of GBK.
std::string large_gbk_file() {
  std::string utf8;
  utf8.reserve(kFileBytes + 200);
  std::string gbk;
  for (int line = 1; gbk.size() < kFileBytes; ++line) {
    utf8.clear();
    for (int k = 0; k < 200 && gbk.size() + utf8.size() < kFileBytes; ++k, ++line) {
      char buf[200];
      std::snprintf(buf, sizeof buf,
                    "第%6d跨  截面 b×h= 250×600 mm  弯矩 M= %9.2f kN·m  配筋 As= %5d mm^2  （满足）\r\n",
                    line, 0.37 * line, 400 + line % 1200);
      utf8 += buf;
    }
    gbk += kov::utf8_to_gbk(utf8);
  }
  return gbk;
}

// One timed open in this process: "editor" through the editor's window,
// "anchor" through a plain text widget given the decoded text.  Prints the
// milliseconds.
int run_one(const QString& what, const QString& path) {
  NoPrompts prompts;
  kov::ui::TextEditorWindow window(prompts);
  window.resize(1366, 768);
  if (what == QLatin1String("editor")) {
    window.show();
    QApplication::processEvents();
    const double ms = time_once([&] {
      if (!window.open_file(path)) std::abort();
      window.editor()->viewport()->repaint();
    });
    if (window.editor()->document()->blockCount() < 2 || window.editor()->isReadOnly()) std::abort();
    std::printf("%.3f\n", ms);
    return 0;
  }
  const auto bytes = kov::read_file_bytes(kov::ui::platform_path(path));
  if (!bytes) std::abort();
  const QString decoded = QString::fromStdString(kov::decode_text_file(*bytes).text);
  QPlainTextEdit plain;
  plain.setLineWrapMode(QPlainTextEdit::NoWrap);
  plain.setFont(window.editor()->font());
  plain.resize(1366, 768);
  plain.show();
  QApplication::processEvents();
  const double ms = time_once([&] {
    plain.setPlainText(decoded);
    plain.viewport()->repaint();
  });
  std::printf("%.3f\n", ms);
  return 0;
}

// Runs this program on one measurement in a process of its own, as the
// program starts the editor for each file: every run meets a fresh heap.
double run_child(const char* self, const char* what, const QString& path) {
  QProcess child;
  child.start(QString::fromLocal8Bit(self), {QStringLiteral("--one"), QString::fromLatin1(what), path});
  if (!child.waitForFinished(600000) || child.exitCode() != 0) {
    std::fprintf(stderr, "the %s run failed\n", what);
    std::exit(2);
  }
  return QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const kov::benchmarks::OwnRuntimeFolder runtime_folder;
  QApplication app(argc, argv);
  if (argc == 4 && std::string(argv[1]) == "--one") {
    return run_one(QString::fromLatin1(argv[2]), QString::fromLocal8Bit(argv[3]));
  }
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 5;
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("large.out"));
  const std::string bytes = large_gbk_file();
  if (!kov::write_file_bytes(kov::ui::platform_path(path), bytes).ok()) {
    std::fprintf(stderr, "the test file could not be written\n");
    return 1;
  }
  std::printf("file: %.1f MB GBK, %lld lines\n", static_cast<double>(bytes.size()) / 1e6,
              static_cast<long long>(std::count(bytes.begin(), bytes.end(), '\n')));

  std::vector<double> editor_runs, anchor_runs;
  for (int i = 0; i < repetitions; ++i) {
    // Alternating, so that a busy spell of the machine falls on both.
    editor_runs.push_back(run_child(argv[0], "editor", path));
    anchor_runs.push_back(run_child(argv[0], "anchor", path));
  }
  const auto editor = summarise(editor_runs);
  const auto anchor = summarise(anchor_runs);
  std::printf("editor open_file + paint: median %.0f ms (best %.0f, mean %.0f)\n", editor.median_ms,
              editor.best_ms, editor.mean_ms);
  std::printf("anchor QPlainTextEdit::setPlainText + paint: median %.0f ms (best %.0f, mean %.0f)\n",
              anchor.median_ms, anchor.best_ms, anchor.mean_ms);
  const double ratio = editor.median_ms / anchor.median_ms;
  std::printf("worst: editor / anchor = %.2f (median), target <= %.1f: %s\n", ratio, kTargetRatio,
              ratio <= kTargetRatio ? "held" : "NOT held");
  return ratio <= kTargetRatio ? 0 : 1;
}
