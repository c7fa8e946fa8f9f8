// Flow ends, divide nodes and the spans meeting at a node. A web's outlet is not stored: it is
// the lower node of the web's spans that no span of the web leaves. Membership tests run against
// per-call hash sets, so a web of n spans is answered in O(n).
#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>
#include <vector>

#include "keeper/network/graph_scan.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

// The lower and upper nodes of the spans, in span order.
void EndNodes(const CObjectDataBase<CSpan>& db, const dw::IdList& spanIds, std::vector<int32_t>& lower,
              std::unordered_set<int32_t>& upper) {
  lower.reserve(spanIds.size());
  for (int32_t id : spanIds) {
    const CSpan* span = db.FindObject(id);
    lower.push_back(RefId(span->GetLowerNodeId()));
    upper.insert(RefId(span->GetUpperNodeId()));
  }
}

}  // namespace

bool CObjectManager::GetRouteObjectListFromWeb(int32_t webId, dw::RecordPtrList<CRoute>& routes, bool ascending,
                                               bool sorted) {
  // The web's routes in stored order, from the index of routes by web.
  dw::RecordPtrList<CRoute> found;
  for (const dw::CReferenceIndex::Entry& entry : m_dbRoute.RecordsReferencing(dw::kRouteWeb, webId))
    found.push_back(static_cast<CRoute*>(entry.record));
  if (found.empty()) return false;
  if (!sorted) {
    routes.splice(routes.end(), found);
    return true;
  }
  SortOrderRoute(found, 0, -1);
  if (ascending) {
    routes.splice(routes.end(), found);
  } else {
    for (CRoute* route : found) routes.push_front(route);
  }
  return true;
}

bool CObjectManager::GetSpanFromWeb(int32_t webId, dw::RecordPtrList<CSpan>& spans) {
  // A span whose route is gone belongs to no web. The spans of the web's routes (the indexes of
  // routes by web and spans by route) with their places in the stored list, put back in that
  // order: a web costs its own spans, not a walk of the store's.
  std::vector<std::pair<uint32_t, CSpan*>> found;
  std::vector<int32_t> routes;
  for (const dw::CReferenceIndex::Entry& entry : m_dbRoute.RecordsReferencing(dw::kRouteWeb, webId))
    routes.push_back(entry.id);
  for (const int32_t routeId : routes) {
    // A route id held twice stands for the first route of that id, as a look-up by id finds it.
    const CRoute* route = m_dbRoute.FindObject(routeId);
    if (route == nullptr || RefId(route->GetWebId()) != webId) continue;
    for (const dw::CReferenceIndex::Entry& entry : m_dbSpan.RecordsReferencing(dw::kSpanRoute, routeId))
      found.emplace_back(m_dbSpan.ReferenceOrder(entry), static_cast<CSpan*>(entry.record));
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  found.erase(std::unique(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
              found.end());
  for (const auto& [order, span] : found) spans.push_back(span);
  return !spans.empty();
}

bool CObjectManager::GetFlowEndNodeId(int32_t webId, int32_t& nodeId) const {
  dw::IdList spanIds;
  if (!GetSpanFromWeb(webId, spanIds)) return false;
  std::vector<int32_t> lower;
  std::unordered_set<int32_t> upper;
  EndNodes(m_dbSpan, spanIds, lower, upper);
  for (int32_t node : lower) {
    if (upper.count(node) == 0) {
      nodeId = node;
      return true;
    }
  }
  return false;  // the spans close into a ring
}

bool CObjectManager::GetFlowEndNodeIdList(int32_t webId, dw::IdList& nodeIds) const {
  dw::IdList spanIds;
  if (!GetSpanFromWeb(webId, spanIds)) return false;
  std::vector<int32_t> lower;
  std::unordered_set<int32_t> upper;
  EndNodes(m_dbSpan, spanIds, lower, upper);
  std::unordered_set<int32_t> listed(nodeIds.begin(), nodeIds.end());
  for (int32_t node : lower) {
    if (upper.count(node) != 0 || !listed.insert(node).second) continue;
    nodeIds.push_back(node);
  }
  return true;
}

bool CObjectManager::GetFlowEndFixedRoute(int32_t webId, dw::IdList& routeIds) const {
  dw::IdList routes = dw::graph::RoutesOfWeb(m_dbRoute, webId);
  if (routes.empty()) return true;
  SortOrderRoute(routes, 0, -1);
  dw::IdList fixed;
  for (int32_t id : routes) {
    const CRoute* route = m_dbRoute.FindObject(id);
    if (route != nullptr && route->GetConnectId() == 0 && route->GetSubAttributeInt(L"rtstate", 0) == 1)
      fixed.push_back(id);
  }
  if (fixed.empty()) return false;
  routeIds.splice(routeIds.end(), fixed);
  return true;
}

bool CObjectManager::IsDivideNode(int32_t nodeId, int32_t& ownerId) const {
  const CNode* node = m_dbNode.FindObject(nodeId);
  if (node == nullptr) return false;
  switch (node->GetSubAttributeInt(L"divno", 0)) {
    case 1:
      ownerId = nodeId;
      return true;
    case 2:
      ownerId = node->GetSubAttributeInt(L"divownerid", 0);
      return true;
    default:
      return false;
  }
}

bool CObjectManager::ReleaseDivideNode(int32_t ownerId, dw::IdList& nodeIds) {
  // Owner 0 names no node: matching it would stamp every ordinary node of the store.
  if (ownerId != 0) {
    for (CNode* node : m_dbNode) {
      if (node->GetSubAttributeInt(L"divownerid", 0) != ownerId) continue;
      node->WriteSubAttribute(L"divno", L"0");
      node->WriteSubAttribute(L"divownerid", L"0");
      nodeIds.push_back(IdOf(node));
    }
  }
  return !nodeIds.empty();
}

bool CObjectManager::GetConnectALlSpanToNode(int32_t nodeId, dw::IdList& spanIds) const {
  // The spans leaving and the spans reaching the node, merged back into store order. The first
  // question brings the index up to date, so the second changes nothing and both lists stay.
  const dw::CReferenceIndex::EntryList& leaving = m_dbSpan.RecordsReferencing(dw::kSpanUpperNode, nodeId);
  const dw::CReferenceIndex::EntryList& reaching = m_dbSpan.RecordsReferencing(dw::kSpanLowerNode, nodeId);
  if (leaving.empty() && reaching.empty()) return false;
  auto l = leaving.begin();
  auto r = reaching.begin();
  const CPipeObject* last = nullptr;
  while (l != leaving.end() || r != reaching.end()) {
    const bool takeLeaving = r == reaching.end() || (l != leaving.end() && m_dbSpan.ReferenceOrder(*l) < m_dbSpan.ReferenceOrder(*r));
    const dw::CReferenceIndex::Entry& entry = takeLeaving ? *l++ : *r++;
    // A span whose two ends are the node comes once from each list, one after the other. The
    // ids come from the entries: the spans' records are not read.
    if (entry.record != last) spanIds.push_back(entry.id);
    last = entry.record;
  }
  return true;
}

bool CObjectManager::GetFlowInSpanToNode(int32_t nodeId, const dw::IdList& candidates, dw::IdList& result) const {
  for (int32_t id : candidates) {
    const CSpan* span = m_dbSpan.FindObject(id);
    if (span != nullptr && RefId(span->GetLowerNodeId()) == nodeId) result.push_back(id);
  }
  return !result.empty();
}

bool CObjectManager::GetFlowInSpanToSpan(int32_t webId, int32_t spanId, dw::IdList& result) const {
  const CSpan* given = m_dbSpan.FindObject(spanId);
  if (given != nullptr) {
    const int32_t upper = RefId(given->GetUpperNodeId());
    for (const CSpan* span : m_dbSpan) {
      if (RefId(span->GetLowerNodeId()) != upper) continue;
      const CRoute* route = m_dbRoute.FindObject(RefId(span->GetRouteId()));
      if (route != nullptr && RefId(route->GetWebId()) == webId) result.push_back(IdOf(span));
    }
  }
  return !result.empty();
}

int32_t CObjectManager::GetFlowInSpanToSpan(uint32_t spanId, std::vector<const CSpan*>& result) const {
  result.clear();
  const CSpan* given = m_dbSpan.FindObject(static_cast<int32_t>(spanId));
  if (given == nullptr) return 0;
  for (const CSpan* span : m_dbSpan)
    if (span->GetLowerNodeId() == given->GetUpperNodeId()) result.push_back(span);
  return static_cast<int32_t>(result.size());
}

bool CObjectManager::CreateMapLowNodeSpan(int32_t webId, dw::IdListMap& spansByLowerNode) const {
  if (m_dbRoute.IsEmpty() || m_dbSpan.IsEmpty()) return false;
  const dw::IdList routes = dw::graph::RoutesOfWeb(m_dbRoute, webId);
  if (routes.empty()) return false;
  // The routes in store order, each route's spans in store order (the index of spans by route),
  // so a junction's list holds the spans of each route that ends there, route by route. A web
  // costs its own spans, not a walk of the store's.
  std::unordered_set<int32_t> listed;
  std::size_t count = 0;
  for (int32_t routeId : routes) count += m_dbSpan.RecordsReferencing(dw::kSpanRoute, routeId).size();
  spansByLowerNode.reserve(count);
  for (int32_t routeId : routes) {
    if (!listed.insert(routeId).second) continue;  // a route id listed twice contributes its spans once
    for (const dw::CReferenceIndex::Entry& entry : m_dbSpan.RecordsReferencing(dw::kSpanRoute, routeId))
      spansByLowerNode[RefId(static_cast<const CSpan*>(entry.record)->GetLowerNodeId())].push_back(entry.id);
  }
  return !spansByLowerNode.empty();
}

// ---- protected helpers ----

bool CObjectManager::GetLastSpanFromRoute(int32_t routeId, int32_t& spanId) const {
  int32_t bottom = 0;
  if (!GetMostLowerNodeId(routeId, bottom)) return false;
  return GetSpanConnectLowerNode(bottom, routeId, spanId);
}

bool CObjectManager::GetSpanConnectLowerNode(int32_t nodeId, int32_t routeId, int32_t& spanId) const {
  for (const CSpan* span : m_dbSpan) {
    if (RefId(span->GetRouteId()) == routeId && RefId(span->GetLowerNodeId()) == nodeId) {
      spanId = IdOf(span);
      return true;
    }
  }
  return false;
}

bool CObjectManager::GetSpanConnectUpperNode(int32_t nodeId, int32_t routeId, int32_t& spanId) const {
  for (const CSpan* span : m_dbSpan) {
    if (RefId(span->GetRouteId()) == routeId && RefId(span->GetUpperNodeId()) == nodeId) {
      spanId = IdOf(span);
      return true;
    }
  }
  return false;
}

bool CObjectManager::GetSpanConnectLowerNode(int32_t nodeId, const dw::IdList& spanIds, int32_t& spanId) const {
  for (int32_t id : spanIds) {
    const CSpan* span = m_dbSpan.FindObject(id);
    if (span != nullptr && RefId(span->GetLowerNodeId()) == nodeId) {
      spanId = id;
      return true;
    }
  }
  return false;
}

bool CObjectManager::GetSpanConnectUpperNode(int32_t nodeId, const dw::IdList& spanIds, int32_t& spanId) const {
  for (int32_t id : spanIds) {
    const CSpan* span = m_dbSpan.FindObject(id);
    if (span != nullptr && RefId(span->GetUpperNodeId()) == nodeId) {
      spanId = id;
      return true;
    }
  }
  return false;
}

bool CObjectManager::IsConnectSpanToNode(int32_t nodeId, const dw::IdList& spanIds) const {
  for (int32_t id : spanIds) {
    const CSpan* span = m_dbSpan.FindObject(id);
    if (span != nullptr && (RefId(span->GetLowerNodeId()) == nodeId || RefId(span->GetUpperNodeId()) == nodeId))
      return true;
  }
  return false;
}

bool CObjectManager::GetAllLowerNodeFromSpan(const dw::IdList& spanIds, dw::IdList& nodeIds) const {
  for (int32_t id : spanIds)
    if (const CSpan* span = m_dbSpan.FindObject(id)) nodeIds.push_back(RefId(span->GetLowerNodeId()));
  return true;
}

bool CObjectManager::GetAllUpperNodeFromSpan(const dw::IdList& spanIds, dw::IdList& nodeIds) const {
  for (int32_t id : spanIds)
    if (const CSpan* span = m_dbSpan.FindObject(id)) nodeIds.push_back(RefId(span->GetUpperNodeId()));
  return true;
}

bool CObjectManager::IsIdContain(int32_t id, const dw::IdList& ids) const {
  for (int32_t entry : ids)
    if (entry == id) return true;
  return false;
}

void CObjectManager::GetSpanFormProject(dw::IdList& spanIds) const {
  for (const CSpan* span : m_dbSpan) spanIds.push_back(IdOf(span));
}
