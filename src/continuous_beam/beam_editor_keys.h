// The keys of the continuous-beam editor's canvas.  Key codes are those of
// the original toolkit (27 Esc, 115..119 F4..F8, 65 A, 87 W); the shift
// state is its bit set (1 Shift, 2 Ctrl, 4 Alt).  "none" means no modifier
// and Ctrl means Ctrl alone; any other pair does nothing.
#pragma once

#include <cstdint>

namespace kov::continuous_beam {

enum class EditorKey : std::uint8_t {
  None,        // the key does nothing
  Cancel,      // Esc: disarm, default pointer
  ZoomIn,      // F4
  ZoomOut,     // F5, limit 10,000,000
  Fit,         // F8, Ctrl+A
  WindowZoom,  // F6, Ctrl+W: arm "Draw_Windows"
};

inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

EditorKey editor_key(int key_code, int shift);

}  // namespace kov::continuous_beam
