// A project in a folder two engineers share, as the second account meets it: what is no file at
// the project's name is named before any question of a lock; a project this account may not
// write opens read-only saying why (its owner, group or ACL), and its save says it too; a save
// into a folder removed meanwhile, over a project whose lock can't be read, or over another
// account's file in a sticky folder says what stands in the way, and leaves nothing behind; a
// stale lock a sticky folder keeps is told as stale, with why it stays.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/document/doc_files.h"
#include "app/document/tests/doc_test_support.h"
#include "base/app/user_interface.h"
#include "platform/sysinfo/machine_key.h"
#include "test_support/child_work.h"
#include "test_support/account_work.h"
#include "test_support/fat_image.h"
#include "test_support/refused_calls.h"
#include "test_support/language_scope.h"
#include "test_support/lock_lines.h"
#include "test_support/other_accounts.h"
#include "test_support/scoped_env.h"

namespace dw::doc::test {
namespace shared_folder_test {

constexpr std::time_t kStamp = 1798761599;
enum : int32_t { kReadOnlyAnswer = 1 };

std::string HostName() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  return host;
}

class SharedFolder : public DocumentOverFiles {
 protected:
  void SetUp() override {
    m_folder = fs::path(DW_TEST_OUT) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
    fs::create_directories(m_folder);
    // Open to every account: the auto-save folder a child of another account looks for.
    const fs::path cache = m_folder.string() + ".cache";
    fs::remove_all(cache, ignored);
    fs::create_directories(cache);
    ::chmod(cache.c_str(), 01777);
    UseCache(cache);
    m_settings.autoSave = false;
  }
  bool Accounts() {
    std::string why;
    m_accounts = dw::test::SharedAccounts(&why);
    if (!m_accounts) m_why = why;
    return m_accounts.has_value();
  }
  // Opens the project as the document does, after the gate's answer; false when it didn't open.
  bool Open(const fs::path& project) {
    m_doc = std::make_unique<CHxDoc>(m_settings, &m_window, [] { return kStamp; });
    return m_doc->Files().OnOpenDocument(TextFromPath(project));
  }
  // The open gate's one task, answered Open Read-Only, as `account` sees it (in a child run as
  // that account): the gate's choice, the task's buttons and its text; "tasks: n" when the gate
  // showed another number of tasks; nothing when the child failed.
  std::optional<std::string> GateAnsweredReadOnlyAs(const dw::test::Account& account, const fs::path& project) {
    return dw::test::InChildAs(account, [&] {
      m_ui.taskAnswers = {kReadOnlyAnswer};
      CProjectLock lock;
      const CDocFiles::OpenAs how = CDocFiles::AskHowToOpen(TextFromPath(project), lock, L"DrainWright");
      if (m_ui.shownTasks.size() != 1) return std::string("tasks: ") + std::to_string(m_ui.shownTasks.size());
      std::string out = how == CDocFiles::OpenAs::ReadOnly ? "read-only\n" : "other\n";
      for (const TaskDialogButton& b : m_ui.shownTasks[0].commandButtons) out += "[" + U8(b.text) + "]";
      return out + "\n" + U8(m_ui.shownTasks[0].content);
    });
  }

  // The messages shown since the last call, one a line, each with its kind ("ask" or "tell").
  std::string Shown() {
    std::string said;
    for (const auto& m : m_ui.shownMessages) said += (m.buttons == MsgButtons::YesNo ? "ask: " : "tell: ") + U8(m.text) + "\n";
    m_ui.shownMessages.clear();
    return said;
  }

  fs::path m_folder;
  std::optional<dw::test::AccountPair> m_accounts;
  std::string m_why;
};

// A device, a named pipe, a folder or a socket at the project's name (or at the end of a link
// there): the open asks nothing about a lock, makes none beside what stands there, and the read
// names what it is.
TEST_F(SharedFolder, WhatIsNoFileIsNamedAtOnceBeforeAnyQuestionOfALock) {
  const fs::path fifo = m_folder / "pipe.hxx";
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0644));
  fs::create_directory(m_folder / "folder.hxx");
  // A socket's path is short: made in a folder of its own under /tmp.
  const fs::path sockets = dw::test::FreshFolder(fs::path("/tmp") / ("dwsock" + std::to_string(::getpid())));
  const fs::path socketFile = sockets / "s.hxx";
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketFile.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(0, ::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address));
  fs::create_symlink("/dev/null", m_folder / "device.hxx");
  fs::create_symlink(fifo, m_folder / "linked-pipe.hxx");
  fs::create_symlink(socketFile, m_folder / "socket.hxx");
  struct Case {
    fs::path opened;
    fs::path standing;  // what the name stands for, the lock's folder if one were made
    const char* kind;
  };
  const Case cases[] = {
      {m_folder / "device.hxx", "/dev/null", "a device"},
      {fifo, fifo, "a named pipe"},
      {m_folder / "linked-pipe.hxx", fifo, "a named pipe"},
      {m_folder / "folder.hxx", m_folder / "folder.hxx", "a folder"},
      {m_folder / "socket.hxx", socketFile, "a socket"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opened.string());
    m_ui.shownTasks.clear();
    CProjectLock lock;
    EXPECT_EQ(CDocFiles::OpenAs::Own, CDocFiles::AskHowToOpen(TextFromPath(c.opened), lock, L"DrainWright"));
    EXPECT_TRUE(m_ui.shownTasks.empty()) << (m_ui.shownTasks.empty() ? "" : U8(m_ui.shownTasks[0].content));
    EXPECT_FALSE(lock.Holds());
    EXPECT_FALSE(fs::exists(fs::symlink_status(LockFileOf(c.standing))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(LockFileOf(c.opened))));
    EXPECT_FALSE(Open(c.opened));
    EXPECT_EQ("tell: " + c.opened.string() + " is " + c.kind + ", not a project file\n", Shown());
  }
  ::close(sock);
  fs::remove_all(sockets);
}

// The project's folder removed, renamed, or removed and another made at its name while the
// project was open: the save says so and asks nothing about a change by another program; nothing
// is made anywhere.
TEST_F(SharedFolder, AProjectWhoseFolderWentAwayIsToldSoAtItsSave) {
  enum class Gone { Removed, Renamed, MadeAgain };
  for (const Gone gone : {Gone::Removed, Gone::Renamed, Gone::MadeAgain}) {
    SCOPED_TRACE(gone == Gone::Removed ? "removed" : gone == Gone::Renamed ? "renamed" : "removed and made again");
    const fs::path folder = m_folder / "work";
    fs::create_directories(folder);
    const fs::path project = folder / "p.hxx";
    WriteFixture(project, 16, 11);
    ASSERT_TRUE(Open(project));
    Shown();
    if (gone == Gone::Renamed) {
      fs::rename(folder, m_folder / "moved");
    } else {
      fs::remove_all(folder);
    }
    if (gone == Gone::MadeAgain) fs::create_directories(folder);
    m_doc->SetModifiedFlag();
    m_ui.messageAnswers = {MsgResult::Yes};
    EXPECT_FALSE(m_doc->Files().SaveProjectFile(TextFromPath(project), true));
    EXPECT_EQ("tell: " + project.string() + " cannot be saved: its folder " + folder.string() +
                  " was removed or renamed after the project was opened. Use Save As to save it to another folder.\n",
              Shown());
    if (gone == Gone::MadeAgain) {
      EXPECT_TRUE(fs::is_empty(folder));
    } else {
      EXPECT_FALSE(fs::exists(folder));
    }
    EXPECT_TRUE(m_doc->IsModified());
    fs::remove_all(m_folder / "moved");
    fs::remove_all(folder);
  }
}

// The access ACL of a file as its extended attribute holds it: the owner rw, `named` read only,
// the group and the mask rw, others read. False where the file system keeps no ACL.
bool GiveNamedUserReadOnly(const fs::path& file, uid_t named) {
  struct Entry {
    uint16_t tag, perm;
    uint32_t id;
  };
  constexpr uint32_t kAny = 0xFFFFFFFFu;
  const Entry entries[] = {{0x01, 6, kAny}, {0x02, 4, named}, {0x04, 6, kAny}, {0x10, 6, kAny}, {0x20, 4, kAny}};
  std::string value(4, '\0');
  const uint32_t version = 2;
  std::memcpy(value.data(), &version, 4);
  for (const Entry& e : entries) {
    char bytes[8];
    std::memcpy(bytes, &e.tag, 2);
    std::memcpy(bytes + 2, &e.perm, 2);
    std::memcpy(bytes + 4, &e.id, 4);
    value.append(bytes, 8);
  }
  return ::setxattr(file.c_str(), "system.posix_acl_access", value.data(), value.size(), 0) == 0;
}

// A project this account may not write: it opens read-only without a question and without a
// lock, the pane says why, and Ctrl+S says the same reason; one it may write opens as its own.
TEST_F(SharedFolder, AProjectThisAccountMayNotWriteOpensReadOnlySayingWhyAndItsSaveSaysItToo) {
  if (!Accounts()) GTEST_SKIP() << "two accounts: " << m_why;
  const dw::test::Account& me = m_accounts->first;
  const dw::test::Account& other = m_accounts->second;
  ASSERT_TRUE(dw::test::MakeSharedFolder(m_folder, 0, m_accounts->sharedGid, 02775));
  struct Case {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool acl;
    std::string reason;  // empty: the account may write it
  };
  const Case cases[] = {
      {"another's file, its own group", other.uid, other.gid, 0644, false,
       "it belongs to " + other.name + " and the group " + other.name + "; this account is neither, and others may not write it."},
      {"another's file, the shared group without write", other.uid, m_accounts->sharedGid, 0644, false,
       "its group dwshare has no write permission on it (its owner is " + other.name + ")."},
      {"this account's file without its owner's write", me.uid, m_accounts->sharedGid, 0464, false,
       "its owner, this account " + me.name + ", has no write permission on it."},
      {"a file nobody may write", me.uid, me.gid, 0444, false,
       "the file is write-protected (nobody has write permission on it)."},
      {"an ACL naming this account read-only", other.uid, m_accounts->sharedGid, 0664, true,
       "its access control list (ACL) does not let this account, " + me.name + ", write it."},
      {"the shared group with write", other.uid, m_accounts->sharedGid, 0664, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path project = m_folder / "p.hxx";
    std::error_code ignored;
    fs::remove(project, ignored);
    WriteFixture(project, 16, 11);
    ASSERT_EQ(0, ::chown(project.c_str(), c.owner, c.group));
    ASSERT_EQ(0, ::chmod(project.c_str(), c.mode));
    if (c.acl && !GiveNamedUserReadOnly(project, me.uid)) {
      std::cout << "no ACL on this file system: " << c.name << " not tried\n";
      continue;
    }
    const std::string before = ReadWholeFile(project);
    const auto said = dw::test::InChildAs(me, [&] {
      CProjectLock lock;
      const CDocFiles::OpenAs how = CDocFiles::AskHowToOpen(TextFromPath(project), lock, L"DrainWright");
      std::string out = how == CDocFiles::OpenAs::ReadOnly ? "read-only" : how == CDocFiles::OpenAs::Own ? "own" : "other";
      out += lock.Holds() ? " locked" : " unlocked";
      out += " tasks=" + std::to_string(m_ui.shownTasks.size()) + "\n";
      if (!Open(project)) return out + "not opened: " + Shown();
      m_window.lines.clear();
      m_doc->Files().SetReadOnly(how == CDocFiles::OpenAs::ReadOnly);
      for (const auto& line : m_window.lines) out += "pane: " + U8(line.text) + "\n";
      if (how != CDocFiles::OpenAs::ReadOnly) return out;
      m_doc->SetModifiedFlag();
      m_doc->Files().SaveProjectFile(TextFromPath(project), true);
      return out + Shown();
    });
    ASSERT_TRUE(said);
    if (c.reason.empty()) {
      EXPECT_EQ("own locked tasks=0\n", *said);
    } else {
      EXPECT_EQ("read-only unlocked tasks=0\npane: " + project.string() + " was opened read-only: " + c.reason +
                    "\ntell: " + project.string() + " is open read-only and cannot be overwritten: " + c.reason +
                    " Use Save As to save it to another file.\n",
                *said);
    }
    EXPECT_EQ(before, ReadWholeFile(project));
    EXPECT_EQ((std::vector<std::string>{"p.hxx"}), Listing(m_folder));
  }
}

// The lock of the project can't be read (another account's private lock): the open and the save
// name the lock, that it can't be read and why, instead of a holder they can't know; the open
// offers no take-over, and No at the save writes nothing.
TEST_F(SharedFolder, ALockThatCannotBeReadIsNamedWithItsReasonAtTheOpenAndAtTheSave) {
  if (!Accounts()) GTEST_SKIP() << "two accounts: " << m_why;
  ASSERT_TRUE(dw::test::MakeSharedFolder(m_folder, 0, m_accounts->sharedGid, 02777));
  const fs::path project = m_folder / "p.hxx";
  WriteFixture(project, 16, 11);
  ::chmod(project.c_str(), 0666);
  const std::string before = ReadWholeFile(project);
  // Held by a program of this machine that runs (the test), in a lock only its account reads.
  const std::string line = "root," + HostName() + "," + std::to_string(::getpid()) + ",2026-12-29 09:00,DrainWright," +
                           dw::test::BootIdHere() + "," + dw::test::ProcessStartOf(::getpid()) + ";\n";
  WriteWholeFile(LockFileOf(project), line);
  ASSERT_EQ(0, ::chmod(LockFileOf(project).c_str(), 0600));
  // The open: told that the lock can't be read, why and whose it is; read-only or a copy, no
  // take-over.
  const auto told = GateAnsweredReadOnlyAs(m_accounts->first, project);
  ASSERT_TRUE(told);
  EXPECT_EQ("read-only\n[Open Read-Only][Open a Copy]\nThe lock " + LockFileOf(project).string() + " of " +
                project.string() + ", which belongs to the account root, cannot be read (" + std::strerror(EACCES) +
                "). Which program holds the project, and whether it still runs, cannot be told, so the lock cannot "
                "be taken over.\n\nThe project can be opened read-only or as a copy.",
            *told);
  // The save: names the lock's read failure.
  const auto asked = dw::test::InChildAs(m_accounts->first, [&] {
    if (!Open(project)) return "not opened: " + Shown();
    Shown();
    m_doc->SetModifiedFlag();
    m_ui.messageAnswers = {MsgResult::No};
    const bool saved = m_doc->Files().SaveProjectFile(TextFromPath(project), true);
    return std::string(saved ? "saved\n" : "not saved\n") + Shown();
  });
  ASSERT_TRUE(asked);
  EXPECT_EQ("not saved\nask: The lock " + LockFileOf(project).string() + " of " + project.string() +
                " cannot be read (" + std::strerror(EACCES) +
                "): whether another program has the project open cannot be told. Overwrite it?\n",
            *asked);
  EXPECT_EQ(std::string::npos, asked->find("?@?"));
  EXPECT_EQ(before, ReadWholeFile(project));
  EXPECT_EQ(line, ReadWholeFile(LockFileOf(project)));
}

// A sticky group folder, another account's project in it: the save is refused before anything is
// written, saying why (the sticky bit, whose file, whose folder), and again at the next try;
// nothing is left behind. The lock the other account's ended program left is told as stale,
// with why it stays, and is offered no take-over.
TEST_F(SharedFolder, AStickyFolderRefusesTheSaveSayingWhyAndTellsTheStaleLockItKeeps) {
  if (!Accounts()) GTEST_SKIP() << "two accounts: " << m_why;
  const dw::test::Account& me = m_accounts->first;
  const dw::test::Account& other = m_accounts->second;
  ASSERT_TRUE(dw::test::MakeSharedFolder(m_folder, 0, m_accounts->sharedGid, 03775));
  const fs::path project = m_folder / "p.hxx";
  WriteFixture(project, 16, 11);
  ASSERT_EQ(0, ::chown(project.c_str(), other.uid, m_accounts->sharedGid));
  ASSERT_EQ(0, ::chmod(project.c_str(), 0664));
  const std::string before = ReadWholeFile(project);
  const auto said = dw::test::InChildAs(me, [&] {
    CProjectLock lock;
    if (CDocFiles::AskHowToOpen(TextFromPath(project), lock, L"DrainWright") != CDocFiles::OpenAs::Own)
      return std::string("not own");
    if (!Open(project)) return "not opened: " + Shown();
    Shown();
    std::string out;
    for (int attempt = 0; attempt < 2; ++attempt) {
      m_doc->SetModifiedFlag();
      out += m_doc->Files().SaveProjectFile(TextFromPath(project), true) ? "saved\n" : "not saved\n";
      out += Shown();
    }
    return out;
  });
  ASSERT_TRUE(said);
  const std::string refused = "not saved\ntell: " + project.string() + " cannot be saved over: its folder " +
                              m_folder.string() + " has the sticky bit and the file belongs to the account " +
                              other.name + ", so only " + other.name +
                              " or the folder's owner root may replace it. Use Save As to save it under another name.\n";
  EXPECT_EQ(refused + refused, *said);
  EXPECT_EQ(before, ReadWholeFile(project));
  EXPECT_EQ((std::vector<std::string>{"p.hxx"}), Listing(m_folder));

  // The other account's program ended and left its lock.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string line = other.name + "," + HostName() + "," + std::to_string(ended) +
                           ",2026-12-29 09:00,DrainWright," + dw::test::BootIdHere() + ",1;\n";
  ASSERT_TRUE(dw::test::InChildAs(other, [&] {
    WriteWholeFile(LockFileOf(project), line);
    return std::string();
  }));
  const auto told = GateAnsweredReadOnlyAs(me, project);
  ASSERT_TRUE(told);
  EXPECT_EQ("read-only\n[Open Read-Only][Open a Copy]\n" + project.string() + " was open in DrainWright (" + other.name +
                "@" + HostName() + ", 2026-12-29 09:00), and that program has ended. The lock it left cannot be removed "
                "here: the folder " + m_folder.string() + " has the sticky bit and the lock " +
                LockFileOf(project).string() + " belongs to the account " + other.name + ", so only " + other.name +
                " or the folder's owner root may remove it. Ask one of them to remove it.\n\nThe project can be opened "
                "read-only or as a copy.",
            *told);
  EXPECT_EQ(line, ReadWholeFile(LockFileOf(project)));

  // The other account's lock of another computer of this host's name: it can't be checked from
  // here, and taken over on the person's word, the lock that stays is told as one the person took
  // for ended, not as one whose program has ended.
  const std::string far = other.name + "," + HostName() + ",77,2026-12-29 09:00,DrainWright,abc,12," +
                          platform::sysinfo::MachineKeyOf("0123456789abcdef0123456789abcdef") + ";\n";
  ASSERT_TRUE(dw::test::InChildAs(other, [&] {
    WriteWholeFile(LockFileOf(project), far);
    return std::string();
  }));
  const auto takenOver = dw::test::InChildAs(me, [&] {
    enum : int32_t { kTakeOverAnswer = 3 };
    m_ui.taskAnswers = {kTakeOverAnswer, kReadOnlyAnswer};
    CProjectLock lock;
    const CDocFiles::OpenAs how = CDocFiles::AskHowToOpen(TextFromPath(project), lock, L"DrainWright");
    std::string out = how == CDocFiles::OpenAs::ReadOnly ? "read-only" : "other";
    for (const auto& task : m_ui.shownTasks) out += "\n" + U8(task.content);
    return out;
  });
  ASSERT_TRUE(takenOver);
  const std::string holder = "DrainWright (" + other.name + "@" + HostName() + ", 2026-12-29 09:00)";
  EXPECT_EQ("read-only\n" + project.string() + " is open in " + holder +
                " on another computer. Whether that program still runs, or left the lock behind when it ended, cannot "
                "be checked from here.\n\nTake over the lock only when you know that program has ended: while it runs, "
                "both would change the same file.\n" +
                project.string() + " was open in " + holder + ", which you took for ended. The lock it left cannot be "
                "removed here: the folder " + m_folder.string() + " has the sticky bit and the lock " +
                LockFileOf(project).string() + " belongs to the account " + other.name + ", so only " + other.name +
                " or the folder's owner root may remove it. Ask one of them to remove it.\n\nThe project can be opened "
                "read-only or as a copy.",
            *takenOver);
  EXPECT_EQ(far, ReadWholeFile(LockFileOf(project)));
}

// Saved under a new name whose lock can't be had, the project says so, with why: the system's
// reason when the lock can't be made (a failing disk), the holder when another program holds it.
TEST_F(SharedFolder, ASaveUnderANameWhoseLockCannotBeHadSaysWhy) {
  const dw::test::CEnglishScope english;
  const fs::path project = m_folder / "p.hxx";
  WriteFixture(project, 16, 11);
  ASSERT_TRUE(Open(project)) << Shown();
  const fs::path failing = m_folder / "failing.hxx";
  const fs::path held = m_folder / "held.hxx";
  WriteWholeFile(LockFileOf(held), "planner," + HostName() + "," + std::to_string(::getppid()) +
                                       ",2026-12-29 09:00,DrainWright," + dw::test::BootIdHere() + "," +
                                       dw::test::ProcessStartOf(::getppid()) + "," + platform::sysinfo::MachineKey() + ";\n");
  const std::string said = dw::test::InChild([&] {
    std::string out;
    auto saveAs = [&](const fs::path& to, bool refuseModes) {
      m_window.lines.clear();
      // (Saving over a name another program holds asks first: answered Yes.)
      m_ui.messageAnswers.assign(1, MsgResult::Yes);
      if (!m_doc->Files().SaveProjectFile(TextFromPath(to), false)) return std::string("not saved\n");
      // The lock's mode is the first thing a failing disk refuses here; the save is done by then.
      if (refuseModes && !dw::test::RefuseCalls({SYS_fchmod}, EIO)) return std::string("no filter\n");
      CProjectLock lock;
      m_doc->Files().TakeLockAfterSave(lock, TextFromPath(to), L"DrainWright");
      std::string lines;
      for (const auto& line : m_window.lines) lines += U8(line.text) + "\n";
      return lines + (lock.Holds() ? "locked\n" : "not locked\n");
    };
    out += saveAs(held, false);
    out += saveAs(failing, true);
    return out;
  }).value_or("the child did not end of itself");
  EXPECT_EQ(held.string() + " was saved but is not locked: it is open in DrainWright (planner@" + HostName() +
                ", 2026-12-29 09:00).\nnot locked\n" + failing.string() + " was saved but is not locked: the lock " +
                LockFileOf(failing).string() + " could not be made (Input/output error).\nnot locked\n",
            said);
}

// A project on a FAT stick (no modes, no owners, no second names): it opens as the program's own,
// locked, and its saves, with the ".bak" a copy where no second name can be made, say nothing of
// modes or a group the stick can't hold.
TEST_F(SharedFolder, AProjectOnAFatStickIsLockedAndSavedWithoutAWordAboutModes) {
  const dw::test::CFatImage stick(m_folder / "stick");
  if (!stick.Mounted()) GTEST_SKIP() << stick.Why();
  const fs::path project = stick.Folder() / "plan.hxx";
  WriteFixture(project, 16, 11);
  CProjectLock lock;
  EXPECT_EQ(CDocFiles::OpenAs::Own, CDocFiles::AskHowToOpen(TextFromPath(project), lock, L"DrainWright"));
  EXPECT_TRUE(m_ui.shownTasks.empty());
  EXPECT_TRUE(lock.Holds());
  ASSERT_TRUE(Open(project)) << Shown();
  m_window.lines.clear();
  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save);
    m_doc->SetModifiedFlag();
    EXPECT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(project), true));
    EXPECT_EQ("", Shown());
    for (const auto& line : m_window.lines) ADD_FAILURE() << "the pane said: " << U8(line.text);
    m_window.lines.clear();
  }
  // Saved under a new name on the stick: locked there too, and still without a word.
  const fs::path copy = stick.Folder() / "plan-2.hxx";
  EXPECT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(copy), true));
  EXPECT_EQ("", Shown());
  for (const auto& line : m_window.lines) ADD_FAILURE() << "the pane said: " << U8(line.text);
  EXPECT_EQ((std::vector<std::string>{".~lock.plan.hxx#", "plan-2.hxx", "plan.bak", "plan.hxx"}), Listing(stick.Folder()));
  lock.Release();
  m_doc.reset();
}

}  // namespace shared_folder_test
}  // namespace dw::doc::test
