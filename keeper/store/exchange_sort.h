#pragma once
// The exchange pass by which the store puts lists in the order of an integer attribute ("order",
// "floworder"): for each position i from the first and each later position j in turn, the
// entries at i and j are exchanged when the key at j is smaller than the key now at i. Equal
// keys are never exchanged, yet the pass is not stable: keys 2, 2, 1 come out as the third,
// the second and the first entry.
//
// The keys are read once per entry before the pass (they cannot change during it). The pass
// itself costs O(n^2) comparisons, which on a route of thousands of inflows asked for once per
// span made the design and the exports grow with the cube of the web; its result is known
// without it in the two cases that are nearly all of them:
//  - keys already in order (never falling): the pass exchanges nothing;
//  - keys all different: the pass ends in the one order of the keys, which a sort finds.
// Only a list with equal keys out of order runs the pass, whose order of equals is its own.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace dw {

template <class Container, class KeyOf>
void ExchangeSortByKey(Container& entries, KeyOf keyOf) {
  using Entry = typename Container::value_type;
  std::vector<std::pair<Entry, int32_t>> keyed;
  keyed.reserve(entries.size());
  for (const Entry& entry : entries) keyed.emplace_back(entry, keyOf(entry));
  const auto byKey = [](const std::pair<Entry, int32_t>& a, const std::pair<Entry, int32_t>& b) {
    return a.second < b.second;
  };
  if (std::is_sorted(keyed.begin(), keyed.end(), byKey)) return;
  std::vector<int32_t> keys;
  keys.reserve(keyed.size());
  for (const auto& k : keyed) keys.push_back(k.second);
  std::sort(keys.begin(), keys.end());
  if (std::adjacent_find(keys.begin(), keys.end()) == keys.end()) {
    std::sort(keyed.begin(), keyed.end(), byKey);
    std::size_t k = 0;
    for (Entry& entry : entries) entry = keyed[k++].first;
    return;
  }
  for (std::size_t i = 0; i < keyed.size(); ++i)
    for (std::size_t j = i + 1; j < keyed.size(); ++j)
      if (keyed[j].second < keyed[i].second) std::swap(keyed[i], keyed[j]);
  std::size_t k = 0;
  for (Entry& entry : entries) entry = keyed[k++].first;
}

}  // namespace dw
