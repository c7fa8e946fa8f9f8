#pragma once
// The texts of the calculation, warning and longitudinal-design dialogs (both languages), in
// this library's own string table. The ids below 9000 are the program's; 9780-9819 are this
// library's own.
#include <cstdint>
#include <string>

#include "base/app/module.h"
#include "base/app/user_interface.h"

namespace dw::calcdlg {

enum : uint32_t {
  IDS_ROUTE_NOT_FOUND = 2134,       // %1 the route number
  IDS_NO_CALC_STYLE = 2185,
  IDS_STAIRS_FAILED = 2238,
  IDS_OUTPUT_FILE_MISSING = 2407,
  IDS_LOG_FILTER = 2416,            // %s the kind of file
  IDS_LOG_CHOOSER_TITLE = 2420,
  IDS_GRADE_ROUTE_NOT_FOUND = 2497,  // %1 the route number
  IDS_MODE_UNACCOUNTED = 2799,
  IDS_MODE_UNKNOWN = 2800,
  IDS_MODE_FIRST = 2801,            // to 2806: "wbcalsta" 1 to 6
  IDS_WARNING_SETTINGS = 2808,
  IDS_CALCULATION_LOG = 2974,
  IDS_DIAMETER_NOT_POSITIVE = 4059,
  IDS_DIAMETER_INVALID = 4060,
  // The value lists of the route settings (items separated by line feeds).
  IDS_FLOW_FORMULAS = 2177,
  IDS_VELOCITY_CALCULATIONS = 2178,
  IDS_SIMULATIONS = 2179,
  IDS_JOINING_METHODS = 2180,
  IDS_PLANNED_GL = 2013,
  IDS_EXISTING_GL = 2012,
  // This library's own.
  IDS_NOT_A_NUMBER = 9780,          // %1 the field
  IDS_OUT_OF_RANGE = 9781,          // %1 the field, %2 the lowest, %3 the highest
  IDS_TEMP_COVER = 9782,
  IDS_MAX_STEP = 9783,
  IDS_SPLIT_INTERVAL = 9784,
  IDS_WATER_LEVEL_RATIO = 9785,
  IDS_OSMOTIC_COEFFICIENT = 9786,
  IDS_CONDUCTIVITY = 9787,
  // Dialog toolbar labels.
  IDS_TOOL_ADD = 9790,
  IDS_TOOL_INSERT = 9791,
  IDS_TOOL_DELETE = 9792,
  IDS_TOOL_CURSOR_DOWN = 9793,
  IDS_TOOL_CALCULATION = 9794,
  IDS_TOOL_OK = 9795,
  IDS_TOOL_CANCEL = 9796,
  IDS_TOOL_LINE_UP = 9797,
  IDS_TOOL_LINE_DOWN = 9798,
  IDS_TOOL_TOP = 9799,
  IDS_TOOL_BOTTOM = 9800,
};

ModuleHandle GetCalcDialogsModuleHandle();
std::wstring LoadCalcString(uint32_t id);
// The string with "%1" to "%3" replaced.
std::wstring FormatCalcString(uint32_t id, const std::wstring& a1, const std::wstring& a2 = {},
                              const std::wstring& a3 = {});
// A message box with the OK button; the caption is the program's product name.
void ShowCalcMessage(const std::wstring& text, MsgIcon icon = MsgIcon::None);

}  // namespace dw::calcdlg
