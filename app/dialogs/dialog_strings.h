#pragma once
// The texts of the main program's project, web and catalogue dialogs (both languages), in the
// dialogs' own string table.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::dialogs {

enum : uint32_t {
  IDS_TREATMENT_TYPES = 2017,       // "Sanitary,Agricultural,Storm,Combined"
  IDS_MANHOLE_CODE = 2018,
  IDS_WARNING = 2076,
  IDS_FILE_FILTER = 2127,           // %1 kind name, %2 extension
  IDS_FILE_SELECTION_TITLE = 2128,  // %1 kind name
  IDS_AGRICULTURAL = 2154,
  IDS_MANHOLE_NAME = 2190,
  IDS_SPAN_DESIGN_VIEW = 2284,
  IDS_DUPLICATE_WEB_NAME = 2482,
  IDS_MANHOLE_FILE = 2486,
  IDS_MANHOLE_EXTENSION = 2487,
  IDS_SECTION_FILE = 2488,
  IDS_SECTION_EXTENSION = 2489,
  IDS_PIPE_CLASS = 2701,
  IDS_SHAPE_PIPE = 2743,  // to 2747: the five shape kinds in order
  IDS_FOLDER_NAME = 2792,
  IDS_DRAWING_FORMAT_FILTER = 2823,
  IDS_SHEET_FORMAT_FILTER = 2836,
  IDS_FILE_NAME = 2793,
  IDS_SPAN_VIEW = 2941,
  IDS_NAME = 3268,
  IDS_DONT_SHOW_AGAIN = 4046,
  IDS_IS_IT_OK = 4047,
  IDS_DELETE_REGISTERED_DATA = 4048,
};

// The dialogs' module, made on first use.
ModuleHandle GetDialogsModuleHandle();
// The text of an id of the dialogs' table in the language in effect.
std::wstring LoadDialogString(uint32_t id);

}  // namespace dw::dialogs
