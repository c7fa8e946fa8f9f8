#pragma once
// The rules of the format editor's editing grid that need no window: the value kind of a cell,
// the typing filter of the edit cycle, the parsing of an edited text, which cells may be edited
// or cleared, drop-list items, the sort toggle of a heading double click, the limits of column
// and row sizes, the sharing of the client width and the cache of measured texts. The grid
// window (CDwlayouterGrid) asks these and does the drawing.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dw::layouter {

// Cell types as the grid control numbers them.
enum GridCellType : int32_t {
  GRID_CELL_NORMAL = 0,
  GRID_CELL_DROPLIST = 1,
  GRID_CELL_CHECKBOX = 2,
  GRID_CELL_ARROW = 3,
  GRID_CELL_SORTARROW = 4,
  GRID_CELL_SPIN = 5,
  GRID_CELL_BUTTON = 7,
  GRID_CELL_EDITABLE = 8,
};

// Data types of a cell: 2 is a number that is whole without decimals and real with them.
enum GridDataType : int32_t {
  GRID_DATA_TEXT = 1,
  GRID_DATA_NUMBER = 2,
  GRID_DATA_WHOLE = 3,
  GRID_DATA_REAL = 4,
  GRID_DATA_CHECK = 5,
};

// How a value is parsed, validated, copied and pasted.
enum GridValueKind : int32_t {
  GRID_VALUE_WHOLE = 0,
  GRID_VALUE_REAL = 1,
  GRID_VALUE_TEXT = 2,
  GRID_VALUE_CHOICE = 3,
  GRID_VALUE_CHECK = 4,
};

// What the rules need to know of one cell. ownDropList marks the grid's own drop-list type,
// which stands in for cell type 1 in every column defined with a list.
struct GridCellInfo {
  int32_t cellType = GRID_CELL_NORMAL;
  bool ownDropList = false;
  int32_t dataType = GRID_DATA_TEXT;
  int32_t decimals = 0;
  bool readOnly = false;
};

inline bool IsDropListCell(const GridCellInfo& cell) {
  return cell.ownDropList || cell.cellType == GRID_CELL_DROPLIST;
}

GridValueKind GetGridValueKind(const GridCellInfo& cell);

// The data type a normal cell is typed and parsed as: 2 becomes 3 without decimals, 4 with.
int32_t EffectiveDataType(int32_t dataType, int32_t decimals);

// Whether a typed character may start editing the cell (types 0, 5 and 7, neither the cell nor
// its column default read-only, no Ctrl or Alt held).
bool CanStartEditByTyping(int32_t cellType, bool readOnly, bool columnReadOnly, bool ctrl, bool alt);

// The edited text of a normal number cell as the setter receives it: a whole number (the empty
// text is 0) or a real rounded to the cell's decimals, the whole text read as typed (blanks at
// the ends, full-width digits, the minus sign). False when it is no number.
bool ParseEditedWhole(const std::wstring& text, int32_t& value);
bool ParseEditedReal(const std::wstring& text, int32_t decimals, double& value);

// A drop list is editable through its list even when read-only; other read-only cells are not.
bool IsGridCellEditable(const GridCellInfo& cell);
// Check boxes and read-only cells cannot be cleared (nor cut).
bool CanClearGridCell(const GridCellInfo& cell);
// The text a cleared cell takes by its value kind: "0", "0.0" or empty.
std::wstring ClearedCellText(const GridCellInfo& cell);

// Drop-list items: each item ends with "\n" ("Use\nDisuse\n").
std::vector<std::wstring> SplitDropListItems(const std::wstring& items);
int32_t FindDropListIndex(const std::wstring& items, const std::wstring& text);
bool IsDropListIndexValid(const std::wstring& items, int32_t index);

// Sorting: mode 0 off, 1 ascending, 2 descending.
struct GridSortState {
  int32_t column = -1;
  int32_t mode = 0;
};
// The sort after a double click on the heading of clickedColumn: another column sorts
// ascending, the sorted one toggles; nothing changes without rows or with sorting off.
GridSortState SortAfterHeadingDoubleClick(const GridSortState& state, int32_t clickedColumn, bool hasRows);
// The sort arrow's style: 16 ascending, 32 descending, 0 for no sorting.
int32_t SortArrowStyle(int32_t mode);

// Size limits: automatic fitting keeps columns within 30..1024; user sizing caps columns and
// rows at 1024, the top heading at no less than 0 and the side heading at no less than 2.
constexpr int32_t kGridMinAutoWidth = 30;
constexpr int32_t kGridMaxSize = 1024;
int32_t ClampAutoColumnWidth(int32_t width);
int32_t ClampUserColumnWidth(int32_t width);
int32_t ClampUserRowHeight(int32_t height);
int32_t ClampTopHeadingHeight(int32_t height);
int32_t ClampSideHeadingWidth(int32_t width);
// A row height from its highest text: 10..1024.
int32_t ClampAutoRowHeight(int32_t height);

// The margin MeasureText adds (twice, one per side) at level 1..5.
std::pair<int32_t, int32_t> MeasureMargin(int32_t level);

// The widths of columns first..last after sharing out the client width: the columns outside the
// range keep theirs, every column of the range but the last grows by an equal share and the last
// takes what remains, each new width held within the column's positive minimum and maximum.
// Unchanged when first > last, last is past the columns, the range's total is 0 or already fits.
struct GridColumnWidth {
  int32_t width = 0;
  int32_t minWidth = 0;
  int32_t maxWidth = 0;
};
std::vector<int32_t> FitColumnWidths(const std::vector<GridColumnWidth>& columns, int32_t first, int32_t last,
                                     int32_t clientWidth);

// Whether Enter past the last row appends a row: only when the value was accepted, the edit
// control reports that the cursor would leave the last row (4) and the grid appends on Enter.
constexpr int32_t kNextCellLeavesLastRow = 4;
bool EnterAppendsRow(bool editAccepted, int32_t nextCellResult, bool canAppendOnEnter);

// Measured texts, kept per distinct text and font, so fitting many rows of the same values
// measures each value once.
class CTextMeasureCache {
 public:
  using Measure = std::function<std::pair<int32_t, int32_t>(const std::wstring& text)>;
  // The size of text in font (a key the caller makes of the font's face, size and weight).
  std::pair<int32_t, int32_t> Get(const std::wstring& font, const std::wstring& text, const Measure& measure);
  size_t Size() const { return m_sizes.size(); }
  void Clear() { m_sizes.clear(); }

 private:
  std::map<std::pair<std::wstring, std::wstring>, std::pair<int32_t, int32_t>> m_sizes;
};

}  // namespace dw::layouter
