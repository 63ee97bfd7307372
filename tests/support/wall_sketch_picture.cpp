/*
 * Helpers for the wall window's tests: one opens the window as a user would and answers the data
 * dialog it raises, one fills in storey data, and one wraps the window's sketch as a labelled
 * picture. The picture's painter keeps a reference to the form, so the picture must not outlive
 * it.
 */
#include "support/wall_sketch_picture.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/drawing_canvas.h"
#include "ui/print_owner.h"
#include "ui/twips.h"
#include "wall/Wall_information_form.h"

namespace kov::test {

void open_with_dialog_defaults(UiTestContext& t, wall::Wall_form& form) {
  form.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The handler must be queued before command_Click raises the modal dialog.
  t.prompts.on_modal([](QDialog& d) { static_cast<wall::Wall_information_form&>(d).Command1()->click(); });
  form.command_Click(0);
}

void set_storeys(wall::WallData& w, const std::vector<float>& heights, const std::vector<float>& civil) {
  // The storey count comes from heights alone, so civil may be shorter than heights.
  w.Ceng_N = static_cast<std::int16_t>(heights.size());
  for (std::size_t i = 0; i < heights.size(); ++i) w.Ceng_H[i] = heights[i];
  for (std::size_t i = 0; i < civil.size(); ++i) w.Ceng_Ren[i] = civil[i];
}

LabelledPicture wall_sketch_picture(wall::Wall_form& form, const QString& name) {
  // A window that has not drawn yet gives a default view.
  const wall::WallView v = form.view().value_or(wall::WallView{});
  const double outer = ui::px_to_twips(form.frameGeometry().height());
  ui::DrawingCanvas& canvas = *form.canvas();
  return {name, canvas.size(),
          [&form, v, outer](DrawingSurface& s) {
            s.set_scale(v.left, v.top, v.width, v.height);
            ui::PrintCanvas target{s, outer, v.height};
            form.draw_preview(target);
          },
          &canvas};
}

}  // namespace kov::test
