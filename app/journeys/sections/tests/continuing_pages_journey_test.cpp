// DrainWright started on the hillside project (a trunk over many sheets, three levels of
// tributaries, four-digit levels, laid out in "OUTPROFILE" with the shipped sample format),
// under a file name with a dot in its stem ("hill.v2.hxx"): the normal view, opened from the
// classic menu bar, goes to page 2, which continues the routes of page 1 (the view's Page box),
// and is pictured in English and Japanese; in English Export > DXF writes every
// page, each file's name ends in ".dxf", and the section checker holds every page to the
// project, the running distance going on along the flow path on every sheet, the pipe sizes
// and every span's length among its checks.
#include "app/journeys/tests/section_view_steps.h"
#include "test_support/journey.h"
#include "test_support/section_page_check.h"

namespace continuing_pages_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// Page 2 from the view's Page box over the drawing (its list opened by a click on the box, one
// down, Return): 380 x 185 pixels into the main window, right of the panes.
void NextPage(Journey& j) {
  const ShownWindow frame = j.Largest();
  j.Focus(frame);
  j.Click(frame, 380, 185);
  j.WaitForQuiet();
  j.Keys("Down Return");
  j.WaitForQuiet();
}

TEST(ContinuingPagesJourney, TheNormalViewGoesOnWithTheRunningDistanceOnEverySheetOfTheTrunk) {
  for (const Journey::Language language : {Journey::English, Journey::Japanese}) {
    const std::string tag = language == Journey::English ? "en" : "ja";
    SCOPED_TRACE(tag);
    const fs::path folder = fs::path(DW_TEST_OUT) / ("continuing-pages-" + tag);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path project = folder / "hill.v2.hxx";
    fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/hillside/hillside.hxx", project);

    Journey j("DrainWright", {"-classic", project.string()}, language, "continuing-pages-" + tag, {},
              Journey::AccessibilityBus);
    ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    // Longitudinal section drawing > View: F10 opens File, Left four times reaches the section
    // menu, View is its second item.
    j.Focus(j.Largest());
    j.Keys("F10 Left Left Left Left Down Down Return");
    j.WaitForQuiet();
    j.Screenshot("first-page-" + tag);
    NextPage(j);
    j.Screenshot("continuing-page-" + tag);
    if (language == Journey::English) {
      ASSERT_NO_FATAL_FAILURE(dw::test::ExportDxfFromTheSectionView(j));
      // The run is done when its last page is written, into the home folder the dialog proposes.
      EXPECT_TRUE(dw::test::WaitForFile(j.Home() / "hill.v2(Hillside) - Longitudinal Section13.dxf", 120s))
          << j.WindowTitles();
      j.WaitForQuiet();
      std::vector<fs::path> written;
      for (const fs::path& root : {j.Home(), j.Home() / "Documents"})
        if (fs::exists(root))
          for (const auto& entry : fs::directory_iterator(root))
            if (entry.path().filename().string().find("Longitudinal Section") != std::string::npos)
              written.push_back(entry.path());
      ASSERT_EQ(written.size(), 13u) << "the thirteen pages of the layout";
      std::vector<std::pair<int, fs::path>> numbered;
      for (const fs::path& page : written) {
        // "hill.v2(Hillside) - Longitudinal Section<n>.dxf": the page number, then the extension.
        EXPECT_EQ(page.extension(), ".dxf") << page;
        const std::string stem = page.stem().string();
        numbered.emplace_back(std::stoi(stem.substr(stem.find_last_not_of("0123456789") + 1)), page);
      }
      const std::string report = dw::test::CheckSectionPages(
          project, "OUTPROFILE", numbered,
          "values,drops,changes,presence,titles,leaders,distance,chainage,spans,overlap,frame,marks");
      EXPECT_EQ(report.find("chainage  enforced texts compared: 0,"), std::string::npos) << report;
      EXPECT_NE(report.find("exit 0"), std::string::npos) << report;
    }
    // Nothing was changed: the program ends without a question, or No keeps the file as it came.
    j.Signal(SIGTERM);
    if (const ShownWindow box = j.WaitForWindow("DrainWright", 10s); box && box.id != j.Largest().id) {
      std::printf("at the end: %s\n", j.MessageBoxText(box).c_str());
      j.Focus(box);
      j.Keys("n");
    }
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
}

}  // namespace continuing_pages_journey_test
