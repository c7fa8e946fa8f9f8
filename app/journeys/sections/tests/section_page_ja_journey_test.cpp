// DrainWright started in Japanese on the three-page profile project over a fresh user folder: the
// project opens without a message box, F7 opens the confirmation view of the sanitary web's
// current route with the shipped confirmation format, and the view's page is drawn (its drawing
// area is not blank). The screenshot "confirmation_ja" in the test's output folder shows the page;
// the English one is SectionDxfJourney's "confirmation".
#include "test_support/journey.h"

namespace section_page_ja_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The share of dark pixels (every channel under 128) in the middle of a picture: lines and
// texts of a drawn page on the view's white paper.
double DarkShare(const wxImage& shot) {
  long dark = 0, all = 0;
  for (int y = shot.GetHeight() / 4; y < shot.GetHeight() * 3 / 4; ++y)
    for (int x = shot.GetWidth() / 4; x < shot.GetWidth() * 3 / 4; ++x, ++all)
      dark += shot.GetRed(x, y) < 128 && shot.GetGreen(x, y) < 128 && shot.GetBlue(x, y) < 128;
  return all == 0 ? 0.0 : static_cast<double>(dark) / static_cast<double>(all);
}

TEST(SectionPageJaJourney, TheConfirmationViewDrawsItsPageInJapanese) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/project_ja");
  fs::copy_file(fixture / "profile3.hxx", folder / "profile3.hxx", fs::copy_options::overwrite_existing);
  fs::copy_file(fixture / "north.dxf", folder / "north.dxf", fs::copy_options::overwrite_existing);

  Journey j("DrainWright", {"-classic", (folder / "profile3.hxx").string()}, Journey::Japanese, "section_ja");
  const ShownWindow main = j.WaitForMainWindow(180s);
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  const wxImage before = j.Screenshot("opened_ja");
  for (const ShownWindow& w : j.Windows())
    EXPECT_TRUE(w.id == main.id || w.width >= main.width) << "a window besides the main one: " << j.WindowTitles();
  j.Focus(j.Largest());
  j.Keys("F7");
  j.WaitForQuiet();
  EXPECT_EQ(j.Windows().size(), 1u) << "F7 left a window besides the main one: " << j.WindowTitles();
  const wxImage shot = j.Screenshot("confirmation_ja");
  ASSERT_TRUE(shot.IsOk());
  // The page's lines and texts fill the middle of the window, which showed no page before.
  EXPECT_GT(DarkShare(shot), DarkShare(before) + 0.002) << "no page drawn after F7";
  EXPECT_TRUE(j.Alive()) << j.Stderr();
  // The confirmation layout was made for the route, so the end of the session asks to save: No.
  j.Signal(SIGTERM);
  const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width < main.width; }, 30s);
  ASSERT_TRUE(box) << j.WindowTitles();
  j.Focus(box);
  j.Keys("n");
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace section_page_ja_journey_test
