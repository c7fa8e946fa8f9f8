// The specific infiltration capacity of an infiltration inlet by the formulas of five inlet types.
#include "shaft/model/infiltration.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace dw::shaft {

namespace {

// A coefficient row: the values d to l, "off" ones as empty (set to 0 and disabled).
using CoefRow = std::array<std::optional<double>, kCoefCount>;
constexpr std::nullopt_t off = std::nullopt;

// What choosing a type puts into the form: the two formula lists, the single b and c texts, which
// inputs are enabled and the starting coefficients.
struct InfilTypeSpec {
  std::vector<std::wstring> formulas;
  std::vector<std::wstring> aFormulas;
  const wchar_t* bFormula;
  bool cEnabled;
  const wchar_t* cFormula;
  bool d, w, l;  // sizes enabled
  CoefRow coef;
};

// The type is used as an index without a check, so callers must test it first. The rows have to
// stay in the order of the kInfil type numbers.
const InfilTypeSpec& InfilType(int type) {
  static const InfilTypeSpec kTypes[kInfilTypeCount] = {
      {{L"K = aH2 + bH +c", L"K = aH + b"}, {L"a = dD + e"}, L"b = gD + h", true, L"c = kD + l", true, false, false,
       {0.475, 0.945, off, 6.07, 1.01, off, off, 2.57, -0.188}},
      {{L"K = aH + b"}, {L"a = dD + e"}, L"b = gD2 + hD + i", false, L"c = kD + l", true, false, false,
       {1.497, -0.1, off, 1.13, 0.638, -0.011, off, off, off}},
      {{L"K = aH2 + bH +c", L"K = aH + b"}, {L"a = dW + e"}, L"b = gW + h", true, L"c = kW + l", false, true, false,
       {0.12, 0.985, off, 7.837, 0.82, off, off, 2.858, -0.283}},
      {{L"K = aH + b"}, {L"a = dW + e", L"a = dW2 + eW + f"}, L"b = gW2 + hW + i", false, L"c = kW + l", false, true,
       false, {1.676, -0.137, off, 1.496, 0.671, -0.015, off, off, off}},
      {{L"K = aH + b"}, {L"a = dL + (eW + f)"}, L"b = (gW + h)L + (iW + j)", false, L"c = kW + l", false, true, true,
       {3.297, 1.971, 4.663, 1.401, 0.684, 1.214, -0.834, off, off}},
  };
  return kTypes[type];
}

// The second formula ("K = aH + b") of types 0 and 2.
const CoefRow kInfilType0Linear = {6.244, 2.853, off, 0.93, 1.606, -0.773, off, off, off};
const CoefRow kInfilType2Linear = {-0.456, 8.289, 0.753, 1.458, 1.27, 0.362, off, off, off};

// The a formulas of types 2 and 3: d to i (j, k and l stay as they are).
struct InfilARow {
  int type, aFormula;
  std::array<std::optional<double>, 6> coef;
};
const InfilARow kInfilARows[] = {
    {2, 0, {0.747, 21.355, off, 1.263, 4.295, -7.649}},
    {2, 1, {-0.453, 8.289, 0.753, 1.458, 1.27, 0.362}},
    {3, 0, {1.676, -0.137, off, 1.496, 0.671, -0.015}},
    {3, 1, {-0.204, 3.166, -1.936, 1.345, 0.736, 0.251}},
};

double Square(double x) { return std::pow(x, 2.0); }

}  // namespace

// Each case works out a and b, and c where the formula is quadratic, from the inlet's size, then
// puts in the head H. Only the choices and values passed in are used, and nothing is changed.
double ComputeInfiltrationK(int type, int formula, int aFormula, const InfiltrationValues& v) {
  const auto& c = v.coef;
  const double d = c[kCoefD], e = c[kCoefE], f = c[kCoefF], g = c[kCoefG], h = c[kCoefH], i = c[kCoefI],
               j = c[kCoefJ], k = c[kCoefK], l = c[kCoefL];
  switch (type) {
    case kInfilCylinderSideBottom: {
      const double a = d * v.D + e;
      // With the starting coefficients, D = 1 and H = 1.5: a = 1.42, b = 7.08 and c = 2.382, so K
      // = 3.195 + 10.62 + 2.382 = 16.197.
      if (formula == 0) return a * Square(v.H) + (g * v.D + h) * v.H + (k * v.D + l);
      return a * v.H + (g * Square(v.D) + h * v.D + i);
    }
    case kInfilCylinderBottom: return (d * v.D + e) * v.H + (g * Square(v.D) + h * v.D + i);
    case kInfilSquareSideBottom:
      if (formula == 0) return (d * v.W + e) * Square(v.H) + (g * v.W + h) * v.H + (k * v.W + l);
      // The linear formula of this type has the same form as that of the square bottom inlet, so
      // both share the code below; only their coefficients differ.
      [[fallthrough]];
    case kInfilSquareBottom: {
      const double a = aFormula == 0 ? d * v.W + e : d * Square(v.W) + e * v.W + f;
      return a * v.H + (g * Square(v.W) + h * v.W + i);
    }
    // Here a and b depend on both L and W. With the starting coefficients, L = W = 0.5 and H =
    // 1.5: a = 7.297 and b = 0.46525, so K is about 11.41.
    case kInfilStreetInlet: return (d * v.L + (e * v.W + f)) * v.H + ((g * v.W + h) * v.L + (i * v.W + j));
    // An unknown type gives back the K already held.
    default: return v.K;
  }
}

CInfiltrationForm::CInfiltrationForm() { SelectType(0); }

namespace {

template <size_t N>
void InfilApply(const std::array<std::optional<double>, N>& row, InfiltrationValues& values,
                std::array<bool, kCoefCount>& enabled) {
  for (size_t n = 0; n < N; ++n) {
    // An "off" coefficient becomes 0 as well as disabled, so no value from the previous choice
    // stays behind in it.
    values.coef[n] = row[n].value_or(0.0);
    enabled[n] = row[n].has_value();
  }
}

}  // namespace

void CInfiltrationForm::SelectType(int newType) {
  // A number outside the types leaves the whole form as it was.
  if (newType < 0 || newType >= kInfilTypeCount) return;
  const InfilTypeSpec& spec = InfilType(newType);
  type = newType;
  values.H = 1.5;
  formulas = spec.formulas;
  aFormulas = spec.aFormulas;
  // Both selections return to the first entry along with the new lists, as an old index could lie
  // past the end of a shorter list.
  formula = 0;
  aFormula = 0;
  bFormula = spec.bFormula;
  cFormula = spec.cFormula;
  cEnabled = spec.cEnabled;
  dEnabled = spec.d;
  wEnabled = spec.w;
  lEnabled = spec.l;
  InfilApply(spec.coef, values, coefEnabled);
}

void CInfiltrationForm::SelectFormula(int newFormula) {
  // Only these two types offer a second formula.
  if (type != kInfilCylinderSideBottom && type != kInfilSquareSideBottom) return;
  if (newFormula < 0 || newFormula >= static_cast<int>(formulas.size())) return;
  formula = newFormula;
  const bool sized = type == kInfilSquareSideBottom;
  if (formula == 0) {
    // The first formula brings back the type's starting texts and coefficients, so values typed
    // over them are lost.
    const InfilTypeSpec& spec = InfilType(type);
    if (sized) aFormulas = spec.aFormulas, aFormula = 0;
    bFormula = spec.bFormula;
    cEnabled = true;
    InfilApply(spec.coef, values, coefEnabled);
    return;
  }
  if (sized) {
    aFormulas = {L"a = dW + e", L"a = dW2 + eW + f"};
    // The quadratic a formula is preselected because the coefficients applied below include an f,
    // which the linear one does not use.
    aFormula = 1;
    bFormula = L"b = gW2 + hW + i";
  } else {
    bFormula = L"b = gD2 + hD + i";
  }
  // K = aH + b has no c term, and the linear rows switch k and l off to match.
  cEnabled = false;
  InfilApply(sized ? kInfilType2Linear : kInfilType0Linear, values, coefEnabled);
}

void CInfiltrationForm::SelectAFormula(int newAFormula) {
  if (type != kInfilSquareSideBottom && type != kInfilSquareBottom) return;
  // The list in the form decides what is valid: while it has a single entry, only index 0 gets
  // through.
  if (newAFormula < 0 || newAFormula >= static_cast<int>(aFormulas.size())) return;
  aFormula = newAFormula;
  for (const InfilARow& row : kInfilARows) {
    if (row.type != type || row.aFormula != std::min(aFormula, 1)) continue;
    for (size_t n = 0; n < row.coef.size(); ++n) {
      values.coef[n] = row.coef[n].value_or(0.0);
      coefEnabled[n] = row.coef[n].has_value();
    }
  }
}

void CInfiltrationForm::Calculate() {
  // With no type selected, K keeps its last value.
  if (type < 0 || type >= kInfilTypeCount) return;
  values.K = ComputeInfiltrationK(type, formula, aFormula, values);
}

}  // namespace dw::shaft
