#pragma once
// The Edit command set of the format editor's grids without a window: which command a key
// gives, the popup menu a grid builds from its switches, the texts the update handlers put on
// menus and ribbon buttons, and the commands a grid dialog routes to its grid. The grid and its
// hosting dialogs (layouter/windows) ask these and do the work.
#include <cstdint>
#include <string>
#include <vector>

namespace dw::layouter {

// Command ids of the grids' Edit commands.
enum GridCommandId : uint32_t {
  ID_GRID_DELETE = 57632,
  ID_GRID_COPY = 57634,
  ID_GRID_CUT = 57635,
  ID_GRID_FIND = 57636,
  ID_GRID_PASTE = 57637,
  ID_GRID_REPLACE = 57641,
  ID_GRID_SELECT_ALL = 57642,
  ID_GRID_SELECT_ROW = 32852,
  ID_GRID_SELECT_COLUMN = 32853,
  ID_GRID_CURSOR_DOWN = 32854,
  ID_GRID_LINE_UP = 32855,
  ID_GRID_LINE_DOWN = 32856,
  ID_GRID_MOVE_TOP = 32857,
  ID_GRID_MOVE_BOTTOM = 32858,
  ID_GRID_FIND_COLUMN = 32859,
  ID_GRID_LOCK_FRAME = 32861,
  ID_GRID_INSERT_BELOW = 32862,
  ID_GRID_INSERT_ABOVE = 32863,
  ID_GRID_ADD_ROW = 32864,
  ID_GRID_FIX = 32865,
  ID_GRID_DELETE_ROW = 32870,
  ID_GRID_OPTIONS = 32871,
};

// What a grid does for a command or a key.
enum class GridAction : int32_t {
  None,
  ClearRowHighlight,
  StartEdit,
  Fix,
  Clear,
  DeleteRow,
  InsertAbove,
  InsertBelow,
  AddRow,
  Paste,
  Copy,
  Cut,
  SelectRow,
  SelectColumn,
  SelectAll,
  LineUp,
  LineDown,
  LineTop,
  LineBottom,
  Find,
  FindCurrentColumn,
  Replace,
  LockFrame,
  CursorDown,
  Options,
};

// The command a grid dialog routes to its grid, GridAction::None for another id.
GridAction GridActionOfCommand(uint32_t command);
// Every command id a grid dialog routes, in the order of its command table.
const std::vector<uint32_t>& GridDialogCommands();

// Keys as the grid window reports them (letters as their capitals; the toolkit's numbering of
// the special keys).
enum GridKeyCode : int32_t {
  GRID_KEY_ESCAPE = 27,
  GRID_KEY_SPACE = 32,
  GRID_KEY_DELETE = 127,
  GRID_KEY_INSERT = 322,
  GRID_KEY_F2 = 341,
  GRID_KEY_F10 = 349,
};

struct GridKeyModifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
};

// What the key table needs to know of the grid and its current cell.
struct GridKeyState {
  bool cellReadOnly = false;
  bool cellTextEmpty = true;
  bool rowOperations = true;
  bool canInsertAbove = false;
  bool canAddRow = false;
  bool lineUpAllowed = false;
  bool lineDownAllowed = false;
};

// The action of a key on the current cell; None when the key is not the grid's (or its
// condition fails), so the control's own handling goes on.
GridAction GridActionOfKey(int32_t key, GridKeyModifiers mods, const GridKeyState& state);

// One item of a popup menu: a command with its text, a separator (id 0, no items) or a
// sub-menu (its text and items).
struct GridMenuItem {
  uint32_t id = 0;
  std::wstring text;
  std::vector<GridMenuItem> items;
  bool operator==(const GridMenuItem&) const = default;
};

// The grid's popup menu from its switches: the edit items with or without the line moves,
// then the row items the grid offers.
std::vector<GridMenuItem> BuildGridPopupMenu(bool lineMove, bool insertBelow, bool insertAbove, bool addRow);

// Lock Window Frame: enabled unless the first selected cell is the first cell; the columns and
// rows locked are those left of and above it.
bool CanLockFrameAt(int32_t col, int32_t row);
// The command's text: a menu's (2156 / 2158) or a ribbon's or toolbar's (2157 / 2159).
std::wstring LockFrameCommandText(bool locked, bool menu);
// Delete: "Delete Row" while whole rows are highlighted (2154 / 2155), "Delete Value" otherwise
// (2152 / 2153).
std::wstring ClearCommandText(bool rows, bool menu);

// The "Cell Move Mode" setting for the cursor direction: 1 downwards, 0 to the right.
int32_t CellMoveModeOfDirection(bool down);

// Where the symbol-file dialog starts: the folder of the current path, or the format folder
// when the path names no folder, with the path's file name preset.
struct SymbolFileStart {
  std::wstring folder;
  std::wstring file;
};
SymbolFileStart SymbolFileDialogStart(const std::wstring& path, const std::wstring& formatFolder);

// The name a row height is kept under in a grid dialog's data.
std::wstring RowHeightEntryName(int32_t row);

}  // namespace dw::layouter
