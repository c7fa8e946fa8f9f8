// The grid layers: headings and widths from a column table, the placeholder row of an empty
// view grid and its first row, the order column, and the dialog grid's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/grids/grid_key_codes.h"
#include "test_support/char_cell_measure.h"
#include "app/grids/tests/zun_test_column.h"
#include "app/grids/zun_grid.h"
#include "grid/tests/fake_view.h"
#include "test_support/language_scope.h"

namespace {

using dw::CUGCell;
using dw::test::ZunColumn;

const std::map<int, std::wstring> kZunTestTexts = {
    {2012, L"Existing GL"}, {3301, L"m"}, {3299, L"[%1]"}, {2070, L"Order"}, {2100, L"No"}, {2101, L"Kind"},
    {2102, L"pipe\nbox\n"}};

std::wstring ZunTestText(int id) {
  auto it = kZunTestTexts.find(id);
  return it == kZunTestTexts.end() ? std::wstring() : it->second;
}

// A view grid over a list of records, each with an id and an order.
struct ZunRecord {
  long id;
  int order;
};

class RecordGrid : public dw::CZunGridX {
 public:
  std::vector<std::unique_ptr<ZunRecord>> records;
  explicit RecordGrid(const dw::shell::CHxSettings* settings = nullptr) {
    SetSettings(settings);
    SetTextLookup(ZunTestText);
    SetTextMeasure([](const std::wstring& t) { return dw::test::CharCellMeasure(t, 7); });
    SetSheetColumns(0, {ZunColumn(2070, 0, 0, dw::UGCELLDATA_NUMBER, 0, 0),
                        ZunColumn(2012, 3301, 0, dw::UGCELLDATA_NUMBER, 3, 2),
                        ZunColumn(2100, 0, 0, dw::UGCELLDATA_STRING, 0, 1),
                        ZunColumn(2101, 0, dw::UGCT_DROPLIST, dw::UGCELLDATA_STRING, 0, 0, 2102)});
  }
  void OnSetup() override {
    dw::CZunGridX::OnSetup();
    if (records.empty()) SetupEmptyRow();
  }
  long GetRowObjectId(long row) override {
    auto* r = reinterpret_cast<ZunRecord*>(GetCellParam(-1, row));
    return r ? r->id : 0;
  }
  void* CreateRowObject(int, long row, bool) override {
    records.push_back(std::make_unique<ZunRecord>(ZunRecord{100 + static_cast<long>(records.size()), 0}));
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(records.back().get()));
    return records.back().get();
  }
  bool SetObjectOrder(long, CUGCell::Param object, int order) override {
    reinterpret_cast<ZunRecord*>(object)->order = order;
    return true;
  }
  void DisallowRows() { m_insertRowAllowed = m_insertAtCursorAllowed = false; }
};

TEST(ZunGridX, HeadingsCarryTheirUnitsAndWidths) {
  for (bool units : {true, false}) {
    dw::shell::CHxSettings settings;
    settings.m_bDisplayHeaderUnit = units;
    settings.m_gridDecimals[2012] = 1;
    RecordGrid grid(&settings);
    dw::test::FakeUGView view;
    grid.AttachView(&view);
    CUGCell def;
    grid.GetColDefault(1, &def);
    EXPECT_EQ(def.GetNumberDecimals(), 1);  // the per-column "Grid decimal" of the heading
    EXPECT_EQ(grid.QuickGetText(1, -1), units ? L"Existing GL [m]" : L"Existing GL");
    EXPECT_EQ(grid.GetColWidth(1), static_cast<int>(grid.QuickGetText(1, -1).size() + 4) * 7 + 12);
    EXPECT_EQ(grid.GetColWidth(3), 80);       // "Kind" + "WWWW" measures less than 80
    // The order column is held between 30 and 60, unless its heading beside the sort arrow needs
    // more.
    const int arrow = dw::UGSortArrowWidth(grid.GetTH_Height() / grid.GetTH_NumberRows());
    EXPECT_EQ(grid.GetColWidth(0), std::max(60, grid.MeasureCellText(grid.QuickGetText(0, -1), 3).first + arrow));
    EXPECT_EQ(grid.GetColWidth(2), 80 + 12);  // a short fixable heading
    EXPECT_TRUE(grid.IsColumnFixable(2));
    EXPECT_FALSE(grid.IsColumnFixable(3));
  }
}

TEST(ZunGridX, EmptyGridShowsAGreyOneAndADoubleClickCreatesTheFirstRow) {
  RecordGrid grid;
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  ASSERT_EQ(grid.GetNumberRows(), 1);
  CUGCell cell;
  grid.GetCell(0, 0, &cell);
  EXPECT_EQ(cell.GetText(), L"1");
  EXPECT_TRUE(cell.GetReadOnly());
  EXPECT_EQ(cell.GetTextColor(), dw::kUGSysGrayText);
  grid.GetCell(3, 0, &cell);
  EXPECT_EQ(cell.GetCellType(), dw::UGCT_NORMAL);
  EXPECT_FALSE(grid.RowHasObject(0));
  EXPECT_EQ(grid.GetRowNumberColumn(), 0);

  grid.OnDClicked(3, 0, false);
  ASSERT_EQ(grid.records.size(), 1u);
  EXPECT_TRUE(grid.RowHasObject(0));
  EXPECT_EQ(grid.GetNumberRows(), 1);
  grid.GetCell(3, 0, &cell);
  EXPECT_EQ(cell.GetCellType(), grid.GetDropListTypeIndex());
  EXPECT_EQ(cell.GetLabelText(), L"pipe\nbox\n");
  EXPECT_FALSE(cell.GetReadOnly());
  grid.GetCell(1, 0, &cell);
  EXPECT_EQ(cell.GetNumberDecimals(), 3);  // no per-column "Grid decimal" stored: the table's
  EXPECT_EQ(cell.GetAlignment(), dw::UG_ALIGNRIGHT);
  EXPECT_TRUE(grid.IsEditing());
}

TEST(ZunGridX, SlaveModeCreatesNoRowInAGridThatMayNotInsert) {
  dw::shell::CHxSettings slave;
  slave.m_bMasterMode = false;
  RecordGrid grid(&slave);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  grid.DisallowRows();
  grid.OnDClicked(1, 0, false);
  int enter = 13;
  grid.OnKeyDown(&enter, false);
  EXPECT_TRUE(grid.records.empty());
  EXPECT_FALSE(grid.RowHasObject(0));
}

TEST(ZunGridX, OrdersAreRenumberedAndShiftedWithoutMovingRows) {
  RecordGrid grid;
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  const int given[] = {5, 2, 9};
  grid.SetNumberRows(4);
  for (long r = 0; r < 4; ++r) grid.CreateRowObject(0, r, false);
  for (long r = 0; r < 3; ++r) grid.QuickSetNumber(0, r, given[r]);
  grid.QuickSetText(0, 3, L"");  // no number: left alone
  grid.RenumberOrders(-1);
  EXPECT_EQ(grid.QuickGetText(0, 0), L"2");
  EXPECT_EQ(grid.QuickGetText(0, 1), L"1");
  EXPECT_EQ(grid.QuickGetText(0, 2), L"3");
  EXPECT_EQ(grid.QuickGetText(0, 3), L"");
  EXPECT_EQ(grid.records[0]->order, 2);
  EXPECT_EQ(grid.records[1]->order, 1);
  EXPECT_EQ(grid.records[3]->order, 0);
  EXPECT_EQ(grid.GetRowObjectId(0), 100);  // rows stay where they were

  for (long r = 0; r < 4; ++r) grid.QuickSetNumber(0, r, r + 1);
  grid.QuickSetNumber(0, 3, 3);  // the row just given order 3, excepted from the shift
  grid.ShiftOrders(3, 3, true, -1);
  std::vector<std::wstring> shown;
  for (long r = 0; r < 4; ++r) shown.push_back(grid.QuickGetText(0, r));
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"1", L"2", L"4", L"3"}));
  EXPECT_EQ(grid.records[2]->order, 4);
}

// A drop list's column is as wide as its widest entry beside the list's button (the button
// takes up to 16 pixels and a gap of 2 at the cell's right end).
TEST(ZunDlgGrid, ADropListColumnShowsItsWidestEntryBesideTheButton) {
  struct DlgGrid : dw::CZunDlgGrid {
    void GetDropListEntries(int, std::wstring* entries) override { *entries = L"short\nthe widest entry\n"; }
  } grid;
  grid.SetTextLookup(ZunTestText);
  grid.SetTextMeasure([](const std::wstring& t) { return dw::test::CharCellMeasure(t, 10); });
  grid.SetColumns({ZunColumn(2100, 0, 0, dw::UGCELLDATA_NUMBER, 2, 0), ZunColumn(2101, 0, dw::UGCT_DROPLIST, 1, 0, 0)}, 1);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  // "the widest entry": 16 characters, the cell's margins 2 x 8, the button's 18.
  EXPECT_EQ(grid.GetColWidth(1), 16 * 10 + 16 + 18);
}

TEST(ZunDlgGrid, TableBuildsLockedColumnsAndDefaults) {
  struct DlgGrid : dw::CZunDlgGrid {
    void GetDropListEntries(int, std::wstring* entries) override { *entries = L"one\ntwo\n"; }
  } grid;
  grid.SetTextLookup(ZunTestText);
  grid.SetColumns({ZunColumn(2100, 0, 0, dw::UGCELLDATA_NUMBER, 2, 0), ZunColumn(2101, 0, dw::UGCT_DROPLIST, 1, 0, 0),
                   ZunColumn(2100, 0, dw::UGCT_BUTTON, dw::UGCELLDATA_STRING, 0, 0, 2101)},
                  1);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  EXPECT_EQ(grid.GetNumberCols(), 3);
  EXPECT_EQ(grid.GetLockedColumns(), 1);
  CUGCell cell;
  grid.GetColDefault(0, &cell);
  EXPECT_EQ(cell.GetNumberDecimals(), 2);  // a dialog takes the table's decimals
  grid.GetColDefault(1, &cell);
  EXPECT_EQ(cell.GetLabelText(), L"one\ntwo\n");
  EXPECT_EQ(grid.GetColumn(1)->entryList, (std::vector<std::wstring>{L"one", L"two"}));
  // A button cell: its caption centred, in the desktop's button colours in every state.
  grid.GetColDefault(2, &cell);
  EXPECT_EQ(cell.GetText(), L"Kind");
  EXPECT_EQ(cell.GetAlignment(), dw::UG_ALIGNCENTER);
  EXPECT_EQ(cell.GetTextColor(), dw::kUGSysButtonText);
  EXPECT_EQ(cell.GetHTextColor(), dw::kUGSysButtonText);
  EXPECT_EQ(cell.GetBackColor(), dw::kUGSysButtonFace);
  EXPECT_EQ(cell.GetHBackColor(), dw::kUGSysButtonFace);
  EXPECT_EQ(grid.OnGetDefBackColor(dw::UG_GRID), dw::kUGSysAppWorkspace);
  EXPECT_EQ(grid.OnGetDefBackColor(dw::UG_TAB), dw::kUGNoColor);
  EXPECT_EQ(grid.NextNewRowId(), -1);
  EXPECT_EQ(grid.NextNewRowId(), -2);
}

}  // namespace

namespace {

// Fixed flags kept per cell, as a grid over records with fixable values would.
class FixGrid : public RecordGrid {
 public:
  std::set<std::pair<long, int>> fixed;
  bool GetCellFixFlag(long row, int col) override { return fixed.count({row, col}) != 0; }
  void SetCellFixFlag(bool fix, long row, int col) override {
    if (fix) fixed.insert({row, col});
    else fixed.erase({row, col});
    SetCellFixedColor(col, row, fix);
  }
};

TEST(ZunGridX, FixActsOnTheFixableCellsOfTheSelection) {
  dw::test::CEnglishScope english;
  FixGrid grid;
  grid.SetTextLookup(ZunTestText);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  grid.SetNumberRows(3);
  for (long r = 0; r < 3; ++r) grid.CreateRowObject(0, r, false);

  grid.GotoCell(3, 0);  // one cell of a column that can't be fixed
  auto state = grid.OnUpdateEditFix();
  EXPECT_FALSE(state.enabled);
  EXPECT_EQ(state.subject, L"Cell");

  grid.GotoCell(2, 0);  // one fixable cell: the column names the subject
  state = grid.OnUpdateEditFix();
  EXPECT_TRUE(state.enabled);
  EXPECT_TRUE(state.fix);
  EXPECT_EQ(state.subject, L"No");

  grid.fixed.insert({1, 2});  // a mixed selection is fixed whole
  grid.SelectRange(1, 0, 3, 2);
  state = grid.OnUpdateEditFix();
  EXPECT_TRUE(state.fix);
  EXPECT_FALSE(state.checked);
  grid.OnEditFix();
  EXPECT_EQ(grid.fixed.size(), 6u);  // columns 1 and 2 of three rows
  CUGCell cell;
  grid.GetCell(2, 1, &cell);
  EXPECT_EQ(cell.GetTextColor(), grid.Settings().m_clrGridFix);
  EXPECT_EQ(cell.GetHTextColor(), grid.Settings().m_clrGridFix);
  state = grid.OnUpdateEditFix();    // all fixed: it unfixes
  EXPECT_FALSE(state.fix);
  EXPECT_TRUE(state.checked);
  grid.OnEditFix();
  EXPECT_TRUE(grid.fixed.empty());
  grid.GetCell(2, 1, &cell);
  EXPECT_EQ(cell.GetTextColor(), grid.Settings().m_clrGridText);
  EXPECT_EQ(cell.GetHTextColor(), grid.Settings().m_clrGridHiText);
}

// A grid's own table that gives the layer's ids texts of its own: the layer's commands read
// from the layer's table all the same.
std::wstring ZunCommandText(int id) {
  static const std::map<int, std::wstring> texts = {
      {2510, L"Successfully completed computation of %1"}, {2065, L"other 2065"}, {2066, L"other 2066"},
      {2860, L"other 2860"}, {2861, L"other 2861"}, {2060, L"other 2060"}, {2063, L"other 2063"},
      {2865, L"other 2865"}, {2866, L"other 2866"}};
  auto it = texts.find(id);
  return it == texts.end() ? ZunTestText(id) : it->second;
}

TEST(ZunGridX, FixCommandTextNamesTheSubjectOnEachElement) {
  struct Case {
    const char* what;
    int col1;
    long row1;
    int col2;
    long row2;  // col2 < 0: no selection, the current cell (col1, row1) alone
    bool firstFixed;
    int kind;  // 1 menu, 2 toolbar, 3 ribbon
    std::wstring shown, text;
    bool disabled, checked, relayout;
  } cases[] = {
      {"a cell of a column that can't be fixed", 3, 1, -1, 0, false, 1, L"", L"Fixing Cell\tF10", true,
       false, false},
      {"a fixable cell", 2, 1, -1, 0, false, 1, L"", L"Fixing No\tF10", false, false, false},
      {"a fixed cell on the ribbon", 2, 1, -1, 0, true, 3, L"", L"Unfix No", false, true, true},
      {"a block on the ribbon", 1, 0, 3, 2, false, 3, L"", L"Fix Cell", false, false, true},
      {"the ribbon already shows it", 1, 0, 3, 2, false, 3, L"Fix Cell", L"Fix Cell", false, false, false},
      {"a toolbar", 2, 1, -1, 0, false, 2, L"", L"Fixing No\tF10", false, false, false},
  };
  dw::test::CEnglishScope english;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixGrid grid;
    grid.SetTextLookup(ZunCommandText);
    dw::test::FakeUGView view;
    grid.AttachView(&view);
    grid.SetNumberRows(3);
    for (long r = 0; r < 3; ++r) grid.CreateRowObject(0, r, false);
    if (c.firstFixed) grid.fixed.insert({c.row1, c.col1});
    grid.GotoCell(c.col1, c.row1);
    if (c.col2 >= 0) grid.SelectRange(c.col1, c.row1, c.col2, c.row2);
    dw::HxCmdState ui;
    ui.kind = c.kind;
    ui.text = c.shown;
    ASSERT_TRUE(grid.RouteCommand(dw::kHxCmdFix, &ui));
    EXPECT_EQ(ui.relayout, c.relayout);
    EXPECT_EQ(ui.text, c.text);
    EXPECT_EQ(!ui.enabled, c.disabled);
    EXPECT_EQ(ui.checked, c.checked);
  }
}

TEST(ZunGridX, EditCommandStatesAskForARowWithAnObject) {
  dw::test::CEnglishScope english;
  RecordGrid grid;
  grid.SetTextLookup(ZunCommandText);
  dw::test::FakeUGView view;
  grid.AttachView(&view);  // no records: the placeholder row
  // The states arrive through the grid's routing, as the view asks them.
  dw::HxCmdState cut, frame, find, clear;
  frame.kind = 3;
  grid.RouteCommand(dw::kHxCmdEditCut, &cut);
  grid.RouteCommand(dw::kHxCmdLockFrame, &frame);
  grid.RouteCommand(dw::kHxCmdFindCurrentColumn, &find);
  grid.RouteCommand(dw::kHxCmdEditClear, &clear);
  EXPECT_FALSE(cut.enabled);
  EXPECT_FALSE(frame.enabled);
  EXPECT_TRUE(frame.relayout);
  EXPECT_EQ(frame.text, L"Fixing window frame");
  EXPECT_FALSE(find.enabled);
  EXPECT_FALSE(clear.enabled);  // the placeholder row has nothing to clear

  grid.SetNumberRows(3);
  for (long r = 0; r < 3; ++r) grid.CreateRowObject(0, r, false);
  grid.GotoCell(2, 1);
  frame.relayout = false;
  grid.RouteCommand(dw::kHxCmdEditCut, &cut);
  grid.RouteCommand(dw::kHxCmdLockFrame, &frame);
  grid.RouteCommand(dw::kHxCmdFindCurrentColumn, &find);
  grid.RouteCommand(dw::kHxCmdEditClear, &clear);
  EXPECT_FALSE(frame.relayout);  // same text: no new layout
  EXPECT_TRUE(cut.enabled);
  EXPECT_TRUE(frame.enabled);
  EXPECT_TRUE(find.enabled);
  EXPECT_TRUE(clear.enabled);
  grid.QuickSetReadOnly(2, 1, true);  // a read-only cell is not cut
  grid.GotoCell(2, 1);
  grid.RouteCommand(dw::kHxCmdEditCut, &cut);
  EXPECT_FALSE(cut.enabled);
  grid.GotoCell(0, 0);  // the top-left cell holds no frame
  grid.RouteCommand(dw::kHxCmdLockFrame, &frame);
  EXPECT_FALSE(frame.enabled);

  grid.GotoCell(2, 2);
  grid.SelectRange(0, 0, 3, 0);
  grid.OnSelectRow();  // the selection gives way to the current row
  EXPECT_TRUE(grid.IsHighlightRow());
  EXPECT_FALSE(grid.IsSelected(1, 0));
  EXPECT_TRUE(grid.IsSelected(1, 2));
  grid.RouteCommand(dw::kHxCmdEditCut, &cut);
  grid.RouteCommand(dw::kHxCmdLockFrame, &frame);
  EXPECT_FALSE(cut.enabled);
  EXPECT_FALSE(frame.enabled);

  grid.ClearSelections();
  grid.GotoCell(2, 1);
  grid.OnLockFrame();
  ASSERT_EQ(grid.GetLockedColumns(), 2);
  dw::HxCmdState menu;
  menu.kind = 1;
  grid.RouteCommand(dw::kHxCmdLockFrame, &menu);
  EXPECT_FALSE(menu.relayout);
  EXPECT_TRUE(menu.checked);
  EXPECT_EQ(menu.text, L"Unfixing window frame");
}

// F10 and the Fix command, and Refresh, reach the layer through the base's hooks; Cut in a view
// grid copies and clears.
TEST(ZunGridX, FixRefreshAndCutActThroughTheBaseCommands) {
  FixGrid grid;
  grid.SetTextLookup(ZunCommandText);
  dw::CUGFakeClipboard clipboard;
  grid.SetClipboard(&clipboard);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  grid.SetNumberRows(3);
  for (long r = 0; r < 3; ++r) grid.CreateRowObject(0, r, false);

  grid.GotoCell(2, 1);
  dw::HxCmdState state;
  grid.RouteCommand(dw::kHxCmdFix, &state);  // the state keeps the action
  int f10 = dw::kHxKeyF10;
  grid.OnKeyDown(&f10, false);
  EXPECT_EQ(grid.fixed, (std::set<std::pair<long, int>>{{1, 2}}));
  grid.RouteCommand(dw::kHxCmdFix, &state);
  EXPECT_TRUE(state.checked);
  grid.RouteCommand(dw::kHxCmdFix, nullptr);  // the command unfixes it again
  EXPECT_TRUE(grid.fixed.empty());

  // Orders typed out of sequence: Refresh renumbers them 1, 2, 3 by their numbers.
  grid.QuickSetNumber(0, 0, 7);
  grid.QuickSetNumber(0, 1, 3);
  grid.QuickSetNumber(0, 2, 5);
  grid.RouteCommand(dw::kHxCmdRefresh, nullptr);
  EXPECT_EQ(grid.records[0]->order, 3);
  EXPECT_EQ(grid.records[1]->order, 1);
  EXPECT_EQ(grid.records[2]->order, 2);

  grid.QuickSetText(2, 2, L"Pipe");
  grid.GotoCell(2, 2);
  grid.RouteCommand(dw::kHxCmdEditCut, nullptr);
  std::wstring copied;
  ASSERT_TRUE(clipboard.GetText(&copied));
  EXPECT_EQ(copied, L"Pipe\n");  // one line of one cell
}

// A host whose document knows some objects by web.
struct WebHost : dw::IZunGridHost {
  std::map<long, long> webs;
  long GetWebIdOfObject(long id) const override {
    auto it = webs.find(id);
    return it == webs.end() ? -1 : it->second;
  }
  long GetCurrentWebId() const override { return 5; }
};

TEST(ZunGridX, PasteRefusesObjectsOfOtherWebsAndForgetsVanishedOnes) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> ids;  // empty: text on the clipboard
    bool editable, disabled, cleared;
  } cases[] = {
      {"text", {}, false, false, false},
      {"objects of this web and of none", {11, 12}, true, false, false},
      {"an object of another web", {11, 13}, true, true, false},
      {"an object the document no longer has", {11, 99}, true, true, true},
      {"a grid that takes no rows", {11}, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WebHost host;
    host.webs = {{11, 5}, {12, 0}, {13, 7}};
    RecordGrid grid;
    grid.SetHost(&host);
    dw::CUGFakeClipboard clipboard;
    grid.SetClipboard(&clipboard);
    if (!c.editable) grid.DisallowRows();
    dw::test::FakeUGView view;
    grid.AttachView(&view);
    if (c.ids.empty()) clipboard.SetText(L"1\t2");
    else clipboard.SetBlocks({{"HxGrid", grid.EncodeIdBlock(c.ids)}}, nullptr);
    dw::HxCmdState ui;
    ui.enabled = false;
    grid.RouteCommand(dw::kHxCmdEditPaste, &ui);
    EXPECT_EQ(!ui.enabled, c.disabled);
    EXPECT_EQ(clipboard.HasFormat("HxGrid"), !c.ids.empty() && !c.cleared);
  }
}

}  // namespace
