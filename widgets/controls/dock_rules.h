#pragma once
// The decisions of the docking panes and sizing bars, without a window: whether a floating
// pane is still on a screen, where to bring it back, and how far a dragged bar edge resizes.
#include <cstdint>
#include <vector>

#include "base/app/value_holder.h"

namespace dw {

// True when the rectangle overlaps any of the displays.
bool IsOnAnyDisplay(const RectL& window, const std::vector<RectL>& displays);
// The window moved (its size kept, as far as it fits) into the work area.
RectL BringIntoView(const RectL& window, const RectL& workArea);

// The side of the frame a bar is docked at (the dock bar ids of the framework).
enum class DockSide : int32_t { Floating = 0, Top = 59419, Left = 59420, Right = 59421, Bottom = 59422 };

inline bool IsHorizontal(DockSide side) { return side == DockSide::Top || side == DockSide::Bottom; }
inline bool IsVertical(DockSide side) { return side == DockSide::Left || side == DockSide::Right; }

// How far a drag of (dx, dy) moves the bar's edge toward the frame's centre.
int32_t EdgeDisplacement(DockSide side, int32_t dx, int32_t dy);

// The bar's new size on its sizing axis: the current size plus the displacement, at least the
// minimum and at most the frame's free client extent plus the current size.
int32_t TrackedBarSize(int32_t current, int32_t displacement, int32_t minimum, int32_t freeExtent);

}  // namespace dw
