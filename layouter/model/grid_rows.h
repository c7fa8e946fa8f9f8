#pragma once
// The row operations of the editing grid without a window: the row order kept through
// insertion, deletion and moves, the targets of the four line moves, and the rows a deletion
// processes.
#include <cstdint>
#include <utility>
#include <vector>

namespace dw::layouter {

// The rows of a grid as the row operations see them: each row's object key (0: no object) and
// the order of its record.
class IGridRowOrders {
 public:
  virtual ~IGridRowOrders() = default;
  virtual int32_t RowCount() const = 0;
  virtual int32_t RowKey(int32_t row) const = 0;
  virtual int32_t GetRowOrder(int32_t row) const = 0;
  virtual bool SetRowOrder(int32_t row, int32_t order) = 0;
};

// Every row whose order is at least from, except the row carrying exceptedKey (when not 0),
// moves by delta. Returns the rows that changed.
std::vector<int32_t> ShiftRowOrders(IGridRowOrders& rows, int32_t from, int32_t delta, int32_t exceptedKey);

// The numbers the order column shows after a move: from start onwards (forwards) or down to
// row 0 (backwards), position + 1 when sorted ascending (mode 1), else row count - position.
std::vector<std::pair<int32_t, int32_t>> RenumberOrderColumn(int32_t rowCount, int32_t start, bool forwards,
                                                             int32_t sortMode);

// Line moves: 0 up one row, 1 down one row, 4 to the top, 5 to the bottom.
enum GridLineMove : int32_t { LINE_MOVE_UP = 0, LINE_MOVE_DOWN = 1, LINE_MOVE_TOP = 4, LINE_MOVE_BOTTOM = 5 };
// The kind of the commands Line Up, Line Down, Move Top and Move Bottom; -1 for another id.
int32_t LineMoveKindOfCommand(uint32_t id);
// Whether the move may run and where the row goes: up and top not from the first row, down and
// bottom not from the last.
bool GetLineMoveTarget(bool lineMoveOn, int32_t kind, int32_t row, int32_t rowCount, int32_t& target);
// Moves the element at row to target (before it when moving up, after it when moving down).
template <typename T>
void MoveGridRow(std::vector<T>& rows, int32_t row, int32_t target) {
  if (row == target || row < 0 || target < 0 || row >= static_cast<int32_t>(rows.size()) ||
      target >= static_cast<int32_t>(rows.size()))
    return;
  T moved = std::move(rows[row]);
  rows.erase(rows.begin() + row);
  rows.insert(rows.begin() + target, std::move(moved));
}
// After a move the renumbering runs from the smaller position forwards (down, bottom) or from
// the larger backwards (up, top).
std::pair<int32_t, bool> RenumberStartOfMove(int32_t kind, int32_t row, int32_t target);

// The distinct rows of the selected cells, ascending; a deletion processes them last first.
std::vector<int32_t> DistinctSelectedRows(std::vector<int32_t> rows);
// The current row after a deletion: the former current row while the lowest processed row is
// still inside the grid, else the last row; -1 for an empty grid.
int32_t CursorRowAfterDelete(int32_t formerRow, int32_t lowestProcessed, int32_t remainingRows);

}  // namespace dw::layouter
