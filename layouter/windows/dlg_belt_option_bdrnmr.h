#pragma once
// CDlgBeltOptionBdrnmr: the route-number format of a band, a range-value item or one of the
// format's three groups (route table, upward leader, lower leader text), with "Custom..." for
// the custom line-break rule; CDlgCustomRoutenumDivider: that rule with a live example. The
// rules are those of layouter/model/route_number_form.h.
#include <wx/stattext.h>

#include <cstdint>

#include "layouter/model/route_number_form.h"
#include "layouter/windows/dlg_belt_option_form.h"
#include "layouter/windows/dwlayouter_dialog.h"

namespace dw::layouter {

class CDlgBeltOptionBdrnmr : public TBeltOptionFormDialog<CDlgBeltOption> {
 public:
  explicit CDlgBeltOptionBdrnmr(wxWindow* parent = nullptr);
  // From a format: 0 route table, 1 upward leader, 2 lower leader text; the caller sets
  // TARGET_FORMAT and puts its format into m_format.
  CDlgBeltOptionBdrnmr(int32_t formatTarget, bool modeEnabled, wxWindow* parent);

  // The edited group for callers that keep one of their own; false for an unknown target.
  bool GetRoutenumFormat(RoutenumFormatData& data) const;
  CRoutenumFormValues& Values() { return m_values; }
  void OnFormButton(uint32_t id) override;
  // Runs the custom divider dialog; tests replace it (true: OK with the divider changed in place).
  static std::function<bool(wxWindow*, CCustomRoutenumDivider&)>& DividerRunner();

 protected:
  bool OnInitDialog() override;

 private:
  void Load();
  bool ReadAll() override { return m_controls.Read(m_values.Form()); }
  bool WriteAll(bool checkOnly) override;
  CRoutenumFormValues m_values;
};

class CDlgCustomRoutenumDivider : public CDwlayouterDialog {
 public:
  explicit CDlgCustomRoutenumDivider(wxWindow* parent = nullptr);
  CCustomRoutenumDivider m_divider;

  void OnOK() override;
  // Any change of a control: read, check, and show the example again.
  void OnChange(uint32_t id);
  wxWindow* Control(uint32_t id) const { return m_controls.Find(id); }
  const CDividerFormValues& Values() const { return m_values; }

 protected:
  bool OnInitDialog() override;

 private:
  bool ReadChecked();
  CDividerFormValues m_values;
  COptionFormControls m_controls;
};

}  // namespace dw::layouter
