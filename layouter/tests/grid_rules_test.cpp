// The editing grid's rules without a window: the typing filter and the parsing of an edit, the
// value kinds, which cells may be edited, the sort toggle, the size limits and the fitting of
// columns to the client width.
#include <gtest/gtest.h>

#include <string>

#include "layouter/model/grid_rules.h"

namespace {

namespace ly = dw::layouter;

// Calls the editing grid's rule functions with literal input and compares what they return.
// RulesCell builds the descriptor for the test about cell kinds; the parsers are judged both by
// their result flag and by the number they write through a reference, and the fitting test by the
// full list of widths. Only the text measure cache at the end keeps state between calls, so there
// a whole run of calls is judged by a count.
ly::GridCellInfo RulesCell(int32_t cellType, int32_t dataType, int32_t decimals = 0, bool readOnly = false) {
  ly::GridCellInfo cell;
  cell.cellType = cellType;
  cell.dataType = dataType;
  cell.decimals = decimals;
  cell.readOnly = readOnly;
  return cell;
}

TEST(GridRules, AnEmptiedWholeCellIsZeroAndARealIsRoundedToTheCellsDecimals) {
  int32_t whole = 99;
  EXPECT_TRUE(ly::ParseEditedWhole(L"", whole));
  EXPECT_EQ(whole, 0);
  EXPECT_TRUE(ly::ParseEditedWhole(L"-12", whole));
  EXPECT_EQ(whole, -12);
  EXPECT_FALSE(ly::ParseEditedWhole(L"1.5", whole));
  EXPECT_FALSE(ly::ParseEditedWhole(L"1-", whole));
  double real = 0.0;
  EXPECT_TRUE(ly::ParseEditedReal(L"3.14159", 2, real));
  EXPECT_DOUBLE_EQ(real, 3.14);
  EXPECT_TRUE(ly::ParseEditedReal(L"2.675", 1, real));
  EXPECT_DOUBLE_EQ(real, 2.7);
  EXPECT_FALSE(ly::ParseEditedReal(L"1.2.3", 2, real));
  EXPECT_FALSE(ly::ParseEditedReal(L"inf", 2, real));
  // The whole text as typed: a decimal comma or an exponent is no number, never the digits
  // left; blanks at the ends, full-width digits and the minus sign read as what they are.
  real = 7.0;
  // The third text is 12,5 in full-width characters: the comma is refused in either width, as is a
  // blank between digits.
  for (const wchar_t* refused : {L"12,5", L"1e3", L"\uFF11\uFF12\uFF0C\uFF15", L"1 2"}) {
    EXPECT_FALSE(ly::ParseEditedReal(refused, 2, real)) << testing::PrintToString(std::wstring(refused));
    EXPECT_FALSE(ly::ParseEditedWhole(refused, whole)) << testing::PrintToString(std::wstring(refused));
  }
  // The variable was set to 7.0 before the loop, so this shows that a refused text leaves the
  // output as it was.
  EXPECT_DOUBLE_EQ(real, 7.0);
  EXPECT_TRUE(ly::ParseEditedReal(L"\uFF11\uFF12\uFF0E\uFF15 ", 2, real));
  EXPECT_DOUBLE_EQ(real, 12.5);
  // U+2212 is the typographic minus sign, not the hyphen of -12 above, and is taken as a sign all
  // the same.
  EXPECT_TRUE(ly::ParseEditedWhole(L" \u22123", whole));
  EXPECT_EQ(whole, -3);
}

TEST(GridRules, ValueKindsAndWhichCellsMayBeEditedOrCleared) {
  // A read-only cell with its own list: the table expects the same as for a read-only
  // GRID_CELL_DROPLIST, a choice that can be changed but not cleared.
  ly::GridCellInfo ownList = RulesCell(40, ly::GRID_DATA_TEXT, 0, true);
  ownList.ownDropList = true;
  struct Case {
    ly::GridCellInfo cell;
    ly::GridValueKind kind;
    bool editable;
    bool clearable;
    const wchar_t* cleared;
  };
  // The cell type can override the data type: a spin cell with text data is still a whole number.
  // A cleared real reads 0.0 even with two decimals, and a GRID_CELL_EDITABLE cell has a cleared
  // text of 0 although it may not be cleared.
  const Case cases[] = {
      {RulesCell(ly::GRID_CELL_NORMAL, ly::GRID_DATA_WHOLE), ly::GRID_VALUE_WHOLE, true, true, L"0"},
      {RulesCell(ly::GRID_CELL_NORMAL, ly::GRID_DATA_NUMBER, 2), ly::GRID_VALUE_REAL, true, true, L"0.0"},
      {RulesCell(ly::GRID_CELL_NORMAL, ly::GRID_DATA_CHECK), ly::GRID_VALUE_WHOLE, true, true, L"0"},
      {RulesCell(ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT), ly::GRID_VALUE_TEXT, true, true, L""},
      // A read-only normal cell is neither edited nor cleared; a read-only list still changes.
      {RulesCell(ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT, 0, true), ly::GRID_VALUE_TEXT, false, false, L""},
      {RulesCell(ly::GRID_CELL_DROPLIST, ly::GRID_DATA_TEXT, 0, true), ly::GRID_VALUE_CHOICE, true, false, L""},
      {ownList, ly::GRID_VALUE_CHOICE, true, false, L""},
      {RulesCell(ly::GRID_CELL_CHECKBOX, ly::GRID_DATA_CHECK), ly::GRID_VALUE_CHECK, true, false, L""},
      {RulesCell(ly::GRID_CELL_SPIN, ly::GRID_DATA_TEXT), ly::GRID_VALUE_WHOLE, true, true, L"0"},
      {RulesCell(ly::GRID_CELL_BUTTON, ly::GRID_DATA_TEXT), ly::GRID_VALUE_TEXT, true, true, L""},
      {RulesCell(ly::GRID_CELL_EDITABLE, ly::GRID_DATA_TEXT), ly::GRID_VALUE_WHOLE, true, false, L"0"},
      {RulesCell(ly::GRID_CELL_ARROW, ly::GRID_DATA_TEXT), ly::GRID_VALUE_TEXT, false, false, L""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(ly::GetGridValueKind(c.cell), c.kind) << "case " << i;
    EXPECT_EQ(ly::IsGridCellEditable(c.cell), c.editable) << "case " << i;
    EXPECT_EQ(ly::CanClearGridCell(c.cell), c.clearable) << "case " << i;
    EXPECT_EQ(ly::ClearedCellText(c.cell), c.cleared) << "case " << i;
  }
  // Typing starts an edit only on plain, spin and button cells that are not read-only.
  EXPECT_TRUE(ly::CanStartEditByTyping(ly::GRID_CELL_NORMAL, false, false, false, false));
  // One raised flag is enough to refuse; this call differs from the accepted one only in its third
  // argument.
  EXPECT_FALSE(ly::CanStartEditByTyping(ly::GRID_CELL_NORMAL, false, true, false, false));
  EXPECT_FALSE(ly::CanStartEditByTyping(ly::GRID_CELL_DROPLIST, false, false, false, false));
  EXPECT_FALSE(ly::CanStartEditByTyping(ly::GRID_CELL_SPIN, false, false, true, false));
}

TEST(GridRules, DropListItemsArePositionsOfTheirTerminatedTexts) {
  // The line end closes an item instead of separating two, so this holds two items, at 0 and 1,
  // and position 2 is out of range.
  const std::wstring items = L"Use\nDisuse\n";
  EXPECT_EQ(ly::FindDropListIndex(items, L"Disuse"), 1);
  EXPECT_EQ(ly::FindDropListIndex(items, L"use"), -1);
  EXPECT_TRUE(ly::IsDropListIndexValid(items, 1));
  EXPECT_FALSE(ly::IsDropListIndexValid(items, 2));
  EXPECT_FALSE(ly::IsDropListIndexValid(L"", 0));
}

TEST(GridRules, TheSortedHeadingTogglesAnotherSortsAscendingAndOffStaysOff) {
  const ly::GridSortState ascending{1, 1};
  EXPECT_EQ(ly::SortAfterHeadingDoubleClick(ascending, 1, true).mode, 2);
  EXPECT_EQ(ly::SortAfterHeadingDoubleClick({1, 2}, 1, true).mode, 1);
  // A newly chosen column starts ascending and does not take over mode 2 from column 1.
  const ly::GridSortState other = ly::SortAfterHeadingDoubleClick({1, 2}, 3, true);
  EXPECT_EQ(other.column, 3);
  EXPECT_EQ(other.mode, 1);
  EXPECT_EQ(ly::SortAfterHeadingDoubleClick({-1, 0}, 3, true).mode, 0);
  EXPECT_EQ(ly::SortAfterHeadingDoubleClick(ascending, 3, false).column, 1);
  EXPECT_EQ(ly::SortArrowStyle(1), 16);
  EXPECT_EQ(ly::SortArrowStyle(2), 32);
}

TEST(GridRules, WidthsStayWithinTheirLimits) {
  EXPECT_EQ(ly::ClampAutoColumnWidth(4), 30);
  EXPECT_EQ(ly::ClampAutoColumnWidth(500), 500);
  EXPECT_EQ(ly::ClampAutoColumnWidth(5000), 1024);
  EXPECT_EQ(ly::ClampUserColumnWidth(2000), 1024);
  // The lower limit of 30 applies to automatic widths; a width of 5 set by the user stays.
  EXPECT_EQ(ly::ClampUserColumnWidth(5), 5);
  EXPECT_EQ(ly::ClampUserRowHeight(1500), 1024);
  EXPECT_EQ(ly::ClampTopHeadingHeight(-3), 0);
  EXPECT_EQ(ly::ClampSideHeadingWidth(1), 2);
  EXPECT_EQ(ly::ClampAutoRowHeight(3), 10);
  EXPECT_EQ(ly::MeasureMargin(3), std::make_pair(8, 4));
}

TEST(GridRules, FittingSharesTheClientWidthAndTheLastColumnTakesTheRest) {
  // Columns 1..3 share 400 - 50: each of the first two grows by (350 - 300) / 3 = 16.
  const std::vector<ly::GridColumnWidth> columns = {{50, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 0, 0}};
  // Cutting 50 / 3 to 16 leaves 2 over, so the last column gets 400 - 50 - 116 - 116 = 118 and the
  // client width is filled exactly.
  EXPECT_EQ(ly::FitColumnWidths(columns, 1, 3, 400), (std::vector<int32_t>{50, 116, 116, 118}));
  // A column's own limits hold.
  const std::vector<ly::GridColumnWidth> limited = {{100, 0, 110}, {100, 30, 0}};
  // The members are width, minimum and maximum, with 0 for no limit. The 100 too much is taken as
  // 50 from each column, which neither limit touches.
  EXPECT_EQ(ly::FitColumnWidths(limited, 0, 1, 100), (std::vector<int32_t>{50, 50}));
  const std::vector<ly::GridColumnWidth> floor = {{100, 0, 0}, {100, 80, 0}};
  // The minimum wins over the fit: the rest would be 50, but 80 is kept and the total of 130
  // exceeds the client width.
  EXPECT_EQ(ly::FitColumnWidths(floor, 0, 1, 100), (std::vector<int32_t>{50, 80}));
  // A share of 100 would make the first column 200; its maximum stops it at 110 and the last takes
  // 400 - 110 = 290.
  EXPECT_EQ(ly::FitColumnWidths(limited, 0, 1, 400), (std::vector<int32_t>{110, 290}));
  // Nothing for a range past the columns, an inverted range or a width that already fits.
  EXPECT_EQ(ly::FitColumnWidths(columns, 1, 4, 400), (std::vector<int32_t>{50, 100, 100, 100}));
  EXPECT_EQ(ly::FitColumnWidths(columns, 2, 1, 400), (std::vector<int32_t>{50, 100, 100, 100}));
  EXPECT_EQ(ly::FitColumnWidths(columns, 0, 3, 350), (std::vector<int32_t>{50, 100, 100, 100}));
}

TEST(GridRules, EnterPastTheLastRowAppendsOnlyWhereTheGridAppendsOnEnter) {
  // All three conditions are needed: each of the refused calls changes one argument of this one.
  EXPECT_TRUE(ly::EnterAppendsRow(true, ly::kNextCellLeavesLastRow, true));
  EXPECT_FALSE(ly::EnterAppendsRow(true, ly::kNextCellLeavesLastRow, false));
  EXPECT_FALSE(ly::EnterAppendsRow(false, ly::kNextCellLeavesLastRow, true));
  EXPECT_FALSE(ly::EnterAppendsRow(true, 1, true));
}

TEST(GridRules, AMeasuredTextIsMeasuredOncePerFont) {
  ly::CTextMeasureCache cache;
  int measured = 0;
  auto measure = [&](const std::wstring& text) {
    ++measured;
    return std::make_pair(static_cast<int32_t>(text.size()) * 7, 14);
  };
  for (int i = 0; i < 100; ++i) cache.Get(L"Gothic 9", i % 2 ? L"Route" : L"Slope", measure);
  EXPECT_EQ(cache.Get(L"Gothic 12", L"Route", measure), std::make_pair(35, 14));
  // Slope and Route are measured once each in the 100 calls, and Route again for Gothic 12, as the
  // font is part of the key: 2 + 1 = 3.
  EXPECT_EQ(measured, 3);
  EXPECT_EQ(cache.Size(), 3u);
}

}  // namespace
