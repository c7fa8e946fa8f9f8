#pragma once
// The base of the dialogs that host one grid: it owns the grid and its window, routes the Edit
// commands to the grid, keeps the grid's column widths and row heights in the dialog's data
// (the widths only when the dialog keeps them or "auto column width" is off; otherwise the
// columns are fitted to the dialog's width), saves that layout on OK and on Cancel, and leaves
// Enter and Esc to the grid's cell editor while it edits (unless the dialog takes them). The grid's context menu shows the
// program's commands under ids the toolkit takes and runs them in the grid.
#include <memory>
#include <vector>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/grids/parent_grid_rules.h"
#include "widgets/app/toolkit_command_ids.h"

namespace dw {
class CHxGrid;
class CUGWindow;
}  // namespace dw

class CDlgParentGrid : public CHxResizeDialog {
 public:
  explicit CDlgParentGrid(uint32_t templateId);
  ~CDlgParentGrid() override;

  dw::CHxGrid* GetGrid() const { return m_pGrid.get(); }
  dw::CUGWindow* GetGridWindow() const { return m_gridWindow; }
  void SaveGridLayout();
  void RestoreGridLayout();
  bool ColumnsFitted() const { return m_rules && m_rules->ColumnsFitted(); }

  void OnOK() override;
  void OnCancel() override;

  // The toolbar buttons a dialog of a row list starts with: Add, Insert, Delete, the cursor's way
  // down, the row moves (up, down, to the top, to the bottom), each group ending in a separator;
  // the dialog's own buttons and OK and Cancel follow.
  static std::vector<HxToolbarButton> RowListToolbarButtons(int32_t addCommand, int32_t insertCommand);

 protected:
  // Derived dialogs create their grid and place its window (after Create, before showing).
  dw::CUGWindow* AttachGrid(std::unique_ptr<dw::CHxGrid> grid, wxWindowID id = wxID_ANY);
  void OnShowWindow(bool show, uint32_t status) override;
  void OnSizeChanged(int32_t cx, int32_t cy) override;

  bool m_bKeepColumnWidths = false;

 private:
  dw::HxDialogValues Values();
  dw::CHxParentGridRules& Rules();
  // Whether a command (the program's number) is one the grid answers: an Edit command, Add Row,
  // Insert above, or an item of its context menu as it stands.
  bool IsGridCommand(int command) const;
  // Runs a command in the grid; shows its state (enabled, text, a check mark where the item
  // takes one).
  void RunGridCommand(int command);
  void UpdateGridCommand(int command, wxUpdateUIEvent& event);

  std::unique_ptr<dw::CHxGrid> m_pGrid;
  dw::CUGWindow* m_gridWindow = nullptr;
  std::unique_ptr<dw::CHxParentGridRules> m_rules;
};
