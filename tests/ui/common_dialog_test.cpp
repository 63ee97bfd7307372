/*
 * Tests the filter-list helpers and the shared file dialog. A filter list alternates a description
 * and a pattern, each ending in '|'. toolkit_filters turns each pair into a toolkit filter, with
 * *.* becoming *, and shown_filter_names keeps the trimmed descriptions. The dialog tests queue an
 * answer in the scripted prompts before each Show call, then check the result and the recorded
 * request to show that Filter, FilterIndex and FileName carry over between uses.
 */
#include <gtest/gtest.h>

#include "support/ui_test_context.h"
#include "ui/common_dialog.h"

namespace kov {
namespace {

using test::UiTestContext;

// The trailing '|' adds no fourth filter.
const QString kListA = QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|");

// The toolkit filters by the last parentheses; the description before them
// is what the dialog shows.
TEST(ToolkitFilters, OnePerPairWithStarDotStarMeaningEveryFile) {
  EXPECT_EQ(ui::toolkit_filters(kListA),
            (QStringList{"All Files (*.*) (*)", "Text Files (*.txt) (*.txt)", "Out Files (*.out) (*.out)"}));
  EXPECT_EQ(ui::shown_filter_names(kListA), (QStringList{"All Files (*.*)", "Text Files (*.txt)", "Out Files (*.out)"}));
  // The slab list has blanks around its descriptions.
  const QString list_c = QStringLiteral(" All Files (*.*) |*.*|Text File (*.txt) |*.txt|");
  EXPECT_EQ(ui::toolkit_filters(list_c), (QStringList{"All Files (*.*) (*)", "Text File (*.txt) (*.txt)"}));
  EXPECT_EQ(ui::shown_filter_names(list_c), (QStringList{"All Files (*.*)", "Text File (*.txt)"}));
}

TEST(ToolkitFilters, SingleExtensionOfAFilter) {
  // Indexes count from 1. Index 1 is *.*, which names no single extension, and 4 lies past the
  // three pairs; both give an empty string.
  EXPECT_EQ(ui::single_extension_of_filter(kListA, 1), QString());
  EXPECT_EQ(ui::single_extension_of_filter(kListA, 2), QStringLiteral("txt"));
  EXPECT_EQ(ui::single_extension_of_filter(kListA, 3), QStringLiteral("out"));
  EXPECT_EQ(ui::single_extension_of_filter(kListA, 4), QString());
  // The default extension is added only when the name has none, so beam.txt keeps .txt.
  EXPECT_EQ(ui::with_default_extension("/tmp/beam", "out"), QStringLiteral("/tmp/beam.out"));
  EXPECT_EQ(ui::with_default_extension("/tmp/beam.txt", "out"), QStringLiteral("/tmp/beam.txt"));
  // A dot in a directory name is not taken for the file's extension.
  EXPECT_EQ(ui::with_default_extension("/tmp/a.b/beam", "out"), QStringLiteral("/tmp/a.b/beam.out"));
}

TEST(CommonDialog, SettingsStayForTheNextUseThatDoesNotSetThem) {
  UiTestContext t;
  ui::CommonDialog& d = t.app.CommonDialog1();
  d.Filter = kListA;
  d.FilterIndex = 2;
  d.DialogTitle = QStringLiteral("打开编辑文本文件");
  d.Flags = 2048;
  t.prompts.choose_file(QStringLiteral("/data/工程 1/a.txt"));
  ASSERT_FALSE(d.ShowOpen().cancelled);

  // The next use sets only its title and flags.
  d.DialogTitle = QStringLiteral("保存柱的计算结果");
  d.Flags = 2050;
  t.prompts.cancel_file();
  EXPECT_TRUE(d.ShowSave().cancelled);
  // Cancelled uses are recorded too, so both requests appear.
  const auto files = t.prompts.records_of(test::ScriptedPrompts::Kind::File);
  ASSERT_EQ(files.size(), 2u);
  const ui::FileDialogRequest& second = files[1].request;
  EXPECT_EQ(second.kind, ui::FileDialogKind::SaveAs);
  EXPECT_EQ(second.filter, kListA);
  EXPECT_EQ(second.filter_index, 2);
  // The name chosen in the first use is where the second starts.
  EXPECT_EQ(second.file_name, QStringLiteral("/data/工程 1/a.txt"));
  EXPECT_EQ(second.flags, 2050);
}

TEST(CommonDialog, CancelIsAnExplicitResultAndKeepsTheLastName) {
  UiTestContext t;
  ui::CommonDialog& d = t.app.CommonDialog1();
  d.Filter = kListA;
  d.FilterIndex = 3;
  t.prompts.choose_file(QStringLiteral("/tmp/first.out"));
  EXPECT_FALSE(d.ShowSave().cancelled);
  t.prompts.cancel_file();
  const ui::FileDialogResult r = d.ShowSave();
  EXPECT_TRUE(r.cancelled);
  EXPECT_TRUE(r.file_name.isEmpty());  // nothing a caller could take for a choice
  // A cancel leaves FileName at the last accepted choice.
  EXPECT_EQ(d.FileName, QStringLiteral("/tmp/first.out"));
}

TEST(CommonDialog, SaveAsAppendsTheChosenFiltersExtension) {
  UiTestContext t;
  ui::CommonDialog& d = t.app.CommonDialog1();
  d.Filter = kListA;
  d.FilterIndex = 3;
  t.prompts.choose_file(QStringLiteral("/tmp/beam"));
  EXPECT_EQ(d.ShowSave().file_name, QStringLiteral("/tmp/beam.out"));
  // The second argument makes the scripted answer pick filter 1, which ShowSave then writes back
  // into FilterIndex.
  t.prompts.choose_file(QStringLiteral("/tmp/beam"), 1);  // all files: no extension added
  EXPECT_EQ(d.ShowSave().file_name, QStringLiteral("/tmp/beam"));
  EXPECT_EQ(d.FilterIndex, 1);  // the user's choice of filter stays too
}

}  // namespace
}  // namespace kov
