// Creates the continuous-beam designer window for the main window's designer
// table, which then needs none of the window's own headers.
#pragma once

#include <QDialog>
#include <memory>

namespace kov::ui {
class AppContext;
}

namespace kov::continuous_beam {

// Creating the window loads it (Form_Load).
std::unique_ptr<QDialog> create_Continue_Beam_form(ui::AppContext& app);

}  // namespace kov::continuous_beam
