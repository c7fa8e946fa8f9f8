// A project changed in Ravid is not left or read again without a question: Refresh (F5) and
// opening another project ask whether to save the changes first. Cancel keeps everything as it
// is, No drops the changes (the file stays as it was), Yes writes the file before going on.
// A layout dialog cancelled changes nothing, so no question follows it.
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
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (j.Windows().size() == 1) return true;
    Journey::Settle();
  }
  return j.Windows().size() == 1;
}

// Opens the layout dialog (Ctrl+A) and closes it: by its OK button (the last but one of its
// bottom row, 136 x 23 pixels in from its lower right corner) or by Escape (Cancel).
void RunLayoutDialog(Journey& j, bool ok) {
  j.Focus(j.Largest());
  j.Keys("ctrl+a");
  const ShownWindow dialog = j.WaitForWindow("Layout longitudinal section", 60s);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.Focus(dialog);
  Journey::Settle(1s);
  if (ok) {
    const ShownWindow shown = j.Refresh(dialog);
    j.Click(shown, shown.width - 136, shown.height - 23);
  } else {
    j.Keys("Escape");
  }
  ASSERT_TRUE(j.WaitUntilGone("Layout longitudinal section", 30s)) << j.WindowTitles();
  Journey::Settle(1s);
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

  Journey j("Ravid", {project.string()}, Journey::English);
  ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
  Journey::Settle(2s);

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
    EXPECT_NE(dw::test::ReadWholeFile(project), original) << "Yes did not save the changed project";
    EXPECT_TRUE(fs::exists(folder / "plan.bak")) << "the save keeps the earlier file as its backup";
    // The other project is open and unchanged: Refresh asks nothing.
    j.Focus(j.Largest());
    j.Keys("F5");
    EXPECT_FALSE(WaitForBox(j, 4s)) << j.WindowTitles();
    j.Screenshot("other-open");
  }
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace ravid_save_question_journey_test
