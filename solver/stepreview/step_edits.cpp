/*
 * Applies a typed value or a fix check to the span calculation and brings the rest of the span
 * into line. ApplyStepEdit parses the text, drops it if it shows no change, writes the value with
 * its fix, and then lets the other end and the gradient follow. Two held ends and a held gradient
 * would overdetermine the span, so an edit releases the fixes of one end when all three meet.
 * ApplyStepFix and StepFixChecked deal with the flags alone.
 */
#include "solver/stepreview/step_edits.h"

#include <cmath>
#include <cwctype>

#include "base/text/format.h"
#include "base/text/number_text.h"
#include "solver/span/span_cale.h"

namespace dw::solver {

std::optional<double> ReadEditNumber(const std::wstring& text) {
  // The whole text, read as the grids read their cells.
  const std::optional<double> value = TypedFieldReal(text);
  // Infinity and NaN are refused like text that is no number, so they do not reach the span's
  // levels.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::wstring EditText(double value) { return FormatW(L"%.4f", value); }

double StoredValue(CSpanCale& span, StepField field) {
  switch (field) {
    case StepField::Gradient: return span.GetSlant();
    case StepField::DropPipe: return span.GetSubSecFai();
    case StepField::UpperLevel: return span.GetUpperCentInv();
    case StepField::UpperCover: return span.GetUpCentCover();
    case StepField::LowerLevel: return span.GetLowCentInv();
    case StepField::LowerCover: return span.GetLowCentCover();
    // A section has no number to show; ApplyStepEdit handles it before it asks for a stored value.
    case StepField::Section: break;
  }
  return 0;
}

namespace {

// Places the lower invert from the upper one: upper 10.00 with a drop of 0.30 gives 9.70. The
// cover is set afterwards because the level has moved.
void LowerEnd(CSpanCale& span) {
  span.SetLowCentInv(span.GetUpperCentInv() - span.calcDropOfPipe(1));
  span.setSpanLowCover(-1);
}

void UpperEnd(CSpanCale& span) {
  span.SetUpperCentInv(span.GetLowCentInv() + span.calcDropOfPipe(0));
  span.setSpanHighCover(-1);
}

void SetLowerCoverFix(CSpanCale& span, int32_t value) { span.SetFixLowerCover(value, span.GetRtglmode()); }
void SetUpperCoverFix(CSpanCale& span, int32_t value) { span.SetFixUpperCover(value, span.GetRtglmode()); }

// After a new upstream level or cover: the other end follows unless it is held.
void AfterUpperEdit(CSpanCale& span, bool slantFixed, bool lowDetermined) {
  // The gradient wins over the lower end: both of that end's fixes are cleared before the heights
  // are matched, and the end is then placed anew from the upper one.
  if (slantFixed && lowDetermined) {
    span.SetFixLowerInv(0);
    SetLowerCoverFix(span, 0);
    span.matchHeight();
    LowerEnd(span);
  } else {
    span.matchHeight();
    // A held lower end stays where it is, and the setGradient call below takes up the difference.
    // A free one moves along with the upper end.
    if (!lowDetermined) LowerEnd(span);
  }
  span.setGradient();
}

// Mirror of AfterUpperEdit: with the gradient held it is the upper end that gives way. A lower
// invert of 8.00 and a drop of 0.50 put the upper one at 8.50.
void AfterLowerEdit(CSpanCale& span, bool slantFixed, bool highDetermined) {
  if (slantFixed && highDetermined) {
    span.SetFixUpperInv(0);
    SetUpperCoverFix(span, 0);
    span.matchHeight();
    UpperEnd(span);
  } else {
    span.matchHeight();
    if (!highDetermined) UpperEnd(span);
  }
  span.setGradient();
}

}  // namespace

// Writes the value before its fix and before any dependent step, since those steps read the span's
// current state.
EditOutcome ApplyStepEdit(CSpanCale& span, StepField field, const std::wstring& text) {
  if (field == StepField::Section) {
    if (text == span.GetSecRecName()) return EditOutcome::Unchanged;
    // The code is stored as given, without a catalogue lookup here.
    span.SetSecRecName(text);
    span.SetSecRecFixFlg(1);
    return EditOutcome::Written;
  }
  const std::optional<double> value = ReadEditNumber(text);
  if (!value) return EditOutcome::Refused;
  // The edit shows four decimals: a text that still shows the stored value is no change.
  if (EditText(*value) == EditText(StoredValue(span, field))) return EditOutcome::Unchanged;
  const int32_t mode = span.GetRtglmode();
  switch (field) {
    case StepField::DropPipe:
      span.SetSubSecFai(*value);
      span.SetSubSecFaiFixFlg(1);
      break;
    case StepField::Gradient: {
      span.SetSlant(*value);
      span.SetSlantFixFlg(1);
      const bool high = span.IsEqFixHigh() != 0, low = span.IsEqFixLow() != 0;
      // Both ends and the new gradient cannot all hold, so the lower end's level and cover fixes
      // are released. LowerEnd runs only when neither end was held.
      if (high && low) {
        span.SetFixLowerInv(0);
        SetLowerCoverFix(span, 0);
        span.matchHeight();
      } else {
        span.matchHeight();
        if (!high && !low) LowerEnd(span);
      }
      // Both covers are set last, once the levels are settled.
      span.setSpanHighCover(-1);
      span.setSpanLowCover(-1);
      break;
    }
    case StepField::UpperLevel: {
      span.SetUpperCentInv(*value);
      span.SetFixUpperInv(1);
      const bool slant = span.GetSlantFixFlg() != 0, low = span.IsEqFixLow() != 0;
      // After an edit the end is held by its level or its cover, not both: fixing one clears the
      // other.
      SetUpperCoverFix(span, 0);
      span.setSpanHighCover(-1);
      AfterUpperEdit(span, slant, low);
      break;
    }
    case StepField::UpperCover: {
      span.SetUpCentCover(*value, mode);
      SetUpperCoverFix(span, 1);
      const bool slant = span.GetSlantFixFlg() != 0, low = span.IsEqFixLow() != 0;
      span.SetFixUpperInv(0);
      AfterUpperEdit(span, slant, low);
      break;
    }
    case StepField::LowerLevel: {
      span.SetLowCentInv(*value);
      span.SetFixLowerInv(1);
      const bool slant = span.GetSlantFixFlg() != 0, high = span.IsEqFixHigh() != 0;
      SetLowerCoverFix(span, 0);
      span.setSpanLowCover(-1);
      AfterLowerEdit(span, slant, high);
      break;
    }
    case StepField::LowerCover: {
      CSpan* lowerSpan = nullptr;
      CNode* lowerNode = nullptr;
      // The lower cover is set with the span and node below, so they are looked up first; both
      // start as null and are passed on as found.
      span.GetLowerObject(nullptr, lowerSpan, lowerNode);
      span.SetLowCentCover(*value, mode, lowerSpan, lowerNode);
      SetLowerCoverFix(span, 1);
      const bool slant = span.GetSlantFixFlg() != 0, high = span.IsEqFixHigh() != 0;
      span.SetFixLowerInv(0);
      AfterLowerEdit(span, slant, high);
      break;
    }
    case StepField::Section: break;
  }
  return EditOutcome::Written;
}

// Only the flag changes: no level, cover or gradient is recomputed, and the other fix of the same
// end is not cleared.
void ApplyStepFix(CSpanCale& span, StepField field, bool fixed) {
  const int32_t v = fixed ? 1 : 0;
  switch (field) {
    case StepField::Section: span.SetSecRecFixFlg(span.GetSecRecName().empty() ? 0 : v); break;
    case StepField::Gradient: span.SetSlantFixFlg(v); break;
    case StepField::DropPipe: span.SetSubSecFaiFixFlg(v); break;
    case StepField::UpperLevel: span.SetFixUpperInv(v); break;
    case StepField::UpperCover: SetUpperCoverFix(span, v); break;
    case StepField::LowerLevel: span.SetFixLowerInv(v); break;
    case StepField::LowerCover: SetLowerCoverFix(span, v); break;
  }
}

// Asks for level and cover separately, not for the combined state of an end, so each check box
// shows its own flag.
bool StepFixChecked(CSpanCale& span, StepField field) {
  switch (field) {
    case StepField::Section: return span.GetSecRecFixFlg() != 0;
    case StepField::Gradient: return span.GetSlantFixFlg() != 0;
    case StepField::DropPipe: return span.GetSubSecFaiFixFlg() != 0;
    case StepField::UpperLevel: return span.IsFixUpperInv() != 0;
    case StepField::UpperCover: return span.IsFixUpperCover() != 0;
    case StepField::LowerLevel: return span.IsFixLowerInv() != 0;
    case StepField::LowerCover: return span.IsFixLowerCover() != 0;
  }
  return false;
}

}  // namespace dw::solver
