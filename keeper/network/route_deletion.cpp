// Route-wise deletion and the small services of the store's file export and import. Removed
// records go to the deferred-free lists: the caller's transaction keeps or undoes everything.
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/network/graph_scan.h"
#include "keeper/network/route_cascade.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

// Removes every record that matches, gathered first so that the scan never stands on a removed
// record. False at the first removal that fails.
template <class T, class Match>
bool RemoveWhere(CObjectDataBase<T>& db, Match match) {
  std::vector<T*> found;
  for (T* record : db)
    if (match(*record)) found.push_back(record);
  for (T* record : found)
    if (!db.RemoveObject(record)) return false;
  // Finding no match is a success, so a route without such records does not stop a caller that
  // chains several removals with ||.
  return true;
}

template <class T>
bool RemoveByRoute(CObjectDataBase<T>& db, int32_t routeId) {
  return RemoveWhere(db, [routeId](const T& r) { return RefId(r.GetRouteId()) == routeId; });
}

}  // namespace

bool CObjectManager::DeleteGlchangeByRoute(int32_t routeId) { return RemoveByRoute(m_dbGlChange, routeId); }
bool CObjectManager::DeleteLateralByRoute(int32_t routeId) { return RemoveByRoute(m_dbLateral, routeId); }
bool CObjectManager::DeleteVjointByRoute(int32_t routeId) { return RemoveByRoute(m_dbVjoint, routeId); }
bool CObjectManager::DeleteFixInqByRoute(int32_t routeId) { return RemoveByRoute(m_dbFixInq, routeId); }
bool CObjectManager::DeleteMountInqByRoute(int32_t routeId) { return RemoveByRoute(m_dbMountInq, routeId); }
bool CObjectManager::DeleteOutqByRoute(int32_t routeId) { return RemoveByRoute(m_dbOutq, routeId); }

bool CObjectManager::DeleteAreaInqByRoute(int32_t routeId) {
  return dw::graph::CRouteDependants(*this).RemoveAreaInqs(routeId);
}

bool CObjectManager::DeleteAreaOutqByRoute(int32_t routeId) {
  return dw::graph::CRouteDependants(*this).RemoveAreaOutqs(routeId);
}

// These records name a node and not a route, so a caller deleting a route has to call this once
// for each node concerned.
bool CObjectManager::DeleteIcpInqByNode(int32_t nodeId) {
  return RemoveWhere(m_dbIcpInq, [nodeId](const CIcpInq& r) { return RefId(r.GetNodeID()) == nodeId; });
}

// This and the P3 export form below share one helper and differ only in the flag they pass, so a
// change in RemoveIntersections reaches both.
bool CObjectManager::DeleteIntersAndPointByRoute(int32_t routeId) {
  return dw::graph::CRouteDependants(*this).RemoveIntersections(routeId, false);
}

bool CObjectManager::DeleteIntersAndPointByRouteForP3Export(int32_t routeId) {
  return dw::graph::CRouteDependants(*this).RemoveIntersections(routeId, true);
}

bool CObjectManager::DeleteRouteObjectListAll(int32_t webId, const dw::IdList& routeIds) {
  // The outlet is looked up before anything is removed, while the web still has its spans and
  // routes; the last step needs it after they may be gone. A web without one ends the call here
  // with nothing removed by it.
  int32_t outlet = 0;
  if (!GetFlowEndNodeId(webId, outlet)) return false;
  const std::unordered_set<int32_t> routes = dw::graph::ToSet(routeIds);
  auto onRoute = [&routes](const auto& r) { return routes.count(RefId(r.GetRouteId())) != 0; };

  // The span ids are kept before the spans go, because the four kinds of record removed next name
  // a span and not a route. With route 7 holding spans 31 and 32, the set is {31, 32}: an area set
  // on span 32 goes, one on span 40 stays.
  std::unordered_set<int32_t> spans;
  for (const CSpan* span : m_dbSpan)
    if (onRoute(*span)) spans.insert(IdOf(span));
  if (!RemoveWhere(m_dbSpan, onRoute)) return false;
  auto onSpan = [&spans](int32_t id) { return spans.count(id) != 0; };
  if (!RemoveWhere(m_dbAreaSet, [&](const CAreaSet& r) { return onSpan(RefId(r.GetSpanId())); })) return false;
  if (!RemoveWhere(m_dbAreatset, [&](const CAreatset& r) { return onSpan(RefId(r.GetSpanId())); })) return false;
  // This kind and the next keep their span id in a sub-attribute instead of a field, so the name
  // has to match the one the records are written with.
  if (!RemoveWhere(m_dbSpdxfin, [&](const CSpdxfin& r) { return onSpan(r.GetSubAttributeInt(L"sdispanid", 0)); }))
    return false;
  if (!RemoveWhere(m_dbDrawbelttx, [&](const CDrawbelttx& r) { return onSpan(r.GetSubAttributeInt(L"dbtspanid", 0)); }))
    return false;
  if (!RemoveWhere(m_dbRoute, [&](const CRoute& r) { return routes.count(IdOf(&r)) != 0; })) return false;

  // The crossings of the routes go; a facility goes with them only when no crossing of a route
  // that stays still names it.
  std::vector<int32_t> facilities;
  // The predicate also records the other side of each crossing it accepts, which relies on
  // RemoveWhere calling it once per record. With route 7 in the list, the crossings (7, 90) and
  // (90, 7) both note 90. When both sides are listed routes, the first test wins and the second
  // side is noted.
  if (!RemoveWhere(m_dbIntPos, [&](const CIntPos& p) {
        const bool first = routes.count(RefId(p.GetObj1Id())) != 0;
        if (!first && routes.count(RefId(p.GetObj2Id())) == 0) return false;
        facilities.push_back(RefId(first ? p.GetObj2Id() : p.GetObj1Id()));
        return true;
      }))
    return false;
  // This scan has to follow the removal above, so that only surviving crossings count. Both sides
  // are taken, as either may name the facility. If routes 7 and 8 both cross facility 90 and only
  // 7 is deleted, (8, 90) remains and 90 stays.
  std::unordered_set<int32_t> stillNamed;
  for (const CIntPos* point : m_dbIntPos) {
    stillNamed.insert(RefId(point->GetObj1Id()));
    stillNamed.insert(RefId(point->GetObj2Id()));
  }
  const std::unordered_set<int32_t> gone(facilities.begin(), facilities.end());
  if (!RemoveWhere(m_dbInters, [&](const CInters& f) { return gone.count(IdOf(&f)) != 0 && stillNamed.count(IdOf(&f)) == 0; }))
    return false;

  if (!RemoveWhere(m_dbGlChange, onRoute) || !RemoveWhere(m_dbLateral, onRoute) || !RemoveWhere(m_dbVjoint, onRoute))
    return false;
  dw::graph::CRouteDependants dependants(*this);
  for (int32_t routeId : routeIds)
    if (!dependants.RemoveAreaInqs(routeId)) return false;
  for (int32_t routeId : routeIds)
    if (!dependants.RemoveAreaOutqs(routeId)) return false;
  if (!RemoveWhere(m_dbFixInq, onRoute) || !RemoveWhere(m_dbMountInq, onRoute) || !RemoveWhere(m_dbOutq, onRoute))
    return false;

  // This test depends on the listed routes having been removed above. One route left in the web
  // keeps the outlet node; otherwise the node goes too, and its removal decides the result.
  for (const CRoute* route : m_dbRoute)
    if (RefId(route->GetWebId()) == webId) return true;
  return DeleteNodeObject(outlet);
}

// ---- the critical path of a vacuum sewer ----

namespace {

// Climbs from the route, at each step choosing among the inflowing routes the one whose last span
// has the greatest value of the attribute. The starting route itself is not put in the result.
// After a false, the result still holds the routes appended up to then.
bool FollowGreatest(const CObjectManager& store, int32_t routeId, const dw::IdList& webRouteIds, dw::IdList& result,
                    bool (CObjectManager::*lastSpan)(int32_t, int32_t&) const, const wchar_t* attribute) {
  std::unordered_set<int32_t> seen{routeId};
  for (int32_t current = routeId;;) {
    dw::IdList inflows;
    // No further inflow is the normal end of the path, hence true.
    if (!store.GetNextRouteId(current, webRouteIds, inflows)) return true;
    int32_t best = 0;
    double bestValue = 0.0;
    for (int32_t id : inflows) {
      int32_t spanId = 0;
      if (!(store.*lastSpan)(id, spanId)) return false;
      const double value = store.GetSpanObjectOriginal(spanId)->GetSubAttributeDouble(attribute, 0.0);
      // The test for 0 lets the first inflow in even when its value is zero or negative. Equal
      // values keep the earlier route: with 2.0, 3.5 and 3.5 the second is chosen.
      if (best == 0 || value > bestValue) {
        best = id;
        bestValue = value;
      }
    }
    // Connections that close a loop would lead back to a route already on the path.
    if (!seen.insert(best).second) return false;
    result.push_back(best);
    current = best;
  }
}

}  // namespace

bool CObjectManager::GetRouteBySphstSub(int32_t routeId, const dw::IdList& webRouteIds, dw::IdList& result) const {
  return FollowGreatest(*this, routeId, webRouteIds, result, &CObjectManager::GetLastSpanFromRoute, L"sphst");
}

bool CObjectManager::GetRouteBySphdtSub(int32_t routeId, const dw::IdList& webRouteIds, dw::IdList& result) const {
  return FollowGreatest(*this, routeId, webRouteIds, result, &CObjectManager::GetLastSpanFromRoute, L"sphfdt");
}

// ---- small services of the file export and import ----

std::wstring CObjectManager::GetDefFunctionName(int32_t disposalType) const {
  // The disposal type is the index into this table, so type 2 reads "defqr". The order is fixed by
  // that, and the upper bound 5 tested below has to move with the length of the table.
  static const wchar_t* const kNames[] = {L"defsv", L"defrural", L"defqr", L"defcombi", L"defsvvac", L"defruralvac"};
  const CProject* project = m_dbProject.GetHead();
  // Without a project there is no default to name.
  if (project == nullptr || disposalType < 0 || disposalType > 5) return std::wstring();
  return project->GetSubAttribute(kNames[disposalType]);
}

int32_t CObjectManager::ExportWebDataCount() const {
  std::size_t count = m_dbSpan.GetCount() + m_dbRoute.GetCount();
  // Kinds 24 and 25 lie between the two loops and are not counted by them. Each kind in the ranges
  // needs a container, since the pointer is used directly.
  for (int32_t kind = 12; kind <= 23; ++kind) count += GetContainer(kind)->GetCount();
  for (int32_t kind = 26; kind <= 44; ++kind) count += GetContainer(kind)->GetCount();
  return static_cast<int32_t>(count);
}

int32_t CObjectManager::ExportSectDataCount() const {
  std::size_t count = m_dbSectGroup.GetCount() + m_dbSectGroupRec.GetCount();
  for (int32_t kind = 6; kind <= 11; ++kind) count += GetContainer(kind)->GetCount();
  return static_cast<int32_t>(count);
}

bool CObjectManager::IsContinueProgress(int32_t* counter, dw::IProgress* progress) const {
  // Without a counter or a progress display the work simply goes on.
  if (counter == nullptr || progress == nullptr) return true;
  // The position shown is the count before this step. IsContinue is asked after the pump, so a
  // stop handled there takes effect in this same call.
  progress->SetPos(*counter);
  progress->PeekAndPump();
  ++*counter;
  return progress->IsContinue();
}

bool CObjectManager::CheckDuplicateWebName(CWeb** duplicate) {
  // The first pair in the order "each web with every later web": the earliest web whose name
  // comes again, paired with the next web of that name.
  std::unordered_map<std::wstring, std::vector<CWeb*>> byName;
  // The vector keeps the stored order, which the unordered map cannot give.
  std::vector<CWeb*> webs(m_dbWeb.begin(), m_dbWeb.end());
  for (CWeb* web : webs) byName[web->GetSubAttribute(L"webname")].push_back(web);
  for (CWeb* web : webs) {
    const std::vector<CWeb*>& same = byName[web->GetSubAttribute(L"webname")];
    if (same.size() > 1 && same.front() == web) {
      // For webs 1 to 4 named A, B, B, A the answer is web 4, paired with web 1, although the
      // second B comes sooner. False means a repeat was found; with unique names the caller's
      // pointer is left as it was.
      if (duplicate != nullptr) *duplicate = same[1];
      return false;
    }
  }
  return true;
}
