// The editing engine's depth and cover figures of spans and routes for the longitudinal-section
// drawing: averages with and without ground-level change points, extremes, the ground each
// selector reads, and the route figures.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/span/gradient_stats.h"
#include "solver/span/span_cale.h"
#include "solver/span/span_state_cache.h"
#include "solver/tests/editing_fixture.h"
#include "test_support/language_scope.h"

namespace dw::test {
namespace {

class EditingDepthFiguresTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    EditingStoreTest::SetUp();
    for (const int32_t id : spansA) Stored(id)->WriteSubAttribute(L"spsecrecname", L"D300");
    for (const int32_t id : spansB) Stored(id)->WriteSubAttribute(L"spsecrecname", L"D300");
    CProSimCommon common;
    ASSERT_TRUE(common.InitCommon(&store, web));
    CPipeObject* digits = common.GetCalcfigRecord();
    digits->WriteSubAttribute(L"cfpdepthfig", L"2");
    digits->WriteSubAttribute(L"cfpdepthmode", L"0");
    digits->WriteSubAttribute(L"cfcoverfig", L"2");
    CSpanCaleEx span;
    ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));
    under = span.getSectUnder(true);
    sectDepth = span.getSectDepth(true);
  }
  // Bottom levels that give the depths at the span's two ends under its planned ground.
  void Depths(int32_t spanId, double groundUp, double groundLow, double length, double up, double low) {
    const double upper = groundUp - up + under;
    const double lower = groundLow - low + under;
    CSpan* s = Stored(spanId);
    s->WriteSubAttribute(L"uppercentinv", Text(upper));
    s->WriteSubAttribute(L"lowercentinv", Text(lower));
    s->WriteSubAttribute(L"spslant", Text((upper - lower) / length * 1000.0));
  }
  CEnglishScope english;
  CScriptedMessageOutput pane;
  CMessageOutputScope scope{pane};
  CProSimEx engine;
  double under = 0.0;
  double sectDepth = 0.0;
};

TEST_F(EditingDepthFiguresTest, SpanFiguresWithAndWithoutChangePoints) {
  const int32_t id = spansA[0];  // 30 m, ground 12.0 to 13.0
  Depths(id, 12.0, 13.0, 30.0, 1.2, 1.6);
  // Mid-span ground 13.1 over a bottom 0.3 above the start's: depth 2.0 there.
  GlChange(routeA, 1, 15.0, 0, 1, 13.1);
  struct Case {
    int32_t kind;
    bool usePoints;
    double figure;
  };
  const Case cases[] = {
      {0, false, 1.4}, {1, false, 1.6}, {2, false, 1.2}, {3, false, 1.4}, {5, false, 1.4},
      {0, true, 1.7},  {1, true, 2.0},  {2, true, 1.2},  {3, true, 1.6},  {5, true, 1.4},
  };
  for (const Case& c : cases) {
    for (const int32_t rounding : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.usePoints ? " with points" : "") << " rounding "
                                      << rounding);
      double figure = -1;
      ASSERT_TRUE(engine.GetSpanDepth(&store, id, c.kind, rounding, c.usePoints, 1, &figure, 0));
      EXPECT_NEAR(figure, c.figure, 1e-9);
    }
  }
  // The start and end depths against the existing ground, by the calculation digits.
  double figure = 0, upper = 0, lower = 0;
  ASSERT_TRUE(engine.GetSpanDepth2(&store, id, 1, 0, false, 1, &figure, &upper, &lower));
  EXPECT_NEAR(figure, 1.6, 1e-9);
  EXPECT_NEAR(upper, 1.2, 1e-9);
  EXPECT_NEAR(lower, 1.6, 1e-9);
}

TEST_F(EditingDepthFiguresTest, RoundingSelectorOfASpanFigure) {
  // 1.2345 and 1.6: their mean 1.41725 keeps the rounded ends' mean (1.23 + 1.6) / 2 with the
  // calculation digits (2, half up), and (1.234 + 1.6) / 2 with 3 decimals cut.
  Depths(spansA[0], 12.0, 13.0, 30.0, 1.2345, 1.6);
  double figure = 0;
  ASSERT_TRUE(engine.GetSpanDepth(&store, spansA[0], 0, 0, false, 1, &figure, 0));
  EXPECT_NEAR(figure, (1.23 + 1.6) / 2, 1e-9);
  ASSERT_TRUE(engine.GetSpanDepth(&store, spansA[0], 0, 1, false, 1, &figure, 0));
  EXPECT_NEAR(figure, (1.234 + 1.6) / 2, 1e-9);
}

TEST_F(EditingDepthFiguresTest, GroundSelectorIsInvertedBetweenDepthAndCover) {
  const int32_t id = spansA[0];
  Depths(id, 12.0, 13.0, 30.0, 1.2, 1.6);
  Stored(id)->WriteSubAttribute(L"oldgl", Text(12.5));  // existing ground 0.5 higher at the start
  // Kind 4: the mean of the two ends. Depth 1 and cover 0 read the planned ground.
  const double planned = 1.4;
  const double existing = (1.7 + 1.6) / 2;
  double figure = 0;
  ASSERT_TRUE(engine.GetSpanDepth(&store, id, 4, 1, false, 1, &figure, 0));
  EXPECT_NEAR(figure, planned, 1e-9);
  ASSERT_TRUE(engine.GetSpanDepth(&store, id, 4, 1, false, 0, &figure, 0));
  EXPECT_NEAR(figure, existing, 1e-9);
  const double toCover = under + sectDepth;  // cover = depth - under-depth - section depth
  ASSERT_TRUE(engine.GetSpanCover(&store, id, 4, 1, false, 0, &figure, 0));
  EXPECT_NEAR(figure, planned - toCover, 1.001e-3);
  ASSERT_TRUE(engine.GetSpanCover(&store, id, 4, 1, false, 1, &figure, 0));
  EXPECT_NEAR(figure, existing - toCover, 1.001e-3);
}

TEST_F(EditingDepthFiguresTest, RouteFiguresTakeEachSpanOnce) {
  Depths(spansB[0], 14.0, 13.5, 15.0, 1.0, 1.0);
  Depths(spansB[1], 13.5, 13.0, 10.0, 2.0, 2.0);
  double figure = 0;
  // Unweighted by length: (1.0 + 2.0) / 2, where a weighted average would give 1.4.
  ASSERT_TRUE(engine.GetRouteDepth(&store, routeB, 0, 2, false, 1, &figure));
  EXPECT_NEAR(figure, 1.5, 1e-9);
  // Every other kind answers the largest span figure, the "least" as well.
  ASSERT_TRUE(engine.GetRouteDepth(&store, routeB, 2, 2, false, 1, &figure));
  EXPECT_NEAR(figure, 2.0, 1e-9);
  ASSERT_TRUE(engine.GetRouteCover(&store, routeB, 1, 2, false, 0, &figure));
  EXPECT_NEAR(figure, 2.0 - under - sectDepth, 1.001e-3);
}

TEST_F(EditingDepthFiguresTest, QueriesThatCannotAnswer) {
  double figure = -1;
  EXPECT_FALSE(engine.GetSpanDepth(&store, 999999, 0, 0, false, 1, &figure, 0));
  EXPECT_FALSE(engine.GetRouteDepth(&store, 999999, 0, 0, false, 1, &figure));
  EXPECT_TRUE(pane.shownTexts.empty());

  // A span without a section reports 2415, on the span and on its route.
  Stored(spansB[1])->WriteSubAttribute(L"spsecrecname", L"");
  EXPECT_FALSE(engine.GetSpanCover(&store, spansB[1], 0, 0, false, 0, &figure, 0));
  EXPECT_FALSE(engine.GetRouteCover(&store, routeB, 0, 0, false, 0, &figure));
  ASSERT_EQ(pane.shownTexts.size(), 2u);
  EXPECT_NE(pane.shownTexts[1].find(L"Pipe cross-section data value is invalid."), std::wstring::npos);
  // One that cannot be set up at all reports 2334.
  Stored(spansB[1])->WriteSubAttribute(L"spsecrecname", L"D999");
  EXPECT_FALSE(engine.GetSpanDepth(&store, spansB[1], 0, 0, false, 1, &figure, 0));
  ASSERT_EQ(pane.shownTexts.size(), 3u);
  EXPECT_NE(pane.shownTexts[2].find(L"Failed to initialize the data span calculation."), std::wstring::npos)
      << pane.shownTexts[2];
  Stored(spansB[1])->WriteSubAttribute(L"spsecrecname", L"D300");

  // A route without spans has no average: false, not a division by zero.
  const int32_t empty = Route(L"R-9");
  figure = -1;
  EXPECT_FALSE(engine.GetRouteDepth(&store, empty, 0, 0, false, 1, &figure));
  EXPECT_DOUBLE_EQ(figure, 0.0);
  EXPECT_FALSE(engine.GetRouteCover(&store, empty, 1, 0, false, 1, &figure));
}

// R-2 with two change points on each span: depths 1.0, 1.5 (3.75 m), 2.0 (7.5 m), 1.3 along the
// 15 m span, 2.0, 2.5 (2 m), 2.0 (6 m), 2.0 along the 10 m span.
class EditingRouteFiguresTest : public EditingDepthFiguresTest {
 protected:
  void SetUp() override {
    EditingDepthFiguresTest::SetUp();
    Depths(spansB[0], 14.0, 13.5, 15.0, 1.0, 1.3);  // bottom 0.4 lower at 7.5 m, 0.2 at 3.75 m
    Depths(spansB[1], 13.5, 13.0, 10.0, 2.0, 2.0);  // 0.05 m lower per metre
    GlChange(routeB, 1, 3.75, 0, 1, 14.3);
    middlePoint = GlChange(routeB, 1, 7.5, 0, 1, 14.6);
    GlChange(routeB, 2, 2.0, 0, 1, 13.9);
    GlChange(routeB, 2, 6.0, 0, 1, 13.2);
  }
  double RouteDepth(int32_t kind) {
    double figure = -1;
    EXPECT_TRUE(engine.GetRouteDepth(&store, routeB, kind, 2, true, 1, &figure));
    return figure;
  }
  double SpanDepth(int32_t spanId, int32_t kind) {
    double figure = -1;
    EXPECT_TRUE(engine.GetSpanDepth(&store, spanId, kind, 2, true, 1, &figure, 0));
    return figure;
  }
  int32_t middlePoint = 0;
};

TEST_F(EditingRouteFiguresTest, RouteFiguresOverSeveralPointsPerSpan) {
  // Each span's figure, asked on its own, and the route's from them in one question.
  EXPECT_NEAR(SpanDepth(spansB[0], 0), 23.625 / 15.0, 1e-9);  // trapezoids over 3.75, 3.75, 7.5 m
  EXPECT_NEAR(SpanDepth(spansB[1], 0), 21.5 / 10.0, 1e-9);
  EXPECT_NEAR(SpanDepth(spansB[0], 3), 1.45, 1e-9);
  EXPECT_NEAR(SpanDepth(spansB[1], 3), 2.125, 1e-9);
  EXPECT_NEAR(RouteDepth(0), (23.625 / 15.0 + 21.5 / 10.0) / 2.0, 1e-9);
  EXPECT_NEAR(RouteDepth(1), 2.5, 1e-9);
  EXPECT_NEAR(RouteDepth(3), 2.125, 1e-9);

  // An edit between two questions is seen by the next: the point's ground, then the second
  // span's bottom.
  store.GetGlChangeObjectOriginal(middlePoint)->WriteSubAttribute(L"glinhi", Text(15.6));
  EXPECT_NEAR(RouteDepth(1), 3.0, 1e-9);
  for (const wchar_t* key : {L"uppercentinv", L"lowercentinv"})
    Stored(spansB[1])->WriteSubAttribute(key, Text(Attr(Stored(spansB[1]), key) - 1.0));
  EXPECT_NEAR(RouteDepth(1), 3.5, 1e-9);
  EXPECT_NEAR(SpanDepth(spansB[1], 3), 3.125, 1e-9);
}

TEST_F(EditingRouteFiguresTest, ChangePointsShareTheirSpansState) {
  CProSimCommon common;
  ASSERT_TRUE(common.InitCommon(&store, web));
  ASSERT_GE(common.InitGlChange(), 4);
  dw::RecordPtrList<CGlChange> points;
  common.GetGlchangeSpan(spansB[0], 0, points);
  common.GetGlchangeSpan(spansB[1], 0, points);
  ASSERT_EQ(points.size(), 4u);
  const std::vector<const CSpan*> chain{Stored(spansB[0]), Stored(spansB[1])};
  const std::vector<CGlChange*> list(points.begin(), points.end());
  dw::solver::CSpanStateCache states(&store);
  double figure = 0;
  ASSERT_TRUE(GetAveMinMaxDepth(&store, chain, list, 1, true, 1.0, 2.0, 0, 3, 1, figure, &states));
  EXPECT_NEAR(figure, 2.5, 1e-9);
  EXPECT_EQ(states.SetUps(), 2);  // four points, two spans
  // A second stretch in the same question reuses them; a span that cannot be set up is
  // refused once and stays refused.
  ASSERT_TRUE(GetAveMinMaxCover(&store, chain, list, 1, true, 0.0, 0.0, 0, 3, 1, figure, &states));
  EXPECT_EQ(states.SetUps(), 2);
  EXPECT_EQ(states.Get(999999), nullptr);
  EXPECT_EQ(states.Get(999999), nullptr);
  EXPECT_EQ(states.SetUps(), 3);
  EXPECT_EQ(states.Get(spansB[0]), states.Get(spansB[0]));
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

// With the sub-section asked for, a change point's depth and covering go with the sub-section:
// its bottom there less (for the depth) its own under-depth, less (for the covering) its own
// section depth. The ends are given (0) so that the mean of kind 3 shows the point's value.
TEST_F(EditingRouteFiguresTest, ASubSectionsChangePointTakesTheSubSectionsDepths) {
  Stored(spansB[0])->WriteSubAttribute(L"spsecrecnamesub", L"D700");
  CProSimCommon common;
  ASSERT_TRUE(common.InitCommon(&store, web));
  ASSERT_GE(common.InitGlChange(), 4);
  dw::RecordPtrList<CGlChange> points;
  common.GetGlchangeSpan(spansB[0], 0, points);
  ASSERT_EQ(points.size(), 2u);
  const std::vector<CGlChange*> one{points.front()};
  const std::vector<const CSpan*> chain{Stored(spansB[0])};
  CSpanCale cale;
  ASSERT_NE(cale.SpanCaleInit(&store, nullptr, spansB[0], false, false), 0);
  const double underMain = cale.getSectUnder(1), underSub = cale.getSectUnderSub(1);
  const double depthMain = cale.getSectDepth(1), depthSub = cale.getSectDepthSub(1);
  const double ground = points.front()->GetSubAttributeDouble(L"glelev", 0);
  double bottom = 0;
  cale.SpanHeightAt2(points.front()->GetSubAttributeDouble(L"gldist", 0), &bottom);
  cale.SpanCaleFree();
  ASSERT_GT(std::fabs(underSub - underMain), 0.01);
  ASSERT_GT(std::fabs(depthSub - depthMain), 0.01);
  auto point = [&](bool cover, int32_t sub) {
    double figure = 0;
    EXPECT_TRUE(cover ? GetAveMinMaxCover(&store, chain, one, 3, true, 0.0, 0.0, sub, 6, 0, figure, nullptr)
                      : GetAveMinMaxDepth(&store, chain, one, 3, true, 0.0, 0.0, sub, 6, 0, figure, nullptr));
    return figure * 3;
  };
  EXPECT_NEAR(point(false, 1), ground - (bottom - underSub), 1e-5);
  EXPECT_NEAR(point(true, 1), ground - bottom - depthSub, 1e-5);
}

}  // namespace
}  // namespace dw::test
