#pragma once
// The texts of the manhole, outflow, parameter and catalogue grids (headings and refusals, both
// languages), in a string table of their own beside the grid base's.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw {

enum : uint32_t {
  IDS_DG_ROUTE_NUMBER = 2005,
  IDS_DG_SPAN_NUMBER = 2014,
  IDS_DG_ORDER = 2070,
  IDS_DG_ENTER_ROUTENUM = 2079,        // "Enter the route number."
  IDS_DG_INVALID_INPUT = 2141,         // "Input value is invalid."
  IDS_DG_MIN_COVER = 2166,
  IDS_DG_DECREASING_LENGTH = 2170,
  IDS_DG_START_WATER_LEVEL = 2342,
  IDS_DG_DUPLICATE_ROUTENUM = 2481,    // "Duplicate route number. ..."
  IDS_DG_PIPE_PRIORITY = 2483,
  IDS_DG_ROUTE_NOT_IN_WEB = 2497,      // %1 the typed route number
  IDS_DG_SPAN_X = 2511,
  IDS_DG_SPAN_Y = 2512,
  IDS_DG_UNIT_M = 3301,
  IDS_DG_UNIT_FORMAT = 3299,           // "[%1]"
  // The manhole view's headings.
  IDS_DG_INPUT_ORDER = 3029,
  IDS_DG_CLASS = 2007,
  IDS_DG_EXISTING_GL = 2012,
  IDS_DG_PLANNED_GL = 2013,
  IDS_DG_MANHOLE_CODE = 2018,
  IDS_DG_MANHOLE_NUMBER = 2019,
  IDS_DG_PLANNED_DEPTH = 2020,
  IDS_DG_STATION_NUMBER = 2021,
  IDS_DG_INFLOW_PIPES = 2022,
  IDS_DG_CLASS_ENTRIES = 2052,         // "Newly\nExisting\n"
  IDS_DG_EXISTING_DEPTH = 2075,
  IDS_DG_COMMENT = 2751,
  IDS_DG_MANHOLE_VIEW_TITLE = 2281,
  IDS_DG_AREA_MENU = 2442,             // "Area data(&A)"
  IDS_DG_HOUSEHOLDS_MENU = 2443,       // "number of households data(&A)"
  IDS_DG_AREA_ITEM = 2447,             // "Area data"
  IDS_DG_HOUSEHOLDS_ITEM = 2448,       // "number of households data"
  // The outflow view.
  IDS_DG_OUTQ_TITLE = 2288,
  IDS_DG_AREA = 2009,
  IDS_DG_HOUSEHOLDS = 2157,
  IDS_DG_PIPE_CODE = 2089,
  IDS_DG_PIPE_BOTTOM = 2090,
  IDS_DG_PIPE_REFERENCE = 2091,
  IDS_DG_REFERENCE_ENTRIES = 2092,     // "Reference\nNot reference\n"
  IDS_DG_LEADER = 2095,
  IDS_DG_SET_NUMBER = 2096,
  IDS_DG_RUNOFF = 2104,
  IDS_DG_LEAK_ROUTE = 2105,
  IDS_DG_LEAK_SPAN = 2106,
  IDS_DG_SET = 2130,
  IDS_DG_ROUTE_NOT_FOUND = 2134,       // %1 the typed route number
  IDS_DG_INVALID_FOR = 2954,           // %1 the column's heading
  IDS_DG_FIXED_SHEET = 3231,
  IDS_DG_REGIONAL_SHEET = 3236,
  IDS_DG_UNIT_HA = 9400,
  IDS_DG_UNIT_HOUSES = 9401,
  IDS_DG_UNIT_M3S = 9402,
  // The pipe-section dimension grid.
  IDS_DG_PS_CODE = 2219, IDS_DG_PS_INNER_DIA = 2220, IDS_DG_PS_NOMINAL_DIA = 2221, IDS_DG_PS_THICKNESS = 2222,
  IDS_DG_PS_WIDTH = 2223, IDS_DG_PS_TOP_WIDTH = 2224, IDS_DG_PS_BOTTOM_WIDTH = 2225, IDS_DG_PS_HEIGHT = 2026,
  IDS_DG_PS_FOUNDATION = 2239, IDS_DG_PS_ROUGHNESS = 2240, IDS_DG_PS_BOTTOM_R = 2256, IDS_DG_PS_TOP_R = 2257,
  IDS_DG_PS_TOP_HAUNCH = 2258, IDS_DG_PS_BOTTOM_HAUNCH = 2259, IDS_DG_PS_TOP_HAUNCH_R = 2260,
  IDS_DG_PS_BOTTOM_HAUNCH_R = 2261, IDS_DG_PS_DECK_SLAB = 2262, IDS_DG_PS_TOP_SLAB = 2263,
  IDS_DG_PS_DECK_ROUGHNESS = 2264, IDS_DG_PS_SIDEWALL_ROUGHNESS = 2265, IDS_DG_PS_TOP_ROUGHNESS = 2266,
  IDS_DG_PS_COEFFICIENT = 2255, IDS_DG_PS_INFILTRATION = 2652, IDS_DG_PS_AREA_MNG = 2241,
  IDS_DG_PS_UNIT_M2 = 9403, IDS_DG_PS_UNIT_PERCENT = 9404, IDS_DG_PS_UNIT_PERMILLE = 9405,
  IDS_DG_FIXING = 2065,                // "Fixing %1\tF10"
  IDS_DG_UNFIXING = 2066,              // "Unfixing %1\tF10"
  // A data-entry command that made no window.
  IDS_DG_CREATE_FAILED = 9406,
  // A typed pipe code the pipe-section catalogue does not have: %1 the column, %2 the code.
  IDS_DG_CODE_NOT_IN_CATALOGUE = 9407,
};

ModuleHandle GetDataGridModuleHandle();
// The text of an id of the data grids' table in the language in effect.
std::wstring LoadDataGridString(uint32_t id);
// The text with its first "%1" replaced.
std::wstring LoadDataGridString(uint32_t id, const std::wstring& argument);

}  // namespace dw
