// The Edit, Fix and Refresh commands that reach the web view's grid, and their states.
#include "app/panes/wx/web_grid_commands.h"

#include <wx/event.h>

#include "app/panes/web_grid.h"

namespace dw {

namespace {

// The second Fix command of the ribbon.
constexpr int32_t kWebGridFix2 = 33182;

}  // namespace

bool IsWebGridCommand(int32_t command) {
  switch (command) {
    case kHxCmdEditClear:
    case kHxCmdEditCopy:
    case kHxCmdEditCut:
    case kHxCmdEditPaste:
    case kHxCmdSelectAll:
    case kHxCmdFix:
    case kWebGridFix2:
    case kHxCmdRefresh:
    case kHxCmdInsertRow:
      return true;
    default:
      return false;
  }
}

bool RouteWebGridCommand(CWebGrid& grid, int32_t command, HxCmdState* state) {
  if (!IsWebGridCommand(command)) return false;
  const int32_t routed = command == kWebGridFix2 ? kHxCmdFix : command;
  if (state != nullptr) return grid.RouteCommand(routed, state);
  // A disabled command does nothing, as a disabled menu item would.
  HxCmdState current;
  current.kind = 1;
  grid.RouteCommand(routed, &current);
  if (!current.enabled) return false;
  grid.RouteCommand(routed, nullptr);
  return true;
}

void ShowWebGridCommandState(wxUpdateUIEvent& event, int32_t command, const HxCmdState& state) {
  event.Enable(state.enabled);
  if (command == kHxCmdFix || command == kWebGridFix2) {
    // A plain menu item takes no check mark.
    if (event.IsCheckable()) event.Check(state.checked);
    if (!state.text.empty()) event.SetText(state.text);
  }
}

}  // namespace dw
