// The document's network queries and the positions of objects along routes.
#include <gtest/gtest.h>

#include <cfloat>

#include "app/document/doc_network.h"
#include "app/document/tests/network_fixture.h"
#include "entities/network/hx_route.h"

namespace dw::doc::test {
namespace {

// Checks how the network layer answers questions about a built network: lookups by distance and
// number, sums over spans, upstream walks, the web of an object, and how laterals, GlChange
// records and crossings resolve to a span. SetUp gives each test a fresh route of three spans of
// 100, and the expected distances rely on that total of 300. A position may be held as a span id,
// a span number or a distance along the route. Resolving it yields a span and marks problems as
// status bits, while the setters rebind the record and send notices.
class NetworkQueries : public NetworkTest {
 protected:
  void SetUp() override {
    m_web = Net().Web(L"W");
    m_route = Net().Route(m_web, L"1", {100, 100, 100});
  }
  // n counts from 1, as the spno attribute does; 0 would index before the start of the vector.
  int32_t Span(int n) { return Net().Spans(m_route)[static_cast<std::size_t>(n - 1)]; }
  int32_t m_web = 0;
  int32_t m_route = 0;
};

// The two lookups treat a distance past the end differently: FindSpanAtDistance returns false but
// still hands out the last span, whereas LocateOnRoute returns 0 and resets the offset to 0.
TEST_F(NetworkQueries, SpanAtDistanceAndLocate) {
  int32_t span = -1;
  EXPECT_TRUE(m_doc->Network().FindSpanAtDistance(m_route, 0, &span, nullptr, 0.0));
  EXPECT_EQ(Span(1), span);
  EXPECT_TRUE(m_doc->Network().FindSpanAtDistance(m_route, 0, &span, nullptr, 300.0));
  EXPECT_EQ(Span(3), span);
  EXPECT_FALSE(m_doc->Network().FindSpanAtDistance(m_route, 0, &span, nullptr, 300.5));
  EXPECT_EQ(Span(3), span);
  // Ten from the lower end is 290 from the top, which lies in the third span.
  EXPECT_TRUE(m_doc->Network().FindSpanAtDistance(m_route, 1, &span, nullptr, 10.0));  // from downstream
  EXPECT_EQ(Span(3), span);
  // A route without spans has no last span to fall back on, so the id is set to 0 and does not
  // keep its old value.
  const int32_t empty = Net().Route(m_web, L"2", {});
  EXPECT_FALSE(m_doc->Network().FindSpanAtDistance(empty, 0, &span, nullptr, 0.0));
  EXPECT_EQ(0, span);

  double offset = -1;
  EXPECT_EQ(Span(3), m_doc->Network().LocateOnRoute(250.0, m_route, 0, offset));
  EXPECT_DOUBLE_EQ(50.0, offset);
  // With a span number given, the distance is taken as lying within that span. It comes back as
  // 250 and is not checked against the span's length of 100.
  EXPECT_EQ(Span(2), m_doc->Network().LocateOnRoute(250.0, m_route, 2, offset));
  EXPECT_DOUBLE_EQ(250.0, offset);
  EXPECT_EQ(0, m_doc->Network().LocateOnRoute(301.0, m_route, 0, offset));
  EXPECT_DOUBLE_EQ(0.0, offset);

  // Numbers outside 1 to 3 give 0 here; they do not fall back to the nearest span.
  for (const int32_t n : {0, -1, 4}) EXPECT_EQ(0, m_doc->Network().GetSpanIdByNo(m_route, n)) << n;
  EXPECT_EQ(Span(2), m_doc->Network().GetSpanIdByNo(m_route, 2));
  EXPECT_DOUBLE_EQ(300.0, m_doc->Network().GetSpanLength({Span(1), Span(2), Span(3)}));
}

// The last argument of the sums is the span number to start from; -1 stands for the last span, and
// 0 or a number past the end adds nothing. Amounts are added to the map passed in, so existing
// entries survive and a fresh total needs an empty map.
TEST_F(NetworkQueries, RouteAndHouseSums) {
  Net().AreaSet(Span(1), L"1", 1.0, 2, 3);
  Net().AreaSet(Span(3), L"1", 2.0, 1, 1);
  // Set names are compared as text, so "1" and "01" remain separate keys.
  Net().AreaSet(Span(3), L"01", 4.0, 5, 0);
  CDocNetwork::SetSums perSet{{L"9", 1.0}};
  EXPECT_DOUBLE_EQ(6.0, m_doc->Network().SumRouteArea(m_route, perSet, -1));  // the last span only
  EXPECT_EQ((CDocNetwork::SetSums{{L"9", 1.0}, {L"1", 2.0}, {L"01", 4.0}}), perSet);
  CDocNetwork::SetSums untouched;
  EXPECT_DOUBLE_EQ(0.0, m_doc->Network().SumRouteArea(m_route, untouched, 0));
  EXPECT_DOUBLE_EQ(0.0, m_doc->Network().SumRouteArea(m_route, untouched, 4));
  EXPECT_TRUE(untouched.empty());
  CDocNetwork::SetSums all;
  EXPECT_DOUBLE_EQ(7.0, m_doc->Network().SumRouteArea(m_route, all, 1));
  EXPECT_DOUBLE_EQ(3.0, all[L"1"]);  // two sets of "1" on two spans add up

  double left = 0;
  double right = 0;
  CDocNetwork::SetSums leftSets;
  CDocNetwork::SetSums rightSets;
  // Left houses are 2 + 1 + 5 = 8 and right ones 3 + 1 + 0 = 4.
  m_doc->Network().SumRouteHouses(m_route, &left, leftSets, &right, rightSets, 1);
  EXPECT_DOUBLE_EQ(8.0, left);
  EXPECT_DOUBLE_EQ(4.0, right);
  EXPECT_DOUBLE_EQ(5.0, leftSets[L"01"]);

  int32_t count = 0;
  EXPECT_DOUBLE_EQ(6.0, m_doc->Network().GetSpanArea(Span(3), count));
  EXPECT_EQ(2, count);
  RecordPtrList<CAreaSet> sets;
  // The middle span has no area sets, and an empty result is reported as false.
  EXPECT_FALSE(m_doc->Network().GetAreaSetListOfSpan(Span(2), sets));
  EXPECT_TRUE(m_doc->Network().GetAreaSetListOfRoute(m_route, sets, true));
  EXPECT_EQ(3u, sets.size());
}

TEST_F(NetworkQueries, UpstreamRoutesAndOrders) {
  // 1 <- 2 <- 4, 1 <- 3 <- 5, 3 <- 6; 7 flows into nothing.
  const int32_t r2 = Net().Route(m_web, L"2", {10}, m_route, L"1");
  const int32_t r3 = Net().Route(m_web, L"3", {10}, m_route, L"1");
  const int32_t r4 = Net().Route(m_web, L"4", {10}, r2, L"2");
  const int32_t r5 = Net().Route(m_web, L"5", {10}, r3, L"3");
  const int32_t r6 = Net().Route(m_web, L"6", {10}, r3, L"3");
  IdList upper;
  m_doc->Network().GetUpperRouteIdList(m_route, upper);
  // The pool walk of CollectUpperRoutes gives the same list.
  std::vector<CRoute*> routes;
  Store().GetRouteObjectArrayFromWeb(m_web, routes);
  std::vector<const CRoute*> pool(routes.begin(), routes.end());
  std::vector<const CRoute*> collected;
  m_doc->Network().CollectUpperRoutes(pool, m_route, true, false, collected);
  IdList expected;
  for (const CRoute* route : collected) expected.push_back(static_cast<int32_t>(route->GetObjectId()));
  EXPECT_EQ(expected, upper);
  // The later route comes first among the inflows of one route, r3 before r2 and r6 before r5, yet
  // r4, the inflow of r2, is listed ahead of those of r3.
  EXPECT_EQ((IdList{r3, r2, r4, r6, r5}), upper);  // direct inflows first
  // The list still holds five ids, so this call has to empty it even though nothing lies upstream
  // of r4.
  m_doc->Network().GetUpperRouteIdList(r4, upper);
  EXPECT_TRUE(upper.empty());

  EXPECT_EQ(m_route, m_doc->Network().GetLowestRouteId(m_web));
  IdList next;
  EXPECT_TRUE(m_doc->Network().GetNextRouteIdList(m_web, r3, next));
  EXPECT_EQ(2u, next.size());
  EXPECT_EQ(6, m_doc->Network().GetRouteCount(m_web));
  // Three spans of the first route and one for each of the five added here.
  EXPECT_EQ(8, m_doc->Network().GetSpanCount(m_web));
}

// Three answers are kept apart: the web's id, 0 for a record that exists but belongs to no web,
// such as a catalogue pipe, and -1 for an id the store does not know.
TEST_F(NetworkQueries, WebOfObject) {
  const int32_t pipe = Net().Next();
  Add<CPipe>(Store(), pipe);
  const int32_t set = Net().Next();
  Add<CRaitoSet>(Store(), set);
  CLateral* lateral = Net().Lateral(m_route, {});
  EXPECT_EQ(m_web, m_doc->Network().GetWebIdOfObject(m_route));
  EXPECT_EQ(m_web, m_doc->Network().GetWebIdOfObject(Span(2)));
  EXPECT_EQ(m_web, m_doc->Network().GetWebIdOfObject(static_cast<int32_t>(lateral->GetObjectId())));
  EXPECT_EQ(m_web, m_doc->Network().GetWebIdOfObject(m_web));
  EXPECT_EQ(0, m_doc->Network().GetWebIdOfObject(pipe));
  EXPECT_EQ(0, m_doc->Network().GetWebIdOfObject(set));
  EXPECT_EQ(-1, m_doc->Network().GetWebIdOfObject(99999));
  ASSERT_TRUE(Store().DeleteLateralObject(static_cast<int32_t>(lateral->GetObjectId())));
  EXPECT_EQ(-1, m_doc->Network().GetWebIdOfObject(static_cast<int32_t>(lateral->GetObjectId())));
}

// ---- positions ----

TEST_F(NetworkQueries, ResolvedPositions) {
  // Number 0 makes the distance count along the whole route, so 250 falls in the third span.
  CGlChange* inside = Net().GlChange(m_route, {{L"glspannum", L"0"}, {L"glindist", L"250"}});
  CGlChange* beyond = Net().GlChange(m_route, {{L"glspannum", L"0"}, {L"glindist", L"350"}});
  beyond->SetStatus(0x10);  // other bits stay
  EXPECT_EQ(Span(3), m_doc->Network().ResolveGlChangeSpan(inside));
  EXPECT_EQ(0, inside->GetStatus() & CDocNetwork::kStatusBadDistance);
  // 350 is past the end at 300. The record still resolves to the last span, and the status bit is
  // what tells a caller that the place is wrong.
  EXPECT_EQ(Span(3), m_doc->Network().ResolveGlChangeSpan(beyond));
  EXPECT_EQ(0x10 | CDocNetwork::kStatusBadDistance, beyond->GetStatus());

  // There is no span 7, so the last span stands in and the other bit is set. The list query below
  // finds the lateral there because it goes by the resolved span, not by the stored number.
  CLateral* far = Net().Lateral(m_route, {{L"laspannum", L"7"}});
  EXPECT_EQ(Span(3), m_doc->Network().ResolveLateralSpan(far));
  EXPECT_EQ(CDocNetwork::kStatusBadSpanNo, far->GetStatus() & CDocNetwork::kStatusBadSpanNo);
  RecordPtrList<CLateral> onThird;
  EXPECT_TRUE(m_doc->Network().GetSpanLateralList(Span(3), onThird, nullptr));
  EXPECT_EQ((RecordPtrList<CLateral>{far}), onThird);

  // A deleted span's id falls back to the number, which clears bit 1.
  CLateral* stale = Net().Lateral(m_route, {{L"laspanid", L"99999"}, {L"laspannum", L"2"}});
  stale->SetStatus(CDocNetwork::kStatusBadSpanNo);
  EXPECT_EQ(Span(2), m_doc->Network().ResolveLateralSpan(stale));
  EXPECT_EQ(0, stale->GetStatus());

  // The two references disagree: the id names the first span, the number the third. The id wins
  // while its span exists, so the crossing is listed for span 1 and not for span 3. The formatted
  // text is a temporary that lives until the end of this statement, long enough for the builder to
  // write it.
  CIntPos* bound = Net().Crossing(m_route, {{L"ipspanid", FormatW(L"%d", Span(1)).c_str()}, {L"ipspannum", L"3"}});
  std::vector<CInters*> facilities;
  std::vector<CIntPos*> points;
  EXPECT_TRUE(m_doc->Network().GetSpanIntersList(Span(1), facilities, points, nullptr));
  EXPECT_EQ((std::vector<CIntPos*>{bound}), points);
  ASSERT_EQ(1u, facilities.size());
  EXPECT_NE(nullptr, facilities[0]);
  EXPECT_FALSE(m_doc->Network().GetSpanIntersList(Span(3), facilities, points, nullptr));
  int32_t route = 0;
  int32_t facility = 0;
  int32_t span = 0;
  // Besides the span, the call hands out both ends of the crossing, its route and its facility.
  EXPECT_EQ(Span(1), m_doc->Network().ResolveIntPosSpan(bound, &route, &facility, &span));
  EXPECT_EQ(m_route, route);
  EXPECT_EQ(static_cast<int32_t>(bound->GetObj2Id()), facility);

  const int32_t other = Net().Route(m_web, L"2", {5});
  RecordPtrList<CGlChange> none;
  // Both GlChange records belong to the first route, so a span of another route finds none.
  EXPECT_FALSE(m_doc->Network().GetSpanGlChangeList(Net().Spans(other)[0], none, nullptr));
  EXPECT_TRUE(none.empty());
}

// The result is 0 for a valid position, 1 for a span number the route does not have and 2 for a
// distance out of range. Even a failed check hands out a span.
TEST_F(NetworkQueries, PositionChecksOnRoute) {
  struct Case {
    const wchar_t* spanNo;
    const wchar_t* distance;
    const wchar_t* direction;
    int32_t result;
    int32_t span;  // 1-based, 0 none
    int32_t bits;
  };
  // The end of a span still belongs to it: 100 passes and 100.00002 fails, so any tolerance is
  // smaller than 0.00002. With number 0 the range is the whole route, and the limit becomes 300.
  const Case cases[] = {
      {L"2", L"0", L"0", 0, 2, 0},
      {L"2", L"100", L"0", 0, 2, 0},
      {L"2", L"100.00002", L"0", 2, 2, 2},
      {L"2", L"-1", L"0", 2, 2, 2},
      {L"4", L"10", L"0", 1, 3, 1},
      {L"0", L"10", L"1", 0, 3, 0},  // from downstream: inside the last span
      {L"0", L"300.5", L"0", 2, 3, 2},
  };
  for (const Case& c : cases) {
    CLateral* lateral = Net().Lateral(m_route, {{L"laspannum", c.spanNo}, {L"laindist", c.distance},
                                                {L"ladistdir", c.direction}});
    // The start value is the complement within two bits: an expected 0 begins at 3, 2 at 1 and 1
    // at 2. The check therefore has to clear stale bits as well as set the right one.
    lateral->SetStatus(3 - c.bits);  // every bit starts wrong
    CSpan* span = nullptr;
    EXPECT_EQ(c.result, m_doc->Network().CheckPositionOnRoute(21, lateral, lateral->GetSubAttributeInt(L"laspannum", 0), &span, 0))
        << c.spanNo << " " << c.distance;
    EXPECT_EQ(c.bits, lateral->GetStatus()) << c.spanNo << " " << c.distance;
    EXPECT_EQ(c.span == 0 ? nullptr : SpanRecord(Span(c.span)), span) << c.spanNo << " " << c.distance;
  }
  CLateral* lateral = Net().Lateral(m_route, {{L"laspannum", L"1"}});
  // With 19 in place of the 21 used for laterals above, the check returns 1 although span 1
  // exists. The span pointer may be null.
  EXPECT_EQ(1, m_doc->Network().CheckPositionOnRoute(19, lateral, 1, nullptr, 0));
  // The distance to test comes from the argument, as this record has no laindist. A failed try
  // still leaves its mark in the status.
  EXPECT_TRUE(m_doc->Network().CheckPositionDistance(100.0, 21, lateral, nullptr));
  EXPECT_FALSE(m_doc->Network().CheckPositionDistance(100.00002, 21, lateral, nullptr));
  EXPECT_EQ(CDocNetwork::kStatusBadDistance, lateral->GetStatus());
}

// Changing a distance can move the position into another span, so the setter has to bring laspanid
// along.
TEST_F(NetworkQueries, PositionSettersNotify) {
  CLateral* lateral = Net().Lateral(m_route, {{L"laspannum", L"0"}, {L"laindist", L"50"},
                                              {L"laspanid", FormatW(L"%d", Span(1)).c_str()}});
  const auto id = static_cast<int32_t>(lateral->GetObjectId());
  EXPECT_EQ(1, m_doc->Network().SetPositionDistance(&m_views, 21, lateral, 150.0));
  EXPECT_EQ(L"150.000000", lateral->GetSubAttribute(L"laindist"));
  EXPECT_EQ(Span(2), lateral->GetSubAttributeInt(L"laspanid", 0));
  // Going from 50 to 150 leaves the first span for the second. The notice with 0x0C on top, absent
  // when the span stays the same, comes before the distance notice with 0x09.
  EXPECT_EQ((std::vector<CRecordingViews::Notice>{{&m_views, 0x0C010400, id}, {&m_views, 0x09010400, id}}),
            m_views.notices);
  EXPECT_EQ((std::vector<CRecordingViews::Update>{{nullptr, 0x10400, id}}), m_views.updates);

  m_views.Clear();
  EXPECT_EQ(1, m_doc->Network().SetPositionDistance(&m_views, 21, lateral, 150.0));  // unchanged: nothing
  EXPECT_TRUE(m_views.notices.empty());
  EXPECT_EQ(1, m_doc->Network().SetPositionDirection(nullptr, 21, lateral, 1));
  EXPECT_EQ(Span(2), lateral->GetSubAttributeInt(L"laspanid", 0));  // 150 from downstream: still span 2
  EXPECT_TRUE(m_views.updates.empty());

  // Moving a crossing to a route number the web lacks changes nothing.
  CIntPos* crossing = Net().Crossing(m_route, {{L"ipspannum", L"1"}});
  int32_t newRoute = -1;
  EXPECT_FALSE(m_doc->Network().SetPositionRoutenum(nullptr, 20, crossing, L"none", m_web, newRoute));
  EXPECT_EQ(static_cast<uint32_t>(m_route), crossing->GetObj1Id());
  const int32_t other = Net().Route(m_web, L"2", {5, 5});
  // The move replaces the route id and binds the span afresh: number 1 now means the first span of
  // the new route.
  EXPECT_TRUE(m_doc->Network().SetPositionRoutenum(nullptr, 20, crossing, L"2", m_web, newRoute));
  EXPECT_EQ(other, newRoute);
  EXPECT_EQ(static_cast<uint32_t>(other), crossing->GetObj1Id());
  EXPECT_EQ(Net().Spans(other)[0], crossing->GetSubAttributeInt(L"ipspanid", 0));
}

}  // namespace
}  // namespace dw::doc::test
