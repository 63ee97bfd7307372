// All 81 edge combinations of a rectangular slab: which are computed, by
// which coefficient routine, with which reference span.  The expectations
// are derived here from the edges themselves, independently of the data.
#include <gtest/gtest.h>

#include <optional>

#include "slab/slab_test_inputs.h"
#include "slab/slab_coefficients.h"
#include "slab/slab_edge_codes.h"
#include "slab/slab_rect_analysis.h"

namespace kov::slab {
namespace {

constexpr int F = 0, S = 1, C = 2;

struct Expected {
  int routine;
  ReferenceSpan span;
};

// The routine and reference span of an edge combination, from the engineering
// description of the cases; empty for a combination that is not computed.
std::optional<Expected> expected_for(int L, int U, int R, int D) {
  const int edges[4] = {L, U, R, D};  // around the slab: left, upper, right, lower
  int free_count = 0, fixed_count = 0;
  for (int e : edges) {
    free_count += e == F;
    fixed_count += e == C;
  }
  if (free_count == 0) {
    int routine = 0;
    if (fixed_count == 4) routine = 80;
    else if (fixed_count == 0) routine = 40;
    else if (fixed_count == 3) routine = 71;
    else if (fixed_count == 1) routine = 49;
    else routine = (L == R) ? 70 : 44;  // two fixed: opposite or adjacent
    return Expected{routine, ReferenceSpan::Shorter};
  }
  if (free_count == 1) {
    int k = 0;
    while (edges[k] != F) ++k;
    const int side1 = edges[(k + 1) % 4], side2 = edges[(k + 3) % 4], opposite = edges[(k + 2) % 4];
    if (side1 != side2) return std::nullopt;  // one side simply supported, the other fixed
    int routine = 0;
    if (side1 == S) routine = opposite == S ? 31 : 32;
    else routine = opposite == S ? 61 : 62;
    // The length of the free edge: the upper and lower edges have length Lx.
    const bool free_is_upper_or_lower = k == 1 || k == 3;
    return Expected{routine, free_is_upper_or_lower ? ReferenceSpan::Lx : ReferenceSpan::Ly};
  }
  if (free_count == 2) {
    if (L == F && R == F) {  // spans in Y between the upper and lower edges
      const int routine = U == D ? (U == S ? 10 : 20) : 11;
      return Expected{routine, ReferenceSpan::Ly};
    }
    if (U == F && D == F) {
      const int routine = L == R ? (L == S ? 10 : 20) : 11;
      return Expected{routine, ReferenceSpan::Lx};
    }
    // adjacent free edges: only with the other two simply supported
    for (int e : edges) {
      if (e == C) return std::nullopt;
    }
    return Expected{4, ReferenceSpan::Longer};
  }
  if (free_count == 3) {
    if (fixed_count == 0) return Expected{9, ReferenceSpan::Longer};
    // cantilever: fixed at the lower or upper edge spans in Y
    return Expected{18, (U == C || D == C) ? ReferenceSpan::Ly : ReferenceSpan::Lx};
  }
  return Expected{0, ReferenceSpan::Longer};
}

TEST(SlabEdgeCodes, EveryCombinationReachesItsRoutineAndSpanOrIsRefused) {
  int covered = 0;
  for (int L = 0; L < 3; ++L) {
    for (int U = 0; U < 3; ++U) {
      for (int R = 0; R < 3; ++R) {
        for (int D = 0; D < 3; ++D) {
          const int code = 27 * L + 9 * U + 3 * R + D;
          SCOPED_TRACE("code " + std::to_string(code));
          const auto expected = expected_for(L, U, R, D);
          const auto entry = edge_code_entry(code);
          ASSERT_EQ(entry.has_value(), expected.has_value());
          EXPECT_EQ(is_covered_edge_code(code), expected.has_value());
          EXPECT_EQ(has_no_free_edge(code), L != F && U != F && R != F && D != F);

          SlabInput in = test_inputs::sound_slab(Shape_Rectangle);
          in.Qiang_lie = Design_Strength;
          in.List_Left = L;
          in.List_up = U;
          in.List_Right = R;
          in.List_Down = D;
          in.slab_length = "3";
          in.slab_width = "5";
          in.slab_r = "1";
          in.slab_qs = "10";
          if (!expected) {
            SlabState s;
            s.Slab_Lx = 1234;
            const SlabOutcome refused = Rect_Slab(in, s);
            EXPECT_EQ(refused.end, SlabEnd::CodeNotCovered);
            EXPECT_EQ(refused.messages.back(),
                      (design::Message{"对不起，此程序无法计算此板！", "板的设计", 0}));
            EXPECT_EQ(s.Slab_Lx, 1234);  // refused before anything is touched
            continue;
          }
          ++covered;
          EXPECT_EQ(entry->routine, expected->routine);
          EXPECT_EQ(entry->span, expected->span);

          // The driver's dispatch runs that routine ...
          SlabState s;
          const double r = rect_slab_prepare(in, s);
          rect_strength_moments(in, s, r);
          SlabState direct = s;
          coefficient_routine(expected->routine)(direct);
          EXPECT_EQ(s.Coef.value, direct.Coef.value);
          // ... and uses that span, both ways round (Lx = 3 m, Ly = 5 m and exchanged).
          const double l_35 = expected->span == ReferenceSpan::Lx ? 3000
                              : expected->span == ReferenceSpan::Shorter ? 3000 : 5000;
          EXPECT_EQ(rect_reference_span(s), l_35);
          std::swap(in.slab_length, in.slab_width);
          rect_slab_prepare(in, s);
          const double l_53 = expected->span == ReferenceSpan::Ly ? 3000
                              : expected->span == ReferenceSpan::Shorter ? 3000 : 5000;
          EXPECT_EQ(rect_reference_span(s), l_53);
        }
      }
    }
  }
  EXPECT_EQ(covered, 53);
}

TEST(SlabEdgeCodes, ReferenceSpanTiesAndCodesOutsideTheRange) {
  // Equal spans: the longer is Slab_Ly, the shorter Slab_Lx (the same length).
  EXPECT_EQ(reference_span_length(ReferenceSpan::Longer, 4000, 4000.0f), 4000);
  EXPECT_EQ(reference_span_length(ReferenceSpan::Shorter, 4000, 4000.0f), 4000);
  EXPECT_EQ(reference_span_length(ReferenceSpan::Longer, 4000, 6000.0f), 6000);
  EXPECT_EQ(reference_span_length(ReferenceSpan::Shorter, 4000, 6000.0f), 4000);
  EXPECT_FALSE(is_covered_edge_code(-1));
  EXPECT_FALSE(is_covered_edge_code(81));
  EXPECT_EQ(coefficient_routine(5), nullptr);
}

}  // namespace
}  // namespace kov::slab
