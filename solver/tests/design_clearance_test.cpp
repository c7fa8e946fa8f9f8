// The clearance between a span's pipe and a crossing obstacle or a house connection: above the
// pipe it is measured from the pipe's top, below it from the pipe's bottom and base.
#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "base/text/format.h"
#include "solver/design/profile_sim.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {
namespace {

class ClearanceTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SpanStoreTest::SetUp();
    // Outer height above the invert 0.3 (0.25 + top wall), under it 0.15 (base 0.1 + wall 0.05).
    Pipe(L"P", L"0.25", L"0.05");
    std::wstring kind;
    store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(L"P", kind, nullptr)))
        ->WriteSubAttribute(L"pebase", L"0.1");
    route = Route(L"1");
    spans = Spans(route, {10.0, 10.0}, {CKeyValue(L"spsecrecname", L"P")});
    Levels(spans[0], 10.0, 9.9);
    Levels(spans[1], 9.9, 9.8);
  }
  // The inverts and the gradient that goes with them (per mille, falling positive).
  void Levels(int32_t spanId, double upper, double lower) {
    CSpan* span = Stored(spanId);
    span->WriteSubAttributeDouble(L"uppercentinv", upper, 13);
    span->WriteSubAttributeDouble(L"lowercentinv", lower, 13);
    span->WriteSubAttributeDouble(L"spslant", (upper - lower) / 10.0 * 1000.0, 13);
  }
  // A rectangular facility 0.4 wide and 0.3 high (rows and columns as given) crossing the route
  // on the span of that number, its bottom at `bottom`.
  int32_t Crossing(int32_t spanNo, double distance, double bottom, bool widthCounts, int32_t rows = 1,
                   int32_t columns = 1) {
    const int32_t facility = IdOf(store.CreateInters(
        KeyValueArray{CKeyValue(L"shape", L"3"), CKeyValue(L"inwidth", L"0.4"), CKeyValue(L"inheight", L"0.3"),
                      CKeyValue(L"itrow", std::to_wstring(rows)), CKeyValue(L"itcol", std::to_wstring(columns))}));
    return CrossingOf(facility, spanNo, distance, bottom, widthCounts);
  }
  int32_t CrossingOf(int32_t facility, int32_t spanNo, double distance, double bottom, bool widthCounts) {
    return IdOf(
        store.CreateIntPos(route, facility,
                           KeyValueArray{CKeyValue(L"ipspannum", std::to_wstring(spanNo)),
                                         CKeyValue(L"ipindist", FormatW(L"%.6f", distance)),
                                         CKeyValue(L"iphilevel", L"3"), CKeyValue(L"ipinhi", FormatW(L"%.6f", bottom)),
                                         CKeyValue(L"widthdefflg", widthCounts ? L"1" : L"0")}));
  }
  // A house connection of the pipe "P" (outer width 0.35, inner height 0.25, walls 0.05) whose
  // outer bottom is at `bottom`.
  int32_t House(int32_t spanNo, double distance, double bottom, bool widthCounts) {
    return IdOf(store.CreateLateral(
        route, KeyValueArray{CKeyValue(L"lasecrecname", L"P"), CKeyValue(L"laspannum", std::to_wstring(spanNo)),
                             CKeyValue(L"laindist", FormatW(L"%.6f", distance)), CKeyValue(L"lahilevel", L"1"),
                             CKeyValue(L"lainhi", FormatW(L"%.6f", bottom)),
                             CKeyValue(L"lawidthdefflg", widthCounts ? L"1" : L"0")}));
  }

  int32_t route = 0;
  std::vector<int32_t> spans;
  CProfileSim engine;
};

TEST_F(ClearanceTest, ObstacleAboveOrBelowThePipe) {
  struct Case {
    const char* why;
    int32_t span;  // 0 falls by 10 per mille, 1 rises as much
    bool house;
    double distance, bottom;
    bool widthCounts;
    double expected;
  };
  const Case cases[] = {
      // Obstacle bottom 10.8 over the invert 10.0 of a pipe 0.3 deep.
      {"crossing above", 0, false, 0.0, 10.8, false, 0.5},
      {"crossing below: from the pipe's base to the obstacle's top 9.3", 0, false, 0.0, 9.0, false, 10.0 - 0.15 - 9.3},
      {"crossing above, upper edge 4.8", 0, false, 5.0, 10.5, true, 10.5 - (9.952 + 0.3)},
      {"crossing below, lower edge 5.2", 0, false, 5.0, 9.0, true, 9.948 - 0.15 - 9.3},
      {"rising span: the edges change places (above)", 1, false, 5.0, 10.5, true, 10.5 - (9.952 + 0.3)},
      {"rising span: the edges change places (below)", 1, false, 5.0, 9.0, true, 9.948 - 0.15 - 9.3},
      {"house above", 0, true, 5.0, 10.5, false, 10.5 - (9.95 + 0.3)},
      // Its top is the bottom plus the outer height 0.35, not plus the inner height twice.
      {"house below", 0, true, 5.0, 9.0, false, 9.95 - 0.15 - 9.35},
      // Its first edge at the upper end: both levels are the upper invert.
      {"house at the upper end", 0, true, 0.175, 9.0, true, 10.0 - 0.15 - 9.35},
  };
  Levels(spans[1], 9.9, 10.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const int32_t id = c.house ? House(c.span + 1, c.distance, c.bottom, c.widthCounts)
                               : Crossing(c.span + 1, c.distance, c.bottom, c.widthCounts);
    double clearance = -1.0;
    ASSERT_TRUE(engine.get_rikaku(&store, spans[c.span], id, !c.house, clearance));
    EXPECT_NEAR(clearance, c.expected, 1e-9);
    // The second form agrees where the obstacle has one row and one column.
    double second = -1.0;
    ASSERT_TRUE(engine.get_rikaku2(&store, spans[c.span], id, !c.house, second));
    EXPECT_NEAR(second, c.expected, 1e-9);
  }
}

// With the web's base rule the pipe's bottom is its wall alone.
TEST_F(ClearanceTest, BaseRuleOfTheWebChoosesTheDepthUnderTheInvert) {
  const int32_t crossing = Crossing(1, 0.0, 9.0, false);
  double clearance = 0.0;
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"pipebasedefine", L"1");
  ASSERT_TRUE(engine.get_rikaku(&store, spans[0], crossing, true, clearance));
  EXPECT_NEAR(clearance, 10.0 - 0.05 - 9.3, 1e-9);
}

// The second form counts the facility's rows across and columns up, and takes a facility
// without a width of its own as wide as it is high.
TEST_F(ClearanceTest, SecondFormCountsRowsAndColumns) {
  const int32_t stacked = Crossing(1, 5.0, 8.0, true, 2, 3);
  double first = 0.0, second = 0.0;
  ASSERT_TRUE(engine.get_rikaku(&store, spans[0], stacked, true, first));
  ASSERT_TRUE(engine.get_rikaku2(&store, spans[0], stacked, true, second));
  EXPECT_NEAR(first, 9.946 - 0.15 - 8.3, 1e-9);   // edges 0.4 either side; one box high
  EXPECT_NEAR(second, 9.946 - 0.15 - 8.9, 1e-9);  // three boxes high

  const int32_t circle = IdOf(store.CreateInters(KeyValueArray{CKeyValue(L"shape", L"1"), CKeyValue(L"inwidth", L"0.6"),
                                                               CKeyValue(L"itrow", L"1"), CKeyValue(L"itcol", L"1")}));
  const int32_t round = CrossingOf(circle, 1, 5.0, 9.0, true);
  ASSERT_TRUE(engine.get_rikaku(&store, spans[0], round, true, first));
  ASSERT_TRUE(engine.get_rikaku2(&store, spans[0], round, true, second));
  EXPECT_NEAR(first, 9.95 - 0.15 - 9.6, 1e-9);    // no width: one point
  EXPECT_NEAR(second, 9.947 - 0.15 - 9.6, 1e-9);  // 0.6 wide: edges 0.3 either side
}

// No clearance, and false, when the span, the record or a level cannot be had.
TEST_F(ClearanceTest, AnswersFalseWithoutAClearance) {
  const int32_t onSecond = Crossing(2, 5.0, 10.8, false);
  const int32_t house = House(1, 5.0, 9.0, false);
  const int32_t crossing = Crossing(1, 5.0, 10.8, false);
  double clearance = 7.0;
  EXPECT_FALSE(engine.get_rikaku(&store, spans[0], onSecond, true, clearance)) << "a crossing of another span";
  EXPECT_EQ(clearance, 0.0);
  EXPECT_TRUE(engine.get_rikaku(&store, spans[1], onSecond, true, clearance));
  EXPECT_FALSE(engine.get_rikaku(&store, spans[0], house, true, clearance)) << "a house connection as a crossing";
  EXPECT_FALSE(engine.get_rikaku(&store, spans[0], crossing, false, clearance)) << "a crossing as a house";
  EXPECT_FALSE(engine.get_rikaku(&store, 987654, crossing, true, clearance)) << "no such span";
  EXPECT_FALSE(engine.get_rikaku2(&store, spans[0], 987654, true, clearance)) << "no such crossing";
  EXPECT_FALSE(engine.get_rikaku(nullptr, spans[0], crossing, true, clearance)) << "no store";

  // An invert beyond the range of a double reads as 0, as every number text that gives no finite
  // value does: the levels along the span stay finite and the clearance is had.
  Stored(spans[0])->WriteSubAttribute(L"uppercentinv", L"1e999");
  const int32_t atTop = House(1, 0.0, 9.0, false);
  for (bool second : {false, true}) {
    for (auto [id, isCrossing] : {std::pair{crossing, true}, std::pair{house, false}, std::pair{atTop, false}}) {
      SCOPED_TRACE(std::to_string(id) + (second ? " second form" : " first form"));
      clearance = 7.0;
      const bool answer = second ? engine.get_rikaku2(&store, spans[0], id, isCrossing, clearance)
                                 : engine.get_rikaku(&store, spans[0], id, isCrossing, clearance);
      EXPECT_TRUE(answer);
      EXPECT_TRUE(std::isfinite(clearance));
    }
  }
}

}  // namespace
}  // namespace dw::test
