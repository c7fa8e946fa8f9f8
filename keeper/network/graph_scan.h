#pragma once
// Small scans shared by the network operations of the store. Each visits one container in
// store order and builds what a single call needs (sets of ids, spans by route); nothing is kept
// between calls, so a record changed in place is always read as it is now.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "keeper/store/object_database.h"
#include "keeper/store/store_types.h"
#include "records/kinds/record_classes.h"

namespace dw::graph {

template <class T>
int32_t RefId(T value) {
  return static_cast<int32_t>(value);
}

inline int32_t IdOf(const CPipeObject* record) { return ObjectIdOf(*record); }

// The spans of the route in store order.
template <class Span>
std::vector<Span*> SpansOfRoute(const CObjectDataBase<CSpan>& spans, int32_t routeId) {
  std::vector<Span*> result;
  for (CSpan* span : spans)
    if (RefId(span->GetRouteId()) == routeId) result.push_back(span);
  return result;
}

// The ids of the web's routes in store order.
inline IdList RoutesOfWeb(const CObjectDataBase<CRoute>& routes, int32_t webId) {
  IdList result;
  for (const CRoute* route : routes)
    if (RefId(route->GetWebId()) == webId) result.push_back(IdOf(route));
  return result;
}

inline std::unordered_set<int32_t> ToSet(const IdList& ids) { return std::unordered_set<int32_t>(ids.begin(), ids.end()); }

// Reads a decimal id out of a text attribute (0 when absent or not a number).
inline int32_t IntAttribute(const CPipeObject* record, const wchar_t* name) {
  return record->GetSubAttributeInt(name, 0);
}

}  // namespace dw::graph
