// The output-range grids of the flow report and the quantity ledger over a project of two
// webs: typed route numbers kept with their ids, the first bad row reported at its cell, a
// web change clearing the routes, and the ids of removed rows.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "app/grids/sheet_area_grids.h"
#include "app/grids/tests/net_grid_fixture.h"

namespace dw::test {
namespace {

class SheetAreaGridTest : public NetGridTest {
 protected:
  SheetAreaGridTest() {
    m_west = Net().Web(L"West");
    m_east = Net().Web(L"East");
    m_west1 = Net().Route(m_west, L"1", {10.0});
    m_west2 = Net().Route(m_west, L"2", {10.0}, m_west1, L"1");
    m_east7 = Net().Route(m_east, L"7", {10.0});
    m_webs = {CKeyValue(std::to_wstring(m_west), L"West"), CKeyValue(std::to_wstring(m_east), L"East")};
  }
  CHxSheetArea* Stored(int32_t id, int32_t order, int32_t web) {
    m_owned.push_back(std::make_unique<CHxSheetArea>());
    CHxSheetArea* area = m_owned.back().get();
    area->SetID(id);
    area->SetOrder(order);
    area->SetSareawebid(web);
    return area;
  }
  template <class Grid>
  void Attach(Grid& grid) {
    grid.SetSettings(&m_gridSettings);
    grid.SetWebs(&m_webs);
    grid.SetDocument(m_doc.get());
    grid.AttachView(&m_view);
  }
  // Types both route cells of a row, then checks the rows.
  std::wstring Check(CSheetRangeGrid& grid, long row, const wchar_t* lower, const wchar_t* upper) {
    EXPECT_TRUE(grid.ApplyEditedValue(2, row, 1, false, lower, true));
    EXPECT_TRUE(grid.ApplyEditedValue(3, row, 1, false, upper, true));
    std::wstring message;
    return grid.ValidateRows(&message) ? L"ok" : message;
  }

  int32_t m_west = 0, m_east = 0, m_west1 = 0, m_west2 = 0, m_east7 = 0;
  KeyValueArray m_webs;
  std::vector<std::unique_ptr<CHxSheetArea>> m_owned;
};

TEST_F(SheetAreaGridTest, RoutesAreCheckedAgainstTheRowsWeb) {
  CSheetAreaGrid grid;
  grid.SetAreas({Stored(5, 1, m_west)});
  Attach(grid);
  ASSERT_EQ(1, grid.GetNumberRows());
  EXPECT_EQ(L"West", grid.QuickGetText(1, 0));
  const std::wstring lower = L"The range start route number does not exist in the web.";
  const std::wstring upper = L"The range end route number does not exist in the web.";
  const std::wstring upperOnly =
      L"Only the upstream side cannot be specified.\nDownstream must also be specified, or both route numbers must "
      L"be left blank (full range specified).";
  struct Case {
    const wchar_t* lower;
    const wchar_t* upper;
    std::wstring result;
    int col;  // the cursor's column after a refusal
  };
  const Case cases[] = {
      {L"", L"", L"ok", -1},           {L"1", L"2", L"ok", -1},      {L"1", L"", L"ok", -1},
      {L"", L"2", upperOnly, 2},       {L"7", L"", lower, 2},        {L"99", L"2", lower, 2},
      {L"1", L"7", upper, 3},          {L"2", L"99", upper, 3},
      // What an input method commits: full-width and mixed numbers name the routes.
      {L"１", L"２", L"ok", -1},         {L"１", L"2", L"ok", -1},     {L"１", L"７", upper, 3},
      {L"９９", L"２", lower, 2},
  };
  const CHxSheetArea* area = grid.GetRows().front();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.lower) + L"|" + c.upper);
    grid.GotoCell(1, 0);
    EXPECT_EQ(c.result, Check(grid, 0, c.lower, c.upper));
    if (c.col >= 0) {
      EXPECT_EQ(c.col, grid.GetCurrentCol());
    }
  }
  // The last case as stored, in its plain form: a number the web does not have, and one it has.
  EXPECT_EQ(-1, area->GetSareastrouteid());
  EXPECT_EQ(L"99", area->GetSareastroute());
  EXPECT_EQ(m_west2, area->GetSareaendrouteid());
  EXPECT_EQ(L"2", area->GetSareaendroute());
  // A route of the other web is -1 as well.
  Check(grid, 0, L"7", L"");
  EXPECT_EQ(-1, area->GetSareastrouteid());
}

TEST_F(SheetAreaGridTest, AnotherWebClearsTheRoutesAndRemovedRowsKeepTheirIds) {
  CVolcAreaGrid grid;
  grid.SetSheetAreaList({Stored(8, 2, m_east), Stored(9, 1, m_west)});
  Attach(grid);
  ASSERT_EQ(2, grid.GetNumberRows());
  EXPECT_EQ(L"West", grid.QuickGetText(1, 0));  // sorted by order
  std::wstring entries;
  grid.GetDropListItems(1, &entries);
  EXPECT_EQ(L"West\nEast\n", entries);
  Check(grid, 0, L"1", L"2");
  EXPECT_TRUE(grid.ApplyEditedValue(1, 0, 1, false, L"1", true));  // East
  auto* row = reinterpret_cast<CHxSheetArea*>(grid.GetCellParam(-1, 0));
  EXPECT_EQ(m_east, row->GetSareawebid());
  EXPECT_EQ(0, row->GetSareastrouteid());
  EXPECT_EQ(0, row->GetSareaendrouteid());
  EXPECT_EQ(L"", grid.QuickGetText(2, 0));
  EXPECT_EQ(L"", grid.QuickGetText(3, 0));
  grid.RefreshRow(0);
  EXPECT_EQ(L"East", grid.QuickGetText(1, 0));

  // A new row takes the web of the last row and the next order; removed, it goes.
  grid.AddRow();
  ASSERT_EQ(3u, grid.GetRows().size());
  EXPECT_EQ(0, grid.GetRows().back()->GetID());
  EXPECT_EQ(3, grid.GetRows().back()->GetOrder());
  EXPECT_EQ(m_east, grid.GetRows().back()->GetSareawebid());
  grid.ClearSelections();
  grid.SelectRange(0, 2, 0, 2);
  grid.DeleteSelectedRows();
  EXPECT_EQ(2u, grid.GetRows().size());
  grid.ClearSelections();
  grid.SelectRange(0, 0, 0, 0);
  grid.DeleteSelectedRows();
  EXPECT_EQ(-9, grid.GetRows().back()->GetID());
  // A row made here and never taken back is freed with the grid (LeakSanitizer would tell). It
  // takes East, which the row above lists whole: refused until it names West.
  grid.AddRow();
  std::wstring message;
  EXPECT_FALSE(grid.ValidateRows(&message));
  EXPECT_TRUE(grid.ApplyEditedValue(1, grid.GetNumberRows() - 1, 1, false, L"0", true));  // West
  EXPECT_TRUE(grid.ValidateRows(&message)) << message;
}

// The same stretch of a web listed twice lists each of its routes twice in the report: refused
// at the second row's web with the web and both rows named. Stretches of their own, or another
// web, pass.
TEST_F(SheetAreaGridTest, AWebListedTwiceIsRefusedAtTheSecondRow) {
  struct Case {
    const char* what;
    int32_t secondWeb;
    const wchar_t* firstLower;
    const wchar_t* firstUpper;
    const wchar_t* secondLower;
    const wchar_t* secondUpper;
    bool refused;
  };
  const Case cases[] = {
      {"the web whole twice", m_west, L"", L"", L"", L"", true},
      {"whole, then a stretch of it", m_west, L"", L"", L"1", L"2", true},
      {"a stretch, then the web whole", m_west, L"1", L"", L"", L"", true},
      {"the same stretch twice", m_west, L"1", L"2", L"1", L"2", true},
      {"two stretches of one web", m_west, L"1", L"", L"2", L"", false},
      {"two webs whole", m_east, L"", L"", L"", L"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_owned.clear();
    CSheetAreaGrid grid;
    grid.SetAreas({Stored(5, 1, m_west), Stored(6, 2, c.secondWeb)});
    Attach(grid);
    EXPECT_TRUE(grid.ApplyEditedValue(2, 0, 1, false, c.firstLower, true));
    EXPECT_TRUE(grid.ApplyEditedValue(3, 0, 1, false, c.firstUpper, true));
    EXPECT_TRUE(grid.ApplyEditedValue(2, 1, 1, false, c.secondLower, true));
    EXPECT_TRUE(grid.ApplyEditedValue(3, 1, 1, false, c.secondUpper, true));
    grid.GotoCell(2, 0);
    std::wstring message;
    EXPECT_EQ(!c.refused, grid.ValidateRows(&message)) << message;
    if (c.refused) {
      EXPECT_EQ(L"Row 2 names the web \"West\" again, over the stretch of row 1: each route would be listed twice. Change the "
                L"route numbers of one of the rows or delete it.",
                message);
      EXPECT_EQ(1, grid.GetCurrentCol());
      EXPECT_EQ(1, grid.GetCurrentRow());
    }
  }
}

}  // namespace
}  // namespace dw::test
