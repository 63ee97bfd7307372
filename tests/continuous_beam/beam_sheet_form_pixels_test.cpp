// The pixels of the continuous-beam sheet as the editor window paints it: a
// 32-bit picture the size of the canvas, the drawing area reaching 1500
// twips (100 pixels) further under the menu strip, no antialiasing, black
// background, 15 twips per pixel.
//
// Every case is compared with a hash of the picture's bytes that an earlier
// drawing code made: these pictures must not change by a pixel when the
// drawing is made faster.  Like the window, a case keeps its labels from one
// redraw to the next (beam_sheet_labels.h); its last redraw is repeated, all
// of its labels then drawn from their kept strokes, and must give the same
// picture.  The window texts (titles and legend lines) are
// left out of the hashed pictures: their glyphs come from whatever font the
// platform supplies, while everything else on the sheet is drawn by the
// program itself.
//
// The hashes were made by this test with KOV_PRINT_SHEET_HASHES=1 on the
// drawing code as it stood before the stroke-font labels were kept between
// redraws (commit ebe55e3); with KOV_SHEET_PNG_DIR=<folder> the test also
// writes each picture there for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "beam_results_fixture.h"
#include "benchmarks/largest_continuous_beam.h"
#include "continuous_beam/beam_view_steps.h"
#include "continuous_beam/beam_window_drawing.h"
#include "ui/qt_drawing_surface.h"

namespace kov::continuous_beam {
namespace {

constexpr int kPanelPx = 100;       // the 1500-twip menu strip
constexpr float kTwipsPerPx = 15;   // 96 dots per inch

// The window surface without its window texts.
class FigureSurface : public ui::QtDrawingSurface {
 public:
  using ui::QtDrawingSurface::QtDrawingSurface;
  void text(double, double, std::string_view) override {}
};

// Seven spans: level, level, a hinged arch, level, inclined, an arch with
// its crown below the chord, level; every support type, support widths kept
// and dropped, a redistribution mark, a hinge; loads of every family with
// negative values; all three result groups.
ContinuousBeamModel sheet_beam() {
  ContinuousBeamModel m;
  m.global.span_count = 7;
  m.global.civil_defence = true;
  m.global.Check2 = true;
  Apply_Global_Data(m);
  const float spans[7][3] = {{8, 0, 0}, {6, 0, 0}, {10, 0, 1.5f}, {7, 0, 0}, {5, 2, 0}, {8, 0, -1.2f}, {5, 0, 0}};
  for (int i = 1; i <= 7; ++i) {
    Span_Data& s = m.span(i);
    s.Lx = spans[i - 1][0];
    s.Ly = spans[i - 1][1];
    s.Arc_f = spans[i - 1][2];
  }
  m.span(3).Arc_Hinge = 1;
  m.span(2).b = 250;
  m.span(2).h = 600;
  m.joint(1).Support_Type = kVerticalLink;
  m.joint(1).Support_Width = 300;
  m.joint(2).Support_Width = 400;
  m.joint(2).TF_Coef = 0.85f;
  m.joint(3).Support_Type = kFixed;
  m.joint(4).Hinge = 1;
  m.joint(5).Support_Type = kHorizontalLink;
  m.joint(5).Support_Width = 600;
  m.joint(6).Support_Type = kFreeJoint;
  m.joint(7).Support_Width = 500;
  m.joint(8).Support_Type = kFixed;
  const auto add = [&](LoadFamily f, int span, Beam_Load l) {
    SpanLoads& s = m.loads(f, span);
    s.load[static_cast<std::size_t>(s.n++)] = l;
  };
  for (int i = 1; i <= 7; ++i) {
    add(LoadFamily::Dead, i, {2, 0, 0, 10.0f + static_cast<float>(i), 10.0f + static_cast<float>(i), 0});
    if (i % 2 == 1) add(LoadFamily::Dead, i, {1, 0.5f, 0, 25.5f, -3.25f, 0});
    if (i != 4) add(LoadFamily::Live, i, {6, 0.25f, 0.5f, 12.5f, 8.75f, 1});
    if (i % 3 == 0) add(LoadFamily::Live, i, {3, 0.2f, 0, 7, 0, 0});
    if (i != 2) add(LoadFamily::Ren, i, {2, 0, 0, -45.5f, -45.5f, 1});
  }
  add(LoadFamily::Ren, 6, {7, 0.1f, 0.8f, 3.5f, -1.25f, 1});
  return m;
}

// Patterned results with a shear peak inside span 2 (its inner labels), a
// moment under the 0.5 bound and the markers of exceeded limits.
BeamResults sheet_results(int spans) {
  BeamResults r = test::patterned_results(spans);
  for (EnvelopeGroup& e : r.envelopes) {
    e.Vmax[1][15] = 160;
    e.Vmin[1][16] = -150;
    e.Nmax[1][12] = 70;
  }
  r.Max_V = std::fmax(r.Max_V, 160.0f);
  r.Max_N = std::fmax(r.Max_N, 70.0f);
  r.sections[0][0].M[3] = 0.4f;
  r.sections[0][1].As[2] = "*12";
  r.sections[1][2].Asv[1] = "#3.5";
  return r;
}

// The largest beam the editor holds, with every result figure: the beam the
// drawing benchmark times.
ContinuousBeamModel largest_beam() {
  return benchmarks::largest_continuous_beam([](int k) {
    return Beam_Load{6, 0.25f, 0.5f, 12.5f + static_cast<float>(k), 33.3f, 1};
  });
}

// What happens after the fit of the view.
enum class After { Nothing, ZoomIn, WindowZoom, TextSize };

struct Case {
  const char* name;
  bool largest;
  const char* mode;
  bool with_results;
  int width, height;  // the canvas, pixels
  After after;
  std::uint64_t hash;
};

std::uint64_t picture_hash(const QImage& image) {
  std::uint64_t h = 14695981039346656037ull;  // 64-bit FNV-1a
  const auto row_bytes = static_cast<std::size_t>(image.width()) * 4;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (std::size_t i = 0; i < row_bytes; ++i) {
      h ^= row[i];
      h *= 1099511628211ull;
    }
  }
  return h;
}

// Paints the case the way the editor window does: a fit (draw_all), then
// the step, which redraws in the new scale (Draw_Figle); `repeats` more
// redraws of the last view follow.
QImage paint(const Case& c, int repeats) {
  ContinuousBeamModel m = c.largest ? largest_beam() : sheet_beam();
  const BeamResults r = sheet_results(m.Span_N);
  m.Fig_Mode = c.mode;
  const BeamResults* shown = c.with_results ? &r : nullptr;
  QImage image(c.width, c.height, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::black);
  const float W = static_cast<float>(c.width + kPanelPx) * kTwipsPerPx;
  const float H = static_cast<float>(c.height) * kTwipsPerPx;
  const QRectF area(0, 0, c.width + kPanelPx, c.height);
  SheetLabelCache labels;
  const auto redraw = [&](const std::optional<WorldScale>& scale) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    FigureSurface s(painter, area, Qt::black);
    if (!scale) {
      EXPECT_TRUE(draw_all(m, shown, s, W, H, kMenuPanelTwips, &labels));
      return;
    }
    s.set_scale(scale->left, scale->top, scale->width, scale->height);
    Draw_Figle(m, shown, s, &labels);
  };
  redraw(std::nullopt);
  const std::optional<FittedView> fit = fit_view(m, W, H);
  EXPECT_TRUE(fit.has_value());
  if (!fit) return image;
  std::optional<WorldScale> last;  // the fit
  switch (c.after) {
    case After::Nothing: break;
    case After::ZoomIn: last = zoom_in(fit->scale, W, H); break;
    case After::WindowZoom: {
      // A window around the second and third spans of the first result row.
      const float row = -(m.Beam_Ymax - m.Beam_Ymin + 8000.0f * m.Fig_Scale + 3000.0f);
      const std::optional<WindowZoom> z = window_zoom({6000, 22000, row + 4000, row - 4000}, W, H);
      EXPECT_TRUE(z.has_value());
      if (z) last = z->scale;
      break;
    }
    case After::TextSize:
      m.Text_Height = 450;
      m.Text_Ratio = 0.9f;
      last = fit->scale;
      break;
  }
  if (c.after != After::Nothing) redraw(last);
  for (int k = 0; k < repeats; ++k) {
    redraw(last);
    EXPECT_EQ(labels.replayed(), labels.groups());
  }
  return image;
}

const Case kCases[] = {
    {"structure", false, "structure", true, 700, 480, After::Nothing, 0x071f344f179f41b6ull},
    {"load", false, "Load", true, 700, 480, After::Nothing, 0x4cc6e63b54dcd173ull},
    {"results", false, "All_Figles", true, 700, 480, After::Nothing, 0x46c0cdb4db8f95ceull},
    {"frames_only", false, "All_Figles", false, 700, 480, After::Nothing, 0x1fecdda16335969eull},
    {"results_wide", false, "All_Figles", true, 1100, 620, After::Nothing, 0xc86e113a4206bdb4ull},
    {"load_wide", false, "Load", true, 1100, 620, After::Nothing, 0xd7d32ca74ec2fa44ull},
    {"results_zoomed", false, "All_Figles", true, 700, 480, After::ZoomIn, 0x91a67d56565498c0ull},
    {"results_window", false, "All_Figles", true, 700, 480, After::WindowZoom, 0xb5a7591c994d4f44ull},
    {"results_text_size", false, "All_Figles", true, 700, 480, After::TextSize, 0x1f1df5269dfeeefcull},
    {"structure_text_size", false, "structure", true, 1100, 620, After::TextSize, 0xab110bbfad2b80f4ull},
    {"largest_results", true, "All_Figles", true, 1100, 620, After::Nothing, 0x9ac7a6bc7c20c84cull},
    {"largest_load_zoomed", true, "Load", true, 700, 480, After::ZoomIn, 0xe1b1548bc2711f9bull},
    {"largest_results_zoomed", true, "All_Figles", true, 800, 560, After::ZoomIn, 0x912fdb2fc74cf66bull},
    {"largest_results_text_size", true, "All_Figles", true, 1366, 768, After::TextSize, 0x8633199bed83f9c4ull},
};

TEST(BeamSheetPixels, EveryCaseKeepsItsPixels) {
  const bool print = std::getenv("KOV_PRINT_SHEET_HASHES") != nullptr;
  const char* png_dir = std::getenv("KOV_SHEET_PNG_DIR");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QImage image = paint(c, 0);
    const std::uint64_t h = picture_hash(image);
    if (png_dir != nullptr) image.save(QDir(QString::fromLocal8Bit(png_dir)).filePath(QString(c.name) + ".png"));
    if (print) {
      std::printf("    {\"%s\", 0x%016llxull},\n", c.name, static_cast<unsigned long long>(h));
      continue;
    }
    EXPECT_EQ(h, c.hash) << "the picture changed";
    EXPECT_EQ(picture_hash(paint(c, 1)), c.hash) << "the kept labels changed the picture";
  }
}

}  // namespace
}  // namespace kov::continuous_beam
