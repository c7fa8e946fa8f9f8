// The README's "Getting started", step by step in the started DrainWright over a fresh user
// folder, in English: the first start fills the user folder, whose "sample" holds the shipped
// sample project; Open brings it in through the toolkit's open dialog; Data Entry > Span shows
// the spans of its sanitary web; Longitudinal Design > Calculation designs the web; F7 shows the
// section and its context menu exports the pages as DXF; Save keeps the design; the ribbon
// reached by the keyboard (F10, the arrows, Return) runs Home > New > Project, and in New Project
// Return presses OK; Exit ends the program. What the program wrote is read by outside readers: the saved design by
// tools/check_calc_network.py, the pages by ezdxf (tools/check_section_values.py): each span's
// length, gradient and inverts as the saved design has them.
#include "app/journeys/tests/pane_steps.h"
#include "app/journeys/tests/section_view_steps.h"
#include "test_support/journey.h"

namespace getting_started_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// A group of the ribbon folded into a button opens its drop-down, a window of its own titled
// with the group's name; the button of the command at its point in the drop-down.
bool Choose(Journey& j, const ShownWindow& main, int groupX, int groupY, const char* group, int x, int y) {
  j.Click(main, groupX, groupY);
  const ShownWindow dropDown = j.WaitForWindow(group, 10s);
  EXPECT_TRUE(dropDown) << group << "; windows: " << j.WindowTitles();
  if (!dropDown) return false;
  j.WaitForQuiet();
  j.Click(dropDown, x, y);
  return true;
}

// Longitudinal Design > Calculation of the current web, Calculate, the calculation window gone.
void Calculate(Journey& j, const ShownWindow& main, const std::string& name) {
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

TEST(GettingStartedJourney, TheSampleIsOpenedDesignedDrawnExportedAndSaved) {
  // 1. The program starts over a fresh user folder and fills it from the support set.
  Journey j("DrainWright", {}, Journey::English, "getting_started", {}, Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  const fs::path sample = dw::test::FindFileBelow(j.Home(), "sample.hxx");
  ASSERT_FALSE(sample.empty()) << "no sample project below " << j.Home();
  EXPECT_EQ(sample.parent_path().filename(), "sample");

  // 2. Home > Open (Ctrl+O): the path given to the toolkit's open dialog (Ctrl+L, then the whole
  // path at once: typed letter by letter it races the dialog's completion of the folders).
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
  main = j.WaitFor([](const ShownWindow& w) { return w.title.find("DRAIN WRIGHT") != std::string::npos &&
                                                    w.title.find("\xe6\xb1\x9a\xe6\xb0\xb4") != std::string::npos; },
                   30s);
  ASSERT_TRUE(main) << "the sample's sanitary web is not the current one: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("opened");

  // 3. Home > Data Entry > Span: the span grid of the current web.
  ASSERT_TRUE(Choose(j, main, 323, 100, "Data Entry", 108, 53));
  j.WaitForQuiet();
  j.Screenshot("spans");

  // 4. Home > Longitudinal Design > Calculation, Calculate: the current web, the sanitary one.
  ASSERT_NO_FATAL_FAILURE(Calculate(j, main, "sanitary"));

  // 5. The storm-water web chosen in the project view, and calculated too.
  const dw::test::ShownControl view = dw::test::ProjectViewTree(j, main);
  ASSERT_TRUE(view);
  dw::test::ClickTree(j, dw::test::TreeItem(view, 2, 1));
  main = j.WaitFor([](const ShownWindow& w) { return w.title.find("\xe9\x9b\xa8\xe6\xb0\xb4") != std::string::npos; }, 10s);
  ASSERT_TRUE(main) << "the storm-water web did not become the current one: " << j.WindowTitles();
  ASSERT_NO_FATAL_FAILURE(Calculate(j, main, "storm"));

  // 6. The sanitary web chosen again, F7: the confirmation view of the longitudinal section
  // of the web's current route.
  main = j.Largest();
  dw::test::ClickTree(j, dw::test::TreeItem(dw::test::ProjectViewTree(j, main), 1, 1));
  j.Keys("F7");
  j.WaitForQuiet();
  main = j.Largest();
  j.Screenshot("section");

  // 7. The drawing's context menu: Export > DXF, and OK in the output-file dialog.
  ASSERT_NO_FATAL_FAILURE(dw::test::ExportDxfFromTheSectionView(j));

  // 8. Home > Save keeps the design in the sample's file.
  main = j.Largest();
  const auto before = fs::last_write_time(sample);
  j.Click(main, 77, 41);  // the Home tab
  j.WaitForQuiet();
  j.Click(main, 66, 100);  // Save
  j.WaitForFileWritten(sample, before, 20s);
  EXPECT_NE(fs::last_write_time(sample), before) << "Save did not write the project";
  j.Screenshot("saved");

  // 9. The ribbon from the keyboard: F10 opens the menu of its tabs, Down and Right open Home's
  // groups (File first), two Downs reach the group New past Clipboard, Right opens its buttons
  // (Project first), and Return runs it. In New Project the name is typed and Return presses OK.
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
  const dw::test::ShownControl name = j.WaitForField("Project name:", "New Project", 30s);
  ASSERT_TRUE(name) << "the New Project dialog shows no name field";
  j.Click(name);
  j.Type("Keyed");
  j.Keys("Return");
  EXPECT_TRUE(j.WaitUntilGone("New Project", 20s)) << "Return did not press OK; " << j.WindowTitles();
  main = j.WaitFor([](const ShownWindow& w) { return w.title.find("Keyed") != std::string::npos; }, 20s);
  ASSERT_TRUE(main) << "the new project is not the open one: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("new_project");

  // 10. Home > Exit (the keyboard's menu left Home the shown tab); the new project holds nothing
  // to save, and a question about it is answered No.
  j.Click(main, 982, 100);
  if (const ShownWindow asked = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 5s))
    j.Answer(asked, "n", 10s);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();

  const std::string design = Journey::Run("python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_calc_network.py' '" +
                                          sample.string() + "' 2>&1; echo status=$?");
  std::printf("%s", design.c_str());
  EXPECT_NE(design.find("status=0"), std::string::npos) << design;
  // Every span of the sanitary web on the pages as the saved design has it: length, gradient
  // and both inverts.
  const std::vector<fs::path> files = dw::test::FilesWithExtension({j.Home(), j.Home() / "Documents"}, ".dxf");
  ASSERT_FALSE(files.empty()) << "no DXF file under " << j.Home();
  std::string pages;
  for (const fs::path& file : files) pages += " '" + file.string() + "'";
  const std::string drawn = Journey::Run("/usr/bin/python3 '" + std::string(DW_SOURCE_DIR) +
                                         "/tools/check_section_values.py' '" + sample.string() + "' 0" + pages +
                                         " 2>&1; echo status=$?");
  std::printf("%s", drawn.c_str());
  EXPECT_NE(drawn.find("status=0"), std::string::npos) << drawn;
}

}  // namespace getting_started_journey_test
