// Times every kind of redraw of the largest continuous beam's result sheet:
// 20 spans with 20 loads per span in each of the three load families,
// strength design with civil defence and the crack check (seven rows of
// frames), so that every result figure is drawn.
//
// The sheet is drawn by the editor window itself (Continue_Beam_form, shown
// on the offscreen platform) into its canvas picture, a 32-bit image the size
// of the drawing area, at the window sizes of common screens.  Each step is
// timed from the command to the canvas painted on the window (a synchronous
// repaint), what the user waits for:
//   unchanged      a redraw in the current view (Draw_Figle), as after a
//                  repaint request that changed nothing the sheet shows: every
//                  label is drawn from its kept pixels;
//   zoom in        F4 from the whole sheet: a view the labels were not drawn
//                  in before, the middle quarter of the sheet;
//   zoom out       F5 back: the whole sheet in a view new again;
//   text height    修改字高 (graphics menu), answered alternately 360 mm and
//                  300 mm: fit, every label made afresh;
//   stretch        伸缩 (graphics menu), answered alternately 2 and 0.5: fit,
//                  every figure moved and every label made afresh;
//   recalculation  结果显示 after 结构计算 of a beam whose first load changed
//                  (the calculation itself is not timed): fit, every value
//                  label made afresh;
//   first sheet    结果显示 after 结构计算 in a window opened afresh (after one
//                  warm-up window of the same size): fit and first draw, no
//                  label kept.
// Each row gives the median and the best of its repetitions against the
// target of one 60 Hz frame, 16 ms.  Run it from a release build:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/release --target continuous_beam_drawing_benchmark
//   build/release/continuous_beam_drawing_benchmark [repetitions [row [width]]]
// `row` times that row alone and `width` that window width alone (for a
// profiler).  The last line gives the
// worst median of all rows and sizes against the target.
#include "own_runtime_folder.h"
#include "benchmark_timing.h"
#include "largest_continuous_beam.h"
#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "continuous_beam/Continue_Beam_form.h"
#include "platform/memory_reuse.h"
#include "ui/app_context.h"
#include "ui/drawing_canvas.h"
#include "ui/printer_access.h"
#include "ui/process_launcher.h"
#include "ui/prompt_service.h"

namespace {

using namespace kov;
using namespace kov::continuous_beam;

constexpr double kTargetMs = 16.0;  // one frame at 60 Hz

// Answers every question with the texts set here and shows nothing: the
// input box gets `input`, a modal dialog's boxes the texts of `boxes`
// (by object name).
class ScriptedPrompts : public ui::PromptService {
 public:
  QString input_text;
  std::vector<std::pair<const char*, QString>> boxes;

  ui::Answer message(const QString&, int, const QString&) override { return ui::Answer::Ok; }
  QString input(const QString&, const QString&, const QString&) override { return input_text; }
  ui::FileDialogResult file_dialog(const ui::FileDialogRequest&) override { return {}; }
  bool printer_setup(QPrinter&) override { return false; }
  void show_modal(QDialog& dialog) override {
    for (const auto& [name, text] : boxes) {
      if (auto* box = dialog.findChild<QLineEdit*>(QString::fromLatin1(name))) box->setText(text);
    }
  }
};

class NoPrinters : public ui::PrinterAccess {
 public:
  int printer_count() const override { return 0; }
  QPrinter& printer() override { std::abort(); }
  void renew_printer() override { std::abort(); }
};

class NoLaunches : public ui::ProcessLauncher {
 public:
  bool start_detached(const QString&, const QStringList&) override { return false; }
};

ContinuousBeamModel largest_beam() {
  return benchmarks::largest_continuous_beam([](int k) {
    return Beam_Load{6, 0.25f, 0.5f, 12.5f + static_cast<float>(k), 33.3f, 1};
  });
}

struct Screen {
  int width, height;  // the window's outer size, pixels
};

// A window of the given size, shown, holding the largest beam calculated.
std::unique_ptr<Continue_Beam_form> calculated_window(ui::AppContext& app, const Screen& screen) {
  auto form = std::make_unique<Continue_Beam_form>(app);
  form->resize(screen.width, screen.height);
  form->show();
  QApplication::processEvents();
  form->model() = largest_beam();
  form->Label1_Click(5);  // 结构计算
  if (form->model().Ready_Flag != 1) {
    std::fprintf(stderr, "the benchmark beam could not be calculated\n");
    std::exit(1);
  }
  return form;
}

// Milliseconds of `step` and of the canvas painted after it (kept out of
// line so that a profiler can count this function alone:
// valgrind --tool=callgrind --toggle-collect='*timed*').
[[gnu::noinline]] double timed(Continue_Beam_form& form, const std::function<void()>& step) {
  return benchmarks::time_once([&] {
    step();
    form.canvas()->repaint();
  });
}

struct Row {
  const char* name;
  benchmarks::Timing timing;
};

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const char* only = argc > 2 ? argv[2] : nullptr;
  const int only_width = argc > 3 ? std::atoi(argv[3]) : 0;
  const auto wanted = [&](const char* row) { return only == nullptr || std::strcmp(only, row) == 0; };
  kov::keep_freed_memory_for_reuse();  // as the program does
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const kov::benchmarks::OwnRuntimeFolder runtime_folder;
  QApplication application(argc, argv);
  ScriptedPrompts prompts;
  NoPrinters printers;
  NoLaunches launcher;
  ui::AppContext app(prompts, printers, launcher);

  double worst_median = -1;
  std::string worst;
  static const Screen kScreens[] = {{800, 560}, {1366, 768}, {1920, 1080}};
  std::printf("largest continuous beam, result sheet; medians of %d (target under %.0f ms)\n", repetitions,
              kTargetMs);
  for (const Screen& screen : kScreens) {
    if (only_width > 0 && screen.width != only_width) continue;
    std::vector<Row> rows;
    const auto run = [&](const char* name, const std::function<double(int)>& once, int count) {
      if (!wanted(name)) return;
      std::vector<double> ms;
      for (int k = 0; k < count; ++k) ms.push_back(once(k));
      rows.push_back({name, benchmarks::summarise(std::move(ms))});
    };

    std::unique_ptr<Continue_Beam_form> form = calculated_window(app, screen);
    Continue_Beam_form& f = *form;
    f.Label1_Click(6);  // 结果显示: the result sheet, fitted
    f.canvas()->repaint();
    const QSize picture = f.canvas()->picture().size();

    run("unchanged", [&](int) { return timed(f, [&] { f.Draw_Figle(); }); }, repetitions);
    if (wanted("zoom in") || wanted("zoom out")) {
      std::vector<double> in_ms, out_ms;
      for (int k = 0; k < repetitions; ++k) {
        in_ms.push_back(timed(f, [&] { f.Form_KeyDown(115, 0); }));   // F4
        out_ms.push_back(timed(f, [&] { f.Form_KeyDown(116, 0); }));  // F5
      }
      if (wanted("zoom in")) rows.push_back({"zoom in", benchmarks::summarise(in_ms)});
      if (wanted("zoom out")) rows.push_back({"zoom out", benchmarks::summarise(out_ms)});
    }
    run("text height", [&](int k) {
      prompts.boxes = {{"Font_H", k % 2 == 0 ? QStringLiteral("360") : QStringLiteral("300")},
                       {"Font_W", QStringLiteral("0.7")}};
      return timed(f, [&] { f.Label4_Click(9); });  // 修改字高
    }, repetitions);
    run("stretch", [&](int k) {
      prompts.input_text = k % 2 == 0 ? QStringLiteral("2") : QStringLiteral("0.5");
      return timed(f, [&] { f.Label4_Click(7); });  // 伸缩
    }, repetitions);
    prompts.input_text.clear();
    run("recalculation", [&](int k) {
      f.model().loads(LoadFamily::Dead, 1).load[0].P1 = k % 2 == 0 ? 14.5f : 12.5f;
      f.Label1_Click(5);  // 结构计算, not timed
      return timed(f, [&] { f.Label1_Click(6); });  // 结果显示
    }, repetitions);
    form.reset();

    if (wanted("first sheet")) {
      calculated_window(app, screen)->Label1_Click(6);  // the warm-up window
      run("first sheet", [&](int) {
        std::unique_ptr<Continue_Beam_form> fresh = calculated_window(app, screen);
        return timed(*fresh, [&] { fresh->Label1_Click(6); });
      }, std::min(repetitions, 9));
    }

    std::printf("window %4dx%-4d (picture %dx%d):\n", screen.width, screen.height, picture.width(),
                picture.height());
    for (const Row& r : rows) {
      const bool held = r.timing.median_ms < kTargetMs;
      std::printf("  %-14s median %6.2f ms (best %6.2f)  %s\n", r.name, r.timing.median_ms, r.timing.best_ms,
                  held ? "under target" : "OVER TARGET");
      if (r.timing.median_ms > worst_median) {
        worst_median = r.timing.median_ms;
        worst = std::string(r.name) + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height);
      }
    }
  }
  std::printf("worst redraw of the result sheet: %s, median %.2f ms; target under %.0f ms: %s\n", worst.c_str(),
              worst_median, kTargetMs, worst_median < kTargetMs ? "met" : "MISSED");
  return 0;
}
