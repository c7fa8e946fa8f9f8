// The span part of a web-file line: spans and their end nodes created and updated, the covers
// of a new span, the area sets, the change lines, and the references a project may lack.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "emit/csv_export.h"
#include "intake/import_values.h"
#include "intake/tests/network_fixture.h"

namespace dw::test {
namespace {

using namespace dw::intake;

// The web-file columns that the span and node import read, in a key line of code 1.
const wchar_t* const kKeys =
    L"1,webname,routenum,connectid,spno,spattrib,splength,newgl,oldgl,spsecrecname,spslant,uppercentcover,"
    L"lowercentcover,splengthfix,uppercoverfixflg,lowercoverfixflg,sptimet,spcommentf,uppermholeno,"
    L"lowermholeno,manholecode,mholedepth,ndtype,asratiosetnum1,asarea1,ashouser1,ashousel1,asratiosetnum2,"
    L"asarea2,ashouser2,ashousel2,csx,csy,cex,cey\n";

class SpanImportTest : public NetworkImportTest {
 protected:
  void SetUp() override {
    NetworkImportTest::SetUp();
    Project({{L"defsv", L"sanitary style"}, {L"defqr", L"storm style"}, {L"defrural", L"rural style"},
             {L"dwgdrawunit", L"1000"}});
    store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1")});
    store.CreateRaitoSet({CKeyValue(L"rtnumber", L"3")});
    net.SetAreaNum(2);
  }
  // Makes the line (the values after the code, by the columns of kKeys) the current data line.
  void Line(const std::wstring& values, const wchar_t* keys = kKeys) {
    ASSERT_TRUE(net.OpenFile(WriteText("line.csv", std::wstring(keys) + L"101," + values + L"\n")));
    ASSERT_GT(net.GetKeyData(1), 0);
    net.RewindFile();
    ASSERT_EQ(net.ReadCsvData2(101), 1);
  }
  IdList NewIds() {
    IdList ids;
    net.GetNewObj(ids);
    return ids;
  }
  IdList AreaSets(int32_t span) {
    IdList ids;
    store.GetAreaSetIdList(span, ids);
    return ids;
  }
  size_t NodeCount() { return store.GetNodeDb().GetCount(); }
  const CSpan* SpanRec(int32_t id) { return store.GetSpanObjectOriginal(id); }
  const CNode* NodeRec(uint32_t id) { return store.GetNodeObjectOriginal(static_cast<int32_t>(id)); }
};

// ---- through the exporter's files ---------------------------------------------------------

// Import mode and layout: the span import reads both layouts the same way, and the import mode
// (which only the kinds with order numbers look at) changes nothing here.
class ExportedSpansTest : public SpanImportTest, public ::testing::WithParamInterface<std::tuple<int32_t, bool>> {
 protected:
  // The source project: route R1 of web W, spans M1 -> M2 -> M3 -> M4.
  void MakeSource() {
    source.ReSetDefManager(MakeEmptyDefaults());
    source.CreateProject({});
    sourceWeb = IdOf(source.CreateWeb(0, {{L"webname", L"W"}}));
    const int32_t route = IdOf(source.CreateRoute(sourceWeb, 0, {{L"routenum", L"R1"}, {L"connectnum", L"OUT"}}));
    int32_t upper = IdOf(source.CreateNode({{L"mholeno", L"M1"}, {L"manholecode", L"MH1"}, {L"mholedepth", L"2.5"}}));
    for (int32_t n = 1; n <= 3; ++n) {
      const std::wstring lowerNo = L"M" + std::to_wstring(n + 1);
      const int32_t lower = IdOf(source.CreateNode({{L"mholeno", lowerNo}, {L"mholedepth", L"1.5"}}));
      const int32_t span = IdOf(source.CreateSpanNoarea(
          upper, lower, route,
          {{L"spno", std::to_wstring(n)}, {L"splength", L"30"}, {L"newgl", L"10.5"}, {L"oldgl", L"10"},
           {L"uppercentcover", L"1.2"}, {L"lowercentcover", L"1.4"}, {L"uppercoverfixflg", L"1"},
           {L"spcommentf", L"本管 \"A\""}}));
      source.CreateAreaSet(span, {{L"asratiosetnum", L"1"}, {L"asarea", std::to_wstring(100 * n)}});
      upper = lower;
    }
  }
  std::wstring Export() {
    CCsvExport exporter;
    exporter.SetExportWebID({sourceWeb});
    exporter.SetAreaNum(2);
    exporter.SetWriteMode(1);
    const std::wstring path = TextFromPath(folder / "web.csv");
    exporter.SetWebCsv(path);
    exporter.ExportWeb();
    EXPECT_EQ(exporter.ExportOrder(source, std::get<1>(GetParam())), 0);
    return path;
  }
  void TearDown() override {
    source.ReSetDefManager(new CObDefManager);
    SpanImportTest::TearDown();
  }

  CObjectManager source;
  int32_t sourceWeb = 0;
};

TEST_P(ExportedSpansTest, ExportedLinesCreateTheChainThenUpdateIt) {
  const auto [mode, legacy] = GetParam();
  net.SetImportMode(mode);
  MakeSource();
  const int32_t web = Web(L"W");
  const int32_t route = Route(web, L"R1");
  ASSERT_TRUE(net.ImportSpans(store, Export(), legacy));

  IdList spans;
  ASSERT_TRUE(store.GetSortSpanInRoute(route, spans, false));
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(NodeCount(), 4u);  // the spans share their joints
  std::vector<const CSpan*> chain;
  for (int32_t id : spans) chain.push_back(SpanRec(id));
  EXPECT_EQ(chain[0]->GetLowerNodeId(), chain[1]->GetUpperNodeId());
  EXPECT_EQ(chain[1]->GetLowerNodeId(), chain[2]->GetUpperNodeId());
  const CNode* top = NodeRec(chain[0]->GetUpperNodeId());
  EXPECT_EQ(Attr(top, L"mholeno"), L"M1");
  EXPECT_EQ(Attr(top, L"manholecode"), L"MH1");
  EXPECT_DOUBLE_EQ(Number(top, L"mholedepth"), 2.5);
  EXPECT_EQ(Attr(NodeRec(chain[2]->GetLowerNodeId()), L"mholeno"), L"M4");
  EXPECT_FALSE(NodeRec(chain[2]->GetLowerNodeId())->IsSubAttribute(L"mholedepth"));  // a bottom node gets its number only
  for (int32_t n = 0; n < 3; ++n) {
    EXPECT_EQ(Attr(chain[n], L"spno"), std::to_wstring(n + 1));
    EXPECT_EQ(Attr(chain[n], L"calcstylename"), L"sanitary style");
    EXPECT_EQ(Attr(chain[n], L"spcommentf"), L"本管 \"A\"");
    EXPECT_DOUBLE_EQ(Number(chain[n], L"upcovernew"), 1.2);
    EXPECT_NEAR(Number(chain[n], L"upcoverold"), 0.7, 1e-12);
    const IdList sets = AreaSets(*std::next(spans.begin(), n));
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_DOUBLE_EQ(Number(store.GetAreaSetObjectOriginal(sets.front()), L"asarea"), 100.0 * (n + 1));
  }
  // Every span, node and area set is new.
  EXPECT_EQ(NewIds().size(), 3u + 4u + 3u);

  // The source changes; the same file read again updates what it names and creates nothing.
  IdList sourceSpans;
  source.GetSpanFromWeb(sourceWeb, sourceSpans);
  CSpan* second = source.GetSpanObjectOriginal(*std::next(sourceSpans.begin()));
  second->WriteSubAttribute(L"splength", L"35");
  source.GetNodeObjectOriginal(second->GetUpperNodeId())->WriteSubAttribute(L"mholedepth", L"1.8");
  const size_t before = NewIds().size();
  ASSERT_TRUE(net.ImportSpans(store, Export(), legacy));
  EXPECT_EQ(NewIds().size(), before);
  EXPECT_DOUBLE_EQ(Number(chain[1], L"splength"), 35.0);
  EXPECT_DOUBLE_EQ(Number(NodeRec(chain[1]->GetUpperNodeId()), L"mholedepth"), 1.8);
  EXPECT_EQ(Count(Message(IDS_UP_SPLENGTH, L"R1-2", NumberChange(30, 35))), 1u);
  EXPECT_EQ(Count(Message(IDS_UP_MHDEPTH, L"M2", NumberChange(1.5, 1.8))), 1u);
  IdList changed;
  net.GetChObj(changed);
  EXPECT_TRUE(changed.empty());  // updates of spans and nodes are logged, not listed
}

INSTANTIATE_TEST_SUITE_P(ModesAndLayouts, ExportedSpansTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()));

// ---- creation ------------------------------------------------------------------------------

TEST_F(SpanImportTest, CoversOfANewSpanBelongToTheRoutesGroundMode) {
  struct Case {
    int32_t mode;
    double upNew, upOld, lowNew, lowOld;
    int32_t upNewFix, upOldFix, lowNewFix, lowOldFix;
  } cases[] = {
      {0, 1.2, 0.7, 1.4, 1.4, 1, 0, 0, 0},
      {1, 1.7, 1.2, 1.4, 1.4, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const int32_t web = Web(c.mode == 0 ? L"design" : L"existing");
    const int32_t route = Route(web, L"R", {{L"rtglmode", std::to_wstring(c.mode)}});
    Line(L",R,OUT,1,,10,10.5,10.0,,,1.2,1.4,,1,0,,,A,B");
    const CSpan* span = SpanRec(net.CreateSpan(web, route, 1));
    ASSERT_NE(span, nullptr);
    EXPECT_NEAR(Number(span, L"upcovernew"), c.upNew, 1e-12) << c.mode;
    EXPECT_NEAR(Number(span, L"upcoverold"), c.upOld, 1e-12) << c.mode;
    EXPECT_NEAR(Number(span, L"lowcovernew"), c.lowNew, 1e-12) << c.mode;  // no ground difference below
    EXPECT_NEAR(Number(span, L"lowcoverold"), c.lowOld, 1e-12) << c.mode;
    EXPECT_EQ(Attr(span, L"upcovernewfixflg"), std::to_wstring(c.upNewFix)) << c.mode;
    EXPECT_EQ(Attr(span, L"upcoveroldfixflg"), std::to_wstring(c.upOldFix)) << c.mode;
    EXPECT_EQ(Attr(span, L"lowcovernewfixflg"), std::to_wstring(c.lowNewFix)) << c.mode;
    EXPECT_EQ(Attr(span, L"lowcoveroldfixflg"), std::to_wstring(c.lowOldFix)) << c.mode;
  }

  // A span made above an existing one takes the lower ground difference from it.
  const int32_t web = Web(L"above");
  const int32_t route = Route(web, L"R");
  Span(Node(L"B"), Node(L"C"), route, {{L"spno", L"2"}, {L"newgl", L"11"}, {L"oldgl", L"10"}});
  Line(L",R,OUT,1,,,,,,,1.2,1.4,,0,1,,,A,B");
  const CSpan* span = SpanRec(net.CreateSpan(web, route, 1));
  ASSERT_NE(span, nullptr);
  EXPECT_NEAR(Number(span, L"lowcoverold"), 0.4, 1e-12);
  EXPECT_EQ(Attr(span, L"lowcovernewfixflg"), L"1");
  EXPECT_EQ(Attr(span, L"upcovernewfixflg"), L"0");
}

TEST_F(SpanImportTest, ANewSpanTakesItsEndNodesFromTheRoutesSpans) {
  const int32_t web = Web(L"W");
  const int32_t route = Route(web, L"R");
  const int32_t n1 = Node(L"A"), n2 = Node(L"B"), n3 = Node(L"C"), n4 = Node(L"D");
  Span(n1, n2, route, {{L"spno", L"2"}});
  Span(n3, n4, route, {{L"spno", L"4"}});
  const size_t nodes = NodeCount();

  // By span number: span 3 runs from span 2's lower node to span 4's upper node.
  Line(L",R,OUT,3,,,,,,,,,,,,,,B2,C2,MH,3.25");
  const CSpan* three = SpanRec(net.CreateSpan(web, route, 1));
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->GetUpperNodeId(), static_cast<uint32_t>(n2));
  EXPECT_EQ(three->GetLowerNodeId(), static_cast<uint32_t>(n3));
  EXPECT_EQ(NodeCount(), nodes);
  EXPECT_EQ(Attr(NodeRec(n2), L"mholeno"), L"B2");  // the upper node takes the line's manhole data
  EXPECT_EQ(Count(Message(IDS_UP_MHOLENO, L"B", TextChange(L"B", L"B2"))), 1u);
  EXPECT_EQ(Count(Message(IDS_UP_MHDEPTH, L"B2", NumberChange(0, 3.25))), 1u);  // labelled by the new number
  EXPECT_EQ(Attr(NodeRec(n3), L"mholeno"), L"C2");  // the lower node's number is overwritten silently
  EXPECT_EQ(Count(Message(IDS_UP_MHOLENO, L"C", TextChange(L"C", L"C2"))), 0u);

  // By manhole: a line starting at the route's bottom manhole hangs below it.
  Line(L",R,,,,,,,,,,,,,,,,D,E");
  const CSpan* below = SpanRec(net.CreateSpan(web, route, 2));
  ASSERT_NE(below, nullptr);
  EXPECT_EQ(below->GetUpperNodeId(), static_cast<uint32_t>(n4));
  EXPECT_EQ(NodeCount(), nodes + 1);
  EXPECT_EQ(Attr(NodeRec(below->GetLowerNodeId()), L"mholeno"), L"E");

  // An empty route: two new nodes. A manhole line without both numbers makes nothing.
  const int32_t empty = Route(web, L"R2");
  Line(L",R2,X,1,,,,,,,,,,,,,,F,G");
  ASSERT_NE(net.CreateSpan(web, empty, 1), 0);
  EXPECT_EQ(NodeCount(), nodes + 3);
  Line(L",R2,,,,,,,,,,,,,,,,,G");
  EXPECT_EQ(net.CreateSpan(web, empty, 2), 0);
  Line(L",R2,X,,,,,,,,,,,,,,,F,G");
  EXPECT_EQ(net.CreateSpan(web, empty, 1), 0);  // no span number

  // Two spans of one number: the one stored last gives the node.
  const int32_t twice = Route(web, L"R3");
  Span(Node(L"H"), Node(L"I"), twice, {{L"spno", L"1"}});
  const int32_t later = Node(L"K");
  Span(Node(L"J"), later, twice, {{L"spno", L"1"}});
  Line(L",R3,X,2,,,,,,,,,,,,,,K,L");
  const CSpan* two = SpanRec(net.CreateSpan(web, twice, 1));
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->GetUpperNodeId(), static_cast<uint32_t>(later));
}

TEST_F(SpanImportTest, UnknownReferencesAreReportedAndTheValuesKept) {
  const int32_t web = Web(L"W");
  const int32_t route = Route(web, L"R");
  Line(L",R,OUT,1,,,,,P999,,,,,,,,,A,B,MH9,,,7,10,,,2,5");
  const int32_t id = net.CreateSpan(web, route, 1);
  const CSpan* span = SpanRec(id);
  ASSERT_NE(span, nullptr);
  EXPECT_TRUE(Logged(Message(IDS_NO_SECTION, L"P999")));
  EXPECT_EQ(Attr(span, L"spsecrecname"), L"P999");
  EXPECT_TRUE(Logged(Message(IDS_NO_MANHOLE, L"MH9")));
  EXPECT_EQ(Attr(NodeRec(span->GetUpperNodeId()), L"manholecode"), L"MH9");
  EXPECT_TRUE(Logged(Message(IDS_NO_RATIOSET, L"7")));
  EXPECT_TRUE(Logged(Message(IDS_NO_RATIOSET, L"2")));
  // Neither group could be made: the span gets the area set of coefficient set 1, all zero.
  const IdList sets = AreaSets(id);
  ASSERT_EQ(sets.size(), 1u);
  const CAreaSet* set = store.GetAreaSetObjectOriginal(sets.front());
  EXPECT_EQ(Attr(set, L"asratiosetnum"), L"1");
  EXPECT_EQ(Attr(set, L"asarea"), L"0.0000000000000");
  EXPECT_EQ(Attr(set, L"ashousel"), L"0.0000000000000");

  // Known references raise nothing: the one line is the change of the shared node's code.
  store.CreateManHole({{L"mhcode", L"MH1"}});
  log.shownTexts.clear();
  Line(L",R,OUT,2,,,,,,,,,,,,,,B,C,MH1,,,3,10");
  ASSERT_NE(net.CreateSpan(web, route, 1), 0);
  EXPECT_EQ(log.shownTexts, std::vector<std::wstring>{Message(IDS_UP_MHCODE, L"B", TextChange(L"", L"MH1"))});
}

// A new span's line may name one coefficient set in several groups: a later group finds the set
// an earlier one made, writes its value there, or deletes it when its sum is zero and the span
// keeps another set; a zero group for a number the span lacks makes nothing.
TEST_F(SpanImportTest, RepeatedGroupsOfANewSpanFindTheSetsTheLineMade) {
  const wchar_t* const keys =
      L"1,webname,routenum,connectid,spno,spattrib,splength,newgl,oldgl,spsecrecname,spslant,uppercentcover,"
      L"lowercentcover,splengthfix,uppercoverfixflg,lowercoverfixflg,sptimet,spcommentf,uppermholeno,"
      L"lowermholeno,manholecode,mholedepth,ndtype,asratiosetnum1,asarea1,asratiosetnum2,asarea2,"
      L"asratiosetnum3,asarea3,asratiosetnum4,asarea4,asratiosetnum5,asarea5\n";
  net.SetAreaNum(5);
  const int32_t web = Web(L"W");
  const int32_t route = Route(web, L"R");
  // Set 1 (10), set 3 (7), set 1 again with 0 (deleted: set 3 stays), set 3 again with 0 (its
  // value written: it is the last), set 1 with 0 once more (nothing: the span has a set).
  Line(L",R,OUT,1,,,,,,,,,,,,,,A,B,,,,1,10,3,7,1,0,3,0,1,0", keys);
  const int32_t id = net.CreateSpan(web, route, 1);
  ASSERT_NE(id, 0);
  const IdList sets = AreaSets(id);
  ASSERT_EQ(sets.size(), 1u);
  const CAreaSet* set = store.GetAreaSetObjectOriginal(sets.front());
  EXPECT_EQ(Attr(set, L"asratiosetnum"), L"3");
  EXPECT_DOUBLE_EQ(Number(set, L"asarea"), 0.0);
  // The deleted set is no longer among the created records.
  const IdList created = NewIds();
  EXPECT_EQ(std::count(created.begin(), created.end(), sets.front()), 1);
  EXPECT_EQ(created.size(), store.GetNodeDb().GetCount() + 2u);  // the nodes, the span, set 3
}

TEST_F(SpanImportTest, AgriculturalWebsKeepAreaAndHouseholdsAndTakeOnlyAcceptedValues) {
  const int32_t web = Web(L"farm", 1);
  const int32_t route = Route(web, L"R");
  Line(L",R,OUT,1,2,,,,,,,,1,,,,,A,B,,,2,3,100,4,5");
  const int32_t id = net.CreateSpan(web, route, 1);
  const CSpan* span = SpanRec(id);
  ASSERT_NE(span, nullptr);
  EXPECT_EQ(Attr(span, L"calcstylename"), L"rural style");
  EXPECT_FALSE(span->IsSubAttribute(L"spattrib"));  // 2 is no span attribute
  EXPECT_EQ(Attr(span, L"splengthfix"), L"1");
  EXPECT_FALSE(NodeRec(span->GetUpperNodeId())->IsSubAttribute(L"ndtype"));  // 2 is no manhole kind
  const IdList sets = AreaSets(id);
  ASSERT_EQ(sets.size(), 1u);
  const CAreaSet* set = store.GetAreaSetObjectOriginal(sets.front());
  EXPECT_EQ(Attr(set, L"asratiosetnum"), L"3");
  EXPECT_DOUBLE_EQ(Number(set, L"asarea"), 100.0);  // kept, though the web counts households
  EXPECT_DOUBLE_EQ(Number(set, L"ashouser"), 4.0);
  EXPECT_DOUBLE_EQ(Number(set, L"ashousel"), 5.0);
}

TEST_F(SpanImportTest, TheCoordinateAwareCallerNeedsBothEndsAndPlacesOnlyNewNodes) {
  net.SetCallApp(1);
  const int32_t web = Web(L"W");
  const int32_t route = Route(web, L"R");
  const int32_t old = Node(L"OLD", {{L"cx", L"7"}, {L"cy", L"7"}});
  Span(Node(L"TOP"), old, route, {{L"spno", L"1"}});

  // Without "cex" nothing is made and nothing is said.
  log.shownTexts.clear();
  Line(L",R,OUT,2,,,,,,,,,,,,,,OLD,X,,,,,,,,,,,,0,0,,5");
  EXPECT_EQ(net.CreateSpan(web, route, 1), 0);
  EXPECT_TRUE(log.shownTexts.empty());

  // The existing node keeps its position; the new lower node takes the span's end.
  Line(L",R,OUT,2,,,,,,,,,,,,,,OLD,X,,,,,,,,,,,,1,2,3,4");
  const CSpan* two = SpanRec(net.CreateSpan(web, route, 1));
  ASSERT_NE(two, nullptr);
  EXPECT_DOUBLE_EQ(Number(NodeRec(old), L"cx"), 7.0);
  EXPECT_DOUBLE_EQ(Number(NodeRec(two->GetLowerNodeId()), L"cx"), 3.0);
  EXPECT_DOUBLE_EQ(Number(two, L"cex"), 3.0);

  // A node this import made moves to where a later line starts its span.
  Line(L",R,OUT,3,,,,,,,,,,,,,,X,Y,,,,,,,,,,,,3.5,4.5,6,6");
  ASSERT_NE(net.CreateSpan(web, route, 1), 0);
  EXPECT_DOUBLE_EQ(Number(NodeRec(two->GetLowerNodeId()), L"cx"), 3.5);
  EXPECT_DOUBLE_EQ(Number(NodeRec(two->GetLowerNodeId()), L"cy"), 4.5);
}

// ---- updates -------------------------------------------------------------------------------

TEST_F(SpanImportTest, UpdatesWriteWhatDiffersAndSayWhatChanged) {
  const int32_t web = Web(L"storm", 2);
  const int32_t route = Route(web, L"R");
  const int32_t id = Span(Node(L"A"), Node(L"B"), route,
                          {{L"spno", L"1"}, {L"sptimet", L"600.000001"}, {L"spslant", L"2.5"}, {L"splengthfix", L"0"}});
  store.CreateAreaSet(id, {{L"asratiosetnum", L"1"}, {L"asarea", L"10"}});
  CSpan* span = store.GetSpanObjectOriginal(id);

  struct Case {
    const wchar_t* line;
    const wchar_t* key;
    const wchar_t* stored;
    uint32_t message;  // 0: no line
  } cases[] = {
      {L",R,OUT,1,,,,,,2.50005,,,,,,10", L"spslant", L"2.5", 0},  // within 0.0001: unchanged
      {L",R,OUT,1,,,,,,2.5002", L"spslant", L"2.5002000000000", IDS_UP_SLANT},
      {L",R,OUT,1,,,,,,,,,,,,10", L"sptimet", L"600.000001", 0},  // minutes against seconds, within 1e-5
      {L",R,OUT,1,,,,,,,,,,,,11", L"sptimet", L"660.0000000000000", IDS_UP_TIMET},
      {L",R,OUT,1,,,,,,,,,1", L"splengthfix", L"1", 0},  // written without a line
  };
  for (const Case& c : cases) {
    log.shownTexts.clear();
    Line(c.line);
    ASSERT_TRUE(net.UpdateSpan(id, web));
    EXPECT_EQ(Attr(span, c.key), c.stored) << c.line;
    const bool said = std::any_of(log.shownTexts.begin(), log.shownTexts.end(), [&](const std::wstring& t) {
      return c.message != 0 && t.rfind(Message(c.message, L"R-1", L"").substr(0, 12), 0) == 0;
    });
    EXPECT_EQ(said, c.message != 0) << c.line;
    EXPECT_EQ(log.shownTexts.size(), c.message != 0 ? 1u : 0u) << c.line;
  }

  // A span named twice by one file: pointed out, then the later line wins.
  net.Handled(id);
  Line(L",R,OUT,1,,31");
  ASSERT_TRUE(net.UpdateSpan(id, web));
  EXPECT_TRUE(Logged(Message(IDS_ROUTE_TWICE, L"R")));
  EXPECT_DOUBLE_EQ(Number(span, L"splength"), 31.0);

  // The route's ground mode decides which covers a new working cover moves.
  Line(L",R,OUT,1,,,,,,,1.5");
  ASSERT_TRUE(net.UpdateSpan(id, web));
  EXPECT_DOUBLE_EQ(Number(span, L"upcovernew"), 1.5);
  EXPECT_TRUE(Logged(Message(IDS_UP_UPPERCOVER, L"R-1", NumberChange(0, 1.5))));
}

TEST_F(SpanImportTest, UpdatedAreaGroupsChangeCreateAndDeleteAreaSets) {
  const int32_t web = Web(L"W");
  const int32_t route = Route(web, L"R");
  const int32_t id = Span(Node(L"A"), Node(L"B"), route, {{L"spno", L"1"}});
  const int32_t one = IdOf(store.CreateAreaSet(id, {{L"asratiosetnum", L"1"}, {L"asarea", L"10"}}));

  // Group 1 changes the existing set; group 2 makes a new one.
  Line(L",R,OUT,1,,,,,,,,,,,,,,,,,,,1,12,,,3,5");
  ASSERT_TRUE(net.UpdateSpan(id, web));
  EXPECT_DOUBLE_EQ(Number(store.GetAreaSetObjectOriginal(one), L"asarea"), 12.0);
  EXPECT_TRUE(Logged(Message(IDS_UP_AREA, L"R-1", dw::FormatW(L"[%d] %f -> %f ", 1, 10.0, 12.0))));
  EXPECT_TRUE(Logged(Message(IDS_NEW_AREA, L"R-1", L"3")));
  const IdList sets = AreaSets(id);
  ASSERT_EQ(sets.size(), 2u);
  const int32_t three = sets.back();

  // A group that sums to nothing deletes its set while the span has another one...
  Line(L",R,OUT,1,,,,,,,,,,,,,,,,,,,1,0");
  ASSERT_TRUE(net.UpdateSpan(id, web));
  EXPECT_EQ(AreaSets(id), (IdList{three}));
  IdList deleted;
  net.GetDelObj(deleted);
  EXPECT_EQ(deleted, (IdList{one}));
  // ...and only zeroes the last one.
  Line(L",R,OUT,1,,,,,,,,,,,,,,,,,,,3,0");
  ASSERT_TRUE(net.UpdateSpan(id, web));
  EXPECT_EQ(AreaSets(id), (IdList{three}));
  EXPECT_DOUBLE_EQ(Number(store.GetAreaSetObjectOriginal(three), L"asarea"), 0.0);

  // A span without area sets cannot take area columns.
  ASSERT_TRUE(store.DeleteAreaSetObject(three));
  Line(L",R,OUT,1,,,,,,,,,,,,,,,,,,,3,1");
  EXPECT_FALSE(net.UpdateSpan(id, web));
  EXPECT_TRUE(Logged(Message(IDS_NO_AREA)));
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

// A hand-written file in code page 932: quoted texts with commas, doubled quotes and a line
// break, full-width codes, manhole matching, and a flow-end line.
TEST_F(SpanImportTest, AHandWrittenCodePageFileBuildsTheRoutesByManhole) {
  const int32_t web = Web(L"中央");
  const int32_t main = Route(web, L"本線");
  const int32_t branch = Route(web, L"支線");
  const std::wstring file = TextFromPath(std::filesystem::path(DW_TEST_DATA) / "spans_cp932.csv");
  ASSERT_TRUE(net.ImportSpans(store, file, false));

  IdList spans;
  ASSERT_TRUE(store.GetSortSpanInRoute(main, spans, false));
  ASSERT_EQ(spans.size(), 2u);
  const CSpan* first = SpanRec(spans.front());
  const CSpan* second = SpanRec(spans.back());
  EXPECT_EQ(first->GetLowerNodeId(), second->GetUpperNodeId());
  EXPECT_EQ(Attr(first, L"spcommentf"), L"東側, \"仮\"");
  EXPECT_EQ(Attr(second, L"spcommentf"), L"二行の\n注記");
  EXPECT_EQ(Attr(NodeRec(second->GetUpperNodeId()), L"mholeno"), L"マ2");
  EXPECT_DOUBLE_EQ(Number(NodeRec(second->GetUpperNodeId()), L"mholedepth"), 2.5);  // the later line's upper end
  EXPECT_DOUBLE_EQ(Number(store.GetAreaSetObjectOriginal(AreaSets(spans.front()).front()), L"asarea"), 120.5);
  EXPECT_EQ(Count(Message(IDS_NO_MANHOLE, L"１号")), 2u);
  EXPECT_EQ(Count(Message(IDS_NO_MANHOLE, L"２号")), 1u);

  // The branch ends at a manhole of the main route: until the connection checks join them, it
  // hangs on a node of its own with the same number.
  IdList branchSpans;
  ASSERT_TRUE(store.GetSortSpanInRoute(branch, branchSpans, false));
  ASSERT_EQ(branchSpans.size(), 1u);
  const CSpan* side = SpanRec(branchSpans.front());
  EXPECT_NE(side->GetLowerNodeId(), second->GetUpperNodeId());
  EXPECT_EQ(Attr(NodeRec(side->GetLowerNodeId()), L"mholeno"), L"マ2");
  EXPECT_EQ(NodeCount(), 5u);

  // The same file's flow-end line.
  ASSERT_TRUE(net.OpenFile(std::filesystem::path(DW_TEST_DATA) / "spans_cp932.csv"));
  ASSERT_GT(net.GetKeyData(1), 0);
  ASSERT_TRUE(net.ReadLastNodeData(web));
  EXPECT_EQ(net.GetCsvData(L"uppermholeno"), L"マ3");
  EXPECT_EQ(net.GetCsvData(L"mholedepth"), L"3.0");
}

}  // namespace
}  // namespace dw::test
