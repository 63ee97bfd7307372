// Typefaces of the interface.  Windows and reports ask for 楷体_GB2312 and
// 宋体; on systems without them the toolkit substitutes the AR PL and Noto
// CJK faces, registered once at start-up.
#pragma once

#include <QFont>

namespace kov::ui {

inline constexpr const char* kKaiTi = "楷体_GB2312";
inline constexpr const char* kSongTi = "宋体";

// Registers the substitutes; call once after the application object exists.
void register_font_substitutes();

QFont kaiti_font(double points, bool bold = false);
QFont songti_font(double points, bool bold = false);

}  // namespace kov::ui
