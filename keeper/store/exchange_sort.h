#pragma once
// The exchange pass by which the store puts lists in the order of an integer attribute ("order",
// "floworder"): for each position i from the first and each later position j in turn, the
// entries at i and j are exchanged when the key at j is smaller than the key now at i. Equal
// keys are never exchanged, yet the pass is not stable: keys 2, 2, 1 come out as the third,
// the second and the first entry.
//
// The keys are read once per entry before the pass (they cannot change during it), so the pass
// costs O(n^2) comparisons and no lookups inside the loop.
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
  for (std::size_t i = 0; i < keyed.size(); ++i)
    for (std::size_t j = i + 1; j < keyed.size(); ++j)
      if (keyed[j].second < keyed[i].second) std::swap(keyed[i], keyed[j]);
  std::size_t k = 0;
  for (Entry& entry : entries) entry = keyed[k++].first;
}

}  // namespace dw
