// The lock file beside a project: read as another program or machine may have written it (only
// its first line counts, each field shortened to what a message can show), never through a link
// or a named pipe, and judged live or stale by the machine's boot and the process's start as
// well as by its id.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include "keeper/files/project_lock.h"
#include "platform/sysinfo/machine_key.h"
#include "platform/text/codepage.h"
#include "test_support/lock_lines.h"
#include "test_support/scratch_folder.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

std::string HostName() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  return host;
}

using test::BootIdHere;

std::string StartOf(pid_t pid) { return test::ProcessStartOf(pid); }

pid_t EndedProcess() {
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  return ended;
}

TEST(ProjectLockFile, AHolderOfAnotherMachineIsReadFromTheFirstLineWithBoundedFields) {
  const fs::path folder = test::ScratchFolder(DW_TEST_OUT);
  const fs::path project = folder / "held.hxx";
  struct Case {
    const char* name;
    std::string bytes;
    std::wstring user;
  };
  const std::string longName(100000, 'u');
  const Case cases[] = {
      {"a plain line of the earlier version", "planner,far-host,77,2026-12-29 09:00,dwswitcher;\n", L"planner"},
      {"a line with the boot and the start", "planner,far-host,77,2026-12-29 09:00,dwswitcher,0b1c-2d,4242;\n", L"planner"},
      {"a line ended by CR LF, another line after", "planner,far-host,77,2026-12-29 09:00,dwswitcher;\r\nx,y,1,2,3;\n",
       L"planner"},
      {"a name of a hundred thousand characters", longName + ",far-host,77,2026-12-29 09:00,dwswitcher;\n",
       std::wstring(256, L'u')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteWholeFile(LockFileOf(project), c.bytes);
    LockHolder holder;
    ASSERT_TRUE(FindLiveHolder(project, holder));
    EXPECT_EQ(c.user, holder.user);
    EXPECT_EQ(L"far-host", holder.host);
    EXPECT_EQ(77, holder.pid);
    EXPECT_EQ(L"dwswitcher", holder.program);
    EXPECT_EQ(LockState::Unverified, InspectLock(project).state);
  }
  // A first line too long to hold the five fields within the bound names no holder.
  test::WriteWholeFile(LockFileOf(project), std::string(1 << 20, 'x') + ",far-host,77,2026-12-29 09:00,dwswitcher;\n");
  LockHolder holder;
  EXPECT_FALSE(FindLiveHolder(project, holder));
}

TEST(ProjectLockFile, AProcessIdIsOnlyDigitsWithinWhatAProcessIdCanBe) {
  struct Case {
    const char* text;
    long pid;
  };
  for (const Case& c : {Case{"77", 77}, Case{"2147483647", 2147483647L}, Case{"0", 0}, Case{"-1", 0}, Case{"+5", 0},
                        Case{" 5", 0}, Case{"4294967297", 0}, Case{"4294967295", 0}, Case{"2147483648", 0},
                        Case{"99999999999999999999", 0}, Case{"", 0}, Case{"7x", 0}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.pid, ParseLockPid(c.text));
  }
}

// Locks that name this host: which are a live holder's of this machine, which are stale (and so
// taken over) and which can't be checked from here (named, the person may take them over): only
// a lock of this machine's key, or an earlier version's of this machine's present boot, is judged
// by its process; a lock of another machine of the same host name never.
TEST(ProjectLockFile, ALockOfThisMachineIsLiveOnlyWhileItsOwnProcessOfThisBootRuns) {
  const fs::path folder = test::ScratchFolder(DW_TEST_OUT);
  const fs::path project = folder / "here.hxx";
  const std::string host = HostName();
  const std::string boot = BootIdHere();
  ASSERT_FALSE(boot.empty());
  const std::string here = "," + platform::sysinfo::MachineKey();
  // Another machine's key: another machine id, of a machine cloned with this host's name.
  const std::string there = "," + platform::sysinfo::MachineKeyOf("0123456789abcdef0123456789abcdef");
  ASSERT_NE(here, there);
  const std::string parent = std::to_string(::getppid());
  const std::string parentStart = StartOf(::getppid());
  ASSERT_FALSE(parentStart.empty());
  struct Case {
    const char* name;
    std::string fields;  // after the user and host
    LockState state;
  };
  const std::string ended = std::to_string(EndedProcess());
  const std::string earlierBoot = "00000000-dead-beef-0000-000000000000";
  const Case cases[] = {
      {"a running process of this boot", parent + ",2026-12-29 09:00,DrainWright," + boot + "," + parentStart + here,
       LockState::Live},
      {"an ended process", ended + ",2026-12-29 09:00,DrainWright," + boot + ",1" + here, LockState::Free},
      {"process 1 of an earlier boot", "1,2026-12-29 09:00,DrainWright," + earlierBoot + ",5" + here, LockState::Free},
      {"an id another process has now (another start)",
       parent + ",2026-12-29 09:00,DrainWright," + boot + "," + std::to_string(std::stoull(parentStart) + 1) + here,
       LockState::Free},
      {"this process", std::to_string(::getpid()) + ",2026-12-29 09:00,DrainWright," + boot + "," + StartOf(::getpid()) + here,
       LockState::Free},
      // Another machine of this host's name: its process ids and boots say nothing here.
      {"another machine's ended-looking process", ended + ",2026-12-29 09:00,DrainWright," + earlierBoot + ",1" + there,
       LockState::Unverified},
      {"another machine's live-looking process", parent + ",2026-12-29 09:00,DrainWright," + boot + "," + parentStart + there,
       LockState::Unverified},
      // A lock of the version before the machine's key: of this machine while it names this boot.
      {"an ended process, lock of the version before", ended + ",2026-12-29 09:00,DrainWright," + boot + ",1",
       LockState::Free},
      {"a running process, lock of the version before", parent + ",2026-12-29 09:00,DrainWright," + boot + "," + parentStart,
       LockState::Live},
      {"an earlier boot, lock of the version before", ended + ",2026-12-29 09:00,DrainWright," + earlierBoot + ",1",
       LockState::Unverified},
      // Without the boot and the start the machine and the process can't be told (process 1 after
      // a start of the machine): named, and offered to be taken over.
      {"a running process, lock of the earlier version", parent + ",2026-12-29 09:00,DrainWright", LockState::Unverified},
      {"process 1, lock of the earlier version", "1,2026-12-29 09:00,DrainWright", LockState::Unverified},
      {"an ended process, lock of the earlier version", ended + ",2026-12-29 09:00,DrainWright", LockState::Unverified},
      {"an id that would wrap to 1", "4294967297,2026-12-29 09:00,DrainWright," + boot + ",1" + here, LockState::Free},
      {"an id that would wrap to -1", "4294967295,2026-12-29 09:00,DrainWright," + boot + ",1" + here, LockState::Free},
      {"id 0", "0,2026-12-29 09:00,DrainWright," + boot + ",1" + here, LockState::Free},
      {"a negative id", "-1,2026-12-29 09:00,DrainWright," + boot + ",1" + here, LockState::Free},
      {"a machine's key of another form", ended + ",2026-12-29 09:00,DrainWright," + earlierBoot + ",1,XYZ", LockState::Unverified},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string line = "planner," + host + "," + c.fields + ";\n";
    test::WriteWholeFile(LockFileOf(project), line);
    EXPECT_EQ(c.state, InspectLock(project).state);
    // A stale lock is taken over; a live holder's stays as it is.
    CProjectLock lock;
    const LockTake take = lock.Take(project, L"DrainWright");
    if (c.state == LockState::Live || c.state == LockState::Unverified) {
      EXPECT_EQ(LockTake::Held, take.outcome);
      EXPECT_EQ(c.state, take.finding.state);
      EXPECT_EQ(L"planner", take.finding.holder.user);
      EXPECT_EQ(line, test::ReadWholeFile(LockFileOf(project)));
      // The person may take over a lock that can't be checked, never a live holder's.
      EXPECT_EQ(c.state == LockState::Unverified, static_cast<bool>(lock.Take(project, L"DrainWright", true)));
      lock.Release();
    } else {
      ASSERT_TRUE(take);
      const std::string mine = test::ReadWholeFile(LockFileOf(project));
      EXPECT_NE(mine.find("," + host + "," + std::to_string(::getpid()) + ","), std::string::npos) << mine;
      EXPECT_NE(mine.find(",DrainWright," + boot + ","), std::string::npos) << mine;
      EXPECT_NE(mine.find(here + ";\n"), std::string::npos) << mine;
      lock.Release();
      EXPECT_FALSE(fs::exists(LockFileOf(project)));
    }
  }
}

// The machine a lock names is its key: the host name is for people (two machines may share it,
// one machine may be renamed); a lock without the key tells this machine only by its boot.
TEST(ProjectLockFile, TheMachineOfALockIsItsKeyNotItsHostName) {
  const std::string key = platform::sysinfo::MachineKey();
  const std::string other = platform::sysinfo::MachineKeyOf("0123456789abcdef0123456789abcdef");
  const std::wstring host = platform::text::FromUtf8(HostName());
  struct Case {
    const char* name;
    std::wstring host;
    std::string boot, machine;
    LockMachine machineOf;
  } const cases[] = {
      {"this key, this host", host, BootIdHere(), key, LockMachine::This},
      {"this key under another host name (renamed)", L"far-host", "abc", key, LockMachine::This},
      {"another key under this host name (cloned)", host, BootIdHere(), other, LockMachine::Other},
      {"another key, another host", L"far-host", "abc", other, LockMachine::Other},
      {"no key, this boot", L"far-host", BootIdHere(), "", LockMachine::This},
      {"no key, this host, another boot", host, "abc", "", LockMachine::Unknown},
      {"no key, this host, no boot", host, "", "", LockMachine::Unknown},
      {"no key, another host", L"far-host", "abc", "", LockMachine::Other},
  };
  for (const Case& c : cases) {
    LockHolder holder;
    holder.host = c.host;
    holder.boot = c.boot;
    holder.machine = c.machine;
    EXPECT_EQ(MachineOfLock(holder), c.machineOf) << c.name;
  }
  // A renamed machine's stale lock is taken over as any of its own.
  const fs::path project = test::FreshFolder(fs::path(DW_TEST_OUT) / "renamed") / "renamed.hxx";
  test::WriteWholeFile(LockFileOf(project), "planner,old-name," + std::to_string(EndedProcess()) +
                                                ",2026-12-29 09:00,DrainWright," + BootIdHere() + ",1," + key + ";\n");
  CProjectLock lock;
  EXPECT_TRUE(lock.Take(project, L"DrainWright"));
}

TEST(ProjectLockFile, AnotherMachinesLockIsTakenOverOnlyWhenThePersonSaysSo) {
  const fs::path folder = test::FreshFolder(fs::path(DW_TEST_OUT) / "far");
  const fs::path project = folder / "far.hxx";
  const std::string theirs = "planner,far-host,77,2026-12-29 09:00,DrainWright,abc,12;\n";
  test::WriteWholeFile(LockFileOf(project), theirs);
  CProjectLock lock;
  LockTake take = lock.Take(project, L"DrainWright");
  EXPECT_EQ(LockTake::Held, take.outcome);
  EXPECT_EQ(LockState::Unverified, take.finding.state);
  EXPECT_EQ(L"DrainWright (planner@far-host, 2026-12-29 09:00)", take.finding.holder.Describe());
  EXPECT_EQ(theirs, test::ReadWholeFile(LockFileOf(project)));
  take = lock.Take(project, L"DrainWright", true);
  ASSERT_TRUE(take);
  EXPECT_EQ(LockState::Free, InspectLock(project).state);
  // The other machine took it back meanwhile: the end leaves its lock.
  test::WriteWholeFile(LockFileOf(project), theirs);
  lock.Release();
  EXPECT_EQ(theirs, test::ReadWholeFile(LockFileOf(project)));
}

// Processes that judged one stale lock at the same moment: one of them owns it, the others are
// told who does; nothing is left beside the lock.
TEST(ProjectLockFile, TakersReleasedTogetherOnOneStaleLockLeaveOneOwner) {
  const fs::path folder = test::FreshFolder(fs::path(DW_TEST_OUT) / "takers");
  const fs::path project = folder / "shared.hxx";
  test::WriteWholeFile(project, "x");
  const fs::path lock = LockFileOf(project);
  const std::string stale = "planner," + HostName() + "," + std::to_string(EndedProcess()) +
                            ",2026-12-29 09:00,DrainWright," + BootIdHere() + ",1;\n";
  constexpr int kTakers = 6;
  constexpr int kRounds = 300;
  // The takers are made once and take part in every round: each round the parent puts the stale
  // lock, lets them all go with one write, and hears from each what its take gave.
  int go[2], stop[2], told[2];
  ASSERT_EQ(0, ::pipe(go));
  ASSERT_EQ(0, ::pipe(stop));
  ASSERT_EQ(0, ::pipe(told));
  pid_t takers[kTakers];
  for (pid_t& taker : takers) {
    taker = ::fork();
    ASSERT_GE(taker, 0);
    if (taker == 0) {
      ::close(go[1]);
      ::close(stop[1]);
      ::close(told[0]);
      char byte = 0;
      while (::read(go[0], &byte, 1) == 1) {
        CProjectLock mine;
        const LockTake take = mine.Take(project, L"DrainWright");
        const char outcome = take ? 'T' : take.outcome == LockTake::Held ? 'H' : 'R';
        (void)!::write(told[1], &outcome, 1);
        // The owner holds the lock until every taker has tried.
        if (::read(stop[0], &byte, 1) != 1) break;
        mine.Release();
        (void)!::write(told[1], "-", 1);
      }
      ::_exit(0);
    }
  }
  ::close(go[0]);
  ::close(stop[0]);
  ::close(told[1]);
  auto hear = [&](std::size_t count) {
    std::string heard;
    char byte = 0;
    while (heard.size() < count && ::read(told[0], &byte, 1) == 1) heard += byte;
    return heard;
  };
  const std::string all(kTakers, 'x');
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    test::WriteWholeFile(lock, stale);
    ASSERT_EQ(kTakers, ::write(go[1], all.data(), all.size()));
    const std::string outcomes = hear(kTakers);
    const std::string line = test::ReadWholeFile(lock);
    ASSERT_EQ(kTakers, ::write(stop[1], all.data(), all.size()));
    const std::string released = hear(kTakers);
    EXPECT_EQ(1, std::count(outcomes.begin(), outcomes.end(), 'T')) << outcomes;
    EXPECT_EQ(kTakers - 1, std::count(outcomes.begin(), outcomes.end(), 'H')) << outcomes;
    EXPECT_NE(stale, line);
    EXPECT_EQ(std::string(kTakers, '-'), released);
    EXPECT_FALSE(fs::exists(lock)) << "the owner's end leaves its lock";
    EXPECT_EQ(1, std::distance(fs::directory_iterator(folder), fs::directory_iterator())) << "beside the project";
    if (HasFailure()) break;
  }
  ::close(go[1]);
  ::close(stop[1]);
  for (pid_t taker : takers) ::waitpid(taker, nullptr, 0);
  ::close(told[0]);
}

// A lock taken over by another program: this one holds none while the other has it, and takes it
// back once it is free; a third program meanwhile finds the holder there is.
TEST(ProjectLockFile, ALockTakenOverIsTakenBackWhenFreeAgain) {
  const fs::path folder = test::FreshFolder(fs::path(DW_TEST_OUT) / "taken");
  const fs::path project = folder / "plan.hxx";
  test::WriteWholeFile(project, "x");
  const fs::path file = LockFileOf(project);
  // What a program of another process finds when it tries to take the lock.
  auto thirdTakes = [&] {
    const pid_t third = ::fork();
    if (third == 0) {
      CProjectLock lock;
      const LockTake take = lock.Take(project, L"DrainWright");
      ::_exit(take ? 1 : take.outcome == LockTake::Held ? 2 : 3);
    }
    int status = 0;
    ::waitpid(third, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  CProjectLock mine;
  EXPECT_EQ(LockCheck::None, mine.Check().outcome);
  ASSERT_TRUE(mine.Take(project, L"DrainWright"));
  const std::string own = test::ReadWholeFile(file);
  EXPECT_EQ(LockCheck::Held, mine.Check().outcome);
  EXPECT_EQ(2, thirdTakes());

  const std::string theirs = "planner,far-host,77,2026-12-29 09:00,DrainWright,abc,12;\n";
  struct Case {
    const char* name;
    std::function<void()> end;  // how the other program's lock goes
  };
  const Case cases[] = {
      {"the other machine's program ends", [&] { fs::remove(file); }},
      {"its machine started again (a stale lock of this machine)", [&] {
         test::WriteWholeFile(file, "planner," + HostName() + "," + std::to_string(EndedProcess()) +
                                        ",2026-12-29 09:00,DrainWright," + BootIdHere() + ",1;\n");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteWholeFile(file, theirs);  // taken over there
    LockCheck check = mine.Check();
    EXPECT_EQ(LockCheck::NoneHeld, check.outcome);
    EXPECT_TRUE(check.lost);
    EXPECT_EQ(LockTake::Held, check.take.outcome);
    EXPECT_EQ(L"far-host", check.take.finding.holder.host);
    EXPECT_FALSE(mine.Holds());
    EXPECT_EQ(theirs, test::ReadWholeFile(file));
    // Asked again while the other still has it: still none (lost before), and its lock stays.
    check = mine.Check();
    EXPECT_EQ(LockCheck::NoneHeld, check.outcome);
    EXPECT_FALSE(check.lost);
    EXPECT_EQ(theirs, test::ReadWholeFile(file));
    c.end();
    check = mine.Check();
    EXPECT_EQ(LockCheck::TakenBack, check.outcome);
    EXPECT_TRUE(mine.Holds());
    EXPECT_EQ(own.substr(0, own.find(",DrainWright")), test::ReadWholeFile(file).substr(0, own.find(",DrainWright")));
    EXPECT_EQ(LockCheck::Held, mine.Check().outcome);
    EXPECT_EQ(2, thirdTakes()) << "a third program opens it without being told";
  }
  // Something else at the lock's name: none held, and it is not touched.
  fs::remove(file);
  fs::create_directory(file);
  const LockCheck check = mine.Check();
  EXPECT_EQ(LockCheck::NoneHeld, check.outcome);
  EXPECT_EQ(LockTake::NotALock, check.take.outcome);
  EXPECT_TRUE(fs::is_directory(file));
  fs::remove(file);
  mine.Release();
  EXPECT_EQ(LockCheck::None, mine.Check().outcome);
  EXPECT_FALSE(fs::exists(file));
}

// Whatever else stands at the lock's name is neither read nor written, and no file is made
// anywhere: the project can't be locked.
TEST(ProjectLockFile, ALinkAPipeOrAFolderAtTheLocksNameIsNeitherReadNorWritten) {
  const fs::path folder = test::FreshFolder(fs::path(DW_TEST_OUT) / "kinds");
  const fs::path elsewhere = test::FreshFolder(fs::path(DW_TEST_OUT) / "elsewhere");
  const fs::path project = folder / "p.hxx";
  const fs::path lock = LockFileOf(project);
  const fs::path decoy = elsewhere / "decoy.txt";
  const std::string decoyBytes = "the person's own file\n";
  struct Case {
    const char* name;
    std::function<void()> make;
    LockNameKind kind;
  };
  const Case cases[] = {
      {"a link to a file of the person's", [&] { fs::create_symlink(decoy, lock); }, LockNameKind::Link},
      {"a link to a lock line", [&] {
         test::WriteWholeFile(elsewhere / "line", "planner,far-host,77,2026-12-29 09:00,DrainWright;\n");
         fs::create_symlink(elsewhere / "line", lock);
       }, LockNameKind::Link},
      {"a dangling link", [&] { fs::create_symlink(elsewhere / "made.txt", lock); }, LockNameKind::Link},
      {"a named pipe", [&] { ASSERT_EQ(0, ::mkfifo(lock.c_str(), 0644)); }, LockNameKind::Fifo},
      {"a folder", [&] { fs::create_directory(lock); }, LockNameKind::Folder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteWholeFile(decoy, decoyBytes);
    c.make();
    const LockFinding finding = InspectLock(project);
    EXPECT_EQ(LockState::NotALock, finding.state);
    EXPECT_EQ(c.kind, finding.kind);
    EXPECT_EQ(lock, finding.file);
    LockHolder holder;
    EXPECT_FALSE(FindLiveHolder(project, holder));
    {
      CProjectLock mine;
      const LockTake take = mine.Take(project, L"DrainWright");
      EXPECT_EQ(LockTake::NotALock, take.outcome);
      EXPECT_EQ(c.kind, take.finding.kind);
      EXPECT_FALSE(mine.Take(project, L"DrainWright", true));
      EXPECT_FALSE(mine.Holds());
    }
    EXPECT_EQ(decoyBytes, test::ReadWholeFile(decoy));
    EXPECT_FALSE(fs::exists(elsewhere / "made.txt"));
    std::error_code ec;
    EXPECT_EQ(c.kind == LockNameKind::Folder, fs::is_directory(fs::symlink_status(lock)));
    EXPECT_EQ(c.kind == LockNameKind::Link, fs::is_symlink(fs::symlink_status(lock)));
    fs::remove_all(lock, ec);
  }
}

// The lock belongs to the file: a link to the project, or another way to its folder, finds the
// same lock beside the file itself; a name that leaves no room for the lock's own has the short
// form, the same every time.
TEST(ProjectLockFile, TheLockIsTheFilesWhateverNameItWasOpenedBy) {
  const fs::path folder = test::FreshFolder(fs::path(DW_TEST_OUT) / "real");
  const fs::path other = test::FreshFolder(fs::path(DW_TEST_OUT) / "links");
  const fs::path project = folder / "plan.hxx";
  test::WriteWholeFile(project, "x");
  fs::create_symlink(project, other / "plan-link.hxx");
  fs::create_directory_symlink(folder, other / "folder-link");
  const fs::path lock = folder / ".~lock.plan.hxx#";
  EXPECT_EQ(lock, LockFileOf(project));
  EXPECT_EQ(lock, LockFileOf(other / "plan-link.hxx"));
  EXPECT_EQ(lock, LockFileOf(other / "folder-link" / "plan.hxx"));
  EXPECT_EQ(lock, LockFileOf(other / ".." / "real" / "plan.hxx"));
  CProjectLock mine;
  ASSERT_TRUE(mine.Take(other / "plan-link.hxx", L"DrainWright"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
  // Nothing beside the links.
  EXPECT_EQ(2, std::distance(fs::directory_iterator(other), fs::directory_iterator()));

  std::string japanese;
  for (int i = 0; i < 77; ++i) japanese += "\xE6\xB0\xB4";  // 水, three bytes each
  for (const std::string& name : {std::string(240, 'p') + ".hxx", std::string(251, 'q') + ".hxx", japanese + ".hxx",
                                  std::string(247, 'r')}) {
    SCOPED_TRACE(name.size());
    const fs::path long_project = folder / name;
    test::WriteWholeFile(long_project, "x");
    const fs::path long_lock = LockFileOf(long_project);
    EXPECT_EQ(folder, long_lock.parent_path());
    EXPECT_LE(long_lock.filename().native().size(), 255u);
    EXPECT_EQ(long_lock, LockFileOf(long_project));
    if (name.size() + 8 <= 255) EXPECT_EQ(".~lock." + name + "#", long_lock.filename().native());
    // Cut on a character's first byte.
    EXPECT_EQ(long_lock.filename().native(),
              platform::text::ToUtf8(platform::text::FromUtf8(long_lock.filename().native())));
    CProjectLock held;
    ASSERT_TRUE(held.Take(long_project, L"DrainWright")) << long_lock;
    LockHolder holder;
    EXPECT_FALSE(FindLiveHolder(long_project, holder));
    EXPECT_TRUE(fs::is_regular_file(long_lock));
    held.Release();
    EXPECT_FALSE(fs::exists(long_lock));
  }
  // Names that differ past the kept bytes have locks of their own.
  EXPECT_NE(LockFileOf(folder / (std::string(251, 'q') + ".hxx")), LockFileOf(folder / (std::string(251, 'q') + ".hxf")));
}

}  // namespace
}  // namespace dw
