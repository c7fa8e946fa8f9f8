#pragma once
// The arithmetic of the progress bar: any caller range maps onto a fixed bar of 0 to 100, and
// the bar is redrawn only on every sixth position so that a caller may report every object of
// a large store. No toolkit here; CProgressCtrlX applies the results.
#include <cstdint>
#include <optional>

namespace dw {

class CProgressScale {
 public:
  // Stores the range; scale := (maximum - minimum) / 100. The call counter is not touched.
  void SetRange(uint32_t minimum, uint32_t maximum);

  // Counts the call; every sixth call (the first on the sixth after creation) gives the
  // percent to show, truncate(position / scale) with the position taken as unsigned, when it
  // lies in 1..100. Nothing when the call is skipped, the percent is outside 1..100, or the
  // range is empty (no division by zero: an empty range never moves the bar).
  std::optional<int32_t> SetPos(int32_t position);

  uint32_t GetSkipCount() const { return m_skip; }
  void SetSkipCount(uint32_t skip) { m_skip = skip; }
  uint32_t GetMinimum() const { return m_minimum; }
  uint32_t GetMaximum() const { return m_maximum; }
  double GetScale() const { return m_scale; }

 private:
  uint32_t m_skip = 5;
  uint32_t m_maximum = 100;
  uint32_t m_minimum = 0;
  double m_scale = 5.0;  // positions per percent until the first SetRange
  uint32_t m_counter = 0;
};

}  // namespace dw
