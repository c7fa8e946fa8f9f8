// Creation with defaults and companions: ids, the overlay of the caller's pairs on the defaults,
// what stays behind when defaults are missing or an id is refused, pen records by type.
#include <gtest/gtest.h>

#include <map>

#include "keeper/tests/store_fixture.h"

namespace dw::test {
namespace {

using StoreCreate = StoreTest;

TEST_F(StoreCreate, ASpanInANewStoreComesWithItsAreaSet) {
  int32_t newId = -1;
  // One create takes two ids: 1 for the span, 2 for its area set. Only the span's id is handed
  // out, and the area set points back to the span by it.
  ASSERT_TRUE(store.CreateSpan(7, 8, 9, none, &newId));
  EXPECT_EQ(1, newId);
  const CSpan* span = store.GetSpanObjectOriginal(1);
  ASSERT_NE(nullptr, span);
  EXPECT_EQ(7u, span->GetUpperNodeId());
  EXPECT_EQ(8u, span->GetLowerNodeId());
  EXPECT_EQ(9u, span->GetRouteId());
  const CAreaSet* areaSet = store.GetAreaSetObjectOriginal(2);
  ASSERT_NE(nullptr, areaSet);
  EXPECT_EQ(1u, areaSet->GetSpanId());
  EXPECT_EQ(L"areaset", areaSet->GetSubAttribute(L"def"));
  EXPECT_EQ(2, store.GetCurrentObjectId());
  EXPECT_EQ(2, store.GetAllDataCount());
}

TEST_F(StoreCreate, CallerPairsOverlayTheDefaults) {
  // The edit is made to the installed set itself, before the create, so the new project is
  // expected to start with this depth.
  gpObDefManager->GetDefList().front()->GetSubattribute().SetAt(L"prdepth", L"1.5");  // the project set
  AddDefaults(*gpObDefManager, L"project", {{L"later", L"x"}});  // a later set of a name is never read
  CProject* project = store.CreateProject({CKeyValue(L"def", L"mine"), CKeyValue(L"extra", L"x"),
                                           CKeyValue(L"extra", L"y")});
  ASSERT_NE(nullptr, project);
  EXPECT_EQ(L"mine", project->GetSubAttribute(L"def"));
  EXPECT_EQ(L"y", project->GetSubAttribute(L"extra")) << "the later of two pairs wins; unknown keys are kept";
  EXPECT_EQ(L"1.5", project->GetSubAttribute(L"prdepth"));
  EXPECT_FALSE(project->IsSubAttribute(L"later"));
  // The three keys are `def` (the caller's value over the default), `extra` (given twice, kept
  // once) and `prdepth` (from the defaults alone).
  EXPECT_EQ(3u, project->GetSubAttribute().size());
  EXPECT_EQ(project, store.GetProjectObjectOriginal(IdOf(project)));

  const CNode* node = store.CreateNode(none);
  ASSERT_NE(nullptr, node);
  EXPECT_EQ(1u, node->GetSubAttribute().size()) << "an empty array leaves exactly the defaults";
}

// A create reads its kind's defaults where the list holds them, at the time of the create: the
// first set of the element name as the sets are named now, and a record that shares the set's
// storage keeps its values when the set is edited after.
TEST_F(StoreCreate, DefaultsAreReadAsTheListHoldsThemAtTheCreate) {
  // This is a reference to the manager's own list, so each edit below is what the next create
  // reads.
  CObDefaultPtrList& sets = gpObDefManager->GetDefList();
  const auto setNamed = [&sets](const wchar_t* name) {
    for (const auto& set : sets)
      if (set->GetObjName() == name) return set.get();
    // The cast gives both returns of the lambda one type; a bare nullptr would not compile beside
    // the pointer above.
    return static_cast<CObDefault*>(nullptr);
  };
  CAreaSet* first = store.CreateAreaSet(1, none);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(L"areaset", first->GetSubAttribute(L"def"));
  // The record shares the set's storage until one of them is written to. The edit below must
  // therefore separate the two, or it would change the values of a record already made.
  EXPECT_TRUE(first->GetSubAttribute().SharesStorageWith(setNamed(L"areaset")->GetSubattribute()));
  setNamed(L"areaset")->GetSubattribute().SetAt(L"def", L"edited");
  EXPECT_EQ(L"areaset", first->GetSubAttribute(L"def"));
  EXPECT_EQ(L"edited", store.CreateAreaSet(1, none)->GetSubAttribute(L"def"));

  // An earlier set renamed to the kind's name answers from then on; names of the same length
  // that differ in one place only never do.
  setNamed(L"areainq")->SetObjName(L"areaset", false);
  // The renamed set stands earlier in the list and still has "areainq" as its `def` value, which
  // tells which of the two sets answered.
  EXPECT_EQ(L"areainq", store.CreateAreaSet(1, none)->GetSubAttribute(L"def"));
  // The three names differ from "areaset" in the first, the last and a middle letter, so a
  // comparison that skipped any of these places would show. While the earlier set has such a name,
  // the later, edited one answers; the rename at the end of each pass puts the earlier one back in
  // front.
  for (const wchar_t* near : {L"breaset", L"areasex", L"arXaset"}) {
    setNamed(L"areaset")->SetObjName(near, false);  // the renamed one, the earlier of the two
    EXPECT_EQ(L"edited", store.CreateAreaSet(1, none)->GetSubAttribute(L"def")) << near;
    setNamed(near)->SetObjName(L"areaset", false);
  }
  // A set taken off the list is no longer read.
  sets.remove_if([](const std::unique_ptr<CObDefault>& set) { return set->GetObjName() == L"areaset"; });
  // Both sets of this name were removed, the renamed one and the edited one, so nothing is left to
  // answer.
  EXPECT_EQ(nullptr, store.CreateAreaSet(1, none));
}

TEST_F(StoreCreate, MissingDefaultsLeaveTheRecordWithoutAttributes) {
  // The kinds named here are the ones left without defaults; nodes still have theirs, as the
  // create further down shows.
  store.ReSetDefManager(MakeDefaults({L"manhole"}));
  int32_t newId = -1;
  EXPECT_FALSE(store.CreateManHole(none, &newId));
  EXPECT_EQ(-1, newId);
  // The create reports failure and writes no id, yet the record stays in the store under id 1,
  // without attributes.
  const CManHole* stored = store.GetManHoleObjectOriginal(1);
  ASSERT_NE(nullptr, stored);
  EXPECT_TRUE(stored->GetSubAttribute().empty());
  EXPECT_EQ(nullptr, store.CreateManHole(none));
  EXPECT_EQ(3, IdOf(store.CreateNode(none))) << "failed creates use their ids up";

  store.ReSetDefManager(nullptr);
  EXPECT_EQ(nullptr, store.CreateNode(none)) << "without a manager no kind has defaults";
  // Here too the record stays: the create gave null but used id 4.
  EXPECT_NE(nullptr, store.GetNodeObjectOriginal(4));
}

TEST_F(StoreCreate, CompanionFailuresLeaveWhatWasMade) {
  store.ReSetDefManager(MakeDefaults({L"drawfig", L"areaset"}));
  int32_t newId = -1;
  // The web gets id 1, its calcfig 2 and its drawfig 3. The drawfig has no defaults, so the create
  // stops there and no sheetfig is made, but the three records stay.
  EXPECT_FALSE(store.CreateWeb(2, none, &newId));
  EXPECT_EQ(-1, newId) << "a web's id is written only when all four records were made";
  ASSERT_NE(nullptr, store.GetWebObjectOriginal(1));
  EXPECT_EQ(2, store.GetWebObjectOriginal(1)->GetDisposalType());
  ASSERT_NE(nullptr, store.GetCalcfigObjectOriginal(2));
  EXPECT_EQ(1u, store.GetCalcfigObjectOriginal(2)->GetWebId());
  ASSERT_NE(nullptr, store.GetDrawfigObjectOriginal(3));
  EXPECT_TRUE(store.GetDrawfigObjectOriginal(3)->GetSubAttribute().empty());
  EXPECT_TRUE(store.GetSheetfigDb().IsEmpty());

  EXPECT_FALSE(store.CreateSpan(1, 2, 3, none, &newId));
  EXPECT_EQ(4, newId) << "a span's id is written before its area set is made";
}

TEST_F(StoreCreate, EachCompanionBelongsToItsRecord) {
  int32_t webId = 0;
  ASSERT_TRUE(store.CreateWeb(1, none, &webId));
  EXPECT_EQ(1, webId);
  // The four records of a web take ids 1 to 4, so the next create starts at 5. The ids checked
  // below follow from this count, and a create put in between would shift them.
  EXPECT_EQ(1u, store.GetSheetfigObjectOriginal(4)->GetWebId());
  CAreaInq* inflow = store.CreateAreaInq(9, none);
  ASSERT_NE(nullptr, inflow);
  EXPECT_EQ(9u, inflow->GetRouteId());
  EXPECT_EQ(5u, store.GetInareasetObjectOriginal(6)->GetAreaInqId());
  int32_t outflowId = 0;
  ASSERT_TRUE(store.CreateAreaOutq(9, none, &outflowId));
  EXPECT_EQ(7u, store.GetOutareasetObjectOriginal(8)->GetAreaOutqId());
  ASSERT_NE(nullptr, store.CreateSpanNoarea(1, 2, 3, none));
  EXPECT_EQ(9, store.GetCurrentObjectId()) << "a span without area set takes one id";
  // A negative node id is kept with its sign.
  EXPECT_EQ(-3, store.CreateIcpInq(-3, none)->GetNodeID());
  CIntPos* point = store.CreateIntPos(3, 4, none);
  EXPECT_EQ(3u, point->GetObj1Id());
  EXPECT_EQ(4u, point->GetObj2Id());
  EXPECT_EQ(2, store.CreateSection(2, none)->GetSeType());
}

TEST_F(StoreCreate, TheLargestIdIsTheLastThatACreateGets) {
  // The counter holds the last id given out, so the next create gets exactly the largest id.
  store.SetObjectId(kMaxObjectId - 1);
  int32_t newId = 0;
  EXPECT_TRUE(store.CreateNode(none, &newId));
  EXPECT_EQ(kMaxObjectId, newId);
  // The refused create leaves `newId` as it was but still moves the counter one past the limit.
  // Unlike a create without defaults, it leaves no record behind.
  EXPECT_FALSE(store.CreateNode(none, &newId));
  EXPECT_EQ(kMaxObjectId, newId);
  EXPECT_EQ(1u, store.GetNodeDb().GetCount()) << "the refused record is deleted";
  EXPECT_EQ(kMaxObjectId + 1, store.GetCurrentObjectId());
}

TEST_F(StoreCreate, FormatKindsFromAMap) {
  dw::CAttributeMap map;
  map.SetAt(L"def", L"given");
  map.SetAt(L"dfname", L"A3");
  // This create returns the id itself, and 0 stands for failure, as the font create below shows.
  const uint32_t id = store.CreateDrawformdat(map);
  ASSERT_EQ(1u, id);
  const CDrawformdat* format = store.GetDrawformdatObjectOriginal(1);
  EXPECT_EQ(L"given", format->GetSubAttribute(L"def"));
  EXPECT_EQ(L"A3", format->GetSubAttribute(L"dfname"));
  EXPECT_EQ(format, store.GetDrawformdatObjectOriginal());

  store.ReSetDefManager(MakeDefaults({L"drawfontdat"}));
  EXPECT_EQ(0u, store.CreateDrawfontdat(map));
  EXPECT_TRUE(store.GetDrawfontdatObjectOriginal(2)->GetSubAttribute().empty());
}

TEST_F(StoreCreate, PenRecordsByTypeRange) {
  dw::CAttributeMap map;
  std::map<int32_t, int32_t> typeIds;
  ASSERT_TRUE(store.CreateDrawpendat(3, 5, map, typeIds));
  // Types 3 to 5, both ends included, get ids 1 to 3 in order, so a record's type is its id plus
  // 2.
  EXPECT_EQ((std::map<int32_t, int32_t>{{3, 1}, {4, 2}, {5, 3}}), typeIds);
  for (int32_t id = 1; id <= 3; ++id) {
    const CDrawpendat* pen = store.GetDrawpendatObjectOriginal(id);
    EXPECT_EQ(id + 2, pen->GetSubAttributeInt(L"dpdtype", -1));
    EXPECT_EQ(id + 2, pen->GetSubAttributeInt(L"order", -1));
  }
  EXPECT_EQ(L"5", *map.Lookup(L"dpdtype")) << "the map keeps the entries of the last type";

  typeIds.clear();
  // A range whose end lies before its start makes no record and gives false.
  EXPECT_FALSE(store.CreateDrawpendat(5, 3, map, typeIds));
  EXPECT_TRUE(typeIds.empty());
  EXPECT_EQ(3u, store.GetDrawpendatDb().GetCount());

  store.ReSetDefManager(MakeDefaults({L"drawpendat"}));
  EXPECT_FALSE(store.CreateDrawpendat(1, 1, map, typeIds));
  // The index operator adds a missing entry as 0, so this holds whether the failed type was
  // entered as 0 or not at all.
  EXPECT_EQ(0, typeIds[1]);
}

TEST_F(StoreCreate, ReinstallingTheInstalledManagerKeepsIt) {
  CObDefManager* installed = gpObDefManager;
  // Freeing the old manager before taking the new one would destroy the very object handed in, so
  // the same pointer has to be left alone.
  store.ReSetDefManager(installed);
  EXPECT_EQ(installed, gpObDefManager);
  EXPECT_NE(nullptr, store.CreateNode(none)) << "the manager is still alive and answers";
}

}  // namespace
}  // namespace dw::test
