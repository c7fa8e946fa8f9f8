/*
 * Drives a grid through its public calls and checks both the state it ends in and the callbacks it
 * makes on the way. A recording subclass of the control stores what its hooks hear and answers
 * them from flags a test can flip in mid-course. The fixture shows that grid on the view under
 * test and fills it with values that encode their own position, so a moved row or cell can be
 * recognised. Each test then works on the same 4 by 6 grid, built afresh, and steps within a test
 * build on the state the earlier ones left.
 */
#pragma once
// The grid control's contract, as one typed suite: each test program instantiates it with the
// view it runs on (the headless fake here, the wxGrid window in the windowed tests), so the
// window adapter is held to the same rules as the model.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "grid/model/ug_ctrl.h"

namespace dw::test {

// One OnCellTypeNotify as the grid heard it.
struct UGNotice {
  // The cell type that speaks: a built-in UGCT_ value, or the index AddCellType gave for an added
  // type.
  long id;
  int col;
  long row;
  long msg;
  // Depends on msg: the entry's index for a drop list choice, the new state (1 or 0) for a check
  // box, 0 for spins and buttons.
  long param;
  // Compares member by member, which lets a test compare whole lists of notices, their number and
  // order included.
  bool operator==(const UGNotice&) const = default;
};

// A grid that records what its callbacks were asked and can refuse moves and edits.
class RecordingGrid : public CUGCtrl {
 public:
  // The answer to each OnCanMove; it stays as set until the test or OnClickingAway changes it.
  bool allowMove = true;
  bool acceptEdit = true;
  std::vector<UGNotice> notices;
  // Appends without limit, so a test that wants one action's notices clears the list first.
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override {
    notices.push_back({id, col, row, msg, param});
    return true;
  }
  // Shows that a sort went through the virtual hook; the comparison itself stays the control's
  // own.
  int sortEvaluations = 0;
  std::vector<std::pair<long, long>> rowChanges;
  int OnCanMove(int, long, int, long) override { return allowMove; }
  // A click on another cell may give up what holds the cursor.
  bool giveWayToClicks = false;
  std::vector<std::pair<int, long>> clicksAway;
  // Turning allowMove on here helps the same click only because this hook runs before OnCanMove is
  // asked. Only the target cell is kept, not the one being left.
  void OnClickingAway(int, long, int newcol, long newrow) override {
    clicksAway.emplace_back(newcol, newrow);
    if (giveWayToClicks) allowMove = true;
  }
  void OnRowChange(long oldrow, long newrow) override { rowChanges.emplace_back(oldrow, newrow); }
  // A cancelled edit is let go even while acceptEdit is false; otherwise a refused edit could not
  // be abandoned.
  int OnEditFinish(int, long, CGridEdit*, const std::wstring&, bool cancelled) override {
    return cancelled || acceptEdit;
  }
  int OnSortEvaluate(const CUGCell* a, const CUGCell* b, int flags) override {
    ++sortEvaluations;
    return CUGCtrl::OnSortEvaluate(a, b, flags);
  }
};

// Each instantiation gives a Host with: Host::Attach(RecordingGrid&) showing the grid,
// Host::Pump() letting the window catch up, and Host::message, the control's last message.
template <typename Host>
class UGContract : public ::testing::Test {
 protected:
  // The view is attached before the grid has its size, so sizing and filling happen on a shown
  // grid. Row r carries the param 100 + r in side column -1 and the text "r,c" in its cells:
  // column 3 of row 2 holds "2,3", row first, while the grid's calls take the column first.
  void SetUp() override {
    m_host.Attach(m_grid);
    m_grid.SetNumberCols(4);
    m_grid.SetNumberRows(6);
    for (long r = 0; r < 6; ++r) {
      m_grid.QuickSetParam(-1, r, 100 + r);
      for (int c = 0; c < 4; ++c) m_grid.QuickSetText(c, r, std::to_wstring(r) + L"," + std::to_wstring(c));
    }
    m_host.Pump();
  }
  // Identifies a row wherever it has gone: 104 is the row that began as row 4, and 0 is a row
  // inserted later without a param.
  CUGCell::Param ParamOf(long row) {
    CUGCell cell;
    m_grid.GetCell(-1, row, &cell);
    return cell.GetParam();
  }
  RecordingGrid m_grid;
  Host m_host;  // the window goes before the grid it shows
};

TYPED_TEST_SUITE_P(UGContract);

TYPED_TEST_P(UGContract, RowEntriesCarryTheirCellsAndParamsThroughMovesInsertsAndDeletes) {
  auto& g = this->m_grid;
  CUGMem* mem = g.GetDataSource(g.GetDefDataSourceIndex());
  if (!mem) {
    // The sheet's own source: reach it through a source of the control's.
    auto own = std::make_unique<CUGMem>();
    own->SetNumberRows(6);
    for (long r = 0; r < 6; ++r) {
      CUGCell c;
      c.SetParam(100 + r);
      c.SetText(std::to_wstring(r));
      own->SetCell(-1, r, c);
      CUGCell t;
      t.SetText(L"row" + std::to_wstring(r));
      own->SetCell(0, r, t);
    }
    // The control takes ownership of the source here, so it is reached through the control's index
    // from now on; own is empty after the move.
    ASSERT_EQ(g.SetDefDataSource(g.AddDataSource(std::move(own))), UG_SUCCESS);
  }
  // The params 100 to 105 now read 100, 104, 101, 102, 103, 105: row 4 lands at 1 and the rows
  // between shift down by one.
  ASSERT_TRUE(g.GetDataSource(g.GetDefDataSourceIndex())->MoveRowBefore(4, 1));
  EXPECT_EQ(this->ParamOf(1), 104);
  EXPECT_EQ(g.QuickGetText(0, 1), L"row4");
  EXPECT_EQ(this->ParamOf(2), 101);
  // The target index counts before the row is taken out: 104 leaves row 1 and ends behind 105,
  // giving 100, 101, 102, 103, 105, 104.
  ASSERT_TRUE(g.GetDataSource(g.GetDefDataSourceIndex())->MoveRowAfter(1, 5));
  EXPECT_EQ(this->ParamOf(5), 104);
  EXPECT_EQ(this->ParamOf(4), 105);
  // Rows run from 0 to 5, so 6 names no row to move before, and the move is refused.
  EXPECT_FALSE(g.GetDataSource(g.GetDefDataSourceIndex())->MoveRowBefore(0, 6));
  ASSERT_EQ(g.InsertRow(0), UG_SUCCESS);
  EXPECT_EQ(this->ParamOf(0), 0);
  EXPECT_EQ(this->ParamOf(1), 100);
  // Removes the row with param 100, which the insert had pushed to row 1; one insert and one
  // delete bring the count back to 6.
  ASSERT_EQ(g.DeleteRow(1), UG_SUCCESS);
  EXPECT_EQ(this->ParamOf(1), 101);
  EXPECT_EQ(g.GetNumberRows(), 6);
  EXPECT_EQ(g.InsertRow(8), UG_ERROR);
}

TYPED_TEST_P(UGContract, NextCellWrapsRightAndAnswersPastTheLastRow) {
  CGridEdit* edit = this->m_grid.GetEditClass();
  struct Case {
    int dir, col;
    long row;
    int result, outCol;
    long outRow;
  } cases[] = {
      {UG_EDIT_RIGHT, 1, 2, UG_NEXTCELL_SAME_ROW, 2, 2},
      {UG_EDIT_RIGHT, 3, 2, UG_NEXTCELL_NEXT_ROW, 1, 3},
      {UG_EDIT_RIGHT, 3, 5, UG_NEXTCELL_PAST_LAST_ROW, 1, 6},
      {UG_EDIT_DOWN, 2, 4, UG_NEXTCELL_NEXT_ROW, 2, 5},
      {UG_EDIT_DOWN, 2, 5, UG_NEXTCELL_PAST_LAST_ROW, 2, 6},
  };
  // GetNextCell writes its answer through both pointers, hence the copies. Going right from column
  // 3, the last, wraps to column 1 of the next row, not column 0; past the last row the answer is
  // row 6, which does not exist.
  for (const Case& c : cases) {
    int col = c.col;
    long row = c.row;
    EXPECT_EQ(edit->GetNextCell(c.dir, &col, &row, 1, 0), c.result) << c.dir << " " << c.col << " " << c.row;
    EXPECT_EQ(col, c.outCol);
    EXPECT_EQ(row, c.outRow);
  }
  // Pins the number itself, so renumbering the constant fails here even if the cases above still
  // agree with it.
  EXPECT_EQ(UG_NEXTCELL_PAST_LAST_ROW, 4);
}

TYPED_TEST_P(UGContract, EnumerationVisitsEachSelectedCellOnce) {
  auto& g = this->m_grid;
  g.SetMultiSelectMode(1);
  g.GotoCell(0, 0);
  g.SelectClick(0, 0, false, false);
  g.SelectClick(2, 2, false, true);      // Shift extends to a 3 x 3 block
  g.SelectClick(1, 1, true, false);      // Ctrl adds a cell inside it
  g.SelectRange(2, 2, 3, 4);             // overlaps the corner
  // The multiset keeps repeats and the set below drops them, so equal sizes mean that no cell came
  // twice.
  std::multiset<std::pair<int, long>> seen;
  int col;
  long row;
  for (int r = g.EnumFirstSelected(&col, &row); r == UG_SUCCESS; r = g.EnumNextSelected(&col, &row))
    seen.emplace(col, row);
  std::set<std::pair<int, long>> unique(seen.begin(), seen.end());
  EXPECT_EQ(seen.size(), unique.size());
  // The 3 by 3 block gives 9 cells, columns 2 to 3 by rows 2 to 4 give 6, and (2, 2) lies in both:
  // 14. The Ctrl cell (1, 1) adds none.
  EXPECT_EQ(seen.size(), 9u + 6u - 1u);
  EXPECT_TRUE(g.IsSelected(3, 4));
  EXPECT_FALSE(g.IsSelected(3, 1));
  int blocks = 0, c1, c2;
  long r1, r2;
  for (int r = g.EnumFirstBlock(&c1, &r1, &c2, &r2); r == UG_SUCCESS; r = g.EnumNextBlock(&c1, &r1, &c2, &r2)) ++blocks;
  // Blocks are counted as they were made, overlaps included: the Shift click stretched the first,
  // while the Ctrl click and the range each added one. Only the walk over cells removes repeats.
  EXPECT_EQ(blocks, 3);
  g.ClearSelections();
  ASSERT_EQ(g.EnumFirstSelected(&col, &row), UG_SUCCESS);  // the current cell stands for it
  EXPECT_EQ(g.EnumNextSelected(&col, &row), UG_ERROR);
}

TYPED_TEST_P(UGContract, SelectionAsTextHasTabsAndLineBreaks) {
  auto& g = this->m_grid;
  g.SetMultiSelectMode(1);
  g.SelectRange(1, 2, 3, 3);
  EXPECT_EQ(g.CopySelectedText(), L"2,1\t2,2\t2,3\n3,1\t3,2\t3,3\n");
  g.ClearSelections();
  g.SelectRange(0, 0, 0, 0);
  g.SelectRange(2, 1, 2, 1);
  // Separate blocks are written as the rectangle around them, here columns 0 to 2 by rows 0 to 1.
  // Unselected cells inside it leave empty fields, so the selected ones keep their relative
  // places.
  EXPECT_EQ(g.CopySelectedText(), L"0,0\t\t\n\t\t1,2\n");
}

TYPED_TEST_P(UGContract, SortAsksTheGridAndParamsFollowTheirRows) {
  auto& g = this->m_grid;
  const double values[] = {5, 2, 9, 2, 7, 1};
  for (long r = 0; r < 6; ++r) g.QuickSetNumber(1, r, values[r]);
  ASSERT_EQ(g.SortBy(1, UG_SORT_ASCENDING), UG_SUCCESS);
  EXPECT_GT(g.sortEvaluations, 0);
  std::vector<CUGCell::Param> params;
  for (long r = 0; r < 6; ++r) params.push_back(this->ParamOf(r));
  // Sorted values are 1, 2, 2, 5, 7, 9; the two 2s stood in rows 1 and 3, so 101 has to stay ahead
  // of 103.
  EXPECT_EQ(params, (std::vector<CUGCell::Param>{105, 101, 103, 100, 104, 102}));  // stable on the 2s
  // Column 0 was not the sort key, yet its text came along from old row 5.
  EXPECT_EQ(g.QuickGetText(0, 0), L"5,0");
  g.SortBy(1, UG_SORT_DESCENDING);
  EXPECT_EQ(this->ParamOf(0), 102);
  EXPECT_EQ(this->ParamOf(5), 105);
}

TYPED_TEST_P(UGContract, RefusedMovesAndEditsKeepTheCell) {
  auto& g = this->m_grid;
  ASSERT_EQ(g.GotoCell(1, 1), UG_SUCCESS);
  EXPECT_EQ(g.rowChanges.back(), std::make_pair(0L, 1L));
  g.allowMove = false;
  EXPECT_EQ(g.GotoCell(2, 3), UG_ERROR);
  EXPECT_EQ(g.GetCurrentRow(), 1);
  g.allowMove = true;
  ASSERT_EQ(g.StartEdit(L'x'), UG_SUCCESS);
  EXPECT_EQ(g.GetEditText(), L"x");
  g.acceptEdit = false;
  EXPECT_FALSE(g.FinishEdit(L"bad", false));
  EXPECT_TRUE(g.IsEditing());
  // allowMove is true again by now, so the refusal comes from the edit and not from OnCanMove.
  EXPECT_EQ(g.GotoCell(2, 3), UG_ERROR);  // the open, refused edit holds the cell
  EXPECT_EQ(g.GetCurrentCol(), 1);
  EXPECT_EQ(g.CancelEdit(), UG_SUCCESS);
  EXPECT_FALSE(g.IsEditing());
  // With 4 columns and 6 rows, (99, 99) becomes (3, 5) and still counts as a success.
  EXPECT_EQ(g.GotoCell(99, 99), UG_SUCCESS);  // held inside the grid
  EXPECT_EQ(g.GetCurrentCol(), 3);
  EXPECT_EQ(g.GetCurrentRow(), 5);
}

// A click the control refuses to follow leaves the cursor and the highlight together on the
// cell that keeps the keys; a control that gives way to the click (its hook hears the click
// before the move is asked) lets it move both. A click on the current cell asks nothing.
TYPED_TEST_P(UGContract, ARefusedClickKeepsTheHighlightWithTheCursor) {
  auto& g = this->m_grid;
  g.SetMultiSelectMode(1);
  g.SelectClick(1, 1, false, false);
  ASSERT_TRUE(g.IsSelected(1, 1));
  // The click that set up the cell may have been recorded already, so later counts are taken
  // relative to this one.
  const std::size_t heard = g.clicksAway.size();
  g.allowMove = false;
  // A Ctrl click would add to the selection rather than replace it, so both kinds must leave the
  // refused cell unselected and the old one selected.
  for (const bool ctrl : {false, true}) {
    g.SelectClick(2, 3, ctrl, false);
    EXPECT_EQ(std::make_pair(g.GetCurrentCol(), g.GetCurrentRow()), std::make_pair(1, 1L)) << ctrl;
    EXPECT_FALSE(g.IsSelected(2, 3)) << ctrl;
    EXPECT_TRUE(g.IsSelected(1, 1)) << ctrl;
  }
  EXPECT_EQ(g.clicksAway.size(), heard + 2);
  g.SelectClick(1, 1, false, false);
  EXPECT_EQ(g.clicksAway.size(), heard + 2);
  g.giveWayToClicks = true;
  g.SelectClick(2, 3, false, false);
  EXPECT_EQ(std::make_pair(g.GetCurrentCol(), g.GetCurrentRow()), std::make_pair(2, 3L));
  EXPECT_TRUE(g.IsSelected(2, 3));
  EXPECT_FALSE(g.IsSelected(1, 1));
  EXPECT_EQ(g.clicksAway.back(), std::make_pair(2, 3L));
}

TYPED_TEST_P(UGContract, CellControlsChangeTheirCellAndNotify) {
  RecordingGrid& g = this->m_grid;
  CZUNDropListType added;
  const int addedType = g.AddCellType(&added);
  // Column 0 drop lists (the control's in row 0, an added one in row 1), 1 check boxes, 2 spins,
  // 3 buttons; row 2 of each read-only.
  for (long r = 0; r < 3; ++r) {
    g.QuickSetCellType(0, r, r == 1 ? addedType : UGCT_DROPLIST);
    // Each entry ends in a line break, so this is three entries, 0 to 2, and index 3 is already
    // past the list.
    g.QuickSetLabelText(0, r, L"10\n12\n14\n");
    g.QuickSetCellType(1, r, UGCT_CHECKBOX);
    g.QuickSetText(1, r, L"0");
    g.QuickSetCellType(2, r, UGCT_SPIN);
    g.QuickSetCellType(3, r, r == 0 ? UGCT_BUTTON : UGCT_BUTTON2);
  }
  for (int c = 0; c < 4; ++c) g.QuickSetReadOnly(c, 2, true);
  struct Case {
    const char* what;
    std::function<bool()> act;
    bool taken;
    std::vector<UGNotice> notices;
  };
  // The cases run in this order on one grid and depend on it: the second check box case turns off
  // what the first turned on, and the checks after the loop read the values left behind.
  const Case cases[] = {
      {"drop list entry 1", [&] { return g.ChooseDropListEntry(0, 0, 1); }, true, {{UGCT_DROPLIST, 0, 0, UGCT_DROPLISTSELECT, 1}}},
      {"added drop list entry 2", [&] { return g.ChooseDropListEntry(0, 1, 2); }, true, {{addedType, 0, 1, UGCT_DROPLISTSELECT, 2}}},
      {"read-only drop list still chooses", [&] { return g.ChooseDropListEntry(0, 2, 0); }, true, {{UGCT_DROPLIST, 0, 2, UGCT_DROPLISTSELECT, 0}}},
      {"entry past the list", [&] { return g.ChooseDropListEntry(0, 0, 3); }, false, {}},
      {"check box on", [&] { return g.ToggleCheck(1, 0); }, true, {{UGCT_CHECKBOX, 1, 0, UGCT_CHECKBOXSET, 1}}},
      {"check box off again", [&] { return g.ToggleCheck(1, 0); }, true, {{UGCT_CHECKBOX, 1, 0, UGCT_CHECKBOXSET, 0}}},
      {"read-only check box", [&] { return g.ToggleCheck(1, 2); }, false, {}},
      {"spin up", [&] { return g.SpinStep(2, 0, true); }, true, {{UGCT_SPIN, 2, 0, UGCT_SPINBUTTONUP, 0}}},
      {"spin down", [&] { return g.SpinStep(2, 1, false); }, true, {{UGCT_SPIN, 2, 1, UGCT_SPINBUTTONDOWN, 0}}},
      {"read-only spin", [&] { return g.SpinStep(2, 2, true); }, false, {}},
      {"button", [&] { return g.PressButton(3, 0); }, true, {{UGCT_BUTTON, 3, 0, UGCT_BUTTONCLICK, 0}}},
      {"read-only browse button", [&] { return g.PressButton(3, 2); }, true, {{UGCT_BUTTON2, 3, 2, UGCT_BUTTONCLICK, 0}}},
      {"a check box is no button", [&] { return g.PressButton(1, 1); }, false, {}},
      {"a text cell is no drop list", [&] { return g.ChooseDropListEntry(3, 4, 0); }, false, {}},
      {"heading row", [&] { return g.ToggleCheck(1, -1); }, false, {}},
  };
  for (const Case& c : cases) {
    // Must come before act, so that a refused action is seen to send nothing.
    g.notices.clear();
    EXPECT_EQ(c.act(), c.taken) << c.what;
    EXPECT_EQ(g.notices, c.notices) << c.what;
  }
  EXPECT_EQ(g.QuickGetText(0, 0), L"12");
  EXPECT_EQ(g.QuickGetText(0, 1), L"14");
  EXPECT_EQ(added.GetCurSel(), 2);
  // The selection belongs to the type object, not to a cell: the built-in list chose 1 in row 0,
  // then 0 in row 2, and the refused entry 3 left it alone. The added type keeps its own, 2.
  EXPECT_EQ(g.GetCellType(UGCT_DROPLIST)->GetCurSel(), 0);
  CUGCell cell;
  g.GetCell(1, 0, &cell);
  EXPECT_EQ(cell.GetNumberOrText(), 0);  // on, then off
  EXPECT_EQ(g.QuickGetText(1, 2), L"0");  // the read-only box kept its value
  // A drop list opens in the view only with entries.
  EXPECT_TRUE(g.OpenDropList(0, 0));
  // A drop list cell with an empty list is refused here, and the check box below for its type.
  g.QuickSetLabelText(0, 3, L"");
  g.QuickSetCellType(0, 3, UGCT_DROPLIST);
  EXPECT_FALSE(g.OpenDropList(0, 3));
  EXPECT_FALSE(g.OpenDropList(1, 0));
  this->m_host.Pump();
}

TYPED_TEST_P(UGContract, FindGoesRoundTheGridOnceAndNamesWhatItMissed) {
  RecordingGrid& g = this->m_grid;
  g.QuickSetText(2, 4, L"Pipe A");
  g.QuickSetText(0, 1, L"pipe");
  ASSERT_EQ(g.FindDialog(L"Search all columns", L"String '%1' not found.", UG_FIND_ALLCOLUMNS), UG_SUCCESS);
  EXPECT_TRUE(g.IsFindDialogRunning());
  // Asking again while the dialog runs succeeds too, and one FindDialogClosed at the end is enough
  // to end it.
  EXPECT_EQ(g.FindDialog(L"Search all columns", L"String '%1' not found.", UG_FIND_ALLCOLUMNS), UG_SUCCESS);
  struct Case {
    const char* what;
    std::pair<int, long> from;
    std::wstring text;
    int flags;
    bool found;
    std::pair<int, long> at;
  };
  // Only (2, 4) "Pipe A" and (0, 1) "pipe" can match. The search begins after the current cell and
  // comes to that cell last: from (3, 4) it wraps to (0, 1), or with case kept passes that one and
  // goes on to (2, 4). A miss leaves the cursor where it was, so at then equals from.
  const Case cases[] = {
      {"all columns, onwards", {0, 2}, L"PIPE", UG_FIND_ALLCOLUMNS, true, {2, 4}},
      {"round past the end", {3, 4}, L"pipe", UG_FIND_ALLCOLUMNS, true, {0, 1}},
      {"case kept", {3, 4}, L"Pipe", UG_FIND_ALLCOLUMNS | UG_FIND_MATCHCASE, true, {2, 4}},
      {"whole cells", {0, 2}, L"pipe", UG_FIND_ALLCOLUMNS | UG_FIND_WHOLECELL, true, {0, 1}},
      {"upwards", {0, 2}, L"pipe", UG_FIND_ALLCOLUMNS | UG_FIND_UP, true, {0, 1}},
      {"current column only", {1, 0}, L"pipe", 0, false, {1, 0}},
      {"the current cell last", {0, 1}, L"pipe", 0, true, {0, 1}},
      {"nowhere", {0, 0}, L"drain", UG_FIND_ALLCOLUMNS, false, {0, 0}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(g.GotoCell(c.from.first, c.from.second), UG_SUCCESS) << c.what;
    // Without this, the message of an earlier miss would still be there when a later search
    // succeeds.
    this->m_host.message.clear();
    EXPECT_EQ(g.FindNext(c.text, c.flags), c.found) << c.what;
    EXPECT_EQ(std::make_pair(g.GetCurrentCol(), g.GetCurrentRow()), c.at) << c.what;
    EXPECT_EQ(this->m_host.message.empty(), c.found) << c.what;
  }
  // Reads the message of the last case, so the "drain" search has to stay at the end of the table.
  EXPECT_EQ(this->m_host.message, L"String 'drain' not found.");
  g.FindDialogClosed();
  EXPECT_FALSE(g.IsFindDialogRunning());
}

// GoogleTest checks this list against the tests defined above and stops the program if they
// differ, so a new test needs its name here as well.
REGISTER_TYPED_TEST_SUITE_P(UGContract, RowEntriesCarryTheirCellsAndParamsThroughMovesInsertsAndDeletes,
                            NextCellWrapsRightAndAnswersPastTheLastRow, EnumerationVisitsEachSelectedCellOnce,
                            SelectionAsTextHasTabsAndLineBreaks, SortAsksTheGridAndParamsFollowTheirRows,
                            RefusedMovesAndEditsKeepTheCell, ARefusedClickKeepsTheHighlightWithTheCursor,
                            CellControlsChangeTheirCellAndNotify,
                            FindGoesRoundTheGridOnceAndNamesWhatItMissed);

}  // namespace dw::test
