// Summary answers about the network: drained areas of a span, route, the routes upstream and a
// web; house and area totals of inflows and outflows; slope lengths; what an intersection point
// links; and the manhole numbers of a route.
#include <cmath>
#include <unordered_map>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "keeper/network/graph_scan.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

// Answers summary questions about the network from the store's own tables. Areas build up in
// layers: the area sets of a span, the spans of a route, then the routes upstream or of a whole
// web, each layer using the one below it. A web setting decides whether a route counts all its
// spans or just the first, and the route, upstream and web totals all follow it. Other methods
// total houses and areas of inflows and outflows, compute slope lengths and resolve intersection
// points. The last one writes: it renumbers the manholes along a route.
bool CObjectManager::GetSpanArea(uint32_t spanId, double& area) const {
  area = 0.0;
  const CSpan* span = m_dbSpan.FindObject(static_cast<int32_t>(spanId));
  if (span == nullptr) return false;
  // A span flagged this way succeeds with area 0, while a span that simply has no area set fails.
  // Callers use the difference to tell a known zero from missing data.
  if (span->GetSubAttributeBool(L"spnoarea", false)) return true;
  bool any = false;
  for (const CAreaSet* areaSet : m_dbAreaSet) {
    if (areaSet->GetSpanId() != spanId) continue;
    area += areaSet->GetSubAttributeDouble(L"asarea", 0.0);
    any = true;
  }
  return any;
}

namespace {

// The areas of the route's spans in flow order; the first span only when the web keeps a
// route's area there.
bool SumRouteArea(const CObjectManager& store, uint32_t routeId, bool firstOnly, double& sum) {
  // Adds to sum without resetting it, because GetRouteAreaT collects several routes in one
  // variable. The caller must set it to zero first.
  dw::RecordPtrList<const CSpan> spans;
  store.GetSpanObjectListFromRoute(routeId, false, spans, true);
  bool any = false;
  for (const CSpan* span : spans) {
    double area = 0.0;
    if (store.GetSpanArea(span->GetObjectId(), area)) {
      sum += area;
      any = true;
    }
    // The break stands outside the success test, so only the first span is ever tried. If it has
    // no area, the route has none, even when later spans do.
    if (firstOnly) break;
  }
  return any;
}

const CWeb* AreaWebOfRoute(const CObjectManager& store, uint32_t routeId) {
  const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(routeId));
  return route != nullptr ? store.GetWebObjectOriginal(RefId(route->GetWebId())) : nullptr;
}

}  // namespace

bool CObjectManager::GetRouteArea(uint32_t routeId, double& area) const {
  area = 0.0;
  const CWeb* web = AreaWebOfRoute(*this, routeId);
  if (web == nullptr) return false;
  // Flag 0, which is also the default for a missing attribute, means first span only. With span
  // areas 1.0, 2.0 and 0.5 the result is 1.0 for flag 0 and 3.5 for any other value.
  return SumRouteArea(*this, routeId, web->GetSubAttributeInt(L"wbareasetflg", 0) == 0, area);
}

bool CObjectManager::GetRouteAreaT(uint32_t routeId, double& area, bool failWhenNothingUpstream) const {
  area = 0.0;
  double own = 0.0;
  if (!GetRouteArea(routeId, own)) return false;
  // Cannot be null here: GetRouteArea succeeded, and it needs the same web.
  const CWeb* web = AreaWebOfRoute(*this, routeId);
  const bool firstOnly = web->GetSubAttributeInt(L"wbareasetflg", 0) == 0;
  std::vector<const CRoute*> routes;
  // Only routes of the same web are offered to the upstream search, so the total does not reach
  // into another web.
  for (const CRoute* route : m_dbRoute)
    if (route->GetWebId() == web->GetObjectId()) routes.push_back(route);
  std::vector<const CRoute*> upstream;
  GetConnectRoute(routes, routeId, true, false, upstream);
  // With nothing upstream the area stays 0, and the caller's flag decides whether that counts as
  // success.
  if (upstream.empty()) return !failWhenNothingUpstream;
  bool any = false;
  // The call must stand to the left of the "or". With any first, the loop would stop adding areas
  // after the first route that had one.
  for (const CRoute* route : upstream) any = SumRouteArea(*this, route->GetObjectId(), firstOnly, area) || any;
  return any;
}

bool CObjectManager::GetWebArea(uint32_t webId, double& area) const {
  area = 0.0;
  bool any = false;
  for (const CRoute* route : m_dbRoute) {
    if (route->GetWebId() != webId) continue;
    double routeArea = 0.0;
    // Goes through GetRouteArea so that the web's first-span rule applies here as well. Routes
    // without an area are skipped and do not fail the web.
    if (GetRouteArea(route->GetObjectId(), routeArea)) {
      area += routeArea;
      any = true;
    }
  }
  return any;
}

// Returns 0 both for a stored 0 and for a missing span, route or web, so a caller cannot tell
// these apart.
int32_t CObjectManager::GetWbareasetflg(int32_t spanId) const {
  const CSpan* span = m_dbSpan.FindObject(spanId);
  const CWeb* web = span != nullptr ? AreaWebOfRoute(*this, span->GetRouteId()) : nullptr;
  return web != nullptr ? web->GetSubAttributeInt(L"wbareasetflg", 0) : 0;
}

namespace {

template <class Set>
void SumHouseArea(const CObjectManager& store, const dw::IdList& setIds, const CObjectDataBase<Set>& db,
                  const wchar_t* const (&names)[4], double& houses, double& area, dw::StringArray& numbers,
                  dw::StringArray& comments) {
  std::unordered_map<std::wstring, std::wstring> commentOf;
  // try_emplace keeps the first comment when several ratio sets share a number. Building the map
  // once avoids a scan of all ratio sets for each id.
  for (const CRaitoSet* set : store.GetRaitoSetDb())
    commentOf.try_emplace(set->GetSubAttribute(L"rtnumber"), set->GetSubAttribute(L"rtscomment"));
  for (int32_t id : setIds) {
    const Set* set = db.FindObject(id);
    // The names array has a fixed order: two house counts that are added together, the area, then
    // the ratio set number. Both callers must keep to it.
    houses += set->GetSubAttributeDouble(names[0], 0.0) + set->GetSubAttributeDouble(names[1], 0.0);
    area += set->GetSubAttributeDouble(names[2], 0.0);
    const std::wstring number = set->GetSubAttribute(names[3]);
    numbers.push_back(number);
    auto it = commentOf.find(number);
    // A comment is pushed even when the number is unknown, so numbers and comments keep the same
    // length and an index means the same set in both.
    comments.push_back(it != commentOf.end() ? it->second : std::wstring());
  }
}

}  // namespace

bool CObjectManager::GetSumHouseAreaOfAreainq(uint32_t areaInqId, double& houses, double& area,
                                              dw::StringArray& setNumbers, dw::StringArray& setComments) const {
  // All outputs are reset before the first possible failure, which also gives SumHouseArea the
  // zero totals it adds to.
  houses = area = 0.0;
  setNumbers.clear();
  setComments.clear();
  dw::IdList sets;
  if (areaInqId == 0 || !GetInareasetIdList(static_cast<int32_t>(areaInqId), sets)) return false;
  // Sorting fixes the order of the two output arrays, which follow the id list.
  SortInareasetIdList(sets);
  static const wchar_t* const kNames[4] = {L"iashousel", L"iashouser", L"iasarea", L"iasratiosetnum"};
  SumHouseArea(*this, sets, m_dbInareaset, kNames, houses, area, setNumbers, setComments);
  return true;
}

bool CObjectManager::GetSumHouseAreaOfAreaoutq(uint32_t areaOutqId, double& houses, double& area,
                                               dw::StringArray& setNumbers, dw::StringArray& setComments) const {
  houses = area = 0.0;
  setNumbers.clear();
  setComments.clear();
  dw::IdList sets;
  if (areaOutqId == 0 || !GetOutareasetIdList(static_cast<int32_t>(areaOutqId), sets)) return false;
  SortOutareasetIdList(sets);
  static const wchar_t* const kNames[4] = {L"oashousel", L"oashouser", L"oasarea", L"oasratiosetnum"};
  SumHouseArea(*this, sets, m_dbOutareaset, kNames, houses, area, setNumbers, setComments);
  return true;
}

bool CObjectManager::GetSpanSyakyori(uint32_t spanId, double& slopeLength) const {
  slopeLength = 0.0;
  const CSpan* span = m_dbSpan.FindObject(static_cast<int32_t>(spanId));
  if (span == nullptr) return false;
  const double length = span->GetSubAttributeDouble(L"splength", 0.0);
  // A length within 1e-5 of zero returns slope length 0 with success, whatever the difference
  // between the inverts.
  if (zun_same_double(length, 0.0, 1e-5)) return true;
  const double fall =
      span->GetSubAttributeDouble(L"lowercentinv", 0.0) - span->GetSubAttributeDouble(L"uppercentinv", 0.0);
  // The sign of the fall does not matter, as it is squared. A length of 4.0 with inverts 13.0 and
  // 10.0 gives 5.0.
  slopeLength = std::sqrt(length * length + fall * fall);
  return true;
}

bool CObjectManager::GetIdFromIntpos(uint32_t intPosId, int32_t* routeId, int32_t* intersId, int32_t* spanId) const {
  // Each output pointer may be null. The others are zeroed up front, so a 0 afterwards means that
  // nothing was found for it.
  for (int32_t* out : {routeId, intersId, spanId})
    if (out != nullptr) *out = 0;
  const CIntPos* point = m_dbIntPos.FindObject(static_cast<int32_t>(intPosId));
  if (point == nullptr) return false;
  int32_t route = RefId(point->GetObj1Id());
  int32_t other = RefId(point->GetObj2Id());
  // The route may be stored at either end of the point, so the ends are swapped once. If neither
  // is a route, the point cannot be resolved.
  if (m_dbRoute.FindObject(route) == nullptr) {
    std::swap(route, other);
    if (m_dbRoute.FindObject(route) == nullptr) return false;
  }
  // Written before the span is searched, so the route and facility can be filled in even when the
  // call later returns false.
  if (routeId != nullptr) *routeId = route;
  if (intersId != nullptr && m_dbInters.FindObject(other) != nullptr) *intersId = other;
  if (spanId == nullptr) return true;
  // The span is taken from the first source that has one: the stored span id, the other end if it
  // is a span, the span number within the route, and last the distance and direction.
  if (const int32_t onSpan = point->GetSubAttributeInt(L"ipspanid", 0); onSpan != 0) {
    *spanId = onSpan;
  } else if (m_dbSpan.FindObject(other) != nullptr) {
    *spanId = other;
  } else if (const int32_t number = point->GetSubAttributeInt(L"ipspannum", 0); number != 0) {
    dw::IdList spans;
    if (GetSortSpanInRoute(route, spans, false)) {
      // The number counts from 1, hence the range test and the step of number minus 1: 3 picks the
      // third span in sorted order.
      if (number < 1 || number > static_cast<int32_t>(spans.size())) return false;
      *spanId = *std::next(spans.begin(), number - 1);
    }
  } else {
    int32_t found = 0;
    if (!GetSpanFromDistAndDir(static_cast<uint32_t>(route), point->GetSubAttributeDouble(L"ipindist", 0.0),
                               point->GetSubAttributeInt(L"ipdistdir", 0), &found, nullptr, nullptr))
      return false;
    *spanId = found;
  }
  return true;
}

void CObjectManager::UpdateManHoleNumSameRouteNum(int32_t routeId, dw::StringArray& oldNumbers,
                                                  dw::StringArray& newNumbers, bool fromBottom) {
  const CRoute* route = m_dbRoute.FindObject(routeId);
  dw::RecordPtrList<CSpan> spans;
  if (route == nullptr || !GetSortSpanInRoute(routeId, spans, fromBottom)) return;
  const std::wstring routeNumber = route->GetSubAttribute(L"routenum");
  int32_t k = 1;
  // Numbers go to the upper node of each span in the sorted order, which fromBottom controls. The
  // old and new arrays are appended to in step and never cleared here.
  for (const CSpan* span : spans) {
    CNode* node = m_dbNode.FindObject(RefId(span->GetUpperNodeId()));
    if (node == nullptr) continue;
    // Read before the write below, as the old number is lost afterwards.
    oldNumbers.push_back(node->GetSubAttribute(L"mholeno"));
    // k advances only for nodes that exist, so a missing node leaves no gap: on route "12" the
    // nodes found become "12-1", "12-2" and so on.
    std::wstring number = dw::FormatW(L"%ls-%d", routeNumber.c_str(), k++);
    node->WriteSubAttribute(L"mholeno", number);
    newNumbers.push_back(std::move(number));
  }
}
