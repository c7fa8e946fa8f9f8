#pragma once
// The keys and the upkeep of the run's per-span indexes over its loaded objects (see
// CProSimCommon): positioned kinds are indexed by their span id, kinds numbered by span by route
// and span number. An edit that changes where a few loaded objects lie moves just those
// entries, so a run that edits one route at a time does not index the whole web again per edit.
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <unordered_map>
#include <vector>

namespace dw::solver {

inline int64_t RouteSpanKey(int32_t routeId, int32_t spanNo) {
  return (static_cast<int64_t>(routeId) << 32) | static_cast<uint32_t>(spanNo);
}

// A run's loaded records of one kind grouped by key, each group in the list's order: the records
// in one row, group after group, and the groups as (key, first, count) ascending by key. Keys an
// edit changed since the build are held in a table beside it, which answers for them. (A hashed
// vector for each span held about 100 bytes a span: 2.7 MB for the change points of a web of
// 26,000 spans.)
template <class T>
class CSpanBuckets {
 public:
  using Part = std::span<T* const>;

  // Groups the list's records by their keys, replacing what was held.
  template <class Records, class Key>
  void Build(const Records& list, Key keyOf) {
    clear();
    std::vector<std::pair<int64_t, T*>> keyed;
    for (auto* record : list) keyed.emplace_back(keyOf(*record), record);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_row.reserve(keyed.size());
    for (const auto& [key, record] : keyed) {
      if (m_groups.empty() || m_groups.back().key != key)
        m_groups.push_back({key, static_cast<uint32_t>(m_row.size()), 0});
      m_row.push_back(record);
      ++m_groups.back().count;
    }
    m_groups.shrink_to_fit();
  }

  // The key's records (none for a key without any).
  Part Find(int64_t key) const {
    if (!m_edited.empty()) {
      if (const auto edited = m_edited.find(key); edited != m_edited.end()) return Part(edited->second);
    }
    const Group* group = GroupOf(key);
    return group == nullptr ? Part() : Part(m_row.data() + group->first, group->count);
  }

  // Takes the record out of the key's records, when it is there.
  void Unindex(const T* record, int64_t key) {
    std::vector<T*>* bucket = Edited(key, false);
    if (bucket == nullptr) return;
    bucket->erase(std::remove(bucket->begin(), bucket->end(), record), bucket->end());
  }

  // Moves the record from the records of one key to the end of those of another. A record not
  // held under the old key (one the run did not load) stays out.
  void Rekey(T* record, int64_t from, int64_t to) {
    if (from == to) return;
    const Part held = Find(from);
    if (std::find(held.begin(), held.end(), record) == held.end()) return;
    std::vector<T*>& bucket = *Edited(from, false);
    bucket.erase(std::find(bucket.begin(), bucket.end(), record));
    Edited(to, true)->push_back(record);
  }

  void clear() {
    m_row = std::vector<T*>();
    m_groups = std::vector<Group>();
    m_edited.clear();
  }

 private:
  struct Group {
    int64_t key;
    uint32_t first;
    uint32_t count;
  };

  const Group* GroupOf(int64_t key) const {
    const auto at = std::lower_bound(m_groups.begin(), m_groups.end(), key,
                                     [](const Group& g, int64_t k) { return g.key < k; });
    return at != m_groups.end() && at->key == key ? &*at : nullptr;
  }

  // The key's records as an edit holds them (copied from the build at the first edit); null for
  // a key without records unless `make`.
  std::vector<T*>* Edited(int64_t key, bool make) {
    if (const auto edited = m_edited.find(key); edited != m_edited.end()) return &edited->second;
    const Group* group = GroupOf(key);
    if (group == nullptr && !make) return nullptr;
    std::vector<T*>& bucket = m_edited[key];
    if (group != nullptr) bucket.assign(m_row.begin() + group->first, m_row.begin() + group->first + group->count);
    return &bucket;
  }

  std::vector<T*> m_row;
  std::vector<Group> m_groups;
  std::unordered_map<int64_t, std::vector<T*>> m_edited;
};

// Moves the record from the bucket of one key to the end of the bucket of another (see
// CSpanBuckets::Rekey).
template <class T>
void Rekey(CSpanBuckets<T>& buckets, T* record, int64_t from, int64_t to) {
  buckets.Rekey(record, from, to);
}

// Takes the record out of the bucket of the key, when it is there.
template <class T>
void Unindex(CSpanBuckets<T>& buckets, const T* record, int64_t key) {
  buckets.Unindex(record, key);
}

}  // namespace dw::solver
