#include "widgets/controls/dock_rules.h"

#include <algorithm>

namespace dw {

bool IsOnAnyDisplay(const RectL& w, const std::vector<RectL>& displays) {
  return std::any_of(displays.begin(), displays.end(), [&w](const RectL& d) {
    return w.left < d.right && d.left < w.right && w.top < d.bottom && d.top < w.bottom;
  });
}

RectL BringIntoView(const RectL& w, const RectL& area) {
  const int32_t width = std::min(w.Width(), area.Width());
  const int32_t height = std::min(w.Height(), area.Height());
  const int32_t left = std::clamp(w.left, area.left, area.right - width);
  const int32_t top = std::clamp(w.top, area.top, area.bottom - height);
  return RectL{left, top, left + width, top + height};
}

int32_t EdgeDisplacement(DockSide side, int32_t dx, int32_t dy) {
  switch (side) {
    case DockSide::Top: return dy;      // the edge is at the bottom
    case DockSide::Bottom: return -dy;  // at the top
    case DockSide::Left: return dx;     // at the right
    case DockSide::Right: return -dx;   // at the left
    case DockSide::Floating: break;
  }
  return 0;
}

int32_t TrackedBarSize(int32_t current, int32_t displacement, int32_t minimum, int32_t freeExtent) {
  const int32_t upper = std::max(minimum, freeExtent + current);
  return std::clamp(current + displacement, minimum, upper);
}

}  // namespace dw
