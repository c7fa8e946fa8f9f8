// The conduit bands of the default drawing path: route number, pipe size, gradient and gradient
// line, on the fixture's trunk (three spans of 30 m from paper x 40 to 220).
#include <gtest/gtest.h>

#include "band_drawer_fixture.h"
#include "drawing/bands/objects/belt_describe.h"
#include "drawing/drawing_module.h"
#include "test_support/language_scope.h"

using namespace dw::drawing::test;

namespace {

// One unit per character: widths of 3 and 5 as the route-number rule needs them.
double OneUnitPerCharacter(const CProfileFontDat&, const std::wstring& text) { return static_cast<double>(text.size()); }

// The helpers write straight into the fixture's store, so a setting made for one case of a loop
// stays for the next until it is written again.
class ConduitBandTest : public DrawerFixtureTest {
 protected:
  // The keys are written after the draw mode, so a key given here can replace it. A call adds a
  // band to the store; a loop that wants one band per case has to call RemoveBelts first.
  CDrawbeltdat* ObjectBand(int type, Attributes keys = {}) {
    CDrawbeltdat* band = Band(type, {{L"dbddrawmode", L"2"}});
    WriteAll(band, keys);
    return band;
  }
  // Changes the first figure record of the network, so that record has to exist before the call.
  void Figure(const wchar_t* key, const wchar_t* value) {
    dw::IdList ids;
    store.GetDrawfigIdList(w.web, ids);
    store.GetDrawfigObjectOriginal(ids.front())->WriteSubAttribute(key, value);
  }
  CRoute* Trunk() { return store.GetRouteObjectOriginal(w.trunk); }
  // Fills the spans from the top of the trunk in list order; spans past the end of the list keep
  // the slope they have.
  void Slopes(std::initializer_list<const wchar_t*> slopes) {
    size_t i = 0;
    for (const wchar_t* slope : slopes) SpanKey(i++, L"spslant", slope);
  }
  std::vector<std::wstring> BandTexts(const CProfileDrawPage& page, DrawPenType pen) {
    std::vector<std::wstring> texts;
    for (const CProfileEntText* text : BandTextsOfPen(page, pen)) texts.push_back(text->GetText());
    return texts;
  }
};

// Mode 0 shows the route's number, 1, and mode 1 its "subnum", S7. The pen follows "rtattrib": 0,
// 1 and 2 give pens 10, 11 and 12.
TEST_F(ConduitBandTest, RouteNumbersTakeTheirTextAndPenFromTheRoute) {
  Trunk()->WriteSubAttribute(L"subnum", L"S7");
  struct Case {
    const wchar_t* mode;
    const wchar_t* attribute;
    DrawPenType pen;
    const wchar_t* text;
  } const cases[] = {{L"0", L"0", 10, L"1"}, {L"1", L"1", 11, L"S7"}, {L"1", L"2", 12, L"S7"}};
  for (const Case& c : cases) {
    RemoveBelts(store);
    ObjectBand(2, {{L"dbdflg1", c.mode}, {L"dbdrttype", L"2"}});
    Trunk()->WriteSubAttribute(L"rtattrib", c.attribute);
    BandPage page(&store);
    ASSERT_TRUE(Draw(page));
    // One text over the three spans of the route, framed in the pen of its attribute.
    EXPECT_EQ(std::vector<std::wstring>{c.text}, BandTexts(page, c.pen)) << c.pen;
    // Nothing may stand in pen 28, the pen in which other bands write their texts.
    EXPECT_TRUE(BandTexts(page, 28).empty());
  }
}

// With one unit per character "12345" measures 5 and reports 3, the margin of 2 taken off. "123"
// measures 3 and reports 3 as well, so the result is not simply the measure minus 2.
TEST_F(ConduitBandTest, ARouteNumberReportsItsWidthLessTheFrameMargin) {
  BandPage page(&store);
  page.SetTextMeasure(&OneUnitPerCharacter);
  CBeltRoutenum belt(&store, &page, store.GetDrawformdatObjectOriginal(), ObjectBand(2));
  // PlaceTexts is called directly here, without a Draw of the belt, so the test loads the pens
  // itself beforehand.
  ASSERT_TRUE(belt.LoadPens());
  for (auto [text, expected] : {std::pair{L"12345", 3.0}, std::pair{L"123", 3.0}}) {
    CBelt::EntArray texts, out;
    texts.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(0, 0), text, 0, CProfileFontDat(), DrawPenType{10}));
    double width = 0;
    ASSERT_TRUE(belt.PlaceTexts({}, 0, texts, width, out, true));
    EXPECT_DOUBLE_EQ(expected, width) << text;
  }
}

TEST_F(ConduitBandTest, PipeSizesOncePerRunInTheOrderOfTheSlots) {
  // The same size in all three spans makes them one run, so its texts appear once and not three
  // times.
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"spsecrecname", L"D600");
  WriteAll(store.GetSectionObjectOriginal(store.GetSectionId(L"FP")), {{L"sedrawmk", L"M"}, {L"seplanetext", L"600"}});
  ObjectBand(3, {{L"dbdflg1", L"3"}, {L"dbdflg2", L"2"}, {L"dbdflg3", L"1"}});
  BandPage page(&store);
  ASSERT_TRUE(Draw(page));
  // Mark text, plane text (the mark figure has no file): one row centred on the three spans.
  EXPECT_EQ((std::vector<std::wstring>{L"M", L"600"}), Texts(page));
  // The spans reach from 40 to 220, so their middle is 130 and the 8 wide row starts at 126. "M"
  // is 2 wide and centred on 127; "600" follows from 128, is 6 wide and centred on 131.
  const std::vector<double> xs = TextXs(page);
  ASSERT_EQ(2u, xs.size());
  EXPECT_NEAR(130 - 4 + 1, xs[0], 1e-9) << "the row (2 + 6 wide) starts 4 left of the middle";
  EXPECT_NEAR(130 - 4 + 2 + 3, xs[1], 1e-9);
}

TEST_F(ConduitBandTest, PipeSizesEndAtAManholeWhereRoutesMeet) {
  const int32_t route2 = dw::ObjectIdOf(*store.CreateRoute(w.web, 0, {CKeyValue(L"routenum", L"2")}));
  const int32_t outlet = static_cast<int32_t>(Span(5)->GetLowerNodeId());
  const int32_t end = dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"manholecode", L"1")}));
  const std::vector<int32_t> spans2 = AddRouteSpans(store, route2, {outlet, end}, 12.0, 9.0);
  // The row runs from the trunk's last two spans through the outlet into the first span of route
  // 2.
  Row(w.trunkSpans[4], spans2[0]);
  // One size on all three spans leaves the meeting of the routes as the reason for a split: one
  // text for the two trunk spans, one for route 2.
  for (int32_t id : {w.trunkSpans[4], w.trunkSpans[5], spans2[0]})
    store.GetSpanObjectOriginal(id)->WriteSubAttribute(L"spsecrecname", L"D600");
  WriteAll(store.GetSectionObjectOriginal(store.GetSectionId(L"FP")), {{L"seplanetext", L"600"}});
  ObjectBand(3, {{L"dbdflg1", L"2"}});
  BandPage page(&store);
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((std::vector<std::wstring>{L"600", L"600"}), Texts(page)) << "the same size on both sides";
}

// The mean weighs slopes by length: (2 x 10 + 4 x 30 + 3.5 x 40) / 80 = 3.5. A plain mean would
// give 3.2, so the case tells the two apart. In the range mode the front text is repeated before
// both ends.
TEST_F(ConduitBandTest, GradientTextsByMode) {
  Figure(L"dfslfig", L"1");
  // The range sign is loaded the way the program's own strings are, so the expected text does not
  // depend on the language in use.
  const std::wstring range = dw::drawing::LoadDrawingString(186);
  struct Case {
    const char* what;
    const wchar_t* mode;
    const wchar_t* unit;
    std::initializer_list<const wchar_t*> slopes;
    std::initializer_list<const wchar_t*> lengths;
    const wchar_t* front;
    std::vector<std::wstring> expected;
  } const cases[] = {
      {"each span, equal texts merged", L"0", L"0", {L"3.5", L"3.5", L"4.0"}, {}, L"", {L"3.5", L"4.0"}},
      {"the range of the run", L"3", L"0", {L"3.0", L"5.0", L"5.0"}, {}, L"i=", {L"i=3.0" + range + L"i=5.0"}},
      {"one value when the range is one", L"3", L"0", {L"4.0", L"4.0", L"4.0"}, {}, L"", {L"4.0"}},
      {"the length-weighted mean", L"2", L"0", {L"2", L"4", L"3.5"}, {L"10", L"30", L"40"}, L"", {L"3.5"}},
      {"the lowest", L"1", L"0", {L"6", L"2.5", L"4"}, {}, L"", {L"2.5"}},
      {"per mille stored, percent shown", L"0", L"1", {L"35", L"35", L"35"}, {}, L"", {L"3.5"}},
  };
  for (const Case& c : cases) {
    RemoveBelts(store);
    // Written in each case, so that the unit of one case cannot carry over into another.
    WriteAll(Format(), {{L"slantunit", c.unit}});
    Slopes(c.slopes);
    size_t i = 0;
    for (const wchar_t* length : c.lengths) SpanKey(i++, L"splength", length);
    ObjectBand(4, {{L"dbdflg1", c.mode}, {L"dbdftext1", c.front}});
    BandPage page(&store);
    ASSERT_TRUE(Draw(page)) << c.what;
    EXPECT_EQ(c.expected, Texts(page)) << c.what;
    // The case of the mean changes the lengths in the shared store; 30 m is put back for the cases
    // after it. The slopes need no reset, because each case writes all three.
    for (size_t k = 0; k < 3; ++k) SpanKey(k, L"splength", L"30");
  }
}

TEST_F(ConduitBandTest, AnEmptyPressureTextIsOneBlank) {
  WriteAll(Format(), {{L"pressslantflg", L"1"}, {L"pressslanttx", L""}});
  // With this attribute on the section and the flag on the format, the band writes the format's
  // pressure text instead of a slope. The three spans form one run, hence a single blank.
  WriteAll(store.GetSectionObjectOriginal(store.GetSectionId(L"FP")), {{L"seattib", L"1"}});
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"spsecrecname", L"D600");
  ObjectBand(4, {{L"dbdflg1", L"0"}});
  BandPage page(&store);
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ(std::vector<std::wstring>{L" "}, Texts(page));
}

TEST_F(ConduitBandTest, AGradientLineRunDropsFromItsFirstUpperToItsLastLowerInvert) {
  // The fixture's inverts: 11.00 at the top of the first span, 10.55 at the end of the third.
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"spsecrecname", L"D600");
  // Equal slopes keep the three spans in one run, whose text is 11.00 - 10.55 = 0.450.
  Slopes({L"5", L"5", L"5"});
  ObjectBand(42, {{L"dbdflg2", L"1"}, {L"dbdflg5", L"0"}});
  BandPage page(&store);
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ(std::vector<std::wstring>{L"0.450"}, BandTexts(page, 25));
  // A different slope in the middle span splits the run in three.
  Slopes({L"5", L"6", L"5"});
  // Just the stored slope changed, not the inverts, so the middle text is still 0.150. A drop
  // worked out from the slope would be 6 per mille of 30 m, 0.180: the text comes from the
  // inverts.
  BandPage split(&store);
  ASSERT_TRUE(Draw(split));
  EXPECT_EQ((std::vector<std::wstring>{L"0.150", L"0.150", L"0.150"}), BandTexts(split, 25));
}

}  // namespace

namespace {

// Besides drawing whole pages, these tests build the belt object themselves, to read back what it
// decided: display orders, block width and arrangement.
class DescribeBandTest : public ConduitBandTest {
 protected:
  // Holds the language at English for the life of the test, since the message texts are compared
  // word for word.
  dw::test::CEnglishScope english;
  // The caller owns the belt, but its band is added to the store and stays there after the belt is
  // gone, so a later Draw of a page meets it too.
  std::unique_ptr<CBeltDescribe> Describe(BandPage& page, Attributes keys) {
    return std::make_unique<CBeltDescribe>(&store, &page, store.GetDrawformdatObjectOriginal(), ObjectBand(1, keys));
  }
  // Gives just the first layout row of the group. The pointer refers to the store's own record,
  // and as_const picks the const access that the element type asks for.
  std::vector<const CProfilelayout*> Rows() {
    dw::IdList ids;
    store.GetProfilelayoutIdList(w.group, ids);
    return {std::as_const(store).GetProfilelayoutObjectOriginal(ids.front())};
  }
};

// In the first case section and distance both ask for place 1, and distance moves to 2; slope 0
// stays 0. In the second slope asks for 2, which the section holds, and moves to 3 while distance
// keeps 1. The message names the item that moved.
TEST_F(DescribeBandTest, DuplicateDisplayOrdersAreReportedAndMoveOn) {
  struct Case {
    const wchar_t *section, *distance, *slope;
    int32_t distanceOrder, slopeOrder;
    const wchar_t* named;
  } const cases[] = {{L"1", L"1", L"0", 2, 0, L"Route Distance"}, {L"2", L"1", L"2", 1, 3, L"Slope"}};
  for (const Case& c : cases) {
    BandPage page(&store);
    ASSERT_TRUE(Draw(page));
    // Cleared after the page is drawn: the band left by the case before is still in the store and
    // can report its own duplicate during that Draw.
    pane.shownTexts.clear();
    pane.beeps = 0;
    auto belt = Describe(page, {{L"dbdflg2", c.section}, {L"dbdflg4", c.distance}, {L"dbdflg3", c.slope}});
    ASSERT_TRUE(belt->Load(Rows()));
    EXPECT_EQ(c.distanceOrder, belt->GetDistanceOrder());
    EXPECT_EQ(c.slopeOrder, belt->GetSlopeOrder());
    ASSERT_EQ(1u, pane.shownTexts.size());
    EXPECT_EQ(L"Duplicate display order in " + std::wstring(c.named) +
                  L".Correct the display order of the display conduits bands in the longitudinal diagram format "
                  L"editor.",
              pane.shownTexts[0]);
    EXPECT_EQ(1, pane.beeps);
  }
}

// The three spans share section and style, so the manholes alone decide. The one between the two
// trunk spans lets the run go on, while the outlet, where route 2 begins, ends it.
TEST_F(DescribeBandTest, RunsMergeAcrossThroughManholesOnly) {
  const int32_t route2 = dw::ObjectIdOf(*store.CreateRoute(w.web, 0, {CKeyValue(L"routenum", L"2")}));
  const int32_t outlet = static_cast<int32_t>(Span(5)->GetLowerNodeId());
  const int32_t end = dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"manholecode", L"1")}));
  const std::vector<int32_t> spans2 = AddRouteSpans(store, route2, {outlet, end}, 12.0, 9.0);
  Row(w.trunkSpans[4], spans2[0]);
  for (int32_t id : {w.trunkSpans[4], w.trunkSpans[5], spans2[0]})
    WriteAll(store.GetSpanObjectOriginal(id), {{L"spsecrecname", L"D600"}, {L"calcstylename", L"SV1"}});
  WriteAll(store.GetSectionObjectOriginal(store.GetSectionId(L"FP")), {{L"seplanetext", L"600"}});
  // No route number: the section alone, in plane text.
  ObjectBand(1, {{L"dbdflg1", L"0"}, {L"dbdflg2", L"1"}, {L"dbdflg5", L"2"}});
  BandPage page(&store);
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((std::vector<std::wstring>{L"600", L"600"}), Texts(page)) << "one run per side of the outlet";
}

// In this band type "dbdflg3" gives the slope its place and "dbdflg8" its mode, where the gradient
// band keeps the mode in "dbdflg1". Of 6, 2.5 and 4 the run shows 2.5.
TEST_F(DescribeBandTest, SlopeModeOneShowsTheLowestOfTheRun) {
  Figure(L"dfslfig", L"1");
  Slopes({L"6", L"2.5", L"4"});
  ObjectBand(1, {{L"dbdflg1", L"0"}, {L"dbdflg3", L"1"}, {L"dbdflg8", L"1"}});
  BandPage page(&store);
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ(std::vector<std::wstring>{L"2.5"}, Texts(page));
}

// The block is 4 + 8 + 6 plus three margins of 1, 21 in all, too wide for a run of 20. With 60 to
// stand in, the route number takes 8 instead of 4, and the block becomes 25.
TEST_F(DescribeBandTest, ABlockWiderThanItsRunIsStacked) {
  Figure(L"dfslfig", L"1");
  Trunk()->WriteSubAttribute(L"routenum", L"123");  // 6 wide, 4 reported
  SpanKey(0, L"spsecrecname", L"D600");
  WriteAll(store.GetSectionObjectOriginal(store.GetSectionId(L"FP")), {{L"seplanetext", L"6000"}});  // 8 wide
  SpanKey(0, L"spslant", L"3");  // "3.0", 6 wide
  struct Case {
    const char* what;
    const wchar_t* length;
    const wchar_t *section, *slope;
    double width;
    int32_t arrangement;
  } const cases[] = {
      {"run 20 wide, block 21: stacked", L"10", L"1", L"2", 9, 1},
      // The route number's 6 mm, wider than the 4 the format gives it, is its own room with the
      // 1 mm margin clear either side: 8.
      {"run 60 wide: one row", L"30", L"1", L"2", 25, 2},
      {"route number alone: no margins", L"30", L"0", L"0", 4, 2},
  };
  for (const Case& c : cases) {
    SpanKey(0, L"splength", c.length);
    // The row holds one span at 2 mm of paper per metre: 10 m gives a run 20 wide, 30 m one of 60.
    Row(w.trunkSpans[0], w.trunkSpans[0], L"0", 40, 40 + 2 * std::stod(c.length));
    BandPage page(&store);
    ASSERT_TRUE(Draw(page)) << c.what;
    auto belt = Describe(page, {{L"dbdflg1", L"1"}, {L"dbdflg2", c.section}, {L"dbdflg5", L"2"}, {L"dbdflg3", c.slope},
                                {L"dbdaveflg", L"2"}, {L"dbdrttype", L"0"}, {L"dbdrtwsize", L"4"}});
    CBelt::EntArray out;
    ASSERT_TRUE(belt->Draw(Rows(), 0, 0, out)) << c.what;
    EXPECT_DOUBLE_EQ(c.width, belt->GetLastBlockWidth()) << c.what;
    EXPECT_EQ(c.arrangement, belt->GetLastArrangement()) << c.what;
    // In one row the pipe size starts a margin (1 mm) right of the route number's end: both
    // texts stand centred on their x.
    double number = 0, size = 0;
    for (const auto& entity : out)
      if (const auto* text = dynamic_cast<const CProfileEntText*>(entity.get())) {
        if (text->GetText() == L"123") number = text->GetInsPosX();
        if (text->GetText() == L"6000") size = text->GetInsPosX();
      }
    // Half the text width turns each centre into an edge: the left edge of the size less the right
    // edge of the number has to be 1. The case without a section has no size text to measure.
    if (c.arrangement == 2 && *c.section == L'1')
      EXPECT_NEAR(1, (size - 8.0 / 2) - (number + 6.0 / 2), 1e-9) << c.what;
    // Describe left its band in the store; without this the next case's Draw would draw it as
    // well.
    RemoveBelts(store);
  }
}

}  // namespace

namespace {

TEST_F(DescribeBandTest, SubsidyPensDrawEachSpanByItsSubsidy) {
  // The outer spans carry 0 and the middle one 1, which gives two texts in pen 87 and one in pen
  // 88. Pen 10, used for a route number by route attribute, has to stay empty.
  const wchar_t* const subsidies[] = {L"0", L"1", L"0"};
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"spattrib", subsidies[i]);
  // Route number only, "dbdflg8" 10 and more: every span keeps its own text and its pen.
  ObjectBand(1, {{L"dbdflg1", L"1"}, {L"dbdflg8", L"12"}, {L"dbdrttype", L"0"}});
  BandPage page(&store);
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"1"}), BandTexts(page, 87)) << "planned, without subsidy";
  EXPECT_EQ(std::vector<std::wstring>{L"1"}, BandTexts(page, 88)) << "planned, subsidised";
  EXPECT_TRUE(BandTexts(page, 10).empty());
}

}  // namespace
