// DrainWright started on a project of two designed sanitary webs laid out together in
// "OUTPROFILE" with the shipped sample format (drawing/tests/data/twowebs: North's trunk over
// three sheets, drops and change points of the planned, the existing and both grounds): the normal
// view, opened from the classic menu bar, writes every page through Export > DXF, and the section
// checker holds every page against the project: each band's value at every manhole and change
// point, both inverts where a pipe drops, the running distance, every "IL=" at its own manhole,
// the pipe sizes, no text over another or past the inner frame (the lines through texts are
// counted only).
#include "app/journeys/tests/section_view_steps.h"
#include "test_support/journey.h"
#include "test_support/section_page_check.h"

namespace two_webs_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

TEST(TwoWebsJourney, TheNormalViewWritesEveryPageOfTwoDesignedWebsAsTheProjectHoldsThem) {
  const fs::path folder = fs::path(DW_TEST_OUT) / "two-webs";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/twowebs/twowebs.hxx", folder / "twowebs.hxx");

  Journey j("DrainWright", {"-classic", (folder / "twowebs.hxx").string()}, Journey::English, "two-webs", {},
            Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  // Longitudinal section drawing > View: F10 opens File, Left four times reaches the section
  // menu, View is its second item.
  j.Focus(j.Largest());
  j.Keys("F10 Left Left Left Left Down Down Return");
  // The view builds its first page on the main thread.
  j.WaitForQuiet();
  j.Screenshot("normal");
  ASSERT_NO_FATAL_FAILURE(dw::test::ExportDxfFromTheSectionView(j));
  // Every page written and closed before they are counted.
  j.WaitForFilesWritten({j.Home(), j.Home() / "Documents"}, ".dxf", 8, 60s);
  const std::vector<fs::path> pages = dw::test::FilesWithExtension({j.Home(), j.Home() / "Documents"}, ".dxf");
  ASSERT_EQ(pages.size(), 8u) << "the eight pages of the layout";

  std::vector<std::pair<int, fs::path>> numbered;
  for (const fs::path& page : pages) {
    // "...Longitudinal Section<n>.dxf": the page number ends the name.
    const std::string stem = page.stem().string();
    numbered.emplace_back(std::stoi(stem.substr(stem.find_last_not_of("0123456789") + 1)), page);
  }
  const std::string report = dw::test::CheckSectionPages(
      folder / "twowebs.hxx", "OUTPROFILE", numbered,
      "values,drops,changes,presence,titles,leaders,distance,overlap,frame,marks");
  EXPECT_NE(report.find("values    enforced texts compared: "), std::string::npos) << report;
  EXPECT_EQ(report.find("drops     enforced texts compared: 0,"), std::string::npos) << report;
  EXPECT_EQ(report.find("changes   enforced texts compared: 0,"), std::string::npos) << report;
  EXPECT_NE(report.find("exit 0"), std::string::npos) << report;

  // Nothing was changed: the program ends without a question, or No keeps the file as it came.
  EXPECT_TRUE(dw::test::EndKeepingTheFile(j)) << j.WindowTitles();
}

}  // namespace two_webs_journey_test
