#include "app/dialogs/wx/dlg_parent_grid.h"

#include <wx/menu.h>

#include "app/grids/hx_grid.h"
#include "platform/grid/ug_window.h"

namespace {

// The Edit commands the dialog hands to its grid.
constexpr int kHxParentGridCommands[] = {
    dw::kHxCmdEditCut,      dw::kHxCmdEditCopy,         dw::kHxCmdEditPaste,     dw::kHxCmdEditClear,
    dw::kHxCmdSelectAll,    dw::kHxCmdSelectRow,        dw::kHxCmdSelectColumn,  dw::kHxCmdFindAllColumns,
    dw::kHxCmdFindCurrentColumn, dw::kHxCmdReplace,     dw::kHxCmdLockFrame,     dw::kHxCmdInsertRow,
    dw::kHxCmdDeleteRow,    dw::kHxCmdFix,              dw::kHxCmdMoveCursorDown, dw::kHxCmdLineUp,
    dw::kHxCmdLineDown,     dw::kHxCmdMoveTop,          dw::kHxCmdMoveBottom};
constexpr int kHxAddRowCommand = 33321;
constexpr int kHxInsertAboveCommand = 33345;

bool HxIsInside(wxWindow* window, wxWindow* ancestor) {
  for (wxWindow* w = window; w; w = w->GetParent())
    if (w == ancestor) return true;
  return false;
}

}  // namespace

CDlgParentGrid::CDlgParentGrid(uint32_t templateId) : CHxResizeDialog(templateId) {
  for (int id : kHxParentGridCommands) {
    Bind(wxEVT_MENU, [this, id](wxCommandEvent&) {
      if (m_pGrid) m_pGrid->RouteCommand(id, nullptr);
    }, id);
    Bind(wxEVT_UPDATE_UI, [this, id](wxUpdateUIEvent& event) {
      if (!m_pGrid) return;  // no grid: the state stays as it is
      dw::HxCmdState state;
      state.kind = dynamic_cast<wxMenu*>(event.GetEventObject()) ? 1 : 0;
      if (!m_pGrid->RouteCommand(id, &state)) return;
      event.Enable(state.enabled);
      event.Check(state.checked);
      if (state.kind == 1 && !state.text.empty()) event.SetText(state.text);
    }, id);
  }
  Bind(wxEVT_MENU, [this](wxCommandEvent&) {
    if (m_pGrid) m_pGrid->AddRow();
  }, kHxAddRowCommand);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) {
    if (m_pGrid) m_pGrid->OnInsertRow(true);
  }, kHxInsertAboveCommand);
  // Enter and Esc typed deep inside the grid (its cell editor) finish or cancel the edit; the
  // dialog neither closes nor runs its default button for them.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    wxWindow* focus = wxWindow::FindFocus();
    const bool deep = m_gridWindow && focus && focus != m_gridWindow && focus->GetParent() != this &&
                      focus->GetParent() != m_gridWindow && HxIsInside(focus, m_gridWindow);
    const int key = event.GetKeyCode() == WXK_RETURN ? 0x0D : event.GetKeyCode() == WXK_ESCAPE ? 0x1B : 0;
    if (dw::CHxParentGridRules::KeyStaysWithEditor(deep, key)) event.DoAllowNextEvent();
    event.Skip();
  });
}

CDlgParentGrid::~CDlgParentGrid() {
  if (m_gridWindow) m_gridWindow->Destroy();
  m_gridWindow = nullptr;
}

dw::CUGWindow* CDlgParentGrid::AttachGrid(std::unique_ptr<dw::CHxGrid> grid, wxWindowID id) {
  m_pGrid = std::move(grid);
  m_gridWindow = new dw::CUGWindow(this, id, *m_pGrid);
  return m_gridWindow;
}

dw::CHxParentGridRules& CDlgParentGrid::Rules() {
  if (!m_rules)
    m_rules = std::make_unique<dw::CHxParentGridRules>(
        m_bKeepColumnWidths, m_pGrid ? m_pGrid->Settings().m_bAutoColumnWidth : true);
  return *m_rules;
}

dw::HxDialogValues CDlgParentGrid::Values() {
  return {[this](const std::wstring& name, uint32_t* value) { return GetDialogData(name, *value); },
          [this](const std::wstring& name, uint32_t value) { SetDialogData(name, value); }};
}

void CDlgParentGrid::SaveGridLayout() {
  if (m_pGrid) Rules().SaveLayout(*m_pGrid, Values());
}

void CDlgParentGrid::RestoreGridLayout() {
  if (m_pGrid) Rules().RestoreLayout(*m_pGrid, Values());
}

void CDlgParentGrid::OnShowWindow(bool show, uint32_t status) {
  CHxResizeDialog::OnShowWindow(show, status);
  if (m_pGrid && (show || status == 3)) Rules().OnShow(*m_pGrid, Values());
}

void CDlgParentGrid::OnSizeChanged(int32_t cx, int32_t cy) {
  CHxResizeDialog::OnSizeChanged(cx, cy);
  if (m_pGrid) Rules().OnSize(*m_pGrid);
}

void CDlgParentGrid::OnOK() {
  SaveGridLayout();
  CHxResizeDialog::OnOK();
}

void CDlgParentGrid::OnCancel() {
  SaveGridLayout();  // the base stores the dialog data on cancel too
  CHxResizeDialog::OnCancel();
}
