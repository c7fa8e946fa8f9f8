// The band objects that read values from the records: ground levels, drops and steps, manhole
// numbers and span attributes, flows and water depths, interval texts; on the fixture's trunk
// (three spans of 30 m from paper x 40 to 220), every manhole shown and none of code zero unless
// a case says otherwise.
#include <gtest/gtest.h>

#include "band_drawer_fixture.h"
#include "drawing/drawing_module.h"
#include "records/kinds/record_classes.h"

using namespace dw::drawing::test;

namespace {

using ValueTexts = std::vector<std::wstring>;

class ValueBandObjectTest : public DrawerFixtureTest {
 protected:
  void SetUp() override {
    DrawerFixtureTest::SetUp();
    for (size_t i = 0; i < 4; ++i) NodeKeys(i, {{L"manholecode", L"1"}});
  }
  void NodeKeys(size_t i, Attributes keys) { WriteAll(Node(i), keys); }
  void Figures(Attributes keys) { AddFigures(store, w.web, keys); }
  ValueTexts DrawBand(int type, Attributes keys = {}, std::vector<double>* xs = nullptr) {
    RemoveBelts(store);
    CDrawbeltdat* band = Band(type, {{L"dbddrawmode", L"2"}, {L"dbdmmin", L"1"}, {L"dbdgcin", L"0"}});
    WriteAll(band, keys);
    BandPage page;
    EXPECT_TRUE(Draw(page)) << type;
    if (xs != nullptr) *xs = TextXs(page);
    return Texts(page);
  }
  void Range(size_t span, const wchar_t* start, const wchar_t* end, const wchar_t* text) {
    store.CreateDrawbelttx(w.web, {CKeyValue(L"dbtspanid", std::to_wstring(w.trunkSpans[span])),
                                   CKeyValue(L"dbttxnum", L"2"), CKeyValue(L"dbtmode", L"0"),
                                   CKeyValue(L"dbtstdist", start), CKeyValue(L"dbtenddist", end),
                                   CKeyValue(L"dbttext", text)});
  }
};

TEST_F(ValueBandObjectTest, GroundLevelsFromSpansNodesAndChangePoints) {
  Figures({{L"dfdhfig", L"2"}, {L"dfdhmode", L"0"}});
  for (size_t i = 0; i < 3; ++i) {
    SpanKey(i, L"newgl", std::to_wstring(10 + i));
    SpanKey(i, L"oldgl", std::to_wstring(9 + i));
  }
  NodeKeys(3, {{L"ndnewgl", L"13"}, {L"ndoldgl", L"12"}});
  {
    // The trunk goes on below the row in its fourth span (planned 13.0, existing 12.8): the
    // row's last manhole shows that span's ground, as the next row's first manhole does.
    SCOPED_TRACE("planned ground, one line: the last manhole reads the span below it");
    EXPECT_EQ((ValueTexts{L"10.00", L"11.00", L"12.00", L"13.00"}), DrawBand(10));
  }
  {
    SCOPED_TRACE("existing ground with the planned under it");
    const ValueTexts texts = DrawBand(11, {{L"dbdflg4", L"1"}, {L"dbdftext2", L"("}, {L"dbdatext2", L")"}});
    EXPECT_EQ((ValueTexts{L"(10.00)", L"9.00", L"(11.00)", L"10.00", L"(12.00)", L"11.00", L"(13.00)", L"12.80"}),
              texts);
  }
  {
    // The fixture's change points: planned 14.6 at 10 m of the first span, existing 13.5 at 12 m
    // of the second, both 13.9 at 15 m of the third.
    SCOPED_TRACE("change points: a planned point's second line is the existing ground there");
    const ValueTexts texts = DrawBand(10, {{L"dbdflg4", L"1"}, {L"dbdgcin", L"1"}});
    // The page levels the points with the spans' ground before it draws: each shows its record's
    // level as the page left it.
    std::wstring planned, both;
    dw::RecordPtrList<CGlChange> points;
    ASSERT_TRUE(store.GetGlChangeObjectListAll(points));
    for (const CGlChange* point : points) {
      const std::wstring level = dw::FormatW(L"%.2f", point->GetSubAttributeDouble(L"glelev", 0));
      if (point->GetSubAttributeInt(L"gltype", 0) == 0) planned = level;
      if (point->GetSubAttributeInt(L"gltype", 0) == 2) both = level;
    }
    EXPECT_EQ((ValueTexts{L"9.00", L"10.00", L"9.33", planned, L"10.00", L"11.00", L"11.00", L"12.00", both, both,
                          L"12.80", L"13.00"}),
              texts);
  }
  {
    // Where the flow path ends, the node's own ground stands there.
    SCOPED_TRACE("existing ground at the end of the flow path: the node's");
    Row(w.trunkSpans[3], w.trunkSpans.back(), L"0", 40, 40 + 60.0 * static_cast<double>(w.trunkSpans.size() - 3));
    WriteAll(store.GetNodeObjectOriginal(static_cast<int32_t>(Span(w.trunkSpans.size() - 1)->GetLowerNodeId())),
             {{L"ndnewgl", L"11.5"}, {L"ndoldgl", L"11.25"}});
    const ValueTexts texts = DrawBand(11);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(L"11.25", texts.back());
  }
}

TEST_F(ValueBandObjectTest, DropsFallOverTheirSpanAndStepsAtTheManhole) {
  Figures({{L"dfphfig", L"2"}, {L"dfphmode", L"0"}});
  const wchar_t* inverts[3][2] = {{L"12.50", L"12.38"}, {L"12.38", L"12.45"}, {L"12.40", L"12.30"}};
  for (size_t i = 0; i < 3; ++i) {
    SpanKey(i, L"uppercentinv", inverts[i][0]);
    SpanKey(i, L"lowercentinv", inverts[i][1]);
  }
  std::vector<double> xs;
  EXPECT_EQ((ValueTexts{L"0.12", L"-0.07", L"0.10"}), DrawBand(21, {}, &xs));
  EXPECT_EQ((std::vector<double>{70, 130, 190}), xs);
  // Without the intermediate manholes one fall over the whole stretch: the whole trunk of six
  // spans (180 mm at 1:500) between its two route ends.
  Row(w.trunkSpans[0], w.trunkSpans[5], L"0", 40, 400);
  SpanKey(5, L"lowercentinv", L"12.00");
  EXPECT_EQ((ValueTexts{L"0.50"}), DrawBand(21, {{L"dbdmmin", L"0"}}, &xs));
  EXPECT_EQ((std::vector<double>{220}), xs);
  Row(w.trunkSpans[0], w.trunkSpans[2]);
  // No pipe flows into the trunk's first manhole: its step is 0.
  const ValueTexts steps = DrawBand(22);
  ASSERT_EQ(4u, steps.size());
  EXPECT_EQ(L"0.00", steps.front());
}

TEST_F(ValueBandObjectTest, ManholeNumbersAndSubsidyTexts) {
  NodeKeys(0, {{L"mholeno", L"M0"}, {L"ndtype", L"0"}});
  NodeKeys(1, {{L"mholeno", L"M1"}, {L"ndtype", L"1"}});
  NodeKeys(3, {{L"mholeno", L"M3"}, {L"ndtype", L"0"}});
  EXPECT_EQ((ValueTexts{L"<M0>", L"[M1]", L"<M3>"}),
            DrawBand(32, {{L"dbdftext1", L"<"}, {L"dbdatext1", L">"}, {L"dbdftext2", L"["}, {L"dbdatext2", L"]"}}));
  SpanKey(0, L"spattrib", L"1");
  SpanKey(1, L"spattrib", L"1");
  SpanKey(2, L"spattrib", L"2");
  std::vector<double> xs;
  // Equal neighbours joined; a value other than 0 and 1 writes only the blank that keeps its cell.
  EXPECT_EQ((ValueTexts{dw::drawing::LoadDrawingString(189), L" "}), DrawBand(44, {{L"dbdftext1", L"S"}}, &xs));
  EXPECT_EQ((std::vector<double>{100, 190}), xs);
}

TEST_F(ValueBandObjectTest, FlowsCarryOverCodeZeroManholes) {
  Figures({{L"dfqrfig", L"3"}, {L"dfqufig", L"3"}});
  Format()->WriteSubAttribute(L"drawcodezeromhole", L"0");
  NodeKeys(1, {{L"manholecode", L""}});
  NodeKeys(2, {{L"manholecode", L"0"}});
  for (size_t i = 0; i < 3; ++i) {
    SpanKey(i, L"spqrall", std::to_wstring(1 + i));
    SpanKey(i, L"spqu", std::to_wstring(0.1 * static_cast<double>(1 + i)));
  }
  std::vector<double> xs;
  // Over M1 to M2: runoff the span leaving the second code-zero manhole, flow the first's.
  EXPECT_EQ((ValueTexts{L"3.000"}), DrawBand(25, {}, &xs));
  EXPECT_EQ((std::vector<double>{130}), xs);
  EXPECT_EQ((ValueTexts{L"0.200"}), DrawBand(24));
}

TEST_F(ValueBandObjectTest, WaterLevelsAtBothSidesOfAManhole) {
  Figures({{L"dfwdepthfig", L"2"}});
  Row(w.trunkSpans[0], w.trunkSpans[1]);
  const wchar_t* levels[2][2] = {{L"1.5", L"1.23"}, {L"1.23", L"1.1"}};
  for (size_t i = 0; i < 2; ++i)
    WriteAll(Span(i), {{L"mwhigh", levels[i][0]}, {L"mwlow", levels[i][1]}, {L"mwcalcflg", L"1"}});
  EXPECT_EQ((ValueTexts{L"1.50", L"1.23", L"1.10"}), DrawBand(26, {{L"dbdflg1", L"1"}}));
  SpanKey(1, L"mwhigh", L"1.2");
  const ValueTexts two = DrawBand(26, {{L"dbdflg1", L"1"}});
  EXPECT_EQ(4u, two.size());
  SpanKey(1, L"mwcalcflg", L"0");
  EXPECT_EQ((ValueTexts{L"1.50", L"1.23"}), DrawBand(26, {{L"dbdflg1", L"1"}}));
}

TEST_F(ValueBandObjectTest, IntervalTextsJoinAndMeasureTheirStretch) {
  Figures({{L"dfroutelenfig", L"2"}, {L"dfroutelenmode", L"0"}});
  Range(0, L"0", L"20", L"A");
  Range(0, L"20", L"30", L"A");
  Range(1, L"0", L"10", L"B");
  Range(2, L"0", L"15", L"[M:DLTXSECTIONLENG]");
  Range(2, L"20", L"30", L"[M:KUKANLENG]");
  std::vector<double> xs;
  EXPECT_EQ((ValueTexts{L"A", L"B", L"15.00", L"[M:KUKANLENG]"}), DrawBand(45, {{L"dbdkdgrnum", L"2"}}, &xs));
  EXPECT_EQ((std::vector<double>{70, 110, 175, 210}), xs);
  // The prefix stands before the text and again before the number.
  const ValueTexts prefixed = DrawBand(45, {{L"dbdkdgrnum", L"2"}, {L"dbdftext1", L"L="}});
  ASSERT_EQ(4u, prefixed.size());
  EXPECT_EQ(L"L=L=15.00", prefixed[2]);
}

TEST_F(ValueBandObjectTest, AVacuumPageMeasuresTheIntervalPlaceholderToo) {
  Figures({{L"dfroutelenfig", L"1"}, {L"dfroutelenmode", L"0"}});
  Range(2, L"20", L"30", L"[M:KUKANLENG]");
  RemoveBelts(store);
  Band(45, {{L"dbddrawmode", L"2"}, {L"dbdkdgrnum", L"2"}});
  BandPage page;
  page.set_vdrainout();
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((ValueTexts{L"10.0"}), Texts(page));
}

}  // namespace

namespace {

TEST_F(ValueBandObjectTest, InformationTextsResolveTheirUpperCasedTemplate) {
  const wchar_t* codes[] = {L"11", L"12", L"13", L"14"};
  for (size_t i = 0; i < 4; ++i) NodeKeys(i, {{L"manholecode", codes[i]}});
  // An empty template is the manhole code, the last manhole's included.
  EXPECT_EQ((ValueTexts{L"11", L"12", L"13", L"14"}), DrawBand(47));
  EXPECT_EQ((ValueTexts{L"<11>", L"<12>", L"<13>", L"<14>"}), DrawBand(47, {{L"dbdftext1", L"  <[m:mhcode]> "}}));
  // Span information: nothing without a template; equal neighbours once over their run.
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"spcommentf", i < 2 ? L"A" : L"B");
  EXPECT_TRUE(DrawBand(48).empty());
  std::vector<double> xs;
  EXPECT_EQ((ValueTexts{L"A", L"B"}), DrawBand(48, {{L"dbdftext1", L"[M:SCOMMENT]"}}, &xs));
  EXPECT_EQ((std::vector<double>{100, 190}), xs);
}

// A manhole's ground in the information band is that of the span leaving it; the web's flow end
// has none and shows its own. The flow end is found once per band pass: a page run's second
// page, and a page drawn alone, say the same.
TEST_F(ValueBandObjectTest, InformationTextsKnowTheWebsFlowEnd) {
  Figures({{L"dfdhfig", L"2"}, {L"dfdhmode", L"0"}});
  Row(w.trunkSpans[0], w.trunkSpans[5], L"0", 40, 400);
  for (size_t i = 0; i < 6; ++i) SpanKey(i, L"newgl", std::to_wstring(20 + i));
  const CSpan* last = store.GetSpanObjectOriginal(w.trunkSpans[5]);
  store.GetNodeObjectOriginal(static_cast<int32_t>(last->GetLowerNodeId()))->WriteSubAttribute(L"ndnewgl", L"9.5");
  const ValueTexts expected{L"20.00", L"21.00", L"22.00", L"23.00", L"24.00", L"25.00", L"9.50"};
  EXPECT_EQ(expected, DrawBand(47, {{L"dbdftext1", L"[M:NDNEWGL]"}}));
  BandPage page;
  CProfilePageRun run(page);
  for (int drawn = 1; drawn <= 2; ++drawn) {
    SCOPED_TRACE(drawn);
    ASSERT_TRUE(Draw(page));
    EXPECT_EQ(expected, Texts(page));
  }
}

TEST_F(ValueBandObjectTest, StationsOfManholesAndChangePoints) {
  dw::RecordPtrList<CGlChange> points;
  ASSERT_TRUE(store.GetGlChangeObjectListAll(points));
  for (CGlChange* point : points) point->WriteSubAttribute(L"glstationno", L"");
  points.front()->WriteSubAttribute(L"glstationno", L"CP");
  NodeKeys(0, {{L"ndstationno", L"No.0"}, {L"mholeno", L"M0"}});
  NodeKeys(2, {{L"ndstationno", L"No.2"}});
  const ValueTexts stations = DrawBand(5, {{L"dbdftext1", L"<"}, {L"dbdatext1", L">"}});
  EXPECT_EQ((ValueTexts{L"<No.0>", L"<CP>", L"<No.2>"}), stations) << "change points even without dbdgcin";
  EXPECT_EQ((ValueTexts{L"M0", L"CP"}), DrawBand(5, {{L"dbdflg1", L"1"}}));
}

}  // namespace
