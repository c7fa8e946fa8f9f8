// The Select Layout dialog: the named layouts of one kind with Add, Delete, Clone and Rename.
#include "app/shelldialogs/select_layout_dialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/shelldialogs/range_name_dialog.h"
#include "app/shelldialogs/shell_dialog_strings.h"
#include "app/shell/model/layout_name_rules.h"
#include "base/app/user_interface.h"

using dw::dialogs::DialogText;
using dw::doc::CSelectLayoutData;
using dw::shell::LoadShellDialogString;

namespace {

// Lets the user pick, add, delete, clone and rename layouts held in m_list, with the controls as
// mere views of it. A command handler changes m_list first and then calls Refill, which rebuilds
// the combo and the list in the same order, so an item number in either control is also the index
// into m_list. CDlgCopy changes no layout itself: it collects a source and a new name, and OnClone
// applies them.
wxButton* CommandButton(wxWindow* parent, wxSizer* row, int id, const wchar_t* ja, const wchar_t* en) {
  auto* button = new wxButton(parent, id, DialogText(ja, en));
  row->Add(button, 0, wxRIGHT, 6);
  return button;
}

}  // namespace

CDlgSelectLayout::CDlgSelectLayout(const std::vector<CSelectLayoutData>& entries, const std::wstring& current,
                                   int32_t mode, wxWindow* parent)
    : CHxResizeDialog(926), m_list(entries, current, mode) {
  Create(parent, wxID_ANY, DialogText(L"レイアウトの選択", L"Select Layout"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  // The commands of the dialog's toolbar as a row of buttons.
  auto* commands = new wxBoxSizer(wxHORIZONTAL);
  CommandButton(this, commands, IDC_ADD, L"追加", L"Add");
  CommandButton(this, commands, IDC_DELETE, L"削除", L"Delete");
  CommandButton(this, commands, IDC_CLONE, L"複製", L"Clone");
  CommandButton(this, commands, IDC_RENAME, L"名前の変更", L"Rename");
  top->Add(commands, 0, wxALL, 8);
  m_use = new wxChoice(this, IDC_USE);
  top->Add(dw::dialogs::LabelledRow(this, DialogText(L"使用するレイアウト：", L"Layout to use:"), m_use, 150), 0,
           wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* lists = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, wxID_ANY, DialogText(L" レイアウト一覧", L" Layout list")), 0, wxBOTTOM, 3);
  m_layouts = new wxListBox(this, IDC_LAYOUTS, wxDefaultPosition, wxSize(200, 200));
  left->Add(m_layouts, 1, wxEXPAND);
  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(new wxStaticText(this, wxID_ANY, DialogText(L" レイアウト内容", L" Layout contents")), 0, wxBOTTOM, 3);
  m_contents = new wxListBox(this, IDC_CONTENTS, wxDefaultPosition, wxSize(260, 200));
  right->Add(m_contents, 1, wxEXPAND);
  lists->Add(left, 2, wxEXPAND | wxRIGHT, 6);
  lists->Add(right, 3, wxEXPAND);
  top->Add(lists, 1, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(top);

  // The pick goes into m_list at once instead of waiting for OK, because Refill empties the combo
  // and selects again from GetCurrentName.
  m_use->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { m_list.Choose(m_use->GetSelection()); });
  m_layouts->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowContents(ListSelection()); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, IDC_ADD);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClone(); }, IDC_CLONE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRename(); }, IDC_RENAME);
  // wxWidgets sends these events in idle time, so the two buttons follow the selection without
  // calls from the handlers. Add and Clone need no selected row and stay enabled.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_list.CanDelete(ListSelection())); }, IDC_DELETE);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_list.CanRename(ListSelection())); }, IDC_RENAME);
}

bool CDlgSelectLayout::OnInitDialog() {
  SetDialogName(L"CDlgSelectLayout");
  CHxResizeDialog::OnInitDialog();
  // A repeated initialisation keeps the rows and the selection as they are instead of filling the
  // controls again.
  if (m_initialised) return true;
  m_initialised = true;
  const int32_t current = m_list.FindItem(m_list.GetCurrentName());
  Refill(current);
  // A current name that no layout shows leaves nothing chosen, no contents and the plain title.
  if (current < 0) return true;
  ShowContents(current);
  SetTitle(m_list.GetTitle());
  return true;
}

// Clear drops both selections, so they are set anew: the combo's from the current name, the list's
// from listItem. A listItem outside the rows, such as -1, or 3 with three rows, selects nothing.
// SetSelection sends no wxEVT_LISTBOX and m_contents is not touched here, so a caller that moves
// the selection must call ShowContents itself.
void CDlgSelectLayout::Refill(int32_t listItem) {
  m_use->Clear();
  m_layouts->Clear();
  for (const std::wstring& shown : m_list.Items()) {
    m_use->Append(shown);
    m_layouts->Append(shown);
  }
  const int32_t current = m_list.FindItem(m_list.GetCurrentName());
  m_use->SetSelection(current >= 0 ? current : wxNOT_FOUND);
  m_layouts->SetSelection(listItem >= 0 && listItem < static_cast<int32_t>(m_layouts->GetCount()) ? listItem
                                                                                                  : wxNOT_FOUND);
}

int32_t CDlgSelectLayout::ListSelection() const { return m_layouts->GetSelection(); }

// An item outside m_list, -1 included, leaves the box empty, so that no lines of the previously
// shown layout remain.
void CDlgSelectLayout::ShowContents(int32_t item) {
  m_contents->Clear();
  if (item < 0 || item >= static_cast<int32_t>(m_list.Items().size())) return;
  for (const std::wstring& line : m_list.EntryOf(static_cast<std::size_t>(item)).m_members) m_contents->Append(line);
}

void CDlgSelectLayout::OnOK() {
  // Without a choice the default layout becomes the current one, and the dialog stays.
  if (!m_list.Choose(m_use->GetSelection())) return;
  CHxResizeDialog::OnOK();
}

void CDlgSelectLayout::OnAdd() {
  CRangNameDlg names(m_list.NamesExcept(-1), dw::shell::IDS_LAYOUT_NAME_ITEM, this);
  names.SetTitleText(dw::shell::LoadLayoutNameString(dw::shell::IDS_LAYOUT_NAME_ITEM));
  names.SetLabelText(LoadShellDialogString(dw::shell::IDS_NEW_LAYOUT_LABEL));
  if (names.ShowModal() != wxID_OK) return;
  const int32_t selected = ListSelection();
  // The highlighted row is remembered by a copy of its text, not by its number: should the new
  // layout land in front of row 1, the same text is found at row 2. With nothing highlighted, keep
  // is empty and Refill gets -1.
  const std::wstring keep = selected >= 0 ? m_list.Items()[static_cast<std::size_t>(selected)] : std::wstring();
  m_list.Add(names.GetEnteredName());
  Refill(keep.empty() ? -1 : m_list.FindItem(keep));
}

void CDlgSelectLayout::OnDelete() {
  const int32_t item = ListSelection();
  // Checked again although the button is disabled by the update event: that event comes in idle
  // time and may lag behind the selection. The index on the next line relies on this check as
  // well.
  if (!m_list.CanDelete(item)) return;
  const std::wstring& name = m_list.Items()[static_cast<std::size_t>(item)];
  // No is passed as the default answer, and any reply but Yes leaves the layout in place.
  if (dw::GetUserInterface().MessageBox(LoadShellDialogString(dw::shell::IDS_REMOVE_LAYOUT, name),
                                        LoadShellDialogString(dw::shell::IDS_CONFIRM_DELETION), dw::MsgButtons::YesNo,
                                        dw::MsgIcon::Question, dw::MsgResult::No) != dw::MsgResult::Yes)
    return;
  // The item returned by Delete goes to both calls below, which keeps the highlighted row and the
  // shown contents on the same layout; a negative one clears both.
  const int32_t next = m_list.Delete(item);
  Refill(next);
  ShowContents(next);
}

void CDlgSelectLayout::OnClone() {
  const int32_t selected = ListSelection();
  // Clone works without a highlighted row too: the current layout is then offered as the source.
  const std::wstring source =
      selected >= 0 ? m_list.EntryOf(static_cast<std::size_t>(selected)).m_name : m_list.GetCurrentName();
  // Only the layouts the list shows may be copied: a removed one is gone once OK is pressed.
  std::vector<CSelectLayoutData> layouts;
  for (std::size_t i = 0; i < m_list.Items().size(); ++i) layouts.push_back(m_list.EntryOf(i));
  CDlgCopy copy(layouts, source, this);
  if (copy.ShowModal() != wxID_OK) return;
  // The copy dialog sorts its combo by shown name, so its item numbers mean nothing in m_list. The
  // stored name of the chosen source leads back to the index Clone takes.
  const int32_t from = m_list.FindItem(copy.GetSource().m_name);
  const std::wstring keep = selected >= 0 ? m_list.Items()[static_cast<std::size_t>(selected)] : std::wstring();
  m_list.Clone(from, copy.GetNewName());
  Refill(keep.empty() ? -1 : m_list.FindItem(keep));
}

void CDlgSelectLayout::OnRename() {
  const int32_t item = ListSelection();
  if (!m_list.CanRename(item)) return;
  const std::wstring old = m_list.EntryOf(static_cast<std::size_t>(item)).m_name;
  // The renamed layout's own name is left out of the comparison list, so that OK on the unchanged
  // name is not refused as a repetition of itself.
  CRangNameDlg names(m_list.NamesExcept(item), dw::shell::IDS_LAYOUT_NAME_ITEM, this);
  names.SetTitleText(LoadShellDialogString(dw::shell::IDS_RENAME_CAPTION, old));
  names.SetLabelText(LoadShellDialogString(dw::shell::IDS_RENAME_LABEL));
  names.SetEnteredName(old);
  if (names.ShowModal() != wxID_OK) return;
  // A new name may change the item's position, so the returned index is used from here on and the
  // old one is no longer valid.
  const int32_t now = m_list.Rename(item, names.GetEnteredName());
  Refill(now);
  ShowContents(now);
}

// The copy dialog.

CDlgCopy::CDlgCopy(const std::vector<CSelectLayoutData>& layouts, const std::wstring& sourceName, wxWindow* parent)
    : CHxResizeDialog(927), m_layouts(layouts) {
  // Only the name is known at this point. OnInitDialog replaces m_source with the full entry when
  // it finds a match, and OnOK does so with the final choice.
  m_source.m_name = sourceName;
  Create(parent, wxID_ANY, DialogText(L"コピー先の名前を入力", L"Enter the name of the copy destination"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(2, 6, 6);
  grid->AddGrowableCol(1, 1);
  m_sourceChoice = new wxChoice(this, IDC_SOURCE);
  m_name = new wxTextCtrl(this, IDC_NAME);
  grid->Add(new wxStaticText(this, IDC_SOURCE_LABEL, DialogText(L"コピー元：", L"Copy source:")), 0,
            wxALIGN_CENTER_VERTICAL);
  grid->Add(m_sourceChoice, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, IDC_NAME_LABEL, DialogText(L"新しい名前：", L"New name:")), 0,
            wxALIGN_CENTER_VERTICAL);
  grid->Add(m_name, 1, wxEXPAND);
  top->Add(grid, 0, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizer(top);
  SetClientSize(wxSize(380, top->GetMinSize().y));
  Layout();
  m_sourceChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    if (!m_nameEdited) ProposeName();
  });
  // Only the user's typing gets here, because ProposeName writes with ChangeValue, which sends no
  // wxEVT_TEXT. After the first keystroke a change of source no longer overwrites the name.
  m_name->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_nameEdited = true; });
}

bool CDlgCopy::OnInitDialog() {
  SetDialogName(L"CDlgCopy");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // A filled m_itemLayouts means the combo has its items already; going on would append them
  // twice. Without layouts nothing is selected, and OnOK refuses for lack of a source.
  if (m_layouts.empty() || !m_itemLayouts.empty()) return true;
  for (std::size_t i = 0; i < m_layouts.size(); ++i) m_itemLayouts.push_back(i);
  // Indexes are sorted and m_layouts keeps its order. Layouts shown as "Pump", "Alpha", "Main"
  // give 1, 2, 0, so combo item 0 ("Alpha") leads to m_layouts[1]. The comparison is by character
  // code, which puts "Zeta" before "alpha".
  std::stable_sort(m_itemLayouts.begin(), m_itemLayouts.end(), [&](std::size_t a, std::size_t b) {
    return dw::shell::ShownLayoutName(m_layouts[a].m_name) < dw::shell::ShownLayoutName(m_layouts[b].m_name);
  });
  for (const std::size_t i : m_itemLayouts) m_sourceChoice->Append(dw::shell::ShownLayoutName(m_layouts[i].m_name));
  int found = 0;
  if (!m_source.m_name.empty()) {
    // The first item that begins with the shown name, whatever the case.
    const wxString wanted = wxString(dw::shell::ShownLayoutName(m_source.m_name)).Lower();
    found = wxNOT_FOUND;
    for (unsigned i = 0; i < m_sourceChoice->GetCount() && found == wxNOT_FOUND; ++i)
      if (m_sourceChoice->GetString(i).Lower().StartsWith(wanted)) found = static_cast<int>(i);
    // An unmatched name leaves the combo without a selection and the name field without a
    // proposal; the user has to pick a source.
    if (found == wxNOT_FOUND) return true;
  }
  m_sourceChoice->SetSelection(found);
  // The dereference relies on the line above: found is an existing item here, so SelectedLayout
  // cannot return null.
  m_source = *SelectedLayout();
  ProposeName();
  return true;
}

// The result points into m_layouts, which is filled by the constructor and not changed afterwards.
// It is null while the combo has no selection.
const CSelectLayoutData* CDlgCopy::SelectedLayout() const {
  const int item = m_sourceChoice->GetSelection();
  if (item == wxNOT_FOUND) return nullptr;
  return &m_layouts[m_itemLayouts[static_cast<std::size_t>(item)]];
}

// Replaces the whole field: with the English texts, source "Main" proposes "Main copy". The
// proposal is not compared with the existing names here; OnOK does that for proposed and typed
// names alike.
void CDlgCopy::ProposeName() {
  const int item = m_sourceChoice->GetSelection();
  if (item == wxNOT_FOUND) return;
  m_name->ChangeValue(m_sourceChoice->GetString(static_cast<unsigned>(item)) +
                      LoadShellDialogString(dw::shell::IDS_COPY_NAME_SUFFIX));
}

void CDlgCopy::OnOK() {
  m_newName = m_name->GetValue().ToStdWstring();
  m_name->SetFocus();
  const std::wstring caption = GetTitle().ToStdWstring();
  // Each refusal returns before the base OnOK runs, so the dialog stays open with the text
  // selected for retyping. The first failing check decides the message.
  auto refuse = [&](uint32_t id) {
    dw::GetUserInterface().MessageBox(LoadShellDialogString(id), caption, dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                      dw::MsgResult::Ok);
    m_name->SelectAll();
  };
  if (m_newName.empty()) return refuse(dw::shell::IDS_ENTER_LAYOUT_NAME);
  // The stored names of the default layouts are refused as well: a layout called "OUTPROFILE"
  // would be taken for the default one.
  for (const wchar_t* reserved : {L"DEFSHEET", L"DEFVOLC", L"OUTPROFILE", L"CHKPROFILE"})
    if (m_newName == reserved) return refuse(dw::shell::IDS_DUPLICATE_LAYOUT_NAME);
  // Compared with the shown names, since those are what the user sees, and exactly: "main" is
  // accepted beside "Main".
  for (const CSelectLayoutData& layout : m_layouts)
    if (dw::shell::ShownLayoutName(layout.m_name) == m_newName) return refuse(dw::shell::IDS_DUPLICATE_LAYOUT_NAME);
  const CSelectLayoutData* chosen = SelectedLayout();
  if (!chosen) return refuse(dw::shell::IDS_INPUT_INVALID);
  m_source = *chosen;
  CHxResizeDialog::OnOK();
}

// entries and name are both input and output. They are assigned only after OK, so a false result
// leaves the caller's values as they were.
bool RunSelectLayoutDialog(std::vector<CSelectLayoutData>& entries, std::wstring& name, int32_t mode,
                           wxWindow* parent) {
  CDlgSelectLayout dialog(entries, name, mode, parent);
  if (dialog.ShowModal() != wxID_OK) return false;
  entries = dialog.GetLayoutDataArray();
  name = dialog.GetCurrentName();
  return true;
}
