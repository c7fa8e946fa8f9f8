// The routes flowing into a route. Routes are tied together only by their connect id: route A
// flows into route B when A's "connectid" is B's id.
#include "keeper/store/object_manager.h"

int32_t CObjectManager::GetConnectRoute(int32_t routeId, const dw::IdList& candidates, dw::IdList& result) const {
  for (int32_t candidate : candidates) {
    const CRoute* route = m_dbRoute.FindObject(candidate);
    if (route != nullptr && static_cast<int32_t>(route->GetConnectId()) == routeId) result.push_back(candidate);
  }
  return static_cast<int32_t>(result.size());
}

int32_t CObjectManager::GetConnectRouteAll(int32_t routeId, dw::IdList& result) const {
  for (const CRoute* route : m_dbRoute)
    if (static_cast<int32_t>(route->GetConnectId()) == routeId) result.push_back(dw::ObjectIdOf(*route));
  return static_cast<int32_t>(result.size());
}
