// The continuous-beam model: up to 20 straight or arched spans between up to
// 21 joints, their supports, hinges and support widths, rectangular sections,
// three families of loads, the global design data and the working copies the
// calculation reads, the view settings the drawing and picking read, and the
// two flags (data saved, results valid).
//
// Numbering follows the engineer's: spans 1..Span_N, joints 1..Span_N+1;
// span i runs from joint i to joint i+1.  Storage for 20 spans and 21 joints
// always exists; values beyond Span_N stay stored and come back when the
// count grows.  Use span(i), joint(j) and loads(family, i) with these 1-based
// numbers.
//
// Units: spans in m (Lx horizontal projection, Ly height of the right end
// above the left end, Arc_f arch rise, positive bulging to the left of the
// direction left joint -> right joint), section b and h in mm, support widths
// in mm, drawing coordinates in mm with y upward.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "continuous_beam/global_beam_data.h"

namespace kov::continuous_beam {

inline constexpr int kMaxLoadsPerSpan = 20;

// One span (rise of 0 = straight span).
struct Span_Data {
  float Lx = 8.0f;        // m
  float Ly = 0.0f;        // m
  float Arc_f = 0.0f;     // m
  float Arc_Hinge = 0.0f; // 0/1: arch with a crown hinge
  float b = 300.0f;       // mm
  float h = 700.0f;       // mm
  friend bool operator==(const Span_Data&, const Span_Data&) = default;
};

// Support types of a joint.
enum SupportType : std::int16_t {
  kPinned = 1,          // 简支支座
  kFixed = 2,           // 固端支座
  kVerticalLink = 3,    // 垂直链杆
  kHorizontalLink = 4,  // 水平链杆
  kFreeJoint = 5,       // 节点无约束
};

struct Jiont_Data {
  std::int16_t Support_Type = kPinned;  // 1..5
  std::int16_t Hinge = 0;               // 0/1, interior joints
  float Support_Width = 0.0f;           // mm: 0 = none, else 200..5000
  float TF_Coef = 1.0f;                 // support-moment redistribution coefficient
  float TF_Work = 1.0f;                 // working copy inside the calculation
  friend bool operator==(const Jiont_Data&, const Jiont_Data&) = default;
};

// One load on a span.  Codes (a, b as fractions of the span from its left
// joint):
//   1 force P1 (kN) and clockwise couple P2 (kN*m) at a
//   2 uniform q = P1 (kN/m) over the whole span
//   3 symmetric trapezoid of peak P1, rising over a at each end
//   4 triangle over the whole span, peak P1 at mid-span
//   5 symmetric triangle on the middle part, nothing over a at each end
//   6 transverse load from P1 at a to P2 at a + b (kN/m)
//   7 the same along the member axis (local only)
// XY: 0 global, 1 local coordinates.
struct Beam_Load {
  std::int16_t Code = 1;
  float a = 0.0f;
  float b = 0.0f;
  float P1 = 0.0f;
  float P2 = 0.0f;
  std::int16_t XY = 0;
  friend bool operator==(const Beam_Load&, const Beam_Load&) = default;
};

// The loads of one family on one span: only the first n records count.
struct SpanLoads {
  std::array<Beam_Load, kMaxLoadsPerSpan> load{};
  std::int16_t n = 0;
  friend bool operator==(const SpanLoads&, const SpanLoads&) = default;
};

enum class LoadFamily { Dead, Live, Ren };

struct ContinuousBeamModel {
  // Global design data as the dialog holds it.
  Global_Beam_Data global;

  // Working copies of the global data (taken by Apply_Global_Data).
  std::int16_t Span_N = 2;
  float fc = 30.0f;         // grade number
  float fy = 310.0f;        // N/mm^2
  float fyv = 210.0f;       // N/mm^2
  float Stirrup_S = 150.0f; // mm
  float Dead_Factor = 1.2f;
  float Live_Factor = 1.4f;
  float Jr_Factor = 0.80f;  // the dialog's default item, so the two agree from the start
  float MR_Factor = 1.1f;
  float Unit_Weight = 25.0f;  // kN/m^3

  std::array<Span_Data, kMaxSpans> spans{};
  std::array<Jiont_Data, kMaxJoints> joints{};
  std::array<SpanLoads, kMaxSpans> Dead_Load{};
  std::array<SpanLoads, kMaxSpans> Live_Load{};
  std::array<SpanLoads, kMaxSpans> Ren_Load{};
  Beam_Load Cur_Load;  // the load the next click appends

  // Identity, view and text settings.
  std::string Project_Name = "工程1";
  std::string Fig_Mode = "structure";  // "structure", "Load" or "All_Figles"
  float Fig_Scale = 1.0f;
  float Text_Height = 300.0f;  // mm
  float Text_Ratio = 0.7f;
  float Beam_Xmin = 0.0f, Beam_Xmax = 16000.0f, Beam_Ymin = 0.0f, Beam_Ymax = 0.0f;
  float Pick_Tol = 0.0f;  // drawing units, set by every drawing
  // The view window (drawing mm, View_Top > View_Bottom) that the last fit of
  // the drawing (draw_all) or the editor's zoom left.
  float View_Left = 0.0f, View_Right = 0.0f, View_Top = 0.0f, View_Bottom = 0.0f;

  // Values stored when an edit is armed.
  std::int16_t Edit_Support_Type = kPinned;
  float Edit_Width = 0.0f;   // mm
  float Edit_Height = 0.0f;  // mm
  float Last_Jiont_Width = 800.0f;

  // Flags: Cal_State 1 saved or unchanged, 0 modified; Ready_Flag 1 while the
  // results belong to this model.
  std::int16_t Cal_State = 1;
  std::int16_t Ready_Flag = 0;

  Span_Data& span(int i) { return spans.at(static_cast<std::size_t>(i - 1)); }
  const Span_Data& span(int i) const { return spans.at(static_cast<std::size_t>(i - 1)); }
  Jiont_Data& joint(int j) { return joints.at(static_cast<std::size_t>(j - 1)); }
  const Jiont_Data& joint(int j) const { return joints.at(static_cast<std::size_t>(j - 1)); }
  SpanLoads& loads(LoadFamily f, int i);
  const SpanLoads& loads(LoadFamily f, int i) const;
};

// Pi as the drawing and picking use it: 4 atan(1) held in single precision.
inline constexpr float kPi = 3.14159265f;

// "连续梁设计" - title of the designer's message boxes.
inline constexpr std::string_view kDesignerTitle = "连续梁设计";

// Caption of the designer window for a project name.
std::string window_caption(const std::string& project_name);

// Copies the global data into the working copies and brings spans, loads and
// joints into line with the span count:
//   every redistribution choice is removed (TF_Coef 1.0 at all joints);
//   spans beyond the count lose their loads and become straight 8 m level
//   spans (their b, h and arch-hinge flag stay);
//   without civil defence every span's civil-defence loads are dropped;
//   the right end joint loses its support width;
//   the results become invalid and the data modified.
void Apply_Global_Data(ContinuousBeamModel& m);

// Redistribution rule: a coefficient other than 1.0 survives only at a fixed
// end joint or at an interior joint without a hinge.
void Judge_Jiont_TF(ContinuousBeamModel& m);

// Support widths are kept only where the beam runs straight through a joint:
// an interior joint next to an arch, an inclined span, a vertical span followed
// by a non-vertical one or a level span followed by a sloping one loses its
// width.  The drawing calls it and so does every calculation, so a run without
// a window sees the same widths.
void normalise_support_widths(ContinuousBeamModel& m);

// Whether every choice the calculation reads is one its list offers: the
// positions of the global data's lists; the support type (1..5) of joints
// 1..Span_N + 1; and of the dead and live loads of spans 1..Span_N, and of
// their civil-defence loads when civil defence is chosen, the count (0..20)
// and every counted load's code (1..7).  The hinge and coordinate flags are
// read as set or not set (a hinge where 1, a local load where not 0).  A
// span count outside 1..20 is the calculation's own refusal; only the
// first 20 spans are looked at.
bool model_choices_valid(const ContinuousBeamModel& m);

// Marks the model as edited: the results no longer belong to it and the data
// are not saved.
inline void mark_edited(ContinuousBeamModel& m) {
  m.Ready_Flag = 0;
  m.Cal_State = 0;
}

}  // namespace kov::continuous_beam
