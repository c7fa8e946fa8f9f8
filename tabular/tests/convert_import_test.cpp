// Importing a conversion file into a web: record kinds, routes, spans and nodes, the outlet and
// the route connections, the attached kinds, and the refusal of a line that cannot be read.
#include "keeper/files/ob_def_manager.h"
#include "tabular/tests/convert_fixture.h"

namespace dw::test {
namespace {

class ConvertImportTest : public ConvertTest {
 protected:
  // Imports the file's lines (CR LF added) through the front end with the set's keys, in message
  // mode 0 as the main program does (outcome in the message pane, into the given web).
  int32_t Import(const std::wstring& setKeys, const std::wstring& lines, int32_t order = 0, int32_t set = 1,
                 int32_t mode = 0) {
    const std::wstring ini = Ini(FormatW(L"[ConvertControl]\nRegistSet=%d\n[C%d]\nName=Test\n", set, set) + setKeys);
    std::wstring text;
    for (wchar_t c : lines) {
      if (c == L'\n') text += L'\r';
      text += c;
    }
    WriteBytes("in.csv", platform::text::ToCp932(text));
    CConvertCsv convert;
    convert.InitSet(&store, ini, order, set, mode);
    chooser.answers.push_back(PathOf("in.csv"));
    const int32_t result = convert.ReadCsvFile(L"", web);
    created = convert.GetCreatedObjects();
    return result;
  }
  std::vector<CRoute*> Routes() {
    IdList ids;
    store.GetRouteIdList(web, ids);
    std::vector<CRoute*> routes;
    for (int32_t id : ids) routes.push_back(store.GetRouteObjectOriginal(id));
    return routes;
  }
  std::vector<CSpan*> SpansOf(const CRoute* route) {
    RecordPtrList<CSpan> spans;
    store.GetSortSpanInRoute(static_cast<uint32_t>(route->GetObjectId()), spans, false);
    return {spans.begin(), spans.end()};
  }
  std::vector<CPipeObject*> created;
  std::wstring NodeAttr(uint32_t node, const wchar_t* key) {
    return store.GetNodeObjectOriginal(static_cast<int32_t>(node))->GetSubAttribute(key);
  }
};

TEST_F(ConvertImportTest, SpanRecordsBuildRoutesInFileOrder) {
  // No field 500: every line is a span record. Routes "1", "2", "1" give three routes.
  ASSERT_EQ(1, Import(L"Format=1\nFields=1,3,8,45,511\nCols=4,4,4,6.2,2\n",
                      L"1,2,A1,10.0,3\n1,2,A2,12.0,1\n2,,B1,5.0,0\n1,2,C1,7.0,0\n"));
  EXPECT_TRUE(Shown(tabular::IDS_CV_IMPORT_DONE));
  const auto routes = Routes();
  ASSERT_EQ(3u, routes.size());
  EXPECT_EQ(L"1", routes[0]->GetSubAttribute(L"routenum"));
  EXPECT_EQ(L"0", routes[0]->GetSubAttribute(L"rtattrib"));  // 3 is stored as 0
  EXPECT_EQ(L"1", routes[2]->GetSubAttribute(L"routenum"));
  EXPECT_EQ(routes[1]->GetObjectId(), routes[0]->GetConnectId());
  EXPECT_EQ(routes[1]->GetObjectId(), routes[2]->GetConnectId());
  // Span order 0: the first record is the top span; the next span's upper node replaces the
  // placeholder lower node of the span before it.
  const auto first = SpansOf(routes[0]);
  ASSERT_EQ(2u, first.size());
  EXPECT_EQ(L"A1", NodeAttr(first[0]->GetUpperNodeId(), L"mholeno"));
  EXPECT_EQ(first[0]->GetLowerNodeId(), first[1]->GetUpperNodeId());
  EXPECT_EQ(L"A2", NodeAttr(first[1]->GetUpperNodeId(), L"mholeno"));
  EXPECT_EQ(L"12.0000000000000", first[1]->GetSubAttribute(L"splength"));
  EXPECT_EQ(L"2", first[1]->GetSubAttribute(L"spno"));
  EXPECT_EQ(L"2", first[1]->GetSubAttribute(L"order"));
  EXPECT_TRUE(first[1]->IsSubAttribute(L"upcovernew"));  // the covers of the one cover rule
}

// A program whose defaults hold no set for manholes cannot create the nodes the span records
// need: the import stops at the first line with a message naming what could not be made, and
// the web stays as it was, in place of a success that added nothing.
TEST_F(ConvertImportTest, ARecordTheStoreRefusesFailsTheImportAndLeavesTheWebAsItWas) {
  CObDefManager defaults;
  for (const auto& set : gpObDefManager->GetDefList())
    if (set->GetObjName() != L"node") defaults.GetDefList().push_back(std::make_unique<CObDefault>(*set));
  CObDefManager* installed = gpObDefManager;
  gpObDefManager = &defaults;
  const int32_t result =
      Import(L"Format=1\nFields=1,3,8,45\nCols=4,4,4,6.2\n", L"71,72,A1,10.0\n71,72,A2,12.0\n72,,B1,5.0\n");
  gpObDefManager = installed;
  EXPECT_EQ(0, result);
  EXPECT_TRUE(Routes().empty());
  ASSERT_EQ(1u, ui.shownMessages.size());
  EXPECT_EQ(L"Line 1: Failed to create the manhole data.", ui.shownMessages.front().text);
  EXPECT_TRUE(Shown(tabular::IDS_CV_IMPORT_FAILED));
  EXPECT_FALSE(Shown(tabular::IDS_CV_IMPORT_DONE));
}

TEST_F(ConvertImportTest, SpanOrderOneChainsFromDownstream) {
  ASSERT_EQ(1, Import(L"Format=1\nFields=1,8\nCols=4,4\n", L"1,D\n1,M\n1,U\n", 1));
  const auto routes = Routes();
  ASSERT_EQ(1u, routes.size());
  const auto spans = SpansOf(routes[0]);  // upstream first
  ASSERT_EQ(3u, spans.size());
  EXPECT_EQ(L"U", NodeAttr(spans[0]->GetUpperNodeId(), L"mholeno"));
  EXPECT_EQ(L"M", NodeAttr(spans[1]->GetUpperNodeId(), L"mholeno"));
  EXPECT_EQ(L"D", NodeAttr(spans[2]->GetUpperNodeId(), L"mholeno"));
  EXPECT_EQ(spans[0]->GetLowerNodeId(), spans[1]->GetUpperNodeId());
}

TEST_F(ConvertImportTest, OutletRecordAndRoutesThatNameNoRoute) {
  ASSERT_EQ(1, Import(L"Format=1\nFields=500,1,3,8\nCols=2,4,4,4\n", L"0,1,9,A1\n0,2,OUT,B1\n1,OUT,,Z\n"));
  const auto routes = Routes();
  ASSERT_EQ(2u, routes.size());
  // Route 1 flows to "9", which is neither a route nor the outlet: joined to the outlet, 123 + 124.
  ASSERT_EQ(1u, ui.shownMessages.size());
  EXPECT_EQ(Text(tabular::IDS_CV_BAD_CONNECTION) + L"Route number (9) does not exist. [1] is connected to flow end point.",
            ui.shownMessages[0].text);
  EXPECT_EQ(MsgIcon::Information, ui.shownMessages[0].icon);
  EXPECT_EQ(L"OUT", routes[0]->GetSubAttribute(L"connectnum"));
  EXPECT_EQ(0u, routes[0]->GetConnectId());
  const uint32_t outlet = SpansOf(routes[1]).back()->GetLowerNodeId();
  EXPECT_EQ(L"Z", NodeAttr(outlet, L"mholeno"));
  EXPECT_EQ(outlet, SpansOf(routes[0]).back()->GetLowerNodeId());
  EXPECT_EQ(L"OUT", store.GetWebObjectOriginal(web)->GetSubAttribute(L"wbendrname"));
  EXPECT_EQ(L"1", routes[0]->GetSubAttribute(L"floworder"));
  EXPECT_EQ(L"2", routes[1]->GetSubAttribute(L"floworder"));
}

TEST_F(ConvertImportTest, ManholeTypesOnlyWhenSetElevenIsAnsweredYes) {
  const std::wstring keys = L"Format=1\nFields=500,1\nCols=2,4\nMhFields=500,553,554,556\nMhCols=2,4,6,8\n";
  const std::wstring lines = L"9,5,1500,MH5\n";
  ui.messageAnswers = {MsgResult::No};
  ASSERT_EQ(1, Import(keys, lines, 0, 11));
  EXPECT_EQ(0u, store.GetManHoleId(L"5"));
  EXPECT_EQ(0u, store.GetManHoleId(L"0"));  // and no "(None)"

  ui.messageAnswers = {MsgResult::Yes};
  ASSERT_EQ(1, Import(keys, lines, 0, 11));
  EXPECT_EQ(MsgButtons::YesNo, ui.shownMessages[0].buttons);
  const CManHole* manhole = store.GetManHoleObjectOriginal(static_cast<int32_t>(store.GetManHoleId(L"5")));
  ASSERT_NE(nullptr, manhole);
  EXPECT_DOUBLE_EQ(1.5, manhole->GetSubAttributeDouble(L"mhheight", 0));
  EXPECT_EQ(L"MH5", manhole->GetSubAttribute(L"mhname"));
  const CManHole* none = store.GetManHoleObjectOriginal(static_cast<int32_t>(store.GetManHoleId(L"0")));
  ASSERT_NE(nullptr, none);
  EXPECT_EQ(L"(None)", none->GetSubAttribute(L"mhname"));
  // The same code again, without a name: an update that clears the name.
  ui.messageAnswers = {MsgResult::Yes};
  ASSERT_EQ(1, Import(L"Format=1\nFields=500,1\nCols=2,4\nMhFields=500,553,554\nMhCols=2,4,6\n", L"9,5,2000\n", 0, 11));
  manhole = store.GetManHoleObjectOriginal(static_cast<int32_t>(store.GetManHoleId(L"5")));
  EXPECT_EQ(L"", manhole->GetSubAttribute(L"mhname"));
  EXPECT_DOUBLE_EQ(2.0, manhole->GetSubAttributeDouble(L"mhheight", 0));
}

TEST_F(ConvertImportTest, AttachedRecordKinds) {
  Pipe(L"P200", L"0.2", L"0.02");
  const std::wstring keys =
      L"Format=1\nFields=500,1,8,86\nCols=2,4,4,6\n"
      L"GlFields=500,1,821,820\nGlCols=2,4,6,2\n"
      L"ObFields=500,1,530,811,813\nObCols=2,4,6,2,6\n"
      L"RatioFields=500,830,833\nRatioCols=2,2,6\n"
      L"FaFields=500,1,830,831,830,831\nFaCols=2,4,2,6,2,6\n"
      L"FqFields=500,1,842\nFqCols=2,4,8\n";
  ASSERT_EQ(1, Import(keys,
                      L"0,1,A1,10.5\n"
                      L"2,1,12.5,-1\n"   // no type of 0 or more: the mode of a file with 86 only, 1
                      L"2,X,13.5,0\n"    // a route that does not exist: route id 0
                      L"3,1,P200,0,\n"   // shape 0 with a section name
                      L"4,0,0.7\n"
                      L"5,1,2,0.5,3,0.25\n"
                      L"6,1,9999\n6,1,12.5\n"));
  const CRoute* route = Routes().front();
  const int32_t routeId = static_cast<int32_t>(route->GetObjectId());
  IdList gl;
  store.GetGlChangeIdList(routeId, gl);
  ASSERT_EQ(1u, gl.size());
  EXPECT_EQ(L"1", store.GetGlChangeObjectOriginal(gl.front())->GetSubAttribute(L"gltype"));
  EXPECT_EQ(L"12.5000000000000", store.GetGlChangeObjectOriginal(gl.front())->GetSubAttribute(L"glinhi"));
  IdList orphans;
  store.GetGlChangeIdList(0, orphans);
  ASSERT_EQ(1u, orphans.size());
  EXPECT_EQ(L"0", store.GetGlChangeObjectOriginal(orphans.front())->GetSubAttribute(L"gltype"));

  IdList inters;
  store.GetIntersIdList(inters);
  ASSERT_EQ(1u, inters.size());
  const CInters* facility = store.GetIntersObjectOriginal(inters.front());
  std::wstring kind;
  EXPECT_EQ(L"P200", facility->GetSubAttribute(L"inwidth"));
  EXPECT_EQ(L"", facility->GetSubAttribute(L"inheight"));
  EXPECT_EQ(std::to_wstring(store.GetSectRecId(L"P200", kind, nullptr)), facility->GetSubAttribute(L"itsecrecid"));

  const CRaitoSet* ratio = store.GetRaitoSetObjectOriginal(static_cast<int32_t>(store.GetRaitoSetId(1)));
  ASSERT_NE(nullptr, ratio);
  EXPECT_DOUBLE_EQ(0.7, ratio->GetSubAttributeDouble(L"rtpopularatio", 0));

  IdList areaInflows, slots;
  store.GetAreaInqIdList(routeId, areaInflows);
  ASSERT_EQ(1u, areaInflows.size());
  store.GetInareasetIdList(areaInflows.front(), slots);
  ASSERT_EQ(5u, slots.size());
  std::vector<std::wstring> areas;
  for (int32_t id : slots) areas.push_back(store.GetInareasetObjectOriginal(id)->GetSubAttribute(L"iasratiosetnum"));
  EXPECT_EQ((std::vector<std::wstring>{L"2", L"3", L"0", L"0", L"0"}), areas);

  IdList fixed;
  store.GetFixInqIdList(routeId, fixed);
  ASSERT_EQ(2u, fixed.size());
  EXPECT_EQ(L"0", store.GetFixInqObjectOriginal(fixed.front())->GetSubAttribute(L"fxsecdefflg"));
  EXPECT_DOUBLE_EQ(0.0, store.GetFixInqObjectOriginal(fixed.front())->GetSubAttributeDouble(L"fxinv", 1));
  EXPECT_EQ(L"1", store.GetFixInqObjectOriginal(fixed.back())->GetSubAttribute(L"fxsecdefflg"));
  EXPECT_DOUBLE_EQ(12.5, store.GetFixInqObjectOriginal(fixed.back())->GetSubAttributeDouble(L"fxinv", 0));
}

TEST_F(ConvertImportTest, LongLinesReadAndAnUnreadableLineChangesNothing) {
  // A fixed-length line of 300 bytes reads whole; an empty line ends the file.
  const std::wstring longKeys = L"Format=0\nFields=1,8,501,502,45\nCols=4,4,128,128,36\n";
  const std::wstring longLine = L"1   A1  " + std::wstring(288, L' ') + L"12.5\n";
  ASSERT_EQ(300u, longLine.size() - 1);
  ASSERT_EQ(1, Import(longKeys, longLine + L"\n" + longLine));
  ASSERT_EQ(1u, Routes().size());
  EXPECT_DOUBLE_EQ(12.5, SpansOf(Routes()[0])[0]->GetSubAttributeDouble(L"splength", 0));

  // The third line lacks a field: the import stops there, names the line and changes nothing.
  const int32_t before = store.GetCurrentObjectId();
  ui.shownMessages.clear();
  EXPECT_EQ(0, Import(L"Format=1\nHeader=1\nFields=1,8,45\nCols=4,4,6\n", L"title\n7,A,1\n7\n8,B,2\n"));
  EXPECT_EQ(1u, Routes().size());
  EXPECT_EQ(before, store.GetCurrentObjectId());
  ASSERT_EQ(1u, ui.shownMessages.size());
  EXPECT_EQ(L"Line 3: " + Text(tabular::IDS_CV_CSV_FIELD), ui.shownMessages[0].text);
  EXPECT_EQ(Text(tabular::IDS_CV_IMPORT_FAILED), pane.shownTexts.back());
}

// A numeric field that is no finite number, or beyond what a value of the project holds, stops
// the import at its line with the field code and its text, and the project stays as it was; the
// same word in a text field is a text.
TEST_F(ConvertImportTest, ANumberNoFieldCanHoldStopsTheImportAndChangesNothing) {
  const std::wstring keys =
      L"Format=1\nFields=500,1,8,45,86\nCols=2,4,4,6,6\n"
      L"GlFields=500,1,821,806\nGlCols=2,4,6,6\n"
      L"ObFields=500,1,530,811,813\nObCols=2,4,6,2,6\n"
      L"FqFields=500,1,842\nFqCols=2,4,8\n";
  const std::wstring good = L"0,1,A1,10.0,10.5\n0,1,A2,12.0,10.2\n";
  struct Case {
    const wchar_t* line;
    const wchar_t* field;
    const wchar_t* text;
  };
  const Case cases[] = {
      {L"0,2,B1,10.0,1e999\n", L"86", L"1e999"},  // the ground level that was written as "inf"
      {L"0,2,B1,inf,10.0\n", L"45", L"inf"},
      {L"2,1,nan,x\n", L"821", L"nan"},
      {L"3,1,P200,1,-inf\n", L"813", L"-inf"},
      {L"6,1,-1e13\n", L"842", L"-1e13"},  // (9999 and above mean "no invert")
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const int32_t before = store.GetCurrentObjectId();
    const std::size_t routes = Routes().size();
    ui.shownMessages.clear();
    EXPECT_EQ(0, Import(keys, good + c.line));
    EXPECT_EQ(before, store.GetCurrentObjectId());
    EXPECT_EQ(routes, Routes().size());
    ASSERT_EQ(1u, ui.shownMessages.size());
    EXPECT_EQ(L"Line 3: " + tabular::FormatTabular2(Text(tabular::IDS_CV_BAD_NUMBER), c.field, c.text),
              ui.shownMessages[0].text);
  }
  // Texts are not numbers: a manhole named "inf" and a change point's text "nan" are kept.
  ASSERT_EQ(1, Import(keys, L"0,3,inf,10.0,10.5\n2,3,10.5,nan\n"));
  IdList gl;
  store.GetGlChangeIdList(static_cast<int32_t>(Routes().back()->GetObjectId()), gl);
  ASSERT_EQ(1u, gl.size());
  EXPECT_EQ(L"nan", store.GetGlChangeObjectOriginal(gl.front())->GetSubAttribute(L"glouttext"));
}

// A header count of two thousand million lines (a set the fuzzer made) skips the file's three
// lines and stops there, instead of reading past the end for a minute.
TEST_F(ConvertImportTest, AHeaderCountBeyondTheFileStopsAtItsEnd) {
  EXPECT_EQ(1, Import(L"Format=1\nHeader=2000000000\nFields=1,8,45\nCols=4,4,6\n", L"title\n1,A1,12.5\n2,B1,3\n"));
  EXPECT_TRUE(Routes().empty());
}

TEST_F(ConvertImportTest, MessageModeOneImportsIntoANewWeb) {
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbareasetflg", L"1");
  ASSERT_EQ(1, Import(L"Format=1\nFields=1,8\nCols=4,4\n", L"1,A\n", 0, 1, 1));
  EXPECT_TRUE(Routes().empty());  // the web the import started on stays as it was
  ASSERT_FALSE(created.empty());
  const auto* newWeb = dynamic_cast<const CWeb*>(created.front());
  ASSERT_NE(nullptr, newWeb);
  EXPECT_EQ(L"Web1", newWeb->GetSubAttribute(L"webname"));
  EXPECT_EQ(L"1", newWeb->GetSubAttribute(L"wbareasetflg"));
  EXPECT_EQ(disposalType, newWeb->GetDisposalType());
  EXPECT_EQ(Text(tabular::IDS_CV_IMPORT_DONE), ui.shownMessages.back().text);
}

TEST_F(ConvertImportTest, ExportedFileReadsBackIntoTheSameNetwork) {
  Pipe(L"P200", L"0.2", L"0.02");
  const std::wstring keys = L"Format=1\nEnd=OUT\nFields=500,1,3,8,9,45,530,511\nCols=2,8,8,8,8,8.2,8,2\n";
  NamedRoute(L"1", {L"A1", L"A2", L"A3"}, 20.0);
  NamedRoute(L"2", {L"B1", L"B2"}, 15.5);
  IdList ids;
  store.GetRouteIdList(web, ids);
  const int32_t mainRoute = ids.front(), branch = ids.back();
  store.GetRouteObjectOriginal(mainRoute)->WriteSubAttribute(L"connectnum", L"OUT");
  store.GetRouteObjectOriginal(branch)->WriteSubAttribute(L"connectnum", L"1");
  store.GetRouteObjectOriginal(branch)->WriteSubAttribute(L"rtattrib", L"2");
  store.ConnectRoute(branch, mainRoute);
  // The branch ends at the main route's top manhole: a conversion file carries only which route
  // a route flows into, and the store joins it there.
  RecordPtrList<CSpan> branchSpans;
  store.GetSortSpanInRoute(static_cast<uint32_t>(branch), branchSpans, false);
  RecordPtrList<CSpan> mainSpans;
  store.GetSortSpanInRoute(static_cast<uint32_t>(mainRoute), mainSpans, false);
  branchSpans.back()->SetLowerNodeId(mainSpans.front()->GetUpperNodeId());
  const std::wstring ini = Ini(L"[ConvertControl]\nRegistSet=1\n[C1]\nName=Test\n" + keys);
  CConvertCsv out;
  out.InitSet(&store, ini, 0, 1, 1);
  chooser.answers.push_back(PathOf("round.csv"));
  ASSERT_EQ(1, out.WriteCsvFile(L"round.csv", web));
  const std::string written = Bytes("round.csv");

  // Into a fresh web of the same project, then out again: the same bytes.
  const int32_t first = web;
  web = IdOf(store.CreateWeb(disposalType, KeyValueArray{CKeyValue(L"webname", L"W2")}));
  CConvertCsv in;
  in.InitSet(&store, ini, 0, 1, 0);
  chooser.answers.push_back(PathOf("round.csv"));
  ASSERT_EQ(1, in.ReadCsvFile(L"", web));
  chooser.answers.push_back(PathOf("again.csv"));
  ASSERT_EQ(1, out.WriteCsvFile(L"again.csv", web));
  EXPECT_EQ(written, Bytes("again.csv"));
  EXPECT_NE(first, web);
}

}  // namespace
}  // namespace dw::test
