// The auto string macro settings dialog: per kind the named definitions, with New, Edit and Delete.
#include "app/macros/wx/autostring_settings_dialog.h"

#include <stdexcept>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/macros/macro_settings_strings.h"
#include "app/macros/wx/autostring_editor_dialogs.h"
#include "base/app/user_interface.h"

using dw::dialogs::DialogText;
using dw::macros::kAutostringKinds;
using dw::macros::LoadMacroString;

namespace {

// The group labels of the dialog, which differ from some kinds' names.
struct KindLabel {
  const wchar_t* ja;
  const wchar_t* en;
};
constexpr KindLabel kKindLabels[] = {
    {L"地下埋設物", L"Underground facility"}, {L"地盤高変化点", L"Ground level change point"},
    {L"取付管", L"House connection"},        {L"区域外流入", L"Out-of-area inflow"},
    {L"固定流入", L"Fixed quantity inflow"}, {L"山地流入", L"Mountain inflow"},
    {L"地域流出", L"Regional outflow"},      {L"固定流出", L"Fixed outflow"}};

}  // namespace

CAutostringSetTopDlg::CAutostringSetTopDlg(wxWindow* parent) : CHxResizeDialog(840) {
  Create(parent, wxID_ANY, DialogText(L"自動文字列マクロ設定", L"Auto string macro settings"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  for (int k = 0; k < dw::macros::kAutostringKindCount; ++k) {
    const KindControls& ids = kControls[k];
    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, DialogText(kKindLabels[k].ja, kKindLabels[k].en));
    group->GetStaticBox()->SetId(ids.groupBox);
    wxWindow* box = group->GetStaticBox();
    m_lists[k] = new wxChoice(box, ids.list, wxDefaultPosition, wxSize(190, -1));
    group->Add(m_lists[k], 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    const int buttonIds[3] = {ids.edit, ids.create, ids.remove};
    const wchar_t* const ja[3] = {L"編集...", L"新規作成...", L"削除"};
    const wchar_t* const en[3] = {L"Edit...", L"New...", L"Delete"};
    for (int b = 0; b < 3; ++b) {
      m_buttons[k][b] = new wxButton(box, buttonIds[b], DialogText(ja[b], en[b]));
      group->Add(m_buttons[k][b], 0, wxALIGN_CENTER_VERTICAL | (b < 2 ? wxRIGHT : 0), 4);
    }
    const uint32_t code = kAutostringKinds[k].kindCode;
    m_buttons[k][0]->Bind(wxEVT_BUTTON, [this, code](wxCommandEvent&) { OnEdit(code); });
    m_buttons[k][1]->Bind(wxEVT_BUTTON, [this, code](wxCommandEvent&) { OnNew(code); });
    m_buttons[k][2]->Bind(wxEVT_BUTTON, [this, code](wxCommandEvent&) { OnDelete(code); });
    m_lists[k]->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
      TakeSelections();
      UpdateButtons();
    });
    top->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  }
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, L"OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, DialogText(L"キャンセル", L"CANCEL")));
  top->Add(buttons, 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 420);
}

wxChoice* CAutostringSetTopDlg::GetList(uint32_t kindCode) const {
  const int32_t k = dw::macros::KindIndexOfCode(kindCode);
  return k < 0 ? nullptr : m_lists[k];
}

bool CAutostringSetTopDlg::ReadSettingFile(const std::wstring& path) {
  m_strSettingFile = path;
  return m_settings.ReadSettingFile(path);
}

bool CAutostringSetTopDlg::WriteSettingFile(const std::wstring& path) {
  std::vector<std::wstring> failed;
  if (m_settings.WriteSettingFile(path, failed)) return true;
  std::wstring sections;
  for (const std::wstring& section : failed) sections += (sections.empty() ? L"" : L"\n") + section;
  dw::GetUserInterface().MessageBox(LoadMacroString(dw::macros::IDS_SETTING_FILE_NOT_WRITTEN, path, sections),
                                    GetTitle().ToStdWstring(), dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
  return false;
}

bool CAutostringSetTopDlg::OnInitDialog() {
  SetDialogName(L"CAutostringSetTopDlg");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  m_settings.FillLists();
  ShowLists();
  return ok;
}

void CAutostringSetTopDlg::ShowLists() {
  for (int k = 0; k < dw::macros::kAutostringKindCount; ++k) {
    const dw::macros::CAutostringNameList& list = m_settings.Kind(kAutostringKinds[k].kindCode).list;
    wxChoice* choice = m_lists[k];
    choice->Clear();
    for (int32_t i = 0; i < list.GetCount(); ++i) choice->Append(list.GetEntry(i).text);
    choice->SetSelection(list.GetCurSel() >= 0 ? list.GetCurSel() : wxNOT_FOUND);
  }
  UpdateButtons();
}

void CAutostringSetTopDlg::TakeSelections() {
  for (int k = 0; k < dw::macros::kAutostringKindCount; ++k)
    m_settings.Kind(kAutostringKinds[k].kindCode).list.SetCurSel(m_lists[k]->GetSelection());
}

void CAutostringSetTopDlg::UpdateButtons() {
  for (int k = 0; k < dw::macros::kAutostringKindCount; ++k) {
    const uint32_t code = kAutostringKinds[k].kindCode;
    const bool selected = m_settings.HasSelection(code);
    m_buttons[k][0]->Enable(selected);
    m_buttons[k][1]->Enable(selected);
    m_buttons[k][2]->Enable(m_settings.CanDelete(code));
  }
}

std::unique_ptr<CAutostring> CAutostringSetTopDlg::RunEditor(uint32_t kindCode, bool isNew,
                                                             const CAutostring& definition) {
  std::unique_ptr<CAutostringSetDlg> editor = MakeAutostringEditor(kindCode, isNew, this);
  editor->SetAutostring(definition);
  editor->SetSettingFile(m_strSettingFile);
  if (m_editorHook) m_editorHook(*editor);
  if (editor->ShowModal() != wxID_OK) return nullptr;
  return editor->GetModel().Working().Clone();
}

void CAutostringSetTopDlg::Refuse(const std::exception&) {
  // The buttons are off while a kind has no selection; a refusal still says why nothing happened.
  dw::GetUserInterface().MessageBox(LoadMacroString(dw::macros::IDS_INVALID_ARGUMENT), GetTitle().ToStdWstring(),
                                    dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
}

void CAutostringSetTopDlg::OnNew(uint32_t kindCode) {
  TakeSelections();
  try {
    if (m_settings.New(kindCode, [this](uint32_t code, bool isNew, const CAutostring& d) { return RunEditor(code, isNew, d); }))
      ShowLists();
  } catch (const std::invalid_argument& error) {
    Refuse(error);
  }
}

void CAutostringSetTopDlg::OnEdit(uint32_t kindCode) {
  TakeSelections();
  try {
    if (m_settings.Edit(kindCode, [this](uint32_t code, bool isNew, const CAutostring& d) { return RunEditor(code, isNew, d); }))
      ShowLists();
  } catch (const std::invalid_argument& error) {
    Refuse(error);
  }
}

void CAutostringSetTopDlg::OnDelete(uint32_t kindCode) {
  TakeSelections();
  try {
    if (m_settings.Delete(kindCode)) ShowLists();
  } catch (const std::invalid_argument& error) {
    Refuse(error);
  }
}

void CAutostringSetTopDlg::OnOK() {
  TakeSelections();
  m_settings.Accept();
  CHxResizeDialog::OnOK();
}

bool CMacroSettingsDialogPort::Show(const std::wstring& settingFile) {
  m_dialog = std::make_unique<CAutostringSetTopDlg>();
  m_dialog->ReadSettingFile(settingFile);
  if (beforeShow) beforeShow(*m_dialog);
  return m_dialog->ShowModal() == wxID_OK;
}

bool CMacroSettingsDialogPort::WriteSettings(const std::wstring& settingFile) {
  if (!m_dialog) return false;
  const bool written = m_dialog->WriteSettingFile(settingFile);
  m_dialog.reset();
  return written;
}
