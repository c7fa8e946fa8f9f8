#pragma once
// The toolkit's menus take ids below 0x7FFF and keep 5000-5999 for their own: the program's
// command numbers (32768 and above) are shifted down to 6000 and above in every menu, toolbar,
// ribbon, pane and grid context menu, and back in the handlers. The main window, the panes
// and the grid-hosting dialogs all use this one rule, so that a command sent from any of them
// reaches the same handler. Every program of the suite shifts its commands by it.
#include <cstdint>

constexpr int ToolkitCommandId(int32_t command) { return command >= 32768 ? command - 32768 + 6000 : command; }
constexpr int32_t CommandOfToolkitId(int id) { return id >= 6000 && id < 32768 ? id - 6000 + 32768 : id; }
