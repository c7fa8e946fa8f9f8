// The derived figures of a span, and the longest chain of routes upstream of a span.
#include <gtest/gtest.h>

#include "app/document/doc_calc.h"
#include "app/document/doc_network.h"
#include "app/document/tests/network_fixture.h"

namespace dw::doc::test {
namespace {

// The fixture lays out one route of two spans with a pipe record, then checks the figures derived
// from a span, its pipe and whatever lies downstream. That neighbour is the key to the expected
// numbers: the first span takes its lower ground levels from the second span, and the second takes
// them from the manhole at the end of the route. Later tests use the same route for converting
// covers between new and existing ground and for the levels at crossings. A second fixture builds
// its own route trees and searches them upstream for the greatest length.
class SpanProfile : public NetworkTest {
 protected:
  void SetUp() override {
    m_web = Net().Web(L"W");
    m_route = Net().Route(m_web, L"1", {50, 40});
    CPipe* pipe = Add<CPipe>(Store(), Net().Next());
    pipe->WriteSubAttribute(L"pename", L"D300");
    pipe->WriteSubAttribute(L"pedia", L"0.3");
    pipe->WriteSubAttribute(L"pethick", L"0.012");
    // Wall and base add up to 0.012 + 0.1001 = 0.1121, deliberately not a whole thousandth, so the
    // depths below hold only if the sum is rounded up to 0.113.
    pipe->WriteSubAttribute(L"pebase", L"0.1001");
    // The name in "spsecrecname" is what ties the span to the pipe record. "mwcalcflg" is left out
    // on purpose, so the gradeline values are present but not yet valid.
    Write(1, {{L"spsecrecname", L"D300"}, {L"newgl", L"12.5"}, {L"oldgl", L"12.2"}, {L"uppercentinv", L"10.0"},
              {L"lowercentinv", L"9.8"}, {L"upcovernew", L"1.8"}, {L"upcoverold", L"1.5"}, {L"lowcovernew", L"1.7"},
              {L"lowcoverold", L"1.4"}, {L"mwgradient", L"3.5"}, {L"mwhigh", L"10.4"}, {L"mwlow", L"10.2"}});
    Write(2, {{L"spsecrecname", L"D300"}, {L"newgl", L"12.0"}, {L"oldgl", L"11.9"}, {L"uppercentinv", L"9.75"},
              {L"lowercentinv", L"9.5"}});
  }
  // Spans are counted from 1, starting upstream.
  int32_t Span(int n) { return Net().Spans(m_route)[static_cast<std::size_t>(n - 1)]; }
  void Write(int n, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
    for (const auto& [key, value] : values) SpanRecord(Span(n))->WriteSubAttribute(key, value);
  }
  int32_t m_web = 0;
  int32_t m_route = 0;
};

TEST_F(SpanProfile, RoundUpThousandth) {
  struct Case {
    // Binary fractions can land a hair above a thousandth, so a tiny excess must not push the
    // value up: 0.112 + 0.00000005 stays 0.112, whereas 0.1121 becomes 0.113.
    double value, expected;
  } const cases[] = {{0.012 + 0.1001, 0.113}, {0.112, 0.112}, {0.112 + 5e-8, 0.112}, {0.1121, 0.113}, {0.0, 0.0}};
  for (const Case& c : cases) EXPECT_NEAR(c.expected, CDocCalc::RoundUpThousandth(c.value), 1e-12) << c.value;
}

TEST_F(SpanProfile, FiguresAgainstTheLowerSpanAndTheManhole) {
  stSPANPROFILEVALUES v;
  ASSERT_TRUE(m_doc->Calc().GetSpanProfileValues(Span(1), v));
  // The drop is this span's lower invert minus the next span's upper invert: 9.8 - 9.75 = 0.05.
  EXPECT_NEAR(0.05, v.dropToLower, 1e-9);
  EXPECT_DOUBLE_EQ(0.0, v.mwgradient);  // the gradeline was not calculated for it
  EXPECT_DOUBLE_EQ(1.8, v.upcovernew);
  EXPECT_DOUBLE_EQ(1.4, v.lowcoverold);
  // A depth runs from the ground to the underside of the pipe's base, which is the invert less
  // 0.113. Here that is 12.5 - 9.887 = 2.613.
  EXPECT_NEAR(12.5 - (10.0 - 0.113), v.upDepthNew, 1e-9);
  EXPECT_NEAR(12.2 - (10.0 - 0.113), v.upDepthOld, 1e-9);
  EXPECT_NEAR(12.0 - (9.8 - 0.113), v.lowDepthNew, 1e-9);  // the lower span's ground levels
  EXPECT_NEAR(11.9 - (9.8 - 0.113), v.lowDepthOld, 1e-9);

  // Setting the flag alone brings out the three gradeline values that were stored from the start.
  Write(1, {{L"mwcalcflg", L"1"}});
  ASSERT_TRUE(m_doc->Calc().GetSpanProfileValues(Span(1), v));
  EXPECT_DOUBLE_EQ(3.5, v.mwgradient);
  EXPECT_DOUBLE_EQ(10.4, v.mwhigh);
  EXPECT_DOUBLE_EQ(10.2, v.mwlow);

  // The last span takes its downstream ground from the manhole and has no drop.
  CNode* node = Store().GetNodeObjectOriginal(static_cast<int32_t>(SpanRecord(Span(2))->GetLowerNodeId()));
  node->WriteSubAttribute(L"ndnewgl", L"11.6");
  node->WriteSubAttribute(L"ndoldgl", L"11.4");
  ASSERT_TRUE(m_doc->Calc().GetSpanProfileValues(Span(2), v));
  EXPECT_DOUBLE_EQ(0.0, v.dropToLower);
  // With the manhole's ground the depth is 11.6 - 9.387 = 2.213. The span's own "newgl" of 12.0 is
  // its upstream ground and must not be used here.
  EXPECT_NEAR(11.6 - (9.5 - 0.113), v.lowDepthNew, 1e-9);
  EXPECT_NEAR(11.4 - (9.5 - 0.113), v.lowDepthOld, 1e-9);
}

TEST_F(SpanProfile, FailuresLeaveZeros) {
  stSPANPROFILEVALUES v;
  // The 9 stands for a result left from an earlier call. A failed call must clear it, or the
  // caller could show figures of another span.
  v.upcovernew = 9;
  // No manhole at the end of the route: no downstream ground.
  Store().DeleteNodeObject(static_cast<int32_t>(SpanRecord(Span(2))->GetLowerNodeId()));
  EXPECT_FALSE(m_doc->Calc().GetSpanProfileValues(Span(2), v));
  EXPECT_DOUBLE_EQ(0.0, v.upcovernew);
  // The first span still has its downstream ground, so the only thing that fails here is finding
  // the pipe by name.
  Write(1, {{L"spsecrecname", L"missing"}});
  v.upcovernew = 9;
  EXPECT_FALSE(m_doc->Calc().GetSpanProfileValues(Span(1), v));
  EXPECT_DOUBLE_EQ(0.0, v.upcovernew);
  EXPECT_FALSE(m_doc->Calc().GetSpanProfileValues(424242, v));
}

TEST_F(SpanProfile, CoverConversions) {
  CSpan& first = *SpanRecord(Span(1));  // newgl 12.5, oldgl 12.2
  first.WriteSubAttribute(L"upcovernew", L"1.80");
  // The pipe stays where it is, so the cover changes by the difference in ground: 1.80 - (12.5 -
  // 12.2) = 1.50. The upstream conversions are static because the span holds both levels itself;
  // the downstream ones need the document to find the neighbour.
  EXPECT_NEAR(1.50, CDocCalc::CalcUpCoverOldFromNew(first), 1e-9);
  first.WriteSubAttribute(L"upcoverold", L"1.50");
  EXPECT_NEAR(1.80, CDocCalc::CalcUpCoverNewFromOld(first), 1e-9);
  // Downstream: the lower span's ground (12.0 - 11.9), then the manhole's, then none.
  first.WriteSubAttribute(L"lowcovernew", L"2.0");
  first.WriteSubAttribute(L"lowcoverold", L"1.9");
  EXPECT_NEAR(1.9, m_doc->Calc().CalcLowCoverOldFromNew(first), 1e-9);
  EXPECT_NEAR(2.0, m_doc->Calc().CalcLowCoverNewFromOld(first), 1e-9);
  CSpan& last = *SpanRecord(Span(2));
  last.WriteSubAttribute(L"lowcovernew", L"2.0");
  last.WriteSubAttribute(L"lowcoverold", L"1.0");
  const auto node = static_cast<int32_t>(last.GetLowerNodeId());
  Store().GetNodeObjectOriginal(node)->WriteSubAttribute(L"ndnewgl", L"11.6");
  Store().GetNodeObjectOriginal(node)->WriteSubAttribute(L"ndoldgl", L"11.0");
  // The manhole's levels differ by 11.6 - 11.0 = 0.6, which gives 2.0 - 0.6 = 1.4 one way and 1.0
  // + 0.6 = 1.6 the other.
  EXPECT_NEAR(1.4, m_doc->Calc().CalcLowCoverOldFromNew(last), 1e-9);
  EXPECT_NEAR(1.6, m_doc->Calc().CalcLowCoverNewFromOld(last), 1e-9);
  Store().DeleteNodeObject(node);
  // With neither a lower span nor a manhole there is no ground difference to apply, and the cover
  // comes back unchanged.
  EXPECT_NEAR(2.0, m_doc->Calc().CalcLowCoverOldFromNew(last), 1e-9);
  EXPECT_NEAR(1.0, m_doc->Calc().CalcLowCoverNewFromOld(last), 1e-9);
}

TEST_F(SpanProfile, CrossingLevelsFollowTheCrossingSpan) {
  // Route 1's first span and route B's span cross; each carries a position naming the other.
  const int32_t other = Net().Route(m_web, L"B", {40});
  // This span is 40 long and falls from 10.0 to 9.6, a slope of 0.01, which makes the level at the
  // crossing easy to work out.
  const int32_t crossing = Net().Spans(other).front();
  for (const auto& [key, value] : {std::pair{L"spsecrecname", L"D300"}, {L"uppercentinv", L"10.0"},
                                   {L"lowercentinv", L"9.6"}})
    SpanRecord(crossing)->WriteSubAttribute(key, value);
  Write(1, {{L"splength", L"0"}});
  CIntPos* onFirst = Add<CIntPos>(Store(), Net().Next(), static_cast<uint32_t>(m_route), crossing);
  onFirst->WriteSubAttribute(L"ipspanid", std::to_wstring(Span(1)));
  // This 5 is the distance along the first span. The level written here depends on the 10 stored
  // in the position on the other route, since it is the other span's level that is wanted.
  onFirst->WriteSubAttribute(L"ipdist", L"5");
  CIntPos* onOther = Add<CIntPos>(Store(), Net().Next(), static_cast<uint32_t>(other), Span(1));
  onOther->WriteSubAttribute(L"ipspanid", std::to_wstring(crossing));
  onOther->WriteSubAttribute(L"ipdist", L"10");
  onOther->WriteSubAttribute(L"ipinv", L"7.5");
  CIntPos* facility = Net().Crossing(m_route, {{L"ipspanid", L"1"}, {L"ipinv", L"3"}});

  m_doc->Calc().UpdateIntPosLevels(m_web);
  // 10.0 - 0.4 / 40 x 10 - 0.012 (the wall)
  EXPECT_EQ(L"9.8880000000000", onFirst->GetSubAttribute(L"ipinv"));
  EXPECT_EQ(L"9.8880000000000", onFirst->GetSubAttribute(L"ipinhi"));
  // The first span has no length: its crossing level stays as it was.
  EXPECT_EQ(L"7.5", onOther->GetSubAttribute(L"ipinv"));
  EXPECT_EQ(L"3", facility->GetSubAttribute(L"ipinv"));  // an underground facility is skipped
}

// The helper searches from the first span of a route. Its length starts at -1, so a result of 0
// proves that the call wrote it.
class LongestFlowPath : public NetworkTest {
 protected:
  double Length(int32_t route, IdList& ids, bool& found) {
    double length = -1;
    found = m_doc->Calc().GetLongestFlowPath(Net().Spans(route).front(), length, ids);
    return length;
  }
};

TEST_F(LongestFlowPath, LongestChainAndTies) {
  const int32_t web = Net().Web(L"W");
  const int32_t main = Net().Route(web, L"M", {10});
  bool found = true;
  IdList ids;
  // The route's own length of 10 is not counted; only what lies upstream of it adds up.
  EXPECT_DOUBLE_EQ(0.0, Length(main, ids, found));  // nothing flows in
  EXPECT_FALSE(found);
  EXPECT_TRUE(ids.empty());

  // main <- a (30) <- a1 (20); main <- b (25) <- b1 (25); main <- c (45)
  const int32_t a = Net().Route(web, L"A", {10, 20}, main);
  const int32_t a1 = Net().Route(web, L"A1", {20}, a);
  const int32_t b = Net().Route(web, L"B", {25}, main);
  const int32_t b1 = Net().Route(web, L"B1", {25}, b);
  const int32_t c = Net().Route(web, L"C", {45}, main);
  // The 7 stays at the front of the expected lists: a successful search appends to the caller's
  // ids, beginning with the starting route, and does not clear them.
  ids = {7};
  EXPECT_DOUBLE_EQ(50.0, Length(main, ids, found));
  EXPECT_TRUE(found);
  // Two chains of 50: the one started later wins. Which one that is follows the store's order
  // of inflows, so the answer is checked against that order.
  IdList inflows;
  ASSERT_TRUE(m_doc->Network().GetNextRouteIdList(web, main, inflows));
  IdList later;
  // The loop goes through the inflows in store order and overwrites its answer, so the later of A
  // and B remains. Route C is ignored because 45 is less than 50.
  for (const int32_t id : inflows) {
    if (id == a) later = {7, main, a, a1};
    if (id == b) later = {7, main, b, b1};
  }
  EXPECT_EQ(later, ids);
  (void)c;
}

TEST_F(LongestFlowPath, LoopedRoutesStop) {
  const int32_t web = Net().Web(L"W");
  const int32_t main = Net().Route(web, L"M", {10});
  const int32_t up = Net().Route(web, L"U", {10}, main);
  RouteRecord(main)->SetConnectId(static_cast<uint32_t>(up));  // a damaged file: M -> U -> M
  double length = -1;
  IdList ids;
  int32_t loop = 0;
  // The search has to end by itself although the routes form a ring. It then reports failure, zero
  // length and no ids, and names the route where the ring was noticed through the optional last
  // argument.
  EXPECT_FALSE(m_doc->Calc().GetLongestFlowPath(Net().Spans(main).front(), length, ids, &loop));
  EXPECT_DOUBLE_EQ(0.0, length);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(main, loop);
}

}  // namespace
}  // namespace dw::doc::test
