// The management-system conversion CSV: manhole numbering, a whole run, and the runs that
// fail (each with its message, then 124, and the previous file left as it was).
#include <gtest/gtest.h>

#include <functional>

#include "flowtable/csvout/csv_sis_out.h"
#include "flowtable/csvout/tests/csv_fixture.h"

namespace dw::test {
namespace {

// Route "12" of two spans (30 and 40 m, manholes 1, 2, 3) of circular pipe D250 of class "H",
// each span with one house connection on unit number 1 and two geometry points.
class ManagementCsvTest : public CsvStoreTest {
 protected:
  void SetUp() override {
    CsvStoreTest::SetUp();
    CProject* project = store.GetProjectObjectOriginal();
    project->WriteSubAttribute(L"dwgdrawscale", L"500.7");
    project->WriteSubAttribute(L"dwgdrawunit", L"1");
    store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbendrname", L"99");
    store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", L"H"), CKeyValue(L"seattib", L"2")});
    store.CreatePipe(KeyValueArray{CKeyValue(L"pename", L"D250"), CKeyValue(L"pesectionkey", L"H"),
                                   CKeyValue(L"pedia2", L"250"), CKeyValue(L"pethick", L"20"),
                                   CKeyValue(L"perate", L"3")});
    store.CreateAttBox(KeyValueArray{CKeyValue(L"abcode2", L"M"), CKeyValue(L"abname", L"Inlet M")});
    route = Route(L"12");
    spans = Spans(route, {30.0, 40.0});
    for (const int32_t span : spans) {
      store.GetSpanObjectOriginal(span)->WriteSubAttribute(L"spsecrecname", L"D250");
      store.GetSpanObjectOriginal(span)->WriteSubAttribute(L"newgl", L"10.5");
      laterals.push_back(Lateral(span, L"1"));
    }
  }

  int32_t Lateral(int32_t span, const wchar_t* inletNumber) {
    const int32_t unit = IdOf(store.CreateLaunit(KeyValueArray{CKeyValue(L"lunum", inletNumber),
                                                               CKeyValue(L"lucode", L"M"), CKeyValue(L"ludepth", L"1.2")}));
    const int32_t lateral = IdOf(store.CreateLateral(
        route, KeyValueArray{CKeyValue(L"laspanid", std::to_wstring(span)), CKeyValue(L"launitid", std::to_wstring(unit)),
                             CKeyValue(L"lasecrecname", L"D250"), CKeyValue(L"laleng", L"4")}));
    store.CreateGeometry(lateral, KeyValueArray{CKeyValue(L"order", L"2"), CKeyValue(L"cx", L"3"), CKeyValue(L"cy", L"4")});
    store.CreateGeometry(lateral, KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"cx", L"1"), CKeyValue(L"cy", L"2")});
    return lateral;
  }
  CNode* Upper(int32_t span) {
    return store.GetNodeObjectOriginal(static_cast<int32_t>(store.GetSpanObjectOriginal(span)->GetUpperNodeId()));
  }
  CNode* Lower(int32_t span) {
    return store.GetNodeObjectOriginal(static_cast<int32_t>(store.GetSpanObjectOriginal(span)->GetLowerNodeId()));
  }
  int Run(const dw::IdList& ids, int classDigit = 1) {
    CCsvSisOut writer(&store, OutFile("sis.csv"), ids, classDigit);
    return writer.Output();
  }

  int32_t route = 0;
  std::vector<int32_t> spans;
  std::vector<int32_t> laterals;
};

TEST_F(ManagementCsvTest, ManholeNumbersAreComposedAndChecked) {
  struct Case {
    int digit;
    const wchar_t* webName;
    const wchar_t* routeNumber;
    const wchar_t* manhole;
    const wchar_t* number;   // empty: refused
    const wchar_t* message;  // the box shown when refused
  };
  const Case cases[] = {
      {1, L"7", L"12", L"3", L"107000001203", L""},
      {6, L"255", L"1", L"1", L"6FF000000101", L""},
      {6, L"256", L"1", L"1", L"", L"Manhole number(6100000000101) is Invalid."},
      {2, L"123", L"1", L"1", L"", L"Number of Treatment sub Area (123) is illegal."},
      {1, L"7", L"00000012", L"1", L"", L"Route number(00000012) is illegal."},
      {1, L"7", L"12", L"", L"", L"Manhole number() is Invalid."},
      {1, L"7", L"12", L"123", L"", L"Manhole number(123) is Invalid."},
      {2, L"x", L"y", L"12345678901", L"212345678901", L""},
      {2, L"7", L"12", L"1234567890A", L"", L"Manhole number(1234567890A) is Invalid."},
      {5, L"x", L"y", L"9AF123456789", L"9AF123456789", L""},
      {5, L"7", L"12", L"9aF123456789", L"", L"Manhole number(9aF123456789) is Invalid."},
      {5, L"7", L"12", L"AAF123456789", L"", L"Manhole number(AAF123456789) is Invalid."},
  };
  for (const Case& c : cases) {
    store.GetWebObjectOriginal(web)->WriteSubAttribute(L"webname", c.webName);
    CCsvSisOut writer(&store, OutFile("n.csv"), {spans[0]}, c.digit);
    ui.shownMessages.clear();
    std::wstring number;
    const int made = writer.MakeMHoleNo(c.routeNumber, c.manhole, &number);
    EXPECT_EQ(made != 0, *c.number != L'\0') << c.manhole;
    if (made != 0) {
      EXPECT_EQ(number, c.number);
      EXPECT_TRUE(Shown().empty());
    } else {
      EXPECT_EQ(Shown(), std::vector<std::wstring>{c.message});
    }
  }
  EXPECT_EQ(CCsvSisOut::GetSecMaterial(L"H"), L"centrifugal reinforced concrete pipe");
  EXPECT_EQ(CCsvSisOut::GetSecMaterial(L"h"), L"");
  SetUiLanguage(Language::Japanese);
  EXPECT_EQ(CCsvSisOut::GetSecMaterial(L"U"), L"Ｕ字溝");
  SetUiLanguage(Language::English);
}

TEST_F(ManagementCsvTest, ARunWritesInformationManholesPipesAndHouseConnections) {
  ASSERT_EQ(Run({spans[0], spans[1], spans[0]}), 1);
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"File output Finished."});
  const std::vector<CsvRow> rows = ReadCsvRows(out / "sis.csv");
  std::vector<std::wstring> lines;
  for (const CsvRow& r : rows) lines.push_back(r.text);
  ASSERT_EQ(lines.size(), 1u + 3u + 2u + 2u);
  EXPECT_EQ(lines[0], L"0,500,0");
  // The last manhole is the web's flow end: its route number is the web's end-point name.
  EXPECT_EQ(lines[1], L"1,107000001201,10.500000,99,0.000000,0.000000,0.000000,0.000000,0,0.000000");
  EXPECT_EQ(lines[2], L"1,107000001202,10.500000,99,0.000000,0.000000,0.000000,0.000000,0,0.000000");
  EXPECT_EQ(lines[3], L"1,107000009903,0.000000,99,0.000000,0.000000,0.000000,0.000000,0,0.000000");
  EXPECT_EQ(lines[4], L"2,107000001201,107000001202,0,0,1,1,250.000000,,,20.000000,,,"
                      L"centrifugal reinforced concrete pipe,0.000000,30.000000,0.000000,0.000000,0.000000,0.000000,"
                      L"0.000000,0.000000,0.000000,0.000000,0,1,3,0,0.000000,0.000000,30.000000");
  EXPECT_EQ(rows[5].fields.size(), 31u);
  EXPECT_EQ(rows[5].fields[2], L"107000009903");
  EXPECT_EQ(rows[5].fields[3], L"1");  // the route's last span
  EXPECT_EQ(lines[6], L"3,10700000120101,Inlet M,250.000000,4.000000,1.200000,1.000000,2.000000,3.000000,4.000000");
  EXPECT_EQ(rows[7].fields[1], L"10700000120201");
}

TEST_F(ManagementCsvTest, SpansOfASecondWebTakeTheFirstSpansWeb) {
  const int32_t otherWeb = IdOf(store.CreateWeb(2, KeyValueArray{CKeyValue(L"webname", L"8")}));
  const int32_t otherRoute =
      IdOf(store.CreateRoute(otherWeb, 0, KeyValueArray{CKeyValue(L"routenum", L"3")}));
  const int32_t otherSpan = IdOf(store.CreateSpanNoarea(
      Node(L"5"), Node(L"6"), otherRoute, KeyValueArray{CKeyValue(L"spno", L"1"), CKeyValue(L"spsecrecname", L"D250")}));
  ASSERT_EQ(Run({spans[0], otherSpan}), 1) << testing::PrintToString(Shown());
  const std::vector<CsvRow> pipes = RowsOf(ReadCsvRows(out / "sis.csv"), L"2");
  ASSERT_EQ(pipes.size(), 2u);
  EXPECT_EQ(pipes[1].fields[1], L"107000000305");  // the sub-area of web "7"
  EXPECT_EQ(pipes[1].fields[5], L"1");             // and its disposal type
}

TEST_F(ManagementCsvTest, CurvedSpansWriteTheirCentralAngle) {
  CSpan* span = store.GetSpanObjectOriginal(spans[0]);
  span->WriteSubAttribute(L"splength", L"31.415926536");
  span->WriteSubAttribute(L"spradt", L"20");
  span->WriteSubAttribute(L"sprad", L"20");
  for (const auto& [direction, angle] : {std::pair{L"1", 90.0}, std::pair{L"0", -90.0}}) {
    span->WriteSubAttribute(L"sparcdir", direction);
    ASSERT_EQ(Run({spans[0]}), 1);
    const CsvRow pipe = RowsOf(ReadCsvRows(out / "sis.csv"), L"2").front();
    EXPECT_EQ(pipe.fields[27], L"1");
    EXPECT_EQ(pipe.fields[28], L"20.000000");
    EXPECT_NEAR(std::stod(pipe.fields[29]), angle, 1e-6);
  }
}

TEST_F(ManagementCsvTest, AFailedRunShowsWhyAndKeepsThePreviousFile) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<dw::IdList()> ids;
    std::vector<std::wstring> shown;
  };
  const auto both = [this] { return dw::IdList{spans[0], spans[1]}; };
  const std::vector<Case> cases = {
      {"two manholes with one number", [this] { Upper(spans[1])->WriteSubAttribute(L"mholeno", L"1"); }, both,
       {L"Manhole number(107000001201) is duplication.", L"Failure to output files."}},
      {"two inlets with one number on one manhole", [this] { Lateral(spans[0], L"01"); }, both,
       {L"House connection inlet number(10700000120101) is duplicated.", L"Failure to output files."}},
      {"a curved span without a scaled radius",
       [this] { store.GetSpanObjectOriginal(spans[1])->WriteSubAttribute(L"spradt", L"5"); }, both,
       {L"Span data(12(2)) is invalid.", L"Failure to output files."}},
      {"a span of no known section", [this] { store.GetSpanObjectOriginal(spans[1])->WriteSubAttribute(L"spsecrecname", L"X"); },
       both, {L"Span data(12(2)) is invalid.", L"Failure to output files."}},
      {"a size row of no pipe class",
       [this] { store.GetSectionObjectOriginal(store.GetSectionId(L"H"))->WriteSubAttribute(L"sekeyword", L"Z"); },
       both, {L"Span data(12(1)) is invalid.", L"Failure to output files."}},
      {"an id that names no span", [] {}, [this] { return dw::IdList{spans[0], 99999}; },
       {L"Manhole data((99999)) is invalid.", L"Failure to output files."}},
      {"a route number too long", [this] { store.GetRouteObjectOriginal(route)->WriteSubAttribute(L"routenum", L"00000012"); },
       both, {L"Route number(00000012) is illegal.", L"Failure to output files."}},
      {"a manhole code no manhole type has", [this] { Upper(spans[0])->WriteSubAttribute(L"manholecode", L"48"); },
       both, {L"Manhole data(12(1)) is invalid.", L"Failure to output files."}},
      {"an inlet number of three digits",
       [this] { store.GetLaunitObjectOriginal(store.GetLateralObjectOriginal(laterals[1])->GetSubAttributeInt(L"launitid", 0))
                    ->WriteSubAttribute(L"lunum", L"100"); },
       both, {L"Number of house connection inlet (100) are illegal.", L"Failure to output files."}},
      {"a house connection without points", [this] { store.DeleteGeometryObject(laterals[0]); }, both,
       {L"Failed to get a coordinate data.", L"Failure to output files."}},
  };
  for (const Case& c : cases) {
    store.BeginTransaction();
    c.change();
    WriteWholeFile(out / "sis.csv", "previous");
    ui.shownMessages.clear();
    EXPECT_EQ(Run(c.ids()), 0) << c.what;
    EXPECT_EQ(Shown(), c.shown) << c.what;
    EXPECT_EQ(ReadWholeFile(out / "sis.csv"), "previous") << c.what;
    store.AbortTransaction();
  }
  // A class digit outside 1, 2, 5, 6, 7 and 9 writes nothing and shows nothing.
  ui.shownMessages.clear();
  std::filesystem::remove(out / "sis.csv");
  EXPECT_EQ(Run({spans[0]}, 3), 0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(std::filesystem::exists(out / "sis.csv"));
  EXPECT_THROW(CCsvSisOut(&store, L"", dw::IdList{}, 1), std::invalid_argument);

  // A folder that does not exist: message 101 alone.
  ui.shownMessages.clear();
  const std::wstring missing = OutFile("none/sis.csv");
  CCsvSisOut nowhere(&store, missing, {spans[0]}, 1);
  EXPECT_EQ(nowhere.Output(), 0);
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"[" + missing + L"]Can not open the file."});

  // A store without a project.
  ui.shownMessages.clear();
  CTestStore empty;
  CCsvSisOut noProject(&empty, OutFile("sis.csv"), {1}, 1);
  EXPECT_EQ(noProject.Output(), 0);
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"Failed to get project ID.", L"Failure to output files."}));
  EXPECT_FALSE(std::filesystem::exists(out / "sis.csv"));
}

}  // namespace
}  // namespace dw::test
