#pragma once
// The manhole editor's application object: the start-up in its order (the main program
// beside this one, the installation folders, the defaults file, the window placement, the
// clipboard formats, the command line's catalogue or a new one), the settings written at exit
// after a complete start only, Help and About, and the end of a desktop session (SIGTERM).
// Nothing is registered with the desktop at start-up: the desktop entry and the ".hxm" file
// type come with the package.
#include <memory>
#include <string>
#include <vector>

#include "shaft/model/shaft_doc.h"
#include "widgets/app/catalogue_startup.h"
#include "widgets/app/xr_app.h"

class CMainFrame;
class wxTimer;

class CDwshaftApp : public CXRApp {
 public:
  CDwshaftApp();
  ~CDwshaftApp() override;

  bool OnInit() override;
  int OnExit() override;

  unsigned GetStringClipFormat() const { return m_formats[0]; }
  unsigned GetIntegerClipFormat() const { return m_formats[1]; }
  unsigned GetDoubleClipFormat() const { return m_formats[2]; }
  unsigned GetComboClipFormat() const { return m_formats[3]; }
  unsigned GetCheckBoxClipFormat() const { return m_formats[4]; }

 protected:
  void InitModuleName() override;
  bool InitAppManagers() override { return true; }
  bool CreateMainFrame() override { return true; }

 private:
  void ShowAbout();

  std::wstring m_exePath;
  std::unique_ptr<dw::CCatalogueStartup> m_startup;
  std::unique_ptr<dw::shaft::CDwshaftDoc> m_doc;
  std::vector<std::wstring> m_recent;
  unsigned m_formats[5] = {};
  bool m_started = false;
  CMainFrame* m_frame = nullptr;
  std::unique_ptr<wxTimer> m_terminateWatch;
};
