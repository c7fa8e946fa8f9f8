// Degenerate sections and inputs: every operation answers with a result code or 0, never with
// a value that is not a finite number, and never crashes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "xsect_test_support.h"

namespace {

using namespace xsect_test;
// Builds a list of named sections whose dimensions are missing, zero, negative or at odds with
// each other, and drives each one through its CSectionCale pointer with depths, areas, gradients
// and velocities that include NaN. The broad sweep asks only for finite results and permitted
// codes, while a second test finds sections of the same list by name and pins their exact codes.
// The names in both tables must therefore match to the letter. The other tests build their own
// sections for arches that are too short, for zero gradient or roughness, and for unreadable
// attribute text.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Holds a section of any type behind one interface. The shared_ptr<void> keeps the whole section
// alive and still destroys it as its real type; cale points into that object, so it stays valid
// while any copy of the Case exists.
struct Case {
  std::string name;
  std::shared_ptr<void> records;
  CSectionCale* cale;
};

// S needs a constructor from Attributes and a member cale that is a CSectionCale or derives from
// it.
template <class S>
Case Make(std::string name, Attributes attributes) {
  auto section = std::make_shared<S>(attributes);
  // Taken before the return, because the move there leaves section null. Moving the shared_ptr
  // does not move the section itself, so the address stays good.
  CSectionCale* cale = &section->cale;
  return {std::move(name), std::move(section), cale};
}

// The initializer list copies each Case into the vector; the copies share the section, so the cale
// pointers survive. Each call builds new sections, so a change to one does not reach another test.
std::vector<Case> DegenerateSections() {
  return {
      Make<PipeSection>("empty pipe", {}),
      Make<PipeSection>("pipe of no diameter", {{L"pedia", 0.0}, {L"penv", 0.013}}),
      Make<PipeSection>("pipe of negative diameter", {{L"pedia", -1.0}, {L"penv", -0.013}}),
      Make<CboxSection>("empty box", {}),
      Make<CboxSection>("box of no width", {{L"cbheight", 1.0}, {L"cbbnv", 0.013}, {L"cbsnv", 0.013}}),
      Make<CboxSection>("box of negative size", {{L"cbwidth", -2.0}, {L"cbheight", -1.0}}),
      Make<CboxSection>("box with fillets wider than it", {{L"cbwidth", 1.0}, {L"cbheight", 2.0}, {L"cbbhunchr", 0.8}}),
      Make<CboxSection>("box with haunches taller than it", {{L"cbwidth", 2.0}, {L"cbheight", 0.3}, {L"cbbhunch", 0.9}}),
      Make<CboxSection>("box with short arch radius", {{L"cbwidth", 2.0}, {L"cbheight", 1.0}, {L"cbbrad", 0.5}}),
      Make<CboxSection>("box with negative arch radius", {{L"cbwidth", 2.0}, {L"cbheight", 1.0}, {L"cbtrad", -3.0}}),
      Make<OboxSection>("empty channel", {}),
      Make<OboxSection>("channel of no height", {{L"obbwidth", 1.0}, {L"obtwidth", 1.0}}),
      Make<OboxSection>("channel of negative widths", {{L"obbwidth", -1.0}, {L"obtwidth", -2.0}, {L"obheight", 1.0}}),
      Make<OboxSection>("channel with oversized fillets",
                        {{L"obbwidth", 0.5}, {L"obtwidth", 0.3}, {L"obheight", 0.3}, {L"obbhunchr", 0.3}}),
      Make<OboxSection>("channel with oversized haunches",
                        {{L"obbwidth", 0.5}, {L"obtwidth", 2.0}, {L"obheight", 0.3}, {L"obbhunch", 0.3}}),
      Make<UboxSection>("empty gutter", {}),
      Make<UboxSection>("gutter of no bottom", {{L"ubtwidth", 0.4}, {L"ubheight", 0.3}}),
      Make<UboxSection>("gutter with oversized fillets",
                        {{L"ubbwidth", 0.3}, {L"ubtwidth", 0.2}, {L"ubheight", 0.1}, {L"ubbhunchr", 0.3}}),
      Make<EggSection>("empty egg", {}),
      Make<EggSection>("egg of negative height", {{L"egdia", -0.9}, {L"egnv", 0.013}}),
  };
}

TEST(XsectDegenerate, NoOperationGivesAnUndefinedNumber) {
  // NaN compares false with everything, so it slips past a range check that only asks whether a
  // value is too small or too large.
  const double depths[] = {-1.0, -1e-11, 0.0, 1e-11, 0.05, 0.5, 1.0, 10.0, kNaN};
  const double areas[] = {-1.0, 0.0, 1e-12, 1e-6, 0.05, 0.5, 100.0, kNaN};
  // 5e-324 is the smallest positive double: it passes a test for greater than zero, yet dividing
  // by it can overflow to infinity.
  const double gradients[] = {-0.001, 0.0, 5e-324, 1e-9, 0.001, kNaN};
  const double velocities[] = {-1.0, 0.0, 1e-11, 1.0, kNaN};
  for (const Case& c : DegenerateSections()) {
    SCOPED_TRACE(c.name);
    const CSectionCale& cale = *c.cale;
    std::wstring text;
    // Each section in the list lacks a positive size or a roughness, so the input check must
    // refuse it and also say why.
    EXPECT_FALSE(cale.IsLegalInputData(text));
    EXPECT_FALSE(text.empty());
    for (double depth : depths) {
      // Start at 0 so that a refused call which leaves its outputs alone still meets the finite
      // check; the sign of the area is checked only on code 0.
      double area = 0.0, perimeter = 0.0;
      const int32_t code = cale.calcWaWp(&area, &perimeter, depth);
      EXPECT_TRUE(code == -1 || code == 0 || code == 1) << depth;
      EXPECT_TRUE(std::isfinite(area) && std::isfinite(perimeter)) << depth;
      if (code == 0) {
        EXPECT_GE(area, 0.0) << depth;
      }
    }
    for (double area : areas) {
      double depth = 0.0, perimeter = 0.0;
      const int32_t code = cale.calcWaToWh(&depth, area);
      EXPECT_TRUE(code == 0 || code == 1 || code == 3) << area;
      EXPECT_TRUE(std::isfinite(depth)) << area;
      EXPECT_GE(depth, 0.0) << area;
      // The return code is ignored on purpose of the check: whether the perimeter is given or
      // refused, the variable must hold a finite number.
      cale.calcWaToWp(&perimeter, area);
      EXPECT_TRUE(std::isfinite(perimeter)) << area;
    }
    // The calculator's own stored values are all 0 here: velocities 0, gradients refused.
    for (double gradient : gradients) {
      EXPECT_EQ(0.0, cale.VelocityM(gradient));
      EXPECT_EQ(0.0, cale.VelocityK(gradient));
    }
    for (double velocity : velocities) {
      double gradient = 0.0;
      const int32_t m = cale.calcRevVelocityM(&gradient, velocity);
      EXPECT_TRUE(std::isfinite(gradient));
      const int32_t k = cale.calcRevVelocityK(&gradient, velocity);
      EXPECT_TRUE(std::isfinite(gradient));
      // Velocities below 1e-10 count as none: 1e-11 expects code 1 and 1.0 expects 0. For NaN the
      // comparison is false, so 0 is expected there too, with a finite gradient.
      EXPECT_EQ(velocity < 1e-10 ? 1 : 0, m) << velocity;
      EXPECT_EQ(velocity < 1e-10 ? 1 : 0, k) << velocity;
    }
    EXPECT_TRUE(std::isfinite(cale.GetNv()));
    EXPECT_TRUE(std::isfinite(cale.getPipeExpDia()));
    EXPECT_GE(cale.getFullWh(), 0.0);
  }
}

// A depth above the section outranks a bad shape. The box of negative size has height -1, so depth
// 0.5 gives -1; the channel of negative widths has height 1, so 0.5 lies within it and the widths
// give 1.
TEST(XsectDegenerate, GeometryThatCannotBeFormed) {
  struct Expect {
    // Two separate probes: depth goes to the wetted-area call and must give wetCode, area goes to
    // the depth call and must give depthCode. Neither input is derived from the other.
    const char* name;
    double depth;
    int32_t wetCode;
    double area;
    int32_t depthCode;
  };
  // Depth above the section: -1. Dimensions that give no section: 1 for depth and area alike,
  // except a pipe of no diameter, which any area fills: its depth is its diameter, 0, done.
  const Expect table[] = {
      {"pipe of no diameter", 0.5, -1, 0.5, 0},
      {"pipe of negative diameter", 0.0, -1, 0.5, 1},
      {"box of no width", 0.5, 1, 0.5, 1},
      {"box of negative size", 0.5, -1, 0.5, 1},
      {"box with fillets wider than it", 0.5, 1, 0.5, 1},
      {"box with haunches taller than it", 0.2, 1, 0.1, 1},
      {"channel of no height", 0.5, -1, 0.5, 1},
      {"channel of negative widths", 0.5, 1, 0.5, 1},
      {"channel with oversized fillets", 0.2, 1, 0.05, 1},
      {"channel with oversized haunches", 0.1, 1, 0.05, 1},
      {"gutter of no bottom", 0.2, 1, 0.05, 1},
      {"gutter with oversized fillets", 0.05, 1, 0.01, 1},
      {"egg of negative height", 0.5, -1, 0.5, 1},
      {"empty egg", 0.5, -1, 0.5, 1},
  };
  // Kept in a named vector because the pointer c below refers to its elements.
  const std::vector<Case> sections = DegenerateSections();
  for (const Expect& e : table) {
    const Case* c = nullptr;
    for (const Case& s : sections) {
      if (s.name == e.name) c = &s;
    }
    // ASSERT, not EXPECT: a name with no match must end the test before the null pointer is
    // dereferenced.
    ASSERT_NE(nullptr, c) << e.name;
    EXPECT_EQ(e.wetCode, Wet(*c->cale, e.depth).code) << e.name;
    const DepthResult d = DepthOf(*c->cale, e.area);
    EXPECT_EQ(e.depthCode, d.code) << e.name;
    EXPECT_EQ(0.0, d.depth) << e.name;
  }
}

TEST(XsectDegenerate, ArchTooShortToSpanTheWidthIsNoArch) {
  // The half width is 1, and radii 0.5 and 0.9 cannot reach across it, so both rises are 0. Depth
  // 0.5 then holds 2 * 0.5 = 1.0.
  CboxSection box({{L"cbwidth", 2.0}, {L"cbheight", 1.0}, {L"cbbrad", 0.5}, {L"cbtrad", 0.9}});
  EXPECT_EQ(0.0, box.cale.getBottomRH());
  EXPECT_EQ(0.0, box.cale.getTopRH());
  EXPECT_NEAR(1.0, Wet(box.cale, 0.5).area, 1e-12);  // the plain rectangle
  OboxSection channel({{L"obbwidth", 1.0}, {L"obtwidth", 1.0}, {L"obheight", 1.0}, {L"obbrad", 0.3}});
  EXPECT_EQ(0.0, channel.cale.getBottomRH());
}

TEST(XsectDegenerate, VelocitiesOfZeroGradientOrRoughness) {
  PipeSection pipe({{L"pedia", 1.0}, {L"penv", 0.013}});
  // Area and perimeter of a full pipe of diameter 1, about pi/4 and pi. With both pairs stored, a
  // velocity of 0 below must come from the gradient or the roughness, not from missing values.
  pipe.cale.SetWaMng(0.785);
  pipe.cale.SetWpMng(3.14);
  pipe.cale.SetWaKtr(0.785);
  pipe.cale.SetWpKtr(3.14);
  for (double gradient : {0.0, -0.001, kNaN}) {
    EXPECT_EQ(0.0, pipe.cale.VelocityM(gradient)) << gradient;
    EXPECT_EQ(0.0, pipe.cale.VelocityK(gradient)) << gradient;
  }
  // The smallest gradient there is: Kutter's 0.00155 / I overflows, the velocity is still ~0.
  EXPECT_LT(pipe.cale.VelocityM(5e-324), 1e-100);
  // These bounds also fail on NaN, since a comparison with it is false, so an undefined result
  // would not pass unnoticed.
  EXPECT_LT(pipe.cale.VelocityK(5e-324), 1e-100);
  EXPECT_GE(pipe.cale.VelocityK(5e-324), 0.0);
  pipe.cale.SetEnv(0.0);
  EXPECT_EQ(0.0, pipe.cale.VelocityM(0.001));
  EXPECT_EQ(0.0, pipe.cale.VelocityK(0.001));
  // A composite roughness whose weights sum below zero (a stored perimeter shorter than the
  // bottom, a smooth bottom and rough sides) has no 2/3 power: 0, not an undefined number.
  CboxSection box({{L"cbwidth", 2.0}, {L"cbheight", 1.0}, {L"cbbnv", 0.001}, {L"cbsnv", 0.05}, {L"cbtnv", 0.05}});
  // With perimeter 0.5 and bottom 2 the sides get 0.5 - 2 = -1.5. The sum is 0.001^1.5 * 2 -
  // 0.05^1.5 * 1.5, about 0.00006 - 0.01677, which is negative.
  box.cale.SetWpMng(0.5);
  EXPECT_EQ(0.0, box.cale.GetNv());
}

TEST(XsectDegenerate, UnreadableNumbersReadAsZero) {
  // A value beyond the range of a double reads as 0, like a missing one.
  PipeSection pipe({});
  // Written as text, since neither value could be given as an ordinary finite number through the
  // attribute list.
  pipe.shape.WriteSubAttribute(L"pedia", L"1e999");
  pipe.shape.WriteSubAttribute(L"penv", L"inf");
  EXPECT_EQ(0.0, pipe.cale.GetDia());
  EXPECT_EQ(0.0, pipe.cale.GetEnv());
  // The diameter reads as 0, so depth 0.5 lies above the pipe.
  EXPECT_EQ(-1, Wet(pipe.cale, 0.5).code);
  // A pipe of diameter 0: any area fills it, its depth is its diameter.
  const DepthResult depth = DepthOf(pipe.cale, 0.5);
  EXPECT_EQ(0, depth.code);
  EXPECT_EQ(0.0, depth.depth);
}

}  // namespace
