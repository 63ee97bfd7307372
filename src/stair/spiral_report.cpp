/*
 * Builds the text of one spiral-stair result report from the inputs, materials, frame geometry and
 * computed forces. Result_dis creates a Report that keeps references to those four and owns a
 * Writer. build writes the header, then the helix ends B and C through support_block, then the
 * interior moment peaks, column forces and largest interior torsion, and last the straight parts
 * AB and CD. A non-finite number passed to Writer::num, or a design result whose own finite flag
 * is false, clears the Writer's flag, and done returns that flag with the text. The Report holds
 * only references, so it must not outlive its inputs.
 */
#include "stair/spiral_report.h"

#include <cmath>
#include <string_view>

#include "platform/number_format.h"

namespace kov::stair {
namespace {

// Column indexes into a ForceRow: axial force, radial and normal shear, torsion, radial moment and
// normal moment. support_block and peaks read rows through these.
constexpr int kN = 0, kQr = 1, kQn = 2, kT = 3, kMr = 4, kMn = 5;

// Collects the text with CR LF line ends, along with one finite flag that only ever changes from
// true to false. done moves the text out, so it must be called once, as the last call.
class Writer {
 public:
  // The formatted text is appended even when v is not finite; only the flag tells the caller to
  // throw the report away.
  std::string num(double v, std::string_view pattern) {
    if (!std::isfinite(v)) finite_ = false;
    return Format(v, pattern);
  }
  void line(const std::string& s) {
    text_ += s;
    text_ += "\r\n";
  }
  void empty() { text_ += "\r\n"; }
  void raw(const std::string& s) { text_ += s; }
  // Folds a design routine's own finite flag into the writer's flag.
  void require(bool ok) { finite_ = finite_ && ok; }
  SpiralReport done() { return {std::move(text_), finite_}; }

 private:
  std::string text_;
  bool finite_ = true;
};

// The design routines' inputs in mm.
double mm(float metres) { return static_cast<double>(metres) * 1000.0; }
// Gives the effective depth in mm: the depth less 12 mm and the cover c. For example, 0.15 m with
// c = 15 gives 150 - 12 - 15 = 123 mm.
float effective_depth(float depth_m, const SpiralMaterials& m) {
  return static_cast<float>(mm(depth_m) - 12.0 - static_cast<double>(m.c));
}

// Every support kind except Free counts as supported.
bool supported(SpiralSupport s) { return s != SpiralSupport::Free; }

// Layout switches for one support_block call. When forces_written is false, only the optional
// empty line and the moment lines are written.
struct Block {
  bool empty_before;          // S1
  const char* header;         // S2
  bool forces_written;        // S1 .. S6
  bool empty_after;           // S7
  bool moments_above_half;    // S8, S9 only when |M| > 0.5 kN*m
  const char* moment_unit;
  const char* torsion_separator;
};

class Report {
 public:
  Report(const SpiralInput& in, const SpiralMaterials& m, const SpiralFrame& f, const SpiralForces& r)
      : in_(in), m_(m), f_(f), r_(r) {}

  SpiralReport build();

 private:
  void support_block(const Block& block, const ForceRow& row, float t);
  void stirrups(const char* prefix, const char* asvt_label, double width, double depth, float T, float V);
  std::string strength(double width, float h0, float M);
  void peaks(int component, bool crest, const char* label, double width, float h0);
  void straight_part(bool AB);

  const SpiralInput& in_;
  const SpiralMaterials& m_;
  const SpiralFrame& f_;
  const SpiralForces& r_;
  Writer w_;
};

// Treats a value below the threshold in magnitude as 0. For example, cleaned(0.8, 1) is 0, while
// cleaned(-1.0, 1) stays -1 because 1 is not below 1.
float cleaned(float v, float below) { return std::fabs(v) < below ? 0.0f : v; }

std::string Report::strength(double width, float h0, float M) {
  const StrengthResult s = TB_strength(m_, width, h0, M);
  w_.require(s.finite);
  return s.Area;
}

// The 0.25 fc check line comes first, with its own line end. The line after it prints Asv and Asvt
// with two decimals and Ast as a whole number.
void Report::stirrups(const char* prefix, const char* asvt_label, double width, double depth, float T, float V) {
  const ShearTorsionResult st = TB_TV(m_, width, depth, T, V);
  w_.require(st.finite);
  if (st.check_line) w_.raw(*st.check_line);
  w_.line(std::string(prefix) + w_.num(st.Asv, "##0.00") + asvt_label + w_.num(st.Asvt, "##0.00") +
          ",抗扭纵筋Ast=" + w_.num(st.Ast, "##0") + "mm^2");
}

// Only the shears and the torsion are cleaned; N, Mr and Mn are printed as they are. The radial
// shear uses width t and depth b, and the normal shear swaps them. Likewise, Mr is designed on
// width b with h0 taken from t, and Mn on width t with h0 taken from b.
void Report::support_block(const Block& block, const ForceRow& row, float t) {
  const float N = row[kN];
  const float Qr = cleaned(row[kQr], 1.0f);
  const float Qn = cleaned(row[kQn], 1.0f);
  const float T = cleaned(row[kT], 0.5f);
  const float Mr = row[kMr];
  const float Mn = row[kMn];
  if (block.forces_written) {
    if (block.empty_before) w_.empty();
    w_.line(block.header);
    w_.line("  轴力 N=" + w_.num(N, "##0.0") + "kN");
    w_.line("  径向Qr=" + w_.num(Qr, "##0.0") + "kN ,法向Qn=" + w_.num(Qn, "##0.0") + block.torsion_separator +
            w_.num(T, "##0.0") + "kN*m");
    stirrups("  径向Asv/s=", ",抗扭(单肢)Asvt/s=", mm(t), mm(f_.b), std::fabs(T), std::fabs(Qr));
    stirrups("  法向Asv/s=", ",抗扭(单肢)Asvt/s=", mm(f_.b), mm(t), std::fabs(T), std::fabs(Qn));
  }
  if (block.empty_after) w_.empty();
  // When moments_above_half is false, both moment lines are written even for a zero moment.
  if (!block.moments_above_half || std::fabs(Mr) > 0.5) {
    const std::string area = strength(mm(f_.b), effective_depth(t, m_), Mr);
    w_.line("  径向Mr=" + w_.num(Mr, "##0.0") + block.moment_unit + area);
  }
  if (!block.moments_above_half || std::fabs(Mn) > 0.5) {
    const std::string area = strength(mm(t), effective_depth(f_.b, m_), Mn);
    w_.line("  法向Mn=" + w_.num(Mn, "##0.0") + block.moment_unit + area);
  }
}

// One line per crest (or trough) of a moment over the interior helix nodes
// 2 .. n - 1 whose magnitude exceeds 1 kN*m, in node order.
void Report::peaks(int component, bool crest, const char* label, double width, float h0) {
  const auto& F = r_.Arc_Force;
  const int n = f_.Arc_N;
  // Node i is row i-1 of Arc_Force, compared with rows i-2 and i. When n < 3, nothing is written.
  for (int i = 2; i <= n - 1; ++i) {
    const float before = F[static_cast<std::size_t>(i - 2)][static_cast<std::size_t>(component)];
    const float M = F[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(component)];
    const float after = F[static_cast<std::size_t>(i)][static_cast<std::size_t>(component)];
    const float twice = 2 * M;
    const float sides = before + after;
    // A crest must also lie strictly above the mean of its neighbours. For example, 3, 5, 4 gives
    // sides 7 < twice 10, so it is a crest, but a flat run 5, 5, 5 is not.
    const bool peak = crest ? (before <= M && M >= after && sides < twice)
                            : (before >= M && M <= after && sides > twice);
    // Written as a negated comparison, so a NaN moment is skipped as well.
    if (!peak || !(std::fabs(M) > 1)) continue;
    const std::string area = strength(width, h0, std::fabs(M));
    w_.line(label + w_.num(std::fabs(M), "##0.0") + "kN.m," + area);
  }
}

// AB uses End_Force rows 0 and 1 with supports A and B; CD uses rows 5 and 6 with supports C and
// D. AB writes both ends before the span moment. CD writes C, then the span moment, then D.
void Report::straight_part(bool AB) {
  const float L = AB ? f_.L2 : f_.L3;
  // A length of 0.1 m or less, or NaN, writes nothing for this part.
  if (!(L > 0.1f)) return;
  const float t = AB ? f_.h2 : f_.h3;
  const float q = AB ? f_.qAB : f_.qCD;
  const ForceRow& first = r_.End_Force[AB ? 0 : 5];
  const ForceRow& second = r_.End_Force[AB ? 1 : 6];
  const SpiralSupport s1 = in_.supports[AB ? kSupportA : kSupportC];
  const SpiralSupport s2 = in_.supports[AB ? kSupportB : kSupportD];
  // The rise comes from a text box in mm and is printed in m.
  const double rise_mm = spiral_box_value(AB ? in_.TB_HH1 : in_.TB_HH2);

  w_.empty();
  w_.line(std::string(AB ? "  直线段AB内力及配筋: L2*h2=" : "  直线段CD内力及配筋: L3*h3=") + w_.num(L, "##0.00") +
          "*" + w_.num(t, "##0.00") + "m,荷载q=" + w_.num(q, "##0.0") + "kN/m");
  if (rise_mm > 0.1) {
    w_.line(std::string(AB ? "  斜直段AB爬升高度H2=" : "  斜直段CD爬升高度H3=") + w_.num(rise_mm / 1000, "##0.00") + "m");
  }
  if (AB) {
    // The force lines of A are written only when A is supported.
    support_block({true, "   -------支座A内力及配筋--------", supported(s1), true, true, "kN*m,", "kN ,扭矩Mt="},
                  first, t);
    support_block({true, "   -------支座B内力及配筋--------", true, true, true, "kN*m,", "kN ,扭矩Mt="}, second, t);
  } else {
    support_block({true, "  -------支座C内力及配筋-------", true, true, true, "kN*m,", "kN ,扭矩Mt="}, first, t);
  }
  // The span moment exists only when both ends are supported, and it is built from the two radial
  // end moments.
  if (supported(s1) && supported(s2)) {
    const float M = Mmax(first[kMr], second[kMr], L, q);
    w_.require(std::isfinite(M));
    if (M > 0.5) {
      const std::string area = strength(mm(f_.b), effective_depth(t, m_), M);
      w_.empty();
      w_.line("  跨中最大弯矩Mr_max=" + w_.num(M, "##0.0") + "kN.m," + area);
    }
  }
  if (!AB) {
    support_block({true, "  -------支座D内力及配筋-------", supported(s2), false, true, "kN*m,", "kN, 扭矩Mt="},
                  second, t);
  }
}

// Trims spaces at both ends, so " TB1 " gives "TB1". An empty or all-space code gives "TBx".
std::string stair_code(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "TBx";
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

SpiralReport Report::build() {
  // Climb angle in degrees, the arctangent kept in single precision.
  const float climb = static_cast<float>(std::atan(f_.H1 / (f_.R1 * f_.Alfa)));
  // For example, when H1 equals R1 times Alfa, atan gives 0.785, which prints as 45.0.
  const float phi_deg = static_cast<float>(climb * 180 / 3.1415926);

  const std::string code = stair_code(in_.TB);
  // The list positions index the same item tables that spiral_materials reads.
  const std::string fc_text(kSpiralConcreteItems[static_cast<std::size_t>(in_.fc_position)]);
  const std::string fy_text(kSpiralFyItems[static_cast<std::size_t>(in_.fy_position)]);
  const std::string fyv_text(kSpiralFyvItems[static_cast<std::size_t>(in_.fyv_position)]);

  w_.empty();
  // A rise above 0.1 m prints the spiral header with the climb angle. Otherwise a plane arc beam
  // header is printed, without fyv.
  if (f_.H1 > 0.1f) {
    w_.line("  螺旋楼梯编号:" + code + ",fc=" + fc_text + ",fy=" + fy_text + "N/mm^2, fyv=" + fyv_text + "N/mm^2");
    w_.line("  弧段爬升高度H1=" + w_.num(f_.H1, "##0.00") + "m, 爬升角 Φ=" + w_.num(phi_deg, "0.0") +
            "°, 圆心角 α=" + in_.tb_alfa + "°");
  } else {
    w_.line("  平面弧梁编号:" + code + ",fc=" + fc_text + ",fy=" + fy_text + "N/mm^2" + ", 圆心角 α=" + in_.tb_alfa +
            "°");
  }
  if (in_.columns == 1) w_.line("  BC段中间柱距离B点圆心角β1=" + in_.TB_Beita + "°");
  if (in_.columns == 2) {
    w_.line("  BC段中间两柱距离B点圆心角β1=" + in_.TB_Beita + "°,β2=" + in_.Tb_Beita2 + "°");
  }
  w_.line("  梯宽b*板厚h=" + w_.num(f_.b, "##0.00") + "*" + w_.num(f_.h1, "##0.00") + "m," + "荷载q=" +
          w_.num(f_.qBC, "##0.0") + "kN/m");
  w_.line("  形心半径R1=" + w_.num(f_.R1, "##0.00") + ",荷载中心半径R2=" + w_.num(f_.R2, "##0.00") + "m");
  w_.empty();
  w_.line("  弧线部分BC内力及配筋:");

  const int n = f_.Arc_N;
  const ForceRow& atB = r_.Arc_Force[0];
  // The helix rows are read from row 0 through row n.
  const ForceRow& atC = r_.Arc_Force[static_cast<std::size_t>(n)];
  // B gets no empty line before it. At both helix ends, both moment lines are written whatever
  // their size.
  support_block({false, "  -------支座B内力及配筋-------", true, true, false, "kN.m,", "kN ,扭矩Mt="}, atB, f_.h1);
  support_block({true, "  -------支座C内力及配筋-------", true, true, false, "kN.m,", "kN ,扭矩Mt="}, atC, f_.h1);
  w_.empty();

  const float h0_r = effective_depth(f_.h1, m_);
  const float h0_n = effective_depth(f_.b, m_);
  // A crest of Mr is labelled negative and a trough positive; for Mn it is the other way round.
  peaks(kMr, true, "  跨中最大径向负弯矩Mr_max=", mm(f_.b), h0_r);
  peaks(kMr, false, "  跨中最大径向正弯矩Mr_max=", mm(f_.b), h0_r);
  peaks(kMn, true, "  跨中最大法向正弯矩Mn_max=", mm(f_.h1), h0_n);
  peaks(kMn, false, "  跨中最大法向负弯矩Mn_max=", mm(f_.h1), h0_n);

  // The columns >= 1 test covers both one and two columns.
  if (in_.columns >= 1 && std::fabs(r_.Zhu_N1) > 0.5) {
    w_.line("  中间柱轴力(压力为正) N1= " + w_.num(r_.Zhu_N1, "##0.0") + "kN");
  }
  if (in_.columns == 2 && std::fabs(r_.Zhu_N2) > 0.5) {
    w_.line("  中间柱轴力(压力为正) N2= " + w_.num(r_.Zhu_N2, "##0.0") + "kN");
  }

  // Largest interior torsion above both cleaned end torsions; the first
  // node wins a tie.
  const float TB = std::fabs(cleaned(atB[kT], 0.5f));
  const float TC = std::fabs(cleaned(atC[kT], 0.5f));
  float Tmax = 0, Qr = 0, Qn = 0;
  // Scans the same interior nodes as peaks, using the raw torsion. The strict > keeps the first of
  // equal values. Tmax stays 0 when no node beats both ends.
  for (int i = 2; i <= n - 1; ++i) {
    const ForceRow& row = r_.Arc_Force[static_cast<std::size_t>(i - 1)];
    const float T = std::fabs(row[kT]);
    if (T > Tmax && T > TB && T > TC) {
      Tmax = T;
      Qr = row[kQr];
      Qn = row[kQn];
    }
  }
  if (Tmax > 0.1) {
    w_.empty();
    w_.line("  跨中最大扭矩Tmax=" + w_.num(Tmax, "##0.0") + "kN*m ,径向Qr=" + w_.num(Qr, "##0.0") + "kN ,法向Qn=" +
            w_.num(Qn, "##0.0") + "kN");
    // The radial stirrups here use width h1 and depth b, with the shears of the node that gave
    // Tmax.
    stirrups("  径向Asv/s=", ",抗扭(单肢)Asvt1/s=", mm(f_.h1), mm(f_.b), Tmax, std::fabs(Qr));
    stirrups("  法向Asv/s=", ",抗扭(单肢)Asvt/s=", mm(f_.b), mm(f_.h1), Tmax, std::fabs(Qn));
  }

  // AB and CD always come after the helix, in that order.
  straight_part(true);
  straight_part(false);
  return w_.done();
}

}  // namespace

// Each call builds a fresh Report, so no state carries over from one report to the next.
SpiralReport Result_dis(const SpiralInput& in, const SpiralMaterials& m, const SpiralFrame& f,
                        const SpiralForces& forces) {
  return Report(in, m, f, forces).build();
}

}  // namespace kov::stair
