// The editing engine's plan positions: points along straight and arc spans, points beside them,
// the side a house connection lies on, and the levels and section at a distance along a span.
#include <gtest/gtest.h>

#include <cmath>

#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/tests/editing_fixture.h"

namespace dw::test {
namespace {

// Checks the engine's position queries by writing raw span attributes into the store and comparing
// the returned points with hand-computed geometry. Plan and QuarterArc shape a stored span,
// LateralAt puts a house connection beside it, and each query then reads the span by its id. The
// level test differs: GetSpanPosinfo takes no store, so it depends on an earlier query on the same
// engine object.
class EditingPlanPositionsTest : public EditingStoreTest {
 protected:
  // The length is written separately from the end points and nothing reconciles them, so the
  // caller must pass a matching value: for an arc the length along the curve, not the chord.
  void Plan(int32_t spanId, double sx, double sy, double ex, double ey, double length) {
    CSpan* s = Stored(spanId);
    s->WriteSubAttribute(L"csx", Text(sx));
    s->WriteSubAttribute(L"csy", Text(sy));
    s->WriteSubAttribute(L"cex", Text(ex));
    s->WriteSubAttribute(L"cey", Text(ey));
    s->WriteSubAttribute(L"splength", Text(length));
  }
  // A quarter circle of radius 10 about the origin from (10, 0), in the direction given.
  void QuarterArc(int32_t spanId, int32_t direction) {
    // Direction 0 ends at (0, 10) and 1 at (0, -10), so the two arcs mirror each other in the x
    // axis. The length is 10 * pi / 2 = 15.708 for both.
    Plan(spanId, 10.0, 0.0, 0.0, direction == 0 ? 10.0 : -10.0, kQuarter);
    CSpan* s = Stored(spanId);
    for (const wchar_t* key : {L"sprad", L"spradt"}) s->WriteSubAttribute(key, L"10");
    s->WriteSubAttribute(L"cx", L"0");
    s->WriteSubAttribute(L"cy", L"0");
    s->WriteSubAttribute(L"sparcdir", std::to_wstring(direction));
  }
  // Makes a new connection on each call, so one check cannot affect the next. The plan point is
  // written afterwards and is independent of the 5 m position given at creation.
  int32_t LateralAt(double x, double y) {
    const int32_t id = Lateral(routeA, 1, 5.0, 0);
    store.GetLateralObjectOriginal(id)->WriteSubAttribute(L"csx", Text(x));
    store.GetLateralObjectOriginal(id)->WriteSubAttribute(L"csy", Text(y));
    return id;
  }
  static constexpr double kQuarter = 15.707963268;
  CProSimEx engine;
};

TEST_F(EditingPlanPositionsTest, PointsAlongAStraightSpan) {
  Plan(spansA[0], 0.0, 0.0, 10.0, 0.0, 10.0);
  const struct {
    double distance;
    // Distances outside the span are held at its ends: -3 gives x = 0 and 12 gives x = 10.
    double x;
  } cases[] = {{2.5, 2.5}, {0.0, 0.0}, {-3.0, 0.0}, {10.0, 10.0}, {12.0, 10.0}};
  for (const auto& c : cases) {
    // Starting from -1, which no case expects, shows that the call really writes both coordinates.
    double x = -1, y = -1;
    ASSERT_TRUE(engine.get_spandistpos(&store, spansA[0], c.distance, x, y)) << c.distance;
    EXPECT_NEAR(x, c.x, 1e-12) << c.distance;
    EXPECT_NEAR(y, 0.0, 1e-12) << c.distance;
  }
  double x, y, lx, ly, rx, ry;
  // The span runs along +x, so 1 m to the left is (2.5, 1) and 1 m to the right is (2.5, -1).
  ASSERT_TRUE(engine.get_spandisthigepos(&store, spansA[0], 2.5, 1.0, x, y, lx, ly, rx, ry));
  EXPECT_NEAR(x, 2.5, 1e-12);
  EXPECT_NEAR(lx, 2.5, 1e-12);
  EXPECT_NEAR(ly, 1.0, 1e-12);
  EXPECT_NEAR(rx, 2.5, 1e-12);
  EXPECT_NEAR(ry, -1.0, 1e-12);
  ASSERT_TRUE(engine.get_spanuppos(&store, spansA[0], x, y));
  // Overwrites the upper end just read, so the 10 checked next is the lower end's x.
  ASSERT_TRUE(engine.get_spanlowpos(&store, spansA[0], x, y));
  EXPECT_DOUBLE_EQ(x, 10.0);

  // The side of a house connection: right 1, left or on the line 0; a geometry record wins.
  EXPECT_EQ(engine.get_latedir(&store, spansA[0], LateralAt(5.0, -2.0)), 1);
  EXPECT_EQ(engine.get_latedir(&store, spansA[0], LateralAt(5.0, 2.0)), 0);
  EXPECT_EQ(engine.get_latedir(&store, spansA[0], LateralAt(7.0, 0.0)), 0);
  const int32_t drawn = LateralAt(5.0, 2.0);
  // The connection's own point (5, 2) would give left, 0; the geometry record's (5, -2) turns the
  // answer into 1.
  store.CreateGeometry(drawn, KeyValueArray{CKeyValue(L"cx", L"5"), CKeyValue(L"cy", L"-2")});
  EXPECT_EQ(engine.get_latedir(&store, spansA[0], drawn), 1);
  // An unknown span also gives 0, so a result of 0 alone does not prove that a side was found.
  EXPECT_EQ(engine.get_latedir(&store, 999999, drawn), 0);
}

TEST_F(EditingPlanPositionsTest, PointsAlongAnArc) {
  // Half the quarter arc is 45 degrees, where both coordinates have the size 10 * sqrt(0.5). The
  // arc checks use 1e-6 instead of 1e-12 because kQuarter is rounded.
  const double h = std::sqrt(50.0);  // 7.0711
  for (const int32_t direction : {0, 1}) {
    SCOPED_TRACE(direction == 0 ? "counterclockwise" : "clockwise");
    QuarterArc(spansA[0], direction);
    const double side = direction == 0 ? 1.0 : -1.0;
    double x, y, lx, ly, rx, ry;
    ASSERT_TRUE(engine.get_spandistpos(&store, spansA[0], kQuarter / 2, x, y));
    EXPECT_NEAR(x, h, 1e-6);
    EXPECT_NEAR(y, side * h, 1e-6);
    // Beside it, towards the centre on the left when running counterclockwise.
    ASSERT_TRUE(engine.get_spandisthigepos(&store, spansA[0], kQuarter / 2, 1.0, x, y, lx, ly, rx, ry));
    // One metre along the radius at 45 degrees changes each coordinate by sqrt(0.5): radius 9
    // gives 6.364 and radius 11 gives 7.778.
    const double in = h - std::sqrt(0.5);
    const double out = h + std::sqrt(0.5);
    EXPECT_NEAR(lx, direction == 0 ? in : out, 1e-6);
    EXPECT_NEAR(ly, side * (direction == 0 ? in : out), 1e-6);
    EXPECT_NEAR(rx, direction == 0 ? out : in, 1e-6);
    // Outside the arc is right when running counterclockwise, left when clockwise.
    EXPECT_EQ(engine.get_latedir(&store, spansA[0], LateralAt(20.0, side * 20.0)), direction == 0 ? 1 : 0);
    EXPECT_EQ(engine.get_latedir(&store, spansA[0], LateralAt(1.0, side * 1.0)), direction == 0 ? 0 : 1);
  }
}

TEST_F(EditingPlanPositionsTest, SpansWithoutPlanPosition) {
  double x = 0, y = 0, a, b, c, d;
  EXPECT_FALSE(engine.get_spanuppos(&store, spansA[1], x, y));  // no "csx"
  EXPECT_FALSE(engine.get_spanlowpos(&store, spansA[1], x, y));
  EXPECT_FALSE(engine.get_spandistpos(&store, spansA[1], 1.0, x, y));
  EXPECT_FALSE(engine.get_spandisthigepos(&store, spansA[1], 1.0, 1.0, x, y, a, b, c, d));
  EXPECT_FALSE(engine.get_spandistpos(&store, 999999, 1.0, x, y));
  // Now the end points exist, so only the zero length is left to make the query fail.
  Plan(spansA[1], 0.0, 0.0, 0.0, 0.0, 0.0);
  EXPECT_FALSE(engine.get_spandisthigepos(&store, spansA[1], 1.0, 1.0, x, y, a, b, c, d));  // no length
}

TEST_F(EditingPlanPositionsTest, LevelsAndSectionAtADistance) {
  Stored(spansA[0])->WriteSubAttribute(L"spsecrecname", L"D300");
  Stored(spansA[0])->WriteSubAttribute(L"oldgl", L"11");
  Stored(spansA[0])->WriteSubAttribute(L"uppercentinv", L"10");
  Stored(spansA[0])->WriteSubAttribute(L"spslant", L"10");
  double oldGl, newGl, bottom, outer, top, wall, base;
  // Fails although the span's attributes are already written, because no query has yet given this
  // engine its web.
  EXPECT_FALSE(engine.GetSpanPosinfo(spansA[0], 15.0, &oldGl, &newGl, &bottom, &outer, &top, &wall, &base));
  double figure = 0;
  ASSERT_TRUE(engine.GetSpanDepth(&store, spansA[0], 0, 0, false, 1, &figure, 0));  // a query sets the web
  ASSERT_TRUE(engine.GetSpanPosinfo(spansA[0], 15.0, &oldGl, &newGl, &bottom, &outer, &top, &wall, &base));
  EXPECT_NEAR(oldGl, 12.0, 1e-12);  // 11 to the next span's 13
  EXPECT_NEAR(newGl, 12.5, 1e-12);  // 12 to 13
  // Falls 10 per thousand from 10: 10 - 15 * 0.010 = 9.85.
  EXPECT_NEAR(bottom, 9.85, 1e-12);
  EXPECT_NEAR(top, 0.03, 1e-12);
  Stored(spansA[0])->WriteSubAttribute(L"spsecrecname", L"");
  EXPECT_FALSE(engine.GetSpanPosinfo(spansA[0], 15.0, &oldGl, &newGl, &bottom, &outer, &top, &wall, &base));
}

}  // namespace
}  // namespace dw::test
