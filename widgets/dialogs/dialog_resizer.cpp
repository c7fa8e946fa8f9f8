#include "widgets/dialogs/dialog_resizer.h"

#include <algorithm>

namespace dw {

void XRCResizer::AddControl(int group, int index, int controlId, uint32_t flags) {
  if (flags == 0 || group < 0 || index < 0) return;
  if (static_cast<std::size_t>(group) >= m_groups.size()) m_groups.resize(group + 1);
  auto& slot = m_groups[group];
  if (!slot) slot = std::make_unique<CResizeInfo>();
  slot->divisorX = slot->divisorY = 1;
  if (static_cast<std::size_t>(index) >= slot->controls.size()) slot->controls.resize(index + 1);
  slot->controls[index] = std::make_unique<CResizeControlInfo>(CResizeControlInfo{flags, controlId, {}});
}

bool XRCResizer::SetDivisors(int group, int divisorX, int divisorY) {
  if (group < 0 || static_cast<std::size_t>(group) >= m_groups.size() || !m_groups[group]) return false;
  m_groups[group]->divisorX = std::max(divisorX, 1);
  m_groups[group]->divisorY = std::max(divisorY, 1);
  return true;
}

void XRCResizer::Capture(int clientWidth, int clientHeight, const std::function<bool(int, ResizeRect*)>& rectOf) {
  m_baseWidth = clientWidth;
  m_baseHeight = clientHeight;
  for (auto& group : m_groups) {
    if (!group) continue;
    for (auto& control : group->controls) {
      if (!control) continue;
      ResizeRect rect;
      control->initial = rectOf(control->controlId, &rect) ? rect : ResizeRect{};
    }
  }
}

void XRCResizer::Resize(int clientWidth, int clientHeight, bool minimised,
                        const std::function<void(int, const ResizeRect&)>& move) const {
  if (!IsCaptured() || minimised) return;
  const int dx = clientWidth - m_baseWidth;
  const int dy = clientHeight - m_baseHeight;
  for (const auto& group : m_groups) {
    if (!group) continue;
    const int cx = dx / group->divisorX;
    const int cy = dy / group->divisorY;
    int shiftX = 0, shiftY = 0, sumX = 0, sumY = 0;
    for (const auto& control : group->controls) {
      if (!control || control->flags == 0) continue;
      ResizeRect r = control->initial;
      if (control->flags & kResizeMoveX) {
        r.left += cx + shiftX;
        r.right += cx + shiftX;
      }
      if (control->flags & kResizeMoveY) {
        r.top += cy + shiftY;
        r.bottom += cy + shiftY;
      }
      if (control->flags & kResizeGrowX) {
        r.right += cx;
        shiftX = sumX;
        sumX += cx;
      }
      if (control->flags & kResizeGrowY) {
        r.bottom += cy;
        shiftY = sumY;
        sumY += cy;
      }
      move(control->controlId, r);
    }
  }
}

void ClampDialogSize(int minWidth, int minHeight, uint32_t lockFlags, int* width, int* height) {
  if (minWidth <= 0 || minHeight <= 0) return;
  *width = (lockFlags & kResizeLockWidth) ? minWidth : std::max(*width, minWidth);
  *height = (lockFlags & kResizeLockHeight) ? minHeight : std::max(*height, minHeight);
}

}  // namespace dw
