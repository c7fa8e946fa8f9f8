#pragma once
// The manhole editor's texts in both languages, by the ids its messages, settings, column
// headings, menus and dialogs have always used. Ids of this program's own making lie in
// 14300-14399.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::shaft {

enum : uint32_t {
  IDS_MAIN_PROGRAM_MISSING = 102,
  IDS_DOC_STRING = 128,
  IDS_SECTION_SETTINGS = 262,
  IDS_SECTION_SUPPORT_FILES = 272,
  IDS_USER_FOLDER_MISSING = 480,
  IDS_SUPPORT_FOLDER_MISSING = 481,
  IDS_INSTALL_FOLDER_MISSING = 487,
  IDS_REGISTRY_KEY_MISSING = 491,
  IDS_CONFIGURATION_CAPTION = 493,
  IDS_SELECT_SUPPORT_FOLDER = 494,
  IDS_UPDATE_SUPPORT_FILES = 495,
  IDS_DEFAULT_FILE_FILTER_OPT = 496,
  IDS_CHECK_FILE_UPDATE = 497,
  IDS_INTENTION = 2002,
  IDS_TARGET_APP_NAME = 2003,
  IDS_TARGET_APP_VERSION = 2004,
  IDS_CREATE_MANHOLE_FAILED = 2008,
  IDS_READ_MANHOLE_FAILED = 2023,
  IDS_IMPORT_FILTER = 2024,
  IDS_REMOVE_MANHOLE_FAILED = 2025,
  IDS_FIND_TITLE = 2026,
  IDS_OTHER_KIND_OF_DATA = 2035,
  IDS_DUPLICATE_CODE = 2041,
  IDS_DUPLICATE_CHECK_DONE = 2042,
  // Column headings 2048-2065, 2088, 2090, 2092-2102, 2108, 2111.
  IDS_COL_ORDER = 2048,
  IDS_CHECK_LABEL = 2066,
  IDS_CLEAR_VALUE = 2067,
  IDS_DELETE_ROW = 2068,
  IDS_LOCK_PANES = 2069,
  IDS_UNLOCK_PANES = 2070,
  IDS_VALUE_SUPPORT_FOLDER = 2073,
  IDS_FILE_NOT_FOUND = 2074,
  IDS_SELECT_DEFAULT_FILE = 2075,
  IDS_FILE_REQUIRED = 2076,
  IDS_VALUE_DEFAULT_FILE = 2077,
  IDS_DEFAULT_FILE_NAME = 2078,
  IDS_DEFAULT_FILE_EXT = 2079,
  IDS_DEFAULT_FILE_FILTER = 2080,
  IDS_VALUE_WINDOW_RECT = 2081,
  IDS_VALUE_WINDOW_MAXIMIZE = 2082,
  IDS_IMPORT_FAILED = 2083,
  IDS_NEW_TITLE = 2084,
  IDS_IMPORT_TITLE = 2085,
  IDS_TOOLBAR_NORMAL = 2086,
  IDS_CONTROL_BARS = 2087,
  IDS_FIND_NOT_FOUND = 2089,
  IDS_VALUE_USER_PATH = 2203,
  // Menu commands (the ids the program has always had).
  IDS_MENU_NEW = 57600,
  IDS_MENU_OPEN = 57601,
  IDS_MENU_SAVE = 57603,
  IDS_MENU_SAVE_AS = 57604,
  IDS_MENU_EXIT = 57665,
  IDS_MENU_CUT = 57635,
  IDS_MENU_COPY = 57634,
  IDS_MENU_PASTE = 57637,
  IDS_MENU_REMOVE = 57632,
  IDS_MENU_SELECT_ALL = 57642,
  IDS_MENU_SELECT_ROW = 32786,
  IDS_MENU_FIND_ALL = 57636,
  IDS_MENU_FIND_COLUMN = 32788,
  IDS_MENU_LOCK = 32789,
  IDS_MENU_INSERT_ROW_POPUP = 32790,
  IDS_MENU_INSERT_ROW = 32771,
  IDS_MENU_DELETE_ROW = 32772,
  IDS_MENU_MOVE_RIGHT = 32774,
  IDS_MENU_MOVE_DOWN = 32775,
  IDS_MENU_IMPORT = 32776,
  IDS_MENU_DUPLICATE_CHECK = 32779,
  IDS_MENU_INFILTRATION = 32794,
  IDS_MENU_FILE_SETTINGS = 32825,
  IDS_MENU_HELP = 57666,
  IDS_MENU_ABOUT = 57664,
  IDS_MENU_TOOLBAR = 59392,
  IDS_MENU_STATUS_BAR = 59393,
  // This program's own.
  IDS_MENU_FIND = 14300,
  IDS_MENU_FILE = 14301,
  IDS_MENU_EDIT = 14302,
  IDS_MENU_TOOLS = 14303,
  IDS_MENU_OPTION = 14304,
  IDS_MENU_HELP_TOP = 14305,
  IDS_MENU_MOVE_CELL = 14306,
  IDS_OPEN_FILTER = 14307,
  IDS_SAVE_CHANGES = 14308,
  IDS_MENU_VIEW = 14309,
  // Dialog 152, the infiltration calculator: its caption and labels.
  IDS_CALC_TITLE = 14310,
  IDS_CALC_TYPE = 14311,
  IDS_CALC_FORMULA = 14312,
  IDS_CALC_A_FORMULA = 14313,
  IDS_CALC_B_FORMULA = 14314,
  IDS_CALC_C_FORMULA = 14315,
  IDS_CALC_K = 14316,
  IDS_CALC_H = 14317,
  IDS_CALC_D = 14318,
  IDS_CALC_W = 14319,
  IDS_CALC_L = 14320,
  IDS_CALC_VARIABLE = 14321,  // "%1": the variable's letter
  IDS_CALC_RUN = 14322,
  IDS_CALC_CANCEL = 14323,
  // Dialog 247, File Settings.
  IDS_OPT_TITLE = 14330,
  IDS_OPT_SUPPORT_FOLDER = 14331,
  IDS_OPT_BROWSE1 = 14332,
  IDS_OPT_DEFAULT_FILE = 14333,
  IDS_OPT_BROWSE2 = 14334,
  // Status prompts and tooltips ("prompt\ntooltip") of the program's own commands: the command's
  // id less 32771 from this base (32771-32794), and 32825 at its end.
  IDS_PROMPT_FIRST = 14340,
  IDS_PROMPT_FILE_SETTINGS = 14364,
  IDS_VALUE_NOT_A_NUMBER = 14370,
  IDS_VALUE_NEGATIVE = 14371,
  // The inlet types of the calculator 2103-2107.
  IDS_INLET_TYPE_FIRST = 2103,
};

ModuleHandle GetShaftModuleHandle();
std::wstring LoadShaftString(uint32_t id);
// The status-bar prompt (or the tooltip) of one of the program's own commands; empty for
// another command.
std::wstring ShaftCommandPrompt(int32_t command, bool tooltip);
// The text with every "%1" replaced.
std::wstring FormatShaftString(uint32_t id, const std::wstring& first);
// The text with its "%s" markers replaced by the values in turn (the wide formatter would read
// "%s" as a narrow text).
std::wstring FormatShaftTexts(uint32_t id, const std::wstring& first, const std::wstring& second = {});

}  // namespace dw::shaft
