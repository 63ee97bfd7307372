#include <gtest/gtest.h>

#include "print/print_window.h"

namespace kov::print {
namespace {

TEST(PrintWindow, ADragIsOrderedWhicheverWayItWent) {
  // Dragged from the bottom right to the top left: 300 x 200 units.
  const PrintWindow w = picked_print_window(500, 100, 200, 300);
  EXPECT_EQ(w.left, 200);
  EXPECT_EQ(w.top, 300);
  EXPECT_EQ(w.width, 300);
  EXPECT_EQ(w.height, -200);
}

TEST(PrintWindow, SidesShorterThanTenUnitsAreLengthenedAlongTheDrag) {
  // 4 units across to the left and none up: 10 to the left, 10 up.
  const PrintWindow w = picked_print_window(50, 20, 46, 20);
  EXPECT_EQ(w.left, 40);
  EXPECT_EQ(w.width, 10);
  EXPECT_EQ(w.top, 30);
  EXPECT_EQ(w.height, -10);
}

TEST(PrintWindow, TheWholeViewIsHandedOverAsThePrintWindow) {
  PrintHandOff hand;
  // A continuous-beam window 12000 twips wide whose scale width is 240:
  // the drawing takes 240 x 10500 / 12000 = 210 units of it.
  const float width = width_left_of_panel(240, 12000);
  EXPECT_FLOAT_EQ(width, 210);
  hand_off_whole_view(hand, kOwnerBeam, {-5, 80, width, -90});
  EXPECT_EQ(hand.Print_Owner, "Beam");
  EXPECT_EQ(hand.All_Width, 210);
  EXPECT_EQ(hand.Print_Width, 210);
  EXPECT_EQ(hand.Print_Top, 80);
  set_print_window(hand, picked_print_window(0, 0, 20, 30));
  EXPECT_EQ(hand.Print_Width, 20);
  EXPECT_EQ(hand.All_Width, 210);  // the whole view stays
}

}  // namespace
}  // namespace kov::print
