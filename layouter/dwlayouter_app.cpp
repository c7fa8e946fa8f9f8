// The format editor's application object: its start-up in order and the settings saved at exit.
#include "layouter/dwlayouter_app.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/info/version_info.h"
#include "keeper/files/ob_def_manager.h"
#include "layouter/model/layouter_settings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dlg_belt.h"
#include "layouter/windows/dlg_font.h"
#include "layouter/windows/dlg_format_form.h"
#include "layouter/windows/dlg_general_draw.h"
#include "layouter/windows/dlg_leader.h"
#include "layouter/windows/dlg_opt_general.h"
#include "layouter/windows/dlg_pen.h"
#include "layouter/windows/dlg_upper_belt.h"
#include "layouter/windows/dwl_doc_manager.h"
#include "layouter/windows/dwlayouter_doc.h"
#include "layouter/windows/dwlayouter_view.h"
#include "layouter/windows/file_view.h"
#include "layouter/windows/layouter_context.h"
#include "layouter/windows/main_frame.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/terminate_watch.h"
#include "widgets/app/dialog_focus.h"
#include "widgets/app/toolkit_assertions.h"
#include "base/app/resource_override.h"
#include "base/support/install_folder.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/wx_user_interface.h"
#include "widgets/dialogs/about_dialog.h"
#include "widgets/app/program_arguments.h"
#include "platform/files/hidden_files.h"

namespace ly = dw::layouter;
namespace fs = std::filesystem;

namespace {

// Goes through the installed user interface, so OnInit calls SetUserInterface before InitModule,
// the first step that may report here.
void LayouterError(const std::wstring& text) {
  dw::GetUserInterface().MessageBox(text, std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
}

}  // namespace

CDwlayouterApp::CDwlayouterApp()
    : CXRApp(ly::kMakerName, ly::kApplicationTitle, L"19", L"0", L"0", 103, nullptr, nullptr, nullptr) {}

CDwlayouterApp::~CDwlayouterApp() = default;

// Reads m_exePath, so InitModule fills that member before it calls this.
void CDwlayouterApp::InitModuleName() { SetModuleName(m_exePath); }

// Fills the shared context and this object's paths with the defaults that the stored settings are
// later read over. The one failure that ends it is an unreadable link to the running program,
// because the folder, version and profile steps all start from that path.
bool CDwlayouterApp::InitModule() {
  ly::LayouterContext& context = ly::GetLayouterContext();
  context.settings = ly::LayouterSettings();
  // The grids' font until the settings name one: the desktop's own (its icon-title font).
  const ly::GridFontChoice desktopFont = ly::DesktopGridFont();
  // Keeps at most 31 characters: a face name of 40 loses its last 9, while a shorter or empty one
  // passes unchanged.
  context.settings.gridFontName = desktopFont.face.substr(0, 31);
  context.settings.gridFontSize = desktopFont.height;
  context.settings.gridFontCharset = desktopFont.charset;
  context.settings.gridFontWeight = desktopFont.weight;
  std::error_code ec;
  // The kernel's link gives the running program's path whatever the working directory or the
  // command typed. The error_code overload reports a failure through ec instead of throwing.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    LayouterError(ly::LoadLayouterString(ly::IDS_MODULE_INIT_FAILED));
    return false;
  }
  m_exePath = dw::TextFromPath(exe);
  m_folder = dw::TextFromPath(exe.parent_path());
  context.programFolder = m_folder;
  InitModuleName();
  std::wstring version = CVersionInfo(m_exePath.c_str()).GetVersionInfo(CVersionInfo::VI_PRODUCTVERSION);
  // The empty wide literal joins the version macro's text at compile time and makes the whole
  // literal wide.
  if (version.empty()) version = L"" DW_VERSION_TEXT;
  // The settings and support paths are loaded and saved under this profile, so it must be set
  // before OnInit reads either.
  context.profile = ly::ProfileName(version);
  SetHelpFilePath(dw::TextFromPath(exe.parent_path() / "Dwlayouter.chm"));
  CSupportFilePath defaults;
  const std::wstring product = ly::ProductName(exe.parent_path());
  defaults.SetDefault(ly::kMakerName, product.c_str(), context.profile.c_str());
  // Without an installer's key the support set beside the program stands for the installation.
  if (defaults.GetSupportFilePath(CSupportFilePathParam::PATH_INSTALL_FOLDER).empty()) {
    const std::wstring share = dw::InstallFolderBesideProgram(exe.parent_path());
    if (!share.empty()) defaults.SetSupportFilePath(CSupportFilePathParam::PATH_INSTALL_FOLDER, share + L"/");
  }
  // Copied only after the install folder is settled, so all three sets carry it. OnInit then loads
  // the stored paths into context.supportPaths and passes m_defaultPaths as the defaults.
  context.supportPaths = defaults;
  context.defaultPaths = defaults;
  m_defaultPaths = defaults;
  return true;
}

bool CDwlayouterApp::OnInit() {
  dw::LogToolkitAssertions();
  dw::ReturnKeyboardAfterDialogs();
  // What runs killed while they wrote left in the folders they wrote into.
  dw::platform::files::SweepFoldersOfEndedRuns();
  m_terminateWatch = dw::StartTerminateWatch(true);
  dw::SetInstanceHandle(ly::GetLayouterModuleHandle());
  // The desktop's language until the settings are read (a failed start speaks it).
  dw::SetUiLanguage(dw::DesktopLanguage());
  // Static because its address is handed over: the object has to outlive this function.
  static dw::CWxUserInterface wxUi;
  dw::SetUserInterface(&wxUi);
  SetAppName(ly::kApplicationTitle);
  SetVendorName(ly::kMakerName);

  if (!InitModule()) return false;
  ly::RegisterBeltsDialog();
  ly::RegisterUpperBeltDialog();
  ly::RegisterFontDialog();
  ly::RegisterPenDialog();
  ly::RegisterFormatFormDialogs();
  ly::RegisterLeaderDialog();
  ly::RegisterGeneralDrawDialog();
  ly::LayouterContext& context = ly::GetLayouterContext();
  // The framework made the application key on a first start; a new user's start finds it.
  ly::EnsureAppKey(context.profile);
  // Reads into settings that already hold InitModule's defaults, the desktop's grid font among
  // them.
  if (!ly::LoadSettings(context.profile, context.settings)) return false;
  // Any language id other than the English one selects Japanese.
  dw::SetUiLanguage(context.settings.languageId == ly::kLanguageEnglish ? dw::Language::English : dw::Language::Japanese);
  ly::LoadSupportPaths(context.profile, m_defaultPaths, context.supportPaths);

  const std::wstring defaultsFile = context.supportPaths.GetSupportFilePath(CSupportFilePathParam::PATH_DEFAULT_FILE);
  std::wstring message;
  // The file's path comes from the support paths, so this follows LoadSupportPaths. Without the
  // definitions the start ends before any window is made.
  if (!gpObDefManager->ReadDefFile(defaultsFile, message)) {
    LayouterError(ly::FormatLayouterString(ly::IDS_FILES_NOT_READ, L"\n" + defaultsFile) + L"\n" + message);
    return false;
  }

  m_docManager = new ly::CDwlDocManager;
  // The manager takes ownership of the template, which is why the pointer isn't kept; deleting the
  // manager in OnExit deletes it too.
  new wxDocTemplate(m_docManager, wxT("Longitudinal Section Format"), wxT("*.hxd;*.hxdx"), wxString(), wxT("hxd"),
                    wxT("Dwlayouter.Document"), wxT("Dwlayouter.View"), CLASSINFO(ly::CDwlayouterDoc),
                    CLASSINFO(ly::CDwlayouterView));
  m_frame = new ly::CMainFrame(m_docManager, dw::ToWx(ly::LoadLayouterString(ly::IDS_APP_TITLE)));
  m_frame->onHelp = [this] { WinHelp(); };
  m_frame->onAbout = [this] { ShowAbout(); };
  m_frame->onRecentFile = [this](size_t index) { OnOpenRecentFile(index); };
  if (ly::CFileView* files = m_frame->GetFileView())
    files->SetDocumentOpener([this](const std::wstring& path) { OpenDocumentFile(path); });
  SetTopWindow(m_frame);
  // Each added file goes to the top of the history, so the list is added backwards: stored A, B, C
  // is added as C, B, A and shows as A, B, C again.
  for (auto it = context.settings.recentFiles.rbegin(); it != context.settings.recentFiles.rend(); ++it)
    m_docManager->AddFileToHistory(dw::ToWx(*it));

  std::vector<std::wstring> args = dw::ProgramArguments(argc, argv);
  const ly::StartupOpenPlan plan = ly::PlanStartupOpen(
      args, context.settings, [](const std::wstring& p) {
        std::error_code e;
        // An error while checking counts as a file that doesn't exist.
        return fs::exists(dw::PathFromText(p), e);
      });
  if (!plan.argumentPath.empty()) {
    // The main program's format: when it can't be opened the start ends.
    if (!OpenDocumentFile(plan.argumentPath)) {
      // The frame is still hidden here and is destroyed explicitly because the event loop never
      // starts.
      m_frame->Destroy();
      return false;
    }
    m_frame->Show();
  } else {
    m_frame->Show();
    // Files that fail to reopen join those the plan already lists, so a single message names them
    // all: two listed and one failed make three.
    std::vector<std::wstring> missing = plan.missing;
    for (const std::wstring& path : plan.reopen)
      if (!OpenDocumentFile(path)) missing.push_back(path);
    if (!missing.empty()) LayouterError(ly::MissingFilesMessage(missing));
  }
  // Set as the last step, so OnExit writes settings only after a complete start.
  context.settings.started = true;
  return true;
}

// Returns null when no document was opened. The cancel flag is cleared first, so that a value left
// by an earlier open can't put this path into the history.
wxDocument* CDwlayouterApp::OpenDocumentFile(const std::wstring& path) {
  ly::LayouterSettings& settings = ly::GetLayouterContext().settings;
  settings.openCancelled = false;
  wxDocument* doc = m_docManager->CreateDocument(dw::ToWx(path), wxDOC_SILENT);
  // During a recent-file open the flag is left set, since OnOpenRecentFile reads it to restore the
  // entry itself.
  if (settings.openCancelled && !settings.openingFromRecent) {
    m_docManager->AddFileToHistory(dw::ToWx(path));
    settings.openCancelled = false;
  }
  return doc;
}

void CDwlayouterApp::OnOpenRecentFile(size_t index) {
  wxFileHistory* history = m_docManager ? m_docManager->GetFileHistory() : nullptr;
  if (!history || index >= history->GetCount()) return;
  ly::LayouterSettings& settings = ly::GetLayouterContext().settings;
  settings.openCancelled = false;
  settings.openingFromRecent = true;
  // Copied before the entry is removed, because the index then names another file. With A, B, C
  // and index 1, a failed open leaves A, C; if it was cancelled, B returns on top as B, A, C.
  const wxString path = history->GetHistoryFile(index);
  if (!m_docManager->CreateDocument(path, wxDOC_SILENT)) {
    history->RemoveFileFromHistory(index);
    if (settings.openCancelled) {
      history->AddFileToHistory(path);
      settings.openCancelled = false;
    }
  }
  settings.openingFromRecent = false;
}

int CDwlayouterApp::OnExit() {
  if (m_terminateWatch) m_terminateWatch->Stop();
  m_terminateWatch.reset();
  ly::LayouterContext& context = ly::GetLayouterContext();
  if (context.settings.started) {
    // Rebuilt from the history in index order, newest first, the order OnInit expects when it adds
    // them backwards.
    context.settings.recentFiles.clear();
    if (m_docManager && m_docManager->GetFileHistory()) {
      wxFileHistory* history = m_docManager->GetFileHistory();
      for (size_t i = 0; i < history->GetCount(); ++i) context.settings.recentFiles.push_back(dw::FromWx(history->GetHistoryFile(i)));
    }
    ly::SaveSettings(context.profile, context.settings);
    ly::SaveSupportPaths(context.profile, context.supportPaths);
  }
  if (gpObDefManager) gpObDefManager->ClearDEFLIST();
  // Deleted only after its history has been copied into the settings, as the history goes with it.
  delete m_docManager;
  m_docManager = nullptr;
  return wxApp::OnExit();
}

void CDwlayouterApp::ShowAbout() {
  // Declared before the dialog, so it is destroyed after it and the override covers the dialog's
  // whole life.
  ZUResourceOverride guard(GetDwwidgetsModuleHandle());
  CDlgAbout about(m_frame);
  about.SetAppRootKey(ly::LayouterAppRootKey());
  about.SetAdditionalInfo(ly::LoadLayouterString(ly::IDS_XERCES_NOTICE_1));
  about.SetAdditionalInfo(ly::LoadLayouterString(ly::IDS_XERCES_NOTICE_2));
  about.DisplayLogo(1);
  about.SetDisplayPrivateBuildFlg(true);
  about.ShowModal();
}

wxIMPLEMENT_APP(CDwlayouterApp);
