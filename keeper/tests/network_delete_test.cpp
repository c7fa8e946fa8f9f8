// Deletes with cascades: what goes with a node, span, route or web, what is re-pointed, and that
// every cascade run inside a transaction that is aborted leaves the store exactly as before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

// Runs delete cascades of the store on small networks and checks which records go, which stay and
// which get new references. RunAndAbort takes the cascade and its check as callables, so the check
// sees the state before the abort brings everything back. That restore lets one network serve
// several runs in the same test. MakeJunction is a free function and builds the shared network
// through the public ForTest wrappers, because the fixture's own helpers are protected. The node
// test at the end deletes without a transaction, so its rows stay gone from one step to the next.
class NetworkDeleteTest : public NetworkTest {
 public:
  int32_t WebForTest() { return Web(L"W"); }
  int32_t RouteForTest(int32_t web, int32_t connect) { return Route(web, connect); }
  int32_t NodeForTest() { return Node(); }
  int32_t SpanForTest(int32_t u, int32_t l, int32_t r) { return Span(u, l, r); }

  // Runs the cascade inside a transaction, checks it, aborts, and checks that nothing is left
  // of it.
  template <class Cascade, class Check>
  void RunAndAbort(Cascade cascade, Check check) {
    // The dump ends with the current object id, so the comparison after the abort covers the id
    // counter as well as the records.
    const std::wstring before = Dump();
    store.BeginTransaction();
    cascade();
    check();
    // Without this a cascade that did nothing would pass the comparison after the abort. A failed
    // ASSERT in the check leaves only that callable, so the abort below still runs.
    EXPECT_NE(before, Dump()) << "the cascade changed nothing the dump shows";
    store.AbortTransaction();
    EXPECT_EQ(before, Dump());
  }
};


// A web: the main line M (n1 -> n2 -> n3 -> n4) flows into the outlet route O (n4 -> n5), and a
// tributary T ends at n2, in the middle of M.
struct Junction {
  // Ids only, never record pointers, so a Junction stays usable after records have been deleted
  // and brought back.
  int32_t web, outletRoute, main, tributary;
  int32_t n1, n2, n3, n4, n5, t1;
  // The span t1 -> n2. Its lower node has to move to n4 when M is deleted, because n2 goes with M.
  int32_t tributaryLastSpan;
};

Junction MakeJunction(NetworkDeleteTest& t) {
  Junction j{};
  j.web = t.WebForTest();
  // Routes are made from the outlet upwards, since each one needs the id of the route it flows
  // into. Connect id 0 marks the flow end.
  j.outletRoute = t.RouteForTest(j.web, 0);
  j.main = t.RouteForTest(j.web, j.outletRoute);
  j.tributary = t.RouteForTest(j.web, j.main);
  j.n1 = t.NodeForTest(), j.n2 = t.NodeForTest(), j.n3 = t.NodeForTest(), j.n4 = t.NodeForTest();
  j.n5 = t.NodeForTest(), j.t1 = t.NodeForTest();
  t.SpanForTest(j.n4, j.n5, j.outletRoute);
  t.SpanForTest(j.n1, j.n2, j.main);
  t.SpanForTest(j.n2, j.n3, j.main);
  t.SpanForTest(j.n3, j.n4, j.main);
  j.tributaryLastSpan = t.SpanForTest(j.t1, j.n2, j.tributary);
  return j;
}

// M takes n1, n2, n3 and its lateral along. n4 stays because O's span starts there. T loses its
// end n2, so its last span now ends at n4 and T takes over M's own connection, O.
TEST_F(NetworkDeleteTest, DeletingARouteKeepsTheJunctionAndRepointsTheTributary) {
  const Junction j = MakeJunction(*this);
  // A row that hangs on M, so the check can see that the cascade reaches the records of the route
  // and not just spans and nodes.
  store.CreateLateral(j.main, none);
  RunAndAbort([&] { EXPECT_TRUE(store.DeleteRouteObject(j.main, false)); },
              [&] {
                EXPECT_EQ(nullptr, RouteRec(j.main));
                for (int32_t gone : {j.n1, j.n2, j.n3}) EXPECT_EQ(nullptr, store.GetNodeObjectOriginal(gone));
                EXPECT_NE(nullptr, store.GetNodeObjectOriginal(j.n4)) << "the junction stays";
                EXPECT_EQ(static_cast<uint32_t>(j.n4), SpanRec(j.tributaryLastSpan)->GetLowerNodeId());
                EXPECT_EQ(static_cast<uint32_t>(j.outletRoute), RouteRec(j.tributary)->GetConnectId());
                EXPECT_TRUE(store.GetLateralDb().IsEmpty());
              });
}

// The spans are re-pointed as in the plain route delete, but T becomes a flow end: its connect id
// is 0 and its connectnum takes the end name stored on the web.
TEST_F(NetworkDeleteTest, DeletingARouteToTheFlowEndNamesTheEnd) {
  const Junction j = MakeJunction(*this);
  // Written before RunAndAbort takes its dump, so the name belongs to the state that the abort has
  // to restore.
  store.GetWebObjectOriginal(j.web)->WriteSubAttribute(L"wbendrname", L"river");
  RunAndAbort([&] { EXPECT_TRUE(store.DeleteRouteObjectConnectEnd(j.main)); },
              [&] {
                EXPECT_EQ(0u, RouteRec(j.tributary)->GetConnectId());
                EXPECT_EQ(L"river", Attr(RouteRec(j.tributary), L"connectnum"));
                EXPECT_EQ(static_cast<uint32_t>(j.n4), SpanRec(j.tributaryLastSpan)->GetLowerNodeId());
              });
}

// Deleting M with everything above it removes M and T but leaves all six nodes, also those that no
// span uses any more. The outlet node n5 goes only when no route is left in the web.
TEST_F(NetworkDeleteTest, DeletingRouteSetsRemovesTheOutletOnlyWithTheLastRoute) {
  const Junction j = MakeJunction(*this);
  RunAndAbort([&] { EXPECT_TRUE(store.DeleteRouteObjectUpperAll(j.main, false)); },
              [&] {
                EXPECT_EQ(nullptr, RouteRec(j.main));
                EXPECT_EQ(nullptr, RouteRec(j.tributary));
                EXPECT_NE(nullptr, RouteRec(j.outletRoute));
                for (int32_t node : {j.n1, j.n2, j.n3, j.n4, j.n5, j.t1})
                  EXPECT_NE(nullptr, store.GetNodeObjectOriginal(node)) << node;
              });
  // Starts from the full junction again, as the first run was aborted. With O, M and T all listed
  // the web loses its last route, so n5 is deleted while n4 stays.
  RunAndAbort([&] { EXPECT_TRUE(store.DeleteRouteObjectListAll(j.web, Ids({j.outletRoute, j.main, j.tributary}))); },
              [&] {
                EXPECT_TRUE(store.GetRouteDb().IsEmpty());
                EXPECT_TRUE(store.GetSpanDb().IsEmpty());
                EXPECT_EQ(nullptr, store.GetNodeObjectOriginal(j.n5)) << "the outlet goes with the last route";
                EXPECT_NE(nullptr, store.GetNodeObjectOriginal(j.n4));
              });
}

// The facility named shared has points with M and with O, own has one with M alone. Removing M's
// points may therefore delete own but not shared.
TEST_F(NetworkDeleteTest, AFacilityOtherRoutesCrossStays) {
  const Junction j = MakeJunction(*this);
  const int32_t shared = IdOf(store.CreateInters(none));
  const int32_t own = IdOf(store.CreateInters(none));
  store.CreateIntPos(j.main, shared, none);
  // A point may hold the route in either position, so the cascade has to look for the other route
  // on both sides.
  store.CreateIntPos(shared, j.outletRoute, none);  // the other route, stored in reverse order
  store.CreateIntPos(own, j.main, none);
  struct Row {
    const char* name;
    std::function<bool()> remove;
  };
  // Three ways to remove M's points that must agree on the facilities. The callables capture by
  // reference and run while the junction and the store are still in scope.
  const Row rows[] = {
      {"route", [&] { return store.DeleteRouteObject(j.main, false); }},
      {"points of the route", [&] { return store.DeleteIntersAndPointByRoute(j.main); }},
      {"route set", [&] { return store.DeleteRouteObjectListAll(j.web, Ids({j.main})); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunAndAbort([&] { EXPECT_TRUE(row.remove()); },
                [&] {
                  EXPECT_NE(nullptr, store.GetIntersObjectOriginal(shared));
                  EXPECT_EQ(nullptr, store.GetIntersObjectOriginal(own));
                  // Of the three points, main/shared and own/main go. The one between shared and O
                  // is left.
                  EXPECT_EQ(1u, store.GetIntPosDb().GetCount());
                });
  }
}

// The webs have the orders 1, 2 and 3. When the middle one goes, the last moves up from 3 to 2 and
// the first keeps 1.
TEST_F(NetworkDeleteTest, DeletingAWebTakesEverythingOnItAndRenumbersTheRest) {
  const int32_t before = Web(L"before", 1);
  const Junction j = MakeJunction(*this);
  // MakeJunction creates its web without an order, so the middle position is written here.
  store.GetWebObjectOriginal(j.web)->WriteSubAttributeInt(L"order", 2);
  const int32_t after = Web(L"after", 3);
  // Gives the surviving web one route, one span and two nodes, which are exactly the counts
  // checked below. It does not matter which Node() call runs first.
  Span(Node(), Node(), Route(after));
  // One row hangs on a node and the next on a route, so the web's cascade has to pass through both
  // levels to reach them.
  store.CreateIcpInq(j.n1, none);
  store.CreateGlChange(j.tributary, none);
  RunAndAbort([&] { EXPECT_TRUE(store.DeleteWebObject(j.web)); },
              [&] {
                EXPECT_EQ(nullptr, store.GetWebObjectOriginal(j.web));
                EXPECT_EQ(1u, store.GetRouteDb().GetCount());
                EXPECT_EQ(1u, store.GetSpanDb().GetCount());
                EXPECT_EQ(2u, store.GetNodeDb().GetCount()) << "only the other web's nodes are left";
                EXPECT_TRUE(store.GetIcpInqDb().IsEmpty());
                EXPECT_TRUE(store.GetGlChangeDb().IsEmpty());
                EXPECT_EQ(L"1", Attr(store.GetWebObjectOriginal(before), L"order"));
                EXPECT_EQ(L"2", Attr(store.GetWebObjectOriginal(after), L"order"));
              });
}

// Each of the two spans has an area. After the first span is deleted, its area record carries the
// second span's id, and the area the second span had before is gone.
TEST_F(NetworkDeleteTest, TheFirstSpanHandsItsAreaToTheSecond) {
  const int32_t web = Web();
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbareasetflg", L"0");
  const int32_t route = Route(web);
  const IdList spans = Chain(route, {Node(), Node(), Node()});
  const int32_t first = spans.front(), second = spans.back();
  const int32_t handed = IdOf(store.CreateAreaSet(first, none));
  store.CreateAreaSet(second, none);
  RunAndAbort([&] { EXPECT_TRUE(store.DeleteSpanObject(first, false)); },
              [&] {
                // The count shows that the second span's old area went. If two were left, the
                // check would stop here.
                ASSERT_EQ(1u, store.GetAreaSetDb().GetCount());
                EXPECT_EQ(static_cast<uint32_t>(second), store.GetAreaSetObjectOriginal(handed)->GetSpanId());
                EXPECT_NE(nullptr, RouteRec(route));
              });
}

// The return value tells whether the node existed, not whether rows were removed. The inflows
// stored under an id go even when no node has that id.
TEST_F(NetworkDeleteTest, ANodeTakesItsUnitsAndInflowsEvenWhenItIsMissing) {
  const int32_t node = Node();
  // The unit goes straight into its container under the fixed id 500, not through a create call of
  // the store.
  auto unit = std::make_unique<CNodeunit>(500u, static_cast<uint32_t>(node));
  ASSERT_TRUE(store.GetNodeunitDb().AddObject(500, unit));
  store.CreateIcpInq(node, none);
  EXPECT_TRUE(store.DeleteNodeObject(node));
  EXPECT_TRUE(store.GetNodeunitDb().IsEmpty());
  EXPECT_TRUE(store.GetIcpInqDb().IsEmpty());
  // No node has the id 4242, so the delete returns false, yet no inflow may be left under that id.
  store.CreateIcpInq(4242, none);
  EXPECT_FALSE(store.DeleteNodeObject(4242));
  EXPECT_TRUE(store.GetIcpInqDb().IsEmpty());
}

}  // namespace
}  // namespace dw::test
