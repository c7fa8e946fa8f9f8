// The dialog of one automatic range-data setting's rules, over the rules grid; OK hands the edited
// rules back.
#include "app/autosettings/auto_setting_rules_dialog.h"

#include <memory>

#include <wx/button.h>
#include <wx/sizer.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/shelldialogs/shell_dialog_strings.h"
#include "base/app/user_interface.h"
#include "grid/ug_window.h"

using dw::dialogs::DialogText;
using dw::shell::LoadShellDialogString;

// The dialog.

CAutokukandatDlg::CAutokukandatDlg(CHxRetainAutoData& data, const std::wstring& name, int32_t mode, wxWindow* parent)
    : CDlgParentGrid(860), m_data(data), m_name(name) {
  Create(parent, wxID_ANY, DialogText(L"区間データ自動設定", L"Auto setting of range value"));
  auto grid = std::make_unique<CAutokukandatGrid>(data, name, mode);
  // The plain pointer must be taken before the grid is moved into AttachGrid below, since the
  // unique_ptr is empty after that. The button handlers and OnOK reach the grid through it.
  m_grid = grid.get();
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, std::pair<const wchar_t*, const wchar_t*>> commands[] = {
      {IDC_ADD, {L"追加", L"Add"}},
      {IDC_INSERT, {L"挿入", L"Insert"}},
      {IDC_DELETE, {L"削除", L"Delete"}},
      {IDC_CURSOR, {L"カーソル下移動", L"Cursor down move"}},
      {IDC_UP, {L"1行上へ", L"Move up one line"}},
      {IDC_DOWN, {L"1行下へ", L"Move down one line"}},
      {IDC_TOP, {L"先頭へ", L"Move to the top"}},
      {IDC_BOTTOM, {L"末尾へ", L"Moved to the end"}}};
  for (const auto& [id, text] : commands)
    buttons->Add(new wxButton(this, id, DialogText(text.first, text.second)), 0, wxRIGHT, 4);
  top->Add(buttons, 0, wxALL, 8);
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(560, 200));
  top->Add(window, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_grid->AddRow(); }, IDC_ADD);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_grid->OnInsertRow(true); }, IDC_INSERT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_grid->OnDeleteRow(); }, IDC_DELETE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_grid->OnMoveCursorDown(); }, IDC_CURSOR);
  // The four move buttons differ only in the kind of move, so one handler serves them all through
  // this table.
  const std::pair<int, int> moves[] = {{IDC_UP, dw::CHxGrid::kHxMoveUp},
                                       {IDC_DOWN, dw::CHxGrid::kHxMoveDown},
                                       {IDC_TOP, dw::CHxGrid::kHxMoveTop},
                                       {IDC_BOTTOM, dw::CHxGrid::kHxMoveBottom}};
  // The handler holds its own copy of kind, because it runs after the loop and this table are
  // gone.
  for (const auto& [id, kind] : moves)
    Bind(wxEVT_BUTTON, [this, kind = kind](wxCommandEvent&) { m_grid->OnLineMove(kind); }, id);
  // The last rule of a setting stays.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_grid->GetNumberRows() > 1); }, IDC_DELETE);
}

bool CAutokukandatDlg::OnInitDialog() {
  SetDialogName(L"CAutokukandatDlg");
  return CDlgParentGrid::OnInitDialog();
}

// Works in two stages: all rules are checked first, and only then is the rule set touched. A
// refusal returns before any change and leaves the dialog open with the user's edits.
void CAutokukandatDlg::OnOK() {
  // Under this criterion a rule is picked by its pipe class, so every remaining rule needs one and
  // no two may share it.
  if (m_grid->IsPipeClassMode()) {
    std::vector<std::wstring> seen;
    for (const auto& rule : m_grid->Rules()) {
      // A negative id marks a rule as deleted. Skipping it lets the user delete the rule for a
      // class and add another for the same class without being told of a duplicate.
      if (rule->GetID() < 0) continue;
      const std::wstring pipeClass = rule->get_Basetx();
      std::wstring refusal;
      if (pipeClass.empty())
        refusal = LoadShellDialogString(dw::shell::IDS_PIPE_CLASS_MISSING);
      else if (std::find(seen.begin(), seen.end(), pipeClass) != seen.end())
        refusal = LoadShellDialogString(dw::shell::IDS_PIPE_CLASS_DUPLICATE, pipeClass);
      if (!refusal.empty()) {
        dw::GetUserInterface().MessageBox(refusal, GetTitle().ToStdWstring(), dw::MsgButtons::Ok, dw::MsgIcon::Error,
                                          dw::MsgResult::Ok);
        return;
      }
      // Recorded only after passing both tests: for the classes X, Y, X the first two are stored
      // and the third is refused.
      seen.push_back(pipeClass);
    }
  }
  // The setting's rules give way to the grid's, those deleted here included.
  CHxRetainAutoRecList all, kept;
  m_data.GetRetainautolist(all);
  for (CHxRetainAutoRec* rule : all)
    if (rule->get_Grname() != m_name) kept.push_back(rule);
  // The old rules must be out before the grid's are adopted. Both carry the setting's name, so
  // filtering afterwards would remove the new ones too. Rules of other settings stay in their
  // order.
  m_data.SetRetainautolist(kept);
  // TakeRules gives up the grid's ownership and each rule moves into the rule set, so the grid's
  // rules must not be used after this.
  for (auto& rule : m_grid->TakeRules()) m_data.AdoptRetainAutoRec(std::move(rule));
  CDlgParentGrid::OnOK();
}
