#pragma once
// The dependants of routes, gathered once for a run of route deletions. Deleting a web removes
// the dependants of every route of it; scanning each dependant kind once per route would make
// that quadratic, so the records are grouped by route (and the area sets by inflow or outflow)
// in one pass, in store order, and each route then finds its own by one lookup.
//
// The groups hold the stored records as they were when the index was made. A record removed in
// the meantime (by the run itself or by anything else the caller does) is passed over: only
// records still live are removed, so the result is the same as a fresh scan would give.
//
// An underground facility goes with its route's intersection point only when no other
// intersection point still names it: facilities that several routes cross stay as long as one
// of those crossings is left.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "keeper/store/object_manager.h"

namespace dw::graph {

class CRouteDependants {
 public:
  explicit CRouteDependants(CObjectManager& store);

  // Removes, in this order, the route's intersection points (with the facilities no other point
  // names, unless keepFacilities), ground-level change points, house connections, vacuum house
  // connections, inflows and outflows with areas (each after its area sets), fixed inflows,
  // inflows from the mountains and fixed outflows. False at the first failed removal.
  bool RemoveOf(int32_t routeId, bool keepFacilities);

  // The parts, for the by-route deletes of single kinds.
  bool RemoveIntersections(int32_t routeId, bool keepFacilities);
  bool RemoveAreaInqs(int32_t routeId);
  bool RemoveAreaOutqs(int32_t routeId);
  template <class T>
  bool RemoveLinked(CObjectDataBase<T>& db, int32_t routeId);

 private:
  template <class T>
  using ByKey = std::unordered_map<int32_t, std::vector<T*>>;

  template <class T, class KeyOf>
  static ByKey<T> Group(const CObjectDataBase<T>& db, KeyOf keyOf);
  template <class T>
  ByKey<T>& Groups(CObjectDataBase<T>& db);

  CObjectManager& m_store;
  ByKey<CIntPos> m_intPos;
  ByKey<CGlChange> m_glChange;
  ByKey<CLateral> m_lateral;
  ByKey<CVjoint> m_vjoint;
  ByKey<CAreaInq> m_areaInq;
  ByKey<CAreaOutq> m_areaOutq;
  ByKey<CFixInq> m_fixInq;
  ByKey<CMountInq> m_mountInq;
  ByKey<COutq> m_outq;
  ByKey<CInareaset> m_inareaset;
  ByKey<COutareaset> m_outareaset;
  std::unordered_map<int32_t, int32_t> m_pointsNaming;  // live intersection points naming an id
};

}  // namespace dw::graph
