// A set-up that takes its route lists from a scan's route cache must load the same state as one
// that asks the store: the same records in the same order, the same values written, the same
// messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "solver/span/err_out.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {
namespace {

// Every attribute of the record, in its own order, as "name=value;".
std::wstring Dump(const CPipeObject* record) {
  if (record == nullptr) return L"(none)";
  std::wstring text = std::to_wstring(ObjectIdOf(*record)) + L":";
  for (const auto& [name, value] : record->GetSubAttribute()) text += name + L"=" + value.str() + L";";
  return text;
}

template <class List>
std::wstring DumpAll(const List& records) {
  std::wstring text = L"[";
  for (const auto& record : records) text += Dump(&*record) + L" ";
  return text + L"]";
}

class RouteCacheTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    SpanStoreTest::SetUp();
  }

  // Node with a planned ground level, for the levels the checked set-up computes.
  int32_t GroundNode(const wchar_t* level) {
    return IdOf(store.CreateNode(KeyValueArray{CKeyValue(L"ndnewgl", level), CKeyValue(L"ndoldgl", level)}));
  }
  int32_t Span(int32_t upper, int32_t lower, int32_t route, int32_t no, const wchar_t* length,
               KeyValueArray extra = {}) {
    KeyValueArray pairs{CKeyValue(L"splength", length), CKeyValue(L"spno", std::to_wstring(no)),
                        CKeyValue(L"newgl", L"10.0")};
    pairs.insert(pairs.end(), extra.begin(), extra.end());
    return IdOf(store.CreateSpanNoarea(upper, lower, route, pairs));
  }

  // A span's own questions answer from its part of the route lists: the same as the route list's
  // records whose span number is the span's.
  static void ExpectOwnPartOfTheRouteLists(CSpanCale& span) {
    const int32_t no = span.GetCalcSpanOerder();
    const auto mine = [no](const auto& list, const wchar_t* key) {
      std::vector<int32_t> ids;
      for (const auto* record : list)
        if (record->GetSubAttributeInt(key, 0) == no) ids.push_back(ObjectIdOf(*record));
      return ids;
    };
    const auto sum = [no](const auto& list, const wchar_t* key, const wchar_t* value) {
      double total = 0.0;
      for (const auto* record : list)
        if (record->GetSubAttributeInt(key, 0) == no) total += record->GetSubAttributeDouble(value, 0.0);
      return total;
    };
    EXPECT_EQ(span.IsAreaInq() != 0, !mine(*span.GetAreaInq(), L"arspannum").empty());
    EXPECT_EQ(span.IsAreaOutq() != 0, !mine(*span.GetAreaOutq(), L"aospannum").empty());
    EXPECT_EQ(span.IsFixInq() != 0, !mine(*span.GetlstFixInq(), L"fxspannum").empty());
    EXPECT_EQ(span.IsOutq() != 0, !mine(*span.GetlstOutq(), L"oqspannum").empty());
    EXPECT_EQ(span.GetMountInqSize(), static_cast<int32_t>(mine(*span.GetlstMountInq(), L"mtspannum").size()));
    EXPECT_EQ(span.GetFixSpanAllInq(), sum(*span.GetlstFixInq(), L"fxspannum", L"fxinq"));
    EXPECT_EQ(span.GetMtAreaAll(), sum(*span.GetlstMountInq(), L"mtspannum", L"mtarea"));
    double total = 0.0;
    for (const COutq* outflow : *span.GetlstOutq()) total += outflow->GetSubAttributeDouble(L"oqoutq", 0.0);
    EXPECT_EQ(span.GetAllOutq(), total);
    int32_t at = 0;
    double intercepted = 0.0;
    for (const CIcpInq* inflow : *span.GetlstIcpInq()) {
      if (static_cast<int32_t>(inflow->GetNodeID()) != span.GetUpperNodeID()) continue;
      ++at;
      intercepted += inflow->GetSubAttributeDouble(L"icinq", 0.0);
    }
    EXPECT_EQ(span.IsIcpInq() != 0, at > 0);
    EXPECT_EQ(span.GetIcpSpanAllInq(), intercepted);
    std::vector<int32_t> pointsHere;
    for (const CGlChange* point : *span.GetlstGlChangeSpan()) pointsHere.push_back(ObjectIdOf(*point));
    std::vector<int32_t> placedHere;
    for (const CGlChange* point : *span.GetlstGlChange())
      if (point->GetSubAttributeInt(L"glspanid", 0) == span.GetCalcSpanID()) placedHere.push_back(ObjectIdOf(*point));
    std::sort(pointsHere.begin(), pointsHere.end());
    std::sort(placedHere.begin(), placedHere.end());
    EXPECT_EQ(pointsHere, placedHere);
  }

  // The state a set-up leaves, with the messages it gave, as one text per part.
  std::vector<std::wstring> SetUpState(int32_t spanId, solver::CRouteCache* cache) {
    CScriptedMessageOutput pane;
    CErrOut out;
    out.ErrOutInit(L"", -1, 1, &pane);
    CSpanCale span;
    std::vector<std::wstring> state;
    state.push_back(L"init " + std::to_wstring(span.SpanCaleInit(&store, &out, spanId, false, true, cache)));
    std::wstring order;
    for (int32_t id : span.GetRouteSpanIds()) order += std::to_wstring(id) + L" ";
    state.push_back(L"route " + order + L"n=" + std::to_wstring(span.GetRouteSpanNum()) + L" at " +
                    std::to_wstring(span.GetThisRouteLength()));
    state.push_back(L"lower " + Dump(span.GetLowerSpan()));
    state.push_back(L"areaset " + (span.GetAreaSet() ? DumpAll(*span.GetAreaSet()) : L"(none)"));
    state.push_back(L"areatset " + (span.GetAreaTSet() ? DumpAll(*span.GetAreaTSet()) : L"(none)"));
    state.push_back(L"areainq " + DumpAll(*span.GetAreaInq()));
    state.push_back(L"areaoutq " + DumpAll(*span.GetAreaOutq()));
    state.push_back(L"fixinq " + DumpAll(*span.GetlstFixInq()));
    state.push_back(L"icpinq " + DumpAll(*span.GetlstIcpInq()));
    state.push_back(L"mountinq " + DumpAll(*span.GetlstMountInq()));
    state.push_back(L"outq " + DumpAll(*span.GetlstOutq()));
    state.push_back(L"glchange " + DumpAll(*span.GetlstGlChange()) + DumpAll(*span.GetlstGlChangeSpan()));
    state.push_back(L"inters " + DumpAll(*span.GetlstInters()) + DumpAll(*span.GetlstIntersSpan()));
    state.push_back(L"interpos " + DumpAll(*span.GetlstInterPos()) + DumpAll(*span.GetlstInterPosSpan()));
    state.push_back(L"lateral " + DumpAll(*span.GetlstLateral()) + DumpAll(*span.GetlstLateralSpan()));
    std::wstring shown;
    for (const std::wstring& text : pane.shownTexts) shown += text + L"|";
    state.push_back(L"messages " + shown);
    ExpectOwnPartOfTheRouteLists(span);
    span.SpanCaleFree();
    return state;
  }
};

TEST_F(RouteCacheTest, SetUpWithTheCacheLoadsTheSameState) {
  const std::wstring pipe = Pipe(L"H150", L"0.15", L"0.02");
  // Route 1 of three spans; route 2 of two spans joins it at the top of its second span, so the
  // lower span of route 2's last span lies on route 1.
  const int32_t r1 = Route(L"1");
  const int32_t r2 = Route(L"2");
  std::vector<int32_t> n1{GroundNode(L"12"), GroundNode(L"11.5"), GroundNode(L"11"), GroundNode(L"10.5")};
  std::vector<int32_t> s1{Span(n1[0], n1[1], r1, 1, L"30"), Span(n1[1], n1[2], r1, 2, L"40"),
                          Span(n1[2], n1[3], r1, 3, L"20")};
  const int32_t top2 = GroundNode(L"13");
  const int32_t mid2 = GroundNode(L"12.5");
  std::vector<int32_t> s2{Span(top2, mid2, r2, 1, L"25"), Span(mid2, n1[1], r2, 2, L"35")};

  // A second web whose outlet feeds an interceptor inflow at the top of route 1's second span.
  const int32_t otherWeb = IdOf(store.CreateWeb(disposalType, KeyValueArray{CKeyValue(L"webname", L"V")}));
  const int32_t r3 = IdOf(store.CreateRoute(otherWeb, 0, KeyValueArray{CKeyValue(L"routenum", L"1")}));
  const int32_t outlet = GroundNode(L"9");
  Span(GroundNode(L"9.5"), outlet, r3, 1, L"10", KeyValueArray{CKeyValue(L"spsecrecname", pipe), CKeyValue(L"spqrall", L"0.2")});
  const auto icp = [&](int32_t node, int32_t source, const wchar_t* order) {
    store.CreateIcpInq(node, KeyValueArray{CKeyValue(L"icinnodeid", std::to_wstring(source)), CKeyValue(L"icinqflg", L"0"),
                                           CKeyValue(L"icinqcoef", L"0.5"), CKeyValue(L"order", order)});
  };
  icp(n1[1], outlet, L"2");
  icp(n1[1], n1[0], L"1");  // not a flow end: refused, with a message on its span
  icp(n1[1], outlet, L"1");
  icp(top2, outlet, L"0");

  // Records of both routes interleaved, with "order" values that put them out of store order.
  const wchar_t* const orders[] = {L"3", L"1", L"2", L"1", L"0"};
  int32_t k = 0;
  for (const wchar_t* spanNum : {L"1", L"2", L"3", L"2", L"9"}) {
    const wchar_t* order = orders[k++];
    for (int32_t route : {r1, r2}) {
      store.CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", spanNum), CKeyValue(L"order", order),
                                               CKeyValue(L"ararrivetime", std::to_wstring(k))});
      store.CreateAreaOutq(route, KeyValueArray{CKeyValue(L"aospannum", spanNum), CKeyValue(L"order", order)});
      store.CreateFixInq(route, KeyValueArray{CKeyValue(L"fxspannum", spanNum), CKeyValue(L"order", order)});
      store.CreateMountInq(route, KeyValueArray{CKeyValue(L"mtspannum", spanNum), CKeyValue(L"order", order)});
      store.CreateOutq(route, KeyValueArray{CKeyValue(L"oqspannum", spanNum), CKeyValue(L"order", order)});
    }
  }
  for (int32_t span : {s1[1], s2[0], s1[1], s1[2]}) {
    store.CreateAreaSet(span, KeyValueArray{CKeyValue(L"asarea", std::to_wstring(span))});
    store.CreateAreatset(span, KeyValueArray{CKeyValue(L"atratiosetnum", L"1"), CKeyValue(L"atsqr", L"0.5")});
  }
  store.CreateGlChange(r1, KeyValueArray{CKeyValue(L"glspannum", L"2"), CKeyValue(L"glindist", L"10"),
                                         CKeyValue(L"glinhi", L"0.5"), CKeyValue(L"glhilevel", L"1")});
  store.CreateGlChange(r2, KeyValueArray{CKeyValue(L"glspannum", L"0"), CKeyValue(L"glindist", L"30"),
                                         CKeyValue(L"glinhi", L"0.2")});
  store.CreateGlChange(r1, KeyValueArray{CKeyValue(L"glspannum", L"0"), CKeyValue(L"glindist", L"50"),
                                         CKeyValue(L"glinhi", L"0.1")});
  store.CreateGlChange(r1, KeyValueArray{CKeyValue(L"glspannum", L"0"), CKeyValue(L"glindist", L"95")});  // off
  // Refused where they lie: beyond the end of span 2 (said at span 2) and past the route (span 1).
  store.CreateGlChange(r1, KeyValueArray{CKeyValue(L"glspannum", L"2"), CKeyValue(L"glindist", L"45")});
  store.CreateGlChange(r1, KeyValueArray{CKeyValue(L"glspannum", L"7"), CKeyValue(L"glindist", L"1")});
  const int32_t box = IdOf(store.CreateInters(KeyValueArray{CKeyValue(L"shape", L"4")}));
  const int32_t culvert = IdOf(store.CreateInters(KeyValueArray{CKeyValue(L"shape", L"0"), CKeyValue(L"inwidth", pipe)}));
  store.CreateIntPos(r1, box, KeyValueArray{CKeyValue(L"ipspannum", L"2"), CKeyValue(L"ipindist", L"12")});
  store.CreateIntPos(culvert, r1, KeyValueArray{CKeyValue(L"ipspannum", L"0"), CKeyValue(L"ipindist", L"75"),
                                                CKeyValue(L"iphilevel", L"3"), CKeyValue(L"ipinhi", L"8")});
  store.CreateIntPos(r2, box, KeyValueArray{CKeyValue(L"ipspannum", L"1"), CKeyValue(L"ipindist", L"5")});
  store.CreateIntPos(r2, culvert, KeyValueArray{CKeyValue(L"ipspannum", L"2"), CKeyValue(L"ipindist", L"20"),
                                                CKeyValue(L"iphilevel", L"1"), CKeyValue(L"ipinhi", L"9")});
  for (int32_t route : {r2, r1}) {
    store.CreateLateral(route, KeyValueArray{CKeyValue(L"laspannum", L"1"), CKeyValue(L"laindist", L"5"),
                                             CKeyValue(L"lasecrecname", pipe), CKeyValue(L"lahilevel", L"1"),
                                             CKeyValue(L"lainhi", L"9.0")});
    store.CreateLateral(route, KeyValueArray{CKeyValue(L"laspannum", L"0"), CKeyValue(L"laindist", L"40"),
                                             CKeyValue(L"ladistdir", L"1"), CKeyValue(L"lasecrecname", pipe),
                                             CKeyValue(L"lahilevel", L"2"), CKeyValue(L"lainhi", L"8.5")});
  }

  // Sized only by the set-up of their own span, which leaves them out of its lists alone: a
  // lateral of an unknown section, a crossing of an unknown culvert and one naming no object.
  // Refused on placement: a lateral past the route's spans and one beyond the end of its span.
  store.CreateLateral(r1, KeyValueArray{CKeyValue(L"laspannum", L"2"), CKeyValue(L"laindist", L"8"),
                                        CKeyValue(L"lasecrecname", L"NOSUCH"), CKeyValue(L"lahilevel", L"1")});
  store.CreateLateral(r1, KeyValueArray{CKeyValue(L"laspannum", L"7"), CKeyValue(L"laindist", L"1")});
  store.CreateLateral(r1, KeyValueArray{CKeyValue(L"laspannum", L"3"), CKeyValue(L"laindist", L"25")});
  const int32_t unknown = IdOf(store.CreateInters(KeyValueArray{CKeyValue(L"shape", L"0"), CKeyValue(L"inwidth", L"NOSUCH")}));
  store.CreateIntPos(r1, unknown, KeyValueArray{CKeyValue(L"ipspannum", L"2"), CKeyValue(L"ipindist", L"30"),
                                                CKeyValue(L"iphilevel", L"1"), CKeyValue(L"ipinhi", L"9")});
  store.CreateIntPos(r1, top2, KeyValueArray{CKeyValue(L"ipspannum", L"3"), CKeyValue(L"ipindist", L"4")});
  store.CreateIntPos(r1, box, KeyValueArray{CKeyValue(L"ipspannum", L"0"), CKeyValue(L"ipindist", L"91")});

  // A scan's order: each route from the top. The first pass lets every set-up write what it
  // resolves, so the two passes compared start from the same store.
  std::vector<int32_t> scan(s2);
  scan.insert(scan.end(), s1.begin(), s1.end());
  for (int32_t id : scan) SetUpState(id, nullptr);
  std::vector<std::vector<std::wstring>> uncached;
  for (int32_t id : scan) uncached.push_back(SetUpState(id, nullptr));
  // Both ways of reading the store: every container indexed at the first question, and each key
  // read from the store's indexes as it is first asked for.
  for (const bool byKey : {false, true}) {
    solver::CRouteCache each;
    each.ReadByKey(byKey);
    for (size_t i = 0; i < scan.size(); ++i) {
      const std::vector<std::wstring> cached = SetUpState(scan[i], &each);
      ASSERT_EQ(cached.size(), uncached[i].size());
      for (size_t p = 0; p < cached.size(); ++p)
        EXPECT_EQ(cached[p], uncached[i][p]) << "span " << scan[i] << (byKey ? " read by key" : " indexed");
    }
  }
  // Every group answers every id of the store alike both ways, and so does the lower span.
  {
    solver::CRouteCache indexed;
    solver::CRouteCache byKey;
    byKey.ReadByKey(true);
    for (int32_t g = 0; g < static_cast<int32_t>(solver::CRouteCache::Related::kCount); ++g) {
      const auto group = static_cast<solver::CRouteCache::Related>(g);
      for (int32_t key = 0; key < store.GetNextObjectId(); ++key) {
        const std::span<const int32_t> a = indexed.Ids(store, group, key);
        const std::span<const int32_t> b = byKey.Ids(store, group, key);
        EXPECT_EQ(std::vector<int32_t>(a.begin(), a.end()), std::vector<int32_t>(b.begin(), b.end()))
            << "group " << g << " key " << key;
      }
    }
    for (int32_t key = 0; key < store.GetNextObjectId(); ++key) {
      int32_t a = -1, b = -1;
      EXPECT_EQ(indexed.LowerSpan(store, key, a), byKey.LowerSpan(store, key, b)) << "span " << key;
      EXPECT_EQ(a, b) << "span " << key;
    }
  }
  solver::CRouteCache cache;
  cache.ReadByKey(true);
  for (int32_t id : scan) SetUpState(id, &cache);

  // The fixture reaches every list: route 1's second span sees them all.
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, s1[1], false, true, &cache), 1);
  EXPECT_EQ(ObjectIdOf(*span.GetLowerSpan()), s1[2]);
  EXPECT_EQ(span.GetAreaSet()->size(), 2u);
  EXPECT_EQ(span.GetAreaTSet()->size(), 2u);
  EXPECT_EQ(span.GetAreaInq()->size(), 4u);  // span number 9 lies off the route
  EXPECT_EQ(span.GetlstOutq()->size(), 4u);
  EXPECT_EQ(span.GetlstIcpInq()->size(), 2u);  // the refused one at its top is left out
  EXPECT_EQ(span.GetlstGlChange()->size(), 2u);
  EXPECT_EQ(span.GetlstGlChangeSpan()->size(), 2u);
  EXPECT_EQ(span.GetlstInterPos()->size(), 2u);
  EXPECT_EQ(span.GetlstInterPosSpan()->size(), 1u);
  EXPECT_EQ(span.GetlstLateral()->size(), 2u);
  // The lists sorted by "order" come out of store order (orders 1, 1, 2, 3 of spans 2, 2, 3, 1).
  std::vector<std::wstring> numbers;
  for (const CAreaInq* inflow : *span.GetAreaInq()) numbers.push_back(inflow->GetSubAttribute(L"arspannum"));
  EXPECT_EQ(numbers.front(), L"2");
  EXPECT_EQ(numbers.back(), L"1");
  span.SpanCaleFree();

  // What a span's own sizing refused stays in the route lists of the other spans.
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, s1[0], false, true, &cache), 1);
  EXPECT_EQ(span.GetlstInterPos()->size(), 3u);
  EXPECT_EQ(span.GetlstInters()->size(), 3u);
  EXPECT_EQ(span.GetlstLateral()->size(), 3u);
  span.SpanCaleFree();

  // Without a cache the lower span is the same: route 2 ends on route 1.
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, s2[1], false, false), 1);
  EXPECT_EQ(ObjectIdOf(*span.GetLowerSpan()), s1[1]);
}

// Read by key, the cache holds what was asked for: one span's questions about a store that holds
// a long route beside it read none of the long route's records.
TEST_F(RouteCacheTest, ReadByKeyHoldsOnlyWhatWasAskedFor) {
  using Related = solver::CRouteCache::Related;
  const int32_t route = Route(L"1");
  const std::vector<int32_t> ids = Spans(route, {30.0, 40.0});
  const int32_t longRoute = Route(L"2");
  std::vector<int32_t> others;
  for (int32_t k = 1, upper = GroundNode(L"20"); k <= 200; ++k) {
    const int32_t next = GroundNode(L"19");
    others.push_back(Span(upper, next, longRoute, k, L"10"));
    upper = next;
  }
  for (const int32_t span : others) store.CreateAreaSet(span, KeyValueArray{CKeyValue(L"asarea", L"1")});
  const auto ask = [&](solver::CRouteCache& cache) {
    EXPECT_EQ(cache.Ids(store, Related::kSpanOfRoute, route).size(), 2u);
    EXPECT_TRUE(cache.Ids(store, Related::kAreaSetOfSpan, ids[0]).empty());
    int32_t lower = 0;
    EXPECT_TRUE(cache.LowerSpan(store, ids[0], lower));
    EXPECT_EQ(lower, ids[1]);
    return cache.HeldIds();
  };
  solver::CRouteCache byKey;
  byKey.ReadByKey(true);
  EXPECT_EQ(ask(byKey), 3u) << "the route's two spans and the first span's lower span";
  solver::CRouteCache indexed;
  EXPECT_GE(ask(indexed), 2u * others.size()) << "the whole store: every span and area set";
  // Cleared, it reads again what is asked for.
  byKey.Clear();
  EXPECT_EQ(byKey.HeldIds(), 0u);
  EXPECT_EQ(byKey.Ids(store, Related::kAreaSetOfSpan, others[7]).size(), 1u);
  EXPECT_EQ(byKey.HeldIds(), 1u);
}

// A cache read before records were added answers from what it listed; Clear makes it list again.
TEST_F(RouteCacheTest, ClearListsTheStoreAgain) {
  const int32_t route = Route(L"1");
  const std::vector<int32_t> ids = Spans(route, {30.0, 40.0});
  solver::CRouteCache cache;
  EXPECT_TRUE(cache.Ids(store, solver::CRouteCache::Related::kAreaInqOfRoute, route).empty());
  store.CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", L"1")});
  EXPECT_TRUE(cache.Ids(store, solver::CRouteCache::Related::kAreaInqOfRoute, route).empty());
  cache.Clear();
  EXPECT_EQ(cache.Ids(store, solver::CRouteCache::Related::kAreaInqOfRoute, route).size(), 1u);
  int32_t lower = 0;
  EXPECT_TRUE(cache.LowerSpan(store, ids[0], lower));
  EXPECT_EQ(lower, ids[1]);
  EXPECT_FALSE(cache.LowerSpan(store, ids[1], lower));
}

TEST_F(RouteCacheTest, SetIdsOverAGroupInRowsKeepsItsOtherKeys) {
  using Related = solver::CRouteCache::Related;
  const int32_t route = Route(L"1");
  const std::vector<int32_t> ids = Spans(route, {30.0, 40.0});
  const auto listed = [](std::span<const int32_t> found) { return std::vector<int32_t>(found.begin(), found.end()); };
  solver::CRouteCache cache;
  const std::vector<int32_t> atTop = listed(cache.Ids(store, Related::kSpanAtNode, static_cast<int32_t>(store.GetSpanObjectOriginal(ids[0])->GetUpperNodeId())));
  ASSERT_EQ(atTop, std::vector<int32_t>({ids[0]}));
  const int32_t between = static_cast<int32_t>(store.GetSpanObjectOriginal(ids[0])->GetLowerNodeId());
  EXPECT_EQ(listed(cache.Ids(store, Related::kSpanAtNode, between)), ids);
  // The spans' groups are sealed rows; setting one key takes the group over to the table.
  cache.SetIds(Related::kSpanOfRoute, route, {ids[1]});
  cache.SetIds(Related::kSpanAtNode, between, {});
  EXPECT_EQ(listed(cache.Ids(store, Related::kSpanOfRoute, route)), std::vector<int32_t>({ids[1]}));
  EXPECT_TRUE(cache.Ids(store, Related::kSpanAtNode, between).empty());
  EXPECT_EQ(listed(cache.Ids(store, Related::kSpanAtNode, static_cast<int32_t>(store.GetSpanObjectOriginal(ids[0])->GetUpperNodeId()))), atTop);
  EXPECT_EQ(listed(cache.Ids(store, Related::kSpanAtNode, static_cast<int32_t>(store.GetSpanObjectOriginal(ids[1])->GetLowerNodeId()))),
            std::vector<int32_t>({ids[1]}));
  // Built again, the index reads the store.
  cache.Clear();
  EXPECT_EQ(listed(cache.Ids(store, Related::kSpanOfRoute, route)), ids);
  EXPECT_EQ(listed(cache.Ids(store, Related::kSpanAtNode, between)), ids);
}

}  // namespace
}  // namespace dw::test
