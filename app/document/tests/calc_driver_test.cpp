// The calculation commands: the web's stamp after each kind of run, what a cancelled dialog
// leaves, the order of the notices, and the display order and hints after a run.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/document/doc_calc.h"
#include "app/document/doc_files.h"
#include "app/document/doc_strings.h"
#include "app/document/tests/calc_fixture.h"
#include "base/app/user_interface.h"

namespace dw::doc::test {
namespace {

// Runs the document's calculation commands with scripted dialogs and a scripted engine, then
// checks what reaches the web record, the main frame and the views. Each test sets the dialog and
// engine answers first, because the engine copies its answer and results when the factory creates
// it. CalcProfile and SetSteppedJunction go through dialog and engine, while the ordering and
// insertion tests hand ApplyCalcResult its ids directly. The expected counts rest on the network
// from SetUp: route B with two spans and route A with three flowing into it, five spans in all.
class CalcDriver : public CalcTest {
 protected:
  void SetUp() override {
    m_web = Net().Web(L"W");
    m_lower = Net().Route(m_web, L"B", {30, 20});
    // Route A takes B's id as the route it joins, so B has to be built first.
    m_upper = Net().Route(m_web, L"A", {10, 10, 10}, m_lower, L"B");
    m_doc->SetCurWebId(m_web);
    m_settings.slave = false;
  }
  CWeb* Web() { return Store().GetWebObjectOriginal(m_web); }
  // An attribute that was never written reads as empty text, which the cancel test uses to show
  // that no stamp was made.
  std::wstring Attr(const wchar_t* key) { return Web()->GetSubAttribute(key); }
  int32_t m_web = 0;
  int32_t m_lower = 0;
  int32_t m_upper = 0;
};

// Mode 0 is the forward run and mode 1 the reverse one. An answer of 0 gives the odd state of a
// pair and any other tested answer, 1 or -1, the even one: a partial forward run answering -1 ends
// in state 4.
TEST_F(CalcDriver, StateByRunKindAndOutcome) {
  struct Case {
    int32_t mode;
    const wchar_t* partial;
    int32_t answer;
    const wchar_t* state;
  } const cases[] = {{0, L"0", 0, L"1"}, {0, L"0", 1, L"2"}, {0, L"1", 0, L"3"},
                     {0, L"1", -1, L"4"}, {1, L"", 0, L"5"}, {1, L"", 1, L"6"}};
  // 2026-03-04 12:34:56 UTC; the test's zone may differ, so the stamp is compared with the same
  // conversion of the one reading.
  m_now = 1772627696;
  // All runs write to the same web, but no two cases share a state, so a value left by the
  // previous run can't satisfy the check.
  for (const Case& c : cases) {
    m_dialogs.partial = c.partial;
    m_engineAnswer = c.answer;
    // The fixture's clock returns m_now plus the readings already taken. Starting again from 0
    // makes each run's first reading exactly m_now, as the stamp checks below need.
    m_clockReadings = 0;
    m_doc->Calc().CalcProfile(c.mode);
    EXPECT_EQ(c.state, Attr(L"wbcalsta")) << c.mode << " " << c.answer;
    EXPECT_EQ(1, m_clockReadings);
  }
  EXPECT_EQ(m_settings.GetProductVersion(), Attr(L"wblstver"));
  EXPECT_EQ(CDocFiles::FormatLocalTime(m_now, L"%Y/%m/%d"), Attr(L"wblstdate"));
  EXPECT_EQ(CDocFiles::FormatLocalTime(m_now, L"%H:%M"), Attr(L"wblsttime"));
  // One clear per run, including the three whose engine answer is not 0.
  EXPECT_EQ(6, m_window.clears);
  EXPECT_EQ((std::vector<std::wstring>{L"scan", L"scan", L"scan", L"scan", L"reverse", L"reverse"}), m_engineLog.runs);
}

TEST_F(CalcDriver, DateAndTimeComeFromOneReading) {
  // The last second of a day; a second reading would fall on the next day.
  std::tm day{};
  day.tm_year = 2026 - 1900;
  day.tm_mon = 11;
  day.tm_mday = 31;
  day.tm_hour = 23;
  day.tm_min = 59;
  day.tm_sec = 59;
  // A negative value lets mktime work out whether daylight saving applies on that day in the
  // test's zone.
  day.tm_isdst = -1;
  m_now = std::mktime(&day);
  m_doc->Calc().CalcProfile(0);
  EXPECT_EQ(L"2026/12/31", Attr(L"wblstdate"));
  EXPECT_EQ(L"23:59", Attr(L"wblsttime"));
}

TEST_F(CalcDriver, CancelledDialogWritesAndSendsNothing) {
  m_dialogs.ok = false;
  // Both attributes get a value beforehand, so a run that wrote despite the cancel could show up
  // as a change.
  Web()->WriteSubAttribute(L"wbcalsta", L"1");
  Web()->WriteSubAttribute(L"wbcalflg", L"16");
  for (const int32_t mode : {0, 1}) m_doc->Calc().CalcProfile(mode);
  EXPECT_EQ(2, m_dialogs.opened);
  EXPECT_TRUE(m_engineLog.runs.empty());
  EXPECT_EQ(L"1", Attr(L"wbcalsta"));
  EXPECT_EQ(L"16", Attr(L"wbcalflg"));
  EXPECT_TRUE(Attr(L"wblstver").empty());
  EXPECT_TRUE(Attr(L"wblstdate").empty());
  EXPECT_TRUE(m_views.events.empty());

  // No current web: not even the dialog.
  m_doc->SetCurWebId(0);
  m_doc->Calc().CalcProfile(0);
  // The count covers the whole test: still the two openings from the loop above.
  EXPECT_EQ(2, m_dialogs.opened);
}

TEST_F(CalcDriver, ForwardRunOpensTheDialogBlankAndPassesItsLogFile) {
  m_dialogs.logFile = L"/tmp/calc.log";
  m_settings.slave = true;
  m_doc->Calc().CalcProfile(0);
  ASSERT_EQ(1u, m_dialogs.shownScans.size());
  // The options as the dialog received them: the log file is still empty here although the script
  // answers with a path.
  const CCalcScanOptions& shown = m_dialogs.shownScans[0];
  EXPECT_FALSE(shown.partial);
  EXPECT_TRUE(shown.logFile.empty());
  EXPECT_EQ(-1, shown.messageFlags);
  EXPECT_EQ(L"/tmp/calc.log", m_engineLog.logFile);
  EXPECT_TRUE(m_engineLog.slave);
}

TEST_F(CalcDriver, ReverseRunFlagsAndOneHintPerSpan) {
  m_dialogs.reverseFlags = 0;
  m_dialogs.startRouteId = m_upper;
  m_doc->Calc().CalcProfile(1);  // "wbcalflg" empty: the dialog starts at 0
  m_dialogs.reverseFlags = 16;
  m_doc->Calc().CalcProfile(1);
  // The first run stores 0, so the second also opens at 0. Its answer of 16 is stored and becomes
  // the starting value of the third.
  EXPECT_EQ((std::vector<int32_t>{0, 0}), m_dialogs.shownReverseFlags);
  EXPECT_EQ(L"16", Attr(L"wbcalflg"));
  EXPECT_EQ(m_upper, m_engineLog.startRouteId);
  m_doc->Calc().CalcProfile(1);
  EXPECT_EQ(16, m_dialogs.shownReverseFlags.back());

  // Spans only, no order written, then the notice.
  m_views.Clear();
  m_doc->Calc().CalcProfile(1);
  // All five spans of the web are refreshed, B's two included, though the run starts at route A.
  std::vector<uint32_t> expected(5, kHintChanged | kHintSpan);
  EXPECT_EQ(expected, m_views.Codes(L"hint"));
  EXPECT_TRUE(SpanRecord(Net().Spans(m_upper)[0])->GetSubAttribute(L"order").empty());
  EXPECT_EQ(L"views", m_views.events.back().to);
}

TEST_F(CalcDriver, CalculatedReachesTheMainFrameThenTheViews) {
  m_doc->Calc().CalcProfile(0);
  ASSERT_GE(m_views.events.size(), 2u);
  const auto& last = m_views.events.back();
  const auto& before = m_views.events[m_views.events.size() - 2];
  EXPECT_EQ(L"main", before.to);
  EXPECT_EQ(0x534u, before.code);
  EXPECT_EQ(L"views", last.to);
  EXPECT_EQ(0x534u, last.code);

  // Without the main frame (no view port) nothing is sent anywhere.
  m_doc->SetViewPorts(nullptr, nullptr);
  m_views.Clear();
  m_doc->Calc().NotifyCalculated();
  EXPECT_TRUE(m_views.events.empty());
}

TEST_F(CalcDriver, OrderFollowsRoutesAndSpansAndTheFlowEndKeepsItsOwn) {
  const CSpan* last = SpanRecord(Net().Spans(m_lower).back());
  // Numbers go to each span's upper node. The lower node of B's last span is upper node to none,
  // so its 99 must survive.
  CNode* flowEnd = Store().GetNodeObjectOriginal(static_cast<int32_t>(last->GetLowerNodeId()));
  flowEnd->WriteSubAttribute(L"order", L"99");
  m_doc->Calc().ApplyCalcResult({});
  // Route B has "order" 1, route A 2: B's spans are 1, 2 and A's 3, 4, 5.
  std::vector<int32_t> spans = Net().Spans(m_lower);
  spans.insert(spans.end(), Net().Spans(m_upper).begin(), Net().Spans(m_upper).end());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const CSpan* span = SpanRecord(spans[i]);
    EXPECT_EQ(static_cast<int32_t>(i + 1), span->GetSubAttributeInt(L"order", 0));
    EXPECT_EQ(static_cast<int32_t>(i + 1),
              Store().GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()))->GetSubAttributeInt(L"order", 0));
  }
  EXPECT_EQ(L"99", flowEnd->GetSubAttribute(L"order"));
  std::vector<uint32_t> expected(5, kHintChanged | kHintSpan);
  expected.insert(expected.end(), 5, kHintChanged | kHintNode);
  // All span hints come before the first node hint.
  EXPECT_EQ(expected, m_views.Codes(L"hint"));
  for (std::size_t i = 0; i < spans.size(); ++i) EXPECT_EQ(spans[i], m_views.events[i].id);
}

TEST_F(CalcDriver, AddedSpanIsInsertedAfterItsFirstInflow) {
  const int32_t top = Net().Spans(m_upper)[0];        // nothing flows into it
  const int32_t joined = Net().Spans(m_lower)[0];     // A's last span flows into it
  const CSpan* inflow = SpanRecord(Net().Spans(m_upper).back());
  // The span without inflow is listed first, yet the first hint expected is for the joined one.
  m_results.addedSpans = {top, joined};
  m_results.laterals = {static_cast<int32_t>(Net().Lateral(m_upper, {})->GetObjectId())};
  m_results.routes = {m_upper};
  m_doc->Calc().ApplyCalcResult(m_results);
  const auto& e = m_views.events;
  ASSERT_GE(e.size(), 3u);
  EXPECT_EQ(kHintAdded | kHintSpan, e[0].code);
  EXPECT_EQ(joined, e[0].id);
  EXPECT_EQ(inflow, e[0].after);
  EXPECT_EQ(kHintAdded | kHintNode, e[1].code);
  EXPECT_EQ(static_cast<int32_t>(SpanRecord(joined)->GetUpperNodeId()), e[1].id);
  // The node goes after the upper node of the inflowing span, matching the span's own insertion
  // point.
  EXPECT_EQ(Store().GetNodeObjectOriginal(static_cast<int32_t>(inflow->GetUpperNodeId())), e[1].after);
  EXPECT_EQ(kHintChanged | kHintRoute, e[2].code);
  // The dependants come last.
  EXPECT_EQ(kHintChanged | kHintLateral, e.back().code);
  EXPECT_EQ(m_results.laterals.front(), e.back().id);
}

TEST_F(CalcDriver, AreaSetsAreOrderedOnlyWhereListedPerRoute) {
  CAreaSet* a = Net().AreaSet(Net().Spans(m_upper)[0], L"1", 1.0);
  CAreaSet* b = Net().AreaSet(Net().Spans(m_lower)[0], L"1", 1.0);
  a->WriteSubAttribute(L"order", L"7");
  b->WriteSubAttribute(L"order", L"8");
  m_doc->Calc().ApplyCalcResult({});
  EXPECT_EQ(L"7", a->GetSubAttribute(L"order"));
  EXPECT_EQ(L"8", b->GetSubAttribute(L"order"));
  const std::vector<uint32_t> codes = m_views.Codes(L"hint");
  EXPECT_EQ(codes.end(), std::find(codes.begin(), codes.end(), kHintChanged | kHintAreaSet));

  Web()->WriteSubAttribute(L"wbareasetflg", L"1");
  m_doc->Calc().ApplyCalcResult({});
  // A's area set was created first but gets 2: the order of the routes decides, not that of
  // creation.
  EXPECT_EQ(L"1", b->GetSubAttribute(L"order"));  // route B first
  EXPECT_EQ(L"2", a->GetSubAttribute(L"order"));
}

TEST_F(CalcDriver, SteppedJunction) {
  CScriptedUserInterface ui;
  // While the scope lives, messages go to the scripted interface, where the test can read them.
  CUserInterfaceScope scope(ui);
  m_dialogs.ok = false;
  EXPECT_FALSE(m_doc->Calc().SetSteppedJunction());
  EXPECT_TRUE(m_engineLog.runs.empty());
  EXPECT_TRUE(m_views.events.empty());
  EXPECT_FALSE(m_doc->IsModified());

  // A failed run says so and is applied all the same.
  m_dialogs.ok = true;
  m_engineAnswer = 1;
  EXPECT_TRUE(m_doc->Calc().SetSteppedJunction());
  ASSERT_EQ(1u, ui.shownMessages.size());
  EXPECT_EQ(LoadDocString(IDS_STAIRS_FAILED), ui.shownMessages[0].text);
  // Guards the comparison above, which would also hold if both texts were empty.
  EXPECT_FALSE(ui.shownMessages[0].text.empty());
  EXPECT_EQ(std::vector<std::wstring>{L"stairs"}, m_engineLog.runs);
  // Five spans and five upper nodes, the same refresh as for a result without ids.
  EXPECT_EQ(10u, m_views.Codes(L"hint").size());
  EXPECT_TRUE(m_doc->IsModified());
}

}  // namespace
}  // namespace dw::doc::test
