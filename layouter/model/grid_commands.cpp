// The format editor grids' Edit command set without a window: keys, popup menus and command texts.
#include "layouter/model/grid_commands.h"

#include <filesystem>
#include <utility>

#include "base/files/path_text.h"
#include "layouter/model/layouter_strings.h"

namespace dw::layouter {

namespace {

// Turns command ids and key presses into GridAction values, and builds the popup menus and texts
// that go with those commands. Ids are resolved through one static table, which also yields the
// list of routed ids, so both follow from a single row per command. Keys take a separate path: a
// switch that weighs the modifiers and the state of the current cell and yields an action
// directly, without the table. Menus are put together from a shared edit part plus the row items
// the caller's switches ask for. Nothing here performs an action; callers receive values and act
// on them.
struct CommandAction {
  uint32_t command;
  GridAction action;
};

// The grid dialogs' command table, in its order.
constexpr CommandAction kGridDialogCommands[] = {
    {ID_GRID_CUT, GridAction::Cut},
    {ID_GRID_COPY, GridAction::Copy},
    {ID_GRID_PASTE, GridAction::Paste},
    {ID_GRID_DELETE, GridAction::Clear},
    {ID_GRID_SELECT_ALL, GridAction::SelectAll},
    {ID_GRID_SELECT_ROW, GridAction::SelectRow},
    {ID_GRID_SELECT_COLUMN, GridAction::SelectColumn},
    {ID_GRID_FIND, GridAction::Find},
    {ID_GRID_FIND_COLUMN, GridAction::FindCurrentColumn},
    {ID_GRID_REPLACE, GridAction::Replace},
    {ID_GRID_LOCK_FRAME, GridAction::LockFrame},
    {ID_GRID_ADD_ROW, GridAction::AddRow},
    {ID_GRID_INSERT_ABOVE, GridAction::InsertAbove},
    {ID_GRID_INSERT_BELOW, GridAction::InsertBelow},
    {ID_GRID_DELETE_ROW, GridAction::DeleteRow},
    {ID_GRID_FIX, GridAction::Fix},
    {ID_GRID_CURSOR_DOWN, GridAction::CursorDown},
    {ID_GRID_OPTIONS, GridAction::Options},
    {ID_GRID_LINE_UP, GridAction::LineUp},
    {ID_GRID_LINE_DOWN, GridAction::LineDown},
    {ID_GRID_MOVE_TOP, GridAction::LineTop},
    {ID_GRID_MOVE_BOTTOM, GridAction::LineBottom},
};

// The second argument is a string id, not text: the string is loaded when the item is made, so
// every call builds its menu afresh.
GridMenuItem MenuCommand(uint32_t id, uint32_t text) { return GridMenuItem{id, LoadLayouterString(text), {}}; }
GridMenuItem MenuSeparator() { return GridMenuItem{}; }

// Sub-menus 1 and 2 of the grids' popup menu: the edit, select, find and frame items, with the
// line moves in the first only.
std::vector<GridMenuItem> EditSubMenu(bool lineMove) {
  // Twelve commands in four groups parted by three separators. The order here is the order on
  // screen, and it differs from that of the command table.
  std::vector<GridMenuItem> items = {
      MenuCommand(ID_GRID_CUT, IDS_GRID_MENU_CUT),
      MenuCommand(ID_GRID_COPY, IDS_GRID_MENU_COPY),
      MenuCommand(ID_GRID_PASTE, IDS_GRID_MENU_PASTE),
      MenuCommand(ID_GRID_DELETE, IDS_GRID_MENU_DELETE),
      MenuSeparator(),
      MenuCommand(ID_GRID_SELECT_ALL, IDS_GRID_MENU_SELECT_ALL),
      MenuCommand(ID_GRID_SELECT_ROW, IDS_GRID_MENU_SELECT_ROW),
      MenuCommand(ID_GRID_SELECT_COLUMN, IDS_GRID_MENU_SELECT_COLUMN),
      MenuSeparator(),
      MenuCommand(ID_GRID_FIND, IDS_GRID_MENU_FIND),
      MenuCommand(ID_GRID_FIND_COLUMN, IDS_GRID_MENU_FIND_COLUMN),
      MenuCommand(ID_GRID_REPLACE, IDS_GRID_MENU_REPLACE),
      MenuSeparator(),
      MenuCommand(ID_GRID_LOCK_FRAME, IDS_GRID_MENU_LOCK_FRAME),
      MenuCommand(ID_GRID_CURSOR_DOWN, IDS_GRID_MENU_CURSOR_DOWN),
  };
  // The line moves bring their own leading separator, so a menu without them does not end in a
  // stray one. With them the list grows from 15 to 20 items.
  if (lineMove) {
    items.push_back(MenuSeparator());
    items.push_back(MenuCommand(ID_GRID_LINE_UP, IDS_GRID_MENU_LINE_UP));
    items.push_back(MenuCommand(ID_GRID_LINE_DOWN, IDS_GRID_MENU_LINE_DOWN));
    items.push_back(MenuCommand(ID_GRID_MOVE_TOP, IDS_GRID_MENU_MOVE_TOP));
    items.push_back(MenuCommand(ID_GRID_MOVE_BOTTOM, IDS_GRID_MENU_MOVE_BOTTOM));
  }
  return items;
}

}  // namespace

// A linear scan that returns the first entry with the id. Each id stands once in the table, so the
// order of its rows does not affect the result.
GridAction GridActionOfCommand(uint32_t command) {
  for (const CommandAction& entry : kGridDialogCommands)
    if (entry.command == command) return entry.action;
  return GridAction::None;
}

const std::vector<uint32_t>& GridDialogCommands() {
  // Filled from the table on the first call and kept for the life of the process, so the returned
  // reference stays valid and later calls cost nothing.
  static const std::vector<uint32_t> commands = [] {
    std::vector<uint32_t> ids;
    for (const CommandAction& entry : kGridDialogCommands) ids.push_back(entry.command);
    return ids;
  }();
  return commands;
}

// Works in two stages. The first switch takes the keys that have a meaning without Ctrl or with
// another modifier, and each of its cases returns. What falls through must be Ctrl plus a letter.
// A condition that fails gives None rather than a second choice.
GridAction GridActionOfKey(int32_t key, GridKeyModifiers mods, const GridKeyState& state) {
  const bool plain = !mods.ctrl && !mods.alt && !mods.shift;
  // Every Ctrl combination but Ctrl+Shift+F wants Alt and Shift up.
  const bool ctrlOnly = mods.ctrl && !mods.alt && !mods.shift;
  switch (key) {
    case GRID_KEY_ESCAPE:
      return plain ? GridAction::ClearRowHighlight : GridAction::None;
    case GRID_KEY_F2:
      return plain && !state.cellReadOnly ? GridAction::StartEdit : GridAction::None;
    case GRID_KEY_F10:
      return plain ? GridAction::Fix : GridAction::None;
    // Plain Delete clears the value of a writable, non-empty cell; Ctrl+Delete removes the row and
    // asks only for rowOperations, not for the cell's state. Shift+Delete gives None.
    case GRID_KEY_DELETE:
      if (plain) return !state.cellTextEmpty && !state.cellReadOnly ? GridAction::Clear : GridAction::None;
      return ctrlOnly && state.rowOperations ? GridAction::DeleteRow : GridAction::None;
    // Three meanings by modifier: plain inserts a row above, Shift+Insert pastes and Ctrl+Insert
    // copies. Only the plain key depends on the grid's state.
    case GRID_KEY_INSERT:
      if (plain) return state.canInsertAbove ? GridAction::InsertAbove : GridAction::None;
      if (mods.shift && !mods.ctrl && !mods.alt) return GridAction::Paste;
      return ctrlOnly ? GridAction::Copy : GridAction::None;
    case GRID_KEY_SPACE:
      if (ctrlOnly) return GridAction::SelectRow;
      return mods.alt && !mods.ctrl && !mods.shift ? GridAction::SelectColumn : GridAction::None;
    // F is handled here and not among the letters below because Ctrl+Shift+F has Shift down and
    // would be turned away by the ctrlOnly check.
    case 'F':
      if (mods.ctrl && mods.shift && !mods.alt) return GridAction::FindCurrentColumn;
      return ctrlOnly ? GridAction::Find : GridAction::None;
    default:
      break;
  }
  // From here on the key is a plain candidate for a Ctrl shortcut; a letter typed alone or with
  // Shift or Alt leaves as None.
  if (!ctrlOnly) return GridAction::None;
  switch (key) {
    case 'A': return GridAction::SelectAll;
    case 'C': return GridAction::Copy;
    // Cut also empties the cell, so it needs a writable cell with text. Copy and Paste are passed
    // on without a look at the cell.
    case 'X': return !state.cellReadOnly && !state.cellTextEmpty ? GridAction::Cut : GridAction::None;
    case 'V': return GridAction::Paste;
    case 'U': return state.lineUpAllowed ? GridAction::LineUp : GridAction::None;
    // The move to the top shares the condition of the single step up, as the move to the bottom
    // below shares that of the step down.
    case 'T': return state.lineUpAllowed ? GridAction::LineTop : GridAction::None;
    case 'D': return state.lineDownAllowed ? GridAction::LineDown : GridAction::None;
    case 'B': return state.lineDownAllowed ? GridAction::LineBottom : GridAction::None;
    case 'H': return GridAction::Replace;
    case 'L': return GridAction::LockFrame;
    case 'I': return state.canAddRow ? GridAction::AddRow : GridAction::None;
    default: return GridAction::None;
  }
}

// Appends the row items to the edit part. With insertBelow and addRow set, the tail is separator,
// insert, add; with addRow alone it is separator, add; with no row switch nothing follows the edit
// part.
std::vector<GridMenuItem> BuildGridPopupMenu(bool lineMove, bool insertBelow, bool insertAbove, bool addRow) {
  std::vector<GridMenuItem> menu = EditSubMenu(lineMove);
  auto append = [&menu](std::vector<GridMenuItem> items) {
    for (GridMenuItem& item : items) menu.push_back(std::move(item));
  };
  const GridMenuItem add = MenuCommand(ID_GRID_ADD_ROW, IDS_GRID_MENU_ADD_ROW);
  if (insertBelow || insertAbove) {
    // One insert item at most: when both switches are set, below wins. Both commands show the same
    // text, so only the id tells them apart.
    append({MenuSeparator(), MenuCommand(insertBelow ? ID_GRID_INSERT_BELOW : ID_GRID_INSERT_ABOVE,
                                         IDS_GRID_MENU_INSERT_ROW)});
    // Joins the insert item's group, hence no separator of its own here.
    if (addRow) menu.push_back(add);
  } else if (addRow) {
    append({MenuSeparator(), add});
  }
  return menu;
}

// One coordinate above 0 is enough: at (0, 3) three rows lie above the cell and no column to its
// left. At (0, 0) there is nothing to lock.
bool CanLockFrameAt(int32_t col, int32_t row) { return col > 0 || row > 0; }

std::wstring LockFrameCommandText(bool locked, bool menu) {
  if (menu) return LoadLayouterString(locked ? IDS_GRID_UNLOCK_FRAME_MENU : IDS_GRID_LOCK_FRAME_MENU);
  return LoadLayouterString(locked ? IDS_GRID_UNLOCK_FRAME : IDS_GRID_LOCK_FRAME);
}

std::wstring ClearCommandText(bool rows, bool menu) {
  if (rows) return LoadLayouterString(menu ? IDS_GRID_DELETE_ROW_MENU : IDS_GRID_DELETE_ROW);
  return LoadLayouterString(menu ? IDS_GRID_DELETE_VALUE_MENU : IDS_GRID_DELETE_VALUE);
}

int32_t CellMoveModeOfDirection(bool down) { return down ? 1 : 0; }

SymbolFileStart SymbolFileDialogStart(const std::wstring& path, const std::wstring& formatFolder) {
  const std::filesystem::path current = PathFromText(path);
  SymbolFileStart start;
  // Splits the path into name and folder. A bare "a.sym" gives the file "a.sym" and falls back to
  // formatFolder; an empty path gives an empty file name and the same fallback.
  start.file = TextFromPath(current.filename());
  start.folder = current.has_parent_path() ? TextFromPath(current.parent_path()) : formatFolder;
  return start;
}

// The number is the row index as passed, so row 3 gives "row height 3". The text serves as a key,
// so storing and reading a height must both go through this function.
std::wstring RowHeightEntryName(int32_t row) { return L"row height " + std::to_wstring(row); }

}  // namespace dw::layouter
