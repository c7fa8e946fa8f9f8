#pragma once
// The texts of the main program's project, web and catalogue dialogs (both languages), in the
// dialogs' own string table.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::dialogs {

enum : uint32_t {
  IDS_ATTRIBUTE = 2008,
  IDS_TREATMENT_TYPES = 2017,       // "Sanitary,Agricultural,Storm,Combined"
  IDS_MANHOLE_CODE = 2018,
  IDS_WARNING = 2076,
  IDS_FILE_FILTER = 2127,           // %1 kind name, %2 extension
  IDS_FILE_SELECTION_TITLE = 2128,  // %1 kind name
  IDS_AGRICULTURAL = 2154,
  IDS_MANHOLE_NAME = 2190,
  IDS_COMBINED = 2214,
  IDS_SANITARY = 2215,
  IDS_STORM = 2216,
  IDS_SPAN_DESIGN_VIEW = 2284,
  IDS_DUPLICATE_WEB_NAME = 2482,
  IDS_MANHOLE_FILE = 2486,
  IDS_MANHOLE_EXTENSION = 2487,
  IDS_SECTION_FILE = 2488,
  IDS_SECTION_EXTENSION = 2489,
  IDS_PIPE_CLASS = 2701,
  IDS_MAIN_LINE = 2759,
  IDS_BRANCH_LINE = 2760,
  IDS_SHAPE_PIPE = 2743,  // to 2747: the five shape kinds in order
  IDS_FOLDER_NAME = 2792,
  IDS_DRAWING_FORMAT_FILTER = 2823,
  IDS_SHEET_FORMAT_FILTER = 2836,
  IDS_FILE_NAME = 2793,
  IDS_PROJECT_NAME = 2832,
  IDS_CITY_NAME = 2833,
  IDS_SETTING_FILES_FILTER = 2877,
  IDS_INITIAL_VALUE = 2888,
  IDS_SPAN_VIEW = 2941,
  IDS_LIST = 3006,
  IDS_NAME = 3268,
  IDS_PIPE_SECTION_DB = 3330,
  IDS_DO = 3355,
  IDS_DO_NOT = 3356,
  IDS_LONGITUDINAL_FORMAT = 3359,
  IDS_FLOW_REPORT_FORMAT = 3360,
  IDS_FLOW_REPORT_FILTER = 3361,
  IDS_COLLECTION = 3362,
  IDS_SECTION_GROUP_NAME = 3369,
  IDS_MANHOLE_DB = 3370,
  IDS_GL_AUTO_INTERPOLATION = 3371,
  IDS_SPAN_AUTO_DIVIDE = 3372,
  IDS_DESIGN_COMPANY = 3373,
  IDS_SECTION_DB_FILTER = 3374,
  IDS_MANHOLE_DB_FILTER = 3375,
  IDS_FLOW_METHOD_NAME = 3381,
  IDS_DROP_PIPE_AUTO = 3413,
  IDS_DROP_PIPE_MAX = 3414,
  IDS_DONT_SHOW_AGAIN = 4046,
  IDS_IS_IT_OK = 4047,
  IDS_DELETE_REGISTERED_DATA = 4048,
  IDS_FLOW_END_NAME_FAILED = 2438,
};

// The dialogs' module, made on first use.
ModuleHandle GetDialogsModuleHandle();
// The text of an id of the dialogs' table in the language in effect.
std::wstring LoadDialogString(uint32_t id);

}  // namespace dw::dialogs
