#pragma once
// One column of a layered grid's table, as the grid tests write them.
#include "app/grids/zun_grid.h"

namespace dw::test {

inline _COLATTRIBUTE ZunColumn(int heading, int unit, int cellType, int dataType, int decimals, int fixKind,
                               int entries = 0) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.unit = unit;
  c.cellType = cellType;
  c.dataType = dataType;
  c.decimals = decimals;
  c.fixKind = fixKind;
  c.entries = entries;
  return c;
}

}  // namespace dw::test
