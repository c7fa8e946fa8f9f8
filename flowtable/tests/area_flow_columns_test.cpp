// The area, rain, sewage and flow columns of the span record: converted areas left out on
// request, per-ratio-set columns only for the sets there are (and only sets 1 to 20), area-set
// texts of the route's first span, litres in the flow columns, empty ratio columns for a zero
// coefficient, and the minimum flow under the sewage and per-set flow columns.
#include <gtest/gtest.h>

#include "flowtable/tests/column_fixture.h"

namespace dw::test {
namespace {

class AreaColumnsTest : public ColumnTableTest {
 protected:
  void SetUp() override {
    ColumnTableTest::SetUp();
    Digits({{L"area", 2}, {L"arear", 2}, {L"qr", 3}});
  }
  void AreaSet(int32_t span, const wchar_t* number, const wchar_t* area) {
    store.CreateAreaSet(span, KeyValueArray{CKeyValue(L"asratiosetnum", number), CKeyValue(L"asarea", area)});
  }
  void RatioSet(const wchar_t* number, const wchar_t* rain) {
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", number), CKeyValue(L"rtrainratio", rain)});
  }
  static std::vector<std::wstring> Numbers(const std::vector<std::wstring>& texts) {
    std::vector<std::wstring> numbers;
    for (const std::wstring& t : texts) numbers.push_back(t.substr(0, t.find(L'=')));
    return numbers;
  }
};

TEST_F(AreaColumnsTest, ConvertedAreasAreLeftOutOnRequestButNotTheRainRatio) {
  const std::vector<int> converted{12, 1752, 1753, 882, 13, 883, 17, 18};
  TableRecord top = SpanRecords({mainRoute}).front();
  for (int c : converted) EXPECT_TRUE(top.Has(c)) << c;
  EXPECT_TRUE(top.Has(16));
  sheet->WriteSubAttribute(L"sheetrarea", L"1");
  top = SpanRecords({mainRoute}).front();
  for (int c : converted) EXPECT_FALSE(top.Has(c)) << c;
  EXPECT_TRUE(top.Has(16));
}

TEST_F(AreaColumnsTest, PerRatioSetColumnsOnlyForTheSetsThereAreAndOnlySetsOneToTwenty) {
  RatioSet(L"2", L"0.6");
  RatioSet(L"5", L"0.7");
  RatioSet(L"25", L"0.9");
  AreaSet(main[0], L"2", L"0.2");
  AreaSet(main[0], L"5", L"0.3");
  AreaSet(main[0], L"5", L"0.1");
  AreaSet(main[0], L"25", L"0.4");
  const TableRecord top = SpanRecords({mainRoute}).front();
  EXPECT_EQ(top.Value(300), L"0.15");
  EXPECT_EQ(top.Value(301), L"0.20");
  EXPECT_EQ(top.Value(304), L"0.30");  // the first set of a number
  EXPECT_FALSE(top.Has(302));
  EXPECT_FALSE(top.Has(303));
  EXPECT_EQ(top.Value(1668), L"0.15");
  // The rain-equivalent list sums the sets of a number: 5 = (0.3 + 0.1) x 0.7; no set 25.
  EXPECT_EQ(Numbers(All(top, 2065)), (std::vector<std::wstring>{L"1", L"2", L"5"}));
  EXPECT_EQ(All(top, 2065)[2], L"5=0.28");
  EXPECT_EQ(All(top, 2068).size(), 3u);
  // The set texts list every set of the span.
  EXPECT_EQ(All(top, 1800), (std::vector<std::wstring>{L"1=0.15", L"2=0.20", L"5=0.30", L"5=0.10", L"25=0.40"}));
}

TEST_F(AreaColumnsTest, AreaSetTextsOfTheRoutesFirstSpanOnlyUnlessTheWebListsEverySpan) {
  AreaSet(main[1], L"1", L"0.05");
  std::vector<TableRecord> spans = SpanRecords({mainRoute});
  EXPECT_EQ(All(spans[0], 1800), std::vector<std::wstring>{L"1=0.15"});
  EXPECT_TRUE(All(spans[1], 1800).empty());
  EXPECT_TRUE(All(spans[1], 1803).empty());
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbareasetflg", L"1");
  spans = SpanRecords({mainRoute});
  EXPECT_EQ(All(spans[1], 1800), std::vector<std::wstring>{L"1=0.05"});
}

TEST_F(AreaColumnsTest, LitresChangeTheFlowColumnsButNotTheirFixedUnitTwins) {
  const TableRecord plain = SpanRecords({mainRoute}).front();
  sheet->WriteSubAttribute(L"sheetqrfig", L"1");
  const TableRecord litres = SpanRecords({mainRoute}).front();
  ASSERT_NE(plain.Value(2037), L"0.000");
  EXPECT_EQ(plain.Value(51), plain.Value(2037));
  EXPECT_EQ(litres.Value(51), litres.Value(2038));
  EXPECT_EQ(litres.Value(2037), plain.Value(2037));
  EXPECT_EQ(litres.Value(2038), plain.Value(2038));
}

TEST_F(AreaColumnsTest, AZeroRunoffCoefficientWritesEmptyRatioColumns) {
  Digits({{L"rratio", 2}});
  IdList calcs;
  store.GetCalcfigIdList(web, calcs);
  store.GetCalcfigObjectOriginal(calcs.front())->WriteSubAttribute(L"cfrratiofig", L"2");
  const TableRecord before = SpanRecords({mainRoute}).front();
  EXPECT_EQ(before.Value(58), L"0.50");
  EXPECT_EQ(before.Value(108), L"0.50");
  // Every set moves to a ratio set that does not run off (set 1 stays the method's base).
  RatioSet(L"2", L"0");
  for (int32_t span : main) {
    IdList ids;
    store.GetAreaSetIdList(span, ids);
    for (int32_t id : ids) store.GetAreaSetObjectOriginal(id)->WriteSubAttribute(L"asratiosetnum", L"2");
    ids.clear();
    store.GetAreatsetIdList(span, ids);
    for (int32_t id : ids) store.GetAreatsetObjectOriginal(id)->WriteSubAttribute(L"atratiosetnum", L"2");
  }
  const TableRecord after = SpanRecords({mainRoute}).front();
  EXPECT_EQ(after.Value(58), L"");
  EXPECT_EQ(after.Value(108), L"");
  EXPECT_EQ(after.Value(1754), L"0.00");
}

TEST_F(AreaColumnsTest, TimeDifferenceByTheKindOfItsReference) {
  Digits({{L"time", 1}});
  CSpan* top = Stored(main[0]);
  top->WriteSubAttribute(L"sptimet", L"600");
  top->WriteSubAttribute(L"sptimeinref", L"420");
  Stored(main[1])->WriteSubAttribute(L"sptimet", L"300");
  const int32_t inflow = AreaFlow(true, mainRoute, L"1", {{L"1", L"0.1"}}, {CKeyValue(L"ararrivetime", L"4")});
  struct Case {
    const wchar_t* kind;
    int32_t reference;
    const wchar_t* minutes;
  };
  for (const Case& c : {Case{L"0", 0, L"3.0"},          // (600 - 420) s
                        Case{L"1", main[1], L"5.0"},    // (600 - 300) s
                        Case{L"2", inflow, L"6.0"},     // 600 s - 4 min
                        Case{L"1", 999999, L"(absent)"},  // no such span
                        Case{L"7", 0, L"(absent)"}}) {
    top->WriteSubAttribute(L"sptimetflg", c.kind);
    top->WriteSubAttributeInt(L"sptimetid", c.reference);
    EXPECT_EQ(SpanRecords({mainRoute}).front().Value(1756), c.minutes) << c.kind;
  }
}

class SewageColumnsTest : public SanitaryColumnTest {};

TEST_F(SewageColumnsTest, AreaBasedSewageHasNoPopulationFlowAndTheMinimumForTheSum) {
  const TableRecord top = SpanRecords({mainRoute}).front();
  EXPECT_EQ(top.Value(208), L"0.000");
  EXPECT_EQ(top.Value(209), L"0.001");
  EXPECT_FALSE(top.Has(41));
  sheet->WriteSubAttribute(L"sheetqrfig", L"1");
  EXPECT_EQ(SpanRecords({mainRoute}).front().Value(209), L"1.000");
}

TEST_F(SewageColumnsTest, EveryWrittenPerSetFlowIsAtLeastTheMinimumFlow) {
  const TableRecord top = SpanRecords({mainRoute}).front();
  int written = 0;
  for (const auto& [column, value] : top.fields) {
    if (column < 500 || column > 699) continue;
    ++written;
    EXPECT_GE(std::stod(value), 0.001) << column;
  }
  // Set 1's sewage, industrial, groundwater, channel and total flows.
  EXPECT_EQ(written, 5);
  EXPECT_EQ(top.Value(640), L"0.001");  // an area-based method has no industrial part
  EXPECT_EQ(All(top, 1802), std::vector<std::wstring>{L"1=" + top.Value(600)});
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"minqrset", L"0");
  EXPECT_EQ(SpanRecords({mainRoute}).front().Value(640), L"0.000");
}

}  // namespace
}  // namespace dw::test
