#pragma once
// How the route summary grid of the web view takes an entered value, without the grid: which
// rows apply a value, how a number must read, and which message refuses it. The grid applies an
// accepted value through the project document.
#include <cstdint>
#include <string>

namespace dw {

enum class WebGridRow { kRoutenum, kConnectnum, kClass, kAttribute, kExistingGl, kPlannedGl, kRouteLength, kSpanCount, kArea };

// Message ids of refusals.
constexpr int32_t kIdsWebGridInvalidValue = 2141;  // "Input value is invalid."
constexpr int32_t kIdsWebGridSpanCount = 2454;     // "Enter a value greater than 0 for the number of spans."
constexpr int32_t kIdsWebGridBelowZero = 4103;     // "<row>: enter a value of 0 or more; ..." (a length or an area)
constexpr int32_t kIdsWebGridInvalidForRow = 2954;  // "Invalid input value for <row>." (a text that is no number)

// A number typed into the grid, read by the rule of every typed number (dw::ReadTypedNumber):
// blanks at the ends dropped, full-width digits, point and signs as ASCII, no exponent, no comma.
bool ReadWebGridNumber(const std::wstring& text, double& value);

struct WebGridEditDecision {
  enum Action { kAccept, kRefuse, kApplyText, kApplyInt, kApplyDouble } action = kAccept;
  int32_t message = 0;  // refusal message for the message pane, 0 none
  double number = 0;
  int32_t count = 0;
};
// Cancelled edits accept; an empty text refuses; the same text again is accepted without being
// applied except on the three fixable rows, where entering it again applies (and so fixes) it.
WebGridEditDecision DecideWebGridEdit(WebGridRow row, const std::wstring& text, const std::wstring& current,
                                      bool cancelled);

// Cells of the grid that are read-only: in the reduced mode number, destination and span count.
bool IsWebGridRowReadOnly(WebGridRow row, bool fullMode);

}  // namespace dw
