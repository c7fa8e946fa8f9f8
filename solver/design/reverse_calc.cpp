// The reverse invert calculation: once the outlet's level is fixed, the routes flowing into a
// chosen route are hung from downstream up, each span under the span it flows into, keeping the
// sections and gradients already designed and meeting the step and the joint rule at each
// manhole.
#include <cfloat>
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

// Runs DesignLowest over the spans of the routes upstream of the start route, with m_spanCale
// holding one span at a time: init, attach the run context, design, update, free. Downstream spans
// must come first, because DesignLowest reads the level of the span below and that level has to be
// settled by then. The result is 0 when the scan finishes, 1 on an error and -1 when the user
// stops it. Neither an error nor a stop takes back the spans already updated.
int32_t CProfileSim::CalcScanReverse(CObjectManager* store, int32_t webId, int32_t startRouteId,
                                     const std::wstring& logPath) {
  CDwsolverResourceOverride guard;
  m_store = store;
  const CWeb* web = store->GetWebObjectOriginal(webId);
  const std::wstring webName = web ? web->GetSubAttribute(dw::AttrKey<L"webname">()) : std::wstring();
  const CRunSink sink(*this, logPath, webId);
  ReportText(FormatPositional(LoadSolverString(kReverseStart), {webName}), kReverseStart, 2);

  dw::IdList routes;
  if (!store->GetRouteIdList(webId, routes)) {
    Report(IDS_PS_NO_ROUTE_DATA, 0, false);
    return 1;
  }
  dw::IdList upstream;
  store->GetConnectRouteUpperAll(startRouteId, routes, upstream);
  dw::IdList order;
  if (upstream.empty() || !store->SortRouteBranchLower(upstream, order)) {
    Report(IDS_PS_NO_ROUTE_DATA, 0, false);
    return 1;
  }
  dw::IdList spans;
  if (!store->GetSpanFromWeb(webId, spans)) {
    Report(kNoSpanData, 0, false);
    return 1;
  }
  std::unique_ptr<dw::IProgress> progress = OpenProgress(webName + LoadSolverString(IDS_PS_COMPUTING), spans.size());
  bool goOn = true;
  int32_t counter = 0;
  // Shared exit for failures from here on: it frees the route data and the span state, closes the
  // progress and empties the node map, so that nothing is left over for a later run, and yields
  // the error result 1.
  const auto release = [&]() {
    RouteLinkDatFree();
    m_spanCale.SpanCaleFree();
    progress.reset();
    m_lowNodeSpanMap.clear();
    return 1;
  };
  if (!LoadRunContext(webId)) return release();
  for (int32_t routeId : order) {
    if (!goOn) break;
    GetRouteLinkDat(routeId);
    dw::IdList routeSpans;
    if (!store->GetSortSpanInRoute(routeId, routeSpans, true)) {
      Report(kNoSpanData, 0, false);
      return release();
    }
    for (int32_t spanId : routeSpans) {
      if (!goOn) break;
      ++counter;
      // A stop is noticed at the next loop check, so the current span is still designed and
      // updated before the scan ends.
      goOn = StepProgress(progress.get(), counter);
      if (m_spanCale.SpanCaleInit(store, m_errOut, spanId, true, true) != 1) {
        Report(IDS_PS_SPAN_INIT_FAILED, 0, true);
        return release();
      }
      AttachRunContext();
      if (DesignLowest() != 0) {
        Report(IDS_PS_DESIGN_FAILED, 0, true);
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
    ReportText(FormatPositional(LoadSolverString(kReverseDone), {webName}), kReverseDone, 2);
    return 0;
  }
  Report(IDS_PS_ABORTED_BY_USER, 2, false);
  return -1;
}

// Works on the span held in m_spanCale; 0 lets the scan go on, 1 ends it before the span is
// updated. The levels are settled first, then crossings are avoided, and the covers, hole depth
// and drop pipe follow because they depend on the final levels.
int32_t CProfileSim::DesignLowest() {
  CDwsolverResourceOverride guard;
  CSpanCale* span = &m_spanCale;
  const CSpan* stored = m_store->GetSpanObjectOriginal(span->GetCalcSpanID());
  if (stored == nullptr) return 1;
  const int32_t lowerNode = static_cast<int32_t>(stored->GetLowerNodeId());
  const CNode* node = m_store->GetNodeObjectOriginal(lowerNode);
  if (m_vpipeout && node != nullptr && node->GetSubAttributeInt(dw::AttrKey<L"divno">(), 0) == 1) {
    // At a division node the span hangs under the highest of the spans leaving the node.
    dw::IdList connected;
    m_store->GetConnectALlSpanToNode(lowerNode, connected);
    CSpan* highest = nullptr;
    for (int32_t id : connected) {
      CSpan* other = m_store->GetSpanObjectOriginal(id);
      if (id == span->GetCalcSpanID() || other == nullptr || static_cast<int32_t>(other->GetUpperNodeId()) != lowerNode)
        continue;
      if (highest == nullptr ||
          other->GetSubAttributeDouble(dw::AttrKey<L"uppercentinv">(), 0.0) > highest->GetSubAttributeDouble(dw::AttrKey<L"uppercentinv">(), 0.0))
        highest = other;
    }
    // With no span leaving the node there is no level to hang from. That is not an error: the span
    // keeps its levels, as it does below when it has no lower span.
    if (highest == nullptr) return 0;
    span->SetLowerSpan(highest);
  } else if (span->GetLowerSpan() == nullptr) {
    return 0;
  }
  const std::wstring sectionName = span->GetSecRecName();
  if (span->setSection(sectionName) == 0) {
    m_errOut->MakeMessage(FormatPositional(LoadSolverString(kNoSectionCode), {sectionName}), 0, span, kNoSectionCode);
    return 1;
  }
  double minStep = 0.0;
  if (span->getMinStepLower(&minStep) == 0) {
    Report(kNoLowerSteps, 0, true);
    return 1;
  }
  // Unless the lower span's minimum step is fixed, the drop through the manhole at this span's
  // gradient may raise it. Dividing by 1000 turns the slant into a ratio, 3.0 into 0.003.
  if (span->GetLowerSpan()->GetSubAttributeInt(dw::AttrKey<L"minstepfixflg">(), 0) == 0)
    minStep = std::max(minStep, span->getDropInHoleLower(span->GetSlant() / 1000.0, 0));
  const double a = span->getSpanHighHeightLower(0);
  const double b = span->getSpanLowHeight(0);
  const double c = span->JointHeightToBottomLower(span->getJointHeightLower());
  double h = a + b - c;
  // The joint rule gives a step of b - c above the lower span, and the minimum step wins when it
  // is larger. With a = 12.000, b - c = 0.020 and minStep = 0.050, h goes from 12.020 to 12.050.
  if (minStep > h - a) h = a + minStep;
  h = span->RoundHeight(h, 0);

  bool moved = false;
  // A span with a fixed end is not moved, only checked against the limit h; the small tolerance
  // keeps rounding noise from being reported.
  if (span->IsEqFixHigh() != 0 || span->IsEqFixLow() != 0) {
    if (span->GetLowCentInv() < h - 1e-10) {
      Report(kDownstreamBeyondLimit, 0, true);
      // With neither gradient nor section fixed the scan ends here. Otherwise the fixed level may
      // stand below the limit, after a question if questions are enabled.
      if (span->IsEqFixGradient() == 0 && span->GetSecRecFixFlg() == 0) return 1;
      if (m_askContinue && !AskContinue(kDownstreamBeyondLimit)) return 1;
    }
  } else {
    span->setSpanLowHeight(h);
    // The upper end follows from the lower one by the pipe's own drop, which keeps the designed
    // gradient.
    span->setSpanHighHeight(h + span->calcDropOfPipe(0));
    moved = true;
  }
  int32_t shifted = 0;
  if (PathInter(span, 1, &shifted) == 0) {
    Report(kAvoidFailed, 0, true);
    return 1;
  }
  span->setSpanHighCover(-1);
  span->setSpanLowCover(-1);
  // Too little cover is reported just for spans moved here. Without questions enabled it is a
  // message and the design goes on.
  if (moved && (span->IsHighCover() != 0 || span->IsLowCover() != 0)) {
    Report(kMinCoverNotMet, 0, true);
    if (m_askContinue && !AskContinue(kMinCoverNotMet)) return 1;
  }
  if (span->calcHoleDepth(DBL_MAX) == 0) {
    Report(kNoHoleDepth, 0, true);
    return 1;
  }
  if (span->DefineSub() == 0) {
    Report(kNoDropPipe, 0, true);
    return 1;
  }
  return 0;
}
