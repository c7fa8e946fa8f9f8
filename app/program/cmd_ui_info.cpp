// The toolkit side of the command-state query: what a command-update event stands for.
#include "app/program/cmd_ui_info.h"

#include <wx/event.h>
#include <wx/menu.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/toolbar.h>

#include "widgets/app/wx_text.h"

namespace dw::shell {

CmdUIElement DescribeCmdUIElement(const wxUpdateUIEvent& event) {
  CmdUIElement element;
  wxObject* object = event.GetEventObject();
  const int id = event.GetId();
  if (auto* menu = dynamic_cast<wxMenu*>(object)) {
    element.kind = CmdUIElement::MenuItem;
    if (wxMenuItem* item = menu->FindItem(id)) {
      element.found = true;
      element.text = FromWx(item->GetItemLabel());
      element.checked = item->IsCheckable() && item->IsChecked();
      element.disabled = !item->IsEnabled();
    }
  } else if (auto* ribbon = dynamic_cast<wxRibbonButtonBar*>(object)) {
    // The toolkit's ribbon keeps no label or state to read back: only whether the button exists.
    element.kind = CmdUIElement::Ribbon;
    element.found = ribbon->GetItemById(id) != nullptr;
  } else if (auto* toolbar = dynamic_cast<wxToolBar*>(object)) {
    element.kind = CmdUIElement::ToolbarButton;
    if (const wxToolBarToolBase* tool = toolbar->FindById(id)) {
      element.found = true;
      element.checked = tool->IsToggled();
      element.disabled = !tool->IsEnabled();
    }
  }
  return element;
}

CmdUIItemInfo GetCmdUIItemInfo(const wxUpdateUIEvent& event) { return GetCmdUIItemInfo(DescribeCmdUIElement(event)); }

}  // namespace dw::shell
