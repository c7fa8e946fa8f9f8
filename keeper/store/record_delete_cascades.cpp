// Deletes of the network's structural kinds, with their cascades: what hangs on a node, span,
// route or web goes with it, and what flowed through a removed span or route is re-pointed to
// where it flowed. A cascade stops at its first failed removal and keeps what it removed before;
// callers that need all or nothing run it inside a transaction and abort on false.
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "keeper/network/graph_scan.h"
#include "keeper/network/route_cascade.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

bool NodeUsedBySpan(const CObjectDataBase<CSpan>& spans, int32_t nodeId) {
  for (const CSpan* span : spans)
    if (RefId(span->GetUpperNodeId()) == nodeId || RefId(span->GetLowerNodeId()) == nodeId) return true;
  return false;
}

// The node units and interceptor inflows of every node, gathered once for a run of node
// deletions (a web's upper nodes), so that each node finds its own by one lookup.
class CNodeDependants {
 public:
  explicit CNodeDependants(CObjectManager& store) : m_store(store) {
    for (CNodeunit* unit : store.GetNodeunitDb()) m_units[RefId(unit->GetNodeId())].push_back(unit);
    for (CIcpInq* inflow : store.GetIcpInqDb()) m_inflows[RefId(inflow->GetNodeID())].push_back(inflow);
  }

  // As DeleteNodeObject: the units, the inflows, the node; false when a removal fails or the
  // node is not there.
  bool Remove(int32_t nodeId) {
    if (!RemoveLive(m_store.GetNodeunitDb(), m_units, nodeId)) return false;
    if (!RemoveLive(m_store.GetIcpInqDb(), m_inflows, nodeId)) return false;
    CNode* node = m_store.GetNodeDb().FindObject(nodeId);
    return node != nullptr && m_store.GetNodeDb().RemoveObject(node);
  }

 private:
  template <class T>
  static bool RemoveLive(CObjectDataBase<T>& db, std::unordered_map<int32_t, std::vector<T*>>& groups, int32_t key) {
    auto it = groups.find(key);
    if (it == groups.end()) return true;
    for (T* record : it->second)
      if (db.FindObject(dw::ObjectIdOf(*record)) == record && !db.RemoveObject(record)) return false;
    return true;
  }

  CObjectManager& m_store;
  std::unordered_map<int32_t, std::vector<CNodeunit*>> m_units;
  std::unordered_map<int32_t, std::vector<CIcpInq*>> m_inflows;
};

}  // namespace

bool CObjectManager::DeleteNodeObject(int32_t id) {
  dw::IdList units;
  for (const CNodeunit* unit : m_dbNodeunit)
    if (RefId(unit->GetNodeId()) == id) units.push_back(IdOf(unit));
  for (int32_t unit : units)
    if (!DeleteNodeunitObject(unit)) return false;
  if (!DeleteIcpInqByNode(id)) return false;
  CNode* node = m_dbNode.FindObject(id);
  return node != nullptr && m_dbNode.RemoveObject(node);
}

bool CObjectManager::DeleteSpanObject(int32_t id, bool keepRoute) {
  CSpan* span = m_dbSpan.FindObject(id);
  if (span == nullptr) return false;
  const int32_t upper = RefId(span->GetUpperNodeId());
  const int32_t lower = RefId(span->GetLowerNodeId());
  const int32_t routeId = RefId(span->GetRouteId());

  // A web that keeps a route's area on its first span only hands that area to the next span.
  const CRoute* route = m_dbRoute.FindObject(routeId);
  const bool webKnown = route != nullptr && m_dbWeb.FindObject(RefId(route->GetWebId())) != nullptr;
  int32_t second = 0;
  if (webKnown && GetWbareasetflg(id) == 0 && IsFirstSpanAndGetSecondSpan(id, second) && second != 0) {
    DeleteSpanAreaset(second);
    for (CAreaSet* areaSet : m_dbAreaSet)
      if (RefId(areaSet->GetSpanId()) == id) areaSet->SetSpanId(static_cast<uint32_t>(second));
  }
  DeleteSpanAreaset(id);
  DeleteSpanAreatset(id);
  DeleteSpanDrawbelttx(id);
  DeleteSpanSpdxfin(id);
  if (!m_dbSpan.RemoveObject(span)) return false;

  // The spans that flowed into the removed one now end at its lower node.
  for (CSpan* other : m_dbSpan)
    if (RefId(other->GetLowerNodeId()) == upper) other->SetLowerNodeId(static_cast<uint32_t>(lower));
  if (!DeleteNodeObject(upper)) return false;
  if (!NodeUsedBySpan(m_dbSpan, lower) && !DeleteNodeObject(lower)) return false;
  if (keepRoute) return true;
  for (const CSpan* other : m_dbSpan)
    if (RefId(other->GetRouteId()) == routeId) return true;
  return DeleteRouteObject(routeId, true);
}

bool CObjectManager::DeleteSpanObjectOnly(int32_t id) {
  CSpan* span = m_dbSpan.FindObject(id);
  if (span == nullptr) return false;
  const int32_t lower = m_dbNode.FindObject(RefId(span->GetLowerNodeId())) ? RefId(span->GetLowerNodeId()) : 0;
  const int32_t upper = m_dbNode.FindObject(RefId(span->GetUpperNodeId())) ? RefId(span->GetUpperNodeId()) : 0;
  DeleteSpanAreaset(id);
  DeleteSpanAreatset(id);
  DeleteSpanDrawbelttx(id);
  DeleteSpanSpdxfin(id);
  if (!m_dbSpan.RemoveObject(span)) return false;
  bool lowerUsed = false;
  bool upperUsed = false;
  for (const CSpan* other : m_dbSpan) {
    lowerUsed = lowerUsed || RefId(other->GetLowerNodeId()) == lower;
    upperUsed = upperUsed || RefId(other->GetUpperNodeId()) == upper;
  }
  if (lower != 0 && !lowerUsed && !DeleteNodeObject(lower)) return false;
  if (upper == 0 || upperUsed) return true;
  return DeleteNodeObject(upper);
}

namespace {

dw::IdList SpansOf(const CObjectDataBase<CSpan>& spans, int32_t routeId) {
  dw::IdList ids;
  for (const CSpan* span : spans)
    if (RefId(span->GetRouteId()) == routeId) ids.push_back(IdOf(span));
  return ids;
}

}  // namespace

bool CObjectManager::DeleteRouteObject(int32_t id, bool keepSpans) {
  if (!keepSpans) {
    const dw::IdList spans = SpansOf(m_dbSpan, id);
    if (spans.empty()) return false;
    for (int32_t spanId : spans)
      if (!DeleteSpanObject(spanId, true)) return false;
  }
  CRoute* route = m_dbRoute.FindObject(id);
  if (route == nullptr) return false;
  const int32_t webId = RefId(route->GetWebId());
  const uint32_t downstream = route->GetConnectId();
  for (CRoute* other : m_dbRoute)
    if (RefId(other->GetWebId()) == webId && RefId(other->GetConnectId()) == id) other->SetConnectId(downstream);
  if (!m_dbRoute.RemoveObject(route)) return false;
  return dw::graph::CRouteDependants(*this).RemoveOf(id, false);
}

bool CObjectManager::DeleteRouteObjectConnectEnd(int32_t id) {
  const dw::IdList spans = SpansOf(m_dbSpan, id);
  if (spans.empty()) return false;
  for (int32_t spanId : spans)
    if (!DeleteSpanObject(spanId, true)) return false;
  CRoute* route = m_dbRoute.FindObject(id);
  if (route == nullptr) return false;
  const int32_t webId = RefId(route->GetWebId());
  const CWeb* web = m_dbWeb.FindObject(webId);
  const std::wstring flowEndName = web != nullptr ? web->GetSubAttribute(L"wbendrname") : std::wstring();
  for (CRoute* other : m_dbRoute) {
    if (RefId(other->GetWebId()) != webId || RefId(other->GetConnectId()) != id) continue;
    other->SetConnectId(0);
    other->WriteSubAttribute(L"connectnum", flowEndName);
  }
  if (!m_dbRoute.RemoveObject(route)) return false;
  return dw::graph::CRouteDependants(*this).RemoveOf(id, false);
}

bool CObjectManager::DeleteRouteObjectUpperAll(int32_t id, bool /*unused*/) {
  const CRoute* route = m_dbRoute.FindObject(id);
  if (route == nullptr) return false;
  const int32_t webId = RefId(route->GetWebId());
  const dw::IdList webRoutes = dw::graph::RoutesOfWeb(m_dbRoute, webId);
  dw::IdList routes{id};
  GetConnectRouteUpperAll(id, webRoutes, routes);
  return DeleteRouteObjectListAll(webId, routes);
}

namespace {

// Both web deletes: each route's spans with their upper nodes, the route with its dependants,
// the outlet node, the web, and the remaining webs renumbered. Everything the run needs (spans
// by route, node dependants, route dependants) is gathered once, so a web of n spans is
// removed in about O(n) rather than a scan of the store per span.
bool DeleteWeb(CObjectManager& store, int32_t id, bool keepFacilities, int32_t outlet) {
  std::unordered_map<int32_t, std::vector<CSpan*>> spansByRoute;
  for (CSpan* span : store.GetSpanDb()) spansByRoute[RefId(span->GetRouteId())].push_back(span);
  CNodeDependants nodes(store);
  dw::graph::CRouteDependants dependants(store);
  CObjectDataBase<CSpan>& spanDb = store.GetSpanDb();
  CObjectDataBase<CRoute>& routeDb = store.GetRouteDb();
  for (int32_t routeId : dw::graph::RoutesOfWeb(routeDb, id)) {
    auto it = spansByRoute.find(routeId);
    if (it == spansByRoute.end()) return false;  // a route without spans
    for (CSpan* span : it->second) {
      if (!nodes.Remove(RefId(span->GetUpperNodeId()))) return false;
      if (!spanDb.RemoveObject(span)) return false;
    }
    CRoute* route = routeDb.FindObject(routeId);
    if (route == nullptr || !routeDb.RemoveObject(route)) return false;
    if (!dependants.RemoveOf(routeId, keepFacilities)) return false;
  }
  if (outlet > 0 && !nodes.Remove(outlet)) return false;
  CWeb* web = store.GetWebDb().FindObject(id);
  if (web == nullptr || !store.GetWebDb().RemoveObject(web)) return false;
  dw::IdList webs;
  store.GetWebIdList(webs);
  store.ReNumberOrderWeb(webs);
  return true;
}

}  // namespace

bool CObjectManager::DeleteWebObject(int32_t id) {
  int32_t outlet = 0;
  GetFlowEndNodeId(id, outlet);
  return DeleteWeb(*this, id, false, outlet);
}

bool CObjectManager::DeleteWebObjectForP3Export(int32_t id) {
  int32_t outlet = 0;
  GetFlowEndNodeId(id, outlet);
  return DeleteWeb(*this, id, true, outlet);
}
