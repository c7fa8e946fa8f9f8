// The longitudinal design in the started DrainWright, on copies of a sanitary web of two routes
// joining: six spans with their lengths, ground levels and areas, route 1 by Manning's formula
// and route 2 by Kutter's. The project files (data/network.hxx and data/network_no_method.hxx,
// the same without its sanitary method) are written by the document's own new-project and
// new-web commands over the shipped support set (NewProject.ANetworkOfTheShippedSupportSet-
// CalculatesAtOnce in app/document/tests writes them into its output folder). Calculated through
// Longitudinal design > Calculation with the calculation log switched on in its warning settings,
// saved, the saved design checked by an outside script (tools/check_calc_network.py) and its data
// list read by python's csv (tools/check_calc_list.py).
#include "test_support/journey.h"

namespace calc_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The first file of that name below the folder, or an empty path.
fs::path FindFile(const fs::path& folder, const std::string& name) {
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; it != end; it.increment(error))
    if (!error && it->path().filename() == name) return it->path();
  return {};
}

// Longitudinal design > Calculation, the log switched on in the warning settings, Calculate;
// the log's text once the calculation window is gone.
std::string CalculateWithLog(Journey& j, const ShownWindow& main) {
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Down Down Return");
  ShownWindow calc = j.WaitForWindow(j.Say("計算", "Calculation"), 20s);
  EXPECT_TRUE(calc) << j.WindowTitles();
  if (!calc) return {};
  j.Settle();
  // "Warning settings" at the foot of the dialog, left.
  j.Click(calc, 70, 411);
  ShownWindow warnings = j.WaitForWindow(j.Say("警告", "Warning settings"), 20s);
  EXPECT_TRUE(warnings) << j.WindowTitles();
  if (!warnings) return {};
  j.Settle();
  // "Output Log file", then OK.
  j.Click(warnings, 26, 74);
  j.Settle();
  j.Screenshot("warning_settings");
  j.Click(warnings, 343, 202);
  EXPECT_TRUE(j.WaitUntilGone(j.Say("警告", "Warning settings"), 20s));
  j.Settle();
  // "Calculate".
  j.Click(calc, 330, 411);
  EXPECT_TRUE(j.WaitUntilGone(j.Say("計算", "Calculation"), 120s)) << j.WindowTitles();
  j.Settle(1s);
  j.Screenshot("calculated");
  const fs::path log = FindFile(j.Dir(), "calc.log");
  EXPECT_FALSE(log.empty()) << "no calc.log below " << j.Dir();
  return log.empty() ? std::string() : dw::test::ReadWholeFile(log);
}

// The data list of the saved design through File > Input-Output > Output Data List (the ribbon
// look): routes, spans, the design and the manholes with their headings; the list goes to the
// desktop's application for it (xdg-open, here a stand-in on the program's PATH that notes what
// it was asked to open) and python's csv reads it from cp932 with the shipped digits.
void DataListOf(const fs::path& project, const fs::path& dir) {
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  const fs::path opened = dir / "opened.txt";
  dw::test::WriteWholeFile(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + opened.string() + "'\n");
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  const std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  Journey j("DrainWright", {project.string()}, Journey::English, "data_list", {{"PATH", path}});
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles();
  j.Settle(2s);
  j.Click(main, 128, 41);  // the File tab
  j.Settle(1s);
  j.Click(main, 325, 107);  // Input-Output
  ShownWindow popup = j.WaitForWindow("Input-Output", 10s);
  ASSERT_TRUE(popup) << j.WindowTitles();
  j.Click(popup, 295, 41);  // Output Data List
  ShownWindow dialog = j.WaitForWindow("Output data list", 20s);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.Settle();
  for (int y : {40, 66, 92, 119}) j.Click(dialog, 25, y);  // Route, Span, Longitudinal design, Manhole
  const fs::path list = dir / "list.csv";
  j.Click(dialog, 232, 451);
  j.Type(list.string());
  j.Settle();
  j.Screenshot("data_list_dialog");
  j.Click(dialog, 341, 490);  // OK
  EXPECT_TRUE(j.WaitUntilGone("Output data list", 20s)) << j.WindowTitles();
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!fs::exists(opened) && std::chrono::steady_clock::now() < deadline) Journey::Settle();
  ASSERT_TRUE(fs::exists(list)) << j.WindowTitles();
  EXPECT_EQ(list.string(), fs::exists(opened) ? dw::test::ReadWholeFile(opened) : std::string("(nothing opened)"));
  const fs::path report = dir / "list.txt";
  const std::string command = "python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_calc_list.py' '" + list.string() +
                              "' 3 3 > '" + report.string() + "' 2>&1";
  EXPECT_EQ(0, std::system(command.c_str())) << dw::test::ReadWholeFile(report);
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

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
