#pragma once
// The application base of the suite's programs over the toolkit's application class: start-up
// (checks, settings, language, document manager and template, main frame, shell command),
// shutdown (settings saved), the recent-file menu and the help command. The rules live in
// dw::CXRAppCore and dw::CXRAppSettings; this class connects them to the toolkit.
//
// A program derives from it, fills in InitModuleName, InitAppManagers and CreateMainFrame, and
// declares itself with wxIMPLEMENT_APP.
#include <cstdint>
#include <string>
#include <vector>

#include <wx/app.h>

#include "widgets/app/app_core.h"

class CXRDocManager;
class wxDocManager;

class CXRApp : public wxApp, public dw::CXRAppCore {
 public:
  // Commands of the recent-file menu: 16 ids from here.
  static constexpr int ID_FILE_MRU_FIRST = 0x6000;
  static constexpr int ID_FILE_MRU_LAST = ID_FILE_MRU_FIRST + 15;

  ~CXRApp() override;

  // Our names win over the toolkit's of the same spelling.
  using dw::CXRAppSettings::GetAppName;
  using dw::CXRAppSettings::SetAppName;

  bool OnInit() override { return InitInstance(); }
  int OnExit() override;

  wxDocManager* GetDocManager() const { return m_pDocManager; }
  // The document manager reports every file it opened.
  void AddFileFromDocManager(const std::wstring& path);

 protected:
  CXRApp(const std::wstring& company, const std::wstring& appName, const std::wstring& majorVer,
         const std::wstring& minorVer1, const std::wstring& minorVer2, uint32_t idResource, wxClassInfo* docClass,
         wxClassInfo* frameClass, wxClassInfo* viewClass);

  bool CreateDocManager() override;
  // The document manager CreateDocManager makes; a program may make its own kind.
  virtual CXRDocManager* NewDocManager();
  bool RegisterDocTemplate() override;

  bool GetSystemIconTitleFont(dw::LOGFONTW& font) const override;
  dw::COLORREF GetSystemColor(int32_t which) const override;
  std::vector<std::wstring> GetCommandLineArguments() const override;
  bool FrameworkFileNew() override;
  wxDocument* FrameworkOpenDocument(const std::wstring& name, bool addToRecentList) override;
  void ShowMainWindow() override;
  void RecentFilesChanged() override;

 private:
  void OnRecentFileCommand(wxCommandEvent& event);

  wxDocManager* m_pDocManager = nullptr;
  bool m_bSuppressHistory = false;
};
