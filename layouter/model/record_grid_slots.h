#pragma once
// The rows of a record grid without a window: one record copy per row, found through the row's
// object key (its slot in the list plus one), with the orders kept through rows added, inserted,
// deleted and moved, and the list the host writes back.
//
// Invariant: a slot never moves and never goes away while the grid lives. A record added in the
// grid and deleted again leaves its slot behind marked removed instead of moving the later
// records up, so every other row's key still names its own record (deleting a new row and then
// editing a later one changes that later row and nothing else).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "layouter/model/grid_rows.h"

namespace dw::layouter {

template <typename Record>
class CRecordGridSlots : public IGridRowOrders {
 public:
  // The records shown (the host leaves out those logically deleted), in the host's order; rows
  // are sorted by order ascending when sortByOrder is set. The modified flag is clear afterwards.
  void Load(const std::vector<Record>& records, const Record& templ, bool sortByOrder) {
    m_template = templ;
    m_slots.clear();
    m_rows.clear();
    for (const Record& record : records) {
      m_slots.push_back({record, false});
      m_rows.push_back(static_cast<int32_t>(m_slots.size()));
    }
    if (sortByOrder)
      std::stable_sort(m_rows.begin(), m_rows.end(), [this](int32_t a, int32_t b) {
        return m_slots[a - 1].record.GetOrder() < m_slots[b - 1].record.GetOrder();
      });
    m_modified = false;
  }

  int32_t RowCount() const override { return static_cast<int32_t>(m_rows.size()); }
  int32_t RowKey(int32_t row) const override { return row >= 0 && row < RowCount() ? m_rows[row] : 0; }
  int32_t GetRowOrder(int32_t row) const override {
    const Record* record = Row(row);
    return record ? record->GetOrder() : -1;
  }
  bool SetRowOrder(int32_t row, int32_t order) override {
    Record* record = MutableRow(row);
    if (!record) return false;
    if (record->GetOrder() != order) {
      record->SetOrder(order);
      m_modified = true;
    }
    return true;
  }

  // The record of a row; null outside the grid.
  const Record* Row(int32_t row) const { return ByKey(RowKey(row)); }
  Record* MutableRow(int32_t row) { return const_cast<Record*>(Row(row)); }
  // The record of an object key; null for a key the grid does not hold.
  const Record* ByKey(int32_t key) const {
    if (key <= 0 || key > static_cast<int32_t>(m_slots.size()) || m_slots[key - 1].removed) return nullptr;
    return &m_slots[key - 1].record;
  }
  const Record& Template() const { return m_template; }

  // A row at the end, a copy of the template with the new row count as its order. Returns the
  // new row.
  int32_t AppendRow() {
    m_rows.push_back(NewSlot(RowCount() + 1));
    return RowCount() - 1;
  }
  // A row above or below the current one taking the current row's order; the later orders move
  // up by one. Returns the new row, -1 when there is no such current row.
  int32_t InsertRow(int32_t current, bool above) {
    const int32_t currentKey = RowKey(current);
    if (currentKey == 0) return -1;
    const int32_t order = GetRowOrder(current);
    const int32_t position = above ? current : current + 1;
    const int32_t key = NewSlot(order);
    m_rows.insert(m_rows.begin() + position, key);
    ShiftRowOrders(*this, order, +1, above ? key : currentKey);
    return position;
  }
  // Deletes the rows (any order, repeats allowed); each deleted record's later orders move down
  // by one. A record with an object id stays in the list marked deleted, a new one is dropped.
  void DeleteRows(const std::vector<int32_t>& rows) {
    const std::vector<int32_t> distinct = DistinctSelectedRows(rows);
    for (auto it = distinct.rbegin(); it != distinct.rend(); ++it) {
      const int32_t row = *it;
      const int32_t key = RowKey(row);
      if (key == 0) continue;
      Slot& slot = m_slots[key - 1];
      const int32_t order = slot.record.GetOrder();
      if (slot.record.id() != 0) slot.record.SetLogicalDeleteFlg(true);
      else slot.removed = true;
      m_rows.erase(m_rows.begin() + row);
      m_modified = true;
      if (order >= 0) ShiftRowOrders(*this, order, -1, 0);
    }
  }
  bool CanMoveRow(int32_t kind, int32_t row) const {
    int32_t target = 0;
    return GetLineMoveTarget(true, kind, row, RowCount(), target);
  }
  // A line move of kind from row; the order column (sorted ascending) shows and stores the new
  // positions. False when the move is not possible; target receives the row's new position.
  bool MoveRow(int32_t kind, int32_t row, int32_t& target) {
    if (!GetLineMoveTarget(true, kind, row, RowCount(), target)) return false;
    MoveGridRow(m_rows, row, target);
    const auto [start, forwards] = RenumberStartOfMove(kind, row, target);
    for (const auto& [at, number] : RenumberOrderColumn(RowCount(), start, forwards, 1)) SetRowOrder(at, number);
    m_modified = true;
    return true;
  }
  // Takes the row order of a grid that shows these records (its rows' object keys, top first);
  // a list that does not name every row is ignored.
  void SyncRows(const std::vector<int32_t>& keys) {
    std::vector<int32_t> rows;
    for (int32_t key : keys)
      if (std::find(m_rows.begin(), m_rows.end(), key) != m_rows.end()) rows.push_back(key);
    if (rows.size() == m_rows.size()) m_rows = rows;
  }
  // Replaces a row's record (an option dialog's copy).
  void Replace(int32_t row, const Record& record) {
    Record* target = MutableRow(row);
    if (!target) return;
    *target = record;
    m_modified = true;
  }

  bool IsModified() const { return m_modified; }
  void SetModified() { m_modified = true; }
  void ClearModified() { m_modified = false; }

  // The list for the write-back: slot order, deleted records with an id included (marked),
  // records added and deleted again left out.
  std::vector<Record> Records() const {
    std::vector<Record> records;
    for (const Slot& slot : m_slots)
      if (!slot.removed) records.push_back(slot.record);
    return records;
  }

 private:
  struct Slot {
    Record record;
    bool removed = false;
  };
  int32_t NewSlot(int32_t order) {
    Record record(m_template);
    record.set_id(0);
    record.SetOrder(order);
    m_slots.push_back({record, false});
    m_modified = true;
    return static_cast<int32_t>(m_slots.size());
  }

  std::vector<Slot> m_slots;
  std::vector<int32_t> m_rows;  // object keys in row order
  Record m_template;
  bool m_modified = false;
};

}  // namespace dw::layouter
