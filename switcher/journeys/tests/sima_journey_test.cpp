// dwswitcher reads a SIMA survey file of our own into a web of a UTF-16 project (".hxx", data
// version 16) through the wizard's SIMA pages: the surveyed levels and point names go to the
// route's nodes, spans and a new change point, and the project is written back as it came, in
// UTF-16 with data version 16 (the encoding its name promises), header and text agreeing. Read back
// through the store. In the English and in the Japanese program, whose log tells the import's
// success in its language. Links someone planted at the backup's names, to a file of theirs in
// another folder or pointing nowhere, are replaced by the one backup and change nothing there.
// A survey that gives nothing, or a malformed level, is refused and leaves the project.
#include <ctime>
#include <fstream>

#include "keeper/files/project_reader.h"
#include "switcher/tests/switcher_fixture.h"
// The driver after the store's headers (it takes X's names away).
#include "test_support/journey.h"
#include "switcher/journeys/tests/switcher_steps.h"

namespace switcher_sima_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

using namespace dw::test::switcher_steps;

// Links at every name the backup of `project` may take in the next quarter of an hour (the
// clock's time when the program backs it up), in turn to a decoy in `elsewhere` and nowhere.
void PlantLinksAtTheBackupNames(const fs::path& project, const fs::path& elsewhere) {
  fs::create_directories(elsewhere);
  dw::test::WriteWholeFile(elsewhere / "decoy", "someone else's file\n");
  const std::time_t now = std::time(nullptr);
  for (std::time_t t = now - 5; t < now + 15 * 60; ++t) {
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d%02d%02d", local.tm_hour, local.tm_min, local.tm_sec);
    const fs::path name = project.parent_path() / (project.stem().string() + stamp + ".bak");
    std::error_code ec;
    fs::create_symlink(t % 2 == 0 ? elsewhere / "decoy" : elsewhere / ("missing" + std::string(stamp)), name, ec);
  }
}

void ReadSurvey(Journey::Language language) {
  const bool en = language == Journey::English;
  const fs::path work = fs::path(DW_TEST_OUT) / (en ? "files_en" : "files_ja");
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path project = work / "net.hxx";
  const fs::path survey = work / "survey.sim";
  {
    std::wstring error;
    ASSERT_TRUE(dw::switcher::test::SaveBuiltProject(project, {L"本線"}, 16, error))
        << dw::platform::text::ToUtf8(error);
  }
  ASSERT_EQ(dw::test::ReadWholeFile(project).substr(0, 2), std::string("\xFF\xFE", 2));
  const std::string before = dw::test::ReadWholeFile(project);
  const fs::path elsewhere = fs::path(DW_TEST_OUT) / (en ? "elsewhere_en" : "elsewhere_ja");
  fs::remove_all(elsewhere);
  PlantLinksAtTheBackupNames(project, elsewhere);
  {
    std::ofstream out(survey, std::ios::binary);
    out << "G00,01,survey\r\n"
           "H00,001,1,main\r\n"
           "H01,No.0,0,10.000,9.500,1\r\n"
           "H01,No.1,25,10.200,9.700,1\r\n"
           "H01,No.1+10,35,10.300,9.800,1\r\n"
           "H99\r\n";
  }
  Journey j("dwswitcher", {}, language, en ? "run_en" : "run_ja", {}, Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow(120s);
  ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
  j.Focus(main);
  j.Keys("alt+f");
  j.Keys("r");
  ASSERT_TRUE(j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s)) << j.WindowTitles();
  // Page 1: the file type, SIMA, chosen in its list (it opens on the municipal ledger, which the
  // shipped option file offers after SIMA).
  OpenFileTypes(j);
  j.Keys("Up Return");
  Next(j);
  // The survey file; the options as they start (levels as existing ground, point names as
  // stations); the project; its one web.
  FillFirstField(j, survey.string());
  Next(j);
  j.Screenshot("options");
  Next(j);
  FillFirstField(j, project.string());
  Next(j);
  ClickWebRow(j, 0);
  j.Screenshot("web");
  Next(j);  // Finish
  EXPECT_TRUE(WizardGone(j, 30s)) << j.WindowTitles();
  j.Screenshot("imported");
  // The log tells the import's start and success in the program's language, and no fault.
  const std::string log = SavedLog(j, main, work / "import.log");
  EXPECT_EQ(Count(log, ImportStarted(j)), 1u) << log;
  EXPECT_EQ(Count(log, ImportCompleted(j)), 1u) << log;
  EXPECT_EQ(Count(log, "***"), 0u) << log;
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s));

  // Written as data version 16 in UTF-16: the mark, the header saying so.
  const std::string bytes = dw::test::ReadWholeFile(project);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2));
  const std::string text = Journey::Run("iconv -f UTF-16 -t UTF-8 '" + project.string() + "'");
  EXPECT_NE(text.find("<dataver contents = \"16\"/>"), std::string::npos) << text.substr(0, 600);
  EXPECT_NE(text.find("\"UTF-16\""), std::string::npos) << text.substr(0, 200);
  EXPECT_NE(text.find("本線"), std::string::npos);
  // Backed up before it was written: one regular file, the project as it was, at a name where a
  // link stood; the decoy as it was, nothing made where the other links pointed.
  int backups = 0;
  for (const auto& entry : fs::directory_iterator(work)) {
    if (entry.path().extension() != ".bak" || fs::symlink_status(entry.path()).type() != fs::file_type::regular) continue;
    ++backups;
    EXPECT_EQ(dw::test::ReadWholeFile(entry.path()), before) << entry.path();
    EXPECT_EQ(entry.path().stem().string().find('-'), std::string::npos) << "a link's name was passed over";
  }
  EXPECT_EQ(backups, 1);
  EXPECT_EQ(dw::test::ReadWholeFile(elsewhere / "decoy"), "someone else's file\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);

  // Read back: the levels of the survey as existing ground, the point names as stations.
  CObjectManager owner;
  owner.ReSetDefManager(dw::switcher::test::MakeEmptyDefaults());
  CObjectManager store;
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), message, false))
      << dw::platform::text::ToUtf8(message);
  const int32_t web = store.GetWebIdFormName(L"本線");
  ASSERT_NE(web, 0);
  const int32_t route = store.GetRouteIdFromRouteNum(L"1", web);
  ASSERT_NE(route, 0);
  dw::IdList spans;
  ASSERT_TRUE(store.GetSortSpanInRoute(route, spans, false));
  ASSERT_EQ(spans.size(), 2u);
  const auto attr = [](const CPipeObject* record, const wchar_t* key) {
    return record ? dw::platform::text::ToUtf8(record->GetSubAttribute(key)) : std::string("(none)");
  };
  const CSpan* first = store.GetSpanObjectOriginal(spans.front());
  const CSpan* second = store.GetSpanObjectOriginal(spans.back());
  const CNode* top = store.GetNodeObjectOriginal(static_cast<int32_t>(first->GetUpperNodeId()));
  const CNode* middle = store.GetNodeObjectOriginal(static_cast<int32_t>(second->GetUpperNodeId()));
  EXPECT_EQ(attr(top, L"ndoldgl"), "10.0000000000000");
  EXPECT_EQ(attr(top, L"ndstationno"), "No.0");
  EXPECT_EQ(attr(first, L"oldgl"), "10.0000000000000");
  EXPECT_EQ(attr(middle, L"ndoldgl"), "10.2000000000000");
  EXPECT_EQ(attr(middle, L"ndstationno"), "No.1");
  EXPECT_EQ(attr(second, L"oldgl"), "10.2000000000000");
  // The planned ground stays as it was.
  EXPECT_EQ(attr(first, L"newgl"), "12.3450000000000");
  // 35 m lies 10 m into the second span: a new change point there.
  dw::IdList points;
  store.GetGlChangeIdList(route, points);
  ASSERT_EQ(points.size(), 1u);
  const CGlChange* point = store.GetGlChangeObjectOriginal(points.front());
  EXPECT_EQ(attr(point, L"gldist"), "10.0000000000000");
  EXPECT_EQ(attr(point, L"glspannum"), "2");
  EXPECT_EQ(attr(point, L"glinhi"), "10.3000000000000");
  EXPECT_EQ(attr(point, L"glstationno"), "No.1+10");
  owner.ReSetDefManager(new CObDefManager);
}

// Read data of a survey that holds nothing to take (an empty file), then of one whose level reads
// "6x0", in the started program: each is refused in the log, naming the file (and the line and
// column), with no "completed successfully"; the project stays byte for byte, with no backup.
TEST(SwitcherSimaJourney, ASurveyThatGivesNothingOrAMalformedLevelIsRefusedAndTheProjectStays) {
  const fs::path work = fs::path(DW_TEST_OUT) / "refused";
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path project = work / "net.hxx";
  {
    std::wstring error;
    ASSERT_TRUE(dw::switcher::test::SaveBuiltProject(project, {L"本線"}, 16, error))
        << dw::platform::text::ToUtf8(error);
  }
  const std::string before = dw::test::ReadWholeFile(project);
  const fs::path empty = work / "empty.sim";
  const fs::path malformed = work / "malformed.sim";
  dw::test::WriteWholeFile(empty, "");
  dw::test::WriteWholeFile(malformed, "G00,01,survey\r\nH00,001,1,main\r\nH01,No.0,0,10.000,9.500,1\r\n"
                                      "H01,No.1,25,6x0,9.700,1\r\nH99\r\n");
  Journey j("dwswitcher", {}, Journey::English, "refused", {}, Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow(120s);
  ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
  for (const fs::path& survey : {empty, malformed}) {
    SCOPED_TRACE(survey.filename().string());
    j.Focus(main);
    j.Keys("alt+f");
    j.Keys("r");
    ASSERT_TRUE(j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s)) << j.WindowTitles();
    OpenFileTypes(j);
    j.Keys("Up Return");
    Next(j);
    FillFirstField(j, survey.string());
    Next(j);
    Next(j);
    FillFirstField(j, project.string());
    Next(j);
    ClickWebRow(j, 0);
    Next(j);  // Finish
    ASSERT_TRUE(WizardGone(j, 30s)) << j.WindowTitles();
  }
  const std::string log = SavedLog(j, main, work / "import.log");
  EXPECT_EQ(Count(log, ImportStarted(j)), 2u) << log;
  EXPECT_EQ(Count(log, ImportCompleted(j)), 0u) << log;
  EXPECT_EQ(Count(log, "*** " + empty.string() + " is empty; nothing is imported."), 1u) << log;
  EXPECT_EQ(Count(log, "*** " + malformed.string() + ", line 4, column 4 (ndnewgl): \"6x0\" is no number"), 1u) << log;
  EXPECT_EQ(Count(log, "The project is left as it was before the import."), 2u) << log;
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s));
  EXPECT_EQ(dw::test::ReadWholeFile(project), before);
  for (const auto& entry : fs::directory_iterator(work)) EXPECT_NE(entry.path().extension(), ".bak") << entry.path();
}

TEST(SwitcherSimaJourney, SurveyLevelsGoIntoTheWebAndTheProjectKeepsItsUtf16) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    SCOPED_TRACE(language == Journey::English ? "en" : "ja");
    ReadSurvey(language);
    if (HasFatalFailure()) return;
  }
}

}  // namespace switcher_sima_journey_test
