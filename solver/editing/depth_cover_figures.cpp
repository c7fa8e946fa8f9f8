// Depth and cover figures of a span and of a route, for the longitudinal-section drawing: the
// average, largest or least excavation depth (ground to the bottom of the foundation) or
// covering (ground to the crown) along a span, with or without its ground-level change points.
#include <algorithm>
#include <memory>
#include <vector>

#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/editing/route_positions.h"
#include "solver/editing/span_cale_ex.h"
#include "solver/solver_module.h"
#include "solver/span/gradient_stats.h"
#include "solver/span/span_cale.h"
#include "solver/span/span_state_cache.h"

bool CSpanCaleEx::GetAveMaxDepth(int32_t kind, int32_t rounding, bool usePoints, int32_t ground, double* result,
                                 int32_t sub) {
  return Figure(false, kind, rounding, usePoints, ground, result, sub);
}

bool CSpanCaleEx::GetAveMaxCover(int32_t kind, int32_t rounding, bool usePoints, int32_t ground, double* result,
                                 int32_t sub) {
  return Figure(true, kind, rounding, usePoints, ground, result, sub);
}

bool CSpanCaleEx::Figure(bool cover, int32_t kind, int32_t rounding, bool usePoints, int32_t ground, double* result,
                         int32_t sub) {
  *result = 0.0;
  CObjectManager* store = m_pCommon ? m_pCommon->GetObjectManager() : nullptr;
  if (store == nullptr || m_pSpan == nullptr) return false;
  // Inside a question the span states are the question's; otherwise this figure's own.
  std::unique_ptr<dw::solver::CSpanStateCache> own;
  dw::solver::CSpanStateCache* states = m_pCommon->GetQuestionStates();
  if (states == nullptr) {
    own = std::make_unique<dw::solver::CSpanStateCache>(store);
    states = own.get();
  }
  double allowance = 0.0, upperBottom = 0.0, lowerBottom = 0.0;
  if (sub == 1) {
    CSpanCale* state = states->Get(m_nSpanId);
    if (state == nullptr) return false;
    allowance = cover ? state->getSectDepthSub(1) : state->getSectUnderSub(1);
    upperBottom = state->getSpanSubHighHeight(0);
    lowerBottom = state->getSpanSubLowHeight(0);
  } else {
    if (!IsSectionSet()) return false;
    allowance = cover ? getSectDepth(true) : getSectUnder(true);
    upperBottom = GetUpperCentInv();
    lowerBottom = GetLowCentInv();
  }
  // Depth reads the planned ground for a non-zero selector, cover for a zero one: the drawing's
  // bands were defined that way round, and stored drawings rely on it.
  const bool planned = cover ? ground == 0 : ground != 0;
  const double upperGround = planned ? GetNewgl() : GetOldgl();
  const double lowerGround = planned ? getSpanLowEndNewGl() : getSpanLowEndOldGl();
  dw::RecordPtrList<CGlChange> points;
  if (usePoints) m_pCommon->GetGlchangeSpan(m_nSpanId, cover ? ground : (planned ? 0 : 1), points);
  const double upper = cover ? upperGround - upperBottom - allowance : upperGround - (upperBottom - allowance);
  const double lower = cover ? lowerGround - lowerBottom - allowance : lowerGround - (lowerBottom - allowance);

  // Selector 0 rounds half up to the calculation digits; any other selector cuts to millimetres.
  int32_t digits = 3;
  int32_t mode = 1;
  if (rounding == 0) {
    const std::wstring digitsKey = cover ? L"cfcoverfig" : L"cfpdepthfig";
    int32_t unusedMode = 0;
    m_pCommon->GetColAndMode(0, digitsKey, cover ? L"cfcovermode" : L"cfpdepthmode", L"", L"", digits, unusedMode);
    mode = 0;
  }
  const std::vector<const CSpan*> chain{m_pSpan};
  const std::vector<CGlChange*> pointList(points.begin(), points.end());
  double figure = 0.0;
  const bool done =
      cover ? GetAveMinMaxCover(store, chain, pointList, kind, usePoints, upper, lower, sub, digits, mode, figure, states)
            : GetAveMinMaxDepth(store, chain, pointList, kind, usePoints, upper, lower, sub, digits, mode, figure, states);
  // A change point whose span cannot be set up leaves no figure, but the query itself stands.
  *result = done ? figure : 0.0;
  return true;
}

bool CSpanCaleEx::GetUpDepth(double* depth) const {
  *depth = m_pCommon->FRoundCol(GetOldgl() - (GetUpperCentInv() - getSectUnder(true)), L"cfpdepthfig", L"cfpdepthmode");
  return true;
}

bool CSpanCaleEx::GetLwDepth(double* depth) const {
  *depth = m_pCommon->FRoundCol(getSpanLowEndOldGl() - (GetLowCentInv() - getSectUnder(true)), L"cfpdepthfig",
                                L"cfpdepthmode");
  return true;
}

using dw::solver::WebOfRoute;

namespace {

int32_t WebOfSpan(CObjectManager* store, int32_t spanId) {
  const CSpan* span = store ? store->GetSpanObjectOriginal(spanId) : nullptr;
  const CRoute* route = span ? store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
  return route ? static_cast<int32_t>(route->GetWebId()) : 0;
}

}  // namespace

bool CProSimEx::BeginQuery(CObjectManager* store, int32_t webId) {
  if (webId == 0 || !m_pCommon->InitCommon(store, webId)) return false;
  if (!m_pCommon->InitError(L"", CProSimCommon::kToMessagePane, nullptr, nullptr, nullptr)) return false;
  return m_pCommon->InitGlChange() >= 0;
}

bool CProSimEx::BindQuerySpan(CSpanCaleEx& span, int32_t routeId, int32_t spanId) {
  if (!span.SpanCaleInit(m_pCommon.get(), spanId)) {
    m_pCommon->Errout(CProSimCommon::kError, dw::solver::IDS_SV_SPAN_INIT_FAILED, L"", routeId, spanId);
    return false;
  }
  if (!span.IsSectionSet()) {
    m_pCommon->Errout(CProSimCommon::kError, dw::solver::IDS_SV_BAD_SECTION_DATA, L"", routeId, spanId);
    return false;
  }
  return true;
}

bool CProSimEx::SpanFigure(bool cover, CObjectManager* store, int32_t spanId, int32_t kind, int32_t rounding,
                           bool usePoints, int32_t ground, double* result, int32_t sub, CSpanCaleEx* bound) {
  *result = 0.0;
  CDwsolverResourceOverride guard;
  if (!BeginQuery(store, WebOfSpan(store, spanId))) return false;
  const CSpan* record = store->GetSpanObjectOriginal(spanId);
  dw::solver::CSpanStateCache states(store);
  const CProSimCommon::QuestionStates question(*m_pCommon, states);
  CSpanCaleEx local;
  CSpanCaleEx& span = bound ? *bound : local;
  if (!BindQuerySpan(span, static_cast<int32_t>(record->GetRouteId()), spanId)) return false;
  return cover ? span.GetAveMaxCover(kind, rounding, usePoints, ground, result, sub)
               : span.GetAveMaxDepth(kind, rounding, usePoints, ground, result, sub);
}

bool CProSimEx::GetSpanDepth(CObjectManager* store, int32_t spanId, int32_t kind, int32_t rounding, bool usePoints,
                             int32_t ground, double* result, int32_t sub) {
  return SpanFigure(false, store, spanId, kind, rounding, usePoints, ground, result, sub, nullptr);
}

bool CProSimEx::GetSpanCover(CObjectManager* store, int32_t spanId, int32_t kind, int32_t rounding, bool usePoints,
                             int32_t ground, double* result, int32_t sub) {
  return SpanFigure(true, store, spanId, kind, rounding, usePoints, ground, result, sub, nullptr);
}

bool CProSimEx::GetSpanDepth2(CObjectManager* store, int32_t spanId, int32_t kind, int32_t rounding, bool usePoints,
                              int32_t ground, double* result, double* upperDepth, double* lowerDepth) {
  *upperDepth = *lowerDepth = 0.0;
  CSpanCaleEx span;
  if (!SpanFigure(false, store, spanId, kind, rounding, usePoints, ground, result, 0, &span)) return false;
  span.GetUpDepth(upperDepth);
  span.GetLwDepth(lowerDepth);
  return true;
}

bool CProSimEx::RouteFigure(bool cover, CObjectManager* store, int32_t routeId, int32_t kind, int32_t rounding,
                            bool usePoints, int32_t ground, double* result) {
  *result = 0.0;
  CDwsolverResourceOverride guard;
  if (!BeginQuery(store, WebOfRoute(store, routeId))) return false;
  dw::IdList spanIds;
  if (!store->GetSortSpanInRoute(routeId, spanIds, false)) {
    m_pCommon->Errout(CProSimCommon::kError, dw::solver::IDS_SV_NO_SPAN_DATA, L"", routeId, 0);
    return false;
  }
  // A route without spans has no figure to give: an average of none would divide by zero.
  if (spanIds.empty()) return false;
  // One question: the spans' figures share the span states and the route's listings.
  dw::solver::CSpanStateCache states(store);
  const CProSimCommon::QuestionStates question(*m_pCommon, states);
  double value = 0.0;
  bool first = true;
  for (const int32_t spanId : spanIds) {
    CSpanCaleEx span;
    if (!BindQuerySpan(span, routeId, spanId)) return false;
    double figure = 0.0;
    const bool ok = cover ? span.GetAveMaxCover(kind, rounding, usePoints, ground, &figure, 0)
                          : span.GetAveMaxDepth(kind, rounding, usePoints, ground, &figure, 0);
    if (!ok) return false;
    // Every kind but the average keeps the largest span figure, the least (kind 2) as well: the
    // drawing's route band shows the worst span.
    if (kind == 0) value += figure;
    else value = first ? figure : std::max(value, figure);
    first = false;
  }
  if (kind == 0) {
    // Each span counts once, whatever its length: the band shows the spans' own figures.
    value /= static_cast<double>(spanIds.size());
    if (rounding == 0) {
      value = cover ? m_pCommon->FRoundCol(value, L"cfcoverfig", L"cfcovermode")
                    : m_pCommon->FRoundCol(value, L"cfpdepthfig", L"cfpdepthmode");
    } else if (rounding == 1) {
      value = cover ? m_pCommon->FRoundColD(value, L"dfcoverfig", L"dfcovermode")
                    : m_pCommon->FRoundColD(value, L"dfpdepthfig", L"dfpdepthmode");
    }
  }
  *result = value;
  return true;
}

bool CProSimEx::GetRouteDepth(CObjectManager* store, int32_t routeId, int32_t kind, int32_t rounding, bool usePoints,
                              int32_t ground, double* result) {
  return RouteFigure(false, store, routeId, kind, rounding, usePoints, ground, result);
}

bool CProSimEx::GetRouteCover(CObjectManager* store, int32_t routeId, int32_t kind, int32_t rounding, bool usePoints,
                              int32_t ground, double* result) {
  return RouteFigure(true, store, routeId, kind, rounding, usePoints, ground, result);
}
