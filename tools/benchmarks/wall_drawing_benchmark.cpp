// Times one calculation and one full redraw of the twelve diagrams of the
// largest basement wall the data dialog accepts (ten storeys of 20 m, ten
// soil layers, civil-defence loads on every storey) through the Qt drawing
// surface onto an image the size of a full-screen window (1920 x 1080
// pixels, less the 1500-twip command column).  Run it from a release build:
//   cmake --build build/release --target wall_drawing_benchmark
//   QT_QPA_PLATFORM=offscreen build/release/wall_drawing_benchmark [repetitions]
// The designer window expects under 16 ms for both together.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "own_runtime_folder.h"
#include "ui/qt_drawing_surface.h"
#include "ui/twips.h"
#include "wall/wall_calculation.h"
#include "wall/wall_diagrams.h"
#include "wall/wall_view.h"

int main(int argc, char** argv) {
  const kov::benchmarks::OwnRuntimeFolder runtime_folder;
  QGuiApplication app(argc, argv);
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 50;
  using namespace kov::wall;
  WallData w;
  w.Ceng_N = 10;
  w.Clay_N = 10;
  for (std::size_t i = 0; i < 10; ++i) {
    w.Ceng_H[i] = 20;
    w.Ceng_T[i] = 2000;
    w.Ceng_Ren[i] = 500;
    w.Clay_H[i] = 20;
  }
  w.ground_text = "0";
  w.water_text = "-5";
  w.surcharge_text = "1000";
  const int width = 1920 - kov::ui::twips_to_px(1500);
  const int height = 1080;
  QImage image(width, height, QImage::Format_RGB32);
  const CanvasTwips canvas{kov::ui::px_to_twips(width), kov::ui::px_to_twips(height)};
  double total = 0;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const WallOutcome o = calculate_wall(w);
    if (!o.calculated()) {
      std::fprintf(stderr, "the wall was refused\n");
      return 1;
    }
    const auto view = fit_view(drawing_extent(false, 1, 200, civil_defence_sum(w)), canvas);
    QPainter painter(&image);
    kov::ui::QtDrawingSurface surface(painter, QRectF(0, 0, width, height), Qt::black);
    surface.set_scale(view->left, view->top, view->width, view->height);
    WallDrawView v;
    v.sketch_only = false;
    WallDrawTarget t;
    t.outer_height_twips = kov::ui::px_to_twips(height);
    t.scale_height = view->height;
    draw_wall(surface, w, &*o.results, v, t);
    surface.flush();  // the last lines, painted while the painter is active
    painter.end();
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  std::printf("largest wall: %.3f ms per calculation and full redraw (%d repetitions)\n", total / repetitions,
              repetitions);
  return 0;
}
