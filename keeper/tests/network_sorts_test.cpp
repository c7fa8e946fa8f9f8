// Sort orders of dependants: the stable catalogue sorts (equal keys keep the caller's order,
// ids of no record of the kind are dropped), the cross-section sort with its rejected ids, the
// ground-level change points by distance and order, and the tolerant and ranged sorts.
#include <gtest/gtest.h>

#include <vector>

#include "keeper/tests/kind_records.h"
#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

using NetworkSorts = NetworkTest;

// Each sorter gets the same six ids in a store of its own, so a single expected list serves every
// row. The sorters return true even though two of the ids are dropped.
TEST_F(NetworkSorts, StableSortsKeepTheCallersOrderOfEqualKeysAndDropOtherIds) {
  using Sort = bool (CObjectManager::*)(IdList&) const;
  // All the sorters share this signature, so the table can hold them as member pointers and call
  // them on whichever store the row builds.
  struct Row {
    const char* className;
    const wchar_t* key;
    Sort sort;
  };
  const Row rows[] = {
      {"CInareaset", L"iasratiosetnum", &CObjectManager::SortInareasetIdList},
      {"COutareaset", L"oasratiosetnum", &CObjectManager::SortOutareasetIdList},
      {"CAreaSet", L"asratiosetnum", &CObjectManager::SortAreasetIDList},
      {"CDrawbelttx", L"order", &CObjectManager::SortDrawbelttxIDList},
      {"CExecution", L"ecnum", &CObjectManager::SortExecutionIDList},
      {"CRetain", L"ernum", &CObjectManager::SortRetainIDList},
      {"CTimber", L"tbnum", &CObjectManager::SortTimberIDList},
      {"CFoundation", L"fdnum", &CObjectManager::SortFoundIDList},
      {"CManHole", L"order", &CObjectManager::SortManholeIDList},
      {"CSection", L"order", &CObjectManager::SortSectIDList},
      {"CSectGroup", L"order", &CObjectManager::SortSectGroupIDList},
      {"CSectGroupRec", L"order", &CObjectManager::SortSectGroupRecIDList},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.className);
    // A new store per row lets the fixed ids 1 to 5 be used again for the next kind.
    CNetworkStore fresh;
    // ASSERT_NE leaves the whole test, so if the first record cannot be added, the remaining rows
    // do not run either.
    ASSERT_NE(nullptr, AddRecord(fresh, row.className, 1, Pair(row.key, L"3")));
    AddRecord(fresh, row.className, 2, Pair(row.key, L"1"));
    AddRecord(fresh, row.className, 3, Pair(row.key, L"3"));
    AddRecord(fresh, row.className, 4, Pair(row.key, L"x"));  // no leading digits: key 0
    // Its key of 0 would put it near the front, so a sorter that looked ids up across kinds would
    // show it in the result.
    AddRecord(fresh, "CNode", 5, Pair(row.key, L"0"));        // an id of another kind
    // Stored 1, 3; listed 3, 1: a stable sort keeps 3 ahead of 1.
    IdList ids = Ids({3, 5, 2, 1, 4, 77});
    // The keys in list order are 3, none, 1, 3, 0, none. Ids 5 and 77 drop out, then 4 (0) and 2
    // (1) lead, and the two records with key 3 stay as 3, 1.
    EXPECT_TRUE((fresh.*row.sort)(ids));
    EXPECT_EQ(Ids({4, 2, 3, 1}), ids);
  }
}

TEST_F(NetworkSorts, CrossSectionsOfOneShapeRejectTheRest) {
  // The position in this array is the shape number passed to SortPipeIDList, so the order of the
  // names matters.
  const char* const shapes[] = {"CPipe", "CCbox", "CObox", "CUbox", "CEgg"};  // shapes 0 .. 4
  for (int32_t shape = 0; shape < 5; ++shape) {
    SCOPED_TRACE(shape);
    CNetworkStore fresh;
    AddRecord(fresh, shapes[shape], 1, Pair(L"order", L"2"));
    AddRecord(fresh, shapes[shape], 2, Pair(L"order", L"1"));
    AddRecord(fresh, shapes[shape], 3, Pair(L"order", L"-1"));
    // The modulo wraps around, so shape 4 is mixed with a CPipe. Its order of 0 would sort it
    // first if the shape were not checked.
    AddRecord(fresh, shapes[(shape + 1) % 5], 4, Pair(L"order", L"0"));
    IdList ids = Ids({1, 3, 2, 4});
    IdList rejected = Ids({99});
    // The result is false as soon as one id is rejected, yet the accepted ids are still sorted:
    // order 1 (id 2) before order 2 (id 1).
    EXPECT_FALSE(fresh.SortPipeIDList(shape, ids, rejected));
    EXPECT_EQ(Ids({2, 1}), ids);
    EXPECT_EQ(Ids({3, 4}), rejected) << "a negative order and another shape, in list order";

    ids = Ids({1, 2});
    EXPECT_TRUE(fresh.SortPipeIDList(shape, ids, rejected));
    EXPECT_EQ(Ids({2, 1}), ids);
    EXPECT_TRUE(rejected.empty()) << "the rejected list is emptied first";
  }
  AddRecord(store, "CPipe", 1, Pair(L"order", L"1"));
  IdList ids = Ids({1});
  IdList rejected;
  // With a shape number outside 0 to 4 every id is moved to the rejected list, even a pipe with a
  // valid order.
  EXPECT_FALSE(store.SortPipeIDList(5, ids, rejected)) << "no shape 5";
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(Ids({1}), rejected);
}

TEST_F(NetworkSorts, ChangePointsByDistanceWithinToleranceThenOrder) {
  const int32_t route = Route(Web());
  auto point = [&](const wchar_t* dist, const wchar_t* order) {
    return store.CreateGlChange(route, {CKeyValue(L"gldist", dist), CKeyValue(L"order", order)});
  };
  CGlChange* far = point(L"10", L"1");
  CGlChange* nearLater = point(L"5", L"2");
  // It is 0.000004 further along than nearLater, which is within the tolerance, so the order
  // decides and 1 comes before 2. A plain comparison of distances would swap the two.
  CGlChange* nearFirst = point(L"5.000004", L"1");  // the same distance within 1e-5
  // The lowest order of all, but it stays behind both points near 5 because distance is compared
  // first.
  CGlChange* middle = point(L"7.5", L"0");
  const std::vector<CGlChange*> expected{nearFirst, nearLater, middle, far};

  std::vector<CGlChange*> array{far, nearLater, nearFirst, middle};
  store.SortGLChange(array);
  EXPECT_EQ(expected, array);

  // The list overload starts from another arrangement and must reach the same result as the array
  // overload.
  RecordPtrList<CGlChange> list{middle, far, nearFirst, nearLater};
  store.SortGLChange(list);
  EXPECT_EQ(expected, std::vector<CGlChange*>(list.begin(), list.end()));
}

TEST_F(NetworkSorts, LowerInvertsWithinToleranceStayPut) {
  const int32_t route = Route(Web());
  auto span = [&](const wchar_t* invert) { return Span(Node(), Node(), route, {CKeyValue(L"lowercentinv", invert)}); };
  // a is 0.000005 above b, which counts as equal, while c is 0.01 below b, which does not.
  const int32_t a = span(L"1.000005"), b = span(L"1.0"), c = span(L"0.99");
  IdList ids = Ids({a, b});
  store.SortOrderSpanLowercentinv(ids);
  EXPECT_EQ(Ids({a, b}), ids);
  ids = Ids({a, b, c});
  store.SortOrderSpanLowercentinv(ids);
  // Just the front is checked, so the places of a and b relative to each other after c has moved
  // past them are left open.
  EXPECT_EQ(c, ids.front()) << "lower by more than the tolerance moves up";
}

TEST_F(NetworkSorts, RouteQuicksortOverARangeAndPastAMissingRoute) {
  const int32_t web = Web();
  auto route = [&](const wchar_t* order) { return Route(web, 0, {CKeyValue(L"order", order)}); };
  const int32_t r5 = route(L"5"), r4 = route(L"4"), r3 = route(L"3"), r2 = route(L"2");
  IdList ids = Ids({r5, r4, r3, r2});
  // Both bounds are indexes and both are included: positions 1 and 2 hold r4 and r3, which change
  // places, while r5 and r2 stay.
  store.SortOrderRoute(ids, 1, 2);
  EXPECT_EQ(Ids({r5, r3, r4, r2}), ids) << "only the range is sorted";
  // An upper bound of -1 stands for the last element, so the whole list is sorted.
  store.SortOrderRoute(ids, 0, -1);
  EXPECT_EQ(Ids({r2, r3, r4, r5}), ids);

  ids = Ids({r5, 4242, r3, r2});
  store.SortOrderRoute(ids, 0, -1);
  // The order after meeting an id without a route is not fixed, so a copy is sorted by id and
  // compared as a set. The routes were created as r5, r4, r3, r2, which gives them rising ids in
  // that order.
  IdList sorted = ids;
  sorted.sort();
  EXPECT_EQ(Ids({r5, r3, r2, 4242}), sorted) << "left partly sorted, nothing lost";
}

TEST_F(NetworkSorts, RangeRowsAreNumberedInListOrderSkippingMissingIds) {
  CSectGroupRec* a = store.CreateSectGroupRec({CKeyValue(L"order", L"9")});
  CSectGroupRec* b = store.CreateSectGroupRec({CKeyValue(L"order", L"3")});
  // The old orders 9 and 3 play no part: a comes first in the list and gets 1, b gets 2.
  store.ReNumberOrderSecgrouprec(Ids({IdOf(a), 4242, IdOf(b)}));
  EXPECT_EQ(L"1", Attr(a, L"order"));
  EXPECT_EQ(L"2", Attr(b, L"order")) << "a missing id uses up no number";
}

}  // namespace
}  // namespace dw::test
