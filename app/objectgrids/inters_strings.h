#pragma once
// The texts of the underground-facility view: its title, column headings, list items and
// messages, under the ids the rest of the program knows them by, in a string table of its own.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/app/module.h"

namespace dw::objectgrids {

enum : uint32_t {
  IDS_IT_ROUTE = 2005,
  IDS_IT_CLASS = 2007,
  IDS_IT_SPAN_COUNT = 2011,     // "Number of spans"
  IDS_IT_SPAN = 2014,
  IDS_IT_DISTANCE = 2024,
  IDS_IT_HEIGHT_STD = 2025,
  IDS_IT_HEIGHT = 2026,
  IDS_IT_SHAPE = 2027,
  IDS_IT_WIDTH = 2028,
  IDS_IT_PIPE_HEIGHT = 2029,
  IDS_IT_UPPER_GAP = 2030,
  IDS_IT_LOWER_GAP = 2031,
  IDS_IT_WIDTH_DEF = 2032,
  IDS_IT_DESIGN_DEF = 2033,
  IDS_IT_REF_STD = 2034,
  IDS_IT_DRAWING = 2036,
  IDS_IT_LIST_HEIGHT_STD = 2053,
  IDS_IT_LIST_CLASS = 2054,
  IDS_IT_LIST_CONSIDER = 2055,
  IDS_IT_LIST_REF_STD = 2056,
  IDS_IT_LIST_DRAWING = 2057,
  IDS_IT_LIST_SHAPE = 2058,
  IDS_IT_ENTER_ROUTE = 2079,    // "Enter the route number."
  IDS_IT_LEADER = 2095,
  IDS_IT_LINES = 2114,
  IDS_IT_ROWS = 2115,
  IDS_IT_ROUTE_MISSING = 2134,  // %1 the typed route number
  IDS_IT_RANGE = 2139,          // %1 what, %2 lowest, %3 highest
  IDS_IT_ZERO = 2140,
  IDS_IT_INVALID = 2141,
  IDS_IT_TITLE = 2283,
  IDS_IT_SET_BREAK_MENU = 2375,
  IDS_IT_CLEAR_BREAK_MENU = 2376,
  IDS_IT_NO_BREAK_SPAN = 2509,
  IDS_IT_COLUMN_SET = 2604,
  IDS_IT_DIRECTION = 2797,
  IDS_IT_LIST_DIRECTION = 2798,
  IDS_IT_SET_BREAK_BUTTON = 2858,
  IDS_IT_CLEAR_BREAK_BUTTON = 2859,
  IDS_IT_LEFT_OUT = 2926,       // %1 how many crossings
  IDS_IT_INVALID_FOR = 2954,    // %1 the column's heading
  IDS_IT_ORDER = 3029,
  IDS_IT_UNIT_M = 3301,
  IDS_IT_READ_ONLY = 4031,      // %1 the column's heading
};

ModuleHandle GetIntersModuleHandle();
std::wstring LoadIntersString(uint32_t id);
// Every "%1", "%2" ... replaced by the arguments in turn.
std::wstring FormatInters(uint32_t id, std::initializer_list<std::wstring> arguments);

}  // namespace dw::objectgrids
