// The design of one span by its route's design mode: standard gradient (0), minimum cover (1),
// constant velocity (2), minimum average cover with the span's fixed values (3), and the
// pressure pipe, which is designed the same way whatever the mode. Each mode sets the upstream
// condition, chooses gradient, section and inverts, and finishes with the checks, the manhole
// depth and class, the drop pipe and the subsidy attribute. A failure has been reported to the
// run's sink when a mode returns non-zero; nothing is rolled back.
#include <cfloat>
#include <cmath>

#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "solver/design/design_message_ids.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/solver_constants.h"
#include "xsect/section_cale.h"

using namespace dw::solver::design_ids;

using namespace dw::solver_constants;

namespace {

// Half up to 4 decimals, as the stored ground levels are compared.
double RoundGround(double level) { return std::floor((level + 0.5001e-4) / 1e-4) * 1e-4; }
// Up to the millimetre.
double CeilMillimetre(double value) { return std::floor(value * 1000.0 + 0.9999) / 1000.0; }

}  // namespace

void CProfileSim::UseDesignModes() { SetDesignHook(nullptr); }

// The pressure test comes before the mode switch and is more than a query: IsPress may clear the
// span's fixed-section flag or give the span its route's section, so the mode below works on what
// it leaves.
int32_t CProfileSim::DesignSpan(CSpanCale* span, int32_t simType, int32_t attempt) {
  CDwsolverResourceOverride guard;
  if (IsPress(span) != 0) return DesignGland(span);
  switch (simType) {
    case 0: return DesignGradient(span, attempt);
    case 1: return DesignShallow(span, attempt);
    case 2: return DesignVelocity(span, attempt);
    case 3: return DesignShallow2(span, attempt);
    default: return 1;
  }
}

// ---- shared pieces ----

bool CProfileSim::GradientFree(CSpanCale* span) const {
  // A gradient cannot be chosen when it is fixed itself, or when both ends are fixed and so
  // determine it. The lock read by GetCantChangeGradient binds modes 0 to 2 but not mode 3.
  if (span->GetSlantFixFlg() != 0) return false;
  if (span->IsEqFixHigh() != 0 && span->IsEqFixLow() != 0) return false;
  return span->GetSimType() == 3 || span->GetCantChangeGradient() == 0;
}

double CProfileSim::UpperInvertLimit(CSpanCale* span) {
  // Both limits must hold, so the lower one wins. With m_upperLowestBottom at 10.00 and m_minStep
  // at 0.02, the invert may not lie above 9.98, or lower still if the joint height asks for it.
  return std::min(span->JointHeightToBottom(m_upperJointHeight), m_upperLowestBottom - m_minStep);
}

double CProfileSim::ReferenceGround(CSpanCale* span, bool lower) const {
  const bool existing = span->GetRtglmode() == 1;
  if (lower) return existing ? span->getSpanLowEndOldGl() : span->getSpanLowEndNewGl();
  return existing ? span->GetOldgl() : span->GetNewgl();
}

// The invert that gives exactly the minimum cover. Only the upper ground is rounded. For ground
// 12.34567, cover 1.2 and a crown of 0.2783, the ground becomes 12.3457, the crown 0.279 and the
// invert 10.8667. Without a section the crown counts as zero.
double CProfileSim::GetCoverInv(CSpanCale* span, bool upper) {
  const double ground = upper ? RoundGround(ReferenceGround(span, false)) : ReferenceGround(span, true);
  const CSectionCale* section = span->GetSectionCale();
  const double crown = section ? section->getInnerHeight() + section->getTThick() : 0.0;
  return ground - span->getMinCover() - CeilMillimetre(crown);
}

double CProfileSim::AdoptTempUPPERCENTINV(CSpanCale* span) {
  return std::min(GetCoverInv(span, true), UpperInvertLimit(span));
}

// The invert is set before the cover, and a failed invert leaves the cover untouched. The two
// setters signal failure differently: set_LowerHi by a negative value, so its 0 is a success, but
// set_UpperHi by 0.
bool CProfileSim::RecalcInvAndCover(CSpanCale* span, bool lower) {
  if (lower) return span->set_LowerHi(0) >= 0 && span->setSpanLowCover(-1) != 0;
  return span->set_UpperHi(0) && span->setSpanHighCover(-1) != 0;
}

bool CProfileSim::AdoptTempSPSLANT(CSpanCale* span, bool lower) {
  span->setGradient();
  double g = 0.0;
  span->GetRoundGradient(&g);
  // The rounded gradient is a ratio while the slant is kept per thousand, so 0.0035 is stored as
  // 3.5. A fixed slant keeps its value.
  if (span->GetSlantFixFlg() == 0) span->SetSlant(g * 1000.0);
  if (!RecalcInvAndCover(span, lower)) return false;
  const double cover = lower ? span->GetLowCentCover() : span->GetUpCentCover();
  // Rounding can leave the recalculated end short of its cover. The gradient is then adjusted in
  // the direction for that end and the levels are reckoned once more; the cover is not compared
  // again after that.
  if (cover < span->getMinCover() - kEps) {
    span->RoundAdjustGradient(lower ? 1 : 2, false);
    return RecalcInvAndCover(span, lower);
  }
  return true;
}

// Returns 1 on success and 0 on failure, the reverse of the design modes. The velocity and the
// time are reckoned from a time of 0.0, not from the span's own.
int32_t CProfileSim::setZeroGradient(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  if (span->setVQ(0.0) == 0) {
    ReportOn(&m_spanCale, kNoVelocityAndFlow, 0);
    return 0;
  }
  if (span->calcTimeT(0.0) == 0) {
    ReportOn(&m_spanCale, kNoConcTime, 0);
    return 0;
  }
  if (span->setQrAll() == 0) {
    ReportOn(&m_spanCale, kNoTotalRunoff, 0);
    return 0;
  }
  return 1;
}

int32_t CProfileSim::UpstreamTwice(CSpanCale* span, int32_t attempt) {
  // The first pass keeps the upstream span states it read for the second.
  m_keptUppers.keep = true;
  // The two passes differ only in the last argument, and the second runs only if the first
  // succeeded.
  const bool first = SetUpperCond(span, attempt, 0, 1) != 0;
  m_keptUppers.keep = false;
  const bool done = first && SetUpperCond(span, attempt, 0, 0) != 0;
  // The kept states are freed whether or not the passes succeeded, so none is carried over to the
  // next span's design.
  for (auto& upper : m_keptUppers.spans) upper->SpanCaleFree();
  m_keptUppers.spans.clear();
  if (!done) {
    ReportOn(span, kNoUpstream, 0);
    return 1;
  }
  return 0;
}

// The common end of modes 0, 1 and 2. Modes 0 and 2 pass 1 for compareUpstream and mode 1 passes
// 0; the value only goes on to CheckSV.
int32_t CProfileSim::FinishDesign(CSpanCale* span, int32_t compareUpstream) {
  if (span->matchHeight() == 0 || SetHeight(span, UpperInvertLimit(span)) == 0) {
    ReportOn(span, kNoInverts, 0);
    return 1;
  }
  if (CheckSV(span, compareUpstream) == 0) {
    ReportOn(span, kOutOfRange, 0);
    return 1;
  }
  int32_t moved = 0;
  // Obstacles are dealt with before the manholes, so that the covers and depths in FinishManholes
  // are taken from the final inverts. The count in moved is not used.
  if (PathInter(span, 0, &moved) == 0) {
    ReportOn(span, kAvoidFailed, 0);
    return 1;
  }
  return FinishManholes(span);
}

// Mode 3 comes here directly, the other modes through FinishDesign. The covers are renewed first
// because the inverts may have changed since they were last set.
int32_t CProfileSim::FinishManholes(CSpanCale* span) {
  span->setSpanHighCover(-1);
  span->setSpanLowCover(-1);
  span->setQRatio();
  if (span->calcHoleDepth(m_upperLowestBottom) == 0) {
    ReportOn(span, kNoHoleDepth, 0);
    return 1;
  }
  // The class is defined after calcHoleDepth for spans whose class goes by depth. For the others,
  // DesignShallow defines it whenever it enlarges the section.
  if (span->IsDefineDep() && span->DefineHole(true) == 0) {
    ReportOn(span, kManholeClassFailed, 0);
    return 1;
  }
  if (span->DefineUpperSub() == 0) {
    ReportOn(span, kNoDropPipe, 0);
    return 1;
  }
  if (SetAid(span) == 0) return 1;
  span->afterchk();
  return 0;
}

// ---- mode 0: standard gradient ----

int32_t CProfileSim::DesignGradient(CSpanCale* span, int32_t attempt) {
  CDwsolverResourceOverride guard;
  if (UpstreamTwice(span, attempt) != 0) return 1;
  if (GradientFree(span)) {
    // A free gradient starts from the standard one and is rounded before the section is sized. A
    // gradient that is not free goes to the sizing unchanged.
    span->setGradient(span->getSstd());
    if (span->RoundGradient() == 0) {
      span->CheckSection();
      ReportOn(span, kRoundingFailed, 0);
      return 1;
    }
    if (SetMinStep(span) == 0) {
      ReportOn(span, kStepFailed, 0);
      return 1;
    }
  }
  const int32_t sized = CalcWithFixedGradient(span, span->getVe(), span->GetTimeT(), 0);
  // Only 2 and negative values are failures here; 0 and 1 both let the design go on.
  if (sized == 2 || sized < 0) {
    ReportOn(span, kNoSectionByGradient, 0);
    return 1;
  }
  return FinishDesign(span, 1);
}

// ---- mode 2: constant velocity ----
// The section and gradient for the velocity come from CalcForVe, which reckons the required
// area at the velocity asked for even after it had to raise the velocity (the raised velocity
// stays in the span for the time of flow); this mode takes that result as it is.

int32_t CProfileSim::DesignVelocity(CSpanCale* span, int32_t attempt) {
  CDwsolverResourceOverride guard;
  if (UpstreamTwice(span, attempt) != 0) return 1;
  if (GradientFree(span)) {
    // A velocity below the minimum is replaced by the standard velocity, not raised to the
    // minimum: asked for 0.5 with a minimum of 0.6 and a standard of 1.0, the span gets 1.0.
    if (span->GetWbMinV() > span->getVe()) span->setVe(span->GetWbStdV());
    double gradient = 0.0;
    if (CalcForVe(span, span->GetTimeT(), &gradient) == 0) {
      ReportOn(span, kNoSectionByVelocity, 0);
      return 1;
    }
  } else {
    // With the gradient given, the velocity cannot be reached by choosing a slope, so only the
    // section is sized, as in mode 0 but with a last argument of 1.
    const int32_t sized = CalcWithFixedGradient(span, span->getVe(), span->GetTimeT(), 1);
    if (sized == 2 || sized < 0) {
      ReportOn(span, kNoSectionByGradient, 0);
      return 1;
    }
  }
  return FinishDesign(span, 1);
}

// ---- mode 1: minimum cover ----

int32_t CProfileSim::DesignShallow(CSpanCale* span, int32_t attempt) {
  CDwsolverResourceOverride guard;
  if (UpstreamTwice(span, attempt) != 0) return 1;
  const double t = span->GetTimeT();
  // Each round lays the pipe at minimum cover, reckons the flows and checks the capacity. A round
  // either leaves the loop or goes on with a larger section, so the loop ends at the latest when
  // setLargerSection finds none.
  for (;;) {
    // With a step position set, the ends are placed a second time after the first pass has run
    // SetMinStep.
    const int32_t passes = span->GetStepPos() != 0 ? 2 : 1;
    for (int32_t pass = 0; pass < passes; ++pass) {
      // Read again in each pass because an enlarged section lies deeper. With ground 12.0, cover
      // 1.2 and section depth 0.3 the invert is 10.5, but an upstream limit of 10.2 would pull the
      // upper end down to 10.2. Fixed ends stay where they are.
      const double depth = span->getMinCover() + span->getSectDepth(1);
      if (span->IsEqFixHigh() == 0)
        span->setSpanHighHeight(std::min(UpperInvertLimit(span), ReferenceGround(span, false) - depth));
      if (span->IsEqFixLow() == 0) span->setSpanLowHeight(ReferenceGround(span, true) - depth);
      const bool free = GradientFree(span);
      if (free) {
        span->setGradient();
        const double smax = span->getSmax();
        const double smin = span->getSmin();
        const double s = span->GetSlant() / 1000.0;
        // Too steep (or a range without room): only a span on the standard velocity formula is
        // held to the maximum; any other keeps its gradient. The minimum is applied only to a
        // gradient that was within the maximum.
        if (s + kEps > smax || smin + kEps > smax) {
          // With a range of 0.003 to 0.05, a gradient of 0.06 becomes 0.05 on the standard
          // velocity formula and stays 0.06 on any other, while 0.002 becomes 0.003.
          if (span->GetVelocType() == 0) span->setGradient(smax);
        } else if (smin > s) {
          span->setGradient(smin);
        }
      } else if (span->GetSlant() / 1000.0 < kEps) {
        // No fall (or rising): the flows are reckoned without a gradient; a pressure pipe
        // carries its flow by pressure.
        if (span->IsSetdanmen() && span->GetSecAttib() == 1) {
          if (span->setVQ(t) == 0) {
            ReportOn(span, kNoVelocityAndFlow, 0);
            return 1;
          }
          if (span->calcTimeT(t) == 0) {
            ReportOn(span, kNoConcTime, 0);
            return 1;
          }
          if (span->setQrAll() == 0) {
            ReportOn(span, kNoTotalRunoff, 0);
            return 1;
          }
        } else {
          setZeroGradient(span);  // reports its own failure; the design goes on
        }
        // This leaves only the pass loop, skipping the rounding and the step. The time of flow,
        // the runoff and the capacity check below still run.
        break;
      }
      if (span->setVQ(t) == 0) {
        ReportOn(span, kNoVelocityAndFlow, 0);
        return 1;
      }
      if (free) {
        if (span->RoundGradient() == 0) {
          span->CheckSection();
          ReportOn(span, kRoundingFailed, 0);
          return 1;
        }
        // Rounding has changed the gradient, so the velocity and flow reckoned before it no longer
        // match and are taken again.
        if (span->setVQ(t) == 0) {
          ReportOn(span, kNoVelocityAndFlow, 0);
          return 1;
        }
      }
      if (SetMinStep(span) == 0) {
        ReportOn(span, kStepFailed, 0);
        return 1;
      }
    }
    if (span->calcTimeT(t) == 0) {
      ReportOn(span, kNoConcTime, 0);
      return 1;
    }
    if (span->setQrAll() == 0) {
      ReportOn(span, kNoTotalRunoff, 0);
      return 1;
    }
    // 0 means the capacity suffices. Any other value leads to a larger section if the section may
    // change; if it may not, 2 is a shortfall that can end the design, and other values are only
    // reported.
    const int32_t q = QCheck(span);
    if (q == 0) break;
    if (span->GetCantChangeSect() == 0 && span->GetSecRecFixFlg() == 0) {
      if (span->setLargerSection(1, 1) == 0) {
        ReportOn(span, kNeedsLargerSection, 1);
        return 1;
      }
      span->setupHighCoverToBottom();
      span->setupLowCoverToBottom();
      if (span->CheckSection() == 0) {
        ReportSectionName(span, kBadSection);
        return 1;
      }
      if (!span->IsDefineDep() && span->DefineHole(true) == 0) {
        ReportOn(span, kManholeClassFailed, 0);
        return 1;
      }
      continue;
    }
    if (span->GetCantChangeSect() != 0) ReportOn(span, kSectionLocked, 0);
    if (q != 2) {
      ReportOn(span, kMarginNotMet, 1);
      break;
    }
    ReportOn(span, kMarginNotMet, 0);
    // A shortfall is accepted only where fixed values cause it: the gradient, both ends or the
    // section. A section that is merely locked by GetCantChangeSect does not count, and the design
    // stops.
    const bool pinned = span->GetSlantFixFlg() != 0 || (span->IsEqFixHigh() != 0 && span->IsEqFixLow() != 0) ||
                        span->GetSecRecFixFlg() != 0;
    if (!pinned) return 1;
    // The question is put only when m_askContinue is set; otherwise the design goes on after the
    // report.
    if (m_askContinue && !AskContinue(kMarginNotMet)) return 1;
    break;
  }
  return FinishDesign(span, 0);
}

// ---- mode 3: minimum average cover ----

CProfileSim::EFixMode CProfileSim::ChooseFixMode(bool upperFixed, bool lowerFixed, bool gradientFixed) {
  const int32_t fixed = (upperFixed ? 1 : 0) + (lowerFixed ? 1 : 0) + (gradientFixed ? 1 : 0);
  // Any two of the upper end, lower end and gradient determine the third: an upper invert of 10.0
  // and a gradient of 0.004 over 50 m give 9.8 below. Two fixed values are therefore treated like
  // three.
  if (fixed >= 2) return EFixMode::kAll;
  if (upperFixed) return EFixMode::kUpper;
  if (lowerFixed) return EFixMode::kLower;
  if (gradientFixed) return EFixMode::kSlant;
  return EFixMode::kFree;
}

int32_t CProfileSim::DesignShallow2(CSpanCale* span, int32_t attempt) {
  CDwsolverResourceOverride guard;
  if (UpstreamTwice(span, attempt) != 0) return 1;
  const bool upperFixed = span->get_UpperFixState() != 0;
  // The lower end counts as fixed through either its invert or its cover, since with the ground
  // known each gives the other.
  const bool lowerFixed = span->IsFixLowerInv() != 0 || span->IsFixLowerCover() != 0;
  const bool gradientFixed = span->GetSlantFixFlg() != 0;
  int32_t result = 1;
  switch (ChooseFixMode(upperFixed, lowerFixed, gradientFixed)) {
    case EFixMode::kAll: result = Allfixsim(span); break;
    case EFixMode::kSlant: result = Slantfixsim(span); break;
    case EFixMode::kUpper: result = Upperfixsim(span); break;
    case EFixMode::kLower: result = Lowerfixsim(span); break;
    case EFixMode::kFree: result = Freesim(span); break;
  }
  if (result != 0) return 1;
  // FinishDesign is bypassed, so its level matching, CheckSV and PathInter are not run at this
  // point.
  return FinishManholes(span);
}

// ---- pressure pipes ----

int32_t CProfileSim::IsPress(CSpanCale* span) {
  if (span->GetSecRecFixFlg() != 0) {
    if (!span->HasSecRecName()) {
      // A fixed section without a name fixes nothing. The flag is cleared and the span is designed
      // by its mode.
      span->SetSecRecFixFlg(0);
      return 0;
    }
    return span->IsSetdanmen() && span->GetSecAttib() == 1 ? 1 : 0;
  }
  // The route's first span is judged only by its own fixed section above; looking it up below
  // would lead back to itself.
  if (span->GetRouteSecFlg() == 0 || span->GetCalcSpanOerder() == 1 || m_store == nullptr) return 0;
  // One section per route: the route's first span decides.
  for (int32_t id : span->GetRouteSpanIds()) {
    const CSpan* stored = m_store->GetSpanObjectOriginal(id);
    if (stored == nullptr || stored->GetSubAttributeInt(dw::AttrKey<L"spno">(), 0) != 1) continue;
    CSpanCale first;
    // If the first span's state cannot be set up, this span is treated as no pressure pipe and
    // designed by its mode.
    if (first.SpanCaleInit(m_store, m_errOut, id, false, false) != 1) return 0;
    const bool pressure = first.GetSecAttib() == 1 && first.GetSecRecFixFlg() != 0;
    // The name is copied because it is still needed after the first span's state has been freed.
    const std::wstring name = first.GetSecRecName();
    first.SpanCaleFree();
    if (!pressure) return 0;
    span->setSection(name);
    return 1;
  }
  return 0;
}

int32_t CProfileSim::DesignGland(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  // The section must be valid from the start, since this design never looks for a larger one.
  if (span->CheckSection() == 0) {
    ReportSectionName(span, kBadSection);
    return 1;
  }
  if (GetUpperValue(span, 1) == 0 || GetUpperValue(span, 0) == 0) {
    ReportOn(span, kNoUpstream, 0);
    return 1;
  }
  const double t = span->GetTimeT();
  const double depth = span->getMinCover() + span->getSectDepth(1);
  // Unlike mode 1, the upper end is not held under UpperInvertLimit, and SetHeight below gets
  // DBL_MAX for the same reason: a pressure pipe need not fall from the upstream pipe.
  if (span->IsEqFixHigh() == 0) span->setSpanHighHeight(ReferenceGround(span, false) - depth);
  if (span->IsEqFixLow() == 0) span->setSpanLowHeight(ReferenceGround(span, true) - depth);
  span->setGradient();
  if (span->setVQ(t) == 0) {
    ReportOn(span, kNoVelocityAndFlow, 0);
    return 1;
  }
  if (span->calcTimeT(t) == 0) {
    ReportOn(span, kNoConcTime, 0);
    return 1;
  }
  if (span->setQrAll() == 0) {
    ReportOn(span, kNoTotalRunoff, 0);
    return 1;
  }
  // Too little capacity is only reported here; it does not stop the design.
  if (QCheck(span) != 0) ReportOn(span, kMarginNotMet, 1);
  if (span->matchHeight() == 0 || SetHeight(span, DBL_MAX) == 0) {
    ReportOn(span, kNoInverts, 0);
    return 1;
  }
  int32_t moved = 0;
  if (PathInter(span, 0, &moved) == 0) {
    ReportOn(span, kAvoidFailed, 0);
    return 1;
  }
  span->setSpanHighCover(-1);
  span->setSpanLowCover(-1);
  span->setQRatio();
  // The manhole depth is reckoned only for the first span of the route.
  if (span->GetCalcSpanOerder() == 1 && span->calcHoleDepth(m_upperLowestBottom) == 0) {
    ReportOn(span, kNoHoleDepth, 0);
    return 1;
  }
  if (span->SetUpperInitSub() == 0) {
    ReportOn(span, kNoDropPipe, 0);
    return 1;
  }
  // SetAid returns 1 for success and the design returns 0, so the result is turned round.
  return SetAid(span) != 0 ? 0 : 1;
}

// ---- subsidy attribute ----

int32_t CProfileSim::SetAid(CSpanCale* span) {
  // Returns 0 only when an area cannot be had. With the flag off the span keeps the attribute it
  // has.
  if (span->GetAidFlg() == 0) return 1;
  const CSectionCale* section = span->GetSectionCale();
  const double d = section ? section->getPipeExpDia() : 0.0;
  const double q = span->GetQrAll(false);
  int32_t attribute = 1;
  if (span->GetDisposaltype() == 1) {
    // 0 needs every figure strictly below its limit; a diameter equal to the limit already gives
    // 1. This disposal type is judged without the area.
    attribute = d < span->GetAidFai() && q < span->GetAidQr() ? 0 : 1;
  } else {
    double a = 0.0;
    if (auto* sets = span->GetAreaTSet())
      for (const auto& set : *sets) a += set->GetSubAttributeDouble(dw::AttrKey<L"atarea">(), 0.0);
    const bool ownInflowOnly = span->GetAidInAreaFlg() == 1;
    const auto judge = [&](double area) { return d < span->GetAidFai() && q < span->GetAidQr() && area < span->GetAidArea() ? 0 : 1; };
    if (span->GetAreaSetFlg() != 0) {
      // The span's own area sets less the area already in the total, then less inflow and plus
      // outflow areas: sets of 12, a total of 5, an inflow of 1 and an outflow of 2 give 8.
      double area = a - span->GetAreaAll();
      double in = 0.0, out = 0.0;
      if (ownInflowOnly) {
        if (span->GetSpanInArea(&in) == 0 || span->GetSpanOutArea(out) == 0) return 0;
        area += -in + out;
      } else {
        double routeIn = 0.0, routeOut = 0.0;
        if (m_upstreamAreas.AllUpSpanInArea(*span, m_routeCache, in) == 0 ||
            m_upstreamAreas.AllUpRouteInArea(*span, m_routeCache, routeIn) == 0 ||
            m_upstreamAreas.AllUpSpanOutArea(*span, m_routeCache, out) == 0 ||
            m_upstreamAreas.AllUpRouteOutArea(*span, m_routeCache, routeOut) == 0)
          return 0;
        area += -in - routeIn + out + routeOut;
      }
      attribute = judge(area);
    } else if (span->GetCalcSpanOerder() == 1) {
      double r = 0.0, in = 0.0, out = 0.0;
      if (span->GetRouteAreaAll(&r) == 0 || span->GetSpanInArea(&in) == 0 || span->GetSpanOutArea(out) == 0) return 0;
      double area = a - r - in;
      if (ownInflowOnly) {
        area += out;
      } else {
        double routeIn = 0.0, routeOut = 0.0;
        if (m_upstreamAreas.AllUpRouteInArea(*span, m_routeCache, routeIn) == 0 ||
            m_upstreamAreas.AllUpRouteOutArea(*span, m_routeCache, routeOut) == 0)
          return 0;
        area += -routeIn + routeOut;
      }
      attribute = judge(area);
      // Kept for the later spans of the route, which read it below, so the first span must be
      // designed before them.
      m_aidAttrib = attribute;
    } else {
      // Without area sets the later spans of a route inherit their first span's attribute.
      attribute = m_aidAttrib;
    }
  }
  span->SetSpanAttrib(attribute);
  return 1;
}
