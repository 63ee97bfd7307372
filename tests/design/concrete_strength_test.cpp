/*
 * Checks that Concrete_Strength maps a concrete grade to its five design values (fc, ftk, fcm, ft,
 * Ec). Grades on the GBJ 10-89 table get the row values exactly. Half grades get the mean of the
 * two neighbouring rows. Grades below C10 or above C60 get the end rows. Also checks that
 * concrete_grade_number turns a list position into a grade number.
 */
#include <gtest/gtest.h>

#include "design/concrete_strength.h"

namespace kov {
namespace {

struct ConcreteCase {
  float grade;
  float fc, ftk, fcm, ft, Ec;
};

// Table rows of GBJ 10-89 and, for the half grades, the mean of the two
// neighbouring rows worked by hand.
TEST(ConcreteStrength, TabulatedAndInterpolatedGrades) {
  // Worked half grade: C32.5 gives fc = (15 + 17.5) / 2 = 16.25 and Ec = (3.0e7 + 3.15e7) / 2 =
  // 3.075e7.
  const ConcreteCase cases[] = {
      {15, 7.5f, 1.2f, 8.5f, 0.9f, 2.2e7f},
      {30, 15.0f, 2.0f, 16.5f, 1.5f, 3.0e7f},
      {60, 26.5f, 2.95f, 29.0f, 2.2f, 3.6e7f},
      {32.5f, 16.25f, 2.125f, 17.75f, 1.575f, 3.075e7f},  // halfway C30-C35
      {12.5f, 6.25f, 1.05f, 7.0f, 0.775f, 1.975e7f},      // halfway C10-C15
      {45, 21.5f, 2.6f, 23.5f, 1.9f, 3.35e7f},
  };
  for (const auto& c : cases) {
    const ConcreteValues v = Concrete_Strength(c.grade);
    // Averaging can round in float, so these rows are compared within a few units in the last
    // place.
    EXPECT_FLOAT_EQ(v.fc, c.fc) << "C" << c.grade;
    EXPECT_FLOAT_EQ(v.ftk, c.ftk) << "C" << c.grade;
    EXPECT_FLOAT_EQ(v.fcm, c.fcm) << "C" << c.grade;
    EXPECT_FLOAT_EQ(v.ft, c.ft) << "C" << c.grade;
    EXPECT_FLOAT_EQ(v.Ec, c.Ec) << "C" << c.grade;
  }
}

// Every grade of the table, C10 to C60, as GBJ 10-89 gives it.
TEST(ConcreteStrength, AllElevenGradesOfTheTable) {
  const ConcreteCase table[] = {
      {10, 5.0f, 0.9f, 5.5f, 0.65f, 1.75e7f},
      {15, 7.5f, 1.2f, 8.5f, 0.9f, 2.20e7f},
      {20, 10.0f, 1.5f, 11.0f, 1.1f, 2.55e7f},
      {25, 12.5f, 1.75f, 13.5f, 1.3f, 2.80e7f},
      {30, 15.0f, 2.0f, 16.5f, 1.5f, 3.00e7f},
      {35, 17.5f, 2.25f, 19.0f, 1.65f, 3.15e7f},
      {40, 19.5f, 2.45f, 21.5f, 1.8f, 3.25e7f},
      {45, 21.5f, 2.6f, 23.5f, 1.9f, 3.35e7f},
      {50, 23.5f, 2.75f, 26.0f, 2.0f, 3.45e7f},
      {55, 25.0f, 2.85f, 27.5f, 2.1f, 3.55e7f},
      {60, 26.5f, 2.95f, 29.0f, 2.2f, 3.60e7f},
  };
  for (const auto& c : table) {
    const ConcreteValues v = Concrete_Strength(c.grade);
    // Exact comparison: a grade that lies on the table must return the row itself, with no
    // interpolation rounding.
    EXPECT_EQ(v.fc, c.fc) << "C" << c.grade;
    EXPECT_EQ(v.ftk, c.ftk) << "C" << c.grade;
    EXPECT_EQ(v.fcm, c.fcm) << "C" << c.grade;
    EXPECT_EQ(v.ft, c.ft) << "C" << c.grade;
    EXPECT_EQ(v.Ec, c.Ec) << "C" << c.grade;
  }
}

// Grade 5 gets the C10 row and grade 80 the C60 row, with no extrapolation. Grade 10, the table's
// first row, still reads fcm 5.5.
TEST(ConcreteStrength, GradesOutsideTheTableAreClampedToItsEnds) {
  const ConcreteValues low = Concrete_Strength(5);
  EXPECT_FLOAT_EQ(low.fc, 5.0f);  // C10 row
  EXPECT_FLOAT_EQ(low.Ec, 1.75e7f);
  const ConcreteValues high = Concrete_Strength(80);
  EXPECT_FLOAT_EQ(high.fc, 26.5f);  // C60 row
  EXPECT_FLOAT_EQ(high.ft, 2.2f);
  const ConcreteValues c10 = Concrete_Strength(10);
  EXPECT_FLOAT_EQ(c10.fcm, 5.5f);
}

// Each case fits grade = first grade + 5 × position. For example, 15 + 5 × 3 = 30 and 25 + 5 × 7 =
// 60.
TEST(ConcreteStrength, ListPositionGivesTheGradeNumber) {
  EXPECT_EQ(concrete_grade_number(15, 0), 15.0f);
  EXPECT_EQ(concrete_grade_number(15, 3), 30.0f);
  EXPECT_EQ(concrete_grade_number(25, 7), 60.0f);
}

}  // namespace
}  // namespace kov
