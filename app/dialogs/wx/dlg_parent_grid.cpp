// The base of the dialogs that host one grid: its Edit commands and the grid's kept column widths
// and row heights.
#include "app/dialogs/wx/dlg_parent_grid.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "app/grids/hx_grid.h"
#include "grid/ug_window.h"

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

// Whether a menu (or one of its submenus) holds a command.
bool HxMenuHolds(const std::vector<dw::UGMenuItem>& items, int command) {
  for (const dw::UGMenuItem& item : items)
    if (item.IsSubMenu() ? HxMenuHolds(item.items, command) : !item.IsSeparator() && item.id == command) return true;
  return false;
}

// Whether the item an update asks about takes a check mark: a check or radio menu item, a
// toggle tool (others assert when checked).
bool HxCanShowCheck(const wxUpdateUIEvent& event) {
  if (!event.IsCheckable()) return false;
  if (auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject())) {
    const wxMenuItem* item = menu->FindItem(event.GetId());
    return item && item->IsCheckable();
  }
  if (auto* toolbar = dynamic_cast<wxToolBar*>(event.GetEventObject())) {
    const wxToolBarToolBase* tool = toolbar->FindById(event.GetId());
    return tool && tool->CanBeToggled();
  }
  return true;
}

}  // namespace

CDlgParentGrid::CDlgParentGrid(uint32_t templateId) : CHxResizeDialog(templateId) {
  // The commands come under their own numbers (the dialog's toolbar, the program) and under
  // their shifted ids (the grid's context menu, whose items change with the grid's state).
  for (int id : kHxParentGridCommands) {
    Bind(wxEVT_MENU, [this, id](wxCommandEvent&) { RunGridCommand(id); }, id);
    Bind(wxEVT_UPDATE_UI, [this, id](wxUpdateUIEvent& event) { UpdateGridCommand(id, event); }, id);
  }
  for (int id : {kHxAddRowCommand, kHxInsertAboveCommand})
    Bind(wxEVT_MENU, [this, id](wxCommandEvent&) { RunGridCommand(id); }, id);
  Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
    const int command = CommandOfToolkitId(event.GetId());
    if (command != event.GetId() && IsGridCommand(command)) RunGridCommand(command);
    else event.Skip();
  }, ToolkitCommandId(32768), 0x7FFE);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
    const int command = CommandOfToolkitId(event.GetId());
    if (command != event.GetId() && IsGridCommand(command)) UpdateGridCommand(command, event);
    else event.Skip();
  }, ToolkitCommandId(32768), 0x7FFE);
}

CDlgParentGrid::~CDlgParentGrid() {
  if (m_gridWindow) m_gridWindow->Destroy();
  m_gridWindow = nullptr;
}

dw::CUGWindow* CDlgParentGrid::AttachGrid(std::unique_ptr<dw::CHxGrid> grid, wxWindowID id) {
  m_pGrid = std::move(grid);
  m_gridWindow = new dw::CUGWindow(this, id, *m_pGrid);
  m_gridWindow->SetCommandIdMap(&ToolkitCommandId);
  // Enter and Esc typed deep inside the grid (its cell editor) finish or cancel the edit, in
  // every dialog: the dialog neither closes nor runs its default button for them (closing it for
  // Enter dropped the cell's text, for Esc every value typed into the dialog). Caught on the way
  // up from the editor, before the dialog's own Enter and Esc handling.
  m_gridWindow->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    wxWindow* focus = wxWindow::FindFocus();
    const bool deep = m_gridWindow && focus && focus != m_gridWindow && focus->GetParent() != this &&
                      focus->GetParent() != m_gridWindow && HxIsInside(focus, m_gridWindow);
    const int key = event.GetKeyCode() == WXK_RETURN ? 0x0D : event.GetKeyCode() == WXK_ESCAPE ? 0x1B : 0;
    if (!dw::CHxParentGridRules::KeyStaysWithEditor(deep, key)) {
      event.Skip();
      return;
    }
    // The grid ends the edit as its editor would; the dialog never hears of the key.
    wxKeyEvent down(event);
    down.SetEventType(wxEVT_KEY_DOWN);
    down.SetEventObject(m_gridWindow->GetGrid());
    m_gridWindow->GetGrid()->GetEventHandler()->ProcessEvent(down);
  });
  return m_gridWindow;
}

bool CDlgParentGrid::IsGridCommand(int command) const {
  if (!m_pGrid) return false;
  if (command == kHxAddRowCommand || command == kHxInsertAboveCommand) return true;
  if (std::find(std::begin(kHxParentGridCommands), std::end(kHxParentGridCommands), command) !=
      std::end(kHxParentGridCommands))
    return true;
  return HxMenuHolds(m_pGrid->GetPopupMenu(), command);
}

void CDlgParentGrid::RunGridCommand(int command) {
  if (!m_pGrid || m_pGrid->RouteCommand(command, nullptr)) return;
  if (command == kHxAddRowCommand) m_pGrid->AddRow();
  else if (command == kHxInsertAboveCommand) m_pGrid->OnInsertRow(true);
}

void CDlgParentGrid::UpdateGridCommand(int command, wxUpdateUIEvent& event) {
  if (!m_pGrid) return;  // no grid: the state stays as it is
  dw::HxCmdState state;
  state.kind = dynamic_cast<wxMenu*>(event.GetEventObject()) ? 1 : 0;
  if (!m_pGrid->RouteCommand(command, &state)) return;
  event.Enable(state.enabled);
  // The toolkit refuses a check mark on a plain item (the context menu's items are plain ones).
  if (HxCanShowCheck(event)) event.Check(state.checked);
  if (state.kind == 1 && !state.text.empty()) event.SetText(state.text);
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

std::vector<HxToolbarButton> CDlgParentGrid::RowListToolbarButtons(int32_t addCommand, int32_t insertCommand) {
  const auto image = [](const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wxSize(32, 32)); };
  return {{addCommand, image(wxART_PLUS)},
          {insertCommand, image(wxART_NEW)},
          {dw::kHxCmdDeleteRow, image(wxART_DELETE)},
          {0, {}},
          {dw::kHxCmdMoveCursorDown, image(wxART_GO_DOWN)},
          {0, {}},
          {dw::kHxCmdLineUp, image(wxART_GO_UP)},
          {dw::kHxCmdLineDown, image(wxART_GO_DOWN)},
          {dw::kHxCmdMoveTop, image(wxART_GOTO_FIRST)},
          {dw::kHxCmdMoveBottom, image(wxART_GOTO_LAST)},
          {0, {}}};
}
