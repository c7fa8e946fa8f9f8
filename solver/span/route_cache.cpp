#include "solver/span/route_cache.h"

#include "keeper/store/object_manager.h"

namespace dw::solver {

bool ReadRouteOrder(const CObjectManager& store, int32_t routeId, CRouteCache::RouteOrder& order) {
  dw::IdList ids;
  if (!store.GetSortSpanInRoute(routeId, ids, false)) return false;
  order.spanIds.assign(ids.begin(), ids.end());
  order.lengths.clear();
  for (int32_t id : order.spanIds) {
    const CSpan* span = store.GetSpanObjectOriginal(id);
    order.lengths.push_back(span ? span->GetSubAttributeDouble(L"splength", 0.0) : 0.0);
  }
  return true;
}

const CRouteCache::RouteOrder* CRouteCache::Get(const CObjectManager& store, int32_t routeId) {
  auto it = m_routes.find(routeId);
  if (it != m_routes.end()) return &it->second;
  RouteOrder order;
  if (!ReadRouteOrder(store, routeId, order)) return nullptr;
  return &m_routes.emplace(routeId, std::move(order)).first->second;
}

}  // namespace dw::solver
