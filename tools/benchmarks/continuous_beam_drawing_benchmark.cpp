// Times the redraw of the largest continuous beam's result sheet: 20 spans
// with 20 loads per span in each of the three load families, strength design
// with civil defence and the crack check (seven rows of frames), calculated
// first so that every result figure is drawn.
//
// The sheet is drawn by the editor window itself (Continue_Beam_form, shown
// on the offscreen platform) into its canvas picture, a 32-bit image the size
// of the drawing area, at the window sizes of common screens:
//   geometry   the sheet onto a surface that draws nothing (the figures and
//              the stroke font alone, no pixels)
//   redraw     the window's redraw in its current view (Draw_Figle), as after
//              a repaint request that changed nothing the sheet shows
//   refit      the fit-and-redraw of the window (draw_all), as after the fit
//              command (the view comes out the same)
//   zoom in    F4: a redraw in a view the labels were not drawn in before,
//              showing the middle quarter of the sheet
//   zoom out   F5 back: a redraw in a view new again, the whole sheet
// Each gives the median and the best of the repetitions.  Run it from a
// release build:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/release --target continuous_beam_drawing_benchmark
//   build/release/continuous_beam_drawing_benchmark [repetitions]
// The last line gives the largest median redraw of the targets against the
// aim of 10 ms, so a loaded machine still redraws within one 60 Hz frame.
#include "benchmark_timing.h"
#include "largest_continuous_beam.h"
#include <QApplication>
#include <QPrinter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "continuous_beam/Continue_Beam_form.h"
#include "continuous_beam/beam_diagram_sheet.h"
#include "continuous_beam/beam_window_drawing.h"
#include "ui/app_context.h"
#include "ui/drawing_canvas.h"
#include "ui/printer_access.h"
#include "ui/process_launcher.h"
#include "ui/prompt_service.h"

namespace {

using namespace kov;
using namespace kov::continuous_beam;
using kov::benchmarks::time_runs;

constexpr double kTargetMs = 10.0;

// Answers every question with its default and shows nothing.
class QuietPrompts : public ui::PromptService {
 public:
  ui::Answer message(const QString&, int, const QString&) override { return ui::Answer::Ok; }
  QString input(const QString&, const QString&, const QString&) override { return {}; }
  ui::FileDialogResult file_dialog(const ui::FileDialogRequest&) override { return {}; }
  bool printer_setup(QPrinter&) override { return false; }
  void show_modal(QDialog&) override {}
};

class NoPrinters : public ui::PrinterAccess {
 public:
  int printer_count() const override { return 0; }
  QPrinter& printer() override { std::abort(); }
};

class NoLaunches : public ui::ProcessLauncher {
 public:
  bool start_detached(const QString&, const QStringList&) override { return false; }
};

// A surface that draws nothing and counts the lines it is given.
class NullSurface : public DrawingSurface {
 public:
  long lines = 0;
  void set_scale(double, double, double, double height) override { scale_height_ = height; }
  void clear() override {}
  void set_pen_width(int) override {}
  void set_dotted(bool) override {}
  void set_colour(Rgb) override {}
  void set_font(const FontSpec&) override {}
  void line(double, double, double, double) override { ++lines; }
  void box(double, double, double, double) override {}
  void filled_box(double, double, double, double, Rgb) override {}
  void circle(double, double, double) override {}
  void ellipse(double, double, double, double) override {}
  void filled_ellipse(double, double, double, double, Rgb) override {}
  void filled_circle(double, double, double, Rgb) override {}
  void arc(double, double, double, double, double) override {}
  void text(double, double, std::string_view) override {}
  double text_width(std::string_view) const override { return 100; }
  double text_height(std::string_view) const override { return 100; }
  double outer_height_twips() const override { return 15000; }
  double scale_height() const override { return scale_height_; }

 private:
  double scale_height_ = 0;
};

ContinuousBeamModel largest_beam() {
  return benchmarks::largest_continuous_beam([](int k) {
    return Beam_Load{6, 0.25f, 0.5f, 12.5f + static_cast<float>(k), 33.3f, 1};
  });
}

struct Screen {
  int width, height;  // the window's outer size, pixels
};

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QuietPrompts prompts;
  NoPrinters printers;
  NoLaunches launcher;
  ui::AppContext app(prompts, printers, launcher);

  double worst_median = 0;
  const char* worst = "";
  static const Screen kScreens[] = {{800, 560}, {1366, 768}, {1920, 1080}};
  static char names[3][32];
  int n = 0;
  for (const Screen& screen : kScreens) {
    Continue_Beam_form form(app);
    form.resize(screen.width, screen.height);
    form.show();
    QApplication::processEvents();
    form.model() = largest_beam();
    form.Label1_Click(5);  // 结构计算
    if (form.model().Ready_Flag != 1) {
      std::fprintf(stderr, "the benchmark beam could not be calculated\n");
      return 1;
    }
    form.Label1_Click(6);  // 结果显示: the result sheet, fitted
    QApplication::processEvents();
    const QSize picture = form.canvas()->picture().size();

    NullSurface null;
    ContinuousBeamModel copy = form.model();
    const auto geometry = time_runs(repetitions, [&] {
      null.lines = 0;
      draw_all(copy, &form.results(), null, form.area_width_twips(), form.area_height_twips());
    });
    const auto redraw = time_runs(repetitions, [&] { form.Draw_Figle(); });
    const auto refit = time_runs(repetitions, [&] { form.draw_all(); });
    std::vector<double> in_ms, out_ms;
    for (int k = 0; k < repetitions; ++k) {
      in_ms.push_back(benchmarks::time_once([&] { form.Form_KeyDown(115, 0); }));   // F4
      out_ms.push_back(benchmarks::time_once([&] { form.Form_KeyDown(116, 0); }));  // F5
    }
    const auto zoom_in = benchmarks::summarise(in_ms), zoom_out = benchmarks::summarise(out_ms);
    std::snprintf(names[n], sizeof names[n], "%dx%d", picture.width(), picture.height());
    std::printf("window %4dx%-4d picture %-9s %ld lines: geometry %.2f ms (best %.2f), redraw %.2f ms (best %.2f), "
                "refit %.2f ms (best %.2f), zoom in %.2f ms (best %.2f), zoom out %.2f ms (best %.2f)\n",
                screen.width, screen.height, names[n], null.lines, geometry.median_ms, geometry.best_ms,
                redraw.median_ms, redraw.best_ms, refit.median_ms, refit.best_ms, zoom_in.median_ms, zoom_in.best_ms,
                zoom_out.median_ms, zoom_out.best_ms);
    if (redraw.median_ms >= worst_median) {
      worst_median = redraw.median_ms;
      worst = names[n];
    }
    ++n;
    form.hide();
  }
  std::printf("result sheet redraw, median of %d: %.2f ms (picture %s); target under %.0f ms\n", repetitions,
              worst_median, worst, kTargetMs);
  return 0;
}
