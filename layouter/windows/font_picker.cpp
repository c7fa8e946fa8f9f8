// The font columns' picker of fixed-width faces with their sizes and styles.
#include "layouter/windows/font_picker.h"

#include <wx/button.h>
#include <wx/fontenum.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>

#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

// Builds a modal picker from a CFontPick, with the installed fixed-width faces beside a size box
// and four style boxes, and reads the choice back out of those controls. PickFixedFont runs the
// whole path: construct, show and, on OK, copy out what Pick() returns. The starting value stays
// in m_initial because Pick() begins with it and overwrites only what the controls can tell.
CDlgFixedFontPicker::CDlgFixedFontPicker(wxWindow* parent, const CFontPick& initial)
    : wxDialog(parent, wxID_ANY, wxString(LoadLayouterString(IDS_FONT_COL_FACE)), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_initial(initial) {
  wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, true);
  faces.Sort();
  m_faces = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(260, 220)), faces);
  // FindString ignores case by default. A starting face that is not in the list, such as a
  // proportional one, leaves the list without a selection, and Pick() then keeps that face.
  const int at = m_faces->FindString(wxString(initial.face));
  if (at != wxNOT_FOUND) m_faces->SetSelection(at);
  // Tenths of a point become points here, so 105 shows as 10.5; the box steps by 0.5 within 1.0 to
  // 999.0.
  m_size = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1.0,
                                999.0, initial.pointTenths / 10.0, 0.5);
  m_size->SetDigits(1);
  m_bold = new wxCheckBox(this, wxID_ANY, wxString(LoadLayouterString(IDS_FONT_PICK_BOLD)));
  m_italic = new wxCheckBox(this, wxID_ANY, wxString(LoadLayouterString(IDS_FONT_PICK_ITALIC)));
  m_underline = new wxCheckBox(this, wxID_ANY, wxString(LoadLayouterString(IDS_FONT_PICK_UNDERLINE)));
  m_strikeOut = new wxCheckBox(this, wxID_ANY, wxString(LoadLayouterString(IDS_FONT_PICK_STRIKE_OUT)));
  m_bold->SetValue(initial.bold);
  m_italic->SetValue(initial.italic);
  m_underline->SetValue(initial.underline);
  m_strikeOut->SetValue(initial.strikeOut);
  auto* styles = new wxBoxSizer(wxVERTICAL);
  styles->Add(new wxStaticText(this, wxID_ANY, wxString(LoadLayouterString(IDS_FONT_COL_SIZE))));
  styles->Add(m_size, 0, wxEXPAND | wxBOTTOM, 8);
  for (wxCheckBox* box : {m_bold, m_italic, m_underline, m_strikeOut}) styles->Add(box, 0, wxBOTTOM, 4);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(m_faces, 1, wxEXPAND | wxRIGHT, 10);
  body->Add(styles, 0);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(body, 1, wxEXPAND | wxALL, 10);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
}

CFontPick CDlgFixedFontPicker::Pick() const {
  CFontPick pick = m_initial;
  if (m_faces->GetSelection() != wxNOT_FOUND) pick.face = m_faces->GetStringSelection().ToStdWstring();
  // Points go back to tenths, 10.5 giving 105. Rounding keeps a product that lands just under a
  // whole number from losing a tenth.
  pick.pointTenths = static_cast<int32_t>(std::lround(m_size->GetValue() * 10));
  pick.bold = m_bold->GetValue();
  pick.italic = m_italic->GetValue();
  pick.underline = m_underline->GetValue();
  pick.strikeOut = m_strikeOut->GetValue();
  return pick;
}

bool PickFixedFont(wxWindow* parent, const CFontPick& initial, CFontPick& pick) {
  CDlgFixedFontPicker dialog(parent, initial);
  // Any end other than OK leaves the caller's pick untouched.
  if (dialog.ShowModal() != wxID_OK) return false;
  pick = dialog.Pick();
  return true;
}

}  // namespace dw::layouter
