// The silent first pass of a design scan, for webs whose manhole types the design chooses: when
// it runs, that it gives every node a manhole type, and that it leaves nothing else behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "solver/design/design_messages.h"
#include "solver/design/profile_sim.h"
#include "solver/span/err_out.h"
#include "solver/span/span_cale.h"
#include "solver/tests/two_route_web.h"

namespace dw::test {
namespace {

class ProvisionalEngine : public CProfileSim {
 public:
  ProvisionalEngine() : CProfileSim(1) {}
  using CProfileSim::IsKaricale;
  using CProfileSim::KariCalcScan;
};

// A storm web of two routes, the branch joining the main route's second span; circular pipes
// of 300 and 450 mm, ground falling along the routes, one manhole type "M1"; no node has a
// manhole type yet.
class ProvisionalPassTest : public StormWebTest {
 protected:
  void SetUp() override {
    StormWebTest::SetUp();
    for (auto [name, d] : {std::pair{L"P300", 0.3}, std::pair{L"P450", 0.45}}) SizedPipe(name, d);
    SectionGroupG(store, web, {L"KP300", L"KP450"});
    CWeb* w = Web();
    w->WriteSubAttribute(L"wbtempcvflg", L"1");
    w->WriteSubAttribute(L"wbtempcv", L"1");
    w->WriteSubAttribute(L"wbminv", L"0.6");
    w->WriteSubAttribute(L"wbmaxv", L"3");
    w->WriteSubAttribute(L"wbstdv", L"1");
    w->WriteSubAttribute(L"mholetypeflg", L"1");
    w->WriteSubAttribute(L"invpos", L"1");

    const KeyValueArray common{CKeyValue(L"spsecrecname", L"P300"), CKeyValue(L"calcstylename", L"QR1"),
                               CKeyValue(L"spcvtype", L"1"), CKeyValue(L"spveloctype", L"0"),
                               CKeyValue(L"simtype", L"0")};
    TwoRoutes(common, common);
    FallingGround();
    engine.SetRegKey(L"Software\\Test");
    engine.SetSendMesWnd(&pane);
    engine.SetStore(&store);
  }

  CWeb* Web() { return store.GetWebObjectOriginal(web); }
  std::vector<CNode*> Nodes() {
    RecordPtrList<CNode> nodes;
    store.GetNodeObjectListFromWeb(web, nodes, false);
    return {nodes.begin(), nodes.end()};
  }
  std::vector<int32_t> AllSpans() const {
    std::vector<int32_t> all = branch;
    all.insert(all.end(), main.begin(), main.end());
    return all;
  }
  // The provisional pass alone, over the branch and then the main route, with the scan's lists.
  int32_t Pass() {
    std::list<std::wstring> mainList, subList;
    EXPECT_TRUE(engine.GetSelctPipeList(web, mainList, subList));
    int32_t flowEnd = 0;
    store.GetFlowEndNodeId(web, flowEnd);
    CErrOut errOut;
    errOut.ErrOutInit(1, &pane);
    engine.SetErrOut(&errOut);
    CUserInterfaceScope scope(ui);
    const int32_t result = engine.KariCalcScan(web, IdList{branchRoute, mainRoute}, flowEnd, mainList, subList);
    engine.SetErrOut(nullptr);
    return result;
  }
  // A design that only counts its calls, asks the person and reports each span.
  void CountingDesign() {
    engine.SetDesignHook([this](CProfileSim& e, CSpanCale& span, int32_t, int32_t) {
      ++designs;
      e.AskContinue(dw::solver::IDS_PS_DESIGN_FAILED);
      e.GetErrOut()->MakeMessage(L"designed " + std::to_wstring(span.GetCalcSpanID()), 0, nullptr, 0);
      return 0;
    });
  }
  int32_t Said(const wchar_t* words) const {
    int32_t n = 0;
    for (const std::wstring& text : pane.shownTexts) n += text.find(words) != std::wstring::npos ? 1 : 0;
    return n;
  }

  int32_t designs = 0;
  ProvisionalEngine engine;
  CScriptedMessageOutput pane;
  CScriptedUserInterface ui;
};

TEST_F(ProvisionalPassTest, NeededWhileTheDesignChoosesManholesAndANodeHasNone) {
  struct Case {
    const wchar_t* invpos;
    const wchar_t* typeFlag;
    bool allCoded;
    bool needed;
  };
  const Case cases[] = {
      {L"1", L"1", false, true},  {L"1", L"1", true, false},  // every node has its type
      {L"0", L"1", false, false}, {L"1", L"0", false, false}, {L"2", L"1", false, false},
  };
  for (const Case& c : cases) {
    Web()->WriteSubAttribute(L"invpos", c.invpos);
    Web()->WriteSubAttribute(L"mholetypeflg", c.typeFlag);
    for (CNode* node : Nodes()) node->WriteSubAttribute(L"manholecode", c.allCoded ? L"M1" : L"");
    if (!c.allCoded) Nodes().front()->WriteSubAttribute(L"manholecode", L"M1");  // one node is enough
    EXPECT_EQ(engine.IsKaricale(web), c.needed) << c.invpos << " " << c.typeFlag << " " << c.allCoded;
  }
}

// With the real design the pass leaves every node with a manhole type, every span designed and
// written, and nothing said to the person.
TEST_F(ProvisionalPassTest, GivesEveryNodeAManholeType) {
  engine.UseDesignModes();
  ASSERT_EQ(Pass(), 0);
  for (CNode* node : Nodes()) EXPECT_EQ(node->GetSubAttribute(L"manholecode"), L"M1") << ObjectIdOf(*node);
  for (int32_t id : AllSpans()) {
    EXPECT_EQ(Stored(id)->GetSubAttributeInt(L"spcalcflg", 0), 1) << id;
    EXPECT_FALSE(Stored(id)->GetSubAttribute(L"spslant").empty()) << id;
  }
  EXPECT_TRUE(pane.shownTexts.empty());
  EXPECT_TRUE(ui.shownConfirmations.empty());
  EXPECT_EQ(ui.progressUpper, 2);  // one step per route
}

// No division, no penetration totals, no breakpoint and no copy of the route's parameters: the
// pass designs and writes back, and that is all.
TEST_F(ProvisionalPassTest, LeavesNothingButTheDesign) {
  CountingDesign();
  int32_t divisions = 0;
  engine.SetPiecesHook([](CProfileSim&, CSpanCale&) { return 3; });
  engine.SetDivideHook([&](CProfileSim&, int32_t, int32_t, int32_t) { return ++divisions, 0; });
  Web()->WriteSubAttribute(L"divspanflg", L"1");
  Stored(main[0])->WriteSubAttribute(L"breakflg", L"1");
  Stored(main[0])->WriteSubAttribute(L"sppene", L"0.5");
  Stored(main[0])->WriteSubAttribute(L"sppenet", L"0");
  Stored(main[1])->WriteSubAttribute(L"spwaterlevel", L"1");  // the first span's is empty

  ASSERT_EQ(Pass(), 0);
  EXPECT_EQ(designs, 5);
  EXPECT_EQ(divisions, 0);
  EXPECT_EQ(ui.stepReviewsOpened, 0);
  EXPECT_TRUE(ui.reviewedSpans.empty());
  EXPECT_EQ(Stored(main[0])->GetSubAttributeDouble(L"sppenet", -1.0), 0.0);
  EXPECT_EQ(Stored(main[1])->GetSubAttribute(L"spwaterlevel"), L"1");
  EXPECT_EQ(Stored(main[0])->GetSubAttributeInt(L"breakflg", 0), 1);
  EXPECT_TRUE(pane.shownTexts.empty()) << "the pass is silent";
  EXPECT_TRUE(ui.shownConfirmations.empty()) << "and asks nothing";
  for (int32_t id : AllSpans()) EXPECT_EQ(Stored(id)->GetSubAttributeInt(L"spcalcflg", 0), 1) << id;
}

// A cancel in the pass's progress stops it before the next route, with result 1.
TEST_F(ProvisionalPassTest, CancelStopsThePass) {
  CountingDesign();
  ui.cancelAtPosition = 1;
  EXPECT_EQ(Pass(), 1);
  EXPECT_EQ(designs, 2);  // the branch only
  EXPECT_NE(Stored(main[0])->GetSubAttributeInt(L"spcalcflg", 0), 1);
}

// The scan runs the pass first exactly when it is needed and the calculation is not partial;
// the pass's design neither speaks nor asks, and the scan's does both.
TEST_F(ProvisionalPassTest, TheScanRunsThePassFirstWhenNeeded) {
  struct Case {
    const char* why;
    bool coded;
    const wchar_t* typeFlag;
    bool partial;
    int32_t designs;
  };
  const Case cases[] = {
      {"needed", false, L"1", false, 10},
      {"every node has its type", true, L"1", false, 5},
      {"the manholes are not the design's", false, L"0", false, 5},
      {"a partial calculation", false, L"1", true, 3},
  };
  CountingDesign();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    for (CNode* node : Nodes()) node->WriteSubAttribute(L"manholecode", c.coded ? L"M1" : L"");
    Web()->WriteSubAttribute(L"mholetypeflg", c.typeFlag);
    Web()->WriteSubAttribute(L"wbbubunflg", c.partial ? L"1" : L"0");
    Web()->WriteSubAttributeInt(L"wbbubunstid", mainRoute);
    designs = 0;
    pane.shownTexts.clear();
    ui.shownConfirmations.clear();
    CUserInterfaceScope scope(ui);
    EXPECT_EQ(engine.CalcScan(&store, web, L""), 0);
    EXPECT_EQ(designs, c.designs);
    const int32_t scanned = c.partial ? 3 : 5;
    EXPECT_EQ(Said(L"designed "), scanned);
    EXPECT_EQ(static_cast<int32_t>(ui.shownConfirmations.size()), scanned);
  }
}

// The scan settles the web's calculation mode first: a storm web sums nothing span by span.
TEST_F(ProvisionalPassTest, TheScanWritesTheCalculationMode) {
  CountingDesign();
  Web()->WriteSubAttribute(L"wbsqrmode", L"2");
  CUserInterfaceScope scope(ui);
  ASSERT_EQ(engine.CalcScan(&store, web, L""), 0);
  EXPECT_EQ(Web()->GetSubAttribute(L"wbsqrmode"), L"0");
}

}  // namespace
}  // namespace dw::test
