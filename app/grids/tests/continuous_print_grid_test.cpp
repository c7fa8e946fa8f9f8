// The grid of multiple output over a project with flow-report layouts: which layouts are offered
// and how they are named and sorted, rows of layouts no longer offered, rows sharing one
// layout, and the settings and conditions opened from a row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document/doc_sheets.h"
#include "app/grids/continuous_print_grid.h"
#include "app/grids/tests/net_grid_fixture.h"
#include "entities/holder/hx_sheet.h"

namespace dw::test {
namespace {

class ContinuousPrintGridTest : public NetGridTest {
 protected:
  ContinuousPrintGridTest() {
    m_web = Net().Web(L"W");
    Net().Route(m_web, L"1", {10.0});
    m_default = Laid(m_doc->Sheets().CreateSheetArang(L"DEFSHEET", 0));
    m_beta = Laid(m_doc->Sheets().CreateSheetArang(L"Beta", 0));
    m_zulu = Laid(m_doc->Sheets().CreateSheetArang(L"Zulu", 0));
    m_bare = m_doc->Sheets().CreateSheetArang(L"Bare", 0);  // no sheet area
    m_ledger = Laid(m_doc->Sheets().CreateSheetArang(L"Ledger", 1));
  }
  int32_t Laid(int32_t layout) {
    KeyValueArray values{CKeyValue(L"order", L"1"), CKeyValue(L"sareawebid", std::to_wstring(m_web)),
                         CKeyValue(L"sareastrouteid", L"0"), CKeyValue(L"sareaendrouteid", L"0")};
    EXPECT_NE(Store().CreateSheetarea(layout, values), nullptr);
    return layout;
  }
  void Attach(CGridContinuousPrint& grid, std::vector<int32_t> layouts) {
    grid.SetSettings(&m_gridSettings);
    grid.SetStore(&Store());
    grid.SetLayouts(std::move(layouts));
    grid.AttachView(&m_view);
  }
  CSheetarang& Record(int32_t id) { return *Store().GetSheetarangObjectOriginal(id); }

  int32_t m_web = 0, m_default = 0, m_beta = 0, m_zulu = 0, m_bare = 0, m_ledger = 0;
};

TEST_F(ContinuousPrintGridTest, OffersLaidOutFlowReportsByTheirShownNamesAndDropsTheRest) {
  CGridContinuousPrint grid;
  Attach(grid, {m_zulu, m_bare, m_ledger, m_default});
  // "DEFSHEET" is shown as "Default Layout" and sorts by that text; the layout without areas
  // and the ledger are not offered.
  EXPECT_EQ(grid.GetShownNames(), (std::vector<std::wstring>{L"Beta", L"Default Layout", L"Zulu"}));
  std::wstring entries;
  grid.GetDropListItems(grid.ColumnOf(CGridContinuousPrint::IDS_CP_LAYOUT_NAME), &entries);
  EXPECT_EQ(entries, L"Beta\nDefault Layout\nZulu\n");
  // Four rows for four entries; the two that are not offered fill none.
  ASSERT_EQ(grid.GetNumberRows(), 4);
  const int name = grid.ColumnOf(CGridContinuousPrint::IDS_CP_LAYOUT_NAME);
  EXPECT_EQ(grid.QuickGetText(name, 0), L"Zulu");
  EXPECT_EQ(grid.QuickGetText(name, 1), L"Default Layout");
  EXPECT_EQ(grid.RowLayout(2), nullptr);
  EXPECT_EQ(grid.RowLayout(3), nullptr);
  EXPECT_FALSE(grid.IsModified());
  EXPECT_EQ(grid.WriteRowsBack(), (std::vector<int32_t>{m_zulu, m_default})) << "empty rows drop out";

  // A new row takes the default layout; picking another name by its list index switches it.
  grid.AddRow();
  ASSERT_EQ(grid.GetNumberRows(), 5);
  EXPECT_EQ(grid.RowLayout(4)->id(), m_default);
  EXPECT_TRUE(grid.IsModified());
  EXPECT_TRUE(grid.SetCellListIndex(name, 4, 0, true));
  EXPECT_EQ(grid.RowLayout(4)->id(), m_beta);
  EXPECT_EQ(grid.QuickGetText(name, 4), L"Beta");
  EXPECT_FALSE(grid.SetCellListIndex(name, 4, 3, true)) << "outside the list";
  EXPECT_FALSE(grid.SetCellListIndex(name, 2, 0, true)) << "a row without layout";
}

TEST_F(ContinuousPrintGridTest, NothingToOfferDisablesAdd) {
  CGridContinuousPrint grid;
  IdList areas;
  Store().GetSheetareaIdList(areas);
  for (const int32_t id : areas) Store().DeleteSheetareaObject(id);
  Attach(grid, {m_default});
  EXPECT_TRUE(grid.GetShownNames().empty());
  EXPECT_FALSE(grid.CanAddRow());
  EXPECT_EQ(grid.RowLayout(0), nullptr);
}

TEST_F(ContinuousPrintGridTest, RowsOfOneLayoutShareItAndTheSettingsReachTheRowAtOnce) {
  CGridContinuousPrint grid;
  std::vector<std::wstring> optionNames, filterNames;
  int32_t unitToSet = 1;
  CGridContinuousPrint::Windows windows;
  windows.editOptions = [&](doc::CDataSheetOption& options, const std::wstring& shown) {
    optionNames.push_back(shown);
    options.values[doc::CDataSheetOption::kOutputUnit] = unitToSet;
    options.forms[doc::CDataSheetOption::kStormForm] = L"/forms/storm.xls";
    return true;
  };
  windows.editFilter = [&](doc::CDataSheetFilter& filter, const std::wstring& shown) {
    filterNames.push_back(shown);
    filter.areaTest = true;
    filter.areaLimit = 0.5;
    return true;
  };
  windows.chooseCover = [](const std::wstring& folder, const std::wstring&) { return folder + L"/cover.xls"; };
  grid.SetWindows(windows);
  grid.SetFormFolder(L"/forms");
  Attach(grid, {m_beta, m_beta});
  const int cover = grid.ColumnOf(CGridContinuousPrint::IDS_CP_OUTPUT_COVER);
  ASSERT_EQ(grid.RowLayout(0), grid.RowLayout(1));
  EXPECT_TRUE(grid.SetCellCheck(cover, 0, true, true));
  grid.RefreshRow(1);
  EXPECT_EQ(grid.QuickGetText(cover, 1), L"1") << "the second row shows the first row's change";

  // "Span unit" set through "Option..." greys "Filter..." at once, and the filter no longer opens.
  EXPECT_TRUE(grid.IsFilterEnabled(0));
  EXPECT_TRUE(grid.OpenRowSetting(0));
  EXPECT_EQ(optionNames, std::vector<std::wstring>{L"Beta"});
  EXPECT_FALSE(grid.IsFilterEnabled(0));
  EXPECT_FALSE(grid.IsFilterEnabled(1));
  EXPECT_FALSE(grid.OpenRowFilter(0));
  EXPECT_TRUE(filterNames.empty());
  EXPECT_EQ(Store().GetProjectObjectOriginal()->GetSubAttribute(L"sheetformr"), L"/forms/storm.xls")
      << "the format paths go to the project";
  // Back to "Route unit": the conditions open and reach the wrapper.
  unitToSet = 0;
  EXPECT_TRUE(grid.OpenRowSetting(1));
  EXPECT_TRUE(grid.OpenRowFilter(1));
  EXPECT_TRUE(grid.RowLayout(0)->GetSarangfltareat());

  // The cover's file dialog starts in the format folder; a typed name that differs only in case
  // is no change.
  const int file = grid.ColumnOf(CGridContinuousPrint::IDS_CP_COVER_FILE_NAME);
  EXPECT_EQ(grid.OnCellTypeNotify(0, file, 0, UGCT_BUTTONCLICK, 0), 1);
  EXPECT_EQ(grid.RowLayout(0)->GetSarangcovername(), L"/forms/cover.xls");
  EXPECT_TRUE(grid.SetCellText(file, 0, L"/FORMS/COVER.XLS", true));
  EXPECT_EQ(grid.RowLayout(0)->GetSarangcovername(), L"/forms/cover.xls");

  // Nothing reaches the record before the rows are written back.
  EXPECT_FALSE(Record(m_beta).GetSubAttributeBool(L"sarangoutputcover", false));
  EXPECT_EQ(grid.WriteRowsBack(), (std::vector<int32_t>{m_beta, m_beta}));
  EXPECT_TRUE(Record(m_beta).GetSubAttributeBool(L"sarangoutputcover", false));
  EXPECT_EQ(Record(m_beta).GetSubAttribute(L"sarangcovername"), L"/forms/cover.xls");
  EXPECT_EQ(Record(m_beta).GetSubAttributeInt(L"sheetouttype", -1), 0);
  EXPECT_TRUE(Record(m_beta).GetSubAttributeBool(L"sarangfltareat", false));
}

}  // namespace
}  // namespace dw::test
