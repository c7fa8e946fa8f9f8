// The id counter and the spans of a web by membership. A web's spans are the spans whose route
// belongs to the web; nothing stores that link beyond the ids in the records, so it is found by
// looking each span's route up.
#include <algorithm>
#include <utility>
#include <vector>

#include "keeper/store/object_manager.h"
#include "keeper/store/record_references.h"
#include "records/base/reference_changes.h"

int32_t CObjectManager::IssueObjectId() noexcept { return ++m_nObjectId; }

int32_t CObjectManager::GetNextObjectId() const noexcept { return m_nObjectId + 1; }

bool CObjectManager::SpansWithoutRoute() const {
  // The counts that move with every record added, removed or read again and every span's route
  // changed (another reference, such as a span's end nodes, leaves the answer: an import that
  // joins each web's nodes between its questions, one a web, kept none). An abort puts the
  // records of the begin back without moving them: it forgets the answer kept
  // (AbortTransaction), so that within a transaction the answer is kept too.
  SpanRouteCheck now;
  now.spanShape = m_dbSpan.GetShapeChanges();
  now.spanRebuilds = m_dbSpan.GetRebuilds();
  now.routeShape = m_dbRoute.GetShapeChanges();
  now.routeRebuilds = m_dbRoute.GetRebuilds();
  now.spanRoutes = m_dbSpan.ReferenceSlotChanges(dw::kSpanRoute);
  const SpanRouteCheck& kept = m_spanRouteCheck;
  if (kept.valid && kept.spanShape == now.spanShape && kept.spanRebuilds == now.spanRebuilds &&
      kept.routeShape == now.routeShape && kept.routeRebuilds == now.routeRebuilds && kept.spanRoutes == now.spanRoutes)
    return kept.spansWithoutRoute;
  // Every span names a route held when the spans of the held routes are all the spans (a route
  // id held twice counts its spans twice and sends the answer to the walk too).
  std::size_t withRoute = 0;
  for (const CRoute* route : m_dbRoute) withRoute += m_dbSpan.CountReferencing(dw::kSpanRoute, dw::ObjectIdOf(*route));
  now.spansWithoutRoute = withRoute != m_dbSpan.GetCount();
  now.valid = true;
  // Reading the indexes may have read the references noted since: the count is taken after.
  now.spanRoutes = m_dbSpan.ReferenceSlotChanges(dw::kSpanRoute);
  m_spanRouteCheck = now;
  return now.spansWithoutRoute;
}

bool CObjectManager::GetSpanFromWeb(int32_t webId, dw::IdList& spanIds) const {
  if (SpansWithoutRoute()) {
    for (const CSpan* span : m_dbSpan) {
      const CRoute* route = m_dbRoute.FindObject(static_cast<int32_t>(span->GetRouteId()));
      // A span whose route is gone means the network is damaged: the answer is no answer, even
      // though the spans found so far stay in the list.
      if (route == nullptr) return false;
      if (static_cast<int32_t>(route->GetWebId()) == webId) spanIds.push_back(dw::ObjectIdOf(*span));
    }
    return !spanIds.empty();
  }
  // The web's routes, then each route's spans with their places in the stored list, put back in
  // that order. The first question of the spans brings their index up to date, so the places of
  // all the routes' spans compare.
  std::vector<int32_t> routes;
  for (const dw::CReferenceIndex::Entry& entry : m_dbRoute.RecordsReferencing(dw::kRouteWeb, webId))
    routes.push_back(entry.id);
  std::vector<std::pair<uint32_t, int32_t>> found;
  for (const int32_t routeId : routes)
    for (const dw::CReferenceIndex::Entry& entry : m_dbSpan.RecordsReferencing(dw::kSpanRoute, routeId))
      found.emplace_back(m_dbSpan.ReferenceOrder(entry), entry.id);
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (const auto& [order, id] : found) spanIds.push_back(id);
  return !spanIds.empty();
}
