// Flows, velocities and water depth of a span: the hydraulic half of the span state that the
// design engine drives span by span. Every result is written to the span's private copy and
// reaches the store with SpanCaleUpDate.
#include <cmath>

#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/span_cale.h"
#include "xsect/section_cale.h"

using namespace dw::solver;

namespace {

// The interval table of the peak coefficient: below 5 L/s the coefficient is 5.0, from 1000 L/s
// on 1.44; in between it falls linearly inside each interval (the steps at the interval ends
// are the table's own, so the value jumps from 1.47 to 1.44 at 1000 L/s).
struct KchRow {
  double x0, x1, k0, k1;
};
// The rows must stay in rising order and without gaps: cal_kch takes the first row whose upper
// limit lies above the flow and never looks at the lower limit.
const KchRow kKchRows[] = {{5, 10, 2.5, 2.1},     {10, 20, 2.1, 1.9},    {20, 50, 1.9, 1.7},
                           {50, 100, 1.7, 1.6},   {100, 300, 1.6, 1.55}, {300, 500, 1.55, 1.5},
                           {500, 1000, 1.5, 1.47}};

// Indexed by GetSeType, 0 to 4, so the order must follow the section types.
const wchar_t* const kPeneKeys[] = {L"pepene", L"cbpene", L"obpene", L"ubpene", L"egpene"};

}  // namespace

double CSpanCale::getMinQr() const {
  if (ProjectInt(dw::AttrKey<L"minqrset">()) == 0) return 0.0;
  // The smallest flow that the flow digits can show: 0.001 for three digits. getQrR uses it as the
  // lower bound, setQrAll holds it back from the infiltration.
  return std::pow(10.0, -GetClacFig(dw::AttrKey<L"cfqrfig">()));
}

double CSpanCale::getVe() const {
  // With section attribute 1 the velocity is the section's standard one and the stored value is
  // passed over. setVe keeps to the same rule, so reading and writing agree.
  if (IsSetdanmen() && GetSecAttib() == 1) return GetStdV();
  return GetSpVe();
}

void CSpanCale::setVe(double velocity) {
  SetSpVe(IsSetdanmen() && GetSecAttib() == 1 ? GetStdV() : velocity);
}

double CSpanCale::getSectRoomRatio() const {
  if (!m_pSectionCale) return 0.0;
  // The margin depends on two choices, existing or new pipe and Manning or Kutter formula. 20
  // percent gives the factor 1.2.
  const bool existing = GetAttrib() != 0;
  double margin = 0.0;
  if (GetCvType() != 0) {
    margin = existing ? m_pSectionCale->GetOldMarginMng() : m_pSectionCale->GetNewMarginMng();
  } else {
    margin = existing ? m_pSectionCale->GetOldMarginKtr() : m_pSectionCale->GetNewMarginKtr();
  }
  return 1.0 + margin * 0.01;
}

double CSpanCale::getWaForQu() const {
  if (!m_pSectionCale) return 0.0;
  return GetCvType() != 0 ? m_pSectionCale->getWaForQuMng() : m_pSectionCale->getWaForQuKtr();
}

// Silent form: the result is 0 or the id of the message to show, and the velocity stays -1 on
// failure. The form without the output argument shows the message and passes on the -1.
int32_t CSpanCale::VelocF(double gradient, double& velocity) const {
  velocity = -1.0;
  if (!m_pSectionCale) return IDS_SV_BAD_SECTION_NAME;
  const bool manning = GetCvType() != 0;
  const double n = m_pSectionCale->GetNv();
  const double area = manning ? m_pSectionCale->GetWaMng() : m_pSectionCale->GetWaKtr();
  const double perimeter = manning ? m_pSectionCale->GetWpMng() : m_pSectionCale->GetWpKtr();
  // All three must be positive before the section's own velocity formula is called.
  if (area <= 1e-5 || perimeter <= 1e-5 || n <= 1e-5) return IDS_SV_BAD_SECTION_NAME;
  velocity = manning ? m_pSectionCale->VelocityM(gradient) : m_pSectionCale->VelocityK(gradient);
  return 0;
}

double CSpanCale::VelocF(double gradient) {
  double v = -1.0;
  const int32_t id = VelocF(gradient, v);
  if (id != 0) {
    CDwsolverResourceOverride guard;
    MakeMessage(static_cast<uint32_t>(id), 0);
    return -1.0;
  }
  return v;
}

// Finds the part-full velocity by repetition: a trial velocity gives the wetted area, the area the
// perimeter, both the hydraulic radius and that the next velocity. With flowFixed 0 the flow is
// worked out anew in each round, since it depends on the velocity through the time of flow.
int32_t CSpanCale::calcVj(double* velocity, double gradient, double seconds, int32_t flowFixed) {
  CDwsolverResourceOverride guard;
  if (gradient <= 1e-5 || !m_pSectionCale) {
    // Without a section there is no part-full velocity to find; a flat span carries none.
    *velocity = 0.0;
    return gradient <= 1e-5 ? 1 : 0;
  }
  const double areaMax = getWaForQu();
  double v = getVe();
  const double n = m_pSectionCale->GetNv();
  const int32_t velocType = GetVelocType();
  const bool manning = GetCvType() != 0;
  // The part of the formula that does not change between rounds. For Manning with gradient 0.004
  // and n 0.013 it is 0.06325 / 0.013 = 4.865.
  const double k = manning ? std::sqrt(gradient) / n : 23.0 + 0.00155 / gradient;
  const double rate = static_cast<double>(m_pSectionCale->GetRate());
  for (int32_t round = 0;;) {
    if (flowFixed == 0) {
      // The trial velocity is stored first, then the time, then the flow, because getQrR reads the
      // time.
      setVe(v);
      if (calcTimeT(seconds) == 0) {
        MakeMessage(IDS_SV_NO_CONC_TIME_SET, 0);
        return 0;
      }
      if (setQrAll() == 0) {
        MakeMessage(IDS_SV_NO_TOTAL_RUNOFF, 0);
        return 0;
      }
    }
    // Must come before the division by v.
    if (v <= 1e-5) {
      *velocity = 0.0;
      return 1;
    }
    double area = GetQrAll(false) / v;
    // Velocity type 2 enlarges the area by the section's margin: 0.10 becomes 0.12 at 20 percent.
    if (velocType == 2) area *= getSectRoomRatio();
    if (area <= 1e-5) {
      *velocity = 0.0;
      return 1;
    }
    // A flow beyond the capacity is treated as a full pipe, so the perimeter is not asked for an
    // area the section does not have.
    if (areaMax < area - 1e-10) area = areaMax;
    double perimeter = 0.0;
    if (m_pSectionCale->calcWaToWp(&perimeter, area) != CSectionCale::kCaleDone) {
      *velocity = 0.0;
      MakeMessage(IDS_SV_NO_WETTED_PERIMETER, 0);
      return 0;
    }
    if (perimeter <= 1e-5) {
      *velocity = 0.0;
      MakeMessage(IDS_SV_BAD_WETTED_PERIMETER, 0);
      return 0;
    }
    // Bounds the repetition, which may swing between two values without settling.
    if (++round >= 500) {
      *velocity = 0.0;
      MakeMessage(IDS_SV_VJ_NOT_CONVERGED, 0);
      return 0;
    }
    // With area 0.05, perimeter 0.5 and rate 1, r is 0.1 and the Manning velocity 4.865 * 0.2154 =
    // 1.048.
    const double r = area / (rate * perimeter);
    const double next = manning ? k * std::pow(r, 2.0 / 3.0)
                                : (1.0 / n + k) * std::sqrt(r * gradient) / (1.0 + k * n / std::sqrt(r));
    // The new velocity is the next trial as it is, without averaging. On success the result is
    // handed back but not stored; the stored velocity is still the last trial, and setVQ replaces
    // it.
    if (std::fabs(next - v) > 0.001) {
      v = next;
      continue;
    }
    *velocity = next;
    return 1;
  }
}

int32_t CSpanCale::calcVeloc(double* velocity, double gradient, double seconds) {
  CDwsolverResourceOverride guard;
  if (IsSetdanmen() && GetSecAttib() == 1) {
    *velocity = GetStdV();
    return 1;
  }
  if (gradient <= 1e-5) {
    *velocity = 0.0;
    return 1;
  }
  const double full = VelocF(gradient);
  // VelocF has reported the reason already.
  if (full == -1.0) return 0;
  *velocity = full;
  const int32_t velocType = GetVelocType();
  // With the automatic switch on, a full-flow velocity within the maximum is taken as it is and
  // the iteration is skipped. The type recorded here, not the project's, tells setVQ and the water
  // depth what kind of velocity is stored.
  if (velocType != 0 && WebInt(dw::AttrKey<L"autofullvflg">()) != 0 && full <= getVMax() + 1e-10) {
    SetLastVelocType(0);
    return 1;
  }
  SetLastVelocType(velocType);
  if (velocType == 0) return 1;
  // calcVj starts from the stored velocity, so the full-flow value becomes its first trial.
  setVe(full);
  int32_t flowFixed = 1;
  bool recompute = true;
  if (GetDisposaltype() == 2) {
    int32_t arrival = 0;
    if (GetQrArrTime(&arrival) == 0) {
      MakeMessage(IDS_SV_NO_CONC_TIME, 0);
      return 0;
    }
    // For these arrival settings the flow is left to calcVj, which works it out in each round.
    if (arrival == 0 || arrival == 1) {
      flowFixed = 0;
      recompute = false;
    }
  }
  // Otherwise time and flow are worked out once, at the full-flow velocity, and held during the
  // iteration.
  if (recompute) {
    if (calcTimeT(seconds) == 0) {
      MakeMessage(IDS_SV_NO_CONC_TIME_SET, 0);
      return 0;
    }
    if (setQrAll() == 0) {
      MakeMessage(IDS_SV_NO_TOTAL_RUNOFF, 0);
      return 0;
    }
  }
  return calcVj(velocity, gradient, seconds, flowFixed);
}

// Sets velocity and capacity of the span for its present gradient. The flow is brought up to date
// on the way only if calcVeloc gets as far as the part-full calculation.
int32_t CSpanCale::setVQ(double seconds) {
  CDwsolverResourceOverride guard;
  const double gradient = GetSlant() / 1000.0;
  double v = 0.0;
  if (calcVeloc(&v, gradient, seconds) == 0) {
    MakeMessage(IDS_SV_NO_VELOCITY_SET, 0);
    return 0;
  }
  const bool round = GetRouteVroundFlg() != 0;
  if (round) v = FRoundCol(v, GetClacFig(dw::AttrKey<L"cfvfig">()), GetClacFig(dw::AttrKey<L"cfvmode">()));
  setVe(v);
  double capacityVelocity = 0.0;
  if (IsSetdanmen() && GetSecAttib() == 1) {
    capacityVelocity = GetStdV();
  } else if (GetLastVelocType() == 0) {
    capacityVelocity = v;
  } else if (gradient > 1e-5) {
    // After a part-full design the stored velocity does not belong to the full section, so the
    // capacity needs the full-flow velocity. A flat span skips this and gets capacity 0.
    capacityVelocity = VelocF(gradient);
    if (std::fabs(capacityVelocity + 1.0) <= 1e-5) return 0;
    if (round) capacityVelocity = FRoundCol(capacityVelocity, GetClacFig(dw::AttrKey<L"cfvfig">()), GetClacFig(dw::AttrKey<L"cfvmode">()));
  }
  SetQu(getWaForQu() * capacityVelocity);
  return 1;
}

// With the flow fixed, calcVj never uses the seconds, so the 10.0 has no effect.
int32_t CSpanCale::calcVFullToVj(double* velocity) { return calcVj(velocity, GetSlant() / 1000.0, 10.0, 1); }

int32_t CSpanCale::IncreaseVelocity() {
  CDwsolverResourceOverride guard;
  if (IsSetdanmen() && GetSecAttib() == 1) {
    MakeMessage(IDS_SV_PRESSURE_PIPE_VELOCITY, 0);
    return 0;
  }
  const double v = getVe();
  const double vmax = getVMax();
  // At the maximum the call fails, which ends a loop that raises the velocity step by step.
  if (v >= vmax - 1e-10) {
    MakeMessage(IDS_SV_VELOCITY_AT_MAXIMUM, 0);
    return 0;
  }
  const double raised = v * 1.05;
  // One step is 5 percent, cut at the maximum: 2.9 with a maximum of 3.0 would give 3.045 and
  // becomes 3.0.
  setVe(vmax < raised - 1e-10 ? vmax : raised);
  return 1;
}

// ---- water depth ----

// The depth is taken at the velocity the span was last designed with: the part-full velocity
// at the stored gradient after a full-flow design, the stored velocity otherwise.
int32_t CSpanCale::calcWaterDepth(double* depth) {
  *depth = 0.0;
  double v = 0.0;
  const int32_t used = GetLastVelocType();
  if (used == 0) {
    if (calcVj(&v, GetSlant() / 1000.0, 10.0, 1) == 0) return 0;
  } else if (used == 1 || used == 2) {
    v = getVe();
  } else {
    return 0;
  }
  // No velocity means no water: depth 0 and success. It also keeps the division below from a zero
  // divisor.
  if (v <= 1e-5) return 1;
  if (!m_pSectionCale) return 0;
  double h = 0.0;
  if (m_pSectionCale->calcWaToWh(&h, GetQrAll(false) / v) != CSectionCale::kCaleDone) return 0;
  *depth = FRoundCol(h, GetClacFig(dw::AttrKey<L"cfwdepthfig">()), GetClacFig(dw::AttrKey<L"cfwdepthmode">()));
  return 1;
}

// Compares the depth with the full section: 0 means the flow fits, 2 that the section is full or
// overloaded, -1 that no depth could be found.
int32_t CSpanCale::calcWaterDepthOver(double* depth) {
  CDwsolverResourceOverride guard;
  *depth = 0.0;
  double v = 0.0;
  const int32_t used = GetLastVelocType();
  if (used == 0) {
    if (calcVj(&v, GetSlant() / 1000.0, 10.0, 1) == 0) return -1;
  } else if (used == 1 || used == 2) {
    v = getVe();
  } else {
    return -1;
  }
  if (v <= 1e-5) {
    // Only a negative velocity passes this test and counts as a failure; a zero one is reported
    // and treated as a flow that fits.
    if (std::fabs(v) > 1e-5) return -1;
    MakeMessage(IDS_SV_ZERO_VELOCITY_DEPTH, 1);
    return 0;
  }
  if (!m_pSectionCale) return -1;
  const double q = GetQrAll(false);
  double h = 0.0;
  if (m_pSectionCale->calcWaToWh(&h, q / v) != CSectionCale::kCaleDone) return -1;
  const int32_t digits = GetClacFig(dw::AttrKey<L"cfwdepthfig">());
  const int32_t mode = GetClacFig(dw::AttrKey<L"cfwdepthmode">());
  const double rounded = FRoundCol(h, digits, mode);
  *depth = rounded;
  // Rounded like the depth itself, so that both are compared at the same precision.
  const double full = FRoundCol(m_pSectionCale->getFullWh(), digits, mode);
  if (full < rounded - 1e-10) return 2;
  if (rounded < full - 1e-10) return 0;
  // Depths that are equal after rounding do not decide the matter, so the flow is compared with
  // what the section carries at full depth and this velocity.
  double area = 0.0;
  double perimeter = 0.0;
  if (m_pSectionCale->calcWaWp(&area, &perimeter, full) != CSectionCale::kCaleDone) return -1;
  return q < area * v - 1e-10 ? 0 : 2;
}

int32_t CSpanCale::calcWaterDepthAdd(double* depth, double area) {
  double h = 0.0;
  if (!m_pSectionCale || m_pSectionCale->calcWaToWh(&h, area) != CSectionCale::kCaleDone) {
    *depth = 0.0;
    return 0;
  }
  *depth = FRoundCol(h, GetClacFig(dw::AttrKey<L"cfwdepthfig">()), GetClacFig(dw::AttrKey<L"cfwdepthmode">()));
  return 1;
}

bool CSpanCale::set_WaterDepth() {
  double depth = 0.0;
  const bool done = calcWaterDepth(&depth) != 0;
  // On failure 0 is stored, so that the joint calculation of the span above does not pick up an
  // outdated depth.
  PutDouble(dw::AttrKey<L"spvacnextinv">(), done ? depth : 0.0);
  return done;
}

// ---- inverts along the span and fix states ----

bool CSpanCale::SpanHeightAt(double distance, double* level) {
  // With invert position 1 the upper invert belongs to the start of the pipe, so the distance is
  // counted from there.
  const double x = GetInvPos() == 1 ? distance - GetOutMinus() : distance;
  static const double kWay[4] = {0.5001, 0.9999, 0.0001, 0.4999};
  const int32_t way = GetSeInvWay();
  // The addends are those of calcDrop, and an unknown way falls back to rounding half up. Upper
  // invert 10.000, slant 3 and x 12.5 give a fall of 0.0375, rounded to 0.038, and the level
  // 9.962.
  const double c = way >= 0 && way <= 3 ? kWay[way] : kWay[0];
  *level = GetUpperCentInv() - std::floor(GetSlant() / 1000.0 * x * 1000.0 + c) / 1000.0;
  return true;
}

bool CSpanCale::SpanHeightAt2(double distance, double* level) {
  const double length = GetInvPos() != 0 ? getPipeLen() : GetSpanLen();
  const double x = GetInvPos() == 1 ? distance - GetOutMinus() : distance;
  // Follows the straight line between the two stored inverts, without the slant and without
  // rounding, so it meets the lower invert exactly. No length gives a level line.
  const double slope = length > 0.0 ? (GetUpperCentInv() - GetLowCentInv()) / length : 0.0;
  *level = GetUpperCentInv() - slope * x;
  return true;
}

// 1 means held by the end's own invert or cover, 2 held through the inflowing spans by a fixed
// step, 0 free. The inflows are looked up only when the end is not held by itself.
int32_t CSpanCale::get_UpperFixState() {
  if (IsFixUpperInv() != 0 || IsFixUpperCover() != 0) return 1;
  dw::IdList inflows;
  if (m_pObjectManager != nullptr && InflowSpans(inflows) &&
      !inflows.empty() && (GetMinStepFixFlg() != 0 || GetMHoleStepfixFlg() != 0)) {
    return 2;
  }
  return 0;
}

int32_t CSpanCale::get_LowerFixState() const {
  return SpanInt(dw::AttrKey<L"lowerinvfixflg">()) != 0 || IsFixLowerCover() != 0 ? 1 : 0;
}

// ---- peak coefficient and infiltration ----

double CSpanCale::cal_kch(double flow) {
  const double f1 = GetIncrq1val();
  const double f = WebInt(dw::AttrKey<L"wbincrqflg">()) == 1 && f1 > 0.0 ? f1 : 1.0;
  // The table works in L/s, and the first peak factor is applied before the lookup. A flow of 0.03
  // with no first factor gives x = 30 and k = 1.9 - 10 * 0.2 / 30 = 1.833.
  const double x = flow * 1000.0 * f;
  double k = 1.44;
  if (x < 5.0) {
    k = 5.0;
  } else {
    for (const KchRow& row : kKchRows) {
      if (x < row.x1) {
        k = row.k0 - (x - row.x0) * (row.k0 - row.k1) / (row.x1 - row.x0);
        break;
      }
    }
  }
  // Stored as well as returned, so that the record shows the coefficient actually used.
  PutDouble(dw::AttrKey<L"spincrq2val">(), k);
  return k;
}

double CSpanCale::cal_spanpene() {
  if (GetDisposaltype() != 2 || GetWbpeneflg() == 0 || !IsSetdanmen() || !m_pShapeRec) return 0.0;
  const int32_t type = GetSeType();
  // The coefficient per unit of length depends on the section type; a type outside the table lets
  // nothing seep in.
  const double k = type >= 0 && type <= 4 ? m_pShapeRec->GetSubAttributeDouble(kPeneKeys[type], 0.0) : 0.0;
  // Divided by 3600 to turn an hourly amount into one per second: 18 becomes 0.005.
  const double q = GetRtpeneconh() * GetRtpeneconi() * k * GetSpanLen() / 3600.0;
  return FRoundCol(q, GetClacFig(dw::AttrKey<L"cfqrfig">()), GetClacFig(dw::AttrKey<L"cfqrmode">()));
}

double CSpanCale::cal_nodepene() {
  if (GetDisposaltype() != 2 || GetWbpeneflg() == 0) return 0.0;
  // A node without a manhole takes in nothing.
  CManHole* hole = ManholeOf(m_pUpperNodeRec.get());
  if (hole == nullptr) return 0.0;
  // The same product as for the span, but with a value for the whole manhole in place of
  // coefficient times length.
  const double q = GetRtpeneconh() * GetRtpeneconi() * hole->GetSubAttributeDouble(dw::AttrKey<L"mhpene">(), 0.0) / 3600.0;
  return FRoundCol(q, GetClacFig(dw::AttrKey<L"cfqrfig">()), GetClacFig(dw::AttrKey<L"cfqrmode">()));
}
