#pragma once
// The pipe-section editor's frame: the menu, the toolbar, the status bar and the view, which is
// the catalogue grid in the grid control's window. It holds the one document, builds the grid
// anew for every new or opened catalogue, asks to keep changes before they would be lost,
// records its placement for the start-up's settings, and runs File Settings (dialog 247). The
// view's commands (pipe classes, import, groups, the duplicate check, the infiltration) run in
// the headless view with this frame's dialogs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "conduit/model/conduit_doc.h"
#include "conduit/model/conduit_view.h"
#include "grid/ug_clipboard.h"
#include "widgets/app/catalogue_file_settings.h"
#include "widgets/app/catalogue_frame_commands.h"
#include "widgets/app/catalogue_startup.h"
#include "widgets/app/toolkit_command_ids.h"

namespace dw {
class CUGWindow;
namespace conduit {
class CMyCug;
}
}  // namespace dw

// The texts of File Settings (247) in the pipe-section editor, whose defaults-file box is 1037.
dw::CatalogueFileSettingsTexts ConduitFileSettingsTexts();
inline constexpr int kConduitDefaultFileEdit = 1037;

class CMainFrame : public wxFrame, public CatalogueFrameCommands {
 public:
  enum : int {
    ID_FILE_SETTINGS = ToolkitCommandId(32825),
    ID_INSERT_CLASS = ToolkitCommandId(32771),
    ID_EDIT_CLASS = ToolkitCommandId(32772),
    ID_ENTER_RIGHT = ToolkitCommandId(32774),
    ID_ENTER_DOWN = ToolkitCommandId(32775),
    ID_DELETE_ROWS = ToolkitCommandId(32776),
    ID_INSERT_ROWS = ToolkitCommandId(32777),
    ID_IMPORT = ToolkitCommandId(32779),
    ID_EDIT_GROUPS = ToolkitCommandId(32780),
    ID_CALCULATION = ToolkitCommandId(32781),
    ID_DUPLICATE_CHECK = ToolkitCommandId(32784),
    ID_REMOVE_CLASS = ToolkitCommandId(32788),
    ID_CALCULATION_TOOL = ToolkitCommandId(32792),
    ID_PERCOLATION = ToolkitCommandId(32818),
  };

  CMainFrame(dw::conduit::CDwconduitDoc& doc, dw::CCatalogueStartup& startup, std::vector<std::wstring>& recent);
  ~CMainFrame() override;

  // Opens a catalogue (the grid shows it, or a new one when it cannot be read).
  bool OpenDocumentFile(const std::wstring& path);
  bool NewDocument();
  // Shows the document as it stands (the grid built anew over it).
  void NewDocumentShown() { RebuildGrid(); }
  bool SaveDocument(bool askName);
  // Asks to keep the changes of a modified catalogue: false when the person cancels.
  bool SaveModified();
  dw::conduit::CMyCug* GetGrid() const { return m_grid.get(); }
  dw::CUGWindow* GetGridWindow() const { return m_gridWindow; }
  // The view's commands (the class, group and infiltration dialogs are this frame's windows).
  dw::conduit::CDwconduitView& GetView() { return m_view; }
  void RunFileSettings();

  std::function<void()> onHelp;
  std::function<void()> onAbout;

 private:
  void BuildMenus();
  void RebuildGrid();
  void UpdateTitle();
  // The keyboard to the grid's cells.
  void FocusGrid();
  void RefreshRecentMenu();
  void OnCommand(wxCommandEvent& event);
  void OnUpdate(wxUpdateUIEvent& event);
  void OnClose(wxCloseEvent& event);
  void RecordPlacement();

  dw::conduit::CDwconduitDoc& m_doc;
  dw::CCatalogueStartup& m_startup;
  std::vector<std::wstring>& m_recent;
  std::unique_ptr<dw::conduit::CMyCug> m_grid;
  dw::CUGWindow* m_gridWindow = nullptr;
  dw::CUGDesktopClipboard m_clipboard;
  wxMenu* m_fileMenu = nullptr;
  bool m_titleModified = false;  // the title shows the modified mark
  dw::conduit::CDwconduitView m_view;
};
