#pragma once
// Find and replace over the cells of an editing grid, without a window: the scan of FindCell,
// Replace All, the eight-entry histories of the replace dialog and the find state the process
// remembers between dialogs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dw::layouter {

// The options of the replace dialog. direction 0 walks along each row, then the next row;
// 1 down each column, then the next column.
struct GridFindOptions {
  bool matchWidth = false;
  bool matchCase = false;
  bool wholeCell = false;
  bool inSelection = false;
  int32_t direction = 0;
};

// The cells a search walks. Searchable is false for read-only normal cells and, when searching
// the selection, for the cells outside it; empty cells are skipped by the search itself.
class IGridFindCells {
 public:
  virtual ~IGridFindCells() = default;
  virtual int32_t ColumnCount() const = 0;
  virtual int32_t RowCount() const = 0;
  virtual std::wstring CellText(int32_t col, int32_t row) const = 0;
  virtual bool IsSearchable(int32_t col, int32_t row, bool inSelection) const = 0;
};

// Whether a cell's text matches the search text under the options.
bool GridTextMatches(const std::wstring& cellText, const std::wstring& searchText, const GridFindOptions& options);

// Searches from (col, row) to (endCol, endRow). With next the scan begins after the start cell
// and ends with the end cell; without, it begins with the start cell and ends with the cell
// before the end cell; start equal to end visits every cell once. The scan wraps from the last
// cell to the first. On a match col and row receive the cell and the result is true.
bool FindGridCell(const IGridFindCells& cells, const GridFindOptions& options, const std::wstring& text,
                  int32_t& col, int32_t& row, int32_t endCol, int32_t endRow, bool next);

// Replace All: every searchable cell is visited once, from (0, 0) to the last cell in the scan
// order, so a replacement that still holds the search text is not found again. write receives
// each replaced text and says whether the cell took it. Returns the number of matches; last
// receives the last cell written (unchanged when none was).
struct GridReplaceAllResult {
  int32_t matches = 0;
  int32_t written = 0;
  int32_t lastCol = -1;
  int32_t lastRow = -1;
};
using GridCellWriter = std::function<bool(int32_t col, int32_t row, const std::wstring& text)>;
GridReplaceAllResult ReplaceAllGridCells(const IGridFindCells& cells, const GridFindOptions& options,
                                         const std::wstring& text, const std::wstring& replacement,
                                         const GridCellWriter& write);

// The text of one cell after replacing: false when nothing was replaced (also for an empty
// replacement, which replaces nothing).
bool ReplaceInCellText(const std::wstring& cellText, const std::wstring& text, const std::wstring& replacement,
                       const GridFindOptions& options, std::wstring& result);

// A history of texts, newest first, at most eight: a new text goes to the top (the oldest
// falls off), a listed one moves to the top; the empty text changes nothing.
constexpr size_t kGridFindHistorySize = 8;
void AddToFindHistory(std::vector<std::wstring>& history, const std::wstring& text);

// The window placement the replace dialog had when it closed; an empty rectangle is not applied.
struct GridFindPlacement {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// What a closed replace dialog leaves for the next one, for the life of the process only.
struct GridFindState {
  GridFindOptions options;
  std::wstring searchText;
  std::wstring replacement;
  std::vector<std::wstring> searchHistory;
  std::vector<std::wstring> replacementHistory;
  GridFindPlacement placement;
};
GridFindState& RememberedGridFindState();

}  // namespace dw::layouter
