// The area and household grid on the data-entry grid layer, without a display: the columns of
// the web's mode with their headings, each row showing its area set (the coefficient set by
// its comment), a typed area reaching the record, Enter past a full span refused with 2377,
// Delete Row offered while the span keeps a set, and another view's deletion closing the view.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/objectgrids/area_grid.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"
#include "grid/tests/fake_view.h"

namespace dw::objectgrids::test {

class AreaGridTest : public ObjectGridTest {
 protected:
  AreaGridTest() {
    Ratiosets({L"Residential", L"", L"Commercial"});
    SetWebMode(0, 1);
  }
  static std::vector<std::wstring> Headings(CAreaGrid& grid) {
    std::vector<std::wstring> headings;
    for (int col = 0; col < grid.GetNumberCols(); ++col) headings.push_back(grid.QuickGetText(col, -1));
    return headings;
  }
  dw::test::FakeUGView view;
};

TEST_F(AreaGridTest, ShowsTheWebsAreaSetsInTheSpanUnitColumns) {
  AreaSet(Span(main, 1), 1, 0.5, L"north");
  AreaSet(Span(main, 0), 2, 0.25);
  CAreaGrid grid(*m_doc, web);
  grid.AttachView(&view);
  EXPECT_EQ(grid.GetColumnSetId(), 2601);
  const std::vector<std::wstring> headings = Headings(grid);
  ASSERT_EQ(headings.size(), 6u);
  EXPECT_EQ(headings[0], L"Input order");
  EXPECT_EQ(headings[2], L"Span number");
  EXPECT_EQ(headings[4], L"Coefficient set");
  ASSERT_EQ(grid.GetNumberRows(), 2);
  EXPECT_EQ(grid.QuickGetText(4, 0), L"2");  // a set without comment shows its number
  EXPECT_EQ(grid.QuickGetText(4, 1), L"Residential");
  EXPECT_EQ(grid.QuickGetText(5, 1), L"north");
  EXPECT_EQ(grid.QuickGetText(1, 1), L"1");
  CUGCell cell;
  grid.GetCell(4, 0, &cell);
  EXPECT_EQ(cell.GetLabelText(), L"Residential\n2\nCommercial\n");
  // A typed area goes to the record.
  ASSERT_TRUE(grid.ApplyEditedValue(3, 0, 1, true, L"0.75", true));
  EXPECT_DOUBLE_EQ(CHxAreaSet(Store().GetAreaSetObjectOriginal(grid.GetRowObjectId(0))).GetArea(), 0.75);
}

TEST_F(AreaGridTest, FullSpanRefusesNewRowsAndKeepsItsLastSet) {
  for (int32_t n = 1; n <= 3; ++n) AreaSet(Span(main, 0), n, 0.1);
  AreaSet(Span(main, 1), 1, 0.1);
  CAreaGrid grid(*m_doc, web);
  grid.AttachView(&view);
  ASSERT_EQ(grid.GetNumberRows(), 4);
  grid.GotoCell(2, 2);
  EXPECT_FALSE(grid.CanInsertRow());
  grid.GotoCell(2, 3);
  EXPECT_TRUE(grid.CanInsertRow());
  // Appending below the last row (the other span) works; below a full span it does not.
  ASSERT_NE(grid.AddObjectRow(true, 2), nullptr);
  ASSERT_EQ(grid.GetNumberRows(), 5);
  EXPECT_EQ(grid.QuickGetText(4, 4), L"2");
  EXPECT_EQ(grid.QuickGetText(0, 4), L"5");
  grid.GotoCell(2, 0);
  grid.OnInsertRow(false);
  EXPECT_EQ(grid.GetNumberRows(), 5);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().first, L"There is no space available in the coefficient set number.");
  // Delete Row: two of the three sets of the first span, never the single one of the other.
  EXPECT_TRUE(grid.CanProcessRows({0, 1}));
  EXPECT_FALSE(grid.CanProcessRows({0, 1, 2}));
  grid.SelectRowAt(0);
  ASSERT_TRUE(grid.CanDeleteSelectedRows());
  grid.DeleteSelectedRows();
  ASSERT_EQ(grid.GetNumberRows(), 4);
  for (long row = 0; row < 4; ++row) EXPECT_EQ(grid.QuickGetText(0, row), std::to_wstring(row + 1)) << row;
}

TEST_F(AreaGridTest, AnotherViewDeletingTheLastSetClosesTheView) {
  const int32_t only = AreaSet(Span(branch, 0), 1, 0.1);
  CAreaGrid grid(*m_doc, web);
  grid.AttachView(&view);
  const CHxAreaSet copy(Store().GetAreaSetObjectOriginal(only));
  ASSERT_TRUE(Store().DeleteAreaSetObject(only));
  int other = 0;
  EXPECT_TRUE(grid.ApplyHint(&other, 0x40800, &copy));
  EXPECT_FALSE(grid.RowHasObject(0));
}

}  // namespace dw::objectgrids::test

namespace dw::objectgrids::test {

// The commands the area grid answers itself: the line moves never offered, the context menu of
// the view (Refresh and New/Delete/Edit Coefficient Set), and Refresh taking a renamed set.
TEST_F(AreaGridTest, LineMovesOffMenuAndRefresh) {
  AreaSet(Span(main, 0), 1, 0.5);
  AreaSet(Span(main, 0), 2, 0.5);
  CAreaGrid grid(*m_doc, web);
  grid.AttachView(&view);
  for (const int command : {kHxCmdLineUp, kHxCmdLineDown, kHxCmdMoveTop, kHxCmdMoveBottom}) {
    HxCmdState state;
    state.Enable(true);
    ASSERT_TRUE(grid.RouteCommand(command, &state));
    EXPECT_FALSE(state.enabled) << command;
  }
  std::vector<int> items;
  for (const UGMenuItem& item : grid.GetPopupMenu()) items.push_back(item.id);
  for (const int id : {32905, 33201, 33190, 32788})
    EXPECT_NE(std::find(items.begin(), items.end(), id), items.end()) << id;
  EXPECT_EQ(std::find(items.begin(), items.end(), 32973), items.end());

  RecordPtrList<CRaitoSet> sets;
  Store().GetRaitoSetObjectListFromWeb(sets);
  ASSERT_FALSE(sets.empty());
  sets.front()->WriteSubAttribute(L"rtscomment", L"Homes");
  EXPECT_EQ(grid.QuickGetText(4, 0), L"Residential");
  ASSERT_TRUE(grid.RouteCommand(kHxCmdRefresh, nullptr));
  EXPECT_EQ(grid.QuickGetText(4, 0), L"Homes");
  EXPECT_NE(grid.Model().GetDropListText().find(L"Homes\n"), std::wstring::npos);
}

}  // namespace dw::objectgrids::test
