#pragma once
// DrainWright's application object: start-up and shutdown in the program's own order over
// the application base, with the settings, the start file and the services of the shell
// model (app/shell/model). The toolkit part stays thin: every decision is in the model.
#include <cstdint>
#include <memory>
#include <string>

#include "app/shell/model/command_line.h"
#include "app/shell/model/grid_column_setting.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/ob_default_project.h"
#include "app/shell/model/shell_services.h"
#include "widgets/app/xr_app.h"

class wxTimer;

class wxFrame;

class CHxApp : public CXRApp {
 public:
  CHxApp();
  ~CHxApp() override;

  bool OnInit() override;
  int OnExit() override;

  dw::shell::CHxSettings& Settings() { return m_settings; }
  const dw::shell::CGridColumnSettingMap& GridColumnSettings() const { return m_gridColumnSettings; }
  bool IsMasterMode() const { return m_bMasterMode; }

  // Starts [absolute program, argument] without a shell; a failure goes to the message pane.
  void LaunchExternalProgram(const std::wstring& program, const std::wstring& argument);
  // Stores the auto-save file's name and writes it at once.
  void SetAutoSaveFileName(const std::wstring& path) { m_settings.SetAutoSaveFileName(path); }
  std::wstring BuildAppRegistryKey() const;
  // The project document; none until the project document exists.
  void* GetDocument() const { return nullptr; }
  bool ProjectHasWebs() const { return false; }
  bool IsWebSelected() const { return false; }
  bool IsWebWithSpansSelected() const { return false; }

 protected:
  void InitModuleName() override;
  bool InitAppManagers() override { return true; }
  bool CreateMainFrame() override;

 private:
  std::unique_ptr<wxTimer> m_terminateWatch;  // turns a noted SIGTERM into closing the window
  dw::shell::CHxSettings m_settings;
  dw::shell::CGridColumnSettingMap m_gridColumnSettings;
  dw::shell::CObDefaultProject m_projectDefaults;
  dw::shell::CObDefaultSubsec m_subsecDefaults;
  std::wstring m_strExePath;
  std::wstring m_strAppFolder;
  std::wstring m_versionText;
  bool m_bMasterMode = true;
  bool m_bStarted = false;
  wxFrame* m_mainFrame = nullptr;
};
