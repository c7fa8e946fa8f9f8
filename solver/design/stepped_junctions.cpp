// Stepped junctions: a box or gutter that falls into the next span with a step higher than the
// web allows is cut into pieces, the step shared out over the junctions, and every piece hung
// one step under the pipes above it with its hydraulics kept.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/design/design_message_ids.h"
#include "solver/design/design_messages.h"
#include "solver/design/profile_sim.h"
#include "solver/design/span_division.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/record_reads.h"

using namespace dw::solver::design_ids;

using namespace dw::solver;

namespace {

// Walks the routes of one web span by span and replaces each span whose drop at its lower end
// calls for it with a run of shorter pieces, each hung a step lower. StairsScan drives the walk:
// it asks for a piece count, has DivideSteps cut the stored span, then goes back to the first
// piece and passes every piece through DesignHight. The step height travels from DivideSteps to
// DesignHight in m_stairsStep, and both work on the span loaded in m_spanCale, so neither stands
// on its own. DivideSteps returns 1 for success, whereas DesignHight and StairsScan return 0.
int32_t IntOf(const CPipeObject* record, const wchar_t* key) { return record ? record->GetSubAttributeInt(key, 0) : 0; }

}  // namespace

uint32_t CProfileSim::StairsStepOf(double total, int32_t pieces, double& step) {
  step = 0.0;
  if (pieces < 1) return kBadStep;
  double unit = 1.0;
  while (pieces * unit - 1e-10 > total) {
    unit /= 10.0;
    if (unit < 0.001 - 1e-12) return kBadStep;
  }
  // The share of one junction rounded up to the unit (0.999 of a unit added, so that a share
  // already on the unit stays), unless the last junction would then be left nothing.
  step = std::floor((total / pieces + 0.999 * unit) / unit) * unit;
  // The first junctions take the rounded step and the last one what remains. With 0.4 over 3
  // pieces, rounding up gives 0.2 and leaves 0.4 - 2 * 0.2 = 0, so the step falls to 0.1 and the
  // last junction takes 0.2.
  if (total - (pieces - 1) * step < 1e-10) step = std::floor(total / pieces / unit) * unit;
  return 0;
}

// Returns 0 when the web is done, 1 on failure and -1 when the user stopped the run. Divisions
// already written to the store are not rolled back here on either early exit.
int32_t CProfileSim::StairsScan(CObjectManager* store, int32_t webId, int32_t) {
  CDwsolverResourceOverride guard;
  m_store = store;
  const CRunSink sink(*this);
  if (webId == 0) return 1;

  dw::IdList order;
  dw::IdList webSpans;
  if (!SortedWebRoutes(webId, false, order, webSpans, IDS_SV_NO_SPAN_DATA)) return 1;

  const CWeb* web = store->GetWebObjectOriginal(webId);
  const std::wstring webName = web ? web->GetSubAttribute(dw::AttrKey<L"webname">()) : std::wstring();
  std::unique_ptr<dw::IProgress> progress =
      OpenProgress(webName + LoadSolverString(IDS_PS_COMPUTING), webSpans.size());
  // Common exit for failures once the progress display is open. The message goes out first, while
  // m_spanCale is still loaded; id 0 ends the run without a message from here.
  const auto fail = [&](uint32_t messageId, bool bound) {
    if (messageId != 0) Report(messageId, 0, bound);
    RouteLinkDatFree();
    m_spanCale.SpanCaleFree();
    progress.reset();
    m_lowNodeSpanMap.clear();
    m_routeCache.Clear();
    return 1;
  };

  m_routeCache.Clear();
  if (!LoadRunContext(webId)) return fail(0, false);

  bool goOn = true;
  int32_t position = 0;
  for (int32_t routeId : order) {
    if (!goOn) break;
    if (!GetRouteLinkDat(routeId)) return fail(IDS_PS_NO_ROUTE_DATA, false);
    dw::IdList routeSpans;
    if (!store->GetSortSpanInRoute(routeId, routeSpans, false)) return fail(IDS_SV_NO_SPAN_DATA, false);
    const CRoute* route = store->GetRouteObjectOriginal(routeId);
    const bool routeFigureFixed = IntOf(route, L"spanfigfixflg") != 0;

    // Stepping lasts from a division over its pieces: each piece is hung one step down, and
    // `remaining` counts the pieces still to come.
    bool stepping = false;
    // n is the number of the current span within its route and j the number after it. Dividing
    // span 1 into 3 sets j back to 1; the pieces then raise it to 2, 3 and 4, so the next span is
    // number 4.
    int32_t j = 1;
    int32_t pieces = 0;
    int32_t remaining = 0;
    int32_t n = 1;
    for (auto at = routeSpans.begin(); at != routeSpans.end() && goOn;) {
      const int32_t spanId = *at;
      const int32_t positionBefore = position;
      ++position;
      // A stop request lets the current pass finish; the loop conditions then end the walk.
      goOn = StepProgress(progress.get(), position);
      if (m_spanCale.SpanCaleInit(store, m_errOut, spanId, true, true) != 1) return fail(IDS_PS_SPAN_INIT_FAILED, true);
      AttachRunContext();

      const CSpan* stored = store->GetSpanObjectOriginal(spanId);
      const bool lengthFixed = routeFigureFixed || IntOf(stored, L"splengthfix") != 0;
      const bool lowerFixed = IntOf(stored, L"lowerinvfixflg") != 0;
      // IntOf accepts a null record, which is why the flags above can be read before this test.
      if (stored == nullptr || dw::solver::IsBlankAttribute(*stored, dw::AttrKey<L"spsecrecname">())) return fail(kNoSection, true);

      // While stepping, the piece count from the division is kept and not asked for again, so a
      // piece is never itself divided.
      if (stepping) {
        if (DesignHight() != 0) return fail(IDS_PS_DESIGN_FAILED, true);
        --remaining;
        ++j;
        // The set ids are collected before the update and enter the cache only once the update has
        // succeeded.
        std::vector<int32_t> cumulativeSets;
        if (const auto* sets = m_spanCale.GetAreaTSet())
          for (const auto& set : *sets) cumulativeSets.push_back(static_cast<int32_t>(dw::ObjectIdOf(*set)));
        if (m_spanCale.SpanCaleUpDate() == 0) return fail(IDS_PS_SPAN_UPDATE_FAILED, true);
        m_routeCache.SetIds(CRouteCache::Related::kAreatsetOfSpan, spanId, std::move(cumulativeSets));
      } else {
        ++j;
        pieces = m_spanCale.DivideSpansForStep();
      }

      // Cutting changes the length and hanging the pieces lower moves the lower end, so a span
      // with either of them fixed stays whole.
      if (!lengthFixed && !lowerFixed && pieces > 1) {
        if (stepping) {
          stepping = remaining != 0;
        } else {
          remaining = pieces;
          if (DivideSteps(spanId, n, pieces) != 1) return fail(kStepSetFailed, true);
          // What was cached describes the route before the cut, so it is dropped before the route
          // is renumbered and read again.
          m_routeCache.Clear();
          const std::vector<int32_t> renumbered = RenumberRouteSpans(routeId);
          if (renumbered.empty()) return fail(IDS_SV_NO_SPAN_DATA, false);
          routeSpans.assign(renumbered.begin(), renumbered.end());
          // The walk goes on with the divided span, now the first piece.
          at = std::find(routeSpans.begin(), routeSpans.end(), spanId);
          j = n;
          // The divided span comes round again as the first piece and must not be counted twice.
          position = positionBefore;
          stepping = true;
          m_spanCale.SpanCaleFree();
          continue;
        }
      }
      m_spanCale.SpanCaleFree();
      n = j;
      ++at;
    }
    RouteLinkDatFree();
  }
  progress.reset();
  m_lowNodeSpanMap.clear();
  m_routeCache.Clear();
  if (!goOn) {
    Report(IDS_PS_ABORTED_BY_USER, 2, false);
    return -1;
  }
  return 0;
}

// Expects m_spanCale loaded with the piece and m_stairsStep set by DivideSteps. Returns 0 on
// success and 1 after reporting a failure.
int32_t CProfileSim::DesignHight() {
  CDwsolverResourceOverride guard;
  CSpanCale* span = &m_spanCale;
  // The upstream condition recomputes the span's flows; the piece keeps those of the span it
  // was cut from, only its height changes.
  const double gradient = span->GetSlant();
  const double velocity = span->GetSpVe();
  const double capacity = span->GetQu();
  const double timeOfFlow = span->GetTimeT();
  const double timeInRef = span->GetTimeInRef();
  const double pathLength = span->GetLenT();
  const double total = span->GetQrAll(false);
  const double rain = span->GetQrR();
  const double sewage = span->GetQrS();
  const double inflow = span->GetQin();
  const double icpInflow = span->GetIcpQin();
  const double outflow = span->GetQout();
  const std::wstring section = span->GetSecRecName();
  const bool firstOfRoute = span->GetCalcSpanOerder() == 1;
  const double upperInvert = firstOfRoute ? span->GetUpperCentInv() : 0.0;

  if (SetUpperCond(span, 0, 0, 0) == 0) {
    ReportOn(span, kNoUpstreamCondition, 0);
    return 1;
  }
  span->SetSlant(gradient);
  span->setSection(section);
  span->SetSpVe(velocity);
  span->SetQu(capacity);
  // Only the time is put back. The flag and source id are read after SetUpperCond, so they stay as
  // it has just determined them.
  span->SetTimeT(span->GetTimeTFlg(), span->GetTimeTID(), timeOfFlow);
  span->SetTimeInRef(timeInRef);
  // SetUpperCond adds the piece's own length to the path from above. If a span of 30 ends at path
  // 150 and is cut in three, the second piece would get 150 + 10 = 160; put back, every piece
  // carries 150.
  span->SetLenT(pathLength);
  span->SetQrAll(total);
  span->SetQrR(rain);
  span->SetQrS(sewage);
  span->SetQin(inflow);
  span->SetIcpQin(icpInflow);
  span->SetQout(outflow);

  // The first span of a route keeps its own upper invert. Any other piece takes the lower of two
  // limits: with the lowest invert above at 10.00, a step of 0.20 and a joint level giving 9.75,
  // the target is 9.75 and not 9.80.
  const double target = firstOfRoute ? upperInvert
                                     : std::min(m_upperLowestBottom - m_stairsStep,
                                                span->JointHeightToBottom(m_upperJointHeight));
  if (span->matchHeight() == 0 || SetHeight(span, target, false, 0.0) == 0) {
    ReportOn(span, kNoInverts, 0);
    return 1;
  }
  if (CheckInters(span, false) == 0) {
    ReportOn(span, kObstacleCheckFailed, 0);
    return 1;
  }
  span->setSpanHighCover(-1);
  span->setSpanLowCover(-1);
  span->setQRatio();
  return 0;
}

// Returns 1 on success and 0 on failure. Lengths and step are worked out before the store is
// divided, so a bad value there leaves the span whole.
int32_t CProfileSim::DivideSteps(int32_t spanId, int32_t spanNo, int32_t pieces) {
  CDwsolverResourceOverride guard;
  if (spanId == 0) return 0;
  CDividedSpan span;
  if (m_store == nullptr || pieces < 1 || !span.Read(*m_store, spanId)) return 0;
  const CSpan* stored = m_store->GetSpanObjectOriginal(spanId);
  // A piece is the span it was cut from in its results too: the scan only hangs it lower.
  std::vector<std::pair<const wchar_t*, double>> results;
  // Read before the division, from the record of the span still in one piece.
  for (const wchar_t* key : {L"spve", L"spqu", L"sptimet", L"sptimeinref", L"splent", L"spqrall", L"rainqrall",
                             L"sewageqrall", L"spqin", L"spicpqin", L"spmincover"})
    results.emplace_back(key, stored->GetSubAttributeDouble(key, 0.0));

  // The ground at the downstream end, which the levels of the new division points lead to.
  double endNewGl = 0.0;
  double endOldGl = 0.0;
  int32_t lowerSpanId = 0;
  // The ground comes from the next span downstream if there is one, otherwise from the lower node;
  // with neither it stays 0.
  if (m_store->GetLowerSpan(spanId, lowerSpanId) && lowerSpanId != 0) {
    const CSpan* lower = m_store->GetSpanObjectOriginal(lowerSpanId);
    endNewGl = lower ? lower->GetSubAttributeDouble(dw::AttrKey<L"newgl">(), 0.0) : 0.0;
    endOldGl = lower ? lower->GetSubAttributeDouble(dw::AttrKey<L"oldgl">(), 0.0) : 0.0;
  } else if (const CNode* node = m_store->GetNodeObjectOriginal(static_cast<int32_t>(stored->GetLowerNodeId()))) {
    endNewGl = node->GetSubAttributeDouble(dw::AttrKey<L"ndnewgl">(), 0.0);
    endOldGl = node->GetSubAttributeDouble(dw::AttrKey<L"ndoldgl">(), 0.0);
  }

  // The drop to share out, from this span's lower invert to the upper invert of the span below. It
  // relies on m_spanCale still holding this span, which StairsScan frees only after this call.
  const double total = m_spanCale.getSpanLowHeight(0) - m_spanCale.getSpanHighHeightLower(0);
  double p = 0.0;
  double q = 0.0;
  if (!DivisionLengths(span.length, pieces, p, q)) {
    Report(IDS_SV_BAD_SPAN_LENGTH, 0, true);
    return 0;
  }
  double step = 0.0;
  if (StairsStepOf(total, pieces, step) != 0) {
    Report(kBadStep, 0, true);
    return 0;
  }
  m_stairsStep = step;

  dw::IdList pieceIds;
  if (!m_store->DivideSpan(spanId, static_cast<uint32_t>(pieces), pieceIds) ||
      pieceIds.size() != static_cast<size_t>(pieces)) {
    Report(IDS_PS_DIVIDE_FAILED, 0, true);
    return 0;
  }
  if (span.lengthFix != 0) Report(IDS_PS_FIXED_LENGTH_UPDATED, 1, true);

  std::vector<double> lengths;
  double distance = 0.0;
  int32_t k = 0;
  for (int32_t pieceId : pieceIds) {
    ++k;
    CSpan* piece = m_store->GetSpanObjectOriginal(pieceId);
    if (piece == nullptr) continue;
    const bool last = k == pieces;
    const double length = last ? q : p;
    lengths.push_back(length);
    piece->WriteSubAttributeDouble(dw::AttrKey<L"splength">(), length, 13);
    // Start and end are distances along the undivided span: with p = 10 and q = 9, three pieces
    // run 0 to 10, 10 to 20 and 20 to 29.
    const double start = distance;
    distance += length;
    PlacePiece(span, k, pieceId, start, distance, last);
    // The first piece is the divided span itself and already has its settings and results; only
    // the new records need them written.
    if (k > 1) {
      span.CopySettings(*piece, false);
      // Gradient and section go with the piece whether or not they were fixed.
      piece->WriteSubAttributeInt(dw::AttrKey<L"slantfixflg">(), span.slantFix);
      piece->WriteSubAttributeDouble(dw::AttrKey<L"spslant">(), span.slant, 13);
      piece->WriteSubAttributeInt(dw::AttrKey<L"secrecfixflg">(), span.sectionFix);
      piece->WriteSubAttribute(dw::AttrKey<L"spsecrecname">(), span.sectionName);
      for (const auto& [key, value] : results) piece->WriteSubAttributeDouble(key, value, 13);
    }
    RelinkLowNode(spanId, pieceId);
  }
  MoveDividedObjects(span, spanNo, pieceIds, lengths, true);

  if (MakeUpGl(m_store, pieceIds, 2, endNewGl, endOldGl) == 0) {
    Report(kGroundInterpolationFailed, 0, true);
    return 0;
  }
  return 1;
}
