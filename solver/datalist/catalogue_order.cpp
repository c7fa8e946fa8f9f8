#include "solver/datalist/catalogue_order.h"

#include <algorithm>
#include <list>
#include <map>
#include <unordered_map>
#include <utility>

namespace dw::solver {

std::vector<OrderedEntry> OrderByKeyInsertion(const std::vector<OrderedEntry>& entries) {
  // The placed list, and per key its entries by order: the first placed entry of the key with a
  // greater order is the first of the multimap's upper bound, since a key's entries stand in
  // ascending order in the list and equal orders keep their arrival order in both.
  std::list<OrderedEntry> placed;
  std::unordered_map<std::wstring, std::multimap<int32_t, std::list<OrderedEntry>::iterator>> byKey;
  for (const OrderedEntry& entry : entries) {
    auto& ofKey = byKey[*entry.key];
    auto greater = ofKey.upper_bound(entry.order);
    const auto at = greater == ofKey.end() ? placed.end() : greater->second;
    ofKey.emplace_hint(greater, entry.order, placed.insert(at, entry));
  }
  return {placed.begin(), placed.end()};
}

std::vector<OrderedEntry> OrderByKeyInsertionPlain(const std::vector<OrderedEntry>& entries) {
  std::vector<OrderedEntry> placed;
  for (const OrderedEntry& entry : entries) {
    auto at = placed.begin();
    while (at != placed.end() && !(*at->key == *entry.key && at->order > entry.order)) ++at;
    placed.insert(at, entry);
  }
  return placed;
}

void ExchangeSortByOrderPlain(std::vector<OrderedEntry>& entries) {
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size(); ++j)
      if (entries[j].order < entries[i].order) std::swap(entries[i], entries[j]);
}

void ExchangeSortByOrder(std::vector<OrderedEntry>& entries) {
  // With every order distinct there is one sorted sequence, whichever way it is reached.
  std::vector<int32_t> orders;
  orders.reserve(entries.size());
  for (const OrderedEntry& e : entries) orders.push_back(e.order);
  std::sort(orders.begin(), orders.end());
  if (std::adjacent_find(orders.begin(), orders.end()) == orders.end()) {
    std::sort(entries.begin(), entries.end(),
              [](const OrderedEntry& a, const OrderedEntry& b) { return a.order < b.order; });
    return;
  }
  ExchangeSortByOrderPlain(entries);
}

}  // namespace dw::solver
