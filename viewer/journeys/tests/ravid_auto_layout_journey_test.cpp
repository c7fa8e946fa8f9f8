// Ravid started on the designed three-page profile project: its layout dialog (Ctrl+A) tells a
// letter typed into Page number and keeps the page number, then runs the automatic placement of the output group over the range dialog's areas (the first web, every
// route of it), "Append" cleared; placed again with "Append" ticked it asks, and Return replaces
// the rows; OK keeps the rows, File > Output > DXF writes every page, and the section checker
// holds them against the project saved at the end.
#include <algorithm>

#include "test_support/journey.h"
#include "test_support/section_page_check.h"
#include "test_support/saved_project.h"
#include "viewer/journeys/tests/ravid_steps.h"

namespace ravid_auto_layout_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

TEST(RavidAutoLayoutJourney, TheAutomaticPlacementOfAWebDrawsPagesThatHoldToTheProject) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path folder = fs::path(DW_TEST_OUT) / "ravid-auto-layout";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fixture / "profile3.hxx", folder / "profile3.hxx");
  fs::copy_file(fixture / "north.dxf", folder / "north.dxf");
  Journey j("Ravid", {(folder / "profile3.hxx").string()}, Journey::English, "ravid-auto-layout", {},
            Journey::AccessibilityBus);
  ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  j.Focus(j.Largest());
  j.Keys("ctrl+a");
  ShownWindow layout = j.WaitForWindow("Layout longitudinal section", 60s);
  ASSERT_TRUE(layout) << j.WindowTitles();
  j.WaitForQuiet();
  layout = j.Refresh(layout);
  j.Screenshot("layout");
  // The dialog opens over the main window.
  EXPECT_EQ(j.Top().id, layout.id) << j.WindowTitles();
  // The grid opens on the first row's Page number. A letter typed there and Return: a warning
  // names the column and the text; after it, Escape gives the cell its page number back.
  j.ClearClipboard();
  j.Keys("ctrl+c");
  const std::string page = j.CopiedText();
  ASSERT_FALSE(page.empty()) << "the grid copied no page number";
  const std::vector<ShownWindow> beforeLetter = j.Windows();
  j.Type("x");
  j.Keys("Return");
  const ShownWindow told = j.WaitForNewWindow(beforeLetter, 30s);
  ASSERT_TRUE(told) << "a letter in Page number was refused without a word; " << j.WindowTitles();
  j.WaitForQuiet();
  const std::string warning = j.MessageBoxText(told);
  EXPECT_NE(warning.find("Page number: \"x\" is not a number. The value was not changed."), std::string::npos)
      << warning;
  j.Screenshot("page-letter-told");
  ASSERT_TRUE(j.ClickControl("push button", "OK", told.title, 30s));
  ASSERT_TRUE(j.WaitUntilClosed(told)) << j.WindowTitles();
  j.WaitForQuiet();
  j.Keys("Escape");
  j.WaitForQuiet();
  ASSERT_TRUE(j.Refresh(layout)) << "Escape closed the layout dialog; " << j.WindowTitles();
  j.ClearClipboard();
  j.Keys("ctrl+c");
  EXPECT_EQ(j.CopiedText(), page) << "the page number changed";
  // Automatic placement, by its label (as every button and box of the two dialogs).
  ASSERT_TRUE(j.ClickControl("push button", "Automatic placement", layout.title, 30s));
  ShownWindow range = j.WaitForWindow("Range placement", 30s);
  ASSERT_TRUE(range) << j.WindowTitles();
  j.WaitForQuiet();
  range = j.Refresh(range);
  j.Screenshot("range");
  // Insert Row makes an area; "Add to an existing layout" is cleared; OK places the pages.
  ASSERT_TRUE(j.ClickControl("push button", "Insert Row", range.title, 30s));
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("check box", "Add to an existing layout", range.title, 30s));
  j.WaitForQuiet();
  j.Screenshot("range-filled");
  ASSERT_TRUE(j.ClickControl("push button", "OK", range.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone("Range placement", 30s)) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("placed");
  // The layout dialog is on top again once the range dialog is gone, with the keyboard.
  EXPECT_EQ(j.Top().id, layout.id) << j.WindowTitles();
  {
    // The same area placed again, "Add to an existing layout" left as it opens (ticked): the
    // group has rows, so the placement asks first, naming the web the rows show; Return answers
    // its default, No, which replaces the rows (the saved group below keeps the placement's five).
    SCOPED_TRACE("a second placement over the laid-out group");
    ASSERT_TRUE(j.ClickControl("push button", "Automatic placement", layout.title, 30s));
    const ShownWindow again = j.WaitForWindow("Range placement", 30s);
    ASSERT_TRUE(again) << j.WindowTitles();
    j.WaitForQuiet();
    const std::vector<ShownWindow> beforeOk = j.Windows();
    ASSERT_TRUE(j.ClickControl("push button", "OK", again.title, 30s));
    const ShownWindow question = j.WaitForNewWindow(beforeOk, 30s);
    ASSERT_TRUE(question) << "the placement over a laid-out group did not ask; " << j.WindowTitles();
    j.WaitForQuiet();
    const std::string asked = j.MessageBoxText(question);
    EXPECT_NE(asked.find("The layout already shows web"), std::string::npos) << asked;
    EXPECT_NE(asked.find("No: replace the existing layout"), std::string::npos) << asked;
    j.Screenshot("append-asked");
    j.Focus(question);
    j.Keys("Return");
    ASSERT_TRUE(j.WaitUntilClosed(question)) << j.WindowTitles();
    ASSERT_TRUE(j.WaitUntilGone("Range placement", 30s)) << j.WindowTitles();
    j.WaitForQuiet();
    layout = j.Refresh(layout);
    ASSERT_TRUE(layout) << j.WindowTitles();
  }
  // OK keeps the placed rows.
  j.Focus(layout);
  ASSERT_TRUE(j.ClickControl("push button", "OK", layout.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone("Layout longitudinal section", 30s)) << j.WindowTitles();
  j.WaitForQuiet();
  // Every page, into a folder of the test's own, as "page<n>.dxf".
  const fs::path pagesFolder = folder / "pages";
  ASSERT_NO_FATAL_FAILURE(dw::test::OutputEveryPageAsDxf(j, pagesFolder, "output"));
  j.WaitForQuiet();
  j.Screenshot("written");
  std::vector<fs::path> pages;
  for (const auto& entry : fs::directory_iterator(pagesFolder))
    if (entry.path().extension() == ".dxf") pages.push_back(entry.path());
  std::sort(pages.begin(), pages.end());
  for (const auto& p : pages) std::printf("written %s\n", p.string().c_str());
  ASSERT_EQ(pages.size(), 3u) << "the three pages of the placement";

  // Ctrl+S saves the placed rows into the project.
  const std::string before = dw::test::ReadWholeFile(folder / "profile3.hxx");
  j.Focus(j.Largest());
  j.Keys("ctrl+s");
  j.WaitForQuiet();
  const std::string saved = dw::test::ReadWholeFile(folder / "profile3.hxx");
  ASSERT_NE(saved, before) << "the placement was not saved";
  // The five rows of the placement replace the four the group was opened with.
  EXPECT_EQ(dw::test::LayoutGroupRows(saved, "OUTPROFILE"), 5) << "rows of the placed group";

  // Every page held against the saved project by the section checker.

  const std::string report =
      dw::test::CheckSectionPages(folder / "profile3.hxx", "OUTPROFILE", dw::test::NumberedPages(pages));
  EXPECT_NE(report.find("values    enforced texts compared: "), std::string::npos) << report;
  EXPECT_NE(report.find("exit 0"), std::string::npos) << report;
}

// The same refusal in Japanese: a letter in ページ番号 and Return are told in the program's words,
// the box is answered by its button and Escape gives the cell its page number back.
TEST(RavidAutoLayoutJourney, ALetterInThePageNumberIsToldInJapaneseAndTheNumberKept) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path folder = fs::path(DW_TEST_OUT) / "ravid-page-letter-ja";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fixture / "profile3.hxx", folder / "profile3.hxx");
  fs::copy_file(fixture / "north.dxf", folder / "north.dxf");
  Journey j("Ravid", {(folder / "profile3.hxx").string()}, Journey::Japanese, "ravid-page-letter-ja", {},
            Journey::AccessibilityBus);
  ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  j.Focus(j.Largest());
  j.Keys("ctrl+a");
  const ShownWindow layout = j.WaitForWindow("縦断図レイアウト", 60s);
  ASSERT_TRUE(layout) << j.WindowTitles();
  j.WaitForQuiet();
  j.ClearClipboard();
  j.Keys("ctrl+c");
  const std::string page = j.CopiedText();
  ASSERT_FALSE(page.empty()) << "the grid copied no page number";
  const std::vector<ShownWindow> beforeLetter = j.Windows();
  j.Type("x");
  j.Keys("Return");
  const ShownWindow told = j.WaitForNewWindow(beforeLetter, 30s);
  ASSERT_TRUE(told) << "a letter in ページ番号 was refused without a word; " << j.WindowTitles();
  j.WaitForQuiet();
  const std::string warning = j.MessageBoxText(told);
  EXPECT_NE(warning.find("ページ番号: 「x」は数値ではありません。値は変更されていません。"), std::string::npos) << warning;
  j.Screenshot("page-letter-told-ja");
  ASSERT_TRUE(j.ClickControl("push button", "OK", told.title, 30s));
  ASSERT_TRUE(j.WaitUntilClosed(told)) << j.WindowTitles();
  j.WaitForQuiet();
  j.Keys("Escape");
  j.WaitForQuiet();
  ASSERT_TRUE(j.Refresh(layout)) << "Escape closed the layout dialog; " << j.WindowTitles();
  j.ClearClipboard();
  j.Keys("ctrl+c");
  EXPECT_EQ(j.CopiedText(), page) << "the page number changed";
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace ravid_auto_layout_journey_test

namespace ravid_auto_layout_journey_test {

namespace {

// Ctrl+A: the layout dialog, as it then stands.
ShownWindow RavidLayoutDialog(Journey& j) {
  j.Focus(j.Largest());
  j.Keys("ctrl+a");
  const ShownWindow layout = j.WaitForWindow("Layout longitudinal section", 60s);
  EXPECT_TRUE(layout) << j.WindowTitles();
  if (!layout) return layout;
  j.WaitForQuiet();
  // A project without pages leaves the main window empty over the dialog: the dialog is raised.
  j.Focus(layout);
  j.WaitForQuiet();
  return j.Refresh(layout);
}

// Automatic placement: Insert Row makes an area of the first web, "Add to an existing layout"
// stays checked as the dialog offers it, OK places the pages. The windows shown before OK.
std::vector<ShownWindow> PlaceTheFirstWeb(Journey& j, const ShownWindow& layout) {
  j.Focus(layout);
  EXPECT_TRUE(j.ClickControl("push button", "Automatic placement", layout.title, 30s));
  const ShownWindow range = j.WaitForWindow("Range placement", 30s);
  EXPECT_TRUE(range) << j.WindowTitles();
  if (!range) return {};
  j.WaitForQuiet();
  EXPECT_TRUE(j.ClickControl("push button", "Insert Row", range.title, 30s));
  j.WaitForQuiet();
  std::vector<ShownWindow> before = j.Windows();
  EXPECT_TRUE(j.ClickControl("push button", "OK", range.title, 30s));
  EXPECT_TRUE(j.WaitUntilGone("Range placement", 30s)) << j.WindowTitles();
  return before;
}

// OK of the layout dialog keeps the rows; Ctrl+S saves the project; its bytes.
std::string KeepAndSave(Journey& j, const ShownWindow& layout, const fs::path& project) {
  j.Focus(layout);
  EXPECT_TRUE(j.ClickControl("push button", "OK", layout.title, 30s));
  EXPECT_TRUE(j.WaitUntilGone("Layout longitudinal section", 30s)) << j.WindowTitles();
  j.WaitForQuiet();
  std::error_code error;
  const auto before = fs::last_write_time(project, error);
  j.Focus(j.Largest());
  j.Keys("ctrl+s");
  EXPECT_TRUE(j.WaitForFileWritten(project, before, 30s)) << "Ctrl+S wrote nothing";
  return dw::test::ReadWholeFile(project);
}

}  // namespace

// The shipped sample names the shipped format: Ravid's automatic placement of its first web works
// at the first try. The sample as an older project that names no format: the placement is refused
// with a message that names the web and where the format is set, and leaves no range and no row
// behind; with the format set in the layout dialog's Format settings, the next placement ("Add to
// an existing layout" as offered) makes each page once: as many rows as the first try, one range.
TEST(RavidAutoLayoutJourney, TheShippedSamplePlacesAtTheFirstTryAndARefusedPlacementLeavesNothingBehind) {
  const fs::path folder = fs::path(DW_TEST_OUT) / "ravid-auto-layout-sample";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path shipped = fs::path(DW_SOURCE_DIR) / "support/sample/sample.hxx";
  int firstTry = 0;
  {
    const fs::path project = folder / "sample.hxx";
    fs::copy_file(shipped, project);
    Journey j("Ravid", {project.string()}, Journey::English, "ravid-sample", {}, Journey::AccessibilityBus);
    ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    const ShownWindow layout = RavidLayoutDialog(j);
    ASSERT_TRUE(layout);
    const std::vector<ShownWindow> before = PlaceTheFirstWeb(j, layout);
    j.WaitForQuiet();
    EXPECT_EQ(j.Windows().size() + 1, before.size()) << "a message after the placement: " << j.WindowTitles();
    j.Screenshot("sample-placed");
    const std::string saved = KeepAndSave(j, layout, project);
    firstTry = dw::test::LayoutGroupRows(saved, "OUTPROFILE");
    EXPECT_GT(firstTry, 0) << "the first placement of the shipped sample made no rows";
    EXPECT_EQ(dw::test::ProfileAreas(saved), 1);
  }
  {
    const fs::path project = folder / "older.hxx";
    ASSERT_TRUE(dw::test::WriteWithoutFormats(shipped, project));
    Journey j("Ravid", {project.string()}, Journey::English, "ravid-older", {}, Journey::AccessibilityBus);
    ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    ShownWindow layout = RavidLayoutDialog(j);
    ASSERT_TRUE(layout);
    const std::vector<ShownWindow> before = PlaceTheFirstWeb(j, layout);
    const ShownWindow box = j.WaitForNewWindow(before, 30s);
    ASSERT_TRUE(box) << "the refused placement said nothing; windows: " << j.WindowTitles();
    j.WaitForQuiet();
    const std::string text = j.MessageBoxText(box);
    EXPECT_NE(text.find("has no longitudinal section format file set"), std::string::npos) << text;
    EXPECT_NE(text.find("Format settings"), std::string::npos) << text;
    j.Screenshot("older-refused");
    ASSERT_TRUE(j.ClickControl("push button", "OK", box.title, 30s));
    j.WaitForQuiet();
    // Format settings: the sanitary format typed, OK.
    layout = j.Refresh(layout);
    j.Focus(layout);
    ASSERT_TRUE(j.ClickControl("push button", "Format settings", layout.title, 30s));
    const ShownWindow form = j.WaitForWindow("Longitudinal section format", 30s);
    ASSERT_TRUE(form) << j.WindowTitles();
    j.WaitForQuiet();
    const dw::test::ShownControl sanitary = j.WaitForField("Sanitary:", form.title, 30s);
    ASSERT_TRUE(sanitary) << "no Sanitary field in the format settings";
    j.Click(sanitary);
    j.Keys("ctrl+a");
    j.Type("sample.hxd");
    ASSERT_TRUE(j.ClickControl("push button", "OK", form.title, 30s));
    ASSERT_TRUE(j.WaitUntilGone("Longitudinal section format", 30s)) << j.WindowTitles();
    j.WaitForQuiet();
    PlaceTheFirstWeb(j, layout);
    j.WaitForQuiet();
    j.Screenshot("older-placed");
    const std::string saved = KeepAndSave(j, layout, project);
    EXPECT_EQ(dw::test::LayoutGroupRows(saved, "OUTPROFILE"), firstTry) << "each page once after the refused placement";
    EXPECT_EQ(dw::test::ProfileAreas(saved), 1) << "the refused placement's range stayed beside the second one";
  }
}

}  // namespace ravid_auto_layout_journey_test
