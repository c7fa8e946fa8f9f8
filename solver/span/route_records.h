#pragma once
// The records of a route that a span's set-up lists (inflows, outflows, ground-level change
// points), resolved against the route's order once and shared by the set-ups of the route's spans.
//
// A set-up lists every such record of its route, because the route-wide sums and the flow tables
// read them all; a span's own calculation only needs the records on that span. Resolving the
// whole route for each span made a span's set-up cost the size of its route, so a scan of a long
// route grew with its square. A scan keeps one resolution per route (in its CRouteCache) and each
// span reads its own part of it by key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "keeper/store/key_rows.h"

class CPipeObject;

namespace dw::solver {

// The route-wide list and the same records grouped by a key (span number, node or span id),
// each group in the list's order. The records are added with their keys and then sealed: the
// groups are a row of (key, first, count) sorted by key over the list itself, the records of a
// key lying in a row there (as they mostly do: a span's change points are made together), or
// over a row of the records in key order when a key's records are apart. So a long route's
// 130,000 change points take 16 bytes a span beside the list, not a hashed bucket and a vector
// of their own for each span (about 100 bytes a span). The list is read, not changed, once
// sealed.
template <class T>
struct KeyedRecords {
  std::vector<T*> all;
  // Shared by a scan's set-ups: the records' inputs stay as they are for the scan, so a total
  // over the route is summed once.
  bool kept = false;
  mutable std::optional<double> total;

  // Appends the record to the list, in the group of its key.
  void Add(int32_t key, T* record) {
    all.push_back(record);
    m_keys.push_back(key);
  }

  // Makes the groups of the records added.
  void Seal() {
    std::vector<Group> runs;
    for (std::size_t i = 0; i < m_keys.size();) {
      std::size_t end = i + 1;
      while (end < m_keys.size() && m_keys[end] == m_keys[i]) ++end;
      runs.push_back({m_keys[i], static_cast<uint32_t>(i), static_cast<uint32_t>(end - i)});
      i = end;
    }
    std::stable_sort(runs.begin(), runs.end(), [](const Group& a, const Group& b) { return a.key < b.key; });
    bool apart = false;
    for (std::size_t r = 1; r < runs.size() && !apart; ++r) apart = runs[r].key == runs[r - 1].key;
    m_groups.clear();
    m_grouped.clear();
    if (!apart) {
      m_groups = std::move(runs);
    } else {
      // Each key's runs, in list order, one after another.
      m_grouped.reserve(all.size());
      for (const Group& run : runs) {
        if (m_groups.empty() || m_groups.back().key != run.key)
          m_groups.push_back({run.key, static_cast<uint32_t>(m_grouped.size()), 0});
        m_grouped.insert(m_grouped.end(), all.begin() + run.first, all.begin() + run.first + run.count);
        m_groups.back().count += run.count;
      }
    }
    m_groups.shrink_to_fit();
    all.shrink_to_fit();
    m_keys = std::vector<int32_t>();
  }

  // The records of the key, in the list's order (none for a key without any).
  std::span<T* const> At(int32_t key) const {
    const auto at = std::lower_bound(m_groups.begin(), m_groups.end(), key,
                                     [](const Group& g, int32_t k) { return g.key < k; });
    if (at == m_groups.end() || at->key != key) return {};
    const std::vector<T*>& row = m_grouped.empty() ? all : m_grouped;
    return std::span<T* const>(row.data() + at->first, at->count);
  }

 private:
  struct Group {
    int32_t key;
    uint32_t first;  // in the list, or in m_grouped when that is made
    uint32_t count;
  };
  std::vector<Group> m_groups;  // by key
  std::vector<T*> m_grouped;    // the records by key, when some key's records lie apart in the list
  std::vector<int32_t> m_keys;  // the keys of the records added, until the groups are made
};

// A placement on the route refused: the message, said by the set-up of the span of that number.
struct PlacementRefusal {
  uint32_t message = 0;
  int32_t spanNumber = 0;
};

// A route's crossing points or laterals placed on its spans once, for the set-ups of every span
// of the route: placing them writes each record's span id and distance, which depend on the route
// alone. Each set-up takes up its own span's part (its refusals to say, its records to size) in
// the list's order.
template <class T>
struct RoutePlacements {
  struct Step {
    T* record = nullptr;
    CPipeObject* crossed = nullptr;  // the object the record stands for on the route (null: none)
    bool placed = false;
    PlacementRefusal refusal;  // when not placed
  };
  std::vector<Step> steps;  // in the store list's order
  // The placed records that stand for an object, in list order, and those objects beside them.
  std::list<T*> records;
  std::list<CPipeObject*> objects;
  bool kept = false;

  void Place(T* record, CPipeObject* crossed, int32_t spanId) {
    m_placedOn.Add(spanId, static_cast<uint32_t>(steps.size()));
    steps.push_back(Step{record, crossed, true, {}});
    if (crossed == nullptr) return;
    records.push_back(record);
    objects.push_back(crossed);
  }
  void Refuse(T* record, const PlacementRefusal& refusal) {
    m_refusedAt.Add(refusal.spanNumber, static_cast<uint32_t>(steps.size()));
    steps.push_back(Step{record, nullptr, false, refusal});
  }
  // Orders the steps by the span they were placed on and the number they were refused at, once
  // every record is placed.
  void Seal() {
    m_placedOn.Seal();
    m_refusedAt.Seal();
    steps.shrink_to_fit();
  }
  // The steps a span's set-up takes up, in list order: the refusals said at its number and the
  // records placed on it.
  std::vector<std::size_t> StepsOf(int32_t spanId, int32_t spanNumber) const {
    std::vector<std::size_t> found;
    AppendSteps(m_placedOn, spanId, found);
    const auto middle = static_cast<std::ptrdiff_t>(found.size());
    AppendSteps(m_refusedAt, spanNumber, found);
    std::inplace_merge(found.begin(), found.begin() + middle, found.end());
    return found;
  }

 private:
  static void AppendSteps(const dw::CKeyRows<int32_t, uint32_t>& row, int32_t key, std::vector<std::size_t>& found) {
    const auto [first, last] = row.Of(key);
    for (auto at = first; at != last; ++at) found.push_back(at->second);
  }
  // The steps by the span they were placed on and by the number refusing them, each key's in
  // list order. (A hashed vector of steps for each span held some 80 bytes a span.)
  dw::CKeyRows<int32_t, uint32_t> m_placedOn;
  dw::CKeyRows<int32_t, uint32_t> m_refusedAt;
};

// A span's handle on its route's records: reads like the route-wide list, and gives the part of
// one key. The records may be shared with the other spans of the route; the list is not changed
// through the handle.
template <class T>
class RouteRecords {
 public:
  using List = std::vector<T*>;

  // A handle starts without records of its own: most are given the route's shared ones by the
  // set-up, and an empty list is made only when asked for one to change.
  RouteRecords() = default;

  void Share(std::shared_ptr<KeyedRecords<T>> records) { m_records = std::move(records); }
  void Reset() { Share(nullptr); }

  List* get() const {
    if (!m_records) m_records = std::make_shared<KeyedRecords<T>>();
    return &m_records->all;
  }
  operator const List&() const { return Records().all; }  // NOLINT: reads as the list it was
  typename List::const_iterator begin() const { return Records().all.begin(); }
  typename List::const_iterator end() const { return Records().all.end(); }
  bool empty() const { return Records().all.empty(); }
  std::size_t size() const { return Records().all.size(); }

  std::span<T* const> At(int32_t key) const { return Records().At(key); }

  // The sum of one input value over the route's list, in list order (one value per kind: the
  // total is kept when the records are a scan's).
  template <class Value>
  double Total(Value value) const {
    const KeyedRecords<T>& records = Records();
    if (records.kept && records.total) return *records.total;
    double sum = 0.0;
    for (const T* record : records.all) sum += value(*record);
    if (records.kept) records.total = sum;
    return sum;
  }

 private:
  const KeyedRecords<T>& Records() const {
    static const KeyedRecords<T> kNone;
    return m_records ? *m_records : kNone;
  }

  mutable std::shared_ptr<KeyedRecords<T>> m_records;
};

}  // namespace dw::solver
