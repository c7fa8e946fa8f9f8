#pragma once
// A table of keys to values built once and then read by key, held as one row of (key, value)
// sorted by the key, the values of one key in the order they were added. Where a hashed map of
// a key to a list kept a node and a list of its own for every key (tens of bytes for each on a
// long web), the row keeps the pair alone.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace dw {

template <class Key, class Value>
class CKeyRows {
 public:
  using Entry = std::pair<Key, Value>;
  using Iterator = typename std::vector<Entry>::const_iterator;

  void Reserve(std::size_t count) { m_row.reserve(count); }
  void Add(Key key, Value value) { m_row.emplace_back(key, value); }
  // Sorts the row by key, stably, and gives back its spare room: once every entry is added.
  void Seal() {
    m_row.shrink_to_fit();
    std::stable_sort(m_row.begin(), m_row.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
  }
  // The key's entries, in the order they were added (an empty range when none).
  std::pair<Iterator, Iterator> Of(Key key) const { return std::equal_range(m_row.begin(), m_row.end(), key, ByKey{}); }
  // The value first added under the key, or null.
  const Value* First(Key key) const {
    const auto at = std::lower_bound(m_row.begin(), m_row.end(), key, ByKey{});
    return at != m_row.end() && at->first == key ? &at->second : nullptr;
  }
  void Clear() { m_row.clear(); }

 private:
  struct ByKey {
    bool operator()(const Entry& entry, Key key) const { return entry.first < key; }
    bool operator()(Key key, const Entry& entry) const { return key < entry.first; }
  };
  std::vector<Entry> m_row;
};

}  // namespace dw
