// The initial-value dialog's property grid over its pages, and the list dialog in which a list of
// files is edited.
#include "app/dialogs/wx/initial_value_dialogs.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/dialogs/dialog_strings.h"
#include "app/dialogs/wx/dialog_layout.h"
#include "widgets/app/chooser_title.h"

using dw::dialogs::DefaultRow;
using dw::dialogs::DefaultRowKind;
using dw::dialogs::DialogText;
using dw::dialogs::LoadDialogString;

namespace {

// A list row: read-only text with a button that runs the list editor.
class CListButtonProperty : public wxStringProperty {
 public:
  // The dialog is kept as a plain pointer for the click. The property sits in the grid, a child
  // window of that dialog, so the pointer is in use only while the dialog lives.
  CListButtonProperty(const wxString& label, const wxString& name, const wxString& text,
                      CDlgInitialValueSetting* dialog)
      : wxStringProperty(label, name, text), m_dialog(dialog) {}
  // A string property's usual editor is a bare text field; this one adds the button whose click
  // reaches OnEvent.
  const wxPGEditor* DoGetEditorClass() const override { return wxPGEditor_TextCtrlAndButton; }
  bool OnEvent(wxPropertyGrid*, wxWindow*, wxEvent& event) override {
    if (event.GetEventType() != wxEVT_BUTTON) return false;
    // The property passes itself because RunListEditor finds the row's page and list by the
    // property's address.
    m_dialog->RunListEditor(this);
    return false;  // the shown text stays "Collection"
  }

 private:
  CDlgInitialValueSetting* m_dialog;
};

}  // namespace

// --- CDlgInitialValueSetting ------------------------------------------------------------------

CDlgInitialValueSetting::CDlgInitialValueSetting(const std::vector<dw::dialogs::CPropertyGridData*>& pages,
                                                 wxWindow* parent)
    : CHxResizeDialog(938), m_pages(pages), m_listEditor(RunListDialog) {
  // The window must exist before the controls below, which take it as their parent.
  Create(parent, wxID_ANY, DialogText(L"初期値設定", L"Initial Value Settings"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  // wxPG_BOLD_MODIFIED sets a changed row in bold, from the same modified state that OnOK reads.
  m_grid = new wxPropertyGridManager(this, IDC_GRID, wxDefaultPosition, wxSize(460, 360),
                                     wxPG_SPLITTER_AUTO_CENTER | wxPG_BOLD_MODIFIED);
  // The rows of all the data pages share this one grid page. Which data page a row belongs to is
  // kept in m_values and m_listRows, not in the grid.
  m_grid->AddPage(wxEmptyString);
  top->Add(m_grid, 1, wxEXPAND | wxALL, 6);
  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  bottom->Add(new wxStaticText(this, wxID_ANY, DialogText(L"※変更した値は次回起動時から有効です",
                                                          L"The changed value is effective from the next startup.")),
              1, wxALIGN_CENTER_VERTICAL);
  bottom->Add(dw::dialogs::OkCancelRow(this));
  top->Add(bottom, 0, wxEXPAND | wxALL, 6);
  SetSizer(top);
  SetClientSize(top->GetMinSize());
  Layout();
}

// Builds the property of one row without adding it to the grid; the caller appends it. A row
// entered in m_values can be handed back by OnOK. Groups and list rows are left out of m_values,
// so ApplyGrid does not hear of them.
wxPGProperty* CDlgInitialValueSetting::MakeProperty(const DefaultRow& row, std::size_t page) {
  const wxString label = LoadDialogString(row.labelId);
  switch (row.kind) {
    case DefaultRowKind::Choice: {
      wxArrayString options;
      options.Add(dw::dialogs::DoText());
      options.Add(dw::dialogs::DoNotText());
      // With no values given the options count by position: a row whose text equals DoText()
      // selects 0, and other text, an empty one included, selects 1. OnOK reads the option's text
      // back, not its number.
      auto* property = new wxEnumProperty(label, row.key, options, wxArrayInt(), row.value == dw::dialogs::DoText() ? 0 : 1);
      m_values.emplace_back(page, property);
      return property;
    }
    case DefaultRowKind::List: {
      // The name is made from the list's index, so index 2 gives "list2". The lookup goes by the
      // pointer and index stored in m_listRows, not by this name.
      auto* property = new CListButtonProperty(label, L"list" + std::to_wstring(row.listIndex), row.value, this);
      m_listRows.emplace_back(page, std::make_pair(static_cast<wxPGProperty*>(property), row.listIndex));
      return property;
    }
    case DefaultRowKind::File: {
      auto* property = new wxFileProperty(label, row.key, row.value);
      property->SetAttribute(wxPG_FILE_WILDCARD,
                             dw::dialogs::ToolkitFilter(LoadDialogString(row.drawingFormat ? dw::dialogs::IDS_DRAWING_FORMAT_FILTER
                                                                                   : dw::dialogs::IDS_FLOW_REPORT_FILTER)));
      property->SetAttribute(wxPG_FILE_DIALOG_STYLE, static_cast<long>(wxFD_OPEN | wxFD_FILE_MUST_EXIST));
      // A file already chosen needs no starting folder. An empty row starts in the project
      // record's folder for its kind of format; on a page that is not project data the cast gives
      // null and no folder is set.
      if (row.value.empty()) {
        if (const auto* project = dynamic_cast<dw::dialogs::CPropertyGridProjectData*>(m_pages[page])) {
          const auto& record = project->GetProjectRecord();
          property->SetAttribute(wxPG_FILE_INITIAL_PATH, row.drawingFormat ? record.m_longitudinalFormatFolder
                                                                           : record.m_flowReportFormatFolder);
        }
      }
      m_values.emplace_back(page, property);
      return property;
    }
    case DefaultRowKind::Text:
      // A group returns before m_values is touched, since it has a heading but no value. Its child
      // rows are appended under it by OnInitDialog.
      if (row.IsGroup()) return new wxPropertyCategory(label, L"group" + std::to_wstring(row.labelId));
      auto* property = new wxStringProperty(label, row.key, row.value);
      m_values.emplace_back(page, property);
      return property;
  }
  return nullptr;
}

bool CDlgInitialValueSetting::OnInitDialog() {
  SetDialogName(L"CDlgInitialValueSetting");
  CHxResizeDialog::OnInitDialog();
  m_grid->ShowHeader(true);
  m_grid->SetColumnTitle(0, LoadDialogString(dw::dialogs::IDS_ATTRIBUTE));
  m_grid->SetColumnTitle(1, LoadDialogString(dw::dialogs::IDS_INITIAL_VALUE));
  // Children get the page number of their parent row, so their changes go back to the same page.
  // Only one level of children is added.
  for (std::size_t page = 0; page < m_pages.size(); ++page) {
    for (const DefaultRow& row : m_pages[page]->AddProperties()) {
      wxPGProperty* property = m_grid->Append(MakeProperty(row, page));
      for (const DefaultRow& child : row.children) m_grid->AppendIn(property, MakeProperty(child, page));
    }
  }
  m_grid->Refresh();
  return true;
}

// Finds the clicked row by address, then runs the editor on the list with that row's index in its
// page. A property that is no list row, or a page that is not project data, gives false.
bool CDlgInitialValueSetting::RunListEditor(wxPGProperty* property) {
  for (const auto& [page, row] : m_listRows) {
    if (row.first != property) continue;
    auto* project = dynamic_cast<dw::dialogs::CPropertyGridProjectData*>(m_pages[page]);
    return project != nullptr && project->RunListEditor(row.second, m_listEditor);
  }
  return false;
}

// Sorts the modified rows by page and hands each page its own as name and text. ApplyGrid runs for
// a page without changes too: with two pages and one edit on the second, the first gets an empty
// list and the second gets one entry.
void CDlgInitialValueSetting::OnOK() {
  for (std::size_t page = 0; page < m_pages.size(); ++page) {
    std::vector<dw::dialogs::ModifiedValue> modified;
    for (const auto& [owner, property] : m_values)
      if (owner == page && property->HasFlag(wxPG_PROP_MODIFIED))
        modified.push_back({property->GetName().ToStdWstring(), property->GetValueAsString().ToStdWstring()});
    m_pages[page]->ApplyGrid(modified);
  }
  // The base closes the dialog last, when the pages already have their values.
  CHxResizeDialog::OnOK();
}

// --- CDlgList ---------------------------------------------------------------------------------

CDlgList::CDlgList() : CHxResizeDialog(3379) {
  Create(nullptr, wxID_ANY, DialogText(L"一覧", L"List"));
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  // The extended style allows several rows to be selected, so the selection travels as a list of
  // indices.
  m_list = new wxListBox(this, IDC_LIST, wxDefaultPosition, wxSize(340, 200), 0, nullptr, wxLB_EXTENDED);
  top->Add(m_list, 1, wxEXPAND | wxALL, 6);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  // Close carries wxID_OK, so the modal result alone does not tell whether something changed;
  // RunListDialog asks IsEdit as well.
  const std::pair<int, const wchar_t*> labels[] = {
      {IDC_ADD, DialogText(L"追加", L"Add")},           {IDC_DELETE, DialogText(L"削除", L"Delete")},
      {IDC_DELETE_ALL, DialogText(L"全削除", L"Delete All")}, {IDC_UP, DialogText(L"上へ", L"Up")},
      {IDC_DOWN, DialogText(L"下へ", L"Down")},         {wxID_OK, DialogText(L"閉じる", L"Close")}};
  for (const auto& [id, label] : labels) buttons->Add(new wxButton(this, id, label), 0, wxEXPAND | wxBOTTOM, 4);
  top->Add(buttons, 0, wxALL, 6);
  SetSizer(top);
  SetClientSize(top->GetMinSize());
  Layout();
  SetEscapeId(wxID_NONE);  // no Cancel button: only the close box cancels
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, IDC_ADD);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteAll(); }, IDC_DELETE_ALL);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMove(true); }, IDC_UP);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMove(false); }, IDC_DOWN);
  // Ties a button's enabled state to one of the rules' questions. Add and Close get no such
  // handler and stay enabled.
  const auto rule = [this](int id, bool (dw::dialogs::CListEditRules::*can)() const) {
    Bind(wxEVT_UPDATE_UI, [this, can](wxUpdateUIEvent& e) {
      // The rules answer from the selection they hold, so the list box's present one is copied in
      // before asking.
      TakeSelection();
      e.Enable((m_rules.*can)());
    }, id);
  };
  rule(IDC_DELETE, &dw::dialogs::CListEditRules::CanDelete);
  rule(IDC_DELETE_ALL, &dw::dialogs::CListEditRules::CanDeleteAll);
  rule(IDC_UP, &dw::dialogs::CListEditRules::CanMoveUp);
  rule(IDC_DOWN, &dw::dialogs::CListEditRules::CanMoveDown);
}

bool CDlgList::OnInitDialog() {
  SetDialogName(L"CDlgList");
  const bool edited = m_rules.IsEdit();
  CHxResizeDialog::OnInitDialog();
  m_rules.SetEditFlg(edited);  // the base's initialisation clears the data's edit flag
  // The flags are read only here, so SetButtonFlags must come before the first showing. A value of
  // 3 hides both buttons.
  if (m_buttonFlags & kHideUp) FindWindow(IDC_UP)->Hide();
  if (m_buttonFlags & kHideDown) FindWindow(IDC_DOWN)->Hide();
  ShowEntries();
  // This follows ShowEntries, whose Clear would drop the selection. An empty list has no row 0 to
  // select.
  if (!m_rules.Entries().empty()) m_list->SetSelection(0);
  if (!m_name.empty()) SetTitle(m_name + LoadDialogString(dw::dialogs::IDS_LIST));
  return true;
}

void CDlgList::TakeSelection() {
  wxArrayInt selections;
  m_list->GetSelections(selections);
  m_rules.Select(std::vector<int32_t>(selections.begin(), selections.end()));
}

// Rebuilds the box from the rules and selects what the rules hold as selected, because Clear loses
// the box's own selection. Row numbers and entry indices agree, as the box is not sorted.
void CDlgList::ShowEntries() {
  m_list->Clear();
  for (const std::wstring& entry : m_rules.Entries()) m_list->Append(entry);
  for (int32_t index : m_rules.Selection()) m_list->SetSelection(index);
}

void CDlgList::OnAdd() {
  if (m_add) {
    std::vector<std::wstring> entries;
    // The function fills a whole new list, not just the additions. With a count of 0 or less that
    // list is dropped and the box stays as it was.
    if (m_add(m_rules.Entries(), entries) > 0) {
      m_rules.ReplaceEntries(std::move(entries));
      ShowEntries();
    }
    return;
  }
  wxFileDialog chooser(nullptr, dw::FileChooserTitle(m_title, wxFD_OPEN), m_folder, wxEmptyString,
                       dw::dialogs::ToolkitFilter(m_filter.empty() ? LoadDialogString(dw::dialogs::IDS_SETTING_FILES_FILTER)
                                                           : m_filter),
                       wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
  if (chooser.ShowModal() != wxID_OK) return;
  AddFiles(dw::dialogs::ChosenPaths(chooser));
}

// Kept apart from the chooser, so paths can be added without a file window. The box is rebuilt
// only if the rules took at least one path.
void CDlgList::AddFiles(const std::vector<std::wstring>& paths) {
  TakeSelection();
  if (m_rules.AddFiles(paths) > 0) ShowEntries();
}

void CDlgList::OnDelete() {
  TakeSelection();
  m_rules.DeleteSelected();
  ShowEntries();
}

// Every entry goes, so the selection need not be taken first.
void CDlgList::OnDeleteAll() {
  m_rules.DeleteAll();
  ShowEntries();
}

void CDlgList::OnMove(bool up) {
  TakeSelection();
  // A move that the rules turn down leaves the box untouched, its selection included.
  if (up ? m_rules.MoveUp() : m_rules.MoveDown()) ShowEntries();
}

void CDlgList::OnOK() { CHxResizeDialog::OnOK(); }  // the entries are the rules' already

bool RunListDialog(dw::dialogs::CDlgListParam& list) {
  CDlgList dialog;
  dialog.SetName(list.name);
  dialog.SetEntries(list.entries);
  std::wstring title = LoadDialogString(dw::dialogs::IDS_FILE_SELECTION_TITLE);
  // Only the first "%1" is replaced: in "Selection of %1" it is found at 13 and its two characters
  // give way to the name. A string without the mark is used unchanged.
  if (const auto at = title.find(L"%1"); at != std::wstring::npos) title.replace(at, 2, list.name);
  dialog.SetFileDialog(title, list.folder, list.filter);
  // The dialog worked on its own entries, so returning here leaves the caller's list as it was.
  if (dialog.ShowModal() != wxID_OK || !dialog.IsEdit()) return false;
  list.entries = dialog.GetEntries();
  return true;
}
