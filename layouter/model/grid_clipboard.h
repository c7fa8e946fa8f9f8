#pragma once
// The typed clipboard of the editing grid without a window: the blocks a copied cell puts
// ("lqinteger", "lqdouble", "lqcombo", "lqcheckbox", "lqstring" and the row block
// "CDwlayouterGrid"), what a paste reads back, how a pasted value becomes the value of a cell
// of another kind, and how pasted lines and fields spread over the cells.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layouter/model/grid_rules.h"

namespace dw::layouter {

inline constexpr char kClipString[] = "lqstring";
inline constexpr char kClipInteger[] = "lqinteger";
inline constexpr char kClipDouble[] = "lqdouble";
inline constexpr char kClipCombo[] = "lqcombo";
inline constexpr char kClipCheckbox[] = "lqcheckbox";
inline constexpr char kClipRows[] = "CDwlayouterGrid";

// "lqstring": the text in UTF-16 (little-endian) with a terminating zero, in a block of
// 4 x length + 1 bytes (length in UTF-16 units; never shorter than the text and its zero).
std::string EncodeClipString(const std::wstring& text);
// The text up to the first zero unit; an odd trailing byte is not read.
std::wstring DecodeClipString(const std::string& bytes);
// "lqinteger", "lqcombo", "lqcheckbox": 4 little-endian bytes; "lqdouble": 8 (IEEE 754).
std::string EncodeClipInt32(int32_t value);
std::string EncodeClipDouble(double value);
bool DecodeClipInt32(const std::string& bytes, int32_t& value);
bool DecodeClipDouble(const std::string& bytes, double& value);

// One copied cell. selectionText is the text of the selection as the grid builds it; a drop
// list gives its current selection in choice (none: no cell-type object, nothing is copied).
struct GridCopiedCell {
  GridCellInfo info;
  std::wstring text;
  std::wstring selectionText;
  std::optional<int32_t> choice;
};
// The blocks of a copy and the Unicode text beside them; empty blocks and no text when the cell
// gives nothing to copy (a number cell whose text does not parse, an empty text cell).
struct GridClipContent {
  std::map<std::string, std::string> blocks;
  std::optional<std::wstring> text;
  bool IsEmpty() const { return blocks.empty() && !text; }
};
GridClipContent BuildCellClipboard(const GridCopiedCell& cell);
// The copy of whole rows: the row block (its length word and the rows' object ids) and the text.
GridClipContent BuildRowsClipboard(const std::vector<int32_t>& objectIds, const std::wstring& selectionText);

// What a paste read: the kind of the first typed block present (in the order integer, double,
// combo, check box; text when none), its value, "lqstring" and the Unicode text.
struct GridPastedValue {
  GridValueKind kind = GRID_VALUE_TEXT;
  int32_t number = 0;
  double real = 0.0;
  std::wstring string;
  std::wstring text;
};
using GridClipBlockReader = std::function<bool(const std::string& format, std::string& bytes)>;
using GridClipTextReader = std::function<bool(std::wstring& text)>;
// False when the clipboard holds neither a typed block nor any text.
bool ReadPastedValue(const GridClipBlockReader& block, const GridClipTextReader& text, GridPastedValue& value);

// The cell a value is pasted into: its kind and decimals, its current text and number, and the
// items of a drop list.
struct GridPasteTarget {
  GridCellInfo info;
  std::wstring text;
  int32_t number = 0;
  double real = 0.0;
  std::wstring items;
};
// The new value of the cell: text is what goes to the edit cycle (for a drop list the item
// position in decimal), number and real the typed value. Nothing when the kinds do not meet,
// the value is unchanged, or the text is not an item of the list.
struct GridPastedCellValue {
  std::wstring text;
  int32_t number = 0;
  double real = 0.0;
};
std::optional<GridPastedCellValue> ConvertPastedValue(const GridPastedValue& value, const GridPasteTarget& target);

// The lines of a pasted text, split at "\n"; a "\r" before the break and one empty line after a
// final break (as other programs end their text) are dropped.
std::vector<std::wstring> SplitPastedLines(const std::wstring& text);
// Whether the lines go out as a block (several lines, or one line of two or more fields) rather
// than one value into every selected cell.
bool IsBlockPaste(const std::vector<std::wstring>& lines);
// The cells of a block paste from the first selected cell: line i to row start + i and field j
// to column start + j while they exist; each field trimmed.
struct GridPasteCell {
  int32_t col = 0;
  int32_t row = 0;
  std::wstring field;
};
std::vector<GridPasteCell> PlanPasteBlock(const std::vector<std::wstring>& lines, int32_t startCol,
                                          int32_t startRow, int32_t colCount, int32_t rowCount);
std::wstring TrimGridText(const std::wstring& text);

}  // namespace dw::layouter
