// The cached route count of a web and whether a route has a span, as the command states ask at
// every update.
#include "app/document/web_summary.h"

#include "keeper/store/object_container.h"
#include "keeper/store/object_manager.h"
#include "records/base/object_types.h"
#include "records/base/reference_changes.h"

namespace dw::doc {

// False while a transaction is open in either container (the stamp would not see its abort).
bool CWebSummaryCache::StampOf(const CObjectManager& store, int32_t webId, Stamp& stamp) {
  const CObjectContainer* routes = store.GetContainer(objectdata::ROUTE);
  const CObjectContainer* spans = store.GetContainer(objectdata::SPAN);
  if (routes == nullptr || spans == nullptr || routes->GetDepth() > 0 || spans->GetDepth() > 0) return false;
  stamp.store = &store;
  stamp.webId = webId;
  stamp.routeShape = routes->GetShapeChanges();
  stamp.routeRebuilds = routes->GetRebuilds();
  stamp.spanShape = spans->GetShapeChanges();
  stamp.spanRebuilds = spans->GetRebuilds();
  stamp.references = ReferenceChangeCount();
  return true;
}

WebSummary CWebSummaryCache::Compute(const CObjectManager& store, int32_t webId) {
  WebSummary summary;
  IdList routes;
  if (!store.GetRouteIdList(webId, routes)) return summary;
  summary.routeCount = static_cast<int32_t>(routes.size());
  for (const int32_t routeId : routes) {
    IdList spans;
    if (store.GetSpanIdList(routeId, spans) && !spans.empty()) {
      summary.hasSpans = true;
      break;
    }
  }
  return summary;
}

WebSummary CWebSummaryCache::Of(const CObjectManager& store, int32_t webId) {
  Stamp now;
  const bool keepable = StampOf(store, webId, now);
  if (keepable && m_valid && now == m_stamp) return m_summary;
  ++m_computations;
  const WebSummary summary = Compute(store, webId);
  // Reading the lists may have read the references noted since: the stamp is taken after.
  m_valid = keepable && StampOf(store, webId, m_stamp);
  m_summary = summary;
  return summary;
}

}  // namespace dw::doc
