// Where the tests find the program's psi_e table file: share/ of the source
// tree, found from this file's own path.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/pile_group_psi_e.h"

namespace kov::foundation {

inline std::string psi_e_table_path() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "share" / kPsiEFileName)
      .string();
}

}  // namespace kov::foundation
