// dwswitcher started over a fresh user folder with the shipped support set and settings, in
// English and in Japanese, driven from the keyboard, every file it writes read by outside
// readers (tools/project_records.py over iconv and Python's XML parser, xmllint, Python's csv
// over code page 932):
// - the shipped sample's keyed-CSV round trip: Write data of every kind of both webs into one
//   batch file, then Read data of every kind from it into the same sample ("Web data update
//   only", as the wizard starts): every record of the project comes back equal, the file stays
//   UTF-16 with data version 16;
// - a SIMA survey of our own read into a ".hxx" project: the surveyed levels land, the file
//   stays UTF-16;
// - the municipal ledger, which the shipped option file offers: a ledger of our own makes a
//   project over the shipped base, written in the encoding of its name (".hxx" UTF-16 in the
//   English run, ".hxf" code page 932 in the Japanese one).
// The folders have Japanese names.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/text/codepage.h"
#include "switcher/tests/switcher_fixture.h"
// The driver after the store's headers (it takes X's names away).
#include "test_support/journey.h"
#include "switcher/journeys/tests/wizard_keys.h"

namespace switcher_shipped_set_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
using namespace dw::test::wizard_keys;
namespace fs = std::filesystem;

// The records of a project, one line each, as the outside reader prints them (header first).
std::vector<std::string> Records(const fs::path& project) {
  const std::string text = Journey::Run("python3 '" DW_SOURCE_DIR "/tools/project_records.py' --header '" +
                                        project.string() + "'");
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of the records that hold every part, e.g. {"span ", "@routeid=43"}.
std::vector<std::string> Holding(const std::vector<std::string>& records, std::initializer_list<std::string> parts) {
  std::vector<std::string> found;
  for (const std::string& line : records) {
    if (std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return line.find(p) != std::string::npos; }))
      found.push_back(line);
  }
  return found;
}

// A value of a record's line ("key=value"), empty when the line has none.
std::string ValueOf(const std::string& line, const std::string& key) {
  const std::string field = " " + key + "=";
  const size_t at = line.find(field);
  if (at == std::string::npos) return {};
  const size_t start = at + field.size();
  return line.substr(start, line.find(' ', start) - start);
}

// The header's lines that a write stamps anew: the date, the time and the program.
bool Restamped(const std::string& line) {
  for (const char* key : {"profile date=", "profile time=", "profile appname=", "profile version="}) {
    if (line.rfind(key, 0) == 0) return true;
  }
  return false;
}

// What the two dumps do not share, each line marked "-" (before) or "+" (after).
std::string Difference(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::string text;
  for (const std::string& line : before)
    if (!Restamped(line) && std::find(after.begin(), after.end(), line) == after.end()) text += "- " + line + "\n";
  for (const std::string& line : after)
    if (!Restamped(line) && std::find(before.begin(), before.end(), line) == before.end()) text += "+ " + line + "\n";
  return text;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

std::string Head(const fs::path& file, size_t bytes) { return dw::test::ReadWholeFile(file).substr(0, bytes); }

// Write data of every kind of both webs of the sample into one batch file, then Read data of
// every kind from it into the sample: every record comes back equal.
void SampleRoundTrip(Journey& j, const ShownWindow& main, const fs::path& work) {
  SCOPED_TRACE("the shipped sample's round trip");
  const fs::path project = work / "サンプル" / "sample.hxx";
  fs::create_directories(project.parent_path());
  fs::copy_file(fs::path(Journey::ProgramFolder()) / "../share/drainwright/sample/sample.hxx", project);
  const std::vector<std::string> before = Records(project);
  ASSERT_GT(before.size(), 50u);
  const fs::path batch = work / "サンプル" / "全データ.csv";

  // Write data: the project, every kind, one batch file, every web.
  ASSERT_TRUE(OpenWizard(j, main, "w")) << j.WindowTitles();
  Replace(j, project);
  Next(j);
  TickEveryKind(j);
  Next(j);
  BatchFile(j, batch);
  Next(j);
  j.Keys("ctrl+a");  // both webs in the list
  j.Screenshot("write_webs");
  Finish(j);
  ASSERT_TRUE(dw::test::WaitForFile(batch, 30s)) << j.WindowTitles();
  ASSERT_TRUE(OnlyMainWindow(j, 30s)) << j.WindowTitles();
  // The batch file read as CSV from code page 932: a span line (code 101) for each of the 13
  // spans, of both webs.
  const std::string csv = Journey::Run(
      "iconv -f CP932 -t UTF-8 '" + batch.string() +
      "' | python3 -c \"import csv,sys; rows=[r for r in csv.reader(sys.stdin) if r]; "
      "spans=[r for r in rows if r[0].strip()=='101']; print(len(spans), sorted(set(r[2] for r in spans)))\"");
  EXPECT_EQ(csv, "13 ['汚水', '雨水']\n");

  // Read data: keyed CSV, every kind (web data update only, as the page starts), the batch file,
  // the project.
  const auto written = fs::last_write_time(project);
  ASSERT_TRUE(OpenWizard(j, main, "r")) << j.WindowTitles();
  j.Keys("Home");  // "CSV File", the first entry
  Next(j);
  TickEveryKind(j);
  j.Screenshot("read_kinds");
  Next(j);
  BatchFile(j, batch);
  Next(j);
  Replace(j, project);
  Finish(j);
  ASSERT_TRUE(dw::test::WaitForFile(project, 60s, written)) << j.WindowTitles();
  ASSERT_TRUE(OnlyMainWindow(j, 30s)) << j.WindowTitles();
  j.Screenshot("round_trip_read");

  // UTF-16 still, read by xmllint; every record as it was.
  EXPECT_EQ(Head(project, 2), std::string("\xFF\xFE", 2));
  EXPECT_EQ(Journey::Run("xmllint --noout '" + project.string() + "' 2>&1; echo $?"), "0\n");
  const std::vector<std::string> after = Records(project);
  EXPECT_EQ(Difference(before, after), "");
  EXPECT_NE(std::find(after.begin(), after.end(), "profile dataver=16"), after.end());
  // The areas of each route stay on its first span (route 1 of 汚水: 0.4 ha).
  EXPECT_EQ(Holding(after, {"areaset ", "asarea=0.4 "}).size(), 1u);
}

// A SIMA survey of route 1 of 汚水 read into a UTF-16 project: the levels land on the nodes and
// spans and in a new change point, and the file is UTF-16 with data version 16 still.
void SimaIntoHxx(Journey& j, const ShownWindow& main, const fs::path& work) {
  SCOPED_TRACE("SIMA into a .hxx");
  const fs::path project = work / "測量" / "管路.hxx";
  fs::create_directories(project.parent_path());
  fs::copy_file(fs::path(Journey::ProgramFolder()) / "../share/drainwright/sample/sample.hxx", project);
  const fs::path survey = work / "測量" / "縦断.sim";
  dw::test::WriteWholeFile(survey,
                           "G00,01,survey\r\n"
                           "H00,001,1,main\r\n"
                           "H01,No.0,0,16.000,16.250,1\r\n"
                           "H01,No.2,40,15.800,15.950,1\r\n"
                           "H01,No.3+2,62,15.700,15.850,1\r\n"
                           "H99\r\n");
  const auto written = fs::last_write_time(project);
  ASSERT_TRUE(OpenWizard(j, main, "r")) << j.WindowTitles();
  j.Keys("Home Down");  // "SIMA longitudinal data file", the second entry
  Next(j);
  Replace(j, survey);
  Next(j);
  j.Screenshot("sima_options");  // the options as they start: existing ground, point names as stations
  Next(j);
  Replace(j, project);
  Next(j);
  j.Keys("Home");  // 汚水, the first of the sorted webs
  j.Screenshot("sima_web");
  Finish(j);
  ASSERT_TRUE(dw::test::WaitForFile(project, 60s, written)) << j.WindowTitles();
  ASSERT_TRUE(OnlyMainWindow(j, 30s)) << j.WindowTitles();

  EXPECT_EQ(Head(project, 2), std::string("\xFF\xFE", 2));
  EXPECT_EQ(Journey::Run("xmllint --noout '" + project.string() + "' 2>&1; echo $?"), "0\n");
  const std::vector<std::string> records = Records(project);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front(), "profile encoding=UTF-16");
  EXPECT_NE(std::find(records.begin(), records.end(), "profile dataver=16"), records.end());
  // The survey's existing ground: the top manhole and the first span at 16.0, the manhole at
  // 40 m and the second span at 15.8, a change point 22 m into the second span at 15.7.
  EXPECT_EQ(Holding(records, {"node ", "ndstationno=No.0 ", "ndoldgl=16 "}).size(), 1u);
  EXPECT_EQ(Holding(records, {"node ", "ndstationno=No.2 ", "ndoldgl=15.8 "}).size(), 1u);
  EXPECT_EQ(Holding(records, {"span ", "@id=41 ", "oldgl=16 "}).size(), 1u);
  EXPECT_EQ(Holding(records, {"span ", "@id=45 ", "oldgl=15.8 "}).size(), 1u);
  const std::vector<std::string> points = Holding(records, {"glchange "});
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(ValueOf(points.front(), "gldist"), "22");
  EXPECT_EQ(ValueOf(points.front(), "glinhi"), "15.7");
  EXPECT_EQ(ValueOf(points.front(), "glstationno"), "No.3+2");
  // Its backup is the file as it was, UTF-16.
  const std::vector<fs::path> backups = dw::test::FilesWithExtension({project.parent_path()}, ".bak");
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(Head(backups.front(), 2), std::string("\xFF\xFE", 2));
}

// The ledger entry, which the shipped option file offers and selects: a ledger of our own makes
// a project over the shipped base, written in the encoding of its name.
void Ledger(Journey& j, const ShownWindow& main, const fs::path& work, const char* name) {
  SCOPED_TRACE("the municipal ledger");
  const bool unicode = fs::path(name).extension() == ".hxx";
  const fs::path folder = work / "台帳";
  fs::create_directories(folder);
  const fs::path ledger = folder / "下水道台帳.csv";
  const fs::path project = folder / name;
  // Three stretches: A1 and A2 drain into A3; the ground steps down at both joints.
  dw::test::WriteWholeFile(ledger, dw::platform::text::ToCp932(
                                       L"管路番号,接続先,延長,上流地盤高,下流地盤高,管種,上流管底高,下流管底高,備考1,備考2,人孔種別\r\n"
                                       L"A1,A3,30.0,12.40,12.10,HP250,10.60,10.45,,,1号\r\n"
                                       L"A2,A3,28.0,12.60,12.20,HP250,10.80,10.62,,,1号\r\n"
                                       L"A3,,40.0,11.90,11.50,HP300,10.30,10.10,,,2号\r\n"));
  ASSERT_TRUE(OpenWizard(j, main, "r")) << j.WindowTitles();
  j.Screenshot("ledger_offered");  // "CSV File(Nagasaki)" chosen as the page opens
  Next(j);
  Replace(j, ledger);
  Next(j);
  Replace(j, project);
  Finish(j);
  ASSERT_TRUE(dw::test::WaitForFile(project, 60s)) << j.WindowTitles();
  ASSERT_TRUE(OnlyMainWindow(j, 30s)) << j.WindowTitles();

  if (unicode) {
    EXPECT_EQ(Head(project, 2), std::string("\xFF\xFE", 2));
    EXPECT_EQ(Journey::Run("xmllint --noout '" + project.string() + "' 2>&1; echo $?"), "0\n");
  } else {
    EXPECT_EQ(Head(project, 46), "<?xml version = \"1.0\" encoding = \"SHIFT-JIS\"?>");
  }
  const std::vector<std::string> records = Records(project);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front(), unicode ? "profile encoding=UTF-16" : "profile encoding=CP932");
  EXPECT_NE(std::find(records.begin(), records.end(), unicode ? "profile dataver=16" : "profile dataver=13"),
            records.end());
  // The shipped base: its project, catalogue and styles.
  EXPECT_EQ(Holding(records, {"project ", "prjname=下水道台帳"}).size(), 1u);
  EXPECT_EQ(Holding(records, {"pipe "}).size(), 8u);
  // The ledger's web: three routes of one span, joined at A3's top manhole (four nodes), with a
  // change point at the end of A1 and of A2.
  EXPECT_EQ(Holding(records, {"web "}).size(), 1u);
  EXPECT_EQ(Holding(records, {"node "}).size(), 4u);
  EXPECT_EQ(Holding(records, {"glchange "}).size(), 2u);
  std::map<std::string, std::string> routeIds;
  for (const std::string& route : Holding(records, {"route "})) routeIds[ValueOf(route, "routenum")] = ValueOf(" " + route, "@id");
  ASSERT_EQ(routeIds.size(), 3u);
  std::map<std::string, std::string> spanOf;
  for (const std::string& span : Holding(records, {"span "})) spanOf[ValueOf(" " + span, "@routeid")] = span;
  ASSERT_EQ(spanOf.size(), 3u);
  const std::string a1 = spanOf[routeIds["A1"]], a2 = spanOf[routeIds["A2"]], a3 = spanOf[routeIds["A3"]];
  EXPECT_EQ(ValueOf(" " + a1, "@lowernode"), ValueOf(" " + a3, "@uppernode"));
  EXPECT_EQ(ValueOf(" " + a2, "@lowernode"), ValueOf(" " + a3, "@uppernode"));
  EXPECT_EQ(ValueOf(a1, "splength"), "30");
  EXPECT_EQ(ValueOf(a3, "spsecrecname"), "HP300");
  EXPECT_EQ(ValueOf(a2, "uppercentinv"), "10.8");
  EXPECT_EQ(ValueOf(a1, "calcstylename"), "汚水標準");
}

TEST(SwitcherShippedSetJourney, SampleRoundTripSimaIntoHxxAndTheLedgerWithTheShippedSettings) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    const bool en = language == Journey::English;
    SCOPED_TRACE(en ? "en" : "ja");
    const fs::path work = fs::path(DW_TEST_OUT) / (en ? "作業_en" : "作業_ja");
    fs::remove_all(work);
    fs::create_directories(work);
    Journey j("dwswitcher", {}, language, en ? "run_en" : "run_ja");
    const ShownWindow main = j.WaitForMainWindow(120s);
    ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
    SampleRoundTrip(j, main, work);
    if (HasFatalFailure()) return;
    SimaIntoHxx(j, main, work);
    if (HasFatalFailure()) return;
    Ledger(j, main, work, en ? "台帳.hxx" : "台帳.hxf");
    if (HasFatalFailure()) return;
    // The log tells three imports that started and went through, in the program's language,
    // and no fault: the only notes are of the kinds the batch file has no key line for.
    const std::string log = SaveLog(j, main, work / "取込.log");
    ASSERT_FALSE(log.empty()) << j.WindowTitles();
    EXPECT_EQ(Count(log, j.Say("=== インポートを開始します。 ===", "=== Start the import. ===")), 3u) << log;
    EXPECT_EQ(Count(log, j.Say("=== インポートが正常に終了しました。 ===", "=== Import was completed successfully. ===")), 3u)
        << log;
    EXPECT_EQ(Count(log, "***"), Count(log, j.Say("*** KEY情報が見つかりません。", "*** Seen no information is KEY.")))
        << log;
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s));
  }
}

}  // namespace switcher_shipped_set_journey_test
