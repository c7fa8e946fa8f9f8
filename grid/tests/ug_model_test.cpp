// The grid control's model without a window: the contract on the fake view, and what only the
// model can show (stored cells, headings, sources, widths).
#include <gtest/gtest.h>

#include "grid/model/ug_ctrl.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/ug_contract_cases.h"

namespace dw::test {
INSTANTIATE_TYPED_TEST_SUITE_P(Fake, UGContract, FakeUGHost);
}

namespace {

using dw::CUGCell;
using dw::CUGCtrl;
using dw::CUGMem;

TEST(UGModel, UntouchedCellsCostNothing) {
  CUGCtrl g;
  g.SetNumberCols(30);
  g.SetNumberRows(20000);
  CUGCell def;
  def.SetDataType(dw::UGCELLDATA_REAL);
  def.SetNumberDecimals(2);
  g.SetColDefault(3, &def);
  const CUGMem* mem = g.GetDataSource(0);
  EXPECT_EQ(mem, nullptr);  // the sheet's own source
  CUGCell cell;
  ASSERT_EQ(g.GetCell(3, 19999, &cell), dw::UG_SUCCESS);
  EXPECT_EQ(cell.GetDataType(), dw::UGCELLDATA_REAL);
  auto own = std::make_unique<CUGMem>();
  CUGMem* counted = own.get();
  g.SetDefDataSource(g.AddDataSource(std::move(own)));
  g.SetNumberRows(20000);
  EXPECT_EQ(counted->StoredCellCount(), 0u);
  g.QuickSetNumber(3, 7, 1.5);
  EXPECT_EQ(counted->StoredCellCount(), 1u);
  EXPECT_EQ(g.QuickGetText(3, 7), L"1.50");  // the column's decimals came with the default
  // Read in place: the stored cell's text, else the column default's; null outside the grid.
  ASSERT_NE(g.PeekText(3, 7), nullptr);
  EXPECT_EQ(*g.PeekText(3, 7), L"1.50");
  def.SetText(L"-");
  g.SetColDefault(4, &def);
  ASSERT_NE(g.PeekText(4, 9), nullptr);
  EXPECT_EQ(*g.PeekText(4, 9), L"-");
  EXPECT_EQ(g.PeekText(30, 0), nullptr);
  EXPECT_EQ(g.PeekText(0, 20000), nullptr);
  EXPECT_EQ(g.GetCell(30, 0, &cell), dw::UG_ERROR);
  EXPECT_EQ(g.GetCell(0, 20000, &cell), dw::UG_ERROR);
}

// A drop list copied from its column default into every row is held once; a row given a list of
// its own holds that one beside it, and the others keep reading, sorting and comparing theirs.
TEST(UGModel, ADropListCopiedIntoEveryRowIsHeldOnce) {
  std::wstring names;
  for (int i = 0; i < 500; ++i) names += L"Web " + std::to_wstring(i) + L"\n";
  const std::size_t listBytes = names.size() * sizeof(wchar_t);
  CUGCtrl g;
  g.SetNumberCols(3);
  g.SetNumberRows(2000);
  CUGCell def;
  def.SetCellType(dw::UGCT_DROPLIST);
  def.SetLabelText(names);
  g.SetColDefault(1, &def);
  for (long r = 0; r < g.GetNumberRows(); ++r) {
    CUGCell cell;
    g.GetColDefault(1, &cell);
    g.SetCell(1, r, &cell);
    g.QuickSetText(1, r, L"Web " + std::to_wstring(r % 500));
  }
  EXPECT_EQ(g.HeldLabelBytes(), listBytes);
  CUGCell read;
  ASSERT_EQ(g.GetCell(1, 1999, &read), dw::UG_SUCCESS);
  EXPECT_EQ(read.GetLabelText(), names);
  EXPECT_EQ(read.GetText(), L"Web 499");
  // A choice from the entries (the control alone takes no object's answer).
  g.ChooseDropListEntry(1, 1999, 7);
  EXPECT_EQ(g.QuickGetText(1, 1999), L"Web 7");
  // One row's own list: that row reads it, the rest keep the column's.
  g.QuickSetLabelText(1, 5, L"A\nB\n");
  EXPECT_EQ(g.HeldLabelBytes(), listBytes + 4 * sizeof(wchar_t));
  ASSERT_EQ(g.GetCell(1, 5, &read), dw::UG_SUCCESS);
  EXPECT_EQ(read.GetLabelText(), L"A\nB\n");
  ASSERT_EQ(g.GetCell(1, 6, &read), dw::UG_SUCCESS);
  EXPECT_EQ(read.GetLabelText(), names);
  // The same list set again keeps sharing; cells compare by what they hold, not where.
  g.QuickSetLabelText(1, 6, names);
  EXPECT_EQ(g.HeldLabelBytes(), listBytes + 4 * sizeof(wchar_t));
  CUGCell apart;
  apart.SetCellType(dw::UGCT_DROPLIST);
  apart.SetLabelText(std::wstring(names));
  CUGCell copied = def;
  EXPECT_EQ(copied, def);
  EXPECT_EQ(apart, def);
  apart.SetLabelText(L"A\n");
  EXPECT_NE(apart, def);
  // A sort moves whole rows: each keeps its list and text.
  g.SortBy(1, dw::UG_SORT_DESCENDING);
  long own = 0;
  for (long r = 0; r < g.GetNumberRows(); ++r) {
    ASSERT_EQ(g.GetCell(1, r, &read), dw::UG_SUCCESS);
    if (read.GetLabelText() == L"A\nB\n") {
      ++own;
      EXPECT_EQ(read.GetText(), L"Web 5");
    } else {
      EXPECT_EQ(read.GetLabelText(), names) << r;
    }
  }
  EXPECT_EQ(own, 1);
  EXPECT_EQ(g.HeldLabelBytes(), listBytes + 4 * sizeof(wchar_t));
}

TEST(UGModel, HeadingsAcceptOneTopRowAndOneOrTwoSideColumns) {
  CUGCtrl g;
  EXPECT_EQ(g.SetTH_NumberRows(1), dw::UG_SUCCESS);
  EXPECT_EQ(g.SetTH_NumberRows(2), dw::UG_ERROR);
  EXPECT_EQ(g.SetTH_RowHeight(-1, 32), dw::UG_SUCCESS);
  EXPECT_EQ(g.SetTH_RowHeight(-2, 32), dw::UG_ERROR);
  EXPECT_EQ(g.SetSH_NumberCols(2), dw::UG_SUCCESS);
  EXPECT_EQ(g.SetSH_NumberCols(3), dw::UG_ERROR);
  // One by one from the innermost outwards until one is refused.
  int accepted = 0;
  for (int col = -1; g.SetSH_ColWidth(col, 28) == dw::UG_SUCCESS; --col) ++accepted;
  EXPECT_EQ(accepted, 2);
  EXPECT_EQ(g.GetSH_ColWidth(-2), 28);
  g.QuickSetText(0, -1, L"Head");
  g.QuickSetText(-2, -1, L"Corner");
  EXPECT_EQ(g.QuickGetText(0, -1), L"Head");
  ASSERT_NE(g.PeekText(0, -1), nullptr);
  EXPECT_EQ(*g.PeekText(0, -1), L"Head");
  EXPECT_EQ(g.QuickSetText(0, -2, L"x"), dw::UG_ERROR);
}

TEST(UGModel, ColumnsShiftTheirCellsDefaultsAndLimits) {
  CUGCtrl g;
  g.SetNumberCols(3);
  g.SetNumberRows(2);
  g.QuickSetText(1, 0, L"b");
  g.QuickSetText(2, 0, L"c");
  CUGCell def;
  def.SetCellType(dw::UGCT_CHECKBOX);
  g.SetColDefault(2, &def);
  ASSERT_EQ(g.InsertCol(1), dw::UG_SUCCESS);
  EXPECT_EQ(g.QuickGetText(2, 0), L"b");
  EXPECT_EQ(g.QuickGetText(3, 0), L"c");
  CUGCell got;
  g.GetCell(3, 1, &got);
  EXPECT_EQ(got.GetCellType(), dw::UGCT_CHECKBOX);
  ASSERT_EQ(g.DeleteCol(2), dw::UG_SUCCESS);
  EXPECT_EQ(g.QuickGetText(2, 0), L"c");
  g.SetColMinWidth(0, 30);
  g.SetColMaxWidth(0, 60);
  g.SetColWidth(0, 10);
  EXPECT_EQ(g.GetColWidth(0), 30);
  g.SetColWidth(0, 500);
  EXPECT_EQ(g.GetColWidth(0), 60);
}

TEST(UGModel, SheetsKeepTheirOwnSourcesAndCursor) {
  dw::test::FakeUGView view;
  struct TabGrid : CUGCtrl {
    std::vector<int> setups, tabs;
    void OnSheetSetup(int sheet) override { setups.push_back(sheet); }
    void OnTabSelected(int id) override { tabs.push_back(id); }
  } g;
  g.SetNumberSheets(2);
  g.AttachView(&view);
  EXPECT_EQ(g.setups, (std::vector<int>{0, 1}));
  g.AddTab(L"Pipes", 0);
  g.AddTab(L"Nodes", 1);
  g.SetNumberCols(2);
  g.SetNumberRows(3);
  g.QuickSetText(0, 2, L"first");
  g.GotoCell(1, 2);
  ASSERT_EQ(g.SetCurrentTab(1), dw::UG_SUCCESS);
  EXPECT_EQ(g.tabs, (std::vector<int>{1}));
  EXPECT_EQ(g.GetNumberRows(), 0);
  g.SetNumberCols(1);
  g.SetNumberRows(1);
  g.QuickSetText(0, 0, L"second");
  g.SetCurrentTab(0);
  EXPECT_EQ(g.QuickGetText(0, 2), L"first");
  EXPECT_EQ(g.GetCurrentRow(), 2);
  EXPECT_EQ(g.GetNumberCols(), 2);
  EXPECT_EQ(g.SetCurrentTab(2), dw::UG_ERROR);
  const int index = g.AddDataSource(std::make_unique<CUGMem>());
  EXPECT_EQ(g.GetNumberDataSources(), 1);
  EXPECT_EQ(g.RemoveDataSource(index), dw::UG_SUCCESS);
  EXPECT_EQ(g.RemoveDataSource(index), dw::UG_ERROR);
  EXPECT_EQ(g.GetNumberDataSources(), 0);
}

TEST(UGModel, FitToWindowSharesTheCellAreaAndPaintOffHoldsRedraws) {
  dw::test::FakeUGView view;
  CUGCtrl g;
  g.AttachView(&view);
  g.SetNumberCols(4);
  for (int c = 0; c < 4; ++c) g.SetColWidth(c, 50);
  view.areaWidth = 401;
  ASSERT_EQ(g.FitToWindow(1, 3), dw::UG_SUCCESS);
  EXPECT_EQ(g.GetColWidth(0), 50);
  EXPECT_EQ(g.GetColWidth(1), 133);
  EXPECT_EQ(g.GetColWidth(3), 401 - 266);
  EXPECT_EQ(g.FitToWindow(1, 4), dw::UG_ERROR);
  g.SetPaintMode(false);
  const int before = view.refreshes;
  g.SetNumberRows(50);
  g.QuickSetText(0, 0, L"x");
  EXPECT_EQ(view.refreshes, before);
  g.SetPaintMode(true);
  EXPECT_EQ(view.refreshes, before + 1);
}

TEST(UGModel, FontsAndAddedCellTypesAreRegisteredOnce) {
  CUGCtrl g;
  EXPECT_EQ(g.AddFont(L"Sans", 12, 400), 0);
  EXPECT_EQ(g.AddFont(L"Sans", 12, 700), 1);
  EXPECT_EQ(g.GetFont(1)->weight, 700);
  EXPECT_EQ(g.SetDefFont(2), dw::UG_ERROR);
  dw::CZUNDropListType list;
  const int index = g.AddCellType(&list);
  EXPECT_GE(index, 100);
  EXPECT_EQ(g.AddCellType(&list), index);
  EXPECT_EQ(g.BaseCellType(index), dw::UGCT_DROPLIST);
  EXPECT_EQ(g.BaseCellType(dw::UGCT_SPIN), dw::UGCT_SPIN);
}

}  // namespace
