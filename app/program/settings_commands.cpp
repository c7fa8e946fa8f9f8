// The commands of the program's settings and of its runoff-analysis files.
#include "app/program/settings_commands.h"

#include <wx/utils.h>

#include "app/document/doc_layouts.h"
#include "app/program/display_items_dialog.h"
#include "app/program/hx_app.h"
#include "app/program/hx_document.h"
#include "app/workbench/frame/main_frame.h"
#include "app/shell/model/app_command_rules.h"
#include "app/shell/model/option_rules.h"
#include "app/shell/model/shell_services.h"
#include "app/program/option_dialogs.h"
#include "app/program/option_file_grid.h"
#include "app/program/project_info_command.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/wx_text.h"

using namespace dw::shell;

namespace {

// SettingsCommandIds in settings_command_states.cpp repeats several of these ids as plain numbers
// (33220, 32774, 32837, 32869 and 33357 to 33359), so a changed id has to be changed there too.
enum : int32_t {
  kCommandPreferences = 33220, kCommandOpenSave = 32774, kCommandFileManagement = 32831, kCommandDisplayItems = 32837,
  kCommandGridBehavior = 32869, kCommandRunoffProfile = 33010, kCommandRunoffTool = 33011,
  kCommandFormatEditor = 33357, kCommandSectionEditor = 33358, kCommandManholeEditor = 33359
};

// The view the display items dialog showed last in this run.
int32_t g_lastDisplayItemsGrid = 0;

// Null unless the document also has its object manager, so callers may use the manager without
// testing it again.
CHxDocument* OpenDocument() {
  CHxDocument* doc = GetProjectDocument();
  return doc && doc->Core().GetObjectManager() ? doc : nullptr;
}

// Timer 2 of the main frame: it starts with the interval the settings now hold.
class CFrameTimer : public IAutoSaveTimerPort {
 public:
  // The interval passed in is ignored: the frame is asked to start its own timer. The new settings
  // must therefore be stored before this is called. Without a main frame nothing happens.
  void Start(int32_t) override {
    if (CMainFrame* frame = GetMainFrame()) frame->StartAutoSaveTimer();
  }
  void Stop() override {
    if (CMainFrame* frame = GetMainFrame()) frame->StopAutoSaveTimer();
  }
};

// Carries the effects of accepted preferences to the open document and the main frame. It looks
// both up at each call instead of keeping pointers, so it also works with no project open.
class COptionTarget : public IOptionApplyTarget {
 public:
  bool HasDocument() const override { return OpenDocument() != nullptr; }
  void SendFormatFolderChanged(const std::wstring& oldFolder, const std::wstring& newFolder) override {
    // The views read both texts during the send.
    dw::doc::CDocLayouts::SendToRavidViews(0x538, reinterpret_cast<int64_t>(oldFolder.c_str()),
                                      reinterpret_cast<int64_t>(newFolder.c_str()));
  }
  // The direction is not passed on; ApplyCellMoveMode is called without it. With no project open
  // there is nothing to apply or to mark modified.
  void SetGridMoveDirection(int32_t) override {
    if (CHxDocument* doc = OpenDocument()) {
      doc->Core().ApplyCellMoveMode();
      doc->Modify(true);
    }
  }
  // The main frame and its panes read the settings in force; nothing is copied.
  void UpdateFrameSettings(const CHxSettings&) override {}
  IAutoSaveTimerPort& AutoSaveTimer() override { return m_timer; }

 private:
  CFrameTimer m_timer;
};

void OnPreferences(CHxApp& app) {
  CHxSettings& settings = app.Settings();
  // The sheet works on this copy of the values and on its own set of support files. Both reach the
  // settings only through ApplyOptionValues after OK, so Cancel drops them.
  COptionValues values = LoadOptionValues(settings);
  OptionSheetServices services;
  services.appKeyPath = settings.GetAppKeyPath();
  services.settings = &settings;
  services.columns = &app.MutableGridColumnSettings();
  // Sends the menu command to the application, so the button runs the same OnDisplayItems handler
  // as the menu. The id goes through ToolkitCommandId because the handlers are bound under the
  // converted id. What that dialog stores is not undone when the sheet is cancelled afterwards.
  services.displayItems = [] {
    wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(kCommandDisplayItems));
    wxTheApp->ProcessEvent(event);
  };
  services.openFolder = [](const std::wstring& folder) { wxLaunchDefaultApplication(dw::ToWx(folder)); };
  ZUSheetOption sheet(GetMainFrame(), values, settings.m_supportFiles, settings.m_defaultSupportFiles,
                      settings.m_nUiMode, services);
  sheet.SetAppRootKey(app.BuildAppRegistryKey());
  sheet.SetSaveDlgPosFlg(settings.m_bSaveDialogPos);
  if (sheet.ShowModal() != wxID_OK) return;
  COptionTarget target;
  ApplyOptionValues(settings, values, sheet.GetEditedSupportFiles(), target);
}

void OnOpenSave(CHxApp& app) {
  CHxSettings& s = app.Settings();
  CDlgOptionFile dialog(GetMainFrame(), s.m_bAutoSave, s.m_nAutoSaveInterval, s.m_bDisplayAutoSaveMsg, s.m_bRecoveryMode,
                        s.m_strAutoSaveFileName, s.m_bCreateBackup, s.m_bAutoOpen, s.m_nMruListNum);
  if (dialog.ShowModal() != wxID_OK) return;
  CFrameTimer timer;
  // StoreOpenSaveValues runs first, being an argument, so the settings already hold the new
  // interval when the timer is started from them.
  ApplyAutoSaveTimerChange(StoreOpenSaveValues(s, dialog.GetValues(), false), s, timer);
}

void OnFileManagement(CHxApp& app) {
  CHxDocument* doc = OpenDocument();
  if (!doc) return;
  CHxSettings& s = app.Settings();
  CDlgOption dialog(GetMainFrame(), s.m_supportFiles);
  // The dialog counts the other way round from the flag: index 0 is "do" and 1 is "do not". A true
  // flag goes in as 0, and 0 coming back sets it to true again.
  dialog.m_nCoordIndex = s.m_bInputCoord ? 0 : 1;
  if (dialog.ShowModal() != wxID_OK) return;
  // The remember flag is read before the copy and put back after it, so the set returned by the
  // dialog cannot change it.
  const bool remember = s.m_supportFiles.IsRememberLastFolder();
  s.m_supportFiles.Copy(dialog.GetSupportFiles());
  s.m_supportFiles.SetRememberLastFolderFlg(remember);
  s.m_bInputCoord = dialog.m_nCoordIndex == 0;
  doc->Core().ApplyCellMoveMode();
  doc->Modify(true);
}

// There are three outcomes. Cancel leaves the tables and the remembered view alone, OK copies the
// tables back and saves them, and any other answer copies them back for this run without saving.
void OnDisplayItems(CHxApp& app) {
  CDlgGridSetting dialog(GetMainFrame(), app.GridColumnSettings(), app.Settings().m_bInputCoord);
  dialog.SetViewGridId(g_lastDisplayItemsGrid);
  const int result = dialog.ShowModal();
  if (result == wxID_CANCEL) return;
  g_lastDisplayItemsGrid = dialog.GetViewGridId();
  dialog.CopyTablesBack(app.MutableGridColumnSettings());
  if (result == wxID_OK) app.SaveGridColumnSettings();
}

void OnGridBehavior(CHxApp& app) {
  CDlgOptionGrid dialog(GetMainFrame(), app.Settings().m_bLinkRoute);
  if (dialog.ShowModal() == wxID_OK) app.Settings().m_bLinkRoute = dialog.GetLinkRoute();
}

// The path belongs to the project: it is read from the project record's "drawexp" attribute and
// written back there, which is why OK marks the document modified.
void OnRunoffProfile() {
  CHxDocument* doc = OpenDocument();
  if (!doc) return;
  CProject* project = doc->Core().GetObjectManager()->GetProjectObjectOriginal();
  if (!project) return;
  CSwmmOptDlg dialog(GetMainFrame());
  dialog.m_nMode = 1;
  dialog.m_strFilePath = project->GetSubAttribute(L"drawexp");
  if (dialog.ShowModal() != wxID_OK) return;
  project->WriteSubAttribute(L"drawexp", dialog.m_strFilePath);
  doc->Modify(true);
}

// Uses the same dialog as OnRunoffProfile in mode 0, but the path goes to the program's support
// files, so the document is not marked modified. An open project is still required.
void OnRunoffTool(CHxApp& app) {
  if (!OpenDocument()) return;
  CSwmmOptDlg dialog(GetMainFrame());
  dialog.m_nMode = 0;
  dialog.m_strFilePath = app.Settings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_SWMMTOOL_FILE);
  if (dialog.ShowModal() != wxID_OK) return;
  UpdateSupportFilePath(app.Settings().m_supportFiles, CSupportFilePathParam::PATH_SWMMTOOL_FILE, dialog.m_strFilePath);
}

void OnSiblingProgram(CHxApp& app, int32_t command) {
  std::wstring format;
  // Only the format editor is given a format name, and only with a project open; the section and
  // manhole editors get an empty one.
  if (CHxDocument* doc = OpenDocument(); doc && command == kCommandFormatEditor) format = doc->Core().Layouts().GetCurrentDrawFormName();
  const std::vector<std::wstring> argv = SiblingProgramArgv(app.GetProgramFolder(), command, format);
  // SiblingProgramArgv has to return at least two entries for each of the three commands, since
  // the first two are handed on here.
  app.LaunchExternalProgram(argv[0], argv[1]);
}

}  // namespace

// Binds the handlers on the application, then their update rules. The handlers that need a project
// test for it themselves, so a command that arrives without one does nothing.
void BindSettingsCommands(CHxApp& app) {
  auto bind = [&app](int32_t command, std::function<void()> handler) {
    app.Bind(wxEVT_MENU, [handler](wxCommandEvent&) { handler(); }, ToolkitCommandId(command));
  };
  bind(kCommandPreferences, [&app] { OnPreferences(app); });
  bind(kCommandOpenSave, [&app] { OnOpenSave(app); });
  bind(kCommandFileManagement, [&app] { OnFileManagement(app); });
  bind(kCommandDisplayItems, [&app] { OnDisplayItems(app); });
  bind(kCommandGridBehavior, [&app] { OnGridBehavior(app); });
  bind(kCommandRunoffProfile, [] { OnRunoffProfile(); });
  bind(kCommandRunoffTool, [&app] { OnRunoffTool(app); });
  bind(kCommandProjectInformation, [&app] {
    if (CHxDocument* doc = OpenDocument()) RunProjectInformation(*doc, app.GetProjectDefaults());
  });
  bind(kCommandWebInformation, [] {
    if (CHxDocument* doc = OpenDocument()) RunWebInformation(*doc);
  });
  for (int32_t command : {kCommandFormatEditor, kCommandSectionEditor, kCommandManholeEditor}) {
    // The command is captured by value, since the loop variable is gone by the time the handler
    // runs.
    bind(command, [&app, command] { OnSiblingProgram(app, command); });
  }
  // Preferences, the read/save settings, display items, grid behavior and the three editors get no
  // update rule there: they work without a project.
  BindSettingsCommandStates(app);
}
