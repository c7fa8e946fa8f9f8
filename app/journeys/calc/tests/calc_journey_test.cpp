// The longitudinal design in the started DrainWright, on a copy of a sanitary web of two routes
// joining: six spans with their lengths, ground levels and areas, route 1 by Manning's formula
// and route 2 by Kutter's. The project files (data/network.hxx and data/network_no_method.hxx,
// the same without its sanitary method, which the second-web journey uses) are written by the
// document's own new-project and new-web commands over the shipped support set
// (NewProject.ANetworkOfTheShippedSupportSetCalculatesAtOnce in app/document/tests writes them
// into its output folder). Calculated through Longitudinal design > Calculation with the
// calculation log switched on in its warning settings, saved over the opened file, the saved
// design checked by an outside script (tools/check_calc_network.py) and its data list, written in
// the ribbon look, read by python's csv (tools/check_calc_list.py).
#include "app/journeys/calc/tests/calc_steps.h"

namespace calc_journey_test {

// Opens the project in the classic look and calculates it: the log ends without an error; File >
// Save into the same file, then the outside check of the design it saved; the program is ended.
void CalculateSaveAndCheck(const fs::path& project, const fs::path& dir, const char* label) {
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, label, {}, Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();

  const std::string log = CalculateWithLog(j, main);
  EXPECT_NE(log.find("Successfully completed"), std::string::npos) << log;
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;

  const auto before = fs::last_write_time(project);
  j.Focus(main);
  j.Keys("F10 Down Down Down Down Return");  // File > Save
  j.WaitForFileWritten(project, before, 30s);
  ASSERT_NE(fs::last_write_time(project), before) << "not saved; windows: " << j.WindowTitles();
  const fs::path logFile = dir / "calc.log";
  dw::test::WriteWholeFile(logFile, log);
  const fs::path report = dir / "check.txt";
  const std::string command = "python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_calc_network.py' '" +
                              project.string() + "' '" + logFile.string() + "' > '" + report.string() + "' 2>&1";
  EXPECT_EQ(0, std::system(command.c_str())) << dw::test::ReadWholeFile(report);
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

TEST(CalcJourney, ANewNetworkIsDesignedSavedAndCheckedOutside) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/designed_project");
  const fs::path project = dir / "network.hxx";
  fs::copy_file(fs::path(DW_TEST_DATA) / "network.hxx", project);
  CalculateSaveAndCheck(project, dir, "designed");
  if (HasFatalFailure()) return;
  DataListOf(project, dir);
}

// The three-page profile project of the drawing tests (drawing/tests/data/profile/profile3.hxx),
// opened and calculated as it is: the calculation ends without an error, and the design it saved
// passes the outside check.
TEST(CalcJourney, TheThreePageProfileProjectCalculatesWithoutAnError) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/profile3_project");
  const fs::path project = dir / "profile3.hxx";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx", project);
  CalculateSaveAndCheck(project, dir, "profile3");
}

}  // namespace calc_journey_test
