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

#include "keeper/store/flat_id_map.h"

namespace dw {

template <class Position>
class CIdIndex {
 public:
  // Adds a position for the id; positions must be added in list order (appends at the tail).
  void Add(int32_t id, Position position) {
    auto [first, made] = m_first.FindOrAdd(id, [&] { return position; });
    if (!made) {
      (void)first;
      m_more[id].push_back(position);
    }
  }

  // Adds the first position of an id not indexed yet, in one probe of the table; false (nothing
  // added) when the id has a position already.
  bool AddNew(int32_t id, Position position) { return m_first.FindOrAdd(id, [&] { return position; }).second; }

  bool Contains(int32_t id) const { return m_first.Find(id) != nullptr; }
  // Whether the id has at most one position (true when it has none).
  bool Single(int32_t id) const { return m_more.empty() || m_more.find(id) == m_more.end(); }

  // Whether any position of the id satisfies the test, in list order; unlike All, nothing is
  // copied.
  template <class Test>
  bool Any(int32_t id, Test&& test) const {
    const Position* first = m_first.Find(id);
    if (first == nullptr) return false;
    if (test(*first)) return true;
    if (m_more.empty()) return false;
    auto more = m_more.find(id);
    if (more == m_more.end()) return false;
    for (const Position& position : more->second)
      if (test(position)) return true;
    return false;
  }

  // The first position of the id in list order; false when the id is not indexed.
  bool First(int32_t id, Position& position) const {
    const Position* first = m_first.Find(id);
    if (first == nullptr) return false;
    position = *first;
    return true;
  }

  // Every position of the id, in list order.
  std::vector<Position> All(int32_t id) const {
    std::vector<Position> result;
    const Position* first = m_first.Find(id);
    if (first == nullptr) return result;
    result.push_back(*first);
    if (!m_more.empty()) {
      auto more = m_more.find(id);
      if (more != m_more.end()) result.insert(result.end(), more->second.begin(), more->second.end());
    }
    return result;
  }

  // Forgets one position of the id; false when it was not indexed under that id.
  bool Remove(int32_t id, Position position) {
    Position* first = m_first.Find(id);
    if (first == nullptr) return false;
    auto more = m_more.empty() ? m_more.end() : m_more.find(id);
    if (*first == position) {
      if (more == m_more.end()) {
        m_first.Erase(id);
      } else {
        *first = more->second.front();
        more->second.erase(more->second.begin());
        if (more->second.empty()) m_more.erase(more);
      }
      return true;
    }
    if (more == m_more.end()) return false;
    for (auto m = more->second.begin(); m != more->second.end(); ++m) {
      if (*m == position) {
        more->second.erase(m);
        if (more->second.empty()) m_more.erase(more);
        return true;
      }
    }
    return false;
  }

  // The stored position equal to `position` under the id, so that what it carries beside the
  // position can be brought up to date; null when the id does not hold it.
  Position* Stored(int32_t id, const Position& position) {
    Position* first = m_first.Find(id);
    if (first == nullptr) return nullptr;
    if (*first == position) return first;
    auto more = m_more.empty() ? m_more.end() : m_more.find(id);
    if (more == m_more.end()) return nullptr;
    for (Position& m : more->second)
      if (m == position) return &m;
    return nullptr;
  }

  void Clear() noexcept {
    m_first.Clear();
    m_more.clear();
  }
  void Reserve(std::size_t count) { m_first.Reserve(count); }
  std::size_t IdCount() const noexcept { return m_first.Size(); }

 private:
  // Nearly every id has one position, held in the flat table; the rest are rare enough to live
  // in a map of their own.
  CFlatIdMap<Position> m_first;
  std::unordered_map<int32_t, std::vector<Position>> m_more;
};

}  // namespace dw
