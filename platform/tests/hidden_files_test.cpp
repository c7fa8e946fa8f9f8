// The one rule of the writers' hidden names and the sweep of what ended runs left: by name and
// key, by kind, by account, by machine and by process, at a write into the folder and at a
// program's start.
#include "platform/files/hidden_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sysinfo/machine_key.h"

namespace dw::platform::files {
namespace {

namespace fs = std::filesystem;

// Another machine's part of a name of the rule.
const std::string kFarMachine = "0123456789abcdef";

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
    m_dead = ended;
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
  // A name of the rule: of this machine unless told.
  static std::string Of(const std::string& key, long pid, const std::string& tail, const std::string& machine = HiddenMachine()) {
    return HiddenEntryName(key, machine, pid, tail);
  }

  fs::path m_folder;
  long m_dead = 0;
};

// Read from the right, whatever dots the visible name holds; the machine and the process both.
TEST_F(HiddenFiles, TheRuleReadsTheKeyMachineProcessAndKindOfEveryWritersName) {
  struct Case {
    std::string name;
    long pid;
    std::string key;
    HiddenKind kind;
  } cases[] = {
      {"." "p.hxx." + kFarMachine + "-123.abcdefghij.tmp", 123, "p.hxx", HiddenKind::Temporary},
      {".p.bak." + kFarMachine + "-123.link", 123, "p.bak", HiddenKind::Link},
      {".plan.sfc." + kFarMachine + "-77.0a1b2c3d4e.work", 77, "plan.sfc", HiddenKind::WorkFolder},
      {".a.5.b." + kFarMachine + "-456.w1.tmp", 456, "a.5.b", HiddenKind::Temporary},  // digits between dots of its own
      // Of no rule: an earlier version's form (no machine), and a person's names like it.
      {".p.hxx.123.abcdefghij.tmp", 0, "", HiddenKind::Temporary},
      {".budget.2024.link", 0, "", HiddenKind::Temporary},
      {".thesis.tex.99999.draft.tmp", 0, "", HiddenKind::Temporary},
      {".p.hxx." + kFarMachine + "-123.tmp", 0, "", HiddenKind::Temporary},         // no tag
      {"p.hxx." + kFarMachine + "-123.abc.tmp", 0, "", HiddenKind::Temporary},      // not hidden
      {"." + kFarMachine + "-123.abc.tmp", 0, "", HiddenKind::Temporary},           // no key
      {".p.bak." + kFarMachine + "-123.links", 0, "", HiddenKind::Temporary},
      {".p.bak." + kFarMachine + "-x123.link", 0, "", HiddenKind::Temporary},
      {".p.bak.0123456789ABCDEF-123.link", 0, "", HiddenKind::Temporary},    // not the machine's digits
      {".p.bak.0123456789abcde-123.link", 0, "", HiddenKind::Temporary},     // one digit short
      {".p.hxx." + kFarMachine + "-1234567890.abc.tmp", 0, "", HiddenKind::Temporary},  // more digits than an id has
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HiddenEntry entry;
    EXPECT_EQ(ParseHiddenEntry(c.name, entry), c.pid != 0);
    EXPECT_EQ(HiddenEntryOwner(c.name), c.pid);
    if (c.pid == 0) continue;
    EXPECT_EQ(entry.key, c.key);
    EXPECT_EQ(entry.machine, kFarMachine);
    EXPECT_EQ(entry.kind, c.kind);
  }
  // What this process makes carries this machine and this process, and fits a file name for any
  // visible name.
  for (const std::string& visible : {std::string("plan.dxf"), std::string(255, 'n')}) {
    const std::string made = HiddenEntryPath(m_folder, HiddenKeyOf(visible), RandomHiddenTag(), HiddenKind::Temporary).filename();
    HiddenEntry entry;
    ASSERT_TRUE(ParseHiddenEntry(made, entry)) << made;
    EXPECT_EQ(entry.pid, ::getpid());
    EXPECT_EQ(entry.machine, HiddenMachine());
    EXPECT_EQ(entry.key, HiddenKeyOf(visible));
    EXPECT_LE(made.size(), 255u);
  }
  EXPECT_EQ(HiddenKeyOf(std::string(300, 'n')), HiddenKeyOf("/some/folder/" + std::string(300, 'n')));
  EXPECT_NE(HiddenKeyOf(std::string(300, 'n')), HiddenKeyOf(std::string(299, 'n') + "m"));
}

// A sweep for one file of one writer: of everything in the folder, only the entries of the rule
// for that file, of this account, of this machine whose process has ended, or of another machine
// unchanged for a day, go; a person's names like them, another file's, another account's, a live
// process's, another machine's young or still under way, a link or a folder named like a file, a
// work folder holding anything but the writer's file, all stay.
TEST_F(HiddenFiles, TheSweepRemovesOnlyLeftoversOfItsOwnFileAccountAndMachine) {
  const long self = ::getpid(), parent = ::getppid();
  const std::string key = "plan.dxf";
  Make(key);
  enum Make { File, Symlink, Folder, WorkWithItsFile, WorkOpenToOthers, WorkWithPhoto, WorkWithFolder, SecondName, OnlyName };
  struct Case {
    const char* what;
    std::string name;
    Make make;
    bool gone;     // gone at the sweep now
    bool goneDay;  // gone at a sweep a day later (as the other machine's age is judged)
  };
  const std::vector<Case> cases = {
      {"this machine's ended temporary", Of(key, m_dead, "abcdefghij.tmp"), File, true, true},
      {"this machine's ended counter temporary", Of(key, m_dead, "w3.tmp"), File, true, true},
      {"this machine's ended second name", Of(key, m_dead, "link"), SecondName, true, true},
      {"this machine's ended work folder", Of(key, m_dead, "a1b2.work"), WorkWithItsFile, true, true},
      {"this process's temporary", Of(key, self, "abcdefghij.tmp"), File, false, false},
      {"a live process's second name", Of(key, parent, "link"), SecondName, false, false},
      {"another file's leftover", Of("other.dxf", m_dead, "abcdefghij.tmp"), File, false, false},
      {"a longer file's leftover", Of("plan.dxf.bak", m_dead, "abcdefghij.tmp"), File, false, false},
      {"a person's second name", ".budget.2024.link", File, false, false},
      {"a person's draft", ".thesis.tex.99999.draft.tmp", File, false, false},
      {"a name of the earlier form", "." + key + "." + std::to_string(m_dead) + ".abcdefghij.tmp", File, false, false},
      {"a link named as a temporary", Of(key, m_dead, "sym.tmp"), Symlink, false, false},
      {"a folder named as a temporary", Of(key, m_dead, "dir.tmp"), Folder, false, false},
      {"a link named as a second name", Of(key, m_dead, "link", "1111111111111111"), Symlink, false, false},
      {"a work folder with a photo in it", Of(key, m_dead, "c3d4.work"), WorkWithPhoto, false, false},
      {"a work folder open to others", Of(key, m_dead, "a0b0.work"), WorkOpenToOthers, false, false},
      {"a work folder with a folder in it", Of(key, m_dead, "e5f6.work"), WorkWithFolder, false, false},
      {"another machine's temporary", Of(key, m_dead, "abcdefghij.tmp", kFarMachine), File, false, true},
      {"another machine's live-looking temporary", Of(key, self, "abcdefghij.tmp", kFarMachine), File, false, true},
      {"another machine's work folder", Of(key, m_dead, "a1b2.work", kFarMachine), WorkWithItsFile, false, true},
      {"another machine's only name of a file", Of(key, m_dead, "link", kFarMachine), OnlyName, false, true},
      {"another machine's second name of a file still named", Of(key, m_dead, "link", "2222222222222222"), SecondName,
       false, false},
  };
  auto makeAll = [&] {
    for (const Case& c : cases) {
      const fs::path path = m_folder / c.name;
      switch (c.make) {
        case File: std::ofstream(path) << "left"; break;
        case Symlink: fs::create_symlink("/etc/hostname", path); break;
        case Folder: fs::create_directory(path); break;
        case WorkWithItsFile:
        case WorkOpenToOthers:
        case WorkWithPhoto:
        case WorkWithFolder:
          fs::create_directory(path);
          fs::permissions(path, c.make == WorkOpenToOthers ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                                            : fs::perms::owner_all);
          if (c.make == WorkWithItsFile || c.make == WorkOpenToOthers) {
            std::ofstream(path / "work.dxf") << "part";
            std::ofstream(path / "tmp.Ab12Cd34Ef") << "the writer's own temporary";
          }
          if (c.make == WorkWithPhoto) std::ofstream(path / "holiday.jpg") << "photo";
          if (c.make == WorkWithFolder) fs::create_directory(path / "inner");
          break;
        case SecondName: fs::create_hard_link(m_folder / key, path); break;
        case OnlyName:
          std::ofstream(m_folder / "gone-name") << "old bytes";
          fs::create_hard_link(m_folder / "gone-name", path);
          fs::remove(m_folder / "gone-name");
          break;
      }
    }
  };
  for (const bool dayLater : {false, true}) {
    SCOPED_TRACE(dayLater ? "a day later" : "now");
    for (const auto& entry : fs::directory_iterator(m_folder))
      if (entry.path().filename() != key) fs::remove_all(entry.path());
    makeAll();
    const std::time_t at = std::time(nullptr) + (dayLater ? 25 * 60 * 60 : 0);
    int gone = 0;
    for (const Case& c : cases) gone += dayLater ? c.goneDay : c.gone;
    EXPECT_EQ(SweepHiddenLeftovers(m_folder, key, at), gone);
    for (const Case& c : cases)
      EXPECT_EQ(!fs::exists(fs::symlink_status(m_folder / c.name)), dayLater ? c.goneDay : c.gone) << c.what;
    EXPECT_EQ(fs::read_symlink(m_folder / Of(key, m_dead, "sym.tmp")), "/etc/hostname");
    EXPECT_TRUE(fs::exists(m_folder / Of(key, m_dead, "c3d4.work") / "holiday.jpg"));
    EXPECT_EQ(fs::file_size(m_folder / key), 4u) << "the file itself stays";
  }
}

// Another account's entries are its own: not even an ended one of this machine goes.
TEST_F(HiddenFiles, AnotherAccountsLeftoverStays) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another account needs root";
  const std::string theirs = Of("plan.dxf", m_dead, "abcdefghij.tmp");
  const std::string folder = Of("plan.dxf", m_dead, "a1.work");
  Make(theirs);
  fs::create_directory(m_folder / folder);
  fs::permissions(m_folder / folder, fs::perms::owner_all);
  std::ofstream(m_folder / folder / "work.dxf") << "part";
  ASSERT_EQ(::lchown((m_folder / theirs).c_str(), 4242, 4242), 0);
  ASSERT_EQ(::lchown((m_folder / folder / "work.dxf").c_str(), 4242, 4242), 0);
  EXPECT_EQ(SweepHiddenLeftovers(m_folder, "plan.dxf", std::time(nullptr) + 25 * 60 * 60), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{folder, theirs}));
}

// A writer lists a folder once in a run: the first hidden entry it makes for a file removes what
// ended runs left for that file; another file's leftovers of that listing go at that file's
// first write; what is left after the listing waits for the next start's sweep.
TEST_F(HiddenFiles, AWriterListsTheFolderOnceARunAndSweepsEachFileAtItsFirstWrite) {
  const pid_t writer = ::fork();
  if (writer == 0) {
    int bad = 0;
    Make(Of("a.dxf", m_dead, "x1.tmp"));
    Make(Of("b.dxf", m_dead, "x1.tmp"));
    if (ReadyForHiddenEntries(m_folder, "a.dxf") != 1) bad |= 1;
    if (fs::exists(m_folder / Of("a.dxf", m_dead, "x1.tmp"))) bad |= 2;
    if (!fs::exists(m_folder / Of("b.dxf", m_dead, "x1.tmp"))) bad |= 4;
    // Made after the listing: no later write of this run looks for it.
    Make(Of("c.dxf", m_dead, "x1.tmp"));
    Make(Of("a.dxf", m_dead, "x2.tmp"));
    if (HiddenEntryPath(m_folder, "b.dxf", "y", HiddenKind::Temporary).empty()) bad |= 8;
    if (fs::exists(m_folder / Of("b.dxf", m_dead, "x1.tmp"))) bad |= 16;
    if (ReadyForHiddenEntries(m_folder, "c.dxf") != 0 || ReadyForHiddenEntries(m_folder, "a.dxf") != 0) bad |= 32;
    ::_exit(bad);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{Of("a.dxf", m_dead, "x2.tmp"), Of("c.dxf", m_dead, "x1.tmp")}));
}

// A run that is killed after it made its hidden entries leaves the folder noted: the next start's
// sweep empties it of that run's entries, once, and forgets the note; a live run's folder is not
// swept, another run's leftovers in it stay for their own file's writer, and another machine's
// note is left to that machine.
TEST_F(HiddenFiles, TheNextStartSweepsTheEntriesOfRunsThatEnded) {
  // The notes of this test's own (no other test's start sweeps them), beside its settings.
  const fs::path home = m_folder.string() + ".home";
  const char* was = std::getenv("DW_CONFIG_HOME");
  const std::string earlier = was != nullptr ? was : "";
  ::setenv("DW_CONFIG_HOME", home.c_str(), 1);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t writer = ::fork();
  if (writer == 0) {
    std::ofstream(HiddenEntryPath(m_folder, "plan.dxf", "abc", HiddenKind::Temporary)) << "part";
    const fs::path work = HiddenEntryPath(m_folder, "plan.sfc", "def", HiddenKind::WorkFolder);
    fs::create_directory(work);
    fs::permissions(work, fs::perms::owner_all);
    std::ofstream(work / "work.sfc") << "part";
    (void)!::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  const std::string another = Of("plan.dxf", m_dead, "zzz.tmp");
  Make(another);
  const fs::path farNote = home / "hidden-notes" / (kFarMachine + "-" + std::to_string(m_dead) + ".folders");
  std::ofstream(farNote) << m_folder.string() << "\n";
  const std::vector<std::string> left = {Of("plan.dxf", writer, "abc.tmp"), Of("plan.sfc", writer, "def.work"), another};
  auto sorted = [](std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
  };
  SweepFoldersOfEndedRuns();
  EXPECT_EQ(Names(), sorted(left)) << "the run still runs";
  ::kill(writer, SIGKILL);
  ::waitpid(writer, nullptr, 0);
  EXPECT_EQ(SweepFoldersOfEndedRuns(), 2);
  EXPECT_EQ(Names(), std::vector<std::string>{another});
  EXPECT_TRUE(fs::exists(farNote));
  // The note is gone with the sweep: an entry made after it is no longer looked for at a start.
  const std::string late = Of("late.dxf", writer, "x.tmp");
  Make(late);
  SweepFoldersOfEndedRuns();
  EXPECT_EQ(Names(), sorted({another, late}));
  EXPECT_EQ(SweepHiddenLeftovers(m_folder, "late.dxf"), 1) << "the next write's sweep takes it";
  struct stat notes {};
  ASSERT_EQ(::lstat((home / "hidden-notes").c_str(), &notes), 0);
  EXPECT_EQ(notes.st_mode & 0777, 0700u);
  if (was != nullptr) ::setenv("DW_CONFIG_HOME", earlier.c_str(), 1);
  else ::unsetenv("DW_CONFIG_HOME");
  fs::remove_all(home);
}

// The machine's key: the same for one machine id however it is written, another for another id,
// none for a text that is no id; the id itself is not in it.
TEST(MachineKey, IsOneMachinesOwnAndTellsNothingOfItsId) {
  const std::string id = "4f1c9a0b2d3e4f5a6b7c8d9e0f1a2b3c";
  const std::string key = sysinfo::MachineKeyOf(id + "\n");
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(key, sysinfo::MachineKeyOf("4F1C9A0B2D3E4F5A6B7C8D9E0F1A2B3C"));
  EXPECT_EQ(key, sysinfo::MachineKeyOf("4f1c9a0b-2d3e-4f5a-6b7c-8d9e0f1a2b3c"));  // a boot id's form
  EXPECT_NE(key, sysinfo::MachineKeyOf("4f1c9a0b2d3e4f5a6b7c8d9e0f1a2b3d"));
  EXPECT_EQ(key.find(id.substr(0, 8)), std::string::npos);
  for (const char* none : {"", "uninitialized", "00000000000000000000000000000000", "4f1c9a0b2d3e4f5a6b7c8d9e0f1a2b3"})
    EXPECT_EQ(sysinfo::MachineKeyOf(none), "") << none;
  EXPECT_EQ(sysinfo::MachineKey().size(), 32u);
  EXPECT_EQ(HiddenMachine(), sysinfo::MachineKey().substr(0, 16));
  // The hash itself, against the standard's own examples.
  EXPECT_EQ(sysinfo::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sysinfo::Sha256Hex(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  EXPECT_EQ(sysinfo::Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

}  // namespace
}  // namespace dw::platform::files
