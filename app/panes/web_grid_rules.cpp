// How the web view's route summary takes an entered value: which rows apply it, how a number reads,
// the refusals.
#include "app/panes/web_grid_rules.h"

#include <climits>
#include <cmath>

#include "base/text/number_text.h"

namespace dw {

bool ReadWebGridNumber(const std::wstring& text, double& value) {
  // The one rule for typed numbers: full-width digits and point read as ASCII, no exponent, no
  // comma; a blank text is no number here.
  double read = 0;
  std::wstring plain;
  if (!ReadTypedNumber(text, false, plain) || plain.empty() || !zun_strtod(plain.c_str(), read) || !std::isfinite(read))
    return false;
  value = read;
  return true;
}

WebGridEditDecision DecideWebGridEdit(WebGridRow row, const std::wstring& text, const std::wstring& current,
                                      bool cancelled) {
  WebGridEditDecision decision;
  if (cancelled) return decision;
  if (text.empty()) {
    decision.action = WebGridEditDecision::kRefuse;
    return decision;
  }
  const bool fixable = row == WebGridRow::kSpanCount || row == WebGridRow::kExistingGl || row == WebGridRow::kPlannedGl;
  if (text == current && !fixable) return decision;
  switch (row) {
    case WebGridRow::kRoutenum:
    case WebGridRow::kConnectnum:
      // A number that reads as the one shown (full-width digits and letters as ASCII) is no change.
      if (PlainTypedName(text) != current) decision.action = WebGridEditDecision::kApplyText;
      return decision;
    case WebGridRow::kClass:
    case WebGridRow::kAttribute:
      return decision;
    case WebGridRow::kSpanCount: {
      double read = 0;
      decision.action = WebGridEditDecision::kRefuse;
      // A count reads whole, like every number of the grid, and is a whole number of spans.
      if (!ReadWebGridNumber(text, read)) {
        decision.message = kIdsWebGridInvalidForRow;
      } else if (read < 1) {
        decision.message = kIdsWebGridSpanCount;
      } else if (read != std::trunc(read) || read > INT32_MAX) {
        decision.message = kIdsWebGridInvalidForRow;
      }
      if (decision.message != 0) return decision;
      decision.action = WebGridEditDecision::kApplyInt;
      decision.count = static_cast<int32_t>(read);
      return decision;
    }
    default:
      if (!ReadWebGridNumber(text, decision.number)) {
        decision.action = WebGridEditDecision::kRefuse;
        decision.message = kIdsWebGridInvalidForRow;
        return decision;
      }
      decision.action = WebGridEditDecision::kApplyDouble;
      return decision;
  }
}

bool IsWebGridRowReadOnly(WebGridRow row, bool fullMode) {
  if (fullMode) return false;
  return row == WebGridRow::kRoutenum || row == WebGridRow::kConnectnum || row == WebGridRow::kSpanCount;
}

}  // namespace dw
