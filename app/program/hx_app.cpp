// DrainWright's application object: start-up and shutdown in the program's order, settings and
// services.
#include "app/program/hx_app.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include <wx/accel.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "app/calcdialogs/wx/calc_dialogs.h"
#include "app/calcdialogs/wx/design_dialogs.h"
#include "app/calcdialogs/wx/renumber_dialogs.h"
#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/document/auto_save.h"
#include "app/document/doc_files.h"
#include "app/gridviews/net_grid_views.h"
#include "app/gridviews/ratioset_view.h"
#include "app/outputs/wx/ravid_view.h"
#include "app/outputs/wx/plot_settings_dialog.h"
#include "app/program/design_commands.h"
#include "app/program/display_items_dialog.h"
#include "app/objectgrids/wx/inareaset_dialog.h"
#include "app/objectgrids/wx/objectgrid_views.h"
#include "app/objectgrids/wx/pipesec_view.h"
#include "app/panes/wx/web_frame_view.h"
#include "app/gridviews/data_entry_frames.h"
#include "app/gridviews/node_views.h"
#include "app/macros/wx/autostring_settings_dialog.h"
#include "app/program/conversion_commands.h"
#include "app/exchange/wx/import_windows.h"
#include "app/program/desktop_recent_files.h"
#include "app/program/exchange_windows.h"
#include "app/shelldialogs/layout_windows.h"
#include "app/rangevalues/range_data_windows.h"
#include "app/program/drainwright_ui.h"
#include "app/workbench/frame/frame_panes.h"
#include "app/workbench/frame/main_frame.h"
#include "widgets/app/main_loop_posts.h"
#include "app/program/hx_doc_manager.h"
#include "app/program/hx_document.h"
#include "app/program/sheet_commands.h"
#include "app/shell/model/context_menus.h"
#include "app/shell/model/desktop_integration.h"
#include "app/shell/model/install_folder.h"
#include "app/shell/model/object_definitions.h"
#include "app/shell/model/shell_strings.h"
#include "app/shell/model/start_file.h"
#include "app/shell/model/support_file_rules.h"
#include "app/program/method_list_command.h"
#include "app/program/port_commands.h"
#include "app/program/settings_commands.h"
#include "app/program/tree_image_list.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "widgets/app/wx_path_chooser.h"
#include "widgets/app/wx_plot_hooks.h"
#include "base/info/version_info.h"
#include "keeper/files/ob_def_manager.h"
#include "platform/registry/registry.h"
#include "platform/shell/shell.h"
#include "platform/text/codepage.h"
#include "widgets/app/recent_file_list.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/app/terminate_watch.h"
#include "widgets/app/dialog_focus.h"
#include "widgets/app/toolkit_assertions.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/wx_user_interface.h"
#include "widgets/dialogs/about_dialog.h"
#include "widgets/app/program_arguments.h"
#include "platform/files/hidden_files.h"

namespace {

// The message pane of the main frame.
class CFramePane : public dw::shell::IOutputPane {
 public:
  explicit CFramePane(COutputWnd* pane) : m_pane(pane) {}
  void Beep() override { wxBell(); }
  void AppendText(const std::wstring& text) override { dw::shell::AddMessagePaneLine(m_pane, text); }
  intptr_t AppendResourceText(uint32_t id) override {
    AppendText(dw::shell::LoadShellString(id));
    return 1;
  }

 private:
  COutputWnd* m_pane;
};

// The ends that the main loop waits for, of the programs started by StartWatchedProgram, by a
// number of their own: a watcher thread hands over only that number and the exit status, so
// nothing of the main thread's (the pane's weak reference) is copied or let go on it.
std::map<uint64_t, dw::shell::ProgramEnded>& AwaitedEnds() {
  static std::map<uint64_t, dw::shell::ProgramEnded> ends;
  return ends;
}

// Starts argv and watches it from a thread of its own, which waits for the program's end; the
// end is told to the main loop, so nothing here waits.
bool StartWatchedProgram(const std::vector<std::wstring>& argv, const dw::shell::ProgramEnded& ended) {
  static uint64_t last = 0;
  const uint64_t number = ++last;
  AwaitedEnds().emplace(number, ended);
  const bool started = dw::platform::shell::StartProgramWatched(argv, [number](int32_t exitCode) {
    // A program that ends while this one is ending is told to no one.
    dw::MainLoopPosts().Post([number, exitCode] {
      const auto found = AwaitedEnds().find(number);
      if (found == AwaitedEnds().end()) return;
      const dw::shell::ProgramEnded told = std::move(found->second);
      AwaitedEnds().erase(found);
      told(exitCode);
    });
  });
  if (!started) AwaitedEnds().erase(number);
  return started;
}

COutputWnd* MessagePaneOf(wxFrame* frame) {
  auto* main = dynamic_cast<CMainFrame*>(frame);
  return main ? main->GetMessagePane() : nullptr;
}

// Every "%1" of the text replaced by the value.
std::wstring Replace1(std::wstring text, const std::wstring& value) {
  for (size_t at = text.find(L"%1"); at != std::wstring::npos; at = text.find(L"%1", at + value.size()))
    text.replace(at, 2, value);
  return text;
}

void ShowOk(const std::wstring& text, dw::MsgIcon icon = dw::MsgIcon::None) {
  dw::GetUserInterface().MessageBox(text, std::wstring(), dw::MsgButtons::Ok, icon, dw::MsgResult::Ok);
}

// Help/Help (the help file) and Help/About.
constexpr int32_t kCommandHelp = 57666;
constexpr int32_t kCommandAbout = 57664;

wxClassInfo* FindClass(const char* name) { return wxClassInfo::FindClass(wxString::FromAscii(name)); }

// The document string of the mode's template: title, names, the file filter and extension.
std::wstring DocStringOfMode(bool master) {
  const std::wstring ext = dw::shell::ResourcesOfMode(master).projectExtension;
  return L"\nDrainWright\nDrainWright\nDRAIN WRIGHT File (*." + ext + L")\n." + ext +
         L"\nDrainWright.Project\nDRAIN WRIGHT File";
}

}  // namespace

CHxApp::CHxApp()
    : CXRApp(dw::shell::kMakerName, dw::shell::kApplicationTitle, L"1", L"0", L"0", 101, nullptr, nullptr, nullptr),
      m_documentPort(std::make_unique<dw::shell::CNoDocumentPort>()) {
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnHelpRequest(); }, wxID_HELP);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnHelpRequest(); }, ToolkitCommandId(kCommandHelp));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowAboutBox(); }, ToolkitCommandId(kCommandAbout));
  // Open, Save and Save As of the project document.
  BindDocumentCommands(*this);
  BindSettingsCommands(*this);
  BindMethodListCommand(*this);
  // The calculation, design-parameter, grade-line and number-transfer windows (the change-point
  // dialogs among them) over the program's top window.
  static dw::calcdlg::CCalcWindows calcWindows([] { return wxTheApp->GetTopWindow(); }, [] {
    return DocumentProgramSettings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_CALCLOG_FILE);
  });
  static dw::calcdlg::CRenumberWindows renumberWindows(
      [] { return wxTheApp->GetTopWindow(); },
      [] {
        return DocumentProgramSettings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_SUPPORT_FOLDER);
      },
      [] { return DocumentProgramSettings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE); });
  SetDesignCommandWindows(&calcWindows, &renumberWindows, true);
  // The drop-pipe settings' "Initial Value..." edits the program's drop-pipe defaults; the hub's
  // web setting buttons open the web setting dialogs.
  static dw::calcdlg::CDesignParamWindows paramWindows([] { return wxTheApp->GetTopWindow(); },
                                                       [this](wxWindow* parent) {
                                                         return EditDropPipeDefaults(parent, m_subsecDefaults);
                                                       });
  SetDesignParamWindows(&paramWindows);
  LendWebSettingDialogs();
  // The display-items dialog names headings and grid kinds from the grid views' tables.
  InstallGridViewItemTexts();
  static dw::calcdlg::CGradeLineWindow gradeWindow([] { return wxTheApp->GetTopWindow(); });
  SetGradeLineWindow(&gradeWindow);
  BindDesignCommands(*this);
  // The data-entry commands open their view once per web.
  DataEntryBinding dataEntry;
  dataEntry.views = [this]() { return m_pDocTemplate; };
  dataEntry.frame = [this]() { return dynamic_cast<CMainFrame*>(m_mainFrame); };
  dataEntry.registered = [this](int32_t id) { return dw::shell::IsTemplateCommandAvailable(id, m_registeredPairs); };
  dataEntry.state = [this]() {
    dw::DataEntryState state;
    state.webSelected = IsWebSelected();
    state.webHasSpans = IsWebWithSpansSelected();
    state.fullMode = m_bMasterMode;
    return state;
  };
  BindDataEntryCommands(*this, std::move(dataEntry));
  BindApplicationCommands(*this, m_printMethod, &m_projectDefaults);
  BindConversionCommands(*this, [this] { return m_strAppFolder; });
  BindSheetCommands(*this);
  // Digits, web import, export and clone, plotter settings and the string macros; their windows
  // are lent by the parts of the program that make them.
  BindPortCommands(*this);
  // One set of windows, lent at once: lending a set replaces the whole of the previous one.
  static CMacroSettingsDialogPort macroSettings;
  CPortCommandWindows portWindows;
  portWindows.digits = &SheetDigitWindows();
  portWindows.macros = &macroSettings;
  // Plotter Settings (32859) shows the section outputs' plot settings dialog.
  static CPlotSettingsDialogPort plotSettings;
  portWindows.plotSettings = &plotSettings;
  // Import and Export Data, and Clone Web, through the exchange windows.
  portWindows.webExchange = &dw::exchange::ProgramWebExchange();
  static CProgramWebCloner cloner;
  portWindows.cloner = &cloner;
  SetPortCommandWindows(portWindows);
  static CProgramConversionSets conversionSets;
  SetConversionSetDialog(&conversionSets);
  SetSheetProgramLauncher([this](const std::wstring& program, const std::wstring& file) { ShowOutputFile(program, file); });
  // The commands of the template's windows are enabled only when their window exists; last, so
  // that this rule is asked before the commands' own.
  BindTemplateCommandStates(
      *this, [this](int32_t id) { return dw::shell::IsTemplateCommandAvailable(id, m_registeredPairs); });
}

CHxApp::~CHxApp() = default;

void CHxApp::InitModuleName() { SetModuleName(m_strExePath); }

bool CHxApp::OnInit() {
  // The end of a session asks to save a changed project, as closing the window does.
  // A changed project is first kept as an auto-save copy, so that an end that follows before
  // the question is answered (a second SIGTERM, the session's SIGKILL) loses nothing; with no
  // one to answer, the program ends as after a crash, the copy left for the next start.
  dw::TerminateHooks hooks;
  hooks.beforeClose = [] {
    if (CHxDocument* doc = GetProjectDocument(); doc && doc->Core().GetObjectManager() && doc->Core().IsModified())
      doc->Core().Files().KeepAutoSaveCopy();
  };
  hooks.unattended = [this] {
    if (CHxDocument* doc = GetProjectDocument(); doc && doc->Core().GetObjectManager() && doc->Core().IsModified())
      doc->Core().Files().KeepAutoSaveCopy();
    if (m_bStarted) {
      m_settings.SaveSettings();
      WriteRecentFileList();
    }
  };
  dw::LogToolkitAssertions();
  dw::ReturnKeyboardAfterDialogs();
  // What runs killed while they wrote left in the folders they wrote into.
  dw::platform::files::SweepFoldersOfEndedRuns();
  m_terminateWatch = dw::StartTerminateWatch(true, std::move(hooks));
  dw::SetInstanceHandle(dw::shell::GetShellModuleHandle());
  static dw::shell::CDrainWrightUserInterface wxUi;
  dw::SetUserInterface(&wxUi);
  // Every browse of the program (conversion files, drawing files, support files) asks through
  // the toolkit's file and folder dialogs.
  static dw::CWxPathChooser chooser;
  dw::SetPathChooser(&chooser);
  // A plot sent to a printer or a port shows the busy cursor while the file goes.
  static dw::CWxPlotHooks plotHooks;
  dw::SetPlotHooks(&plotHooks);

  // The command line and its mode.
  dw::shell::CHxCommandLineInfo info;
  std::vector<std::wstring> args = dw::ProgramArguments(argc, argv);
  for (const std::wstring& arg : args) {
    if (arg == L"--help" || arg == L"-help" || arg == L"/?") {
      // No settings are read yet: the text follows the desktop's language.
      dw::SetUiLanguage(dw::DesktopLanguage());
      std::fputs(dw::platform::text::ToUtf8(dw::shell::LoadShellString(dw::shell::IDS_COMMAND_LINE_HELP)).c_str(), stdout);
      std::fflush(stdout);
      // Nothing was set up yet that needs taking down.
      std::_Exit(0);
    }
  }
  info.Parse(args);
  m_bMasterMode = info.m_bMaster;

  if (!InitProgramPaths()) return false;
  InitSettings();
  // Before any window loads its state: the named context menus (the explorer's popup).
  dw::shell::RegisterApplicationContextMenus(dw::shell::GetContextMenuManager());
  if (!LoadObjectDefinitions()) return false;

  // The look of this run, and its help file.
  m_settings.ApplyLookOfRun(info.m_bClassic);
  SetHelpFilePath(m_strExePath + L".chm");

  UpdateDesktopIntegration();
  m_imageList = dw::shell::CreateTreeImageList();
  // An argument typed for something that is neither a switch nor a file is named, not passed over.
  for (const std::wstring& option : info.m_unknownOptions)
    ShowOk(Replace1(dw::shell::LoadShellString(dw::shell::IDS_UNKNOWN_OPTION), option), dw::MsgIcon::Warning);
  const std::wstring startFile = DecideStartFile();
  // The new run gets a new auto-save name.
  m_settings.m_strAutoSaveFileName.clear();

  SetDocumentProgram(m_settings, m_versionText);
  SetNewProjectSources(&m_projectTemplate, &m_projectDefaults);
  // Range Data and Auto-setting Range Data open their windows through the document.
  static CRangeDataWindows rangeDataWindows;
  SetRangeDataWindows(&rangeDataWindows);
  // Layout Group and Longitudinal Section Layout open theirs the same way; a command the
  // layout dialog ends with goes to the main window as its menu would send it.
  static CLayoutWindows layoutWindows([this]() -> const CSupportFilePath& { return m_settings.m_supportFiles; },
                                      [](int32_t command) {
                                        if (wxWindow* main = wxTheApp->GetTopWindow()) {
                                          wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(command));
                                          wxPostEvent(main, event);
                                        }
                                      });
  SetLayoutWindows(&layoutWindows);
  SetDocumentPort(MakeProjectDocumentPort());
  if (!CreateDocumentTemplate()) return false;
  SetClipboardFormat();
  if (!CreateMainFrame()) return false;
  if (!OpenStartFile(info, startFile)) return false;
  ShowMainWindow();
  m_bStarted = true;
  SetInitFlg(true);
  m_settings.SetProcessingMode(true);
  return true;
}

// Program paths, the version text and the key of the settings; the installed support set.
bool CHxApp::InitProgramPaths() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return false;
  m_strExePath = dw::TextFromPath(exe);
  m_strAppFolder = dw::TextFromPath(exe.parent_path());
  InitModuleName();
  const CVersionInfo version(m_strExePath.c_str());
  m_versionText = dw::shell::VersionTextOfProductVersion(version.GetVersionInfo(CVersionInfo::VI_PRODUCTVERSION));
  if (m_versionText.empty()) m_versionText = dw::shell::VersionTextOfProductVersion(L"" DW_VERSION_TEXT);
  m_settings.SetAppKeyPath(dw::shell::AppKeyPath(m_versionText));
  m_settings.m_bMasterMode = m_bMasterMode;
  m_settings.m_defaultSupportFiles.SetDefault(dw::shell::kMakerName, dw::shell::kApplicationTitle,
                                              m_versionText.c_str());
  // Without a stored install folder, the support set installed or built beside the program.
  dw::shell::UseInstallFolderBesideProgram(m_settings.m_defaultSupportFiles, exe.parent_path());
  m_settings.m_supportFiles = m_settings.m_defaultSupportFiles;
  return true;
}

// The settings (language included), the grid column settings and the recent-file list.
void CHxApp::InitSettings() {
  m_gridColumnSettings.clear();
  m_settings.LoadSettings();
  m_bMasterMode = m_settings.m_bMasterMode;
  // The program's dialogs store under its key and remember positions as the setting says.
  SetHxDialogEnvironment({[this] { return BuildAppRegistryKey(); }, [this] { return m_settings.m_bSaveDialogPos; }});
  namespace reg = dw::platform::registry;
  HKEY app = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, m_settings.GetAppKeyPath(), reg::kRead, app) != reg::Status::Ok) app = nullptr;
  dw::shell::LoadGridColumnSettings(app, m_gridColumnSettings);
  auto recent = std::make_unique<dw::CRecentFileList>(0, dw::shell::ResourcesOfMode(m_bMasterMode).recentFileSection,
                                                      L"File%d", m_settings.m_nMruListNum, 30);
  if (app) {
    recent->ReadList(app);
    reg::CloseKey(app);
  }
  SetRecentFileList(std::move(recent));
}

bool CHxApp::LoadObjectDefinitions() {
  std::wstring message;
  if (dw::shell::LoadObjectDefinitions(gpObDefManager, m_settings.m_supportFiles, m_settings.m_defaultSupportFiles,
                                       m_settings.GetAppKeyPath(), {m_projectDefaults, m_projectTemplate, m_subsecDefaults},
                                       message)) {
    return true;
  }
  if (!message.empty()) ShowOk(message, dw::MsgIcon::Error);
  return false;
}

// The desktop's entry and file types; a failure only costs the desktop's shortcuts.
void CHxApp::UpdateDesktopIntegration() {
  dw::shell::DesktopEntryInputs in;
  in.exePath = m_strExePath;
  in.appFolder = m_strAppFolder;
  in.supportFolder = m_settings.m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_SUPPORT_FOLDER);
  in.masterMode = m_bMasterMode;
  dw::shell::UpdateDesktopIntegration(in, [](const std::vector<std::wstring>& argv) {
    int32_t code = -1;
    return dw::platform::shell::RunProgram(argv, code) && code == 0;
  });
}

// The file to open: recovery after an abnormal end, then auto open.
std::wstring CHxApp::DecideStartFile() {
  dw::shell::StartFileInputs in;
  in.processingModeFound = m_settings.m_bProcessingMode;
  in.autoSave = m_settings.m_bAutoSave;
  in.recoveryMode = m_settings.m_bRecoveryMode;
  in.autoOpen = m_settings.m_bAutoOpen;
  in.masterMode = m_bMasterMode;
  in.currentProject = m_settings.m_strCurrentProject;
  in.autoSaveFileName = m_settings.m_strAutoSaveFileName;
  in.previousAutoSaveFile = m_settings.m_strPreviousAutoSaveFile;
  dw::shell::CStartFileSystem files;
  const dw::shell::StartFileDecision start = dw::shell::DecideStartFile(in, files);
  // What earlier runs left in the auto-save folder: the empty name a run reserved and never
  // wrote, and the temporary files of runs killed while they wrote.
  if (const std::wstring& previous = m_settings.m_strPreviousAutoSaveFile;
      !previous.empty() && files.Exists(previous) && files.IsEmptyFile(previous)) {
    std::error_code ignored;
    std::filesystem::remove(dw::PathFromText(previous), ignored);
  }
  std::wstring folderMessage;
  if (const std::filesystem::path folder = dw::doc::GetAutoSaveFolder(folderMessage); !folder.empty()) {
    dw::doc::RemoveStaleTemporaries(folder);
  }
  if (!start.keptCopyPath.empty()) {
    ShowOk(Replace1(dw::shell::LoadShellString(dw::shell::IDS_RECOVERY_COPY_KEPT), start.keptCopyPath));
  }
  if (!start.recoveredPath.empty()) {
    ShowOk(Replace1(dw::shell::LoadShellString(dw::shell::IDS_RECOVERED_FROM_AUTOSAVE), start.recoveredPath));
    m_recovering = start.openPath == start.recoveredPath;
    m_recoveredOwnPath = start.recoveredOwnPath;
  }
  if (!start.notFoundPath.empty()) {
    ShowOk(Replace1(dw::shell::LoadShellString(dw::shell::IDS_AUTOSAVE_NOT_FOUND), start.notFoundPath));
  }
  return start.openPath;
}

CXRDocManager* CHxApp::NewDocManager() { return new CHxDocManager; }

namespace {

// The outflow view's area sets open dialog 822 over the main window, on the document that asks.
class CProgramOutflowAreaSets : public dw::IAreaSetDialog {
 public:
  bool EditAreaSets(dw::doc::CHxDoc& doc, int32_t outflowId, int32_t disposalType, int32_t mode,
                    std::vector<std::unique_ptr<CHxOutareaset>>& sets) override {
    if (doc.GetObjectManager() == nullptr) return false;
    dw::objectgrids::CAreaSetDialogs dialogs(wxTheApp->GetTopWindow(), *doc.GetObjectManager());
    return dialogs.EditAreaSets(doc, outflowId, disposalType, mode, sets);
  }
};

}  // namespace

// The document manager and the one template of the mode, with the pairs whose windows exist.
bool CHxApp::CreateDocumentTemplate() {
  RegisterNetworkGridViews();
  RegisterObjectGridViews();
  RegisterRatiosetView();
  RegisterWebFrameView();
  SetRatiosetViewColumnSettings(&m_gridColumnSettings);
  SetPipesecViewColumnSettings(&m_gridColumnSettings);
  RegisterNodeDataViews();
  SetNodeDataViewColumnSettings(&m_gridColumnSettings);
  RegisterRavidView();
  // The views registered just now brought their grids' default tables: a grid without stored
  // settings takes its columns (headings, digits, what is shown) from them, not from the plain
  // table it had before.
  {
    namespace reg = dw::platform::registry;
    HKEY app = nullptr;
    if (reg::OpenKey(HKEY_CURRENT_USER, m_settings.GetAppKeyPath(), reg::kRead, app) != reg::Status::Ok) app = nullptr;
    dw::shell::LoadGridColumnSettings(app, m_gridColumnSettings);
    if (app) reg::CloseKey(app);
  }
  static CProgramOutflowAreaSets outflowAreaSets;
  SetOutflowAreaSetDialog(&outflowAreaSets);
  if (!CreateDocManager() || !GetDocManager()) return false;
  const uint32_t resource = static_cast<uint32_t>(dw::shell::ResourcesOfMode(m_bMasterMode).templateResource);
  m_pDocTemplate = new CSDMVTemplate(GetDocManager(), resource, FindClass(dw::shell::kDocumentClass),
                                     FindClass(dw::shell::kDefaultFrameClass), FindClass(dw::shell::kDefaultViewClass),
                                     DocStringOfMode(m_bMasterMode));
  m_registeredPairs = dw::shell::AvailableTemplatePairs([](const char* name) { return FindClass(name) != nullptr; });
  for (const dw::shell::TemplatePair& p : m_registeredPairs) {
    m_pDocTemplate->AddFrmView(p.commandId, new CFrmViewPackage(FindClass(p.frameClass), FindClass(p.viewClass)));
  }
  m_pDocTemplate->SetCurrentFrmViewAt(static_cast<int32_t>(resource));
  return true;
}

// The restored or auto-opened file wins over the command line. A file that can't be opened
// does not end the start: its document has said why, and the program runs without a project.
bool CHxApp::OpenStartFile(const dw::shell::CHxCommandLineInfo& info, const std::wstring& startFile) {
  std::wstring file = startFile;
  if (file.empty() && info.m_nShellCommand == dw::CCommandLineInfo::FileOpen) file = info.m_strFileName;
  if (file.empty()) return true;
  m_pDocTemplate->SetCurrentFrmViewAt(m_pDocTemplate->GetCurrentID());
  m_pDocTemplate->MakeVisible(false);
  OpenDocumentFile(file);
  m_pDocTemplate->MakeVisible(true);
  if (m_recovering && file == startFile) {
    if (CHxDocument* doc = GetProjectDocument(); doc && doc->Core().GetObjectManager() != nullptr)
      doc->AdoptRecoveredCopy(m_recoveredOwnPath);
  }
  m_recovering = false;
  return true;
}

bool CHxApp::CreateMainFrame() {
  CMainFrame* frame = CreateDrainWrightMainFrame(m_settings);
  m_mainFrame = frame;
  if (!m_mainFrame) return false;
  // The commands the application answers, with help, about and its settings commands.
  std::set<int32_t> handled = MainWindowApplicationCommands();
  handled.insert({kCommandAbout, kCommandHelp});
  handled.merge(SettingsCommandIds());
  handled.merge(MethodListCommandIds());
  frame->SetHandledElsewhere(std::move(handled));
  // The framework's keys of the commands that every program of its kind has.
  wxAcceleratorEntry keys[] = {
      {wxACCEL_CTRL, 'O', ToolkitCommandId(32833)},
      {wxACCEL_CTRL, 'S', ToolkitCommandId(32834)},
      {wxACCEL_NORMAL, WXK_F1, ToolkitCommandId(kCommandHelp)},
      // The section views' keys: the confirmation view, refresh and plot.
      {wxACCEL_NORMAL, WXK_F7, ToolkitCommandId(32845)},
      {wxACCEL_NORMAL, WXK_F12, ToolkitCommandId(32905)},
      {wxACCEL_NORMAL, WXK_F11, ToolkitCommandId(32857)},
      // New Project.
      {wxACCEL_CTRL, 'N', ToolkitCommandId(32832)},
  };
  frame->SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));
  // The settings store is written as soon as the project has closed, before the windows are
  // taken down: nothing that may go wrong at the end of the run can cost the recent files or
  // the settings of the day (OnExit writes it again with what the windows' ends add).
  CloseProjectBeforeFrame(*frame, [this, frame] {
    frame->StoreFrameState();
    SaveSettingsAtEnd();
  });
  SetTopWindow(m_mainFrame);
  // Grids, calculations and imports report through the process's message output: the pane,
  // unless a caller (a test) has installed its own.
  if (dynamic_cast<dw::CHeadlessMessageOutput*>(&dw::GetMessageOutput()) != nullptr) {
    if (COutputWnd* pane = MessagePaneOf(m_mainFrame)) {
      m_paneOutput = std::make_unique<CPaneMessageOutput>(pane);
      dw::SetMessageOutput(m_paneOutput.get());
    }
  }
  return true;
}

int CHxApp::OnExit() {
  // From here on no other thread hands anything to the application, which is about to go.
  dw::MainLoopPosts().Close();
  if (m_terminateWatch) m_terminateWatch->Stop();
  m_terminateWatch.reset();
  SaveSettingsAtEnd();
  SetHxDialogEnvironment({});  // it refers to this application
  if (m_paneOutput && &dw::GetMessageOutput() == m_paneOutput.get()) dw::SetMessageOutput(nullptr);
  m_gridColumnSettings.clear();
  return wxApp::OnExit();
}

void CHxApp::SaveSettingsAtEnd() {
  if (!m_bStarted) return;
  m_settings.SetProcessingMode(false);
  SaveObjectDefinitions();
  m_settings.SaveSettings();
  WriteRecentFileList();
}

// The catalogue lists and the defaults file; the file's result is not shown.
void CHxApp::SaveObjectDefinitions() {
  dw::shell::SaveObjectDefinitions(gpObDefManager, m_settings.m_supportFiles, m_versionText, m_settings.GetAppKeyPath(),
                                   m_projectDefaults);
}

void CHxApp::WriteRecentFileList() {
  dw::CRecentFileList* recent = GetRecentFileList();
  if (!recent) return;
  namespace reg = dw::platform::registry;
  HKEY app = nullptr;
  if (reg::CreateKey(HKEY_CURRENT_USER, m_settings.GetAppKeyPath(), reg::kAllAccess, app) != reg::Status::Ok) return;
  recent->WriteList(app);
  reg::CloseKey(app);
}

void CHxApp::SaveGridColumnSettings() const {
  namespace reg = dw::platform::registry;
  HKEY app = nullptr;
  if (reg::CreateKey(HKEY_CURRENT_USER, m_settings.GetAppKeyPath(), reg::kAllAccess, app) != reg::Status::Ok) return;
  dw::shell::SaveGridColumnSettings(app, m_gridColumnSettings);
  reg::CloseKey(app);
}

void CHxApp::AddToRecentFileList(const std::wstring& path) {
  if (!dw::shell::IsRecentFileExtension(path, m_bMasterMode)) return;
  CXRApp::AddToRecentFileList(path);
  // The desktop's own recent files list the project too.
  AddToDesktopRecentFiles(path, m_strExePath, m_bMasterMode);
}

void CHxApp::LaunchExternalProgram(const std::wstring& program, const std::wstring& argument) {
  COutputWnd* messages = MessagePaneOf(m_mainFrame);
  CFramePane pane(messages);
  dw::shell::LaunchExternalProgram(program, argument, messages ? &pane : nullptr,
                                   [](const std::vector<std::wstring>& argv) {
                                     // Only an existing executable file is started (the support
                                     // set's program entries take any text).
                                     return dw::shell::IsExecutableProgram(argv.front()) &&
                                            dw::platform::shell::StartProgram(argv);
                                   });
}

void CHxApp::ShowOutputFile(const std::wstring& program, const std::wstring& file) {
  // The pane is looked for when a message is due: a program ends after this call has returned,
  // maybe after the frame has gone.
  const wxWeakRef<COutputWnd> messages(MessagePaneOf(m_mainFrame));
  auto shown = std::make_shared<std::optional<CFramePane>>();
  const dw::shell::PaneFinder pane = [messages, shown]() -> dw::shell::IOutputPane* {
    if (!messages) return nullptr;
    shown->emplace(messages.get());
    return &**shown;
  };
  dw::shell::ShowOutputFile(program, file, pane, dw::shell::IsExecutableProgram, StartWatchedProgram);
}

std::wstring CHxApp::BuildAppRegistryKey() const {
  return dw::shell::BuildAppRegistryKey(std::wstring(dw::shell::kMakerName) + L"\\" + dw::shell::kApplicationTitle,
                                        m_versionText);
}

// A project is open and its tree has a web (not the project root) selected: the web the
// document holds as its current one.
bool CHxApp::IsWebSelected() const {
  if (const auto* tree = dynamic_cast<const dw::shell::IProjectTreeSelection*>(m_mainFrame))
    return dw::shell::IsWebSelected(*m_documentPort, tree);
  const auto* frame = dynamic_cast<const CMainFrame*>(m_mainFrame);
  CHxDocument* doc = GetProjectDocument();
  return frame != nullptr && doc != nullptr && doc->GetViewCore() != nullptr && doc->Core().GetObjectManager() != nullptr &&
         frame->GetTreeModel().Selected().IsWeb();
}

// ... and that web has a span.
bool CHxApp::IsWebWithSpansSelected() const {
  if (const auto* tree = dynamic_cast<const dw::shell::IProjectTreeSelection*>(m_mainFrame))
    return dw::shell::IsWebWithSpansSelected(*m_documentPort, tree);
  return WebWithSpansSelected();
}

void CHxApp::SetDocumentPort(std::unique_ptr<dw::shell::IDocumentPort> port) {
  m_documentPort = port ? std::move(port) : std::make_unique<dw::shell::CNoDocumentPort>();
}

void CHxApp::ShowAboutBox() {
  CDlgAbout about(m_mainFrame);
  about.SetAppRootKey(BuildAppRegistryKey());
  about.DisplayLogo(1);
  about.SetDisplayPrivateBuildFlg(true);
  about.ShowModal();
}

void CHxApp::OnHelpRequest() {
  const std::wstring base = GetHelpFilePath();
  SetHelpFilePath(dw::shell::HelpFilePathForLook(base, m_settings.m_nUiMode));
  WinHelp();
  SetHelpFilePath(base);
}

wxIMPLEMENT_APP(CHxApp);
