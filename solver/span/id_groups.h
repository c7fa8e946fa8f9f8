#pragma once
// The ids of one group of the route cache by key (a node's spans, a route's change points),
// added in one pass over a container and then only read: the keys in a sorted row, where each
// key's ids start in one row of ids, and the ids of a key in the order they were added. A hashed
// table of a key to a list kept a node, a bucket and a list of its own for every key: 2 MB over
// the 28,600 nodes of a long web, against 0.5 MB so. Keys that lie close together (a kind's ids,
// made in a row) are found through a table by key, others by a binary search of the row.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace dw::solver {

class CIdGroups {
 public:
  void Reserve(std::size_t ids) { m_rows.reserve(ids); }
  void Add(int32_t key, int32_t id) { m_rows.push_back(Row{key, id}); }
  // Groups what was added by key, stably; once every id is added (what is added after waits for
  // the next Seal, which groups everything again).
  void Seal() {
    if (!m_keys.empty()) {
      // The ids grouped before come first under their keys.
      std::vector<Row> all;
      all.reserve(m_ids.size() + m_rows.size());
      for (std::size_t k = 0; k < m_keys.size(); ++k)
        for (uint32_t i = m_starts[k]; i < m_starts[k + 1]; ++i) all.push_back(Row{m_keys[k], m_ids[i]});
      all.insert(all.end(), m_rows.begin(), m_rows.end());
      m_rows.swap(all);
    }
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    m_keys.clear();
    m_starts.clear();
    m_ids.clear();
    m_slots.clear();
    m_ids.reserve(m_rows.size());
    for (const Row& row : m_rows) {
      if (m_keys.empty() || m_keys.back() != row.key) {
        m_keys.push_back(row.key);
        m_starts.push_back(static_cast<uint32_t>(m_ids.size()));
      }
      m_ids.push_back(row.id);
    }
    m_starts.push_back(static_cast<uint32_t>(m_ids.size()));
    std::vector<Row>().swap(m_rows);
    m_keys.shrink_to_fit();
    m_starts.shrink_to_fit();
    if (m_keys.empty()) return;
    const int64_t range = int64_t{m_keys.back()} - m_keys.front() + 1;
    if (range > static_cast<int64_t>(2 * m_keys.size() + 64)) return;
    m_base = m_keys.front();
    m_slots.assign(static_cast<std::size_t>(range), 0u);
    for (std::size_t k = 0; k < m_keys.size(); ++k)
      m_slots[static_cast<std::size_t>(int64_t{m_keys[k]} - m_base)] = static_cast<uint32_t>(k + 1);
  }

  // The key's ids in the order they were added; empty for a key with none. Valid until the next
  // Seal or Clear.
  std::span<const int32_t> Of(int32_t key) const {
    std::size_t k = 0;
    if (!m_slots.empty()) {
      const int64_t at = int64_t{key} - m_base;
      if (at < 0 || at >= static_cast<int64_t>(m_slots.size()) || m_slots[static_cast<std::size_t>(at)] == 0) return {};
      k = m_slots[static_cast<std::size_t>(at)] - 1;
    } else {
      const auto found = std::lower_bound(m_keys.begin(), m_keys.end(), key);
      if (found == m_keys.end() || *found != key) return {};
      k = static_cast<std::size_t>(found - m_keys.begin());
    }
    return {m_ids.data() + m_starts[k], m_starts[k + 1] - m_starts[k]};
  }

  // Each key with its ids, keys ascending.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (std::size_t k = 0; k < m_keys.size(); ++k)
      visit(m_keys[k], std::span<const int32_t>(m_ids.data() + m_starts[k], m_starts[k + 1] - m_starts[k]));
  }

  void Clear() {
    *this = CIdGroups();
  }

 private:
  struct Row {
    int32_t key;
    int32_t id;
  };
  std::vector<Row> m_rows;  // added since the last Seal
  std::vector<int32_t> m_keys;
  std::vector<uint32_t> m_starts;  // one more than the keys: where each key's ids start, and the end
  std::vector<int32_t> m_ids;
  // With keys close together: 1 + the key's place in m_keys, by key - m_base (0: none).
  int32_t m_base = 0;
  std::vector<uint32_t> m_slots;
};

}  // namespace dw::solver
