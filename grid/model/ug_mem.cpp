/*
 * Keeps the cells in a vector of rows, each an optional map from column to cell that is created by
 * the first write to the row. Lookups create nothing, and row operations move the maps' owning
 * pointers instead of copying cells. Column operations rebuild each existing map under shifted
 * keys. Changes to the row sequence and writes to heading cells raise the generation counter.
 */
#include "grid/model/ug_mem.h"

#include <algorithm>

namespace dw {

void CUGMem::SetNumberRows(long rows) {
  // A negative count is taken as 0; shrinking drops the last rows with their cells.
  m_rows.resize(static_cast<std::size_t>(std::max(rows, 0L)));
  ++m_rowGeneration;
}

bool CUGMem::InsertRow(long row) {
  if (row < 0 || row > GetNumberRows()) return false;
  m_rows.insert(m_rows.begin() + row, Row());
  ++m_rowGeneration;
  return true;
}

bool CUGMem::DeleteRow(long row) {
  if (!Valid(row)) return false;
  m_rows.erase(m_rows.begin() + row);
  ++m_rowGeneration;
  return true;
}

void CUGMem::InsertCol(int col) {
  for (auto& r : m_rows) {
    if (!r) continue;
    std::map<int, CUGCell> moved;
    // Map keys cannot be changed in place, so the cells move into a new map: inserting at 1 turns
    // columns -1, 0, 1, 3 into -1, 0, 2, 4.
    for (auto& [c, cell] : *r) moved.emplace(c >= col ? c + 1 : c, std::move(cell));
    r->swap(moved);
  }
}

void CUGMem::DeleteCol(int col) {
  for (auto& r : m_rows) {
    if (!r) continue;
    std::map<int, CUGCell> moved;
    for (auto& [c, cell] : *r)
      if (c != col) moved.emplace(c > col ? c - 1 : c, std::move(cell));
    r->swap(moved);
  }
}

const CUGCell* CUGMem::FindCell(int col, long row) const {
  if (!Valid(row) || !m_rows[row]) return nullptr;
  auto it = m_rows[row]->find(col);
  return it == m_rows[row]->end() ? nullptr : &it->second;
}

CUGCell* CUGMem::EditCell(int col, long row, const CUGCell& columnDefault) {
  if (!Valid(row)) return nullptr;
  auto& r = m_rows[row];
  if (!r) r = std::make_unique<std::map<int, CUGCell>>();
  // Counted even if the cell already exists, since the caller can change it through the returned
  // pointer.
  NoteCellWrite(col);
  return &r->try_emplace(col, columnDefault).first->second;
}

bool CUGMem::SetCell(int col, long row, const CUGCell& cell) {
  if (!Valid(row)) return false;
  auto& r = m_rows[row];
  if (!r) r = std::make_unique<std::map<int, CUGCell>>();
  (*r)[col] = cell;
  NoteCellWrite(col);
  return true;
}

bool CUGMem::ClearCell(int col, long row) {
  if (!Valid(row)) return false;
  // Clearing a cell that was not stored also succeeds.
  if (m_rows[row]) m_rows[row]->erase(col);
  NoteCellWrite(col);
  return true;
}

bool CUGMem::MoveRow(long from, long to, bool after) {
  if (!Valid(from) || !Valid(to)) return false;
  if (from == to) return true;
  ++m_rowGeneration;
  Row entry = std::move(m_rows[from]);
  m_rows.erase(m_rows.begin() + from);
  // Erasing the source shifts later rows up by one. Moving row 0 of A B C D before row 2 lowers
  // the target to 1 and gives B A C D; moving it after gives B C A D.
  if (to > from) --to;
  m_rows.insert(m_rows.begin() + to + (after ? 1 : 0), std::move(entry));
  return true;
}

void CUGMem::SortBy(int col, const CUGCell& columnDefault, const Compare& compare, bool descending) {
  ++m_rowGeneration;
  auto cellOf = [&](const Row& r) -> const CUGCell& {
    if (r) {
      auto it = r->find(col);
      if (it != r->end()) return it->second;
    }
    return columnDefault;
  };
  std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
    int c = compare(cellOf(a), cellOf(b));
    // Descending flips the test instead of reversing the result, so rows that compare equal keep
    // their order in both directions.
    return descending ? c > 0 : c < 0;
  });
}

std::size_t CUGMem::StoredCellCount() const {
  std::size_t n = 0;
  for (auto& r : m_rows)
    if (r) n += r->size();
  return n;
}

void CUGMem::ForEachStoredCell(const std::function<void(const CUGCell&)>& visit) const {
  for (auto& r : m_rows)
    if (r)
      for (auto& [c, cell] : *r) visit(cell);
}

}  // namespace dw
