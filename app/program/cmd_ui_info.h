#pragma once
// The toolkit side of the command-state query: what a command-update event stands for (a menu
// item, a tool of a toolbar, a ribbon button), described for the rule in the shell model.
#include "app/shell/model/record_sort.h"

class wxUpdateUIEvent;

namespace dw::shell {

// The element of the event's object with the event's command id.
CmdUIElement DescribeCmdUIElement(const wxUpdateUIEvent& event);
// The query itself: kind (0 unknown, 1 menu item, 2 toolbar button, 3 ribbon) and its state.
CmdUIItemInfo GetCmdUIItemInfo(const wxUpdateUIEvent& event);

}  // namespace dw::shell
