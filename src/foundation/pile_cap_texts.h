// Report and message texts of the pile cap checks (UTF-8), exactly as the
// program prints them.  Pieces of one report line are joined with numbers
// by the report builders; the blanks inside the pieces are significant.
#pragma once

namespace kov::foundation::text {

// moment below 1 kN*m: detailing steel only
inline constexpr const char* kDetailing = "按构造配筋！";
// x = 0.78 h0 cannot resist the moment
inline constexpr const char* kCapTooShallow = "As=*****,承台高度太小!";
// A steel area line is kAsLead, then S(As), then kAsUnit, so 1234.7 prints as "  As= 1234 mm^2".
// kAsOverReinforced carries the unit itself and takes kAsUnit's place.
inline constexpr const char* kAsLead = "  As=";
inline constexpr const char* kAsUnit = " mm^2";
// over-reinforced: x > xi_b h0
inline constexpr const char* kAsOverReinforced = " mm^2, 截面超筋！";
// title of every message box of the cap checks
inline constexpr const char* kTitle = "桩承台设计";
// cap code printed when none is typed
inline constexpr const char* kDefaultCode = "ZJx";
// a numeric failure or an input the formulas cannot use
inline constexpr const char* kDataError = "数据有错,请检查!";
// Refusal texts of the two-pile cap: pile centre nearer than 0.8 d to the cap end, spacing s = b -
// 2 b1 below 2.5 d, and the column outside the cap.
inline constexpr const char* kTwoEdge = "桩心至承台边距离<0.8d，请检查！";
inline constexpr const char* kTwoSpacing = "桩心距 s<2.5d,请检查";
inline constexpr const char* kTwoColumnOutside = "柱超出承台范围，请检查！";
// Report lines that take the place of the punching and shear figures of a two-pile cap. Like every
// report line, they open with two blanks.
inline constexpr const char* kTwoNoPunching = "  桩在柱范围内，不必验算冲切强度!";
inline constexpr const char* kTwoNoShear = "  桩在柱范围内，不必验算抗剪强度!";
// The first report line joins kCodeLead, the cap code and the layout label, for example kCodeLead,
// "ZJx", kTwoLabel.
inline constexpr const char* kCodeLead = "  承台编号:";
inline constexpr const char* kTwoLabel = "(两桩)";
// Material line: kFcLead, fc_text, kFyLead, fy_text, kGammaLead, gamma0_text. kGammaLead opens
// with the unit of fy, so the defaults read " fc=C20, fy=310N/mm^2, ..." followed by 1.1.
inline constexpr const char* kFcLead = " fc=";
inline constexpr const char* kFyLead = ", fy=";
inline constexpr const char* kGammaLead = "N/mm^2, 重要性系数γo=";
// The column line puts a, then kTimes, then h, and closes with kMetre.
inline constexpr const char* kColumnLead = "  柱截面axh=";
inline constexpr const char* kTimes = "x";
inline constexpr const char* kMetre = "m";
// Each unit piece opens with the unit of the number before it: kTwoForcesM closes N in kN, and
// kTwoForcesV closes M in kN.m. This makes the two-pile force line N, M, V.
inline constexpr const char* kTwoForcesLead = "  柱底内力：N=";
inline constexpr const char* kTwoForcesM = "kN, M=";
inline constexpr const char* kTwoForcesV = "kN.m, V=";
// Cap line: b by l, then kCapH with H, then kCapD with the base depth. The depth comes from D_text
// as typed.
inline constexpr const char* kCapLead = "  承台bxι=";
inline constexpr const char* kCapH = "m,  H=";
inline constexpr const char* kCapD = "m， 埋深D=";
// kind chooses the pipe or square wording. Both end with R' from R_text and kKilonewton; kSquareR
// carries one more blank than kPipeR.
inline constexpr const char* kPipeLead = "  管桩直径d=";
inline constexpr const char* kPipeR = "m, 单桩承载力R'=";
inline constexpr const char* kKilonewton = "kN";
inline constexpr const char* kSquareLead = "  方桩边长a=";
inline constexpr const char* kSquareR = "m,  单桩承载力R'=";
// The two wordings of the composite capacity line R.
inline constexpr const char* kCompositeBasePile = "  群桩承台复合基桩承载力R=";
inline constexpr const char* kCompositeSinglePile = "  群桩承台复合单桩承载力R=";
// Bearing section: γoQmax takes kQmaxPass or kQmaxFail, then Qmin; γoQm takes kQmPass or kQmFail.
// Each pass and fail piece has the same width ("<= " against ">  ", " <=" against "  >"), so the
// numbers after them stay in one column.
inline constexpr const char* kBearingTitle = "  ------承载力验算-----";
inline constexpr const char* kQmaxLead = "  γoQmax=";
inline constexpr const char* kQmaxPass = "kN <= 1.2R,  Qmin=";
inline constexpr const char* kQmaxFail = "kN >  1.2R,  Qmin=";
inline constexpr const char* kQmLead = "  轴心压力作用下γoQm=";
inline constexpr const char* kQmPass = "kN <= R";
inline constexpr const char* kQmFail = "kN  > R";
// The pair handed to CapReport::verdict. The fail text prints only if fail() was called during the
// section.
inline constexpr const char* kBearingPass = "  承载力满足规范要求:γoQmax <= 1.2R,γoQm <= R";
inline constexpr const char* kBearingFail = "  承载力不满足规范要求:γoQmax <= 1.2R,γoQm <= R";
// A bending line is kColumnFaceLead, x, kHoLead, ho, kMomentLead, M and kMomentUnit.
inline constexpr const char* kBendingTitle = "  ------抗弯计算-----";
inline constexpr const char* kColumnFaceLead = "  柱边(x=";
inline constexpr const char* kHoLead = "m, ho=";
inline constexpr const char* kMomentLead = "m) M=";
inline constexpr const char* kMomentUnit = "kN.m, ";
// Punching lines follow the same pattern: a lead, γoFl, then the padded pass or fail piece, then
// the capacity αftμmho.
inline constexpr const char* kPunchingTitle = "  ------ 冲切验算-----";
inline constexpr const char* kFlPassLead = "  γoFι=";
inline constexpr const char* kFlPass = "kN <= αftμmho= ";
inline constexpr const char* kFlFailLead = "  γofι=";
inline constexpr const char* kFlFail = "kN >  αftμmho= ";
inline constexpr const char* kPunchingPass = "  抗冲切承载力满足规范要求:γofι <= αftμmho";
inline constexpr const char* kPunchingFail = "  抗冲切承载力不满足规范要求:γofι <= αftμmho";
// Shear lines compare γoV with βfcboho, with pieces padded like the punching pieces.
inline constexpr const char* kShearTitle = "  ------ 抗剪验算-----";
inline constexpr const char* kShearLead = "  γoV=";
inline constexpr const char* kShearPass = "kN <= βfcboho= ";
inline constexpr const char* kShearFail = "kN >  βfcboho= ";
inline constexpr const char* kShearVerdictPass = "  抗剪承载力满足规范要求:γoV <= βfcboho";
inline constexpr const char* kShearVerdictFail = "  抗剪承载力不满足规范要求:γoV <= βfcboho";
// Refusal texts of the three-pile cap: b1 and L1 too far apart, spacing below 2.5 d, edge distance
// below 0.8 d, a triangle that is neither equilateral nor an acute isosceles one, and the column
// outside the cap.
inline constexpr const char* kThreeRatio = "b1与L1相差太大,请重新输入数据!";
inline constexpr const char* kThreeSpacing = "桩心距离 s<2.5d，请检查！";
inline constexpr const char* kThreeEdge = "桩心至承台边距离 <0.8d,请检查";
inline constexpr const char* kThreeShape = "应布成等边三角形或等腰锐角三角形，请检查！";
inline constexpr const char* kThreeColumnOutside = "柱截面超出承台，请重新输入数据!";
inline constexpr const char* kThreeEquilateral = "(等边三桩)";
inline constexpr const char* kThreeIsosceles = "(等腰三桩)";
// Three-pile forces take two lines: N, Mx and My closed by kMomentUnitEnd, then Vx and Vy behind
// kThreeShearsLead.
inline constexpr const char* kThreeForcesLead = "  柱底内力：  N=";
inline constexpr const char* kThreeForcesMx = "kN, Mx=";
inline constexpr const char* kThreeForcesMy = "kN.m, My=";
inline constexpr const char* kMomentUnitEnd = "kN.m";
inline constexpr const char* kThreeShearsLead = "           Vx=";
inline constexpr const char* kThreeShearsVy = "kN, Vy=";
inline constexpr const char* kThreePipeLead = "  桩直径d=";
// Bending of a three-pile cap is reported along the two legs and along the base, each followed by
// kHoLead and kMomentLead as in the two-pile report.
inline constexpr const char* kLegsLead = "  两腰(x=";
inline constexpr const char* kBaseLead = "  底边(x=";
// Corner piles are checked as the base pair and as the apex pile. Each either prints its inside
// line, or compares γoNl with the printed capacity α(2c+a)tg(θ/2)ftho, followed by its own pass or
// fail line.
inline constexpr const char* kCornerTitle = "  ------ 角桩冲切验算-----";
inline constexpr const char* kBasePileInside = "  底部角桩在柱范围内，不必验算冲切强度!";
inline constexpr const char* kBasePileLead = "  底部角桩γoNl=";
inline constexpr const char* kBasePilePass = "kN <= α1(2c1+a11)tg(θ1/2)ftho= ";
inline constexpr const char* kBasePileVerdictPass = "  底部角桩抗冲切承载力满足规范要求";
inline constexpr const char* kBasePileFail = "kN >  α1(2c1+a11)tg(θ1/2)ftho= ";
inline constexpr const char* kBasePileVerdictFail = "  底部角桩抗冲切承载力不满足规范要求";
inline constexpr const char* kApexPileInside = "  顶部角桩在柱范围内，不必验算冲切强度!";
inline constexpr const char* kApexPileLead = "  顶部角桩γoNl=";
inline constexpr const char* kApexPilePass = "kN <= α2(2c2+a12)tg(θ2/2)ftho= ";
inline constexpr const char* kApexPileFail = "kN >  α2(2c2+a12)tg(θ2/2)ftho= ";
inline constexpr const char* kApexPileVerdictPass = "  顶部角桩抗冲切承载力满足规范要求";
inline constexpr const char* kApexPileVerdictFail = "  顶部角桩抗冲切承载力不满足规范要求";
// rectangular caps
inline constexpr const char* kRectRatio = "b1与L1相差太大，请重新输入数据!";
// Refusal texts of rectangular caps: column outside, a tier lower than 0.2 m, a step b2 + L2 under
// 0.2 m, spacing under 2.5 d, and edge distance under 0.8 d.
inline constexpr const char* kRectColumnOutside = "柱截面超出承台，请重新输入数据!";
inline constexpr const char* kRectTierTooLow = "变阶承台高度<0.2m，请重新输入数据！";
inline constexpr const char* kRectStepTooSmall = "承台变阶b2+L2<0.2m，请重新输入数据!";
inline constexpr const char* kRectSpacing = "桩心距离 s<2.5d,请检查！";
inline constexpr const char* kRectEdge = "桩心到承台边的距离<0.8d,请检查！";
// The pile count goes between kRectLabel and kRectLabelEnd.
inline constexpr const char* kRectLabel = "(矩形";
inline constexpr const char* kRectLabelEnd = " 桩)";
inline constexpr const char* kRectForcesLead = "  柱底内力： N=";
inline constexpr const char* kRectShearsLead = "            Vx=";
inline constexpr const char* kRectTier1Lead = "  承台变阶1:b1xι1xh1=";
inline constexpr const char* kRectTier2Lead = "  承台变阶2:b2xι2xh2=";
// Rectangular bending is reported in X and in Y, at the column face and at step 2.
inline constexpr const char* kRectBendXFace = "  X向柱边 (x=";
inline constexpr const char* kRectBendXStep = "  X向变阶2(x=";
inline constexpr const char* kRectBendYFace = "  Y向柱边 (y=";
inline constexpr const char* kRectBendYStep = "  Y向变阶2(y=";
// The whole, ends and sides punching leads end in "γo", with the force expression after them.
// Their capacities use the perimeter μm, the width bm and the length Lm in turn. The "Part" leads
// lack the trailing γo, so a single value follows them.
inline constexpr const char* kRectPunchWhole = "  柱边整体冲切γofι=γo";
inline constexpr const char* kRectN1 = "N1=";
inline constexpr const char* kRectPassMu = "kN <= Fm=αftμmho=";
inline constexpr const char* kRectFailMu = "kN > Fm=αftμmho=";
inline constexpr const char* kRectPunchEnds = "  柱边上下冲切γofι=γo";
inline constexpr const char* kRectPassB = "kN <= Fm=αftbmho=";
inline constexpr const char* kRectFailB = "kN > Fm=αftbmho=";
inline constexpr const char* kRectPunchSides = "  柱边左右冲切γofι=γo";
inline constexpr const char* kRectPassL = "kN <= Fm=αftLmho=";
inline constexpr const char* kRectFailL = "kN > Fm=αftLmho=";
// kRectPunchNoneLead and kRectPunchNone together stand for all column punching lines.
inline constexpr const char* kRectPunchNoneLead = "  柱边冲切:";
inline constexpr const char* kRectPunchNone = "桩在柱范围内不必验算";
inline constexpr const char* kRectPunchEndsPart = "  柱边上下冲切γofι=";
inline constexpr const char* kRectPunchSidesPart = "  柱边左右冲切γofι=";
inline constexpr const char* kRectPunchPart = "  柱边冲切γofι=";
// Step 2 repeats the column-face punching lines with its own leads.
inline constexpr const char* kRectStepWhole = "  变阶2整体冲切γofι=γo";
inline constexpr const char* kRectStepEnds = "  变阶2上下冲切γofι=γo";
inline constexpr const char* kRectStepSides = "  变阶2左右冲切γofι=γo";
inline constexpr const char* kRectStepEndsPart = "  变阶2上下冲切γofι=";
inline constexpr const char* kRectStepSidesPart = "  变阶2左右冲切γofι=";
inline constexpr const char* kRectStepPart = "  变阶2冲切γofι=";
inline constexpr const char* kRectPunchVerdictPass = "  冲切承载力满足规范要求:γofι <= αftμmho";
inline constexpr const char* kRectPunchVerdictFail = "  冲切承载力不满足规范要求:γofι <= αftμmh0";
// Corner pile punching against the column face and against step 2; kRectCornerInside replaces the
// face line.
inline constexpr const char* kRectCornerFace = "  角桩对柱边冲切γofι=γoN1=";
inline constexpr const char* kRectCornerInside = "  角桩对柱边冲切:角桩在柱范围内不必验算!";
inline constexpr const char* kRectCornerStep = "  角桩对变阶2处冲切γofι=γoN1=";
inline constexpr const char* kRectCornerVerdictPass = "  角桩冲切承载力满足规范要求:γofι <= αftμmho";
inline constexpr const char* kRectCornerVerdictFail = "  角桩冲切承载力不满足规范要求:γofι <= αftμmh0";
// A rectangular shear line is kRectShearXFace (or its Y or step variant), ho, then kRectShearMid
// or kRectShearPartMid, the force and a pass or fail piece. kRectShearStepSkipEnd follows the step
// lead and its ho when that section is skipped.
inline constexpr const char* kRectShearMid = "m)γoV=γo";
inline constexpr const char* kRectShearPass = "kN <= Fm=βfcboho=";
inline constexpr const char* kRectShearFail = "kN > Fm=βfcboho=";
inline constexpr const char* kRectShearPartMid = "m)γoV=";
inline constexpr const char* kRectShearPartPass = "kN <= βfcboho=";
inline constexpr const char* kRectShearPartFail = "kN >  βfcboho=";
inline constexpr const char* kRectShearXFace = "  X向柱边 (ho=";
inline constexpr const char* kRectShearXFaceSkip = "  X向柱边超出桩范围不必验算柱边抗剪强度！";
inline constexpr const char* kRectShearXStep = "  X向变阶2(ho=";
inline constexpr const char* kRectShearStepSkipEnd = "m)超出桩范围不必验算柱边抗剪强度！";
inline constexpr const char* kRectShearYFace = "  Y向柱边 (ho=";
inline constexpr const char* kRectShearYFaceSkip = "  Y向柱边超出桩范围不必验算柱边抗剪强度！";
inline constexpr const char* kRectShearYStep = "  Y向变阶2(ho=";

}  // namespace kov::foundation::text
