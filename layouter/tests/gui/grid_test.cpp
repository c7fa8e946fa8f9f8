// The editing grid on the shared grid control, without a window attached: the edit cycle read
// whole with its typed setters, a read-only list against a read-only cell, Enter past the last row and
// with or without Auto Move Cursor, the sort toggle, Replace All, the typed clipboard through an
// in-memory clipboard, and the row operations with the order kept and a refused clear reported
// once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "layouter/model/grid_clipboard.h"
#include "layouter/model/grid_rows.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dwlayouter_grid.h"
#include "layouter/windows/grid_belt.h"
#include "layouter/windows/layouter_context.h"
#include "test_support/language_scope.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace ly = dw::layouter;

enum : int { TG_ORDER = 0, TG_WHOLE = 1, TG_REAL = 2, TG_TEXT = 3, TG_LIST = 4, TG_LOCKED = 5 };

struct TestRecord {
  int32_t order = 0;
  int32_t whole = 0;
  double real = 0.0;
  std::wstring text;
  int32_t choice = 0;
  bool removed = false;
};

// A grid of records: an order column, a whole, a real (1 decimal), a text, a read-only list and
// a read-only text column. Texts starting with "!" are refused by the setter.
class CTestGrid : public ly::CDwlayouterGrid {
 public:
  explicit CTestGrid(int rows, bool appendOnEnter = false) {
    m_appendOnEnter = appendOnEnter;
    m_addRow = true;
    SetDataTypeDecimals(1);
    auto& defs = ColumnDefs();
    defs.emplace_back(ly::kOrderColumnTitleId, ly::GRID_CELL_NORMAL, ly::GRID_DATA_WHOLE, 0, 0, 0, 0, true, true);
    defs.emplace_back(9001, ly::GRID_CELL_NORMAL, ly::GRID_DATA_WHOLE, 0, 0, 4, 0, false, true);
    defs.emplace_back(9002, ly::GRID_CELL_NORMAL, ly::GRID_DATA_REAL, 0, 0, 4, 0, false, true);
    defs.emplace_back(9003, ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT, 0, 0, 4, 0, false, true);
    defs.emplace_back(9004, ly::GRID_CELL_DROPLIST, ly::GRID_DATA_TEXT, 0, 0, 0, 0, true, true);
    defs.emplace_back(9005, ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT, 0, 0, 0, 0, true, true);
    for (auto& def : defs) def.SetTitle(L"c" + std::to_wstring(def.GetTitleResId()));
    defs[TG_LIST].SetDroplistString(L"Use\nDisuse\n");
    OnSheetSetup(0);
    for (int i = 0; i < rows; ++i) {
      records.push_back({i + 1, 0, 0.0, L"t" + std::to_wstring(i + 1), 0, false});
      AppendRow();
      SetRowParam(i, i + 1);
      RefreshRow(i, 0, 0, {}, false);
    }
    SetSortColumn(TG_ORDER, 1, false);
    SetModified(false);
  }
  TestRecord* Rec(long row) {
    const int32_t key = RowKeyAt(row);
    return key > 0 ? &records[key - 1] : nullptr;
  }
  bool SetIntValue(int col, long row, int32_t value, bool) override {
    if (col == TG_WHOLE) Rec(row)->whole = value;
    SetModified();
    return true;
  }
  bool SetDoubleValue(int, long row, double value, bool) override {
    Rec(row)->real = value;
    SetModified();
    return true;
  }
  bool SetTextValue(int col, long row, const std::wstring& text, bool) override {
    if (!text.empty() && text[0] == L'!') return false;
    if (col == TG_TEXT) Rec(row)->text = text;
    SetModified();
    return true;
  }
  bool SetDropListValue(int, long row, int32_t position, bool) override {
    Rec(row)->choice = position;
    SetModified();
    return true;
  }
  bool RefreshCell(int col, long row, int) override {
    const TestRecord* rec = Rec(row);
    if (!rec) return true;
    switch (col) {
      case TG_ORDER: QuickSetText(col, row, std::to_wstring(rec->order)); break;
      case TG_WHOLE: QuickSetText(col, row, std::to_wstring(rec->whole)); break;
      case TG_TEXT: QuickSetText(col, row, rec->text); break;
      case TG_LOCKED: QuickSetText(col, row, L"locked " + rec->text); break;
      default: break;
    }
    return true;
  }
  int32_t GetRowOrder(long row) const override {
    const int32_t key = RowKeyAt(row);
    return key > 0 ? records[key - 1].order : -1;
  }
  bool SetRowOrder(long row, int32_t order) override {
    Rec(row)->order = order;
    return true;
  }
  int32_t CreateRowObject(int, long row, bool insert) override {
    TestRecord rec;
    rec.order = insert ? GetRowOrder(RowIndexOfKey(m_referenceRowObject)) : static_cast<int32_t>(GetNumberRows());
    rec.text = L"new";
    records.push_back(rec);
    SetRowParam(row, static_cast<int32_t>(records.size()));
    return static_cast<int32_t>(records.size());
  }
  int32_t DeleteRowObject(long row) override {
    TestRecord* rec = Rec(row);
    rec->removed = true;
    return rec->order;
  }
  long RowIndexOfKey(int32_t key) const {
    for (long row = 0; row < GetNumberRows(); ++row)
      if (RowKeyAt(row) == key) return row;
    return -1;
  }
  std::vector<int32_t> Orders() const {
    std::vector<int32_t> orders;
    for (long row = 0; row < GetNumberRows(); ++row) orders.push_back(GetRowOrder(row));
    return orders;
  }
  std::vector<std::wstring> Texts() const {
    std::vector<std::wstring> texts;
    for (long row = 0; row < GetNumberRows(); ++row) texts.push_back(QuickGetText(TG_TEXT, row));
    return texts;
  }
  std::vector<TestRecord> records;
};

// Types the key into the open edit as the window would (text so far, caret at its end).
bool TypeKey(CTestGrid& grid, wchar_t key) {
  const std::wstring text = grid.GetEditText();
  return grid.EditKey(&key, text, static_cast<int>(text.size()), static_cast<int>(text.size()));
}

TEST(LayouterGrid, TheEditCycleReadsTheWholeTextAndHandsParsedValuesToTheSetters) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  dw::test::CEnglishScope english;
  CTestGrid grid(2);
  grid.GotoCell(TG_WHOLE, 0);
  ASSERT_EQ(grid.StartEditWithText(L""), dw::UG_SUCCESS);
  for (const wchar_t key : std::wstring(L"-4")) EXPECT_TRUE(TypeKey(grid, key));
  EXPECT_TRUE(grid.FinishEdit(grid.GetEditText(), false));
  EXPECT_EQ(grid.records[0].whole, -4);
  // An emptied whole-number cell stores 0.
  ASSERT_EQ(grid.StartEditWithText(L""), dw::UG_SUCCESS);
  EXPECT_TRUE(grid.FinishEdit(L"", false));
  EXPECT_EQ(grid.records[0].whole, 0);
  // Every key goes into the editor; a text that is no number ("1,5", "4-", "1.2.3") is refused
  // whole at the end of the edit, with a warning naming the column and the text, and the
  // setter never sees the digits that a refused key would have left.
  grid.GotoCell(TG_REAL, 1);
  for (const std::wstring typed : {L"1,5", L"4-", L"1.2.3"}) {
    ui.shownMessages.clear();
    ASSERT_EQ(grid.StartEditWithText(L""), dw::UG_SUCCESS);
    for (const wchar_t key : typed) EXPECT_TRUE(TypeKey(grid, key));
    EXPECT_EQ(grid.GetEditText(), typed);
    EXPECT_FALSE(grid.FinishEdit(grid.GetEditText(), false));
    EXPECT_FALSE(grid.IsEditAccepted());
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_DOUBLE_EQ(grid.records[1].real, 0.0);
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    EXPECT_EQ(ui.shownMessages[0].text, L"c9002: \"" + typed + L"\" is not a number. The value was not changed.");
    EXPECT_TRUE(grid.FinishEdit(L"", true));
  }
  // Extra decimals are rounded before the setter.
  ASSERT_EQ(grid.StartEditWithText(L"3.1"), dw::UG_SUCCESS);
  EXPECT_TRUE(grid.FinishEdit(L"3.14159", false));
  EXPECT_DOUBLE_EQ(grid.records[1].real, 3.1);
  // A text the setter refuses keeps the edit open and the cursor in the cell.
  grid.GotoCell(TG_TEXT, 1);
  ASSERT_EQ(grid.StartEditWithText(L"x"), dw::UG_SUCCESS);
  EXPECT_FALSE(grid.FinishEdit(L"!no", false));
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_FALSE(grid.OnCanMove(TG_TEXT, 1, TG_TEXT, 0));
  EXPECT_TRUE(grid.FinishEdit(L"", true));
  EXPECT_TRUE(grid.OnCanMove(TG_TEXT, 1, TG_TEXT, 0));
  EXPECT_EQ(grid.records[1].text, L"t2");
}

// After a refused entry a click on another cell gives the entry up (the refused cell keeps its
// value, the setter saw nothing) and goes to the clicked cell, which the keys typed next reach. A
// click with the editor's text not yet judged judges it first: refused, it holds the cursor, and
// the next click goes.
TEST(LayouterGrid, AClickAfterARefusalEndsTheRefusedEntryAndGoesToTheClickedCell) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  dw::test::CEnglishScope english;
  CTestGrid grid(3);
  grid.GotoCell(TG_WHOLE, 0);
  ASSERT_EQ(grid.StartEditWithText(L""), dw::UG_SUCCESS);
  for (const wchar_t key : std::wstring(L"32,5")) EXPECT_TRUE(TypeKey(grid, key));
  ASSERT_FALSE(grid.FinishEdit(grid.GetEditText(), false));
  ASSERT_TRUE(grid.IsEditing());
  grid.SelectClick(TG_WHOLE, 1, false, false);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_TRUE(grid.IsEditAccepted());
  EXPECT_EQ(std::make_pair(grid.GetCurrentCol(), grid.GetCurrentRow()), std::make_pair(int(TG_WHOLE), 1L));
  EXPECT_TRUE(grid.IsSelected(TG_WHOLE, 1));
  EXPECT_EQ(grid.QuickGetText(TG_WHOLE, 0), L"0");
  EXPECT_EQ(grid.records[0].whole, 0);
  ASSERT_EQ(grid.StartEditWithText(L""), dw::UG_SUCCESS);
  for (const wchar_t key : std::wstring(L"27")) EXPECT_TRUE(TypeKey(grid, key));
  EXPECT_TRUE(grid.FinishEdit(grid.GetEditText(), false));
  EXPECT_EQ(grid.records[1].whole, 27);
  EXPECT_EQ(grid.records[0].whole, 0);

  // A text the setter refuses, then a click elsewhere: the click gives the refused entry up, the
  // text cell keeps its text.
  grid.GotoCell(TG_TEXT, 2);
  ASSERT_EQ(grid.StartEditWithText(L"x"), dw::UG_SUCCESS);
  ASSERT_FALSE(grid.FinishEdit(L"!no", false));
  grid.SelectClick(TG_TEXT, 0, false, false);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.GetCurrentRow(), 0);
  EXPECT_EQ(grid.records[2].text, L"t3");
  EXPECT_EQ(grid.QuickGetText(TG_TEXT, 2), L"t3");

  // An open editor whose text the click judges and refuses holds the cursor; the next click goes.
  grid.GotoCell(TG_REAL, 2);
  ASSERT_EQ(grid.StartEditWithText(L""), dw::UG_SUCCESS);
  for (const wchar_t key : std::wstring(L"1,5")) EXPECT_TRUE(TypeKey(grid, key));
  grid.SelectClick(TG_REAL, 0, false, false);
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_EQ(grid.GetCurrentRow(), 2);
  grid.SelectClick(TG_REAL, 0, false, false);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.GetCurrentRow(), 0);
  EXPECT_DOUBLE_EQ(grid.records[2].real, 0.0);
}

TEST(LayouterGrid, AReadOnlyListChangesThroughItsListAndAReadOnlyCellDoesNot) {
  CTestGrid grid(1);
  EXPECT_TRUE(grid.ChooseDropListEntry(TG_LIST, 0, 1));
  EXPECT_EQ(grid.records[0].choice, 1);
  EXPECT_EQ(grid.QuickGetText(TG_LIST, 0), L"Disuse");
  EXPECT_EQ(grid.GetDropListSel(TG_LIST, 0), 1);
  grid.GotoCell(TG_LOCKED, 0);
  wchar_t key = L'a';
  grid.OnCharDown(&key, false);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_FALSE(grid.IsCellEditableAt(TG_LOCKED, 0));
  EXPECT_TRUE(grid.IsCellEditableAt(TG_LIST, 0));
}

TEST(LayouterGrid, EnterOnTheLastRowAppendsOnlyWhereTheGridAppendsOnEnter) {
  for (bool append : {false, true}) {
    CTestGrid grid(2, append);
    grid.SetCursorDown(true);
    grid.GotoCell(TG_TEXT, 1);
    wchar_t enter = L'\r';
    grid.OnCharDown(&enter, false);
    EXPECT_EQ(grid.GetNumberRows(), append ? 3 : 2);
    EXPECT_EQ(grid.GetCurrentRow(), append ? 2 : 1);
  }
}

// "Auto Move Cursor" of the settings: on, Enter after an edit goes on in the cursor's direction;
// off, the cursor stays in the edited cell (the grids take it when they are set up).
TEST(LayouterGrid, EnterMovesOnOnlyWithAutoMoveCursor) {
  struct Case {
    int32_t autoMove;
    bool down;
    int col;
    long row;
  };
  for (const Case& c : {Case{1, true, TG_TEXT, 1}, Case{1, false, TG_LIST, 0}, Case{0, true, TG_TEXT, 0},
                        Case{0, false, TG_TEXT, 0}}) {
    SCOPED_TRACE(testing::Message() << "auto move " << c.autoMove << (c.down ? " down" : " right"));
    ly::GetLayouterContext().settings.autoMoveCursor = c.autoMove;
    ly::GetLayouterContext().settings.cellMoveMode = c.down ? 1 : 0;
    CTestGrid grid(2);
    EXPECT_EQ(grid.IsAutoMoveCursor(), c.autoMove != 0);
    grid.GotoCell(TG_TEXT, 0);
    ASSERT_EQ(grid.StartEditWithText(L"typed"), dw::UG_SUCCESS);
    ASSERT_TRUE(grid.FinishEdit(L"typed", false));
    wchar_t enter = L'\r';
    grid.OnCharDown(&enter, false);
    EXPECT_EQ(grid.records[0].text, L"typed");
    EXPECT_EQ(grid.GetCurrentCol(), c.col);
    EXPECT_EQ(grid.GetCurrentRow(), c.row);
  }
  ly::GetLayouterContext().settings.autoMoveCursor = 1;
  ly::GetLayouterContext().settings.cellMoveMode = 0;
}

TEST(LayouterGrid, TheSortedHeadingTogglesAndSizesStayInTheirLimits) {
  CTestGrid grid(3);
  grid.OnTH_DClicked(TG_ORDER, -1, false);
  EXPECT_EQ(grid.GetSortMode(), 2);
  EXPECT_EQ(grid.Orders(), (std::vector<int32_t>{3, 2, 1}));
  grid.OnTH_DClicked(TG_ORDER, -1, false);
  EXPECT_EQ(grid.GetSortMode(), 1);
  EXPECT_EQ(grid.Orders(), (std::vector<int32_t>{1, 2, 3}));
  grid.OnTH_DClicked(TG_TEXT, -1, false);
  EXPECT_EQ(grid.GetSortColumn(), TG_TEXT);
  EXPECT_EQ(grid.GetSortMode(), 1);
  int width = 4000;
  grid.OnColSizing(TG_TEXT, &width);
  EXPECT_EQ(width, 1024);
  int height = 3000;
  grid.OnRowSizing(0, &height);
  EXPECT_EQ(height, 1024);
}

TEST(LayouterGrid, ReplaceAllReplacesEachMatchOnceFromTheFirstCell) {
  CTestGrid grid(4);
  grid.records[0].text = L"pipe";
  grid.QuickSetText(TG_TEXT, 0, L"pipe");
  grid.QuickSetText(TG_TEXT, 2, L"a pipe");
  grid.QuickSetText(TG_TEXT, 3, L"pipe pipe");
  grid.QuickSetText(TG_LOCKED, 1, L"pipe");  // read-only: not found
  // A match in the first cell (0, 0): the whole-number order column takes no text, so use the
  // text column's first row as the first match in scan order.
  ly::GridFindOptions& options = grid.FindOptions();
  options = {};
  const ly::GridReplaceAllResult result = grid.ReplaceAll(L"pipe", L"pipe line");
  EXPECT_EQ(result.matches, 3);
  EXPECT_EQ(grid.Texts(), (std::vector<std::wstring>{L"pipe line", L"t2", L"a pipe line", L"pipe line pipe line"}));
  EXPECT_EQ(grid.QuickGetText(TG_LOCKED, 1), L"pipe");
  EXPECT_TRUE(grid.IsModified());
  int col = TG_TEXT;
  long row = 2;
  EXPECT_TRUE(grid.FindCell(L"line", &col, &row, TG_TEXT, 2, true));
  EXPECT_EQ(row, 3);
}

TEST(LayouterGrid, TheTypedClipboardConvertsBetweenCellKinds) {
  CTestGrid grid(3);
  dw::CUGFakeClipboard clipboard;
  grid.SetClipboard(&clipboard);
  grid.QuickSetText(TG_WHOLE, 0, L"12");
  grid.GotoCell(TG_WHOLE, 0);
  ASSERT_TRUE(grid.CopyCellToClipboard());
  std::string bytes;
  ASSERT_TRUE(clipboard.GetBlock(ly::kClipInteger, &bytes));
  EXPECT_EQ(bytes, ly::EncodeClipInt32(12));
  grid.GotoCell(TG_REAL, 1);
  grid.OnEditPaste();
  EXPECT_DOUBLE_EQ(grid.records[1].real, 12.0);
  EXPECT_EQ(grid.QuickGetText(TG_REAL, 1), L"12.0");
  grid.GotoCell(TG_TEXT, 1);
  grid.OnEditPaste();
  EXPECT_EQ(grid.records[1].text, L"12");
  // 3.7 into a whole-number cell gives 3.
  grid.QuickSetText(TG_REAL, 2, L"3.7");
  grid.GotoCell(TG_REAL, 2);
  ASSERT_TRUE(grid.CopyCellToClipboard());
  grid.GotoCell(TG_WHOLE, 2);
  grid.OnEditPaste();
  EXPECT_EQ(grid.records[2].whole, 3);
  // Two lines of two fields from (whole, 0): four cells; a list text selects its item.
  clipboard.SetText(L"5\t6.5\n7\t8\n");
  grid.GotoCell(TG_WHOLE, 0);
  grid.OnEditPaste();
  EXPECT_EQ(grid.records[0].whole, 5);
  EXPECT_DOUBLE_EQ(grid.records[0].real, 6.5);
  EXPECT_EQ(grid.records[1].whole, 7);
  clipboard.SetText(L"Disuse");
  grid.GotoCell(TG_LIST, 2);
  grid.OnEditPaste();
  EXPECT_EQ(grid.records[2].choice, 1);
}

TEST(LayouterGrid, RowOperationsKeepTheOrderAndARefusedClearIsReportedOnce) {
  CTestGrid grid(6);
  grid.SelectRange(TG_TEXT, 1, TG_TEXT, 1);
  grid.SelectClick(TG_TEXT, 4, true, false);
  grid.OnDeleteRow();
  EXPECT_EQ(grid.Texts(), (std::vector<std::wstring>{L"t1", L"t3", L"t4", L"t6"}));
  EXPECT_EQ(grid.Orders(), (std::vector<int32_t>{1, 2, 3, 4}));
  grid.GotoCell(TG_TEXT, 2);
  grid.OnInsertRow(true);
  EXPECT_EQ(grid.Texts(), (std::vector<std::wstring>{L"t1", L"t3", L"new", L"t4", L"t6"}));
  EXPECT_EQ(grid.Orders(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  long target = 0;
  grid.GotoCell(TG_TEXT, 0);
  EXPECT_FALSE(grid.GetLineMoveTarget(ly::LINE_MOVE_UP, &target));
  grid.GotoCell(TG_TEXT, 4);
  EXPECT_FALSE(grid.GetLineMoveTarget(ly::LINE_MOVE_DOWN, &target));
  grid.GotoCell(TG_TEXT, 0);
  grid.OnLineMove(ly::LINE_MOVE_BOTTOM);
  EXPECT_EQ(grid.Texts(), (std::vector<std::wstring>{L"t3", L"new", L"t4", L"t6", L"t1"}));
  EXPECT_EQ(grid.Orders(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(grid.QuickGetText(TG_ORDER, 4), L"5");
  // Clearing a block whose text cells refuse the empty text: the numbers clear, the texts stay,
  // and the refusal is reported once for the whole operation.
  std::vector<uint32_t> reports;
  struct CRefusingGrid : CTestGrid {
    CRefusingGrid() : CTestGrid(3) {}
    bool SetTextValue(int, long, const std::wstring&, bool) override { return false; }
  } refusing;
  refusing.SetReportSink([&](uint32_t id) { reports.push_back(id); });
  refusing.SelectRange(TG_WHOLE, 0, TG_TEXT, 2);
  refusing.OnEditClear();
  EXPECT_EQ(reports, (std::vector<uint32_t>{ly::IDS_ITEMS_NOT_CLEARED}));
  EXPECT_EQ(refusing.QuickGetText(TG_WHOLE, 1), L"0");
  EXPECT_EQ(refusing.QuickGetText(TG_TEXT, 1), L"t2");
}

CHxDrawbeltdat StoredBand(int32_t id, int32_t order, int32_t kind, const std::wstring& title) {
  CHxDrawbeltdat band;
  band.set_id(id);
  band.SetOrder(order);
  band.SetDbdtype(kind);
  band.SetDbdtltext(title);
  return band;
}

TEST(LayouterBeltGrid, TheGridShowsTheBandsByOrderAndEditsReachTheirOwnBands) {
  dw::test::CEnglishScope english;
  CHxDrawbeltdat templ;
  templ.SetDbduttext(L"(m)");
  ly::CGridBelt grid({StoredBand(11, 2, 35, L"span"), StoredBand(10, 1, 4, L"Slope")}, templ, false, 1);
  grid.OnSheetSetup(0);
  ASSERT_EQ(grid.GetNumberRows(), 2);
  EXPECT_EQ(grid.GetCurrentRow(), 1);
  EXPECT_EQ(grid.QuickGetText(ly::BELT_COL_ORDER, 0), L"1");
  EXPECT_EQ(grid.QuickGetText(ly::BELT_COL_ITEM, 0), L"Slope");
  // The stored kind 35 shows "Blank", changed in the copy only.
  EXPECT_EQ(grid.QuickGetText(ly::BELT_COL_ITEM, 1), L"Blank");
  EXPECT_EQ(grid.QuickGetText(ly::BELT_COL_TITLE, 1), L"Blank");
  EXPECT_FALSE(grid.IsBandListModified());
  // Two new bands A and B; A deleted; B renamed through the edit cycle.
  grid.OnAddRow();
  grid.QuickSetText(ly::BELT_COL_TITLE, 2, L"A");
  grid.SetTextValue(ly::BELT_COL_TITLE, 2, L"A", true);
  grid.OnAddRow();
  grid.SetTextValue(ly::BELT_COL_TITLE, 3, L"B", true);
  grid.GotoCell(ly::BELT_COL_TITLE, 2);
  grid.ClearSelections();
  grid.DeleteSelectedRows();
  ASSERT_EQ(grid.GetNumberRows(), 3);
  grid.GotoCell(ly::BELT_COL_TITLE, 2);
  ASSERT_EQ(grid.StartEditWithText(L"B"), dw::UG_SUCCESS);
  ASSERT_TRUE(grid.FinishEdit(L"B2", false));
  const std::vector<CHxDrawbeltdat> bands = grid.Model().Bands();
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_EQ(bands[0].GetDbdtltext(), L"Blank");
  EXPECT_EQ(bands[1].GetDbdtltext(), L"Slope");
  EXPECT_EQ(bands[2].GetDbdtltext(), L"B2");
  EXPECT_EQ(bands[2].GetOrder(), 3);
  // "String of segment data" through the list: "dbdkdgrnum" "1", the title emptied.
  ASSERT_TRUE(grid.ChooseDropListEntry(ly::BELT_COL_ITEM, 0, 32));
  EXPECT_EQ(grid.QuickGetText(ly::BELT_COL_TITLE, 0), L"");
  EXPECT_EQ(grid.Model().Band(0)->GetDbdkdgrnum(), L"1");
  EXPECT_EQ(grid.Model().Band(0)->GetDbduttext(), L"(m)");
  // A line move with the order column sorted renumbers it and the bands.
  grid.GotoCell(ly::BELT_COL_TITLE, 0);
  grid.OnLineMove(ly::LINE_MOVE_BOTTOM);
  EXPECT_EQ(grid.QuickGetText(ly::BELT_COL_TITLE, 2), L"");
  EXPECT_EQ(grid.QuickGetText(ly::BELT_COL_ORDER, 2), L"3");
  EXPECT_EQ(grid.GetRowOrder(2), 3);
  EXPECT_TRUE(grid.IsBandListModified());
}

TEST(LayouterGrid, AnotherProgramReadsTheCopiedCellsTypedBlocksAndText) {
  CTestGrid grid(2);
  dw::CUGDesktopClipboard clipboard;
  grid.SetClipboard(&clipboard);
  const struct {
    int col;
    const wchar_t* text;
    const char* format;
    const char* bytes;
  } cases[] = {
      {TG_WHOLE, L"-300", "lqinteger", "d4feffff\n"},
      {TG_REAL, L"1.5", "lqdouble", "000000000000f83f\n"},
      // "管a": UTF-16 with its zero, in 4 x 2 + 1 = 9 bytes.
      {TG_TEXT, L"管a", "lqstring", "a17b61000000000000\n"},
  };
  for (const auto& c : cases) {
    grid.QuickSetText(c.col, 1, c.text);
    grid.GotoCell(c.col, 1);
    ASSERT_TRUE(grid.CopyCellToClipboard()) << c.format;
    EXPECT_EQ(dw::test::OutsideCommandOutput(std::string("timeout 10 xclip -selection clipboard -t ") + c.format +
                                             " -o | xxd -p"),
              c.bytes);
  }
  // Two cells selected: the text is tab-separated, one line per row.
  grid.QuickSetText(TG_TEXT, 0, L"x");
  grid.QuickSetText(TG_LOCKED, 0, L"y");
  grid.SelectRange(TG_TEXT, 0, TG_LOCKED, 1);
  grid.OnEditCopy();
  const std::string text = dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -o");
  EXPECT_NE(text.find("x\t"), std::string::npos) << text;
  EXPECT_NE(text.find("\n"), std::string::npos) << text;
  clipboard.Clear();
}

}  // namespace
