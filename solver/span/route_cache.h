#pragma once
// CRouteCache: the span order and span lengths of each route, listed once per scan. A set-up
// otherwise asks the store for the route order of every span it loads, which walks the whole
// route each time; a scan that loads every span of a web holds one cache and hands it to each
// set-up. The cache reflects the store when the route was first asked for: a scan that adds,
// removes or reorders spans, or changes "splength", must call Forget (or Clear) for the route.
#include <cstdint>
#include <unordered_map>
#include <vector>

class CObjectManager;

namespace dw::solver {

class CRouteCache {
 public:
  struct RouteOrder {
    std::vector<int32_t> spanIds;  // from the upstream end
    std::vector<double> lengths;   // "splength" of each span
  };

  // The route's order, listed from the store on first use; null when the store cannot list it.
  const RouteOrder* Get(const CObjectManager& store, int32_t routeId);
  void Forget(int32_t routeId) { m_routes.erase(routeId); }
  void Clear() { m_routes.clear(); }

 private:
  std::unordered_map<int32_t, RouteOrder> m_routes;
};

// Lists the route's order from the store; false when it cannot.
bool ReadRouteOrder(const CObjectManager& store, int32_t routeId, CRouteCache::RouteOrder& order);

}  // namespace dw::solver
