// The slab result file: Save As settings, the boxed header and the save
// messages.  Its data file beside it is slab_data_file.h.
#pragma once

#include "design/result_file_family.h"

namespace kov::slab {

// The slab's own text when another program holds the result or data file.
inline constexpr const char* kSlabFileInUseMessage = " 文件已被其它程序打开，请换一个文件名 !";

// A save that wrote the report but could not append the slab's block to
// the data file beside it.
inline constexpr const char* kSlabDataFileFailedMessage =
    " 数据文件无法写入，计算结果已存盘，本块板数据未存入数据文件 !";

// Why a first save cannot write the data file of a result file named
// "<name>.tmp": the data file would be the result file itself.
inline constexpr const char* kSlabDataFileIsResultFileReason = "数据文件与结果文件同名";

// Asked at a first save when a file of the data file's name ("%1") exists
// and is not a slab data file.
inline constexpr const char* kSlabReplaceOtherFileQuestion =
    "文件“%1”已经存在，它不是板的数据文件。\n是否用新的数据文件替换它？";

design::ResultFileFamily slab_result_file_family();

}  // namespace kov::slab
