// The hydraulic grade line of a designed web: per span the water level at both ends, the
// friction gradient of the design flow at full section and whether the level is the pipe's own
// (0), exceeds its capacity (1) or is set by its crown or by the water downstream (2). The level
// at a span's lower end follows from the span it flows into, so the routes run downstream first
// and each route from its outlet up; a route's outlet needs a given start level or a computed
// span below it.
#include <memory>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/design/design_message_ids.h"
#include "solver/design/design_messages.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"

using namespace dw::solver::design_ids;

using namespace dw::solver;

namespace {

// Below this a span has no length to carry a grade line over.
constexpr double kNoLength = 1e-10;

enum : int32_t { kWithinCapacity = 0, kOverCapacity = 1, kSetByCrownOrDownstream = 2 };

// The water levels of a span at its lower and upper end.
struct GradeLineEnds {
  double low = 0.0;
  double high = 0.0;
};

}  // namespace

int32_t CProfileSim::CalcMW2(CObjectManager* store, int32_t webId, int32_t option) {
  CDwsolverResourceOverride guard;
  m_store = store;
  const CRunSink sink(*this, L"", webId);
  Report(kGradeLineStart, 2, false);

  dw::IdList order;
  dw::IdList spans;
  if (!SortedWebRoutes(webId, true, order, spans, kNoSpanData)) return 1;
  ClearMwSpan(&spans);
  return GradeLineRun(webId, order, spans.size(), 0, 0.0, 0, option, true);
}

int32_t CProfileSim::CalcMW(CObjectManager* store, int32_t webId, int32_t startRouteId, double startLevel,
                            int32_t useLevel, int32_t option) {
  CDwsolverResourceOverride guard;
  m_store = store;
  const CRunSink sink(*this, L"", webId);
  Report(kGradeLineStart, 2, false);

  dw::IdList routes;
  if (!store->GetRouteIdList(webId, routes)) {
    Report(IDS_PS_NO_ROUTE_DATA, 0, false);
    return 1;
  }
  dw::IdList upstream;
  store->GetConnectRouteUpperAll(startRouteId, routes, upstream);
  if (startRouteId != 0) upstream.push_back(startRouteId);
  dw::IdList order;
  if (!store->SortRouteBranchLower(upstream, order)) {
    Report(IDS_PS_NO_ROUTE_DATA, 0, false);
    return 1;
  }
  dw::IdList spans;
  if (!store->GetSpanFromWeb(webId, spans)) {
    Report(kNoSpanData, 0, false);
    return 1;
  }
  return GradeLineRun(webId, order, spans.size(), startRouteId, startLevel, useLevel, option, false);
}

int32_t CProfileSim::GradeLineRun(int32_t webId, const dw::IdList& order, size_t spanCount, int32_t startRouteId,
                                  double startLevel, int32_t useLevel, int32_t option, bool perRouteLevels) {
  CObjectManager* store = m_store;
  const CWeb* web = store->GetWebObjectOriginal(webId);
  const std::wstring webName = web ? web->GetSubAttribute(dw::AttrKey<L"webname">()) : std::wstring();
  std::unique_ptr<dw::IProgress> progress = OpenProgress(webName + LoadSolverString(IDS_PS_COMPUTING), spanCount);
  m_lowNodeSpanMap.clear();
  store->CreateMapLowNodeSpan(webId, m_lowNodeSpanMap);
  const auto release = [&]() {
    RouteLinkDatFree();
    m_spanCale.SpanCaleFree();
    progress.reset();
    m_lowNodeSpanMap.clear();
    return 1;
  };
  bool goOn = true;
  int32_t counter = 0;
  for (int32_t routeId : order) {
    if (!goOn) break;
    int32_t given = useLevel;
    double level = startLevel;
    if (perRouteLevels) {
      const CRoute* route = routeId != 0 ? store->GetRouteObjectOriginal(routeId) : nullptr;
      given = route ? route->GetSubAttributeInt(dw::AttrKey<L"mvwaflg">(), 0) : 0;
      level = route ? route->GetSubAttributeDouble(dw::AttrKey<L"stwalvl">(), 0.0) : 0.0;
    }
    GetRouteLinkDat(routeId);
    dw::IdList routeSpans;
    if (!store->GetSortSpanInRoute(routeId, routeSpans, true)) {
      Report(kNoSpanData, 0, false);
      return release();
    }
    // Without a start level the route hangs on the grade line of the span it flows into, which
    // must have been computed in this run.
    if (perRouteLevels && given == 0 && !LowerSpanComputed(routeSpans)) {
      RouteLinkDatFree();
      continue;
    }
    int32_t position = 0;
    for (int32_t spanId : routeSpans) {
      if (!goOn) break;
      ++position;
      ++counter;
      goOn = StepProgress(progress.get(), counter);
      if (m_spanCale.SpanCaleInit(store, m_errOut, spanId, false, false) != 1) {
        Report(IDS_PS_SPAN_INIT_FAILED, 0, true);
        return release();
      }
      int32_t failed = 0;
      if (perRouteLevels) {
        m_spanCale.SetMwCalcFlg(1);
        failed = SetMW2(position == 1 && given != 0 ? 1 : 0, level, 0, option);
      } else {
        const bool first = position == 1 && routeId == startRouteId;
        failed = SetMW(first ? 1 : 0, level, given, option);
      }
      if (failed != 0) {
        Report(kGradeLineFailed, 0, true);
        return release();
      }
      if (m_spanCale.SpanCaleUpDate() == 0) {
        Report(IDS_PS_SPAN_UPDATE_FAILED, 0, true);
        return release();
      }
      m_spanCale.SpanCaleFree();
    }
    RouteLinkDatFree();
  }
  progress.reset();
  m_lowNodeSpanMap.clear();
  if (goOn) {
    Report(kGradeLineDone, 2, false);
    return 0;
  }
  Report(IDS_PS_ABORTED_BY_USER, 2, true);
  return -1;
}

bool CProfileSim::LowerSpanComputed(const dw::IdList& routeSpansFromOutlet) const {
  if (routeSpansFromOutlet.empty()) return false;
  int32_t lowerId = 0;
  if (!m_store->GetLowerSpan(routeSpansFromOutlet.front(), lowerId)) return false;
  const CSpan* lower = m_store->GetSpanObjectOriginal(lowerId);
  return lower != nullptr && lower->GetSubAttributeInt(dw::AttrKey<L"mwcalcflg">(), 0) == 1;
}

int32_t CProfileSim::GradeLineSpan(bool withNotices, int32_t first, double startLevel, int32_t useLevel,
                                   int32_t option) {
  CSpanCale* span = &m_spanCale;
  if (span->setSection(span->GetSecRecName()) == 0) {
    // The span state forgets a name the catalogue does not know; the message names what the
    // span holds.
    const CSpan* stored = m_store->GetSpanObjectOriginal(span->GetCalcSpanID());
    const std::wstring name = stored ? stored->GetSubAttribute(dw::AttrKey<L"spsecrecname">()) : span->GetSecRecName();
    if (m_errOut != nullptr)
      m_errOut->MakeMessage(FormatPositional(LoadSolverString(kNoSectionCode), {name}), 0, span, kNoSectionCode);
    return 1;
  }
  const double g = span->MWCalcGradient();
  const double fall = FRoundCol(span->getCSpanLen() * g, span->GetClacFig(dw::AttrKey<L"cfdhfig">()), span->GetClacFig(dw::AttrKey<L"cfdhmode">()));
  const double invUp = span->getSpanHighHeight(0);
  const double invLow = span->getSpanLowHeight(0);
  const double crownUp = span->getSpanHighTopHeight(0);
  const double crownLow = span->getSpanLowTopHeight(0);
  const double upInv = span->GetUpperCentInv();
  const bool over = span->GetQrAll(false) > span->GetQu();
  span->MWSetGradient(g);
  span->MWSetHigh(invUp);
  span->MWSetLow(invLow);

  CSpanCale lower;
  const bool hasLower = span->GetLowerSpan() != nullptr;
  if (hasLower) {
    const int32_t lowerId = static_cast<int32_t>(span->GetLowerSpan()->GetObjectId());
    if (lower.SpanCaleInit(m_store, m_errOut, lowerId, false, false) != 1) {
      Report(IDS_PS_SPAN_INIT_FAILED, 0, true);
      return 1;
    }
    lower.SetMapSpan(&m_lowNodeSpanMap);
  }
  span->MWSetFlowFlg(over ? kOverCapacity : kWithinCapacity);
  GradeLineEnds ends{crownLow, crownLow + fall};
  const auto startAt = [&](double level) {
    ends.low = level;
    ends.high = level + fall;
  };

  if (!hasLower || (!withNotices && first != 0)) {
    // The older run starts every route top it reaches at the given level or at the crown.
    if (!withNotices) {
      if (useLevel != 0) startAt(startLevel);
      span->MWSetFlowFlg(kSetByCrownOrDownstream);
    } else if (first != 0) {
      if (startLevel < crownLow) Report(kStartBelowCrown, 2, true);
      startAt(startLevel);
    } else {
      span->MWSetFlowFlg(kSetByCrownOrDownstream);
    }
  } else {
    const double lowerLength = lower.GetSpanLen();
    if (lowerLength < kNoLength) {
      Report(kBadSpanLength, 0, true);
      return 1;
    }
    const double hd = lower.MWGetHigh();
    const double ld = lower.MWGetLow();
    if (over) {
      startAt(crownLow < hd ? hd : crownLow);
      span->MWSetFlowFlg(kSetByCrownOrDownstream);
    } else {
      double d = 0.0;
      if (span->calcWaterDepth(&d) == 0) return 1;
      const auto freeSurface = [&] {
        ends.low = invLow + d;
        ends.high = invUp + d;
      };
      if (option == 0 || lower.MWGetFlowFlg() == kSetByCrownOrDownstream) {
        // The water line of the span below carried on over this span's length.
        const double ext = hd + (hd - ld) / lowerLength * span->GetSpanLen();
        if (hd > crownLow) {
          startAt(hd);
          span->MWSetFlowFlg(kSetByCrownOrDownstream);
        } else if (ext > crownUp) {
          startAt(crownLow);
          span->MWSetFlowFlg(kSetByCrownOrDownstream);
        } else if (hd < invLow + d) {
          freeSurface();
        } else {
          startAt(hd);
          span->MWSetFlowFlg(kSetByCrownOrDownstream);
        }
      } else {
        freeSurface();
      }
    }
    if (withNotices && first != 0) {
      if (startLevel < ends.low) Report(kStartBelowRequired, 2, true);
      startAt(startLevel);
    }
  }
  if (withNotices && ends.high < upInv) {
    Report(kRaisedToInvert, 2, true);
    ends.high = upInv;
  }
  span->MWSetHigh(ends.high);
  span->MWSetLow(ends.low);
  lower.SpanCaleFree();
  return 0;
}

int32_t CProfileSim::SetMW2(int32_t first, double startLevel, int32_t /*unused*/, int32_t option) {
  return GradeLineSpan(true, first, startLevel, 0, option);
}

int32_t CProfileSim::SetMW(int32_t first, double startLevel, int32_t useLevel, int32_t option) {
  return GradeLineSpan(false, first, startLevel, useLevel, option);
}
