// What the views, grids and the document's own commands ask about the network: routes of a
// web in their orders, spans of a route in flow order, area sets and their sums, the span at a
// distance, upstream routes, the web of an object and catalogue records by name. Each answer is
// composed from the store's queries and hands out stored records, never copies.
//
// Flow order of a route's spans runs from the upstream end down; route order is the ascending
// "order" of the routes.
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "app/document/doc_network.h"
#include "entities/flow/hx_inflow.h"
#include "entities/network/hx_node.h"
#include "entities/network/hx_points.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "entities/network/hx_web.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/pipe_section.h"
#include "solver/editing/pro_sim_ex.h"

namespace dw::doc {

namespace {

// A null span counts as zero length, so the summing loops can pass a lookup result straight in
// without checking it first.
double Length(const CSpan* span) { return span != nullptr ? span->GetSubAttributeDouble(L"splength", 0.0) : 0.0; }

// Adds the value to the set's entry (the set number as stored, so "1" and "01" differ).
void AddToSet(CDocNetwork::SetSums& sums, const std::wstring& set, double value) { sums[set] += value; }

}  // namespace

// The list is emptied before the store is asked, so callers that ignore the result, such as
// GetRouteCount, still see an empty list when there is no store. A true result also proves that
// the store exists; GetLowestRouteId and GetNextRouteIdList rely on this and use the store without
// a check of their own.
bool CDocNetwork::GetRouteIdList(int32_t webId, IdList& ids) const {
  ids.clear();
  return m_pObjectManager != nullptr && m_pObjectManager->GetRouteIdList(webId, ids);
}

// Finds the owning web by the wrapper's dynamic type: a web is compared by its own id, a route by
// the web id it carries, and the other kinds through their stored record. Web id 0 is refused at
// the start, so an owner of 0 can never count as a match.
bool CDocNetwork::IsObjectInWeb(const CHxObject& object, int32_t webId) const {
  if (webId == 0 || m_pObjectManager == nullptr) return false;
  CObjectManager& store = *m_pObjectManager;
  const int32_t id = object.id();
  if (dynamic_cast<const CHxWeb*>(&object) != nullptr) return id == webId;
  if (const auto* route = dynamic_cast<const CHxRoute*>(&object)) return route->GetWebid() == webId;
  int32_t owner = 0;
  if (dynamic_cast<const CHxSpan*>(&object) != nullptr) {
    // The wrapper supplies only the id; the owner is worked out from the record the store holds
    // under it. Each branch must pair the lookup and the owner query of the same kind.
    owner = store.GetWebIdFromSpan(store.GetSpanObjectOriginal(id));
  } else if (dynamic_cast<const CHxNode*>(&object) != nullptr) {
    owner = store.GetWebIdFromNode(store.GetNodeObjectOriginal(id));
  } else if (dynamic_cast<const CHxAreaInq*>(&object) != nullptr) {
    owner = store.GetWebIdFromAreaInq(store.GetAreaInqObjectOriginal(id));
  } else if (dynamic_cast<const CHxFixInq*>(&object) != nullptr) {
    owner = store.GetWebIdFromFixInq(store.GetFixInqObjectOriginal(id));
  } else if (dynamic_cast<const CHxMountInq*>(&object) != nullptr) {
    owner = store.GetWebIdFromMountInq(store.GetMountInqObjectOriginal(id));
  } else if (dynamic_cast<const CHxOutq*>(&object) != nullptr) {
    owner = store.GetWebIdFromOutq(store.GetOutqObjectOriginal(id));
  } else if (dynamic_cast<const CHxInters*>(&object) != nullptr) {
    owner = store.GetWebIdFromInters(store.GetIntersObjectOriginal(id));
  } else if (dynamic_cast<const CHxIntPos*>(&object) != nullptr) {
    owner = store.GetWebIdFromIntPos(store.GetIntPosObjectOriginal(id));
  } else if (dynamic_cast<const CHxGlChange*>(&object) != nullptr) {
    owner = store.GetWebIdFromGlChange(store.GetGlChangeObjectOriginal(id));
  } else if (dynamic_cast<const CHxLateral*>(&object) != nullptr) {
    owner = store.GetWebIdFromLateral(store.GetLateralObjectOriginal(id));
  } else if (dynamic_cast<const CHxAreaSet*>(&object) != nullptr) {
    owner = store.GetWebIdFromAreaSet(store.GetAreaSetObjectOriginal(id));
  } else {
    // A kind without a branch above belongs to no web here, so a new network object kind needs its
    // own branch or it is reported as outside every web.
    return false;
  }
  return owner == webId;
}

int32_t CDocNetwork::GetRouteCount(int32_t webId) const {
  IdList ids;
  GetRouteIdList(webId, ids);
  return static_cast<int32_t>(ids.size());
}

// Position-based queries (GetFirstSpanId, GetSpanIdByNo, LocateOnRoute and the route sums) all
// start from this list, so span number n means the same span in each of them. Changing the order
// here changes them all.
bool CDocNetwork::GetSortSpanIdList(int32_t routeId, IdList& ids) const {
  ids.clear();
  return m_pObjectManager != nullptr && m_pObjectManager->GetSortSpanInRoute(routeId, ids, false);
}

// Unlike GetSortSpanIdList, the ids come in whatever order the store lists them, so a position in
// this list must not be used as a span number.
bool CDocNetwork::GetSpanIdList(int32_t routeId, IdList& ids) const {
  ids.clear();
  return m_pObjectManager != nullptr && m_pObjectManager->GetSpanIdList(routeId, ids);
}

// Counts over a whole web, not over one route, and gives 0 when the store is absent or its query
// fails.
int32_t CDocNetwork::GetSpanCount(int32_t webId) const {
  IdList ids;
  if (m_pObjectManager == nullptr || !m_pObjectManager->GetSpanFromWeb(webId, ids)) return 0;
  return static_cast<int32_t>(ids.size());
}

int32_t CDocNetwork::GetFirstSpanId(int32_t routeId) const {
  IdList ids;
  GetSortSpanIdList(routeId, ids);
  return ids.empty() ? 0 : ids.front();
}

// Numbers start at 1 in flow order; below 1 or past the last span the answer is 0. For number 3
// the iterator starts on the first span and advances twice.
int32_t CDocNetwork::GetSpanIdByNo(int32_t routeId, int32_t number) const {
  if (number < 1) return 0;
  IdList ids;
  GetSortSpanIdList(routeId, ids);
  if (number > static_cast<int32_t>(ids.size())) return 0;
  auto it = ids.begin();
  for (int32_t i = 1; i < number; ++i) ++it;
  return *it;
}

std::wstring CDocNetwork::GetRoutenum(int32_t routeId) const {
  if (routeId <= 0 || m_pObjectManager == nullptr) return {};
  const CRoute* route = m_pObjectManager->GetRouteObjectOriginal(routeId);
  return route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring();
}

// Ids without a record add nothing, and an id listed twice is counted twice.
double CDocNetwork::GetSpanLength(const IdList& spanIds) const {
  double total = 0.0;
  if (m_pObjectManager == nullptr) return total;
  for (const int32_t id : spanIds) total += Length(m_pObjectManager->GetSpanObjectOriginal(id));
  return total;
}

int32_t CDocNetwork::GetLowestRouteId(int32_t webId) const {
  IdList routes;
  IdList lowest;
  // The order of the tests matters: the store is used only after GetRouteIdList has succeeded,
  // which proves the pointer is set. If several routes qualify, the first one listed is taken.
  if (!GetRouteIdList(webId, routes) || !m_pObjectManager->GetLowRouteId(routes, lowest) || lowest.empty()) return 0;
  return lowest.front();
}

bool CDocNetwork::GetNextRouteIdList(int32_t webId, int32_t routeId, IdList& ids) const {
  ids.clear();
  IdList routes;
  if (!GetRouteIdList(webId, routes)) return false;
  return m_pObjectManager->GetNextRouteId(routeId, routes, ids);
}

// Moves the routes that flow into routeId from the pool to the result, one whole level first, then
// the tree of each. The pool is shared by all recursive calls and is used up, so a route is taken
// at most once and a loop of routes runs dry. Example: pool 1, 2, 3, 4, where 2 and 3 flow into 1
// and 4 into 3. Asked for 1, unsorted and recursive, it appends 3, 2 and then 4.
void CDocNetwork::CollectUpperRoutes(std::vector<const CRoute*>& pool, int32_t routeId, bool recursive, bool sorted,
                                     std::vector<const CRoute*>& result) const {
  std::vector<const CRoute*> found;
  // Walking backwards lets the erase below shift only entries already visited. It also leaves the
  // found routes in the reverse of the pool's order.
  for (std::size_t i = pool.size(); i-- > 0;) {
    if (static_cast<int32_t>(pool[i]->GetConnectId()) != routeId) continue;
    found.push_back(pool[i]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (found.empty()) return;
  // The bounds are inclusive, so three routes are sorted with 0 and 2. The early return above
  // keeps an upper bound of -1 from being passed.
  if (sorted) CObjectManager::sort_route_by_floworder(found, 0, static_cast<int32_t>(found.size()) - 1);
  result.insert(result.end(), found.begin(), found.end());
  if (!recursive) return;
  // The last inflow's tree is followed first; GetUpperRouteIdList gets the same order from its
  // stack, so the two directions belong together.
  for (std::size_t i = found.size(); i-- > 0;)
    CollectUpperRoutes(pool, static_cast<int32_t>(found[i]->GetObjectId()), true, sorted, result);
}

// The same answer as CollectUpperRoutes over the web's routes (recursive, unsorted), from one
// index of the routes by the route they flow into: a route's inflows come in the reverse of the
// store's listing, and each inflow's own tree follows before the next one, the last inflow
// first. A route is listed once, so a looped file ends the walk.
void CDocNetwork::GetUpperRouteIdList(int32_t routeId, IdList& ids) const {
  ids.clear();
  if (m_pObjectManager == nullptr) return;
  const CRoute* route = m_pObjectManager->GetRouteObjectOriginal(routeId);
  if (route == nullptr) return;
  std::vector<const CRoute*> routes;
  // The pool is the web of the starting route, so routes of other webs are never listed.
  m_pObjectManager->GetRouteObjectArrayFromWeb(route->GetWebId(), routes);
  std::unordered_map<int32_t, std::vector<int32_t>> inflows;
  // Filling the index from the back gives each inflow list the reversed order that the backward
  // walk in CollectUpperRoutes produces.
  for (std::size_t i = routes.size(); i-- > 0;)
    inflows[static_cast<int32_t>(routes[i]->GetConnectId())].push_back(static_cast<int32_t>(routes[i]->GetObjectId()));
  std::unordered_map<int32_t, bool> listed;
  // Marking the start beforehand keeps it out of its own answer when the routes form a loop.
  listed[routeId] = true;
  // The stack takes the place of recursion: the inflow pushed last is popped first. With 2 and 3
  // flowing into 1 and 4 into 3, popping 1 lists 3, 2; popping 2 adds nothing; popping 3 lists 4.
  std::vector<int32_t> stack{routeId};
  while (!stack.empty()) {
    const int32_t current = stack.back();
    stack.pop_back();
    const auto found = inflows.find(current);
    if (found == inflows.end()) continue;
    for (const int32_t id : found->second) {
      if (listed[id]) continue;
      listed[id] = true;
      ids.push_back(id);
      stack.push_back(id);
    }
  }
}

// Node id 0 is refused first, because flowEnd starts at 0 and could otherwise equal it.
bool CDocNetwork::IsFlowEndNode(int32_t webId, int32_t nodeId) const {
  int32_t flowEnd = 0;
  return nodeId != 0 && m_pObjectManager != nullptr && m_pObjectManager->GetFlowEndNodeId(webId, flowEnd) &&
         flowEnd == nodeId;
}

// On failure the caller's type keeps its previous value, so the result must be tested before it is
// read.
bool CDocNetwork::GetWebDisposalType(int32_t webId, int32_t& type) const {
  const CWeb* web = m_pObjectManager != nullptr ? m_pObjectManager->GetWebObjectOriginal(webId) : nullptr;
  if (web == nullptr) return false;
  type = static_cast<int32_t>(web->GetDisposalType());
  return true;
}

// Wraps the stored record itself; without a store or a record the caller gets a
// default-constructed wrapper instead. GetRoute and GetSpan follow the same rule.
CHxWeb CDocNetwork::GetWeb(int32_t id) const {
  CWeb* record = m_pObjectManager != nullptr ? m_pObjectManager->GetWebObjectOriginal(id) : nullptr;
  return record != nullptr ? CHxWeb(record) : CHxWeb();
}

CHxRoute CDocNetwork::GetRoute(int32_t id) const {
  CRoute* record = m_pObjectManager != nullptr ? m_pObjectManager->GetRouteObjectOriginal(id) : nullptr;
  return record != nullptr ? CHxRoute(record) : CHxRoute();
}

CHxSpan CDocNetwork::GetSpan(int32_t id) const {
  CSpan* record = m_pObjectManager != nullptr ? m_pObjectManager->GetSpanObjectOriginal(id) : nullptr;
  return record != nullptr ? CHxSpan(record) : CHxSpan();
}

// Has three kinds of answer: the id of the owning web, 0 for a known record that belongs to no
// web, and -1 for an unknown id or an absent store. The id's kind is not known beforehand, so each
// kind is tried in turn and the first record found decides.
int32_t CDocNetwork::GetWebIdOfObject(int32_t id) const {
  if (m_pObjectManager == nullptr) return -1;
  CObjectManager& s = *m_pObjectManager;
  if (const auto* r = s.GetAreaInqObjectOriginal(id)) return s.GetWebIdFromAreaInq(r);
  if (const auto* r = s.GetAreaSetObjectOriginal(id)) return s.GetWebIdFromAreaSet(r);
  if (const auto* r = s.GetFixInqObjectOriginal(id)) return s.GetWebIdFromFixInq(r);
  if (const auto* r = s.GetGlChangeObjectOriginal(id)) return s.GetWebIdFromGlChange(r);
  if (const auto* r = s.GetIntersObjectOriginal(id)) return s.GetWebIdFromInters(r);
  if (const auto* r = s.GetIntPosObjectOriginal(id)) return s.GetWebIdFromIntPos(r);
  if (const auto* r = s.GetLateralObjectOriginal(id)) return s.GetWebIdFromLateral(r);
  if (const auto* r = s.GetMountInqObjectOriginal(id)) return s.GetWebIdFromMountInq(r);
  if (const auto* r = s.GetNodeObjectOriginal(id)) return s.GetWebIdFromNode(r);
  if (const auto* r = s.GetOutqObjectOriginal(id)) return s.GetWebIdFromOutq(r);
  if (const auto* r = s.GetRouteObjectOriginal(id)) return static_cast<int32_t>(r->GetWebId());
  if (const auto* r = s.GetSpanObjectOriginal(id)) return s.GetWebIdFromSpan(r);
  // A web is its own owner, as in IsObjectInWeb.
  if (s.GetWebObjectOriginal(id) != nullptr) return id;
  // These records exist but are not tied to a web; answering 0 here keeps them apart from ids that
  // match nothing.
  if (s.GetRaitoSetObjectOriginal(id) != nullptr || s.GetSectionObjectOriginal(id) != nullptr ||
      s.GetPipeObjectOriginal(id) != nullptr || s.GetCboxObjectOriginal(id) != nullptr ||
      s.GetOboxObjectOriginal(id) != nullptr || s.GetUboxObjectOriginal(id) != nullptr ||
      s.GetEggObjectOriginal(id) != nullptr)
    return 0;
  return -1;
}

// Both flags choose one of four values: upper picks the span's end node, x the axis. A missing
// span or node also gives 0.0, so the value alone does not show whether the node was found.
double CDocNetwork::GetNodeCoordinate(int32_t spanId, bool x, bool upper) const {
  const CSpan* span = m_pObjectManager != nullptr ? m_pObjectManager->GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return 0.0;
  CNode* node = m_pObjectManager->GetNodeObjectOriginal(
      static_cast<int32_t>(upper ? span->GetUpperNodeId() : span->GetLowerNodeId()));
  if (node == nullptr) return 0.0;
  const CHxNode wrapper(node);
  return x ? wrapper.GetX() : wrapper.GetY();
}

// Without a store x and y are left untouched; otherwise the engine determines the point and the
// result.
bool CDocNetwork::GetSpanDistancePoint(int32_t spanId, double distance, double& x, double& y) const {
  if (m_pObjectManager == nullptr) return false;
  CProSimEx engine;
  return engine.get_spandistpos(m_pObjectManager.get(), spanId, distance, x, y);
}

// Adds up lengths along the walk until the sum reaches the distance. With lengths 10, 20 and 15, a
// distance of 25 stops at the second span, where the sum is 30. Past the end, say at 50, the
// result is false but spanId still receives the last span walked, or 0 for an empty walk. A list
// passed in spans takes precedence, and routeId is then not used.
bool CDocNetwork::FindSpanAtDistance(int32_t routeId, int32_t direction, int32_t* spanId,
                                     const RecordPtrList<const CSpan>* spans, double distance) const {
  std::vector<const CSpan*> walk;
  if (spans != nullptr) {
    walk.assign(spans->begin(), spans->end());
    // A list from the caller is turned round for any nonzero direction, while the store's list
    // below is turned round only for 1.
    if (direction != 0) std::reverse(walk.begin(), walk.end());
  } else if (m_pObjectManager != nullptr) {
    RecordPtrList<const CSpan> route;
    // The const view of the store selects the query that fills a list of const records.
    std::as_const(*m_pObjectManager).GetSpanObjectListFromRoute(static_cast<uint32_t>(routeId), false, route, true);
    walk.assign(route.begin(), route.end());
    if (direction == 1) std::reverse(walk.begin(), walk.end());
  }
  double sum = 0.0;
  for (const CSpan* span : walk) {
    sum += Length(span);
    // A distance exactly on a joint belongs to the span walked first: with lengths 10 and 20, a
    // distance of 10 gives the first span.
    if (sum >= distance) {
      if (spanId != nullptr) *spanId = static_cast<int32_t>(span->GetObjectId());
      return true;
    }
  }
  if (spanId != nullptr) *spanId = walk.empty() ? 0 : static_cast<int32_t>(walk.back()->GetObjectId());
  return false;
}

// Works in two modes. With a span number, the distance is already an offset within that span and
// is passed through without comparing it to the length. With number 0, it is measured from the
// upstream end of the route: for lengths 10, 20 and 15, a distance of 25 gives the second span and
// offset 15. Past the end, at 50, the answer is 0, with no fallback to the last span as in
// FindSpanAtDistance.
int32_t CDocNetwork::LocateOnRoute(double distance, int32_t routeId, int32_t spanNumber, double& offset) const {
  offset = 0.0;
  IdList ids;
  GetSortSpanIdList(routeId, ids);
  if (ids.empty()) return 0;
  if (spanNumber != 0) {
    offset = distance;
    return GetSpanIdByNo(routeId, spanNumber);
  }
  double before = 0.0;
  for (const int32_t id : ids) {
    const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id);
    // A listed id without a record ends the search, since the offsets of all later spans would
    // depend on its length.
    if (span == nullptr) return 0;
    const double sum = before + Length(span);
    if (sum >= distance) {
      offset = distance - before;
      return id;
    }
    before = sum;
  }
  return 0;
}

// Appends to sets without clearing it, which lets the route and web versions gather many spans
// into one list. False means that nothing was added.
bool CDocNetwork::GetAreaSetListOfSpan(int32_t spanId, RecordPtrList<CAreaSet>& sets) const {
  RecordPtrList<CAreaSet> own;
  if (m_pObjectManager == nullptr || !m_pObjectManager->GetAreaSetObjectList(spanId, own) || own.empty()) return false;
  if (own.size() >= 2)
    own.sort([](const CAreaSet* a, const CAreaSet* b) {
      // Set numbers are compared as integers, so 2 comes before 10, which a text comparison would
      // reverse.
      return a->GetSubAttributeInt(L"asratiosetnum", 0) < b->GetSubAttributeInt(L"asratiosetnum", 0);
    });
  // Splicing relinks the entries instead of copying them and leaves own empty.
  sets.splice(sets.end(), own);
  return true;
}

// With all false only the first span in flow order is asked, even if it has no area sets; later
// spans are not tried. The result is true even when nothing was added.
bool CDocNetwork::GetAreaSetListOfRoute(int32_t routeId, RecordPtrList<CAreaSet>& sets, bool all) const {
  IdList spans;
  GetSortSpanIdList(routeId, spans);
  for (const int32_t id : spans) {
    GetAreaSetListOfSpan(id, sets);
    if (!all) break;
  }
  return true;
}

bool CDocNetwork::GetAreaSetListOfWeb(int32_t webId, RecordPtrList<CAreaSet>& sets, bool all) const {
  RecordPtrList<CRoute> routes;
  if (m_pObjectManager != nullptr) m_pObjectManager->GetRouteObjectListFromWeb(webId, routes, true, true);
  // The all flag is applied per route, so false gathers the sets of each route's first span, not
  // just those of one span in the web.
  for (const CRoute* route : routes) GetAreaSetListOfRoute(static_cast<int32_t>(route->GetObjectId()), sets, all);
  return true;
}

// Replaces the contents of spans, unlike the area set lists, which append. Spans stay grouped by
// route, and sortRoutes decides only the order of the groups.
bool CDocNetwork::GetSpanListsOfWeb(int32_t webId, RecordPtrList<CSpan>& spans, bool sortRoutes, bool flow,
                                    bool sortedSpans) const {
  spans.clear();
  if (m_pObjectManager == nullptr) return true;
  IdList routes;
  GetRouteIdList(webId, routes);
  if (sortRoutes && !routes.empty()) m_pObjectManager->SortOrderRoute(routes, 0, -1);
  for (const int32_t id : routes) {
    RecordPtrList<CSpan> own;
    // The flow flag matters only together with sortedSpans. Both set pass false and true, the same
    // flags FindSpanAtDistance uses; sortedSpans alone passes true and true; without sortedSpans
    // both are false whatever flow says.
    m_pObjectManager->GetSpanObjectListFromRoute(id, sortedSpans && !flow, own, sortedSpans);
    spans.splice(spans.end(), own);
  }
  return true;
}

namespace {

// The total of one value over the span's area sets, and their number.
template <class Value>
double SumOverAreaSets(const CHxDoc& doc, int32_t spanId, int32_t& count, Value value) {
  RecordPtrList<CAreaSet> sets;
  doc.Network().GetAreaSetListOfSpan(spanId, sets);
  // The count is overwritten, not added to, so a caller that covers several spans must add up the
  // counts itself. A span without sets gives a count and a total of 0.
  count = static_cast<int32_t>(sets.size());
  double total = 0.0;
  for (CAreaSet* set : sets) total += value(CHxAreaSet(set));
  return total;
}

}  // namespace

// The count includes sets whose value is zero; the same holds for the two house sums below.
double CDocNetwork::GetSpanArea(int32_t spanId, int32_t& count) const {
  return SumOverAreaSets(m_doc, spanId, count, [](const CHxAreaSet& set) { return set.GetArea(); });
}

double CDocNetwork::GetSpanHousel(int32_t spanId, int32_t& count) const {
  return SumOverAreaSets(m_doc, spanId, count, [](const CHxAreaSet& set) { return set.GetHousel(); });
}

double CDocNetwork::GetSpanHouser(int32_t spanId, int32_t& count) const {
  return SumOverAreaSets(m_doc, spanId, count, [](const CHxAreaSet& set) { return set.GetHouser(); });
}

double CDocNetwork::GetSpanListArea(const IdList& spanIds, int32_t* count) const {
  double total = 0.0;
  int32_t sets = 0;
  for (const int32_t id : spanIds) {
    // GetSpanArea overwrites its count, so each span needs a variable of its own before it is
    // added to the sum.
    int32_t own = 0;
    total += GetSpanArea(id, own);
    sets += own;
  }
  if (count != nullptr) *count = sets;
  return total;
}

double CDocNetwork::SumSpanArea(int32_t spanId, SetSums& perSet) const {
  RecordPtrList<CAreaSet> sets;
  GetAreaSetListOfSpan(spanId, sets);
  double total = 0.0;
  for (const CAreaSet* set : sets) {
    const double area = set->GetSubAttributeDouble(L"asarea", 0.0);
    total += area;
    AddToSet(perSet, set->GetSubAttribute(L"asratiosetnum"), area);
  }
  return total;
}

void CDocNetwork::SumSpanHouses(int32_t spanId, double* left, SetSums& leftPerSet, double* right,
                                SetSums& rightPerSet) const {
  RecordPtrList<CAreaSet> sets;
  GetAreaSetListOfSpan(spanId, sets);
  double leftTotal = 0.0;
  double rightTotal = 0.0;
  for (const CAreaSet* set : sets) {
    const std::wstring number = set->GetSubAttribute(L"asratiosetnum");
    const double l = set->GetSubAttributeDouble(L"ashousel", 0.0);
    const double r = set->GetSubAttributeDouble(L"ashouser", 0.0);
    leftTotal += l;
    rightTotal += r;
    // Both maps get an entry for each set met, even when one side is zero, so they gain the same
    // keys.
    AddToSet(leftPerSet, number, l);
    AddToSet(rightPerSet, number, r);
  }
  // The totals are optional and overwrite the caller's values, whereas the maps above are added
  // to.
  if (left != nullptr) *left = leftTotal;
  if (right != nullptr) *right = rightTotal;
}

namespace {

// The spans a route sum covers: from the n-th in flow order (a negative n: the last) to the end;
// 0 or a number beyond the route covers none.
IdList SpansFrom(const IdList& spans, int32_t first) {
  const auto count = static_cast<int32_t>(spans.size());
  if (first == 0 || first > count || count == 0) return {};
  // Turns the number into how many leading spans to drop. For four spans, 1 drops none, 3 drops
  // two and leaves the third and fourth, and -1 drops three and leaves only the last.
  const int32_t start = first < 0 ? count - 1 : first - 1;
  IdList selected = spans;
  for (int32_t i = 0; i < start; ++i) selected.pop_front();
  return selected;
}

}  // namespace

// A firstSpanNo of 1 covers the whole route. As perSet is not cleared, the sums of several routes
// can be gathered in one map; the return value covers this route only.
double CDocNetwork::SumRouteArea(int32_t routeId, SetSums& perSet, int32_t firstSpanNo) const {
  IdList spans;
  GetSortSpanIdList(routeId, spans);
  double total = 0.0;
  for (const int32_t id : SpansFrom(spans, firstSpanNo)) total += SumSpanArea(id, perSet);
  return total;
}

void CDocNetwork::SumRouteHouses(int32_t routeId, double* left, SetSums& leftPerSet, double* right,
                                 SetSums& rightPerSet, int32_t firstSpanNo) const {
  IdList spans;
  GetSortSpanIdList(routeId, spans);
  double leftTotal = 0.0;
  double rightTotal = 0.0;
  for (const int32_t id : SpansFrom(spans, firstSpanNo)) {
    double l = 0.0;
    double r = 0.0;
    // The span call overwrites l and r but adds to the maps, so only the two totals have to be
    // added up here.
    SumSpanHouses(id, &l, leftPerSet, &r, rightPerSet);
    leftTotal += l;
    rightTotal += r;
  }
  if (left != nullptr) *left = leftTotal;
  if (right != nullptr) *right = rightTotal;
}

namespace {

// Without comments the text keeps what it held; otherwise it is replaced. "a" and "b" become
// "a,b", and an empty comment still gets its comma, so "a" and "" become "a,".
void JoinComments(const StringArray& comments, std::wstring& text) {
  if (comments.empty()) return;
  text.clear();
  for (std::size_t i = 0; i < comments.size(); ++i) text += (i == 0 ? L"" : L",") + comments[i];
}

}  // namespace

// When the result is false, or when the store returns no comments, text keeps the caller's value,
// so the caller should set it beforehand. The numbers are filled by the store's query but not
// passed on.
bool CDocNetwork::GetAreaInqHouseArea(int32_t areaInqId, double& houses, double& area, std::wstring& text) const {
  StringArray numbers;
  StringArray comments;
  if (m_pObjectManager == nullptr ||
      !m_pObjectManager->GetSumHouseAreaOfAreainq(static_cast<uint32_t>(areaInqId), houses, area, numbers, comments))
    return false;
  JoinComments(comments, text);
  return true;
}

// The counterpart of GetAreaInqHouseArea for area outflows, with the same rule for text.
bool CDocNetwork::GetAreaOutqHouseArea(int32_t areaOutqId, double& houses, double& area, std::wstring& text) const {
  StringArray numbers;
  StringArray comments;
  if (m_pObjectManager == nullptr ||
      !m_pObjectManager->GetSumHouseAreaOfAreaoutq(static_cast<uint32_t>(areaOutqId), houses, area, numbers, comments))
    return false;
  JoinComments(comments, text);
  return true;
}

}  // namespace dw::doc
