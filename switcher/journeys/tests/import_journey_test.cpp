// dwswitcher started over a fresh user folder: a project of two webs of our own (one holding its
// areas by span, one by route) written as keyed CSV through Write data and read back into the
// same project through Read data ("Web data update only", the wizard's default), in code page
// 932 (data version 13, ".hxf") and in UTF-16 (data version 16, ".hxx"), in English and in
// Japanese. Every line of the project file after the round trip is compared with the original:
// only the changes the import makes by its rules may stand.
#include <map>

#include "switcher/tests/switcher_fixture.h"
// The driver after the store's headers (it takes X's names away).
#include "test_support/help_viewer.h"
#include "test_support/journey.h"
#include "switcher/journeys/tests/switcher_steps.h"

namespace switcher_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
using namespace dw::test::switcher_steps;
namespace fs = std::filesystem;

// The project file's lines, trimmed, counted.
std::map<std::string, int> Lines(const fs::path& file, bool unicode) {
  const std::string text =
      Journey::Run("iconv -f " + std::string(unicode ? "UTF-16" : "CP932") + " -t UTF-8 '" + file.string() + "'");
  std::map<std::string, int> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    line.erase(0, line.find_first_not_of(" \t"));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) ++lines[line];
    start = end + 1;
  }
  return lines;
}

// What `after` has more of than `before` ("+line" n times) and less of ("-line").
std::map<std::string, int> Difference(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
  std::map<std::string, int> diff;
  for (const auto& [line, n] : after) {
    const auto it = before.find(line);
    const int was = it == before.end() ? 0 : it->second;
    if (n > was) diff["+" + line] = n - was;
  }
  for (const auto& [line, n] : before) {
    const auto it = after.find(line);
    const int now = it == after.end() ? 0 : it->second;
    if (n > now) diff["-" + line] = n - now;
  }
  return diff;
}

struct RoundTrip {
  const char* name;
  int32_t version;
};

// One project of two webs written through Write data and read back through Read data in the
// started program; every difference of the project file after it is one the import's rules make.
void ExportAndReadBack(Journey& j, const ShownWindow& main, const RoundTrip& c, const fs::path& work,
                       const fs::path& helpRecord) {
  SCOPED_TRACE(c.name);
  const bool unicode = c.version == 16;
  fs::create_directories(work);
  const fs::path project = work / c.name;
  const fs::path original = work / (std::string("original") + (unicode ? ".hxx" : ".hxf"));
  const fs::path csv = work / "webs.csv";
  {
    CObjectManager owner;
    owner.ReSetDefManager(dw::switcher::test::MakeEmptyDefaults());
    CObjectManager source;
    dw::switcher::test::BuildProject(source, {L"本線", L"支線"});
    // 本線 holds its areas by span (the fixture's 1), 支線 by route.
    source.GetWebObjectOriginal(source.GetWebIdFormName(L"支線"))->WriteSubAttribute(L"wbareasetflg", L"0");
    std::wstring error;
    ASSERT_TRUE(dw::SavePipeDataFile(source, dw::TextFromPath(project), c.version, error));
    fs::copy_file(project, original);
    owner.ReSetDefManager(new CObDefManager);
  }

  // Write data: the project, the web kind, the web file, both webs.
  j.Focus(main);
  j.Keys("alt+f");
  j.Keys("w");
  const ShownWindow writeWizard = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
  ASSERT_TRUE(writeWizard) << j.WindowTitles();
  EXPECT_EQ(writeWizard.title, j.Say("データ書出", "Export data"));
  j.WaitForQuiet();
  FillFirstField(j, project.string());
  Next(j);
  TickWeb(j);
  Next(j);
  FillWebField(j, csv.string());
  Next(j);
  ClickWebRow(j, 0);
  XTestFakeKeyEvent(j.XDisplay(), XKeysymToKeycode(j.XDisplay(), XK_Shift_L), True, CurrentTime);
  ClickWebRow(j, 1);
  XTestFakeKeyEvent(j.XDisplay(), XKeysymToKeycode(j.XDisplay(), XK_Shift_L), False, CurrentTime);
  XFlush(j.XDisplay());
  j.Screenshot(std::string("webs_") + (unicode ? "16" : "13"));
  Next(j);  // Finish
  WizardGone(j, 20s);
  ASSERT_TRUE(fs::exists(csv)) << j.WindowTitles();
  const std::string webs = Journey::Run("iconv -f CP932 -t UTF-8 '" + csv.string() + "'");
  EXPECT_NE(webs.find("\"本線\""), std::string::npos);
  EXPECT_NE(webs.find("\"支線\""), std::string::npos);

  // Read data: keyed CSV, the web kind (update only, as the wizard starts), the file, the project.
  j.Focus(main);
  j.Keys("alt+f");
  j.Keys("r");
  const ShownWindow readWizard = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
  ASSERT_TRUE(readWizard) << j.WindowTitles();
  EXPECT_EQ(readWizard.title, j.Say("データ読込", "Read data"));
  j.WaitForQuiet();
  ChooseKeyedCsv(j);
  Next(j);
  TickWeb(j);
  Next(j);
  FillWebField(j, csv.string());
  Next(j);
  FillFirstField(j, project.string());
  Next(j);  // Finish
  WizardGone(j, 30s);
  j.Screenshot(std::string("imported_") + (unicode ? "16" : "13"));
  EXPECT_EQ(1u, j.Windows().size()) << j.WindowTitles();
  // The keyboard is back in the window: F1 at once opens the help, nothing clicked first.
  EXPECT_TRUE(dw::test::HelpOpensOnF1(j, helpRecord, "dwswitcher")) << "F1 after Finish; " << j.WindowTitles();

  // The project kept its encoding; every difference is one the import's rules make.
  const std::string head = dw::test::ReadWholeFile(project).substr(0, 4);
  if (unicode) EXPECT_EQ(head.substr(0, 2), std::string("\xFF\xFE", 2));
  else EXPECT_EQ(head, "<?xm");
  const std::map<std::string, int> expected = {
      // The header names the data version written.
      {"+<dataver contents = \"" + std::to_string(c.version) + "\"/>", 1},
      // The flow-start node of each route takes the line's node values (all zero in the file).
      {"+<mholedepth contents = \"0.0000000000000\"/>", 2},
      {"+<ndtype contents = \"0\"/>", 2},
      {"+<mholefixflg contents = \"0\"/>", 2},
      {"+<ndfixdepthflg contents = \"0\"/>", 2},
      {"+<ndnewgl contents = \"0.0000000000000\"/>", 2},
      {"+<ndoldgl contents = \"0.0000000000000\"/>", 2},
      // A span whose style no table holds takes the project's style for combined webs.
      {"+<calcstylename contents = \"合流標準\"/>", 4},
      // The web holding its areas by route keeps them on each route's first span only; the
      // households stay on the others (a combined web does not count them, but they are kept).
      {"-<ashouser contents = \"2.0\"/>", 1},
      {"+<ashouser contents = \"0.0\"/>", 1},
      {"+<ashousel contents = \"0.0\"/>", 1},
      {"-<asarea contents = \"0.1250000000000\"/>", 1},
      {"+<asarea contents = \"0.0\"/>", 1},
  };
  EXPECT_EQ(Difference(Lines(original, unicode), Lines(project, unicode)), expected);
}

// The round trip in both encodings (code page 932 with data version 13, ".hxf"; UTF-16 with data
// version 16, ".hxx") in the English program, and in code page 932 in the Japanese program,
// each program started once; its log, saved through Output Log, tells every import's success in
// the program's language.
TEST(SwitcherJourney, AWebExportReadBackChangesOnlyWhatTheImportRulesChange) {
  struct Run {
    Journey::Language language;
    std::vector<RoundTrip> trips;
  };
  for (const Run& run : {Run{Journey::English, {{"net.hxf", 13}, {"net.hxx", 16}}},
                         Run{Journey::Japanese, {{"net.hxf", 13}}}}) {
    const bool en = run.language == Journey::English;
    SCOPED_TRACE(en ? "en" : "ja");
    const fs::path work = fs::path(DW_TEST_OUT) / (en ? "files_en" : "files_ja");
    fs::remove_all(work);
    const fs::path record = fs::path(DW_TEST_OUT) / (en ? "viewer_en" : "viewer_ja") / "arguments.txt";
    const std::string searchPath = dw::test::StandInHelpViewer(record.parent_path(), record);
    Journey j("dwswitcher", {}, run.language, en ? "run_en" : "run_ja", {{"PATH", searchPath}}, Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow(120s);
    ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
    EXPECT_NE(main.title.find(j.Say("データマネージャー", "Data manager")), std::string::npos) << main.title;
    for (const RoundTrip& trip : run.trips) {
      ExportAndReadBack(j, main, trip, work / std::to_string(trip.version), record);
      if (HasFatalFailure()) return;
    }
    const std::string log = SavedLog(j, main, work / "import.log");
    EXPECT_EQ(Count(log, ImportCompleted(j)), run.trips.size()) << log;
    EXPECT_EQ(Count(log, ImportStarted(j)), run.trips.size()) << log;
    // The only notes: the fixture's section code is not in the user's catalogue (four spans),
    // shown three times in each import and then counted.
    EXPECT_EQ(Count(log, "***"), 4 * run.trips.size()) << log;
    EXPECT_EQ(Count(log, j.Say("*** 断面コード(φ250)が存在しません。", "*** Does not exist (φ250) cross-section code.")),
              3 * run.trips.size())
        << log;
    EXPECT_EQ(Count(log, j.Say("*** 断面コード(φ250)が存在しません：同じ行が 4 行あります。",
                               "*** Does not exist (φ250) cross-section code: 4 lines like this, the first at line ")),
              run.trips.size())
        << log;
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s));
  }
}

// Read data into a project whose folder cannot be written (a read-only mount, which holds for
// root too): the failure is reported naming the file, and the project and its folder stay as
// they were, with no backup beside the project.
TEST(SwitcherJourney, AnImportIntoAFolderThatCannotBeWrittenIsReportedAndChangesNothing) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    const bool en = language == Journey::English;
    SCOPED_TRACE(en ? "en" : "ja");
    const fs::path work = fs::path(DW_TEST_OUT) / (en ? "files_read_only_en" : "files_read_only_ja");
    const fs::path folder = work / "locked";
    fs::remove_all(work);
    fs::create_directories(folder);
    const fs::path project = folder / "net.hxf";
    const fs::path csv = work / "webs.csv";
    {
      std::wstring error;
      ASSERT_TRUE(dw::switcher::test::SaveBuiltProject(project, {L"本線"}, 13, error))
          << dw::platform::text::ToUtf8(error);
    }
    const std::vector<std::string> line = Journey::WithReadOnlyFolders("dwswitcher", {}, {folder});
    if (line.empty()) GTEST_SKIP() << "this system allows no mount namespace for a read-only folder";
    const std::string before = dw::test::ReadWholeFile(project);
    Journey j(line.front(), std::vector<std::string>(line.begin() + 1, line.end()), language,
              en ? "read_only_en" : "read_only_ja", {}, Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow(120s);
    ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();

    // The web file first, written from the project (its folder is only read).
    j.Focus(main);
    j.Keys("alt+f");
    j.Keys("w");
    ASSERT_TRUE(j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s)) << j.WindowTitles();
    FillFirstField(j, project.string());
    Next(j);
    TickWeb(j);
    Next(j);
    FillWebField(j, csv.string());
    Next(j);
    ClickWebRow(j, 0);
    Next(j);  // Finish
    WizardGone(j, 20s);
    ASSERT_TRUE(fs::exists(csv)) << j.WindowTitles();

    // Read it back into the project.
    j.Focus(main);
    j.Keys("alt+f");
    j.Keys("r");
    ASSERT_TRUE(j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s)) << j.WindowTitles();
    ChooseKeyedCsv(j);
    Next(j);
    TickWeb(j);
    Next(j);
    FillWebField(j, csv.string());
    Next(j);
    FillFirstField(j, project.string());
    Next(j);  // Finish
    const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width < 900; }, 30s);
    ASSERT_TRUE(box) << j.WindowTitles();
    const std::string text = j.MessageBoxText(box);
    EXPECT_NE(text.find(en ? "could not be written" : "に書き込めませんでした"), std::string::npos) << text;
    EXPECT_NE(text.find("locked/net"), std::string::npos) << text;
    j.Focus(box);
    j.Keys("Return");
    j.WaitForQuiet();
    j.Screenshot("read_only");
    j.Focus(main);
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s));
    EXPECT_EQ(dw::test::ReadWholeFile(project), before);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"net.hxf"});
  }
}

}  // namespace switcher_journey_test

namespace switcher_journey_test {

// The keyed-CSV file with the field of `key` on its first web line replaced by `value`; the line's
// number in the file (from 1). The file is code page 932, whose second bytes are never a comma
// or a line feed, so that it is cut at its bytes.
int ReplaceFirstWebField(const fs::path& csv, const std::string& key, const std::string& value) {
  std::string text = dw::test::ReadWholeFile(csv);
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  const auto fields = [](const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
      out.push_back(line.substr(start, comma - start));
    out.push_back(line.substr(start));
    return out;
  };
  size_t column = std::string::npos;
  for (size_t n = 0; n < lines.size(); ++n) {
    std::vector<std::string> parts = fields(lines[n]);
    if (parts.front() == "1") {
      for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i] == key || parts[i] == key + "\r") column = i;
    } else if (parts.front() == "101" && column != std::string::npos && column < parts.size()) {
      parts[column] = value;
      std::string line;
      for (size_t i = 0; i < parts.size(); ++i) line += (i ? "," : "") + parts[i];
      lines[n] = line;
      std::string whole;
      for (const std::string& l : lines) whole += l + "\n";
      if (!text.empty() && text.back() != '\n') whole.pop_back();
      dw::test::WriteWholeFile(csv, whole);
      return static_cast<int>(n + 1);
    }
  }
  return 0;
}

// Read data with a web file whose first span has a negative length (English) or whose first
// line's ground level is -10000000000000 (Japanese): the log names the file, the line, the column and the
// range, the import stops, and the project file stays byte for byte as it was, with no backup
// beside it.
TEST(SwitcherJourney, AKeyedCsvValueOutsideItsRangeIsRefusedNamingItsPlaceAndChangesNothing) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    const bool en = language == Journey::English;
    SCOPED_TRACE(en ? "en" : "ja");
    const fs::path work = fs::path(DW_TEST_OUT) / (en ? "files_range_en" : "files_range_ja");
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path project = work / "net.hxf";
    const fs::path csv = work / "webs.csv";
    {
      std::wstring error;
      ASSERT_TRUE(dw::switcher::test::SaveBuiltProject(project, {L"本線"}, 13, error))
          << dw::platform::text::ToUtf8(error);
    }
    Journey j("dwswitcher", {}, language, en ? "range_en" : "range_ja", {}, Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow(120s);
    ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();

    // The web file, written from the project by Write data.
    j.Focus(main);
    j.Keys("alt+f");
    j.Keys("w");
    ASSERT_TRUE(j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s)) << j.WindowTitles();
    j.WaitForQuiet();
    FillFirstField(j, project.string());
    Next(j);
    TickWeb(j);
    Next(j);
    FillWebField(j, csv.string());
    Next(j);
    ClickWebRow(j, 0);
    Next(j);  // Finish
    WizardGone(j, 20s);
    ASSERT_TRUE(fs::exists(csv)) << j.WindowTitles();
    const int line = en ? ReplaceFirstWebField(csv, "splength", "-12.5") : ReplaceFirstWebField(csv, "newgl", "-10000000000000");
    ASSERT_GT(line, 0) << dw::test::ReadWholeFile(csv);
    const std::string before = dw::test::ReadWholeFile(project);

    // Read it back into the project.
    j.Focus(main);
    j.Keys("alt+f");
    j.Keys("r");
    ASSERT_TRUE(j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s)) << j.WindowTitles();
    j.WaitForQuiet();
    ChooseKeyedCsv(j);
    Next(j);
    TickWeb(j);
    Next(j);
    FillWebField(j, csv.string());
    Next(j);
    FillFirstField(j, project.string());
    Next(j);  // Finish
    ASSERT_TRUE(WizardGone(j, 30s)) << j.WindowTitles();
    j.Screenshot("range_refused");

    const std::string log = SavedLog(j, main, work / "import.log");
    const std::string place = en ? csv.string() + ", line " + std::to_string(line) + ", column "
                                 : csv.string() + " の " + std::to_string(line) + " 行目、";
    EXPECT_EQ(Count(log, place), 1u) << log;
    EXPECT_EQ(Count(log, en ? "(splength): the value -12.5 lies outside the range 0 to 1000000000000"
                            : "（newgl）の値 -10000000000000 は範囲 -1000000000000 "),
              1u)
        << log;
    if (!en) EXPECT_EQ(Count(log, " 1000000000000 の外にあります。"), 1u) << log;
    EXPECT_EQ(Count(log, j.Say("プロジェクトは取り込み前の状態のままです。", "The project is left as it was before the import.")), 1u)
        << log;
    EXPECT_EQ(Count(log, ImportCompleted(j)), 0u) << log;
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s));
    EXPECT_EQ(dw::test::ReadWholeFile(project), before);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(work))
      if (entry.path().extension() == ".bak" || entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
    EXPECT_TRUE(names.empty()) << names.front();
  }
}

}  // namespace switcher_journey_test
