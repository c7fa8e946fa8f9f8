// Ravid started on a project in high ground (drawing/tests/data/highground): a designed route
// falling from 1,350 m and a route laid 7 m under the ground from 1,250 m, laid out with the
// shipped sample format, which Ravid takes from the support set it fills its user folder with.
// File > Output > DXF writes all eighteen pages, and the section checker holds every page to the
// project: the four-digit levels at every manhole, the datum text at the start of each tier
// inside the inner frame, no text over another, and no line through a text but the range-value
// rows' (the pipe in front of a deep row and its leader stand over the datum line, on the datum
// of the row's first manhole).
#include <algorithm>

#include "test_support/journey.h"
#include "test_support/section_page_check.h"
#include "viewer/journeys/tests/ravid_steps.h"

namespace ravid_high_ground_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

TEST(RavidHighGroundJourney, EveryPageKeepsItsFourDigitLevelsInsideTheirRoom) {
  constexpr int kPages = 18;
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/ravid-high-ground");
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/highground/highground.hxx", folder / "highground.hxx",
                fs::copy_options::overwrite_existing);

  Journey j("Ravid", {(folder / "highground.hxx").string()}, Journey::English, "ravid-high-ground-run", {},
            Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  j.Screenshot("page1");
  const fs::path pages = folder / "pages";
  ASSERT_NO_FATAL_FAILURE(dw::test::OutputEveryPageAsDxf(j, pages));
  const std::vector<fs::path> files = dw::test::WrittenPages(j, pages, kPages, 90s);
  ASSERT_EQ(files.size(), static_cast<size_t>(kPages)) << j.WindowTitles();

  const std::string report =
      dw::test::CheckSectionPages(folder / "highground.hxx", "OUTPROFILE", dw::test::NumberedPages(files),
                                  "values,drops,changes,presence,titles,leaders,distance,overlap,frame,lines,marks");
  EXPECT_NE(report.find("frame     enforced texts compared: "), std::string::npos) << report;
  EXPECT_EQ(report.find("frame     enforced texts compared: 0,"), std::string::npos) << report;
  EXPECT_NE(report.find("exit 0"), std::string::npos) << report;
  EXPECT_TRUE(j.Alive()) << j.Stderr();
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace ravid_high_ground_journey_test
