// The web and route copies: names that collide, the connections of copied routes (among
// themselves, at a connecting route, at the flow end, and routes whose connections lead back to
// themselves), the references the destination lacks, and what hangs on spans and routes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/exchange/model/tests/exchange_test_support.h"

namespace dw::exchange::test {
namespace {

// Copies webs and routes between two small projects and reads the result back from the
// destination. Each case builds its source with the Web and Route helpers, calls Prepare on a
// CImportWebManipulate, and then runs ImportWebs with web ids or AppendRoutes with the rows in
// m_listRouteArea. What is checked afterwards is the destination's records, the worker's lists of
// new ids and its rename maps, and the messages gathered in pane.shownTexts. The maps and lists
// belong to one worker, so steps that depend on each other's renumbering must share it.
class ImportWebs : public NetworkImportTest {
 protected:
  int32_t RouteOf(int32_t web, const std::wstring& number) const { return dest.GetRouteIdFromRouteNum(number, web); }
  // A missing route gives a text no attribute is expected to hold, so the comparison fails with a
  // readable value instead of a null access.
  std::wstring RouteText(int32_t routeId, const wchar_t* key) {
    const CRoute* route = dest.GetRouteObjectOriginal(routeId);
    return route != nullptr ? route->GetSubAttribute(key) : L"<none>";
  }
  // The lowest span's lower node of the route, and the route's top node.
  int32_t Bottom(int32_t routeId) {
    // The node starts at 0, so a lookup that writes nothing is seen as node 0.
    int32_t node = 0;
    dest.GetMostLowerNodeId(routeId, node);
    return node;
  }
  int32_t Top(int32_t routeId) {
    int32_t node = 0;
    dest.GetMostUpperNodeId(routeId, node);
    return node;
  }
  // Each route of the web: number, connect number, the number of the route it flows into (or
  // "-"), "floworder" and whether its lowest span ends on that route's top node (or the node).
  std::vector<std::wstring> Connections(int32_t web, int32_t attachNode) {
    std::vector<std::wstring> rows;
    IdList routes;
    dest.GetRouteIdList(web, routes);
    // The rows keep the order of the id list, so the expected vectors fix that order as well as
    // the contents.
    for (int32_t id : routes) {
      const CRoute* route = dest.GetRouteObjectOriginal(id);
      const int32_t into = static_cast<int32_t>(route->GetConnectId());
      // The attach node is tested first. When routes hang at the top of route 9, that node is also
      // the top of the route they flow into, and the row still reads "attach".
      const std::wstring where = Bottom(id) == attachNode                ? L"attach"
                                 : into != 0 && Bottom(id) == Top(into) ? L"top"
                                                                        : L"end";
      rows.push_back(route->GetSubAttribute(L"routenum") + L"|" + route->GetSubAttribute(L"connectnum") + L"|" +
                     (into != 0 ? RouteText(into, L"routenum") : L"-") + L"|" + route->GetSubAttribute(L"floworder") +
                     L"|" + where);
    }
    return rows;
  }
  // Fills a row by ids and leaves the numbers blank. A zero upper id with a lower id takes the
  // lower route and what flows into it, zeros for both take the whole web, and a zero connecting
  // id means the flow end.
  CImportRouteArea Row(int32_t sourceWeb, int32_t upper, int32_t lower, int32_t destWeb, int32_t connect) {
    CImportRouteArea row;
    row.sourceWebId = sourceWeb;
    row.upperRouteId = upper;
    row.lowerRouteId = lower;
    row.destWebId = destWeb;
    row.connectRouteId = connect;
    return row;
  }
};

TEST_F(ImportWebs, AWebTakesTheFirstFreeNameAndIntoAnEmptyProjectKeepsItsNamesAndNumbers) {
  const int32_t a = Web(source, L"A");
  // The arguments after the number are the connect number, the id of the route it flows into and
  // the node its lowest span ends on. A last argument gives the count of spans; left out, it is
  // two, hence the four new spans for two routes below.
  const BuiltRoute r1 = Route(source, a, L"1", L"END", 0, Node(source));
  Route(source, a, L"2", L"1", r1.id, r1.Top());

  {
    CImportWebManipulate worker(&dest, dialogs);
    Prepare(worker);
    ASSERT_TRUE(worker.ImportWebs(IdList{a}));
    // The maps record only names and numbers that had to change, so an import without collisions
    // leaves them empty.
    EXPECT_TRUE(worker.m_mapWebName.empty());
    EXPECT_TRUE(worker.m_mapRouteNum.empty());
    const int32_t web = dest.GetWebIdFormName(L"A");
    ASSERT_NE(0, web);
    EXPECT_EQ(IdList{web}, worker.GetNewIdList(CImportWebManipulate::kNewWeb));
    EXPECT_EQ(2u, worker.GetNewIdList(CImportWebManipulate::kNewRoute).size());
    EXPECT_EQ(4u, worker.GetNewIdList(CImportWebManipulate::kNewSpan).size());
    // Four spans and a tree of two routes have five nodes: one above each span, and the flow end.
    EXPECT_EQ(4u, worker.GetNewIdList(CImportWebManipulate::kNewNode).size());  // the flow end is not listed
    int32_t end = 0;
    ASSERT_TRUE(dest.GetFlowEndNodeId(web, end));
    // Route 2 ends on the top of route 1, not on the flow end, and has no flow order; only the
    // route at the end carries one.
    EXPECT_EQ((std::vector<std::wstring>{L"1|END|-|1|attach", L"2|1|1||top"}), Connections(web, end));
    // The current route is an id of the source project, so the new web starts with none.
    EXPECT_EQ(L"0", dest.GetWebObjectOriginal(web)->GetSubAttribute(L"webcurrentrouteid"));
    // The streamed text is evaluated only when the expectation fails, which means the list has a
    // first element to show.
    EXPECT_TRUE(pane.shownTexts.empty()) << pane.shownTexts.front();
    EXPECT_EQ("", dest.CheckIndexes());
  }
  // The first import already left a web "A" here. With "A copy" taken as well, the next free name
  // for A is "A copy(1)".
  dest.CreateWeb(0, Pairs({{L"webname", L"A copy"}}));
  CImportWebManipulate worker(&dest, dialogs);
    Prepare(worker);
  ASSERT_TRUE(worker.ImportWebs(IdList{a}));
  EXPECT_EQ((std::map<std::wstring, std::wstring>{{L"A", L"A copy(1)"}}), worker.m_mapWebName);
  EXPECT_NE(0, dest.GetWebIdFormName(L"A copy(1)"));
  // Route numbers collide only within a web: the new web's routes keep theirs.
  EXPECT_TRUE(worker.m_mapRouteNum.empty());
}

// Two source routes numbered "1", the upper flowing into the lower, each with a fixed inflow,
// and a layout row over the lower one: the second is renumbered "1 copy", and the number map
// ("1" -> "1 copy") must not send the first route's connection, inflow or layout to the second.
TEST_F(ImportWebs, TwoSourceRoutesOfOneNumberEachKeepTheirOwnConnectionAndObjects) {
  // The inflows below name section record P, so the destination is given one of that name.
  Pipe(dest, L"P", L"K", L"300");
  const int32_t s = Web(source, L"S");
  // The lower route comes first because the upper one needs its id and its top node.
  const BuiltRoute lower = Route(source, s, L"1", L"END", 0, Node(source));
  const BuiltRoute upper = Route(source, s, L"1", L"1", lower.id, lower.Top());
  // The comments "lower" and "upper" are what tells the two inflows apart once ids and route
  // numbers have changed.
  source.CreateFixInq(lower.id, Pairs({{L"fxspanid", std::to_wstring(lower.spans[0])}, {L"fxsecrecname", L"P"},
                                       {L"fxcomment", L"lower"}}));
  source.CreateFixInq(upper.id, Pairs({{L"fxspanid", std::to_wstring(upper.spans[1])}, {L"fxsecrecname", L"P"},
                                       {L"fxcomment", L"upper"}}));
  // A layout row over the lower route, found again once every route is copied.
  for (std::size_t i = 0; i < lower.spans.size(); ++i)
    source.GetSpanObjectOriginal(lower.spans[i])->WriteSubAttribute(L"order", std::to_wstring(i + 1));
  // The layout row names its start and end spans by source ids, so the copy has to be pointed at
  // the new spans of the same route.
  const int32_t group = IdOf(source.CreateProfilearang(Pairs({{L"parangname", L"Pages"}})));
  source.CreateProfilelayout(group, Pairs({{L"ploutstspid", std::to_wstring(lower.spans[0])},
                                           {L"ploutendspid", std::to_wstring(lower.spans[1])}}));

  CImportWebManipulate worker(&dest, dialogs);
  Prepare(worker);
  // Inflows and layouts come along only when their flags are set, and the flags must be set before
  // the import runs.
  worker.m_bImportFixInq = worker.m_bImportProfileLayout = 1;
  ASSERT_TRUE(worker.ImportWebs(IdList{s}));
  const int32_t web = dest.GetWebIdFormName(L"S");
  ASSERT_NE(0, web);
  int32_t end = 0;
  ASSERT_TRUE(dest.GetFlowEndNodeId(web, end));
  // The second route's own number becomes "1 copy" but its connect number stays "1". Passing the
  // connect number through the map would give "1 copy" and make the route flow into itself.
  EXPECT_EQ((std::vector<std::wstring>{L"1|END|-|1|attach", L"1 copy|1|1||top"}), Connections(web, end));
  for (const auto& [number, comment] : {std::pair{L"1", L"lower"}, std::pair{L"1 copy", L"upper"}}) {
    SCOPED_TRACE(comment);
    IdList fixed;
    dest.GetFixInqIdList(RouteOf(web, number), fixed);
    // Exactly one inflow on each route: if the map were applied to both, "1 copy" would hold two
    // and "1" none.
    ASSERT_EQ(1u, fixed.size());
    EXPECT_EQ(comment, dest.GetFixInqObjectOriginal(fixed.front())->GetSubAttribute(L"fxcomment"));
  }
  IdList groups, rows;
  // The size is tested in the same condition, so front() below is reached only with one entry.
  ASSERT_TRUE(dest.GetProfilearangIdList(groups) && groups.size() == 1u);
  ASSERT_TRUE(dest.GetProfilelayoutIdList(groups.front(), rows) && rows.size() == 1u);
  const CProfilelayout* row = dest.GetProfilelayoutObjectOriginal(rows.front());
  for (const wchar_t* key : {L"ploutstspid", L"ploutendspid"}) {
    const CSpan* span = dest.GetSpanObjectOriginal(row->GetSubAttributeInt(key, 0));
    ASSERT_NE(nullptr, span) << key;
    // Both ends of the layout must lie on the route that kept the number "1", although the map
    // holds an entry for that number.
    EXPECT_EQ(static_cast<uint32_t>(RouteOf(web, L"1")), span->GetRouteId()) << key;
  }
  EXPECT_EQ("", dest.CheckIndexes());
}

TEST_F(ImportWebs, AppendedRoutesJoinEachOtherAndHangAtTheConnectingRouteOrTheFlowEnd) {
  const int32_t s = Web(source, L"S");
  const BuiltRoute s3 = Route(source, s, L"3", L"END", 0, Node(source));
  const BuiltRoute s4 = Route(source, s, L"4", L"3", s3.id, s3.Top());
  const int32_t d = Web(dest, L"D");
  const int32_t end = Node(dest);
  const BuiltRoute d3 = Route(dest, d, L"3", L"END", 0, end);
  // Route 9 lies above route 3, so its top node is a place inside the network, different from the
  // flow end.
  const BuiltRoute d9 = Route(dest, d, L"9", L"3", d3.id, d3.Top());

  {
    CImportWebManipulate worker(&dest, dialogs);
    Prepare(worker);
    // The range runs from route 4 down to route 3. The worker keeps a pointer to the row, so the
    // row must live until AppendRoutes returns.
    CImportRouteArea row = Row(s, s4.id, s3.id, d, d9.id);
    worker.m_listRouteArea = {&row};
    ASSERT_TRUE(worker.AppendRoutes());
    // "4" joins "3 copy" at its top; "3 copy" flows out of the copied set and hangs at 9's top.
    // Both new routes were hung there at first: with 9's own span that made three spans, the
    // flow order of every route attached there.
    EXPECT_EQ((std::vector<std::wstring>{L"3|END|-||end", L"9|3|3||top", L"4|3 copy|3 copy||top",
                                         L"3 copy|9|9|3|attach"}),
              Connections(d, d9.Top()));
    // The key holds source web, destination web and old number. Route 4 has no entry because D had
    // no route of that number.
    EXPECT_EQ((std::map<CImportWebManipulate::RouteNumKey, std::wstring>{{{s, d, L"3"}, L"3 copy"}}),
              worker.m_mapRouteNum);
    EXPECT_EQ("", dest.CheckIndexes());
  }
  {
    // The same two routes at the flow end: 3 copy(1) takes the end's name and "floworder" 1.
    CImportWebManipulate worker(&dest, dialogs);
    Prepare(worker);
    // With no upper route, route 3 brings along route 4, which flows into it. D now holds 3, 9, 4
    // and "3 copy", so the new numbers are "3 copy(1)" and "4 copy".
    CImportRouteArea row = Row(s, 0, s3.id, d, 0);
    worker.m_listRouteArea = {&row};
    // The flow end node of D as it was before the append; the copy must end on this very node and
    // not on a copy of the source's end.
    const int32_t before = end;
    ASSERT_TRUE(worker.AppendRoutes());
    const int32_t copy = RouteOf(d, L"3 copy(1)");
    ASSERT_NE(0, copy);
    EXPECT_EQ(L"END", RouteText(copy, L"connectnum"));
    EXPECT_EQ(L"1", RouteText(copy, L"floworder"));
    EXPECT_EQ(0u, dest.GetRouteObjectOriginal(copy)->GetConnectId());
    EXPECT_EQ(before, Bottom(copy));
    const int32_t four = RouteOf(d, L"4 copy");
    // A connection is held in three places: the connect id, the connect number and the shared
    // node. All three are checked, since a renumbering can leave one of them behind.
    EXPECT_EQ(static_cast<uint32_t>(copy), dest.GetRouteObjectOriginal(four)->GetConnectId());
    EXPECT_EQ(L"3 copy(1)", RouteText(four, L"connectnum"));
    EXPECT_EQ(Top(copy), Bottom(four));
  }
}

TEST_F(ImportWebs, RoutesWhoseConnectionsLeadBackToThemselvesHangAtTheAttachNodeWithAWarning) {
  const int32_t s = Web(source, L"S");
  const int32_t end = Node(source);
  // The loops lie in the connect numbers alone: 7 names itself, and 5 and 6 name each other. The
  // connect ids are 0 and all three routes end on the same node.
  const BuiltRoute self = Route(source, s, L"7", L"7", 0, end);
  const BuiltRoute a = Route(source, s, L"5", L"6", 0, end);
  const BuiltRoute b = Route(source, s, L"6", L"5", 0, end);
  const int32_t d = Web(dest, L"D");
  const int32_t dEnd = Node(dest);
  Route(dest, d, L"1", L"END", 0, dEnd);

  CImportWebManipulate worker(&dest, dialogs);
    Prepare(worker);
  // Zeros for both ends of the range and for the connection: the whole source web is appended at
  // the flow end.
  CImportRouteArea row = Row(s, 0, 0, d, 0);
  worker.m_listRouteArea = {&row};
  ASSERT_TRUE(worker.AppendRoutes());
  // A loop is cut at one route only. Of 5 and 6, route 5 is hung at the end and route 6 keeps
  // flowing into it, so three routes in two loops give two warnings.
  EXPECT_EQ((std::vector<std::wstring>{L"1|END|-||attach", L"7|END|-|1|attach", L"5|END|-|1|attach", L"6|5|5||top"}),
            Connections(d, dEnd));
  EXPECT_EQ((std::vector<std::wstring>{L"Route (7) flows back into itself; it was connected at the access point.",
                                       L"Route (5) flows back into itself; it was connected at the access point."}),
            pane.shownTexts);
  // Every route reaches the flow end: the routes form a tree.
  IdList routes;
  dest.GetRouteIdList(d, routes);
  // Follows the connect ids downstream until 0. An id met twice fails the insert and ends the
  // walk, which would otherwise go round a loop without end.
  for (int32_t id : routes) {
    std::set<int32_t> seen;
    for (int32_t at = id; at != 0; at = static_cast<int32_t>(dest.GetRouteObjectOriginal(at)->GetConnectId()))
      ASSERT_TRUE(seen.insert(at).second) << "a loop through route " << at;
  }
  (void)self, (void)a, (void)b;
}

// A number changed for one destination web is not applied in another: the copies of the second
// row find their route under its own number.
TEST_F(ImportWebs, ARenumberingInOneWebDoesNotFollowTheRoutesIntoAnother) {
  const int32_t s = Web(source, L"S");
  const BuiltRoute s3 = Route(source, s, L"3", L"END", 0, Node(source));
  // The inflow is what has to find its copied route again by number, once in each destination web.
  source.CreateFixInq(s3.id, Pairs({{L"fxspanid", std::to_wstring(s3.spans[0])}}));
  const int32_t x = Web(dest, L"X");
  // X already has a route 3, so the copy there becomes "3 copy". Y has only route 8, and the copy
  // keeps "3".
  Route(dest, x, L"3", L"END", 0, Node(dest));
  const int32_t y = Web(dest, L"Y");
  Route(dest, y, L"8", L"END", 0, Node(dest));

  CImportWebManipulate worker(&dest, dialogs);
    Prepare(worker);
  worker.m_bImportFixInq = 1;
  CImportRouteArea toX = Row(s, 0, s3.id, x, 0);
  CImportRouteArea toY = Row(s, 0, s3.id, y, 0);
  // Both rows go through one worker, X first, so the change from "3" to "3 copy" is already
  // recorded when the row for Y is handled.
  worker.m_listRouteArea = {&toX, &toY};
  ASSERT_TRUE(worker.AppendRoutes()) << (pane.shownTexts.empty() ? L"" : pane.shownTexts.back());
  IdList inX, inY;
  // Looking up Y's copy as "3 copy" would find no route there, so both lists are needed to show
  // that the change stayed with X.
  EXPECT_TRUE(dest.GetFixInqIdList(RouteOf(x, L"3 copy"), inX));
  EXPECT_TRUE(dest.GetFixInqIdList(RouteOf(y, L"3"), inY));
  EXPECT_EQ(1u, inX.size());
  EXPECT_EQ(1u, inY.size());

  // A copy for a route that was never copied into the web stops, and says which number.
  const int32_t z = Web(dest, L"Z");
  pane.shownTexts.clear();
  // Calls the inflow step alone. Z has no route 3 and the map has no entry for it, so the step
  // returns false and the message gives the source's number.
  EXPECT_FALSE(worker.ImportFixedInflows(s3.id, z));
  EXPECT_EQ(std::vector<std::wstring>{L"The copied route (3) was not found in the destination web; the import stopped."},
            pane.shownTexts);
}

TEST_F(ImportWebs, ReferencesTheDestinationLacksAreReportedAndReplacedByTheProjectsDefaults) {
  struct Case {
    int32_t disposal;
    const wchar_t* method;
  };
  // The project's default calculation method depends on the disposal type of the web, so each type
  // is tried with the method expected for it.
  for (const Case& c : {Case{0, L"SV"}, Case{1, L"RU"}, Case{2, L"QR"}, Case{3, L"CO"}}) {
    // The messages add up over the loop; each round is compared with its own three.
    pane.shownTexts.clear();
    CObjectManager& s = source;
    // Each round needs its own web name: the same name would be changed to a copy name in the
    // destination, and the lookup by name would find the first web again.
    const std::wstring name = L"W" + std::to_wstring(c.disposal);
    const int32_t web = IdOf(s.CreateWeb(c.disposal, Pairs({{L"webname", name}, {L"wbsecgroupnamemain", L"NoMain"},
                                                             {L"wbsecgroupnamesub", L"NoSub"}})));
    const BuiltRoute r = Route(s, web, L"1", L"", 0, Node(s), 1);
    // A blank method counts as one that does not exist. That is why the message below has nothing
    // between its brackets.
    s.GetSpanObjectOriginal(r.spans[0])->WriteSubAttribute(L"calcstylename", L"");
    CImportWebManipulate worker(&dest, dialogs);
    Prepare(worker);
    // Missing references are reported but do not stop the import, so it still returns true.
    ASSERT_TRUE(worker.ImportWebs(IdList{web}));
    const int32_t made = dest.GetWebIdFormName(name);
    EXPECT_EQ(L"DM", dest.GetWebObjectOriginal(made)->GetSubAttribute(L"wbsecgroupnamemain"));
    EXPECT_EQ(L"DS", dest.GetWebObjectOriginal(made)->GetSubAttribute(L"wbsecgroupnamesub"));
    const int32_t span = worker.GetNewIdList(CImportWebManipulate::kNewSpan).front();
    EXPECT_EQ(c.method, dest.GetSpanObjectOriginal(span)->GetSubAttribute(L"calcstylename"));
    // The order is part of the expectation: main group, sub group, then the method of the span.
    EXPECT_EQ((std::vector<std::wstring>{L"Pipe section group (NoMain) does not exist.",
                                         L"Pipe section group (NoSub) does not exist.",
                                         L"Flow calculation method() does not exist."}),
              pane.shownTexts);
  }
  // A web without spans stops after the new web exists.
  pane.shownTexts.clear();
  const int32_t empty = Web(source, L"Empty");
  CImportWebManipulate worker(&dest, dialogs);
    Prepare(worker);
  EXPECT_FALSE(worker.ImportWebs(IdList{empty}));
  // The failed import leaves the new web in the destination. A false result therefore does not
  // mean that nothing was changed.
  EXPECT_NE(0, dest.GetWebIdFormName(L"Empty"));
  EXPECT_EQ(std::vector<std::wstring>{L"Failed to retrieve end point node."}, pane.shownTexts);
}

TEST_F(ImportWebs, ObjectsOnSpansAndRoutesComeAlongPointedAtTheNewRecords) {
  // Area sets name their coefficient set by number, and set 2 exists on both sides, so that number
  // can be used on the copies unchanged.
  Set(dest, 2, L"two");
  Set(source, 2, L"two");
  const int32_t s = Web(source, L"S");
  const BuiltRoute r1 = Route(source, s, L"1", L"END", 0, Node(source), 1);
  const BuiltRoute r2 = Route(source, s, L"2", L"1", r1.id, r1.Top(), 1);
  // Area sets of r1's span: the default (set 1, overwritten), set 2 (added), set 5 and a text
  // (both missing here: skipped).
  const int32_t span1 = r1.spans[0];
  // The span already has an area set when the helper returns; it is changed here, and the three
  // created below stand beside it.
  IdList sets;
  source.GetAreaSetIdList(span1, sets);
  source.GetAreaSetObjectOriginal(sets.front())->WriteSubAttribute(L"ascomment", L"first");
  source.CreateAreaSet(span1, Pairs({{L"asratiosetnum", L"2"}, {L"ascomment", L"second"}}));
  source.CreateAreaSet(span1, Pairs({{L"asratiosetnum", L"5"}}));
  source.CreateAreaSet(span1, Pairs({{L"asratiosetnum", L"x"}}));
  // Two range data records on the same span that differ only in their type, to show which type is
  // copied.
  source.CreateDrawbelttx(s, Pairs({{L"dbtspanid", std::to_wstring(span1)}, {L"dbttype", L"0"}}));
  source.CreateDrawbelttx(s, Pairs({{L"dbtspanid", std::to_wstring(span1)}, {L"dbttype", L"1"}}));
  source.CreateSpdxfin(s, Pairs({{L"sdispanid", std::to_wstring(span1)}}));
  const std::wstring span1Text = std::to_wstring(span1);
  // Two inflows on route 1 and one on route 2 show whether the order is counted per inflow or per
  // route.
  for (int32_t i = 0; i < 2; ++i) source.CreateFixInq(r1.id, Pairs({{L"fxspanid", span1Text}, {L"fxsecrecname", L"P"}}));
  source.CreateFixInq(r2.id, Pairs({{L"fxspanid", span1Text}, {L"fxsecrecname", L"P"}}));
  // The unit id 9 belongs to the source and is expected to be cleared on the copy, like the span
  // id.
  source.CreateLateral(r1.id, Pairs({{L"laspanid", span1Text}, {L"launitid", L"9"}, {L"lasecrecname", L"P"}}));
  source.CreateGlChange(r1.id, Pairs({{L"glspanid", span1Text}}));
  source.CreateOutq(r1.id, Pairs({{L"oqspanid", span1Text}, {L"oqsecrecname", L"P"}}));
  source.CreateMountInq(r1.id, Pairs({{L"mtspanid", span1Text}}));
  source.CreateAreaOutq(r1.id, Pairs({{L"aospanid", span1Text}, {L"aosecrec", L"P"}}));
  // The blank section name is the one that causes the section code message at the end; the other
  // records with a section name use P, which the destination has.
  CAreaInq* inflow = source.CreateAreaInq(r1.id, Pairs({{L"arspanid", span1Text}, {L"arsecrecname", L""}}));
  source.CreateInareaset(IdOf(inflow), Pairs({{L"iasratiosetnum", L"2"}}));
  // One facility with two crossing points, one on each route, so it is met once for each copied
  // route.
  const int32_t facility = IdOf(source.CreateInters(Pairs({{L"shape", L"1"}, {L"itsecrecid", L"77"}})));
  source.CreateIntPos(r1.id, facility, Pairs({{L"ipspanid", span1Text}}));
  source.CreateIntPos(r2.id, facility, Pairs({{L"ipspanid", span1Text}}));
  Pipe(dest, L"P", L"K", L"300");

  const int32_t d = Web(dest, L"D");
  const BuiltRoute d1 = Route(dest, d, L"1", L"END", 0, Node(dest), 1);
  // Five inflows already in D give the order of the new ones a start other than zero.
  for (int32_t i = 0; i < 5; ++i) dest.CreateFixInq(d1.id, {});

  CImportWebManipulate worker(&dest, dialogs);
    Prepare(worker);
  worker.m_bImportAreaInq = worker.m_bImportFixInq = worker.m_bImportMountInq = worker.m_bImportAreaOutq = 1;
  worker.m_bImportOutq = worker.m_bImportInters = worker.m_bImportGlChange = worker.m_bImportLateral = 1;
  worker.m_bImportRangeData = worker.m_bImportGraphic = 1;
  // Only route 1 is named, and route 2 comes along because it flows into it. D has a route 1 but
  // no route 2, which gives "1 copy" and "2" below.
  CImportRouteArea row = Row(s, 0, r1.id, d, 0);
  worker.m_listRouteArea = {&row};
  ASSERT_TRUE(worker.AppendRoutes()) << pane.shownTexts.back();

  const int32_t c1 = RouteOf(d, L"1 copy");
  const int32_t c2 = RouteOf(d, L"2");
  // The first new span is the copy of route 1's span, the one with the area sets, the range data
  // and the figure.
  const int32_t newSpan = worker.GetNewIdList(CImportWebManipulate::kNewSpan).front();
  IdList newSets;
  dest.GetAreaSetIdList(newSpan, newSets);
  // The source span has four sets: the default, 2, 5 and x. The last two find no coefficient set,
  // so two remain.
  ASSERT_EQ(2u, newSets.size());
  EXPECT_EQ(L"first", dest.GetAreaSetObjectOriginal(newSets.front())->GetSubAttribute(L"ascomment"));
  EXPECT_EQ(L"second", dest.GetAreaSetObjectOriginal(newSets.back())->GetSubAttribute(L"ascomment"));
  // The default set was overwritten in place and is not listed as new; only the added one is.
  EXPECT_EQ(IdList{newSets.back()}, worker.GetNewIdList(CImportWebManipulate::kNewAreaSet));

  // Fixed inflows: both of route 1 get 5 + 1, the one of route 2 the count then found plus one.
  IdList fixed;
  dest.GetFixInqIdList(c1, fixed);
  ASSERT_EQ(2u, fixed.size());
  for (int32_t id : fixed) {
    EXPECT_EQ(L"6", dest.GetFixInqObjectOriginal(id)->GetSubAttribute(L"order"));
    // A span id of the source has no meaning in the destination, so the copy must hold 0 and not
    // the old id.
    EXPECT_EQ(L"0", dest.GetFixInqObjectOriginal(id)->GetSubAttribute(L"fxspanid"));
  }
  fixed.clear();
  dest.GetFixInqIdList(c2, fixed);
  ASSERT_EQ(1u, fixed.size());
  // The count is taken again for each route: 5 old inflows and the 2 of route 1 make 7, so this
  // one gets 8.
  EXPECT_EQ(L"8", dest.GetFixInqObjectOriginal(fixed.front())->GetSubAttribute(L"order"));

  IdList one;
  ASSERT_TRUE(dest.GetLateralIdList(c1, one));
  EXPECT_EQ(L"0", dest.GetLateralObjectOriginal(one.front())->GetSubAttribute(L"laspanid"));
  EXPECT_EQ(L"0", dest.GetLateralObjectOriginal(one.front())->GetSubAttribute(L"launitid"));
  // Each pair joins a list of new ids with the attribute that holds the span id in that kind of
  // record. One record of each kind was made, and each must arrive with that id cleared.
  for (const auto& [list, key] :
       {std::pair{CImportWebManipulate::kNewGlChange, L"glspanid"}, std::pair{CImportWebManipulate::kNewOutq, L"oqspanid"},
        std::pair{CImportWebManipulate::kNewMountInq, L"mtspanid"},
        std::pair{CImportWebManipulate::kNewAreaOutq, L"aospanid"},
        std::pair{CImportWebManipulate::kNewAreaInq, L"arspanid"}}) {
    ASSERT_EQ(1u, worker.GetNewIdList(list).size()) << list;
    const int32_t id = worker.GetNewIdList(list).front();
    // The branches return different record types, and the casts give the expression a common base
    // type. The last branch has no test of its own: a further list put in the loop needs its own
    // branch, or its ids are looked up as area inflows.
    CPipeObject* record = list == CImportWebManipulate::kNewGlChange   ? static_cast<CPipeObject*>(dest.GetGlChangeObjectOriginal(id))
                          : list == CImportWebManipulate::kNewOutq     ? dest.GetOutqObjectOriginal(id)
                          : list == CImportWebManipulate::kNewMountInq ? dest.GetMountInqObjectOriginal(id)
                          : list == CImportWebManipulate::kNewAreaOutq ? static_cast<CPipeObject*>(dest.GetAreaOutqObjectOriginal(id))
                                                                       : dest.GetAreaInqObjectOriginal(id);
    ASSERT_NE(nullptr, record) << list;
    EXPECT_EQ(L"0", record->GetSubAttribute(key)) << list;
  }
  // The out-of-area inflow's set 2 was added beside its default set.
  IdList inflowSets;
  dest.GetInareasetIdList(worker.GetNewIdList(CImportWebManipulate::kNewAreaInq).front(), inflowSets);
  EXPECT_EQ(2u, inflowSets.size());

  // Range data of type 0 and the figure, on the new span; type 1 stays behind.
  IdList texts, figures;
  dest.GetDrawbelttxIdList(d, texts);
  ASSERT_EQ(1u, texts.size());
  // Range data and figures are pointed at the new span, unlike the inflows and outflows above,
  // whose span id is cleared.
  EXPECT_EQ(std::to_wstring(newSpan), dest.GetDrawbelttxObjectOriginal(texts.front())->GetSubAttribute(L"dbtspanid"));
  dest.GetSpdxfinIdList(d, figures);
  ASSERT_EQ(1u, figures.size());
  EXPECT_EQ(std::to_wstring(newSpan), dest.GetSpdxfinObjectOriginal(figures.front())->GetSubAttribute(L"sdispanid"));

  // The facility crosses both copied routes: it is there twice, its section id as copied.
  ASSERT_EQ(2u, worker.GetNewIdList(CImportWebManipulate::kNewInters).size());
  for (int32_t id : worker.GetNewIdList(CImportWebManipulate::kNewInters))
    EXPECT_EQ(L"77", dest.GetIntersObjectOriginal(id)->GetSubAttribute(L"itsecrecid"));
  IdList points;
  dest.GetIntPosIdList(c2, points);
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(L"0", dest.GetIntPosObjectOriginal(points.front())->GetSubAttribute(L"ipspanid"));

  // The messages come in the order of the work: the area sets of the spans first, then the inflow
  // with its blank section. The number in a message is the text as stored, so "x" appears as it
  // is.
  EXPECT_EQ((std::vector<std::wstring>{L"Coefficient set number(5) does not exist.",
                                       L"Coefficient set number(x) does not exist.",
                                       L"Pipe section code() does not exist."}),
            pane.shownTexts);
  EXPECT_EQ("", dest.CheckIndexes());
}

// The web as text without ids: every route by number with its attributes and the number of the
// route it flows into; its spans from downstream up with theirs, their area sets and upper
// nodes; where the lowest span ends (the end, or the top of which route); the fixed inflows.
std::wstring WebWithoutIds(CObjectManager& s, int32_t web) {
  // Sorting the attributes by key makes two records read alike whatever order they store them in.
  const auto text = [](const CPipeObject& record) {
    std::vector<CKeyValue> pairs;
    record.GetSubAttribute(pairs);
    std::map<std::wstring, std::wstring> sorted;
    for (const CKeyValue& pair : pairs) sorted[pair.GetKey()] = pair.GetValue();
    std::wstring line;
    for (const auto& [key, value] : sorted) line += key + L"=" + value + L";";
    return line;
  };
  std::map<std::wstring, std::wstring> byNumber;
  IdList routes;
  s.GetRouteIdList(web, routes);
  // Filled for all routes before any block is written, since a route can end on the top of one
  // that comes later in the list.
  std::map<int32_t, std::wstring> topOf;
  for (int32_t id : routes) {
    int32_t top = 0;
    s.GetMostUpperNodeId(id, top);
    topOf[top] = s.GetRouteObjectOriginal(id)->GetSubAttribute(L"routenum");
  }
  for (int32_t id : routes) {
    const CRoute* route = s.GetRouteObjectOriginal(id);
    const CRoute* into = s.GetRouteObjectOriginal(static_cast<int32_t>(route->GetConnectId()));
    // A connect id that leads to no route is written as "-".
    std::wstring block = text(*route) + L" into " + (into != nullptr ? into->GetSubAttribute(L"routenum") : L"-") + L"\n";
    IdList spans;
    s.GetSortSpanInRoute(id, spans, true);
    int32_t bottom = 0;
    s.GetMostLowerNodeId(id, bottom);
    // Node ids differ between the projects, so the lowest node is named by the route that begins
    // there. A node that is no route's top counts as the end.
    block += L" ends on " + (topOf.count(bottom) != 0 ? L"top of " + topOf[bottom] : std::wstring(L"the end")) + L"\n";
    for (int32_t spanId : spans) {
      const CSpan* span = s.GetSpanObjectOriginal(spanId);
      // Only the upper node of a span is written; the node below the lowest span is already
      // covered by the "ends on" line.
      block += L" span " + text(*span) + L" node " +
               text(*s.GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()))) + L"\n";
      IdList sets;
      s.GetAreaSetIdList(spanId, sets);
      for (int32_t set : sets) block += L"  set " + text(*s.GetAreaSetObjectOriginal(set)) + L"\n";
    }
    IdList fixed;
    s.GetFixInqIdList(id, fixed);
    for (int32_t f : fixed) block += L" fixed " + text(*s.GetFixInqObjectOriginal(f)) + L"\n";
    // Blocks are joined in the order of route numbers, not ids. Two routes of one number would
    // overwrite each other here, so the web must have distinct numbers.
    byNumber[route->GetSubAttribute(L"routenum")] = block;
  }
  std::wstring all = text(*s.GetWebObjectOriginal(web)) + L"\n";
  for (const auto& [number, block] : byNumber) all += block;
  return all;
}

// A branched web copied into an empty project reads, ids aside, as its source does.
TEST_F(ImportWebs, ABranchedWebComesOverWholeIdsAside) {
  const int32_t s = Web(source, L"B");
  // An import writes 0 here, so the source is set to the same value and the two texts can be
  // equal.
  source.GetWebObjectOriginal(s)->WriteSubAttribute(L"webcurrentrouteid", L"0");
  // Routes 2 and 3 flow into 1, and 4 flows into 2. With 3, 2, 1 and 2 spans, the branches differ
  // in length as well as in number.
  const BuiltRoute r1 = Route(source, s, L"1", L"END", 0, Node(source), 3);
  const BuiltRoute r2 = Route(source, s, L"2", L"1", r1.id, r1.Top(), 2);
  const BuiltRoute r3 = Route(source, s, L"3", L"1", r1.id, r1.Top(), 1);
  const BuiltRoute r4 = Route(source, s, L"4", L"2", r2.id, r2.Top(), 2);
  // Counts on across the routes: spans 1 to 3 lie on route 1, 4 and 5 on route 2, 6 on route 3, 7
  // and 8 on route 4. Every length and node number is different, so a swapped span or node changes
  // the text.
  int32_t i = 0;
  int32_t routeOrder = 0;
  for (const BuiltRoute* r : {&r1, &r2, &r3, &r4}) {
    source.GetRouteObjectOriginal(r->id)->WriteSubAttribute(L"rtstate", L"1");
    for (int32_t span : r->spans) {
      source.GetSpanObjectOriginal(span)->WriteSubAttribute(L"splength", std::to_wstring(++i));
      source.GetNodeObjectOriginal(static_cast<int32_t>(source.GetSpanObjectOriginal(span)->GetUpperNodeId()))
          ->WriteSubAttribute(L"mhnumber", std::to_wstring(i));
    }
    // The copies are ordered after the inflows the web has by then: one per route here.
    source.CreateFixInq(r->id, Pairs({{L"fxspanid", L"0"}, {L"order", std::to_wstring(++routeOrder)},
                                      {L"fxq", std::to_wstring(i)}}));
  }
  // The import gives the route at the flow end the flow order 1, so the source must have it before
  // the texts are compared.
  source.GetRouteObjectOriginal(r1.id)->WriteSubAttribute(L"floworder", L"1");
  // Without set 2 in the destination, the added area set of route 1's second span would be skipped
  // with a message and the texts would differ.
  Set(dest, 2, L"two");
  source.CreateAreaSet(r1.spans[1], Pairs({{L"asratiosetnum", L"2"}, {L"asarea", L"0.5"}}));

  CImportWebManipulate worker(&dest, dialogs);
  Prepare(worker);
  worker.m_bImportFixInq = 1;
  ASSERT_TRUE(worker.ImportWebs(IdList{s}));
  const int32_t made = dest.GetWebIdFormName(L"B");
  ASSERT_NE(0, made);
  // Compares everything at once; a difference shows both texts in full, route by route.
  EXPECT_EQ(WebWithoutIds(source, s), WebWithoutIds(dest, made));
  EXPECT_EQ("", dest.CheckIndexes());
}

// Coefficient sets renumbered by this import are named by their new numbers on the copies.
TEST_F(ImportWebs, AreaSetsFollowTheSetsThisImportRenumbered) {
  const int32_t s = Web(source, L"S");
  const BuiltRoute r = Route(source, s, L"1", L"END", 0, Node(source), 1);
  // The inflow names section P, which the destination gets below, so no message disturbs the empty
  // list expected at the end.
  CAreaInq* inflow = source.CreateAreaInq(r.id, Pairs({{L"arsecrecname", L"P"}}));
  Pipe(dest, L"P", L"K", L"300");
  CImportWebManipulate worker(&dest, dialogs);
  Prepare(worker);
  worker.m_bImportAreaInq = 1;
  // The sets must be imported first and by the same worker, because ImportWebs reads the new
  // numbers from the map this step fills.
  ASSERT_TRUE(worker.ImportRaitoSets());  // the source's set 1 comes over as set 2
  ASSERT_EQ((std::map<int32_t, int32_t>{{1, 2}}), worker.RaitoSetNumbers());
  ASSERT_TRUE(worker.ImportWebs(IdList{s}));
  IdList sets;
  dest.GetAreaSetIdList(worker.GetNewIdList(CImportWebManipulate::kNewSpan).front(), sets);
  // The default set 1 of the new span and the copy under number 2. Without the map, the source's
  // set 1 would overwrite the default, and one set would be left.
  ASSERT_EQ(2u, sets.size());
  EXPECT_EQ(L"1", dest.GetAreaSetObjectOriginal(sets.front())->GetSubAttribute(L"asratiosetnum"));
  EXPECT_EQ(L"2", dest.GetAreaSetObjectOriginal(sets.back())->GetSubAttribute(L"asratiosetnum"));
  IdList inflowSets;
  dest.GetInareasetIdList(worker.GetNewIdList(CImportWebManipulate::kNewAreaInq).front(), inflowSets);
  ASSERT_EQ(2u, inflowSets.size());
  // The sets of an area inflow go through the same change of number as those of a span.
  EXPECT_EQ(L"2", dest.GetInareasetObjectOriginal(inflowSets.back())->GetSubAttribute(L"iasratiosetnum"));
  EXPECT_TRUE(pane.shownTexts.empty()) << pane.shownTexts.front();
  (void)inflow;
}

TEST_F(ImportWebs, ASpanWithoutAreaSetsStopsTheCopy) {
  const int32_t s = Web(source, L"S");
  const BuiltRoute r = Route(source, s, L"1", L"END", 0, Node(source), 1);
  IdList sets;
  source.GetAreaSetIdList(r.spans[0], sets);
  // Runs over a list of ids fetched beforehand, so the deletions do not disturb the loop.
  for (int32_t id : sets) source.DeleteAreaSetObject(id);
  CImportWebManipulate worker(&dest, dialogs);
    Prepare(worker);
  // An area set with an unknown number is only skipped, but a span with no area set at all ends
  // the import with false.
  EXPECT_FALSE(worker.ImportWebs(IdList{s}));
  EXPECT_EQ(std::vector<std::wstring>{L"Failed to retrieve area data."}, pane.shownTexts);
}

}  // namespace
}  // namespace dw::exchange::test
