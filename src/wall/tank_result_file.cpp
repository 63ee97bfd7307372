#include "wall/tank_result_file.h"

#include <string>

#include "wall/tank_texts.h"

namespace kov::wall {

design::ResultFileFamily tank_result_file_family() {
  design::ResultFileFamily f;
  f.dialog_title = std::string(kTankSaveTitle);
  f.default_name = "";
  f.filter = design::kFilterListA;
  f.filter_index = 3;  // Out Files
  f.flags = design::kSaveAsFlags;
  f.header.banner_title = std::string(kTankFileTitle);
  f.header.banner_close_column = 63;
  f.header.units_lines = {std::string(kTankFileUnits), std::string(kTankFileUnitsNote)};
  f.header.leading_empty_lines = 2;
  f.header.lines_before_units = {""};
  f.header.lines_after_units = {""};
  // A file removed since the first save is created again by the next
  // append, without a header.
  f.header_when_file_vanished = false;
  f.message_title = std::string(kTankTitle);
  f.state0_message = std::string(kTankSaveNeedsResult);
  f.open_failure_message = std::string(kTankFileBusy);
  return f;
}

}  // namespace kov::wall
