#include "widgets/dialogs/progress_scale.h"

namespace dw {

void CProgressScale::SetRange(uint32_t minimum, uint32_t maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  scale_ = (static_cast<double>(maximum) - static_cast<double>(minimum)) / 100.0;
}

std::optional<int32_t> CProgressScale::SetPos(int32_t position) {
  if (counter_ < skip_) {
    ++counter_;
    return std::nullopt;
  }
  counter_ = 0;
  // An empty or inverted range has no positions per percent: the bar stays where it is.
  if (!(scale_ > 0.0)) return std::nullopt;
  const double percent = static_cast<double>(static_cast<uint32_t>(position)) / scale_;
  if (!(percent >= 1.0 && percent < 101.0)) return std::nullopt;
  return static_cast<int32_t>(percent);
}

}  // namespace dw
