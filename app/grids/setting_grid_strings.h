#pragma once
// The texts of the dialog grids over the design settings: per-route calculation settings, span
// division and drop pipes (headings and drop-list entries, both languages), in a string table
// of their own beside the grid base's.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw {

enum : uint32_t {
  // Route calculation settings.
  IDS_SG_ROUTE_NUMBER = 2005,
  IDS_SG_FLOW_FORMULA = 2171,
  IDS_SG_VELOCITY = 2172,
  IDS_SG_SIMULATION = 2173,
  IDS_SG_JOINING = 2174,
  IDS_SG_WATER_LEVEL_RATIO = 2175,
  IDS_SG_PROCESSING_FORMULA = 2176,
  IDS_SG_FLOW_FORMULA_ENTRIES = 2177,
  IDS_SG_VELOCITY_ENTRIES = 2178,
  IDS_SG_SIMULATION_ENTRIES = 2179,
  IDS_SG_JOINING_ENTRIES = 2180,
  IDS_SG_GROUND_LEVEL_TYPE = 2788,
  IDS_SG_GROUND_LEVEL_ENTRIES = 2789,
  IDS_SG_OSMOTIC_COEFFICIENT = 2671,
  IDS_SG_SATURATED_CONDUCTIVITY = 2672,
  IDS_SG_UNIT_M_PER_H = 3300,
  IDS_SG_UNIT_M = 3301,
  IDS_SG_UNIT_FORMAT = 3299,  // "[%1]"
  // Span division and drop pipes.
  IDS_SG_MAIN_PIPE_DIAMETER = 2158,
  IDS_SG_MAX_INTERVAL = 2159,
  IDS_SG_DROP_PIPE_DIAMETER = 2043,
  // Coefficient sets.
  IDS_SG_INPUT_ORDER = 3029,
  IDS_SG_SET_NUMBER = 2096,
  IDS_SG_UNIT_SEWAGE = 2107,
  IDS_SG_POPULATION_DENSITY = 2108,
  IDS_SG_PERSONS_PER_HOUSE = 2109,
  IDS_SG_RUNOFF = 2100,
  IDS_SG_DRAINAGE = 2111,
  IDS_SG_GROUNDWATER = 2112,
  IDS_SG_CHANNEL = 2113,
  IDS_SG_COMMENT = 2751,
  IDS_SG_UNIT_M3_S_HA = 3309,
  IDS_SG_UNIT_PERSON_HA = 3310,
  IDS_SG_UNIT_PERSON_HOUSE = 3311,
  IDS_SG_RENUMBER_ASK = 2590,          // Yes/No: the later numbers are updated
  IDS_SG_RENUMBER_LINKAGE_ASK = 2589,  // Yes/No/Cancel: with the area data as well?
  IDS_SG_ADD_ROW_MENU = 2441,          // "Add row(&A)\tIns"
  IDS_SG_ADD_ROW = 2862,
  IDS_SG_INVALID_INPUT = 2141,
  IDS_SG_RATIOSET_TITLE = 2289,
  IDS_SG_CONFIRMATION = 9700,
  // Output ranges of the flow report and the quantity ledger.
  IDS_SG_ORDER = 2070,
  IDS_SG_WEB_NAME = 2379,
  IDS_SG_LOWER_ROUTE = 2397,
  IDS_SG_UPPER_ROUTE = 2398,
  IDS_SG_LOWER_NOT_IN_WEB = 2401,
  IDS_SG_UPPER_NOT_IN_WEB = 2402,
  IDS_SG_UPPER_ONLY = 2403,
  IDS_SG_REPEATED_WEB = 9701,  // %1 the row, %2 the web, %3 the earlier row
  // Span figures.
  IDS_SG_SPAN_NUMBER = 2014,
  IDS_SG_DISTANCE = 2024,
  IDS_SG_HEIGHT_MODE = 2809,
  IDS_SG_HEIGHT_MODE_ENTRIES = 2810,
  IDS_SG_HEIGHT = 2026,
  IDS_SG_ANGLE_MODE = 2811,
  IDS_SG_ANGLE_MODE_ENTRIES = 2812,
  IDS_SG_ANGLE = 2790,
  IDS_SG_SCALE = 2791,
  IDS_SG_DRAW_FIGURE = 2036,
  IDS_SG_DRAW_ENTRIES = 2796,
  IDS_SG_FOLDER = 2792,
  IDS_SG_FILE_NAME = 2793,
  IDS_SG_UNIT_DEGREE = 3314,
  IDS_SG_UNIT_MM = 3313,
  IDS_SG_DXF_FILTER = 2345,
  IDS_SG_SPAN_LENGTH_EXCEEDED = 2686,
  IDS_SG_INVALID_ROUTE = 2794,
  IDS_SG_INVALID_SPAN = 2795,
  // The span-figure list dialog: its title and toolbar labels.
  IDS_SG_FIGURE_LIST_TITLE = 9870,
  IDS_SG_TOOL_ADD = 2996,
  IDS_SG_TOOL_INSERT = 3002,
  IDS_SG_TOOL_DELETE = 2997,
  IDS_SG_TOOL_CURSOR_DOWN = 3185,
  IDS_SG_TOOL_LINE_UP = 3160,
  IDS_SG_TOOL_LINE_DOWN = 3161,
  IDS_SG_TOOL_TOP = 3163,
  IDS_SG_TOOL_BOTTOM = 3164,
  IDS_SG_TOOL_OK = 2991,
  IDS_SG_TOOL_CANCEL = 2992,
};

ModuleHandle GetSettingGridModuleHandle();
// The text of an id of the setting grids' table in the language in effect.
std::wstring LoadSettingGridString(uint32_t id);

}  // namespace dw
