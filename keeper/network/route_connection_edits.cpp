// Edits of the connections between routes: joining a route to another route or to the outlet,
// moving a route with everything above it into another web, turning a web's flow around so
// that a chosen route (or node) becomes its end, and renumbering the inflow order. They change
// the stored records in place inside the caller's transaction, which keeps or undoes them.
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "keeper/network/graph_scan.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

bool NodeInUse(const CObjectDataBase<CSpan>& spans, int32_t nodeId) {
  for (const CSpan* span : spans)
    if (RefId(span->GetUpperNodeId()) == nodeId || RefId(span->GetLowerNodeId()) == nodeId) return true;
  return false;
}

// Re-points the route and records the decision: "connectnum" names the new target's number, or
// the flow-end text for a flow end.
void Reconnect(CObjectManager& store, CRoute& route, int32_t target, const std::wstring& flowEndText) {
  route.SetConnectId(static_cast<uint32_t>(target));
  const CRoute* next = target != 0 ? store.GetRouteObjectOriginal(target) : nullptr;
  route.WriteSubAttribute(L"connectnum", target == 0 ? flowEndText : (next ? next->GetSubAttribute(L"routenum") : L""));
  route.WriteSubAttribute(L"rtstate", L"1");
}

}  // namespace

bool CObjectManager::ConnectRoute(int32_t routeId, int32_t targetRouteId) {
  CRoute* route = m_dbRoute.FindObject(routeId);
  if (route == nullptr || targetRouteId == routeId) return false;
  // Everything is checked before anything changes: the route's chain, then the node it is to
  // end at. The node it leaves goes only when no span uses it any more.
  int32_t newEnd = 0;
  bool join = true;
  if (targetRouteId != 0) {
    if (!GetMostUpperNodeId(targetRouteId, newEnd)) return false;
  } else if (!GetFlowEndNodeId(RefId(route->GetWebId()), newEnd)) {
    join = false;  // a web without an outlet: only the connect id changes
  }
  if (join) {
    dw::IdList spans;
    if (!GetSortSpanInRoute(routeId, spans, true)) return false;
    CSpan* bottom = m_dbSpan.FindObject(spans.front());
    const int32_t oldEnd = RefId(bottom->GetLowerNodeId());
    if (oldEnd != newEnd) {
      bottom->SetLowerNodeId(static_cast<uint32_t>(newEnd));
      if (!NodeInUse(m_dbSpan, oldEnd)) DeleteNodeObject(oldEnd);
    }
  }
  route->SetConnectId(static_cast<uint32_t>(targetRouteId));
  return true;
}

bool CObjectManager::ChangeConnectRoute(int32_t routeId, int32_t targetRouteId, int32_t /*unused*/, int32_t webId) {
  CRoute* route = m_dbRoute.FindObject(routeId);
  if (route == nullptr) return false;
  route->SetConnectId(static_cast<uint32_t>(targetRouteId));
  dw::IdList spans;
  if (!GetSortSpanInRoute(routeId, spans, true)) return false;
  CSpan* bottom = m_dbSpan.FindObject(spans.front());
  int32_t newEnd = 0;
  if (targetRouteId != 0) {
    dw::IdList targetSpans;
    if (!GetSortSpanInRoute(targetRouteId, targetSpans, true)) return false;
    newEnd = RefId(m_dbSpan.FindObject(targetSpans.back())->GetUpperNodeId());
  } else if (GetRouteNumInWeb(webId) == 0) {
    if (!CreateNode(dw::KeyValueArray{}, &newEnd)) return false;
  } else if (!GetFlowEndNodeId(webId, newEnd)) {
    return false;
  }
  bottom->SetLowerNodeId(static_cast<uint32_t>(newEnd));
  route->SetWebId(static_cast<uint32_t>(webId));
  SetUpperRouteObject(routeId, webId);
  return true;
}

namespace {

// The reversal map in the order it was filled: each path route with its new downstream
// neighbour, and 0 with the old flow-end route.
using Reversal = std::vector<std::pair<int32_t, int32_t>>;

}  // namespace

bool CObjectManager::ReSetFlowEndNode(int32_t routeId, const std::wstring& flowEndText, dw::IdList& /*unused*/) {
  CRoute* chosen = m_dbRoute.FindObject(routeId);
  if (chosen == nullptr) return false;
  if (chosen->GetConnectId() == 0) return true;
  const int32_t webId = RefId(chosen->GetWebId());
  dw::IdList webRoutes;
  if (!GetRouteIdList(webId, webRoutes)) return false;
  dw::IdList path{routeId};
  GetConnectRouteLowerAll(routeId, webRoutes, path);

  Reversal reversal;
  int32_t prev = 0;
  for (int32_t id : path) {
    CRoute* route = m_dbRoute.FindObject(id);
    ReverseSpanInRoute(id);
    reversal.emplace_back(id, prev);
    if (route->GetConnectId() == 0) reversal.emplace_back(0, id);
    Reconnect(*this, *route, prev, flowEndText);
    prev = id;
  }
  std::unordered_set<int32_t> handled(path.begin(), path.end());
  for (const auto& [key, target] : reversal) {
    dw::IdList hanging;
    if (!GetNextRouteId(key, webRoutes, hanging)) continue;
    for (int32_t id : hanging) {
      if (!handled.insert(id).second) continue;
      Reconnect(*this, *m_dbRoute.FindObject(id), target, flowEndText);
    }
  }
  ReSetRouteSortOrder(webId, 0);
  return true;
}

bool CObjectManager::ReSetFlowEndNodeByNode(int32_t routeId, int32_t nodeId, const std::wstring& flowEndText,
                                            dw::IdList& touchedRoutes, dw::IdList& reversedRoutes) {
  touchedRoutes.clear();
  reversedRoutes.clear();
  CRoute* chosen = m_dbRoute.FindObject(routeId);
  if (chosen == nullptr) return false;
  const int32_t webId = RefId(chosen->GetWebId());
  dw::IdList webRoutes;
  if (!GetRouteIdList(webId, webRoutes)) return false;
  touchedRoutes.push_back(routeId);
  GetConnectRouteLowerAll(routeId, webRoutes, touchedRoutes);
  if (m_dbRoute.FindObject(touchedRoutes.back())->GetConnectId() != 0) return false;  // the chain leaves the web
  int32_t outlet = 0;
  if (!GetMostLowerNodeId(touchedRoutes.back(), outlet)) return false;
  if (chosen->GetConnectId() == 0 && nodeId == outlet) return true;

  const dw::IdList path = touchedRoutes;
  Reversal reversal;
  int32_t prev = 0;
  for (int32_t id : path) {
    CRoute* route = m_dbRoute.FindObject(id);
    bool reverse = true;
    if (id == routeId) {
      int32_t bottom = 0;
      if (!GetMostLowerNodeId(id, bottom)) return false;
      reverse = bottom != nodeId;
    }
    if (reverse) {
      ReverseSpanInRoute(id);
      reversedRoutes.push_front(id);
    }
    reversal.emplace_back(id, prev);
    if (route->GetConnectId() == 0) reversal.emplace_back(0, id);
    Reconnect(*this, *route, prev, flowEndText);
    prev = id;
  }
  std::unordered_set<int32_t> handled(path.begin(), path.end());
  for (const auto& [key, target] : reversal) {
    dw::IdList hanging;
    if (!GetNextRouteId(key, webRoutes, hanging)) continue;
    for (int32_t id : hanging) {
      if (handled.count(id) != 0) continue;
      handled.insert(id);
      touchedRoutes.push_back(id);
      if (key == 0) {
        // Another flow end of the web stays one unless it ends at the old outlet.
        int32_t bottom = 0;
        if (!GetMostLowerNodeId(id, bottom)) return false;
        if (bottom != outlet) continue;
      }
      Reconnect(*this, *m_dbRoute.FindObject(id), target, flowEndText);
    }
  }
  ReSetRouteSortOrder(webId, 0);
  return true;
}

void CObjectManager::UpdateConnectRouteNum(int32_t webId) {
  for (CRoute* route : m_dbRoute) {
    if (RefId(route->GetWebId()) != webId || route->GetConnectId() == 0) continue;
    const CRoute* target = m_dbRoute.FindObject(RefId(route->GetConnectId()));
    if (target != nullptr && target->GetSubAttributeInt(L"rtstate", 0) == 1)
      route->WriteSubAttribute(L"connectnum", target->GetSubAttribute(L"routenum"));
  }
}

void CObjectManager::ReSetRouteSortOrder(int32_t webId, int32_t routeId) {
  // The web's routes by the route they flow into, once per call; each route is numbered once,
  // so connections that close a loop end the recursion.
  std::unordered_map<int32_t, dw::RecordPtrList<CRoute>> inflows;
  for (CRoute* route : m_dbRoute)
    if (RefId(route->GetWebId()) == webId) inflows[RefId(route->GetConnectId())].push_back(route);
  std::unordered_set<int32_t> seen{routeId};
  std::vector<int32_t> pending{routeId};
  while (!pending.empty()) {
    const int32_t current = pending.back();
    pending.pop_back();
    auto it = inflows.find(current);
    if (it == inflows.end()) continue;
    dw::RecordPtrList<CRoute> level;
    for (CRoute* route : it->second)
      if (seen.insert(IdOf(route)).second) level.push_back(route);
    if (level.empty()) continue;
    if (level.size() == 1) {
      level.front()->WriteSubAttribute(L"floworder", L"1");
    } else {
      SortFlowOrder(level);
      int32_t order = 2;
      for (CRoute* route : level) route->WriteSubAttributeInt(L"floworder", order++);
    }
    // Depth first in the final order: the first route's tree is numbered before the second's.
    for (auto r = level.rbegin(); r != level.rend(); ++r) pending.push_back(IdOf(*r));
  }
}
