// dwlayouter, in Japanese, saving a format into a shared folder whose SFTP server is stopped for
// five seconds (test_support/sftp_share.h): the window keeps answering the desktop's pings, a
// progress window says in the program's language which folder the save waits for, and the save
// ends when the server goes on, the format whole in the file.
#include <filesystem>
#include <string>

#include "test_support/journey.h"
#include "test_support/scratch_folder.h"
#include "test_support/sftp_share.h"
#include "test_support/stalled_save.h"

namespace layouter_stalled_share_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

TEST(LayouterStalledShareJourney, ASaveWaitingOnAStoppedServerKeepsTheWindowAnswering) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "stalled_share");
  dw::test::CSftpShare share(work);
  if (!share.Mounted()) GTEST_SKIP() << "no SFTP share: " << share.Why();
  const fs::path format = share.Mount() / "sample.hxd";
  // A format of an older program, without the sections' group flag: the open adds it, so the
  // format is changed and Ctrl+S saves it.
  std::string bytes = dw::test::ReadWholeFile(fs::path(DW_SOURCE_DIR) / "support/form/sample.hxd");
  const std::string marker = "<dsidgcin contents = \"0\"/>";
  const std::size_t at = bytes.find(marker, bytes.find("<drawsecinfodat"));
  ASSERT_NE(at, std::string::npos);
  bytes.erase(at, marker.size());
  dw::test::WriteWholeFile(format, bytes);
  const std::string original = dw::test::ReadWholeFile(share.Served() / "sample.hxd");

  Journey j("dwlayouter", {format.string()}, Journey::Japanese);
  const ShownWindow main = j.WaitForMainWindow(120s);
  ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
  ASSERT_TRUE(j.WaitForWindow("sample.hxd*", 30s)) << "the open converted nothing; " << j.WindowTitles();
  ASSERT_TRUE(j.WaitForQuiet());
  const fs::file_time_type before = fs::last_write_time(share.Served() / "sample.hxd");

  // The waiting window in Japanese, naming the folder.
  const std::string said = "フォルダー " + share.Mount().string() + " の応答を待っています";
  dw::test::SaveWhileTheServerIsStopped(j, main, share, said);

  EXPECT_TRUE(j.WaitUntilGone(said, 60s)) << j.WindowTitles();
  ASSERT_TRUE(j.WaitForFileWritten(share.Served() / "sample.hxd", before, 60s));
  const std::string saved = dw::test::ReadWholeFile(share.Served() / "sample.hxd");
  EXPECT_NE(saved, original) << "the save wrote nothing new";
  EXPECT_NE(saved.find("</pipedata>"), std::string::npos) << "the saved format is not whole";
  j.Signal(SIGTERM);
  const auto deadline = Clock::now() + 60s;
  while (j.Alive() && Clock::now() < deadline) {
    if (const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 2s)) {
      j.Focus(box);
      j.Keys("n");
    }
  }
  EXPECT_TRUE(j.WaitForExit(10s)) << j.WindowTitles();
}

}  // namespace layouter_stalled_share_journey_test
