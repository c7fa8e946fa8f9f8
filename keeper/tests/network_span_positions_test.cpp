// Points placed along a route, the ground level at a point of a span, and the edits of span
// lengths and ground levels.
#include <gtest/gtest.h>

#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

class SpanPositions : public NetworkTest {
 protected:
  // A route of spans with the lengths, top first.
  void Route(std::initializer_list<const wchar_t*> lengths) {
    web = Web();
    route = NetworkTest::Route(web);
    int32_t upper = Node();
    for (const wchar_t* length : lengths) {
      const int32_t lower = Node();
      spans.push_back(Span(upper, lower, route, {CKeyValue(L"splength", length)}));
      upper = lower;
    }
  }
  int32_t web = 0, route = 0;
  std::vector<int32_t> spans;
};

TEST_F(SpanPositions, PlacementTable) {
  // 0.1 + 0.2 + 0.3: summed from upstream 0.6000000000000001, from downstream 0.6.
  Route({L"0.1", L"0.2", L"0.3"});
  struct Case {
    const wchar_t *number, *distance, *direction;
    int span;  // index, -1: cannot be placed
    double at;
  } cases[] = {
      {L"4", L"0", L"0", -1, 0},           // past the route
      {L"2", L"0.25", L"0", -1, 0},        // longer than the numbered span
      {L"2", L"0.05", L"1", 1, 0.15},      // on the span, from its lower end
      {L"0", L"0.6000000000000001", L"0", 2, 0.3},  // the end from upstream: the last span
      {L"0", L"0.6", L"1", 0, 0.0},        // the end from downstream: the first span at 0
      {L"0", L"0.1", L"0", 1, 0.0},        // on a boundary: the span beyond it
      {L"0", L"0.3", L"1", 1, 0.2},        // on a boundary walking up
      {L"0", L"0.7", L"0", -1, 0},         // beyond the route
  };
  std::vector<CVjoint*> joints;
  std::vector<CGlChange*> points;
  for (const Case& c : cases) {
    points.push_back(store.CreateGlChange(route, {CKeyValue(L"glspannum", c.number), CKeyValue(L"glindist", c.distance),
                                                  CKeyValue(L"gldistdir", c.direction), CKeyValue(L"glhilevel", L"1")}));
    if (std::wstring(c.direction) == L"0")
      joints.push_back(store.CreateVjoint(route, {CKeyValue(L"vjspnum", c.number), CKeyValue(L"vjindist", c.distance)}));
  }
  ASSERT_TRUE(store.update_GlChange(web, false));
  ASSERT_TRUE(store.update_Vjoint(web, false));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    const int32_t expected = c.span < 0 ? 0 : spans[static_cast<std::size_t>(c.span)];
    EXPECT_EQ(std::to_wstring(expected), Attr(points[i], L"glspanid"));
    if (c.span >= 0) EXPECT_NEAR(c.at, points[i]->GetSubAttributeDouble(L"gldist", -1), 1e-12);
  }
  EXPECT_EQ(std::to_wstring(spans[2]), Attr(joints[2], L"vjspid")) << "vacuum joints measure from upstream";
  EXPECT_FALSE(store.update_GlChange(Web(L"empty"), false));
}

TEST_F(SpanPositions, GroundLevelBetweenAnchorsRoundsToMillimetres) {
  Route({L"10"});
  CSpan* span = store.GetSpanObjectOriginal(spans[0]);
  span->WriteSubAttribute(L"newgl", L"12");
  store.GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()))->WriteSubAttribute(L"ndnewgl", L"13.3824");
  EXPECT_DOUBLE_EQ(12.346, store.get_PosGl(spans[0], 0, 2.5, 0)) << "12.3456 rounds up";
  span->WriteSubAttribute(L"newgl", L"12.3454");
  store.GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()))->WriteSubAttribute(L"ndnewgl", L"12.3454");
  EXPECT_DOUBLE_EQ(12.345, store.get_PosGl(spans[0], 0, 5, 0));
  store.CreateGlChange(route, {CKeyValue(L"glspanid", std::to_wstring(spans[0])), CKeyValue(L"gldist", L"4"),
                               CKeyValue(L"glelev", L"20"), CKeyValue(L"glhilevel", L"1")});
  EXPECT_DOUBLE_EQ(20.0, store.get_PosGl(spans[0], 0, 4, 1)) << "at an anchor, its level";
  EXPECT_DOUBLE_EQ(12.345, store.get_PosGl(spans[0], 0, 0, 1)) << "at 0, the span's upper level";
  EXPECT_DOUBLE_EQ(12.345, store.get_PosGl(spans[0], 0, 4, 0)) << "mode 0 reads no anchor";
}

TEST_F(SpanPositions, EqualLengthsAndGroundInterpolation) {
  Route({L"2", L"5", L"3"});
  ASSERT_TRUE(store.SpanEqualityLength(route));
  std::vector<std::wstring> lengths;
  for (int32_t id : spans) lengths.push_back(Attr(SpanRec(id), L"splength"));
  EXPECT_EQ((std::vector<std::wstring>{L"     3.000000", L"     3.000000", L"     4.000000"}), lengths);

  Route({L"0.5", L"0.5", L"1"});
  EXPECT_FALSE(store.SpanEqualityLength(route)) << "under a metre each would give spans of length 0";
  EXPECT_EQ(L"0.5", Attr(SpanRec(spans[3]), L"splength"));

  store.GetSpanObjectOriginal(spans[3])->WriteSubAttribute(L"newgl", L"10");
  store.GetSpanObjectOriginal(spans[5])->WriteSubAttribute(L"newgl", L"12");
  ASSERT_TRUE(store.SupplementGl(Ids({spans[3], spans[4], spans[5]}), nullptr));
  EXPECT_EQ(L"    10.000000", Attr(SpanRec(spans[3]), L"newgl"));
  EXPECT_EQ(L"    11.000000", Attr(SpanRec(spans[4]), L"newgl"));
  EXPECT_EQ(L"12", Attr(SpanRec(spans[5]), L"newgl")) << "the end anchor is not rewritten";
  store.GetSpanObjectOriginal(spans[3])->WriteSubAttribute(L"splength", L"0");
  store.GetSpanObjectOriginal(spans[4])->WriteSubAttribute(L"splength", L"0");
  EXPECT_FALSE(store.SupplementGl(Ids({spans[3], spans[4], spans[5]}), nullptr));
}

}  // namespace
}  // namespace dw::test
