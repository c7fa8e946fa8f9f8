#pragma once
// The specific infiltration capacity K of an infiltration inlet (m²) from the design head H and
// the inlet's size, by the empirical formulas of five inlet types. The coefficient tables are
// data: which formulas a type offers, the coefficients it starts with and those a change of
// the formula or of the a formula brings. The dialog (CPaneCalcDlg) shows a CInfiltrationForm
// and runs its changes; K itself is a pure function of the choices and the values.
#include <array>
#include <string>
#include <vector>

namespace dw::shaft {

enum : int {
  kInfilCylinderSideBottom = 0,
  kInfilCylinderBottom = 1,
  kInfilSquareSideBottom = 2,
  kInfilSquareBottom = 3,
  kInfilStreetInlet = 4,
  kInfilTypeCount = 5,
};

// The coefficients d to l, in that order.
enum : int { kCoefD, kCoefE, kCoefF, kCoefG, kCoefH, kCoefI, kCoefJ, kCoefK, kCoefL, kCoefCount };

struct InfiltrationValues {
  double K = 0, H = 1.5, D = 0, W = 0, L = 0;
  std::array<double, kCoefCount> coef{0.475, 0.945, 0, 6.07, 1.01, 0, 0, 2.57, -0.188};
};

// K for the type, the formula list's and the a formula list's selections; squares as x².
// No range checks: K may come out negative.
double ComputeInfiltrationK(int type, int formula, int aFormula, const InfiltrationValues& values);

// What the dialog shows besides the values: the lists with their selections and what is
// enabled. A type of -1 means the type list has no selection.
class CInfiltrationForm {
 public:
  CInfiltrationForm();

  InfiltrationValues values;
  int type = 0;
  int formula = 0;
  int aFormula = 0;
  std::vector<std::wstring> formulas;   // list 1001
  std::vector<std::wstring> aFormulas;  // list 1002
  std::wstring bFormula;                // list 1003, its one entry
  std::wstring cFormula;                // list 1005, its one entry
  bool cEnabled = true;
  std::array<bool, kCoefCount> coefEnabled{};
  bool dEnabled = true, wEnabled = false, lEnabled = false;

  // The type list's change: H back to 1.5 (D, W, L and K kept), the type's lists and
  // coefficients.
  void SelectType(int newType);
  // The formula list's change (types 0 and 2 only).
  void SelectFormula(int newFormula);
  // The a formula list's change (types 2 and 3 only).
  void SelectAFormula(int newAFormula);
  // The Calculation button: K from the values as they stand.
  void Calculate();
};

}  // namespace dw::shaft
