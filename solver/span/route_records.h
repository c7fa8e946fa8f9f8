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
#include <unordered_map>
#include <vector>

class CPipeObject;

namespace dw::solver {

// The route-wide list and the same records grouped by a key (span number, node or span id),
// each group in the list's order.
template <class T>
struct KeyedRecords {
  std::vector<T*> all;
  std::unordered_map<int32_t, std::vector<T*>> byKey;
  // Shared by a scan's set-ups: the records' inputs stay as they are for the scan, so a total
  // over the route is summed once.
  bool kept = false;
  mutable std::optional<double> total;

  const std::vector<T*>& At(int32_t key) const {
    static const std::vector<T*> kNone;
    auto it = byKey.find(key);
    return it != byKey.end() ? it->second : kNone;
  }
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
  std::unordered_map<int32_t, std::vector<std::size_t>> placedOn;   // steps placed, by span id
  std::unordered_map<int32_t, std::vector<std::size_t>> refusedAt;  // refusals, by the span number saying them
  // The placed records that stand for an object, in list order, and those objects beside them.
  std::list<T*> records;
  std::list<CPipeObject*> objects;
  bool kept = false;

  void Place(T* record, CPipeObject* crossed, int32_t spanId) {
    placedOn[spanId].push_back(steps.size());
    steps.push_back(Step{record, crossed, true, {}});
    if (crossed == nullptr) return;
    records.push_back(record);
    objects.push_back(crossed);
  }
  void Refuse(T* record, const PlacementRefusal& refusal) {
    refusedAt[refusal.spanNumber].push_back(steps.size());
    steps.push_back(Step{record, nullptr, false, refusal});
  }
  // The steps a span's set-up takes up, in list order: the refusals said at its number and the
  // records placed on it.
  std::vector<std::size_t> StepsOf(int32_t spanId, int32_t spanNumber) const {
    std::vector<std::size_t> found;
    if (const auto placed = placedOn.find(spanId); placed != placedOn.end()) found = placed->second;
    if (const auto refused = refusedAt.find(spanNumber); refused != refusedAt.end()) {
      const auto middle = static_cast<std::ptrdiff_t>(found.size());
      found.insert(found.end(), refused->second.begin(), refused->second.end());
      std::inplace_merge(found.begin(), found.begin() + middle, found.end());
    }
    return found;
  }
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

  const std::vector<T*>& At(int32_t key) const { return Records().At(key); }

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
