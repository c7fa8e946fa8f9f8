// House connections read from keyed-CSV files: the plain connection, the inlet unit, user
// attributes and plan points of calling code 1, repositioning on update, and the delete step.
#include <string>

#include "emit/csv_export.h"
#include "intake/import_values.h"
#include "intake/tests/route_object_fixture.h"

namespace dw::test {
namespace {

using namespace dw::intake;

// A data line carries its values in this column order behind code 108, where the key row has 8.
// LateralLine counts its commas against this row, so a column added or moved here must be added or
// moved there too, or later values land under the wrong names.
const std::wstring kLateralKeys =
    L"8,order,webname,routenum,spno,mholeno,ladistdir,laindist,lahilevel,lainhi,lasecrecname,latgap,labgap,"
    L"lawidthdefflg,laprofiledefflg,ladrawflg,laouttext,laleng,laslant,lainletcover,lainletinv,lucode,ludepth,luhi,"
    L"lunum,luhouse,ladir,csx,csy,cex,cey,auname1,auname2,auname3,auname4,auname5\n";

// The values after the code: order, span number, distance, "lahilevel", length, side, the four
// coordinates and the user-attribute names.
std::wstring LateralLine(const std::wstring& order, const std::wstring& spno, const std::wstring& distance,
                         const std::wstring& hilevel, const std::wstring& length, const std::wstring& side,
                         const std::wstring& coords, const std::wstring& names) {
  // The nine commas after the level leave the eight columns from lainhi to laouttext empty, so the
  // length lands under laleng. The coordinates must bring three commas of their own and the names
  // four, even with nothing given: ",,," is four empty coordinates.
  return L"108," + order + L",W,1," + spno + L",," + L"0," + distance + L"," + hilevel + L",,,,,,,,," + length +
         L",0.02,1.2,9.5,3,1.1,10.5,U-1,2," + side + L"," + coords + L"," + names + L"\n";
}

class LateralImportTest : public RouteObjectTest {
 protected:
  // Placement is reckoned from the spans' plan positions. The expected points below fit span 1
  // starting at (10, 20) and span 2 at (60, 20), both running towards larger x.
  void SetUp() override {
    RouteObjectTest::SetUp();
    GiveSpansPlanPositions();
  }
  // The settings are captured by value because the returned function runs later, inside Import,
  // when these parameters are gone. Unless told otherwise it takes calling code 1, all five name
  // columns and no delete step.
  static auto Mode(int32_t mode, int32_t callApp = 1, bool remove = false, int32_t users = 5) {
    return [=](CCsvImport& importer) {
      importer.SetImportMode(mode);
      importer.SetCallApp(callApp);
      importer.SetAttuserNum(users);
      importer.ImportLateral();
      if (remove) importer.DelteLateral();
    };
  }
  IdList LateralsOf(int32_t ofWeb) {
    IdList ids;
    store.GetLateralIdListFromWeb(ofWeb, ids);
    return ids;
  }
  // Finds an end by its own order, not by its place in the list: "1" is the inlet end, "2" the end
  // on the main pipe. Null when no end has that order.
  const CPipeObject* End(int32_t lateral, const wchar_t* order) {
    dw::RecordPtrList<CGeometry> ends;
    store.GetGeometryObjectList(lateral, ends);
    for (const CGeometry* end : ends)
      if (Attr(end, L"order") == order) return end;
    return nullptr;
  }
  // Follows the connection's launitid to its unit. The connection is dereferenced, so its id must
  // still be stored.
  const CLaunit* UnitOf(int32_t lateral) {
    return store.GetLaunitObjectOriginal(store.GetLateralObjectOriginal(lateral)->GetSubAttributeInt(L"launitid", 0));
  }
  // Names come in the order of the store's id list, and the tests compare that order as well.
  std::vector<std::wstring> UserNames(int32_t unit) {
    std::vector<std::wstring> names;
    IdList ids;
    store.GetAttuserIdList(unit, ids);
    for (int32_t id : ids) names.push_back(Attr(store.GetAttuserObjectOriginal(id), L"auname"));
    return names;
  }
  std::wstring Point(const CPipeObject* record) { return Attr(record, L"cx") + L"," + Attr(record, L"cy"); }
};

TEST_F(LateralImportTest, ACreationTakesTheLinesCoordinatesOrPlacesTheInletOnTheNamedSide) {
  ASSERT_EQ(Import(kLateralKeys + LateralLine(L"5", L"1", L"10", L"3", L"4", L"0", L"1,30,3,4", L"a,,c,,") +
                       LateralLine(L"0", L"2", L"10", L"1", L"4", L"1", L",,,", L",,,,"),
                   Mode(1)),
            0);
  const IdList ids = LateralsOf(web);
  ASSERT_EQ(ids.size(), 2u);
  // The order in which the web lists its connections is not relied on; only the line with number 5
  // can have left that order on its record.
  const bool givenFirst = Attr(store.GetLateralObjectOriginal(ids.front()), L"order") == L"5";
  const int32_t given = givenFirst ? ids.front() : ids.back();
  const int32_t placed = givenFirst ? ids.back() : ids.front();
  const CLateral* record = store.GetLateralObjectOriginal(given);
  EXPECT_EQ(Attr(record, L"order"), L"5");  // the line's number, free in the web, is kept
  EXPECT_FALSE(store.GetLateralObjectOriginal(placed)->IsSubAttribute(L"order"));  // a line without one makes one without
  EXPECT_EQ(Attr(record, L"lahilevel"), L"");  // 3 is out of range for a connection
  EXPECT_EQ(Attr(record, L"laleng"), L"4.0000000000000");
  EXPECT_EQ(Attr(record, L"laspanid"), std::to_wstring(span1));
  EXPECT_EQ(Point(End(given, L"1")), L"1.0000000000000,30.0000000000000");
  EXPECT_EQ(Point(End(given, L"2")), L"3.0000000000000,4.0000000000000");
  EXPECT_EQ(Point(UnitOf(given)), L"1.0000000000000,30.0000000000000");
  EXPECT_EQ(Attr(UnitOf(given), L"lunum"), L"U-1");
  EXPECT_EQ(Attr(UnitOf(given), L"lucode"), L"3");
  // An empty name makes no attribute on creation, so "a,,c,," leaves two and no gap between them.
  EXPECT_EQ(UserNames(ObjectIdOf(*UnitOf(given))), (std::vector<std::wstring>{L"a", L"c"}));

  // Side 1: the inlet 4 to the right of the flow, the main-pipe end on the span.
  EXPECT_EQ(Attr(store.GetLateralObjectOriginal(placed), L"lahilevel"), L"1");
  // Span 2 starts at x 60, so distance 10 gives x 70; length 4 on side 1 gives y 20 - 4 = 16. The
  // unit sits on the inlet end.
  EXPECT_EQ(Point(End(placed, L"1")), L"70.0000000000000,16.0000000000000");
  EXPECT_EQ(Point(End(placed, L"2")), L"70.0000000000000,20.0000000000000");
  EXPECT_EQ(Point(UnitOf(placed)), L"70.0000000000000,16.0000000000000");

  // Written again by the exporter, by order (the one without first): the placed inlet lies right
  // of the flow, the given one left.
  const std::filesystem::path out = folder / "laterals.csv";
  CCsvExport exporter;
  IdList webs{web};
  exporter.SetExportWebID(webs);
  exporter.SetWriteMode(1);
  exporter.SetCallApp(1);
  exporter.SetOutputhandle(&log);
  exporter.SetWebCsv(TextFromPath(out));  // the one file of batch mode
  exporter.ExportLateral();
  ASSERT_EQ(exporter.ExportOrder(store, false), 0);
  CTestImport lines;
  ASSERT_TRUE(lines.OpenFile(out));
  ASSERT_GT(lines.GetKeyData(8), 0);
  lines.RewindFile();
  std::vector<std::wstring> sides;
  while (lines.ReadCsvData2(108) == 1) sides.push_back(lines.GetCsvData(L"ladir"));
  // The placed inlet at y 16 is below the span's y 20, hence side 1; the given one at y 30 is
  // above it, hence side 0.
  EXPECT_EQ(sides, (std::vector<std::wstring>{L"1", L"0"}));
}

// Three imports in mode 1 act on one connection: the first creates it since none is stored, the
// second alters only its level, the third moves it.
TEST_F(LateralImportTest, OnlyAMoveRepositionsAnUpdatedConnection) {
  ASSERT_EQ(Import(kLateralKeys + LateralLine(L"1", L"1", L"10", L"0", L"4", L"0", L",,,", L",,,,"), Mode(1)), 0);
  const int32_t id = LateralsOf(web).front();
  const int32_t unit = ObjectIdOf(*UnitOf(id));
  ASSERT_EQ(Point(End(id, L"1")), L"20.0000000000000,24.0000000000000");

  ASSERT_EQ(Import(kLateralKeys + LateralLine(L"1", L"1", L"10", L"2", L"4", L"0", L"1,2,3,4", L",,,,"), Mode(1)), 0);
  EXPECT_EQ(Attr(store.GetLateralObjectOriginal(id), L"lahilevel"), L"2");
  // The level was written, yet the connection is not among the changed ids; here only the move
  // below puts it there, together with its unit.
  EXPECT_TRUE(ChangedIds().empty());
  EXPECT_EQ(Point(End(id, L"1")), L"20.0000000000000,24.0000000000000");

  // A new distance on another span: the ends, the unit and the span follow; the file's
  // coordinates are not read.
  ASSERT_EQ(Import(kLateralKeys + LateralLine(L"1", L"2", L"30", L"", L"4", L"0", L"1,2,3,4", L",,,,"), Mode(1)), 0);
  // Span 2 starts at x 60, so distance 30 gives x 90, and side 0 puts the inlet at y 20 + 4 = 24.
  EXPECT_EQ(Point(End(id, L"1")), L"90.0000000000000,24.0000000000000");
  EXPECT_EQ(Point(End(id, L"2")), L"90.0000000000000,20.0000000000000");
  EXPECT_EQ(Point(UnitOf(id)), L"90.0000000000000,24.0000000000000");
  EXPECT_EQ(Attr(store.GetLateralObjectOriginal(id), L"laspanid"), std::to_wstring(span2));
  EXPECT_EQ(ChangedIds(), (IdList{id, unit}));
  EXPECT_EQ(Count(Message(IDS_UP_LAINDIST, L"W:W No.1", L" 10.000000 -> 30.000000 ")), 1u);
}

TEST_F(LateralImportTest, UserAttributesAreRenamedCreatedAndWithTheDeleteFlagTrimmed) {
  ASSERT_EQ(Import(kLateralKeys + LateralLine(L"1", L"1", L"10", L"", L"4", L"0", L",,,", L"a,b,c,,"), Mode(1)), 0);
  const int32_t id = LateralsOf(web).front();
  const int32_t unit = ObjectIdOf(*UnitOf(id));
  struct Case {
    int32_t count;
    bool remove;
    std::wstring names;
    std::vector<std::wstring> expected;
  };
  // The rows build on each other, each starting from the names the row before left, so their order
  // matters. With a count of 2 the third name is not read: "z" leaves "c" in place. Only with the
  // delete flag do the attributes past the count go.
  const Case cases[] = {
      {5, false, L"p,q,,s,t", {L"p", L"q", L"c", L"s", L"t"}},  // an empty name keeps the stored one
      {2, false, L"x,y,z,,", {L"x", L"y", L"c", L"s", L"t"}},
      {2, true, L"m,n,,,", {L"m", L"n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    ASSERT_EQ(Import(kLateralKeys + LateralLine(L"1", L"1", L"10", L"", L"4", L"0", L",,,", c.names),
                     Mode(1, 1, c.remove, c.count)),
              0);
    EXPECT_EQ(UserNames(unit), c.expected);
  }
  // Counts the last import alone: c, s and t, the three names past the count of 2.
  EXPECT_EQ(DeletedIds().size(), 3u);
}

// The line gives a length, coordinates and a name, but with calling code 0 none of them makes a
// record: the connection is the sole new id, with neither length nor unit.
TEST_F(LateralImportTest, CallingCodeZeroReadsOnlyTheConnection) {
  ASSERT_EQ(Import(kLateralKeys + LateralLine(L"0", L"1", L"10", L"1", L"4", L"1", L"1,2,3,4", L"a,,,,"), Mode(0, 0)),
            0);
  const int32_t id = LateralsOf(web).front();
  EXPECT_EQ(NewIds(), IdList{id});
  EXPECT_EQ(Attr(store.GetLateralObjectOriginal(id), L"laleng"), L"");
  EXPECT_EQ(Attr(store.GetLateralObjectOriginal(id), L"launitid"), L"");
}

TEST_F(LateralImportTest, TheDeleteStepTakesTheEndsOfTheConnectionsWithThem) {
  ASSERT_EQ(Import(kLateralKeys + LateralLine(L"1", L"1", L"10", L"", L"4", L"0", L",,,", L",,,,") +
                       LateralLine(L"2", L"1", L"20", L"", L"4", L"0", L",,,", L",,,,"),
                   Mode(1)),
            0);
  // Both ids are taken before the second import, because UnitOf needs the connection that import
  // deletes. The second file names only order 1, which leaves connection 2 to the delete step.
  const int32_t dropped = LateralsOf(web).back();
  const int32_t unit = ObjectIdOf(*UnitOf(dropped));
  ASSERT_EQ(Import(kLateralKeys + LateralLine(L"1", L"1", L"10", L"", L"4", L"0", L",,,", L",,,,"), Mode(1, 1, true)),
            0);
  EXPECT_EQ(LateralsOf(web).size(), 1u);
  EXPECT_EQ(DeletedIds().size(), 3u);  // two ends and the connection
  EXPECT_TRUE(Has(DeletedIds(), dropped));
  EXPECT_NE(store.GetLaunitObjectOriginal(unit), nullptr);  // the inlet unit stays
}

}  // namespace
}  // namespace dw::test
