#pragma once
// The texts of the web frame and its web view (both languages).
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw {

enum : uint32_t {
  IDS_WF_PRINT_TITLE = 9900,   // the print job's and the preview's title
  IDS_WF_ROUTE_NUMBER = 9901,
  IDS_WF_DESTINATION = 9902,
  IDS_WF_SPAN_COUNT = 9903,
  IDS_WF_ROUTE_LENGTH = 9904,
  // Export web data (882).
  IDS_WF_EXPORT_TITLE = 9910,
  IDS_WF_EXPORT_SECTIONS = 9911,
  IDS_WF_EXPORT_MANHOLES = 9912,
  // Bottom Level Settings (884).
  IDS_WF_STEP_TITLE = 9920,
  IDS_WF_STEP_GROUP = 9921,
  IDS_WF_STEP_SEEK = 9922,
  IDS_WF_STEP_UPPER = 9923,
  IDS_WF_STEP_LOWER = 9924,
  IDS_WF_STEP_GRADIENT = 9925,
  IDS_WF_STEP_POSITION = 9926,
  IDS_WF_STEP_ROUND_UP = 9927,
  IDS_WF_STEP_DROP_PIPE = 9928,
  IDS_WF_MANHOLE_CENTER = 2142,
  IDS_WF_MANHOLE_EDGE = 2143,
  IDS_WF_DROP_ROUND = 2144,
  IDS_WF_DROP_UP = 2145,
  IDS_WF_DROP_TRUNCATE = 2146,
  IDS_WF_BOTTOM_ROUND = 2147,
  IDS_WF_STEP_NONE = 2148,
  IDS_WF_STEP_CENTER = 2149,
  IDS_WF_STEP_TOP = 2150,
  IDS_WF_STEP_BOTTOM = 2151,
  // Main line Auto Settings (885).
  IDS_WF_MAIN_TITLE = 9930,
  IDS_WF_MAIN_NONE = 9931,
  IDS_WF_MAIN_AREA = 9932,
  IDS_WF_MAIN_CONVERTED = 9933,
  IDS_WF_MAIN_OUTFLOW = 9934,
  IDS_WF_MAIN_HOUSES = 9935,
  IDS_WF_MAIN_CRITERIA = 9936,
  IDS_WF_MAIN_INCLUDE = 9937,
  IDS_WF_ENTER_NUMBER = 9938,
  // Web Allowable Settings (883).
  IDS_WF_ALLOW_TITLE = 9940,
  IDS_WF_ALLOW_VELOCITY = 9941,
  IDS_WF_ALLOW_INITIAL = 9942,
  IDS_WF_ALLOW_MIN = 9943,
  IDS_WF_ALLOW_MAX = 9944,
  IDS_WF_ALLOW_COVER = 9945,
  IDS_WF_ALLOW_MAIN_MAX = 9946,
  IDS_WF_ALLOW_SUB_MAX = 9947,
  // Determine the Pipe Section Order (887).
  IDS_WF_ORDER_TITLE = 9950,
  IDS_WF_ORDER_GROUP = 9951,
  IDS_WF_ORDER_MAIN = 9952,
  IDS_WF_ORDER_SUB = 9953,
  // Other Settings (886): the check boxes in the order of CWebOtherSetForm's flags, then the rest.
  IDS_WF_OTHER_TITLE = 9960,
  IDS_WF_OTHER_AUTO_FULL_V = 9961,
  IDS_WF_OTHER_ROUND_V = 9962,
  IDS_WF_OTHER_SAME_SECTION = 9963,
  IDS_WF_OTHER_SAME_SLOPE = 9964,
  IDS_WF_OTHER_DIVIDE_PRESSURE = 9965,
  IDS_WF_OTHER_AVOID = 9966,
  IDS_WF_OTHER_MHOLE_CLASS = 9967,
  IDS_WF_OTHER_MHOLE_DEPTH = 9968,
  IDS_WF_OTHER_INSIDE_EDGE = 9969,
  IDS_WF_OTHER_NO_FOUNDATION = 9970,
  IDS_WF_OTHER_KCH = 9971,
  IDS_WF_OTHER_JUNCTION = 9972,
  IDS_WF_OTHER_INTERMEDIATE = 9973,
  IDS_WF_OTHER_DIAMETER = 9974,
  IDS_WF_OTHER_DEPTH = 9975,
  IDS_WF_OTHER_RATIO = 9976,
  // Windows (33025).
  IDS_WF_WINDOWS_TITLE = 9980,
  IDS_WF_WINDOWS_ACTIVATE = 9981,
  IDS_WF_WINDOWS_SAVE = 9982,
  IDS_WF_WINDOWS_CLOSE = 9983,
  IDS_WF_WINDOWS_OK = 9984,
  // The web grid's refusal of a number of spans below 1.
  IDS_WF_SPAN_COUNT_ZERO = 2454,
  // The web grid's Fix command: on menus and toolbars, on the ribbon, and its subject when the
  // selection is not one fixable row.
  IDS_WF_FIXING = 2065,
  IDS_WF_UNFIXING = 2066,
  IDS_WF_FIX_RIBBON = 2860,
  IDS_WF_UNFIX_RIBBON = 2861,
  IDS_WF_CELL = 2510,
  IDS_WF_UNIT_QR = 3305,
  IDS_WF_UNIT_HA = 3307,
  IDS_WF_UNIT_HOUSES = 3308,
  // The web frame's title: the web alone, or the selected route of the web.
  IDS_WF_TITLE_WEB = 105,    // "Web(%1)"
  IDS_WF_TITLE_ROUTE = 106,  // "Route(%2) of Web(%1)"
};

ModuleHandle GetWebFrameModuleHandle();
std::wstring LoadWebFrameString(uint32_t id);

}  // namespace dw
