#pragma once
// The manhole editor's frame: the menu, the toolbar, the status bar and the view, which is the
// manhole grid in the grid control's window. It holds the one document, builds the grid anew
// for every new or opened catalogue (a failed Open too: the document then holds a new one),
// asks to keep changes before they would be lost, records its placement for the start-up's
// settings, and runs the view's own commands: import, the duplicate check of the codes, the
// infiltration calculator and the direction the cursor moves after an entry.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "grid/ug_clipboard.h"
#include "shaft/model/shaft_doc.h"
#include "widgets/app/catalogue_frame_commands.h"
#include "widgets/app/catalogue_startup.h"
#include "widgets/app/toolkit_command_ids.h"

namespace dw {
class CUGWindow;
namespace shaft {
class MyCug;
}
}  // namespace dw

namespace dw {
struct CatalogueFileSettingsTexts;
}
// The texts of File Settings (247) and the id of its defaults-file box in this program.
dw::CatalogueFileSettingsTexts ShaftFileSettingsTexts();
inline constexpr int kShaftDefaultFileEdit = 10001;

class CMainFrame : public wxFrame, public CatalogueFrameCommands {
 public:
  enum : int {
    ID_VIEW_TOOLBAR = ToolkitCommandId(59392),
    ID_VIEW_STATUS_BAR = ToolkitCommandId(59393),
    ID_INSERT_ROW = ToolkitCommandId(32771),
    ID_DELETE_ROW = ToolkitCommandId(32772),
    ID_MOVE_RIGHT = ToolkitCommandId(32774),
    ID_MOVE_DOWN = ToolkitCommandId(32775),
    ID_IMPORT = ToolkitCommandId(32776),
    ID_DUPLICATE_CHECK = ToolkitCommandId(32779),
    ID_SELECT_ROW = ToolkitCommandId(32786),
    ID_FIND_COLUMN = ToolkitCommandId(32788),
    ID_LOCK_PANES = ToolkitCommandId(32789),
    ID_INSERT_ROW_POPUP = ToolkitCommandId(32790),
    ID_INFILTRATION = ToolkitCommandId(32794),
    ID_FILE_SETTINGS = ToolkitCommandId(32825),
  };

  CMainFrame(dw::shaft::CDwshaftDoc& doc, dw::CCatalogueStartup& startup, std::vector<std::wstring>& recent);
  ~CMainFrame() override;

  bool OpenDocumentFile(const std::wstring& path);
  bool NewDocument();
  bool SaveDocument(bool askName);
  // Asks to keep the changes of a modified catalogue: false when the person cancels.
  bool SaveModified();
  dw::shaft::MyCug* GetGrid() const { return m_grid.get(); }
  dw::CUGWindow* GetGridWindow() const { return m_gridWindow; }
  int GetCursorMove() const { return m_cursorMove; }

  // The view's commands (the tests run them directly).
  bool ImportFile(const std::wstring& path);
  void RunDuplicateCheck();
  void RunInfiltration();
  void RunFileSettings();

  std::function<void()> onHelp;
  std::function<void()> onAbout;

 private:
  void BuildMenus();
  void BuildToolBar();
  void RebuildGrid();
  void UpdateTitle();
  void RefreshRecentMenu();
  void SetCursorMove(int move);
  void OnCommand(wxCommandEvent& event);
  void OnUpdate(wxUpdateUIEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void RecordPlacement();

  dw::shaft::CDwshaftDoc& m_doc;
  dw::CCatalogueStartup& m_startup;
  std::vector<std::wstring>& m_recent;
  std::unique_ptr<dw::shaft::MyCug> m_grid;
  dw::CUGWindow* m_gridWindow = nullptr;
  dw::CUGDesktopClipboard m_clipboard;
  wxMenu* m_fileMenu = nullptr;
  bool m_titleModified = false;  // the title shows the modified mark
  int m_cursorMove = 1;
};
