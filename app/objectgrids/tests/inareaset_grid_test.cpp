// The area-set dialog's grid on the dialog grid layer, without a display: headings by web, the
// rows shown from the wrappers, Add Row offered only while a coefficient set is free, a typed
// area reaching the wrapper, drop-list cells that Delete leaves alone, and Delete Row.
#include <gtest/gtest.h>

#include "app/objectgrids/inareaset_grid.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"
#include "base/app/user_interface.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/typed_number_columns.h"

namespace dw::objectgrids::test {

class InareasetGridTest : public ObjectGridTest {
 protected:
  InareasetGridTest() {
    Ratiosets({L"Paddy", L"", L"Upland"});
    for (const int32_t number : {3, 1}) {
      auto* set = new CHxInareaset;
      set->SetRatiosetnum(number);
      set->SetArea(0.5 * number);
      set->SetHouser(number);
      list.push_back(set);
    }
  }
  ~InareasetGridTest() override { ClearCHxAreasetPtrArray(list); }
  static double CellNumber(CInareasetGrid& grid, int col, long row) {
    CUGCell cell;
    grid.GetCell(col, row, &cell);
    return cell.GetNumber();
  }
  std::vector<CHxAreaSet*> list;
  dw::test::FakeUGView view;
};

TEST_F(InareasetGridTest, ShowsTheWrappersUnderTheWebsHeadings) {
  for (const int32_t disposal : {1, 0}) {
    CInareasetGrid grid(77, disposal, CInareasetGridModel::kInArea, Store());
    grid.SetAreaSetList(list);
    grid.AttachView(&view);
    ASSERT_EQ(grid.GetNumberRows(), 2);
    std::vector<std::wstring> headings;
    for (int col = 0; col < grid.GetNumberCols(); ++col) headings.push_back(grid.QuickGetText(col, -1));
    if (disposal == 1) {
      ASSERT_EQ(headings.size(), 4u);
      EXPECT_EQ(headings[0], L"Coefficient set");
      EXPECT_EQ(headings[1].rfind(L"Number of right household", 0), 0u) << headings[1];
      EXPECT_EQ(headings[2].rfind(L"Number of left household", 0), 0u) << headings[2];
      EXPECT_EQ(headings[3].rfind(L"Comment", 0), 0u);
      EXPECT_DOUBLE_EQ(CellNumber(grid, 1, 0), 3);
    } else {
      ASSERT_EQ(headings.size(), 3u);
      EXPECT_EQ(headings[1].rfind(L"Area", 0), 0u) << headings[1];
      EXPECT_DOUBLE_EQ(CellNumber(grid, 1, 0), 1.5);
    }
    EXPECT_EQ(grid.QuickGetText(0, 0), L"Upland");
    EXPECT_EQ(grid.QuickGetText(0, 1), L"Paddy");
  }
}

TEST_F(InareasetGridTest, RowsFollowTheFreeSetsAndTheDeleteRule) {
  CInareasetGrid grid(77, 0, CInareasetGridModel::kInArea, Store());
  grid.SetAreaSetList(list);
  grid.AttachView(&view);
  EXPECT_TRUE(grid.CanAddRow());
  grid.AddObjectRow(true, 0);
  ASSERT_EQ(grid.GetNumberRows(), 3);
  EXPECT_EQ(grid.QuickGetText(0, 2), L"2");  // the free set has no comment: its number
  EXPECT_FALSE(grid.CanAddRow());
  EXPECT_FALSE(grid.CanInsertRow());
  // A typed area reaches the wrapper only.
  ASSERT_TRUE(grid.ApplyEditedValue(1, 0, 1, true, L"2.25", true));
  EXPECT_DOUBLE_EQ(list[0]->GetArea(), 2.25);
  EXPECT_TRUE(list[0]->IsEdit());
  // The coefficient-set cell is not cleared; the area cell is.
  CUGCell cell;
  grid.GetCell(0, 0, &cell);
  EXPECT_FALSE(grid.IsCellClearable(cell));
  grid.GetCell(1, 0, &cell);
  EXPECT_TRUE(grid.IsCellClearable(cell));
  // All rows may not go; the row made here goes and leaves nothing to hand back.
  EXPECT_FALSE(grid.CanProcessRows({0, 1, 2}));
  grid.SelectRowAt(2);
  ASSERT_TRUE(grid.CanDeleteSelectedRows());
  grid.DeleteSelectedRows();
  EXPECT_EQ(grid.GetNumberRows(), 2);
  std::vector<CHxAreaSet*> back;
  grid.GetAreaSetList(back);
  EXPECT_EQ(back, list);
}

// Every number column of an area set, in each web mode and for inflow and outflow areas, with
// the entries of a Japanese and a German desktop: each stored whole or refused naming the column,
// the old value kept.
TEST_F(InareasetGridTest, EveryNumberColumnTakesATypedNumberWholeOrNamesItsRefusal) {
  for (const int32_t disposal : {0, 1, 2})
    for (const auto mode : {CInareasetGridModel::kInArea, CInareasetGridModel::kOutArea}) {
      SCOPED_TRACE(testing::Message() << "disposal type " << disposal << ", mode " << mode);
      CInareasetGrid grid(77, disposal, mode, Store());
      grid.SetAreaSetList(list);
      grid.AttachView(&view);
      ASSERT_GE(grid.GetNumberRows(), 1);
      const dw::test::TypedNumberHost host{[&] { shown.clear(); },
                                           [&] {
                                             std::wstring all;
                                             for (const auto& line : shown) all += line.first + L"\n";
                                             return all;
                                           },
                                           [&grid](int col) { return grid.QuickGetText(col, -1); },
                                           [&grid](long row) { grid.RefreshRow(row); }};
      EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, host), 1);
    }
}

}  // namespace dw::objectgrids::test
