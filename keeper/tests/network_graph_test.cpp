// The network graph: flow ends, chain walks, connections and their edits, orders, lookups, and
// walks over looped files that must end.
#include <gtest/gtest.h>

#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

using NetworkGraph = NetworkTest;

// A flow end is a node where a span ends and none starts. n2 does not count, since the span to n3
// starts there, which leaves n3 and n5. The list follows the store order of the spans, so n5 comes
// first.
TEST_F(NetworkGraph, FlowEndsOfASplitWebAndARing) {
  const int32_t web = Web();
  const int32_t a = Route(web);
  const int32_t b = Route(web);
  const int32_t n1 = Node(), n2 = Node(), n3 = Node(), n4 = Node(), n5 = Node();
  Span(n1, n2, a);
  Span(n4, n5, b);  // the second part's dangling span comes first in store order
  Span(n2, n3, a);
  int32_t outlet = 0;
  // The single form gives the first entry of the list form, here n5.
  ASSERT_TRUE(store.GetFlowEndNodeId(web, outlet));
  EXPECT_EQ(n5, outlet);
  IdList ends;
  ASSERT_TRUE(store.GetFlowEndNodeIdList(web, ends));
  EXPECT_EQ(Ids({n5, n3}), ends);
  IdList held = Ids({n3});
  EXPECT_TRUE(store.GetFlowEndNodeIdList(web, held));
  EXPECT_EQ(Ids({n3, n5}), held) << "a node already listed is not listed again";

  // In a ring a span starts at every node, so there is no flow end.
  const int32_t ring = Web(L"R");
  const int32_t r = Route(ring);
  const int32_t m1 = Node(), m2 = Node();
  Span(m1, m2, r);
  Span(m2, m1, r);
  // The single form returns false and does not write its argument. The list form returns true with
  // an empty list, and false only for the web that has no routes at all.
  int32_t untouched = -1;
  EXPECT_FALSE(store.GetFlowEndNodeId(ring, untouched));
  EXPECT_EQ(-1, untouched);
  IdList none2;
  EXPECT_TRUE(store.GetFlowEndNodeIdList(ring, none2));
  EXPECT_TRUE(none2.empty());
  EXPECT_FALSE(store.GetFlowEndNodeIdList(Web(L"empty"), none2));

  // The map has one key for each lower node. The three spans end at n2, n5 and n3, which gives
  // three entries.
  dw::IdListMap byLower;
  ASSERT_TRUE(store.CreateMapLowNodeSpan(web, byLower));
  EXPECT_EQ(3u, byLower.size());
}

// The spans are stored out of flow order, so a walk that just followed the store would give the
// wrong result in both directions.
TEST_F(NetworkGraph, ChainWalksOfARoute) {
  const int32_t web = Web();
  const int32_t route = Route(web);
  const int32_t n1 = Node(), n2 = Node(), n3 = Node(), n4 = Node();
  // Stored out of flow order: middle, bottom, top.
  const int32_t mid = Span(n2, n3, route);
  const int32_t bottom = Span(n3, n4, route);
  const int32_t top = Span(n1, n2, route);
  // The 99 marks where a result is placed. With true the spans run from the bottom up and are
  // appended behind it.
  IdList ids = Ids({99});
  ASSERT_TRUE(store.GetSortSpanInRoute(route, ids, true));
  EXPECT_EQ(Ids({99, bottom, mid, top}), ids);
  ids = Ids({99});
  ASSERT_TRUE(store.GetSortSpanInRoute(route, ids, false));
  EXPECT_EQ(Ids({top, mid, bottom, 99}), ids) << "flow order in front of the old content";
  // The null entry serves as the marker here. The same flag false gives flow order in both forms,
  // but this one appends where the id form puts its result in front.
  RecordPtrList<const CSpan> readOnly{nullptr};
  ASSERT_TRUE(store.GetSortSpanInRoute(static_cast<uint32_t>(route), readOnly, false));
  ASSERT_EQ(4u, readOnly.size());
  EXPECT_EQ(nullptr, readOnly.front()) << "the read-only form appends behind the old content";
  EXPECT_EQ(top, IdOf(*std::next(readOnly.begin())));

  // Collects the upper node of each span in flow order, so the bottom node n4 is not in the list.
  IdList upNodes;
  ASSERT_TRUE(store.GetSortUpNodeInRoute(route, upNodes));
  EXPECT_EQ(Ids({n1, n2, n3}), upNodes);
  int32_t second = 0;
  // True only for the topmost span of a route, and the second argument then receives the span
  // below it.
  EXPECT_TRUE(store.IsFirstSpanAndGetSecondSpan(top, second));
  EXPECT_EQ(mid, second);
  EXPECT_FALSE(store.IsFirstSpanAndGetSecondSpan(mid, second));
  int32_t last = 0;
  ASSERT_TRUE(store.GetLastSpanFromRoute(route, last));
  EXPECT_EQ(bottom, last);

  // A gap breaks the chain: false, list untouched.
  const int32_t broken = Route(web);
  Span(Node(), n1, broken);
  // The first span ends at n1 and this one starts at n2. The span n1 -> n2 belongs to the other
  // route, so it does not close the gap.
  Span(n2, Node(), broken);
  IdList kept = Ids({7});
  EXPECT_FALSE(store.GetSortSpanInRoute(broken, kept, true));
  EXPECT_EQ(Ids({7}), kept);
}

// The node numbers are plain values, as the walk needs only the spans. It climbs from A (lower 1,
// upper 2) to B (2, 3), to C (3, 2) and to B again, and ends after four entries, as many as the
// route has spans.
TEST_F(NetworkGraph, ALoopedChainRepeatsASpanAndEnds) {
  const int32_t route = Route(Web());
  // A (1 <- 2), B (2 <- 3), C (3 <- 2), D (4 <- 5), as lower <- upper.
  const int32_t a = Span(2, 1, route), b = Span(3, 2, route), c = Span(2, 3, route);
  // D touches none of the other spans, so it is missing from the result while B appears twice.
  Span(5, 4, route);
  IdList ids;
  ASSERT_TRUE(store.GetSortSpanInRoute(route, ids, true));
  EXPECT_EQ(Ids({a, b, c, b}), ids);
}

// Each walk here could run in circles, so the main point is that the calls return. Several are
// asked for the id 999, which nothing has, so that they cannot stop early at a match.
TEST_F(NetworkGraph, WalksOverLoopedConnectionsEnd) {
  const int32_t web = Web();
  const int32_t r1 = Route(web);
  const int32_t r2 = Route(web, r1);
  // Set in place because r2 did not exist yet when r1 was created. The spans form a ring too: s1
  // runs n1 -> n2 and s2 runs n2 -> n1.
  store.GetRouteObjectOriginal(r1)->SetConnectId(static_cast<uint32_t>(r2));  // r1 -> r2 -> r1
  const int32_t n1 = Node(), n2 = Node();
  const int32_t s1 = Span(n1, n2, r1);
  const int32_t s2 = Span(n2, n1, r2);
  const IdList routes = Ids({r1, r2});

  IdList lower;
  // The route the walk starts from is not part of either result, even though the loop leads back
  // to it.
  store.GetConnectRouteLowerAll(r1, routes, lower);
  EXPECT_EQ(Ids({r2}), lower);
  IdList upper;
  store.GetConnectRouteUpperAll(r1, routes, upper);
  EXPECT_EQ(Ids({r2}), upper);
  IdList between;
  EXPECT_FALSE(store.GetRouteIdListFromTo(r1, 999, web, between));
  store.ReSetRouteSortOrder(web, r1);
  IdList path;
  EXPECT_FALSE(store.GetRouteBySphstSub(r1, routes, path)) << "a loop is reported, not followed for ever";
  store.SetUpperRouteObject(r1, web);  // must end as well

  IdList downstream;
  EXPECT_FALSE(store.GetLowerSpanObjectList(s1, 999, downstream));
  EXPECT_TRUE(downstream.empty());
  EXPECT_FALSE(store.CheckLinkSpan(static_cast<uint32_t>(s1), 999, 0));
  // s1 ends at n2, where s2 starts, so a link that does exist is still found in the ring.
  EXPECT_TRUE(store.CheckLinkSpan(static_cast<uint32_t>(s1), static_cast<uint32_t>(s2), 0));
  IdList upstream;
  store.GetUpperSpanObjectList(web, s1, upstream);
  // s2 ends at n1, where s1 starts. The walk then comes back to s1 and does not list it.
  EXPECT_EQ(Ids({s2}), upstream);
}

// The path is r3 (n1 -> n2), r2 (n2 -> n3), r1 (n3 -> n4), and t joins at n2. Turned round, r1
// flows into r2, r2 into r3, and r3 ends at n1.
TEST_F(NetworkGraph, ResettingTheFlowEndReversesThePath) {
  const int32_t web = Web();
  const int32_t n1 = Node(), n2 = Node(), n3 = Node(), n4 = Node(), n5 = Node();
  const int32_t r1 = Route(web, 0, {CKeyValue(L"routenum", L"1")});
  const int32_t r2 = Route(web, r1, {CKeyValue(L"routenum", L"2")});
  const int32_t r3 = Route(web, r2, {CKeyValue(L"routenum", L"3")});
  const int32_t t = Route(web, r2, {CKeyValue(L"routenum", L"T")});
  Span(n3, n4, r1);
  Span(n2, n3, r2);
  const int32_t topSpan = Span(n1, n2, r3);
  Span(n5, n2, t);

  const std::wstring before = Dump();
  IdList unused;
  // The name "END" is not written either, since r1 has no route to flow into and counts as done.
  EXPECT_TRUE(store.ReSetFlowEndNode(r1, L"END", unused));
  EXPECT_EQ(before, Dump()) << "a route that is the flow end already changes nothing";

  ASSERT_TRUE(store.ReSetFlowEndNode(r3, L"END", unused));
  EXPECT_EQ(0u, RouteRec(r3)->GetConnectId());
  EXPECT_EQ(L"END", Attr(RouteRec(r3), L"connectnum"));
  EXPECT_EQ(static_cast<uint32_t>(r3), RouteRec(r2)->GetConnectId());
  EXPECT_EQ(L"3", Attr(RouteRec(r2), L"connectnum"));
  EXPECT_EQ(static_cast<uint32_t>(r2), RouteRec(r1)->GetConnectId());
  // t ends at n2. That was the top of r2, and after the turn r3 starts there, so t changes from r2
  // to r3.
  EXPECT_EQ(static_cast<uint32_t>(r3), RouteRec(t)->GetConnectId()) << "the tributary of the middle route";
  for (int32_t r : {r1, r2, r3, t}) EXPECT_EQ(L"1", Attr(RouteRec(r), L"rtstate")) << r;
  EXPECT_EQ(static_cast<uint32_t>(n1), SpanRec(topSpan)->GetLowerNodeId()) << "the path's spans are reversed";
  int32_t outlet = 0;
  ASSERT_TRUE(store.GetFlowEndNodeId(web, outlet));
  EXPECT_EQ(n1, outlet);
}

// The flow end gets 1 and the routes into it count on from 2 by their old keys: 1, 3, 5 become 2,
// 3, 4. The route into a starts a count of its own, so its 7 becomes 1.
TEST_F(NetworkGraph, InflowOrderAndWebOrderAreRenumbered) {
  const int32_t web = Web();
  const int32_t end = Route(web);
  const int32_t a = Route(web, end, {CKeyValue(L"floworder", L"5")});
  const int32_t b = Route(web, end, {CKeyValue(L"floworder", L"1")});
  const int32_t c = Route(web, end, {CKeyValue(L"floworder", L"3")});
  const int32_t sole = Route(web, a, {CKeyValue(L"floworder", L"7")});
  store.ReSetRouteSortOrder(web, 0);
  EXPECT_EQ(L"1", Attr(RouteRec(end), L"floworder"));
  EXPECT_EQ(L"2", Attr(RouteRec(b), L"floworder"));
  EXPECT_EQ(L"3", Attr(RouteRec(c), L"floworder"));
  EXPECT_EQ(L"4", Attr(RouteRec(a), L"floworder"));
  EXPECT_EQ(L"1", Attr(RouteRec(sole), L"floworder"));

  const int32_t w5 = Web(L"5", 5), w2 = Web(L"2", 2), w9 = Web(L"9", 9);
  IdList webs = Ids({w5, w2, w9});
  // Sorts the caller's list by the old order and writes 1, 2, 3 to the webs, so the gaps between
  // 2, 5 and 9 are closed.
  store.ReNumberOrderWeb(webs);
  EXPECT_EQ(Ids({w2, w5, w9}), webs);
  EXPECT_EQ(L"1", Attr(store.GetWebObjectOriginal(w2), L"order"));
  EXPECT_EQ(L"2", Attr(store.GetWebObjectOriginal(w5), L"order"));
  EXPECT_EQ(L"3", Attr(store.GetWebObjectOriginal(w9), L"order"));
}

// A route's own lists come from the index by route: equal keys out of order come out as the
// exchange pass leaves them (2, 2, 1: the third, the second, the first), a key written in place is
// read at the next call, and the unordered lists keep store order.
TEST_F(NetworkGraph, DependantsOfARouteInOrderAndInStoreOrder) {
  const int32_t web = Web();
  const int32_t route = Route(web), other = Route(web);
  const auto order = [](const wchar_t* key) { return dw::KeyValueArray{CKeyValue(L"order", key)}; };
  const int32_t a = IdOf(store.CreateOutq(route, order(L"2")));
  const int32_t b = IdOf(store.CreateOutq(route, order(L"2")));
  // A row of another route with the smallest key. It would come first if the list were not limited
  // to the route.
  store.CreateOutq(other, order(L"0"));
  const int32_t c = IdOf(store.CreateOutq(route, order(L"1")));
  const int32_t fa = IdOf(store.CreateFixInq(route, order(L"2")));
  const int32_t fb = IdOf(store.CreateFixInq(route, order(L"2")));
  const int32_t fc = IdOf(store.CreateFixInq(route, order(L"1")));
  const int32_t ga = IdOf(store.CreateGlChange(route, order(L"9")));
  const int32_t gb = IdOf(store.CreateGlChange(route, order(L"1")));

  IdList ids = Ids({7});
  ASSERT_TRUE(store.GetOutqIdList(route, ids));
  // The first entry a (2) is compared with b (2) and stays, then with c (1) and changes places
  // with it, which gives c, b, a. A stable sort would give c, a, b and fail here.
  EXPECT_EQ(Ids({7, c, b, a}), ids) << "appended after the caller's ids";
  ids.clear();
  ASSERT_TRUE(store.GetFixInqIdList(route, ids));
  EXPECT_EQ(Ids({fc, fb, fa}), ids);
  ids.clear();
  ASSERT_TRUE(store.GetGlChangeIdList(route, ids));
  EXPECT_EQ(Ids({ga, gb}), ids) << "change points in store order, whatever their keys";

  // Now a has 0, b has 2 and c has 1. Nothing tells the index about the write, so the keys have to
  // be read again at the call.
  store.GetOutqObjectOriginal(a)->WriteSubAttribute(L"order", L"0");
  ids.clear();
  ASSERT_TRUE(store.GetOutqIdList(route, ids));
  EXPECT_EQ(Ids({a, c, b}), ids);

  IdList untouched = Ids({5});
  // A route without such rows gives false, and the caller's list keeps its content.
  EXPECT_FALSE(store.GetLateralIdList(route, untouched));
  EXPECT_FALSE(store.GetOutqIdList(Route(web), untouched));
  EXPECT_EQ(Ids({5}), untouched);
}

// The rows of all routes of a web are put into one order, whichever route they hang on: b is on r2
// and still stands between c and a.
TEST_F(NetworkGraph, DependantsOfAWebInOrderAndInStoreOrder) {
  const int32_t web = Web();
  const int32_t r1 = Route(web), r2 = Route(web);
  const int32_t other = Route(Web(L"other"));
  const int32_t a = IdOf(store.CreateOutq(r1, {CKeyValue(L"order", L"2")}));
  const int32_t b = IdOf(store.CreateOutq(r2, {CKeyValue(L"order", L"2")}));
  // Belongs to another web. With its key 0 it would lead the list if it were let in.
  store.CreateOutq(other, {CKeyValue(L"order", L"0")});
  const int32_t c = IdOf(store.CreateOutq(r1, {CKeyValue(L"order", L"1")}));
  IdList ids;
  ASSERT_TRUE(store.GetOutqIdListFromWeb(web, ids));
  EXPECT_EQ(Ids({c, b, a}), ids);
  RecordPtrList<COutq> records;
  // The record form does not sort. It keeps store order, so a comes first and c last, the reverse
  // of the id list.
  ASSERT_TRUE(store.GetOutqObjectListFromWeb(web, records));
  ASSERT_EQ(3u, records.size());
  EXPECT_EQ(a, IdOf(records.front()));
  EXPECT_EQ(c, IdOf(records.back()));
  IdList untouched = Ids({5});
  EXPECT_FALSE(store.GetLateralIdListFromWeb(web, untouched));
  EXPECT_EQ(Ids({5}), untouched);
}

TEST_F(NetworkGraph, TheWebOfAFacilityIsFoundPastWebsWithoutFacilities) {
  Route(Web(L"first", 1));  // a web with a route but no facility comes first
  const int32_t second = Web(L"second", 2);
  const int32_t route = Route(second);
  // The record itself is kept, as the lookup takes a facility and not its id. The point made below
  // is its only tie to a route and so to a web.
  CInters* facility = store.CreateInters(none);
  store.CreateIntPos(IdOf(facility), route, none);  // facility first, route second
  EXPECT_EQ(second, store.GetWebIdFromInters(facility));
}

// Connecting moves the lower end of a route's last span to the top node of the target. The node it
// leaves is deleted only when no other span uses it.
TEST_F(NetworkGraph, ConnectingChecksTheTargetAndKeepsSharedNodes) {
  const int32_t web = Web();
  const int32_t target = Route(web);
  const int32_t t1 = Node(), t2 = Node();
  Span(t1, t2, target);
  const int32_t a = Route(web);
  const int32_t a1 = Node(), shared = Node();
  Span(a1, shared, a);
  Span(Node(), shared, Route(web));  // another route ends at the same node
  const int32_t empty = Route(web);

  // The target is checked before anything is written, so a refusal needs no abort.
  // ChangeConnectRoute differs and writes the connect id first.
  const std::wstring before = Dump();
  EXPECT_FALSE(store.ConnectRoute(a, empty)) << "a target without spans";
  EXPECT_EQ(before, Dump()) << "nothing changed before the target was checked";

  ASSERT_TRUE(store.ConnectRoute(a, target));
  EXPECT_EQ(static_cast<uint32_t>(target), RouteRec(a)->GetConnectId());
  EXPECT_NE(nullptr, store.GetNodeObjectOriginal(shared)) << "a node another span uses stays";
  IdList spans;
  // With true the list runs from the bottom up, so its front is the last span, the one that now
  // ends at t1.
  store.GetSortSpanInRoute(a, spans, true);
  EXPECT_EQ(static_cast<uint32_t>(t1), SpanRec(spans.front())->GetLowerNodeId());

  // Only b's span ends at this node, so connecting b leaves it without any span and it is removed.
  const int32_t lone = Node();
  const int32_t b = Route(web);
  Span(Node(), lone, b);
  ASSERT_TRUE(store.ConnectRoute(b, target));
  EXPECT_EQ(nullptr, store.GetNodeObjectOriginal(lone)) << "a node no span uses any more goes";
}

TEST_F(NetworkGraph, NamesAndLookups) {
  struct Row {
    const wchar_t* a;
    const wchar_t* b;
    int sign;
  };
  // Digits compare as numbers, so "2" is below "10" and "A10" above "A9", where a plain text
  // comparison would say the opposite. A minus sign counts, and text after the number does not:
  // "12A" equals "12".
  const Row rows[] = {{L"2", L"10", -1}, {L"A10", L"A9", 1}, {L"-3", L"2", -1},
                      {L"12A", L"12", 0}, {L"", L"x", 0},   {L"B1", L"A1", 1}};
  for (const Row& row : rows) {
    // Only the sign of the result is compared, as its size has no fixed meaning.
    const int32_t result = store.StrNumCmp(row.a, row.b);
    EXPECT_EQ(row.sign, (result > 0) - (result < 0)) << row.a << L" / " << row.b;
  }
  Web(L"A");
  Web(L"B");
  const int32_t third = Web(L"A");
  CWeb* duplicate = nullptr;
  EXPECT_FALSE(store.CheckDuplicateWebName(&duplicate));
  ASSERT_NE(nullptr, duplicate);
  // Of the two webs named "A" the later one is reported, not the one that had the name first.
  EXPECT_EQ(third, IdOf(duplicate));
  store.GetWebObjectOriginal(third)->WriteSubAttribute(L"webname", L"C");
  // Cleared so that the check below can tell that a successful call leaves the pointer alone.
  duplicate = nullptr;
  EXPECT_TRUE(store.CheckDuplicateWebName(&duplicate));
  EXPECT_EQ(nullptr, duplicate);
}

}  // namespace
}  // namespace dw::test
