// The inflow, outflow, node and house-connection records: which area sets an area inflow
// lists, the minimum flow on inflows but not outflows, the time of an added length, litres,
// the outflow's own text column, the mountain inflow's columns, the four incoming and two
// outgoing slots of a node, the connection invert by level kind, and the side of a lateral.
#include <gtest/gtest.h>

#include "flowtable/tests/column_fixture.h"

namespace dw::test {
namespace {

class InflowRecordsTest : public ColumnTableTest {
 protected:
  void SetUp() override {
    ColumnTableTest::SetUp();
    Digits({{L"area", 2}, {L"arear", 2}, {L"qr", 1}, {L"time", 1}, {L"addlen", 1}});
  }
};

TEST_F(InflowRecordsTest, AreaInflowListsTheFirstSetOfEachNumberOneToTwenty) {
  sheet->WriteSubAttribute(L"sheetoinqrec", L"1");
  AreaFlow(true, mainRoute, L"1", {{L"1", L"0.2"}, {L"0", L"5"}, {L"21", L"7"}, {L"1", L"9"}});
  const std::vector<TableRecord> body = Body({mainRoute});
  ASSERT_EQ(Codes(body), (std::vector<int>{6, 4, 4, 4}));
  const TableRecord& inflow = body[0];
  EXPECT_EQ(inflow.Value(1), L"");
  EXPECT_EQ(inflow.Value(700), L"0.20");
  EXPECT_EQ(inflow.Value(740), L"0.20");  // rain-equivalent: 0.2 x 0.5 / the base 0.5
  EXPECT_EQ(inflow.Value(26), L"0.20");
  EXPECT_FALSE(inflow.Has(699));
  EXPECT_FALSE(inflow.Has(720));
  EXPECT_FALSE(inflow.Has(28));  // no sewage in a storm web
  // The span record carries the inflow's columns too, but not its text column.
  EXPECT_EQ(body[1].Value(700), L"0.20");
  EXPECT_FALSE(body[1].Has(920));
}

TEST_F(InflowRecordsTest, AnAddedLengthGivesTheLongerOfItsTimeAndTheArrivalTime) {
  IdList calcs;
  store.GetCalcfigIdList(web, calcs);
  store.GetCalcfigObjectOriginal(calcs.front())->WriteSubAttribute(L"cftimefig", L"1");
  IdList methods;
  store.GetQrrationalIdList(methods);
  store.GetQrrationalObjectOriginal(methods.front())->WriteSubAttribute(L"qrsupvemain", L"1.0");
  sheet->WriteSubAttribute(L"sheetoinqrec", L"1");
  // 432 m at 1 m/s is 7.2 minutes.
  AreaFlow(true, mainRoute, L"1", {{L"1", L"0.2"}}, {CKeyValue(L"arlength", L"432"), CKeyValue(L"ararrivetime", L"5")});
  AreaFlow(true, mainRoute, L"1", {{L"1", L"0.2"}}, {CKeyValue(L"arlength", L"60"), CKeyValue(L"ararrivetime", L"5")});
  const std::vector<TableRecord> body = Body({mainRoute});
  ASSERT_EQ(Codes(body), (std::vector<int>{6, 6, 4, 4, 4}));
  EXPECT_EQ(body[0].Value(47), L"432.0");
  EXPECT_EQ(body[0].Value(50), L"7.2");
  EXPECT_EQ(body[1].Value(50), L"5.0");
}

TEST_F(InflowRecordsTest, FixedInflowsAndOutflowsInLitresWithTheOutflowsTextInItsOwnColumn) {
  sheet->WriteSubAttribute(L"sheetfinqrec", L"1");
  sheet->WriteSubAttribute(L"sheetoutqrec", L"1");
  sheet->WriteSubAttribute(L"sheetqrfig", L"1");
  IdList fixed;
  store.GetFixInqIdList(mainRoute, fixed);
  store.GetFixInqObjectOriginal(fixed.front())->WriteSubAttribute(L"fxinq", L"0.0125");
  store.CreateOutq(mainRoute, KeyValueArray{CKeyValue(L"oqspannum", L"1"), CKeyValue(L"oqoutq", L"0.003"),
                                            CKeyValue(L"oqouttext", L"to the river")});
  const std::vector<TableRecord> body = Body({mainRoute});
  ASSERT_EQ(Codes(body), (std::vector<int>{7, 8, 4, 4, 4}));
  EXPECT_EQ(body[0].Value(69), L"12.5");
  EXPECT_EQ(body[0].Value(149), L"45000.0");
  EXPECT_EQ(body[1].Value(115), L"3.0");
  EXPECT_EQ(body[1].Value(117), L"to the river");
  EXPECT_FALSE(body[1].Has(102));
  // The span record keeps the per-span columns of both, but not the volumes the records carry.
  EXPECT_EQ(body[2].Value(2060), L"12.5");
  EXPECT_EQ(body[2].Value(2061), L"3.0");
  EXPECT_FALSE(body[2].Has(69));
  EXPECT_FALSE(body[2].Has(115));
  EXPECT_FALSE(body[2].Has(922));  // its text goes to the outflow record
}

// A table only reads: the interceptor inflow's flow is what the calculation stored, and the
// span set-up of the table run leaves it there as it found it.
TEST_F(InflowRecordsTest, AnInterceptorInflowIsReadAsTheCalculationStoredIt) {
  Digits({{L"qr", 3}});
  sheet->WriteSubAttribute(L"sheetiinqrec", L"1");
  // From the web's outlet (the lower node of the main route's last span), at the top of span 2.
  const int32_t outlet = static_cast<int32_t>(Stored(main.back())->GetLowerNodeId());
  CIcpInq* inflow = store.CreateIcpInq(static_cast<int32_t>(Stored(main[1])->GetUpperNodeId()),
                                       KeyValueArray{CKeyValue(L"icinq", L"0.002"), CKeyValue(L"icinnodeid", std::to_wstring(outlet)),
                                                     CKeyValue(L"icinqflg", L"0"), CKeyValue(L"icinqcoef", L"0.5")});
  ASSERT_NE(inflow, nullptr);
  const std::vector<TableRecord> body = Body({mainRoute});
  EXPECT_EQ(inflow->GetSubAttribute(L"icinq"), L"0.002");
  bool shown = false;
  for (const TableRecord& r : body)
    for (const auto& [column, value] : r.fields) shown |= value == L"0.002";
  EXPECT_TRUE(shown) << "the stored flow is not in the table";
}

TEST_F(InflowRecordsTest, MountainInflowColumnsInsideTheSpanRecord) {
  sheet->WriteSubAttribute(L"sheetrtype", L"1");
  Digits({{L"sl", 1}, {L"routelen", 0}});
  store.CreateMountInq(mainRoute, KeyValueArray{CKeyValue(L"mtspannum", L"1"), CKeyValue(L"mtspanid", std::to_wstring(main[0])),
                                                CKeyValue(L"mtarea", L"0.5"), CKeyValue(L"mtrainratio", L"0.4"),
                                                CKeyValue(L"mtslant", L"12.5"), CKeyValue(L"mtlength", L"250"),
                                                CKeyValue(L"mtouttext", L"hill")});
  const TableRecord top = SpanRecords({mainRoute}).front();
  EXPECT_EQ(top.Value(2), L"(1)");
  EXPECT_EQ(top.Value(14), L"0.50");
  EXPECT_EQ(top.Value(784), L"0.40");  // 0.4 x 0.5 over the rain base 0.5
  EXPECT_EQ(top.Value(106), L"12.5");
  EXPECT_EQ(top.Value(107), L"250");
  EXPECT_EQ(top.Value(923), L"hill");
}

class SewageInflowTest : public SanitaryColumnTest {};

TEST_F(SewageInflowTest, AnInflowBringsAtLeastTheMinimumFlowWhileAnOutflowTakesItsOwn) {
  sheet->WriteSubAttribute(L"sheetoinqrec", L"1");
  sheet->WriteSubAttribute(L"sheetoutarec", L"1");
  AreaFlow(true, mainRoute, L"1", {{L"1", L"0.00001"}});
  AreaFlow(false, mainRoute, L"1", {{L"1", L"0.00001"}});
  const std::vector<TableRecord> body = Body({mainRoute});
  ASSERT_EQ(Codes(body), (std::vector<int>{6, 13, 4, 4}));
  EXPECT_EQ(body[0].Value(61), L"0.001");
  EXPECT_EQ(body[0].Value(146), L"3.600");
  EXPECT_TRUE(body[0].Has(28));
  EXPECT_FALSE(body[0].Has(27));  // no rain in a sanitary web
  EXPECT_EQ(body[1].Value(2024), L"0.000");
  EXPECT_EQ(body[1].Value(1900), L"0.0000");
  EXPECT_EQ(body[1].Value(215), L"(absent)");
  EXPECT_TRUE(body[1].Has(2026));
}

class LedgerRecordsTest : public ColumnTableTest {
 protected:
  void SetUp() override {
    ColumnTableTest::SetUp();
    Digits({{L"ph", 2}, {L"cover", 2}, {L"dh", 2}, {L"pdepth", 2}, {L"spanlen", 1}});
  }
  // A route of one span into the upper node of the main route's second span.
  int32_t Joining(const wchar_t* number, const wchar_t* section = L"P300") {
    const int32_t route = Route(number);
    const int32_t span =
        Spans(route, {10.0}, {CKeyValue(L"calcstylename", L"QR1"), CKeyValue(L"spsecrecname", section)}).front();
    Calculated(span, L"0.1");
    Stored(span)->SetLowerNodeId(Stored(main[1])->GetUpperNodeId());
    store.GetRouteObjectOriginal(route)->SetConnectId(static_cast<uint32_t>(mainRoute));
    return span;
  }
};

TEST_F(LedgerRecordsTest, NodeRecordsFillFourIncomingSlotsInListOrderAndOneNodePerChain) {
  ClosedBox(L"CB", L"1.5", L"1.0");
  Joining(L"7", L"CB");
  Joining(L"8");
  Joining(L"9");
  const uint32_t node = Stored(main[1])->GetUpperNodeId();
  const std::vector<TableRecord> body = Body({mainRoute}, 1);
  // Upper node of every span, the lower node of the last (no listed route below), then the span.
  ASSERT_EQ(Codes(body), (std::vector<int>{10, 4, 10, 4, 10, 11, 4}));
  const TableRecord& joint = body[2];
  IdList spans;
  store.GetConnectALlSpanToNode(static_cast<int32_t>(node), spans);
  std::vector<std::wstring> incoming;
  for (int32_t id : spans)
    if (Stored(id)->GetLowerNodeId() == node)
      incoming.push_back(store.GetRouteObjectOriginal(static_cast<int32_t>(Stored(id)->GetRouteId()))->GetSubAttribute(L"routenum"));
  ASSERT_EQ(incoming.size(), 5u);
  // The first four in the store's order; the fifth is not written.
  EXPECT_EQ((std::vector<std::wstring>{joint.Value(1501), joint.Value(1502), joint.Value(1503), joint.Value(1504)}),
            std::vector<std::wstring>(incoming.begin(), incoming.begin() + 4));
  EXPECT_EQ(All(joint, 1505).size(), 1u);  // a fifth slot would write its route number here
  // The closed box writes its one width as both widths; a pipe its one wall as both walls.
  for (int slot = 0; slot < 4; ++slot) {
    if (joint.Value(1521 + slot) == L"CB") {
      EXPECT_EQ(joint.Value(1545 + slot), L"1.5000");
      EXPECT_EQ(joint.Value(1549 + slot), L"1.5000");
      EXPECT_FALSE(joint.Has(1533 + slot));
    } else {
      EXPECT_EQ(joint.Value(1537 + slot), L"0.0500");
      EXPECT_EQ(joint.Value(1541 + slot), L"0.0500");
    }
  }
  EXPECT_EQ(joint.Value(1565), L"1");  // the one outgoing span
  EXPECT_EQ(joint.Value(1567), L"2");
  EXPECT_FALSE(joint.Has(1566));
  // Listed with the branch, the main route's lower end is still its own; the branch ends in
  // a listed route, so its lower node is left to that route.
  EXPECT_EQ(Codes(Body({branchRoute, mainRoute}, 1)), (std::vector<int>{10, 4, 10, 4, 10, 4, 10, 4, 10, 11, 4}));
}

TEST_F(LedgerRecordsTest, HouseConnectionInvertByLevelKind) {
  Pipe(L"P200", L"0.2", L"0.02");
  for (int32_t span : main) Stored(span)->WriteSubAttribute(L"newgl", L"10.0");
  store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(main[2])->GetLowerNodeId()))->WriteSubAttribute(L"ndnewgl", L"10.0");
  struct Case {
    const wchar_t* levelKind;
    const wchar_t* given;
    const wchar_t* inv;
    const wchar_t* cover;
  };
  // Kind 0: the cover is given, inv = 10.0 - 1.2 - (0.2 + 0.02); kind 1: the outer bottom
  // is given, inv = 8.5 + 0.02; kind 2: the invert itself.
  for (const Case& c : {Case{L"0", L"1.2", L"8.58", L"1.20"}, Case{L"1", L"8.5", L"8.52", L"1.26"},
                        Case{L"2", L"8.5", L"8.50", L"1.28"}}) {
    IdList old;
    store.GetLateralIdList(mainRoute, old);
    for (int32_t id : old) store.DeleteLateralObject(id);
    store.CreateLateral(mainRoute, KeyValueArray{CKeyValue(L"laspannum", L"1"), CKeyValue(L"laspanid", std::to_wstring(main[0])),
                                                 CKeyValue(L"ladist", L"5"), CKeyValue(L"lasecrecname", L"P200"),
                                                 CKeyValue(L"lahilevel", c.levelKind), CKeyValue(L"lainhi", c.given)});
    const std::vector<TableRecord> body = Body({mainRoute}, 1);
    ASSERT_EQ(Codes(body).at(1), 12) << c.levelKind;
    const TableRecord& lateral = body[1];
    EXPECT_EQ(lateral.Value(1608), L"10.00");
    EXPECT_EQ(lateral.Value(1609), L"10.00");
    EXPECT_EQ(lateral.Value(1610), c.inv) << c.levelKind;
    EXPECT_EQ(lateral.Value(1611), c.cover) << c.levelKind;
    EXPECT_EQ(lateral.Value(1619), L"0.2000");
    EXPECT_EQ(lateral.Value(1620), L"0.0200");
    EXPECT_FALSE(lateral.Has(1776));  // no house-connection unit
    EXPECT_FALSE(lateral.Has(1760));
  }
}

TEST_F(LedgerRecordsTest, LateralSideByCrossProductOrByDistanceFromTheArcCentre) {
  CSpan* straight = Stored(main[0]);
  straight->WriteSubAttribute(L"csx", L"0");
  straight->WriteSubAttribute(L"csy", L"0");
  straight->WriteSubAttribute(L"cex", L"10");
  straight->WriteSubAttribute(L"cey", L"0");
  CSpan* arc = Stored(main[1]);
  arc->WriteSubAttribute(L"spradt", L"50");
  arc->WriteSubAttribute(L"cx", L"100");
  arc->WriteSubAttribute(L"cy", L"100");
  struct Case {
    int32_t span;
    const wchar_t* direction;
    const wchar_t* x;
    const wchar_t* y;
    int side;
  };
  const std::vector<Case> cases{{main[0], L"0", L"5", L"-2", 1}, {main[0], L"0", L"5", L"2", 0},
                                {main[0], L"0", L"20", L"0", 0},  // on the line
                                {main[1], L"0", L"152", L"100", 1}, {main[1], L"0", L"148", L"100", 0},
                                {main[1], L"0", L"150", L"100", 0},  // on the arc
                                {main[1], L"1", L"152", L"100", 0}, {main[1], L"1", L"148", L"100", 1}};
  CColumnQtable writer(&store, Target(), {mainRoute}, false);
  for (const Case& c : cases) {
    arc->WriteSubAttribute(L"sparcdir", c.direction);
    CLateral* lateral = store.CreateLateral(mainRoute, KeyValueArray{CKeyValue(L"laspanid", std::to_wstring(c.span))});
    EXPECT_EQ(writer.get_lateraldir(lateral), -1);  // no point yet
    store.CreateGeometry(IdOf(lateral), KeyValueArray{CKeyValue(L"cx", c.x), CKeyValue(L"cy", c.y)});
    EXPECT_EQ(writer.get_lateraldir(lateral), c.side) << c.x << "," << c.y << " direction " << c.direction;
  }
}

}  // namespace
}  // namespace dw::test
