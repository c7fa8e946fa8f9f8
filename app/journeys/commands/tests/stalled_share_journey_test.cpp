// A save into a shared folder whose server stops answering while the save runs (SIGSTOP of the
// SFTP server for five seconds, test_support/sftp_share.h): the window keeps answering the
// desktop's pings, its progress window says it waits for the folder, and when the server goes on
// the save ends as any save does, the project read back whole from the file; the end of the
// session the desktop asks for meanwhile comes after it.
#include "base/files/path_text.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "test_support/sftp_share.h"
// The driver after the store's headers (it takes X's names away).
#include "test_support/journey.h"
#include "test_support/own_windows.h"
#include "test_support/stalled_save.h"

namespace stalled_share_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path StalledShareFixture() { return fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx"; }

// Whether the project read from the file is whole (an independent read through the store).
bool StalledShareReadsBack(const fs::path& file) {
  CObjectManager store;
  std::wstring error;
  return dw::CreatePipeObjectFromFile(store, dw::TextFromPath(file), error, false) &&
         store.GetProjectObjectOriginal() != nullptr;
}

TEST(StalledShareJourney, ASaveWaitingOnAStoppedServerKeepsTheWindowAnsweringAndEndsWhenItGoesOn) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "stalled_share");
  dw::test::CSftpShare share(work);
  if (!share.Mounted()) GTEST_SKIP() << "no SFTP share: " << share.Why();
  const fs::path plan = share.Mount() / "plan.hxx";
  fs::copy_file(StalledShareFixture(), plan);
  const std::string original = dw::test::ReadWholeFile(share.Served() / "plan.hxx");

  Journey j("DrainWright", {plan.string()}, Journey::English);
  const ShownWindow main = dw::test::WaitForOwnMainWindow(j, 180s);
  ASSERT_TRUE(main) << j.Stderr();
  ASSERT_TRUE(j.WaitForQuiet());
  const fs::file_time_type before = fs::last_write_time(share.Served() / "plan.hxx");

  // The server stops and the save is asked for while it does not answer. Meanwhile the desktop
  // ends the session (SIGTERM): the program ends only once the save has.
  dw::test::SaveWhileTheServerIsStopped(j, main, share, "Waiting for the folder",
                                        [&](Clock::time_point stopped, const ShownWindow& waiting) {
                                          std::this_thread::sleep_until(stopped + 3s);
                                          j.Signal(SIGTERM);
                                          std::this_thread::sleep_until(stopped + 5s);
                                          EXPECT_TRUE(j.Alive()) << "the program ended while its save waited";
                                          if (waiting)
                                            EXPECT_TRUE(j.Refresh(waiting))
                                                << "the waiting window went before the server answered";
                                        });

  // The save ends when the server goes on: the waiting window gone, the new file whole.
  EXPECT_TRUE(j.WaitUntilGone("Waiting for the folder", 60s)) << j.WindowTitles();
  ASSERT_TRUE(j.WaitForFileWritten(share.Served() / "plan.hxx", before, 60s));
  EXPECT_TRUE(StalledShareReadsBack(share.Served() / "plan.hxx"));
  EXPECT_NE(dw::test::ReadWholeFile(share.Served() / "plan.hxx"), original) << "the save wrote nothing new";
  // The backup holds the file the save replaced, byte for byte.
  EXPECT_EQ(dw::test::ReadWholeFile(share.Served() / "plan.bak"), original);
  // The end the desktop asked for comes after the save: nothing left to ask about.
  EXPECT_TRUE(j.WaitForExit(60s)) << j.WindowTitles();
  EXPECT_TRUE(j.ExitedNormally()) << j.Stderr();
}

}  // namespace stalled_share_journey_test
