// Ravid started on the project of two designed sanitary webs laid out together with the shipped
// sample format (drawing/tests/data/twowebs): File > Output > DXF writes all eight pages, and the
// section checker holds every page to the project (each band's value at every manhole and change
// point, both inverts where a pipe drops, the running distance, every "IL=" at its own manhole,
// the pipe sizes, no text over another or past the inner frame; lines through texts counted only).
// Links planted at two pages' names, to a file in another folder and to nowhere there, are
// replaced by the pages; nothing elsewhere changes.
#include <algorithm>
#include <iterator>

#include "test_support/journey.h"
#include "test_support/section_page_check.h"
#include "viewer/journeys/tests/ravid_steps.h"

namespace ravid_two_webs_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

TEST(RavidTwoWebsJourney, TheOutputOfEveryPageHoldsToTheProject) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/ravid-two-webs");
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/twowebs/twowebs.hxx", folder / "twowebs.hxx",
                fs::copy_options::overwrite_existing);

  Journey j("Ravid", {(folder / "twowebs.hxx").string()}, Journey::English, "ravid-two-webs-run", {},
            Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  j.Screenshot("page1");
  const fs::path pages = folder / "pages";
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directories(pages);
  dw::test::WriteWholeFile(elsewhere / "decoy", "someone else's file\n");
  fs::create_symlink(elsewhere / "decoy", pages / "page1.dxf");
  fs::create_symlink(elsewhere / "made-through-the-link.dxf", pages / "page2.dxf");
  auto regular = [&](const char* name) { return fs::symlink_status(pages / name).type() == fs::file_type::regular; };
  ASSERT_NO_FATAL_FAILURE(dw::test::OutputEveryPageAsDxf(j, pages));
  // The run is done when its last page is there and no message box came.
  const std::vector<fs::path> files = dw::test::WrittenPages(j, pages, 8, 60s);
  ASSERT_EQ(files.size(), 8u) << j.WindowTitles();
  EXPECT_TRUE(j.Until([&] { return regular("page1.dxf") && regular("page2.dxf"); }, "the pages at the links' names", 60s));
  EXPECT_EQ(dw::test::ReadWholeFile(elsewhere / "decoy"), "someone else's file\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);

  const std::string report =
      dw::test::CheckSectionPages(folder / "twowebs.hxx", "OUTPROFILE", dw::test::NumberedPages(files),
                                  "values,drops,changes,presence,titles,leaders,distance,overlap,frame,marks");
  EXPECT_NE(report.find("values    enforced texts compared: "), std::string::npos) << report;
  EXPECT_EQ(report.find("drops     enforced texts compared: 0,"), std::string::npos) << report;
  EXPECT_EQ(report.find("changes   enforced texts compared: 0,"), std::string::npos) << report;
  EXPECT_NE(report.find("exit 0"), std::string::npos) << report;
  EXPECT_TRUE(j.Alive()) << j.Stderr();
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace ravid_two_webs_journey_test
