// The grid's typed clipboard: the blocks a copy puts, the conversion of a pasted value into a
// cell of another kind as one table, and the spreading of pasted lines and fields.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "layouter/model/grid_clipboard.h"

namespace {

namespace ly = dw::layouter;

// Checks the clipboard functions of the grid model from cell descriptor to bytes and back to a
// cell text. ClipCell makes the descriptor that both directions need, and CopyThenRead feeds it
// through BuildCellClipboard and ReadPastedValue, with two callbacks in place of the system
// clipboard. The conversion test takes its typed values from that round trip, so it also depends
// on the encoding. Block pastes are tested apart, as a split into lines followed by a plan of
// target cells.
ly::GridCellInfo ClipCell(int32_t cellType, int32_t dataType, int32_t decimals = 0) {
  ly::GridCellInfo cell;
  cell.cellType = cellType;
  cell.dataType = dataType;
  cell.decimals = decimals;
  return cell;
}

// A copy followed by a paste through an in-memory clipboard.
ly::GridPastedValue CopyThenRead(const ly::GridCopiedCell& cell) {
  const ly::GridClipContent content = ly::BuildCellClipboard(cell);
  ly::GridPastedValue value;
  const bool read = ly::ReadPastedValue(
      [&](const std::string& format, std::string& bytes) {
        const auto found = content.blocks.find(format);
        if (found == content.blocks.end()) return false;
        bytes = found->second;
        return true;
      },
      [&](std::wstring& text) {
        if (!content.text) return false;
        text = *content.text;
        return true;
      },
      value);
  // ASSERT_TRUE cannot be used in a function that returns a value, so a failed read is only
  // recorded here and value still goes back to the caller.
  EXPECT_TRUE(read);
  return value;
}

TEST(GridClipboard, TheBlocksHoldLittleEndianNumbersAndTerminatedUtf16) {
  // The explicit length keeps the zero bytes; a std::string made from the literal alone would stop
  // at the first of them, after one byte here.
  EXPECT_EQ(ly::EncodeClipInt32(12), std::string("\x0c\x00\x00\x00", 4));
  EXPECT_EQ(ly::EncodeClipInt32(-2), std::string("\xfe\xff\xff\xff", 4));
  // 1.0 is 0x3FF0000000000000 as an IEEE 754 double, so the six zero bytes come first and f0 3f
  // last.
  EXPECT_EQ(ly::EncodeClipDouble(1.0), std::string("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8));
  const std::string text = ly::EncodeClipString(L"管1");
  ASSERT_EQ(text.size(), 4u * 2 + 1);
  // 管 is U+7BA1, stored as a1 7b, then 1 as 31 00 and a zero unit; the last three of the nine
  // bytes are covered by the size check alone.
  EXPECT_EQ(text.substr(0, 6), std::string("\xa1\x7b\x31\x00\x00\x00", 6));
  EXPECT_EQ(ly::DecodeClipString(text), L"管1");
  // A character beyond the basic plane goes as a surrogate pair and back.
  EXPECT_EQ(ly::DecodeClipString(ly::EncodeClipString(L"a\U0001F600b")), L"a\U0001F600b");
  int32_t number = 0;
  EXPECT_FALSE(ly::DecodeClipInt32("\x01\x02", number));
  double real = 0;
  EXPECT_TRUE(ly::DecodeClipDouble(ly::EncodeClipDouble(-3.25), real));
  EXPECT_EQ(real, -3.25);
}

TEST(GridClipboard, ACopiedCellPutsItsTypedBlockItsTextAndTheSelectionText) {
  const ly::GridClipContent whole =
      ly::BuildCellClipboard({ClipCell(ly::GRID_CELL_NORMAL, ly::GRID_DATA_WHOLE), L"12", L"12\n", {}});
  EXPECT_EQ(whole.blocks.size(), 2u);
  EXPECT_EQ(whole.blocks.at(ly::kClipInteger), ly::EncodeClipInt32(12));
  EXPECT_EQ(ly::DecodeClipString(whole.blocks.at(ly::kClipString)), L"12");
  EXPECT_EQ(*whole.text, L"12\n");
  const ly::GridClipContent real =
      ly::BuildCellClipboard({ClipCell(ly::GRID_CELL_NORMAL, ly::GRID_DATA_REAL, 2), L"3.70", L"3.70", {}});
  EXPECT_TRUE(real.blocks.contains(ly::kClipDouble));
  // A number cell whose text does not parse and an empty text cell copy nothing.
  EXPECT_TRUE(ly::BuildCellClipboard({ClipCell(ly::GRID_CELL_NORMAL, ly::GRID_DATA_WHOLE), L"1x", L"", {}}).IsEmpty());
  EXPECT_TRUE(ly::BuildCellClipboard({ClipCell(ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT), L"", L"", {}}).IsEmpty());
  ly::GridCellInfo list = ClipCell(ly::GRID_CELL_DROPLIST, ly::GRID_DATA_TEXT);
  // For a list the item index decides: with none given nothing is copied although the cell shows
  // Use, and with index 1 the combo block holds 1.
  EXPECT_TRUE(ly::BuildCellClipboard({list, L"Use", L"Use", std::nullopt}).IsEmpty());
  EXPECT_EQ(ly::BuildCellClipboard({list, L"Use", L"Use", 1}).blocks.at(ly::kClipCombo), ly::EncodeClipInt32(1));
  // Rows copied whole give only the row block's length word when no row has an object id.
  EXPECT_EQ(ly::BuildRowsClipboard({}, L"a\tb\n").blocks.at(ly::kClipRows), ly::EncodeClipInt32(1));
}

TEST(GridClipboard, APastedValueBecomesTheValueOfTheTargetCellsKind) {
  const ly::GridCellInfo whole = ClipCell(ly::GRID_CELL_NORMAL, ly::GRID_DATA_WHOLE);
  const ly::GridCellInfo real = ClipCell(ly::GRID_CELL_NORMAL, ly::GRID_DATA_REAL, 1);
  const ly::GridCellInfo text = ClipCell(ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT);
  const ly::GridCellInfo list = ClipCell(ly::GRID_CELL_DROPLIST, ly::GRID_DATA_TEXT);
  const ly::GridCellInfo check = ClipCell(ly::GRID_CELL_CHECKBOX, ly::GRID_DATA_CHECK);
  const ly::GridPastedValue twelve = CopyThenRead({whole, L"12", L"12", {}});
  const ly::GridPastedValue threeSeven = CopyThenRead({real, L"3.7", L"3.7", {}});
  ly::GridPastedValue plain;
  plain.kind = ly::GRID_VALUE_TEXT;
  plain.string = L"Disuse";
  // The copy keeps GRID_VALUE_TEXT, so -7 reaches the conversion as text and has to be parsed for
  // the number cells.
  ly::GridPastedValue plainNumber = plain;
  plainNumber.string = L"-7";
  const ly::GridPastedValue ticked = CopyThenRead({check, L"1", L"1", {}});
  ASSERT_EQ(twelve.kind, ly::GRID_VALUE_WHOLE);
  ASSERT_EQ(threeSeven.kind, ly::GRID_VALUE_REAL);
  struct Case {
    const char* what;
    const ly::GridPastedValue* value;
    ly::GridCellInfo cell;
    const wchar_t* current;
    int32_t currentNumber;
    const wchar_t* result;  // null: nothing pasted
  };
  // The fraction is cut, not rounded: 3.7 gives 3 in a whole cell. A real cell with one decimal
  // turns 12 into 12.0, a list answers with the item's position instead of its text, and a value
  // equal to the current one pastes nothing.
  const Case cases[] = {
      {"12 into a real cell", &twelve, real, L"", 0, L"12.0"},
      {"12 into a text cell", &twelve, text, L"", 0, L"12"},
      {"12 into a whole cell holding 12", &twelve, whole, L"12", 12, nullptr},
      {"3.7 into a whole cell", &threeSeven, whole, L"0", 0, L"3"},
      {"3.7 into a list", &threeSeven, list, L"", 0, nullptr},
      {"3.7 into a check box", &threeSeven, check, L"0", 0, nullptr},
      {"a list text into a list", &plain, list, L"Use", 0, L"1"},
      {"the current item into a list", &plain, list, L"Disuse", 1, nullptr},
      {"an unlisted text into a list", &plainNumber, list, L"Use", 0, nullptr},
      {"a text into a whole cell", &plain, whole, L"0", 0, nullptr},
      {"-7 into a whole cell", &plainNumber, whole, L"0", 0, L"-7"},
      {"-7 into a real cell", &plainNumber, real, L"0.0", 0, L"-7.0"},
      {"the same text into a text cell", &plain, text, L"Disuse", 0, nullptr},
      {"a check state into a check box", &ticked, check, L"0", 0, L"1"},
      {"a check state into a text cell", &ticked, text, L"", 0, nullptr},
  };
  for (const Case& c : cases) {
    ly::GridPasteTarget target;
    target.info = c.cell;
    target.text = c.current;
    target.number = c.currentNumber;
    target.items = L"Use\nDisuse\n";
    const auto result = ly::ConvertPastedValue(*c.value, target);
    if (!c.result) {
      EXPECT_FALSE(result.has_value()) << c.what;
    } else {
      // The result is dereferenced next, so an empty one must end the test.
      ASSERT_TRUE(result.has_value()) << c.what;
      EXPECT_EQ(result->text, c.result) << c.what;
    }
  }
}

TEST(GridClipboard, PastedLinesAndFieldsFillTheCellsThatExist) {
  EXPECT_FALSE(ly::IsBlockPaste(ly::SplitPastedLines(L"12")));
  // A line end after the only value opens no second line, so this still counts as a paste into a
  // single cell.
  EXPECT_FALSE(ly::IsBlockPaste(ly::SplitPastedLines(L"12\r\n")));
  EXPECT_TRUE(ly::IsBlockPaste(ly::SplitPastedLines(L"a\tb")));
  EXPECT_TRUE(ly::SplitPastedLines(L"").empty());
  // One line of two fields from (1, 0) fills two cells.
  const auto two = ly::PlanPasteBlock(ly::SplitPastedLines(L" a \tb"), 1, 0, 4, 5);
  ASSERT_EQ(two.size(), 2u);
  // Blanks around a field are trimmed before it is planned.
  EXPECT_EQ(two[0].field, L"a");
  EXPECT_EQ(std::make_pair(two[1].col, two[1].row), std::make_pair(2, 0));
  // Three lines fill three rows; fields past the last column and lines past the last row drop.
  const auto lines = ly::SplitPastedLines(L"1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n");
  ASSERT_EQ(lines.size(), 3u);
  // From (2, 1) in a grid of 4 columns and 3 rows only columns 2 and 3 and rows 1 and 2 are left,
  // so the nine fields shrink to 1, 2, 4 and 5, listed row by row.
  const auto block = ly::PlanPasteBlock(lines, 2, 1, 4, 3);
  ASSERT_EQ(block.size(), 4u);
  EXPECT_EQ(block[1].field, L"2");
  EXPECT_EQ(std::make_pair(block[1].col, block[1].row), std::make_pair(3, 1));
  EXPECT_EQ(block[3].field, L"5");
  EXPECT_EQ(block[3].row, 2);
}

}  // namespace
