// DrainWright started on the designed three-page profile project: Longitudinal section drawing >
// Layout of the classic menu bar opens the layout of the project's first group, "OUTPROFILE";
// its Automatic layout button opens the auto-layout dialog, where Add makes an area of the
// project's first web (the sanitary web, every route of it) and "Append Existing Layout" is
// cleared, so OK lays the whole web out anew over the group's rows. "Longitudinal section view"
// saves the rows and draws them with the web's format, the shipped sample; the view's Export >
// DXF writes every page. Saved at the end, the project holds the rows the layout made, and the
// section checker holds every page against it.

#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/section_view_steps.h"
#include "test_support/journey.h"
#include "test_support/section_page_check.h"
#include "test_support/saved_project.h"

namespace auto_layout_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

TEST(AutoLayoutJourney, TheAutomaticLayoutOfAWebDrawsPagesThatHoldToTheProject) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path folder = fs::path(DW_TEST_OUT) / "auto-layout";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fixture / "profile3.hxx", folder / "profile3.hxx");
  fs::copy_file(fixture / "north.dxf", folder / "north.dxf");

  Journey j("DrainWright", {"-classic", (folder / "profile3.hxx").string()}, Journey::English, "auto-layout", {},
            Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();

  // Longitudinal section drawing > Layout: F10 opens File, Left four times reaches the section
  // menu, Layout is its fourth item.
  j.Focus(j.Largest());
  j.Keys("F10 Left Left Left Left Down Down Down Down Return");
  ShownWindow layout = j.WaitForWindow("Longitudinal layout", 30s);
  ASSERT_TRUE(layout) << "no layout dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  layout = j.Refresh(layout);
  j.Screenshot("layout");
  std::printf("layout dialog %dx%d at %d,%d\n", layout.width, layout.height, layout.x, layout.y);

  ASSERT_TRUE(dw::test::outputs::Press(j, layout.title, "Automatic layout"));
  ShownWindow area = j.WaitForWindow("Auto layout", 30s);
  ASSERT_TRUE(area) << "no auto-layout dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  area = j.Refresh(area);
  j.Screenshot("auto-layout");
  // Add (the first button) makes a row of the first web with no route range: the whole web.
  // "Append Existing Layout" (checked at every start) is cleared: the layout replaces the rows.
  ASSERT_TRUE(dw::test::outputs::Press(j, area.title, "Add"));
  ASSERT_TRUE(dw::test::outputs::Press(j, area.title, "Append Existing Layout", "check box"));
  j.Screenshot("auto-layout-filled");
  ASSERT_TRUE(dw::test::outputs::Press(j, area.title, "OK"));
  ASSERT_TRUE(j.WaitUntilGone("Auto layout", 60s)) << "the auto-layout dialog stays; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  layout = j.Refresh(layout);
  j.Screenshot("laid-out");
  // "Longitudinal section view" saves the rows and opens the normal view of the group.
  ASSERT_TRUE(dw::test::outputs::Press(j, layout.title, "Longitudinal section view"));
  ASSERT_TRUE(j.WaitUntilGone("Longitudinal layout", 60s)) << "the layout dialog stays; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("view");

  // Export > DXF of the view's context menu (the middle of the drawing area), OK in the
  // output-file dialog: every page is written.
  {
    ASSERT_NO_FATAL_FAILURE(ExportDxfFromTheSectionView(j));
  }
  const std::vector<fs::path> pages = dw::test::FilesWithExtension({j.Home(), j.Home() / "Documents"}, ".dxf");
  ASSERT_EQ(pages.size(), 3u) << "the three pages of the layout";

  // The laid-out rows are a change of the project: Yes to the question at the end saves them.
  const std::string before = dw::test::ReadWholeFile(folder / "profile3.hxx");
  j.Signal(SIGTERM);
  const ShownWindow box = j.WaitForWindow("DrainWright", 20s);
  ASSERT_TRUE(box && box.id != j.Largest().id) << "no question at the end; windows: " << j.WindowTitles();
  j.Focus(box);
  j.Keys("y");
  ASSERT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  const std::string saved = dw::test::ReadWholeFile(folder / "profile3.hxx");
  ASSERT_NE(saved, before) << "the layout was not saved";
  // The group's rows are the five the layout made, not the four it was opened with.
  EXPECT_EQ(dw::test::LayoutGroupRows(saved, "OUTPROFILE"), 5) << "rows of the laid-out group";

  // Every page held against the saved project by the section checker: each band's value at every
  // manhole with the web's digits inside its cell, the running distance, every "IL=" at its own
  // manhole, no text over another, none past the inner frame.
  const std::string report =
      dw::test::CheckSectionPages(folder / "profile3.hxx", "OUTPROFILE", dw::test::NumberedPages(pages));
  EXPECT_NE(report.find("values    enforced texts compared: "), std::string::npos) << report;
  EXPECT_NE(report.find("exit 0"), std::string::npos) << report;
}

}  // namespace auto_layout_journey_test

namespace auto_layout_journey_test {

namespace {

// The classic menu bar's Longitudinal section drawing > Layout by the mouse (a project without
// layouts has some of the menu's items off, which the keyboard passes over): the layout dialog,
// as it then stands.
ShownWindow OpenLayoutDialog(Journey& j) {
  j.Focus(j.Largest());
  EXPECT_TRUE(dw::test::outputs::ChooseFromMenuBar(j, "Longitudinal section drawing", "Layout"));
  ShownWindow layout = j.WaitForWindow("Longitudinal layout", 30s);
  EXPECT_TRUE(layout) << "no layout dialog; windows: " << j.WindowTitles();
  if (!layout) return layout;
  j.WaitForQuiet();
  return j.Refresh(layout);
}

// Automatic layout of the layout dialog: Add makes a row of the first web (every route of it),
// "Append Existing Layout" stays checked as the dialog offers it, OK lays the pages out.
void AutoLayoutOfTheFirstWeb(Journey& j, const ShownWindow& layout, const std::string& shot) {
  ASSERT_TRUE(dw::test::outputs::Press(j, layout.title, "Automatic layout"));
  ShownWindow area = j.WaitForWindow("Auto layout", 30s);
  ASSERT_TRUE(area) << "no auto-layout dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  area = j.Refresh(area);
  ASSERT_TRUE(dw::test::outputs::Press(j, area.title, "Add"));
  j.Screenshot(shot + "-areas");
  ASSERT_TRUE(dw::test::outputs::Press(j, area.title, "OK"));
  ASSERT_TRUE(j.WaitUntilGone("Auto layout", 60s)) << "the auto-layout dialog stays; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot(shot);
}

// Automatic layout twice more after a layout: Cancel the first time (the dialog shows the area of
// the layout before); the second time Add makes another row of the same web, whole, and OK is
// refused by a box that names the web and both rows; its OK, then Cancel: nothing is laid out
// again and no area is added.
void AutoLayoutAgainIsCancelledThenRefused(Journey& j, const ShownWindow& layout) {
  ASSERT_TRUE(dw::test::outputs::Press(j, layout.title, "Automatic layout"));
  ShownWindow area = j.WaitForWindow("Auto layout", 30s);
  ASSERT_TRUE(area) << "no auto-layout dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(dw::test::outputs::Press(j, area.title, "Cancel"));
  ASSERT_TRUE(j.WaitUntilGone("Auto layout", 30s)) << j.WindowTitles();
  j.WaitForQuiet();

  ASSERT_TRUE(dw::test::outputs::Press(j, layout.title, "Automatic layout"));
  area = j.WaitForWindow("Auto layout", 30s);
  ASSERT_TRUE(area) << "no auto-layout dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  area = j.Refresh(area);
  ASSERT_TRUE(dw::test::outputs::Press(j, area.title, "Add"));
  const std::vector<ShownWindow> before = j.Windows();
  ASSERT_TRUE(dw::test::outputs::Press(j, area.title, "OK"));
  const ShownWindow box = j.WaitForNewWindow(before, 30s);
  ASSERT_TRUE(box) << "OK with the web listed twice asked nothing; windows: " << j.WindowTitles();
  j.Screenshot("auto-layout-refused");
  const std::string text = j.MessageBoxText(box);
  EXPECT_NE(text.find("Row 2 names the web \"汚水\" again, over the stretch of row 1"), std::string::npos) << text;
  // Its one button, OK, has the focus (the dialog under it holds an OK of its own).
  j.Focus(box);
  j.Keys("Return");
  ASSERT_TRUE(j.WaitUntilClosed(box));
  ASSERT_TRUE(j.Refresh(area)) << "the refused dialog closed";
  ASSERT_TRUE(dw::test::outputs::Press(j, area.title, "Cancel"));
  ASSERT_TRUE(j.WaitUntilGone("Auto layout", 30s)) << j.WindowTitles();
  j.WaitForQuiet();
}

// Automatic layout once more over the laid-out group, its area as the dialog shows it and "Append
// Existing Layout" as offered: OK asks first, naming the web the layout shows, and Return (the
// answer the box offers) replaces the rows, so the group keeps one layout of the web.
void AutoLayoutAgainAsksAndReturnReplaces(Journey& j, const ShownWindow& layout) {
  ASSERT_TRUE(dw::test::outputs::Press(j, layout.title, "Automatic layout"));
  ShownWindow area = j.WaitForWindow("Auto layout", 30s);
  ASSERT_TRUE(area) << "no auto-layout dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  area = j.Refresh(area);
  const std::vector<ShownWindow> before = j.Windows();
  ASSERT_TRUE(dw::test::outputs::Press(j, area.title, "OK"));
  const ShownWindow box = j.WaitForNewWindow(before, 30s);
  ASSERT_TRUE(box) << "a second layout over the laid-out group asked nothing; windows: " << j.WindowTitles();
  j.Screenshot("auto-layout-again-asked");
  const std::string text = j.MessageBoxText(box);
  EXPECT_NE(text.find("The layout already shows web \"汚水\""), std::string::npos) << text;
  EXPECT_NE(text.find("No: replace the existing layout"), std::string::npos) << text;
  j.Focus(box);
  j.Keys("Return");
  ASSERT_TRUE(j.WaitUntilClosed(box));
  ASSERT_TRUE(j.WaitUntilGone("Auto layout", 60s)) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("auto-layout-again-replaced");
}

// The layout dialog's "Longitudinal section view": the rows saved, the view of the group opened;
// then the end, the project saved by Yes to the question; the saved file's bytes.
std::string ViewAndSave(Journey& j, const ShownWindow& layout, const fs::path& project) {
  EXPECT_TRUE(dw::test::outputs::Press(j, layout.title, "Longitudinal section view"));
  EXPECT_TRUE(j.WaitUntilGone("Longitudinal layout", 60s)) << "the layout dialog stays; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("view");
  j.Signal(SIGTERM);
  const ShownWindow box = j.WaitForWindow("DrainWright", 20s);
  EXPECT_TRUE(box && box.id != j.Largest().id) << "no question at the end; windows: " << j.WindowTitles();
  j.Focus(box);
  j.Keys("y");
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  return dw::test::ReadWholeFile(project);
}

}  // namespace

// The shipped sample, as the support set holds it, names the shipped format for each kind of
// web: its automatic layout works at the first try (Add, OK with "Append Existing Layout" as
// offered). The same sample as an older project that names no format: the automatic layout fails
// with a message that names the web and where the format is set, and leaves no area and no row
// behind; once the format is set in the layout dialog's Setting, the next automatic layout (Add,
// OK, "Append" as offered) makes each page once: the saved group holds as many rows as the
// first try's, over one area. After the first try, a cancelled run and a run with the web
// added again (refused) leave the rows and the area as they were; a run of the same area asks
// whether to append or replace, and Return replaces (the saved group holds the one layout, as
// many rows as the older project's single layout).
TEST(AutoLayoutJourney, TheShippedSampleLaysOutAtTheFirstTryAndAFailedLayoutLeavesNothingBehind) {
  const fs::path folder = fs::path(DW_TEST_OUT) / "auto-layout-sample";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path shipped = fs::path(DW_SOURCE_DIR) / "support/sample/sample.hxx";
  int firstTry = 0;
  {
    const fs::path project = folder / "sample.hxx";
    fs::copy_file(shipped, project);
    Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "auto-layout-sample", {},
              Journey::AccessibilityBus);
    ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    const ShownWindow layout = OpenLayoutDialog(j);
    ASSERT_TRUE(layout);
    ASSERT_NO_FATAL_FAILURE(AutoLayoutOfTheFirstWeb(j, layout, "sample-laid-out"));
    ASSERT_NO_FATAL_FAILURE(AutoLayoutAgainIsCancelledThenRefused(j, layout));
    ASSERT_NO_FATAL_FAILURE(AutoLayoutAgainAsksAndReturnReplaces(j, layout));
    const std::string saved = ViewAndSave(j, layout, project);
    firstTry = dw::test::LayoutGroupRows(saved, "OUTPROFILE");
    EXPECT_GT(firstTry, 0) << "the first automatic layout of the shipped sample made no rows";
    EXPECT_EQ(dw::test::ProfileAreas(saved), 1) << "an area piled up beside the first one";
  }
  {
    // The older project: the sample with its format keys empty, as UTF-16 like the programs write.
    const fs::path project = folder / "older.hxx";
    ASSERT_TRUE(dw::test::WriteWithoutFormats(shipped, project));
    Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "auto-layout-older", {},
              Journey::AccessibilityBus);
    ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    ShownWindow layout = OpenLayoutDialog(j);
    ASSERT_TRUE(layout);
    ASSERT_NO_FATAL_FAILURE(AutoLayoutOfTheFirstWeb(j, layout, "older-refused"));
    // The layout dialog's Setting: the sanitary format typed, OK.
    ASSERT_TRUE(dw::test::outputs::Press(j, layout.title, "Setting"));
    const ShownWindow settings = j.WaitForWindow("Longitudinal Layout settings", 30s);
    ASSERT_TRUE(settings) << j.WindowTitles();
    j.WaitForQuiet();
    const dw::test::ShownControl sanitary = j.WaitForField("Sanitary", settings.title, 30s);
    ASSERT_TRUE(sanitary) << "no Sanitary field in the layout settings";
    j.Click(sanitary);
    j.Keys("ctrl+a");
    j.Type("sample.hxd");
    ASSERT_TRUE(dw::test::outputs::Press(j, settings.title, "OK"));
    ASSERT_TRUE(j.WaitUntilGone("Longitudinal Layout settings", 30s)) << j.WindowTitles();
    j.WaitForQuiet();
    layout = j.Refresh(layout);
    ASSERT_NO_FATAL_FAILURE(AutoLayoutOfTheFirstWeb(j, layout, "older-laid-out"));
    const std::string saved = ViewAndSave(j, layout, project);
    EXPECT_EQ(dw::test::LayoutGroupRows(saved, "OUTPROFILE"), firstTry) << "each page once after the refused layout";
    EXPECT_EQ(dw::test::ProfileAreas(saved), 1) << "the refused layout's area stayed beside the second one";
  }
}

}  // namespace auto_layout_journey_test
