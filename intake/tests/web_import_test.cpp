// The web kind's driver and its web and route steps: how a line finds its matching mode, what the
// update-only mode leaves alone, when the whole import stops, and the values of new and updated
// webs and routes.
#include <string>

#include "intake/tests/web_fixture.h"

namespace dw::test {
namespace {

using namespace dw::intake;

const std::wstring kWebKeys = L"1,disposaltype,webname,wbareasetflg,routenum,connectid,rttype,rtattrib,subnum,rtcomment\n";

class WebImportTest : public WebTest {
 protected:
  int32_t Import(const char* fixture, bool updateOnly = false) {
    importer.SetUpdateonly(updateOnly);
    importer.SetImportMode(1);
    importer.ImportWeb();
    importer.SetWebCsv(TextFromPath(std::filesystem::path(DW_TEST_DATA) / fixture));
    return importer.ImportCSV(store, false);
  }
  size_t Webs() const { return store.GetWebDb().GetObjectList().size(); }
  size_t Routes() const { return store.GetRouteDb().GetObjectList().size(); }
  size_t Spans() const { return store.GetSpanDb().GetObjectList().size(); }
  // The first web line of the text becomes the importer's current line.
  void Line(const std::wstring& line) { ASSERT_TRUE(importer.ReadWebLine(WriteText("line.csv", kWebKeys + line))); }
};

// Without an output the import words no line, yet every beep an output would hear sounds (on the
// process's output) and the records made are the same.
TEST_F(WebImportTest, WithoutAnOutputEveryBeepSoundsAndTheSameRecordsAreMade) {
  const std::filesystem::path file = WriteText(
      "quiet.csv",
      L"1,disposaltype,webname,routenum,connectid,spno,spsecrecname,uppermholeno,lowermholeno,mholedepth\n"
      L"101,2,\"雨水\",\"1\",\"0\",1,\"φ250\",\"A\",\"B\",1.5\n"
      L"101,2,\"雨水\",\"1\",\"0\",2,\"φ250\",\"B\",\"C\",2.0\n");
  auto run = [&](CObjectManager& into, CCsvImport& reader) {
    reader.SetImportMode(1);
    reader.ImportWeb();
    reader.SetWebCsv(TextFromPath(file));
    return reader.ImportCSV(into, false);
  };
  ASSERT_EQ(run(store, importer), 0);
  EXPECT_EQ(Count(Text(IDS_NO_SECTION, L"φ250")), 2);  // each with a beep
  EXPECT_EQ(Count(Text(IDS_NEW_SPAN, L"1", L"2")), 1);
  ASSERT_GT(log.beeps, 0);

  CObjectManager quietStore;
  quietStore.CreateProject({CKeyValue(L"defqr", L"合理式")});
  CScriptedMessageOutput process;
  const CMessageOutputScope scope(process);
  CCsvImport quiet;
  ASSERT_EQ(run(quietStore, quiet), 0);
  EXPECT_EQ(process.beeps, log.beeps);
  EXPECT_TRUE(process.shownTexts.empty());
  ASSERT_EQ(quietStore.GetSpanDb().GetObjectList().size(), Spans());
  // The node the second line's span starts at, its depth changed by that line.
  auto sharedNode = [](CObjectManager& of) -> const CNode* {
    const CSpan* last = nullptr;
    for (const CSpan* span : of.GetSpanDb()) last = span;
    return last != nullptr ? of.GetNodeObjectOriginal(last->GetUpperNodeId()) : nullptr;
  };
  const CNode* shared = sharedNode(store);
  const CNode* quietShared = sharedNode(quietStore);
  ASSERT_NE(shared, nullptr);
  ASSERT_NE(quietShared, nullptr);
  EXPECT_EQ(Attr(shared, L"mholedepth"), Attr(quietShared, L"mholedepth"));
  EXPECT_EQ(Attr(quietShared, L"mholeno"), L"B");
}

TEST_F(WebImportTest, AFirstLineWithoutConnectionOrManholePairStopsTheImport) {
  EXPECT_EQ(Import("web_no_connection.csv"), -1);
  EXPECT_EQ(Count(Text(IDS_NO_CONNECTION)), 1);
  EXPECT_EQ(Count(Text(IDS_IMPORT_ABORTED)), 1);
  EXPECT_EQ(Webs(), 0u);
}

// A file that names no destination at all (no "connectid" column) and no manhole pair stops at
// its first line; in a file that names destinations, a route with an empty one drains into the
// web's flow end (a web whose flow end has no name writes it so), matched by span numbers, and the
// routes after it join it by its number.
TEST_F(WebImportTest, AnEmptyDestinationInAFileThatNamesThemIsTheFlowEnd) {
  const std::filesystem::path file =
      WriteText("flow_end_first.csv",
                L"1,disposaltype,webname,routenum,connectid,spno,uppermholeno,lowermholeno\n"
                L"101,2,\"雨水\",\"1\",\"\",1,\"\",\"\"\n"
                L"101,2,\"雨水\",\"1\",\"\",2,\"\",\"\"\n"
                L"101,2,\"雨水\",\"2\",\"1\",1,\"\",\"\"\n");
  importer.SetImportMode(1);
  importer.ImportWeb();
  importer.SetWebCsv(TextFromPath(file));
  ASSERT_EQ(importer.ImportCSV(store, false), 0);
  EXPECT_EQ(Count(Text(IDS_NO_CONNECTION)), 0);
  const int32_t web = store.GetWebIdFormName(L"雨水");
  const CRoute* one = store.GetRouteObjectOriginal(store.GetRouteIdFromRouteNum(L"1", web));
  const CRoute* two = store.GetRouteObjectOriginal(store.GetRouteIdFromRouteNum(L"2", web));
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(one->GetConnectId(), 0u);
  EXPECT_EQ(Attr(one, L"rtstate"), L"1");
  EXPECT_EQ(two->GetConnectId(), static_cast<uint32_t>(ObjectIdOf(*one)));
  dw::IdList spans;
  ASSERT_TRUE(store.GetSortSpanInRoute(ObjectIdOf(*one), spans, false));
  EXPECT_EQ(spans.size(), 2u);
}

TEST_F(WebImportTest, ALineWithoutConnectionKeepsTheMatchingOfTheLinesBefore) {
  ASSERT_EQ(Import("web_inherited_matching.csv"), 0);
  EXPECT_EQ(Count(Text(IDS_NO_CONNECTION)), 0);
  const int32_t web = store.GetWebIdFormName(L"雨水");
  const int32_t route = store.GetRouteIdFromRouteNum(L"1", web);
  dw::IdList spans;
  ASSERT_TRUE(store.GetSortSpanInRoute(route, spans, false));
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(SpanOf(spans.back())->GetSubAttribute(L"spno"), L"2");
  EXPECT_EQ(Count(Text(IDS_NEW_SPAN, L"1", L"2")), 1);
}

// Update only over webs the project lacks takes no line: each web is named once, and the run is
// refused saying that no web was updated, before anything is written.
TEST_F(WebImportTest, UpdateOnlyWithAnUnknownWebCreatesNothing) {
  Web(2, {CKeyValue(L"webname", L"既存")});
  ASSERT_EQ(Import("web_unknown_web.csv", true), -1);
  EXPECT_EQ(Count(Text(IDS_WEB_NOT_UPDATED, L"未登録")), 1);
  EXPECT_EQ(Count(Text(IDS_UPDATE_ONLY_NO_WEB, L"未登録")), 1);
  EXPECT_EQ(Count(Text(IDS_IMPORT_DONE)), 0);
  EXPECT_EQ(Webs(), 1u);
  EXPECT_EQ(Routes(), 0u);
  EXPECT_EQ(Spans(), 0u);
  dw::IdList created;
  importer.GetNewObj(created);
  EXPECT_TRUE(created.empty());
}

TEST_F(WebImportTest, ALineWithTooManyValuesEndsTheWholeImport) {
  importer.ImportFixinq();  // a later kind is never reached
  EXPECT_EQ(Import("web_too_many_values.csv"), -1);
  EXPECT_EQ(Count(Text(IDS_KEY_COUNT)), 1);
  EXPECT_EQ(Count(Text(IDS_IMPORT_ABORTED)), 1);
  // What the first line made is taken back.
  EXPECT_EQ(Webs(), 0u);
  EXPECT_EQ(Spans(), 0u);
  EXPECT_EQ(Count(Text(IDS_NEW_SPAN, L"1", L"3")), 0);
}

TEST_F(WebImportTest, NewWebTakesItsTypeAreaFlagAndSectionGroups) {
  struct Case {
    const wchar_t* type;
    const wchar_t* flag;
    uint32_t message;       // 0: created
    const wchar_t* stored;  // "wbareasetflg" of the new web
  };
  const Case cases[] = {
      {L"", L"0", IDS_NO_DISPOSAL, nullptr}, {L"6", L"0", IDS_BAD_DISPOSAL, nullptr},
      {L"-1", L"0", IDS_BAD_DISPOSAL, nullptr}, {L"3", L"2", 0, L""},
      {L"1", L"0", 0, L"1"},                  {L"3", L"0", 0, L"0"},
  };
  int32_t n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    const std::wstring name = L"網" + std::to_wstring(++n);
    Line(dw::FormatW(L"101,%ls,\"%ls\",%ls,\"1\"\n", c.type, name.c_str(), c.flag));
    log.shownTexts.clear();
    const int32_t web = importer.CreateWeb();
    if (c.message != 0) {
      EXPECT_EQ(web, 0);
      EXPECT_EQ(Count(Text(c.message)), 1);
      continue;
    }
    ASSERT_NE(web, 0);
    EXPECT_EQ(Attr(store.GetWebObjectOriginal(web), L"wbareasetflg"), c.stored);
  }
  // A second web of an existing name is refused without a line.
  Line(L"101,3,\"網4\",0,\"1\"\n");
  log.shownTexts.clear();
  EXPECT_EQ(importer.CreateWeb(), 0);
  EXPECT_TRUE(log.shownTexts.empty());
}

TEST_F(WebImportTest, NewRouteResolvesItsDestinationWhenItCan) {
  const int32_t web = Web(2, {CKeyValue(L"webname", L"W"), CKeyValue(L"wbendrname", L"0")});
  Route(web, {CKeyValue(L"routenum", L"5")});
  struct Case {
    const wchar_t* line;
    const wchar_t* connectnum;
    const wchar_t* rtstate;
    bool joined;
  };
  const Case cases[] = {
      {L"101,2,\"W\",0,\"1\",\"\",1,2,\"1-a\",\"本管\"\n", L"0", L"1", false},  // to the flow end
      {L"101,2,\"W\",0,\"2\",\"5\"\n", L"5", L"1", true},
      {L"101,2,\"W\",0,\"3\",\"9\"\n", L"9", L"0", false},  // a route of a later line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Line(c.line);
    const int32_t id = importer.CreateRoute(web);
    ASSERT_NE(id, 0);
    const CRoute* route = RouteOf(id);
    EXPECT_EQ(Attr(route, L"connectnum"), c.connectnum);
    EXPECT_EQ(Attr(route, L"rtstate"), c.rtstate);
    EXPECT_EQ(route->GetConnectId() != 0, c.joined);
  }
  const CRoute* first = RouteOf(store.GetRouteIdFromRouteNum(L"1", web));
  EXPECT_EQ(Attr(first, L"order"), L"2");
  EXPECT_EQ(Attr(first, L"rttype"), L"1");
  EXPECT_EQ(Attr(first, L"rtattrib"), L"2");
  EXPECT_EQ(Attr(first, L"rtcomment"), L"本管");
  // A route flowing into itself is refused.
  Line(L"101,2,\"W\",0,\"4\",\"4\"\n");
  EXPECT_EQ(importer.CreateRoute(web), 0);
  EXPECT_EQ(Count(Text(IDS_NO_CONNECT_ROUTE, L"4", L"4")), 1);
}

TEST_F(WebImportTest, UpdatedRouteReportsEachChange) {
  const int32_t web = Web(2, {CKeyValue(L"webname", L"W"), CKeyValue(L"wbendrname", L"0")});
  const int32_t target = Route(web, {CKeyValue(L"routenum", L"5")});
  const int32_t id = Route(web, {CKeyValue(L"routenum", L"1"), CKeyValue(L"connectnum", L"5"),
                                 CKeyValue(L"rttype", L"0"), CKeyValue(L"subnum", L"x")},
                           target);
  Line(L"101,2,\"W\",0,\"1\",\"0\",1,7,\"x\",\"新\"\n");
  ASSERT_TRUE(importer.UpdateRoute(id, web));
  const CRoute* route = RouteOf(id);
  // To the web's flow-end name: resolved, with no destination route.
  EXPECT_EQ(route->GetConnectId(), 0u);
  EXPECT_EQ(Attr(route, L"rtstate"), L"1");
  EXPECT_EQ(Count(Text(IDS_UP_CONNECT, L"1", L" 5 -> 0 ")), 1);
  EXPECT_EQ(Count(Text(IDS_UP_ROUTE_TYPE, L"1", L" 0 -> 1 ")), 1);
  EXPECT_EQ(Attr(route, L"rtattrib"), L"");  // 7 is no route attribute
  EXPECT_EQ(Count(Text(IDS_UP_ROUTE_COMMENT, L"1", L"  -> 新 ")), 1);
  EXPECT_EQ(log.shownTexts.size(), 3u);  // the unchanged "subnum" says nothing
}

TEST_F(WebImportTest, ManholeMatchingNeedsEveryExistingSpanNumbered) {
  const int32_t web = Web(2, {CKeyValue(L"webname", L"雨水")});
  Span(Node({CKeyValue(L"mholeno", L"M1")}), Node(), Route(web, {CKeyValue(L"routenum", L"1")}));
  importer.ImportWeb();
  importer.SetWebCsv(TextFromPath(WriteText("web.csv", L"1,disposaltype,webname,routenum,uppermholeno,lowermholeno\n"
                                                       L"101,2,\"雨水\",\"2\",\"M7\",\"M8\"\n")));
  EXPECT_EQ(importer.ImportCSV(store, false), -1);
  EXPECT_EQ(Count(Text(IDS_NO_CONNECTION_MULTI)), 1);
  EXPECT_EQ(Routes(), 1u);
}

// Web names "A<01>" and "A<02>" would both be saved as "A?": one name in the saved project. A
// name with a control character is refused with the character named, and no web is made.
TEST_F(WebImportTest, AWebNameWithAControlCharacterIsRefused) {
  importer.ImportWeb();
  importer.SetWebCsv(TextFromPath(WriteText("web.csv", L"1,disposaltype,webname,routenum,connectid,spno,uppermholeno,lowermholeno\n"
                                                       L"101,2,\"A\x01\",\"1\",\"0\",\"1\",\"M1\",\"M2\"\n"
                                                       L"101,2,\"A\x02\",\"1\",\"0\",\"1\",\"M3\",\"M4\"\n")));
  EXPECT_EQ(importer.ImportCSV(store, false), -1);
  EXPECT_EQ(Count(Text(IDS_BAD_NAME_CHARACTER, L"A\x01", L"U+0001")), 1);
  EXPECT_EQ(Webs(), 0u);
  EXPECT_EQ(Routes(), 0u);
}

// Route and manhole numbers are the keys that later lines and the saved project find their
// records by: "1<01>" and "1<02>" would both be saved as "1?". Such a number is refused with its
// kind and the character named, and nothing of the line is made.
TEST_F(WebImportTest, ARouteOrManholeNumberWithAControlCharacterIsRefused) {
  struct Case {
    const wchar_t* line;
    uint32_t message;
    const wchar_t* number;
    const wchar_t* character;
  };
  const Case cases[] = {
      {L"101,2,\"W\",\"1\x02\",\"0\",\"1\",\"M1\",\"M2\"\n", IDS_BAD_ROUTE_CHARACTER, L"1\x02", L"U+0002"},
      {L"101,2,\"W\",\"1\",\"0\",\"1\",\"M\x1f\",\"M2\"\n", IDS_BAD_MANHOLE_CHARACTER, L"M\x1f", L"U+001F"},
      {L"101,2,\"W\",\"1\",\"0\",\"1\",\"M1\",\"M\x01\"\n", IDS_BAD_MANHOLE_CHARACTER, L"M\x01", L"U+0001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.number)));
    CObjectManager fresh;
    CCsvImport reader;
    reader.SetOutputhandle(&log);
    log.shownTexts.clear();
    reader.ImportWeb();
    reader.SetWebCsv(TextFromPath(WriteText("web.csv", std::wstring(L"1,disposaltype,webname,routenum,connectid,spno,uppermholeno,lowermholeno\n") + c.line)));
    fresh.CreateProject({CKeyValue(L"defsv", L"sanitary")});
    EXPECT_EQ(reader.ImportCSV(fresh, false), -1);
    EXPECT_EQ(Count(Text(c.message, c.number, c.character)), 1);
    EXPECT_EQ(fresh.GetRouteDb().GetObjectList().size(), 0u);
    EXPECT_EQ(fresh.GetSpanDb().GetObjectList().size(), 0u);
  }
}

TEST_F(WebImportTest, SpanEndsFollowTheirNodesAndASpanOfNoLengthInPlanFails) {
  const int32_t web = Web(2, {CKeyValue(L"webname", L"W")});
  const int32_t route = Route(web, {CKeyValue(L"routenum", L"1")});
  const int32_t a = Node({CKeyValue(L"cx", L"0.0"), CKeyValue(L"cy", L"0.0")});
  const int32_t b = Node({CKeyValue(L"cx", L"30.0"), CKeyValue(L"cy", L"40.0")});
  const int32_t moved = Span(a, b, route, {CKeyValue(L"spno", L"1"), CKeyValue(L"csx", L"0.0"), CKeyValue(L"csy", L"0.0"),
                                           CKeyValue(L"cex", L"30.0000005"), CKeyValue(L"cey", L"41.0")});
  EXPECT_TRUE(importer.WebPositionChk());
  EXPECT_EQ(Attr(SpanOf(moved), L"cey"), L"40.0000000000000");
  EXPECT_EQ(Attr(SpanOf(moved), L"cex"), L"30.0000000000000");
  EXPECT_EQ(Attr(SpanOf(moved), L"csx"), L"0.0");  // within 1e-6 of its node: left as it is
  dw::IdList changed;
  importer.GetChObj(changed);
  EXPECT_EQ(changed, (dw::IdList{moved}));
  // A span whose two nodes lie at one point fails, named by its route and span numbers.
  Span(b, Node({CKeyValue(L"cx", L"30.0"), CKeyValue(L"cy", L"40.0")}), route, {CKeyValue(L"spno", L"2")});
  EXPECT_FALSE(importer.WebPositionChk());
  EXPECT_EQ(Count(Text(IDS_BAD_COORDS, L"1-2")), 1);
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

using namespace dw::intake;

// Files that would bend the network out of shape: a web's spans each join two different nodes and
// its routes form a tree, whatever the lines say.
class WebShapeTest : public WebImportTest {
 protected:
  // Every stored span runs between two different nodes.
  void ExpectNoSpanOnOneNode() {
    for (const CSpan* span : store.GetSpanDb())
      EXPECT_NE(span->GetUpperNodeId(), span->GetLowerNodeId()) << "span " << span->GetObjectId();
  }
};

TEST_F(WebShapeTest, SpanNumbersAtTheIntegerLimitsHaveNoNeighbourBeyondThem) {
  ASSERT_EQ(Import("web_span_number_limits.csv"), 0);
  EXPECT_EQ(Count(Text(IDS_NEW_SPAN, L"1", L"2147483647")), 1);
  EXPECT_EQ(Count(Text(IDS_NEW_SPAN, L"1", L"-2147483649")), 1);
  EXPECT_EQ(Count(Text(IDS_NEW_SPAN, L"1", L"-2147483648")), 1);
  EXPECT_EQ(Spans(), 3u);
  ExpectNoSpanOnOneNode();
}

TEST_F(WebShapeTest, ASpanBetweenTwoSpansThatAlreadyMeetIsAFaultOfItsLine) {
  // Spans 1 and 3 of the route meet at one node already: span 2 would start and end there.
  const int32_t web = Web(2, {CKeyValue(L"webname", L"雨水")});
  const int32_t route = Route(web, {CKeyValue(L"routenum", L"1")});
  const int32_t a = Node({CKeyValue(L"mholeno", L"M1")});
  const int32_t b = Node({CKeyValue(L"mholeno", L"M2")});
  const int32_t c = Node({CKeyValue(L"mholeno", L"M3")});
  Span(a, b, route, {CKeyValue(L"spno", L"1")});
  Span(b, c, route, {CKeyValue(L"spno", L"3")});
  EXPECT_EQ(Import("web_span_between_joined_spans.csv"), -1);
  EXPECT_EQ(Count(Text(IDS_SPAN_ON_ONE_NODE, L"1", L"2")), 1);
  EXPECT_EQ(Spans(), 2u);  // the spans already there stay as they were
  ExpectNoSpanOnOneNode();
}

TEST_F(WebShapeTest, EqualUpperAndLowerManholeNumbersAreAFaultOfTheLine) {
  EXPECT_EQ(Import("web_equal_manholes.csv"), -1);
  EXPECT_EQ(Count(Text(IDS_SPAN_ON_ONE_NODE, L"1", L"M2")), 1);
  EXPECT_EQ(Spans(), 0u);  // the line before it is taken back with the run
  ExpectNoSpanOnOneNode();
}

TEST_F(WebShapeTest, RoutesFlowingIntoEachOtherAreReportedAndTheRingIsCut) {
  ASSERT_EQ(Import("web_routes_into_each_other.csv"), 0);
  const int32_t web = store.GetWebIdFormName(L"雨水");
  const CRoute* one = RouteOf(store.GetRouteIdFromRouteNum(L"1", web));
  const CRoute* two = RouteOf(store.GetRouteIdFromRouteNum(L"2", web));
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  // One of the two connections is cut and reported; the other stands.
  EXPECT_EQ((one->GetConnectId() == 0) + (two->GetConnectId() == 0), 1);
  const CRoute* cut = one->GetConnectId() == 0 ? one : two;
  EXPECT_EQ(Attr(cut, L"rtstate"), L"0");
  // Named by its route number and its bottom manhole.
  EXPECT_EQ(Count(Text(IDS_BAD_MHOLE_CONNECTION, L"1", L"M2")) + Count(Text(IDS_BAD_MHOLE_CONNECTION, L"2", L"M4")), 1);
  EXPECT_EQ(Count(Text(IDS_BAD_MHOLE_CONNECTION, Attr(cut, L"routenum"), cut == one ? L"M2" : L"M4")), 1);
  ExpectNoSpanOnOneNode();
}

TEST_F(WebShapeTest, BytesThatAreNotShiftJisAreReportedOnce) {
  ASSERT_EQ(Import("web_undecodable.csv"), 0);
  EXPECT_EQ(Count(Text(IDS_UNDECODABLE_LINES, L"3", L"2")), 1);
  // No other line of that message, whatever its numbers.
  const std::wstring pattern = Text(IDS_UNDECODABLE_LINES, L"\x1", L"\x2");
  const std::wstring words = pattern.substr(pattern.find(L'\x1') + 1, pattern.find(L'\x2') - pattern.find(L'\x1') - 1);
  int32_t undecodable = 0;
  for (const std::wstring& line : log.shownTexts) undecodable += line.find(words) != std::wstring::npos ? 1 : 0;
  EXPECT_EQ(undecodable, 1);
}

}  // namespace
}  // namespace dw::test
