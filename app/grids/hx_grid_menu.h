#pragma once
// The grid popup menu resource of the main program: its sub-menus by index, in the interface's
// language. The grid base starts every grid's menu from sub-menu 1 (with the line moves) or 7
// (without), adds the row items of 2, 31, 32 and 33, and the grids append their own sub-menus.
#include "app/grids/hx_grid.h"
#include "base/app/module.h"

namespace dw {

// Sub-menu 30 (commands 33351 to 33356, whose texts come with their grid) is still empty.
const CHxGrid::MenuResource& HxGridMenuResource(Language language);

}  // namespace dw
