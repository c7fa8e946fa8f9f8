// The longitudinal design in the started DrainWright, on copies of a sanitary web of two routes
// joining: six spans with their lengths, ground levels and areas, route 1 by Manning's formula
// and route 2 by Kutter's. The project files (data/network.hxx and data/network_no_method.hxx,
// the same without its sanitary method) are written by the document's own new-project and
// new-web commands over the shipped support set (NewProject.ANetworkOfTheShippedSupportSet-
// CalculatesAtOnce in app/document/tests writes them into its output folder). Calculated through
// Longitudinal design > Calculation with the calculation log switched on in its warning settings,
// saved, the saved design checked by an outside script (tools/check_calc_network.py) and its data
// list read by python's csv (tools/check_calc_list.py).
#include "app/journeys/calc/tests/calc_steps.h"

namespace calc_journey_test {

TEST(CalcJourney, ANewNetworkIsDesignedSavedAndCheckedOutside) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/designed_project");
  const fs::path project = dir / "network.hxx";
  fs::copy_file(fs::path(DW_TEST_DATA) / "network.hxx", project);
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "designed");
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.Settle(2s);

  const std::string log = CalculateWithLog(j, main);
  EXPECT_NE(log.find("Successfully completed"), std::string::npos) << log;
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;

  // File > Save into the same file, then the outside check of what was saved.
  const auto before = fs::last_write_time(project);
  j.Focus(main);
  j.Keys("F10 Down Down Down Down Return");  // File > Save
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (fs::last_write_time(project) == before && std::chrono::steady_clock::now() < deadline) Journey::Settle();
  ASSERT_NE(fs::last_write_time(project), before) << "not saved; windows: " << j.WindowTitles();
  Journey::Settle(1s);
  const fs::path report = dir / "check.txt";
  fs::path logFile = dir / "calc.log";
  dw::test::WriteWholeFile(logFile, log);
  const std::string command = "python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_calc_network.py' '" +
                              project.string() + "' '" + logFile.string() + "' > '" + report.string() + "' 2>&1";
  EXPECT_EQ(0, std::system(command.c_str())) << dw::test::ReadWholeFile(report);
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();

  DataListOf(project, dir);
}

// The same network without its sanitary method: the calculation stops on the first span and its
// message names the method the spans carry and no method does. The method is added through
// Project > Flow Calculation Method (its name typed, its coefficient set chosen) and the
// calculation then runs without an error. The end of the session asks whether to save; No.
TEST(CalcJourney, AMissingMethodIsNamedAndOnceAddedThroughItsEditorTheDesignRuns) {
  for (Journey::Language language : {Journey::English}) {
    const std::string label = language == Journey::Japanese ? "ja" : "en";
    SCOPED_TRACE(label);
    const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/no_method_" + label);
    const fs::path project = dir / "network.hxx";
    fs::copy_file(fs::path(DW_TEST_DATA) / "network_no_method.hxx", project);
    Journey j("DrainWright", {"-classic", project.string()}, language, "no_method_run_" + label);
    ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.Settle(2s);
    const std::string log = CalculateWithLog(j, main);
    // The log is written in the system's code page.
    const fs::path raw = dir / "calc.log";
    dw::test::WriteWholeFile(raw, log);
    const std::string text = Journey::Run("iconv -f CP932 -t UTF-8 '" + raw.string() + "'");
    const std::string named = language == Journey::Japanese
                                  ? "流量計算式の初期化に失敗しました。（流量計算式「汚水標準」はプロジェクトにありません。"
                                  : "Failed to initialize Flow calculation method. (No flow calculation method is named \"汚水標準\"";
    EXPECT_NE(text.find(named), std::string::npos) << text;

    j.Focus(main);
    j.Keys("F10 Right Right Right Down Down Down Down Down Return");  // Project > Flow Calculation Method
    ShownWindow list = j.WaitForWindow("Flow calculation method list", 20s);
    ASSERT_TRUE(list) << j.WindowTitles();
    j.Settle();
    j.Click(list, 42, 42);  // Add
    ShownWindow add = j.WaitForWindow("Add Flow calculation method", 20s);
    ASSERT_TRUE(add) << j.WindowTitles();
    j.Settle();
    j.Type("汚水標準");  // over the proposed name, which opens selected
    j.Settle();
    j.Click(add, 474, 360);  // OK: sanitary, unit sewage quantity
    ShownWindow editor = j.WaitForWindow("Unit sewage quantity", 20s);
    ASSERT_TRUE(editor) << j.WindowTitles();
    j.Settle();
    j.Click(editor, 284, 80);  // the coefficient set list
    j.Settle();
    j.Keys("Down Return");  // its first set, "標準"
    j.Settle();
    j.Screenshot("method_editor");
    j.Click(editor, 317, 168);  // OK
    EXPECT_TRUE(j.WaitUntilGone("Unit sewage quantity", 20s)) << j.WindowTitles();
    j.Settle();
    j.Click(list, 545, 423);  // OK of the list
    EXPECT_TRUE(j.WaitUntilGone("Flow calculation method list", 20s)) << j.WindowTitles();
    j.Settle(1s);
    const std::string second = CalculateWithLog(j, main);
    dw::test::WriteWholeFile(raw, second);
    const std::string after = Journey::Run("iconv -f CP932 -t UTF-8 '" + raw.string() + "'");
    EXPECT_NE(after.find("Successfully completed"), std::string::npos) << after;
    EXPECT_EQ(after.find("Error"), std::string::npos) << after;
    j.Signal(SIGTERM);
    if (ShownWindow box = j.WaitFor([](const ShownWindow& w) { return w.width < 900; }, 10s)) {
      j.Focus(box);
      j.Keys("n");
    }
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
}

}  // namespace calc_journey_test
