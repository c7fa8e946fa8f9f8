#pragma once
// An index by object id beside one of the store's lists: for each id, the list positions that
// carry it, in list order. It lets the containers keep their lists in stored order with
// first-match lookups while finding an id without walking the list, so reading a project of
// tens of thousands of records stays linear.
//
// The index is only as good as the list operations that keep it: every append adds its
// position, every unlink removes it, and a list that is rebuilt is indexed again from scratch.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dw {

template <class Position>
class CIdIndex {
 public:
  // Adds a position for the id; positions must be added in list order (appends at the tail).
  void Add(int32_t id, Position position) {
    auto [it, inserted] = m_slots.try_emplace(id, Slot{position, {}});
    if (!inserted) it->second.more.push_back(position);
  }

  bool Contains(int32_t id) const { return m_slots.find(id) != m_slots.end(); }

  // The first position of the id in list order; false when the id is not indexed.
  bool First(int32_t id, Position& position) const {
    auto it = m_slots.find(id);
    if (it == m_slots.end()) return false;
    position = it->second.first;
    return true;
  }

  // Every position of the id, in list order.
  std::vector<Position> All(int32_t id) const {
    std::vector<Position> result;
    auto it = m_slots.find(id);
    if (it == m_slots.end()) return result;
    result.reserve(1 + it->second.more.size());
    result.push_back(it->second.first);
    result.insert(result.end(), it->second.more.begin(), it->second.more.end());
    return result;
  }

  // Forgets one position of the id; false when it was not indexed under that id.
  bool Remove(int32_t id, Position position) {
    auto it = m_slots.find(id);
    if (it == m_slots.end()) return false;
    Slot& slot = it->second;
    if (slot.first == position) {
      if (slot.more.empty()) {
        m_slots.erase(it);
      } else {
        slot.first = slot.more.front();
        slot.more.erase(slot.more.begin());
      }
      return true;
    }
    for (auto m = slot.more.begin(); m != slot.more.end(); ++m) {
      if (*m == position) {
        slot.more.erase(m);
        return true;
      }
    }
    return false;
  }

  void Clear() noexcept { m_slots.clear(); }
  void Reserve(std::size_t count) { m_slots.reserve(count); }
  std::size_t IdCount() const noexcept { return m_slots.size(); }

 private:
  // Nearly every id has one position; the rest are rare enough to live in a vector.
  struct Slot {
    Position first;
    std::vector<Position> more;
  };
  std::unordered_map<int32_t, Slot> m_slots;
};

}  // namespace dw
