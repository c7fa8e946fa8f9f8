#pragma once
// What the breakpoint dialog does with an edited value or a "Fix" check: the span calculation's
// copy of the span takes the value and its fix, and the other end, the covers and the gradient
// follow by the span's own rules. The dialog's span calculation reaches the store when the
// dialog commits (SpanCaleUpDate).
#include <cstdint>
#include <optional>
#include <string>

class CSpanCale;

namespace dw::solver {

enum class StepField { Section, Gradient, DropPipe, UpperLevel, UpperCover, LowerLevel, LowerCover };

enum : uint32_t {
  // "The value is not a number: the stored value and its Fix stay as they were."
  IDS_SR_NOT_A_NUMBER = 2645,
};

enum class EditOutcome {
  Unchanged,  // the text reads as the stored value: nothing written, no fix
  Written,    // value and its fix written, the dependent values recomputed
  Refused,    // not a number: nothing written
};

// The number an edit's text reads as: a decimal number, blanks around it allowed.
std::optional<double> ReadEditNumber(const std::wstring& text);
// The text an edit shows for a stored value ("%.4f").
std::wstring EditText(double value);
// The stored value an edit shows.
double StoredValue(CSpanCale& span, StepField field);

EditOutcome ApplyStepEdit(CSpanCale& span, StepField field, const std::wstring& text);
// A "Fix" check box: the flag written at once (the section's only with a section code).
void ApplyStepFix(CSpanCale& span, StepField field, bool fixed);
bool StepFixChecked(CSpanCale& span, StepField field);

}  // namespace dw::solver
