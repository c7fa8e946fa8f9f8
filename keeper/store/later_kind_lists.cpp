// Id lists of the later kinds (plan-view marks, house-connection and vacuum-sewer data, valves,
// access holes, work areas and their codes) and the lookups that find records through their
// references: the web of a unit, valve or access hole, the records of one web, the web's head
// routes, the spans of a web that begin where given nodes lie and the web's trunk line.
//
// Valves and access holes name their span by a decimal id in an attribute ("svspid",
// "ohspid"), house connections their unit by "launitid" and vacuum house connections their
// valve unit by "vjinletid"; such an attribute reads as its leading digits, an absent one as 0.
// Lookups across kinds build one hash set or map per call, so a web-level list costs one pass
// over each kind involved.
#include <unordered_map>
#include <unordered_set>

#include "keeper/network/graph_scan.h"
#include "keeper/store/kind_core.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

// The id lists gather on the container's non-template core (kind_core.h); only the matches
// read the record as its class.
template <class T, class Match>
bool AppendMatchingIds(const CObjectDataBase<T>& db, dw::IdList& result, Match match) {
  return dw::kind_core::AppendIds(dw::kind_core::MatchingAs<T>(db, match), result);
}

bool AppendAllIds(const dw::CObjectContainer& db, dw::IdList& result) {
  return dw::kind_core::AppendIds(dw::kind_core::All(db), result);
}

// The web of the route with the id, 0 when there is no such route.
int32_t LaterWebOfRoute(const CObjectDataBase<CRoute>& routes, int32_t routeId) {
  const CRoute* route = routes.FindObject(routeId);
  return route != nullptr ? RefId(route->GetWebId()) : 0;
}

// The web of the first span with the id (through its route), 0 when either is missing.
int32_t WebOfSpan(const CObjectDataBase<CSpan>& spans, const CObjectDataBase<CRoute>& routes, int32_t spanId) {
  const CSpan* span = spans.FindObject(spanId);
  return span != nullptr ? LaterWebOfRoute(routes, RefId(span->GetRouteId())) : 0;
}

// The ids of the spans of the web: those whose route is stored and belongs to it.
std::unordered_set<int32_t> SpanIdsOfWeb(const CObjectDataBase<CSpan>& spans, const CObjectDataBase<CRoute>& routes,
                                         int32_t webId) {
  const auto webRoutes = dw::graph::ToSet(dw::graph::RoutesOfWeb(routes, webId));
  std::unordered_set<int32_t> result;
  for (const CSpan* span : spans)
    if (webRoutes.count(RefId(span->GetRouteId())) != 0) result.insert(IdOf(span));
  return result;
}

template <class T, class Out>
bool AppendOnSpans(const CObjectDataBase<T>& db, const std::unordered_set<int32_t>& spans, const wchar_t* attribute,
                   Out out) {
  bool appended = false;
  for (T* record : db)
    if (spans.count(dw::graph::IntAttribute(record, attribute)) != 0) {
      out(record);
      appended = true;
    }
  return appended;
}

}  // namespace

// ---- id lists ----

bool CObjectManager::GetNodeunitIdList(int32_t nodeId, dw::IdList& result) const {
  return AppendMatchingIds(m_dbNodeunit, result, [nodeId](const CNodeunit& r) { return RefId(r.GetNodeId()) == nodeId; });
}
bool CObjectManager::GetLaunitIdList(dw::IdList& result) const { return AppendAllIds(m_dbLaunit, result); }
bool CObjectManager::GetAttuserIdList(int32_t lateralId, dw::IdList& result) const {
  return AppendMatchingIds(m_dbAttuser, result, [lateralId](const CAttuser& r) { return RefId(r.GetAboxId()) == lateralId; });
}
bool CObjectManager::GetVjointIdList(int32_t routeId, dw::IdList& result) const {
  return AppendMatchingIds(m_dbVjoint, result, [routeId](const CVjoint& r) { return RefId(r.GetRouteId()) == routeId; });
}
bool CObjectManager::GetVacunitIdList(dw::IdList& result) const { return AppendAllIds(m_dbVacunit, result); }
bool CObjectManager::GetExecIdList(dw::IdList& result) const { return AppendAllIds(m_dbExec, result); }
bool CObjectManager::GetManholecapcodeIdList(dw::IdList& result) const { return AppendAllIds(m_dbManholecapcode, result); }
bool CObjectManager::GetRoadcodeIdList(dw::IdList& result) const { return AppendAllIds(m_dbRoadcode, result); }
bool CObjectManager::GetAspcodeIdList(dw::IdList& result) const { return AppendAllIds(m_dbAspcode, result); }
bool CObjectManager::GetExecreportIdList(dw::IdList& result) const { return AppendAllIds(m_dbExecreport, result); }
bool CObjectManager::GetExecdivideIdList(int32_t execId, dw::IdList& result) const {
  return AppendMatchingIds(m_dbExecdivide, result, [execId](const CExecdivide& r) { return RefId(r.GetExecId()) == execId; });
}
bool CObjectManager::GetLcarryIdList(int32_t execId, dw::IdList& result) const {
  return AppendMatchingIds(m_dbLcarry, result, [execId](const CLcarry& r) { return RefId(r.GetExecId()) == execId; });
}
bool CObjectManager::GetSecvalveIdList(int32_t spanId, dw::IdList& result) const {
  return AppendMatchingIds(m_dbSecvalve, result,
                           [spanId](const CSecvalve& r) { return dw::graph::IntAttribute(&r, L"svspid") == spanId; });
}
bool CObjectManager::GetOhaulIdList(int32_t spanId, dw::IdList& result) const {
  return AppendMatchingIds(m_dbOhaul, result,
                           [spanId](const COhaul& r) { return dw::graph::IntAttribute(&r, L"ohspid") == spanId; });
}

// ---- the web of a unit, valve or access hole ----

int32_t CObjectManager::GetWebIdFromLaunit(const CLaunit* unit) const {
  if (unit == nullptr) return 0;
  for (const CLateral* lateral : m_dbLateral)
    if (dw::graph::IntAttribute(lateral, L"launitid") == IdOf(unit))
      return LaterWebOfRoute(m_dbRoute, RefId(lateral->GetRouteId()));
  return 0;
}

int32_t CObjectManager::GetWebIdFromVacunit(const CVacunit* unit) const {
  if (unit == nullptr) return 0;
  for (const CVjoint* joint : m_dbVjoint)
    if (dw::graph::IntAttribute(joint, L"vjinletid") == IdOf(unit))
      return LaterWebOfRoute(m_dbRoute, RefId(joint->GetRouteId()));
  return 0;
}

int32_t CObjectManager::GetWebIdFromSecvalve(const CSecvalve* valve) const {
  return valve != nullptr ? WebOfSpan(m_dbSpan, m_dbRoute, dw::graph::IntAttribute(valve, L"svspid")) : 0;
}

int32_t CObjectManager::GetWebIdFromOhaul(const COhaul* hole) const {
  return hole != nullptr ? WebOfSpan(m_dbSpan, m_dbRoute, dw::graph::IntAttribute(hole, L"ohspid")) : 0;
}

// ---- the records of one web ----

bool CObjectManager::GetSecvalveIdListFromWeb(int32_t webId, dw::IdList& result) const {
  return AppendOnSpans(m_dbSecvalve, SpanIdsOfWeb(m_dbSpan, m_dbRoute, webId), L"svspid",
                       [&result](const CSecvalve* r) { result.push_back(IdOf(r)); });
}

bool CObjectManager::GetOhaulIdListFromWeb(int32_t webId, dw::IdList& result) const {
  return AppendOnSpans(m_dbOhaul, SpanIdsOfWeb(m_dbSpan, m_dbRoute, webId), L"ohspid",
                       [&result](const COhaul* r) { result.push_back(IdOf(r)); });
}

bool CObjectManager::GetSecvalveObjectListFromWeb(int32_t webId, dw::RecordPtrList<CSecvalve>& result) {
  return AppendOnSpans(m_dbSecvalve, SpanIdsOfWeb(m_dbSpan, m_dbRoute, webId), L"svspid",
                       [&result](CSecvalve* r) { result.push_back(r); });
}

bool CObjectManager::GetOhaulObjectListFromWeb(int32_t webId, dw::RecordPtrList<COhaul>& result) {
  return AppendOnSpans(m_dbOhaul, SpanIdsOfWeb(m_dbSpan, m_dbRoute, webId), L"ohspid",
                       [&result](COhaul* r) { result.push_back(r); });
}

bool CObjectManager::GetVjointObjectListFromWeb(int32_t webId, dw::RecordPtrList<CVjoint>& result) {
  const auto routes = dw::graph::ToSet(dw::graph::RoutesOfWeb(m_dbRoute, webId));
  if (routes.empty()) return false;
  bool appended = false;
  for (CVjoint* joint : m_dbVjoint)
    if (routes.count(RefId(joint->GetRouteId())) != 0) {
      result.push_back(joint);
      appended = true;
    }
  return appended;
}

// The web's routes from the routes' index by web, in store order.
void CObjectManager::GetRouteObjectArrayFromWeb(int32_t webId, std::vector<CRoute*>& routes) {
  routes.clear();
  for (const dw::CReferenceIndex::Entry& entry : m_dbRoute.RecordsReferencing(dw::kRouteWeb, webId))
    routes.push_back(static_cast<CRoute*>(entry.record));
}

int32_t CObjectManager::GetRouteObjectArrayFromWeb(uint32_t webId, std::vector<const CRoute*>& routes) const {
  std::vector<const CRoute*>().swap(routes);
  for (const dw::CReferenceIndex::Entry& entry : m_dbRoute.RecordsReferencing(dw::kRouteWeb, RefId(webId)))
    routes.push_back(static_cast<const CRoute*>(entry.record));
  return static_cast<int32_t>(routes.size());
}

void CObjectManager::GetSpanObjectArrayFromRoute(int32_t routeId, std::vector<CSpan*>& spans) {
  spans = dw::graph::SpansOfRoute<CSpan>(m_dbSpan, routeId);
}

// ---- head routes, overlapping spans and the trunk line ----

bool CObjectManager::GetMostUpperRouteByNode(int32_t webId, dw::IdList& result) const {
  std::unordered_set<int32_t> lowerNodes;
  for (const CSpan* span : m_dbSpan) lowerNodes.insert(RefId(span->GetLowerNodeId()));
  for (const CSpan* span : m_dbSpan) {
    if (lowerNodes.count(RefId(span->GetUpperNodeId())) != 0) continue;
    const CRoute* route = m_dbRoute.FindObject(RefId(span->GetRouteId()));
    if (route != nullptr && RefId(route->GetWebId()) == webId) result.push_back(RefId(span->GetRouteId()));
  }
  return !result.empty();
}

bool CObjectManager::GetOverlapRouteFromWebs(int32_t webId, const dw::IdList& nodeIds, dw::IdList& spanIds,
                                             dw::IdList& matchedNodeIds) const {
  matchedNodeIds.clear();
  dw::IdList webSpans;
  if (!GetSpanFromWeb(webId, webSpans)) return false;
  const auto given = dw::graph::ToSet(nodeIds);
  std::vector<const CSpan*> kept;
  for (int32_t spanId : webSpans) {
    const CSpan* span = m_dbSpan.FindObject(spanId);
    if (span != nullptr && given.count(RefId(span->GetUpperNodeId())) == 0) kept.push_back(span);
  }
  dw::IdList noted;
  for (int32_t nodeId : nodeIds)
    for (const CSpan* span : kept)
      if (IsEqualCoordNode(nodeId, RefId(span->GetUpperNodeId()))) {
        noted.push_back(IdOf(span));
        matchedNodeIds.push_back(nodeId);
      }
  if (noted.empty()) return false;
  spanIds.splice(spanIds.end(), noted);
  return true;
}

bool CObjectManager::GetRouteBySphst(int32_t webId, dw::IdList& result) const {
  const dw::IdList routes = dw::graph::RoutesOfWeb(m_dbRoute, webId);
  return !routes.empty() && GetRouteBySphstSub(0, routes, result);
}

bool CObjectManager::GetRouteBySphdt(int32_t webId, dw::IdList& result) const {
  const dw::IdList routes = dw::graph::RoutesOfWeb(m_dbRoute, webId);
  return !routes.empty() && GetRouteBySphdtSub(0, routes, result);
}
