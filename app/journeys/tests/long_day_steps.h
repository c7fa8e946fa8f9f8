#pragma once
// The long day's steps beyond the getting-started ones, typed through a real input method (IBus
// with anthy, test_support/input_method.h) in the started DrainWright, default look: the data
// windows of Data > Entry opened from the ribbon's keyboard menu, names and numbers composed and
// committed into their cells (the commits are the input method's, not key events), the
// section printed to a page queue of the test's own print scheduler, and Save As.
#include <string>

#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/pane_steps.h"
#include "test_support/input_method.h"
#include "test_support/journey.h"
#include "test_support/own_print_scheduler.h"

namespace dw::test::long_day {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The buttons of Data > Entry in the ribbon's keyboard menu, from its top.
enum class DataWindow { Web = 0, Route = 1, Span = 2, Manhole = 3, Inflow = 4 };

// The first row's input order cell of the data window in front (main-window coordinates, the
// default look at 1024 x 768), and the height of a row.
constexpr int kFirstRowOrderX = 300, kFirstRowOrderY = 229, kRowHeight = 28;

// The input method's window (its composition, or its candidates) as the X server shows it.
inline ShownWindow ImWindow(Journey& j) { return RealInputMethod::CandidateWindow(j.XDisplay()); }

// The sanitary web chosen in the project view: the keys leave any grid (whose F10 is Fix).
inline void KeysToTheProjectView(Journey& j, const ShownWindow& main) {
  ClickTree(j, TreeItem(ProjectViewTree(j, main), 1, 1));
}

// Data > Entry > `which` from the ribbon's keyboard menu (F10: the tabs; Data is the fifth, its
// groups Edit and Entry; Entry's buttons from Web down), the window then shown and its first
// row's first cell current.
inline void OpenDataWindow(Journey& j, const ShownWindow& main, DataWindow which, const std::string& shot) {
  KeysToTheProjectView(j, main);
  j.Keys("F10");
  j.WaitForQuiet();
  j.Keys("Down Down Down Down Down Right");
  j.WaitForQuiet();
  j.Keys("Down Right");
  j.WaitForQuiet();
  std::string keys;
  for (int i = 0; i < static_cast<int>(which); ++i) keys += keys.empty() ? "Down" : " Down";
  if (!keys.empty()) j.Keys(keys);
  j.Keys("Return");
  j.WaitForQuiet();
  j.Click(main, kFirstRowOrderX, kFirstRowOrderY);
  j.WaitForQuiet();
  j.Keys("ctrl+Home");
  j.WaitForQuiet();
  j.Screenshot(shot);
}

// To the cell of the row (0 the first) and column (0 the input order) of the grid in front.
inline void ToCell(Journey& j, int row, int col) {
  std::string keys = "ctrl+Home";
  for (int r = 0; r < row; ++r) keys += " Down";
  keys += " Home";
  for (int c = 0; c < col; ++c) keys += " Right";
  j.Keys(keys);
  j.WaitForQuiet();
}

// The keys composed in the input method as the current cell's first keys (its window shows);
// with `convert`, converted and the candidates shown, then the conversion ended (Escape: the
// composition as typed again); then committed (Return: the window goes) and the edit ended
// (Return). Fails the test naming what did not come.
inline void CommitIntoCell(Journey& j, const std::string& keys, bool convert, const std::string& shot) {
  j.Keys(keys);
  ASSERT_TRUE(j.Until([&] { return bool(ImWindow(j)); }, "the composition of " + keys, 20s));
  if (convert) {
    const ShownWindow composing = ImWindow(j);
    j.Keys("space space");
    ASSERT_TRUE(j.Until([&] { const ShownWindow w = ImWindow(j); return w && w.height > composing.height; },
                        "the candidates of " + keys, 20s));
    j.Screenshot(shot + "_candidates");
    j.Keys("Escape");
    j.WaitForQuiet();
  }
  j.Screenshot(shot);
  j.Keys("Return");
  ASSERT_TRUE(j.Until([&] { return !ImWindow(j); }, "the commit of " + keys, 20s));
  j.WaitForQuiet();
  j.Keys("Return");
  j.WaitForQuiet();
}

// The grids of the sanitary web, each opened from the keyboard's ribbon and given what the input
// method commits: route 1's span 2 (the span grid's seventh row) a minimum step of １２, the
// manhole grid's first manhole the number あい (converted first, the candidates shown, then taken
// as typed), and the route grid and the inflow grid opened too.
inline void TypeIntoTheGrids(Journey& j, const ShownWindow& main, const std::string& round) {
  ASSERT_NO_FATAL_FAILURE(OpenDataWindow(j, main, DataWindow::Route, "routes_" + round));
  ASSERT_NO_FATAL_FAILURE(OpenDataWindow(j, main, DataWindow::Span, "spans_im_" + round));
  ToCell(j, 6, 4);
  ASSERT_NO_FATAL_FAILURE(CommitIntoCell(j, "1 2", false, "min_step_" + round));
  ASSERT_NO_FATAL_FAILURE(OpenDataWindow(j, main, DataWindow::Manhole, "manholes_" + round));
  ToCell(j, 0, 4);
  ASSERT_NO_FATAL_FAILURE(CommitIntoCell(j, "a i", true, "manhole_name_" + round));
  ASSERT_NO_FATAL_FAILURE(OpenDataWindow(j, main, DataWindow::Inflow, "inflows_" + round));
}

// The section view in front printed from its context menu's Print... through the program's own
// print dialog, OK: the job reaches the scheduler's default queue and is completed there, the
// `jobs`-th of the day.
inline void PrintTheSection(Journey& j, const OwnPrintScheduler& cups, size_t jobs) {
  const ShownWindow frame = j.Largest();
  const int x = frame.width * 3 / 5, y = frame.height / 2;
  j.Focus(frame);
  j.Click(frame, x, y);
  j.Keys("Escape");
  j.WaitForQuiet();
  j.Click(frame, x, y, 3);
  j.WaitForQuiet();
  ASSERT_TRUE(outputs::PressMenuItem(j, "Print...")) << "no Print... in the section view's menu; " << j.WindowTitles();
  const ShownWindow print = j.WaitFor([](const ShownWindow& w) { return w.title == "Print"; }, 30s);
  ASSERT_TRUE(print) << "no print dialog; " << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(outputs::Press(j, print.title, "OK"));
  ASSERT_TRUE(j.WaitUntilGone("Print", 60s)) << j.WindowTitles();
  ASSERT_TRUE(cups.WaitForCompletedJobs(jobs, 120s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  j.WaitForQuiet();
}

// File > Project > Save As from the ribbon's keyboard menu (File is the second tab; Save As the
// fifth button of its Project group), the path pasted into the toolkit's save dialog (typed, its
// letters would compose in the input method); true once the file stands.
inline bool SaveAsFromTheKeyboard(Journey& j, const ShownWindow& main, const fs::path& target) {
  KeysToTheProjectView(j, main);
  j.Keys("F10");
  j.WaitForQuiet();
  j.Keys("Down Down Right");
  j.WaitForQuiet();
  j.Keys("Right");
  j.WaitForQuiet();
  j.Keys("Down Down Down Down Return");
  const ShownWindow dialog =
      j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width > 300 && w.height > 150; }, 20s);
  EXPECT_TRUE(dialog) << "Save As opened no dialog; " << j.WindowTitles();
  if (!dialog) return false;
  // The dialog opens with its name field focused; it takes keys once it has filled.
  j.WaitForQuiet();
  j.Focus(dialog);
  j.Keys("ctrl+a");
  j.Paste(target.string());
  j.WaitForQuiet();
  j.Keys("Return");
  return j.WaitForFileWritten(target, fs::file_time_type::min(), 30s);
}

// An XPath over a saved project, read by xmllint (it reads the UTF-16 file itself).
inline std::string SavedValue(const fs::path& file, const std::string& xpath) {
  std::string value = Journey::Run("xmllint --xpath '" + xpath + "' '" + file.string() + "' 2>&1");
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}

}  // namespace dw::test::long_day
