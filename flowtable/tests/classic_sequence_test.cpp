// The record section of the classic layout: which groups and flow-to lines a run writes in
// span unit and route unit, the area totals a group prints, and the runs that stop: their
// message, and the engineer's previous table left as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "flowtable/tests/classic_fixture.h"

namespace dw::test {
namespace {

using LineCodes = std::vector<std::wstring>;

TEST_F(ClassicTableTest, RouteUnitWritesOneSpanLinePerRouteWithTheTotalsUpToItsLastSpan) {
  AreaInflow(branchRoute, L"2", {{L"1", L"0.1"}});
  AreaInflow(mainRoute, L"3", {{L"1", L"0.4"}});
  SpanUnit(false);
  ASSERT_TRUE(RunClassic({branchRoute, mainRoute}));
  std::vector<ClassicLine> lines = Lines();
  // The branch flows into the main route listed next: no flow-to line after it.
  ASSERT_EQ(ClassicCodes(lines), (LineCodes{L"SPAN", L"SPAN", L"TO"}));
  EXPECT_EQ(lines[1].Value(1), L"1");
  EXPECT_EQ(lines[1].Value(780), L"1");
  EXPECT_EQ(lines[1].Value(45), L"120");    // the route's length
  EXPECT_EQ(lines[1].Value(105), L"2");     // spans after the first
  EXPECT_EQ(lines[1].Value(720), L"0.50");  // the branch's inflow and the main route's at span 3
  EXPECT_EQ(lines[1].Value(783), L"0.50");
  EXPECT_EQ(lines[2].Value(104), L"River");

  // Span unit: every span has its group, and its totals reach only as far as the span.
  SpanUnit(true);
  ASSERT_TRUE(RunClassic({mainRoute}));
  lines = Lines();
  ASSERT_EQ(ClassicCodes(lines), (LineCodes{L"SPAN", L"SPAN", L"SPAN", L"TO"}));
  EXPECT_EQ(lines[0].Value(720), L"0.10");
  EXPECT_EQ(lines[1].Value(720), L"0.10");
  EXPECT_EQ(lines[2].Value(720), L"0.50");
  EXPECT_FALSE(lines[0].Has(105));
  EXPECT_TRUE(ui.shownMessages.empty());
}

TEST_F(ClassicTableTest, SpanUnitFlowToLineFollowsARoutesLastRecordUnlessTheNextListedIsItsDestination) {
  SpanUnit(true);
  store.GetRouteObjectOriginal(branchRoute)->WriteSubAttribute(L"connectnum", L"1");
  ASSERT_TRUE(RunClassic({branchRoute, mainRoute}));
  EXPECT_EQ(ClassicCodes(Lines()), (LineCodes{L"SPAN", L"SPAN", L"SPAN", L"SPAN", L"SPAN", L"TO"}));
  // Listed the other way round, the branch's flow-to line names the route it joins.
  ASSERT_TRUE(RunClassic({mainRoute, branchRoute}));
  const std::vector<ClassicLine> lines = Lines();
  EXPECT_EQ(ClassicCodes(lines), (LineCodes{L"SPAN", L"SPAN", L"SPAN", L"TO", L"SPAN", L"SPAN", L"TO"}));
  EXPECT_EQ(lines[3].Value(104), L"River");
  EXPECT_EQ(lines[6].Value(104), L"1");
  // "sheettorec" 2 puts an empty line in its place, 0 nothing.
  sheet->WriteSubAttribute(L"sheettorec", L"2");
  ASSERT_TRUE(RunClassic({mainRoute}));
  EXPECT_EQ(ClassicCodes(Lines()), (LineCodes{L"SPAN", L"SPAN", L"SPAN", L""}));
  sheet->WriteSubAttribute(L"sheettorec", L"0");
  ASSERT_TRUE(RunClassic({mainRoute}));
  EXPECT_EQ(ClassicCodes(Lines()), (LineCodes{L"SPAN", L"SPAN", L"SPAN"}));
}

TEST_F(ClassicTableTest, FirstSpanWithoutSectionStopsTheWholeOutputInBothUnits) {
  Stored(main[0])->WriteSubAttribute(L"spsecrecname", L"");
  for (bool spanUnit : {true, false}) {
    SpanUnit(spanUnit);
    OldTable();
    ui.shownMessages.clear();
    EXPECT_FALSE(RunClassic({branchRoute, mainRoute}));
    EXPECT_EQ(Shown(), std::vector<std::wstring>{L"Section code is not specified."}) << spanUnit;
    EXPECT_EQ(Table(), "old table\r\n") << spanUnit;
  }
  // A span of no length stops it likewise.
  Stored(main[0])->WriteSubAttribute(L"spsecrecname", L"P300");
  Stored(main[2])->WriteSubAttribute(L"splength", L"0");
  SpanUnit(true);
  ui.shownMessages.clear();
  EXPECT_FALSE(RunClassic({mainRoute}));
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"Span length is invalid."});
  EXPECT_EQ(Table(), "old table\r\n");
}

TEST_F(ClassicTableTest, InflowsBeyondTheRouteAndRatioSetsOutOfRangeCountNowhere) {
  AreaInflow(branchRoute, L"3", {{L"1", L"0.3"}});  // the branch has two spans
  AreaInflow(branchRoute, L"0", {{L"1", L"0.6"}});  // no span 0
  AreaInflow(branchRoute, L"1", {{L"0", L"0.7"}, {L"21", L"0.8"}, {L"1", L"0.05"}});
  SpanUnit(false);
  ASSERT_TRUE(RunClassic({branchRoute}));
  const std::vector<ClassicLine> spans = SpanLines(Lines());
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].Value(720), L"0.05");
  EXPECT_EQ(spans[0].Value(783), L"0.05");
  for (int column = 721; column <= 739; ++column) EXPECT_EQ(spans[0].Value(column), L"0.00") << column;
}

TEST_F(ClassicTableTest, NextRouteListOfARouteWhoseEndNodeStartsTwoRoutes) {
  // The branch ends at the upper node of the main route's second span; a third route starts
  // there too.
  const int32_t third = Route(L"3");
  const uint32_t node = Stored(main[1])->GetUpperNodeId();
  store.CreateSpanNoarea(static_cast<int32_t>(node), Node(), third,
                         KeyValueArray{CKeyValue(L"splength", L"10"), CKeyValue(L"spno", L"1")});
  CClassicQtable writer(&store, Target(), {mainRoute}, false);
  IdList next;
  ASSERT_EQ(writer.get_NextRouteList(static_cast<uint32_t>(branchRoute), next), 2);
  std::vector<int32_t> sorted(next.begin(), next.end());
  std::sort(sorted.begin(), sorted.end());
  std::vector<int32_t> expected{mainRoute, third};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);
  EXPECT_EQ(writer.get_NextRouteList(static_cast<uint32_t>(mainRoute), next), 0);
  EXPECT_TRUE(next.empty());
}

// The totals kept per route give the numbers of the plain walk over every upstream route, on a
// web of three levels with inflows and outflows on each.
TEST_F(ClassicTableTest, KeptAreaTotalsWriteTheTablesOfThePlainWalk) {
  const int32_t twig = Route(L"3");
  const std::vector<int32_t> twigSpans =
      Spans(twig, {20.0, 15.0}, {CKeyValue(L"calcstylename", L"QR1"), CKeyValue(L"spsecrecname", L"P300")});
  for (int32_t span : twigSpans) Calculated(span, L"0.1");
  Stored(twigSpans.back())->SetLowerNodeId(Stored(branch[1])->GetUpperNodeId());
  store.GetRouteObjectOriginal(twig)->SetConnectId(static_cast<uint32_t>(branchRoute));
  store.CreateAreaSet(twigSpans[0], KeyValueArray{CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.12")});
  AreaInflow(twig, L"2", {{L"1", L"0.013"}});
  AreaInflow(branchRoute, L"1", {{L"1", L"0.111"}});
  AreaInflow(mainRoute, L"2", {{L"1", L"0.257"}});
  CAreaOutq* outflow = store.CreateAreaOutq(branchRoute, KeyValueArray{CKeyValue(L"aospannum", L"2")});
  IdList sets;
  store.GetOutareasetIdList(IdOf(outflow), sets);
  store.GetOutareasetObjectOriginal(sets.front())->WriteSubAttribute(L"oasratiosetnum", L"1");
  store.GetOutareasetObjectOriginal(sets.front())->WriteSubAttribute(L"oasareat", L"0.02");
  Digits(L"sfareafig", L"3");
  for (bool spanUnit : {true, false}) {
    SpanUnit(spanUnit);
    ASSERT_TRUE(RunClassic({twig, branchRoute, mainRoute}, "kept.csv", false));
    ASSERT_TRUE(RunClassic({twig, branchRoute, mainRoute}, "plain.csv", true));
    EXPECT_EQ(ReadWholeFile(folder / "kept.csv"), ReadWholeFile(folder / "plain.csv")) << spanUnit;
  }
  // And the totals are those of everything upstream: the main route's last group holds all
  // three inflows.
  const std::vector<ClassicLine> spans = SpanLines(Lines("kept.csv"));
  EXPECT_EQ(spans.back().Value(720), L"0.381");
}

// ---- runs that stop ----

TEST_F(ClassicTableTest, RouteWhoseSpansHaveNoOrderStopsWithAMessageNamingIt) {
  const int32_t empty = Route(L"9");
  OldTable();
  EXPECT_FALSE(RunClassic({mainRoute, empty}));
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"The spans of route [9] cannot be put in flow order."});
  EXPECT_EQ(Table(), "old table\r\n");
}

TEST_F(ClassicTableTest, GroupStoppingInsideItsLineLeavesNoTableAndNamesRouteAndSpan) {
  // The second span's section is not in the catalogue: its SPAN line stops at the section.
  Stored(main[1])->WriteSubAttribute(L"spsecrecname", L"NOSUCH");
  SpanUnit(true);
  OldTable();
  EXPECT_FALSE(RunClassic({mainRoute}));
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"The flow table could not be written at [1 / 2] (route / span)."});
  EXPECT_EQ(Table(), "old table\r\n");
  // Without an earlier table, no file is left behind.
  std::filesystem::remove(folder / "table.csv");
  EXPECT_FALSE(RunClassic({mainRoute}));
  EXPECT_FALSE(std::filesystem::exists(folder / "table.csv"));
}

TEST_F(ClassicTableTest, SpanOfAWebWithoutSheetDigitsFailsItsGroupAndLeavesNoFile) {
  // A second web whose sheet-digit record is gone, listed after the first web's route.
  const int32_t other = IdOf(store.CreateWeb(2, KeyValueArray{CKeyValue(L"webname", L"W2")}));
  const int32_t route = IdOf(store.CreateRoute(other, 0, KeyValueArray{CKeyValue(L"routenum", L"7")}));
  const int32_t span = IdOf(
      store.CreateSpanNoarea(Node(), Node(), route,
                             KeyValueArray{CKeyValue(L"splength", L"10"), CKeyValue(L"spno", L"1"),
                                           CKeyValue(L"spsecrecname", L"P300"), CKeyValue(L"calcstylename", L"QR1")}));
  Calculated(span, L"0.1");
  IdList sheets;
  store.GetSheetfigIdList(other, sheets);
  for (int32_t id : sheets) ASSERT_TRUE(store.DeleteSheetfigObject(id));
  SpanUnit(true);
  EXPECT_FALSE(RunClassic({mainRoute, route}));
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"The flow table could not be written at [7 / 1] (route / span)."});
  EXPECT_FALSE(std::filesystem::exists(folder / "table.csv"));
}

}  // namespace
}  // namespace dw::test
