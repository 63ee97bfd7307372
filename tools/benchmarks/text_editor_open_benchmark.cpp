// Times what a user waits for when the text editor opens a large result file:
// a generated 20 MB GBK file with CR LF line ends (result-file lines of
// Chinese and ASCII text), opened in the editor's window until its first
// lines are painted:
//   editor   TextEditorWindow::open_file (read, encoding detection, GBK to
//            UTF-8, line ends, the lossless check) and the repaint
//   anchor   a plain QPlainTextEdit in the same font, given the same text
//            already decoded (setPlainText) and repainted: what the widget
//            alone needs to show that text, and the floor of the editor
// Each is run in a fresh window (the editor is built once per run, as the
// program starts it once per file).  The target is editor <= 1.5 x anchor:
// the editor does everything the anchor does, plus reading and converting
// 20 MB (two passes of the converter over the file, one for the text and one
// that writes it back to prove nothing would change on save), and those
// passes together cost about half of what the widget needs to lay out its
// 300 000 lines.
// Run it from a release build:
//   cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release
//   ninja -C build/rel text_editor_open_benchmark
//   build/rel/text_editor_open_benchmark [repetitions]
#include "benchmark_timing.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gbk_text_file.h"
#include "platform/text_file_codec.h"
#include "ui/prompt_service.h"
#include "ui/text_editor_window.h"

namespace {

using kov::benchmarks::time_once;
using kov::benchmarks::summarise;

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

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 5;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("large.out"));
  const std::string bytes = large_gbk_file();
  if (!kov::write_file_bytes(path.toStdString(), bytes).ok()) {
    std::fprintf(stderr, "the test file could not be written\n");
    return 1;
  }
  const QString decoded = QString::fromStdString(kov::decode_text_file(bytes).text);
  std::printf("file: %.1f MB GBK, %lld lines\n", static_cast<double>(bytes.size()) / 1e6,
              static_cast<long long>(decoded.count(QLatin1Char('\n'))));

  NoPrompts prompts;
  std::vector<double> editor_runs, anchor_runs;
  for (int i = 0; i < repetitions; ++i) {
    {
      kov::ui::TextEditorWindow window(prompts);
      window.resize(1366, 768);
      window.show();
      QApplication::processEvents();
      editor_runs.push_back(time_once([&] {
        if (!window.open_file(path)) std::abort();
        window.editor()->viewport()->repaint();
      }));
      if (window.editor()->document()->blockCount() < 2 || window.editor()->isReadOnly()) std::abort();
    }
    {
      QPlainTextEdit plain;
      plain.setLineWrapMode(QPlainTextEdit::NoWrap);
      kov::ui::TextEditorWindow font_source(prompts);
      plain.setFont(font_source.editor()->font());
      plain.resize(1366, 768);
      plain.show();
      QApplication::processEvents();
      anchor_runs.push_back(time_once([&] {
        plain.setPlainText(decoded);
        plain.viewport()->repaint();
      }));
    }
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
