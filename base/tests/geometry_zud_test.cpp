// Double-precision points, vectors, matrices, boxes, segments and four-cornered polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "base/geometry/zud_extents.h"
#include "base/geometry/zud_line.h"
#include "base/geometry/zud_matrix.h"
#include "base/geometry/zud_point.h"
#include "base/geometry/zud_rectangle.h"
#include "base/geometry/zud_vector.h"
#include "test_support/recording_dc.h"

namespace {

constexpr double kZudPi = std::numbers::pi;

// Its text goes only into failure messages; the comparisons themselves work on the coordinates.
std::string ZudStr(const ZUDPoint& p) {
  return "(" + std::to_string(p.GetX()) + ", " + std::to_string(p.GetY()) + ")";
}

// Compares count, order and position, so a test that calls it also pins the order in which
// crossings are reported.
void ExpectPoints(const std::vector<ZUDPoint>& expected, const std::vector<ZUDPoint>& actual,
                  const std::string& what) {
  // ASSERT leaves only this helper, and the calling test runs on. Without the size check a shorter
  // actual list would be read past its end.
  ASSERT_EQ(expected.size(), actual.size()) << what;
  // IsEqual is used so that rounding in a computed crossing does not fail the test; what names the
  // case in the message.
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(expected[i].IsEqual(actual[i]))
        << what << " point " << i << ": " << ZudStr(actual[i]) << " expected " << ZudStr(expected[i]);
}

TEST(ZUDPointTest, EqualityUsesTheAbsoluteTolerance) {
  // Both coordinates are off by 0.000009 and still count as equal, while 0.00002 on the next line
  // does not, so the tolerance lies between these two.
  EXPECT_EQ(ZUDPoint(1, 2), ZUDPoint(1.000009, 1.999991));
  EXPECT_NE(ZUDPoint(1, 2), ZUDPoint(1.00002, 2));
  // An ordering comparison with NaN is false. A tolerance test that asked whether the difference
  // is too large would therefore accept NaN, and this line rules that out.
  EXPECT_NE(ZUDPoint(1, 2), ZUDPoint(1, std::nan("")));
}

TEST(ZUDPointTest, RotatesCounterClockwiseAboutTheCentre) {
  ZUDPoint p(2, 1);
  // The offset from the centre is (1, 0). A quarter turn makes it (0, 1), which gives (1, 2) once
  // the centre is added back.
  p.Rotate(kZudPi / 2, ZUDPoint(1, 1));
  EXPECT_EQ(ZUDPoint(1, 2), p);
  // Starts from the turned point, not from a fresh one, so it shows that the opposite angle undoes
  // the first turn.
  p.Rotate(-kZudPi / 2, ZUDPoint(1, 1));
  EXPECT_EQ(ZUDPoint(2, 1), p);
}

TEST(ZUDPointTest, MarkerIsACrossOfTruncatedDeviceUnits) {
  struct Case {
    double x, y, scale;
    std::vector<std::string> calls;
  };
  // Each arm starts at the centre minus a and ends c further on, with position, a and c truncated
  // separately. At scale 1, a is 2 and c is 4, so x = 10 runs from 8 to 12. At 0.75, 7.5 becomes 7
  // and the arm runs from 7 - 1 = 6 to 6 + 3 = 9.
  const Case cases[] = {
      {10, 20, 1, {"MoveTo(8,20)", "LineTo(12,20)", "MoveTo(10,18)", "LineTo(10,22)"}},
      // px = 7, py = 15, a = trunc(1.5) = 1, c = trunc(3) = 3: the arms are not centred.
      {10, 20, 0.75, {"MoveTo(6,15)", "LineTo(9,15)", "MoveTo(8,14)", "LineTo(8,17)"}},
      // y is not flipped and negative values truncate toward zero.
      {-1.9, -3.5, 1, {"MoveTo(-3,-3)", "LineTo(1,-3)", "MoveTo(-1,-5)", "LineTo(-1,-1)"}},
  };
  for (const Case& c : cases) {
    dw::CRecordingDC dc;
    ZUDPoint(c.x, c.y).Draw(&dc, c.scale);
    // No name filter is passed here, so the comparison covers the whole list of recorded calls and
    // their order, not just the moves and lines.
    EXPECT_EQ(c.calls, dc.GetCallStrings()) << c.x << "," << c.y << " at " << c.scale;
  }
}

TEST(ZUDVectorTest, LengthNormaliseAndArithmetic) {
  // 9 + 16 + 144 = 169, whose root is 13.
  EXPECT_DOUBLE_EQ(13, ZUDVector(3, 4, 12).GetLength());
  ZUDVector tiny(0.000001, 0, 0);
  tiny.Normalize();
  // A vector this short is left as it is; dividing by its length would have given 1. The
  // comparison is on plain doubles and has no tolerance.
  EXPECT_EQ(0.000001, tiny.GetX());
  ZUDVector v(3, 0, 4);
  v.Normalize();
  // The length is 5, so 3 and 4 become 0.6 and 0.8.
  EXPECT_EQ(ZUDVector(0.6, 0, 0.8), v);
  EXPECT_EQ(ZUDVector(5, 7, 9), ZUDVector(1, 2, 3) + ZUDVector(4, 5, 6));
  EXPECT_EQ(ZUDVector(2, 4, 6), ZUDVector(1, 2, 3) * 2.0);
  // Vector plus point gives a point, and the z of 99 has no place in the result.
  EXPECT_EQ(ZUDPoint(11, 22), ZUDVector(1, 2, 99) + ZUDPoint(10, 20));
}

TEST(ZUDMatrixTest, TransformsOfTheWorkedExamples) {
  struct Case {
    const char* name;
    // Each row holds a function instead of a finished matrix, so a row can run several setters on
    // one object. The rows capture the helpers below by reference, which works because the helpers
    // live until the test ends.
    std::function<ZUDMatrix()> build;
    ZUDVector in;
    ZUDVector out;
  };
  auto rotate = [](double a) {
    // A new matrix is the identity, as the first row of the table shows, so each helper result
    // contains one transform alone.
    ZUDMatrix m;
    m.SetRotateMatrix(a);
    return m;
  };
  auto move = [](double dx, double dy) {
    ZUDMatrix m;
    m.SetMoveMatrix(dx, dy);
    return m;
  };
  auto scale = [](double sx, double sy) {
    ZUDMatrix m;
    m.SetScaleMatrix(sx, sy);
    return m;
  };
  // Vectors are rows multiplied from the left, and the move takes effect even where the input z is
  // 0. In the product row (1, 1) is scaled to (2, 3) and then moved to (3, 4); the other order
  // would give (4, 6).
  const Case cases[] = {
      {"identity", [] { return ZUDMatrix(); }, {3, 4, 1}, {3, 4, 1}},
      {"quarter turn keeps z", [&] { return rotate(kZudPi / 2); }, {1, 0, 7}, {0, 1, 7}},
      {"move after rotate on one matrix",
       [&] {
         ZUDMatrix m = rotate(kZudPi / 2);
         // Sets the move and keeps the rotation already there: (1, 0) turns to (0, 1), and adding
         // (5, 6) gives (5, 7).
         m.SetMoveMatrix(5, 6);
         return m;
       },
       {1, 0, 0},
       {5, 7, 0}},
      {"scale 2 on a rotation overwrites its diagonal only",
       [&] {
         ZUDMatrix m = rotate(kZudPi / 2);
         // The entries 1 and -1 beside the diagonal survive, so x is 1 * 2 + 1 * -1 = 1 and y is 1
         // * 1 + 1 * 2 = 3.
         m.SetScaleMatrix(2);
         return m;
       },
       {1, 1, 0},
       {1, 3, 0}},  // [1 1 1] x [[2 1 0] [-1 2 0] [0 0 1]]
      {"product applies left first", [&] { return scale(2, 3) * move(1, 1); }, {1, 1, 0}, {3, 4, 0}},
      {"inverse of a move", [&] {
         ZUDMatrix m = move(5, 6);
         m.SetInverse();
         return m;
       },
       {5, 6, 0}, {0, 0, 0}},
      {"inverse of scale, turn and move", [&] {
         // The row's input is (1, 1) sent through this same product, so the inverse has to bring
         // it back to (1, 1). The two expressions must stay identical.
         ZUDMatrix m = scale(2, 0.5) * rotate(0.3) * move(-4, 9);
         m.SetInverse();
         return m;
       },
       ZUDVector(1, 1, 0) * (scale(2, 0.5) * rotate(0.3) * move(-4, 9)), {1, 1, 0}},
      {"homogeneous part divides", [] {
         ZUDMatrix m;
         // The bottom right element makes the divisor 2, so (4, 6) becomes (2, 3), while z stays
         // 1.
         m.SetElement(2, 2, 2);
         return m;
       },
       {4, 6, 1}, {2, 3, 1}},
  };
  for (const Case& c : cases) {
    const ZUDVector r = c.in * c.build();
    // The message prints the components because a bare mismatch would not show which coordinate is
    // off.
    EXPECT_EQ(c.out, r) << c.name << ": (" << r.GetX() << ", " << r.GetY() << ", " << r.GetZ() << ")";
  }
  // A coordinate below the tolerance becomes exactly zero.
  EXPECT_EQ(0.0, (ZUDVector(1, 0, 7) * rotate(kZudPi / 2)).GetX());
}

TEST(ZUDMatrixTest, SetInverseLeavesANearlySingularMatrixAlone) {
  ZUDMatrix m;
  m.SetScaleMatrix(0.001, 0.01);  // det 1e-5
  // The move does not alter the determinant, but it gives the matrix entries that a partly done
  // inversion would disturb.
  m.SetMoveMatrix(3, 4);
  const ZUDMatrix before = m;
  // A real inverse would have 1000 and 100 on the diagonal and a move of (-3000, -400), so a
  // change could not go unnoticed.
  m.SetInverse();
  EXPECT_EQ(before, m);
  // Compares the stored doubles exactly, whatever tolerance the matrix comparison above may allow.
  for (int r = 0; r < ZUDMatrix::ROWNUM; ++r)
    for (int c = 0; c < ZUDMatrix::COLNUM; ++c)
      EXPECT_EQ(before.GetElement(r, c), m.GetElement(r, c));

  ZUDMatrix t;
  t.SetMoveMatrix(5, 6);
  t.SetInverse();
  ZUDMatrix expected;
  expected.SetMoveMatrix(-5, -6);
  EXPECT_EQ(expected, t);

  ZUDMatrix r;
  r.SetRotateMatrix(1.1);
  ZUDMatrix inv = r;
  inv.SetInverse();
  // Sines and cosines are rounded, so the product is the identity only up to small residues, which
  // the matrix comparison has to absorb.
  EXPECT_EQ(ZUDMatrix(), r * inv);
}

TEST(ZUDExtentsTest, CornersStayAsGivenUntilNormalised) {
  // The first corner is the larger one. No x is both at least 10 and at most 0, so the box
  // contains nothing until Normalize swaps the corners.
  ZUDExtents box(10, 10, 0, 0);
  EXPECT_FALSE(box.Contains(ZUDPoint(5, 5)));
  EXPECT_FALSE(box.Contains(ZUDPoint(10, 0)));
  box.Normalize();
  EXPECT_EQ(ZUDExtents(0, 0, 10, 10), box);
  EXPECT_TRUE(box.Contains(ZUDPoint(10, 0)));   // closed bounds
  EXPECT_FALSE(box.Contains(ZUDPoint(10.000001, 0)));  // and no tolerance
  // The argument is the outer box. A box lies inside itself because touching bounds count as
  // inside.
  EXPECT_TRUE(box.IsInside(box));
  EXPECT_TRUE(ZUDExtents(1, 1, 2, 2).IsInside(box));
  EXPECT_FALSE(box.IsInside(ZUDExtents(1, 1, 2, 2)));
}

TEST(ZUDExtentsTest, GetLinesAppendsTheFourSidesCounterClockwise) {
  std::vector<std::unique_ptr<ZUDEntity>> lines;
  // Two lines are already in the list, so the test can tell appending from replacing; the new
  // sides start at index 2.
  lines.push_back(std::make_unique<ZUDLine>());
  lines.push_back(std::make_unique<ZUDLine>());
  ZUDExtents(0, 0, 10, 5).GetLines(lines);
  // Stops the test before the loop below indexes entries that might not exist.
  ASSERT_EQ(6u, lines.size());
  const ZUDPoint ends[][2] = {{{0, 0}, {10, 0}}, {{10, 0}, {10, 5}}, {{10, 5}, {0, 5}}, {{0, 5}, {0, 0}}};
  for (int i = 0; i < 4; ++i) {
    const auto& line = static_cast<const ZUDLine&>(*lines[i + 2]);
    EXPECT_EQ(ends[i][0], line.GetSpt()) << i;
    EXPECT_EQ(ends[i][1], line.GetEpt()) << i;
    EXPECT_EQ(0u, line.GetColor());
  }
  // Index 3 is the second new side, the right one from (10, 0) to (10, 5). Its extents are already
  // valid without a call to UpdateExtents.
  EXPECT_EQ(ZUDExtents(10, 0, 10, 5), lines[3]->GetExtents());
}

TEST(ZUDLineTest, SegmentCrossingsWithTheirPoints) {
  struct Case {
    ZUDLine a, b;
    bool meet;
    // Where the segments do not meet, this is (0, 0), the value the call is expected to store on a
    // miss.
    ZUDPoint at;
  };
  // Where segments overlap, the reported point is the first one along a, not along b: against (6,
  // 0) to (-1, 0), the segment from (0, 0) to (4, 0) reports (0, 0).
  const Case cases[] = {
      {{{0, 0}, {2, 0}}, {{1, -1}, {1, 1}}, true, {1, 0}},
      // ua = 1.000005: the tolerance is on the fraction, not the distance.
      {{{0, 0}, {2, 0}}, {{2.00001, -1}, {2.00001, 1}}, true, {2.00001, 0}},
      {{{0, 0}, {2, 0}}, {{2.1, -1}, {2.1, 1}}, false, {0, 0}},
      {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, false, {0, 0}},   // parallel
      // One common line: they meet only where they overlap, at the start of the overlap.
      {{{0, 0}, {1, 0}}, {{5, 0}, {6, 0}}, false, {0, 0}},
      {{{0, 0}, {4, 0}}, {{3, 0}, {6, 0}}, true, {3, 0}},
      {{{0, 0}, {4, 0}}, {{6, 0}, {-1, 0}}, true, {0, 0}},
      {{{2, 0}, {2, 0}}, {{0, 0}, {4, 0}}, true, {2, 0}},   // a point on the segment
      {{{2, 1}, {2, 1}}, {{0, 0}, {4, 0}}, false, {0, 0}},  // a point beside it
  };
  for (const Case& c : cases) {
    // Starts away from the expected points, so a call that leaves it untouched fails, on a miss as
    // well.
    ZUDPoint at(99, 99);
    EXPECT_EQ(c.meet, c.a.IsIntersect(c.b, at)) << ZudStr(c.a.GetSpt()) << ZudStr(c.b.GetSpt());
    EXPECT_EQ(c.meet, c.a.IsIntersect(c.b));
    EXPECT_TRUE(c.at.IsEqual(at)) << ZudStr(c.a.GetSpt()) << ZudStr(c.b.GetSpt()) << " at " << ZudStr(at);
    // Parallel and zero-length segments have a zero denominator in the usual crossing formula; a
    // plain division would let NaN or infinity out.
    EXPECT_FALSE(std::isnan(at.GetX()) || std::isnan(at.GetY()));
  }
}

TEST(ZUDLineTest, CrossingsWithABox) {
  const ZUDExtents box(0, 0, 10, 10);
  struct Case {
    ZUDLine line;
    ZUDEntity::eIntersectStatus status;
    std::vector<ZUDPoint> points;
  };
  // Crossings follow the order in which GetLines builds the sides: bottom, right, top, left.
  // Duplicates stay, so a corner shared by two sides is listed twice. The line along the bottom
  // gives (0, 0) from the bottom, (10, 0) from the right and (0, 0) again from the left.
  const Case cases[] = {
      {{{-1, 5}, {11, 5}}, ZUDEntity::eCrossing, {{10, 5}, {0, 5}}},  // right side before left
      {{{1, 1}, {2, 2}}, ZUDEntity::eInside, {}},
      {{{-1, -1}, {1, 1}}, ZUDEntity::eCrossing, {{0, 0}, {0, 0}}},   // corner: bottom and left
      {{{20, 20}, {30, 30}}, ZUDEntity::eNoIntersect, {}},
      // Along the bottom side: finite points where it meets the sides.
      {{{-1, 0}, {11, 0}}, ZUDEntity::eCrossing, {{0, 0}, {10, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    // The leftover point must be gone afterwards: the call replaces the list, unlike GetLines,
    // which appends.
    std::vector<ZUDPoint> points{ZUDPoint(7, 7)};
    EXPECT_EQ(c.status, c.line.IsIntersect(box, points)) << ZudStr(c.line.GetSpt());
    ExpectPoints(c.points, points, ZudStr(c.line.GetSpt()));
    // The short overload reports crossing only; a line wholly inside the box gives false, just
    // like one that misses it.
    EXPECT_EQ(c.status == ZUDEntity::eCrossing, c.line.IsIntersect(box));
  }
}

TEST(ZUDLineTest, ExtentsFollowThePointsWhenAsked) {
  ZUDLine line(ZUDPoint(3, 4), ZUDPoint(1, 8));
  // The extents are sorted although the start has the larger x.
  EXPECT_EQ(ZUDExtents(1, 4, 3, 8), line.GetExtents());
  // With false the stored extents are not recomputed and stay at the old box. The caller must call
  // UpdateExtents before relying on them.
  line.SetSpt(ZUDPoint(-5, -5), false);
  EXPECT_EQ(ZUDExtents(1, 4, 3, 8), line.GetExtents());
  line.UpdateExtents();
  EXPECT_EQ(ZUDExtents(-5, -5, 1, 8), line.GetExtents());

  ZUDLine unit(ZUDPoint(0, 0), ZUDPoint(1, 0));
  // Rotate and Move refresh the extents themselves, so no UpdateExtents is needed after either.
  unit.Rotate(kZudPi / 2, ZUDPoint(0, 0));
  EXPECT_EQ(ZUDPoint(0, 0), unit.GetSpt());
  EXPECT_EQ(ZUDPoint(0, 1), unit.GetEpt());
  EXPECT_EQ(ZUDExtents(0, 0, 0, 1), unit.GetExtents());
  unit.Move(2, 3);
  EXPECT_EQ(ZUDExtents(2, 3, 2, 4), unit.GetExtents());
}

TEST(ZUDLineTest, CopyEqualityAndCreation) {
  ZUDLine a(ZUDPoint(1, 2), ZUDPoint(3, 4));
  a.SetColor(0xFF);
  ZUDLine b;
  b = a;
  EXPECT_EQ(a, b);
  // Colour takes part in equality, even a difference of one.
  b.SetColor(0xFE);
  EXPECT_NE(a, b);
  b.SetColor(0xFF);
  // The colour matches again, so only the end point, 0.0001 off and beyond the tolerance, makes
  // the lines differ.
  b.SetEpt(ZUDPoint(3, 4.0001), true);
  EXPECT_NE(a, b);

  std::unique_ptr<ZUDEntity> fresh = a.CreateZUDEntity();
  ASSERT_NE(nullptr, dynamic_cast<ZUDLine*>(fresh.get()));
  EXPECT_EQ(ZUDPoint(), static_cast<ZUDLine&>(*fresh).GetEpt());  // a new object, not a copy

  // Another class: only the entity part is copied, and they are never equal.
  ZUDRectangle square(ZUDPoint(0, 0), ZUDPoint(1, 0), ZUDPoint(1, 1), ZUDPoint(0, 1));
  square.SetColor(0x123456);
  ZUDLine c(ZUDPoint(5, 5), ZUDPoint(6, 6));
  // The line takes the colour of the rectangle and keeps its own end points, since the two classes
  // share only the entity data.
  c.Copy(&square);
  EXPECT_EQ(0x123456u, c.GetColor());
  EXPECT_EQ(ZUDPoint(6, 6), c.GetEpt());
  // Checked from both sides, because each class brings its own comparison.
  EXPECT_FALSE(c.IsEqual(&square));
  EXPECT_FALSE(square.IsEqual(&c));

  const dw::CRuntimeClass* rc = dw::CRuntimeClass::FromName("ZUDLine");
  ASSERT_NE(nullptr, rc);
  // The registered base is CObject, not ZUDEntity; ZUDEntity has no entry by name, as the last
  // check of this test confirms.
  EXPECT_STREQ("CObject", rc->m_pBaseClass->m_lpszClassName);
  // CreateObject hands back a raw pointer that the caller owns, so it goes straight into a
  // unique_ptr.
  std::unique_ptr<dw::CObject> made(dw::CRuntimeClass::CreateObject("ZUDRectangle"));
  EXPECT_NE(nullptr, dynamic_cast<ZUDRectangle*>(made.get()));
  for (const char* name : {"ZUDPoint", "ZUDVector", "ZUDMatrix", "ZUDExtents", "ZUDText"})
    EXPECT_NE(nullptr, dw::CRuntimeClass::FromName(name)) << name;
  EXPECT_EQ(nullptr, dw::CRuntimeClass::FromName("ZUDEntity"));
}

TEST(ZUDLineTest, DrawsWithATwoUnitPenOfItsColourAndRestoresThePen) {
  dw::CRecordingDC dc;
  const dw::CPen original(dw::PS_DASH, 0, 0x00FF00);
  dc.SelectObject(original);
  ZUDLine line(ZUDPoint(1.26, -2.7), ZUDPoint(10, 20));
  line.SetColor(0xFF);
  // Drops the calls recorded during setup. The selected pen stays, which the final check depends
  // on.
  dc.Clear();
  line.Draw(&dc, 10);
  // 1.26 * 10 = 12.6 is cut to 12, not rounded to 13.
  EXPECT_EQ((std::vector<std::string>{"MoveTo(12,-27)", "LineTo(100,200)"}),
            dc.GetCallStrings({"MoveTo", "LineTo"}));
  // Each recorded call keeps the pen that was selected at that moment, so the drawing pen can be
  // checked after Draw has put the old one back. Its width stays 2 although the scale is 10.
  for (const dw::CDCCall& call : dc.GetCalls("LineTo")) {
    EXPECT_EQ(2.0, call.state.pen.GetWidth());
    EXPECT_EQ(0xFFu, call.state.pen.GetColor());
    EXPECT_EQ(dw::PS_GEOMETRIC | dw::PS_SOLID, call.state.pen.GetStyle());
  }
  EXPECT_EQ(original, dc.GetCurrentPen());
}

TEST(ZUDRectangleTest, PolygonAgainstSegmentsAndPolygons) {
  const ZUDRectangle big(ZUDPoint(0, 0), ZUDPoint(10, 0), ZUDPoint(10, 10), ZUDPoint(0, 10));
  const ZUDRectangle small(ZUDPoint(2, 2), ZUDPoint(4, 2), ZUDPoint(4, 4), ZUDPoint(2, 4));
  const ZUDRectangle shifted(ZUDPoint(5, 5), ZUDPoint(15, 5), ZUDPoint(15, 15), ZUDPoint(5, 15));
  std::vector<ZUDPoint> points;

  // The inside test looks one way only.
  EXPECT_EQ(ZUDEntity::eInside, big.IsIntersect(small, points));
  EXPECT_TRUE(points.empty());
  EXPECT_EQ(ZUDEntity::eNoIntersect, small.IsIntersect(big, points));
  // The overload without points is true only for a crossing, so a polygon fully inside gives
  // false.
  EXPECT_FALSE(big.IsIntersect(small));

  EXPECT_EQ(ZUDEntity::eCrossing, big.IsIntersect(shifted, points));
  // The right side of big meets the bottom of shifted at (10, 5), then the top meets its left side
  // at (5, 10).
  ExpectPoints({{10, 5}, {5, 10}}, points, "overlapping squares");
  EXPECT_TRUE(big.IsIntersect(shifted));

  EXPECT_EQ(ZUDEntity::eCrossing, big.IsIntersect(ZUDLine(ZUDPoint(-5, 5), ZUDPoint(15, 5)), points));
  // The list still held the two points of the previous call, so this also shows that it is emptied
  // first.
  ExpectPoints({{10, 5}, {0, 5}}, points, "line across");
  EXPECT_EQ(ZUDEntity::eInside, big.IsIntersect(ZUDLine(ZUDPoint(1, 1), ZUDPoint(9, 2)), points));
  EXPECT_FALSE(big.IsIntersect(ZUDLine(ZUDPoint(1, 1), ZUDPoint(9, 2))));
  EXPECT_EQ(ZUDEntity::eNoIntersect, big.IsIntersect(ZUDLine(ZUDPoint(20, 1), ZUDPoint(30, 2)), points));
}

TEST(ZUDRectangleTest, ContainmentOfATurnedPolygon) {
  // A diamond: containment follows the even-odd rule, not the bounding box.
  const ZUDRectangle diamond(ZUDPoint(5, 0), ZUDPoint(10, 5), ZUDPoint(5, 10), ZUDPoint(0, 5));
  EXPECT_TRUE(diamond.Contains(ZUDPoint(5, 5)));
  // The point lies in the bounding box, but its distances from the centre add up to 4 + 4 = 8,
  // more than the 5 the diamond reaches.
  EXPECT_FALSE(diamond.Contains(ZUDPoint(1, 1)));
  EXPECT_EQ(ZUDExtents(0, 0, 10, 10), diamond.GetExtents());
  // The vertex at (10, 5) sticks out past 9.9.
  EXPECT_FALSE(diamond.IsInside(ZUDExtents(0, 0, 9.9, 10)));
  EXPECT_TRUE(diamond.IsInside(ZUDExtents(0, 0, 10, 10)));
  // Left side inside, right side outside.
  const ZUDRectangle square(ZUDPoint(0, 0), ZUDPoint(10, 0), ZUDPoint(10, 10), ZUDPoint(0, 10));
  // Here the polygon differs from ZUDExtents, whose bounds are closed on both sides.
  EXPECT_TRUE(square.Contains(ZUDPoint(0, 5)));
  EXPECT_FALSE(square.Contains(ZUDPoint(10, 5)));

  ZUDRectangle turned = square;
  turned.Rotate(kZudPi / 2, ZUDPoint(0, 0));
  // A quarter turn maps (x, y) to (-y, x), so (10, 10) goes to (-10, 10).
  EXPECT_EQ(ZUDPoint(-10, 10), turned.GetVertex(2));
  EXPECT_EQ(ZUDExtents(-10, 0, 0, 10), turned.GetExtents());
  // As with the line, false leaves the old extents in place even though the vertex now lies
  // outside them.
  turned.SetVertex(0, ZUDPoint(-20, 0), false);
  EXPECT_EQ(ZUDExtents(-10, 0, 0, 10), turned.GetExtents());
}

TEST(ZUDRectangleTest, DrawsFourRedSidesTwoUnitsWide) {
  ZUDRectangle r(ZUDPoint(0, 0), ZUDPoint(10, 0), ZUDPoint(10, 5), ZUDPoint(0, 5));
  r.SetColor(255);
  dw::CRecordingDC dc;
  r.Draw(&dc, 2);
  // Each side is drawn with its own MoveTo, even where the pen already stands there. Coordinates
  // are multiplied by 2, so 10 and 5 become 20 and 10.
  EXPECT_EQ((std::vector<std::string>{"MoveTo(0,0)", "LineTo(20,0)", "MoveTo(20,0)", "LineTo(20,10)",
                                      "MoveTo(20,10)", "LineTo(0,10)", "MoveTo(0,10)", "LineTo(0,0)"}),
            dc.GetCallStrings({"MoveTo", "LineTo"}));
  for (const dw::CDCCall& call : dc.GetCalls("LineTo")) {
    // Red sits in the lowest byte of a colour value, so 255 means pure red.
    EXPECT_EQ(dw::RGB(255, 0, 0), call.state.pen.GetColor());
    EXPECT_EQ(2.0, call.state.pen.GetWidth());
  }
  // A new device context starts with the default pen, and Draw must leave that pen selected.
  EXPECT_EQ(dw::CPen(), dc.GetCurrentPen());

  // The box draws its sides in black.
  dw::CRecordingDC boxDc;
  ZUDExtents(1, 1, 2, 2).Draw(&boxDc, 1);
  // Protects the index on the next line from an empty list.
  ASSERT_EQ(4u, boxDc.GetCalls("LineTo").size());
  EXPECT_EQ(0u, boxDc.GetCalls("LineTo")[0].state.pen.GetColor());
}

}  // namespace
