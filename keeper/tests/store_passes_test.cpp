// The store as a whole: its kinds and their orders, whole-store passes, clearing and settings,
// and the two small sorting utilities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "keeper/store/id_object.h"
#include "keeper/store/record_sort_orders.h"
#include "keeper/tests/store_fixture.h"

namespace dw::test {
namespace {

using StorePasses = StoreTest;

std::vector<std::wstring> ElementsOf(const RecordPtrList<CPipeObject>& records) {
  std::vector<std::wstring> names;
  for (const CPipeObject* record : records) {
    for (int32_t kind = 0; kind < kStoredKindCount; ++kind) {
      const char* cls = RecordClassName(kind);
      if (record->IsTypeOf(std::wstring(cls, cls + std::char_traits<char>::length(cls))))
        names.push_back(objectdata::Type2Name(kind));
    }
  }
  return names;
}

TEST(StoreKinds, ContainersFollowTheKindTable) {
  CObjectManager store;
  for (int32_t kind = 0; kind < kStoredKindCount; ++kind) {
    ASSERT_NE(nullptr, store.GetContainer(kind));
    EXPECT_EQ(kind, store.GetContainer(kind)->GetKind());
  }
  EXPECT_EQ(nullptr, store.GetContainer(93));
  EXPECT_EQ(nullptr, store.GetContainer(-1));
  const CObjectManager& constStore = store;
  EXPECT_EQ(&store.GetAttBoxvuDb(), &constStore.GetAttBoxvuDb());
  EXPECT_EQ(static_cast<dw::CObjectContainer*>(&store.GetAttBoxvuDb()), store.GetContainer(72));
  EXPECT_EQ(static_cast<dw::CObjectContainer*>(&store.GetBorderDb()), store.GetContainer(92));
}

TEST(StoreKinds, TheThreeOrdersAreWhatTheFilesAndPassesNeed) {
  std::vector<int32_t> pass(kStorePassOrder.begin(), kStorePassOrder.end());
  std::vector<int32_t> sorted = pass;
  std::sort(sorted.begin(), sorted.end());
  for (int32_t k = 0; k < kStoredKindCount; ++k) ASSERT_EQ(k, sorted[static_cast<size_t>(k)]);
  auto at = [&](int32_t kind) { return std::find(pass.begin(), pass.end(), kind) - pass.begin(); };
  EXPECT_EQ(at(13), at(14) + 1) << "area sets before outflows with areas";
  EXPECT_EQ(at(72), at(79) + 1);
  EXPECT_EQ(at(80), at(72) + 1);

  std::set<int32_t> written;
  for (const KindWrite& w : kWriterOrder) written.insert(w.kind);
  EXPECT_EQ(87u, written.size());
  EXPECT_EQ(86, *written.rbegin()) << "kinds 87 to 92 are not part of a whole-store write";
  EXPECT_EQ(0, kWriterOrder.front().kind);
  EXPECT_EQ(86, kWriterOrder.back().kind);
  EXPECT_EQ(233u, kWriterOrder[31].failureStringId);

  std::set<int32_t> exported;
  for (const KindWrite& w : kExportOrder) exported.insert(w.kind);
  EXPECT_EQ(73u, exported.size());
  for (int32_t left : {17, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 64, 65, 66})
    EXPECT_EQ(0u, exported.count(left)) << left;
  EXPECT_EQ(63, kExportOrder.back().kind);
}

TEST_F(StorePasses, AllObjectFollowsThePassOrder) {
  ASSERT_TRUE(store.GetNodeunitDb().AddObject(52, new CNodeunit(52)));
  store.CreateAreaOutq(1, none);  // with its outareaset
  ASSERT_TRUE(store.GetAttBoxvuDb().AddObject(50, new CAttBoxvu(50)));
  ASSERT_TRUE(store.GetManholecapcodeDb().AddObject(51, new CManholecapcode(51)));
  store.CreateAreaSet(1, none);
  store.CreateNode(none);

  RecordPtrList<CPipeObject> records;
  CNode outsider(999);
  records.push_back(&outsider);
  store.GetAllObject(records);
  ASSERT_EQ(8u, records.size());
  EXPECT_EQ(&outsider, records.front()) << "what the list held stays in front";
  records.pop_front();
  EXPECT_EQ((std::vector<std::wstring>{L"node", L"areaset", L"areaoutq", L"outareaset", L"manholecapcode",
                                       L"attboxvu", L"nodeunit"}),
            ElementsOf(records));
  store.GetAllObject(records);
  EXPECT_EQ(14u, records.size()) << "a second call lists every record again";
}

TEST_F(StorePasses, HighestIdAndCounterAreIndependent) {
  EXPECT_EQ(0, store.GetMaxObjectId());
  ASSERT_TRUE(store.GetNodeDb().AddObject(5, new CNode(5)));
  ASSERT_TRUE(store.GetSpanDb().AddObject(12, new CSpan(12)));
  ASSERT_TRUE(store.GetRouteDb().AddObject(-4, new CRoute(static_cast<uint32_t>(-4))));
  store.SetObjectId(40);
  EXPECT_EQ(12, store.GetMaxObjectId());
  EXPECT_EQ(40, store.GetCurrentObjectId());
  EXPECT_EQ(41, store.GetNextObjectId());
  store.SetCurrentObjectId(-7);
  EXPECT_EQ(-7, store.GetCurrentObjectId());
}

TEST_F(StorePasses, RenumberedIdsAreTheOnesTheContainersKnow) {
  store.CreateNode(none);
  store.CreateNode(none);
  RecordPtrList<CPipeObject> records;
  store.GetAllObject(records);
  int32_t next = 100;
  for (CPipeObject* record : records) record->SetObjectId(static_cast<uint32_t>(next++));
  store.ResetObjectIdList();
  EXPECT_EQ((dw::PooledIdList{100, 101}), store.GetNodeDb().GetIdList());
  EXPECT_NE(nullptr, store.GetNodeObjectOriginal(101));
  EXPECT_EQ(nullptr, store.GetNodeObjectOriginal(2));
  EXPECT_TRUE(store.GetNodeDb().AddObject(1, new CNode(1))) << "an id no record holds any more is free";
  auto taken = std::make_unique<CNode>(100);
  EXPECT_FALSE(store.GetNodeDb().AddObject(100, taken));
}

TEST_F(StorePasses, CountsOnlyLiveRecords) {
  for (int i = 0; i < 3; ++i) store.CreateNode(none);
  store.BeginTransaction();
  store.GetNodeDb().RemoveObject(store.GetNodeObjectOriginal(2));
  EXPECT_EQ(2, store.GetAllDataCount()) << "snapshot copies and removed records are not counted";
  store.CommitTransaction();
  EXPECT_EQ(2, store.GetAllDataCount());
}

TEST_F(StorePasses, InitializeEmptiesTheStoreAndKeepsItsSettings) {
  CTestStore fresh;
  EXPECT_EQ(0, fresh.GetAllDataCount());
  EXPECT_EQ(0, fresh.GetCurrentObjectId());
  EXPECT_FALSE(fresh.IsSaveReadObject());
  EXPECT_TRUE(fresh.GetRegKey().empty());

  CFileProfile profile;
  profile.SetAppName(L"DrainWright");
  store.SetProfileObject(profile);
  profile.SetAppName(L"changed later");
  EXPECT_EQ(L"DrainWright", store.GetProfileObject().GetAppName()) << "the store keeps a copy";
  store.SetRegKey(L"Software\\DrainWright");
  store.SetSaveReadObject(true);
  store.CreateWeb(0, none);
  store.CreateSpan(1, 2, 3, none);
  store.Initialize();
  EXPECT_EQ(0, store.GetAllDataCount());
  EXPECT_EQ(0, store.GetCurrentObjectId());
  EXPECT_EQ(1, IdOf(store.CreateNode(none)));
  EXPECT_EQ(L"DrainWright", store.GetProfileObject().GetAppName());
  EXPECT_EQ(L"Software\\DrainWright", store.GetRegKey());
  EXPECT_TRUE(store.IsSaveReadObject());
  RecordPtrList<CPipeObject> saved;
  store.GetSaveReadObject(saved);
  EXPECT_TRUE(saved.empty());
}

TEST(StoreKinds, DynamicCreationMakesAnEmptyStore) {
  std::unique_ptr<dw::CObject> object(dw::CRuntimeClass::CreateObject("CObjectManager"));
  auto* store = dynamic_cast<CObjectManager*>(object.get());
  ASSERT_NE(nullptr, store);
  EXPECT_EQ(CObjectManager::GetThisClass(), store->GetRuntimeClass());
  EXPECT_EQ(1, store->GetNextObjectId());
}

TEST(StoreSortOrders, GroundLevelChangesByDistanceThenOrder) {
  struct Case {
    const wchar_t* distA;
    const wchar_t* orderA;
    const wchar_t* distB;
    const wchar_t* orderB;
    int expected;  // sign of the comparison of A against B
  };
  const Case cases[] = {
      {L"1.000001", L"2", L"1.000009", L"1", 1},  // equal within the tolerance: "order" decides
      {L"1.000001", L"1", L"1.000009", L"2", -1},
      {L"1.0", L"9", L"1.1", L"1", -1},           // the distance decides regardless of "order"
      {L"1.1", L"1", L"1.0", L"9", 1},
      {nullptr, nullptr, L"0", L"0", 0},          // absent values count as 0
  };
  for (const Case& c : cases) {
    CGlChange a(1, 1);
    CGlChange b(2, 1);
    if (c.distA) a.WriteSubAttribute(L"gldist", c.distA);
    if (c.orderA) a.WriteSubAttribute(L"order", c.orderA);
    b.WriteSubAttribute(L"gldist", c.distB);
    b.WriteSubAttribute(L"order", c.orderB);
    const int got = CompareGlChangeOrder(a, b);
    EXPECT_EQ(c.expected, (got > 0) - (got < 0)) << (c.distA ? c.distA : L"-");
  }
  std::vector<CPipeObject*> rows;
  CProfilelayout p1(1), p2(2), p3(3);
  p1.WriteSubAttribute(L"ploutstpos", L"20");
  p2.WriteSubAttribute(L"ploutstpos", L"5");
  p3.WriteSubAttribute(L"ploutstpos", L"10.000001");
  rows = {&p1, &p2, &p3};
  std::qsort(rows.data(), rows.size(), sizeof(CPipeObject*), CompareProfileLayoutOrderQsort);
  EXPECT_EQ((std::vector<CPipeObject*>{&p2, &p3, &p1}), rows);
}

TEST(StoreSortOrders, IdObjectsCompareByOrderOnly) {
  CIDObject a;
  a.SetID(1);
  a.SetOrder(5);
  CIDObject b(a);
  b.SetID(2);
  EXPECT_FALSE(a < b);
  EXPECT_FALSE(b < a);
  b.SetOrder(6);
  EXPECT_TRUE(a < b);
  CIDObject c;
  c = b;
  EXPECT_EQ(2, c.GetID());
  EXPECT_EQ(6, c.GetOrder());
}

}  // namespace
}  // namespace dw::test
