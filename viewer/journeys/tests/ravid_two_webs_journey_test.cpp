// Ravid started on the project of two designed sanitary webs laid out together with the shipped
// sample format (drawing/tests/data/twowebs): File > Output > DXF writes all eight pages, and the
// section checker holds every page to the project (each band's value at every manhole and change
// point, both inverts where a pipe drops, the running distance, every "IL=" at its own manhole,
// the pipe sizes, no text over another or past the inner frame; lines through texts counted only).
#include <algorithm>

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
  ASSERT_NO_FATAL_FAILURE(dw::test::OutputEveryPageAsDxf(j, pages));
  // The run is done when its last page is there and no message box came.
  const std::vector<fs::path> files = dw::test::WrittenPages(j, pages, 8, 60s);
  ASSERT_EQ(files.size(), 8u) << j.WindowTitles();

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
