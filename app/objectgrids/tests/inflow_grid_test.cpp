// The external inflow grid on the data-entry grid layer, without a display: the sheets of a
// storm web with their tabs and columns, a new mountain inflow on an empty sheet whose typed
// area shows the flow length, a refused span number, and an emptied sheet's placeholder row.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/objectgrids/inflow_grid.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"
#include "app/shell/model/hx_settings.h"
#include "grid/tests/fake_view.h"

namespace dw::objectgrids::test {

class InflowGridTest : public ObjectGridTest {
 protected:
  dw::test::FakeUGView view;
};

TEST_F(InflowGridTest, MountainSheetOfAStormWeb) {
  SetWebMode(2, 0);
  CInflowGrid grid(*m_doc, web);
  grid.AttachView(&view);
  EXPECT_EQ(grid.GetNumberSheets(), 3);
  grid.OnTabSelected(kSheetMountInq);
  EXPECT_EQ(grid.GetPrivateClipboardFormat(), "mountinq");
  EXPECT_EQ(grid.QuickGetText(4, -1).rfind(L"Flow length", 0), 0u) << grid.QuickGetText(4, -1);
  EXPECT_FALSE(grid.RowHasObject(0));
  // The placeholder row becomes the first inflow, on the most downstream route.
  ASSERT_NE(grid.AddObjectRow(false, -1), nullptr);
  ASSERT_TRUE(grid.RowHasObject(0));
  EXPECT_EQ(grid.QuickGetText(1, 0), L"1");
  ASSERT_TRUE(grid.ApplyEditedValue(3, 0, 1, true, L"1", true));
  CUGCell cell;
  grid.GetCell(4, 0, &cell);
  EXPECT_DOUBLE_EQ(cell.GetNumber(), 79.7885);
  EXPECT_FALSE(grid.ApplyEditedValue(2, 0, 1, true, L"0", true));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().first, L"Invalid input value for Inflow span number.");
  // Deleting the only inflow brings the placeholder back.
  grid.SelectRowAt(0);
  grid.DeleteSelectedRows();
  ASSERT_EQ(grid.GetNumberRows(), 1);
  EXPECT_FALSE(grid.RowHasObject(0));
  EXPECT_EQ(grid.Model().GetRowCount(kSheetMountInq), 0);
}

// A row without an inflow becomes one only from a known route number typed into it: an unknown
// number is refused with its message and creates nothing (the editor stays open on it), Return
// and a double click there create nothing, and Return past the last inflow moves to such a row.
TEST_F(InflowGridTest, TheEmptyRowTakesAKnownRouteNumberAndNothingElse) {
  SetWebMode(0, 0);
  CInflowGrid grid(*m_doc, web);
  grid.AttachView(&view);
  grid.OnTabSelected(kSheetFixInq);
  const int routeCol = 1;
  ASSERT_EQ(grid.GetCurrentRow(), 0);
  grid.GotoCell(routeCol, 0);
  const auto fixedInflows = [&] { return grid.Model().GetRowCount(kSheetFixInq); };

  grid.KeyDown(13);
  grid.CharDown(L'\r');
  grid.OnDClicked(3, 0, false);
  EXPECT_EQ(fixedInflows(), 0) << "Return or a double click made an inflow by itself";
  EXPECT_FALSE(grid.RowHasObject(0));

  grid.GotoCell(routeCol, 0);
  grid.CharDown(L'9');
  ASSERT_TRUE(grid.IsEditing());
  EXPECT_FALSE(grid.FinishEdit(L"9", false));
  EXPECT_EQ(fixedInflows(), 0);
  EXPECT_FALSE(grid.RowHasObject(0));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().first, L"The specified route number ( 9 ) does not exist.");
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_FALSE(m_doc->IsModified());
  // Emptied, the editor goes and the row stays without an inflow.
  EXPECT_TRUE(grid.FinishEdit(L"", false));
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(fixedInflows(), 0);
  grid.CharDown(L'2');
  ASSERT_TRUE(grid.IsEditing());

  // The branch's number makes the inflow on the branch.
  ASSERT_TRUE(grid.FinishEdit(L"2", false));
  ASSERT_EQ(fixedInflows(), 1);
  ASSERT_TRUE(grid.RowHasObject(0));
  EXPECT_EQ(grid.Model().GetRouteOfRow(kSheetFixInq, 0), branch);
  EXPECT_EQ(grid.QuickGetText(routeCol, 0), L"2");
  EXPECT_TRUE(m_doc->IsModified());

  // Return on the last cell of the last inflow reaches a new row without one.
  grid.GotoCell(grid.GetNumberCols() - 1, 0);
  grid.CharDown(L'\r');
  ASSERT_EQ(grid.GetNumberRows(), 2);
  EXPECT_EQ(grid.GetCurrentRow(), 1);
  EXPECT_FALSE(grid.RowHasObject(1));
  EXPECT_EQ(fixedInflows(), 1);
  grid.KeyDown(13);
  grid.CharDown(L'\r');
  EXPECT_EQ(fixedInflows(), 1);
  EXPECT_EQ(grid.GetNumberRows(), 2) << "a second row without an inflow";
  grid.GotoCell(routeCol, 1);
  grid.CharDown(L'1');
  ASSERT_TRUE(grid.FinishEdit(L"1", false));
  ASSERT_EQ(fixedInflows(), 2);
  EXPECT_EQ(grid.Model().GetRouteOfRow(kSheetFixInq, 1), main);
  EXPECT_EQ(grid.QuickGetText(0, 1), L"2");
}

TEST_F(InflowGridTest, SanitaryWebHasTwoSheets) {
  SetWebMode(0, 0);
  CInflowGrid grid(*m_doc, web);
  grid.AttachView(&view);
  EXPECT_EQ(grid.GetNumberSheets(), 2);
}

}  // namespace dw::objectgrids::test

namespace dw::objectgrids::test {

// The area-set dialog as the inflow grid's button opens it, scripted: Cancel or OK.
class CScriptedInareasetDialog : public IInareasetDialog {
 public:
  bool ok = false;
  int opened = 0;
  int32_t owner = 0;
  bool EditInareasets(int32_t areaInqId, int32_t, std::vector<CHxAreaSet*>& list) override {
    ++opened;
    owner = areaInqId;
    if (!ok) return false;
    auto* added = new CHxInareaset();
    added->Initialize();
    added->SetRatiosetnum(2);
    added->SetArea(4);
    added->SetNewFlg(true);
    list.push_back(added);
    return true;
  }
};

TEST_F(InflowGridTest, ButtonCellOpensTheAreaSetDialogAndOkWritesTheSets) {
  Ratiosets({L"Houses", L"Shops"});
  SetWebMode(0, 0);
  const int32_t inflow =
      static_cast<int32_t>(Store().CreateAreaInq(main, KeyValueArray{CKeyValue(L"arspannum", L"1")})->GetObjectId());
  Store().DeleteAreaInqInareaset(inflow);
  CInflowGrid grid(*m_doc, web);
  CScriptedInareasetDialog dialog;
  grid.SetAreaSetDialog(&dialog);
  grid.AttachView(&view);
  int setCol = -1, areaCol = -1;
  for (int col = 0; col < grid.GetNumberCols(); ++col) {
    if (grid.GetColumn(0, col)->heading == kColRatioset) setCol = col;
    if (grid.GetColumn(0, col)->heading == kColArea) areaCol = col;
  }
  ASSERT_GE(setCol, 0);
  CUGCell cell;
  grid.GetCell(setCol, 0, &cell);
  EXPECT_EQ(cell.GetCellType(), UGCT_BUTTON2);
  m_doc->SetModifiedFlag(false);
  EXPECT_TRUE(grid.OnCellTypeNotify(0, setCol, 0, UGCT_BUTTONCLICK, 0));
  EXPECT_EQ(dialog.opened, 1);
  EXPECT_EQ(dialog.owner, inflow);
  IdList ids;
  Store().GetInareasetIdList(inflow, ids);
  EXPECT_TRUE(ids.empty());
  EXPECT_FALSE(m_doc->IsModified());
  dialog.ok = true;
  EXPECT_TRUE(grid.OnCellTypeNotify(0, setCol, 0, UGCT_BUTTONCLICK, 0));
  Store().GetInareasetIdList(inflow, ids);
  EXPECT_EQ(ids.size(), 1u);
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(grid.QuickGetText(setCol, 0), L"Shops");
  grid.GetCell(areaCol, 0, &cell);
  EXPECT_DOUBLE_EQ(cell.GetNumber(), 4);
}

// The context menu in full and reduced mode, and the two commands' states by the selected
// column: Select Pipe Section Code on the pipe-code column (never on the mountain sheet),
// Auto-generate Strings on the leader column.
TEST_F(InflowGridTest, MenusAndCommandStatesFollowModeAndColumn) {
  SetWebMode(2, 0);
  Store().CreateFixInq(main, KeyValueArray{CKeyValue(L"fxspannum", L"1")});
  for (const bool full : {true, false}) {
    shell::CHxSettings settings;
    settings.m_bMasterMode = full;
    CInflowGrid grid(*m_doc, web);
    grid.SetSettings(&settings);
    dw::test::FakeUGView gridView;
    grid.AttachView(&gridView);
    std::vector<int> items;
    for (const UGMenuItem& item : grid.GetPopupMenu()) items.push_back(item.id);
    const bool hasNew = std::find(items.begin(), items.end(), 33201) != items.end();
    EXPECT_EQ(hasNew, full);
    EXPECT_NE(std::find(items.begin(), items.end(), CInflowGrid::kAutoGenerateStrings), items.end());
    // The out-of-area sheet has no inflow: no menu there.
    EXPECT_FALSE(grid.OnMenuStart(1, 0, 0));
    grid.SetCurrentTab(kSheetFixInq);
    EXPECT_TRUE(grid.OnMenuStart(1, 0, 0));
    for (int col = 0; col < grid.GetNumberCols(); ++col) {
      grid.GotoCell(col, 0);
      HxCmdState code, strings;
      grid.RouteCommand(CInflowGrid::kSelectPipeSectionCode, &code);
      grid.RouteCommand(CInflowGrid::kAutoGenerateStrings, &strings);
      EXPECT_EQ(code.enabled, grid.GetColumn(kSheetFixInq, col)->heading == kColPipeCode) << col;
      EXPECT_EQ(strings.enabled, grid.GetColumn(kSheetFixInq, col)->heading == kColLeader) << col;
    }
  }
}

}  // namespace dw::objectgrids::test
