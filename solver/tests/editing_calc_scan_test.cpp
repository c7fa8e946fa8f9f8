// The editing engine's preparatory scan: what it clears, the order it visits spans in, the
// upper conditions it gathers, where it stops and what a cancel leaves; and the regulation the
// drawing runs before its per-span questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/tests/editing_fixture.h"
#include "test_support/language_scope.h"

namespace dw::test {
namespace {

class ScanEngine : public CProSimEx {
 public:
  using CProSimEx::BeginRun;
  using CProSimEx::GetCommon;
  using CProSimEx::GetLowestUpperType;
  using CProSimEx::GetSpanObject;
  using CProSimEx::GetUpperJointHeight;
  using CProSimEx::GetUpperLowestBottom;
  using CProSimEx::GetUpperLowestPipesGradient;
  using CProSimEx::GetUpperLowestTop;
  using CProSimEx::GetUpperSmallestGradient;

  // The upper conditions of one span, as the scan treats it, after a run start on its web.
  bool Treat(CObjectManager* store, int32_t webId, int32_t spanId) {
    if (!BeginRun(store, webId, RunSettings{})) return false;
    if (!GetSpanObject().SpanCaleInit(&GetCommon(), spanId)) return false;
    return SetUpperCond();
  }
};

// The editing web with a third route R-3 (one 12 m span) joining R-1 at n2, stored after the
// others so that store order is not flow order. Every span has a section, an area set on
// coefficient set 1 and a marker in "sptimet" that the scan overwrites when it treats the span.
class EditingCalcScanTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    EditingStoreTest::SetUp();
    routeC = Route(L"R-3");
    spansC = Chain(routeC, {GroundNode(0.0), nodesA[2]}, {12.0}, {12.5});
    store.GetRouteObjectOriginal(routeB)->SetConnectId(static_cast<uint32_t>(routeA));
    store.GetRouteObjectOriginal(routeC)->SetConnectId(static_cast<uint32_t>(routeA));
    // A pressure section whose pipes run at 1.5 m/s.
    store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", L"PP"), CKeyValue(L"seattib", L"1"),
                                         CKeyValue(L"sestdv", L"1.5")});
    store.CreatePipe(KeyValueArray{CKeyValue(L"pename", L"P150"), CKeyValue(L"pedia", L"0.15"),
                                   CKeyValue(L"pethick", L"0.01"), CKeyValue(L"pesectionkey", L"PP")});
    for (int32_t id : AllSpans()) {
      CSpan* span = Stored(id);
      span->WriteSubAttribute(L"spsecrecname", L"D300");
      span->WriteSubAttribute(L"simtype", L"1");
      span->WriteSubAttribute(L"sptimet", L"-1");
      RecordPtrList<CAreaSet> sets;
      ASSERT_TRUE(store.GetAreaSetObjectList(id, sets));
      sets.front()->WriteSubAttribute(L"asarea", L"1.0");
      sets.front()->WriteSubAttribute(L"asratiosetnum", L"1");
    }
  }

  std::vector<int32_t> AllSpans() const {
    std::vector<int32_t> all = spansA;
    all.insert(all.end(), spansB.begin(), spansB.end());
    all.insert(all.end(), spansC.begin(), spansC.end());
    return all;
  }
  int32_t Scan() { return engine.CalcScan(&store, web, L"", nullptr, nullptr, CProSimCommon::kToMessagePane, nullptr); }
  bool Treated(int32_t spanId) { return Attr(Stored(spanId), L"sptimet") != -1.0; }
  bool Shown(const std::wstring& text) const {
    return std::find(pane.shownTexts.begin(), pane.shownTexts.end(), text) != pane.shownTexts.end();
  }
  std::wstring Prefix(int32_t spanId, const wchar_t* route, int32_t spanNo) const {
    return L"[" + std::to_wstring(spanId) + L"]Route number [" + route + L"(" + std::to_wstring(spanNo) + L")] : ";
  }

  CEnglishScope english;
  CScriptedMessageOutput pane;
  CMessageOutputScope paneScope{pane};
  ScanEngine engine;
  int32_t routeC = 0;
  std::vector<int32_t> spansC;
};

TEST_F(EditingCalcScanTest, WebWithoutMinimumCoverSpansIsOnlyCleared) {
  for (int32_t id : AllSpans()) {
    Stored(id)->WriteSubAttribute(L"simtype", L"0");
    Stored(id)->WriteSubAttribute(L"spqu", L"4.2");
    Stored(id)->WriteSubAttribute(L"spmargin", L"12");
  }
  EXPECT_EQ(Scan(), CProSimEx::kScanDone);
  EXPECT_TRUE(Shown(L"Notice:Start the calculation of W"));
  for (int32_t id : AllSpans()) {
    for (const wchar_t* key : {L"spqu", L"spve", L"spqrall", L"sewageqrall", L"rainqrall", L"spmargin"})
      EXPECT_EQ(Stored(id)->GetSubAttribute(key), L"0.0000000000000") << key;
    EXPECT_FALSE(Treated(id));
  }
}

// Each scan is cancelled one span later than the one before, so the spans it treated show the
// order of the visit: every span must come after all the spans that end at its upper node.
TEST_F(EditingCalcScanTest, SpansAreVisitedOnlyAfterEverySpanFlowingIntoThem) {
  const std::vector<int32_t> all = AllSpans();
  std::vector<int32_t> order;
  for (int32_t cancelAt = 1; cancelAt < static_cast<int32_t>(all.size()); ++cancelAt) {
    for (int32_t id : all) Stored(id)->WriteSubAttribute(L"sptimet", L"-1");
    CScriptedUserInterface ui;
    ui.cancelAtPosition = cancelAt;
    CUserInterfaceScope scope(ui);
    ASSERT_EQ(Scan(), CProSimEx::kScanCancelled) << cancelAt;
    std::vector<int32_t> treated;
    for (int32_t id : all)
      if (Treated(id)) treated.push_back(id);
    ASSERT_EQ(treated.size(), static_cast<size_t>(cancelAt - 1));  // what was visited stays written
    for (int32_t id : treated)
      if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
  }
  ASSERT_EQ(Scan(), CProSimEx::kScanDone);
  for (int32_t id : all)
    if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);

  ASSERT_EQ(order.size(), all.size());
  for (size_t i = 0; i < order.size(); ++i) {
    IdList feeding;
    store.GetFlowInSpanToSpan(web, order[i], feeding);
    for (int32_t upstream : feeding) {
      const auto at = std::find(order.begin(), order.end(), upstream);
      EXPECT_LT(at - order.begin(), static_cast<std::ptrdiff_t>(i)) << "span " << order[i] << " before " << upstream;
    }
  }
  // The top span of a route comes first in it: R-1 is visited from n0 down.
  const auto first = std::find(order.begin(), order.end(), spansA[0]);
  EXPECT_LT(first, std::find(order.begin(), order.end(), spansA[1]));
}

// The standard velocity of a pressure pipe at the top of R-2 reaches every span below it only
// when each is treated after the spans feeding it.
TEST_F(EditingCalcScanTest, FastestIncomingVelocityRunsDownTheWeb) {
  Stored(spansB[0])->WriteSubAttribute(L"spsecrecname", L"P150");
  ASSERT_EQ(Scan(), CProSimEx::kScanDone);
  EXPECT_DOUBLE_EQ(Attr(Stored(spansB[0]), L"spve"), 1.5);
  EXPECT_DOUBLE_EQ(Attr(Stored(spansB[1]), L"spve"), 1.5);
  EXPECT_DOUBLE_EQ(Attr(Stored(spansA[1]), L"spve"), 1.5);
  EXPECT_DOUBLE_EQ(Attr(Stored(spansA[2]), L"spve"), 1.5);
  EXPECT_DOUBLE_EQ(Attr(Stored(spansA[0]), L"spve"), -1.0);  // nothing flows into it
  EXPECT_DOUBLE_EQ(Attr(Stored(spansA[1]), L"sptimet"), 600.0);
  EXPECT_DOUBLE_EQ(Attr(Stored(spansA[1]), L"sprareas"), 1.0 * 0.8 / 0.8);
}

// R-1's second span is fed by R-1's first (D300, ending at 10.20) and R-2's second (D450,
// ending at 10.05); it is the last span the scan treats.
TEST_F(EditingCalcScanTest, LowestIncomingPipeSetsTheUpperConditions) {
  for (int32_t id : AllSpans())
    if (id != spansA[1]) Stored(id)->WriteSubAttribute(L"simtype", L"0");
  CSpan* fromA = Stored(spansA[0]);
  fromA->WriteSubAttribute(L"lowercentinv", L"10.20");
  fromA->WriteSubAttribute(L"spslant", L"5.0");
  CSpan* fromB = Stored(spansB[1]);
  fromB->WriteSubAttribute(L"spsecrecname", L"D450");
  fromB->WriteSubAttribute(L"lowercentinv", L"10.05");
  fromB->WriteSubAttribute(L"spslant", L"3.0");
  Stored(spansA[1])->WriteSubAttribute(L"jointtype", L"1");  // joined at the incoming pipes' middle

  ASSERT_EQ(Scan(), CProSimEx::kScanDone);
  EXPECT_DOUBLE_EQ(engine.GetUpperLowestBottom(), 10.05);
  EXPECT_NEAR(engine.GetUpperLowestTop(), 10.05 + 0.45, 1e-12);
  EXPECT_DOUBLE_EQ(engine.GetUpperLowestPipesGradient(), 0.003);
  EXPECT_EQ(engine.GetLowestUpperType(), 0);
  EXPECT_NEAR(engine.GetUpperJointHeight(), 10.05 + 0.45 / 2, 1e-12);
  EXPECT_DOUBLE_EQ(engine.GetUpperSmallestGradient(), 0.003);
}

TEST_F(EditingCalcScanTest, FirstSpanOfARouteIsNeverLocked) {
  struct Case {
    const char* what;
    int32_t span;  // index into R-1
    const wchar_t* webFlags;
    const wchar_t* spanFlags;
    bool locked;
  };
  const Case cases[] = {
      {"top span, everything fixed", 0, L"1", L"1", false},
      {"second span, the web fixes routes", 1, L"1", L"0", true},
      {"second span, the span fixes itself", 1, L"0", L"1", true},
      {"second span, nothing fixed", 1, L"0", L"0", false},
  };
  CWeb* w = store.GetWebObjectOriginal(web);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->WriteSubAttribute(L"routesecflg", c.webFlags);
    w->WriteSubAttribute(L"routeslant", c.webFlags);
    CSpan* span = Stored(spansA[static_cast<size_t>(c.span)]);
    span->WriteSubAttribute(L"secrecfixflg", c.spanFlags);
    span->WriteSubAttribute(L"slantfixflg", c.spanFlags);
    ASSERT_TRUE(engine.Treat(&store, web, spansA[static_cast<size_t>(c.span)]));
    EXPECT_EQ(engine.GetSpanObject().GetCantChangeSect(), c.locked);
    EXPECT_EQ(engine.GetSpanObject().GetCantChangeGradient(), c.locked);
  }
}

// A stop names the span at fault and leaves the spans after it untreated.
TEST_F(EditingCalcScanTest, ScanStopsAtTheFirstFaultySpan) {
  struct Case {
    const char* what;
    const wchar_t* key;
    const wchar_t* value;
    int32_t span;
    const wchar_t* route;
    int32_t spanNo;
    const wchar_t* message;
  };
  // R-2's second span has no section: R-1's second span cannot know the top of the pipe
  // arriving from it nor where it joins.
  const Case cases[] = {
      {"a span of length 0", L"splength", L"0", spansA[1], L"R-1", 2, L"Span length is invalid."},
      {"an incoming span without a section", L"spsecrecname", L"", spansB[1], L"R-2", 2,
       L"Pipe cross-section data value is invalid."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pane.shownTexts.clear();
    const std::wstring kept = Stored(c.span)->GetSubAttribute(c.key);
    Stored(c.span)->WriteSubAttribute(c.key, c.value);
    EXPECT_EQ(Scan(), CProSimEx::kScanFailed);
    EXPECT_TRUE(Shown(Prefix(c.span, c.route, c.spanNo) + L"Error:" + c.message));
    EXPECT_FALSE(Treated(spansA[2]));
    Stored(c.span)->WriteSubAttribute(c.key, kept);
    for (int32_t id : AllSpans()) Stored(id)->WriteSubAttribute(L"sptimet", L"-1");
  }
}

// A fixed pressure pipe is divided at its planned change point before the visit: the visit
// counts the new piece, and the span below takes its upper conditions from the piece that now
// arrives at its upper node, not from the divided span, which ends at the new node.
TEST_F(EditingCalcScanTest, PressurePipesAreDividedBeforeTheVisit) {
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"divconveyflg", L"1");
  for (int32_t id : AllSpans())
    if (id != spansA[1]) Stored(id)->WriteSubAttribute(L"simtype", L"0");
  CSpan* divided = Stored(spansA[0]);
  divided->WriteSubAttribute(L"spsecrecname", L"P150");
  divided->WriteSubAttribute(L"secrecfixflg", L"1");
  divided->WriteSubAttribute(L"lowercentinv", L"10.2");
  Stored(spansB[1])->WriteSubAttribute(L"lowercentinv", L"10.5");
  GlChange(routeA, 1, 12.5, 0, 1, 12.4);
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);

  ASSERT_EQ(Scan(), CProSimEx::kScanDone);
  EXPECT_EQ(ui.progressUpper, 7);
  IdList arriving;
  ASSERT_TRUE(store.GetFlowInSpanToSpan(web, spansA[1], arriving));
  arriving.remove(spansB[1]);
  ASSERT_EQ(arriving.size(), 1u);
  const CSpan* piece = Stored(arriving.front());
  EXPECT_NE(arriving.front(), spansA[0]);
  EXPECT_DOUBLE_EQ(Attr(piece, L"splength"), 17.5);
  EXPECT_DOUBLE_EQ(engine.GetUpperLowestBottom(), Attr(piece, L"lowercentinv"));
  EXPECT_NEAR(engine.GetUpperLowestTop(), Attr(piece, L"lowercentinv") + 0.15, 1e-12);
}

class EditingStormScanTest : public EditingCalcScanTest {
 protected:
  EditingStormScanTest() { disposalType = 2; }
};

// On a storm web the mountain area joins the converted storm area, rounded by the area digits
// even when the project does not round converted areas.
TEST_F(EditingStormScanTest, StormAreaTakesTheRoundedMountainArea) {
  CRaitoSet* base = store.GetRaitoSetObjectOriginal(static_cast<int32_t>(store.GetRaitoSetId(1)));
  base->WriteSubAttribute(L"rtrainratio", L"0.5");
  store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"2"), CKeyValue(L"rtrainratio", L"0.9")});
  store.CreateQrrational(KeyValueArray{CKeyValue(L"qrname", L"QR"), CKeyValue(L"qrratiosetnum", L"1"),
                                       CKeyValue(L"qrtimein", L"7")});
  IdList digits;
  ASSERT_TRUE(store.GetCalcfigIdList(web, digits));
  CPipeObject* calcfig = store.GetCalcfigObjectOriginal(digits.front());
  calcfig->WriteSubAttribute(L"cfarearfig", L"1");
  calcfig->WriteSubAttribute(L"cfarearmode", L"1");  // cut
  for (int32_t id : AllSpans()) {
    Stored(id)->WriteSubAttribute(L"calcstylename", L"QR");
    RecordPtrList<CAreaSet> sets;
    ASSERT_TRUE(store.GetAreaSetObjectList(id, sets));
    sets.front()->WriteSubAttribute(L"asarea", L"2.0");
    sets.front()->WriteSubAttribute(L"asratiosetnum", L"2");
  }
  store.CreateMountInq(routeA, KeyValueArray{CKeyValue(L"mtspannum", L"1"), CKeyValue(L"mtarea", L"3.3"),
                                             CKeyValue(L"mtrainratio", L"0.4"), CKeyValue(L"mtlength", L"100"),
                                             CKeyValue(L"mtslant", L"0.05"), CKeyValue(L"mtlateratio", L"0.4")});

  ASSERT_EQ(Scan(), CProSimEx::kScanDone);
  const CSpan* top = Stored(spansA[0]);
  EXPECT_NEAR(Attr(top, L"sprarear"), 2.0 * 0.9 / 0.5 + 2.6, 1e-12);  // 0.4 * 3.3 / 0.5 = 2.64, cut to 2.6
  EXPECT_NEAR(Attr(top, L"sprareart"), Attr(top, L"sprarear"), 1e-12);
  EXPECT_DOUBLE_EQ(Attr(top, L"sphareat"), 3.3);
  EXPECT_NEAR(Attr(Stored(spansA[1]), L"sprarear"), 2.0 * 0.9 / 0.5, 1e-12);  // no mountain of its own
}

// ---- the drawing's regulation ----

TEST_F(EditingCalcScanTest, RegulationLoadsWhatTheDrawingAsksFor) {
  const int32_t point = GlChange(routeA, 2, 5.0, 0, 1, 12.5);
  const int32_t lateral = Lateral(routeA, 1, 10.0, 0);
  IdList ids;
  EXPECT_EQ(engine.GetGlchangeSpan(spansA[1], ids), -1);  // nothing asked before a regulation
  ASSERT_TRUE(engine.WebDataRegulation(&store, web));
  EXPECT_EQ(engine.GetGlchangeSpan(spansA[1], ids), 1);
  EXPECT_EQ(ids, IdList{point});
  EXPECT_EQ(engine.GetLateralSpan(spansA[0], ids), 1);
  EXPECT_EQ(ids, IdList{lateral});
  EXPECT_EQ(engine.GetGlchangeSpan(spansA[0], ids), 0);

  const int32_t empty = IdOf(store.CreateWeb(0, KeyValueArray{CKeyValue(L"webname", L"E")}));
  pane.shownTexts.clear();
  EXPECT_FALSE(engine.WebDataRegulation(&store, empty));  // a web without routes
}

// What each loader of the common part holds, by id in load order.
struct LoadedIds {
  std::vector<std::vector<int32_t>> lists;
  explicit LoadedIds(const CProSimCommon& c) {
    Add(c.GetGlChangeList()), Add(c.GetIntPosList()), Add(c.GetLateralList()), Add(c.GetVjointList());
    Add(c.GetAreaInqList()), Add(c.GetAreaOutqList()), Add(c.GetFixInqList()), Add(c.GetMountInqList());
    Add(c.GetOutqList());
  }
  template <class Records>
  void Add(const Records& records) {
    lists.emplace_back();
    for (const auto* r : records) lists.back().push_back(static_cast<int32_t>(r->GetObjectId()));
  }
};

// The regulation's loaders share one walk of the routes: they load exactly what each loads when
// it walks the web itself, on every route, and a later regulation walks the web as it is then.
TEST_F(EditingCalcScanTest, RegulationLoadsWhatEachLoaderLoadsWalkingOnItsOwn) {
  const int32_t depthPoint = GlChange(routeA, 2, 5.0, 0, 0, 0.5);  // an elevation made from the ground
  const int32_t levelPoint = GlChange(routeB, 1, 5.0, 0, 1, 14.2);
  const int32_t lateralA = Lateral(routeA, 1, 10.0, 0);
  const int32_t lateralC = Lateral(routeC, 1, 4.0, 0);
  const int32_t crossing = Crossing(routeB, Facility(1, L"0.5"), 2, 3.0, 1, 12.0);
  const int32_t inflow = IdOf(store.CreateAreaInq(routeC, KeyValueArray{CKeyValue(L"arspannum", L"1")}));
  const int32_t outflow = IdOf(store.CreateAreaOutq(routeB, KeyValueArray{CKeyValue(L"aospannum", L"2")}));
  store.CreateAreaInq(routeA, KeyValueArray{CKeyValue(L"arspannum", L"9")});  // beyond the route: not loaded

  ASSERT_TRUE(engine.WebDataRegulation(&store, web));
  const LoadedIds shared(engine.GetCommon());
  const std::vector<std::vector<int32_t>> expected{
      {depthPoint, levelPoint}, {crossing}, {lateralA, lateralC}, {}, {inflow}, {outflow}, {}, {}, {}};
  auto sorted = [](std::vector<std::vector<int32_t>> lists) {
    for (auto& list : lists) std::sort(list.begin(), list.end());
    return lists;
  };
  EXPECT_EQ(sorted(shared.lists), expected);
  EXPECT_NEAR(Attr(store.GetGlChangeObjectOriginal(depthPoint), L"glelev"), 13.0 - 0.5 - 5.0 * 3.0 / 25.0, 1e-9);

  ScanEngine alone;
  CProSimCommon& c = alone.GetCommon();
  ASSERT_TRUE(c.InitCommon(&store, web));
  ASSERT_TRUE(c.InitError(L"", CProSimCommon::kToMessagePane, nullptr, nullptr, nullptr));
  for (int32_t loaded : {c.InitGlChange(), c.InitIntPos(), c.InitLateral(), c.InitVjoint(), c.InitAreaInq(),
                         c.InitAreaOutq(), c.InitFixInq(), c.InitMountInq(), c.InitOutq()})
    EXPECT_GE(loaded, 0);
  EXPECT_EQ(LoadedIds(c).lists, shared.lists);  // the same records in the same order

  // A route added after the regulation: the next regulation sees its span and its lateral.
  const int32_t routeD = Route(L"R-4");
  Chain(routeD, {GroundNode(0.0), nodesA[3]}, {8.0}, {11.5});
  store.GetRouteObjectOriginal(routeD)->SetConnectId(static_cast<uint32_t>(routeA));
  const int32_t lateralD = Lateral(routeD, 1, 2.0, 0);
  ASSERT_TRUE(engine.WebDataRegulation(&store, web));
  std::vector<int32_t> laterals = LoadedIds(engine.GetCommon()).lists[2];
  std::sort(laterals.begin(), laterals.end());
  EXPECT_EQ(laterals, (std::vector<int32_t>{lateralA, lateralC, lateralD}));
}

// A route of the web without spans stops the regulation with one message, whichever loader
// meets it, and the web regulates again once the route has its span.
TEST_F(EditingCalcScanTest, RegulationStopsOnceAtARouteWithoutSpans) {
  const int32_t bare = Route(L"R-5");
  Lateral(routeA, 1, 10.0, 0);
  pane.shownTexts.clear();
  EXPECT_FALSE(engine.WebDataRegulation(&store, web));
  const auto errors = std::count_if(pane.shownTexts.begin(), pane.shownTexts.end(),
                                    [](const std::wstring& t) { return t.find(L"Error") != std::wstring::npos; });
  EXPECT_EQ(errors, 1) << (pane.shownTexts.empty() ? std::string("no message") : "");
  EXPECT_TRUE(engine.GetCommon().GetLateralList().empty());  // the lateral loader never ran

  Chain(bare, {GroundNode(0.0), nodesA[3]}, {8.0}, {11.5});
  store.GetRouteObjectOriginal(bare)->SetConnectId(static_cast<uint32_t>(routeA));
  EXPECT_TRUE(engine.WebDataRegulation(&store, web));
  EXPECT_EQ(engine.GetCommon().GetLateralList().size(), 1u);
}

}  // namespace
}  // namespace dw::test
