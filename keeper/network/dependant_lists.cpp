// The dependants of a route, node or web by kind. Id forms gather privately, put the kinds that
// carry an "order" in that order (the exchange pass) and append; record forms append the stored
// records in store order. Nothing found gives false and leaves the caller's list as it was.
// A web's membership is its routes (or, for interceptor inflows, the nodes of its spans), taken
// once per call as a hash set.
#include <unordered_set>
#include <utility>
#include <vector>

#include "keeper/network/graph_scan.h"
#include "keeper/store/kind_core.h"
#include "keeper/store/object_manager.h"
#include "records/base/attribute_name.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

// Walks the whole store of one kind and keeps pointers to the records that match accepts, in store
// order. The cost is the size of the store, however few records match. The pointers still belong
// to the store, so the result is for use within the call and not for keeping.
template <class T, class Match>
std::vector<T*> MatchingDependants(const CObjectDataBase<T>& db, Match match) {
  std::vector<T*> found;
  for (T* record : db)
    if (match(*record)) found.push_back(record);
  return found;
}

// Both paths build the new ids apart from ids and join them at its end, so what the caller already
// holds keeps its place. T is deduced from the found records, and an empty found returns before
// ids is touched.
template <class T>
bool AppendDependantIds(const std::vector<T*>& found, bool byOrder, dw::IdList& ids) {
  if (found.empty()) return false;
  if (byOrder) {
    // The attribute name is interned once for each record type T, on the first ordered call, and
    // then reused for every record. A record without the attribute gets key 0.
    static const dw::CAttributeName kOrder = dw::InternAttributeName(L"order");
    std::vector<std::pair<int32_t, int32_t>> keyed;
    keyed.reserve(found.size());
    for (const T* record : found) keyed.emplace_back(IdOf(record), record->GetSubAttributeInt(kOrder, 0));
    return dw::kind_core::AppendIdsByKey(std::move(keyed), ids);
  }
  dw::IdList gathered;
  for (const T* record : found) gathered.push_back(IdOf(record));
  // The splice relinks the gathered nodes into the caller's list without copying them, and leaves
  // gathered empty.
  ids.splice(ids.end(), gathered);
  return true;
}

// A route's own dependants, from the index of the kind by owner: the ids ride in its entries, so
// an unordered list reads none of the records, an ordered one only each record's key.
bool AppendOwnedIds(const dw::CObjectContainer& db, int32_t ownerId, bool byOrder, dw::IdList& ids) {
  // The list belongs to the index and is only borrowed here, so it is read out at once, before
  // anything else can query or change that index.
  const dw::CReferenceIndex::EntryList& entries = db.RecordsReferencing(dw::kOwner, ownerId);
  if (byOrder) return dw::kind_core::AppendIdsByOrder(entries, ids);
  return dw::kind_core::AppendIds(entries, ids);
}

// T and U are separate so that records found as T* can also go into a list of const T*, as the
// const overloads need. Only pointers are appended; the records stay the store's.
template <class T, class U>
bool AppendRecords(const std::vector<T*>& found, dw::RecordPtrList<U>& records) {
  if (found.empty()) return false;
  records.insert(records.end(), found.begin(), found.end());
  return true;
}

// The predicate for the lists that take a whole kind. T cannot be deduced from an empty argument
// list, so callers name it, as in AnyOf<CIntPos>().
template <class T>
auto AnyOf() {
  return [](const T&) { return true; };
}

// Dependants of the web's routes (by their route link).
template <class T>
auto OnRoutes(const std::unordered_set<int32_t>& routes) {
  // The set is captured by reference, so it has to outlive the predicate. Callers hold it in a
  // local named routes for the whole scan; passing a temporary and storing the predicate would
  // leave a dangling reference.
  return [&routes](const T& r) { return routes.count(RefId(r.GetRouteId())) != 0; };
}

}  // namespace

namespace {

// The web's routes; empty when the store or the web has none.
std::unordered_set<int32_t> WebRoutes(const CObjectDataBase<CRoute>& db, int32_t webId) {
  // Turning the list into a set drops repeated ids and their order, so the result serves for
  // membership tests and not for listing routes.
  return dw::graph::ToSet(dw::graph::RoutesOfWeb(db, webId));
}

}  // namespace

// ---- intersection points and underground facilities ----

bool CObjectManager::GetIntPosIdList(int32_t objectId, dw::IdList& ids) const {
  // The object may stand at either end of a point, so both links are tested. The two tests form
  // one condition, so a point with the object at both ends is still listed once.
  return AppendDependantIds(MatchingDependants(m_dbIntPos, [objectId](const CIntPos& p) {
                     return RefId(p.GetObj1Id()) == objectId || RefId(p.GetObj2Id()) == objectId;
                   }),
                   false, ids);
}

namespace {

// Accepts a point as soon as one end is a route of the web, so a point between routes of two webs
// is found from both webs. The set is held by reference and must outlive the predicate.
auto PointOfWeb(const std::unordered_set<int32_t>& routes) {
  return [&routes](const CIntPos& p) {
    return routes.count(RefId(p.GetObj1Id())) != 0 || routes.count(RefId(p.GetObj2Id())) != 0;
  };
}

// The facility of each point linked to a route of the web, once per point, in point order.
std::vector<CInters*> FacilitiesOfWeb(const CObjectDataBase<CIntPos>& points, const CObjectDataBase<CInters>& facilities,
                                      const std::unordered_set<int32_t>& routes) {
  // The same facility can appear more than once. With routes 5 and 6 in the web, one point linking
  // 5 to facility 40 and another linking 6 to 40 give 40 twice.
  std::vector<CInters*> found;
  for (const CIntPos* point : points) {
    int32_t other = 0;
    // The end that is a route of the web selects the opposite end as the candidate. Obj1 is tested
    // first, so when both ends are such routes the candidate is Obj2.
    if (routes.count(RefId(point->GetObj1Id())) != 0) {
      other = RefId(point->GetObj2Id());
    } else if (routes.count(RefId(point->GetObj2Id())) != 0) {
      other = RefId(point->GetObj1Id());
    } else {
      continue;
    }
    // The opposite end need not be a facility. The look-up in the facility store settles it, and a
    // point whose other end is not found there adds nothing.
    if (CInters* facility = facilities.FindObject(other)) found.push_back(facility);
  }
  return found;
}

}  // namespace

bool CObjectManager::GetIntPosIdListFromWeb(int32_t webId, dw::IdList& ids) const {
  const auto routes = WebRoutes(m_dbRoute, webId);
  // The test for an empty set comes first, so a web without routes answers false without a walk
  // over the points.
  return !routes.empty() && AppendDependantIds(MatchingDependants(m_dbIntPos, PointOfWeb(routes)), false, ids);
}

bool CObjectManager::GetIntPosObjectListFromWeb(int32_t webId, dw::RecordPtrList<CIntPos>& records) {
  const auto routes = WebRoutes(m_dbRoute, webId);
  return !routes.empty() && AppendRecords(MatchingDependants(m_dbIntPos, PointOfWeb(routes)), records);
}

bool CObjectManager::GetIntPosObjectListAll(dw::RecordPtrList<CIntPos>& records) {
  return AppendRecords(MatchingDependants(m_dbIntPos, AnyOf<CIntPos>()), records);
}

bool CObjectManager::GetIntersIdList(dw::IdList& ids) const {
  return AppendDependantIds(MatchingDependants(m_dbInters, AnyOf<CInters>()), false, ids);
}

bool CObjectManager::GetIntersIdListFromWeb(int32_t webId, dw::IdList& ids) const {
  const auto routes = WebRoutes(m_dbRoute, webId);
  // The ids follow the order of the points, not that of the facility store, and repeat when
  // several points of the web lead to one facility.
  return !routes.empty() && AppendDependantIds(FacilitiesOfWeb(m_dbIntPos, m_dbInters, routes), false, ids);
}

bool CObjectManager::GetIntersObjectListFromWeb(int32_t webId, dw::RecordPtrList<CInters>& records) {
  const auto routes = WebRoutes(m_dbRoute, webId);
  if (routes.empty()) return false;
  const std::vector<CInters*> found = FacilitiesOfWeb(m_dbIntPos, m_dbInters, routes);
  records.insert(records.end(), found.begin(), found.end());
  return !records.empty();
}

// The form for const callers, giving pointers to const records. GetWebIdFromInters searches web by
// web through it.
bool CObjectManager::GetIntersObjectListFromWeb(uint32_t webId, dw::RecordPtrList<const CInters>& records) const {
  const auto routes = WebRoutes(m_dbRoute, static_cast<int32_t>(webId));
  return !routes.empty() && AppendRecords(FacilitiesOfWeb(m_dbIntPos, m_dbInters, routes), records);
}

bool CObjectManager::GetIntersObjectListAll(dw::RecordPtrList<CInters>& records) {
  return AppendRecords(MatchingDependants(m_dbInters, AnyOf<CInters>()), records);
}

// ---- dependants of routes ----

#define DW_ROUTE_DEPENDANT_LISTS(Kind, byOrder)                                                             \
  bool CObjectManager::Get##Kind##IdListFromWeb(int32_t webId, dw::IdList& ids) const {                     \
    const auto routes = WebRoutes(m_dbRoute, webId);                                                        \
    return !routes.empty() && AppendDependantIds(MatchingDependants(m_db##Kind, OnRoutes<C##Kind>(routes)), byOrder, ids);     \
  }                                                                                                         \
  bool CObjectManager::Get##Kind##ObjectListFromWeb(int32_t webId, dw::RecordPtrList<C##Kind>& records) {   \
    const auto routes = WebRoutes(m_dbRoute, webId);                                                        \
    return !routes.empty() && AppendRecords(MatchingDependants(m_db##Kind, OnRoutes<C##Kind>(routes)), records);      \
  }                                                                                                         \
  bool CObjectManager::Get##Kind##ObjectListAll(dw::RecordPtrList<C##Kind>& records) {                      \
    return AppendRecords(MatchingDependants(m_db##Kind, AnyOf<C##Kind>()), records);                                  \
  }
// Each line defines three methods for its kind: for Outq, GetOutqIdListFromWeb,
// GetOutqObjectListFromWeb and GetOutqObjectListAll, all over m_dbOutq. The flag reaches only the
// id form, so with true the ids and the records of one web can come in different orders. A kind
// added here needs a store named m_db plus the kind, a class named C plus the kind, and GetRouteId
// on it.
DW_ROUTE_DEPENDANT_LISTS(GlChange, false)
DW_ROUTE_DEPENDANT_LISTS(Lateral, false)
DW_ROUTE_DEPENDANT_LISTS(Outq, true)
DW_ROUTE_DEPENDANT_LISTS(AreaInq, true)
DW_ROUTE_DEPENDANT_LISTS(AreaOutq, true)
DW_ROUTE_DEPENDANT_LISTS(FixInq, true)
DW_ROUTE_DEPENDANT_LISTS(MountInq, true)
#undef DW_ROUTE_DEPENDANT_LISTS

bool CObjectManager::GetGlChangeIdList(int32_t routeId, dw::IdList& ids) const {
  return AppendOwnedIds(m_dbGlChange, routeId, false, ids);
}

bool CObjectManager::GetGlChangeIdListFromSpan(int32_t spanId, dw::IdList& ids) const {
  // The span is held in an attribute and not looked up through an index here, so the whole store
  // is scanned. A record without the attribute reads as 0 and so does not match a span with a
  // nonzero id.
  return AppendDependantIds(
      MatchingDependants(m_dbGlChange, [spanId](const CGlChange& r) { return r.GetSubAttributeInt(L"glspanid", 0) == spanId; }),
      false, ids);
}

bool CObjectManager::GetLateralIdList(int32_t routeId, dw::IdList& ids) const {
  return AppendOwnedIds(m_dbLateral, routeId, false, ids);
}

bool CObjectManager::GetOutqIdList(int32_t routeId, dw::IdList& ids) const {
  // Ordered like the web form of the same kind, while the change and lateral lists above stay
  // unordered in both forms.
  return AppendOwnedIds(m_dbOutq, routeId, true, ids);
}

// ---- interceptor inflows of a web's nodes ----

namespace {

// Matches an inflow by its node link. The set is captured by reference and must live as long as
// the scan.
auto AtNodes(const std::unordered_set<int32_t>& nodes) {
  return [&nodes](const CIcpInq& r) { return nodes.count(RefId(r.GetNodeID())) != 0; };
}

}  // namespace

bool CObjectManager::GetIcpInqIdListFromWeb(int32_t webId, dw::IdList& ids) const {
  dw::IdList nodeIds;
  // The nodes go into a private list, so a web without them returns false with the caller's ids
  // untouched.
  if (!GetNodeIdList(webId, nodeIds)) return false;
  const auto nodes = dw::graph::ToSet(nodeIds);
  return AppendDependantIds(MatchingDependants(m_dbIcpInq, AtNodes(nodes)), true, ids);
}

bool CObjectManager::GetIcpInqObjectListFromWeb(int32_t webId, dw::RecordPtrList<CIcpInq>& records) {
  dw::IdList nodeIds;
  if (!GetNodeIdList(webId, nodeIds)) return false;
  const auto nodes = dw::graph::ToSet(nodeIds);
  // Unlike the id form above, the records are not put in "order"; a caller that needs that order
  // has to sort them.
  return AppendRecords(MatchingDependants(m_dbIcpInq, AtNodes(nodes)), records);
}

bool CObjectManager::GetIcpInqObjectListAll(dw::RecordPtrList<CIcpInq>& records) {
  return AppendRecords(MatchingDependants(m_dbIcpInq, AnyOf<CIcpInq>()), records);
}

// ---- project-wide and per-web settings ----

bool CObjectManager::GetRaitoSetIdList(dw::IdList& ids) const {
  return AppendDependantIds(MatchingDependants(m_dbRaitoSet, AnyOf<CRaitoSet>()), false, ids);
}

// Takes no web id: the records of the whole store are appended, the same set whose ids
// GetRaitoSetIdList gives.
bool CObjectManager::GetRaitoSetObjectListFromWeb(dw::RecordPtrList<CRaitoSet>& records) {
  return AppendRecords(MatchingDependants(m_dbRaitoSet, AnyOf<CRaitoSet>()), records);
}

bool CObjectManager::GetRaitoSetObjectListFromWeb(dw::RecordPtrList<const CRaitoSet>& records) const {
  return AppendRecords(MatchingDependants(m_dbRaitoSet, AnyOf<CRaitoSet>()), records);
}

// From the kind's index by web, in store order.
#define DW_WEB_SETTINGS_LIST(Kind)                                                                           \
  bool CObjectManager::Get##Kind##IdList(int32_t webId, dw::IdList& ids) const {                            \
    return AppendOwnedIds(m_db##Kind, webId, false, ids);                                                    \
  }
// Each line defines one method, such as GetCalcfigIdList(webId). For these kinds the owner link
// that AppendOwnedIds follows holds a web id, whereas for the route dependants above it holds a
// route id.
DW_WEB_SETTINGS_LIST(Calcfig)
DW_WEB_SETTINGS_LIST(Drawfig)
DW_WEB_SETTINGS_LIST(Sheetfig)
DW_WEB_SETTINGS_LIST(Spdxfin)
DW_WEB_SETTINGS_LIST(Drawbelttx)
DW_WEB_SETTINGS_LIST(Retainauto)
DW_WEB_SETTINGS_LIST(Timberauto)
DW_WEB_SETTINGS_LIST(Founsecauto)
DW_WEB_SETTINGS_LIST(Founcovauto)
DW_WEB_SETTINGS_LIST(DivideSpanRec)
DW_WEB_SETTINGS_LIST(SubSecRec)
#undef DW_WEB_SETTINGS_LIST

// ---- the web of one record ----

namespace {

// The last step of most look-ups below. The answer 0 stands for no web throughout this group, and
// a route id that finds no route gives it too.
int32_t WebOfRoute(const CObjectDataBase<CRoute>& routes, int32_t routeId) {
  const CRoute* route = routes.FindObject(routeId);
  return route != nullptr ? RefId(route->GetWebId()) : 0;
}

}  // namespace

// Accepts null, so the methods below can pass the result of FindObject straight in, and a missing
// span ends as 0 without a check of their own.
int32_t CObjectManager::GetWebIdFromSpan(const CSpan* span) const {
  return span != nullptr ? WebOfRoute(m_dbRoute, RefId(span->GetRouteId())) : 0;
}

int32_t CObjectManager::GetWebIdFromNode(const CNode* node) const {
  dw::IdList spans;
  // The null test must come first because IdOf reads the node. A node without spans also returns
  // here, which keeps back() from being called on an empty list.
  if (node == nullptr || !GetConnectALlSpanToNode(IdOf(node), spans)) return 0;
  // A node's web is reached through its spans, and the last one in store order decides: with spans
  // 7, 12 and 15 at the node, the answer is the web of span 15.
  return GetWebIdFromSpan(m_dbSpan.FindObject(spans.back()));
}

int32_t CObjectManager::GetWebIdFromAreaSet(const CAreaSet* areaSet) const {
  // Goes from area set to span, from span to route and from route to web; a break at any step
  // gives 0.
  return areaSet != nullptr ? GetWebIdFromSpan(m_dbSpan.FindObject(RefId(areaSet->GetSpanId()))) : 0;
}

int32_t CObjectManager::GetWebIdFromVjoint(const CVjoint* vjoint) const {
  return vjoint != nullptr ? WebOfRoute(m_dbRoute, RefId(vjoint->GetRouteId())) : 0;
}

int32_t CObjectManager::GetWebIdFromIcpInq(const CIcpInq* icpInq) const {
  dw::IdList spans;
  // Starts from the node id kept in the inflow and asks for its spans directly, without looking up
  // the node record.
  if (icpInq == nullptr || !GetConnectALlSpanToNode(RefId(icpInq->GetNodeID()), spans)) return 0;
  return GetWebIdFromSpan(m_dbSpan.FindObject(spans.back()));
}

// The web is found by searching, since a facility is tied to a web only through intersection
// points. Each web tried collects its routes and walks the points again, so the cost grows with
// webs times points; avoid calling this in a loop over many facilities.
int32_t CObjectManager::GetWebIdFromInters(const CInters* inters) const {
  if (inters == nullptr) return 0;
  dw::IdList webs;
  // The result needs no check: with no webs listed the loop does not run and 0 is returned.
  GetWebIdList(webs);
  for (int32_t webId : webs) {
    // A web without routes or facilities cannot hold it: the search goes on to the next web.
    dw::RecordPtrList<const CInters> facilities;
    if (!GetIntersObjectListFromWeb(static_cast<uint32_t>(webId), facilities)) continue;
    // Compares addresses, not ids, so inters has to be the record held by the store; a copy of it
    // would give 0. A facility shared by several webs belongs to the first one in the list.
    for (const CInters* facility : facilities)
      if (facility == inters) return webId;
  }
  return 0;
}

int32_t CObjectManager::GetWebIdFromAreaInq(const CAreaInq* areaInq) const {
  return areaInq != nullptr ? WebOfRoute(m_dbRoute, RefId(areaInq->GetRouteId())) : 0;
}

int32_t CObjectManager::GetWebIdFromFixInq(const CFixInq* fixInq) const {
  return fixInq != nullptr ? WebOfRoute(m_dbRoute, RefId(fixInq->GetRouteId())) : 0;
}

int32_t CObjectManager::GetWebIdFromMountInq(const CMountInq* mountInq) const {
  return mountInq != nullptr ? WebOfRoute(m_dbRoute, RefId(mountInq->GetRouteId())) : 0;
}

int32_t CObjectManager::GetWebIdFromOutq(const COutq* outq) const {
  return outq != nullptr ? WebOfRoute(m_dbRoute, RefId(outq->GetRouteId())) : 0;
}

int32_t CObjectManager::GetWebIdFromIntPos(const CIntPos* intPos) const {
  if (intPos == nullptr) return 0;
  // Either end may be something other than a route, and such an end gives 0. For a point linking
  // facility 40 and route 5 of web 2, with no route numbered 40, the first look-up gives 0 and the
  // second gives 2. If both ends lead to webs, that of Obj1 wins.
  const int32_t first = WebOfRoute(m_dbRoute, RefId(intPos->GetObj1Id()));
  return first != 0 ? first : WebOfRoute(m_dbRoute, RefId(intPos->GetObj2Id()));
}

int32_t CObjectManager::GetWebIdFromGlChange(const CGlChange* glChange) const {
  return glChange != nullptr ? WebOfRoute(m_dbRoute, RefId(glChange->GetRouteId())) : 0;
}

int32_t CObjectManager::GetWebIdFromLateral(const CLateral* lateral) const {
  return lateral != nullptr ? WebOfRoute(m_dbRoute, RefId(lateral->GetRouteId())) : 0;
}
