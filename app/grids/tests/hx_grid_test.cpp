// The grid base's rules without a window: value kinds, typed entries read whole, the hand-over of
// typed values, Enter and new rows, setup, sorting by heading, the highlight and column fitting.
#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <memory>
#include <vector>

#include "app/grids/hx_grid.h"
#include "test_support/char_cell_measure.h"
#include "app/grids/hx_grid_menu.h"
#include "base/app/user_interface.h"
#include "base/tests/locale_helper.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/typing.h"

namespace {

using dw::CHxGrid;
using dw::CUGCell;

// A grid of integer objects: each row's object is an int in `objects`; SetCellInt refuses
// negative values, as a grid that checks its values would.
class NumberGrid : public CHxGrid {
 public:
  std::vector<std::unique_ptr<int>> objects;
  std::vector<long> ints;
  std::vector<double> reals;
  bool setFlagsAgain = false;
  void OnSetup() override {
    CHxGrid::OnSetup();
    SetNumberCols(3);
    CUGCell integer;
    integer.SetDataType(dw::UGCELLDATA_INTEGER);
    SetColDefault(0, &integer);
    CUGCell real;
    real.SetDataType(dw::UGCELLDATA_NUMBER);
    real.SetNumberDecimals(2);
    SetColDefault(1, &real);
    if (setFlagsAgain) m_addRowAllowed = m_insertRowAllowed = true;
  }
  void* CreateRowObject(int, long row, bool) override {
    objects.push_back(std::make_unique<int>(static_cast<int>(row)));
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(objects.back().get()));
    return objects.back().get();
  }
  bool SetCellInt(int, long, long value, bool) override {
    ints.push_back(value);
    if (value < 0) m_refusalText = L"negative";
    return value >= 0;
  }
  std::vector<long> realRows;  // the row of each value SetCellDouble was handed
  bool SetCellDouble(int, long row, double value, bool) override {
    reals.push_back(value);
    realRows.push_back(row);
    return true;
  }
  void EnableAddOnEnter() { m_addRowOnEnter = true; }
  void SetRowMoves(bool allowed) { m_rowMovesAllowed = allowed; }
  void SetRowNumberColumn(int col) { m_rowNumberColumn = col; }
};

struct HxGridFixture : ::testing::Test {
  void SetUp() override { grid.AttachView(&view); }
  dw::test::FakeUGView view;
  NumberGrid grid;
};

TEST(HxGridRules, ValueKindsByCellTypeThenDataType) {
  NumberGrid grid;
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  struct Case {
    int cellType, dataType, decimals, kind;
  } cases[] = {
      {dw::UGCT_DROPLIST, dw::UGCELLDATA_INTEGER, -1, dw::kHxValueList},
      {grid.GetDropListTypeIndex(), dw::UGCELLDATA_STRING, -1, dw::kHxValueList},
      {dw::UGCT_CHECKBOX, dw::UGCELLDATA_STRING, -1, dw::kHxValueCheck},
      {dw::UGCT_SPIN, dw::UGCELLDATA_STRING, -1, dw::kHxValueInt},
      {dw::UGCT_INTEGER_EDIT, dw::UGCELLDATA_REAL, 2, dw::kHxValueInt},
      {dw::UGCT_NORMAL, dw::UGCELLDATA_NUMBER, 0, dw::kHxValueInt},
      {dw::UGCT_NORMAL, dw::UGCELLDATA_NUMBER, -1, dw::kHxValueInt},
      {dw::UGCT_NORMAL, dw::UGCELLDATA_INTEGER, 3, dw::kHxValueInt},
      {dw::UGCT_NORMAL, dw::UGCELLDATA_LONG, -1, dw::kHxValueInt},
      {dw::UGCT_NORMAL, dw::UGCELLDATA_NUMBER, 2, dw::kHxValueReal},
      {dw::UGCT_NORMAL, dw::UGCELLDATA_REAL, -1, dw::kHxValueReal},
      {dw::UGCT_NORMAL, dw::UGCELLDATA_STRING, -1, dw::kHxValueText},
      {dw::UGCT_ARROW, dw::UGCELLDATA_INTEGER, -1, dw::kHxValueText},
  };
  for (const Case& c : cases) {
    CUGCell cell;
    cell.SetCellType(c.cellType);
    cell.SetDataType(c.dataType);
    cell.SetNumberDecimals(c.decimals);
    EXPECT_EQ(grid.GetCellValueKind(cell), c.kind) << c.cellType << "/" << c.dataType << "/" << c.decimals;
  }
}

// Every key goes into a number cell's editor, so that what the cell reads at Return is what
// was typed: a character no number takes refuses the whole entry (the message names the column
// and the text, the object sees nothing), never a number of the characters left. The same in
// every locale the programs run in.
TEST_F(HxGridFixture, TypedEntryIsReadWholeInEveryLocale) {
  grid.SetNumberRows(1);
  grid.QuickSetText(1, -1, L"Span length [m]");
  grid.QuickSetText(0, -1, L"Lines");
  struct Case {
    int col;
    const wchar_t* typed;
    bool stored;
    double value;
  } cases[] = {
      {1, L"12,5", false, 0},       {1, L"1.2.3", false, 0},   {1, L"1e3", false, 0},
      {1, L" 12", true, 12},        {1, L"12 ", true, 12},      {1, L"\u22125", true, -5},
      {1, L"\uFF11\uFF12\uFF0E\uFF15", true, 12.5},            {1, L"\uFF11\uFF12\uFF0C\uFF15", false, 0},
      {1, L",5", false, 0},         {1, L"12.5", true, 12.5},   {0, L"12,5", false, 0},
      {0, L"1.5", false, 0},        {0, L"a7", false, 0},       {0, L" 7 ", true, 7},
      {0, L"\uFF17", true, 7},
  };
  for (const char* locale : dw::test::kEveryLocale) {
    ASSERT_TRUE(dw::test::UseLocale(locale)) << locale;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << locale << " col " << c.col << " '"
                                      << testing::PrintToString(std::wstring(c.typed)) << "'");
      dw::CScriptedMessageOutput out;
      dw::CMessageOutputScope scope(out);
      grid.ints.clear();
      grid.reals.clear();
      grid.GotoCell(c.col, 0);
      dw::test::TypeIntoCell(grid, c.typed);
      EXPECT_EQ(std::wstring(c.typed), grid.GetEditText());  // nothing dropped while typing
      EXPECT_EQ(c.stored, dw::test::CommitTypedCell(grid));
      if (c.stored) {
        EXPECT_TRUE(out.shownTexts.empty());
        if (c.col == 1) EXPECT_EQ(grid.reals, std::vector<double>{c.value});
        else EXPECT_EQ(grid.ints, std::vector<long>{static_cast<long>(c.value)});
      } else {
        EXPECT_TRUE(grid.ints.empty() && grid.reals.empty());
        ASSERT_EQ(1u, out.shownTexts.size());
        const std::wstring heading = c.col == 1 ? L"Span length [m]" : L"Lines";
        EXPECT_EQ(0u, out.shownTexts[0].find(heading + L": ")) << testing::PrintToString(out.shownTexts[0]);
        EXPECT_NE(std::wstring::npos, out.shownTexts[0].find(c.typed)) << testing::PrintToString(out.shownTexts[0]);
        EXPECT_TRUE(grid.IsEditing());  // the text stays to be mended, or Esc gives the old value back
        EXPECT_EQ(grid.CancelEdit(), dw::UG_SUCCESS);
      }
    }
  }
  std::setlocale(LC_ALL, "C");
}

TEST_F(HxGridFixture, TypedValuesAreParsedBeforeTheObjectSeesThem) {
  grid.SetNumberRows(1);
  struct Case {
    int col;
    const wchar_t* text;
    bool accepted;
  } cases[] = {
      // "-12" parses and reaches the object, which refuses negatives.
      {0, L"-12", false}, {0, L"+5", true}, {0, L"1.0", false}, {0, L"", true}, {0, L"-", false}, {0, L"12", true},
      {1, L"1.256", true}, {1, L"abc", false}, {1, L"1e5", false}, {1, L"", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(grid.ApplyEditedValue(c.col, 0, 1, true, c.text, true), c.accepted) << c.col << " " << c.text;
  EXPECT_EQ(grid.ints, (std::vector<long>{-12, 5, 0, 12}));
  EXPECT_EQ(grid.reals, (std::vector<double>{1.26, 0}));
  EXPECT_TRUE(grid.IsModified());
}

TEST_F(HxGridFixture, RefusedValueKeepsTheEditorOpenAndTheCell) {
  grid.SetNumberRows(2);
  grid.GotoCell(0, 0);
  wchar_t key = L'-';
  ASSERT_EQ(grid.StartEdit(key), dw::UG_SUCCESS);
  EXPECT_FALSE(grid.FinishEdit(L"-3", false));
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_FALSE(grid.OnCanMove(0, 0, 0, 1));
  EXPECT_EQ(grid.GotoCell(0, 1), dw::UG_ERROR);
  EXPECT_GE(view.mouseReleases, 1);  // a drag over the grid stops on the refused cell
  grid.SetNumberRows(40);
  EXPECT_EQ(grid.SetTopRow(20), dw::UG_ERROR);  // nor does the view move away from it
  EXPECT_EQ(grid.GetTopRow(), 0);
  EXPECT_EQ(grid.GetRefusalText(), L"negative");
  EXPECT_TRUE(grid.FinishEdit(L"3", false));
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.GotoCell(0, 1), dw::UG_SUCCESS);
  EXPECT_EQ(grid.SetTopRow(20), dw::UG_SUCCESS);
}

// After a refused entry a click on another cell gives the entry up as Escape does (the cell shows
// its old value, nothing reached the object) and goes to the clicked cell, which the keys typed
// next reach; a refused check box holds the cursor until a click too. A click with the editor's
// text not yet judged still judges it first: refused, it holds the cursor once more.
TEST_F(HxGridFixture, AClickAfterARefusalEndsTheRefusedEntryAndGoesToTheClickedCell) {
  grid.SetNumberRows(0);
  for (long r = 0; r < 3; ++r) grid.AddObjectRow(true, -1);
  ASSERT_EQ(grid.GetNumberRows(), 3);
  grid.QuickSetText(1, 0, L"27.50");
  grid.QuickSetText(1, 1, L"27.50");
  grid.GotoCell(1, 0);
  dw::test::TypeIntoCell(grid, L"32,5");
  EXPECT_FALSE(dw::test::CommitTypedCell(grid));
  ASSERT_TRUE(grid.IsEditing());
  grid.SelectClick(1, 1, false, false);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(std::make_pair(grid.GetCurrentCol(), grid.GetCurrentRow()), std::make_pair(1, 1L));
  EXPECT_TRUE(grid.IsSelected(1, 1));
  EXPECT_EQ(grid.QuickGetText(1, 0), L"27.50");
  EXPECT_TRUE(grid.reals.empty());
  dw::test::TypeIntoCell(grid, L"27.9");
  EXPECT_TRUE(dw::test::CommitTypedCell(grid));
  EXPECT_EQ(grid.reals, std::vector<double>{27.9});
  EXPECT_EQ(grid.realRows, std::vector<long>{1});

  // An edit whose text is refused by the click itself holds the cursor; the next click goes.
  grid.GotoCell(1, 2);
  dw::test::TypeIntoCell(grid, L"1,5");
  grid.SelectClick(1, 0, false, false);
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_EQ(grid.GetCurrentRow(), 2);
  EXPECT_FALSE(grid.IsSelected(1, 0));
  grid.SelectClick(1, 0, false, false);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.GetCurrentRow(), 0);
  EXPECT_EQ(grid.realRows, std::vector<long>{1});

  // A negative integer refused without an open editor (the value handed over directly).
  EXPECT_FALSE(grid.ApplyEditedValue(0, 0, 1, true, L"-4", false));
  EXPECT_EQ(grid.GotoCell(0, 1), dw::UG_ERROR);
  grid.SelectClick(0, 2, false, false);
  EXPECT_EQ(grid.GetCurrentRow(), 2);
}

// Each key acts with exactly its modifiers; the keys of the edit commands pass to the window
// until those commands take them.
TEST_F(HxGridFixture, GridKeysActWithExactlyTheirModifiers) {
  enum { kNone = 0, kCtrl = 1, kShift = 2, kAlt = 4 };
  struct Case {
    const char* what;
    int key, mods;
    bool taken;
    bool selectedAll, rowHighlighted, editing;
    long rows;
  } cases[] = {
      {"Ctrl+A", 'A', kCtrl, true, true, false, false, 3},
      {"Ctrl+Shift+A", 'A', kCtrl | kShift, false, false, false, false, 3},
      {"Ctrl+Space", ' ', kCtrl, true, false, true, false, 3},
      {"Alt+Ctrl+Space", ' ', kCtrl | kAlt, false, false, false, false, 3},
      {"F2", 341, kNone, true, false, false, true, 3},
      {"Shift+F2", 341, kShift, false, false, false, false, 3},
      {"Ctrl+I without Add Row", 'I', kCtrl, true, false, false, false, 3},
      {"Ctrl+C (an edit command's: copies, selects nothing)", 'C', kCtrl, true, false, false, false, 3},
      {"Esc", 27, kNone, true, false, false, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NumberGrid g;
    dw::test::FakeUGView v;
    g.AttachView(&v);
    g.SetNumberRows(3);
    g.GotoCell(0, 1);
    g.SetModifiers(c.mods & kCtrl, c.mods & kShift, c.mods & kAlt);
    int key = c.key;
    g.OnKeyDown(&key, false);
    EXPECT_EQ(key == 0, c.taken);
    EXPECT_EQ(g.IsSelected(2, 2) && g.IsSelected(0, 0), c.selectedAll);
    EXPECT_EQ(g.IsHighlightRow() && g.IsSelected(2, 1), c.rowHighlighted);
    EXPECT_EQ(g.IsEditing(), c.editing);
    EXPECT_EQ(g.GetNumberRows(), c.rows);
    g.SetModifiers(false, false, false);
  }
  // F2 opens no editor on a read-only cell; a key that was already processed does nothing.
  grid.SetNumberRows(2);
  grid.QuickSetReadOnly(0, 0, true);
  grid.GotoCell(0, 0);
  int f2 = 341;
  grid.OnKeyDown(&f2, false);
  EXPECT_FALSE(grid.IsEditing());
  grid.SetModifiers(true, false, false);
  int ctrlA = 'A';
  grid.OnKeyDown(&ctrlA, true);
  EXPECT_EQ(ctrlA, 'A');
  EXPECT_FALSE(grid.HasSelection());
  grid.SetModifiers(false, false, false);
}

TEST_F(HxGridFixture, LineMoveTargetsStopAtTheEnds) {
  struct Case {
    long rows, current;
    int kind;
    bool allowed, ok;
    long target;
  } cases[] = {
      {5, 2, 0, true, true, 1},   {5, 2, 1, true, true, 3},   {5, 2, 4, true, true, 0},
      {5, 2, 5, true, true, 4},   {5, 0, 0, true, false, -1}, {5, 0, 4, true, false, 0},
      {5, 4, 1, true, false, 5},  {5, 4, 5, true, false, 4},  {5, 2, 2, true, false, -1},
      {5, 2, 3, true, false, -1}, {5, 2, 6, true, false, -1}, {5, 2, 0, false, false, -1},
      {1, 0, 1, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, row " << c.current << ", kind " << c.kind);
    NumberGrid g;
    dw::test::FakeUGView v;
    g.AttachView(&v);
    g.SetRowMoves(c.allowed);
    g.SetNumberRows(c.rows);
    g.GotoCell(0, c.current);
    long current = -2, target = -2;
    EXPECT_EQ(g.GetLineMoveTarget(c.kind, &current, &target), c.ok);
    EXPECT_EQ(current, c.current);
    if (c.ok) {
      EXPECT_EQ(target, c.target);
    }
  }
}

TEST_F(HxGridFixture, EnterInTheLastRowAddsARowOnlyWhenAsked) {
  grid.SetNumberRows(2);
  grid.GetEditClass()->SetCursorDir(dw::UG_EDIT_DOWN);
  grid.GotoCell(1, 1);
  grid.CharDown(L'\r');
  EXPECT_EQ(grid.GetNumberRows(), 2);  // the control's rule: past the last row, stay
  EXPECT_EQ(grid.GetCurrentRow(), 1);
  grid.EnableAddOnEnter();
  grid.CharDown(L'\r');
  EXPECT_EQ(grid.GetNumberRows(), 3);
  EXPECT_EQ(grid.GetCurrentRow(), 2);
  EXPECT_TRUE(grid.RowHasObject(2));
  EXPECT_FALSE(grid.RowHasObject(0));
}

TEST_F(HxGridFixture, RepeatedSetupAddsNothingAndSlaveModeClearsRowCapabilities) {
  const int sources = grid.GetNumberDataSources(), fonts = grid.GetNumberFonts(), list = grid.GetDropListTypeIndex();
  const unsigned format = grid.GetPrivateClipboardFormatId();
  dw::CGridEdit* editor = grid.GetEditClass();
  grid.OnSetup();
  EXPECT_NE(format, 0u);
  EXPECT_EQ(grid.GetPrivateClipboardFormatId(), format);
  EXPECT_EQ(grid.GetNumberDataSources(), sources);
  EXPECT_EQ(sources, 1);
  EXPECT_EQ(grid.GetNumberFonts(), fonts);
  EXPECT_EQ(fonts, 2);
  EXPECT_EQ(grid.GetDropListTypeIndex(), list);
  EXPECT_EQ(grid.GetEditClass(), editor);
  EXPECT_TRUE(grid.CanInsertRow());
  EXPECT_EQ(grid.GetNumberBitmaps(), 1);  // the heading bitmap, once
  EXPECT_EQ(grid.GetTabBackColor(), dw::kUGSysAppWorkspace);
  grid.SetCellParam(-1, 0, 1);
  EXPECT_TRUE(grid.IsRowProcessable(0));  // a row with an object may be deleted

  dw::shell::CHxSettings slave;
  slave.m_bMasterMode = false;
  for (bool again : {false, true}) {
    NumberGrid g;
    g.SetSettings(&slave);
    g.setFlagsAgain = again;
    dw::test::FakeUGView v;
    g.AttachView(&v);
    EXPECT_EQ(g.CanInsertRow(), again);
    EXPECT_EQ(g.CanAddRow(), again);
    EXPECT_FALSE(g.CanInsertRowAtCursor());
    EXPECT_FALSE(g.CanAddRowOnEnter());
    g.SetCellParam(-1, 0, 1);
    EXPECT_FALSE(g.IsRowProcessable(0));  // row deletion stays cleared
    g.SetModifiers(true, false, false);
    int ctrlI = 'I';
    g.OnKeyDown(&ctrlI, false);
    EXPECT_EQ(g.GetNumberRows(), again ? 2 : 1);
  }
}

TEST_F(HxGridFixture, HeadingDoubleClickSortsAscendingThenDescending) {
  grid.SetNumberRows(3);
  grid.OnTH_DClicked(1, -1, false);  // no row-number column: sort state 0
  EXPECT_EQ(grid.GetSortState(), 0);
  const double values[] = {5, 2, 9};
  for (long r = 0; r < 3; ++r) grid.QuickSetNumber(1, r, values[r]);
  NumberGrid sorted;
  sorted.SetRowNumberColumn(2);
  dw::test::FakeUGView v;
  sorted.AttachView(&v);
  EXPECT_EQ(sorted.GetSortColumn(), 2);
  EXPECT_EQ(sorted.GetSortState(), 1);
  EXPECT_EQ(sorted.GetColWidth(2), 60);  // held between 30 and 60
  sorted.SetNumberRows(3);
  for (long r = 0; r < 3; ++r) sorted.QuickSetNumber(1, r, values[r]);
  sorted.OnTH_DClicked(1, -1, false);
  EXPECT_EQ(sorted.GetSortState(), 1);
  EXPECT_EQ(sorted.QuickGetText(1, 0), L"2.00");
  sorted.OnTH_DClicked(1, -1, false);
  EXPECT_EQ(sorted.GetSortState(), 2);
  EXPECT_EQ(sorted.QuickGetText(1, 0), L"9.00");
  CUGCell heading;
  sorted.GetCell(1, -1, &heading);
  EXPECT_EQ(heading.GetCellType(), dw::UGCT_SORTARROW);
  EXPECT_EQ(heading.GetCellTypeEx(), dw::UGCT_SORTARROWDOWN);
  sorted.GetCell(2, -1, &heading);
  EXPECT_EQ(heading.GetCellType(), dw::UGCT_NORMAL);
}

TEST_F(HxGridFixture, EscKeepsALockedHighlight) {
  grid.SetNumberRows(4);
  grid.SelectRowAt(2);
  EXPECT_TRUE(grid.IsHighlightRow());
  EXPECT_TRUE(grid.IsSelected(2, 2));
  grid.LockHighlight(true);
  int esc = 27;
  grid.OnKeyDown(&esc, false);
  EXPECT_TRUE(grid.IsHighlightRow());
  EXPECT_TRUE(grid.IsSelected(0, 2));
  grid.LockHighlight(false);
  esc = 27;
  grid.OnKeyDown(&esc, false);
  EXPECT_FALSE(grid.IsHighlightRow());
  EXPECT_FALSE(grid.HasSelection());
}

TEST_F(HxGridFixture, ColumnsGrowToTheirWidestTextAndNeverShrink) {
  grid.SetTextMeasure([](const std::wstring& t) { return dw::test::CharCellMeasure(t, 10); });
  grid.SetNumberCols(4);
  grid.SetNumberRows(2);
  CUGCell list;
  list.SetCellType(dw::UGCT_DROPLIST);
  list.SetLabelText(L"a\nlonger entry\n");
  grid.SetColDefault(2, &list);
  grid.QuickSetText(0, 1, L"  twelve chars  ");    // trimmed: 12 chars
  grid.QuickSetText(1, 0, std::wstring(200, L'x'));  // far too wide
  grid.SetColWidth(3, 300);
  grid.QuickSetText(3, 0, L"short");
  grid.AutoFitColumns();
  EXPECT_EQ(grid.GetColWidth(0), 12 * 10 + 16);  // margin class 3: 2 x 8
  EXPECT_EQ(grid.GetColWidth(1), 1024);
  EXPECT_EQ(grid.GetColWidth(2), 12 * 10 + 16 + 20);  // its longest entry, + 20 for the list
  EXPECT_EQ(grid.GetColWidth(3), 300);
  EXPECT_EQ(grid.GetColMinWidth(0), 136);
}

}  // namespace

namespace {

// The object-id block of the grid's own format: read back word for word, cleared only by an id
// it names, and refused whole when damaged.
TEST_F(HxGridFixture, ObjectIdBlockIsReadAndClearedByTheIdsItNames) {
  dw::CUGFakeClipboard clipboard;
  EXPECT_TRUE(grid.GetClipboardIds().empty());  // no clipboard given
  grid.SetClipboard(&clipboard);
  EXPECT_EQ(grid.GetPrivateClipboardFormat(), "HxGrid");
  clipboard.SetBlocks({{"HxGrid", grid.EncodeIdBlock({7, -9})}}, nullptr);
  EXPECT_EQ(grid.GetClipboardIds(), (std::vector<std::int32_t>{3, 7, -9}));
  EXPECT_FALSE(grid.ClearClipboardIfHolds(3));  // the count is no id
  EXPECT_FALSE(grid.ClearClipboardIfHolds(8));
  EXPECT_TRUE(clipboard.HasFormat("HxGrid"));
  EXPECT_TRUE(grid.ClearClipboardIfHolds(-9));
  EXPECT_FALSE(clipboard.HasFormat("HxGrid"));
  EXPECT_FALSE(grid.ClearClipboardIfHolds(7));

  struct Case {
    const char* what;
    std::string bytes;
  } damaged[] = {
      {"empty", ""},
      {"under one word", std::string("\x01\x00\x00", 3)},
      {"count 0", std::string("\x00\x00\x00\x00", 4)},
      {"negative count", std::string("\xff\xff\xff\xff\x05\x00\x00\x00", 8)},
      {"count past the block", std::string("\x03\x00\x00\x00\x05\x00\x00\x00", 8)},
  };
  for (const Case& c : damaged) {
    clipboard.SetBlocks({{"HxGrid", c.bytes}}, nullptr);
    EXPECT_TRUE(grid.GetClipboardIds().empty()) << c.what;
    EXPECT_FALSE(grid.ClearClipboardIfHolds(5)) << c.what;
    EXPECT_TRUE(clipboard.HasFormat("HxGrid")) << c.what;
  }
  // Words past the count and the document's tag and kind are not read.
  clipboard.SetBlocks({{"HxGrid", grid.EncodeIdBlock({5}) + std::string("\x06\x00\x00\x00", 4)}}, nullptr);
  EXPECT_EQ(grid.GetClipboardIds(), (std::vector<std::int32_t>{2, 5}));

  // A grid of another object kind keeps its own format, registered once per name.
  NumberGrid spans;
  spans.SetPrivateClipboardFormat("span");
  spans.SetClipboard(&clipboard);
  dw::test::FakeUGView v;
  spans.AttachView(&v);
  EXPECT_TRUE(spans.GetClipboardIds().empty());
  clipboard.SetBlocks({{"span", spans.EncodeIdBlock({4})}}, nullptr);
  EXPECT_EQ(spans.GetClipboardIds(), (std::vector<std::int32_t>{2, 4}));
  EXPECT_TRUE(grid.GetClipboardIds().empty());
  EXPECT_EQ(spans.GetPrivateClipboardFormatId(), dw::UGRegisterClipboardFormat("span"));
  EXPECT_NE(spans.GetPrivateClipboardFormatId(), grid.GetPrivateClipboardFormatId());
}

// A choice in either drop-list kind, a check box and the spin buttons reach the value hooks
// through the control's notifications; a row without object hears nothing.
class ListGrid : public NumberGrid {
 public:
  std::vector<std::pair<std::string, long>> heard;
  bool SetCellListIndex(int, long, int index, bool interactive) override {
    heard.emplace_back(interactive ? "list" : "list?", index);
    return index != 2;
  }
  bool SetCellCheck(int, long, bool checked, bool) override {
    heard.emplace_back("check", checked);
    return true;
  }
  bool SetCellSpin(int, long, int step, const std::wstring& text, bool) override {
    heard.emplace_back(text.empty() ? "spin" : "spin?", step);
    return true;
  }
};

TEST(HxGridNotices, CellControlsReachTheValueHooks) {
  ListGrid grid;
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  grid.AddObjectRow(true, 0);
  grid.SetNumberCols(5);
  for (int c : {0, 1}) {
    grid.QuickSetCellType(c, 1, c == 0 ? dw::UGCT_DROPLIST : grid.GetDropListTypeIndex());
    grid.QuickSetLabelText(c, 1, L"a\nb\nc\n");
  }
  grid.QuickSetCellType(2, 1, dw::UGCT_CHECKBOX);
  grid.QuickSetCellType(3, 1, dw::UGCT_SPIN);
  grid.QuickSetCellType(0, 0, dw::UGCT_CHECKBOX);
  ASSERT_TRUE(grid.RowHasObject(1));
  ASSERT_FALSE(grid.RowHasObject(0));
  EXPECT_TRUE(grid.ChooseDropListEntry(0, 1, 1));
  EXPECT_TRUE(grid.ChooseDropListEntry(1, 1, 0));
  EXPECT_FALSE(grid.ChooseDropListEntry(1, 1, 2));  // the object refused it
  EXPECT_FALSE(grid.IsEditAccepted());
  EXPECT_TRUE(grid.ToggleCheck(2, 1));
  EXPECT_TRUE(grid.SpinStep(3, 1, true));
  EXPECT_TRUE(grid.SpinStep(3, 1, false));
  EXPECT_TRUE(grid.IsEditAccepted());
  EXPECT_FALSE(grid.ToggleCheck(0, 0));  // no object in the row
  EXPECT_EQ(grid.heard, (std::vector<std::pair<std::string, long>>{
                            {"list", 1}, {"list", 0}, {"list", 2}, {"check", 1}, {"spin", 0}, {"spin", 1}}));
  EXPECT_EQ(grid.GetDropListSel(0, 1), 1);
}

}  // namespace

namespace {

// The popup menu is built from the resource's sub-menus by the grid's row capabilities, after
// slave mode has cleared them.
TEST(HxGridMenu, PopupMenuFollowsTheRowCapabilities) {
  using dw::UGMenuItem;
  const CHxGrid::MenuResource resource = [] {
    CHxGrid::MenuResource r(34);
    r[1] = {{32973, L"Line &Up\tCtrl+U", {}}, {32974, L"Line D&own\tCtrl+D", {}}};
    r[7] = {{57634, L"&Copy", {}}};
    r[2] = {{32861, L"&Insert Row\tIns", {}}};
    r[31] = {{0, L"", {}}, {33321, L"Add Row", {}}};
    r[32] = {{33321, L"Add Row", {}}};
    r[33] = {{33345, L"Insert Row", {}}};
    r[14] = {{0, L"", {}}, {0, L"More", {{32905, L"Refresh\tF12", {}}}}};
    return r;
  }();
  CHxGrid::SetMenuResource(&resource);
  struct FlagGrid : NumberGrid {
    FlagGrid(bool moves, bool insert, bool atCursor, bool add) {
      m_rowMovesAllowed = moves;
      m_insertRowAllowed = insert;
      m_insertAtCursorAllowed = atCursor;
      m_addRowAllowed = add;
    }
  };
  struct Case {
    bool moves, insert, atCursor, add, master;
    std::vector<int> ids;
  } cases[] = {
      {true, true, false, true, true, {32973, 32974, 32861, 33321}},
      {true, true, true, false, true, {32973, 32974, 32861}},
      {false, false, true, true, true, {57634, 33345, 33321}},
      {false, false, false, true, true, {57634, 0, 33321}},
      {false, false, false, false, true, {57634}},
      {true, true, true, true, false, {32973, 32974}},  // slave mode: no row items
  };
  for (const Case& c : cases) {
    dw::shell::CHxSettings settings;
    settings.m_bMasterMode = c.master;
    FlagGrid grid(c.moves, c.insert, c.atCursor, c.add);
    grid.SetSettings(&settings);
    dw::test::FakeUGView view;
    grid.AttachView(&view);
    std::vector<int> ids;
    for (const UGMenuItem& item : grid.GetPopupMenu()) ids.push_back(item.id);
    EXPECT_EQ(ids, c.ids) << c.moves << c.insert << c.atCursor << c.add << c.master;
    EXPECT_TRUE(grid.IsPopupMenuEnabled());
    grid.AddPopupMenuItems(14);
    ASSERT_EQ(grid.GetPopupMenu().size(), c.ids.size() + 2);
    EXPECT_EQ(grid.GetPopupMenu().back().items.front().id, 32905);  // sub-menus come whole
    grid.ReplacePopupMenu(99);  // outside the resource
    EXPECT_TRUE(grid.GetPopupMenu().empty());
  }
  CHxGrid::SetMenuResource(nullptr);
}

// The program's own menu: a grid with line moves and Insert Row gets the edit items, the moves
// and Insert Row; the grids' own sub-menus start with a separator; texts in the interface's
// language.
TEST(HxGridMenu, ProgramMenuInBothLanguages) {
  using dw::UGMenuItem;
  const dw::Language before = dw::GetUiLanguage();
  auto ids = [](const std::vector<UGMenuItem>& items) {
    std::vector<int> out;
    for (const UGMenuItem& item : items) out.push_back(item.id);
    return out;
  };
  for (const dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    dw::SetUiLanguage(language);
    NumberGrid grid;
    dw::test::FakeUGView view;
    grid.AttachView(&view);
    EXPECT_EQ(ids(grid.GetPopupMenu()), (std::vector<int>{57635, 57634, 57637, 57632, 0, 57642, 32863, 32775, 0, 57636,
                                                          32865, 57641, 0, 32862, 0, 32973, 32974, 32975, 32976, 0,
                                                          32861}));
    EXPECT_EQ(grid.GetPopupMenu()[1].text,
              language == dw::Language::English ? L"&Copy\tCtrl+C" : L"コピー(&C)\tCtrl+C");
    const CHxGrid::MenuResource& resource = dw::HxGridMenuResource(language);
    ASSERT_EQ(resource.size(), 34u);
    for (int sub : {2, 3, 8, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33}) {
      ASSERT_FALSE(resource[sub].empty()) << sub;
      EXPECT_TRUE(resource[sub].front().IsSeparator()) << sub;
    }
    EXPECT_EQ(ids(resource[20]), (std::vector<int>{0, 33201, 33190, 0, 32877, 32870, 32864}));
  }
  dw::SetUiLanguage(before);
}

}  // namespace

namespace {

TEST_F(HxGridFixture, SelectedColumnsAndRowsFollowTheEnumeration) {
  grid.SetNumberRows(4);
  std::vector<unsigned> cols, rows;
  grid.GotoCell(2, 3);
  grid.GetSelectedColsAndRows(&cols, &rows);  // no selection: the current cell
  EXPECT_EQ(cols, (std::vector<unsigned>{2}));
  EXPECT_EQ(rows, (std::vector<unsigned>{3}));
  grid.SelectRange(0, 0, 1, 1);
  grid.SelectRange(1, 1, 2, 1);  // overlaps the first block in (1, 1)
  grid.GetSelectedColsAndRows(&cols, &rows);
  EXPECT_EQ(cols, (std::vector<unsigned>{0, 1, 0, 1, 2}));
  EXPECT_EQ(rows, (std::vector<unsigned>{0, 0, 1, 1, 1}));
}

}  // namespace
