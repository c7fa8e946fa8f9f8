// A route's spans in flow order. A route is one unbranched chain of spans: its bottom node is
// the lower node that no span of the route leaves, and the walk goes from span to span through
// a map from node to span. The store keeps each route's walk (route_chains.h) until the route's
// spans change. It takes exactly as many steps as the route has spans, so a
// chain that leads back on itself repeats a span instead of running on; a broken chain (a gap,
// a branch, a separate part) ends the walk with false and changes nothing.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "keeper/network/graph_scan.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

using dw::graph::EndNode;
using dw::graph::WalkChain;

// Needs no complete walk: the end node is worked out from the route's spans alone. A route without
// spans gives false.
bool CObjectManager::GetMostLowerNodeId(int32_t routeId, int32_t& nodeId) const {
  const std::vector<CSpan*> spans = dw::graph::SpansOfRoute<CSpan>(m_dbSpan, routeId);
  return !spans.empty() && EndNode(spans, true, nodeId);
}

bool CObjectManager::GetMostUpperNodeId(int32_t routeId, int32_t& nodeId) const {
  const std::vector<CSpan*> spans = dw::graph::SpansOfRoute<CSpan>(m_dbSpan, routeId);
  return !spans.empty() && EndNode(spans, false, nodeId);
}

namespace {

// The walked chain (its spans or their ids) appended bottom first, or put in front top first.
template <class Item, class List>
void Deliver(const std::vector<Item>& walked, bool fromBottom, List& list) {
  // The walk arrives bottom first. For a walk 3, 2, 1 and a list already holding 9, the bottom
  // form gives 9, 3, 2, 1. The other puts each item in front of the last, giving 1, 2, 3, 9, so
  // the route lands ahead of what the list held.
  if (fromBottom) {
    list.insert(list.end(), walked.begin(), walked.end());
  } else {
    for (const Item& item : walked) list.push_front(item);
  }
}

}  // namespace

bool CObjectManager::GetSortSpanInRoute(int32_t routeId, dw::IdList& spanIds, bool fromBottom) const {
  // The walk is asked for bottom first whatever the caller wants, and Deliver turns it. The vector
  // belongs to the kept chains and may not outlast a change of the route's spans, so it is copied
  // out at once.
  const std::vector<int32_t>* walked = m_routeChains.WalkIds(m_dbSpan, routeId, true);
  if (walked == nullptr) return false;
  Deliver(*walked, fromBottom, spanIds);
  return true;
}

bool CObjectManager::GetSortSpanInRoute(int32_t routeId, dw::RecordPtrList<CSpan>& spans, bool fromBottom) {
  const std::vector<CSpan*>* walked = m_routeChains.Walk(m_dbSpan, routeId, true);
  if (walked == nullptr) return false;
  Deliver(*walked, fromBottom, spans);
  return true;
}

bool CObjectManager::GetSortSpanInRoute(uint32_t routeId, dw::RecordPtrList<const CSpan>& spans,
                                        bool fromBottom) const {
  // Here the direction goes to the walk itself and the spans are appended either way. Top first
  // therefore lands behind the list's earlier entries, unlike in the two overloads above.
  const std::vector<CSpan*>* walked = m_routeChains.Walk(m_dbSpan, static_cast<int32_t>(routeId), fromBottom);
  if (walked == nullptr) return false;
  spans.insert(spans.end(), walked->begin(), walked->end());
  return true;
}

// Lists the upper node of each span, top first; the route's bottom node is left out. For spans 10
// to 11, 11 to 12 and 12 to 13 the walk starts at 10, takes two steps and gives 10, 11, 12.
bool CObjectManager::GetSortUpNodeInRoute(int32_t routeId, dw::IdList& nodeIds) const {
  const std::vector<CSpan*> spans = dw::graph::SpansOfRoute<CSpan>(m_dbSpan, routeId);
  int32_t node = 0;
  if (spans.empty() || !EndNode(spans, false, node)) return false;
  std::unordered_map<int32_t, const CSpan*> byUpper;
  for (const CSpan* span : spans) byUpper[RefId(span->GetUpperNodeId())] = span;
  // The nodes are gathered apart and joined to the caller's list only after the full walk, so a
  // gap leaves that list untouched.
  dw::IdList found{node};
  for (std::size_t step = 1; step < byUpper.size(); ++step) {
    auto it = byUpper.find(node);
    if (it == byUpper.end()) return false;
    node = RefId(it->second->GetLowerNodeId());
    found.push_back(node);
  }
  nodeIds.splice(nodeIds.end(), found);
  return true;
}

bool CObjectManager::GetSortSpanNodeInRoute(int32_t routeId, dw::RecordPtrList<CSpan>& spans,
                                            dw::RecordPtrList<CNode>& nodes) {
  const std::vector<CSpan*>* chain = m_routeChains.Walk(m_dbSpan, routeId, true);
  if (chain == nullptr) return false;
  const std::vector<CSpan*>& walked = *chain;
  const int32_t bottom = RefId(walked.front()->GetLowerNodeId());
  // The bottom node may already be listed, for instance as a node of the route this one flows
  // into, and is then not repeated. Entries can be null, so that is tested before the id is read.
  const bool listed = std::any_of(nodes.begin(), nodes.end(),
                                  [bottom](const CNode* node) { return node != nullptr && IdOf(node) == bottom; });
  if (!listed) nodes.push_back(m_dbNode.FindObject(bottom));
  // Spans and upper nodes are added in step, from the bottom up: spans 12 to 13 and 11 to 12 give
  // the nodes 13, 12, 11.
  for (CSpan* span : walked) {
    spans.push_back(span);
    nodes.push_back(m_dbNode.FindObject(RefId(span->GetUpperNodeId())));
  }
  return true;
}

int32_t CObjectManager::GetSpanNumInRoute(int32_t routeId) const {
  // The count comes from the reference index without a walk, so it also holds for a route whose
  // chain is broken.
  return static_cast<int32_t>(m_dbSpan.CountReferencing(dw::kSpanRoute, routeId));
}

int32_t CObjectManager::GetSpanNumInWeb(int32_t webId) const {
  const std::unordered_set<int32_t> routes = dw::graph::ToSet(dw::graph::RoutesOfWeb(m_dbRoute, webId));
  std::size_t count = 0;
  for (int32_t routeId : routes) count += m_dbSpan.CountReferencing(dw::kSpanRoute, routeId);
  return static_cast<int32_t>(count);
}

int32_t CObjectManager::GetRouteNumInWeb(int32_t webId) const {
  return static_cast<int32_t>(dw::graph::RoutesOfWeb(m_dbRoute, webId).size());
}

void CObjectManager::ReverseIdList(dw::IdList& ids) const { ids.reverse(); }

bool CObjectManager::IsFirstSpanAndGetSecondSpan(int32_t spanId, int32_t& secondSpanId) const {
  const CSpan* span = m_dbSpan.FindObject(spanId);
  if (span == nullptr) return false;
  dw::IdList ordered;
  // The order is top first, so the first span is the most upstream one. For 5, 8, 9, span 5 gives
  // 8 as the second and span 8 gives false. A route of one span gives 0.
  if (!GetSortSpanInRoute(RefId(span->GetRouteId()), ordered, false)) return false;
  if (ordered.front() != spanId) return false;
  secondSpanId = ordered.size() > 1 ? *std::next(ordered.begin()) : 0;
  return true;
}

void CObjectManager::ReverseSpanInRoute(int32_t routeId) {
  for (CSpan* span : dw::graph::SpansOfRoute<CSpan>(m_dbSpan, routeId)) {
    const uint32_t upper = span->GetUpperNodeId();
    span->SetUpperNodeId(span->GetLowerNodeId());
    span->SetLowerNodeId(upper);
    // The x of the start point stands for all six coordinates: when it is empty none of them is
    // exchanged.
    if (!span->GetSubAttribute(L"csx").empty()) {
      for (const auto& [start, end] : {std::pair{L"csx", L"cex"}, {L"csy", L"cey"}, {L"csz", L"cez"}}) {
        std::wstring a = span->GetSubAttribute(start);
        std::wstring b = span->GetSubAttribute(end);
        span->WriteSubAttribute(start, std::move(b));
        span->WriteSubAttribute(end, std::move(a));
      }
    }
    // A curve run the other way bends to the other side, so the direction flips between 0 and 1.
    // Spans without a positive radius keep theirs.
    const std::wstring radius = span->GetSubAttribute(L"spradt");
    if (!radius.empty() && span->GetSubAttributeDouble(L"spradt", 0.0) > 0.0)
      span->WriteSubAttribute(L"sparcdir", span->GetSubAttributeInt(L"sparcdir", 0) == 0 ? L"1" : L"0");
  }
  // Numbering waits until every span is turned, because a half-turned route is no chain that can
  // be walked. Spans A, B, C numbered 1, 2, 3 become C, B, A with 1, 2, 3. If the walk fails, the
  // old numbers stay.
  dw::RecordPtrList<CSpan> ordered;
  if (!GetSortSpanInRoute(routeId, ordered, false)) return;
  int32_t number = 1;
  for (CSpan* span : ordered) span->WriteSubAttributeInt(L"spno", number++);
}

void CObjectManager::SetUpperRouteObject(int32_t routeId, int32_t webId) {
  // One pass groups the routes by the route they flow into; the tree is then moved depth first
  // in store order, each route once, so a loop of connections ends.
  std::unordered_map<int32_t, std::vector<CRoute*>> inflows;
  for (CRoute* route : m_dbRoute) inflows[RefId(route->GetConnectId())].push_back(route);
  // The starting route counts as moved from the outset, so its own web is not set here; that is
  // left to the caller.
  std::unordered_set<int32_t> moved{routeId};
  std::vector<std::pair<int32_t, std::size_t>> stack{{routeId, 0}};
  while (!stack.empty()) {
    auto& [current, next] = stack.back();
    auto it = inflows.find(current);
    if (it == inflows.end() || next >= it->second.size()) {
      stack.pop_back();
      continue;
    }
    // The position is advanced before the push below, because emplace_back may move the stack's
    // storage and leave current and next dangling. With 2 and 3 flowing into 1 and 4 into 2, the
    // order is 2, 4, 3.
    CRoute* route = it->second[next++];
    if (!moved.insert(IdOf(route)).second) continue;
    route->SetWebId(static_cast<uint32_t>(webId));
    stack.emplace_back(IdOf(route), 0);
  }
}

bool CObjectManager::GetSpanObjectListFromRoute(int32_t routeId, bool fromBottom, dw::RecordPtrList<CSpan>& spans,
                                                bool sorted) {
  if (sorted) {
    if (!GetSortSpanInRoute(routeId, spans, fromBottom)) return false;
  } else {
    // Unsorted spans come in the order SpansOfRoute gives them, and fromBottom has no effect.
    for (CSpan* span : dw::graph::SpansOfRoute<CSpan>(m_dbSpan, routeId)) spans.push_back(span);
  }
  return !spans.empty();
}

bool CObjectManager::GetSpanObjectListFromRoute(uint32_t routeId, bool fromBottom,
                                                dw::RecordPtrList<const CSpan>& spans, bool sorted) const {
  // Collected apart, so that the answer concerns this route alone and a failed walk leaves the
  // caller's list as it was.
  dw::RecordPtrList<const CSpan> found;
  if (sorted) {
    if (!GetSortSpanInRoute(routeId, found, fromBottom)) return false;
  } else {
    for (const CSpan* span : dw::graph::SpansOfRoute<const CSpan>(m_dbSpan, static_cast<int32_t>(routeId)))
      found.push_back(span);
  }
  if (found.empty()) return false;
  spans.splice(spans.end(), found);
  return true;
}

bool CObjectManager::GetSpanFromDistAndDir(uint32_t routeId, double distance, int32_t fromDownstream,
                                           int32_t* spanId, const dw::RecordPtrList<const CSpan>* spans,
                                           double* /*unused*/) const {
  dw::RecordPtrList<const CSpan> working;
  if (spans != nullptr) {
    // A list handed in has to be top first, since it is reversed for measuring from downstream.
    // The reversal works on a copy and the caller's order stays.
    working = *spans;
    if (fromDownstream != 0) working.reverse();
  } else if (!GetSpanObjectListFromRoute(routeId, fromDownstream != 0, working, true)) {
    return false;
  }
  double sum = 0.0;
  const CSpan* last = nullptr;
  for (const CSpan* span : working) {
    if (span == nullptr) continue;
    last = span;
    sum += span->GetSubAttributeDouble(L"splength", 0.0);
    // A distance that falls exactly on a joint belongs to the span before it. With lengths 10, 20
    // and 15, distance 10 gives the first span and 10.5 the second.
    if (sum >= distance) {
      if (spanId != nullptr) *spanId = IdOf(span);
      return true;
    }
  }
  // Past the end, the last span is still handed out but with false: distance 50 on those 45 gives
  // the third. With no span at all the id is not written.
  if (spanId != nullptr && last != nullptr) *spanId = IdOf(last);
  return false;
}
