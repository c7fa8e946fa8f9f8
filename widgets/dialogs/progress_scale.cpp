#include "widgets/dialogs/progress_scale.h"

namespace dw {

void CProgressScale::SetRange(uint32_t minimum, uint32_t maximum) {
  m_minimum = minimum;
  m_maximum = maximum;
  m_scale = (static_cast<double>(maximum) - static_cast<double>(minimum)) / 100.0;
}

std::optional<int32_t> CProgressScale::SetPos(int32_t position) {
  if (m_counter < m_skip) {
    ++m_counter;
    return std::nullopt;
  }
  m_counter = 0;
  // An empty or inverted range has no positions per percent: the bar stays where it is.
  if (!(m_scale > 0.0)) return std::nullopt;
  const double percent = static_cast<double>(static_cast<uint32_t>(position)) / m_scale;
  if (!(percent >= 1.0 && percent < 101.0)) return std::nullopt;
  return static_cast<int32_t>(percent);
}

}  // namespace dw
