// Dividing a route before one of its spans into two routes, the upper flowing into the lower, and
// joining a route with the route it flows into: the spans, route numbers and orders, and every
// object attached by span number or by distance along the route, reported in the caller's record.
#include <unordered_set>

#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/attached_kinds.h"
#include "solver/editing/edit_messages.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/editing/route_positions.h"
#include "solver/editing/edit_record_fields.h"
#include "solver/solver_module.h"

using namespace dw::solver;
using namespace dw::solver::edit_fields;

namespace {


// Every route of the web whose "order" is above `above` moves by `delta` and is listed.
void ShiftRouteOrders(CObjectManager& store, int32_t webId, int32_t above, int32_t delta, _DIVUNIINFO* info) {
  // Division passes +1 to open a free order right after the divided route, and joining passes -1
  // to close the gap left by the absorbed one. Dividing the route at order 2 of 1, 2, 3 moves the
  // route at 3 to 4, so the new route can take 3.
  dw::RecordPtrList<CRoute> routes;
  store.GetRouteObjectListFromWeb(webId, routes, true, false);
  ShiftOrders(routes, above, delta, info->lstUpRoute);
}

// A route that flows into `from` but ends at one of `nodes` (the nodes that now begin a span of
// `to`) flows into `to`: a route ends at the top of the route it flows into, so one joining at
// the division node belongs to the new lower route. Each re-pointed route is listed; with them
// the routes flowing into `to` are numbered again.
void RepointInflows(CObjectManager& store, int32_t webId, int32_t from, int32_t to, const std::wstring& toNumber,
                    const std::unordered_set<uint32_t>& nodes, _DIVUNIINFO* info) {
  dw::RecordPtrList<CRoute> routes;
  store.GetRouteObjectListFromWeb(webId, routes, true, false);
  dw::RecordPtrList<CRoute> inflows;
  for (CRoute* route : routes) {
    const auto id = static_cast<int32_t>(route->GetObjectId());
    if (id == from || id == to || static_cast<int32_t>(route->GetConnectId()) != from) continue;
    dw::RecordPtrList<CSpan> spans;
    if (!store.GetSortSpanInRoute(id, spans, true) || spans.empty()) continue;
    // The list requested with true is read from its front as the downstream end, so the lower node
    // of the front span is where the inflowing route ends.
    if (nodes.count(spans.front()->GetLowerNodeId()) == 0) continue;
    route->SetConnectId(static_cast<uint32_t>(to));
    route->WriteSubAttribute(L"connectnum", toNumber);
    info->lstUpRoute.push_back(id);
    inflows.push_back(route);
  }
  // With nothing re-pointed, the upper route is the sole inflow handled here and keeps the flow
  // order 1 that DivideRoute has already written.
  if (inflows.empty()) return;
  // Several routes now flow into the lower route: numbered 2, 3 ... in their inflow order, as
  // the renumbering of inflows does.
  if (CRoute* upper = store.GetRouteObjectOriginal(from)) inflows.push_back(upper);
  // The upper route now flows into the lower one too, so it is sorted with the others. It is not
  // listed here because DivideRoute has already listed it.
  store.SortFlowOrder(inflows);
  int32_t order = 2;
  for (CRoute* route : inflows) route->WriteSubAttributeInt(L"floworder", order++);
}

}  // namespace

// The span numbered spanNo becomes span 1 of a new route, while the old record keeps the upper
// part, its id and its number. The division and its span number are checked before the new route
// is created.
bool CProSimEx::DivideRoute(CObjectManager* store, int32_t routeId, int32_t spanNo, _DIVUNIINFO* info) {
  CDwsolverResourceOverride guard;
  RetInfoInit(info);
  CRoute* route = store ? store->GetRouteObjectOriginal(routeId) : nullptr;
  if (route == nullptr) return false;
  const auto webId = static_cast<int32_t>(route->GetWebId());
  if (!BeginEdit(store, webId, Points::None)) return false;
  CProSimCommon& common = *m_pCommon;

  // Connection, number and order are read before any edit: the new route inherits the old
  // downstream connection, which the upper route loses below.
  const auto connectId = static_cast<int32_t>(route->GetConnectId());
  const std::wstring number = route->GetSubAttribute(L"routenum");
  const int32_t order = Int(route, L"order");
  dw::RecordPtrList<CSpan> spans;
  if (!store->GetSortSpanInRoute(routeId, spans, false)) {
    common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", routeId, 0);
    return false;
  }
  // Each part must keep at least one span. A route of 5 spans can be divided before spans 2 to 5;
  // 1 would leave the upper part empty.
  if (spanNo < 2 || spanNo > static_cast<int32_t>(spans.size())) {
    common.Errout(CProSimCommon::kError, kMsgBadRouteDivision, L"", 0, 0);
    return false;
  }

  int32_t newRouteId = 0;
  if (!store->CreateRoute(webId, connectId, dw::KeyValueArray{}, &newRouteId) || newRouteId == 0) {
    common.Errout(CProSimCommon::kError, kMsgRouteCreateFailed, L"", 0, 0);
    return false;
  }
  CRoute* lower = store->GetRouteObjectOriginal(newRouteId);
  info->lNewRouteID = newRouteId;
  // The copy hands the old downstream link and flow order to the lower route. It must come before
  // the writes of its own number and order, which it would otherwise overwrite.
  lower->SetSubAttribute(route->GetSubAttribute());
  std::wstring newNumber;
  // The first number unused in the web is taken: route 5 gives 5-1, or 5-2 when 5-1 exists.
  for (int32_t suffix = 1;; ++suffix) {
    newNumber = number + dw::FormatW(L"-%d", suffix);
    if (store->GetRouteIdFromRouteNum(newNumber, webId) == 0) break;
  }
  lower->WriteSubAttribute(L"routenum", newNumber);

  route->SetConnectId(static_cast<uint32_t>(newRouteId));
  route->WriteSubAttribute(L"connectnum", newNumber);
  route->WriteSubAttribute(L"floworder", L"1");
  route->WriteSubAttribute(L"rtstate", L"1");
  info->lstUpRoute.push_back(routeId);
  // The lower route still has the copied order, equal to the divided route's. Only orders above
  // that are shifted, so it stays put here and then receives order + 1.
  ShiftRouteOrders(*store, webId, order, 1, info);
  PutInt(lower, L"order", order + 1);

  double upperLength = 0.0;
  double lowerLength = 0.0;
  int32_t position = 1;
  std::unordered_set<uint32_t> lowerNodes;
  for (CSpan* span : spans) {
    const double length = Dbl(span, L"splength");
    if (position < spanNo) {
      upperLength += length;
    } else {
      // Only upper nodes are collected: the division node is among them, the end node of the lower
      // route is not.
      lowerNodes.insert(span->GetUpperNodeId());
      span->SetRouteId(static_cast<uint32_t>(newRouteId));
      // Numbering restarts at 1: divided before span 3, spans 3, 4, 5 become 1, 2, 3.
      PutInt(span, L"spno", position - spanNo + 1);
      info->lstMoveSpan.push_back(static_cast<int32_t>(span->GetObjectId()));
      lowerLength += length;
    }
    ++position;
  }

  // The callback returns true only for an object it has changed. A distance from the lower end
  // needs no change if the object moves to the new route, since that end is the same: with a lower
  // part of 60, an object at 40 moves as it is, while one at 75 stays on the upper route at 15.
  EachPositioned(*store, routeId, info, true, [&](const PositionedKind& kind, CPipeObject& o, AttachedPosition at) {
    if (at.spanNo >= spanNo) {
      kind.moveRoute(o, routeId, newRouteId);
      SetSpanNo(o, kind.spanNum, at.spanNo - spanNo + 1);
    } else if (at.spanNo == 0 && at.dir == 0) {
      // With an upper part of 100, an object 130 from the upstream end moves to 30 on the new
      // route. One exactly at the division moves too, at distance 0, as it does when measured from
      // the lower end.
      if (at.inDist < upperLength) return false;
      kind.moveRoute(o, routeId, newRouteId);
      SetInDist(o, kind.inDist, at.inDist - upperLength);
    } else if (at.spanNo == 0) {
      // Measured from the lower end: beyond the lower part it stays on the upper route.
      if (at.inDist > lowerLength) SetInDist(o, kind.inDist, at.inDist - lowerLength);
      else kind.moveRoute(o, routeId, newRouteId);
    } else {
      return false;
    }
    return true;
  });
  EachNumbered(*store, routeId, info, true, [&](const NumberedKind& kind, CPipeObject& o, int32_t n) {
    if (n < spanNo) return false;
    kind.moveRoute(o, routeId, newRouteId);
    SetSpanNo(o, kind.spanNum, n - spanNo + 1);
    return true;
  });
  // This must follow the writing of flow order 1 on the upper route, since it replaces that value
  // when other routes join at the division node.
  RepointInflows(*store, webId, routeId, newRouteId, newNumber, lowerNodes, info);
  // Spans and attached objects are looked up by route id, so both must have their final route and
  // numbers before the span ids are resolved.
  RestoreSpanIdPositions(*store, {routeId, newRouteId});
  common.MarkSpanIndexStale();
  RetInfoChk(info);
  return true;
}

// The upper route survives with its id and number and absorbs the spans and objects of the route
// it flows into. The absorbed record is not deleted here but reported in lDelRouteID.
bool CProSimEx::ConnectRoute(CObjectManager* store, int32_t routeId, _DIVUNIINFO* info) {
  CDwsolverResourceOverride guard;
  RetInfoInit(info);
  CRoute* route = store ? store->GetRouteObjectOriginal(routeId) : nullptr;
  if (route == nullptr) return false;
  const auto webId = static_cast<int32_t>(route->GetWebId());
  const CWeb* web = store->GetWebObjectOriginal(webId);
  const int32_t areaSetFlag = web ? Int(web, L"wbareasetflg") : 0;
  if (!BeginEdit(store, webId, Points::None)) return false;
  CProSimCommon& common = *m_pCommon;

  const auto lowerId = static_cast<int32_t>(route->GetConnectId());
  if (lowerId == 0) {
    common.Errout(CProSimCommon::kError, kMsgBadRouteConnection, L"", routeId, 0);
    return false;
  }
  CRoute* lower = store->GetRouteObjectOriginal(lowerId);
  if (lower == nullptr) return false;
  dw::IdList inflowing;
  store->GetNextRouteIdAll(lowerId, inflowing);
  // The lower route may have no inflow besides this one, because another would be left pointing at
  // the absorbed route.
  if (inflowing.size() > 1) {
    common.Errout(CProSimCommon::kError, kMsgBadRouteConnection, L"", routeId, 0);
    return false;
  }
  dw::RecordPtrList<CSpan> upperSpans;
  dw::RecordPtrList<CSpan> lowerSpans;
  if (!store->GetSortSpanInRoute(routeId, upperSpans, false) ||
      !store->GetSortSpanInRoute(lowerId, lowerSpans, false)) {
    common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", routeId, 0);
    return false;
  }
  const auto n = static_cast<int32_t>(upperSpans.size());
  double upperLength = 0.0;
  for (const CSpan* span : upperSpans) upperLength += Dbl(span, L"splength");

  double lowerLength = 0.0;
  int32_t position = n + 1;
  for (CSpan* span : lowerSpans) {
    span->SetRouteId(static_cast<uint32_t>(routeId));
    // Lower spans continue the upper numbering: after 3 upper spans, lower span 1 becomes 4.
    PutInt(span, L"spno", position++);
    info->lstMoveSpan.push_back(static_cast<int32_t>(span->GetObjectId()));
    lowerLength += Dbl(span, L"splength");
  }

  if (areaSetFlag == 0 && !upperSpans.empty() && !lowerSpans.empty()) {
    // The area sets of a route live on its first span: the joined route keeps the upper route's.
    const auto upperFirst = static_cast<int32_t>(upperSpans.front()->GetObjectId());
    const auto lowerFirst = static_cast<int32_t>(lowerSpans.front()->GetObjectId());
    if (!AreaMove(upperFirst, lowerFirst, info)) return false;
    dw::IdList sets;
    if (!store->GetAreaSetIdList(lowerFirst, sets)) {
      common.Errout(CProSimCommon::kError, kMsgAreaSetFailed, L"", 0, lowerFirst);
      return false;
    }
    bool first = true;
    // The first set of the former lower route is kept with its figures zeroed, the rest are listed
    // for deletion. Ids 7, 8, 9 give 7 as updated and 8 and 9 as deleted.
    for (const int32_t id : sets) {
      if (!first) {
        info->lstDelAreaSet.push_back(id);
        continue;
      }
      first = false;
      if (CAreaSet* set = store->GetAreaSetObjectOriginal(id)) {
        set->WriteSubAttribute(L"asratiosetnum", L"1");
        for (const wchar_t* key : {L"asarea", L"ashouser", L"ashousel"}) set->WriteSubAttribute(key, L"0.0");
      }
      info->lstUpAreaSet.push_back(id);
    }
  }

  // This pass must run before the lower route's objects take over routeId, or it would also
  // lengthen their distances. Only whole-route distances from the downstream end change, as that
  // end has moved: 10 becomes 70 when the lower part is 60 long.
  EachPositioned(*store, routeId, info, true, [&](const PositionedKind& kind, CPipeObject& o, AttachedPosition at) {
    if (at.spanNo != 0 || at.dir == 0) return false;
    SetInDist(o, kind.inDist, at.inDist + lowerLength);
    return true;
  });
  // Span numbers rise by the upper span count and upstream distances by the upper length.
  // Distances from the downstream end stay valid because the joined route ends where the lower one
  // did.
  EachPositioned(*store, lowerId, info, true, [&](const PositionedKind& kind, CPipeObject& o, AttachedPosition at) {
    kind.moveRoute(o, lowerId, routeId);
    if (at.spanNo != 0) SetSpanNo(o, kind.spanNum, at.spanNo + n);
    else if (at.dir == 0) SetInDist(o, kind.inDist, at.inDist + upperLength);
    return true;
  });
  EachNumbered(*store, lowerId, info, true, [&](const NumberedKind& kind, CPipeObject& o, int32_t number) {
    kind.moveRoute(o, lowerId, routeId);
    SetSpanNo(o, kind.spanNum, number + n);
    return true;
  });

  // The joined route takes over the lower route's place downstream, including its flow order among
  // the inflows there.
  route->SetConnectId(lower->GetConnectId());
  route->WriteSubAttribute(L"connectnum", lower->GetSubAttribute(L"connectnum"));
  route->WriteSubAttribute(L"floworder", lower->GetSubAttribute(L"floworder"));
  info->lDelRouteID = lowerId;
  // Closes the order of the absorbed route: if it was 3, routes at 4 and 5 move to 3 and 4.
  ShiftRouteOrders(*store, webId, Int(lower, L"order"), -1, info);
  info->lstUpRoute.push_back(routeId);
  RestoreSpanIdPositions(*store, {routeId});
  common.MarkSpanIndexStale();
  RetInfoChk(info);
  return true;
}
