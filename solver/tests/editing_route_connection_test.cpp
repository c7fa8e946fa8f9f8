// Dividing a route before one of its spans and joining a route with the route it flows into:
// refusals, route numbers and orders, the spans moved, and the objects attached by span number or
// by distance along the route in both their position forms.
#include <gtest/gtest.h>

#include "keeper/store/object_manager.h"
#include "solver/tests/editing_edit_fixture.h"

namespace dw::test {
namespace {

// Runs route divisions and joins on the fixture's routes and on routes built here, then compares
// the stored records with the result record `info`. A division keeps the upper route's id and
// moves the spans from the given number on to a new route; a join moves the lower route's spans
// onto the upper one. Attached objects must follow their spans, so each is checked for its route,
// its span number and distance as entered, and the span id and distance worked out from them.
class EditingRouteConnectionTest : public EditingEditTest {
 protected:
  // A route of the given spans starting at a new node, or at `top` when given.
  std::vector<int32_t> NewRoute(int32_t route, std::vector<double> lengths, int32_t top = 0) {
    // A chain has one node more than it has spans. Passing `top` makes the new route start at an
    // existing node, which is how two routes come to share a joint.
    std::vector<int32_t> nodes{top != 0 ? top : GroundNode(12.0)};
    for (size_t i = 0; i < lengths.size(); ++i) nodes.push_back(GroundNode(12.0));
    return Chain(route, nodes, lengths, std::vector<double>(lengths.size(), 12.0));
  }
  // Span number 0 means that the distance runs along the whole route: from its top when `dir` is
  // 0, from its end when it is 1.
  int32_t Lateral0(int32_t route, double dist, int32_t dir) { return Lateral(route, 0, dist, dir); }
  const CLateral* Lat(int32_t id) { return store.GetLateralObjectOriginal(id); }
  const CRoute* RouteRec(int32_t id) { return store.GetRouteObjectOriginal(id); }
};

TEST_F(EditingRouteConnectionTest, DivisionPositionMustLeaveBothRoutesASpan) {
  // Position 1 would leave nothing above the division, 6 lies past the fifth and last span, and 0
  // is no span number.
  for (const int32_t at : {1, 6, 0}) {
    SCOPED_TRACE(at);
    EXPECT_FALSE(engine.DivideRoute(&store, routeP, at, &info));
    EXPECT_TRUE(LastShown(2562));
    EXPECT_EQ(info.lNewRouteID, 0);
    EXPECT_EQ(RouteSpans(routeP).size(), 5u);
  }
  // The highest position allowed: the new route gets just the last span, which is renumbered from
  // 5 to 1.
  ASSERT_TRUE(DivideRoute(routeP, 5));
  EXPECT_EQ(RouteSpans(info.lNewRouteID), IdList{spansP[4]});
  EXPECT_EQ(Int(Stored(spansP[4]), L"spno"), 1);
  EXPECT_EQ(info.lstMoveSpan, IdList{spansP[4]});
  EXPECT_EQ(RouteSpans(routeP).size(), 4u);
}

TEST_F(EditingRouteConnectionTest, NewRouteTakesTheNextFreeNumber) {
  store.GetRouteObjectOriginal(routeP)->WriteSubAttribute(L"routenum", L"12");
  store.GetRouteObjectOriginal(routeA)->WriteSubAttribute(L"order", L"1");
  store.GetRouteObjectOriginal(routeB)->WriteSubAttribute(L"order", L"2");
  // Occupies the first suffix, so the new route has to go on to "12-2". Its order 4 is also the
  // place the new route needs, which pushes it to 5.
  const int32_t taken = Route(L"12-1");
  store.GetRouteObjectOriginal(taken)->WriteSubAttribute(L"order", L"4");

  ASSERT_TRUE(DivideRoute(routeP, 3));
  const CRoute* lower = RouteRec(info.lNewRouteID);
  EXPECT_EQ(lower->GetSubAttribute(L"routenum"), L"12-2");
  EXPECT_EQ(Int(lower, L"order"), 4);
  EXPECT_EQ(Int(RouteRec(taken), L"order"), 5);
  EXPECT_EQ(Int(RouteRec(routeB), L"order"), 2);
  const CRoute* upper = RouteRec(routeP);
  // The upper part now flows into the new route, and the link is kept twice, as an id and as a
  // route number. Both must change together.
  EXPECT_EQ(upper->GetConnectId(), static_cast<uint32_t>(info.lNewRouteID));
  EXPECT_EQ(upper->GetSubAttribute(L"connectnum"), L"12-2");
  EXPECT_EQ(upper->GetSubAttribute(L"rtstate"), L"1");
  // The new route is reported by lNewRouteID alone, and route B is absent because its order 2 lies
  // before the inserted place.
  EXPECT_EQ(info.lstUpRoute, (IdList{routeP, taken}));
  EXPECT_EQ(RouteSpans(info.lNewRouteID), (IdList{spansP[2], spansP[3], spansP[4]}));
}

// Routes flowing into P end at P's top node, at a node above the division, at the division node
// and at a node of the lower part: after dividing before span 3 (node p2), the last two flow into
// the new lower route, whose top node is p2, and the first two stay on P.
TEST_F(EditingRouteConnectionTest, InflowsBelowTheDivisionFlowIntoTheLowerRoute) {
  struct Inflow {
    size_t joinsAt;  // index into nodesP
    bool movesDown;
    int32_t id = 0;
  };
  std::vector<Inflow> inflows{{0, false}, {1, false}, {2, true}, {4, true}};
  int32_t flowOrder = 1;
  for (Inflow& in : inflows) {
    // Flow orders are handed out as 2, 3, 4 and 5 to T0, T1, T2 and T4, so the renumbering checked
    // below shows up as real changes.
    in.id = IdOf(store.CreateRoute(web, static_cast<uint32_t>(routeP),
                                   KeyValueArray{CKeyValue(L"routenum", L"T" + std::to_wstring(in.joinsAt)),
                                                 CKeyValue(L"connectnum", L"P"), CKeyValue(L"rtstate", L"1"),
                                                 CKeyValue(L"floworder", std::to_wstring(++flowOrder))}));
    NewRoute(in.id, {10.0}, 0);
    // Replaces the lower node NewRoute made with one of P's nodes. This node, not the connect id,
    // tells the inflows apart, since all four name P as their target.
    Stored(RouteSpans(in.id).back())->SetLowerNodeId(static_cast<uint32_t>(nodesP[in.joinsAt]));
  }

  ASSERT_TRUE(DivideRoute(routeP, 3));
  const int32_t lower = info.lNewRouteID;
  for (const Inflow& in : inflows) {
    SCOPED_TRACE(in.joinsAt);
    const CRoute* route = RouteRec(in.id);
    EXPECT_EQ(static_cast<int32_t>(route->GetConnectId()), in.movesDown ? lower : routeP);
    // The new route is "P-1", the first suffix on P's own number, and a moved inflow must carry
    // that number as well as the id.
    EXPECT_EQ(route->GetSubAttribute(L"connectnum"), in.movesDown ? L"P-1" : L"P");
    EXPECT_EQ(Holds(info.lstUpRoute, in.id), in.movesDown);
  }
  EXPECT_EQ(static_cast<int32_t>(RouteRec(routeP)->GetConnectId()), lower);
  // Three routes flow into the lower route now: P (its "1" first), then T2 and T4 in their order.
  EXPECT_EQ(RouteRec(routeP)->GetSubAttribute(L"floworder"), L"2");
  EXPECT_EQ(RouteRec(inflows[2].id)->GetSubAttribute(L"floworder"), L"3");
  // T4 drops from 5 to 4: P comes in at 2 and T2 takes 3, so the inflows of the lower route are
  // numbered without a gap.
  EXPECT_EQ(RouteRec(inflows[3].id)->GetSubAttribute(L"floworder"), L"4");
  EXPECT_EQ(RouteRec(inflows[0].id)->GetSubAttribute(L"floworder"), L"2") << "stays on P as it was";
}

// Spans 30, 20 | 25, 25: 50 m stay above the division and 50 m go below it.
TEST_F(EditingRouteConnectionTest, DistancesAlongTheRouteFollowTheDivision) {
  const int32_t route = Route(L"L");
  const std::vector<int32_t> spans = NewRoute(route, {30.0, 20.0, 25.0, 25.0});
  const int32_t fromTop60 = Lateral0(route, 60.0, 0);
  // 60 m from the end lies 40 m from the top, above the division. With 50 m cut off below, the
  // distance from the new end becomes 60 - 50 = 10.
  const int32_t fromEnd60 = Lateral0(route, 60.0, 1);
  // Stays 40 m from the end, because the lower route keeps that end; only its route and span
  // number change.
  const int32_t fromEnd40 = Lateral0(route, 40.0, 1);
  const int32_t fromTop20 = Lateral0(route, 20.0, 0);
  const int32_t onFour = Lateral(route, 4, 5.0, 0);
  // Has a span number but no distance, so only the number is shifted: 4 - 2 = 2.
  const int32_t inflow = IdOf(store.CreateFixInq(route, KeyValueArray{CKeyValue(L"fxspannum", L"4")}));

  ASSERT_TRUE(DivideRoute(route, 3));
  const int32_t lower = info.lNewRouteID;
  struct Expected {
    int32_t id;
    int32_t route;
    int32_t spanNo;
    double inDist;
    int32_t span;
    double dist;
  };
  // The last column counts from the span's start even where the route distance counts from the
  // end: 40 m from the end of the 50 m lower route is 10 m from its top, thus 10 m into its first
  // span.
  const Expected expected[] = {
      {fromTop60, lower, 0, 10.0, spans[2], 10.0}, {fromEnd60, route, 0, 10.0, spans[1], 10.0},
      {fromEnd40, lower, 0, 40.0, spans[2], 10.0}, {fromTop20, route, 0, 20.0, spans[0], 20.0},
      {onFour, lower, 2, 5.0, spans[3], 5.0},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.id);
    EXPECT_EQ(static_cast<int32_t>(Lat(e.id)->GetRouteId()), e.route);
    EXPECT_EQ(Int(Lat(e.id), L"laspannum"), e.spanNo);
    EXPECT_DOUBLE_EQ(Attr(Lat(e.id), L"laindist"), e.inDist);
    EXPECT_EQ(Int(Lat(e.id), L"laspanid"), e.span);
    EXPECT_DOUBLE_EQ(Attr(Lat(e.id), L"ladist"), e.dist);
  }
  // fromEnd60 is listed although it keeps its route, because its distance was rewritten. fromTop20
  // keeps both and is left out.
  EXPECT_EQ(info.lstMoveLateral, (IdList{fromTop60, fromEnd60, fromEnd40, onFour}));
  const CFixInq* moved = store.GetFixInqObjectOriginal(inflow);
  EXPECT_EQ(static_cast<int32_t>(moved->GetRouteId()), lower);
  EXPECT_EQ(Int(moved, L"fxspannum"), 2);
  EXPECT_EQ(Int(moved, L"fxspanid"), spans[3]);
  EXPECT_EQ(info.lstMoveFixInq, IdList{inflow});
}

// Builds route U (30 and 20 m) flowing into route D (25 and 15 m), so U gains 40 m at its end, and
// whatever is measured from D's top moves 50 m along.
class EditingRouteJoinTest : public EditingRouteConnectionTest {
 protected:
  void SetUp() override {
    EditingRouteConnectionTest::SetUp();
    lowerRoute = Route(L"D");
    upperRoute = IdOf(store.CreateRoute(web, lowerRoute, KeyValueArray{CKeyValue(L"routenum", L"U")}));
    upperSpans = NewRoute(upperRoute, {30.0, 20.0});
    // D starts at the node where U ends, so the four spans form one unbroken chain once joined.
    lowerSpans = NewRoute(lowerRoute, {25.0, 15.0}, static_cast<int32_t>(Stored(upperSpans[1])->GetLowerNodeId()));
    store.GetRouteObjectOriginal(upperRoute)->WriteSubAttribute(L"order", L"4");
    store.GetRouteObjectOriginal(lowerRoute)->WriteSubAttribute(L"order", L"5");
    later = Route(L"Z");
    // Stands right behind D in the order, to show that the place D gives up is closed.
    store.GetRouteObjectOriginal(later)->WriteSubAttribute(L"order", L"6");
  }
  void AreaSets(int32_t flag) { store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbareasetflg", std::to_wstring(flag)); }
  // Takes the first set unchecked, so the span passed in must hold at least one.
  CAreaSet* FirstSet(int32_t span) {
    IdList sets;
    store.GetAreaSetIdList(span, sets);
    return store.GetAreaSetObjectOriginal(sets.front());
  }

  int32_t lowerRoute = 0, upperRoute = 0, later = 0;
  std::vector<int32_t> lowerSpans, upperSpans;
};

TEST_F(EditingRouteJoinTest, SecondInflowingRouteIsRefused) {
  // With V beside U, two routes flow into D, and the join is refused with the same message as for
  // a route that flows into nothing.
  IdOf(store.CreateRoute(web, lowerRoute, KeyValueArray{CKeyValue(L"routenum", L"V")}));
  EXPECT_FALSE(ConnectRoute(upperRoute));
  EXPECT_TRUE(LastShown(2564));
  EXPECT_FALSE(engine.ConnectRoute(&store, routeP, &info));  // flows into nothing
  EXPECT_TRUE(LastShown(2564));
}

TEST_F(EditingRouteJoinTest, JoinedRouteMeasuresAlongItsWholeLength) {
  AreaSets(1);
  FirstSet(lowerSpans[0])->WriteSubAttribute(L"asarea", L"2.5");
  // Entered as 5 m from U's end. The join adds 40 m below it, which gives 45 m from the end of the
  // 90 m route: 45 m from the top, or 15 m into the second span.
  const int32_t point = IdOf(store.CreateIntPos(upperRoute, Facility(0, L"D300"),
                                                KeyValueArray{CKeyValue(L"ipspannum", L"0"),
                                                              CKeyValue(L"ipindist", L"5.0"),
                                                              CKeyValue(L"ipdistdir", L"1")}));
  // Given on D's span 2, which becomes span 4 behind U's two spans; its 3 m on the span need no
  // change.
  const int32_t change = GlChange(lowerRoute, 2, 3.0, 0, 1, 12.0);
  // Given along D, so U's whole length is added: 30 + 50 = 80.
  const int32_t along = GlChange(lowerRoute, 0, 30.0, 0, 1, 12.0);
  const int32_t inflow = IdOf(store.CreateAreaInq(lowerRoute, KeyValueArray{CKeyValue(L"arspannum", L"1")}));

  ASSERT_TRUE(ConnectRoute(upperRoute));
  EXPECT_EQ(info.lDelRouteID, lowerRoute);
  EXPECT_EQ(RouteSpans(upperRoute), (IdList{upperSpans[0], upperSpans[1], lowerSpans[0], lowerSpans[1]}));
  EXPECT_EQ(Int(Stored(lowerSpans[1]), L"spno"), 4);
  const CIntPos* ip = store.GetIntPosObjectOriginal(point);
  EXPECT_DOUBLE_EQ(Attr(ip, L"ipindist"), 45.0);
  EXPECT_EQ(Int(ip, L"ipspanid"), upperSpans[1]);
  EXPECT_DOUBLE_EQ(Attr(ip, L"ipdist"), 15.0);
  const CGlChange* gl = store.GetGlChangeObjectOriginal(change);
  EXPECT_EQ(static_cast<int32_t>(gl->GetRouteId()), upperRoute);
  EXPECT_EQ(Int(gl, L"glspannum"), 4);
  EXPECT_EQ(Int(gl, L"glspanid"), lowerSpans[1]);
  EXPECT_DOUBLE_EQ(Attr(store.GetGlChangeObjectOriginal(along), L"glindist"), 80.0);
  EXPECT_EQ(Int(store.GetAreaInqObjectOriginal(inflow), L"arspannum"), 3);
  EXPECT_EQ(info.lstMoveIntPos, IdList{point});
  EXPECT_EQ(info.lstMoveGlch, (IdList{change, along}));
  EXPECT_EQ(info.lstUpRoute, (IdList{later, upperRoute}));
  EXPECT_EQ(Int(RouteRec(later), L"order"), 5);
  // The old link named the absorbed route; left in place, the joined route would flow into a route
  // that is now part of itself.
  EXPECT_EQ(RouteRec(upperRoute)->GetConnectId(), 0u);
  // Area sets per span: none is touched.
  EXPECT_TRUE(info.lstUpAreaSet.empty() && info.lstDelAreaSet.empty() && info.lstAddAreaSet.empty());
  EXPECT_DOUBLE_EQ(Attr(FirstSet(lowerSpans[0]), L"asarea"), 2.5);
}

// Area sets per route live on the first span: the absorbed route's go to the kept route's first
// span, and its own first span keeps one empty set.
TEST_F(EditingRouteJoinTest, AreaSetsPerRouteMoveToTheFirstSpan) {
  // The flag has to be written before the join, because it decides whether the area sets are
  // merged or left on their spans.
  AreaSets(0);
  FirstSet(upperSpans[0])->WriteSubAttribute(L"asarea", L"1.0");
  CAreaSet* lowerSet = FirstSet(lowerSpans[0]);
  lowerSet->WriteSubAttribute(L"asarea", L"2.5");
  const int32_t lowerSetId = IdOf(lowerSet);
  ASSERT_TRUE(ConnectRoute(upperRoute));
  // The areas are added, 1.0 + 2.5 = 3.5. D's set must drop to 0 at the same time, or its 2.5
  // would count twice in the joined route.
  EXPECT_DOUBLE_EQ(Attr(FirstSet(upperSpans[0]), L"asarea"), 3.5);
  EXPECT_DOUBLE_EQ(Attr(lowerSet, L"asarea"), 0.0);
  EXPECT_EQ(lowerSet->GetSubAttribute(L"asratiosetnum"), L"1");
  // The emptied set is kept, so it is reported as updated, like the one that received its area.
  EXPECT_TRUE(Holds(info.lstUpAreaSet, lowerSetId));
  EXPECT_TRUE(Holds(info.lstUpAreaSet, IdOf(FirstSet(upperSpans[0]))));
}

}  // namespace
}  // namespace dw::test
