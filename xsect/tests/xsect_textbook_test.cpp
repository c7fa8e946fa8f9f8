// An independent check of every shape: the section is drawn from first principles as its
// right-hand boundary (straight pieces and finely divided arcs, from the middle of the invert
// up the wall), and the area and wetted perimeter below a water level are measured on that
// outline. The calculators must agree at a spread of depths from nearly empty to full, and
// depth from area must give the depth back.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "xsect_test_support.h"

namespace {

using namespace xsect_test;
constexpr double kTextbookPi = std::numbers::pi;

struct Point {
  double x, z;
};

// The right half of a cross-section's boundary, rising from the middle of the invert.
class Outline {
 public:
  explicit Outline(Point start) : m_points{start} {}

  Outline& LineTo(double x, double z) {
    m_points.push_back({x, z});
    return *this;
  }
  // An arc about (cx, cz) from one angle to another (radians, anticlockwise from +x).
  Outline& Arc(double cx, double cz, double radius, double from, double to) {
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / 1e-4)));
    for (int i = 1; i <= steps; ++i) {
      const double t = from + (to - from) * i / steps;
      m_points.push_back({cx + radius * std::cos(t), cz + radius * std::sin(t)});
    }
    return *this;
  }
  // A round fillet tangent to the invert and to a wall that runs from (foot, 0) towards
  // (foot + spread, height); then the wall up to its top.
  Outline& FilletedWall(double foot, double spread, double height, double radius) {
    const double len = std::hypot(spread, height);
    const double cx = foot + radius * (spread - len) / height;  // the centre, at height r
    LineTo(cx, 0.0);
    Arc(cx, radius, radius, -kTextbookPi / 2.0, std::atan2(-spread, height));
    return LineTo(foot + spread, height);
  }

  // Water area and wetted perimeter of the whole section below level y.
  void Measure(double y, double* area, double* perimeter) const {
    std::vector<Point> wet{m_points[0]};
    double length = 0.0;
    for (size_t i = 1; i < m_points.size(); ++i) {
      const Point& a = m_points[i - 1];
      const Point& b = m_points[i];
      if (b.z <= y + 1e-12) {
        length += std::hypot(b.x - a.x, b.z - a.z);
        wet.push_back(b);
        continue;
      }
      if (a.z < y) {
        const double t = (y - a.z) / (b.z - a.z);
        const Point c{a.x + t * (b.x - a.x), y};
        length += std::hypot(c.x - a.x, c.z - a.z);
        wet.push_back(c);
      }
      break;
    }
    wet.push_back({0.0, y});
    double twice = 0.0;  // shoelace over the half section closed along the middle line
    for (size_t i = 0; i < wet.size(); ++i) {
      const Point& a = wet[i];
      const Point& b = wet[(i + 1) % wet.size()];
      twice += a.x * b.z - b.x * a.z;
    }
    *area = std::fabs(twice);  // both halves: twice the half area
    *perimeter = 2.0 * length;
  }

 private:
  std::vector<Point> m_points;
};

// The outline's arcs are divided every 1e-4 rad: areas and perimeters measured on it are good
// to a few parts in 1e8 of a metre, far inside the calculators' own 1e-5.
struct Shape {
  std::string name;
  std::shared_ptr<void> records;  // keeps the header and shape record of the calculator
  const CSectionCale* cale;
  Outline outline;
  double height;
  double areaTolerance;
  double perimeterTolerance;
};

template <class S>
Shape MakeShape(std::string name, std::shared_ptr<S> section, Outline outline, double height, double areaTolerance = 5e-8,
           double perimeterTolerance = 5e-8) {
  const CSectionCale* cale = &section->cale;
  return {std::move(name), std::move(section), cale, std::move(outline), height, areaTolerance, perimeterTolerance};
}

// Rise of an arc of radius r over a chord of width w.
double Rise(double r, double w) { return r - std::sqrt(r * r - w * w / 4.0); }

std::vector<Shape> Shapes() {
  std::vector<Shape> shapes;
  for (double dia : {1.0, 2.4}) {
    const double r = dia / 2.0;
    shapes.push_back(MakeShape("pipe " + std::to_string(dia), std::make_shared<PipeSection>(Attributes{{L"pedia", dia}}),
                          Outline({0, 0}).Arc(0, r, r, -kTextbookPi / 2, kTextbookPi / 2), dia));
  }
  {  // closed boxes, W = 2, H = 1.5
    shapes.push_back(MakeShape("box", std::make_shared<CboxSection>(Attributes{{L"cbwidth", 2.0}, {L"cbheight", 1.5}}),
                          Outline({0, 0}).LineTo(1, 0).LineTo(1, 1.5).LineTo(0, 1.5), 1.5));
    shapes.push_back(MakeShape("box with haunches",
                          std::make_shared<CboxSection>(Attributes{
                              {L"cbwidth", 2.0}, {L"cbheight", 1.5}, {L"cbbhunch", 0.2}, {L"cbthunch", 0.3}}),
                          Outline({0, 0}).LineTo(0.8, 0).LineTo(1, 0.2).LineTo(1, 1.2).LineTo(0.7, 1.5).LineTo(0, 1.5),
                          1.5));
    shapes.push_back(MakeShape("box with fillets",
                          std::make_shared<CboxSection>(Attributes{
                              {L"cbwidth", 2.0}, {L"cbheight", 1.5}, {L"cbbhunchr", 0.25}, {L"cbthunchr", 0.2}}),
                          Outline({0, 0})
                              .LineTo(0.75, 0)
                              .Arc(0.75, 0.25, 0.25, -kTextbookPi / 2, 0)
                              .LineTo(1, 1.3)
                              .Arc(0.8, 1.3, 0.2, 0, kTextbookPi / 2)
                              .LineTo(0, 1.5),
                          1.5));
    const double eb = Rise(1.5, 2.0), et = Rise(1.2, 2.0);
    shapes.push_back(MakeShape("box with arches",
                          std::make_shared<CboxSection>(Attributes{
                              {L"cbwidth", 2.0}, {L"cbheight", 1.5}, {L"cbbrad", 1.5}, {L"cbtrad", 1.2}}),
                          Outline({0, 0})
                              .Arc(0, 1.5, 1.5, -kTextbookPi / 2, std::atan2(eb - 1.5, 1.0))
                              .LineTo(1, 1.5 - et)
                              .Arc(0, 1.5 - 1.2, 1.2, std::atan2(1.2 - et, 1.0), kTextbookPi / 2),
                          1.5));
  }
  {  // open channels: trapezoid of bottom 1, top 2, height 1 unless said
    auto obox = [](Attributes a) { return std::make_shared<OboxSection>(a); };
    shapes.push_back(MakeShape("trapezoid", obox({{L"obbwidth", 1.0}, {L"obtwidth", 2.0}, {L"obheight", 1.0}}),
                          Outline({0, 0}).LineTo(0.5, 0).LineTo(1, 1), 1.0));
    // Haunch legs of equal length along the invert and the wall, reaching the wall at 0.2.
    const double leg = 0.2 * std::hypot(1.0, 0.5);
    shapes.push_back(MakeShape("trapezoid with haunches",
                          obox({{L"obbwidth", 1.0}, {L"obtwidth", 2.0}, {L"obheight", 1.0}, {L"obbhunch", 0.2}}),
                          Outline({0, 0}).LineTo(0.5 - leg, 0).LineTo(0.6, 0.2).LineTo(1, 1), 1.0));
    shapes.push_back(MakeShape("trapezoid with fillets",
                          obox({{L"obbwidth", 1.0}, {L"obtwidth", 2.0}, {L"obheight", 1.0}, {L"obbhunchr", 0.2}}),
                          Outline({0, 0}).FilletedWall(0.5, 0.5, 1.0, 0.2), 1.0));
    shapes.push_back(MakeShape("narrowing channel with fillets",
                          obox({{L"obbwidth", 1.2}, {L"obtwidth", 0.8}, {L"obheight", 1.0}, {L"obbhunchr", 0.2}}),
                          Outline({0, 0}).FilletedWall(0.6, -0.2, 1.0, 0.2), 1.0));
    shapes.push_back(MakeShape("rectangle with fillets",
                          obox({{L"obbwidth", 1.0}, {L"obtwidth", 1.0}, {L"obheight", 0.8}, {L"obbhunchr", 0.1}}),
                          Outline({0, 0}).FilletedWall(0.5, 0.0, 0.8, 0.1), 0.8));
    // An arched invert spanning the bottom width, the walls leaning out from its edges.
    const double eb = Rise(0.8, 1.0);
    shapes.push_back(MakeShape("channel with arched invert",
                          obox({{L"obbwidth", 1.0}, {L"obtwidth", 1.4}, {L"obheight", 1.0}, {L"obbrad", 0.8}}),
                          Outline({0, 0}).Arc(0, 0.8, 0.8, -kTextbookPi / 2, std::atan2(eb - 0.8, 0.5)).LineTo(0.7, 1.0),
                          1.0));
  }
  {  // U-shaped gutters
    auto ubox = [](Attributes a) { return std::make_shared<UboxSection>(a); };
    shapes.push_back(MakeShape("gutter", ubox({{L"ubbwidth", 0.3}, {L"ubtwidth", 0.4}, {L"ubheight", 0.3}}),
                          Outline({0, 0}).LineTo(0.15, 0).LineTo(0.2, 0.3), 0.3));
    shapes.push_back(MakeShape("gutter with fillets",
                          ubox({{L"ubbwidth", 0.3}, {L"ubtwidth", 0.5}, {L"ubheight", 0.4}, {L"ubbhunchr", 0.08}}),
                          Outline({0, 0}).FilletedWall(0.15, 0.1, 0.4, 0.08), 0.4));
    shapes.push_back(MakeShape("straight gutter with fillets",
                          ubox({{L"ubbwidth", 0.5}, {L"ubtwidth", 0.5}, {L"ubheight", 0.4}, {L"ubbhunchr", 0.1}}),
                          Outline({0, 0}).FilletedWall(0.25, 0.0, 0.4, 0.1), 0.4));
    shapes.push_back(MakeShape("narrowing gutter with fillets",
                          ubox({{L"ubbwidth", 0.5}, {L"ubtwidth", 0.4}, {L"ubheight", 0.4}, {L"ubbhunchr", 0.1}}),
                          Outline({0, 0}).FilletedWall(0.25, -0.05, 0.4, 0.1), 0.4));
  }
  for (double height : {0.9, 3.6}) {
    // The standard egg: invert circle a/2 about (0, a/2), side arcs 3a about (-2a, 2a) meeting
    // it at (0.4a, 0.2a), crown semicircle a about (0, 2a). Its zone constants are rounded to
    // three decimals: areas stay within 3.4e-4 a^2 and perimeters within 4.8e-4 a of the exact
    // egg above the invert zone, which is exact.
    const double a = height / 3.0;
    const double joint = std::atan2(-0.6, 0.8);
    shapes.push_back(MakeShape("egg " + std::to_string(height),
                          std::make_shared<EggSection>(Attributes{{L"egdia", height}}),
                          Outline({0, 0})
                              .Arc(0, a / 2, a / 2, -kTextbookPi / 2, joint)
                              .Arc(-2 * a, 2 * a, 3 * a, joint, 0)
                              .Arc(0, 2 * a, a, 0, kTextbookPi / 2),
                          height, 3.4e-4 * a * a, 4.8e-4 * a));
  }
  return shapes;
}

const double kDepthFractions[] = {0.01, 0.03, 0.05, 0.07, 0.1, 0.15, 0.2,  0.25, 0.3, 0.4,
                                  0.5,  0.6,  0.65, 0.7,  0.8, 0.9,  0.95, 0.99, 1.0};

TEST(XsectTextbook, AreaAndPerimeterMatchTheDrawnSection) {
  for (const Shape& s : Shapes()) {
    for (double fraction : kDepthFractions) {
      const double depth = fraction * s.height;
      double area = 0.0, perimeter = 0.0;
      s.outline.Measure(depth, &area, &perimeter);
      const WetResult w = Wet(*s.cale, depth);
      ASSERT_EQ(0, w.code) << s.name << " at " << depth;
      EXPECT_NEAR(area, w.area, s.areaTolerance) << s.name << " at " << depth;
      EXPECT_NEAR(perimeter, w.perimeter, s.perimeterTolerance) << s.name << " at " << depth;
    }
  }
}

TEST(XsectTextbook, EggIsExactInItsInvertAndCloseAbove) {
  // The invert zone has no rounded constant; above it the deviation is the constants' alone,
  // one fixed offset per zone.
  const double a = 0.3;
  EggSection egg({{L"egdia", 0.9}});
  const double joint = std::atan2(-0.6, 0.8);
  Outline outline = Outline({0, 0})
                        .Arc(0, a / 2, a / 2, -kTextbookPi / 2, joint)
                        .Arc(-2 * a, 2 * a, 3 * a, joint, 0)
                        .Arc(0, 2 * a, a, 0, kTextbookPi / 2);
  auto offset = [&](double depth) {
    double area = 0.0, perimeter = 0.0;
    outline.Measure(depth, &area, &perimeter);
    return Wet(egg.cale, depth).area - area;
  };
  for (double depth : {0.01, 0.03, 0.06}) EXPECT_NEAR(0.0, offset(depth), 1e-8) << depth;
  const double zone2 = offset(0.1), zone3 = offset(0.7);
  for (double depth : {0.2, 0.45, 0.6}) EXPECT_NEAR(zone2, offset(depth), 1e-8) << depth;
  for (double depth : {0.65, 0.8, 0.9}) EXPECT_NEAR(zone3, offset(depth), 1e-8) << depth;
  EXPECT_NEAR(-1.668e-4 * a * a, zone2, 1e-7 * a * a);  // 3.114 for 3.1138332
  EXPECT_NEAR(-3.338e-4 * a * a, zone3, 1e-7 * a * a);  // 3.023 for 3.0233338
}

TEST(XsectTextbook, DepthFromAreaGivesTheDepthBack) {
  for (const Shape& s : Shapes()) {
    for (double fraction : kDepthFractions) {
      const double depth = fraction * s.height;
      const WetResult w = Wet(*s.cale, depth);
      ASSERT_EQ(0, w.code);
      const DepthResult d = DepthOf(*s.cale, w.area);
      EXPECT_EQ(0, d.code) << s.name << " at " << depth;
      // The Newton solves stop once a (halved) step is within 1e-5.
      EXPECT_NEAR(depth, d.depth, 2e-5) << s.name << " at " << depth;
      double perimeter = -1.0;
      EXPECT_EQ(0, s.cale->calcWaToWp(&perimeter, w.area)) << s.name;
      EXPECT_NEAR(w.perimeter, perimeter, 1e-4) << s.name << " at " << depth;
    }
  }
}

}  // namespace
