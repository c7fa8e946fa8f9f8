/*
 * Connects the application rules of the core class to the toolkit's application, document manager
 * and recent-file menu. The constructor sets names and the menu binding before the toolkit starts;
 * the core then calls the overrides here to make the manager, register the template and open
 * documents. The core's recent-file list is the master copy, and the toolkit's file history is
 * refilled from it.
 */
#include "widgets/app/xr_app.h"

#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/settings.h>

#include "widgets/app/desktop_locale.h"
#include "widgets/app/doc_manager.h"
#include "widgets/app/main_loop_posts.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/program_arguments.h"

namespace {

dw::COLORREF ToColorRef(const wxColour& c) { return dw::RGB(c.Red(), c.Green(), c.Blue()); }

// The first pattern of a filter ("Projects (*.hxp)|*.hxp|..." gives "*.hxp").
wxString FirstPattern(const std::wstring& filter) {
  // Without a bar AfterFirst gives an empty text, and the result falls back to "*.*".
  const wxString f = dw::ToWx(filter);
  const wxString pattern = f.AfterFirst('|').BeforeFirst('|');
  return pattern.empty() ? wxString("*.*") : pattern;
}

}  // namespace

CXRApp::CXRApp(const std::wstring& company, const std::wstring& appName, const std::wstring& majorVer,
               const std::wstring& minorVer1, const std::wstring& minorVer2, uint32_t idResource, wxClassInfo* docClass,
               wxClassInfo* frameClass, wxClassInfo* viewClass)
    : dw::CXRAppCore(company, appName, majorVer, minorVer1, minorVer2, idResource, docClass, frameClass, viewClass) {
  // Before the toolkit starts (the application object is made first): its dialogs read the
  // desktop's locale as it starts.
  dw::UseDesktopLocale();
  // Qualified, because the class's using-declarations make the plain name mean the settings'
  // SetAppName.
  wxApp::SetAppName(dw::ToWx(appName));
  SetAppDisplayName(dw::ToWx(appName));
  SetVendorName(dw::ToWx(company));
  Bind(wxEVT_MENU, &CXRApp::OnRecentFileCommand, this, ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST);
}

CXRApp::~CXRApp() { delete m_pDocManager; }

int CXRApp::OnExit() {
  // From here on no other thread hands anything to the application, which is about to go.
  dw::MainLoopPosts().Close();
  ExitInstance();
  return wxApp::OnExit();
}

bool CXRApp::CreateDocManager() {
  // Deleting a manager also deletes its templates, so RegisterDocTemplate has to run after this
  // method, not before.
  delete m_pDocManager;
  CXRDocManager* manager = NewDocManager();
  manager->SetFilter(GetOFFilter());
  manager->SetDefExt(GetOFDefExt());
  manager->SetTitle(GetOFTitle());
  manager->SetInitialDir(GetOFInitialDir());
  m_pDocManager = manager;
  // The new manager starts with an empty history, so the stored list is copied in now.
  RecentFilesChanged();
  return true;
}

CXRDocManager* CXRApp::NewDocManager() { return new CXRDocManager; }

bool CXRApp::RegisterDocTemplate() {
  if (!m_pDocManager) return false;
  // Both "*.hxp" and ".hxp" give "hxp"; an extension without a dot has nothing after one and is
  // taken whole.
  const wxString ext = dw::ToWx(GetOFDefExt()).AfterFirst('.').empty() ? dw::ToWx(GetOFDefExt())
                                                                        : dw::ToWx(GetOFDefExt()).AfterFirst('.');
  // The template's constructor registers it with the manager, which owns it from then on; nothing
  // here deletes it.
  auto* t = new wxDocTemplate(m_pDocManager, dw::ToWx(GetAppName()), FirstPattern(GetOFFilter()), wxEmptyString, ext,
                              dw::ToWx(GetAppName()), dw::ToWx(GetAppName()) + "View", GetDocClass(), GetViewClass());
  return t != nullptr;
}

bool CXRApp::GetSystemIconTitleFont(dw::LOGFONTW& font) const {
  const wxFont f = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  if (!f.IsOk()) return false;
  font = dw::LOGFONTW{};
  // In a LOGFONT a negative height means the character height without internal leading, here in
  // pixels.
  font.lfHeight = -f.GetPixelSize().y;
  font.lfWeight = f.GetNumericWeight();
  font.lfItalic = f.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
  font.lfCharSet = 1;  // DEFAULT_CHARSET
  dw::SetFaceName(font, dw::FromWx(f.GetFaceName()));
  return true;
}

dw::COLORREF CXRApp::GetSystemColor(int32_t which) const {
  switch (which) {
    case 0: return ToColorRef(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    case 1: return ToColorRef(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    default: return ToColorRef(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
  }
}

std::vector<std::wstring> CXRApp::GetCommandLineArguments() const {
  return dw::ProgramArguments(argc, argv);
}

bool CXRApp::FrameworkFileNew() {
  return m_pDocManager && m_pDocManager->CreateDocument(wxEmptyString, wxDOC_NEW) != nullptr;
}

wxDocument* CXRApp::FrameworkOpenDocument(const std::wstring& name, bool addToRecentList) {
  if (!m_pDocManager) return nullptr;
  // The flag holds only during CreateDocument: the manager reports the opened file through
  // AddFileFromDocManager, which reads it there.
  m_bSuppressHistory = !addToRecentList;
  wxDocument* doc = m_pDocManager->CreateDocument(dw::ToWx(name), wxDOC_SILENT);
  m_bSuppressHistory = false;
  return doc;
}

void CXRApp::AddFileFromDocManager(const std::wstring& path) {
  if (!m_bSuppressHistory) AddToRecentFileList(path);
}

void CXRApp::ShowMainWindow() {
  if (wxWindow* main = GetTopWindow()) {
    main->Show();
    main->Refresh();
  }
}

void CXRApp::RecentFilesChanged() {
  if (!m_pDocManager || !GetRecentFileList()) return;
  wxFileHistory* history = m_pDocManager->GetFileHistory();
  if (!history) return;
  while (history->GetCount() > 0) history->RemoveFileFromHistory(0);
  const auto& entries = GetRecentFileList()->Entries();
  // The toolkit puts each added file on top, so the list goes in backwards: for A, B, C the calls
  // are C, B, A and A ends up first.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) history->AddFileToHistory(dw::ToWx(*it));
}

// Turns the command id into a zero-based index: 0x6002 opens entry 2, the third one.
void CXRApp::OnRecentFileCommand(wxCommandEvent& event) { OnOpenRecentFile(event.GetId() - ID_FILE_MRU_FIRST); }
