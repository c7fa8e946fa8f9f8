#pragma once
// The storm method editors' windows over their headless forms: the five closed-formula editors
// (rational methods 1-3, experimental, linear), the river flow editor with its table of
// drainage areas and concentration times, and the combined flow editor with its table of storm
// methods per drainage area. The formulas are shown as pictures the program draws itself.
#include <memory>
#include <string>
#include <vector>

#include "app/methods/calc_area_grid.h"
#include "app/methods/river_multi_forms.h"
#include "app/methods/storm_formula_form.h"
#include "app/methods/wx/method_dialogs.h"

class wxBitmap;
class wxButton;
class wxSizerItem;
class wxStaticBitmap;

namespace dw {
class CUGWindow;
}

namespace dw::methods {

// A formula as a picture: the text in an italic serif face on white, framed.
wxBitmap DrawFormulaPicture(const wxString& formula);
// The formula texts of the pictures: the planned storm flow and, when the method has one, the
// rainfall intensity, by template (898, 918, 919, 899, 900, 901).
wxString FlowFormulaText(int templateId);
wxString IntensityFormulaText(int templateId);

// A grid of area rows hosted in a dialog that is no grid dialog: the rows, the grid over them
// and its window. The window goes first when the host goes.
class CAreaGridHost {
 public:
  CAreaGridHost(int form, const std::wstring& ownerName);
  ~CAreaGridHost();
  // Copies of the rows, handed to the grid; then the window in the parent.
  template <class Row>
  void SetRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) m_rows.push_back(std::make_unique<Row>(row));
  }
  CUGWindow* CreateWindow(wxWindow* parent, int id);
  CCalcAreaGrid& Grid() { return *m_grid; }
  CUGWindow* Window() const { return m_window; }
  // Every row of the list in list order, logically deleted ones included.
  template <class Row>
  std::vector<Row> Collect() const {
    std::vector<Row> rows;
    for (const auto& row : m_rows)
      if (const auto* typed = dynamic_cast<const Row*>(row.get())) rows.push_back(*typed);
    return rows;
  }

 private:
  CCalcAreaGrid::RowList m_rows;  // declared before the grid, which points into it
  std::unique_ptr<CCalcAreaGrid> m_grid;
  CUGWindow* m_window = nullptr;
};

// The closed-formula editors: the constants of the form in their control ids, the time unit
// radios (898) and the flag (898, 899), the coefficient set and the concentration-time block.
class CDlgCalcUsuiFormula : public CCalcRatioRyutatuDialog {
 public:
  enum : int { IDC_MINUTES = 10053, IDC_HOURS = 10054, IDC_FLAG = 10033, IDC_FLOW_PICTURE = 10012,
               IDC_INTENSITY_PICTURE = 10018 };
  CalcUsuiForm& Usui() { return m_usui; }

 protected:
  CDlgCalcUsuiFormula(wxWindow* parent, const CHxQr& copy, const std::wstring& title);
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CalcUsuiForm m_usui;
  std::vector<wxTextCtrl*> m_constants;
  wxRadioButton* m_minutes = nullptr;
  wxRadioButton* m_hours = nullptr;
  wxCheckBox* m_flag = nullptr;
};

// Rational method 1 (898), 2 (918) and 3 (919) by the rational type, experimental (899) and
// linear curve (900).
class CDlgCalcUsui1 final : public CDlgCalcUsuiFormula {
 public:
  CDlgCalcUsui1(wxWindow* parent, const CHxQrrational& copy, const std::wstring& title)
      : CDlgCalcUsuiFormula(parent, copy, title) {}
};
class CDlgCalcUsui6 final : public CDlgCalcUsuiFormula {
 public:
  CDlgCalcUsui6(wxWindow* parent, const CHxQrrational& copy, const std::wstring& title)
      : CDlgCalcUsuiFormula(parent, copy, title) {}
};
class CDlgCalcUsui7 final : public CDlgCalcUsuiFormula {
 public:
  CDlgCalcUsui7(wxWindow* parent, const CHxQrrational& copy, const std::wstring& title)
      : CDlgCalcUsuiFormula(parent, copy, title) {}
};
class CDlgCalcUsui2 final : public CDlgCalcUsuiFormula {
 public:
  CDlgCalcUsui2(wxWindow* parent, const CHxQrexperiment& copy, const std::wstring& title)
      : CDlgCalcUsuiFormula(parent, copy, title) {}
};
class CDlgCalcUsui3 final : public CDlgCalcUsuiFormula {
 public:
  CDlgCalcUsui3(wxWindow* parent, const CHxQrline& copy, const std::wstring& title)
      : CDlgCalcUsuiFormula(parent, copy, title) {}
};
// The editor of a closed-formula method by its kind and rational type; null for a method
// without one (a rational method of another type).
std::unique_ptr<CDlgCalcUsuiFormula> MakeStormFormulaEditor(wxWindow* parent, const CHxQr& copy,
                                                            const std::wstring& title);

// The river flow editor (901).
class CDlgCalcUsui4 : public CCalcRatioRyutatuDialog {
 public:
  enum : int { IDC_G = 10001, IDC_A = 10002, IDC_M = 10003, IDC_B = 10004, IDC_TIME_BY_AREA = 10033,
               IDC_GRID = 10073 };
  CDlgCalcUsui4(wxWindow* parent, const CHxQrriver& copy, const std::wstring& title);
  ~CDlgCalcUsui4() override;
  CalcRiverForm& River() { return m_river; }
  CCalcAreaGrid& Grid() { return m_grid.Grid(); }
  // "Add" and "Delete" give the grid's Add Row and Delete Row; the toolkit refuses those
  // commands' ids for buttons, so they carry ids of their own.
  wxButton* AddButton() const { return m_add; }
  wxButton* DeleteButton() const { return m_delete; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void ReadConstants();
  void OnTimeByArea();
  CalcRiverForm m_river;
  CAreaGridHost m_grid;
  wxTextCtrl* m_edits[4] = {};
  wxCheckBox* m_timeByArea = nullptr;
  wxButton* m_add = nullptr;
  wxButton* m_delete = nullptr;
};

// The combined flow editor (903) with its toolbar (244): Add, Delete, cursor down, OK, Cancel.
class CDlgCalcUsui5 : public CCalcDialog {
 public:
  enum : int { IDC_MAX_METHOD = 10044, IDC_GRID = 10073 };
  static constexpr uint32_t kToolbar = 244;
  CDlgCalcUsui5(wxWindow* parent, const CHxQrmulti& copy, std::vector<std::wstring> stormNames,
                const std::wstring& title);
  ~CDlgCalcUsui5() override;
  CalcMultiForm& Multi() { return m_multi; }
  CCalcAreaGrid& Grid() { return m_grid.Grid(); }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CalcMultiForm m_multi;
  CAreaGridHost m_grid;
  wxChoice* m_max = nullptr;
  wxSizerItem* m_toolbarRoom = nullptr;
};

// Registers the method dialogs' toolbars (244 here, 246 of the method list) once.
void RegisterMethodToolbars();

}  // namespace dw::methods
