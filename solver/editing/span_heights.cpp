// The span object's levels along the span: drops and their rounding, bottom and ground levels at
// the ends and in between, coverings, the gradient and the fix rules that decide which of them
// follows from which.
#include <algorithm>
#include <cmath>

#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/editing/span_cale_ex.h"
#include "solver/solver_module.h"

namespace {

// The millimetre addends of the web's rounding rules. A stored rule outside the table rounds half
// up, the rule a new web starts with, rather than reading past the table.
double Addend(int32_t rule) {
  // For 1234.5 mm, rule 0 gives 1235 and rule 3 gives 1234, so they differ only at the exact half.
  // Rule 1 rounds up, 1230.1 to 1231, and rule 2 cuts off, 1230.1 to 1230. The last 0.0001 keeps
  // floating point noise around a whole millimetre from changing the result.
  static constexpr double kAddends[4] = {0.5001, 0.9999, 0.0001, 0.4999};
  return rule >= 0 && rule < 4 ? kAddends[rule] : kAddends[0];
}

double Millimetres(double metres, double addend) { return std::floor(metres * 1000.0 + addend) / 1000.0; }

}  // namespace

// The two directions have their own rules, and rule 3 counts as rule 0 when working from the lower
// end. A drop of 12.5 mm under rule 3 is therefore 12 mm from the start but 13 mm from the end.
double CSpanCaleEx::calcDrop(double drop, bool fromStart) const {
  int32_t rule = fromStart ? GetSeInvWay() : GetEsInvWay();
  if (!fromStart && rule == 3) rule = 0;
  return Millimetres(drop, Addend(rule));
}

// The slant is in thousandths: 20 m at 3 gives 0.06 m before rounding.
double CSpanCaleEx::calcDropOfPipe(bool fromStart) const { return calcDrop(getCSpanLen() * GetSlant() / 1000.0, fromStart); }

// With GetInvPos() 0 the stored level belongs to the span's end, and the pipe begins GetOutMinus()
// further down. A level of 10.000 with slant 5 and 0.6 m gives 9.997 at the pipe. In other
// positions the stored level is returned as it is.
double CSpanCaleEx::getSpanHighHeight(bool atPipeEnd) const {
  if (!atPipeEnd || GetInvPos() != 0) return GetUpperCentInv();
  return GetUpperCentInv() - GetSlant() / 1000.0 * GetOutMinus();
}

// The mirror case: the pipe stops GetInMinus() before the lower end, so its level there is higher
// than the stored one.
double CSpanCaleEx::getSpanLowHeight(bool atPipeEnd) const {
  if (!atPipeEnd || GetInvPos() != 0) return GetLowCentInv();
  return GetLowCentInv() + GetSlant() / 1000.0 * GetInMinus();
}

// Measures from the lower end when that end is fixed, otherwise from the upper one, and rounds the
// drop by that end's rule. Each addend is below 1, so a zero distance gives a zero drop and the
// reference level comes out exactly. The distance is not checked against the span's range.
bool CSpanCaleEx::SpanHeightAt(double distance, double* level) const {
  const double slant = GetSlant();
  if (IsFixLowerInv() == 0 && IsFixLowerCover() == 0) {
    double x = distance;
    // In position 1 the stored level applies at the pipe's end, so the part before it is not
    // counted. At 10 m with 0.5 m taken off and slant 5, the drop is 47.5 mm, which rule 0 makes
    // 48.
    if (GetInvPos() == 1) x -= GetOutMinus();
    *level = GetUpperCentInv() - std::floor(slant / 1000.0 * x * 1000.0 + Addend(GetSeInvWay())) / 1000.0;
  } else {
    double d = GetSpanLen() - distance;
    if (GetInvPos() == 1) d -= GetInMinus();
    int32_t rule = GetEsInvWay();
    if (rule == 3) rule = 0;
    *level = GetLowCentInv() + std::floor(slant / 1000.0 * d * 1000.0 + Addend(rule)) / 1000.0;
  }
  return true;
}

// The ground at the lower end is the next span's starting ground. The last span has no next one
// and uses its lower node; with neither the result is 0.
double CSpanCaleEx::getSpanLowEndNewGl() const {
  CSpan* lowerSpan = nullptr;
  CNode* lowerNode = nullptr;
  GetLowerObject(m_pCommon ? m_pCommon->GetObjectManager() : nullptr, lowerSpan, lowerNode);
  if (lowerSpan != nullptr) return lowerSpan->GetSubAttributeDouble(L"newgl", 0.0);
  return lowerNode ? lowerNode->GetSubAttributeDouble(L"ndnewgl", 0.0) : 0.0;
}

double CSpanCaleEx::getSpanLowEndOldGl() const {
  CSpan* lowerSpan = nullptr;
  CNode* lowerNode = nullptr;
  GetLowerObject(m_pCommon ? m_pCommon->GetObjectManager() : nullptr, lowerSpan, lowerNode);
  if (lowerSpan != nullptr) return lowerSpan->GetSubAttributeDouble(L"oldgl", 0.0);
  return lowerNode ? lowerNode->GetSubAttributeDouble(L"ndoldgl", 0.0) : 0.0;
}

bool CSpanCaleEx::getSpanNewGlPt(double distance, double* level, bool fromStart) {
  return GlAt(distance, level, fromStart, false);
}

bool CSpanCaleEx::getSpanOldGlPt(double distance, double* level, bool fromStart) {
  return GlAt(distance, level, fromStart, true);
}

// Interpolates the ground between the nearest change points, with the span's ends as outer limits.
// A distance from the start beyond the length gives the end level, while a negative one, or one
// from the end that is longer than the span, returns false and leaves 0.
bool CSpanCaleEx::GlAt(double distance, double* level, bool fromStart, bool existing) {
  const double length = GetSpanLen();
  const double startLevel = existing ? GetOldgl() : GetNewgl();
  const double endLevel = existing ? getSpanLowEndOldGl() : getSpanLowEndNewGl();
  *level = 0.0;
  double x = distance;
  if (x < 0.0) return false;
  if (!fromStart) {
    x = length - x;
    if (x < 0.0) return false;
  }
  if (x < 1e-10) {
    *level = startLevel;
    return true;
  }
  if (length - x < 1e-10) {
    *level = endLevel;
    return true;
  }
  // The points may come in any order, as the loop keeps narrowing the bracket around x. With 12.0
  // at 10 m and 11.0 at 30 m, x = 20 gives 11.5 whatever the ends are.
  double prevDist = 0.0, prevLevel = startLevel;
  double nextDist = length, nextLevel = endLevel;
  dw::RecordPtrList<CGlChange> points;
  if (m_pCommon != nullptr) m_pCommon->GetGlchangeSpan(m_nSpanId, existing ? 1 : 0, points);
  for (const CGlChange* point : points) {
    const double d = point->GetSubAttributeDouble(L"gldist", 0.0);
    if (d >= length) continue;  // a point at or past the end belongs to the next span
    const double elev = point->GetSubAttributeDouble(L"glelev", 0.0);
    if (d == x) {
      *level = elev;
      return true;
    }
    if (d > 0.0 && d < x && d > prevDist) {
      prevDist = d;
      prevLevel = elev;
    } else if (x < d && d < nextDist) {
      nextDist = d;
      nextLevel = elev;
    }
  }
  // Two points practically at the same distance would make the division blow up, so the upper
  // one's level is taken.
  if (nextDist - prevDist < 1e-10) *level = prevLevel;
  else *level = prevLevel + (nextLevel - prevLevel) * (x - prevDist) / (nextDist - prevDist);
  return true;
}

// Mode 1 measures covers from the old ground, any other mode from the new one.
double CSpanCaleEx::GroundAtStart() const { return GetRtglmode() == 1 ? GetOldgl() : GetNewgl(); }

double CSpanCaleEx::GroundAtEnd() const { return GetRtglmode() == 1 ? getSpanLowEndOldGl() : getSpanLowEndNewGl(); }

// The upper end is settled when it is fixed itself, or when a fixed slant ties it to a fixed lower
// end.
bool CSpanCaleEx::IsEqFixHigh() const {
  return IsFixUpperInv() != 0 || IsFixUpperCover() != 0 ||
         (GetSlantFixFlg() != 0 && (IsFixLowerInv() != 0 || IsFixLowerCover() != 0));
}

bool CSpanCaleEx::IsEqFixLow() const {
  return IsFixLowerInv() != 0 || IsFixLowerCover() != 0 ||
         (GetSlantFixFlg() != 0 && (IsFixUpperInv() != 0 || IsFixUpperCover() != 0));
}

// Only a fixed invert refuses the new level. A fixed cover does not, unlike in the overload that
// works from the cover.
bool CSpanCaleEx::setSpanHighHeight(double level) {
  if (IsFixUpperInv() != 0) return false;
  SetUpperCentInv(level);
  return true;
}

bool CSpanCaleEx::setSpanLowHeight(double level) {
  if (IsFixLowerInv() != 0) return false;
  SetLowCentInv(level);
  return true;
}

// Bottom from cover: ground 12.0, cover 1.2 and depth 0.3 give 10.5. Refused when the level is
// already settled by a fix, directly or through the slant.
bool CSpanCaleEx::setSpanHighHeight() {
  if (m_pSectionRecord == nullptr || !IsSectionSet() || IsEqFixHigh()) return false;
  SetUpperCentInv(GroundAtStart() - GetUpCentCover() - getSectDepth(true));
  return true;
}

bool CSpanCaleEx::setSpanLowHeight() {
  if (m_pSectionRecord == nullptr || !IsSectionSet() || IsEqFixLow()) return false;
  SetLowCentInv(GroundAtEnd() - GetLowCentCover() - getSectDepth(true));
  return true;
}

// The same sum solved for the cover. Only a fixed cover refuses it, so a fixed invert still gets
// its cover updated.
bool CSpanCaleEx::setSpanHighCover() {
  if (m_pSectionRecord == nullptr || !IsSectionSet() || IsFixUpperCover() != 0) return false;
  SetUpCentCover(GroundAtStart() - GetUpperCentInv() - getSectDepth(true), GetRtglmode());
  return true;
}

bool CSpanCaleEx::setSpanLowCover() {
  if (m_pSectionRecord == nullptr || !IsSectionSet() || IsFixLowerCover() != 0) return false;
  CSpan* lowerSpan = nullptr;
  CNode* lowerNode = nullptr;
  GetLowerObject(m_pCommon ? m_pCommon->GetObjectManager() : nullptr, lowerSpan, lowerNode);
  SetLowCentCover(GroundAtEnd() - GetLowCentInv() - getSectDepth(true), GetRtglmode(), lowerSpan, lowerNode);
  return true;
}

// True also means there was nothing to do. A fixed cover sets the upper level, but a fixed lower
// invert with a fixed slant sets it too, so that combination is reported as an error and the level
// is left alone.
bool CSpanCaleEx::setupHighCoverToBottom() {
  if (IsFixUpperCover() == 0) return true;
  if (m_pSectionRecord == nullptr || !IsSectionSet()) return false;
  if (IsFixLowerInv() != 0 && GetSlantFixFlg() != 0) {
    m_pCommon->Errout(CProSimCommon::kError, dw::solver::IDS_SV_INVERT_AND_SLANT_FIXED, L"", m_nRouteId, m_nSpanId);
    return false;
  }
  SetUpperCentInv(GroundAtStart() - GetUpCentCover() - getSectDepth(true));
  return true;
}

bool CSpanCaleEx::setupLowCoverToBottom() {
  if (IsFixLowerCover() == 0) return true;
  if (m_pSectionRecord == nullptr || !IsSectionSet()) return false;
  if (IsFixUpperInv() != 0 && GetSlantFixFlg() != 0) {
    m_pCommon->Errout(CProSimCommon::kError, dw::solver::IDS_SV_INVERT_AND_SLANT_FIXED, L"", m_nRouteId, m_nSpanId);
    return false;
  }
  SetLowCentInv(GroundAtEnd() - GetLowCentCover() - getSectDepth(true));
  return true;
}

// Fixed covers become levels first, because the drop of a fixed slant is then applied to those
// levels. With only the upper end fixed at 10.0 and a drop of 0.06, the lower end becomes 9.94.
// With both ends or neither fixed, the slant moves nothing.
bool CSpanCaleEx::matchHeight() {
  if (m_pSectionRecord == nullptr || !IsSectionSet()) return false;
  const bool startFixed = IsFixUpperInv() != 0 || IsFixUpperCover() != 0;
  const bool endFixed = IsFixLowerInv() != 0 || IsFixLowerCover() != 0;
  if (IsFixUpperCover() != 0 && !setupHighCoverToBottom()) return false;
  if (IsFixLowerCover() != 0 && !setupLowCoverToBottom()) return false;
  if (GetSlantFixFlg() == 0) return true;
  if (startFixed && !endFixed) setSpanLowHeight(GetUpperCentInv() - calcDropOfPipe(true));
  else if (endFixed && !startFixed) setSpanHighHeight(GetLowCentInv() + calcDropOfPipe(false));
  return true;
}

// The reverse of matchHeight: the slant follows from the levels, so a fixed slant refuses. Levels
// of 10.0 and 9.94 over 20 m give 3 thousandths.
bool CSpanCaleEx::setGradient() {
  if (GetSlantFixFlg() != 0 || !IsSectionSet()) return false;
  const double length = getCSpanLen();
  // Checked before the division below, which a zero length would make meaningless.
  if (length < 1e-10) {
    m_pCommon->Errout(CProSimCommon::kError, dw::solver::IDS_SV_BAD_SPAN_LENGTH, L"", m_nRouteId, m_nSpanId);
    return false;
  }
  if (IsFixUpperCover() != 0) setSpanHighHeight();
  if (IsFixLowerCover() != 0) setSpanLowHeight();
  SetSlant((GetUpperCentInv() - GetLowCentInv()) / length * 1000.0);
  return true;
}

// The next span's joint type picks the matching height in this pipe. With a bottom of 9.94 and an
// inner height of 0.4, type 0 gives the top at 10.34, type 1 the middle at 10.14, and type 3 at 80
// percent gives 10.26. Without a next span the bottom is returned.
double CSpanCaleEx::getJointHeightLower() const {
  const double h = GetLowCentInv();
  CObjectManager* store = m_pCommon ? m_pCommon->GetObjectManager() : nullptr;
  int32_t lowerId = 0;
  const CSpan* lower = nullptr;
  if (store != nullptr && store->GetLowerSpan(m_nSpanId, lowerId) && lowerId != 0)
    lower = store->GetSpanObjectOriginal(lowerId);
  if (lower == nullptr) return h;
  switch (lower->GetSubAttributeInt(L"jointtype", 0)) {
    case 0: return h + getInnerHeight();
    case 1: return h + getInnerHeight() * 0.5;
    case 3: return h + GetWaterlebel() * getInnerHeight() * 0.01;
    default: return h;
  }
}

bool CSpanCaleEx::getSpanMinCover(double* cover) { return CoverExtreme(cover, false); }

bool CSpanCaleEx::getSpanMaxCover(double* cover) { return CoverExtreme(cover, true); }

// Ground runs straight between change points and the pipe's bottom is straight but for rounding,
// so the extreme cover is looked for only at the ends and at those points. `cover` is not written
// when no section is set.
bool CSpanCaleEx::CoverExtreme(double* cover, bool largest) {
  if (!IsSectionSet()) return false;
  const double up = GetUpCentCover();
  const double low = GetLowCentCover();
  double value = largest ? std::max(up, low) : std::min(up, low);
  dw::RecordPtrList<CGlChange> points;
  if (m_pCommon != nullptr) m_pCommon->GetGlchangeSpan(m_nSpanId, 0, points);
  const double depth = getSectDepth(true);
  for (const CGlChange* point : points) {
    double bottom = 0.0;
    SpanHeightAt(point->GetSubAttributeDouble(L"gldist", 0.0), &bottom);
    const double c = point->GetSubAttributeDouble(L"glelev", 0.0) - bottom - depth;
    value = largest ? std::max(value, c) : std::min(value, c);
  }
  *cover = value;
  return true;
}
