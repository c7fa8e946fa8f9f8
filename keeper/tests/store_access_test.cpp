// Reading and updating stored records: copies against stored records, the update that takes the
// caller's object over, route navigation by connection and flow order, default attributes.
#include <gtest/gtest.h>

#include "keeper/tests/store_fixture.h"

namespace dw::test {
namespace {

using StoreAccess = StoreTest;

// The first create in a new store gets id 1, which is how the copy is fetched. The copy then gets
// a removed key, a changed value and a changed connection, so that the hand-back is seen to carry
// over each kind of change.
TEST_F(StoreAccess, ACopyChangesTheStoreOnlyWhenHandedBack) {
  CRoute* stored = store.CreateRoute(3, 0, {CKeyValue(L"routenum", L"1"), CKeyValue(L"rtstate", L"0")});
  ASSERT_NE(nullptr, stored);
  auto copy = store.GetRouteObject(1);
  ASSERT_NE(nullptr, copy);
  EXPECT_NE(stored, copy.get());
  copy->DeleteSubAttribute(L"rtstate");
  copy->WriteSubAttribute(L"routenum", L"2");
  copy->SetConnectId(7);
  EXPECT_EQ(L"1", stored->GetSubAttribute(L"routenum"));

  // The raw pointer is taken first because the call empties `copy`. It can still be used
  // afterwards, as the store holds the object until the next commit.
  CRoute* handed = copy.get();
  store.SetRouteObjectData(copy);
  EXPECT_EQ(nullptr, copy) << "the store keeps the object until the next commit";
  EXPECT_TRUE(store.GetRouteDb().IsDeferred(handed));
  EXPECT_EQ(stored, store.GetRouteObjectOriginal(1)) << "the stored record is updated in place";
  EXPECT_EQ(L"2", stored->GetSubAttribute(L"routenum"));
  EXPECT_FALSE(stored->IsSubAttribute(L"rtstate")) << "keys missing from the object disappear";
  EXPECT_EQ(7u, stored->GetConnectId());

  // A second entry for the same pointer would have the commit free the object twice, so the count
  // has to stay at 1.
  store.SetRouteObjectData(handed);
  EXPECT_EQ(1u, store.GetRouteDb().GetDeferredCount()) << "the same object is kept once";
  EXPECT_EQ(nullptr, store.GetRouteObject(2));
}

TEST_F(StoreAccess, AnUnknownIdOrTheStoredRecordItselfChangesNothing) {
  CNode* stored = store.CreateNode({CKeyValue(L"ndname", L"A")});
  auto stranger = std::make_unique<CNode>(55);
  store.SetNodeObjectData(stranger);
  EXPECT_NE(nullptr, stranger) << "an object without a stored counterpart stays the caller's";
  EXPECT_EQ(0u, store.GetNodeDb().GetDeferredCount());

  // Handing in the stored record would put a live record on the deferred-free list, to be freed
  // at the next commit while still in use.
  store.SetNodeObjectData(stored);
  EXPECT_EQ(0u, store.GetNodeDb().GetDeferredCount());
  // A commit is when deferred objects are freed, so an empty transaction shows that the stored
  // record was not among them.
  store.BeginTransaction();
  store.CommitTransaction();
  EXPECT_EQ(stored, store.GetNodeObjectOriginal(1));
  EXPECT_EQ(L"A", store.GetNodeObjectOriginal(1)->GetSubAttribute(L"ndname"));
}

TEST_F(StoreAccess, ProfileLayoutGroupsByExactName) {
  store.CreateProfilearang({CKeyValue(L"parangname", L"Main")});
  CProfilearang* second = store.CreateProfilearang({CKeyValue(L"parangname", L"Main")});
  // Of two records with one name the first made answers, and the case of the letters counts.
  EXPECT_EQ(1, IdOf(store.GetProfilearangObjectFromName(L"Main")));
  EXPECT_EQ(nullptr, store.GetProfilearangObjectFromName(L"main"));
  const CObjectManager& constStore = store;
  EXPECT_EQ(1, IdOf(constStore.GetProfilearangObjectFromName(L"Main")));
  EXPECT_NE(nullptr, second);
}

// Routes 1..n of one web; `connect` is the route each flows into, `flow` its "floworder".
class StoreRoutes : public StoreTest {
 protected:
  // A null `flow` leaves the pair out, so the route gets no flow order from the caller.
  int32_t Route(int32_t connect, const wchar_t* flow) {
    KeyValueArray pairs;
    if (flow) pairs.emplace_back(L"floworder", flow);
    return IdOf(store.CreateRoute(1, connect, pairs));
  }
};

TEST_F(StoreRoutes, NextRoutesComeInFlowOrder) {
  const int32_t outlet = Route(0, nullptr);
  const int32_t a = Route(outlet, L"2");
  const int32_t b = Route(outlet, L"2");
  const int32_t c = Route(outlet, L"1");
  const int32_t elsewhere = Route(a, L"0");
  // The ids found are added after what the list already holds, and the 99 is not sorted in. c
  // (flow order 1) comes first, then b and a, which share 2: on a tie the later id leads. 555
  // names no route and `elsewhere` flows into a, so both are passed over.
  IdList result = Ids({99});
  ASSERT_TRUE(store.GetNextRouteId(outlet, Ids({a, 555, b, c, elsewhere}), result));
  EXPECT_EQ(Ids({99, c, b, a}), result);
  IdList all;
  ASSERT_TRUE(store.GetNextRouteIdAll(outlet, all));
  EXPECT_EQ(Ids({c, b, a}), all);
  IdList one;
  ASSERT_TRUE(store.GetNextRouteId(a, Ids({elsewhere}), one));
  EXPECT_EQ(Ids({elsewhere}), one);
  // Nothing flows into `elsewhere`: the answer is false and the list keeps its earlier entry.
  EXPECT_FALSE(store.GetNextRouteId(elsewhere, Ids({a, b}), one));
  EXPECT_FALSE(store.GetNextRouteIdAll(elsewhere, one));
  EXPECT_EQ(Ids({elsewhere}), one);
}

TEST_F(StoreRoutes, LowestAndUppermostRoutesOfASet) {
  const int32_t outlet = Route(0, L"3");
  const int32_t a = Route(outlet, L"2");
  const int32_t b = Route(a, L"1");
  const int32_t side = Route(outlet, L"1");

  // a is the lowest of the set because the route it flows into is not in it, while b flows into a.
  // Sorting goes by flow order and not by id: a has 2 and the outlet 3, so a leads although its id
  // is the higher.
  IdList low = Ids({outlet});
  ASSERT_TRUE(store.GetLowRouteId(Ids({a, b}), low));
  EXPECT_EQ(Ids({a, outlet}), low) << "the whole result is sorted, earlier entries included";
  IdList all = Ids({});
  ASSERT_TRUE(store.GetLowRouteId(Ids({a, b, 777}), all));
  EXPECT_EQ(Ids({a}), all) << "an id that names no route is passed over";
  IdList ring;
  EXPECT_TRUE(store.GetLowRouteId(Ids({b}), ring));
  EXPECT_FALSE(store.GetLowRouteId(Ids({}), ring));

  // Uppermost are the routes that no other route of the set flows into: a flows into the outlet
  // and b into a, which leaves b and `side`.
  IdList up;
  ASSERT_TRUE(store.GetUpperRouteId(Ids({outlet, a, b, side}), up));
  EXPECT_EQ(Ids({b, side}), up);
  IdList nothing = Ids({5});
  EXPECT_FALSE(store.GetUpperRouteId(Ids({700, 701}), nothing));
  EXPECT_FALSE(store.GetUpperRouteId(Ids({}), nothing));
  EXPECT_EQ(Ids({5}), nothing);
}

TEST_F(StoreAccess, DefaultsByNameOrFromAPenRecord) {
  CAttributeMap values;
  values.SetAt(L"stale", L"1");
  // The map is replaced and not added to: the stale key goes, and an unknown name empties the map
  // as well as giving false.
  ASSERT_TRUE(store.GetDefValue(L"drawpendat", values));
  EXPECT_EQ(1u, values.size());
  EXPECT_EQ(L"drawpendat", *values.Lookup(L"def"));
  EXPECT_FALSE(store.GetDefValue(L"nothing", values));
  EXPECT_TRUE(values.empty());

  const uint32_t pen = store.CreateDrawpendat(CAttributeMap());
  store.GetDrawpendatObjectOriginal(static_cast<int32_t>(pen))->WriteSubAttribute(L"dplcolor", L"3");
  // An existing pen record answers with its own attributes and the name is not used, so `def`
  // reads "drawpendat" and not "node".
  ASSERT_TRUE(store.GetDefValue(pen, L"node", values));
  EXPECT_EQ(L"3", *values.Lookup(L"dplcolor"));
  EXPECT_EQ(L"drawpendat", *values.Lookup(L"def"));
  // Id 0, like an id without a record below, falls back to the defaults of the name. The size of 1
  // shows that the pen's colour from the call before is gone.
  ASSERT_TRUE(store.GetDefValue(0, L"node", values));
  EXPECT_EQ(L"node", *values.Lookup(L"def"));
  EXPECT_EQ(1u, values.size());
  ASSERT_TRUE(store.GetDefValue(pen + 50, L"node", values));
  EXPECT_EQ(L"node", *values.Lookup(L"def"));
}

}  // namespace
}  // namespace dw::test
