// Times the continuous-beam editor's mouse work at the largest model it
// accepts: 20 spans, 20 loads per span in each of the three load families,
// strength design, civil defence and crack check, with results.  Through the
// editor's mouse handling (beam_mouse_modes.h) with a host that redraws the
// result sheet through the Qt surface onto an image the size of an editor's
// drawing area, as the window does:
//   pick        the joint and span picking of one click (no redraw)
//   click       a section click on span 20 with its redraw
//   window      a section window over every span with its redraw
//   redraw      a full redraw (Draw_Figle) of the result sheet
// Run it from a release build:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/release --target continuous_beam_editor_benchmark
//   build/release/continuous_beam_editor_benchmark [repetitions]
// The editor expects each under 16 ms.
#include "own_runtime_folder.h"
#include "benchmark_timing.h"
#include "largest_continuous_beam.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "continuous_beam/beam_calculation.h"
#include "continuous_beam/beam_mouse_modes.h"
#include "continuous_beam/beam_picking.h"
#include "continuous_beam/beam_window_drawing.h"
#include "ui/qt_drawing_surface.h"

namespace {

using namespace kov;
using namespace kov::continuous_beam;
using kov::benchmarks::time_runs;

constexpr int kWidth = 1600, kHeight = 1000;  // pixels of the drawing area, panel included
constexpr float kTwips = 15;                  // at 96 dots per inch

ContinuousBeamModel largest_beam() {
  return benchmarks::largest_continuous_beam([](int k) {
    return Beam_Load{6, 0.25f, 0.5f, 12.5f + static_cast<float>(k), 33.3f, 1};
  });
}

class ImageHost : public BeamEditorHost {
 public:
  ImageHost(ContinuousBeamModel& m, const BeamResults& r) : m_(m), r_(r), image_(kWidth, kHeight, QImage::Format_RGB32) {
    image_.setDotsPerMeterX(3780);
    image_.setDotsPerMeterY(3780);
  }
  void fit() {
    QPainter painter(&image_);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, kWidth, kHeight), Qt::black);
    draw_all(m_, &r_, s, area_width_twips(), area_height_twips(), kMenuPanelTwips, &labels_);
    scale_ = world_scale({m_.View_Left, m_.View_Right, m_.View_Top, m_.View_Bottom}, area_width_twips());
  }
  void Draw_Figle() override {
    QPainter painter(&image_);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, kWidth, kHeight), Qt::black);
    s.set_scale(scale_.left, scale_.top, scale_.width, scale_.height);
    continuous_beam::Draw_Figle(m_, &r_, s, &labels_);
  }
  void message(const design::Message&) override {}
  bool span_load_list(int) override { return false; }
  void print_dialog_for_window() override {}
  void band(const RubberBand&) override {}
  void cursor(EditorCursor) override {}
  void disable_result_item() override {}
  float area_width_twips() const override { return kWidth * kTwips; }
  float area_height_twips() const override { return kHeight * kTwips; }
  void set_scale(const WorldScale& s) override { scale_ = s; }

 private:
  ContinuousBeamModel& m_;
  const BeamResults& r_;
  QImage image_;
  WorldScale scale_{};
  SheetLabelCache labels_;  // as the window keeps them
};

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 20;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const kov::benchmarks::OwnRuntimeFolder runtime_folder;
  QGuiApplication app(argc, argv);
  ContinuousBeamModel m = largest_beam();
  BeamResults results;
  if (calculate_continuous_beam(m, results).Kcon != 0) {
    std::fprintf(stderr, "the benchmark beam could not be calculated\n");
    return 1;
  }
  m.Fig_Mode = "All_Figles";
  m.Edit_Width = 300;
  m.Edit_Height = 700;
  SharedValues shared;
  ImageHost host(m, results);
  host.fit();
  BeamEditor editor(m, shared, host);
  const DrawingPoint a = joint_position(m, 20), b = joint_position(m, 21);
  const auto x = static_cast<float>((a.x + b.x) / 2), y = static_cast<float>((a.y + b.y) / 2);
  const auto pick = time_runs(repetitions * 100, [&] {
    if (Get_Axial(m, x, y) != 20 || Get_Piont(m, static_cast<float>(b.x), static_cast<float>(b.y)) != 21) {
      std::abort();
    }
  });
  const auto click = time_runs(repetitions, [&] {
    editor.arm("Change_BH");
    editor.Form_MouseDown(MouseButton::Left, x, y);
  });
  const DrawingPoint first = joint_position(m, 1);
  const auto window = time_runs(repetitions, [&] {
    editor.arm("Change_BH");
    editor.Form_MouseDown(MouseButton::Left, static_cast<float>(first.x) - 1000, m.Beam_Ymin - 60000);
    editor.Form_MouseDown(MouseButton::Left, static_cast<float>(b.x) + 1000, m.Beam_Ymax + 60000);
  });
  const auto redraw = time_runs(repetitions, [&] { host.Draw_Figle(); });
  std::printf("pick %.4f ms, click %.3f ms (best %.3f), window over 20 spans %.3f ms (best %.3f), "
              "redraw %.3f ms (best %.3f)\n",
              pick.mean_ms, click.mean_ms, click.best_ms, window.mean_ms, window.best_ms, redraw.mean_ms,
              redraw.best_ms);
  return 0;
}
