#pragma once
// CDlgGeneralDraw: the entire-drawing dialog ("Entire drawing setting", template 904) over the
// headless model of layouter/model/general_draw_model.h, and the entry to the route table
// (CDlgRTable), the inserted figures (CDlgInDxf) and texts (CDlgInText) and the drawing setup
// sheet (CDlgOtherDraw2). Each further dialog works on a copy; what it confirms is taken into
// the model, which the setup command of 32827 writes back after OK with a change.
#include <cstdint>

#include "layouter/model/general_draw_model.h"
#include "layouter/windows/dlg_belt_option_form.h"

namespace dw::layouter {

class CDlgGeneralDraw : public TBeltOptionFormDialog<CDlgBeltOption> {
 public:
  explicit CDlgGeneralDraw(wxWindow* parent = nullptr);
  // The working data: the caller fills it before ShowModal and reads it after OK.
  CGeneralDrawModel& Model() { return m_model; }
  void GetFormdat(CHxDrawFormdat& format) const override { format = m_model.format; }
  void OnFormButton(uint32_t id) override;

  void OnRouteTable();
  void OnInsertGraphic();
  void OnInsertText();
  void OnOtherRepresentations();

 protected:
  bool OnInitDialog() override;

 public:
  void OnCancel() override;

 private:
  // A click on a frame check or a scale-bar symbol takes only the toggles' states; OK, Cancel
  // and the underline checks read every control.
  bool ReadAll() override;
  bool m_cancelling = false;
  bool WriteAll(bool checkOnly) override { return checkOnly ? m_model.Compare() : m_model.Save(); }

  CGeneralDrawModel m_model;
};

// Makes command 32827 ("Drawing Setup...") open the dialog on the format and the inserted
// figures and texts, and write them back after OK with a change.
void RegisterGeneralDrawDialog();

}  // namespace dw::layouter
