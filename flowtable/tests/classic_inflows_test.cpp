// The inflow and outflow records of the classic layout: records of their own when their setting
// is on, leading fields of the SPAN line when it is off, and the out text of column 102.
#include <gtest/gtest.h>

#include "flowtable/tests/classic_fixture.h"

namespace dw::test {
namespace {

class ClassicInflowTest : public ClassicTableTest {
 protected:
  CPipeObject* MainFixedInflow() {
    IdList ids;
    store.GetFixInqIdList(mainRoute, ids);
    return store.GetFixInqObjectOriginal(ids.front());
  }
  // The first `count` fields of the line.
  static std::vector<std::pair<int, std::wstring>> Leading(const ClassicLine& line, size_t count) {
    return {line.fields.begin(),
            line.fields.begin() + static_cast<std::ptrdiff_t>(std::min(count, line.fields.size()))};
  }
};

using ClassicFields = std::vector<std::pair<int, std::wstring>>;
using LineCodeList = std::vector<std::wstring>;

TEST_F(ClassicInflowTest, FixedInflowOfZeroWritesNoRecordEvenWithItsRecordOn) {
  sheet->WriteSubAttribute(L"sheetfinqrec", L"1");
  SpanUnit(true);
  MainFixedInflow()->WriteSubAttribute(L"fxinq", L"0");
  ASSERT_TRUE(RunClassic({mainRoute}));
  std::vector<ClassicLine> lines = Lines();
  EXPECT_EQ(ClassicCodes(lines), (LineCodeList{L"SPAN", L"SPAN", L"SPAN", L"TO"}));
  EXPECT_FALSE(lines[0].Has(69));
  // The branch's inflow of 0.02 has its record: code, empty column 1, the two flows.
  ASSERT_TRUE(RunClassic({branchRoute}));
  lines = Lines();
  ASSERT_EQ(ClassicCodes(lines), (LineCodeList{L"FIXINQ", L"SPAN", L"SPAN", L"TO"}));
  EXPECT_EQ(lines[0].fields, (ClassicFields{{781, L"FIXINQ"}, {1, L""}, {69, L"0.0200"}, {149, L"72.0000"}}));
  // With its record on, the inflow's columns are not repeated in the SPAN line.
  EXPECT_FALSE(lines[1].Has(69));
}

TEST_F(ClassicInflowTest, RecordOffPutsEachInflowsColumnsFirstInTheSpanLine) {
  SpanUnit(true);
  MainFixedInflow()->WriteSubAttribute(L"fxinq", L"0.5");
  store.CreateFixInq(mainRoute, KeyValueArray{CKeyValue(L"fxspannum", L"1"), CKeyValue(L"fxinq", L"0.25")});
  ASSERT_TRUE(RunClassic({mainRoute}));
  std::vector<ClassicLine> lines = Lines();
  ASSERT_EQ(ClassicCodes(lines), (LineCodeList{L"SPAN", L"SPAN", L"SPAN", L"TO"}));
  EXPECT_EQ(Leading(lines[0], 4),
            (ClassicFields{{69, L"0.5000"}, {149, L"1800.0000"}, {69, L"0.2500"}, {149, L"900.0000"}}));
  EXPECT_GT(lines[0].Position(781), 3);
  // The span's own volume column is the sum of its fixed inflows; the next span has none.
  EXPECT_EQ(lines[0].All(69).back(), L"0.7500");
  EXPECT_FALSE(lines[1].Has(69));
  // In litres.
  sheet->WriteSubAttribute(L"sheetqrfig", L"1");
  ASSERT_TRUE(RunClassic({mainRoute}));
  lines = Lines();
  EXPECT_EQ(Leading(lines[0], 2), (ClassicFields{{69, L"500.0000"}, {149, L"1800000.0000"}}));
}

TEST_F(ClassicInflowTest, TwoAreaInflowsWithTextsGiveColumn102TheFirstTextOnlyWhenTheirRecordIsOff) {
  SpanUnit(true);
  AreaInflow(mainRoute, L"1", {{L"1", L"0.3"}}, L"Park");
  AreaInflow(mainRoute, L"1", {{L"1", L"0.4"}}, L"School");
  ASSERT_TRUE(RunClassic({mainRoute}));
  std::vector<ClassicLine> lines = Lines();
  ASSERT_EQ(lines[0].Code(), L"SPAN");
  EXPECT_EQ(lines[0].All(102), std::vector<std::wstring>{L"Park"});
  EXPECT_EQ(lines[0].All(26), (std::vector<std::wstring>{L"0.30", L"0.40"}));  // both inflows' columns lead
  EXPECT_LT(lines[0].Position(26), lines[0].Position(781));
  EXPECT_FALSE(lines[1].Has(102));
  // With their record on, each record carries its own text and the SPAN line none.
  sheet->WriteSubAttribute(L"sheetoinqrec", L"1");
  IdList calcs;
  store.GetCalcfigIdList(web, calcs);
  store.GetCalcfigObjectOriginal(calcs.front())->WriteSubAttribute(L"cfarearfig", L"3");
  ASSERT_TRUE(RunClassic({mainRoute}));
  lines = Lines();
  ASSERT_EQ(ClassicCodes(lines), (LineCodeList{L"AREAINQ", L"AREAINQ", L"SPAN", L"SPAN", L"SPAN", L"TO"}));
  EXPECT_EQ(lines[0].Value(102), L"Park");
  EXPECT_EQ(lines[1].Value(102), L"School");
  EXPECT_EQ(lines[0].Value(27), L"0.300");  // 0.3 at ratio 0.5 over the method's base 0.5
  EXPECT_EQ(lines[1].Value(27), L"0.400");
  EXPECT_FALSE(lines[2].Has(102));
}

TEST_F(ClassicInflowTest, OutflowRecordWritesItsTextInColumn117) {
  SpanUnit(true);
  sheet->WriteSubAttribute(L"sheetoutqrec", L"1");
  store.CreateOutq(mainRoute, KeyValueArray{CKeyValue(L"oqspannum", L"2"), CKeyValue(L"oqoutq", L"0.01"),
                                            CKeyValue(L"oqouttext", L"To plant")});
  ASSERT_TRUE(RunClassic({mainRoute}));
  std::vector<ClassicLine> lines = Lines();
  ASSERT_EQ(ClassicCodes(lines), (LineCodeList{L"SPAN", L"OUTQ", L"SPAN", L"SPAN", L"TO"}));
  EXPECT_EQ(lines[1].fields, (ClassicFields{{781, L"OUTQ"}, {1, L""}, {115, L"0.0100"}, {117, L"To plant"}}));
  // Record off: the flow leads the SPAN line and the text goes to its column 102.
  sheet->WriteSubAttribute(L"sheetoutqrec", L"0");
  ASSERT_TRUE(RunClassic({mainRoute}));
  lines = Lines();
  EXPECT_EQ(Leading(lines[1], 1), (ClassicFields{{115, L"0.0100"}}));
  EXPECT_EQ(lines[1].Value(102), L"To plant");
  EXPECT_FALSE(lines[1].Has(117));
}

TEST_F(ClassicInflowTest, AreaSetNumbered25WritesNoColumnAndDoesNotCountInTheInflowsArea) {
  SpanUnit(true);
  sheet->WriteSubAttribute(L"sheetoinqrec", L"1");
  AreaInflow(mainRoute, L"1", {{L"1", L"0.3"}, {L"25", L"0.9"}});
  ASSERT_TRUE(RunClassic({mainRoute}));
  const std::vector<ClassicLine> lines = Lines();
  ASSERT_EQ(lines[0].Code(), L"AREAINQ");
  EXPECT_EQ(lines[0].Value(700), L"0.30");
  for (int column = 701; column <= 799; ++column) {
    if (column == 740 || column == 781) continue;
    EXPECT_FALSE(lines[0].Has(column)) << column;
  }
  EXPECT_EQ(lines[0].Value(26), L"0.30");
}

TEST_F(ClassicInflowTest, MountainInflowsLeadTheSpanLineAndCountInTheTotalsBelow) {
  SpanUnit(true);
  IdList calcs;
  store.GetCalcfigIdList(web, calcs);
  store.GetCalcfigObjectOriginal(calcs.front())->WriteSubAttribute(L"cfarearfig", L"3");
  store.CreateMountInq(branchRoute, KeyValueArray{CKeyValue(L"mtspannum", L"2"), CKeyValue(L"mtarea", L"0.2"),
                                                  CKeyValue(L"mtrainratio", L"0.5"), CKeyValue(L"mtslant", L"12"),
                                                  CKeyValue(L"mtlength", L"80")});
  ASSERT_TRUE(RunClassic({branchRoute, mainRoute}));
  const std::vector<ClassicLine> spans = SpanLines(Lines());
  ASSERT_EQ(spans.size(), 5u);
  // The branch's second span: route number, area, converted area (0.2 x 0.5 over the base 0.5),
  // slope and length, then the total of mountain inflows so far.
  EXPECT_EQ(Leading(spans[1], 6),
            (ClassicFields{{2, L"2"}, {14, L"0.20"}, {784, L"0.200"}, {106, L"12"}, {107, L"80"}, {785, L"0.200"}}));
  EXPECT_EQ(spans[1].Value(879), L"0.20");
  EXPECT_EQ(spans[0].Value(785), L"0.000");
  // Below the branch every group carries it in its totals, none lists it again.
  EXPECT_EQ(spans[2].Value(785), L"0.200");
  EXPECT_FALSE(spans[2].Has(784));
}

}  // namespace
}  // namespace dw::test
