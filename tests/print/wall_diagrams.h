// The basement wall's window as the print tests open it.
#pragma once

#include <QPushButton>

#include "support/ui_test_context.h"
#include "ui/twips.h"
#include "wall/Wall_form.h"
#include "wall/Wall_information_form.h"

namespace kov::test {

// Opens the basement wall's window, takes the data dialog's defaults,
// calculates and shows the diagrams.
inline void show_wall_diagrams(UiTestContext& t, wall::Wall_form& form) {
  form.resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
  form.show();
  t.prompts.on_modal([](QDialog& d) { static_cast<wall::Wall_information_form&>(d).Command1()->click(); });
  form.command_Click(0);
  form.command_Click(1);
  form.command_Click(2);
}

}  // namespace kov::test
