// The Display Conduits options dialog with its route-number detail.
#include "layouter/windows/dlg_belt_option_bdpdp.h"

#include "layouter/model/belt_option_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dlg_belt_option_bdrnmr.h"

namespace dw::layouter {

// Edits one option form over either a band copy or an item copy, as m_target names it. The
// constructor lays out the controls, OnInitDialog fills them from the record, and the base's OK
// and Cancel end in WriteAll. The detail button lends a second dialog a copy of the record and
// takes back only its route-number part.
CDlgBeltOptionBdpdp::CDlgBeltOptionBdpdp(bool item, wxWindow* parent)
    : TBeltOptionFormDialog<CDlgBeltOption>(1009, parent), m_values(item) {
  m_target = item ? TARGET_SECINFO : TARGET_BELT;
  LayOutFormDialog(this, m_values.Form(), [this](COptionForm& form, wxSizer* body) { BuildForm(form, body); });
}

bool CDlgBeltOptionBdpdp::OnInitDialog() {
  SetDialogName(L"CDlgBeltOptionBdpdp");
  Fit();
  const bool result = CDlgBeltOption::OnInitDialog();
  SetTitle(wxString(LoadLayouterString(IDS_OPT_DISPLAY_CONDUITS)));
  if (m_target == TARGET_BELT) m_values.ReadBelt(m_belt);
  else if (m_target == TARGET_SECINFO) m_values.ReadSecinfo(m_secinfo);
  m_controls.Show(m_values.Form());
  return result;
}

bool CDlgBeltOptionBdpdp::WriteAll(bool checkOnly) {
  if (m_target == TARGET_BELT) return m_values.WriteBelt(m_belt, checkOnly);
  if (m_target == TARGET_SECINFO) return m_values.WriteSecinfo(m_secinfo, checkOnly);
  return false;
}

void CDlgBeltOptionBdpdp::OnFormButton(uint32_t id) {
  if (id != 13701 || !ReadAll()) return;
  CDlgBeltOptionBdrnmr detail(ROUTENUM_RTABLE, true, this);
  detail.m_target = m_target;
  // The copy carries the route-number format the dialog shows now.
  if (m_target == TARGET_BELT) {
    detail.m_belt = m_belt;
    // Writes the values just read into the detail's copy, while m_belt stays as it was, so OK and
    // Cancel still compare against the unedited record.
    m_values.WriteBelt(detail.m_belt, false);
  } else if (m_target == TARGET_SECINFO) {
    detail.m_secinfo = m_secinfo;
    m_values.WriteSecinfo(detail.m_secinfo, false);
  } else {
    return;
  }
  // Both tests are needed: after Cancel, IsEdited can be true for changes that were dropped.
  if (detail.ShowModal() != wxID_OK || !detail.IsEdited()) return;
  if (m_target == TARGET_BELT) m_values.ReadRouteNumber(detail.m_belt);
  else m_values.ReadRouteNumber(detail.m_secinfo);
  // The result reaches the band or item through this dialog's OK, which finds it differing.
  m_controls.Show(m_values.Form());
}

}  // namespace dw::layouter
