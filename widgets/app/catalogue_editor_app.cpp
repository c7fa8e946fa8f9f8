/*
 * Runs an editor's life from start-up to exit around one CCatalogueStartup object, which holds the
 * paths and settings. OnInit works in a fixed order: program-wide services first, then the
 * program's path and the install data, then the frame, and last the document. A step that returns
 * false ends the start, and m_started stays false. OnExit writes settings and recent files back to
 * the same registry key that OnInit read, and then frees the document.
 */
#include "widgets/app/catalogue_editor_app.h"

#include <filesystem>
#include <system_error>

#include <wx/display.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "base/app/resource_override.h"
#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/info/version_info.h"
#include "base/text/format.h"
#include "platform/registry/registry.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/recent_file_list.h"
#include "widgets/app/terminate_watch.h"
#include "widgets/app/dialog_focus.h"
#include "widgets/app/toolkit_assertions.h"
#include "widgets/app/wx_path_chooser.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/wx_user_interface.h"
#include "widgets/dialogs/about_dialog.h"
#include "widgets/app/program_arguments.h"
#include "platform/files/hidden_files.h"

namespace {

// Reading at start and writing at exit both build the list here, so the section name, the entry
// pattern and the count always agree.
dw::CRecentFileList EditorRecentList(int32_t entries) {
  return dw::CRecentFileList(0, L"Recent File List", L"File%d", entries, 30);
}

}  // namespace

CCatalogueEditorApp::CCatalogueEditorApp(const CatalogueEditorNames& names)
    : CXRApp(names.company, names.product, L"1", L"0", L"0", 300, nullptr, nullptr, nullptr), m_names(names) {}

CCatalogueEditorApp::~CCatalogueEditorApp() = default;

// Needs m_exePath, so OnInit calls it only after resolving the program's path.
void CCatalogueEditorApp::InitModuleName() { SetModuleName(m_exePath); }

bool CCatalogueEditorApp::OnInit() {
  dw::LogToolkitAssertions();
  dw::ReturnKeyboardAfterDialogs();
  // What runs killed while they wrote left in the folders they wrote into.
  dw::platform::files::SweepFoldersOfEndedRuns();
  m_terminateWatch = dw::StartTerminateWatch(false);
  // Set before EditorStartupTexts and the frame are asked for, as their texts may come from this
  // module.
  dw::SetInstanceHandle(EditorModule());
  dw::SetUiLanguage(GetUserDefaultUILanguage() == 0x0411 ? dw::Language::Japanese : dw::Language::English);
  // The service objects are static because only their addresses are handed over; they must outlive
  // this function.
  static dw::CWxUserInterface wxUi;
  dw::SetUserInterface(&wxUi);
  static dw::CWxPathChooser chooser;
  dw::SetPathChooser(&chooser);
  // OnExit saves nothing while this is false, so an incomplete start cannot overwrite stored
  // settings.
  m_started = false;

  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return false;
  m_exePath = dw::TextFromPath(exe);
  InitModuleName();
  CVersionInfo version(m_exePath.c_str());
  const std::wstring productName = version.GetVersionInfo(CVersionInfo::VI_PRODUCTNAME);
  m_startup = std::make_unique<dw::CCatalogueStartup>(m_names.company, m_names.product, EditorStartupTexts());
  m_startup->SetProfileName(
      dw::CCatalogueStartup::FileVersionText(version.GetVersionInfo(CVersionInfo::VI_PRODUCTVERSION)));
  if (!m_startup->CheckMainProgram(exe.parent_path())) return false;
  if (!m_startup->ReadInstallPaths(exe.parent_path())) return false;

  std::wstring defaults = m_startup->StoredDefaultFile();
  if (!m_startup->LocateDefaultFile(defaults)) return false;
  m_startup->defaultFile = defaults;
  std::wstring message;
  if (!ReadDefaultFile(defaults, message)) {
    dw::GetUserInterface().MessageBox(message, std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::None, dw::MsgResult::Ok);
    return false;
  }
  const wxRect screen = wxDisplay(0u).GetClientArea();
  m_startup->LoadWindowSettings(screen.GetWidth(), screen.GetHeight());
  // The order matches the getters: index 0 is string, 1 integer, 2 double, 3 combo and 4 check
  // box.
  for (int i = 0; i < 5; ++i) m_formats[i] = RegisterClipFormat(m_names.clipFormats[i]);
  SetHelpFilePath(dw::TextFromPath(exe.parent_path() / m_names.helpFile));
  // A key that cannot be opened, as it may be on a first run, leaves m_recent empty and the start
  // goes on.
  HKEY key = nullptr;
  if (dw::platform::registry::OpenKey(HKEY_CURRENT_USER, m_startup->GetInstallKeyPath(),
                                      dw::platform::registry::kRead, key) == dw::platform::registry::Status::Ok) {
    dw::CRecentFileList recent = EditorRecentList(m_names.recentFiles);
    recent.ReadList(key);
    m_recent = recent.Entries();
    dw::platform::registry::CloseKey(key);
  }

  // The frame comes before the document is opened or created; if that fails, the frame is
  // destroyed again.
  wxFrame* frame = CreateEditorFrame(productName.empty() ? std::wstring(m_names.product) : productName);
  SetTopWindow(frame);
  std::wstring file;
  const std::vector<std::wstring> args = dw::ProgramArguments(argc, argv);
  // Only the first argument is used; without one, or with an empty one, a new document is made.
  if (!args.empty()) file = args.front();
  if (!file.empty()) {
    // Makes the path independent of the current folder: ../b/x.dat started from /home/a becomes
    // /home/b/x.dat.
    const std::wstring full = dw::TextFromPath(std::filesystem::absolute(dw::PathFromText(file), ec).lexically_normal());
    if (!OpenStartFile(full)) {
      frame->Destroy();
      return false;
    }
  } else if (!NewStartDocument()) {
    frame->Destroy();
    return false;
  }
  if (m_startup->showState == dw::CCatalogueStartup::kShowMaximized) frame->Maximize();
  frame->Show();
  if (m_startup->showState == dw::CCatalogueStartup::kShowMinimized) frame->Iconize();
  m_started = true;
  return true;
}

int CCatalogueEditorApp::OnExit() {
  if (m_terminateWatch) m_terminateWatch->Stop();
  m_terminateWatch.reset();
  if (m_started && m_startup) {
    m_startup->SaveSettings();
    HKEY key = nullptr;
    if (dw::platform::registry::CreateKey(HKEY_CURRENT_USER, m_startup->GetInstallKeyPath(),
                                          dw::platform::registry::kAllAccess, key) == dw::platform::registry::Status::Ok) {
      dw::CRecentFileList recent = EditorRecentList(m_names.recentFiles);
      // Goes from the last entry to the first, so the front entry is added last: A, B, C is added
      // as C, B, A.
      for (auto it = m_recent.rbegin(); it != m_recent.rend(); ++it) recent.Add(*it);
      recent.WriteList(key);
      dw::platform::registry::CloseKey(key);
    }
  }
  DestroyDocument();
  // The suite's settings at exit are the start-up's, written above: the base's are not wanted.
  return wxApp::OnExit();
}

void CCatalogueEditorApp::ShowAbout() {
  // Declared before the dialog, so it is destroyed after it and covers the dialog's whole life.
  ZUResourceOverride resources(GetDwwidgetsModuleHandle());
  CDlgAbout about(nullptr);
  // The key has the form company\product\profile; m_startup must already exist and have its
  // profile name.
  about.SetAppRootKey(dw::FormatW(L"%ls\\%ls", (std::wstring(m_names.company) + L"\\" + m_names.product).c_str(),
                                  m_startup->GetProfileName().c_str()));
  about.DisplayLogo(1);
  about.SetDisplayPrivateBuildFlg(true);
  about.ShowModal();
}
