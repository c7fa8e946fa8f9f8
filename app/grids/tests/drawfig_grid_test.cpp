// The longitudinal digit grid: the count wraps round on the buttons and when typed, a pasted
// count outside 0 to 10 is refused, the rows are sorted by name, and the item column is wider
// than the sheet grid's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/grids/drawfig_grid.h"
#include "app/grids/layout_grid_strings.h"
#include "app/shell/model/hx_settings.h"
#include "base/app/user_interface.h"
#include "grid/tests/fake_view.h"
#include "grid/ug_clipboard.h"
#include "test_support/language_scope.h"

namespace {

// Three items in an order that is not alphabetical. Sorted by name they become Area 0, Offset
// distance 3 and Route length 10, so the rows hold the lower end of the range, a middle value and
// the upper end.
std::vector<CHxCmnFig> DrawfigItems() {
  std::vector<CHxCmnFig> figs(3);
  const wchar_t* names[] = {L"Route length", L"Area", L"Offset distance"};
  const int digits[] = {10, 0, 3};
  for (int i = 0; i < 3; ++i) {
    figs[i].SetContents(names[i]);
    figs[i].SetFig(digits[i]);
  }
  return figs;
}

// Gives each test a grid of the three items with a fake clipboard and a fake view, and catches the
// messages shown so that refusals can be counted and read.
class DrawfigGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.m_bMasterMode = true;
    grid.SetSettings(&settings);
    grid.SetClipboard(&clipboard);
    // The items are set before the view is attached; the tests count on finding the rows in place
    // from the start.
    grid.SetFigs(DrawfigItems());
    grid.AttachView(&view);
  }
  // The item of a shown row.
  const CHxCmnFig& Shown(long row) { return *static_cast<const CHxCmnFig*>(grid.GetRowObject(row)); }

  // Members are destroyed in reverse order, so the grid, declared last, goes while the settings,
  // clipboard, view and message output it was given still exist.
  dw::test::CEnglishScope english;
  dw::CScriptedMessageOutput output;
  dw::CMessageOutputScope outputScope{output};
  dw::shell::CHxSettings settings;
  dw::CUGFakeClipboard clipboard;
  dw::test::FakeUGView view;
  dw::CDrawfigGrid grid;
};

TEST_F(DrawfigGridTest, CountsWrapOnTheButtonsAndWhenTyped) {
  ASSERT_EQ(3, grid.GetNumberRows());
  // Sorted by the item's name, not by the holder's order.
  EXPECT_EQ(L"Area", grid.QuickGetText(0, 0));
  EXPECT_EQ(L"Offset distance", grid.QuickGetText(0, 1));
  EXPECT_EQ(L"Route length", grid.QuickGetText(0, 2));
  const int digits = grid.FindColumn(dw::IDS_LG_DIGITS);

  // Row 2 holds 10 and row 0 holds 0, so each of the two presses crosses an end of the range.
  EXPECT_TRUE(grid.OnCellTypeNotify(0, digits, 2, dw::UGCT_SPINBUTTONUP, 0));
  EXPECT_EQ(0, Shown(2).GetFig()) << "10 up is 0";
  EXPECT_EQ(L"0", grid.QuickGetText(digits, 2));
  EXPECT_TRUE(grid.OnCellTypeNotify(0, digits, 0, dw::UGCT_SPINBUTTONDOWN, 0));
  EXPECT_EQ(10, Shown(0).GetFig()) << "0 down is 10";

  // The entries are typed into the same row one after another, so their order matters. A refused
  // entry must leave what the last accepted one stored: U+2212 with 1 wraps to 10, and the six
  // refusals after it all expect 10. The range has eleven values, so 11 becomes 0 and -1 becomes
  // 10. Full-width digits and surrounding blanks are accepted.
  struct Case {
    const wchar_t* typed;
    bool taken;
    int stored;
  } cases[] = {{L"11", true, 0},        {L"-1", true, 10},  {L" 7 ", true, 7},          {L"\uFF18", true, 8},
               {L"\u22121", true, 10},   {L"4x", false, 10}, {L"1,5", false, 10},        {L"", false, 10},
               {L"1.5", false, 10},      {L"45\u300125", false, 10}, {L"1,250", false, 10}, {L"\uFF10\uFF19", true, 9}};
  // Row -1 is the heading row; its text must open the refusal message.
  const std::wstring heading = grid.QuickGetText(digits, -1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.typed)));
    // Emptied for each entry, so that the size checked below counts the messages of this entry
    // alone.
    output.shownTexts.clear();
    EXPECT_EQ(c.taken, grid.ApplyEditedValue(digits, 1, 1, true, c.typed, true));
    EXPECT_EQ(c.stored, Shown(1).GetFig());
    // A count is read whole: one that is not is refused naming the column, never read in part.
    if (c.taken) {
      EXPECT_TRUE(output.shownTexts.empty());
    } else {
      ASSERT_EQ(1u, output.shownTexts.size());
      EXPECT_EQ(0u, output.shownTexts[0].find(heading + L": ")) << testing::PrintToString(output.shownTexts[0]);
    }
  }

  // The rounding column stores the index picked from its list: entry 3 is read back as 3.
  EXPECT_TRUE(grid.SetCellListIndex(grid.FindColumn(dw::IDS_LG_ROUNDING), 1, 3, true));
  EXPECT_EQ(3, Shown(1).GetStoe());
}

TEST_F(DrawfigGridTest, APastedCountOutsideTheRangeIsRefused) {
  const int digits = grid.FindColumn(dw::IDS_LG_DIGITS);
  // Typing 11 wraps to 0, but pasting it must be refused and leave the 3 in place, so the two ways
  // in cannot share one rule.
  clipboard.SetText(L"11\n");
  grid.GotoCell(digits, 1);
  grid.OnEditPaste();
  EXPECT_EQ(3, Shown(1).GetFig());
  EXPECT_EQ(L"3", grid.QuickGetText(digits, 1));
  ASSERT_FALSE(output.shownTexts.empty());
  EXPECT_EQ(L"Enter Number of digits in the range of 0 to 10.", output.shownTexts.back());
  // The current cell has not moved since the refusal, so the second paste goes to the same cell.
  clipboard.SetText(L"9\n");
  grid.OnEditPaste();
  EXPECT_EQ(9, Shown(1).GetFig());
  // Replace asks the same question.
  EXPECT_FALSE(grid.CanReplaceInt(digits, 1, 11));
  EXPECT_TRUE(grid.CanReplaceInt(digits, 1, 10));
  EXPECT_TRUE(grid.CanReplaceInt(0, 1, 11)) << "other columns take any value";
}

TEST_F(DrawfigGridTest, TheItemColumnIsHalfAsWideAgainAsTheSheetGrids) {
  // Both grids get the same settings and items, so a difference in width comes from the grid
  // class.
  dw::CSheetfigGrid sheet;
  sheet.SetSettings(&settings);
  sheet.SetFigs(DrawfigItems());
  dw::test::FakeUGView sheetView;
  sheet.AttachView(&sheetView);
  // The multiplication comes first and the division drops the half: a width of 101 would give 151,
  // not 150.
  EXPECT_EQ(grid.GetColWidth(0), sheet.GetColWidth(0) * 3 / 2);
  // The next column keeps its width; only the item column is widened.
  EXPECT_EQ(grid.GetColWidth(1), sheet.GetColWidth(1));
}

}  // namespace
