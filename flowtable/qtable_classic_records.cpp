// The record section of the classic layout: the route and span loop, one record group per
// listed span (span unit) or route (route unit), the area totals a group prints, and the inflow
// and outflow records that stand before its SPAN line.
//
// A group: its inflow and outflow records (each kind either as records of its own or, when its
// record is switched off, as leading fields of the SPAN line), the SPAN line, then the flow-to
// line when it is due. In route unit the one group of a route is written at its first span and
// describes the whole route with the values of the route's last span.
//
// A run that stops (bad span, a store query or span calculation that fails) writes no table:
// the engineer's workbooks read this file, and a half-written table beside them would be read
// as a whole one. The run shows one message naming the route and span where it stopped.
#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "base/files/message_box.h"
#include "base/text/format.h"
#include "flowtable/flowtable_module.h"
#include "flowtable/qtable_constants.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"

using dw::flowtable_constants::kRecordCodeColumn;
using dw::flowtable_constants::kZero;

using namespace dw::flowtable;

namespace {

// Frees a span calculation on every way out of a scope.
struct ClassicCaleRelease {
  // Declare this after the calculation it refers to: locals are destroyed in reverse order, so
  // SpanCaleFree then runs while the calculation still exists. It also runs when InitClassicCale
  // has failed.
  CSpanCale& cale;
  ~ClassicCaleRelease() { cale.SpanCaleFree(); }
};

}  // namespace

// ---- the run ----

bool CQtableOut::Output(bool unicodeScalar, const CPipeObject* settings) {
  // Sets up the state of one run, writes the records, then drops the per-run caches on success and
  // on a caught write error alike. The caches hold figures read from the store, so a later run
  // must build its own instead of reusing these.
  CDwflowtableResourceOverride guard;
  m_outputUnicodeScalar = unicodeScalar;
  m_messageShown = false;
  m_notFiniteAt.clear();
  m_classicRun = true;
  if (!initialization(settings)) return false;
  // InitClassicCale hands this one cache to each span calculation of the run. It may be reset
  // further down because the calculations made during OnFileOutput are locals that have been
  // destroyed by then.
  m_routeCache = std::make_unique<dw::solver::CRouteCache>();
  m_routeOwnAreaT.clear();
  m_routeUpAreaT.clear();
  m_routesFlowingInto.clear();
  // An id of 0 marks the connection map as not built, which makes the next EnsureRouteConnections
  // load it again. m_spanMapWebId does the same for the lower-node map in InitClassicCale.
  m_connectionsWebId = 0;
  m_classicSpansByLowerNode.clear();
  m_spanMapWebId = 0;
  bool written = false;
  try {
    if (OnPreFileOutput()) {
      written = OnFileOutput();
      // The general message is for a stop that no deeper step explained; testing m_messageShown
      // keeps a run to a single message.
      if (!written && !m_messageShown) ShowError(IDS_QT_RECORDS_FAILED);
    }
  } catch (const dw::CFileWriteError& failure) {
    // The file is discarded before the message goes up, so no partial table is on disk while the
    // engineer reads it. The exit for an unwritten table below calls DiscardFile again, so that
    // function has to bear a second call.
    DiscardFile();
    ShowError(IDS_QT_CANNOT_OPEN, m_qtableFile, failure.Description());
    written = false;
  }
  m_routeCache.reset();
  m_routeOwnAreaT.clear();
  m_routeUpAreaT.clear();
  m_routesFlowingInto.clear();
  m_classicSpansByLowerNode.clear();
  m_spanMapWebId = 0;
  // Both pointers are borrowed from the object store and set again by each group. Once cleared,
  // SheetInt answers 0 instead of reading through a stale pointer.
  m_sheetFig = nullptr;
  m_calcFig = nullptr;
  if (!written) {
    DiscardFile();
    return false;
  }
  return OnPostFileOutput();
}

// Splits the disposal type into the three flags that steer the records. Type 3 sets both sewage
// and rain, 0 and 4 set sewage alone, 2 sets rain alone, 1 and 5 set rural alone; any other number
// leaves all three false.
void CQtableOut::GetOutqType(int disposalType, bool& hasSewage, bool& hasRain, bool& isRural) {
  hasSewage = disposalType == 0 || disposalType == 3 || disposalType == 4;
  hasRain = disposalType == 2 || disposalType == 3;
  isRural = disposalType == 1 || disposalType == 5;
}

// Walks the listed routes in order and writes one group per span, or one per route in route unit.
// The first failure ends the walk with false, and Output then discards the table.
bool CQtableOut::OnFileOutput() {
  CDwflowtableResourceOverride guard;
  uint32_t prevRouteId = 0;
  uint32_t pageWebId = m_webId;
  m_routesDone = 0;
  for (auto it = m_outRouteIdList.begin(); it != m_outRouteIdList.end(); ++it) {
    const int32_t routeId = *it;
    // 0 stands for "no next route". It is the id that follows in the list, even if that route
    // turns out to be gone from the store.
    const uint32_t nextRouteId = std::next(it) != m_outRouteIdList.end() ? static_cast<uint32_t>(*std::next(it)) : 0;
    const CRoute* route = m_objMan->GetRouteObjectOriginal(routeId);
    if (route == nullptr) continue;  // a route no longer in the store is left out
    m_classicRouteNum = route->GetSubAttribute(L"routenum");
    // The page of a web after the first fails as the route's first group would (its web lacks
    // what the page reads): named by the route and its first span.
    if (!WritePageOfNextWeb(pageWebId, *route, routeId, true)) {
      ShowError(IDS_QT_GROUP_FAILED, dw::FormatW(L"%ls / %d", m_classicRouteNum.c_str(), 1));
      return false;
    }
    dw::IdList spans;
    // A route whose spans cannot be put in flow order has no last span to describe it with.
    if (!m_objMan->GetSortSpanInRoute(routeId, spans, false) || spans.empty()) {
      ShowError(IDS_QT_NO_SPAN_ORDER, m_classicRouteNum);
      return false;
    }
    const int n = static_cast<int>(spans.size());
    int i = 1;
    for (int32_t spanId : spans) {
      const CSpan* span = m_objMan->GetSpanObjectOriginal(spanId);
      if (span == nullptr) continue;
      const bool lastSpan = i == n;
      // In span unit a route of three spans can have the line due at span 3 but not at 1 or 2. It
      // is also not due when the next listed route is the one this route flows into. The test for
      // a connect id other than 0 matters for the last route: with no connection and no next
      // route, 0 would equal 0 and the line would be dropped.
      m_flowToDue = !((m_spanUnit && i != n) || (route->GetConnectId() != 0 && route->GetConnectId() == nextRouteId));
      if (span->GetSubAttribute(L"spsecrecname").empty()) {
        ShowError(IDS_QT_NO_SECTION_CODE);
        return false;
      }
      // Written as "not greater" so that a NaN length stops the run too; a plain "<= kZero" would
      // let it pass.
      if (!(span->GetSubAttributeDouble(L"splength", 0) > kZero)) {
        ShowError(IDS_QT_BAD_SPAN_LENGTH);
        return false;
      }
      m_classicSpanIndex = i;
      if (!OnRecordOutput(route, span, i, lastSpan, prevRouteId)) {
        // The group may have stopped inside its line: end it, and name where the run stopped
        // unless the group said why itself.
        if (m_fieldCount != 0) PutNewLine();
        if (!m_messageShown) ShowError(IDS_QT_GROUP_FAILED, dw::FormatW(L"%ls / %d", m_classicRouteNum.c_str(), i));
        return false;
      }
      // In route unit the first span found in the store has stood for the whole route, so the
      // remaining spans get no group.
      if (!m_spanUnit) break;
      ++i;
    }
    // Advances after a finished route, so a route skipped because it is gone from the store does
    // not become the previous route of the next one.
    prevRouteId = static_cast<uint32_t>(routeId);
    RouteWritten();
  }
  return true;
}

bool CQtableOut::OnRecordOutput(const CRoute* route, const CSpan* span, int spanIndex, bool lastSpan,
                                uint32_t prevRouteId) {
  if (route == nullptr || span == nullptr) return false;
  // Gathers the out text for the SPAN line. The inflow and outflow steps below fill it only while
  // it is empty, so the first text of a kind without its own record wins: with "A" on an area
  // inflow and "B" on a fixed inflow, "A" stays.
  m_workText.clear();
  ClassicGroup g;
  g.route = route;
  g.span = span;
  g.spanIndex = spanIndex;
  g.isLastSpan = lastSpan;
  g.prevRouteId = prevRouteId;
  g.connectText = route->GetSubAttribute(L"connectnum");
  g.glMode = route->GetSubAttributeInt(L"rtglmode", 0);
  const int32_t routeId = static_cast<int32_t>(route->GetObjectId());

  if (!m_objMan->GetSortSpanInRoute(routeId, g.routeSpanIds, false) || g.routeSpanIds.empty()) {
    ShowError(IDS_QT_NO_SPAN_ORDER, route->GetSubAttribute(L"routenum"));
    return false;
  }
  g.lastSpan = m_objMan->GetSpanObjectOriginal(g.routeSpanIds.back());
  if (g.lastSpan == nullptr) return false;
  // The loop in OnFileOutput checks a span as it reaches it, and in route unit it reaches just the
  // first. The last span supplies the values of the route, so it has to pass the same two checks
  // here before anything of the group is written.
  if (g.lastSpan->GetSubAttribute(L"spsecrecname").empty()) {
    ShowError(IDS_QT_NO_SECTION_CODE);
    return false;
  }
  if (!(g.lastSpan->GetSubAttributeDouble(L"splength", 0) > kZero)) {
    ShowError(IDS_QT_BAD_SPAN_LENGTH);
    return false;
  }

  // Must be set before the calculations below: InitClassicCale picks the lower-node map by
  // m_webId, and the flags from GetOutqType decide which totals AddRouteAreaT gathers.
  m_webId = route->GetWebId();
  g.web = m_objMan->GetWebObjectOriginal(static_cast<int32_t>(m_webId));
  if (g.web == nullptr) return false;
  m_disposalType = g.web->GetDisposalType();
  GetOutqType(m_disposalType, m_hasSewage, m_hasRain, m_isRural);

  dw::IdList sheets;
  dw::IdList calcs;
  // The first sheet and the first calculation settings of the web are the ones used. A web without
  // either cannot be written, since digits and rounding modes come from them.
  if (!m_objMan->GetSheetfigIdList(static_cast<int32_t>(m_webId), sheets) || sheets.empty()) return false;
  if (!m_objMan->GetCalcfigIdList(static_cast<int32_t>(m_webId), calcs) || calcs.empty()) return false;
  m_sheetFig = m_objMan->GetSheetfigObjectOriginal(sheets.front());
  m_calcFig = m_objMan->GetCalcfigObjectOriginal(calcs.front());
  if (m_sheetFig == nullptr || m_calcFig == nullptr) return false;

  CSpanCale S;
  ClassicCaleRelease releaseS{S};
  if (!InitClassicCale(S, static_cast<int32_t>(span->GetObjectId()))) return false;
  // Needs the initialized calculation. OnRecordInAreaOutput uses the value as the lower bound of
  // an area inflow's sewage flow.
  if (m_minQrSet) m_minQr = S.getMinQr();
  CSpanCale T;
  ClassicCaleRelease releaseT{T};
  if (!InitClassicCale(T, g.routeSpanIds.back())) return false;
  g.S = &S;
  g.T = &T;
  g.spanUnit = m_spanUnit;
  CSpanCale* last = &T;

  OnPreRecordOutput();
  // The totals must be ready before any record is written, because the mountain inflow step prints
  // one of them. Span unit counts the route down to this span, route unit down to the last span,
  // which takes in the whole route.
  if (m_spanUnit) {
    if (!get_areaT(m_webId, static_cast<uint32_t>(routeId), static_cast<uint32_t>(span->GetObjectId()), &S))
      return false;
  } else if (!get_areaT(m_webId, static_cast<uint32_t>(routeId), static_cast<uint32_t>(g.lastSpan->GetObjectId()),
                        last)) {
    return false;
  }

  // Copies the list of pointers, not the inflows themselves. The list of written inflows grows as
  // each one succeeds, and both reach the SPAN line through the group.
  g.areaInflows.assign(S.GetAreaInq()->begin(), S.GetAreaInq()->end());
  if (!OnRecordAreainqOutput(spanIndex, &S, last, g.areaInflows, g.writtenAreaInflows)) return false;
  if (!OnRecordFixinqOutput(spanIndex, &S)) return false;
  if (!OnRecordIcpinqOutput(spanIndex, span->GetUpperNodeId(), &S)) return false;
  if (!OnRecordOutqOutput(spanIndex, &S)) return false;
  if (!OnRecordMountinqOutput(spanIndex, &S, g.mountArea, g.mountConvArea)) return false;
  if (!OnRecordSpanOutput(g)) return false;

  // The web's own outflow name is used when the route connects to no other route and that name is
  // not empty. In the other cases the route's connection text is used, even if that is empty.
  m_flowToText = g.web->GetSubAttribute(L"outareaname");
  if (route->GetConnectId() != 0 || m_flowToText.empty()) m_flowToText = g.connectText;
  OnPostRecordOutput(false);
  return true;
}

// Finds the routes that start where this one ends: it takes the lower node of the last span and
// keeps the spans at that node whose upper node it is. The result is the count, and 0 stands for a
// failed lookup as well as for an end with nothing below. Ids are not checked for duplicates.
int CQtableOut::get_NextRouteList(uint32_t routeId, dw::IdList& routeIds) {
  routeIds.clear();
  dw::IdList spans;
  // With true the spans come in reverse flow order, so the front one is the last of the route.
  if (!m_objMan->GetSortSpanInRoute(static_cast<int32_t>(routeId), spans, true) || spans.empty()) return 0;
  const CSpan* last = m_objMan->GetSpanObjectOriginal(spans.front());
  if (last == nullptr) return 0;
  const uint32_t endNode = last->GetLowerNodeId();
  dw::IdList atNode;
  if (!m_objMan->GetConnectALlSpanToNode(static_cast<int32_t>(endNode), atNode)) return 0;
  for (int32_t id : atNode) {
    const CSpan* s = m_objMan->GetSpanObjectOriginal(id);
    if (s != nullptr && s->GetUpperNodeId() == endNode) routeIds.push_back(static_cast<int32_t>(s->GetRouteId()));
  }
  return static_cast<int>(routeIds.size());
}

// ---- area totals ----

bool CQtableOut::AddRouteAreaT(uint32_t routeId, int limit, CSpanCale* cale, tagAREAT& into) {
  // Adds the totals of one route, counted up to span number limit, to whatever is already in the
  // target; INT_MAX takes the whole route. The target is not cleared first and may be partly
  // filled when the result is false, so a caller must not use it then.
  const int32_t web = static_cast<int32_t>(m_webId);
  dw::IdList sheets;
  if (!m_objMan->GetSheetfigIdList(web, sheets) || sheets.empty()) return false;
  const CSheetfig* sheet = m_objMan->GetSheetfigObjectOriginal(sheets.front());
  if (sheet == nullptr) return false;
  // Digits and rounding mode for plain areas, then for converted areas. Each addend is rounded
  // before it is summed, so the totals agree with rounded figures added up by hand.
  const int a = sheet->GetSubAttributeInt(L"sfareafig", 0);
  const int am = sheet->GetSubAttributeInt(L"sfareamode", 0);
  const int r = sheet->GetSubAttributeInt(L"sfarearfig", 0);
  const int rm = sheet->GetSubAttributeInt(L"sfarearmode", 0);

  const int32_t q = static_cast<int32_t>(routeId);
  dw::IdList spanList;
  m_objMan->GetSortSpanInRoute(q, spanList, false);
  // A copy that can be indexed: span number k is entry k - 1. If the route yields no spans, n is
  // 0, no attached object counts and the route adds nothing.
  const std::vector<int32_t> spans(spanList.begin(), spanList.end());
  const int n = static_cast<int>(spans.size());
  // An attached object counts when its span number lies within the route and the limit; a
  // number below 1 names no span and counts nowhere.
  auto counted = [&](int k) { return k >= 1 && k <= n && k <= limit; };

  // The bases and sewage kind of a span's calculation.
  struct Bases {
    double sv = 1.0;
    double qr = 1.0;
    int svType = 0;
  };
  auto basesOf = [&](CSpanCale& c) {
    Bases b;
    if (m_hasSewage) {
      c.GetSvRatioBase(&b.sv);
      b.svType = c.GetSvType();
    }
    if (m_hasRain) c.GetQrRatioBase(&b.qr);
    return b;
  };
  // Rain and sewage ratio of ratio set n for the sewage kind; false when the set is missing.
  auto ratios = [&](int number, int svType, double& rain, double& sew) {
    // Sets are addressed by number and looked up by id. A missing ratio set ends the whole
    // calculation, because an area without its ratio would silently be lacking from the converted
    // totals.
    const CPipeObject* set = m_objMan->GetRaitoSetObjectOriginal(static_cast<int32_t>(m_objMan->GetRaitoSetId(number)));
    if (set == nullptr) return false;
    rain = set->GetSubAttributeDouble(L"rtrainratio", 0);
    sew = SewageRatioOf(*set, svType);
    return true;
  };
  auto addConv = [&](const Bases& b, int number, double area, double* rainConv, double* sewConv) {
    double rain = 0.0;
    double sew = 0.0;
    if (!ratios(number, b.svType, rain, sew)) return false;
    // Converts an area to the one that would give the same product at the base ratio: area 10 with
    // ratio 0.6 and base 0.5 becomes 12. A ratio or base not above kZero adds nothing, which also
    // avoids the division. The number must be 1 to 20, since it indexes the arrays directly.
    if (m_hasRain && rain > kZero && b.qr > kZero) rainConv[number - 1] += FRoundCol(rain * area / b.qr, r, rm);
    if (m_hasSewage && sew > kZero && b.sv > kZero) sewConv[number - 1] += FRoundCol(sew * area / b.sv, r, rm);
    return true;
  };
  // One area inflow or outflow: its sets into the per-set arrays, its raw sum into the total.
  auto addFlow = [&](int k, const dw::IdList& sets, auto get, const wchar_t* areaKey, const wchar_t* numberKey,
                     double* area, double* rainConv, double* sewConv, double& total) {
    // The bases belong to the span the flow is attached to, so each flow gets a calculation of
    // that span. k must have passed the counted test, or the index below would leave the list.
    CSpanCale state;
    ClassicCaleRelease release{state};
    if (!InitClassicCale(state, spans[static_cast<size_t>(k - 1)])) return false;
    const Bases b = basesOf(state);
    double sum = 0.0;
    for (int32_t setId : sets) {
      const CPipeObject* set = get(setId);
      if (set == nullptr) continue;
      const int number = set->GetSubAttributeInt(numberKey, 0);
      // A set numbered outside 1 to 20 has no column, so it is left out of the raw sum as well.
      // Several sets with the same number are added together here.
      if (number < 1 || number > 20) continue;
      const double A = set->GetSubAttributeDouble(areaKey, 0);
      area[number - 1] += FRoundCol(A, a, am);
      sum += A;
      if (!addConv(b, number, A, rainConv, sewConv)) return false;
    }
    // The raw sum is rounded once per flow, so it can differ from the per-set figures. If rounding
    // is to the nearest of two decimals, sets 1 and 2 of 1.004 each store 1.00 and 1.00, while the
    // total gains 2.01.
    total += FRoundCol(sum, a, am);
    return true;
  };
  auto inareaset = [this](int32_t id) -> const CPipeObject* { return m_objMan->GetInareasetObjectOriginal(id); };
  auto outareaset = [this](int32_t id) -> const CPipeObject* { return m_objMan->GetOutareasetObjectOriginal(id); };

  dw::IdList inflows;
  m_objMan->GetAreaInqIdList(q, inflows);
  for (int32_t id : inflows) {
    const CPipeObject* inflow = m_objMan->GetAreaInqObjectOriginal(id);
    if (inflow == nullptr) continue;
    const int k = inflow->GetSubAttributeInt(L"arspannum", 0);
    if (!counted(k)) continue;
    dw::IdList sets;
    if (!m_objMan->GetInareasetIdList(id, sets)) return false;
    if (!addFlow(k, sets, inareaset, L"iasarea", L"iasratiosetnum", into.inArea, into.inRainConv, into.inSewageConv,
                 into.inTotal))
      return false;
  }
  dw::IdList outflows;
  m_objMan->GetAreaOutqIdList(q, outflows);
  for (int32_t id : outflows) {
    const CPipeObject* outflow = m_objMan->GetAreaOutqObjectOriginal(id);
    if (outflow == nullptr) continue;
    const int k = outflow->GetSubAttributeInt(L"aospannum", 0);
    if (!counted(k)) continue;
    dw::IdList sets;
    if (!m_objMan->GetOutareasetIdList(id, sets)) return false;
    if (!addFlow(k, sets, outareaset, L"oasareat", L"oasratiosetnum", into.outArea, into.outRainConv,
                 into.outSewageConv, into.outTotal))
      return false;
  }
  if (m_hasRain) {
    dw::IdList mountains;
    m_objMan->GetMountInqIdList(q, mountains);
    // These digits come from the calculation passed in, not from the sheet settings used above,
    // and they are all that the cale parameter serves for.
    const int d = cale->GetClacFig(L"cfarearfig");
    const int m = cale->GetClacFig(L"cfarearmode");
    for (int32_t id : mountains) {
      const CPipeObject* mountain = m_objMan->GetMountInqObjectOriginal(id);
      if (mountain == nullptr) continue;
      const int k = mountain->GetSubAttributeInt(L"mtspannum", 0);
      if (!counted(k)) continue;
      CSpanCale state;
      ClassicCaleRelease release{state};
      if (!InitClassicCale(state, spans[static_cast<size_t>(k - 1)])) return false;
      double qrBase = 1.0;
      // Unlike the area sets, where an unusable base just adds nothing, a mountain inflow without
      // a usable rain base stops the calculation.
      if (state.GetQrRatioBase(&qrBase) == 0 || qrBase < kZero) return false;
      into.mountRainConv += FRoundCol(
          mountain->GetSubAttributeDouble(L"mtrainratio", 0) * mountain->GetSubAttributeDouble(L"mtarea", 0) / qrBase,
          d, m);
    }
  }
  for (int32_t spanId : spans) {
    const CSpan* span = m_objMan->GetSpanObjectOriginal(spanId);
    // The span's own number is compared with the limit, so spans further down the route add
    // nothing. With limit 2 in a route numbered 1 to 4, spans 1 and 2 count.
    if (span == nullptr || span->GetSubAttributeInt(L"spno", 0) > limit) continue;
    CSpanCale state;
    ClassicCaleRelease release{state};
    if (!InitClassicCale(state, spanId)) return false;
    const Bases b = basesOf(state);
    if (const AreaSetList* sets = state.GetAreaSet()) {
      for (int number = 1; number <= 20; ++number) {
        for (const auto& set : *sets) {
          if (set->GetSubAttributeInt(L"asratiosetnum", 0) != number) continue;
          if (!addConv(b, number, set->GetSubAttributeDouble(L"asarea", 0), into.setRainConv, into.setSewageConv))
            return false;
          break;  // the first set of the number
        }
      }
    }
    // Added for each counted span, including one that has no area sets.
    into.peneSum += state.GetPene();
    into.upPeneSum += state.GetUpPene();
  }
  return true;
}

// Turns the connections round: each route knows the one it flows into, and this map lists for a
// route those flowing into it. If routes 5 and 7 connect to 9, entry 9 holds 5 and 7. It is built
// once per web.
bool CQtableOut::EnsureRouteConnections(uint32_t webId) {
  if (m_connectionsWebId == webId) return true;
  m_routesFlowingInto.clear();
  // The stored totals depend on the rounding settings and flow kinds of the web, so they go
  // together with the old connections.
  m_routeOwnAreaT.clear();
  m_routeUpAreaT.clear();
  m_connectionsWebId = 0;
  dw::IdList routes;
  if (!m_objMan->GetRouteIdList(static_cast<int32_t>(webId), routes)) return false;
  for (int32_t id : routes)
    if (const CRoute* r = m_objMan->GetRouteObjectOriginal(id))
      if (r->GetConnectId() != 0) m_routesFlowingInto[static_cast<int32_t>(r->GetConnectId())].push_back(id);
  // Set last, so that a failed load leaves 0 here and the next call tries again instead of
  // trusting a partial map.
  m_connectionsWebId = webId;
  return true;
}

// Sums everything above a route without recursion and keeps the result per route, so later groups
// need not walk the same routes again. With 1 flowing into 2 and 2 into 3, the upstream totals are
// nothing for 1, own(1) for 2, and own(2) plus own(1) for 3.
bool CQtableOut::UpstreamAreaT(uint32_t webId, uint32_t routeId, CSpanCale* cale, tagAREAT& into) {
  if (!EnsureRouteConnections(webId)) return false;
  // Post-order over the routes above: a route's upstream totals are the own and upstream
  // totals of the routes flowing into it. A route met again on its own way up (a loop in the
  // connections) gives up, and the caller walks the plain way.
  struct Frame {
    uint32_t route;
    bool expanded;
  };
  std::vector<Frame> stack{{routeId, false}};
  std::unordered_map<uint32_t, bool> onPath;
  while (!stack.empty()) {
    Frame& top = stack.back();
    // The id is copied and the expanded flag set before any push, because push_back may move the
    // stack's storage and leave the reference dangling.
    const uint32_t id = top.route;
    // Also ends the walk at once when an earlier group has already totalled the requested route.
    if (m_routeUpAreaT.count(id) != 0) {
      stack.pop_back();
      continue;
    }
    const auto found = m_routesFlowingInto.find(static_cast<int32_t>(id));
    if (!top.expanded) {
      top.expanded = true;
      onPath[id] = true;
      if (found != m_routesFlowingInto.end())
        for (int32_t upper : found->second) {
          if (static_cast<uint32_t>(upper) == id) continue;  // a route is not above itself
          // If 5 flows into 3 and 3 into 5, a walk from 3 opens 5, finds 3 still on the path and
          // stops. Totals already stored stay valid, since they belong to routes whose whole
          // upstream was finished.
          if (onPath[static_cast<uint32_t>(upper)]) return false;
          if (m_routeUpAreaT.count(static_cast<uint32_t>(upper)) == 0)
            stack.push_back({static_cast<uint32_t>(upper), false});
        }
      continue;
    }
    // Second visit: every route above has been finished and stored by now, so the at() lookup
    // below finds its entry.
    tagAREAT up;
    if (found != m_routesFlowingInto.end()) {
      for (int32_t upper : found->second) {
        const uint32_t u = static_cast<uint32_t>(upper);
        if (u == id) continue;
        auto own = m_routeOwnAreaT.find(u);
        // The full-length total of a route does not depend on which route or span below asks for
        // it, so it is worked out once and kept.
        if (own == m_routeOwnAreaT.end()) {
          tagAREAT total;
          if (!AddRouteAreaT(u, INT_MAX, cale, total)) return false;
          own = m_routeOwnAreaT.emplace(u, total).first;
        }
        AddAREAT(up, own->second);
        AddAREAT(up, m_routeUpAreaT.at(u));
      }
    }
    onPath[id] = false;
    m_routeUpAreaT.emplace(id, up);
    stack.pop_back();
  }
  // The target is touched nowhere else in this function, so a false result leaves it as it was.
  AddAREAT(into, m_routeUpAreaT.at(routeId));
  return true;
}

// Fills m_areaT with all routes above plus the route itself down to the given span. Only the web
// id is switched for the duration; m_hasSewage and m_hasRain are not, so the caller must have set
// them for the same web.
bool CQtableOut::get_areaT(uint32_t webId, uint32_t routeId, uint32_t spanId, CSpanCale* cale) {
  m_areaT = tagAREAT{};
  const uint32_t saveWeb = m_webId;
  // AddRouteAreaT and InitClassicCale read the web from this member, not from a parameter. The
  // guard below puts the old value back on each way out.
  m_webId = webId;
  struct Restore {
    uint32_t& slot;
    uint32_t value;
    ~Restore() { slot = value; }
  } restore{m_webId, saveWeb};
  dw::IdList sheets;
  if (!m_objMan->GetSheetfigIdList(static_cast<int32_t>(webId), sheets) || sheets.empty()) return false;
  if (m_objMan->GetSheetfigObjectOriginal(sheets.front()) == nullptr) return false;
  const CSpan* span = m_objMan->GetSpanObjectOriginal(static_cast<int32_t>(spanId));
  if (span == nullptr || cale == nullptr) return false;
  const int p = span->GetSubAttributeInt(L"spno", 0);

  bool upstreamDone = false;
  // The stored upstream totals are tried first. When they are switched off or give up, the store
  // lists the routes above and each is added from scratch, which repeats the work for every group.
  if (!m_areaTPlainWalk) upstreamDone = UpstreamAreaT(webId, routeId, cale, m_areaT);
  if (!upstreamDone) {
    m_areaT = tagAREAT{};
    dw::IdList routes;
    if (!m_objMan->GetRouteIdList(static_cast<int32_t>(webId), routes)) return false;
    dw::IdList upper;
    m_objMan->GetConnectRouteUpperAll(static_cast<int32_t>(routeId), routes, upper);
    for (int32_t id : upper)
      if (!AddRouteAreaT(static_cast<uint32_t>(id), INT_MAX, cale, m_areaT)) return false;
  }
  // The route's own share is worked out afresh on each call, because it changes with the span
  // number p: at span 2 of 4, flows attached to spans 3 and 4 are not in it yet.
  return AddRouteAreaT(routeId, p, cale, m_areaT);
}

// ---- inflow and outflow records ----

bool CQtableOut::OnRecordAreainqOutput(int spanIndex, CSpanCale* S, CSpanCale* T, AreaInqList& inflows,
                                       AreaInqList& written) {
  // In span unit an inflow is written with the span it is attached to; in route unit all listed
  // ones go to the one group. S is the calculation of the group's span, T that of the route's last
  // span.
  for (CAreaInq* inflow : inflows) {
    if (m_spanUnit && inflow->GetSubAttributeInt(L"arspannum", 0) != spanIndex) continue;
    if (!OnRecordInAreaOutput(inflow, S, T)) return false;
    written.push_back(inflow);
    const std::wstring out = inflow->GetSubAttribute(L"arouttext");
    // A record of its own carries its text itself. Without one the text has to travel on the SPAN
    // line, which has room for a single text.
    if (!m_areaInflowRec && m_workText.empty() && !out.empty())
      m_workText = GetOutText(out, inflow->GetSubAttribute(L"arsecrecname"));
  }
  return true;
}

bool CQtableOut::OnRecordFixinqOutput(int spanIndex, CSpanCale* S) {
  for (const CFixInq* inflow : *S->GetlstFixInq()) {
    if (m_spanUnit && inflow->GetSubAttributeInt(L"fxspannum", 0) != spanIndex) continue;
    if (!OnRecordInVolOutput(inflow, S)) return false;
    const std::wstring out = inflow->GetSubAttribute(L"fxouttext");
    if (!m_fixInflowRec && m_workText.empty() && !out.empty())
      m_workText = GetOutText(out, inflow->GetSubAttribute(L"fxsecrecname"));
  }
  return true;
}

// Interceptor inflows are matched by node instead of span number: an inflow belongs to the span
// whose upper node it enters, which is why the span index goes unused.
bool CQtableOut::OnRecordIcpinqOutput(int, uint32_t upperNodeId, CSpanCale* S) {
  for (const CIcpInq* inflow : *S->GetlstIcpInq()) {
    if (m_spanUnit && static_cast<uint32_t>(inflow->GetNodeID()) != upperNodeId) continue;
    if (!OnRecordIcpInVolOutput(inflow, S)) return false;
    const std::wstring out = inflow->GetSubAttribute(L"icouttext");
    if (!m_icpInflowRec && m_workText.empty() && !out.empty()) {
      std::wstring section;
      if (!IcpSectionName(inflow, section)) return false;
      m_workText = GetOutText(out, section);
    }
  }
  return true;
}

bool CQtableOut::OnRecordOutqOutput(int spanIndex, CSpanCale* S) {
  for (const COutq* outflow : *S->GetlstOutq()) {
    if (m_spanUnit && outflow->GetSubAttributeInt(L"oqspannum", 0) != spanIndex) continue;
    if (!OnRecordOutVolOutput(outflow, S)) return false;
    const std::wstring out = outflow->GetSubAttribute(L"oqouttext");
    if (!m_fixOutflowRec && m_workText.empty() && !out.empty())
      m_workText = GetOutText(out, outflow->GetSubAttribute(L"oqsecrecname"));
  }
  return true;
}

// Mountain inflows have no record of their own here, so their fields go on the current line. The
// two sums handed back are built from unrounded values and go to the SPAN line through the group.
bool CQtableOut::OnRecordMountinqOutput(int spanIndex, CSpanCale* S, double& areaSum, double& convAreaSum) {
  areaSum = 0.0;
  convAreaSum = 0.0;
  for (const CMountInq* inflow : *S->GetlstMountInq()) {
    if (m_spanUnit && inflow->GetSubAttributeInt(L"mtspannum", 0) != spanIndex) continue;
    double area = 0.0;
    double conv = 0.0;
    if (!OnRecordInMountOutput(inflow, S, area, conv)) return false;
    areaSum += area;
    convAreaSum += conv;
  }
  // Written once after the loop, even when the group has no mountain inflow, because it covers the
  // routes above as well. get_areaT must have run for this group before.
  WriteSheetDigits(m_areaT.mountRainConv, 785, L"arear");
  return true;
}

// The single writers of fixed inflows, interceptor inflows and outflows: a record of its own
// when its setting is on, else the value columns as leading fields of the SPAN line. A value
// of 0 writes nothing, not even the record code.
bool CQtableOut::WriteVolumeRecord(const wchar_t* code, bool ownRecord, double v, int valueColumn, int hourColumn,
                                   const std::wstring& outText, int textColumn) {
  // The web must have sheet settings even when the value turns out to be 0; without them the
  // record counts as failed.
  dw::IdList sheets;
  if (!m_objMan->GetSheetfigIdList(static_cast<int32_t>(m_webId), sheets) || sheets.empty()) return false;
  // Tested on the absolute value, so a negative volume is still written.
  if (!(std::fabs(v) > kZero)) return true;
  if (ownRecord) {
    OnPreRecordOutput();
    WriteString(code, kRecordCodeColumn);
    WriteString(L"", 1);
  }
  // Values are stored per second in the larger unit: 0.0125 becomes 12.5 when litres are asked
  // for.
  const double f = m_flowInLiter ? 1000.0 : 1.0;
  WriteSheetRounded(v * f, valueColumn, L"qr");
  // The hourly figure is taken from the unrounded value, so 0.0125 gives 45 per hour. Column 0
  // means that the kind has no hourly figure.
  if (hourColumn != 0) WriteSheetRounded(v * 3600.0 * f, hourColumn, L"qr");
  if (ownRecord) {
    // Without its own record the text is left out here; the calling loop has put it into
    // m_workText if it was the first.
    if (!outText.empty()) WriteString(outText, textColumn);
    OnPostRecordOutput(true);
  }
  return true;
}

bool CQtableOut::OnRecordInVolOutput(const CFixInq* inflow, CSpanCale*) {
  return WriteVolumeRecord(L"FIXINQ", m_fixInflowRec, inflow->GetSubAttributeDouble(L"fxinq", 0), 69, 149,
                           GetOutText(inflow->GetSubAttribute(L"fxouttext"), inflow->GetSubAttribute(L"fxsecrecname")),
                           102);
}

bool CQtableOut::OnRecordOutVolOutput(const COutq* outflow, CSpanCale*) {
  return WriteVolumeRecord(
      L"OUTQ", m_fixOutflowRec, outflow->GetSubAttributeDouble(L"oqoutq", 0), 115, 0,
      GetOutText(outflow->GetSubAttribute(L"oqouttext"), outflow->GetSubAttribute(L"oqsecrecname")), 117);
}

bool CQtableOut::OnRecordIcpInVolOutput(const CIcpInq* inflow, CSpanCale*) {
  std::wstring section;
  if (!IcpSectionName(inflow, section)) return false;
  return WriteVolumeRecord(L"ICPINQ", m_icpInflowRec, inflow->GetSubAttributeDouble(L"icinq", 0), 2050, 0,
                           GetOutText(inflow->GetSubAttribute(L"icouttext"), section), 102);
}

// An inflow with no lower span is valid and gets an empty section name. An id that the store
// cannot resolve is a failure, which stops the group.
bool CQtableOut::IcpSectionName(const CIcpInq* inflow, std::wstring& section) const {
  section.clear();
  const int32_t lowId = m_objMan->GetIcpinqLowinvSpanID(static_cast<int32_t>(inflow->GetObjectId()));
  if (lowId == 0) return true;
  const CSpan* low = m_objMan->GetSpanObjectOriginal(lowId);
  if (low == nullptr) return false;
  section = low->GetSubAttribute(L"spsecrecname");
  return true;
}

// Writes one area inflow. A rural web gets its sewage flow from the head count alone; the others
// go through area sets, converted areas, then rain and sewage flow. Both ways meet at the shared
// columns at the end, where values still at 0 are left out.
bool CQtableOut::OnRecordInAreaOutput(CAreaInq* inflow, CSpanCale* S, CSpanCale* T) {
  dw::IdList sheets;
  if (!m_objMan->GetSheetfigIdList(static_cast<int32_t>(m_webId), sheets) || sheets.empty()) return false;
  std::wstring out;
  const double f = m_flowInLiter ? 1000.0 : 1.0;
  // The line is opened before the data is read, so a later failure leaves it unfinished;
  // OnFileOutput then ends it and the table is discarded.
  if (m_areaInflowRec) {
    OnPreRecordOutput();
    WriteString(L"AREAINQ", kRecordCodeColumn);
    WriteString(L"", 1);
  }
  const int svType = m_hasSewage ? S->GetSvType() : 0;
  const int32_t inflowId = static_cast<int32_t>(inflow->GetObjectId());
  dw::IdList setIds;
  if (!m_objMan->GetInareasetIdList(inflowId, setIds)) return false;
  std::vector<const CPipeObject*> sets;
  for (int32_t id : setIds)
    if (const CPipeObject* set = m_objMan->GetInareasetObjectOriginal(id)) sets.push_back(set);

  double men = 0.0;
  double menT = 0.0;
  double length = 0.0;
  double time = 0.0;
  // Span unit counts the people of this inflow and takes the running count from its span. Route
  // unit counts all inflows of the list and takes the running count from the last span. Where this
  // is not called, columns 43 and 44 stay empty.
  auto people = [&] {
    AreaInqList only{inflow};
    S->getInMen(m_spanUnit ? &only : S->GetAreaInq(), &men);
    (m_spanUnit ? S : T)->getInMenT(&menT);
  };
  if (m_isRural) {
    people();
    // Flow per person and second times the head count: 0.000003 for 2000 people gives 0.006, and
    // 21.6 per hour.
    const double q = S->getSewagePerManSec() * men;
    if (q > kZero) {
      WriteSheetRounded(q * f, 61, L"qr");
      WriteSheetRounded(q * 3600.0 * f, 146, L"qr");
    }
  } else {
    double svBase = 0.0;
    double qrBase = 0.0;
    if (m_hasSewage) S->GetSvRatioBase(&svBase);
    if (m_hasRain) S->GetQrRatioBase(&qrBase);
    double areaSum = 0.0;
    // Each set number has fixed columns, so the sets are sought by number instead of written in
    // list order. Set 3 puts its area in column 702, its rain area in 742 and its sewage area in
    // 762. Of two sets with the same number the first is used.
    for (int n = 1; n <= 20; ++n) {
      const CPipeObject* set = nullptr;
      for (const CPipeObject* s : sets)
        if (s->GetSubAttributeInt(L"iasratiosetnum", 0) == n) {
          set = s;
          break;
        }
      if (set == nullptr) continue;
      const double A = set->GetSubAttributeDouble(L"iasarea", 0);
      WriteSheetRounded(A, 700 + n - 1, L"area");
      areaSum += A;
      const CPipeObject* ratio = RatioSet(n);
      if (ratio == nullptr) return false;
      const double rain = ratio->GetSubAttributeDouble(L"rtrainratio", 0);
      const double sew = SewageRatioOf(*ratio, svType);
      if (m_hasRain && rain > kZero && qrBase > kZero) WriteSheetRounded(A * rain / qrBase, 740 + n - 1, L"arear");
      if (m_hasSewage && sew > kZero && svBase > kZero) WriteSheetRounded(A * sew / svBase, 760 + n - 1, L"arear");
    }
    length = inflow->GetSubAttributeDouble(L"arlength", 0);
    time = inflow->GetSubAttributeDouble(L"ararrivetime", 0);
    out = GetOutText(inflow->GetSubAttribute(L"arouttext"), inflow->GetSubAttribute(L"arsecrecname"));
    double rainConv = 0.0;
    double sewConv = 0.0;
    S->convertAreaInSet(setIds, &rainConv, &sewConv);
    WriteSheetRounded(areaSum, 26, L"area");
    if (m_areaInflowRec) {
      if (m_hasRain) WriteSheetRounded(rainConv, 27, L"arear");
      if (m_hasSewage) WriteSheetRounded(sewConv, 28, L"arear");
    }
    if (m_hasRain) {
      // Area and ratio must be chosen as a pair. A raw area of 10 with average ratio 0.6 gives 6,
      // and so does the converted area 12 with base 0.5; mixing the two would apply the ratio
      // twice or not at all.
      const double area = S->GetConvArea() != 0 ? rainConv : S->getSumOfInArea(setIds, 2);
      double avg = 0.0;
      if (S->getAverageRvRatioAreaInq(setIds, &avg) == 0) avg = 0.0;
      double base = 0.0;
      S->GetQrRatioBase(&base);
      const double ratio = S->GetConvArea() != 0 ? base : avg;
      double cq = 0.0;
      double riverTime = 0.0;
      if (S->GetCQperHa(area, time * 60.0, length, &cq, &riverTime, false) == 0) return false;
      double q = cq * ratio * area;
      // Rounded before the factor for litres is applied, so the digits refer to the larger unit.
      if (S->GetHaRatioRound() != 0) q = FRoundCol(q, S->GetClacFig(L"cfqrfig"), S->GetClacFig(L"cfqrmode"));
      WriteSheetRounded(q * f, 60, L"qr");
      WriteSheetRounded(avg < kZero ? base : avg, 214, L"rratio");
      double ve = 0.0;
      if (S->getSupposeVe(&ve) == 0) return false;
      if (ve > kZero) {
        // Travel time in minutes: a length of 300 at speed 1.0 gives 5. The longer of this and the
        // entered time goes to column 50; the flow above was already worked out with the entered
        // time.
        const double t = FRoundCol(length / ve / 60.0, S->GetClacFig(L"cftimefig"), S->GetClacFig(L"cftimemode"));
        time = std::max(t, time);
      }
    }
    if (m_hasSewage) {
      double base2 = 0.0;
      S->GetSvRatioBase(&base2);
      double q = 0.0;
      // The converted area times its base gives back area times ratio. For kind 1 that is already
      // the flow; for kind 2 it is a number of people, so it is multiplied by the flow per person
      // and the head counts are fetched as well.
      if (svType == 1) {
        q = base2 * sewConv;
      } else if (svType == 2) {
        q = S->getSewagePerManSec() * base2 * sewConv;
        people();
      }
      // Raises a small flow to the minimum: 0.002 with a minimum of 0.005 is written as 0.005. For
      // a kind other than 1 or 2, q is still 0 here, so the minimum decides alone.
      q = std::max(q, m_minQr);
      WriteSheetRounded(q * f, 61, L"qr");
      WriteSheetRounded(q * 3600.0 * f, 146, L"qr");
      const struct {
        const wchar_t* key;
        int column;
        const wchar_t* stem;
      } averages[] = {
          {L"rtsewageratio", 215, L"sratio"}, {L"rtpopularatio", 216, L"pratio"}, {L"rtmanratio", 217, L"mratio"}};
      for (const auto& item : averages) {
        double x = 0.0;
        if (S->getAverageSvRatioAreaInq(setIds, &x, item.key) == 0) S->GetQrRatioBase(&x);
        WriteSheetRounded(x, item.column, item.stem);
      }
    }
  }
  if (men > kZero) WriteSheetRounded(men, 43, L"man");
  if (menT > kZero) WriteSheetRounded(menT, 44, L"man");
  if (length > kZero) WriteSheetRounded(length, 47, L"addlen");
  if (time > kZero) WriteSheetRounded(time, 50, L"time");
  if (m_areaInflowRec) {
    if (!out.empty()) WriteString(out, 102);
    OnPostRecordOutput(true);
  }
  return true;
}

bool CQtableOut::OnRecordInMountOutput(const CMountInq* inflow, CSpanCale* S, double& area, double& convArea) {
  area = 0.0;
  convArea = 0.0;
  dw::IdList sheets;
  if (!m_objMan->GetSheetfigIdList(static_cast<int32_t>(m_webId), sheets) || sheets.empty()) return false;
  if (inflow == nullptr) return true;
  WriteString(GetKansenString(S->GetType(), S->GetRouteNum()), 2);
  area = WriteSheetRounded(inflow->GetSubAttributeDouble(L"mtarea", 0), 14, L"area");
  double qrBase = 1.0;
  // Checked before the division below. With ratio 0.3, area 50 and base 0.5 the converted area is
  // 30.
  if (S->GetQrRatioBase(&qrBase) == 0 || qrBase < kZero) return false;
  convArea = WriteSheetRounded(
      inflow->GetSubAttributeDouble(L"mtrainratio", 0) * inflow->GetSubAttributeDouble(L"mtarea", 0) / qrBase, 784,
      L"arear");
  WriteSheetRounded(inflow->GetSubAttributeDouble(L"mtslant", 0), 106, L"sl");
  WriteSheetRounded(inflow->GetSubAttributeDouble(L"mtlength", 0), 107, L"routelen");
  return true;
}

// Sums ratio times area over the mountain inflows and divides by the rain base where the disposal
// type carries rain; for other types the base stays 1.0. An unusable base gives 0.0 instead of an
// error, so a caller cannot tell it from a route without mountain inflows.
double CQtableOut::GetConvertMountArea(CSpanCale* S) {
  double base = 1.0;
  const int type = S->GetDisposaltype();
  if (type == 2 || type == 3) {
    if (S->GetQrRatioBase(&base) == 0 || base < kZero) return 0.0;
  }
  double sum = 0.0;
  for (const CMountInq* inflow : *S->GetlstMountInq())
    sum += inflow->GetSubAttributeDouble(L"mtrainratio", 0) * inflow->GetSubAttributeDouble(L"mtarea", 0) / base;
  return sum;
}

// Prepares a calculation of one span for reading only. The caller sets up the release before
// calling, since this function does not free the calculation when it fails.
bool CQtableOut::InitClassicCale(CSpanCale& cale, int32_t spanId) {
  // The map of spans by lower node is built once per web and lent to each calculation by address.
  // A change of m_webId refills it in place, so calculations of the former web must be finished by
  // then.
  if (m_spanMapWebId != m_webId) {
    m_classicSpansByLowerNode.clear();
    m_objMan->CreateMapLowNodeSpan(static_cast<int32_t>(m_webId), m_classicSpansByLowerNode);
    m_spanMapWebId = m_webId;
  }
  cale.SetStoreReadOnly(true);
  if (cale.SpanCaleInit(m_objMan, nullptr, spanId, false, false, m_routeCache.get()) == 0) return false;
  // A span of another web (never asked for here) would find no inflowing spans in the map.
  if (cale.GetClacWebID() == static_cast<int32_t>(m_webId)) cale.SetMapSpan(&m_classicSpansByLowerNode);
  return true;
}

// ---- classic value writers ----

int CQtableOut::SheetInt(const wchar_t* key) const {
  // Answers 0 while no group has set the sheet settings, so digits and mode then both count as 0.
  return m_sheetFig != nullptr ? m_sheetFig->GetSubAttributeInt(key, 0) : 0;
}

// Builds both setting names from the stem: "qr" reads sfqrfig and sfqrmode. The result is the
// value as passed in, not the rounded one, so sums made from it keep full precision.
double CQtableOut::WriteSheetRounded(double value, int colId, const wchar_t* stem) {
  const std::wstring fig = std::wstring(L"sf") + stem + L"fig";
  const std::wstring mode = std::wstring(L"sf") + stem + L"mode";
  WriteDouble(value, colId, SheetInt(fig.c_str()), SheetInt(mode.c_str()));
  return value;
}

// Passes the digits without a rounding mode. It is used for the mountain total, whose parts were
// rounded one by one as they were added up.
void CQtableOut::WriteSheetDigits(double value, int colId, const wchar_t* stem) {
  const std::wstring fig = std::wstring(L"sf") + stem + L"fig";
  WriteDouble(value, colId, SheetInt(fig.c_str()));
}
