// The route order and the lists of the route's related records, resolved against that order.
#include <algorithm>
#include <span>
#include <unordered_map>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/gradient_stats.h"
#include "solver/span/record_reads.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"

using namespace dw::solver;

// Reads the span order of a route and ties the route's related records (inflows, outflows, ground
// points, crossings, laterals) to its spans. set_RouteLengNum has to run first, because the list
// setters test record numbers against the span count it stores. Each list setter gets a route-wide
// result from RouteResolution, which reuses a kept one when a route cache is present, and then
// takes from it what concerns the current span. Crossings and laterals of that span are also sized
// and given an elevation when reporting is on, and those that fail leave its lists.
bool CSpanCale::set_RouteLengNum(CRouteCache* cache) {
  m_routeOrder.reset();
  if (cache != nullptr) {
    m_routeOrder = cache->Share(*m_pObjectManager, m_nRouteId);
  } else if (auto own = std::make_shared<CRouteCache::RouteOrder>(); ReadRouteOrder(*m_pObjectManager, m_nRouteId, *own)) {
    m_routeOrder = std::move(own);
  }
  // A failed read and an unknown route both end here with a null order. The span count and the
  // distance below then keep their earlier values, so a caller must not go on to the lists after
  // false.
  if (!m_routeOrder) {
    MakeMessage(IDS_SV_NO_SPAN_DATA, 0);
    return false;
  }
  // ListBySpanNumber and PlaceOnRoute take this count as the highest span number a record may
  // name.
  m_nRouteSpanNum = static_cast<int32_t>(m_routeOrder->spanIds.size());
  m_dRouteDistance = m_routeOrder->Above(m_nSpanId);
  return true;
}

// Returns true when there are ids to walk through. The list is emptied first, so after an unknown
// group it is empty and holds nothing from an earlier call. The meaning of key depends on the
// group: a route, span or node id.
bool CSpanCale::RelatedIds(CRouteCache::Related group, int32_t key, dw::IdList& ids) const {
  ids.clear();
  if (m_pRouteCache != nullptr) {
    const std::span<const int32_t> found = m_pRouteCache->Ids(*m_pObjectManager, group, key);
    // The ids are copied out of the cache's view. Callers ask for further groups while they walk
    // this list, as set_lstIcpInq does, and their list must not hang on the cache's storage.
    ids.assign(found.begin(), found.end());
    return !ids.empty();
  }
  const CObjectManager& store = *m_pObjectManager;
  switch (group) {
    case CRouteCache::Related::kAreaSetOfSpan: return store.GetAreaSetIdList(key, ids);
    case CRouteCache::Related::kAreatsetOfSpan: return store.GetAreatsetIdList(key, ids);
    case CRouteCache::Related::kAreaInqOfRoute: return store.GetAreaInqIdList(key, ids);
    case CRouteCache::Related::kAreaOutqOfRoute: return store.GetAreaOutqIdList(key, ids);
    case CRouteCache::Related::kFixInqOfRoute: return store.GetFixInqIdList(key, ids);
    case CRouteCache::Related::kMountInqOfRoute: return store.GetMountInqIdList(key, ids);
    case CRouteCache::Related::kOutqOfRoute: return store.GetOutqIdList(key, ids);
    case CRouteCache::Related::kIcpInqOfNode: return store.GetIcpInqIdList(key, ids);
    case CRouteCache::Related::kGlChangeOfRoute: return store.GetGlChangeIdList(key, ids);
    case CRouteCache::Related::kLateralOfRoute: return store.GetLateralIdList(key, ids);
    case CRouteCache::Related::kIntPosOfObject: return store.GetIntPosIdList(key, ids);
    case CRouteCache::Related::kSpanOfRoute: return store.GetSpanIdList(key, ids);
    case CRouteCache::Related::kSpanAtNode: return store.GetConnectALlSpanToNode(key, ids);
    // kCount names no group of records; it falls through to false like a group without ids.
    case CRouteCache::Related::kCount: break;
  }
  return false;
}

// Finds the web the node belongs to and looks for the node among that web's flow ends. Without a
// cache, a failed query of the ends counts as "not a flow end".
bool CSpanCale::IsFlowEndOfItsWeb(int32_t nodeId) const {
  if (m_pRouteCache != nullptr) {
    return m_pRouteCache->IsFlowEnd(*m_pObjectManager, m_pRouteCache->WebOfNode(*m_pObjectManager, nodeId), nodeId);
  }
  dw::IdList ends;
  const int32_t web = m_pObjectManager->GetWebIdFromNode(m_pObjectManager->GetNodeObjectOriginal(nodeId));
  return m_pObjectManager->GetFlowEndNodeIdList(web, ends) && std::find(ends.begin(), ends.end(), nodeId) != ends.end();
}

namespace {

// A route's records placed by span number; its groups are by that number.
template <class T>
struct NumberedRecords : KeyedRecords<T> {
  int32_t pastTheEnd = 0;  // records left out for a number past the route's last span
};

// A route's interceptor inflows; the valid ones are grouped by their node.
struct InterceptedRecords : KeyedRecords<CIcpInq> {
  // The verdict is stored beside the inflow because a kept resolution serves later set-ups too:
  // set_lstIcpInq reads it for the current upper node without testing the source node again.
  struct AtTop {
    CIcpInq* inflow;
    bool valid;  // the intercepted flow comes from a flow end of its own web
  };
  // Every inflow at the upper node of a route span (valid or not), by that node.
  std::unordered_map<int32_t, std::vector<AtTop>> atNode;
};

// A route's ground-level change points; the placed ones are grouped by the span they lie on.
struct PlacedRecords : KeyedRecords<CGlChange> {
  // Kept with the placed points so that a later set-up, which does not place anything again, can
  // still say the refusals that belong to its span.
  std::vector<PlacementRefusal> refusals;  // in list order
};

}  // namespace

// Returns the route's resolved records of one group, calling make on an empty R when nothing is
// kept yet. Whatever make writes into the records is therefore written once per kept resolution,
// not at every span's set-up. Work that must follow the current span belongs after this call, not
// inside make.
template <class R, class Make>
std::shared_ptr<R> CSpanCale::RouteResolution(CRouteCache::Related group, Make make) {
  if (m_pRouteCache != nullptr) {
    // The cache holds the result as void, and the cast back is unchecked. Every caller of a group
    // must therefore use the same R for it.
    if (std::shared_ptr<void> kept = m_pRouteCache->Derived(group, m_nRouteId)) return std::static_pointer_cast<R>(kept);
  }
  auto made = std::make_shared<R>();
  // make may return early when the route has no records. The empty result is kept as well, so the
  // question is not put again for the next span.
  make(*made);
  if constexpr (requires { made->Seal(); }) made->Seal();
  if (m_pRouteCache != nullptr) {
    made->kept = true;
    m_pRouteCache->KeepDerived(group, m_nRouteId, made);
  }
  return made;
}

// Resolves records that name their span by number and writes the matching span's id into them. On
// a route of 3 spans, a record with number 2 gets the id of the span whose "spno" is 2, and one
// with number 4 is left out and counted. A number at or below the count that matches no span is
// still listed under that number, with its id attribute left as stored.
template <class T, class Getter>
void CSpanCale::ListBySpanNumber(RouteRecords<T>& list, CRouteCache::Related group, Getter find,
                                 dw::CAttributeName numberKey, dw::CAttributeName idKey, uint32_t message, bool report) {
  const auto route = RouteResolution<NumberedRecords<T>>(group, [&](NumberedRecords<T>& resolved) {
    dw::IdList found;
    if (!RelatedIds(group, m_nRouteId, found)) return;
    // The route's spans by their number, the first in route order winning, read once for all
    // the records.
    std::unordered_map<int32_t, int32_t> spanByNumber;
    // emplace does not replace an existing entry, which is what lets the first span in route order
    // win when a number occurs twice.
    spanByNumber.reserve(RouteSpanIds().size());
    for (int32_t spanId : RouteSpanIds())
      if (const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(spanId))
        spanByNumber.emplace(span->GetSubAttributeInt(dw::AttrKey<L"spno">(), 0), spanId);
    for (int32_t id : found) {
      T* record = find(id);
      if (record == nullptr) continue;
      const int32_t n = record->GetSubAttributeInt(numberKey, 0);
      if (n > m_nRouteSpanNum) {
        // Counted instead of reported here, since this code does not run again once the resolution
        // is kept; the messages are given after the list is shared.
        ++resolved.pastTheEnd;
        continue;
      }
      if (const auto span = spanByNumber.find(n); span != spanByNumber.end()) record->WriteSubAttributeInt(idKey, span->second);
      resolved.Add(n, record);
    }
  });
  list.Share(route);
  // Each set-up of the route's spans says so, as each listed the whole route.
  if (report)
    for (int32_t i = 0; i < route->pastTheEnd; ++i) MakeMessage(message, 0);
}

// This setter and the four after it differ in the group, the lookup, the attribute pair (span
// number read, span id written) and the message for a number past the end. Their common behaviour
// is in ListBySpanNumber.
void CSpanCale::set_lstAreaInq(bool report) {
  ListBySpanNumber(m_lstAreaInq, CRouteCache::Related::kAreaInqOfRoute,
                   [&](int32_t id) { return m_pObjectManager->GetAreaInqObjectOriginal(id); }, dw::AttrKey<L"arspannum">(),
                   dw::AttrKey<L"arspanid">(), IDS_SV_AREAINQ_BAD_SPANNUM, report);
}
void CSpanCale::set_lstAreaOutq(bool report) {
  ListBySpanNumber(m_lstAreaOutq, CRouteCache::Related::kAreaOutqOfRoute,
                   [&](int32_t id) { return m_pObjectManager->GetAreaOutqObjectOriginal(id); }, dw::AttrKey<L"aospannum">(),
                   dw::AttrKey<L"aospanid">(), IDS_SV_AREAOUTQ_BAD_SPANNUM, report);
}
void CSpanCale::set_lstFixInq(bool report) {
  ListBySpanNumber(m_lstFixInq, CRouteCache::Related::kFixInqOfRoute,
                   [&](int32_t id) { return m_pObjectManager->GetFixInqObjectOriginal(id); }, dw::AttrKey<L"fxspannum">(),
                   dw::AttrKey<L"fxspanid">(), IDS_SV_FIXINQ_BAD_SPANNUM, report);
}
void CSpanCale::set_lstMountInq(bool report) {
  ListBySpanNumber(m_lstMountInq, CRouteCache::Related::kMountInqOfRoute,
                   [&](int32_t id) { return m_pObjectManager->GetMountInqObjectOriginal(id); }, dw::AttrKey<L"mtspannum">(),
                   dw::AttrKey<L"mtspanid">(), IDS_SV_MOUNTINQ_BAD_SPANNUM, report);
}
void CSpanCale::set_lstOutq(bool report) {
  ListBySpanNumber(m_lstOutq, CRouteCache::Related::kOutqOfRoute,
                   [&](int32_t id) { return m_pObjectManager->GetOutqObjectOriginal(id); }, dw::AttrKey<L"oqspannum">(),
                   dw::AttrKey<L"oqspanid">(), IDS_SV_OUTQ_BAD_SPANNUM, report);
}

// Works in two stages. The resolution gathers the inflows at the upper nodes of all the route's
// spans and judges their source nodes; then the inflows at this span's upper node are reported or
// have their flow computed. The second stage runs at every set-up, so it uses the flows the
// connected spans carry at that moment.
void CSpanCale::set_lstIcpInq(bool report) {
  // The route's resolution is kept under the route's id in the group of the inflows by node.
  const auto route = RouteResolution<InterceptedRecords>(CRouteCache::Related::kIcpInqOfNode, [&](InterceptedRecords& resolved) {
    dw::IdList spans;
    if (!RelatedIds(CRouteCache::Related::kSpanOfRoute, m_nRouteId, spans)) return;
    for (int32_t spanId : spans) {
      const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(spanId);
      if (span == nullptr) continue;
      const auto node = static_cast<int32_t>(span->GetUpperNodeId());
      dw::IdList ids;
      if (!RelatedIds(CRouteCache::Related::kIcpInqOfNode, node, ids)) continue;
      for (int32_t id : ids) {
        CIcpInq* inflow = m_pObjectManager->GetIcpInqObjectOriginal(id);
        if (inflow == nullptr) continue;
        const int32_t source = inflow->GetSubAttributeInt(dw::AttrKey<L"icinnodeid">(), 0);
        // The source node has to exist and be a flow end of its own web. The existence test comes
        // first, so a missing node is never passed on to the web lookup.
        const bool valid = m_pObjectManager->GetNodeObjectOriginal(source) != nullptr && IsFlowEndOfItsWeb(source);
        // Invalid inflows are recorded here too, otherwise the set-up of the span below the node
        // could not report them. The shared list gets the valid ones alone.
        resolved.atNode[node].push_back({inflow, valid});
        if (!valid) continue;
        resolved.Add(static_cast<int32_t>(inflow->GetNodeID()), inflow);
      }
    }
  });
  m_lstIcpInq.Share(route);
  const auto here = route->atNode.find(m_nUpperNodeId);
  // The route's list has been shared already; a span with no inflow at its upper node has nothing
  // more to do.
  if (here == route->atNode.end()) return;
  for (const InterceptedRecords::AtTop& top : here->second) {
    if (!top.valid) {
      if (report) MakeMessage(IDS_SV_ICPINQ_INVALID, 0);
      continue;
    }
    static const dw::CAttributeName kFlows[3] = {dw::AttrKey<L"spqrall">(), dw::AttrKey<L"sewageqrall">(),
                                                 dw::AttrKey<L"rainqrall">()};
    CIcpInq* inflow = top.inflow;
    // With a read-only store the flow is not recomputed, but invalid inflows are still reported by
    // the branch above.
    if (m_bStoreReadOnly) continue;
    const int32_t source = inflow->GetSubAttributeInt(dw::AttrKey<L"icinnodeid">(), 0);
    const int32_t which = inflow->GetSubAttributeInt(dw::AttrKey<L"icinqflg">(), 0);
    double sum = 0.0;
    dw::IdList connected;
    // A selector outside 0-2 names no flow: such an inflow carries nothing.
    if (which >= 0 && which <= 2 && RelatedIds(CRouteCache::Related::kSpanAtNode, source, connected)) {
      for (int32_t c : connected) {
        const CSpan* from = m_pObjectManager->GetSpanObjectOriginal(c);
        // A connected span without a section name contributes nothing to the sum.
        if (from != nullptr && !dw::solver::IsBlankAttribute(*from, dw::AttrKey<L"spsecrecname">())) {
          sum += from->GetSubAttributeDouble(kFlows[which], 0.0);
        }
      }
    }
    // The flow is the coefficient times the sum over the connected spans. With spans of 0.2 and
    // 0.3 and a coefficient of 0.5 it becomes 0.25. An unusable selector or no connected span
    // leaves the sum at 0, and that 0 is written too, replacing an older value.
    inflow->WriteSubAttributeDouble(dw::AttrKey<L"icinq">(), inflow->GetSubAttributeDouble(dw::AttrKey<L"icinqcoef">(), 0.0) * sum, 13);
  }
}

// A refusal is said by the set-up of one span number, so scanning all the spans of a route does
// not repeat it. Refusals that concern the route as a whole carry number 1 and are said at the
// first span. Message 0 stays silent.
void CSpanCale::SayRefusal(const PlacementRefusal& refusal, bool report) {
  if (report && refusal.message != 0 && refusal.spanNumber == m_nSpanNo) MakeMessage(refusal.message, 0);
}

// Turns the entered position of a record into a span id and a distance from that span's upper end.
// A span number from 1 up means the distance is measured within that span, 0 means it is measured
// along the whole route, and a negative number is refused. The entered number, distance and
// direction are read but not changed, so placing the record again starts from the same input.
bool CSpanCale::PlaceOnRoute(CPipeObject& record, const PlaceKeys& keys, PlacementRefusal& refusal) {
  refusal = PlacementRefusal{};
  const int32_t k = record.GetSubAttributeInt(keys.spanNum, 0);
  double x = record.GetSubAttributeDouble(keys.inDist, 0.0);
  const bool fromBottom = record.GetSubAttributeInt(keys.distDir, 0) == 1;
  // Clears the span id, so that a record placed earlier does not stay attached to its old span,
  // and also the profile flag where the record kind has one. It returns false to let the callers
  // below refuse and leave in one statement.
  const auto reject = [&](uint32_t message, int32_t sayAt) {
    record.WriteSubAttribute(keys.spanId, L"0");
    if (keys.profileFlag) record.WriteSubAttribute(*keys.profileFlag, L"0");
    refusal = PlacementRefusal{message, sayAt};
    return false;
  };
  const auto place = [&](size_t index, double distance) {
    record.WriteSubAttributeInt(keys.spanId, RouteSpanIds()[index]);
    record.WriteSubAttributeDouble(keys.dist, distance, 13);
    return true;
  };
  // No span carries such a number, so the refusal is addressed to span 1. Testing this first also
  // keeps the index below within the route.
  if (k > m_nRouteSpanNum) {
    record.WriteSubAttribute(keys.spanId, L"0");
    refusal = PlacementRefusal{keys.badNumber, 1};
    return false;
  }
  if (k >= 1) {
    const auto index = static_cast<size_t>(k - 1);
    const double length = RouteSpanLengths()[index];
    // zun_compare_double gives a positive result when its second argument is the larger one, so
    // this refuses a distance longer than the span. Swapping the arguments would turn the test
    // round. A distance equal to the length is accepted.
    if (zun_compare_double(length, x, 1e-10) > 0) return reject(keys.beyondSpan, k);
    // A distance entered from the lower end is turned round: 10 from the bottom of a span of 30 is
    // stored as 20.
    return place(index, fromBottom ? length - x : x);
  }
  double total = 0.0;
  for (double length : RouteSpanLengths()) total += length;
  if (k < 0 || zun_compare_double(total, x, 1e-10) > 0) return reject(keys.beyondRoute, 1);
  // From here on x runs from the top of the route. With spans of 30 and 40, a point 50 from the
  // bottom becomes x = 20 and lies on the first span.
  if (fromBottom) x = total - x;
  double c = 0.0;
  for (size_t i = 0; i < RouteSpanLengths().size(); ++i) {
    // c is the length of the spans already passed. With spans of 30 and 40, x = 50 fails against
    // 30 and passes against 70, giving the second span at 20. The test is strict, so x = 30, right
    // on the joint, goes to the second span at distance 0.
    if (zun_compare_double(x, c + RouteSpanLengths()[i], 1e-10) > 0) return place(i, x - c);
    c += RouteSpanLengths()[i];
  }
  // The very end of the route passes no strict test in the loop: x = 70 on spans of 30 and 40
  // arrives here and is put on the last span at its full length, 40. A route without spans has no
  // last span and is refused below.
  if (!RouteSpanLengths().empty() && zun_same_double(c, total, 1e-10)) {
    return place(RouteSpanLengths().size() - 1, RouteSpanLengths().back());
  }
  return reject(keys.beyondRoute, 1);
}

// Places the route's ground points through the shared resolution, then makes a sorted list of the
// points on this span. With reporting on, points whose height is relative to the ground also get
// their elevation.
void CSpanCale::set_lstGlChange(bool report) {
  m_lstGlChangeSpan.clear();
  const auto route = RouteResolution<PlacedRecords>(CRouteCache::Related::kGlChangeOfRoute, [&](PlacedRecords& resolved) {
    dw::IdList ids;
    if (!RelatedIds(CRouteCache::Related::kGlChangeOfRoute, m_nRouteId, ids)) return;
    const PlaceKeys keys{dw::AttrKey<L"glspannum">(), dw::AttrKey<L"glindist">(), dw::AttrKey<L"gldistdir">(),
                         dw::AttrKey<L"glspanid">(), dw::AttrKey<L"gldist">(), std::nullopt,
                         IDS_SV_GL_BAD_SPANNUM, IDS_SV_GL_BEYOND_SPAN, IDS_SV_GL_BEYOND_ROUTE};
    for (int32_t id : ids) {
      CGlChange* point = m_pObjectManager->GetGlChangeObjectOriginal(id);
      if (point == nullptr) continue;
      PlacementRefusal refusal;
      if (!PlaceOnRoute(*point, keys, refusal)) {
        resolved.refusals.push_back(refusal);
        continue;
      }
      if (point->GetSubAttributeInt(dw::AttrKey<L"glhilevel">(), 0) == 1) {
        // At "glhilevel" 1 the entered height already is the elevation and is copied unchanged. It
        // depends on no span, so it can be done once for the whole route.
        point->WriteSubAttribute(dw::AttrKey<L"glelev">(), point->GetSubAttribute(dw::AttrKey<L"glinhi">()));
      }
      // The group key is the span id that PlaceOnRoute has just written, so it must be read after
      // the placement.
      resolved.Add(point->GetSubAttributeInt(dw::AttrKey<L"glspanid">(), 0), point);
    }
  });
  m_lstGlChange.Share(route);
  for (const PlacementRefusal& refusal : route->refusals) SayRefusal(refusal, report);
  const std::span<CGlChange* const> own = route->At(m_nSpanId);
  // Copied because the sort below reorders the list, and the route's own list is shared with the
  // other spans.
  m_lstGlChangeSpan.assign(own.begin(), own.end());
  // A span holds a few points: sorted in place by insertion, which keeps the order of equal
  // points as the list's sort did and takes no buffer.
  for (std::size_t i = 1; i < m_lstGlChangeSpan.size(); ++i) {
    CGlChange* point = m_lstGlChangeSpan[i];
    std::size_t j = i;
    for (; j > 0 && CompareGlChange(point, m_lstGlChangeSpan[j - 1]) < 0; --j) m_lstGlChangeSpan[j] = m_lstGlChangeSpan[j - 1];
    m_lstGlChangeSpan[j] = point;
  }
  if (!report) return;
  for (CGlChange* point : m_lstGlChangeSpan) {
    if (point->GetSubAttributeInt(dw::AttrKey<L"glhilevel">(), 0) != 0) continue;
    double level = 0.0;
    const double d = point->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0);
    // "gltype" 1 measures from the old ground line, any other value from the new one. A result of
    // 0 means no level was found, and the stored elevation is then left alone.
    const int32_t ok = point->GetSubAttributeInt(dw::AttrKey<L"gltype">(), 0) == 1 ? getSpanOldGlPt(d, 1, &level, 1, 1e-5)
                                                                    : getSpanNewGlPt(d, 1, &level, 1, 1e-5);
    // The entered height counts downwards from the ground: a level of 12.5 and a height of 1.2
    // give 11.3.
    if (ok != 0) point->WriteSubAttributeDouble(dw::AttrKey<L"glelev">(), level - point->GetSubAttributeDouble(dw::AttrKey<L"glinhi">(), 0.0), 13);
  }
}

namespace {

// A set-up's route-wide lists: the route's own (shared) when none of this span's records was
// refused by its sizing, else copies without those records and the objects beside them.
template <class T>
void TakeRouteLists(const std::shared_ptr<RoutePlacements<T>>& route, const std::vector<const T*>& refused,
                    std::shared_ptr<const std::list<T*>>& records, std::shared_ptr<const std::list<CPipeObject*>>* objects) {
  if (refused.empty()) {
    // The pointer addresses the list inside the resolution but shares ownership of the whole
    // resolution. The list therefore stays alive as long as a span holds it, even if the cache
    // lets go.
    records = std::shared_ptr<const std::list<T*>>(route, &route->records);
    if (objects != nullptr) *objects = std::shared_ptr<const std::list<CPipeObject*>>(route, &route->objects);
    return;
  }
  auto ownRecords = std::make_shared<std::list<T*>>();
  auto ownObjects = std::make_shared<std::list<CPipeObject*>>();
  auto object = route->objects.begin();
  for (T* record : route->records) {
    // The two route lists run in parallel, one object for each record. The iterator has to advance
    // before the refusal test, or every object after a refused record would be paired with the
    // wrong one.
    CPipeObject* beside = *object++;
    if (std::find(refused.begin(), refused.end(), record) != refused.end()) continue;
    ownRecords->push_back(record);
    ownObjects->push_back(beside);
  }
  records = std::move(ownRecords);
  if (objects != nullptr) *objects = std::move(ownObjects);
}

}  // namespace

// Crossings and laterals are placed on the route once (kept in the scan's route cache), and each
// span's set-up sizes only its own: placing them all at every set-up made a set-up cost its route.
template <class T, class Find, class Beside, class Size, class Keep>
std::shared_ptr<RoutePlacements<T>> CSpanCale::PlaceOnRoutesSpans(CRouteCache::Related group, const PlaceKeys& keys,
                                                                  Find find, Beside beside, Size size, Keep keep,
                                                                  bool report, std::vector<const T*>& refused) {
  // Placement covers the whole route and can be kept; sizing follows in the loop below, for the
  // steps of this span. Ids without a record are skipped.
  const auto route = RouteResolution<RoutePlacements<T>>(group, [&](RoutePlacements<T>& resolved) {
    dw::IdList ids;
    if (!RelatedIds(group, m_nRouteId, ids)) return;
    for (int32_t id : ids) {
      T* record = find(id);
      if (record == nullptr) continue;
      if (PlacementRefusal refusal; !PlaceOnRoute(*record, keys, refusal)) {
        resolved.Refuse(record, refusal);
        continue;
      }
      resolved.Place(record, beside(*record), record->GetSubAttributeInt(keys.spanId, 0));
    }
  });
  for (std::size_t index : route->StepsOf(m_nSpanId, m_nSpanNo)) {
    const typename RoutePlacements<T>::Step& step = route->steps[index];
    if (!step.placed) {
      SayRefusal(step.refusal, report);
      continue;
    }
    // Sizing is tied to reporting: without it, size is not called, nothing is refused here, and
    // the records go into the span's lists with the sizes and elevations they already have.
    if (report && !size(step.record)) {
      if (step.crossed != nullptr) refused.push_back(step.record);  // only those are in the route's lists
      continue;
    }
    // A placed record with no object beside it is not handed on, so keep can rely on a non-null
    // object.
    if (step.crossed != nullptr) keep(step.record, step.crossed);
  }
  return route;
}

// Fills the crossings of this span and of its route. The resolution is asked for under the route's
// id, and CrossedObject finds what lies on the other side of each position.
bool CSpanCale::set_lstIntersDat(bool report) {
  m_lstIntersSpan.clear();
  m_lstInterPosSpan.clear();
  const PlaceKeys keys{dw::AttrKey<L"ipspannum">(), dw::AttrKey<L"ipindist">(), dw::AttrKey<L"ipdistdir">(),
                       dw::AttrKey<L"ipspanid">(), dw::AttrKey<L"ipdist">(), dw::AttrKey<L"ipprofiledefflg">(),
                       IDS_SV_IP_BAD_SPANNUM, IDS_SV_IP_BEYOND_SPAN, IDS_SV_IP_BEYOND_ROUTE};
  std::vector<const CIntPos*> refused;
  const auto route = PlaceOnRoutesSpans<CIntPos>(
      CRouteCache::Related::kIntPosOfObject, keys, [&](int32_t id) { return m_pObjectManager->GetIntPosObjectOriginal(id); },
      [&](const CIntPos& position) { return CrossedObject(position); },
      [&](CIntPos* position) { return SetIntPosInvSize(position); },
      [&](CIntPos* position, CPipeObject* crossed) {
        // Both lists grow together, so the same place in each gives a position and the object it
        // crosses.
        m_lstInterPosSpan.push_back(position);
        m_lstIntersSpan.push_back(crossed);
      },
      report, refused);
  TakeRouteLists(route, refused, m_lstInterPos, &m_lstInters);
  return true;
}

bool CSpanCale::set_lstLateral(bool report) {
  m_lstLateralSpan.clear();
  const PlaceKeys keys{dw::AttrKey<L"laspannum">(), dw::AttrKey<L"laindist">(), dw::AttrKey<L"ladistdir">(),
                       dw::AttrKey<L"laspanid">(), dw::AttrKey<L"ladist">(), dw::AttrKey<L"laprofiledefflg">(),
                       IDS_SV_LA_BAD_SPANNUM, IDS_SV_LA_BEYOND_SPAN, IDS_SV_LA_BEYOND_ROUTE};
  std::vector<const CLateral*> refused;
  // A lateral stands for itself on the route.
  const auto route = PlaceOnRoutesSpans<CLateral>(
      CRouteCache::Related::kLateralOfRoute, keys, [&](int32_t id) { return m_pObjectManager->GetLateralObjectOriginal(id); },
      [](CLateral& lateral) -> CPipeObject* { return &lateral; }, [&](CLateral* lateral) { return SetLateralInvSize(lateral); },
      [&](CLateral* lateral, CPipeObject*) { m_lstLateralSpan.push_back(lateral); }, report, refused);
  // No object list is asked for, because here the object beside a record is the lateral itself.
  TakeRouteLists(route, refused, m_lstLateral, nullptr);
  return true;
}

// Searches the route-wide list, so a position on another span of the route is found as well. That
// list has to be set beforehand, as the pointer is dereferenced without a test.
bool CSpanCale::IsSpanIntpos(int32_t id) const {
  return std::any_of(m_lstInterPos->begin(), m_lstInterPos->end(),
                     [&](const CIntPos* p) { return dw::ObjectIdOf(*p) == id; });
}

bool CSpanCale::IsSpanLateral(int32_t id) const {
  return std::any_of(m_lstLateral->begin(), m_lstLateral->end(),
                     [&](const CLateral* p) { return dw::ObjectIdOf(*p) == id; });
}

// The route may be stored on either side of the position, and the opposite id is looked up. With
// the route first, an obstacle takes precedence over a span; with the route second, an obstacle
// alone is looked for. Null means that nothing was found or that the position does not name this
// route.
CPipeObject* CSpanCale::CrossedObject(const CIntPos& position) const {
  const auto first = static_cast<int32_t>(position.GetObj1Id());
  const auto second = static_cast<int32_t>(position.GetObj2Id());
  if (first == m_nRouteId) {
    if (CInters* obstacle = m_pObjectManager->GetIntersObjectOriginal(second)) return obstacle;
    return m_pObjectManager->GetSpanObjectOriginal(second);
  }
  if (second == m_nRouteId) return m_pObjectManager->GetIntersObjectOriginal(first);
  return nullptr;
}

namespace {

// w is the outer width, hu the height from the inner bottom to the outer top, and hb the part
// below the inner bottom, so hu + hb is the outer height. hi is the inner height, tt and tb the
// top and bottom thickness. Obstacles sized without the catalogue fill w, hu and hb and leave the
// rest 0.
struct Sizes {
  double w = 0, hu = 0, hb = 0, hi = 0, tt = 0, tb = 0;
  int32_t id = 0;
};

// The sizes of a catalogue section by its kind text; false for a kind outside the five.
bool SectionSizes(const CObjectManager& store, const std::wstring& name, Sizes& out) {
  std::wstring kind;
  out.id = static_cast<int32_t>(store.GetSectRecId(name, kind, nullptr));
  if (out.id == 0) return false;
  const CPipeObject* shape = nullptr;
  dw::CAttributeName width, height, top, bottom;
  if (kind == L"pipe" || kind == L"egg") {
    shape = kind == L"pipe" ? static_cast<const CPipeObject*>(store.GetPipeObjectOriginal(out.id))
                            : store.GetEggObjectOriginal(out.id);
    // A pipe or egg section has a single size and a single thickness, which serve for both
    // directions and for top and bottom.
    width = height = kind == L"pipe" ? dw::AttrKey<L"pedia">() : dw::AttrKey<L"egdia">();
    top = bottom = kind == L"pipe" ? dw::AttrKey<L"pethick">() : dw::AttrKey<L"egthick">();
  } else if (kind == L"cbox") {
    shape = store.GetCboxObjectOriginal(out.id);
    width = dw::AttrKey<L"cbwidth">(), height = dw::AttrKey<L"cbheight">(), top = dw::AttrKey<L"cbtthick">(),
    bottom = dw::AttrKey<L"cbbthick">();
  } else if (kind == L"obox") {
    shape = store.GetOboxObjectOriginal(out.id);
    width = dw::AttrKey<L"obbwidth">(), height = dw::AttrKey<L"obheight">(), top = dw::AttrKey<L"obtthick">(),
    bottom = dw::AttrKey<L"obbthick">();
  } else if (kind == L"ubox") {
    shape = store.GetUboxObjectOriginal(out.id);
    width = dw::AttrKey<L"ubbwidth">(), height = dw::AttrKey<L"ubheight">(), top = dw::AttrKey<L"ubtthick">(),
    bottom = dw::AttrKey<L"ubbthick">();
  }
  if (shape == nullptr) return false;
  const double w = shape->GetSubAttributeDouble(width, 0.0);
  out.hi = shape->GetSubAttributeDouble(height, 0.0);
  out.tt = shape->GetSubAttributeDouble(top, 0.0);
  out.tb = shape->GetSubAttributeDouble(bottom, 0.0);
  // The side walls are taken to be as thick as the top. A pipe of 300 with a thickness of 30 gives
  // w = 360, hu = 330 and hb = 30, an outer height of 360.
  out.w = w + 2.0 * out.tt;
  out.hu = out.hi + out.tt;
  out.hb = out.tb;
  return true;
}

// Writes through every pointer, so none may be null.
void HandOut(const Sizes& s, double* w, double* hu, double* hb, int32_t* id, double* hi, double* tt, double* tb) {
  *w = s.w, *hu = s.hu, *hb = s.hb, *id = s.id, *hi = s.hi, *tt = s.tt, *tb = s.tb;
}

}  // namespace

bool CSpanCale::GetIntersSize(const CInters* obstacle, double* w, double* hu, double* hb, int32_t* id, double* hi,
                              double* tt, double* tb) const {
  Sizes s;
  const int32_t shape = obstacle->GetSubAttributeInt(dw::AttrKey<L"shape">(), 0);
  bool ok = true;
  if (shape == 0) {
    // For shape 0 the width attribute is first tried as a section name; the second attribute is
    // read when that yields no section.
    ok = SectionSizes(*m_pObjectManager, obstacle->GetSubAttribute(dw::AttrKey<L"inwidth">()), s) ||
         SectionSizes(*m_pObjectManager, obstacle->GetSubAttribute(dw::AttrKey<L"danmencode">()), s);
    // A failed lookup may already have stored an id, so everything is reset and the caller
    // receives zeros along with false.
    if (!ok) s = Sizes{};
  } else if (shape == 1 || shape == 2 || shape == 3) {
    s.w = obstacle->GetSubAttributeDouble(dw::AttrKey<L"inwidth">(), 0.0);
    // These shapes have no wall: half of the height counts above the reference line and half
    // below. Shape 3 has a height of its own, so 600 gives 300 and 300, while shapes 1 and 2 use
    // their width as height.
    s.hu = s.hb = obstacle->GetSubAttributeDouble(shape == 3 ? dw::AttrKey<L"inheight">() : dw::AttrKey<L"inwidth">(), 0.0) / 2.0;
  }
  HandOut(s, w, hu, hb, id, hi, tt, tb);
  return ok;
}

// Sizes the crossed object and stores in "ipinv" the level of its outer bottom, worked out from
// the entered height and what that height refers to. A position on another span counts as success
// and is not touched. False makes PlaceOnRoutesSpans leave the position out of this span's lists.
bool CSpanCale::SetIntPosInvSize(CIntPos* position) {
  if (position->GetSubAttributeInt(dw::AttrKey<L"ipspanid">(), 0) != m_nSpanId) return true;
  const double d = position->GetSubAttributeDouble(dw::AttrKey<L"ipdist">(), 0.0);
  const double length = GetSpanLen();
  CPipeObject* crossed = CrossedObject(*position);
  if (crossed == nullptr) {
    MakeMessage(IDS_SV_NO_INTERS, 0);
    return false;
  }
  Sizes s;
  // Stays 0 for a crossing span, so its wall thicknesses are applied below just as for a catalogue
  // section.
  int32_t shape = 0;
  if (auto* obstacle = dynamic_cast<CInters*>(crossed)) {
    if (!GetIntersSize(obstacle, &s.w, &s.hu, &s.hb, &s.id, &s.hi, &s.tt, &s.tb)) {
      MakeMessage(IDS_SV_NO_INTERS_SIZE, 0);
      return false;
    }
    shape = obstacle->GetSubAttributeInt(dw::AttrKey<L"shape">(), 0);
    obstacle->WriteSubAttributeInt(dw::AttrKey<L"itsecrecid">(), s.id);
    // Shape 4 gets no sizes from GetIntersSize, so writing them would replace its stored width and
    // height with zeros.
    if (shape != 4) {
      obstacle->WriteSubAttributeDouble(dw::AttrKey<L"itwidth">(), s.w, 13);
      obstacle->WriteSubAttributeDouble(dw::AttrKey<L"itheight">(), s.hu + s.hb, 13);
    }
  } else if (!get_secinfo(crossed->GetSubAttribute(dw::AttrKey<L"spsecrecname">()), &s.w, &s.hu, &s.hb, &s.id, &s.hi, &s.tt, &s.tb)) {
    MakeMessage(IDS_SV_NO_INTERS_SIZE, 0);
    return false;
  }
  // The same stack count the band and clearance queries use (get_interscol): a crossing span is
  // one, a facility counts its "itcol" as stored (none stored: 0).
  const double h = (s.hu + s.hb) * get_interscol(crossed);
  const double v = position->GetSubAttributeDouble(dw::AttrKey<L"ipinhi">(), 0.0);
  double z = 0.0;
  const int32_t level = position->GetSubAttributeInt(dw::AttrKey<L"iphilevel">(), 0);
  if (level == 0 || level == 4) {
    const int32_t base = position->GetSubAttributeInt(dw::AttrKey<L"defbase">(), 0);
    if (base >= 0 && base <= 2) {
      // The ground is taken at the crossing itself for base 0, at the span's start for base 1 and
      // at its far end for base 2. Any other base leaves the ground out and counts from level 0.
      const double x = base == 0 ? d : base == 1 ? 0.0 : length;
      double g = 0.0;
      const int32_t ok = level == 0 ? getSpanNewGlPt(x, 0, &g, 1, 1e-5) : getSpanOldGlPt(x, 0, &g, 1, 1e-5);
      if (ok == 0) {
        MakeMessage(IDS_SV_IP_NO_ELEVATION, 0);
        return false;
      }
      // Ground less the cover less the height of the object: ground 10, cover 1.2 and height 0.36
      // give 8.44.
      z = g - h - v;
    } else {
      z = -h - v;
    }
  } else if (level == 1) {
    // The entered level is the inner top, so the top thickness is added before the height is taken
    // off: 8.77 - 0.36 + 0.03 = 8.44.
    z = v - h + (shape == 0 ? s.tt : 0.0);
  } else if (level == 2) {
    z = v - h / 2.0;
  } else if (level == 3) {
    // The entered level is the inner bottom, and a section's bottom thickness lies below it: 8.47
    // - 0.03 = 8.44. Other shapes have no wall to take off.
    z = v - (shape == 0 ? s.hb : 0.0);
  }
  position->WriteSubAttributeDouble(dw::AttrKey<L"ipinv">(), z, 13);
  return true;
}

bool CSpanCale::GetLateralSize(const CLateral* lateral, double* w, double* hu, double* hb, int32_t* id, double* hi,
                               double* tt, double* tb) const {
  Sizes s;
  const bool ok = SectionSizes(*m_pObjectManager, lateral->GetSubAttribute(dw::AttrKey<L"lasecrecname">()), s);
  if (!ok) s = Sizes{};
  HandOut(s, w, hu, hb, id, hi, tt, tb);
  return ok;
}

// The counterpart of SetIntPosInvSize for laterals, with the same meaning of the return value.
// Width and height are stored before the ground is looked up, so they are up to date even when the
// elevation fails.
bool CSpanCale::SetLateralInvSize(CLateral* lateral) {
  if (lateral->GetSubAttributeInt(dw::AttrKey<L"laspanid">(), 0) != m_nSpanId) return true;
  const double d = lateral->GetSubAttributeDouble(dw::AttrKey<L"ladist">(), 0.0);
  Sizes s;
  if (!GetLateralSize(lateral, &s.w, &s.hu, &s.hb, &s.id, &s.hi, &s.tt, &s.tb)) {
    MakeMessage(IDS_SV_NO_LATERAL_SIZE, 0);
    return false;
  }
  lateral->WriteSubAttributeDouble(dw::AttrKey<L"lawidth">(), s.w, 13);
  lateral->WriteSubAttributeDouble(dw::AttrKey<L"laheight">(), s.hu + s.hb, 13);
  const double v = lateral->GetSubAttributeDouble(dw::AttrKey<L"lainhi">(), 0.0);
  double z = 0.0;
  switch (lateral->GetSubAttributeInt(dw::AttrKey<L"lahilevel">(), 0)) {
    case 0: {
      double g = 0.0;
      if (getSpanNewGlPt(d, 0, &g, 1, 1e-5) == 0) {
        MakeMessage(IDS_SV_LA_NO_ELEVATION, 0);
        return false;
      }
      // The entered height is the cover over the lateral, so the result is its outer bottom: 10 -
      // 0.33 - 0.03 - 1.2 = 8.44.
      z = g - s.hu - s.hb - v;
      break;
    }
    case 1: z = v; break;
    // Takes the bottom thickness off a level entered for the inner bottom; case 1 above uses the
    // entered level as it is.
    case 2: z = v - s.tb; break;
    default: z = 0.0; break;
  }
  lateral->WriteSubAttributeDouble(dw::AttrKey<L"laelev">(), z, 13);
  return true;
}
