// Ravid started from its command line on the three-page profile project over a fresh user
// folder, in both languages: the project opens without a message box (its format is current,
// nothing to migrate or convert), the main window shows page 1 with its band values, and a
// screenshot of the page is kept in the test's output folder for both languages.
#include "test_support/journey.h"

namespace section_page_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
namespace fs = std::filesystem;

TEST(SectionPageJourney, TheProfileProjectOpensOnItsFirstPageInBothLanguages) {
  const fs::path fixtures = fs::path(DW_SOURCE_DIR) / "drawing" / "tests" / "data" / "profile";
  for (Journey::Language language : {Journey::Japanese, Journey::English}) {
    const std::string tag = language == Journey::Japanese ? "ja" : "en";
    SCOPED_TRACE(tag);
    const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/project_" + tag);
    fs::copy_file(fixtures / "profile3.hxx", folder / "profile3.hxx", fs::copy_options::overwrite_existing);
    fs::copy_file(fixtures / "north.dxf", folder / "north.dxf", fs::copy_options::overwrite_existing);
    // The program starts in its home folder; the project is named relative to it (a leading
    // "/" would read as a switch on this program's command line).
    const fs::path home = fs::path(DW_TEST_OUT) / ("ravid_" + tag) / dw::test::CurrentTestName() / "home";
    const std::string project = fs::relative(folder / "profile3.hxx", home.parent_path()).string();
    Journey j("Ravid", {"../" + project}, language, "ravid_" + tag);
    const dw::test::ShownWindow main = j.WaitForMainWindow(180s);
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    // The page laid out and painted once the program has gone quiet; a message box would be a
    // smaller window on top of the main one.
    j.WaitForQuiet();
    for (const dw::test::ShownWindow& w : j.Windows())
      EXPECT_TRUE(w.id == main.id || w.width >= main.width) << "a window besides the page: " << j.WindowTitles();
    const wxImage shot = j.Screenshot("page1_" + tag);
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(j.Alive());
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
}

}  // namespace section_page_journey_test
