#pragma once
// The texts of the grid base's Edit commands and searches and of the grid layer's Fix and Lock
// commands (both languages), in a string table of their own beside the program's. Other
// libraries use the same ids for texts of their own: these are only ever looked up here.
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
  IDS_GRID_FIXING_MENU = 2065,           // "Fixing %1\tF10": menus and toolbars, %1 the subject
  IDS_GRID_UNFIXING_MENU = 2066,         // "Unfixing %1\tF10"
  IDS_GRID_CELL_SUBJECT = 2510,          // "Cell": the subject of Fix when no column names one
  IDS_GRID_DIRECTION_ROW = 2645,         // the replace dialog's direction box
  IDS_GRID_DIRECTION_COLUMN = 2646,
  IDS_GRID_SEARCH_NOT_FOUND = 2647,      // %1 the searched text
  IDS_GRID_SEARCH_ERROR = 2648,          // message box title
  IDS_GRID_FIX_RIBBON = 2860,            // "Fix %1": the ribbon
  IDS_GRID_UNFIX_RIBBON = 2861,          // "Unfix %1"
  IDS_GRID_CLEAR_VALUE = 2863,           // ribbon
  IDS_GRID_DELETE_ROW = 2864,            // ribbon
  IDS_GRID_LOCK_FRAME = 2865,            // toolbar and ribbon
  IDS_GRID_UNLOCK_FRAME = 2866,          // toolbar and ribbon
  IDS_GRID_NOT_ALL_CLEARED = 2957,       // message pane, before the columns' refusal texts
  IDS_GRID_UNIT_FORMAT = 3299,           // "[%1]": a unit in a heading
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
