#pragma once
// The dialogs that host one editing grid.
//
//   CDlgGrid             owns the grid and its window (control 10644), keeps the grid filling
//                        the dialog and its columns fitted to the width, and saves the grid's
//                        layout when the dialog closes (SaveGridLayout).
//   CDlgTBGrid           routes the Edit command set (menus, toolbar buttons, the grid's popup
//                        menu) and its updates to the grid, and hosts the grid side of find and
//                        replace: the replace dialog's find-next, replace, replace-all and closed
//                        events.
//   CDlgTbGridAddInsDel  adds the toolbar of the insert dialogs (resource 118: Add, Insert,
//                        Delete, cursor direction, the four line moves, OK, Cancel) and starts
//                        the grid's cursor in the direction of "Cell Move Mode".
//
// A derived dialog creates its grid in its constructor (AttachGrid, which gives it the window to
// place in its layout), names itself and calls the base OnInitDialog, and calls SaveGridLayout
// from its OnOK and OnCancel.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "layouter/windows/dwlayouter_dialog.h"
#include "layouter/windows/dwlayouter_grid.h"

namespace dw {
class CUGWindow;
}

class wxUpdateUIEvent;

namespace dw::layouter {

class CDlgEditReplace;

class CDlgGrid : public CDwlayouterDialog {
 public:
  CDlgGrid(uint32_t templateId, wxWindow* parent);
  ~CDlgGrid() override;

  CDwlayouterGrid* GetGridBase() const { return m_pGrid.get(); }
  dw::CUGWindow* GetGridWindow() const { return m_gridWindow; }
  // Writes every column definition under the dialog's registry key and each row's height into
  // the dialog data ("row height %d"); nothing without a key.
  void SaveGridLayout();

 protected:
  // Takes the grid and makes its window (control 10644) in the dialog; the derived dialog puts
  // the window into its layout. A dialog without a layout of its own gets one in which the
  // grid fills the dialog below its toolbar.
  dw::CUGWindow* AttachGrid(std::unique_ptr<CDwlayouterGrid> grid);
  bool OnInitDialog() override;
  // Restored or maximized: the columns are fitted to the new width once the layout followed.
  void OnSizeChanged(int32_t cx, int32_t cy) override;

 private:
  std::unique_ptr<CDwlayouterGrid> m_pGrid;
  dw::CUGWindow* m_gridWindow = nullptr;
};

class CDlgTBGrid : public CDlgGrid {
 public:
  CDlgTBGrid(uint32_t templateId, wxWindow* parent);
  ~CDlgTBGrid() override;

  // Runs a routed command on the grid (false for a command that is not the grid's); the
  // cursor-direction command also records the direction in "Cell Move Mode".
  bool RunGridCommand(uint32_t command);
  // The update of a routed command as the grid decides it.
  CGridCmdUI UpdateGridCommandUI(uint32_t command, CGridCmdUI::Where where, const std::wstring& text = {});

  // Replace: the modeless find and replace dialog over the grid, one at a time.
  void OnEditReplace();
  CDlgEditReplace* GetReplaceDialog() const;
  // How a search that found nothing is reported (a warning box by default).
  void SetWarningSink(std::function<void(const std::wstring&)> sink) { m_warn = std::move(sink); }
  // Whether Esc pressed in focus is the grid's: while it edits a cell or highlights rows.
  bool EscapeBelongsToGrid(wxWindow* focus) const;

 private:
  void OnCommandUpdate(wxUpdateUIEvent& event);

  std::function<void(const std::wstring&)> m_warn;
};

class CDlgTbGridAddInsDel : public CDlgTBGrid {
 public:
  CDlgTbGridAddInsDel(uint32_t templateId, wxWindow* parent);

 protected:
  bool OnInitDialog() override;
};

}  // namespace dw::layouter
