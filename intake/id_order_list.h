#pragma once
// CIdOrderList: object ids in the order they were added, each at most once, with constant-time
// membership and removal. The importer's lists of new, changed and deleted records are kept as
// ids rather than record pointers, so a record the import itself deleted is never dereferenced.
#include <cstdint>
#include <list>
#include <unordered_map>

namespace dw::intake {

class CIdOrderList {
 public:
  bool Contains(int32_t id) const { return m_where.count(id) != 0; }
  // Appends the id unless it is in the list already.
  void Add(int32_t id) {
    if (Contains(id)) return;
    m_ids.push_back(id);
    m_where.emplace(id, std::prev(m_ids.end()));
  }
  // Removes the id; false when it was not in the list.
  bool Remove(int32_t id) {
    auto it = m_where.find(id);
    if (it == m_where.end()) return false;
    m_ids.erase(it->second);
    m_where.erase(it);
    return true;
  }
  void Clear() {
    m_ids.clear();
    m_where.clear();
  }
  const std::list<int32_t>& Ids() const noexcept { return m_ids; }

 private:
  std::list<int32_t> m_ids;
  std::unordered_map<int32_t, std::list<int32_t>::iterator> m_where;
};

}  // namespace dw::intake
