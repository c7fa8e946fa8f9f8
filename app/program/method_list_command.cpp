// The Edit Flow Calculation Method command over the open project.
#include "app/program/method_list_command.h"

#include "app/document/hx_doc.h"
#include "app/methods/wx/calc_list_dialog.h"
#include "app/workbench/frame/main_frame.h"
#include "app/program/hx_app.h"
#include "app/program/hx_document.h"
#include "app/shell/model/shell_services.h"

namespace {

// The document is asked for first, since without an open project there is no core to take the
// store from.
CObjectManager* OpenStore() {
  CHxDocument* doc = GetProjectDocument();
  return doc ? doc->Core().GetObjectManager() : nullptr;
}

}  // namespace

void BindMethodListCommand(CHxApp& app) {
  const int id = ToolkitCommandId(kCommandFlowCalculationMethods);
  app.Bind(wxEVT_MENU, [](wxCommandEvent&) {
    // Looked up at each run of the command and not once at binding, because the open project can
    // change in between; with none open the command does nothing.
    CObjectManager* store = OpenStore();
    if (!store) return;
    if (dw::methods::EditFlowCalculationMethods(GetMainFrame(), *store)) GetProjectDocument()->Modify(true);
  }, id);
}
