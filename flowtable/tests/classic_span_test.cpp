// The SPAN line of the classic layout: its head (numbers, connections, manholes), the area
// columns, and the flow, section, cover and margin columns that settings switch or shape.
#include <gtest/gtest.h>

#include "flowtable/tests/classic_fixture.h"

namespace dw::test {
namespace {

// Three-span web shared by these tests: a test first writes attributes to stored records, then
// runs the classic writer and reads the SPAN lines back. With SpanUnit(true) line n belongs to
// main[n]; with SpanUnit(false) a whole route is one line. The combined web further down derives
// from this class.
class ClassicSpanTest : public ClassicTableTest {
 protected:
  // Takes the front of the id list unchecked, so the web must already have a calculation-digits
  // record. These digits round calculated flows and are separate from the sheet digits that
  // Digits() sets.
  CPipeObject* CalcDigits() {
    IdList calcs;
    store.GetCalcfigIdList(web, calcs);
    return store.GetCalcfigObjectOriginal(calcs.front());
  }
  CNode* UpperNode(int32_t span) {
    return store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(span)->GetUpperNodeId()));
  }
  CNode* LowerNode(int32_t span) {
    return store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(span)->GetLowerNodeId()));
  }
};

// Later spans carry "-" for route number and subnumber, whereas the connection in column 3 is
// absent, not dashed, until the last span. Column 780 counts the spans from 1.
TEST_F(ClassicSpanTest, HeadNumbersTheFirstSpanOnlyAndConnectsAtTheLast) {
  SpanUnit(true);
  store.GetRouteObjectOriginal(mainRoute)->WriteSubAttribute(L"subnum", L"S1");
  store.GetRouteObjectOriginal(mainRoute)->WriteSubAttribute(L"connectnum", L"Outfall");
  ASSERT_TRUE(RunClassic({mainRoute}));
  const std::vector<ClassicLine> spans = SpanLines(Lines());
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].Value(1), L"1");
  EXPECT_EQ(spans[0].Value(20), L"S1");
  EXPECT_EQ(spans[0].Value(780), L"1");
  EXPECT_EQ(spans[1].Value(1), L"-");
  EXPECT_EQ(spans[1].Value(20), L"-");
  EXPECT_EQ(spans[1].Value(780), L"2");
  EXPECT_FALSE(spans[0].Has(3));
  EXPECT_FALSE(spans[1].Has(3));
  EXPECT_EQ(spans[2].Value(3), L"Outfall");
  EXPECT_EQ(spans[2].Value(780), L"3");
}

TEST_F(ClassicSpanTest, RouteUnitTakesTheEndNodesManholeNumberAndTheFirstSpansComments) {
  UpperNode(main[0])->WriteSubAttribute(L"mholeno", L"M-1");
  UpperNode(main[0])->WriteSubAttribute(L"ndcommentf", L"top");
  // The first span's lower node gets a different number from the last span's, so the assertions
  // show which of the two nodes column 9 was read from.
  LowerNode(main[0])->WriteSubAttribute(L"mholeno", L"M-2");
  LowerNode(main[0])->WriteSubAttribute(L"ndcommentf", L"second");
  LowerNode(main[2])->WriteSubAttribute(L"mholeno", L"M-4");
  SpanUnit(false);
  ASSERT_TRUE(RunClassic({mainRoute}));
  const ClassicLine line = SpanLines(Lines()).front();
  EXPECT_EQ(line.Value(8), L"M-1");
  EXPECT_EQ(line.Value(907), L"top");
  EXPECT_EQ(line.Value(9), L"M-4");
  // The two lower-end columns part ways in route unit: the manhole number comes from the last
  // span's lower node, but the comment still comes from the first span's.
  EXPECT_EQ(line.Value(908), L"second");
  // Span unit: each span its own nodes.
  SpanUnit(true);
  ASSERT_TRUE(RunClassic({mainRoute}));
  EXPECT_EQ(SpanLines(Lines()).front().Value(9), L"M-2");
}

TEST_F(ClassicSpanTest, OfFiveRoutesFlowingInFourAreListedAndNeverTheRouteListedBefore) {
  std::vector<int32_t> inflowing;
  for (const wchar_t* number : {L"A", L"B", L"C", L"D", L"E"}) {
    // The branch route flows into the main route as well, so with these five there are six
    // candidates for the four columns 4 to 7.
    inflowing.push_back(Route(number));
    store.GetRouteObjectOriginal(inflowing.back())->SetConnectId(static_cast<uint32_t>(mainRoute));
  }
  SpanUnit(false);
  // The order matters: the branch is listed just before the main route and is therefore skipped,
  // leaving A to D in the columns and E without a place.
  ASSERT_TRUE(RunClassic({branchRoute, mainRoute}));
  ClassicLine line = SpanLines(Lines())[1];
  EXPECT_EQ(line.Value(4), L"A");
  EXPECT_EQ(line.Value(5), L"B");
  EXPECT_EQ(line.Value(6), L"C");
  EXPECT_EQ(line.Value(7), L"D");
  ASSERT_TRUE(RunClassic({mainRoute}));
  line = SpanLines(Lines())[0];
  // With no route listed before it, the branch "2" takes column 4 and pushes the others along, so
  // C is the last to fit.
  EXPECT_EQ(line.Value(4), L"2");
  EXPECT_EQ(line.Value(7), L"C");
}

TEST_F(ClassicSpanTest, RatioSetsWithoutAreaSetWriteZerosAndAddedAreaColumnsFollowTheSetting) {
  SpanUnit(true);
  ASSERT_TRUE(RunClassic({mainRoute}));
  ClassicLine line = SpanLines(Lines()).front();
  EXPECT_EQ(line.Value(300), L"0.15");
  // A ratio set without an area set still writes its column as zero here; in viewer mode the same
  // column is left out.
  EXPECT_EQ(line.Value(306), L"0.00");
  EXPECT_EQ(line.Value(326), L"0.00");
  for (int column : {12, 13, 17, 18, 882, 883}) EXPECT_TRUE(line.Has(column)) << column;
  sheet->WriteSubAttribute(L"sheetrarea", L"1");
  ASSERT_TRUE(RunClassic({mainRoute}));
  line = SpanLines(Lines()).front();
  for (int column : {12, 13, 17, 18, 882, 883}) EXPECT_FALSE(line.Has(column)) << column;
  // The setting removes only the six added columns; the plain area columns stay.
  EXPECT_TRUE(line.Has(10));
  EXPECT_TRUE(line.Has(16));
}

TEST_F(ClassicSpanTest, DesignFlowWithMarginAndWithoutFlow) {
  // The pipe's capacity margin of 20 % makes a room ratio of 1.2.
  std::wstring kind;
  CPipeObject* pipe = store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(L"P300", kind, nullptr)));
  for (const wchar_t* key : {L"penewmarginmng", L"penewmarginktr"}) pipe->WriteSubAttribute(key, L"20");
  SpanUnit(true);
  Digits(L"sfqufig", L"3");
  // Only the first span gets a flow; the others keep none, which supplies the no-flow case checked
  // on the second line.
  Stored(main[0])->WriteSubAttribute(L"spqrall", L"0.05");
  Stored(main[0])->WriteSubAttribute(L"spqu", L"0.06");
  ASSERT_TRUE(RunClassic({mainRoute}));
  std::vector<ClassicLine> spans = SpanLines(Lines());
  EXPECT_EQ(spans[0].Value(68), L"0.0500");
  // 0.06 over 0.05 is 1.2, giving 20 percent to spare in column 56 and 120 percent in column 57.
  EXPECT_EQ(spans[0].Value(56), L"20.0000000000");
  EXPECT_EQ(spans[0].Value(57), L"120.0000000000");
  // No flow (design flow 0, no minimum): both margins stand at a million.
  EXPECT_EQ(spans[1].Value(68), L"0.0000");
  // A zero flow cannot be divided by, so a fixed large number stands in for the ratio.
  EXPECT_EQ(spans[1].Value(56), L"1000000.0000000000");
  EXPECT_EQ(spans[1].Value(57), L"1000000.0000000000");
  EXPECT_EQ(spans[1].Value(100), L"0");
  sheet->WriteSubAttribute(L"sheetqrall", L"1");
  ASSERT_TRUE(RunClassic({mainRoute}));
  spans = SpanLines(Lines());
  // With the setting on, the design flow includes the margin: 0.05 x 1.2 = 0.06. Column 148 is
  // that flow times 3600, 216.
  EXPECT_EQ(spans[0].Value(68), L"0.0600");
  EXPECT_EQ(spans[0].Value(148), L"216.0000");
}

TEST_F(ClassicSpanTest, OpenBoxCoversAreLeftOutOnRequestAndSubSectionsOnlyWhenGiven) {
  // The box finds its section through the key KO, so "sekeyword" here and "obsectionkey" below
  // must match.
  store.CreateSection(2, KeyValueArray{CKeyValue(L"sekeyword", L"KO"), CKeyValue(L"sesheetmk", L"O")});
  store.CreateObox(KeyValueArray{CKeyValue(L"obname", L"O1"), CKeyValue(L"obsectionkey", L"KO"),
                                 CKeyValue(L"obtwidth", L"1.2"), CKeyValue(L"obbwidth", L"1.0"),
                                 CKeyValue(L"obheight", L"0.8")});
  Stored(main[0])->WriteSubAttribute(L"spsecrecname", L"O1");
  // The second span stays a pipe and alone gets a sub section, so one run shows both cases: no
  // covers and no sub section on the first line, both on the second.
  Stored(main[1])->WriteSubAttribute(L"spsecrecnamesub", L"P300");
  sheet->WriteSubAttribute(L"sheetoboxcover", L"1");
  SpanUnit(true);
  ASSERT_TRUE(RunClassic({mainRoute}));
  const std::vector<ClassicLine> spans = SpanLines(Lines());
  ASSERT_EQ(spans.size(), 3u);
  // Sizes given in metres are written in millimetres: bottom width 1.0 and height 0.8 here, top
  // width 1.2 in column 66.
  EXPECT_EQ(spans[0].Value(71), L"1000x800");
  EXPECT_EQ(spans[0].Value(66), L"1200");
  const int covers[] = {90, 91, 899, 900, 2100, 2101, 2102, 2103};
  for (int column : covers) {
    EXPECT_FALSE(spans[0].Has(column)) << column;
    EXPECT_TRUE(spans[1].Has(column)) << column;
  }
  for (int column = 884; column <= 889; ++column) {
    EXPECT_FALSE(spans[0].Has(column)) << column;
    EXPECT_TRUE(spans[1].Has(column)) << column;
  }
  EXPECT_EQ(spans[1].Value(888), L"KP300");
}

TEST_F(ClassicSpanTest, ViewerModeNamesTheObjectsAndLeavesOutTheConvertedTotalsAndMissingSets) {
  SpanUnit(true);
  {
    // The writer is built by hand because viewer mode has to be switched on before Output. The
    // block ends both the writer and the message scope before the file is read back.
    CUserInterfaceScope scope(ui);
    CClassicQtable writer(&store, Target(), {mainRoute}, false);
    writer.set_vdrainout(true);
    ASSERT_TRUE(writer.Output(false, sheet));
  }
  const std::vector<ClassicLine> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);  // three SPAN lines and the flow-to line, every column moved
  EXPECT_EQ(lines[0].Value(10781), L"SPAN");
  EXPECT_EQ(lines[0].Value(10910), std::to_wstring(web));
  EXPECT_EQ(lines[0].Value(10911), std::to_wstring(mainRoute));
  EXPECT_EQ(lines[0].Value(10912), std::to_wstring(main[0]));
  EXPECT_EQ(lines[0].Value(10914), std::to_wstring(Stored(main[0])->GetUpperNodeId()));
  EXPECT_EQ(lines[1].Value(10912), std::to_wstring(main[1]));
  // The previous route is that of the route loop's previous pass, so every group of the first
  // route names web and route.
  EXPECT_EQ(lines[1].Value(10911), std::to_wstring(mainRoute));
  for (const ClassicLine& line : lines)
    for (const auto& [column, value] : line.fields) {
      // Columns are checked after the move by 10000, so the range that must not appear is 786 to
      // 865 in normal numbering.
      EXPECT_GE(column, 10000) << column;
      EXPECT_FALSE(column >= 10786 && column <= 10865) << column;
    }
  EXPECT_TRUE(lines[0].Has(10300));   // ratio set 1 has its area set
  EXPECT_FALSE(lines[0].Has(10306));  // ratio set 7 has none
  // Comparing the whole field list also proves that the flow-to line carries nothing besides the
  // destination.
  EXPECT_EQ(lines[3].fields, (std::vector<std::pair<int, std::wstring>>{{10104, L"River"}}));
}

// Disposal types other than storm.
class CombinedClassicTest : public ClassicSpanTest {
 protected:
  int WebType() const override { return 3; }
  // A combined method: sewage per area on ratio set 1 beside the storm method.
  void SetUp() override {
    // The base set-up must run first: the ratio set and the spans changed below come from it, as
    // does the storm method QR1 that the combined method names.
    ClassicSpanTest::SetUp();
    store.GetRaitoSetObjectOriginal(static_cast<int32_t>(store.GetRaitoSetId(1)))
        ->WriteSubAttribute(L"rtsewageratio", L"0.5");
    store.CreateSvperarea(KeyValueArray{CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
    store.CreateCombi(
        KeyValueArray{CKeyValue(L"csname", L"CB"), CKeyValue(L"cssvname", L"SV1"), CKeyValue(L"csqrname", L"QR1")});
    // Both routes are switched, so no span is left on the storm method alone.
    for (const std::vector<int32_t>* route : {&main, &branch})
      for (int32_t span : *route) Stored(span)->WriteSubAttribute(L"calcstylename", L"CB");
  }
};

TEST_F(CombinedClassicTest, CombinedWebRoundsThePlannedFlowWithTheCombinedSewageDigits) {
  // The two digit settings differ on purpose: one decimal would turn 0.061725 into 0.1, three turn
  // it into 0.062, so the result tells which one was used.
  CalcDigits()->WriteSubAttribute(L"cfqrfig", L"1");
  CalcDigits()->WriteSubAttribute(L"cfmultisqfig", L"3");
  // The first span's own area: 0.12345 at sewage ratio 0.5 plans 0.061725.
  IdList sets;
  store.GetAreaSetIdList(main[0], sets);
  store.GetAreaSetObjectOriginal(sets.front())->WriteSubAttribute(L"asarea", L"0.12345");
  SpanUnit(true);
  ASSERT_TRUE(RunClassic({mainRoute})) << (Shown().empty() ? std::wstring() : Shown().front());
  const std::vector<ClassicLine> spans = SpanLines(Lines());
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].Value(67), L"0.0620");  // three decimals half up, not the one of "cfqrfig"
  // The conversion starts from the rounded flow: 0.062 x 3600 = 223.2, while the unrounded
  // 0.061725 would give 222.21.
  EXPECT_EQ(spans[0].Value(147), L"223.2000");
}

}  // namespace
}  // namespace dw::test
