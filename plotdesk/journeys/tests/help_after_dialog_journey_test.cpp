// F1 in the started plot manager right after a dialog closed: the keyboard is back with the
// window the dialog stood over, so F1 opens the help page of the interface's language without a
// click into the window first. The help viewer is the one thing replaced: a stand-in `xdg-open`
// first on PATH writes down what it was given.
#include <fstream>

#include "test_support/journey.h"

namespace help_after_dialog_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

TEST(HelpAfterDialogJourney, F1RightAfterTheFileDialogOpensTheHelp) {
  const fs::path stand = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/help_viewer");
  const fs::path record = stand / "viewer-arguments.txt";
  {
    std::ofstream viewer(stand / "xdg-open");
    viewer << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" << record.string() << "\"\n";
  }
  fs::permissions(stand / "xdg-open", fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  const std::string searchPath = stand.string() + ":" + (path ? path : "/usr/bin:/bin");
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    const bool en = language == Journey::English;
    SCOPED_TRACE(en ? "en" : "ja");
    fs::remove(record);
    Journey j("dwplotdesk", {}, language, en ? "help_en" : "help_ja", {{"PATH", searchPath}});
    const ShownWindow main = j.WaitForWindow("Dwplotdesk", 180s);
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();

    // File > Select output file, its dialog closed with Escape.
    j.Focus(main);
    j.Keys("alt+f");
    j.Keys("s");
    const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 30s);
    ASSERT_TRUE(chooser) << j.WindowTitles();
    j.WaitForQuiet();
    j.Focus(chooser);
    j.Keys("Escape");
    j.Until([&] { return !j.Refresh(chooser); }, "", 30s);
    ASSERT_FALSE(j.Refresh(chooser)) << "the file dialog stayed; " << j.WindowTitles();

    // F1 at once, nothing clicked or focused by hand.
    j.Keys("F1");
    j.WaitForPath(record, true, 9s);
    j.Screenshot("after_f1");
    ASSERT_TRUE(fs::exists(record)) << "F1 started no viewer; windows: " << j.WindowTitles();
    j.WaitForFileWritten(record, fs::file_time_type::min(), 10s);
    const fs::path page =
        (fs::path(Journey::ProgramFolder()) / ".." / "share" / "help" / (en ? "en" : "ja") / "drainwright" / "dwplotdesk.html").lexically_normal();
    EXPECT_EQ(dw::test::ReadWholeFile(record), "file://" + page.string() + "\n");
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(60s)) << "still running after SIGTERM";
  }
}

}  // namespace help_after_dialog_journey_test
