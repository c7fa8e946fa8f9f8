// The later kinds: their creates and id lists, and the lookups through their references (the
// web of a unit, valve or access hole, the records of a web, head routes, overlapping spans,
// the trunk line).
#include <gtest/gtest.h>

#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

using LaterKinds = NetworkTest;

TEST_F(LaterKinds, CreatesCarryParentDefaultsAndPairs) {
  int32_t id = 0;
  ASSERT_TRUE(store.CreateGeometry(77, {CKeyValue(L"cx", L"1.5")}, &id));
  const CGeometry* geometry = store.GetGeometryDb().FindObject(id);
  ASSERT_NE(nullptr, geometry);
  EXPECT_EQ(77u, geometry->GetGmobjId());
  EXPECT_EQ(L"geometry", Attr(geometry, L"def"));
  EXPECT_EQ(L"1.5", Attr(geometry, L"cx"));

  const int32_t node = Node();
  CNodeunit* first = store.CreateNodeunit(node, none);
  CNodeunit* other = store.CreateNodeunit(node + 100, none);
  CNodeunit* second = store.CreateNodeunit(node, none);
  ASSERT_TRUE(first && other && second);
  IdList ids = Ids({-1});
  EXPECT_TRUE(store.GetNodeunitIdList(node, ids));
  EXPECT_EQ(Ids({-1, IdOf(first), IdOf(second)}), ids);
  EXPECT_FALSE(store.GetNodeunitIdList(node + 1, ids));
  EXPECT_EQ(3u, ids.size()) << "nothing found leaves the list as it was";

  const int32_t exec = IdOf(store.CreateExec(none));
  const int32_t division = IdOf(store.CreateExecdivide(exec, none));
  const int32_t haulage = IdOf(store.CreateLcarry(exec, none));
  IdList divisions, haulages, execs;
  EXPECT_TRUE(store.GetExecdivideIdList(exec, divisions));
  EXPECT_TRUE(store.GetLcarryIdList(exec, haulages));
  EXPECT_TRUE(store.GetExecIdList(execs));
  EXPECT_EQ(Ids({division}), divisions);
  EXPECT_EQ(Ids({haulage}), haulages);
  EXPECT_EQ(Ids({exec}), execs);
  EXPECT_TRUE(store.DeleteExecObject(exec));
  divisions.clear();
  EXPECT_FALSE(store.GetExecdivideIdList(exec, divisions)) << "a work area goes with its divisions";
}

TEST_F(LaterKinds, WebOfUnitValveAndAccessHole) {
  const int32_t web = Web();
  const int32_t route = Route(web);
  const int32_t span = Span(Node(), Node(), route);
  const CLaunit* unit = store.CreateLaunit(none);
  const CLaunit* unnamed = store.CreateLaunit(none);
  const CLaunit* orphan = store.CreateLaunit(none);
  store.CreateLateral(route, {CKeyValue(L"launitid", std::to_wstring(IdOf(unit)))});
  store.CreateLateral(route + 1000, {CKeyValue(L"launitid", std::to_wstring(IdOf(orphan)))});
  EXPECT_EQ(web, store.GetWebIdFromLaunit(unit));
  EXPECT_EQ(0, store.GetWebIdFromLaunit(unnamed));
  EXPECT_EQ(0, store.GetWebIdFromLaunit(orphan)) << "the naming connection's route is missing";

  const CVacunit* valveUnit = store.CreateVacunit(none);
  store.CreateVjoint(route, {CKeyValue(L"vjinletid", std::to_wstring(IdOf(valveUnit)))});
  EXPECT_EQ(web, store.GetWebIdFromVacunit(valveUnit));

  const CSecvalve* valve = store.CreateSecvalve({CKeyValue(L"svspid", std::to_wstring(span) + L"x")});
  const CSecvalve* loose = store.CreateSecvalve(none);
  const COhaul* hole = store.CreateOhaul({CKeyValue(L"ohspid", std::to_wstring(span))});
  const COhaul* lost = store.CreateOhaul({CKeyValue(L"ohspid", L"99999")});
  EXPECT_EQ(web, store.GetWebIdFromSecvalve(valve)) << "the id reads as its leading digits";
  EXPECT_EQ(0, store.GetWebIdFromSecvalve(loose));
  EXPECT_EQ(web, store.GetWebIdFromOhaul(hole));
  EXPECT_EQ(0, store.GetWebIdFromOhaul(lost));

  IdList bySpan, noSpan;
  EXPECT_TRUE(store.GetSecvalveIdList(span, bySpan));
  EXPECT_EQ(Ids({IdOf(valve)}), bySpan);
  EXPECT_TRUE(store.GetSecvalveIdList(0, noSpan));
  EXPECT_EQ(Ids({IdOf(loose)}), noSpan) << "span id 0 finds the valves without one";
}

TEST_F(LaterKinds, RecordsOfOneWeb) {
  const int32_t web = Web(), other = Web(L"O");
  const int32_t route = Route(web), foreign = Route(other);
  const int32_t span = Span(Node(), Node(), route);
  const int32_t foreignSpan = Span(Node(), Node(), foreign);
  const auto valveOn = [&](int32_t s) {
    return IdOf(store.CreateSecvalve({CKeyValue(L"svspid", std::to_wstring(s))}));
  };
  const int32_t v1 = valveOn(foreignSpan), v2 = valveOn(span), v3 = valveOn(span);
  (void)v1;
  IdList ids = Ids({5});
  EXPECT_TRUE(store.GetSecvalveIdListFromWeb(web, ids));
  EXPECT_EQ(Ids({5, v2, v3}), ids);
  RecordPtrList<CSecvalve> valves;
  EXPECT_TRUE(store.GetSecvalveObjectListFromWeb(web, valves));
  EXPECT_EQ(2u, valves.size());
  RecordPtrList<COhaul> holes;
  EXPECT_FALSE(store.GetOhaulObjectListFromWeb(web, holes));

  CVjoint* joint = store.CreateVjoint(route, none);
  store.CreateVjoint(foreign, none);
  RecordPtrList<CVjoint> joints;
  EXPECT_TRUE(store.GetVjointObjectListFromWeb(web, joints));
  EXPECT_EQ(RecordPtrList<CVjoint>{joint}, joints);
  EXPECT_FALSE(store.GetVjointObjectListFromWeb(Web(L"none"), joints));

  std::vector<CRoute*> routes{nullptr};
  store.GetRouteObjectArrayFromWeb(web, routes);
  EXPECT_EQ(std::vector<CRoute*>{store.GetRouteObjectOriginal(route)}, routes);
  std::vector<const CRoute*> constRoutes{nullptr, nullptr};
  EXPECT_EQ(1, store.GetRouteObjectArrayFromWeb(static_cast<uint32_t>(other), constRoutes));
  std::vector<CSpan*> spans{nullptr};
  store.GetSpanObjectArrayFromRoute(route, spans);
  EXPECT_EQ(std::vector<CSpan*>{store.GetSpanObjectOriginal(span)}, spans);
}

TEST_F(LaterKinds, HeadRoutesAndSpansStartingAtGivenNodes) {
  const int32_t web = Web();
  const int32_t trunk = Route(web), branch = Route(web, trunk);
  const int32_t n1 = Node(), n2 = Node(), n3 = Node(), n4 = Node();
  Span(n2, n3, trunk);
  Span(n1, n2, trunk);
  Span(n4, n2, branch);
  IdList heads;
  EXPECT_TRUE(store.GetMostUpperRouteByNode(web, heads));
  EXPECT_EQ(Ids({trunk, branch}), heads);
  IdList held = Ids({42});
  EXPECT_TRUE(store.GetMostUpperRouteByNode(Web(L"empty"), held)) << "earlier content counts";

  // A node of another web lying where n4 lies.
  auto place = [&](int32_t node, const wchar_t* x) {
    store.GetNodeObjectOriginal(node)->WriteSubAttribute(L"cx", x);
  };
  const int32_t elsewhere = Node();
  place(n4, L"10");
  place(elsewhere, L"10");
  place(n1, L"20");
  place(n2, L"30");
  IdList spanIds = Ids({7}), matched = Ids({8});
  ASSERT_TRUE(store.GetOverlapRouteFromWebs(web, Ids({elsewhere, n1}), spanIds, matched));
  ASSERT_EQ(2u, spanIds.size());
  EXPECT_EQ(7, spanIds.front());
  EXPECT_EQ(Ids({elsewhere}), matched) << "the span starting at a given node itself is not kept";
  matched = Ids({8});
  spanIds = Ids({7});
  EXPECT_FALSE(store.GetOverlapRouteFromWebs(web, Ids({n3}), spanIds, matched));
  EXPECT_TRUE(matched.empty());
  EXPECT_EQ(Ids({7}), spanIds);
}

TEST_F(LaterKinds, TrunkLineFollowsTheGreatestLossFirstOnTies) {
  const int32_t web = Web();
  const int32_t a = Route(web, 0, {CKeyValue(L"floworder", L"2")});
  const int32_t b = Route(web, 0, {CKeyValue(L"floworder", L"1")});
  const int32_t c = Route(web, b);
  const int32_t d = Route(web, b);
  Span(Node(), Node(), a, {CKeyValue(L"sphst", L"5")});
  const int32_t top = Node();
  Span(top, Node(), b, {CKeyValue(L"sphst", L"5")});
  Span(Node(), top, c, {CKeyValue(L"sphst", L"1")});
  Span(Node(), top, d, {CKeyValue(L"sphst", L"3")});
  IdList line;
  ASSERT_TRUE(store.GetRouteBySphst(web, line));
  EXPECT_EQ(Ids({b, d}), line) << "equal values: the first in flow order";
  IdList none2;
  EXPECT_FALSE(store.GetRouteBySphst(Web(L"empty"), none2));
}

// The path by total loss goes by each route's total accumulated loss ("sphfdt"), not by its
// accumulated dynamic lift loss ("sphdt") alone.
TEST_F(LaterKinds, TrunkLineByTotalLossFollowsTheTotalAccumulatedLoss) {
  const int32_t web = Web();
  const int32_t main = Route(web, 0);
  const int32_t lifted = Route(web, main);
  const int32_t rubbing = Route(web, main);
  const int32_t top = Node();
  Span(top, Node(), main, {CKeyValue(L"sphfdt", L"9")});
  Span(Node(), top, lifted, {CKeyValue(L"sphdt", L"8"), CKeyValue(L"sphfdt", L"2")});
  Span(Node(), top, rubbing, {CKeyValue(L"sphdt", L"1"), CKeyValue(L"sphfdt", L"6")});
  IdList line;
  ASSERT_TRUE(store.GetRouteBySphdt(web, line));
  EXPECT_EQ(Ids({main, rubbing}), line);
}

}  // namespace
}  // namespace dw::test
