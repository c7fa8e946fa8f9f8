#pragma once
// CPointGridModelBase: the bookkeeping the headless models of the grids of points along routes
// share: the document, the web, the sender of their notices, the last message, slave mode, and
// each route's spans in flow order, listed once and kept until DropSpanCache (a span or route
// hint, a span change), so that drawing a cell never lists and sorts a route. The rows themselves are each model's own.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/objectgrids/area_grid_model.h"
#include "app/objectgrids/objectgrid_common.h"
#include "keeper/store/store_types.h"

namespace dw::doc {
class CHxDoc;
}

namespace dw::objectgrids {

// One column of a point grid as its model lists it: the heading key, a number or not, the
// decimals shown, and whether the value is in metres.
struct PointColumnSpec {
  int32_t key;
  bool number;
  int32_t decimals;
  bool metres;
};
// The column of a spec, with the unit `metreUnit` on a metre column and a drop list when
// `dropList`; which columns are read-only is each grid's rule.
ObjectColumn PointColumn(const PointColumnSpec& spec, int32_t metreUnit, bool dropList);

class CPointGridModelBase {
 public:
  void SetSender(const void* sender) { m_sender = sender; }
  const void* GetSender() const { return m_sender; }
  void SetSlaveMode(bool slave) { m_slave = slave; }
  bool IsSlaveMode() const { return m_slave; }
  const std::wstring& GetLastMessage() const { return m_lastMessage; }

  // The spans of a route in flow order, listed once.
  const std::vector<int32_t>& SortedSpans(int32_t routeId);
  void DropSpanCache() { m_sortedSpans.clear(); }

 protected:
  CPointGridModelBase(doc::CHxDoc& doc, int32_t webId, const void* sender)
      : m_doc(doc), m_webId(webId), m_sender(sender) {}
  ~CPointGridModelBase() = default;

  // The message becomes the last message; with `show` it goes to the message pane with the beep.
  void Report(const std::wstring& text, bool show);
  // Report, then false: a refused edit.
  bool Refuse(const std::wstring& text, bool show);

  // The records by their "order", equal orders as listed. Each order is read once: the sort
  // compares the numbers, not the records' attributes.
  template <class Record>
  static std::vector<Record*> ByOrder(const RecordPtrList<Record>& records) {
    std::vector<std::pair<int32_t, Record*>> keyed;
    keyed.reserve(records.size());
    for (Record* record : records) keyed.emplace_back(record->GetSubAttributeInt(L"order", 0), record);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Record*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed) sorted.push_back(entry.second);
    return sorted;
  }

  doc::CHxDoc& m_doc;
  int32_t m_webId;
  const void* m_sender;
  bool m_slave = false;

 private:
  std::wstring m_lastMessage;
  std::map<int32_t, std::vector<int32_t>> m_sortedSpans;
};

}  // namespace dw::objectgrids
