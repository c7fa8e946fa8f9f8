/*
 * Asks a question with three answers in a modal dialog and turns the way it ended into a confirm
 * code. The constructor lays the controls out in dialog units, SetMessage fills the message box
 * and makes the window taller when needed, and Ask runs the dialog. Yes and No use the standard OK
 * and Cancel ids, while Yes all has an id of its own and therefore its own handler.
 */
#include "solver/stepreview/wx/chk_question_dlg.h"

#include <algorithm>
#include <iterator>

#include <wx/button.h>
#include <wx/stattext.h>

#include "base/app/user_interface.h"
#include "base/registry/reg_types.h"
#include "solver/stepreview/wx/step_texts.h"
#include "widgets/app/wx_text.h"

using namespace dw::stepreview;

namespace {

constexpr int kWidthDu = 260;

}  // namespace

CChkQuestionDlg::CChkQuestionDlg(wxWindow* parent) : CResizeDialog(IDD_CHK_QUESTION) {
  Create(parent, wxID_ANY, dw::ToWx(CaptionText(IDD_CHK_QUESTION)), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto at = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
  auto sz = [this](int cx, int cy) { return ConvertDialogToPixels(wxSize(cx, cy)); };
  m_text = new wxStaticText(this, IDC_MESSAGE, wxString(), at(7, 7), sz(kWidthDu - 14, 30),
                            wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE | wxBORDER_SUNKEN);
  new wxStaticText(this, IDC_QUESTION, dw::ToWx(StepText(IDD_CHK_QUESTION, IDC_QUESTION)), at(7, 42),
                   sz(kWidthDu - 14, 10), wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
  // Three equal buttons share the 246 units between the margins with two gaps of 6: (246 - 12) / 3
  // = 78 units each.
  const int bw = (kWidthDu - 14 - 2 * 6) / 3;
  auto* yes = new wxButton(this, wxID_OK, dw::ToWx(StepText(IDD_CHK_QUESTION, kYesText)), at(7, 58), sz(bw, 14));
  auto* no = new wxButton(this, wxID_CANCEL, dw::ToWx(StepText(IDD_CHK_QUESTION, kNoText)), at(7 + bw + 6, 58),
                          sz(bw, 14));
  auto* all = new wxButton(this, IDC_YES_ALL, dw::ToWx(StepText(IDD_CHK_QUESTION, IDC_YES_ALL)),
                           at(7 + 2 * (bw + 6), 58), sz(bw, 14));
  // The buttons take at least the height the theme asks for.
  int buttonH = sz(0, 14).y;
  for (wxButton* b : {yes, no, all}) buttonH = std::max(buttonH, b->GetBestSize().y);
  for (wxButton* b : {yes, no, all}) b->SetSize(wxSize(b->GetSize().x, buttonH));
  yes->SetDefault();
  // The height is summed up from the button row, because buttonH may be more than the 14 units
  // first laid out.
  SetClientSize(wxSize(sz(kWidthDu, 0).x, at(0, 58).y + buttonH + sz(0, 7).y));
  SetEscapeId(wxID_CANCEL);
  Bind(wxEVT_BUTTON, &CChkQuestionDlg::OnYesAll, this, IDC_YES_ALL);
}

void CChkQuestionDlg::SetMessage(const std::wstring& text) {
  m_message = text;
  // The message wraps within the box; a long one makes the box taller, never cut.
  m_text->SetLabel(dw::ToWx(text));
  m_text->Wrap(m_text->GetSize().x - 8);
  const int needed = m_text->GetBestSize().y + 8;
  const int extra = needed - m_text->GetSize().y;
  // Only growth is handled: a shorter message set later leaves the box as tall as it is.
  if (extra > 0) {
    m_text->SetSize(m_text->GetSize() + wxSize(0, extra));
    // What stands below the message moves down by the same amount as the box grew, or the box
    // would cover it.
    for (int id : {static_cast<int>(IDC_QUESTION), static_cast<int>(wxID_OK), static_cast<int>(wxID_CANCEL),
                   static_cast<int>(IDC_YES_ALL)})
      if (wxWindow* w = FindWindow(id)) w->Move(w->GetPosition() + wxPoint(0, extra));
    SetClientSize(GetClientSize() + wxSize(0, extra));
  }
}

bool CChkQuestionDlg::OnInitDialog() {
  SetDialogName(L"CChkQuestionDlg");
  CResizeDialog::OnInitDialog();
  // The buttons' numbers fit together: moves of 0, 35 and 70 with stretches of 30 end at 30, 65
  // and 100, so changing one means changing the others.
  static const tagDLGCTLINFO rules[] = {
      {IDC_MESSAGE, DLGCTL_STRETCH_X, 100, {}},  {IDC_QUESTION, DLGCTL_STRETCH_X, 100, {}},
      {wxID_OK, DLGCTL_MOVE_Y, 100, {}},         {wxID_OK, DLGCTL_STRETCH_X, 30, {}},
      {wxID_CANCEL, DLGCTL_MOVE_X, 35, {}},      {wxID_CANCEL, DLGCTL_MOVE_Y, 100, {}},
      {wxID_CANCEL, DLGCTL_STRETCH_X, 30, {}},   {IDC_YES_ALL, DLGCTL_MOVE_X, 70, {}},
      {IDC_YES_ALL, DLGCTL_MOVE_Y, 100, {}},     {IDC_YES_ALL, DLGCTL_STRETCH_X, 30, {}},
  };
  SetControlProperty(rules, static_cast<int32_t>(std::size(rules)));
  return true;
}

void CChkQuestionDlg::OnYesAll(wxCommandEvent&) {
  // This end does not pass through the base's cancel, so the size and place are stored here before
  // the dialog ends.
  StorePixelData(HKEY_CURRENT_USER);
  EndWith(IDC_YES_ALL);
}

int32_t CChkQuestionDlg::AnswerOf(int code) {
  if (code == wxID_OK) return dw::kConfirmYes;
  if (code == IDC_YES_ALL) return dw::kConfirmYesAll;
  // An unknown return code counts as No, so the calculation goes on only after an explicit Yes.
  return dw::kConfirmNo;
}

int32_t CChkQuestionDlg::Ask() { return AnswerOf(ShowModal()); }
