#pragma once
// A grid's text measure for tests without a window: every character a cell of the given width,
// a text of several lines as wide as its widest line (as the toolkit measures one), the height
// one line's whatever the lines.
#include <algorithm>
#include <string>
#include <utility>

namespace dw::test {

inline std::pair<int, int> CharCellMeasure(const std::wstring& text, int width, int height = 14) {
  std::size_t widest = 0;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(L'\n', start);
    widest = std::max(widest, (end == std::wstring::npos ? text.size() : end) - start);
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return {static_cast<int>(widest) * width, height};
}

}  // namespace dw::test
