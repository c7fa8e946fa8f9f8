// Inflows from outside the district and outflows to outside it read from keyed-CSV files: the
// area groups matched to the area sets on update and on creation, the disposal type's choice of
// area or households, and the delete step with the area sets.
#include <iterator>
#include <map>
#include <string>

#include "intake/import_values.h"
#include "intake/tests/route_object_fixture.h"

namespace dw::test {
namespace {

using namespace dw::intake;

const std::wstring kAreaInqKeys =
    L"2,order,webname,routenum,spno,mholeno,arsecrecname,arinv,arsecdefflg,artlsetflg,ararrivetime,arlength,arouttext,"
    L"iasratiosetnum1,iasarea1,iashouser1,iashousel1,iasratiosetnum2,iasarea2,iashouser2,iashousel2,"
    L"iasratiosetnum3,iasarea3,iashouser3,iashousel3\n";
const std::wstring kAreaOutqKeys =
    L"13,order,webname,routenum,spno,mholeno,aosecrec,aoinv,aosecdefflg,aoouttext,"
    L"oasratiosetnum1,oasarea1,oashouser1,oashousel1,oasratiosetnum2,oasarea2,oashouser2,oashousel2\n";

class AreaFlowImportTest : public RouteObjectTest {
 protected:
  int32_t AreaInq(int32_t onRoute, int32_t order, KeyValueArray pairs = {}) {
    pairs.emplace_back(L"order", std::to_wstring(order));
    return IdOf(store.CreateAreaInq(onRoute, pairs));
  }
  // Coefficient-set number -> "area/right/left" of the object's area sets.
  std::map<int32_t, std::wstring> InSets(int32_t owner) {
    std::map<int32_t, std::wstring> sets;
    IdList ids;
    store.GetInareasetIdList(owner, ids);
    for (int32_t id : ids) {
      const CInareaset* set = store.GetInareasetObjectOriginal(id);
      sets[set->GetSubAttributeInt(L"iasratiosetnum", 0)] =
          Attr(set, L"iasarea") + L"/" + Attr(set, L"iashouser") + L"/" + Attr(set, L"iashousel");
    }
    return sets;
  }
  int32_t InSetId(int32_t owner, int32_t number) {
    IdList ids;
    store.GetInareasetIdList(owner, ids);
    for (int32_t id : ids)
      if (store.GetInareasetObjectOriginal(id)->GetSubAttributeInt(L"iasratiosetnum", 0) == number) return id;
    return 0;
  }
  IdList AreaInqsOf(int32_t ofWeb) {
    IdList ids;
    store.GetAreaInqIdListFromWeb(ofWeb, ids);
    return ids;
  }
  static auto Inflows(int32_t mode, bool remove = false) {
    return [=](CCsvImport& importer) {
      importer.SetImportMode(mode);
      importer.ImportAreainq();
      if (remove) importer.DelteAreainq();
    };
  }
};

// Sets 1 and 2 on the object; groups (1, 100), (2, 0), (3, 50) in a sanitary web.
TEST_F(AreaFlowImportTest, AnUpdateFillsDropsAndAddsAreaSetsByCoefficientSet) {
  for (bool setThreeExists : {false, true}) {
    SCOPED_TRACE(setThreeExists);
    if (setThreeExists) store.CreateRaitoSet({CKeyValue(L"rtnumber", L"3")});
    const int32_t id = AreaInq(route, 1);
    ASSERT_NE(InSetId(id, 1), 0);  // the store's default set
    const int32_t two = IdOf(store.CreateInareaset(id, {{L"iasratiosetnum", L"2"}, {L"iasarea", L"5"}}));
    ASSERT_EQ(Import(kAreaInqKeys + L"102,1,W,1,1,,,,,,,,,1,100,7,7,2,0,,,3,50,,\n", Inflows(1)), 0);

    std::map<int32_t, std::wstring> expected{{1, L"100.0000000000000/7.0000000000000/7.0000000000000"}};
    if (setThreeExists) expected[3] = L"50.0000000000000//";
    EXPECT_EQ(InSets(id), expected);  // the house counts are kept in a sanitary web too
    EXPECT_EQ(Count(Message(IDS_UP_AREAINQ_AREA, L"W:W No.1-1", L" 0.000000 -> 100.000000 ")), 1u);
    // The emptied set goes quietly and stays off the deleted list.
    EXPECT_FALSE(Has(DeletedIds(), two));
    for (const std::wstring& line : log.shownTexts) EXPECT_EQ(line.find(L"No.1-2"), std::wstring::npos) << line;
    if (setThreeExists) {
      EXPECT_EQ(Count(Message(IDS_NEW_AREAINQ_SET, L"W:W No.1-3")), 1u);
      EXPECT_TRUE(Has(NewIds(), InSetId(id, 3)));
    } else {
      EXPECT_EQ(Count(Message(IDS_NO_RATIOSET, L"3")), 1u);
    }
    EXPECT_TRUE(ChangedIds().empty());
    ASSERT_TRUE(store.DeleteAreaInqInareaset(id));
    ASSERT_TRUE(store.DeleteAreaInqObject(id));
  }
}

TEST_F(AreaFlowImportTest, AnObjectsOnlyAreaSetIsUpdatedNotDropped) {
  const int32_t id = AreaInq(route, 1);
  store.GetInareasetObjectOriginal(InSetId(id, 1))->WriteSubAttribute(L"iasarea", L"4");
  ASSERT_EQ(Import(kAreaInqKeys + L"102,1,W,1,1,,,,,,,,,1,0,,\n", Inflows(1)), 0);
  EXPECT_EQ(InSets(id), (std::map<int32_t, std::wstring>{{1, L"0.0000000000000//"}}));
}

TEST_F(AreaFlowImportTest, ACreationReplacesTheDefaultSetWithTheLinesGroups) {
  store.CreateRaitoSet({CKeyValue(L"rtnumber", L"3")});
  ASSERT_EQ(Import(kAreaInqKeys + L"102,9,W,1,2,,C1,12.5,2,6,30,120,leader,2,30,,,3,40,,,,,,\n", Inflows(0)), 0);
  const IdList ids = AreaInqsOf(web);
  ASSERT_EQ(ids.size(), 1u);
  const int32_t id = ids.front();
  EXPECT_EQ(InSets(id), (std::map<int32_t, std::wstring>{{2, L"30.0000000000000//"}, {3, L"40.0000000000000//"}}));
  // The store's default set was made with the object and goes through the deleted list.
  const IdList deleted = DeletedIds();
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(store.GetInareasetObjectOriginal(deleted.front()), nullptr);
  EXPECT_TRUE(Has(NewIds(), id));
  EXPECT_TRUE(Has(NewIds(), InSetId(id, 2)));
  const CAreaInq* made = store.GetAreaInqObjectOriginal(id);
  EXPECT_EQ(Attr(made, L"order"), L"1");
  EXPECT_EQ(Attr(made, L"arspanid"), std::to_wstring(span2));
  EXPECT_EQ(Attr(made, L"arsecrecname"), L"C1");
  EXPECT_EQ(Attr(made, L"arinv"), L"12.5000000000000");
  EXPECT_EQ(Attr(made, L"arsecdefflg"), L"1");
  EXPECT_EQ(Attr(made, L"artlsetflg"), L"");  // 6 is no inheritance flag
  EXPECT_EQ(Attr(made, L"arlength"), L"120.0000000000000");
  EXPECT_EQ(Count(Message(IDS_NEW_AREAINQ, L"W:W No.1")), 1u);

  // A line with a group of number 1 fills the default set; a line without groups keeps it.
  ASSERT_EQ(Import(kAreaInqKeys + L"102,0,W,1,1,,,,,,,,,1,8,,\n102,0,W,1,1,,,,,,,,\n", Inflows(0)), 0);
  const IdList all = AreaInqsOf(web);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(InSets(*std::next(all.begin())), (std::map<int32_t, std::wstring>{{1, L"8.0000000000000//"}}));
  EXPECT_EQ(InSets(all.back()), (std::map<int32_t, std::wstring>{{1, L"//"}}));
  EXPECT_TRUE(DeletedIds().empty());
}

// What the file holds is kept whatever the web's type: an agricultural web's areas and a
// sanitary web's households are no less the engineer's.
TEST_F(AreaFlowImportTest, AreasAndHouseholdsAreKeptInWebsOfEveryType) {
  const int32_t rural = Web(L"R", 1);
  const int32_t ruralRoute = Route(rural, L"1");
  Span(Node(L"R1"), Node(L"R2"), ruralRoute, {{L"spno", L"1"}});
  const auto outflows = [](CCsvImport& importer) { importer.ImportAreaoutq(); };
  ASSERT_EQ(Import(kAreaOutqKeys + L"113,0,R,1,1,,,,,,2,500,3,4,,,,\n113,0,W,1,1,,,,,,2,500,3,4,,,,\n", outflows), 0);
  std::map<std::wstring, std::wstring> byWeb;
  for (const CAreaOutq* outflow : store.GetAreaOutqDb()) {
    IdList sets;
    ASSERT_TRUE(store.GetOutareasetIdList(ObjectIdOf(*outflow), sets));
    ASSERT_EQ(sets.size(), 1u);  // the default set 1 is dropped for set 2
    const COutareaset* set = store.GetOutareasetObjectOriginal(sets.front());
    byWeb[Attr(store.GetWebObjectOriginal(static_cast<int32_t>(store.GetRouteObjectOriginal(
                   static_cast<int32_t>(outflow->GetRouteId()))->GetWebId())),
               L"webname")] = Attr(set, L"oasratiosetnum") + L":" + Attr(set, L"oasarea") + L"/" +
                              Attr(set, L"oashouser") + L"/" + Attr(set, L"oashousel");
  }
  EXPECT_EQ(byWeb, (std::map<std::wstring, std::wstring>{
                       {L"R", L"2:500.0000000000000/3.0000000000000/4.0000000000000"},
                       {L"W", L"2:500.0000000000000/3.0000000000000/4.0000000000000"}}));
}

TEST_F(AreaFlowImportTest, TheDeleteStepRemovesEveryUnnamedInflowWithItsAreaSets) {
  std::vector<int32_t> inW;
  for (int32_t order = 1; order <= 5; ++order) inW.push_back(AreaInq(route, order));
  const int32_t inS = AreaInq(stormRoute, 1);
  ASSERT_EQ(Import(kAreaInqKeys + L"102,2,W,1,1,,,,,,,,\n102,4,W,1,2,,,,,,,,\n", Inflows(1, true)), 0);
  EXPECT_EQ(AreaInqsOf(web), (IdList{inW[1], inW[3]}));
  EXPECT_TRUE(AreaInqsOf(stormWeb).empty());
  const IdList deleted = DeletedIds();
  for (int32_t gone : {inW[0], inW[2], inW[4], inS}) EXPECT_TRUE(Has(deleted, gone)) << gone;
  EXPECT_EQ(deleted.size(), 8u);  // four inflows and their four sets
  EXPECT_EQ(store.GetInareasetDb().GetCount(), 2u);
}

TEST_F(AreaFlowImportTest, AnInflowWithoutAreaSetsStopsTheDeleteStep) {
  const int32_t bare = AreaInq(stormRoute, 1);
  ASSERT_TRUE(store.DeleteAreaInqInareaset(bare));
  EXPECT_EQ(Import(kAreaInqKeys, Inflows(1, true)), -1);
  EXPECT_EQ(Count(Message(IDS_AREAINQ_SETS_DELETE_FAILED)), 1u);
  EXPECT_NE(store.GetAreaInqObjectOriginal(bare), nullptr);
}

}  // namespace
}  // namespace dw::test
