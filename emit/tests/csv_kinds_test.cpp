// What the attached kinds do beyond the common frame: area groups filled and cut, objects
// without area sets, band groups and their running numbers, the side of a connection, the
// facility's shape columns, placement by span id, and the half-written legacy row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emit/tests/export_fixture.h"

namespace dw::test {
namespace {

// Splits at CRLF only, so a lone line feed inside a quoted value stays within its line. A final
// CRLF adds no empty line, while a last piece without a terminator is still returned.
std::vector<std::string> KindLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    // With no further CRLF the rest of the text is the last line. The step of 2 below then puts
    // start past the size, which ends the loop.
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Every test starts from the same small project: one web W, one route R and one span running from
// node M1 to node M2. The tests attach their own records to it and compare the bytes of the
// exported file.
class KindTest : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    web = Web(0, {{L"webname", L"W"}});
    route = Route(web, {{L"routenum", L"R"}});
    top = Node({{L"mholeno", L"M1"}});
    // The span lies on the x axis from (0,0) to (10,0), so in the side test the sign of a point's
    // y alone tells which side it is on.
    span = Span(top, Node({{L"mholeno", L"M2"}}), route,
                {{L"spno", L"1"}, {L"csx", L"0"}, {L"csy", L"0"}, {L"cex", L"10"}, {L"cey", L"0"}});
  }
  // Exports one kind, selected by `select`, into "out.csv".
  template <class Select>
  int32_t Export(Select select, bool legacy, int32_t callApp = 0) {
    // A new exporter for each call keeps the kind selected by one export from being written again
    // by the next.
    CCsvExport exporter;
    exporter.SetOutputhandle(&log);
    exporter.SetExportWebID({web});
    exporter.SetCallApp(callApp);
    // Rows carry three area groups and, for house connections, two user attributes. The tests
    // store both fewer and more than that to see the filling and the cutting.
    exporter.SetAreaNum(3);
    exporter.SetAttuserNum(2);
    exporter.SetWriteMode(1);
    exporter.SetWebCsv(PathText("out.csv"));
    select(exporter);
    return exporter.ExportOrder(store, legacy);
  }
  std::vector<std::string> DataLines() {
    std::vector<std::string> lines = KindLines(Bytes("out.csv"));
    // Drops the two lines ahead of the data, the second being the column header. The min keeps the
    // start iterator in range when the file has fewer than two lines, and the result is then
    // empty.
    return std::vector<std::string>(lines.begin() + std::min<size_t>(2, lines.size()), lines.end());
  }
  int32_t web = 0, route = 0, top = 0, span = 0;
};

// Two cases look alike but are written differently. A group that has no area set is filled with
// 0,0.0,0.0,0.0, while an area set that exists but lacks values gives plain zeros.
TEST_F(KindTest, AreaGroupsAreFilledToTheCountAndCut) {
  // The store gives a new inflow one empty area set; these start without.
  auto inflow = [&](const wchar_t* order) {
    const int32_t id = IdOf(store.CreateAreaInq(route, {{L"order", order}, {L"arspannum", L"1"}}));
    store.DeleteAreaInqInareaset(id);
    return id;
  };
  const int32_t one = inflow(L"1");
  store.CreateInareaset(one, {{L"iasratiosetnum", L"4"}, {L"iasarea", L""}, {L"iashouser", L"2"}, {L"iashousel", L"3"}});
  const int32_t five = inflow(L"2");
  for (int32_t i = 1; i <= 5; ++i) store.CreateInareaset(five, {{L"iasratiosetnum", std::to_wstring(i)}});
  inflow(L"3");  // no area set: no row
  ASSERT_EQ(0, Export([](CCsvExport& e) { e.ExportAreainq(); }, false));
  std::vector<std::string> lines = DataLines();
  ASSERT_EQ(2u, lines.size());
  // The single set gives 4,0,2,3, its empty area becoming 0, and two filler groups bring the row
  // to three.
  EXPECT_EQ("102,1,\"W\",\"R\",1,\"M1\",\"\",0,0,0,0,0,\"\",4,0,2,3,0,0.0,0.0,0.0,0,0.0,0.0,0.0", lines[0]);
  // Of the five sets only 1, 2 and 3 are written. Their missing areas and house values come out as
  // 0, not 0.0.
  EXPECT_EQ("102,2,\"W\",\"R\",1,\"M1\",\"\",0,0,0,0,0,\"\",1,0,0,0,2,0,0,0,3,0,0,0", lines[1]);
  // One text for the one inflow without a set. It is counted before the legacy export because both
  // exports write to the same log.
  EXPECT_EQ(1, std::count(log.shownTexts.begin(), log.shownTexts.end(), L"*** 地区外流入の面積の取得に失敗しました。"));

  ASSERT_EQ(0, Export([](CCsvExport& e) { e.ExportAreainq(); }, true));
  lines = DataLines();
  ASSERT_EQ(2u, lines.size());
  // In the legacy layout texts have no quotes and most columns have a blank after the comma. The
  // span number and the filler groups have none.
  EXPECT_EQ("102, 1, W, R,1, M1, , 0, 0, 0, 0, 0, , 4, 0, 2, 3,0,0.0,0.0,0.0,0,0.0,0.0,0.0", lines[0]);
}

// The texts are stored as A2, B1, A1 and must come out as A1, A2, B1: by group name first, then by
// order within the group. The second column counts 1, 2, 3 across the groups and does not show the
// stored order.
TEST_F(KindTest, BandTextsByGroupWithRunningNumbersAndModeFlags) {
  const std::wstring spanId = std::to_wstring(span);
  store.CreateDrawbelttx(web, {{L"order", L"2"}, {L"dbtgrname", L"A"}, {L"dbtspanid", spanId}, {L"dbtmode", L"11"}});
  store.CreateDrawbelttx(web, {{L"order", L"1"}, {L"dbtgrname", L"B"}, {L"dbtspanid", spanId}, {L"dbtmode", L"1"}});
  store.CreateDrawbelttx(web, {{L"order", L"1"}, {L"dbtgrname", L"A"}, {L"dbtspanid", L"999"}, {L"dbtmode", L"10"}});
  ASSERT_EQ(0, Export([](CCsvExport& e) { e.ExportBelttx(); }, false));
  std::vector<std::string> lines = DataLines();
  ASSERT_EQ(3u, lines.size());
  // Mode 10 gives the flags 0,1, mode 11 gives 1,1 and mode 1 gives 1,0: the last digit fills the
  // first flag column and the digit before it the second.
  EXPECT_EQ("109,1,\"W\",\"\",,\"\",\"A\",0,0,0,1,\"\"", lines[0]);  // A1: its span is missing
  EXPECT_EQ("109,2,\"W\",\"R\",1,\"M1\",\"A\",0,0,1,1,\"\"", lines[1]);
  EXPECT_EQ("109,3,\"W\",\"R\",1,\"M1\",\"B\",0,0,1,0,\"\"", lines[2]);
  ASSERT_EQ(0, Export([](CCsvExport& e) { e.ExportBelttx(); }, true));
  lines = DataLines();
  ASSERT_EQ(3u, lines.size());
  // For the missing span the legacy layout writes the span number as 0, where the current layout
  // leaves the column empty.
  EXPECT_EQ("109,1, W, ,0, ,A, 0, 0, 0, 1, ", lines[0]);
  EXPECT_EQ("109,3, W, R,1, M1,B, 0, 0, 1, 0, ", lines[2]);
}

// For the straight span only a point with negative y gives 1, and a point on the line gives 0. For
// the arc of radius 10 around (0,0) with direction 0, a point at distance 12 gives 1 and one at
// distance 8 gives 0. Direction 1 swaps the two.
TEST_F(KindTest, SideOfTheInletToItsSpan) {
  const int32_t arc = Span(Node(), Node(), route, {{L"spradt", L"10"}, {L"cx", L"0"}, {L"cy", L"0"}});
  struct Case {
    int32_t span;
    const wchar_t* direction;
    double x, y;
    int32_t side;
  };
  const std::vector<Case> cases = {{span, L"0", 5, -3, 1}, {span, L"0", 5, 3, 0},  {span, L"0", 5, 0, 0},
                                   {arc, L"0", 12, 0, 1},  {arc, L"0", 8, 0, 0},   {arc, L"1", 12, 0, 0},
                                   {arc, L"1", 0, 8, 1}};
  // The lookups are called directly and no export runs, so Bind has to supply the store first.
  CTestExport exporter;
  exporter.Bind(store);
  for (const Case& c : cases) {
    // The arc is shared by its four cases, so its direction must be set before each lookup. The
    // straight span's record is never changed.
    store.GetSpanObjectOriginal(arc)->WriteSubAttribute(L"sparcdir", c.direction);
    const std::wstring spanId = std::to_wstring(c.span);
    // New owners for each case, so that each has exactly the one point created below.
    const int32_t lateral = IdOf(store.CreateLateral(route, {{L"laspanid", spanId}}));
    const int32_t joint = IdOf(store.CreateVjoint(route, {{L"vjspid", spanId}}));
    for (int32_t owner : {lateral, joint})
      store.CreateGeometry(owner, {{L"order", L"1"}, {L"cx", std::to_wstring(c.x)}, {L"cy", std::to_wstring(c.y)}});
    EXPECT_EQ(c.side, exporter.GetLateralDir(lateral)) << c.x << "," << c.y;
    EXPECT_EQ(c.side, exporter.GetVjointDir(joint)) << c.x << "," << c.y;
  }
  // No point is created for this connection, and the answer is -1, which is neither side.
  EXPECT_EQ(-1, exporter.GetLateralDir(IdOf(store.CreateLateral(route, {{L"laspanid", std::to_wstring(span)}}))));
}

// The connection has its span and both points, but its unit id 999 names no record. Calling
// application 1 makes the export read the unit, and the whole export then returns -1 instead of
// leaving columns empty.
TEST_F(KindTest, HouseConnectionWithoutItsUnitFailsThePassInBothLayouts) {
  const int32_t lateral = IdOf(store.CreateLateral(
      route, {{L"order", L"1"}, {L"laspannum", L"1"}, {L"laspanid", std::to_wstring(span)}, {L"launitid", L"999"}}));
  store.CreateGeometry(lateral, {{L"order", L"1"}, {L"cx", L"5"}, {L"cy", L"-3"}});
  store.CreateGeometry(lateral, {{L"order", L"2"}, {L"cx", L"5"}, {L"cy", L"0"}});
  // The failed export replaces nothing: the earlier file at the name stays whole.
  dw::test::WriteWholeFile(folder / "out.csv", "the earlier export\r\n");
  EXPECT_EQ(-1, Export([](CCsvExport& e) { e.ExportLateral(); }, true, 1));
  EXPECT_EQ("the earlier export\r\n", Bytes("out.csv"));
  // Counted from the end of the log, since two more texts follow this one.
  EXPECT_EQ(L"*** 取付管レコードの出力に失敗しました。", log.shownTexts[log.shownTexts.size() - 3]);

  // Emptied so that the positions checked below belong to the second export alone.
  log.shownTexts.clear();
  EXPECT_EQ(-1, Export([](CCsvExport& e) { e.ExportLateral(); }, false, 1));
  EXPECT_EQ("the earlier export\r\n", Bytes("out.csv"));
  const size_t n = log.shownTexts.size();
  // Here a text about the file comes directly before the one about the record.
  EXPECT_EQ(L"*** CSVファイルの処理に失敗しました。", log.shownTexts[n - 4]);
  EXPECT_EQ(L"*** 取付管レコードの出力に失敗しました。", log.shownTexts[n - 3]);
}

// The end point (5,0) has order 2 but is created first, so cex and cey show that points are taken
// by order and not by creation. Of the user attributes a, b and c, the last is cut.
TEST_F(KindTest, HouseConnectionsWithUnitsAndUserAttributes) {
  const int32_t unit = IdOf(store.CreateLaunit({{L"lunum", L"U"}, {L"cx", L""}, {L"cy", L"2"}}));
  for (const wchar_t* name : {L"a", L"b", L"c"}) store.CreateAttuser(unit, {{L"auname", name}});
  const int32_t lateral = IdOf(store.CreateLateral(
      route, {{L"order", L"1"}, {L"laspannum", L"1"}, {L"laspanid", std::to_wstring(span)},
              {L"launitid", std::to_wstring(unit)}, {L"laindist", L""}}));
  store.CreateGeometry(lateral, {{L"order", L"2"}, {L"cx", L"5"}, {L"cy", L"0"}});
  store.CreateGeometry(lateral, {{L"order", L"1"}, {L"cx", L"5"}, {L"cy", L"3"}});
  ASSERT_EQ(0, Export([](CCsvExport& e) { e.ExportLateral(); }, false, 1));
  // KindLines is used here because DataLines would drop the header, which starts with 8 where the
  // data rows start with 108.
  std::vector<std::string> lines = KindLines(Bytes("out.csv"));
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ(0u, lines[1].find("8,order,"));
  EXPECT_NE(std::string::npos, lines[1].find(",ladir,csx,csy,cex,cey,auname1,auname2"));
  EXPECT_EQ("108,1,\"W\",\"R\",1,\"M1\",0,0,0,0,\"\",0,0,0,0,0,\"\",0,0,0,0,0,0,0,\"U\",0,0,0,2,5,0,\"a\",\"b\"", lines[2]);
  ASSERT_EQ(0, Export([](CCsvExport& e) { e.ExportLateral(); }, true, 1));
  // The unit's empty cx stays empty in the legacy row, while the current row above has 0 in that
  // place.
  EXPECT_EQ("108, 1, W, R,1, M1, 0, 0, 0, 0, , 0, 0, 0, 0, 0, , 0, 0, 0, 0, 0, 0, 0, U, 0, 0, , 2, 5, 0, a, b",
            DataLines().at(0));
  // Without the extended layout nothing of the unit is read.
  ASSERT_EQ(0, Export([](CCsvExport& e) { e.ExportLateral(); }, false, 0));
  EXPECT_EQ("108,1,\"W\",\"R\",1,\"M1\",0,0,0,0,\"\",0,0,0,0,0,\"\"", DataLines().at(0));
}

// Shape 0 puts the width P300 in the first size column and drops the height 40. Shape 1 puts the
// width in the second column, and shape 3 adds the height in the third. For shape -1 the layouts
// differ: the current one writes it like shape 0, the legacy one leaves all three columns blank.
TEST_F(KindTest, FacilityShapeDecidesTheSizeColumns) {
  struct Case {
    const wchar_t* shape;
    const char* current;  // columns 10 to 16
    const char* legacy;
  };
  const std::vector<Case> cases = {
      {L"0", ",1,0,\"P300\",\"\",\"\",2,3,", ", 1,0, P300, , , 2, 3,"},
      {L"1", ",1,1,\"\",\"P300\",\"\",2,3,", ", 1,1, , P300, , 2, 3,"},
      {L"3", ",1,3,\"\",\"P300\",\"40\",2,3,", ", 1,3, , P300, 40, 2, 3,"},
      {L"-1", ",1,-1,\"P300\",\"\",\"\",2,3,", ", 1,-1, , , , 2, 3,"},
      {nullptr, ",,,\"\",\"\",\"\",,,", ", , , , , , , ,"},  // facility missing
  };
  for (const Case& c : cases) {
    // Removes the placement of the previous case, so that the first data line belongs to this one.
    store.GetIntPosDb().Clear();
    // An id that no facility has, kept when the case gives no shape.
    int32_t facility = 999;
    if (c.shape != nullptr)
      facility = IdOf(store.CreateInters({{L"ittype", L"1"}, {L"shape", c.shape}, {L"inwidth", L"P300"},
                                          {L"inheight", L"40"}, {L"itcol", L"2"}, {L"itrow", L"3"}}));
    store.CreateIntPos(facility, route, {{L"order", L"1"}, {L"ipspanid", std::to_wstring(span)}});
    ASSERT_EQ(0, Export([](CCsvExport& e) { e.ExportInters(); }, false));
    // The zeros on both sides tie the fragment to its place in the row, so a column too many or
    // too few makes the search fail.
    EXPECT_NE(std::string::npos, DataLines().at(0).find(std::string(",0,0") + c.current + "0,0,"))
        << DataLines().at(0);
    // The placement stores the span's id but no span number, so the number is 0 while M1 is still
    // found.
    EXPECT_EQ(0u, DataLines().at(0).find("106,1,\"W\",\"R\",0,\"M1\","));  // placed by span id
    ASSERT_EQ(0, Export([](CCsvExport& e) { e.ExportInters(); }, true));
    EXPECT_NE(std::string::npos, DataLines().at(0).find(std::string(", 0, 0") + c.legacy + " 0, 0,"))
        << DataLines().at(0);
  }
}

}  // namespace
}  // namespace dw::test
