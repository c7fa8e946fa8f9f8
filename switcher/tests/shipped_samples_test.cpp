// The shipped sample projects through the data manager's own round trip, as a person takes it:
// every kind of every web written as one keyed-CSV batch file (Write data), then read back into
// the same project (Read data, every kind, "Web data update only" as the wizard starts) over the
// shipped defaults. The project file before and after is read by an outside reader
// (tools/project_records.py: iconv and Python's XML parser) into one line a record; every record
// must come back equal, and the file keeps its encoding and its data version.
#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <sstream>

#include "switcher/model/switcher_settings.h"
#include "switcher/model/switcher_runs.h"
#include "switcher/model/switcher_settings.h"
#include "switcher/tests/switcher_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace dw::switcher;

std::string RunReader(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) {
    status = -1;
    return output;
  }
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int result = ::pclose(pipe);
  status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return output;
}

// The records of the project as the outside reader prints them (with the header's lines).
std::vector<std::string> Records(const fs::path& project) {
  int status = 0;
  const std::string text = RunReader("python3 '" DW_SOURCE_DIR "/tools/project_records.py' --header '" +
                                         project.string() + "'",
                                     status);
  EXPECT_EQ(status, 0) << text;
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The header's lines that a write may change: the date, the time and the program that wrote it.
bool Restamped(const std::string& line) {
  for (const char* key : {"profile date=", "profile time=", "profile appname=", "profile version="}) {
    if (line.rfind(key, 0) == 0) return true;
  }
  return false;
}

// The lines of one list that the other has not, each marked "-" (before) or "+" (after).
std::string Difference(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::string text;
  for (const std::string& line : before) {
    if (!Restamped(line) && std::find(after.begin(), after.end(), line) == after.end()) text += "- " + line + "\n";
  }
  for (const std::string& line : after) {
    if (!Restamped(line) && std::find(before.begin(), before.end(), line) == before.end()) text += "+ " + line + "\n";
  }
  return text;
}

class ShippedSamples : public dw::switcher::test::SwitcherTest {
 protected:
  void SetUp() override {
    SwitcherTest::SetUp();
    ReadShippedDefaults();
  }

  CDataWizSheet SheetOf(int32_t mode, const fs::path& project, const fs::path& batch) {
    CDataWizSheet sheet;
    sheet.mode = mode;
    sheet.hxfPath = dw::TextFromPath(project);
    for (int32_t k = 0; k < kKindCount; ++k) sheet.kindFlags[k] = 1;
    sheet.csvMode = 1;
    sheet.batchFile = dw::TextFromPath(batch);
    return sheet;
  }

  std::string Logged() const {
    std::string text;
    for (const std::wstring& line : log.shownTexts) text += dw::platform::text::ToUtf8(line) + "\n";
    for (const auto& m : ui.shownMessages) text += dw::platform::text::ToUtf8(m.text) + "\n";
    return text;
  }

  dw::CScriptedMessageOutput log;
};

TEST_F(ShippedSamples, EveryRecordComesBackEqualFromTheKeyedCsvRoundTrip) {
  struct Sample {
    const char* shipped;
    const char* encoding;
    // A note the import may make besides a kind's missing key line (none: nullptr).
    const wchar_t* note;
  };
  // The format editor's sample names manhole type 1 on its nodes without a manhole catalogue
  // (its preview draws the manholes without catalogue sizes): the import says so for each node
  // and changes nothing.
  for (const Sample& s : {Sample{"sample/sample.hxx", "UTF-16", nullptr},
                          Sample{"drawsample.hxf", "CP932", L"*** Manhole code (1) does not exist."}}) {
    SCOPED_TRACE(s.shipped);
    const fs::path work = folder / fs::path(s.shipped).stem();
    fs::create_directories(work);
    const fs::path project = work / fs::path(s.shipped).filename();
    fs::copy_file(fs::path(DW_SUPPORT_DIR) / s.shipped, project);
    const std::vector<std::string> before = Records(project);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), std::string("profile encoding=") + s.encoding);
    const fs::path batch = work / "all.csv";
    // The options the program reads from the shipped option file.
    const SwitcherOptions options = ReadSwitcherOptions(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "dwswitcher.ini"));

    {
      CObjectManager store;
      std::wstring message;
      ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), message, false));
      CDataWizSheet sheet = SheetOf(kModeExport, project, batch);
      store.GetWebIdList(sheet.webIds);
      ASSERT_FALSE(sheet.webIds.empty());
      CSwitcherRun run(&log, false, L"" DW_SUPPORT_DIR, options);
      run.RunExport(sheet, store);
    }
    ASSERT_TRUE(fs::exists(batch)) << Logged();
    {
      CObjectManager store;
      std::wstring message;
      ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), message, false));
      CDataWizSheet sheet = SheetOf(kModeCsvImport, project, batch);
      ASSERT_EQ(sheet.webUpdateOnly, 1);
      CSwitcherRun run(&log, false, L"" DW_SUPPORT_DIR, options);
      run.clock = [] { return ClockTime{8, 0, 0}; };
      ASSERT_TRUE(run.RunImport(sheet, store)) << Logged();
    }
    const std::vector<std::string> after = Records(project);
    EXPECT_EQ(Difference(before, after), "") << Logged();
    // No line tells of a fault (a kind the sample has none of says it found no key line); the
    // note, written for many nodes, is counted in a line of its own at the end.
    const std::wstring counted = s.note ? std::wstring(s.note).substr(0, std::wcslen(s.note) - 1) + L": " : L"";
    for (const std::wstring& line : log.shownTexts) {
      if (line.rfind(L"***", 0) != 0 || line.find(L"KEY") != std::wstring::npos || (s.note && line == s.note) ||
          (s.note && line.rfind(counted, 0) == 0))
        continue;
      ADD_FAILURE() << dw::platform::text::ToUtf8(line);
    }
    log.shownTexts.clear();
  }
}

}  // namespace

namespace {

// The shipped option file, taken when the settings name none, offers the municipal ledger, and
// its base project lies in the support set: Read data opens on the ledger entry, and a ledger of
// our own read over the shipped base makes a project of the base's catalogues and styles with
// the ledger's web, written in the encoding of its name. A person's own option file wins.
TEST_F(ShippedSamples, TheShippedOptionFileOffersTheLedgerOverTheShippedBase) {
  const std::wstring support = L"" DW_SUPPORT_DIR;
  EXPECT_EQ(OptionFileOf(L"/home/someone/options.ini", support), L"/home/someone/options.ini");
  const std::wstring shipped = OptionFileOf(L"", support);
  EXPECT_EQ(shipped, dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "dwswitcher.ini"));
  const SwitcherOptions options = ReadSwitcherOptions(shipped);
  EXPECT_EQ(options.nagasaki, 1);
  EXPECT_EQ(options.importAreaNum, 10);
  EXPECT_EQ(options.exportAreaNum, 10);
  EXPECT_EQ(options.retcode, 1);
  ASSERT_EQ(options.nagaBase, L"ledgerbase.hxf");
  ASSERT_TRUE(fs::is_regular_file(fs::path(DW_SUPPORT_DIR) / "ledgerbase.hxf"));

  CObjectManager store;
  CDataWizSheet sheet;
  sheet.mode = kModeCsvImport;
  sheet.store = &store;
  sheet.nagasakiOffered = options.nagasaki != 0 ? 1 : 0;
  CDataWizard wizard(sheet, true);
  ASSERT_EQ(wizard.importmode.entries.size(), 3u);
  EXPECT_EQ(wizard.importmode.entries[2], L"CSV File(Nagasaki)");
  EXPECT_EQ(wizard.importmode.selection, 2);

  const fs::path ledger = folder / "台帳.csv";
  dw::test::WriteWholeFile(ledger, dw::platform::text::ToCp932(
                                       L"管路番号,接続先,延長,上流地盤高,下流地盤高,管種,上流管底高,下流管底高,備考1,備考2,人孔種別\r\n"
                                       L"A1,A2,30.0,12.40,12.10,HP300,10.60,10.45,,,1号\r\n"
                                       L"A2,,25.5,11.80,11.50,HP350,10.30,10.15,,,1号\r\n"));
  for (const char* name : {"台帳.hxx", "台帳.hxf"}) {
    SCOPED_TRACE(name);
    const bool unicode = fs::path(name).extension() == ".hxx";
    CDataWizSheet run;
    run.mode = kModeNagasakiImport;
    run.nagasakiFile = dw::TextFromPath(ledger);
    run.hxfPath = dw::TextFromPath(folder / name);
    CObjectManager target;
    CSwitcherRun importer(&log, false, support, options);
    ASSERT_TRUE(importer.RunImport(run, target)) << Logged();
    const std::vector<std::string> records = Records(folder / name);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front(), unicode ? "profile encoding=UTF-16" : "profile encoding=CP932");
    EXPECT_NE(std::find(records.begin(), records.end(), unicode ? "profile dataver=16" : "profile dataver=13"),
              records.end());
    const auto count = [&](const std::string& start) {
      return std::count_if(records.begin(), records.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    // The base's catalogue and styles come along; the ledger adds one web of two routes.
    EXPECT_EQ(count("pipe "), 8);
    EXPECT_EQ(count("svperarea "), 1);
    EXPECT_EQ(count("web "), 1);
    EXPECT_EQ(count("route "), 2);
    EXPECT_EQ(count("span "), 2);
    EXPECT_EQ(count("node "), 3);
    const auto has = [&](const std::string& part) {
      return std::any_of(records.begin(), records.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("prjname=下水道台帳"));
    EXPECT_TRUE(has("routenum=A1"));
    EXPECT_TRUE(has("spsecrecname=HP350"));
    // The new spans take the base's sanitary style.
    EXPECT_TRUE(has("calcstylename=汚水標準"));
  }
}

}  // namespace
