// A project folder two accounts of one machine share, in the started DrainWright: the first
// account's program, started under a private umask (077), holds the project; its lock is
// readable by the second account, whose DrainWright is told who holds the project on this
// machine, and is offered no take-over while that program runs. The first program is then
// killed and the folder made sticky (3775): its lock can't be removed by the second account,
// whose open tells it as stale (the program has ended), whose it is and why it stays, and offers
// read-only or a copy, no take-over. With that lock gone, the second account's Save over the
// first's project in the sticky folder is refused saying why, and leaves nothing behind.
#include <sys/stat.h>

#include <algorithm>

#include "test_support/account_work.h"
#include "test_support/other_accounts.h"
// The driver after the other headers (it takes X's names away).
#include "test_support/journey.h"
#include "test_support/own_windows.h"

namespace shared_folder_accounts_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

fs::path Fixture() { return fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx"; }

std::string HostName() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  return host;
}

// The box's text through its Ctrl+C, asked again while the box still shows and nothing came.
std::string BoxText(Journey& j, const ShownWindow& box) {
  std::string text;
  for (int attempt = 0; attempt < 3 && text.empty() && j.Refresh(box); ++attempt) text = j.MessageBoxText(box);
  return text;
}

// Ends the program as the desktop does (SIGTERM); a save question it asks is answered No. True
// when it ended.
bool End(Journey& j) {
  j.Signal(SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (j.Alive() && std::chrono::steady_clock::now() < deadline) {
    if (const ShownWindow box = dw::test::WaitForOwnBox(j, "DrainWright", 2s)) j.Answer(box, "n", 10s);
  }
  return j.WaitForExit(10s);
}

// DrainWright started as `account` on the project, under `umask`.
std::vector<std::string> DrainWrightAs(const dw::test::Account& account, const fs::path& project, const char* umask) {
  return dw::test::AsAccountInJourney(account, Journey::ProgramFolder() + "/DrainWright", {project.string()}, umask);
}

TEST(SharedFolderAccountsJourney, AnotherAccountsLockIsToldAsThisMachinesThenAsStaleWhereTheStickyFolderKeepsIt) {
  std::string why;
  const auto accounts = dw::test::SharedAccounts(&why);
  if (!accounts) GTEST_SKIP() << "two accounts: " << why;
  const fs::path work = fs::path(DW_TEST_OUT) / "shared_accounts";
  std::error_code ignored;
  fs::remove_all(work, ignored);
  ASSERT_TRUE(dw::test::MakeSharedFolder(work, 0, accounts->sharedGid, 02775));
  const fs::path plan = work / "plan.hxx";
  fs::copy_file(Fixture(), plan);
  ASSERT_EQ(0, ::chown(plan.c_str(), accounts->first.uid, accounts->sharedGid));
  ASSERT_EQ(0, ::chmod(plan.c_str(), 0664));
  const fs::path lock = work / ".~lock.plan.hxx#";
  const std::string original = dw::test::ReadWholeFile(plan);
  const std::string first = accounts->first.name;

  const std::vector<std::string> firstLine = DrainWrightAs(accounts->first, plan, "077");
  Journey holder(firstLine.front(), {firstLine.begin() + 1, firstLine.end()}, Journey::English, "first");
  ASSERT_TRUE(dw::test::WaitForOwnMainWindow(holder, 180s)) << holder.WindowTitles() << holder.Stderr();
  ASSERT_TRUE(holder.WaitForPath(lock, true, 30s)) << "no lock beside the open project";
  struct stat st {};
  ASSERT_EQ(0, ::stat(lock.c_str(), &st));
  EXPECT_EQ(accounts->first.uid, st.st_uid);
  EXPECT_EQ(0644u, st.st_mode & 0777) << "the lock keeps the private umask's mode";
  const std::string line = dw::test::ReadWholeFile(lock);

  // The second account: told who holds it, on this machine, and no take-over of a holder that
  // runs.
  {
    const std::vector<std::string> secondLine = DrainWrightAs(accounts->second, plan, "022");
    Journey second(secondLine.front(), {secondLine.begin() + 1, secondLine.end()}, Journey::English, "second");
    const ShownWindow box = dw::test::WaitForOwnBox(second, "DrainWright", 120s);
    ASSERT_TRUE(box) << second.WindowTitles() << second.Stderr();
    second.Screenshot("told");
    const std::string text = BoxText(second, box);
    EXPECT_NE(text.find(plan.string() + " is open in DrainWright (" + first + "@" + HostName() + ", "), std::string::npos)
        << text;
    EXPECT_EQ(text.find("another computer"), std::string::npos) << text;
    EXPECT_EQ(text.find("?@?"), std::string::npos) << text;
    EXPECT_EQ(text.find("Take Over"), std::string::npos) << text;
    EXPECT_NE(text.find("Open Read-Only\nOpen a Copy\n"), std::string::npos) << text;
    ASSERT_TRUE(second.Answer(box, "Return", 10s));
    EXPECT_TRUE(End(second)) << second.WindowTitles();
  }
  EXPECT_EQ(line, dw::test::ReadWholeFile(lock));

  // The holder's program ends without letting go (killed); the folder becomes sticky.
  holder.Signal(SIGKILL);
  ASSERT_TRUE(holder.WaitForExit(30s));
  ASSERT_EQ(0, ::chmod(work.c_str(), 03775));
  {
    const std::vector<std::string> secondLine = DrainWrightAs(accounts->second, plan, "022");
    Journey second(secondLine.front(), {secondLine.begin() + 1, secondLine.end()}, Journey::English, "stale");
    const ShownWindow box = dw::test::WaitForOwnBox(second, "DrainWright", 120s);
    ASSERT_TRUE(box) << second.WindowTitles() << second.Stderr();
    second.Screenshot("stale");
    const std::string text = BoxText(second, box);
    EXPECT_NE(text.find(plan.string() + " was open in DrainWright (" + first + "@" + HostName()), std::string::npos)
        << text;
    EXPECT_NE(text.find("and that program has ended. The lock it left cannot be removed here: the folder " +
                        work.string() + " has the sticky bit and the lock " + lock.string() +
                        " belongs to the account " + first + ", so only " + first +
                        " or the folder's owner root may remove it."),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Take Over"), std::string::npos) << text;
    EXPECT_NE(text.find("Open Read-Only\nOpen a Copy\n"), std::string::npos) << text;
    // Read-only: the main window comes, its title says so.
    ASSERT_TRUE(second.Answer(box, "Return", 10s));
    ASSERT_TRUE(dw::test::WaitForOwnMainWindow(second, 60s)) << second.WindowTitles();
    EXPECT_TRUE(second.WaitForWindow("[Read-Only]", 20s)) << second.WindowTitles();
    EXPECT_TRUE(End(second)) << second.WindowTitles();
  }
  EXPECT_EQ(line, dw::test::ReadWholeFile(lock));
  EXPECT_EQ(original, dw::test::ReadWholeFile(plan));

  // The stale lock removed (by the folder's owner): the second account opens the project as its
  // own, and its Save is refused by the sticky folder, saying why; nothing is left behind, at
  // the first try or the second.
  ASSERT_TRUE(fs::remove(lock));
  {
    const std::vector<std::string> secondLine = DrainWrightAs(accounts->second, plan, "022");
    Journey second(secondLine.front(), {secondLine.begin() + 1, secondLine.end()}, Journey::English, "sticky");
    const ShownWindow main = dw::test::WaitForOwnMainWindow(second, 120s);
    ASSERT_TRUE(main) << second.WindowTitles() << second.Stderr();
    ASSERT_TRUE(second.WaitForPath(lock, true, 30s));
    for (int attempt = 0; attempt < 2; ++attempt) {
      SCOPED_TRACE(attempt);
      ShownWindow refusal;
      for (int press = 0; press < 4 && !refusal; ++press) {
        second.Focus(main);
        second.Keys("ctrl+s");
        refusal = dw::test::WaitForOwnBox(second, "DrainWright", 8s);
      }
      ASSERT_TRUE(refusal) << "no word on a refused save; " << second.WindowTitles();
      second.Screenshot("refused");
      const std::string text = BoxText(second, refusal);
      EXPECT_NE(text.find(plan.string() + " cannot be saved over: its folder " + work.string() +
                          " has the sticky bit and the file belongs to the account " + first + ", so only " + first +
                          " or the folder's owner root may replace it."),
                std::string::npos)
          << text;
      ASSERT_TRUE(second.Answer(refusal, "Return", 10s));
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(work)) names.push_back(entry.path().filename().string());
      std::sort(names.begin(), names.end());
      EXPECT_EQ((std::vector<std::string>{".~lock.plan.hxx#", "plan.hxx"}), names);
    }
    EXPECT_TRUE(End(second)) << second.WindowTitles();
  }
  EXPECT_EQ(original, dw::test::ReadWholeFile(plan));
  EXPECT_FALSE(fs::exists(fs::symlink_status(lock)));
}

// A link to a device given as the project, to an account that may not write /dev: the first box
// names the device, before (and instead of) any question about a lock in /dev.
TEST(SharedFolderAccountsJourney, ALinkToADeviceIsNamedAtOnce) {
  std::string why;
  const auto accounts = dw::test::SharedAccounts(&why);
  if (!accounts) GTEST_SKIP() << "two accounts: " << why;
  const fs::path work = fs::path(DW_TEST_OUT) / "device_link";
  std::error_code ignored;
  fs::remove_all(work, ignored);
  fs::create_directories(work);
  const fs::path link = work / "device.hxx";
  fs::create_symlink("/dev/null", link);
  const std::vector<std::string> line = DrainWrightAs(accounts->second, link, "022");
  Journey j(line.front(), {line.begin() + 1, line.end()}, Journey::English, "device");
  const ShownWindow box = dw::test::WaitForOwnBox(j, "DrainWright", 120s);
  ASSERT_TRUE(box) << j.WindowTitles() << j.Stderr();
  j.Screenshot("device");
  const std::string text = BoxText(j, box);
  EXPECT_NE(text.find(link.string() + " is a device, not a project file"), std::string::npos) << text;
  EXPECT_EQ(text.find("cannot be locked"), std::string::npos) << text;
  EXPECT_EQ(text.find("read-only"), std::string::npos) << text;
  ASSERT_TRUE(j.Answer(box, "Return", 10s));
  ASSERT_TRUE(dw::test::WaitForOwnMainWindow(j, 60s)) << j.WindowTitles();
  EXPECT_TRUE(End(j)) << j.WindowTitles();
}

}  // namespace shared_folder_accounts_journey_test
