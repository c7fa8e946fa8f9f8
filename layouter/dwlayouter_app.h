#pragma once
// The format editor's application object: the start-up in its order (module and settings, the
// first start's key, support folders, the defaults file, the document template, the main
// frame, the documents a start opens), the settings saved at exit when the start completed,
// the recent-file list, help and About, and the end of a desktop session (SIGTERM).
#include <memory>
#include <string>

#include "base/support/support_file_path.h"
#include "widgets/app/xr_app.h"

class wxDocManager;
class wxFileHistory;
class wxTimer;

namespace dw::layouter {
class CMainFrame;
}

class CDwlayouterApp : public CXRApp {
 public:
  CDwlayouterApp();
  ~CDwlayouterApp() override;

  bool OnInit() override;
  int OnExit() override;
  // Opens through the document manager; a file declined at the read-only question stays in
  // the recent list.
  wxDocument* OpenDocumentFile(const std::wstring& path);
  // A recent-file command: the entry goes when its file can't be opened, and comes back to the
  // top when the person declined it at the read-only question.
  void OnOpenRecentFile(size_t index);

 protected:
  void InitModuleName() override;
  bool InitAppManagers() override { return true; }
  bool CreateMainFrame() override { return true; }

 private:
  bool InitModule();
  void ShowAbout();

  std::wstring m_exePath;
  std::wstring m_folder;
  CSupportFilePath m_defaultPaths;
  wxDocManager* m_docManager = nullptr;
  dw::layouter::CMainFrame* m_frame = nullptr;
  std::unique_ptr<wxTimer> m_terminateWatch;
};
