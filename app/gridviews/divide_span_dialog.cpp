// The splitting-distance dialog of Divide Span.
#include "app/gridviews/divide_span_dialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/grids/net_grid_strings.h"
#include "base/app/user_interface.h"

// m_dDistance is initialised from m_question, so m_question must stay declared before it in the
// class: members are initialised in declaration order, not in the order of this list. Until an
// accepted OK, GetDistance returns the proposed distance.
CDlgEditDivideSpan::CDlgEditDivideSpan(double spanLength, int decimals, wxWindow* parent)
    : CHxResizeDialog(848),
      m_question(dw::MakeSplitDistanceQuestion(spanLength, decimals)),
      m_decimals(decimals),
      m_dDistance(m_question.proposed) {
  Create(parent, wxID_ANY, dw::LoadNetGridString(dw::IDS_NET_SPLIT_TITLE));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  m_edit = new wxTextCtrl(this, IDC_DISTANCE, wxEmptyString, wxDefaultPosition, wxSize(120, -1), wxTE_RIGHT);
  row->Add(new wxStaticText(this, IDC_LABEL, dw::LoadNetGridString(dw::IDS_NET_SPLIT_AT)), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  // Proportion 1 gives the edit all the extra width when the dialog is widened; the label and the
  // unit keep theirs.
  row->Add(m_edit, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  row->Add(new wxStaticText(this, IDC_UNIT, dw::LoadNetGridString(dw::IDS_NET_SPLIT_UNIT)), 0, wxALIGN_CENTER_VERTICAL);
  top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  top->Add(new wxStaticText(this, IDC_LENGTH, m_question.lengthText), 0, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  dw::dialogs::FitDialogToSizer(this, top, 340);
}

bool CDlgEditDivideSpan::OnInitDialog() {
  SetDialogName(L"CDlgEditDivideSpan");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // ChangeValue sets the text without sending a text event, unlike SetValue. With everything
  // selected afterwards, the first key typed replaces the proposal.
  m_edit->ChangeValue(m_question.proposedText);
  m_edit->SetFocus();
  m_edit->SelectAll();
  return true;
}

// Parses into a local and stores it only after the check passes, so a refused text leaves
// m_dDistance unchanged. The base OnOK is reached only on acceptance; returning early is what
// keeps the dialog open for another try.
void CDlgEditDivideSpan::OnOK() {
  double distance = 0;
  const dw::SplitDistanceCheck check = dw::CheckSplitDistance(m_edit->GetValue().ToStdWstring(), m_question, &distance);
  if (check != dw::SplitDistanceCheck::Ok) {
    // The refusal text is built from the check's result, so each kind of refusal can be worded on
    // its own.
    dw::GetUserInterface().MessageBox(dw::SplitDistanceRefusal(check, m_question, m_decimals),
                                      GetTitle().ToStdWstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                      dw::MsgResult::Ok);
    m_edit->SetFocus();
    m_edit->SelectAll();
    return;
  }
  m_dDistance = distance;
  CHxResizeDialog::OnOK();
}
