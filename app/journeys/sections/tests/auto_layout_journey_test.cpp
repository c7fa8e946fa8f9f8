// DrainWright started on the designed three-page profile project: Longitudinal section drawing >
// Layout of the classic menu bar opens the layout of the project's first group, "OUTPROFILE";
// its Automatic layout button opens the auto-layout dialog, where Add makes an area of the
// project's first web (the sanitary web, every route of it) and "Append Existing Layout" is
// cleared, so OK lays the whole web out anew over the group's rows. "Longitudinal section view"
// saves the rows and draws them with the web's format, the shipped sample; the view's Export >
// DXF writes every page. Saved at the end, the project holds the rows the layout made, and the
// section checker holds every page against it.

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

  // Automatic layout: the first button of the second row.
  j.Click(layout, 80, 66);
  ShownWindow area = j.WaitForWindow("Auto layout", 30s);
  ASSERT_TRUE(area) << "no auto-layout dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  area = j.Refresh(area);
  j.Screenshot("auto-layout");
  // Add (the first button) makes a row of the first web with no route range: the whole web.
  // "Append Existing Layout" (checked at every start) is cleared: the layout replaces the rows.
  j.Click(area, 50, 24);
  j.WaitForQuiet();
  j.Click(area, 297, 86);
  j.WaitForQuiet();
  j.Screenshot("auto-layout-filled");
  // OK: the last but one button of the bottom row.
  j.Click(area, area.width - 142, area.height - 26);
  ASSERT_TRUE(j.WaitUntilGone("Auto layout", 60s)) << "the auto-layout dialog stays; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  layout = j.Refresh(layout);
  j.Screenshot("laid-out");
  // "Longitudinal section view" saves the rows and opens the normal view of the group.
  j.Click(layout, 877, 66);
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
