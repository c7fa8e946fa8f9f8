#pragma once
// dwsolver's own module and string table: the messages of a calculation run (labels, prefixes
// and the span state's errors and warnings) in Japanese and English. Ids overlap with other
// libraries' tables, so every text is loaded from this module explicitly.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/app/module.h"
#include "base/app/resource_override.h"

// The module from which dwsolver loads its texts; null once the library has been unloaded.
dw::ModuleHandle GetDwsolverModuleHandle();

// Makes dwsolver's module the current resource module for a scope.
class CDwsolverResourceOverride : public ZUResourceOverride {
 public:
  CDwsolverResourceOverride() : ZUResourceOverride(GetDwsolverModuleHandle()) {}
};

namespace dw::solver {

// The text of the id from dwsolver's table in the current language (empty for an unknown id).
std::wstring LoadSolverString(uint32_t id);

// The pattern with each %1 ... %9 replaced by the argument of that position. Arguments are
// inserted as they are and never scanned again, so a record text holding '%' stays literal.
std::wstring FormatPositional(const std::wstring& pattern, std::initializer_list<std::wstring> arguments);
// The same text appended to `out`.
void AppendPositional(std::wstring& out, std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments);

// Message ids used across the span state.
enum : uint32_t {
  IDS_SV_LABEL_ERROR = 2443,
  IDS_SV_LABEL_WARNING = 2444,
  IDS_SV_LABEL_NOTICE = 2445,
  IDS_SV_LABEL_CONFIRM = 2446,
  IDS_SV_ROUTE_PREFIX = 2447,
  IDS_SV_CANNOT_OPEN = 2451,
  IDS_SV_NO_SPAN_DATA = 2315,
  IDS_SV_BAD_SPAN_LENGTH = 2318,
  IDS_SV_BAD_SECTION_NAME = 2331,
  IDS_SV_BAD_TIME_UNIT = 2354,
  IDS_SV_NO_INFLOW_TIME = 2356,
  IDS_SV_AREATSET_INIT_FAILED = 2357,
  IDS_SV_NO_LOWER_STEP = 2370,
  IDS_SV_NO_INTERS = 2376,
  IDS_SV_NO_LATERAL = 2378,
  IDS_SV_NO_VELOCITY_SET = 2337,
  IDS_SV_NO_CONC_TIME_SET = 2338,
  IDS_SV_NO_TOTAL_RUNOFF = 2339,
  IDS_SV_NO_CONC_TIME = 2380,
  IDS_SV_NO_RATIO_BASE = 2384,
  IDS_SV_NO_INVERT = 2388,
  IDS_SV_GL_BEYOND_SPAN = 2392,
  IDS_SV_IP_BEYOND_SPAN = 2393,
  IDS_SV_LA_BEYOND_SPAN = 2394,
  IDS_SV_NO_INTERS_SIZE = 2395,
  IDS_SV_NO_LATERAL_SIZE = 2396,
  IDS_SV_AREATSET_CREATE_FAILED = 2397,
  IDS_SV_BAD_FLOW_METHOD = 2398,
  IDS_SV_SECTION_SET_FAILED = 2399,
  IDS_SV_STYLE_FAILED = 2400,
  // The details put after a failed method set-up and a missing manhole catalogue.
  IDS_SV_STYLE_NO_NAME = 2650,
  IDS_SV_STYLE_UNKNOWN = 2651,            // %1 the method name
  IDS_SV_STYLE_NO_DEFAULT = 2652,         // %1 the span's method, %2 the project's default
  IDS_SV_STYLE_NO_RATIO_SET = 2653,       // %1 the method, %2 the set number
  IDS_SV_STYLE_NOT_LOADED = 2654,         // %1 the method
  IDS_SV_NO_MANHOLE_CATALOGUE = 2655,
  IDS_SV_NO_MANHOLE_CATALOGUE_CODES = 2656,  // %1 the manhole codes the web's nodes name
  // The details put after a pipe-section selection list that cannot be made: %1 "main" or
  // "branch" lines (2660, 2661), %2 the group name the web names.
  IDS_SV_GROUP_NOT_NAMED = 2657,             // %1 the lines
  IDS_SV_GROUP_UNKNOWN = 2658,               // %1 the lines, %2 the name
  IDS_SV_GROUP_EMPTY = 2659,                 // %1 the lines, %2 the name
  IDS_SV_GROUP_MAIN_LINES = 2660,
  IDS_SV_GROUP_BRANCH_LINES = 2661,
  IDS_SV_MANHOLE_CODE_UNKNOWN = 2662,        // %1 the node's manhole code
  // What a pipe class of the selection list lacks, told after a section that cannot be chosen:
  // %1 the class keyword, %2 the group, %3 the formula (2670, 2671), %4 the values that are 0
  // (2669, 2672 to 2674, joined by 2675), %5 the reason (2668 or nothing).
  IDS_SV_CLASS_ZERO_FIXED_VELOCITY = 2663,
  IDS_SV_CLASS_NO_FLOW = 2665,
  IDS_SV_CLASS_VALUES_NOT_ENTERED = 2668,
  IDS_SV_WORD_FLOW_AREA = 2669,
  IDS_SV_FORMULA_MANNING = 2670,
  IDS_SV_FORMULA_KUTTER = 2671,
  IDS_SV_WORD_WETTED_PERIMETER = 2672,
  IDS_SV_WORD_ROUGHNESS = 2673,
  IDS_SV_WORD_BARRELS = 2674,
  IDS_SV_WORD_LIST_SEPARATOR = 2675,
  IDS_SV_NO_CALCFIG = 2401,
  IDS_SV_BAD_MOUNTAIN_SLOPE = 2402,
  IDS_SV_NO_AVERAGE_RUNOFF = 2403,
  IDS_SV_NO_UNIT_SEWAGE = 2405,
  IDS_SV_NO_RUNOFF = 2406,
  IDS_SV_NO_RUNOFF_PER_HA = 2407,
  IDS_SV_INVERT_AND_SLANT_FIXED = 2412,
  IDS_SV_NO_STORM_FLOW = 2413,
  IDS_SV_NO_SEWAGE_FLOW = 2414,
  IDS_SV_NO_WETTED_PERIMETER = 2418,
  IDS_SV_BAD_WETTED_PERIMETER = 2419,
  IDS_SV_VJ_NOT_CONVERGED = 2420,
  IDS_SV_NO_RATIO_SET = 2421,
  IDS_SV_VELOCITY_AT_MAXIMUM = 2424,
  IDS_SV_PRESSURE_PIPE_VELOCITY = 2425,
  IDS_SV_BAD_SECTION_DATA = 2415,
  IDS_SV_GL_BEYOND_ROUTE = 2535,
  IDS_SV_GL_BAD_SPANNUM = 2536,
  IDS_SV_GL_TOO_MANY_POINTS = 2642,  // an interval giving more than a million points on one span
  IDS_SV_LOG_WRITE_FAILED = 2643,    // %1 the log file
  IDS_SV_IP_BEYOND_ROUTE = 2571,
  IDS_SV_LA_BEYOND_ROUTE = 2572,
  IDS_SV_IP_BAD_SPANNUM = 2600,
  IDS_SV_LA_BAD_SPANNUM = 2601,
  IDS_SV_AREAINQ_BAD_SPANNUM = 2602,
  IDS_SV_FIXINQ_BAD_SPANNUM = 2603,
  IDS_SV_MOUNTINQ_BAD_SPANNUM = 2604,
  IDS_SV_OUTQ_BAD_SPANNUM = 2605,
  IDS_SV_LA_NO_ELEVATION = 2620,
  IDS_SV_IP_NO_ELEVATION = 2621,
  IDS_SV_STYLE_REPLACED = 2625,
  IDS_SV_AREAOUTQ_BAD_SPANNUM = 2626,
  IDS_SV_ZERO_VELOCITY_DEPTH = 2634,
  IDS_SV_ICPINQ_INVALID = 2635,
  // Manholes, construction and design choices.
  IDS_SV_NO_MANHOLE_RECORD = 2316,
  IDS_SV_SPAN_INIT_FAILED = 2334,
  IDS_SV_NO_SECTION_CODE = 2353,
  IDS_SV_DROP_PIPE_FAILED = 2368,
  IDS_SV_NO_LARGER_SECTION = 2423,
  IDS_SV_UPPER_BELOW_MANHOLE = 2595,
  IDS_SV_LOWER_BELOW_MANHOLE = 2596,
  IDS_SV_BELOW_AREA_OUTFLOW = 2629,
  IDS_SV_BELOW_FIXED_OUTFLOW = 2630,
  IDS_SV_BLANK_MANHOLE_CODE = 2640,
  IDS_SV_BAD_ROUNDING_WAY = 2700,
  // Area sets, conversions, population and times of flow.
  IDS_SV_AREA_CONVERT_FAILED = 2358,
  IDS_SV_NO_CUMULATIVE_POPULATION = 2382,
  IDS_SV_NO_POPULATION_CONVERSION = 2383,
  IDS_SV_NO_ASSUMED_VELOCITY = 2385,
  IDS_SV_NO_ROUTE_VELOCITY = 2404,
  IDS_SV_NO_SEWAGE_FROM_AREA = 2408,
  IDS_SV_NO_VELOCITY_MODE = 2409,
  IDS_SV_NO_AREA_VELOCITY = 2410,
  IDS_SV_NO_ROUTE_CLASS_VELOCITY = 2411,
  IDS_SV_NO_ROUTE_LENGTH = 2417,
  IDS_SV_ZERO_RATIO_BASE = 2529,
  IDS_SV_ROUTE_NOT_DESIGNED = 2590,
  IDS_SV_ROUTE_VELOCITY_ADOPTED = 2591,
  IDS_SV_OUTFLOW_EXCEEDS_AREA = 2631,
  IDS_SV_LIST_NOT_FINITE = 2798,
};

}  // namespace dw::solver
