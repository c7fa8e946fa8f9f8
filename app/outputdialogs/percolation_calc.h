#pragma once
// The two percolation calculators without their windows: the specific infiltration capacity K
// (m²) of an infiltration pipe, and of an infiltration inlet by five inlet types whose formulas
// and default coefficients the type, the K formula and the a formula select.
//
// Symbols: H design hydraulic head (m); D diameter, W width, L length of the facility (m);
// d..l the coefficients of the selected formulas. Pipe: K = aH + b, b = cW + d.
#include <array>
#include <string>
#include <vector>

namespace dw::outdlg {

// K = a·H + (c·W + d).
double PipePercolationK(double a, double h, double w, double c, double d);

class CMholePaneCalc {
 public:
  enum Coefficient { kD, kE, kF, kG, kH, kI, kJ, kK, kL, kCoefficients };
  enum Size { kDiameter, kWidth, kLength, kSizes };

  // Type 0 with the first formula, H 1.5 and D, W, L 0.
  CMholePaneCalc();

  // The type list (0 to 4): lists refilled, H back to 1.5, the type's coefficients; D, W and L
  // keep their values. Outside 0 to 4 nothing changes.
  void ChooseType(int type);
  // The K-formula list: acts for types 0 and 2 only.
  void ChooseFormula(int formula);
  // The a-formula list: acts for types 2 and 3 only.
  void ChooseAFormula(int formula);
  // K by the selected type and formulas; with no type K stays.
  void Calculate();

  int Type() const { return m_type; }
  int Formula() const { return m_formula; }
  int AFormula() const { return m_aFormula; }
  const std::vector<std::wstring>& FormulaList() const { return m_formulas; }
  const std::vector<std::wstring>& AList() const { return m_aList; }
  const std::vector<std::wstring>& BList() const { return m_bList; }
  const std::vector<std::wstring>& CList() const { return m_cList; }
  bool IsCListEnabled() const { return m_cEnabled; }
  bool IsCoefficientEnabled(Coefficient c) const { return m_coefOn[c]; }
  bool IsSizeEnabled(Size s) const { return m_sizeOn[s]; }

  double k = 0;
  double h = 1.5;
  std::array<double, kSizes> size{};             // D, W, L
  std::array<double, kCoefficients> coef{};      // d .. l

 private:
  void SetCoefficients(const double (&values)[kCoefficients]);
  void SetCoefficients(int first, int count, const double* values);

  int m_type = 0;
  int m_formula = 0;
  int m_aFormula = 0;
  std::vector<std::wstring> m_formulas, m_aList, m_bList, m_cList;
  bool m_cEnabled = true;
  std::array<bool, kCoefficients> m_coefOn{};
  std::array<bool, kSizes> m_sizeOn{};
};

}  // namespace dw::outdlg
