#pragma once
// String ids of dwwidgets. The ids below 0x10000 are the ones the programs know; the ids from
// 0x10000 on hold this library's dialog and button texts and are always loaded from this
// library's own module (dw::LoadWidgetsString), so they can never meet a program's ids.
#include <cstdint>
#include <span>

#include "base/app/module.h"

namespace dw::widgets {

enum : uint32_t {
  IDS_HIDE_DOCKING_WINDOW = 107,
  IDS_SAVECONFIRM_INSTRUCTION = 125,
  IDS_SAVECONFIRM_TITLE = 126,
  IDS_SAVECONFIRM_ENTRY = 127,  // the registry value name, the same in both languages
  IDS_SAVECONFIRM_CONTENT = 128,
  IDS_SAVECONFIRM_VERIFY = 129,
  IDS_OLE_INIT_FAILED = 4009,
  IDS_UNSUPPORTED_SYSTEM = 4010,
  IDS_MODULE_INIT_FAILED = 4011,
  IDS_FILES_NOT_READ = 4012,
  ID_CLOSE_WITHOUT_SAVING = 32867,  // also the command ids of the save confirmation
  ID_SAVE_AND_CLOSE = 32868,
  ID_BACK_TO_DIALOG = 32869,

  IDS_BUTTON_OK = 0x10000,
  IDS_BUTTON_CANCEL,
  IDS_BUTTON_YES,
  IDS_BUTTON_NO,
  IDS_BUTTON_ABORT,
  IDS_BUTTON_RETRY,
  IDS_BUTTON_IGNORE,
  IDS_PROGRESS_CAPTION,
  IDS_PROGRESS_CANCEL,
  IDS_ABOUT_CAPTION,
  IDS_ABOUT_USER_LABEL,
  IDS_ABOUT_ADDITIONAL,
  IDS_FILE_OPEN_TITLE,
  IDS_FILE_SAVE_TITLE,
  IDS_HELP_NOT_FOUND,
  IDS_HELP_NOT_OPENED,
  IDS_HELP_NO_VIEWER,
  IDS_HELP_VIEWER_FAILED,
  IDS_OVERWRITE_QUESTION,
  IDS_FOLDER_CHOOSE_TITLE,
  IDS_PRINT_TITLE,
  IDS_NUMBER_FIELD_REFUSED,  // %1 the field, %2 the typed text
  IDS_WHOLE_FIELD_REFUSED,   // %1 the field, %2 the typed text
  IDS_NAMED_FIELD_MESSAGE,   // %1 the field, %2 what is wrong with it
  IDS_HELP_NO_OPENER,        // the desktop's opener could not be started
  IDS_WAITING_FOR_FOLDER,    // %1 the folder
};

// The table that the module carries from the start.
std::span<const StringResource> CommonStrings();

}  // namespace dw::widgets
