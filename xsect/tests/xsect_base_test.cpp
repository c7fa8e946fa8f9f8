// The calculator base: building blocks, design depth, velocities, gradients and worded checks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "xsect/xsect_module.h"
#include "xsect_test_support.h"

namespace {

using namespace xsect_test;
constexpr double kPi = std::numbers::pi;

TEST(XsectBuildingBlocks, CirclePartTable) {
  struct Case {
    double radius, depth;
    int32_t code;
    double area, arc;
  };
  const double third = 2.0 * kPi / 3.0;  // central angle at a quarter of the diameter
  const Case cases[] = {
      {1.0, 2.0, 1, kPi, 2.0 * kPi},                      // the full circle
      {1.0, 1.0, 1, kPi / 2.0, kPi},                      // the half circle
      {0.5, 0.25, 1, (third - std::sin(third)) * 0.25 / 2.0, third * 0.5},
      {0.0, 0.5, 0, 0.0, 0.0},                            // no radius
      {1e-10, 1e-10, 0, 0.0, 0.0},                        // radius not above 1e-10
      {1.0, 2.0 + 1e-10, 0, 0.0, 0.0},                    // beyond the diameter
      {-1.0, 0.5, 0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "r=" << c.radius << " depth=" << c.depth);
    double area = -1.0, arc = -1.0;
    EXPECT_EQ(c.code, CSectionCale::calcCirclePart(&area, &arc, c.radius, c.depth));
    // pi enters through the clamped arc cosine as 3.141592654, hence 1e-8.
    EXPECT_NEAR(c.area, area, 1e-8);
    EXPECT_NEAR(c.arc, arc, 1e-8);
  }
}

TEST(XsectBuildingBlocks, LinearWidthAndTrapezoidHeight) {
  EXPECT_DOUBLE_EQ(1.5, CSectionCale::TableDivideLen(1.0, 2.0, 4.0, 2.0));
  EXPECT_DOUBLE_EQ(0.0, CSectionCale::TableDivideLen(1.0, 2.0, 1e-11, 2.0));  // no height

  // Narrowing upward by 1 per unit height on each side (factor 1): width 2 - 2y, area 2y - y^2.
  EXPECT_DOUBLE_EQ(0.5, CSectionCale::TableHeight(0.75, 2.0, 1.0));
  EXPECT_DOUBLE_EQ(0.0, CSectionCale::TableHeight(2.0, 2.0, 1.0));  // more than the triangle holds
  // Widening by 0.5 per unit on each side (factor -2): width 1 + y, area y + y^2/2.
  EXPECT_DOUBLE_EQ(1.0, CSectionCale::TableHeight(1.5, 1.0, -2.0));
  EXPECT_DOUBLE_EQ(0.0, CSectionCale::TableHeight(1.5, 1.0, 0.0));
}

TEST(XsectBuildingBlocks, HaunchCorner) {
  double area = -1.0, perimeter = -1.0;
  // Vertical walls: 45-degree haunches, A = (a - 2d + e) e, P = a - 2d + 2 sqrt(2) e.
  for (double e : {0.05, 0.1, 0.2}) {
    ASSERT_EQ(1, CSectionCale::calcHunchPart(&area, &perimeter, 2.0, 2.0, 1.5, 0.2, e));
    EXPECT_NEAR((2.0 - 0.4 + e) * e, area, 1e-12);
    EXPECT_NEAR(2.0 - 0.4 + 2.0 * std::sqrt(2.0) * e, perimeter, 1e-12);
  }
  // Leaning walls (bottom 1, top 2 at height 1): the haunch legs along the invert and along the
  // wall are equally long, reaching the wall at height 0.2.
  const double leg = 0.2 * std::sqrt(1.0 + 0.25);
  const double flat = 1.0 - 2.0 * leg;
  const double wallWidth = 1.0 + 0.2;  // the wall's width at height 0.2
  ASSERT_EQ(1, CSectionCale::calcHunchPart(&area, &perimeter, 1.0, 2.0, 1.0, 0.2, 0.2));
  EXPECT_NEAR((flat + wallWidth) / 2.0 * 0.2, area, 1e-12);
  EXPECT_NEAR(flat + 2.0 * std::hypot((wallWidth - flat) / 2.0, 0.2), perimeter, 1e-12);

  EXPECT_EQ(1, CSectionCale::calcHunchPart(&area, &perimeter, 2.0, 2.0, 1.5, 0.2, 1e-11));
  EXPECT_EQ(0.0, area);
  EXPECT_EQ(0.0, perimeter);
  // No height or no haunch: nothing can be formed, and nothing divides by zero.
  EXPECT_EQ(0, CSectionCale::calcHunchPart(&area, &perimeter, 2.0, 2.0, 0.0, 0.2, 0.1));
  EXPECT_EQ(0, CSectionCale::calcHunchPart(&area, &perimeter, 2.0, 2.0, 1.5, 0.0, 0.1));
  // Haunches that overlap across the invert.
  EXPECT_EQ(0, CSectionCale::calcHunchPart(&area, &perimeter, 0.3, 0.3, 1.5, 0.2, 0.1));
}

// Counting wrappers around a straight line f(x) = x.
int g_calls = 0;
double Line(const double* v) {
  ++g_calls;
  return v[0];
}
double LineSlope(const double*) { return 1.0; }
double Flat(const double*) { return 0.0; }

TEST(XsectBuildingBlocks, NewtonSolver) {
  const double target = 5.0, tolerance = 1e-5;
  // Full steps while v[1] >= 1: one step lands, the next is zero.
  double x[2] = {0.0, 2.0};
  g_calls = 0;
  EXPECT_EQ(1, CSectionCale::calcNewton(&Line, &LineSlope, x, &target, &tolerance, 50));
  EXPECT_DOUBLE_EQ(5.0, x[0]);
  EXPECT_EQ(2, g_calls);
  // Halved steps while v[1] < 1: 2.5, 1.25, ... until a step is within 1e-5 (19 steps).
  double y[2] = {0.0, 0.5};
  g_calls = 0;
  EXPECT_EQ(1, CSectionCale::calcNewton(&Line, &LineSlope, y, &target, &tolerance, 50));
  EXPECT_EQ(19, g_calls);
  EXPECT_NEAR(5.0, y[0], 1e-5);
  // Out of iterations: failure with the last value in x[0].
  double z[2] = {0.0, 0.5};
  EXPECT_EQ(0, CSectionCale::calcNewton(&Line, &LineSlope, z, &target, &tolerance, 5));
  EXPECT_DOUBLE_EQ(5.0 - 5.0 / 32.0, z[0]);
  // A slope below the tolerance at the start fails at once, before f is evaluated.
  double w[2] = {1.0, 2.0};
  g_calls = 0;
  EXPECT_EQ(0, CSectionCale::calcNewton(&Line, &Flat, w, &target, &tolerance, 50));
  EXPECT_EQ(0, g_calls);
  EXPECT_EQ(1.0, w[0]);
  // The circle: the start angle 0 has slope 0 and fails; pi has slope 2 and never does.
  double angle[2] = {0.0, 1.0};
  const double circleTarget = 1.0;
  EXPECT_EQ(0, CSectionCale::calcNewton(&CSectionCale::CircleAS, &CSectionCale::CircleASD, angle, &circleTarget,
                                        &tolerance, 50));
  EXPECT_DOUBLE_EQ(2.0, CSectionCale::CircleASD(std::vector<double>{3.141592654, 1.0}.data()));
}

TEST(XsectBase, DesignFullFlowDepth) {
  struct Case {
    double gap, ratio, expected;
  };
  const Case cases[] = {
      {0.0, 100.0, 1.2},   // the inner height
      {1.5, 100.0, 0.0},   // gap larger than the height
      {0.05, 80.0, 0.96},  // the ratio caps before the small gap
      {0.4, 80.0, 0.8},    // the gap caps before the ratio
      {0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    PipeSection pipe({{L"pedia", 1.2}}, {{L"segap", c.gap}, {L"sewdepth", c.ratio}});
    EXPECT_NEAR(c.expected, pipe.cale.getFullWh(), 1e-12) << "gap " << c.gap << " ratio " << c.ratio;
  }
}

// A full 1 m pipe with n = 0.013 and its stored areas filled as the section grids fill them.
struct FullMetrePipe {
  PipeSection pipe{{{L"pedia", 1.0}, {L"penv", 0.013}, {L"perate", 1}}};
  FullMetrePipe() {
    double area = 0.0, perimeter = 0.0;
    EXPECT_EQ(0, pipe.cale.calcWaWp(&area, &perimeter, 1.0));
    pipe.cale.SetWaMng(area);
    pipe.cale.SetWpMng(perimeter);
    pipe.cale.SetWaKtr(area);
    pipe.cale.SetWpKtr(perimeter);
  }
};

TEST(XsectVelocity, ManningAndKutterOfAFullMetrePipe) {
  FullMetrePipe f;
  const double n = 0.013, slope = 0.001;
  const double r = 1.0 / 4.0;  // D/4 for a full circle
  // Manning: V = R^(2/3) I^(1/2) / n.
  const double manning = std::cbrt(r * r) * std::sqrt(slope) / n;
  // Ganguillet-Kutter: C = (23 + 1/n + 0.00155/I) / (1 + (23 + 0.00155/I) n / sqrt(R)), V = C sqrt(R I).
  const double k = 23.0 + 0.00155 / slope;
  const double kutter = (k + 1.0 / n) / (1.0 + k * n / std::sqrt(r)) * std::sqrt(r * slope);
  EXPECT_NEAR(manning, f.pipe.cale.VelocityM(slope), manning * 1e-9);
  EXPECT_NEAR(kutter, f.pipe.cale.VelocityK(slope), kutter * 1e-9);
  EXPECT_NEAR(0.965347, f.pipe.cale.VelocityM(slope), 1e-6);
  EXPECT_NEAR(0.979326, f.pipe.cale.VelocityK(slope), 1e-6);

  // And back: the gradient of each velocity.
  double gradient = -1.0;
  ASSERT_EQ(1, f.pipe.cale.calcRevVelocityM(&gradient, manning));
  // The reverse exponent is 1.33333333, not 4/3: a few parts in a billion.
  EXPECT_NEAR(slope, gradient, slope * 1e-8);
  ASSERT_EQ(1, f.pipe.cale.calcRevVelocityK(&gradient, kutter));
  EXPECT_NEAR(slope, gradient, 1e-5);
  EXPECT_NEAR(kutter, f.pipe.cale.VelocityK(gradient), 1e-4);
}

TEST(XsectVelocity, GradientForZeroVelocityAndRefusals) {
  PipeSection empty({{L"pedia", 1.0}, {L"penv", 0.013}});  // nothing stored
  double gradient = -1.0;
  EXPECT_EQ(1, empty.cale.calcRevVelocityM(&gradient, 0.0));
  EXPECT_EQ(0.0, gradient);
  gradient = -1.0;
  EXPECT_EQ(1, empty.cale.calcRevVelocityK(&gradient, 0.0));
  EXPECT_EQ(0.0, gradient);
  // A velocity with no stored area, or no roughness, has no gradient.
  gradient = -1.0;
  EXPECT_EQ(0, empty.cale.calcRevVelocityM(&gradient, 1.0));
  EXPECT_EQ(0, empty.cale.calcRevVelocityK(&gradient, 1.0));
  EXPECT_EQ(-1.0, gradient);
  FullMetrePipe f;
  f.pipe.cale.SetEnv(0.0);
  EXPECT_EQ(0, f.pipe.cale.calcRevVelocityM(&gradient, 1.0));
  EXPECT_EQ(0, f.pipe.cale.calcRevVelocityK(&gradient, 1.0));
}

// A pipe calculator whose Kutter velocity is scripted, to watch the secant search.
class ScriptedKutterPipe : public CPipeCale {
 public:
  using CPipeCale::CPipeCale;
  mutable std::vector<double> asked;
  bool neverSettles = false;
  double VelocityK(double gradient) const override {
    asked.push_back(gradient);
    if (!neverSettles) return CPipeCale::VelocityK(gradient);
    // e1 = 1 and e2 = 0.5 on every iteration: a step of 2e-5, never within 1e-5.
    return 1.0 + (asked.size() % 2 == 1 ? 1.0 : 0.5);
  }
};

TEST(XsectVelocity, KutterSearchStartsByStoredAreaAndCallsThroughTheObject) {
  struct Case {
    double area;
    double start;
  };
  for (const Case c : {Case{1.0, 0.004}, Case{1.0001, 0.001}, Case{0.5, 0.004}}) {
    CSection header;
    CPipe record;
    record.WriteSubAttributeDouble(L"penv", 0.013, 13);
    ScriptedKutterPipe cale(&header, &record);
    cale.SetWaKtr(c.area);
    cale.SetWpKtr(3.0);
    double gradient = 0.0;
    EXPECT_EQ(1, cale.calcRevVelocityK(&gradient, 1.0));
    ASSERT_GE(cale.asked.size(), 2u);
    EXPECT_DOUBLE_EQ(c.start, cale.asked[0]) << "area " << c.area;
    EXPECT_DOUBLE_EQ(c.start + 1e-5, cale.asked[1]);
  }
}

TEST(XsectVelocity, KutterSearchThatNeverSettlesKeepsItsLastGradient) {
  CSection header;
  CPipe record;
  record.WriteSubAttributeDouble(L"penv", 0.013, 13);
  ScriptedKutterPipe cale(&header, &record);
  cale.SetWaKtr(0.5);
  cale.SetWpKtr(2.0);
  cale.neverSettles = true;
  double gradient = 0.0;
  EXPECT_EQ(0, cale.calcRevVelocityK(&gradient, 1.0));
  EXPECT_EQ(20u, cale.asked.size());  // ten iterations of two velocities
  EXPECT_NEAR(0.004 + 10 * 2e-5, gradient, 1e-12);
}

TEST(XsectBase, StoredValuesAreReadAndWrittenAtOnce) {
  PipeSection pipe({{L"pedia", 0.3}});
  pipe.cale.SetWaMng(0.1);
  pipe.cale.SetRate(2);
  EXPECT_EQ(L"0.1000000000000", pipe.shape.GetSubAttribute(L"pewamng"));
  EXPECT_EQ(L"2", pipe.shape.GetSubAttribute(L"perate"));
  EXPECT_DOUBLE_EQ(0.2, pipe.cale.getWaForQuMng());
  pipe.shape.WriteSubAttribute(L"pewaktr", L"0.25");
  EXPECT_DOUBLE_EQ(0.5, pipe.cale.getWaForQuKtr());
  pipe.cale.SetGap(0.05);
  EXPECT_EQ(L"0.0500000000000", pipe.header.GetSubAttribute(L"segap"));
  // A copy shares the records.
  CPipeCale copy = pipe.cale;
  copy.SetDia(0.6);
  EXPECT_DOUBLE_EQ(0.6, pipe.cale.GetDia());
  // Each key of the table lands on its own attribute.
  pipe.cale.SetStdSlantMng(0.001);
  pipe.cale.SetMinSlantMng(0.002);
  pipe.cale.SetMaxSlantMng(0.003);
  pipe.cale.SetStdSlantKtr(0.004);
  pipe.cale.SetMinSlantKtr(0.005);
  pipe.cale.SetMaxSlantKtr(0.006);
  EXPECT_DOUBLE_EQ(0.001, pipe.shape.GetSubAttributeDouble(L"pestdslantmng", 0));
  EXPECT_DOUBLE_EQ(0.006, pipe.shape.GetSubAttributeDouble(L"pemaxslantktr", 0));
  EXPECT_DOUBLE_EQ(0.002, pipe.cale.GetMinSlantMng());
  EXPECT_DOUBLE_EQ(0.005, pipe.cale.GetMinSlantKtr());
}

TEST(XsectMessages, ChecksAreWordedFromTheLibrarysOwnTable) {
  // Another module holding the same ids, made current: the calculators still use their own.
  const dw::StringResource foreign[] = {{2000, L"他", L"Other"}, {4001, L"%1 他", L"Other %1"}};
  dw::CModule other("other", foreign);
  dw::SetResourceHandle(&other);

  PipeSection pipe({});
  std::wstring text = L"unchanged";
  dw::SetUiLanguage(dw::Language::English);
  EXPECT_FALSE(pipe.cale.IsLegalInputData(text));
  EXPECT_EQ(L"Enter a value greater than zero for Roughness coefficients.", text);
  dw::SetUiLanguage(dw::Language::Japanese);
  EXPECT_FALSE(pipe.cale.IsLegalInputData(text));
  EXPECT_EQ(L"粗度係数にはゼロより大きい値を入力してください。", text);
  EXPECT_FALSE(pipe.cale.IsLegalInputData());
  // The guard put the current module back.
  EXPECT_EQ(&other, dw::GetResourceHandle());

  PipeSection valid({{L"pedia", 0.3}, {L"penv", 0.013}});
  text = L"unchanged";
  EXPECT_TRUE(valid.cale.IsLegalInputData(text));
  EXPECT_EQ(L"unchanged", text);
  EXPECT_TRUE(valid.cale.IsLegalInputData());
  dw::SetResourceHandle(nullptr);
}

TEST(XsectMessages, EveryItemAndTemplateHasBothLanguages) {
  using dw::xsect::FormatItemMessage;
  dw::SetUiLanguage(dw::Language::English);
  EXPECT_EQ(L"Enter a value greater than or equal to zero for Bottom haunch R.", FormatItemMessage(4000, 2014));
  EXPECT_EQ(L"The value of Top R is out of range.", FormatItemMessage(4002, 2010));
  for (uint32_t id = 2000; id <= 2014; ++id) {
    for (dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
      dw::SetUiLanguage(language);
      const std::wstring name = dw::LoadResString(GetDwxsectModuleHandle(), id);
      EXPECT_FALSE(name.empty()) << id;
      EXPECT_NE(std::wstring::npos, FormatItemMessage(4001, id).find(name)) << id;
    }
  }
  dw::SetUiLanguage(dw::Language::Japanese);
  EXPECT_EQ(L"上部ハンチの値が範囲外です。", FormatItemMessage(4002, 2011));
}

}  // namespace
