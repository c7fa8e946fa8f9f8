// Dividing a route at a span, joining a route with the route it flows into, dividing a span at a
// distance and joining consecutive spans. The editing engine changes the store and reports what
// it touched; the document announces that report, then deletes the route and spans the engine
// took out of use (the engine leaves them to its caller, so they are deleted exactly once), hands
// the caller the ids it needs and marks itself modified. A refusal announces nothing and leaves
// the out lists and the modified flag as they were.
#include "app/document/doc_network.h"
#include "entities/flow/hx_inflow.h"
#include "entities/network/hx_node.h"
#include "entities/network/hx_points.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"

namespace dw::doc {

namespace {

// One reported list: the view hint of its objects, the main frame's flags (0: not told).
struct ReportedList {
  IdList _DIVUNIINFO::*list;
  uint32_t hint;
  uint32_t flags;
};

constexpr uint32_t kByDivision = kSubDivideConnect << 24;
constexpr uint32_t kOnOtherSpan = kSubMovedSpan << 24;

// The lists in the order they are announced; the moved spans are handled on their own.
constexpr ReportedList kReportedBefore[] = {
    {&_DIVUNIINFO::lstDelAreaSet, kHintDeleting | kHintAreaSet, 0},
    {&_DIVUNIINFO::lstAddAreaSet, kHintAdded | kHintAreaSet, 0},
    {&_DIVUNIINFO::lstUpAreaSet, kHintChanged | kHintAreaSet, 0},
    {&_DIVUNIINFO::lstUpNode, kHintChanged | kHintNode, kByDivision | kHintChanged | kHintNode},
    {&_DIVUNIINFO::lstUpRoute, kHintChanged | kHintRoute, kByDivision | kHintChanged | kHintRoute},
    {&_DIVUNIINFO::lstUpSpan, kHintChanged | kHintSpan, kByDivision | kHintChanged | kHintSpan},
};
constexpr ReportedList kReportedAfter[] = {
    {&_DIVUNIINFO::lstMoveIntPos, kHintChanged | kHintIntPos, kOnOtherSpan | kHintChanged | kHintIntPos},
    {&_DIVUNIINFO::lstUpIntPos, kHintChanged | kHintIntPos, kByDivision | kHintChanged | kHintIntPos},
    {&_DIVUNIINFO::lstMoveGlch, kHintChanged | kHintGlChange, kOnOtherSpan | kHintChanged | kHintGlChange},
    {&_DIVUNIINFO::lstUpGlch, kHintChanged | kHintGlChange, kByDivision | kHintChanged | kHintGlChange},
    {&_DIVUNIINFO::lstMoveLateral, kHintChanged | kHintLateral, kOnOtherSpan | kHintChanged | kHintLateral},
    {&_DIVUNIINFO::lstUpLateral, kHintChanged | kHintLateral, kByDivision | kHintChanged | kHintLateral},
    {&_DIVUNIINFO::lstMoveAreaInq, kHintChanged | kHintAreaInq, 0},
    {&_DIVUNIINFO::lstUpAreaInq, kHintChanged | kHintAreaInq, 0},
    {&_DIVUNIINFO::lstMoveFixInq, kHintChanged | kHintFixInq, 0},
    {&_DIVUNIINFO::lstUpFixInq, kHintChanged | kHintFixInq, 0},
    {&_DIVUNIINFO::lstMoveMountInq, kHintChanged | kHintMountInq, 0},
    {&_DIVUNIINFO::lstUpMountInq, kHintChanged | kHintMountInq, 0},
    {&_DIVUNIINFO::lstMoveOutq, kHintChanged | kHintOutq, 0},
    {&_DIVUNIINFO::lstUpOutq, kHintChanged | kHintOutq, 0},
};

// The stored record and its wrapper for a reported id of the hint's kind.
std::pair<CPipeObject*, std::unique_ptr<CHxObject>> WrapReported(CObjectManager& store, uint32_t kind, int32_t id) {
  switch (kind) {
    case kHintAreaSet: {
      CAreaSet* r = store.GetAreaSetObjectOriginal(id);
      return {r, r != nullptr ? std::make_unique<CHxAreaSet>(r) : nullptr};
    }
    case kHintNode: {
      CNode* r = store.GetNodeObjectOriginal(id);
      return {r, r != nullptr ? std::make_unique<CHxNode>(r) : nullptr};
    }
    case kHintRoute: {
      CRoute* r = store.GetRouteObjectOriginal(id);
      return {r, r != nullptr ? std::make_unique<CHxRoute>(r) : nullptr};
    }
    case kHintSpan: {
      CSpan* r = store.GetSpanObjectOriginal(id);
      return {r, r != nullptr ? std::make_unique<CHxSpan>(r) : nullptr};
    }
    case kHintIntPos: {
      CIntPos* r = store.GetIntPosObjectOriginal(id);
      return {r, r != nullptr ? std::make_unique<CHxIntPos>(r) : nullptr};
    }
    case kHintGlChange: {
      CGlChange* r = store.GetGlChangeObjectOriginal(id);
      return {r, r != nullptr ? std::make_unique<CHxGlChange>(r) : nullptr};
    }
    case kHintLateral: {
      CLateral* r = store.GetLateralObjectOriginal(id);
      return {r, r != nullptr ? std::make_unique<CHxLateral>(r) : nullptr};
    }
    case kHintAreaInq: {
      CAreaInq* r = store.GetAreaInqObjectOriginal(id);
      return {r, r != nullptr ? std::make_unique<CHxAreaInq>(r) : nullptr};
    }
    case kHintFixInq: {
      CFixInq* r = store.GetFixInqObjectOriginal(id);
      return {r, r != nullptr ? std::make_unique<CHxFixInq>(r) : nullptr};
    }
    case kHintMountInq: {
      CMountInq* r = store.GetMountInqObjectOriginal(id);
      return {r, r != nullptr ? std::make_unique<CHxMountInq>(r) : nullptr};
    }
    case kHintOutq: {
      COutq* r = store.GetOutqObjectOriginal(id);
      return {r, r != nullptr ? std::make_unique<CHxOutq>(r) : nullptr};
    }
    default: return {nullptr, nullptr};
  }
}

}  // namespace

void CDocNetwork::AnnounceDivision(const void* sender, const _DIVUNIINFO& info) {
  CObjectManager& store = *m_pObjectManager;
  if (CRoute* route = store.GetRouteObjectOriginal(info.lNewRouteID)) {
    CFrameMessage param;
    param.record = route;
    m_doc.SendToWebFrame(route, kHintAdded, param, 0);
    NotifyChange(sender, kHintAdded | kHintRoute, route, 0);
    const CHxRoute wrapper(route);
    UpdateViews(sender, kHintAdded | kHintRoute, &wrapper);
  }
  if (CRoute* route = store.GetRouteObjectOriginal(info.lDelRouteID)) {
    CFrameMessage param;
    param.wParam = 2;
    m_doc.SendToWebFrame(route, kHintDeleting, param, 0);
    NotifyChange(sender, kHintDeleting | kHintRoute, route, 2);
    const CHxRoute wrapper(route);
    UpdateViews(sender, kHintDeleting | kHintRoute, &wrapper);
  }
  if (CSpan* span = store.GetSpanObjectOriginal(info.lNewSpanID)) {
    NotifyChange(sender, kHintAdded | kHintSpan, span, 0);
    const CHxSpan wrapper(span);
    UpdateViews(sender, kHintAdded | kHintSpan, &wrapper);
  }
  for (const int32_t id : info.lstDelSpan) {
    if (CSpan* span = store.GetSpanObjectOriginal(id)) {
      NotifyChange(sender, kHintDeleting | kHintSpan, span, 0);
      const CHxSpan wrapper(span);
      UpdateViews(sender, kHintDeleting | kHintSpan, &wrapper);
    }
  }
  const auto announce = [&](const ReportedList& reported) {
    for (const int32_t id : info.*reported.list) {
      auto [record, wrapper] = WrapReported(store, reported.hint & 0xFFFFu, id);
      if (wrapper == nullptr) continue;
      UpdateViews(sender, reported.hint, wrapper.get());
      if (reported.flags != 0) NotifyChange(sender, reported.flags, record, 0);
    }
  };
  for (const ReportedList& reported : kReportedBefore) announce(reported);
  // Spans that left for a new route are gone from the old route's lists: the main frame hears a
  // removal by id; moved within their route they lie on another span.
  for (const int32_t id : info.lstMoveSpan) {
    CSpan* span = store.GetSpanObjectOriginal(id);
    if (span == nullptr) continue;
    const CHxSpan wrapper(span);
    UpdateViews(sender, kHintChanged | kHintSpan, &wrapper);
    if (info.lNewRouteID != 0)
      NotifyChange(sender, kHintRemovedById | kHintSpan, nullptr, id);
    else
      NotifyChange(sender, kOnOtherSpan | kHintChanged | kHintSpan, span, 0);
  }
  for (const ReportedList& reported : kReportedAfter) announce(reported);
}

namespace {

void SpansOf(const _DIVUNIINFO& info, IdList& spanIds) {
  spanIds = info.lstUpSpan;
  spanIds.insert(spanIds.end(), info.lstMoveSpan.begin(), info.lstMoveSpan.end());
}

}  // namespace

namespace {

// Runs one engine operation on a fresh report; false when there is no store or the engine refused.
template <class Operation>
bool RunEngine(CObjectManager* store, _DIVUNIINFO& info, Operation operation) {
  if (store == nullptr) return false;
  CProSimEx engine;
  return operation(engine, *store, info);
}

}  // namespace

bool CDocNetwork::DivideRoute(const void* sender, int32_t routeId, int32_t spanNo, int32_t& newRouteId, IdList& spanIds) {
  _DIVUNIINFO info;
  if (!RunEngine(m_pObjectManager.get(), info, [&](CProSimEx& engine, CObjectManager& store, _DIVUNIINFO& report) {
        return engine.DivideRoute(&store, routeId, spanNo, &report);
      }))
    return false;
  AnnounceDivision(sender, info);
  newRouteId = info.lNewRouteID;
  SpansOf(info, spanIds);
  SetModifiedFlag();
  return true;
}

bool CDocNetwork::ConnectRoute(const void* sender, int32_t routeId, int32_t& deletedRouteId, IdList& routeIds) {
  _DIVUNIINFO info;
  if (!RunEngine(m_pObjectManager.get(), info, [&](CProSimEx& engine, CObjectManager& store, _DIVUNIINFO& report) {
        return engine.ConnectRoute(&store, routeId, &report);
      }))
    return false;
  AnnounceDivision(sender, info);
  // The merged route holds no spans any more: only its own record and dependants go.
  if (info.lDelRouteID != 0) m_pObjectManager->DeleteRouteObject(info.lDelRouteID, true);
  deletedRouteId = info.lDelRouteID;
  routeIds = info.lstUpRoute;
  SetModifiedFlag();
  return true;
}

bool CDocNetwork::DivideSpan(const void* sender, int32_t spanId, double distance, int32_t& newSpanId, IdList& spanIds) {
  _DIVUNIINFO info;
  if (!RunEngine(m_pObjectManager.get(), info, [&](CProSimEx& engine, CObjectManager& store, _DIVUNIINFO& report) {
        return engine.DivideSpan(&store, spanId, distance, &report);
      }))
    return false;
  AnnounceDivision(sender, info);
  newSpanId = info.lNewSpanID;
  SpansOf(info, spanIds);
  SetModifiedFlag();
  return true;
}

bool CDocNetwork::ConnectSpan(const void* sender, const IdList& spanIds, IdList& deletedSpanIds, IdList& changedSpanIds) {
  _DIVUNIINFO info;
  if (spanIds.empty() ||
      !RunEngine(m_pObjectManager.get(), info, [&](CProSimEx& engine, CObjectManager& store, _DIVUNIINFO& report) {
        return engine.ConnectSpan(&store, spanIds, &report);
      }))
    return false;
  AnnounceDivision(sender, info);
  for (const int32_t id : info.lstDelSpan) m_pObjectManager->DeleteSpanObjectOnly(id);
  deletedSpanIds = info.lstDelSpan;
  SpansOf(info, changedSpanIds);
  SetModifiedFlag();
  return true;
}

}  // namespace dw::doc
