// The municipal sewer-ledger CSV: stretches become routes of one span, joined end to start by
// their connection numbers, with a change point where the ground steps at a joint; lines without
// a route number are passed over, short lines named and passed over; a number is read whole; a
// stretch draining into itself is refused.
#include <map>
#include <string>

#include "intake/import_values.h"
#include "intake/tests/network_fixture.h"
#include "records/base/value_ranges.h"
#include "test_support/store/store_records.h"

namespace dw::test {
namespace {

using namespace dw::intake;

class MunicipalImportTest : public NetworkImportTest {
 protected:
  void SetUp() override {
    NetworkImportTest::SetUp();
    Project({{L"defsv", L"sanitary style"}, {L"defsecgroupnamemain", L"main group"}});
  }
  int32_t Ledger(const char* fixture) {
    CCsvImport reader;
    reader.SetOutputhandle(&log);
    reader.set_Nagasakicsv(TextFromPath(std::filesystem::path(DW_TEST_DATA) / fixture));
    const int32_t result = reader.ImportNagasaki(store);
    reader.GetNewObj(created);
    return result;
  }
  const CRoute* RouteNamed(const wchar_t* number) {
    for (const CRoute* route : store.GetRouteDb())
      if (Attr(route, L"routenum") == number) return route;
    return nullptr;
  }
  const CSpan* FirstSpan(const CRoute* route) {
    IdList spans;
    store.GetSpanIdList(ObjectIdOf(*route), spans);
    return store.GetSpanObjectOriginal(spans.front());
  }
  IdList created;
};

TEST_F(MunicipalImportTest, StretchesBecomeRoutesJoinedByTheirConnectionNumbers) {
  ASSERT_EQ(Ledger("ledger_two_stretches.csv"), 0);
  IdList webs;
  ASSERT_TRUE(store.GetWebIdList(webs));
  ASSERT_EQ(webs.size(), 1u);
  const CWeb* web = store.GetWebObjectOriginal(webs.front());
  EXPECT_EQ(Attr(web, L"webname"), L"web");
  EXPECT_EQ(Attr(web, L"wbsecgroupnamemain"), L"main group");
  EXPECT_EQ(store.GetRouteDb().GetCount(), 2u);
  EXPECT_EQ(store.GetNodeDb().GetCount(), 3u);
  const CRoute* one = RouteNamed(L"1");
  const CRoute* two = RouteNamed(L"2");
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(Attr(one, L"rtstate"), L"1");
  EXPECT_EQ(Attr(two, L"rtstate"), L"0");
  EXPECT_EQ(one->GetConnectId(), static_cast<uint32_t>(ObjectIdOf(*two)));
  // The skipped lines use no running number.
  EXPECT_EQ(Attr(two, L"order"), L"2");
  const CSpan* span1 = FirstSpan(one);
  const CSpan* span2 = FirstSpan(two);
  EXPECT_EQ(span1->GetLowerNodeId(), span2->GetUpperNodeId());
  EXPECT_EQ(Attr(span1, L"spsecrecname"), L"HP250");
  EXPECT_EQ(Attr(span1, L"secrecfixflg"), L"1");
  EXPECT_EQ(Attr(span2, L"secrecfixflg"), L"");
  EXPECT_EQ(Attr(span1, L"calcstylename"), L"sanitary style");
  const CNode* top = store.GetNodeObjectOriginal(static_cast<int32_t>(span1->GetUpperNodeId()));
  EXPECT_EQ(Attr(top, L"manholecode"), L"1号");
  EXPECT_EQ(Attr(top, L"mholedepth"), L"1.8000000000000");
  // The ground steps from 10.5 down to 10.0 at the joint: a change point at route 1's end, and
  // the joint's depth from the higher ground.
  IdList points;
  ASSERT_TRUE(store.GetGlChangeIdList(ObjectIdOf(*one), points));
  ASSERT_EQ(points.size(), 1u);
  const CGlChange* point = store.GetGlChangeObjectOriginal(points.front());
  EXPECT_EQ(Attr(point, L"glinhi"), L"10.5000000000000");
  EXPECT_EQ(Attr(point, L"glindist"), L"30.0000000000000");
  EXPECT_EQ(Attr(point, L"gltype"), L"2");
  const CNode* joint = store.GetNodeObjectOriginal(static_cast<int32_t>(span2->GetUpperNodeId()));
  EXPECT_EQ(Attr(joint, L"mholedepth"), L"2.0000000000000");
}

TEST_F(MunicipalImportTest, EqualGroundAtAJointMakesNoChangePoint) {
  const int32_t existing = Web(L"existing");
  const std::vector<std::string> before = StoreRecordLines(store);
  // The self-draining stretch of this file is refused before anything is joined, and the
  // stretches made before it are taken back.
  EXPECT_EQ(Ledger("ledger_self_drain.csv"), -1);
  EXPECT_EQ(Count(Message(IDS_NO_CONNECT_ROUTE, L"5", L"5")), 1u);
  EXPECT_EQ(Count(Message(IDS_IMPORT_ABORTED)), 1u);
  EXPECT_EQ(StoreRecordLines(store), before);

  // Its first two stretches alone, joined: the levels 10.0 and 10.0 meet, no change point, the
  // joint keeps its depth.
  CCsvImport joiner;
  joiner.SetOutputhandle(&log);
  joiner.set_Nagasakicsv(TextFromPath(
      WriteText("joined.csv", L"h\n1,2,30,10.8,10.0,,9.0,8.7,,,\n2,,40,10.0,9.6,,8.5,8.2,,,\n")));
  ASSERT_EQ(joiner.ImportNagasaki(store), 0);
  ASSERT_NE(RouteNamed(L"1"), nullptr);
  EXPECT_EQ(RouteNamed(L"1")->GetWebId(), static_cast<uint32_t>(existing));
  IdList points;
  EXPECT_FALSE(store.GetGlChangeIdList(ObjectIdOf(*RouteNamed(L"1")), points));
  EXPECT_EQ(Attr(store.GetNodeObjectOriginal(static_cast<int32_t>(FirstSpan(RouteNamed(L"2"))->GetUpperNodeId())),
                 L"mholedepth"),
            L"1.5000000000000");
  EXPECT_EQ(Attr(RouteNamed(L"1"), L"rtstate"), L"1");
}

// A level, depth or length of the ledger is read whole and must lie within its field's range:
// "3x5.0", a decimal comma, "inf", "nan" or an exponent is no number, a level beyond the limit or
// a negative length lies outside; either stops the import at the line, named with the file, the
// line, the column and its text (and the range), and the project is left as it was: the first
// stretch, made before, is gone again (compared record by record).
TEST_F(MunicipalImportTest, ANumberNotReadWholeOrOutsideItsRangeStopsTheImportAndLeavesTheProject) {
  struct Case {
    const wchar_t* line;       // the second stretch (line 3 of the file)
    const wchar_t* column;     // from 1
    const wchar_t* attribute;  // what the field becomes
    const wchar_t* text;
    bool noNumber;  // refused as no number; else outside the range from `least`
    double least;
  };
  const double any = -kStoredNumberLimit;
  const Case cases[] = {
      {L"2,99,3x5.0,10.0,9.6,,8.5,8.2,,,", L"3", L"splength", L"3x5.0", true, 0.0},
      {L"2,99,40,10.0,9.6,,\"8,5\",8.2,,,", L"7", L"uppercentinv", L"\"8", true, 0.0},
      {L"2,99,40,1e308,9.6,,-1e308,8.2,,,", L"4", L"ndnewgl", L"1e308", true, 0.0},
      {L"2,99,inf,10.0,9.6,,8.5,8.2,,,", L"3", L"splength", L"inf", true, 0.0},
      {L"2,99,40,10.0,nan,,8.5,8.2,,,", L"5", L"ndnewgl", L"nan", true, 0.0},
      {L"2,99,-40,10.0,9.6,,8.5,8.2,,,", L"3", L"splength", L"-40", false, 0.0},
      {L"2,99,40,10.0,9.6,,8.5,-10000000000000,,,", L"8", L"lowercentinv", L"-10000000000000", false, any},
  };
  const std::vector<std::string> before = StoreRecordLines(store);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    log.shownTexts.clear();
    CCsvImport reader;
    reader.SetOutputhandle(&log);
    const std::filesystem::path file =
        WriteText("hostile.csv", std::wstring(L"h\r\n1,2,30,10.8,10.5,HP250,9.0,8.7,,,1\r\n") + c.line + L"\r\n");
    reader.set_Nagasakicsv(TextFromPath(file));
    EXPECT_EQ(reader.ImportNagasaki(store), -1);
    CDwintakeResourceOverride guard;
    const std::wstring named =
        c.noNumber ? FormatMarkers(LoadIntakeString(IDS_NOT_A_NUMBER), {TextFromPath(file), L"3", c.column, c.attribute, c.text})
                   : FormatMarkers(LoadIntakeString(IDS_OUT_OF_RANGE),
                                   {TextFromPath(file), L"3", c.column, c.attribute, c.text, RangeBoundText(c.least),
                                    RangeBoundText(kStoredNumberLimit)});
    EXPECT_EQ(Count(named), 1u);
    EXPECT_EQ(Count(Message(IDS_IMPORT_ABORTED)), 1u);
    EXPECT_EQ(Count(Message(IDS_IMPORT_ROLLED_BACK)), 1u);
    EXPECT_EQ(Count(Message(IDS_IMPORT_DONE)), 0u);
    EXPECT_EQ(StoreRecordLines(store), before);
  }
}

// A full-width number is read as what it is; a line short of its eleven columns is named and
// passed over, and the log's last line says that not every line was taken.
TEST_F(MunicipalImportTest, FullWidthNumbersAreReadAndAShortLineIsNamed) {
  const std::filesystem::path file = WriteText(
      "wide.csv", L"h\r\n1,2,４５．０,１０．８,10.5,,９．０,8.7,,,\r\n2,99,40,10.0\r\n3,,20,11,10,,9,8,,,\r\n");
  CCsvImport reader;
  reader.SetOutputhandle(&log);
  reader.set_Nagasakicsv(TextFromPath(file));
  ASSERT_EQ(reader.ImportNagasaki(store), 0);
  ASSERT_NE(RouteNamed(L"1"), nullptr);
  EXPECT_EQ(Attr(FirstSpan(RouteNamed(L"1")), L"splength"), L"45.0000000000000");
  EXPECT_EQ(Attr(FirstSpan(RouteNamed(L"1")), L"uppercentinv"), L"9.0000000000000");
  EXPECT_EQ(Attr(FirstSpan(RouteNamed(L"1")), L"newgl"), L"10.8000000000000");
  EXPECT_EQ(RouteNamed(L"2"), nullptr);
  EXPECT_NE(RouteNamed(L"3"), nullptr);
  {
    CDwintakeResourceOverride guard;
    EXPECT_EQ(Count(FormatMarkers(LoadIntakeString(IDS_SHORT_LEDGER_LINE), {TextFromPath(file), L"3", L"4", L"11"})), 1u);
  }
  EXPECT_EQ(log.shownTexts.back(), Message(IDS_IMPORT_DONE_NOT_ALL, L"1"));
  EXPECT_EQ(Count(Message(IDS_IMPORT_DONE)), 0u);
}

// An empty ground or invert is no level of 0: the manhole gets no ground and no fixed depth made of
// it, the span no ground or invert of it; the joint below makes no step to 0 and keeps its depth.
// What the line does give is taken.
TEST_F(MunicipalImportTest, AnEmptyGroundOrInvertIsLeftUnset) {
  const std::filesystem::path file =
      WriteText("empty_grounds.csv", L"h\r\n1,2,30,,,HP250,9.0,,,,1\r\n2,,40,10.0,9.6,,8.5,8.2,,,\r\n");
  CCsvImport reader;
  reader.SetOutputhandle(&log);
  reader.set_Nagasakicsv(TextFromPath(file));
  ASSERT_EQ(reader.ImportNagasaki(store), 0);
  const CSpan* span1 = FirstSpan(RouteNamed(L"1"));
  const CNode* top = store.GetNodeObjectOriginal(static_cast<int32_t>(span1->GetUpperNodeId()));
  for (const wchar_t* key : {L"ndnewgl", L"ndoldgl", L"mholedepth", L"ndfixdepthflg"}) EXPECT_EQ(Attr(top, key), L"") << key;
  for (const wchar_t* key : {L"newgl", L"oldgl", L"newglfixflg", L"lowercentinv", L"lowerinvfixflg"})
    EXPECT_EQ(Attr(span1, key), L"") << key;
  EXPECT_EQ(Attr(span1, L"uppercentinv"), L"9.0000000000000");
  EXPECT_EQ(Attr(span1, L"splength"), L"30.0000000000000");
  // Route 1's end takes route 2's top, whose ground and depth are route 2's own.
  const CNode* joint = store.GetNodeObjectOriginal(static_cast<int32_t>(FirstSpan(RouteNamed(L"2"))->GetUpperNodeId()));
  EXPECT_EQ(span1->GetLowerNodeId(), static_cast<uint32_t>(ObjectIdOf(*joint)));
  EXPECT_EQ(Attr(joint, L"ndnewgl"), L"10.0000000000000");
  EXPECT_EQ(Attr(joint, L"mholedepth"), L"1.5000000000000");
  IdList points;
  EXPECT_FALSE(store.GetGlChangeIdList(ObjectIdOf(*RouteNamed(L"1")), points));
  for (const CNode* node : store.GetNodeDb()) {
    if (node->GetSubAttribute(L"mholedepth").empty()) continue;
    EXPECT_GT(Number(node, L"mholedepth"), 0.0) << dw::platform::text::ToUtf8(Attr(node, L"mholeno"));
  }
}

// A ledger that holds no stretch (empty, a heading alone, NUL bytes of a UTF-16 file, lines
// without a route number) makes nothing: the run is refused with the reason and the project
// stays as it was.
TEST_F(MunicipalImportTest, ALedgerWithoutAStretchIsRefused) {
  const std::vector<std::string> before = StoreRecordLines(store);
  struct Case {
    const char* name;
    std::string bytes;
    uint32_t message;
    const wchar_t* line;  // of the NUL byte
  };
  const std::string utf16("\xFF\xFE" "1\0,\0" "2\0,\0" "3\0\r\0\n\0", 14);
  const Case cases[] = {
      {"empty.csv", "", IDS_FILE_EMPTY, nullptr},
      {"heading.csv", "h1,h2,h3\r\n", IDS_LEDGER_NO_STRETCH, nullptr},
      {"unnumbered.csv", "h\r\n,2,20,11,10,,9,8,,,\r\n", IDS_LEDGER_NO_STRETCH, nullptr},
      {"utf16.csv", utf16, IDS_FILE_NUL, L"1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.shownTexts.clear();
    const std::filesystem::path file = folder / c.name;
    WriteWholeFile(file, c.bytes);
    CCsvImport reader;
    reader.SetOutputhandle(&log);
    reader.set_Nagasakicsv(TextFromPath(file));
    EXPECT_EQ(reader.ImportNagasaki(store), -1);
    CDwintakeResourceOverride guard;
    const std::wstring named = c.line ? FormatMarkers(LoadIntakeString(c.message), {TextFromPath(file), c.line})
                                      : FormatMarkers(LoadIntakeString(c.message), {TextFromPath(file)});
    EXPECT_EQ(Count(named), 1u);
    EXPECT_EQ(Count(Message(IDS_IMPORT_ABORTED)), 1u);
    EXPECT_EQ(Count(Message(IDS_IMPORT_DONE)), 0u);
    EXPECT_EQ(StoreRecordLines(store), before);
  }
}

// Route numbers found by the index made for the joints: a connection number given to two routes
// joins to the first of them, as the lookup of one number does, and the index holds the web's
// routes only.
TEST_F(MunicipalImportTest, JointsFindTheFirstRouteOfAConnectionNumber) {
  ASSERT_EQ(Ledger("ledger_two_stretches.csv"), 0);
  IdList webs;
  store.GetWebIdList(webs);
  const int32_t web = webs.front();
  const int32_t first = ObjectIdOf(*RouteNamed(L"1"));
  ASSERT_NE(store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"1"), CKeyValue(L"order", L"3")}), nullptr);
  const int32_t other = Web(L"other");
  ASSERT_NE(store.CreateRoute(other, 0, {CKeyValue(L"routenum", L"2"), CKeyValue(L"order", L"1")}), nullptr);
  ASSERT_NE(store.CreateRoute(other, 0, {CKeyValue(L"routenum", L"9"), CKeyValue(L"order", L"2")}), nullptr);
  const std::map<std::wstring, int32_t> index = store.GetRouteNumIndex(web);
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(index.at(L"1"), first);
  EXPECT_EQ(index.at(L"2"), ObjectIdOf(*RouteNamed(L"2")));
  for (const auto& [number, id] : index) EXPECT_EQ(store.GetRouteIdFromRouteNum(number, web), id) << number;
  EXPECT_EQ(store.GetRouteNumIndex(other).at(L"9"), store.GetRouteIdFromRouteNum(L"9", other));
}

}  // namespace
}  // namespace dw::test
