// Sizing a span's section for its design flow: the capacity must exceed the flow by the section's
// margin. A free section is enlarged step by step along the selection list; a section the span
// may not change is judged and, when it falls short, reported (and, when the user pinned it,
// put to the user).
#include <cfloat>
#include <cmath>

#include "solver/design/design_message_ids.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"

using namespace dw::solver::design_ids;

namespace {

// Besides answering, this changes the span: a fix flag without a section name is cleared, so a
// span with no section counts as free and can be sized.
bool SectionFixedFor(CSpanCale& span) {
  if (!span.HasSecRecName()) {
    span.SetSecRecFixFlg(0);
    return false;
  }
  return span.GetSecRecFixFlg() != 0;
}

}  // namespace

// Grades the section: 0 carries the flow with its margin, 1 carries it without the margin, 2 does
// not carry it, negative means no depth was found. With a ratio of 1.2 and a flow of 10, a
// capacity of 12.5 gives 0, exactly 12 gives 1 and exactly 10 gives 2, since equality does not
// pass. In the depth test the result of calcWaterDepthOver is handed on, and callers read it by
// the same codes.
int32_t CProfileSim::QCheck(CSpanCale* span) {
  if (span->GetCapatestflg() == 1) {
    double depth = 0.0;
    const int32_t over = span->calcWaterDepthOver(&depth);
    if (over < 0) {
      ReportOn(span, kNoActualDepth, 0);
      return -1;
    }
    return over;
  }
  const double q = span->GetQrAll(false);
  const double capacity = span->GetQu();
  if (capacity - span->getSectRoomRatio() * q > 1e-10) return 0;
  if (capacity - q > 1e-10) return 1;
  return 2;
}

// Pass withVelocity as false only when setVQ has already run for the present section and gradient.
// A failure is reported here, so callers just return their own failure code.
int32_t CProfileSim::FlowsAt(CSpanCale* span, double seconds, bool withVelocity) {
  if (withVelocity && span->setVQ(seconds) == 0) {
    ReportOn(span, kNoVelocityAndFlow, 0);
    return 0;
  }
  if (span->calcTimeT(seconds) == 0) {
    ReportOn(span, kNoConcTimeSet, 0);
    return 0;
  }
  if (span->setQrAll() == 0) {
    ReportOn(span, kNoTotalRunoff, 0);
    return 0;
  }
  return 1;
}

// Returns 0 when the flow is carried with its margin, 1 when only the margin is missed, 2 when the
// flow is not carried or no larger section can be had, 3 when the user chose to go on regardless,
// and -1 after a reported failure.
int32_t CProfileSim::CalcWithFixedGradient(CSpanCale* span, double vUp, double seconds, int32_t velocityMode) {
  CDwsolverResourceOverride guard;
  const bool sectionFixed = SectionFixedFor(*span);
  const bool bound = span->GetCantChangeSect() != 0;
  if (sectionFixed || bound) {
    if (FlowsAt(span, seconds, true) == 0) return -1;
    const int32_t q = QCheck(span);
    if (q < 0) return -1;
    if (q == 0) {
      if (velocityMode == 1 && span->getVe() < vUp - 1e-10) ReportOn(span, kSlowerThanUpstream, 1);
      return 0;
    }
    if (q == 1) {
      if (bound) ReportOn(span, kSectionLocked, 1);
      ReportOn(span, kMarginNotMet, 1);
      return 1;
    }
    if (bound) ReportOn(span, kSectionLocked, 2);
    ReportOn(span, kFlowNotCarried, 0);
    // A span that is merely bound, with neither gradient nor section fixed, skips the question and
    // returns the grade itself.
    if (span->IsEqFixGradient() != 0 || sectionFixed) {
      if (!AskContinue(kFlowNotCarried)) {
        InitHeight(span);
        return 2;
      }
      return 3;
    }
    return q;
  }

  // The loop's first test reads the velocity, and its FlowsAt call leaves velocity out, so it must
  // be set before entry.
  if (span->setVQ(seconds) == 0) {
    ReportOn(span, kNoVelocityAndFlow, 0);
    return -1;
  }
  for (;;) {
    // In the velocity mode a section slower than upstream is enlarged whatever it carries.
    if (!(velocityMode != 0 && span->getVe() < vUp)) {
      if (FlowsAt(span, seconds, false) == 0) return -1;
      if (QCheck(span) == 0) {
        if (span->getVe() < vUp - 1e-10) ReportOn(span, kSlowerThanUpstream, 1);
        return 0;
      }
    }
    if (span->setLargerSection(1, 1) == 0 || span->CheckSection() == 0) {
      ReportOn(span, kNeedsLargerSection, 1);
      return 2;
    }
    // The gradient restarts from getSstd for the new section only where it is free to move: fixed
    // heights at both ends already determine it, while one fixed end does not.
    if (velocityMode == 0 && span->GetSlantFixFlg() == 0 && !(span->IsEqFixHigh() != 0 && span->IsEqFixLow() != 0) &&
        span->GetCantChangeSect() == 0) {
      span->setGradient(span->getSstd());
      if (span->RoundGradient() == 0) {
        span->CheckSection();
        ReportOn(span, kRoundingFailed, 0);
        return -1;
      }
    }
    if (!span->IsDefineDep() && span->DefineHole(true) == 0) {
      ReportOn(span, kManholeClassFailed, 0);
      return -1;
    }
    if (SetMinStep(span) == 0) {
      ReportOn(span, kStepFailed, 0);
      return -1;
    }
    // Velocity still belongs to the smaller section, and the next pass judges by it without
    // recalculating.
    if (span->setVQ(seconds) == 0) {
      ReportOn(span, kNoVelocityAndFlow, 0);
      return -1;
    }
  }
}

// Finds the gradient that gives the velocity the span holds on entry, enlarging the section first
// if needed. Returns 1 on success and 0 on failure.
int32_t CProfileSim::CalcForVe(CSpanCale* span, double seconds, double* gradient) {
  CDwsolverResourceOverride guard;
  if (span->GetSecAttib() == 1) {
    ReportOn(span, kPressurePipeGradient, 0);
    return 0;
  }
  const double v = span->getVe();
  if (v < 1e-10) {
    ReportOn(span, kBadVelocity, 0);
    return 0;
  }
  if (FlowsAt(span, seconds, false) == 0) return 0;
  double area = span->GetQrAll(false) / v;
  bool noLarger = false;
  // A flow of 0.6 at velocity 1.5 needs an area of 0.4; with a ratio of 1.1 the section must offer
  // at least 0.44.
  while (span->getSectRoomRatio() * area > span->getWaForQu()) {
    const bool fixed = SectionFixedFor(*span);
    const bool bound = span->GetCantChangeSect() != 0;
    if (!fixed && !bound && !noLarger) {
      if (span->setLargerSection(0, 0) != 0) {
        if (span->CheckSection() == 0) return ReportSectionName(span, kBadSection);
        if (!span->IsDefineDep() && span->DefineHole(true) == 0) {
          ReportOn(span, kManholeClassFailed, 0);
          return 0;
        }
        continue;
      }
      // Remembered so that later rounds go straight to raising the velocity, and so that the
      // closing message names the right cause.
      noLarger = true;
    }
    // The section cannot grow: a faster flow is the remaining way to carry it. The area stays
    // reckoned at the velocity asked for, so the loop ends when the flow changes or the
    // velocity reaches the web's maximum.
    if (span->IncreaseVelocity() != 0) {
      if (FlowsAt(span, seconds, false) == 0) return 0;
      area = span->GetQrAll(false) / v;
      continue;
    }
    if (bound) {
      ReportOn(span, kSectionLocked, 1);
    } else if (noLarger) {
      ReportOn(span, kNominalDiameterFailed, 0);
    }
    ReportOn(span, kFlowNotCarried, 1);
    InitHeight(span);
    return 0;
  }
  double g = 0.0;
  if (span->calcVrev(&g, v, seconds, 1e-5) != 0 && g >= 1e-10) {
    // taken as found
  } else if (area < 1e-10) {
    // With practically no flow a failed search is no error, and the minimum gradient serves.
    g = span->getSmin();
  } else {
    ReportOn(span, kGradientNotConverged, 0);
    return 0;
  }
  span->setGradient(g);
  *gradient = span->GetSlant() / 1000.0;
  // The caller's gradient was taken before this rounding, so it may differ from the one the span
  // keeps.
  if (span->RoundGradient() == 0) {
    span->CheckSection();
    ReportOn(span, kRoundingFailed, 0);
    return 0;
  }
  if (SetMinStep(span) == 0) {
    ReportOn(span, kStepFailed, 0);
    return 0;
  }
  // Rounding and the minimum step can alter the gradient, so velocity is recalculated this time
  // along with the flows.
  return FlowsAt(span, seconds, true);
}

// Takes at most one enlargement per call. A return of 1 means the section grew and its flows have
// not been recalculated; 0 means it was kept, even with the margin missed or the user's consent to
// a shortfall.
int32_t CProfileSim::calc_secQ(CSpanCale* span, double seconds) {
  CDwsolverResourceOverride guard;
  const bool sectionFixed = SectionFixedFor(*span);
  const bool bound = span->GetCantChangeSect() != 0;
  if (FlowsAt(span, seconds, true) == 0) return -1;
  int32_t result = 0;
  const int32_t q = QCheck(span);
  if (q != 0 && (sectionFixed || bound)) {
    if (q == 1) {
      ReportOn(span, kMarginNotMet, 1);
    } else {
      ReportOn(span, kFlowNotCarried, 0);
      if (span->IsEqFixGradient() == 0 && !sectionFixed) return -1;
      if (!AskContinue(kFlowNotCarried)) return -1;
    }
  } else if (q != 0) {
    if (span->setLargerSection(1, 1) == 0) {
      ReportOn(span, kNeedsLargerSection, 1);
      return -1;
    }
    if (span->CheckSection() == 0) {
      ReportSectionName(span, kBadSection);
      return -1;
    }
    result = 1;
  }
  if (!span->IsDefineDep() && span->DefineHole(true) == 0) {
    ReportOn(span, kManholeClassFailed, 0);
    return -1;
  }
  return result;
}
