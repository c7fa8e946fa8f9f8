#pragma once
// The texts of the shell's own dialog windows that carry a string id: the Select Layout and
// copy dialogs and the range-data windows.
#include <cstdint>
#include <string>

namespace dw::shell {

enum : uint32_t {
  IDS_COPY_NAME_SUFFIX = 2069,     // appended to the copied layout's shown name
  IDS_SETTING_LABEL = 2680,        // "Setting name:"
  IDS_SETTING_NAME_CAPTION = 2681,
  IDS_START_DISTANCE = 2682,
  IDS_END_DISTANCE = 2683,
  IDS_DRAW_MODE = 2684,
  IDS_DRAW_MODE_ENTRIES = 2685,    // "Draw", "Not draw", one a line
  IDS_SECTION_TEXT = 2687,
  IDS_FIX_FLAG = 2688,
  IDS_ITEM_NUMBER = 2689,
  IDS_SETTING_NAME = 2690,
  IDS_INPUT_INVALID = 2141,
  IDS_DUPLICATE_VALUE = 2184,      // %1 the item
  IDS_DUPLICATE_SETTING = 2694,
  IDS_LOWER_LIMIT = 2696,
  IDS_LOWER_STANDARD = 2697,
  IDS_LIMIT_STANDARDS = 2698,      // "<", "<=", one a line
  IDS_UPPER_LIMIT = 2699,
  IDS_UPPER_STANDARD = 2700,
  IDS_PIPE_CLASS = 2701,
  IDS_AUTO_SETTING_FILTER = 2695,
  IDS_INITIALIZE_GROUP = 2702,     // %1 the group
  IDS_PIPE_CLASS_MISSING = 3128,
  IDS_PIPE_CLASS_DUPLICATE = 3129, // %1 the pipe class
  IDS_RENAME_LABEL = 2998,
  IDS_CONFIRM_DELETION = 3174,
  IDS_RENAME_CAPTION = 3177,       // %1 the layout
  IDS_ENTER_CONFIGURATION_NAME = 3325,
  IDS_NEW_LAYOUT_LABEL = 3384,
  IDS_ENTER_LAYOUT_NAME = 4018,
  IDS_DUPLICATE_LAYOUT_NAME = 4019,
  IDS_REMOVE_LAYOUT = 4020,        // %1 the layout
  IDS_NOT_NEGATIVE = 4034,
  IDS_FILE_NOT_WRITTEN = 9590,     // %1 the path
};

std::wstring LoadShellDialogString(uint32_t id);
// The string with %1 replaced.
std::wstring LoadShellDialogString(uint32_t id, const std::wstring& arg1);

}  // namespace dw::shell
