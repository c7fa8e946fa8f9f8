#pragma once
// The texts of the object-kind grids (area and household grid, inflow grid, area-set dialog):
// their refusal messages, column headings and sheet names, in a string table of their own.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::objectgrids {

enum : uint32_t {
  // Messages of the writers (shown in the message pane).
  IDS_OG_RATIOSET_MISSING = 9440,    // %1 the coefficient-set column's heading
  IDS_OG_RATIOSET_DUPLICATE = 9441,  // %1 the coefficient-set column's heading
  IDS_OG_NO_FREE_RATIOSET = 9442,
  IDS_OG_INVALID_VALUE_FOR = 9443,   // %1 the column's heading
  IDS_OG_ROUTE_NOT_FOUND = 9444,     // %1 the typed route number
  IDS_OG_ENTER_ROUTE = 9445,
  IDS_OG_FLOW_LENGTH_FAILED = 9446,
  IDS_OG_INPUT_INVALID = 9447,
  // Column headings.
  IDS_OG_COL_ORDER = 9448,
  IDS_OG_COL_ROUTE = 9449,
  IDS_OG_COL_SPAN = 9450,
  IDS_OG_COL_AREA = 9451,
  IDS_OG_COL_HOUSE_RIGHT = 9452,
  IDS_OG_COL_HOUSE_LEFT = 9453,
  IDS_OG_COL_RATIOSET_NUMBER = 9454,
  IDS_OG_COL_RATIOSET = 9455,
  IDS_OG_COL_COMMENT = 9456,
  IDS_OG_UNIT_HA = 9457,
  IDS_OG_UNIT_HOUSES = 9458,
  IDS_OG_UNIT_M3S = 9660,
  IDS_OG_NO_SUCH_SPAN = 9661,        // %1 the column, %2 the route number, %3 the typed span number
  IDS_OG_COL_INFLOW_ROUTE = 9459,
  IDS_OG_COL_INFLOW_SPAN = 9460,
  IDS_OG_COL_HOUSES = 9461,
  IDS_OG_COL_PIPE_CODE = 9462,
  IDS_OG_COL_PIPE_BOTTOM = 9463,
  IDS_OG_COL_PIPE_REFERENCE = 9464,
  IDS_OG_LIST_PIPE_REFERENCE = 9465,  // "Reference\nNot reference\n"
  IDS_OG_COL_ARRIVE_TIME = 9466,
  IDS_OG_COL_EXTENSION = 9467,
  IDS_OG_COL_INHERITANCE = 9468,
  IDS_OG_LIST_INHERITANCE = 9469,     // six items, index 0 to 5
  IDS_OG_COL_LEADER = 9470,
  IDS_OG_COL_INLET_FLOW = 9471,
  IDS_OG_COL_FLOW_LENGTH = 9472,
  IDS_OG_COL_GRADIENT = 9473,
  IDS_OG_COL_RUNOFF = 9474,
  IDS_OG_COL_RETARDATION = 9475,
  IDS_OG_TAB_AREA_INFLOW = 9476,
  IDS_OG_TAB_FIXED_INFLOW = 9477,
  IDS_OG_TAB_MOUNTAIN_INFLOW = 9478,
  IDS_OG_AREASET_DIALOG = 9479,       // the area-set dialog's caption
  // The views' titles.
  IDS_OG_TITLE_AREA_VIEW = 9650,
  IDS_OG_FRAME_AREA = 9651,
  IDS_OG_FRAME_HOUSEHOLDS = 9652,
  IDS_OG_TITLE_INFLOW_VIEW = 9653,
  // The area-set dialog's toolbar.
  IDS_OG_TOOL_ADD = 9654,
  IDS_OG_TOOL_INSERT = 9655,
  IDS_OG_TOOL_DELETE = 9656,
  IDS_OG_TOOL_CURSOR_DOWN = 9657,
  IDS_OG_TOOL_OK = 9658,
  IDS_OG_TOOL_CANCEL = 9659,
};

ModuleHandle GetObjectGridModuleHandle();
// The text of an id of the table in the language in effect.
std::wstring LoadObjectGridString(uint32_t id);
// The text of a column key (the heading string id the column sets use: 2096, 2130, 2088 ...),
// empty for a key the grids do not know.
std::wstring ColumnKeyText(int32_t key);

}  // namespace dw::objectgrids
