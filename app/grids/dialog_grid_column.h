#pragma once
// One column of a dialog grid's fixed table, as the layout and digit grids write them.
#include "app/grids/zun_grid.h"

namespace dw {

inline _COLATTRIBUTE DialogGridColumn(int heading, int cellType, int dataType, bool readOnly, int unit = 0,
                                      int decimals = 0, int entries = 0, int fixKind = 0) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.unit = unit;
  c.cellType = cellType;
  c.dataType = dataType;
  c.decimals = decimals;
  c.readOnly = readOnly ? 1 : 0;
  c.entries = entries;
  c.fixKind = fixKind;
  return c;
}

}  // namespace dw
