#pragma once
// The data manager's own texts (both languages), in its module's string table, by the ids its
// windows, messages and settings have always used.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::switcher {

enum : uint32_t {
  // Page captions and prompts.
  IDS_PROMPT_HXF_EXPORT = 131,
  IDS_PROMPT_HXF_IMPORT = 133,
  IDS_PROMPT_OBJSEL_EXPORT = 137,
  IDS_PROMPT_OBJSEL_IMPORT = 139,
  IDS_DATA_NOT_SELECTED = 140,
  IDS_MODE_CSV = 149,
  IDS_MODE_SIMA = 150,
  IDS_MODE_NAGASAKI = 151,
  IDS_INVALID_HXF_NAME = 152,
  // The installation check.
  IDS_USER_FOLDER_MISSING = 153,
  IDS_SUPPORT_FOLDER_MISSING = 154,
  IDS_INSTALL_FOLDER_MISSING = 155,
  IDS_REGISTRY_KEY_MISSING = 156,
  IDS_CONFIGURATION_CAPTION = 157,
  IDS_VALUE_USER_PATH = 158,
  // Settings names.
  IDS_MAKER = 61204,
  IDS_SECTION_SETTINGS = 61205,
  IDS_VALUE_WINDOW_RECT = 61206,
  IDS_VALUE_WINDOW_MAXIMIZE = 61207,
  IDS_SECTION_SUPPORT_FILES = 61208,
  IDS_VALUE_SUPPORT_FOLDER = 61209,
  IDS_RESPECIFY_FILE = 61211,
  IDS_VALUE_DEFAULT_FILE = 61213,
  IDS_DEFAULT_FILE_FILTER = 61214,
  IDS_SELECT_DEFAULT_FILE = 61215,
  IDS_DEFAULT_FILE_NAME = 61216,
  IDS_VALUE_SYSTEM_SETTING_FILE = 61217,
  // The wizard.
  IDS_HXF_FILTER = 61220,
  IDS_SELECT_HXF = 61221,
  IDS_CSV_NOT_SET = 61222,
  IDS_KIND_BATCH = 61223,
  IDS_KIND_WEB = 61224,
  IDS_KIND_AREAINQ = 61225,
  IDS_KIND_FIXINQ = 61226,
  IDS_KIND_MOUNTINQ = 61227,
  IDS_KIND_OUTQ = 61228,
  IDS_KIND_INTERS = 61229,
  IDS_KIND_GLCHANGE = 61230,
  IDS_KIND_LATERAL = 61231,
  IDS_KIND_BELTTX = 61232,
  IDS_CSV_FILTER = 61233,
  IDS_SELECT_KIND_CSV = 61234,
  IDS_PROMPT_WEBSEL = 61235,
  IDS_NO_WEB_SELECTED = 61236,
  IDS_LOG_FILTER = 61237,
  IDS_PROMPT_IMPORTMODE = 61238,
  IDS_PROMPT_SIMA_FILE = 61239,
  IDS_INVALID_FILE_NAME = 61240,
  IDS_SIMA_FILTER = 61241,
  IDS_PROMPT_SIMA_OPTION = 61243,
  IDS_PROMPT_WEBSEL_SINGLE = 61244,
  IDS_PROMPT_NAGASAKI_FILE = 61245,
  IDS_KIND_AREAOUTQ = 61246,
  IDS_KIND_SPDXFIN = 61247,
  IDS_CONTEXT_MENU_EDIT = 61248,
  IDS_APP_TITLE = 57344,
  // Menus, the toolbar and the status bar.
  IDS_MENU_FILE = 9400,
  IDS_MENU_READ_DATA,
  IDS_MENU_WRITE_DATA,
  IDS_MENU_EXIT,
  IDS_MENU_VIEW,
  IDS_MENU_STATUS_BAR,
  IDS_MENU_APPLICATION_LOOK,
  IDS_MENU_CLEAR_MESSAGE,
  IDS_MENU_OUTPUT_LOG,
  IDS_MENU_HELP,
  IDS_MENU_ABOUT,
  IDS_MENU_HELP_TOPIC,
  IDS_PROMPT_READ_DATA,
  IDS_PROMPT_WRITE_DATA,
  IDS_PROMPT_CLEAR_MESSAGE,
  IDS_PROMPT_OUTPUT_LOG,
  IDS_FRAME_CAPTION,
  IDS_LOG_NOT_WRITTEN,
  IDS_REPEATED_WARNING,     // %1 the warning, %2 how many lines, %3 the log line of the first
  IDS_PROJECT_NOT_WRITTEN,
  IDS_IMPORT_NOT_SAVED,
  IDS_PROJECT_HELD,         // %1 the project, %2 who holds it
  IDS_PROJECT_CHANGED,      // %1 the project
  IDS_PROJECT_NOT_LOCKED,   // %1 the project, %2 the lock's name, %3 what stands there
  IDS_PROJECT_LOCK_UNREADABLE,  // %1 the project, %2 the lock's name, %3 the system's reason
  IDS_PROJECT_LOCK_NOT_MADE,    // %1 the project, %2 the lock's name, %3 the system's reason
  IDS_PROJECT_LOCK_HELD_NOW,    // %1 the project, %2 who holds it
  IDS_PROMPT_HXF_LEDGER,
  IDS_LEDGER_REPLACES_PROJECT,  // %1 the project
  // Page captions.
  IDS_PAGE_IMPORT_MODE,
  IDS_PAGE_SELECT_DATA,
  IDS_PAGE_INPUT_CSV,
  IDS_PAGE_SELECT_HXF,
  IDS_PAGE_SELECT_WEB,
  IDS_PAGE_SIMA_OPTION,
  IDS_PAGE_SELECT_FILE,
  // Page controls.
  IDS_LABEL_MODE,
  IDS_LABEL_FILE,
  IDS_DELETION_GROUP,
  IDS_WEB_UPDATE_ONLY,
  IDS_RADIO_INDIVIDUAL,
  IDS_RADIO_BATCH,
  IDS_SEARCH_ROUTE_GROUP,
  IDS_ROUTE_NAME,
  IDS_ROUTE_NUMBER,
  IDS_GL_MODE_GROUP,
  IDS_PLANNED_GL,
  IDS_EXISTING_GL,
  IDS_PLANNED_EXISTING_GL,
  IDS_POINT_NAME_STATION,
  IDS_BROWSE,
  IDS_WIZARD_BACK,
  IDS_WIZARD_NEXT,
  IDS_WIZARD_FINISH,
  // The eleven check captions of the data page, in kind order.
  IDS_CHECK_KIND_FIRST,
  IDS_CHECK_KIND_LAST = IDS_CHECK_KIND_FIRST + 10,
};

// The program's module, made on first use.
ModuleHandle GetSwitcherModuleHandle();
// The text of an id of the program's table in the language in effect.
std::wstring LoadSwitcherString(uint32_t id);
// The text with every "%1" replaced by the value.
std::wstring FormatSwitcherString(uint32_t id, const std::wstring& value);
// The string with "%1" and "%2" replaced by the values (a value's own "%2" stays as it is).
std::wstring FormatSwitcherString(uint32_t id, const std::wstring& first, const std::wstring& second);

}  // namespace dw::switcher
