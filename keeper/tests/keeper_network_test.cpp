// The network operations that the store builds on: spans of a web by route membership, routes
// flowing into a route, flow order, cross-sections by name.
#include <gtest/gtest.h>

#include "keeper/tests/store_fixture.h"

namespace dw::test {
namespace {

using KeeperNetwork = StoreTest;

TEST_F(KeeperNetwork, SpansOfAWebByTheirRoutes) {
  const int32_t routeOfWeb1 = IdOf(store.CreateRoute(1, 0, none));  // 1
  const int32_t routeOfWeb2 = IdOf(store.CreateRoute(2, 0, none));  // 2
  store.CreateSpanNoarea(10, 11, routeOfWeb1, none);                 // 3
  store.CreateSpanNoarea(11, 12, routeOfWeb2, none);                 // 4
  store.CreateSpanNoarea(12, 13, routeOfWeb1, none);                 // 5
  IdList spans;
  ASSERT_TRUE(store.GetSpanFromWeb(1, spans));
  EXPECT_EQ(Ids({3, 5}), spans);
  IdList none3;
  EXPECT_FALSE(store.GetSpanFromWeb(3, none3));
  IdList held = Ids({8});
  EXPECT_TRUE(store.GetSpanFromWeb(3, held)) << "true when the list is not empty afterwards";

  store.CreateSpanNoarea(13, 14, 999, none);  // 6: its route is missing
  store.CreateSpanNoarea(14, 15, routeOfWeb1, none);
  IdList partial;
  EXPECT_FALSE(store.GetSpanFromWeb(1, partial));
  EXPECT_EQ(Ids({3, 5}), partial) << "the spans before the damaged one stay in the list";
}

// The web's spans come from the indexes while every span names a held route; what the store
// kept of that check must follow every way a span can lose its route or a route its web, and the
// spans of several routes come back in stored order, not route by route.
TEST_F(KeeperNetwork, SpansOfAWebFollowEveryChangeOfTheirRoutes) {
  const int32_t a = IdOf(store.CreateRoute(1, 0, none));
  const int32_t b = IdOf(store.CreateRoute(1, 0, none));
  const int32_t other = IdOf(store.CreateRoute(2, 0, none));
  const auto span = [&](int32_t route) { return IdOf(store.CreateSpanNoarea(10, 11, route, none)); };
  const int32_t s1 = span(b), s2 = span(a), s3 = span(other), s4 = span(b), s5 = span(a);
  const auto spansOf = [&](int32_t web, bool expectAnswer) {
    IdList ids;
    EXPECT_EQ(expectAnswer, store.GetSpanFromWeb(web, ids)) << "web " << web;
    return ids;
  };
  EXPECT_EQ(Ids({s1, s2, s4, s5}), spansOf(1, true)) << "stored order across the web's routes";
  EXPECT_EQ(Ids({s3}), spansOf(2, true));

  // A span moved to another route, and a route moved to another web.
  store.GetSpanObjectOriginal(s4)->SetRouteId(static_cast<uint32_t>(other));
  EXPECT_EQ(Ids({s1, s2, s5}), spansOf(1, true));
  EXPECT_EQ(Ids({s3, s4}), spansOf(2, true));
  store.GetRouteObjectOriginal(b)->SetWebId(2);
  EXPECT_EQ(Ids({s2, s5}), spansOf(1, true));
  EXPECT_EQ(Ids({s1, s3, s4}), spansOf(2, true));

  // A span relinked to a route the store does not hold damages every web's answer, and so does
  // a route removed under its spans; each answer comes back once the spans name held routes.
  store.GetSpanObjectOriginal(s3)->SetRouteId(999);
  EXPECT_EQ(Ids({s1}), spansOf(2, false)) << "the spans before the damaged one stay in the list";
  spansOf(1, false);
  store.GetSpanObjectOriginal(s3)->SetRouteId(static_cast<uint32_t>(other));
  EXPECT_EQ(Ids({s2, s5}), spansOf(1, true));
  ASSERT_TRUE(store.DeleteRouteObject(a, true));
  spansOf(2, false);
  store.GetSpanObjectOriginal(s2)->SetRouteId(static_cast<uint32_t>(b));
  store.GetSpanObjectOriginal(s5)->SetRouteId(static_cast<uint32_t>(b));
  EXPECT_EQ(Ids({s1, s2, s3, s4, s5}), spansOf(2, true));
  EXPECT_TRUE(spansOf(1, false).empty());
}

// Within a transaction the check is kept as well (an import asks it once a web), and an abort,
// which puts the records of the begin back without moving any count, is followed: a span that
// named a held route only inside the transaction names the missing one again after it.
TEST_F(KeeperNetwork, SpansOfAWebFollowATransactionAndItsAbort) {
  const int32_t route = IdOf(store.CreateRoute(1, 0, none));
  const int32_t held = IdOf(store.CreateSpanNoarea(10, 11, route, none));
  const int32_t lost = IdOf(store.CreateSpanNoarea(11, 12, 999, none));
  const auto spansOf = [&](bool expectAnswer) {
    IdList ids;
    EXPECT_EQ(expectAnswer, store.GetSpanFromWeb(1, ids));
    return ids;
  };
  spansOf(false);
  store.BeginTransaction();
  store.GetSpanObjectOriginal(lost)->SetRouteId(static_cast<uint32_t>(route));
  EXPECT_EQ(Ids({held, lost}), spansOf(true));
  EXPECT_EQ(Ids({held, lost}), spansOf(true)) << "asked again within the transaction";
  store.AbortTransaction();
  EXPECT_EQ(store.GetSpanObjectOriginal(lost)->GetRouteId(), 999u);
  spansOf(false);
  // And the other way: the damage made inside the transaction is gone with its abort.
  store.GetSpanObjectOriginal(lost)->SetRouteId(static_cast<uint32_t>(route));
  spansOf(true);
  store.BeginTransaction();
  store.GetSpanObjectOriginal(held)->SetRouteId(999);
  spansOf(false);
  store.AbortTransaction();
  EXPECT_EQ(Ids({held, lost}), spansOf(true));
}

TEST_F(KeeperNetwork, RoutesFlowingIntoARoute) {
  const int32_t outlet = IdOf(store.CreateRoute(1, 0, none));
  const int32_t a = IdOf(store.CreateRoute(1, outlet, {CKeyValue(L"floworder", L"3")}));
  const int32_t b = IdOf(store.CreateRoute(1, a, none));
  const int32_t c = IdOf(store.CreateRoute(1, outlet, {CKeyValue(L"floworder", L"x")}));
  IdList result = Ids({42});
  EXPECT_EQ(3, store.GetConnectRoute(outlet, Ids({c, 404, b, a}), result));
  EXPECT_EQ(Ids({42, c, a}), result);
  // The count and first inflow agree with the whole list, whatever has changed.
  auto countAgrees = [&](int32_t route, int32_t count, int32_t first) {
    int32_t counted = -1;
    EXPECT_EQ(count, store.CountConnectRoutes(route, counted)) << "route " << route;
    EXPECT_EQ(first, counted) << "route " << route;
  };
  countAgrees(outlet, 2, a);
  countAgrees(a, 1, b);
  countAgrees(b, 0, 0);
  IdList all;
  EXPECT_EQ(2, store.GetConnectRouteAll(outlet, all));
  EXPECT_EQ(Ids({a, c}), all);
  EXPECT_EQ(3, store.GetConnectRouteAll(0, all));
  EXPECT_EQ(outlet, all.back()) << "the flow-end route connects to 0";

  IdList order = Ids({a, 404, c, b});
  store.SortFlowOrder(order);
  EXPECT_EQ(Ids({404, c, b, a}), order) << "no flow order, a text and a missing route all count as 0";
  // A connection changed in place, a route removed and one added are all seen, in stored order.
  store.GetRouteObjectOriginal(b)->SetConnectId(static_cast<uint32_t>(outlet));
  all.clear();
  EXPECT_EQ(3, store.GetConnectRouteAll(outlet, all));
  EXPECT_EQ(Ids({a, b, c}), all);
  countAgrees(outlet, 3, a);
  countAgrees(a, 0, 0);
  ASSERT_TRUE(store.DeleteRouteObject(a, true));
  const int32_t d = IdOf(store.CreateRoute(1, outlet, none));
  all.clear();
  store.GetConnectRouteAll(outlet, all);
  EXPECT_EQ(Ids({b, c, d}), all);
  countAgrees(outlet, 3, b);
  countAgrees(a, 0, 0);
  all.clear();
  EXPECT_EQ(0, store.GetConnectRouteAll(a, all)) << "nothing flows into a removed route";
}

TEST_F(KeeperNetwork, CrossSectionsByNameInShapeOrder) {
  struct Row {
    const wchar_t* name;
    const wchar_t* expectedElement;
  };
  store.CreateEgg({CKeyValue(L"egname", L"S1")});
  store.CreateUbox({CKeyValue(L"ubname", L"S1")});
  store.CreateCbox({CKeyValue(L"cbname", L"S1")});
  store.CreateCbox({CKeyValue(L"cbname", L"S2")});
  store.CreateObox({CKeyValue(L"obname", L"S1")});
  store.CreateObox({CKeyValue(L"obname", L"S2")});
  store.CreateEgg({CKeyValue(L"egname", L"S3")});
  store.CreatePipe({CKeyValue(L"pename", L"S1")});
  const Row rows[] = {{L"S1", L"pipe"}, {L"S2", L"obox"}, {L"S3", L"egg"}, {L"s1", L""}, {L"S1 ", L""}};
  for (const Row& row : rows) {
    std::wstring element = L"previous";
    CPipeSection* record = reinterpret_cast<CPipeSection*>(1);
    const uint32_t id = store.GetSectRecId(row.name, element, &record);
    EXPECT_EQ(row.expectedElement, element) << row.name;
    if (*row.expectedElement == 0) {
      EXPECT_EQ(0u, id);
      EXPECT_EQ(nullptr, record);
    } else {
      ASSERT_NE(nullptr, record);
      EXPECT_EQ(record->GetObjectId(), id);
    }
  }
  std::wstring element;
  EXPECT_EQ(8u, store.GetSectRecId(L"S1", element, nullptr));
}

}  // namespace
}  // namespace dw::test
