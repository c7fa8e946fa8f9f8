// The distance bands of the default drawing path: added distance, manhole distance, pipe length
// and route distance on the fixture's trunk (1 m of route is 2 mm of paper, "dfdxacale" 500).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "band_drawer_fixture.h"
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

}  // namespace
