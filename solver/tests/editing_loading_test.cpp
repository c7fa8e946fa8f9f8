// Loading a web's objects into an engine run: positions resolved and written back, catalogues,
// derived levels, and the per-span queries, ground level and outer sizes over what was loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/tests/editing_fixture.h"

namespace dw::test {
namespace {

class LoadingTestEngine : public CProSimEx {
 public:
  using CProSimEx::BeginRun;
  using CProSimEx::GetCommon;
};

class EditingLoadingTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    EditingStoreTest::SetUp();
  }
  // A run on the fixture's web whose messages go to `pane`.
  CProSimCommon& Run() {
    EXPECT_TRUE(common.InitCommon(&store, web));
    EXPECT_TRUE(common.InitError(L"", CProSimCommon::kToMessagePane, nullptr, nullptr, nullptr));
    return common;
  }
  template <class T>
  std::vector<int32_t> IdsOf(const RecordPtrList<T>& records) {
    std::vector<int32_t> ids;
    for (const T* r : records) ids.push_back(IdOf(r));
    return ids;
  }
  CProSimCommon common;
  CScriptedMessageOutput pane;
  CMessageOutputScope scope{pane};
};

// ---- positions ----

TEST_F(EditingLoadingTest, PositionsResolveOnTheRoute) {
  struct Case {
    int32_t spanNum;
    double dist;
    int32_t dir;
    int32_t span;  // index into spansA
    double at;
  };
  const Case cases[] = {
      {0, 75.0, 0, 2, 20.0},  // the full route length from upstream: the last span at its length
      {0, 75.0, 1, 0, 0.0},   // ... from downstream: the first span at 0
      {0, 30.0, 0, 1, 0.0},   // a span boundary belongs to the next span
      {0, 10.0, 1, 2, 10.0},  // from downstream within the last span
      {0, 25.0, 1, 1, 20.0},
      {2, 10.0, 0, 1, 10.0},
      {2, 10.0, 1, 1, 15.0},  // span number with the distance from the span's lower end
      {3, 20.0, 0, 2, 20.0},
  };
  std::vector<int32_t> ids;
  for (const Case& c : cases) ids.push_back(Lateral(routeA, c.spanNum, c.dist, c.dir));
  ASSERT_EQ(Run().InitLateral(), static_cast<int32_t>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    const CLateral* lateral = store.GetLateralObjectOriginal(ids[i]);
    EXPECT_EQ(lateral->GetSubAttributeInt(L"laspanid", 0), spansA[static_cast<size_t>(cases[i].span)]);
    EXPECT_NEAR(Attr(lateral, L"ladist"), cases[i].at, 1e-12);
  }

  // Vacuum laterals are always measured from upstream.
  const int32_t joint =
      IdOf(store.CreateVjoint(routeA, KeyValueArray{CKeyValue(L"vjspnum", L"0"), CKeyValue(L"vjindist", L"40")}));
  const int32_t off = IdOf(store.CreateVjoint(routeA, KeyValueArray{CKeyValue(L"vjspnum", L"4")}));
  ASSERT_EQ(common.InitVjoint(), 1);
  EXPECT_EQ(store.GetVjointObjectOriginal(joint)->GetSubAttributeInt(L"vjspid", 0), spansA[1]);
  EXPECT_NEAR(Attr(store.GetVjointObjectOriginal(joint), L"vjdist"), 10.0, 1e-12);
  EXPECT_EQ(store.GetVjointObjectOriginal(off)->GetSubAttribute(L"vjspid"), L"0");
  RecordPtrList<CVjoint> joints;
  EXPECT_EQ(common.GetVjointSpan(spansA[1], joints), 1);
}

TEST_F(EditingLoadingTest, InvalidPositionsAreMarkedAndLeftOut) {
  const int32_t third = GlChange(routeB, 3, 1.0, 0, 1, 14.0);     // span 3 of a two-span route
  const int32_t beyondSpan = GlChange(routeB, 2, 10.5, 0, 1, 14.0);
  const int32_t beyondRoute = GlChange(routeB, 0, 25.5, 0, 1, 14.0);
  const int32_t valid = GlChange(routeB, 0, 25.0, 0, 1, 14.25);
  const int32_t lateral = Lateral(routeB, 3, 1.0, 0);
  ASSERT_EQ(Run().InitGlChange(), 1);
  EXPECT_EQ(common.InitLateral(), 0);
  for (int32_t id : {third, beyondSpan, beyondRoute})
    EXPECT_EQ(store.GetGlChangeObjectOriginal(id)->GetSubAttribute(L"glspanid"), L"0");
  EXPECT_EQ(store.GetLateralObjectOriginal(lateral)->GetSubAttribute(L"laspanid"), L"0");
  const CGlChange* point = store.GetGlChangeObjectOriginal(valid);
  EXPECT_EQ(point->GetSubAttributeInt(L"glspanid", 0), spansB[1]);
  EXPECT_NEAR(Attr(point, L"glelev"), 14.25, 1e-12);  // an elevation given as such
  // Change points are reported with the route, other kinds silently. "Beyond the span" belongs
  // to a warning group that the run's switches (all off) do not show.
  ASSERT_EQ(pane.shownTexts.size(), 2u);
  EXPECT_EQ(pane.shownTexts[0], L"Route number [R-2()] : Warning message:Number of spans of ground line are illegal.");
  EXPECT_EQ(pane.shownTexts[1],
            L"Route number [R-2()] : Warning message:The connected position of ground line exceeds the Route length.");
  const bool display[5] = {true, false, false, false, false};
  const bool breaks[5] = {};
  ASSERT_TRUE(common.InitError(L"", CProSimCommon::kToMessagePane, nullptr, display, breaks));
  ASSERT_EQ(common.InitGlChange(), 1);
  ASSERT_EQ(pane.shownTexts.size(), 5u);
  EXPECT_EQ(pane.shownTexts[3],
            L"Route number [R-2()] : Warning message:"
            L"Cross-section of ground lines and a span exceeds the span length.");
}

// Lengths whose sum from downstream falls a rounding step short of the sum from upstream: a
// position at the full route length measured from downstream still lies on the route, at its
// upper end, instead of on no span at all.
TEST_F(EditingLoadingTest, RouteEndDespiteRoundingOfTheSums) {
  const int32_t route = Route(L"R-3");
  const std::vector<int32_t> spans =
      Chain(route, {GroundNode(0.0), GroundNode(0.0), GroundNode(0.0), GroundNode(0.0)}, {0.1, 0.2, 0.3}, {1, 1, 1});
  const int32_t id = IdOf(store.CreateLateral(
      route, KeyValueArray{CKeyValue(L"laspannum", L"0"), CKeyValue(L"laindist", L"0.6000000000000001"),
                           CKeyValue(L"ladistdir", L"1"), CKeyValue(L"lasecrecname", L"D300"),
                           CKeyValue(L"lahilevel", L"1")}));
  ASSERT_EQ(Run().InitLateral(), 1);
  const CLateral* lateral = store.GetLateralObjectOriginal(id);
  EXPECT_EQ(lateral->GetSubAttributeInt(L"laspanid", 0), spans[0]);
  EXPECT_EQ(Attr(lateral, L"ladist"), 0.0);
}

TEST_F(EditingLoadingTest, AreaKindsBySpanNumber) {
  const int32_t on2 = IdOf(store.CreateAreaInq(routeA, KeyValueArray{CKeyValue(L"arspannum", L"2")}));
  const int32_t zero = IdOf(store.CreateAreaInq(routeA, KeyValueArray{CKeyValue(L"arspannum", L"0")}));
  const int32_t above = IdOf(store.CreateAreaInq(routeA, KeyValueArray{CKeyValue(L"arspannum", L"4")}));
  const int32_t outq = IdOf(store.CreateOutq(routeB, KeyValueArray{CKeyValue(L"oqspannum", L"1")}));
  store.CreateMountInq(routeA, KeyValueArray{CKeyValue(L"mtspannum", L"1")});
  Run();
  EXPECT_EQ(common.InitAreaInq(), 1);
  EXPECT_EQ(common.InitOutq(), 1);
  EXPECT_EQ(common.InitMountInq(), 0);  // a sanitary web reads no mountain inflows
  EXPECT_EQ(store.GetAreaInqObjectOriginal(on2)->GetSubAttributeInt(L"arspanid", 0), spansA[1]);
  EXPECT_EQ(store.GetAreaInqObjectOriginal(zero)->GetSubAttribute(L"arspanid"), L"0");
  EXPECT_EQ(store.GetAreaInqObjectOriginal(above)->GetSubAttribute(L"arspanid"), L"0");
  EXPECT_TRUE(pane.shownTexts.empty());
  RecordPtrList<CAreaInq> inflows;
  EXPECT_EQ(common.GetAreaInqSpan(spansA[1], inflows), 1);
  EXPECT_EQ(IdsOf(inflows), std::vector<int32_t>{on2});
  EXPECT_EQ(common.GetAreaInqSpan(spansA[0], inflows), 1);  // appends to the caller's list
  RecordPtrList<COutq> outflows;
  EXPECT_EQ(common.GetOutqSpan(spansB[0], outflows), 1);
  EXPECT_EQ(IdsOf(outflows), std::vector<int32_t>{outq});

  // A storm web loads them.
  const int32_t storm = IdOf(store.CreateWeb(2, KeyValueArray{}));
  const int32_t stormRoute = IdOf(store.CreateRoute(storm, 0, KeyValueArray{CKeyValue(L"routenum", L"S-1")}));
  const std::vector<int32_t> stormSpans = Chain(stormRoute, {GroundNode(0.0), GroundNode(0.0)}, {10.0}, {1.0});
  store.CreateMountInq(stormRoute, KeyValueArray{CKeyValue(L"mtspannum", L"1")});
  CProSimCommon stormRun;
  ASSERT_TRUE(stormRun.InitCommon(&store, storm));
  EXPECT_EQ(stormRun.InitMountInq(), 1);
  RecordPtrList<CMountInq> mountains;
  EXPECT_EQ(stormRun.GetMountInqSpan(stormSpans[0], mountains), 1);
}

// A load lists the web once, yet keeps the order of the store's per-route lists: routes in
// route order, each route's objects in store order, or by "order" for the kinds the store sorts.
TEST_F(EditingLoadingTest, LoadedListsFollowTheStoresRouteLists) {
  const wchar_t* orders[] = {L"3", L"1", L"2", L"1"};
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t route = i % 2 == 0 ? routeB : routeA;
    store.CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", L"1"), CKeyValue(L"order", orders[i])});
    GlChange(route, 1, 1.0 + i, 0, 1, 12.0, 0, 4 - i);
  }
  Run();
  ASSERT_EQ(common.InitAreaInq(), 4);
  ASSERT_EQ(common.InitGlChange(), 4);
  RecordPtrList<CRoute> routes;
  ASSERT_TRUE(store.GetRouteObjectListFromWeb(web, routes, true, true));
  std::vector<int32_t> inflows, points;
  for (const CRoute* route : routes) {
    IdList ids;
    store.GetAreaInqIdList(IdOf(route), ids);
    inflows.insert(inflows.end(), ids.begin(), ids.end());
    ids.clear();
    store.GetGlChangeIdList(IdOf(route), ids);
    points.insert(points.end(), ids.begin(), ids.end());
  }
  std::vector<int32_t> loadedInflows, loadedPoints;
  for (const CAreaInq* r : common.GetAreaInqList()) loadedInflows.push_back(IdOf(r));
  for (const CGlChange* r : common.GetGlChangeList()) loadedPoints.push_back(IdOf(r));
  EXPECT_EQ(loadedInflows, inflows);
  EXPECT_EQ(loadedPoints, points);

  // With a second web in the project the lists come from the store's index by route instead of
  // one walk of each kind: the same records in the same order, and none of the other web's.
  const int32_t other = IdOf(store.CreateWeb(0, KeyValueArray{}));
  const int32_t otherRoute = IdOf(store.CreateRoute(other, 0, KeyValueArray{CKeyValue(L"routenum", L"X-1")}));
  Chain(otherRoute, {GroundNode(0.0), GroundNode(0.0)}, {10.0}, {1.0});
  store.CreateAreaInq(otherRoute, KeyValueArray{CKeyValue(L"arspannum", L"1"), CKeyValue(L"order", L"0")});
  GlChange(otherRoute, 1, 1.0, 0, 1, 12.0, 0, 1);
  CProSimCommon again;
  ASSERT_TRUE(again.InitCommon(&store, web));
  ASSERT_EQ(again.InitAreaInq(), 4);
  ASSERT_EQ(again.InitGlChange(), 4);
  std::vector<int32_t> indexedInflows, indexedPoints;
  for (const CAreaInq* r : again.GetAreaInqList()) indexedInflows.push_back(IdOf(r));
  for (const CGlChange* r : again.GetGlChangeList()) indexedPoints.push_back(IdOf(r));
  EXPECT_EQ(indexedInflows, inflows);
  EXPECT_EQ(indexedPoints, points);
}

// ---- catalogues ----

TEST_F(EditingLoadingTest, SectionNamesFromTheGroups) {
  ASSERT_TRUE(Run().InitSelSection());
  EXPECT_EQ(common.GetMainSectionNames(), (std::list<std::wstring>{L"D300", L"D450", L"D600"}));
  EXPECT_EQ(common.GetSubSectionNames(), (std::list<std::wstring>{L"D200", L"D300", L"D450", L"D600", L"D700"}));

  // A second range of the main group that repeats a name fails the whole list.
  store.CreateSectGroupRec(KeyValueArray{CKeyValue(L"srsecgroupname", L"MAIN"), CKeyValue(L"srsectionkey", L"HP"),
                                         CKeyValue(L"srstsecname", L"D600"), CKeyValue(L"order", L"2")});
  EXPECT_FALSE(common.InitSelSection());
  store.DeleteSectGroupRecObject(mainRange);  // only the second range left: D600, D700
  EXPECT_TRUE(common.InitSelSection());
  EXPECT_EQ(common.GetMainSectionNames(), (std::list<std::wstring>{L"D600", L"D700"}));
  // Without a sub group the run has no section names.
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbsecgroupnamesub", L"NONE");
  EXPECT_FALSE(common.InitSelSection());
}

TEST_F(EditingLoadingTest, ManholesInOrderAndTheLowNodeMap) {
  ASSERT_TRUE(Run().InitSelManhole());
  std::vector<std::wstring> codes;
  for (const CPipeObject* hole : common.GetManholeList()) codes.push_back(hole->GetSubAttribute(L"mhcode"));
  EXPECT_EQ(codes, (std::vector<std::wstring>{L"M2", L"M1"}));
  ASSERT_TRUE(common.InitLowNodeSpanMap());
  const IdList* into = common.GetInSpanList(nodesA[1]);
  ASSERT_NE(into, nullptr);
  EXPECT_EQ(std::vector<int32_t>(into->begin(), into->end()), (std::vector<int32_t>{spansA[0], spansB[1]}));
  EXPECT_EQ(common.GetInSpanList(nodesA[0]), nullptr);
}

// ---- change points and ground level ----

TEST_F(EditingLoadingTest, DepthPointsTakeTheLineOfGivenElevations) {
  GlChange(routeA, 1, 5.0, 0, 1, 12.5);
  GlChange(routeA, 1, 25.0, 0, 1, 12.6);
  const int32_t depth = GlChange(routeA, 1, 7.66, 0, 0, 0.5);
  // A depth point nearer than the given ones does not enter the line.
  GlChange(routeA, 1, 7.0, 0, 0, 3.0);
  ASSERT_EQ(Run().InitGlChange(), 4);
  // 12.5 + 0.1 * 2.66 / 20 = 12.5133, rounded to the millimetre first.
  EXPECT_NEAR(Attr(store.GetGlChangeObjectOriginal(depth), L"glelev"), 12.013, 1e-9);
}

TEST_F(EditingLoadingTest, GroundLevelAlongASpan) {
  Run();
  ASSERT_GE(common.InitGlChange(), 0);
  const int32_t last = spansA[2];  // 20 m, 10.0 at its upper end, nothing below, its node 11.0
  EXPECT_DOUBLE_EQ(common.GetGl(last, 0, 10.0, 2, false), 10.5);
  EXPECT_DOUBLE_EQ(common.GetGl(last, 0, 0.0, 2, false), 10.0);
  EXPECT_DOUBLE_EQ(common.GetGl(spansA[0], 0, 15.0, 0, false), 12.5);  // towards the next span's 13.0
  EXPECT_DOUBLE_EQ(common.GetGl(spansB[1], 0, 5.0, 0, false), 13.25);  // the next span is on R-1

  GlChange(routeA, 3, 5.0, 0, 1, 12.0);
  const int32_t existing = GlChange(routeA, 3, 5.0, 0, 1, 99.0, 1);
  ASSERT_EQ(common.InitGlChange(), 2);
  EXPECT_NEAR(common.GetGl(last, 0, 10.0, 2, false), 12.0 - 1.0 / 15.0 * 5.0, 1e-12);
  EXPECT_DOUBLE_EQ(common.GetGl(last, 0, 10.0, 2, true), 11.667);
  EXPECT_DOUBLE_EQ(common.GetGl(last, 0, 10.0, 0, false), 10.5);  // points not used
  EXPECT_DOUBLE_EQ(common.GetGl(last, 0, 0.0, 2, false), 10.0);
  EXPECT_NEAR(common.GetGl(last, 1, 2.5, 2, false), 10.0 + 89.0 / 2.0, 1e-12);  // existing ground

  // A point the run takes out no longer counts.
  common.RemoveGlchangeDat(existing);
  EXPECT_DOUBLE_EQ(common.GetGl(last, 1, 10.0, 2, false), 10.5);
}

// ---- per-span queries ----

TEST_F(EditingLoadingTest, OrderedSpanQueries) {
  const int32_t second = GlChange(routeA, 1, 5.0, 0, 1, 12.0, 0, 2);
  const int32_t first = GlChange(routeA, 1, 5.0, 0, 1, 12.0, 2, 1);
  const int32_t existing = GlChange(routeA, 1, 3.0, 0, 1, 12.0, 1, 9);
  const int32_t far = GlChange(routeA, 0, 40.0, 0, 1, 12.0, 0, 0);  // lies on span 2
  Run();
  ASSERT_EQ(common.InitGlChange(), 4);
  RecordPtrList<CGlChange> points;
  EXPECT_EQ(common.GetGlchangeSpan(spansA[0], 2, points), 3);
  EXPECT_EQ(IdsOf(points), (std::vector<int32_t>{existing, first, second}));
  points.clear();
  EXPECT_EQ(common.GetGlchangeSpan(spansA[0], 0, points), 2);  // planned: "gltype" 0 and 2
  EXPECT_EQ(IdsOf(points), (std::vector<int32_t>{first, second}));
  points.clear();
  EXPECT_EQ(common.GetGlchangeSpan(spansA[0], 1, points), 2);  // existing: "gltype" 1 and 2
  EXPECT_EQ(IdsOf(points), (std::vector<int32_t>{existing, first}));
  // Into a list that holds records already, each goes before the first that lies further on.
  RecordPtrList<CGlChange> mixed{store.GetGlChangeObjectOriginal(far)};
  EXPECT_EQ(common.GetGlchangeSpan(spansA[0], 0, mixed), 3);
  EXPECT_EQ(IdsOf(mixed), (std::vector<int32_t>{first, second, far}));

  // The engine's id lists for the drawing: both grounds, every crossing point.
  const int32_t facility = Facility(1, L"0.8");
  const int32_t shown = Crossing(routeA, facility, 1, 12.0, 2, 9.0);
  const int32_t hidden = Crossing(routeA, facility, 1, 6.0, 2, 9.0, KeyValueArray{CKeyValue(L"ipprofiledefflg", L"0")});
  const int32_t lateral = Lateral(routeA, 1, 4.0, 0);
  LoadingTestEngine engine;
  ASSERT_TRUE(engine.BeginRun(&store, web, CProSimEx::RunSettings{L"", 2, nullptr, nullptr, nullptr}));
  IdList ids{99};
  EXPECT_EQ(engine.GetGlchangeSpan(spansA[0], ids), 3);
  EXPECT_EQ(ids, Ids({existing, first, second}));
  EXPECT_EQ(engine.GetIntposSpan(spansA[0], ids), 2);
  EXPECT_EQ(ids, Ids({hidden, shown}));
  RecordPtrList<CIntPos> profiled;
  EXPECT_EQ(engine.GetCommon().GetIntPosSpan(spansA[0], profiled, false), 1);
  EXPECT_EQ(engine.GetLateralSpan(spansA[0], ids), 1);
  EXPECT_EQ(ids, Ids({lateral}));
  EXPECT_EQ(engine.GetVjointSpan(spansA[0], ids), 0);
}

// ---- sizes and levels ----

TEST_F(EditingLoadingTest, OuterSizes) {
  store.CreateCbox(KeyValueArray{CKeyValue(L"cbname", L"B1"), CKeyValue(L"cbwidth", L"1.0"),
                                 CKeyValue(L"cbheight", L"1.2"), CKeyValue(L"cbbthick", L"0.2"),
                                 CKeyValue(L"cbtthick", L"0.25")});
  struct Case {
    CPipeObject* object;
    double width, above, below;
  };
  CPipeObject* pipe = store.GetIntersObjectOriginal(Facility(0, L"D300"));
  CPipeObject* byCode =
      store.GetIntersObjectOriginal(Facility(0, L"NONE", KeyValueArray{CKeyValue(L"danmencode", L"D300")}));
  CPipeObject* round = store.GetIntersObjectOriginal(Facility(1, L"0.8"));
  CPipeObject* oval = store.GetIntersObjectOriginal(Facility(3, L"0.8", KeyValueArray{CKeyValue(L"inheight", L"0.5")}));
  CPipeObject* box = store.GetIntersObjectOriginal(Facility(0, L"B1"));
  CPipeObject* other = store.GetIntersObjectOriginal(Facility(7, L"0.8"));
  Stored(spansA[0])->WriteSubAttribute(L"spsecrecname", L"D300");
  const Case cases[] = {{pipe, 0.36, 0.33, 0.03}, {byCode, 0.36, 0.33, 0.03}, {round, 0.8, 0.4, 0.4},
                        {oval, 0.8, 0.25, 0.25},  {box, 1.5, 1.45, 0.2},      {other, 0.0, 0.0, 0.0},
                        {Stored(spansA[0]), 0.36, 0.33, 0.03}};
  Run();
  for (const Case& c : cases) {
    SCOPED_TRACE(IdOf(c.object));
    double w = -1, above = -1, below = -1, inner = -1, top = -1, bottom = -1;
    int32_t section = -1;
    ASSERT_TRUE(common.GetIntersSize(c.object, &w, &above, &below, &section, &inner, &top, &bottom));
    EXPECT_NEAR(w, c.width, 1e-12);
    EXPECT_NEAR(above, c.above, 1e-12);
    EXPECT_NEAR(below, c.below, 1e-12);
  }
  CLateral* lateral = store.GetLateralObjectOriginal(Lateral(routeA, 1, 1.0, 0));
  double w = 0, above = 0, below = 0, inner = 0, top = 0, bottom = 0;
  int32_t section = 0;
  ASSERT_TRUE(common.GetLateralSize(lateral, &w, &above, &below, &section, &inner, &top, &bottom));
  EXPECT_NEAR(w, 0.36, 1e-12);
  EXPECT_NEAR(above, 0.33, 1e-12);
  EXPECT_NEAR(below, 0.03, 1e-12);
  EXPECT_NEAR(inner, 0.3, 1e-12);
  EXPECT_NE(section, 0);
  // Unknown sections and objects of other kinds have no size.
  EXPECT_FALSE(common.GetIntersSize(store.GetIntersObjectOriginal(Facility(0, L"NONE")), &w, &above, &below,
                                    &section, &inner, &top, &bottom));
  EXPECT_FALSE(common.GetIntersSize(store.GetNodeObjectOriginal(nodesA[0]), &w, &above, &below, &section, &inner,
                                    &top, &bottom));
  EXPECT_EQ(w, 0.0);
}

TEST_F(EditingLoadingTest, CrossingAndLateralLevels) {
  // Planned ground 10.0 at the upper end of R-1's third span.
  store.CreatePipe(KeyValueArray{CKeyValue(L"pename", L"D240"), CKeyValue(L"pedia", L"0.24"),
                                 CKeyValue(L"pethick", L"0.03"), CKeyValue(L"pesectionkey", L"HP")});
  const int32_t lateral = Lateral(routeA, 3, 0.0, 0, L"D240", 0, 1.2);  // outer height 0.3
  const int32_t inner = Lateral(routeA, 3, 0.0, 0, L"D300", 2, 8.0);
  const int32_t unknown = Lateral(routeA, 3, 0.0, 0, L"NONE", 1, 8.0);

  const int32_t kept =
      Facility(4, L"0.8", KeyValueArray{CKeyValue(L"itwidth", L"2.5"), CKeyValue(L"itheight", L"1.5")});
  const int32_t catalogue = Facility(0, L"D300", KeyValueArray{CKeyValue(L"itcol", L"2")});
  const int32_t keptPoint = Crossing(routeA, kept, 3, 0.0, 2, 9.0);
  const int32_t bottomPoint = Crossing(routeA, catalogue, 3, 0.0, 3, 8.0);
  const int32_t depthPoint = Crossing(routeA, catalogue, 3, 0.0, 0, 1.0);
  const int32_t topPoint = Crossing(routeA, catalogue, 3, 0.0, 1, 9.0);
  Stored(spansB[0])->WriteSubAttribute(L"spsecrecname", L"D450");
  const int32_t pipePoint = Crossing(routeA, spansB[0], 3, 0.0, 2, 9.0);  // a pipe of R-2
  const int32_t missing = Crossing(routeA, 999999, 3, 0.0, 2, 9.0);

  Run();
  EXPECT_EQ(common.InitLateral(), 2);
  EXPECT_NEAR(Attr(store.GetLateralObjectOriginal(lateral), L"laelev"), 8.5, 1e-12);
  EXPECT_NEAR(Attr(store.GetLateralObjectOriginal(lateral), L"laheight"), 0.3, 1e-12);
  EXPECT_NEAR(Attr(store.GetLateralObjectOriginal(inner), L"laelev"), 8.0 - 0.03, 1e-12);
  EXPECT_FALSE(store.GetLateralObjectOriginal(unknown)->IsSubAttribute(L"laelev"));

  EXPECT_EQ(common.InitIntPos(), 5);
  const CInters* keptFacility = store.GetIntersObjectOriginal(kept);
  EXPECT_NEAR(Attr(keptFacility, L"itwidth"), 2.5, 1e-12);
  EXPECT_NEAR(Attr(keptFacility, L"itheight"), 1.5, 1e-12);
  EXPECT_EQ(keptFacility->GetSubAttribute(L"itsecrecid"), L"0");
  // A facility of its own size has no catalogue size: its centre level is its bottom level.
  EXPECT_NEAR(Attr(store.GetIntPosObjectOriginal(keptPoint), L"ipinv"), 9.0, 1e-12);
  const CInters* catalogueFacility = store.GetIntersObjectOriginal(catalogue);
  EXPECT_NEAR(Attr(catalogueFacility, L"itwidth"), 0.36, 1e-12);
  EXPECT_NEAR(Attr(catalogueFacility, L"itheight"), 0.36, 1e-12);
  EXPECT_NE(catalogueFacility->GetSubAttributeInt(L"itsecrecid", 0), 0);
  // The bottom given is the inside bottom: the outer bottom lies a wall below it.
  EXPECT_NEAR(Attr(store.GetIntPosObjectOriginal(bottomPoint), L"ipinv"), 8.0 - 0.03, 1e-12);
  EXPECT_NEAR(Attr(store.GetIntPosObjectOriginal(depthPoint), L"ipinv"), 10.0 - 0.72 - 1.0, 1e-12);
  EXPECT_NEAR(Attr(store.GetIntPosObjectOriginal(topPoint), L"ipinv"), 9.0 - 0.72 + 0.03, 1e-12);
  // A crossing pipe counts once: 0.45 + 2 x 0.04 high, centre at 9.0.
  EXPECT_NEAR(Attr(store.GetIntPosObjectOriginal(pipePoint), L"ipinv"), 9.0 - 0.53 * 0.5, 1e-12);
  EXPECT_FALSE(store.GetIntPosObjectOriginal(missing)->IsSubAttribute(L"ipinv"));
}

}  // namespace
}  // namespace dw::test
