/*
 * Connects the design menu commands, from the calculations to the renumberings, to the project
 * document. One table gives each command its id, the test that enables it and its action; binding
 * walks the table and gives an entry one menu handler and one update handler that share the test.
 * An action runs through RunWithWindows, which lends the registered windows to the document for
 * that call alone. The window pointers are shared by the whole file, and while one is null the
 * commands that need it stay off. The last part answers the calculation dialogs with plain
 * questions based on the values stored in the web.
 */
#include "app/shell/design_commands.h"

#include <wx/event.h>

#include "app/shell/design_param_buttons.h"
#include "app/shell/frame/main_frame.h"
#include "app/shell/hx_document.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/shell_strings.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"

namespace {

// These are the program's own command numbers. They pass through ToolkitCommandId before they
// reach wx, so they must not be compared directly with the id in a wx event.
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

// The interpolation's answers, as the task dialog's buttons; Cancel answers 2.
constexpr int32_t kGlPlannedButton = 100;

dw::doc::ICalcDialogs* g_calcWindows = nullptr;
dw::doc::IRenumberPorts* g_renumberWindows = nullptr;
IDesignParamDialogs* g_paramWindows = nullptr;

// The project document with a store, or null.
CHxDoc* OpenProject() {
  CHxDoc* doc = GetProjectDocument();
  return doc != nullptr && doc->Core().GetObjectManager() != nullptr ? doc : nullptr;
}

// A web is selected in the main window's tree (it is then the document's current web).
bool WebSelected() {
  CMainFrame* frame = GetMainFrame();
  // The first OpenProject() test guards the last operand, which calls it again and dereferences
  // the result. The id test is needed besides the selection because the renumbering calls take no
  // web argument.
  return OpenProject() != nullptr && frame != nullptr && frame->GetTreeModel().Selected().IsWeb() &&
         OpenProject()->Core().GetCurWebId() != 0;
}

// The current web's current route ("webcurrentrouteid"); 0 for none.
int32_t CurrentRouteId() {
  CHxDoc* doc = OpenProject();
  if (doc == nullptr) return 0;
  // OpenProject has already ruled out a null object manager. An id that finds no web gives route
  // 0, the same answer as a web without a current route.
  const CWeb* web = doc->Core().GetObjectManager()->GetWebObjectOriginal(doc->Core().GetCurWebId());
  return web != nullptr ? web->GetSubAttributeInt(L"webcurrentrouteid", 0) : 0;
}

// Runs one operation with the windows lent to the document.
template <class Operation>
void RunWithWindows(Operation operation) {
  CHxDoc* doc = OpenProject();
  if (doc == nullptr) return;
  dw::doc::CHxDoc& core = doc->Core();
  core.SetCalcDialogs(g_calcWindows);
  core.SetRenumberPorts(g_renumberWindows);
  // The destructor takes the windows back on every way out, an exception from the operation
  // included, so the document keeps no pointer to them after the call.
  struct Unlend {
    dw::doc::CHxDoc& core;
    ~Unlend() {
      core.SetCalcDialogs(nullptr);
      core.SetRenumberPorts(nullptr);
    }
  } unlend{core};
  operation(core);
}

struct DesignCommand {
  int32_t id;
  // Plain function pointers, so only lambdas without captures fit into the table. What an entry
  // needs beyond the document it must read from the file's globals when it is called.
  bool (*enabled)();
  void (*run)(dw::doc::CHxDoc& core);
};

// The pointer is read at each call, so windows registered after the commands were bound take
// effect without binding again.
bool CalcWithSpans() { return g_calcWindows != nullptr && WebWithSpansSelected(); }

// Each command as its Part gives it: the calculations mark the document modified whatever the
// outcome; route numbers only when the dialog was confirmed; the stepped junction and the
// extra numbers mark it themselves; manholes and change points whatever the answer.
const DesignCommand kDesignCommands[] = {
    {kCommandCalculate, CalcWithSpans,
     [](dw::doc::CHxDoc& core) {
       core.CalcProfile(0);
       core.SetModifiedFlag();
     }},
    {kCommandReverseCalculate, CalcWithSpans,
     [](dw::doc::CHxDoc& core) {
       core.CalcProfile(1);
       core.SetModifiedFlag();
     }},
    {kCommandSteppedJunction, CalcWithSpans, [](dw::doc::CHxDoc& core) { core.SetSteppedJunction(); }},
    {kCommandInterpolateGl, [] { return CalcWithSpans() && CurrentRouteId() != 0; },
     [](dw::doc::CHxDoc& core) {
       // The route is read again here instead of being carried over from the enabling test, and 0
       // ends the action before anything is interpolated or marked as modified.
       const int32_t routeId = CurrentRouteId();
       if (routeId == 0) return;
       core.InterpolateGroundLevel({routeId});
       core.SetModifiedFlag();
     }},
    {kCommandRenumberRoutes, [] { return g_renumberWindows != nullptr && WebSelected(); },
     [](dw::doc::CHxDoc& core) {
       if (core.RenumberRoutes()) core.SetModifiedFlag();
     }},
    {kCommandRenumberManholes, [] { return g_renumberWindows != nullptr && WebSelected(); },
     [](dw::doc::CHxDoc& core) {
       core.RenumberManholes();
       core.SetModifiedFlag();
     }},
    {kCommandExtraNumbers, [] { return g_renumberWindows != nullptr && WebSelected(); },
     [](dw::doc::CHxDoc& core) { core.SetExtraNumbers(); }},
    {kCommandAutoGlChange,
     [] { return g_renumberWindows != nullptr && DocumentProgramSettings().m_bMasterMode && WebSelected(); },
     [](dw::doc::CHxDoc& core) {
       core.AutoCreateGlChange();
       core.SetModifiedFlag();
     }},
    {kCommandRenumberGlChange, [] { return g_renumberWindows != nullptr && WebSelected(); },
     [](dw::doc::CHxDoc& core) {
       core.RenumberGlChange();
       core.SetModifiedFlag();
     }},
    // Each button of the dialog marks the document modified after its own OK.
    {kCommandDesignParameters, [] { return g_paramWindows != nullptr && WebWithSpansSelected(); },
     [](dw::doc::CHxDoc& core) {
       // The buttons object lives on the stack of this call, so ShowParameters must be done with
       // it when it returns.
       CDesignParamButtons buttons(core, *g_paramWindows);
       g_paramWindows->ShowParameters(buttons);
     }},
};

std::wstring WebName(CObjectManager& store, int32_t webId) {
  const CWeb* web = store.GetWebObjectOriginal(webId);
  return web != nullptr ? web->GetSubAttribute(L"webname") : std::wstring();
}

// Replaces only the first occurrence, and always two characters, so the mark must be exactly two
// long. "Run %1?" with the mark "%1" and the value "East" becomes "Run East?"; a text without the
// mark comes back unchanged.
std::wstring Replace(std::wstring text, const wchar_t* mark, const std::wstring& value) {
  if (const size_t at = text.find(mark); at != std::wstring::npos) text.replace(at, 2, value);
  return text;
}

bool AskToRun(const std::wstring& text) {
  return dw::GetUserInterface().MessageBox(text, dw::shell::LoadShellString(dw::shell::IDS_CONFIRMATION),
                                           dw::MsgButtons::YesNo, dw::MsgIcon::Question,
                                           dw::MsgResult::Yes) == dw::MsgResult::Yes;
}

}  // namespace

// Only the pointers are stored. The caller keeps ownership and must keep the objects alive until
// it registers others or null.
void SetDesignCommandWindows(dw::doc::ICalcDialogs* calc, dw::doc::IRenumberPorts* renumber) {
  g_calcWindows = calc;
  g_renumberWindows = renumber;
}

void SetDesignParamWindows(IDesignParamDialogs* windows) { g_paramWindows = windows; }

void BindDesignCommands(wxEvtHandler& application) {
  for (const DesignCommand& command : kDesignCommands) {
    // Neither handler calls Skip, so wx stops looking for further handlers once one of these has
    // run, even if the command turned out to be off.
    application.Bind(
        wxEVT_MENU,
        [run = command.run, enabled = command.enabled](wxCommandEvent&) {
          // A key or a stale menu may still send a command that is off.
          if (enabled()) RunWithWindows(run);
        },
        ToolkitCommandId(command.id));
    // wx sends update events repeatedly, in idle time among others, so the enabling tests must
    // stay cheap and free of side effects.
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

// ---- the program's stand-ins for the calculation dialogs -----------------------------------

bool CStoredValueCalcDialogs::CalcScan(CObjectManager& store, int32_t webId, dw::doc::CCalcScanOptions&) {
  // The options parameter has no name because it is left as it came in; a Yes therefore runs the
  // calculation with the values the caller filled in.
  return AskToRun(Replace(dw::shell::LoadShellString(dw::shell::IDS_CALC_WITH_STORED_OPTIONS), L"%1",
                          WebName(store, webId)));
}

bool CStoredValueCalcDialogs::CalcReverse(CObjectManager& store, int32_t webId,
                                          dw::doc::CCalcReverseOptions& options) {
  // The warning flags come in as the web stores them and go back unchanged.
  options.startRouteId = 0;
  // Both fields are reset before the question is asked, so they are changed even when the answer
  // is No.
  options.logFile.clear();
  return AskToRun(Replace(dw::shell::LoadShellString(dw::shell::IDS_REVERSE_CALC_WITH_STORED_OPTIONS), L"%1",
                          WebName(store, webId)));
}

bool CStoredValueCalcDialogs::StairsSet(CObjectManager& store, int32_t webId) {
  const CWeb* web = store.GetWebObjectOriginal(webId);
  if (web == nullptr) return false;
  // Three decimals for display only: 0.6 is shown as "0.600", and a web without the attribute
  // shows "0.000".
  const std::wstring step = dw::FormatW(L"%.3f", web->GetSubAttributeDouble(L"stairsmaxstep", 0.0));
  return AskToRun(Replace(Replace(dw::shell::LoadShellString(dw::shell::IDS_STAIRS_WITH_STORED_STEP), L"%1",
                                  WebName(store, webId)),
                          L"%2", step));
}

int32_t CStoredValueCalcDialogs::SupplementGl() {
  using dw::shell::LoadShellString;
  dw::TaskDialogSpec spec;
  spec.title = LoadShellString(dw::shell::IDS_GL_INTERPOLATION_TITLE);
  spec.mainInstruction = LoadShellString(dw::shell::IDS_GL_INTERPOLATION_QUESTION);
  spec.icon = dw::MsgIcon::Question;
  spec.commandButtons = {{kGlPlannedButton, LoadShellString(dw::shell::IDS_GL_INTERPOLATION_PLANNED)},
                         {kGlPlannedButton + 1, LoadShellString(dw::shell::IDS_GL_INTERPOLATION_EXISTING)},
                         {kGlPlannedButton + 2, LoadShellString(dw::shell::IDS_GL_INTERPOLATION_BOTH)}};
  spec.cancelButton = true;
  const int32_t answer = dw::GetUserInterface().TaskDialog(spec);
  // Buttons 100, 101 and 102 become the answers 0, 1 and 2. Cancel's 2 lies below 100 and gives
  // -1; without the offset it could not be told from the third choice.
  if (answer < kGlPlannedButton || answer > kGlPlannedButton + 2) return -1;
  return answer - kGlPlannedButton;
}

std::wstring CProgramRenumberPorts::SupportFolder() const {
  return DocumentProgramSettings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_SUPPORT_FOLDER);
}
