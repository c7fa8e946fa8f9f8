#pragma once
// The two small dialogs of the longitudinal parameters over their headless forms: the
// calculated digits (813: the slope's digits with a wrapping spin and its rounding, the other
// items in the digit grid) and the subsidy auto settings (909). The opener gives each a copy
// and writes the copy back after OK.
#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/methods/calc_fig_grid.h"
#include "app/methods/digit_aid_forms.h"

class CObjectManager;
class wxCheckBox;
class wxChoice;
class wxSpinButton;
class wxTextCtrl;

namespace dw::methods {

class CDlgCalcFig : public CDlgParentGrid {
 public:
  enum : int { IDC_GRID = 10073, IDC_SLOPE = 10183, IDC_ROUNDING = 10184, IDC_SPIN = 10185 };
  CDlgCalcFig(wxWindow* parent, const CHxCalcFig& holder);
  CalcFigForm& Form() { return m_form; }
  CCalcFigGrid& Grid() { return *m_grid; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OnSpin(int step);
  CalcFigForm m_form;
  CCalcFigGrid* m_grid = nullptr;  // owned by the base
  wxTextCtrl* m_slope = nullptr;
  wxSpinButton* m_spin = nullptr;
  wxChoice* m_rounding = nullptr;
};

class CDlgAidParam : public CHxResizeDialog {
 public:
  enum : int { IDC_AID = 10616, IDC_IN_AREA = 10194, IDC_PIPE_SIZE = 10617, IDC_OUTFLOW = 10618, IDC_AREA = 10620 };
  CDlgAidParam(wxWindow* parent, const CHxAidData& data);
  AidParamForm& Form() { return m_form; }
  // The copy with the values of the last OK.
  const CHxAidData& GetAidData() const { return m_form.GetAidData(); }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  AidParamForm m_form;
  wxCheckBox* m_aid = nullptr;
  wxCheckBox* m_inArea = nullptr;
  wxTextCtrl* m_edits[3] = {};  // pipe size, outflow, area
};

// The two buttons of the longitudinal parameters for a web. "Computation digit..." (10026): the
// web's digit record in 813, written back on OK. "Subsidy/No Subsidy auto mode..." (10028): 909
// on the web's criteria as the document read them, written into the web on OK. Each returns
// whether it wrote (the caller marks the document modified).
bool EditCalculatedDigits(wxWindow* parent, CObjectManager& store, int32_t webId);
bool EditSubsidySettings(wxWindow* parent, CObjectManager& store, int32_t webId, const CHxAidData& current);

}  // namespace dw::methods
