// The specific infiltration capacity of an infiltration pipe and of an infiltration inlet, without
// windows.
#include "app/outputdialogs/percolation_calc.h"

#include <cmath>
#include <limits>

namespace dw::outdlg {

namespace {

// A coefficient that the formula does not use: its row is off and its value 0.
constexpr double kOff = std::numeric_limits<double>::quiet_NaN();

// Computes the capacity K for a pipe with one formula and for an inlet with a set of selectable
// formulas. ChooseType loads a type's lists, flags and coefficients; ChooseFormula and
// ChooseAFormula then swap in the set for another formula, and Calculate reads the current state
// and stores the result in k. The choices overwrite coefficients, so values entered by hand must
// be set after them, and Calculate must run last.
constexpr const wchar_t* kQuadratic = L"K = aH2 + bH +c";
constexpr const wchar_t* kLinear = L"K = aH + b";

// What a type starts with: the selectable formula texts, the sizes it uses and its coefficients in
// the order d to l, with kOff for an unused one.
struct TypeSetting {
  std::vector<std::wstring> formulas, a, b, c;
  int aSelected;
  bool cEnabled;
  bool sizes[CMholePaneCalc::kSizes];
  double coef[CMholePaneCalc::kCoefficients];
};

const TypeSetting& TypeSettings(int type) {
  static const TypeSetting kTypes[] = {
      {{kQuadratic, kLinear}, {L"a = dD + e"}, {L"b = gD + h"}, {L"c = kD + l"}, 0, true, {true, false, false},
       {0.475, 0.945, kOff, 6.07, 1.01, kOff, kOff, 2.57, -0.188}},
      {{kLinear}, {L"a = dD + e"}, {L"b = gD2 + hD + i"}, {L"c = kD + l"}, 0, false, {true, false, false},
       {1.497, -0.1, kOff, 1.13, 0.638, -0.011, kOff, kOff, kOff}},
      {{kQuadratic, kLinear}, {L"a = dW + e"}, {L"b = gW + h"}, {L"c = kW + l"}, 0, true, {false, true, false},
       {0.12, 0.985, kOff, 7.837, 0.82, kOff, kOff, 2.858, -0.283}},
      {{kLinear}, {L"a = dW + e", L"a = dW2 + eW + f"}, {L"b = gW2 + hW + i"}, {L"c = kW + l"}, 0, false,
       {false, true, false}, {1.676, -0.137, kOff, 1.496, 0.671, -0.015, kOff, kOff, kOff}},
      {{kLinear}, {L"a = dL + (eW + f)"}, {L"b = (gW + h)L + (iW + j)"}, {L"c = kW + l"}, 0, false,
       {false, true, true}, {3.297, 1.971, 4.663, 1.401, 0.684, 1.214, -0.834, kOff, kOff}}};
  // The index is not checked here; ChooseType lets only 0 to 4 through.
  return kTypes[type];
}

double Sq(double v) { return std::pow(v, 2); }

}  // namespace

double PipePercolationK(double a, double h, double w, double c, double d) { return a * h + (c * w + d); }

// Starting from type 0 gives the lists, flags and coefficients a consistent state before any
// choice is made.
CMholePaneCalc::CMholePaneCalc() { ChooseType(0); }

void CMholePaneCalc::SetCoefficients(const double (&values)[kCoefficients]) { SetCoefficients(0, kCoefficients, values); }

void CMholePaneCalc::SetCoefficients(int first, int count, const double* values) {
  for (int i = 0; i < count; ++i) {
    // NaN is unequal even to itself, so isnan is needed to spot kOff. Storing 0 keeps it out of
    // the sums, where a single NaN would turn K into NaN.
    const bool on = !std::isnan(values[i]);
    coef[static_cast<std::size_t>(first + i)] = on ? values[i] : 0.0;
    m_coefOn[static_cast<std::size_t>(first + i)] = on;
  }
}

void CMholePaneCalc::ChooseType(int type) {
  if (type < 0 || type > 4) return;
  const TypeSetting& setting = TypeSettings(type);
  m_type = type;
  m_formula = 0;
  m_aFormula = setting.aSelected;
  m_formulas = setting.formulas;
  m_aList = setting.a;
  m_bList = setting.b;
  m_cList = setting.c;
  m_cEnabled = setting.cEnabled;
  for (int s = 0; s < kSizes; ++s) m_sizeOn[static_cast<std::size_t>(s)] = setting.sizes[s];
  // The head returns to 1.5 with each type change, while the sizes and the last k stay as they
  // were.
  h = 1.5;
  SetCoefficients(setting.coef);
}

void CMholePaneCalc::ChooseFormula(int formula) {
  // Only types 0 and 2 list two formulas; for the others the call changes nothing.
  if ((m_type != 0 && m_type != 2) || formula < 0 || formula > 1) return;
  m_formula = formula;
  if (m_type == 0 && formula == 0) {
    m_bList = {L"b = gD + h"};
    m_cEnabled = true;
    SetCoefficients({0.475, 0.945, kOff, 6.07, 1.01, kOff, kOff, 2.57, -0.188});
  } else if (m_type == 0) {
    m_bList = {L"b = gD2 + hD + i"};
    m_cEnabled = false;
    SetCoefficients({6.244, 2.853, kOff, 0.93, 1.606, -0.773, kOff, kOff, kOff});
  } else if (formula == 0) {
    m_aList = {L"a = dW + e"};
    m_aFormula = 0;
    m_bList = {L"b = gW + h"};
    m_cEnabled = true;
    SetCoefficients({0.12, 0.985, kOff, 7.837, 0.82, kOff, kOff, 2.858, -0.283});
  } else {
    m_aList = {L"a = dW + e", L"a = dW2 + eW + f"};
    // The linear form starts with the second a formula, so the coefficients below must be the set
    // for a = dW2 + eW + f.
    m_aFormula = 1;
    m_bList = {L"b = gW2 + hW + i"};
    m_cEnabled = false;
    SetCoefficients({-0.456, 8.289, 0.753, 1.458, 1.27, 0.362, kOff, kOff, kOff});
  }
}

void CMholePaneCalc::ChooseAFormula(int formula) {
  if ((m_type != 2 && m_type != 3) || formula < 0 || formula >= static_cast<int>(m_aList.size())) return;
  m_aFormula = formula;
  static const double kSix[2][2][6] = {
      {{0.747, 21.355, kOff, 1.263, 4.295, -7.649}, {-0.453, 8.289, 0.753, 1.458, 1.27, 0.362}},
      {{1.676, -0.137, kOff, 1.496, 0.671, -0.015}, {-0.204, 3.166, -1.936, 1.345, 0.736, 0.251}}};
  // Replaces d to i only; j, k and l keep their values.
  SetCoefficients(kD, 6, kSix[m_type == 2 ? 0 : 1][formula]);
}

void CMholePaneCalc::Calculate() {
  const double D = size[kDiameter], W = size[kWidth], L = size[kLength];
  // The coefficients h and k are named hh and kk here because h and k are the members for head and
  // result.
  const double d = coef[kD], e = coef[kE], f = coef[kF], g = coef[kG], hh = coef[kH], i = coef[kI], j = coef[kJ],
               kk = coef[kK], l = coef[kL];
  switch (m_type) {
    case 0:
      // With D = 0.3, h = 1.5 and the initial coefficients, a = 1.0875, b = 2.831 and c = 0.583,
      // so k = 2.446875 + 4.2465 + 0.583, about 7.276.
      k = m_formula == 0 ? Sq(h) * (d * D + e) + (g * D + hh) * h + (kk * D + l)
                         : (d * D + e) * h + (g * Sq(D) + hh * D + i);
      break;
    case 1: k = (d * D + e) * h + (g * Sq(D) + hh * D + i); break;
    case 2:
      if (m_formula == 0)
        k = Sq(h) * (d * W + e) + (g * W + hh) * h + (kk * W + l);
      else
        k = (m_aFormula == 0 ? d * W + e : d * Sq(W) + e * W + f) * h + (g * Sq(W) + hh * W + i);
      break;
    case 3: k = (m_aFormula == 0 ? d * W + e : d * Sq(W) + e * W + f) * h + (g * Sq(W) + hh * W + i); break;
    case 4: k = (d * L + e * W + f) * h + ((g * W + hh) * L + (i * W + j)); break;
    default: break;
  }
}

}  // namespace dw::outdlg
