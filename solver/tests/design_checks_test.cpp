// The engine's rules around one span: the upstream condition it starts from, the step at its
// manholes, the checks of its levels, and the sizing of its section for the flow.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <map>
#include <memory>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "platform/text/codepage.h"
#include "solver/design/profile_sim.h"
#include "solver/span/err_out.h"
#include "solver/span/span_cale.h"
#include "solver/tests/two_route_web.h"

namespace dw::test {
namespace {

// Exercises the rules of CProfileSim one span at a time. A test stores a short route, loads one of
// its spans into a CSpanCale, sets the levels around it, calls a single engine method and reads
// the result back from the span. Messages go through the CErrOut to a scripted pane that Said
// searches, and questions are answered from a scripted list while a CUserInterfaceScope is alive.
// ObstacleTest adds obstacles to a span with known inverts, and UpstreamConditionTest instead runs
// a whole scan and records the engine's state from a hook.
class DesignChecksTest : public StormWebTest {
 protected:
  // Pipes P (0.3 m) and Q (0.5 m) are the small and the large size that the tests refer to by
  // name. The engine is given the store and the message output before any test calls it.
  void SetUp() override {
    StormWebTest::SetUp();
    PipeOf(L"P", 0.3);
    PipeOf(L"Q", 0.5);
    SectionGroupG(store, web, {L"KP"});
    // The pane's address is handed over here, so whatever is reported through this output can be
    // found by Said.
    out.ErrOutInit(L"", -1, 1, &pane);
    engine.SetStore(&store);
    engine.SetErrOut(&out);
    engine.SetRegKey(L"Software\\Test");
  }

  // A circular pipe with its full-section design values, roughness 0.013, a 20 % margin and
  // gradients from 1 to 50 per mille.
  void PipeOf(const wchar_t* name, double d) { SizingLimits(CircularPipe(name, d), L"20", L"1", L"50"); }
  void Web(const wchar_t* key, const wchar_t* value) { store.GetWebObjectOriginal(web)->WriteSubAttribute(key, value); }
  // Two 20 m spans of pipe P at 5 per mille on route "1". In the result ids[0] is the top span
  // with nothing flowing in, and ids[1] has ids[0] upstream; tests on steps and upstream levels
  // therefore use ids[1]. Extra pairs are appended after the standard ones.
  std::vector<int32_t> Route2(KeyValueArray extra = {}) {
    KeyValueArray pairs{CKeyValue(L"spsecrecname", L"P"), CKeyValue(L"calcstylename", L"QR1"),
                        CKeyValue(L"spslant", L"5")};
    pairs.insert(pairs.end(), extra.begin(), extra.end());
    return Spans(Route(L"1"), {20.0, 20.0}, pairs);
  }
  // The upper node of ids[1] is the manhole between the two spans, where the step tests put their
  // manhole code.
  CNode* UpperNode(int32_t spanId) {
    return store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(spanId)->GetUpperNodeId()));
  }
  // The span is freed first so that one object can be loaded again after the store has changed.
  // Levels set on the span by hand have to be set after the load.
  bool Load(CSpanCale& span, int32_t id) {
    span.SpanCaleFree();
    return span.SpanCaleInit(&store, &out, id, true, true) == 1;
  }
  // The span between inverts h (upper) and h - 0.1; what enters its upper node lies `drop`
  // above h plus the minimum step, the upstream crown well above.
  void Between(CSpanCale& span, double h, double drop, double minStep = 0.02) {
    // With h = 10, a minimum step of 0.02 and a drop of 0.05, the entering invert lies at 10.07
    // and the crown at 11.07. The fall of 0.1 m over the 20 m span is the 5 per mille that Route2
    // stores.
    span.SetUpperCentInv(h);
    span.SetLowCentInv(h - 0.1);
    engine.SetMinStep(minStep);
    // Type 0 marks a span with an upstream limit; type 2, used further down, marks one without.
    engine.SetLowestUpperType(0);
    engine.SetUpperLowestBottom(h + minStep + drop);
    engine.SetUpperLowestTop(h + minStep + drop + 1.0);
  }
  // Looks for a part of a text in everything shown since the pane was last cleared, so a message
  // from an earlier step of the same test is found too.
  bool Said(const wchar_t* words) const {
    for (const std::wstring& text : pane.shownTexts)
      if (text.find(words) != std::wstring::npos) return true;
    return false;
  }

  CProfileSim engine;
  CScriptedMessageOutput pane;
  CScriptedUserInterface ui;
  CErrOut out;
};

// ---- steps at the manholes ----

TEST_F(DesignChecksTest, DropPipeStepDeepensAShortDrop) {
  store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"D"), CKeyValue(L"mhsubsecflg", L"1"),
                                    CKeyValue(L"mhsubsecstep", L"0.6"), CKeyValue(L"mhmidstep", L"0.3")});
  const auto ids = Route2();
  UpperNode(ids[1])->WriteSubAttribute(L"manholecode", L"D");
  struct Case { double drop; double moved; bool fixed; };
  // The manhole asks for a step of 0.6. A drop of 0.05 is short by 0.55, so the span sinks by that
  // much; 0.7 is already enough; and with the upper invert fixed nothing moves although the drop
  // is short. The call returns 1 in all three cases.
  for (const Case& c : {Case{0.05, -0.55, false}, Case{0.7, 0.0, false}, Case{0.05, 0.0, true}}) {
    CSpanCale span;
    ASSERT_TRUE(Load(span, ids[1]));
    span.SetFixUpperInv(c.fixed ? 1 : 0);
    Between(span, 10.0, c.drop);
    EXPECT_EQ(engine.SetGap2(&span, 0), 1);
    EXPECT_NEAR(span.GetUpperCentInv() - 10.0, c.moved, 1e-9) << c.drop << c.fixed;
    // The lower invert moves by the same amount as the upper one, which keeps the gradient.
    EXPECT_NEAR(span.GetLowCentInv() - 9.9, c.fixed ? 0.0 : c.moved, 1e-9);
  }
}

TEST_F(DesignChecksTest, StepRoundsToTheManholesUnit) {
  store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"R"), CKeyValue(L"mhstepround", L"0.05")});
  store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"Fine"), CKeyValue(L"mhstepround", L"0.001")});
  const auto ids = Route2();
  struct Case { const wchar_t* hole; double drop; double moved; double stepAfter; };
  // 0.12 goes on to 0.15; 0.10004 lies within a thousandth of the unit above 0.10 and goes back.
  // Asked again after the move, the step is the minimum step and the rounded drop.
  for (const Case& c : {Case{L"R", 0.12, -0.03, 0.17}, Case{L"R", 0.10004, 0.00004, 0.12}, Case{L"Fine", 0.12, 0.0, 0.0}}) {
    // The code is written to the store before the load, and each case starts from a newly loaded
    // span, so no move carries over.
    UpperNode(ids[1])->WriteSubAttribute(L"manholecode", c.hole);
    CSpanCale span;
    ASSERT_TRUE(Load(span, ids[1]));
    Between(span, 10.0, c.drop);
    EXPECT_EQ(engine.RoundStep(&span, 0), 1);
    EXPECT_NEAR(span.GetUpperCentInv() - 10.0, c.moved, 1e-9) << c.hole << " " << c.drop;
    // Starting from -1 shows that the 0 expected for "Fine" is written by the call. For "R" the
    // result is 0 with a step, 0.15 + 0.02 = 0.17, even though the drop is by then a whole
    // multiple of the unit; for "Fine" it is 1 with no step.
    double step = -1.0;
    EXPECT_EQ(engine.get_roundstep(&span, &step), c.stepAfter > 0.0 ? 0 : 1);
    EXPECT_NEAR(step, c.stepAfter, 1e-9);
  }
}

TEST_F(DesignChecksTest, MinimumStepTakesTheDropAcrossTheManhole) {
  store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"H"), CKeyValue(L"mhheight", L"0.9")});
  const auto ids = Route2();
  UpperNode(ids[1])->WriteSubAttribute(L"manholecode", L"H");
  // These web settings have to be stored before the span is loaded and the step is asked for. The
  // gradient is Route2's 5 per mille and the height the manhole's 0.9 m.
  Web(L"steppos", L"2");
  Web(L"steproundupflg", L"1");
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[1]));
  engine.SetLowestUpperType(0);
  EXPECT_EQ(engine.SetMinStep(&span), 1);
  EXPECT_NEAR(engine.GetMinStep(), 0.005, 1e-12);  // s H = 0.0045, rounded up
  // No upstream limit: the manhole's own step alone.
  engine.SetLowestUpperType(2);
  // The manhole "H" was stored with a height but no step of its own, so 0 is left. The value from
  // the call before must be overwritten, not kept.
  EXPECT_EQ(engine.SetMinStep(&span), 1);
  EXPECT_NEAR(engine.GetMinStep(), 0.0, 1e-12);
}

// ---- level checks ----

TEST_F(DesignChecksTest, UpperInvertAboveWhatEntersIsRefusedOrAsked) {
  const auto ids = Route2();
  CUserInterfaceScope scope(ui);
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[1]));
  // Without a minimum step the limit is the entering invert itself, 10.0. The tolerance is 0.0001:
  // 10.0001 still passes and 10.00011 does not.
  engine.SetMinStep(0.0);
  engine.SetUpperLowestBottom(10.0);
  span.SetUpperCentInv(10.0001);
  EXPECT_EQ(engine.CheckHeight(&span, true), 1);
  span.SetUpperCentInv(10.00011);
  EXPECT_EQ(engine.CheckHeight(&span, true), 0);  // free levels: refused without a question
  EXPECT_TRUE(ui.shownConfirmations.empty());
  EXPECT_TRUE(Said(L"Upstream level is beyond a limit."));

  // A pinned gradient and section: the user decides. Yes, No, then Yes all, after which no
  // question is asked for the rest of the run.
  span.SetSlantFixFlg(1);
  span.SetSecRecFixFlg(1);
  // The answers are used up in this order, one for each question. The upper invert stays at
  // 10.00011, so the differing results below come from the answers alone.
  ui.confirmAnswers = {kConfirmYes, kConfirmNo, kConfirmYesAll};
  EXPECT_EQ(engine.CheckHeight(&span, true), 1);
  EXPECT_EQ(engine.CheckHeight(&span, true), 0);
  EXPECT_EQ(engine.CheckHeight(&span, true), 1);
  EXPECT_FALSE(engine.IsAskContinue());
  // The fourth check passes without taking an answer, which the count of three confirmations
  // confirms.
  EXPECT_EQ(engine.CheckHeight(&span, true), 1);
  EXPECT_EQ(ui.shownConfirmations.size(), 3u);

  // The top span of the route has nothing flowing in: any invert stands.
  CSpanCale top;
  // The engine still holds the entering invert of 10.0 from above, yet 50.0 passes: the rule
  // depends on whether the span has anything upstream, not on the level left in the engine.
  ASSERT_TRUE(Load(top, ids[0]));
  top.SetUpperCentInv(50.0);
  EXPECT_EQ(engine.CheckHeight(&top, true), 1);
}

TEST_F(DesignChecksTest, SetHeightKeepsTheCoverLimits) {
  const auto ids = Route2({CKeyValue(L"spmincover", L"1.0")});
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  // The ground level goes to the spans and to their upper nodes alike; the node of ids[1] is also
  // the lower end of the span under test. The span is then loaded again to take the new levels in.
  for (int32_t id : ids) {
    Stored(id)->WriteSubAttribute(L"newgl", L"20");
    UpperNode(id)->WriteSubAttribute(L"ndnewgl", L"20");
  }
  ASSERT_TRUE(Load(span, ids[0]));
  // The highest upper invert allowed: ground level less cover and the pipe's depth, rounded the
  // way the engine rounds. It is worked out with the span's own functions, so it follows the
  // section's sizes.
  const double upMax = span.RoundHeight(20.0 - (span.getMinCover() + span.getSectDepth(1)), 1);
  // A limit above the cover limit: the upper invert goes to the cover limit.
  EXPECT_EQ(engine.SetHeight(&span, DBL_MAX), 1);
  EXPECT_NEAR(span.GetUpperCentInv(), upMax, 1e-9);
  // The lower invert is set as well, below the upper one by the fall of the pipe.
  EXPECT_NEAR(span.GetUpperCentInv() - span.GetLowCentInv(), span.calcDropOfPipe(1), 1e-9);
  // A lower limit stands.
  EXPECT_EQ(engine.SetHeight(&span, 15.0), 1);
  EXPECT_NEAR(span.GetUpperCentInv(), 15.0, 1e-9);
}

// ---- sizing for the flow ----

TEST_F(DesignChecksTest, CapacityNeedsStrictlyMoreThanTheMargin) {
  const auto ids = Route2();
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  ASSERT_NEAR(span.getSectRoomRatio(), 1.2, 1e-12);
  // With a flow of 1.0 the capacity is at the same time the ratio that is compared with 1.2.
  span.SetQrAll(1.0);
  struct Case { double capacity; int32_t want; };
  // 0 means enough, 1 carried but without the margin, 2 not carried. Both bounds belong to the
  // worse side: a capacity of exactly 1.2 gives 1 and exactly 1.0 gives 2.
  for (const Case& c : {Case{1.2001, 0}, Case{1.2, 1}, Case{1.1, 1}, Case{1.0, 2}, Case{0.5, 2}}) {
    span.SetQu(c.capacity);
    EXPECT_EQ(engine.QCheck(&span), c.want) << c.capacity;
  }
}

TEST_F(DesignChecksTest, VelocityModeWithoutALargerSectionGivesUp) {
  const auto ids = Route2();
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[0]));
  // The last argument chooses sizing by velocity; the test of the locked section passes 0 there to
  // size by flow. The result 2 means the span was given up, where 1 would let the run go on.
  EXPECT_EQ(engine.CalcWithFixedGradient(&span, 100.0, 0.0, 1), 2);
  EXPECT_TRUE(Said(L"Requires a larger cross section."));
}

// A catalogue as the pipe-section editor's New makes it: one class "H" whose values are the
// defaults (no calculation on input, velocities 0) and one size "H150" of a diameter alone. A section that cannot be chosen names what the class lacks, once a run; the
// variants each lack one thing, and a class that lacks nothing is not named.
TEST_F(DesignChecksTest, ASectionThatCannotBeChosenNamesWhatTheCatalogueLacks) {
  store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", L"H"), CKeyValue(L"sestdv", L"0"),
                                       CKeyValue(L"seminv", L"0"), CKeyValue(L"semaxv", L"0")});
  store.CreatePipe(KeyValueArray{CKeyValue(L"pename", L"H150"), CKeyValue(L"pesectionkey", L"H"), CKeyValue(L"pedia", L"0.15"),
                                 CKeyValue(L"order", L"1")});
  store.CreateSectGroup(KeyValueArray{CKeyValue(L"sgname", L"HGROUP")});
  store.CreateSectGroupRec(KeyValueArray{CKeyValue(L"srsecgroupname", L"HGROUP"), CKeyValue(L"srsectionkey", L"H"),
                                         CKeyValue(L"order", L"1")});
  // Main and sub group are the same, so the class "H" is found whichever of them applies to the
  // span.
  Web(L"wbsecgroupnamemain", L"HGROUP");
  Web(L"wbsecgroupnamesub", L"HGROUP");
  const auto ids = Route2({CKeyValue(L"spcvtype", L"1")});
  // Route2 stores pipe P; the size under test replaces it before any span is loaded.
  for (int32_t id : ids) Stored(id)->WriteSubAttribute(L"spsecrecname", L"H150");
  std::wstring kind;
  CPipe* size = store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(L"H150", kind, nullptr)));
  const int32_t classId = store.GetSectionId(L"H");
  ASSERT_NE(size, nullptr);
  ASSERT_NE(classId, 0);

  // The common beginning of the message. Each case appends the quantities it lacks, in the order
  // in which the message lists them.
  const std::wstring noFlow =
      L"No size of pipe class \"H\" in the pipe-section group \"HGROUP\" can carry a flow by the Manning formula: every size has 0 as its ";
  // The four values a size needs to carry a flow. Area and perimeter are those of a full 0.15 m
  // circle: 3.1416 x 0.15 x 0.15 / 4 = 0.0177 and 3.1416 x 0.15 = 0.47.
  const KeyValueArray carries{CKeyValue(L"pewamng", L"0.0176"), CKeyValue(L"pewpmng", L"0.47"), CKeyValue(L"penv", L"0.013"),
                              CKeyValue(L"perate", L"1")};
  struct Case {
    const char* what;
    KeyValueArray classValues;
    KeyValueArray sizeValues;
    std::wstring said;  // empty: the class is not named
    Language language = Language::English;
  };
  const Case cases[] = {
      {"as New makes it", {}, {},
       noFlow + L"flow area, wetted perimeter, roughness coefficient, number of barrels. The class does not calculate them on "
                L"input, and none is entered."},
      {"calculating on input, no size typed", {CKeyValue(L"sewatercale", L"1"), CKeyValue(L"secvtype", L"3")},
       {CKeyValue(L"penv", L"0.013"), CKeyValue(L"perate", L"1")}, noFlow + L"flow area, wetted perimeter."},
      {"areas without barrels", {},
       {CKeyValue(L"pewamng", L"0.0176"), CKeyValue(L"pewpmng", L"0.47"), CKeyValue(L"penv", L"0.013")},
       noFlow + L"number of barrels."},
      {"fixed velocity 0", {CKeyValue(L"seattib", L"1")}, carries,
       L"Pipe class \"H\" of the pipe-section group \"HGROUP\" fixes its velocity at its standard velocity, which is 0."},
      {"lacking nothing", {CKeyValue(L"secvtype", L"2")}, carries, L""},
      {"as New makes it, in Japanese", {}, {},
       L"管種「H」（管断面グループ「HGROUP」）の管断面はどれもマニング式で流量を計算できません。どの管断面も 0 です："
       L"通水断面積、潤辺長、粗度係数、条数。管種は入力時計算を行わず、値も入力されていません。",
       Language::Japanese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUiLanguage(c.language);
    // Each case from the New state.
    CSection* stored = store.GetSectionObjectOriginal(classId);
    ASSERT_NE(stored, nullptr);
    // The keys that the cases change go back to 0 first. Otherwise values of an earlier case would
    // stay on the stored class and size, and the next message would list too little.
    for (const wchar_t* key : {L"secvtype", L"sewatercale", L"seattib", L"sestdv"}) stored->WriteSubAttribute(key, L"0");
    for (const wchar_t* key : {L"pewamng", L"pewpmng", L"penv", L"perate"}) size->WriteSubAttribute(key, L"0");
    for (const CKeyValue& v : c.classValues) stored->WriteSubAttribute(v.GetKey(), v.GetValue());
    for (const CKeyValue& v : c.sizeValues) size->WriteSubAttribute(v.GetKey(), v.GetValue());

    // The class is named once a run, so each case gets an output of its own; with a shared one the
    // later cases would stay silent. It lives only for this round, which is why the engine is
    // given the fixture's output back after the loop.
    CErrOut run;
    run.ErrOutInit(L"", -1, 1, &pane);
    engine.SetErrOut(&run);
    // The pane is shared by all the runs and would otherwise still hold the text of the case
    // before.
    pane.shownTexts.clear();
    for (int32_t id : ids) {
      CSpanCale span;
      // Load is not used because it demands a result of 1; here it is enough that the span is
      // loaded.
      span.SpanCaleInit(&store, &run, id, true, true);
      ASSERT_TRUE(span.IsLoaded());
      engine.CalcWithFixedGradient(&span, 100.0, 0.0, 1);
    }
    int32_t told = 0;
    for (const std::wstring& text : pane.shownTexts) {
      // The class is named in the middle of a sentence or at its start, or in Japanese, so three
      // spellings are looked for. Other messages of the run are passed over.
      if (text.find(L"pipe class") != std::wstring::npos || text.find(L"Pipe class") != std::wstring::npos ||
          text.find(L"管種") != std::wstring::npos) {
        ++told;
        if (!c.said.empty()) EXPECT_NE(text.find(c.said), std::wstring::npos) << platform::text::ToUtf8(text);
      }
    }
    // Told once for the two spans that ran into it.
    EXPECT_EQ(told, c.said.empty() ? 0 : 1);
  }
  // The other tests look for English texts, so the language must not stay Japanese after the last
  // case.
  SetUiLanguage(Language::English);
  engine.SetErrOut(&out);
}

TEST_F(DesignChecksTest, LockedSectionShortOfItsMarginGoesOn) {
  const auto ids = Route2();
  CSpanCale span;
  ASSERT_TRUE(Load(span, ids[1]));
  span.SetSecRecFixFlg(1);
  // The capacity is only known once velocity and flow have been worked out for the section, so
  // this call comes before GetQu.
  ASSERT_EQ(span.setVQ(0.0), 1);
  const double capacity = span.GetQu();
  ASSERT_GT(capacity, 0.0);
  // Capacity over flow is then 1.1, between 1.0 and the 1.2 asked for: the case for which QCheck
  // gives 1.
  span.SetQin(capacity / 1.1);  // carried, but not with 20 % to spare
  // A fixed section is reported but does not stop the span. Only the message on the margin may
  // appear, not the one on the flow itself.
  EXPECT_EQ(engine.CalcWithFixedGradient(&span, 0.0, 0.0, 0), 1);
  EXPECT_TRUE(Said(L"Specified pipe cross-section doesn't satisfy the margin ratio."));
  EXPECT_FALSE(Said(L"doesn't satisfy the flow rate"));
  // A section the span may choose grows instead, and the flow asks for the larger one.
  CSpanCale free;
  ASSERT_TRUE(Load(free, ids[1]));
  // P and Q are the sizes the span may choose from, smallest first, so the step up from P leads to
  // Q.
  std::list<std::wstring> sizes{L"P", L"Q"};
  free.SetMainSecList(&sizes);
  free.SetSubSecList(&sizes);
  free.SetQin(capacity / 1.1);
  // The result 1 says that the section was changed, and 0 on the second call that Q carries the
  // flow with its margin and nothing more is to be done.
  EXPECT_EQ(engine.calc_secQ(&free, 0.0), 1);
  EXPECT_EQ(free.GetSecRecName(), L"Q");
  EXPECT_EQ(engine.calc_secQ(&free, 0.0), 0);
}

// ---- obstacles on the span ----

class ObstacleTest : public DesignChecksTest {
 protected:
  // The top span of a route, 20 m from 10.0 down to 9.9.
  void SetUp() override {
    // The route and the loaded span depend on the store and engine that the base sets up. The
    // inverts are set after the load, on the span and not in the store.
    DesignChecksTest::SetUp();
    ids = Route2();
    ASSERT_TRUE(Load(span, ids[0]));
    span.SetUpperCentInv(10.0);
    span.SetLowCentInv(9.9);
  }
  // A house connection at the upper end whose band of upper inverts runs from its elevation
  // less the pipe's depth to well above.
  CLateral* HouseAt(double elev, bool avoid) {
    // The fixture's houses vector owns the object and the span's list only points to it. Moving
    // the unique_ptr into the vector does not move the object, so the pointer stays good.
    auto house = std::make_unique<CLateral>();
    house->WriteSubAttributeDouble(L"laelev", elev, 13);
    house->WriteSubAttribute(L"laheight", L"0.2");
    // The flag is the reverse of the engine's noAvoid: a house made with avoid = true appears in
    // the list with noAvoid 0.
    house->WriteSubAttributeInt(L"laprofiledefflg", avoid ? 1 : 0);
    span.GetlstLateralSpan()->push_back(house.get());
    houses.push_back(std::move(house));
    return houses.back().get();
  }
  // Moves both ends together, so the fall stays 0.1 m whatever the height.
  void SetUpper(double h) {
    span.SetLowCentInv(h - 0.1);
    span.SetUpperCentInv(h);
  }

  std::vector<int32_t> ids;
  CSpanCale span;
  std::vector<std::unique_ptr<CLateral>> houses;
  std::vector<std::unique_ptr<CGlChange>> points;
};

TEST_F(ObstacleTest, NothingOnTheSpanNothingToDo) {
  EXPECT_EQ(engine.CheckInters(&span, true), 1);
  // Starts at -1 so that the 0 expected below has to come from the call.
  int32_t moved = -1;
  EXPECT_EQ(engine.PathInter(&span, 0, &moved), 1);
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(engine.PathInterSwing(&span), 0);
  EXPECT_EQ(span.GetUpperCentInv(), 10.0);
  EXPECT_TRUE(pane.shownTexts.empty());
}

TEST_F(ObstacleTest, BandEdgeAndOrderOfEqualBands) {
  HouseAt(12.0, false);
  HouseAt(12.0, true);
  HouseAt(13.0, true);
  CInterDatList list;
  // All three kinds of obstacle are asked for, and the result is the number found, including the
  // house that is not to be avoided.
  ASSERT_EQ(engine.get_interdatlist(&span, &list, 1, true, true, true), 3);
  // Highest first; the two equal bands in their order of arrival.
  EXPECT_NEAR(list[0]->passAbove - list[1]->passAbove, 1.0, 1e-9);
  EXPECT_EQ(list[1]->noAvoid, 1);
  EXPECT_EQ(list[2]->noAvoid, 0);
  const double passBelow = list[2]->passBelow;
  // The highest upper invert that still passes below the house: its elevation less the pipe's
  // depth.
  EXPECT_NEAR(passBelow, 12.0 - span.getSectDepth(1), 1e-9);
  int32_t kind = -1, objectId = -1, crossId = -1;
  struct Case { double above; int32_t want; };
  // An edge may be overrun by 0.0001: at that height the span still counts as clear, and at 0.0002
  // it is reported.
  for (const Case& c : {Case{0.0001, 0}, Case{0.0002, 1}}) {
    SetUpper(passBelow + c.above);
    EXPECT_EQ(engine.CheckIntersNoMess(&span, kind, objectId, crossId, true, true, true), c.want) << c.above;
  }
  // Kind 2 is a house connection; it is left from the second case, the one that was reported.
  EXPECT_EQ(kind, 2);
}

TEST_F(ObstacleTest, ShiftDownClearsAHouseConnection) {
  HouseAt(10.2, true);
  int32_t moved = 0;
  // The second argument is the direction, 0 for down and 1 for up. The span is lowered as a whole
  // until it passes below the house.
  EXPECT_EQ(engine.PathInter(&span, 0, &moved), 1);
  EXPECT_EQ(moved, 1);
  const double passBelow = 10.2 - span.getSectDepth(1);
  // Two bounds on the result: low enough to count as clear with the 0.0001 allowed, and less than
  // a millimetre lower than necessary.
  EXPECT_LE(span.GetUpperCentInv(), passBelow + 0.0001);
  EXPECT_GT(span.GetUpperCentInv(), passBelow - 0.001);
  EXPECT_NEAR(span.GetUpperCentInv() - span.GetLowCentInv(), 0.1, 1e-9);  // moved in parallel
  EXPECT_EQ(engine.CheckInters(&span, false), 1);
  EXPECT_TRUE(pane.shownTexts.empty());
}

TEST_F(ObstacleTest, NoWayUpOverAGroundLine) {
  // A ground point at 10.2, halfway along the span. The points vector owns it and the span's list
  // only points to it.
  auto point = std::make_unique<CGlChange>();
  point->WriteSubAttribute(L"glelev", L"10.2");
  point->WriteSubAttribute(L"gldist", L"10");
  span.GetlstGlChangeSpan()->push_back(point.get());
  points.push_back(std::move(point));
  CUserInterfaceScope scope(ui);
  // No makes the first try fail with 0. Yes all lets the second one return 1, but the span is left
  // where it was and moved is set to 0.
  ui.confirmAnswers = {kConfirmNo, kConfirmYesAll};
  int32_t moved = -1;
  EXPECT_EQ(engine.PathInter(&span, 1, &moved), 0);
  EXPECT_TRUE(Said(L"Cannot avoid this ground line to upside."));
  EXPECT_EQ(engine.PathInter(&span, 1, &moved), 1);
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(span.GetUpperCentInv(), 10.0);
  // Downwards the span goes under the line.
  EXPECT_EQ(engine.PathInter(&span, 0, &moved), 1);
  EXPECT_EQ(moved, 1);
  EXPECT_LT(span.GetUpperCentInv(), 10.0);
}

TEST_F(ObstacleTest, OneCrossingAtTheUpperEnd) {
  // A facility 0.4 m wide and 0.3 m high; the crossing stored next refers to it by id and adds its
  // own level and gaps.
  const int32_t facility = IdOf(store.CreateInters(
      KeyValueArray{CKeyValue(L"shape", L"3"), CKeyValue(L"itwidth", L"0.4"), CKeyValue(L"itheight", L"0.3")}));
  CIntPos* crossing = store.CreateIntPos(span.GetCalcRouteID(), facility, KeyValueArray{});
  crossing->WriteSubAttribute(L"defbase", L"1");
  crossing->WriteSubAttribute(L"widthdefflg", L"1");
  crossing->WriteSubAttribute(L"ipinv", L"8.0");
  crossing->WriteSubAttribute(L"iptgap", L"0.1");
  crossing->WriteSubAttribute(L"ipbgap", L"0.2");
  double top = 0, topDistance = 0, bottom = 0, bottomDistance = 0;
  ASSERT_TRUE(engine.get_intersinfo(&span, IdOf(crossing), facility, 1, top, topDistance, bottom, bottomDistance));
  // The two critical points lie half the facility's width, 0.4 / 2 = 0.2, on either side of the
  // crossing's position.
  EXPECT_NEAR(topDistance, 0.2, 1e-12);
  EXPECT_NEAR(bottomDistance, -0.2, 1e-12);
  // To pass above, the invert must clear the bottom at 8.0, the height of 0.3, the upper gap of
  // 0.1 and what the pipe has below its invert. To pass below, it must clear 8.0 less the lower
  // gap of 0.2 and the pipe's depth.
  EXPECT_NEAR(top, 8.0 + 0.3 + 0.1 + span.getSectUnder(1), 1e-9);
  EXPECT_NEAR(bottom, 8.0 - 0.2 - span.getSectDepth(1), 1e-9);
  // A facility id that is not in the store gives false, and the caller has no levels to use.
  EXPECT_FALSE(engine.get_intersinfo(&span, IdOf(crossing), 987654, 1, top, topDistance, bottom, bottomDistance));
}

TEST_F(ObstacleTest, SizesOfAFacilitysSection) {
  double w = -1, up = -1, down = -1, inner = -1, tt = -1, tb = -1;
  int32_t id = -1;
  CInters none;
  none.WriteSubAttribute(L"shape", L"4");
  // A facility without any sizes is not an error: the call returns 1 and sets the outputs, which
  // started at -1, to 0.
  EXPECT_EQ(engine.GetIntersSize(&none, &w, &up, &down, &id, &inner, &tt, &tb), 1);
  EXPECT_EQ(w + up + down + inner + tt + tb, 0.0);
  EXPECT_EQ(id, 0);
  // An unknown name falls back to the section code.
  CInters named;
  named.WriteSubAttribute(L"inwidth", L"nothing");
  named.WriteSubAttribute(L"danmencode", L"P");
  EXPECT_EQ(engine.GetIntersSize(&named, &w, &up, &down, &id, &inner, &tt, &tb), 1);
  // Sizes of pipe P with a wall of 0.05: 0.3 + 2 x 0.05 = 0.4 wide, and measured from the invert
  // 0.3 + 0.05 = 0.35 up and 0.05 down.
  EXPECT_NEAR(w, 0.3 + 2 * 0.05, 1e-12);
  EXPECT_NEAR(up, 0.35, 1e-12);
  EXPECT_NEAR(down, 0.05, 1e-12);
  EXPECT_GT(id, 0);
  named.WriteSubAttribute(L"danmencode", L"nothing");
  // Only when neither the name nor the section code is known does the call fail with 0 and a
  // message.
  EXPECT_EQ(engine.GetIntersSize(&named, &w, &up, &down, &id, &inner, &tt, &tb), 0);
  EXPECT_TRUE(Said(L"Incorrect diameter called Pipe cross-section."));
}

TEST_F(ObstacleTest, SearchesLeaveAClearSpanAlone) {
  HouseAt(8.0, true);  // far below the pipe
  int32_t kind = -1;
  EXPECT_EQ(engine.path_upfixslant(&span, kind), 0);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(engine.path_lowfixslant(&span), 0);
  // The results do not read alike: on a clear span the two searches with a fixed end return 0, but
  // this one returns 1, and it returns 0 when it has cleared an obstacle.
  EXPECT_EQ(engine.path_freeslant(&span), 1);
  // Compared exactly, since a search with nothing to do must not even round the levels.
  EXPECT_EQ(span.GetUpperCentInv(), 10.0);
  EXPECT_EQ(span.GetLowCentInv(), 9.9);
}

TEST_F(ObstacleTest, SwingAboutTheUpperEndPassesUnderAHouse) {
  CLateral* house = HouseAt(10.2, true);
  // Halfway along the span a swing about the upper end lowers the pipe at the house by half of
  // what the lower end moves. At the upper end itself a swing would change nothing.
  house->WriteSubAttribute(L"ladist", L"10");
  int32_t kind = -1, objectId = 0, crossId = 0;
  // This check has to come first: it fills in kind, which the search takes to know what sort of
  // obstacle it is to pass.
  ASSERT_EQ(engine.CheckIntersNoMess(&span, kind, objectId, crossId, true, true, true), 1);
  EXPECT_EQ(engine.path_upfixslant(&span, kind), 1);

  // The upper end is the pivot and stays exactly at 10.0; only the lower end goes down.
  EXPECT_EQ(span.GetUpperCentInv(), 10.0);
  EXPECT_LT(span.GetLowCentInv(), 9.9);
  EXPECT_EQ(engine.CheckIntersNoMess(&span, kind, objectId, crossId, true, true, true), 0);
}

TEST_F(ObstacleTest, FreeSpanGetsClearUnderAHouse) {
  // Ground at 11.5 on both spans and their upper nodes covers both ends of the span under test.
  // The span is loaded again afterwards and then put back to 10.0, as the load replaces the levels
  // set by hand.
  for (int32_t id : ids) {
    Stored(id)->WriteSubAttribute(L"newgl", L"11.5");
    UpperNode(id)->WriteSubAttribute(L"ndnewgl", L"11.5");
  }
  ASSERT_TRUE(Load(span, ids[0]));
  SetUpper(10.0);
  // The searches look the object up by its id: a stored house connection.
  CLateral* house = store.CreateLateral(span.GetCalcRouteID(), KeyValueArray{});
  for (auto [key, value] : {std::pair{L"laelev", L"10.2"}, std::pair{L"laheight", L"0.2"},
                            std::pair{L"laprofiledefflg", L"1"}, std::pair{L"ladist", L"10"}})
    house->WriteSubAttribute(key, value);
  // The store owns this house, so it is not added to the houses vector.
  span.GetlstLateralSpan()->push_back(house);
  // The inverts for the cover are the span's present ones, so a solution can only lie at or below
  // them. The search may slide or tilt, which is why the checks below allow either end to stay.
  engine.SetCoverInv(10.0, 9.9);
  EXPECT_EQ(engine.path_freeslant(&span), 0);
  int32_t kind = -1, objectId = 0, crossId = 0;
  EXPECT_EQ(engine.CheckIntersNoMess(&span, kind, objectId, crossId, true, true, true), 0);
  EXPECT_LE(span.GetUpperCentInv(), 10.0);
  EXPECT_LE(span.GetLowCentInv(), 9.9);
}

// The two searches nothing calls yet: their refusals and the ground line alone.
TEST_F(ObstacleTest, PinUpAndGroundLineAloneOnTheirOwn) {
  // Here 0 means that nothing had to be done and 1, further down, that the ground line was
  // cleared; path_freeslant returns 0 for a cleared span.
  EXPECT_EQ(engine.path_freeslantGl(&span), 0);  // no ground point: nothing to clear
  EXPECT_EQ(span.GetUpperCentInv(), 10.0);
  EXPECT_EQ(engine.path_freeslantIntLaPinup(&span, 0, 0, 0), -1);  // a ground point cannot carry the pipe

  // The search looks the point up by its id: a stored change point.
  CGlChange* point = store.CreateGlChange(span.GetCalcRouteID(), KeyValueArray{});
  ASSERT_NE(point, nullptr);
  point->WriteSubAttribute(L"glelev", L"10.2");
  point->WriteSubAttribute(L"gldist", L"10");
  span.GetlstGlChangeSpan()->push_back(point);
  engine.SetCoverInv(10.0, 9.9);
  int32_t kind = -1, objectId = 0, crossId = 0;
  // Only the first of the three switches is on, so the check looks at ground lines and leaves
  // crossings and house connections out.
  ASSERT_NE(engine.CheckIntersNoMess(&span, kind, objectId, crossId, true, false, false), 0);
  EXPECT_EQ(engine.path_freeslantGl(&span), 1);
  EXPECT_EQ(engine.CheckIntersNoMess(&span, kind, objectId, crossId, true, false, false), 0);
  // The upper end must really go down, so a swing about it alone would not pass.
  EXPECT_LT(span.GetUpperCentInv(), 10.0);
  EXPECT_LE(span.GetLowCentInv(), 9.9);
}

// The first two numbers are the outcomes of sliding and tilting, the other two the sums of the
// covers at both ends. When both ways succeed the smaller sum wins and a tie goes to the slide:
// 3.30 against 3.20 tilts, 3.10 against 3.20 does not. An outcome of 2 rules its way out whatever
// the covers, as in the last two cases.
TEST(FreeSpanChoice, EqualCoversKeepTheSlide) {
  struct Case { int32_t slide; int32_t tilt; double a; double b; bool tilted; };
  for (const Case& c : {Case{0, 1, 1.6 + 1.6, 1.5 + 1.7, false},  // 3.20 both ways
                        Case{0, 1, 3.30, 3.20, true}, Case{0, 1, 3.10, 3.20, false},
                        Case{2, 1, 3.10, 3.20, true}, Case{0, 2, 3.30, 3.20, false}}) {
    EXPECT_EQ(CProfileSim::PrefersTilt(c.slide, c.tilt, c.a, c.b), c.tilted) << c.slide << c.tilt << " " << c.a;
  }
}

// ---- upstream condition, seen from inside a scan ----

class UpstreamConditionTest : public DesignChecksTest {
 protected:
  // A copy of the engine's state for one span, taken in the hook because the engine goes on to the
  // next span and overwrites it. A type of -1 means that the span was never recorded.
  struct Seen {
    int32_t type = -1;
    double bottom = 0, top = 0, joint = 0, smallest = 0, pipesGradient = 0, upperInvert = 0, minStep = 0;
    int32_t cantSect = -1, cantGradient = -1;
    std::vector<int32_t> upstream;
  };
  int32_t Scan() {
    // The hook runs for the spans as the scan reaches them. If a span is visited more than once,
    // the last visit is what stays in the map.
    engine.SetDesignHook([this](CProfileSim& e, CSpanCale& span, int32_t, int32_t attempt) {
      // The upstream condition is set twice, the last argument first 1 and then 0, and the values
      // recorded are those after the second call. A failure of either ends the hook with 1 before
      // anything is recorded.
      if (e.SetUpperCond(&span, attempt, 0, 1) != 1 || e.SetUpperCond(&span, attempt, 0, 0) != 1) return 1;
      Seen& s = seen[span.GetCalcSpanID()];
      s.type = e.GetLowestUpperType();
      s.bottom = e.GetUpperLowestBottom();
      s.top = e.GetUpperLowestTop();
      s.joint = e.GetUpperJointHeight();
      s.smallest = e.GetUpperSmallestGradient();
      s.pipesGradient = e.GetUpperLowestPipesGradient();
      s.upperInvert = span.GetUpperCentInv();
      s.minStep = e.GetMinStep();
      s.cantSect = span.GetCantChangeSect();
      s.cantGradient = span.GetCantChangeGradient();
      const auto found = e.GetLowNodeSpanMap().find(span.GetUpperNodeID());
      // A node without an entry has no span ending there, and the list stays empty.
      if (found != e.GetLowNodeSpanMap().end()) s.upstream.assign(found->second.begin(), found->second.end());
      // Keep the scan's own write-back sane: the stored levels go back in.
      span.SetUpperCentInv(Stored(span.GetCalcSpanID())->GetSubAttributeDouble(L"uppercentinv", 0.0));
      return e.DesignTestMode(span);
    });
    // The scan is given the pane directly in place of the fixture's message output.
    engine.SetErrOut(nullptr);
    engine.SetSendMesWnd(&pane);
    CUserInterfaceScope scope(ui);
    return engine.CalcScan(&store, web, L"");
  }
  std::map<int32_t, Seen> seen;
};

TEST_F(UpstreamConditionTest, NothingUpstreamLeavesTheNoLimitMarks) {
  // These two settings bind section and gradient to the span upstream, which is what cantSect and
  // cantGradient show for the second span.
  Web(L"routesecflg", L"1");
  Web(L"routeslant", L"1");
  const auto ids = Route2({CKeyValue(L"minstep", L"0.02"), CKeyValue(L"minstepfixflg", L"0")});
  ASSERT_EQ(Scan(), 0);
  const Seen& top = seen[ids[0]];
  EXPECT_EQ(top.type, 2);
  EXPECT_EQ(top.bottom, DBL_MAX);
  EXPECT_EQ(top.top, DBL_MAX);
  EXPECT_EQ(top.joint, DBL_MAX);
  EXPECT_EQ(top.smallest, DBL_MAX);
  // Unlike the levels, the gradient of the upstream pipe is 0 and not DBL_MAX when there is none.
  EXPECT_EQ(top.pipesGradient, 0.0);
  // The step is far below the precision of a double of this size, so the invert is still DBL_MAX
  // after the subtraction.
  EXPECT_EQ(top.upperInvert, DBL_MAX - top.minStep);
  // The first span of a route is never bound, whatever the web says; the next one is.
  EXPECT_EQ(top.cantSect, 0);
  EXPECT_EQ(top.cantGradient, 0);
  const Seen& next = seen[ids[1]];
  EXPECT_EQ(next.cantSect, 1);
  EXPECT_EQ(next.cantGradient, 1);
  EXPECT_EQ(next.type, 0);
  // The 5 per mille of the first span, held as a plain ratio.
  EXPECT_NEAR(next.pipesGradient, 0.005, 1e-12);
}

TEST_F(UpstreamConditionTest, EqualUpstreamInvertsTheFirstListedWins) {
  // Two spans of different size and gradient end at this node with the same lower invert of 5.0,
  // and a third one leaves it. The levels are equal, so another rule has to choose between the
  // two.
  const int32_t joint = Node();
  const int32_t below = Node();
  const int32_t a = IdOf(store.CreateSpanNoarea(Node(), joint, Route(L"2"),
                                                KeyValueArray{CKeyValue(L"splength", L"20"), CKeyValue(L"spno", L"1"),
                                                              CKeyValue(L"spsecrecname", L"P"),
                                                              CKeyValue(L"calcstylename", L"QR1"),
                                                              CKeyValue(L"spslant", L"3"),
                                                              CKeyValue(L"lowercentinv", L"5.0")}));
  const int32_t b = IdOf(store.CreateSpanNoarea(Node(), joint, Route(L"3"),
                                                KeyValueArray{CKeyValue(L"splength", L"20"), CKeyValue(L"spno", L"1"),
                                                              CKeyValue(L"spsecrecname", L"Q"),
                                                              CKeyValue(L"calcstylename", L"QR1"),
                                                              CKeyValue(L"spslant", L"7"),
                                                              CKeyValue(L"lowercentinv", L"5.0")}));
  const int32_t c = IdOf(store.CreateSpanNoarea(joint, below, Route(L"1"),
                                                KeyValueArray{CKeyValue(L"splength", L"20"), CKeyValue(L"spno", L"1"),
                                                              CKeyValue(L"spsecrecname", L"P"),
                                                              CKeyValue(L"calcstylename", L"QR1"),
                                                              CKeyValue(L"spslant", L"5")}));
  // The two upstream spans keep their stored inverts (and so gradients of 3 and 7 per mille).
  for (auto [id, upper] : {std::pair{a, L"5.06"}, std::pair{b, L"5.14"}}) {
    // Both inverts are fixed so that the scan cannot move them. Over 20 m they give 0.06 / 20 =
    // 0.003 and 0.14 / 20 = 0.007.
    Stored(id)->WriteSubAttribute(L"lowerinvfixflg", L"1");
    Stored(id)->WriteSubAttribute(L"uppercentinv", upper);
    Stored(id)->WriteSubAttribute(L"upperinvfixflg", L"1");
  }
  ASSERT_EQ(Scan(), 0);
  const Seen& s = seen[c];
  ASSERT_EQ(s.upstream.size(), 2u);
  // The test does not assume which span is listed first but reads it from the list and derives the
  // rest. If a comes first, the gradient is 0.003 and the crown 5.0 + 0.3 = 5.3; if b does, 0.007
  // and 5.5.
  const bool aFirst = s.upstream.front() == a;
  EXPECT_EQ(s.type, 0);
  EXPECT_NEAR(s.bottom, 5.0, 1e-12);
  EXPECT_NEAR(s.pipesGradient, aFirst ? 0.003 : 0.007, 1e-12);
  EXPECT_NEAR(s.top, 5.0 + (aFirst ? 0.3 : 0.5), 1e-9);
  // The smallest gradient is taken over both upstream spans, so it does not depend on their order.
  EXPECT_NEAR(s.smallest, 0.003, 1e-12);
}

}  // namespace
}  // namespace dw::test
