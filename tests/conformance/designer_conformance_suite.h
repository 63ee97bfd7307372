// The conformance suite every designer window passes.  A designer joins it
// with one file in this folder, <designer>_form_descriptor.cpp:
//
//   INSTANTIATE_TEST_SUITE_P(Beam, DesignerConformance,
//                            ::testing::Values(beam_descriptor()), descriptor_name);
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <memory>

#include "support/designer_conformance.h"
#include "support/ui_test_context.h"
#include "ui/designer_shell.h"

namespace kov::test {

class DesignerConformance : public ::testing::TestWithParam<DesignerDescriptor> {
 protected:
  void SetUp() override;
  void open();
  const DesignerDescriptor& d() const { return GetParam(); }
  ui::DesignerShell& shell() const;
  QLineEdit* refused_box() const;
  // Runs Calculate on the valid input; the result is calculated.
  void calculate();
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
  std::size_t file_dialogs() const { return t.prompts.records_of(ScriptedPrompts::Kind::File).size(); }
  QString path(const char* name) const { return QString::fromStdString(t.dir.file(name)); }
  std::string bytes(const char* name) const { return read_bytes(t.dir.file(name)); }

  UiTestContext t;
  std::unique_ptr<QDialog> window;
};

std::string descriptor_name(const ::testing::TestParamInfo<DesignerDescriptor>& info);

}  // namespace kov::test
