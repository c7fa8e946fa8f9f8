// The design scan on small webs: its order of work, the design attempts, the breakpoints, cancel
// and the run's messages (with a scripted design where the design itself does not matter), the
// upstream time of concentration, and a test-mode scan whose written results an outside checker
// recomputes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "solver/design/profile_sim.h"
#include "solver/span/err_out.h"
#include "solver/span/span_calc_style.h"
#include "solver/span/span_cale.h"
#include "solver/tests/two_route_web.h"

namespace dw::test {
namespace {

class DesignScanTest : public StormWebTest {
 protected:
  void SetUp() override {
    StormWebTest::SetUp();
    // A circular pipe with its full-section design values and roughness 0.013.
    CircularPipe(L"P", 0.3);
    SectionGroupG(store, web, {L"KP"});
    engine.SetSendMesWnd(&pane);
    engine.SetRegKey(L"Software\\Test");
  }

  std::vector<int32_t> Route3(const wchar_t* number, KeyValueArray extra = {}) {
    KeyValueArray pairs{CKeyValue(L"spsecrecname", L"P"), CKeyValue(L"calcstylename", L"QR1")};
    pairs.insert(pairs.end(), extra.begin(), extra.end());
    return Spans(Route(number), {30.0, 40.0, 50.0}, pairs);
  }

  // A design that does nothing but count its calls per span (and the modes it was given).
  void CountingDesign() {
    engine.SetDesignHook([this](CProfileSim&, CSpanCale& span, int32_t simType, int32_t) {
      ++calls[span.GetCalcSpanID()];
      modes[span.GetCalcSpanID()] = simType;
      return 0;
    });
  }
  int32_t Scan() {
    CUserInterfaceScope scope(ui);
    return engine.CalcScan(&store, web, L"");
  }
  bool Said(const wchar_t* words) const {
    for (const std::wstring& text : pane.shownTexts)
      if (text.find(words) != std::wstring::npos) return true;
    return false;
  }
  int32_t Count(const wchar_t* words) const {
    int32_t n = 0;
    for (const std::wstring& text : pane.shownTexts) n += text.find(words) != std::wstring::npos ? 1 : 0;
    return n;
  }
  std::wstring Attr(int32_t id, const wchar_t* key) { return Stored(id)->GetSubAttribute(key); }

  CProfileSim engine{1};
  CScriptedMessageOutput pane;
  CScriptedUserInterface ui;
  std::map<int32_t, int32_t> calls;
  std::map<int32_t, int32_t> modes;
};

TEST_F(DesignScanTest, AWebWithoutRoutesStopsBeforeAnyProgress) {
  CountingDesign();
  EXPECT_EQ(Scan(), 1);
  EXPECT_TRUE(Said(L"Failed to get the route data."));
  EXPECT_TRUE(ui.progressPositions.empty());
  EXPECT_EQ(ui.stepReviewsOpened, 0);
  EXPECT_TRUE(calls.empty());
}

// The inputs every run needs: each missing one stops the run with its own message.
TEST_F(DesignScanTest, MissingCatalogueInputsStopTheRun) {
  Route3(L"1");
  CountingDesign();
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbsecgroupnamesub", L"none");
  EXPECT_EQ(Scan(), 1);
  EXPECT_TRUE(Said(L"Failed to get the selection list Pipe cross-section."));
  EXPECT_TRUE(calls.empty());
}

// Each route after the routes flowing into it; the first span's design mode (and the rest of
// the route's calculation parameters) hold for the whole route.
TEST_F(DesignScanTest, RoutesRunFromUpstreamWithTheFirstSpansParameters) {
  const auto main = Route3(L"1", {CKeyValue(L"simtype", L"0")});
  Stored(main[0])->WriteSubAttribute(L"simtype", L"2");
  Stored(main[0])->WriteSubAttribute(L"spcvtype", L"1");
  CountingDesign();
  std::vector<int32_t> order;
  engine.SetDesignHook([&](CProfileSim&, CSpanCale& span, int32_t simType, int32_t) {
    order.push_back(span.GetCalcSpanID());
    modes[span.GetCalcSpanID()] = simType;
    return 0;
  });
  EXPECT_EQ(Scan(), 0);
  EXPECT_EQ(order, main);
  for (int32_t id : main) {
    EXPECT_EQ(modes[id], 2) << id;
    EXPECT_EQ(Attr(id, L"simtype"), L"2");
    EXPECT_EQ(Attr(id, L"spcvtype"), L"1");
    EXPECT_EQ(Attr(id, L"spcalcflg"), L"1");
  }
  EXPECT_TRUE(Said(L"Successfully completed computation of W"));
  EXPECT_EQ(ui.stepReviewsOpened, 1);
  EXPECT_EQ(ui.stepReviewsClosed, 1);
}

// The progress shows a range only for webs of more than ten spans; it moves once per span.
TEST_F(DesignScanTest, ProgressRangeAboveTenSpans) {
  CountingDesign();
  for (const wchar_t* number : {L"1", L"2", L"3"}) Route3(number);
  Spans(Route(L"4"), {10.0}, {CKeyValue(L"spsecrecname", L"P"), CKeyValue(L"calcstylename", L"QR1")});
  EXPECT_EQ(Scan(), 0);
  EXPECT_EQ(ui.progressUpper, 0);
  EXPECT_EQ(ui.progressPositions, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  Spans(Route(L"5"), {10.0}, {CKeyValue(L"spsecrecname", L"P"), CKeyValue(L"calcstylename", L"QR1")});
  ui.progressPositions.clear();
  EXPECT_EQ(Scan(), 0);
  EXPECT_EQ(ui.progressUpper, 11);
  EXPECT_EQ(ui.progressPositions.size(), 11u);
}

// A cancel seen at the start of a span still lets that span be designed and written.
TEST_F(DesignScanTest, CancelAtASpanStartFinishesThatSpanOnly) {
  const auto ids = Route3(L"1");
  CountingDesign();
  ui.cancelAtPosition = 2;
  EXPECT_EQ(Scan(), -1);
  EXPECT_EQ(Attr(ids[0], L"spcalcflg"), L"1");
  EXPECT_EQ(Attr(ids[1], L"spcalcflg"), L"1");
  EXPECT_EQ(Attr(ids[2], L"spcalcflg"), L"0");
  EXPECT_EQ(calls.count(ids[2]), 0u);
  EXPECT_TRUE(Said(L"Calculation end While processing"));
  EXPECT_TRUE(Said(L"Calculation is aborted by user."));
  EXPECT_FALSE(Said(L"Successfully completed"));
}

// The attempt rule: a water-surface joint under inflowing spans asks for a second design, a
// gradient that keeps moving for more, and the tenth attempt stands with a message.
TEST_F(DesignScanTest, DesignAttemptsEndAtTheTenth) {
  const auto branch = Spans(Route(L"2"), {20.0}, {CKeyValue(L"spsecrecname", L"P"), CKeyValue(L"calcstylename", L"QR1")});
  const auto main = Route3(L"1", {CKeyValue(L"jointtype", L"4")});
  // The branch ends at the main route's second span's upper node.
  Stored(branch[0])->SetLowerNodeId(Stored(main[1])->GetUpperNodeId());
  store.GetRouteObjectOriginal(static_cast<int32_t>(Stored(branch[0])->GetRouteId()))
      ->SetConnectId(Stored(main[0])->GetRouteId());
  double slant = 1.0;
  engine.SetDesignHook([&](CProfileSim&, CSpanCale& span, int32_t, int32_t) {
    ++calls[span.GetCalcSpanID()];
    if (span.GetCalcSpanID() == main[2]) span.SetSlant(slant += 1.0);  // never settles
    return 0;
  });
  EXPECT_EQ(Scan(), 0);
  EXPECT_EQ(calls[main[0]], 1);  // nothing flows into the route's top
  EXPECT_EQ(calls[main[1]], 2);  // the branch flows in: designed again, and the gradient held
  EXPECT_EQ(calls[main[2]], 10);
  EXPECT_EQ(Count(L"Failed to calculate Longitudinal flow design."), 1);
  EXPECT_EQ(Attr(main[2], L"spcalcflg"), L"1");
}

TEST_F(DesignScanTest, AFailedDesignEndsTheRunAndKeepsTheSpansAbove) {
  const auto ids = Route3(L"1");
  engine.SetDesignHook([&](CProfileSim&, CSpanCale& span, int32_t, int32_t) { return span.GetCalcSpanID() == ids[1] ? 1 : 0; });
  EXPECT_EQ(Scan(), 1);
  EXPECT_EQ(Attr(ids[0], L"spcalcflg"), L"1");
  EXPECT_EQ(Attr(ids[1], L"spcalcflg"), L"0");
  EXPECT_TRUE(Said(L"Failed to calculate Longitudinal flow design."));
  EXPECT_FALSE(Said(L"Calculation end"));
}

// A design-mode number that names no mode leaves the span undesigned and the scan goes on.
TEST_F(DesignScanTest, AnUnknownDesignModeSkipsTheRoute) {
  const auto ids = Route3(L"1", {CKeyValue(L"simtype", L"7")});
  const auto other = Spans(Route(L"2"), {20.0}, {CKeyValue(L"spsecrecname", L"P"), CKeyValue(L"calcstylename", L"QR1")});
  CountingDesign();
  EXPECT_EQ(Scan(), 0);
  for (int32_t id : ids) {
    EXPECT_EQ(calls.count(id), 0u);
    EXPECT_EQ(Attr(id, L"spcalcflg"), L"0");
  }
  EXPECT_EQ(Count(L"Failed to calculate Longitudinal flow design."), 3);
  EXPECT_EQ(Attr(other[0], L"spcalcflg"), L"1");
}

// A span marked during its design opens the review; Continue designs it again with the marks
// off, and the next span runs without a review.
TEST_F(DesignScanTest, BreakpointContinueDesignsTheSpanAgain) {
  const auto ids = Route3(L"1");
  engine.SetDesignHook([&](CProfileSim&, CSpanCale& span, int32_t, int32_t) {
    if (++calls[span.GetCalcSpanID()] == 1 && span.GetCalcSpanID() == ids[1]) span.SetBreakFlg(2);
    return 0;
  });
  ui.stepAnswers = {kStepContinue};
  EXPECT_EQ(Scan(), 0);
  ASSERT_EQ(ui.reviewedSpans.size(), 1u);
  EXPECT_EQ(ui.reviewedSpans[0].spanId, ids[1]);
  EXPECT_EQ(ui.reviewedSpans[0].position, 2);
  EXPECT_EQ(calls[ids[1]], 2);
  EXPECT_EQ(calls[ids[2]], 1);
  EXPECT_EQ(Attr(ids[1], L"breakflg"), L"0");
}

// Pause-at-next opens the review at the following span too; Terminate ends the run with 1 and
// no further message; every review of the run is one opened review.
TEST_F(DesignScanTest, PauseAtNextThenTerminate) {
  const auto ids = Route3(L"1", {CKeyValue(L"breakflg", L"0")});
  Stored(ids[0])->WriteSubAttribute(L"breakflg", L"1");
  CountingDesign();
  ui.stepAnswers = {kStepPauseNext, kStepTerminate};
  EXPECT_EQ(Scan(), 1);
  ASSERT_EQ(ui.reviewedSpans.size(), 2u);
  EXPECT_EQ(ui.reviewedSpans[0].spanId, ids[0]);
  EXPECT_EQ(ui.reviewedSpans[1].spanId, ids[1]);
  EXPECT_EQ(calls[ids[0]], 2);
  EXPECT_EQ(calls.count(ids[2]), 0u);
  EXPECT_EQ(ui.stepReviewsOpened, 1);
  EXPECT_EQ(ui.stepReviewsClosed, 1);
  EXPECT_FALSE(Said(L"Calculation end"));
}

// Division: the span is cut once, the upper piece designed again, the new piece follows.
TEST_F(DesignScanTest, ADividedSpanIsDesignedAgainAndItsNewPieceFollows) {
  const auto ids = Route3(L"1");
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"divspanflg", L"1");
  CountingDesign();
  engine.SetPiecesHook([&](CProfileSim&, CSpanCale& span) { return span.GetCalcSpanID() == ids[1] ? 2 : 1; });
  int32_t added = 0;
  engine.SetDivideHook([&](CProfileSim& e, int32_t spanId, int32_t position, int32_t pieces) {
    EXPECT_EQ(spanId, ids[1]);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(pieces, 2);
    // The new piece takes the lower half; the divided span keeps the upper one.
    CSpan* span = Stored(spanId);
    const int32_t middle = Node();
    const int32_t lower = static_cast<int32_t>(span->GetLowerNodeId());
    span->SetLowerNodeId(middle);
    added = IdOf(e.GetStore()->CreateSpanNoarea(middle, lower, static_cast<int32_t>(span->GetRouteId()),
                                                {CKeyValue(L"splength", L"20"), CKeyValue(L"spsecrecname", L"P"),
                                                 CKeyValue(L"calcstylename", L"QR1"), CKeyValue(L"spno", L"3")}));
    return 0;
  });
  EXPECT_EQ(Scan(), 0);
  EXPECT_EQ(Count(L"Divide the span."), 1);
  EXPECT_EQ(calls[ids[1]], 2);
  ASSERT_NE(added, 0);
  EXPECT_EQ(calls[added], 1);
  EXPECT_EQ(calls[ids[2]], 1);
}

// "Yes all" stops the questions for the rest of one run only.
TEST_F(DesignScanTest, YesAllLastsOneRun) {
  Route3(L"1");
  engine.SetDesignHook([](CProfileSim& e, CSpanCale&, int32_t, int32_t) { return e.AskContinue(2335) ? 0 : 1; });
  ui.confirmAnswers = {kConfirmYesAll, kConfirmYesAll};
  EXPECT_EQ(Scan(), 0);
  EXPECT_EQ(ui.shownConfirmations.size(), 1u);
  EXPECT_EQ(Scan(), 0);
  EXPECT_EQ(ui.shownConfirmations.size(), 2u);
  // No (the unattended answer) ends the run at the first question.
  EXPECT_EQ(Scan(), 1);
}

// The time of concentration taken from upstream: a larger upstream time with its span's id; a
// fixed time stays while the flag and id still follow the rule.
TEST_F(DesignScanTest, UpstreamTimeOfConcentration) {
  const auto ids = Route3(L"1");
  Stored(ids[0])->WriteSubAttribute(L"sptimet", L"900");
  Stored(ids[0])->WriteSubAttribute(L"sptimeinref", L"420");
  Stored(ids[0])->WriteSubAttribute(L"splent", L"30");
  CSpanCale upper;
  ASSERT_EQ(upper.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
  struct Row {
    const wchar_t* fixed;
    double own;
    int32_t arrival;
    int32_t flag;
    double time;
    double length;
  };
  for (const Row& row : {Row{L"0", 600.0, 0, 1, 900.0, 30.0}, Row{L"0", 1200.0, 0, 0, 1200.0, 30.0},
                         Row{L"1", 600.0, 0, 1, 600.0, 30.0}, Row{L"0", 600.0, 4, 1, 900.0, 30.0}}) {
    Stored(ids[1])->WriteSubAttribute(L"sptimetfix", row.fixed);
    Stored(ids[1])->WriteSubAttribute(L"sptimet", FormatFixedW(row.own, 13));
    CSpanCale span;
    ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[1], false, false), 1);
    span.SetTimeTFlg(0);
    span.SetTimeTID(0);
    span.SetLenT(row.arrival == 4 ? 50.0 : 0.0);  // mode 4: the path of the time's span
    engine.SetStore(&store);
    ASSERT_EQ(engine.TotalsAddUpstream(span, upper, row.arrival, false), 1);
    EXPECT_EQ(span.GetTimeTFlg(), row.flag) << row.own;
    EXPECT_EQ(span.GetTimeTID(), row.flag == 1 ? ids[0] : 0) << row.own;
    EXPECT_DOUBLE_EQ(span.GetTimeT(), row.time) << row.own;
    EXPECT_DOUBLE_EQ(span.GetLenT(), row.length) << row.own;
    if (row.flag == 1) {
      EXPECT_DOUBLE_EQ(span.GetTimeInRef(), 420.0);
    }
  }
}

// The area inflows' time setting: "adopt this inflow" (3) takes its time even when shorter;
// "compare times" (1) only a longer one; two inflows both asking to be adopted contradict.
TEST_F(DesignScanTest, AreaInflowTimesOfConcentration) {
  const auto ids = Route3(L"1");
  const auto route = static_cast<int32_t>(Stored(ids[0])->GetRouteId());
  struct Row {
    std::vector<std::pair<const wchar_t*, const wchar_t*>> inflows;  // setting, minutes
    int32_t result;
    int32_t flag;
    double time;
    double length;
  };
  const std::vector<Row> rows = {
      {{{L"3", L"2"}}, 1, 2, 120.0, 80.0},
      {{{L"1", L"20"}}, 1, 2, 1200.0, 80.0},
      {{{L"1", L"5"}}, 1, 0, 600.0, 10.0},
      {{{L"3", L"2"}, {L"3", L"4"}}, 0, 0, 600.0, 10.0},
  };
  for (const Row& row : rows) {
    IdList old;
    store.GetAreaInqIdList(route, old);
    for (int32_t id : old) store.DeleteAreaInqObject(id);
    int32_t first = 0;
    for (const auto& [setting, minutes] : row.inflows) {
      const int32_t id = IdOf(store.CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", L"2"),
                                                                       CKeyValue(L"artlsetflg", setting),
                                                                       CKeyValue(L"ararrivetime", minutes),
                                                                       CKeyValue(L"arlength", L"80")}));
      if (first == 0) first = id;
    }
    CSpanCale span;
    ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[1], false, false), 1);
    span.SetTimeT(0, 0, 600.0);
    span.SetLenT(10.0);
    EXPECT_EQ(engine.InflowTimeOfConcentration(span, 0), row.result) << row.inflows.size();
    EXPECT_EQ(span.GetTimeTFlg(), row.flag);
    EXPECT_EQ(span.GetTimeTID(), row.flag == 2 ? first : 0);
    EXPECT_DOUBLE_EQ(span.GetTimeT(), row.time);
    EXPECT_DOUBLE_EQ(span.GetLenT(), row.length);
  }
}

// A span's update hands its copies to its next set-up as an upstream span. That set-up must
// give what a set-up from the store gives: the values the update wrote, its nodes and cumulative
// area sets, and no section where the span no longer names the one its calculator was built
// for. A set-up of another span, or of the span as the one being designed, reads the store.
TEST_F(DesignScanTest, AnUpdateHandsItsUpstreamSetUpWhatTheStoreHolds) {
  CircularPipe(L"P2", 0.45);
  const auto ids = Route3(L"1");
  store.CreateAreatset(ids[0], KeyValueArray{CKeyValue(L"atratiosetnum", L"1"), CKeyValue(L"atarea", L"0.5")});
  store.CreateAreatset(ids[0], KeyValueArray{CKeyValue(L"atratiosetnum", L"2"), CKeyValue(L"atarea", L"1.25")});
  const auto same = [](CSpanCale& a, CSpanCale& b, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(a.IsLoaded(), b.IsLoaded());
    EXPECT_EQ(a.GetCalcSpanID(), b.GetCalcSpanID());
    EXPECT_EQ(a.GetCalcSpanOerder(), b.GetCalcSpanOerder());
    EXPECT_EQ(a.GetRouteSpanNum(), b.GetRouteSpanNum());
    EXPECT_EQ(a.GetLowerSpan(), b.GetLowerSpan());
    EXPECT_EQ(a.GetSecRecName(), b.GetSecRecName());
    EXPECT_EQ(a.GetShapeKind(), b.GetShapeKind());
    EXPECT_EQ(a.IsSetdanmen(), b.IsSetdanmen());
    EXPECT_EQ(a.getInnerHeight(), b.getInnerHeight());
    EXPECT_EQ(a.GetCalcStyle() != nullptr, b.GetCalcStyle() != nullptr);
    EXPECT_EQ(a.GetSlant(), b.GetSlant());
    EXPECT_EQ(a.GetRareaRT(), b.GetRareaRT());
    EXPECT_EQ(a.GetMholeDepth(), b.GetMholeDepth());
    EXPECT_EQ(a.GetMholeLowDepth(), b.GetMholeLowDepth());
    EXPECT_EQ(a.GetType(), b.GetType());
    ASSERT_TRUE(a.GetAreaTSet() != nullptr && b.GetAreaTSet() != nullptr);
    ASSERT_EQ(a.GetAreaTSet()->size(), b.GetAreaTSet()->size());
    for (size_t i = 0; i < a.GetAreaTSet()->size(); ++i) {
      const CAreatset& x = *(*a.GetAreaTSet())[i];
      const CAreatset& y = *(*b.GetAreaTSet())[i];
      EXPECT_EQ(dw::ObjectIdOf(x), dw::ObjectIdOf(y));
      EXPECT_EQ(x.GetSubAttribute(), y.GetSubAttribute());
    }
  };
  struct Row {
    const char* what;
    const wchar_t* nameAfter;  // the section name the design leaves; null: the one it built
    bool hasSection;
  };
  for (const Row& row : {Row{"section kept", nullptr, true}, Row{"another section named", L"P2", true},
                         Row{"a name no section has", L"NONE", false}, Row{"no section", L"", false}}) {
    CSpanCale designed;
    ASSERT_EQ(designed.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
    designed.SetSlant(7.25);
    designed.SetRareaRT(1.5);
    designed.SetMholeDepth(2.5);
    designed.SetMholeLowDepth(3.5);
    if (row.nameAfter != nullptr) designed.SetSecRecName(row.nameAfter);
    CSpanCale handed;
    ASSERT_EQ(designed.SpanCaleUpDate(handed), 1);
    EXPECT_FALSE(designed.IsLoaded());
    ASSERT_EQ(handed.SpanCaleInitUpstream(&store, nullptr, ids[0]), 1);
    CSpanCale fresh;
    ASSERT_EQ(fresh.SpanCaleInitUpstream(&store, nullptr, ids[0]), 1);
    same(handed, fresh, row.what);
    EXPECT_EQ(handed.GetSlant(), 7.25) << row.what;
    EXPECT_EQ(handed.GetMholeLowDepth(), 3.5) << row.what;
    EXPECT_EQ(handed.IsSetdanmen(), row.hasSection) << row.what;
    EXPECT_EQ(handed.GetAreaTSet()->size(), 2u) << row.what;
    Stored(ids[0])->WriteSubAttribute(L"spsecrecname", L"P");
  }
  {
    CSpanCale designed;
    ASSERT_EQ(designed.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
    CSpanCale handed;
    ASSERT_EQ(designed.SpanCaleUpDate(handed), 1);
    // Another span set up in the state handed over.
    Stored(ids[1])->WriteSubAttribute(L"spslant", L"4.5");
    ASSERT_EQ(handed.SpanCaleInitUpstream(&store, nullptr, ids[1]), 1);
    CSpanCale fresh;
    ASSERT_EQ(fresh.SpanCaleInitUpstream(&store, nullptr, ids[1]), 1);
    same(handed, fresh, "another span");
    EXPECT_EQ(handed.GetSlant(), 4.5);
  }
  {
    CSpanCale designed;
    ASSERT_EQ(designed.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
    CSpanCale handed;
    ASSERT_EQ(designed.SpanCaleUpDate(handed), 1);
    // Written after the update: the span's own set-up reads the store.
    Stored(ids[0])->WriteSubAttribute(L"spslant", L"9.5");
    ASSERT_EQ(handed.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
    EXPECT_EQ(handed.GetSlant(), 9.5);
  }
}

// The spans of a scan that name the same method share it once loaded, and it outlives the state
// that loaded it: a span freed first leaves the others' method whole.
TEST_F(DesignScanTest, SpansOfAScanShareTheirLoadedMethod) {
  const auto ids = Route3(L"1");
  dw::solver::CRouteCache cache;
  auto first = std::make_unique<CSpanCale>();
  CSpanCale second;
  ASSERT_EQ(first->SpanCaleInit(&store, nullptr, ids[0], false, false, &cache), 1);
  ASSERT_EQ(second.SpanCaleInit(&store, nullptr, ids[1], false, false, &cache), 1);
  ASSERT_NE(second.GetCalcStyle(), nullptr);
  EXPECT_EQ(first->GetCalcStyle(), second.GetCalcStyle());
  first.reset();
  EXPECT_EQ(second.GetCalcStyle()->GetMainTag(), L"qrrational");
  int32_t arrival = -1;
  EXPECT_EQ(second.GetQrArrTime(&arrival), 1);
  // Without a scan's cache each set-up loads its own.
  CSpanCale own;
  ASSERT_EQ(own.SpanCaleInit(&store, nullptr, ids[1], false, false), 1);
  EXPECT_NE(own.GetCalcStyle(), second.GetCalcStyle());
  int32_t ownArrival = -2;
  EXPECT_EQ(own.GetQrArrTime(&ownArrival), 1);
  EXPECT_EQ(ownArrival, arrival);
}

}  // namespace
}  // namespace dw::test
