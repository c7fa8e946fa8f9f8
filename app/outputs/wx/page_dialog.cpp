// The dialog that asks the page at which the normal section view opens.
#include "app/outputs/wx/page_dialog.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "sectionview/outputs_strings.h"
#include "sectionview/profile_view_rules.h"
#include "app/shell/model/app_command_rules.h"
#include "base/app/user_interface.h"

using dw::outputs::LoadOutputsString;

// The page passed in is both the spin's first value and the answer of GetPage until TakePage
// accepts another.
CDlgProfilePageLayout::CDlgProfilePageLayout(wxWindow* parent, int32_t page, int32_t minimum, int32_t maximum)
    : wxDialog(parent, wxID_ANY, wxString(LoadOutputsString(dw::outputs::IDS_PV_PAGE_DIALOG_TITLE).c_str()),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_page(page),
      m_minimum(minimum),
      m_maximum(maximum) {
  SetName(wxT("CDlgProfilePageLayout"));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, 10000 + 1, wxString(LoadOutputsString(dw::outputs::IDS_PV_PAGE_DIALOG_LABEL).c_str())),
           0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
  // The spin's own range is wider than the layout's: a typed page outside it is refused on OK
  // with a message, not silently changed.
  m_spin = new wxSpinCtrl(this, 10071, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, -99999, 99999,
                          page);
  row->Add(m_spin, 1, wxEXPAND | wxALL, 6);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(row, 0, wxEXPAND);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(column);
  // The handler does not skip the event, so wxDialog's own OK handling does not run and a refused
  // page leaves the dialog open. Cancel keeps the standard handling.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (TakePage()) EndModal(wxID_OK);
  }, wxID_OK);
}

// Parses the text of the entry, not its numeric value, so the check sees what was typed. On
// failure m_page keeps its earlier value.
bool CDlgProfilePageLayout::TakePage() {
  const std::optional<int32_t> page =
      dw::outputs::ParsePageInRange(m_spin->GetTextValue().ToStdWstring(), m_minimum, m_maximum);
  if (!page) {
    dw::GetUserInterface().MessageBox(dw::outputs::PageRangeMessage(m_minimum, m_maximum), GetTitle().ToStdWstring(),
                                      dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
    return false;
  }
  m_page = *page;
  return true;
}

// Since the lowest page is 1, the result 0 cannot be mistaken for a choice. With a pageCount of 5
// the dialog accepts 1 to 5; a typed 6 brings the message and the dialog stays. The starting page
// is passed through InitialProfilePage first.
int32_t AskProfilePage(wxWindow* parent, int32_t currentPage, int32_t pageCount) {
  if (pageCount <= 0) return 0;
  CDlgProfilePageLayout dialog(parent, dw::shell::InitialProfilePage(currentPage, pageCount), 1, pageCount);
  return dialog.ShowModal() == wxID_OK ? dialog.GetPage() : 0;
}
