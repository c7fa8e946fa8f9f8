// One project opened by two DrainWrights: the first holds it (a lock file beside it names the
// holder); the second is told who holds it and offered read-only (whose Save over the file is
// refused) or a copy (whose Save asks for a new name). A save over the project after another
// program changed its file asks first: No keeps the other program's file, Yes saves and keeps
// it as the backup. Nothing is lost without a word.
#include "test_support/journey.h"
#include "test_support/own_windows.h"

namespace shared_project_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

fs::path Fixture() { return fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx"; }

// A message box of the program.
ShownWindow WaitForBox(Journey& j, std::chrono::milliseconds limit) {
  return dw::test::WaitForOwnBox(j, "DrainWright", limit);
}

// The box's text through its Ctrl+C, asked again while the box still shows and nothing came.
std::string BoxText(Journey& j, const ShownWindow& box) {
  std::string text;
  for (int attempt = 0; attempt < 3 && text.empty() && j.Refresh(box); ++attempt) text = j.MessageBoxText(box);
  return text;
}

// Save through its shortcut, until a box answers it: a window that has only just been mapped
// may not take the keys yet.
ShownWindow SaveUntilAsked(Journey& j, const ShownWindow& main) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    j.Focus(main);
    j.Keys("ctrl+s");
    if (const ShownWindow box = WaitForBox(j, 8s)) return box;
  }
  return {};
}

// Ends the program as the desktop does (SIGTERM); a save question it asks (the open converted
// the project's older data) is answered No. True when it ended.
bool End(Journey& j) {
  j.Signal(SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (j.Alive() && std::chrono::steady_clock::now() < deadline) {
    if (const ShownWindow box = WaitForBox(j, 2s)) j.Answer(box, "n", 10s);
  }
  return j.WaitForExit(10s);
}

TEST(SharedProjectJourney, ASecondInstanceIsToldAndASaveOverAChangedFileAsks) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "shared_files");
  const fs::path plan = work / "plan.hxx";
  fs::copy_file(Fixture(), plan);
  const fs::path lock = work / ".~lock.plan.hxx#";
  const std::string original = dw::test::ReadWholeFile(plan);

  Journey first("DrainWright", {plan.string()}, Journey::English, "first");
  const ShownWindow main = dw::test::WaitForOwnMainWindow(first, 180s);
  ASSERT_TRUE(main) << first.Stderr();
  ASSERT_TRUE(first.WaitForPath(lock, true, 30s)) << "no lock beside the open project";
  EXPECT_NE(dw::test::ReadWholeFile(lock).find(",DrainWright;"), std::string::npos) << dw::test::ReadWholeFile(lock);

  // The second instance, read-only: told who holds the project; its Save over the file refused.
  {
    Journey second("DrainWright", {plan.string()}, Journey::English, "second");
    const ShownWindow box = WaitForBox(second, 120s);
    ASSERT_TRUE(box) << second.WindowTitles() << second.Stderr();
    second.Screenshot("told");
    const std::string text = BoxText(second, box);
    EXPECT_NE(text.find("plan.hxx is open in DrainWright ("), std::string::npos) << text;
    EXPECT_NE(text.find("read-only"), std::string::npos) << text;
    EXPECT_NE(text.find("copy"), std::string::npos) << text;
    ASSERT_TRUE(second.Answer(box, "y", 10s));
    const ShownWindow secondMain = dw::test::WaitForOwnMainWindow(second, 60s);
    ASSERT_TRUE(secondMain) << second.WindowTitles();
    const ShownWindow refusal = SaveUntilAsked(second, secondMain);
    ASSERT_TRUE(refusal) << "no word on a read-only save; " << second.WindowTitles();
    const std::string refused = BoxText(second, refusal);
    EXPECT_NE(refused.find("is open read-only and cannot be overwritten"), std::string::npos) << refused;
    ASSERT_TRUE(second.Answer(refusal, "Return", 10s));
    EXPECT_EQ(original, dw::test::ReadWholeFile(plan));
    // Its end leaves the first one's lock.
    EXPECT_TRUE(End(second));
    EXPECT_TRUE(fs::exists(lock));
  }

  // The third, a copy: its Save asks for a name, and the copy goes there.
  {
    Journey third("DrainWright", {plan.string()}, Journey::English, "third");
    const ShownWindow box = WaitForBox(third, 120s);
    ASSERT_TRUE(box) << third.WindowTitles() << third.Stderr();
    ASSERT_TRUE(third.Answer(box, "n", 10s));
    const ShownWindow thirdMain = dw::test::WaitForOwnMainWindow(third, 60s);
    ASSERT_TRUE(thirdMain) << third.WindowTitles();
    ShownWindow chooser;
    for (int attempt = 0; attempt < 4 && !chooser; ++attempt) {
      third.Focus(thirdMain);
      third.Keys("ctrl+s");
      chooser = third.WaitFor([&](const ShownWindow& w) { return w.id != thirdMain.id && w.title != thirdMain.title && dw::test::OwnsWindow(third, w); }, 8s);
    }
    ASSERT_TRUE(chooser) << "Save of a copy asked for no name; " << third.WindowTitles();
    const fs::path copy = work / "copy.hxx";
    // The name typed into the save dialog's name field (it opens with the field focused) once
    // it has filled.
    third.WaitForQuiet();
    third.Focus(chooser);
    third.Keys("ctrl+a");
    third.Type(copy.string());
    third.Keys("Return");
    ASSERT_TRUE(third.WaitForFileWritten(copy, fs::file_time_type::min(), 30s)) << third.WindowTitles();
    EXPECT_TRUE(third.WaitForPath(work / ".~lock.copy.hxx#", true, 10s));
    EXPECT_EQ(original, dw::test::ReadWholeFile(plan));
    EXPECT_TRUE(End(third));
    EXPECT_TRUE(third.WaitForPath(work / ".~lock.copy.hxx#", false, 10s));
  }

  // Another program writes the file: the first one's Save asks; No keeps that file.
  const std::string theirs = original + "\n";
  dw::test::WriteWholeFile(plan, theirs);
  ShownWindow question = SaveUntilAsked(first, main);
  ASSERT_TRUE(question) << "a save over a changed file asked nothing; " << first.WindowTitles();
  first.Screenshot("changed");
  const std::string asked = BoxText(first, question);
  EXPECT_NE(asked.find("plan.hxx has been changed by another program since it was read"), std::string::npos) << asked;
  ASSERT_TRUE(first.Answer(question, "n", 10s));
  EXPECT_EQ(theirs, dw::test::ReadWholeFile(plan));
  // Yes saves; the other program's file is the backup.
  question = SaveUntilAsked(first, main);
  ASSERT_TRUE(question) << first.WindowTitles();
  ASSERT_TRUE(first.Answer(question, "y", 10s));
  ASSERT_TRUE(first.WaitForFileChanged(plan, theirs, 30s));
  EXPECT_TRUE(first.WaitForPath(work / "plan.bak", true, 10s));
  EXPECT_EQ(theirs, dw::test::ReadWholeFile(work / "plan.bak"));
  EXPECT_TRUE(End(first));
  EXPECT_TRUE(first.WaitForPath(lock, false, 10s)) << "the lock stayed after the end";
}

}  // namespace shared_project_journey_test
