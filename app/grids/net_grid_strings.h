#pragma once
// The texts of the route and longitudinal-design grids (headings, units, entry lists and
// messages) in both languages, in a string table of their own; ids repeat other tables'.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw {

enum : uint32_t {
  IDS_NET_INPUT_INVALID = 2141,        // "Input value is invalid."
  IDS_NET_ROUTE_DELETE_CAPTION = 2062,
  IDS_NET_NO_ROUTENUM = 2079,
  IDS_NET_INFINITE = 2169,
  IDS_NET_RESERVED_ROUTENUM = 2299,    // %1 the number
  IDS_NET_SET_BREAK_MENU = 2375,
  IDS_NET_CLEAR_BREAK_MENU = 2376,
  IDS_NET_SPAN_COUNT_ZERO = 2454,
  IDS_NET_DUPLICATE_ROUTENUM = 2481,
  IDS_NET_DOWNMOST_ROUTENUM = 2501,    // %1 the number
  IDS_NET_FLOW_END_CAPTION = 2505,
  IDS_NET_UPSTREAM_CONNECT = 2506,
  IDS_NET_SAME_ROUTE_CONNECT = 2507,
  IDS_NET_NO_CONNECTNUM = 2508,
  IDS_NET_SECTION_UNKNOWN = 2559,      // %1 the code
  IDS_NET_MINSTEP_RELEASED = 2593,
  IDS_NET_DIVIDE_FIXED = 2640,         // %1 the route number
  IDS_NET_CONFIRMATION = 2641,
  IDS_NET_CONNECT_FIXED_SPANS = 2643,
  IDS_NET_CONNECT_FIXED_ROUTE = 2644,  // %1 the route number
  IDS_NET_SPAN_LENGTH_IS = 2642,       // %1 the span's length
  IDS_NET_SET_BREAK = 2858,
  IDS_NET_CLEAR_BREAK = 2859,
  IDS_NET_COVER_BELOW_MIN = 2913,      // %1 the minimum cover
  IDS_NET_INVALID_FOR_COLUMN = 2954,   // %1 the column heading
  IDS_NET_DELETE_UPSTREAM = 4006,      // %1 the route number
  IDS_NET_MAKE_FLOW_END = 4007,        // %1 the route number
  // The split-distance question (dialog 848): its refusals, title and labels.
  IDS_NET_ENTER_NUMBER = 9360,
  IDS_NET_NUMBER_RANGE = 9361,         // %1 the least, %2 the greatest
  IDS_NET_SPLIT_TITLE = 9362,
  IDS_NET_SPLIT_AT = 9363,
  IDS_NET_SPLIT_UNIT = 9364,
  // Questions before a route or spans are deleted.
  IDS_NET_DELETE_ROUTES = 9365,        // %1 the route numbers
  IDS_NET_FEWER_SPANS = 9366,          // %1 the route number, %2 how many spans go
  // What Divide Route did, or why it did nothing.
  IDS_NET_DIVIDED = 9367,              // %1 the divided route, %2 the new route
  IDS_NET_NOT_DIVIDED = 9368,          // %1 the route number
  IDS_NET_DIVIDE_CHOOSE_SPAN = 9369,
  IDS_NET_DIVIDE_IN_SPAN_VIEW = 9370,
  // The question before spans are deleted.
  IDS_NET_DELETE_SPANS = 9371,         // %1 the spans, each as IDS_NET_SPAN_NAMED
  IDS_NET_SPAN_NAMED = 9372,           // %1 the route number, %2 the span number
  IDS_NET_LIST_SEPARATOR = 9373,
  IDS_NET_SPAN_DELETE_CAPTION = 9374,
  // A destination that names no route yet: the route waits for it.
  IDS_NET_ROUTE_WAITS = 9375,          // %1 the route number, %2 the destination
  // A value the document refused, named by its row or column and what was entered.
  IDS_NET_VALUE_REFUSED = 9376,        // %1 the row or column, %2 the value entered
};

ModuleHandle GetNetGridModuleHandle();
// The text of an id of the table in the language in effect; empty when the table lacks it.
std::wstring LoadNetGridString(uint32_t id);

}  // namespace dw
