#pragma once
// How an expanded tree is split into printed pages, and the size of a tree in items, without a
// window: the tree control hands in the rectangles of its visible items in display order.
#include <cstdint>
#include <vector>

#include "base/app/value_holder.h"

namespace dw {

struct PagingInfos {
  int32_t firstItem = 0;  // index into the visible items
  int32_t itemCount = 0;
};

// Walks the items in order; an item whose right edge lies more than the printable width right
// of the page's origin starts a new page with its left edge as the origin's x, and one whose
// bottom lies more than the printable height below it starts a new page with its top as the
// origin's y. Pages left without items (an item past both limits at once) are dropped.
std::vector<PagingInfos> MakeTreePages(const std::vector<RectL>& visibleItems, int32_t printableWidth,
                                       int32_t printableHeight);

// The tree's extent in items: width 1 for the first root plus 1 for every further sibling in
// any group (so the number of leaves of a tree), depth the deepest level below the roots.
// items: each item's depth in display order of the whole tree (collapsed branches included).
struct TreeExtent {
  int32_t width = 0;
  int32_t depth = 0;
};
TreeExtent MeasureTree(const std::vector<int32_t>& depths);

}  // namespace dw
