// The spans and nodes of a web route by route, the ground-level change points placed on a span
// with their status flags, and the lists of the format, layout and catalogue kinds.
#include <gtest/gtest.h>

#include <unordered_map>

#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

// Checks, on small webs built through the store, which records its lookups return, in what order,
// and which status flags they leave on the points they place. FiveSpans fills `web`, `route` and
// `spans`; Point then creates on that route and On asks for one span's points, so FiveSpans has to
// run before either. The lookups write flags as well as read them, so the status a point has
// before a call is part of that call's input. Several output containers are handed over with a
// stale entry, which shows whether a call replaces, empties or leaves what it was given.
class WebLists : public NetworkTest {
 protected:
  // A route of five spans of length 10, "spno" 1 to 5 from the top.
  void FiveSpans() {
    web = Web();
    route = Route(web);
    int32_t upper = Node();
    for (int i = 1; i <= 5; ++i) {
      const int32_t lower = Node();
      spans.push_back(Span(upper, lower, route, {CKeyValue(L"spno", std::to_wstring(i)), CKeyValue(L"splength", L"10")}));
      // The next span starts at the node this one ended on; without this the five spans would not
      // join into one line running down.
      upper = lower;
    }
  }
  CGlChange* Point(KeyValueArray pairs, int32_t status = 0) {
    CGlChange* point = store.CreateGlChange(route, pairs);
    point->SetStatus(status);
    return point;
  }
  std::vector<CGlChange*> On(int32_t span, int32_t groundLine = 2, bool sorted = false) {
    std::vector<CGlChange*> points{nullptr};
    store.GetAllGlChangeObjectArrayFromSpan(static_cast<uint32_t>(span), points, nullptr, sorted, groundLine);
    return points;
  }

  int32_t web = 0, route = 0;
  std::vector<int32_t> spans;
};

TEST_F(WebLists, SpansAndNodesRouteByRoute) {
  web = Web();
  // The trunk is created first but has the higher "order", so a list by creation would differ from
  // one by order. On it `low` (n2 to n3) is created before `high` (n1 to n2) although it lies
  // below.
  const int32_t trunk = Route(web, 0, {CKeyValue(L"order", L"2")});
  const int32_t branch = Route(web, trunk, {CKeyValue(L"order", L"1")});
  const int32_t n1 = Node(), n2 = Node(), n3 = Node(), n4 = Node();
  const int32_t low = Span(n2, n3, trunk);
  const int32_t high = Span(n1, n2, trunk);
  const int32_t side = Span(n4, n2, branch);
  RecordPtrList<CSpan> listed;
  ASSERT_TRUE(store.GetSpanObjectListFromWeb(web, listed));
  std::vector<int32_t> ids;
  for (const CSpan* span : listed) ids.push_back(IdOf(span));
  EXPECT_EQ((std::vector<int32_t>{side, low, high}), ids) << "routes by order, each from its downstream end";
  std::list<std::unique_ptr<CSpan>> copies;
  ASSERT_TRUE(store.GetSpanObjectListFromWebCopy(web, copies));
  ASSERT_EQ(3u, copies.size());
  EXPECT_EQ(low, IdOf(copies.front().get())) << "the tree from the flow end up";
  EXPECT_NE(store.GetSpanObjectOriginal(low), copies.front().get());

  RecordPtrList<CNode> sorted, loose;
  ASSERT_TRUE(store.GetNodeObjectListFromWeb(web, sorted, true));
  std::vector<int32_t> nodeIds;
  for (const CNode* node : sorted) nodeIds.push_back(IdOf(node));
  // The nodes come from the flow end up: n3 and n2 from `low`, n1 from `high`, then n4 from the
  // branch. The spans above were listed with the branch first, so the two sorted lists do not
  // share one route order.
  EXPECT_EQ((std::vector<int32_t>{n3, n2, n1, n4}), nodeIds);
  ASSERT_TRUE(store.GetNodeObjectListFromWeb(web, loose, false));
  EXPECT_EQ(4u, loose.size()) << "a node shared by three spans is listed once";

  // A route without spans fails the route-by-route lists and adds nothing.
  Route(web, trunk);
  RecordPtrList<CSpan> untouched;
  EXPECT_FALSE(store.GetSpanObjectListFromWeb(web, untouched));
  std::list<std::unique_ptr<CSpan>> noCopies;
  EXPECT_FALSE(store.GetSpanObjectListFromWebCopy(web, noCopies));
  RecordPtrList<CNode> noNodes;
  EXPECT_FALSE(store.GetNodeObjectListFromWeb(web, noNodes, true));
  EXPECT_TRUE(untouched.empty() && noCopies.empty() && noNodes.empty());
}

TEST_F(WebLists, PointsPlacedByNumberIdAndDistance) {
  FiveSpans();
  CGlChange* beyond = Point({CKeyValue(L"glspannum", L"7"), CKeyValue(L"glindist", L"3")});
  CGlChange* negative = Point({CKeyValue(L"glspannum", L"-1")}, 4);
  CGlChange* second = Point({CKeyValue(L"glspannum", L"2"), CKeyValue(L"glindist", L"11")}, 1);
  CGlChange* bound = Point({CKeyValue(L"glspanid", std::to_wstring(spans[2])), CKeyValue(L"glindist", L"99")}, 2);
  CGlChange* far = Point({CKeyValue(L"glindist", L"60")});
  CGlChange* fromBottom = Point({CKeyValue(L"glindist", L"15"), CKeyValue(L"gldistdir", L"1")}, 2);

  // Three points that fit no span all land on the last one, in creation order: numbers 7 and -1
  // are outside 1 to 5, and distance 60 is past the route's 50.
  EXPECT_EQ((std::vector<CGlChange*>{beyond, negative, far}), On(spans[4]));
  EXPECT_EQ(1, beyond->GetStatus()) << "span number outside the route";
  EXPECT_EQ(1 | 4, negative->GetStatus()) << "other bits stay";
  EXPECT_EQ(2, far->GetStatus()) << "beyond the route's length";

  EXPECT_EQ((std::vector<CGlChange*>{second}), On(spans[1]));
  EXPECT_EQ(2, second->GetStatus()) << "flag 1 cleared, 11 beyond a span of 10";
  EXPECT_EQ((std::vector<CGlChange*>{bound}), On(spans[2]));
  EXPECT_EQ(2, bound->GetStatus()) << "bound by id without a span number: flag 2 untouched";
  // The point began with flag 2 and distance 99, so the check above can't tell "left alone" from
  // "set because 99 exceeds 10". Looking again from 0 settles it: the flag is not set either.
  bound->SetStatus(0);
  On(spans[2]);
  EXPECT_EQ(0, bound->GetStatus());
  // Counted from the bottom, the fifth span covers 0 to 10 and the fourth 10 to 20, so 15 falls on
  // the fourth. The point started with flag 2, which the lookup therefore has to clear.
  EXPECT_EQ((std::vector<CGlChange*>{fromBottom}), On(spans[3]));
  EXPECT_EQ(0, fromBottom->GetStatus()) << "15 from downstream lies within the route";

  std::vector<CGlChange*> untouched{nullptr};
  EXPECT_FALSE(store.GetAllGlChangeObjectArrayFromSpan(99999u, untouched, nullptr, false, 2));
  EXPECT_EQ(1u, untouched.size()) << "an id naming no span leaves the array alone";
}

TEST_F(WebLists, ARoutesPointsAtOnceAreEverySpansPointsWithTheSameFlags) {
  FiveSpans();
  // A sixth span sharing span number 3, and a span of another route a point is bound to.
  int32_t bottom = 0;
  store.GetMostLowerNodeId(route, bottom);
  // The new span hangs from the route's lowest node, so the route stays one line, now 54 long.
  // Span number 3 no longer names a single span.
  spans.push_back(Span(bottom, Node(), route, {CKeyValue(L"spno", L"3"), CKeyValue(L"splength", L"4")}));
  // Not added to `spans`, so the span-by-span pass below never asks for it; only a point's
  // "glspanid" refers to it.
  const int32_t other = Span(Node(), Node(), Route(web), {CKeyValue(L"spno", L"1"), CKeyValue(L"splength", L"10")});
  const auto typed = [](const wchar_t* type, KeyValueArray pairs) {
    pairs.emplace_back(L"gltype", type);
    return pairs;
  };
  // The points mix the ways of being placed: by number, by id, by both, and by distance alone from
  // either end. With number 3 and distance 6, one point fits the third span of length 10 but not
  // the sixth of length 4.
  std::vector<CGlChange*> points = {
      Point(typed(L"0", {CKeyValue(L"glspannum", L"7"), CKeyValue(L"glindist", L"3")})),
      Point(typed(L"1", {CKeyValue(L"glspannum", L"-1")}), 4),
      Point(typed(L"2", {CKeyValue(L"glspannum", L"2"), CKeyValue(L"glindist", L"11"), CKeyValue(L"gldist", L"4")}), 1),
      Point(typed(L"0", {CKeyValue(L"glspannum", L"2"), CKeyValue(L"glindist", L"1"), CKeyValue(L"gldist", L"1")})),
      Point(typed(L"1", {CKeyValue(L"glspannum", L"3"), CKeyValue(L"glindist", L"6")})),
      Point(typed(L"2", {CKeyValue(L"glspanid", std::to_wstring(spans[2])), CKeyValue(L"glspannum", L"3"),
                         CKeyValue(L"glindist", L"99")})),
      Point(typed(L"0", {CKeyValue(L"glspanid", std::to_wstring(other)), CKeyValue(L"glindist", L"2")}), 2),
      Point(typed(L"0", {CKeyValue(L"glindist", L"60")})),
      Point(typed(L"1", {CKeyValue(L"glindist", L"15"), CKeyValue(L"gldistdir", L"1")}), 2),
      Point(typed(L"2", {CKeyValue(L"glindist", L"25")})),
  };
  // The starting flags are kept because each pass changes them. Both ways of looking must begin
  // from the same values, or their final flags could not be compared.
  const std::vector<int32_t> startStatus = [&] {
    std::vector<int32_t> s;
    for (const CGlChange* p : points) s.push_back(p->GetStatus());
    return s;
  }();
  for (const int32_t groundLine : {0, 1, 2})
    for (const bool sorted : {false, true}) {
      // Span by span, every span of the route, from the same starting flags.
      for (size_t i = 0; i < points.size(); ++i) points[i]->SetStatus(startStatus[i]);
      // Only spans whose lookup succeeds get an entry, so the route-wide call must leave out spans
      // without points rather than map them to empty vectors.
      std::unordered_map<int32_t, std::vector<CGlChange*>> expected;
      for (int32_t span : spans) {
        std::vector<CGlChange*> found;
        if (store.GetAllGlChangeObjectArrayFromSpan(static_cast<uint32_t>(span), found, nullptr, sorted, groundLine))
          expected[span] = found;
      }
      // Read after the last span has been looked up, since a later span's lookup may change a
      // point's flags again.
      std::vector<int32_t> expectedStatus;
      for (const CGlChange* p : points) expectedStatus.push_back(p->GetStatus());

      // The route's points read by the store, then given as a caller lists them.
      dw::IdList listed;
      ASSERT_TRUE(store.GetGlChangeIdList(route, listed));
      const std::vector<int32_t> given(listed.begin(), listed.end());
      // The cast gives both entries of the braced list one type; a bare nullptr beside `&given`
      // would not compile.
      for (const std::vector<int32_t>* routePoints : {static_cast<const std::vector<int32_t>*>(nullptr), &given}) {
        const char* how = routePoints == nullptr ? "read by the store" : "given";
        for (size_t i = 0; i < points.size(); ++i) points[i]->SetStatus(startStatus[i]);
        // The entry for key 0 is stale on purpose: it has to be gone for the maps to compare
        // equal.
        std::unordered_map<int32_t, std::vector<CGlChange*>> bySpan{{0, {}}};
        ASSERT_TRUE(store.GetAllGlChangeObjectArraysOfRoute(route, bySpan, sorted, groundLine, routePoints));
        EXPECT_EQ(expected, bySpan) << "ground line " << groundLine << ", sorted " << sorted << ", points " << how;
        for (size_t i = 0; i < points.size(); ++i)
          EXPECT_EQ(expectedStatus[i], points[i]->GetStatus())
              << "point " << i << ", ground line " << groundLine << ", sorted " << sorted << ", points " << how;
      }
    }
  // Here a failing call empties the map, unlike the lookup by an unknown span id, which leaves its
  // array alone.
  std::unordered_map<int32_t, std::vector<CGlChange*>> none{{1, {}}};
  EXPECT_FALSE(store.GetAllGlChangeObjectArraysOfRoute(Route(web), none, true, 2)) << "a route without spans";
  EXPECT_TRUE(none.empty());
}

TEST_F(WebLists, GroundLineFilterAndOrderAlongTheSpan) {
  FiveSpans();
  const auto typed = [&](const wchar_t* type, const wchar_t* dist, const wchar_t* order) {
    return Point({CKeyValue(L"glspannum", L"1"), CKeyValue(L"gltype", type), CKeyValue(L"gldist", dist),
                  CKeyValue(L"order", order)});
  };
  // The points are created in neither distance nor "order" sequence. `planned` has the lowest
  // order, 1, but the greatest distance, 5, and is expected last, so distance decides before
  // order.
  CGlChange* planned = typed(L"0", L"5", L"1");
  CGlChange* existing = typed(L"1", L"2.000004", L"3");
  CGlChange* both = typed(L"2", L"2", L"2");
  // Filter 0 keeps types 0 and 2, filter 1 keeps types 1 and 2, and filter 2 keeps all three: a
  // point of type 2 belongs to both ground lines.
  struct {
    int32_t filter;
    std::vector<CGlChange*> expected;
  } cases[] = {
      {0, {both, planned}},
      {1, {both, existing}},
      {2, {both, existing, planned}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, On(spans[0], c.filter, true)) << "filter " << c.filter;

  // The list starts with a point of another span. The fourth span has none, so the call must fail
  // and also remove that entry.
  RecordPtrList<CGlChange> list{planned};
  EXPECT_FALSE(store.GetAllGlChangeObjectListFromSpan(store.GetSpanObjectOriginal(spans[3]), list, nullptr, true, 2));
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(store.GetAllGlChangeObjectListFromSpan(static_cast<uint32_t>(spans[0]), list, nullptr, true, 2));
  EXPECT_EQ(3u, list.size());
}

TEST_F(WebLists, FormatLayoutAndCatalogueLists) {
  for (const wchar_t* order : {L"3", L"1", L"2"}) store.CreateDrawbeltdat({CKeyValue(L"order", order)});
  IdList sorted, stored;
  ASSERT_TRUE(store.GetDrawbeltdatIdList(sorted, true));
  ASSERT_TRUE(store.GetDrawbeltdatIdList(stored, false));
  std::vector<std::wstring> orders;
  for (int32_t id : sorted) orders.push_back(Attr(store.GetDrawbeltdatObjectOriginal(id), L"order"));
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"2", L"3"}), orders);
  // Unsorted, the ids come in creation order. The check relies on the store giving three records
  // created in a row consecutive ids.
  EXPECT_EQ(std::vector<int32_t>(stored.begin(), stored.end()),
            (std::vector<int32_t>{stored.front(), stored.front() + 1, stored.front() + 2}));

  const int32_t g1 = IdOf(store.CreateProfilearang(none)), g2 = IdOf(store.CreateProfilearang(none));
  const int32_t a = IdOf(store.CreateProfilearea(g1, {CKeyValue(L"order", L"2")}));
  const int32_t b = IdOf(store.CreateProfilearea(g2, {CKeyValue(L"order", L"1")}));
  const int32_t c = IdOf(store.CreateProfilearea(g1, {CKeyValue(L"order", L"1")}));
  IdList group, all;
  ASSERT_TRUE(store.GetProfileareaIdList(g1, group));
  ASSERT_TRUE(store.GetProfileareaIdList(all));
  EXPECT_EQ(Ids({c, a}), group);
  // Areas `b` and `c` both have order 1 and come out in creation order, though their groups
  // differ; `a`, created first, is last with order 2.
  EXPECT_EQ(Ids({b, c, a}), all);

  store.CreateAreasupve({CKeyValue(L"avqrname", L"Rational")});
  IdList named;
  // Names are matched by exact case, so the lower-case spelling finds nothing.
  EXPECT_FALSE(store.GetAreasupveIdList(std::wstring(L"rational"), named));
  EXPECT_TRUE(store.GetAreasupveIdList(std::wstring(L"Rational"), named));

  const int32_t t1 = IdOf(store.CreateTimber({CKeyValue(L"tbnum", L"4")}));
  store.CreateTimber({CKeyValue(L"tbnum", L"4")});
  // Two timbers share number 4 and the first created is returned; a number nobody has gives 0.
  EXPECT_EQ(t1, store.GetTimberId(4));
  EXPECT_EQ(0, store.GetTimberId(5));
}

TEST_F(WebLists, PageRowsNeedLinkedSpans) {
  FiveSpans();
  const int32_t group = IdOf(store.CreateProfilearang(none));
  const auto row = [&](int32_t start, int32_t end, const wchar_t* dir, const wchar_t* pos) {
    return store.CreateProfilelayout(group, {CKeyValue(L"ploutpage", L"1"), CKeyValue(L"ploutstspid", std::to_wstring(start)),
                                             CKeyValue(L"ploutendspid", std::to_wstring(end)), CKeyValue(L"ploutdir", dir),
                                             CKeyValue(L"ploutstpos", pos)});
  };
  // Positions run against creation order: `down` at 9, `against` at 5, `same` at 1. Direction 1
  // accepts an end upstream of the start, and a row may start and end on the same span.
  const CProfilelayout* down = row(spans[0], spans[3], L"0", L"9");
  row(spans[3], spans[0], L"0", L"1");  // the end does not lie downstream of the start
  const CProfilelayout* against = row(spans[3], spans[0], L"1", L"5");
  const CProfilelayout* same = row(spans[2], spans[2], L"0", L"1");
  // Start span 0 names no span. At position 0 this row would come first if it were let through.
  row(0, spans[2], L"0", L"0");
  std::vector<const CProfilelayout*> rows{nullptr};
  ASSERT_TRUE(store.GetProfilelayoutIdList(static_cast<uint32_t>(group), 1, true, rows));
  EXPECT_EQ((std::vector<const CProfilelayout*>{same, against, down}), rows);
  rows = {nullptr};
  EXPECT_FALSE(store.GetProfilelayoutIdList(static_cast<uint32_t>(group), 0, true, rows));
  EXPECT_TRUE(rows.empty());
  rows = {nullptr};
  EXPECT_FALSE(store.GetProfilelayoutIdList(0u, 1, true, rows));
  EXPECT_TRUE(rows.empty());
}

}  // namespace
}  // namespace dw::test
