// The column designer's result file: the settings of its Save As dialog,
// its starred header and the texts of its save messages.  The dialog keeps
// the file type it was left with by its last use (no filter index is set).
#pragma once

#include "design/result_file_family.h"

namespace kov::column {

// Units line of the header (ten blanks first, a blank before the semicolon
// after "kN").
inline constexpr const char* kColumnUnitsLine =
    "          单位规定：长度：mm; 弯矩：kN.m; 剪力（轴力）：kN ;面积：mm^2";
// The save messages: the file-in-use text with its full-width comma.
inline constexpr const char* kColumnFileInUseMessage = " 文件已经被其它程序打开，请换一个文件名 !";

design::ResultFileFamily column_result_file_family();

}  // namespace kov::column
