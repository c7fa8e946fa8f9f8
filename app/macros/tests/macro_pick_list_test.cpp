// The pick lists' rules: the heading clicks' sort order, the column spreading and the width
// remembered between size messages, and the replacement of a selection by a placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/macros/macro_pick_list.h"
#include "app/macros/autostring_editor_model.h"
#include "app/macros/autostring_settings.h"
#include "base/app/module.h"
#include "platform/ini/profile.h"
#include "test_support/scratch_folder.h"

namespace {

using namespace dw::macros;

// Reduces the rows to their data numbers, which stay with a row while it moves. A data number is
// the row's place in the list given to SetRows, so an expected order reads as original positions.
std::vector<int32_t> Order(const CMacroPickList& list) {
  std::vector<int32_t> order;
  for (const auto& row : list.Rows()) order.push_back(row.data);
  return order;
}

// Starts from column 1 ascending, where Node, Route, Span, Web gives 3, 1, 0, 2. A second click on
// that column reverses it, and a click on column 0 starts ascending again whatever the direction
// was before.
TEST(MacroPickList, HeadingClicksToggleOnTheSameColumnAndStartAscendingOnAnother) {
  CMacroPickList list(3);
  // Code units: upper case before lower, "B" before "a", "Z" before "ä".
  list.SetRows({{{L"[M:B]", L"Span", L"z"}, 0}, {{L"[M:a]", L"Route", L"y"}, 1}, {{L"[M:Z]", L"Web", L"x"}, 2},
                {{L"[M:ä]", L"Node", L"w"}, 3}});
  list.Sort(1, true);  // as the dialog opens
  EXPECT_EQ((std::vector<int32_t>{3, 1, 0, 2}), Order(list));
  EXPECT_TRUE(list.ColumnClick(1));
  EXPECT_EQ((std::vector<int32_t>{2, 0, 1, 3}), Order(list));
  EXPECT_FALSE(list.Ascending());
  EXPECT_TRUE(list.ColumnClick(0));
  EXPECT_EQ((std::vector<int32_t>{0, 2, 1, 3}), Order(list));
  EXPECT_TRUE(list.Ascending());
  EXPECT_TRUE(list.ColumnClick(0));
  EXPECT_EQ((std::vector<int32_t>{3, 1, 2, 0}), Order(list));
  EXPECT_TRUE(list.ColumnClick(1));
  EXPECT_EQ((std::vector<int32_t>{3, 1, 0, 2}), Order(list));
  EXPECT_EQ(1, list.SortColumn());
  // A column without a comparison changes nothing.
  EXPECT_FALSE(list.ColumnClick(3));
  // The refused click must leave both the column and the direction alone, otherwise the next real
  // click would toggle from a wrong state.
  EXPECT_EQ(1, list.SortColumn());
  EXPECT_TRUE(list.Ascending());
}

TEST(MacroPickList, ColumnsSpreadOverTheWidthOnlyWhenItChanges) {
  // 403 over four columns is 100 each, and the remaining 3 go to the last one, so no gap is left
  // at the right edge.
  EXPECT_EQ((std::vector<int32_t>{100, 100, 100, 103}), SpreadFormatColumns(403, 4));
  // The three widths add up to 400, so the odd pixel of 401 is given to no column.
  EXPECT_EQ((std::vector<int32_t>{80, 80, 240}), SpreadIntersColumns(401));
  CRememberedWidth width;
  EXPECT_TRUE(width.Changed(400));
  EXPECT_FALSE(width.Changed(400));  // a height-only change
  EXPECT_TRUE(width.Changed(500));
  // After a reset the remembered 500 no longer counts, so the same width is reported as a change
  // and the columns are spread again.
  width.Reset();
  EXPECT_TRUE(width.Changed(500));
}

TEST(MacroPickList, AnInsertReplacesTheSelectionOrGoesInAtTheCaret) {
  // Filled by ReplaceRange with the position just after the inserted text: the start 1 plus the 5
  // characters of the placeholder gives 6.
  long caret = 0;
  EXPECT_EQ(L"a[M:X]d", ReplaceRange(L"abcd", 1, 3, L"[M:X]", caret));
  EXPECT_EQ(6, caret);
  EXPECT_EQ(L"ab[M:X]cd", ReplaceRange(L"abcd", 2, 2, L"[M:X]", caret));
  // Both ends lie past the four characters, so the range is pulled back to the end of the text and
  // the insert becomes an append.
  EXPECT_EQ(L"abcd[M:X]", ReplaceRange(L"abcd", 9, 12, L"[M:X]", caret));
}

class AutostringEditorModel : public ::testing::Test {
 protected:
  void SetUp() override { dw::SetUiLanguage(dw::Language::English); }
  // The language is shared by the whole process, so it is put back for the tests that run
  // afterwards.
  void TearDown() override { dw::SetUiLanguage(dw::Language::Japanese); }
};

TEST_F(AutostringEditorModel, EditModeRestoresTheDefinitionItWasGiven) {
  CAutostringInters given;
  given.m_strName = L"Mine";
  given.m_grpLevel1.Item(3).m_strMacro = L"h [M:INTHI]";
  given.m_bDeleted = false;
  CAutostringEditModel model(2829, false);
  model.SetAutostring(given);
  model.Open(L"");
  model.Working().m_strName = L"changed";
  // Overwrites each box the field table lists, so that the comparison after Restore fails if a
  // single one is left behind. A field carries a text or a digits accessor, hence the two checks.
  for (const AutostringField& field : AutostringFields(2829)) {
    if (field.text) field.text(model.Working()) = L"typed";
    if (field.digits) field.digits(model.Working()) = 9;
  }
  model.Restore();
  EXPECT_TRUE(model.Working().Equals(given));
  EXPECT_EQ(0u, model.CheckForOk());
  model.Working().m_strName = L"   ";  // blanks are a name
  EXPECT_EQ(0u, model.CheckForOk());
}

// In New mode Restore does not go back to the definition passed to SetAutostring but to the
// default section of the opened file. Only the lateral kind has such a section here, so the same
// file covers both outcomes.
TEST_F(AutostringEditorModel, NewModeRestoresTheDefaultSectionOrEmptiesTheFormWithoutOne) {
  const auto file = dw::test::ScratchFolder(DW_TEST_OUT) / "hxsys.ini";
  dw::test::WriteWholeFile(file, "[LateralDefaultNote]\r\nName=House\r\nLateralMacro=HC [M:LADIST]\r\nLaDistFig=3\r\n");
  dw::platform::ini::ClearProfileCache();
  CAutostringEditModel lateral(2830, true);
  lateral.SetAutostring(CAutostringLateral());
  lateral.Open(file.wstring());
  lateral.Restore();
  const auto& restored = dynamic_cast<const CAutostringLateral&>(lateral.Working());
  EXPECT_EQ(L"House", restored.m_strName);
  EXPECT_EQ(L"HC [M:LADIST]", restored.m_grpMain.Item(0).m_strMacro);
  EXPECT_EQ(3, restored.m_grpMain.Item(0).m_nFig);
  EXPECT_EQ(L"", restored.m_grpLevel0.Item(0).m_strMacro);

  CAutostringEditModel inters(2829, true);
  inters.SetAutostring(CAutostringInters());
  inters.Open(file.wstring());
  inters.Restore();
  EXPECT_EQ(L"", inters.Working().m_strName);
  for (const AutostringField& field : AutostringFields(2829)) {
    if (field.text) EXPECT_EQ(L"", field.text(inters.Working())) << field.id;
    if (field.digits) EXPECT_EQ(0, field.digits(inters.Working())) << field.id;
  }
  // A result other than 0 is the number of the message to show, and it refuses OK. The emptied
  // name is refused here, while a name of blanks passes in edit mode.
  EXPECT_EQ(2638u, inters.CheckForOk());
}

TEST_F(AutostringEditorModel, TheFieldTablesNameEveryBoxOnceAndTheDistanceDigitsAreItemZeroOnly) {
  // The sums follow the form. For 2829 they are the name, 7 type texts, 1 shared digit box, and 6
  // detail frames of 7 texts and 7 digit boxes, 93 in all.
  const std::pair<uint32_t, std::size_t> counts[] = {{2829, 1 + 7 + 1 + 6 * 14}, {2831, 1 + 3 + 1 + 2 * 6}, {2830, 1 + 4 * 2 + 1},
                                                     {2084, 1 + 2 + 4},         {2085, 1 + 2 + 2},         {2086, 1 + 2 + 4},
                                                     {2104, 1 + 2 + 2},         {3236, 1 + 2 + 2}};
  for (const auto& [kind, count] : counts) {
    const std::vector<AutostringField> fields = AutostringFields(kind);
    EXPECT_EQ(count, fields.size()) << kind;
    std::vector<int32_t> ids;
    for (const auto& f : fields) ids.push_back(f.id);
    // adjacent_find sees only neighbouring duplicates, so the ids must be sorted first.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids.end(), std::adjacent_find(ids.begin(), ids.end())) << kind;
  }
  CAutostringInters d;
  // Each type gets a different number, so a write through box 10361 that reached any item besides
  // the first would show.
  for (int t = 0; t < 7; ++t) d.m_grpType.Item(t).m_nFig = t;
  for (const AutostringField& field : AutostringFields(2829))
    if (field.id == 10361) field.digits(d) = 8;
  EXPECT_EQ(8, d.m_grpType.Item(0).m_nFig);
  for (int t = 1; t < 7; ++t) EXPECT_EQ(t, d.m_grpType.Item(t).m_nFig);
  // Kinds 3236 and 2104 are edited by the same window class but keep separate dialog names and
  // default sections.
  EXPECT_EQ(std::wstring(L"CAutostringSetAreaoutqDlg"), EditorKindOf(3236).dialogName);
  EXPECT_EQ(std::wstring(L"AreaoutqDefaultNote"), EditorKindOf(3236).defaultSection);
  EXPECT_EQ(std::wstring(L"CAutostringSetOutqDlg"), EditorKindOf(2104).dialogName);
  EXPECT_EQ(std::wstring(L"OutqDefaultNote"), EditorKindOf(2104).defaultSection);
  EXPECT_EQ(std::wstring(L"CAutostringSetMountInqDlg"), EditorKindOf(2086).dialogName);
}

}  // namespace
