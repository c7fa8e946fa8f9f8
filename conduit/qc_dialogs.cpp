// The pipe-section editor's dialog bases: idle command-state updates and the grid-command routing.
#include "conduit/qc_dialogs.h"

#include <wx/menu.h>

#include "widgets/app/toolkit_command_ids.h"

namespace qg = dw::qcgrid;

namespace {

// Keeps controls and menu items in step with the commands they stand for, and passes grid commands
// on to a hosted grid. Idle events and OnKickIdle both end in the virtual OnUpdateCommand, which
// derived dialogs override to report a state. CQcDlgCmn answers it from its grid and binds the
// commands listed here to OnGridCommand; the list and the switch in its OnUpdateCommand have to
// name the same commands.
constexpr int kQcGridCommands[] = {qg::kQcCmdCut,       qg::kQcCmdCopy,      qg::kQcCmdPaste,   qg::kQcCmdDelete,
                                   qg::kQcCmdSelectAll, qg::kQcCmdSelectRow, qg::kQcCmdFindAll, qg::kQcCmdFindColumn,
                                   qg::kQcCmdLockPanes, qg::kQcCmdInsertRow};

void UpdateWindowTree(wxWindow* window, CQcDlgUpdCmdUI& dialog) {
  for (wxWindow* child : window->GetChildren()) {
    // A fresh state for each child keeps one command's result from reaching the next control.
    qg::CQcCmdUI ui;
    if (dialog.OnUpdateCommand(CommandOfToolkitId(child->GetId()), ui)) child->Enable(ui.enabled);
    UpdateWindowTree(child, dialog);
  }
}

}  // namespace

CQcDlgUpdCmdUI::CQcDlgUpdCmdUI(wxWindow* parent, int templateId, const wxString& caption)
    : wxDialog(parent, templateId, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  // When wxWidgets is set to update only windows that ask for it, this style is what makes the
  // dialog receive update events.
  SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_UI_UPDATES);
  // Controls and the items of popup menus opened from the dialog both ask here.
  Bind(wxEVT_UPDATE_UI, &CQcDlgUpdCmdUI::OnUpdateUI, this);
}

bool CQcDlgUpdCmdUI::OnUpdateCommand(int, qg::CQcCmdUI&) { return false; }

void CQcDlgUpdCmdUI::OnUpdateUI(wxUpdateUIEvent& event) {
  qg::CQcCmdUI ui;
  if (!OnUpdateCommand(CommandOfToolkitId(event.GetId()), ui)) {
    // Skipping leaves the control as it is and lets other handlers see the event.
    event.Skip();
    return;
  }
  event.Enable(ui.enabled);
  if (!ui.text.empty()) event.SetText(ui.text);
}

void CQcDlgUpdCmdUI::OnKickIdle() { UpdateWindowTree(this, *this); }

CQcDlgCmn::CQcDlgCmn(wxWindow* parent, int templateId, const wxString& caption)
    : CQcDlgUpdCmdUI(parent, templateId, caption) {
  for (int command : kQcGridCommands) Bind(wxEVT_MENU, &CQcDlgCmn::OnGridCommand, this, ToolkitCommandId(command));
}

// The base destructor would destroy the child windows after the m_grid member is gone, leaving the
// grid's window with a dead grid in between.
CQcDlgCmn::~CQcDlgCmn() {
  // The grid's window goes before the grid it shows.
  DestroyChildren();
  m_grid.reset();
}

void CQcDlgCmn::OnGridCommand(wxCommandEvent& event) {
  if (m_grid) m_grid->RunCommand(CommandOfToolkitId(event.GetId()));
}

bool CQcDlgCmn::OnUpdateCommand(int id, qg::CQcCmdUI& ui) {
  // Without a grid the commands count as unhandled, so their controls keep their state.
  if (!m_grid) return false;
  switch (id) {
    case qg::kQcCmdCut: m_grid->OnUpdateEditCut(ui); return true;
    case qg::kQcCmdCopy: m_grid->OnUpdateEditCopy(ui); return true;
    case qg::kQcCmdPaste: m_grid->OnUpdateEditPaste(ui); return true;
    case qg::kQcCmdDelete: m_grid->OnUpdateEditDelete(ui); return true;
    case qg::kQcCmdSelectAll: m_grid->OnUpdateSelectAll(ui); return true;
    case qg::kQcCmdSelectRow: m_grid->OnUpdateSelectRow(ui); return true;
    case qg::kQcCmdFindAll: m_grid->OnUpdateEditFind(ui); return true;
    case qg::kQcCmdFindColumn: m_grid->OnUpdateFindInColumn(ui); return true;
    case qg::kQcCmdLockPanes: m_grid->OnUpdateToggleLock(ui); return true;
    case qg::kQcCmdInsertRow: m_grid->OnUpdateInsertRow(ui); return true;
    default: return false;
  }
}
