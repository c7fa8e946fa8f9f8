// The design scan: routes from upstream, spans from the top of each route, each span designed,
// written back, possibly divided and held at a breakpoint before the next one starts.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/design/design_messages.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"

using namespace dw::solver;

struct CProfileSim::ScanState {
  int32_t webId = 0;
  int32_t projectId = 0;
  CWeb* web = nullptr;
  std::wstring webName;
  dw::IdList routeOrder;
  dw::IdList spanList;
  std::unique_ptr<dw::IProgress> progress;
  std::unique_ptr<dw::IStepReview> review;
  bool continueScan = true;
  int32_t spanCounter = 0;
  bool pauseNext = false;
  // Per route.
  int32_t position = 1;
  bool repeatPass = false;
  bool justDivided = false;
};

namespace {

int32_t WebFlags(const CWeb* web) {
  if (web == nullptr) return -1;
  const std::wstring text = web->GetSubAttribute(dw::AttrKey<L"wbcalflg">());
  if (text.empty()) return -1;
  return static_cast<int32_t>(dw::WcstollC(text.c_str(), nullptr, 10));
}

int32_t WebInt(const CWeb* web, const wchar_t* key) { return web ? web->GetSubAttributeInt(key, 0) : 0; }

}  // namespace

void CProfileSim::ReleaseRun() {
  m_finished.reset();
  m_routeLinkDue = 0;
  RouteLinkDatFree();
  m_spanCale.SpanCaleFree();
  m_lowNodeSpanMap.clear();
  m_routeCache.Clear();
}

int32_t CProfileSim::CalcScan(CObjectManager* store, int32_t webId, const std::wstring& logPath) {
  CDwsolverResourceOverride guard;
  m_store = store;
  for (dw::IdList* list : {&m_upRouteIDList, &m_addSpanIDList, &m_upAreaInqIDList, &m_upAreaOutqIDList,
                           &m_upFixInqIDList, &m_upMountInqIDList, &m_upOutqIDList, &m_intersIDList,
                           &m_glchangeIDList, &m_lateralIDList})
    list->clear();
  m_lowNodeSpanMap.clear();
  m_routeCache.Clear();
  m_upstreamAreas.Clear();
  m_finished.reset();
  // "Yes all" holds for one run only.
  m_askContinue = true;

  ScanState state;
  state.webId = webId;
  if (!store->GetProjectId(state.projectId)) return 1;
  state.web = store->GetWebObjectOriginal(webId);
  state.webName = state.web ? state.web->GetSubAttribute(dw::AttrKey<L"webname">()) : std::wstring();

  CErrOut errOut;
  errOut.ErrOutInit(logPath, WebFlags(state.web), m_mesOutMode, m_mesOutMode == 1 ? m_sendMesWnd : nullptr);
  m_errOut = &errOut;
  struct ClearSink {
    CErrOut*& sink;
    ~ClearSink() { sink = nullptr; }
  } clearSink{m_errOut};
  ReportText(FormatPositional(LoadSolverString(IDS_PS_START), {state.webName}), IDS_PS_START, 2);

  m_manholes.clear();
  m_mainSections.clear();
  m_subSections.clear();
  if (GetManholeList(&m_manholes) == 0) {
    ReportNoManholes(webId);
    return 1;
  }
  if (!GetSelctPipeList(webId, m_mainSections, m_subSections)) {
    ReportNoSelectionList(webId);
    return 1;
  }
  dw::IdList routes;
  if (!store->GetRouteIdList(webId, routes) || routes.empty()) {
    Report(IDS_PS_NO_ROUTE_DATA, 0, false);
    return 1;
  }
  SetSqrmode(webId);
  const bool partial = WebInt(state.web, L"wbbubunflg") == 1;
  if (partial) {
    const int32_t start = WebInt(state.web, L"wbbubunstid");
    state.routeOrder.push_back(start);
    store->GetConnectRouteLowerAll(start, routes, state.routeOrder);
    for (int32_t route : state.routeOrder) {
      dw::IdList spans;
      if (!store->GetSpanIdList(route, spans)) {
        Report(IDS_SV_NO_SPAN_DATA, 0, false);
        return 1;
      }
      state.spanList.splice(state.spanList.end(), spans);
    }
  } else {
    if (!store->SortRouteBranchUpper(routes, state.routeOrder)) {
      Report(IDS_PS_NO_ROUTE_DATA, 0, false);
      return 1;
    }
    if (!store->GetSpanFromWeb(webId, state.spanList)) {
      Report(IDS_SV_NO_SPAN_DATA, 0, false);
      return 1;
    }
  }
  ClearSpandata(&state.spanList);
  // Pressure pipes are cut at the ground's change points before anything is designed; a route
  // that fails there is designed as it stands.
  if (WebInt(state.web, L"divconveyflg") != 0) DivideSpanAtGl(&state.routeOrder);
  store->CreateMapLowNodeSpan(webId, m_lowNodeSpanMap);
  m_flowEndNode = 0;
  store->GetFlowEndNodeId(webId, m_flowEndNode);
  // A silent first pass gives every node its manhole type; its result does not matter.
  if (!partial && IsKaricale(webId))
    KariCalcScan(webId, state.routeOrder, m_flowEndNode, m_mainSections, m_subSections);

  dw::IUserInterface& ui = dw::GetUserInterface();
  const bool titled = state.spanList.size() > 10;
  state.progress = ui.CreateProgress(titled ? state.webName + LoadSolverString(IDS_PS_COMPUTING) : std::wstring());
  if (titled && state.progress) {
    state.progress->SetRange(0, static_cast<int32_t>(state.spanList.size()));
    state.progress->SetText(state.webName + LoadSolverString(IDS_PS_COMPUTING));
  }
  state.review = ui.OpenStepReview(m_regKey);

  if (ScanRoutes(state) != 0) {
    ReleaseRun();
    return 1;
  }
  m_finished.reset();
  m_lowNodeSpanMap.clear();
  m_routeCache.Clear();
  state.progress.reset();
  state.review.reset();
  Report(IDS_PS_END, 2, false);
  if (state.continueScan) {
    ReportText(FormatPositional(LoadSolverString(IDS_PS_DONE), {state.webName}), IDS_PS_DONE, 2);
    return 0;
  }
  Report(IDS_PS_ABORTED_BY_USER, 2, false);
  return -1;
}

int32_t CProfileSim::ScanRoutes(ScanState& state) {
  for (int32_t routeId : state.routeOrder) {
    if (!state.continueScan) break;
    // The route's set-up writes into its spans' stored records.
    m_finished.reset();
    m_routeLinkDue = routeId;
    dw::IdList routeSpans;
    if (!m_store->GetSortSpanInRoute(routeId, routeSpans, false)) {
      Report(IDS_SV_NO_SPAN_DATA, 0, false);
      return 1;
    }
    // Design mode, velocity formula, joint rule, water level and flow method are the route's,
    // held on its first span.
    set_routecalcpara(routeSpans);
    state.position = 1;
    state.repeatPass = false;
    state.justDivided = false;
    for (auto at = routeSpans.begin(); at != routeSpans.end();) {
      if (!state.continueScan) break;
      if (ScanSpan(state, routeId, routeSpans, at) != 0) return 1;
    }
    m_routeLinkDue = 0;
    RouteLinkDatFree();
  }
  return 0;
}

void CProfileSim::ReadDueRouteLinks() {
  if (m_routeLinkDue == 0) return;
  GetRouteLinkDat(m_routeLinkDue);
  m_routeLinkDue = 0;
}

bool CProfileSim::ChoosesManholeByDepth(const CSpanCale& span) const {
  // The web's spans ending at the span's upper node are the scan's map entry for that node.
  const auto inflows = m_lowNodeSpanMap.find(span.GetUpperNodeID());
  const size_t count = inflows == m_lowNodeSpanMap.end() ? 0 : inflows->second.size();
  const CWeb* web = m_store->GetWebObjectOriginal(span.GetClacWebID());
  const int32_t mode = WebInt(web, count < 2 ? L"wbmhsmode" : L"wbmhmmode");
  return mode == 1 || mode == 10;
}

int32_t CProfileSim::DesignAttempts(int32_t spanId, int32_t simType) {
  const CSpan* stored = m_store->GetSpanObjectOriginal(spanId);
  const int32_t jointType = stored ? stored->GetSubAttributeInt(dw::AttrKey<L"jointtype">(), 0) : 0;
  const bool byManhole = WebInt(m_store->GetWebObjectOriginal(m_spanCale.GetClacWebID()), L"mholetypeflg") != 0;
  for (int32_t k = 0; k < 10; ++k) {
    const std::wstring code = m_spanCale.GetMholeCode();
    const double gradient = m_spanCale.GetSlant();
    const int32_t result = m_designHook ? m_designHook(*this, m_spanCale, simType, k) : DesignSpan(&m_spanCale, simType, k);
    if (result != 0) return result;
    if (k == 9) {
      // The last attempt's result stands; the person is told the span did not settle.
      Report(IDS_PS_DESIGN_FAILED, 0, true);
      break;
    }
    bool again = false;
    if (jointType == 4) {
      // A water-surface joint depends on the spans above; the first design fixes their levels.
      if (k == 0)
        again = m_lowNodeSpanMap.count(m_spanCale.GetUpperNodeID()) != 0;
      else
        again = !(m_spanCale.GetSlant() == gradient);  // exact: any change, or no value, counts
    }
    if (!again) {
      if (!(byManhole && ChoosesManholeByDepth(m_spanCale))) break;
      again = m_spanCale.GetMholeCode() != code;
    }
    if (!again) break;
  }
  return 0;
}

int32_t CProfileSim::ScanSpan(ScanState& state, int32_t routeId, std::list<int32_t>& routeSpans,
                              std::list<int32_t>::iterator& at) {
  const int32_t spanId = *at;
  const int32_t positionAtStart = state.position;
  const int32_t counterAtStart = state.spanCounter;
  ++state.spanCounter;
  if (state.progress) {
    state.progress->SetPos(state.spanCounter);
    state.progress->PeekAndPump();
    state.continueScan = state.progress->IsContinue();
  }
  const CSpan* stored = m_store->GetSpanObjectOriginal(spanId);
  const int32_t simType = stored ? stored->GetSubAttributeInt(dw::AttrKey<L"simtype">(), 0) : 0;
  m_errOut->set_dispout(state.repeatPass ? 1 : 0);

  // The span loads its sections from the scan's shared copies while it is designed here.
  m_spanCale.SetSectionShare(&m_routeCache.Sections());
  struct ShareScope {
    CSpanCale& span;
    ~ShareScope() { span.SetSectionShare(nullptr); }
  } shareScope{m_spanCale};
  if (m_spanCale.SpanCaleInit(m_store, m_errOut, spanId, true, true, &m_routeCache) != 1) {
    Report(IDS_PS_SPAN_INIT_FAILED, 0, true);
    m_spanCale.SpanCaleFree();
    return 1;
  }
  // A check that rewrote method names may have written the span handed over.
  if (m_spanCale.RewroteStyleNames()) m_finished.reset();
  m_spanCale.MakeRoomForDesign();
  m_spanCale.SetMapSpan(&m_lowNodeSpanMap);
  m_spanCale.SetEndNodeID(m_flowEndNode);
  m_spanCale.SetMholeRecList(&m_manholes);
  m_spanCale.SetMainSecList(&m_mainSections);
  m_spanCale.SetSubSecList(&m_subSections);

  const CWeb* web = m_store->GetWebObjectOriginal(m_spanCale.GetClacWebID());
  const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
  const bool divideOn = WebInt(web, L"divspanflg") != 0;
  const bool exempt = (stored && stored->GetSubAttributeInt(dw::AttrKey<L"splengthfix">(), 0) != 0) ||
                      (route && route->GetSubAttributeInt(dw::AttrKey<L"spanfigfixflg">(), 0) != 0);

  if (simType < 0 || simType > 3) {
    // No design mode of that number: the span stays as the reset left it and the scan goes on.
    Report(IDS_PS_DESIGN_FAILED, 0, true);
    m_spanCale.SpanCaleFree();
    m_finished.reset();
    ++state.position;
    ++at;
    return 0;
  }
  const int32_t designed = DesignAttempts(spanId, simType);
  // What the span before handed over served this design or is left unused.
  m_finished.reset();
  if (designed != 0) {
    Report(IDS_PS_DESIGN_FAILED, 0, true);
    m_spanCale.SpanCaleFree();
    return 1;
  }

  ++state.position;
  const int32_t pieces = m_piecesHook ? m_piecesHook(*this, m_spanCale) : m_spanCale.DivideSpans();
  const int32_t breakFlag = m_spanCale.GetBreakFlg();
  if (breakFlag == 2 && state.repeatPass) m_spanCale.SetBreakFlg(0);

  m_spanCale.up_peneT();
  m_spanCale.set_WaterDepth();
  // The design rebuilt the span's cumulative area sets in the store; the spans below read them
  // through the run's cache.
  std::vector<int32_t> cumulativeSets;
  if (const auto* sets = m_spanCale.GetAreaTSet())
    for (const auto& set : *sets) cumulativeSets.push_back(static_cast<int32_t>(dw::ObjectIdOf(*set)));
  auto finished = std::make_unique<CSpanCale>();
  if (m_spanCale.SpanCaleUpDate(*finished) == 0) {
    Report(IDS_PS_SPAN_UPDATE_FAILED, 0, true);
    m_spanCale.SpanCaleFree();
    return 1;
  }
  if (finished->IsLoaded()) m_finished = std::move(finished);
  m_routeCache.SetIds(CRouteCache::Related::kAreatsetOfSpan, spanId, std::move(cumulativeSets));

  if (divideOn && !exempt && pieces >= 2) {
    if (state.justDivided) {
      // The upper piece of a span just divided is designed once more, never divided at once.
      state.justDivided = false;
    } else {
      ReadDueRouteLinks();
      const int32_t divided = m_divideHook ? m_divideHook(*this, spanId, positionAtStart, pieces)
                                            : (DivideSpan(spanId, positionAtStart, pieces) == 1 ? 0 : 1);
      if (divided != 0) {
        Report(IDS_PS_DIVIDE_FAILED, 0, true);
        m_spanCale.SpanCaleFree();
        return 1;
      }
      Report(IDS_PS_DIVIDE_SPAN, 2, false);
      m_finished.reset();
      m_routeCache.Clear();
      routeSpans.clear();
      if (!m_store->GetSortSpanInRoute(routeId, routeSpans, false)) {
        Report(IDS_SV_NO_SPAN_DATA, 0, true);
        m_spanCale.SpanCaleFree();
        return 1;
      }
      state.justDivided = true;
      state.position = positionAtStart;
      state.spanCounter = counterAtStart;
      m_spanCale.SpanCaleFree();
      at = std::find(routeSpans.begin(), routeSpans.end(), spanId);
      return 0;
    }
  } else {
    state.justDivided = false;
  }

  if (breakFlag != 0 || state.pauseNext) {
    if (state.repeatPass) {
      state.repeatPass = false;
    } else {
      // The person may change any record before the span is designed again or the scan goes on.
      m_finished.reset();
      ReadDueRouteLinks();
      const int32_t answer =
          state.review ? state.review->Review(m_store, spanId, positionAtStart, state.projectId) : dw::kStepTerminate;
      if (answer == dw::kStepTerminate) {
        m_spanCale.SpanCaleFree();
        return 1;
      }
      // Every other answer designs the span again with what the person fixed; the sums read
      // for the route, the project record and the sections are read again after it.
      m_upstreamAreas.Clear();
      m_routeCache.ForgetCopies();
      state.position = positionAtStart;
      state.spanCounter = counterAtStart;
      state.repeatPass = answer != dw::kStepUpdateDrawing;
      if (answer == dw::kStepPauseNext) state.pauseNext = true;
      if (answer == dw::kStepContinue) state.pauseNext = false;
      m_spanCale.SpanCaleFree();
      return 0;
    }
  }
  m_spanCale.SpanCaleFree();
  ++at;
  return 0;
}
