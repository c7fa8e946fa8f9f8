#pragma once
// Steps the calculation journeys share: the calculation through Longitudinal design >
// Calculation with its log, and the data list of a saved design read by python's csv.
#include "test_support/journey.h"

namespace calc_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The first file of that name below the folder, or an empty path.
inline fs::path FindFile(const fs::path& folder, const std::string& name) {
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; it != end; it.increment(error))
    if (!error && it->path().filename() == name) return it->path();
  return {};
}

// Points inside the main window (classic look) of the menu bar's Longitudinal design and its
// first two items, by the run's language (a data grid with the focus takes F10 for itself, so
// the menus are opened with the mouse).
struct MenuPoint {
  int x, y;
};
inline MenuPoint LongitudinalMenu(const Journey& j) { return {j.Lang() == Journey::Japanese ? 360 : 342, 12}; }
inline MenuPoint LongitudinalItem(const Journey& j, int index) {
  return {LongitudinalMenu(j).x + 40, (j.Lang() == Journey::Japanese ? 36 : 37) + index * (j.Lang() == Journey::Japanese ? 24 : 25)};
}

// Longitudinal design > Calculation; with `log`, the log switched on in the warning settings
// first (their OK also writes the web's message switches: only the kind they name stays shown).
// Calculate; the log's text once the calculation window is gone (empty without the log).
inline std::string Calculate(Journey& j, const ShownWindow& main, bool log) {
  j.Focus(main);
  j.Click(main, LongitudinalMenu(j).x, LongitudinalMenu(j).y);
  j.Settle(500ms);
  j.Click(main, LongitudinalItem(j, 1).x, LongitudinalItem(j, 1).y);
  ShownWindow calc = j.WaitForWindow(j.Say("計算", "Calculation"), 20s);
  EXPECT_TRUE(calc) << j.WindowTitles();
  if (!calc) return {};
  j.Settle();
  if (log) {
    // "Warning settings" at the foot of the dialog, left.
    j.Click(calc, 60, calc.height - 27);
    ShownWindow warnings = j.WaitForWindow(j.Say("警告", "Warning settings"), 20s);
    EXPECT_TRUE(warnings) << j.WindowTitles();
    if (!warnings) return {};
    j.Settle();
    // "Output Log file", then OK.
    j.Click(warnings, 26, warnings.height - 154);
    j.Settle();
    j.Screenshot("warning_settings");
    j.Click(warnings, 325, warnings.height - 26);
    EXPECT_TRUE(j.WaitUntilGone(j.Say("警告", "Warning settings"), 20s));
    j.Settle();
  }
  // "Calculate".
  j.Click(calc, 320, calc.height - 27);
  EXPECT_TRUE(j.WaitUntilGone(j.Say("計算", "Calculation"), 120s)) << j.WindowTitles();
  j.Settle(1s);
  j.Screenshot("calculated");
  if (!log) return {};
  const fs::path file = FindFile(j.Dir(), "calc.log");
  EXPECT_FALSE(file.empty()) << "no calc.log below " << j.Dir();
  return file.empty() ? std::string() : dw::test::ReadWholeFile(file);
}
inline std::string CalculateWithLog(Journey& j, const ShownWindow& main) { return Calculate(j, main, true); }

// The data list of the saved design through File > Input-Output > Output Data List (the ribbon
// look): routes, spans, the design and the manholes with their headings; the list goes to the
// desktop's application for it (xdg-open, here a stand-in on the program's PATH that notes what
// it was asked to open) and python's csv reads it from cp932 with the shipped digits.
inline void DataListOf(const fs::path& project, const fs::path& dir) {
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

}  // namespace calc_journey_test
