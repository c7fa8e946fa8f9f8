#pragma once
// The grid popup menu resource of the main program: its sub-menus by index, in the interface's
// language. The grid base starts every grid's menu from sub-menu 1 (with the line moves) or 7
// (without), adds the row items of 2, 31, 32 and 33, and the grids append their own sub-menus.
#include "app/grids/hx_grid.h"
#include "base/app/module.h"

namespace dw {

// Sub-menus 0, 4, 5, 9, 11 and 12 hold nothing: no grid asks for them.
const CHxGrid::MenuResource& HxGridMenuResource(Language language);

}  // namespace dw
