// The route-level and attached-object blocks of the calculation data list: manholes with their
// inflowing spans and the web's outfall, areas with coefficient sets, area inflows, interceptor
// inflows and the inlets of house connections.
#include "solver/tests/datalist_fixture.h"

namespace dw::test {
namespace {

// The web has three routes, and three spans meet at the upper node of main[1]: main[0], the
// branch's last span and extra[0]. The tests add the records a block needs, switch that block on
// in a CLogData and compare the lines that List reads back.
class DataListBlocks : public DataListTest {
 protected:
  void SetUp() override {
    DataListTest::SetUp();
    // StormRoutes has to run first, because it fills main and branch, and the third route is tied
    // to a node of main.
    StormRoutes();
    // A third route of one span, joining the main route where the branch does.
    extraRoute = Route(L"3");
    extra = Spans(extraRoute, {20.0}, KeyValueArray{CKeyValue(L"calcstylename", L"QR1")});
    // This makes the join: without it main[1] would have two inflowing spans and the manhole test
    // would miss its third inflow line.
    Stored(extra[0])->SetLowerNodeId(Stored(main[1])->GetUpperNodeId());
    int32_t order = 1;
    // StormRoutes has already given orders 1 and 2; they are written again here so that the new
    // route follows them with 3.
    for (int32_t id : {mainRoute, branchRoute, extraRoute})
      store.GetRouteObjectOriginal(id)->WriteSubAttributeInt(L"order", order++);
    store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbendrname", L"OUT");
    Digits();
  }
  CNode* UpperNode(int32_t span) { return store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(span)->GetUpperNodeId())); }

  int32_t extraRoute = 0;
  std::vector<int32_t> extra;
};

// The expected lines are: 0 the heading, 1 main[0], 2 to 4 main[1] with its three inflows, 5
// main[2], 6 the terminal heading, 7 the outfall, 8 the branch's first span.
TEST_F(DataListBlocks, ManholeLinesCarryEachInflowingSpanAndTheOutfallFollows) {
  // Only the branch's last span gets this value, so it must come back in that span's inflow line
  // and nowhere among the other inflows checked.
  Stored(branch[1])->WriteSubAttribute(L"spinminus", L"0.125");
  UpperNode(main[1])->WriteSubAttribute(L"mholeno", L"M-2");
  UpperNode(main[1])->WriteSubAttribute(L"mholefixflg", L"1");  // no code: still not fixed
  CLogData list;
  list.SetNodeOut();
  list.HeaderOut();
  const std::vector<std::wstring> lines = List(list);
  ASSERT_EQ(Heading(dw::solver::IDS_DL_HEAD_MANHOLE), lines[0]);
  const std::vector<std::wstring> heading = Fields(lines[0]);
  const size_t inflowColumn = 14;
  ASSERT_EQ(L"流入行番号", heading[inflowColumn]);

  // The second span of the main route: three inflowing spans in store order.
  const std::vector<std::wstring> second = Fields(lines[2]);
  // Fields 0 to 13 describe the manhole and 14 to 17 the inflow. The comma that ends the line
  // gives an empty 19th field.
  ASSERT_EQ(19u, second.size());
  EXPECT_EQ((std::vector<std::wstring>{L"2", L" 1", L"2", L"", L"非固定", L" M-2"}),
            std::vector<std::wstring>(second.begin(), second.begin() + 6));
  EXPECT_EQ(L"3", second[11]);
  // The inflow fields are a running number, the route number with its leading blank, the span
  // number and the spinminus value, then the empty end. The first inflow is span 1 of route 1,
  // main[0].
  EXPECT_EQ((std::vector<std::wstring>{L"1", L" 1", L"1", L"0.000", L""}),
            std::vector<std::wstring>(second.begin() + 14, second.end()));
  for (size_t i : {3u, 4u}) {
    const std::vector<std::wstring> more = Fields(lines[i]);
    ASSERT_EQ(19u, more.size()) << i;
    // A continuation line leaves the manhole's own fields empty but keeps their commas, so the
    // inflow columns stay aligned.
    for (size_t c = 0; c < inflowColumn; ++c) EXPECT_EQ(L"", more[c]) << i << ' ' << c;
    EXPECT_EQ(std::to_wstring(i - 1), more[inflowColumn]);
  }
  const std::vector<std::wstring> branchInflow = Fields(lines[3]);
  EXPECT_EQ((std::vector<std::wstring>{L"2", L" 2", L"2", L"0.125", L""}),
            std::vector<std::wstring>(branchInflow.begin() + 14, branchInflow.end()));
  EXPECT_EQ(L" 3", Fields(lines[4])[15]);

  // The main route's last span ends the web: its terminal line under its own heading, in the
  // middle of the block, before the branch's lines.
  ASSERT_EQ(Heading(dw::solver::IDS_DL_HEAD_TERMINAL), lines[6]);
  const std::vector<std::wstring> terminal = Fields(lines[7]);
  ASSERT_EQ(17u, terminal.size());
  EXPECT_EQ(L"", terminal[0]);
  EXPECT_EQ(L" OUT", terminal[1]);
  EXPECT_EQ(L"19.200", terminal[8]);
  EXPECT_EQ(L"1", terminal[10]);
  // Fields 13 and 14 name the span that ends at the outfall, here span 3 of route 1.
  EXPECT_EQ(L" 1", terminal[13]);
  EXPECT_EQ(L"3", terminal[14]);
  EXPECT_EQ(L" 2", Fields(lines[8])[1]);
  EXPECT_EQ(L"", lines.back());
}

// The extended layout has 16 fields before the inflow instead of 14; the coordinates stand in
// fields 11 and 12.
TEST_F(DataListBlocks, ExtendedManholeColumnsHaveCoordinatesWith13Decimals) {
  // Only cx is set, so the other coordinate shows what an unset value gives: zero, also with 13
  // decimals although the digit record asks for 3.
  UpperNode(main[0])->WriteSubAttribute(L"cx", L"12.5");
  CLogData list;
  list.SetNodeOut();
  list.XRPout();
  list.HeaderOut();
  const std::vector<std::wstring> lines = List(list);
  EXPECT_EQ(Heading(dw::solver::IDS_DL_HEAD_MANHOLE_EXTENDED), lines[0]);
  const std::vector<std::wstring> first = Fields(lines[1]);
  EXPECT_EQ(L"12.5000000000000", first[11]);
  EXPECT_EQ(L"0.0000000000000", first[12]);
  EXPECT_EQ(17u, first.size()) << "no inflowing span: the line ends after the outflow reduction";
  EXPECT_EQ(21u, Fields(lines[3]).size());
  EXPECT_EQ(16u, Fields(lines[4]).size() - 5) << "continuation: 16 empty fields, then four and the end";
  EXPECT_EQ(Heading(dw::solver::IDS_DL_HEAD_TERMINAL_EXTENDED), lines[6]);
}

// A span gets one line for each coefficient set it has an area in, own or cumulative, in the order
// of the set numbers.
TEST_F(DataListBlocks, AreaLinesPerCoefficientSet) {
  for (const wchar_t* n : {L"2", L"3"})
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", n), CKeyValue(L"rtrainratio", L"0.7")});
  // Set 3 gets only an own area and set 2 below only a cumulative one, so each line must leave the
  // other kind's field empty.
  store.CreateAreaSet(main[0], KeyValueArray{CKeyValue(L"asratiosetnum", L"3"), CKeyValue(L"asarea", L"0.4"),
                                             CKeyValue(L"order", L"7")});
  store.CreateAreatset(main[0], KeyValueArray{CKeyValue(L"atratiosetnum", L"2"), CKeyValue(L"atarea", L"1.25")});
  store.CreateAreatset(main[0], KeyValueArray{CKeyValue(L"atratiosetnum", L"4"), CKeyValue(L"atarea", L"9")});
  CLogData list;
  list.SetAreaOut();
  list.HeaderOut();
  std::vector<std::wstring> lines = List(list);
  ASSERT_EQ(Heading(dw::solver::IDS_DL_HEAD_AREA), lines[0]);
  // Sets 1, 2 and 3 of the main route's first span; the cumulative set 4 is above every set.
  std::vector<std::wstring> one = Fields(lines[1]), two = Fields(lines[2]), three = Fields(lines[3]);
  for (const auto* f : {&one, &two, &three}) ASSERT_EQ(18u, f->size());
  dw::IdList areaIds;
  ASSERT_TRUE(store.GetAreaSetIdList(main[0], areaIds));
  // The first field is the order stored with the span's own area set. It is read from the store
  // here, so the test does not depend on the number the fixture gave it.
  EXPECT_EQ(std::to_wstring(store.GetAreaSetObjectOriginal(areaIds.front())->GetSubAttributeInt(L"order", 0)), one[0]);
  EXPECT_EQ((std::vector<std::wstring>{L" 1", L"1", L"1", L"", L"", L"", L"0.500", L"", L"", L""}),
            std::vector<std::wstring>(one.begin() + 1, one.begin() + 11));
  EXPECT_EQ(L"0.150", one[11]);
  EXPECT_EQ(L"", one[15]);
  EXPECT_EQ(L"2", two[3]);
  // Fields 4 to 10 are the seven coefficients; the rtrainratio of 0.7 given to set 2 appears in
  // field 7.
  EXPECT_EQ(L"0.700", two[7]);
  for (size_t c = 11; c <= 14; ++c) EXPECT_EQ(L"", two[c]) << c;
  EXPECT_EQ(L"1.250", two[15]);
  // Set 2 has no own area record on this span, so there is no order to write.
  EXPECT_EQ(L"", two[0]);
  EXPECT_EQ(L"3", three[3]);
  EXPECT_EQ(L"0.400", three[11]);
  EXPECT_EQ(L"", three[15]);
  EXPECT_EQ(L" 2", Fields(lines[4])[1]) << "then the branch's first span";

  // A vacuum web writes none of the seven coefficients, and its fields keep their places.
  store.GetWebObjectOriginal(web)->SetDisposalType(4);
  CLogData vacuum;
  vacuum.SetAreaOut();
  lines = List(vacuum);
  one = Fields(lines[0]);
  ASSERT_EQ(18u, one.size());
  for (size_t c = 4; c <= 10; ++c) EXPECT_EQ(L"", one[c]) << c;
  EXPECT_EQ(L"0.150", one[11]);
}

TEST_F(DataListBlocks, AreaInflowWritesOneLinePerInflowArea) {
  CAreaInq* inflow = store.CreateAreaInq(branchRoute, KeyValueArray{CKeyValue(L"order", L"4"),
                                                                    CKeyValue(L"arspannum", L"2"),
                                                                    CKeyValue(L"arouttext", L"外")});
  // The inflow comes with its first inflow area; two more follow it.
  IdList areas;
  ASSERT_TRUE(store.GetInareasetIdList(IdOf(inflow), areas));
  // The index below relies on this count: the text values go into the area that came with the
  // inflow, and the two created later must follow it.
  ASSERT_EQ(1u, areas.size());
  CInareaset* first = store.GetInareasetObjectOriginal(areas.front());
  first->WriteSubAttribute(L"iasarea", L"1.5");
  first->WriteSubAttribute(L"iasratiosetnum", L"1");
  for (const wchar_t* area : {L"2.25", L"0.5"})
    store.CreateInareaset(IdOf(inflow), KeyValueArray{CKeyValue(L"iasarea", area), CKeyValue(L"iasratiosetnum", L"1")});
  CLogData list;
  list.SetAreainqOut();
  list.HeaderOut();
  const std::vector<std::wstring> lines = List(list);
  ASSERT_EQ(5u, lines.size());
  EXPECT_EQ(Heading(dw::solver::IDS_DL_HEAD_AREA_INFLOW), lines[0]);
  // The first line carries the inflow's order 4, route 2 and span 2 along with the first area of
  // 1.5.
  EXPECT_EQ(L"4, 2,2,1.500,,0.000,参照しない,0.000,0.000,1,外", lines[1]);
  // Later areas repeat none of the inflow's fields; they fill only their area and coefficient set,
  // with the commas kept.
  EXPECT_EQ(L",,,2.250,,,,,,1,", lines[2]);
  EXPECT_EQ(L",,,0.500,,,,,,1,", lines[3]);
  EXPECT_EQ(L"", lines[4]);
}

// For icsecdefflg 0 means that the section is referred to (参照する) and 1 that it is not (参照しない), as
// the two expected lines show.
TEST_F(DataListBlocks, InterceptorFlagRunsTheOtherWay) {
  // The water comes from the end of a route of another web.
  const int32_t other = IdOf(store.CreateWeb(0, KeyValueArray{CKeyValue(L"webname", L"W2")}));
  const int32_t source = IdOf(store.CreateRoute(other, 0, KeyValueArray{CKeyValue(L"routenum", L"A")}));
  const int32_t sourceEnd = Node();
  // The inflow records hold only the node id sourceEnd. This span ends there, which lets the list
  // find web W2 and route A.
  store.CreateSpanNoarea(Node(), sourceEnd, source, KeyValueArray{CKeyValue(L"spsecrecname", L"D300")});
  // The receiving place is also given as a node: the upper node of main[1] is written as route 1,
  // span 2.
  const int32_t node = static_cast<int32_t>(Stored(main[1])->GetUpperNodeId());
  store.CreateIcpInq(node, KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"icsecdefflg", L"0"),
                                         CKeyValue(L"icinnodeid", std::to_wstring(sourceEnd)),
                                         CKeyValue(L"icinqflg", L"1"), CKeyValue(L"icinq", L"0.02")});
  // A mode beyond the three texts writes an empty field.
  store.CreateIcpInq(static_cast<int32_t>(Stored(main[2])->GetUpperNodeId()),
                     KeyValueArray{CKeyValue(L"order", L"2"), CKeyValue(L"icinqflg", L"3"), CKeyValue(L"icsecdefflg", L"1"),
                                   CKeyValue(L"icinnodeid", std::to_wstring(sourceEnd))});
  CLogData list;
  list.SetIcpinqOut();
  const std::vector<std::wstring> lines = List(list);
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ(L"1, 1,2,W2,A,汚水量,0.000,0.020,参照する,", lines[0]);
  EXPECT_EQ(L"2, 1,3,W2,A,,0.000,0.000,参照しない,", lines[1]);
}

// Per kind a line starts with the unit; route by route the lateral's order and the route number
// come before it. The users' names close the line, however many there are, with no comma after the
// last.
TEST_F(DataListBlocks, InletsOfHouseConnectionsWithTheirUsers) {
  CLaunit* unit = store.CreateLaunit(KeyValueArray{CKeyValue(L"lunum", L"U1"), CKeyValue(L"lucode", L"2")});
  for (const wchar_t* name : {L"佐藤", L"Kato", L"Ito"})
    store.CreateAttuser(IdOf(unit), KeyValueArray{CKeyValue(L"auname", name)});
  const auto lateral = [&](const wchar_t* order, int32_t unitId) {
    store.CreateLateral(mainRoute, KeyValueArray{CKeyValue(L"order", order), CKeyValue(L"laspanid", std::to_wstring(main[0])),
                                                 CKeyValue(L"laspannum", L"1"), CKeyValue(L"laindist", L"5"),
                                                 CKeyValue(L"ladist", L"5"), CKeyValue(L"launitid", std::to_wstring(unitId))});
  };
  lateral(L"1", IdOf(unit));
  lateral(L"2", 0);  // names no unit: it has no inlet line
  CLogData perKind;
  perKind.SetMasuOut();
  std::vector<std::wstring> lines = List(perKind);
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ(L"U1,2,0.000,0.000,佐藤,Kato,Ito", lines[0]);

  CLogData byRoute;
  byRoute.SetMasuOut();
  byRoute.EachRouteOut();
  byRoute.HeaderOut();
  lines = List(byRoute);
  ASSERT_EQ(Heading(dw::solver::IDS_DL_HEAD_INLET_ON_ROUTE), lines[0]);
  EXPECT_EQ(L"1, 1,U1,2,0.000,0.000,佐藤,Kato,Ito", lines[1]);
  EXPECT_EQ(L"", lines[2]);
  // Three routes give three empty lines, and the heading and the inlet line make five, so a route
  // without inlets has no heading either.
  EXPECT_EQ(5u, lines.size()) << "one empty line per route";
}

TEST_F(DataListBlocks, DesignResultsOfASpanWithoutSectionOrGradeLine) {
  Stored(main[0])->WriteSubAttribute(L"uppercentinv", L"18.5");
  Stored(main[0])->WriteSubAttribute(L"lowercentinv", L"18.3");
  // The drop at the end of main[0] needs the next span's upper level, so main[1] gets one as well.
  Stored(main[1])->WriteSubAttribute(L"uppercentinv", L"18.25");
  CLogData list;
  list.SetCalcOut();
  const std::vector<std::wstring> lines = List(list);
  const std::vector<std::wstring> first = Fields(lines[0]);
  ASSERT_EQ(27u, first.size());
  EXPECT_EQ(L"18.500", first[5]);
  // Without a section the figures of fields 18 to 21 are written as zeros, while fields 22 to 24
  // stay empty; the two cases must not be mixed up.
  for (size_t c = 18; c <= 21; ++c) EXPECT_EQ(L"0.000", first[c]) << c;
  for (size_t c = 22; c <= 24; ++c) EXPECT_EQ(L"", first[c]) << c;
  // The last field is this span's lower level less the next one's upper level: 18.3 - 18.25 =
  // 0.050.
  EXPECT_EQ(L"0.050", first[26]) << "18.3 down to the next span's 18.25";
  EXPECT_EQ(L"", Fields(lines[2])[26]) << "the outfall span has no span below";
}

}  // namespace
}  // namespace dw::test
