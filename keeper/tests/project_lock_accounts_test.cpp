// The project lock between two accounts of one machine: a lock is readable by the other whatever
// the umask it was made under, and told as this machine's; a lock the other can't read is told
// with the reason and never taken over; a stale lock a sticky folder keeps from the other is
// told as stale, with whose it is and why it stays.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "keeper/files/project_lock.h"
#include "platform/text/codepage.h"
#include "test_support/account_work.h"
#include "test_support/lock_lines.h"
#include "test_support/other_accounts.h"
#include "test_support/scratch_folder.h"

namespace dw {
namespace lock_accounts_test {

namespace fs = std::filesystem;

std::string HostName() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  return host;
}

std::string U8(const std::wstring& text) { return platform::text::ToUtf8(text); }

// What a look at the lock (and a take-over the person asked for) found, in one line.
std::string Looked(const fs::path& project) {
  const LockFinding finding = InspectLock(project);
  CProjectLock lock;
  const LockTake take = lock.Take(project, L"DrainWright", true);
  const char* const states[] = {"free", "live", "unverified", "not-a-lock"};
  const char* const outcomes[] = {"taken", "held", "not-a-lock", "refused", "stale-kept"};
  std::string said = std::string(states[static_cast<int>(finding.state)]) + " read-error=" +
                     std::to_string(finding.readError) + " owner=" + U8(finding.owner) + " host=" +
                     U8(finding.holder.host) + " take=" + outcomes[take.outcome] + " error=" + std::to_string(take.error) +
                     " sticky=" + (take.sticky ? "yes" : "no") + " folder-owner=" + U8(take.folderOwner) +
                     " holder=" + U8(take.finding.holder.user);
  lock.Release();
  return said;
}

pid_t EndedProcess() {
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  return ended;
}

class ProjectLockAccounts : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    m_accounts = test::SharedAccounts(&why);
    if (!m_accounts) GTEST_SKIP() << "two accounts: " << why;
    m_folder = fs::path(DW_TEST_OUT) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
  }
  std::optional<test::AccountPair> m_accounts;
  fs::path m_folder;
};

// A running program made its lock under a private umask: the other account reads it, is told
// the holder of this machine that runs, and may not take it over.
TEST_F(ProjectLockAccounts, ALockMadeUnderAPrivateUmaskIsReadByTheOtherAsThisMachinesLiveHolder) {
  ASSERT_TRUE(test::MakeSharedFolder(m_folder, 0, m_accounts->sharedGid, 02775));
  const fs::path project = m_folder / "plan.hxx";
  test::WriteWholeFile(project, "x");
  const mode_t before = ::umask(077);
  CProjectLock held;
  const LockTake take = held.Take(project, L"DrainWright");
  ::umask(before);
  ASSERT_TRUE(take);
  struct stat st {};
  ASSERT_EQ(0, ::stat(LockFileOf(project).c_str(), &st));
  EXPECT_EQ(0644u, st.st_mode & 0777);
  const std::string line = test::ReadWholeFile(LockFileOf(project));
  const auto looked = test::InChildAs(m_accounts->second, [&] { return Looked(project); });
  ASSERT_TRUE(looked);
  EXPECT_EQ("live read-error=0 owner=root host=" + HostName() + " take=held error=0 sticky=no folder-owner= holder=root",
            *looked);
  EXPECT_EQ(line, test::ReadWholeFile(LockFileOf(project)));
}

// A lock the other account can't read (an earlier version's private lock, a failing disk):
// its reason and its account are told, it is never taken over, and it stays as it was.
TEST_F(ProjectLockAccounts, ALockThatCannotBeReadIsToldWithItsReasonAndNeverTakenOver) {
  ASSERT_TRUE(test::MakeSharedFolder(m_folder, 0, m_accounts->sharedGid, 02777));
  const fs::path project = m_folder / "plan.hxx";
  test::WriteWholeFile(project, "x");
  const std::string line = "root," + HostName() + "," + std::to_string(::getpid()) + ",2026-12-29 09:00,DrainWright," +
                           test::BootIdHere() + "," + test::ProcessStartOf(::getpid()) + ";\n";
  test::WriteWholeFile(LockFileOf(project), line);
  ASSERT_EQ(0, ::chmod(LockFileOf(project).c_str(), 0600));
  const auto looked = test::InChildAs(m_accounts->first, [&] { return Looked(project); });
  ASSERT_TRUE(looked);
  EXPECT_EQ("unverified read-error=" + std::to_string(EACCES) + " owner=root host=? take=held error=0 sticky=no folder-owner= holder=?",
            *looked);
  EXPECT_EQ(line, test::ReadWholeFile(LockFileOf(project)));
}

// A lock of an ended program of the first account's in a sticky group folder: the second is told
// that it is stale and why it stays (the sticky bit, whose lock, whose folder); the first, its
// owner, takes it over. In a plain group folder the second takes it over too.
TEST_F(ProjectLockAccounts, AStaleLockAStickyFolderKeepsIsToldAsStaleWithWhy) {
  const std::string ended = std::to_string(EndedProcess());
  struct Case {
    const char* name;
    unsigned mode;
    const test::Account* taker;
    std::string expected;
  };
  const std::string first = m_accounts->first.name;
  const Case cases[] = {
      {"sticky, the other account", 03775, &m_accounts->second,
       "free read-error=0 owner=" + first + " host=" + HostName() + " take=stale-kept error=" + std::to_string(EPERM) +
           " sticky=yes folder-owner=root holder=" + first},
      {"sticky, the lock's own account", 03775, &m_accounts->first,
       "free read-error=0 owner=" + first + " host=" + HostName() + " take=taken error=0 sticky=no folder-owner= holder=" + first},
      {"plain group folder, the other account", 02775, &m_accounts->second,
       "free read-error=0 owner=" + first + " host=" + HostName() + " take=taken error=0 sticky=no folder-owner= holder=" + first},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
    ASSERT_TRUE(test::MakeSharedFolder(m_folder, 0, m_accounts->sharedGid, c.mode));
    const fs::path project = m_folder / "plan.hxx";
    test::WriteWholeFile(project, "x");
    const std::string line = first + "," + HostName() + "," + ended + ",2026-12-29 09:00,DrainWright," +
                             test::BootIdHere() + ",1;\n";
    // Made by the first account, as its program made it.
    ASSERT_TRUE(test::InChildAs(m_accounts->first, [&] {
      test::WriteWholeFile(LockFileOf(project), line);
      return std::string();
    }));
    const auto looked = test::InChildAs(*c.taker, [&] { return Looked(project); });
    ASSERT_TRUE(looked);
    EXPECT_EQ(c.expected, *looked);
    // What stays is the first account's lock exactly as it was, or nothing (taken and let go).
    if (c.expected.find("stale-kept") != std::string::npos) {
      EXPECT_EQ(line, test::ReadWholeFile(LockFileOf(project)));
    } else {
      EXPECT_FALSE(fs::exists(fs::symlink_status(LockFileOf(project))));
    }
  }
}

}  // namespace lock_accounts_test
}  // namespace dw
