// Ravid's Save As over a project another engineer holds open in DrainWright: the first account's
// DrainWright holds the project of a shared group folder; the second account's Ravid, saving
// another project under that name, is asked first, told who holds it; No leaves the project and
// its backup's name as they were.
#include "test_support/account_work.h"
#include "test_support/other_accounts.h"
// The driver after the other headers (it takes X's names away).
#include "test_support/journey.h"
#include "test_support/own_windows.h"

namespace ravid_held_project_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

std::string HostName() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  return host;
}

TEST(RavidHeldProjectJourney, ASaveAsOverAProjectOpenInDrainWrightAsksFirstNamingTheHolder) {
  std::string why;
  const auto accounts = dw::test::SharedAccounts(&why);
  if (!accounts) GTEST_SKIP() << "two accounts: " << why;
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx";
  const fs::path work = fs::path(DW_TEST_OUT) / "held_project";
  std::error_code ignored;
  fs::remove_all(work, ignored);
  ASSERT_TRUE(dw::test::MakeSharedFolder(work, 0, accounts->sharedGid, 02775));
  const fs::path plan = work / "plan.hxx", mine = work / "mine.hxx";
  for (const auto& [file, owner] : {std::pair{plan, accounts->first.uid}, std::pair{mine, accounts->second.uid}}) {
    fs::copy_file(fixture, file);
    ASSERT_EQ(0, ::chown(file.c_str(), owner, accounts->sharedGid));
    ASSERT_EQ(0, ::chmod(file.c_str(), 0664));
  }
  const std::string original = dw::test::ReadWholeFile(plan);

  const std::vector<std::string> holderLine =
      dw::test::AsAccountInJourney(accounts->first, Journey::ProgramFolder() + "/DrainWright", {plan.string()});
  Journey holder(holderLine.front(), {holderLine.begin() + 1, holderLine.end()}, Journey::English, "holder");
  ASSERT_TRUE(dw::test::WaitForOwnMainWindow(holder, 180s)) << holder.WindowTitles() << holder.Stderr();
  ASSERT_TRUE(holder.WaitForPath(work / ".~lock.plan.hxx#", true, 30s));

  const std::vector<std::string> ravidLine =
      dw::test::AsAccountInJourney(accounts->second, Journey::ProgramFolder() + "/Ravid", {mine.string()});
  Journey j(ravidLine.front(), {ravidLine.begin() + 1, ravidLine.end()}, Journey::English, "ravid");
  const ShownWindow main = dw::test::WaitForOwnMainWindow(j, 180s);
  ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
  j.WaitForQuiet();
  // Save As from the File menu; the name typed into the save dialog's name field.
  ShownWindow chooser;
  for (int attempt = 0; attempt < 4 && !chooser; ++attempt) {
    j.Focus(main);
    j.Keys("alt+f");
    j.WaitForQuiet();
    j.Keys("a");
    chooser = j.WaitForWindow("Save As", 10s);
    if (!chooser) j.Keys("Escape");
  }
  ASSERT_TRUE(chooser) << "no Save As dialog; " << j.WindowTitles();
  j.WaitForQuiet();
  j.Focus(chooser);
  j.Keys("ctrl+a");
  j.Type(plan.string());
  j.Keys("Return");
  // The dialog's own question whether to replace the file, answered Replace (its default);
  // then the program's question about the holder.
  const auto own = [&](const ShownWindow& w, Window besides) {
    return w.id != main.id && w.id != besides && w.title != "Save As" && dw::test::OwnsWindow(j, w);
  };
  const ShownWindow replace = j.WaitFor([&](const ShownWindow& w) { return own(w, 0); }, 30s);
  ASSERT_TRUE(replace) << "no question whether to replace the file; " << j.WindowTitles();
  j.Screenshot("replace");
  j.Focus(replace);
  j.Keys("Return");
  const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return own(w, replace.id); }, 30s);
  ASSERT_TRUE(box) << "no question; " << j.WindowTitles();
  j.Screenshot("asked");
  const std::string text = j.MessageBoxText(box);
  EXPECT_NE(text.find(plan.string() + " is open in DrainWright (" + accounts->first.name + "@" + HostName() + ", "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Overwrite it?"), std::string::npos) << text;
  ASSERT_TRUE(j.Answer(box, "n", 10s));
  j.WaitForQuiet();
  EXPECT_EQ(original, dw::test::ReadWholeFile(plan)) << "No wrote the held project";
  EXPECT_FALSE(fs::exists(fs::symlink_status(work / "plan.bak"))) << "No made a backup";
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(60s));
  // DrainWright ends as the desktop ends it; the save question its open's conversion of the
  // project's older data brings is answered No.
  holder.Signal(SIGTERM);
  for (const auto until = std::chrono::steady_clock::now() + 60s; holder.Alive() && std::chrono::steady_clock::now() < until;)
    if (const ShownWindow box = dw::test::WaitForOwnBox(holder, "DrainWright", 2s)) holder.Answer(box, "n", 10s);
  EXPECT_TRUE(holder.WaitForExit(10s));
}

}  // namespace ravid_held_project_journey_test
