#include "widgets/controls/tree_paging.h"

#include <algorithm>

namespace dw {

std::vector<PagingInfos> MakeTreePages(const std::vector<RectL>& items, int32_t width, int32_t height) {
  std::vector<PagingInfos> pages;
  if (items.empty()) return pages;
  auto close = [&pages](int32_t first, int32_t count) {
    if (count > 0) pages.push_back({first, count});
  };
  int32_t originX = items[0].left;
  int32_t originY = items[0].top;
  int32_t first = 0;
  int32_t count = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i) {
    const RectL& r = items[static_cast<std::size_t>(i)];
    ++count;
    if (r.right - originX > width) {
      close(first, count - 1);
      first = i;
      count = 1;
      originX = r.left;
    }
    if (r.bottom - originY > height) {
      close(first, count - 1);
      first = i;
      count = 1;
      originY = r.top;
    }
  }
  close(first, count);
  return pages;
}

TreeExtent MeasureTree(const std::vector<int32_t>& depths) {
  if (depths.empty()) return {};
  TreeExtent e{1, 0};
  // An item at the same depth as an earlier one of the same parent is a further sibling: it
  // follows either its sibling directly or a deeper item of its sibling's branch.
  for (std::size_t i = 1; i < depths.size(); ++i) {
    if (depths[i] <= depths[i - 1]) ++e.width;
    e.depth = std::max(e.depth, depths[i]);
  }
  return e;
}

}  // namespace dw
