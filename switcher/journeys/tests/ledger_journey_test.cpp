// dwswitcher with the municipal ledger offered (the option file named in its settings says
// "Nagasaki=1", its base project lies in the support folder): Read data opens on the ledger
// entry, reads a sewer-ledger CSV of our own and writes the project it makes (the base project
// with the ledger's web) as data version 13 in code page 932, read back through the store; in the
// English and in the Japanese program, whose log tells the import's success in its language.
#include <fstream>

#include "keeper/files/project_reader.h"
#include "switcher/tests/switcher_fixture.h"
// The driver after the store's headers (it takes X's names away).
#include "test_support/journey.h"
#include "test_support/own_windows.h"
#include "switcher/journeys/tests/switcher_steps.h"

namespace switcher_ledger_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

using namespace dw::test::switcher_steps;

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

void ReadLedger(Journey::Language language) {
  const bool en = language == Journey::English;
  const fs::path work = fs::path(DW_TEST_OUT) / (en ? "files_en" : "files_ja");
  fs::remove_all(work);
  const fs::path support = work / "support";
  const fs::path settings = work / "settings";
  fs::create_directories(work);
  // The support set as installed, with the base project beside it.
  fs::copy(fs::path(Journey::ProgramFolder()) / "../share/drainwright/support", support, fs::copy_options::recursive);
  {
    std::wstring error;
    ASSERT_TRUE(dw::switcher::test::SaveBuiltProject(support / "base.hxf", {}, 13, error))
        << dw::platform::text::ToUtf8(error);
  }
  const fs::path options = work / "options.ini";
  WriteBytes(options, "[ImportOption]\r\nNagasaki=1\r\nNagaBase=base.hxf\r\n");
  // The person's settings name that support folder and the option file.
  fs::create_directories(settings / "user");
  WriteBytes(settings / "user" / "registry.txt",
             "; DrainWright settings store, format 2\n\n"
             "[Software\\KELDMARROW\\Dwswitcher\\" DW_VERSION_TEXT "\\Support Files]\n"
             "\"Support Folder\"=sz:\"" + support.string() + "\"\n"
             "\"Default File\"=sz:\"" + (support / "zudata_default.txt").string() + "\"\n"
             "\"System Setting File\"=sz:\"" + options.string() + "\"\n\n"
             "; end of the settings store\n");
  // Two stretches: route 1 drains into route 2; the ground steps down at their joint.
  const fs::path ledger = work / "ledger.csv";
  WriteBytes(ledger, dw::platform::text::ToCp932(
                         L"路線番号,接続先路線番号,延長,上流地盤高,下流地盤高,管種,上流管底高,下流管底高,予備1,予備2,マンホール種別\r\n"
                         L"1,2,25,12.4,12.1,HP300,10.6,10.35,,,1号\r\n"
                         L"2,0,35,11.8,11.5,,10.3,10.0,,,2号\r\n"));
  const fs::path project = work / "city.hxf";

  Journey j("dwswitcher", {}, language, en ? "run_en" : "run_ja", {{"DW_CONFIG_HOME", settings.string()}},
            Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow(120s);
  ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
  j.Focus(main);
  j.Keys("alt+f");
  j.Keys("r");
  ASSERT_TRUE(j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s)) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("mode");
  // The ledger entry stands chosen: Next, the ledger, the project to make, Finish.
  Next(j);
  FillFirstField(j, ledger.string());
  Next(j);
  FillFirstField(j, project.string());
  Next(j);  // Finish
  EXPECT_TRUE(WizardGone(j, 30s)) << j.WindowTitles();
  j.Screenshot("imported");
  // The log tells the import's start and success in the program's language, and no fault.
  const std::string log = SavedLog(j, main, work / "import.log");
  EXPECT_EQ(Count(log, ImportStarted(j)), 1u) << log;
  EXPECT_EQ(Count(log, ImportCompleted(j)), 1u) << log;
  EXPECT_EQ(Count(log, "***"), 0u) << log;
  if (en) {
    // The project now stands: a second ledger asks before it replaces it. No keeps the wizard on
    // its page and the project as it is; Yes replaces it. That ledger's full-width length is read
    // as what it is, its short line is named, and the log's last line says not all was taken.
    const std::string made = dw::test::ReadWholeFile(project);
    const fs::path second = work / "ledger2.csv";
    WriteBytes(second, dw::platform::text::ToCp932(L"heading\r\n"
                                                   L"1,2,２５,12.4,12.1,HP300,10.6,10.35,,,1号\r\n"
                                                   L"3,2,20\r\n"
                                                   L"2,0,３５．５,11.8,11.5,,10.3,10.0,,,2号\r\n"));
    j.Focus(main);
    j.Keys("alt+f");
    j.Keys("r");
    ASSERT_TRUE(j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s)) << j.WindowTitles();
    j.WaitForQuiet();
    Next(j);
    FillFirstField(j, second.string());
    Next(j);
    FillFirstField(j, project.string());
    Next(j);  // Finish
    ShownWindow box = dw::test::WaitForOwnBox(j, "Data manager", 30s);
    ASSERT_TRUE(box) << j.WindowTitles();
    j.Screenshot("replace_asked");
    const std::string asked = j.MessageBoxText(box);
    EXPECT_NE(asked.find("city.hxf exists."), std::string::npos) << asked;
    EXPECT_NE(asked.find("Replace it?"), std::string::npos) << asked;
    ASSERT_TRUE(j.Answer(box, "n"));
    EXPECT_TRUE(dw::test::WaitForOwnWindowCount(j, 2, 20s)) << j.WindowTitles();  // the wizard stays
    EXPECT_EQ(dw::test::ReadWholeFile(project), made);
    Next(j);  // Finish again
    box = dw::test::WaitForOwnBox(j, "Data manager", 30s);
    ASSERT_TRUE(box) << j.WindowTitles();
    ASSERT_TRUE(j.Answer(box, "y"));
    EXPECT_TRUE(WizardGone(j, 30s)) << j.WindowTitles();
    EXPECT_TRUE(j.WaitForFileChanged(project, made, 30s)) << "Yes wrote nothing";
    // The full-width lengths are read as 25 m and 35.5 m.
    EXPECT_NE(dw::test::ReadWholeFile(project).find("<splength contents = \"35.5000000000000\"/>"), std::string::npos);
    const std::string again = SavedLog(j, main, work / "import2.log");
    EXPECT_EQ(Count(again, second.string() + ", line 3: 3 columns where a stretch has 11; the line is not taken."), 1u)
        << again;
    const std::string last = "=== The import was completed; lines not taken: 1 (each is named above). ===";
    EXPECT_EQ(Count(again, last), 1u) << again;
    EXPECT_EQ(again.rfind(last) + last.size() + 2, again.size()) << again;  // the last line, CR LF after it
  }
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s));

  ASSERT_TRUE(fs::exists(project)) << j.Stderr();
  const std::string text = Journey::Run("iconv -f CP932 -t UTF-8 '" + project.string() + "'");
  EXPECT_NE(text.find("<dataver contents = \"13\"/>"), std::string::npos) << text.substr(0, 600);
  // What the base project holds comes along (its style for combined webs).
  EXPECT_NE(text.find("<csname contents = \"合流標準\"/>"), std::string::npos);

  CObjectManager owner;
  owner.ReSetDefManager(dw::switcher::test::MakeEmptyDefaults());
  CObjectManager store;
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), message, false))
      << dw::platform::text::ToUtf8(message);
  const auto attr = [](const CPipeObject* record, const wchar_t* key) {
    return record ? dw::platform::text::ToUtf8(record->GetSubAttribute(key)) : std::string("(none)");
  };
  dw::IdList webs;
  ASSERT_TRUE(store.GetWebIdList(webs));
  ASSERT_EQ(webs.size(), 1u);
  const int32_t web = webs.front();
  const int32_t one = store.GetRouteIdFromRouteNum(L"1", web);
  const int32_t two = store.GetRouteIdFromRouteNum(L"2", web);
  ASSERT_NE(one, 0);
  ASSERT_NE(two, 0);
  EXPECT_EQ(store.GetRouteObjectOriginal(one)->GetConnectId(), static_cast<uint32_t>(two));
  dw::IdList spans;
  ASSERT_TRUE(store.GetSortSpanInRoute(one, spans, false));
  ASSERT_EQ(spans.size(), 1u);
  const CSpan* first = store.GetSpanObjectOriginal(spans.front());
  EXPECT_EQ(attr(first, L"splength"), "25.0000000000000");
  EXPECT_EQ(attr(first, L"spsecrecname"), "HP300");
  const CNode* top = store.GetNodeObjectOriginal(static_cast<int32_t>(first->GetUpperNodeId()));
  EXPECT_EQ(attr(top, L"manholecode"), "1号");
  // The depth of the top manhole: ground 12.4 less invert 10.6.
  EXPECT_EQ(attr(top, L"mholedepth"), "1.8000000000000");
  spans.clear();
  ASSERT_TRUE(store.GetSortSpanInRoute(two, spans, false));
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(store.GetSpanObjectOriginal(spans.front())->GetUpperNodeId(), first->GetLowerNodeId());
  // The ground steps from 12.1 to 11.8 at the joint: a change point at route 1's end.
  dw::IdList points;
  ASSERT_TRUE(store.GetGlChangeIdList(one, points));
  ASSERT_EQ(points.size(), 1u);
  const CGlChange* point = store.GetGlChangeObjectOriginal(points.front());
  EXPECT_EQ(attr(point, L"glinhi"), "12.1000000000000");
  EXPECT_EQ(attr(point, L"glindist"), "25.0000000000000");
  owner.ReSetDefManager(new CObDefManager);
}

TEST(SwitcherLedgerJourney, TheLedgerOfferedByTheOptionFileMakesAProjectOfItsWeb) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    SCOPED_TRACE(language == Journey::English ? "en" : "ja");
    ReadLedger(language);
    if (HasFatalFailure()) return;
  }
}

}  // namespace switcher_ledger_journey_test
