/*
 * Turns one resize rule and the dialog's growth into a new control rectangle, and the initial
 * window size into resize limits. Both functions are pure and keep no state.
 */
#include "widgets/dialogs/resize_rules.h"

namespace dw {

RectL ApplyControlRule(const tagDLGCTLINFO& rule, const RectL& current, int32_t dx, int32_t dy) {
  RectL r = current;
  const int32_t w = current.Width();
  const int32_t h = current.Height();
  const double share = static_cast<double>(rule.percent) / 100.0;
  const double mx = dx * share;
  const double my = dy * share;
  if (rule.flags & DLGCTL_MOVE_X) {
    r.left = static_cast<int32_t>(rule.rect.left + mx);
    r.right = r.left + w;
  }
  if (rule.flags & DLGCTL_MOVE_Y) {
    r.top = static_cast<int32_t>(rule.rect.top + my);
    r.bottom = r.top + h;
  }
  // Runs after the move, so r.left is already final. With rule.rect 10 to 110, percent 50, dx 40
  // and both x bits, left becomes 30 and right 100 + 30 + 20 = 150.
  if (rule.flags & DLGCTL_STRETCH_X) r.right = static_cast<int32_t>((rule.rect.Width() + r.left) + mx);
  if (rule.flags & DLGCTL_STRETCH_Y) r.bottom = static_cast<int32_t>((rule.rect.Height() + r.top) + my);
  return r;
}

TrackLimits ComputeTrackLimits(int32_t initialWidth, int32_t initialHeight, uint32_t sizeFlags) {
  TrackLimits limits;
  if (initialWidth <= 0 || initialHeight <= 0 || sizeFlags == 0) return limits;
  limits.minWidth = initialWidth;
  limits.minHeight = initialHeight;
  if (!(sizeFlags & DLGSIZE_WIDTH)) limits.maxWidth = initialWidth;
  if (!(sizeFlags & DLGSIZE_HEIGHT)) limits.maxHeight = initialHeight;
  return limits;
}

}  // namespace dw
