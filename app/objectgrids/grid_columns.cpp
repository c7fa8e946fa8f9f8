// The object grids' columns on the grid layer, and one value shown in a cell by its column's kind.
#include "app/objectgrids/grid_columns.h"

#include "entities/base/hx_object.h"

namespace dw::objectgrids {

// Translates rule columns into the grid layer's table, whose cell type and data type then decide
// how ShowCellText puts a value into a cell.
std::vector<_COLATTRIBUTE> ToColAttributes(const std::vector<ObjectColumn>& columns) {
  std::vector<_COLATTRIBUTE> table;
  for (const ObjectColumn& source : columns) {
    _COLATTRIBUTE column;
    column.heading = source.key;
    column.unit = source.unit;
    column.cellType = source.dropList ? UGCT_DROPLIST : UGCT_NORMAL;
    column.cellTypeEx = 4;
    column.dataType = source.number ? UGCELLDATA_NUMBER : UGCELLDATA_STRING;
    column.decimals = source.decimals;
    // A read-only list gets 0 here, since blocking the cell would also block picking an item.
    column.readOnly = source.readOnly && !source.dropList ? 1 : 0;
    table.push_back(column);
  }
  return table;
}

void ShowCellText(CZunGrid& grid, const _COLATTRIBUTE& column, int col, long row, const std::wstring& text) {
  if (column.cellType == UGCT_DROPLIST) {
    // An empty text leaves the list's current selection untouched.
    if (!text.empty()) grid.SetDropListByText(col, row, text);
  } else if (column.dataType == UGCELLDATA_NUMBER) {
    grid.QuickSetNumber(col, row, HxReadDouble(text));
  } else {
    grid.QuickSetText(col, row, text);
  }
}

}  // namespace dw::objectgrids
