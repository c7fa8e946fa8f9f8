// The automatic range-data settings' windows: a web's list of settings, one setting's name,
// criterion and ground level, and the run.
#include "app/autosettings/auto_setting_dialogs.h"

#include <algorithm>
#include <list>
#include <memory>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/autosettings/model/auto_setting_file.h"
#include "app/autosettings/auto_setting_rules_dialog.h"
#include "app/shelldialogs/range_name_dialog.h"
#include "app/shelldialogs/shell_dialog_strings.h"
#include "app/shell/model/layout_name_rules.h"
#include "base/app/user_interface.h"
#include "widgets/app/chooser_title.h"

using dw::dialogs::DialogText;
using dw::shell::LoadShellDialogString;

namespace {

const wchar_t* AutoSettingTitle() { return DialogText(L"区間データ自動設定", L"Auto setting of range value"); }

// The dialog's own title becomes the message caption, so a warning raised while a setting is being
// asked for carries the title of the window passed in.
void Warn(wxDialog* dialog, const std::wstring& text) {
  dw::GetUserInterface().MessageBox(text, dialog->GetTitle().ToStdWstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                    dw::MsgResult::Ok);
}

// Reads the names back from the control, so they come in the order shown. Both list boxes here are
// created with wxLB_SORT, which makes that the sorted order and not the order of insertion.
std::vector<std::wstring> ListStrings(const wxListBox* list) {
  std::vector<std::wstring> names;
  for (unsigned i = 0; i < list->GetCount(); ++i) names.push_back(list->GetString(i).ToStdWstring());
  return names;
}

}  // namespace

// The setting dialog.

CAutokukanNewDlg::CAutokukanNewDlg(wxWindow* parent) : CHxResizeDialog(859) {
  Create(parent, wxID_ANY, DialogText(L"区間データ自動設定", L"Auto setting of range data"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_name = new wxTextCtrl(this, IDC_NAME);
  top->Add(dw::dialogs::LabelledRow(this, LoadShellDialogString(dw::shell::IDS_SETTING_LABEL), m_name, 120), 0,
           wxEXPAND | wxALL, 8);
  auto* criteria = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"判定基準", L"Criterion"));
  static const wchar_t* const kJa[] = {L"掘削深基準", L"平均掘削深基準", L"最大掘削深基準", L"土被り基準",
                                       L"平均土被り基準", L"最大土被り基準", L"管種基準"};
  static const wchar_t* const kEn[] = {L"Digging depth criteria",   L"Average digging depth criteria",
                                       L"Max digging depth criteria", L"Covering criteria",
                                       L"Average covering criteria", L"Max covering criteria",
                                       L"Pipe class criteria"};
  // The index ties together the button, its id, both caption tables and kModes, so all of them
  // must keep the same order and length. For i = 3 the button gets id 10056, the caption "Covering
  // criteria" and criterion 11.
  for (int i = 0; i < 7; ++i) {
    m_modeButtons[i] = new wxRadioButton(criteria->GetStaticBox(), IDC_FIRST_MODE + i, DialogText(kJa[i], kEn[i]),
                                         wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    criteria->Add(m_modeButtons[i], 0, wxALL, 3);
    // The handler captures i by value because it runs long after the loop has ended. It records
    // the criterion at once, which is why OnOK has no need to look at the buttons.
    m_modeButtons[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
      m_nMode = kModes[i];
      EnableGround();
    });
  }
  top->Add(criteria, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* ground = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"対象地盤高", L"Target ground level"));
  m_groundGroup = ground->GetStaticBox();
  m_groundGroup->SetId(IDC_GROUND_GROUP);
  // wxRB_GROUP starts a new group here, which the next button joins by leaving the flag out.
  m_planned = new wxRadioButton(m_groundGroup, IDC_PLANNED, DialogText(L"計画地盤高", L"Planned ground level"),
                                wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_existing = new wxRadioButton(m_groundGroup, IDC_EXISTING, DialogText(L"現況地盤高", L"Existing ground level"));
  ground->Add(m_planned, 0, wxALL, 3);
  ground->Add(m_existing, 0, wxALL, 3);
  // The two buttons stand for 0 and 1 in m_nGround, the number the list dialog later stores as the
  // rule's Basenum.
  m_planned->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_nGround = 0; });
  m_existing->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_nGround = 1; });
  top->Add(ground, 0, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(top);
}

// Carries the public members into the controls, so a caller that edits a setting must fill
// m_strName, m_nMode and m_nGround before showing the dialog.
bool CAutokukanNewDlg::OnInitDialog() {
  SetDialogName(L"CAutokukanNewDlg");
  CHxResizeDialog::OnInitDialog();
  // A criterion outside the table checks no button.
  for (int i = 0; i < 7; ++i) m_modeButtons[i]->SetValue(kModes[i] == m_nMode);
  (m_nGround == 0 ? m_planned : m_existing)->SetValue(true);
  m_name->ChangeValue(m_strName);
  // Setting a radio button from code raises no event, so the handlers above have not run and the
  // enabled state must be brought in line here.
  EnableGround();
  return true;
}

// Only the controls are switched; m_nGround keeps its value. A user who passes through the
// pipe-class criterion and back finds the earlier choice again, and a pipe-class setting still
// hands its m_nGround to the rule.
void CAutokukanNewDlg::EnableGround() {
  // A pipe-class setting has no ground level.
  const bool on = m_nMode != kPipeClassMode;
  m_groundGroup->Enable(on);
  m_planned->Enable(on);
  m_existing->Enable(on);
}

// Only the name has to be fetched, as the radio handlers keep the other two members current. The
// name is not checked here: AskSetting does that after the dialog has closed and shows it again if
// needed.
void CAutokukanNewDlg::OnOK() {
  m_strName = m_name->GetValue().ToStdWstring();
  CHxResizeDialog::OnOK();
}

// The list dialog.

CAutokukanListDlg::CAutokukanListDlg(CHxRetainAutoData& data, wxWindow* parent)
    : CHxResizeDialog(858), m_data(data) {
  Create(parent, wxID_ANY, AutoSettingTitle());
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* commands = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, std::pair<const wchar_t*, const wchar_t*>> buttons[] = {
      {IDC_ADD, {L"追加", L"Add"}},          {IDC_DELETE, {L"削除", L"Delete"}},
      {IDC_EDIT, {L"編集", L"Edit"}},        {IDC_SETTING, {L"設定", L"Setting"}},
      {IDC_EXPORT, {L"エクスポート", L"Export"}},
      {IDC_IMPORT, {L"インポート", L"Import"}}, {IDC_RUN, {L"実行", L"Run"}}};
  for (const auto& [id, text] : buttons)
    commands->Add(new wxButton(this, id, DialogText(text.first, text.second)), 0, wxRIGHT, 4);
  top->Add(commands, 0, wxALL, 8);
  // Sorting means that a position in the list says nothing about the position in the rule set, so
  // the handlers identify a setting by its name.
  m_list = new wxListBox(this, IDC_LIST, wxDefaultPosition, wxSize(-1, 180), 0, nullptr, wxLB_SORT | wxLB_SINGLE);
  top->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
  // Button events travel up from the button to the dialog, so binding here by id is enough and no
  // button pointers need to be kept.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, IDC_ADD);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEdit(); }, IDC_EDIT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSetting(); }, IDC_SETTING);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnExport(); }, IDC_EXPORT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnImport(); }, IDC_IMPORT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRun(); }, IDC_RUN);
  // These four commands act on one setting and are greyed while none is selected. Their handlers
  // test for an empty selection as well and do not depend on this state.
  for (int id : {int(IDC_DELETE), int(IDC_EDIT), int(IDC_SETTING), int(IDC_RUN)})
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(!Selected().empty()); }, id);
  // Export writes the whole rule set, so it asks for a filled list and not for a selection.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_list->GetCount() > 0); }, IDC_EXPORT);
}

bool CAutokukanListDlg::OnInitDialog() {
  SetDialogName(L"CAutokukanListDlg");
  CHxResizeDialog::OnInitDialog();
  Refill(L"");
  return true;
}

std::vector<std::wstring> CAutokukanListDlg::ListedNames() const { return ListStrings(m_list); }

// Rebuilds the list from the rule set, so each handler changes m_data first and calls this
// afterwards. The named setting is selected if it is listed; otherwise the first one is, and an
// empty list is left without a selection.
void CAutokukanListDlg::Refill(const std::wstring& select) {
  std::list<std::wstring> names;
  m_data.get_GrnameList(names);
  m_list->Clear();
  for (const std::wstring& name : names) m_list->Append(name);
  // The second argument makes the search case-sensitive; without it "abc" could select a setting
  // called "ABC". An empty name skips the search and leads to the first entry.
  const int found = select.empty() ? wxNOT_FOUND : m_list->FindString(select, true);
  if (found != wxNOT_FOUND)
    m_list->SetSelection(found);
  else if (m_list->GetCount() > 0)
    m_list->SetSelection(0);
}

// An empty string means that nothing is selected. It cannot be mistaken for a setting entered
// here, because AskSetting refuses empty names.
std::wstring CAutokukanListDlg::Selected() const {
  const int item = m_list->GetSelection();
  return item == wxNOT_FOUND ? std::wstring() : m_list->GetString(static_cast<unsigned>(item)).ToStdWstring();
}

// The same dialog object is shown again after a refusal, so the user corrects the previous input
// instead of starting over. The rule set is only read here; the caller applies the accepted
// values.
bool CAutokukanListDlg::AskSetting(CAutokukanNewDlg& dialog, const std::wstring& unchangedName) {
  for (;;) {
    if (dialog.ShowModal() != wxID_OK) return false;
    if (dialog.m_strName.empty()) {
      Warn(this, LoadShellDialogString(dw::shell::IDS_INPUT_INVALID));
      continue;
    }
    // Settings added since the dialog opened count as well: they are in the rule set already.
    std::list<std::wstring> names;
    m_data.get_GrnameList(names);
    // A setting may keep its own name: editing "A" and leaving it passes, while changing it to an
    // existing "B" is refused. OnAdd passes an empty unchangedName, which no accepted name equals,
    // so there every existing name is refused.
    if (dialog.m_strName != unchangedName && std::find(names.begin(), names.end(), dialog.m_strName) != names.end()) {
      Warn(this, LoadShellDialogString(dw::shell::IDS_DUPLICATE_SETTING));
      continue;
    }
    return true;
  }
}

// A setting consists of the rules that carry its name, so a new one is created by adding its first
// rule, with id 0 and order 1. Its limits are left as the record's constructor sets them.
void CAutokukanListDlg::OnAdd() {
  CAutokukanNewDlg dialog(this);
  if (!AskSetting(dialog, L"")) return;
  auto rule = std::make_unique<CHxRetainAutoRec>();
  rule->SetID(0);
  rule->SetOrder(1);
  rule->set_Grname(dialog.m_strName);
  rule->set_Mode(dialog.m_nMode);
  rule->set_Basenum(dialog.m_nGround);
  // Ownership passes to the rule set and the local pointer is empty afterwards, so the next line
  // takes the name from the dialog.
  m_data.AdoptRetainAutoRec(std::move(rule));
  Refill(dialog.m_strName);
  SetEditFlg(true);
}

// Removes the setting by name and without asking. The change goes straight into the shared rule
// set; this dialog keeps no copy from which to restore it.
void CAutokukanListDlg::OnDelete() {
  const std::wstring name = Selected();
  if (name.empty()) return;
  m_data.del_Grname(name);
  Refill(L"");
  SetEditFlg(true);
}

void CAutokukanListDlg::OnEdit() {
  const std::wstring name = Selected();
  if (name.empty()) return;
  CAutokukanNewDlg dialog(this);
  dialog.m_strName = name;
  // Fills the dialog's criterion and ground level through reference arguments, which must happen
  // before AskSetting shows it.
  m_data.get_ModeGl(name, dialog.m_nMode, dialog.m_nGround);
  if (!AskSetting(dialog, name)) return;
  // The old name finds the setting and the other arguments are its new values, so name must stay
  // as it was read before the dialog opened.
  m_data.ch_Grnamemode(name, dialog.m_strName, dialog.m_nMode, dialog.m_nGround);
  Refill(dialog.m_strName);
  SetEditFlg(true);
}

// The rules dialog writes into m_data itself when it ends with OK, so only the list and the edit
// flag are left to update here. The criterion is passed on to the rules grid; the ground level is
// fetched with it but not used.
void CAutokukanListDlg::OnSetting() {
  const std::wstring name = Selected();
  if (name.empty()) return;
  int32_t mode = 1, ground = 0;
  m_data.get_ModeGl(name, mode, ground);
  CAutokukandatDlg rules(m_data, name, mode, this);
  if (rules.ShowModal() != wxID_OK) return;
  Refill(name);
  SetEditFlg(true);
}

// An empty result means that the user cancelled. A path set for tests is returned exactly as
// given, without a dialog and without an added extension.
std::wstring CAutokukanListDlg::ChooseFile(bool save) {
  if (!m_testFile.empty()) return m_testFile;
  wxFileDialog chooser(this, dw::FileChooserTitle(wxEmptyString, save ? wxFD_SAVE : wxFD_OPEN), wxEmptyString, wxEmptyString,
                       dw::dialogs::ToolkitFilter(LoadShellDialogString(dw::shell::IDS_AUTO_SETTING_FILTER)),
                       save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (chooser.ShowModal() != wxID_OK) return L"";
  // The dot is looked for only after the last slash, so one in a folder name does not count:
  // "/a.b/rules" becomes "/a.b/rules.ini", while "/a.b/rules.txt" stays. Without a slash, npos + 1
  // wraps to 0 and the whole text is searched.
  std::wstring path = chooser.GetPath().ToStdWstring();
  // The default extension, as the file dialogs of the settings have always added it.
  if (save && path.find(L'.', path.find_last_of(L'/') + 1) == std::wstring::npos) path += L".ini";
  return path;
}

void CAutokukanListDlg::OnExport() {
  const std::wstring path = ChooseFile(true);
  if (path.empty()) return;
  if (!dw::shell::ExportAutoSettingFile(m_data, path))
    Warn(this, LoadShellDialogString(dw::shell::IDS_FILE_NOT_WRITTEN, path));
  SetEditFlg(true);
}

void CAutokukanListDlg::OnImport() {
  const std::wstring path = ChooseFile(false);
  if (path.empty()) return;
  std::vector<std::wstring> duplicates, refused;
  // An import can succeed in part: acceptable sections are added even when others are rejected.
  // The rejected ones come back in the two vectors and are reported one by one, so a duplicate
  // setting with three sections gives three warnings.
  dw::shell::ImportAutoSettingFile(m_data, path, duplicates, &refused);
  for (const std::wstring& name : duplicates)
    Warn(this, LoadShellDialogString(dw::shell::IDS_DUPLICATE_SETTING) + L"[" + name + L"]");
  for (const std::wstring& entry : refused) Warn(this, LoadShellDialogString(dw::shell::IDS_INPUT_INVALID) + L"\n" + entry);
  Refill(L"");
  SetEditFlg(true);
}

// The setting's name is stored before the dialog ends, for GetRunSetting. Ending with IDC_RUN
// instead of wxID_OK lets the caller tell a request to run from a plain OK.
void CAutokukanListDlg::OnRun() {
  m_strRunSetting = Selected();
  if (m_strRunSetting.empty()) return;
  StorePixelData(HKEY_CURRENT_USER);
  EndWith(IDC_RUN);
}

// The run dialog.

CAutokukanRunDlg::CAutokukanRunDlg(const std::vector<std::wstring>& existing, wxWindow* parent)
    : CHxResizeDialog(861), m_existing(existing) {
  Create(parent, wxID_ANY, AutoSettingTitle());
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* upper = new wxBoxSizer(wxHORIZONTAL);
  m_list = new wxListBox(this, IDC_LIST, wxDefaultPosition, wxSize(220, 150), 0, nullptr, wxLB_SORT | wxLB_SINGLE);
  upper->Add(m_list, 1, wxEXPAND | wxRIGHT, 6);
  upper->Add(new wxButton(this, IDC_CREATE, DialogText(L"区間データ作成", L"Create range value")), 0);
  top->Add(upper, 1, wxEXPAND | wxALL, 8);
  auto* mode = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"実行モード", L"Run mode"));
  m_modeGroup = mode->GetStaticBox();
  m_modeGroup->SetId(IDC_MODE_GROUP);
  m_overwrite = new wxRadioButton(m_modeGroup, IDC_OVERWRITE, DialogText(L"既存データを上書き", L"Overwrite existing data"),
                                  wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_append = new wxRadioButton(m_modeGroup, IDC_APPEND, DialogText(L"既存データに追加", L"Append existing data"));
  mode->Add(m_overwrite, 0, wxALL, 3);
  mode->Add(m_append, 0, wxALL, 3);
  top->Add(mode, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->AddStretchSpacer();
  row->Add(new wxButton(this, IDC_RUN, DialogText(L"実行", L"Run")), 0, wxRIGHT, 6);
  row->Add(new wxButton(this, wxID_CANCEL, DialogText(L"キャンセル", L"Cancel")));
  top->Add(row, 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
  // This event comes only from the user's own selection; a selection set from code does not raise
  // it, so OnInitDialog calls EnableMode itself.
  m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { EnableMode(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCreate(); }, IDC_CREATE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRun(); }, IDC_RUN);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_list->GetSelection() != wxNOT_FOUND); }, IDC_RUN);
}

bool CAutokukanRunDlg::OnInitDialog() {
  SetDialogName(L"CAutokukanRunDlg");
  CHxResizeDialog::OnInitDialog();
  (m_nRunMode == 0 ? m_overwrite : m_append)->SetValue(true);
  // The list is filled only while it is empty, so a repeated initialisation neither doubles the
  // names nor drops those added by OnCreate.
  if (m_list->IsEmpty()) {
    for (const std::wstring& name : m_existing) m_list->Append(name);
    if (!m_list->IsEmpty()) m_list->SetSelection(0);
  }
  EnableMode();
  return true;
}

std::vector<std::wstring> CAutokukanRunDlg::ListedNames() const { return ListStrings(m_list); }

// The run mode applies to a target group, so the choice is open only while one is selected.
void CAutokukanRunDlg::EnableMode() {
  const bool on = m_list->GetSelection() != wxNOT_FOUND;
  m_modeGroup->Enable(on);
  m_overwrite->Enable(on);
  m_append->Enable(on);
}

// Passes the names now in the list, including those created earlier in this dialog. The new name
// is added to the list only; m_existing stays unchanged, which is how OnRun later recognises a
// group that is new.
void CAutokukanRunDlg::OnCreate() {
  CRangNameDlg names(ListedNames(), dw::shell::IDS_SETTING_NAME_ITEM, this);
  names.SetLabelText(LoadShellDialogString(dw::shell::IDS_SETTING_LABEL));
  names.SetTitleText(LoadShellDialogString(dw::shell::IDS_SETTING_NAME_CAPTION));
  if (names.ShowModal() == wxID_OK) m_list->Append(names.GetEnteredName());
}

void CAutokukanRunDlg::OnRun() {
  m_nRunMode = m_append->GetValue() ? 1 : 0;
  const int item = m_list->GetSelection();
  if (item == wxNOT_FOUND) return;
  m_strTarget = m_list->GetString(static_cast<unsigned>(item)).ToStdWstring();
  // The test is against the groups given at construction, not the list. With "A" given and "B"
  // created here, overwriting "A" asks first, while "B" runs without a question.
  const bool existing = std::find(m_existing.begin(), m_existing.end(), m_strTarget) != m_existing.end();
  // No is the default, and any answer but Yes leaves the dialog open so that another group or mode
  // can be chosen. Appending never asks.
  if (existing && m_nRunMode == 0 &&
      dw::GetUserInterface().MessageBox(LoadShellDialogString(dw::shell::IDS_INITIALIZE_GROUP, m_strTarget),
                                        GetTitle().ToStdWstring(), dw::MsgButtons::YesNo, dw::MsgIcon::Question,
                                        dw::MsgResult::No) != dw::MsgResult::Yes)
    return;
  // Run has its own button id but ends the dialog through the base class's OK path, after which
  // the caller reads GetRunMode and GetTarget.
  CHxResizeDialog::OnOK();
}
