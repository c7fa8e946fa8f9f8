// The route-number format dialog and its custom line-break dialog.
#include "layouter/windows/dlg_belt_option_bdrnmr.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "layouter/model/belt_option_strings.h"
#include "layouter/model/layouter_strings.h"

namespace dw::layouter {

// Edits route-number settings held in a band, an item or a format, and the line-break rule inside
// them. The outer dialog loads m_values from the record m_target names and writes back to the same
// record. Its custom button passes a copy of the divider through DividerRunner, by default to the
// second dialog, and stores it only on OK. The second dialog reads and checks its controls on each
// change, and hands out m_divider once the check passes.
CDlgBeltOptionBdrnmr::CDlgBeltOptionBdrnmr(wxWindow* parent) : CDlgBeltOptionBdrnmr(ROUTENUM_RTABLE, true, parent) {}

CDlgBeltOptionBdrnmr::CDlgBeltOptionBdrnmr(int32_t formatTarget, bool modeEnabled, wxWindow* parent)
    : TBeltOptionFormDialog<CDlgBeltOption>(1010, parent), m_values(formatTarget, modeEnabled) {
  LayOutFormDialog(this, m_values.Form(), [this](COptionForm& form, wxSizer* body) { BuildForm(form, body); });
}

std::function<bool(wxWindow*, CCustomRoutenumDivider&)>& CDlgBeltOptionBdrnmr::DividerRunner() {
  static std::function<bool(wxWindow*, CCustomRoutenumDivider&)> runner = [](wxWindow* parent,
                                                                              CCustomRoutenumDivider& divider) {
    CDlgCustomRoutenumDivider dialog(parent);
    // The divider must be in place before ShowModal, because OnInitDialog reads it. The caller's
    // object is written only after OK.
    dialog.m_divider = divider;
    if (dialog.ShowModal() != wxID_OK) return false;
    divider = dialog.m_divider;
    return true;
  };
  return runner;
}

void CDlgBeltOptionBdrnmr::Load() {
  // The form is built again for the target (the mode rule depends on the record's kind); the
  // controls keep their places, only the values and rules change.
  if (m_target == TARGET_BELT) m_values.ReadBelt(m_belt);
  else if (m_target == TARGET_SECINFO) m_values.ReadSecinfo(m_secinfo);
  else if (m_target == TARGET_FORMAT) m_values.ReadFormat(m_format);
  // The base's handlers work through m_form, so it is pointed at the form again after the read.
  // Their bindings hold control ids and therefore outlive a rebuilt form.
  m_form = &m_values.Form();
}

bool CDlgBeltOptionBdrnmr::OnInitDialog() {
  SetDialogName(L"CDlgBeltOptionBdrnmr");
  Fit();
  const bool result = CDlgBeltOption::OnInitDialog();
  SetTitle(wxString(LoadLayouterString(IDS_ROUTE_NUMBER)));
  Load();
  m_controls.Show(m_values.Form());
  return result;
}

bool CDlgBeltOptionBdrnmr::WriteAll(bool checkOnly) {
  if (m_target == TARGET_BELT) return m_values.WriteBelt(m_belt, checkOnly);
  if (m_target == TARGET_SECINFO) return m_values.WriteSecinfo(m_secinfo, checkOnly);
  // The format copy is the dialog's own: Cancel writes into it too, and the caller drops it.
  if (m_target == TARGET_FORMAT) return m_values.WriteFormat(m_format);
  return false;
}

// Reads the record copies, not the controls or m_values, so typed changes appear here only after
// WriteAll has stored them.
bool CDlgBeltOptionBdrnmr::GetRoutenumFormat(RoutenumFormatData& data) const {
  switch (m_target) {
    case TARGET_SECINFO: data.Set(m_secinfo); return true;
    case TARGET_BELT: data.Set(m_belt); return true;
    case TARGET_FORMAT:
      if (m_values.FormatTarget() == ROUTENUM_MLEADER) data.SetFormMLeader(m_format);
      else if (m_values.FormatTarget() == ROUTENUM_LLEADER) data.SetFormLLeader(m_format);
      else data.SetFormRTable(m_format);
      return true;
  }
  return false;
}

void CDlgBeltOptionBdrnmr::OnFormButton(uint32_t id) {
  if (id != 13797) return;
  // Brings the controls' present state into m_values first, so the divider copied next matches
  // what is on screen.
  if (!ReadAll()) return;
  CCustomRoutenumDivider divider = m_values.Divider();
  if (!DividerRunner()(this, divider)) return;
  m_values.SetDivider(divider);
}

CDlgCustomRoutenumDivider::CDlgCustomRoutenumDivider(wxWindow* parent) : CDwlayouterDialog(1035, parent) {
  LayOutFormDialog(this, m_values.Form(), [this](COptionForm& form, wxSizer* body) { m_controls.Build(this, body, form); });
  for (const OptionControl& c : m_values.Form().controls) {
    wxWindow* window = m_controls.Find(c.id);
    if (!window) continue;
    const uint32_t id = c.id;
    if (c.type == OptionControlType::Choice) window->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent&) { OnChange(id); });
    else if (c.type == OptionControlType::Check)
      window->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { OnChange(id); });
    else if (c.type == OptionControlType::Edit || c.type == OptionControlType::Integer)
      window->Bind(wxEVT_TEXT, [this, id](wxCommandEvent&) { OnChange(id); });
  }
}

bool CDlgCustomRoutenumDivider::OnInitDialog() {
  SetDialogName(L"CDlgCustomRoutenumDivider");
  // The example text lives outside the dialog: OnOK stores it and the next opening starts from it.
  m_values.Read(m_divider, RoutenumDividerExample());
  m_controls.Show(m_values.Form());
  Fit();
  const bool result = CDwlayouterDialog::OnInitDialog();
  SetTitle(wxString(LoadLayouterString(IDS_OPT_CUSTOM_FRACTION)));
  return result;
}

bool CDlgCustomRoutenumDivider::ReadChecked() {
  if (!m_controls.Read(m_values.Form())) return false;
  // Validate returns the id of the control to correct, or 0 when the form is in order.
  if (const uint32_t focus = m_values.Form().Validate()) {
    if (wxWindow* window = m_controls.Find(focus)) window->SetFocus();
    return false;
  }
  return true;
}

void CDlgCustomRoutenumDivider::OnChange(uint32_t) {
  if (!ReadChecked()) return;
  // ApplyRules, unlike Show, leaves field contents alone, so the text being typed is not rewritten
  // under the cursor.
  m_controls.ApplyRules(m_values.Form());
  Layout();
}

void CDlgCustomRoutenumDivider::OnOK() {
  if (!ReadChecked()) return;
  m_divider = m_values.Divider();
  RoutenumDividerExample() = m_values.ExampleText();
  EndWith(wxID_OK);
}

}  // namespace dw::layouter
