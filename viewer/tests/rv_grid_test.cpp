// The viewer grid framework's rules on the grid control's headless view and the in-memory
// clipboard: typed entries read whole, the typed clipboard payloads, paste acceptance, Enter, Insert,
// sort, Delete and the row hooks.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "base/tests/locale_helper.h"
#include "base/text/format.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/typing.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/model/rv_grid.h"

namespace dw::viewer {
namespace {

// These values are positions in kTestColumns, so the two lists must keep the same order. They also
// lead each logged store call: "2,0=12.500000" is column kLength, row 0.
enum : int { kName = 0, kCount = 1, kLength = 2, kKind = 3, kDone = 4, kNote = 5, kDigits = 6 };

// The second number of a column is the id of its heading text and the fifth, where not 0, the id
// of its drop list entries. Both are answered by the loader set in SetUp, so an id added here
// needs a text there.
constexpr RvGridColumn kTestColumns[] = {
    {1, 1, 0, 0, 0, 1, 0, 0, 0},   // text
    {1, 2, 0, 0, 0, 2, 0, 0, 1},   // integer, fixable
    {1, 3, 0, 0, 0, 2, 2, 0, 1},   // double, two decimals, fixable
    {1, 4, 1, 0, 10, 1, 0, 0, 0},  // drop list of three entries
    {1, 5, 2, 0, 0, 2, 0, 0, 0},   // check box
    {1, 6, 0, 0, 0, 1, 0, 1, 0},   // read-only text
    {1, 7, 5, 0, 0, 2, 0, 0, 0},   // spin
};

// Stands in for a grid that writes to a project: the store hooks log what they are given and
// accept or refuse it by row, so a test can tell a value that was never offered from one that was
// offered and turned down.
class TestGrid : public CRvDlgGrid {
 public:
  std::vector<std::wstring> stored;  // "col,row=value" per store call
  long refuseRow = -1;               // stores on this row are refused
  // Fill hands out keys from 1, so -1 matches none of its rows and they may all be deleted until a
  // test sets this.
  int32_t keepKey = -1;              // OnRowDeleting refuses the row with this key
  bool StoreInteger(int c, long r, int32_t v) override { return Log(c, r, std::to_wstring(v)); }
  // "%f" prints six decimals whatever the column shows, so 12.5 typed into the two-decimal column
  // is logged as "2,0=12.500000".
  bool StoreDouble(int c, long r, double v) override { return Log(c, r, FormatW(L"%f", v)); }  // in any locale
  bool StoreText(int c, long r, const std::wstring& v) override { return Log(c, r, v); }
  bool StoreListIndex(int c, long r, int32_t v) override { return Log(c, r, std::to_wstring(v)); }
  bool StoreCheck(int c, long r, bool v) override { return Log(c, r, v ? L"on" : L"off"); }
  bool OnRowDeleting(long row) override { return GetRowKey(row) != keepKey; }

 private:
  bool Log(int c, long r, const std::wstring& v) {
    // Logged before the answer is worked out, so a refused call is in the list too. The paste test
    // relies on this to see that the refused row was the last one tried.
    stored.push_back(std::to_wstring(c) + L"," + std::to_wstring(r) + L"=" + v);
    return r != refuseRow;
  }
};

class RvGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.SetColumns(kTestColumns, static_cast<int>(std::size(kTestColumns)));
    // An id without a text here gives an empty string, not a failure, so a missing entry shows up
    // as a blank heading or message. In the message text, %1 takes the column's heading and %2
    // what was typed.
    grid.SetStringLoader([](uint32_t id) -> std::wstring {
      static const std::map<uint32_t, std::wstring> texts = {
          {1, L"Name"}, {2, L"Count"}, {3, L"Length"}, {4, L"Kind"}, {5, L"Done"}, {6, L"Note"}, {7, L"Digits"},
          {10, L"Alpha\nBeta\nGamma\n"}, {IDS_GRID_NOT_A_NUMBER, L"%1: \"%2\" is not a number."}};
      auto it = texts.find(id);
      return it == texts.end() ? std::wstring() : it->second;
    });
    grid.SetClipboard(&clipboard);
    grid.AttachView(&view);
  }
  // Rows with keys 1..n and the given texts in the name column.
  void Fill(const std::vector<std::wstring>& names) {
    // Some tests call Fill repeatedly. Setting the row count first drops the rows an earlier step
    // appended or inserted, so each call starts again with exactly the given names.
    grid.SetNumberRows(static_cast<long>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
      const long r = static_cast<long>(i);
      grid.FillRowDefaults(r);
      // Keys start at 1 because 0 marks a row without a key, which refuses to be edited.
      grid.SetRowKey(r, static_cast<int32_t>(i + 1));
      grid.QuickSetText(kName, r, names[i]);
    }
  }
  std::string Block(const char* format) {
    std::string bytes;
    return clipboard.GetBlock(format, &bytes) ? bytes : std::string("<none>");
  }

  TestGrid grid;
  CUGFakeClipboard clipboard;
  dw::test::FakeUGView view;
};

// Every key goes into a number column's editor and the whole text is read when the edit ends,
// the same in every locale: the number it plainly is, or a warning naming the column and the
// text, nothing stored, the cell as it was and the editor still open on the text.
TEST_F(RvGridTest, TypedEntriesAreReadWholeOrToldInEveryLocale) {
  // Fill gives the row a key, without which no cell of it would open for typing.
  Fill({L"a"});
  struct Case {
    int col;
    const wchar_t* typed;
    const wchar_t* stored;  // nullptr: refused
  };
  // The escapes are the Unicode minus sign (U+2212) and full-width digits, full stop and comma.
  // They read as their plain forms do: full-width "12.5" is stored as 12.5, while the full-width
  // comma is refused like the plain one. The comma stays refused in locales where it is the
  // decimal sign.
  const Case cases[] = {
      {kLength, L"12,5", nullptr},
      {kLength, L"1.2.3", nullptr},
      {kLength, L"1e3", nullptr},
      {kLength, L" 12", L"2,0=12.000000"},
      {kLength, L"12 ", L"2,0=12.000000"},
      {kLength, L"\u22125", L"2,0=-5.000000"},
      {kLength, L"\uFF11\uFF12\uFF0E\uFF15", L"2,0=12.500000"},
      {kLength, L"\uFF11\uFF12\uFF0C\uFF15", nullptr},
      {kCount, L"a", nullptr},
      {kCount, L"1.5", nullptr},
      {kCount, L"\uFF17", L"1,0=7"},
  };
  for (const char* locale : dw::test::kEveryLocale) {
    ASSERT_TRUE(dw::test::UseLocale(locale)) << locale;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << locale << " " << testing::PrintToString(std::wstring(c.typed)));
      // A new scripted interface for each case starts with no messages, so the count of one
      // further down belongs to this entry alone.
      CScriptedUserInterface ui;
      CUserInterfaceScope scope(ui);
      grid.stored.clear();
      grid.GotoCell(c.col, 0);
      // Accepted cases leave their value in the cell for the cases after them, so the text to
      // compare with is read afresh each time instead of being taken as empty.
      const std::wstring before = grid.QuickGetText(c.col, 0);
      dw::test::TypeIntoCell(grid, c.typed);
      // The editor must hold exactly what was typed. A key filtered out on the way in would turn
      // "1e3" into "13", a valid number that nobody typed.
      EXPECT_EQ(grid.GetEditText(), c.typed);
      EXPECT_EQ(dw::test::CommitTypedCell(grid), c.stored != nullptr);
      if (c.stored) {
        EXPECT_EQ(grid.stored, std::vector<std::wstring>{c.stored});
        EXPECT_TRUE(ui.shownMessages.empty());
        continue;
      }
      EXPECT_TRUE(grid.stored.empty());
      EXPECT_EQ(grid.QuickGetText(c.col, 0), before);
      EXPECT_TRUE(grid.IsEditing());
      ASSERT_EQ(ui.shownMessages.size(), 1u);
      EXPECT_EQ(ui.shownMessages[0].text,
                std::wstring(c.col == kLength ? L"Length" : L"Count") + L": \"" + c.typed + L"\" is not a number.");
      EXPECT_EQ(ui.shownMessages[0].icon, MsgIcon::Warning);
      // A refused entry leaves the editor open, so it is closed here before the next case moves to
      // its own cell.
      grid.CancelEdit();
    }
  }
  // The locale belongs to the whole process and would otherwise carry over into the tests that run
  // after this one.
  std::setlocale(LC_ALL, "C");
}

TEST_F(RvGridTest, SetUpBuildsHeadingsDefaultsAndTheMenu) {
  EXPECT_EQ(grid.GetNumberCols(), 7);
  EXPECT_EQ(grid.GetNumberRows(), 1);
  EXPECT_EQ(grid.QuickGetText(kKind, -1), L"Kind");
  // The entries come from "Alpha\nBeta\nGamma\n": the line break at the end closes the last entry
  // and does not add an empty fourth.
  EXPECT_EQ(grid.Entries(kKind), (std::vector<std::wstring>{L"Alpha", L"Beta", L"Gamma"}));
  CUGCell cell;
  grid.GetColDefault(kKind, &cell);
  EXPECT_EQ(cell.GetCellType(), grid.DropListIndex());
  grid.GetColDefault(kDigits, &cell);
  EXPECT_EQ(cell.GetCellType(), grid.SpinIndex());
  grid.GetColDefault(kNote, &cell);
  EXPECT_TRUE(cell.GetReadOnly());
  EXPECT_EQ(cell.GetTextColor(), kRvReadOnlyText);
  grid.GetColDefault(kLength, &cell);
  EXPECT_EQ(cell.GetAlignment(), kRvAlignRight);
  // Fixable columns carry the heading bitmap, the others none.
  grid.GetCell(kCount, -1, &cell);
  EXPECT_GE(cell.GetBitmap(), 0);
  grid.GetCell(kName, -1, &cell);
  EXPECT_EQ(cell.GetBitmap(), -1);
  ASSERT_EQ(grid.GetPopupMenu().size(), 12u);
  EXPECT_EQ(grid.GetPopupMenu()[0].id, kRvCmdEditCut);
  EXPECT_TRUE(grid.GetPopupMenu()[4].IsSeparator());
  EXPECT_EQ(grid.GetPopupMenu()[11].id, kRvCmdMoveDown);
}

TEST_F(RvGridTest, CopiedCellsCarryTheirTypedPayloadBesideTheText) {
  struct Case {
    int col;
    const wchar_t* text;
    const char* format;
    std::string bytes;
  };
  const double half = 1.5;
  std::string real(8, '\0');
  std::memcpy(real.data(), &half, 8);  // the machine is little-endian, as the clipboard
  // Integers are four bytes, lowest first: -300 is 0xFFFFFED4, hence d4 fe ff ff. "Delta" is not
  // among the list's entries and goes out as index -1, four ff bytes. Text is UTF-16 with a
  // two-byte terminator, so two characters take six bytes. The lengths are spelled out because a
  // std::string built from a bare literal would stop at the first zero byte.
  const Case cases[] = {
      {kCount, L"-300", "hxinteger", std::string("\xd4\xfe\xff\xff", 4)},
      {kLength, L"1.50", "hxdouble", real},
      {kKind, L"Beta", "hxcombo", std::string("\x01\x00\x00\x00", 4)},
      {kKind, L"Delta", "hxcombo", std::string("\xff\xff\xff\xff", 4)},
      {kDone, L"1", "hxcheckbox", std::string("\x01\x00\x00\x00", 4)},
      {kName, L"a\u00e9", "hxstring", std::string("a\0\xe9\0\0\0", 6)},
      {kDigits, L"7", "hxinteger", std::string("\x07\x00\x00\x00", 4)},
  };
  Fill({L"x"});
  for (const Case& c : cases) {
    // Written straight into the cell, past the list's own choice, which is how "Delta" can stand
    // in a drop list that does not offer it.
    grid.QuickSetText(c.col, 0, c.text);
    grid.GotoCell(c.col, 0);
    grid.ClearSelections();
    grid.OnEditCopy();
    EXPECT_EQ(Block(c.format), c.bytes) << c.format;
    std::wstring text;
    ASSERT_TRUE(clipboard.GetText(&text));
    // The clipboard text may go on with a cell or line separator, so the comparison stops at the
    // first tab or line break.
    EXPECT_EQ(text.substr(0, text.find_first_of(L"\t\r\n")), c.text);
  }
}

TEST_F(RvGridTest, ANonNumberInANumberCellLeavesTheClipboardAsItWas) {
  Fill({L"x"});
  // Text put there beforehand shows both ways of going wrong: a clipboard emptied by the failed
  // copy and one overwritten with "abc".
  clipboard.SetText(L"kept");
  for (int col : {kCount, kLength}) {
    grid.QuickSetText(col, 0, L"abc");
    grid.GotoCell(col, 0);
    grid.OnEditCopy();
    std::wstring text;
    ASSERT_TRUE(clipboard.GetText(&text));
    EXPECT_EQ(text, L"kept");
    EXPECT_FALSE(clipboard.HasFormat("hxinteger"));
    EXPECT_FALSE(clipboard.HasFormat("hxdouble"));
  }
}

TEST_F(RvGridTest, AListIndexBeyondTheEntriesIsRefusedBeforeAnythingChanges) {
  Fill({L"a", L"b"});
  // Choosing an entry this way does not pass through the store hooks, so the log is still empty
  // when the paste is tried.
  grid.SelectListEntry(kKind, 0, 1);
  grid.SelectListEntry(kKind, 1, 1);
  const std::wstring before = L"Beta";
  // The list has three entries, indices 0 to 2, so 3 is the first value out of range.
  clipboard.SetBlocks({{"hxcombo", std::string("\x03\x00\x00\x00", 4)}}, nullptr);
  grid.SelectRange(kKind, 0, kKind, 1);
  EXPECT_FALSE(grid.CanPaste());
  // Called although CanPaste has said no: the paste has to refuse by itself, before the first cell
  // is touched.
  grid.OnEditPaste();
  EXPECT_EQ(grid.QuickGetText(kKind, 0), before);
  EXPECT_EQ(grid.QuickGetText(kKind, 1), before);
  EXPECT_TRUE(grid.stored.empty());

  // The last entry pastes into both.
  clipboard.SetBlocks({{"hxcombo", std::string("\x02\x00\x00\x00", 4)}}, nullptr);
  grid.SelectRange(kKind, 0, kKind, 1);
  ASSERT_TRUE(grid.CanPaste());
  grid.OnEditPaste();
  EXPECT_EQ(grid.QuickGetText(kKind, 0), L"Gamma");
  EXPECT_EQ(grid.QuickGetText(kKind, 1), L"Gamma");
  EXPECT_EQ(grid.stored, (std::vector<std::wstring>{L"3,0=2", L"3,1=2"}));
}

TEST_F(RvGridTest, PasteNeedsOneKindAndStopsAtTheFirstRefusedCell) {
  Fill({L"a", L"b", L"c"});
  // The byte 2a is 42, the value looked for in the cells below.
  clipboard.SetBlocks({{"hxinteger", std::string("\x2a\x00\x00\x00", 4)}}, nullptr);
  // Cells of another kind in the selection: no paste.
  grid.SelectRange(kName, 0, kCount, 0);
  EXPECT_FALSE(grid.CanPaste());
  // A read-only plain column: no paste.
  grid.ClearSelections();
  grid.SelectRange(kNote, 0, kNote, 0);
  EXPECT_FALSE(grid.CanPaste());

  grid.ClearSelections();
  // Row 0 takes the value, row 1 is offered it and refuses, and row 2 is never reached. That gives
  // two log entries for three selected cells, and the selection is dropped even though the paste
  // broke off.
  grid.refuseRow = 1;
  grid.SelectRange(kCount, 0, kCount, 2);
  ASSERT_TRUE(grid.CanPaste());
  grid.OnEditPaste();
  EXPECT_EQ(grid.stored, (std::vector<std::wstring>{L"1,0=42", L"1,1=42"}));
  EXPECT_EQ(grid.QuickGetText(kCount, 0), L"42");
  EXPECT_EQ(grid.QuickGetText(kCount, 1), L"42");  // shown, not taken
  EXPECT_EQ(grid.QuickGetText(kCount, 2), L"");
  EXPECT_FALSE(grid.HasSelection());
}

TEST_F(RvGridTest, PastedTextRoundTripsThroughItsUtf16Block) {
  Fill({L"a", L"b"});
  // The last character lies above U+FFFF and takes two UTF-16 units, so a conversion that handles
  // one unit per character would damage it.
  grid.QuickSetText(kName, 0, L"管路 \U0001F600");
  grid.GotoCell(kName, 0);
  grid.OnEditCopy();
  grid.GotoCell(kName, 1);
  grid.OnEditPaste();
  EXPECT_EQ(grid.QuickGetText(kName, 1), L"管路 \U0001F600");
  std::wstring decoded;
  EXPECT_FALSE(RvDecodeClipText(std::string("a\0b", 3), &decoded));  // no terminator
}

TEST_F(RvGridTest, EnterAtTheLastCellAppendsOnlyWhenRowsMayBeAdded) {
  for (int dir : {UG_EDIT_RIGHT, UG_EDIT_DOWN}) {
    for (bool canAdd : {true, false}) {
      Fill({L"a", L"b"});
      grid.m_canAddRows = canAdd;
      grid.Editor().SetCursorDir(dir);
      // When the cursor moves right, the last cell is the last column of the last row. When it
      // moves down, any column of the last row will do, and kLength is taken as one that is not at
      // the edge.
      grid.GotoCell(dir == UG_EDIT_RIGHT ? grid.GetNumberCols() - 1 : kLength, 1);
      grid.KeyDown(kRvKeyReturn);
      EXPECT_EQ(grid.GetNumberRows(), canAdd ? 3 : 2) << dir;
      if (canAdd) {
        EXPECT_EQ(grid.GetCurrentRow(), 2);
        EXPECT_EQ(grid.GetCurrentCol(), 0);
        // The appended row has key 0, as nothing has given it a key yet.
        EXPECT_EQ(grid.GetRowKey(2), 0);
      }
    }
  }
  // Elsewhere Enter moves: right wraps to the next row's first column.
  Fill({L"a", L"b"});
  grid.m_canAddRows = true;
  grid.Editor().SetCursorDir(UG_EDIT_RIGHT);
  grid.GotoCell(grid.GetNumberCols() - 1, 0);
  grid.KeyDown(kRvKeyReturn);
  EXPECT_EQ(grid.GetCurrentCol(), 0);
  EXPECT_EQ(grid.GetCurrentRow(), 1);
}

TEST_F(RvGridTest, InsertRowRules) {
  grid.SetNumberRows(0);
  // An empty grid has no current row to insert before or after, yet Insert must still produce the
  // first row.
  grid.KeyDown(kRvKeyInsert);
  EXPECT_EQ(grid.GetNumberRows(), 1);

  Fill({L"a", L"b", L"c"});
  grid.GotoCell(kName, 1);
  grid.OnInsertRow();  // before the current row
  // "b" moves from row 1 to row 2 and the empty row takes its place. The current row number stays
  // 1, which is now the new row.
  EXPECT_EQ(grid.GetNumberRows(), 4);
  EXPECT_EQ(grid.QuickGetText(kName, 1), L"");
  EXPECT_EQ(grid.QuickGetText(kName, 2), L"b");
  EXPECT_EQ(grid.GetCurrentRow(), 1);

  grid.m_insertAfter = true;
  grid.GotoCell(kName, 3);
  grid.OnInsertRow();  // after the last row
  EXPECT_EQ(grid.GetNumberRows(), 5);
  EXPECT_EQ(grid.QuickGetText(kName, 3), L"c");
  EXPECT_EQ(grid.GetCurrentRow(), 4);

  grid.m_canAddRows = false;
  grid.OnInsertRow();
  EXPECT_EQ(grid.GetNumberRows(), 5);
}

TEST_F(RvGridTest, SortingNeedsTwoRowsAndASecondDoubleClickReverses) {
  Fill({L"b"});
  // Row -1 is the heading row. With a single row there is nothing to order, so the heading must
  // not even take the arrow.
  grid.OnTH_DClicked(kName, -1, false);
  CUGCell head;
  grid.GetCell(kName, -1, &head);
  EXPECT_NE(head.GetCellType(), grid.SortArrowIndex());

  Fill({L"b", L"c", L"a"});
  grid.OnTH_DClicked(kName, -1, false);
  EXPECT_EQ(grid.QuickGetText(kName, 0), L"a");
  EXPECT_EQ(grid.QuickGetText(kName, 2), L"c");
  // "a" was filled in last with key 3. If keys stayed behind while the texts moved, later edits
  // and deletes would reach the wrong row.
  EXPECT_EQ(grid.GetRowKey(0), 3);  // the key travels with its row
  grid.GetCell(kName, -1, &head);
  EXPECT_EQ(head.GetCellType(), grid.SortArrowIndex());
  EXPECT_EQ(head.GetCellTypeEx(), UGCT_SORTARROWUP);

  grid.OnTH_DClicked(kName, -1, false);
  EXPECT_EQ(grid.QuickGetText(kName, 0), L"c");
  grid.GetCell(kName, -1, &head);
  EXPECT_EQ(head.GetCellTypeEx(), UGCT_SORTARROWDOWN);

  // Another column takes the arrow, ascending; the former loses it.
  grid.OnTH_DClicked(kCount, -1, false);
  EXPECT_TRUE(grid.SortAscending());
  grid.GetCell(kName, -1, &head);
  EXPECT_EQ(head.GetCellTypeEx(), 0);
}

TEST_F(RvGridTest, DeleteByCellKind) {
  Fill({L"a"});
  grid.SelectListEntry(kKind, 0, 2);
  grid.GotoCell(kKind, 0);
  grid.KeyDown(kRvKeyDelete);
  // Deleting in a drop list cannot leave the cell empty: it goes back to the first entry, index 0,
  // and that choice is stored like any other.
  EXPECT_EQ(grid.QuickGetText(kKind, 0), L"Alpha");
  EXPECT_EQ(grid.stored, (std::vector<std::wstring>{L"3,0=0"}));

  grid.stored.clear();
  // Set directly, without a store call, so the one entry logged below comes from the delete.
  grid.QuickSetBool(kDone, 0, true);
  grid.GotoCell(kDone, 0);
  grid.OnEditDelete();
  EXPECT_EQ(grid.stored, (std::vector<std::wstring>{L"4,0=off"}));

  // A read-only plain column: nothing.
  grid.stored.clear();
  grid.QuickSetText(kNote, 0, L"n");
  grid.GotoCell(kNote, 0);
  grid.OnEditDelete();
  EXPECT_EQ(grid.QuickGetText(kNote, 0), L"n");
  EXPECT_FALSE(grid.IsEditing());

  // A text cell starts editing, emptied.
  grid.GotoCell(kName, 0);
  grid.OnEditDelete();
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_EQ(grid.GetEditText(), L"");
}

TEST_F(RvGridTest, WholeRowDeleteRemovesOnlyTheRowsTheHookAccepts) {
  Fill({L"a", L"b", L"c", L"d"});
  grid.keepKey = 2;  // "b"
  // A click on the heading of row 0 and a second on row 2 with a modifier held select rows 0 to 2.
  // Of these "a" and "c" go, "b" is kept by the hook, and "d" was never selected.
  grid.OnSH_LClicked(-1, 0, 1, false);
  grid.SetModifiers(false, true, false);
  grid.OnSH_LClicked(-1, 2, 1, false);
  grid.SetModifiers(false, false, false);
  grid.OnEditDelete();
  ASSERT_EQ(grid.GetNumberRows(), 2);
  EXPECT_EQ(grid.QuickGetText(kName, 0), L"b");
  EXPECT_EQ(grid.QuickGetText(kName, 1), L"d");
}

TEST_F(RvGridTest, ATypedValueTheStoreRefusesKeepsTheEditorOpen) {
  Fill({L"a", L"b"});
  grid.refuseRow = 1;
  grid.GotoCell(kCount, 1);
  ASSERT_EQ(grid.StartEdit(), UG_SUCCESS);
  EXPECT_FALSE(grid.FinishEdit(L"12", false));
  EXPECT_TRUE(grid.IsEditing());
  // Unlike a paste, which leaves the refused value showing in the cell, a typed value that is
  // refused does not reach the cell at all.
  EXPECT_EQ(grid.QuickGetText(kCount, 1), L"");
  grid.CancelEdit();
  // A text that is no integer reaches no store.
  grid.stored.clear();
  grid.GotoCell(kCount, 0);
  ASSERT_EQ(grid.StartEdit(), UG_SUCCESS);
  EXPECT_FALSE(grid.FinishEdit(L"1x", false));
  EXPECT_TRUE(grid.stored.empty());
  // The refusal of "1x" left the same edit open, so it can be finished with a valid text without
  // being started again.
  EXPECT_TRUE(grid.FinishEdit(L"-3", false));
  EXPECT_EQ(grid.stored, (std::vector<std::wstring>{L"1,0=-3"}));
  EXPECT_EQ(grid.QuickGetText(kCount, 0), L"-3");
  // A row without a key takes no typing.
  grid.SetRowKey(0, 0);
  EXPECT_NE(grid.StartEdit(), UG_SUCCESS);
}

TEST_F(RvGridTest, MoveTargetsAndTheFixMode) {
  Fill({L"a", L"b", L"c"});
  RvCmdUI up, down;
  grid.GotoCell(kName, 0);
  // The second argument is the direction: 0 asks about moving up, 1 about moving down. The first
  // row has nowhere to go up and the last nowhere to go down.
  grid.OnUpdateMoveLine(&up, 0);
  grid.OnUpdateMoveLine(&down, 1);
  EXPECT_FALSE(up.enabled);
  EXPECT_TRUE(down.enabled);
  grid.GotoCell(kName, 2);
  grid.OnUpdateMoveLine(&up, 0);
  grid.OnUpdateMoveLine(&down, 1);
  EXPECT_TRUE(up.enabled);
  EXPECT_FALSE(down.enabled);

  RvCmdUI fix;
  grid.GotoCell(kName, 0);
  grid.OnUpdateFix(&fix);
  EXPECT_FALSE(fix.enabled);  // not a fixable column
  grid.GotoCell(kCount, 0);
  grid.OnUpdateFix(&fix);
  EXPECT_TRUE(fix.enabled);
  EXPECT_EQ(grid.FixMode(), 1);
}

TEST_F(RvGridTest, HostedCommandsAndTheDialogKeys) {
  Fill({L"a", L"b"});
  RvGridCommandMap digits;  // the digits dialog maps neither Fix nor the moves
  RvCmdUI ui;
  // False means that the map does not carry the command, which is a different answer from a
  // command it carries but finds disabled. Insert is carried even by the default map.
  EXPECT_FALSE(digits.Run(grid, kRvCmdMoveUp));
  EXPECT_FALSE(digits.Update(grid, kRvCmdFix, &ui));
  EXPECT_TRUE(digits.Run(grid, kRvCmdInsertRow));
  EXPECT_EQ(grid.GetNumberRows(), 3);
  RvGridCommandMap layout{true, true};
  grid.GotoCell(kName, 0);
  ASSERT_TRUE(layout.Update(grid, kRvCmdMoveDown, &ui));
  EXPECT_TRUE(ui.enabled);
  // The key alone is not enough: F10 gives the Fix command only with the last flag set, and U and
  // D give the moves only with the middle one. Otherwise the result is 0, no command, so a plain
  // "D" remains ordinary typing.
  EXPECT_EQ(RvGridDialogKeyCommand(kRvKeyF10, false, true), kRvCmdFix);
  EXPECT_EQ(RvGridDialogKeyCommand(kRvKeyF10, false, false), 0);
  EXPECT_EQ(RvGridDialogKeyCommand('U', true, false), kRvCmdMoveUp);
  EXPECT_EQ(RvGridDialogKeyCommand('D', true, false), kRvCmdMoveDown);
  EXPECT_EQ(RvGridDialogKeyCommand('D', false, false), 0);
}

}  // namespace
}  // namespace dw::viewer
