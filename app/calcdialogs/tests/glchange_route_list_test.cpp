// The route lists of the change-point dialogs over one web (1 <- 2 <- 3, 4 into 2, 5 into 3, and
// a second web whose route "2" must never be taken): every range case as one table, each search
// order and direction calling its ordering of the range, and OK of both dialogs' values (an
// interval not above 0 keeps 916 open; a failed range ends either as cancelled).
#include "app/calcdialogs/model/glchange_route_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/document/tests/network_fixture.h"
#include "keeper/store/object_manager.h"

namespace {

using namespace dw::calcdlg;

class GlchangeRouteList : public dw::doc::test::NetworkTest {
 protected:
  GlchangeRouteList() {
    web = Net().Web(L"W", L"END");
    r1 = Net().Route(web, L"1", {10});
    r2 = Net().Route(web, L"2", {10}, r1);
    r3 = Net().Route(web, L"3", {10, 10}, r2);
    r4 = Net().Route(web, L"4", {30}, r2);
    r5 = Net().Route(web, L"5", {10}, r3);
    const int32_t other = Net().Web(L"Other", L"END");
    Net().Route(other, L"2", {10});
  }
  static std::vector<int32_t> Sorted(dw::IdList ids) {
    std::vector<int32_t> v(ids.begin(), ids.end());
    std::sort(v.begin(), v.end());
    return v;
  }
  int32_t web = 0, r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0;
};

TEST_F(GlchangeRouteList, EveryRangeCase) {
  struct Case {
    const wchar_t* lower;
    const wchar_t* upper;
    bool resolves;
    std::vector<int32_t> routes;  // as a set
    int32_t first;                // the head of the working list, 0 for any
  };
  const Case cases[] = {
      {L"", L"", true, {r1, r2, r3, r4, r5}, 0},
      {L"2", L"", true, {r2, r3, r4, r5}, r2},  // the lower route and all upstream, lower first
      {L"3", L"", true, {r3, r5}, r3},
      {L"5", L"", true, {r5}, r5},
      {L"", L"3", false, {}, 0},  // an upper route alone
      {L"9", L"", false, {}, 0},  // no such route in the web
      {L"1", L"9", false, {}, 0},
      {L"1", L"5", true, {r1, r2, r3, r5}, 0},  // the chain from the upper to the lower route
  };
  for (const Case& c : cases) {
    dw::IdList range;
    const bool resolved = ResolveGlchangeRange(Store(), web, c.lower, c.upper, range);
    EXPECT_EQ(c.resolves, resolved) << c.lower << "/" << c.upper;
    if (!resolved) {
      dw::IdList routes{r1};
      EXPECT_FALSE(BuildGlchangeRouteList(Store(), web, c.lower, c.upper, 0, 0, routes));
      EXPECT_TRUE(routes.empty());
      continue;
    }
    std::vector<int32_t> expected = c.routes;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, Sorted(range)) << c.lower << "/" << c.upper;
    if (c.first != 0) EXPECT_EQ(c.first, range.front()) << c.lower;
  }
}

TEST_F(GlchangeRouteList, EachSearchOrderAndDirectionCallsItsOrdering) {
  dw::IdList range;
  ASSERT_TRUE(ResolveGlchangeRange(Store(), web, L"", L"", range));
  using Sort = bool (CObjectManager::*)(const dw::IdList&, dw::IdList&) const;
  const struct {
    int32_t order, direction;
    Sort sort;
  } table[] = {{0, 0, &CObjectManager::SortRouteMaxExtendUpper},
               {0, 1, &CObjectManager::SortRouteMaxExtendLower},
               {1, 0, &CObjectManager::SortRouteBranchUpper},
               {1, 1, &CObjectManager::SortRouteBranchLower}};
  std::vector<dw::IdList> seen;
  for (const auto& row : table) {
    dw::IdList expected, routes;
    ASSERT_TRUE((Store().*row.sort)(range, expected));
    ASSERT_TRUE(BuildGlchangeRouteList(Store(), web, L"", L"", row.order, row.direction, routes));
    EXPECT_EQ(expected, routes) << row.order << "," << row.direction;
    EXPECT_EQ(5u, routes.size());
    seen.push_back(routes);
  }
  // The branch search's two directions differ on this web (the length search's happen to agree).
  EXPECT_NE(seen[2], seen[3]);
}

TEST_F(GlchangeRouteList, OkOfBothDialogs) {
  CGlchangeAutoData automatic;
  for (const float interval : {0.0f, -5.0f}) {
    automatic.interval = interval;
    EXPECT_EQ(GlchangeOkResult::kStayOpen, automatic.OnOK(Store(), web));
    EXPECT_TRUE(automatic.routes.empty());
  }
  automatic.interval = 20.0f;
  EXPECT_EQ(GlchangeOkResult::kOk, automatic.OnOK(Store(), web));
  EXPECT_EQ(5u, automatic.routes.size());
  automatic.upper = L"3";
  EXPECT_EQ(GlchangeOkResult::kCancel, automatic.OnOK(Store(), web));
  CGlchangeReNumberData renumber;
  renumber.lower = L"3";
  EXPECT_EQ(GlchangeOkResult::kOk, renumber.OnOK(Store(), web));
  EXPECT_EQ((std::vector<int32_t>{r3, r5}), Sorted(renumber.routes));
  renumber.lower = L"7";
  EXPECT_EQ(GlchangeOkResult::kCancel, renumber.OnOK(Store(), web));
}

}  // namespace
