// Dividing a span in two at a distance and joining a span with the spans below it: the lengths,
// levels and covers at the joint, the span and node orders of the web, and every object attached
// to the route renumbered so that it keeps its place, all reported in the caller's record.
#include <algorithm>
#include <stdexcept>
#include <unordered_set>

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

// Takes the first element equal to the id out of the list, when there is one.
bool RemoveOne(dw::IdList& list, int32_t id) {
  const auto at = std::find(list.begin(), list.end(), id);
  if (at == list.end()) return false;
  list.erase(at);
  return true;
}

}  // namespace

// Both public edits call this before their first refusal, so a call that returns false reports
// only what it gathered itself, never entries of an earlier run.
void CProSimEx::RetInfoInit(_DIVUNIINFO* info) { *info = _DIVUNIINFO{}; }

// Settles the lists so that an id counts as new, deleted or updated, but not as two of these: ids
// of new and deleted objects are taken out of the updated and moved lists. It has to run after the
// last step that adds to a list.
void CProSimEx::RetInfoChk(_DIVUNIINFO* info) {
  RemoveOne(info->lstUpRoute, info->lNewRouteID);
  RemoveOne(info->lstUpRoute, info->lDelRouteID);
  RemoveOne(info->lstUpSpan, info->lNewSpanID);
  RemoveOne(info->lstMoveSpan, info->lNewSpanID);
  for (const int32_t id : info->lstDelSpan) {
    RemoveOne(info->lstUpSpan, id);
    RemoveOne(info->lstMoveSpan, id);
  }
  RemoveOne(info->lstUpNode, info->lNewNodeID);
  for (const int32_t id : info->lstDelNode) RemoveOne(info->lstUpNode, id);
  // An area set both made and taken out of use is reported in neither list.
  for (auto it = info->lstDelAreaSet.begin(); it != info->lstDelAreaSet.end();) {
    // Copied because the erase below destroys the element, while the last RemoveOne still needs
    // the id.
    const int32_t id = *it;
    const bool added = RemoveOne(info->lstAddAreaSet, id);
    it = added ? info->lstDelAreaSet.erase(it) : std::next(it);
    RemoveOne(info->lstUpAreaSet, id);
  }
  for (const int32_t id : info->lstAddAreaSet) RemoveOne(info->lstUpAreaSet, id);
}

bool CProSimEx::BeginEdit(CObjectManager* store, int32_t webId, Points points, int32_t pointsOf,
                          int32_t outputMode, dw::IMessageOutput* output) {
  // The message channel comes first, so that a refusal of a call that cannot start is shown.
  if (!m_pCommon->InitError(L"", outputMode, output, nullptr, nullptr)) return false;
  if (store == nullptr || webId == 0 || !m_pCommon->InitCommon(store, webId)) return false;
  // Only a negative result refuses the edit; 0 passes. Joining spans asks for no points, so that
  // call ends here with true.
  return points == Points::None || m_pCommon->InitGlChange(pointsOf) >= 0;
}

// The given span keeps the part from its start to the distance, and a new span below it takes the
// rest. Everything that depends on the undivided span is read first, then the store divides it,
// both records are corrected at the cut, and numbers and orders behind it move up by one. A
// refusal after the store's division returns false with changes already written and undoes none of
// them, so the caller has to roll back.
bool CProSimEx::DivideSpan(CObjectManager* store, int32_t spanId, double distance, _DIVUNIINFO* info) {
  CDwsolverResourceOverride guard;
  RetInfoInit(info);
  CSpan* span = store ? store->GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return false;
  const auto routeId = static_cast<int32_t>(span->GetRouteId());
  info->lstUpRoute.push_back(routeId);
  const int32_t webId = WebOfRoute(store, routeId);
  if (!BeginEdit(store, webId, Points::Load, routeId)) return false;
  CProSimCommon& common = *m_pCommon;

  const double length = Dbl(span, L"splength");
  const double rest = length - distance;
  // Both parts need a real length. With a length of 50, a distance of 20 leaves 30; a distance of
  // 50 leaves 0 and one of 60 leaves -10, and both are refused.
  if (distance < 1e-10 || rest < 1e-10) {
    common.Errout(CProSimCommon::kError, kMsgBadSpanDivision, L"", 0, 0);
    return false;
  }
  dw::IdList routeSpans;
  // The list is not used yet; the call makes a route whose spans cannot be sorted fail before
  // anything is written.
  if (!store->GetSortSpanInRoute(routeId, routeSpans, false)) {
    common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", routeId, 0);
    return false;
  }
  // Number and orders of the undivided span are the thresholds for all renumbering below. The span
  // itself keeps them; the new span and node get the next ones.
  const int32_t k = Int(span, L"spno");
  const int32_t spanOrder = Int(span, L"order");
  const CNode* upperNode = store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()));
  const int32_t nodeOrder = upperNode ? Int(upperNode, L"order") : 0;

  if (!m_span.SpanCaleInit(&common, spanId)) {
    common.Errout(CProSimCommon::kError, kMsgSpanInitFailed, L"", 0, spanId);
    return false;
  }
  double invert = 0.0;
  // Taken while the record still holds the full length and the old end levels. The same level
  // later becomes the end of the upper piece and the start of the lower one, so the two meet at
  // the cut.
  if (!m_span.SpanHeightAt(distance, &invert)) {
    common.Errout(CProSimCommon::kError, kMsgNoInvertAtDivision, L"", 0, spanId);
    return false;
  }
  // Planned and existing ground at the cut, also read before the division; they become the new
  // span's own start levels.
  const double plannedGround = common.GetGl(spanId, 0, distance, 1, true);
  const double existingGround = common.GetGl(spanId, 1, distance, 1, true);

  dw::IdList pieces;
  if (!store->DivideSpan(spanId, 2, pieces) || pieces.size() != 2) {
    common.Errout(CProSimCommon::kError, kMsgDivideFailed, L"", 0, spanId);
    return false;
  }
  const int32_t newSpanId = pieces.back();
  CSpan* newSpan = store->GetSpanObjectOriginal(newSpanId);
  info->lNewSpanID = newSpanId;
  info->lNewNodeID = static_cast<int32_t>(newSpan->GetUpperNodeId());

  // The copy must come before the upper piece is changed: it hands the old lower end, with its
  // level, cover, fix flags and angle, to the new span. Only what differs at its start is then
  // overwritten. It also copies the span number k, which stays until the renumbering below.
  newSpan->SetSubAttribute(span->GetSubAttribute());
  PutDbl(newSpan, L"splength", rest);
  PutDbl(newSpan, L"newgl", plannedGround);
  PutDbl(newSpan, L"oldgl", existingGround);
  PutDbl(newSpan, L"uppercentinv", invert);
  // The copied flags belong to the old start, which remains with the upper piece, so the new start
  // is left unfixed.
  newSpan->WriteSubAttribute(L"upperinvfixflg", L"0");
  newSpan->WriteSubAttribute(L"uppercoverfixflg", L"0");
  // A second span object is needed because m_span stays bound to the upper piece and is used again
  // below. Binding fails for a span without an area set, so the store's division must already have
  // given the new span one.
  CSpanCaleEx lower;
  if (!lower.SpanCaleInit(&common, newSpanId)) {
    common.Errout(CProSimCommon::kError, kMsgSpanInitFailed, L"", 0, spanId);
    return false;
  }
  // The span object reads the store's record directly, so length, ground and start level have to
  // be written before this.
  lower.setSpanHighCover();

  PutDbl(span, L"splength", distance);
  PutDbl(span, L"lowercentinv", invert);
  span->WriteSubAttribute(L"lowerinvfixflg", L"0");
  span->WriteSubAttribute(L"lowercoverfixflg", L"0");
  m_span.setSpanLowCover();
  // The angle and its flag go with the lower end, which the new span has already received by the
  // copy, so the upper piece starts again from zero.
  span->WriteSubAttribute(L"subsecfai", L"0.0");
  span->WriteSubAttribute(L"subsecfaifixflg", L"0");
  info->lstUpSpan.push_back(spanId);

  routeSpans.clear();
  if (!store->GetSortSpanInRoute(routeId, routeSpans, false)) {
    common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", routeId, 0);
    return false;
  }
  for (const int32_t id : routeSpans) {
    CSpan* s = store->GetSpanObjectOriginal(id);
    // The new span still carries the copied k and is passed over here. With k = 2, spans 3 and 4
    // become 4 and 5, and the new span then takes the free number 3.
    if (s != nullptr && Int(s, L"spno") > k) PutInt(s, L"spno", Int(s, L"spno") + 1);
  }
  PutInt(newSpan, L"spno", k + 1);

  dw::RecordPtrList<CNode> nodes;
  if (!store->GetNodeObjectListFromWeb(webId, nodes, false)) {
    common.Errout(CProSimCommon::kError, kMsgNoNodeData, L"", 0, 0);
    return false;
  }
  // Makes room behind the divided span's upper node, so that the new node can take the order that
  // follows it.
  ShiftOrders(nodes, nodeOrder, 1, info->lstUpNode);
  if (CNode* node = store->GetNodeObjectOriginal(info->lNewNodeID)) PutInt(node, L"order", nodeOrder + 1);

  dw::RecordPtrList<CSpan> webSpans;
  if (!store->GetSpanFromWeb(webId, webSpans)) {
    common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", 0, 0);
    return false;
  }
  ShiftOrders(webSpans, spanOrder, 1, info->lstUpSpan);
  PutInt(newSpan, L"order", spanOrder + 1);

  // Objects keep their physical place; the answer tells whether the object was changed. Direction
  // 0 measures from the span's start, any other from its end. With a length of 50 cut at 20, an
  // object 35 from the start moves to the new span at 15, and one 40 from the end stays on the
  // upper piece at 40 - 30 = 10. An object exactly at the cut goes to the new span in either
  // direction.
  EachPositioned(*store, routeId, info, false, [&](const PositionedKind& kind, CPipeObject& o, AttachedPosition at) {
    if (at.spanNo == k && at.dir == 0) {
      if (at.inDist < distance) return false;
      SetInDist(o, kind.inDist, at.inDist - distance);
      SetSpanNo(o, kind.spanNum, k + 1);
    } else if (at.spanNo == k) {
      if (at.inDist <= rest) SetSpanNo(o, kind.spanNum, k + 1);
      else SetInDist(o, kind.inDist, at.inDist - rest);
    } else if (at.spanNo > k) {
      SetSpanNo(o, kind.spanNum, at.spanNo + 1);
    } else {
      return false;
    }
    return true;
  });
  // These objects carry a span number but no distance, so those on the divided span stay with its
  // upper piece and only later numbers move up.
  EachNumbered(*store, routeId, info, false, [&](const NumberedKind& kind, CPipeObject& o, int32_t n) {
    if (n <= k) return false;
    SetSpanNo(o, kind.spanNum, n + 1);
    return true;
  });
  RestoreSpanIdPositions(*store, {routeId});
  common.MarkSpanIndexStale();
  // Comes last, because the order shifts above may have listed the new span or node as updated,
  // and they are to be reported as new only.
  RetInfoChk(info);
  return true;
}

// Checks the whole join before any span is changed. The list must not be empty and must name the
// kept span first, then the spans below it in downstream order: the walk follows the store's chain
// and takes only the number of steps from the list.
bool CProSimEx::CheckConnectSpan(CObjectManager* store, const dw::IdList& spanIds) {
  CProSimCommon& common = *m_pCommon;
  for (const int32_t id : spanIds) {
    if (store->GetSpanObjectOriginal(id) == nullptr) {
      common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", 0, id);
      return false;
    }
  }
  const int32_t keptId = spanIds.front();
  const CSpan* kept = store->GetSpanObjectOriginal(keptId);
  const auto routeId = static_cast<int32_t>(kept->GetRouteId());
  const int32_t webId = WebOfRoute(store, routeId);
  // Walks down the spans the repetitions will absorb, as they will find them.
  int32_t current = keptId;
  for (size_t step = 1; step < spanIds.size(); ++step) {
    int32_t below = 0;
    const CSpan* lower = store->GetLowerSpan(current, below) ? store->GetSpanObjectOriginal(below) : nullptr;
    if (lower == nullptr) {
      common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", 0, keptId);
      return false;
    }
    dw::IdList inflowing;
    if (!store->GetFlowInSpanToSpan(webId, below, inflowing)) {
      common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", 0, below);
      return false;
    }
    const bool foreign = std::any_of(inflowing.begin(), inflowing.end(), [&](int32_t id) {
      const CSpan* s = store->GetSpanObjectOriginal(id);
      return s == nullptr || static_cast<int32_t>(s->GetRouteId()) != routeId;
    });
    // A joint where another route flows in must stay a node. One inflowing span is accepted, and
    // so are several of the same route; two or more with one of another route, or one whose record
    // is missing, refuse the join. So does a lower span that lies on another route.
    if ((inflowing.size() >= 2 && foreign) || static_cast<int32_t>(lower->GetRouteId()) != routeId) {
      common.Errout(CProSimCommon::kError, kMsgBadSpanConnection, L"", 0, 0);
      return false;
    }
    current = below;
  }
  return true;
}

// The first listed span absorbs the others one by one: each repetition joins the next span below,
// takes over its lower end and moves the attached objects. Spans and nodes are renumbered once,
// after the loop. Absorbed spans, their upper nodes and their area sets are only reported for
// deletion, not deleted here. An empty list throws before the record is reset; a failure inside
// the loop leaves earlier repetitions written.
bool CProSimEx::ConnectSpan(CObjectManager* store, const dw::IdList& spanIds, _DIVUNIINFO* info) {
  if (spanIds.empty()) throw std::invalid_argument("ConnectSpan needs at least the kept span");
  CDwsolverResourceOverride guard;
  RetInfoInit(info);
  if (store == nullptr) return false;
  const int32_t keptId = spanIds.front();
  CSpan* kept = store->GetSpanObjectOriginal(keptId);
  const CSpan* last = store->GetSpanObjectOriginal(spanIds.back());
  const auto routeId = kept ? static_cast<int32_t>(kept->GetRouteId()) : 0;
  // A list naming a span the store does not hold is refused before the run needs its web.
  if (!BeginEdit(store, WebOfRoute(store, routeId), Points::None) && kept != nullptr) return false;
  // Once this passes, every listed id has a record, so kept and last can be used without further
  // null checks.
  if (!CheckConnectSpan(store, spanIds)) return false;
  CProSimCommon& common = *m_pCommon;
  const int32_t webId = common.GetCalcWebID();
  const int32_t keptOrder = Int(kept, L"order");
  // The number of the first span to absorb. Each repetition lowers the attached objects' numbers
  // by one, so the next absorbed span's objects carry r again and r stays constant through the
  // loop.
  const int32_t r = Int(kept, L"spno") + 1;
  const int32_t lastNo = Int(last, L"spno");
  const CNode* lastUpper = store->GetNodeObjectOriginal(static_cast<int32_t>(last->GetUpperNodeId()));
  const int32_t lastUpperOrder = lastUpper ? Int(lastUpper, L"order") : 0;
  const auto n = static_cast<int32_t>(spanIds.size());

  for (int32_t step = 1; step < n; ++step) {
    int32_t t = 0;
    // Asking from the kept span each time works because the previous repetition moved its lower
    // node down to the end of the span just absorbed.
    CSpan* lower = store->GetLowerSpan(keptId, t) ? store->GetSpanObjectOriginal(t) : nullptr;
    if (lower == nullptr) {
      common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", 0, keptId);
      return false;
    }
    // Must be read before ConnectSpanObcp writes the summed length, since it is the shift for
    // objects measured from the absorbed span's start.
    const double keptLength = Dbl(kept, L"splength");
    info->lstDelSpan.push_back(t);
    info->lstDelNode.push_back(static_cast<int32_t>(lower->GetUpperNodeId()));
    const double lowerInvert = Dbl(lower, L"lowercentinv");
    const int32_t lowerInvertFix = Int(lower, L"lowerinvfixflg");
    const double lowerCover = Dbl(lower, L"lowercentcover");
    const int32_t lowerCoverFix = Int(lower, L"lowercoverfixflg");
    const std::wstring subAngle = lower->GetSubAttribute(L"subsecfai");
    const std::wstring subAngleFix = lower->GetSubAttribute(L"subsecfaifixflg");
    const double lowerLength = Dbl(lower, L"splength");
    const bool lowerSlantFixed = Int(lower, L"slantfixflg") != 0;

    if (!ConnectSpanObcp(keptId, t, info)) {
      common.Errout(CProSimCommon::kError, kMsgSpanConnectFailed, L"", 0, keptId);
      return false;
    }
    if (!store->GetAreaSetIdList(t, info->lstDelAreaSet)) {
      common.Errout(CProSimCommon::kError, kMsgAreaSetFailed, L"", 0, t);
      return false;
    }
    // Bound anew in each repetition, because the join has just given the kept span another lower
    // node and the object holds its node records from the last binding.
    if (!m_span.SpanCaleInit(&common, keptId)) {
      common.Errout(CProSimCommon::kError, kMsgSpanInitFailed, L"", 0, keptId);
      return false;
    }
    const int32_t glMode = m_span.GetRtglmode();
    // With a fixed slant on the absorbed span, its end level and cover are not carried over: the
    // end is released and the heights are matched. Otherwise level, cover and both fix flags of
    // the absorbed end become those of the kept span, and the gradient is set after them.
    if (lowerSlantFixed) {
      m_span.SetFixLowerInv(0);
      m_span.SetFixLowerCover(0, glMode);
      m_span.matchHeight();
    } else {
      CSpan* belowSpan = nullptr;
      CNode* belowNode = nullptr;
      m_span.GetLowerObject(store, belowSpan, belowNode);
      m_span.SetLowCentInv(lowerInvert);
      m_span.SetFixLowerInv(lowerInvertFix);
      m_span.SetLowCentCover(lowerCover, glMode, belowSpan, belowNode);
      m_span.SetFixLowerCover(lowerCoverFix, glMode);
      m_span.setGradient();
    }
    // The angle belongs to the lower end, so the absorbed span's value replaces the kept span's
    // own, the reverse of the division.
    kept->WriteSubAttribute(L"subsecfai", subAngle);
    kept->WriteSubAttribute(L"subsecfaifixflg", subAngleFix);

    // The reverse of the shift in DivideSpan. With a kept length of 20 and an absorbed one of 30,
    // an object 15 from the absorbed start ends up at 35 on the kept span, and one 5 from the kept
    // span's old end is now 35 from the new end. Objects measured from the absorbed span's end
    // keep their distance and change only the number.
    EachPositioned(*store, routeId, info, false, [&](const PositionedKind& kind, CPipeObject& o, AttachedPosition at) {
      if (at.spanNo == r) {
        SetSpanNo(o, kind.spanNum, r - 1);
        if (at.dir == 0) SetInDist(o, kind.inDist, at.inDist + keptLength);
      } else if (at.spanNo == r - 1 && at.dir != 0) {
        SetInDist(o, kind.inDist, at.inDist + lowerLength);
      } else if (at.spanNo > r) {
        SetSpanNo(o, kind.spanNum, at.spanNo - 1);
      } else {
        return false;
      }
      return true;
    });
    // Here n is the object's span number and hides the outer n, the count of joined spans.
    EachNumbered(*store, routeId, info, false, [&](const NumberedKind& kind, CPipeObject& o, int32_t n) {
      if (n < r) return false;
      SetSpanNo(o, kind.spanNum, n - 1);
      return true;
    });
  }

  // The absorbed spans still hang between their nodes until the caller deletes them, so the
  // route is no chain now: its spans are renumbered as the store lists them.
  dw::IdList routeSpans;
  if (!store->GetSpanIdList(routeId, routeSpans)) {
    common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", routeId, 0);
    return false;
  }
  for (const int32_t id : routeSpans) {
    CSpan* s = store->GetSpanObjectOriginal(id);
    // The absorbed spans keep their numbers; only those behind the last one close up by n - 1.
    // Joining spans 2, 3 and 4 gives n = 3 and turns span 5 into 3.
    if (s != nullptr && Int(s, L"spno") > lastNo) PutInt(s, L"spno", Int(s, L"spno") - n + 1);
  }
  dw::RecordPtrList<CNode> nodes;
  if (!store->GetNodeObjectListFromWeb(webId, nodes, false)) {
    common.Errout(CProSimCommon::kError, kMsgNoNodeData, L"", 0, 0);
    return false;
  }
  // The join removes n - 1 nodes, the last of them being the last span's upper node, so the shift
  // starts behind its order and is negative.
  ShiftOrders(nodes, lastUpperOrder, 1 - n, info->lstUpNode);
  dw::RecordPtrList<CSpan> webSpans;
  if (!store->GetSpanFromWeb(webId, webSpans)) {
    common.Errout(CProSimCommon::kError, kMsgNoSpanData, L"", 0, 0);
    return false;
  }
  ShiftOrders(webSpans, keptOrder, 1 - n, info->lstUpSpan);
  info->lstUpSpan.push_back(keptId);
  RestoreSpanIdPositions(*store, {routeId}, info->lstDelSpan);
  common.MarkSpanIndexStale();
  // The absorbed spans and nodes were still in the store during the shifts and may be listed as
  // updated; this leaves them in the deleted lists only.
  RetInfoChk(info);
  return true;
}

// Joins exactly one span, which must lie on the same route and start at the node where the kept
// span ends. Only the kept span's record and area sets change; the lower span's record stays as it
// was, so the caller can still read it.
bool CProSimEx::ConnectSpanObcp(int32_t keptSpanId, int32_t lowerSpanId, _DIVUNIINFO* info) {
  CObjectManager* store = m_pCommon->GetObjectManager();
  CSpan* kept = store->GetSpanObjectOriginal(keptSpanId);
  const CSpan* lower = store->GetSpanObjectOriginal(lowerSpanId);
  if (kept == nullptr || lower == nullptr || kept->GetRouteId() != lower->GetRouteId() ||
      kept->GetLowerNodeId() != lower->GetUpperNodeId()) {
    m_pCommon->Errout(CProSimCommon::kError, kMsgBadSpanConnection, L"", 0, 0);
    return false;
  }
  kept->SetLowerNodeId(lower->GetLowerNodeId());
  PutDbl(kept, L"splength", Dbl(kept, L"splength") + Dbl(lower, L"splength"));
  return AreaMove(keptSpanId, lowerSpanId, info);
}

// Merges by coefficient set number: a source set adds its figures to the first destination set
// with the same number, or is copied into a new set. If the destination holds number 1 with area
// 2.0 and the source holds number 1 with 0.5 and number 3 with 1.0, the result is 2.5 under number
// 1 and a new set 3 with 1.0. Source sets are left unchanged.
bool CProSimEx::AreaMove(int32_t destinationSpanId, int32_t sourceSpanId, _DIVUNIINFO* info) {
  CObjectManager* store = m_pCommon->GetObjectManager();
  dw::IdList destination;
  dw::IdList source;
  if (!store->GetAreaSetIdList(destinationSpanId, destination)) {
    m_pCommon->Errout(CProSimCommon::kError, kMsgAreaSetFailed, L"", 0, destinationSpanId);
    return false;
  }
  if (!store->GetAreaSetIdList(sourceSpanId, source)) {
    m_pCommon->Errout(CProSimCommon::kError, kMsgAreaSetFailed, L"", 0, sourceSpanId);
    return false;
  }
  for (const int32_t sourceId : source) {
    const CAreaSet* from = store->GetAreaSetObjectOriginal(sourceId);
    // An id without a record is passed over and does not fail the merge.
    if (from == nullptr) continue;
    const int32_t number = Int(from, L"asratiosetnum");
    CAreaSet* into = nullptr;
    for (const int32_t id : destination) {
      CAreaSet* candidate = store->GetAreaSetObjectOriginal(id);
      if (candidate != nullptr && Int(candidate, L"asratiosetnum") == number) {
        into = candidate;
        break;
      }
    }
    if (into != nullptr) {
      for (const wchar_t* key : {L"asarea", L"ashouser", L"ashousel"}) PutDbl(into, key, Dbl(into, key) + Dbl(from, key));
      info->lstUpAreaSet.push_back(static_cast<int32_t>(into->GetObjectId()));
      continue;
    }
    int32_t created = 0;
    CAreaSet* made = store->CreateAreaSet(destinationSpanId, dw::KeyValueArray{}, &created)
                         ? store->GetAreaSetObjectOriginal(created)
                         : nullptr;
    if (made == nullptr) {
      m_pCommon->Errout(CProSimCommon::kError, kMsgAreaSetCreateFailed, L"", 0, destinationSpanId);
      return false;
    }
    info->lstAddAreaSet.push_back(created);
    // The set is created empty, so this copy brings in the set number together with the area and
    // household figures.
    made->SetSubAttribute(from->GetSubAttribute());
  }
  return true;
}
