// The two-web project of the data-entry journeys as an engineer may get it (data/two_webs.hxx,
// a copy of app/journeys/entry/tests/data/two_webs.hxx: a sanitary web of five routes and an
// agricultural web of three, 30 spans with their nodes and area sets, one pipe; no manhole
// catalogue, pipe-section group, flow-calculation method or digits). Opened in the started
// DrainWright, its calculation is refused, the log naming what the project lacks: it holds no
// manhole, and its nodes name code "1". An empty manhole catalogue cannot be filled in the
// program, so the engineer makes a project with New Project over the shipped support set and
// brings both webs into it through System > Data Import > Import web (one web a time, without
// the source's project DB); each web, chosen in the project view, is then designed without an
// error (the nodes' manhole code, which the shipped catalogue does not hold, named in a warning),
// and the saved project passes the outside check on all 30 spans. The file first opened
// is left as it was.
#include "app/journeys/calc/tests/calc_steps.h"

#include <set>

namespace calc_journey_test {

namespace {

constexpr const char* kDataImportKeys =
    "F10 Right Right Right Right Right Right Right Right Right Down Down Down Return";  // System > Data Import

// The log's text (the log is written in code page 932).
std::string LogText(const fs::path& dir, const std::string& log) {
  const fs::path raw = dir / "raw.log";
  dw::test::WriteWholeFile(raw, log);
  return Journey::Run("iconv -f CP932 -t UTF-8 '" + raw.string() + "'");
}

// System > Data Import from `source`, Import web, the web of the list's `row` (0 first) alone,
// without the source's project DB; true once the import has ended.
bool ImportWeb(Journey& j, const ShownWindow& main, const fs::path& source, int row) {
  j.Focus(main);
  j.Keys(kDataImportKeys);
  const ShownWindow import = j.WaitForWindow("Import", 20s);
  if (!import) return false;
  j.WaitForQuiet();
  // The dialog's controls by their labels: the source file's field, Import web...
  const dw::test::ShownControl sourceField = j.WaitForField("Source file", "Import", 30s);
  if (!sourceField) return false;
  j.Click(sourceField);
  j.Paste(source.string());
  if (!j.ClickControl("push button", "Import web...", "Import", 30s)) return false;
  const ShownWindow webs = j.WaitForWindow("Import web", 20s);
  if (!webs) return false;
  j.WaitForQuiet();
  j.Click(webs, 48, 42 + 23 * row);  // the web in the list (its rows are not on the bus)
  // Import project DB: off, the new project's catalogues stay.
  if (!j.ClickControl("check box", "Import project DB", "Import web", 30s)) return false;
  j.WaitForQuiet();
  j.Screenshot("import_web_" + std::to_string(row));
  if (!j.ClickControl("push button", "Import", "Import web", 30s)) return false;
  return j.WaitUntilGone("Import", 60s);
}

}  // namespace

TEST(CalcJourney, ATwoWebProjectWithoutCataloguesIsRefusedAndItsWebsImportedIntoANewProjectAreDesigned) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/two_webs_project");
  const fs::path project = dir / "two_webs.hxx";
  fs::copy_file(fs::path(DW_TEST_DATA) / "two_webs.hxx", project);
  const std::string before = dw::test::ReadWholeFile(project);
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "two_webs", {}, Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();

  const std::string refused = LogText(dir, CalculateWithLog(j, main));
  EXPECT_NE(refused.find("Error:Failed to get data manhole record. (The project holds no manhole records; its nodes name "
                         "manhole code \"1\"."),
            std::string::npos)
      << refused;
  EXPECT_EQ(refused.find("Successfully completed"), std::string::npos) << refused;

  // File > New: the new project's name, OK; the open project is closed then, its save question
  // answered No (the warning settings were stored on its web).
  j.Focus(main);
  j.Keys("F10 Down Return");
  const ShownWindow dialog = j.WaitForWindow("New Project", 20s);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  const dw::test::ShownControl name = j.WaitForField("Project name:", "New Project", 30s);
  ASSERT_TRUE(name) << "the New Project dialog shows no name field";
  j.Click(name);
  j.Type("Two webs");
  ASSERT_TRUE(j.ClickControl("push button", "OK", "New Project", 30s));
  ASSERT_TRUE(j.WaitUntilGone("New Project", 20s)) << j.WindowTitles();
  const ShownWindow question =
      j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.title == "DrainWright"; }, 20s);
  ASSERT_TRUE(question) << j.WindowTitles();
  EXPECT_NE(j.MessageBoxText(question).find("Save"), std::string::npos);
  j.Keys("n");
  ASSERT_TRUE(j.WaitForWindow("Two webs - ", 20s)) << j.WindowTitles();
  j.WaitForQuiet();
  EXPECT_EQ(before, dw::test::ReadWholeFile(project)) << "the refused project was saved";

  for (int row : {0, 1}) ASSERT_TRUE(ImportWeb(j, main, project, row)) << row << " " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("imported");

  // Each web chosen in the project view (its two rows below the project) and designed.
  std::set<std::string> designed;
  std::string logs;
  const dw::test::ShownControl view = dw::test::ProjectViewTree(j, main);
  ASSERT_TRUE(view);
  for (int line : {1, 2}) {
    dw::test::ClickTree(j, dw::test::TreeItem(view, line, 1));
    const std::string text = LogText(dir, CalculateWithLog(j, main));
    logs += text;
    EXPECT_EQ(text.find("Error"), std::string::npos) << text;
    for (const char* web : {"第1処理区", "第2処理区"})
      if (text.find(std::string("Successfully completed computation of ") + web) != std::string::npos) designed.insert(web);
  }
  EXPECT_EQ((std::set<std::string>{"第1処理区", "第2処理区"}), designed) << logs;
  // The nodes' code "1" is none of the shipped catalogue's ("1号", ...): each span says so in a
  // warning, and the design goes on without the manhole's pipe-length reductions.
  EXPECT_NE(logs.find("Warning message:Failed to get data manhole record. (No manhole record carries the code \"1\".)"),
            std::string::npos)
      << logs;

  const fs::path saved = dir / "designed.hxx";
  ASSERT_TRUE(SaveAs(j, main, saved)) << j.WindowTitles();
  const fs::path logFile = dir / "calc.log";
  dw::test::WriteWholeFile(logFile, logs);
  const fs::path report = dir / "check.txt";
  const std::string check = "python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_calc_network.py' '" + saved.string() +
                            "' '" + logFile.string() + "' > '" + report.string() + "' 2>&1";
  EXPECT_EQ(0, std::system(check.c_str())) << dw::test::ReadWholeFile(report);
  // All 30 spans of both webs were checked, one line each.
  const std::string checked = dw::test::ReadWholeFile(report);
  EXPECT_EQ(30, std::count(checked.begin(), checked.end(), '\n')) << checked;
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  EXPECT_EQ(before, dw::test::ReadWholeFile(project)) << "the imported file was changed";
}

}  // namespace calc_journey_test
