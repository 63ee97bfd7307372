// The designer table of the main window: which window each launcher
// position (0..12) opens.  A designer that is not built yet has no factory;
// its launcher item and menu item then open nothing.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

namespace kov::ui {
class AppContext;
}

namespace kov {

struct DesignerSlot {
  const char* window_name;  // the window's object name, e.g. "beam_form"
  // Creating the window loads it (its load handler runs in the constructor).
  std::function<std::unique_ptr<QDialog>(ui::AppContext&)> create;
};

inline constexpr int kDesignerCount = 13;
using DesignerTable = std::array<DesignerSlot, kDesignerCount>;

// The program's designers, by launcher position.
DesignerTable program_designers();

}  // namespace kov
