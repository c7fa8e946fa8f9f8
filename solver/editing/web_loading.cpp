// Loading a web's attached objects into the run: each object's position, entered as a span
// number with a distance (or a distance along the whole route), is resolved to a span id and a
// distance from that span's upper end and written back into the object's record.
#include <functional>
#include <unordered_map>
#include <vector>

#include "keeper/network/graph_scan.h"
#include "keeper/store/exchange_sort.h"
#include "keeper/store/object_manager.h"
#include "keeper/store/record_references.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/editing/route_placement.h"
#include "solver/solver_module.h"

using namespace dw::solver;

struct CProSimCommon::RouteSpans {
  int32_t routeId = 0;
  std::vector<CSpan*> spans;    // upstream first
  std::vector<double> lengths;  // "splength" of each
  double length = 0.0;          // summed in span order
};

struct CProSimCommon::RouteWalk {
  std::vector<RouteSpans> routes;  // those visited, in the order visited
  bool failed = false;
  int32_t failedRoute = 0;  // what the failure was told: 0 no route, else the route without spans
};

void CProSimCommon::KeepRouteWalk() { m_keepRouteWalk = true; }

void CProSimCommon::DropRouteWalk() {
  m_keepRouteWalk = false;
  m_routeWalk.reset();
}

template <class Visit, class Fail>
bool CProSimCommon::WalkRoutes(Visit visit, Fail fail) {
  if (m_pStore == nullptr) return false;
  if (m_keepRouteWalk && m_routeWalk) {
    // The kept walk visited again as it went: the same routes in the same order, then the same
    // failure.
    for (const RouteSpans& r : m_routeWalk->routes) visit(r);
    if (m_routeWalk->failed) fail(m_routeWalk->failedRoute);
    return !m_routeWalk->failed;
  }
  // Kept only once the walk has ended: a walk left by an exception is not visited again.
  std::shared_ptr<RouteWalk> kept = m_keepRouteWalk ? std::make_shared<RouteWalk>() : nullptr;
  const auto failWith = [&](int32_t routeId) {
    if (kept) kept->failed = true, kept->failedRoute = routeId, m_routeWalk = kept;
    fail(routeId);
    return false;
  };
  dw::RecordPtrList<CRoute> routes;
  if (!m_pStore->GetRouteObjectListFromWeb(m_nWebId, routes, true, true) || routes.empty()) return failWith(0);
  // The web's spans are listed once and walked route by route as the store walks one route
  // (GetSortSpanInRoute): asking the store per route would read every span of the store again
  // for each route.
  dw::RecordPtrList<CSpan> webSpans;
  m_pStore->GetSpanFromWeb(m_nWebId, webSpans);
  std::unordered_map<int32_t, std::vector<CSpan*>> spansOfRoute;
  for (CSpan* span : webSpans) spansOfRoute[static_cast<int32_t>(span->GetRouteId())].push_back(span);
  for (CRoute* route : routes) {
    RouteSpans r;
    r.routeId = static_cast<int32_t>(route->GetObjectId());
    std::vector<CSpan*> bottomFirst;
    const auto own = spansOfRoute.find(r.routeId);
    if (own == spansOfRoute.end() || !dw::graph::WalkUpFromBottom(own->second, bottomFirst))
      return failWith(r.routeId);
    for (auto it = bottomFirst.rbegin(); it != bottomFirst.rend(); ++it) {
      CSpan* span = *it;
      const double length = span->GetSubAttributeDouble(L"splength", 0.0);
      r.spans.push_back(span);
      r.lengths.push_back(length);
      r.length += length;
    }
    visit(r);
    if (kept) kept->routes.push_back(std::move(r));
  }
  if (kept) m_routeWalk = kept;
  return true;
}

namespace {

// The ids of the store's records of one kind by route, each route's ids in the order of the
// store's per-route list of the kind: stored order, put through the exchange pass by "order" for
// the kinds the store sorts. In a project of many webs they are read route by route from the
// store's index of records by owner, so that a load of one web reads its own routes' records,
// not every record of the project (a page run loads each web it draws: a city's webs each walked
// the whole city's records). A project of one web holds nothing but that web's records: one walk
// of the kind serves every route, and no index of a few hundred thousand change points is kept
// for the rest of the session (the viewer's long web stays within its memory).
class RouteGroups {
 public:
  template <class T>
  RouteGroups(const CObjectManager& store, const CObjectDataBase<T>& db, bool byOrder) {
    if (store.GetWebDb().GetCount() > 1) {
      m_read = [&db, byOrder](int32_t routeId, dw::IdList& out) {
        std::vector<const T*> group;
        for (const dw::CReferenceIndex::Entry& entry : db.RecordsReferencing(dw::kOwner, routeId))
          group.push_back(static_cast<const T*>(entry.record));
        if (byOrder) dw::ExchangeSortByKey(group, [](const T* r) { return r->GetSubAttributeInt(L"order", 0); });
        for (const T* record : group) out.push_back(static_cast<int32_t>(record->GetObjectId()));
      };
      return;
    }
    std::unordered_map<int32_t, std::vector<const T*>> records;
    for (const T* record : db) records[static_cast<int32_t>(record->GetRouteId())].push_back(record);
    for (auto& [routeId, group] : records) {
      if (byOrder) dw::ExchangeSortByKey(group, [](const T* r) { return r->GetSubAttributeInt(L"order", 0); });
      dw::IdList& ids = m_walked[routeId];
      for (const T* record : group) ids.push_back(static_cast<int32_t>(record->GetObjectId()));
    }
  }
  void Ids(int32_t routeId, dw::IdList& out) const {
    if (m_read) {
      m_read(routeId, out);
      return;
    }
    const auto found = m_walked.find(routeId);
    if (found != m_walked.end()) out.insert(out.end(), found->second.begin(), found->second.end());
  }

 private:
  std::function<void(int32_t, dw::IdList&)> m_read;
  std::unordered_map<int32_t, dw::IdList> m_walked;
};

}  // namespace

int32_t CProSimCommon::InitGlChange(int32_t onlyRouteId) {
  m_glChanges.clear();
  m_indexStale = true;
  if (m_pStore == nullptr) return -1;
  const RouteGroups points = RouteGroups(*m_pStore, m_pStore->GetGlChangeDb(), false);
  const bool walked = WalkRoutes(
      [&](const RouteSpans& r) {
        if (onlyRouteId != 0 && r.routeId != onlyRouteId) return;
        dw::IdList ids;
        points.Ids(r.routeId, ids);
        for (int32_t id : ids) {
          CGlChange* point = m_pStore->GetGlChangeObjectOriginal(id);
          if (point == nullptr) continue;
          const Placement p = PlaceRecord(*point, kGlKeys, r.spans, r.lengths, r.length);
          if (p.status != Placed::Ok) {
            const uint32_t message = p.status == Placed::BadNumber    ? IDS_SV_GL_BAD_SPANNUM
                                     : p.status == Placed::BeyondSpan ? IDS_SV_GL_BEYOND_SPAN
                                                                      : IDS_SV_GL_BEYOND_ROUTE;
            Errout(kWarning, message, L"", r.routeId, 0);
            continue;
          }
          if (point->GetSubAttributeInt(L"glhilevel", 0) == 1)
            point->WriteSubAttributeDouble(L"glelev", point->GetSubAttributeDouble(L"glinhi", 0.0), 13);
          m_glChanges.push_back(point);
        }
      },
      [&](int32_t routeId) {
        if (routeId == 0) Errout(kError, static_cast<uint32_t>(2314), L"", 0, 0);
        else Errout(kError, IDS_SV_NO_SPAN_DATA, L"", routeId, 0);
      });
  m_indexStale = true;
  if (!walked) return -1;
  // Depths below the ground become elevations once every given elevation is known; no depth
  // point enters the ground line (use 1), so the order of this pass does not matter.
  for (CGlChange* point : m_glChanges) {
    if (point->GetSubAttributeInt(L"glhilevel", 0) != 0) continue;
    const double ground = GetGl(point->GetSubAttributeInt(L"glspanid", 0), point->GetSubAttributeInt(L"gltype", 0),
                                point->GetSubAttributeDouble(L"gldist", 0.0), 1, true);
    point->WriteSubAttributeDouble(L"glelev", ground - point->GetSubAttributeDouble(L"glinhi", 0.0), 13);
  }
  return static_cast<int32_t>(m_glChanges.size());
}

int32_t CProSimCommon::InitIntPos() {
  m_intPositions.clear();
  if (m_pStore == nullptr) return -1;
  // The crossing points by route from one listing of the store: a point belongs to the route at
  // either of its two ends, each route's points in store order as the store's list of a route
  // gives them. Asking the store per route would read every point again for each route.
  dw::RecordPtrList<CIntPos> all;
  m_pStore->GetIntPosObjectListAll(all);
  std::unordered_map<int32_t, std::vector<CIntPos*>> pointsOfRoute;
  for (CIntPos* point : all) {
    const auto first = static_cast<int32_t>(point->GetObj1Id());
    const auto second = static_cast<int32_t>(point->GetObj2Id());
    pointsOfRoute[first].push_back(point);
    if (second != first) pointsOfRoute[second].push_back(point);
  }
  const bool walked = WalkRoutes(
      [&](const RouteSpans& r) {
        const auto own = pointsOfRoute.find(r.routeId);
        if (own == pointsOfRoute.end()) return;
        for (CIntPos* point : own->second) {
          if (PlaceRecord(*point, kIpKeys, r.spans, r.lengths, r.length).status != Placed::Ok) continue;
          if (SetIntPosInvSize(point)) m_intPositions.push_back(point);
        }
      },
      [](int32_t) {});
  m_indexStale = true;
  return walked ? static_cast<int32_t>(m_intPositions.size()) : -1;
}

int32_t CProSimCommon::InitLateral() {
  m_laterals.clear();
  if (m_pStore == nullptr) return -1;
  const RouteGroups laterals = RouteGroups(*m_pStore, m_pStore->GetLateralDb(), false);
  const bool walked = WalkRoutes(
      [&](const RouteSpans& r) {
        dw::IdList ids;
        laterals.Ids(r.routeId, ids);
        for (int32_t id : ids) {
          CLateral* lateral = m_pStore->GetLateralObjectOriginal(id);
          if (lateral == nullptr) continue;
          if (PlaceRecord(*lateral, kLaKeys, r.spans, r.lengths, r.length).status != Placed::Ok) continue;
          if (SetLateralInvSize(lateral)) m_laterals.push_back(lateral);
        }
      },
      [](int32_t) {});
  m_indexStale = true;
  return walked ? static_cast<int32_t>(m_laterals.size()) : -1;
}

int32_t CProSimCommon::InitVjoint() {
  m_vjoints.clear();
  const bool walked = WalkRoutes(
      [&](const RouteSpans& r) {
        dw::IdList ids;
        m_pStore->GetVjointIdList(r.routeId, ids);
        for (int32_t id : ids) {
          CVjoint* joint = m_pStore->GetVjointObjectOriginal(id);
          if (joint == nullptr) continue;
          if (PlaceRecord(*joint, kVjKeys, r.spans, r.lengths, r.length).status == Placed::Ok)
            m_vjoints.push_back(joint);
        }
      },
      [](int32_t) {});
  m_indexStale = true;
  return walked ? static_cast<int32_t>(m_vjoints.size()) : -1;
}

template <class T, class Ids, class Original>
int32_t CProSimCommon::LoadBySpanNumber(std::vector<T*>& list, Ids ids, Original original, const wchar_t* numberKey,
                                        const wchar_t* idKey) {
  list.clear();
  const bool walked = WalkRoutes(
      [&](const RouteSpans& r) {
        dw::IdList objectIds;
        ids(*m_pStore, r.routeId, objectIds);
        for (int32_t id : objectIds) {
          T* record = original(*m_pStore, id);
          if (record == nullptr) continue;
          const int32_t n = record->GetSubAttributeInt(numberKey, 0);
          if (n < 1 || n > static_cast<int32_t>(r.spans.size())) {
            record->WriteSubAttribute(idKey, L"0");
            continue;
          }
          record->WriteSubAttributeInt(idKey, static_cast<int32_t>(r.spans[static_cast<size_t>(n - 1)]->GetObjectId()));
          list.push_back(record);
        }
      },
      [](int32_t) {});
  m_indexStale = true;
  return walked ? static_cast<int32_t>(list.size()) : -1;
}

int32_t CProSimCommon::InitAreaInq() {
  if (m_pStore == nullptr) return -1;
  const RouteGroups groups = RouteGroups(*m_pStore, m_pStore->GetAreaInqDb(), true);
  return LoadBySpanNumber<CAreaInq>(
      m_areaInqs, [&groups](CObjectManager&, int32_t route, dw::IdList& ids) { groups.Ids(route, ids); },
      [](CObjectManager& st, int32_t id) { return st.GetAreaInqObjectOriginal(id); }, L"arspannum", L"arspanid");
}

int32_t CProSimCommon::InitAreaOutq() {
  if (m_pStore == nullptr) return -1;
  const RouteGroups groups = RouteGroups(*m_pStore, m_pStore->GetAreaOutqDb(), true);
  return LoadBySpanNumber<CAreaOutq>(
      m_areaOutqs, [&groups](CObjectManager&, int32_t route, dw::IdList& ids) { groups.Ids(route, ids); },
      [](CObjectManager& st, int32_t id) { return st.GetAreaOutqObjectOriginal(id); }, L"aospannum", L"aospanid");
}

int32_t CProSimCommon::InitFixInq() {
  if (m_pStore == nullptr) return -1;
  const RouteGroups groups = RouteGroups(*m_pStore, m_pStore->GetFixInqDb(), true);
  return LoadBySpanNumber<CFixInq>(
      m_fixInqs, [&groups](CObjectManager&, int32_t route, dw::IdList& ids) { groups.Ids(route, ids); },
      [](CObjectManager& st, int32_t id) { return st.GetFixInqObjectOriginal(id); }, L"fxspannum", L"fxspanid");
}

int32_t CProSimCommon::InitMountInq() {
  m_mountInqs.clear();
  m_indexStale = true;
  // Mountain inflows only feed storm water: other webs read nothing.
  const CWeb* web = m_pStore ? m_pStore->GetWebObjectOriginal(m_nWebId) : nullptr;
  const int32_t type = web ? web->GetDisposalType() : -1;
  if (type != 2 && type != 3) return 0;
  const RouteGroups groups = RouteGroups(*m_pStore, m_pStore->GetMountInqDb(), true);
  return LoadBySpanNumber<CMountInq>(
      m_mountInqs, [&groups](CObjectManager&, int32_t route, dw::IdList& ids) { groups.Ids(route, ids); },
      [](CObjectManager& st, int32_t id) { return st.GetMountInqObjectOriginal(id); }, L"mtspannum", L"mtspanid");
}

int32_t CProSimCommon::InitOutq() {
  if (m_pStore == nullptr) return -1;
  const RouteGroups groups = RouteGroups(*m_pStore, m_pStore->GetOutqDb(), true);
  return LoadBySpanNumber<COutq>(
      m_outqs, [&groups](CObjectManager&, int32_t route, dw::IdList& ids) { groups.Ids(route, ids); },
      [](CObjectManager& st, int32_t id) { return st.GetOutqObjectOriginal(id); }, L"oqspannum", L"oqspanid");
}

bool CProSimCommon::InitLowNodeSpanMap() {
  m_lowNodeSpans.clear();
  return m_pStore != nullptr && m_pStore->CreateMapLowNodeSpan(m_nWebId, m_lowNodeSpans);
}

const dw::IdList* CProSimCommon::GetInSpanList(int32_t nodeId) const {
  const auto found = m_lowNodeSpans.find(nodeId);
  return found == m_lowNodeSpans.end() ? nullptr : &found->second;
}

bool CProSimCommon::InitAllObjects() {
  return InitSelManhole() && InitSelSection() && InitGlChange() >= 0 && InitIntPos() >= 0 && InitLateral() >= 0 &&
         InitVjoint() >= 0 && InitAreaInq() >= 0 && InitAreaOutq() >= 0 && InitFixInq() >= 0 &&
         InitMountInq() >= 0 && InitOutq() >= 0 && InitLowNodeSpanMap();
}
