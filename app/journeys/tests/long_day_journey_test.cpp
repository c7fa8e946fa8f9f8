// A long day in one run of DrainWright, typed through a real input method (IBus with anthy,
// started by the test for its X server): every step of the README's "Getting started" (open the
// sample, its spans in the first round, both webs calculated, the section drawn and exported as DXF, Save, a new
// project from the keyboard's ribbon), and
// with them what the days that ended badly held: the section printed to a page queue of the
// test's own print scheduler, the route, span, manhole and inflow grids opened from the
// keyboard's ribbon, a number and a name committed by the input method into their cells (the
// name converted first, its candidates shown), the project saved under a new name with Save As
// and the commits read back from that file; the grids all closed with the project at the next
// round's Open. Round after round, then Exit. The program ends normally (no crash at its end,
// no sanitizer report), and its settings store is written at that Exit: the recent files name
// the sample. The first start has also left the desktop's default for a project file to the
// program, with and without an installed tree holding the shipped entries of the program and of
// the viewer, as GLib (gio) and xdg-mime under GNOME see it.
//
// CI takes a few rounds; DW_LONG_DAY_ROUNDS sets another number (tools/long-day.sh runs a longer
// day against a build of choice, DW_JOURNEY_LIMIT giving the journey the time it needs).
#include <cstdlib>

#include "app/journeys/tests/getting_started_steps.h"
#include "app/journeys/tests/long_day_steps.h"
#include "test_support/journey.h"

namespace long_day_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;
namespace steps = dw::test::getting_started;
namespace day = dw::test::long_day;

int Rounds() {
  const char* set = std::getenv("DW_LONG_DAY_ROUNDS");
  const int rounds = set != nullptr ? std::atoi(set) : 0;
  return rounds > 0 ? rounds : 3;
}

// The desktop's default for the project types, under GNOME, over the journey's user data folder
// and the given system data folder.
void ExpectTheProgramIsTheDefault(const fs::path& userData, const fs::path& systemData, const fs::path& config) {
  const std::string env = "XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME='" + userData.string() + "' XDG_DATA_DIRS='" +
                          systemData.string() + "' XDG_CONFIG_HOME='" + config.string() + "' XDG_CONFIG_DIRS='" +
                          config.string() + "' ";
  for (const char* type : {"application/x-drainwright-hxx", "application/x-drainwright-hxf"}) {
    SCOPED_TRACE(type);
    const std::string gio = Journey::Run(env + "gio mime " + type + " 2>&1");
    EXPECT_NE(gio.find(std::string("Default application for \xe2\x80\x9c") + type + "\xe2\x80\x9d: DrainWright.desktop\n"),
              std::string::npos)
        << gio;
    EXPECT_EQ(Journey::Run(env + "xdg-mime query default " + type + " 2>&1"), "DrainWright.desktop\n");
  }
}

TEST(LongDayJourney, EveryGettingStartedStepRoundAfterRoundThenExitEndsCleanlyAndWritesTheSettings) {
  const fs::path work = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/long_day_files");
  dw::test::RealInputMethod im(work / "ibus");
  ASSERT_TRUE(im.Ready()) << im.Failure();
  // The print scheduler of the test's own, its page queue the default one.
  dw::test::OwnPrintScheduler cups(work / "cups");
  ASSERT_TRUE(cups.Running()) << "no print scheduler of the test's own: " << cups.Why();
  ASSERT_TRUE(cups.AddPageQueue("dwprinter", work / "cups/out/printer.out")) << cups.Ask("lpstat -t") << cups.Log();
  ASSERT_TRUE(cups.SetDefault("dwprinter")) << cups.Ask("lpstat -d");
  std::map<std::string, std::string> environment = im.ProgramEnvironment();
  environment["CUPS_SERVER"] = cups.Server();
  Journey j("DrainWright", {}, Journey::English, "long_day", environment, Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  const fs::path sample = dw::test::FindFileBelow(j.Home(), "sample.hxx");
  ASSERT_FALSE(sample.empty()) << "no sample project below " << j.Home();

  // The first start's desktop entry and its MIME cache: the program is the default alone and
  // beside the installed entries.
  const fs::path root = j.Home().parent_path();
  ASSERT_TRUE(fs::exists(root / "data" / "applications" / "mimeinfo.cache"));
  if (fs::exists("/usr/bin/gio") && fs::exists("/usr/bin/xdg-mime") && fs::exists("/usr/bin/update-desktop-database")) {
    const fs::path none = root / "no-installed";
    const fs::path installed = root / "installed";
    fs::create_directories(none / "applications");
    fs::create_directories(installed / "applications");
    const fs::path source = DW_SOURCE_DIR;
    fs::copy_file(source / "app" / "desktop" / "DrainWright.desktop", installed / "applications" / "DrainWright.desktop",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(source / "viewer" / "Ravid.desktop", installed / "applications" / "Ravid.desktop",
                  fs::copy_options::overwrite_existing);
    Journey::Run("update-desktop-database '" + (installed / "applications").string() + "'");
    ExpectTheProgramIsTheDefault(root / "data", none, root / "desktop-config");
    ExpectTheProgramIsTheDefault(root / "data", installed, root / "desktop-config");
  }

  const int rounds = Rounds();
  for (int round = 1; round <= rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string n = std::to_string(round);
    ASSERT_NO_FATAL_FAILURE(steps::OpenTheSample(j, main, sample, "opened_" + n));
    // The span grid from the ribbon's drop-down in the first round; every round opens it from
    // the keyboard's ribbon below.
    if (round == 1) ASSERT_NO_FATAL_FAILURE(steps::ShowTheSpans(j, main, "spans_" + n));
    ASSERT_NO_FATAL_FAILURE(steps::CalculateBothWebs(j, main));
    ASSERT_NO_FATAL_FAILURE(steps::DrawAndExportTheSection(j, main, "section_" + n));
    ASSERT_NO_FATAL_FAILURE(day::PrintTheSection(j, cups, static_cast<size_t>(round)));
    ASSERT_NO_FATAL_FAILURE(steps::SaveTheSample(j, main, sample, "saved_" + n));
    main = j.Largest();
    ASSERT_NO_FATAL_FAILURE(day::TypeIntoTheGrids(j, main, n));
    const fs::path savedAs = work / ("day_" + n + ".hxx");
    ASSERT_TRUE(day::SaveAsFromTheKeyboard(j, main, savedAs)) << j.WindowTitles();
    // What the input method committed, as Save As wrote it: route 1's span 2 of the sanitary
    // web has the minimum step １２ read as 12, and one manhole is numbered あい.
    EXPECT_EQ(day::SavedValue(savedAs, "number(//span[@routeid=//route[@webid=//web[webname/@contents=\"\xe6\xb1\x9a\xe6\xb0\xb4\"]"
                                       "/@id and routenum/@contents=\"1\"]/@id and spno/@contents=\"2\"]/minstep/@contents)"),
              "12");
    EXPECT_EQ(day::SavedValue(savedAs, "count(//node/mholeno[@contents=\"\xe3\x81\x82\xe3\x81\x84\"])"), "1");
    ASSERT_NO_FATAL_FAILURE(steps::NewProjectFromTheKeyboard(j, main, "Keyed" + n, true));
  }

  // Exit: the program ends normally, and the settings store it wrote names the sample.
  const fs::path store = j.Settings().UserFile();
  const auto before = fs::exists(store) ? fs::last_write_time(store) : fs::file_time_type::min();
  ASSERT_TRUE(steps::ExitFromTheRibbon(j, main)) << j.WindowTitles();
  const std::string said = j.Stderr();
  EXPECT_TRUE(j.ExitedNormally()) << "wait status " << j.Status() << "\n" << said;
  EXPECT_EQ(said.find("Sanitizer"), std::string::npos) << said;
  ASSERT_TRUE(fs::exists(store));
  EXPECT_GT(fs::last_write_time(store), before) << "the settings store was not written at Exit";
  const std::string settings = dw::test::ReadWholeFile(store);
  const size_t recent = settings.find("\\Recent File List]\n");
  ASSERT_NE(recent, std::string::npos) << settings;
  EXPECT_NE(settings.find(sample.string(), recent), std::string::npos) << settings.substr(recent, 400);
  EXPECT_NE(settings.find("\"Excel Application\"="), std::string::npos);
}

}  // namespace long_day_journey_test
