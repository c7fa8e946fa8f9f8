// Find and replace over an editing grid's cells without a window, and the remembered find state.
#include "layouter/model/grid_find.h"

#include <algorithm>

#include "base/text/fold_string.h"

namespace dw::layouter {

namespace {

// The cell at a position of the scan order.
void FindCellAt(int64_t index, int32_t cols, int32_t rows, int32_t direction, int32_t& col, int32_t& row) {
  // Down the columns, an index counts rows first. In a grid of 3 columns and 4 rows, index 5 is
  // column 1, row 1 here, but column 2, row 1 in the other direction. Both counts must be above 0,
  // since they are divisors.
  if (direction == 1) {
    col = static_cast<int32_t>(index / rows);
    row = static_cast<int32_t>(index % rows);
  } else {
    row = static_cast<int32_t>(index / cols);
    col = static_cast<int32_t>(index % cols);
  }
}

// The inverse of FindCellAt for the same direction. One factor is widened before the
// multiplication so that a large grid does not overflow 32 bits.
int64_t FindIndexOf(int32_t col, int32_t row, int32_t cols, int32_t rows, int32_t direction) {
  return direction == 1 ? static_cast<int64_t>(col) * rows + row : static_cast<int64_t>(row) * cols + col;
}

}  // namespace

bool GridTextMatches(const std::wstring& cellText, const std::wstring& searchText, const GridFindOptions& options) {
  if (cellText.empty() || searchText.empty()) return false;
  return zun_find_string(cellText, searchText, options.wholeCell ? 1 : 0, options.matchCase ? 1 : 0,
                         options.matchWidth ? 1 : 0, 0, nullptr, nullptr) == 1;
}

bool FindGridCell(const IGridFindCells& cells, const GridFindOptions& options, const std::wstring& text,
                  int32_t& col, int32_t& row, int32_t endCol, int32_t endRow, bool next) {
  const int32_t cols = cells.ColumnCount();
  const int32_t rows = cells.RowCount();
  // Turned away before any arithmetic, because total is used as a divisor below.
  if (cols <= 0 || rows <= 0 || text.empty()) return false;
  const int64_t total = static_cast<int64_t>(cols) * rows;
  // A start or end outside the grid, such as (-1, -1), is pulled to the first or last index
  // instead of failing.
  const int64_t start = std::clamp<int64_t>(FindIndexOf(col, row, cols, rows, options.direction), 0, total - 1);
  const int64_t end = std::clamp<int64_t>(FindIndexOf(endCol, endRow, cols, rows, options.direction), 0, total - 1);
  // With next: start + 1 .. end; without: start .. end - 1. Equal ends visit every cell.
  const int64_t first = next ? (start + 1) % total : start;
  // The distance from start to end going forwards, wrapping past the last cell. With 12 cells,
  // start 10 and end 2 it is 4: next visits 11, 0, 1, 2, and without it 10, 11, 0, 1.
  int64_t count = ((end - start) % total + total) % total;
  if (count == 0) count = total;
  for (int64_t step = 0; step < count; ++step) {
    int32_t c = 0;
    int32_t r = 0;
    FindCellAt((first + step) % total, cols, rows, options.direction, c, r);
    if (!cells.IsSearchable(c, r, options.inSelection)) continue;
    if (!GridTextMatches(cells.CellText(c, r), text, options)) continue;
    // Written on a match only, so a failed search leaves the caller's position as it was.
    col = c;
    row = r;
    return true;
  }
  return false;
}

bool ReplaceInCellText(const std::wstring& cellText, const std::wstring& text, const std::wstring& replacement,
                       const GridFindOptions& options, std::wstring& result) {
  return zun_replace_string(cellText.c_str(), text.c_str(), replacement.c_str(), options.matchCase ? 1 : 0,
                            options.matchWidth ? 1 : 0, result) == 1;
}

GridReplaceAllResult ReplaceAllGridCells(const IGridFindCells& cells, const GridFindOptions& options,
                                         const std::wstring& text, const std::wstring& replacement,
                                         const GridCellWriter& write) {
  GridReplaceAllResult result;
  const int32_t cols = cells.ColumnCount();
  const int32_t rows = cells.RowCount();
  if (cols <= 0 || rows <= 0) return result;
  int32_t lastCol = 0;
  int32_t lastRow = 0;
  // Asks the same mapping as the scan for its final cell, which is the bottom right one in both
  // directions.
  FindCellAt(static_cast<int64_t>(cols) * rows - 1, cols, rows, options.direction, lastCol, lastRow);
  int32_t col = 0;
  int32_t row = 0;
  // The first scan visits (0, 0) first and the last cell last; each later one goes on from the
  // cell after the match up to the last cell, so no cell is visited twice.
  bool found = FindGridCell(cells, options, text, col, row, 0, 0, false);
  while (found) {
    ++result.matches;
    std::wstring replaced;
    // write is called only if the replacement changed something. A match that is not replaced, or
    // that write refuses, still counts in matches but not in written.
    if (ReplaceInCellText(cells.CellText(col, row), text, replacement, options, replaced) && write(col, row, replaced)) {
      ++result.written;
      result.lastCol = col;
      result.lastRow = row;
    }
    // Needed to end the loop: a further search would have equal start and end, which means a full
    // round, and would begin again at the first cell.
    if (col == lastCol && row == lastRow) break;
    found = FindGridCell(cells, options, text, col, row, lastCol, lastRow, true);
  }
  return result;
}

void AddToFindHistory(std::vector<std::wstring>& history, const std::wstring& text) {
  if (text.empty()) return;
  const auto found = std::find(history.begin(), history.end(), text);
  // Already on top, so nothing moves. The second test covers an empty history, where begin and end
  // are equal and the text must still be inserted.
  if (found == history.begin() && found != history.end()) return;
  if (found != history.end()) {
    history.erase(found);
  } else if (history.size() >= kGridFindHistorySize) {
    // Cut to seven entries so that the insertion below brings the list back to eight; a longer
    // list is shortened as well.
    history.resize(kGridFindHistorySize - 1);
  }
  history.insert(history.begin(), text);
}

GridFindState& RememberedGridFindState() {
  // One object shared by all callers, created on the first call. It is handed out by reference, so
  // changes last until the process ends.
  static GridFindState state;
  return state;
}

}  // namespace dw::layouter
