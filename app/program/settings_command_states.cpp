// The update rules of the settings, information and method-list commands, and the commands of
// those groups the main window leaves to the application. The rules read only the
// open project and the project tree, so they live apart from the handlers (which need the
// application object) and are asked by the main window's menus, ribbon and toolbars.
#include <initializer_list>
#include <set>

#include <wx/event.h>

#include "app/document/hx_doc.h"
#include "app/program/hx_document.h"
#include "app/program/method_list_command.h"
#include "app/program/project_info_command.h"
#include "app/program/settings_commands.h"
#include "app/shell/model/hx_settings.h"
#include "widgets/app/toolkit_command_ids.h"

namespace {

bool SettingsProjectIsOpen() {
  CHxDocument* doc = GetProjectDocument();
  return doc != nullptr && doc->Core().GetObjectManager() != nullptr;
}

}  // namespace

std::set<int32_t> SettingsCommandIds() {
  // Preferences, File Read/Save Settings, Grid View Display Items, Grid Behavior Settings and
  // the three sibling programs, with the commands ruled below.
  return {33220, 32774, 32837, 32869, 33357, 33358, 33359, kCommandFileManagementId, kCommandRunoffProfileId,
          kCommandRunoffToolId, kCommandProjectInformation, kCommandWebInformation};
}

std::set<int32_t> MethodListCommandIds() { return {kCommandFlowCalculationMethods}; }

void BindSettingsCommandStates(wxEvtHandler& application) {
  const auto bindState = [&application](int32_t command, bool (*enabled)()) {
    application.Bind(wxEVT_UPDATE_UI, [enabled](wxUpdateUIEvent& event) { event.Enable(enabled()); },
                     ToolkitCommandId(command));
  };
  // Web information is about the web chosen in the project tree, not the project's root.
  bindState(kCommandWebInformation, [] { return SettingsProjectIsOpen() && WebSelected(); });
  // File Management, the project information and the calculation methods need the open project.
  for (const int32_t command : {kCommandFileManagementId, kCommandProjectInformation, kCommandFlowCalculationMethods})
    bindState(command, SettingsProjectIsOpen);
  // The runoff-analysis profile and tool file belong to a designed web, in full mode.
  for (const int32_t command : {kCommandRunoffProfileId, kCommandRunoffToolId}) {
    bindState(command, [] { return DocumentProgramSettings().m_bMasterMode && WebWithSpansSelected(); });
  }
}
