#include "shaft/dwshaft_app.h"

#include <filesystem>
#include <system_error>

#include <wx/dirdlg.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/timer.h>

#include "base/app/module.h"
#include "base/app/resource_override.h"
#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/info/version_info.h"
#include "base/text/format.h"
#include "shaft/main_frame.h"
#include "shaft/model/shaft_startup.h"
#include "shaft/model/shaft_strings.h"
#include "keeper/files/ob_def_manager.h"
#include "platform/grid/ug_clipboard.h"
#include "platform/registry/registry.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/recent_file_list.h"
#include "widgets/app/terminate_watch.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/wx_user_interface.h"
#include "widgets/dialogs/about_dialog.h"

namespace cd = dw::shaft;

namespace {

class CShaftPathChooser : public dw::IPathChooser {
 public:
  bool ChooseFolder(const std::wstring& title, const std::wstring& initial, std::wstring& chosen) override {
    wxDirDialog dialog(nullptr, dw::ToWx(title), dw::ToWx(initial));
    if (dialog.ShowModal() != wxID_OK) return false;
    chosen = dw::FromWx(dialog.GetPath());
    return true;
  }
  bool ChooseFile(const std::wstring& title, const std::wstring& filter, const std::wstring& folder, bool mustExist,
                  std::wstring& chosen) override {
    std::wstring wildcard = filter;
    while (!wildcard.empty() && wildcard.back() == L'|') wildcard.pop_back();
    wxFileDialog dialog(nullptr, dw::ToWx(title), dw::ToWx(folder), wxString(), dw::ToWx(wildcard),
                        wxFD_OPEN | (mustExist ? wxFD_FILE_MUST_EXIST : 0));
    if (dialog.ShowModal() != wxID_OK) return false;
    chosen = dw::FromWx(dialog.GetPath());
    return true;
  }
};

dw::CRecentFileList ShaftRecentList() { return dw::CRecentFileList(0, L"Recent File List", L"File%d", cd::kShaftRecentFiles, 30); }

}  // namespace

CDwshaftApp::CDwshaftApp()
    : CXRApp(cd::kShaftCompany, cd::kShaftProduct, L"1", L"0", L"0", 300, nullptr, nullptr, nullptr) {}

CDwshaftApp::~CDwshaftApp() = default;

void CDwshaftApp::InitModuleName() { SetModuleName(m_exePath); }

bool CDwshaftApp::OnInit() {
  m_terminateWatch = dw::StartTerminateWatch(false);
  dw::SetInstanceHandle(cd::GetShaftModuleHandle());
  dw::SetUiLanguage(GetUserDefaultUILanguage() == 0x0411 ? dw::Language::Japanese : dw::Language::English);
  static dw::CWxUserInterface wxUi;
  dw::SetUserInterface(&wxUi);
  static CShaftPathChooser chooser;
  dw::SetPathChooser(&chooser);
  m_started = false;

  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return false;
  m_exePath = dw::TextFromPath(exe);
  InitModuleName();
  CVersionInfo version(m_exePath.c_str());
  const std::wstring productName = version.GetVersionInfo(CVersionInfo::VI_PRODUCTNAME);
  m_startup = std::make_unique<dw::CCatalogueStartup>(cd::kShaftCompany, cd::kShaftProduct, cd::ShaftStartupTexts());
  m_startup->SetProfileName(
      dw::CCatalogueStartup::FileVersionText(version.GetVersionInfo(CVersionInfo::VI_PRODUCTVERSION)));
  if (!m_startup->CheckMainProgram(exe.parent_path())) return false;
  if (!m_startup->ReadInstallPaths(exe.parent_path())) return false;

  std::wstring defaults = m_startup->StoredDefaultFile();
  if (!m_startup->LocateDefaultFile(defaults)) return false;
  m_startup->defaultFile = defaults;
  std::wstring message;
  if (!gpObDefManager->ReadDefFile(defaults, message)) {
    dw::GetUserInterface().MessageBox(message, std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::None, dw::MsgResult::Ok);
    return false;
  }
  const wxRect screen = wxDisplay(0u).GetClientArea();
  m_startup->LoadWindowSettings(screen.GetWidth(), screen.GetHeight());
  const char* formats[] = {"mhstring", "mhinteger", "mhdouble", "mhcombo", "mhcheckbox"};
  for (int i = 0; i < 5; ++i) m_formats[i] = dw::UGRegisterClipboardFormat(formats[i]);
  SetHelpFilePath(dw::TextFromPath(exe.parent_path() / "dwshaft.chm"));
  HKEY key = nullptr;
  if (dw::platform::registry::OpenKey(HKEY_CURRENT_USER, m_startup->GetInstallKeyPath(),
                                      dw::platform::registry::kRead, key) == dw::platform::registry::Status::Ok) {
    dw::CRecentFileList recent = ShaftRecentList();
    recent.ReadList(key);
    m_recent = recent.Entries();
    dw::platform::registry::CloseKey(key);
  }

  cd::ShaftAppInfo info;
  info.appName = productName.empty() ? std::wstring(cd::kShaftProduct) : productName;
  info.versionText = m_startup->GetProfileName();
  info.tarAppName = cd::LoadShaftString(cd::IDS_TARGET_APP_NAME);
  info.tarAppVersion = cd::LoadShaftString(cd::IDS_TARGET_APP_VERSION);
  info.intention = static_cast<int32_t>(std::wcstol(cd::LoadShaftString(cd::IDS_INTENTION).c_str(), nullptr, 10));
  m_doc = std::make_unique<cd::CDwshaftDoc>(info, gpObDefManager);

  m_frame = new CMainFrame(*m_doc, *m_startup, m_recent);
  m_frame->onHelp = [this] { WinHelp(); };
  m_frame->onAbout = [this] { ShowAbout(); };
  SetTopWindow(m_frame);
  std::wstring file;
  if (argc > 1) file = dw::FromWx(argv[1]);
  if (!file.empty()) {
    const std::wstring full = dw::TextFromPath(std::filesystem::absolute(dw::PathFromText(file), ec).lexically_normal());
    if (!m_frame->OpenDocumentFile(full)) {
      m_frame->Destroy();
      return false;
    }
  } else if (!m_frame->NewDocument()) {
    m_frame->Destroy();
    return false;
  }
  if (m_startup->showState == dw::CCatalogueStartup::kShowMaximized) m_frame->Maximize();
  m_frame->Show();
  if (m_startup->showState == dw::CCatalogueStartup::kShowMinimized) m_frame->Iconize();
  m_started = true;
  return true;
}

int CDwshaftApp::OnExit() {
  if (m_terminateWatch) m_terminateWatch->Stop();
  m_terminateWatch.reset();
  if (m_started && m_startup) {
    m_startup->SaveSettings();
    HKEY key = nullptr;
    if (dw::platform::registry::CreateKey(HKEY_CURRENT_USER, m_startup->GetInstallKeyPath(),
                                          dw::platform::registry::kAllAccess, key) == dw::platform::registry::Status::Ok) {
      dw::CRecentFileList recent = ShaftRecentList();
      for (auto it = m_recent.rbegin(); it != m_recent.rend(); ++it) recent.Add(*it);
      recent.WriteList(key);
      dw::platform::registry::CloseKey(key);
    }
  }
  m_doc.reset();
  return wxApp::OnExit();
}

void CDwshaftApp::ShowAbout() {
  ZUResourceOverride resources(GetDwwidgetsModuleHandle());
  CDlgAbout about(nullptr);
  about.SetAppRootKey(dw::FormatW(L"%ls\\%ls", (std::wstring(cd::kShaftCompany) + L"\\" + cd::kShaftProduct).c_str(),
                                  m_startup->GetProfileName().c_str()));
  about.DisplayLogo(1);
  about.SetDisplayPrivateBuildFlg(true);
  about.ShowModal();
}

wxIMPLEMENT_APP(CDwshaftApp);
