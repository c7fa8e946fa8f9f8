#pragma once
// The orders in which the calculation data list lists catalogue and layout records. Both keep
// the exact sequence of the simple algorithms they stand for, ties included.
#include <cstdint>
#include <string>
#include <vector>

namespace dw::solver {

struct OrderedEntry {
  const std::wstring* key = nullptr;  // the section key (exact, case-sensitive); unused by the exchange sort
  int32_t order = 0;
  int32_t id = 0;
};

// Each entry, taken in the given order, goes before the first entry already placed that has
// the same key and a greater order, else at the end. O(n log n).
std::vector<OrderedEntry> OrderByKeyInsertion(const std::vector<OrderedEntry>& entries);
// The same by repeated scans of the placed list: what the fast form must match.
std::vector<OrderedEntry> OrderByKeyInsertionPlain(const std::vector<OrderedEntry>& entries);

// For each position from the first, every later entry whose order is smaller than that of the
// entry at the position is swapped into it. Not stable: equal orders come out as the swaps
// leave them. Distinct orders are simply sorted; equal ones take the swaps themselves.
void ExchangeSortByOrder(std::vector<OrderedEntry>& entries);
void ExchangeSortByOrderPlain(std::vector<OrderedEntry>& entries);

}  // namespace dw::solver
