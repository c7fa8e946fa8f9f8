#pragma once
// The keys and the upkeep of the run's per-span indexes over its loaded objects (see
// CProSimCommon): positioned kinds are indexed by their span id, kinds numbered by span by route
// and span number. An edit that changes where a few loaded objects lie moves just those
// entries, so a run that edits one route at a time does not index the whole web again per edit.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace dw::solver {

inline int64_t RouteSpanKey(int32_t routeId, int32_t spanNo) {
  return (static_cast<int64_t>(routeId) << 32) | static_cast<uint32_t>(spanNo);
}

// Moves the record from the bucket of one key to the end of the bucket of another. A record
// the index does not hold under the old key (one the run did not load) stays out of it.
template <class T>
void Rekey(std::unordered_map<int64_t, std::vector<T*>>& buckets, T* record, int64_t from, int64_t to) {
  if (from == to) return;
  const auto found = buckets.find(from);
  if (found == buckets.end()) return;
  std::vector<T*>& bucket = found->second;
  const auto at = std::find(bucket.begin(), bucket.end(), record);
  if (at == bucket.end()) return;
  bucket.erase(at);
  if (bucket.empty()) buckets.erase(found);
  buckets[to].push_back(record);
}

// Takes the record out of the bucket of the key, when it is there.
template <class T>
void Unindex(std::unordered_map<int64_t, std::vector<T*>>& buckets, const T* record, int64_t key) {
  const auto found = buckets.find(key);
  if (found == buckets.end()) return;
  std::vector<T*>& bucket = found->second;
  bucket.erase(std::remove(bucket.begin(), bucket.end(), record), bucket.end());
  if (bucket.empty()) buckets.erase(found);
}

}  // namespace dw::solver
