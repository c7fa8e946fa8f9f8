#pragma once
// The data manager's application object: the start-up in its order (installation check,
// settings, defaults file, main window), the settings saved at exit, help and About, and the
// end of a desktop session (SIGTERM), which closes the window as a person would.
#include <memory>
#include <string>

#include "switcher/model/switcher_settings.h"
#include "widgets/app/xr_app.h"

class CMainFrame;
class wxTimer;

class CDwswitcherApp : public CXRApp {
 public:
  CDwswitcherApp();
  ~CDwswitcherApp() override;

  bool OnInit() override;
  int OnExit() override;

 protected:
  void InitModuleName() override;
  bool InitAppManagers() override { return true; }
  bool CreateMainFrame() override { return true; }

 private:
  void ShowAbout();

  std::wstring m_exePath;
  std::wstring m_versionKey;
  dw::switcher::InstallFolders m_folders;
  dw::switcher::SwitcherSettings m_settings;
  bool m_legacy = false;
  bool m_started = false;
  CMainFrame* m_frame = nullptr;
  std::unique_ptr<wxTimer> m_terminateWatch;
};
