// Changing the shape of the network: copying a web, pasting a route (alone or with everything
// upstream of it), moving a route to another destination or web, deleting routes, spans,
// coefficient sets and cross-section records. The store does the record surgery; the document
// keeps numbers, orders, destinations and calculation styles consistent and announces each step.
//
// No operation here opens a store transaction (see docs/decisions.md): a refusal of the store
// ends the operation with what was written before it.
#include <algorithm>

#include "app/document/doc_network.h"
#include "base/text/format.h"
#include "entities/flow/hx_inflow.h"
#include "entities/method/hx_sewage.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

// The project's default calculation style of a disposal type, by its key.
const wchar_t* DefaultStyleKey(int32_t disposalType) {
  // The position in the table is the disposal type, so the order must not change: type 3 gives
  // "defcombi". Types below 0 or above 5 give null, which CopyRoute takes as "leave the styles
  // alone".
  static constexpr const wchar_t* kKeys[] = {L"defsv", L"defrural", L"defqr", L"defcombi", L"defsvvac", L"defruralvac"};
  return disposalType >= 0 && disposalType < 6 ? kKeys[disposalType] : nullptr;
}

// Fills only the value and the record; the other fields keep their defaults, and CopyWeb sets
// message and lParam itself afterwards.
CFrameMessage WParam(int64_t value, const CPipeObject* record = nullptr) {
  CFrameMessage param;
  param.wParam = value;
  param.record = record;
  return param;
}

}  // namespace

void CDocNetwork::ResetFlowEnd(int32_t routeId) {
  if (m_pObjectManager == nullptr) return;
  CObjectManager& store = *m_pObjectManager;
  const CRoute* route = store.GetRouteObjectOriginal(routeId);
  if (route == nullptr) return;
  const int32_t webId = static_cast<int32_t>(route->GetWebId());
  const CWeb* web = store.GetWebObjectOriginal(webId);
  const std::wstring flowEnd = web != nullptr ? web->GetSubAttribute(L"wbendrname") : std::wstring();
  // The store fills this list, but it is not used: every route of the web is announced below, not
  // just those the store names.
  IdList unused;
  // On a refusal no view is closed, no route is announced and the document is not marked modified.
  if (!store.ReSetFlowEndNode(routeId, flowEnd, unused)) return;
  if (m_pViews != nullptr) m_pViews->CloseWebDataViews(webId);
  IdList routes;
  GetRouteIdList(webId, routes);
  for (const int32_t id : routes) {
    if (CRoute* record = store.GetRouteObjectOriginal(id)) {
      const CHxRoute wrapper(record);
      UpdateViews(nullptr, kHintChanged | kHintRoute, &wrapper);
    }
  }
  SetModifiedFlag();
}

int32_t CDocNetwork::CopyWeb(int32_t webId) {
  if (m_pObjectManager == nullptr) return 0;
  CObjectManager& store = *m_pObjectManager;
  std::set<std::wstring> names;
  IdList webs;
  store.GetWebIdList(webs);
  // The names are collected before the copy is made. Afterwards the copy would be in the list too,
  // and its own name would count as taken.
  for (const int32_t id : webs) names.insert(store.GetWebObjectOriginal(id)->GetSubAttribute(L"webname"));
  int32_t newId = 0;
  if (!store.CopyWebObject(webId, newId)) return 0;
  CWeb* web = store.GetWebObjectOriginal(newId);
  if (web == nullptr) return 0;
  std::wstring name = web->GetSubAttribute(L"webname");
  MakeCopyName(names, name);
  web->WriteSubAttribute(L"webname", name);
  // Without views the web is still copied, and just the main frame's message is left out. The
  // message carries the new id in lParam and the record alongside.
  if (m_pViews != nullptr) {
    CFrameMessage added = WParam(0, web);
    added.message = 0x501;
    added.lParam = newId;
    m_pViews->SendToMainFrame(added);
  }
  SetModifiedFlag();
  return newId;
}

int32_t CDocNetwork::CopyRoute(int32_t sourceWebId, int32_t routeId, int32_t targetWebId, int32_t targetRouteId,
                               bool withUpstream, bool renumberFloworder) {
  if (m_pObjectManager == nullptr) return 0;
  CObjectManager& store = *m_pObjectManager;
  std::set<std::wstring> numbers;
  RecordPtrList<CRoute> targetRoutes;
  store.GetRouteObjectListFromWeb(targetWebId, targetRoutes, true, false);
  // The numbers in use in the target web, gathered before copying so that the copies do not clash
  // with themselves.
  for (const CRoute* route : targetRoutes) numbers.insert(route->GetSubAttribute(L"routenum"));
  // Both counters are taken before the copy, so the copies cannot be counted in. A target web with
  // 5 routes gives three copies the orders 6, 7 and 8.
  int32_t nextOrder = GetRouteCount(targetWebId) + 1;
  int32_t nextSpanOrder = GetSpanCount(targetWebId) + 1;

  IdList copies;
  if (withUpstream) {
    if (!store.CopyAllUpperRouteObject(routeId, targetRouteId, copies)) return 0;
  } else {
    int32_t copy = 0;
    if (!store.CopyRouteObject(routeId, targetRouteId, copy)) return 0;
    copies.push_back(copy);
  }

  const CWeb* target = store.GetWebObjectOriginal(targetWebId);
  const CWeb* source = store.GetWebObjectOriginal(sourceWebId);
  const std::wstring flowEnd = target != nullptr ? target->GetSubAttribute(L"wbendrname") : std::wstring();
  std::wstring style;
  bool restyle = false;
  // Spans get a new calculation style only when the copy lands in another web with a different
  // disposal type. Going from type 0 to type 1, they take the project's "defrural" style; a target
  // type without a key leaves them as copied.
  if (sourceWebId != targetWebId && source != nullptr && target != nullptr &&
      source->GetDisposalType() != target->GetDisposalType()) {
    const wchar_t* key = DefaultStyleKey(static_cast<int32_t>(target->GetDisposalType()));
    const CProject* project = store.GetProjectObjectOriginal();
    restyle = key != nullptr;
    if (restyle && project != nullptr) style = project->GetSubAttribute(key);
  }

  for (const int32_t id : copies) {
    CRoute* route = store.GetRouteObjectOriginal(id);
    if (route == nullptr) continue;
    std::wstring number = route->GetSubAttribute(L"routenum");
    MakeCopyName(numbers, number);
    // Each number given out is reserved at once, so two copies of the same batch cannot end up
    // with the same one.
    numbers.insert(number);
    const auto below = static_cast<int32_t>(route->GetConnectId());
    // The destination's number is read at this moment, so for a copy flowing into another copy the
    // lower one must come earlier in the list to have its new number already. A copy without a
    // destination route drains to the target web's own flow end.
    const std::wstring destination = below != 0 ? GetRoutenum(below) : flowEnd;
    set_order(route, nextOrder++);
    route->WriteSubAttribute(L"floworder", L"1");
    route->SetWebId(static_cast<uint32_t>(targetWebId));
    route->WriteSubAttribute(L"routenum", number);
    // State 1 goes with a destination that is a route or the web's own flow end, which is always
    // the case for a copy; MoveRoute writes 0 for a free destination name.
    route->WriteSubAttribute(L"rtstate", L"1");
    route->WriteSubAttribute(L"connectnum", destination);
    RecordPtrList<CSpan> spans;
    store.GetSpanObjectListFromRoute(id, false, spans, false);
    for (CSpan* span : spans) {
      // A span and its upper node share one order number. With 12 spans in the target web, the
      // first copied span and its node both get 13. The counter goes on by one per span, whether
      // or not the node is found.
      set_order(span, nextSpanOrder);
      if (restyle) span->WriteSubAttribute(L"calcstylename", style);
      if (CNode* node = store.GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId())))
        set_order(node, nextSpanOrder);
      ++nextSpanOrder;
    }
    const CHxRoute wrapper(route);
    // Announced only after the route and its spans are fully written, so frames, listeners and
    // views read the final numbers and orders.
    m_doc.NotifyObjectFrames(wrapper, 2, kHintAdded);
    NotifyChange(nullptr, kHintAdded | kHintRoute, route, 0);
    UpdateViews(nullptr, kHintAdded | kHintRoute, &wrapper);
  }
  if (renumberFloworder) {
    RenumberFloworder(sourceWebId);
    // Skipped within one web, where the first call has already done the work.
    if (targetWebId != sourceWebId) RenumberFloworder(targetWebId);
  }
  SetModifiedFlag();
  // Success is reported as 1; it is not the id of a copy.
  return 1;
}

bool CDocNetwork::MoveRoute(int32_t sourceWebId, int32_t routeId, int32_t targetWebId, int32_t newTargetRouteId,
                            const std::wstring* destination, bool announce) {
  if (m_pObjectManager == nullptr) return false;
  CObjectManager& store = *m_pObjectManager;
  CRoute* route = store.GetRouteObjectOriginal(routeId);
  if (route == nullptr) return false;
  // Read before the store reconnects the route, because the former destination is needed at the
  // end to renumber the inflows left behind there.
  const auto oldTarget = static_cast<int32_t>(route->GetConnectId());
  // Counted before the move, so that moved routes are placed behind the existing ones: with 4
  // routes there, three arrivals get 5, 6 and 7.
  const int32_t formerCount = GetRouteCount(targetWebId);
  const bool sameWeb = sourceWebId == targetWebId;

  // Preparing: a route never moves onto itself or its own upstream part; into another web it
  // takes its upstream routes along, each renamed where the target web has its number.
  IdList moved{routeId};
  if (sameWeb) {
    // A target of 0 means no destination route, so there is nothing to check; -1 is the answer for
    // a target that is not upstream of the moved route.
    if (newTargetRouteId != 0 && IsUpperRoute(routeId, newTargetRouteId) != -1) return false;
  } else {
    IdList upper;
    GetUpperRouteIdList(routeId, upper);
    // Puts the upstream ids behind the route itself, which stays first in the list, and leaves the
    // other list empty.
    moved.splice(moved.end(), upper);
    for (const int32_t id : moved) {
      CRoute* record = store.GetRouteObjectOriginal(id);
      CHxRoute wrapper(record);
      wrapper.SetXData(1);
      // The departure is announced while the route still belongs to the source web and has its old
      // number. The matching arrival follows once the store has moved it.
      UpdateViews(nullptr, kHintDeleting | kHintRoute, &wrapper);
      m_doc.SendToWebFrame(record, kHintDeleting, WParam(1), 0);
      NotifyChange(nullptr, kHintDeleting | kHintRoute, record, 1);
      std::wstring number;
      if (!MakeUniqueRoutenum(targetWebId, id, number)) continue;
      record->WriteSubAttribute(L"routenum", number);
      IdList inflows;
      // The destination is also kept as text in connectnum, so a new number must be copied to the
      // routes flowing in. If route 5 becomes 5a, its inflows would otherwise still name 5.
      store.GetNextRouteId(id, moved, inflows);
      for (const int32_t inflow : inflows)
        store.GetRouteObjectOriginal(inflow)->WriteSubAttribute(L"connectnum", number);
    }
  }

  if (!store.ChangeConnectRoute(routeId, newTargetRouteId, sourceWebId, targetWebId)) return false;
  route = store.GetRouteObjectOriginal(routeId);
  const CWeb* target = store.GetWebObjectOriginal(targetWebId);
  const std::wstring flowEnd = target != nullptr ? target->GetSubAttribute(L"wbendrname") : std::wstring();
  // Three cases: a destination route gives its number and state 1; a given name that differs from
  // the web's flow end is kept with state 0; anything else gives the flow end and state 1. With
  // flow end "Outfall", the name "River" is stored with 0, while "Outfall" or null gives "Outfall"
  // with 1.
  std::wstring connectNumber = flowEnd;
  int32_t state = 1;
  if (route->GetConnectId() != 0) {
    connectNumber = GetRoutenum(static_cast<int32_t>(route->GetConnectId()));
  } else if (destination != nullptr && *destination != flowEnd) {
    connectNumber = *destination;
    state = 0;
  }
  route->WriteSubAttribute(L"connectnum", connectNumber);
  route->WriteSubAttributeInt(L"rtstate", state);
  // The flow order restarts at 1 when the destination changes, and also for an unchanged
  // destination if the caller asked for the renumbering notices below.
  if (newTargetRouteId != oldTarget || announce) route->WriteSubAttribute(L"floworder", L"1");

  if (sameWeb) {
    const CHxRoute wrapper(route);
    UpdateViews(nullptr, kHintChanged | kHintRoute, &wrapper);
    m_doc.SendToWebFrame(route, kHintReconnected, WParam(newTargetRouteId), 0);
  } else {
    int32_t position = 0;
    for (const int32_t id : moved) {
      CRoute* record = store.GetRouteObjectOriginal(id);
      set_order(record, formerCount + ++position);
      const CHxRoute wrapper(record);
      UpdateViews(nullptr, kHintAdded | kHintRoute, &wrapper);
      m_doc.SendToWebFrame(record, kHintAdded, WParam(0, record), 0);
      NotifyChange(nullptr, kHintAdded | kHintRoute, record, 0);
    }
  }

  if (announce) {
    // Asks a web frame to redo the flow order under one destination. Without a destination record
    // there is nothing to address the frame by, so the source web's id is passed instead.
    const auto renumberUnder = [&](int32_t under) {
      if (const CRoute* record = under != 0 ? store.GetRouteObjectOriginal(under) : nullptr)
        m_doc.SendToWebFrame(record, kHintFlowOrder, {}, 0);
      else
        m_doc.SendToWebFrame(nullptr, kHintFlowOrder, {}, sourceWebId);
    };
    renumberUnder(static_cast<int32_t>(route->GetConnectId()));
    // The former destination has lost an inflow, so its order is redone as well; with an unchanged
    // destination one notice is enough.
    if (newTargetRouteId != oldTarget) renumberUnder(oldTarget);
  }
  SetModifiedFlag();
  return true;
}

void CDocNetwork::DeleteRoutes(const void* sender, int32_t routeId, bool withUpstream) {
  if (m_pObjectManager == nullptr) return;
  CObjectManager& store = *m_pObjectManager;
  CRoute* record = store.GetRouteObjectOriginal(routeId);
  if (record == nullptr) return;
  CHxRoute route(record);
  route.SetXData(withUpstream ? 1 : 0);
  IdList upper;
  // The upstream ids must be collected now, while the connections that lead to them still exist.
  // Without the flag the list stays empty and only the one route is announced.
  if (withUpstream) GetUpperRouteIdList(routeId, upper);

  m_doc.SendToWebFrame(record, kHintDeleting, WParam(withUpstream ? 1 : 0), 0);
  NotifyChange(sender, kHintDeleting | kHintRoute, record, withUpstream ? 1 : 0);
  // The wrappers are kept past the deletion, because the notices after it name the same routes
  // again.
  std::vector<CHxRoute> kept;
  for (const int32_t id : upper) {
    CRoute* each = store.GetRouteObjectOriginal(id);
    m_doc.SendToWebFrame(each, kHintDeleting, WParam(0), 0);
    NotifyChange(sender, kHintDeleting | kHintRoute, each, 0);
    kept.emplace_back(each);
  }
  // All the deleting notices go out before the store is touched, so receivers can still read the
  // records.
  UpdateViews(sender, kHintDeleting | kHintRoute, &route);
  for (const CHxRoute& each : kept) UpdateViews(sender, kHintDeleting | kHintRoute, &each);

  if (withUpstream)
    store.DeleteRouteObjectUpperAll(routeId, false);
  else
    store.DeleteRouteObjectConnectEnd(routeId);

  // The records are gone by now, so these notices identify the routes by id and receivers must not
  // read the record through the wrapper.
  UpdateViews(sender, kHintRemovedById | kHintRoute, &route);
  for (const CHxRoute& each : kept) UpdateViews(sender, kHintRemovedById | kHintRoute, &each);
  SetModifiedFlag();
}

void CDocNetwork::DeleteSpan(const void* sender, int32_t spanId) {
  if (m_pObjectManager == nullptr) return;
  CSpan* record = m_pObjectManager->GetSpanObjectOriginal(spanId);
  if (record == nullptr) return;
  const CHxSpan span(record);
  // Read before the deletion, since the remaining spans of this route are renumbered after the
  // record is gone.
  const auto routeId = static_cast<int32_t>(record->GetRouteId());
  UpdateViews(sender, kHintDeleting | kHintSpan, &span);
  NotifyChange(sender, kHintDeleting | kHintSpan, record, 0);
  // Must come before the deletion: a row is shortened by following the flow between its ends, and
  // one of those ends is the span about to go.
  FollowLayoutRowsPastSpan(spanId);
  if (!m_pObjectManager->DeleteSpanObject(spanId, false)) return;
  RenumberRouteSpanNo(routeId);
  UpdateViews(sender, kHintRemovedById | kHintSpan, &span);
  // The record no longer exists, so listeners get null and the span's id in its place.
  NotifyChange(sender, kHintRemovedById | kHintSpan, nullptr, spanId);
  SetModifiedFlag();
}

// Moves the ends of profile layout rows off a span that is about to be deleted. It uses the store
// without a check, so the caller must already know there is one.
void CDocNetwork::FollowLayoutRowsPastSpan(int32_t spanId) {
  CObjectManager& store = *m_pObjectManager;
  std::vector<CProfilelayout*> rows;
  store.GetProfilelayoutObjectAll(rows);
  // Rows left without spans are deleted after the loop, so nothing is removed from the store while
  // its row pointers are being walked.
  dw::IdList emptied;
  for (CProfilelayout* row : rows) {
    const int32_t start = row->GetSubAttributeInt(L"ploutstspid", 0);
    const int32_t end = row->GetSubAttributeInt(L"ploutendspid", 0);
    // A row that merely passes through the span keeps its ends and needs no change.
    if (start != spanId && end != spanId) continue;
    // The run goes downstream from its first span; a row against the flow names it as its end.
    const bool against = row->GetSubAttributeInt(L"ploutdir", 0) == 1;
    dw::IdList run;
    if (!store.GetLowerSpanObjectList(against ? end : start, against ? start : end, run)) continue;  // no run to follow
    run.erase(std::remove(run.begin(), run.end(), spanId), run.end());
    if (run.empty()) {
      emptied.push_back(static_cast<int32_t>(row->GetObjectId()));
      continue;
    }
    // With a run of 4, 5, 6 and span 4 deleted, 5 and 6 remain. A row with the flow, from 4 to 6,
    // becomes 5 to 6; a row against it, from 6 to 4, becomes 6 to 5.
    row->WriteSubAttributeInt(L"ploutstspid", against ? run.back() : run.front());
    row->WriteSubAttributeInt(L"ploutendspid", against ? run.front() : run.back());
  }
  for (const int32_t id : emptied) store.DeleteProfilelayoutObject(id);
}

void CDocNetwork::DeleteRatioset(const void* sender, int32_t setId, bool renumber) {
  if (m_pObjectManager == nullptr) return;
  CObjectManager& store = *m_pObjectManager;
  CRaitoSet* set = store.GetRaitoSetObjectOriginal(setId);
  if (set == nullptr) return;
  // Read before the set is deleted; the references below are compared with it.
  const int32_t number = set->GetSubAttributeInt(L"rtnumber", 0);
  if (renumber) {
    // Flow-calculation methods keep their references: only area sets follow the numbering.
    RecordPtrList<CAreaSet> areaSets;
    store.GetAreaSetObjectListAll(areaSets);
    for (CAreaSet* areaSet : areaSets) {
      CHxAreaSet wrapper(areaSet);
      // Only references above the deleted number move down by one: when set 3 goes, 4 becomes 3
      // and 5 becomes 4, while 2 stays.
      if (wrapper.GetRatiosetnum() <= number) continue;
      wrapper.SetRatiosetnum(wrapper.GetRatiosetnum() - 1);
      // The new number is set on the wrapper, and the flush is what hands it to the record; the
      // loop below writes to its record directly.
      wrapper.flush();
    }
    RecordPtrList<CInareaset> inAreaSets;
    store.GetInareasetObjectListAll(inAreaSets);
    for (CInareaset* inAreaSet : inAreaSets) {
      const int32_t used = inAreaSet->GetSubAttributeInt(L"iasratiosetnum", 0);
      if (used > number) inAreaSet->WriteSubAttribute(L"iasratiosetnum", FormatW(L"%d", used - 1));
    }
    const CHxRatioset wrapper(set);
    // Sent while the set still exists, and only when renumbering was asked for.
    UpdateViews(sender, kHintDeleting | kHintRatioSet, &wrapper);
  }
  if (store.DeleteRaitoSetObject(setId)) SetModifiedFlag();
}

}  // namespace dw::doc
