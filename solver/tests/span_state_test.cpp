/*
 * Checks how CSpanCale reads a sewer span from the model store, works out levels, covers,
 * gradients, flows and messages, and writes results back. Each test builds a small network through
 * the fixture, stores attributes as text, then calls SpanCaleInit, which returns 1 on success and
 * 0 on failure. Expected values come from the object's getters or from the stored records,
 * depending on whether the step under test writes to the store. When a test changes the store, it
 * runs SpanCaleInit again before it asks the object for new results.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/span_cale.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {
namespace {

// The language is set to English because the message test compares English text. The route is made
// last, once the base set-up has run; every test except the storm web one puts its spans on it.
class SpanStateTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    SpanStoreTest::SetUp();
    route = Route(L"1");
  }
  int32_t route = 0;
};

TEST_F(SpanStateTest, AccessorRules) {
  auto ids = Spans(route, {30.0, 40.0, 20.0},
                   KeyValueArray{CKeyValue(L"newgl", L"12.34565"), CKeyValue(L"sptimetfix", L"1"),
                                 CKeyValue(L"sptimet", L"120"), CKeyValue(L"spqrall", L"1.0"),
                                 CKeyValue(L"sppenet", L"0.1"), CKeyValue(L"sppene", L"0.05"),
                                 CKeyValue(L"simtype", L"3")});
  store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(ids[0])->GetUpperNodeId()))
      ->WriteSubAttribute(L"vpdummy", L"0");
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
  // The ground level comes back with four decimals: 12.34565 reads as 12.3457, not cut to 12.3456.
  EXPECT_DOUBLE_EQ(span.GetNewgl(), 12.3457);
  span.SetCantChangeGradient(1);
  EXPECT_EQ(span.GetCantChangeGradient(), 0);  // simtype 3

  // Start from a non-zero flag, so that the 0 read after the next call proves a reset and not an
  // untouched default. A flag of -1 clears both the flag and the id, and the id 5 passed with it
  // is dropped.
  span.SetTimeTFlg(4);
  span.SetTimeT(-1, 5, 9.0);
  EXPECT_EQ(span.GetTimeTFlg(), 0);
  EXPECT_EQ(span.GetTimeTID(), 0);
  // The time is held by "sptimetfix" 1, so 300 is refused and the stored 120 stays.
  span.SetTimeT(2, 17, 300);  // a fixed time keeps its value; flag and id change
  EXPECT_EQ(span.GetTimeTFlg(), 2);
  EXPECT_EQ(span.GetTimeTID(), 17);
  EXPECT_DOUBLE_EQ(span.GetTimeT(), 120);

  span.SetMholeDepth(2.5);
  EXPECT_DOUBLE_EQ(span.GetMholeDepth(), 0.0);
  EXPECT_EQ(span.GetMholeFixFlg(), 0);  // no manhole code

  // Penetration flows only count on a storm web that has them.
  EXPECT_DOUBLE_EQ(span.GetQrAll(false), 1.0);
  // With this flag at 0 the 0.1 and 0.05 stored on the span are not taken off the total of 1.0
  // checked above.
  EXPECT_EQ(span.GetWbpeneflg(), 0);
}

TEST_F(SpanStateTest, PenetrationFlowsOnAStormWeb) {
  disposalType = 2;
  const int32_t storm = IdOf(store.CreateWeb(2, KeyValueArray{CKeyValue(L"wbpeneflg", L"1")}));
  const int32_t stormRoute = IdOf(store.CreateRoute(storm, 0, KeyValueArray{}));
  const int32_t upper = Node();
  // The upper node carries a penetration flow of its own, which joins the two stored on the span.
  store.GetNodeObjectOriginal(upper)->WriteSubAttribute(L"ndpene", L"0.2");
  const int32_t id = IdOf(store.CreateSpanNoarea(
      upper, Node(), stormRoute,
      KeyValueArray{CKeyValue(L"spno", L"1"), CKeyValue(L"spqrall", L"1.0"), CKeyValue(L"sppenet", L"0.1"),
                    CKeyValue(L"sppene", L"0.05")}));
  // The storm method is not what this test is about: give the span one that checks as fitting.
  store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"1")});
  store.CreateQrrational(KeyValueArray{CKeyValue(L"qrname", L"QR"), CKeyValue(L"qrratiosetnum", L"1")});
  // The names must link up: the span names the "QR" record, and that record points to ratio set 1
  // created above.
  Stored(id)->WriteSubAttribute(L"calcstylename", L"QR");
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, id, false, false), 1);
  EXPECT_EQ(span.GetWbpeneflg(), 1);
  // Passing false gives the net flow: node 0.2, span total 0.1 and span 0.05 come off 1.0, leaving
  // 0.65. Passing true gives the stored total unchanged.
  EXPECT_NEAR(span.GetQrAll(false), 1.0 - (0.2 + 0.1 + 0.05), 1e-12);
  EXPECT_DOUBLE_EQ(span.GetQrAll(true), 1.0);
  span.SpanCaleUpDate();  // "spcalcflg" 1: only the span's own total is taken off
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, id, false, false), 1);
  // After the update and a fresh read only "sppenet" 0.1 is deducted, so the result is 0.9 and no
  // longer 0.65.
  EXPECT_NEAR(span.GetQrAll(false), 0.9, 1e-12);
}

TEST_F(SpanStateTest, ManholeStepByInflowsAndCatalogueGap) {
  // Two side routes end at the upper node of the main route's third span.
  auto ids = Spans(route, {10.0, 10.0, 10.0}, KeyValueArray{CKeyValue(L"spsecrecname", Pipe(L"P", L"0.3", L"0.03"))});
  // The third span starts at this node, so the second span already flows into it. The side route
  // added later ends here too.
  const int32_t junction = static_cast<int32_t>(Stored(ids[2])->GetUpperNodeId());
  // The value for two pipes, "mhpipe2step", is left out on purpose, and the middle and three-pipe
  // steps differ from the others so that a wrong choice shows up.
  store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"M1"), CKeyValue(L"mhcrsstep", L"0.02"),
                                    CKeyValue(L"mhmidstep", L"0.01"), CKeyValue(L"mhpipe3step", L"0.05")});
  for (int32_t id : ids) {
    store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(id)->GetUpperNodeId()))->WriteSubAttribute(L"manholecode", L"M1");
  }
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
  EXPECT_DOUBLE_EQ(span.GetMholeStep(), 0.02);  // first of its route, nothing flows in
  span.SpanCaleFree();
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[2], false, false), 1);
  EXPECT_DOUBLE_EQ(span.GetMholeStep(), 0.01);  // one inflow, later in the route
  span.SpanCaleFree();

  // The side span runs from a new node to the junction. Together with the main route's second span
  // that makes two pipes entering the manhole.
  const int32_t side = Route(L"2");
  store.CreateSpanNoarea(Node(), junction, side, KeyValueArray{CKeyValue(L"spno", L"1"), CKeyValue(L"splength", L"5")});
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[2], false, false), 1);
  // The result equals "mhcrsstep" 0.02, not the middle step 0.01 that applied with one inflow.
  EXPECT_DOUBLE_EQ(span.GetMholeStep(), 0.02);  // two inflows, empty two-pipe value
  const CManHole* hole = store.GetManHoleObjectOriginal(static_cast<int32_t>(store.GetManHoleId(L"M1")));
  // The gap is also filled in the catalogue record itself, so reading a step can change shared
  // data and not only the span.
  EXPECT_EQ(hole->GetSubAttribute(L"mhpipe2step"), L"0.02");
}

TEST_F(SpanStateTest, CoversAndInvertsFollowTheFixes) {
  const std::wstring pipe = Pipe(L"P300", L"0.3", L"0.0405");
  // The two ground levels differ, 10.0 new and 9.5 existing, so each result below shows which one
  // was used. The new-ground cover is held at 5, a value that the levels would not give.
  auto ids = Spans(route, {50.0},
                   KeyValueArray{CKeyValue(L"spsecrecname", pipe), CKeyValue(L"newgl", L"10.0"),
                                 CKeyValue(L"oldgl", L"9.5"), CKeyValue(L"uppercentinv", L"8.0"),
                                 CKeyValue(L"lowercentinv", L"7.9"), CKeyValue(L"spslant", L"2"),
                                 CKeyValue(L"upcovernewfixflg", L"1"), CKeyValue(L"upcovernew", L"5")});
  const int32_t lowerNode = static_cast<int32_t>(Stored(ids[0])->GetLowerNodeId());
  store.GetNodeObjectOriginal(lowerNode)->WriteSubAttribute(L"ndnewgl", L"9.0");
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
  // Inside height plus one wall is 0.3 + 0.0405 = 0.3405, and rounding up to the millimetre gives
  // 0.341.
  EXPECT_DOUBLE_EQ(span.getSectDepth(1), 0.341);

  // Existing ground: only the cover in force and the existing-ground cover are written.
  ASSERT_EQ(span.setSpanHighCover(1), 1);
  // Ground 9.5 less invert 8.0 less depth 0.341 leaves a cover of 1.159. From the new ground it
  // would be 1.659.
  EXPECT_NEAR(span.GetUpCentCover(), 9.5 - 8.0 - 0.341, 1e-12);
  EXPECT_NEAR(span.GetUpCoverOld(), 9.5 - 8.0 - 0.341, 1e-12);
  EXPECT_DOUBLE_EQ(span.GetUpCoverNew(), 5.0);

  // Invert from the cover in force, with the depth rounded up to the millimetre.
  span.SetUpCentCover(1.5);
  ASSERT_EQ(span.setSpanHighHeight(), 1);
  // Here the new ground level counts: 10.0 - 1.5 - 0.341 = 8.159.
  EXPECT_NEAR(span.GetUpperCentInv(), 10.0 - 1.5 - 0.341, 1e-12);

  // A held upper invert refuses a new level; the lower end has no hold.
  span.UpFixUpperInv();
  // A return of 0 means the level was refused. The same 7.0 is accepted at the lower end, so the
  // hold makes the difference and not the value.
  EXPECT_EQ(span.setSpanHighHeight(7.0), 0);
  EXPECT_EQ(span.setSpanLowHeight(7.0), 1);
  EXPECT_DOUBLE_EQ(span.GetLowCentInv(), 7.0);
  EXPECT_EQ(span.moveSpanHeight(0.1), 0);  // the held end counts as fixed
}

TEST_F(SpanStateTest, EditedUpperInvertReleasesTheLowerOne) {
  const std::wstring pipe = Pipe(L"P300", L"0.3", L"0.0405");
  // The stored figures disagree at the start: 8.5 to 7.9 over 50 m is 12 per mille, while
  // "spslant" says 2. With the gradient and the lower invert both held, an edit of the upper
  // invert has to give one of them up.
  auto ids = Spans(route, {50.0},
                   KeyValueArray{CKeyValue(L"spsecrecname", pipe), CKeyValue(L"newgl", L"10.0"),
                                 CKeyValue(L"uppercentinv", L"8.5"), CKeyValue(L"lowercentinv", L"7.9"),
                                 CKeyValue(L"spslant", L"2"), CKeyValue(L"slantfixflg", L"1"),
                                 CKeyValue(L"lowerinvfixflg", L"1")});
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
  // The edited end becomes fixed, the gradient hold wins and the lower hold is dropped. The
  // results are read straight from the store, as this call writes them without a separate update.
  EXPECT_TRUE(span.matchSpanHeight(CSpanCale::EDIT_UPPERINV, 0));
  const CSpan* stored = Stored(ids[0]);
  EXPECT_EQ(stored->GetSubAttributeInt(L"upperinvfixflg", 0), 1);
  // The default of -1 makes a missing attribute fail, so the flag must really have been written as
  // 0.
  EXPECT_EQ(stored->GetSubAttributeInt(L"lowerinvfixflg", -1), 0);
  EXPECT_NEAR(stored->GetSubAttributeDouble(L"lowercentinv", 0), 8.5 - 0.1, 1e-9);  // 50 m at 2 per mille
  EXPECT_DOUBLE_EQ(stored->GetSubAttributeDouble(L"spslant", 0), 2.0);
  EXPECT_EQ(stored->GetSubAttribute(L"spcalcflg"), L"1");

  // An edited gradient keeps the gradient and moves the free lower end.
  stored = nullptr;
  // Release the upper invert and the gradient before the second case; the lower end was already
  // released by the first. Otherwise the holds left in the store would decide the outcome instead
  // of the edit.
  Stored(ids[0])->WriteSubAttribute(L"upperinvfixflg", L"0");
  Stored(ids[0])->WriteSubAttribute(L"slantfixflg", L"0");
  Stored(ids[0])->WriteSubAttribute(L"spslant", L"4");
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
  EXPECT_TRUE(span.matchSpanHeight(CSpanCale::EDIT_SLANT, 0));
  // 50 m at 4 per mille falls 0.2, so the lower invert goes from 8.4 to 8.3 while the upper one
  // stays at 8.5.
  EXPECT_NEAR(Stored(ids[0])->GetSubAttributeDouble(L"lowercentinv", 0), 8.5 - 0.2, 1e-9);
  EXPECT_DOUBLE_EQ(Stored(ids[0])->GetSubAttributeDouble(L"spslant", 0), 4.0);
}

TEST_F(SpanStateTest, GradientAdjustmentByOneStep) {
  const std::wstring pipe = Pipe(L"P300", L"0.3", L"0.0405");
  auto ids = Spans(route, {50.0}, KeyValueArray{CKeyValue(L"spsecrecname", pipe), CKeyValue(L"spslant", L"3.45")});
  std::wstring kind;
  // The gradient limits are written to the pipe's catalogue record, which is found by its section
  // name. This must happen before SpanCaleInit so that the span is set up with them.
  CPipe* shape = store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(pipe, kind, nullptr)));
  shape->WriteSubAttribute(L"peminslantktr", L"1.0");
  shape->WriteSubAttribute(L"pemaxslantktr", L"20.0");
  IdList figures;
  ASSERT_TRUE(store.GetCalcfigIdList(web, figures));
  store.GetCalcfigObjectOriginal(figures.front())->WriteSubAttribute(L"cfslfig", L"3");
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
  const double lo = span.getSmin();
  const double hi = span.getSmax();
  // The limits must enclose the trial gradient, or the rounding checks below could meet a limit
  // instead. These values are plain ratios, so 0.00345 is the same gradient as the stored 3.45 per
  // mille.
  ASSERT_LT(lo, 0.00345);
  ASSERT_GT(hi, 0.00345);
  // Column rounding to three decimals of per mille: up for direction 1, cut for 2.
  EXPECT_NEAR(span.get_RoundAdjustGradient(1, 0.00345), 0.00345, 1e-12);
  // 3.4501 per mille has a fourth decimal, so direction 1 lifts it to 3.451. In the next check
  // 3.4509 is cut to 3.450 by direction 2.
  EXPECT_NEAR(span.get_RoundAdjustGradient(1, 0.0034501), 0.003451, 1e-12);
  EXPECT_NEAR(span.get_RoundAdjustGradient(2, 0.0034509), 0.00345, 1e-12);
  // Unlike get_RoundAdjustGradient, which leaves 3.45 as it is, this call moves a gradient already
  // on the grid by a full step and keeps it in the span.
  EXPECT_TRUE(span.RoundAdjustGradient(1, false));  // one step of 10^-6 up
  EXPECT_NEAR(span.GetSlant(), 3.451, 1e-9);
}

TEST_F(SpanStateTest, SetupMessagesInOrder) {
  auto ids = Spans(route, {30.0, 40.0}, KeyValueArray{CKeyValue(L"spsecrecname", L"unknown"), CKeyValue(L"secrecfixflg", L"1")});
  CScriptedMessageOutput pane;
  // The pane is declared before the message object that gets its address, so it is destroyed after
  // it.
  CErrOut out;
  out.ErrOutInit(L"", -1, 1, &pane);
  CSpanCale span;
  // The section is held by name but the catalogue has no such pipe, so set-up fails. The cause is
  // shown first, then the failure that follows from it.
  EXPECT_EQ(span.SpanCaleInit(&store, &out, ids[1], true, true), 0);
  ASSERT_EQ(pane.shownTexts.size(), 2u);
  EXPECT_NE(pane.shownTexts[0].find(L"Incorrect diameter called Pipe cross-section."), std::wstring::npos);
  EXPECT_NE(pane.shownTexts[1].find(L"Failed to set Pipe cross section data."), std::wstring::npos);
  span.SpanCaleFree();

  // A crossing just beyond the route is reported while the first span is set up.
  for (int32_t id : ids) Stored(id)->WriteSubAttribute(L"spsecrecname", L"");
  const int32_t inters = IdOf(store.CreateInters(KeyValueArray{CKeyValue(L"shape", L"4")}));
  // The route is 30 + 40 = 70 m long, so the crossing lies only 0.0000001 m past its end and is
  // still reported.
  store.CreateIntPos(route, inters, KeyValueArray{CKeyValue(L"ipspannum", L"0"), CKeyValue(L"ipindist", L"70.0000001")});
  pane.shownTexts.clear();
  // This message does not stop the set-up: the call still returns 1.
  ASSERT_EQ(span.SpanCaleInit(&store, &out, ids[0], true, true), 1);
  ASSERT_EQ(pane.shownTexts.size(), 1u);
  EXPECT_EQ(pane.shownTexts[0], L"[" + std::to_wstring(ids[0]) +
                                    L"]Route number [1(1)] : Error:Underground facilities connecting location exceeds Route length.");
}

TEST_F(SpanStateTest, ObstacleAndHouseConnectionLevels) {
  const std::wstring pipe = Pipe(L"H150", L"0.15", L"0.02");
  auto ids = Spans(route, {30.0}, KeyValueArray{CKeyValue(L"newgl", L"10.0")});
  // Both ends have the same ground level, so the expected levels do not depend on where along the
  // span the pipe or crossing lies.
  store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(ids[0])->GetLowerNodeId()))->WriteSubAttribute(L"ndnewgl", L"10.0");
  const int32_t lateral = IdOf(store.CreateLateral(
      route, KeyValueArray{CKeyValue(L"laspannum", L"1"), CKeyValue(L"laindist", L"5"), CKeyValue(L"lasecrecname", pipe),
                           CKeyValue(L"lahilevel", L"0"), CKeyValue(L"lainhi", L"1.0")}));
  const int32_t section = IdOf(store.CreateInters(KeyValueArray{CKeyValue(L"shape", L"0"), CKeyValue(L"inwidth", pipe)}));
  const int32_t box = IdOf(store.CreateInters(KeyValueArray{CKeyValue(L"shape", L"4")}));
  const int32_t atSection = IdOf(store.CreateIntPos(
      route, section, KeyValueArray{CKeyValue(L"ipspannum", L"1"), CKeyValue(L"ipindist", L"10"),
                                    CKeyValue(L"iphilevel", L"3"), CKeyValue(L"ipinhi", L"10.0")}));
  store.CreateIntPos(route, box, KeyValueArray{CKeyValue(L"ipspannum", L"1"), CKeyValue(L"ipindist", L"12")});

  CSpanCale reader;
  // With both flags false, set-up must leave the connection and crossing records alone. This runs
  // first, because the set-up with both flags true adds these attributes.
  ASSERT_EQ(reader.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
  EXPECT_FALSE(store.GetLateralObjectOriginal(lateral)->FindSubAttribute(L"laelev"));
  EXPECT_FALSE(store.GetIntPosObjectOriginal(atSection)->FindSubAttribute(L"ipinv"));
  reader.SpanCaleFree();

  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], true, true), 1);
  const CLateral* la = store.GetLateralObjectOriginal(lateral);
  // The outside size is the bore plus two walls: 0.15 + 2 x 0.02 = 0.19.
  EXPECT_NEAR(la->GetSubAttributeDouble(L"lawidth", 0), 0.19, 1e-12);
  EXPECT_NEAR(la->GetSubAttributeDouble(L"laheight", 0), 0.19, 1e-12);
  // The depth of 1.0 is measured from the ground to the top of the pipe, so its underside is at
  // 10.0 - 1.0 - 0.19 = 8.81.
  EXPECT_NEAR(la->GetSubAttributeDouble(L"laelev", 0), 10.0 - 0.19 - 1.0, 1e-12);
  // This crossing's 10.0 is already a level, and only one wall of 0.02 comes off, giving 9.98.
  EXPECT_NEAR(store.GetIntPosObjectOriginal(atSection)->GetSubAttributeDouble(L"ipinv", 0), 10.0 - 0.02, 1e-12);
  const CInters* shapeFour = store.GetIntersObjectOriginal(box);
  EXPECT_TRUE(shapeFour->FindSubAttribute(L"itsecrecid"));
  EXPECT_FALSE(shapeFour->FindSubAttribute(L"itwidth"));
  EXPECT_EQ(span.GetlstInterPosSpan()->size(), 2u);
}

TEST_F(SpanStateTest, AreaInflowQueries) {
  auto ids = Spans(route, {30.0, 40.0});
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[1], false, false), 1);
  EXPECT_EQ(span.get_Tlsetmode(), 5);  // no inflow on the route
  std::vector<int32_t> inflows;
  // Ids are kept in creation order, so inflows[0] is the one on span 1, which stays in place for
  // the rest of the test.
  const auto add = [&](const wchar_t* spanNum, const wchar_t* flag, const wchar_t* time) {
    inflows.push_back(IdOf(store.CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", spanNum), CKeyValue(L"artlsetflg", flag),
                                                                    CKeyValue(L"ararrivetime", time)})));
  };
  add(L"1", L"3", L"5");
  span.SpanCaleFree();
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[1], false, false), 1);
  EXPECT_EQ(span.get_Tlsetmode(), -1);  // inflows on other spans only

  struct Case { std::vector<std::pair<const wchar_t*, const wchar_t*>> flagsAndTimes; int32_t mode; };
  // In these pairs flag 5 gives way to the other flag, so 3 with 5 gives 3. Two inflows with flags
  // other than 5 give -1 even when the flags are equal, and two 5s give 5.
  for (const Case& c : {Case{{{L"3", L"0"}, {L"3", L"0"}}, -1}, Case{{{L"3", L"0"}, {L"5", L"0"}}, 3},
                        Case{{{L"4", L"0"}, {L"0", L"0"}}, -1}, Case{{{L"5", L"0"}, {L"5", L"0"}}, 5},
                        Case{{{L"1", L"0"}, {L"5", L"0"}}, 1}}) {
    // Drop the previous case's inflows on span 2, but keep the one on span 1, so every case also
    // shows that other spans do not affect the mode.
    for (size_t i = 1; i < inflows.size(); ++i) store.DeleteAreaInqObject(inflows[i]);
    inflows.resize(1);
    for (auto [flag, time] : c.flagsAndTimes) add(L"2", flag, time);
    span.SpanCaleFree();
    ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[1], false, false), 1);
    EXPECT_EQ(span.get_Tlsetmode(), c.mode) << c.mode;
  }

  for (size_t i = 1; i < inflows.size(); ++i) store.DeleteAreaInqObject(inflows[i]);
  inflows.resize(1);
  add(L"2", L"0", L"0");
  add(L"2", L"0", L"12");
  add(L"2", L"1", L"12");
  add(L"2", L"5", L"30");
  span.SpanCaleFree();
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[1], false, false), 1);
  int32_t id = 0;
  EXPECT_DOUBLE_EQ(span.GetAreaInqMaxTime(id), 12.0);
  // The first inflow with time 12 is returned; the later one with the same time and flag 1 does
  // not replace it. The longer time of 30 has flag 5 and is passed over.
  EXPECT_EQ(id, inflows[2]);
  // None of these inflows was given a level, and the result is then the largest double, so a
  // caller must check for it before using it as a level.
  EXPECT_EQ(span.GetAreaInqLowInv(), std::numeric_limits<double>::max());
  EXPECT_EQ(span.IsAreaInq(), 1);
  EXPECT_DOUBLE_EQ(span.GetMtArea(1), 0.0);
}

}  // namespace
}  // namespace dw::test
