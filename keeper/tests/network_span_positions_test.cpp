// Points placed along a route, the ground level at a point of a span, and the edits of span
// lengths and ground levels.
#include <gtest/gtest.h>

#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

// Builds a route as one chain of spans, each starting at the node where the one above it ends. A
// test may call Route more than once, and must then keep count of where the later spans begin in
// the shared vector.
class SpanPositions : public NetworkTest {
 protected:
  // A route of spans with the lengths, top first.
  void Route(std::initializer_list<const wchar_t*> lengths) {
    web = Web();
    // The name must be qualified, because the member above hides the route maker of the base
    // class.
    route = NetworkTest::Route(web);
    int32_t upper = Node();
    for (const wchar_t* length : lengths) {
      const int32_t lower = Node();
      // Appends without clearing: after a route of three spans, the next route starts at spans[3].
      // The web and route fields, in contrast, refer to the latest call.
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
    // A number of 0 measures the distance along the whole route, while any other number counts
    // spans from 1 and measures inside that span. Direction 0 measures from upstream, 1 from
    // downstream.
    const wchar_t *number, *distance, *direction;
    int span;  // index, -1: cannot be placed
    // The expected gldist, which is measured from the upper end of the span whichever direction
    // was given: 0.05 up from the lower end of a span 0.2 long is stored as 0.15.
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
    // Vacuum joints are given no direction, so just the cases measured from upstream get one. The
    // joints therefore have indexes of their own: joints[2] belongs to the fourth case, not the
    // third.
    if (std::wstring(c.direction) == L"0")
      joints.push_back(store.CreateVjoint(route, {CKeyValue(L"vjspnum", c.number), CKeyValue(L"vjindist", c.distance)}));
  }
  // All points are placed by one call for the web, after every case has been created.
  ASSERT_TRUE(store.update_GlChange(web, false));
  ASSERT_TRUE(store.update_Vjoint(web, false));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    // A point that cannot be placed gets the span id 0, and its gldist is then not checked.
    const int32_t expected = c.span < 0 ? 0 : spans[static_cast<std::size_t>(c.span)];
    EXPECT_EQ(std::to_wstring(expected), Attr(points[i], L"glspanid"));
    if (c.span >= 0) {
      EXPECT_NEAR(c.at, points[i]->GetSubAttributeDouble(L"gldist", -1), 1e-12);
    }
  }
  EXPECT_EQ(std::to_wstring(spans[2]), Attr(joints[2], L"vjspid")) << "vacuum joints measure from upstream";
  // A web without routes makes the call return false.
  EXPECT_FALSE(store.update_GlChange(Web(L"empty"), false));
}

TEST_F(SpanPositions, GroundLevelBetweenAnchorsRoundsToMillimetres) {
  Route({L"10"});
  CSpan* span = store.GetSpanObjectOriginal(spans[0]);
  span->WriteSubAttribute(L"newgl", L"12");
  store.GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()))->WriteSubAttribute(L"ndnewgl", L"13.3824");
  // A quarter of the way along the span: 12 + 1.3824 x 2.5 / 10 = 12.3456, stored to three
  // decimals as 12.346.
  EXPECT_DOUBLE_EQ(12.346, store.get_PosGl(spans[0], 0, 2.5, 0)) << "12.3456 rounds up";
  // Equal levels at both ends make the ground flat, so the next result shows rounding down alone:
  // 12.3454 becomes 12.345.
  span->WriteSubAttribute(L"newgl", L"12.3454");
  store.GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()))->WriteSubAttribute(L"ndnewgl", L"12.3454");
  EXPECT_DOUBLE_EQ(12.345, store.get_PosGl(spans[0], 0, 5, 0));
  // The anchor names its span and distance directly, so it needs no placing first. Its level of 20
  // is far from the flat ground, which makes it plain whether a mode has read it.
  store.CreateGlChange(route, {CKeyValue(L"glspanid", std::to_wstring(spans[0])), CKeyValue(L"gldist", L"4"),
                               CKeyValue(L"glelev", L"20"), CKeyValue(L"glhilevel", L"1")});
  EXPECT_DOUBLE_EQ(20.0, store.get_PosGl(spans[0], 0, 4, 1)) << "at an anchor, its level";
  EXPECT_DOUBLE_EQ(12.345, store.get_PosGl(spans[0], 0, 0, 1)) << "at 0, the span's upper level";
  EXPECT_DOUBLE_EQ(12.345, store.get_PosGl(spans[0], 0, 4, 0)) << "mode 0 reads no anchor";
}

TEST_F(SpanPositions, EqualLengthsAndGroundInterpolation) {
  Route({L"2", L"5", L"3"});
  // The total of 10 over three spans is 3.33 each, cut to whole metres; the last span takes what
  // is left, 10 - 3 - 3 = 4, so the route keeps its length.
  ASSERT_TRUE(store.SpanEqualityLength(route));
  std::vector<std::wstring> lengths;
  for (int32_t id : spans) lengths.push_back(Attr(SpanRec(id), L"splength"));
  EXPECT_EQ((std::vector<std::wstring>{L"     3.000000", L"     3.000000", L"     4.000000"}), lengths);

  // This second chain occupies spans[3] to spans[5]. Its total of 2 over three spans cuts down to
  // 0 metres each, so the call is refused and the lengths stay as they were.
  Route({L"0.5", L"0.5", L"1"});
  EXPECT_FALSE(store.SpanEqualityLength(route)) << "under a metre each would give spans of length 0";
  EXPECT_EQ(L"0.5", Attr(SpanRec(spans[3]), L"splength"));

  store.GetSpanObjectOriginal(spans[3])->WriteSubAttribute(L"newgl", L"10");
  store.GetSpanObjectOriginal(spans[5])->WriteSubAttribute(L"newgl", L"12");
  // A span's newgl is the level at its upper end. Between the anchors 10 and 12 lie two spans of
  // 0.5, so the middle one starts halfway and gets 11. The first anchor is written back in the
  // fixed format, as the next line shows.
  ASSERT_TRUE(store.SupplementGl(Ids({spans[3], spans[4], spans[5]}), nullptr));
  EXPECT_EQ(L"    10.000000", Attr(SpanRec(spans[3]), L"newgl"));
  EXPECT_EQ(L"    11.000000", Attr(SpanRec(spans[4]), L"newgl"));
  EXPECT_EQ(L"12", Attr(SpanRec(spans[5]), L"newgl")) << "the end anchor is not rewritten";
  // With no length between the two anchors there is nothing to divide the difference by, and the
  // call returns false.
  store.GetSpanObjectOriginal(spans[3])->WriteSubAttribute(L"splength", L"0");
  store.GetSpanObjectOriginal(spans[4])->WriteSubAttribute(L"splength", L"0");
  EXPECT_FALSE(store.SupplementGl(Ids({spans[3], spans[4], spans[5]}), nullptr));
}

// Levels of intersection points and house connections. The span is 10 long under planned
// ground 12 and existing ground 10; the catalogue pipe P is 0.3 wide with walls of 0.05.
class PointLevels : public SpanPositions {
 protected:
  void SetUp() override {
    SpanPositions::SetUp();
    Route({L"10"});
    CSpan* span = store.GetSpanObjectOriginal(spans[0]);
    span->WriteSubAttribute(L"newgl", L"12");
    span->WriteSubAttribute(L"oldgl", L"10");
    CNode* lower = store.GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()));
    // The lower end gets the same levels as the upper, so the ground is flat and the expected
    // values do not depend on where along the span a point lies.
    lower->WriteSubAttribute(L"ndnewgl", L"12");
    lower->WriteSubAttribute(L"ndoldgl", L"10");
    pipe = IdOf(store.CreatePipe({CKeyValue(L"pename", L"P"), CKeyValue(L"pedia", L"0.3"), CKeyValue(L"pethick", L"0.05")}));
  }
  // The attributes of a point already placed in the middle of the span, with the height 1.5; the
  // level mode and the base are what the cases vary.
  KeyValueArray At(const wchar_t* level, const wchar_t* base) {
    return {CKeyValue(L"ipspanid", std::to_wstring(spans[0])), CKeyValue(L"ipdist", L"5"), CKeyValue(L"ipinhi", L"1.5"),
            CKeyValue(L"iphilevel", level), CKeyValue(L"defbase", base)};
  }
  // Kept so that a test can check that the facility was linked to this very catalogue record.
  int32_t pipe = 0;
};

TEST_F(PointLevels, IntersectionLevelsByFacilityAndLevelMode) {
  // For shape 0 the inwidth attribute holds a section name to look up; for shapes 1 and 3 it holds
  // a number.
  CInters* catalogue = store.CreateInters({CKeyValue(L"shape", L"0"), CKeyValue(L"inwidth", L"P"), CKeyValue(L"itcol", L"1")});
  // The itcol of 2 doubles the height used for the level, 2 x 0.6 = 1.2, though not the height
  // stored on the facility.
  CInters* round = store.CreateInters({CKeyValue(L"shape", L"1"), CKeyValue(L"inwidth", L"0.6"), CKeyValue(L"itcol", L"2")});
  CInters* box = store.CreateInters(
      {CKeyValue(L"shape", L"3"), CKeyValue(L"inwidth", L"1"), CKeyValue(L"inheight", L"0.8"), CKeyValue(L"itcol", L"1")});
  const int32_t other = NetworkTest::Route(web);
  const int32_t crossing = Span(Node(), Node(), other, {CKeyValue(L"spsecrecname", L"P")});
  // The facility is found from either side of the point: the record that is not the route.
  enum Facility { kCatalogue, kRound, kBox, kCrossing };
  // The catalogue facility is passed as the first id and the others as the second, so both sides
  // of the point are covered by the same table.
  auto make = [&](Facility facility, const wchar_t* level, const wchar_t* base) {
    switch (facility) {
      case kCatalogue: return store.CreateIntPos(IdOf(catalogue), route, At(level, base));
      case kRound: return store.CreateIntPos(route, IdOf(round), At(level, base));
      case kBox: return store.CreateIntPos(route, IdOf(box), At(level, base));
      default: return store.CreateIntPos(route, crossing, At(level, base));
    }
  };
  struct Case {
    Facility facility;
    const wchar_t *level, *base;
    // Mode 0 gives 12 - 0.4 - 1.5 = 10.1 for the catalogue pipe, mode 1 gives 1.15, mode 2 takes
    // off half the height for 1.3, mode 3 takes off the wall for 1.45 and mode 4 gives 8.1. An
    // unknown mode still succeeds and stores 0.
    double invert;
  } cases[] = {
      // catalogue: height 0.4 (0.35 above the bottom wall of 0.05), top wall 0.05
      {kCatalogue, L"0", L"0", 12 - 0.4 - 1.5},  // below the planned ground at the point
      {kCatalogue, L"0", L"9", -0.4 - 1.5},      // an unknown base takes the ground as 0
      {kCatalogue, L"1", L"0", 1.5 - 0.4 + 0.05},
      {kCatalogue, L"2", L"0", 1.5 - 0.2},
      {kCatalogue, L"3", L"0", 1.5 - 0.05},
      {kCatalogue, L"4", L"0", 10 - 0.4 - 1.5},  // below the existing ground
      {kCatalogue, L"9", L"0", 0},
      // round, 0.6 across, two of them: height 1.2, no walls
      {kRound, L"0", L"0", 12 - 1.2 - 1.5},
      {kRound, L"1", L"0", 1.5 - 1.2},
      {kRound, L"3", L"0", 1.5},
      // rectangular 1 x 0.8, at the span's ends
      {kBox, L"0", L"1", 12 - 0.8 - 1.5},
      {kBox, L"4", L"2", 10 - 0.8 - 1.5},
      // a crossing pipe is sized from its section like a catalogue facility
      {kCrossing, L"1", L"0", 1.5 - 0.4 + 0.05},
      {kCrossing, L"3", L"0", 1.5 - 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_wstring(c.facility) + L"/" + c.level + L"/" + c.base);
    CIntPos* point = make(c.facility, c.level, c.base);
    ASSERT_TRUE(store.update_IntPosLevel(IdOf(point)));
    // The default of -99 tells a missing attribute from a stored 0, which the case with mode 9
    // expects.
    EXPECT_NEAR(c.invert, point->GetSubAttributeDouble(L"ipinv", -99), 1e-9);
  }
  // Levelling a point also writes the size back to its facility: the outer width is 0.3 + 2 x 0.05
  // = 0.4, written with thirteen decimals. A facility sized by numbers gets the section id 0.
  EXPECT_EQ(std::to_wstring(pipe), Attr(catalogue, L"itsecrecid"));
  EXPECT_EQ(L"0.4000000000000", Attr(catalogue, L"itwidth"));
  EXPECT_EQ(L"0.4000000000000", Attr(catalogue, L"itheight"));
  EXPECT_EQ(L"0", Attr(round, L"itsecrecid"));
  EXPECT_EQ(L"0.6000000000000", Attr(round, L"itwidth"));
  EXPECT_EQ(L"0.6000000000000", Attr(round, L"itheight")) << "the height of one, before the multiplier";
  EXPECT_EQ(L"0.8000000000000", Attr(box, L"itheight"));

  // No size, no level: an unknown shape, an unknown section, a missing facility.
  CInters* odd = store.CreateInters({CKeyValue(L"shape", L"7")});
  CInters* unknown = store.CreateInters({CKeyValue(L"shape", L"0"), CKeyValue(L"inwidth", L"Q")});
  // The three points fail for different reasons, but each must return false and leave ipinv
  // unwritten instead of storing 0.
  for (CIntPos* point : {store.CreateIntPos(IdOf(odd), route, At(L"1", L"0")),
                         store.CreateIntPos(IdOf(unknown), route, At(L"1", L"0")),
                         store.CreateIntPos(route, 9999, At(L"1", L"0"))}) {
    EXPECT_FALSE(store.update_IntPosLevel(IdOf(point)));
    EXPECT_EQ(L"", Attr(point, L"ipinv"));
  }
  EXPECT_EQ(L"", Attr(odd, L"itheight"));
}

TEST_F(PointLevels, HouseConnectionLevels) {
  // The modes do not match those of intersection points: mode 1 takes the given 1.5 as it is,
  // where an intersection of the same section gets 1.15. Mode 2 takes off the wall, 1.5 - 0.05 =
  // 1.45, and an unknown mode stores 0.
  struct Case {
    const wchar_t* level;
    double elevation;
  } cases[] = {{L"0", 12 - 0.4 - 1.5}, {L"1", 1.5}, {L"2", 1.45}, {L"5", 0}};
  for (const Case& c : cases) {
    CLateral* lateral = store.CreateLateral(
        route, {CKeyValue(L"lasecrecname", L"P"), CKeyValue(L"laspanid", std::to_wstring(spans[0])),
                CKeyValue(L"ladist", L"5"), CKeyValue(L"lainhi", L"1.5"), CKeyValue(L"lahilevel", c.level)});
    ASSERT_TRUE(store.update_LateralLevel(IdOf(lateral)));
    EXPECT_NEAR(c.elevation, lateral->GetSubAttributeDouble(L"laelev", -99), 1e-9) << c.level;
    EXPECT_EQ(L"0.4000000000000", Attr(lateral, L"lawidth"));
    EXPECT_EQ(L"0.4000000000000", Attr(lateral, L"laheight"));
  }
  // Without a section name there is no size to work from, so the call fails and writes no level.
  CLateral* unnamed = store.CreateLateral(route, {CKeyValue(L"lahilevel", L"1")});
  EXPECT_FALSE(store.update_LateralLevel(IdOf(unnamed)));
  EXPECT_EQ(L"", Attr(unnamed, L"laelev"));
}

TEST_F(PointLevels, IntersectionsAndHouseConnectionsArePlacedThenLevelled) {
  CInters* round = store.CreateInters({CKeyValue(L"shape", L"1"), CKeyValue(L"inwidth", L"0.6"), CKeyValue(L"itcol", L"1")});
  // Span number 0 and distance 10 reach exactly the end of the route, which still belongs to the
  // last span.
  CIntPos* end = store.CreateIntPos(route, IdOf(round),
                                    {CKeyValue(L"ipspannum", L"0"), CKeyValue(L"ipindist", L"10"),
                                     CKeyValue(L"ipdistdir", L"0"), CKeyValue(L"ipinhi", L"2"), CKeyValue(L"iphilevel", L"2")});
  // The route has one span, so span number 2 cannot be placed.
  CIntPos* beyond = store.CreateIntPos(route, IdOf(round), {CKeyValue(L"ipspannum", L"2"), CKeyValue(L"iphilevel", L"2")});
  // Measured 4 up from the lower end of a span of 10, so the stored distance is 10 - 4 = 6.
  CLateral* lateral = store.CreateLateral(route, {CKeyValue(L"laspannum", L"1"), CKeyValue(L"laindist", L"4"),
                                                  CKeyValue(L"ladistdir", L"1"), CKeyValue(L"lasecrecname", L"P"),
                                                  CKeyValue(L"lahilevel", L"0"), CKeyValue(L"lainhi", L"1")});
  ASSERT_TRUE(store.update_IntPos(web, false));
  EXPECT_EQ(std::to_wstring(spans[0]), Attr(end, L"ipspanid"));
  EXPECT_EQ(L"10.0000000000000", Attr(end, L"ipdist"));
  EXPECT_EQ(L"", Attr(end, L"ipinv")) << "levels only when asked";
  ASSERT_TRUE(store.update_IntPos(web, true));
  // Mode 2 takes half the height from the given 2: 2 - 0.6 / 2 = 1.7.
  EXPECT_EQ(L"1.7000000000000", Attr(end, L"ipinv"));
  EXPECT_EQ(L"0", Attr(beyond, L"ipspanid"));
  EXPECT_EQ(L"", Attr(beyond, L"ipinv")) << "a point that cannot be placed keeps its level";

  ASSERT_TRUE(store.update_Lateral(web, true));
  EXPECT_EQ(L"6.0000000000000", Attr(lateral, L"ladist"));
  // Mode 0 starts at the ground, 12, and takes off the outer height 0.4 and the given 1, which
  // leaves 10.6.
  EXPECT_NEAR(12 - 0.4 - 1, lateral->GetSubAttributeDouble(L"laelev", -99), 1e-9);
  EXPECT_FALSE(store.update_Lateral(Web(L"empty"), true));
}

TEST_F(PointLevels, SectionSizesOfEachCatalogueKind) {
  // One record of each kind with its own name, since the lookup goes by name across all the kinds.
  // Where a kind has two thicknesses they differ, so that a mix-up shows in the sizes.
  store.CreateCbox({CKeyValue(L"cbname", L"C"), CKeyValue(L"cbwidth", L"2"), CKeyValue(L"cbheight", L"1.5"),
                    CKeyValue(L"cbbthick", L"0.2"), CKeyValue(L"cbtthick", L"0.25")});
  store.CreateObox({CKeyValue(L"obname", L"O"), CKeyValue(L"obbwidth", L"1"), CKeyValue(L"obheight", L"0.5"),
                    CKeyValue(L"obbthick", L"0.1"), CKeyValue(L"obtthick", L"0.15")});
  store.CreateUbox({CKeyValue(L"ubname", L"U"), CKeyValue(L"ubbwidth", L"0.3"), CKeyValue(L"ubheight", L"0.3"),
                    CKeyValue(L"ubbthick", L"0.08"), CKeyValue(L"ubtthick", L"0.06")});
  store.CreateEgg({CKeyValue(L"egname", L"E"), CKeyValue(L"egdia", L"0.9"), CKeyValue(L"egthick", L"0.1")});
  struct Case {
    const wchar_t *name, *kind;
    // In the order of the out parameters. For C: outer width 2 + 2 x 0.25 = 2.5, height with the
    // cbtthick 1.5 + 0.25 = 1.75, cbbthick 0.2, inner height 1.5, cbtthick 0.25 and cbbthick
    // again.
    std::vector<double> sizes;
  } cases[] = {
      {L"P", L"pipe", {0.4, 0.35, 0.05, 0.3, 0.05, 0.05}},  {L"C", L"cbox", {2.5, 1.75, 0.2, 1.5, 0.25, 0.2}},
      {L"O", L"obox", {1.3, 0.65, 0.1, 0.5, 0.15, 0.1}},    {L"U", L"ubox", {0.42, 0.36, 0.08, 0.3, 0.06, 0.08}},
      {L"E", L"egg", {1.1, 1.0, 0.1, 0.9, 0.1, 0.1}},
  };
  // The start values are ones that no case expects, so an out parameter left unwritten is noticed.
  int32_t id = -1;
  std::wstring kind = L"x";
  std::vector<double> v(6, -1.0);
  for (const Case& c : cases) {
    ASSERT_TRUE(store.get_sectinfo(c.name, id, kind, v[0], v[1], v[2], v[3], v[4], v[5])) << c.name;
    EXPECT_EQ(c.kind, kind);
    EXPECT_NE(0, id);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(c.sizes[i], v[i], 1e-12) << c.name << i;
  }
  // The out parameters still hold the sizes of E at this point, so the zeros checked below show
  // that a failed lookup clears them.
  EXPECT_FALSE(store.get_sectinfo(L"none", id, kind, v[0], v[1], v[2], v[3], v[4], v[5]));
  EXPECT_EQ(0, id);
  EXPECT_EQ(L"", kind);
  EXPECT_EQ(std::vector<double>(6, 0.0), v);
}

}  // namespace
}  // namespace dw::test
