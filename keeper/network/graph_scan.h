#pragma once
// Small scans shared by the network operations of the store. The records of one route or web
// come from the containers' indexes by reference (reference_index.h), in store order; the rest
// visit one container in store order and build what a single call needs. Either way a record
// changed in place is read as it is now.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "keeper/store/object_database.h"
#include "keeper/store/record_references.h"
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
  const CReferenceIndex::EntryList& entries = spans.RecordsReferencing(kSpanRoute, routeId);
  std::vector<Span*> result;
  result.reserve(entries.size());
  for (const CReferenceIndex::Entry& entry : entries) result.push_back(static_cast<CSpan*>(entry.record));
  return result;
}

// The ids of the web's routes in store order.
inline IdList RoutesOfWeb(const CObjectDataBase<CRoute>& routes, int32_t webId) {
  IdList result;
  for (const CReferenceIndex::Entry& entry : routes.RecordsReferencing(kRouteWeb, webId)) result.push_back(entry.id);
  return result;
}

inline std::unordered_set<int32_t> ToSet(const IdList& ids) { return std::unordered_set<int32_t>(ids.begin(), ids.end()); }

// Reads a decimal id out of a text attribute (0 when absent or not a number).
inline int32_t IntAttribute(const CPipeObject* record, const wchar_t* name) {
  return record->GetSubAttributeInt(name, 0);
}

// ---- the chain of one route's spans ----

// The first lower (upper) node of the spans that is no span's upper (lower) node.
inline bool EndNode(const std::vector<CSpan*>& spans, bool bottom, int32_t& nodeId) {
  std::unordered_set<int32_t> other;
  for (const CSpan* span : spans) other.insert(RefId(bottom ? span->GetUpperNodeId() : span->GetLowerNodeId()));
  for (const CSpan* span : spans) {
    const int32_t node = RefId(bottom ? span->GetLowerNodeId() : span->GetUpperNodeId());
    if (other.count(node) == 0) {
      nodeId = node;
      return true;
    }
  }
  return false;
}

// Walks the chain from the start node: upward keyed on lower nodes, downward on upper nodes.
// When two spans share the key node the later one in store order is taken.
inline bool WalkChain(const std::vector<CSpan*>& spans, int32_t start, bool upward, std::vector<CSpan*>& walked) {
  std::unordered_map<int32_t, CSpan*> byEnd;
  byEnd.reserve(spans.size());
  for (CSpan* span : spans) byEnd[RefId(upward ? span->GetLowerNodeId() : span->GetUpperNodeId())] = span;
  walked.reserve(spans.size());
  int32_t node = start;
  for (std::size_t step = 0; step < spans.size(); ++step) {
    auto it = byEnd.find(node);
    if (it == byEnd.end()) return false;
    walked.push_back(it->second);
    node = RefId(upward ? it->second->GetUpperNodeId() : it->second->GetLowerNodeId());
  }
  return true;
}


// The route's spans (given in store order) walked up from its bottom node, lowest first; the
// walk of GetSortSpanInRoute.
inline bool WalkUpFromBottom(const std::vector<CSpan*>& spans, std::vector<CSpan*>& walked) {
  int32_t bottom = 0;
  if (spans.empty() || !EndNode(spans, true, bottom)) return false;
  return WalkChain(spans, bottom, true, walked);
}

}  // namespace dw::graph
