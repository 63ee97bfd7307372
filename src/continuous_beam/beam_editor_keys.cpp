/*
 * Maps a key code and modifier bit set to an editor command: Esc and the function keys with no
 * modifier, or A and W with Ctrl alone. Every other pair, including Ctrl combined with another
 * modifier, yields None.
 */
#include "continuous_beam/beam_editor_keys.h"

namespace kov::continuous_beam {

EditorKey editor_key(int key_code, int shift) {
  if (shift == 0) {
    switch (key_code) {
      case 27: return EditorKey::Cancel;
      case 115: return EditorKey::ZoomIn;
      case 116: return EditorKey::ZoomOut;
      case 117: return EditorKey::WindowZoom;
      case 119: return EditorKey::Fit;
      default: return EditorKey::None;
    }
  }
  if (shift == kCtrlMask) {
    if (key_code == 65) return EditorKey::Fit;
    if (key_code == 87) return EditorKey::WindowZoom;
  }
  return EditorKey::None;
}

}  // namespace kov::continuous_beam
