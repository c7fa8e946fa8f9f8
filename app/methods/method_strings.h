#pragma once
// The texts of the method editors, the add dialog, the common parameters and the velocity
// dialogs (both languages), in the methods' own string table. The ids below 9000 are the
// program's; 9480-9519 are this library's own.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::methods {

enum : uint32_t {
  IDS_TREATMENT_TYPES = 2017,       // "Sanitary,Agricultural,Storm,Combined"
  IDS_COEFFICIENT_SET = 2130,
  IDS_RANGE = 2139,                 // %1 the item, %2 the lowest, %3 the highest
  IDS_PROCESSING_FORMULA = 2176,
  IDS_DUPLICATE = 2184,             // %1 the kind of name
  IDS_PROCESS_NAME = 2187,
  IDS_SUFFIX_UNIT_SEWAGE = 2206,
  IDS_SUFFIX_POPULATION = 2207,
  IDS_SUFFIX_EXPERIMENTAL = 2210,
  IDS_SUFFIX_COMBINED_FLOW = 2211,
  IDS_SUFFIX_LINEAR = 2212,
  IDS_SUFFIX_RIVER = 2213,
  IDS_STORM = 2216,
  IDS_ARRIVAL_MODE_FIRST = 2226,    // to 2230: the five arrival-time modes in order
  IDS_ADDITIONAL_AREA_METHOD = 2232,
  IDS_COMBINED_FLOW_AREA_METHOD = 2234,
  IDS_RIVER_AREA_METHOD = 2235,
  IDS_SETTING_ITEMS = 2334,
  IDS_NUMBER_OF_DIGITS = 2335,
  IDS_ROUNDING_ENTRIES = 2336,      // "Rounding off\nRounding down\nRounding up\nNone\n"
  IDS_ROUNDING = 2337,
  IDS_SUFFIX_RATIONAL_1 = 2927,     // 2928, 2929: rational methods 2 and 3
  IDS_REFERENCE_COEFFICIENT_SET = 3132,
  IDS_METHOD_COUNTER = 3287,        // "Method %1"
  IDS_RATIONAL_COUNTER = 3288,      // " - %1"
  IDS_ADDITIONAL_AREA = 3289,
  IDS_ASSUMED_VELOCITY = 3290,
  IDS_DRAINAGE_AREA = 3291,
  IDS_CONCENTRATION_TIME = 3292,
  IDS_UNIT_FORMAT = 3299,          // "[%1]": a unit in a grid heading
  IDS_UNIT_MIN = 3303,
  IDS_UNIT_MPS = 3304,
  IDS_UNIT_HA = 3307,
  // This library's own.
  IDS_NOT_A_NUMBER = 9480,          // %1 the field's label
  IDS_MAIN_LINE_VELOCITY = 9481,
  IDS_BRANCH_LINE_VELOCITY = 9482,
  IDS_INFLOW_TIME = 9483,
  IDS_FLOW_PER_PERSON = 9484,
  IDS_TIME_STEP = 9485,
  IDS_CALC_TIME_STEP = 9486,
  IDS_VELOCITY_CHANGE_RATE = 9487,
  // The method list.
  IDS_AGRICULTURAL = 2154,
  IDS_PROCESS_TYPE = 2188,
  IDS_CALCULATION_FORMULA = 2189,
  IDS_SUFFIX_YOKOHAMA = 2208,
  IDS_COMBINED = 2214,
  IDS_SANITARY = 2215,
  IDS_REFERENCED_METHOD = 2498,
  IDS_NO_SANITARY_OR_STORM = 2762,
  IDS_SPAN = 2827,
  IDS_REFERENCE = 3245,
  IDS_DEFAULT_SANITARY = 3246,      // 3247 storm, 3248 combined, 3249 agricultural
  IDS_USED_AT = 3284,               // %1 the joined labels
  IDS_USAGE_SEPARATOR = 3285,
  IDS_METHOD_NOT_CREATED = 9540,    // %1 the method's name
  IDS_METHOD_NOT_DELETED = 9541,    // %1 the method's name
  // The digit and subsidy dialogs.
  IDS_SLOPE_ROUNDINGS = 2431,       // six entries, each ended by a line feed
  IDS_SLOPE = 9542,
  IDS_PIPE_SIZE_CRITERIA = 9543,
  IDS_OUTFLOW_CRITERIA = 9544,
  IDS_AREA_CRITERIA = 9545,
  // The storm formula editors' constants.
  IDS_CONST_A_LOWER = 9546,
  IDS_CONST_B = 9547,
  IDS_CONST_M = 9548,
  IDS_CONST_N = 9549,
  IDS_RAIN_FREQ_F = 9550,
  IDS_RAIN_FREQ_COEF_E = 9551,
  IDS_CONST_A_UPPER = 9552,
  IDS_CONST_E = 9553,
  IDS_RAIN_FREQ_P = 9554,
  IDS_RAIN_INTENSITY_R = 9555,
  IDS_GROUND_GRADIENT_S = 9556,
  IDS_CONST_F = 9557,
  IDS_CONST_G = 9558,
  // The method list's window and the toolbars of its dialogs.
  IDS_TOOL_OK = 2991,
  IDS_TOOL_CANCEL = 2992,
  IDS_TOOL_ADD = 2996,
  IDS_TOOL_DELETE = 2997,
  IDS_TOOL_INSERT = 3002,
  IDS_TOOL_CURSOR_DOWN = 3185,
  IDS_TOOL_EDIT = 2462,
  IDS_TITLE_SVPERAREA = 3007,       // 3008-3016 by kind, 3017 the rational methods 2 and 3; %1 the action
  IDS_METHOD_LIST = 9680,
  IDS_COMMON_PARAMETERS_BUTTON = 9681,
};

// The methods' module, made on first use.
ModuleHandle GetMethodsModuleHandle();
// The text of an id of the methods' table in the language in effect.
std::wstring LoadMethodString(uint32_t id);
// The pattern with each %1, %2 and %3 replaced by its argument, in one pass.
std::wstring FormatMethodString(uint32_t id, const std::wstring& a1, const std::wstring& a2 = {},
                                const std::wstring& a3 = {});

}  // namespace dw::methods
