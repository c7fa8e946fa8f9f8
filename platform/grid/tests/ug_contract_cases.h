#pragma once
// The grid control's contract, as one typed suite: each test program instantiates it with the
// view it runs on (the headless fake here, the wxGrid window in the windowed tests), so the
// window adapter is held to the same rules as the model.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/grid/model/ug_ctrl.h"

namespace dw::test {

// A grid that records what its callbacks were asked and can refuse moves and edits.
class RecordingGrid : public CUGCtrl {
 public:
  bool allowMove = true;
  bool acceptEdit = true;
  int sortEvaluations = 0;
  std::vector<std::pair<long, long>> rowChanges;
  int OnCanMove(int, long, int, long) override { return allowMove; }
  void OnRowChange(long oldrow, long newrow) override { rowChanges.emplace_back(oldrow, newrow); }
  int OnEditFinish(int, long, CGridEdit*, const std::wstring&, bool cancelled) override {
    return cancelled || acceptEdit;
  }
  int OnSortEvaluate(const CUGCell* a, const CUGCell* b, int flags) override {
    ++sortEvaluations;
    return CUGCtrl::OnSortEvaluate(a, b, flags);
  }
};

// Each instantiation gives a Host with: Host::Attach(RecordingGrid&) showing the grid, and
// Host::Pump() letting the window catch up.
template <typename Host>
class UGContract : public ::testing::Test {
 protected:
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
    ASSERT_EQ(g.SetDefDataSource(g.AddDataSource(std::move(own))), UG_SUCCESS);
  }
  ASSERT_TRUE(g.GetDataSource(g.GetDefDataSourceIndex())->MoveRowBefore(4, 1));
  EXPECT_EQ(this->ParamOf(1), 104);
  EXPECT_EQ(g.QuickGetText(0, 1), L"row4");
  EXPECT_EQ(this->ParamOf(2), 101);
  ASSERT_TRUE(g.GetDataSource(g.GetDefDataSourceIndex())->MoveRowAfter(1, 5));
  EXPECT_EQ(this->ParamOf(5), 104);
  EXPECT_EQ(this->ParamOf(4), 105);
  EXPECT_FALSE(g.GetDataSource(g.GetDefDataSourceIndex())->MoveRowBefore(0, 6));
  ASSERT_EQ(g.InsertRow(0), UG_SUCCESS);
  EXPECT_EQ(this->ParamOf(0), 0);
  EXPECT_EQ(this->ParamOf(1), 100);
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
  for (const Case& c : cases) {
    int col = c.col;
    long row = c.row;
    EXPECT_EQ(edit->GetNextCell(c.dir, &col, &row, 1, 0), c.result) << c.dir << " " << c.col << " " << c.row;
    EXPECT_EQ(col, c.outCol);
    EXPECT_EQ(row, c.outRow);
  }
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
  std::multiset<std::pair<int, long>> seen;
  int col;
  long row;
  for (int r = g.EnumFirstSelected(&col, &row); r == UG_SUCCESS; r = g.EnumNextSelected(&col, &row))
    seen.emplace(col, row);
  std::set<std::pair<int, long>> unique(seen.begin(), seen.end());
  EXPECT_EQ(seen.size(), unique.size());
  EXPECT_EQ(seen.size(), 9u + 6u - 1u);
  EXPECT_TRUE(g.IsSelected(3, 4));
  EXPECT_FALSE(g.IsSelected(3, 1));
  int blocks = 0, c1, c2;
  long r1, r2;
  for (int r = g.EnumFirstBlock(&c1, &r1, &c2, &r2); r == UG_SUCCESS; r = g.EnumNextBlock(&c1, &r1, &c2, &r2)) ++blocks;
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
  EXPECT_EQ(params, (std::vector<CUGCell::Param>{105, 101, 103, 100, 104, 102}));  // stable on the 2s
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
  EXPECT_EQ(g.GotoCell(2, 3), UG_ERROR);  // the open, refused edit holds the cell
  EXPECT_EQ(g.GetCurrentCol(), 1);
  EXPECT_EQ(g.CancelEdit(), UG_SUCCESS);
  EXPECT_FALSE(g.IsEditing());
  EXPECT_EQ(g.GotoCell(99, 99), UG_SUCCESS);  // held inside the grid
  EXPECT_EQ(g.GetCurrentCol(), 3);
  EXPECT_EQ(g.GetCurrentRow(), 5);
}

REGISTER_TYPED_TEST_SUITE_P(UGContract, RowEntriesCarryTheirCellsAndParamsThroughMovesInsertsAndDeletes,
                            NextCellWrapsRightAndAnswersPastTheLastRow, EnumerationVisitsEachSelectedCellOnce,
                            SelectionAsTextHasTabsAndLineBreaks, SortAsksTheGridAndParamsFollowTheirRows,
                            RefusedMovesAndEditsKeepTheCell);

}  // namespace dw::test
