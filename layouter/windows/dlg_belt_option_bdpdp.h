#pragma once
// CDlgBeltOptionBdpdp: the display options of a "Display Conduits" band or range-value item
// (layouter/model/conduit_form.h). "Detail..." opens the route-number dialog on a copy that
// holds the route-number format the dialog shows, so a second press starts from the first
// one's result.
#include "layouter/model/conduit_form.h"
#include "layouter/windows/dlg_belt_option_form.h"

namespace dw::layouter {

class CDlgBeltOptionBdpdp : public TBeltOptionFormDialog<CDlgBeltOption> {
 public:
  // item: the dialog edits the range-value item copy.
  explicit CDlgBeltOptionBdpdp(bool item = false, wxWindow* parent = nullptr);
  void OnFormButton(uint32_t id) override;
  CConduitFormValues& Values() { return m_values; }

 protected:
  bool OnInitDialog() override;

 private:
  bool ReadAll() override { return m_controls.Read(m_values.Form()); }
  bool WriteAll(bool checkOnly) override;
  CConduitFormValues m_values;
};

}  // namespace dw::layouter
