// Fixing one level of a span and re-deriving the others: the gradient, the bottom levels at both
// ends and the coverings follow from whichever of them the person fixed last.
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/solver_module.h"

// Fixes the one level of a span that item selects, then recalculates the levels that depend on it.
// It opens a run on the span's web, sets the fix flag for the item, lets matchHeight work, and
// derives the remaining bottom levels, coverings and gradient. At most two of start, end and
// gradient stay fixed, so a third gives way. The lambdas read the flags live, so clearing an end
// changes what followStart and followEnd do next.
bool CProSimEx::MatchSpanHeight(CObjectManager* store, int32_t spanId, int32_t item, int32_t glMode) {
  CDwsolverResourceOverride guard;
  const CSpan* record = store ? store->GetSpanObjectOriginal(spanId) : nullptr;
  const CRoute* route = record ? store->GetRouteObjectOriginal(static_cast<int32_t>(record->GetRouteId())) : nullptr;
  if (route == nullptr) return false;
  if (!m_pCommon->InitCommon(store, static_cast<int32_t>(route->GetWebId()))) return false;
  if (!m_pCommon->InitError(L"", CProSimCommon::kToMessagePane, nullptr, nullptr, nullptr)) return false;
  CSpanCaleEx span;
  if (!span.SpanCaleInit(m_pCommon.get(), spanId) || !span.IsSectionSet()) return false;

  switch (item) {
    case 0: span.SetSlantFixFlg(1); break;
    case 1: span.SetFixUpperInv(1); break;
    case 2: span.SetFixLowerInv(1); break;
    case 3: span.SetFixUpperCover(1, glMode); break;
    case 4: span.SetFixLowerCover(1, glMode); break;
    default: return true;
  }
  const auto startFixed = [&] { return span.IsFixUpperInv() != 0 || span.IsFixUpperCover() != 0; };
  const auto endFixed = [&] { return span.IsFixLowerInv() != 0 || span.IsFixLowerCover() != 0; };
  // Read after the first switch, so it is already true for item 0.
  const bool gradientFixed = span.GetSlantFixFlg() != 0;
  const auto clearEnd = [&] {
    span.SetFixLowerInv(0);
    span.SetFixLowerCover(0, glMode);
  };
  const auto clearStart = [&] {
    span.SetFixUpperInv(0);
    span.SetFixUpperCover(0, glMode);
  };
  // The other end follows the fixed start by the rounded drop, or the gradient follows both ends.
  const auto followStart = [&] {
    // With both ends fixed the gradient is the only unknown. Otherwise the lower level is derived:
    // an upper level of 10.000 and a drop of 0.150 give 9.850.
    if (endFixed()) {
      span.setGradient();
      return;
    }
    span.setSpanLowHeight(span.GetUpperCentInv() - span.calcDropOfPipe(true));
    span.setSpanLowCover();
    span.setGradient();
  };
  const auto followEnd = [&] {
    if (startFixed()) {
      span.setGradient();
      return;
    }
    span.setSpanHighHeight(span.GetLowCentInv() + span.calcDropOfPipe(false));
    span.setSpanHighCover();
    span.setGradient();
  };

  switch (item) {
    case 0:
      // The start wins when the gradient is fixed over two fixed ends.
      if (startFixed() && endFixed()) clearEnd();
      if (!span.matchHeight()) return false;
      if (!startFixed() && !endFixed()) span.setSpanLowHeight(span.GetUpperCentInv() - span.calcDropOfPipe(true));
      span.setSpanHighCover();
      span.setSpanLowCover();
      break;
    case 1:
      // Bottom level and covering at one end exclude each other, so the covering flag is released
      // and its value recalculated from the level just fixed.
      span.SetFixUpperCover(0, glMode);
      span.setSpanHighCover();
      if (gradientFixed && endFixed()) clearEnd();
      if (!span.matchHeight()) return false;
      followStart();
      break;
    case 2:
      span.SetFixLowerCover(0, glMode);
      span.setSpanLowCover();
      if (gradientFixed && startFixed()) clearStart();
      if (!span.matchHeight()) return false;
      followEnd();
      break;
    case 3:
      span.SetFixUpperInv(0);
      // Must come before followStart, which would otherwise see a fixed end and recalculate the
      // gradient the person had fixed.
      if (gradientFixed && endFixed()) clearEnd();
      if (!span.matchHeight()) return false;
      followStart();
      break;
    case 4:
      span.SetFixLowerInv(0);
      if (gradientFixed && startFixed()) clearStart();
      if (!span.matchHeight()) return false;
      followEnd();
      break;
  }
  return true;
}
