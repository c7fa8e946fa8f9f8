#pragma once
// Dialog 152, the infiltration calculator: the inlet type, the formula and the coefficient
// formulas, the design head, the inlet's size and the coefficients d to l, with Calculation.
// Its rules are the headless CInfiltrationForm; the dialog reads its boxes into the form before
// every change (stopping at a box that is no number, which keeps its value) and shows the form
// again after it. On OK the K of the box is the answer, typed or calculated.
#include <array>

#include <wx/dialog.h>

#include "shaft/model/infiltration.h"

class wxChoice;
class wxTextCtrl;
class wxWindow;

class CPaneCalcDlg : public wxDialog {
 public:
  enum : int {
    IDD = 152,
    IDC_TYPE = 1000,
    IDC_FORMULA = 1001,
    IDC_A_FORMULA = 1002,
    IDC_B_FORMULA = 1003,
    IDC_C_FORMULA = 1005,
    IDC_CALCULATE = 1018,
    IDC_K = 1035,
    IDC_H = 1006,
    IDC_D = 1008,
    IDC_W = 1011,
    IDC_L = 1014,
  };
  static constexpr int kCoefficientIds[dw::shaft::kCoefCount] = {1017, 1020, 1022, 1024, 1026,
                                                                 1028, 1030, 1032, 1034};

  explicit CPaneCalcDlg(wxWindow* parent);

  double GetK() const { return m_form.values.K; }
  const dw::shaft::CInfiltrationForm& GetForm() const { return m_form; }
  // The handlers of the three lists and the button (the tests run them directly).
  void OnTypeChanged(int type);
  void OnFormulaChanged(int formula);
  void OnAFormulaChanged(int aFormula);
  void OnCalculate();
  bool TransferDataFromWindow() override;
  bool TransferDataToWindow() override;

 private:
  // Reads the boxes in use in the order K, H, D, W, L, d to l. tell (OK, Calculate): false at the
  // first that is no number, refused by name; else such a box quietly keeps its value.
  bool ReadBoxes(bool tell);
  void ShowForm();

  dw::shaft::CInfiltrationForm m_form;
  wxChoice* m_type = nullptr;
  wxChoice* m_formula = nullptr;
  wxChoice* m_aFormula = nullptr;
  wxChoice* m_bFormula = nullptr;
  wxChoice* m_cFormula = nullptr;
  wxWindow* m_cLabel = nullptr;
  wxTextCtrl* m_k = nullptr;
  wxTextCtrl* m_h = nullptr;
  std::array<wxTextCtrl*, 3> m_size{};          // D, W, L
  std::array<std::array<wxWindow*, 2>, 3> m_sizeExtras{};  // label and unit of D, W, L
  std::array<wxTextCtrl*, dw::shaft::kCoefCount> m_coef{};
  std::array<wxWindow*, dw::shaft::kCoefCount> m_coefLabel{};
};
