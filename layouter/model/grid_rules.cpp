// The editing grid's rules without a window: value kinds, typing filter, parsing, editable cells.
#include "layouter/model/grid_rules.h"

#include <algorithm>
#include <cwctype>

#include "base/text/number_text.h"

namespace dw::layouter {

// Answers the editing grid's questions from plain values, so results depend on the arguments
// alone, except in the text-measure cache, which remembers earlier sizes. A cell's type, data type
// and decimals are first reduced to one value kind, and clearing picks its text from that kind.
// Editing and clearing are judged separately because they treat drop lists and read-only cells
// differently. The drop-list helpers share one convention, that each item is closed by a newline.
// The remaining functions clamp sizes, toggle sorting and share out column widths.
int32_t EffectiveDataType(int32_t dataType, int32_t decimals) {
  if (dataType == GRID_DATA_NUMBER) return decimals > 0 ? GRID_DATA_REAL : GRID_DATA_WHOLE;
  return dataType;
}

GridValueKind GetGridValueKind(const GridCellInfo& cell) {
  // Tested before the cell type, because a cell with its own drop list may carry another type;
  // with type 0 it would otherwise be taken for text or a number.
  if (IsDropListCell(cell)) return GRID_VALUE_CHOICE;
  switch (cell.cellType) {
    case GRID_CELL_CHECKBOX:
      return GRID_VALUE_CHECK;
    case GRID_CELL_SPIN:
    case GRID_CELL_EDITABLE:
      return GRID_VALUE_WHOLE;
    case GRID_CELL_NORMAL: {
      const int32_t type = EffectiveDataType(cell.dataType, cell.decimals);
      if (type == GRID_DATA_WHOLE || type == GRID_DATA_CHECK) return GRID_VALUE_WHOLE;
      if (type == GRID_DATA_REAL) return GRID_VALUE_REAL;
      return GRID_VALUE_TEXT;
    }
    default:
      return GRID_VALUE_TEXT;
  }
}

bool CanStartEditByTyping(int32_t cellType, bool readOnly, bool columnReadOnly, bool ctrl, bool alt) {
  if (ctrl || alt || readOnly || columnReadOnly) return false;
  return cellType == GRID_CELL_NORMAL || cellType == GRID_CELL_SPIN || cellType == GRID_CELL_BUTTON;
}

bool ParseEditedWhole(const std::wstring& text, int32_t& value) { return dw::ReadTypedInt(text, value); }

bool ParseEditedReal(const std::wstring& text, int32_t decimals, double& value) {
  return dw::ReadTypedDouble(text, decimals, value);
}

bool IsGridCellEditable(const GridCellInfo& cell) {
  if (IsDropListCell(cell)) return true;
  if (cell.readOnly) return false;
  switch (cell.cellType) {
    case GRID_CELL_NORMAL:
    case GRID_CELL_CHECKBOX:
    case GRID_CELL_SPIN:
    case GRID_CELL_BUTTON:
    case GRID_CELL_EDITABLE:
      return true;
    default:
      return false;
  }
}

// Read-only is checked before the drop list here, the reverse of IsGridCellEditable: a read-only
// drop list can still be edited through its list but not cleared.
bool CanClearGridCell(const GridCellInfo& cell) {
  if (cell.readOnly) return false;
  if (cell.ownDropList) return true;
  switch (cell.cellType) {
    case GRID_CELL_NORMAL:
    case GRID_CELL_DROPLIST:
    case GRID_CELL_SPIN:
    case GRID_CELL_BUTTON:
      return true;
    default:
      return false;
  }
}

std::wstring ClearedCellText(const GridCellInfo& cell) {
  switch (GetGridValueKind(cell)) {
    case GRID_VALUE_WHOLE:
      return L"0";
    case GRID_VALUE_REAL:
      return L"0.0";
    default:
      return {};
  }
}

std::vector<std::wstring> SplitDropListItems(const std::wstring& items) {
  std::vector<std::wstring> result;
  size_t start = 0;
  // An item is taken only when its newline is found, so "A\nB" yields just "A", and an empty
  // string yields no items.
  for (size_t at = items.find(L'\n'); at != std::wstring::npos; at = items.find(L'\n', start)) {
    result.push_back(items.substr(start, at - start));
    start = at + 1;
  }
  return result;
}

int32_t FindDropListIndex(const std::wstring& items, const std::wstring& text) {
  const std::vector<std::wstring> list = SplitDropListItems(items);
  const auto found = std::find(list.begin(), list.end(), text);
  return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

bool IsDropListIndexValid(const std::wstring& items, int32_t index) {
  // The newline count equals the number of items SplitDropListItems returns: "Use\nDisuse\n" has
  // two, so 0 and 1 are valid and 2 is not.
  return index >= 0 && std::count(items.begin(), items.end(), L'\n') >= index + 1;
}

GridSortState SortAfterHeadingDoubleClick(const GridSortState& state, int32_t clickedColumn, bool hasRows) {
  if (!hasRows || state.mode == 0 || clickedColumn < 0) return state;
  if (clickedColumn != state.column) return {clickedColumn, 1};
  return {clickedColumn, state.mode == 1 ? 2 : 1};
}

int32_t SortArrowStyle(int32_t mode) { return mode == 1 ? 16 : mode == 2 ? 32 : 0; }

int32_t ClampAutoColumnWidth(int32_t width) { return std::clamp(width, kGridMinAutoWidth, kGridMaxSize); }
int32_t ClampUserColumnWidth(int32_t width) { return std::min(width, kGridMaxSize); }
int32_t ClampUserRowHeight(int32_t height) { return std::min(height, kGridMaxSize); }
int32_t ClampTopHeadingHeight(int32_t height) { return std::max(height, 0); }
int32_t ClampSideHeadingWidth(int32_t width) { return std::max(width, 2); }
int32_t ClampAutoRowHeight(int32_t height) { return std::clamp(height, 10, kGridMaxSize); }

std::pair<int32_t, int32_t> MeasureMargin(int32_t level) {
  static constexpr std::pair<int32_t, int32_t> kMargins[] = {{2, 1}, {4, 2}, {8, 4}, {16, 8}, {32, 12}};
  if (level < 1 || level > 5) return {0, 0};
  return kMargins[level - 1];
}

// Example: three columns of 100 with a client width of 400 leave 100 to share. Integer division
// gives 33 each, so the first two become 133 and the last takes 400 - 266 = 134, absorbing the
// rounding remainder.
std::vector<int32_t> FitColumnWidths(const std::vector<GridColumnWidth>& columns, int32_t first, int32_t last,
                                     int32_t clientWidth) {
  std::vector<int32_t> widths;
  widths.reserve(columns.size());
  for (const GridColumnWidth& column : columns) widths.push_back(column.width);
  const int32_t count = static_cast<int32_t>(columns.size());
  if (first < 0 || first > last || last >= count) return widths;
  int32_t outside = 0;
  int32_t total = 0;
  for (int32_t i = 0; i < count; ++i) (i < first || i > last ? outside : total) += widths[i];
  const int32_t available = clientWidth - outside;
  if (available == total || total == 0) return widths;
  // Negative when the range is too wide, so the same step also shrinks columns.
  const int32_t share = (available - total) / (last - first + 1);
  int32_t used = 0;
  for (int32_t i = first; i <= last; ++i) {
    int32_t width = i < last ? widths[i] + share : available - used;
    // The maximum is applied before the minimum, so the minimum wins if the two conflict. A limit
    // of 0 or less means no limit.
    if (columns[i].maxWidth > 0) width = std::min(width, columns[i].maxWidth);
    if (columns[i].minWidth > 0) width = std::max(width, columns[i].minWidth);
    widths[i] = width;
    // Counts the width after limiting, so what an earlier column could not take or give up passes
    // to the last one. If the last column is limited too, the range may not fill the available
    // width.
    used += width;
  }
  return widths;
}

bool EnterAppendsRow(bool editAccepted, int32_t nextCellResult, bool canAppendOnEnter) {
  return editAccepted && nextCellResult == kNextCellLeavesLastRow && canAppendOnEnter;
}

std::pair<int32_t, int32_t> CTextMeasureCache::Get(const std::wstring& font, const std::wstring& text,
                                                   const Measure& measure) {
  auto key = std::make_pair(font, text);
  const auto found = m_sizes.find(key);
  // A hit never calls measure, so the font key must change whenever the font would measure
  // differently, or the cache must be cleared.
  if (found != m_sizes.end()) return found->second;
  const std::pair<int32_t, int32_t> size = measure(text);
  m_sizes.emplace(std::move(key), size);
  return size;
}

}  // namespace dw::layouter
