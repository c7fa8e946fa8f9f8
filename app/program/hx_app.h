#pragma once
// DrainWright's application object: start-up and shutdown in the program's own order over
// the application base, with the settings, the object definitions, the start file and the
// services of the shell model (app/shell/model). The toolkit part stays thin: every decision
// is in the model.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/program/app_commands.h"
#include "app/shell/model/command_line.h"
#include "app/shell/model/document_port.h"
#include "app/shell/model/grid_column_setting.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/ob_default_project.h"
#include "app/shell/model/shell_services.h"
#include "app/shell/model/template_pairs.h"
#include "base/app/user_interface.h"
#include "entities/network/hx_project.h"
#include "widgets/app/xr_app.h"

class CSDMVTemplate;
class wxFrame;
class wxImageList;
class wxTimer;
class wxUpdateUIEvent;

class CHxApp : public CXRApp {
 public:
  CHxApp();
  ~CHxApp() override;

  bool OnInit() override;
  int OnExit() override;

  // ---- what other windows read ----
  dw::shell::CHxSettings& Settings() { return m_settings; }
  const dw::shell::CGridColumnSettingMap& GridColumnSettings() const { return m_gridColumnSettings; }
  bool IsMasterMode() const { return m_bMasterMode; }
  CSDMVTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  wxImageList* GetTreeImageList() const { return m_imageList.get(); }
  const CHxProject& GetProjectTemplate() const { return m_projectTemplate; }
  dw::shell::CObDefaultProject& GetProjectDefaults() { return m_projectDefaults; }
  dw::shell::CObDefaultSubsec& GetSubsecDefaults() { return m_subsecDefaults; }
  const std::wstring& GetVersionText() const { return m_versionText; }
  // The settings commands: the column choices they edit and store, and the program folder
  // of the sibling programs.
  dw::shell::CGridColumnSettingMap& MutableGridColumnSettings() { return m_gridColumnSettings; }
  void SaveGridColumnSettings() const;
  const std::wstring& GetProgramFolder() const { return m_strAppFolder; }

  // ---- services ----
  // Starts [absolute program, argument] without a shell; a failure goes to the message pane.
  void LaunchExternalProgram(const std::wstring& program, const std::wstring& argument);
  // An output file shown with the spreadsheet program of the support set or, without one, the
  // desktop's application for it.
  void ShowOutputFile(const std::wstring& program, const std::wstring& file);
  // Stores the auto-save file's name and writes it at once.
  void SetAutoSaveFileName(const std::wstring& path) { m_settings.SetAutoSaveFileName(path); }
  std::wstring BuildAppRegistryKey() const;
  // The project document and the web tests, through the document port (no document until the
  // project document installs its port).
  dw::shell::IShellDocument* GetDocument() const { return m_documentPort->GetDocument(); }
  bool ProjectHasWebs() const { return dw::shell::ProjectHasWebs(*m_documentPort); }
  bool IsWebSelected() const;
  bool IsWebWithSpansSelected() const;
  void SetDocumentPort(std::unique_ptr<dw::shell::IDocumentPort> port);
  // The help request: the help file of the look in effect in the desktop's viewer.
  void OnHelpRequest();
  // Help/About: the common about box.
  void ShowAboutBox();

 protected:
  void InitModuleName() override;
  bool InitAppManagers() override { return true; }
  bool CreateMainFrame() override;
  CXRDocManager* NewDocManager() override;
  // Only project files of the mode enter the recent-file list.
  void AddToRecentFileList(const std::wstring& path) override;

 private:
  // Start-up steps, in their order.
  bool InitProgramPaths();
  void InitSettings();
  bool LoadObjectDefinitions();
  void UpdateDesktopIntegration();
  std::wstring DecideStartFile();
  bool CreateDocumentTemplate();
  bool OpenStartFile(const dw::shell::CHxCommandLineInfo& info, const std::wstring& startFile);
  // Shutdown.
  void SaveObjectDefinitions();
  void WriteRecentFileList();
  // The settings store, the recent files and the catalogue lists written, the run marked as
  // ended normally; at the main window's close and again at OnExit.
  void SaveSettingsAtEnd();

  std::unique_ptr<wxTimer> m_terminateWatch;  // turns a noted SIGTERM into closing the window
  // The start opens a recovered copy: the project it is of (empty: never saved).
  bool m_recovering = false;
  std::wstring m_recoveredOwnPath;
  dw::shell::CHxSettings m_settings;
  dw::shell::CGridColumnSettingMap m_gridColumnSettings;
  dw::shell::CObDefaultProject m_projectDefaults;
  dw::shell::CObDefaultSubsec m_subsecDefaults;
  CHxProject m_projectTemplate;
  std::unique_ptr<wxImageList> m_imageList;
  CSDMVTemplate* m_pDocTemplate = nullptr;  // the document manager owns it
  std::vector<dw::shell::TemplatePair> m_registeredPairs;
  std::unique_ptr<dw::shell::IDocumentPort> m_documentPort;
  PrintMethodChoice m_printMethod;  // print setup's choice, which the section views take
  std::wstring m_strExePath;
  std::wstring m_strAppFolder;
  std::wstring m_versionText;
  bool m_bMasterMode = true;
  bool m_bStarted = false;
  wxFrame* m_mainFrame = nullptr;
  std::unique_ptr<dw::IMessageOutput> m_paneOutput;  // installed while the main frame lives
};

wxDECLARE_APP(CHxApp);
