// Times the continuous-beam sheet in the print preview and on paper, for the
// largest beam the editor accepts: 20 spans (every fourth an arch), 20 loads
// per span in each of the three load families, calculated with strength
// design, civil defence and the crack check on (seven rows of frames, all
// result figures drawn).
//   - preview: Beam_Print_Draw_pic onto an image the size of the editor
//     window (1600 x 1000 pixels), cleared and redrawn; and once more with
//     the loads taken off the model (the load labels are most of the
//     strokes);
//   - page: Beam_Print_All onto an A4 landscape PDF page at 1200 dots per
//     inch, from the start of the page to the end of the document.
// Run it from a release build:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/release --target continuous_beam_print_benchmark
//   build/release/continuous_beam_print_benchmark [repetitions]
// The preview redraw is held to one 60 Hz frame: the last line gives the
// worse median of the two previews against that target of 16 ms.
#include "own_runtime_folder.h"
#include "benchmark_timing.h"
#include "largest_continuous_beam.h"
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "continuous_beam/beam_calculation.h"
#include "continuous_beam/beam_print_drawing.h"
#include "continuous_beam/beam_window_drawing.h"
#include "platform/memory_reuse.h"
#include "ui/qt_drawing_surface.h"

namespace {

using namespace kov;
using namespace kov::continuous_beam;
using kov::benchmarks::time_runs;

ContinuousBeamModel largest_beam() {
  return benchmarks::largest_continuous_beam([](int k) {
    return Beam_Load{1, 0.025f + 0.045f * static_cast<float>(k), 0, 5, 0, 0};
  });
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  kov::keep_freed_memory_for_reuse();  // as the program does
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const kov::benchmarks::OwnRuntimeFolder runtime_folder;
  QGuiApplication app(argc, argv);

  ContinuousBeamModel m = largest_beam();
  BeamResults r;
  if (calculate_continuous_beam(m, r).state != 1) {
    std::fprintf(stderr, "the beam did not calculate\n");
    return 1;
  }
  m.Fig_Mode = "All_Figles";
  const int width = 1600, height = 1000;  // pixels of the editor window
  const float twips = 15;                 // at 96 dots per inch
  {
    QImage fit(width, height, QImage::Format_RGB32);
    QPainter painter(&fit);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, width, height), Qt::black);
    draw_all(m, &r, s, width * twips, height * twips);
  }
  const double left = m.View_Left, top = m.View_Top;
  const double view_width = m.View_Right - m.View_Left, view_height = m.View_Bottom - m.View_Top;

  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  const auto preview = time_runs(repetitions, [&] {
    QPainter painter(&image);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, width, height), Qt::white);
    s.set_scale(left, top, view_width, view_height);
    Beam_Print_Draw_pic(m, r, s);
  });

  // The same sheet without its load labels (1200 of them, most of the
  // strokes): what the structure and result figures cost.
  ContinuousBeamModel unloaded = m;
  for (const LoadFamily f : {LoadFamily::Dead, LoadFamily::Live, LoadFamily::Ren}) {
    for (int i = 1; i <= 20; ++i) unloaded.loads(f, i).n = 0;
  }
  const auto preview_unloaded = time_runs(repetitions, [&] {
    QPainter painter(&image);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, width, height), Qt::white);
    s.set_scale(left, top, view_width, view_height);
    Beam_Print_Draw_pic(unloaded, r, s);
  });

  // The page goes to a folder of this run's own, removed when it ends.
  const QTemporaryDir folder;
  if (!folder.isValid()) {
    std::fprintf(stderr, "no temporary folder for the page\n");
    return 1;
  }
  const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
  const int pages = repetitions < 5 ? repetitions : 5;
  const auto page = time_runs(pages, [&] {
    QPdfWriter writer(pdf);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&writer);
    const double dots_per_mm = writer.resolution() / 25.4;
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 277 * dots_per_mm, 190 * dots_per_mm));
    // The whole view across the printable width.
    s.set_scale(left, top, view_width, -view_width * 190 / 277);
    s.set_outer_height_twips(210 / 25.4 * 1440);
    Beam_Print_All(m, r, s);
    s.flush();
    painter.end();
  });
  std::printf("preview redraw median %.3f ms (best %.3f; without the load labels %.3f ms), printed page %.3f ms\n",
              preview.median_ms, preview.best_ms, preview_unloaded.median_ms, page.median_ms);
  constexpr double kTargetMs = 16.0;  // one frame at 60 Hz
  const double worst = std::max(preview.median_ms, preview_unloaded.median_ms);
  std::printf("worst preview redraw, median of %d: %.2f ms; target under %.0f ms: %s\n", repetitions, worst, kTargetMs,
              worst < kTargetMs ? "met" : "MISSED");
  return 0;
}
