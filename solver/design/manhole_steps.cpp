// The step (drop) at a span's manholes and the checks that keep its inverts inside their limits:
// under what enters the upper node less the step, under the ground less the minimum cover, within
// the maximum cover, and with a gradient and a velocity inside their ranges.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "keeper/store/object_manager.h"
#include "solver/design/design_message_ids.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"

using namespace dw::solver::design_ids;

namespace {

// Differences below 0.1 mm count as none, so a gap or room left by floating-point arithmetic does
// not start a move.
constexpr double kStepTolerance = 0.0001;
// Just over half a millimetre: a level 0.0005 above a limit that was cut to the millimetre still
// passes, one 0.0006 above it does not.
constexpr double kCoverTolerance = 0.00051;

// Mode 1 reads the existing ground; every other mode reads the planned ground.
double GroundAt(const CSpanCale& span, bool upper) {
  const bool existing = span.GetRtglmode() == 1;
  if (upper) return existing ? span.getSpanHighEndOldGl() : span.getSpanHighEndNewGl();
  return existing ? span.getSpanLowEndOldGl() : span.getSpanLowEndNewGl();
}

// The highest invert the minimum cover admits at an end (millimetres, cut).
double CoverLimit(const CSpanCale& span, bool upper) {
  // With ground 10.000, minimum cover 1.200 and a section depth of 0.350 the limit is 8.450.
  return span.RoundHeight(GroundAt(span, upper) - (span.getMinCover() + span.getSectDepth(1)), 1);
}

}  // namespace

// Does nothing without a sink. A span that is not loaded is passed on as null, and the catalogue
// shortfalls that follow the two section messages are told for a loaded span only.
void CProfileSim::ReportOn(CSpanCale* span, uint32_t messageId, int32_t kind) {
  if (m_errOut == nullptr) return;
  CDwsolverResourceOverride guard;
  m_errOut->MakeMessage(messageId, kind, span != nullptr && span->IsLoaded() ? span : nullptr);
  if ((messageId == kNeedsLargerSection || messageId == kBadSectionName) && span != nullptr && span->IsLoaded())
    span->TellCatalogueShortfalls(messageId, kind);
}

CManHole* CProfileSim::UpperManhole(const CSpanCale& span) const {
  if (m_store == nullptr) return nullptr;
  const std::wstring code = span.GetMholeCode();
  if (code.empty()) return nullptr;
  const uint32_t id = m_store->GetManHoleId(code);
  return id != 0 ? m_store->GetManHoleObjectOriginal(static_cast<int32_t>(id)) : nullptr;
}

// Measures what is left at one manhole once the minimum step is taken off: room between the pipe
// tops, gap between the inverts. Returns 1 with both set, 0 when the upper end has nothing to
// measure against (type 2), and -1 when the lower step cannot be had, which is already reported.
// The upper end uses m_minStep and the m_upperLowest values, so SetMinStep must have run for this
// span before.
int32_t CProfileSim::StepRoom(CSpanCale* span, bool lowerEnd, bool roundStep, double& room, double& gap) {
  const double depth = span->getInnerHeight();
  if (!lowerEnd) {
    if (m_lowestUpperType == 2) return 0;
    const double h = span->getSpanHighHeight(0);
    // Without an upstream top to compare (type not 0) the room is a plain 1.0, which passes the
    // callers' room tests and leaves the decision to the gap. Upstream bottom 5.000, invert 4.900
    // and step 0.020 give a gap of 0.080.
    room = m_lowestUpperType == 0 ? m_upperLowestTop - (h + depth) - m_minStep : 1.0;
    gap = m_upperLowestBottom - h - m_minStep;
    return 1;
  }
  double ms = 0.0;
  if (span->getMinStepLower(&ms) == 0) {
    ReportOn(span, kNoLowerStep, 0);
    return -1;
  }
  const CSpan* lower = span->GetLowerSpan();
  // For rounding, the lower span's own flag decides and a missing lower span counts as fixed;
  // otherwise the span answers for it. A step that is not fixed is raised to the drop through the
  // lower manhole at the current gradient, so the result changes with the gradient.
  const bool lowerStepFixed = roundStep ? lower == nullptr || lower->GetSubAttributeInt(dw::AttrKey<L"minstepfixflg">(), 0) != 0
                                        : span->IsFixMinStepLower() != 0;
  if (!lowerStepFixed) ms = std::max(ms, span->getDropInHoleLower(span->getGradient(), 0));
  const double low = span->getSpanLowHeight(0);
  const double nextHigh = span->getSpanHighHeightLower(0);
  room = (low + depth) - (nextHigh + span->getInnerHeightLower()) - ms;
  gap = low - nextHigh - ms;
  return 1;
}

// Sets m_minStep, which StepRoom, CheckHeight and get_roundstep read later. On failure it returns
// 0 and m_minStep keeps its former value.
int32_t CProfileSim::SetMinStep(CSpanCale* span) {
  double step = 0.0;
  if (span->getMinStep(&step) == 0) {
    ReportOn(span, kNoStep, 0);
    return 0;
  }
  m_minStep = step;
  // A step fixed by the user stays as it is. Otherwise the larger of the two wins: a step of 0.020
  // with a drop of 0.035 through the manhole becomes 0.035.
  if (span->GetMinStepFixFlg() == 0 && span->GetStepPos() != 0 && m_lowestUpperType != 2) {
    const double g = m_lowestUpperType == 0 ? m_upperLowestPipesGradient : 0.0;
    m_minStep = std::max(m_minStep, span->getDropInHole(g, 1));
  }
  return 1;
}

// Returns 1 also when there is nothing to adjust; 0 means that the lower step could not be had.
int32_t CProfileSim::SetGap2(CSpanCale* span, int32_t lowerEnd) {
  const CManHole* hole = UpperManhole(*span);
  if (hole == nullptr) return 1;
  const double subStep = hole->GetSubAttributeDouble(dw::AttrKey<L"mhsubsecstep">(), 0.0);
  if (span->GetSeType() != 0 || hole->GetSubAttributeInt(dw::AttrKey<L"mhsubsecflg">(), 0) == 0 ||
      !(subStep > hole->GetSubAttributeDouble(dw::AttrKey<L"mhmidstep">(), 0.0)))
    return 1;
  double room = 0.0, gap = 0.0;
  const int32_t found = StepRoom(span, lowerEnd != 0, false, room, gap);
  if (found <= 0) return found < 0 ? 0 : 1;
  // A drop that falls short of the drop-pipe step is deepened to it.
  if (gap > kStepTolerance && gap < subStep + kStepTolerance && room > kStepTolerance) {
    // To widen the gap the upper end has to go down and the lower end up, hence the opposite
    // signs. With a drop-pipe step of 0.600 and a gap of 0.250 the span moves by 0.350. A gap of
    // 0.60005 is still inside the tolerance and is brought back to 0.600.
    const double amount = subStep - gap;
    span->moveSpanHeight(lowerEnd != 0 ? amount : -amount);
  }
  return 1;
}

// Moves the span so that its gap becomes a whole multiple of the manhole's rounding unit; a unit
// of 0.001 or less means no rounding.
int32_t CProfileSim::RoundStep(CSpanCale* span, int32_t lowerEnd) {
  const CManHole* hole = UpperManhole(*span);
  if (hole == nullptr) return 1;
  const double unit = hole->GetSubAttributeDouble(dw::AttrKey<L"mhstepround">(), 0.0);
  if (unit <= 0.001) return 1;
  double room = 0.0, gap = 0.0;
  const int32_t found = StepRoom(span, lowerEnd != 0, true, room, gap);
  if (found <= 0) return found < 0 ? 0 : 1;
  if (gap > kStepTolerance && room > kStepTolerance) {
    // The next multiple at or above the gap; a gap within a thousandth of the unit above a
    // multiple goes back to that multiple.
    const double n = std::floor((unit * 0.999 + gap) / unit);
    // Unit 0.050 and gap 0.120 give n = 3 and a move of 0.030. A gap of 0.10004 gives n = 2 and a
    // move of -0.00004.
    const double amount = n * unit - gap;
    span->moveSpanHeight(lowerEnd != 0 ? amount : -amount);
  }
  return 1;
}

// Here 0 means that a step was found and 1 that there is none, the reverse of SetGap2 and
// RoundStep. The span is not moved, and without a result *step is left untouched.
int32_t CProfileSim::get_substep(CSpanCale* span, double* step) {
  const CManHole* hole = UpperManhole(*span);
  if (hole == nullptr || span->GetSeType() != 0 || hole->GetSubAttributeInt(dw::AttrKey<L"mhsubsecflg">(), 0) == 0) return 1;
  double room = 0.0, gap = 0.0;
  if (StepRoom(span, false, false, room, gap) <= 0) return 1;
  if (m_lowestUpperType == 0 && !(room > kStepTolerance)) return 1;
  // The full drop between the inverts, without taking off m_minStep as the gap does.
  const double drop = m_upperLowestBottom - span->getSpanHighHeight(0);
  const double subStep = hole->GetSubAttributeDouble(dw::AttrKey<L"mhsubsecstep">(), 0.0);
  // The drop must lie above the manhole's middle step and below the drop-pipe step, each by at
  // least the tolerance: between 0.100 and 0.600 a drop of 0.250 yields 0.600.
  if (drop > kStepTolerance && drop - hole->GetSubAttributeDouble(dw::AttrKey<L"mhmidstep">(), 0.0) >= kStepTolerance &&
      subStep - drop >= kStepTolerance) {
    *step = subStep;
    return 0;
  }
  return 1;
}

// Returns 0 with the step when the present drop does not exceed the one the manhole's slope needs,
// otherwise 1. Upstream bottom 5.000, invert 4.980 and a needed drop of 0.030 leave -0.010, so the
// step is 0.030.
int32_t CProfileSim::get_mholeslantstep(CSpanCale* span, double* step) {
  if (span->GetMinStepFixFlg() != 0 || span->GetStepPos() == 0) return 1;
  double drop = 0.0;
  if (m_lowestUpperType != 2) drop = span->getDropInHole(m_lowestUpperType == 0 ? m_upperLowestPipesGradient : 0.0, 1);
  if ((m_upperLowestBottom - span->getSpanHighHeight(0)) - drop < kStepTolerance) {
    *step = drop;
    return 0;
  }
  return 1;
}

// Finds the step that RoundStep would produce at the upper end, without moving the span. It
// returns 0 when there is one and 1 with *step at 0 otherwise.
int32_t CProfileSim::get_roundstep(CSpanCale* span, double* step) {
  *step = 0.0;
  const CManHole* hole = UpperManhole(*span);
  if (hole == nullptr) return 1;
  const double unit = hole->GetSubAttributeDouble(dw::AttrKey<L"mhstepround">(), 0.0);
  if (unit <= 0.001) return 1;
  double room = 0.0, gap = 0.0;
  if (StepRoom(span, false, true, room, gap) <= 0) return 1;
  // StepRoom took m_minStep off the gap, so it is added again: 0.020 plus three units of 0.050 for
  // a gap of 0.120 gives 0.170.
  if (gap > kStepTolerance && room > kStepTolerance) {
    *step = m_minStep + std::floor((unit * 0.999 + gap) / unit) * unit;
    return 0;
  }
  return 1;
}

// Tests the upper invert stored in the span against the upstream bottom: 1 to go on, 0 to refuse.
// The report flag silences the messages but not the question asked further down.
int32_t CProfileSim::CheckHeight(CSpanCale* span, bool report) {
  dw::IdList inflows;
  if (m_store == nullptr || !UpstreamSpans(*span, inflows) ||
      span->GetSecAttib() == 1)
    return 1;
  const double limit = m_upperLowestBottom + kStepTolerance;
  const double h = span->getSpanHighHeight(0);
  if (h - limit <= 1e-10) {
    // The level is admissible but the step may not fit: with limit 5.0001 and invert 4.9900 there
    // is 0.0101 left, so a minimum step of 0.020 gives a warning.
    if (report && m_minStep > limit - h) ReportOn(span, kStepNotMet, 1);
    return 1;
  }
  if (report) ReportOn(span, kUpstreamBeyondLimit, 0);
  const bool gradientFixed = span->IsEqFixGradient() != 0 && span->GetSecRecFixFlg() != 0;
  const bool upperFixed = span->IsFixUpperInv() != 0 || span->IsFixUpperCover() != 0;
  const bool lowerFixed = span->IsFixLowerInv() != 0 || span->IsFixLowerCover() != 0;
  // Levels the design could still move are refused outright; levels the user pinned are his call.
  if (gradientFixed || (!upperFixed && lowerFixed)) return AskContinue(kUpstreamBeyondLimit) ? 1 : 0;
  return 0;
}

// Takes back a refused design: inverts the user did not fix go to 0 and the gradient is set anew,
// unless it is fixed, both ends are, or the span has no length.
void CProfileSim::InitHeight(CSpanCale* span) {
  if (span->IsFixUpperInv() == 0) span->SetUpperCentInv(0.0);
  if (span->IsFixLowerInv() == 0) span->SetLowCentInv(0.0);
  if (span->GetSlantFixFlg() == 0 && !(span->IsEqFixHigh() != 0 && span->IsEqFixLow() != 0) &&
      span->GetSpanLen() > 1e-10)
    span->setGradient();
}

// Places the pipe as high as the upper limit and the cover at both ends admit, then shifts it onto
// a fixed end. Returns 1 with the levels stored, or 0 after a message and InitHeight.
int32_t CProfileSim::SetHeight(CSpanCale* span, double upperLimit, bool, double) {
  const double upMax = CoverLimit(*span, true);
  const double lowMax = CoverLimit(*span, false);
  const bool fixHigh = span->IsEqFixHigh() != 0;
  const bool fixLow = span->IsEqFixLow() != 0;
  const double h = span->getSpanHighHeight(0);
  auto refuse = [&]() {
    ReportOn(span, kDownstreamBeyondLimit, 0);
    InitHeight(span);
    return 0;
  };
  // With both ends fixed nothing can be moved: too little cover is a warning, and only the
  // upstream check can refuse.
  if (fixHigh && fixLow) {
    if (h - kCoverTolerance > upMax || span->getSpanLowHeight(0) - kCoverTolerance > lowMax)
      ReportOn(span, kMinCoverNotMet, 1);
    return CheckHeight(span, true) == 0 ? refuse() : 1;
  }
  if (fixHigh && CheckHeight(span, true) == 0) return refuse();

  double up = span->RoundHeight(std::min(upperLimit, upMax), 0);
  double low = up - span->calcDropOfPipe(fixLow ? 0 : 1);
  // Both ends go down by the same amount, which keeps the fall. From 8.450 and 8.250 with a lower
  // limit of 8.100 the pipe comes to 8.300 and 8.100.
  if (low > lowMax) {
    up -= low - lowMax;
    low = lowMax;
  }
  if (fixHigh) {
    // The pipe keeps its fall and hangs from the fixed upper invert.
    const double shift = up - h;
    up = h;
    low -= shift;
  } else if (fixLow) {
    const double fixedLow = span->getSpanLowHeight(0);
    const double d = low - fixedLow;
    // A negative d means the pipe has to rise. Limit 8.500, up 8.450, low 8.250 and a fixed end at
    // 8.350 need 0.100 where 0.050 is left. CheckHeight reads the level from the span, so it is
    // stored before the call.
    if (d < 1e-10 && -d > upperLimit - up + 1e-10) {
      // Raising the pipe onto its fixed lower end lifts the upper end over the limit.
      span->setSpanHighHeight(up - d);
      if (CheckHeight(span, true) == 0) return refuse();
    }
    up -= d;
    low = fixedLow;
  }
  // A fixed end may have pulled the pipe past the cover limits. That is only reported, and the
  // levels are stored all the same.
  if (up - kCoverTolerance > upMax || low - kCoverTolerance > lowMax) {
    ReportOn(span, kMinCoverNotMet, 1);
  } else if (span->GetSeType() != 2 && span->GetSeType() != 3) {
    const double maxCover = span->GetType() != 0 ? span->GetMaxCoverSub() : span->GetMaxCoverMain();
    const double depth = span->getSectDepth(1);
    if (GroundAt(*span, true) - up - depth - kCoverTolerance > maxCover ||
        GroundAt(*span, false) - low - depth - kCoverTolerance > maxCover)
      ReportOn(span, kMaxCoverExceeded, 1);
  }
  span->setSpanHighHeight(up);
  span->setSpanLowHeight(low);
  return 1;
}

// Tests the stored levels without placing them: 0 in order, 1 too little cover, 2 too much, 3
// refused against upstream. The first failure ends the test. Results 1 and 2 come without a
// message; 3 has been reported and the levels reset.
int32_t CProfileSim::chk_height(CSpanCale* span) {
  const double upMax = CoverLimit(*span, true);
  const double lowMax = CoverLimit(*span, false);
  const double h = span->getSpanHighHeight(0);
  const double low = span->getSpanLowHeight(0);
  if (h - kCoverTolerance > upMax || low - kCoverTolerance > lowMax) return 1;
  const int32_t shape = span->GetSeType();
  if (shape == 0 || shape == 1 || shape == 4) {
    const double maxCover = span->GetType() != 0 ? span->GetMaxCoverSub() : span->GetMaxCoverMain();
    const double depth = span->getSectDepth(1);
    if (maxCover < GroundAt(*span, true) - h - depth - kCoverTolerance ||
        maxCover < GroundAt(*span, false) - low - depth - kCoverTolerance)
      return 2;
  }
  if (span->IsEqFixHigh() != 0 && CheckHeight(span, true) == 0) {
    ReportOn(span, kDownstreamBeyondLimit, 0);
    InitHeight(span);
    return 3;
  }
  return 0;
}

// Returns 0 when at least one finding was reported as an error; warnings leave it at 1.
int32_t CProfileSim::CheckSV(CSpanCale* span, int32_t compareUpstream) {
  int32_t result = 1;
  const double g = span->GetSlant() / 1000.0;
  // Half a per mille of excess is allowed: against 0.0024 upstream, 0.0026 passes and 0.0030 is
  // reported.
  if (compareUpstream != 0 && g - 0.0005 > m_upperSmallestGradient) ReportOn(span, kSteeperThanUpstream, 1);
  span->setGradient(g);
  // A locked gradient cannot be changed by the design, so being out of range is then a warning and
  // not an error.
  const bool gradientLocked = span->GetSlantFixFlg() != 0 || (span->IsEqFixHigh() != 0 && span->IsEqFixLow() != 0) ||
                              (span->GetSimType() != 3 && span->GetCantChangeGradient() != 0);
  const bool gradientOut = span->getSmin() - g > 1e-10 || g - span->getSmax() > 1e-10;
  if (gradientOut) {
    if (gradientLocked || span->GetLastVelocType() != 0) {
      ReportOn(span, kGradientOutOfRange, 1);
    } else {
      ReportOn(span, kGradientOutOfRange, 0);
      result = 0;
    }
  }
  const double v = span->getVe();
  if (v < span->getVMin() - 1e-8 || v > span->getVMax() + 1e-8) {
    // Velocity is an error only together with a free gradient that is itself out of range; with
    // the gradient inside its range it stays a warning.
    if (gradientLocked || !gradientOut || span->GetDisposaltype() == 1) {
      ReportOn(span, kVelocityOutOfRange, 1);
    } else {
      ReportOn(span, kVelocityOutOfRange, 0);
      result = 0;
    }
  }
  return result;
}
