// Fixed inflows, mountain inflows and fixed outflows read from keyed-CSV files: numbers compared
// as numbers, the change lines, placement and angle with calling code 1, order numbers in both
// import modes, the storm-only web of the mountain inflow and the delete step.
#include <map>
#include <string>
#include <vector>

#include "intake/import_values.h"
#include "intake/tests/route_object_fixture.h"

namespace dw::test {
namespace {

using namespace dw::intake;

const std::wstring kFixKeys =
    L"3,order,webname,routenum,spno,mholeno,fxinq,fxsecrecname,fxinv,fxsecdefflg,fxouttext,cx,cy,ang\n";

class FixedFlowImportTest : public RouteObjectTest {
 protected:
  int32_t FixInq(int32_t onRoute, int32_t order, KeyValueArray pairs = {}) {
    pairs.emplace_back(L"order", std::to_wstring(order));
    return IdOf(store.CreateFixInq(onRoute, pairs));
  }
  CFixInq* FixInqOf(int32_t id) { return store.GetFixInqObjectOriginal(id); }
  IdList FixInqsOf(int32_t ofWeb) {
    IdList ids;
    store.GetFixInqIdListFromWeb(ofWeb, ids);
    return ids;
  }
  static auto Mode(int32_t mode, int32_t callApp = 0, bool remove = false) {
    return [=](CCsvImport& importer) {
      importer.SetImportMode(mode);
      importer.SetCallApp(callApp);
      importer.ImportFixinq();
      if (remove) importer.DelteFixinq();
    };
  }
};

TEST_F(FixedFlowImportTest, AnUpdateComparesNumbersAsNumbersAndLogsEachChange) {
  const int32_t id = FixInq(route, 1, {{L"fxinq", L"2.5"}, {L"fxsecdefflg", L"0"}});
  ASSERT_EQ(Import(kFixKeys + L"103,1,W,1,1,,2.50,,,2,,,,\n", Mode(1)), 0);
  EXPECT_EQ(Attr(FixInqOf(id), L"fxinq"), L"2.5");
  EXPECT_EQ(Attr(FixInqOf(id), L"fxsecdefflg"), L"0");  // 2 is no flag: ignored on update
  for (const std::wstring& line : log.shownTexts) EXPECT_EQ(line.find(L" -> "), std::wstring::npos) << line;
  // The span is always rewritten, without a line.
  EXPECT_EQ(Attr(FixInqOf(id), L"fxspanid"), std::to_wstring(span1));
  EXPECT_EQ(Attr(FixInqOf(id), L"fxspannum"), L"1");

  ASSERT_EQ(Import(kFixKeys + L"103,1,W,1,2,,3,,,1,note,,,\n", Mode(1)), 0);
  EXPECT_EQ(Attr(FixInqOf(id), L"fxinq"), L"3.0000000000000");
  EXPECT_EQ(Attr(FixInqOf(id), L"fxspanid"), std::to_wstring(span2));
  EXPECT_EQ(Count(Message(IDS_UP_FIXINQ_FLOW, L"W:W No.1", L" 2.500000 -> 3.000000 ")), 1u);
  EXPECT_EQ(Count(Message(IDS_UP_FIXINQ_DESIGN, L"W:W No.1", L" 0 -> 1 ")), 1u);
  EXPECT_EQ(Count(Message(IDS_UP_FIXINQ_TEXT, L"W:W No.1", L"  -> note ")), 1u);
  // Value changes alone never put the object on the changed list.
  EXPECT_TRUE(ChangedIds().empty());
  EXPECT_TRUE(NewIds().empty());
}

TEST_F(FixedFlowImportTest, WithCallingCodeOneAMovedOrTurnedObjectIsChanged) {
  struct Case {
    const wchar_t* storedX;
    const wchar_t* storedAngle;
    const wchar_t* lineAngle;
    bool changed;
    const wchar_t* x;
    const wchar_t* angle;
  };
  const Case cases[] = {
      {L"10.000002", L"0", L"", true, L"10.0000000000000", L"0"},
      {L"10.0000005", L"0", L"", false, L"10.0000005", L"0"},
      {L"10", L"1.5707963267949", L"90", false, L"10", L"1.5707963267949"},
      {L"10", L"1.5707963267949", L"91", true, L"10", L"1.5882496193148"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.storedX) + L" " + c.lineAngle);
    const int32_t id = FixInq(route, 1, {{L"cx", c.storedX}, {L"cy", L"20"}, {L"ang", c.storedAngle}, {L"fxinq", L"1"}});
    // A value change as well: it alone would not list the object.
    ASSERT_EQ(Import(kFixKeys + L"103,1,W,1,1,,4,,,,,,," + c.lineAngle + L"\n", Mode(1, 1)), 0);
    EXPECT_EQ(Has(ChangedIds(), id), c.changed);
    EXPECT_EQ(Attr(FixInqOf(id), L"cx"), c.x);
    EXPECT_EQ(Attr(FixInqOf(id), L"ang"), c.angle);
    ASSERT_TRUE(store.DeleteFixInqObject(id));
  }
}

TEST_F(FixedFlowImportTest, OrderNumbersMatchInModeOneAndNumberNewObjectsAfterTheWebs) {
  // Mode 1 into a web without fixed inflows: each line makes the object of its own number, which
  // a later line of that number names again (the file's numbers come back as they were written).
  ASSERT_EQ(Import(kFixKeys + L"103,2,W,1,1,,1,,,,,,,\n103,1,W,1,2,,5,,,,,,,\n103,2,W,1,1,,3,,,,,,,\n", Mode(1)), 0);
  IdList ids = FixInqsOf(web);
  ASSERT_EQ(ids.size(), 2u);
  std::map<std::wstring, std::wstring> byOrder;
  for (int32_t id : ids) byOrder[Attr(FixInqOf(id), L"order")] = Attr(FixInqOf(id), L"fxinq");
  EXPECT_EQ(byOrder, (std::map<std::wstring, std::wstring>{{L"1", L"5.0000000000000"}, {L"2", L"3.0000000000000"}}));
  EXPECT_EQ(Count(Message(IDS_FIXINQ_TWICE, L"2")), 1u);
  EXPECT_EQ(Count(Message(IDS_NEW_FIXINQ, L"W:W No.1")), 1u);
  EXPECT_EQ(Count(Message(IDS_NEW_FIXINQ, L"W:W No.2")), 1u);
  // A line without a number, or with one the web already holds for another object, makes the
  // next number after the web's.
  ASSERT_EQ(Import(kFixKeys + L"103,0,W,1,1,,7,,,,,,,\n", Mode(1)), 0);
  ids = FixInqsOf(web);
  ASSERT_EQ(ids.size(), 3u);
  // Only number 1 stays for what follows.
  bool three = false;
  for (int32_t id : ids) {
    const std::wstring order = Attr(FixInqOf(id), L"order");
    three = three || order == L"3";
    if (order != L"1") ASSERT_TRUE(store.DeleteFixInqObject(id));
  }
  EXPECT_TRUE(three);

  // Mode 0: every line creates, numbered after the web's objects.
  ASSERT_EQ(Import(kFixKeys + L"103,1,W,1,1,,1,,,,,,,\n103,1,W,1,1,,1,,,,,,,\n", Mode(0)), 0);
  ids = FixInqsOf(web);
  ASSERT_EQ(ids.size(), 3u);
  std::vector<std::wstring> orders;
  for (int32_t id : ids) orders.push_back(Attr(FixInqOf(id), L"order"));
  EXPECT_EQ(orders, (std::vector<std::wstring>{L"1", L"2", L"3"}));
  EXPECT_EQ(NewIds().size(), 2u);
}

TEST_F(FixedFlowImportTest, ACreationTakesTheLinesValuesAndItsSpansUpperNode) {
  ASSERT_EQ(Import(kFixKeys + L"103,7,W,1,2,,3,X9,1.25,2,text,999,999,30\n", Mode(0, 1)), 0);
  const IdList ids = FixInqsOf(web);
  ASSERT_EQ(ids.size(), 1u);
  const CFixInq* made = FixInqOf(ids.front());
  EXPECT_EQ(Attr(made, L"order"), L"1");  // the line's number is not used
  EXPECT_EQ(made->GetRouteId(), static_cast<uint32_t>(route));
  EXPECT_EQ(Attr(made, L"fxspanid"), std::to_wstring(span2));
  EXPECT_EQ(Attr(made, L"fxspannum"), L"2");
  EXPECT_EQ(Attr(made, L"fxinq"), L"3.0000000000000");
  EXPECT_EQ(Attr(made, L"fxinv"), L"1.2500000000000");
  EXPECT_EQ(Attr(made, L"fxsecdefflg"), L"1");
  EXPECT_EQ(Attr(made, L"fxsecrecname"), L"X9");  // stored although the catalogue lacks it
  EXPECT_EQ(Count(Message(IDS_NO_SECTION, L"X9")), 1u);
  // The position is the upper node's, never the file's.
  EXPECT_EQ(Attr(made, L"cx"), L"60.0000000000000");
  EXPECT_EQ(Attr(made, L"cy"), L"20.0000000000000");
  EXPECT_EQ(Attr(made, L"ang"), L"0.5235987755983");
  EXPECT_EQ(NewIds(), IdList{ids.front()});
}

TEST_F(FixedFlowImportTest, MountainInflowsGoOnlyIntoStormAndCombinedWebs) {
  const std::wstring keys = L"4,order,webname,routenum,spno,mholeno,mtarea,mtlength,mtslant,mtrainratio,mtlateratio,"
                            L"mtouttext\n";
  const auto mountain = [](CCsvImport& importer) { importer.ImportMountinq(); };
  ASSERT_EQ(Import(keys + L"104,1,W,1,1,,2,,,,,\n104,1,S,1,1,,2.5,100,0.02,0.5,0.7,山\n", mountain), 0);
  EXPECT_EQ(Count(Message(IDS_NO_WEB)), 1u);
  IdList ids;
  EXPECT_FALSE(store.GetMountInqIdListFromWeb(web, ids));
  ASSERT_TRUE(store.GetMountInqIdListFromWeb(stormWeb, ids));
  const CMountInq* made = store.GetMountInqObjectOriginal(ids.front());
  EXPECT_EQ(Attr(made, L"mtarea"), L"2.5000000000000");
  EXPECT_EQ(Attr(made, L"mtlateratio"), L"0.7000000000000");
  EXPECT_EQ(Attr(made, L"mtouttext"), L"山");
  EXPECT_EQ(Attr(made, L"mtspanid"), std::to_wstring(stormSpan));
}

TEST_F(FixedFlowImportTest, TheDeleteStepKeepsWhatTheFileNamedInEveryWeb) {
  const int32_t first = FixInq(route, 1);
  const int32_t named = FixInq(route, 2);
  const int32_t third = FixInq(route, 3);
  const int32_t inStorm = FixInq(stormRoute, 1);
  ASSERT_EQ(Import(kFixKeys + L"103,2,W,1,1,,1,,,,,,,\n103,0,W,1,2,,1,,,,,,,\n", Mode(1, 0, true)), 0);
  const IdList left = FixInqsOf(web);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left.front(), named);
  EXPECT_TRUE(Has(NewIds(), left.back()));
  IdList none;
  EXPECT_FALSE(store.GetFixInqIdListFromWeb(stormWeb, none));
  for (int32_t gone : {first, third, inStorm}) EXPECT_TRUE(Has(DeletedIds(), gone)) << gone;
}

// A kind that ends before its first line takes nothing: its delete step does not run, and a run
// that took nothing else is refused.
TEST_F(FixedFlowImportTest, AKindThatEndsEarlyDeletesNothing) {
  struct Case {
    std::wstring file;
    uint32_t message;
  };
  const Case cases[] = {
      {L"103,1,W,1,1,,1,,,,,,,\n", IDS_NO_KEY},
      {kFixKeys + L"103,1,W,1,1,,1,,,,,,,,,,,,,1\n", IDS_KEY_COUNT},  // more values than keys
  };
  FixInq(route, 1);
  FixInq(stormRoute, 1);
  for (const Case& c : cases) {
    ASSERT_EQ(Import(c.file, Mode(1, 0, true)), -1);
    EXPECT_EQ(Count(Message(IDS_IMPORT_ABORTED)), 1u);
    EXPECT_EQ(Count(Message(c.message)), 1u);
    EXPECT_EQ(FixInqsOf(web).size(), 1u);
    EXPECT_EQ(FixInqsOf(stormWeb).size(), 1u);
    EXPECT_TRUE(DeletedIds().empty());
  }
}

// A file of the key line alone with the delete box ticked deletes every fixed inflow of every web:
// a run that takes something. With no fixed inflow left to delete it takes nothing and is
// refused, naming the file as one of key lines only.
TEST_F(FixedFlowImportTest, AKeyLineAloneWithTheDeleteBoxDeletesEveryObjectOrIsRefusedWhenNoneIsLeft) {
  const int32_t first = FixInq(route, 1);
  const int32_t storm = FixInq(stormRoute, 1);
  ASSERT_EQ(Import(kFixKeys, Mode(1, 0, true)), 0);
  EXPECT_TRUE(FixInqsOf(web).empty());
  EXPECT_TRUE(FixInqsOf(stormWeb).empty());
  for (int32_t gone : {first, storm}) EXPECT_TRUE(Has(DeletedIds(), gone)) << gone;
  EXPECT_EQ(log.shownTexts.back(), Message(IDS_IMPORT_DONE));

  EXPECT_EQ(Import(kFixKeys, Mode(1, 0, true)), -1);
  CDwintakeResourceOverride guard;
  EXPECT_EQ(Count(FormatMarkers(LoadIntakeString(IDS_FILE_NO_DATA), {TextFromPath(folder / "kind.csv"), L"103"})), 1u);
  EXPECT_EQ(Count(Message(IDS_IMPORT_DONE)), 0u);
}

TEST_F(FixedFlowImportTest, FixedOutflowsAreReadInTheLegacyLayout) {
  const std::wstring keys = L"5,order,webname,routenum,spno,mholeno,oqoutq,oqsecrecname,oqinv,oqsecdefflg,oqouttext\n";
  const auto outflow = [](CCsvImport& importer) {
    importer.SetImportMode(1);
    importer.ImportOutq();
  };
  ASSERT_EQ(Import(keys + L"105, 0, W, 1, 1, , 0.5, , 9.75, 0, out\n", outflow, true), 0);
  IdList ids;
  ASSERT_TRUE(store.GetOutqIdListFromWeb(web, ids));
  const COutq* made = store.GetOutqObjectOriginal(ids.front());
  EXPECT_EQ(Attr(made, L"oqoutq"), L"0.5000000000000");
  EXPECT_EQ(Attr(made, L"oqinv"), L"9.7500000000000");
  EXPECT_EQ(Attr(made, L"oqsecdefflg"), L"0");
  EXPECT_EQ(Attr(made, L"oqouttext"), L"out");
  ASSERT_EQ(Import(keys + L"105, 1, W, 1, 1, , 0.75, , , , \n", outflow, true), 0);
  EXPECT_EQ(Count(Message(IDS_UP_OUTQ_FLOW, L"W:W No.1", L" 0.500000 -> 0.750000 ")), 1u);
}

}  // namespace
}  // namespace dw::test
