// The editing grid's row operations without a window: row order, line moves and deletions.
#include "layouter/model/grid_rows.h"

#include <algorithm>

namespace dw::layouter {

// Keeps the order numbers and positions of grid rows consistent when rows are inserted, moved or
// deleted. For a line move, the command id becomes a kind, the kind and row give a target, and
// both rows give the start and direction that RenumberOrderColumn takes. Only ShiftRowOrders
// changes the grid, through its interface; the others compute plain values.
std::vector<int32_t> ShiftRowOrders(IGridRowOrders& rows, int32_t from, int32_t delta, int32_t exceptedKey) {
  std::vector<int32_t> changed;
  for (int32_t row = 0; row < rows.RowCount(); ++row) {
    // An exceptedKey of 0 means that no row is excepted.
    if (exceptedKey != 0 && rows.RowKey(row) == exceptedKey) continue;
    const int32_t order = rows.GetRowOrder(row);
    if (order < from) continue;
    // With from 3 and delta 1, orders 1, 3, 4 become 1, 4, 5. Only rows whose change was accepted
    // are reported.
    if (rows.SetRowOrder(row, order + delta)) changed.push_back(row);
  }
  return changed;
}

std::vector<std::pair<int32_t, int32_t>> RenumberOrderColumn(int32_t rowCount, int32_t start, bool forwards,
                                                             int32_t sortMode) {
  std::vector<std::pair<int32_t, int32_t>> numbers;
  start = std::max(start, 0);
  // In a grid of 5 rows, row 1 gets number 2 in sort mode 1 and number 4 otherwise, where the
  // numbers fall towards the bottom.
  auto number = [&](int32_t row) { return sortMode == 1 ? row + 1 : rowCount - row; };
  if (forwards) {
    for (int32_t row = start; row < rowCount; ++row) numbers.emplace_back(row, number(row));
  } else {
    // With no rows the start becomes -1 and the loop does not run.
    for (int32_t row = std::min(start, rowCount - 1); row >= 0; --row) numbers.emplace_back(row, number(row));
  }
  return numbers;
}

// These ids equal the ID_GRID_LINE_UP to ID_GRID_MOVE_BOTTOM values of grid_commands.h and must
// change together with them.
int32_t LineMoveKindOfCommand(uint32_t id) {
  switch (id) {
    case 32855:
      return LINE_MOVE_UP;
    case 32856:
      return LINE_MOVE_DOWN;
    case 32857:
      return LINE_MOVE_TOP;
    case 32858:
      return LINE_MOVE_BOTTOM;
    default:
      return -1;
  }
}

bool GetLineMoveTarget(bool lineMoveOn, int32_t kind, int32_t row, int32_t rowCount, int32_t& target) {
  if (!lineMoveOn || row < 0 || row >= rowCount) return false;
  switch (kind) {
    case LINE_MOVE_UP:
      // target is set even at the edge, where row 0 gives -1, so it may be used only when the
      // result is true.
      target = row - 1;
      return row > 0;
    case LINE_MOVE_TOP:
      target = 0;
      return row > 0;
    case LINE_MOVE_DOWN:
      target = row + 1;
      return row < rowCount - 1;
    case LINE_MOVE_BOTTOM:
      target = rowCount - 1;
      return row < rowCount - 1;
    default:
      return false;
  }
}

std::pair<int32_t, bool> RenumberStartOfMove(int32_t kind, int32_t row, int32_t target) {
  // Starts at the end of the moved span that lets the run cover all of it: 2 down to 5 starts at 2
  // forwards, 5 up to 2 starts at 5 backwards.
  if (kind == LINE_MOVE_DOWN || kind == LINE_MOVE_BOTTOM) return {std::min(row, target), true};
  return {std::max(row, target), false};
}

std::vector<int32_t> DistinctSelectedRows(std::vector<int32_t> rows) {
  // std::unique drops only neighbouring duplicates, so the sort must come first: {4, -1, 2, 4}
  // ends as {2, 4}.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  rows.erase(std::remove_if(rows.begin(), rows.end(), [](int32_t row) { return row < 0; }), rows.end());
  return rows;
}

int32_t CursorRowAfterDelete(int32_t formerRow, int32_t lowestProcessed, int32_t remainingRows) {
  if (remainingRows <= 0) return -1;
  // The cursor keeps its row number if that row still exists, else it goes to the last one; -1
  // means no row is left.
  if (lowestProcessed < remainingRows) return std::min(formerRow, remainingRows - 1);
  return remainingRows - 1;
}

}  // namespace dw::layouter
