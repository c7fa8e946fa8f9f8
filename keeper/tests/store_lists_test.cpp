// Id lists, object lists and lookups by key: the common contract (append, leave the list alone
// on no match), the order sort, the members with rules of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "keeper/store/exchange_sort.h"

#include "keeper/tests/store_fixture.h"

namespace dw::test {
namespace {

class StoreLists : public StoreTest {
 protected:
  // A route of web 1 with spans A-B and B-C (nodes 101, 102, 103), stored in the given order.
  void MakeRouteABC(bool reversed) {
    web = IdOf(store.CreateWeb(0, none));
    route = IdOf(store.CreateRoute(web, 0, none));
    if (reversed) {
      store.CreateSpanNoarea(102, 103, route, none);
      store.CreateSpanNoarea(101, 102, route, none);
    } else {
      store.CreateSpanNoarea(101, 102, route, none);
      store.CreateSpanNoarea(102, 103, route, none);
    }
  }
  int32_t web = 0;
  int32_t route = 0;
};

TEST_F(StoreLists, OrderSortIsOneExchangePass) {
  const int32_t a = IdOf(store.CreateAreaInq(7, {CKeyValue(L"order", L"2")}));
  const int32_t b = IdOf(store.CreateAreaInq(7, {CKeyValue(L"order", L"2")}));
  const int32_t c = IdOf(store.CreateAreaInq(7, {CKeyValue(L"order", L"1")}));
  const int32_t d = IdOf(store.CreateAreaInq(8, {CKeyValue(L"order", L"1")}));
  IdList result;
  ASSERT_TRUE(store.GetAreaInqIdList(7, result));
  EXPECT_EQ(Ids({c, b, a}), result) << "2, 2, 1 come out as the third, the second and the first";
  ASSERT_TRUE(store.GetAreaInqIdList(7, result));
  EXPECT_EQ(Ids({c, b, a, c, b, a}), result) << "a second call appends again";

  const int32_t unordered = IdOf(store.CreateAreaInq(8, none));
  const int32_t negative = IdOf(store.CreateAreaInq(8, {CKeyValue(L"order", L"-1")}));
  result.clear();
  ASSERT_TRUE(store.GetAreaInqIdList(8, result));
  EXPECT_EQ(Ids({negative, unordered, d}), result) << "no order counts as 0";
}

// The sort takes short cuts where the pass's result is known (keys in order, keys all
// different); lists of every kind come out as the plain pass leaves them, ties included.
TEST(ExchangeSort, EveryListComesOutAsThePlainPassLeavesIt) {
  const auto plainPass = [](std::vector<std::pair<int, int32_t>> keyed) {
    for (std::size_t i = 0; i < keyed.size(); ++i)
      for (std::size_t j = i + 1; j < keyed.size(); ++j)
        if (keyed[j].second < keyed[i].second) std::swap(keyed[i], keyed[j]);
    return keyed;
  };
  std::mt19937 random(3);
  for (int trial = 0; trial < 600; ++trial) {
    const std::size_t n = random() % 40;
    std::vector<int32_t> keys(n);
    switch (trial % 5) {
      case 0: for (std::size_t i = 0; i < n; ++i) keys[i] = static_cast<int32_t>(i / 2); break;  // in order, ties
      case 1: for (std::size_t i = 0; i < n; ++i) keys[i] = static_cast<int32_t>(n - i); break;  // falling
      case 2:  // all different, shuffled
        for (std::size_t i = 0; i < n; ++i) keys[i] = static_cast<int32_t>(i * 3) - 20;
        std::shuffle(keys.begin(), keys.end(), random);
        break;
      default: for (int32_t& key : keys) key = static_cast<int32_t>(random() % 6) - 2; break;  // ties out of order
    }
    std::vector<std::pair<int, int32_t>> keyed;
    std::vector<int> ids;
    for (std::size_t i = 0; i < n; ++i) {
      keyed.emplace_back(static_cast<int>(i), keys[i]);
      ids.push_back(static_cast<int>(i));
    }
    const std::vector<std::pair<int, int32_t>> expected = plainPass(keyed);
    ExchangeSortByKey(ids, [&](int id) { return keys[static_cast<std::size_t>(id)]; });
    for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(expected[i].first, ids[i]) << "trial " << trial << ", place " << i;
  }
}

TEST_F(StoreLists, NoMatchLeavesTheListAlone) {
  store.CreateAreaSet(5, none);
  store.CreateFixInq(3, none);
  IdList result = Ids({42});
  EXPECT_FALSE(store.GetAreaSetIdList(6, result));
  EXPECT_FALSE(store.GetFixInqIdList(4, result));
  EXPECT_FALSE(store.GetWebIdList(result));
  EXPECT_FALSE(store.GetPipeIdList(result));
  EXPECT_EQ(Ids({42}), result);
  EXPECT_TRUE(store.GetAreaSetIdList(5, result));
  EXPECT_EQ(Ids({42, 1}), result);
  RecordPtrList<CAreaSet> sets;
  EXPECT_FALSE(store.GetAreaSetObjectList(6, sets));
  EXPECT_TRUE(store.GetAreaSetObjectList(5, sets));
  EXPECT_EQ(store.GetAreaSetObjectOriginal(1), sets.front()) << "object lists carry the stored records";
}

TEST_F(StoreLists, RoutesAndSpansHaveTheirOwnResultRule) {
  IdList result = Ids({9});
  EXPECT_FALSE(store.GetRouteIdList(1, result)) << "no route at all";
  EXPECT_FALSE(store.GetSpanIdList(1, result));
  store.CreateRoute(2, 0, none);
  store.CreateSpanNoarea(1, 2, 1, none);
  EXPECT_TRUE(store.GetRouteIdList(1, result)) << "nothing matched, but the list was not empty";
  EXPECT_TRUE(store.GetSpanIdList(5, result));
  EXPECT_EQ(Ids({9}), result);
  IdList empty;
  EXPECT_FALSE(store.GetRouteIdList(1, empty));
  EXPECT_TRUE(store.GetRouteIdList(2, empty));
  EXPECT_EQ(Ids({1}), empty);
}

TEST_F(StoreLists, NodesOfAWebFollowTheSpans) {
  struct Case {
    bool reversed;
    IdList expected;
  };
  for (const Case& c : {Case{false, Ids({101, 102, 103})}, Case{true, Ids({102, 101, 103})}}) {
    store.Initialize();
    MakeRouteABC(c.reversed);
    IdList nodes;
    ASSERT_TRUE(store.GetNodeIdList(web, nodes));
    EXPECT_EQ(c.expected, nodes);
  }
  store.CreateSpanNoarea(101, 104, route, none);  // a second span from node 101
  IdList nodes = Ids({103});
  ASSERT_TRUE(store.GetNodeIdList(web, nodes));
  EXPECT_EQ(Ids({103, 102, 101, 101, 104}), nodes) << "repeated upper nodes stay; 103 was listed already";

  store.CreateSpanNoarea(1, 2, 999, none);  // a span whose route is missing
  IdList none2;
  EXPECT_FALSE(store.GetNodeIdList(web, none2));
  EXPECT_TRUE(none2.empty());
}

TEST_F(StoreLists, InterceptorInflowsAlongARouteLeaveOutTheLowestNode) {
  MakeRouteABC(false);
  const int32_t atTop = IdOf(store.CreateIcpInq(101, {CKeyValue(L"order", L"5")}));
  const int32_t atMiddle = IdOf(store.CreateIcpInq(102, {CKeyValue(L"order", L"1")}));
  store.CreateIcpInq(103, none);
  IdList result;
  ASSERT_TRUE(store.GetIcpInqIdListFromRoute(route, result));
  EXPECT_EQ(Ids({atMiddle, atTop}), result);
  EXPECT_FALSE(store.GetIcpInqIdListFromRoute(route + 100, result));
}

TEST_F(StoreLists, MembersThatEmptyTheirListFirst) {
  store.CreateSectGroupRec({CKeyValue(L"srsecgroupname", L"G1")});
  store.CreateSectGroupRec({CKeyValue(L"srsecgroupname", L"g1")});
  store.CreateSectGroupRec({CKeyValue(L"srsecgroupname", L"G1")});
  IdList result = Ids({77});
  EXPECT_EQ(2, store.GetSecgrouprecIdList(L"G1", result));
  EXPECT_EQ(Ids({1, 3}), result);
  EXPECT_EQ(0, store.GetSecgrouprecIdList(L"none", result));
  EXPECT_TRUE(result.empty());

  CProfilearang stray(5);
  RecordPtrList<CProfilearang> groups{&stray};
  EXPECT_FALSE(store.GetProfilearangObjectListAll(groups));
  EXPECT_TRUE(groups.empty());
  std::vector<CProfilelayout*> rows(3, nullptr);
  EXPECT_FALSE(store.GetProfilelayoutObjectAll(rows));
  EXPECT_TRUE(rows.empty());
  store.CreateProfilelayout(1, none);
  EXPECT_TRUE(store.GetProfilelayoutObjectAll(rows));
  EXPECT_EQ(1u, rows.size());
}

TEST_F(StoreLists, LookupsByNameAreExact) {
  store.CreateWeb(0, {CKeyValue(L"webname", L"North")});
  EXPECT_EQ(1, store.GetWebIdFormName(L"North"));
  EXPECT_EQ(0, store.GetWebIdFormName(L"north"));
  EXPECT_EQ(0, store.GetWebIdFormName(L"North "));

  store.CreateRoute(1, 0, {CKeyValue(L"routenum", L"R1")});
  EXPECT_EQ(0, store.GetRouteIdFromRouteNum(L"R1", 0)) << "web 0 without a project record";
  store.CreateProject({CKeyValue(L"activweb", L"1")});
  EXPECT_EQ(5, store.GetRouteIdFromRouteNum(L"R1", 0)) << "web 0 stands for the project's current web";
  EXPECT_EQ(5, store.GetRouteIdFromRouteNum(L"R1", 1));
  EXPECT_EQ(0, store.GetRouteIdFromRouteNum(L"R1", 2));

  int32_t projectId = -1;
  EXPECT_TRUE(store.GetProjectId(projectId));
  EXPECT_EQ(6, projectId);

  store.CreateSectGroup({CKeyValue(L"sgname", L"S")});
  store.CreateSectGroup(none);
  StringArray names{L"kept"};
  store.GetSectGroupNameList(names);
  EXPECT_EQ((StringArray{L"kept", L"S", L""}), names);

  store.CreateQrmultidat({CKeyValue(L"qmdqrmultiname", L"M")});
  store.CreateQrmultidat({CKeyValue(L"qmdqrmultiname", L"m")});
  RecordPtrList<CQrmultidat> rows;
  EXPECT_TRUE(store.GetQrmultidatObjectList(L"M", rows));
  EXPECT_EQ(1u, rows.size());
  EXPECT_TRUE(store.GetQrmultidatObjectList(rows));
  EXPECT_EQ(3u, rows.size());
}

TEST(StoreListsEmpty, ProjectIdOfAStoreWithoutProject) {
  CObjectManager store;
  int32_t id = 12;
  EXPECT_FALSE(store.GetProjectId(id));
  EXPECT_EQ(12, id);
  EXPECT_EQ(nullptr, store.GetProjectObjectOriginal());
  EXPECT_EQ(nullptr, store.GetDrawformdatObjectOriginal());
}

TEST_F(StoreLists, PipeSpecFindsThePipeBeforeTheEgg) {
  store.CreateEgg({CKeyValue(L"egname", L"D300"), CKeyValue(L"egdia", L"0.25")});
  const int32_t pipe = IdOf(store.CreatePipe({CKeyValue(L"pename", L"D300"), CKeyValue(L"pedia", L"0.3"),
                                              CKeyValue(L"pethick", L"0.03")}));
  CPipeSection::tagSPEC spec;
  spec.name = L"D300";
  ASSERT_TRUE(store.GetPipeSpec(spec));
  EXPECT_EQ(L"pipe", spec.kindName);
  EXPECT_EQ(static_cast<uint32_t>(pipe), spec.ownerId);
  EXPECT_DOUBLE_EQ(0.3, spec.height);
  EXPECT_DOUBLE_EQ(0.03, spec.topThickness);
  EXPECT_EQ(L"D300", spec.name);

  CPipeSection::tagSPEC missing;
  missing.name = L"d300";
  EXPECT_FALSE(store.GetPipeSpec(missing));
  EXPECT_EQ(0u, missing.ownerId);
  EXPECT_TRUE(missing.kindName.empty());
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

TEST_F(StoreLists, LaidOutSheetArrangementsCountOncePerType) {
  const auto arrangement = [&](const wchar_t* type) {
    return IdOf(type != nullptr ? store.CreateSheetarang({CKeyValue(L"sarangtype", type)}) : store.CreateSheetarang(none));
  };
  const int32_t withAreas = arrangement(L"1");
  arrangement(L"1");  // no areas
  const int32_t ledger0 = arrangement(nullptr);  // the type reads 0
  const int32_t otherType = arrangement(L"2");
  for (int n = 0; n < 3; ++n) store.CreateSheetarea(withAreas, none);
  store.CreateSheetarea(ledger0, none);
  store.CreateSheetarea(otherType, none);
  store.CreateSheetarea(0, none);  // an area of no arrangement is not counted
  EXPECT_EQ(1, store.GetLaidoutSheetarang(1));
  EXPECT_EQ(1, store.GetLaidoutSheetarang(0));
  EXPECT_EQ(0, store.GetLaidoutSheetarang(3));
  IdList areas;
  store.GetSheetareaIdList(ledger0, areas);
  for (const int32_t id : areas) store.DeleteSheetareaObject(id);
  EXPECT_EQ(0, store.GetLaidoutSheetarang(0));
}

}  // namespace
}  // namespace dw::test
