// The drawers of levels, stations, steps, velocities and water depths, and the blank band.
#include <gtest/gtest.h>

#include <tuple>

#include "band_drawer_fixture.h"
#include "records/kinds/record_classes.h"

using namespace dw::drawing::test;

namespace {

// Each test writes keys to the fixture's spans, nodes or routes, sets the stretch to draw with
// Row, adds a band with Band and compares what Draw puts on a BandPage: the texts in drawing
// order, their x positions and, in some tests, the x positions of the vertical lines. The records
// live in the shared store, so a test that wants a different band calls RemoveBelts first, while
// one that only changes a value draws the same band again on a new page. In these rows a span
// takes 60 mm of paper and the row starts at 40, so the manholes stand at 40, 100, 160 and so on.
class ValueDrawerTest : public DrawerFixtureTest {
 protected:
  // The index counts within the list passed in and is not a record id. Neither lookup is checked
  // for null, so the span and its node must exist in the store.
  CNode* UpperNode(const std::vector<int32_t>& spans, size_t i) {
    return store.GetNodeObjectOriginal(static_cast<int32_t>(store.GetSpanObjectOriginal(spans[i])->GetUpperNodeId()));
  }
  CNode* LowerNode(const std::vector<int32_t>& spans, size_t i) {
    return store.GetNodeObjectOriginal(static_cast<int32_t>(store.GetSpanObjectOriginal(spans[i])->GetLowerNodeId()));
  }
  void Inverts(size_t i, const wchar_t* upper, const wchar_t* lower) {
    SpanKey(i, L"uppercentinv", upper);
    SpanKey(i, L"lowercentinv", lower);
  }
};

TEST_F(ValueDrawerTest, LevelsAtRowEndsAndAtNodesByTheirKind) {
  Inverts(0, L"11.0", L"10.85");
  Inverts(1, L"10.8", L"10.65");
  {
    SCOPED_TRACE("a one-span row: its upper and its lower level");
    Row(w.trunkSpans[0], w.trunkSpans[0]);
    Band(14, {{L"dbddtmline", L"1"}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    EXPECT_EQ((std::vector<std::wstring>{L"11.000", L"10.850"}), Texts(page));
    EXPECT_EQ((std::vector<double>{40, 100}), TextXs(page));
  }
  {
    SCOPED_TRACE("an intermediate manhole without dbdmmin and dbdkdin: neither text nor line");
    RemoveBelts(store);
    Row(w.trunkSpans[0], w.trunkSpans[1]);
    Band(14, {{L"dbddtmline", L"1"}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    // Only the row's two ends remain: the first span's upper level and the second span's lower
    // level. The 10.85 and 10.8 that meet at x 100 are both left out, and so is the line there.
    EXPECT_EQ((std::vector<std::wstring>{L"11.000", L"10.650"}), Texts(page));
    EXPECT_EQ((std::vector<double>{40, 160}), Distinct(LineXs(page, 14, false)));
  }
  {
    SCOPED_TRACE("with dbdmmin: both values at it, the earlier span's on the left");
    RemoveBelts(store);
    Band(14, {{L"dbddtmline", L"1"}, {L"dbdmmin", L"1"}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    // The texts are compared in drawing order, which is not left to right: at the middle manhole
    // the later span's 10.800 is drawn before the earlier span's 10.850.
    EXPECT_EQ((std::vector<std::wstring>{L"11.000", L"10.800", L"10.850", L"10.650"}), Texts(page));
  }
  {
    SCOPED_TRACE("the depth below the planned ground, rounded by the calculation figures first");
    RemoveBelts(store);
    Row(w.trunkSpans[0], w.trunkSpans[0]);
    // Ground 14.2 less the upper invert 11.0, still set from the start of the test, gives the 3.20
    // expected at the first end.
    SpanKey(0, L"newgl", L"14.2");
    Band(18);
    BandPage page;
    ASSERT_TRUE(Draw(page));
    const std::vector<std::wstring> texts = Texts(page);
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ(L"3.20", texts[0]);
  }
}

TEST_F(ValueDrawerTest, DepthAtASegmentPositionTakesThePlannedGroundThere) {
  // The first trunk span: planned ground 14.2 at its start, a change point of the planned ground
  // at 10 m, the segment text "Open cut" ending at 12.5 m; inverts 11.0 to 10.85.
  Row(w.trunkSpans[0], w.trunkSpans[0]);
  Inverts(0, L"11.0", L"10.85");
  // Besides the row's two ends this band also writes at change points and at segment ends, which
  // makes the four texts counted below. At 2 mm of paper per metre, the change point at 10 m falls
  // at x 60 and the segment end at 12.5 m at x 65.
  Band(18, {{L"dbdgcin", L"1"}, {L"dbdkdin", L"1"}, {L"dbdkdgrnum", L"1"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  const std::vector<std::wstring> texts = Texts(page);
  ASSERT_EQ(4u, texts.size()) << "both ends, the change point and the segment end";
  // If the ground were not found at one of the four positions and counted as 0, the depth would be
  // 0 less an invert of about 11, and its text would start with a minus sign.
  for (const std::wstring& text : texts) EXPECT_NE(L'-', text.front()) << "no depth below a ground of 0";
  // The segment end (at 65 mm) stands 5 mm after the change point: its text moves to touch.
  EXPECT_EQ((std::vector<double>{40, 60, 69, 100}), TextXs(page));
}

TEST_F(ValueDrawerTest, StationNumbersAtNodesAndChangePoints) {
  Row(w.trunkSpans[0], w.trunkSpans[1]);
  // The nodes' numbers alone: the fixture's change points carry station numbers of their own.
  dw::RecordPtrList<CGlChange> points;
  ASSERT_TRUE(store.GetGlChangeObjectListAll(points));
  for (CGlChange* point : points) point->WriteSubAttribute(L"glstationno", L"");
  UpperNode(w.trunkSpans, 0)->WriteSubAttribute(L"ndstationno", L"No.0");
  UpperNode(w.trunkSpans, 1)->WriteSubAttribute(L"ndstationno", L"No.1");
  LowerNode(w.trunkSpans, 1)->WriteSubAttribute(L"ndstationno", L"No.2");
  // Only the last node gets a manhole number, so the second band, which prints numbers instead of
  // stations, has one text and one line, both for the node at 160.
  LowerNode(w.trunkSpans, 1)->WriteSubAttribute(L"mholeno", L"M2");
  Band(5, {{L"dbdftext1", L"<"}, {L"dbdatext1", L">"}, {L"dbddtmline", L"1"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((std::vector<std::wstring>{L"<No.0>", L"<No.1>", L"<No.2>"}), Texts(page));
  RemoveBelts(store);
  Band(5, {{L"dbdflg1", L"1"}, {L"dbddtmline", L"1"}});
  BandPage numbers;
  ASSERT_TRUE(Draw(numbers));
  EXPECT_EQ(std::vector<std::wstring>{L"M2"}, Texts(numbers));
  EXPECT_EQ(std::vector<double>{160}, Distinct(LineXs(numbers, 14, false))) << "a node without a number has no line";
}

TEST_F(ValueDrawerTest, StepsAtTheJunctionAndTheOutlet) {
  // The junction: the trunk comes in at 10.7, the branches at 11.95 and 12.45; out at 10.5.
  // Down the trunk the spans end at 10.55, 10.4 and 10.25.
  SpanKey(2, L"uppercentinv", L"10.5");
  SpanKey(3, L"uppercentinv", L"10.5");
  SpanKey(4, L"uppercentinv", L"10.3");
  SpanKey(5, L"uppercentinv", L"10.2");
  Row(w.trunkSpans[2], w.trunkSpans[5], L"0", 40, 280);
  Band(22, {{L"dbdflg1", L"2"}, {L"dbdmmin", L"1"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  // At the junction the trunk gives 10.7 - 10.5 = 0.2, while the branches would give 1.45 and
  // 1.95, so the smallest wins. Further down, 10.55 - 10.5 = 0.05, 10.4 - 10.3 = 0.1 and 10.25 -
  // 10.2 = 0.05.
  EXPECT_EQ((std::vector<std::wstring>{L"0.200", L"0.050", L"0.100", L"0.050", L"0.000"}), Texts(page))
      << "the smallest incoming step at the row's first node, the step to the span before at the others, 0 at "
         "the outlet";
  EXPECT_EQ((std::vector<double>{40, 100, 160, 220, 280}), TextXs(page));
}

TEST_F(ValueDrawerTest, VelocitiesGroupByTheirUnroundedValues) {
  Row(w.trunkSpans[0], w.trunkSpans[1]);
  SpanKey(0, L"spve", L"1.204");
  SpanKey(1, L"spve", L"1.196");
  Band(23);
  BandPage page;
  ASSERT_TRUE(Draw(page));
  // Both values print as 1.20 and yet stay two texts, each centred on its own span. Comparing the
  // printed texts would wrongly join them.
  EXPECT_EQ((std::vector<std::wstring>{L"1.20", L"1.20"}), Texts(page));
  EXPECT_EQ((std::vector<double>{70, 130}), TextXs(page));
  SpanKey(1, L"spve", L"1.204");
  BandPage joined;
  ASSERT_TRUE(Draw(joined));
  EXPECT_EQ(std::vector<std::wstring>{L"1.20"}, Texts(joined));
  // Now that the values are equal, one text covers 40 to 160 and stands at the middle, 100.
  EXPECT_EQ(std::vector<double>{100}, TextXs(joined));
}

TEST_F(ValueDrawerTest, GradeLineLevelsOfAnUncomputedSpanAreBlank) {
  Row(w.trunkSpans[0], w.trunkSpans[1]);
  // The first element names std::tuple to give the braced list its element type; the plain braces
  // after it are then converted to that type.
  for (const auto& [i, high, low, computed] : {std::tuple{0, L"12.04", L"11.51", L"1"}, {1, L"11.4", L"11.0", L"0"}}) {
    SpanKey(static_cast<size_t>(i), L"mwhigh", high);
    SpanKey(static_cast<size_t>(i), L"mwlow", low);
    SpanKey(static_cast<size_t>(i), L"mwcalcflg", computed);
  }
  Band(26, {{L"dbdflg1", L"1"}, {L"dbdftext1", L"W"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  // The second span has levels written, but its mwcalcflg is 0, so neither 11.4 nor 11.0 appears.
  // The manhole at 100 shows only the first span's lower level.
  EXPECT_EQ((std::vector<std::wstring>{L"W12.0", L"W11.5"}), Texts(page));
  EXPECT_EQ((std::vector<double>{40, 100}), TextXs(page));
}

TEST_F(ValueDrawerTest, BlankBandLinesAtCodeZeroManholesWhereTheSubnumberChanges) {
  // Branch 1-1 runs into the trunk at 220 mm; every node of the fixture is a code-zero node.
  Row(w.branch1Spans[0], w.trunkSpans[3], L"0", 40, 340);
  store.GetRouteObjectOriginal(w.branch1)->WriteSubAttribute(L"subnum", L"B");
  store.GetRouteObjectOriginal(w.trunk)->WriteSubAttribute(L"subnum", L"A");
  const Attributes zero = {{L"dbddrawmode", L"1"}, {L"drawcodezeromholebeltline", L"0"},
                           {L"drawcodezeromholebeltedgeline", L"1"}, {L"sumcodezeromholemode", L"2"}};
  Band(0, zero);
  BandPage page;
  ASSERT_TRUE(Draw(page));
  // The lines stand at the row's two ends and at 220, where subnumber B gives way to A. The
  // manholes at 100 and 160 lie inside the B run and the one at 280 inside the A run, so they get
  // none.
  EXPECT_EQ((std::vector<double>{40, 220, 340}), LineXs(page, 14, false));
  store.GetRouteObjectOriginal(w.trunk)->WriteSubAttribute(L"subnum", L"");
  BandPage empty;
  ASSERT_TRUE(Draw(empty));
  // Two neighbouring trunk spans with empty subnumbers do not count as equal, so the manhole
  // between them at 280 gains a line. The B run on the branch stays joined.
  EXPECT_EQ((std::vector<double>{40, 220, 280, 340}), LineXs(empty, 14, false)) << "an empty subnumber ends a run";
  RemoveBelts(store);
  Band(0, {{L"dbddrawmode", L"0"}, {L"dbddtmline", L"1"}});
  BandPage plain;
  ASSERT_TRUE(Draw(plain));
  EXPECT_EQ((std::vector<double>{40, 100, 160, 220, 280, 340}), LineXs(plain, 14, false))
      << "the plain drawer treats code-zero manholes like any other";
}

}  // namespace
