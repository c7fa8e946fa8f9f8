// Placing a line in the network: webs by name, spans by number or manhole (also as the network
// grows and changes under the maps), positions along a route and a span, change points on
// spans, and the flow-end node lines of a web file.
#include <cmath>
#include <string>
#include <vector>

#include "intake/tests/network_fixture.h"

namespace dw::test {
namespace {

using namespace dw::intake;

// The checks' index of the spans at each node, in stored order, as a span's lower node moves
// (onto a node the span already starts at, onto another one, back again).
TEST_F(NetworkImportTest, TheSpansAtANodeFollowALowerNodeThatMoves) {
  const int32_t web = Web(L"north", 2);
  const int32_t route = Route(web, L"1");
  const int32_t a = Node(L"A"), b = Node(L"B"), c = Node(L"C");
  const int32_t first = Span(a, b, route, {CKeyValue(L"spno", L"1")});
  const int32_t second = Span(b, c, route, {CKeyValue(L"spno", L"2")});
  CSpanIndex index;
  index.Build(store);
  auto at = [&](int32_t node) {
    std::vector<int32_t> ids;
    for (const CSpan* span : index.SpansAtNode(node)) ids.push_back(ObjectIdOf(*span));
    return ids;
  };
  using Ids = std::vector<int32_t>;
  EXPECT_EQ(at(b), (Ids{first, second}));
  index.SetLowerNode(*store.GetSpanObjectOriginal(second), b);  // ends where it starts
  EXPECT_EQ(at(b), (Ids{first, second}));
  EXPECT_EQ(at(c), Ids{});
  EXPECT_FALSE(index.HasSpanAtNode(c));
  index.SetLowerNode(*store.GetSpanObjectOriginal(first), c);
  EXPECT_EQ(at(b), Ids{second});
  EXPECT_EQ(at(c), Ids{first});
  index.SetLowerNode(*store.GetSpanObjectOriginal(second), c);
  index.SetLowerNode(*store.GetSpanObjectOriginal(first), b);
  EXPECT_EQ(at(b), (Ids{first, second}));
  EXPECT_EQ(at(c), Ids{second});
  EXPECT_EQ(at(a), Ids{first});
}

TEST_F(NetworkImportTest, AnEmptyWebNameChoosesTheOnlyWebAndSaysSoEachTime) {
  const int32_t web = Web(L"north", 2);
  EXPECT_EQ(net.SelectWeb(L"", false), web);
  EXPECT_EQ(net.SelectWeb(L"", false), web);
  EXPECT_EQ(Count(Message(IDS_NO_WEB_NAMED, L"north")), 2u);
  EXPECT_EQ(log.beeps, 2);
  EXPECT_EQ(net.SelectWeb(L"north", false), web);
  EXPECT_EQ(net.SelectWeb(L"North", false), 0);  // names compare exactly

  Web(L"south", 0);
  EXPECT_EQ(net.SelectWeb(L"", false), 0);
  EXPECT_EQ(net.SelectWeb(L"", true), web);  // only one storm or combined web
}

TEST_F(NetworkImportTest, TheStormFilterPassesOverSanitaryAndAgriculturalWebs) {
  Web(L"farm", 1);
  EXPECT_EQ(net.SelectWeb(L"", true), 0);
  EXPECT_EQ(net.SelectWeb(L"farm", true), 0);
  EXPECT_NE(net.SelectWeb(L"farm", false), 0);
  const int32_t combined = Web(L"mixed", 3);
  EXPECT_EQ(net.GetWebID(L"mixed", true), combined);
}

TEST_F(NetworkImportTest, SpansByNumberFollowTheStoreAsItGrowsAndChanges) {
  const int32_t web = Web(L"W");
  const int32_t route = Route(web, L"R1");
  const int32_t a = Node(L"A"), b = Node(L"B"), c = Node(L"C");
  const int32_t first = Span(a, b, route, {{L"spno", L"1"}});
  EXPECT_EQ(IdOf(net.GetSpanDat(route, 1)), first);  // builds the maps
  EXPECT_EQ(net.GetSpanDat(route, 2), nullptr);

  // Made after the maps were built: found all the same.
  const int32_t second = Span(b, c, route, {{L"spno", L"2"}});
  const int32_t other = Route(web, L"R2");
  EXPECT_EQ(IdOf(net.GetSpanDat(route, 2)), second);
  EXPECT_EQ(net.GetRouteIdFromNum(L"R2", web), other);
  int32_t routeId = 0, spanId = 0;
  EXPECT_TRUE(net.SelectRouteSpan(web, L"R1", L"2", L"", routeId, spanId));
  EXPECT_EQ(spanId, second);

  // Renumbered and deleted behind the maps' back: never answered with a record that no longer fits.
  store.GetSpanObjectOriginal(first)->WriteSubAttribute(L"spno", L"7");
  EXPECT_EQ(net.GetSpanDat(route, 1), nullptr);
  EXPECT_EQ(IdOf(net.GetSpanDat(route, 7)), first);
  ASSERT_TRUE(store.DeleteSpanObjectOnly(second));
  EXPECT_EQ(net.GetSpanDat(route, 2), nullptr);
  EXPECT_FALSE(net.SelectRouteSpan(web, L"R1", L"2", L"", routeId, spanId));
}

TEST_F(NetworkImportTest, AManholeFindsTheSpanStartingThereNotTheOneEndingThere) {
  const int32_t web = Web(L"W");
  const int32_t one = Route(web, L"R1");
  const int32_t two = Route(web, L"R2");
  const int32_t end = Node(L"M9");  // only ends route R1
  Span(Node(L"M1"), end, one);
  int32_t routeId = 0, spanId = 0;
  EXPECT_FALSE(net.GetMholeRouteSpanID(L"M9", web, routeId, spanId));

  // A later node of the same number that starts a span is the one found.
  const int32_t start = Node(L"M9");
  const int32_t span = Span(start, Node(L"M10"), two);
  EXPECT_TRUE(net.GetMholeRouteSpanID(L"M9", web, routeId, spanId));
  EXPECT_EQ(spanId, span);
  EXPECT_EQ(routeId, two);
  EXPECT_TRUE(net.SelectRouteSpan(web, L"", L"", L"M9", routeId, spanId));  // no route number: by manhole
  EXPECT_EQ(spanId, span);
  EXPECT_FALSE(net.GetMholeRouteSpanID(L"M9", Web(L"elsewhere"), routeId, spanId));

  // A manhole renumbered behind the maps' back is found under its new number only.
  store.GetNodeObjectOriginal(start)->WriteSubAttribute(L"mholeno", L"M90");
  EXPECT_FALSE(net.GetMholeRouteSpanID(L"M9", web, routeId, spanId));
  EXPECT_TRUE(net.GetMholeRouteSpanID(L"M90", web, routeId, spanId));
}

class PositionTest : public NetworkImportTest {
 protected:
  void SetUp() override {
    NetworkImportTest::SetUp();
    web = Web(L"W");
    route = Route(web, L"R");
    const int32_t a = Node(L"A"), b = Node(L"B"), c = Node(L"C");
    top = Span(a, b, route, {{L"splength", L"10"}, {L"csx", L"0"}, {L"csy", L"0"}, {L"cex", L"10"}, {L"cey", L"0"}});
    bottom = Span(b, c, route, {{L"splength", L"20"}});
  }
  int32_t web = 0, route = 0, top = 0, bottom = 0;
};

TEST_F(PositionTest, ADistanceAlongTheRouteFallsInOneSpan) {
  struct Case {
    int32_t spanNo;
    double distance;
    bool found;
    int32_t* span;
    double inSpan;
  } cases[] = {
      {0, 4.0, true, &top, 4.0},
      {0, 10.0, true, &bottom, 0.0},  // at the joint: the lower span
      {0, 29.5, true, &bottom, 19.5},
      {0, 30.0, false, nullptr, 0.0},  // at the route's end: nothing
      {2, 50.0, true, &bottom, 50.0},  // by span number the distance is taken as it is
      {3, 1.0, false, nullptr, 0.0},
      {-1, 1.0, false, nullptr, 0.0},
  };
  for (const Case& c : cases) {
    double inSpan = -1.0;
    int32_t span = -1;
    EXPECT_EQ(net.GetSpanID(route, c.spanNo, c.distance, inSpan, span), c.found) << c.spanNo << " " << c.distance;
    EXPECT_EQ(span, c.found ? *c.span : 0) << c.spanNo << " " << c.distance;
    EXPECT_DOUBLE_EQ(inSpan, c.inSpan) << c.spanNo << " " << c.distance;
  }
}

TEST_F(PositionTest, PointsOnStraightAndArcSpans) {
  const int32_t ccw = Span(Node(L"P"), Node(L"Q"), route,
                           {{L"splength", L"15.707963"}, {L"sprad", L"10"}, {L"sparcdir", L"0"}, {L"csx", L"10"},
                            {L"csy", L"0"}, {L"cx", L"0"}, {L"cy", L"0"}});
  const int32_t cw = Span(Node(L"S"), Node(L"T"), route,
                          {{L"splength", L"15.707963"}, {L"sprad", L"10"}, {L"sparcdir", L"1"}, {L"csx", L"10"},
                           {L"csy", L"0"}, {L"cx", L"0"}, {L"cy", L"0"}});
  struct Case {
    int32_t span;
    double distance, x, y;
  } cases[] = {
      {top, 4.0, 4.0, 0.0},
      {top, 12.0, 0.0, 0.0},  // beyond the end: the start point
      {ccw, 15.707963, 0.0, 10.0},
      {cw, 15.707963, 0.0, -10.0},
  };
  for (const Case& c : cases) {
    double x = 99.0, y = 99.0;
    ASSERT_TRUE(net.GetOnSpanPos(c.span, c.distance, x, y));
    EXPECT_NEAR(x, c.x, 1e-5) << c.span << " at " << c.distance;
    EXPECT_NEAR(y, c.y, 1e-5) << c.span << " at " << c.distance;
  }
  double x = 99.0, y = 99.0;
  EXPECT_FALSE(net.GetOnSpanPos(Span(Node(L"U"), Node(L"V"), route), 1.0, x, y));  // no length
  EXPECT_EQ(x, 99.0);
}

TEST_F(PositionTest, ASegmentAcrossTheSpanNeedsTheProjectsDrawingUnit) {
  double x1, y1, x2, y2, px, py;
  EXPECT_FALSE(net.GetOnSpanHigePos(top, 4.0, 2.0, x1, y1, x2, y2, px, py));
  EXPECT_TRUE(Logged(Message(IDS_NO_PROJECT)));

  Project({{L"dwgdrawunit", L"1000"}});
  ASSERT_TRUE(net.GetOnSpanHigePos(top, 4.0, 2.0, x1, y1, x2, y2, px, py));
  EXPECT_DOUBLE_EQ(px, 4.0);
  EXPECT_DOUBLE_EQ(py, 0.0);
  EXPECT_DOUBLE_EQ(x1, 4.0);  // left of the direction of flow
  EXPECT_DOUBLE_EQ(y1, 2.0);
  EXPECT_DOUBLE_EQ(x2, 4.0);
  EXPECT_DOUBLE_EQ(y2, -2.0);
}

TEST_F(PositionTest, ChangePointsArePlacedOnTheirSpansAndSortedThere) {
  auto point = [&](const wchar_t* spanNo, const wchar_t* dist, const wchar_t* order) {
    return IdOf(store.CreateGlChange(route, {{L"glspannum", spanNo}, {L"glindist", dist}, {L"order", order}}));
  };
  const int32_t five = point(L"1", L"5", L"1");
  const int32_t three = point(L"1", L"3", L"2");
  const int32_t laterOrder = point(L"0", L"25", L"9");  // 15 into the lower span
  const int32_t earlierOrder = point(L"2", L"15", L"4");
  const int32_t atEnd = point(L"0", L"30", L"5");
  const int32_t tooFar = point(L"1", L"10.5", L"6");
  const int32_t beyond = point(L"0", L"30.1", L"7");
  const int32_t negative = point(L"-1", L"1", L"8");
  ASSERT_TRUE(net.GetSortGlchange(route));

  auto glAttr = [&](int32_t id, const wchar_t* key) { return Attr(store.GetGlChangeObjectOriginal(id), key); };
  for (int32_t id : {tooFar, beyond, negative}) EXPECT_EQ(glAttr(id, L"glspanid"), L"0");
  EXPECT_EQ(glAttr(atEnd, L"glspanid"), std::to_wstring(bottom));  // the route's very end: the last span
  EXPECT_DOUBLE_EQ(Number(store.GetGlChangeObjectOriginal(atEnd), L"gldist"), 20.0);

  RecordPtrList<CGlChange> onTop, onBottom;
  EXPECT_EQ(net.GetGlchangeSpan(top, onTop), 2);
  std::vector<int32_t> ids;
  for (const CGlChange* p : onTop) ids.push_back(IdOf(p));
  EXPECT_EQ(ids, (std::vector<int32_t>{three, five}));
  EXPECT_EQ(net.GetGlchangeSpan(bottom, onBottom), 3);
  ids.clear();
  for (const CGlChange* p : onBottom) ids.push_back(IdOf(p));
  EXPECT_EQ(ids, (std::vector<int32_t>{earlierOrder, laterOrder, atEnd}));  // equal "gldist": by "order"
}

TEST_F(NetworkImportTest, FlowEndLinesOfAWebAreFoundByWebAndPoint) {
  const int32_t north = Web(L"north");
  const int32_t south = Web(L"south");
  const auto path = WriteText("web.csv",
                              L"1,webname,uppermholeno,csx,csy\n"
                              L"101,north,M1,0,0\n"
                              L"110,south,S9,5,5\n"
                              L"110,north,N9,1.0000001,2\n"
                              L"110,north,N8,3,4,extra,values\n"
                              L"110,north,N7,3,4\n");
  ASSERT_TRUE(net.OpenFile(path));
  ASSERT_GT(net.GetKeyData(1), 0);
  ASSERT_TRUE(net.ReadLastNodeData(north));
  EXPECT_EQ(net.GetCsvData(L"uppermholeno"), L"N9");
  ASSERT_TRUE(net.ReadLastNodeData(south));
  EXPECT_EQ(net.GetCsvData(L"uppermholeno"), L"S9");
  ASSERT_TRUE(net.ReadLastNodeDataMulti(north, 3, 4));  // the line with too many values is passed over
  EXPECT_EQ(net.GetCsvData(L"uppermholeno"), L"N7");
  ASSERT_TRUE(net.ReadLastNodeDataMulti(north, 1, 2));  // within 1e-6
  EXPECT_EQ(net.GetCsvData(L"uppermholeno"), L"N9");
  EXPECT_FALSE(net.ReadLastNodeDataMulti(north, 1.001, 2));
  EXPECT_FALSE(net.ReadLastNodeData(Web(L"west")));
}

// The current layout quotes the web name: read with the legacy reader it would keep its quotes
// and select no web, so the line is read in the layout of the import.
TEST_F(NetworkImportTest, FlowEndLinesAreReadInTheLayoutOfTheImport) {
  const int32_t north = Web(L"north");
  for (const bool legacy : {false, true}) {
    net.SetLayout(legacy);
    const std::wstring line = legacy ? L"110, north, N1, 2.5\n" : L"110,\"north\",\"N1\",2.5\n";
    ASSERT_TRUE(net.OpenFile(WriteText("web.csv", L"1,webname,uppermholeno,mholedepth\n" + line)));
    ASSERT_GT(net.GetKeyData(1), 0);
    ASSERT_TRUE(net.ReadLastNodeData(north)) << legacy;
    EXPECT_EQ(net.GetCsvData(L"uppermholeno"), L"N1") << legacy;
  }
}

TEST_F(NetworkImportTest, AFlowEndLineWithoutWebNameInAProjectOfSeveralWebsFails) {
  const int32_t north = Web(L"north");
  Web(L"south");
  ASSERT_TRUE(net.OpenFile(WriteText("web.csv", L"1,webname,uppermholeno\n110,,N9\n110,north,N1\n")));
  ASSERT_GT(net.GetKeyData(1), 0);
  EXPECT_FALSE(net.ReadLastNodeData(north));
  EXPECT_TRUE(Logged(Message(IDS_NO_WEB)));
}

}  // namespace
}  // namespace dw::test
