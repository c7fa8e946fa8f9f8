// The longitudinal-design and assist commands that run a document operation on the current web.
#include "app/program/design_commands.h"

#include <wx/event.h>

#include "app/calcdialogs/design_param_buttons.h"
#include "app/calcdialogs/grade_line.h"
#include "app/calcdialogs/wx/design_dialogs.h"
#include "app/dialogs/default_value_pages.h"
#include "app/dialogs/wx/initial_value_dialogs.h"
#include "app/document/doc_calc.h"
#include "app/document/doc_network.h"
#include "app/panes/wx/web_dialogs.h"
#include "app/shell/model/ob_default_project.h"
#include "keeper/files/ob_def_manager.h"
#include "app/workbench/frame/main_frame.h"
#include "app/program/hx_document.h"
#include "app/shell/model/hx_settings.h"
#include "keeper/store/object_manager.h"

namespace {

constexpr int32_t kCommandCalculate = 32842;
constexpr int32_t kCommandReverseCalculate = 32844;
constexpr int32_t kCommandSteppedJunction = 32849;
constexpr int32_t kCommandInterpolateGl = 32819;
constexpr int32_t kCommandRenumberRoutes = 32816;
constexpr int32_t kCommandRenumberManholes = 32817;
constexpr int32_t kCommandExtraNumbers = 32818;
constexpr int32_t kCommandAutoGlChange = 32987;
constexpr int32_t kCommandRenumberGlChange = 32988;
constexpr int32_t kCommandDesignParameters = 32882;
constexpr int32_t kCommandGradeLine = 32843;

dw::doc::ICalcDialogs* g_calcWindows = nullptr;
dw::doc::IRenumberPorts* g_renumberWindows = nullptr;
// The change-point commands need dialogs of their own, which the transfer windows may lack.
bool g_glChangeWindows = false;
IDesignParamDialogs* g_paramWindows = nullptr;
dw::calcdlg::IGradeLineDialog* g_gradeWindow = nullptr;
dw::calcdlg::GradeLineCalc g_gradeCalc;

// The project document with a store, or null.
CHxDocument* OpenProject() {
  CHxDocument* doc = GetProjectDocument();
  return doc != nullptr && doc->Core().GetObjectManager() != nullptr ? doc : nullptr;
}

// A web is selected in the main window's tree (it is then the document's current web).
bool DesignWebSelected() {
  CMainFrame* frame = GetMainFrame();
  return OpenProject() != nullptr && frame != nullptr && frame->GetTreeModel().Selected().IsWeb() &&
         OpenProject()->Core().GetCurWebId() != 0;
}

// The current web's current route ("webcurrentrouteid"); 0 for none.
int32_t CurrentRouteId() {
  CHxDocument* doc = OpenProject();
  if (doc == nullptr) return 0;
  const CWeb* web = doc->Core().GetObjectManager()->GetWebObjectOriginal(doc->Core().GetCurWebId());
  return web != nullptr ? web->GetSubAttributeInt(L"webcurrentrouteid", 0) : 0;
}

// Runs one operation with the windows lent to the document.
template <class Operation>
void RunWithWindows(Operation operation) {
  CHxDocument* doc = OpenProject();
  if (doc == nullptr) return;
  dw::doc::CHxDoc& core = doc->Core();
  core.Calc().SetCalcDialogs(g_calcWindows);
  core.Network().SetRenumberPorts(g_renumberWindows);
  struct Unlend {
    dw::doc::CHxDoc& core;
    ~Unlend() {
      core.Calc().SetCalcDialogs(nullptr);
      core.Network().SetRenumberPorts(nullptr);
    }
  } unlend{core};
  operation(core);
}

struct DesignCommand {
  int32_t id;
  bool (*enabled)();
  void (*run)(dw::doc::CHxDoc& core);
};

bool CalcWithSpans() { return g_calcWindows != nullptr && WebWithSpansSelected(); }

// Each command as the program defines it: the calculations mark the document modified whatever the
// outcome; route numbers only when the dialog was confirmed; the stepped junction and the
// extra numbers mark it themselves; manholes and change points whatever the answer.
const DesignCommand kDesignCommands[] = {
    {kCommandCalculate, CalcWithSpans,
     [](dw::doc::CHxDoc& core) {
       core.Calc().CalcProfile(0);
       core.SetModifiedFlag();
     }},
    {kCommandReverseCalculate, CalcWithSpans,
     [](dw::doc::CHxDoc& core) {
       core.Calc().CalcProfile(1);
       core.SetModifiedFlag();
     }},
    {kCommandSteppedJunction, CalcWithSpans, [](dw::doc::CHxDoc& core) { core.Calc().SetSteppedJunction(); }},
    {kCommandInterpolateGl, [] { return CalcWithSpans() && CurrentRouteId() != 0; },
     [](dw::doc::CHxDoc& core) {
       const int32_t routeId = CurrentRouteId();
       if (routeId == 0) return;
       core.Calc().InterpolateGroundLevel({routeId});
       core.SetModifiedFlag();
     }},
    {kCommandRenumberRoutes, [] { return g_renumberWindows != nullptr && DesignWebSelected(); },
     [](dw::doc::CHxDoc& core) {
       if (core.Network().RenumberRoutes()) core.SetModifiedFlag();
     }},
    {kCommandRenumberManholes, [] { return g_renumberWindows != nullptr && DesignWebSelected(); },
     [](dw::doc::CHxDoc& core) {
       core.Network().RenumberManholes();
       core.SetModifiedFlag();
     }},
    {kCommandExtraNumbers, [] { return g_renumberWindows != nullptr && DesignWebSelected(); },
     [](dw::doc::CHxDoc& core) { core.Network().SetExtraNumbers(); }},
    {kCommandAutoGlChange,
     [] {
       return g_renumberWindows != nullptr && g_glChangeWindows && DocumentProgramSettings().m_bMasterMode &&
              DesignWebSelected();
     },
     [](dw::doc::CHxDoc& core) {
       core.Network().AutoCreateGlChange();
       core.SetModifiedFlag();
     }},
    {kCommandRenumberGlChange, [] { return g_renumberWindows != nullptr && g_glChangeWindows && DesignWebSelected(); },
     [](dw::doc::CHxDoc& core) {
       core.Network().RenumberGlChange();
       core.SetModifiedFlag();
     }},
    // Each button of the dialog marks the document modified after its own OK.
    {kCommandDesignParameters, [] { return g_paramWindows != nullptr && WebWithSpansSelected(); },
     [](dw::doc::CHxDoc& core) {
       CDesignParamButtons buttons(core, *g_paramWindows);
       g_paramWindows->ShowParameters(buttons);
     }},
    // OK and Calculation write the starts and mark the document modified; Calculation then runs.
    {kCommandGradeLine, [] { return g_gradeWindow != nullptr && WebWithSpansSelected(); },
     [](dw::doc::CHxDoc& core) {
       dw::calcdlg::EditGradeLine(core, *g_gradeWindow,
                                  g_gradeCalc ? g_gradeCalc : dw::calcdlg::EngineGradeLineCalc());
     }},
};

}  // namespace

void SetDesignCommandWindows(dw::doc::ICalcDialogs* calc, dw::doc::IRenumberPorts* renumber, bool glChange) {
  g_calcWindows = calc;
  g_renumberWindows = renumber;
  g_glChangeWindows = glChange;
}

void SetDesignParamWindows(IDesignParamDialogs* windows) { g_paramWindows = windows; }

void SetGradeLineWindow(dw::calcdlg::IGradeLineDialog* window,
                        std::function<int32_t(CObjectManager&, int32_t, int32_t)> calculation) {
  g_gradeWindow = window;
  g_gradeCalc = std::move(calculation);
}

void BindDesignCommands(wxEvtHandler& application) {
  for (const DesignCommand& command : kDesignCommands) {
    application.Bind(
        wxEVT_MENU,
        [run = command.run, enabled = command.enabled](wxCommandEvent&) {
          // A key or a stale menu may still send a command that is off.
          if (enabled()) RunWithWindows(run);
        },
        ToolkitCommandId(command.id));
    application.Bind(
        wxEVT_UPDATE_UI, [enabled = command.enabled](wxUpdateUIEvent& event) { event.Enable(enabled()); },
        ToolkitCommandId(command.id));
  }
}

std::set<int32_t> DesignCommandIds() {
  std::set<int32_t> ids;
  for (const DesignCommand& command : kDesignCommands) ids.insert(command.id);
  return ids;
}

std::wstring CProgramRenumberPorts::SupportFolder() const {
  return DocumentProgramSettings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_SUPPORT_FOLDER);
}

namespace {

// A web setting dialog of the hub: it writes the store itself; OK is its answer.
template <class Dialog>
dw::calcdlg::WebSettingDialog WebSetting() {
  return [](wxWindow* parent, CObjectManager* store, int32_t webId) {
    if (store == nullptr) return false;
    Dialog dialog(webId, store, parent);
    return dialog.ShowModal() == wxID_OK;
  };
}

}  // namespace

void LendWebSettingDialogs() {
  using dw::calcdlg::CDlgTraverseParam;
  dw::calcdlg::SetWebSettingDialog(CDlgTraverseParam::IDC_PERMISSION, WebSetting<dw::CWebTolerateDlg>());
  dw::calcdlg::SetWebSettingDialog(CDlgTraverseParam::IDC_SECTION_ORDER, WebSetting<dw::CWebSectGroupDlg>());
  dw::calcdlg::SetWebSettingDialog(CDlgTraverseParam::IDC_BOTTOM_LEVEL, WebSetting<dw::CWebStepDlg>());
  dw::calcdlg::SetWebSettingDialog(CDlgTraverseParam::IDC_MAIN_LINE, WebSetting<dw::CWebMainLineAutoSetDlg>());
  dw::calcdlg::SetWebSettingDialog(CDlgTraverseParam::IDC_OTHER, WebSetting<dw::CWebOtherSetDlg>());
}

bool EditDropPipeDefaults(wxWindow* parent, dw::shell::CObDefaultSubsec& defaults) {
  if (gpObDefManager == nullptr) return false;
  dw::dialogs::CPropertyGridSubsecData page(defaults);
  CDlgInitialValueSetting dialog({&page}, parent);
  if (dialog.ShowModal() != wxID_OK || !page.GetRecord()->IsEdit()) return false;
  // Into the program's defaults at once: they stay whatever the drop-pipe dialog's answer.
  if (!page.SaveDefaults(*gpObDefManager)) return false;
  defaults.Copy(*page.GetRecord());
  return true;
}
