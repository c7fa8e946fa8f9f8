// Closed box culvert and open channel: worked cases, checks and composite roughness.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_support/language_scope.h"
#include "xsect_test_support.h"

namespace {

using namespace xsect_test;

TEST(XsectCbox, PlainRectangle) {
  CboxSection box({{L"cbwidth", 2.0}, {L"cbheight", 1.5}});
  struct WetCase {
    double depth, area, perimeter;
  };
  for (const WetCase c : {WetCase{1.0, 2.0, 4.0}, WetCase{1.5, 3.0, 7.0}, WetCase{0.5, 1.0, 3.0}}) {
    const WetResult w = Wet(box.cale, c.depth);
    EXPECT_EQ(0, w.code);
    EXPECT_DOUBLE_EQ(c.area, w.area) << c.depth;
    EXPECT_DOUBLE_EQ(c.perimeter, w.perimeter) << c.depth;  // at 1.5 the top is wetted: 2 + 3 + 2
  }
  struct DepthCase {
    double area, depth;
  };
  for (const DepthCase c : {DepthCase{2.5, 1.25}, DepthCase{3.2, 1.5}, DepthCase{3.0, 1.5}, DepthCase{0.2, 0.1}}) {
    const DepthResult d = DepthOf(box.cale, c.area);
    EXPECT_EQ(0, d.code);
    EXPECT_DOUBLE_EQ(c.depth, d.depth) << c.area;
  }
  EXPECT_EQ(-1, Wet(box.cale, 1.5 + 2e-10).code);
  EXPECT_EQ(-1, Wet(box.cale, -2e-10).code);
  // Equivalent diameter: the circle of the full area.
  EXPECT_NEAR(2.0 * std::sqrt(3.0 / 3.141592654), box.cale.getPipeExpDia(), 1e-12);
}

TEST(XsectCbox, BottomHaunches) {
  CboxSection box({{L"cbwidth", 2.0}, {L"cbheight", 1.5}, {L"cbbhunch", 0.2}});
  const WetResult w = Wet(box.cale, 0.1);
  EXPECT_EQ(0, w.code);
  EXPECT_NEAR((2.0 - 0.4 + 0.1) * 0.1, w.area, 1e-12);  // 0.17
  const DepthResult d = DepthOf(box.cale, 0.17);
  EXPECT_EQ(0, d.code);
  EXPECT_NEAR(0.1, d.depth, 1e-12);
  // Above the haunches the walls take over: full haunch zone 0.36 plus 2 per metre.
  EXPECT_NEAR(0.36 + 2.0 * 0.3, Wet(box.cale, 0.5).area, 1e-12);
  EXPECT_NEAR(0.5, DepthOf(box.cale, 0.96).depth, 1e-12);
}

TEST(XsectCbox, ArchedCrownTakesItsFullAreaAsFull) {
  // The empty part of a crown that is all but full is too small for the angle solve to settle:
  // the full box's own area must still come back as its height.
  CboxSection box({{L"cbwidth", 2.0}, {L"cbheight", 1.5}, {L"cbtrad", 1.2}});
  const WetResult full = Wet(box.cale, 1.5);
  ASSERT_EQ(0, full.code);
  const DepthResult d = DepthOf(box.cale, full.area);
  EXPECT_EQ(0, d.code);
  EXPECT_DOUBLE_EQ(1.5, d.depth);
  const DepthResult high = DepthOf(box.cale, Wet(box.cale, 1.45).area);
  EXPECT_EQ(0, high.code);
  EXPECT_NEAR(1.45, high.depth, 2e-5);
}

TEST(XsectCbox, OverlappingZonesCannotBeFormed) {
  // Invert and crown arches of a low, wide box rise past each other: no middle zone is left.
  CboxSection box({{L"cbwidth", 2.0}, {L"cbheight", 0.5}, {L"cbbrad", 1.0}, {L"cbtrad", 1.0}});
  EXPECT_EQ(1, Wet(box.cale, 0.3).code);
  EXPECT_EQ(1, DepthOf(box.cale, 0.3).code);
}

TEST(XsectCbox, EmptyRecordFailsOnItsFirstItem) {
  dw::test::CEnglishScope english;
  CboxSection empty({});
  std::wstring text;
  EXPECT_FALSE(empty.cale.IsLegalInputData(text));
  EXPECT_EQ(L"Enter a value greater than zero for Bottom roughness coefficients.", text);
}

TEST(XsectCbox, CompositeRoughness) {
  // Equal coefficients give that coefficient for any perimeter.
  for (double p : {0.5, 3.0, 5.0, 7.0}) {
    CboxSection box({{L"cbbnv", 0.014}, {L"cbsnv", 0.014}, {L"cbtnv", 0.014}, {L"cbwidth", 2.0}, {L"cbheight", 1.5}});
    box.cale.SetWpMng(p);
    EXPECT_NEAR(0.014, box.cale.GetNv(), 1e-15) << p;
  }
  // Different coefficients, weighted by the wetted bottom, sides and top: n^1.5 averaged.
  const double nb = 0.012, ns = 0.015, nt = 0.018;
  auto weighted = [](double sum, double p) { return std::cbrt((sum / p) * (sum / p)); };
  CboxSection box({{L"cbbnv", nb}, {L"cbsnv", ns}, {L"cbtnv", nt}, {L"cbwidth", 2.0}, {L"cbheight", 1.5}});
  box.cale.SetWpMng(4.0);  // bottom 2 and 1 m of each wall
  EXPECT_NEAR(weighted(std::pow(nb, 1.5) * 2.0 + std::pow(ns, 1.5) * 2.0, 4.0), box.cale.GetNv(), 1e-15);
  box.cale.SetWpMng(6.5);  // the full walls and 1.5 m of the top
  EXPECT_NEAR(weighted(std::pow(nb, 1.5) * 2.0 + std::pow(ns, 1.5) * 3.0 + std::pow(nt, 1.5) * 1.5, 6.5),
              box.cale.GetNv(), 1e-15);
  // The Kutter perimeter stands in when the Manning one is not set; neither: 0.
  box.cale.SetWpMng(0.0);
  box.cale.SetWpKtr(4.0);
  EXPECT_NEAR(weighted(std::pow(nb, 1.5) * 2.0 + std::pow(ns, 1.5) * 2.0, 4.0), box.cale.GetNv(), 1e-15);
  box.cale.SetWpKtr(0.0);
  EXPECT_EQ(0.0, box.cale.GetNv());
}

TEST(XsectObox, PlainTrapezoidHasNoTop) {
  OboxSection channel({{L"obbwidth", 1.0}, {L"obtwidth", 2.0}, {L"obheight", 1.0}});
  const WetResult w = Wet(channel.cale, 1.0);
  EXPECT_EQ(0, w.code);
  EXPECT_NEAR(1.0 + 2.0 * std::sqrt(0.5 * 0.5 + 1.0), w.perimeter, 1e-12);
  EXPECT_NEAR(1.5, w.area, 1e-12);
  // Depth from area goes through the trapezoid root; beyond the full area the height.
  EXPECT_NEAR(0.5, DepthOf(channel.cale, (1.0 + 1.5) / 2.0 * 0.5).depth, 1e-12);
  EXPECT_DOUBLE_EQ(1.0, DepthOf(channel.cale, 5.0).depth);
  // Vertical walls: the plain rectangle, no top either.
  OboxSection rect({{L"obbwidth", 1.0}, {L"obtwidth", 1.0}, {L"obheight", 1.0}});
  EXPECT_NEAR(3.0, Wet(rect.cale, 1.0).perimeter, 1e-12);
  EXPECT_NEAR(0.4, DepthOf(rect.cale, 0.4).depth, 1e-12);
}

TEST(XsectObox, RoundFilletsOnVerticalWalls) {
  OboxSection channel({{L"obbwidth", 1.0}, {L"obtwidth", 1.0}, {L"obheight", 0.8}, {L"obbhunchr", 0.1}});
  // Two quarter-circle fillets below depth 0.1 make a circular segment of radius 0.1, next to
  // the flat of 1 - 0.2.
  const double theta = 2.0 * std::acos((0.1 - 0.05) / 0.1);
  const double segment = (theta - std::sin(theta)) * 0.01 / 2.0;
  const WetResult w = Wet(channel.cale, 0.05);
  EXPECT_EQ(0, w.code);
  EXPECT_NEAR(segment + (1.0 - 0.2) * 0.05, w.area, 1e-9);
  EXPECT_NEAR(theta * 0.1 + 0.8, w.perimeter, 1e-9);
  const DepthResult d = DepthOf(channel.cale, w.area);
  EXPECT_EQ(0, d.code);
  EXPECT_NEAR(0.05, d.depth, 1e-5);
}

TEST(XsectObox, HaunchesOnLeaningWallsInvert) {
  // The haunch legs follow the slant of leaning walls, so the 45-degree root does not give the
  // depth back; the quadratic of the actual corner does.
  OboxSection channel({{L"obbwidth", 1.0}, {L"obtwidth", 2.0}, {L"obheight", 1.0}, {L"obbhunch", 0.2}});
  for (double depth : {0.05, 0.1, 0.19, 0.2, 0.5, 0.9}) {
    const WetResult w = Wet(channel.cale, depth);
    ASSERT_EQ(0, w.code);
    const DepthResult d = DepthOf(channel.cale, w.area);
    EXPECT_EQ(0, d.code);
    EXPECT_NEAR(depth, d.depth, 1e-12) << depth;
  }
}

TEST(XsectObox, CompositeRoughness) {
  OboxSection channel({{L"obbnv", 0.012}, {L"obsnv", 0.016}, {L"obbwidth", 1.0}, {L"obtwidth", 1.0}, {L"obheight", 1.0}});
  channel.cale.SetWpMng(2.0);
  const double sum = std::pow(0.012, 1.5) * 1.0 + std::pow(0.016, 1.5) * 1.0;
  EXPECT_NEAR(std::cbrt((sum / 2.0) * (sum / 2.0)), channel.cale.GetNv(), 1e-15);
}

}  // namespace
