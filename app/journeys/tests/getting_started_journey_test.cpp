// The README's "Getting started", step by step in the started DrainWright over a fresh user
// folder, in English: the first start fills the user folder, whose "sample" holds the shipped
// sample project; Open brings it in through the toolkit's open dialog; Data Entry > Span shows
// the spans of its sanitary web; Longitudinal Design > Calculation designs the web; F7 shows the
// section and its context menu exports the pages as DXF; Save keeps the design; the ribbon
// reached by the keyboard (F10, the arrows, Return) runs Home > New > Project, and in New Project
// Return presses OK; Exit ends the program. What the program wrote is read by outside readers: the saved design by
// tools/check_calc_network.py, the pages by ezdxf (tools/check_section_values.py): each span's
// length, gradient and inverts as the saved design has them.
#include "app/journeys/tests/getting_started_steps.h"
#include "test_support/journey.h"

namespace getting_started_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;
namespace steps = dw::test::getting_started;

TEST(GettingStartedJourney, TheSampleIsOpenedDesignedDrawnExportedAndSaved) {
  // 1. The program starts over a fresh user folder and fills it from the support set.
  Journey j("DrainWright", {}, Journey::English, "getting_started", {}, Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  const fs::path sample = dw::test::FindFileBelow(j.Home(), "sample.hxx");
  ASSERT_FALSE(sample.empty()) << "no sample project below " << j.Home();
  EXPECT_EQ(sample.parent_path().filename(), "sample");

  ASSERT_NO_FATAL_FAILURE(steps::OpenTheSample(j, main, sample, "opened"));  // 2.
  ASSERT_NO_FATAL_FAILURE(steps::ShowTheSpans(j, main, "spans"));            // 3.
  ASSERT_NO_FATAL_FAILURE(steps::CalculateBothWebs(j, main));                // 4, 5.
  ASSERT_NO_FATAL_FAILURE(steps::DrawAndExportTheSection(j, main, "section"));  // 6, 7.
  ASSERT_NO_FATAL_FAILURE(steps::SaveTheSample(j, main, sample, "saved"));   // 8.
  ASSERT_NO_FATAL_FAILURE(steps::NewProjectFromTheKeyboard(j, main, "Keyed"));  // 9.
  EXPECT_TRUE(steps::ExitFromTheRibbon(j, main)) << j.WindowTitles();        // 10.
  EXPECT_TRUE(j.ExitedNormally()) << "wait status " << j.Status() << "\n" << j.Stderr();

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
