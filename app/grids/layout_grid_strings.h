#pragma once
// The texts of the section-group, digit, auto-layout-area and page-layout dialog grids
// (headings, drop-list entries, refusals and questions, both languages), in a string table of
// their own beside the grid base's.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw {

enum : uint32_t {
  IDS_LG_ORDER = 2070,
  IDS_LG_FIXING = 2065,              // "Fixing %1\tF10"
  IDS_LG_RANGE = 2139,               // "Enter %1 in the range of %2 to %3."
  // Section groups.
  IDS_LG_PIPE_CODE = 2292,
  IDS_LG_FIRST_SECTION = 2293,
  IDS_LG_END_SECTION = 2294,
  // Digits.
  IDS_LG_SETTING_ITEMS = 2334,
  IDS_LG_DIGITS = 2335,
  IDS_LG_ROUNDING_ENTRIES = 2336,    // "Rounding off\nRounding down\nRounding up\nNone\n"
  IDS_LG_ROUNDING = 2337,
  // Page layout.
  IDS_LG_PAGE = 2378,
  IDS_LG_WEB_NAME = 2379,
  IDS_LG_FIRST_ROUTE = 2380,
  IDS_LG_LAST_ROUTE = 2381,
  IDS_LG_FIRST_SPAN = 2382,
  IDS_LG_LAST_SPAN = 2383,
  IDS_LG_DIRECTION = 2384,
  IDS_LG_DIRECTION_ENTRIES = 2385,   // "Upper to Lower\nLower to Upper\n"
  IDS_LG_COLUMN_SETTING = 2386,
  IDS_LG_COLUMN_ENTRIES = 2387,      // "Lower row\nUpper row\n"
  IDS_LG_ADD_DIST = 2388,
  IDS_LG_START_POS = 2389,
  IDS_LG_LENGTH = 2390,
  IDS_LG_END_POS = 2391,
  IDS_LG_DL_HEIGHT = 2392,
  IDS_LG_PAGE_ZERO = 2395,           // "The page number cannot be 0."
  IDS_LG_NO_START_ROUTE = 2399,
  IDS_LG_NO_END_ROUTE = 2400,
  IDS_LG_DELETE_FAILED = 2409,
  IDS_LG_PAGE_ABOVE_ZERO = 2955,
  IDS_LG_START_POS_NEGATIVE = 2956,
  IDS_LG_DATUM_LINE = 3187,          // "Datum line elevation"
  IDS_LG_UNIT_M = 3301,
  IDS_LG_UNIT_MM = 3313,
  IDS_LG_ALL_ROWS = 4012,            // "Do you want to calculate the additional distance for all rows?"
  // Auto-layout areas.
  IDS_LG_LOWER_ROUTE = 2397,
  IDS_LG_UPPER_ROUTE = 2398,
  IDS_LG_NO_RANGE_START = 2401,
  IDS_LG_NO_RANGE_END = 2402,
  IDS_LG_ONLY_UPPER = 2403,
  IDS_LG_REPEATED_WEB = 9746,        // %1 the row, %2 the web, %3 the earlier row
  // The grids' own texts.
  IDS_LG_ADD_DIST_TITLE = 9740,      // "Additional distance settings"
  IDS_LG_ADDITION = 9741,
  IDS_LG_SUBTRACTION = 9742,
  IDS_LG_CALC_METHOD = 9743,         // the group of the two choices
  IDS_LG_CAPTION = 9744,             // the program's name on message boxes
  // The longitudinal layout dialog.
  IDS_LG_START_ABOVE_END = 2396,
  IDS_LG_CREATE_ROWS_FAILED = 2450,
  IDS_LG_DELETE_ROWS_FAILED = 2451,
  IDS_LG_SAVE_CHANGES = 4017,
  IDS_LG_PAGE_RANGE = 9745,          // a page box outside 0..1000
  IDS_LG_STORING_ROWS = 9747,        // the progress window of storing the rows
};

ModuleHandle GetLayoutGridModuleHandle();
// The text of an id of the table in the language in effect.
std::wstring LoadLayoutGridString(uint32_t id);
// "Enter %1 in the range of %2 to %3." filled in.
std::wstring LayoutGridRangeText(uint32_t subject, int low, int high);

}  // namespace dw
