// DrainWright started from its command line over a fresh user folder, in both languages: a
// project that does not exist is named in a message box (read through the box's Ctrl+C and
// answered by its button), the program stays up with its main window and ends on the desktop's
// end of session (SIGTERM) without leaving a process behind. A project file whose name begins
// with "-" opens; an argument that is no switch and no file is named. A project name where a
// named pipe stands is named in a message at once, and no lock is left beside it. Projects whose
// names hold a backslash or bytes that are not UTF-8 open, each with its lock beside it; a
// write-protected project opens read-only and takes no lock.
#include <sys/stat.h>

#include "test_support/journey.h"
#include "test_support/own_windows.h"
#include "test_support/planted_kinds.h"

namespace start_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;

TEST(StartJourney, AMissingProjectIsNamedInAMessageAndTheProgramStaysUp) {
  for (Journey::Language language : {Journey::Japanese, Journey::English}) {
    SCOPED_TRACE(language == Journey::Japanese ? "ja" : "en");
    const std::string missing = "/nonexistent/folder/missing_plan.hxx";
    Journey j("DrainWright", {missing}, language, language == Journey::Japanese ? "ja" : "en");
    // The box comes over the main window: the topmost window that is not the largest.
    dw::test::ShownWindow box = j.WaitFor(
        [&](const dw::test::ShownWindow& w) { return w.width < 900; }, 180s);
    ASSERT_TRUE(box) << "no message box; windows: " << j.WindowTitles() << "\n" << j.Stderr();
    j.Screenshot("message");
    const std::string text = j.MessageBoxText(box);
    EXPECT_NE(text.find("missing_plan.hxx"), std::string::npos) << text;
    j.Focus(box);
    j.Keys("Return");
    // Answered, the box is gone.
    j.Until([&] { return !j.Refresh(box); }, "", 10s);
    EXPECT_FALSE(j.Refresh(box)) << "the box stayed after Return";
    const dw::test::ShownWindow main = j.WaitForMainWindow(60s);
    ASSERT_TRUE(main) << j.WindowTitles();
    EXPECT_TRUE(j.Alive());
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << "still running 30 s after SIGTERM; windows: " << j.WindowTitles();
  }
}

// A project file whose name begins with "-" opens from the command line; an argument that is
// neither a switch nor a file is named in a box that says how to open such a file.
TEST(StartJourney, ADashNamedProjectOpensAndAnUnknownSwitchIsNamed) {
  Journey j("DrainWright", {"-nosuch"}, Journey::English, "unknown-switch");
  dw::test::ShownWindow box = j.WaitFor([&](const dw::test::ShownWindow& w) { return w.width < 900; }, 180s);
  ASSERT_TRUE(box) << "no message box; windows: " << j.WindowTitles() << "\n" << j.Stderr();
  j.Screenshot("unknown");
  const std::string text = j.MessageBoxText(box);
  EXPECT_NE(text.find("\"-nosuch\" on the command line is no option of DrainWright"), std::string::npos) << text;
  EXPECT_NE(text.find("\"-- -nosuch\" or \"./-nosuch\""), std::string::npos) << text;
  j.Focus(box);
  j.Keys("Return");
  j.Until([&] { return !j.Refresh(box); }, "", 10s);
  ASSERT_TRUE(j.WaitForMainWindow(60s)) << j.WindowTitles();
  j.Signal(SIGTERM);
  ASSERT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();

  // Started in the folder of the file, as from a terminal there: the name is the file's.
  const std::filesystem::path dashed = j.Home() / "-dash.hxx";
  std::filesystem::copy_file(std::filesystem::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx", dashed);
  const std::string inFolder = "cd '" + j.Home().string() + "' && exec \"$0\" \"$@\"";
  Journey k("/bin/sh", {"-c", inFolder, Journey::ProgramFolder() + "/DrainWright", "-dash.hxx"}, Journey::Japanese,
            "dash", j.SameUserFolder());
  const dw::test::ShownWindow main = k.WaitForMainWindow(180s);
  ASSERT_TRUE(main) << k.WindowTitles() << k.Stderr();
  // The title names the project's web (the program alone is "DRAIN WRIGHT").
  const dw::test::ShownWindow opened = k.WaitForWindow("(Sanitary) - DRAIN WRIGHT", 60s);
  k.Screenshot("opened");
  EXPECT_TRUE(opened) << "the project did not open; windows: " << k.WindowTitles();
  // Its open converted older data: the end asks to save, and a second end goes unasked.
  k.Signal(SIGTERM);
  EXPECT_TRUE(k.WaitFor([&](const dw::test::ShownWindow& w) { return w.width < 900; }, 30s)) << k.WindowTitles();
  k.Signal(SIGTERM);
  EXPECT_TRUE(k.WaitForExit(30s)) << k.WindowTitles();
  EXPECT_EQ(dw::test::ReadWholeFile(std::filesystem::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx"),
            dw::test::ReadWholeFile(dashed));
}

// A named pipe given as the project: the window comes with a box naming the file and what it is
// (the reader never waits on the pipe), and the lock taken for the open goes with the failed open.
TEST(StartJourney, ANamedPipeGivenAsTheProjectIsNamedAndLeavesNoLock) {
  const std::filesystem::path folder = dw::test::ShortScratchFolder();
  const std::filesystem::path pipe = folder / "pipe.hxx";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  for (Journey::Language language : {Journey::Japanese, Journey::English}) {
    SCOPED_TRACE(language == Journey::Japanese ? "ja" : "en");
    Journey j("DrainWright", {pipe.string()}, language, language == Journey::Japanese ? "pipe-ja" : "pipe-en");
    dw::test::ShownWindow box = j.WaitFor([&](const dw::test::ShownWindow& w) { return w.width < 900; }, 180s);
    ASSERT_TRUE(box) << "no message box; windows: " << j.WindowTitles() << "\n" << j.Stderr();
    j.Screenshot("pipe");
    const std::string text = j.MessageBoxText(box);
    EXPECT_NE(text.find(pipe.string()), std::string::npos) << text;
    EXPECT_NE(text.find(language == Journey::Japanese ? "名前付きパイプ" : "is a named pipe, not a project file"),
              std::string::npos)
        << text;
    j.Focus(box);
    j.Keys("Return");
    j.Until([&] { return !j.Refresh(box); }, "", 10s);
    EXPECT_FALSE(j.Refresh(box)) << "the box stayed after Return";
    ASSERT_TRUE(j.WaitForMainWindow(60s)) << j.WindowTitles();
    EXPECT_TRUE(j.Alive());
    // Nothing beside the pipe: no lock, no backup, no temporary.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"pipe.hxx"});
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
  std::filesystem::remove_all(folder);
}

// Names as this system makes them: a backslash, a Latin-1 byte, a Shift-JIS name. Each opens
// from the command line (the title names the project's web) and is locked while open; one
// marked write-protected opens read-only, its title saying so, and takes no lock.
TEST(StartJourney, OddNamesOpenAndAWriteProtectedProjectOpensReadOnly) {
  const std::filesystem::path folder = dw::test::ShortScratchFolder();
  const std::filesystem::path fixture = std::filesystem::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx";
  struct Case {
    std::string name;
    bool writeProtected;
  };
  for (const Case& c : {Case{"north\\south.hxx", false}, Case{"caf\xE9.hxx", false}, Case{"\x89\xBA\x90\x85.hxx", true}}) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path project = folder / c.name;
    std::filesystem::copy_file(fixture, project);
    if (c.writeProtected) std::filesystem::permissions(project, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    Journey j("DrainWright", {project.string()}, Journey::English, c.writeProtected ? "odd-protected" : "odd");
    ASSERT_TRUE(j.WaitForMainWindow(180s)) << j.WindowTitles() << j.Stderr();
    const dw::test::ShownWindow opened = j.WaitForWindow("(Sanitary) - DRAIN WRIGHT", 60s);
    EXPECT_TRUE(opened) << "the project did not open; windows: " << j.WindowTitles() << j.Stderr();
    const std::filesystem::path lock = folder / (".~lock." + c.name + "#");
    if (c.writeProtected) {
      EXPECT_TRUE(j.WaitForWindow("[Read-Only]", 20s)) << j.WindowTitles();
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(lock)));
    } else {
      EXPECT_FALSE(j.WaitForWindow("[Read-Only]", 1s)) << j.WindowTitles();
      EXPECT_TRUE(j.WaitForPath(lock, true, 30s)) << "no lock beside " << c.name;
    }
    // The opened older data asks to be saved at the end: answered No, the program ends.
    j.Signal(SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (j.Alive() && std::chrono::steady_clock::now() < deadline) {
      if (const dw::test::ShownWindow box = dw::test::WaitForOwnBox(j, "DrainWright", 2s)) j.Answer(box, "n", 10s);
    }
    EXPECT_TRUE(j.WaitForExit(10s)) << j.WindowTitles();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(lock))) << "the lock stayed";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace start_journey_test
