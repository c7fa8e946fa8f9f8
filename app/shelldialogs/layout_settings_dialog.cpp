// The Longitudinal Layout settings dialog: each disposal type's format file, with Edit to start the
// editor.
#include "app/shelldialogs/layout_settings_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/dialogs/wx/dialog_texts.h"
#include "app/shell/model/shell_services.h"
#include "base/app/user_interface.h"
#include "widgets/controls/browse_edit.h"

using dw::dialogs::DialogText;
using dw::shell::CProfileLayoutOptionData;

namespace {

// The program's message output as the launcher's pane: a program that did not start is named
// there with the information beep.
class CLayoutSettingsPane : public dw::shell::IOutputPane {
 public:
  // Beep and AppendText both end in the program's message output, so the pane holds no state and
  // can be made afresh for a single launch.
  void Beep() override { dw::GetMessageOutput().Beep(); }
  void AppendText(const std::wstring& text) override { dw::GetMessageOutput().ShowMessage(text); }
  // Text named by a resource id is not shown; the caller gets 0.
  intptr_t AppendResourceText(uint32_t) override { return 0; }
};

}  // namespace

CDlgProfileLayoutOption::CDlgProfileLayoutOption(const CProfileLayoutOptionData& data, std::wstring programFolder,
                                                 Starter start, wxWindow* parent)
    : CHxResizeDialog(933), m_programFolder(std::move(programFolder)), m_start(std::move(start)) {
  // The dialog works on its own copy, so the caller's data stays as it was until the caller reads
  // GetData after OK. The format folder is also set in a step of its own, because the edit check,
  // the editor command and the browse start all read it from m_data.
  m_data.CopyFrom(data);
  m_data.SetFormatFolder(data.FormatFolder());
  Create(parent, wxID_ANY, DialogText(L"縦断レイアウト設定", L"Longitudinal Layout settings"));
  // The order must match kEditIds and kButtonIds, and the file index of the option data: one index
  // i picks the label, the edit, the button and the stored file. Index 2, for example, is Storm in
  // all four.
  static const wchar_t* const kLabels[4][2] = {
      {L"汚水", L"Sanitary"}, {L"農集", L"Agricultural"}, {L"雨水", L"Storm"}, {L"合流", L"Combined"}};
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* rows = new wxFlexGridSizer(3, 6, 6);
  // Extra width goes to column 1, the file edits; labels and buttons keep their size.
  rows->AddGrowableCol(1, 1);
  for (std::size_t i = 0; i < m_edits.size(); ++i) {
    rows->Add(new wxStaticText(this, wxID_ANY, DialogText(kLabels[i][0], kLabels[i][1])), 0, wxALIGN_CENTER_VERTICAL);
    m_edits[i] = new CXREditBrowseCtrl(this, kEditIds[i], wxDefaultPosition, wxSize(360, -1));
    rows->Add(m_edits[i], 1, wxEXPAND);
    rows->Add(new wxButton(this, kButtonIds[i], DialogText(L"編集...", L"Edit...")), 0);
    // The button follows the edit as it is typed.
    Bind(wxEVT_UPDATE_UI,
         [this, i](wxUpdateUIEvent& e) {
           e.Enable(dw::shell::CanEditFormatFile(m_edits[i]->GetText(), m_data.FormatFolder()));
         },
         kButtonIds[i]);
    // The index is captured by value, since the loop variable is gone by the time a button is
    // pressed.
    Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { OnEditFormat(i); }, kButtonIds[i]);
  }
  top->Add(rows, 0, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  dw::dialogs::FitDialogToSizer(this, top, 520);
}

bool CDlgProfileLayoutOption::OnInitDialog() {
  SetDialogName(L"CDlgProfileLayoutOption");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  const std::wstring filter = dw::shell::LoadLayoutSettingsString(dw::shell::IDS_FORMAT_FILE_FILTER);
  for (std::size_t i = 0; i < m_edits.size(); ++i) {
    CXREditBrowseCtrl* edit = m_edits[i];
    edit->EnableFileBrowseButton(std::wstring(), filter);
    edit->SetFlags(dw::shell::kFormatOpenFlags);
    const std::wstring& file = m_data.File(i);
    edit->SetText(file);
    // A file already set brings its own path to the edit; only an empty one needs the format
    // folder as its starting place.
    if (file.empty()) edit->SetInitialDir(m_data.FormatFolder());
  }
  return true;
}

void CDlgProfileLayoutOption::OnEditFormat(std::size_t type) {
  const std::wstring file = m_edits[type]->GetText();
  // The test is made again here because the method is public and can run without the button, and
  // because the file may have changed since the button's state was last refreshed.
  if (!dw::shell::CanEditFormatFile(file, m_data.FormatFolder())) return;
  // The command is built from the edit's present text, not from m_data, so a file just typed or
  // browsed can be opened before OK. The launch below reads elements 0 and 1, so the command must
  // have both.
  const std::vector<std::wstring> argv = dw::shell::FormatEditorCommand(m_programFolder, file, m_data.FormatFolder());
  CLayoutSettingsPane pane;
  dw::shell::LaunchExternalProgram(argv[0], argv[1], &pane, m_start);
}

void CDlgProfileLayoutOption::OnOK() {
  // The texts are taken before the base class closes the dialog, so GetData is up to date when
  // ShowModal returns. They are stored as typed, without a check that the file exists.
  for (std::size_t i = 0; i < m_edits.size(); ++i) m_data.SetFile(i, m_edits[i]->GetText());
  CHxResizeDialog::OnOK();
}
