// dwconduit saving its catalogue into a shared folder whose SFTP server is stopped for five
// seconds (test_support/sftp_share.h): the window keeps answering the desktop's pings, a progress
// window says which folder the save waits for, and the save ends when the server goes on, the
// catalogue whole in the file.
#include <filesystem>
#include <string>

#include "test_support/catalogue_journey.h"
#include "test_support/own_windows.h"
#include "test_support/sftp_share.h"
#include "test_support/stalled_save.h"

namespace conduit_stalled_share_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

TEST(ConduitStalledShareJourney, ASaveWaitingOnAStoppedServerKeepsTheWindowAnswering) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "stalled_share");
  dw::test::CSftpShare share(work);
  if (!share.Mounted()) GTEST_SKIP() << "no SFTP share: " << share.Why();
  const fs::path file = share.Mount() / "pipes.hxs";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "support/standard.hxs", file);
  const std::string original = dw::test::ReadWholeFile(share.Served() / "pipes.hxs");

  Journey j("dwconduit", {file.string()}, Journey::English);
  const ShownWindow main = j.WaitForMainWindow(120s);
  ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
  ASSERT_TRUE(j.WaitForQuiet());
  const fs::file_time_type before = fs::last_write_time(share.Served() / "pipes.hxs");

  dw::test::SaveWhileTheServerIsStopped(j, main, share, "Waiting for the folder");

  EXPECT_TRUE(j.WaitUntilGone("Waiting for the folder", 60s)) << j.WindowTitles();
  ASSERT_TRUE(j.WaitForFileWritten(share.Served() / "pipes.hxs", before, 60s));
  const std::string text = dw::test::CatalogueText(share.Served() / "pipes.hxs");
  EXPECT_NE(text.find("</pipedata>"), std::string::npos) << "the saved catalogue is not whole";
  EXPECT_NE(dw::test::ReadWholeFile(share.Served() / "pipes.hxs"), original) << "the save wrote nothing new";
  EXPECT_TRUE(j.Quit("alt+f x")) << j.WindowTitles() << j.Stderr();
}

}  // namespace conduit_stalled_share_journey_test
