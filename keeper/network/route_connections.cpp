// The routes flowing into a route and the walks over the connections. Routes are tied together
// only by their connect id: route A flows into route B when A's "connectid" is B's id.
#include <unordered_map>
#include <unordered_set>

#include "keeper/store/object_manager.h"
#include "keeper/store/record_references.h"

int32_t CObjectManager::GetConnectRoute(int32_t routeId, const dw::IdList& candidates, dw::IdList& result) const {
  for (int32_t candidate : candidates) {
    const CRoute* route = m_dbRoute.FindObject(candidate);
    if (route != nullptr && static_cast<int32_t>(route->GetConnectId()) == routeId) result.push_back(candidate);
  }
  return static_cast<int32_t>(result.size());
}

int32_t CObjectManager::GetConnectRouteAll(int32_t routeId, dw::IdList& result) const {
  // The index of routes by the route they flow into answers in stored order, as a walk of every
  // route would; the bands ask it at every manhole of a page.
  for (const dw::CReferenceIndex::Entry& entry : m_dbRoute.RecordsReferencing(dw::kRouteConnect, routeId))
    result.push_back(entry.id);
  return static_cast<int32_t>(result.size());
}

int32_t CObjectManager::CountConnectRoutes(int32_t routeId, int32_t& first) const {
  const dw::CReferenceIndex::EntryList& entries = m_dbRoute.RecordsReferencing(dw::kRouteConnect, routeId);
  first = entries.empty() ? 0 : entries.front().id;
  return static_cast<int32_t>(entries.size());
}

// ---- array forms ----

namespace {

template <class Route>
int32_t ConnectedIn(const std::vector<Route*>& routes, uint32_t routeId, std::vector<Route*>& result) {
  int32_t found = 0;
  for (Route* route : routes) {
    if (route != nullptr && route->GetConnectId() == routeId) {
      result.push_back(route);
      ++found;
    }
  }
  return found;
}

// Takes the routes flowing into the route out of the array (scanning from its end), appends
// them as one block and, when recursive, the blocks above each of them from the last found
// to the first. Every route leaves the array when it is found, so the recursion ends even
// when the connections close a loop.
template <class Route>
int32_t TakeConnected(std::vector<Route*>& routes, uint32_t routeId, bool recursive, bool sorted,
                      std::vector<Route*>& result) {
  std::vector<Route*> found;
  for (std::size_t i = routes.size(); i-- > 0;) {
    if (routes[i] != nullptr && routes[i]->GetConnectId() == routeId) {
      found.push_back(routes[i]);
      routes.erase(routes.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (found.empty()) return 0;
  if (sorted) CObjectManager::sort_route_by_floworder(found, 0, static_cast<int32_t>(found.size()) - 1);
  result.insert(result.end(), found.begin(), found.end());
  if (recursive) {
    for (std::size_t i = found.size(); i-- > 0;)
      TakeConnected(routes, found[i]->GetObjectId(), recursive, sorted, result);
  }
  return static_cast<int32_t>(result.size());
}

}  // namespace

int32_t CObjectManager::GetConnectRoute(const std::vector<CRoute*>& routes, uint32_t routeId,
                                        std::vector<CRoute*>& result) const {
  return ConnectedIn(routes, routeId, result);
}

int32_t CObjectManager::GetConnectRoute(const std::vector<const CRoute*>& routes, uint32_t routeId,
                                        std::vector<const CRoute*>& result) const {
  return ConnectedIn(routes, routeId, result);
}

int32_t CObjectManager::GetConnectRoute(std::vector<CRoute*>& routes, uint32_t routeId, bool recursive, bool sorted,
                                        std::vector<CRoute*>& result) const {
  return TakeConnected(routes, routeId, recursive, sorted, result);
}

int32_t CObjectManager::GetConnectRoute(std::vector<const CRoute*>& routes, uint32_t routeId, bool recursive,
                                        bool sorted, std::vector<const CRoute*>& result) const {
  return TakeConnected(routes, routeId, recursive, sorted, result);
}

// ---- walks over the connections ----
// Each walk visits a route at most once, so connections that close a loop end it.

void BuildConnectRouteMap(const dw::IdList& candidates, const CObjectManager& store, dw::IdListMap& connections) {
  for (int32_t id : candidates) {
    const CRoute* route = store.GetRouteObjectOriginal(id);
    if (route != nullptr) connections[static_cast<int32_t>(route->GetConnectId())].push_back(id);
  }
}

namespace {

void UpperAll(int32_t routeId, const dw::IdListMap& connections, std::unordered_set<int32_t>& seen,
              dw::IdList& result) {
  auto it = connections.find(routeId);
  if (it == connections.end()) return;
  for (int32_t id : it->second) {
    if (!seen.insert(id).second) continue;
    UpperAll(id, connections, seen, result);
    result.push_back(id);
  }
}

void UpperAllByOrder(int32_t routeId, const dw::IdListMap& connections, std::unordered_set<int32_t>& seen,
                     dw::IdList& result) {
  auto it = connections.find(routeId);
  if (it == connections.end()) return;
  for (int32_t id : it->second) {
    if (!seen.insert(id).second) continue;
    result.push_back(id);
    UpperAllByOrder(id, connections, seen, result);
  }
}

}  // namespace

void CObjectManager::GetConnectRouteUpperAll(int32_t routeId, const dw::IdList& candidates, dw::IdList& result) const {
  dw::IdListMap connections;
  BuildConnectRouteMap(candidates, *this, connections);
  GetConnectRouteUpperAll(routeId, connections, result);
}

void CObjectManager::GetConnectRouteUpperAll(int32_t routeId, const dw::IdListMap& connections,
                                             dw::IdList& result) const {
  std::unordered_set<int32_t> seen{routeId};
  UpperAll(routeId, connections, seen, result);
}

void CObjectManager::GetConnectRouteUpperAllByOrder(int32_t routeId, const dw::IdList& candidates,
                                                    dw::IdList& result) const {
  dw::IdListMap connections;
  BuildConnectRouteMap(candidates, *this, connections);
  std::unordered_set<int32_t> seen{routeId};
  UpperAllByOrder(routeId, connections, seen, result);
}

void CObjectManager::GetConnectRouteLowerAll(int32_t routeId, const dw::IdList& candidates, dw::IdList& result) const {
  if (routeId == 0) return;
  const std::unordered_set<int32_t> inCandidates(candidates.begin(), candidates.end());
  std::unordered_set<int32_t> seen{routeId};
  for (const CRoute* route = m_dbRoute.FindObject(routeId); route != nullptr;) {
    const int32_t next = static_cast<int32_t>(route->GetConnectId());
    if (next == 0 || inCandidates.count(next) == 0 || !seen.insert(next).second) return;
    result.push_back(next);
    route = m_dbRoute.FindObject(next);
  }
}

bool CObjectManager::GetRouteIdListFromTo(int32_t fromRouteId, int32_t toRouteId, int32_t webId,
                                          dw::IdList& result) const {
  if (fromRouteId == toRouteId) {
    result.push_back(fromRouteId);
    return true;
  }
  dw::IdList routes;
  if (!GetRouteIdList(webId, routes)) return false;
  dw::IdList chain;
  GetConnectRouteLowerAll(fromRouteId, routes, chain);
  dw::IdList path{fromRouteId};
  for (int32_t id : chain) {
    path.push_back(id);
    if (id == toRouteId) {
      result.splice(result.end(), path);
      return true;
    }
  }
  return false;
}

void CObjectManager::GetConnectRouteSortOrder(int32_t webId, int32_t routeId, dw::RecordPtrList<CRoute>& routes) {
  std::unordered_map<int32_t, dw::RecordPtrList<CRoute>> inflows;
  for (CRoute* route : m_dbRoute)
    if (static_cast<int32_t>(route->GetWebId()) == webId)
      inflows[static_cast<int32_t>(route->GetConnectId())].push_back(route);
  std::unordered_set<int32_t> seen{routeId};
  // Depth first: each route, then the tree above it; siblings in inflow order.
  struct Walk {
    std::unordered_map<int32_t, dw::RecordPtrList<CRoute>>& inflows;
    std::unordered_set<int32_t>& seen;
    const CObjectManager& store;
    dw::RecordPtrList<CRoute>& out;
    void operator()(int32_t id) {
      auto it = inflows.find(id);
      if (it == inflows.end()) return;
      dw::RecordPtrList<CRoute> level = it->second;
      store.SortFlowOrder(level);
      for (CRoute* route : level) {
        if (!seen.insert(dw::ObjectIdOf(*route)).second) continue;
        out.push_back(route);
        (*this)(dw::ObjectIdOf(*route));
      }
    }
  };
  Walk{inflows, seen, *this, routes}(routeId);
}
