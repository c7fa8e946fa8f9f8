// A save of a large project killed at any moment of its length, or failing at any of its steps:
// the project is always the old file or the new one, the ".bak" a whole earlier version (the one
// before the old file until the new file stands), and nothing hidden is left once the next save
// has swept what the killed one left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstring>
#include <random>
#include <thread>
#include <tuple>

#include "app/document/doc_strings.h"
#include "app/document/doc_files.h"
#include "app/document/doc_strings.h"
#include "app/document/tests/doc_test_support.h"
#include "base/app/user_interface.h"
#include "keeper/files/atomic_file.h"
#include "test_support/language_scope.h"
#include "test_support/lock_lines.h"
#include "test_support/scoped_env.h"
#include "platform/files/hidden_files.h"
#include "test_support/file_call_faults.h"
#include "platform/sysinfo/machine_key.h"
#include "test_support/file_call_kills.h"

namespace dw::doc::test {
namespace {

constexpr std::time_t kStamp = 1798761599;

using dw::test::BootIdHere;

std::string StartOf(pid_t pid) { return dw::test::ProcessStartOf(pid); }

void WriteLargeFixture(const fs::path& file, int spans) {
  CObjectManager store;
  BuildTwoWebProject(store, 16, 11);
  int32_t id = 200;
  int32_t previous = id++;
  Add<CNode>(store, previous)->WriteSubAttribute(L"nodename", L"人孔0");
  for (int i = 1; i <= spans; ++i) {
    const int32_t node = id++;
    CNode* n = Add<CNode>(store, node);
    n->WriteSubAttribute(L"nodename", L"人孔" + std::to_wstring(i));
    n->WriteSubAttribute(L"nodenote", L"第" + std::to_wstring(i) + L"号 マンホール 設置予定");
    CSpan* s = Add<CSpan>(store, id++, static_cast<uint32_t>(previous), static_cast<uint32_t>(node), 103u);
    s->WriteSubAttribute(L"splength", std::to_wstring(10 + i % 37) + L".250");
    s->WriteSubAttribute(L"spnote", L"区間 " + std::to_wstring(i));
    previous = node;
  }
  store.SetCurrentObjectId(id - 1);
  std::wstring error;
  ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(file), 16, error)) << U8(error);
}

class SaveSteps : public DocumentOverFiles {
 protected:
  void SetUp() override {
    m_folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path cache = dw::test::FreshFolder(m_folder.string() + ".cache");
    UseCache(cache);
    m_settings.autoSave = false;
  }

  // Opens the project of `spans` spans and saves its three versions: the earlier backup (Z),
  // the file before the save (A) and the file the save writes (B, left in the store).
  void MakeVersions(int spans) {
    const fs::path seed = m_folder / "seed.hxx";
    WriteLargeFixture(seed, spans);
    m_doc = std::make_unique<CHxDoc>(m_settings, &m_window, [] { return kStamp; });
    ASSERT_TRUE(m_doc->Files().OnOpenDocument(TextFromPath(seed)));
    for (auto [name, bytes] : {std::pair{L"版Z", &m_z}, std::pair{L"版A", &m_a}, std::pair{L"版B", &m_b}}) {
      Project()->WriteSubAttribute(L"prjname", name);
      ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(Target()), false));
      *bytes = ReadWholeFile(Target());
    }
    fs::remove(seed);
    ASSERT_NE(m_a, m_b);
    ASSERT_NE(m_z, m_a);
  }
  CPipeObject* Project() { return m_doc->GetObjectManager()->GetProjectObjectOriginal(); }
  fs::path Target() const { return m_folder / "p.hxx"; }
  fs::path Bak() const { return m_folder / "p.bak"; }

  // The files before each save: the project A and its backup Z, nothing else. A is the
  // document's own save (the file it holds, whose bytes its backup keeps); the store then holds B
  // again, which the next save writes. A question a save asks is answered Yes.
  void Reset() {
    for (const auto& entry : fs::directory_iterator(m_folder)) fs::remove(entry.path());
    m_ui.messageAnswers.assign(1, MsgResult::Yes);
    Project()->WriteSubAttribute(L"prjname", L"版A");
    ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(Target()), false));
    ASSERT_TRUE(m_a == ReadWholeFile(Target())) << "the document's save of A wrote other bytes";
    WriteWholeFile(Bak(), m_z);
    Project()->WriteSubAttribute(L"prjname", L"版B");
    m_doc->SetModifiedFlag();
    m_ui.messageAnswers.assign(1, MsgResult::Yes);
    m_ui.shownMessages.clear();
  }
  // The messages shown other than that question.
  std::vector<CScriptedUserInterface::Shown> Errors() const {
    std::vector<CScriptedUserInterface::Shown> shown;
    for (const auto& m : m_ui.shownMessages)
      if (m.buttons != MsgButtons::YesNo) shown.push_back(m);
    return shown;
  }

  // The files after a save that ended or was stopped: "old" or "new", or what is wrong.
  std::string Judge() {
    const std::string project = ReadWholeFile(Target());
    const std::string bak = fs::exists(Bak()) ? ReadWholeFile(Bak()) : std::string();
    if (project == m_a) return bak == m_z ? "old" : "old project, backup " + Name(bak);
    if (project == m_b) return bak == m_a || bak == m_z ? "new" : "new project, backup " + Name(bak);
    return "project " + Name(project);
  }
  std::string Name(const std::string& bytes) const {
    if (bytes == m_z) return "Z";
    if (bytes == m_a) return "A";
    if (bytes == m_b) return "B";
    return "broken (" + std::to_string(bytes.size()) + " bytes)";
  }

  fs::path m_folder;
  std::string m_z, m_a, m_b;
};

// The number of the seam's steps a whole save of B takes, and how long it takes, in a child.
struct SaveRun {
  int status = 0;
  int steps = 0;
  std::chrono::microseconds took{};
};

TEST_F(SaveSteps, KilledAtAnyMomentKeepsProjectAndBackupWhole) {
  // About 1.5 MB in UTF-16.
  MakeVersions(3000);
  const fs::path target = Target();

  // A child that saves B with the seam counting its steps, and is killed at step `killAt` (0:
  // never, it writes the count to the pipe and ends).
  auto runChild = [&](int killAt, int toParent) {
    static CDocFileSystem counting;
    static int seen = 0;
    static int stopAt = 0;
    seen = 0;
    stopAt = killAt;
    counting.m_fault = [](FsStep) {
      if (++seen == stopAt) ::raise(SIGKILL);
      return 0;
    };
    SetDocFileSystem(&counting);
    const bool saved = m_doc->Files().SaveProjectFile(TextFromPath(target), true);
    if (toParent >= 0) (void)!::write(toParent, &seen, sizeof seen);
    ::_exit(saved ? 0 : 1);
  };
  const auto testStart = std::chrono::steady_clock::now();
  auto fork = [&](int killAt, int toParent) {
    const pid_t child = ::fork();
    if (child == 0) runChild(killAt, toParent);
    return child;
  };

  // The whole save once: its steps and its length.
  Reset();
  int channel[2];
  ASSERT_EQ(0, ::pipe(channel));
  const auto start = std::chrono::steady_clock::now();
  const pid_t whole = fork(0, channel[1]);
  ASSERT_GT(whole, 0);
  int status = 0;
  ::waitpid(whole, &status, 0);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  int steps = 0;
  ASSERT_EQ(static_cast<ssize_t>(sizeof steps), ::read(channel[0], &steps, sizeof steps));
  ::close(channel[0]);
  ::close(channel[1]);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ("new", Judge());
  EXPECT_EQ(m_a, ReadWholeFile(Bak()));
  EXPECT_EQ((std::vector<std::string>{"p.bak", "p.hxx"}), Listing(m_folder));
  ASSERT_GT(steps, 20);
  std::printf("a whole save: %d steps, %lld ms, %zu bytes\n", steps, static_cast<long long>(took.count() / 1000),
              m_b.size());

  // What a kill costs apart from the save: a child killed at the first step.
  {
    Reset();
    const auto forkStart = std::chrono::steady_clock::now();
    const pid_t first = fork(1, -1);
    ASSERT_GT(first, 0);
    ::waitpid(first, nullptr, 0);
    std::printf("a child killed at its first step: %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - forkStart).count()));
  }

  // The moments: every one of the last steps (the commit's), spread ones over the whole length,
  // and kills by time at random over the save's length and a tenth beyond it.
  std::mt19937 random(152);
  std::vector<int> atSteps;
  for (int s = std::max(1, steps - 12); s <= steps; ++s) atSteps.push_back(s);
  std::uniform_int_distribution<int> anyStep(1, steps);
  std::uniform_int_distribution<int> lastTenth(steps - steps / 10, steps);
  for (int i = 0; i < 60; ++i) atSteps.push_back(anyStep(random));
  for (int i = 0; i < 40; ++i) atSteps.push_back(lastTenth(random));
  std::uniform_int_distribution<long long> anyTime(0, took.count() * 11 / 10);
  std::vector<long long> atTimes;
  for (int i = 0; i < 100; ++i) atTimes.push_back(anyTime(random));

  std::map<std::string, int> outcomes;
  std::map<std::string, int> leftBehind;
  auto judgeKill = [&](pid_t child, const std::string& moment) {
    int childStatus = 0;
    ::waitpid(child, &childStatus, 0);
    const std::string verdict = Judge();
    EXPECT_TRUE(verdict == "old" || verdict == "new") << moment << ": " << verdict;
    outcomes[WIFSIGNALED(childStatus) ? verdict : verdict + " (save ended)"]++;
    // What a killed save may leave: its hidden names, which carry its id; the next save's sweep
    // removes them.
    const std::string pid = std::to_string(child);
    for (const std::string& name : Listing(m_folder)) {
      if (name == "p.hxx" || name == "p.bak") continue;
      dw::platform::files::HiddenEntry hidden;
      const bool ours = dw::platform::files::ParseHiddenEntry(name, hidden) && hidden.pid == child &&
                        hidden.machine == dw::platform::files::HiddenMachine() &&
                        (hidden.key == "p.hxx" || (hidden.key == "p.bak" && hidden.kind == dw::platform::files::HiddenKind::Link));
      EXPECT_TRUE(ours) << moment << ": " << name;
      leftBehind[name.ends_with(".link") ? "backup link" : "temporary file"]++;
    }
    RemoveStaleHiddenFiles(target);
    RemoveStaleHiddenFiles(Bak());
    EXPECT_EQ((std::vector<std::string>{"p.bak", "p.hxx"}), Listing(m_folder)) << moment;
  };
  for (int at : atSteps) {
    Reset();
    const pid_t child = fork(at, -1);
    ASSERT_GT(child, 0);
    judgeKill(child, "step " + std::to_string(at));
  }
  for (long long at : atTimes) {
    Reset();
    const pid_t child = fork(0, -1);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(at));
    ::kill(child, SIGKILL);
    judgeKill(child, "after " + std::to_string(at) + " us");
  }
  for (const auto& [verdict, count] : outcomes) std::printf("  %-22s %d\n", verdict.c_str(), count);
  for (const auto& [what, count] : leftBehind) std::printf("  left behind: %s %d\n", what.c_str(), count);
  std::printf("%zu kills in %lld s\n", atSteps.size() + atTimes.size(),
              static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::steady_clock::now() - testStart).count()));
  // Both ends were reached: kills before the rename and after it.
  EXPECT_GT(outcomes["old"], 0);
  EXPECT_GT(outcomes["new"], 0);
}

// The backup's second name made with a real link call that fails: a file system without second
// names (EXDEV, EPERM) has the bytes read copied instead, silently; a failing one (EIO, ENOSPC) is
// told, the project saved and the ".bak" left the version before.
TEST_F(SaveSteps, ABackupLinkThatFailsIsCopiedWhereNoLinksAreAndToldWhereTheDiskFails) {
  MakeVersions(10);
  struct Case {
    const char* what;
    int error;
    bool told;
  };
  const Case cases[] = {
      {"no second names here", EXDEV, false},
      {"links refused", EPERM, false},
      {"a failing disk", EIO, true},
      {"a full disk", ENOSPC, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    m_window.lines.clear();
    const dw::test::FaultRun run = dw::test::RunWithFailingCall(
        [&] {
          const bool saved = m_doc->Files().SaveProjectFile(TextFromPath(Target()), true);
          std::string said = saved ? "saved" : "refused";
          for (const auto& line : m_window.lines) said += "\n" + U8(line.text);
          return said;
        },
        {SYS_linkat, c.error, dw::test::LinkNamed(".link")});
    if (!run.traced) GTEST_SKIP() << "this system does not let a process trace its child";
    ASSERT_EQ(1, run.failed) << run.said;
    EXPECT_EQ(0u, run.said.rfind("saved", 0)) << run.said;
    EXPECT_TRUE(m_b == ReadWholeFile(Target())) << "not saved";
    const std::string reason = std::strerror(c.error);
    if (c.told) {
      EXPECT_NE(std::string::npos, run.said.find(Bak().string())) << run.said;
      EXPECT_NE(std::string::npos, run.said.find(reason)) << run.said;
      EXPECT_TRUE(m_z == ReadWholeFile(Bak())) << "the backup is not the version before";
    } else {
      EXPECT_EQ("saved", run.said);
      EXPECT_TRUE(m_a == ReadWholeFile(Bak())) << "the backup is not the file read";
    }
    EXPECT_EQ((std::vector<std::string>{"p.bak", "p.hxx"}), Listing(m_folder));
  }
}

// What a save could not keep of the replaced file's rules, and a folder it could not flush, is
// said in the pane once the project is saved; a mode it could not give to a 0600 project stops
// the save before the rename, the project and its backup as they were and as private.
TEST_F(SaveSteps, ARuleTheNewFileCouldNotKeepIsSaidAndAModeItCouldNotGiveStopsTheSave) {
  MakeVersions(10);
  struct Case {
    const char* what;
    long call;
    bool folderOnly;
    bool saved;
    const char* said;
  };
  const Case cases[] = {
      {"its group refused", SYS_fchown, false, true,
       "p.hxx was saved, but could not keep every rule of the file it replaced: the group users could not be given "
       "to the new file (Input/output error), so the new file's group has no access to it."},
      {"its folder not flushed", SYS_fsync, true, true, "could not be written to the disk (Input/output error)"},
      {"its mode refused", SYS_fchmod, false, false, "the mode 0600 could not be given to the new file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    ASSERT_EQ(0, ::chown(Target().c_str(), static_cast<uid_t>(-1), 100));
    ASSERT_EQ(0, ::chmod(Target().c_str(), 0600));
    m_window.lines.clear();
    m_ui.shownMessages.clear();
    dw::test::CallFault fault{c.call, EIO, nullptr};
    if (c.folderOnly) fault.picks = dw::test::OnFolderDescriptor;
    const dw::test::FaultRun run = dw::test::RunWithFailingCall(
        [&] {
          ::umask(022);
          const bool saved = m_doc->Files().SaveProjectFile(TextFromPath(Target()), true);
          std::string said = saved ? "saved" : "refused";
          for (const auto& line : m_window.lines) said += "\n" + U8(line.text);
          for (const auto& shown : m_ui.shownMessages) said += "\n" + U8(shown.text);
          return said;
        },
        fault);
    if (!run.traced) GTEST_SKIP() << "this system does not let a process trace its child";
    ASSERT_GE(run.failed, 1) << run.said;
    EXPECT_EQ(0u, run.said.rfind(c.saved ? "saved" : "refused", 0)) << run.said;
    EXPECT_NE(std::string::npos, run.said.find(c.said)) << run.said;
    EXPECT_TRUE((c.saved ? m_b : m_a) == ReadWholeFile(Target()));
    EXPECT_TRUE((c.saved ? m_a : m_z) == ReadWholeFile(Bak()));
    struct stat st {};
    ASSERT_EQ(0, ::stat(Target().c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 07777);
    EXPECT_EQ((std::vector<std::string>{"p.bak", "p.hxx"}), Listing(m_folder));
  }
}

TEST_F(SaveSteps, EachFailingStepKeepsProjectAndBackup) {
  MakeVersions(40);
  struct Case {
    const char* name;
    FsStep step;
    int error;
    bool saved;  // the save goes on without its backup
  };
  const Case cases[] = {
      {"full disk while writing", FsStep::Write, ENOSPC, false},
      {"full disk at the commit", FsStep::Commit, ENOSPC, false},
      {"disk error at the commit", FsStep::Commit, EIO, false},
      {"no room for the backup", FsStep::Backup, ENOSPC, true},
      {"rename refused", FsStep::Replace, EPERM, false},
      {"read-only folder at the rename", FsStep::Replace, EROFS, false},
      {"backup rename refused", FsStep::BackupName, EACCES, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    m_window.lines.clear();
    m_doc->SetModifiedFlag();
    {
      CFaultScope faults;
      faults.FileSystem().m_fault = [&](FsStep step) { return step == c.step ? c.error : 0; };
      EXPECT_EQ(c.saved, m_doc->Files().SaveProjectFile(TextFromPath(Target()), true));
    }
    const std::wstring reason = platform::text::FromUtf8(std::strerror(c.error));
    EXPECT_EQ(c.saved ? m_b : m_a, ReadWholeFile(Target()));
    // The backup is the version before the old file whenever the new one failed to take its place
    // or the old one failed to become the backup.
    EXPECT_EQ(m_z, ReadWholeFile(Bak()));
    EXPECT_EQ((std::vector<std::string>{"p.bak", "p.hxx"}), Listing(m_folder));
    const auto errors = Errors();
    if (c.saved) {
      EXPECT_TRUE(errors.empty());
      EXPECT_TRUE(m_window.AnyLineContains(L"p.bak"));
      EXPECT_TRUE(m_window.AnyLineContains(reason));
      EXPECT_FALSE(m_doc->IsModified());
    } else {
      ASSERT_EQ(1u, errors.size());
      EXPECT_NE(std::wstring::npos, errors[0].text.find(reason));
      EXPECT_NE(std::wstring::npos, errors[0].text.find(L"p.hxx"));
      EXPECT_TRUE(m_doc->IsModified());
    }
  }

  // A project file marked read-only is not replaced, and its backup not touched.
  Reset();
  ::chmod(Target().c_str(), 0444);
  EXPECT_FALSE(m_doc->Files().SaveProjectFile(TextFromPath(Target()), true));
  EXPECT_EQ(1u, Errors().size());
  ::chmod(Target().c_str(), 0644);
  EXPECT_EQ(m_a, ReadWholeFile(Target()));
  EXPECT_EQ(m_z, ReadWholeFile(Bak()));
  EXPECT_EQ((std::vector<std::string>{"p.bak", "p.hxx"}), Listing(m_folder));

  // A real write failure: a child whose files may not grow past half the project's size (the
  // system refuses the write as it would on a full disk).
  Reset();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlim_t half = m_b.size() / 2;
    const rlimit small{half, half};
    ::setrlimit(RLIMIT_FSIZE, &small);
    ::_exit(m_doc->Files().SaveProjectFile(TextFromPath(Target()), true) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(1, WEXITSTATUS(status));
  EXPECT_EQ(m_a, ReadWholeFile(Target()));
  EXPECT_EQ(m_z, ReadWholeFile(Bak()));
  EXPECT_EQ((std::vector<std::string>{"p.bak", "p.hxx"}), Listing(m_folder));
}

// A save killed at each of its file calls (traced at its system calls, not at the seam's steps):
// the project and its backup are the old pair or the new one, and nothing hidden is left once
// the next start or the next save has swept the folder.
TEST_F(SaveSteps, KilledAtEachFileCallLeavesNothingHiddenAfterTheNextStartOrSave) {
  MakeVersions(10);
  // The runs' notes of where they wrote, this test's own: no other test's start sweeps them.
  const fs::path home = dw::test::FreshFolder(m_folder.string() + ".home");
  fs::create_directories(home / "hidden-notes");  // made before the count, as every run finds it
  fs::permissions(home / "hidden-notes", fs::perms::owner_all);
  const dw::test::ScopedEnv notes("DW_CONFIG_HOME", home.string());
  int leftSome = 0;
  const int calls = dw::test::KillAtEachFileCall(
      [&] { m_doc->Files().SaveProjectFile(TextFromPath(Target()), true); },
      [&](int call, const dw::test::TracedRun& run) {
        const std::string at = "call " + std::to_string(call);
        ASSERT_TRUE(run.killed) << at;
        const std::string verdict = Judge();
        EXPECT_TRUE(verdict == "old" || verdict == "new") << at << ": " << verdict;
        if (Listing(m_folder) != std::vector<std::string>{"p.bak", "p.hxx"}) ++leftSome;
        if (call % 2 == 1) {
          dw::platform::files::SweepFoldersOfEndedRuns();
        } else {
          m_ui.messageAnswers.assign(1, MsgResult::Yes);
          ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(Target()), true)) << at;
        }
        EXPECT_EQ((std::vector<std::string>{"p.bak", "p.hxx"}), Listing(m_folder)) << at;
      },
      [&] { Reset(); });
  if (calls == 0) GTEST_SKIP() << "no tracing of a child here";
  std::printf("a save: %d file calls, %d kills left hidden entries\n", calls, leftSome);
  EXPECT_GT(leftSome, 0) << "the kills reached the moments a hidden name stands";
}

TEST_F(SaveSteps, NextSaveSweepsWhatEndedSavesLeft) {
  MakeVersions(10);
  Reset();
  // The id of a process that has ended, and of two that run (this one and its parent).
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string dead = std::to_string(ended);
  const std::string self = std::to_string(::getpid());
  const std::string parent = std::to_string(::getppid());
  // What ended saves of this machine left for the project and its ".bak" goes; another file's of
  // the folder stays for that file's writer, a live process's stays, and so does another
  // machine's that is younger than a day.
  auto of = [](const std::string& key, const std::string& pid, const std::string& tail,
               const std::string& machine = dw::platform::files::HiddenMachine()) {
    return dw::platform::files::HiddenEntryName(key, machine, std::stol(pid), tail);
  };
  const std::vector<std::string> stale = {of("p.hxx", dead, "abcdefghij.tmp"), of("p.bak", dead, "link")};
  const std::vector<std::string> live = {of("p.hxx", self, "0123456789.tmp"), of("p.bak", parent, "link"),
                                         of("q.hxx", dead, "abcdefghij.tmp"),
                                         of("p.hxx", dead, "abcdefghij.tmp", "0123456789abcdef")};
  // Names of no writer's: the earlier form without the machine, no id, no hidden dot, no kind.
  const std::vector<std::string> foreign = {".p.hxx." + dead + ".abcdefghij.tmp", ".p.hxx.abcdefghij.tmp",
                                            of("p.bak", dead, "links"), "p.hxx." + dead + ".x.tmp"};
  for (const auto& name : stale) WriteWholeFile(m_folder / name, "left");
  for (const auto& name : live) WriteWholeFile(m_folder / name, "in use");
  for (const auto& name : foreign) WriteWholeFile(m_folder / name, "other");
  fs::create_directory(m_folder / of("p.hxx", dead, "folder.tmp"));
  // The ".bak" left as a second name of the project (by a save of an earlier version).
  fs::remove(Bak());
  fs::create_hard_link(Target(), Bak());

  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(Target()), true));
  EXPECT_EQ(m_b, ReadWholeFile(Target()));
  EXPECT_EQ(m_a, ReadWholeFile(Bak()));
  std::vector<std::string> expected = {"p.bak", "p.hxx", of("p.hxx", dead, "folder.tmp")};
  for (const auto& name : live) expected.push_back(name);
  for (const auto& name : foreign) expected.push_back(name);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, Listing(m_folder));
  struct stat bak {};
  ASSERT_EQ(0, ::stat(Bak().c_str(), &bak));
  EXPECT_EQ(1u, static_cast<unsigned>(bak.st_nlink));
}

TEST_F(SaveSteps, ASaveOverSomeoneElsesChangeAsksFirst) {
  MakeVersions(10);
  // Saved by the document itself: its next save asks nothing.
  m_ui.shownMessages.clear();
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(Target()), true));
  EXPECT_TRUE(m_ui.shownMessages.empty());
  // Another program writes the file (the same length, so only its identity and time tell).
  std::string theirs = m_b;
  theirs[theirs.size() - 3] = theirs[theirs.size() - 3] == 'x' ? 'y' : 'x';
  const fs::path other = m_folder / "other.tmp";
  WriteWholeFile(other, theirs);
  fs::rename(other, Target());
  m_ui.messageAnswers = {MsgResult::No};
  m_doc->SetModifiedFlag();
  EXPECT_FALSE(m_doc->Files().SaveProjectFile(TextFromPath(Target()), true));
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(MsgButtons::YesNo, m_ui.shownMessages[0].buttons);
  EXPECT_NE(std::wstring::npos, m_ui.shownMessages[0].text.find(L"p.hxx has been changed by another program"));
  EXPECT_EQ(theirs, ReadWholeFile(Target()));
  EXPECT_TRUE(m_doc->IsModified());
  // Yes saves over it (as the question says, its changes are lost), the backup the bytes the
  // document read (its own save before), never the file put at its name; the next save asks
  // nothing again.
  m_ui.shownMessages.clear();
  m_ui.messageAnswers = {MsgResult::Yes};
  EXPECT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(Target()), true));
  EXPECT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(m_b, ReadWholeFile(Target()));
  EXPECT_EQ(m_b, ReadWholeFile(Bak()));
  m_ui.shownMessages.clear();
  EXPECT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(Target()), true));
  EXPECT_TRUE(m_ui.shownMessages.empty());

  // Read-only: a save over its own file is refused with a word; Save As to another file goes and
  // ends the read-only state.
  m_doc->Files().SetReadOnly(true);
  const std::string before = ReadWholeFile(Target());
  EXPECT_FALSE(m_doc->Files().SaveProjectFile(TextFromPath(Target()), true));
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_NE(std::wstring::npos, m_ui.shownMessages[0].text.find(L"is open read-only"));
  EXPECT_EQ(before, ReadWholeFile(Target()));
  EXPECT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(m_folder / "mine.hxx"), true));
  EXPECT_FALSE(m_doc->Files().IsReadOnly());
}

// Two documents of one file (two instances) saved at the same moment: the second save waits
// for the first from its check to its rename, then sees the first's file and asks; No keeps the
// first's work. Without the wait both checks passed and the later rename lost the earlier save.
TEST_F(SaveSteps, TwoSavesOfOneFileAtOnceTheSecondAsks) {
  MakeVersions(10);
  CRecordingSettings otherSettings;
  otherSettings.autoSave = false;
  CRecordingWindow otherWindow;
  CHxDoc other(otherSettings, &otherWindow, [] { return kStamp; });
  ASSERT_TRUE(other.Files().OnOpenDocument(TextFromPath(Target())));
  Project()->WriteSubAttribute(L"prjname", L"先の保存");
  m_doc->SetModifiedFlag();
  other.GetObjectManager()->GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"後の保存");
  other.SetModifiedFlag();
  m_ui.shownMessages.clear();
  m_ui.messageAnswers = {MsgResult::No};

  // Between the first save's check and its rename the second save starts, on a thread of its
  // own, and the first goes on once the second waits.
  const std::thread::id first = std::this_thread::get_id();
  std::mutex mutex;
  std::condition_variable changed;
  bool waiting = false;
  std::thread second;
  bool secondSaved = true;
  auto faults = std::make_unique<CFaultScope>();
  faults->FileSystem().m_fault = [&](FsStep step) {
    if (step == FsStep::LockWait && std::this_thread::get_id() != first) {
      std::lock_guard<std::mutex> lock(mutex);
      waiting = true;
      changed.notify_all();
    }
    if (step == FsStep::Check && std::this_thread::get_id() == first && !second.joinable()) {
      second = std::thread([&] { secondSaved = other.Files().SaveProjectFile(TextFromPath(Target()), true); });
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait_for(lock, std::chrono::seconds(20), [&] { return waiting; });
    }
    return 0;
  };
  const bool firstSaved = m_doc->Files().SaveProjectFile(TextFromPath(Target()), true);
  if (second.joinable()) second.join();
  faults.reset();

  EXPECT_TRUE(waiting) << "the second save did not wait for the first";
  EXPECT_TRUE(firstSaved);
  EXPECT_FALSE(secondSaved);
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(MsgButtons::YesNo, m_ui.shownMessages[0].buttons);
  EXPECT_NE(std::wstring::npos, m_ui.shownMessages[0].text.find(L"p.hxx has been changed by another program"));
  CObjectManager back;
  std::wstring error;
  ASSERT_TRUE(CreatePipeObjectFromFile(back, TextFromPath(Target()), error, false)) << U8(error);
  EXPECT_EQ(L"先の保存", back.GetProjectObjectOriginal()->FindSubAttribute(L"prjname")->str());
  EXPECT_TRUE(other.IsModified());
  EXPECT_FALSE(m_doc->IsModified());
}

// The stamp a save keeps is of the file it wrote, not of whatever the path names after its
// rename: another program's file renamed over it right after is asked about at the next save.
TEST_F(SaveSteps, AFileReplacedRightAfterTheRenameIsAskedAboutNext) {
  MakeVersions(10);
  std::string theirs = m_b;
  theirs[theirs.size() - 3] = theirs[theirs.size() - 3] == 'x' ? 'y' : 'x';
  auto faults = std::make_unique<CFaultScope>();
  faults->FileSystem().m_fault = [&](FsStep step) {
    if (step == FsStep::BackupName) {
      const fs::path written = m_folder / "theirs.tmp";
      WriteWholeFile(written, theirs);
      fs::rename(written, Target());
    }
    return 0;
  };
  m_doc->SetModifiedFlag();
  m_ui.shownMessages.clear();
  EXPECT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(Target()), true));
  faults.reset();
  EXPECT_TRUE(m_ui.shownMessages.empty());
  ASSERT_EQ(theirs, ReadWholeFile(Target()));

  m_ui.messageAnswers = {MsgResult::No};
  m_doc->SetModifiedFlag();
  EXPECT_FALSE(m_doc->Files().SaveProjectFile(TextFromPath(Target()), true));
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_NE(std::wstring::npos, m_ui.shownMessages[0].text.find(L"p.hxx has been changed by another program"));
  EXPECT_EQ(theirs, ReadWholeFile(Target()));
}

// The answers of the lock's question: its commands by what they do.
enum : int32_t { kReadOnlyAnswer = 1, kCopyAnswer = 2, kTakeOverAnswer = 3, kCancelAnswer = 2000 };

std::vector<std::wstring> Commands(const TaskDialogSpec& spec) {
  std::vector<std::wstring> labels;
  for (const TaskDialogButton& b : spec.commandButtons) labels.push_back(b.text);
  return labels;
}

TEST_F(SaveSteps, AProjectHeldElsewhereIsOpenedAsThePersonChooses) {
  const fs::path project = m_folder / "held.hxx";
  WriteFixture(project, 16, 11);
  const std::wstring path = TextFromPath(project);
  // No lock, or a lock of this process: nothing to ask, the lock taken.
  {
    CProjectLock own;
    EXPECT_EQ(CDocFiles::OpenAs::Own, CDocFiles::AskHowToOpen(path, own, L"DrainWright"));
    EXPECT_TRUE(own.Holds());
    CProjectLock again;
    EXPECT_EQ(CDocFiles::OpenAs::Own, CDocFiles::AskHowToOpen(path, again, L"DrainWright"));
    EXPECT_TRUE(m_ui.shownTasks.empty());
  }
  EXPECT_FALSE(fs::exists(LockFileOf(project)));

  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  const auto lockOf = [&](const std::string& hostName, pid_t pid, const std::string& tail = "") {
    WriteWholeFile(LockFileOf(project),
                   "planner," + hostName + "," + std::to_string(pid) + ",2026-12-29 09:00,dwswitcher" + tail + ";\n");
  };
  // Held by a running process of this host (the test's parent stands in): read-only (the
  // default), a copy or not at all; no take-over is offered. Asked the same through a link to
  // the project, or through another path to its folder.
  lockOf(host, ::getppid(), "," + BootIdHere() + "," + StartOf(::getppid()));
  const fs::path links = dw::test::FreshFolder(m_folder.string() + ".links");
  fs::create_symlink(project, links / "linked.hxx");
  fs::create_directory_symlink(m_folder, links / "folder");
  struct Answer {
    int32_t answer;
    CDocFiles::OpenAs how;
    fs::path opened;
  };
  for (const Answer& a : {Answer{kReadOnlyAnswer, CDocFiles::OpenAs::ReadOnly, project},
                          Answer{kCopyAnswer, CDocFiles::OpenAs::Copy, project},
                          Answer{kCancelAnswer, CDocFiles::OpenAs::NotAtAll, project},
                          Answer{kReadOnlyAnswer, CDocFiles::OpenAs::ReadOnly, links / "linked.hxx"},
                          Answer{kCopyAnswer, CDocFiles::OpenAs::Copy, links / "folder" / ".." / "folder" / "held.hxx"}}) {
    SCOPED_TRACE(a.opened.string() + " " + std::to_string(a.answer));
    m_ui.shownTasks.clear();
    m_ui.taskAnswers = {a.answer};
    CProjectLock lock;
    EXPECT_EQ(a.how, CDocFiles::AskHowToOpen(TextFromPath(a.opened), lock, L"DrainWright"));
    EXPECT_FALSE(lock.Holds());
    ASSERT_EQ(1u, m_ui.shownTasks.size());
    const TaskDialogSpec& asked = m_ui.shownTasks[0];
    EXPECT_EQ((std::vector<std::wstring>{L"Open Read-Only", L"Open a Copy"}), Commands(asked));
    EXPECT_EQ(kReadOnlyAnswer, asked.defaultButton);
    EXPECT_TRUE(asked.cancelButton);
    EXPECT_NE(std::wstring::npos, asked.content.find(L"is open in dwswitcher (planner@")) << U8(asked.content);
  }
  EXPECT_NE(std::string::npos, ReadWholeFile(LockFileOf(project)).find("planner,"));

  // The question offers the take-over, says `words`, and Take Over gives this process the lock.
  const auto takenOver = [&](const std::wstring& words) {
    m_ui.shownTasks.clear();
    m_ui.taskAnswers = {kTakeOverAnswer};
    CProjectLock lock;
    EXPECT_EQ(CDocFiles::OpenAs::Own, CDocFiles::AskHowToOpen(path, lock, L"DrainWright"));
    EXPECT_TRUE(lock.Holds());
    ASSERT_EQ(1u, m_ui.shownTasks.size());
    EXPECT_EQ(Commands(m_ui.shownTasks[0]).back(), LoadDocString(IDS_TAKE_OVER_LOCK));
    EXPECT_EQ(3u, m_ui.shownTasks[0].commandButtons.size());
    EXPECT_NE(std::wstring::npos, m_ui.shownTasks[0].content.find(words)) << U8(m_ui.shownTasks[0].content);
    EXPECT_NE(std::string::npos, ReadWholeFile(LockFileOf(project)).find("," + std::to_string(::getpid()) + ","));
  };
  // A holder of another machine is named and may be taken over.
  lockOf("far-host", 77);
  takenOver(L"dwswitcher (planner@far-host, 2026-12-29 09:00) on another computer");
  EXPECT_EQ(L"Take Over the Lock", LoadDocString(IDS_TAKE_OVER_LOCK));
  // A lock of the earlier form names a running process, but not the boot nor the start: it may
  // be another program's id now. Named, said why, and it may be taken over.
  for (auto [language, words] : {std::pair{dw::Language::English, L"dwswitcher (planner@"},
                                 std::pair{dw::Language::English, L"The lock is of an earlier version"},
                                 std::pair{dw::Language::Japanese, L"以前のバージョンのもの"}}) {
    SetUiLanguage(language);
    lockOf(host, 1);
    takenOver(words);
  }
  SetUiLanguage(dw::Language::English);
  // So is a lock of the earlier form whose process has ended: whether it is of this machine or of
  // another of this host's name can't be told.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  lockOf(host, ended);
  takenOver(L"The lock is of an earlier version: whether it was made on this computer or on another of the same name");
  // A lock of another machine of this host's name (another machine id) is another computer's.
  lockOf(host, ended, ",abc,1," + dw::platform::sysinfo::MachineKeyOf("0123456789abcdef0123456789abcdef"));
  takenOver(L"on another computer");
  // A lock of this machine whose process has ended is stale: nothing is asked, and it is taken over.
  lockOf(host, ended, "," + BootIdHere() + ",1," + dw::platform::sysinfo::MachineKey());
  m_ui.shownTasks.clear();
  CProjectLock own;
  EXPECT_EQ(CDocFiles::OpenAs::Own, CDocFiles::AskHowToOpen(path, own, L"DrainWright"));
  EXPECT_TRUE(m_ui.shownTasks.empty());
  EXPECT_NE(std::string::npos, ReadWholeFile(LockFileOf(project)).find("," + std::to_string(::getpid()) + ","));
  own.Release();

  // A link at the lock's name: told what stands there, in both languages; the file it names
  // keeps its bytes.
  const fs::path decoy = links / "decoy.txt";
  WriteWholeFile(decoy, "mine\n");
  fs::create_symlink(decoy, LockFileOf(project));
  for (auto [language, kind] : {std::pair{dw::Language::English, L"symbolic link"}, std::pair{dw::Language::Japanese, L"シンボリックリンク"}}) {
    SetUiLanguage(language);
    m_ui.shownTasks.clear();
    m_ui.taskAnswers = {kReadOnlyAnswer};
    CProjectLock lock;
    EXPECT_EQ(CDocFiles::OpenAs::ReadOnly, CDocFiles::AskHowToOpen(path, lock, L"DrainWright"));
    ASSERT_EQ(1u, m_ui.shownTasks.size());
    const std::wstring& text = m_ui.shownTasks[0].content;
    EXPECT_NE(std::wstring::npos, text.find(TextFromPath(LockFileOf(project)))) << U8(text);
    EXPECT_NE(std::wstring::npos, text.find(kind)) << U8(text);
    EXPECT_EQ(2u, m_ui.shownTasks[0].commandButtons.size());
  }
  SetUiLanguage(dw::Language::English);
  EXPECT_EQ("mine\n", ReadWholeFile(decoy));
}

// Another program took the lock over (the person there judged it left behind) and ended: the
// save here takes it back and says so; while the other still holds it, the save says that this
// window holds none, and the next save looks again.
TEST_F(SaveSteps, ALockTakenOverIsTakenBackAtTheSaveOrToldToBeHeldElsewhere) {
  const fs::path project = m_folder / "shared.hxx";
  WriteFixture(project, 16, 11);
  const std::wstring path = TextFromPath(project);
  m_doc = std::make_unique<CHxDoc>(m_settings, &m_window, [] { return kStamp; });
  CProjectLock lock;
  ASSERT_EQ(CDocFiles::OpenAs::Own, CDocFiles::AskHowToOpen(path, lock, L"DrainWright"));
  ASSERT_TRUE(m_doc->Files().OnOpenDocument(path));
  const std::string own = ReadWholeFile(LockFileOf(project));
  m_window.lines.clear();
  m_doc->Files().CheckLock(lock, path);
  EXPECT_TRUE(m_window.lines.empty());

  const std::string theirs = "planner,far-host,77,2026-12-29 09:00,DrainWright,abc,12;\n";
  for (auto [language, elsewhere, back] :
       {std::tuple{dw::Language::English, L"has been taken over by DrainWright (planner@far-host, 2026-12-29 09:00): this window holds no lock",
                   L"is free again: this window holds it again"},
        std::tuple{dw::Language::Japanese, L"DrainWright (planner@far-host, 2026-12-29 09:00) に引き継がれています。このウィンドウはロックしていません",
                   L"空いたため、再びこのウィンドウでロックしました"}}) {
    SetUiLanguage(language);
    SCOPED_TRACE(U8(elsewhere));
    WriteWholeFile(LockFileOf(project), theirs);
    // The save goes on the person's word, and says that no lock is held here; the other's stays.
    m_window.lines.clear();
    m_ui.messageAnswers = {MsgResult::Yes};
    m_doc->SetModifiedFlag();
    ASSERT_TRUE(m_doc->Files().OnSaveDocument(path));
    m_doc->Files().CheckLock(lock, path);
    EXPECT_TRUE(m_window.AnyLineContains(elsewhere));
    EXPECT_FALSE(lock.Holds());
    EXPECT_TRUE(lock.IsFor(project));
    EXPECT_EQ(theirs, ReadWholeFile(LockFileOf(project)));
    // A look between saves (each auto-save) says it only when the lock was lost since the last.
    m_window.lines.clear();
    m_doc->Files().CheckLock(lock, path, false);
    EXPECT_TRUE(m_window.lines.empty());
    // The other program ended: the next save takes the lock back.
    fs::remove(LockFileOf(project));
    m_window.lines.clear();
    m_doc->SetModifiedFlag();
    ASSERT_TRUE(m_doc->Files().OnSaveDocument(path));
    m_doc->Files().CheckLock(lock, path);
    EXPECT_TRUE(m_window.AnyLineContains(back));
    EXPECT_TRUE(lock.Holds());
    EXPECT_EQ(own.substr(0, own.find(",DrainWright")), ReadWholeFile(LockFileOf(project)).substr(0, own.find(",DrainWright")));
    // A third program is told who holds it.
    const pid_t third = ::fork();
    if (third == 0) {
      CProjectLock theirsToo;
      ::_exit(theirsToo.Take(project, L"DrainWright").outcome == LockTake::Held ? 0 : 1);
    }
    int status = 0;
    ::waitpid(third, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  SetUiLanguage(dw::Language::English);
  // Lost between two saves: the look between them says so once, and takes it back once free.
  WriteWholeFile(LockFileOf(project), theirs);
  m_window.lines.clear();
  m_doc->Files().CheckLock(lock, path, false);
  m_doc->Files().CheckLock(lock, path, false);
  ASSERT_EQ(1u, m_window.lines.size());
  EXPECT_TRUE(m_window.AnyLineContains(L"this window holds no lock"));
  fs::remove(LockFileOf(project));
  m_doc->Files().CheckLock(lock, path, false);
  EXPECT_TRUE(m_window.AnyLineContains(L"this window holds it again"));
  EXPECT_TRUE(lock.Holds());
}

// A project saved through a link: the link stays, the file it names is replaced and its ".bak"
// is made beside that file, not beside the link.
TEST_F(SaveSteps, AProjectSavedThroughALinkHasItsBackupBesideTheFile) {
  const fs::path project = m_folder / "real.hxx";
  WriteFixture(project, 16, 11);
  const fs::path links = dw::test::FreshFolder(m_folder.string() + ".links");
  const fs::path link = links / "linked.hxx";
  fs::create_symlink(project, link);
  const std::string before = ReadWholeFile(project);
  m_doc = std::make_unique<CHxDoc>(m_settings, &m_window, [] { return kStamp; });
  ASSERT_TRUE(m_doc->Files().OnOpenDocument(TextFromPath(link)));
  Project()->WriteSubAttribute(L"prjname", L"版2");
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(link), true));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(before, ReadWholeFile(m_folder / "real.bak"));
  EXPECT_FALSE(fs::exists(links / "linked.bak"));
  EXPECT_NE(before, ReadWholeFile(project));
}


// A file marked write-protected (no write bit: the save would not replace it) opens read-only
// without a question and without a lock, also through a person's link to it; a writable one
// beside it is still locked.
TEST_F(SaveSteps, AWriteProtectedProjectOpensReadOnlyWithoutALock) {
  const fs::path project = m_folder / "protected.hxx";
  WriteFixture(project, 16, 11);
  ::chmod(project.c_str(), 0444);
  const fs::path links = dw::test::FreshFolder(m_folder.string() + ".links");
  fs::create_symlink(project, links / "linked.hxx");
  for (const fs::path& opened : {project, links / "linked.hxx"}) {
    SCOPED_TRACE(opened.string());
    m_ui.shownTasks.clear();
    CProjectLock lock;
    EXPECT_EQ(CDocFiles::OpenAs::ReadOnly, CDocFiles::AskHowToOpen(TextFromPath(opened), lock, L"DrainWright"));
    EXPECT_FALSE(lock.Holds());
    EXPECT_TRUE(m_ui.shownTasks.empty());
    EXPECT_FALSE(fs::exists(fs::symlink_status(LockFileOf(project))));
  }
  ::chmod(project.c_str(), 0644);
  CProjectLock lock;
  EXPECT_EQ(CDocFiles::OpenAs::Own, CDocFiles::AskHowToOpen(TextFromPath(project), lock, L"DrainWright"));
  EXPECT_TRUE(lock.Holds());
}

// A name longer than a file name can be (256 and 300 bytes, and 100 Japanese characters of three
// bytes each) makes no save throw: the save fails with the file's name and the system's reason,
// the store stays modified and nothing is left in the folder.
TEST_F(SaveSteps, ANameTooLongForTheFileSystemFailsTheSaveWithItsReason) {
  const dw::test::CEnglishScope english;
  const fs::path seed = m_folder / "seed.hxx";
  WriteFixture(seed, 16, 11);
  m_doc = std::make_unique<CHxDoc>(m_settings, &m_window, [] { return kStamp; });
  ASSERT_TRUE(m_doc->Files().OnOpenDocument(TextFromPath(seed)));
  std::string japanese;
  for (int i = 0; i < 100; ++i) japanese += "\xE6\xB0\xB4";  // 水
  for (const std::string& name : {std::string(252, 'n') + ".hxx", std::string(296, 'n') + ".hxx", japanese + ".hxx"}) {
    SCOPED_TRACE(name.size());
    const fs::path target = m_folder / name;
    m_ui.shownMessages.clear();
    m_window.lines.clear();
    m_doc->SetModifiedFlag();
    bool saved = true;
    EXPECT_NO_THROW(saved = m_doc->Files().SaveProjectFile(TextFromPath(target), true));
    EXPECT_FALSE(saved);
    const auto errors = Errors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::wstring::npos, errors[0].text.find(TextFromPath(target))) << U8(errors[0].text);
    EXPECT_NE(std::wstring::npos, errors[0].text.find(platform::text::FromUtf8(std::strerror(ENAMETOOLONG))))
        << U8(errors[0].text);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ((std::vector<std::string>{"seed.hxx"}), Listing(m_folder));
  }
}

}  // namespace
}  // namespace dw::doc::test
