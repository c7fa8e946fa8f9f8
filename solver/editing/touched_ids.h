#pragma once
// CTouchedIdList: the ids of the records that a run changed, each once, in the order of their
// first addition. Runs that touch tens of thousands of records add an id per change, so the
// duplicate test goes through a hash set instead of a walk along the list.
//
// Invariant: m_seen holds exactly the ids of m_ids.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "keeper/store/store_types.h"

namespace dw::solver {

class CTouchedIdList {
 public:
  // Appends the id unless it is there already.
  void Add(int32_t id) {
    if (m_seen.insert(id).second) m_ids.push_back(id);
  }
  // Empties the caller's list, then appends the ids in order.
  void CopyTo(dw::IdList& out) const { out.assign(m_ids.begin(), m_ids.end()); }
  void Clear() {
    m_ids.clear();
    m_seen.clear();
  }
  std::size_t Size() const noexcept { return m_ids.size(); }

 private:
  std::vector<int32_t> m_ids;
  std::unordered_set<int32_t> m_seen;
};

}  // namespace dw::solver
