// Geometry of a loaded span: ground levels along it, levels at its ends, section heights, fix
// states, drops and the gradient statistics of its route.
#include <cmath>

#include "base/numeric/compare.h"
#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/gradient_stats.h"
#include "solver/span/span_cale.h"
#include "xsect/section_cale.h"

using namespace dw::solver;

namespace {

// Rounds to four decimals, a half upwards. The addend is a hair over half a step, so a half stored
// slightly too low still goes up: 12.34567 becomes 12.3457.
double GeometryRoundGl(double v) { return std::floor((v + 0.5001e-4) / 1e-4) * 1e-4; }
// Rounds up to the millimetre but ignores an excess below 0.0001 mm, so that floating-point noise
// does not cost a full millimetre: 0.25 stays 0.25, 0.25005 becomes 0.251.
double RoundUpMm(double v) { return std::floor(v * 1000.0 + 0.9999) / 1000.0; }

}  // namespace

// Rounds a drop to the millimetre. A nonzero way uses the rounding for going from the upper to the
// lower end, zero the one for going back up. A drop of 0.1234 gives 0.123 with addends 0, 2 and 3
// and 0.124 with addend 1; 0 and 3 differ only at the half, where 0 goes up and 3 down.
double CSpanCale::calcDrop(double drop, int32_t way) const {
  // Addends in the order of the web's rounding ways (not the column-rounding modes).
  static const double kWayAdd[4] = {0.5001, 0.9999, 0.0001, 0.4999};
  int32_t w = way != 0 ? GetSeInvWay() : GetEsInvWay();
  // Going back up, a half is rounded upwards for way 3 as well.
  if (way == 0 && w == 3) w = 0;
  if (w < 0 || w > 3) {
    // A way the web cannot hold: round half up, and tell the person once per run (the sink
    // drops the repeats).
    const_cast<CSpanCale*>(this)->MakeMessage(IDS_SV_BAD_ROUNDING_WAY, 1);
    w = 0;
  }
  return std::floor(drop * 1000.0 + kWayAdd[w]) / 1000.0;
}

double CSpanCale::getPipeLen() const {
  // A span of 30 with 0.45 taken off at both ends has a pipe of 29.1.
  return GetSpanLen() - GetSpCalcDouble(dw::AttrKey<L"spinminus">()) - GetSpCalcDouble(dw::AttrKey<L"spoutminus">());
}

double CSpanCale::calcDropOfPipe(int32_t way) const {
  // The drop runs over the pipe alone when the invert position is set, over the whole span
  // otherwise. The slant is per mille: 29.1 at 3 gives 0.0873, rounded to 0.087 with way 0.
  const double length = GetInvPos() != 0 ? getPipeLen() : GetSpanLen();
  return calcDrop(length * GetSlant() / 1000.0, way);
}

double CSpanCale::getGradient() const { return GetSlant() / 1000.0; }

double CSpanCale::getSpanLowEndNewGl() const {
  // The lower end takes its level from the span below if there is one, then from the lower node,
  // and is 0 with neither.
  if (m_pLowerSpan) return GeometryRoundGl(m_pLowerSpan->GetSubAttributeDouble(dw::AttrKey<L"newgl">(), 0.0));
  return m_pLowerNodeRec ? GeometryRoundGl(m_pLowerNodeRec->GetSubAttributeDouble(dw::AttrKey<L"ndnewgl">(), 0.0)) : 0.0;
}

double CSpanCale::getSpanLowEndOldGl() const {
  if (m_pLowerSpan) return GeometryRoundGl(m_pLowerSpan->GetSubAttributeDouble(dw::AttrKey<L"oldgl">(), 0.0));
  return m_pLowerNodeRec ? GeometryRoundGl(m_pLowerNodeRec->GetSubAttributeDouble(dw::AttrKey<L"ndoldgl">(), 0.0)) : 0.0;
}

// Ground level at distance x from the upper end, linear between the nearest change points. Filter
// 0 takes all points, 1 only those with the high level flag, 2 and above none, so that only the
// end levels count.
int32_t CSpanCale::getSpanGlPt(int32_t kind, double x, int32_t filter, double* level, int32_t fromUpper,
                               double tol) const {
  *level = 0.0;
  const double length = GetSpanLen();
  double l = kind == 0 ? GetNewgl() : GetOldgl();
  double r = kind == 0 ? getSpanLowEndNewGl() : getSpanLowEndOldGl();
  if (x < -tol) return 0;
  // With fromUpper set, a point beyond the lower end is allowed and the last stretch is extended
  // to it.
  if (fromUpper == 0 && length - x < -tol) return 0;
  // The end levels win over change points lying at the same place.
  if (std::fabs(x) <= tol) {
    *level = l;
    return 1;
  }
  if (std::fabs(length - x) <= tol) {
    *level = r;
    return 1;
  }
  // t and u close in on x from both sides, starting from the whole span, with l and r as their
  // levels; the list need not be sorted. Length 40, ends 10 and 12, a point of 10.6 at 20: for x =
  // 30 the result is 10.6 + 1.4 / 20 * 10 = 11.3.
  double t = 0.0;
  double u = length;
  if (filter < 2) {
    for (const CGlChange* point : m_lstGlChangeSpan) {
      if (filter == 1 && point->GetSubAttributeInt(dw::AttrKey<L"glhilevel">(), 0) == 0) continue;
      const int32_t type = point->GetSubAttributeInt(dw::AttrKey<L"gltype">(), 0);
      // Type 2 counts for planned and existing ground alike.
      if (type != kind && type != 2) continue;
      const double d = point->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0);
      if (d > length + tol) continue;
      const double elev = point->GetSubAttributeDouble(dw::AttrKey<L"glelev">(), 0.0);
      if (std::fabs(d - x) <= tol) {
        *level = elev;
        return 1;
      }
      if (t <= d + tol && d < x - tol) {
        t = d;
        l = elev;
      }
      if (x < d - tol && d <= u + tol) {
        u = d;
        r = elev;
      }
    }
  }
  *level = l + (r - l) / (u - t) * (x - t);
  return 1;
}

double CSpanCale::getSpanHighHeight(int32_t atPipeEnd) const {
  const double inv = GetUpperCentInv();
  // With invert position 0 the pipe starts further down the span than the stored invert, so its
  // end lies lower by the fall over that offset: 0.0015 for 3 per mille over 0.5.
  if (atPipeEnd != 0 && GetInvPos() == 0) return inv - GetSlant() / 1000.0 * GetSpCalcDouble(dw::AttrKey<L"spoutminus">());
  return inv;
}

double CSpanCale::getSpanLowHeight(int32_t atPipeEnd) const {
  const double inv = GetLowCentInv();
  // Mirror of the upper end: the pipe stops short of the lower end, so its invert lies higher.
  if (atPipeEnd != 0 && GetInvPos() == 0) return inv + GetSlant() / 1000.0 * GetSpCalcDouble(dw::AttrKey<L"spinminus">());
  return inv;
}

double CSpanCale::getInnerHeight() const { return m_pSectionCale ? m_pSectionCale->getInnerHeight() : 0.0; }

double CSpanCale::getSectDepth(int32_t roundUp) const {
  if (!m_pSectionCale) return 0.0;
  // Height from invert to the outer top. The covers and inverts use the rounded-up form, and both
  // must use the same one to be each other's inverse.
  const double v = m_pSectionCale->getInnerHeight() + m_pSectionCale->getTThick();
  return roundUp != 0 ? RoundUpMm(v) : v;
}

double CSpanCale::getSectUnder(int32_t roundUp) const {
  if (!m_pSectionCale) return 0.0;
  const double v = m_pSectionCale->getBase() + m_pSectionCale->getBThick();
  return roundUp != 0 ? RoundUpMm(v) : v;
}

double CSpanCale::getSectUnder2(int32_t roundUp) const {
  if (!m_pSectionCale) return 0.0;
  // Bottom thickness only; getSectUnder adds the base to it.
  const double v = m_pSectionCale->getBThick();
  return roundUp != 0 ? RoundUpMm(v) : v;
}

int32_t CSpanCale::IsEqFixHigh() const {
  const bool upper = IsFixUpperInv() != 0 || m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"uppercoverfixflg">(), 0) != 0;
  const bool lower = IsFixLowerInv() != 0 || m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"lowercoverfixflg">(), 0) != 0;
  // An end is also held when the other end and the gradient are both fixed, since together they
  // determine it.
  return (upper || (lower && GetSlantFixFlg() != 0)) ? 1 : 0;
}

int32_t CSpanCale::IsEqFixLow() const {
  const bool upper = IsFixUpperInv() != 0 || m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"uppercoverfixflg">(), 0) != 0;
  const bool lower = IsFixLowerInv() != 0 || m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"lowercoverfixflg">(), 0) != 0;
  return (lower || (upper && GetSlantFixFlg() != 0)) ? 1 : 0;
}

int32_t CSpanCale::IsEqFixGradient() const {
  // Two held ends leave no freedom for the gradient, even without its own flag.
  return (GetSlantFixFlg() != 0 || (IsEqFixHigh() != 0 && IsEqFixLow() != 0)) ? 1 : 0;
}

int32_t CSpanCale::getRouteMinGradient(double* result, bool sub) const {
  double maximum = 0.0;
  // The helper finds both extremes in one pass of its arguments; the maximum is dropped here, as
  // the minimum is in getRouteMaxGradient.
  return GetMinMaxGradient(m_pObjectManager, RouteSpanIds(), *result, maximum, sub) ? 1 : 0;
}

int32_t CSpanCale::getRouteMaxGradient(double* result, bool sub) const {
  double minimum = 0.0;
  return GetMinMaxGradient(m_pObjectManager, RouteSpanIds(), minimum, *result, sub) ? 1 : 0;
}

int32_t CSpanCale::getRouteAveGradient(double* result, int32_t mode, bool sub) const {
  return GetAveGradient(m_pObjectManager, RouteSpanIds(), *result, sub, mode) ? 1 : 0;
}

double CSpanCale::getTotalDrop() const {
  double total = 0.0;
  const CSpan* previous = nullptr;
  for (int32_t id : RouteSpanIds()) {
    const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id);
    // A missing span leaves previous untouched, so the next step is measured across the gap.
    if (span == nullptr) continue;
    if (previous != nullptr) {
      // Counts the steps between successive spans, not the fall inside them: 5.20 at the lower end
      // followed by 5.10 adds 0.10, a rise is subtracted. A route of one span gives 0.
      total += previous->GetSubAttributeDouble(dw::AttrKey<L"lowercentinv">(), 0.0) - span->GetSubAttributeDouble(dw::AttrKey<L"uppercentinv">(), 0.0);
    }
    previous = span;
  }
  return total;
}
