// dwswitcher reading data into a project that DrainWright holds open: it is told who holds it;
// No leaves the project as DrainWright has it, Yes writes it; DrainWright's next save over the
// file the data manager wrote then asks first, and its No keeps the data manager's file.
#include "switcher/tests/switcher_fixture.h"
// The driver after the store's headers (it takes X's names away).
#include "test_support/journey.h"
#include "test_support/own_windows.h"
#include "switcher/journeys/tests/switcher_steps.h"

namespace switcher_shared_project_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
using namespace dw::test::switcher_steps;
namespace fs = std::filesystem;

// Read data of the web file into the project, up to the wizard's Finish.
void ReadData(Journey& j, const ShownWindow& main, const fs::path& csv, const fs::path& project) {
  j.Focus(main);
  j.Keys("alt+f");
  j.Keys("r");
  ASSERT_TRUE(j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && dw::test::OwnsWindow(j, w); }, 20s))
      << j.WindowTitles();
  j.WaitForQuiet();
  ChooseKeyedCsv(j);
  Next(j);
  TickWeb(j);
  Next(j);
  FillWebField(j, csv.string());
  Next(j);
  FillFirstField(j, project.string());
  Next(j);  // Finish
}

TEST(SwitcherSharedProjectJourney, AProjectOpenInDrainWrightIsWrittenOnlyOnYesAndDrainWrightAsksAfter) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "shared_files");
  const fs::path project = work / "net.hxx";
  const fs::path csv = work / "webs.csv";
  {
    std::wstring error;
    ASSERT_TRUE(dw::switcher::test::SaveBuiltProject(project, {L"本線"}, 16, error))
        << dw::platform::text::ToUtf8(error);
  }

  Journey planner("DrainWright", {project.string()}, Journey::English, "drainwright");
  const ShownWindow plannerMain = dw::test::WaitForOwnMainWindow(planner, 180s);
  ASSERT_TRUE(plannerMain) << planner.Stderr();
  ASSERT_TRUE(planner.WaitForPath(work / ".~lock.net.hxx#", true, 30s)) << "no lock beside the open project";
  // What DrainWright's open made of the file, which a save of it would write.
  const std::string held = dw::test::ReadWholeFile(project);

  Journey j("dwswitcher", {}, Journey::English, "switcher", {}, Journey::AccessibilityBus);
  const ShownWindow main = dw::test::WaitForOwnMainWindow(j, 120s);
  ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();

  // The web file, written from the project (reading it asks nothing).
  j.Focus(main);
  j.Keys("alt+f");
  j.Keys("w");
  ASSERT_TRUE(j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && dw::test::OwnsWindow(j, w); }, 20s))
      << j.WindowTitles();
  j.WaitForQuiet();
  FillFirstField(j, project.string());
  Next(j);
  TickWeb(j);
  Next(j);
  FillWebField(j, csv.string());
  Next(j);
  ClickWebRow(j, 0);
  Next(j);  // Finish
  ASSERT_TRUE(dw::test::WaitForOwnWindowCount(j, 1, 20s)) << j.WindowTitles();
  ASSERT_TRUE(j.WaitForFileWritten(csv, fs::file_time_type::min(), 20s)) << j.WindowTitles();

  // Read back into the held project: told who holds it; No writes nothing.
  ReadData(j, main, csv, project);
  ShownWindow box = dw::test::WaitForOwnBox(j, "Data manager", 30s);
  ASSERT_TRUE(box) << j.WindowTitles();
  j.Screenshot("told");
  const std::string text = j.MessageBoxText(box);
  EXPECT_NE(text.find("net.hxx is open in DrainWright ("), std::string::npos) << text;
  ASSERT_TRUE(j.Answer(box, "n"));
  EXPECT_TRUE(dw::test::WaitForOwnWindowCount(j, 1, 20s)) << j.WindowTitles();
  EXPECT_EQ(held, dw::test::ReadWholeFile(project));

  // Yes writes it.
  ReadData(j, main, csv, project);
  box = dw::test::WaitForOwnBox(j, "Data manager", 30s);
  ASSERT_TRUE(box) << j.WindowTitles();
  ASSERT_TRUE(j.Answer(box, "y"));
  EXPECT_TRUE(j.WaitForFileChanged(project, held, 30s)) << "Yes wrote nothing";
  EXPECT_TRUE(dw::test::WaitForOwnWindowCount(j, 1, 30s)) << j.WindowTitles();
  const std::string written = dw::test::ReadWholeFile(project);
  EXPECT_NE(held, written);
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s));

  // DrainWright's save over the file the data manager wrote asks; No keeps that file.
  ShownWindow question;
  for (int attempt = 0; attempt < 4 && !question; ++attempt) {
    planner.Focus(plannerMain);
    planner.Keys("ctrl+s");
    question = dw::test::WaitForOwnBox(planner, "DrainWright", 8s);
  }
  ASSERT_TRUE(question) << planner.WindowTitles();
  const std::string asked = planner.MessageBoxText(question);
  EXPECT_NE(asked.find("has been changed by another program since it was read"), std::string::npos) << asked;
  ASSERT_TRUE(planner.Answer(question, "n"));
  EXPECT_EQ(written, dw::test::ReadWholeFile(project));
  planner.Signal(SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (planner.Alive() && std::chrono::steady_clock::now() < deadline) {
    if (const ShownWindow end = dw::test::WaitForOwnBox(planner, "DrainWright", 2s)) planner.Answer(end, "n");
  }
  EXPECT_TRUE(planner.WaitForExit(10s));
}

}  // namespace switcher_shared_project_journey_test
