// The procedural drawers of the level, depth, cover, ground-level and flow bands (drawing mode 0)
// on the level bands' fixture: the trunk's spans 0 to 2 from paper x 40 to 220, through
// manholes at 100 and 160 (the page counts the trunk's junction with branch 1-1 as one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "drawing/bands/belt_dat.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/describe_text.h"
#include "level_band_fixture.h"
#include "records/kinds/record_classes.h"

using namespace dw::drawing::test;
using dw::drawing::BeltTable;

namespace {

// Draws level, depth, cover, ground, flow and describe bands on the trunk's row and reads back the
// texts and lines they leave on the page. A test writes span, node, route or format attributes to
// the shared store, adds a band, draws it into a page and compares contents and positions. Bands
// stay in the store until RemoveBelts, so loops that add one per case remove the previous one
// first. DrawMode compares contents alone, while TextsAt and LineLengthsAt look at one x position.
// A derived fixture further down replaces the row by two joined routes.
class LevelDrawerTest : public LevelBandFixture {
 protected:
  // The caller's keys are written after the two defaults, so a test can override them, as several
  // do with dbdmmin 0.
  CDrawbeltdat* DrawerBand(int type, Attributes keys = {}) {
    CDrawbeltdat* band = Band(type, {{L"dbdmmin", L"1"}, {L"dbdgcin", L"0"}});
    WriteAll(band, keys);
    return band;
  }
  // The mode is written last and wins over a dbddrawmode in the keys. Sorting the texts removes
  // the order of drawing, so two modes can be compared by content. A failed draw is reported with
  // EXPECT_TRUE because gtest's ASSERT macros cannot be used in a function that returns a value.
  LevelTexts DrawMode(int type, const wchar_t* mode, Attributes keys = {}) {
    RemoveBelts(store);
    WriteAll(DrawerBand(type, keys), {{L"dbddrawmode", mode}});
    BandPage page;
    EXPECT_TRUE(Draw(page)) << type;
    LevelTexts texts = Texts(page);
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  // The texts of the band standing at x (within 1 mm), top line first.
  static LevelTexts TextsAt(const CProfileDrawPage& page, double x) {
    // With y negated, the ascending sort puts the highest text first; texts at the same height
    // fall back to string order.
    std::vector<std::pair<double, std::wstring>> found;
    for (const CProfileEntText* text : BandTextsOfPen(page, 28))
      if (std::fabs(text->GetInsPosX() - x) < 1) found.emplace_back(-text->GetInsPos().GetY(), text->GetText());
    std::sort(found.begin(), found.end());
    LevelTexts texts;
    for (const auto& [y, text] : found) texts.push_back(text);
    return texts;
  }
  // The lengths of the pen's lines at x that lie in the band from `base` up.
  static std::vector<double> LineLengthsAt(const CProfileDrawPage& page, DrawPenType pen, double x, double base = 10) {
    std::vector<double> lengths;
    for (const CProfileEntLine* line : BandLinesOfPen(page, pen)) {
      const double y1 = line->GetStPos().GetY(), y2 = line->GetEndPos().GetY();
      // The start point alone decides the x, and the length is the difference in y, so a
      // horizontal line starting here would count as 0. A line that reaches below the base, such
      // as a gap line, is left out whole.
      if (std::fabs(line->GetStPos().GetX() - x) < 1e-6 && std::min(y1, y2) >= base - 1e-9)
        lengths.push_back(std::fabs(y2 - y1));
    }
    std::sort(lengths.begin(), lengths.end());
    return lengths;
  }
};

TEST_F(LevelDrawerTest, EveryLevelDrawerWritesWhatItsBandObjectWrites) {
  // Inverts falling along the row and manhole depths, so that both sides of a manhole differ.
  Inverts(0, L"8.6", L"8.5");
  // Span 0 ends at 8.5 where span 1 starts at 8.45, while spans 1 and 2 meet at 8.4: one manhole
  // with a step and one without.
  Inverts(1, L"8.45", L"8.4");
  Inverts(2, L"8.4", L"8.3");
  for (size_t i = 0; i < 4; ++i) Node(i)->WriteSubAttribute(L"mholedepth", std::to_wstring(1.5 + 0.25 * static_cast<double>(i)));
  for (size_t i = 0; i < 3; ++i)
    for (const wchar_t* key : {L"uppercentcover", L"lowercentcover"}) SpanKey(i, key, L"1.150");
  AddFigures(store, w.web, {{L"dfdhfig", L"3"}});
  const struct {
    int type;
    Attributes keys;
  } cases[] = {{13, {}},
               {19, {{L"dbdflg2", L"1"}}},
               {19, {{L"dbdflg2", L"0"}}},
               {20, {}},
               {10, {}},
               {11, {}},
               {10, {{L"dbdflg4", L"1"}, {L"dbdftext2", L"("}, {L"dbdatext2", L")"}}}};
  for (const auto& c : cases) {
    const LevelTexts drawn = DrawMode(c.type, L"0", c.keys);
    // Without this check two empty lists would compare equal and the case would prove nothing.
    EXPECT_FALSE(drawn.empty()) << c.type;
    EXPECT_EQ(DrawMode(c.type, L"2", c.keys), drawn) << c.type;
  }
  // The formulas: planned ground 10.000 − (invert 8.500 − under-depth 0.250); the stored cover.
  Inverts(0, L"8.5", L"8.5");
  // The sort puts the least depth first: 10.000 - 8.250 = 1.750 at the flat first span. The other
  // inverts lie lower and give larger depths.
  EXPECT_EQ(L"1.750", DrawMode(19, L"0", {{L"dbdflg2", L"1"}, {L"dbdmmin", L"0"}}).front());
}

TEST_F(LevelDrawerTest, CoversAreStoredOrWorkedOutFromTheOtherGround) {
  for (size_t i = 0; i < 3; ++i)
    for (const wchar_t* key : {L"uppercentcover", L"lowercentcover"}) SpanKey(i, key, L"1.111");
  // Designed on the planned ground: the band of the planned ground shows the stored covers, the
  // band of the existing ground 9.500 − 8.500 − 0.350.
  EXPECT_EQ(LevelTexts(4, L"1.111"), DrawMode(12, L"0", {{L"dbdflg2", L"0"}}));
  // The row has four manholes and gives four texts: where two spans meet with equal covers, the
  // value stands once.
  EXPECT_EQ(LevelTexts(4, L"0.650"), DrawMode(12, L"0", {{L"dbdflg2", L"1"}}));
  store.GetRouteObjectOriginal(w.trunk)->WriteSubAttribute(L"rtglmode", L"1");
  // With rtglmode 1 the stored covers no longer serve the planned ground, so its band works them
  // out: 10.000 - 8.500 - 0.350 = 1.150.
  EXPECT_EQ(LevelTexts(4, L"1.150"), DrawMode(12, L"0", {{L"dbdflg2", L"0"}}));
  store.GetRouteObjectOriginal(w.trunk)->WriteSubAttribute(L"rtglmode", L"2");
  EXPECT_EQ(LevelTexts(4, L"1.111"), DrawMode(12, L"0", {{L"dbdflg2", L"1"}}));
}

TEST_F(LevelDrawerTest, OpenCulvertsShowTheirNeighboursCoversOnce) {
  // In this mode the covers come from the inverts, not from stored values. Ground 10.000 less a
  // pipe height of 0.350 leaves 9.650, so inverts of 8.5, 8.4, 8.3 and 8.2 give 1.150, 1.250,
  // 1.350 and 1.450.
  store.GetRouteObjectOriginal(w.trunk)->WriteSubAttribute(L"rtglmode", L"1");
  Inverts(0, L"8.5", L"8.4");
  Inverts(2, L"8.3", L"8.2");
  SpanKey(1, L"spsecrecname", L"O300");
  const LevelTexts sorted = {L"1.150", L"1.250", L"1.350", L"1.450"};
  EXPECT_EQ(sorted, DrawMode(12, L"0")) << "pipe, open box, pipe: one value at each of the box's manholes";
  EXPECT_EQ((LevelTexts{L"1.150", L"1.450"}), DrawMode(12, L"0", {{L"dbdmmin", L"0"}}))
      << "without dbdmmin the box's through manholes stay empty";
  // Now the box's own ends count. Both its inverts are still 8.5, so 10.000 - 8.500 - 0.300 =
  // 1.200 appears twice beside the four pipe values.
  EXPECT_EQ((LevelTexts{L"1.150", L"1.200", L"1.200", L"1.250", L"1.350", L"1.450"}),
            DrawMode(12, L"0", {{L"dbdflg1", L"1"}}))
      << "dbdflg1 draws the box like a pipe (its outside height 0.300)";
  SpanKey(0, L"spsecrecname", L"O300");
  EXPECT_EQ((LevelTexts{L"1.350", L"1.450"}), DrawMode(12, L"0")) << "a row starting with two boxes starts after them";
  SpanKey(0, L"spsecrecname", L"C300");
  SpanKey(2, L"spsecrecname", L"O300");
  SpanKey(1, L"spsecrecname", L"C300");
  // The box is now the last span. Span 0 gives 1.150 and 1.250, span 1 with both inverts at 8.5
  // gives 1.150 twice, and the row's right end stays empty.
  EXPECT_EQ((LevelTexts{L"1.150", L"1.150", L"1.150", L"1.250"}), DrawMode(12, L"0"))
      << "a row ending in a box has no last value";
}

TEST_F(LevelDrawerTest, TwoInvertsAtAManholeStackTheLeftSpansValueOnTop) {
  const struct {
    const wchar_t *in, *out, *figures, *dir;
    LevelTexts atManhole;
  } cases[] = {
      {L"12.345", L"12.3", L"3", L"0", {L"12.345", L"12.300"}},
      {L"12.345", L"12.3", L"3", L"1", {L"12.300", L"12.345"}},
      {L"12.345", L"12.345", L"2", L"0", {L"12.35"}},
      {L"12.344", L"12.346", L"2", L"0", {L"12.34", L"12.35"}},
  };
  // Each case pairs the lower invert of span 0 with the upper invert of span 1. Equal inverts give
  // one text; 12.344 and 12.346 become 12.34 and 12.35 and give two.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.in) + L" " + c.out + L" dir " + c.dir);
    SpanKey(0, L"lowercentinv", c.in);
    SpanKey(1, L"uppercentinv", c.out);
    const bool reversed = c.dir[0] == L'1';
    // Drawn from span 2 back to span 0 the row is mirrored: the manhole between spans 0 and 1
    // moves from x 100 to 160, and span 1, now on the left, has its value on top.
    if (reversed) Row(w.trunkSpans[2], w.trunkSpans[0], L"1", 40, 220);
    else Row(w.trunkSpans[0], w.trunkSpans[2]);
    RemoveBelts(store);
    DrawerBand(13, {{L"dbddtfigflg", L"1"}, {L"dbddtfig", c.figures}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    EXPECT_EQ(c.atManhole, TextsAt(page, reversed ? 160 : 100));
  }
}

TEST_F(LevelDrawerTest, ManholeDepthsTheirKeyAndTheTextPen) {
  // The depths are 1.5, 2.0, 2.5 and 3.0, all different, so a text tells which manhole it came
  // from.
  for (size_t i = 0; i < 4; ++i) Node(i)->WriteSubAttribute(L"mholedepth", std::to_wstring(1.5 + 0.5 * static_cast<double>(i)));
  NodeKeys(0, {{L"oldmholedepth", L"0.9"}});
  // A blank band below: the depth band has index 1 and its gap lines end at its base, 22.
  CDrawbeltdat* depth = DrawerBand(20, {{L"dbdmmin", L"0"}, {L"dbddtmline", L"1"}, {L"dbddtumline", L"1"}});
  Band(0);
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((LevelTexts{L"1.50", L"3.00"}), Texts(page));
  EXPECT_EQ((std::vector<double>{40, 220}), TextXs(page)) << "the through manholes at 100 and 160 have no value";
  std::vector<double> gaps;
  // A gap line is recognised by its ends, the upper at 22 and the lower beneath it. The positions
  // are compared unsorted, so the lines must also come from left to right.
  for (const CProfileEntLine* line : BandLinesOfPen(page, 14))
    if (std::fabs(std::max(line->GetStPos().GetY(), line->GetEndPos().GetY()) - 22) < 1e-6 &&
        std::min(line->GetStPos().GetY(), line->GetEndPos().GetY()) < 22 - 1e-6)
      gaps.push_back(line->GetStPos().GetX());
  EXPECT_EQ((std::vector<double>{40, 100, 160, 220}), gaps) << "but its gap line";

  // The low 16 bits of 65536 are 0, so the band still reads mholedepth and writes 1.50, not 0.90.
  WriteAll(depth, {{L"dbdflg2", L"65536"}});
  BandPage planned;
  ASSERT_TRUE(Draw(planned));
  EXPECT_EQ(L"1.50", Texts(planned).front()) << "dbdflg2 is read as a 16-bit value";
  // With 1 the band reads oldmholedepth, which the test sets on the first node alone.
  WriteAll(depth, {{L"dbdflg2", L"1"}});
  BandPage existing;
  ASSERT_TRUE(Draw(existing));
  EXPECT_EQ((LevelTexts{L"0.90", L"0.00"}), Texts(existing)) << "a missing depth writes 0";

  // A dpdpen of 0 turns off pen type 28, which writes the texts; the lines use type 14 and keep
  // their pen.
  WriteAll(PenOf(28), {{L"dpdpen", L"0"}});
  BandPage silent;
  ASSERT_TRUE(Draw(silent));
  EXPECT_TRUE(Texts(silent).empty());
  EXPECT_EQ((std::vector<double>{40, 220}), Distinct(LineXs(silent, 14, false, 22)))
      << "the lines stay without their texts";
}

TEST_F(LevelDrawerTest, GroundLevelLinesComeFromThePositionCache) {
  CDrawbeltdat* ground = DrawerBand(10, {{L"dbdmmin", L"0"}, {L"dbddtmline", L"1"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  // At x 40 the line shrinks to two ticks of 1 that leave room for the text. At x 100, where
  // dbdmmin 0 keeps the through manhole empty, it runs the band's full height of 10.
  EXPECT_EQ((std::vector<double>{1, 1}), LineLengthsAt(page, 14, 40)) << "two ticks where a text stands";
  EXPECT_EQ((std::vector<double>{10}), LineLengthsAt(page, 14, 100)) << "the whole band at the empty manhole";
  EXPECT_TRUE(TextsAt(page, 100).empty());

  const size_t before = page.GetEntSize();
  // The drawer registered for type 10 is called directly with another type number: it has to
  // return 0 and leave no entity behind.
  const dw::drawing::BeltDrawer drawer = dw::drawing::FindBeltDrawer(BeltTable::First, 10);
  ASSERT_NE(nullptr, drawer);
  EXPECT_EQ(0, drawer(page, 12, *ground, 0, 0)) << "type 12 is no ground";
  EXPECT_EQ(before, page.GetEntSize());
}

TEST_F(LevelDrawerTest, FlowRunsEndWhereTheStoredValueChanges) {
  // The whole trunk starts at 0.02, above the values of the cases, so a span outside the row could
  // not supply the minimum.
  for (size_t i = 0; i < w.trunkSpans.size(); ++i) SpanKey(i, L"spqu", L"0.02");
  const struct {
    const wchar_t *a, *b, *c, *minimumOnly;
    std::vector<double> xs;
    LevelTexts texts;
  } cases[] = {
      {L"0.012", L"0.012", L"0.015", L"0", {100, 190}, {L"0.012", L"0.015"}},
      {L"0.012", L"0.01200001", L"0.012", L"0", {70, 130, 190}, {L"0.012", L"0.012", L"0.012"}},
      {L"0.012", L"0.015", L"0.015", L"0", {70, 160}, {L"0.012", L"0.015"}},
      {L"0.012", L"0.015", L"0.015", L"1", {130}, {L"0.012"}},
  };
  // Each text stands in the middle of its run. In the first case spans 0 and 1 reach from 40 to
  // 160, centre 100, and span 2 from 160 to 220, centre 190. In the second, 0.01200001 is written
  // as 0.012 yet splits the row in three, since stored values are compared, not texts. With
  // dbdflg1 set, the row is one run from 40 to 220 showing its least flow at 130.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.a) + L" " + c.b + L" " + c.c + L" " + c.minimumOnly);
    SpanKey(0, L"spqu", c.a);
    SpanKey(1, L"spqu", c.b);
    SpanKey(2, L"spqu", c.c);
    RemoveBelts(store);
    DrawerBand(24, {{L"dbdflg1", c.minimumOnly}, {L"dbddtfigflg", L"1"}, {L"dbddtfig", L"3"}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    EXPECT_EQ(c.texts, Texts(page));
    EXPECT_EQ(c.xs, TextXs(page));
  }
}

TEST_F(LevelDrawerTest, EveryBandTypeHasItsDrawerInBothTables) {
  for (BeltTable table : {BeltTable::First, BeltTable::Second}) {
    const std::vector<int> missing = dw::drawing::UnregisteredBeltDrawers(table);
    EXPECT_TRUE(missing.empty()) << "first type without a drawer: " << (missing.empty() ? -1 : missing.front());
  }
}

}  // namespace

namespace {

TEST_F(LevelDrawerTest, DescribeRunsJoinSpansOfOneNumberSectionAndRoundedGradient) {
  AddFigures(store, w.web, {{L"dfslfig", L"1"}, {L"dfroutelenfig", L"1"}});
  const Attributes keys = {{L"dbdflg1", L"1"}, {L"dbdflg2", L"1"}, {L"dbdflg3", L"2"}, {L"dbdflg4", L"3"},
                           {L"dbdftext2", L"i="}};
  // Draws the same band again after each change of attributes. The list also holds the runs' other
  // texts, so the checks search it instead of comparing it whole.
  auto texts = [&] {
    RemoveBelts(store);
    WriteAll(Band(1, keys), {});
    BandPage page;
    EXPECT_TRUE(Draw(page));
    LevelTexts all = Texts(page);
    std::sort(all.begin(), all.end());
    return all;
  };
  // With one decimal 3.04 and 2.96 both become 3.0, which joins spans 0 and 1 into 60 m; 5.0 keeps
  // span 2 apart with its 30 m.
  SpanKey(0, L"spslant", L"3.04");
  SpanKey(1, L"spslant", L"2.96");
  SpanKey(2, L"spslant", L"5.0");
  const LevelTexts two = texts();
  EXPECT_NE(two.end(), std::find(two.begin(), two.end(), L"60.0")) << "the first two spans are one run";
  EXPECT_NE(two.end(), std::find(two.begin(), two.end(), L"i=3.0"));
  EXPECT_NE(two.end(), std::find(two.begin(), two.end(), L"30.0"));
  EXPECT_NE(two.end(), std::find(two.begin(), two.end(), L"i=5.0"));
  // A pressure main shown by the format's text: one run, the text as it stands.
  WriteAll(Format(), {{L"pressslantflg", L"1"}, {L"pressslanttx", L"pressure"}});
  // The section record is created if the fixture has none and changed otherwise. Once seattib is
  // 1, the gradients 3.0 and 5.0 no longer split the row, and the three spans of 30 m make 90.0.
  const int32_t section = store.GetSectionId(L"FB");
  if (section == 0) store.CreateSection(1, {CKeyValue(L"sekeyword", L"FB"), CKeyValue(L"seattib", L"1")});
  else WriteAll(store.GetSectionObjectOriginal(section), {{L"seattib", L"1"}});
  const LevelTexts pressure = texts();
  EXPECT_NE(pressure.end(), std::find(pressure.begin(), pressure.end(), L"90.0")) << "never split for its gradient";
  EXPECT_NE(pressure.end(), std::find(pressure.begin(), pressure.end(), L"pressure"));
}

}  // namespace

namespace {

TEST_F(LevelDrawerTest, DescribeOfModeOneTakesTheRunsLengthWeightedMean) {
  AddFigures(store, w.web, {{L"dfslfig", L"1"}, {L"dfroutelenfig", L"1"}});
  Row(w.trunkSpans[0], w.trunkSpans[1]);
  // Unequal lengths set the weighted mean apart from the plain one, which would be 2.5.
  SpanKey(0, L"splength", L"40");
  SpanKey(0, L"spslant", L"3.0");
  SpanKey(1, L"splength", L"60");
  SpanKey(1, L"spslant", L"2.0");
  WriteAll(Band(1, {{L"dbddrawmode", L"1"}, {L"dbdflg3", L"2"}, {L"dbdflg8", L"2"}}), {});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ(LevelTexts{L"2.4"}, Texts(page)) << "one run, (40 x 3.0 + 60 x 2.0) / 100";
}

}  // namespace

namespace {

// Two routes end to end in one row, 30 m spans from paper x 40 to 280: route "7" (spans 0 and
// 1) ends where route "8" (spans 2 and 3) begins, at a manhole that only these two routes' spans
// reach, so the page counts it as a junction (type 0) inside the row at x 160. Every manhole has
// a code (none is a code-zero manhole that the describe band would treat as a route end).
class JoinedRoutesDrawerTest : public LevelDrawerTest {
 protected:
  // Kept in row order, so an index is also a place: span i reaches from x 40 + 60i to 100 + 60i.
  std::vector<int32_t> spans;

  void SetUp() override {
    LevelDrawerTest::SetUp();
    const int32_t first = dw::ObjectIdOf(*store.CreateRoute(w.web, 0, {CKeyValue(L"routenum", L"7")}));
    const int32_t second = dw::ObjectIdOf(*store.CreateRoute(w.web, first, {CKeyValue(L"routenum", L"8")}));
    std::vector<int32_t> nodes;
    for (int i = 0; i < 5; ++i) nodes.push_back(dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"manholecode", L"1")})));
    // Both calls use nodes[2], as the end of the first route and the start of the second; this
    // shared node makes the junction.
    spans = AddRouteSpans(store, first, {nodes[0], nodes[1], nodes[2]}, 10, 8.5);
    for (int32_t id : AddRouteSpans(store, second, {nodes[2], nodes[3], nodes[4]}, 10, 8.5)) spans.push_back(id);
    for (int32_t id : spans) WriteAll(store.GetSpanObjectOriginal(id), {{L"calcstylename", L"SV1"}});
    Row(spans.front(), spans.back(), L"0", 40, 280);
  }
  void Key(size_t i, const wchar_t* key, const wchar_t* value) {
    store.GetSpanObjectOriginal(spans[i])->WriteSubAttribute(key, value);
  }
  // The band's texts and their x, left to right.
  std::vector<std::pair<double, std::wstring>> DrawnTexts() {
    BandPage page;
    EXPECT_TRUE(Draw(page));
    std::vector<std::pair<double, std::wstring>> found;
    for (const CProfileEntText* text : BandTextsOfPen(page, 28)) found.emplace_back(text->GetInsPosX(), text->GetText());
    std::sort(found.begin(), found.end());
    return found;
  }
};

// Checks the ground the next tests stand on: type 0 for the node where route 8 begins, 1 for the
// inner node of route 7.
TEST_F(JoinedRoutesDrawerTest, TheRowHasAJunctionInside) {
  int type = -1;
  const CSpan* span = store.GetSpanObjectOriginal(spans[2]);
  ASSERT_TRUE(CProfileDrawPage::GetMholeType(&store, static_cast<int32_t>(span->GetUpperNodeId()), &type));
  EXPECT_EQ(0, type);
  span = store.GetSpanObjectOriginal(spans[1]);
  ASSERT_TRUE(CProfileDrawPage::GetMholeType(&store, static_cast<int32_t>(span->GetUpperNodeId()), &type));
  EXPECT_EQ(1, type);
}

TEST_F(JoinedRoutesDrawerTest, AJunctionAlwaysEndsAFlowRun) {
  // Equal flows throughout: the runs still end at the junction, with either option.
  for (size_t i = 0; i < spans.size(); ++i) Key(i, L"spqu", L"0.012");
  for (const wchar_t* minimumOnly : {L"0", L"1"}) {
    SCOPED_TRACE(minimumOnly);
    RemoveBelts(store);
    DrawerBand(24, {{L"dbdflg1", minimumOnly}, {L"dbddtfigflg", L"1"}, {L"dbddtfig", L"3"}});
    // The runs reach from 40 to 160 and from 160 to 280, hence the centres 100 and 220. Even the
    // minimum option, which makes one run of the trunk's row, does not cross the junction.
    const std::vector<std::pair<double, std::wstring>> expected = {{100, L"0.012"}, {220, L"0.012"}};
    EXPECT_EQ(expected, DrawnTexts());
  }
}

TEST_F(JoinedRoutesDrawerTest, DescribeModeElevenWritesTheRouteMinimumWhereARouteBeginsOrAtAJunction) {
  AddFigures(store, w.web, {{L"dfslfig", L"1"}, {L"dfroutelenfig", L"0"}});
  // Route 8 begins with 4.0 but has its least gradient, 2.0, on its last span, so writing the
  // first span's own value would fail the test.
  const wchar_t* const slopes[] = {L"3.0", L"5.0", L"4.0", L"2.0"};
  for (size_t i = 0; i < spans.size(); ++i) Key(i, L"spslant", slopes[i]);
  RemoveBelts(store);
  WriteAll(Band(1, {{L"dbddrawmode", L"1"}, {L"dbdflg1", L"0"}, {L"dbdflg2", L"0"}, {L"dbdflg3", L"1"},
                    {L"dbdflg4", L"0"}, {L"dbdflg8", L"11"}}),
           {});
  std::vector<std::pair<double, std::wstring>> slopesDrawn;
  for (const auto& [x, text] : DrawnTexts())
    if (text != L"30" && !text.empty()) slopesDrawn.emplace_back(x, text);
  // Every span is a block of its own (its length "30"); only the first of each route has a gradient.
  ASSERT_EQ(2u, slopesDrawn.size()) << testing::PrintToString(slopesDrawn);
  EXPECT_EQ(L"3.0", slopesDrawn[0].second) << "route 7's least gradient, where it begins";
  EXPECT_EQ(L"2.0", slopesDrawn[1].second) << "route 8's least gradient, at the junction";
  // The two blocks reach from 40 to 100 and from 160 to 220. A tolerance of 30 is half a block, so
  // the text may stand anywhere inside its own.
  EXPECT_NEAR(70, slopesDrawn[0].first, 30);
  EXPECT_NEAR(190, slopesDrawn[1].first, 30);
}

}  // namespace

namespace {

// The run step of the mode-0 describe band offered on its own.
TEST_F(LevelDrawerTest, DescribeTextDrawsOneRunAndPlacesItsRouteNumberAfterThePreviousOne) {
  RemoveBelts(store);
  const CDrawbeltdat* band = Band(1, {{L"dbdflg1", L"1"}, {L"dbdflg2", L"1"}, {L"dbdflg3", L"1"}, {L"dbdflg4", L"1"},
                                      {L"dbdftext2", L"i="}, {L"dbdftext3", L"L="}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  // Bound again as a build binds it, without entities.
  page.SetTextMeasure(&FixedBandMetric);
  page.SetGroup(w.group);
  ASSERT_NE(0, page.SetDrawForm());
  CBeltDat settings;
  ASSERT_TRUE(settings.Load(page.GetFormat(), band));
  dw::drawing::DescribeTextRun run;
  run.settings = &settings;
  run.start = 40, run.end = 100, run.y = 10;
  run.textPen = 1, run.linePen = 1;
  run.separator = L"~";
  run.slopeDigits = 1, run.lengthDigits = 1;
  // Four different values, so the text written tells which of them was chosen.
  run.slope = 3.0, run.minimum = 2.5, run.maximum = 4.0, run.average = 3.2;
  run.pressFlag = 1, run.pressText = L"pressure";
  run.length = 12.345;
  run.number = L"7", run.section = L"C300";
  const struct {
    int kind;
    bool perSpan;
    int pressure;
    const wchar_t* slope;
  } cases[] = {{3, false, 0, L"i=2.5~4.0"}, {3, true, 0, L"i=3.0"}, {1, false, 0, L"i=2.5"},
               {2, false, 0, L"i=3.2"},     {7, false, 0, L"i=2.5"}, {0, false, 1, L"pressure"}};
  double centre = 0, width = -1, guard = 0;
  // Kind 3 writes the range, or the run's own slope when perSpan is set; kinds 1 and 7 write the
  // minimum and kind 2 the average. Section attribute 1 with pressFlag set gives the pressure text
  // instead, without the prefix.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slope);
    // A width of -1 stands for no previous run, so each case is placed like the first of a row.
    centre = 0, width = -1;
    run.kind = c.kind, run.perSpan = c.perSpan, run.sectionAttribute = c.pressure;
    std::wstring slope, length;
    ASSERT_TRUE(dw::drawing::DescribeSlopeText(run, slope));
    EXPECT_EQ(c.slope, slope);
    // Entities pile up on the page from case to case, so the texts are read from this index on.
    const int before = page.GetEntSize();
    ASSERT_TRUE(dw::drawing::DrawBeltDescribeText(page, run, centre, width, &guard, length));
    EXPECT_EQ(L"L=12.3", length);
    std::vector<std::wstring> drawn;
    for (int i = before; i < page.GetEntSize(); ++i)
      if (const auto* text = dynamic_cast<const CProfileEntText*>(page.GetEntDat(i))) drawn.push_back(text->GetText());
    EXPECT_NE(drawn.end(), std::find(drawn.begin(), drawn.end(), c.slope)) << testing::PrintToString(drawn);
  }
  EXPECT_NEAR(70, centre, 1e-9) << "the route number of a row's first run stands in its middle";
  // The route number of a run right after the previous one moves off it.
  run.start = 70, run.end = 72;
  // The call overwrites centre and width, so the old values are copied first. This run's middle is
  // 71, where its number would cover the one at 70; instead the two end up edge to edge. With both
  // widths 6, for example, the new centre would be 76.
  const double previous = centre, previousWidth = width;
  std::wstring length;
  ASSERT_TRUE(dw::drawing::DrawBeltDescribeText(page, run, centre, width, &guard, length));
  EXPECT_NEAR(previous + (previousWidth + width) / 2, centre, 1e-9);
}

TEST(DescribeFramePen, ByRouteAttributeAndFromModeTenByTheSpansSubsidy) {
  dw::drawing::DescribeTextRun run;
  // Three groups of three pens: for attribute 0, for 1, and for the other values tested (5, 2 and
  // -1). In a group the first serves runs without perSpan, the second those with perSpan and
  // subsidy 0, the third those with another subsidy. Attribute 1, subsidy 1 and perSpan thus take
  // entry 3 + 2 = 5, type 90, while attribute 0 with subsidy 1 but no perSpan stays at type 10.
  const DrawPenType types[] = {10, 87, 88, 11, 89, 90, 12, 91, 92};
  for (size_t i = 0; i < 9; ++i) run.framePens[i] = {static_cast<int>(i) + 1, types[i]};
  const struct {
    int attribute, subsidy;
    bool perSpan;
    DrawPenType type;
  } cases[] = {{0, 1, false, 10}, {1, 0, false, 11}, {5, 0, false, 12}, {0, 0, true, 87},
               {0, 2, true, 88},  {1, 0, true, 89},  {1, 1, true, 90},  {2, 0, true, 91}, {-1, 3, true, 92}};
  for (const auto& c : cases) {
    run.attribute = c.attribute, run.subsidy = c.subsidy, run.perSpan = c.perSpan;
    EXPECT_EQ(c.type, dw::drawing::DescribeFramePen(run).type) << c.attribute << " " << c.subsidy << " " << c.perSpan;
  }
}

}  // namespace
