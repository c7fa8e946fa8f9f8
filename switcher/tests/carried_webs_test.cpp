// Webs carried through the keyed CSV into a new project (Write data of every kind as one batch
// file, then Read data without "update only" into a project of the same catalogue and no webs):
// the shipped sample, whose tributaries are joined only by the store's link to the route they
// drain into; a generated web of a main route with five laterals so joined and area sets of every
// form; a German project whose names and texts hold ä, ö, ü and ß. Every route comes back
// draining where it drained, every span with its area sets' values, and Write data of the new
// project gives the first file back, value for value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "intake/intake_module.h"
#include "switcher/model/switcher_runs.h"
#include "switcher/tests/switcher_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace dw::switcher;

std::string Utf8(const std::wstring& text) { return dw::platform::text::ToUtf8(text); }

// What the keyed CSV carries of the network, without record ids: each web; each route with the
// route number it drains into by the store's link ("-" for none) and its own connection text;
// each span by route and span number with its ends' manholes and its values; each area set of a
// span. Sorted.
std::vector<std::string> NetworkLines(CObjectManager& s) {
  std::vector<std::string> lines;
  const auto values = [](const CPipeObject& record, std::initializer_list<const wchar_t*> keys) {
    std::wstring text;
    for (const wchar_t* key : keys) text += L" " + std::wstring(key) + L"=" + record.GetSubAttribute(key);
    return text;
  };
  for (const CWeb* web : s.GetWebDb())
    lines.push_back(Utf8(L"web " + web->GetSubAttribute(L"webname") + dw::FormatW(L" type=%d", web->GetDisposalType()) +
                         values(*web, {L"wbareasetflg"})));
  const auto webOf = [&](uint32_t id) {
    const CWeb* web = s.GetWebObjectOriginal(static_cast<int32_t>(id));
    return web != nullptr ? web->GetSubAttribute(L"webname") : std::wstring(L"?");
  };
  for (const CRoute* route : s.GetRouteDb()) {
    const CRoute* into = route->GetConnectId() != 0 ? s.GetRouteObjectOriginal(static_cast<int32_t>(route->GetConnectId())) : nullptr;
    lines.push_back(Utf8(L"route " + webOf(route->GetWebId()) + L"/" + route->GetSubAttribute(L"routenum") + L" into=" +
                         (into != nullptr ? into->GetSubAttribute(L"routenum") : std::wstring(L"-")) +
                         values(*route, {L"rttype", L"rtattrib", L"subnum", L"rtcomment"})));
  }
  const auto placeOf = [&](int32_t spanId) {
    const CSpan* span = s.GetSpanObjectOriginal(spanId);
    const CRoute* route = span != nullptr ? s.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
    if (route == nullptr) return std::wstring(L"?");
    return webOf(route->GetWebId()) + L"/" + route->GetSubAttribute(L"routenum") + L"-" + span->GetSubAttribute(L"spno");
  };
  const auto manhole = [&](uint32_t id) {
    const CNode* node = s.GetNodeObjectOriginal(static_cast<int32_t>(id));
    return node != nullptr ? node->GetSubAttribute(L"mholeno") : std::wstring(L"?");
  };
  for (const CSpan* span : s.GetSpanDb())
    lines.push_back(Utf8(L"span " + placeOf(static_cast<int32_t>(dw::ObjectIdOf(*span))) + L" " +
                         manhole(span->GetUpperNodeId()) + L"->" + manhole(span->GetLowerNodeId()) +
                         values(*span, {L"splength", L"newgl", L"spsecrecname", L"uppercentinv", L"lowercentinv",
                                        L"spcommentf"})));
  // An area set's values as numbers: the later spans of a web holding its areas by route come
  // back emptied as "0.0", the value they held.
  for (const CAreaSet* set : s.GetAreaSetDb())
    lines.push_back(Utf8(L"area " + placeOf(static_cast<int32_t>(set->GetSpanId())) + values(*set, {L"asratiosetnum"}) +
                         dw::FormatW(L" asarea=%.9g ashouser=%.9g ashousel=%.9g", set->GetSubAttributeDouble(L"asarea", -1.0),
                                     set->GetSubAttributeDouble(L"ashouser", -1.0),
                                     set->GetSubAttributeDouble(L"ashousel", -1.0))));
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The lines of a keyed-CSV file with every field that is a plain decimal number written as its
// value ("0.0" and "0.0000000000000" alike), the texts as they stand.
std::vector<std::string> CsvValues(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line;
    std::size_t from = start;
    while (from <= end) {
      std::size_t comma = bytes.find(',', from);
      if (comma == std::string::npos || comma > end) comma = end;
      std::string field = bytes.substr(from, comma - from);
      char* rest = nullptr;
      const double value = std::strtod(field.c_str(), &rest);
      if (!field.empty() && field.find_first_not_of("-0123456789.") == std::string::npos && rest && *rest == '\0')
        field = dw::FormatA("%.10g", value);
      line += field + (comma < end ? "," : "");
      from = comma + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Deletes every web of the store, and the area sets of the spans that went with them.
void DropWebs(CObjectManager& s) {
  dw::IdList webs;
  s.GetWebIdList(webs);
  for (int32_t web : webs) EXPECT_TRUE(s.DeleteWebObject(web));
  std::vector<int32_t> orphans;
  for (const CAreaSet* set : s.GetAreaSetDb())
    if (s.GetSpanObjectOriginal(static_cast<int32_t>(set->GetSpanId())) == nullptr) orphans.push_back(dw::ObjectIdOf(*set));
  for (int32_t id : orphans) EXPECT_TRUE(s.DeleteAreaSetObject(id));
}

class CarriedWebs : public dw::switcher::test::SwitcherTest {
 protected:
  void SetUp() override {
    SwitcherTest::SetUp();
    ReadShippedDefaults();
  }

  static bool Read(CObjectManager& store, const fs::path& project) {
    std::wstring message;
    const bool read = dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), message, false);
    EXPECT_TRUE(read) << Utf8(message);
    return read;
  }
  static bool Save(CObjectManager& store, const fs::path& project) {
    std::wstring message;
    const bool saved = dw::SavePipeDataFile(store, dw::TextFromPath(project), 16, message);
    EXPECT_TRUE(saved) << Utf8(message);
    return saved;
  }
  // The project without its webs: the same catalogue, styles and coefficient sets.
  fs::path NewProjectLike(const fs::path& project, const char* name) {
    CObjectManager store;
    Read(store, project);
    DropWebs(store);
    const fs::path made = folder / name;
    Save(store, made);
    return made;
  }
  // Write data of every kind of every web as one batch file.
  fs::path WriteData(const fs::path& project, const char* name) {
    CObjectManager store;
    Read(store, project);
    CDataWizSheet sheet;
    sheet.mode = kModeExport;
    sheet.hxfPath = dw::TextFromPath(project);
    store.GetWebIdList(sheet.webIds);
    sheet.csvMode = 1;
    const fs::path csv = folder / name;
    sheet.batchFile = dw::TextFromPath(csv);
    sheet.kindFlags.fill(1);
    CSwitcherRun run(&log, false, L"" DW_SUPPORT_DIR, SwitcherOptions{});
    run.RunExport(sheet, store);
    return csv;
  }
  // Read data of every kind from the batch file, "update only" as given.
  bool ReadData(const fs::path& project, const fs::path& csv, bool updateOnly) {
    CDataWizSheet sheet;
    sheet.mode = kModeCsvImport;
    sheet.webUpdateOnly = updateOnly ? 1 : 0;
    sheet.hxfPath = dw::TextFromPath(project);
    sheet.csvMode = 1;
    sheet.batchFile = dw::TextFromPath(csv);
    sheet.kindFlags.fill(1);
    CObjectManager store;
    if (!Read(store, project)) return false;
    CSwitcherRun run(&log, false, L"" DW_SUPPORT_DIR, SwitcherOptions{});
    run.clock = [] { return ClockTime{7, 0, 0}; };
    return run.RunImport(sheet, store);
  }
  std::vector<std::string> LinesOf(const fs::path& project) {
    CObjectManager store;
    Read(store, project);
    return NetworkLines(store);
  }
  // No line of the log tells of a fault but a kind the file holds no key line for.
  std::string Faults() const {
    std::string text;
    for (const std::wstring& line : log.shownTexts)
      if (line.rfind(L"***", 0) == 0 && line.find(L"KEY") == std::wstring::npos) text += Utf8(line) + "\n";
    return text;
  }
  std::string Logged() const {
    std::string text;
    for (const std::wstring& line : log.shownTexts) text += Utf8(line) + "\n";
    for (const auto& m : ui.shownMessages) text += Utf8(m.text) + "\n";
    return text;
  }
  // The whole journey of a project: out, into a new project, out again.
  void CarryIntoANewProject(const fs::path& project, const std::vector<std::string>& expected) {
    const fs::path csv = WriteData(project, "out.csv");
    ASSERT_TRUE(fs::exists(csv)) << Logged();
    const fs::path fresh = NewProjectLike(project, "new.hxx");
    log.shownTexts.clear();
    ASSERT_TRUE(ReadData(fresh, csv, false)) << Logged();
    EXPECT_EQ(Faults(), "") << Logged();
    EXPECT_EQ(log.shownTexts.back(), [] {
      CDwintakeResourceOverride guard;
      return dw::intake::LoadIntakeString(dw::intake::IDS_IMPORT_DONE);
    }()) << Logged();
    const std::vector<std::string> carried = LinesOf(fresh);
    EXPECT_EQ(carried, expected) << dw::switcher::test::LineDifferences(carried, expected);
    const fs::path again = WriteData(fresh, "again.csv");
    EXPECT_EQ(CsvValues(dw::test::ReadWholeFile(again)), CsvValues(dw::test::ReadWholeFile(csv)));
  }

  dw::CScriptedMessageOutput log;
};

// The shipped sample: routes 2 and 3 of 汚水 drain into route 1 by the store's link alone.
TEST_F(CarriedWebs, TheShippedSampleGoesIntoANewProjectAndBackRecordForRecord) {
  const fs::path project = folder / "sample.hxx";
  fs::copy_file(fs::path(DW_SUPPORT_DIR) / "sample" / "sample.hxx", project);
  const std::vector<std::string> original = LinesOf(project);
  ASSERT_NE(std::find_if(original.begin(), original.end(),
                         [](const std::string& l) { return l.rfind("route 汚水/2 into=1 ", 0) == 0; }),
            original.end());
  CarryIntoANewProject(project, original);
}

// A generated web: a main route of six spans and five laterals of two spans, each draining into
// the top manhole of the route below it (two into the main route, two into the first lateral, one
// into the second) and joined to it by the store's link only (no "connectnum"), as the programs
// join them; area sets of a coefficient set with area and households, of coefficient set 1 with
// area 0, and of none holding an area.
TEST_F(CarriedWebs, AGeneratedWebWithLateralsComesBackConnectedWithEveryAreaSet) {
  const fs::path project = folder / "generated.hxx";
  {
    CObjectManager s;
    Read(s, fs::path(DW_SUPPORT_DIR) / "sample" / "sample.hxx");
    DropWebs(s);
    const int32_t web = dw::ObjectIdOf(*s.CreateWeb(
        3, {CKeyValue(L"webname", L"Generated"), CKeyValue(L"wbareasetflg", L"1"), CKeyValue(L"order", L"1")}));
    const auto number = [](double value) { return dw::FormatW(L"%.13f", value); };
    int32_t made = 0;
    const auto spanOf = [&](int32_t route, int32_t upper, int32_t lower, int32_t spno) {
      ++made;
      const int32_t span = dw::ObjectIdOf(*s.CreateSpanNoarea(
          upper, lower, route,
          {CKeyValue(L"spno", std::to_wstring(spno)), CKeyValue(L"splength", number(20.0 + made)),
           CKeyValue(L"newgl", number(15.0 - 0.1 * made)), CKeyValue(L"uppercentinv", number(13.0 - 0.1 * made))}));
      switch (made % 3) {
        case 0:
          s.CreateAreaSet(span, {CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", number(0.05 * made)),
                                 CKeyValue(L"ashouser", number(made)), CKeyValue(L"ashousel", number(1.0))});
          break;
        case 1:
          s.CreateAreaSet(span, {CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", number(0.0))});
          s.CreateAreaSet(span, {CKeyValue(L"asratiosetnum", L""), CKeyValue(L"asarea", number(0.125 * made))});
          break;
        default:
          s.CreateAreaSet(span, {CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", number(0.3))});
          break;
      }
    };
    const auto node = [&](const std::wstring& name) {
      return dw::ObjectIdOf(*s.CreateNode({CKeyValue(L"mholeno", name), CKeyValue(L"ndnewgl", number(15.0))}));
    };
    const int32_t main = dw::ObjectIdOf(*s.CreateRoute(web, 0, {CKeyValue(L"routenum", L"1"), CKeyValue(L"order", L"1")}));
    std::vector<int32_t> mainNodes{node(L"M0")};
    for (int32_t i = 1; i <= 6; ++i) {
      mainNodes.push_back(node(L"M" + std::to_wstring(i)));
      spanOf(main, mainNodes[i - 1], mainNodes[i], i);
    }
    // Route and top manhole of each route, the main route first.
    std::vector<std::pair<int32_t, int32_t>> routes{{main, mainNodes.front()}};
    const int32_t below[] = {0, 0, 1, 1, 2};  // the route each lateral drains into
    for (int32_t lateral = 1; lateral <= 5; ++lateral) {
      const auto [into, joint] = routes[static_cast<std::size_t>(below[lateral - 1])];
      const int32_t route = dw::ObjectIdOf(*s.CreateRoute(
          web, into, {CKeyValue(L"routenum", std::to_wstring(lateral + 1)), CKeyValue(L"order", std::to_wstring(lateral + 1))}));
      const int32_t top = node(L"L" + std::to_wstring(lateral) + L"-0");
      const int32_t middle = node(L"L" + std::to_wstring(lateral) + L"-1");
      spanOf(route, top, middle, 1);
      spanOf(route, middle, joint, 2);
      routes.emplace_back(route, top);
    }
    Save(s, project);
  }
  const std::vector<std::string> original = LinesOf(project);
  ASSERT_EQ(std::count_if(original.begin(), original.end(),
                          [](const std::string& l) { return l.rfind("route ", 0) == 0 && l.find(" into=-") == std::string::npos; }),
            5);
  ASSERT_EQ(std::count_if(original.begin(), original.end(), [](const std::string& l) { return l.rfind("area ", 0) == 0; }),
            22);
  CarryIntoANewProject(project, original);
}

// A German engineer's project: names and texts with ä, ö, ü and ß go out whole (the batch file is
// UTF-8 behind its mark), come back whole into a new project, and read back into the project
// itself ("update only") change nothing.
TEST_F(CarriedWebs, AGermanProjectIsExportedAndReadBackWhole) {
  const fs::path project = folder / "bachstrasse.hxx";
  {
    CObjectManager s;
    Read(s, fs::path(DW_SUPPORT_DIR) / "sample" / "sample.hxx");
    DropWebs(s);
    const int32_t web = dw::ObjectIdOf(*s.CreateWeb(
        0, {CKeyValue(L"webname", L"Bachstraße Süd"), CKeyValue(L"wbareasetflg", L"1"), CKeyValue(L"order", L"1")}));
    const int32_t main = dw::ObjectIdOf(*s.CreateRoute(
        web, 0, {CKeyValue(L"routenum", L"Hauptkanal"), CKeyValue(L"order", L"1"), CKeyValue(L"rtcomment", L"Überlauf")}));
    const int32_t side = dw::ObjectIdOf(*s.CreateRoute(
        web, main, {CKeyValue(L"routenum", L"Nebenkanal Ö"), CKeyValue(L"order", L"2"), CKeyValue(L"rtcomment", L"Größe")}));
    const auto node = [&](const wchar_t* name) { return dw::ObjectIdOf(*s.CreateNode({CKeyValue(L"mholeno", name)})); };
    const int32_t a = node(L"Schacht Süd"), b = node(L"Schacht Mühle"), c = node(L"Schacht Straße"), d = node(L"Schacht Ärger");
    int32_t spno = 0;
    // The side route drains into the main route's top manhole.
    for (const auto& [route, upper, lower] : {std::tuple{main, a, b}, std::tuple{main, b, c}, std::tuple{side, d, a}}) {
      const int32_t span = dw::ObjectIdOf(*s.CreateSpanNoarea(
          upper, lower, route,
          {CKeyValue(L"spno", std::to_wstring(route == main ? ++spno : 1)), CKeyValue(L"splength", L"30.0000000000000"),
           CKeyValue(L"spcommentf", L"Rohr für Wasserfluß")}));
      s.CreateAreaSet(span, {CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.2500000000000")});
    }
    Save(s, project);
  }
  const std::vector<std::string> original = LinesOf(project);
  {
    SCOPED_TRACE("into a new project");
    CarryIntoANewProject(project, original);
  }
  const std::string csv = dw::test::ReadWholeFile(folder / "out.csv");
  ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
  for (const char* text : {"Bachstraße Süd", "Überlauf", "Nebenkanal Ö", "Schacht Ärger", "Rohr für Wasserfluß"})
    EXPECT_NE(csv.find(text), std::string::npos) << text;
  {
    SCOPED_TRACE("into itself");
    log.shownTexts.clear();
    ASSERT_TRUE(ReadData(project, folder / "out.csv", true)) << Logged();
    EXPECT_EQ(Faults(), "") << Logged();
    EXPECT_EQ(LinesOf(project), original);
  }
}

}  // namespace
