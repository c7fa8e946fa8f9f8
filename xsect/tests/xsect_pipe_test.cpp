// The circular pipe calculator: the worked cases of its geometry, depth from area and check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/app/module.h"
#include "xsect/xsect_module.h"
#include "xsect_test_support.h"

namespace {

using namespace xsect_test;
constexpr double kPipePi = std::numbers::pi;

TEST(XsectPipe, AreaAndPerimeterAtWorkedDepths) {
  PipeSection pipe({{L"pedia", 1.0}});
  const double r = 0.5;
  struct Case {
    double depth;
    int32_t code;
    double area, perimeter, tolerance;
  };
  const Case cases[] = {
      // Within 1e-10 of the diameter: the full circle with pi to nine decimals, exactly.
      {1.0, 0, r * 3.141592654 * r, r * 6.283185308, 0.0},
      {1.0 - 1e-11, 0, r * 3.141592654 * r, r * 6.283185308, 0.0},
      {1.0 + 1e-11, 0, r * 3.141592654 * r, r * 6.283185308, 0.0},
      {0.5, 0, kPipePi * r * r / 2.0, kPipePi * r, 1e-9},  // half full: theta = pi
      {5e-11, 0, 0.0, 0.0, 0.0},                   // below 1e-10 counts as empty
      {-5e-11, 0, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const WetResult w = Wet(pipe.cale, c.depth);
    EXPECT_EQ(c.code, w.code) << c.depth;
    EXPECT_NEAR(c.area, w.area, c.tolerance) << c.depth;
    EXPECT_NEAR(c.perimeter, w.perimeter, c.tolerance) << c.depth;
  }
  // Outside the pipe: -1 and the outputs untouched.
  for (double depth : {1.0 + 2e-10, -2e-10, 3.0}) {
    const WetResult w = Wet(pipe.cale, depth);
    EXPECT_EQ(-1, w.code) << depth;
    EXPECT_EQ(-1.0, w.area);
    EXPECT_EQ(-1.0, w.perimeter);
  }
}

TEST(XsectPipe, DepthFromArea) {
  PipeSection pipe({{L"pedia", 1.0}});
  const double full = 0.5 * 3.141592654 * 0.5;
  // Within 1e-5 of the full area: the diameter, without solving.
  EXPECT_EQ(0, DepthOf(pipe.cale, 0.99999 * full).code);
  EXPECT_EQ(1.0, DepthOf(pipe.cale, 0.99999 * full).depth);
  EXPECT_EQ(1.0, DepthOf(pipe.cale, 2.0 * full).depth);  // more than full: still the diameter
  // Nothing to carry.
  EXPECT_EQ(0, DepthOf(pipe.cale, 5e-11).code);
  EXPECT_EQ(0.0, DepthOf(pipe.cale, 5e-11).depth);
  EXPECT_EQ(0.0, DepthOf(pipe.cale, -1.0).depth);
  // Half the full area: half the diameter.
  const DepthResult half = DepthOf(pipe.cale, kPipePi * 0.25 / 2.0);
  EXPECT_EQ(0, half.code);
  EXPECT_NEAR(0.5, half.depth, 1e-5);

  // Two barrels: each carries half of the area.
  PipeSection twin({{L"pedia", 1.0}, {L"perate", 2}});
  for (double area : {0.1, 0.3, 0.6}) {
    EXPECT_DOUBLE_EQ(DepthOf(pipe.cale, area / 2.0).depth, DepthOf(twin.cale, area).depth) << area;
  }
  // The wetted perimeter of that depth, for one barrel.
  double perimeter = -1.0;
  EXPECT_EQ(0, twin.cale.calcWaToWp(&perimeter, kPipePi * 0.25));
  EXPECT_NEAR(kPipePi * 0.5, perimeter, 1e-5);
}

int g_steps = 0;
double CountedCircleAS(const double* v) {
  ++g_steps;
  return CSectionCale::CircleAS(v);
}

TEST(XsectPipe, AngleSolveSettlesWellInsideFiftyIterations) {
  // The pipe's solve, step for step: start pi, [theta, r], tolerance 1e-5, 50 iterations.
  // Large pipes take full Newton steps, pipes below 1 m halved ones.
  struct Case {
    double dia;
    int atMost;
  };
  for (const Case c : {Case{2.4, 12}, Case{1.0, 30}, Case{0.2, 30}}) {
    const double r = c.dia / 2.0;
    PipeSection pipe({{L"pedia", c.dia}});
    int most = 0;
    for (int i = 1; i < 1000; ++i) {
      const double area = i / 1000.0 * kPipePi * r * r;
      const double target = 2.0 * area / (r * r), tolerance = 1e-5;
      double v[2] = {3.141592654, r};
      g_steps = 0;
      ASSERT_EQ(1, CSectionCale::calcNewton(&CountedCircleAS, &CSectionCale::CircleASD, v, &target, &tolerance, 50))
          << c.dia << " " << area;
      most = std::max(most, g_steps);
      ASSERT_EQ(0, DepthOf(pipe.cale, area).code);
    }
    EXPECT_LE(most, c.atMost) << "diameter " << c.dia;
  }
}

TEST(XsectPipe, InputCheck) {
  struct Case {
    double dia, nv;
    bool legal;
    const wchar_t* text;
  };
  const Case cases[] = {
      {0.3, 0.013, true, L""},
      {0.3, 0.0, false, L"Enter a value greater than zero for Roughness coefficients."},
      {0.0, 0.0, false, L"Enter a value greater than zero for Roughness coefficients."},  // n first
      {0.0, 0.013, false, L"Enter a value greater than zero for Diameter."},
      {-0.3, 0.013, false, L"Enter a value greater than zero for Diameter."},
      {0.3, 5e-11, false, L"Enter a value greater than zero for Roughness coefficients."},
  };
  dw::SetUiLanguage(dw::Language::English);
  for (const Case& c : cases) {
    PipeSection pipe({{L"pedia", c.dia}, {L"penv", c.nv}});
    std::wstring text;
    EXPECT_EQ(c.legal, pipe.cale.IsLegalInputData(text)) << c.dia << " " << c.nv;
    EXPECT_EQ(c.text, text);
  }
  dw::SetUiLanguage(dw::Language::Japanese);
}

TEST(XsectPipe, ShapeAccessors) {
  PipeSection pipe({{L"pedia", 0.6}, {L"pethick", 0.06}, {L"penv", 0.013}, {L"pedia2", 0.65}, {L"pebase", 0.1}});
  EXPECT_DOUBLE_EQ(0.6, pipe.cale.getInnerHeight());
  EXPECT_DOUBLE_EQ(0.6, pipe.cale.getInnerTopWidth());
  EXPECT_DOUBLE_EQ(0.06, pipe.cale.getBThick());
  EXPECT_DOUBLE_EQ(0.06, pipe.cale.getTThick());
  EXPECT_DOUBLE_EQ(0.013, pipe.cale.GetNv());
  EXPECT_DOUBLE_EQ(0.65, pipe.cale.getPipeExpDia());
  EXPECT_DOUBLE_EQ(0.1, pipe.cale.getBase());
}

}  // namespace
