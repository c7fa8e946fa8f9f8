#pragma once
// CIdOrderList: object ids in the order they were added, each at most once, with constant-time
// membership and removal. The importer's lists of new, changed and deleted records are kept as
// ids rather than record pointers, so a record the import itself deleted is never dereferenced.
//
// An import of a large web adds every record it makes (a quarter of a million for 10,000 spans
// with their area sets), so the ids sit in one vector, with their places in a flat table; a
// removed id leaves a hole that is squeezed out once holes are half the vector.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "keeper/store/flat_id_map.h"

namespace dw::intake {

class CIdOrderList {
 public:
  bool Contains(int32_t id) const { return m_where.Find(id) != nullptr; }
  bool Empty() const { return m_ids.size() == m_holes; }
  // Appends the id unless it is in the list already.
  void Add(int32_t id) {
    if (!m_where.FindOrAdd(id, [&] { return m_ids.size(); }).second) return;
    m_ids.push_back(Held{id, true});
  }
  // Removes the id; false when it was not in the list.
  bool Remove(int32_t id) {
    const std::size_t* where = m_where.Find(id);
    if (where == nullptr) return false;
    m_ids[*where].held = false;
    m_where.Erase(id);
    if (++m_holes * 2 > m_ids.size()) Squeeze();
    return true;
  }
  // Room for `count` ids added in a row without the list or its table growing (nothing is
  // touched: an import that makes fewer records costs address space only).
  void Reserve(std::size_t count) {
    m_ids.reserve(count);
    m_where.Reserve(count);
  }
  void Clear() {
    m_ids.clear();
    m_where.Clear();
    m_holes = 0;
  }
  // Appends the ids, in the order they were added, to any list of int32_t.
  template <class List>
  void AppendTo(List& list) const {
    for (const Held& entry : m_ids)
      if (entry.held) list.push_back(entry.id);
  }

 private:
  struct Held {
    int32_t id;
    bool held;
  };

  void Squeeze() {
    std::size_t to = 0;
    for (const Held& entry : m_ids) {
      if (!entry.held) continue;
      *m_where.Find(entry.id) = to;
      m_ids[to++] = entry;
    }
    m_ids.resize(to);
    m_holes = 0;
  }

  std::vector<Held> m_ids;
  dw::CFlatIdMap<std::size_t> m_where;
  std::size_t m_holes = 0;
};

}  // namespace dw::intake
