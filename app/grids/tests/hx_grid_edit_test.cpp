// The grid's Edit commands without a window: the clipboard formats and what a paste does with
// them, Clear and its refusals, deleting and moving rows, the frame lock, the command states and
// the keys that reach them.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/grids/grid_strings.h"
#include "app/grids/hx_grid.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "grid/tests/fake_view.h"

namespace hx_edit_test {

using dw::CHxGrid;
using dw::CUGCell;

// Runs the grid's edit commands against rows held as plain records and compares the cells, the
// clipboard, the messages and the values handed to the records afterwards. A test grid overrides
// the value hooks, so a stored value ends in a log and can be refused by column. The fixture gives
// that grid a fake view and an in-memory clipboard, fills four rows and puts known values in row
// 0. Tests then place bytes or text on the clipboard, set a selection or cursor, and run a command
// directly, by key or by routed command. Selection and modifiers must be set before the command,
// since it reads them when it runs.
enum : int { kColInt = 0, kColReal = 1, kColText = 2, kColList = 3, kColCheck = 4, kCols = 5 };

// One object per row with an id and an order; every value handed over is recorded, and the
// columns in `refuse` refuse theirs, as a grid that checks its values would.
class EditGrid : public CHxGrid {
 public:
  // The record behind one grid row, reached through a raw pointer kept as the cell parameter at
  // column -1 of that row.
  struct Row {
    int id;
    int order;
  };
  // Owns the records. Held by pointer so their addresses survive the vector growing, because the
  // grid keeps those addresses. Records of deleted rows stay here, so an id is not given out
  // twice.
  std::vector<std::unique_ptr<Row>> objects;
  std::vector<std::pair<int, std::wstring>> handed;  // column, value as handed over
  // Columns whose values are turned down after being logged. Set it before the command under test.
  std::set<int> refuse;
  std::set<int> readOnly;
  // Row numbers in the order the grid asked for their deletion, each as it was at that moment.
  std::vector<long> deletedRows;
  // Ids that count as belonging to the document. Empty means that any id is known.
  std::set<std::int32_t> knownIds;
  // Copied into the grid by OnSetup, so a change after setup has no effect until setup runs again.
  bool movesAllowed = true;

  // Sets the permission flags before the base setup, then gives four of the five columns a default
  // cell. The text column gets none and keeps the grid's ordinary cell.
  void OnSetup() override {
    m_rowMovesAllowed = movesAllowed;
    m_insertAtCursorAllowed = true;
    m_rowNumberColumn = -1;
    CHxGrid::OnSetup();
    SetNumberCols(kCols);
    CUGCell integer;
    integer.SetDataType(dw::UGCELLDATA_INTEGER);
    SetColDefault(kColInt, &integer);
    CUGCell real;
    real.SetDataType(dw::UGCELLDATA_NUMBER);
    // Affects how a value is shown, not what the record gets: a pasted 3 shows as "3.00" but is
    // logged as "3.000000".
    real.SetNumberDecimals(2);
    SetColDefault(kColReal, &real);
    CUGCell list;
    list.SetCellType(GetDropListTypeIndex());
    // One entry per line, so index 0 is "10", 1 is "12" and 2 is "14". The clipboard's combo
    // format and the list hook both speak in these indexes.
    list.SetLabelText(L"10\n12\n14\n");
    SetColDefault(kColList, &list);
    CUGCell check;
    check.SetCellType(dw::UGCT_CHECKBOX);
    SetColDefault(kColCheck, &check);
  }
  // Rows 0..n-1 with objects of ids 100+row and orders row+1.
  void Fill(long rows) {
    // Gives a new record to rows that already had one too, so ids go on counting: after the
    // fixture's four rows (100 to 103), Fill(7) hands out 104 to 110.
    SetNumberRows(rows);
    for (long r = 0; r < rows; ++r) Attach(r);
  }
  // The id comes from the number of records made so far and the order from the row, so the two
  // part company as soon as rows are inserted or filled again.
  void Attach(long row) {
    objects.push_back(std::make_unique<Row>(Row{static_cast<int>(100 + objects.size()), static_cast<int>(row + 1)}));
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(objects.back().get()));
  }
  Row* RowAt(long row) { return static_cast<Row*>(GetRowObject(row)); }
  // A row without a record answers 0 here and -1 for its order.
  long GetRowObjectId(long row) override { return RowAt(row) ? RowAt(row)->id : 0; }
  int GetRowOrder(long row) override { return RowAt(row) ? RowAt(row)->order : -1; }
  bool SetRowOrder(long row, int order) override {
    if (!RowAt(row)) return false;
    RowAt(row)->order = order;
    return true;
  }
  // Returns the order the removed row had. The row must have a record, as the pointer is used
  // unchecked.
  int DeleteRowObject(long row) override {
    deletedRows.push_back(row);
    return RowAt(row)->order;
  }
  // The new record takes the next id: with four rows filled, the first insertion makes 104 and the
  // second 105.
  void* CreateRowObject(int, long row, bool) override {
    Attach(row);
    return objects.back().get();
  }
  // Can only narrow the base grid's answer: a column outside readOnly may still be refused by the
  // base.
  bool IsCellEditableAt(int col, long row) override {
    return readOnly.count(col) == 0 && CHxGrid::IsCellEditableAt(col, row);
  }
  bool IsKnownObjectId(std::int32_t id) override { return knownIds.empty() || knownIds.count(id) > 0; }
  // Logs the value before deciding, so a refused value is in the log too. On refusal it also
  // leaves the text that the Clear message later shows for the column.
  bool Take(int col, const std::wstring& value) {
    handed.emplace_back(col, value);
    if (refuse.count(col)) m_refusalText = L"column " + std::to_wstring(col) + L" refused";
    return refuse.count(col) == 0;
  }
  // The hooks write their values in different forms so that the log shows which one was called: 17
  // gives "17", -1.25 gives "-1.250000", list index 1 gives "#1" and a check box gives "on" or
  // "off".
  bool SetCellInt(int col, long, long v, bool) override { return Take(col, std::to_wstring(v)); }
  bool SetCellDouble(int col, long, double v, bool) override { return Take(col, std::to_wstring(v)); }
  bool SetCellText(int col, long, const std::wstring& t, bool) override { return Take(col, t); }
  bool SetCellListIndex(int col, long, int i, bool) override { return Take(col, L"#" + std::to_wstring(i)); }
  bool SetCellCheck(int col, long, bool c, bool) override { return Take(col, c ? L"on" : L"off"); }
};

struct EditFixture : ::testing::Test {
  // Also called again inside table loops to restore row 0. It makes four more records each time,
  // and it does not empty the log or reset the refuse and readOnly sets, so the loops do that
  // themselves.
  void SetUp() override {
    grid.SetClipboard(&clipboard);
    grid.AttachView(&view);
    grid.Fill(4);
    grid.QuickSetNumber(kColInt, 0, 42);
    grid.QuickSetNumber(kColReal, 0, -1.25);
    grid.QuickSetText(kColText, 0, L"管渠");
    // The index, not the text: entry 2 is "14".
    grid.SetDropListByIndex(kColList, 0, 2);
    grid.QuickSetBool(kColCheck, 0, true);
  }
  std::string Block(const char* format) {
    std::string bytes;
    // A missing format fails the test but carries on with an empty string. ASSERT_TRUE cannot be
    // used here because it returns without a value.
    EXPECT_TRUE(clipboard.GetBlock(format, &bytes)) << format;
    return bytes;
  }
  std::wstring Text() {
    std::wstring text;
    clipboard.GetText(&text);
    return text;
  }
  // The view and the clipboard come before the grid so that they outlive it: members are destroyed
  // in reverse order and the grid was given pointers to both.
  dw::test::FakeUGView view;
  dw::CUGFakeClipboard clipboard;
  EditGrid grid;
};

// The typed block describes one cell, while the text covers the selection with tabs between fields
// and a line feed after each row.
TEST_F(EditFixture, CopyPutsTheFirstCellsTypedValueAndTheWholeSelectionAsText) {
  grid.GotoCell(kColInt, 0);
  ASSERT_TRUE(grid.CopySelectionToClipboard());
  EXPECT_EQ(Block(CHxGrid::kFormatInteger), std::string("\x2a\x00\x00\x00", 4));
  // UTF-16 "42" with a closing zero unit, six bytes. The length is given because the bytes contain
  // zeros, and the literal is split so that "\0" followed by "2" is not read as one octal escape.
  EXPECT_EQ(Block(CHxGrid::kFormatString), std::string("4\0" "2\0" "\0\0", 6));
  EXPECT_EQ(Text(), L"42\n");

  grid.QuickSetNumber(kColInt, 1, -2);
  grid.SelectRange(kColInt, 0, kColText, 1);  // 3 x 2 cells
  ASSERT_TRUE(grid.CopySelectionToClipboard());
  EXPECT_EQ(Block(CHxGrid::kFormatInteger), std::string("\x2a\x00\x00\x00", 4));  // the first cell only
  // Row 1 holds only its integer, so its other two fields are empty but keep their tabs.
  EXPECT_EQ(Text(), L"42\t-1.25\t管渠\n-2\t\t\n");

  // One cell of row 0 for each remaining kind, with the exact bytes expected. The drop list copies
  // its index 2, not its text "14".
  struct Case {
    int col;
    const char* format;
    std::string bytes;
  } cases[] = {
      {kColReal, CHxGrid::kFormatDouble, std::string("\0\0\0\0\0\0\xf4\xbf", 8)},  // -1.25
      {kColList, CHxGrid::kFormatCombo, std::string("\x02\0\0\0", 4)},
      {kColCheck, CHxGrid::kFormatCheckbox, std::string("\x01\0\0\0", 4)},
      {kColText, CHxGrid::kFormatString, std::string("\xa1\x7b\x20\x6e\0\0", 6)},  // UTF-16 of 管渠
  };
  for (const Case& c : cases) {
    // Drops the 3 x 2 range, so that the cursor's cell is what gets copied.
    grid.ClearSelections();
    grid.GotoCell(c.col, 0);
    ASSERT_TRUE(grid.CopySelectionToClipboard()) << c.format;
    EXPECT_EQ(Block(c.format), c.bytes) << c.format;
  }
  // A text cell without text empties the clipboard; an integer cell that does not read as one
  // leaves it as it was.
  grid.GotoCell(kColText, 2);
  EXPECT_FALSE(grid.CopySelectionToClipboard());
  EXPECT_FALSE(clipboard.HasFormat(CHxGrid::kFormatString));
  grid.QuickSetText(kColInt, 3, L"x1");
  // Put there first so that a failed copy which touched the clipboard would show.
  clipboard.SetText(L"kept");
  grid.GotoCell(kColInt, 3);
  EXPECT_FALSE(grid.CopySelectionToClipboard());
  EXPECT_EQ(Text(), L"kept");
}

TEST_F(EditFixture, WholeRowCopyGivesTheCountThenTheIdsThenTheOrigin) {
  grid.SetClipboardOrigin(0x01020304, 7);
  grid.GotoCell(0, 1);
  grid.SelectRowAt(1);
  grid.SelectClick(0, 3, true, false);  // Ctrl adds row 3
  grid.OnEditCopy();
  const std::string bytes = Block("HxGrid");
  // Must stop the test on a wrong size, because the copy below writes that many bytes into an
  // array of 20.
  ASSERT_EQ(bytes.size(), 5u * 4);
  std::int32_t words[5];
  std::memcpy(words, bytes.data(), bytes.size());  // little-endian, as the machines we run on
  // The count includes its own word: 1 + 2 ids = 3. The two origin words after the ids are not
  // counted.
  EXPECT_EQ(words[0], 3);
  EXPECT_EQ(words[1], 101);
  EXPECT_EQ(words[2], 103);
  EXPECT_EQ(words[3], 0x01020304);
  EXPECT_EQ(words[4], 7);
  // The reader returns the count and the ids, with the origin checked and left off.
  EXPECT_EQ(grid.GetClipboardIds(), (std::vector<std::int32_t>{3, 101, 103}));
  EXPECT_FALSE(Text().empty());
}

TEST_F(EditFixture, DamagedOrForeignIdBlocksAreRefused) {
  grid.SetClipboardOrigin(11, 3);
  // Five words: 3, 5, 6, then the origin 11 and 3. The byte offsets used below follow from this:
  // the count is at 0, the ids at 4 and 8, the origin at 12 and 16.
  const std::string good = grid.EncodeIdBlock({5, 6});
  // Changes one byte of a copy. As the words are little-endian and small, that byte is the whole
  // value: 12 at offset 12 turns origin 11 into 12.
  auto with = [](std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
  } refused[] = {
      {"another document", with(good, 12, 12)},
      {"another kind", with(good, 16, 4)},
      {"no origin", good.substr(0, 12)},
      {"half an origin", good.substr(0, 16)},
      {"count larger than the data", with(good, 0, 9)},
      {"under one word", good.substr(0, 3)},
  };
  for (const Case& c : refused) {
    clipboard.SetBlocks({{"HxGrid", c.bytes}}, nullptr);
    EXPECT_TRUE(grid.GetClipboardIds().empty()) << c.what;
    // Id 5 is in most of these blocks, yet a block with a bad count or origin must not be cleared
    // on its account.
    EXPECT_FALSE(grid.ClearClipboardIfHolds(5)) << c.what;
  }
  // Ids the document does not know are skipped, but a held id is still found for clearing.
  grid.knownIds = {6};
  clipboard.SetBlocks({{"HxGrid", good}}, nullptr);
  // The count is worked out again for what is left: 1 + 1 known id = 2.
  EXPECT_EQ(grid.GetClipboardIds(), (std::vector<std::int32_t>{2, 6}));
  EXPECT_TRUE(grid.ClearClipboardIfHolds(5));
}

TEST_F(EditFixture, PasteConvertsToTheTargetCellsKind) {
  // The value's own bytes in memory, which match the clipboard format on a little-endian machine.
  auto le32 = [](std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto le64 = [](double v) { return std::string(reinterpret_cast<const char*>(&v), 8); };
  // A typed block decides over the text when both are there. A real 2.7 is cut to 2 for an integer
  // cell, but the text "1.5" is refused and 42 stays. A three-byte integer block is refused as
  // well, without falling back to the readable text "3". Pasting the text a cell already has hands
  // nothing over.
  struct Case {
    const char* what;
    std::map<std::string, std::string> blocks;
    std::wstring text;
    int col;
    std::wstring shown;   // the cell afterwards
    std::wstring handed;  // what the object got; empty: nothing
  } cases[] = {
      {"text to drop list", {}, L"12\n", kColList, L"12", L"#1"},
      {"no such entry", {}, L"13\n", kColList, L"14", L""},
      {"real to integer", {{CHxGrid::kFormatDouble, le64(2.7)}}, L"2.7\n", kColInt, L"2", L"2"},
      {"integer to real", {{CHxGrid::kFormatInteger, le32(3)}}, L"3\n", kColReal, L"3.00", L"3.000000"},
      {"integer to drop list", {{CHxGrid::kFormatInteger, le32(10)}}, L"10\n", kColList, L"10", L"#0"},
      {"text to integer", {}, L" 17 \n", kColInt, L"17", L"17"},
      {"unreadable text to integer", {}, L"1.5\n", kColInt, L"42", L""},
      {"check box to check box", {{CHxGrid::kFormatCheckbox, le32(0)}}, L"0\n", kColCheck, L"0", L"off"},
      {"check box to text", {{CHxGrid::kFormatCheckbox, le32(0)}}, L"0\n", kColText, L"管渠", L""},
      {"same text", {}, L"管渠\n", kColText, L"管渠", L""},
      {"typed text wins over the line", {{CHxGrid::kFormatString, std::string("a\0b\0\0\0", 6)}}, L"x\n", kColText,
       L"ab", L"ab"},
      {"damaged integer block", {{CHxGrid::kFormatInteger, le32(3).substr(0, 3)}}, L"3\n", kColInt, L"42", L""},
  };
  for (const Case& c : cases) {
    SetUp();  // fresh values in row 0
    // After the fixture has refilled row 0, so that the log holds this paste alone.
    grid.handed.clear();
    clipboard.SetBlocks(c.blocks, &c.text);
    grid.ClearSelections();
    grid.GotoCell(c.col, 0);
    grid.OnEditPaste();
    EXPECT_EQ(grid.QuickGetText(c.col, 0), c.shown) << c.what;
    if (c.handed.empty()) {
      EXPECT_TRUE(grid.handed.empty()) << c.what;
    } else {
      // Guards the index below, and shows that one paste hands its value over once.
      ASSERT_EQ(grid.handed.size(), 1u) << c.what;
      EXPECT_EQ(grid.handed[0].second, c.handed) << c.what;
    }
  }
}

// One value is repeated over all selected cells, while several values are laid out as a block from
// a starting cell.
TEST_F(EditFixture, PasteFillsTheSelectionOrABlockAndAddsNoRows) {
  clipboard.SetText(L"7\n");
  grid.SelectRange(kColInt, 0, kColInt, 3);
  grid.SelectClick(kColText, 0, true, false);  // five cells, one of them text
  grid.OnEditPaste();
  // Four integer cells and one text cell, each handed over once.
  EXPECT_EQ(grid.handed.size(), 5u);
  for (long r = 0; r < 4; ++r) EXPECT_EQ(grid.QuickGetText(kColInt, r), L"7");
  EXPECT_EQ(grid.QuickGetText(kColText, 0), L"7");

  // A block from the second row that fits.
  grid.ClearSelections();
  grid.GotoCell(kColList, 1);
  // Three lines from row 1 end exactly in row 3, the last one. The third line has one field, so
  // the lines need not be equally long, and the first column is checked below.
  clipboard.SetText(L"12\t1\n14\t0\n10\n");
  grid.OnEditPaste();
  EXPECT_EQ(grid.GetNumberRows(), 4);
  EXPECT_EQ(grid.QuickGetText(kColList, 1), L"12");
  EXPECT_EQ(grid.QuickGetText(kColList, 2), L"14");
  EXPECT_EQ(grid.QuickGetText(kColList, 3), L"10");
  // The flag for a running paste must be down again once the command has returned.
  EXPECT_FALSE(grid.IsPasteRun());
}

// The cells of the grid as text, row by row, to see that a refused paste changed none.
std::wstring AllCells(EditGrid& grid) {
  // The bar after each cell keeps values from running together, so that a value moved to the next
  // cell gives a different text.
  std::wstring text;
  for (long r = 0; r < grid.GetNumberRows(); ++r)
    for (int c = 0; c < grid.GetNumberCols(); ++c) text += grid.QuickGetText(c, r) + L"|";
  return text;
}

TEST_F(EditFixture, PasteGoesWhereTheCursorIsOnceItHasMovedFromTheClickedCell) {
  // A click on the text cell of row 0, the cursor moved right by a key: a column of two values
  // lands in the list column, rows 0 and 1; the clicked cell keeps its text.
  grid.SelectClick(kColText, 0, false, false);
  grid.GotoCell(kColList, 0);
  clipboard.SetText(L"10\n12\n");
  grid.OnEditPaste();
  EXPECT_EQ(grid.QuickGetText(kColText, 0), L"管渠");
  EXPECT_EQ(grid.QuickGetText(kColList, 0), L"10");
  EXPECT_EQ(grid.QuickGetText(kColList, 1), L"12");
  // A single value likewise: into the cursor's cell, not the clicked one.
  grid.SelectClick(kColText, 1, false, false);
  grid.GotoCell(kColInt, 1);
  clipboard.SetText(L"9\n");
  grid.OnEditPaste();
  EXPECT_EQ(grid.QuickGetText(kColInt, 1), L"9");
  EXPECT_EQ(grid.QuickGetText(kColText, 1), L"");
  // A block the person selected (a click and a Shift+click) starts at its top-left cell, where
  // the cursor did not stand.
  grid.SelectClick(kColReal, 3, false, false);
  // With the click before it this selects columns 0 and 1 of rows 2 and 3, from the bottom right
  // corner upwards, the same 2 x 2 shape as the text.
  grid.SelectClick(kColInt, 2, false, true);
  clipboard.SetText(L"5\t1.5\n6\t2.5\n");
  grid.OnEditPaste();
  EXPECT_EQ(grid.QuickGetText(kColInt, 2), L"5");
  EXPECT_EQ(grid.QuickGetText(kColReal, 2), L"1.50");
  EXPECT_EQ(grid.QuickGetText(kColInt, 3), L"6");
  EXPECT_EQ(grid.QuickGetText(kColReal, 3), L"2.50");
}

// A block is stored whole or not at all, whether it fails on its size, on a read-only column, on a
// text that does not convert or on the record's own refusal.
TEST_F(EditFixture, ABlockThatCannotBeStoredIsRefusedWholeWithAMessage) {
  struct Case {
    const char* what;
    int col;
    long row;
    std::wstring text;
    std::set<int> readOnly, refuse;
    std::uint32_t message;
    // For a block off the grid these are its lines and fields: three lines from row 2 would need
    // row 4 of a grid ending at row 3, giving "3" and "1". For a refused value they are the
    // heading and the offending text.
    const wchar_t *argument1, *argument2;  // the message's (a column's heading is empty here)
  } cases[] = {
      {"lines past the last row", kColInt, 2, L"1\n2\n3\n", {}, {}, dw::IDS_GRID_PASTE_OFF_GRID, L"3", L"1"},
      {"fields past the last column", kColList, 0, L"10\t1\t7\n", {}, {}, dw::IDS_GRID_PASTE_OFF_GRID, L"1", L"3"},
      {"a read-only column inside", kColInt, 0, L"1\t2.5\tx\n", {kColText}, {}, dw::IDS_GRID_PASTE_READ_ONLY, L"", nullptr},
      {"a text no number", kColInt, 0, L"1\n2\nabc\n", {}, {}, dw::IDS_GRID_PASTE_REFUSED, L"", L"abc"},
      {"no such entry", kColList, 0, L"10\n11\n", {}, {}, dw::IDS_GRID_PASTE_REFUSED, L"", L"11"},
      {"the object refuses the last", kColInt, 0, L"1\t2.5\tx\n", {}, {kColText}, dw::IDS_GRID_PASTE_REFUSED, L"", L"x"},
  };
  for (const Case& c : cases) {
    SetUp();
    // Made anew for each case, so texts and beeps start at none. It is declared before the scope
    // that uses it and so outlives it.
    dw::CScriptedMessageOutput out;
    dw::CMessageOutputScope scope(out);
    grid.readOnly = c.readOnly;
    grid.refuse = c.refuse;
    // Taken after the fixture reset and before the paste, so that any changed cell shows up.
    const std::wstring before = AllCells(grid);
    // Leaves the clicked cell elsewhere, so the block has to start from the cursor set next.
    grid.SelectClick(0, 3, false, false);
    grid.GotoCell(c.col, c.row);
    clipboard.SetText(c.text);
    grid.OnEditPaste();
    EXPECT_EQ(AllCells(grid), before) << c.what;
    ASSERT_FALSE(out.shownTexts.empty()) << c.what;
    const std::wstring said = dw::InsertMessageArgs(dw::LoadGridString(c.message), c.argument1, c.argument2);
    // The start and the end of the message are compared separately, which leaves whatever stands
    // between them open.
    EXPECT_EQ(out.shownTexts.back().substr(0, said.size()), said) << c.what;
    const std::wstring nothing = dw::LoadGridString(dw::IDS_GRID_PASTE_NOTHING_DONE);
    EXPECT_TRUE(out.shownTexts.back().ends_with(nothing)) << c.what;
    EXPECT_GE(out.beeps, 1) << c.what;
    // The fixture reset does not empty these sets. The log is left alone on purpose, as the checks
    // after the loop read its end.
    grid.readOnly.clear();
    grid.refuse.clear();
  }
  // The object that refused a later value got the earlier ones back.
  ASSERT_GE(grid.handed.size(), 5u);
  EXPECT_EQ(grid.handed[grid.handed.size() - 2].second, L"-1.250000");
  EXPECT_EQ(grid.handed.back().second, L"42");
}

TEST_F(EditFixture, ClearWritesEachCellAndListsTheRefusingColumnsOnce) {
  dw::CScriptedMessageOutput out;
  dw::CMessageOutputScope scope(out);
  grid.QuickSetNumber(kColInt, 1, 5);
  grid.QuickSetText(kColText, 1, L"a");
  grid.refuse = {kColInt};
  // Two rows by five columns, so the refusing integer column is met twice but must be listed once.
  grid.SelectRange(kColInt, 0, kColCheck, 1);
  grid.OnEditClear();
  EXPECT_EQ(grid.QuickGetText(kColInt, 0), L"42");  // refused, kept
  EXPECT_EQ(grid.QuickGetText(kColReal, 0), L"0.00");
  EXPECT_EQ(grid.QuickGetText(kColText, 1), L"");
  // A cleared drop list falls back to its first entry, and a cleared check box to off.
  EXPECT_EQ(grid.QuickGetText(kColList, 0), L"10");
  EXPECT_EQ(grid.QuickGetText(kColCheck, 0), L"0");
  ASSERT_EQ(out.shownTexts.size(), 2u);
  EXPECT_EQ(out.shownTexts[0], dw::LoadGridString(dw::IDS_GRID_NOT_ALL_CLEARED));
  // The refusal text left by the hook, indented by four full-width spaces.
  EXPECT_EQ(out.shownTexts[1], L"\u3000\u3000\u3000\u3000column 0 refused");
  EXPECT_EQ(out.beeps, 2);
  EXPECT_TRUE(grid.IsEditAccepted());

  // One cell: the editor opens on the cleared text and nothing is handed over yet.
  struct Single {
    int col;
    const wchar_t* editor;
  } singles[] = {{kColInt, L"0"}, {kColReal, L"0.0"}, {kColText, L""}};
  for (const Single& s : singles) {
    grid.handed.clear();
    grid.ClearSelections();
    grid.GotoCell(s.col, 0);
    grid.OnEditClear();
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_EQ(view.editorText, s.editor);
    EXPECT_TRUE(grid.handed.empty());
    // Closes the editor before the next cell is tried.
    grid.CancelEdit();
  }
}

TEST_F(EditFixture, DeleteRowsGoesFromTheLastAndClosesTheOrderGaps) {
  grid.Fill(7);
  // Record 107. When row 2 is gone it must stand in that row.
  const long third = grid.GetRowObjectId(3);
  grid.GotoCell(0, 2);
  grid.SelectRowAt(2);
  grid.SelectClick(0, 5, true, false);
  dw::HxCmdState state;
  state.kind = 1;
  grid.OnUpdateEditClear(&state);
  EXPECT_TRUE(state.enabled);
  EXPECT_EQ(state.text, dw::LoadGridString(dw::IDS_GRID_DELETE_ROW_MENU));
  grid.OnEditClear();  // whole rows: Delete removes them
  // From the bottom up, because removing row 2 first would turn row 5 into row 4.
  EXPECT_EQ(grid.deletedRows, (std::vector<long>{5, 2}));
  ASSERT_EQ(grid.GetNumberRows(), 5);
  // The orders left over are 1, 2, 4, 5 and 7, and they must be renumbered 1 to 5.
  for (long r = 0; r < 5; ++r) EXPECT_EQ(grid.GetRowOrder(r), r + 1) << r;
  EXPECT_EQ(grid.GetRowObjectId(2), third);
}

TEST_F(EditFixture, InsertRowBelowOrAtTheCursorShiftsTheOrders) {
  grid.GotoCell(kColText, 1);
  grid.OnInsertRow(false);
  ASSERT_EQ(grid.GetNumberRows(), 5);
  // The cursor follows to the new row, which is why the next insertion happens at row 2.
  EXPECT_EQ(grid.GetCurrentRow(), 2);
  EXPECT_EQ(grid.GetRowObjectId(1), 101);
  EXPECT_EQ(grid.GetRowObjectId(2), 104);
  grid.SetModifiers(false, false, false);
  grid.KeyDown(322);  // Insert: at the cursor
  ASSERT_EQ(grid.GetNumberRows(), 6);
  // The new record 105 takes row 2 and pushes 104 down to row 3.
  EXPECT_EQ(grid.GetRowObjectId(2), 105);
  EXPECT_EQ(grid.GetRowObjectId(3), 104);
  EXPECT_TRUE(grid.IsModified());
}

TEST_F(EditFixture, LineMovesAndTheirStates) {
  // The target is where both the cursor and the moved record should end. For a disabled command it
  // equals the starting row.
  struct Case {
    bool allowed;
    long row;
    int command;
    bool enabled;
    long target;
  } cases[] = {
      {true, 0, dw::kHxCmdLineUp, false, 0},    {true, 0, dw::kHxCmdMoveTop, false, 0},
      {true, 3, dw::kHxCmdLineDown, false, 3},  {true, 3, dw::kHxCmdMoveBottom, false, 3},
      {true, 2, dw::kHxCmdLineUp, true, 1},     {true, 2, dw::kHxCmdLineDown, true, 3},
      {true, 2, dw::kHxCmdMoveTop, true, 0},    {true, 1, dw::kHxCmdMoveBottom, true, 3},
      {false, 2, dw::kHxCmdLineUp, false, 2},
  };
  for (const Case& c : cases) {
    EditGrid g;
    // Has to come before the setup that copies it, hence a grid of its own for each case.
    g.movesAllowed = c.allowed;
    dw::test::FakeUGView v;
    g.AttachView(&v);
    g.Fill(4);
    g.GotoCell(kColText, c.row);
    const long id = g.GetRowObjectId(c.row);
    dw::HxCmdState state;
    // With a state the command is only asked whether it is possible; with a null state it is
    // carried out.
    ASSERT_TRUE(g.RouteCommand(c.command, &state));
    EXPECT_EQ(state.enabled, c.enabled) << c.command << " from " << c.row;
    // Run even when the state said disabled, in which case nothing may move.
    g.RouteCommand(c.command, nullptr);
    EXPECT_EQ(g.GetCurrentRow(), c.target) << c.command << " from " << c.row;
    EXPECT_EQ(g.GetRowObjectId(c.target), id) << c.command << " from " << c.row;
    EXPECT_EQ(g.GetNumberRows(), 4);
  }
  // Ctrl+U follows the last state update: found impossible, it does nothing.
  grid.GotoCell(kColText, 0);
  dw::HxCmdState state;
  grid.OnUpdateLineMove(&state, dw::kHxCmdLineUp);
  grid.GotoCell(kColText, 2);
  grid.SetModifiers(true, false, false);
  grid.KeyDown('U');
  EXPECT_EQ(grid.GetRowObjectId(2), 102);
  // Asking again from row 2 finds the move possible, and the same key now takes record 102 up to
  // row 1.
  grid.OnUpdateLineMove(&state, dw::kHxCmdLineUp);
  grid.KeyDown('U');
  EXPECT_EQ(grid.GetRowObjectId(1), 102);
}

TEST_F(EditFixture, FrameLockFollowsTheFirstSelectedCell) {
  dw::HxCmdState state;
  state.kind = 3;
  grid.GotoCell(0, 0);
  grid.OnUpdateLockFrame(&state);
  // Nothing lies to the left of or above the first cell, so there is nothing to lock.
  EXPECT_FALSE(state.enabled);
  grid.GotoCell(2, 3);
  grid.OnUpdateLockFrame(&state);
  EXPECT_TRUE(state.enabled);
  EXPECT_FALSE(state.checked);
  EXPECT_EQ(state.text, dw::LoadGridString(dw::IDS_GRID_LOCK_FRAME));
  grid.SetModifiers(true, false, false);
  grid.KeyDown('L');
  // The lock takes what lies before the cell: columns 0 and 1, and rows 0 to 2.
  EXPECT_EQ(grid.GetLockedColumns(), 2);
  EXPECT_EQ(grid.GetLockedRows(), 3);
  // Reset so that the check below proves the update set it, as the menu text changes from lock to
  // unlock.
  state.relayout = false;
  grid.OnUpdateLockFrame(&state);
  EXPECT_TRUE(state.checked);
  EXPECT_EQ(state.text, dw::LoadGridString(dw::IDS_GRID_UNLOCK_FRAME));
  EXPECT_TRUE(state.relayout);
  // The same command takes the lock off again.
  grid.OnLockFrame();
  EXPECT_EQ(grid.GetLockedColumns(), 0);
  EXPECT_EQ(grid.GetLockedRows(), 0);
}

TEST_F(EditFixture, SelectionKeysAndTheEnterDirection) {
  grid.GotoCell(kColReal, 2);
  // The arguments are Ctrl, Shift and Alt, and they hold for the keys that follow until set again.
  grid.SetModifiers(false, false, true);
  grid.KeyDown(' ');  // Alt+Space: the column
  for (long r = 0; r < 4; ++r) EXPECT_TRUE(grid.IsSelected(kColReal, r));
  EXPECT_FALSE(grid.IsSelected(kColInt, 0));
  grid.SetModifiers(true, false, false);
  grid.KeyDown('A');
  EXPECT_TRUE(grid.IsSelected(kColCheck, 3));
  grid.SetModifiers(true, false, false);
  grid.KeyDown(127);  // Ctrl+Delete with the whole grid selected
  EXPECT_EQ(grid.GetNumberRows(), 0);

  dw::HxCmdState state;
  grid.GetEditClass()->SetCursorDir(dw::UG_EDIT_DOWN);
  // Asking reports the direction as a check mark without changing it; the calls with a null state
  // below switch it to right and back to down.
  grid.RouteCommand(dw::kHxCmdMoveCursorDown, &state);
  EXPECT_TRUE(state.checked);
  grid.RouteCommand(dw::kHxCmdMoveCursorDown, nullptr);
  EXPECT_EQ(grid.GetEnterDirection(), dw::UG_EDIT_RIGHT);
  grid.RouteCommand(dw::kHxCmdMoveCursorDown, nullptr);
  EXPECT_EQ(grid.GetEnterDirection(), dw::UG_EDIT_DOWN);
}

}  // namespace hx_edit_test
