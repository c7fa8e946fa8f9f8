// What Write data writes, Read data reads back: a project holding every kind the keyed CSV
// carries, as the programs make them (band texts of the calculation without a group name, its
// change points without an order number, a facility crossing the route at three places, area sets
// without a coefficient set, a sanitary web's households), is exported by the export run and read
// back by the import run into the same project, with and without the deletion boxes; the project
// read again is compared record by record with the one written. A web file with a malformed
// number, a full-width one and a short line is read line by line, each named, and the log's end
// counts the short line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "intake/intake_module.h"
#include "switcher/model/switcher_runs.h"
#include "switcher/model/switcher_strings.h"
#include "switcher/tests/switcher_fixture.h"
#include "test_support/store/store_records.h"

namespace {

namespace fs = std::filesystem;
using namespace dw::switcher;

int32_t IdOf(const CPipeObject* record) { return record != nullptr ? ObjectIdOf(*record) : 0; }

std::wstring Number(double value) { return dw::FormatW(L"%.13f", value); }

// A manhole as the programs make one, with the values a web file gives every node.
dw::KeyValueArray Manhole(const std::wstring& number) {
  return {CKeyValue(L"mholeno", number),        CKeyValue(L"mholedepth", Number(1.5)), CKeyValue(L"ndtype", L"0"),
          CKeyValue(L"mholefixflg", L"0"),       CKeyValue(L"ndfixdepthflg", L"0"),     CKeyValue(L"ndnewgl", Number(12.5)),
          CKeyValue(L"ndoldgl", Number(12.5))};
}

// The sanitary web "汚水": route 1 of three spans, route 2 of one, with what hangs on them.
void BuildEveryKind(CObjectManager& s) {
  s.CreateProject({CKeyValue(L"defsv", L"汚水標準")});
  s.CreateSvperarea({CKeyValue(L"csname", L"汚水標準")});
  for (const wchar_t* number : {L"1", L"2"}) s.CreateRaitoSet({CKeyValue(L"rtnumber", number)});
  const int32_t web = IdOf(s.CreateWeb(0, {CKeyValue(L"webname", L"汚水"), CKeyValue(L"wbendrname", L"0"),
                                           CKeyValue(L"wbareasetflg", L"1")}));
  std::vector<int32_t> routes;
  std::vector<int32_t> spans;
  for (int32_t r = 1; r <= 2; ++r) {
    const int32_t route = IdOf(s.CreateRoute(web, 0, {CKeyValue(L"routenum", std::to_wstring(r)),
                                                      CKeyValue(L"order", std::to_wstring(r)),
                                                      CKeyValue(L"connectnum", L"0")}));
    routes.push_back(route);
    int32_t upper = IdOf(s.CreateNode(Manhole(dw::FormatW(L"M%d-0", r))));
    for (int32_t i = 1; i <= (r == 1 ? 3 : 1); ++i) {
      const int32_t lower = IdOf(s.CreateNode(Manhole(dw::FormatW(L"M%d-%d", r, i))));
      const int32_t span = IdOf(s.CreateSpanNoarea(
          upper, lower, route,
          {CKeyValue(L"spno", std::to_wstring(i)), CKeyValue(L"splength", Number(30.0)),
           CKeyValue(L"newgl", Number(12.5)), CKeyValue(L"calcstylename", L"汚水標準")}));
      spans.push_back(span);
      upper = lower;
    }
  }
  // Area sets: coefficient set 1 with area and households (a sanitary web's households are kept),
  // a second set without a coefficient set on two spans.
  for (std::size_t i = 0; i < spans.size(); ++i) {
    s.CreateAreaSet(spans[i], {CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", Number(0.25 * (i + 1))),
                               CKeyValue(L"ashouser", Number(3.0)), CKeyValue(L"ashousel", Number(2.0 + i))});
    if (i % 2 == 0)
      s.CreateAreaSet(spans[i], {CKeyValue(L"asratiosetnum", L""), CKeyValue(L"asarea", Number(1.5))});
  }
  // Band texts as the calculation makes them: no group name, an interval of each span.
  for (std::size_t i = 0; i < spans.size(); ++i)
    s.CreateDrawbelttx(web, {CKeyValue(L"dbtspanid", std::to_wstring(spans[i])), CKeyValue(L"dbtgrname", L""),
                             CKeyValue(L"dbtstdist", Number(0.0)), CKeyValue(L"dbtenddist", Number(30.0)),
                             CKeyValue(L"dbtmode", L"1"), CKeyValue(L"dbttext", dw::FormatW(L"計算 %zu", i)),
                             CKeyValue(L"dbttype", L"0"), CKeyValue(L"dbttxnum", L"1")});
  // The facility "Main" crossing route 1 at three places, and one of its own on route 2.
  const int32_t main = IdOf(s.CreateInters({CKeyValue(L"order", L"1"), CKeyValue(L"ittype", L"4"),
                                            CKeyValue(L"shape", L"1"), CKeyValue(L"inwidth", Number(0.3)),
                                            CKeyValue(L"itcol", L"1"), CKeyValue(L"itrow", L"1"),
                                            CKeyValue(L"itouttext", L"Main")}));
  for (int32_t i = 1; i <= 3; ++i)
    s.CreateIntPos(routes[0], main, {CKeyValue(L"order", std::to_wstring(i)), CKeyValue(L"ipspannum", std::to_wstring(i)),
                                     CKeyValue(L"ipdistdir", L"0"), CKeyValue(L"ipindist", Number(5.0 * i)),
                                     CKeyValue(L"iphilevel", L"1"), CKeyValue(L"ipinhi", Number(10.0)),
                                     CKeyValue(L"ipouttext", L"ガス")});
  const int32_t own = IdOf(s.CreateInters({CKeyValue(L"order", L"4"), CKeyValue(L"ittype", L"0"),
                                           CKeyValue(L"shape", L"4"), CKeyValue(L"itcol", L"1"), CKeyValue(L"itrow", L"1")}));
  s.CreateIntPos(routes[1], own, {CKeyValue(L"ipspannum", L"1"), CKeyValue(L"ipdistdir", L"1"),
                                  CKeyValue(L"ipindist", Number(7.0)), CKeyValue(L"iphilevel", L"0"),
                                  CKeyValue(L"ipinhi", Number(11.0))});
  // Change points: two made by the calculation (no order number), one from the grid.
  for (int32_t i = 1; i <= 2; ++i)
    s.CreateGlChange(routes[0], {CKeyValue(L"glspannum", std::to_wstring(i)), CKeyValue(L"gldistdir", L"0"),
                                 CKeyValue(L"glindist", Number(10.0)), CKeyValue(L"glhilevel", L"1"),
                                 CKeyValue(L"glinhi", Number(12.0 + i)), CKeyValue(L"gltype", L"1")});
  s.CreateGlChange(routes[1], {CKeyValue(L"order", L"3"), CKeyValue(L"glspannum", L"1"), CKeyValue(L"gldistdir", L"0"),
                               CKeyValue(L"glindist", Number(20.0)), CKeyValue(L"glhilevel", L"1"),
                               CKeyValue(L"glinhi", Number(11.5)), CKeyValue(L"gltype", L"2")});
  // House connections, one without an order number.
  s.CreateLateral(routes[0], {CKeyValue(L"order", L"1"), CKeyValue(L"laspannum", L"2"), CKeyValue(L"ladistdir", L"0"),
                              CKeyValue(L"laindist", Number(4.0)), CKeyValue(L"lahilevel", L"1"),
                              CKeyValue(L"lainhi", Number(9.5)), CKeyValue(L"laouttext", L"A邸")});
  s.CreateLateral(routes[0], {CKeyValue(L"laspannum", L"3"), CKeyValue(L"ladistdir", L"1"),
                              CKeyValue(L"laindist", Number(6.0)), CKeyValue(L"lahilevel", L"1"),
                              CKeyValue(L"lainhi", Number(9.0))});
}

// What the keyed CSV carries of the attached kinds and the area sets, without record ids: each
// record by its route and span number and its values, sorted. (The CSV holds crossings, not
// facilities: a crossing line carries its facility's values but not which facility it is, nor
// the facility's own text.)
std::vector<std::string> CarriedRecords(CObjectManager& s) {
  std::vector<std::string> lines;
  const auto place = [&](int32_t spanId) {
    const CSpan* span = s.GetSpanObjectOriginal(spanId);
    const CRoute* route = span != nullptr ? s.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
    return route == nullptr ? std::wstring(L"?") : route->GetSubAttribute(L"routenum") + L"-" + span->GetSubAttribute(L"spno");
  };
  const auto routeOf = [&](int32_t routeId) {
    const CRoute* route = s.GetRouteObjectOriginal(routeId);
    return route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring(L"?");
  };
  const auto values = [](const CPipeObject& record, std::initializer_list<const wchar_t*> keys) {
    std::wstring text;
    for (const wchar_t* key : keys) text += L" " + std::wstring(key) + L"=" + record.GetSubAttribute(key);
    return text;
  };
  const auto add = [&](const std::wstring& line) { lines.push_back(dw::platform::text::ToUtf8(line)); };
  for (const CAreaSet* set : s.GetAreaSetDb())
    add(L"area " + place(static_cast<int32_t>(set->GetSpanId())) +
        values(*set, {L"asratiosetnum", L"asarea", L"ashouser", L"ashousel"}));
  for (const CDrawbelttx* text : s.GetDrawbelttxDb())
    add(L"band " + place(text->GetSubAttributeInt(L"dbtspanid", 0)) +
        values(*text, {L"dbtgrname", L"dbtstdist", L"dbtenddist", L"dbtmode", L"dbttext"}));
  for (const CGlChange* point : s.GetGlChangeDb())
    add(L"change " + routeOf(static_cast<int32_t>(point->GetRouteId())) +
        values(*point, {L"glspannum", L"gldistdir", L"glindist", L"glhilevel", L"glinhi", L"gltype"}));
  for (const CLateral* lateral : s.GetLateralDb())
    add(L"connection " + routeOf(static_cast<int32_t>(lateral->GetRouteId())) +
        values(*lateral, {L"laspannum", L"ladistdir", L"laindist", L"lahilevel", L"lainhi", L"laouttext"}));
  for (const CIntPos* point : s.GetIntPosDb()) {
    int32_t route = 0, facility = 0;
    s.GetIdFromIntpos(static_cast<uint32_t>(ObjectIdOf(*point)), &route, &facility, nullptr);
    const CInters* f = s.GetIntersObjectOriginal(facility);
    add(L"crossing " + routeOf(route) +
        values(*point, {L"ipspannum", L"ipdistdir", L"ipindist", L"iphilevel", L"ipinhi", L"ipouttext"}) +
        (f != nullptr ? values(*f, {L"ittype", L"shape", L"inwidth", L"itcol", L"itrow"}) : std::wstring(L" no facility")));
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

class SwitcherRoundTrip : public dw::switcher::test::SwitcherTest {
 protected:
  // The project as a file, and its records as a program reading it finds them.
  std::vector<std::string> RecordsOf(const fs::path& project) {
    CObjectManager read;
    std::wstring message;
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(read, dw::TextFromPath(project), message, false))
        << dw::platform::text::ToUtf8(message);
    return dw::test::StoreRecordLines(read);
  }
  // Write data of every kind the wizard offers, all webs, into one batch file.
  fs::path WriteData(const fs::path& project) {
    CDataWizSheet sheet;
    sheet.mode = kModeExport;
    sheet.hxfPath = dw::TextFromPath(project);
    CObjectManager store;
    std::wstring message;
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(store, sheet.hxfPath, message, false));
    store.GetWebIdList(sheet.webIds);
    sheet.csvMode = 1;
    const fs::path csv = folder / "every_kind.csv";
    sheet.batchFile = dw::TextFromPath(csv);
    sheet.kindFlags.fill(1);
    CSwitcherRun run(&log, false, L"", SwitcherOptions{});
    run.RunExport(sheet, store);
    return csv;
  }
  // Read data of every kind from the batch file into the project, the deletion boxes ticked or
  // not, "Web data update only" as the wizard starts it (ticked).
  bool ReadData(const fs::path& project, const fs::path& csv, bool deletion, bool webUpdateOnly = true) {
    CDataWizSheet sheet;
    sheet.webUpdateOnly = webUpdateOnly ? 1 : 0;
    sheet.mode = kModeCsvImport;
    sheet.hxfPath = dw::TextFromPath(project);
    sheet.csvMode = 1;
    sheet.batchFile = dw::TextFromPath(csv);
    sheet.kindFlags.fill(1);
    sheet.deleteFlags.fill(deletion ? 1 : 0);
    CObjectManager store;
    std::wstring message;
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(store, sheet.hxfPath, message, false));
    sheet.hxfStamp = dw::FileStamp::Of(project);
    CSwitcherRun run(&log, false, L"", SwitcherOptions{});
    run.clock = [] { return ClockTime{9, 30, 0}; };
    return run.RunImport(sheet, store);
  }
  std::string Logged() const {
    std::string text;
    for (const std::wstring& line : log.shownTexts) text += dw::platform::text::ToUtf8(line) + "\n";
    return text;
  }
  static std::wstring IntakeText(uint32_t id) {
    CDwintakeResourceOverride guard;
    return dw::intake::LoadIntakeString(id);
  }
  dw::CScriptedMessageOutput log;
};

TEST_F(SwitcherRoundTrip, EveryKindComesBackRecordByRecordWithAndWithoutTheDeletionBoxes) {
  const fs::path project = folder / "every_kind.hxx";
  {
    CObjectManager source;
    BuildEveryKind(source);
    std::wstring message;
    ASSERT_TRUE(dw::SavePipeDataFile(source, dw::TextFromPath(project), 16, message));
  }
  const std::vector<std::string> written = RecordsOf(project);
  const fs::path csv = WriteData(project);
  ASSERT_TRUE(fs::exists(csv)) << Logged();
  // The file holds crossings, not facilities, and no band text's item number: the export says
  // what it cannot carry.
  for (const wchar_t* said : {L"1 facilities crossed more than once", L"leader texts of 1 facilities",
                              L"4 band texts are written without theirs"}) {
    bool found = false;
    for (const std::wstring& line : log.shownTexts) found = found || line.find(said) != std::wstring::npos;
    EXPECT_TRUE(found) << dw::platform::text::ToUtf8(said) << "\n" << Logged();
  }
  for (bool deletion : {true, false}) {
    SCOPED_TRACE(deletion ? "with the deletion boxes" : "without the deletion boxes");
    log.shownTexts.clear();
    ASSERT_TRUE(ReadData(project, csv, deletion)) << Logged();
    const std::vector<std::string> read = RecordsOf(project);
    EXPECT_EQ(read, written) << dw::switcher::test::LineDifferences(read, written) << Logged();
    // Nothing is made again, nothing deleted, and the log ends on the importer's success.
    for (const std::wstring& line : log.shownTexts) {
      EXPECT_NE(line.rfind(L"NEW ", 0), 0u) << dw::platform::text::ToUtf8(line);
      EXPECT_EQ(line.find(L"*** "), std::wstring::npos) << dw::platform::text::ToUtf8(line);
    }
    ASSERT_FALSE(log.shownTexts.empty());
    EXPECT_EQ(log.shownTexts.back(), IntakeText(dw::intake::IDS_IMPORT_DONE)) << Logged();
  }
}

// Into a project that holds none of the webs, everything the file carries is made again, record
// for record; the crossings of one facility become crossings of facilities of their own, as the
// export said they would.
TEST_F(SwitcherRoundTrip, EveryKindIsMadeAgainInAProjectWithoutTheWebs) {
  const fs::path project = folder / "source.hxx";
  CObjectManager source;
  BuildEveryKind(source);
  std::wstring message;
  ASSERT_TRUE(dw::SavePipeDataFile(source, dw::TextFromPath(project), 16, message));
  const fs::path csv = WriteData(project);
  const fs::path empty = folder / "empty.hxx";
  {
    CObjectManager bare;
    bare.CreateProject({CKeyValue(L"defsv", L"汚水標準")});
    bare.CreateSvperarea({CKeyValue(L"csname", L"汚水標準")});
    for (const wchar_t* number : {L"1", L"2"}) bare.CreateRaitoSet({CKeyValue(L"rtnumber", number)});
    ASSERT_TRUE(dw::SavePipeDataFile(bare, dw::TextFromPath(empty), 16, message));
  }
  log.shownTexts.clear();
  ASSERT_TRUE(ReadData(empty, csv, false, false)) << Logged();
  CObjectManager read;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(read, dw::TextFromPath(empty), message, false));
  const std::vector<std::string> got = CarriedRecords(read);
  const std::vector<std::string> want = CarriedRecords(source);
  EXPECT_EQ(got, want) << dw::switcher::test::LineDifferences(got, want) << Logged();
  EXPECT_EQ(read.GetIntersDb().GetCount(), 4u);  // "Main"'s three crossings make three
  EXPECT_EQ(log.shownTexts.back(), IntakeText(dw::intake::IDS_IMPORT_DONE)) << Logged();
}

}  // namespace

namespace {

// Read data of a web file with a full-width length, a line short of its keys and a length
// "4x5.0": each is named in the log by its line; the malformed number stops the run and the
// project stays byte for byte, without a backup; without it, the full-width length is read as
// 45 m and the log ends on the import's success.
TEST_F(SwitcherRoundTrip, AMalformedNumberAFullWidthOneAndAShortLineAreEachNamed) {
  const fs::path project = folder / "net.hxx";
  {
    CObjectManager source;
    dw::switcher::test::BuildProject(source, {L"本線"});
    std::wstring message;
    ASSERT_TRUE(dw::SavePipeDataFile(source, dw::TextFromPath(project), 16, message));
  }
  const std::string before = dw::test::ReadWholeFile(project);
  const std::wstring keys = L"1,disposaltype,webname,routenum,connectid,spno,splength,uppermholeno,lowermholeno\n";
  const std::wstring wide = L"101,3,\"本線\",\"1\",\"0\",1,４５．０,\"M1-0\",\"M1-1\"\n";
  const std::wstring shortLine = L"101,3,\"本線\",\"1\",\"0\",2\n";
  const std::wstring malformed = L"101,3,\"本線\",\"1\",\"0\",2,4x5.0,\"M1-1\",\"M1-2\"\n";
  const auto named = [&](uint32_t id, std::initializer_list<std::wstring> markers) {
    CDwintakeResourceOverride guard;
    const std::wstring text = dw::intake::FormatMarkers(dw::intake::LoadIntakeString(id), markers);
    return std::count(log.shownTexts.begin(), log.shownTexts.end(), text);
  };
  const auto writeCsv = [&](const std::wstring& text) {
    const fs::path csv = folder / "webs.csv";
    dw::test::WriteWholeFile(csv, dw::platform::text::ToCp932(text));
    return csv;
  };

  fs::path csv = writeCsv(keys + wide + shortLine + malformed);
  const std::wstring file = dw::TextFromPath(csv);
  EXPECT_FALSE(ReadData(project, csv, false)) << Logged();
  EXPECT_EQ(named(dw::intake::IDS_SHORT_LINE, {file, L"3", L"6", L"9"}), 1) << Logged();
  EXPECT_EQ(named(dw::intake::IDS_NOT_A_NUMBER, {file, L"4", L"7", L"splength", L"4x5.0"}), 1) << Logged();
  EXPECT_EQ(log.shownTexts.back(), IntakeText(dw::intake::IDS_IMPORT_ROLLED_BACK)) << Logged();
  EXPECT_EQ(dw::test::ReadWholeFile(project), before);
  for (const auto& entry : fs::directory_iterator(folder)) EXPECT_NE(entry.path().extension(), ".bak");

  log.shownTexts.clear();
  csv = writeCsv(keys + wide + shortLine);
  ASSERT_TRUE(ReadData(project, csv, false)) << Logged();
  EXPECT_EQ(named(dw::intake::IDS_SHORT_LINE, {file, L"3", L"6", L"9"}), 1) << Logged();
  // Taken, and counted at the end: the import is not called a success over it.
  EXPECT_EQ(log.shownTexts.back(),
            dw::intake::FormatMarkers(IntakeText(dw::intake::IDS_IMPORT_DONE_PART), {L"2", L"0", L"1"}))
      << Logged();
  CObjectManager read;
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(read, dw::TextFromPath(project), message, false));
  std::vector<std::wstring> lengths;
  for (const CSpan* span : read.GetSpanDb()) lengths.push_back(span->GetSubAttribute(L"splength"));
  EXPECT_EQ(lengths, (std::vector<std::wstring>{L"45.0000000000000", L"25.0000000000000"}));
}

}  // namespace
