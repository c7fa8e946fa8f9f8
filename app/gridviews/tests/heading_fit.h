#pragma once
// The screenshot tests' check that a grid cuts no heading: the headings of the current sheet
// whose widest line, measured in the window's font, is wider than its column. A column the
// grid holds at its largest width (the row-number column, 60 at most) is left out: its
// narrow heading is the grid's rule.
#include <algorithm>
#include <string>
#include <vector>

#include "app/grids/hx_grid.h"

inline std::vector<std::wstring> CutHeadings(const dw::CHxGrid& grid) {
  std::vector<std::wstring> cut;
  for (int col = 0; col < grid.GetNumberCols(); ++col) {
    const std::wstring heading = grid.QuickGetText(col, -1);
    const int limit = grid.GetColMaxWidth(col);
    if (heading.empty() || (limit > 0 && grid.GetColWidth(col) >= limit)) continue;
    int widest = 0;
    for (std::size_t start = 0;;) {
      const std::size_t end = heading.find(L'\n', start);
      widest = std::max(widest, grid.MeasureCellText(heading.substr(start, end - start), 0).first);
      if (end == std::wstring::npos) break;
      start = end + 1;
    }
    if (widest > grid.GetColWidth(col)) cut.push_back(heading);
  }
  return cut;
}
