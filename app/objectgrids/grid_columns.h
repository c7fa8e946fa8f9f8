#pragma once
// The object grids' columns on the grid layer: their tables built from the rules' columns, and
// one value shown in a cell by the column's kind.
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/objectgrids/area_grid_model.h"

namespace dw::objectgrids {

// The layer's table of the columns. A drop list stays selectable although read-only.
std::vector<_COLATTRIBUTE> ToColAttributes(const std::vector<ObjectColumn>& columns);
// Shows a value's text: a drop list selects the item of that text (none when empty), a number
// column takes the number, a text column the text.
void ShowCellText(CZunGrid& grid, const _COLATTRIBUTE& column, int col, long row, const std::wstring& text);

}  // namespace dw::objectgrids
