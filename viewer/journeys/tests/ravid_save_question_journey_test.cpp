// A project changed in Ravid is not left or read again without a question: Refresh (F5) and
// opening another project ask whether to save the changes first. Cancel keeps everything as it
// is, No drops the changes (the file stays as it was), Yes writes the file before going on.
// A layout dialog cancelled changes nothing, so no question follows it.
// The same run then uses every key the menus show: Ctrl+Right and Ctrl+Left turn the pages,
// Page Jump (Ctrl+J) goes to the page typed, Ctrl+Z zooms to a rectangle and Ctrl+M pans by a
// drag, Home fits the page again, Ctrl+P and Ctrl+L open the print and plot dialogs, Ctrl+S
// saves.
#include <algorithm>
#include <cstdlib>

#include "test_support/journey.h"

namespace ravid_save_question_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The question box over the main window, once it shows (empty after the limit).
ShownWindow WaitForBox(Journey& j, std::chrono::milliseconds limit) {
  const Window main = j.Largest().id;
  return j.WaitFor([&](const ShownWindow& w) { return w.id != main && w.width < 900; }, limit);
}

// Waits until no window but the main one shows.
bool OnlyTheMainWindow(Journey& j, std::chrono::milliseconds limit) {
  return j.WaitForWindowCount(1, limit) && j.Windows().size() == 1;
}

// Opens the layout dialog (Ctrl+A) and closes it: by its OK button (found by its label on the
// accessibility bus) or by Escape (Cancel).
void RunLayoutDialog(Journey& j, bool ok) {
  j.Focus(j.Largest());
  j.Keys("ctrl+a");
  const ShownWindow dialog = j.WaitForWindow("Layout longitudinal section", 60s);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.Focus(dialog);
  j.WaitForQuiet();
  if (ok) {
    ASSERT_TRUE(j.ClickControl("push button", "OK", dialog.title, 30s));
  } else {
    j.Keys("Escape");
  }
  ASSERT_TRUE(j.WaitUntilGone("Layout longitudinal section", 30s)) << j.WindowTitles();
  j.WaitForQuiet();
}

// Page Jump (Ctrl+J) to the page typed into its field.
void JumpToPage(Journey& j, const std::string& page) {
  j.Focus(j.Largest());
  j.Keys("ctrl+j");
  const ShownWindow dialog = j.WaitForWindow("Longitudinal Section Page", 20s);
  ASSERT_TRUE(dialog) << "no Page Jump dialog; windows: " << j.WindowTitles();
  // The field has the keyboard, its number selected: what is typed replaces it.
  j.Focus(dialog);
  j.Type(page);
  j.Screenshot("jump");
  j.Keys("Return");
  ASSERT_TRUE(j.WaitUntilGone("Longitudinal Section Page", 10s)) << "the dialog stayed";
  j.WaitForQuiet();
}

// How far two screenshots of the window's view differ, from 0 (the same drawing) to 1: the dark
// pixels (lines and texts) are counted in blocks of 64 x 64 over the view's inner part, and the
// blocks' differences are summed against the larger total. The same page fitted again from
// other extents lands a pixel or two off (about 0.2); another page, a zoom or a pan gives 0.75
// and more.
constexpr double kSameDrawing = 0.4, kOtherDrawing = 0.5;
double ViewDifference(const wxImage& a, const wxImage& b, const ShownWindow& w) {
  constexpr int kBlock = 64;
  const int left = w.x + w.width / 10, top = w.y + w.height / 5;
  const int columns = w.width * 8 / 10 / kBlock, rows = w.height * 3 / 5 / kBlock;
  const auto dark = [](const wxImage& image, int x, int y) {
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 100;
  };
  long differ = 0, totalA = 0, totalB = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      long inA = 0, inB = 0;
      for (int y = top + r * kBlock; y < top + (r + 1) * kBlock; ++y)
        for (int x = left + c * kBlock; x < left + (c + 1) * kBlock; ++x) inA += dark(a, x, y), inB += dark(b, x, y);
      differ += std::labs(inA - inB);
      totalA += inA;
      totalB += inB;
    }
  return static_cast<double>(differ) / static_cast<double>(std::max({totalA, totalB, 1L}));
}

TEST(RavidSaveQuestionJourney, RefreshAndOpenAskBeforeChangesAreLost) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx";
  const fs::path folder = fs::path(DW_TEST_OUT) / "save-question";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path project = folder / "plan.hxx", other = folder / "other.hxx";
  fs::copy_file(fixture, project);
  fs::copy_file(fixture, other);
  const std::string original = dw::test::ReadWholeFile(project);
  // Someone's link at the backup's name, to a file of theirs in another folder.
  const fs::path elsewhere = fs::path(DW_TEST_OUT) / "save-question-elsewhere";
  fs::remove_all(elsewhere);
  dw::test::WriteWholeFile(elsewhere / "decoy", "someone else's file\n");
  fs::create_symlink(elsewhere / "decoy", folder / "plan.bak");

  Journey j("Ravid", {project.string()}, Journey::English, "run", {}, Journey::AccessibilityBus);
  ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();

  {
    SCOPED_TRACE("a cancelled layout dialog leaves the project unchanged: Refresh asks nothing");
    RunLayoutDialog(j, false);
    j.Focus(j.Largest());
    j.Keys("F5");
    EXPECT_FALSE(WaitForBox(j, 4s)) << j.WindowTitles();
  }
  {
    SCOPED_TRACE("changed, Refresh asks; Cancel keeps the changes, No drops them");
    RunLayoutDialog(j, true);
    j.Focus(j.Largest());
    j.Keys("F5");
    ShownWindow box = WaitForBox(j, 30s);
    ASSERT_TRUE(box) << "no question on Refresh; windows: " << j.WindowTitles();
    j.Screenshot("refresh-question");
    const std::string text = j.MessageBoxText(box);
    EXPECT_NE(text.find("Save changes to"), std::string::npos) << text;
    EXPECT_NE(text.find("plan.hxx"), std::string::npos) << text;
    j.Focus(box);
    j.Keys("Escape");
    ASSERT_TRUE(OnlyTheMainWindow(j, 20s)) << j.WindowTitles();
    // Still changed: the next Refresh asks again, and No reads the file as it is.
    j.Focus(j.Largest());
    j.Keys("F5");
    box = WaitForBox(j, 30s);
    ASSERT_TRUE(box) << "Cancel dropped the changes; windows: " << j.WindowTitles();
    j.Focus(box);
    j.Keys("n");
    ASSERT_TRUE(OnlyTheMainWindow(j, 30s)) << j.WindowTitles();
    EXPECT_EQ(dw::test::ReadWholeFile(project), original) << "No wrote the file";
    j.Focus(j.Largest());
    j.Keys("F5");
    EXPECT_FALSE(WaitForBox(j, 4s)) << "the changes were not dropped: " << j.WindowTitles();
  }
  {
    SCOPED_TRACE("changed, opening another project asks; Yes saves first");
    RunLayoutDialog(j, true);
    j.Focus(j.Largest());
    j.Keys("ctrl+o");
    const ShownWindow chooser = j.WaitForWindow("Open", 60s);
    ASSERT_TRUE(chooser) << "no titled open prompt; windows: " << j.WindowTitles();
    j.Focus(chooser);
    j.Keys("ctrl+l");
    j.Type(other.string());
    j.Keys("Return");
    const ShownWindow box = WaitForBox(j, 30s);
    ASSERT_TRUE(box) << "no question on Open; windows: " << j.WindowTitles();
    const std::string text = j.MessageBoxText(box);
    EXPECT_NE(text.find("plan.hxx"), std::string::npos) << text;
    j.Focus(box);
    j.Keys("y");
    ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();
    // The save runs once the box has gone: its file and its backup are waited for.
    EXPECT_TRUE(j.Until([&] {
      return dw::test::ReadWholeFile(project) != original &&
             fs::symlink_status(folder / "plan.bak").type() == fs::file_type::regular;
    }, "", 60s)) << "Yes did not save the changed project";
    // The save keeps the earlier file as its backup: a regular file where the link stood, the
    // file the link named as it was.
    EXPECT_EQ(fs::symlink_status(folder / "plan.bak").type(), fs::file_type::regular);
    EXPECT_EQ(dw::test::ReadWholeFile(folder / "plan.bak"), original);
    EXPECT_EQ(dw::test::ReadWholeFile(elsewhere / "decoy"), "someone else's file\n");
    // The other project is open and unchanged: Refresh asks nothing.
    j.Focus(j.Largest());
    j.Keys("F5");
    EXPECT_FALSE(WaitForBox(j, 4s)) << j.WindowTitles();
    j.Screenshot("other-open");
  }
  {
    SCOPED_TRACE("the menus' keys");
    // Each page is shown fitted to the window, as Home fits it.
    const ShownWindow main = j.Refresh(j.Largest());
    const int cx = main.width / 2, cy = main.height / 2;
    j.Focus(main);
    j.Keys("Home");
    j.WaitForQuiet();
    const wxImage page1 = j.Screenshot("page1");
    j.Keys("ctrl+Right");
    j.WaitForQuiet();
    const wxImage page2 = j.Screenshot("page2");
    EXPECT_GT(ViewDifference(page1, page2, main), kOtherDrawing) << "Ctrl+Right did not turn the page";
    j.Keys("ctrl+Left");
    j.WaitForQuiet();
    EXPECT_LT(ViewDifference(page1, j.Screenshot("page1-again"), main), kSameDrawing) << "Ctrl+Left did not go back";
    JumpToPage(j, "2");
    EXPECT_LT(ViewDifference(page2, j.Screenshot("page2-jumped"), main), kSameDrawing) << "Page Jump did not show page 2";
    JumpToPage(j, "1");

    j.Focus(main);
    j.Keys("ctrl+z");
    j.Click(main, cx - 150, cy - 60);
    j.Click(main, cx + 50, cy + 40);
    j.WaitForQuiet();
    const wxImage zoomed = j.Screenshot("zoomed");
    EXPECT_GT(ViewDifference(page1, zoomed, main), kOtherDrawing) << "Ctrl+Z and a rectangle did not zoom";
    j.Keys("Escape Home");
    j.WaitForQuiet();
    EXPECT_LT(ViewDifference(page1, j.Screenshot("home-after-zoom"), main), kSameDrawing) << "Home did not fit the page";

    j.Focus(main);
    j.Keys("ctrl+m");
    j.Drag(main, cx, cy, cx + 200, cy + 90);
    j.WaitForQuiet();
    const wxImage panned = j.Screenshot("panned");
    EXPECT_GT(ViewDifference(page1, panned, main), kOtherDrawing) << "Ctrl+M and a drag did not pan";
    j.Keys("Escape Home");
    j.WaitForQuiet();
    EXPECT_LT(ViewDifference(page1, j.Screenshot("home-after-pan"), main), kSameDrawing) << "Home did not fit the page";

    for (const auto& [keys, title] : {std::pair<const char*, const char*>{"ctrl+p", "Print"}, {"ctrl+l", "Plot out"}}) {
      j.Focus(main);
      j.Keys(keys);
      const ShownWindow dialog = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
      ASSERT_TRUE(dialog) << keys << " opened nothing";
      EXPECT_NE(dialog.title.find(title), std::string::npos) << keys << ": " << j.WindowTitles();
      j.Focus(dialog);
      j.Keys("Escape");
      EXPECT_TRUE(OnlyTheMainWindow(j, 20s)) << j.WindowTitles();
    }

    // Changed through the layout dialog, Ctrl+S writes the file; nothing is left to ask about.
    const std::string before = dw::test::ReadWholeFile(other);
    RunLayoutDialog(j, true);
    j.Focus(j.Largest());
    j.Keys("ctrl+s");
    j.WaitForFileChanged(other, before, 30s);
    EXPECT_NE(dw::test::ReadWholeFile(other), before) << "Ctrl+S did not save the changed project";
    ASSERT_TRUE(OnlyTheMainWindow(j, 20s)) << j.WindowTitles();
    j.Focus(j.Largest());
    j.Keys("F5");
    EXPECT_FALSE(WaitForBox(j, 4s)) << "the project was left changed after Ctrl+S: " << j.WindowTitles();
  }
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace ravid_save_question_journey_test
