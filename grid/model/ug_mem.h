#pragma once
// The memory data source of the grid control: one entry per row, each holding only the cells
// of that row that were set (the row heading, column -1, included). Whole entries move through
// inserts, deletes, sorts and moves, so a cell's parameter stays with its row. An untouched
// row costs one empty pointer.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "grid/model/ug_cell.h"

namespace dw {

class CUGMem {
 public:
  long GetNumberRows() const { return static_cast<long>(m_rows.size()); }
  void SetNumberRows(long rows);
  // Counts the changes that can move a row's parameter to another row or end it: row inserts,
  // deletes, moves and sorts, and writes of a row-heading cell (column -1, where rows keep their
  // objects). Callers that index rows by object compare it to know whether the index still holds.
  unsigned long long RowGeneration() const { return m_rowGeneration; }
  // Inserts an empty row before the given one (the end appends); false outside 0..rows.
  bool InsertRow(long row);
  void AppendRow() {
    m_rows.emplace_back();
    ++m_rowGeneration;
  }
  bool DeleteRow(long row);
  // Columns shift the keys of every row's cells at and after the column.
  void InsertCol(int col);
  void DeleteCol(int col);

  // The stored cell, or null when the row has none there (the column default holds).
  const CUGCell* FindCell(int col, long row) const;
  // The stored cell, created from the default when missing; null for a row outside the source.
  CUGCell* EditCell(int col, long row, const CUGCell& columnDefault);
  bool SetCell(int col, long row, const CUGCell& cell);
  bool ClearCell(int col, long row);
  void DeleteAll() {
    m_rows.clear();
    ++m_rowGeneration;
  }

  // Moves the entry of row `from` directly before (or after) the entry of row `to`; its cells
  // and parameters go with it. False when either row lies outside the source.
  bool MoveRowBefore(long from, long to) { return MoveRow(from, to, false); }
  bool MoveRowAfter(long from, long to) { return MoveRow(from, to, true); }

  // Stable sort of the entries by the cells of one column. The comparison answers <0, 0 or >0
  // for the two cells (a missing cell is passed as the column default).
  using Compare = std::function<int(const CUGCell&, const CUGCell&)>;
  void SortBy(int col, const CUGCell& columnDefault, const Compare& compare, bool descending);

  // Number of cells stored (not counting defaults): what the grid costs beyond its rows.
  std::size_t StoredCellCount() const;
  // Every stored cell, row by row.
  void ForEachStoredCell(const std::function<void(const CUGCell&)>& visit) const;

 private:
  using Row = std::unique_ptr<std::map<int, CUGCell>>;
  bool MoveRow(long from, long to, bool after);
  bool Valid(long row) const { return row >= 0 && row < GetNumberRows(); }
  void NoteCellWrite(int col) {
    if (col == -1) ++m_rowGeneration;
  }
  std::vector<Row> m_rows;
  unsigned long long m_rowGeneration = 0;
};

}  // namespace dw
