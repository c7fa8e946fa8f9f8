// The dialogs that host one editing grid, with or without a toolbar.
#include "layouter/windows/dlg_grid.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "base/app/user_interface.h"
#include "base/registry/reg_types.h"
#include "layouter/model/grid_commands.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dlg_edit_replace.h"
#include "layouter/windows/layouter_context.h"
#include "grid/ug_window.h"
#include "widgets/app/toolkit_command_ids.h"

namespace dw::layouter {

// ---- CDlgGrid

CDlgGrid::CDlgGrid(uint32_t templateId, wxWindow* parent) : CDwlayouterDialog(templateId, parent) {}

CDlgGrid::~CDlgGrid() {
  // The window goes first: it holds the grid.
  if (m_gridWindow) m_gridWindow->Destroy();
  m_gridWindow = nullptr;
  m_pGrid.reset();
}

dw::CUGWindow* CDlgGrid::AttachGrid(std::unique_ptr<CDwlayouterGrid> grid) {
  if (m_gridWindow) m_gridWindow->Destroy();
  m_pGrid = std::move(grid);
  m_gridWindow = new dw::CUGWindow(this, 10644, *m_pGrid);
  // The popup menu's commands reach this dialog under the toolkit's ids.
  m_gridWindow->SetCommandIdMap([](int command) { return ToolkitCommandId(command); });
  return m_gridWindow;
}

bool CDlgGrid::OnInitDialog() {
  CDwlayouterDialog::OnInitDialog();
  SetEditFlg(false);
  if (m_gridWindow) {
    if (!GetSizer()) SetSizer(new wxBoxSizer(wxVERTICAL));
    if (!m_gridWindow->GetContainingSizer()) GetSizer()->Add(m_gridWindow, 1, wxEXPAND);
    // The toolbar made by the base goes above the dialog's own layout.
    if (wxToolBar* toolbar = GetToolbar(); toolbar && !toolbar->GetContainingSizer())
      GetSizer()->Prepend(toolbar, 0, wxEXPAND);
    Layout();
    // The grid's window was made before the dialog was laid out: the fit to the width that its
    // set-up did is done again at the window's real width.
    if (GetLayouterContext().settings.autoColumnWidth != 0 && m_pGrid->IsSetUp() && m_pGrid->GetNumberCols() > 1)
      m_pGrid->FitColumnsToWidth(1, m_pGrid->GetNumberCols() - 1);
    m_gridWindow->SetFocus();
  }
  // The grid takes the focus.
  return false;
}

void CDlgGrid::OnSizeChanged(int32_t cx, int32_t cy) {
  CDwlayouterDialog::OnSizeChanged(cx, cy);
  if (!m_pGrid || IsIconized()) return;
  // The layout follows the size after this handler: fit once it has.
  CallAfter([this] {
    if (m_pGrid && m_pGrid->IsSetUp() && m_pGrid->GetNumberCols() > 0)
      m_pGrid->FitColumnsToWidth(0, m_pGrid->GetNumberCols() - 1);
  });
}

void CDlgGrid::SaveGridLayout() {
  const std::wstring key = GetDialogKey();
  if (key.empty() || !m_pGrid) return;
  for (const XRCColumnDef& def : m_pGrid->ColumnDefs()) def.SaveProfile(HKEY_CURRENT_USER, key);
  for (long row = 0; row < m_pGrid->GetNumberRows(); ++row)
    SetDialogData(RowHeightEntryName(static_cast<int32_t>(row)), static_cast<uint32_t>(m_pGrid->GetRowHeight(row)));
  StorePixelData(HKEY_CURRENT_USER);
}

// ---- CDlgTBGrid

CDlgTBGrid::CDlgTBGrid(uint32_t templateId, wxWindow* parent) : CDlgGrid(templateId, parent) {
  for (uint32_t command : GridDialogCommands()) {
    const int id = ToolkitCommandId(static_cast<int32_t>(command));
    Bind(wxEVT_MENU, [this, command](wxCommandEvent&) { RunGridCommand(command); }, id);
    Bind(wxEVT_UPDATE_UI, &CDlgTBGrid::OnCommandUpdate, this, id);
  }
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    // Replace is reached from every control of the dialog, not only from the grid.
    if (event.GetKeyCode() == 'H' && event.ControlDown() && !event.AltDown() && !event.ShiftDown()) {
      OnEditReplace();
      return;
    }
    // Esc ends the grid's edit, with the old value back, wherever the keyboard is in the dialog
    // (a refusal's message may have left it outside the editor); then the grid's row highlight;
    // only then does it cancel the dialog.
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers()) {
      if (CDwlayouterGrid* grid = GetGridBase(); grid && grid->IsEditing()) {
        grid->CancelEdit();
        return;
      }
      if (EscapeBelongsToGrid(dynamic_cast<wxWindow*>(event.GetEventObject()))) {
        event.DoAllowNextEvent();
        return;
      }
    }
    event.Skip();
  });
  for (const wxEventTypeTag<wxCommandEvent>* tag :
       {&DW_EVT_GRID_FIND_NEXT, &DW_EVT_GRID_REPLACE, &DW_EVT_GRID_REPLACE_ALL}) {
    Bind(*tag, [this, type = static_cast<wxEventType>(*tag)](wxCommandEvent& event) {
      auto* dialog = dynamic_cast<CDlgEditReplace*>(event.GetEventObject());
      CDwlayouterGrid* grid = GetGridBase();
      if (!dialog || !grid) return;
      const std::wstring warning = HandleGridFindEvent(*grid, type, dialog->GetState());
      if (GetGridWindow()) GetGridWindow()->Refresh();
      if (warning.empty()) return;
      if (m_warn) m_warn(warning);
      else
        dw::GetUserInterface().MessageBox(warning, LoadLayouterString(IDS_FIND_FAILED_CAPTION), dw::MsgButtons::Ok,
                                          dw::MsgIcon::Warning, dw::MsgResult::Ok);
    });
  }
  Bind(DW_EVT_GRID_REPLACE_CLOSED, [this](wxCommandEvent&) {
    if (CDwlayouterGrid* grid = GetGridBase()) grid->ReplaceDialogClosed();
  });
}

CDlgTBGrid::~CDlgTBGrid() {
  CDwlayouterGrid* grid = GetGridBase();
  if (CDlgEditReplace* replace = grid ? grid->GetReplaceDialog() : nullptr) {
    // The replace dialog keeps its state for the next one but tells no one it closed.
    replace->DetachOwner();
    replace->OnCancel();
    grid->ReplaceDialogClosed();
  }
}

bool CDlgTBGrid::EscapeBelongsToGrid(wxWindow* focus) const {
  const CDwlayouterGrid* grid = GetGridBase();
  if (!grid || !GetGridWindow() || !focus) return false;
  if (focus != GetGridWindow() && !GetGridWindow()->IsDescendant(focus)) return false;
  return grid->IsEditing() || grid->IsHighlightRow();
}

bool CDlgTBGrid::RunGridCommand(uint32_t command) {
  CDwlayouterGrid* grid = GetGridBase();
  const GridAction action = GridActionOfCommand(command);
  if (!grid || action == GridAction::None) return false;
  const bool done = grid->RunGridAction(action, this);
  if (action == GridAction::CursorDown) GetLayouterContext().settings.cellMoveMode = CellMoveModeOfDirection(grid->IsCursorDown());
  if (done && GetGridWindow()) GetGridWindow()->Refresh();
  return done;
}

CGridCmdUI CDlgTBGrid::UpdateGridCommandUI(uint32_t command, CGridCmdUI::Where where, const std::wstring& text) {
  CGridCmdUI ui;
  ui.id = command;
  ui.where = where;
  ui.text = text;
  CDwlayouterGrid* grid = GetGridBase();
  if (!grid) {
    ui.Enable(false);
    return ui;
  }
  grid->UpdateGridCommand(GridActionOfCommand(command), ui);
  return ui;
}

void CDlgTBGrid::OnCommandUpdate(wxUpdateUIEvent& event) {
  const uint32_t command = static_cast<uint32_t>(CommandOfToolkitId(event.GetId()));
  auto* popup = dynamic_cast<wxMenu*>(event.GetEventObject());
  const bool menu = popup != nullptr;
  const wxMenuItem* item = popup ? popup->FindItem(event.GetId()) : nullptr;
  // A text is replaced only when it differs from the one shown.
  const std::wstring shown = item ? item->GetItemLabel().ToStdWstring() : std::wstring();
  const CGridCmdUI ui = UpdateGridCommandUI(command, menu ? CGridCmdUI::Where::Menu : CGridCmdUI::Where::Toolbar, shown);
  event.Enable(ui.enabled);
  if (ui.check >= 0) {
    // Only check buttons and items show a state.
    auto* toolbar = dynamic_cast<wxToolBar*>(event.GetEventObject());
    const wxToolBarToolBase* tool = toolbar ? toolbar->FindById(event.GetId()) : nullptr;
    if ((item && item->IsCheckable()) || (tool && tool->CanBeToggled())) event.Check(ui.check == 1);
  }
  if (menu && ui.textChanged) event.SetText(wxString(ui.text));
}

void CDlgTBGrid::OnEditReplace() {
  if (CDwlayouterGrid* grid = GetGridBase()) grid->OnEditReplace(this);
}

CDlgEditReplace* CDlgTBGrid::GetReplaceDialog() const {
  const CDwlayouterGrid* grid = GetGridBase();
  return grid ? grid->GetReplaceDialog() : nullptr;
}

// ---- CDlgTbGridAddInsDel

CDlgTbGridAddInsDel::CDlgTbGridAddInsDel(uint32_t templateId, wxWindow* parent) : CDlgTBGrid(templateId, parent) {
  Bind(wxEVT_TOOL, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_TOOL, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
}

bool CDlgTbGridAddInsDel::OnInitDialog() {
  m_nToolbarId = 118;
  m_toolbarButtons = {{ToolkitCommandId(ID_GRID_ADD_ROW), wxART_PLUS},
                      {ToolkitCommandId(ID_GRID_INSERT_ABOVE), wxART_NEW},
                      {ToolkitCommandId(ID_GRID_DELETE_ROW), wxART_DELETE},
                      {0, wxART_MISSING_IMAGE},
                      {ToolkitCommandId(ID_GRID_CURSOR_DOWN), wxART_GO_DOWN, true},
                      {0, wxART_MISSING_IMAGE},
                      {ToolkitCommandId(ID_GRID_LINE_UP), wxART_GO_UP},
                      {ToolkitCommandId(ID_GRID_LINE_DOWN), wxART_GO_DOWN},
                      {ToolkitCommandId(ID_GRID_MOVE_TOP), wxART_GOTO_FIRST},
                      {ToolkitCommandId(ID_GRID_MOVE_BOTTOM), wxART_GOTO_LAST},
                      {0, wxART_MISSING_IMAGE},
                      {wxID_OK, wxART_TICK_MARK},
                      {wxID_CANCEL, wxART_CROSS_MARK}};
  m_buttonTextIds = {IDS_GRID_TB_ADD,       IDS_GRID_TB_INSERT,  IDS_GRID_TB_DELETE,    1,
                     IDS_GRID_TB_CURSOR_DOWN, 1,                 IDS_GRID_TB_LINE_UP,   IDS_GRID_TB_LINE_DOWN,
                     IDS_GRID_TB_TOP,       IDS_GRID_TB_BOTTOM,  1,                     IDS_GRID_TB_OK,
                     IDS_GRID_TB_CANCEL};
  const bool result = CDlgTBGrid::OnInitDialog();
  if (CDwlayouterGrid* grid = GetGridBase()) grid->SetCursorDown(GetLayouterContext().settings.cellMoveMode != 0);
  return result;
}

}  // namespace dw::layouter
