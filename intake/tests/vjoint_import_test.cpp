// Vacuum joints read from keyed-CSV files: only for calling code 1, created with their ends, valve
// unit and user attributes placed across the span, repositioned only when moved, and deleted
// with their ends.
#include <string>

#include "intake/import_values.h"
#include "intake/tests/route_object_fixture.h"

namespace dw::test {
namespace {

using namespace dw::intake;

const std::wstring kVjointKeys =
    L"11,order,webname,routenum,spno,mholeno,vjindist,vjspinv,vjsecrecname,vjdrawflg,vjouttext,vjleng,vjvuinv,vucode,"
    L"vudepth,vuhi,vunum,vuhouse,ladir,csx,csy,cex,cey,auname1,auname2\n";

// Order, span number, distance, invert, draw flag, length, side; the file's coordinates are
// always 1,2,3,4 and must not be read.
std::wstring JointLine(const std::wstring& order, const std::wstring& spno, const std::wstring& distance,
                       const std::wstring& invert, const std::wstring& draw, const std::wstring& length,
                       const std::wstring& side, const std::wstring& names = L",") {
  return L"111," + order + L",W,1," + spno + L",," + distance + L"," + invert + L",," + draw + L",," + length +
         L",8.5,2,1.2,10,V-1,3," + side + L",1,2,3,4," + names + L"\n";
}

class VjointImportTest : public RouteObjectTest {
 protected:
  void SetUp() override {
    RouteObjectTest::SetUp();
    GiveSpansPlanPositions();
  }
  static auto Mode(int32_t mode, int32_t callApp = 1, bool remove = false) {
    return [=](CCsvImport& importer) {
      importer.SetImportMode(mode);
      importer.SetCallApp(callApp);
      importer.SetAttuserNum(2);
      importer.ImportVjoint();
      if (remove) importer.DelteVjoint();
    };
  }
  IdList JointsOf(int32_t onRoute) {
    IdList ids;
    store.GetVjointIdList(onRoute, ids);
    return ids;
  }
  std::wstring Ends(int32_t joint) {
    std::wstring text;
    dw::RecordPtrList<CGeometry> ends;
    store.GetGeometryObjectList(joint, ends);
    for (const CGeometry* end : ends)
      text += Attr(end, L"order") + L":" + Attr(end, L"cx") + L"," + Attr(end, L"cy") + L" ";
    return text;
  }
  const CVacunit* UnitOf(int32_t joint) {
    return store.GetVacunitObjectOriginal(store.GetVjointObjectOriginal(joint)->GetSubAttributeInt(L"vjinletid", 0));
  }
};

TEST_F(VjointImportTest, OnlyCallingCodeOneReadsJointsAndPlacesThemAcrossTheSpan) {
  // Other calling codes read no joint: a run of joints alone takes nothing and is refused.
  ASSERT_EQ(Import(kVjointKeys + JointLine(L"4", L"1", L"10", L"9", L"2", L"3", L"1", L"n1,n2"), Mode(1, 0)), -1);
  EXPECT_TRUE(JointsOf(route).empty());

  ASSERT_EQ(Import(kVjointKeys + JointLine(L"4", L"1", L"10", L"9", L"2", L"3", L"1", L"n1,n2"), Mode(1)), 0);
  const IdList ids = JointsOf(route);
  ASSERT_EQ(ids.size(), 1u);
  const CVjoint* joint = store.GetVjointObjectOriginal(ids.front());
  EXPECT_EQ(Attr(joint, L"order"), L"1");
  EXPECT_EQ(Attr(joint, L"vjdrawflg"), L"1");
  EXPECT_EQ(Attr(joint, L"vjspid"), std::to_wstring(span1));
  // Length 3 to the right of the flow at 10 along span 1.
  EXPECT_EQ(Ends(ids.front()), L"1:20.0000000000000,17.0000000000000 2:20.0000000000000,20.0000000000000 ");
  EXPECT_EQ(Attr(UnitOf(ids.front()), L"cy"), L"17.0000000000000");
  EXPECT_EQ(Attr(UnitOf(ids.front()), L"vunum"), L"V-1");
  IdList users;
  EXPECT_TRUE(store.GetAttuserIdList(ObjectIdOf(*UnitOf(ids.front())), users));
  EXPECT_EQ(users.size(), 2u);
  EXPECT_EQ(NewIds().size(), 6u);  // joint, two ends, unit, two user attributes
}

TEST_F(VjointImportTest, AnUpdateRepositionsOnlyAMovedJoint) {
  ASSERT_EQ(Import(kVjointKeys + JointLine(L"0", L"1", L"10", L"9", L"0", L"3", L"0"), Mode(1)), 0);
  const int32_t id = JointsOf(route).front();
  const std::wstring placed = Ends(id);
  ASSERT_EQ(Import(kVjointKeys + JointLine(L"1", L"1", L"10", L"9.5", L"2", L"3", L"0"), Mode(1)), 0);
  EXPECT_EQ(Count(Message(IDS_UP_VJSPINV, L"W:W No.1", L" 9.000000 -> 9.500000 ")), 1u);
  EXPECT_EQ(Attr(store.GetVjointObjectOriginal(id), L"vjdrawflg"), L"0");  // 2 is no flag on update
  EXPECT_EQ(Ends(id), placed);
  EXPECT_TRUE(ChangedIds().empty());

  ASSERT_EQ(Import(kVjointKeys + JointLine(L"1", L"1", L"40", L"", L"", L"3", L"0"), Mode(1)), 0);
  EXPECT_EQ(Ends(id), L"1:50.0000000000000,23.0000000000000 2:50.0000000000000,20.0000000000000 ");
  EXPECT_EQ(ChangedIds(), (IdList{id, ObjectIdOf(*UnitOf(id))}));
}

TEST_F(VjointImportTest, TheDeleteStepTakesTheJointsEndsWithIt) {
  ASSERT_EQ(Import(kVjointKeys + JointLine(L"0", L"1", L"10", L"9", L"0", L"3", L"0") +
                       JointLine(L"0", L"2", L"10", L"9", L"0", L"3", L"0"),
                   Mode(1)),
            0);
  ASSERT_EQ(Import(kVjointKeys + JointLine(L"2", L"2", L"10", L"", L"", L"3", L"0"), Mode(1, 1, true)), 0);
  EXPECT_EQ(JointsOf(route).size(), 1u);
  EXPECT_EQ(DeletedIds().size(), 3u);
}

}  // namespace
}  // namespace dw::test
