#pragma once
// The texts of the ground-level change point view and the house-connection view: titles,
// column headings, list items and messages, under the ids the rest of the program knows them
// by, in a string table of their own.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/app/module.h"

namespace dw::objectgrids {

enum : uint32_t {
  IDS_GL_ROUTE = 2005,
  IDS_GL_CLASS = 2007,
  IDS_GL_SPAN_COUNT = 2011,     // "Number of spans"
  IDS_GL_SPAN = 2014,
  IDS_GL_STATION = 2021,
  IDS_GL_DISTANCE = 2024,
  IDS_GL_HEIGHT_STD = 2025,
  IDS_GL_HEIGHT = 2026,
  IDS_LA_UPPER_GAP = 2030,
  IDS_LA_LOWER_GAP = 2031,
  IDS_LA_WIDTH_DEF = 2032,
  IDS_LA_DESIGN_DEF = 2033,
  IDS_LA_DRAWING = 2036,
  IDS_LA_LIST_CONSIDER = 2055,
  IDS_LA_LIST_DRAWING = 2057,
  IDS_GL_ENTER_ROUTE = 2079,    // "Enter the route number."
  IDS_GL_LIST_HEIGHT_STD = 2080,
  IDS_LA_PIPE_CODE = 2089,
  IDS_GL_LEADER = 2095,
  IDS_GL_GAP = 2103,
  IDS_GL_LIST_CLASS = 2110,
  IDS_GL_ROUTE_MISSING = 2134,  // %1 the typed route number
  IDS_LA_RANGE = 2139,          // %1 what, %2 lowest, %3 highest
  IDS_LA_ZERO = 2140,
  IDS_LA_INVALID = 2141,
  IDS_GL_TITLE = 2286,
  IDS_LA_SPAN_X = 2511,
  IDS_LA_SPAN_Y = 2512,
  IDS_GL_COLUMN_SET = 2603,
  IDS_LA_COLUMN_SET = 2605,
  IDS_LA_LIST_HEIGHT_STD = 2650,
  IDS_GL_DIRECTION = 2797,
  IDS_GL_LIST_DIRECTION = 2798,
  IDS_GL_INVALID_FOR = 2954,    // %1 the column's heading
  IDS_GL_ORDER = 3029,
  IDS_GL_UNIT_M = 3301,
  // Ours: the house-connection view's title.
  IDS_LA_TITLE = 13400,
};

ModuleHandle GetGlLateralModuleHandle();
std::wstring LoadGlLateralString(uint32_t id);
// Every "%1", "%2" ... replaced by the arguments in turn.
std::wstring FormatGlLateral(uint32_t id, std::initializer_list<std::wstring> arguments);

}  // namespace dw::objectgrids
