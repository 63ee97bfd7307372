/*
 * Writes the slab stair's text report from the input boxes and the calculation's result table.
 * report_case sorts the stair into nine cases by which landings are present and whether B and C
 * carry supports. Each section of Rresult switches on that case to choose the header type,
 * dimension, load, moment, junction and reaction lines. ReportWriter collects CRLF-ended lines and
 * turns each design moment into a bar area through TB_strength, using the chosen steel and
 * concrete.
 */
#include "stair/slab_stair_report.h"

#include <cmath>
#include <string_view>

#include "platform/number_format.h"
#include "stair/louti_strength.h"

namespace kov::stair::louti {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr double kSectionLineAbove = 0.5;  // kN*m/m
constexpr const char* kWarning = "  注意：只有具有可靠的水平约束时才能采用这种计算模式!";

// A string of spaces only, or an empty one, counts as blank.
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string mark_or_default(const std::string& s) { return blank(s) ? std::string("TBx") : s; }

std::string f2(double v) { return Format(v, "##0.00"); }
std::string f1(double v) { return Format(v, "##0.0"); }
std::string f0(double v) { return Format(v, "##0"); }

class ReportWriter {
 public:
  ReportWriter(const SlabStairInput& in, const StairMaterials& m) : m_(m), c_(slab_stair_box_value(in.TB_c)) {}

  void line(const std::string& s) { text_ += s + kCrLf; }
  // A section line, written when its moment is sagging or hogging above 0.5.
  void section(std::string_view label, double M, double thickness) {
    // Moments of 0.5 or less, negative moments and NaN write nothing, since the negated test also
    // fails for NaN.
    if (!(M > kSectionLineAbove)) return;
    line(std::string(label) + f1(M) + "kN.m/m," + bars(M, thickness));
  }
  // A kink between two members joined without a support: the moment shown
  // as sagging, the bars designed for the stored moment.
  void junction(std::string_view label, double shown, std::string_view unit, double designed, double thickness) {
    // The printed value is the negated stored moment, so a stored -3.2 prints as 3.2.
    line(std::string(label) + f1(-shown) + std::string(unit) + bars(designed, thickness));
  }
  std::string& text() { return text_; }

 private:
  // The section is 1000 mm wide, and its depth is the thickness minus the cover minus 5 mm: for h
  // = 120 and c = 15 that is 100 mm.
  std::string bars(double M, double thickness) const { return TB_strength(m_, 1000, thickness - c_ - 5, M).Area; }

  StairMaterials m_;
  double c_;
  // The report begins with one line break, which is all that case 0 returns.
  std::string text_ = kCrLf;
};

}  // namespace

// Lengths are tested in metres against 0.1. Case 1 has no landings. Cases 2 and 3 lack the bottom
// landing, without or with C. Cases 4 and 5 lack the top landing, without or with B. With both
// landings, 6 has neither B nor C, 7 only B and 8 only C. Case 9 needs both landings of at least
// 0.2 m; the defaults (1200, 1200, rollers) give 9.
int report_case(const SlabStairInput& in) {
  const double l2 = slab_stair_box_value(in.TB_L1) / 1000;
  const double l3 = slab_stair_box_value(in.tb_L3) / 1000;
  const bool B = present(in.supports[kPointB]), C = present(in.supports[kPointC]);
  if (l2 < 0.1 && l3 < 0.1) return 1;
  if (l2 < 0.1) return C ? 3 : 2;
  if (l3 < 0.1) return B ? 5 : 4;
  if (!B && !C) return 6;
  if (B && !C) return 7;
  if (!B && C) return 8;
  if (l2 >= 0.2 && l3 >= 0.2) return 9;
  // Both landings present with B and C supported, but one of them under 0.2 m, yields case 0.
  return 0;
}

std::string Rresult(const SlabStairInput& in, const StairResults& r) {
  // The materials depend on the civil-defence load as well as on the steel and concrete positions.
  const StairMaterials m = stair_materials(in.fy_position, in.fc_position, slab_stair_box_value(in.Tb_q3));
  ReportWriter w(in, m);
  const int kase = report_case(in);
  if (kase == 0) return w.text();

  const double l2 = slab_stair_box_value(in.TB_L1) / 1000;
  const double l1 = slab_stair_box_value(in.tb_L2) / 1000;
  const double l3 = slab_stair_box_value(in.tb_L3) / 1000;
  const double H = slab_stair_box_value(in.Tb_H) / 1000;
  const double h2 = slab_stair_box_value(in.tb_h1);
  const double h1 = slab_stair_box_value(in.tb_h2);
  const double h3 = slab_stair_box_value(in.tb_h3);
  const std::string flight_mark = mark_or_default(in.TB2);
  const std::string bottom_mark = mark_or_default(in.TB1_enabled ? in.TB1 : std::string());
  const std::string top_mark = mark_or_default(in.TB3_enabled ? in.TB3 : std::string());
  const auto& M = r.Member_M;
  const auto& s = in.supports;
  const bool A = present(s[kPointA]), B = present(s[kPointB]), C = present(s[kPointC]), D = present(s[kPointD]);

  // Header line.
  const char* type = "(悬挑型) , fc=";
  // Each case keeps its lettered type only when the supports in its test are present; otherwise
  // the first type text stays.
  switch (kase) {
    case 1: if (B && C) type = "(A型) , fc="; break;
    case 2: if (B && D) type = "(C型) , fc="; break;
    case 3: if (B) type = "(A型) , fc="; break;
    case 4: if (A && C) type = "(B型) , fc="; break;
    case 5: if (C) type = "(A型) , fc="; break;
    case 6: if (A && D) type = "(D型) , fc="; break;
    case 7: if (D) type = "(C型) , fc="; break;
    case 8: if (A) type = "(B型) , fc="; break;
    default: type = "(A型) , fc="; break;
  }
  w.line("  楼梯编号:" + (kase == 4 ? in.TB2 : flight_mark) + type +
         std::string(kStairConcreteItems[static_cast<std::size_t>(in.fc_position)]) + ",fy=" +
         std::string(kStairFyItems[static_cast<std::size_t>(in.fy_position)]) + "N/mm^2");

  // Dimension line.
  const std::string flight_size = "  楼梯尺寸: L1*H=" + f2(l1) + "*" + f2(H);
  const std::string thickness = ",梯板厚度h=" + f0(h1) + "mm";
  switch (kase) {
    case 2: w.line("  楼梯尺寸: L1*H*L3=" + f2(l1) + "*" + f2(H) + "*" + f2(l3) + "m" + thickness); break;
    case 4: w.line("  楼梯尺寸: L1*H*L2=" + f2(l1) + "*" + f2(H) + "*" + f2(l2) + "m" + thickness); break;
    case 6: w.line(flight_size + "m, L2*L3=" + f1(l2) + "*" + f1(l3) + "m" + thickness); break;
    case 7: w.line(flight_size + "m,L3=" + f1(l3) + "m" + thickness); break;
    case 8: w.line(flight_size + "m,L2=" + f1(l2) + "m" + thickness); break;
    default: w.line(flight_size + "m" + thickness); break;
  }

  // Load line.
  const std::string q1_text = "  楼梯荷载q1=" + f1(r.q1) + "kN/m^2";
  switch (kase) {
    case 1: w.line("  楼梯荷载q=" + f1(r.q1) + "kN/m^2"); break;
    case 2: case 7: w.line(q1_text + ",q3=" + f1(r.q3) + "kN/m^2"); break;
    case 4: case 8: w.line(q1_text + ",q2=" + f1(r.q2) + "kN/m^2"); break;
    case 6: w.line(q1_text + ",q2=" + f1(r.q2) + "kN/m^2,q3=" + f1(r.q3) + "kN/m^2"); break;
    default: w.line(q1_text); break;
  }

  // Flight sections.
  const bool lower_from_landing = kase == 4 || kase == 6 || kase == 8;
  // In cases 4, 6 and 8 B has no support, so the flight's lower end moment is the bottom landing's
  // root moment at A. Cases 2, 6 and 7 likewise take the upper end moment from D.
  const bool upper_from_landing = kase == 2 || kase == 6 || kase == 7;
  w.section("  下端支座: M=", lower_from_landing ? M[0][0] : M[1][0], h1);
  w.section("  上端支座: M=", upper_from_landing ? M[2][2] : M[1][2], h1);
  w.section("  跨中最大: M=", M[1][1], h1);

  // Junctions.
  switch (kase) {
    case 2: w.junction("  转折处: M=", M[1][2], "kN.m/m,", M[2][0], h1); break;
    case 4: w.junction("  转折处: M=", M[1][0], "kN.m/m,", M[1][0], h1); break;
    case 6:
      w.junction("  底部转折处: M=", M[0][2], "kN.m/m,", M[0][2], h1);
      w.junction("  上部转折处: M=", M[2][0], "kN.m/m.", M[2][0], h1);
      break;
    case 7: w.junction("  上部转折处: M=", M[2][0], "kN.m/m.", M[2][0], h1); break;
    case 8: w.junction("  底部转折处: M=", M[1][0], "kN.m/m.", M[1][0], h1); break;
    default: break;
  }
  w.line("");

  // Landings designed on their own.
  if (kase == 5 || kase == 7 || kase == 9) {
    // Cases 5, 7 and 9 have a bottom landing and a support at B, so that landing is designed as a
    // separate slab with its own thickness h2.
    w.line("  底部休息平台:" + bottom_mark + ",跨度L=" + f1(l2) + "m,板厚h=" + f0(h2) + "mm,荷载q2=" + f1(r.q2) +
           "kN/m^2");
    w.section("  左端支座: M=", M[0][0], h2);
    w.section("  右端支座: M=", M[0][2], h2);
    w.section("  跨中最大: M=", M[0][1], h2);
    w.line("");
  }
  // Cases 3, 8 and 9 have a top landing and a support at C, so it is designed on its own with
  // thickness h3.
  if (kase == 3 || kase == 8 || kase == 9) {
    w.line(std::string(kase == 8 ? "  上部休息平台:" : "  顶部休息平台:") + top_mark + ",跨度L=" + f1(l3) +
           "m,板厚h=" + f0(h3) + "mm,荷载q3=" + f1(r.q3) + "kN/m^2");
    w.section("  左端支座: M=", M[2][0], h3);
    w.section("  右端支座: M=", M[2][2], h3);
    w.section("  跨中最大: M=", M[2][1], h3);
    w.line("");
  }

  // Reactions.
  const auto& R = r.R;
  // sep ends the previous reaction, so the first name takes an empty one and each later one starts
  // with kN/m.
  auto reaction = [&](const char* sep, const char* name, int i) {
    return std::string(sep) + name + "=" + f1(R[static_cast<std::size_t>(i)]);
  };
  std::string reactions = "  支座反力:";
  switch (kase) {
    case 1: reactions += reaction("", "RB", 1) + reaction("kN/m, ", "RC", 2); break;
    case 2: reactions += reaction("", "RB", 1) + reaction("kN/m, ", "RD", 3); break;
    case 3: reactions += reaction("", "RB", 1) + reaction("kN/m, ", "RC", 2) + reaction("kN/m,", "RD", 3); break;
    case 4: reactions += reaction("", "RA", 0) + reaction("kN/m, ", "RC", 2); break;
    case 5: reactions += reaction("", "RA", 0) + reaction("kN/m, ", "RB", 1) + reaction("kN/m,", "RC", 2); break;
    case 6: reactions += reaction("", "RA", 0) + reaction("kN/m, ", "RD", 3); break;
    case 7: reactions += reaction("", "RA", 0) + reaction("kN/m, ", "RB", 1) + reaction("kN/m,", "RD", 3); break;
    case 8: reactions += reaction("", "RA", 0) + reaction("kN/m, ", "RC", 2) + reaction("kN/m,", "RD", 3); break;
    default:
      reactions += reaction("", "RA", 0) + reaction("kN/m, ", "RB", 1) + reaction("kN/m,", "RC", 2) +
                   reaction("kN/m,", "RD", 3);
      break;
  }
  w.line(reactions + "kN/m");

  // Horizontal force: the frames with landings on their own supports show
  // even a small one.
  const double threshold = (kase == 5 || kase == 8 || kase == 9) ? 0.1 : 1.0;
  // For Rh = 0.5 kN/m the line appears in cases 5, 8 and 9 but in no others. Its sign chooses the
  // thrust or the tension text.
  if (std::fabs(r.Rh) > threshold) {
    w.line(std::string(r.Rh > 0 ? "  水平推力 Rh=" : "  水平拉力 Rh=") + f1(std::fabs(r.Rh)) + "kN/m");
    // The warning is added without a trailing line break, so it ends the report.
    w.text() += kWarning;
  }
  return w.text();
}

}  // namespace kov::stair::louti
