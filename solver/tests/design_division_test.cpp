// The design engine's divisions: a designed span cut into pieces of whole units, a pressure pipe
// cut at the ground's change points, and the ground levels of a chain of spans interpolated
// between change points. Each shows where the pieces end, what they inherit, and where every
// object tied to the route's span numbers ends up.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/design/plane_transform.h"
#include "solver/design/profile_sim.h"
#include "solver/span/err_out.h"
#include "solver/tests/two_route_web.h"

namespace dw::test {
namespace {

class DivisionEngine : public CProfileSim {
 public:
  using CProfileSim::CProfileSim;
  using CProfileSim::DivideSpan;
  using CProfileSim::DivideSpanAtGl;
};

std::wstring Text(double v) { return FormatW(L"%.*f", 13, v); }

class DesignDivisionTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    SpanStoreTest::SetUp();
    IdList figures;
    ASSERT_TRUE(store.GetCalcfigIdList(web, figures));
    CCalcfig* digits = store.GetCalcfigObjectOriginal(figures.front());
    digits->WriteSubAttribute(L"cfdhfig", L"3");
    digits->WriteSubAttribute(L"cfdhmode", L"0");
    errOut.ErrOutInit(L"", -1, 1, &pane);
    for (DivisionEngine* e : {&engine, &planEngine}) {
      e->SetStore(&store);
      e->SetErrOut(&errOut);
    }
    planEngine.set_vpipeout();
    route = Route(L"1");
  }

  int32_t Divide(DivisionEngine& e, int32_t spanId, int32_t number, int32_t pieces) {
    e.GetRouteLinkDat(route);
    const int32_t result = e.DivideSpan(spanId, number, pieces);
    e.RouteLinkDatFree();
    return result;
  }
  std::vector<int32_t> RouteSpans() {
    IdList order;
    EXPECT_TRUE(store.GetSortSpanInRoute(route, order, false));
    return {order.begin(), order.end()};
  }
  std::vector<double> Lengths() {
    std::vector<double> out;
    for (int32_t id : RouteSpans()) out.push_back(Value(Stored(id), L"splength"));
    return out;
  }
  static double Value(const CPipeObject* r, const wchar_t* key) { return r->GetSubAttributeDouble(key, 0.0); }
  static int32_t Number(const CPipeObject* r, const wchar_t* key) { return r->GetSubAttributeInt(key, 0); }
  bool Said(const wchar_t* words) const {
    for (const std::wstring& text : pane.shownTexts)
      if (text.find(words) != std::wstring::npos) return true;
    return false;
  }
  // A change point by span number (0: along the route), distance, direction, type and height.
  int32_t GlChange(int32_t spanNum, double dist, int32_t dir, int32_t type, double elev) {
    return IdOf(store.CreateGlChange(
        route, KeyValueArray{CKeyValue(L"glspannum", std::to_wstring(spanNum)), CKeyValue(L"glindist", Text(dist)),
                             CKeyValue(L"gldistdir", std::to_wstring(dir)), CKeyValue(L"gltype", std::to_wstring(type)),
                             CKeyValue(L"glhilevel", L"1"), CKeyValue(L"glinhi", Text(elev)),
                             CKeyValue(L"glelev", Text(elev))}));
  }
  int32_t Lateral(int32_t spanNum, double dist, int32_t dir) {
    return IdOf(store.CreateLateral(
        route, KeyValueArray{CKeyValue(L"laspannum", std::to_wstring(spanNum)), CKeyValue(L"laindist", Text(dist)),
                             CKeyValue(L"ladistdir", std::to_wstring(dir))}));
  }
  IdList Touched(void (CProfileSim::*get)(IdList&) const) {
    IdList out;
    (engine.*get)(out);
    return out;
  }

  CScriptedMessageOutput pane;
  CErrOut errOut;
  DivisionEngine engine;
  DivisionEngine planEngine;
  int32_t route = 0;
};

// ---- piece lengths ----

TEST_F(DesignDivisionTest, PiecesAreWholeUnitsAndTheLastTakesTheRest) {
  struct Case {
    double length;
    int32_t pieces;
    double p, q;
  };
  const Case cases[] = {
      {10.0, 2, 5.0, 5.0},      {10.0, 3, 4.0, 2.0},  {10.0005, 2, 5.0, 5.0005},
      {1.9, 2, 0.9, 1.0},       {7.0, 8, 0.8, 1.4},   {0.002, 2, 0.001, 0.001},
      {9.0, 3, 3.0, 3.0},  // 3.999 would leave nothing for the last piece: 3 each
  };
  for (const Case& c : cases) {
    double p = 0, q = 0;
    ASSERT_TRUE(CProfileSim::DivisionLengths(c.length, c.pieces, p, q)) << c.length << "/" << c.pieces;
    EXPECT_NEAR(p, c.p, 1e-9) << c.length << "/" << c.pieces;
    EXPECT_NEAR(q, c.q, 1e-9) << c.length << "/" << c.pieces;
  }
  double p = 0, q = 0;
  EXPECT_FALSE(CProfileSim::DivisionLengths(0.0015, 2, p, q));
}

TEST_F(DesignDivisionTest, ASpanOfTenInThreeBecomesFourFourTwo) {
  const auto ids = Spans(route, {10.0, 6.0}, {CKeyValue(L"spoutminus", L"0.02"), CKeyValue(L"spinminus", L"0.01")});
  ASSERT_EQ(Divide(engine, ids[0], 1, 3), 1);
  const auto order = RouteSpans();
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0], ids[0]);
  EXPECT_EQ(order[3], ids[1]);
  const auto lengths = Lengths();
  EXPECT_DOUBLE_EQ(lengths[0], 4.0);
  EXPECT_DOUBLE_EQ(lengths[1], 4.0);
  EXPECT_DOUBLE_EQ(lengths[2], 2.0);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Stored(order[i])->GetSubAttribute(L"spinminus"), L"0.0100000000000");
    EXPECT_DOUBLE_EQ(Value(Stored(order[i]), L"spoutminus"), 0.02);
  }
  // The route's numbers follow the new order, so the span state reads each piece's own.
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(Number(Stored(order[i]), L"spno"), static_cast<int32_t>(i + 1));
  EXPECT_EQ(Touched(&CProfileSim::GetUpRouteIDList), IdList{route});
  EXPECT_EQ(Touched(&CProfileSim::GetAddSpanIDList), (IdList{order[1], order[2]}));
  // Without plan upkeep no coordinate is written.
  EXPECT_TRUE(Stored(order[1])->GetSubAttribute(L"csx").empty());
  // The node map: each piece is the span flowing into its lower node.
  const auto& map = engine.GetLowNodeSpanMap();
  for (size_t i = 0; i < 3; ++i) {
    const auto it = map.find(static_cast<int32_t>(Stored(order[i])->GetLowerNodeId()));
    ASSERT_NE(it, map.end());
    EXPECT_EQ(it->second, std::list<int32_t>{order[i]});
  }
}

TEST_F(DesignDivisionTest, ASpanTooShortForMillimetrePiecesIsLeftAlone) {
  const auto ids = Spans(route, {0.0015, 6.0});
  const int32_t point = GlChange(1, 0.001, 0, 0, 12.0);
  const int32_t later = IdOf(store.CreateFixInq(route, KeyValueArray{CKeyValue(L"fxspannum", L"2")}));
  EXPECT_EQ(Divide(engine, ids[0], 1, 2), 0);
  EXPECT_TRUE(Said(L"Span length is invalid."));
  EXPECT_EQ(RouteSpans().size(), 2u);
  EXPECT_EQ(Stored(ids[0])->GetSubAttribute(L"splength"), std::to_wstring(0.0015));
  EXPECT_EQ(Number(store.GetGlChangeObjectOriginal(point), L"glspannum"), 1);
  EXPECT_EQ(Number(store.GetFixInqObjectOriginal(later), L"fxspannum"), 2);
  EXPECT_TRUE(Touched(&CProfileSim::GetAddSpanIDList).empty());
  EXPECT_TRUE(Touched(&CProfileSim::GetUpRouteIDList).empty());
}

// ---- what the pieces inherit ----

TEST_F(DesignDivisionTest, LaterPiecesTakeTheSettingsAndTheGroundAtTheirUpperEnd) {
  const auto ids = Spans(route, {10.0},
                         {CKeyValue(L"spcvtype", L"1"), CKeyValue(L"simtype", L"3"), CKeyValue(L"jointtype", L"4"),
                          CKeyValue(L"spwaterlevel", L"0.8"), CKeyValue(L"calcstylename", L"QR1"),
                          CKeyValue(L"slantfixflg", L"1"), CKeyValue(L"spslant", L"4.5"),
                          CKeyValue(L"spsecrecname", L"P300"), CKeyValue(L"newgl", L"20"),
                          CKeyValue(L"oldgl", L"19"), CKeyValue(L"splengthfix", L"1")});
  store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(ids[0])->GetLowerNodeId()))
      ->WriteSubAttribute(L"ndnewgl", L"18");
  store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(ids[0])->GetLowerNodeId()))
      ->WriteSubAttribute(L"ndoldgl", L"18");
  // A planned change at 2 m lifts the planned ground; the existing ground runs straight.
  GlChange(1, 2.0, 0, 0, 21.0);
  ASSERT_EQ(Divide(engine, ids[0], 1, 3), 1);
  EXPECT_TRUE(Said(L"Fixed data span length has been updated."));
  const auto order = RouteSpans();
  ASSERT_EQ(order.size(), 3u);
  const CSpan* second = Stored(order[1]);
  const CSpan* third = Stored(order[2]);
  EXPECT_EQ(Number(second, L"simtype"), 3);
  EXPECT_EQ(Number(third, L"jointtype"), 4);
  EXPECT_EQ(second->GetSubAttribute(L"calcstylename"), L"QR1");
  EXPECT_DOUBLE_EQ(Value(third, L"spslant"), 4.5);
  EXPECT_DOUBLE_EQ(Value(third, L"spwaterlevel"), 0.8);
  // An unfixed section is the design's to choose again.
  EXPECT_TRUE(second->GetSubAttribute(L"spsecrecname").empty());
  // At 4 m: planned 21 + (18 - 21) * 2 / 8 = 20.25, existing 19 - 0.4 = 18.6; at 8 m 18.75 and
  // 18.2.
  EXPECT_DOUBLE_EQ(Value(second, L"newgl"), 20.25);
  EXPECT_DOUBLE_EQ(Value(second, L"oldgl"), 18.6);
  EXPECT_NEAR(Value(third, L"newgl"), 18.75, 1e-9);
  EXPECT_NEAR(Value(third, L"oldgl"), 18.2, 1e-9);
}

// Plan positions on an arc of radius 10 about the origin from (10, 0), 10 m along the ground over
// a chord of 10: the point 5 m along is the start turned by (5 / 10) * (10 / 10) = 0.5 rad, to the
// left counter-clockwise and to the right clockwise; the last piece ends where the arc did.
TEST_F(DesignDivisionTest, PiecesOfAnArcLieOnItsCircle) {
  for (const int32_t direction : {0, 1}) {
    SCOPED_TRACE(direction);
    const double sign = direction == 0 ? 1.0 : -1.0;
    const double endX = 5.0, endY = sign * 5.0 * std::sqrt(3.0);
    const auto ids = Spans(route, {10.0},
                           {CKeyValue(L"csx", L"10"), CKeyValue(L"csy", L"0"), CKeyValue(L"cex", Text(endX)),
                            CKeyValue(L"cey", Text(endY)), CKeyValue(L"sprad", L"10"), CKeyValue(L"spradt", L"10.5"),
                            CKeyValue(L"sparcdir", std::to_wstring(direction)), CKeyValue(L"cx", L"0"),
                            CKeyValue(L"cy", L"0")});
    ASSERT_EQ(Divide(planEngine, ids[0], 1, 2), 1);
    IdList order;
    ASSERT_TRUE(store.GetSortSpanInRoute(route, order, false));
    ASSERT_EQ(order.size(), 2u);
    const CSpan* first = Stored(order.front());
    const CSpan* second = Stored(order.back());
    const double x = 10.0 * std::cos(0.5), y = sign * 10.0 * std::sin(0.5);
    EXPECT_NEAR(Value(first, L"cex"), x, 1e-9);
    EXPECT_NEAR(Value(first, L"cey"), y, 1e-9);
    const CNode* node = store.GetNodeObjectOriginal(static_cast<int32_t>(second->GetUpperNodeId()));
    EXPECT_NEAR(Value(node, L"cx"), x, 1e-9);
    EXPECT_NEAR(Value(node, L"cy"), y, 1e-9);
    EXPECT_NEAR(Value(second, L"csx"), x, 1e-9);
    EXPECT_NEAR(Value(second, L"csy"), y, 1e-9);
    EXPECT_NEAR(Value(second, L"cex"), endX, 1e-9);
    EXPECT_NEAR(Value(second, L"cey"), endY, 1e-9);
    EXPECT_DOUBLE_EQ(Value(second, L"spradt"), 10.5);
    EXPECT_EQ(Number(second, L"sparcdir"), direction);
    EXPECT_DOUBLE_EQ(Value(second, L"sprad"), 10.0);
    // Plan output marks the new piece and node for the plan drawing.
    EXPECT_EQ(Number(first, L"foundationnum"), 2);
    EXPECT_EQ(Number(second, L"foundationnum"), 1);
    EXPECT_EQ(Number(node, L"planesetflg"), disposalType + 1);
    route = Route(direction == 0 ? L"2" : L"3");
  }
}

TEST_F(DesignDivisionTest, PiecesOfAStraightSpanFollowItsLine) {
  const auto ids = Spans(route, {10.0},
                         {CKeyValue(L"csx", L"0"), CKeyValue(L"csy", L"0"), CKeyValue(L"cex", L"6"),
                          CKeyValue(L"cey", L"8")});
  ASSERT_EQ(Divide(planEngine, ids[0], 1, 3), 1);
  const auto order = RouteSpans();
  // Pieces 4, 4, 2 along (0.6, 0.8).
  EXPECT_NEAR(Value(Stored(order[0]), L"cex"), 2.4, 1e-9);
  EXPECT_NEAR(Value(Stored(order[1]), L"csy"), 3.2, 1e-9);
  EXPECT_NEAR(Value(Stored(order[1]), L"cex"), 4.8, 1e-9);
  EXPECT_NEAR(Value(Stored(order[2]), L"csx"), 4.8, 1e-9);
  EXPECT_NEAR(Value(Stored(order[2]), L"cey"), 8.0, 1e-9);
}

TEST(PlaneTransformTest, TurnsAboutAPointAndSnapsTinyCoordinates) {
  // A quarter turn of (2, 1) about (1, 1) gives (1, 2).
  const position p = RotateAbout(2.0, 1.0, 1.0, 1.0, std::acos(-1.0) / 2.0);
  EXPECT_NEAR(p.x, 1.0, 1e-15);
  EXPECT_NEAR(p.y, 2.0, 1e-15);
  // A half turn of (1, 0) about the origin lands on (-1, 1.2e-16): y snaps to exactly 0.
  const position h = RotateAbout(1.0, 0.0, 0.0, 0.0, std::acos(-1.0));
  EXPECT_EQ(h.x, -1.0);
  EXPECT_EQ(h.y, 0.0);
  matrix r;
  r.SetRotation(0.3);
  const matrix product = r * matrix::Rotation(-0.3);
  EXPECT_NEAR(product.m[0][0], 1.0, 1e-15);
  EXPECT_NEAR(product.m[0][1], 0.0, 1e-15);
  EXPECT_EQ(position(1, 2, 3).Plus(1, 1, 1).z, 4.0);
  EXPECT_EQ(position(1, 2, 3).Minus(1, 1, 1).y, 1.0);
}

// ---- what moves with the pieces ----

TEST_F(DesignDivisionTest, ObjectsOfTheRouteMoveWithThePieces) {
  const auto ids = Spans(route, {10.0, 6.0});
  // On the divided span: the area inflow stays on the first piece; a change point exactly at the
  // division point stays upstream, one 1e-9 past it moves; a house connection measured from the
  // downstream end is measured again from its new piece's end.
  const int32_t areaHere = IdOf(store.CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", L"1")}));
  const int32_t areaNext = IdOf(store.CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", L"2")}));
  const int32_t outNext = IdOf(store.CreateOutq(route, KeyValueArray{CKeyValue(L"oqspannum", L"2")}));
  const int32_t atPoint = GlChange(1, 5.0, 0, 0, 12.0);
  const int32_t pastPoint = GlChange(1, 5.0 + 1e-9, 0, 0, 12.0);
  const int32_t nextPoint = GlChange(2, 1.0, 0, 0, 12.0);
  const int32_t routePoint = GlChange(0, 12.0, 0, 0, 12.0);
  const int32_t house = Lateral(1, 3.0, 1);  // 7 m from the upper end
  const int32_t facility = IdOf(store.CreateInters(KeyValueArray{CKeyValue(L"shape", L"0")}));
  const int32_t crossing = IdOf(store.CreateIntPos(
      route, facility,
      KeyValueArray{CKeyValue(L"ipspannum", L"2"), CKeyValue(L"ipindist", L"2"), CKeyValue(L"ipdistdir", L"0")}));
  ASSERT_EQ(Divide(engine, ids[0], 1, 2), 1);
  const auto order = RouteSpans();
  ASSERT_EQ(order.size(), 3u);

  EXPECT_EQ(Number(store.GetAreaInqObjectOriginal(areaHere), L"arspannum"), 1);
  EXPECT_EQ(Number(store.GetAreaInqObjectOriginal(areaNext), L"arspannum"), 3);
  EXPECT_EQ(Number(store.GetOutqObjectOriginal(outNext), L"oqspannum"), 3);
  EXPECT_EQ(Touched(&CProfileSim::GetUpAreaInqIDList), IdList{areaNext});
  EXPECT_EQ(Touched(&CProfileSim::GetUpOutqIDList), IdList{outNext});

  const CGlChange* at = store.GetGlChangeObjectOriginal(atPoint);
  EXPECT_EQ(Number(at, L"glspannum"), 1);
  EXPECT_EQ(Number(at, L"glspanid"), order[0]);
  EXPECT_DOUBLE_EQ(Value(at, L"gldist"), 5.0);
  const CGlChange* past = store.GetGlChangeObjectOriginal(pastPoint);
  EXPECT_EQ(Number(past, L"glspannum"), 2);
  EXPECT_EQ(Number(past, L"glspanid"), order[1]);
  EXPECT_NEAR(Value(past, L"gldist"), 0.0, 1e-8);
  const CGlChange* next = store.GetGlChangeObjectOriginal(nextPoint);
  EXPECT_EQ(Number(next, L"glspannum"), 3);
  EXPECT_EQ(Number(next, L"glspanid"), ids[1]);
  EXPECT_EQ(Number(store.GetGlChangeObjectOriginal(routePoint), L"glspannum"), 0);
  EXPECT_EQ(Touched(&CProfileSim::GetGlchangeIDList), (IdList{atPoint, pastPoint, nextPoint}));

  const CLateral* la = store.GetLateralObjectOriginal(house);
  EXPECT_EQ(Number(la, L"laspannum"), 2);
  EXPECT_EQ(Number(la, L"laspanid"), order[1]);
  EXPECT_DOUBLE_EQ(Value(la, L"ladist"), 2.0);
  EXPECT_DOUBLE_EQ(Value(la, L"laindist"), 3.0);
  EXPECT_EQ(Touched(&CProfileSim::GetLateralIDList), IdList{house});

  const CIntPos* ip = store.GetIntPosObjectOriginal(crossing);
  EXPECT_EQ(Number(ip, L"ipspannum"), 3);
  EXPECT_EQ(Number(ip, L"ipspanid"), ids[1]);
  EXPECT_EQ(Touched(&CProfileSim::GetIntersIDList), IdList{facility});
}

// Seven metres in eight pieces: seven of 0.8 and a last of 1.4. A house connection 6.9 m down
// lands on the last piece, 1.3 m into it, not beyond it.
TEST_F(DesignDivisionTest, APointPastTheLastDivisionStaysOnTheLastPiece) {
  const auto ids = Spans(route, {7.0});
  const int32_t house = Lateral(1, 6.9, 0);
  ASSERT_EQ(Divide(engine, ids[0], 1, 8), 1);
  const auto order = RouteSpans();
  ASSERT_EQ(order.size(), 8u);
  EXPECT_NEAR(Value(Stored(order[7]), L"splength"), 1.4, 1e-12);
  const CLateral* la = store.GetLateralObjectOriginal(house);
  EXPECT_EQ(Number(la, L"laspannum"), 8);
  EXPECT_EQ(Number(la, L"laspanid"), order[7]);
  EXPECT_NEAR(Value(la, L"ladist"), 1.3, 1e-9);
  EXPECT_NEAR(Value(la, L"laindist"), 1.3, 1e-9);
}

// ---- pressure pipes cut at the ground's change points ----

class PressureDivisionTest : public DesignDivisionTest {
 protected:
  void SetUp() override {
    DesignDivisionTest::SetUp();
    Pipe(L"P", L"0.3", L"0.03");
    int32_t sectionId = 0;
    ASSERT_TRUE(store.GetSectId(L"KP", sectionId));
    section = store.GetSectionObjectOriginal(sectionId);
    section->WriteSubAttribute(L"seattib", L"1");
    // 20 m of gravity pipe, 50 m of fixed pressure pipe, 10 m more.
    ids = Spans(route, {20.0, 50.0, 10.0},
                {CKeyValue(L"spsecrecname", L"P"), CKeyValue(L"secrecfixflg", L"1"), CKeyValue(L"simtype", L"2")});
    Stored(ids[0])->WriteSubAttribute(L"spsecrecname", L"");
    CSpan* pressure = Stored(ids[1]);
    pressure->WriteSubAttribute(L"oldgl", L"13");
    pressure->WriteSubAttribute(L"newgl", L"13");
    pressure->WriteSubAttribute(L"lowerinvfixflg", L"1");
    pressure->WriteSubAttribute(L"lowercentinv", L"8");
    Stored(ids[2])->WriteSubAttribute(L"oldgl", L"10");
    Stored(ids[2])->WriteSubAttribute(L"newgl", L"10");
  }
  int32_t DivideAll() {
    const IdList routes{route};
    return engine.DivideSpanAtGl(&routes);
  }
  CSection* section = nullptr;
  std::vector<int32_t> ids;
};

// Cuts at 10, 30 and 40 m of the 50 m span: pieces 10, 20, 10, 10. The point at 30 is placed
// 30 m from the route's downstream end (80 m long), the one at 40 10 m from its span's end.
TEST_F(PressureDivisionTest, APressurePipeIsCutAtItsChangePoints) {
  const int32_t first = GlChange(2, 10.0, 0, 0, 12.0);
  const int32_t alongRoute = GlChange(0, 30.0, 1, 2, 11.5);
  const int32_t fromEnd = GlChange(2, 10.0, 1, 0, 11.0);
  // Not cuts: existing ground under a route that follows the planned one, and a point at the
  // span's downstream end.
  const int32_t existing = GlChange(2, 27.0, 0, 1, 9.0);
  const int32_t atEnd = GlChange(2, 0.0, 1, 0, 10.5);
  const int32_t house = Lateral(2, 27.0, 0);
  const int32_t later = IdOf(store.CreateFixInq(route, KeyValueArray{CKeyValue(L"fxspannum", L"3")}));
  ASSERT_EQ(DivideAll(), 1);

  const auto order = RouteSpans();
  ASSERT_EQ(order.size(), 6u);
  const auto lengths = Lengths();
  const double want[] = {20.0, 10.0, 20.0, 10.0, 10.0, 10.0};
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(lengths[i], want[i], 1e-9) << i;
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Number(Stored(order[i]), L"spno"), static_cast<int32_t>(i + 1));
  EXPECT_EQ(order[5], ids[2]);
  EXPECT_EQ(Number(store.GetFixInqObjectOriginal(later), L"fxspannum"), 6);

  // Ground at the pieces' upper ends: planned from the cut points; existing from a point of both
  // kinds, otherwise the existing line at that distance (13 at 0, 9 at 27, 11.5 at 30, 10 at 50).
  EXPECT_DOUBLE_EQ(Value(Stored(order[2]), L"newgl"), 12.0);
  EXPECT_NEAR(Value(Stored(order[2]), L"oldgl"), 13.0 - 4.0 * 10.0 / 27.0, 1e-9);
  EXPECT_DOUBLE_EQ(Value(Stored(order[3]), L"newgl"), 11.5);
  EXPECT_DOUBLE_EQ(Value(Stored(order[3]), L"oldgl"), 11.5);
  EXPECT_DOUBLE_EQ(Value(Stored(order[4]), L"newgl"), 11.0);
  EXPECT_DOUBLE_EQ(Value(Stored(order[4]), L"oldgl"), 10.75);
  // The fixed section goes with every piece; the lower end's fix moves to the last piece.
  for (size_t i = 2; i < 5; ++i) {
    EXPECT_EQ(Stored(order[i])->GetSubAttribute(L"spsecrecname"), L"P");
    EXPECT_EQ(Number(Stored(order[i]), L"secrecfixflg"), 1);
    EXPECT_EQ(Number(Stored(order[i]), L"simtype"), 2);
  }
  EXPECT_EQ(Number(Stored(order[1]), L"lowerinvfixflg"), 0);
  EXPECT_EQ(Number(Stored(order[4]), L"lowerinvfixflg"), 1);
  EXPECT_DOUBLE_EQ(Value(Stored(order[4]), L"lowercentinv"), 8.0);

  // Cut points of the span lie at their pieces' downstream ends; the one placed along the route
  // keeps its placing.
  const CGlChange* a = store.GetGlChangeObjectOriginal(first);
  EXPECT_EQ(Number(a, L"glspannum"), 2);
  EXPECT_DOUBLE_EQ(Value(a, L"gldist"), 10.0);
  EXPECT_DOUBLE_EQ(Value(a, L"glindist"), 10.0);
  const CGlChange* c = store.GetGlChangeObjectOriginal(fromEnd);
  EXPECT_EQ(Number(c, L"glspannum"), 4);
  EXPECT_DOUBLE_EQ(Value(c, L"gldist"), 10.0);
  EXPECT_DOUBLE_EQ(Value(c, L"glindist"), 0.0);
  const CGlChange* b = store.GetGlChangeObjectOriginal(alongRoute);
  EXPECT_EQ(Number(b, L"glspannum"), 0);
  EXPECT_DOUBLE_EQ(Value(b, L"glindist"), 30.0);
  // The others on the span move onto their pieces, whatever their type.
  const CGlChange* d = store.GetGlChangeObjectOriginal(existing);
  EXPECT_EQ(Number(d, L"glspannum"), 3);
  EXPECT_EQ(Number(d, L"glspanid"), order[2]);
  EXPECT_DOUBLE_EQ(Value(d, L"gldist"), 17.0);
  const CGlChange* e = store.GetGlChangeObjectOriginal(atEnd);
  EXPECT_EQ(Number(e, L"glspannum"), 5);
  EXPECT_EQ(Number(e, L"glspanid"), order[4]);
  EXPECT_DOUBLE_EQ(Value(e, L"gldist"), 10.0);
  EXPECT_DOUBLE_EQ(Value(e, L"glindist"), 0.0);
  const CLateral* la = store.GetLateralObjectOriginal(house);
  EXPECT_EQ(Number(la, L"laspannum"), 3);
  EXPECT_DOUBLE_EQ(Value(la, L"ladist"), 17.0);
  EXPECT_EQ(Touched(&CProfileSim::GetAddSpanIDList), (IdList{order[2], order[3], order[4]}));
}

TEST_F(PressureDivisionTest, OnlyFixedPressurePipesAreCut) {
  GlChange(2, 10.0, 0, 0, 12.0);
  const int32_t later = IdOf(store.CreateFixInq(route, KeyValueArray{CKeyValue(L"fxspannum", L"3")}));
  struct Case {
    const wchar_t* what;
    const wchar_t* key;
    const wchar_t* value;
  };
  const Case cases[] = {{L"no pressure pipe", L"seattib", L"0"},
                        {L"pipe jacking", L"seattib", L"2"},
                        {L"section not fixed", L"secrecfixflg", L"0"},
                        {L"length fixed", L"splengthfix", L"1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CPipeObject* target = std::wstring(c.key) == L"seattib" ? static_cast<CPipeObject*>(section) : Stored(ids[1]);
    const std::wstring before = target->GetSubAttribute(c.key);
    target->WriteSubAttribute(c.key, c.value);
    ASSERT_EQ(DivideAll(), 1);
    EXPECT_EQ(RouteSpans().size(), 3u);
    EXPECT_EQ(Number(store.GetFixInqObjectOriginal(later), L"fxspannum"), 3);
    target->WriteSubAttribute(c.key, before);
  }
  // With nothing to cut at, the span stays whole and later objects are still reported.
  const int32_t other = GlChange(3, 5.0, 0, 0, 12.0);
  store.GetRouteObjectOriginal(route)->WriteSubAttribute(L"rtglmode", L"1");
  ASSERT_EQ(DivideAll(), 1);
  EXPECT_EQ(RouteSpans().size(), 3u);
  EXPECT_EQ(Number(store.GetFixInqObjectOriginal(later), L"fxspannum"), 3);
  EXPECT_EQ(Touched(&CProfileSim::GetUpFixInqIDList), IdList{later});
  EXPECT_EQ(Number(store.GetGlChangeObjectOriginal(other), L"glspannum"), 3);
}

// ---- ground levels along a chain ----

// Spans of 10, 20 and 30 m from planned 20 / existing 19 to 14 / 13 at the end. A planned point
// 10 m from the third span's downstream end (route distance 50) and an existing one 20 m along
// the route shape the levels at 10 and 30.
TEST_F(DesignDivisionTest, GroundLevelsAlongAChainAreInterpolated) {
  auto ids = Spans(route, {10.0, 20.0, 30.0}, {CKeyValue(L"newgl", L"20"), CKeyValue(L"oldgl", L"19")});
  IdList chain(ids.begin(), ids.end());
  ASSERT_EQ(engine.MakeUpGl(&store, chain, 2, 14.0, 13.0), 1);
  // Straight lines: planned 19 at 10 and 19 - 5 * 20 / 50 = 17 at 30; existing 18 and 16.
  EXPECT_DOUBLE_EQ(Value(Stored(ids[1]), L"newgl"), 19.0);
  EXPECT_DOUBLE_EQ(Value(Stored(ids[2]), L"newgl"), 17.0);
  EXPECT_DOUBLE_EQ(Value(Stored(ids[1]), L"oldgl"), 18.0);
  EXPECT_DOUBLE_EQ(Value(Stored(ids[2]), L"oldgl"), 16.0);

  const int32_t planned = GlChange(3, 10.0, 1, 0, 16.0);
  const int32_t existing = GlChange(0, 20.0, 0, 1, 18.0);
  ASSERT_EQ(engine.MakeUpGl(&store, chain, 2, 14.0, 13.0), 1);
  EXPECT_DOUBLE_EQ(Value(Stored(ids[0]), L"newgl"), 20.0);
  // 20 + (16 - 20) * 10 / 50, then 19.2 + (16 - 19.2) * 20 / 40
  EXPECT_DOUBLE_EQ(Value(Stored(ids[1]), L"newgl"), 19.2);
  EXPECT_DOUBLE_EQ(Value(Stored(ids[2]), L"newgl"), 17.6);
  // 19 + (18 - 19) * 10 / 20, then 18 + (13 - 18) * 10 / 40
  EXPECT_DOUBLE_EQ(Value(Stored(ids[1]), L"oldgl"), 18.5);
  EXPECT_DOUBLE_EQ(Value(Stored(ids[2]), L"oldgl"), 16.75);
  // The route distances are the interpolation's own: the points keep what they held.
  EXPECT_TRUE(store.GetGlChangeObjectOriginal(planned)->GetSubAttribute(L"gldist").empty());
  EXPECT_TRUE(store.GetGlChangeObjectOriginal(existing)->GetSubAttribute(L"gldist").empty());

  // Rounded to the web's ground digits: 19.20032 -> 19.2.
  Stored(ids[0])->WriteSubAttribute(L"newgl", L"20.0004");
  ASSERT_EQ(engine.MakeUpGl(&store, chain, 2, 14.0, 13.0), 1);
  EXPECT_EQ(Stored(ids[1])->GetSubAttribute(L"newgl"), L"19.2000000000000");
}

// ---- in the design scan ----

TEST_F(DesignDivisionTest, TheScanDividesLongSpansByDefault) {
  store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"M1"), CKeyValue(L"order", L"1")});
  Pipe(L"P", L"0.3", L"0.03");
  SectionGroupG(store, web, {L"KP"});
  CWeb* w = store.GetWebObjectOriginal(web);
  w->WriteSubAttribute(L"divspanflg", L"1");
  w->WriteSubAttribute(L"divspanmaxleng", L"12");
  const auto ids = Spans(route, {30.0, 8.0}, {CKeyValue(L"spsecrecname", L"P")});
  const int32_t later = IdOf(store.CreateFixInq(route, KeyValueArray{CKeyValue(L"fxspannum", L"2")}));
  std::vector<int32_t> designed;
  DivisionEngine scan;
  scan.SetDesignHook([&](CProfileSim&, CSpanCale& span, int32_t, int32_t) {
    designed.push_back(span.GetCalcSpanID());
    return 0;
  });
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  EXPECT_EQ(scan.CalcScan(&store, web, L""), 0);
  const auto order = RouteSpans();
  ASSERT_EQ(order.size(), 4u);
  for (size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(Value(Stored(order[i]), L"splength"), 10.0);
  EXPECT_EQ(Number(store.GetFixInqObjectOriginal(later), L"fxspannum"), 4);
  // The divided span is designed again as the first piece; each new piece follows.
  EXPECT_EQ(designed, (std::vector<int32_t>{ids[0], ids[0], order[1], order[2], ids[1]}));
  IdList added;
  scan.GetAddSpanIDList(added);
  EXPECT_EQ(added, (IdList{order[1], order[2]}));
}

// A web set to cut pressure pipes does so before the first span is designed.
TEST_F(PressureDivisionTest, TheScanCutsPressurePipesFirst) {
  store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"M1"), CKeyValue(L"order", L"1")});
  SectionGroupG(store, web, {L"KP"});
  CWeb* w = store.GetWebObjectOriginal(web);
  w->WriteSubAttribute(L"divconveyflg", L"1");
  Stored(ids[0])->WriteSubAttribute(L"spsecrecname", L"P");
  GlChange(2, 10.0, 0, 0, 12.0);
  int32_t designs = 0;
  DivisionEngine scan;
  scan.SetDesignHook([&](CProfileSim&, CSpanCale&, int32_t, int32_t) { return ++designs, 0; });
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  EXPECT_EQ(scan.CalcScan(&store, web, L""), 0);
  EXPECT_EQ(RouteSpans().size(), 4u);
  EXPECT_EQ(designs, 4);
}

}  // namespace
}  // namespace dw::test
