// The texts of the shallow-footing designer, as its window and report show
// them (UTF-8; the report file is written in GBK).  The report keeps its
// own spellings: "ι" (iota) for l, "μ" (mu) in the verdicts, "ho" beside
// "h0", "0..2m" in the set-back messages.
#pragma once

namespace kov::foundation::footing_text {

// title of every message box of the window
inline constexpr const char* kTitle = "单柱承台设计";
// a numeric failure
inline constexpr const char* kDataError = "数据有错,请检查!";
// Shown for a one-block footing (h1 = H) whose total height is below 0.2 m; an entered 0.2 passes,
// as for every tier and ledge limit below.
inline constexpr const char* kOneTierHeight = "承台高度H < 0.2m, 请重新输入数据!";
// Shown when the column does not fit on the footing.
inline constexpr const char* kColumnWiderThanFooting = "承台小于柱截面,请重新输入数据!";
inline constexpr const char* kTwoTierH1 = "承台高度h1 < 0.2m, 请重新输入数据!";
inline constexpr const char* kTierH2 = "承台阶高h2 < 0.2m,请重新输入数据!";
inline constexpr const char* kSetBack1 = "承台变阶L1+b1 < 0..2m,请重新输入数据!";
// Shown when a step's reduced sides, such as l - 2 L1 by b - 2 b1, leave no room for the column.
inline constexpr const char* kStepNarrowerThanColumn = "承台变阶处尺寸小于柱截面,请重新输入数据!";
inline constexpr const char* kThreeTierH1 = "承台阶高h1< 0.2 m, 请重新输入数据!";
// The third tier's height is what remains of H after h1 and h2.
inline constexpr const char* kTopTier = "承台阶高(H-h1-h2) < 0.2m,请重新输入数据!";
inline constexpr const char* kSetBack2 = "承台变阶L2+b2 < 0..2m,请重新输入数据!";
// Shown when base_pressures finds e >= b/3 and returns false; like the geometry refusals it is
// titled kTitle with no icon.
inline constexpr const char* kEccentricity = "偏心距e>=b/3,重新选择承台尺寸或埋深";
inline constexpr const char* kNoCode = "ZJx";
inline constexpr const char* kCodeLead = "  承台编号: ";
inline constexpr const char* kFcLead = ",  fc=";
inline constexpr const char* kFyLead = ", fy=";
inline constexpr const char* kFyUnit = "N/mm^2";
inline constexpr const char* kNLead = "  柱底N = ";
inline constexpr const char* kNUnit = "kN, ";
inline constexpr const char* kMLead = " 柱底M = ";
inline constexpr const char* kVLead = "kN*m, 柱底V=";
inline constexpr const char* kColumnLead = "  柱截面axh=";
inline constexpr const char* kFootingLead = " 承台尺寸ι*b= ";
inline constexpr const char* kStep1Lead = "  变阶1: ι1xb1xh1=";
inline constexpr const char* kStep2Lead = "  变阶2: ι2xb2xh2=";
inline constexpr const char* kDepthLead = "  基底埋深D=";
inline constexpr const char* kHeightLead = "承台高度H=";
inline constexpr const char* kRLead = "基底承载力设计值R=";
inline constexpr const char* kBearingTitle = "  -----承载力验算-----";
inline constexpr const char* kPmaxLead = "  基底最大反力Pmax=";
// Judged against 1.2 R; the mean pressure is judged against R itself with kPmPasses and kPmFails.
inline constexpr const char* kPmaxPasses = "kN/m^2 <= 1.2R,";
inline constexpr const char* kPmaxFails = "kN/m^2 >  1.2R,";
inline constexpr const char* kPminLead = " Pmin=";
inline constexpr const char* kPmLead = "  基底平均反力Pm=";
inline constexpr const char* kPmPasses = "kN/m^2 <= R";
inline constexpr const char* kPmFails = "kN/m^2 >  R ";
inline constexpr const char* kBearingPasses = "  承载力满足规范要求：Pmax <= 1.2R,Pm <= R";
inline constexpr const char* kBearingFails = "  承载力不满足规范要求：Pmax <= 1.2R,Pm <= R";
inline constexpr const char* kPunchingTitle = "  ------冲切验算-----";
// These three report punching case 1, where the cone base reaches past every edge and no loads are
// computed, at the column face and at the two steps.
inline constexpr const char* kPunchColumn1 = "  柱边冲切验算:破坏锥体底面全部落在基底以外，不必验算, ho=";
inline constexpr const char* kPunchStep1_1 = "  变阶1冲切验算:破坏锥体底面全部落在基底以外，不必验算 ho=";
inline constexpr const char* kPunchStep2_1 = "  变阶2冲切验算:破坏锥体底面全部落在基底以外，不必验算 ho=";
// Case 2: the faces across b (left and right in the plan) govern, and the resistance uses the mean
// width (l + hc)/2, labelled kLabelL.
inline constexpr const char* kPunchColumn2 = "  柱边冲切验算：左右侧为不利侧, ho=";
inline constexpr const char* kPunchStep1_2 = "  变阶1冲切验算：左右侧为不利侧, h0=";
inline constexpr const char* kPunchStep2_2 = "  变阶2冲切验算：左右侧为不利侧, ho=";
// Case 3: the faces across l govern, with mean width (b + a)/2, labelled kLabelB.
inline constexpr const char* kPunchColumn3 = "  柱边冲切验算：上下侧为不利侧, h0=";
inline constexpr const char* kPunchStep1_3 = "  变阶1冲切验算：上下侧为不利侧, ho=";
inline constexpr const char* kPunchStep2_3 = "  变阶2冲切验算：上下侧为不利侧, ho=";
// Case 4: the whole cone lies inside the base, reported with kWholeConeLead, kAcrossBLead and
// kAcrossLLead.
inline constexpr const char* kPunchColumn4 = "  柱边冲切验算：破坏锥体底面全部落在基底以内, ho=";
inline constexpr const char* kPunchStep1_4 = "  变阶1冲切验算：破坏锥体底面全部落在基底以内, ho=";
inline constexpr const char* kPunchStep2_4 = "  变阶2冲切验算：破坏锥体底面全部落在基底以内, ho=";
// Placed between a load and its resistance; kFails when the load exceeds it.
inline constexpr const char* kFails = " >  ";
inline constexpr const char* kPasses = " <= ";
inline constexpr const char* kFlLead = "  Fι=";
inline constexpr const char* kFlLeadStep1Case3Passing = "  Fl=";
inline constexpr const char* kLabelL = "0.6ftιmho=";
inline constexpr const char* kLabelB = "0.6ftbmho=";
// In case 4 the mean width is 2 (a + hc + 2 h0), halfway between the column perimeter 2 (a + hc)
// and the cone base perimeter 2 (a + hc + 4 h0).
inline constexpr const char* kLabelMu = "0.6ftμmho=";
inline constexpr const char* kWholeConeLead = "  整体冲切Fι=";
// Fl1 against Fm1 = 0.6 ft h0 (hc + h0), the load on the trapezoid outside a face across b.
inline constexpr const char* kAcrossBLead = "  左右冲切Fι=";
// Fl2 against Fm2 = 0.6 ft h0 (a + h0), the load outside a face across l.
inline constexpr const char* kAcrossLLead = "  上下冲切Fι=";
inline constexpr const char* kPunchingPasses = "  冲切验算满足规范要求: Fι <= Fm=0.6ftμmho";
inline constexpr const char* kPunchingFails = "  冲切验算不满足规范要求: Fι <= Fm=0.6ftμmho";
inline constexpr const char* kShearTitle = "  ------剪切验算------";
inline constexpr const char* kShearClose = "m):";
// Headings for the sections in the order footing_sections returns them, X0 to Y2, that function
// giving only the sections that exist.
inline constexpr const char* kShearX0 = "  X向柱边剪切验算(x=";
inline constexpr const char* kShearX1 = "  X向变阶1处剪切验算(x=";
inline constexpr const char* kShearX2 = "   X向变阶2剪切验算(x=";
inline constexpr const char* kShearY0 = "  Y向柱边剪切验算(y=";
inline constexpr const char* kShearY1 = "  Y向变阶1处剪切验算(y=";
inline constexpr const char* kShearY2 = "   Y向变阶2剪切验算(y=";
// The resistance is Vc = 0.07 fc Ac x 1000 with Ac the concrete the section cuts; kShearFails
// applies when V > Vc.
inline constexpr const char* kShearFails = " >  0.07fcA=";
inline constexpr const char* kShearPasses = " <= 0.07fcA=";
inline constexpr const char* kShearVerdictPasses = "  抗剪承载力满足规范要求：Fι <= 0.07fcbho";
inline constexpr const char* kShearVerdictFails = "  抗剪承载力不满足规范要求：Fι <= 0.07fcbho";
inline constexpr const char* kBendingTitle = "  ------抗弯计算------";
// Follows a bending heading's distance and precedes the section's effective depth bend_h0.
inline constexpr const char* kBendingH0 = "m, h0=";
inline constexpr const char* kBendX0 = "  X向柱边受弯计算(x=";
inline constexpr const char* kBendX1 = "  X向变阶1受弯计算(x=";
inline constexpr const char* kBendX2 = "  X向变阶2受弯计算(x=";
inline constexpr const char* kBendY0 = "  Y向柱边受弯计算(y=";
inline constexpr const char* kBendY1 = "  Y向变阶1受弯计算(y=";
inline constexpr const char* kBendY2 = "  Y向变阶2受弯计算(y=";
inline constexpr const char* kMLeadBending = "  M=";
inline constexpr const char* kMUnitBending = "kN.m, ";

}  // namespace kov::foundation::footing_text
