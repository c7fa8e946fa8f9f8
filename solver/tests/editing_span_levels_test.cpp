// The editing engine's span levels: drop rounding, bottom and ground levels along a span, the fix
// rules, the gradient, and the engine's MatchSpanHeight.
#include <gtest/gtest.h>

#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/tests/editing_fixture.h"
#include "test_support/language_scope.h"

namespace dw::test {
namespace {

class EditingSpanLevelsTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    EditingStoreTest::SetUp();
    for (const int32_t id : spansA) Stored(id)->WriteSubAttribute(L"spsecrecname", L"D300");
    ASSERT_TRUE(common.InitCommon(&store, web));
    ASSERT_TRUE(common.InitError(L"", CProSimCommon::kToMessagePane, nullptr, nullptr, nullptr));
  }
  void WebRule(const wchar_t* key, int32_t rule) {
    store.GetWebObjectOriginal(web)->WriteSubAttribute(key, std::to_wstring(rule));
  }
  void Put(int32_t spanId, const wchar_t* key, double v) { Stored(spanId)->WriteSubAttribute(key, Text(v)); }
  void Put(int32_t spanId, const wchar_t* key, int32_t v) {
    Stored(spanId)->WriteSubAttribute(key, std::to_wstring(v));
  }
  CEnglishScope english;
  CScriptedMessageOutput pane;
  CMessageOutputScope scope{pane};
  CProSimCommon common;
  CSpanCaleEx span;
};

TEST_F(EditingSpanLevelsTest, DropRoundsByTheWebsRule) {
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));
  const double expected[4] = {0.013, 0.013, 0.012, 0.012};  // half up, up, down, half down
  for (int32_t rule = 0; rule < 4; ++rule) {
    SCOPED_TRACE(rule);
    WebRule(L"seinvway", rule);
    WebRule(L"esinvway", rule);
    EXPECT_DOUBLE_EQ(span.calcDrop(0.0125, true), expected[rule]);
    // From the end, rule 3 counts as rule 0.
    EXPECT_DOUBLE_EQ(span.calcDrop(0.0125, false), rule == 3 ? 0.013 : expected[rule]);
  }
  WebRule(L"seinvway", 2);
  Put(spansA[0], L"spslant", 3.3333);  // 30 m: 0.099999 m
  EXPECT_DOUBLE_EQ(span.calcDropOfPipe(true), 0.099);
  EXPECT_DOUBLE_EQ(span.calcDropOfPipe(false), 0.1);  // esinvway 3, as 0
}

TEST_F(EditingSpanLevelsTest, BottomLevelsAlongTheSpan) {
  const int32_t id = spansA[0];
  Put(id, L"uppercentinv", 10.0);
  Put(id, L"lowercentinv", 9.7);
  Put(id, L"spslant", 10.0);
  Put(id, L"spoutminus", 0.5);
  Put(id, L"spinminus", 0.25);
  ASSERT_TRUE(span.SpanCaleInit(&common, id));
  EXPECT_DOUBLE_EQ(span.getSpanHighHeight(false), 10.0);
  EXPECT_NEAR(span.getSpanHighHeight(true), 9.995, 1e-12);
  EXPECT_NEAR(span.getSpanLowHeight(true), 9.7025, 1e-12);
  WebRule(L"invpos", 1);  // levels already at the pipe ends
  EXPECT_DOUBLE_EQ(span.getSpanHighHeight(true), 10.0);
  WebRule(L"invpos", 0);

  // Free end: measured from the start, 10 per mille over 12.3456 m = 0.123456, half up.
  double z = 0;
  ASSERT_TRUE(span.SpanHeightAt(12.3456, &z));
  EXPECT_NEAR(z, 10.0 - 0.123, 1e-12);
  // A fixed end covering measures from the end: 17.6544 m before it, the drop rounded there.
  Put(id, L"lowercoverfixflg", 1);
  ASSERT_TRUE(span.SpanHeightAt(12.3456, &z));
  EXPECT_NEAR(z, 9.7 + 0.177, 1e-12);
  ASSERT_TRUE(span.SpanHeightAt(30.0, &z));
  EXPECT_DOUBLE_EQ(z, 9.7);  // the fixed end keeps its level exactly
}

TEST_F(EditingSpanLevelsTest, GroundLevelThroughChangePoints) {
  GlChange(routeA, 1, 10.0, 0, 1, 14.0);
  GlChange(routeA, 1, 20.0, 0, 1, 11.0, 1);  // existing ground only
  GlChange(routeA, 1, 30.0, 0, 1, 99.0);     // at the span's end: not part of the line
  ASSERT_GE(common.InitGlChange(), 2);
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));  // 30 m, 12.0 to the next span's 13.0
  struct Case {
    double distance;
    bool fromStart;
    bool existing;
    bool ok;
    double level;
  };
  const Case cases[] = {
      {0.0, true, false, true, 12.0},   {30.0, true, false, true, 13.0}, {10.0, true, false, true, 14.0},
      {5.0, true, false, true, 13.0},   {20.0, true, false, true, 13.5}, {25.0, false, false, true, 13.0},
      {20.0, true, true, true, 11.0},   {10.0, true, true, true, 11.5},  {-1.0, true, false, false, 0.0},
      {31.0, false, false, false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << (c.fromStart ? " from start" : " from end")
                                    << (c.existing ? " existing" : " planned"));
    double level = -1;
    const bool ok = c.existing ? span.getSpanOldGlPt(c.distance, &level, c.fromStart)
                               : span.getSpanNewGlPt(c.distance, &level, c.fromStart);
    EXPECT_EQ(ok, c.ok);
    EXPECT_NEAR(level, c.level, 1e-9);
  }
  // The last span ends at its lower node's ground level.
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[2]));
  EXPECT_DOUBLE_EQ(span.getSpanLowEndNewGl(), 11.0);
}

TEST_F(EditingSpanLevelsTest, FixRulesDecideWhatFollows) {
  const int32_t id = spansA[0];  // ground 12.0 to 13.0, section depth 0.33
  Put(id, L"uppercentinv", 10.0);
  Put(id, L"lowercentinv", 9.0);
  Put(id, L"spslant", 10.0);
  ASSERT_TRUE(span.SpanCaleInit(&common, id));
  ASSERT_DOUBLE_EQ(span.getSectDepth(true), 0.33);

  // Fixed gradient and start: the end follows by the rounded drop; both ends fixed: no change.
  Put(id, L"slantfixflg", 1);
  Put(id, L"upperinvfixflg", 1);
  EXPECT_TRUE(span.IsEqFixLow());
  ASSERT_TRUE(span.matchHeight());
  EXPECT_NEAR(span.GetLowCentInv(), 9.7, 1e-12);
  Put(id, L"lowercentinv", 9.0);
  Put(id, L"lowerinvfixflg", 1);
  ASSERT_TRUE(span.matchHeight());
  EXPECT_DOUBLE_EQ(span.GetLowCentInv(), 9.0);
  EXPECT_FALSE(span.setSpanLowHeight(8.0));
  EXPECT_FALSE(span.setGradient());  // the gradient is fixed

  // A fixed start covering cannot hold against a fixed end level and gradient.
  Put(id, L"upperinvfixflg", 0);
  Put(id, L"uppercoverfixflg", 1);
  Put(id, L"uppercentcover", 1.0);
  EXPECT_FALSE(span.setupHighCoverToBottom());
  EXPECT_DOUBLE_EQ(span.GetUpperCentInv(), 10.0);
  ASSERT_EQ(pane.shownTexts.size(), 1u);
  EXPECT_NE(pane.shownTexts[0].find(L"The elevation of inside bottom and gradient are fixed."), std::wstring::npos);
  EXPECT_FALSE(span.matchHeight());

  // Freed gradient: the covering sets the start level, the gradient follows both levels.
  Put(id, L"slantfixflg", 0);
  ASSERT_TRUE(span.setupHighCoverToBottom());
  EXPECT_NEAR(span.GetUpperCentInv(), 12.0 - 1.0 - 0.33, 1e-12);
  ASSERT_TRUE(span.setGradient());
  EXPECT_NEAR(span.GetSlant(), (10.67 - 9.0) / 30.0 * 1000.0, 1e-9);
  ASSERT_TRUE(span.setSpanLowCover());
  EXPECT_NEAR(span.GetLowCentCover(), 13.0 - 9.0 - 0.33, 1e-12);
  EXPECT_FALSE(span.setSpanHighCover());  // the start covering is fixed
}

TEST_F(EditingSpanLevelsTest, GradientOfASpanWithoutLengthIsRefused) {
  Put(spansA[0], L"splength", 0.0);
  ASSERT_TRUE(span.SpanCaleInit(&common, spansA[0]));
  EXPECT_FALSE(span.setGradient());
  ASSERT_EQ(pane.shownTexts.size(), 1u);
  EXPECT_NE(pane.shownTexts[0].find(L"Span length is invalid."), std::wstring::npos);
  EXPECT_NE(pane.shownTexts[0].find(std::to_wstring(spansA[0])), std::wstring::npos);
}

TEST_F(EditingSpanLevelsTest, JointHeightAndCoverExtremes) {
  const int32_t id = spansA[0];
  Put(id, L"lowercentinv", 9.0);
  Put(id, L"uppercentinv", 10.0);
  Put(id, L"spslant", 10.0);
  Put(id, L"spwaterlevel", 50.0);
  Put(id, L"uppercentcover", 1.67);
  Put(id, L"lowercentcover", 3.67);
  ASSERT_TRUE(span.SpanCaleInit(&common, id));
  const struct {
    int32_t joint;
    double height;
  } joints[] = {{0, 9.3}, {1, 9.15}, {3, 9.15}, {2, 9.0}};
  for (const auto& j : joints) {
    Put(spansA[1], L"jointtype", j.joint);
    EXPECT_NEAR(span.getJointHeightLower(), j.height, 1e-12) << j.joint;
  }
  // A change point at 15 m of ground 10.0 over a bottom of 9.85: covering 10 - 9.85 - 0.33.
  GlChange(routeA, 1, 15.0, 0, 1, 10.0);
  ASSERT_GE(common.InitGlChange(), 1);
  double least = 0, largest = 0;
  ASSERT_TRUE(span.getSpanMinCover(&least));
  ASSERT_TRUE(span.getSpanMaxCover(&largest));
  EXPECT_NEAR(least, -0.18, 1e-9);
  EXPECT_DOUBLE_EQ(largest, 3.67);
}

TEST_F(EditingSpanLevelsTest, MatchSpanHeightByItem) {
  const int32_t id = spansA[0];
  const auto reset = [&] {
    for (const wchar_t* key : {L"slantfixflg", L"upperinvfixflg", L"lowerinvfixflg", L"uppercoverfixflg",
                               L"lowercoverfixflg"})
      Put(id, key, 0);
    Put(id, L"uppercentinv", 10.0);
    Put(id, L"lowercentinv", 9.0);
    Put(id, L"spslant", 10.0);
  };
  CProSimEx engine;

  // The gradient fixed over both fixed ends keeps the start and moves the end by the drop.
  reset();
  Put(id, L"upperinvfixflg", 1);
  Put(id, L"lowerinvfixflg", 1);
  ASSERT_TRUE(engine.MatchSpanHeight(&store, id, 0, 0));
  EXPECT_EQ(Stored(id)->GetSubAttributeInt(L"slantfixflg", 0), 1);
  EXPECT_EQ(Stored(id)->GetSubAttributeInt(L"upperinvfixflg", 0), 1);
  EXPECT_EQ(Stored(id)->GetSubAttributeInt(L"lowerinvfixflg", 0), 0);
  EXPECT_NEAR(Attr(Stored(id), L"lowercentinv"), 9.7, 1e-12);
  EXPECT_NEAR(Attr(Stored(id), L"lowercentcover"), 13.0 - 9.7 - 0.33, 1e-12);

  // A fixed start level with a free end: the end follows the gradient, the coverings follow.
  reset();
  ASSERT_TRUE(engine.MatchSpanHeight(&store, id, 1, 0));
  EXPECT_NEAR(Attr(Stored(id), L"lowercentinv"), 9.7, 1e-12);
  EXPECT_NEAR(Attr(Stored(id), L"uppercentcover"), 12.0 - 10.0 - 0.33, 1e-12);
  EXPECT_NEAR(Attr(Stored(id), L"spslant"), 10.0, 1e-9);

  // A fixed end level with a fixed start: the gradient follows the two levels.
  Put(id, L"lowercentinv", 9.4);
  ASSERT_TRUE(engine.MatchSpanHeight(&store, id, 2, 0));
  EXPECT_NEAR(Attr(Stored(id), L"spslant"), 20.0, 1e-9);

  // A fixed start covering sets the start level from the ground.
  reset();
  Put(id, L"uppercentcover", 1.0);
  ASSERT_TRUE(engine.MatchSpanHeight(&store, id, 3, 0));
  EXPECT_NEAR(Attr(Stored(id), L"uppercentinv"), 10.67, 1e-12);
  EXPECT_NEAR(Attr(Stored(id), L"lowercentinv"), 10.67 - 0.3, 1e-12);

  // Unknown items and spans.
  reset();
  EXPECT_TRUE(engine.MatchSpanHeight(&store, id, 7, 0));
  EXPECT_DOUBLE_EQ(Attr(Stored(id), L"lowercentinv"), 9.0);
  EXPECT_FALSE(engine.MatchSpanHeight(&store, 999999, 0, 0));
  Stored(id)->WriteSubAttribute(L"spsecrecname", L"");
  EXPECT_FALSE(engine.MatchSpanHeight(&store, id, 0, 0));  // no section
}

}  // namespace
}  // namespace dw::test
