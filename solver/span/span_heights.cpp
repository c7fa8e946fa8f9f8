// Heights, covers and their matching after an edit; gradient adjustment by one step.
//
// Symbols: inv the invert at an end, gl the ground level there (planned "newgl" or existing
// "oldgl"), D the section depth from invert to top rounded up to the millimetre
// (getSectDepth(1)). cover = gl - inv - D, so inv = gl - cover - D.
#include <cmath>

#include "base/numeric/compare.h"
#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/span_cale.h"
#include "xsect/section_cale.h"

using namespace dw::solver;

namespace {

// The keys of one end of the span, as name handles (taken when the library loads).
struct EndKeys {
  dw::CAttributeName inv;
  dw::CAttributeName coverFix;  // the cover in force is fixed
  dw::CAttributeName cover;     // the cover in force
  // Measured from the planned ground; coverOld from the existing one. The cover in force belongs
  // to whichever ground the project works with.
  dw::CAttributeName coverNew;
  dw::CAttributeName coverOld;
  // Fixes coverNew, as oldFix does coverOld, apart from the flag of the cover in force.
  dw::CAttributeName newFix;
  dw::CAttributeName oldFix;
};

// The names must come in the order of the struct's fields. They all have the same type, so the
// compiler will not notice a swap.
EndKeys KeysOf(const wchar_t* inv, const wchar_t* coverFix, const wchar_t* cover, const wchar_t* coverNew,
               const wchar_t* coverOld, const wchar_t* newFix, const wchar_t* oldFix) {
  return EndKeys{dw::InternAttributeName(inv),      dw::InternAttributeName(coverFix), dw::InternAttributeName(cover),
                 dw::InternAttributeName(coverNew), dw::InternAttributeName(coverOld), dw::InternAttributeName(newFix),
                 dw::InternAttributeName(oldFix)};
}

// These are set up by code at load time, so the initialisation of statics in other source files
// must not rely on them.
const EndKeys kUpper = KeysOf(L"uppercentinv", L"uppercoverfixflg", L"uppercentcover", L"upcovernew", L"upcoverold",
                              L"upcovernewfixflg", L"upcoveroldfixflg");
const EndKeys kLower = KeysOf(L"lowercentinv", L"lowercoverfixflg", L"lowercentcover", L"lowcovernew",
                              L"lowcoverold", L"lowcovernewfixflg", L"lowcoveroldfixflg");

}  // namespace

double CSpanCale::CoverAt(bool upper, bool existing) const {
  const double gl = upper ? (existing ? GetOldgl() : GetNewgl()) : LowerEndGl(existing);
  // Ground 12.000, invert 10.000 and depth 0.234 give a cover of 1.766. The invert is read as it
  // stands now, so it must be settled before a cover is derived from it.
  return gl - GetSpCalcDouble(upper ? kUpper.inv : kLower.inv) - getSectDepth(1);
}

// Derives the covers from the invert, the opposite direction to setSpanHighHeight(). Mode 0 means
// planned ground, any other existing ground, and a negative mode asks the project.
int32_t CSpanCale::setSpanHighCover(int32_t mode) {
  if (mode < 0) mode = GetRtglmode();
  // A fixed cover is an input from which the invert follows, so it must not be overwritten with a
  // derived one.
  if (!IsSetdanmen() || SpanInt(kUpper.coverFix) != 0) return 0;
  const double c = CoverAt(true, mode != 0);
  PutDouble(kUpper.cover, c);
  if (mode != 0) {
    // The cover to the other ground follows as well, unless it is fixed on its own.
    if (SpanInt(kUpper.newFix) == 0) PutDouble(kUpper.coverNew, CoverAt(true, false));
    PutDouble(kUpper.coverOld, c);
  } else {
    PutDouble(kUpper.coverNew, c);
    if (SpanInt(kUpper.oldFix) == 0) PutDouble(kUpper.coverOld, CoverAt(true, true));
  }
  return 1;
}

// As setSpanHighCover, with the ground at the lower end.
int32_t CSpanCale::setSpanLowCover(int32_t mode) {
  if (mode < 0) mode = GetRtglmode();
  if (!IsSetdanmen() || SpanInt(kLower.coverFix) != 0) return 0;
  const double c = CoverAt(false, mode != 0);
  PutDouble(kLower.cover, c);
  if (mode != 0) {
    if (SpanInt(kLower.newFix) == 0) PutDouble(kLower.coverNew, CoverAt(false, false));
    PutDouble(kLower.coverOld, c);
  } else {
    PutDouble(kLower.coverNew, c);
    if (SpanInt(kLower.oldFix) == 0) PutDouble(kLower.coverOld, CoverAt(false, true));
  }
  return 1;
}

// Works from the fix flag of one ground's own cover, where setSpanHighCover and setSpanLowCover go
// by the flag of the cover in force. If that cover is fixed nothing is written, not even the other
// ground's.
bool CSpanCale::WriteGroundCovers(bool upper, bool existing, bool inForce) {
  const EndKeys& keys = upper ? kUpper : kLower;
  const dw::CAttributeName ownFix = existing ? keys.oldFix : keys.newFix;
  const dw::CAttributeName otherFix = existing ? keys.newFix : keys.oldFix;
  if (!IsSetdanmen() || SpanInt(ownFix) != 0) return false;
  const double own = CoverAt(upper, existing);
  PutDouble(existing ? keys.coverOld : keys.coverNew, own);
  if (SpanInt(otherFix) == 0) PutDouble(existing ? keys.coverNew : keys.coverOld, CoverAt(upper, !existing));
  // The cover in force changes only when the ground at hand is the one in use.
  if (inForce) PutDouble(keys.cover, own);
  return true;
}

// The flag is the ground mode: 0 puts the planned cover in force, 1 the existing one. Any other
// value leaves the cover in force alone.
bool CSpanCale::setSpanHighCoverNew(int32_t flag) { return WriteGroundCovers(true, false, flag == 0); }
bool CSpanCale::setSpanLowCoverNew(int32_t flag) { return WriteGroundCovers(false, false, flag == 0); }
bool CSpanCale::setSpanHighCoverOld(int32_t flag) { return WriteGroundCovers(true, true, flag == 1); }
bool CSpanCale::setSpanLowCoverOld(int32_t flag) { return WriteGroundCovers(false, true, flag == 1); }

int32_t CSpanCale::setSpanHighHeight() {
  // Refuses also when the lower end and the gradient together hold this end, since a new invert
  // here would contradict them.
  if (!IsSetdanmen() || IsEqFixHigh() != 0) return 0;
  const double gl = GetRtglmode() == 1 ? GetOldgl() : GetNewgl();
  // Ground 12.000, cover 1.766 and depth 0.234 give back the invert 10.000.
  PutDouble(kUpper.inv, gl - GetUpCentCover() - getSectDepth(1));
  return 1;
}

int32_t CSpanCale::setSpanLowHeight() {
  if (!IsSetdanmen() || IsEqFixLow() != 0) return 0;
  PutDouble(kLower.inv, LowerEndGl(GetRtglmode() == 1) - GetLowCentCover() - getSectDepth(1));
  return 1;
}

int32_t CSpanCale::setSpanHighHeight(double level) {
  // Only the fix flag of the invert itself blocks this form. It needs no section and does not ask
  // about covers or gradient, so callers such as UpperFromLower must settle those first.
  if (IsFixUpperInv() != 0) return 0;
  SetUpperCentInv(level);
  return 1;
}

int32_t CSpanCale::setSpanLowHeight(double level) {
  if (IsFixLowerInv() != 0) return 0;
  SetLowCentInv(level);
  return 1;
}

// Going down and going up round the drop in different ways, 1 and 0, so a trip there and back need
// not end at the same millimetre. Upper invert 10.000 and drop 0.087 give 9.913.
void CSpanCale::LowerFromUpper() { setSpanLowHeight(GetUpperCentInv() - calcDropOfPipe(1)); }
void CSpanCale::UpperFromLower() { setSpanHighHeight(calcDropOfPipe(0) + GetLowCentInv()); }

// Brings the inverts in line with what is fixed: first the fixed covers become inverts, then a
// fixed gradient carries the held end over to the free one. The order matters, as the second step
// starts from the invert the first one sets.
int32_t CSpanCale::matchHeight() {
  if (!IsSetdanmen()) return 0;
  const bool upperFixed = IsFixUpperInv() != 0 || IsFixUpperCover() != 0;
  const bool lowerFixed = IsFixLowerInv() != 0 || IsFixLowerCover() != 0;
  if (IsFixUpperCover() != 0) setupHighCoverToBottom();
  if (IsFixLowerCover() != 0) setupLowCoverToBottom();
  // With a free gradient the ends stay where they are; setGradient later fits the gradient to
  // them.
  if (GetSlantFixFlg() == 0) return 1;
  // If both ends are held, or neither, there is nothing to carry over and both inverts stay.
  if (upperFixed && !lowerFixed) LowerFromUpper();
  else if (!upperFixed && lowerFixed) UpperFromLower();
  return 1;
}

int32_t CSpanCale::moveSpanHeight(double difference) {
  // The span moves as a whole and keeps its gradient, so one held end is enough to refuse the
  // move.
  if (IsEqFixHigh() != 0 || IsEqFixLow() != 0) return 0;
  SetUpperCentInv(GetUpperCentInv() + difference);
  SetLowCentInv(GetLowCentInv() + difference);
  return 1;
}

// Settles a span after one edited value. The edit is fixed first, then whatever would contradict
// it is released, inverts and covers follow, the gradient comes last and SpanCaleUpDate writes the
// result. g is the ground mode handed on to the cover setters.
bool CSpanCale::matchSpanHeight(EDITITEM item, int32_t g) {
  // Kept as local copies because an edited planned or existing cover is judged by the flags of
  // that ground, not by those of the cover in force.
  int32_t upperCoverFix = IsFixUpperCover();
  int32_t lowerCoverFix = IsFixLowerCover();
  switch (item) {
    case EDIT_SLANT: SetSlantFixFlg(1); break;
    case EDIT_UPPERINV: SetFixUpperInv(1); break;
    case EDIT_LOWERINV: SetFixLowerInv(1); break;
    case EDIT_UPCOVERNEW:
      SetUpCoverNewFixFlg(1, g);
      upperCoverFix = 1;
      // The opposite end is asked about the same ground as the edited cover.
      lowerCoverFix = GetLowCoverNewFixFlg();
      break;
    case EDIT_LOWCOVERNEW:
      SetLowCoverNewFixFlg(1, g);
      lowerCoverFix = 1;
      upperCoverFix = GetUpCoverNewFixFlg();
      break;
    case EDIT_UPCOVEROLD:
      SetUpCoverOldFixFlg(1, g);
      upperCoverFix = 1;
      lowerCoverFix = GetLowCoverOldFixFlg();
      break;
    case EDIT_LOWCOVEROLD:
      SetLowCoverOldFixFlg(1, g);
      lowerCoverFix = 1;
      upperCoverFix = GetUpCoverOldFixFlg();
      break;
    default: break;
  }
  // Taken after the edit was fixed and before anything is released, so the edited end counts as
  // held. The branches below rely on this earlier state even after they have cleared flags.
  const bool upperFixed = IsFixUpperInv() != 0 || upperCoverFix != 0;
  const bool lowerFixed = IsFixLowerInv() != 0 || lowerCoverFix != 0;
  const bool gradientFixed = GetSlantFixFlg() != 0;
  const double groundStepUpper = GetNewgl() - GetOldgl();
  const double groundStepLower = getSpanLowEndNewGl() - getSpanLowEndOldGl();

  // An edited upper value: release the lower end when gradient and lower end would both hold it.
  const auto followFromUpper = [&](auto releaseLowerCover, auto coverLower) {
    if (gradientFixed && lowerFixed) {
      // Invert and cover flags both go before matchHeight runs; a cover still fixed would put the
      // lower invert back to its old place.
      SetFixLowerInv(0);
      releaseLowerCover();
      matchHeight();
      LowerFromUpper();
      // Last, because the cover is computed from the invert just moved.
      coverLower();
    } else {
      matchHeight();
      // A lower end that is held stays; as the gradient is free in that case, setGradient takes up
      // the difference.
      if (!lowerFixed) {
        LowerFromUpper();
        coverLower();
      }
    }
  };
  // Mirror image for an edited lower value: here the upper end is released or moved.
  const auto followFromLower = [&](auto releaseUpperCover, auto coverUpper) {
    if (gradientFixed && upperFixed) {
      SetFixUpperInv(0);
      releaseUpperCover();
      matchHeight();
      UpperFromLower();
      coverUpper();
    } else {
      matchHeight();
      if (!upperFixed) {
        UpperFromLower();
        coverUpper();
      }
    }
  };

  bool recompute = true;
  switch (item) {
    case EDIT_SLANT:
      // Gradient and both ends cannot all hold, so with both ends held the lower one gives way.
      // With neither held the upper end stays and the lower moves; with one held, matchHeight
      // carries the gradient to the other.
      if (!(upperFixed && lowerFixed)) {
        matchHeight();
        if (!upperFixed && !lowerFixed) LowerFromUpper();
      } else {
        SetFixLowerInv(0);
        SetFixLowerCover(0, g);
        matchHeight();
      }
      setSpanHighCover(g);
      setSpanLowCover(g);
      // The gradient is the edited value itself and must not be derived from the rounded inverts.
      recompute = false;
      break;
    case EDIT_UPPERINV:
      // The edited invert now determines this end, so its cover is released. This must come before
      // setSpanHighCover, which leaves a fixed cover as it is.
      SetFixUpperCover(0, g);
      setSpanHighCover(g);
      followFromUpper([&] { SetFixLowerCover(0, g); }, [&] { setSpanLowCover(g); });
      break;
    case EDIT_LOWERINV:
      SetFixLowerCover(0, g);
      setSpanLowCover(g);
      followFromLower([&] { SetFixUpperCover(0, g); }, [&] { setSpanHighCover(g); });
      break;
    case EDIT_UPCOVERNEW:
      // Both covers share one invert and differ by the ground step only: planned 12.5, existing
      // 12.0 and a planned cover of 1.8 make the existing cover 1.3.
      if (GetUpCoverOldFixFlg() == 0) SetUpCoverOld(GetUpCoverNew() - groundStepUpper, g);
      // The end is now held by its cover, so the flag of its invert is dropped.
      SetFixUpperInv(0);
      followFromUpper([&] { SetLowCoverNewFixFlg(0, g); }, [&] { setSpanLowCoverNew(g); });
      break;
    case EDIT_LOWCOVERNEW:
      if (GetLowCoverOldFixFlg() == 0) SetLowCoverOld(GetLowCoverNew() - groundStepLower, g);
      SetFixLowerInv(0);
      followFromLower([&] { SetFixUpperCover(0, g); }, [&] { setSpanHighCoverNew(g); });
      break;
    case EDIT_LENGTH:
      matchHeight();
      // A new length moves the lower end, or the upper one if the lower is held. With both held
      // only the gradient can change.
      if (!lowerFixed) {
        LowerFromUpper();
        setSpanLowCover(g);
      } else if (!upperFixed) {
        UpperFromLower();
        setSpanHighCover(g);
      }
      break;
    case EDIT_UPCOVEROLD:
      // The ground step is added here, as the planned cover follows from the existing one.
      if (GetUpCoverNewFixFlg() == 0) SetUpCoverNew(GetUpCoverOld() + groundStepUpper, g);
      SetFixUpperInv(0);
      followFromUpper([&] { SetLowCoverOldFixFlg(0, g); }, [&] { setSpanLowCoverOld(g); });
      break;
    case EDIT_LOWCOVEROLD:
      if (GetLowCoverNewFixFlg() == 0) SetLowCoverNew(GetLowCoverOld() + groundStepLower, g);
      SetFixLowerInv(0);
      followFromLower([&] { SetFixUpperCover(0, g); }, [&] { setSpanHighCoverOld(g); });
      break;
    default: recompute = false; break;
  }
  // After the inverts, from which it is computed. A fixed gradient makes this a no-op.
  if (recompute) setGradient();
  return SpanCaleUpDate() != 0;
}

namespace {

// Turns the level at which two pipes are matched into an invert, by joint type: 0 matches the
// tops, 1 the centres, 3 a percentage of the inner height, 4 the water depth, others the inverts
// themselves. Level 10.0 with inner height 0.3 gives 9.70, 9.85 and, at 80 percent, 9.76 for types
// 0, 1 and 3.
double JointToBottom(int32_t type, double level, double inner, double waterLevel, double waterDepth) {
  switch (type) {
    case 0: return level - inner;
    case 1: return level - inner / 2.0;
    case 3: return level - waterLevel * inner / 100.0;
    case 4: return level - waterDepth;
    default: return level;
  }
}

}  // namespace

double CSpanCale::JointHeightToBottom(double level) {
  const int32_t type = GetJointType();
  double depth = 0.0;
  // The depth is worked out for type 4 only, as it may take a whole velocity iteration. Without a
  // result the level itself serves as the invert.
  if (type == 4 && calcWaterDepth(&depth) == 0) depth = 0.0;
  return JointToBottom(type, level, getInnerHeight(), GetWaterlebel(), depth);
}

double CSpanCale::JointHeightToBottomLower(double level) {
  if (m_pLowerSpan == nullptr) return 0.0;
  // The joint type and the water values belong to the span below. Its depth is the stored one that
  // set_WaterDepth writes, so that span must have had its depth set before.
  const int32_t type = m_pLowerSpan->GetSubAttributeInt(dw::AttrKey<L"jointtype">(), 0);
  const double inner = type == 0 || type == 1 || type == 3 ? getInnerHeightLower() : 0.0;
  return JointToBottom(type, level, inner, m_pLowerSpan->GetSubAttributeDouble(dw::AttrKey<L"spwaterlevel">(), 0.0),
                       m_pLowerSpan->GetSubAttributeDouble(dw::AttrKey<L"spvacnextinv">(), 0.0));
}

// ---- gradient ----

double CSpanCale::getCSpanLen() const { return GetInvPos() != 0 ? getPipeLen() : GetSpanLen(); }

int32_t CSpanCale::setGradient(double ratio) {
  if (GetSlantFixFlg() != 0) return 0;
  // The argument is a plain ratio, the stored slant per mille: 0.003 becomes 3.
  SetSlant(ratio * 1000.0);
  return 1;
}

int32_t CSpanCale::setGradient() {
  if (GetSlantFixFlg() != 0) return 0;
  // Simulation type 3 may change the gradient even where it is otherwise locked.
  if (GetSimType() != 3 && GetCantChangeGradient() != 0) return 0;
  if (!m_pSectionCale) return 0;
  const double length = getCSpanLen();
  // The length is the divisor below; offsets that eat up the span are reported here.
  if (!zun_is_positive(length, 1e-5)) {
    MakeMessage(IDS_SV_BAD_SPAN_LENGTH, 0);
    return 0;
  }
  if (IsFixUpperCover() != 0) setSpanHighHeight();
  if (IsFixLowerCover() != 0) setSpanLowHeight();
  // Inverts rounded to the millimetre shift the gradient a little: (10.000 - 9.913) / 29.1 gives
  // 2.990 per mille for a pipe laid out at 3.
  SetSlant((getSpanHighHeight(0) - getSpanLowHeight(0)) / length * 1000.0);
  return 1;
}

namespace {

// Direction 1 rounds up, 2 cuts; others keep the web's mode.
int32_t ColumnModeFor(int32_t direction, int32_t mode) { return direction == 1 ? 2 : direction == 2 ? 1 : mode; }

}  // namespace

// Direction 1 steepens by one step, 2 flattens, others only tidy the value. The result is true on
// both ways out, so it does not tell whether the gradient changed; setGradient leaves a fixed one
// alone.
bool CSpanCale::RoundAdjustGradient(int32_t direction, bool useColumnRounding) {
  const double i = GetSlant() / 1000.0;
  const double maximum = getSmax();
  const double minimum = getSmin();
  const int32_t mode = GetClacFig(dw::AttrKey<L"cfslmode">());
  if (mode == 3) return true;
  double out = i;
  if (mode == 4) {
    out = GetGradientCfslmode4(i, direction);
  } else if (mode == 5) {
    out = GetGradientCfslmode5(i, direction);
  } else if (useColumnRounding) {
    out = GetGradientCfslmodeOther(i, ColumnModeFor(direction, mode));
  } else {
    const int32_t d = GetClacFig(dw::AttrKey<L"cfslfig">());
    // The digits count for the per mille value, hence the 3 more for the ratio: one digit gives a
    // step of 0.0001, that is 0.1 per mille.
    const double step = std::pow(10.0, -(d + 3));
    const double moved = direction == 1 ? i + step : direction == 2 ? i - step : i;
    // The result tells whether a limit was hit and doubles as the rounding mode below, so the
    // limit is not overstepped again by rounding.
    const int32_t clamp = ConvergeValueMinToMax(moved, minimum, maximum, out);
    // A maximum is cut to the digits, a minimum rounded up to them.
    if (clamp != 0) out = FRoundCol(out, d + 3, clamp);
  }
  setGradient(out);
  return true;
}

// Gives the adjusted ratio without storing it. Mode 3 does no rounding here either but still keeps
// the ratio within the limits.
double CSpanCale::get_RoundAdjustGradient(int32_t direction, double ratio) const {
  const int32_t mode = GetClacFig(dw::AttrKey<L"cfslmode">());
  if (mode == 3) {
    double out = ratio;
    ConvergeValueMinToMax(ratio, getSmin(), getSmax(), out);
    return out;
  }
  if (mode == 5) return GetGradientCfslmode5(ratio, direction);
  return GetGradientCfslmodeOther(ratio, ColumnModeFor(direction, mode));
}

// ---- inverts from fixed covers ----

int32_t CSpanCale::setupHighCoverToBottom() {
  // A free cover determines nothing, which counts as success.
  if (IsFixUpperCover() == 0) return 1;
  if (!IsSetdanmen()) return 0;
  // Lower invert and gradient already determine this end, so a fixed cover would be one condition
  // too many. Unlike setSpanHighHeight(), this is reported.
  if (IsFixLowerInv() != 0 && GetSlantFixFlg() != 0) {
    MakeMessage(IDS_SV_INVERT_AND_SLANT_FIXED, 0);
    return 0;
  }
  const double gl = GetRtglmode() == 1 ? GetOldgl() : GetNewgl();
  SetUpperCentInv(gl - GetUpCentCover() - getSectDepth(1));
  return 1;
}

int32_t CSpanCale::setupLowCoverToBottom() {
  if (IsFixLowerCover() == 0) return 1;
  if (!IsSetdanmen()) return 0;
  // The same conflict seen from the other end: upper invert and gradient already determine the
  // lower invert.
  if (IsFixUpperInv() != 0 && GetSlantFixFlg() != 0) {
    MakeMessage(IDS_SV_INVERT_AND_SLANT_FIXED, 0);
    return 0;
  }
  SetLowCentInv(LowerEndGl(GetRtglmode() == 1) - GetLowCentCover() - getSectDepth(1));
  return 1;
}

int32_t CSpanCale::setupOpenBox() {
  const int32_t type = GetSeType();
  // Concerns section types 2 and 3 with an upper end that nothing holds. In all other cases there
  // is nothing to do, which counts as success.
  if (!IsSetdanmen() || (type != 2 && type != 3) || IsEqFixHigh() != 0) return 1;
  SetUpCentCover(0.0, GetRtglmode());
  if (setupHighCoverToBottom() == 0) {
    MakeMessage(IDS_SV_NO_INVERT, 0);
    return 0;
  }
  return 1;
}
