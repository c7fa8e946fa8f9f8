#pragma once
// The texts of the grid base's Edit commands and searches (both languages), in a string table
// of their own beside the program's.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw {

enum : uint32_t {
  IDS_GRID_LOCK_FRAME_MENU = 2060,       // "Fixing window frame"
  IDS_GRID_UNLOCK_FRAME_MENU = 2063,     // "Unfixing window frame"
  IDS_GRID_CLEAR_VALUE_MENU = 2067,      // "Erase value(&D)\tDel"
  IDS_GRID_DELETE_ROW_MENU = 2068,       // "Delete row(&D)\tCtrl+Del"
  IDS_GRID_FIND_ALL_COLUMNS = 2499,      // find dialog title
  IDS_GRID_FIND_CURRENT_COLUMN = 2504,   // find dialog title
  IDS_GRID_DIRECTION_ROW = 2645,         // the replace dialog's direction box
  IDS_GRID_DIRECTION_COLUMN = 2646,
  IDS_GRID_SEARCH_NOT_FOUND = 2647,      // %1 the searched text
  IDS_GRID_SEARCH_ERROR = 2648,          // message box title
  IDS_GRID_CLEAR_VALUE = 2863,           // ribbon
  IDS_GRID_DELETE_ROW = 2864,            // ribbon
  IDS_GRID_LOCK_FRAME = 2865,            // toolbar and ribbon
  IDS_GRID_UNLOCK_FRAME = 2866,          // toolbar and ribbon
  IDS_GRID_NOT_ALL_CLEARED = 2957,       // message pane, before the columns' refusal texts
  IDS_GRID_FIND_NOT_FOUND = 4005,        // %1 the searched text (the control's find dialog)
  IDS_GRID_NOT_A_NUMBER = 4102,          // message pane: %1 the column, %2 the typed text
  IDS_GRID_BELOW_LEAST = 4103,           // message pane: %1 the column, %2 the least value
  IDS_GRID_PASTE_OFF_GRID = 4104,        // message pane: %1 rows, %2 columns of the pasted block
  IDS_GRID_PASTE_READ_ONLY = 4105,       // message pane: %1 the column
  IDS_GRID_PASTE_REFUSED = 4106,         // message pane: %1 the column, %2 the pasted text
  IDS_GRID_PASTE_NOTHING_DONE = 4107,    // follows each of the three
};

ModuleHandle GetGridModuleHandle();
// The text of an id of the grids' table in the language in effect.
std::wstring LoadGridString(uint32_t id);

}  // namespace dw
