// The band pass's shared answers given back between the pages of a run: the answers of single
// spans and manholes go once they are more than the bound, those of routes and webs stay, and a
// span asked again gets the same answer as before.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "base/app/user_interface.h"
#include "drawing/bands/belt_pass_cache.h"
#include "drawing_store_test.h"
#include "profile_fixture.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

using namespace dw::drawing::test;

namespace {

class PassCacheTest : public DrawingStoreTest {
 protected:
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope{ui};
  ProfileWeb w;
  std::vector<int32_t> spans;

  void SetUp() override {
    w = BuildProfileWeb(store);
    for (const auto* route : {&w.trunkSpans, &w.branch1Spans, &w.branch2Spans})
      spans.insert(spans.end(), route->begin(), route->end());
  }

  // What the cache answers for every span of the web: its change points' distances, the type of
  // its upper manhole, its state's route and span.
  struct Answer {
    bool points = false;
    std::vector<double> distances;
    bool typed = false;
    int type = -1;
    int32_t stateRoute = 0, stateSpan = 0;
    bool operator==(const Answer&) const = default;
  };
  std::map<int32_t, Answer> AskAll(CBeltPassCache& cache) {
    std::map<int32_t, Answer> answers;
    for (int32_t id : spans) {
      const CSpan* span = store.GetSpanObjectOriginal(id);
      Answer& a = answers[id];
      std::vector<CGlChange*> points;
      a.points = cache.GlChanges(span, points);
      for (const CGlChange* point : points) a.distances.push_back(point->GetSubAttributeDouble(L"glindist", -1));
      a.typed = cache.ManholeType(static_cast<int32_t>(span->GetUpperNodeId()), &a.type);
      if (CSpanCale* state = cache.SpanStates(&store).Get(id)) {
        a.stateRoute = state->GetCalcRouteID();
        a.stateSpan = state->GetCalcSpanID();
      }
    }
    return answers;
  }
};

TEST_F(PassCacheTest, SpansBeyondTheBoundAreGivenBackAndAnsweredAlikeWhenAskedAgain) {
  CBeltPassCache cache(&store);
  EXPECT_EQ(cache.SpansHeld(), 0u);
  const std::map<int32_t, Answer> first = AskAll(cache);
  ASSERT_EQ(cache.SpansHeld(), spans.size());
  // The fixture's answers are not all empty: the trunk's first span has a change point, every
  // span a state of its own.
  EXPECT_TRUE(first.at(w.trunkSpans[0]).points);
  EXPECT_FALSE(first.at(w.trunkSpans[0]).distances.empty());
  for (const auto& [id, answer] : first) EXPECT_EQ(answer.stateSpan, id);
  cache.RouteLengths()[{static_cast<uint32_t>(w.trunk), true, 0}] = 42.0;
  const int32_t setUps = cache.SpanStates(&store).SetUps();

  // At the bound nothing goes.
  cache.ForgetSpansBeyond(spans.size());
  EXPECT_EQ(cache.SpansHeld(), spans.size());
  EXPECT_EQ(AskAll(cache), first);
  EXPECT_EQ(cache.SpanStates(&store).SetUps(), setUps);

  // Beyond it every span's answer goes, the route's stays; asked again, each is the same.
  cache.ForgetSpansBeyond(spans.size() - 1);
  EXPECT_EQ(cache.SpansHeld(), 0u);
  EXPECT_EQ(cache.RouteLengths().size(), 1u);
  EXPECT_EQ(AskAll(cache), first);
  EXPECT_EQ(cache.SpanStates(&store).SetUps(), setUps + static_cast<int32_t>(spans.size()));
}

TEST_F(PassCacheTest, ChangePointsAreTheStoresSpanBySpanAnswer) {
  // Beside the fixture's points: a span's points made apart from each other (another span's
  // between them), out of distance order and two at one distance, which the sort orders by
  // "order".
  const int32_t second = w.trunkSpans[1];
  const auto add = [&](int32_t span, const wchar_t* distance, const wchar_t* order) {
    store.CreateGlChange(w.trunk, {CKeyValue(L"glspanid", std::to_wstring(span)), CKeyValue(L"glindist", distance),
                                   CKeyValue(L"gldist", distance), CKeyValue(L"glelev", L"12.5"),
                                   CKeyValue(L"order", order)});
  };
  add(second, L"20", L"1");
  add(w.trunkSpans[0], L"3", L"1");
  add(second, L"5", L"3");
  add(second, L"5", L"2");
  std::map<int32_t, std::vector<CGlChange*>> expected;
  for (int32_t id : spans) {
    std::vector<CGlChange*> points;
    if (store.GetAllGlChangeObjectArrayFromSpan(store.GetSpanObjectOriginal(id), points, nullptr, true, -1))
      expected[id] = points;
  }
  ASSERT_GE(expected[second].size(), 4u);
  CBeltPassCache cache(&store);
  for (int32_t id : spans) {
    std::vector<CGlChange*> points;
    const bool found = cache.GlChanges(store.GetSpanObjectOriginal(id), points);
    EXPECT_EQ(found, expected.count(id) != 0) << "span " << id;
    EXPECT_EQ(points, expected[id]) << "span " << id;
  }
}

}  // namespace
