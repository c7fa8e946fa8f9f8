#pragma once
// The texts of the extraction condition, percolation and drawing output file dialogs (both
// languages), in this library's own string table. Ids below 10000 are the program's; 10010-10099
// are this library's own.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::outdlg {

enum : uint32_t {
  IDS_SPECIFY_FOLDER = 2522,
  IDS_SPECIFY_BASE_FILE = 2523,
  IDS_SPECIFY_FILE = 2524,
  IDS_NAME_TOO_LONG = 2526,
  IDS_INLET_TYPE_FIRST = 2665,  // to 2669
  IDS_SECTION_BASE_NAME = 3005,  // %1 the project, %2 the web
  IDS_SHEET_CONDITIONS_NAMED = 3389,  // %1 the name
  IDS_INVALID_FILE_NAME = 4038,  // %1 the refused characters
  // Captions and labels.
  IDS_TARGET = 10010,
  IDS_SHEET_CONDITIONS = 10011,
  IDS_FILTER_ROUTE_CLASS = 10012,
  IDS_MAIN_LINE = 10013,
  IDS_BRANCH_LINE = 10014,
  IDS_FILTER_ROUTE_ATTRIBUTES = 10015,
  IDS_NEWLY = 10016,
  IDS_EXISTING = 10017,
  IDS_PLANNED = 10018,
  IDS_FILTER_SPAN_ATTRIBUTES = 10019,
  IDS_NO_SUBSIDY = 10020,
  IDS_SUBSIDY = 10021,
  IDS_FILTER_DIAMETER = 10022,
  IDS_NOMINAL_DIAMETER = 10023,
  IDS_WIDTH = 10024,
  IDS_FILTER_COVER = 10025,
  IDS_COVERING = 10026,
  IDS_FILTER_DEPTH = 10027,
  IDS_DIGGING_DEPTH = 10028,
  IDS_ALL_CONDITIONS = 10029,
  IDS_ANY_CONDITION = 10030,
  IDS_ROUTE = 10031,
  IDS_SPAN = 10032,
  IDS_AVERAGE = 10033,
  IDS_MAX = 10034,
  IDS_TARGET_LABEL = 10035,
  IDS_MODE_LABEL = 10036,
  IDS_M_OR_MORE = 10037,
  IDS_FILTER_ADDED_AREA = 10038,
  IDS_ADDED_AREA = 10039,
  IDS_PERCOLATION_AMOUNT = 10040,
  IDS_SPECIFIC_INFILTRATION = 10041,
  IDS_K_LABEL = 10042,
  IDS_H_LABEL = 10043,
  IDS_D_LABEL = 10044,
  IDS_W_LABEL = 10045,
  IDS_L_LABEL = 10046,
  IDS_VARIABLE = 10047,  // %1 the letter
  IDS_TYPE_LABEL = 10048,
  IDS_FORMULA_LABEL = 10049,
  IDS_COEFFICIENT_FORMULA = 10050,  // %1 the letter
  IDS_CALCULATE = 10051,
  IDS_CLOSE = 10052,
  IDS_COEFFICIENT_A = 10053,
  IDS_OUTPUT_FILE = 10054,
  IDS_OUTPUT_RANGE = 10055,
  IDS_ALL = 10056,
  IDS_SPECIFY_PAGE = 10057,
  IDS_CURRENT_PAGE = 10058,
  IDS_START = 10059,
  IDS_END = 10060,
  IDS_FOLDER = 10061,
  IDS_BASE_FILE = 10062,
  IDS_FILE = 10063,
  IDS_INFORMATION = 10064,
  IDS_AUTHOR = 10065,
  IDS_DEPARTMENT = 10066,
  IDS_LAYER = 10067,
  IDS_RESTORE_INITIAL = 10068,
  IDS_OK = 10069,
  IDS_CANCEL = 10070,
  IDS_CONDITIONS = 10071,
  IDS_ENTER_NUMBER = 10072,
};

ModuleHandle GetOutputDialogsModuleHandle();
std::wstring LoadOutString(uint32_t id);
// The string with "%1" and "%2" replaced.
std::wstring FormatOutString(uint32_t id, const std::wstring& a1, const std::wstring& a2 = {});

}  // namespace dw::outdlg
