// Route lists in inflow order: the routes that flow into one route carry their order in
// "floworder" (1 for a sole inflow, 2, 3 ... for several).
#include "keeper/store/exchange_sort.h"
#include "keeper/store/object_manager.h"

void CObjectManager::SortFlowOrder(dw::IdList& routeIds) const {
  dw::ExchangeSortByKey(routeIds, [this](int32_t id) {
    // An id that names no route sorts as a route without a flow order.
    const CRoute* route = m_dbRoute.FindObject(id);
    return route != nullptr ? route->GetSubAttributeInt(L"floworder", 0) : 0;
  });
}
