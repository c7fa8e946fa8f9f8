// The grid control's tab bars by id, its find-in-all-columns switch and the selection as text:
// what the catalogue editors' grids call beside the main program's grids.
#include <gtest/gtest.h>

#include "grid/model/ug_ctrl.h"
#include "grid/tests/fake_view.h"

namespace {

using dw::CUGCtrl;
using dw::CUGTab;

// A tab bar that keeps a value per tab position, as a grid's own tab class does.
class CountingTab : public CUGTab {
 public:
  int deletes = 0;
  int DeleteTab(long id) override {
    ++deletes;
    return CUGTab::DeleteTab(id);
  }
};

TEST(UGTabs, TabsAreFoundByIdAfterOthersAreRemovedAndMoveToANewTabClass) {
  CUGCtrl grid;
  dw::test::FakeUGView view;
  grid.SetNumberSheets(3);
  grid.AddTab(L"A", 0);
  grid.AddTab(L"B", 1);
  grid.AddTab(L"C", 2);
  CountingTab own;
  grid.SetNewTabClass(&own);
  EXPECT_EQ(grid.GetTabClass(), &own);
  ASSERT_EQ(own.GetTabCount(), 3);  // the tabs so far came along
  grid.AttachView(&view);
  ASSERT_EQ(grid.DeleteTab(1), dw::UG_SUCCESS);
  EXPECT_EQ(own.deletes, 1);
  ASSERT_EQ(grid.GetNumberTabs(), 2);
  EXPECT_EQ(grid.GetTabLabel(1), L"C");
  EXPECT_EQ(grid.GetTabId(1), 2);
  EXPECT_EQ(grid.GetTabIndex(2), 1);
  EXPECT_EQ(grid.GetTabIndex(1), -1);
  EXPECT_EQ(grid.GetTabId(5), -1);
  // The tab id is the sheet it shows, whatever its position.
  ASSERT_EQ(grid.SetCurrentTab(2), dw::UG_SUCCESS);
  EXPECT_EQ(grid.GetCurrentTab(), 2);
  EXPECT_EQ(grid.GetSheetNumber(), 2);
  EXPECT_EQ(grid.SetTabLabel(2, L"C2"), dw::UG_SUCCESS);
  EXPECT_EQ(grid.GetTabLabel(1), L"C2");
  EXPECT_EQ(grid.SetTabLabel(7, L"x"), dw::UG_ERROR);
  EXPECT_EQ(grid.DeleteTab(7), dw::UG_ERROR);
  // Back to the control's own bar, with the tabs.
  grid.SetNewTabClass(nullptr);
  EXPECT_EQ(grid.GetNumberTabs(), 2);
  EXPECT_EQ(own.GetTabCount(), 0);
}

TEST(UGTabs, FindInAllColumnsAndTheSelectionAsText) {
  CUGCtrl grid;
  dw::test::FakeUGView view;
  grid.SetNumberCols(3);
  grid.SetNumberRows(3);
  grid.AttachView(&view);
  grid.QuickSetText(2, 2, L"needle");
  grid.GotoCell(0, 0);
  // Off: the find dialog searches the current column only, unless its flags say otherwise.
  ASSERT_EQ(grid.FindDialog(L"Search", L"none %1", 0), dw::UG_SUCCESS);
  EXPECT_EQ(grid.GetFindFlags() & dw::UG_FIND_ALLCOLUMNS, 0);
  EXPECT_FALSE(grid.FindNext(L"needle", grid.GetFindFlags()));
  EXPECT_EQ(view.message, L"none needle");
  grid.FindDialogClosed();
  grid.FindInAllCols(true);
  ASSERT_EQ(grid.FindDialog(L"Search", L"none %1", 0), dw::UG_SUCCESS);
  EXPECT_NE(grid.GetFindFlags() & dw::UG_FIND_ALLCOLUMNS, 0);
  EXPECT_TRUE(grid.FindNext(L"needle", grid.GetFindFlags()));
  EXPECT_EQ(grid.GetCurrentCol(), 2);
  EXPECT_EQ(grid.GetCurrentRow(), 2);

  grid.QuickSetText(0, 1, L"a");
  grid.QuickSetText(1, 1, L"b");
  grid.SelectRange(0, 1, 1, 1);
  EXPECT_EQ(grid.CreateSelectedString(), L"a\tb\n");
  EXPECT_EQ(grid.CreateSelectedString(), grid.CopySelectedText());

  // The sort arrow as a type a grid adds: it behaves as the built-in arrow.
  dw::CUGSortArrowType arrow;
  const int index = grid.AddCellType(&arrow);
  EXPECT_EQ(grid.BaseCellType(index), dw::UGCT_SORTARROW);
}

}  // namespace
