#pragma once
// The viewer's frame: the menu, the toolbar with drop-down page menus on the previous and next
// page buttons, the view, and the status bar with the file, web, treatment-type and page panes.
// It owns the document and answers its port (messages, the page layout dialog); File Settings,
// Help Topics, Layout, Layout Group and Refresh are its own commands.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <wx/frame.h>

#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_settings.h"
#include "widgets/app/toolkit_command_ids.h"

class CRavidOutputCommands;
class CRavidView;
class wxToolBar;

class CMainFrame : public wxFrame, public dw::viewer::IRavidDocPort {
 public:
  enum : int {
    ID_PAN = ToolkitCommandId(32771),
    ID_ZOOM = ToolkitCommandId(32772),
    ID_PREVIOUS = ToolkitCommandId(32773),
    ID_NEXT = ToolkitCommandId(32774),
    ID_AXES = ToolkitCommandId(32777),
    ID_FRAME = ToolkitCommandId(32778),
    ID_JUMP = ToolkitCommandId(32781),
    ID_LAYOUT = ToolkitCommandId(32782),
    ID_REFRESH = ToolkitCommandId(32784),
    ID_FIT = ToolkitCommandId(32785),
    ID_BACK_FIRST = ToolkitCommandId(32786),
    ID_FORWARD_LAST = ToolkitCommandId(32801),
    ID_BACKCOLOR = ToolkitCommandId(32802),
    ID_LAYOUT_GROUP = ToolkitCommandId(32809),
    ID_FILE_SETTINGS = ToolkitCommandId(32815),
    ID_OPEN = ToolkitCommandId(57601),
    ID_SAVE = ToolkitCommandId(57603),
    ID_SAVE_AS = ToolkitCommandId(57604),
    ID_PRINT_SETUP = ToolkitCommandId(57606),
    ID_ABOUT = ToolkitCommandId(57664),
    ID_EXIT = ToolkitCommandId(57665),
    ID_HELP_TOPICS = ToolkitCommandId(57666),
    ID_TOOLBAR = ToolkitCommandId(59392),
    ID_STATUSBAR = ToolkitCommandId(59393),
  };

  // settings and context are the application's: the frame keeps the placement, the colour and
  // the support files in them; the document reads the context.
  CMainFrame(dw::viewer::RavidSettings& settings, dw::viewer::RavidDocContext& context);
  ~CMainFrame() override;

  dw::viewer::CRavidDoc& Document() { return *m_doc; }
  CRavidView* View() const { return m_view; }
  // The export, plot and print commands.
  CRavidOutputCommands& Outputs() { return *m_outputs; }
  // Opens the file as the framework does (the command line and File/Open); false when it could
  // not be read.
  bool OpenDocumentFile(const std::wstring& path);
  // The four panes and the title after a change.
  void UpdatePanes();
  // A page command: the page shown, then fitted.
  void GoToPage(int32_t page, bool leaveMouseMode);

  std::function<void()> onAbout;
  std::function<void()> onHelp;
  // File/Open: the application chooses the file (its last folder, its quick-check flag).
  std::function<void()> onOpen;

  // ---- the document's port
  void ShowWarning(const std::wstring& text) override;
  void ShowMessage(const std::wstring& text) override;
  bool RunLayoutDialog(dw::viewer::CRavidDoc& doc) override;
  void UpdateAllViews(int32_t hint, CProfileDrawPage* page) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  void BindCommands();
  void OnUpdateUi(wxUpdateUIEvent& event);
  void OnPageDropDown(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  // Before the open project is left or read again: a modified project asks whether to save it
  // (Yes saves, No drops the changes); false when the user cancels or the save fails.
  bool SaveModified();
  void OnSave(bool saveAs);
  void OnFileSettings();
  void OnBackColour();
  // Layout (32782) or Layout Group (32809): OK rebuilds the pages from page 1.
  void OnLayoutCommand(bool group);
  // Refresh (32784): the file read again, the same page number shown.
  void OnRefresh();

  dw::viewer::RavidSettings& m_settings;
  dw::viewer::RavidDocContext& m_context;
  std::unique_ptr<dw::viewer::CRavidDoc> m_doc;
  CRavidView* m_view = nullptr;
  wxToolBar* m_toolbar = nullptr;
  std::unique_ptr<CRavidOutputCommands> m_outputs;
};
