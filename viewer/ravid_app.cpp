// The viewer's application object: start-up in its order, settings at exit, File/Open, About and
// Help.
#include "viewer/ravid_app.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <wx/filedlg.h>
#include <wx/stdpaths.h>
#include <wx/timer.h>

#include "base/app/module.h"
#include "base/app/resource_override.h"
#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/info/version_info.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "viewer/main_frame.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/output_commands.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/terminate_watch.h"
#include "widgets/app/dialog_focus.h"
#include "widgets/app/toolkit_assertions.h"
#include "widgets/app/wx_plot_hooks.h"
#include "widgets/app/wx_path_chooser.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/wx_user_interface.h"
#include "widgets/dialogs/about_dialog.h"
#include "widgets/app/program_arguments.h"
#include "platform/files/hidden_files.h"

namespace vw = dw::viewer;

// The viewer's allocator (jemalloc in a build without sanitizers, cmake/DrainWright.cmake) gives
// the pages a free empties back to the system at once instead of keeping them for ten seconds:
// the open of a large project builds and drops the room of its read and of the first page's
// set-up within a second, and the pages kept for reuse stood in the viewer's peak (6 MB of it on
// a web of 26,000 spans) without being reused by the pages shown after. Nor does a thread keep a
// cache of the blocks it freed: the viewer's work is its main thread's, and those caches held
// half a megabyte of its peak on such a web. The MALLOC_CONF of the environment still overrides
// it; a build on another allocator never reads it.
extern "C" {
__attribute__((visibility("default"), used)) const char* malloc_conf = "dirty_decay_ms:0,muzzy_decay_ms:0,tcache:false";
}

CRavidApp::CRavidApp() : CXRApp(vw::kCompanyName, vw::kProductName, L"1", L"0", L"0", 300, nullptr, nullptr, nullptr) {}

CRavidApp::~CRavidApp() = default;

void CRavidApp::InitModuleName() { SetModuleName(m_exePath); }

bool CRavidApp::Initialize(int& argc, wxChar** argv) {
  // The viewer draws through cairo only. Left alone, GDK opens OpenGL when it meets the display
  // to choose its visuals, which maps the system's GL driver (with a software rasterizer, its
  // whole compiler: some 50 MB resident) for a program that never asks for a GL context. A
  // GDK_GL the user set is kept.
  ::setenv("GDK_GL", "disable", 0);
  return CXRApp::Initialize(argc, argv);
}

bool CRavidApp::OnInit() {
  dw::LogToolkitAssertions();
  dw::ReturnKeyboardAfterDialogs();
  // What runs killed while they wrote left in the folders they wrote into.
  dw::platform::files::SweepFoldersOfEndedRuns();
  m_terminateWatch = dw::StartTerminateWatch(false);
  dw::SetInstanceHandle(vw::GetRavidModuleHandle());
  // The program's texts follow the desktop's language.
  dw::SetUiLanguage(GetUserDefaultUILanguage() == 0x0411 ? dw::Language::Japanese : dw::Language::English);
  static dw::CWxUserInterface wxUi;
  dw::SetUserInterface(&wxUi);
  static dw::CWxPathChooser chooser;
  dw::SetPathChooser(&chooser);
  // A plot sent to a printer or a port shows the busy cursor while the file goes.
  static dw::CWxPlotHooks plotHooks;
  dw::SetPlotHooks(&plotHooks);

  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return false;
  m_exePath = dw::TextFromPath(exe);
  InitModuleName();
  if (!vw::CheckMainProgram(exe.parent_path())) return false;
  std::wstring version = CVersionInfo(m_exePath.c_str()).GetVersionInfo(CVersionInfo::VI_PRODUCTVERSION);
  m_profileName = vw::FileVersionText(version);
  if (!vw::ReadInstallPaths(m_profileName, exe.parent_path(), m_folders)) return false;
  vw::LoadSettings(m_profileName, m_folders, dw::FromWx(wxStandardPaths::Get().GetDocumentsDir()), m_settings);
  std::wstring message;
  if (!gpObDefManager->ReadDefFile(m_settings.defaultFile, message)) {
    dw::GetUserInterface().MessageBox(message, std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Error,
                                      dw::MsgResult::Ok);
    return false;
  }

  vw::CRavidCommandLineInfo info;
  std::vector<std::wstring> args = dw::ProgramArguments(argc, argv);
  info.Parse(args);
  m_context.quickCheck = info.m_bQuickCheck;
  m_context.supportFolder = m_settings.supportFolder;
  m_context.vectorIndexFile = m_settings.vectorIndexFile;
  m_context.vectorDataFile = m_settings.vectorDataFile;
  m_context.systemSettingFile = m_settings.systemSettingFile;
  m_context.quickViewFile = m_settings.quickViewFile;

  SetHelpFilePath(dw::TextFromPath(exe.parent_path() / "Ravid.chm"));
  m_frame = new CMainFrame(m_settings, m_context);
  m_frame->Outputs().SetProfileName(m_profileName);
  m_frame->onHelp = [this] { WinHelp(); };
  m_frame->onAbout = [this] { ShowAbout(); };
  m_frame->onOpen = [this] { OnFileOpen(); };
  SetTopWindow(m_frame);
  m_frame->Show();
  if (!info.m_strFileName.empty() && !OpenFile(info.m_strFileName)) {
    // The command line's file could not be opened: the start fails, and writes nothing.
    m_frame->Destroy();
    return false;
  }
  m_started = true;
  return true;
}

bool CRavidApp::OpenFile(const std::wstring& path) {
  std::error_code ec;
  const std::wstring full = dw::TextFromPath(std::filesystem::absolute(dw::PathFromText(path), ec).lexically_normal());
  if (!m_frame->OpenDocumentFile(full)) return false;
  vw::AddToRecentFileList(m_settings, full, m_context.quickCheck);
  return true;
}

void CRavidApp::OnFileOpen() {
  std::wstring wildcard = vw::LoadRavidString(vw::IDS_OPEN_FILTER);
  while (!wildcard.empty() && wildcard.back() == L'|') wildcard.pop_back();
  wxFileDialog dialog(m_frame, dw::ToWx(vw::LoadRavidString(vw::IDS_OPEN_TITLE)), dw::ToWx(m_settings.lastFolder),
                      wxString(), dw::ToWx(wildcard), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  OpenFile(vw::TakeOpenedFile(dw::FromWx(dialog.GetPath()), m_settings, m_context.quickCheck));
}

int CRavidApp::OnExit() {
  if (m_terminateWatch) m_terminateWatch->Stop();
  m_terminateWatch.reset();
  if (m_started) vw::SaveSettings(m_profileName, m_settings);
  return wxApp::OnExit();
}

void CRavidApp::ShowAbout() {
  // The box's texts are the controls library's for as long as it lives.
  ZUResourceOverride resources(GetDwwidgetsModuleHandle());
  CDlgAbout about(m_frame);
  about.SetAppRootKey(dw::FormatW(L"%ls\\%ls", (std::wstring(vw::kCompanyName) + L"\\" + vw::kProductName).c_str(),
                                  m_profileName.c_str()));
  about.DisplayLogo(1);
  about.SetDisplayPrivateBuildFlg(true);
  about.ShowModal();
}

wxIMPLEMENT_APP(CRavidApp);
