#pragma once
// Steps the calculation journeys share: the calculation through Longitudinal design >
// Calculation with its log, and the data list of a saved design read by python's csv.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/pane_steps.h"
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

// The menu bar's commands (classic look) by keys, the same in both languages: F10 opens the
// menu bar on File, each Right moves to the next menu, Down goes to a menu's next item from the
// top and Up to its previous one from the foot (items that are off are passed over, so the
// items counted are the ones that stay on).
constexpr const char* kCalculationKeys = "F10 Right Right Right Right Right Down Down Return";  // Longitudinal design > Calculation
constexpr const char* kEndPointManholeKeys = "F10 Right Right Right Right Up Up Up Return";  // Input data > End Point Manhole
constexpr const char* kMethodListKeys = "F10 Right Right Right Up Up Up Up Return";  // Project > Flow Calculation Method
constexpr const char* kDataListKeys =
    "F10 Right Right Right Right Right Right Right Right Right Down Down Down Down Down Return";  // System > Output Data List

// A dialog over the main window (not a tooltip or a menu), or none within the limit.
inline ShownWindow DialogOver(Journey& j, const ShownWindow& main, std::chrono::milliseconds limit = 20s) {
  return j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width > 300 && w.height > 150; }, limit);
}

// File > Save As (the menu and its item by their labels; the journey has the accessibility bus)
// through the toolkit's save dialog, the name typed into it; true once the file stands.
// With `proposed`, the name the dialog offers (its name field's text) is copied there first.
inline bool SaveAs(Journey& j, const ShownWindow& main, const fs::path& target, std::string* proposed = nullptr) {
  j.Focus(main);
  if (!dw::test::outputs::ChooseFromMenuBar(j, j.Say("ファイル", "File"), j.Say("名前を付けて保存", "Save As"))) return false;
  const ShownWindow dialog = DialogOver(j, main);
  if (!dialog) return false;
  // The dialog opens with its name field focused; it takes keys once it has filled.
  j.WaitForQuiet();
  j.Focus(dialog);
  j.Keys("ctrl+a");
  if (proposed != nullptr) *proposed = j.CopiedText();
  j.Type(target.string());
  j.Keys("Return");
  return j.WaitForFileWritten(target, fs::file_time_type::min(), 30s);
}

// Longitudinal design > Calculation; with `log`, the log switched on in the warning settings
// first (their OK also writes the web's message switches: only the kind they name stays shown).
// Calculate; the log's text once the calculation window is gone (empty without the log). The
// journey has the accessibility bus.
inline std::string Calculate(Journey& j, const ShownWindow& main, bool log) {
  j.Focus(main);
  j.Keys(kCalculationKeys);
  ShownWindow calc = j.WaitForWindow(j.Say("計算", "Calculation"), 20s);
  EXPECT_TRUE(calc) << j.WindowTitles();
  if (!calc) return {};
  j.WaitForQuiet();
  // The dialogs' buttons and boxes by their labels (the journey has the accessibility bus).
  EXPECT_TRUE(j.HasAccessibilityBus()) << "the calculation step finds its buttons on the accessibility bus";
  if (!j.HasAccessibilityBus()) return {};
  if (log) {
    // "Warning settings", then "Output Log file" and OK in the dialog it opens.
    j.ClickControl("push button", j.Say("警告設定", "Warning settings"), calc.title, 30s);
    ShownWindow warnings = j.WaitForWindow(j.Say("警告", "Warning settings"), 20s);
    EXPECT_TRUE(warnings) << j.WindowTitles();
    if (!warnings) return {};
    j.WaitForQuiet();
    j.ClickControl("check box", j.Say("ログファイルを出力する", "Output Log file"), warnings.title, 30s);
    j.WaitForQuiet();
    j.Screenshot("warning_settings");
    j.ClickControl("push button", "OK", warnings.title, 30s);
    EXPECT_TRUE(j.WaitUntilGone(j.Say("警告", "Warning settings"), 20s));
    j.WaitForQuiet();
  }
  j.ClickControl("push button", j.Say("計算", "Calculate"), calc.title, 30s);
  EXPECT_TRUE(j.WaitUntilGone(j.Say("計算", "Calculation"), 120s)) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("calculated");
  if (!log) return {};
  const fs::path file = FindFile(j.Dir(), "calc.log");
  EXPECT_FALSE(file.empty()) << "no calc.log below " << j.Dir();
  return file.empty() ? std::string() : dw::test::ReadWholeFile(file);
}
inline std::string CalculateWithLog(Journey& j, const ShownWindow& main) {
  return Calculate(j, main, true);
}

// Stand-ins for the desktop's opener and for the support set's spreadsheet program
// ("libreoffice --calc") on a PATH of their own below the folder: each notes the file it was
// asked to open in opened.txt there. The PATH to start the program with.
inline std::string OpenerPath(const fs::path& dir) {
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  dw::test::WriteWholeFile(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + (dir / "opened.txt").string() + "'\n");
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  dw::test::WriteWholeFile(bin / "libreoffice", "#!/bin/sh\nprintf '%s' \"$2\" > '" + (dir / "opened.txt").string() + "'\n");
  fs::permissions(bin / "libreoffice", fs::perms::owner_all);
  return bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
}

// The data list dialog, open: routes, spans, the design and the manholes ticked, the file named,
// OK; the list must reach the desktop's opener (OpenerPath) and python's csv reads it from
// cp932 with the shipped digits, in the run's language (tools/check_calc_list.py).
inline void WriteAndCheckDataList(Journey& j, const ShownWindow& dialog, const fs::path& dir) {
  // Route, Span, Longitudinal design, Manhole, the file name and OK, by their labels (the journey
  // has the accessibility bus).
  for (const auto& [japanese, english] : {std::pair{"路線", "Route"}, std::pair{"スパン", "Span"},
                                          std::pair{"縦断設計", "Longitudinal design"}, std::pair{"マンホール", "Manhole"}})
    ASSERT_TRUE(j.ClickControl("check box", j.Say(japanese, english), dialog.title, 30s));
  const fs::path list = dir / "list.csv";
  const dw::test::ShownControl name = j.WaitForField(j.Say("出力ファイル名:", "Output File name:"), dialog.title, 30s);
  ASSERT_TRUE(name) << "the data list dialog shows no file name field";
  j.Click(name);
  j.Type(list.string());
  j.WaitForQuiet();
  j.Screenshot("data_list_dialog");
  ASSERT_TRUE(j.ClickControl("push button", "OK", dialog.title, 30s));
  EXPECT_TRUE(j.WaitUntilGone(dialog.title, 20s)) << j.WindowTitles();
  const fs::path opened = dir / "opened.txt";
  j.WaitForPath(opened, true, 20s);
  ASSERT_TRUE(fs::exists(list)) << j.WindowTitles();
  EXPECT_EQ(list.string(), fs::exists(opened) ? dw::test::ReadWholeFile(opened) : std::string("(nothing opened)"));
  const fs::path report = dir / "list.txt";
  const std::string command = "python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_calc_list.py' '" + list.string() +
                              "' 3 3 > '" + report.string() + "' 2>&1";
  EXPECT_EQ(0, std::system(command.c_str())) << dw::test::ReadWholeFile(report);
}

// The data list of a saved design in the ribbon look, through File > Input-Output > Output Data
// List, in a session of its own (English).
inline void DataListOf(const fs::path& project, const fs::path& dir) {
  Journey j("DrainWright", {project.string()}, Journey::English, "data_list", {{"PATH", OpenerPath(dir)}},
            Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles();
  j.WaitForQuiet();
  j.Click(main, 128, 41);  // the File tab
  j.WaitForQuiet();
  j.Click(main, 325, 107);  // Input-Output
  ShownWindow popup = j.WaitForWindow("Input-Output", 10s);
  ASSERT_TRUE(popup) << j.WindowTitles();
  j.Click(popup, 295, 41);  // Output Data List
  ShownWindow dialog = j.WaitForWindow("Output data list", 20s);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  WriteAndCheckDataList(j, dialog, dir);
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace calc_journey_test
