// The journey driver's waits against a stand-in child of known behaviour (a Python script, not a
// program of the suite): the program's quiet comes only after its work, a file counts as written
// only once its writer has closed it, and Settle waits out a busy program.
#include <gtest/gtest-spi.h>

#include <filesystem>

#include "test_support/journey.h"

namespace journey_waits_test {

using namespace std::chrono_literals;
using dw::test::Journey;
namespace fs = std::filesystem;

// A script that works (the CPU busy) for a second and a half, then marks `done` and sleeps.
std::vector<std::string> BusyThenAsleep(const fs::path& done) {
  return {"-c", "import time\nt = time.time() + 1.5\nwhile time.time() < t: pass\nopen('" + done.string() +
                    "', 'w').write('done')\ntime.sleep(60)\n"};
}

// The same work on a thread of its own while the main thread waits for it (a toolkit's worker
// listing a folder while the main loop sleeps), then the mark and the sleep.
std::vector<std::string> BusyWorkerThenAsleep(const fs::path& done) {
  return {"-c", "import threading, time\ndef work():\n    t = time.time() + 1.5\n    while time.time() < t: pass\n"
                "w = threading.Thread(target=work)\nw.start()\nw.join()\nopen('" +
                    done.string() + "', 'w').write('done')\ntime.sleep(60)\n"};
}

TEST(JourneyWaits, TheProgramIsQuietOnlyOnceItsWorkIsDone) {
  const struct {
    const char* where;
    std::vector<std::string> (*script)(const fs::path&);
  } cases[] = {{"main_thread", BusyThenAsleep}, {"worker_thread", BusyWorkerThenAsleep}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const fs::path done = fs::path(DW_TEST_OUT) / (std::string("quiet_") + c.where + ".done");
    fs::create_directories(done.parent_path());
    fs::remove(done);
    Journey j("/usr/bin/python3", c.script(done), Journey::English, std::string("quiet_") + c.where);
    ASSERT_TRUE(j.WaitForQuiet());
    EXPECT_TRUE(fs::exists(done)) << "quiet while the program was still at work";
  }
}

TEST(JourneyWaits, SettleWaitsOutABusyProgram) {
  const fs::path done = fs::path(DW_TEST_OUT) / "settle.done";
  fs::create_directories(done.parent_path());
  fs::remove(done);
  Journey j("/usr/bin/python3", BusyThenAsleep(done), Journey::English, "settle");
  // Python has begun its loop: a short moment of the old kind still lasts until the work is done.
  // (A fixed pause on purpose: what is tested is the old fixed moment against a busy program.)
  std::this_thread::sleep_for(300ms);
  Journey::Settle(100ms);
  EXPECT_TRUE(fs::exists(done)) << "Settle ended while the program was still at work";
}

TEST(JourneyWaits, AFileCountsAsWrittenOnceItsWriterHasClosedIt) {
  const fs::path file = fs::path(DW_TEST_OUT) / "written.txt";
  fs::create_directories(file.parent_path());
  fs::remove(file);
  // Five parts with pauses between them longer than the driver's looks, the file open all along.
  Journey j("/usr/bin/python3",
            {"-c", "import time\nf = open('" + file.string() +
                       "', 'w')\nfor i in range(5):\n    f.write('part %d\\n' % i); f.flush(); time.sleep(0.7)\n"
                       "f.close()\ntime.sleep(60)\n"},
            Journey::English, "written");
  ASSERT_TRUE(j.WaitForFileWritten(file));
  EXPECT_EQ(dw::test::ReadWholeFile(file), "part 0\npart 1\npart 2\npart 3\npart 4\n");
  // Four such files in a folder: all of them, each whole.
  const fs::path folder = fs::path(DW_TEST_OUT) / "pages";
  fs::remove_all(folder);
  fs::create_directories(folder);
  Journey k("/usr/bin/python3",
            {"-c", "import time\nfor n in range(4):\n    f = open('" + folder.string() +
                       "/page%d.dxf' % n, 'w'); f.write('begun\\n'); f.flush(); time.sleep(0.5)\n"
                       "    f.write('end\\n'); f.close()\ntime.sleep(60)\n"},
            Journey::English, "pages");
  ASSERT_TRUE(k.WaitForFilesWritten({folder}, ".dxf", 4));
  for (int n = 0; n < 4; ++n)
    EXPECT_EQ(dw::test::ReadWholeFile(folder / ("page" + std::to_string(n) + ".dxf")), "begun\nend\n") << n;
}

TEST(JourneyWaits, AChangedFileIsWaitedForUntilItsNewTextIsWholeAndAPathUntilItComesAndGoes) {
  const fs::path file = fs::path(DW_TEST_OUT) / "changed.txt";
  const fs::path lock = fs::path(DW_TEST_OUT) / "changed.lock";
  fs::create_directories(file.parent_path());
  fs::remove(lock);
  dw::test::WriteWholeFile(file, "old\n");
  // The script takes a lock, rewrites the file in two steps with a pause between them (the file
  // open all along), closes it and lets the lock go.
  Journey j("/usr/bin/python3",
            {"-c", "import time\ntime.sleep(0.5)\nopen('" + lock.string() + "', 'w').close()\nf = open('" +
                       file.string() + "', 'w')\nf.write('new '); f.flush(); time.sleep(0.8)\n"
                       "f.write('text\\n'); f.close()\ntime.sleep(0.5)\nimport os\nos.remove('" + lock.string() +
                       "')\ntime.sleep(60)\n"},
            Journey::English, "changed");
  ASSERT_TRUE(j.WaitForPath(lock));
  ASSERT_TRUE(j.WaitForFileChanged(file, "old\n"));
  EXPECT_EQ(dw::test::ReadWholeFile(file), "new text\n");
  EXPECT_TRUE(j.WaitForPath(lock, false));
  EXPECT_FALSE(fs::exists(lock));
  // A file that does not change is not waited for past the step's limit.
  EXPECT_FALSE(j.WaitForFileChanged(file, "new text\n", 1s));
}

}  // namespace journey_waits_test

namespace journey_waits_test {

// A program that prints a toolkit warning fails its journey when the journey ends: each kind the
// programs were seen to print, among ordinary lines that stay allowed, and the accessibility
// bridge's own sequence, which is allowed.
TEST(JourneyWaits, AToolkitWarningOnTheProgramsErrorOutputFailsTheJourney) {
  const struct {
    const char* line;
    bool warning;
  } lines[] = {
      {"(DrainWright:4711): Gtk-CRITICAL **: 10:01:02.345: gtk_widget_set_allocation: assertion '_gtk_widget_get_visible (widget) || _gtk_widget_is_toplevel (widget)' failed", true},
      {"(dwshaft:12): Gtk-WARNING **: 10:01:02.345: Negative content width -3 (allocation 1, extents 2x2) while allocating gadget (node button, owner GtkToolButton)", true},
      {"(Ravid:9): GLib-GObject-CRITICAL **: g_object_unref: assertion 'G_IS_OBJECT (object)' failed", true},
      {"*** BUG ***\nIn pixman_region32_init_rect: Invalid rectangle passed", true},
      {"(DrainWright:4711): IBUS-WARNING **: 10:01:02.345: DrainWright has no capability of surrounding-text feature", true},
      {"saved: /home/someone/plan.hxx", false},
      {"Gtk-Message: 10:01:02.345: Failed to load module \"canberra-gtk-module\"", false},
  };
  // The accessibility bridge's own sequence (see ToolkitWarnings): allowed right after its line,
  // not alone.
  const std::string bridge =
      "(Ravid:9): Atk-CRITICAL **: atk_state_set_contains_state: assertion 'ATK_IS_STATE_SET (set)' failed\n\n"
      "(Ravid:9): GLib-GObject-CRITICAL **: g_object_unref: assertion 'G_IS_OBJECT (object)' failed\n"
      "(Ravid:9): Gtk-CRITICAL **: gtk_accessible_get_widget: assertion 'GTK_IS_ACCESSIBLE (accessible)' failed\n";
  EXPECT_TRUE(dw::test::ToolkitWarnings(bridge).empty());
  EXPECT_EQ(dw::test::ToolkitWarnings("(Ravid:9): GLib-GObject-CRITICAL **: g_object_unref: assertion 'G_IS_OBJECT "
                                      "(object)' failed\n" + bridge)
                .size(),
            1u);
  std::string printed;
  std::size_t warnings = 0;
  for (const auto& l : lines) {
    printed += std::string(l.line) + "\n";
    warnings += l.warning ? 1 : 0;
    EXPECT_EQ(dw::test::ToolkitWarnings(l.line).size(), l.warning ? 1u : 0u) << l.line;
  }
  EXPECT_EQ(dw::test::ToolkitWarnings(printed).size(), warnings);

  // A stand-in that prints one among its own lines: the journey fails at its end, naming it.
  const std::string warning = "(python3:1): Gtk-CRITICAL **: gtk_widget_set_allocation: assertion failed";
  EXPECT_NONFATAL_FAILURE(
      {
        Journey j("/usr/bin/python3",
                  {"-c", "import sys, time\nprint('working', file=sys.stderr)\nprint('" + warning +
                             "', file=sys.stderr)\nsys.stderr.flush()\ntime.sleep(60)\n"},
                  Journey::English, "warned");
        j.Until([&] { return j.Stderr().find("assertion") != std::string::npos; }, "", 20s);
      },
      "gtk_widget_set_allocation: assertion failed");
  // Another program's lines in the same output (one it started) are that program's.
  EXPECT_TRUE(dw::test::ToolkitWarnings("(soffice:7): Gtk-WARNING **: Locale not supported by C library.\n", "DrainWright")
                  .empty());
  EXPECT_EQ(dw::test::ToolkitWarnings("(DrainWright:7): Gtk-WARNING **: a warning\n", "DrainWright").size(), 1u);
  // A warning the toolkit prints of its own in one journey's windows is allowed in that journey.
  const std::string hidden =
      "(DrainWright:7): Gtk-CRITICAL **: gtk_widget_set_allocation: assertion '_gtk_widget_get_visible (widget) || "
      "_gtk_widget_is_toplevel (widget)' failed\n";
  EXPECT_TRUE(dw::test::ToolkitWarnings(hidden, "DrainWright", "PropertiesJourney").empty());
  EXPECT_EQ(dw::test::ToolkitWarnings(hidden, "DrainWright", "EntryJourney").size(), 1u);
  // A quiet one does not.
  Journey quiet("/usr/bin/python3", {"-c", "import sys\nprint('working', file=sys.stderr)\n"}, Journey::English,
                "unwarned");
  ASSERT_TRUE(quiet.WaitForExit(20s));
}

}  // namespace journey_waits_test
