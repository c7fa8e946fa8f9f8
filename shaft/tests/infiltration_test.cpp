// The infiltration calculator: K of each inlet type and formula at H = 1.5 through the form's
// own changes of type, formula and a formula, and what a type change keeps.
#include <gtest/gtest.h>

#include <functional>

#include "shaft/model/infiltration.h"

namespace dw::shaft {
namespace {

TEST(InfiltrationCalculator, TheElevenValuesAtADesignHeadOfOnePointFive) {
  struct Case {
    const char* what;
    std::function<void(CInfiltrationForm&)> choose;
    double D, W, L, K;
  };
  const Case cases[] = {
      {"cylinder side and bottom, aH2 + bH + c", [](CInfiltrationForm&) {}, 1, 0, 0, 16.197},
      {"the opening state", [](CInfiltrationForm&) {}, 0, 0, 0, 3.45325},
      {"cylinder side and bottom, aH + b", [](CInfiltrationForm& f) { f.SelectFormula(1); }, 1, 0, 0, 15.4085},
      {"cylinder bottom", [](CInfiltrationForm& f) { f.SelectType(1); }, 1, 0, 0, 3.8525},
      {"square side and bottom, aH2 + bH + c", [](CInfiltrationForm& f) { f.SelectType(2); }, 0, 1, 0, 18.04675},
      {"square side and bottom, aH + b", [](CInfiltrationForm& f) { f.SelectType(2), f.SelectFormula(1); }, 0, 1, 0,
       15.969},
      {"then the second a formula chosen again",
       [](CInfiltrationForm& f) { f.SelectType(2), f.SelectFormula(1), f.SelectAFormula(1); }, 0, 1, 0, 15.9735},
      {"then the first a formula",
       [](CInfiltrationForm& f) { f.SelectType(2), f.SelectFormula(1), f.SelectAFormula(0); }, 0, 1, 0, 31.062},
      {"square bottom, first a formula", [](CInfiltrationForm& f) { f.SelectType(3); }, 0, 1, 0, 4.4605},
      {"square bottom, second a formula", [](CInfiltrationForm& f) { f.SelectType(3), f.SelectAFormula(1); }, 0, 1, 0,
       3.871},
      {"street inlet", [](CInfiltrationForm& f) { f.SelectType(4); }, 0, 1, 2, 24.392},
  };
  for (const Case& c : cases) {
    CInfiltrationForm form;
    c.choose(form);
    form.values.D = c.D;
    form.values.W = c.W;
    form.values.L = c.L;
    form.Calculate();
    EXPECT_NEAR(form.values.K, c.K, 1e-9) << c.what;
  }
}

TEST(InfiltrationCalculator, ChangesKeepWhatTheyShouldAndTheTwoRoutesToTheSecondAFormula) {
  CInfiltrationForm form;
  EXPECT_EQ(form.formulas.size(), 2u);
  EXPECT_TRUE(form.dEnabled);
  EXPECT_FALSE(form.wEnabled || form.lEnabled);
  EXPECT_FALSE(form.coefEnabled[kCoefF] || form.coefEnabled[kCoefI] || form.coefEnabled[kCoefJ]);
  form.values = {7, 2.5, 1, 2, 3, {}};
  form.SelectType(4);
  EXPECT_EQ(form.values.H, 1.5);
  EXPECT_EQ(form.values.K, 7);
  EXPECT_EQ(form.values.D, 1);
  EXPECT_EQ(form.values.W, 2);
  EXPECT_EQ(form.values.L, 3);
  EXPECT_TRUE(form.wEnabled && form.lEnabled);
  EXPECT_FALSE(form.dEnabled || form.cEnabled);
  EXPECT_FALSE(form.coefEnabled[kCoefK]);
  EXPECT_EQ(form.values.coef[kCoefK], 0.0);

  // d of the second a formula: -0.456 through the formula list, -0.453 through the a list.
  form.SelectType(2);
  form.SelectFormula(1);
  EXPECT_EQ(form.aFormula, 1);
  EXPECT_EQ(form.aFormulas.size(), 2u);
  EXPECT_DOUBLE_EQ(form.values.coef[kCoefD], -0.456);
  EXPECT_FALSE(form.cEnabled);
  form.SelectAFormula(1);
  EXPECT_DOUBLE_EQ(form.values.coef[kCoefD], -0.453);
  // The formula list of type 1 and 3 changes nothing; the a list of type 0 neither.
  form.SelectType(1);
  const auto before = form.values.coef;
  form.SelectFormula(0);
  form.SelectAFormula(0);
  EXPECT_EQ(form.values.coef, before);
  // A coefficient typed over counts, also a disabled one; K may be negative.
  form.SelectType(1);
  form.values.D = 1;
  form.values.coef[kCoefE] = -20;
  form.Calculate();
  EXPECT_LT(form.values.K, 0);
}

}  // namespace
}  // namespace dw::shaft
