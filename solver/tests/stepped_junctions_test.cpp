// Stepped junctions on small storm webs of closed boxes: the share of the step at each junction,
// the pieces a high step turns a box into and their heights, the spans that are never cut, and
// the run's progress, cancel and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "solver/design/profile_sim.h"
#include "solver/span/span_cale.h"
#include "solver/tests/two_route_web.h"

namespace dw::test {
namespace {

constexpr double kQuarterPi = 0.78539816339744831;

// The share of the total step at each junction, in the largest unit the pieces fit in; rounded
// down only where rounding up would leave the last junction nothing.
TEST(StairsStep, ShareOfTheTotalStepPerJunction) {
  struct Case {
    double total;
    int32_t pieces;
    uint32_t result;
    double step;
  };
  const Case cases[] = {
      {0.9, 3, 0, 0.3},      // on the unit
      {1.0, 3, 0, 0.4},      // 0.333 rounded up; 0.2 is left for the last junction
      {0.35, 2, 0, 0.2},     // 0.175 rounded up
      {0.003, 3, 0, 0.001},  // the smallest unit
      {0.51, 5, 0, 0.1},     // 0.2 would leave the last junction below nothing
      {2.5, 2, 0, 2.0},      // whole metres
      {0.002, 3, 2379, 0.0}, // not even 0.001 m a junction
  };
  for (const Case& c : cases) {
    double step = -1.0;
    EXPECT_EQ(CProfileSim::StairsStepOf(c.total, c.pieces, step), c.result) << c.total << "/" << c.pieces;
    if (c.result == 0) {
      EXPECT_NEAR(step, c.step, 1e-12) << c.total << "/" << c.pieces;
    }
  }
}

class SteppedJunctionTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    disposalType = 2;
    SpanStoreTest::SetUp();
    // The spans a cut adds get an area set of ratio set 1 from the defaults.
    CObDefManager* defaults = MakeDefaults({L"areaset"});
    AddDefaults(*defaults, L"areaset", {{L"def", L"areaset"}, {L"asratiosetnum", L"1"}});
    store.ReSetDefManager(defaults);
    AddStormBasics();
    Box(L"B");
    Pipe(L"P", L"0.3", L"0.05");
    SectionGroupG(store, web, {L"KB", L"KP"});
    CWeb* w = store.GetWebObjectOriginal(web);
    w->WriteSubAttribute(L"wbtempcvflg", L"1");
    w->WriteSubAttribute(L"wbtempcv", L"1.0");
    // Ground levels to the centimetre.
    IdList figures;
    ASSERT_TRUE(store.GetCalcfigIdList(web, figures));
    CCalcfig* digits = store.GetCalcfigObjectOriginal(figures.front());
    digits->WriteSubAttribute(L"cfdhfig", L"2");
    digits->WriteSubAttribute(L"cfdhmode", L"0");
    // At most 0.4 m a step.
    w->WriteSubAttribute(L"stairsmaxstep", L"0.4");
    engine.SetSendMesWnd(&pane);
  }

  // A closed box 2.0 wide and 1.5 high.
  void Box(const wchar_t* name) {
    const std::wstring key = std::wstring(L"K") + name;
    store.CreateSection(1, KeyValueArray{CKeyValue(L"sekeyword", key), CKeyValue(L"seattib", L"0")});
    store.CreateCbox(KeyValueArray{CKeyValue(L"cbname", name), CKeyValue(L"cbwidth", L"2.0"),
                                   CKeyValue(L"cbheight", L"1.5"), CKeyValue(L"cbtthick", L"0.2"),
                                   CKeyValue(L"cbbthick", L"0.25"), CKeyValue(L"cbsectionkey", key)});
  }

  // A route of spans of the section with these lengths and inverts (upper, lower), on ground
  // 20 m high everywhere.
  struct Level {
    double length, upper, lower;
  };
  std::vector<int32_t> Route(const wchar_t* number, const wchar_t* section, std::initializer_list<Level> levels) {
    std::vector<double> lengths;
    for (const Level& l : levels) lengths.push_back(l.length);
    const int32_t route = SpanStoreTest::Route(number);
    std::vector<int32_t> ids;
    int32_t upper = Node();
    int32_t no = 1;
    for (const Level& l : levels) {
      const int32_t lower = Node();
      ids.push_back(IdOf(store.CreateSpanNoarea(
          upper, lower, route,
          KeyValueArray{CKeyValue(L"splength", FormatW(L"%.6f", l.length)), CKeyValue(L"spno", std::to_wstring(no++)),
                        CKeyValue(L"spsecrecname", section), CKeyValue(L"calcstylename", L"QR1"),
                        CKeyValue(L"uppercentinv", FormatW(L"%.6f", l.upper)),
                        CKeyValue(L"lowercentinv", FormatW(L"%.6f", l.lower)),
                        CKeyValue(L"spslant", FormatW(L"%.9f", (l.upper - l.lower) / l.length * 1000.0)),
                        CKeyValue(L"spqrall", L"0.25"), CKeyValue(L"spve", L"1.2"), CKeyValue(L"newgl", L"20"),
                        CKeyValue(L"oldgl", L"19.5")})));
      upper = lower;
    }
    CNode* end = store.GetNodeObjectOriginal(upper);
    end->WriteSubAttribute(L"ndnewgl", L"20");
    end->WriteSubAttribute(L"ndoldgl", L"19.5");
    return ids;
  }

  int32_t Scan(int32_t third = 0) {
    CUserInterfaceScope scope(ui);
    return engine.StairsScan(&store, web, third);
  }
  // The route's spans from its top.
  IdList InRoute(int32_t spanId) {
    IdList ids;
    store.GetSortSpanInRoute(static_cast<int32_t>(Stored(spanId)->GetRouteId()), ids, false);
    return ids;
  }
  double Value(int32_t id, const wchar_t* key) { return Stored(id)->GetSubAttributeDouble(key, 0.0); }
  bool Said(const wchar_t* words) const {
    for (const std::wstring& text : pane.shownTexts)
      if (text.find(words) != std::wstring::npos) return true;
    return false;
  }
  std::string Messages() const {
    std::string all;
    for (const std::wstring& text : pane.shownTexts) all += std::string(text.begin(), text.end()) + "\n";
    return all;
  }
  size_t SpanCount() {
    IdList ids;
    store.GetSpanFromWeb(web, ids);
    return ids.size();
  }

  CProfileSim engine{1};
  CScriptedMessageOutput pane;
  CScriptedUserInterface ui;
};

// A box falling 0.9 m into the next box, 0.4 m allowed: three pieces of 10 m, each hung 0.3 m
// under the one above with the box's gradient and flows; the spans around it stay.
TEST_F(SteppedJunctionTest, AHighStepBecomesPiecesSteppingDown) {
  const auto r = Route(L"1", L"B", {{20.0, 13.0, 12.96}, {30.0, 12.96, 12.9}, {20.0, 12.0, 11.96}});
  const double gradient = Value(r[1], L"spslant");
  // The ground falls towards the box below.
  Stored(r[2])->WriteSubAttribute(L"newgl", L"19.4");
  Stored(r[2])->WriteSubAttribute(L"oldgl", L"18.8");
  // The third argument is not used: any value runs the same scan.
  ASSERT_EQ(Scan(7), 0) << Messages();

  const IdList order = InRoute(r[0]);
  ASSERT_EQ(order.size(), 5u);
  const std::vector<int32_t> ids(order.begin(), order.end());
  EXPECT_EQ(ids[0], r[0]);
  EXPECT_EQ(ids[1], r[1]);
  EXPECT_EQ(ids[4], r[2]);
  EXPECT_NEAR(engine.GetStairsStep(), 0.3, 1e-12);
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(Stored(ids[i])->GetSubAttributeInt(L"spno", 0), int32_t(i + 1));

  // The spans around the box are neither cut nor moved.
  EXPECT_NEAR(Value(r[0], L"lowercentinv"), 12.96, 1e-9);
  EXPECT_NEAR(Value(r[2], L"uppercentinv"), 12.0, 1e-9);
  double above = 12.96;
  for (size_t i = 1; i <= 3; ++i) {
    const int32_t piece = ids[i];
    EXPECT_NEAR(Value(piece, L"splength"), 10.0, 1e-9) << i;
    EXPECT_EQ(Stored(piece)->GetSubAttribute(L"spsecrecname"), L"B") << i;
    EXPECT_NEAR(Value(piece, L"spslant"), gradient, 1e-9) << i;
    EXPECT_NEAR(Value(piece, L"spqrall"), 0.25, 1e-9) << i;
    EXPECT_NEAR(Value(piece, L"spve"), 1.2, 1e-9) << i;
    EXPECT_NEAR(Value(piece, L"uppercentinv"), above - 0.3, 1e-6) << i;
    EXPECT_NEAR(Value(piece, L"uppercentinv") - Value(piece, L"lowercentinv"), 0.02, 1e-3) << i;
    above = Value(piece, L"lowercentinv");
  }
  // The ground at the new division points lies between the ends of the span, to the centimetre,
  // each point reckoned from the rounded level of the one before (19.2667 -> 19.27, then 19.035
  // -> 19.04).
  const double planned[] = {20.0, 19.8, 19.6};
  const double existing[] = {19.5, 19.27, 19.04};
  for (size_t i = 1; i <= 3; ++i) {
    EXPECT_NEAR(Value(ids[i], L"newgl"), planned[i - 1], 1e-9) << i;
    EXPECT_NEAR(Value(ids[i], L"oldgl"), existing[i - 1], 1e-9) << i;
  }
  // The step left to the box below is what the three junctions did not take.
  EXPECT_GE(above, Value(r[2], L"uppercentinv") - 1e-9);

  IdList added;
  engine.GetAddSpanIDList(added);
  EXPECT_EQ(added, (IdList{ids[2], ids[3]}));
}

// The pieces of an arc lie on the arc, their new nodes at the division points; a point on the
// cut span moves onto the piece it lies on, and what lies further down takes the new numbers.
TEST_F(SteppedJunctionTest, PiecesTakeTheirPlaceInPlanAndTheRoutesObjectsFollow) {
  const auto r = Route(L"1", L"B", {{30.0, 13.0, 12.94}, {20.0, 12.04, 12.0}});
  const int32_t route = static_cast<int32_t>(Stored(r[0])->GetRouteId());
  // An arc of radius 40 about (100, 200), from (140, 200) to the point 45 degrees on.
  const double radius = 40.0;
  const double cx = 100.0, cy = 200.0;
  const double endX = cx + radius * std::cos(kQuarterPi), endY = cy + radius * std::sin(kQuarterPi);
  CSpan* arc = Stored(r[0]);
  for (auto [key, value] : {std::pair{L"csx", cx + radius}, std::pair{L"csy", cy}, std::pair{L"cex", endX},
                            std::pair{L"cey", endY}, std::pair{L"sprad", radius}, std::pair{L"spradt", 41.0},
                            std::pair{L"cx", cx}, std::pair{L"cy", cy}})
    arc->WriteSubAttributeDouble(key, value, 13);
  arc->WriteSubAttributeInt(L"sparcdir", 0);
  // A ground-level point 15 m down the arc (on the middle piece, 5 m into it), one 25 m up from
  // its lower end (the first piece, at its end: a point at a division stays upstream), and a
  // fixed inflow into the span below.
  const auto glPoint = [&](const wchar_t* dir, const wchar_t* at) {
    return store.CreateGlChange(route, KeyValueArray{CKeyValue(L"glspannum", L"1"), CKeyValue(L"gldistdir", dir),
                                                     CKeyValue(L"glindist", at), CKeyValue(L"gltype", L"2"),
                                                     CKeyValue(L"glelev", L"20")});
  };
  CGlChange* middle = glPoint(L"0", L"15");
  CGlChange* atDivision = glPoint(L"1", L"20");
  CFixInq* below =
      store.CreateFixInq(route, KeyValueArray{CKeyValue(L"fxspannum", L"2"), CKeyValue(L"fxinq", L"0.01")});
  ASSERT_EQ(Scan(), 0) << Messages();

  const IdList order = InRoute(r[0]);
  ASSERT_EQ(order.size(), 4u);
  const std::vector<int32_t> ids(order.begin(), order.end());
  // Angles along the arc: (s / L) times the chord over the radius.
  const double chord = std::hypot(endX - (cx + radius), endY - cy);
  const auto at = [&](double s) {
    const double theta = s / 30.0 * chord / radius;
    return std::pair{cx + radius * std::cos(theta), cy + radius * std::sin(theta)};
  };
  const auto [x10, y10] = at(10.0);
  const auto [x20, y20] = at(20.0);
  EXPECT_NEAR(Value(ids[0], L"cex"), x10, 1e-9);
  EXPECT_NEAR(Value(ids[0], L"cey"), y10, 1e-9);
  EXPECT_NEAR(Value(ids[1], L"csx"), x10, 1e-9);
  EXPECT_NEAR(Value(ids[1], L"csy"), y10, 1e-9);
  EXPECT_NEAR(Value(ids[1], L"cex"), x20, 1e-9);
  EXPECT_NEAR(Value(ids[1], L"cey"), y20, 1e-9);
  EXPECT_NEAR(Value(ids[2], L"csx"), x20, 1e-9);
  EXPECT_NEAR(Value(ids[2], L"cex"), endX, 1e-9);
  EXPECT_NEAR(Value(ids[2], L"cey"), endY, 1e-9);
  const CNode* node = store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(ids[2])->GetUpperNodeId()));
  ASSERT_NE(node, nullptr);
  EXPECT_NEAR(node->GetSubAttributeDouble(L"cx", 0.0), x20, 1e-9);
  EXPECT_NEAR(node->GetSubAttributeDouble(L"cy", 0.0), y20, 1e-9);
  for (int32_t piece : {ids[1], ids[2]}) {
    EXPECT_NEAR(Value(piece, L"sprad"), radius, 1e-9);
    EXPECT_NEAR(Value(piece, L"spradt"), 41.0, 1e-9);
    EXPECT_NEAR(Value(piece, L"cx"), cx, 1e-9);
  }

  EXPECT_EQ(middle->GetSubAttributeInt(L"glspannum", 0), 2);
  EXPECT_EQ(middle->GetSubAttributeInt(L"glspanid", 0), ids[1]);
  EXPECT_NEAR(middle->GetSubAttributeDouble(L"gldist", 0.0), 5.0, 1e-9);
  EXPECT_NEAR(middle->GetSubAttributeDouble(L"glindist", 0.0), 5.0, 1e-9);
  EXPECT_EQ(atDivision->GetSubAttributeInt(L"glspannum", 0), 1);
  EXPECT_NEAR(atDivision->GetSubAttributeDouble(L"gldist", 0.0), 10.0, 1e-9);
  EXPECT_NEAR(atDivision->GetSubAttributeDouble(L"glindist", 0.0), 0.0, 1e-9);
  EXPECT_EQ(below->GetSubAttributeInt(L"fxspannum", 0), 4);
  IdList touched;
  engine.GetGlchangeIDList(touched);
  EXPECT_EQ(touched.size(), 2u);
  engine.GetUpFixInqIDList(touched);
  EXPECT_EQ(touched, (IdList{static_cast<int32_t>(ObjectIdOf(*below))}));
}

// The first span of a route keeps its upper invert; only the junctions inside it step down.
TEST_F(SteppedJunctionTest, TheFirstSpanOfARouteKeepsItsUpperInvert) {
  const auto r = Route(L"1", L"B", {{30.0, 13.0, 12.94}, {20.0, 12.04, 12.0}});
  ASSERT_EQ(Scan(), 0) << Messages();
  const IdList order = InRoute(r[0]);
  ASSERT_EQ(order.size(), 4u);
  const std::vector<int32_t> ids(order.begin(), order.end());
  EXPECT_NEAR(Value(ids[0], L"uppercentinv"), 13.0, 1e-6);
  EXPECT_NEAR(Value(ids[1], L"uppercentinv"), Value(ids[0], L"lowercentinv") - 0.3, 1e-6);
  EXPECT_NEAR(Value(ids[2], L"uppercentinv"), Value(ids[1], L"lowercentinv") - 0.3, 1e-6);
  EXPECT_NEAR(Value(ids[3], L"uppercentinv"), 12.04, 1e-9);
}

// Only a free box is cut: a pipe, a span of fixed length or fixed figure, and one whose lower
// invert is fixed stay whole, whatever their step.
TEST_F(SteppedJunctionTest, SpansThatAreNeverCut) {
  struct Case {
    const wchar_t* name;
    const wchar_t* section;
    const wchar_t* key;  // on the upper span, or on the route for "spanfigfixflg"
  };
  const Case cases[] = {{L"pipe", L"P", nullptr},
                        {L"length fixed", L"B", L"splengthfix"},
                        {L"lower fixed", L"B", L"lowerinvfixflg"},
                        {L"figure fixed", L"B", L"spanfigfixflg"}};
  int32_t n = 1;
  std::vector<int32_t> uppers;
  for (const Case& c : cases) {
    const auto r = Route(std::to_wstring(n++).c_str(), c.section, {{30.0, 13.0, 12.94}, {20.0, 12.0, 11.96}});
    if (c.key != nullptr && std::wstring(c.key) == L"spanfigfixflg")
      store.GetRouteObjectOriginal(static_cast<int32_t>(Stored(r[0])->GetRouteId()))->WriteSubAttribute(c.key, L"1");
    else if (c.key != nullptr)
      Stored(r[0])->WriteSubAttribute(c.key, L"1");
    uppers.push_back(r[0]);
  }
  const size_t before = SpanCount();
  ASSERT_EQ(Scan(), 0) << Messages();
  EXPECT_EQ(SpanCount(), before);
  for (size_t i = 0; i < uppers.size(); ++i) {
    EXPECT_NEAR(Value(uppers[i], L"splength"), 30.0, 1e-9) << cases[i].name;
    EXPECT_NEAR(Value(uppers[i], L"uppercentinv"), 13.0, 1e-9) << cases[i].name;
    EXPECT_NEAR(Value(uppers[i], L"lowercentinv"), 12.94, 1e-9) << cases[i].name;
  }
  IdList added;
  engine.GetAddSpanIDList(added);
  EXPECT_TRUE(added.empty());
}

// A small web gets a progress window without range; a larger one is given the number of spans.
// A cancel seen at the start of a span lets that span finish and ends the run with a notice.
TEST_F(SteppedJunctionTest, ProgressAndCancel) {
  Route(L"1", L"P", {{20.0, 13.0, 12.96}, {20.0, 12.96, 12.92}});
  ASSERT_EQ(Scan(), 0) << Messages();
  EXPECT_EQ(ui.progressUpper, 0);
  EXPECT_EQ(ui.progressPositions, (std::vector<int32_t>{1, 2}));

  for (int32_t i = 0; i < 5; ++i)
    Route(std::to_wstring(i + 2).c_str(), L"P", {{20.0, 13.0, 12.96}, {20.0, 12.96, 12.92}});
  ui.progressPositions.clear();
  ui.cancelAtPosition = 3;
  EXPECT_EQ(Scan(), -1);
  EXPECT_EQ(ui.progressUpper, 12);
  EXPECT_EQ(ui.progressPositions, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(Said(L"Calculation is aborted by user."));
}

// A step too small to share over the pieces stops the run before the store is touched; a span
// without a section stops it too; no web is no run.
TEST_F(SteppedJunctionTest, FailuresStopTheRun) {
  // 0.002 m over pieces of at most 0.0009 m: three pieces, under 0.001 m each.
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"stairsmaxstep", L"0.0009");
  const auto r = Route(L"1", L"B", {{30.0, 13.0, 12.94}, {20.0, 12.938, 12.9}});
  const size_t before = SpanCount();
  EXPECT_EQ(Scan(), 1);
  EXPECT_TRUE(Said(L"Value of the step is incorrect.")) << Messages();
  EXPECT_TRUE(Said(L"Failed to set the stepped junction.")) << Messages();
  EXPECT_EQ(SpanCount(), before);
  EXPECT_NEAR(Value(r[0], L"splength"), 30.0, 1e-9);

  pane.shownTexts.clear();
  Stored(r[0])->WriteSubAttribute(L"spsecrecname", L"");
  EXPECT_EQ(Scan(), 1);
  EXPECT_TRUE(Said(L"Pipe cross-section data value is invalid.")) << Messages();

  pane.shownTexts.clear();
  CUserInterfaceScope scope(ui);
  EXPECT_EQ(engine.StairsScan(&store, 0, 0), 1);
  EXPECT_TRUE(pane.shownTexts.empty());
}

}  // namespace
}  // namespace dw::test
