/*
 * Deletes what hangs on a route by looking it up in groups that the constructor fills from the
 * store. RemoveOf runs the parts one after the other; the plain kinds share RemoveLinked, while
 * intersection points and area flows have their own steps because further records go with them.
 * The groups are not trimmed as records go, but the count of points naming each id is lowered with
 * every removed point, since it decides when a facility may go.
 */
#include "keeper/network/route_cascade.h"

#include <type_traits>

#include "keeper/network/graph_scan.h"

namespace dw::graph {

// The key is read once, here: a record moved to another route afterwards stays in its old group.
// Build a new index after such a change.
template <class T, class KeyOf>
CRouteDependants::ByKey<T> CRouteDependants::Group(const CObjectDataBase<T>& db, KeyOf keyOf) {
  ByKey<T> groups;
  for (T* record : db) groups[keyOf(*record)].push_back(record);
  return groups;
}

CRouteDependants::CRouteDependants(CObjectManager& store) : m_store(store) {
  auto byRoute = [](const auto& record) { return RefId(record.GetRouteId()); };
  // A point names two objects and the route may be either, so it is filed and counted under both.
  // A point naming 5 and 9 adds one to each; one naming 5 twice is filed and counted once, or the
  // count could never return to 0.
  for (CIntPos* point : store.GetIntPosDb()) {
    const int32_t a = RefId(point->GetObj1Id());
    const int32_t b = RefId(point->GetObj2Id());
    m_intPos[a].push_back(point);
    if (b != a) m_intPos[b].push_back(point);
    ++m_pointsNaming[a];
    if (b != a) ++m_pointsNaming[b];
  }
  m_glChange = Group(store.GetGlChangeDb(), byRoute);
  m_lateral = Group(store.GetLateralDb(), byRoute);
  m_vjoint = Group(store.GetVjointDb(), byRoute);
  m_areaInq = Group(store.GetAreaInqDb(), byRoute);
  m_areaOutq = Group(store.GetAreaOutqDb(), byRoute);
  m_fixInq = Group(store.GetFixInqDb(), byRoute);
  m_mountInq = Group(store.GetMountInqDb(), byRoute);
  m_outq = Group(store.GetOutqDb(), byRoute);
  m_inareaset = Group(store.GetInareasetDb(), [](const CInareaset& r) { return RefId(r.GetAreaInqId()); });
  m_outareaset = Group(store.GetOutareasetDb(), [](const COutareaset& r) { return RefId(r.GetAreaOutqId()); });
}

template <class T>
CRouteDependants::ByKey<T>& CRouteDependants::Groups(CObjectDataBase<T>& db) {
  // The record type alone picks the group at compile time; db serves only to deduce it. CAreaInq
  // and CAreaOutq have no branch because their own functions read the groups directly.
  if constexpr (std::is_same_v<T, CGlChange>) return m_glChange;
  else if constexpr (std::is_same_v<T, CLateral>) return m_lateral;
  else if constexpr (std::is_same_v<T, CVjoint>) return m_vjoint;
  else if constexpr (std::is_same_v<T, CFixInq>) return m_fixInq;
  else if constexpr (std::is_same_v<T, CMountInq>) return m_mountInq;
  else if constexpr (std::is_same_v<T, COutq>) return m_outq;
  else if constexpr (std::is_same_v<T, CInareaset>) return m_inareaset;
  else if constexpr (std::is_same_v<T, COutareaset>) return m_outareaset;
  else static_assert(sizeof(T) == 0, "no group of this kind");
  (void)db;
}

namespace {

// Live: still the stored record under its id.
template <class T>
bool IsLive(const CObjectDataBase<T>& db, const T* record) {
  return db.FindObject(ObjectIdOf(*record)) == record;
}

}  // namespace

// The id is whatever the group is keyed on: a route for most kinds, but the inflow or outflow for
// the area sets. An id without a group is a success, as there is nothing to remove.
template <class T>
bool CRouteDependants::RemoveLinked(CObjectDataBase<T>& db, int32_t routeId) {
  auto& groups = Groups(db);
  auto it = groups.find(routeId);
  if (it == groups.end()) return true;
  for (T* record : it->second)
    if (IsLive(db, record) && !db.RemoveObject(record)) return false;
  return true;
}

bool CRouteDependants::RemoveIntersections(int32_t routeId, bool keepFacilities) {
  auto it = m_intPos.find(routeId);
  if (it == m_intPos.end()) return true;
  CObjectDataBase<CIntPos>& points = m_store.GetIntPosDb();
  CObjectDataBase<CInters>& facilities = m_store.GetIntersDb();
  for (CIntPos* point : it->second) {
    if (!IsLive(points, point)) continue;
    // Both ids are read before the point is removed, because the counts and the facility lookup
    // need them afterwards. For route 7, the points (7, 12) and (12, 7) both give 12 as the other
    // object.
    const int32_t a = RefId(point->GetObj1Id());
    const int32_t b = RefId(point->GetObj2Id());
    const int32_t other = a == routeId ? b : a;
    if (!points.RemoveObject(point)) return false;
    --m_pointsNaming[a];
    if (b != a) --m_pointsNaming[b];
    // The counts are already lowered here, so this point no longer holds its own facility. If two
    // points name facility 12, removing the first leaves a count of 1 and the facility stays;
    // removing the second brings it to 0 and the facility goes.
    if (keepFacilities || m_pointsNaming[other] > 0) continue;
    if (CInters* facility = facilities.FindObject(other)) {
      if (!facilities.RemoveObject(facility)) return false;
    }
  }
  return true;
}

bool CRouteDependants::RemoveAreaInqs(int32_t routeId) {
  auto it = m_areaInq.find(routeId);
  if (it == m_areaInq.end()) return true;
  CObjectDataBase<CAreaInq>& db = m_store.GetAreaInqDb();
  for (CAreaInq* inflow : it->second) {
    if (!IsLive(db, inflow)) continue;
    RemoveLinked(m_store.GetInareasetDb(), ObjectIdOf(*inflow));  // as the by-id delete: result not used
    if (!db.RemoveObject(inflow)) return false;
  }
  return true;
}

bool CRouteDependants::RemoveAreaOutqs(int32_t routeId) {
  auto it = m_areaOutq.find(routeId);
  if (it == m_areaOutq.end()) return true;
  CObjectDataBase<CAreaOutq>& db = m_store.GetAreaOutqDb();
  for (CAreaOutq* outflow : it->second) {
    if (!IsLive(db, outflow)) continue;
    // Keyed on the outflow's own id, not the route's. The result is not used here either, so the
    // outflow is removed even if one of its sets was not.
    RemoveLinked(m_store.GetOutareasetDb(), ObjectIdOf(*outflow));
    if (!db.RemoveObject(outflow)) return false;
  }
  return true;
}

// The && chain stops at the first failure: later kinds are not touched, and what was already
// removed is not put back here.
bool CRouteDependants::RemoveOf(int32_t routeId, bool keepFacilities) {
  return RemoveIntersections(routeId, keepFacilities) && RemoveLinked(m_store.GetGlChangeDb(), routeId) &&
         RemoveLinked(m_store.GetLateralDb(), routeId) && RemoveLinked(m_store.GetVjointDb(), routeId) &&
         RemoveAreaInqs(routeId) && RemoveAreaOutqs(routeId) && RemoveLinked(m_store.GetFixInqDb(), routeId) &&
         RemoveLinked(m_store.GetMountInqDb(), routeId) && RemoveLinked(m_store.GetOutqDb(), routeId);
}

// The template's body is in this file, so other source files can link only to the kinds
// instantiated here. A new kind needs a line here as well as a branch in Groups and a group filled
// by the constructor.
template bool CRouteDependants::RemoveLinked(CObjectDataBase<CGlChange>&, int32_t);
template bool CRouteDependants::RemoveLinked(CObjectDataBase<CLateral>&, int32_t);
template bool CRouteDependants::RemoveLinked(CObjectDataBase<CVjoint>&, int32_t);
template bool CRouteDependants::RemoveLinked(CObjectDataBase<CFixInq>&, int32_t);
template bool CRouteDependants::RemoveLinked(CObjectDataBase<CMountInq>&, int32_t);
template bool CRouteDependants::RemoveLinked(CObjectDataBase<COutq>&, int32_t);

}  // namespace dw::graph
