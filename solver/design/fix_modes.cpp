// The fix modes of the minimum-average-cover design: which of the span's upper invert, lower
// invert and gradient are held decides how the others are found. Each round sizes the section
// (calc_secQ) and is repeated while the section grows; the lower-fixed and the free modes also
// wait for the steps at the upper manhole to settle, for at most kMaxFixRounds rounds.
#include <algorithm>
#include <cmath>

#include "solver/design/design_message_ids.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/solver_constants.h"

using namespace dw::solver::design_ids;

using namespace dw::solver_constants;

// Returns 0 when the span is designed and 1 when it is not, as do the other modes here. A held end
// goes through its up_ method, a free one through set_. Cover breaches found after sizing are
// reported without stopping the design, while a failed CheckSV or CheckInters ends it.
int32_t CProfileSim::Allfixsim(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  const double t = span->GetTimeT();
  const bool gradientFixed = span->GetSlantFixFlg() != 0;
  for (;;) {
    const bool upper = span->get_UpperFixState() != 0 ? span->up_UpperHi() : span->set_UpperHi(0);
    if (!upper) return 1;
    if (span->IsFixLowerInv() != 0 || span->IsFixLowerCover() != 0) {
      if (!span->up_LowerHi()) return 1;
    } else if (span->set_LowerHi(0) < 0) {
      return 1;
    }
    // A gradient that is not held follows from the two ends, so it can be set only after both have
    // been placed in this round.
    if (!gradientFixed && span->setGradient() == 0) return 1;
    const int32_t sized = calc_secQ(span, t);
    if (sized < 0) return 1;
    // Zero means the section stayed as it was. A positive result means it grew, so the inverts and
    // the gradient placed for the old section must be found again.
    if (sized == 0) break;
  }
  const int32_t covers = chk_height(span);
  if (covers == 1) ReportOn(span, kMinCoverNotMet, 1);
  if (covers == 2) ReportOn(span, kMaxCoverExceeded, 1);
  if (CheckSV(span, 0) == 0) {
    ReportOn(span, kOutOfRange, 0);
    return 1;
  }
  if (CheckInters(span, true) == 0) {
    ReportOn(span, kTouchCheckFailed, 0);
    return 1;
  }
  return 0;
}

int32_t CProfileSim::Slantfixsim(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  const double t = span->GetTimeT();
  if (SetMinStep(span) == 0) {
    ReportOn(span, kStepFailed, 0);
    return 1;
  }
  span->setSpanHighHeight(AdoptTempUPPERCENTINV(span));
  if (span->set_LowerHi(0) < 0) return 1;
  for (;;) {
    // The lower invert may not lie above its cover limit. When it does, both ends go down and the
    // held gradient stays: at 0.003 over 50 m with the lower end at 9.85 and the limit at 9.70,
    // the lower end becomes 9.70 and the upper about 9.85.
    const double coverInv = GetCoverInv(span, false);
    if (span->GetLowCentInv() > coverInv) {
      span->SetLowCentInv(coverInv);
      if (!span->set_UpperHi(0)) return 1;
    }
    const int32_t sized = calc_secQ(span, t);
    if (sized < 0) return 1;
    if (sized == 0) break;
    span->setSpanHighHeight(AdoptTempUPPERCENTINV(span));
    if (span->set_LowerHi(0) < 0) return 1;
  }
  if (CheckSV(span, 0) == 0) {
    ReportOn(span, kOutOfRange, 0);
    return 1;
  }
  int32_t moved = 0;
  if (PathInter(span, 0, &moved) == 0) {
    ReportOn(span, kAvoidFailed, 0);
    return 1;
  }
  return 0;
}

int32_t CProfileSim::Upperfixsim(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  const double t = span->GetTimeT();
  for (;;) {
    if (!span->up_UpperHi()) return 1;
    // The lower end starts at its cover limit, and the gradient is then taken from the two ends.
    // The swing below can only steepen from there, which takes the lower end deeper.
    span->SetLowCentInv(GetCoverInv(span, false));
    if (!AdoptTempSPSLANT(span, true)) return 1;
    const double g0 = span->GetSlant() / 1000.0;
    int32_t kind = 0;
    const int32_t swung = path_upfixslant(span, kind);
    if (swung < 0) return 1;
    if (swung == 2) {
      const uint32_t message = kind == 0 ? kNoGroundLineAvoid : kind == 1 ? kNoFacilityAvoid : kNoHouseAvoid;
      ReportOn(span, message, 0);
      if (m_askContinue && !AskContinue(message)) return 1;
      // A failed swing leaves the span at the last position it tried. If the design goes on
      // regardless, the gradient from before the swing is put back, and RecalcInvAndCover further
      // down brings the inverts into line with it.
      span->setGradient(g0);
    }
    if (span->RoundGradient() == 0) {
      span->CheckSection();
      ReportOn(span, kRoundingFailed, 0);
      return 1;
    }
    if (!RecalcInvAndCover(span, true)) return 1;
    if (span->GetLowCentCover() < span->getMinCover() - kEps) ReportOn(span, kMinCoverNotMet, 1);
    const int32_t sized = calc_secQ(span, t);
    if (sized < 0) return 1;
    if (sized == 0) break;
  }
  if (CheckSV(span, 0) == 0) {
    ReportOn(span, kOutOfRange, 0);
    return 1;
  }
  return 0;
}

// Each of the three step queries answers below zero for an error, 0 when it has a step to offer,
// and above zero when it has none. An error sets failed, which callers must test before they use
// the result. An offered step can leave the round unsettled even if m_minStep does not take it
// over.
bool CProfileSim::SettleSteps(CSpanCale* span, bool freeMode, bool& failed) {
  failed = false;
  bool settled = true;
  double ms = 0.0;
  const auto readMinStep = [&]() {
    if (span->getMinStep(&ms) == 0) {
      ReportOn(span, kNoStep, 0);
      failed = true;
      return false;
    }
    return true;
  };
  double sub = 0.0;
  const int32_t subResult = get_substep(span, &sub);
  if (subResult < 0) return failed = true, false;
  if (subResult == 0) {
    settled = false;
    if (!readMinStep()) return false;
    // The lower-fixed mode takes a step it may grow into; the free mode only a larger one.
    if (freeMode ? sub > ms : ms - sub < kEps) m_minStep = sub;
  }
  double slant = 0.0;
  const int32_t slantResult = get_mholeslantstep(span, &slant);
  if (slantResult < 0) return failed = true, false;
  if (slantResult == 0) {
    if (!readMinStep()) return false;
    // A substep taken over just above also counts here, so a smaller slope step cannot replace it.
    // With ms 0.02, m_minStep 0.05 and a slope step of 0.03, the larger value is 0.05 and
    // m_minStep keeps it.
    const double larger = std::max(ms, m_minStep);
    if (freeMode) {
      settled = false;
      if (slant > larger) m_minStep = slant;
    } else if (larger - slant < kEps) {
      // The lower-fixed mode counts a slope step it already exceeds as settled.
      settled = false;
      m_minStep = slant;
    }
  }
  double round = 0.0;
  const int32_t roundResult = get_roundstep(span, &round);
  if (roundResult < 0) return failed = true, false;
  if (roundResult == 0) {
    settled = false;
    if (!readMinStep()) return false;
    if (freeMode ? round > ms : ms - round < kEps) m_minStep = round;
  }
  return settled;
}

int32_t CProfileSim::Lowerfixsim(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  const double t = span->GetTimeT();
  for (int32_t round = 0;; ++round) {
    // The section and the steps did not settle: the span is not designed (the scan says 2335).
    if (round == kMaxFixRounds) return 1;
    if (!span->up_LowerHi()) return 1;
    span->setSpanHighHeight(AdoptTempUPPERCENTINV(span));
    if (!AdoptTempSPSLANT(span, false)) return 1;
    const int32_t swung = path_lowfixslant(span);
    if (swung < 0) return 1;
    if (swung == 2) {
      // Unlike the upper-fixed mode, a failed swing ends the design here, with no question asked
      // and no return to the earlier gradient.
      ReportOn(span, kAvoidFailed, 0);
      return 1;
    }
    if (span->RoundGradient() == 0) {
      span->CheckSection();
      ReportOn(span, kRoundingFailed, 0);
      return 1;
    }
    if (!RecalcInvAndCover(span, false)) return 1;
    if (span->GetUpCentCover() < span->getMinCover() - kEps) ReportOn(span, kMinCoverNotMet, 1);
    const int32_t sized = calc_secQ(span, t);
    if (sized < 0) return 1;
    bool failed = false;
    // The steps are examined even when the section grew, so that the next round starts with both
    // changes. The loop ends only when the section and the steps are settled in the same round.
    const bool settled = SettleSteps(span, false, failed);
    if (failed) return 1;
    if (sized == 0 && settled) break;
  }
  if (CheckSV(span, 0) == 0) {
    ReportOn(span, kOutOfRange, 0);
    return 1;
  }
  return 0;
}

int32_t CProfileSim::Freesim(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  const double t = span->GetTimeT();
  // Mode 4 refuses the first round even if it settles, so at least two rounds are run.
  bool extraRound = span->GetClacFig(dw::AttrKey<L"cfslmode">()) == 4;
  for (int32_t round = 0;; ++round) {
    if (round == kMaxFixRounds) return 1;
    // These two members are more than scratch values: the avoidance searches called through
    // path_freeslant place the span at them and treat them as upper limits for its ends. They must
    // be set again in each round because the section may have changed.
    m_coverInvUpper = AdoptTempUPPERCENTINV(span);
    m_coverInvLower = GetCoverInv(span, false);
    span->SetUpperCentInv(m_coverInvUpper);
    span->SetLowCentInv(m_coverInvLower);
    span->setGradient();
    const double smax = span->getSmax();
    const double smin = span->getSmin();
    const double s = span->GetSlant() / 1000.0;
    const double m = span->getMinCover();
    const auto rounded = [&]() {
      if (span->RoundGradient() != 0) return true;
      span->CheckSection();
      ReportOn(span, kRoundingFailed, 0);
      return false;
    };
    // With limits of 10.00 and 9.00 over 50 m the slope is 0.02. If smax is 0.01, the lower end
    // stays at 9.00 and the upper one is derived as about 9.50, which then becomes the upper limit
    // for the searches.
    if (smax - s < kEps) {
      // Too steep at the minimum covers: the upper end is raised over the lower one.
      span->setGradient(smax);
      if (!rounded()) return 1;
      span->set_UpperHi(0);
      m_coverInvUpper = span->GetUpperCentInv();
    } else if (smin > s + kEps) {
      // Too flat: the lower end goes down under the upper one.
      span->setGradient(smin);
      if (!rounded()) return 1;
      span->set_LowerHi(0);
      m_coverInvLower = span->GetLowCentInv();
    } else {
      // Rounding the gradient down (lower end deeper) or up (upper end higher, the pipe then
      // lowered back under the upper limit): the smaller cover sum wins, a tie the second.
      span->RoundAdjustGradient(1, true);
      span->set_LowerHi(0);
      const double up1 = span->GetUpperCentInv(), low1 = span->GetLowCentInv(), g1 = span->GetSlant();
      if (span->setSpanHighCover(-1) == 0 || span->setSpanLowCover(-1) == 0) return 1;
      const double c1 = span->GetUpCentCover() + span->GetLowCentCover();
      const bool ok1 = !(span->GetLowCentCover() < m - kEps);

      // The first trial changed the gradient and the lower end. Both go back to the starting
      // values so that the two trials are compared from the same position.
      span->setGradient(s);
      span->SetUpperCentInv(m_coverInvUpper);
      span->SetLowCentInv(m_coverInvLower);
      span->RoundAdjustGradient(2, true);
      span->set_UpperHi(0);
      if (span->GetUpperCentInv() > m_coverInvUpper) span->moveSpanHeight(m_coverInvUpper - span->GetUpperCentInv());
      const double up2 = span->GetUpperCentInv(), low2 = span->GetLowCentInv(), g2 = span->GetSlant();
      if (span->setSpanHighCover(-1) == 0 || span->setSpanLowCover(-1) == 0) return 1;
      const double c2 = span->GetUpCentCover() + span->GetLowCentCover();
      const bool ok2 = !(span->GetUpCentCover() < m - kEps);

      // With both trials covered, sums of 2.45 and 2.50 choose the first. If neither is covered
      // the second is placed, and the cover test below ends the design.
      const bool first = ok1 && (!ok2 || c2 > c1);
      // GetSlant gives thousandths while setGradient takes a plain ratio, hence the division.
      span->setGradient((first ? g1 : g2) / 1000.0);
      span->SetUpperCentInv(first ? up1 : up2);
      span->SetLowCentInv(first ? low1 : low2);
    }
    if (span->setSpanHighCover(-1) == 0 || span->setSpanLowCover(-1) == 0) return 1;
    if (span->GetUpCentCover() < m - kEps || span->GetLowCentCover() < m - kEps) return 1;
    const int32_t cleared = path_freeslant(span);
    if (cleared < 0) return 1;
    if (cleared == 2) {
      ReportOn(span, kAvoidFailed, 0);
      return 1;
    }
    const int32_t sized = calc_secQ(span, t);
    if (sized < 0) return 1;
    bool failed = false;
    const bool settled = SettleSteps(span, true, failed);
    if (failed) return 1;
    if (sized == 0 && settled && !extraRound) break;
    extraRound = false;
  }
  if (CheckSV(span, 0) == 0) {
    ReportOn(span, kOutOfRange, 0);
    return 1;
  }
  return 0;
}
