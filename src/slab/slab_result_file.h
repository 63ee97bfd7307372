// The slab result file: Save As settings, the boxed header and the save
// messages.  Its data file beside it is slab_data_file.h.
#pragma once

#include "design/result_file_family.h"

namespace kov::slab {

// The slab's own text when a result or data file cannot be created.
inline constexpr const char* kSlabFileInUseMessage = " 文件已被其它程序打开，请换一个文件名 !";

// A save that wrote the report but could not append the slab's block to
// the data file beside it.
inline constexpr const char* kSlabDataFileFailedMessage =
    " 数据文件无法写入，计算结果已存盘，本块板数据未存入数据文件 !";

design::ResultFileFamily slab_result_file_family();

}  // namespace kov::slab
