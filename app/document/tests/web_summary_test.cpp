// The kept summary of a web (its routes, whether one has a span) that the command states read at
// every update: worked out once while nothing changes, and never stale after a change.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/document/tests/network_fixture.h"
#include "app/document/web_summary.h"

namespace dw::doc::test {
namespace {

class WebSummaryCache : public NetworkTest {
 protected:
  void SetUp() override {
    m_web = Net().Web(L"W");
    m_other = Net().Web(L"X");
    m_full = Net().Route(m_web, L"1", {100, 100});
    m_empty = Net().Route(m_other, L"1", {});
  }
  int32_t m_web = 0;
  int32_t m_other = 0;
  int32_t m_full = 0;
  int32_t m_empty = 0;
};

TEST_F(WebSummaryCache, RepeatedQuestionsReadTheStoreOnceAndForgetStartsAgain) {
  CWebSummaryCache cache;
  for (int i = 0; i < 100; ++i) {
    const WebSummary summary = cache.Of(Store(), m_web);
    EXPECT_EQ(1, summary.routeCount);
    EXPECT_TRUE(summary.hasSpans);
  }
  EXPECT_EQ(1u, cache.Computations());
  // Another web, and back: each is worked out when it is asked about.
  EXPECT_FALSE(cache.Of(Store(), m_other).hasSpans);
  EXPECT_EQ(1, cache.Of(Store(), m_other).routeCount);
  EXPECT_EQ(2u, cache.Computations());
  EXPECT_TRUE(cache.Of(Store(), m_web).hasSpans);
  EXPECT_EQ(3u, cache.Computations());
  cache.Forget();
  EXPECT_TRUE(cache.Of(Store(), m_web).hasSpans);
  EXPECT_EQ(4u, cache.Computations());
  // A web that is not there.
  EXPECT_EQ(0, cache.Of(Store(), 987654).routeCount);
}

// Two webs: one with a route of two spans, one with a route without spans, in a store of their
// own for each case.
struct TwoWebs {
  CObjectManager store;
  CNetworkBuilder net{store};
  int32_t web = net.Web(L"W");
  int32_t other = net.Web(L"X");
  int32_t full = net.Route(web, L"1", {100, 100});
  int32_t empty = net.Route(other, L"1", {});
};

// Each change is made after the summaries of both webs were kept; both must then read as a
// fresh look at the store says.
TEST_F(WebSummaryCache, EveryChangeToTheWebsRoutesOrSpansIsSeen) {
  struct Case {
    const char* name;
    std::function<void(TwoWebs&)> change;
    WebSummary web, other;
  };
  const Case cases[] = {
      {"a route with a span added to the other web", [](TwoWebs& n) { n.net.Route(n.other, L"2", {50}); }, {1, true},
       {2, true}},
      {"the spans of the full route deleted",
       [](TwoWebs& n) {
         for (const int32_t span : n.net.Spans(n.full)) n.store.DeleteSpanObjectOnly(span);
       },
       {1, false}, {1, false}},
      {"the full route moved to the other web",
       [](TwoWebs& n) { n.store.GetRouteObjectOriginal(n.full)->SetWebId(static_cast<uint32_t>(n.other)); },
       {0, false}, {2, true}},
      {"a span moved to the empty route",
       [](TwoWebs& n) {
         n.store.GetSpanObjectOriginal(n.net.Spans(n.full).front())->SetRouteId(static_cast<uint32_t>(n.empty));
       },
       {1, true}, {1, true}},
      {"the full route deleted with its spans", [](TwoWebs& n) { n.store.DeleteRouteObject(n.full, false); },
       {0, false}, {1, false}},
      {"an empty route added to the web", [](TwoWebs& n) { n.net.Route(n.web, L"2", {}); }, {2, true}, {1, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoWebs n;
    CWebSummaryCache cache;
    cache.Of(n.store, n.web);
    cache.Of(n.store, n.other);
    cache.Of(n.store, n.web);
    c.change(n);
    for (const auto& [web, expected] : {std::pair{n.web, c.web}, std::pair{n.other, c.other}}) {
      const WebSummary summary = cache.Of(n.store, web);
      EXPECT_EQ(expected.routeCount, summary.routeCount) << (web == n.web ? "web" : "other");
      EXPECT_EQ(expected.hasSpans, summary.hasSpans) << (web == n.web ? "web" : "other");
    }
  }
}

// A change made and undone by an abort: an answer worked out inside the transaction must not
// outlive it.
TEST_F(WebSummaryCache, AnAnswerInsideATransactionIsNotKeptPastItsAbort) {
  CWebSummaryCache cache;
  EXPECT_TRUE(cache.Of(Store(), m_web).hasSpans);
  Store().BeginTransaction();
  for (const int32_t span : Net().Spans(m_full)) SpanRecord(span)->SetRouteId(static_cast<uint32_t>(m_empty));
  EXPECT_FALSE(cache.Of(Store(), m_web).hasSpans);
  EXPECT_TRUE(cache.Of(Store(), m_other).hasSpans);
  Store().AbortTransaction();
  EXPECT_TRUE(cache.Of(Store(), m_web).hasSpans);
  EXPECT_FALSE(cache.Of(Store(), m_other).hasSpans);
}

}  // namespace
}  // namespace dw::doc::test
