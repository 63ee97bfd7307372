// Global design data of a continuous beam: the record that the global
// information dialog edits ("连续梁总体信息") and the data file stores.
//
// Every list of the dialog is held as the position of its chosen item
// (counted from 0) in the fixed item tables below; the span count is held as
// the number itself (1..20).  The item texts are what the dialog shows and
// what the data file writes.
//
// Units: steel strengths N/mm^2, stirrup spacing mm, unit weight kN/m^3,
// crack width mm; the factors are plain numbers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "design/concrete_strength.h"
#include "design/message.h"

namespace kov::continuous_beam {

inline constexpr int kMaxSpans = 20;
inline constexpr int kMaxJoints = kMaxSpans + 1;

// Item texts of the dialog's lists, in list order.
inline constexpr std::array<std::string_view, 9> kConcreteItems = {
    "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"};
inline constexpr std::array<std::string_view, 3> kFyItems = {"210", "310", "360"};
inline constexpr std::array<std::string_view, 2> kFyvItems = {"210", "310"};
inline constexpr std::array<std::string_view, 6> kStirrupSpacingItems = {"100", "120", "150",
                                                                         "180", "200", "250"};
inline constexpr std::array<std::string_view, 7> kUnitWeightItems = {"25",  "24",  "20", "0",
                                                                     "-20", "-24", "-25"};
inline constexpr std::array<std::string_view, 5> kDeadFactorItems = {"1.00", "1.10", "1.20",
                                                                     "1.30", "1.40"};
inline constexpr std::array<std::string_view, 7> kLiveFactorItems = {
    "1.00", "1.10", "1.20", "1.30", "1.40", "1.50", "1.60"};
inline constexpr std::array<std::string_view, 7> kJrFactorItems = {
    "0.70", "0.75", "0.80", "0.85", "0.90", "0.95", "1.00"};
inline constexpr std::array<std::string_view, 7> kMRFactorItems = {
    "1.00", "1.05", "1.10", "1.15", "1.20", "1.25", "1.30"};
inline constexpr std::array<std::string_view, 4> kWmaxItems = {"0.1", "0.2", "0.3", "0.4"};

// The dialog's record, with the dialog's default items.
struct Global_Beam_Data {
  std::int16_t span_count = 2;   // List_N: 1..20
  std::int16_t List_fc = 2;      // C30
  std::int16_t List_fy = 1;      // 310
  std::int16_t List_fyv = 0;     // 210
  std::int16_t List_S = 2;       // 150
  std::int16_t List_GR = 0;      // 25
  std::int16_t List_RD = 2;      // 1.20
  std::int16_t List_RL = 4;      // 1.40
  std::int16_t List_Jr = 2;      // 0.80
  std::int16_t List_MR = 2;      // 1.10
  std::int16_t List_Wmax = 1;    // 0.2
  bool Check1 = true;            // 强度计算 (strength design)
  bool Check2 = false;           // 裂缝验算 (crack-width check)
  bool civil_defence = false;    // false: 无人防荷载 (Option3); true: 人防设计 (Option4)

  friend bool operator==(const Global_Beam_Data&, const Global_Beam_Data&) = default;
};

// Texts of the chosen items.  A position outside its table is clamped into it.
std::string_view concrete_text(const Global_Beam_Data& g);
std::string_view fy_text(const Global_Beam_Data& g);
std::string_view fyv_text(const Global_Beam_Data& g);
std::string_view stirrup_spacing_text(const Global_Beam_Data& g);
std::string_view unit_weight_text(const Global_Beam_Data& g);
std::string_view dead_factor_text(const Global_Beam_Data& g);
std::string_view live_factor_text(const Global_Beam_Data& g);
std::string_view jr_factor_text(const Global_Beam_Data& g);
std::string_view mr_factor_text(const Global_Beam_Data& g);
std::string_view wmax_text(const Global_Beam_Data& g);

// Grade number of the chosen concrete: 20 + 5 x position (30 for C30).
float concrete_grade(const Global_Beam_Data& g);

// Values the design reads from the record.  They are computed afresh from the
// record at every call, so the civil-defence raise a design applies to its own
// copy never carries over into the next calculation.
struct BeamMaterials {
  float grade = 30;         // concrete grade number
  ConcreteValues concrete;  // fc, ftk, fcm, ft (N/mm^2), Ec (kN/m^2)
  float fy = 310;           // N/mm^2
  float fyv = 210;          // N/mm^2
  float stirrup_s = 150;    // mm
  float wmax = 0.2f;        // mm
};
BeamMaterials beam_materials(const Global_Beam_Data& g);

// The span count typed in the dialog's count box.  Valid when the whole text
// is a number from 1 to 20; the count is its integer part ("2.7" gives 2).
// Empty when invalid; the dialog then shows kSpanCountMessage and restores
// its last accepted count.
std::optional<std::int16_t> span_count_from_text(std::string_view text);
// "本程序只能计算1--20跨连续梁,请重新输入!" with the application's default
// title (left empty here) and no icon.
design::Message span_count_message();

// Check-box interlock of the dialog (at least one of the two checks stays on).
// Switching the strength design off selects 无人防荷载 and switches the crack
// check on; switching the crack check off switches the strength design on.
void set_strength_check(Global_Beam_Data& g, bool on);
void set_crack_check(Global_Beam_Data& g, bool on);

}  // namespace kov::continuous_beam
