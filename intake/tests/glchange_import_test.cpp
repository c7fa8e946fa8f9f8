// Ground-level change points read from keyed-CSV files: accepted ranges on creation and update,
// the span number taken from the line, the plan position with calling code 1, order numbers and
// the delete step over every web.
#include <string>

#include "intake/import_values.h"
#include "intake/tests/route_object_fixture.h"

namespace dw::test {
namespace {

using namespace dw::intake;

// Data lines carry 107 and give their values in this key order, so a key added or moved here
// shifts the meaning of each line below.
const std::wstring kGlchangeKeys =
    L"7,order,webname,routenum,spno,mholeno,gldistdir,glindist,glhilevel,glinhi,gltype,glgap,glstationno,glouttext,"
    L"glfixflg\n";

class GlchangeImportTest : public RouteObjectTest {
 protected:
  // The base must build the project first, since the plan positions are given to its spans.
  void SetUp() override {
    RouteObjectTest::SetUp();
    GiveSpansPlanPositions();
  }
  // Callers leave the order out of the pairs, as it is appended here. A failed creation gives id
  // 0.
  int32_t Point(int32_t onRoute, int32_t order, KeyValueArray pairs = {}) {
    pairs.emplace_back(L"order", std::to_wstring(order));
    return IdOf(store.CreateGlChange(onRoute, pairs));
  }
  const CGlChange* PointOf(int32_t id) { return store.GetGlChangeObjectOriginal(id); }
  IdList PointsOf(int32_t ofWeb) {
    IdList ids;
    store.GetGlChangeIdListFromWeb(ofWeb, ids);
    return ids;
  }
  // The returned step captures by copy, so it stays valid after this call. The delete step is
  // requested only with remove set.
  static auto Mode(int32_t mode, int32_t callApp = 0, bool remove = false) {
    return [=](CCsvImport& importer) {
      importer.SetImportMode(mode);
      importer.SetCallApp(callApp);
      importer.ImportGlchange();
      if (remove) importer.DelteGlchange();
    };
  }
};

TEST_F(GlchangeImportTest, ValuesOutsideTheirRangeAreIgnoredOnCreationAndUpdate) {
  const int32_t kept = Point(route, 1, {{L"glfixflg", L"1"}});
  // Mode 0 creates although the line says 1, so the new point gets 2, the next number after the
  // kept one. Its -1, 2, 3 and 0 fall on the four keys expected empty below.
  ASSERT_EQ(Import(kGlchangeKeys + L"107,1,W,1,2,,-1,12.5,2,10.25,3,0.5,No.3,text,0\n", Mode(0)), 0);
  const IdList ids = PointsOf(web);
  ASSERT_EQ(ids.size(), 2u);
  const CGlChange* made = PointOf(ids.back());
  EXPECT_EQ(Attr(made, L"order"), L"2");
  EXPECT_EQ(Attr(made, L"glspannum"), L"2");
  EXPECT_EQ(Attr(made, L"glindist"), L"12.5000000000000");
  EXPECT_EQ(Attr(made, L"glinhi"), L"10.2500000000000");
  EXPECT_EQ(Attr(made, L"glgap"), L"0.5000000000000");
  EXPECT_EQ(Attr(made, L"glstationno"), L"No.3");
  for (const wchar_t* ignored : {L"gldistdir", L"glhilevel", L"gltype", L"glfixflg"})
    EXPECT_EQ(Attr(made, ignored), L"") << ignored;
  EXPECT_EQ(Count(Message(IDS_NEW_GLCHANGE, L"W:W No.2")), 1u);

  ASSERT_EQ(Import(kGlchangeKeys + L"107,2,W,1,2,,1,13,2,,1,,,,0\n", Mode(1)), 0);
  EXPECT_EQ(Attr(made, L"glindist"), L"13.0000000000000");
  EXPECT_EQ(Attr(made, L"gldistdir"), L"1");
  EXPECT_EQ(Attr(made, L"glhilevel"), L"");
  EXPECT_EQ(Attr(made, L"gltype"), L"1");
  EXPECT_EQ(Count(Message(IDS_UP_GLINDIST, L"W:W No.2", L" 12.500000 -> 13.000000 ")), 1u);
  // The refused -1 left the direction empty, and the change line shows an empty stored number as
  // 0.
  EXPECT_EQ(Count(Message(IDS_UP_GLDISTDIR, L"W:W No.2", L" 0 -> 1 ")), 1u);
  EXPECT_EQ(Attr(PointOf(kept), L"glfixflg"), L"1");
}

TEST_F(GlchangeImportTest, ALineWithoutSpanNumberLeavesTheSpanNumberAlone) {
  const int32_t id = Point(route, 1, {{L"glspannum", L"2"}});
  // Both lines leave spno empty and name manhole N1 instead. Number 1 updates the stored point,
  // which keeps its span number 2; number 0 creates a point whose span number stays empty.
  ASSERT_EQ(Import(kGlchangeKeys + L"107,1,W,1,,N1,,5,,,,,,,\n107,0,W,1,,N1,,6,,,,,,,\n", Mode(1)), 0);
  EXPECT_EQ(Attr(PointOf(id), L"glspannum"), L"2");
  EXPECT_EQ(Attr(PointOf(id), L"glindist"), L"5.0000000000000");
  const IdList ids = PointsOf(web);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(Attr(PointOf(ids.back()), L"glspannum"), L"");
}

TEST_F(GlchangeImportTest, WithCallingCodeOneAPointIsPlacedOnItsRoute) {
  ASSERT_EQ(Import(kGlchangeKeys + L"107,1,W,1,1,,,30,,,,,,,\n", Mode(1, 1)), 0);
  const IdList ids = PointsOf(web);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(Attr(PointOf(ids.front()), L"cx"), L"40.0000000000000");
  EXPECT_EQ(Attr(PointOf(ids.front()), L"cy"), L"20.0000000000000");
  // A new span number moves it and lists it as changed; twice in one file is reported.
  ASSERT_EQ(Import(kGlchangeKeys + L"107,1,W,1,2,,,,,,,,,,\n107,1,W,1,2,,,,,,,,,,\n", Mode(1, 1)), 0);
  // The empty glindist keeps the stored 30, so x moves from 40 to 90, which is 30 past the upper
  // node of span 2 at 60.
  EXPECT_EQ(Attr(PointOf(ids.front()), L"cx"), L"90.0000000000000");
  // Two lines named the point, yet it is listed once.
  EXPECT_EQ(ChangedIds(), ids);
  EXPECT_EQ(Count(Message(IDS_GLCHANGE_TWICE, L"1")), 1u);
  // A point that cannot be placed ends the import.
  EXPECT_EQ(Import(kGlchangeKeys + L"107,0,W,1,,N1,,500,,,,,,,\n", Mode(1, 1)), -1);
}

TEST_F(GlchangeImportTest, TheDeleteStepEmptiesTheWebsTheFileDoesNotName) {
  const int32_t named = Point(route, 1);
  const int32_t other = Point(route, 2);
  const int32_t inStorm = Point(stormRoute, 1);
  // The line names only point 1 of web W and carries no values, so being named is enough to keep a
  // point.
  ASSERT_EQ(Import(kGlchangeKeys + L"107,1,W,1,1,,,,,,,,,,\n", Mode(1, 0, true)), 0);
  EXPECT_EQ(PointsOf(web), IdList{named});
  EXPECT_TRUE(PointsOf(stormWeb).empty());
  // The comparison is ordered: the unnamed point of the named web comes before the storm web's.
  EXPECT_EQ(DeletedIds(), (IdList{other, inStorm}));
}

}  // namespace
}  // namespace dw::test
