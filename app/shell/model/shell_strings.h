#pragma once
// The main program's own texts (both languages), in its module's string table.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::shell {

enum : uint32_t {
  IDS_EXTERNAL_PROGRAM_FAILED = 2373,
  IDS_RECOVERED_FROM_AUTOSAVE = 2634,
  IDS_AUTOSAVE_NOT_FOUND = 2635,
  IDS_LAUNCH_MANHOLE_DB_EDITOR = 2943,
  IDS_LAUNCH_PIPE_SECTION_DB_EDITOR = 2944,
  IDS_LAUNCH_LONGITUDINAL_FORMAT_EDITOR = 2945,
  IDS_LAUNCH_LONGITUDINAL_SECTION_VIEWER = 2946,
  IDS_LAUNCH_CLASSIC = 2947,
  IDS_OPEN_SUPPORT_FOLDER = 2948,
  IDS_SUPPORT_FILE_HEADING = 2411,
  IDS_ROUTE_COLUMNS_FIXED = 2598,
  IDS_DISPLAY_ITEMS_NEXT_OPEN = 2599,
  IDS_INFORMATION = 2619,
  IDS_MERGE_CONVERSION_FAILED = 2455,
  IDS_ENTER_INTEGER_RANGE = 2626,  // %1 lowest, %2 highest
  IDS_INPUT_ERROR = 2627,
  IDS_CONFIRMATION = 2641,
  IDS_PREFERENCES = 2960,
  IDS_CONFIRM_FORMAT_TITLE = 3188,
  IDS_ERROR_CAPTION = 3352,
  IDS_RESULT_CAPTION = 3353,
  IDS_FILE_NOT_FOUND = 4013,  // %1 the file
  IDS_GRID_LAYOUT_RESET = 4016,
  IDS_FORMAT_MISSING = 4022,
  IDS_RESET_DIALOG_QUESTION = 4043,
  IDS_RESET_DIALOG_FAILED = 4044,
  IDS_RESET_DIALOG_DONE = 4045,
  IDS_FOLDER_NOT_FOUND = 4050,  // %1 the folder
  IDS_MOVE_SUPPORT_FILES = 4051,
  IDS_SHOW_CONFIRMATION_VIEW = 4055,
  IDS_SET_UP_FORMAT = 4056,
  // The program's own.
  IDS_RECOVERY_COPY_KEPT = 9301,  // %1 the auto-save file of the previous run
  IDS_COMMAND_LINE_HELP = 9302,
  IDS_UNKNOWN_OPTION = 9303,  // %1 an argument beginning with "-" that is no switch and no file
  IDS_CREATE_VIEW_FAILED = 9620,  // a data or section view's frame could not be made
  IDS_WINDOW_NOT_AVAILABLE = 10400,  // a command's window that is not part of the program yet
  IDS_DRAW_DIGITS_MISSING = 10401,   // the web has no digit record of the longitudinal section
  IDS_SHEET_DIGITS_MISSING = 10402,  // ... of the flow report
  // An output file the support set's program (the Excel Application) did not open: %1 the file,
  // %2 the program, %3 how it ended (one of the four texts after it).
  IDS_SPREADSHEET_DID_NOT_OPEN = 10403,
  IDS_SPREADSHEET_NOT_STARTED = 10404,
  IDS_SPREADSHEET_EXIT_STATUS = 10405,  // %1 the exit status
  IDS_SPREADSHEET_ENDED_ABNORMALLY = 10406,
  // ... nor the desktop's application for it: %1 the file, %2 how xdg-open ended (one of the
  // three texts after it).
  IDS_DESKTOP_DID_NOT_OPEN = 10407,
  IDS_OPENER_NOT_STARTED = 10408,
  IDS_OPENER_EXIT_STATUS = 10409,  // %1 the exit status
  IDS_OPENER_ENDED_ABNORMALLY = 10410,
  // The project file prompts' filters (a save lists both encodings, an open one entry for both),
  // and the web export's.
  IDS_PROJECT_SAVE_FILTER = 10411,
  IDS_PROJECT_OPEN_FILTER = 10412,
  IDS_WEB_EXPORT_FILTER = 10413,
};

// The program's module, made on first use.
ModuleHandle GetShellModuleHandle();
// The text of an id of the program's table in the language in effect.
std::wstring LoadShellString(uint32_t id);

}  // namespace dw::shell
