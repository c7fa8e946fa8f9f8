// The network checks at the end of a web file: destinations by route number or by manhole
// number, the chain of a route's spans, and the flow-end nodes with their flow-end node line.
#include <string>
#include <vector>

#include "intake/tests/web_fixture.h"

namespace dw::test {
namespace {

using namespace dw::intake;

// Builds small networks in the store, runs the importer's checks on them and reads back nodes,
// spans, routes and messages. Where two node records stand for one place, the check keeps one,
// points the span at it and removes the other, so the tests compare lower node ids and look for
// the removed record. Tests with flow-end node lines read them through FlowEndFile and call Bind
// before the check.
bool Contains(const dw::IdList& ids, int32_t id) {
  for (int32_t x : ids)
    if (x == id) return true;
  return false;
}

class CheckTest : public WebTest {
 protected:
  dw::IdList Deleted() {
    dw::IdList ids;
    importer.GetDelObj(ids);
    return ids;
  }
  // A web file holding only the key line and the flow-end node lines.
  void FlowEndFile(const std::wstring& lines, bool legacy = false) {
    // The key line fixes the columns: in 110,3,"W","E","MA",2.5,2,1,12.5,10.0,0.0 the route number
    // is E, the manhole MA, the depth 2.5, the kind 2, the fixed-depth flag 1, the new ground
    // level 12.5 and the point (10.0, 0.0).
    const auto path = WriteText("web.csv", L"1,disposaltype,webname,routenum,uppermholeno,mholedepth,ndtype,"
                                           L"ndfixdepthflg,newgl,csx,csy\n" +
                                               lines);
    // ASSERT_TRUE can only stand in a function returning void, so this helper can't hand back a
    // result.
    ASSERT_TRUE(importer.OpenWebFile(path, legacy));
  }
};

// ---- flow ends ----------------------------------------------------------------------------

TEST_F(CheckTest, FlowEndsWithinTheToleranceMergeAndFartherOnesStay) {
  struct Case {
    double offset;
    bool merged;
  };
  // The two offsets only bracket the tolerance: 5e-7 must fall inside it and 0.001 outside.
  for (const Case& c : {Case{5e-7, true}, Case{0.001, false}}) {
    SCOPED_TRACE(c.offset);
    // Each round needs an empty store, or the web and nodes of the round before would add flow
    // ends of their own.
    store.Initialize();
    store.CreateProject({});
    const int32_t web = Web(3, {CKeyValue(L"webname", L"W"), CKeyValue(L"wbendrname", L"0")});
    const int32_t a = Route(web, {CKeyValue(L"routenum", L"1")});
    const int32_t b = Route(web, {CKeyValue(L"routenum", L"2")});
    const int32_t endA = Node({CKeyValue(L"cx", L"10.0"), CKeyValue(L"cy", L"0.0")});
    // Seven decimals are needed to carry the offset: 10.0000005 would lose it if written with six.
    const int32_t endB = Node({CKeyValue(L"cx", dw::FormatW(L"%.7f", 10.0 + c.offset)), CKeyValue(L"cy", L"0.0")});
    Span(Node(), endA, a);
    const int32_t spanB = Span(Node(), endB, b);
    // Each line carries the manhole number of the node at its point; the file names both.
    FlowEndFile(L"110,3,\"W\",\"E\",\"MA\",2.5,2,1,12.5,10.0,0.0\n"
                L"110,3,\"W\",\"E\",\"MB\",1.5,1,0,,10.001,0.0\n");
    importer.Bind(store);
    // Asked before the check has merged anything: two node records within the tolerance already
    // count as one flow end.
    EXPECT_EQ(importer.is_multinode(web), !c.merged);
    ASSERT_TRUE(importer.NodeConnectChk());
    if (c.merged) {
      // The end found first in the store's order of creation survives, and the second route's span
      // is moved onto it.
      EXPECT_EQ(SpanOf(spanB)->GetLowerNodeId(), static_cast<uint32_t>(endA));
      EXPECT_EQ(NodeOf(endB), nullptr);
      EXPECT_TRUE(Contains(Deleted(), endB));
      // The single flow end takes the web's first line, and the web its flow-end name.
      EXPECT_EQ(Attr(NodeOf(endA), L"mholeno"), L"MA");
      EXPECT_EQ(Attr(store.GetWebObjectOriginal(web), L"wbendrname"), L"E");
    } else {
      EXPECT_EQ(SpanOf(spanB)->GetLowerNodeId(), static_cast<uint32_t>(endB));
      EXPECT_EQ(Attr(NodeOf(endA), L"mholeno"), L"MA");
      EXPECT_EQ(Attr(NodeOf(endB), L"mholeno"), L"MB");
      // With two flow ends no single name fits the web, so the 0 it was created with stays.
      EXPECT_EQ(Attr(store.GetWebObjectOriginal(web), L"wbendrname"), L"0");
    }
    // Values are re-formatted and checked: a depth of 2.5 is a number, a kind of 2 is no kind.
    EXPECT_EQ(Attr(NodeOf(endA), L"mholedepth"), L"2.5000000000000");
    // The column newgl of the file is stored under another key, ndnewgl.
    EXPECT_EQ(Attr(NodeOf(endA), L"ndnewgl"), L"12.5000000000000");
    EXPECT_EQ(Attr(NodeOf(endA), L"ndfixdepthflg"), L"1");
    EXPECT_EQ(Attr(NodeOf(endA), L"ndtype"), L"");
  }
}

// The legacy line has no quotes and a blank after most commas, so the expected M9 and OUT also
// show that blanks are stripped. The key line is the same in both rounds.
TEST_F(CheckTest, FlowEndLinesAreReadInEitherLayout) {
  for (bool legacy : {false, true}) {
    SCOPED_TRACE(legacy);
    store.Initialize();
    const int32_t web = Web(3, {CKeyValue(L"webname", L"W")});
    const int32_t route = Route(web, {CKeyValue(L"routenum", L"1")});
    const int32_t end = Node();
    Span(Node(), end, route);
    FlowEndFile(legacy ? L"110,3, W, OUT, M9, 1.25, 1, 0, ,0,0\n" : L"110,3,\"W\",\"OUT\",\"M9\",1.25,1,0,,0,0\n", legacy);
    importer.Bind(store);
    ASSERT_TRUE(importer.NodeConnectChk());
    EXPECT_EQ(Attr(NodeOf(end), L"mholeno"), L"M9");
    EXPECT_EQ(Attr(NodeOf(end), L"ndtype"), L"1");
    EXPECT_EQ(Attr(store.GetWebObjectOriginal(web), L"wbendrname"), L"OUT");
  }
}

// ---- connection by route numbers ----------------------------------------------------------

TEST_F(CheckTest, SpansAreChainedByTheirNumbers) {
  const int32_t web = Web(3, {CKeyValue(L"webname", L"W"), CKeyValue(L"wbendrname", L"0")});
  // With no flow-end node line read, a destination of 0 resolves here; in the next test, where a
  // line names OUT, the same 0 is unknown.
  const int32_t route = Route(web, {CKeyValue(L"routenum", L"1"), CKeyValue(L"connectnum", L"0")});
  const int32_t n5 = Node(), n6 = Node(), n1 = Node(), n2 = Node(), n3 = Node(), n4 = Node();
  // Created in the order 3, 1, 2, so that only chaining by spno gives the expected result; each
  // span starts with two nodes of its own.
  const int32_t s3 = Span(n5, n6, route, {CKeyValue(L"spno", L"3")});
  const int32_t s1 = Span(n1, n2, route, {CKeyValue(L"spno", L"1")});
  const int32_t s2 = Span(n3, n4, route, {CKeyValue(L"spno", L"2")});
  ASSERT_TRUE(importer.RouteNumConnectChk());
  // At a joint the upper node of the span below survives: n2 gives way to n3 and n4 to n5, leaving
  // the chain n1, n3, n5, n6.
  EXPECT_EQ(SpanOf(s1)->GetLowerNodeId(), static_cast<uint32_t>(n3));
  EXPECT_EQ(SpanOf(s2)->GetLowerNodeId(), static_cast<uint32_t>(n5));
  EXPECT_EQ(SpanOf(s3)->GetLowerNodeId(), static_cast<uint32_t>(n6));
  EXPECT_EQ(NodeOf(n2), nullptr);
  EXPECT_EQ(NodeOf(n4), nullptr);
  const dw::IdList deleted = Deleted();
  EXPECT_TRUE(Contains(deleted, n2) && Contains(deleted, n4));
  EXPECT_EQ(Attr(RouteOf(route), L"rtstate"), L"1");
}

TEST_F(CheckTest, DestinationsByRouteNumberJoinTheRoutes) {
  const int32_t web = Web(3, {CKeyValue(L"webname", L"W"), CKeyValue(L"wbendrname", L"0")});
  // The flow-end node line's route number stands for the flow end, not the web's own.
  FlowEndFile(L"110,3,\"W\",\"OUT\",,,,,,,\n");
  importer.Bind(store);
  const int32_t r1 = Route(web, {CKeyValue(L"routenum", L"1"), CKeyValue(L"connectnum", L"2")});
  const int32_t r2 = Route(web, {CKeyValue(L"routenum", L"2"), CKeyValue(L"connectnum", L"OUT")});
  const int32_t r3 = Route(web, {CKeyValue(L"routenum", L"3"), CKeyValue(L"connectnum", L"0")});
  // Route 4 names itself as its destination.
  const int32_t r4 = Route(web, {CKeyValue(L"routenum", L"4"), CKeyValue(L"connectnum", L"4")});
  const int32_t bottom1 = Node();
  const int32_t s1 = Span(Node(), bottom1, r1, {CKeyValue(L"spno", L"1")});
  const int32_t top2 = Node();
  Span(top2, Node(), r2, {CKeyValue(L"spno", L"1")});
  Span(Node(), Node(), r3, {CKeyValue(L"spno", L"1")});
  Span(Node(), Node(), r4, {CKeyValue(L"spno", L"1")});

  // True although routes 3 and 4 stay unresolved: a bad destination doesn't fail the check.
  ASSERT_TRUE(importer.RouteNumConnectChk());
  EXPECT_EQ(RouteOf(r1)->GetConnectId(), static_cast<uint32_t>(r2));
  EXPECT_EQ(Attr(RouteOf(r1), L"rtstate"), L"1");
  // Routes join like spans do: the top node of the receiving route stays and the bottom node of
  // the arriving one goes.
  EXPECT_EQ(SpanOf(s1)->GetLowerNodeId(), static_cast<uint32_t>(top2));
  EXPECT_EQ(NodeOf(bottom1), nullptr);
  // A connect id of 0 doesn't tell a route that flows out from one left unresolved; rtstate does,
  // with 1 here and 0 for routes 3 and 4.
  EXPECT_EQ(RouteOf(r2)->GetConnectId(), 0u);
  EXPECT_EQ(Attr(RouteOf(r2), L"rtstate"), L"1");
  // An unknown destination, and a route naming itself, are notices: unresolved, not joined.
  EXPECT_EQ(Attr(RouteOf(r3), L"rtstate"), L"0");
  EXPECT_EQ(Count(Text(IDS_NO_CONNECT_ROUTE, L"3", L"0")), 1);
  EXPECT_EQ(RouteOf(r4)->GetConnectId(), 0u);
  EXPECT_EQ(Attr(RouteOf(r4), L"rtstate"), L"0");
}

TEST_F(CheckTest, ARouteWithoutSpansFailsTheCheck) {
  const int32_t web = Web(3, {CKeyValue(L"webname", L"W")});
  Route(web, {CKeyValue(L"routenum", L"1")});
  // Unlike an unknown destination, a route with no spans makes either check return false.
  EXPECT_FALSE(importer.RouteNumConnectChk());
  EXPECT_FALSE(importer.MholeNoConnectChk());
}

// ---- connection by manhole numbers --------------------------------------------------------

TEST_F(CheckTest, ManholesChainAndRenumberSpansAndJoinRoutes) {
  const int32_t web = Web(3, {CKeyValue(L"webname", L"W"), CKeyValue(L"wbendrname", L"0")});
  // Every call makes a new node record, so calling it twice with one number gives two records of
  // the same manhole.
  auto manhole = [&](const wchar_t* number) { return Node({CKeyValue(L"mholeno", number)}); };
  // Neither route is given a connectnum; the check has to find the connection from the manhole
  // numbers and write it.
  const int32_t ra = Route(web, {CKeyValue(L"routenum", L"A")});
  const int32_t rb = Route(web, {CKeyValue(L"routenum", L"B")});
  // Route A's spans stored downstream first, meeting at M2 on two node records.
  const int32_t m2 = manhole(L"M2"), m3 = manhole(L"M3");
  // Both the storing order and the numbers 7 and 8 run against the flow, so neither can stand in
  // for the manhole chain M1, M2, M3.
  const int32_t lower = Span(m2, m3, ra, {CKeyValue(L"spno", L"7")});
  const int32_t m2Twin = manhole(L"M2");
  const int32_t upper = Span(manhole(L"M1"), m2Twin, ra, {CKeyValue(L"spno", L"8")});
  const int32_t m3Top = manhole(L"M3");
  Span(m3Top, manhole(L"M4"), rb, {CKeyValue(L"spno", L"1")});

  ASSERT_TRUE(importer.MholeNoConnectChk());
  EXPECT_EQ(SpanOf(upper)->GetLowerNodeId(), static_cast<uint32_t>(m2));
  EXPECT_EQ(NodeOf(m2Twin), nullptr);
  // The numbers are rewritten from the top of the chain: the span from M1 turns from 8 into 1, the
  // one from M2 from 7 into 2.
  EXPECT_EQ(Attr(SpanOf(upper), L"spno"), L"1");
  EXPECT_EQ(Attr(SpanOf(lower), L"spno"), L"2");
  EXPECT_EQ(RouteOf(ra)->GetConnectId(), static_cast<uint32_t>(rb));
  EXPECT_EQ(Attr(RouteOf(ra), L"connectnum"), L"B");
  // Route A ends at M3 and route B starts there, so A's last span moves to B's top node and A's
  // own record of M3 is removed.
  EXPECT_EQ(SpanOf(lower)->GetLowerNodeId(), static_cast<uint32_t>(m3Top));
  EXPECT_EQ(NodeOf(m3), nullptr);
  // No flow-end node line names route B's last manhole: it flows out with a notice.
  EXPECT_EQ(RouteOf(rb)->GetConnectId(), 0u);
  EXPECT_EQ(Attr(RouteOf(rb), L"rtstate"), L"1");
  EXPECT_EQ(Attr(RouteOf(rb), L"connectnum"), L"0");
  EXPECT_EQ(Count(Text(IDS_TO_FLOW_END, L"B")), 1);
}

TEST_F(CheckTest, TwoSpansEndingAtOneManholeStopTheCheck) {
  const int32_t web = Web(3, {CKeyValue(L"webname", L"W")});
  const int32_t route = Route(web, {CKeyValue(L"routenum", L"A")});
  auto manhole = [&](const wchar_t* number) { return Node({CKeyValue(L"mholeno", number)}); };
  // M3 gets three records: the start of the span to M4, and the ends of the spans from M1 and M2.
  // Two spans of one route arriving there leave no single chain to follow.
  Span(manhole(L"M3"), manhole(L"M4"), route);
  Span(manhole(L"M1"), manhole(L"M3"), route);
  Span(manhole(L"M2"), manhole(L"M3"), route);
  EXPECT_FALSE(importer.MholeNoConnectChk());
  // One message for the manhole, not one for each arriving span; it names the route and the
  // manhole.
  EXPECT_EQ(Count(Text(IDS_BAD_MHOLE_CONNECTION, L"A", L"M3")), 1);
}

}  // namespace
}  // namespace dw::test
