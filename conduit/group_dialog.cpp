// The group information dialog of pipe-section groups and the dialog that names a group.
#include "conduit/group_dialog.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "conduit/model/conduit_doc.h"
#include "conduit/model/conduit_strings.h"
#include "conduit/model/pipe_group_grid.h"
#include "conduit/model/sect_form.h"
#include "grid/ug_window.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/app/wx_text.h"

namespace cd = dw::conduit;

namespace {

// The language is read at each call, so captions are fixed when a dialog is built and a later
// change of language does not reach an open one.
wxString GroupText(const wchar_t* ja, const wchar_t* en) {
  return dw::GetUiLanguage() == dw::Language::Japanese ? wxString(ja) : wxString(en);
}

// The last argument is Ok for a one-button box and Cancel for any other; OnDelete goes on only
// when Ok comes back.
dw::MsgResult GroupBox(const std::wstring& text, dw::MsgIcon icon, dw::MsgButtons buttons = dw::MsgButtons::Ok) {
  return dw::GetUserInterface().MessageBox(text, L"dwconduit", buttons, icon,
                                           buttons == dw::MsgButtons::Ok ? dw::MsgResult::Ok : dw::MsgResult::Cancel);
}

}  // namespace

// ---- 132

CGroupEditDialog::CGroupEditDialog(wxWindow* parent, const cd::CQcGroupList& list, int32_t editedId, std::wstring name)
    : CQcDlgUpdCmdUI(parent, IDD, GroupText(L"管渠断面DBグループ名の編集", L"Pipe section DB group name edit")),
      m_list(list),
      m_editedId(editedId),
      m_name(std::move(name)) {
  m_edit = new wxTextCtrl(this, IDC_NAME, dw::ToWx(m_name), wxDefaultPosition, wxSize(300, -1));
  // The limit holds for what the user types; the name given to the constructor is already in the
  // control by then.
  m_edit->SetMaxLength(cd::kSectTextLimit);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "CANCEL"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(m_edit, 0, wxEXPAND | wxALL, 10);
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(top);
  // The event is not skipped, so the default OK handling of wxDialog does not close the dialog and
  // OnOk can keep it open. Cancel has no binding here and takes the default way out.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

// The edited group's id goes along so that its own name can be told from another group's; OnAdd
// passes 0 for a group not yet made.
bool CGroupEditDialog::IsNameUsed(const std::wstring& name) const {
  return cd::IsGroupNameTaken(m_list, m_editedId, name);
}

// m_name is written only after the check, so a refused name leaves GetGroupName() with the
// previous one. Emptiness is not tested here: OnUpdateCommand disables the OK button for it.
bool CGroupEditDialog::OnOk() {
  const std::wstring name = dw::FromWx(m_edit->GetValue());
  if (IsNameUsed(name)) {
    GroupBox(cd::FormatConduitTexts(cd::IDS_GROUP_NAME_USED, name), dw::MsgIcon::Warning);
    m_edit->SetFocus();
    m_edit->SelectAll();
    // Selecting all can leave a long name scrolled to its end; this brings its beginning back into
    // view.
    m_edit->ShowPosition(0);
    return false;
  }
  m_name = name;
  // EndModal may be called only while ShowModal runs. Without a modal loop the result is just
  // stored, and the window stays as it is.
  if (IsModal()) EndModal(wxID_OK);
  else SetReturnCode(wxID_OK);
  return true;
}

bool CGroupEditDialog::OnUpdateCommand(int id, dw::qcgrid::CQcCmdUI& ui) {
  if (id != wxID_OK) return false;
  ui.Enable(!m_edit->IsEmpty());
  return true;
}

// ---- 131

CGroupDialog::CGroupDialog(wxWindow* parent, cd::CQcGroupList& list, int direction, dw::IUGClipboard* clipboard)
    : CQcDlgCmn(parent, IDD, GroupText(L"グループ情報の編集", L"Edit group information")), m_list(list) {
  auto grid = std::make_unique<cd::CPipeGroupGird>();
  // The plain pointer is taken before the move, which leaves the unique_ptr empty.
  cd::CPipeGroupGird* groupGrid = grid.get();
  SetGrid(std::move(grid));
  groupGrid->SetClipboard(clipboard);
  // Only 1 is passed through; 0, 2 or any other value becomes 3.
  groupGrid->SetEnterDirection(direction == 1 ? 1 : 3);
  // The grid gets the caller's own list, held here by reference, so that list must outlive the
  // dialog.
  groupGrid->SetGroupList(&m_list);
  groupGrid->SetRangeTemplate(m_template);
  // Headings are drawn bold with a margin each side, as in the catalogue grid.
  groupGrid->SetTextMeasure([this](const std::wstring& text) {
    wxClientDC dc(this);
    dc.SetFont(GetFont().Bold());
    // A heading 60 pixels wide is given 60 + 15 + 10 = 85.
    return dc.GetTextExtent(wxString(text)).x + 15 + 10;
  });

  auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, GroupText(L"管渠断面DBグループ", L"Pipe section DB group"));
  m_combo = new wxComboBox(box->GetStaticBox(), IDC_COMBO, wxString(), wxDefaultPosition, wxSize(220, -1), 0, nullptr, wxCB_READONLY);
  box->Add(m_combo, 1, wxEXPAND | wxALL, 4);
  box->Add(new wxButton(box->GetStaticBox(), IDC_ADD, GroupText(L"追加", L"Add")), 0, wxALL, 4);
  box->Add(new wxButton(box->GetStaticBox(), IDC_EDIT, GroupText(L"編集", L"Edit")), 0, wxALL, 4);
  box->Add(new wxButton(box->GetStaticBox(), IDC_DELETE, GroupText(L"削除", L"Delete")), 0, wxALL, 4);
  // The grid takes its list when its window is made.
  m_gridWindow = new dw::CUGWindow(this, IDC_GRID, *groupGrid);
  m_gridWindow->SetCommandIdMap([](int command) { return ToolkitCommandId(command); });
  m_gridWindow->SetMinSize(wxSize(560, 300));
  // k is the tab id, kept in the entry's client data as a number, not an address. It must follow
  // the grid's own numbering, since OnComboCloseUp hands it to SetCurrentTab. Groups with id 0 use
  // up no number: ids 5, 0, 7 give tabs 0 and 1.
  int k = 0;
  for (const auto& group : m_list.Groups()) {
    if (group->GetId() == 0) continue;
    if (k >= cd::CPipeGroupGird::kMaxGroups) break;
    m_combo->Append(dw::ToWx(group->GetSgname()), reinterpret_cast<void*>(static_cast<intptr_t>(k)));
    ++k;
  }
  if (m_combo->GetCount() > 0) m_combo->SetSelection(0);

  auto* rows = new wxBoxSizer(wxHORIZONTAL);
  rows->Add(new wxButton(this, IDC_ADD_ROW, GroupText(L"行追加", L"Add Row")), 0, wxRIGHT, 6);
  rows->Add(new wxButton(this, IDC_INSERT_ROW, GroupText(L"行挿入", L"Insert Row")), 0, wxRIGHT, 6);
  rows->Add(new wxButton(this, IDC_DELETE_ROW, GroupText(L"行削除", L"Delete Row")), 0, wxRIGHT, 6);
  rows->AddStretchSpacer();
  rows->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
  rows->Add(new wxButton(this, wxID_CANCEL, "CANCEL"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(box, 0, wxEXPAND | wxALL, 10);
  top->Add(m_gridWindow, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
  top->Add(rows, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, IDC_ADD);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditName(); }, IDC_EDIT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
  Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent&) { OnComboCloseUp(); }, IDC_COMBO);
  // One choice can bring both events; the handler reads the selection afresh, so a second run sets
  // the same tab again.
  Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnComboCloseUp(); }, IDC_COMBO);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddRow(); }, IDC_ADD_ROW);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GetGroupGrid()->OnInsertRow(); m_gridWindow->Refresh(); }, IDC_INSERT_ROW);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GetGroupGrid()->OnEditDelete(); m_gridWindow->Refresh(); }, IDC_DELETE_ROW);
  // The name goes in as the initial text and is overwritten only on OK. SetAskName can replace
  // this function.
  m_askName = [this](const cd::CQcGroupList& groups, int32_t id, std::wstring& name) {
    CGroupEditDialog dialog(this, groups, id, name);
    if (dialog.ShowModal() != wxID_OK) return false;
    name = dialog.GetGroupName();
    return true;
  };
}

CGroupDialog::~CGroupDialog() = default;

// The cast is unchecked and relies on the constructor having given SetGrid a CPipeGroupGird.
cd::CPipeGroupGird* CGroupDialog::GetGroupGrid() const { return static_cast<cd::CPipeGroupGird*>(GetGrid()); }

// Positions and tab ids part once an entry is deleted: with tabs 0, 1, 2 and the middle one
// removed, tab 2 stands at position 1. Returns -1 when no entry has the tab.
int CGroupDialog::ComboIndexOfTab(long tabId) const {
  for (unsigned i = 0; i < m_combo->GetCount(); ++i)
    if (reinterpret_cast<intptr_t>(m_combo->GetClientData(i)) == tabId) return static_cast<int>(i);
  return -1;
}

void CGroupDialog::OnComboCloseUp() {
  const int selected = m_combo->GetSelection();
  if (selected < 0) return;
  GetGroupGrid()->SetCurrentTab(static_cast<long>(reinterpret_cast<intptr_t>(m_combo->GetClientData(selected))));
  m_gridWindow->TabsChanged();
}

void CGroupDialog::OnAdd() {
  cd::CPipeGroupGird* grid = GetGroupGrid();
  // The same as count >= kMaxGroups, tested before a name is asked for: with kMaxGroups - 1 groups
  // one more is accepted, with kMaxGroups none.
  if (grid->CountLiveGroups() > cd::CPipeGroupGird::kMaxGroups - 1) {
    GroupBox(dw::FormatW(cd::LoadConduitString(cd::IDS_TOO_MANY_NEW_GROUPS).c_str(), cd::CPipeGroupGird::kMaxGroups),
             dw::MsgIcon::Warning);
    return;
  }
  std::wstring name;
  // An unset m_askName counts as Cancel.
  if (!m_askName || !m_askName(m_list, 0, name)) return;
  if (!grid->AddGroupTab(name)) return;
  // The id comes from the grid, not from the combo's count, which after a deletion could repeat an
  // id still in use. This relies on AddGroupTab making the new tab current.
  const long tab = grid->GetCurrentTabId();
  m_combo->Append(dw::ToWx(name), reinterpret_cast<void*>(static_cast<intptr_t>(tab)));
  m_combo->SetSelection(static_cast<int>(m_combo->GetCount()) - 1);
  m_gridWindow->TabsChanged();
}

void CGroupDialog::OnEditName() {
  if (m_combo->GetCount() == 0) return;
  cd::CPipeGroupGird* grid = GetGroupGrid();
  std::wstring name = grid->GetCurrentGroupName();
  if (!m_askName || !m_askName(m_list, grid->GetCurrentGroupId(), name)) return;
  grid->RenameCurrentGroup(name);
  const long tab = grid->GetCurrentTabId();
  const int at = ComboIndexOfTab(tab);
  if (at >= 0) {
    // Only the label changes; the client data keeps the tab id.
    m_combo->SetString(at, dw::ToWx(name));
    m_combo->SetSelection(at);
  }
  m_gridWindow->TabsChanged();
}

void CGroupDialog::OnDelete() {
  if (m_combo->GetCount() == 0) return;
  cd::CPipeGroupGird* grid = GetGroupGrid();
  // The last group cannot be deleted.
  if (grid->GetGroupTabCount() == 1) {
    GroupBox(cd::LoadConduitString(cd::IDS_LAST_GROUP), dw::MsgIcon::Warning);
    return;
  }
  if (GroupBox(cd::FormatConduitTexts(cd::IDS_REMOVE_GROUP_QUESTION, grid->GetCurrentGroupName()),
               dw::MsgIcon::Question, dw::MsgButtons::OkCancel) != dw::MsgResult::Ok)
    return;
  // Taken before the deletion, after which the current tab may be another one.
  const long tab = grid->GetCurrentTabId();
  grid->DeleteCurrentGroup();
  const int at = ComboIndexOfTab(tab);
  if (at >= 0) m_combo->Delete(at);
  if (m_combo->GetCount() > 0) {
    m_combo->SetSelection(0);
    // SetSelection sends no event, so the grid is switched to the first remaining group by hand.
    OnComboCloseUp();
  }
  m_gridWindow->TabsChanged();
}

void CGroupDialog::OnAddRow() {
  cd::CPipeGroupGird* grid = GetGroupGrid();
  if (!grid->CurrentGroup()) return;
  grid->AppendRow();
  // Read after the append: four rows become five and the new one is row 4.
  const long row = grid->GetNumberRows() - 1;
  grid->OnRowAdded(row);
  grid->RedrawRow(row);
  m_gridWindow->Refresh();
}

bool CGroupDialog::OnUpdateCommand(int id, dw::qcgrid::CQcCmdUI& ui) {
  if (id == wxID_OK) {
    ui.Enable(m_combo->GetCount() > 0);
    return true;
  }
  if (id == IDC_DELETE_ROW) {
    // Rows alone are not enough; a row selection must be active too.
    ui.Enable(GetGroupGrid()->GetNumberRows() > 0 && GetGroupGrid()->IsRowSelectionActive());
    return true;
  }
  return CQcDlgCmn::OnUpdateCommand(id, ui);
}
