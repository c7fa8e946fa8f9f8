#pragma once
// The two small dialogs of the longitudinal parameters without a window: the calculated digits
// (813: the slope's digits and rounding, the other items in the digit grid) and the subsidy
// auto settings (909: on or off, external inflow areas, three thresholds). Each works on a copy
// that the opener writes back after OK.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "entities/method/hx_calc.h"

namespace dw::methods {

class CalcFigForm {
 public:
  static constexpr int32_t kMaxSlopeDigits = 10;
  explicit CalcFigForm(const CHxCalcFig& holder);

  // The six slope roundings of list 10184, in mode order.
  static std::vector<std::wstring> SlopeRoundingTexts();
  // Edit 10183.
  std::wstring slopeDigitsText;
  // List 10184: a stored mode outside 0-5 opens with no entry (-1).
  int slopeRounding = -1;
  // Spin 10185: one step up or down, wrapping 10 -> 0 and 0 -> 10.
  void Spin(int step);
  // OK: the slope digits must be a whole number from 0 to 10 (the range message and the focus
  // hook otherwise); then the slope, its rounding (-1 for no entry) and the grid's items go
  // into the holder copy.
  bool OnOK(const std::vector<CHxCmnFig>& gridItems);
  const CHxCalcFig& GetHolder() const { return m_holder; }
  // Called with the control id of the field a check refused.
  void SetFocusHook(std::function<void(int32_t)> hook) { m_focus = std::move(hook); }

 private:
  CHxCalcFig m_holder;
  std::function<void(int32_t)> m_focus;
};

class AidParamForm {
 public:
  static constexpr double kMaxThreshold = 10000.0;
  explicit AidParamForm(const CHxAidData& data);

  bool aidFlag = false;         // 10616
  bool inAreaFlag = false;      // 10194
  std::wstring pipeSizeText;    // 10617
  std::wstring outflowText;     // 10618
  std::wstring areaText;        // 10620

  // OK: the thresholds in the order area, pipe size, outflow, each a number from 0 to 10000
  // whether or not the automatic setting is on; the first failing field gets the message and
  // the focus and the dialog stays open.
  bool OnOK();
  // The copy with the five control values.
  const CHxAidData& GetAidData() const { return m_data; }
  void SetFocusHook(std::function<void(int32_t)> hook) { m_focus = std::move(hook); }

 private:
  CHxAidData m_data;
  std::function<void(int32_t)> m_focus;
};

}  // namespace dw::methods
