// Every rounding function of the suite on the same edge values: the column rule of the engines,
// the base library's and the bands' must agree to the last bit, as they share one order of
// operations; the level rule multiplies first and keeps its own last bit.
#include <gtest/gtest.h>

#include <cmath>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "drawing/bands/belt_rounding.h"
#include "drawing/page/draw_page.h"
#include "solver/design/profile_sim.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/span/span_cale.h"

namespace {

class SpanRules : public CSpanCale {
 public:
  using CSpanCale::FRoundCol;
};

TEST(RoundingSuite, EveryRuleOnTheEdgeValues) {
  struct Case {
    double x;
    int digits;
    int mode;
    double expected;
  };
  const Case cases[] = {
      {2.349999, 2, 1, 2.35},    {2.3499999, 2, 1, 2.35},   {2.3499999, 2, 0, 2.35},   {2.349999, 2, 2, 2.35},
      {2.349, 2, 1, 2.34},       {2.345, 2, 0, 2.35},       {2.34499, 2, 0, 2.34},     {2.3400001, 2, 2, 2.34},
      {-2.349999, 2, 1, -2.35},  {-2.3499999, 2, 0, -2.35}, {-2.5, 0, 0, -2},          {-2.5, 0, 1, -3},
      {-2.5, 0, 2, -2},          {-1.26, 1, 1, -1.3},       {12.5, -1, 0, 13},         {0.00851, 3, 0, 0.009},
      {2.349999, 2, 3, 2.349999}, {2.349999, 2, 4, 2.349999}, {-2.5, 0, -1, -2.5},     {2.3499999, 2, 7, 2.3499999},
      {-1.25, 1, 0, -1.2},       {-1.21, 1, 1, -1.3},       {7.6, 0, 0, 8.0},          {7.6, -1, 0, 8.0},
  };
  const SpanRules span;
  const CProfileDrawPage page;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " digits " << c.digits << " mode " << c.mode);
    const double reference = zun_round_double(c.x, c.digits, c.mode);
    EXPECT_NEAR(c.expected, reference, 1e-12);
    EXPECT_EQ(reference, CProfileSim::FRoundCol(c.x, c.digits, c.mode));
    EXPECT_EQ(reference, CProSimCommon::FRoundCol(c.x, c.digits, c.mode));
    EXPECT_EQ(reference, SpanRules::FRoundCol(c.x, c.digits, c.mode));
    EXPECT_EQ(reference, page.FRoundCol(c.x, c.digits, c.mode));
    EXPECT_EQ(reference, CRounding(c.digits, c.mode).CalcRounding(c.x));
    // A correction of + 0 rounds by its own mode with the rounding's digits.
    EXPECT_EQ(reference, CRevision(true, 0, c.mode, 0).CalcRevision(c.x, CRounding(c.digits, 3)));
    EXPECT_EQ(reference, zun_calc_double(c.x, 0, ZUN_CALC_ADD, c.digits, c.mode));
    // A drawer's band value is the same rounding, printed with the digits.
    if (c.digits >= 0) {
      EXPECT_EQ(dw::FormatW(L"%.*f", c.digits, reference),
                page.FormatDrawValue(c.x, c.digits, c.mode, false, 0, 0, 0, L"", L""));
    }
    if (c.digits == 3 && c.mode >= 0 && c.mode <= 3) {
      EXPECT_NEAR(reference, CProSimCommon::RoundHeight(c.x, c.mode), 1e-12);
      EXPECT_EQ(CProSimCommon::RoundHeight(c.x, c.mode), span.RoundHeight(c.x, c.mode));
    }
  }
  // The level rule's own order: equal to the millimetre, apart in the last bit.
  EXPECT_EQ(0.009, CProSimCommon::RoundHeight(0.00851, 0));
  EXPECT_EQ(0.009000000000000001, CRounding(3, 0).CalcRounding(0.00851));
}

}  // namespace
