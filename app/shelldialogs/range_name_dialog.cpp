// The Layout Name Settings dialog: a new name, neither empty nor repeated.
#include "app/shelldialogs/range_name_dialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/shell/model/layout_name_rules.h"
#include "base/app/user_interface.h"

using dw::dialogs::DialogText;

// Asks for one name and closes with OK only once CheckLayoutName returns 0 for it. Callers set the
// label, title, stem and starting name between construction and ShowModal; OnInitDialog then moves
// them into the controls, and OnOK copies the field back into m_name for GetEnteredName.
CRangNameDlg::CRangNameDlg(const std::vector<std::wstring>& existing, uint32_t itemId, wxWindow* parent)
    : CHxResizeDialog(849), m_existing(existing), m_itemId(itemId) {
  Create(parent, wxID_ANY, DialogText(L"レイアウト名設定", L"Layout Name Settings"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_label = new wxStaticText(this, IDC_LABEL, DialogText(L"新規レイアウト：", L"New Layout:"));
  m_edit = new wxTextCtrl(this, IDC_NAME);
  top->Add(m_label, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  top->Add(m_edit, 0, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizer(top);
  SetClientSize(wxSize(360, top->GetMinSize().y));
  Layout();
}

bool CRangNameDlg::OnInitDialog() {
  SetDialogName(L"CRangNameDlg");
  CHxResizeDialog::OnInitDialog();
  if (!m_labelText.empty()) m_label->SetLabel(m_labelText);
  if (!m_titleText.empty()) SetTitle(m_titleText);
  // A long caller's label may need more room than the template's.
  const int labelWidth = m_label->GetBestSize().x + 16;
  // The window only widens here: a label 400 wide needs 416 and stretches the 360 of the
  // constructor, one 200 wide changes nothing.
  if (GetClientSize().x < labelWidth) SetClientSize(wxSize(labelWidth, GetClientSize().y));
  Layout();
  LockDialogHeight();
  // A stem wins over a name given through SetEnteredName, since both end in m_name.
  if (!m_stem.empty()) m_name = dw::shell::ProposeLayoutName(m_stem, m_existing);
  m_edit->ChangeValue(m_name);
  m_edit->SetFocus();
  m_edit->SelectAll();
  return true;
}

void CRangNameDlg::OnOK() {
  // Stored before the check, so a refused text stays in m_name after Cancel; read it only when
  // ShowModal returned wxID_OK.
  m_name = m_edit->GetValue().ToStdWstring();
  m_edit->SetFocus();
  std::wstring message;
  if (dw::shell::CheckLayoutName(m_name, m_existing, m_itemId, message) != 0) {
    dw::GetUserInterface().MessageBox(message, GetTitle().ToStdWstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                      dw::MsgResult::Ok);
    return;
  }
  CHxResizeDialog::OnOK();
}
