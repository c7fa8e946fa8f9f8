#pragma once
// The viewer's application object: the start-up in its order (the main program beside this one,
// the installation, the settings, the defaults file, the main window, the command line), the
// settings written at exit, File/Open, About and Help, and the end of a desktop session
// (SIGTERM), which closes the window as a person would. Nothing is registered with the desktop
// at start-up: the desktop entry and the file types are installed with the package.
#include <memory>
#include <string>

#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_settings.h"
#include "widgets/app/xr_app.h"

class CMainFrame;
class wxTimer;

class CRavidApp : public CXRApp {
 public:
  CRavidApp();
  ~CRavidApp() override;

  bool Initialize(int& argc, wxChar** argv) override;
  bool OnInit() override;
  int OnExit() override;

 protected:
  void InitModuleName() override;
  bool InitAppManagers() override { return true; }
  bool CreateMainFrame() override { return true; }

 private:
  void ShowAbout();
  void OnFileOpen();
  bool OpenFile(const std::wstring& path);

  std::wstring m_exePath;
  std::wstring m_profileName;
  dw::viewer::InstallFolders m_folders;
  dw::viewer::RavidSettings m_settings;
  dw::viewer::RavidDocContext m_context;
  bool m_started = false;
  CMainFrame* m_frame = nullptr;
  std::unique_ptr<wxTimer> m_terminateWatch;
};
