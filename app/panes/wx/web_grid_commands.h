#pragma once
// The web view's grid on the toolkit: the Edit, Fix and Refresh commands that reach the web
// frame (from the main window or the grid's popup menu) go to the grid, each only when the
// grid's state update enables it, and menus asking for their states get the grid's (enabled,
// checked, the Fix item's text).
#include <cstdint>

class wxUpdateUIEvent;

namespace dw {

class CWebGrid;
struct HxCmdState;

// Whether the command is one the web grid answers.
bool IsWebGridCommand(int32_t command);
// Runs the command (state null) or fills its state; false when the grid does not answer it or,
// when run, its state disables it.
bool RouteWebGridCommand(CWebGrid& grid, int32_t command, HxCmdState* state);
// Shows the state on the element that asks; only Fix shows a check mark and changes its text.
void ShowWebGridCommandState(wxUpdateUIEvent& event, int32_t command, const HxCmdState& state);

}  // namespace dw
