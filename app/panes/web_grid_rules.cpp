// How the web view's route summary takes an entered value: which rows apply it, how a number reads,
// the refusals.
#include "app/panes/web_grid_rules.h"

#include <climits>
#include <cmath>
#include <cwctype>

#include "base/text/format.h"

namespace dw {

bool ReadWebGridNumber(const std::wstring& text, double& value) {
  const wchar_t* begin = text.c_str();
  while (*begin != 0 && std::iswspace(static_cast<wint_t>(*begin))) ++begin;
  if (*begin == 0) return false;
  wchar_t* end = nullptr;
  const double read = WcstodC(begin, &end);
  if (end == begin) return false;
  while (*end != 0 && std::iswspace(static_cast<wint_t>(*end))) ++end;
  if (*end != 0 || !std::isfinite(read)) return false;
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
      decision.action = WebGridEditDecision::kApplyText;
      return decision;
    case WebGridRow::kClass:
    case WebGridRow::kAttribute:
      return decision;
    case WebGridRow::kSpanCount: {
      double read = 0;
      decision.action = WebGridEditDecision::kRefuse;
      // A count reads whole, like every number of the grid, and is a whole number of spans.
      if (!ReadWebGridNumber(text, read)) {
        decision.message = kIdsWebGridInvalidValue;
      } else if (read < 1) {
        decision.message = kIdsWebGridSpanCount;
      } else if (read != std::trunc(read) || read > INT32_MAX) {
        decision.message = kIdsWebGridInvalidValue;
      }
      if (decision.message != 0) return decision;
      decision.action = WebGridEditDecision::kApplyInt;
      decision.count = static_cast<int32_t>(read);
      return decision;
    }
    default:
      if (!ReadWebGridNumber(text, decision.number)) {
        decision.action = WebGridEditDecision::kRefuse;
        decision.message = kIdsWebGridInvalidValue;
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
