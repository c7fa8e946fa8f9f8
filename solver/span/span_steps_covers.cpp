// Geometry of a span against its neighbours: the next span's levels and section, joint levels,
// minimum covers and average covers or depths, the steps in the manholes at both ends and the
// drop pipe at the lower end.
#include <algorithm>
#include <cmath>

#include "base/numeric/compare.h"
#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/span_cale.h"
#include "xsect/section_cale.h"

using namespace dw::solver;

// Starts with the span's two ends as the bracket and narrows it with each change point, so the
// list needs no order. zun_compare_double is positive when its first argument is the smaller. With
// points at 10 and 30 on a span of 50, x = 20 gives 10 and 30; x = 10 gives the same pair, because
// a point at x itself counts as the previous one.
bool CSpanCale::get_zengogl(double x, int32_t kind, double& previousDistance, double& previousLevel,
                            double& nextDistance, double& nextLevel) const {
  previousDistance = 0.0;
  previousLevel = kind == 0 ? GetNewgl() : GetOldgl();
  nextDistance = GetSpanLen();
  nextLevel = kind == 0 ? getSpanLowEndNewGl() : getSpanLowEndOldGl();
  for (const CGlChange* point : m_lstGlChangeSpan) {
    const int32_t type = point->GetSubAttributeInt(dw::AttrKey<L"gltype">(), 0);
    // Kind 0 passes over points of type 1 and kind 1 over points of type 0; a point of another
    // type, such as 2, serves both.
    if ((kind == 1 && type == 0) || (kind == 0 && type == 1)) continue;
    const double d = point->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0);
    const double level = point->GetSubAttributeDouble(dw::AttrKey<L"glelev">(), 0.0);
    // The comparison with the best so far is strict, so a point at distance 0 does not replace the
    // span's own end level, and of two points at one distance the first in the list stays.
    if (zun_compare_double(previousDistance, d, 1e-10) > 0 && zun_compare_double(d, x, 1e-10) >= 0) {
      previousDistance = d;
      previousLevel = level;
    }
    if (zun_compare_double(d, nextDistance, 1e-10) > 0 && zun_compare_double(x, d, 1e-10) > 0) {
      nextDistance = d;
      nextLevel = level;
    }
  }
  return true;
}

// With atPipeEnd set and an invert position of 0, the level is taken down along the slope, which
// is held per thousand: a spslant of 5 over a spoutminus of 0.6 lowers it by 5 / 1000 * 0.6 =
// 0.003. Without a lower span the result is 0.0, which a caller cannot tell from a real level of
// 0.
double CSpanCale::getSpanHighHeightLower(int32_t atPipeEnd) const {
  if (m_pLowerSpan == nullptr) return 0.0;
  const double inv = m_pLowerSpan->GetSubAttributeDouble(dw::AttrKey<L"uppercentinv">(), 0.0);
  if (atPipeEnd != 0 && GetInvPos() == 0) {
    return inv - m_pLowerSpan->GetSubAttributeDouble(dw::AttrKey<L"spslant">(), 0.0) / 1000.0 *
                     m_pLowerSpan->GetSubAttributeDouble(dw::AttrKey<L"spoutminus">(), 0.0);
  }
  return inv;
}

double CSpanCale::getSpanHighTopHeight(int32_t atPipeEnd) const { return getSpanHighHeight(atPipeEnd) + getInnerHeight(); }
double CSpanCale::getSpanLowTopHeight(int32_t atPipeEnd) const { return getSpanLowHeight(atPipeEnd) + getInnerHeight(); }
double CSpanCale::getPipeExpDia() const { return m_pSectionCale ? m_pSectionCale->getPipeExpDia() : 0.0; }

// The section name gives a record id and a kind, and the kind picks both the catalogue to ask and
// the attribute that holds the height. Only a name that does not resolve reports a message; no
// lower span, another kind or a missing entry gives a silent 0.0.
double CSpanCale::getInnerHeightLower() {
  if (m_pLowerSpan == nullptr) return 0.0;
  std::wstring kind;
  const auto id = static_cast<int32_t>(
      m_pObjectManager->GetSectRecId(m_pLowerSpan->GetSubAttribute(dw::AttrKey<L"spsecrecname">()), kind, nullptr));
  if (id == 0) {
    MakeMessage(IDS_SV_BAD_SECTION_NAME, 0);
    return 0.0;
  }
  const CPipeObject* shape = nullptr;
  const wchar_t* key = nullptr;
  // The comma makes one statement of both assignments, so the condition governs the pair and shape
  // and key change together.
  if (kind == L"pipe") shape = m_pObjectManager->GetPipeObjectOriginal(id), key = L"pedia";
  else if (kind == L"cbox") shape = m_pObjectManager->GetCboxObjectOriginal(id), key = L"cbheight";
  else if (kind == L"obox") shape = m_pObjectManager->GetOboxObjectOriginal(id), key = L"obheight";
  else if (kind == L"ubox") shape = m_pObjectManager->GetUboxObjectOriginal(id), key = L"ubheight";
  else if (kind == L"egg") shape = m_pObjectManager->GetEggObjectOriginal(id), key = L"egdia";
  return shape != nullptr ? shape->GetSubAttributeDouble(key, 0.0) : 0.0;
}

namespace {

// Height of the joint point above the invert. With an inner height of 0.6, type 0 gives 0.6, type
// 1 gives 0.3, and type 3 at a water level of 80 percent gives 80 * 0.6 * 0.01 = 0.48. Type 4
// relies on the caller for the depth, and the remaining types join at the invert itself.
double JointRise(int32_t type, double inner, double waterLevel, double waterDepth) {
  switch (type) {
    case 0: return inner;
    case 1: return inner / 2.0;
    case 3: return waterLevel * inner * 0.01;
    case 4: return waterDepth;
    default: return 0.0;
  }
}

}  // namespace

// The joint type is this span's, while invert, inner height and water are those of the upper span,
// which must not be null.
double CSpanCale::getJointHeight(CSpanCale* upper) {
  const int32_t type = GetJointType();
  double depth = 0.0;
  if (type == 4) upper->calcWaterDepth(&depth);
  return upper->GetLowCentInv() + JointRise(type, upper->getInnerHeight(), upper->GetWaterlebel(), depth);
}

// The mirror of getJointHeight seen from the upper span: the type is read from the lower span and
// the dimensions from this one, so a pair of spans follows one joint type, that of its downstream
// member.
double CSpanCale::getJointHeightLower() {
  if (m_pLowerSpan == nullptr) return 0.0;
  const int32_t type = m_pLowerSpan->GetSubAttributeInt(dw::AttrKey<L"jointtype">(), 0);
  double depth = 0.0;
  if (type == 4) calcWaterDepth(&depth);
  return GetLowCentInv() + JointRise(type, getInnerHeight(), GetWaterlebel(), depth);
}

bool CSpanCale::IsMoveUpper() const {
  return IsFixUpperInv() == 0 && IsFixUpperCover() == 0 && GetMHoleStepfixFlg() == 0;
}

int32_t CSpanCale::IsFixMinStepLower() const {
  return m_pLowerSpan ? m_pLowerSpan->GetSubAttributeInt(dw::AttrKey<L"minstepfixflg">(), 0) : 0;
}

// The order of the tests is the precedence: the web's value, then the section record's, then the
// span's own. Open channels are exempt only after the first two, so a web or section minimum still
// applies to them.
double CSpanCale::getMinCover() const {
  if (WebInt(dw::AttrKey<L"wbtempcvflg">()) == 1) return WebDouble(dw::AttrKey<L"wbtempcv">());
  if (SpanInt(dw::AttrKey<L"spcoverflg">()) != 0) {
    return m_pSectionRec ? m_pSectionRec->GetSubAttributeDouble(dw::AttrKey<L"semincover">(), 0.0) : 0.0;
  }
  const int32_t type = GetSeType();
  if (type == 2 || type == 3) return 0.0;  // open channels need no cover
  return GetSpMinCover();
}

int32_t CSpanCale::IsHighCover() const {
  const double gl = GetRtglmode() == 1 ? GetOldgl() : GetNewgl();
  return zun_compare_double(gl, getMinCover() + getSectDepth(1) + GetUpperCentInv() - 1e-10, 0.0) > 0 ? 1 : 0;
}

int32_t CSpanCale::IsLowCover() const {
  const double gl = LowerEndGl(GetRtglmode() == 1);
  return zun_compare_double(gl, getMinCover() + getSectDepth(1) + GetLowCentInv() - 1e-10, 0.0) > 0 ? 1 : 0;
}

int32_t CSpanCale::AverageAlongSpan(double* out, bool cover, int32_t groundKind, int32_t endsOnly,
                                    bool drawingRounding) {
  *out = 0.0;
  dw::IdList ids;
  if (!m_pObjectManager->GetCalcfigIdList(m_nWebId, ids) || ids.empty()) return 0;
  const CCalcfig* calc = m_pObjectManager->GetCalcfigObjectOriginal(ids.front());
  if (calc == nullptr) return 0;
  const int32_t digits = calc->GetSubAttributeInt(cover ? L"cfcoverfig" : L"cfpdepthfig", 0);
  const int32_t mode = calc->GetSubAttributeInt(cover ? L"cfcovermode" : L"cfpdepthmode", 0);
  int32_t drawDigits = 0;
  int32_t drawMode = 3;
  if (drawingRounding) {
    ids.clear();
    if (!m_pObjectManager->GetDrawfigIdList(m_nWebId, ids) || ids.empty()) return 0;
    const CDrawfig* draw = m_pObjectManager->GetDrawfigObjectOriginal(ids.front());
    if (draw == nullptr) return 0;
    drawDigits = draw->GetSubAttributeInt(cover ? L"dfcoverfig" : L"dfpdepthfig", 0);
    drawMode = draw->GetSubAttributeInt(cover ? L"dfcovermode" : L"dfpdepthmode", 0);
  }
  // The drawing's rounding works on the calculation's rounded figure, not on the raw one. 1.449
  // becomes 1.45 at two decimals and then 1.5 at one, rounding half up, where a single rounding
  // would give 1.4.
  const auto round = [&](double v) {
    v = FRoundCol(v, digits, mode);
    return drawingRounding ? FRoundCol(v, drawDigits, drawMode) : v;
  };
  // Cover ends at d above the invert, depth at u below it. Ground 10.0, invert 7.0, d = 1.1 and u
  // = 0.1 give a cover of 1.9 and a depth of 3.1.
  const double d = getSectDepth(1);
  const double u = getSectUnder(1);
  double upper = 0.0;
  double lower = 0.0;
  if (cover) {
    if (groundKind != 0) {
      upper = GetOldgl() - GetUpperCentInv() - d;
      lower = getSpanLowEndOldGl() - GetLowCentInv() - d;
    } else {
      upper = GetUpCentCover();
      lower = GetLowCentCover();
    }
  } else {
    // For depths the ground kind means the planned ground when it is set.
    const bool planned = groundKind != 0;
    upper = (planned ? GetNewgl() : GetOldgl()) - (GetUpperCentInv() - u);
    lower = (planned ? getSpanLowEndNewGl() : getSpanLowEndOldGl()) - (GetLowCentInv() - u);
  }
  double sum = round(upper) + round(lower);
  // Both ends are in the sum from the start, so the division at the end cannot meet a zero count.
  int32_t count = 2;
  if (endsOnly == 0) {
    const double length = GetSpanLen();
    // The kind of ground the intermediate points must describe.
    const int32_t wanted = cover ? (groundKind != 0 ? 1 : 0) : (groundKind != 0 ? 0 : 1);
    for (const CGlChange* point : m_lstGlChange) {
      const int32_t type = point->GetSubAttributeInt(dw::AttrKey<L"gltype">(), 0);
      if (type != 2 && type != wanted) continue;
      const int32_t number = point->GetSubAttributeInt(dw::AttrKey<L"glspannum">(), 0);
      double x = point->GetSubAttributeDouble(dw::AttrKey<L"glindist">(), 0.0);
      // A point with a span number carries its distance within that span. Number 0 means a
      // distance along the route, which m_dRouteDistance converts: 130 with a route distance of
      // 100 is 30 into this span. Points at or before the span's start drop out.
      if (number != 0) {
        if (number != m_nSpanNo) continue;
      } else {
        x -= m_dRouteDistance;
        if (!zun_is_positive(x, 1e-5)) continue;
      }
      // A point at or past the lower end is skipped; the end itself is already counted.
      if (zun_compare_double(x, length, 1e-10) <= 0) continue;
      double invert = 0.0;
      if (!SpanHeightAt(x, &invert)) continue;
      const double g = point->GetSubAttributeDouble(dw::AttrKey<L"glelev">(), 0.0);
      sum += round(cover ? g - invert - d : g - (invert - u));
      ++count;
    }
  }
  *out = sum / count;
  return 1;
}

int32_t CSpanCale::getSpanAveCover(double* out, int32_t groundKind, int32_t endsOnly, bool drawingRounding) {
  return AverageAlongSpan(out, true, groundKind, endsOnly, drawingRounding);
}

int32_t CSpanCale::getSpanAveDepth(double* out, int32_t groundKind, int32_t endsOnly, bool drawingRounding) {
  return AverageAlongSpan(out, false, groundKind, endsOnly, drawingRounding);
}

// A fixed minimum step is taken as it is. Otherwise the larger of manhole step and minimum step
// applies, so 0.02 and 0.05 give 0.05, unless manhole and step are both fixed, which holds the
// 0.02.
int32_t CSpanCale::getMinStep(double* out) {
  if (GetMinStepFixFlg() != 0) {
    *out = GetMinStep();
    return 1;
  }
  double step = GetMholeStep();
  const bool held = GetMholeFixFlg() != 0 && GetMHoleStepfixFlg() != 0;
  if (!held && zun_compare_double(GetMinStep(), step, 0.0) < 0) step = GetMinStep();
  *out = step;
  return 1;
}

// Returns 0 only when there is no lower span or its section name does not resolve, which callers
// report as an error. A lower span without a manhole is a success with a step of 0.0.
int32_t CSpanCale::getMinStepLower(double* out) const {
  *out = 0.0;
  if (m_pLowerSpan == nullptr) return 0;
  std::wstring kind;
  if (m_pObjectManager->GetSectRecId(m_pLowerSpan->GetSubAttribute(dw::AttrKey<L"spsecrecname">()), kind, nullptr) == 0) return 0;
  const int32_t lowerId = dw::ObjectIdOf(*m_pLowerSpan);
  const CNode* node = m_pObjectManager->GetNodeObjectOriginal(static_cast<int32_t>(m_pLowerSpan->GetUpperNodeId()));
  CManHole* hole = ManholeOf(node);
  if (hole == nullptr) return 1;
  const bool nodeAndStepFixed = node->GetSubAttributeInt(dw::AttrKey<L"mholefixflg">(), 0) != 0 &&
                                hole->GetSubAttributeInt(dw::AttrKey<L"mhstepfixflg">(), 0) != 0;
  // The lower span's own fixed minimum counts only while the node and its manhole step are not
  // both fixed; when they are, the manhole decides, as in getMinStep.
  if (m_pLowerSpan->GetSubAttributeInt(dw::AttrKey<L"minstepfixflg">(), 0) == 0 || nodeAndStepFixed) {
    int32_t seType = -1;
    if (kind == L"pipe") seType = 0;
    else if (kind == L"cbox") seType = 1;
    else if (kind == L"obox") seType = 2;
    else if (kind == L"ubox") seType = 3;
    else if (kind == L"egg") seType = 4;
    dw::IdList inflows;
    // Inflows are looked up in the web of the lower span's own route; this span's web serves only
    // when that route is not found.
    const auto* lowerRoute = m_pObjectManager->GetRouteObjectOriginal(static_cast<int32_t>(m_pLowerSpan->GetRouteId()));
    const int32_t webId = lowerRoute ? static_cast<int32_t>(lowerRoute->GetWebId()) : m_nWebId;
    m_pObjectManager->GetFlowInSpanToSpan(webId, lowerId, inflows);
    // A reader fills no catalogue gaps: the empty variants only read as their single value.
    *out = ChooseManholeStep(*hole, seType, inflows.size(), m_pLowerSpan->GetSubAttributeInt(dw::AttrKey<L"spno">(), 0) == 1, false);
  } else {
    *out = m_pLowerSpan->GetSubAttributeDouble(dw::AttrKey<L"minstep">(), 0.0);
  }
  return 1;
}

double CSpanCale::getUpperStep(int32_t kind, int32_t spanId) const {
  if (kind < 0 || kind > 2) return 0.0;
  dw::IdList inflows;
  if (!InflowSpans(inflows) || inflows.empty()) return 0.0;
  const double inv = GetUpperCentInv();
  bool any = false;
  double result = 0.0;
  for (int32_t id : inflows) {
    const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id);
    if (span == nullptr) continue;
    const double step = span->GetSubAttributeDouble(dw::AttrKey<L"lowercentinv">(), 0.0) - inv;
    if (kind == 2) {
      if (id == spanId) return step;
      continue;
    }
    // The first step is taken without a comparison; otherwise the initial 0.0 would win over steps
    // that are all negative or all positive.
    if (!any || (kind == 0 ? step > result : step < result)) result = step;
    any = true;
  }
  return kind == 2 ? 0.0 : result;
}

// Gives the invert difference to the lower span, less the minimum step when that is asked for and
// the position settings call for it. The added 1e-5 keeps a step that exactly equals the minimum
// from coming out slightly negative.
double CSpanCale::getLowerStep(bool withMinimum) {
  if (m_pLowerSpan == nullptr) return 0.0;
  double m = 0.0;
  if (withMinimum && GetInvPos() == 1 && GetStepPos() != 0 && GetSUbSecStepinFlg() == 0) {
    if (getMinStepLower(&m) == 0) {
      MakeMessage(IDS_SV_NO_LOWER_STEP, 0);
      return 0.0;
    }
    if (GetMinStepFixFlg() == 0) m = std::max(m, getDropInHoleLower(getGradient(), 1));
  }
  return GetLowCentInv() - m_pLowerSpan->GetSubAttributeDouble(dw::AttrKey<L"uppercentinv">(), 0.0) - m + 1e-5;
}

// The drop is measured down to the level GetMholeLowDepth() below the ground, not to the lower
// span's invert. Invert 5.00, ground 8.00 and depth 3.50 give 5.00 - 4.50 = 0.50, less the minimum
// step. At a span with no lower neighbour the drop exists only when that depth is fixed, and no
// minimum is taken off.
int32_t CSpanCale::getSubPipeDrop(double* out) {
  const double gl = LowerEndGl(GetRtglmode() == 1);
  if (m_pLowerSpan == nullptr) {
    *out = GetLowNdFixDepthFlg() != 0 ? GetLowCentInv() - (gl - GetMholeLowDepth()) + 1e-5 : 0.0;
    return 1;
  }
  double m = 0.0;
  if (GetInvPos() == 1 && GetStepPos() != 0 && GetSUbSecStepinFlg() == 0) {
    if (getMinStepLower(&m) == 0) {
      MakeMessage(IDS_SV_NO_LOWER_STEP, 0);
      return 0;
    }
    if (GetMinStepFixFlg() == 0) m = std::max(m, getDropInHoleLower(getGradient(), 1));
  }
  *out = GetLowCentInv() - (gl - GetMholeLowDepth()) - m + 1e-5;
  return 1;
}

// The name is resolved before anything is stored, so an unknown name leaves the span as it was. If
// loading the section data fails afterwards, the new name is already set.
int32_t CSpanCale::setSection(const std::wstring& sectionName) {
  std::wstring kind;
  if (m_pObjectManager->GetSectRecId(sectionName, kind, nullptr) == 0) {
    MakeMessage(IDS_SV_BAD_SECTION_NAME, 0);
    return 0;
  }
  SetSecRecName(sectionName);
  if (SetSectionData(sectionName) == 0) {
    MakeMessage(IDS_SV_SECTION_SET_FAILED, 0);
    return 0;
  }
  return 1;
}
