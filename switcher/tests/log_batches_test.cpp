// The run's lines on their way to the log window: held a tenth of a second and passed on as one
// batch, a warning written many times shown its first times and then counted in one closing
// line, beeps of a batch sounded once; and a keyed-CSV import into a new project whose every line
// names a manhole code the project lacks logs the warning three times and its count.
#include "switcher/model/log_batches.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "emit/csv_export.h"
#include "intake/intake_module.h"
#include "switcher/model/switcher_runs.h"
#include "switcher/model/switcher_strings.h"
#include "switcher/tests/switcher_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace dw::switcher;
using Clock = std::chrono::steady_clock;

// The window: each call it took, with the lines of each.
struct BatchWindow : dw::IMessageOutput {
  std::vector<std::vector<std::wstring>> calls;
  std::vector<std::size_t> beepsBefore;  // the calls made when each beep came
  void ShowMessage(const std::wstring& text) override { calls.push_back({text}); }
  void ShowMessages(const std::vector<std::wstring>& texts) override { calls.push_back(texts); }
  void Beep() override { beepsBefore.push_back(calls.size()); }
  std::vector<std::wstring> Lines() const {
    std::vector<std::wstring> lines;
    for (const auto& call : calls) lines.insert(lines.end(), call.begin(), call.end());
    return lines;
  }
};

class LogBatches : public ::testing::Test {
 protected:
  void SetUp() override { dw::SetUiLanguage(dw::Language::English); }
  CLogBatches::Clock FakeClock() {
    return [this] { return Clock::time_point(std::chrono::milliseconds(m_now)); };
  }
  void Advance(int ms) { m_now += ms; }
  int m_now = 1000;
};

TEST_F(LogBatches, LinesWithinATenthOfASecondReachTheWindowAsOneBatch) {
  BatchWindow window;
  CLogBatches log(&window, 0, FakeClock());
  for (int i = 0; i < 500; ++i) log.ShowMessage(L"NEW Create a new span[1-" + std::to_wstring(i) + L"].");
  EXPECT_TRUE(window.calls.empty()) << "nothing passed on before its time";
  Advance(99);
  log.ShowMessage(L"last of the first batch");
  EXPECT_TRUE(window.calls.empty());
  Advance(1);
  log.ShowMessage(L"due");
  ASSERT_EQ(window.calls.size(), 1u);
  EXPECT_EQ(window.calls[0].size(), 502u);
  EXPECT_EQ(window.calls[0].back(), L"due");
  // The next batch waits its own tenth; the end of the run passes on what is left at once.
  log.ShowMessage(L"");
  log.ShowMessage(L"=== Import was completed successfully. ===");
  EXPECT_EQ(window.calls.size(), 1u);
  log.EndRun();
  ASSERT_EQ(window.calls.size(), 2u);
  EXPECT_EQ(window.calls[1], (std::vector<std::wstring>{L"", L"=== Import was completed successfully. ==="}));
  // After the run each line goes as it comes, none counted.
  for (int i = 0; i < 5; ++i) log.ShowMessage(L"*** after");
  EXPECT_EQ(window.calls.size(), 7u);
  EXPECT_EQ(window.Lines().size(), 509u);
}

TEST_F(LogBatches, ARepeatedWarningIsShownThreeTimesAndCountedAtTheEnd) {
  BatchWindow window;
  {
    // Four lines in the log from an earlier run: the numbers name the log's own lines.
    CLogBatches log(&window, 4, FakeClock());
    log.ShowMessage(L"=== Start the import. ===");                  // line 5
    log.ShowMessage(L"*** Manhole code (1) does not exist.");       // line 6
    log.ShowMessage(L"NEW Create a new span[1-1].");                // line 7
    log.ShowMessage(L"*** Does not exist (9) cross-section code.");  // line 8
    for (int i = 0; i < 99'992; ++i) {
      log.ShowMessage(L"*** Manhole code (1) does not exist.");
      // Not a warning: every one is shown however often it comes.
      if (i < 10) log.ShowMessage(L"NEW Create a new span[1-1].");
      if (i < 2) log.ShowMessage(L"*** Does not exist (9) cross-section code.");
      if (i % 10'000 == 0) Advance(150);
    }
    log.ShowMessage(L"*** Manhole code (2) does not exist.");
    log.ShowMessage(L"=== Import was completed successfully. ===");
  }  // the end of the run
  const std::vector<std::wstring> lines = window.Lines();
  const auto count = [&](const std::wstring& text) { return std::count(lines.begin(), lines.end(), text); };
  EXPECT_EQ(count(L"*** Manhole code (1) does not exist."), 3);
  EXPECT_EQ(count(L"NEW Create a new span[1-1]."), 11);
  // Three of the second warning in all: none left to count, so no count line for it.
  EXPECT_EQ(count(L"*** Does not exist (9) cross-section code."), 3);
  EXPECT_EQ(count(L"*** Manhole code (2) does not exist."), 1);
  // The first shown lines keep their places.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], L"*** Manhole code (1) does not exist.");
  EXPECT_EQ(lines[3], L"*** Does not exist (9) cross-section code.");
  // The count closes the run, after every line of it.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], L"=== Import was completed successfully. ===");
  EXPECT_EQ(lines.back(), L"*** Manhole code (1) does not exist: 99,993 lines like this, the first at line 6.");
  EXPECT_EQ(lines.size(), 3u + 11u + 3u + 1u + 2u + 1u);
  // A long run moved the window once a tenth of a second, not once a line.
  EXPECT_LE(window.calls.size(), 12u);
}

TEST_F(LogBatches, TheCountLineReadsInEitherLanguageAndTheBeepsOfABatchSoundOnce) {
  struct Case {
    dw::Language language;
    const wchar_t* warning;
    const wchar_t* counted;
  };
  for (const Case& c : {Case{dw::Language::English, L"*** Manhole code (1) does not exist.",
                             L"*** Manhole code (1) does not exist: 1,234 lines like this, the first at line 1."},
                        Case{dw::Language::Japanese, L"*** マンホールコード(1)が存在しません。",
                             L"*** マンホールコード(1)が存在しません：同じ行が 1,234 行あります。最初は 1 行目です。"}}) {
    dw::SetUiLanguage(c.language);
    BatchWindow window;
    CLogBatches log(&window, 0, FakeClock());
    for (int i = 0; i < 1234; ++i) {
      log.Beep();
      log.ShowMessage(c.warning);
    }
    log.EndRun();
    EXPECT_EQ(window.Lines(), (std::vector<std::wstring>{c.warning, c.warning, c.warning, c.counted}));
    // One batch, one beep, sounded before its lines.
    EXPECT_EQ(window.beepsBefore, std::vector<std::size_t>{0});
  }
}

TEST_F(LogBatches, ADueBatchOfOneLineGoesAsOneLine) {
  BatchWindow window;
  CLogBatches log(&window, 0, FakeClock());
  Advance(100);
  log.ShowMessage(L"=== Start the import. ===");
  ASSERT_EQ(window.calls.size(), 1u);
  EXPECT_EQ(window.calls[0], std::vector<std::wstring>{L"=== Start the import. ==="});
  CLogBatches none(nullptr, 0, FakeClock());
  none.ShowMessage(L"*** nowhere");  // without a window nothing is shown, and nothing fails
  none.EndRun();
}

// ---- the import run into a new project ----

class NewProjectImportLog : public dw::switcher::test::SwitcherTest {};

TEST_F(NewProjectImportLog, EveryLineNamingAMissingManholeCodeIsCountedInTheLog) {
  dw::SetUiLanguage(dw::Language::English);
  // Twelve webs, each of two spans whose manholes name code 7, which the new project's catalogue
  // lacks: each web's lines warn of it three times (as its manholes are made and updated), and
  // of the spans' cross-section, which the catalogue lacks too, twice.
  std::vector<std::wstring> webs;
  for (int w = 1; w <= 12; ++w) webs.push_back(L"処理区" + std::to_wstring(w));
  const fs::path source = folder / "city.hxx";
  {
    CObjectManager built;
    dw::switcher::test::BuildProject(built, webs);
    for (CNode* node : built.GetNodeDb()) node->WriteSubAttribute(L"manholecode", L"7");
    std::wstring error;
    ASSERT_TRUE(dw::SavePipeDataFile(built, dw::TextFromPath(source), 16, error)) << dw::platform::text::ToUtf8(error);
  }
  const fs::path csv = folder / "city.csv";
  {
    CObjectManager exported;
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(exported, dw::TextFromPath(source), message, false));
    CCsvExport exporter;
    dw::IdList ids;
    exported.GetWebIdList(ids);
    exporter.SetExportWebID(ids);
    exporter.SetWebCsv(dw::TextFromPath(csv));
    exporter.SetAreaNum(SwitcherOptions{}.importAreaNum);
    exporter.ExportWeb();
    ASSERT_EQ(exporter.ExportOrder(exported, false), 0);
  }
  // The new project: its header and catalogues, no web.
  const fs::path project = folder / "new.hxx";
  {
    CObjectManager empty;
    dw::switcher::test::BuildProject(empty, {});
    std::wstring error;
    ASSERT_TRUE(dw::SavePipeDataFile(empty, dw::TextFromPath(project), 16, error));
  }

  CObjectManager store;
  CDataWizSheet sheet;
  sheet.mode = kModeCsvImport;
  sheet.hxfPath = dw::TextFromPath(project);
  sheet.kindFlags[kKindWeb] = 1;
  sheet.kindFiles[kKindWeb] = dw::TextFromPath(csv);
  sheet.webUpdateOnly = 0;  // the webs are made
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, sheet.hxfPath, message, false));
  dw::CScriptedMessageOutput log;
  log.shownTexts = {L"an earlier run's line", L""};
  CSwitcherRun run(&log, false, L"", SwitcherOptions{});
  run.logLinesBefore = log.shownTexts.size();
  const bool written = run.RunImport(sheet, store);
  std::string all;
  for (const std::wstring& line : log.shownTexts) all += dw::platform::text::ToUtf8(line) + "\n";
  ASSERT_TRUE(written) << all;

  const std::wstring warning = L"*** Manhole code (7) does not exist.";
  const auto& lines = log.shownTexts;
  std::size_t first = 0;
  int shown = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != warning) continue;
    if (shown++ == 0) first = i + 1;
  }
  EXPECT_EQ(shown, 3) << all;
  ASSERT_GT(first, 2u);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      L"*** Manhole code (7) does not exist: 36 lines like this, the first at line " +
                          std::to_wstring(first) + L"."),
            lines.end())
      << all;
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      L"*** Does not exist (φ250) cross-section code: 24 lines like this, the first at line " +
                          std::to_wstring(first + 1) + L"."),
            lines.end())
      << all;
  // The importer's success still closes the log, after the counts.
  EXPECT_EQ(lines.back(), dw::intake::LoadIntakeString(dw::intake::IDS_IMPORT_DONE)) << all;
  // Every web was made once.
  for (const std::wstring& name : webs) EXPECT_NE(store.GetWebIdFormName(name), 0);
  EXPECT_EQ(store.GetWebDb().GetCount(), webs.size());
}

}  // namespace
