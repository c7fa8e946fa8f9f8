// Queries that walk the graph: the array forms of the routes flowing into a route, the spans
// flowing into a span by lower invert, the outlets of other webs lying on a node, and the span
// at a distance along a route.
#include <gtest/gtest.h>

#include <vector>

#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

using NetworkWalks = NetworkTest;

// Keeps the order of the array, which the tests compare along with the ids.
std::vector<int32_t> IdsOf(const std::vector<CRoute*>& routes) {
  std::vector<int32_t> ids;
  for (const CRoute* route : routes) ids.push_back(IdOf(route));
  return ids;
}

TEST_F(NetworkWalks, RoutesFlowingIntoARouteFromAnArray) {
  // R receives A (floworder 2) and B (floworder 1); C flows into A, E into C, D into B; X is
  // elsewhere.
  const int32_t web = Web();
  const int32_t r = Route(web);
  const int32_t a = Route(web, r, {CKeyValue(L"floworder", L"2")});
  const int32_t b = Route(web, r, {CKeyValue(L"floworder", L"1")});
  const int32_t c = Route(web, a);
  const int32_t d = Route(web, b);
  const int32_t x = Route(web);
  const int32_t e = Route(web, c);
  // The indexes are a 0, b 1, c 2, d 3, x 4, e 5. The expected orders below follow from these
  // positions, so adding a route or moving one changes them.
  std::vector<CRoute*> all;
  for (int32_t id : {a, b, c, d, x, e}) all.push_back(store.GetRouteObjectOriginal(id));

  // x is put in first to show that the result is appended, and that the return value of 2 counts
  // the new routes and not the size of the array.
  std::vector<CRoute*> direct{all[4]};
  EXPECT_EQ(2, store.GetConnectRoute(all, static_cast<uint32_t>(r), direct)) << "the number found";
  EXPECT_EQ((std::vector<int32_t>{x, a, b}), IdsOf(direct)) << "appended in index order";
  std::vector<const CRoute*> readOnly(all.begin(), all.end());
  std::vector<const CRoute*> directReadOnly;
  // This form does not recurse: C receives E alone.
  EXPECT_EQ(1, store.GetConnectRoute(readOnly, static_cast<uint32_t>(c), directReadOnly));
  EXPECT_EQ(e, IdOf(directReadOnly.front()));

  struct Row {
    bool recursive, sorted;
    std::vector<int32_t> expected;
  };
  // When recursing, the direct inflows come first as a block, then the trees above them one after
  // the other: A with C and E, then B with D.
  const Row rows[] = {
      {false, false, {b, a}},           // found from the last index down
      {false, true, {b, a}},            // by floworder: B (1) before A (2)
      {true, false, {b, a, c, e, d}},   // the blocks above the last found (A) first
      {true, true, {b, a, c, e, d}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.recursive << row.sorted);
    // The call removes what it finds from the array it is given, so each row works on a copy.
    std::vector<CRoute*> routes = all;
    std::vector<CRoute*> found;
    EXPECT_EQ(static_cast<int32_t>(row.expected.size()),
              store.GetConnectRoute(routes, static_cast<uint32_t>(r), row.recursive, row.sorted, found));
    EXPECT_EQ(row.expected, IdsOf(found));
    // Without recursion two of the six routes leave and four remain; with it five leave and just x
    // is left.
    EXPECT_EQ(all.size() - row.expected.size(), routes.size()) << "what was found left the array";
    for (const CRoute* left : routes)
      for (int32_t id : row.expected) EXPECT_NE(id, IdOf(left));
  }
  // Floworders that reverse the index order show the sort: A (1) before B (2), and A's tree
  // after B's.
  store.GetRouteObjectOriginal(a)->WriteSubAttribute(L"floworder", L"1");
  store.GetRouteObjectOriginal(b)->WriteSubAttribute(L"floworder", L"2");
  std::vector<const CRoute*> routes(all.begin(), all.end());
  std::vector<const CRoute*> found;
  EXPECT_EQ(5, store.GetConnectRoute(routes, static_cast<uint32_t>(r), true, true, found));
  std::vector<int32_t> foundIds;
  for (const CRoute* route : found) foundIds.push_back(IdOf(route));
  // A and B head the list by their new floworders, followed by D from B's tree and then C and E
  // from A's.
  EXPECT_EQ((std::vector<int32_t>{a, b, d, c, e}), foundIds);
  ASSERT_EQ(1u, routes.size());
  EXPECT_EQ(x, IdOf(routes.front()));

  // By now routes holds nothing but x, which does not flow into R, so there is nothing to find.
  // The out array is neither cleared nor added to and keeps its five routes.
  EXPECT_EQ(0, store.GetConnectRoute(routes, static_cast<uint32_t>(r), true, true, found))
      << "nothing found: 0 although the out array holds routes";
  EXPECT_EQ(5u, found.size());
}

TEST_F(NetworkWalks, SpansFlowingIntoASpanByLowerInvert) {
  const int32_t web = Web();
  const int32_t route = Route(web);
  const int32_t top = Node();
  // The given span starts at the node top, and a span counts as flowing into it when it ends at
  // that node, whatever its route or web.
  const int32_t given = Span(top, Node(), route);
  // Each inflow starts at a node of its own, so nothing flows into the inflows themselves.
  auto inflow = [&](int32_t into, const wchar_t* invert) {
    return Span(Node(), top, into, {CKeyValue(L"lowercentinv", invert)});
  };
  const int32_t high = inflow(Route(web), L"3.0");
  // Created second but lowest, so that store order (high, low, middle) and sorted order (low,
  // middle, high) differ.
  const int32_t low = inflow(Route(Web(L"other")), L"1.0");  // another web counts too
  const int32_t middle = inflow(Route(web), L"2.0");

  IdList ids = Ids({99});
  EXPECT_EQ(3, store.GetUpperSpan(static_cast<uint32_t>(given), true, ids));
  EXPECT_EQ(Ids({low, middle, high}), ids) << "the lowest invert first; the list emptied first";
  EXPECT_EQ(3, store.GetUpperSpan(static_cast<uint32_t>(given), false, ids));
  EXPECT_EQ(Ids({high, low, middle}), ids) << "unsorted: store order";
  // The list still holds three ids from the call before, so this also shows that a result of 0
  // empties it.
  EXPECT_EQ(0, store.GetUpperSpan(static_cast<uint32_t>(high), true, ids));
  EXPECT_TRUE(ids.empty());
  ids = Ids({99});
  // An id without a span gives the same answer as a span without inflows: 0 and an empty list.
  EXPECT_EQ(0, store.GetUpperSpan(4242, true, ids));
  EXPECT_TRUE(ids.empty());
}

TEST_F(NetworkWalks, OutletsOfOtherWebsOnANode) {
  // Every call makes a new node record, even for coordinates already in use. Outlets are therefore
  // matched by place and not by node id.
  auto node = [&](const wchar_t* x, const wchar_t* y) {
    return IdOf(store.CreateNode({CKeyValue(L"cx", x), CKeyValue(L"cy", y), CKeyValue(L"cz", L"0")}));
  };
  const int32_t given = Web(L"given", 1);
  const int32_t here = node(L"5", L"7");
  Span(Node(), here, Route(given));
  // Two other webs end on the same place; the one with the lower "order" is stored later.
  const int32_t second = Web(L"second", 3);
  const int32_t secondEnd = node(L"5", L"7");
  Span(node(L"0", L"0"), secondEnd, Route(second));
  const int32_t first = Web(L"first", 2);
  const int32_t upstream = Route(first);
  // Off by 0.00000000000001 from the given node, and still expected to count as the same place.
  const int32_t firstEnd = node(L"5.00000000000001", L"7");
  const int32_t firstRoute = Route(first);
  Span(node(L"1", L"1"), firstEnd, firstRoute);
  Span(node(L"2", L"2"), node(L"1", L"1"), upstream);
  // Connecting upstream to firstRoute leaves firstRoute as the one route where this web ends,
  // although upstream was created before it.
  store.GetRouteObjectOriginal(upstream)->SetConnectId(static_cast<uint32_t>(firstRoute));
  const int32_t away = Web(L"away", 4);
  Span(node(L"5", L"7"), node(L"5", L"8"), Route(away));  // starts there, ends elsewhere

  IdList ids = Ids({99});
  // Matches are added behind what the list already holds, so 99 stays in front. The web with order
  // 2 comes before the one with order 3 despite being stored later.
  ASSERT_TRUE(store.GetOverlapNodeFromOtherWebs(given, here, ids));
  EXPECT_EQ(Ids({99, firstEnd, secondEnd}), ids) << "in web order, the given web left out";
  IdList none2;
  EXPECT_FALSE(store.GetOverlapNodeFromOtherWebs(given, node(L"9", L"9"), none2));
  EXPECT_TRUE(none2.empty());

  // One web without an outlet makes the whole query fail, and the matches found in the webs of
  // orders 2 and 3 are not handed out either.
  Web(L"no routes", 5);
  ids.clear();
  EXPECT_FALSE(store.GetOverlapNodeFromOtherWebs(given, here, ids)) << "all or nothing";
  EXPECT_TRUE(ids.empty());
}

TEST_F(NetworkWalks, TheSpanAtADistance) {
  const int32_t route = Route(Web());
  const int32_t n1 = Node(), n2 = Node(), n3 = Node(), n4 = Node();
  // Stored bottom first, lengths 10, 20, 30 from the top.
  const int32_t bottom = Span(n3, n4, route, {CKeyValue(L"splength", L"30")});
  const int32_t middle = Span(n2, n3, route, {CKeyValue(L"splength", L"20")});
  const int32_t top = Span(n1, n2, route, {CKeyValue(L"splength", L"10")});
  struct Row {
    double distance;
    // Nonzero walks from the bottom up, where the spans end at 30, 50 and 60 instead of 10, 30 and
    // 60.
    int32_t fromDownstream;
    // False when the distance lies past the route. The span is written even then, as the last one
    // reached: bottom when walking down, top when walking up.
    bool found;
    int32_t span;
  };
  // A distance exactly on a boundary belongs to the span that ends there: 10 from upstream is
  // still top. The placing of ground level points does the opposite and takes the span beyond.
  const Row rows[] = {
      {0, 0, true, top},     {10, 0, true, top},       {10.5, 0, true, middle}, {60, 0, true, bottom},
      {61, 0, false, bottom}, {30, 1, true, bottom},   {30.5, 1, true, middle}, {61, 1, false, top},
  };
  // Given in flow order, top first, unlike the order in the store. With this list the route id is
  // not needed, and the second call passes 0 for it.
  RecordPtrList<const CSpan> flowOrder{SpanRec(top), SpanRec(middle), SpanRec(bottom)};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.distance << " from downstream " << row.fromDownstream);
    int32_t span = -1;
    EXPECT_EQ(row.found, store.GetSpanFromDistAndDir(static_cast<uint32_t>(route), row.distance, row.fromDownstream,
                                                     &span, nullptr, nullptr));
    EXPECT_EQ(row.span, span);
    span = -1;
    EXPECT_EQ(row.found, store.GetSpanFromDistAndDir(0, row.distance, row.fromDownstream, &span, &flowOrder, nullptr))
        << "along the given spans";
    EXPECT_EQ(row.span, span);
  }
  // The out pointers may all be null when the caller just wants to know whether the distance lies
  // on the route.
  EXPECT_TRUE(store.GetSpanFromDistAndDir(static_cast<uint32_t>(route), 5, 0, nullptr, nullptr, nullptr));
}

}  // namespace
}  // namespace dw::test
