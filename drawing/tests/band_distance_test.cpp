// The distance bands of the default drawing path: added distance, manhole distance, pipe length
// and route distance on the fixture's trunk (1 m of route is 2 mm of paper, "dfdxacale" 500).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "band_drawer_fixture.h"
#include "base/text/format.h"
#include "drawing/bands/drawers/band_drawers.h"
#include "drawing/bands/objects/belt_leng.h"

using namespace dw::drawing::test;

namespace {

class DistanceBandTest : public DrawerFixtureTest {
 protected:
  // A band of the default path (draw mode 2).
  CDrawbeltdat* ObjectBand(int type, Attributes keys = {}) {
    CDrawbeltdat* band = Band(type, {{L"dbddrawmode", L"2"}});
    WriteAll(band, keys);
    return band;
  }
  void Figure(const wchar_t* key, const wchar_t* value) {
    dw::IdList ids;
    store.GetDrawfigIdList(w.web, ids);
    store.GetDrawfigObjectOriginal(ids.front())->WriteSubAttribute(key, value);
  }
  void RowKey(const wchar_t* key, const wchar_t* value) {
    dw::IdList ids;
    store.GetProfilelayoutIdList(w.group, ids);
    store.GetProfilelayoutObjectOriginal(ids.front())->WriteSubAttribute(key, value);
  }
  // Trunk spans 0.. of these lengths, drawn as one row from paper x 40.
  void TrunkRow(std::vector<double> lengths, const wchar_t* dir = L"0") {
    double total = 0;
    for (size_t i = 0; i < lengths.size(); ++i) {
      SpanKey(i, L"splength", Num(lengths[i]));
      total += lengths[i];
    }
    // A row drawn against the flow names its downstream span first.
    const int32_t top = w.trunkSpans[0], bottom = w.trunkSpans[lengths.size() - 1];
    if (dir[0] == L'1')
      Row(bottom, top, dir, 40, 40 + 2 * total);
    else
      Row(top, bottom, dir, 40, 40 + 2 * total);
  }
  // The band's texts with their x, in x order.
  static std::vector<std::pair<double, std::wstring>> Placed(const CProfileDrawPage& page) {
    std::vector<std::pair<double, std::wstring>> placed;
    for (const CProfileEntText* text : BandTextsOfPen(page, 28)) placed.emplace_back(text->GetInsPosX(), text->GetText());
    std::sort(placed.begin(), placed.end());
    return placed;
  }
  void CodeZeroSettings(const wchar_t* sumMode) {
    WriteAll(Format(), {{L"drawcodezeromhole", L"0"}, {L"sumcodezeromholemode", sumMode}});
    dw::IdList ids;
    store.GetNodeIdList(w.web, ids);
    for (int32_t id : ids) store.GetNodeObjectOriginal(id)->WriteSubAttribute(L"manholecode", L"1");
  }
  // offset: vertical texts stand half their line height right of the position.
  void ExpectPlaced(const CProfileDrawPage& page, const std::vector<std::pair<double, std::wstring>>& expected,
                    const char* what, double offset = 0) {
    const auto placed = Placed(page);
    ASSERT_EQ(expected.size(), placed.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(expected[i].first + offset, placed[i].first, 1e-6) << what << " #" << i;
      EXPECT_EQ(expected[i].second, placed[i].second) << what << " #" << i;
    }
  }
};

TEST_F(DistanceBandTest, AddedDistanceRunsFromTheMeasuringEndPlusTheCarriedDistance) {
  Figure(L"dfaddlenfig", L"1");
  struct Case {
    const char* what;
    const wchar_t* mode;
    const wchar_t* dir;
    std::vector<std::pair<double, std::wstring>> expected;
  } const cases[] = {
      {"from the upstream end", L"0", L"0", {{40, L"100.0"}, {91, L"125.5"}, {160, L"160.0"}}},
      {"from the downstream end", L"1", L"0", {{40, L"160.0"}, {91, L"134.5"}, {160, L"100.0"}}},
      // A reversed row puts the upstream end at the right: mode 2 measures from it there.
      {"mode 2 on a reversed row", L"2", L"1", {{40, L"160.0"}, {109, L"125.5"}, {160, L"100.0"}}},
  };
  for (const Case& c : cases) {
    RemoveBelts(store);
    ObjectBand(8, {{L"dbddtdir", L"1"}, {L"dbdflg1", c.mode}, {L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}});
    TrunkRow({25.5, 34.5}, c.dir);
    RowKey(L"ploutaddleng", L"100");
    BandPage page(&store);
    ASSERT_TRUE(Draw(page)) << c.what;
    ExpectPlaced(page, c.expected, c.what, 1.25);
  }
}

TEST_F(DistanceBandTest, HorizontalAddedDistanceStandsBetweenTheNodes) {
  Figure(L"dfaddlenfig", L"0");
  ObjectBand(8, {{L"dbddtdir", L"0"}, {L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}});
  TrunkRow({30, 20});
  BandPage page(&store);
  ASSERT_TRUE(Draw(page));
  ExpectPlaced(page, {{70, L"30"}, {120, L"50"}}, "nothing at the last node");
}

TEST_F(DistanceBandTest, ManholeDistancesSplitAtChangePoints) {
  Figure(L"dfaddlenfig", L"2");
  // The fixture's change point of the first span moved to 12 m, that of the second span onto its
  // upper node (where the node's text wins).
  for (size_t i : {0u, 1u}) {
    std::vector<CGlChange*> points;
    store.GetAllGlChangeObjectArrayFromSpan(Span(i), points, nullptr, true, -1);
    ASSERT_FALSE(points.empty());
    for (CGlChange* point : points)
      WriteAll(point, {{L"glindist", i == 0 ? L"12" : L"0"}, {L"gldist", i == 0 ? L"12" : L"0"}});
  }
  for (const wchar_t* changes : {L"0", L"1"}) {
    RemoveBelts(store);
    ObjectBand(7, {{L"dbddtdir", L"0"}, {L"dbdgcin", changes}});
    TrunkRow({30, 45});
    BandPage page(&store);
    ASSERT_TRUE(Draw(page));
    if (changes[0] == L'0')
      ExpectPlaced(page, {{70, L"30.00"}, {145, L"45.00"}}, "manholes only");
    else
      ExpectPlaced(page, {{52, L"12.00"}, {82, L"18.00"}, {145, L"45.00"}}, "with the change point");
  }
}

TEST_F(DistanceBandTest, PipeLengthOverAMergedCodeZeroManholeIsTheSum) {
  Figure(L"dfspanlenfig", L"2");
  CodeZeroSettings(L"0");
  store.GetNodeObjectOriginal(static_cast<int32_t>(Span(1)->GetUpperNodeId()))->WriteSubAttribute(L"manholecode", L"");
  SpanKey(0, L"spinminus", L"0.5");
  SpanKey(1, L"spoutminus", L"0.3");
  ObjectBand(9, {{L"dbddtdir", L"0"}});
  TrunkRow({30, 30});
  BandPage page(&store);
  ASSERT_TRUE(Draw(page));
  ExpectPlaced(page, {{100, L"59.20"}}, "one stretch");
}

// Route 1-1 (three spans of 40 m) flows through the junction into the trunk (80 m in all); the
// row runs from the top of 1-1 to the trunk's end.
class RouteDistanceTest : public DistanceBandTest {
 protected:
  void SetUp() override {
    DistanceBandTest::SetUp();
    Figure(L"dfroutelenfig", L"2");
    for (int32_t id : w.branch1Spans) store.GetSpanObjectOriginal(id)->WriteSubAttribute(L"splength", L"40");
    const double trunk[] = {10, 10, 15, 15, 15, 15};
    for (size_t i = 0; i < 6; ++i) SpanKey(i, L"splength", Num(trunk[i]));
    Row(w.branch1Spans.front(), w.trunkSpans[5], L"0", 40, 40 + 2 * 180);
    store.GetNodeObjectOriginal(w.junctionNode)->WriteSubAttribute(L"manholecode", L"");
  }
  void Subnums(const wchar_t* branch, const wchar_t* trunk) {
    store.GetRouteObjectOriginal(w.branch1)->WriteSubAttribute(L"subnum", branch);
    store.GetRouteObjectOriginal(w.trunk)->WriteSubAttribute(L"subnum", trunk);
  }
  std::unique_ptr<CBeltRouteLen> Probe(CProfileDrawPage& page) {
    return std::make_unique<CBeltRouteLen>(&store, &page, store.GetDrawformdatObjectOriginal(),
                                           ObjectBand(6, {{L"dbddtdir", L"0"}}));
  }
};

TEST_F(RouteDistanceTest, ARouteContinuesThroughACodeZeroManholeWithItsSubnumber) {
  CodeZeroSettings(L"2");
  store.GetNodeObjectOriginal(w.junctionNode)->WriteSubAttribute(L"manholecode", L"");
  Subnums(L"7", L"7");
  {
    ObjectBand(6, {{L"dbddtdir", L"0"}});
    BandPage page(&store);
    ASSERT_TRUE(Draw(page));
    ExpectPlaced(page, {{220, L"200.00"}}, "one route over both, from the row's top");
  }
  const CSpan* branchTop = std::as_const(store).GetSpanObjectOriginal(w.branch1Spans[0]);
  const CSpan* trunkBelow = std::as_const(store).GetSpanObjectOriginal(w.trunkSpans[2]);
  for (const wchar_t* trunkSubnum : {L"7", L"8"}) {
    Subnums(L"7", trunkSubnum);
    BandPage page(&store);
    auto belt = Probe(page);
    double branch = 0, trunk = 0, above = 0;
    ASSERT_TRUE(belt->RouteLength(*belt->GetSettings(), branchTop, branch));
    ASSERT_TRUE(belt->RouteLength(*belt->GetSettings(), trunkBelow, trunk));
    ASSERT_TRUE(belt->UpstreamRouteLength(*belt->GetSettings(), trunkBelow, above));
    const bool same = trunkSubnum[0] == L'7';
    EXPECT_DOUBLE_EQ(same ? 200 : 120, branch) << "the manhole joins only equal subnumbers";
    EXPECT_DOUBLE_EQ(80, trunk);
    EXPECT_DOUBLE_EQ(0, above) << "two routes flow into the trunk: no single chain above it";
  }
}

// A page run sums a route's length once for all its pages, and again once the store has grown
// (the run's lists are dropped then): the texts are those of a page drawn alone.
TEST_F(RouteDistanceTest, APageRunSumsTheRouteOnceUntilTheStoreGrows) {
  CodeZeroSettings(L"2");
  store.GetNodeObjectOriginal(w.junctionNode)->WriteSubAttribute(L"manholecode", L"");
  Subnums(L"7", L"7");
  ObjectBand(6, {{L"dbddtdir", L"0"}});
  const auto texts = [](const CProfileDrawPage& page) {
    std::vector<std::wstring> out;
    for (const auto& [x, text] : Placed(page)) out.push_back(text);
    return out;
  };
  BandPage page(&store);
  CProfilePageRun run(page);
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ(texts(page), std::vector<std::wstring>{L"200.00"});
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ(texts(page), std::vector<std::wstring>{L"200.00"}) << "the second page of the run";
  SpanKey(5, L"splength", Num(25));
  store.CreateNode({});
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ(texts(page), std::vector<std::wstring>{L"210.00"}) << "after the store grew";
  BandPage alone(&store);
  ASSERT_TRUE(Draw(alone));
  EXPECT_EQ(texts(alone), texts(page));
}

TEST_F(RouteDistanceTest, ACyclicChainOfRoutesStopsWithTheSumSoFar) {
  CodeZeroSettings(L"0");
  store.GetNodeObjectOriginal(w.junctionNode)->WriteSubAttribute(L"manholecode", L"");
  // 1-1 and 1-2 each name the other as the route they flow into.
  store.GetRouteObjectOriginal(w.branch1)->SetConnectId(w.branch2);
  store.GetRouteObjectOriginal(w.branch2)->SetConnectId(w.branch1);
  BandPage page(&store);
  auto belt = Probe(page);
  const CSpan* top = std::as_const(store).GetSpanObjectOriginal(w.branch1Spans[0]);
  double length = 0;
  ASSERT_TRUE(belt->RouteLength(*belt->GetSettings(), top, length));
  EXPECT_DOUBLE_EQ(120 + 90, length) << "1-1 and 1-2 once each";
  ASSERT_TRUE(belt->UpstreamRouteLength(*belt->GetSettings(), top, length));
  EXPECT_DOUBLE_EQ(90, length) << "1-2 above 1-1, then back to 1-1";
}

// ---- the procedural drawers of the manhole distances and the drops (drawing modes 0 and 1)

class DistanceDrawerTest : public DistanceBandTest {
 protected:
  // The trunk's manholes 1 and 2 get a code (the fixture's have none).
  void Codes(const wchar_t* first, const wchar_t* second) {
    Node(1)->WriteSubAttribute(L"manholecode", first);
    Node(2)->WriteSubAttribute(L"manholecode", second);
  }
  std::vector<std::pair<double, std::wstring>> DrawDrawer(int type, const wchar_t* mode, Attributes keys) {
    RemoveBelts(store);
    WriteAll(Band(type, {{L"dbddrawmode", mode}}), keys);
    BandPage page(&store);
    EXPECT_TRUE(Draw(page)) << type;
    return Placed(page);
  }
};

TEST_F(DistanceDrawerTest, ManholeDistancesEndAtCodedManholesAndCountedChangePoints) {
  Figure(L"dfspanlenfig", L"1");
  TrunkRow({30, 25.5, 40});
  using Placement = std::vector<std::pair<double, std::wstring>>;
  const Attributes horizontal = {{L"dbddtdir", L"0"}, {L"dbdgcin", L"0"}};
  Codes(L"A", L"B");
  EXPECT_EQ((Placement{{70, L"30.0"}, {125.5, L"25.5"}, {191, L"40.0"}}), DrawDrawer(7, L"0", horizontal));
  EXPECT_EQ((Placement{{70, L"30.0"}, {125.5, L"25.5"}, {191, L"40.0"}}), DrawDrawer(7, L"1", horizontal))
      << "mode 1: coded manholes are no code-zero manholes";
  Codes(L"", L"B");
  EXPECT_EQ((Placement{{95.5, L"55.5"}, {191, L"40.0"}}), DrawDrawer(7, L"0", horizontal))
      << "a manhole without a code inside the route runs the stretch on";
  EXPECT_EQ((Placement{{70, L"30.0"}, {125.5, L"25.5"}, {191, L"40.0"}}),
            DrawDrawer(7, L"0", {{L"dbddtdir", L"0"}, {L"dbdgcin", L"0"}, {L"dbdflg2", L"1"}}))
      << "dbdflg2 1 ends a stretch at every manhole";

  // The fixture's change point of the first span (planned ground) moved to 12 m; the second
  // span's (at 12 m) and the third's (at 15 m) are no planned-ground points.
  Codes(L"A", L"B");
  std::vector<CGlChange*> points;
  store.GetAllGlChangeObjectArrayFromSpan(Span(0), points, nullptr, true, -1);
  ASSERT_FALSE(points.empty());
  for (CGlChange* point : points) WriteAll(point, {{L"glindist", L"12"}, {L"gldist", L"12"}});
  const Attributes changes = {{L"dbddtdir", L"0"}, {L"dbdgcin", L"1"}};
  EXPECT_EQ((Placement{{52, L"12.0"}, {82, L"18.0"}, {112, L"12.0"}, {137.5, L"13.5"}, {166, L"15.0"},
                       {206, L"25.0"}}),
            DrawDrawer(7, L"0", changes));
  WriteAll(PenOf(5), {{L"dpdpen", L"0"}});
  EXPECT_EQ((Placement{{70, L"30.0"}, {112, L"12.0"}, {137.5, L"13.5"}, {166, L"15.0"}, {206, L"25.0"}}),
            DrawDrawer(7, L"0", changes))
      << "a point of the planned ground needs its pen";
}

TEST_F(DistanceDrawerTest, VerticalManholeDistancesStandAtOneEndOfTheirStretch) {
  Figure(L"dfspanlenfig", L"1");
  Codes(L"A", L"B");
  using Placement = std::vector<std::pair<double, std::wstring>>;
  const struct {
    const wchar_t *right, *dir;
    Placement expected;
  } cases[] = {
      {L"1", L"0", {{40, L"0.0"}, {100, L"30.0"}, {151, L"25.5"}, {231, L"40.0"}}},
      {L"0", L"0", {{40, L"30.0"}, {100, L"25.5"}, {151, L"40.0"}, {231, L"0.0"}}},
      // Against the flow the right-hand end is the upstream one: 0 stands at the left.
      {L"1", L"1", {{40, L"0.0"}, {120, L"40.0"}, {171, L"25.5"}, {231, L"30.0"}}},
  };
  for (const auto& c : cases) {
    TrunkRow({30, 25.5, 40}, c.dir);
    RemoveBelts(store);
    Band(7, {{L"dbddrawmode", L"0"}, {L"dbddtdir", L"1"}, {L"dbdflg3", c.right}, {L"dbdgcin", L"0"}});
    BandPage page(&store);
    ASSERT_TRUE(Draw(page));
    ExpectPlaced(page, c.expected, "vertical", 1.25);
  }
}

TEST_F(DistanceDrawerTest, DropsPerSpanOrPerStretch) {
  TrunkRow({30, 30, 30});
  const wchar_t* inverts[][2] = {{L"12.50", L"12.38"}, {L"12.38", L"12.20"}, {L"12.20", L"12.26"}};
  for (size_t i = 0; i < 3; ++i) {
    SpanKey(i, L"uppercentinv", inverts[i][0]);
    SpanKey(i, L"lowercentinv", inverts[i][1]);
  }
  using Placement = std::vector<std::pair<double, std::wstring>>;
  const Attributes figures = {{L"dbddtfigflg", L"1"}, {L"dbddtfig", L"2"}, {L"dbdftext1", L"["}, {L"dbdatext1", L"]"}};
  auto with = [&](std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> more) {
    std::vector<std::pair<const wchar_t*, const wchar_t*>> keys(figures.begin(), figures.end());
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  const auto perSpan = with({{L"dbdmmin", L"1"}});
  const auto perStretch = with({{L"dbdmmin", L"0"}});
  auto draw = [&](const wchar_t* mode, const std::vector<std::pair<const wchar_t*, const wchar_t*>>& keys) {
    RemoveBelts(store);
    CDrawbeltdat* band = Band(21, {{L"dbddrawmode", mode}});
    for (const auto& [key, value] : keys) band->WriteSubAttribute(key, value);
    BandPage page(&store);
    EXPECT_TRUE(Draw(page));
    return Placed(page);
  };
  EXPECT_EQ((Placement{{70, L"[0.12]"}, {130, L"[0.18]"}, {190, L"[-0.06]"}}), draw(L"0", perSpan))
      << "a rise keeps its sign";
  EXPECT_EQ((Placement{{130, L"[0.24]"}}), draw(L"0", perStretch))
      << "through two manholes of one route: the row's first invert minus its last";
  EXPECT_EQ((Placement{{130, L"[0.24]"}}), draw(L"1", perStretch));
  // Mode 1 with code-zero manholes continued by subnumber: the fixture's manholes have no code
  // and the trunk no subnumber, so each manhole closes a stretch.
  const auto bySubnumber = with({{L"dbdmmin", L"0"}, {L"drawcodezeromholebeltline", L"0"},
                                 {L"sumcodezeromholemode", L"2"}});
  EXPECT_EQ((Placement{{70, L"[0.12]"}, {130, L"[0.18]"}, {190, L"[-0.06]"}}), draw(L"1", bySubnumber));
  store.GetRouteObjectOriginal(w.trunk)->WriteSubAttribute(L"subnum", L"A");
  EXPECT_EQ((Placement{{130, L"[0.24]"}}), draw(L"1", bySubnumber)) << "one subnumber runs the stretch on";
}

TEST_F(DistanceDrawerTest, AddedDistancesCountFromTheRowsStartValueEitherWay) {
  TrunkRow({25.5, 34.5});
  RowKey(L"ploutaddleng", L"100");
  using Placement = std::vector<std::pair<double, std::wstring>>;
  const struct {
    const wchar_t *counting, *figures;
    Placement expected;
  } cases[] = {
      {L"0", L"1", {{40, L"100.0"}, {160, L"160.0"}}},
      {L"1", L"1", {{40, L"160.0"}, {160, L"100.0"}}},
      {L"2", L"0", {{40, L"160"}, {160, L"100"}}},
      {L"3", L"0", {{40, L"100"}, {160, L"160"}}},
  };
  for (const auto& c : cases) {
    Figure(L"dfaddlenfig", c.figures);
    RemoveBelts(store);
    Band(8, {{L"dbddrawmode", L"0"}, {L"dbddtdir", L"1"}, {L"dbdflg1", c.counting}, {L"dbdgcin", L"0"}});
    BandPage page(&store);
    ASSERT_TRUE(Draw(page));
    ExpectPlaced(page, c.expected, "added distance", 1.25);
  }
  // Horizontal: the through manhole writes nothing, the end value stands over the whole row.
  RemoveBelts(store);
  Band(8, {{L"dbddrawmode", L"0"}, {L"dbddtdir", L"0"}, {L"dbdgcin", L"0"}});
  BandPage horizontal(&store);
  ASSERT_TRUE(Draw(horizontal));
  ExpectPlaced(horizontal, {{100, L"160"}}, "horizontal");
}

TEST_F(DistanceDrawerTest, PipeLengthsKeepTheirSignAndSumOverCodeZeroManholes) {
  Figure(L"dfspanlenfig", L"1");
  TrunkRow({30, 25.5});
  WriteAll(Span(0), {{L"spinminus", L"20"}, {L"spoutminus", L"15"}});
  using Placement = std::vector<std::pair<double, std::wstring>>;
  // Vertical texts stand half their line pitch right of their point.
  EXPECT_EQ((Placement{{41.25, L"0.0"}, {101.25, L"-5.0"}, {152.25, L"25.5"}}),
            DrawDrawer(9, L"0", {{L"dbddtdir", L"1"}}))
      << "the row's first manhole shows 0; a pipe shorter than its insets keeps its minus sign";
  EXPECT_EQ((Placement{{70, L"-5.0"}, {125.5, L"25.5"}}), DrawDrawer(9, L"0", {{L"dbddtdir", L"0"}}));
  // The fallback of the object path: the code-zero manhole between the spans counts as an
  // intermediate manhole (continuity 0 with its line off), so the two lengths are one value.
  const Attributes merged = {{L"dbddtdir", L"1"}, {L"drawcodezeromholebeltline", L"0"},
                             {L"sumcodezeromholemode", L"0"}};
  EXPECT_EQ((Placement{{41.25, L"0.0"}, {152.25, L"20.5"}}), DrawDrawer(9, L"1", merged));
  EXPECT_EQ((Placement{{41.25, L"0.0"}, {101.25, L"-5.0"}, {152.25, L"25.5"}}),
            DrawDrawer(9, L"1", {{L"dbddtdir", L"1"}}))
      << "with the code-zero line on every code-zero manhole ends a stretch";
}

TEST_F(DistanceDrawerTest, RouteDistancesShowTheWholeRoutesLength) {
  Figure(L"dfroutelenfig", L"1");
  double total = 0;
  for (int32_t id : w.trunkSpans) total += store.GetSpanObjectOriginal(id)->GetSubAttributeDouble(L"splength", 0);
  Row(w.trunkSpans[1], w.trunkSpans.back());
  WriteAll(Band(6, {{L"dbddrawmode", L"0"}, {L"dbddtdir", L"1"}, {L"dbdflg6", L"1"}, {L"dbdrevision", L"1"}}), {});
  BandPage page(&store);
  ASSERT_TRUE(Draw(page));
  const auto placed = Placed(page);
  ASSERT_GE(placed.size(), 2u);
  EXPECT_EQ(L"0.0", placed.front().second) << "a row starting inside a route: 0, never corrected";
  EXPECT_EQ(dw::FormatW(L"%.1f", total + 1), placed.back().second) << "then the whole route's length";
}

// The code-zero route-distance drawers, which no band type reaches: the test lends them type 6
// of the first table. The trunk's manholes 1 and 2 are inside its one route.
class RouteDistanceCodeZeroTest : public DistanceDrawerTest {
 protected:
  static int Vertical2(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
    return dw::drawing::DrawBeltRouteLen2(page, band, index, offset) ? 1 : 0;
  }
  static int Horizontal2(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
    return dw::drawing::DrawBeltRouteLenH2(page, band, index, offset) ? 1 : 0;
  }
  void SetUp() override {
    DistanceDrawerTest::SetUp();
    m_plain = dw::drawing::RegisterBeltDrawer(dw::drawing::BeltTable::First, 6, nullptr);
    dw::drawing::RegisterBeltDrawer(dw::drawing::BeltTable::First, 6, m_plain);
    Figure(L"dfroutelenfig", L"1");
    TrunkRow({30, 25.5, 40});
    for (int32_t id : w.trunkSpans) total += store.GetSpanObjectOriginal(id)->GetSubAttributeDouble(L"splength", 0);
  }
  void TearDown() override {
    dw::drawing::RegisterBeltDrawer(dw::drawing::BeltTable::First, 6, m_plain);
    DistanceDrawerTest::TearDown();
  }
  struct Drawn {
    std::vector<std::pair<double, std::wstring>> texts;
    std::vector<double> lines;  // the band lines' x, each once
  };
  Drawn DrawWith(dw::drawing::BeltDrawer drawer, Attributes keys) {
    dw::drawing::RegisterBeltDrawer(dw::drawing::BeltTable::First, 6, drawer);
    RemoveBelts(store);
    WriteAll(Band(6, {{L"dbddrawmode", L"0"}, {L"dbddtmline", L"1"}}), keys);
    BandPage page(&store);
    EXPECT_TRUE(Draw(page));
    std::vector<double> lines = LineXs(page, 14, false);
    std::sort(lines.begin(), lines.end());
    return {Placed(page), Distinct(lines)};
  }
  static bool Has(const std::vector<double>& xs, double x) {
    return std::any_of(xs.begin(), xs.end(), [x](double v) { return std::fabs(v - x) < 1e-6; });
  }
  dw::drawing::BeltDrawer m_plain = nullptr;
  double total = 0;
};

TEST_F(RouteDistanceCodeZeroTest, VerticalTextsAndLinesAtCodeZeroManholes) {
  const Attributes vertical = {{L"dbddtdir", L"1"}};
  const std::wstring whole = dw::FormatW(L"%.1f", total);
  // The row ends inside the route: the plain drawer writes nothing there; a code-zero manhole at
  // the row's end counts as a route end for the code-zero drawer, which writes the route's length.
  const Drawn plain = DrawWith(m_plain, vertical);
  EXPECT_EQ((std::vector<std::pair<double, std::wstring>>{{41.25, L"0.0"}}), plain.texts);
  const Drawn zero = DrawWith(&Vertical2, vertical);
  EXPECT_EQ((std::vector<std::pair<double, std::wstring>>{{41.25, L"0.0"}, {232.25, whole}}), zero.texts);
  for (const Drawn* drawn : {&plain, &zero}) EXPECT_FALSE(Has(drawn->lines, 100) || Has(drawn->lines, 151));
  // Coded manholes inside the route keep the band line: the code-zero drawer closes the band
  // there without a text, the plain one draws nothing.
  Codes(L"A", L"B");
  const Drawn coded = DrawWith(&Vertical2, vertical);
  EXPECT_EQ(zero.texts, coded.texts);
  EXPECT_TRUE(Has(coded.lines, 100) && Has(coded.lines, 151));
  const Drawn codedPlain = DrawWith(m_plain, vertical);
  EXPECT_FALSE(Has(codedPlain.lines, 100) || Has(codedPlain.lines, 151));
}

TEST_F(RouteDistanceCodeZeroTest, HorizontalDimensionLinesFollowTheEdgeSetting) {
  const std::wstring whole = dw::FormatW(L"%.1f", total);
  const std::vector<std::pair<double, std::wstring>> one{{135.5, whole}};
  const Attributes noEdge = {{L"dbddtdir", L"0"}, {L"drawcodezeromholebeltedgeline", L"0"}};
  struct Case {
    const char* what;
    dw::drawing::BeltDrawer drawer;
    Attributes keys;
    bool endLines;
  } const cases[] = {
      {"code-zero ends with their edge line (on by default)", &Horizontal2, {{L"dbddtdir", L"0"}}, true},
      {"code-zero ends without it", &Horizontal2, noEdge, false},
      {"the vertical code-zero drawer hands horizontal bands to the plain one", &Vertical2, noEdge, true},
      {"the plain drawer", m_plain, noEdge, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Drawn drawn = DrawWith(c.drawer, c.keys);
    EXPECT_EQ(one, drawn.texts);
    EXPECT_EQ(c.endLines, Has(drawn.lines, 40));
    EXPECT_EQ(c.endLines, Has(drawn.lines, 231));
  }
}

}  // namespace
