// The route-number band and the grouped span-text bands (pipe type, pipe size, span
// information) on the drawers' fixture; rows that run from route 1-1 on into the trunk cross
// the junction of the two routes.
#include <gtest/gtest.h>

#include <algorithm>

#include "band_drawer_fixture.h"
#include "records/kinds/record_classes.h"

using namespace dw::drawing::test;

namespace {

using Strings = std::vector<std::wstring>;

class GroupBandTest : public DrawerFixtureTest {
 protected:
  void SetUp() override {
    DrawerFixtureTest::SetUp();
    // Manholes at every node, so that only the nodes between routes end the pipe-size groups.
    dw::IdList ids;
    store.GetNodeIdList(w.web, ids);
    for (int32_t id : ids) store.GetNodeObjectOriginal(id)->WriteSubAttribute(L"manholecode", L"1");
  }
  // The entities drawn with a pen type (frames are lines and arcs).
  static size_t EntitiesOfPen(const CProfileDrawPage& page, DrawPenType pen) {
    size_t n = 0;
    for (int i = 0; i < page.GetEntSize(); ++i) n += page.GetEntDat(i)->GetDpdtype() == pen ? 1 : 0;
    return n;
  }
  void RouteKeys(int32_t route, Attributes keys) { WriteAll(store.GetRouteObjectOriginal(route), keys); }
  // Route 1-1's three spans, then the trunk's from the junction on: 40 to 340.
  void AcrossTheJunction() { Row(w.branch1Spans[0], w.trunkSpans[3]); }
  void Sections(const std::vector<int32_t>& spans, const wchar_t* name) {
    for (int32_t id : spans) store.GetSpanObjectOriginal(id)->WriteSubAttribute(L"spsecrecname", name);
  }
};

TEST_F(GroupBandTest, RouteNumbersGroupByTextAndTheFirstRouteChoosesTheFrame) {
  AcrossTheJunction();
  RouteKeys(w.branch1, {{L"routenum", L"1"}, {L"rtattrib", L"1"}});
  RouteKeys(w.trunk, {{L"routenum", L"1"}, {L"rtattrib", L"2"}});
  for (const wchar_t* mode : {L"0", L"1"}) {
    SCOPED_TRACE(testing::Message() << "draw mode " << mode);
    Band(2, {{L"dbddrawmode", mode}, {L"dbddtmline", L"1"}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    RemoveBelts(store);
    EXPECT_EQ((Strings{L"1"}), Texts(page));
    EXPECT_EQ((std::vector<double>{190}), TextXs(page));
    EXPECT_GT(EntitiesOfPen(page, 11), 0u) << "route 1-1 is existing: its frame pen";
    EXPECT_EQ(0u, EntitiesOfPen(page, 12));
  }
  // Different numbers: one framed number per route, each in its own attribute's pen.
  RouteKeys(w.branch1, {{L"routenum", L"1-1"}});
  Band(2);
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((Strings{L"1-1", L"1"}), Texts(page));
  EXPECT_EQ((std::vector<double>{130, 280}), TextXs(page));
  EXPECT_GT(EntitiesOfPen(page, 12), 0u);
}

TEST_F(GroupBandTest, EmptySubNumbersFormOneEmptyGroup) {
  AcrossTheJunction();
  Band(2, {{L"dbdflg1", L"1"}, {L"dbddtmline", L"1"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  // The route-number writer writes a group's text, empty or not, with its frame: one empty
  // number in the middle of the row.
  EXPECT_EQ((Strings{L""}), Texts(page));
  EXPECT_EQ((std::vector<double>{190}), TextXs(page));
  EXPECT_EQ((std::vector<double>{40, 340}), Distinct(LineXs(page, 14, false)));
}

TEST_F(GroupBandTest, ACodeZeroNodeBetweenEqualSubNumbersContinuesTheGroup) {
  AcrossTheJunction();
  RouteKeys(w.branch1, {{L"subnum", L"A"}});
  RouteKeys(w.trunk, {{L"subnum", L"A"}});
  store.GetNodeObjectOriginal(w.junctionNode)->WriteSubAttribute(L"manholecode", L"");
  for (const wchar_t* interitem : {L"1", L"0"}) {
    SCOPED_TRACE(testing::Message() << "inter-item setting " << interitem);
    Band(2, {{L"dbddrawmode", L"1"}, {L"dbdflg1", L"1"}, {L"dbddtmline", L"1"}, {L"dbddtumline", L"1"},
             {L"drawcodezeromholebeltline", L"0"}, {L"drawcodezeromholebeltinteritemline", interitem},
             {L"drawcodezeromholebeltedgeinteritemline", L"1"}});
    Band(49, {{L"dbddathi", L"4"}});  // drawn first and lowest: the route-number band has index 1
    BandPage page;
    ASSERT_TRUE(Draw(page));
    RemoveBelts(store);
    EXPECT_EQ((Strings{L"A"}), Texts(page));
    const std::vector<double> gaps = LineXs(page, 14, true, 16);
    const bool atJunction = std::find(gaps.begin(), gaps.end(), 220.0) != gaps.end();
    EXPECT_EQ(std::wstring(interitem) == L"1", atJunction);
    EXPECT_EQ(atJunction ? 6u : 5u, gaps.size()) << testing::PrintToString(gaps);
  }
}

TEST_F(GroupBandTest, PipeTypesGroupBySectionKeyAndPassOverUnknownRecords) {
  CPipeObject* fp = store.GetSectionObjectOriginal(store.GetSectionId(L"FP"));
  ASSERT_NE(nullptr, fp);
  fp->WriteSubAttribute(L"sename", L"Concrete");
  const wchar_t* names[] = {L"D600", L"none", L"D300"};  // D300 and D600 share the key "FP"
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"spsecrecname", names[i]);
  Band(27, {{L"dbdftext1", L"<"}, {L"dbdatext1", L">"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((Strings{L"<Concrete>"}), Texts(page));
  EXPECT_EQ((std::vector<double>{130}), TextXs(page));
  SpanKey(2, L"spsecrecname", L"none");
  BandPage open;
  ASSERT_TRUE(Draw(open));
  EXPECT_TRUE(Texts(open).empty()) << "the row's last span passed over: the open group is not written";
}

TEST_F(GroupBandTest, PipeSizesEndAtNodesBetweenRoutes) {
  // Route 2 goes on from the trunk's last node: there the node's first two spans are of two
  // routes, so it ends every pipe-size group, also one of the same pipe.
  const int32_t route2 = dw::ObjectIdOf(*store.CreateRoute(w.web, 0, {CKeyValue(L"routenum", L"2")}));
  const int32_t outlet = static_cast<int32_t>(Span(5)->GetLowerNodeId());
  const int32_t end = dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"manholecode", L"1")}));
  const std::vector<int32_t> spans2 = AddRouteSpans(store, route2, {outlet, end}, 12.0, 9.0);
  int type = -1;
  ASSERT_TRUE(CProfileDrawPage::GetMholeType(&store, outlet, &type));
  ASSERT_EQ(0, type);
  Row(w.trunkSpans[4], spans2[0]);
  Sections(w.trunkSpans, L"D600");
  Sections(spans2, L"D600");
  WriteAll(store.GetSectionObjectOriginal(store.GetSectionId(L"FP")), {{L"sedrawmk", L"M"}, {L"seplanetext", L"600"}});
  // The band's order of the parts: the plane text, then the mark text.
  Band(3, {{L"dbddtmline", L"1"}, {L"dbdflg1", L"3"}, {L"dbdflg2", L"2"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((std::vector<double>{40, 160, 220}), Distinct(LineXs(page, 14, false)));
  // The section-record writer places each part as its own text, the block centred on the group.
  EXPECT_EQ((Strings{L"600", L"M", L"600", L"M"}), Texts(page)) << "the same size on both sides of the node";
  const std::vector<double> xs = TextXs(page);
  ASSERT_EQ(4u, xs.size());
  EXPECT_LT(xs[0], 100);
  EXPECT_GT(xs[1], 100);
  EXPECT_LT(xs[2], 190);
  EXPECT_GT(xs[3], 190);
  // Inside a route the name alone ends a group.
  Row(w.trunkSpans[0], w.trunkSpans[2]);
  SpanKey(1, L"spsecrecname", L"D300");
  BandPage sizes;
  ASSERT_TRUE(Draw(sizes));
  EXPECT_EQ((std::vector<double>{40, 100, 160, 220}), Distinct(LineXs(sizes, 14, false)));
  // A size the section database does not know cannot be written: the band fails with its message.
  SpanKey(1, L"spsecrecname", L"none");
  BandPage unknown;
  EXPECT_FALSE(Draw(unknown));
  EXPECT_EQ(1u, Messages(L"pipe size"));
}

TEST_F(GroupBandTest, SpanInformationGroupsByResolvedText) {
  CPipeObject* fp = store.GetSectionObjectOriginal(store.GetSectionId(L"FP"));
  fp->WriteSubAttribute(L"sename", L"  Concrete ");
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"spsecrecname", i == 2 ? L"B1010" : L"D600");
  Band(48, {{L"dbdftext1", L"[M:secname]/[M:SCOMMENT]"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((Strings{L"Concrete/", L"/"}), Texts(page));
  RemoveBelts(store);
  Band(48, {{L"dbdftext1", L"plain"}});
  BandPage plain;
  ASSERT_TRUE(Draw(plain));
  EXPECT_EQ((Strings{L"plain"}), Texts(plain));
  EXPECT_EQ((std::vector<double>{130}), TextXs(plain));
}

}  // namespace

namespace {

class SlopeLineBandTest : public GroupBandTest {
 protected:
  void SetUp() override {
    GroupBandTest::SetUp();
    FigureKeys({{L"dfslfig", L"1"}, {L"dfslmode", L"0"}, {L"dfroutelenfig", L"1"}, {L"dfroutelenmode", L"0"}});
    for (size_t i = 0; i < w.trunkSpans.size(); ++i) SpanKey(i, L"spslant", L"1.5");
  }
  void FigureKeys(Attributes keys) {
    dw::IdList ids;
    store.GetDrawfigIdList(w.web, ids);
    WriteAll(store.GetDrawfigObjectOriginal(ids.front()), keys);
  }
  // Every text shown: the gradient above, "H=<drop> L=<length>" below, the inverts at the ends.
  CDrawbeltdat* AllTexts(const wchar_t* drawMode = L"0") {
    return Band(42, {{L"dbddrawmode", drawMode}, {L"dbdflg1", L"1"}, {L"dbdflg2", L"1"}, {L"dbdflg3", L"1"},
                     {L"dbdflg4", L"2"}, {L"dbdftext2", L"H="}, {L"dbdatext2", L" "}, {L"dbdftext3", L"L="}});
  }
  static std::vector<const CProfileEntLine*> SlantLines(const CProfileDrawPage& page) {
    return LinesOfPen(page, 25);
  }
};

TEST_F(SlopeLineBandTest, OneRunShowsItsGradientDropLengthAndInverts) {
  for (const wchar_t* mode : {L"0", L"1"}) {
    SCOPED_TRACE(testing::Message() << "draw mode " << mode);
    AllTexts(mode);
    BandPage page;
    ASSERT_TRUE(Draw(page));
    RemoveBelts(store);
    // The drop runs from the first span's upper invert to the last span's lower invert; the
    // length is the sum of the span lengths, 90 m. The slope-cell writer places the inverts at
    // the ends first, then the gradient and the texts below the line.
    EXPECT_EQ((Strings{L"11.000", L"10.550", L"1.5", L"H=0.450 L=90.0"}), Texts(page));
    const auto lines = SlantLines(page);
    ASSERT_EQ(1u, lines.size());
    EXPECT_DOUBLE_EQ(40, lines[0]->GetStPos().GetX());
    EXPECT_DOUBLE_EQ(20, lines[0]->GetStPos().GetY()) << "from the band's top upstream";
    EXPECT_DOUBLE_EQ(220, lines[0]->GetEndPos().GetX());
    EXPECT_DOUBLE_EQ(10, lines[0]->GetEndPos().GetY());
  }
  // Against the flow the line still falls toward the downstream end, now on the left, and the
  // upper invert stands at the upstream end on the right.
  Row(w.trunkSpans[2], w.trunkSpans[0], L"1");
  AllTexts();
  BandPage reversed;
  ASSERT_TRUE(Draw(reversed));
  const auto lines = SlantLines(reversed);
  ASSERT_EQ(1u, lines.size());
  EXPECT_DOUBLE_EQ(10, lines[0]->GetStPos().GetY());
  EXPECT_DOUBLE_EQ(20, lines[0]->GetEndPos().GetY());
  EXPECT_LT(lines[0]->GetStPos().GetX(), lines[0]->GetEndPos().GetX());
  const auto texts = BandTextsOfPen(reversed, 28);
  ASSERT_EQ(4u, texts.size());
  EXPECT_EQ(L"10.550", texts[0]->GetText());
  EXPECT_LT(texts[0]->GetInsPosX(), 50);
  EXPECT_EQ(L"11.000", texts[1]->GetText());
  EXPECT_GT(texts[1]->GetInsPosX(), 210);
}

TEST_F(SlopeLineBandTest, RunsBreakOnRouteSectionAndInModeZeroOnGradient) {
  auto runs = [&](Attributes keys) {
    Band(42, keys)->WriteSubAttribute(L"dbdflg1", L"1");
    BandPage page;
    EXPECT_TRUE(Draw(page));
    RemoveBelts(store);
    return Texts(page);
  };
  SpanKey(1, L"spslant", L"2.04");
  EXPECT_EQ((Strings{L"1.5", L"2.0", L"1.5"}), runs({}));
  SpanKey(1, L"spslant", L"1.54");
  EXPECT_EQ((Strings{L"1.5"}), runs({})) << "gradients that round alike";
  SpanKey(1, L"spslant", L"1.0");
  EXPECT_EQ((Strings{L"1.0"}), runs({{L"dbdflg5", L"1"}})) << "the route's minimum, one run";
  SpanKey(5, L"spslant", L"2.5");
  EXPECT_EQ((Strings{L"1.0~2.5"}), runs({{L"dbdflg5", L"3"}}));
  SpanKey(2, L"spsecrecname", L"D300");
  EXPECT_EQ((Strings{L"1.0", L"1.0"}), runs({{L"dbdflg5", L"1"}})) << "another section";
  // Across the junction: route 1-1 runs into route 1.
  AcrossTheJunction();
  Sections(w.trunkSpans, L"");
  EXPECT_EQ(2u, runs({{L"dbdflg5", L"1"}}).size());
  RouteKeys(w.branch1, {{L"routenum", L"1"}});
  EXPECT_EQ(1u, runs({{L"dbdflg5", L"1"}}).size());
}

TEST_F(SlopeLineBandTest, TheUnitOfTheGradient) {
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"spslant", L"25");
  struct Case {
    const wchar_t *unit, *digits;
    std::wstring expected;
  } const cases[] = {{L"0", L"1", L"25.0"}, {L"1", L"1", L"2.5"}, {L"2", L"3", L"0.025"}};
  for (const Case& c : cases) {
    WriteAll(Format(), {{L"slantunit", c.unit}});
    FigureKeys({{L"dfslfig", c.digits}});
    Band(42, {{L"dbdflg1", L"1"}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    RemoveBelts(store);
    EXPECT_EQ((Strings{c.expected}), Texts(page));
  }
}

TEST_F(SlopeLineBandTest, TheSecondDrawerWithoutTextsDrawsOnlyTheNodeLines) {
  Band(42, {{L"dbddrawmode", L"1"}, {L"dbddtmline", L"1"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_TRUE(Texts(page).empty());
  EXPECT_TRUE(SlantLines(page).empty());
  std::vector<double> xs = LineXs(page, 14, false);
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ((std::vector<double>{40, 100, 160, 220}), Distinct(xs)) << "inside the run and at its ends";
  // The band's own figures when it asks for them (any non-zero flag).
  RemoveBelts(store);
  Band(42, {{L"dbddrawmode", L"1"}, {L"dbdflg3", L"1"}, {L"dbddtfigflg", L"2"}, {L"dbddtfig4", L"2"}});
  BandPage figures;
  ASSERT_TRUE(Draw(figures));
  EXPECT_EQ((Strings{L"90.00"}), Texts(figures));
}

TEST_F(SlopeLineBandTest, ARevisionDividingByZeroFailsTheBand) {
  Band(42, {{L"dbdflg1", L"1"}, {L"dbdrevisionflg1", L"1"}, {L"dbdoperation1", L"3"}, {L"dbdrevision1", L"0"}});
  BandPage page;
  EXPECT_FALSE(Draw(page));
  EXPECT_TRUE(Texts(page).empty());
  EXPECT_EQ(1u, Messages(L"gradient line"));
}

}  // namespace
