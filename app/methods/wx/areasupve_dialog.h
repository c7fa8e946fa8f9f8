#pragma once
// The assumed flow velocity dialog (template 902): one velocity for main and one for branch
// lines, or a grid of additional areas with their velocity, over CalcAreasupveForm. The grid's
// row wrappers belong to the form; the dialog hosts the grid itself.
#include <string>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/methods/velocity_forms.h"

class wxButton;
class wxRadioButton;
class wxTextCtrl;

namespace dw::methods {

class CDlgCalcAreasupve : public CDlgParentGrid {
 public:
  enum : int { IDC_PER_LINE = 10053, IDC_PER_AREA = 10054, IDC_MAIN = 10000, IDC_SUB = 10001, IDC_GRID = 10073,
               IDC_GRID_GROUP = 10017 };
  // "Add" and "Delete" give the grid's Add Row (33321) and Delete Row (33190); those ids lie
  // beyond the toolkit's window ids, so the buttons carry ids of their own.
  wxButton* AddButton() const { return m_add; }
  wxButton* DeleteButton() const { return m_delete; }
  CDlgCalcAreasupve(wxWindow* parent, const CHxRyutatu& data, const std::wstring& methodName);
  ~CDlgCalcAreasupve() override;
  CalcAreasupveForm& Form() { return m_form; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void ReadTexts();
  void OnDesignationMode(int mode);

  CalcAreasupveForm m_form;
  wxRadioButton* m_perLine = nullptr;
  wxRadioButton* m_perArea = nullptr;
  wxTextCtrl* m_main = nullptr;
  wxTextCtrl* m_sub = nullptr;
  wxButton* m_add = nullptr;
  wxButton* m_delete = nullptr;
};

}  // namespace dw::methods
