#pragma once
// The web view's grid on the toolkit: the commands of the grid's popup menu and the Edit, Fix
// and Refresh commands that reach the web view go to the grid, each only when the grid's state
// update enables it, and menus asking for their states get the grid's (enabled, checked, the
// Fix item's text). The web's route commands of the popup menu go on up to the web frame.
#include <cstdint>
#include <functional>

class wxWindow;

namespace dw {

class CUGWindow;
class CWebGrid;
struct HxCmdState;

// Whether the command is one the web grid answers.
bool IsWebGridCommand(int32_t command);
// Runs the command (state null) or fills its state; false when the grid does not answer it or,
// when run, its state disables it. Refresh reloads the route and calls `refreshTree`.
bool RouteWebGridCommand(CWebGrid& grid, int32_t command, HxCmdState* state, const std::function<void()>& refreshTree);
// Gives the window the program's command ids and binds the commands and their states on the view.
void BindWebGridCommands(wxWindow& view, CUGWindow& window, CWebGrid& grid, std::function<void()> refreshTree);
// The same commands as the main window hands them to the web frame's window (its document tab):
// `route` runs a command (state null) or fills its state, false when it does not answer it.
// A state is given only to the main window's question (the event names the tab itself).
void BindWebGridFrameCommands(wxWindow& frame, std::function<bool(int32_t, HxCmdState*)> route);

}  // namespace dw
