#include "base/numeric/segment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kSegmentNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumericSegment, Length) {
  EXPECT_DOUBLE_EQ(5.0, zun_get_Length(0, 0, 3, 4));
  EXPECT_DOUBLE_EQ(5.0, zun_get_Length(3, 4, 0, 0));
  EXPECT_DOUBLE_EQ(0.0, zun_get_Length(1, 1, 1, 1));
}

TEST(NumericSegment, PointOnSegmentEitherDirection) {
  struct Case {
    double px, py, x1, y1, x2, y2;
    bool expected;
  };
  const Case cases[] = {
      {1, 1, 2, 2, 0, 0, true},            // first end upper, second lower
      {1, 1, 0, 0, 2, 2, true},            // the other way round
      {5, 0, 0, 0, 10, 0, true},           // horizontal, left to right
      {5, 0, 10, 0, 0, 0, true},
      {0, 3, 0, 10, 0, 0, true},           // vertical
      {10.000001, 0, 0, 0, 10, 0, true},   // within the tolerance beyond the end
      {10.1, 0, 0, 0, 10, 0, false},       // on the line, beyond the end
      {-0.1, 0, 0, 0, 10, 0, false},
      {5, 0.1, 0, 0, 10, 0, false},        // cross product 1.0
      {5, 5e-7, 0, 0, 10, 0, true},        // cross product 5e-6: an area, not a distance
      {5, 2e-6, 0, 0, 10, 0, false},       // cross product 2e-5
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, zun_IsPointOnSegment(c.px, c.py, c.x1, c.y1, c.x2, c.y2))
        << "(" << c.px << "," << c.py << ") on (" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
  }
}

struct CrossCase {
  tagDPOINT2D p1, p2, q1, q2;
  bool expected;
  tagDPOINT2D at;
};

TEST(NumericSegment, Crossing) {
  const CrossCase cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
      {{0, 0}, {1, 0}, {2, 1}, {2, -1}, false, {0, 0}},   // the lines cross beyond p2
      {{0, 0}, {2, 0}, {2, 1}, {2, -1}, true, {2, 0}},    // exactly at an end point
      {{0, 0}, {2, 0}, {2.000001, 1}, {2.000001, -1}, true, {2.000001, 0}},  // within tolerance
      {{0, 0}, {2, 0}, {1, 3}, {1, 1}, false, {0, 0}},     // q ends short of p
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}},     // parallel
      {{0, 0}, {4, 0}, {1, 0}, {3, 0}, false, {0, 0}},     // collinear and overlapping
      {{0, 0}, {2, 2}, {1, 1}, {3, 3}, false, {0, 0}},     // collinear, diagonal
      {{0, 0}, {1, 0}, {1, 0}, {2, 0}, false, {0, 0}},     // collinear, touching
      {{kSegmentNaN, 0}, {1, 1}, {0, 1}, {1, 0}, false, {0, 0}},  // no crossing at a NaN point
  };
  for (const CrossCase& c : cases) {
    tagDPOINT2D at{-9, -9};
    EXPECT_EQ(c.expected, zun_IsIntersectSegment(c.p1, c.p2, c.q1, c.q2, at))
        << "p " << c.p1.x << "," << c.p1.y << " - " << c.p2.x << "," << c.p2.y;
    EXPECT_NEAR(c.at.x, at.x, 1e-12);
    EXPECT_NEAR(c.at.y, at.y, 1e-12);
  }
}

TEST(NumericSegment, InsideRegionFollowsTheEdgeRule) {
  const std::vector<tagDPOINT2D> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  struct Case {
    tagDPOINT2D point;
    bool expected;
  };
  const Case cases[] = {
      {{0.5, 0.5}, true},
      {{1.5, 0.5}, false},
      {{-0.5, 0.5}, false},
      {{0.5, 1.5}, false},
      {{0, 0.5}, true},    // left edge
      {{0.5, 0}, true},    // bottom edge
      {{1, 0.5}, false},   // right edge
      {{0.5, 1}, false},   // top edge
      {{0.999999, 0.5}, false},  // within eps of the right edge counts as on it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, zun_IsInsideRegion(c.point, square, 1e-5)) << c.point.x << "," << c.point.y;
  }
  EXPECT_FALSE(zun_IsInsideRegion({0, 0}, std::vector<tagDPOINT2D>{}, 1e-5));

  // A concave outline: the notch is outside.
  const std::vector<tagDPOINT2D> u = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  EXPECT_TRUE(zun_IsInsideRegion({0.5, 2}, u, 1e-5));
  EXPECT_FALSE(zun_IsInsideRegion({1.5, 2}, u, 1e-5));
  EXPECT_TRUE(zun_IsInsideRegion({2.5, 2}, u, 1e-5));
  EXPECT_TRUE(zun_IsInsideRegion({1.5, 0.5}, u, 1e-5));
}

TEST(NumericSegment, ClampedInverseSineAndCosine) {
  EXPECT_EQ(1.570796327, zun_asin(1.0000000001));
  EXPECT_EQ(1.570796327, zun_asin(1.0));
  EXPECT_EQ(1.570796327, zun_asin(1.0 - 1e-11));
  EXPECT_EQ(-1.570796327, zun_asin(-1.0));
  EXPECT_EQ(-1.570796327, zun_asin(kSegmentNaN));
  EXPECT_DOUBLE_EQ(std::asin(0.5), zun_asin(0.5));
  EXPECT_DOUBLE_EQ(std::asin(-0.999), zun_asin(-0.999));

  EXPECT_EQ(3.141592654, zun_acos(-1.0));
  EXPECT_EQ(3.141592654, zun_acos(-1.5));
  EXPECT_EQ(3.141592654, zun_acos(kSegmentNaN));
  EXPECT_EQ(0.0, zun_acos(1.0000000001));
  EXPECT_NEAR(1.0471975511965976, zun_acos(0.5), 1e-15);
}

}  // namespace
