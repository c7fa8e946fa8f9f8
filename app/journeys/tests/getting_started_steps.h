#pragma once
// The README's "Getting started" steps in the started DrainWright, one function a step, for the
// journeys that take them: once (getting_started_journey_test.cpp) or round after round in one
// run of the program (long_day_journey_test.cpp). Each fails the test, naming the step, when what
// it waits for does not come; `shot` names its screenshots.
#include <string>

#include "app/journeys/tests/pane_steps.h"
#include "app/journeys/tests/section_view_steps.h"
#include "test_support/journey.h"

namespace dw::test::getting_started {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A group of the ribbon folded into a button opens its drop-down, a window of its own titled
// with the group's name; the button of the command at its point in the drop-down. The Home tab
// is shown first (a view's own tab may have stayed in front after the view closed).
inline bool Choose(Journey& j, const ShownWindow& main, int groupX, int groupY, const char* group, int x, int y) {
  j.Click(main, 77, 41);  // the Home tab
  j.WaitForQuiet();
  j.Click(main, groupX, groupY);
  const ShownWindow dropDown = j.WaitForWindow(group, 10s);
  EXPECT_TRUE(dropDown) << group << "; windows: " << j.WindowTitles();
  if (!dropDown) return false;
  j.WaitForQuiet();
  j.Click(dropDown, x, y);
  return true;
}

// Longitudinal Design > Calculation of the current web, Calculate, the calculation window gone.
inline void Calculate(Journey& j, const ShownWindow& main, const std::string& name) {
  ASSERT_TRUE(Choose(j, main, 435, 100, "Longitudinal Design", 208, 50));
  const ShownWindow calculation = j.WaitForWindow("Calculation", 20s);
  ASSERT_TRUE(calculation) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("calculation_" + name);
  ASSERT_TRUE(j.ClickControl("push button", "Calculate", calculation.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone("Calculation", 120s)) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("calculated_" + name);
}

// 2. Home > Open (Ctrl+O): the path given to the toolkit's open dialog (Ctrl+L, then the whole
// path at once: typed letter by letter it races the dialog's completion of the folders). The
// sample's sanitary web is then the current one.
inline void OpenTheSample(Journey& j, ShownWindow& main, const fs::path& sample, const std::string& shot) {
  j.Focus(main);
  j.Keys("ctrl+o");
  const ShownWindow chooser = j.WaitForWindow("Open", 30s);
  ASSERT_TRUE(chooser) << j.WindowTitles();
  // The dialog fills its folders first, then takes the location.
  j.WaitForQuiet();
  j.Focus(chooser);
  j.Keys("ctrl+l");
  j.Paste(sample.string());
  j.WaitForQuiet();
  j.Keys("Return");
  ASSERT_TRUE(j.WaitUntilGone("Open", 30s)) << j.WindowTitles();
  const auto opened = [](const ShownWindow& w) {
    return w.title.find("DRAIN WRIGHT") != std::string::npos && w.title.find("\xe6\xb1\x9a\xe6\xb0\xb4") != std::string::npos;
  };
  // A new project left open before (a later round of a long day) is closed first: a question
  // about saving it is answered No.
  main = j.WaitFor([&](const ShownWindow& w) { return opened(w) || w.title == "DrainWright"; }, 30s);
  if (main && main.title == "DrainWright") {
    std::printf("asked before the sample opened: %s\n", j.MessageBoxText(main).c_str());
    j.Answer(main, "n", 10s);
    main = j.WaitFor(opened, 30s);
  }
  ASSERT_TRUE(main) << "the sample's sanitary web is not the current one: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot(shot);
}

// 3. Home > Data Entry > Span: the span grid of the current web.
inline void ShowTheSpans(Journey& j, const ShownWindow& main, const std::string& shot) {
  ASSERT_TRUE(Choose(j, main, 323, 100, "Data Entry", 108, 53));
  j.WaitForQuiet();
  j.Screenshot(shot);
}

// 4 and 5. The current web, the sanitary one, calculated; then the storm-water web chosen in the
// project view and calculated too.
inline void CalculateBothWebs(Journey& j, ShownWindow& main) {
  ASSERT_NO_FATAL_FAILURE(Calculate(j, main, "sanitary"));
  const ShownControl view = ProjectViewTree(j, main);
  ASSERT_TRUE(view);
  ClickTree(j, TreeItem(view, 2, 1));
  main = j.WaitFor([](const ShownWindow& w) { return w.title.find("\xe9\x9b\xa8\xe6\xb0\xb4") != std::string::npos; }, 10s);
  ASSERT_TRUE(main) << "the storm-water web did not become the current one: " << j.WindowTitles();
  ASSERT_NO_FATAL_FAILURE(Calculate(j, main, "storm"));
}

// 6 and 7. The sanitary web chosen again, F7: the confirmation view of the longitudinal section
// of the web's current route; its context menu's Export > DXF, and OK in the output-file dialog.
inline void DrawAndExportTheSection(Journey& j, ShownWindow& main, const std::string& shot) {
  main = j.Largest();
  ClickTree(j, TreeItem(ProjectViewTree(j, main), 1, 1));
  j.Keys("F7");
  j.WaitForQuiet();
  main = j.Largest();
  j.Screenshot(shot);
  ASSERT_NO_FATAL_FAILURE(ExportDxfFromTheSectionView(j));
}

// 8. Home > Save keeps the design in the sample's file.
inline void SaveTheSample(Journey& j, ShownWindow& main, const fs::path& sample, const std::string& shot) {
  main = j.Largest();
  const auto before = fs::last_write_time(sample);
  j.Click(main, 77, 41);  // the Home tab
  j.WaitForQuiet();
  j.Click(main, 66, 100);  // Save
  j.WaitForFileWritten(sample, before, 20s);
  EXPECT_NE(fs::last_write_time(sample), before) << "Save did not write the project";
  j.Screenshot(shot);
}

// 9. The ribbon from the keyboard: F10 opens the menu of its tabs, Down and Right open Home's
// groups (File first), two Downs reach the group New past Clipboard, Right opens its buttons
// (Project first), and Return runs it. In New Project the name is typed and Return presses OK.
// With `pasted` the name is pasted instead (under an input method typed letters would compose).
inline void NewProjectFromTheKeyboard(Journey& j, ShownWindow& main, const std::string& name, bool pasted = false) {
  j.Focus(main);
  j.Keys("F10");
  j.WaitForQuiet();
  j.Keys("Down Right");
  j.WaitForQuiet();
  j.Screenshot("ribbon_from_keys");
  j.Keys("Down Down Right");
  j.WaitForQuiet();
  j.Keys("Return");
  const ShownWindow newProject = j.WaitForWindow("New Project", 20s);
  ASSERT_TRUE(newProject) << "the ribbon's New Project did not open from the keyboard; " << j.WindowTitles();
  j.WaitForQuiet();
  const ShownControl field = j.WaitForField("Project name:", "New Project", 30s);
  ASSERT_TRUE(field) << "the New Project dialog shows no name field";
  j.Click(field);
  if (pasted) {
    j.WaitForQuiet();
    j.Paste(name);
    j.WaitForQuiet();
  } else {
    j.Type(name);
  }
  j.Keys("Return");
  EXPECT_TRUE(j.WaitUntilGone("New Project", 20s)) << "Return did not press OK; " << j.WindowTitles();
  main = j.WaitFor([&](const ShownWindow& w) { return w.title.find(name) != std::string::npos; }, 20s);
  ASSERT_TRUE(main) << "the new project is not the open one: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("new_project");
}

// 10. Home > Exit (the Home tab shown first: a view's own tab may have stayed in front); the new
// project holds nothing to save, and a question about it is answered No. True when the program
// has ended.
inline bool ExitFromTheRibbon(Journey& j, const ShownWindow& main) {
  j.Click(main, 77, 41);  // the Home tab
  j.WaitForQuiet();
  j.Click(main, 982, 100);
  if (const ShownWindow asked = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 5s))
    j.Answer(asked, "n", 10s);
  return j.WaitForExit(30s);
}

}  // namespace dw::test::getting_started
