// The one rule of the writers' hidden names and the sweep of what ended runs left: by name, by
// kind and by process, at a write into the folder and at a program's start.
#include "platform/files/hidden_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dw::platform::files {
namespace {

namespace fs = std::filesystem;

class HiddenFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() / ("dw-hidden-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    // The id of a process that has ended.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    m_dead = std::to_string(ended);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
  }
  void Make(const std::string& name) { std::ofstream(m_folder / name) << "left"; }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path m_folder;
  std::string m_dead;
};

// Read from the right, whatever dots the visible name holds.
TEST_F(HiddenFiles, TheRuleReadsTheProcessAndKindOfEveryWritersName) {
  struct Case {
    std::string name;
    long pid;
    HiddenKind kind;
  } cases[] = {
      {".p.hxx.123.abcdefghij.tmp", 123, HiddenKind::Temporary},
      {".p.bak.123.link", 123, HiddenKind::Link},
      {".dwwork.77.0a1b2c3d4e.work", 77, HiddenKind::WorkFolder},
      {".web.csv.9.csv0.tmp", 9, HiddenKind::Temporary},
      {".a.5.b.456.w1.tmp", 456, HiddenKind::Temporary},  // a name with digits between dots of its own
      {".p.hxx.abcdefghij.tmp", 0, HiddenKind::Temporary},  // no id
      {".p.hxx.123.tmp", 0, HiddenKind::Temporary},         // no tag
      {"p.hxx.123.abc.tmp", 0, HiddenKind::Temporary},      // not hidden
      {".123.abc.tmp", 0, HiddenKind::Temporary},           // no key
      {".p.bak.123.links", 0, HiddenKind::Temporary},
      {".p.bak.x123.link", 0, HiddenKind::Temporary},
      {".tmpplan.dxf.Ab12Cd", 0, HiddenKind::Temporary},
      {".dwwork-Ab12Cd", 0, HiddenKind::Temporary},
      {".p.hxx.1234567890.abc.tmp", 0, HiddenKind::Temporary},  // more digits than an id has
  };
  for (const Case& c : cases) {
    HiddenKind kind = HiddenKind::Temporary;
    EXPECT_EQ(HiddenEntryOwner(c.name, &kind), c.pid) << c.name;
    if (c.pid != 0) EXPECT_EQ(kind, c.kind) << c.name;
  }
  const fs::path made = HiddenEntryPath(m_folder, "plan.dxf", RandomHiddenTag(), HiddenKind::Temporary);
  EXPECT_EQ(HiddenEntryOwner(made.filename().string()), ::getpid()) << made;
  EXPECT_EQ(HiddenEntryOwner(HiddenEntryPath(m_folder, "x.bak", "", HiddenKind::Link).filename().string()), ::getpid());
}

// Only what an ended run made by the rule goes: a live process's (this one's, its parent's) and
// every other name stay, as do a link or a folder named like a file, and a work folder holding
// anything but files.
TEST_F(HiddenFiles, TheSweepRemovesOnlyWhatEndedRunsLeft) {
  const std::string self = std::to_string(::getpid()), parent = std::to_string(::getppid());
  const std::vector<std::string> stale = {".p.hxx." + m_dead + ".abcdefghij.tmp", ".p.bak." + m_dead + ".link",
                                          ".q.dxf." + m_dead + ".x1.tmp", ".web.csv." + m_dead + ".csv0.tmp"};
  const std::vector<std::string> kept = {".p.hxx." + self + ".abcdefghij.tmp", ".p.bak." + parent + ".link",
                                         "p.hxx", ".p.hxx.abcdefghij.tmp", ".tmpplan.dxf.Ab12Cd", "notes.tmp"};
  for (const std::string& name : stale) Make(name);
  for (const std::string& name : kept) Make(name);
  // Named by the rule but no writer's kind of entry.
  fs::create_symlink("/etc/hostname", m_folder / (".l.dxf." + m_dead + ".x.tmp"));
  fs::create_directory(m_folder / (".d.dxf." + m_dead + ".x.tmp"));
  // Work folders: one with a file (goes), one with a folder in it (stays).
  const fs::path work = m_folder / (".dwwork." + m_dead + ".a1.work");
  fs::create_directory(work);
  std::ofstream(work / "work.sfc") << "part";
  const fs::path deep = m_folder / (".dwwork." + m_dead + ".b2.work");
  fs::create_directories(deep / "inner");
  EXPECT_EQ(SweepHiddenLeftovers(m_folder), 5);
  std::vector<std::string> expected = kept;
  expected.push_back(".l.dxf." + m_dead + ".x.tmp");
  expected.push_back(".d.dxf." + m_dead + ".x.tmp");
  expected.push_back(deep.filename().string());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(fs::read_symlink(m_folder / (".l.dxf." + m_dead + ".x.tmp")), "/etc/hostname");
}

// A run that is killed after it made its hidden entries leaves the folder noted: the next start's
// sweep empties it of them, once, and forgets the note; a live run's folder is not swept.
TEST_F(HiddenFiles, TheNextStartSweepsTheFoldersOfRunsThatEnded) {
  // The notes of this test's own (no other test's start sweeps them), beside its settings.
  const fs::path home = m_folder.string() + ".home";
  const char* was = std::getenv("DW_CONFIG_HOME");
  const std::string earlier = was != nullptr ? was : "";
  ::setenv("DW_CONFIG_HOME", home.c_str(), 1);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t writer = ::fork();
  if (writer == 0) {
    ReadyForHiddenEntries(m_folder);
    std::ofstream(HiddenEntryPath(m_folder, "plan.dxf", "abc", HiddenKind::Temporary)) << "part";
    fs::create_directory(HiddenEntryPath(m_folder, "dwwork", "def", HiddenKind::WorkFolder));
    (void)!::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  const std::string pid = std::to_string(writer);
  const std::vector<std::string> left = {".dwwork." + pid + ".def.work", ".plan.dxf." + pid + ".abc.tmp"};
  SweepFoldersOfEndedRuns();
  EXPECT_EQ(Names(), left) << "the run still runs";
  ::kill(writer, SIGKILL);
  ::waitpid(writer, nullptr, 0);
  SweepFoldersOfEndedRuns();
  EXPECT_EQ(Names(), std::vector<std::string>{});
  // The note is gone with the sweep: an entry made after it is no longer looked for at a start.
  Make(".late.dxf." + pid + ".x.tmp");
  SweepFoldersOfEndedRuns();
  EXPECT_EQ(Names(), std::vector<std::string>{".late.dxf." + pid + ".x.tmp"});
  EXPECT_EQ(SweepHiddenLeftovers(m_folder), 1) << "the next write's sweep takes it";
  struct stat notes {};
  ASSERT_EQ(::lstat((home / "hidden-notes").c_str(), &notes), 0);
  EXPECT_EQ(notes.st_mode & 0777, 0700u);
  if (was != nullptr) ::setenv("DW_CONFIG_HOME", earlier.c_str(), 1);
  else ::unsetenv("DW_CONFIG_HOME");
  fs::remove_all(home);
}

}  // namespace
}  // namespace dw::platform::files
