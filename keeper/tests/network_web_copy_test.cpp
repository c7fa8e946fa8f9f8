// Copies of routes and webs inside one store: new ids above the sources', references pointed at
// the copies, nothing that hangs on the sources copied, the copied web connected as its source.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

// Names the spans and nodes it creates, so that a copy, which has new ids, can be matched with its
// source by name. The chains can be joined at their ends to form a tree of routes.
class WebCopy : public NetworkTest {
 protected:
  uint32_t U(int32_t id) { return static_cast<uint32_t>(id); }
  // A route of spans (with area sets) through new nodes, top first; the nodes are named.
  IdList FullChain(int32_t route, int count, int32_t bottom = 0) {
    // Spans are made through the store directly because the fixture's own Span leaves out the area
    // set, without which a span cannot be copied.
    IdList spans;
    int32_t upper = NamedNode();
    for (int i = 0; i < count; ++i) {
      // A nonzero bottom replaces the last node, which lets the chain end at the top or at the
      // outlet of another route. The chain then makes as many nodes as it has spans, and one more
      // otherwise.
      const int32_t lower = (i == count - 1 && bottom != 0) ? bottom : NamedNode();
      spans.push_back(IdOf(store.CreateSpan(upper, lower, route, {CKeyValue(L"spname", L"s" + std::to_wstring(i))})));
      upper = lower;
    }
    return spans;
  }
  // The counter runs through the whole test, so no two nodes of different chains share a name.
  int32_t NamedNode() { return IdOf(store.CreateNode({CKeyValue(L"ndname", L"n" + std::to_wstring(++m_names))})); }
  std::set<int32_t> IdsOf(const CObjectContainer& db) {
    std::set<int32_t> ids;
    for (const auto& record : db.GetObjectList()) ids.insert(ObjectIdOf(*record));
    return ids;
  }
  // A failed query is recorded and the test goes on with node 0, so a later comparison may fail as
  // a result of it.
  int32_t Top(int32_t route) {
    int32_t node = 0;
    EXPECT_TRUE(store.GetMostUpperNodeId(route, node));
    return node;
  }
  int32_t Bottom(int32_t route) {
    int32_t node = 0;
    EXPECT_TRUE(store.GetMostLowerNodeId(route, node));
    return node;
  }

 private:
  int m_names = 0;
};

TEST_F(WebCopy, RouteCopyMakesItsOwnChainAndTakesTheHighestId) {
  const int32_t web = Web();
  const int32_t route = Route(web, 0, {CKeyValue(L"routenum", L"R1")});
  const IdList spans = FullChain(route, 3);
  store.CreateGlChange(route, {});
  // Counted before the copy so that the growth can be checked: three spans in a chain need four
  // nodes and three area sets.
  const std::size_t nodes = store.GetNodeDb().GetCount(), sets = store.GetAreaSetDb().GetCount();
  // The highest id in use so far; each span and node of the copy must lie above it.
  const int32_t counter = store.GetCurrentObjectId();

  int32_t copy = 0;
  ASSERT_TRUE(store.CopyRouteObject(route, 0, copy));
  EXPECT_EQ(nodes + 4, store.GetNodeDb().GetCount()) << "both ends of the bottom span are new";
  EXPECT_EQ(sets + 3, store.GetAreaSetDb().GetCount());
  EXPECT_EQ(1u, store.GetGlChangeDb().GetCount()) << "points along the route stay with it";
  EXPECT_EQ(store.GetCurrentObjectId(), copy) << "the route is copied after all its records";
  const CRoute* copied = RouteRec(copy);
  EXPECT_EQ(L"R1", Attr(copied, L"routenum"));
  EXPECT_EQ(U(web), copied->GetWebId());
  EXPECT_EQ(0u, copied->GetConnectId());

  IdList chain;
  ASSERT_TRUE(store.GetSortSpanInRoute(copy, chain, false));
  ASSERT_EQ(3u, chain.size());
  // Both chains are walked in step from the top, so the check covers the order of the spans as
  // well as their names.
  auto source = spans.begin();
  for (int32_t id : chain) {
    EXPECT_GT(id, counter);
    EXPECT_EQ(Attr(SpanRec(*source), L"spname"), Attr(SpanRec(id), L"spname"));
    const CNode* upper = store.GetNodeObjectOriginal(static_cast<int32_t>(SpanRec(id)->GetUpperNodeId()));
    EXPECT_EQ(Attr(store.GetNodeObjectOriginal(static_cast<int32_t>(SpanRec(*source)->GetUpperNodeId())), L"ndname"),
              Attr(upper, L"ndname"));
    EXPECT_GT(ObjectIdOf(*upper), counter);
    ++source;
  }

  // Attached to another route: exactly one node per span, the bottom at that route's top.
  const int32_t target = Route(web);
  FullChain(target, 2);
  const std::size_t before = store.GetNodeDb().GetCount();
  int32_t attached = 0;
  ASSERT_TRUE(store.CopyRouteObject(route, target, attached));
  // Three instead of four: the lowest span ends at the top node of the target, which exists
  // already.
  EXPECT_EQ(before + 3, store.GetNodeDb().GetCount());
  EXPECT_EQ(Top(target), Bottom(attached));
  EXPECT_EQ(U(target), RouteRec(attached)->GetConnectId());

  int32_t untouched = -1;
  // Reports success for this kind without making a copy, and leaves the out id as it was.
  EXPECT_TRUE(store.CopyAreaInqObject(IdOf(store.CreateAreaInq(route, {})), untouched));
  EXPECT_EQ(-1, untouched);
  EXPECT_FALSE(store.CopyRouteObject(9999, 0, untouched));
  EXPECT_FALSE(store.CopySpanObject(Span(Node(), Node(), route), 0, untouched)) << "a span without its area set";
}

TEST_F(WebCopy, CopyAllUpperRouteObjectCopiesTheTreeAboveDepthFirst) {
  const int32_t web = Web();
  const int32_t trunk = Route(web);
  FullChain(trunk, 2);
  // p is created before q but comes after it by floworder, so the copy order shows which of the
  // two is followed.
  const int32_t p = Route(web, trunk, {CKeyValue(L"floworder", L"2")});
  FullChain(p, 1, Top(trunk));
  const int32_t q = Route(web, trunk, {CKeyValue(L"floworder", L"1")});
  FullChain(q, 2, Top(trunk));
  const int32_t r = Route(web, p);
  FullChain(r, 1, Top(p));

  IdList copies;
  ASSERT_TRUE(store.CopyAllUpperRouteObject(trunk, 0, copies));
  ASSERT_EQ(4u, copies.size());
  // Each copy is connected to the copy of the route its source flows into: q and p to the trunk, r
  // to p.
  std::vector<int32_t> c(copies.begin(), copies.end());  // trunk, q, p, r
  EXPECT_EQ(0u, RouteRec(c[0])->GetConnectId());
  EXPECT_EQ(U(c[0]), RouteRec(c[1])->GetConnectId());
  EXPECT_EQ(U(c[0]), RouteRec(c[2])->GetConnectId());
  EXPECT_EQ(U(c[2]), RouteRec(c[3])->GetConnectId());
  // q is the one inflow of the trunk with two spans, so the span count tells it from p.
  EXPECT_EQ(2, store.GetSpanNumInRoute(c[1])) << "q, the first by flow order, is copied first";
  EXPECT_EQ(Top(c[0]), Bottom(c[1]));
  EXPECT_EQ(Top(c[0]), Bottom(c[2]));
  EXPECT_EQ(Top(c[2]), Bottom(c[3]));

  // Connections that close a loop end the copy instead of running on.
  const int32_t a = Route(web);
  const int32_t b = Route(web, a);
  FullChain(a, 1);
  FullChain(b, 1, Top(a));
  // b already flows into a, so this closes the loop, and a walk up the tree would come back to a
  // without end.
  store.GetRouteObjectOriginal(a)->SetConnectId(U(b));
  IdList looped;
  EXPECT_FALSE(store.CopyAllUpperRouteObject(a, 0, looped));
}

TEST_F(WebCopy, WebCopyIsConnectedAsItsSourceInANewWeb) {
  const int32_t web = Web(L"W");
  const int32_t trunk = Route(web, 0, {CKeyValue(L"routenum", L"T")});
  const IdList trunkSpans = FullChain(trunk, 2);
  const int32_t branch = Route(web, trunk, {CKeyValue(L"routenum", L"B")});
  FullChain(branch, 2, Top(trunk));
  const int32_t other = Route(web);
  FullChain(other, 1, Bottom(trunk));  // a second flow-end route at the same outlet
  store.CreateCalcfig(web, {CKeyValue(L"cfname", L"c")});
  store.CreateSubSecRec(web, {});
  // No span uses this node. Copying a web also clears out such nodes, even ones that have nothing
  // to do with the web being copied.
  const int32_t stray = Node();
  // Noted before the copy, to be compared afterwards with the source.
  const std::wstring sourceTop = std::to_wstring(Top(trunk));
  const int32_t sourceOutlet = Bottom(trunk);

  int32_t copy = 0;
  ASSERT_TRUE(store.CopyWebObject(web, copy));
  EXPECT_EQ(L"W", Attr(store.GetWebObjectOriginal(copy), L"webname"));
  IdList routes;
  ASSERT_TRUE(store.GetRouteIdList(copy, routes));
  ASSERT_EQ(3u, routes.size());
  // The ids of the new routes are not known in advance, so they are found by the route number
  // copied from the source.
  std::map<std::wstring, int32_t> byNumber;
  for (int32_t id : routes) byNumber[Attr(RouteRec(id), L"routenum")] = id;
  const int32_t newTrunk = byNumber[L"T"], newBranch = byNumber[L"B"], newOther = byNumber[L""];
  EXPECT_EQ(0u, RouteRec(newTrunk)->GetConnectId());
  EXPECT_EQ(U(newTrunk), RouteRec(newBranch)->GetConnectId());
  EXPECT_EQ(Top(newTrunk), Bottom(newBranch));
  // The two flow-end routes shared one outlet in the source. Copying each alone would give two,
  // and GetFlowEndNodeId below must find a single one.
  EXPECT_EQ(Bottom(newTrunk), Bottom(newOther)) << "one new outlet for the flow-end routes";
  EXPECT_NE(sourceOutlet, Bottom(newTrunk));
  int32_t outlet = 0;
  ASSERT_TRUE(store.GetFlowEndNodeId(copy, outlet));
  EXPECT_EQ(Bottom(newTrunk), outlet);

  // The source is as it was; the nodes the copies left, and the stray node, are gone.
  EXPECT_EQ(std::to_wstring(Top(trunk)), sourceTop);
  EXPECT_EQ(sourceOutlet, Bottom(trunk));
  EXPECT_EQ(U(trunk), RouteRec(branch)->GetConnectId());
  EXPECT_EQ(nullptr, store.GetNodeObjectOriginal(stray));
  std::set<int32_t> used;
  for (const CSpan* span : store.GetSpanDb()) {
    used.insert(static_cast<int32_t>(span->GetUpperNodeId()));
    used.insert(static_cast<int32_t>(span->GetLowerNodeId()));
  }
  // Comparing the sets checks both directions: no node is left without a span, and no span points
  // at a node that is gone.
  EXPECT_EQ(used, IdsOf(store.GetNodeDb()));

  IdList settings;
  ASSERT_TRUE(store.GetCalcfigIdList(copy, settings));
  ASSERT_EQ(2u, settings.size()) << "the one made with the web and the one added";
  EXPECT_EQ(L"c", Attr(store.GetCalcfigObjectOriginal(settings.back()), L"cfname"));
  // Emptied before the next query so that the list does not carry over the ids of the copied
  // settings.
  settings.clear();
  EXPECT_TRUE(store.GetSubSecRecIdList(copy, settings));
  EXPECT_TRUE(store.GetCalcfigIdList(web, settings)) << "the source keeps its own";
}

TEST_F(WebCopy, WebCopyRefusesAFlowIntoAnotherWebAndCopiesAnEmptyWebAlone) {
  const int32_t empty = Web(L"E");
  // This setting is what the copy must not have: without routes the copying ends at the web record
  // itself.
  store.CreateCalcfig(empty, {});
  int32_t copy = 0;
  ASSERT_TRUE(store.CopyWebObject(empty, copy));
  IdList none_found;
  EXPECT_FALSE(store.GetCalcfigIdList(copy, none_found)) << "a web without routes is copied alone";

  const int32_t first = Web(L"A");
  const int32_t receiving = Route(first);
  FullChain(receiving, 1);
  const int32_t second = Web(L"B");
  const int32_t across = Route(second, receiving);
  FullChain(across, 1, Top(receiving));
  // The route across connects to a route outside its web, so the copy has nothing inside the new
  // web to point at and the call returns false. An unknown web id gives the same result.
  EXPECT_FALSE(store.CopyWebObject(second, copy));
  EXPECT_FALSE(store.CopyWebObject(9999, copy));
}

}  // namespace
}  // namespace dw::test
