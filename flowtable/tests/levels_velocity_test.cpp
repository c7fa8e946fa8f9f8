// The level and the velocity blocks of the span record: which ground the covers, depths and
// manhole depths refer to by the route's ground-level mode, the covers an open box leaves out,
// the drop column by unit, and the margin and capacity ratio with their cap, in span and route
// unit, and a route whose lengths sum to nothing.
#include <gtest/gtest.h>

#include "flowtable/tests/column_fixture.h"

namespace dw::test {
namespace {

// Checks number columns of the span record as formatted text. Two fixtures prepare the same base
// network, one with ground levels and inverts, the other with flows and capacities. A test then
// writes string attributes to the stored span, route, node or sheet and calls SpanRecords, which
// yields the records to compare. Those records are snapshots, so a test that changes an attribute
// has to call SpanRecords again to see its effect. GroundModeTest runs one body over three ground
// modes.
class LevelColumnsTest : public ColumnTableTest {
 protected:
  void SetUp() override {
    ColumnTableTest::SetUp();
    Digits({{L"ph", 3}, {L"dh", 3}, {L"bh", 3}, {L"cover", 3}, {L"pdepth", 3}, {L"mdepth", 3}});
    // Planned ground 20.0 over existing 19.0 at the top; inverts 15.0 falling 0.1 per span with
    // a drop of 0.1 at the second node; the calculation's own cover 3.5 and manhole depth 4.0.
    CSpan* top = Stored(main[0]);
    top->WriteSubAttribute(L"newgl", L"20.0");
    top->WriteSubAttribute(L"oldgl", L"19.0");
    top->WriteSubAttribute(L"uppercentinv", L"15.0");
    top->WriteSubAttribute(L"lowercentinv", L"14.9");
    top->WriteSubAttribute(L"uppercentcover", L"3.5");
    Stored(main[1])->WriteSubAttribute(L"uppercentinv", L"14.8");
    Stored(main[1])->WriteSubAttribute(L"lowercentinv", L"14.7");
    Stored(main[2])->WriteSubAttribute(L"uppercentinv", L"14.7");
    // The manhole depth belongs to the node at the span's upper end, so it is written there and
    // not on the span.
    store.GetNodeObjectOriginal(static_cast<int32_t>(top->GetUpperNodeId()))->WriteSubAttribute(L"mholedepth", L"4.0");
  }
};

// d 15.0, sd 0.35 (0.3 pipe, 0.05 wall), base bottom ub 14.95, H 20.0, Ho 19.0.
struct GroundMode {
  const wchar_t* mode;
  const wchar_t* plannedCover;   // 2100
  const wchar_t* existingCover;  // 2102
  const wchar_t* depth94;
  const wchar_t* plannedManhole;   // 2108
  const wchar_t* existingManhole;  // 2110
};

class GroundModeTest : public LevelColumnsTest, public ::testing::WithParamInterface<GroundMode> {};

TEST_P(GroundModeTest, CoversAndDepthsReferToTheGroundOfTheMode) {
  const GroundMode& g = GetParam();
  store.GetRouteObjectOriginal(mainRoute)->WriteSubAttribute(L"rtglmode", g.mode);
  const TableRecord top = SpanRecords({mainRoute}).front();
  EXPECT_EQ(top.Value(84), L"20.000");
  EXPECT_EQ(top.Value(86), L"19.000");
  EXPECT_EQ(top.Value(88), L"14.950");
  EXPECT_EQ(top.Value(90), L"3.500");
  // The calculation's own cover of 3.5 stands in the column of the ground the mode selects; the
  // other column is measured from its ground to the pipe top at 15.0 + 0.35 = 15.35. Mode 0 gives
  // 19.0 - 15.35 = 3.65 for the existing ground, modes 1 and 2 give 20.0 - 15.35 = 4.65 for the
  // planned ground.
  EXPECT_EQ(top.Value(2100), g.plannedCover);
  EXPECT_EQ(top.Value(2102), g.existingCover);
  // Measured to the base bottom: 20.0 - 14.95 = 5.05 in mode 1, 19.0 - 14.95 = 4.05 in modes 0 and
  // 2.
  EXPECT_EQ(top.Value(94), g.depth94);
  EXPECT_EQ(top.Value(2104), L"5.050");
  EXPECT_EQ(top.Value(2106), L"4.050");
  EXPECT_EQ(top.Value(96), L"4.000");
  // The stored depth of 4.0 is shifted by the ground difference of 1.0: mode 0 keeps 4.0 for
  // planned and gives 3.0 for existing, modes 1 and 2 give 5.0 and keep 4.0.
  EXPECT_EQ(top.Value(2108), g.plannedManhole);
  EXPECT_EQ(top.Value(2110), g.existingManhole);
}

// Depth 94 asks for G = 1 while the rest of the block asks for G != 0: a mode of 2 takes the
// existing ground there only.
INSTANTIATE_TEST_SUITE_P(Modes, GroundModeTest,
                         ::testing::Values(GroundMode{L"0", L"3.500", L"3.650", L"4.050", L"4.000", L"3.000"},
                                           GroundMode{L"1", L"4.650", L"3.500", L"5.050", L"5.000", L"4.000"},
                                           GroundMode{L"2", L"4.650", L"3.500", L"4.050", L"5.000", L"4.000"}),
                         [](const ::testing::TestParamInfo<GroundMode>& info) {
                           // The name comes from the row's position, which matches the mode only
                           // while the rows stay in the order 0, 1, 2. A fourth row would be named
                           // G2 again, and gtest requires unique names.
                           return "G" + std::to_string(info.index == 0 ? 0 : info.index == 1 ? 1 : 2);
                         });

TEST_F(LevelColumnsTest, DropIsARouteUnitsOnlyAndInCentimetresWhenAsked) {
  // The second span starts at the node with the drop, yet in span unit the column stays zero.
  EXPECT_EQ(SpanRecords({mainRoute})[1].Value(100), L"0.000");
  sheet->WriteSubAttribute(L"sheetouttype", L"0");
  // 14.9 at the end of the first span less 14.8 at the start of the second.
  EXPECT_EQ(SpanRecords({mainRoute}).front().Value(100), L"0.100");
  sheet->WriteSubAttribute(L"sheetgapfig", L"1");
  EXPECT_EQ(SpanRecords({mainRoute}).front().Value(100), L"10.000");
}

TEST_F(LevelColumnsTest, OpenBoxLeavesOutItsCoversWhenAskedButNotItsPipeSubSections) {
  OpenBox(L"OB", L"1.2", L"1.0", L"0.8");
  Stored(main[0])->WriteSubAttribute(L"spsecrecname", L"OB");
  Stored(main[0])->WriteSubAttribute(L"spsecrecnamesub", L"P300");
  const std::vector<int> covers{90, 91, 2100, 2101, 2102, 2103};
  TableRecord top = SpanRecords({mainRoute}).front();
  // Shows that the covers are present before the switch is set, so their absence below is due to
  // the switch alone.
  for (int c : covers) EXPECT_TRUE(top.Has(c)) << c;
  sheet->WriteSubAttribute(L"sheetoboxcover", L"1");
  top = SpanRecords({mainRoute}).front();
  for (int c : covers) EXPECT_FALSE(top.Has(c)) << c;
  EXPECT_TRUE(top.Has(899));
  EXPECT_TRUE(top.Has(900));
}

TEST_F(LevelColumnsTest, WaterLevelColumnsOnlyForSpansWithAWaterLevelCalculation) {
  CSpan* top = Stored(main[0]);
  top->WriteSubAttribute(L"mwhigh", L"15.5");
  top->WriteSubAttribute(L"mwlow", L"15.4");
  top->WriteSubAttribute(L"mwgradient", L"0.002");
  // The levels are already stored here; without the calculation flag the column is still left out.
  EXPECT_FALSE(SpanRecords({mainRoute}).front().Has(31));
  top->WriteSubAttribute(L"mwcalcflg", L"1");
  const TableRecord r = SpanRecords({mainRoute}).front();
  EXPECT_EQ(r.Value(31), L"2.000");  // per mille
  EXPECT_EQ(r.Value(32), L"0.100");
  EXPECT_EQ(r.Value(33), L"15.500");
  EXPECT_EQ(r.Value(34), L"15.400");
  EXPECT_EQ(r.Value(35), L"4.500");  // below the planned ground of 20.0
  // The fixture sets no ground for the lower end, so the expected value is taken from column 85 of
  // the same record.
  EXPECT_NEAR(std::stod(r.Value(36)), std::stod(r.Value(85)) - 15.4, 1e-9);  // lower-end ground
}

class VelocityColumnsTest : public ColumnTableTest {
 protected:
  void SetUp() override {
    ColumnTableTest::SetUp();
    // The three digits of the flow matter to the cases below: 0.0004 becomes 0.000 and 0.0104
    // becomes 0.010.
    Digits({{L"qr", 3}, {L"qu", 3}, {L"v", 3}, {L"wdepth", 3}});
  }
  void Flows(int32_t span, const wchar_t* total, const wchar_t* capacity) {
    Stored(span)->WriteSubAttribute(L"spqrall", total);
    Stored(span)->WriteSubAttribute(L"spqu", capacity);
  }
};

// Ratio is capacity / flow and margin is ratio less 100, both in percent: 0.025 / 0.010 gives 250
// and 150. In the second case the unrounded flow would give 0.05 / 0.0004 = 12 500 %, far below
// the cap, so reaching the cap proves that the rounded flow is used.
TEST_F(VelocityColumnsTest, MarginAndRatioAreCappedAndAFlowOfNothingGivesTheCap) {
  struct Case {
    const wchar_t* total;
    const wchar_t* capacity;
    const wchar_t* margin;
    const wchar_t* ratio;
  };
  for (const Case& c : {Case{L"0.010", L"0.025", L"150.0000000000", L"250.0000000000"},
                        Case{L"0.0004", L"0.05", L"1000000.0000000000", L"1000000.0000000000"},  // rounds to 0
                        Case{L"0.001", L"20", L"1000000.0000000000", L"1000000.0000000000"}}) {  // 1 999 900 %
    // All spans get the same flow and capacity, so one expected value holds for every column in
    // each list.
    for (int32_t span : main) Flows(span, c.total, c.capacity);
    const TableRecord top = SpanRecords({mainRoute}).front();
    for (int column : {56, 131, 132, 2092, 2093, 2094}) EXPECT_EQ(top.Value(column), c.margin) << c.total << " " << column;
    for (int column : {57, 133, 134, 2095, 2096, 2097}) EXPECT_EQ(top.Value(column), c.ratio) << c.total << " " << column;
    EXPECT_EQ(top.Value(2075), c.margin);
    EXPECT_EQ(top.Value(2076), c.ratio);
  }
}

TEST_F(VelocityColumnsTest, RouteUnitComparesTheExtremesWithTheUnroundedDesignFlow) {
  sheet->WriteSubAttribute(L"sheetouttype", L"0");
  const int32_t route = Route(L"9");
  const int32_t span =
      Spans(route, {10.0}, {CKeyValue(L"calcstylename", L"QR1"), CKeyValue(L"spsecrecname", L"P300")}).front();
  Calculated(span, L"0.1");
  // Chosen so that rounding shows: 0.026 / 0.0104 = 2.5 gives 150 and 250, while 0.026 / 0.010 =
  // 2.6 gives 160 and 260.
  Flows(span, L"0.0104", L"0.026");
  const TableRecord r = SpanRecords({route}).front();
  // 0.0104 is the design flow; the rounded total flow of the averages is 0.010.
  EXPECT_EQ(r.Value(2092), L"150.0000000000");
  EXPECT_EQ(r.Value(2093), L"150.0000000000");
  EXPECT_EQ(r.Value(2095), L"250.0000000000");
  EXPECT_EQ(r.Value(2094), L"160.0000000000");
  EXPECT_EQ(r.Value(2097), L"260.0000000000");
  EXPECT_EQ(r.Value(56), L"160.0000000000");
  EXPECT_EQ(r.Value(2086), L"0.026");
  EXPECT_EQ(r.Value(2088), L"0.026");
}

TEST_F(VelocityColumnsTest, ARouteWhoseLengthsSumToNothingAveragesToZero) {
  sheet->WriteSubAttribute(L"sheetouttype", L"0");
  const int32_t route = Route(L"9");
  // Lengths of 10 and -10 cancel out, so an average weighted by length would divide by zero.
  const std::vector<int32_t> spans =
      Spans(route, {10.0, -10.0}, {CKeyValue(L"calcstylename", L"QR1"), CKeyValue(L"spsecrecname", L"P300")});
  for (int32_t span : spans) {
    Calculated(span, L"0.1");
    Flows(span, L"0.010", L"0.025");
  }
  const TableRecord r = SpanRecords({route}).front();
  for (int column : {2071, 2073, 2074, 2082, 2088, 2091}) EXPECT_EQ(r.Value(column), L"0.000") << column;
  // The margins and ratios are zero here too, unlike the flow that rounds to zero in the capped
  // cases, which gives 1 000 000.
  for (int column : {2075, 2076, 2094, 2097}) EXPECT_EQ(r.Value(column), L"0.0000000000") << column;
}

}  // namespace
}  // namespace dw::test
