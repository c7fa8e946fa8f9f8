/*
 * Takes the program from its command line to a shown main window and back down again. The order in
 * OnInit matters: the executable's path leads to the version text, the version text to the
 * settings key, and the loaded settings to the choice of start file. A processing mark is set once
 * the window exists and cleared in OnExit, so a start that finds it set can tell that the last run
 * did not end normally. A timer polls a flag for SIGTERM and turns it into an ordinary close.
 */
#include "app/shell/hx_app.h"

#include <csignal>

#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "app/shell/frame/main_frame.h"
#include "app/shell/model/shell_strings.h"
#include "app/shell/model/start_file.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/info/version_info.h"
#include "platform/registry/registry.h"
#include "platform/shell/shell.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/wx_user_interface.h"

namespace {

// The desktop ends a session with SIGTERM. The handler only notes it (nothing else is safe in a
// signal handler); a timer on the interface thread then closes the main window, so the settings
// are saved and the next start does not take the run for an abnormal end.
volatile std::sig_atomic_t g_terminateRequested = 0;

extern "C" void NoteTerminate(int) { g_terminateRequested = 1; }

class CTerminateWatch : public wxTimer {
 public:
  void Notify() override {
    if (!g_terminateRequested) return;
    // Cleared before closing, so one signal causes one close and a later signal is noticed again.
    g_terminateRequested = 0;
    if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr) {
      // True tells the window that this close cannot be vetoed. Without a top window, ending the
      // main loop is the way left to reach OnExit.
      top->Close(true);
    } else if (wxTheApp) {
      wxTheApp->ExitMainLoop();
    }
  }
};

// The message pane of the main frame.
class CFramePane : public dw::shell::IOutputPane {
 public:
  // Borrows the control, which may be null when the frame has no message pane; the object must
  // then not be used for output.
  explicit CFramePane(wxTextCtrl* text) : m_text(text) {}
  void Beep() override { wxBell(); }
  void AppendText(const std::wstring& text) override { m_text->AppendText(dw::ToWx(text + L"\n")); }
  intptr_t AppendResourceText(uint32_t id) override {
    AppendText(dw::shell::LoadShellString(id));
    return 1;
  }

 private:
  wxTextCtrl* m_text;
};

// Looks the pane up by its window name. The result is null without a frame, without such a window,
// or if the window is not a text control, so callers must test it.
wxTextCtrl* MessagePaneOf(wxFrame* frame) {
  return frame ? dynamic_cast<wxTextCtrl*>(frame->FindWindow(wxT("messagePane"))) : nullptr;
}

// Fills only the first "%1": "Opened %1" with "a.hxf" gives "Opened a.hxf".
std::wstring Replace1(std::wstring text, const std::wstring& value) {
  if (const size_t at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, value);
  return text;
}

}  // namespace

CHxApp::CHxApp()
    : CXRApp(dw::shell::kMakerName, dw::shell::kApplicationTitle, L"1", L"0", L"0", 101, nullptr, nullptr,
             nullptr) {}

CHxApp::~CHxApp() = default;

// Relies on m_strExePath, so OnInit must fill in the path before it calls this.
void CHxApp::InitModuleName() { SetModuleName(m_strExePath); }

bool CHxApp::OnInit() {
  std::signal(SIGTERM, NoteTerminate);
  m_terminateWatch = std::make_unique<CTerminateWatch>();
  // Every 200 ms, so a signal is acted on within about a fifth of a second. Ticks arrive only
  // while an event loop runs; a signal during start-up waits in the flag until then.
  m_terminateWatch->Start(200);
  dw::SetInstanceHandle(dw::shell::GetShellModuleHandle());
  // Static because only its address is registered, and it must outlive OnInit.
  static dw::CWxUserInterface wxUi;
  dw::SetUserInterface(&wxUi);

  // The command line and its mode.
  dw::shell::CHxCommandLineInfo info;
  std::vector<std::wstring> args;
  for (int i = 1; i < argc; ++i) args.push_back(dw::FromWx(argv[i]));
  info.Parse(args);
  m_bMasterMode = info.m_bMaster;

  // Program paths, the version text and the key of the settings.
  std::error_code ec;
  // On Linux this link names the running executable whatever the working directory or argv[0].
  // Without it there are no program paths, so the start is given up.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return false;
  m_strExePath = dw::TextFromPath(exe);
  m_strAppFolder = dw::TextFromPath(exe.parent_path());
  InitModuleName();
  const CVersionInfo version(m_strExePath.c_str());
  m_versionText = dw::shell::VersionTextOfProductVersion(version.GetVersionInfo(CVersionInfo::VI_PRODUCTVERSION));
  // Used when the executable yields no version text. The empty wide literal in front makes the
  // joined literal wide.
  if (m_versionText.empty()) m_versionText = dw::shell::VersionTextOfProductVersion(L"" DW_VERSION_TEXT);
  // The key and the default paths must be in place before LoadSettings runs below.
  m_settings.SetAppKeyPath(dw::shell::AppKeyPath(m_versionText));
  m_settings.m_bMasterMode = m_bMasterMode;
  m_settings.m_defaultSupportFiles.SetDefault(dw::shell::kMakerName, dw::shell::kApplicationTitle,
                                              m_versionText.c_str());
  m_settings.m_supportFiles = m_settings.m_defaultSupportFiles;

  m_settings.LoadSettings();
  // The mode went into the settings from the command line and is copied back after loading, so
  // both copies agree whatever the load did to it.
  m_bMasterMode = m_settings.m_bMasterMode;
  {
    namespace reg = dw::platform::registry;
    HKEY app = nullptr;
    // If the key cannot be opened the handle is put back to null, which the loader receives and
    // which keeps CloseKey from being called.
    if (reg::OpenKey(HKEY_CURRENT_USER, m_settings.GetAppKeyPath(), reg::kRead, app) != reg::Status::Ok) app = nullptr;
    dw::shell::LoadGridColumnSettings(app, m_gridColumnSettings);
    if (app) reg::CloseKey(app);
  }

  // The look of this run.
  if (info.m_bClassic) {
    // Changes only the values used in this run; m_nUiModeSetting keeps the user's choice.
    m_settings.m_nAppLook = 33016;
    m_settings.m_nUiMode = 1;
  } else {
    m_settings.m_nUiMode = m_settings.m_nUiModeSetting;
  }

  // The file to open: recovery after an abnormal end, then auto open.
  dw::shell::StartFileInputs in;
  // This must be the mark left by the previous run, so it is read before SetProcessingMode(true)
  // below; otherwise each start would look like a recovery.
  in.processingModeFound = m_settings.m_bProcessingMode;
  in.autoSave = m_settings.m_bAutoSave;
  in.recoveryMode = m_settings.m_bRecoveryMode;
  in.autoOpen = m_settings.m_bAutoOpen;
  in.masterMode = m_bMasterMode;
  in.currentProject = m_settings.m_strCurrentProject;
  in.autoSaveFileName = m_settings.m_strAutoSaveFileName;
  dw::shell::CStartFileSystem files;
  const dw::shell::StartFileDecision start = dw::shell::DecideStartFile(in, files);
  auto& ui = dw::GetUserInterface();
  if (!start.recoveredPath.empty()) {
    ui.MessageBox(Replace1(dw::shell::LoadShellString(dw::shell::IDS_RECOVERED_FROM_AUTOSAVE), start.recoveredPath),
                  std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::None, dw::MsgResult::Ok);
  }
  if (!start.notFoundPath.empty()) {
    ui.MessageBox(Replace1(dw::shell::LoadShellString(dw::shell::IDS_AUTOSAVE_NOT_FOUND), start.notFoundPath),
                  std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::None, dw::MsgResult::Ok);
  }
  // The new run gets a new auto-save name.
  m_settings.m_strAutoSaveFileName.clear();

  if (!CreateMainFrame()) return false;
  m_bStarted = true;
  // Set last, so a start that fails to create the window does not leave a mark of its own.
  m_settings.SetProcessingMode(true);
  return true;
}

bool CHxApp::CreateMainFrame() {
  m_mainFrame = CreateDrainWrightMainFrame(m_settings);
  if (!m_mainFrame) return false;
  // The termination timer finds the window to close through this setting.
  SetTopWindow(m_mainFrame);
  m_mainFrame->Show();
  return true;
}

int CHxApp::OnExit() {
  if (m_terminateWatch) m_terminateWatch->Stop();
  m_terminateWatch.reset();
  // Only a completed start clears the mark and saves, so a failed one leaves the stored settings
  // as they were.
  if (m_bStarted) {
    m_settings.SetProcessingMode(false);
    m_settings.SaveSettings();
  }
  m_gridColumnSettings.clear();
  return wxApp::OnExit();
}

void CHxApp::LaunchExternalProgram(const std::wstring& program, const std::wstring& argument) {
  wxTextCtrl* text = MessagePaneOf(m_mainFrame);
  CFramePane pane(text);
  // The pane lives only for this call and is passed on only if its control exists. The lambda
  // supplies the actual process start, which keeps the platform call out of the model.
  dw::shell::LaunchExternalProgram(program, argument, text ? &pane : nullptr,
                                   [](const std::vector<std::wstring>& argv) {
                                     return dw::platform::shell::StartProgram(argv);
                                   });
}

std::wstring CHxApp::BuildAppRegistryKey() const {
  return dw::shell::BuildAppRegistryKey(std::wstring(dw::shell::kMakerName) + L"\\" + dw::shell::kApplicationTitle,
                                        m_versionText);
}

wxIMPLEMENT_APP(CHxApp);
