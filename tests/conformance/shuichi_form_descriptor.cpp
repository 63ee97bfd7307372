// The water-tank designer in the conformance suite.  Its texts come from the
// designer's extracted texts (wall/tank_texts.h), not from the window.
#include "conformance/designer_conformance_suite.h"
#include "wall/shuichi_form.h"
#include "wall/tank_texts.h"

namespace kov::test {
namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The header of a save on Saturday 12 December 2026, by character column
// (a Chinese character is one column).
std::string tank_header() {
  const std::string b10(10, ' ');
  std::string h = "\r\n\r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  // '*' at 11, blanks 12..29, the 20-character banner at 30..49, blanks
  // 50..62, '*' at 63.
  h += b10 + "*" + blanks(18) + std::string(wall::kTankFileTitle) + blanks(13) + "*\r\n";
  // label at 20..24, blanks 25..64, "* " at 65.
  h += b10 + "*" + blanks(8) + std::string(wall::kTankFileProject) + blanks(40) + "* \r\n";
  // label at 20..23, blanks 24..65, '*' at 66.
  h += b10 + "*" + blanks(8) + std::string(wall::kTankFileDesigner) + blanks(42) + "*\r\n";
  // "* " at 11..12, the 25-character date at 20..44, "* " at 70.
  h += b10 + "* " + blanks(7) + "Saturday,December,12,2026" + blanks(25) + "* \r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  // An empty line, the two units lines, an empty line.
  h += "\r\n" + std::string(wall::kTankFileUnits) + "\r\n" + std::string(wall::kTankFileUnitsNote) + "\r\n\r\n";
  return h;
}

DesignerDescriptor tank_descriptor() {
  const QString title = q(wall::kTankTitle);
  DesignerDescriptor d;
  d.name = "water_tank";
  d.make = [](ui::AppContext& app) { return std::make_unique<wall::shuichi_form>(app); };
  // The window's defaults (a 3 m square wall full of water) calculate.
  d.refused_box = QStringLiteral("shuichi_T");
  d.refused_text = QStringLiteral("99");
  d.refusal = {q(wall::kTankRuleTexts[2].message), q(wall::kTankRuleTexts[2].title)};
  d.expected_header = tank_header();
  d.save_dialog_title = q(wall::kTankSaveTitle);
  d.save_default_name = QString();
  d.save_filter = QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|");
  d.save_filter_index = 3;
  d.save_flags = 2050;
  d.not_calculated = {q(wall::kTankSaveNeedsResult), title};
  d.file_in_use = q(wall::kTankFileBusy);
  d.return_question = {q(wall::kTankReturnPrompt), title};
  d.close_question = {q(wall::kTankClosePrompt), title};
  d.viewer_caption = q(wall::kTankViewerCaption);
  d.visit_forgets_file = false;
  d.unsaved_yes_asks_again = true;
  d.close_yes_unsaved_stays = true;
  return d;
}

INSTANTIATE_TEST_SUITE_P(WaterTank, DesignerConformance, ::testing::Values(tank_descriptor()), descriptor_name);

}  // namespace
}  // namespace kov::test
