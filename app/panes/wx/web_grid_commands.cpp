#include "app/panes/wx/web_grid_commands.h"

#include <wx/event.h>
#include <wx/window.h>

#include "app/panes/web_grid.h"
#include "platform/grid/ug_window.h"
#include "widgets/app/toolkit_command_ids.h"

namespace dw {

namespace {

// The second Fix command of the ribbon.
constexpr int32_t kWebGridFix2 = 33182;

// The grid's state on the element that asks; only Fix shows a check mark and changes its text.
void ShowWebGridState(wxUpdateUIEvent& event, int32_t command, const HxCmdState& state) {
  event.Enable(state.enabled);
  if (command == kHxCmdFix || command == kWebGridFix2) {
    event.Check(state.checked);
    if (!state.text.empty()) event.SetText(state.text);
  }
}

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

bool RouteWebGridCommand(CWebGrid& grid, int32_t command, HxCmdState* state, const std::function<void()>& refreshTree) {
  if (!IsWebGridCommand(command)) return false;
  const int32_t routed = command == kWebGridFix2 ? kHxCmdFix : command;
  if (state != nullptr) return grid.RouteCommand(routed, state);
  // A disabled command does nothing, as a disabled menu item would.
  HxCmdState current;
  current.kind = 1;
  grid.RouteCommand(routed, &current);
  if (!current.enabled) return false;
  grid.RouteCommand(routed, nullptr);
  if (routed == kHxCmdRefresh && refreshTree) refreshTree();
  return true;
}

void BindWebGridCommands(wxWindow& view, CUGWindow& window, CWebGrid& grid, std::function<void()> refreshTree) {
  window.SetCommandIdMap([](int command) { return ToolkitCommandId(command); });
  view.Bind(wxEVT_MENU, [&grid, refreshTree](wxCommandEvent& event) {
    const int32_t command = CommandOfToolkitId(event.GetId());
    if (!IsWebGridCommand(command)) {
      event.Skip();
      return;
    }
    RouteWebGridCommand(grid, command, nullptr, refreshTree);
  });
  view.Bind(wxEVT_UPDATE_UI, [&grid](wxUpdateUIEvent& event) {
    const int32_t command = CommandOfToolkitId(event.GetId());
    HxCmdState state;
    state.kind = 1;
    if (!IsWebGridCommand(command) || !RouteWebGridCommand(grid, command, &state, {})) {
      event.Skip();
      return;
    }
    ShowWebGridState(event, command, state);
  });
}

void BindWebGridFrameCommands(wxWindow& frame, std::function<bool(int32_t, HxCmdState*)> route) {
  frame.Bind(wxEVT_MENU, [route](wxCommandEvent& event) {
    const int32_t command = CommandOfToolkitId(event.GetId());
    if (!IsWebGridCommand(command) || !route(command, nullptr)) event.Skip();
  });
  wxWindow* tab = &frame;
  frame.Bind(wxEVT_UPDATE_UI, [route, tab](wxUpdateUIEvent& event) {
    const int32_t command = CommandOfToolkitId(event.GetId());
    HxCmdState state;
    // The element that asks, as the main window passes it on (1 menu, 2 toolbar, 3 ribbon).
    state.kind = static_cast<int>(event.GetExtraLong());
    if (event.GetEventObject() != tab || !IsWebGridCommand(command) || !route(command, &state)) {
      event.Skip();
      return;
    }
    ShowWebGridState(event, command, state);
  });
}

}  // namespace dw
