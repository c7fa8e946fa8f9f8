// The range-value editor's dialogs over the group grid and the range grid.
#include "app/rangevalues/range_value_dialogs.h"

#include <vector>

#include <wx/button.h>
#include <wx/sizer.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/shelldialogs/grid_dialog_buttons.h"
#include "app/shelldialogs/range_name_dialog.h"
#include "app/shelldialogs/shell_dialog_strings.h"
#include "base/app/user_interface.h"
#include "grid/ug_window.h"

using dw::dialogs::BindLineMoves;
using dw::dialogs::BindRowCommands;
using dw::dialogs::DialogText;
using dw::dialogs::GridButtons;
using dw::shell::LoadShellDialogString;

// ---- the dialogs ----

namespace {

// The command buttons over the grid, the grid, and OK and Cancel below it.
void PlaceGrid(wxWindow* dialog, wxSizer* buttons, wxWindow* grid, const wxSize& minSize) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(buttons, 0, wxALL, 8);
  // The minimum size has to be set before SetSizerAndFit, which computes the dialog's smallest
  // size from it.
  grid->SetMinSize(minSize);
  // Proportion 1 is given to the grid alone, so extra height goes to it and not to the button
  // rows.
  top->Add(grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(dw::dialogs::OkCancelRow(dialog), 0, wxEXPAND | wxALL, 8);
  dialog->SetSizerAndFit(top);
}

}  // namespace

CDrawbelttxGrnameDlg::CDrawbelttxGrnameDlg(dw::doc::CHxDoc& doc, CObjectManager& store, int32_t webId,
                                           CDrawbelttxGroupList& groups, wxWindow* parent)
    : CDlgParentGrid(856), m_store(store) {
  // The base constructor takes only the dialog number; the window itself is made here and must
  // exist before buttons or a grid can be its children.
  Create(parent, wxID_ANY, DialogText(L"区間データ", L"range value"));
  auto grid = std::make_unique<CKukanGrnameGrid>(doc, webId, groups);
  // The plain pointer is taken while the unique_ptr still holds the grid, because ownership passes
  // on in AttachGrid below.
  m_grid = grid.get();
  // Anything but OK gives an empty string, which the grid reads as a cancelled new group.
  m_grid->askName = [this](const std::vector<std::wstring>& taken) {
    CRangNameDlg names(taken, dw::shell::IDS_SETTING_NAME, this);
    names.SetLabelText(LoadShellDialogString(dw::shell::IDS_SETTING_LABEL));
    names.SetTitleText(LoadShellDialogString(dw::shell::IDS_SETTING_NAME_CAPTION));
    return names.ShowModal() == wxID_OK ? names.GetEnteredName() : std::wstring();
  };
  wxSizer* buttons = GridButtons(this, {{IDC_ADD, {L"追加", L"Add"}},
                                        {IDC_INSERT, {L"挿入", L"Insert"}},
                                        {IDC_DELETE, {L"削除", L"Delete"}},
                                        {IDC_CURSOR, {L"カーソル下移動", L"Cursor down move"}},
                                        {IDC_EDIT, {L"編集", L"Edit"}}});
  PlaceGrid(this, buttons, AttachGrid(std::move(grid), IDC_GRID), wxSize(360, 200));
  BindRowCommands(this, m_grid, true, IDC_ADD, IDC_INSERT, IDC_DELETE, IDC_CURSOR);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEdit(); }, IDC_EDIT);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_grid->GetNumberRows() > 0); }, IDC_EDIT);
}

bool CDrawbelttxGrnameDlg::OnInitDialog() {
  SetDialogName(L"CDrawbelttxGrnameDlg");
  return CDlgParentGrid::OnInitDialog();
}

// The range dialog edits a clone, so the group itself changes only through Update after OK; Cancel
// leaves it as it was.
void CDrawbelttxGrnameDlg::OnEdit() {
  std::vector<unsigned> cols, rows;
  m_grid->GetSelectedColsAndRows(&cols, &rows);
  // The first selected row wins, then the current row, then row 0: selected rows 3 and 4 give 3,
  // no selection with current row 2 gives 2, and a current row of -1 gives 0.
  const long row = rows.empty() ? (m_grid->GetCurrentRow() >= 0 ? m_grid->GetCurrentRow() : 0)
                                : static_cast<long>(rows.front());
  CDrawbelttxContainer* group = m_grid->RowGroup(row);
  // Row 0 may hold no group, as in an empty grid.
  if (group == nullptr) return;
  CDrawbelttxContainer copy(group->GetWebId(), group->GetName());
  copy.Clone(*group);
  {
    // The inner block destroys the dialog, whose grid refers to the copy, before the copy's ranges
    // are cleared below. That clearing runs after OK and Cancel alike.
    CDbtxListDlg ranges(m_store, copy, this);
    if (ranges.ShowModal() == wxID_OK) copy.Update(*group);
  }
  clear_CHxDrawbelttxPtrArray(copy.GetHxDrawbelttxPtrArray());
}

// The grid keeps references to the store and the group, so both must outlive the dialog.
CDbtxListDlg::CDbtxListDlg(CObjectManager& store, CDrawbelttxContainer& group, wxWindow* parent)
    : CDlgParentGrid(857) {
  Create(parent, wxID_ANY, DialogText(L"区間データ", L"Range value"));
  auto grid = std::make_unique<CDbtxGrid>(store, group);
  m_grid = grid.get();
  wxSizer* buttons = GridButtons(this, {{IDC_ADD, {L"追加", L"Add"}},
                                        {IDC_INSERT, {L"挿入", L"Insert"}},
                                        {IDC_DELETE, {L"削除", L"Delete"}},
                                        {IDC_CURSOR, {L"カーソル下移動", L"Cursor down move"}},
                                        {IDC_UP, {L"1行上へ", L"Move up one line"}},
                                        {IDC_DOWN, {L"1行下へ", L"Move down one line"}},
                                        {IDC_TOP, {L"先頭へ", L"Move to the top"}},
                                        {IDC_BOTTOM, {L"末尾へ", L"Moved to the end"}}});
  PlaceGrid(this, buttons, AttachGrid(std::move(grid), IDC_GRID), wxSize(640, 240));
  BindRowCommands(this, m_grid, false, IDC_ADD, IDC_INSERT, IDC_DELETE, IDC_CURSOR);
  // Rows can be moved here because ranges stand in the group's own order; the group grid sorts by
  // item number and gets no such buttons.
  BindLineMoves(this, m_grid, IDC_UP, IDC_DOWN, IDC_TOP, IDC_BOTTOM);
}

bool CDbtxListDlg::OnInitDialog() {
  SetDialogName(L"CDbtxListDlg");
  return CDlgParentGrid::OnInitDialog();
}

void CDbtxListDlg::OnOK() {
  // A range with start 5.0 and end 5.0 fails, as the start must lie below the end by more than
  // 1e-5. CheckRanges has then already selected the offending start cell, and returning without
  // the base call keeps the dialog open for correction.
  if (!m_grid->CheckRanges()) {
    dw::GetUserInterface().MessageBox(LoadShellDialogString(dw::shell::IDS_INPUT_INVALID), GetTitle().ToStdWstring(),
                                      dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
    return;
  }
  CDlgParentGrid::OnOK();
}
