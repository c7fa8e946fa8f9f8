#pragma once
// The walk along a layout row: from the row's upstream span one step downstream at a time
// (the store's indexed lower-span step) until the other end span, never on to the outlet.
#include <cstdint>
#include <unordered_set>

#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"

namespace dw::drawing {

// Whether both end spans of a stored layout row are still in the network: the layout loads drop
// a row whose span was deleted, without a message, and a group counts its rows the same way.
inline bool RowSpansInNetwork(const CObjectManager& store, int32_t startSpan, int32_t endSpan) {
  return store.GetSpanObjectOriginal(startSpan) != nullptr && store.GetSpanObjectOriginal(endSpan) != nullptr;
}
inline bool RowSpansInNetwork(const CObjectManager& store, const CProfilelayout& row) {
  return RowSpansInNetwork(store, row.GetSubAttributeInt(L"ploutstspid", 0), row.GetSubAttributeInt(L"ploutendspid", 0));
}

// Calls visit(span) for the first span and each span below it, up to and including `last`;
// visit returns false to stop. True when `last` was reached, false when the chain ended first
// (or looped back on itself) or the first span does not exist.
template <class Visit>
bool WalkSpansDown(const CObjectManager& store, int32_t first, int32_t last, Visit visit) {
  std::unordered_set<int32_t> seen;
  int32_t id = first;
  for (;;) {
    const CSpan* span = store.GetSpanObjectOriginal(id);
    if (span == nullptr || !seen.insert(id).second) return false;
    if (!visit(*span)) return id == last;
    if (id == last) return true;
    int32_t lower = 0;
    if (!store.GetLowerSpan(id, lower)) return false;
    id = lower;
  }
}

}  // namespace dw::drawing

template <class Visit>
bool CProfileDrawPage::VisitSpanGrounds(const CSpan& span, int newPen, int oldPen, Visit visit) {
  if (!get_glchangelist(static_cast<int32_t>(span.GetRouteId()), static_cast<int32_t>(span.GetObjectId()))) return false;
  double dist = 0, elev = 0;
  int32_t id = 0;
  int gltype = 0;
  if (newPen != 0) {
    visit(span.GetSubAttributeDouble(L"newgl", 0));
    while (get_nextglchange(0, false, &dist, &elev, &id, &gltype))
      if (gltype != 1) visit(elev);
  }
  m_glch.index = 0;
  if (oldPen != 0) {
    visit(span.GetSubAttributeDouble(L"oldgl", 0));
    while (get_nextglchange(0, false, &dist, &elev, &id, &gltype))
      if (gltype != 0) visit(elev);
  }
  return true;
}
