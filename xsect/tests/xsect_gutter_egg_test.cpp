// U-shaped gutter and egg-shaped section: worked cases, zones and checks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "base/app/module.h"
#include "xsect_test_support.h"

namespace {

using namespace xsect_test;
// Checks the gutter and the egg against areas and perimeters worked out by hand, then feeds
// computed areas back to see that the depth returns. The gutter cases cover sharp corners,
// fillets, and areas beyond the full section, where vertical and leaning walls behave differently.
// The egg cases cover its three depth zones, the shortcut near full, and the pace of the iterative
// solve, counted through a wrapper around a zone function.
constexpr double kEggPi = std::numbers::pi;

TEST(XsectUbox, SharpCorners) {
  UboxSection gutter({{L"ubbwidth", 0.3}, {L"ubtwidth", 0.4}, {L"ubheight", 0.3}});
  const WetResult w = Wet(gutter.cale, 0.3);
  EXPECT_EQ(0, w.code);
  EXPECT_NEAR((0.4 + 0.3) * 0.3 / 2.0, w.area, 1e-12);  // 0.105
  // Each wall leans (0.4 - 0.3) / 2 = 0.05 over a height of 0.3, so its wetted length is about
  // 0.3041 and the perimeter about 0.9083.
  EXPECT_NEAR(2.0 * std::sqrt(0.05 * 0.05 + 0.3 * 0.3) + 0.3, w.perimeter, 1e-12);
  const DepthResult d = DepthOf(gutter.cale, 0.105);
  EXPECT_EQ(0, d.code);
  EXPECT_NEAR(0.3, d.depth, 1e-12);
  EXPECT_DOUBLE_EQ(0.3, DepthOf(gutter.cale, 0.5).depth);  // leaning walls stop at the top
  // The rounded pi matters: full precision would shift this diameter of about 0.3656 by some
  // 2.4e-11, more than the tolerance.
  EXPECT_NEAR(2.0 * std::sqrt(0.105 / 3.141592654), gutter.cale.getPipeExpDia(), 1e-12);
}

TEST(XsectUbox, FilletsOnVerticalWalls) {
  const double r = 0.1;
  UboxSection gutter({{L"ubbwidth", 0.5}, {L"ubtwidth", 0.5}, {L"ubheight", 0.4}, {L"ubbhunchr", r}});
  const WetResult w = Wet(gutter.cale, r);
  EXPECT_EQ(0, w.code);
  // At depth r the two quarter circles make a half circle beside a flat of 0.3: area 0.03 +
  // 0.0157, perimeter 0.3 + 0.3142.
  EXPECT_NEAR((0.5 - 2.0 * r) * r + kEggPi * r * r / 2.0, w.area, 1e-9);
  EXPECT_NEAR((0.5 - 2.0 * r) + kEggPi * r, w.perimeter, 1e-9);
  // One depth inside the fillets, one at their upper end and one between the plain walls.
  for (double depth : {0.03, 0.1, 0.25}) {
    const DepthResult d = DepthOf(gutter.cale, Wet(gutter.cale, depth).area);
    EXPECT_EQ(0, d.code);
    EXPECT_NEAR(depth, d.depth, 1e-5) << depth;
  }
}

TEST(XsectUbox, VerticalWallsKeepRisingAboveTheTop) {
  UboxSection gutter({{L"ubbwidth", 0.3}, {L"ubtwidth", 0.3}, {L"ubheight", 0.3}});
  const double full = Wet(gutter.cale, 0.3).area;
  // The width stays 0.3, so twice the full area of 0.09 stands at 0.18 / 0.3 = 0.6.
  const DepthResult d = DepthOf(gutter.cale, 2.0 * full);
  EXPECT_EQ(0, d.code);
  EXPECT_NEAR(0.6, d.depth, 1e-12);
  // That depth lies outside the gutter, so its perimeter cannot be given.
  double perimeter = -1.0;
  EXPECT_EQ(-1, gutter.cale.calcWaToWp(&perimeter, 2.0 * full));
  // The starting -1.0 is a marker: a refused call must leave the output as it was.
  EXPECT_EQ(-1.0, perimeter);
  // With fillets: about twice the height.
  UboxSection rounded({{L"ubbwidth", 0.3}, {L"ubtwidth", 0.3}, {L"ubheight", 0.3}, {L"ubbhunchr", 0.05}});
  // Not exactly 0.6: the fillets take about 0.00107 from the full area, so doubling it gives about
  // 0.5964.
  EXPECT_NEAR(0.6, DepthOf(rounded.cale, 2.0 * Wet(rounded.cale, 0.3).area).depth, 0.01);
}

TEST(XsectUbox, CompositeRoughness) {
  UboxSection gutter({{L"ubbnv", 0.012}, {L"ubsnv", 0.016}, {L"ubbwidth", 0.3}});
  gutter.cale.SetWpKtr(0.9);  // the Kutter perimeter stands in for the missing Manning one
  // The sides get what the bottom leaves of the perimeter, 0.9 - 0.3 = 0.6.
  const double sum = std::pow(0.012, 1.5) * 0.3 + std::pow(0.016, 1.5) * 0.6;
  EXPECT_NEAR(std::cbrt((sum / 0.9) * (sum / 0.9)), gutter.cale.GetNv(), 1e-15);
}

TEST(XsectEgg, ZonesByDepth) {
  EggSection egg({{L"egdia", 0.9}});
  // A third of the height. The zones meet at a/5 = 0.06 and 2a = 0.6, and each limit belongs to
  // the zone below it.
  const double a = 0.3;
  struct Case {
    double depth;
    double (*area)(const double*);
    double (*perimeter)(const double*);
  };
  const Case cases[] = {
      {0.05, &CSectionCale::EggA1, &CSectionCale::EggP1}, {0.06, &CSectionCale::EggA1, &CSectionCale::EggP1},
      {0.07, &CSectionCale::EggA2, &CSectionCale::EggP2}, {0.6, &CSectionCale::EggA2, &CSectionCale::EggP2},
      {0.61, &CSectionCale::EggA3, &CSectionCale::EggP3}, {0.9, &CSectionCale::EggA3, &CSectionCale::EggP3},
  };
  for (const Case& c : cases) {
    const double v[2] = {c.depth, a};
    const WetResult w = Wet(egg.cale, c.depth);
    EXPECT_EQ(0, w.code);
    // Exact equality holds only if the section calls this same zone function with the same depth
    // and a.
    EXPECT_EQ(c.area(v), w.area) << c.depth;
    EXPECT_EQ(c.perimeter(v), w.perimeter) << c.depth;
  }
  // The area limits of the zones are the zone areas at a/5 and 2a.
  const double low[2] = {a / 5.0, a}, high[2] = {2.0 * a, a};
  EXPECT_NEAR(0.111823804 * a * a, CSectionCale::EggA1(low), 1e-10);
  EXPECT_NEAR(3.023166941 * a * a, CSectionCale::EggA2(high), 1e-10);
  EXPECT_EQ(-1, Wet(egg.cale, 0.9 + 2e-10).code);
}

TEST(XsectEgg, FullAreaAndDepthFromArea) {
  EggSection egg({{L"egdia", 0.9}});
  // The factor is 3.023, not the 3.023166941 of the zone limit; the longer one would raise the
  // area by about 1.5e-5, far outside 1e-12.
  const double full = (1.570796327 + 3.023) * 0.09;
  EXPECT_NEAR(0.4134417, full, 1e-7);
  EXPECT_NEAR(full, Wet(egg.cale, 0.9).area, 1e-12);
  // Within 1e-5 of full: the height without solving.
  EXPECT_EQ(0.9, DepthOf(egg.cale, 0.413435).depth);
  // Just outside: solved in the crown zone.
  const DepthResult nearTop = DepthOf(egg.cale, 0.41343);
  EXPECT_EQ(0, nearTop.code);
  EXPECT_GT(nearTop.depth, 0.6);
  EXPECT_LT(nearTop.depth, 0.9);
  EXPECT_NEAR(0.41343, Wet(egg.cale, nearTop.depth).area, 1e-6);
  // The area at depth 0.45, about 0.18334, gives 0.45 back.
  const double mid = Wet(egg.cale, 0.45).area;
  EXPECT_NEAR(0.18334, mid, 1e-5);
  const DepthResult d = DepthOf(egg.cale, mid);
  EXPECT_EQ(0, d.code);
  EXPECT_NEAR(0.45, d.depth, 1e-5);
  // Two barrels share the area.
  EggSection twin({{L"egdia", 0.9}, {L"egrate", 2}});
  EXPECT_DOUBLE_EQ(d.depth, DepthOf(twin.cale, 2.0 * mid).depth);
}

int g_egg_steps = 0;
// Has the signature of the zone functions, so it can be passed to the solver in place of EggA2.
// The count runs on over all calls, so the expected number fits a single solve.
double CountedEggA2(const double* v) {
  ++g_egg_steps;
  return CSectionCale::EggA2(v);
}

TEST(XsectEgg, MiddleZoneSolveTakesHalvedSteps) {
  const double v0[2] = {0.45, 0.3};
  const double target = CSectionCale::EggA2(v0), tolerance = 1e-5;
  double v[2] = {0.3, 0.3};  // start a
  // Here 1 means solved, unlike the section calls, where 0 does. v[0] is both the start and the
  // result; v[1] carries a.
  EXPECT_EQ(1, CSectionCale::calcNewton(&CountedEggA2, &CSectionCale::EggA2D, v, &target, &tolerance, 50));
  // The start is 0.15 away. Halving that distance 14 times leaves about 9.2e-6, just under the
  // tolerance; full Newton steps would need far fewer.
  EXPECT_NEAR(14, g_egg_steps, 2);
  EXPECT_NEAR(0.45, v[0], 1e-5);
}

TEST(XsectEgg, InputCheckAndAccessors) {
  dw::SetUiLanguage(dw::Language::English);
  std::wstring text;
  EggSection none({{L"egdia", 0.9}});
  EXPECT_FALSE(none.cale.IsLegalInputData(text));
  EXPECT_EQ(L"Enter a value greater than zero for Roughness coefficients.", text);
  EggSection flat({{L"egnv", 0.013}});
  EXPECT_FALSE(flat.cale.IsLegalInputData(text));
  EXPECT_EQ(L"Enter a value greater than zero for Diameter.", text);
  // Puts the language back for the tests that follow. The checks above are EXPECTs, so a failed
  // one does not skip this line.
  dw::SetUiLanguage(dw::Language::Japanese);

  EggSection egg({{L"egdia", 0.9}, {L"egnv", 0.013}, {L"egthick", 0.08}, {L"egdia2", 0.7}, {L"egbase", 0.1}});
  EXPECT_TRUE(egg.cale.IsLegalInputData());
  EXPECT_DOUBLE_EQ(0.9, egg.cale.getInnerHeight());
  EXPECT_DOUBLE_EQ(0.9, egg.cale.getInnerTopWidth());
  EXPECT_DOUBLE_EQ(0.08, egg.cale.getBThick());
  EXPECT_DOUBLE_EQ(0.013, egg.cale.GetNv());
  // Comes from egdia2; the circle of the full area would be about 0.7255.
  EXPECT_DOUBLE_EQ(0.7, egg.cale.getPipeExpDia());
  EXPECT_DOUBLE_EQ(0.1, egg.cale.getBase());
}

}  // namespace
