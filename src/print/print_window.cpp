/*
 * Fills the shared print hand-off. An owner's whole view goes into both All_* and Print_*, while a
 * picked window replaces only Print_*. A dragged rectangle is made into y-up form with a positive
 * width and a negative height.
 */
#include "print/print_window.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kov::print {

void hand_off_whole_view(PrintHandOff& hand, std::string_view owner, const PrintWindow& view) {
  hand.Print_Owner = std::string(owner);
  hand.All_Left = view.left;
  hand.All_Top = view.top;
  hand.All_Width = view.width;
  hand.All_Height = view.height;
  set_print_window(hand, view);
}

float width_left_of_panel(float scale_width, double outer_width_twips, double panel_twips) {
  // A zero, negative or NaN outer width leaves the scale width as it is instead of dividing by it.
  if (!(outer_width_twips > 0)) return scale_width;
  // Scale width 1000, outer width 9000 twips and a 1500-twip panel give 1000 x 7500 / 9000 ≈
  // 833.3.
  return static_cast<float>(scale_width * (outer_width_twips - panel_twips) / outer_width_twips);
}

PrintWindow picked_print_window(float x1, float y1, float x2, float y2) {
  constexpr float kShortest = 10;  // drawing units
  // A drag from (0, 0) to (4, −30) has x2 > x1, so x2 becomes 10, giving left 0, top 0, width 10
  // and height −30.
  if (std::fabs(x2 - x1) < kShortest) x2 = x1 + (x2 < x1 ? -kShortest : kShortest);
  if (std::fabs(y2 - y1) < kShortest) y2 = y1 + (y2 < y1 ? -kShortest : kShortest);
  PrintWindow w;
  w.left = std::min(x1, x2);
  w.top = std::max(y1, y2);
  w.width = std::max(std::fabs(x2 - x1), 1.0f);
  w.height = std::min(std::min(y1, y2) - w.top, -1.0f);
  return w;
}

void set_print_window(PrintHandOff& hand, const PrintWindow& window) {
  hand.Print_Left = window.left;
  hand.Print_Top = window.top;
  hand.Print_Width = window.width;
  hand.Print_Height = window.height;
}

}  // namespace kov::print
