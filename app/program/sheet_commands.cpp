// The calculation-sheet and output commands as the document runs them, with the windows they lend.
#include "app/program/sheet_commands.h"

#include <utility>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/document/doc_layouts.h"
#include "app/document/doc_sheets.h"
#include "app/exchange/wx/import_windows.h"
#include "app/gridviews/spdxfin_list_dialog.h"
#include "app/outputdialogs/wx/flow_report_dialogs.h"
#include "app/outputdialogs/wx/multiple_output_dialog.h"
#include "app/outputdialogs/wx/output_digits_dialogs.h"
#include "app/shelldialogs/layout_windows.h"
#include "app/shelldialogs/select_layout_dialog.h"
#include "app/program/hx_document.h"
#include "app/shell/model/shell_services.h"
#include "app/program/port_commands.h"
#include "widgets/app/toolkit_command_ids.h"
#include "base/app/dwbase_module.h"
#include "base/support/support_file_path.h"
#include "base/support/support_rows.h"
#include "entities/holder/hx_span_lists.h"
#include "entities/holder/hx_sheet.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/chooser_title.h"

namespace {

// Binds the sheet and output commands to the open document and supplies the dialogs they need. A
// menu event goes through RunSheetCommand, which installs the window ports on the document core,
// runs one document operation and takes the ports away again. While that operation runs, the
// document calls back into CSheetWindows for paths, choices and edited data. Update events take a
// separate path: they only test the chosen web, the mode or the laid-out arrangements, and install
// no ports.
constexpr int32_t kCommandFlowReportLayout = 32996;
constexpr int32_t kCommandLedgerLayout = 33005;
constexpr int32_t kCommandGraphicData = 33012;
constexpr int32_t kCommandExportAnalysisTool = 33008;
constexpr int32_t kCommandOutputFlowReport = 32823;
constexpr int32_t kCommandOutputLedger = 33006;
constexpr int32_t kCommandOutputMultiple = 33373;
constexpr int32_t kCommandOutputDataList = 32867;

// Null while no wxApp exists; the dialogs that call this are then created without a parent.
wxWindow* SheetWindowsParent() { return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr; }

// One object, built on first use, serves as sheet ports, output dialogs and digit dialogs alike.
// The launcher is stored in it, so a launcher set once holds for all later commands that use these
// windows.
CSheetWindows& ProgramSheetWindows() {
  static CSheetWindows windows;
  return windows;
}
// Replacement windows, not owned here. Null selects ProgramSheetWindows, and each pointer falls
// back on its own, so one can be replaced without the other.
dw::doc::ISheetPorts* g_sheetPorts = nullptr;
dw::doc::IDocOutputDialogs* g_outputDialogs = nullptr;

// Lends the windows to the document for one command.
template <class Run>
void RunSheetCommand(Run run) {
  // Without an open project the command does nothing: run is not called and no ports are
  // installed.
  CHxDocument* doc = GetProjectDocument();
  if (doc == nullptr) return;
  dw::doc::CHxDoc& core = doc->Core();
  // Both ports must be in place before run, because the document asks for its dialogs through them
  // during the command.
  core.Sheets().SetSheetPorts(g_sheetPorts != nullptr ? g_sheetPorts : &ProgramSheetWindows());
  core.SetOutputDialogs(g_outputDialogs != nullptr ? g_outputDialogs : &ProgramSheetWindows());
  run(core);
  // Cleared once run returns, so the document keeps no pointer to these windows between commands.
  // An operation that put off a dialog until later would find no ports.
  core.Sheets().SetSheetPorts(nullptr);
  core.SetOutputDialogs(nullptr);
}

// Multiple output needs a flow-report arrangement that has been laid out.
bool MultipleFlowReportsEnabled() {
  CHxDocument* doc = GetProjectDocument();
  CObjectManager* store = doc != nullptr ? doc->Core().GetObjectManager() : nullptr;
  // The order of the tests matters: the store is null without a project, and the arrangement count
  // is read last, only when a web with spans is chosen.
  return store != nullptr && WebWithSpansSelected() && store->GetLaidoutSheetarang(0) > 0;
}

}  // namespace

std::wstring CSheetWindows::GetSupportPath(const std::wstring& name) const {
  return SupportPathByName(DocumentProgramSettings().m_supportFiles, name);
}

// Finds the support row whose English name equals the given one and stores the path under that
// row's index. The English text is compared whatever language the program shows, so callers must
// pass the English name. A name that matches no row changes nothing.
void CSheetWindows::UpdateSupportPath(const std::wstring& name, const std::wstring& path) {
  dw::support_detail::EnsureSupportStrings();
  for (int32_t id = 0; id < dw::support_detail::kRowCount; ++id) {
    std::wstring english;
    if (GetDwbaseModuleHandle()->FindString(dw::support_detail::Row(id).nameId, dw::Language::English, english) &&
        english == name) {
      dw::shell::UpdateSupportFilePath(DocumentProgramSettings().m_supportFiles, id, path);
      return;
    }
  }
}

bool CSheetWindows::IsUnicodeCsv() const { return DocumentProgramSettings().m_bOutputUnicodeCsv; }

// The caller's entries and name are assigned from the dialog only after OK; any other ending
// returns false before the assignments.
bool CSheetWindows::SelectSheetLayouts(int32_t mode, std::vector<dw::doc::CSelectLayoutData>& entries,
                                       std::wstring& name) {
  CDlgSelectLayout dialog(entries, name, mode, SheetWindowsParent());
  if (dialog.ShowModal() != wxID_OK) return false;
  entries = dialog.GetLayoutDataArray();
  name = dialog.GetCurrentName();
  return true;
}

// Output Flow Report (931) and Output Quantity Ledger Sheet (868) on the document's working
// layout; Cancel puts back the layout name the dialog opened with.
dw::doc::CSheetDialogResult CSheetWindows::EditSheetAreas(bool ledger, CObjectManager& store, int32_t arrangementId,
                                                          CHxSheetArang& areas) {
  CHxDocument* doc = GetProjectDocument();
  dw::doc::CSheetDialogResult cancelled;
  // The cancelled result is prepared first, so a call without a project looks to the document like
  // a dialog the user cancelled.
  cancelled.end = dw::doc::kSheetDialogCancel;
  if (doc == nullptr) return cancelled;
  const CSheetarang* record = store.GetSheetarangObjectOriginal(arrangementId);
  // An arrangement id without a record gives an empty name instead of failing.
  const std::wstring name = record != nullptr ? record->GetSubAttribute(L"sarangname") : std::wstring();
  if (ledger) {
    dw::outdlg::CDlgVolcArea dialog(doc->Core(), areas, arrangementId, name, nullptr);
    // The return of ShowModal is not used: how the dialog ended is carried in Result, for both
    // dialogs.
    dialog.ShowModal();
    return dialog.Result();
  }
  dw::outdlg::CDlgSheetArea2 dialog(doc->Core(), areas, arrangementId, nullptr);
  // Must be set before ShowModal, since this dialog gets the name through a member where the
  // ledger dialog takes it in its constructor.
  dialog.restoreName = name;
  dialog.ShowModal();
  return dialog.Result();
}

bool CSheetWindows::ChooseMultipleSheets(CObjectManager& store, dw::doc::CMultiSheetChoice& choice) {
  dw::outdlg::CDlgContinuousPrint dialog(SheetWindowsParent(), store, choice);
  // Every ending except Cancel counts as a choice, unlike the other dialogs here, which accept
  // only OK.
  return dialog.ShowModal() != wxID_CANCEL;
}

bool CSheetWindows::EditSheetDigits(CHxSheetfig& digits) {
  dw::outdlg::CDlgSheetfig dialog(digits, nullptr);
  return dialog.ShowModal() == wxID_OK;
}

bool CSheetWindows::EditDrawDigits(CHxDrawfig& digits) {
  dw::outdlg::CDlgDrawfig dialog(digits, nullptr);
  return dialog.ShowModal() == wxID_OK;
}

IDigitDialogs& SheetDigitWindows() { return ProgramSheetWindows(); }

// Returns the chosen path, or an empty string on Cancel. An initial path such as "C:/out/flow.xls"
// is split into the folder "C:/out" and the file name "flow.xls".
std::wstring CSheetWindows::AskOpenWorkbook(const std::wstring& filter, const std::wstring& initial) {
  // The initial file's folder opens with the file chosen in it.
  const wxFileName file(initial);
  wxFileDialog chooser(SheetWindowsParent(), dw::FileChooserTitle(wxEmptyString, wxFD_OPEN), file.GetPath(), file.GetFullName(),
                       dw::dialogs::ToolkitFilter(filter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  return chooser.ShowModal() == wxID_OK ? chooser.GetPath().ToStdWstring() : std::wstring();
}

// False means that no launcher has been set. True means only that the launcher was called: it
// returns nothing, so a failed start can't be seen here.
bool CSheetWindows::LaunchExternalProgram(const std::wstring& program, const std::wstring& file) {
  if (!m_launch) return false;
  m_launch(program, file);
  return true;
}

// The store argument is not used; the dialog works on the open document's core.
bool CSheetWindows::EditGraphicData(CObjectManager&, std::vector<std::unique_ptr<CHxSpdxfin>>& items) {
  CHxDocument* doc = GetProjectDocument();
  if (doc == nullptr) return false;
  dw::CSpdxfinListDlg dialog(doc->Core(), items, SheetWindowsParent());
  const bool ok = dialog.ShowModal() == wxID_OK;
  // Runs after OK and Cancel alike, so the returned flag is what tells the caller how the dialog
  // ended.
  dialog.SetItems(items);
  return ok;
}

bool CSheetWindows::EditDataListOptions(dw::doc::CDataListOptions& options) {
  return dw::exchange::ProgramEditDataListOptions(options);
}

std::wstring CSheetWindows::AskAnalysisWorkbook(const std::wstring& filter) {
  wxFileDialog chooser(SheetWindowsParent(), dw::FileChooserTitle(wxEmptyString, wxFD_SAVE), wxEmptyString, wxEmptyString,
                       dw::dialogs::ToolkitFilter(filter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (chooser.ShowModal() != wxID_OK) return {};
  std::wstring path = chooser.GetPath().ToStdWstring();
  // The default extension of the dialog: a name typed without one gets ".xls".
  if (wxFileName(path).GetExt().empty()) path += L".xls";
  return path;
}

// Reaches the program's own windows only; replacements given to SetSheetCommandWindows must handle
// launching themselves.
void SetSheetProgramLauncher(std::function<void(const std::wstring&, const std::wstring&)> launch) {
  ProgramSheetWindows().SetLauncher(std::move(launch));
}

// The pointers are kept, not copied from, and read again at each command, so the objects must stay
// alive until they are replaced or set back to null.
void SetSheetCommandWindows(dw::doc::ISheetPorts* ports, dw::doc::IDocOutputDialogs* dialogs) {
  g_sheetPorts = ports;
  g_outputDialogs = dialogs;
}

// Must list the same ids that BindSheetCommands binds; a command added there belongs here too, as
// the main window uses this set to leave commands to the application.
std::set<int32_t> SheetCommandIds() {
  return {kCommandFlowReportLayout, kCommandLedgerLayout,    kCommandGraphicData,    kCommandExportAnalysisTool,
          kCommandOutputFlowReport, kCommandOutputLedger, kCommandOutputMultiple, kCommandOutputDataList};
}

// Each id gets a menu handler and an update rule. The handlers look up the project when they run,
// so binding needs no open document.
void BindSheetCommands(wxEvtHandler& application) {
  for (const int32_t id : {kCommandFlowReportLayout, kCommandLedgerLayout}) {
    application.Bind(
        wxEVT_MENU,
        [id](wxCommandEvent&) {
          RunSheetCommand([id](dw::doc::CHxDoc& core) {
            std::wstring name;
            // Mode 1 selects the ledger layouts and 0 the flow-report layouts. The name returned
            // is local and dropped, since the command needs nothing more from it.
            core.Sheets().SelectSheetLayoutGroup(id == kCommandLedgerLayout ? 1 : 0, name);
          });
        },
        ToolkitCommandId(id));
    // The layout groups are chosen for the chosen web's sheets: a web with spans.
    application.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(WebWithSpansSelected()); }, ToolkitCommandId(id));
  }
  application.Bind(
      wxEVT_MENU, [](wxCommandEvent&) { RunSheetCommand([](dw::doc::CHxDoc& core) { core.Layouts().EditGraphicData(); }); },
      ToolkitCommandId(kCommandGraphicData));
  application.Bind(
      wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(WebWithSpansSelected()); },
      ToolkitCommandId(kCommandGraphicData));
  application.Bind(
      wxEVT_MENU, [](wxCommandEvent&) { RunSheetCommand([](dw::doc::CHxDoc& core) { core.Sheets().ExportAnalysisTool(); }); },
      ToolkitCommandId(kCommandExportAnalysisTool));
  // Stricter than the other sheet commands: master mode is required as well as a web with spans.
  application.Bind(
      wxEVT_UPDATE_UI,
      [](wxUpdateUIEvent& event) { event.Enable(DocumentProgramSettings().m_bMasterMode && WebWithSpansSelected()); },
      ToolkitCommandId(kCommandExportAnalysisTool));
  // The outputs open the written workbook or list in the spreadsheet program.
  const std::pair<int32_t, void (*)(dw::doc::CHxDoc&)> outputs[] = {
      {kCommandOutputFlowReport, [](dw::doc::CHxDoc& core) { core.Sheets().OutputFlowReportCommand(); }},
      {kCommandOutputLedger, [](dw::doc::CHxDoc& core) { core.Sheets().OutputQuantityLedgerCommand(); }},
      {kCommandOutputMultiple, [](dw::doc::CHxDoc& core) { core.Sheets().OutputMultipleFlowReports(); }},
      {kCommandOutputDataList, [](dw::doc::CHxDoc& core) { core.Sheets().OutputDataListCommand(); }}};
  // The function pointer is copied into the handler because the outputs array is gone once binding
  // ends, while the handlers stay bound.
  for (const auto& [id, output] : outputs) {
    application.Bind(
        wxEVT_MENU, [run = output](wxCommandEvent&) { RunSheetCommand(run); }, ToolkitCommandId(id));
  }
  // Multiple output is left out of this list because it has a narrower rule of its own, bound
  // below.
  for (const int32_t id : {kCommandOutputFlowReport, kCommandOutputLedger, kCommandOutputDataList}) {
    application.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(WebWithSpansSelected()); }, ToolkitCommandId(id));
  }
  application.Bind(
      wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(MultipleFlowReportsEnabled()); },
      ToolkitCommandId(kCommandOutputMultiple));
}
