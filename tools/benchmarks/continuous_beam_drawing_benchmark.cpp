// Times the drawing of the largest continuous beam the editor accepts: 20
// spans with 20 loads per span in each of the three load families, in the
// modes "Load" and "All_Figles" (strength design, civil defence and crack
// check: seven rows of frames), first onto a surface that draws nothing (the
// geometry and the stroke font alone), then through the Qt surface onto an
// image the size of an editor's drawing area (a full repaint).  Run it from
// a release build:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/release --target continuous_beam_drawing_benchmark
//   build/release/continuous_beam_drawing_benchmark [repetitions]
// The editor expects the geometry well under 2 ms and a repaint under 16 ms.
#include "benchmark_timing.h"
#include "largest_continuous_beam.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "continuous_beam/beam_window_drawing.h"
#include "ui/qt_drawing_surface.h"

namespace {

using namespace kov;
using namespace kov::continuous_beam;
using kov::benchmarks::time_runs;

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
    return Beam_Load{6, 0.25f, 0.5f, -12.5f * static_cast<float>(k), 33.3f, 1};
  });
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 20;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int width = 1600, height = 1000;  // pixels of the drawing area
  const float twips = 15;                 // at 96 dots per inch
  for (const char* mode : {"Load", "All_Figles"}) {
    ContinuousBeamModel m = largest_beam();
    m.Fig_Mode = mode;
    NullSurface null;
    const auto geometry = time_runs(repetitions, [&] {
      null.lines = 0;
      draw_all(m, null, width * twips, height * twips);
    });
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    const auto repaint = time_runs(repetitions, [&] {
      QPainter painter(&image);
      ui::QtDrawingSurface s(painter, QRectF(0, 0, width, height), Qt::black);
      draw_all(m, s, width * twips, height * twips);
    });
    std::printf("%-10s %ld lines: geometry %.3f ms (best %.3f), repaint %.3f ms (best %.3f)\n", mode, null.lines,
                geometry.mean_ms, geometry.best_ms, repaint.mean_ms, repaint.best_ms);
  }
  return 0;
}
