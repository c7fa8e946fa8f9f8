// DrainWright started on the three-page profile project whose span 19 (on the trunk, the web's
// current route) has lost its calculation method: F7 asks for the trunk's confirmation page,
// which cannot be built; the program stays up and the message pane says which page, route and
// span stopped it and why (the screenshot "after_f7" in the test's output folder shows the
// pane; the pane's words are the drawing page's, which the viewer's output test reads exactly).
#include <fstream>

#include "test_support/journey.h"

namespace unbuilt_page_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
namespace fs = std::filesystem;

TEST(UnbuiltPageJourney, F7OnAPageThatCannotBeBuiltSaysWhereAndWhy) {
  const fs::path fixtures = fs::path(DW_SOURCE_DIR) / "drawing" / "tests" / "data" / "profile";
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/unstyled_project");
  std::string text = dw::test::ReadWholeFile(fixtures / "profile3.hxx");
  const std::size_t span = text.find("<span id = \"19\"");
  ASSERT_NE(span, std::string::npos);
  const std::string style = "<calcstylename contents = \"SV1\"/>";
  const std::size_t at = text.find(style, span);
  ASSERT_LT(at, text.find("</span>", span));
  text.erase(at, style.size());
  std::ofstream(folder / "unstyled.hxx", std::ios::binary) << text;
  fs::copy_file(fixtures / "north.dxf", folder / "north.dxf", fs::copy_options::overwrite_existing);

  Journey j("DrainWright", {"-classic", (folder / "unstyled.hxx").string()}, Journey::English, "unbuilt_en");
  const dw::test::ShownWindow main = j.WaitForMainWindow(180s);
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  // The project's start (its tree and first web) comes before the key.
  j.WaitForQuiet();
  j.Focus(main);
  j.Keys("F7");
  // The key's work (a crash would end it) and what it shows after.
  j.WaitForQuiet();
  const wxImage shot = j.Screenshot("after_f7");
  ASSERT_TRUE(shot.IsOk());
  EXPECT_TRUE(j.Alive()) << j.Stderr();
  // The confirmation layout was made for the route, so the end of the session asks to save.
  j.Signal(SIGTERM);
  const dw::test::ShownWindow box = j.WaitFor([](const dw::test::ShownWindow& w) { return w.width < 900; }, 30s);
  ASSERT_TRUE(box) << j.WindowTitles();
  j.Focus(box);
  j.Keys("n");
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace unbuilt_page_journey_test
