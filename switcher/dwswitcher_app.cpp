// The data manager's application object: start-up, settings at exit, help, About and SIGTERM.
#include "switcher/dwswitcher_app.h"

#include <filesystem>
#include <system_error>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/info/version_info.h"
#include "keeper/files/ob_def_manager.h"
#include "switcher/dwswitcher_view.h"
#include "switcher/main_frame.h"
#include "switcher/model/switcher_strings.h"
#include "widgets/app/terminate_watch.h"
#include "widgets/app/dialog_focus.h"
#include "widgets/app/toolkit_assertions.h"
#include "widgets/app/wx_path_chooser.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/wx_user_interface.h"
#include "widgets/dialogs/about_dialog.h"
#include "widgets/app/program_arguments.h"
#include "platform/files/hidden_files.h"

namespace sw = dw::switcher;

// Start-up is a chain in which each step feeds the next: the executable's path gives the version
// key, the key finds the install folders and the settings, and the support folder supplies the
// defaults and option files. The main window comes last, built from those results. A step that
// fails makes OnInit return false before any window exists. Settings are written back at exit only
// when the chain reached its end, which m_started records.
CDwswitcherApp::CDwswitcherApp()
    : CXRApp(sw::kMakerName, sw::kApplicationTitle, L"1", L"0", L"0", 128, nullptr, nullptr, nullptr) {}

CDwswitcherApp::~CDwswitcherApp() = default;

// Passes on m_exePath, so OnInit calls it only after that path has been read.
void CDwswitcherApp::InitModuleName() { SetModuleName(m_exePath); }

bool CDwswitcherApp::OnInit() {
  dw::LogToolkitAssertions();
  dw::ReturnKeyboardAfterDialogs();
  // What runs killed while they wrote left in the folders they wrote into.
  dw::platform::files::SweepFoldersOfEndedRuns();
  m_terminateWatch = dw::StartTerminateWatch(false);
  dw::SetInstanceHandle(sw::GetSwitcherModuleHandle());
  // The program's texts follow the desktop's language; it keeps no choice of its own.
  dw::SetUiLanguage(GetUserDefaultUILanguage() == 0x0411 ? dw::Language::Japanese : dw::Language::English);
  // Static, because the setters keep an address that must outlive OnInit. Both are installed
  // before the first step that can show a message box.
  static dw::CWxUserInterface wxUi;
  dw::SetUserInterface(&wxUi);
  static dw::CWxPathChooser chooser;
  dw::SetPathChooser(&chooser);

  std::error_code ec;
  // The link names the running executable whatever the working directory is. The error_code form
  // reports failure without throwing, and start-up then ends without a message.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return false;
  m_exePath = dw::TextFromPath(exe);
  InitModuleName();
  m_versionKey = sw::GetVersionKey(CVersionInfo(m_exePath.c_str()).GetVersionInfo(CVersionInfo::VI_PRODUCTVERSION));
  // The build's own version text stands in when the executable yields no key. Joining it to L""
  // makes the literal wide.
  if (m_versionKey.empty()) m_versionKey = sw::GetVersionKey(L"" DW_VERSION_TEXT);

  if (!sw::CheckInstallFolders(m_versionKey, exe.parent_path(), m_folders)) return false;
  sw::LoadSettings(m_versionKey, sw::kShowNormal, m_settings);
  // The folder just checked replaces whatever folder the settings held.
  m_settings.supportFolder = m_folders.support;
  std::wstring defaults = dw::TextFromPath(dw::PathFromText(m_folders.support) / "zudata_default.txt");
  // A stored file counts only if it is named and passes the check; otherwise zudata_default.txt in
  // the support folder stays. The result goes back into m_settings, so a refused choice is not
  // kept.
  if (std::wstring stored = m_settings.defaultFile; !stored.empty() && sw::CheckDefaultFile(stored, m_folders.support)) {
    defaults = stored;
  }
  m_settings.defaultFile = defaults;
  // The options of the runs, as the defaults file: the person's choice or the shipped one.
  m_settings.systemSettingFile = sw::OptionFileOf(m_settings.systemSettingFile, m_folders.support);
  std::wstring message;
  if (!gpObDefManager->ReadDefFile(defaults, message)) {
    dw::GetUserInterface().MessageBox(message, std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Error,
                                      dw::MsgResult::Ok);
    return false;
  }

  sw::CDwswitcherCommandLineInfo info;
  std::vector<std::wstring> args = dw::ProgramArguments(argc, argv);
  info.Parse(args);
  m_legacy = info.m_bLegacy;

  SetHelpFilePath(dw::TextFromPath(exe.parent_path() / "Dwswitcher.chm"));
  m_frame = new CMainFrame(m_settings, m_versionKey, {m_legacy, m_folders.support, m_settings.systemSettingFile});
  m_frame->onHelp = [this] { WinHelp(); };
  m_frame->onAbout = [this] { ShowAbout(); };
  m_frame->DragAcceptFiles(false);
  SetTopWindow(m_frame);
  m_frame->Show();
  // Set last, so that OnExit cannot save settings from a start that broke off.
  m_started = true;
  return true;
}

int CDwswitcherApp::OnExit() {
  // The timer is stopped before it is destroyed, and both happen before the toolkit's own exit
  // work.
  if (m_terminateWatch) m_terminateWatch->Stop();
  m_terminateWatch.reset();
  if (m_started) sw::SaveSettings(m_versionKey, m_settings);
  return wxApp::OnExit();
}

void CDwswitcherApp::ShowAbout() {
  CDlgAbout about(m_frame);
  // The key has the form maker\title\version key, with the same version key that the settings are
  // loaded and saved under.
  about.SetAppRootKey(std::wstring(sw::kMakerName) + L"\\" + sw::kApplicationTitle + L"\\" + m_versionKey);
  about.DisplayLogo(1);
  about.SetDisplayPrivateBuildFlg(true);
  about.ShowModal();
}

wxIMPLEMENT_APP(CDwswitcherApp);
