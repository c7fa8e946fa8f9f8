#pragma once
// The install extension: what the install step tells it at fixed points of an installation or an
// uninstallation, one event a call. It records the install folder and the user data folder under
// the machine key of every program of the suite, copies the user-data folders that the install
// places below the install folder (formats, samples, sheets, support files) into the user data
// folder, and at uninstallation offers to delete that folder and clears the settings pointing
// into it. Plain C at the boundary: the install driver loads the library and calls the one export.
#include <stdint.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

// Event codes.
enum {
  DW_SETUP_EVENT_PROBE = 1000,           // is this version installed already? (outcome below)
  DW_SETUP_EVENT_CHOOSE_USERS = 1001,    // for all users or for the current user
  DW_SETUP_EVENT_FILE_PLACED = 1003,     // path: a file the install has just placed
  DW_SETUP_EVENT_FILES_DONE = 1004,      // every file placed: report a failed copy
  DW_SETUP_EVENT_INSTALL_FOLDER = 1006,  // path: the install folder; records the folders
  DW_SETUP_EVENT_UNINSTALL_START = 2000,  // asks whether to delete the user data
  DW_SETUP_EVENT_UNINSTALL_END = 2003,    // deletes it when agreed, clears the settings
};

// Outcomes of the probe.
enum { DW_SETUP_OUTCOME_NEW = 202, DW_SETUP_OUTCOME_UPDATE = 203 };

// Answers of a task dialog: a command link's id, or one of the buttons.
enum {
  DW_SETUP_ALL_USERS = 204,
  DW_SETUP_CURRENT_USER = 205,
  DW_SETUP_OVERWRITE = 206,
  DW_SETUP_SAVE_AS = 207,
  DW_SETUP_CANCEL = 2,
  DW_SETUP_YES = 6,
  DW_SETUP_NO = 7,
};

// Buttons of a task dialog besides its command links.
enum { DW_SETUP_BUTTONS_CANCEL = 1, DW_SETUP_BUTTONS_YES_NO = 2 };

typedef struct DwSetupTask {
  const wchar_t* title;
  const wchar_t* instruction;
  const wchar_t* content;  // may be empty
  int32_t link_count;
  const int32_t* link_ids;
  const wchar_t* const* link_texts;
  int32_t buttons;         // DW_SETUP_BUTTONS_*
  int32_t default_answer;  // the answer Enter gives
  const wchar_t* check_text;  // null: no check box
} DwSetupTask;

// How the extension asks and warns; the driver answers from its options or on a terminal.
typedef struct DwSetupPrompt {
  void* context;
  // The chosen link id or button (DW_SETUP_CANCEL, DW_SETUP_YES, DW_SETUP_NO); *checked (may be
  // null when the task has no check box) receives the check box's state.
  int32_t (*task)(void* context, const DwSetupTask* task, int32_t* checked);
  void (*warning)(void* context, const wchar_t* caption, const wchar_t* text);
} DwSetupPrompt;

typedef struct DwSetupRecord {
  uint32_t size;  // sizeof(DwSetupRecord): a smaller record is refused
  int32_t event;
  const wchar_t* title;  // title of every task dialog, caption of every warning
  const wchar_t* path;   // events 1003 and 1006
  int32_t* outcome;  // event 1000 stores DW_SETUP_OUTCOME_NEW or DW_SETUP_OUTCOME_UPDATE here (may be null)
  const DwSetupPrompt* prompt;  // null: every question answers Cancel (No), no warning is shown
  // The folder of the machine settings file (registry.txt); null or empty: the system's.
  const wchar_t* machine_settings_folder;
} DwSetupRecord;

// 0 lets the install go on; 1 reports that the step failed or was cancelled. A null or too small
// record gives 1; an unknown event 0.
int32_t DwSetupExtEvent(const DwSetupRecord* record);

typedef int32_t (*DwSetupExtEventFunction)(const DwSetupRecord* record);

#ifdef __cplusplus
}
#endif
