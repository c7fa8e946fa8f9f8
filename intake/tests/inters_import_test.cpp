// Underground facilities read from keyed-CSV files: the facility and its crossing created with
// the accepted values, updates that take other ranges, the position lock of calling code 1, the
// plan points, and the delete step with the facilities left without a crossing.
#include <string>

#include "intake/import_values.h"
#include "intake/tests/route_object_fixture.h"

namespace dw::test {
namespace {

using namespace dw::intake;

const std::wstring kIntersKeys =
    L"6,order,webname,routenum,spno,mholeno,ipdistdir,ipindist,iphilevel,ipinhi,ittype,shape,spsecrecname,inwidth,"
    L"inheight,itcol,itrow,iptgap,ipbgap,widthdefflg,ipprofiledefflg,defbase,ipdrawflg,ipouttext\n";

class IntersImportTest : public RouteObjectTest {
 protected:
  void SetUp() override {
    RouteObjectTest::SetUp();
    GiveSpansPlanPositions();
  }
  // A facility and its crossing on the route; the crossing's id.
  int32_t Crossing(int32_t onRoute, int32_t order, int32_t facility = 0, KeyValueArray pairs = {}) {
    if (facility == 0) facility = IdOf(store.CreateInters({CKeyValue(L"order", std::to_wstring(order))}));
    pairs.emplace_back(L"order", std::to_wstring(order));
    return IdOf(store.CreateIntPos(onRoute, facility, pairs));
  }
  int32_t FacilityOf(int32_t crossing) {
    return static_cast<int32_t>(store.GetIntPosObjectOriginal(crossing)->GetObj2Id());
  }
  static auto Mode(int32_t mode, int32_t callApp = 0, bool remove = false) {
    return [=](CCsvImport& importer) {
      importer.SetImportMode(mode);
      importer.SetCallApp(callApp);
      importer.ImportInters();
      if (remove) importer.DelteInters();
    };
  }
};

TEST_F(IntersImportTest, ACreationMakesTheFacilityAndItsCrossing) {
  Crossing(route, 1);
  // Shape empty: a width facility of shape 4; flags of any value are 1; 0 columns are accepted.
  ASSERT_EQ(Import(kIntersKeys + L"106,9,W,1,2,,1,12,1,8.5,2,,,0.6,0.3,0,1,0.1,0.2,5,0,1,7,gas\n", Mode(0)), 0);
  const IdList news = NewIds();
  ASSERT_EQ(news.size(), 2u);
  const CInters* facility = store.GetIntersObjectOriginal(news.front());
  const CIntPos* point = store.GetIntPosObjectOriginal(news.back());
  ASSERT_NE(facility, nullptr);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->GetObj1Id(), static_cast<uint32_t>(route));
  EXPECT_EQ(point->GetObj2Id(), static_cast<uint32_t>(news.front()));
  EXPECT_EQ(Attr(facility, L"order"), L"2");
  EXPECT_EQ(Attr(point, L"order"), L"2");
  EXPECT_EQ(Attr(facility, L"shape"), L"4");
  EXPECT_EQ(Attr(facility, L"inwidth"), L"0.6000000000000");
  EXPECT_EQ(Attr(facility, L"inheight"), L"");  // only shape 3 has a height
  EXPECT_EQ(Attr(facility, L"itcol"), L"0");
  EXPECT_EQ(Attr(facility, L"ittgap"), L"0.1000000000000");
  EXPECT_EQ(Attr(facility, L"ithilevel"), L"1");
  EXPECT_EQ(Attr(point, L"ipspannum"), L"2");
  EXPECT_EQ(Attr(point, L"ipindist"), L"12.0000000000000");
  EXPECT_EQ(Attr(point, L"widthdefflg"), L"1");
  EXPECT_EQ(Attr(point, L"ipprofiledefflg"), L"0");
  EXPECT_EQ(Attr(point, L"ipdrawflg"), L"1");
  EXPECT_EQ(Attr(point, L"ipouttext"), L"gas");
  EXPECT_EQ(Count(Message(IDS_NEW_INTERS, L"W:W No.2")), 1u);

  // Shape 0 names a section code, kept although the catalogue lacks it.
  ASSERT_EQ(Import(kIntersKeys + L"106,0,W,1,1,,,,,,,0,K-300,0.6,,,,,,,,,,\n", Mode(1)), 0);
  const CInters* coded = store.GetIntersObjectOriginal(NewIds().front());
  EXPECT_EQ(Attr(coded, L"shape"), L"0");
  EXPECT_EQ(Attr(coded, L"inwidth"), L"K-300");
  EXPECT_EQ(Count(Message(IDS_NO_SECTION, L"K-300")), 1u);
}

TEST_F(IntersImportTest, AnUpdateTakesItsOwnRangesAndReportsATwiceNamedCrossing) {
  const int32_t crossing = Crossing(route, 1, 0, {{L"ipindist", L"2.0000000000000"}, {L"widthdefflg", L"0"}});
  const int32_t facility = FacilityOf(crossing);
  store.GetIntersObjectOriginal(facility)->WriteSubAttribute(L"itcol", L"2");
  store.GetIntersObjectOriginal(facility)->WriteSubAttribute(L"shape", L"3");
  ASSERT_EQ(Import(kIntersKeys + L"106,1,W,1,,N1,,2,3,,,,,0.8,0.5,0,,0.4,,5,,,,\n"
                                 L"106,1,W,1,,N1,,,,,,,,,0.7,,,,,,,,,\n",
                   Mode(1)),
            0);
  const CInters* stored = store.GetIntersObjectOriginal(facility);
  const CIntPos* point = store.GetIntPosObjectOriginal(crossing);
  EXPECT_EQ(Attr(point, L"widthdefflg"), L"0");  // 5 is no flag on update
  EXPECT_EQ(Attr(stored, L"itcol"), L"2");       // 0 columns are refused on update
  EXPECT_EQ(Attr(stored, L"inwidth"), L"0.8000000000000");
  EXPECT_EQ(Attr(stored, L"inheight"), L"0.7000000000000");
  EXPECT_EQ(Attr(point, L"iphilevel"), L"3");
  EXPECT_EQ(Attr(stored, L"ithilevel"), L"3");
  EXPECT_EQ(Attr(stored, L"ittgap"), L"0.4000000000000");
  for (const std::wstring& line : log.shownTexts) EXPECT_EQ(line.find(L"2.000000 -> 2.000000"), std::wstring::npos);
  EXPECT_EQ(Count(Message(IDS_UP_INHEIGHT, L"W:W No.1", L" 0.500000 -> 0.700000 ")), 1u);
  EXPECT_EQ(Count(Message(IDS_INTERS_TWICE, L"1")), 1u);
  EXPECT_TRUE(NewIds().empty());
}

TEST_F(IntersImportTest, WithCallingCodeOneCrossingsArePlacedAndExistingOnesStayPut) {
  ASSERT_EQ(Import(kIntersKeys + L"106,1,W,1,2,,,20,,,,1,,0.3,,,,,,,,,,\n", Mode(1, 1)), 0);
  const IdList news = NewIds();
  ASSERT_EQ(news.size(), 4u);  // facility, its two ends, crossing
  const int32_t crossing = news.back();
  const CIntPos* point = store.GetIntPosObjectOriginal(crossing);
  EXPECT_EQ(Attr(point, L"cx"), L"80.0000000000000");
  EXPECT_EQ(Attr(point, L"cy"), L"20.0000000000000");
  // The ends lie 1.5 across the span, the first to the left of the flow.
  dw::RecordPtrList<CGeometry> ends;
  ASSERT_TRUE(store.GetGeometryObjectList(news.front(), ends));
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(Attr(ends.front(), L"cx"), L"80.0000000000000");
  EXPECT_EQ(Attr(ends.front(), L"cy"), L"21.5000000000000");
  EXPECT_EQ(Attr(ends.back(), L"cy"), L"18.5000000000000");

  // Another span for the existing crossing: refused, nothing applied, still named by the file.
  ASSERT_EQ(Import(kIntersKeys + L"106,1,W,1,1,,,30,,,,,,,,,,,,,,,,moved\n", Mode(1, 1, true)), 0);
  EXPECT_EQ(Count(Message(IDS_INTERS_LOCKED, L"1")), 1u);
  EXPECT_EQ(Attr(point, L"ipindist"), L"20.0000000000000");
  EXPECT_EQ(Attr(point, L"ipouttext"), L"");
  EXPECT_TRUE(DeletedIds().empty());
}

TEST_F(IntersImportTest, TheDeleteStepDropsFacilitiesNoCrossingOfTheWebUsesAnyMore) {
  const int32_t named = Crossing(route, 1);
  const int32_t shared = FacilityOf(named);
  const int32_t sibling = Crossing(route, 2, shared);
  const int32_t lone = Crossing(route, 3);
  const int32_t loneFacility = FacilityOf(lone);
  ASSERT_EQ(Import(kIntersKeys + L"106,1,W,1,1,,,,,,,,,,,,,,,,,,,\n", Mode(1, 0, true)), 0);
  EXPECT_EQ(DeletedIds(), (IdList{sibling, lone}));
  EXPECT_NE(store.GetIntersObjectOriginal(shared), nullptr);
  EXPECT_EQ(store.GetIntersObjectOriginal(loneFacility), nullptr);

  // With calling code 1 the facilities stay.
  const int32_t other = Crossing(route, 2);
  const int32_t otherFacility = FacilityOf(other);
  ASSERT_EQ(Import(kIntersKeys + L"106,1,W,1,1,,,,,,,,,,,,,,,,,,,\n", Mode(1, 1, true)), 0);
  EXPECT_EQ(DeletedIds(), IdList{other});
  EXPECT_NE(store.GetIntersObjectOriginal(otherFacility), nullptr);
}

}  // namespace
}  // namespace dw::test
