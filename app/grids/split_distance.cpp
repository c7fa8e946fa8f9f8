// Divide Span's question: the proposed distance, the range a typed distance must lie in and its
// check.
#include "app/grids/split_distance.h"

#include <cmath>
#include <cwctype>
#include <optional>

#include "app/grids/net_grid_strings.h"
#include "app/shell/model/hx_settings.h"
#include "base/files/message_box.h"
#include "base/text/format.h"
#include "base/text/number_text.h"

namespace dw {

// Works out the proposal and limits for dividing a span, checks the typed answer against them and
// words the refusal. The limits lie one step of the shown decimals inside each end: 30 m with 2
// decimals proposes 15 and allows 0.01 to 29.99. The same question object and decimals must go to
// all steps, or the message would name other limits than those applied.
SplitDistanceQuestion MakeSplitDistanceQuestion(double spanLength, int decimals) {
  decimals = shell::CheckedGridDecimal(decimals);
  const double step = std::pow(10.0, -decimals);
  SplitDistanceQuestion question;
  question.proposed = spanLength * 0.5;
  question.minimum = step;
  question.maximum = spanLength - step;
  {
    CCLocaleScope c;
    // The C locale gives a decimal point whatever the user's settings, and 15 digits hide binary
    // rounding noise.
    question.proposedText = FormatW(L"%.15g", question.proposed);
  }
  question.lengthText =
      InsertMessageArgs(LoadNetGridString(IDS_NET_SPAN_LENGTH_IS), FormatFixedW(spanLength, decimals).c_str(), nullptr);
  return question;
}

SplitDistanceCheck CheckSplitDistance(const std::wstring& text, const SplitDistanceQuestion& question,
                                      double* distance) {
  // The whole text, read as the grids read their cells.
  const std::optional<double> typed = TypedFieldReal(text);
  if (!typed || !std::isfinite(*typed)) return SplitDistanceCheck::NotANumber;
  const double value = *typed;
  // Both limits are themselves allowed.
  if (value < question.minimum || value > question.maximum) return SplitDistanceCheck::OutOfRange;
  // Written only on success; a refused text leaves the caller's value untouched.
  if (distance) *distance = value;
  return SplitDistanceCheck::Ok;
}

std::wstring SplitDistanceRefusal(SplitDistanceCheck check, const SplitDistanceQuestion& question, int decimals) {
  decimals = shell::CheckedGridDecimal(decimals);
  switch (check) {
    case SplitDistanceCheck::NotANumber: return LoadNetGridString(IDS_NET_ENTER_NUMBER);
    case SplitDistanceCheck::OutOfRange:
      return InsertMessageArgs(LoadNetGridString(IDS_NET_NUMBER_RANGE), FormatFixedW(question.minimum, decimals).c_str(),
                               FormatFixedW(question.maximum, decimals).c_str());
    case SplitDistanceCheck::Ok: break;
  }
  return {};
}

}  // namespace dw
