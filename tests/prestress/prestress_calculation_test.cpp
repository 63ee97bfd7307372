// The calculation entry point as a whole: numeric failures refused with the
// data-error message, and a seeded sweep over the inputs the window accepts
// and some it does not, where no report may carry a number that is not
// finite and every refusal has its message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>

#include "prestress/prestress_calculation.h"
#include "prestress/prestress_messages.h"

namespace kov::prestress {
namespace {

TEST(PrestressCalculation, SectionWithoutAreaIsADataError) {
  // An empty compression duct of 50000 mm^2 (no A'p, so no duct check) in a
  // 100 x 150 web: every data check passes, the transformed area is below 0.
  PrestressInput in;
  in.Beam_b = "100";
  in.Beam_h = "150";
  in.Beam_Aas = "20";
  in.Beam_Aas1 = "20";
  in.Beam_Aap = "40";
  in.Beam_As = "0";
  in.Beam_As1 = "0";
  in.Beam_Ap = "100";
  in.Beam_Area = "100";
  in.Beam_Area1 = "50000";
  const design::Outcome o = calculate_prestress(in);
  EXPECT_EQ(o.state, design::kNotCalculated);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].text, kDataErrorMessage);
  EXPECT_EQ(o.messages[0].title, kWindowTitle);
  EXPECT_TRUE(o.report.empty());
}

TEST(PrestressCalculation, EveryCalculationStartsAfresh) {
  // A civil-defence calculation raises its strengths for itself only.
  PrestressInput civil;
  civil.Ren_Fang = 1;
  const std::string first = calculate_prestress(PrestressInput{}).report;
  (void)calculate_prestress(civil);
  EXPECT_EQ(calculate_prestress(PrestressInput{}).report, first);
}

TEST(PrestressCalculation, MemberCodeIsPrintedWhateverItSays) {
  // The member code is free text printed as typed: a code that happens to
  // spell "Inf" or "NaN" is no numeric failure.
  PrestressInput in;
  in.Beam_Code = "Infill-NaN";
  const design::Outcome o = calculate_prestress(in);
  EXPECT_TRUE(o.calculated());
  EXPECT_TRUE(o.messages.empty());
  EXPECT_NE(o.report.find("\r\n  预应力梁编号： Infill-NaN("), std::string::npos);
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

TEST(PrestressCalculation, SweepNeverReportsNonFiniteNumbers) {
  std::mt19937 rng(20261212);
  auto pick = [&](std::initializer_list<const char*> texts) {
    std::uniform_int_distribution<std::size_t> d(0, texts.size() - 1);
    return std::string(*(texts.begin() + static_cast<std::ptrdiff_t>(d(rng))));
  };
  auto number = [&](double lo, double hi) {
    std::uniform_real_distribution<double> d(lo, hi);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", d(rng));
    return std::string(buf);
  };
  auto small_int = [&](int n) { return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
  int calculated = 0;
  for (int i = 0; i < 3000; ++i) {
    PrestressInput in;
    in.Beam_b = number(100, 1200);
    in.Beam_h = number(300, 2500);
    in.Beam_b1 = pick({"0", "5", "100", "400", "2000"});
    in.Beam_Hf1 = pick({"0", "8", "80", "150", "800"});
    in.Beam_b2 = pick({"0", "abc", "200", "1e300", "-5"});
    in.Beam_hf2 = pick({"0", "100", "200", "800"});
    in.Beam_Aas = number(20, 100);
    in.Beam_Aas1 = number(20, 100);
    in.Beam_Aap = number(20, 150);
    in.Beam_Aap1 = number(20, 150);
    in.Beam_As = pick({"0", "5", "500", "1000", "4000"});
    in.Beam_As1 = pick({"0", "500", "3000"});
    in.Beam_Ap = pick({"5", "300", "800", "3000"});
    in.Beam_Ap1 = pick({"0", "0", "5", "200", "800"});
    in.Beam_Area = pick({"0", "1000", "2500"});
    in.Beam_Area1 = pick({"0", "0", "200", "1000"});
    in.Beam_L = number(0.5, 50);
    in.Beam_C = number(15, 100);
    in.Beam_S = small_int(6);
    in.pretensioned = small_int(2) == 1;
    in.Beam_fc = small_int(8);
    in.Beam_fy = small_int(3);
    in.Beam_fyv = small_int(2);
    in.Beam_fpy = pick({"310", "1000", "1130", "2000"});
    in.Beam_fpy1 = pick({"250", "400", "500"});
    in.yield_point_steel = small_int(2) == 1;
    in.Beam_Qcon = pick({"300", "750", "1200"});
    in.Beam_Qcon1 = pick({"400", "750", "1500"});
    for (auto& t : in.Beam_Ql) t = number(0, 60);
    for (auto& t : in.Beam_Ql1) t = number(0, 60);
    in.Beam_M = pick({"0", "3", "100", "1000", "20000", "1e6"});
    in.Beam_V = pick({"0", "50", "500", "5000", "1e6"});
    in.Beam_N = pick({"0", "4.9", "5", "-5", "-10.5", "200", "-1000", "-50000", "1e6", "-1e6"});
    in.Beam_T = pick({"0", "0.5", "5", "100", "1e6"});
    in.Beam_Ms = pick({"-500", "0", "500", "1e6"});
    in.Beam_Ns = pick({"-1e6", "-100", "0", "100", "1e6"});
    in.Beam_Fcu = small_int(6);
    in.Beam_Mk = pick({"0", "5", "800", "1e6"});
    in.Beam_ML = pick({"0", "5", "500"});
    in.Beam_Nk = pick({"-100", "0", "5", "100", "1e6"});
    in.Beam_NL = pick({"0", "5", "50"});
    in.Beam_d = number(8, 40);
    in.Ren_Fang = small_int(2);
    in.Kang_ZHen = in.Ren_Fang == 1 ? 0 : small_int(5);
    // One input in ten gets a text the window would refuse.
    if (small_int(10) == 0) {
      std::string* boxes[] = {&in.Beam_b, &in.Beam_h, &in.Beam_Aas, &in.Beam_Ap, &in.Beam_L, &in.Beam_C,
                              &in.Beam_M, &in.Beam_N, &in.Beam_Qcon, &in.Beam_d, &in.Beam_fpy};
      *boxes[small_int(11)] = pick({"", "abc", "1e999", "-1e999", "-1", "99999999", "12mm"});
    }
    const design::Outcome o = calculate_prestress(in);
    const std::string report = lower(o.report);
    EXPECT_EQ(report.find("inf"), std::string::npos) << o.report;
    EXPECT_EQ(report.find("nan"), std::string::npos) << o.report;
    if (o.calculated()) {
      ++calculated;
      EXPECT_TRUE(o.messages.empty());
      EXPECT_EQ(o.report.substr(o.report.size() - 4), "\r\n\r\n");
    } else {
      ASSERT_EQ(o.messages.size(), 1u);
      EXPECT_FALSE(o.messages[0].text.empty());
    }
  }
  EXPECT_GT(calculated, 500);
}

}  // namespace
}  // namespace kov::prestress
