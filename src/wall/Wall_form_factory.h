// Creates the basement wall designer window for the main window's designer
// table, which then needs none of the window's own headers.
#pragma once

#include <QDialog>
#include <memory>

namespace kov::ui {
class AppContext;
}

namespace kov::wall {

// Creating the window loads it (Form_Load).
std::unique_ptr<QDialog> create_Wall_form(ui::AppContext& app);

}  // namespace kov::wall
