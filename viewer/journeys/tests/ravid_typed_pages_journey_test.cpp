// Ravid started on the designed three-page profile project under a Japanese and a German desktop:
// page numbers typed fast into the layout dialog's page fields and the output dialog's page range
// are read whole. A German comma ("1,5", "2,5") is refused by the field's name with nothing taken
// and nothing written; full-width digits, as an input method gives them, are the pages they show
// (the re-layout question names the range taken, and the output writes exactly those pages).
#include <algorithm>

#include "test_support/journey.h"
#include "viewer/journeys/tests/ravid_steps.h"

namespace ravid_typed_pages_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownControl;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

struct Desktop {
  Journey::Language language;
  const char* locale;
  const char* label;
};

// The field, emptied and typed into as one burst of keys.
void TypeInto(Journey& j, const ShownControl& field, const std::string& text) {
  j.Click(field);
  j.Keys("ctrl+a");
  j.TypeQuickly(text);
}

// Presses the button and gives the window that it opened (a warning, a question).
ShownWindow PressForWindow(Journey& j, const std::string& button, const std::string& window) {
  const std::vector<ShownWindow> before = j.Windows();
  EXPECT_TRUE(j.ClickControl("push button", button, window, 30s));
  const ShownWindow opened = j.WaitForNewWindow(before, 30s);
  if (opened) j.WaitForQuiet();
  return opened;
}

// Closes a message box by its OK button.
void Acknowledge(Journey& j, const ShownWindow& box) {
  ASSERT_TRUE(j.ClickControl("push button", "OK", box.title, 30s));
  ASSERT_TRUE(j.WaitUntilClosed(box)) << j.WindowTitles();
  j.WaitForQuiet();
}

void RunTypedPages(const Desktop& desktop) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path folder = fs::path(DW_TEST_OUT) / desktop.label;
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fixture / "profile3.hxx", folder / "profile3.hxx");
  fs::copy_file(fixture / "north.dxf", folder / "north.dxf");
  const std::map<std::string, std::string> locale = {{"LANG", desktop.locale}, {"LC_ALL", desktop.locale}};
  Journey j("Ravid", {(folder / "profile3.hxx").string()}, desktop.language, desktop.label, locale,
            Journey::AccessibilityBus);
  ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();

  // The layout dialog's page fields.
  j.Focus(j.Largest());
  j.Keys("ctrl+a");
  const ShownWindow layout = j.WaitForWindow(j.Say("縦断図レイアウト", "Layout longitudinal section"), 60s);
  ASSERT_TRUE(layout) << j.WindowTitles();
  j.WaitForQuiet();
  const ShownControl first = j.WaitForField(j.Say("ページ：", "Pages:"), layout.title, 30s);
  const ShownControl last = j.WaitForField(j.Say("～", "~"), layout.title, 30s);
  ASSERT_TRUE(first && last) << "the layout dialog shows no page fields";
  const std::string positioning = j.Say("位置調整(改ﾍﾟｰｼﾞ有)", "Positioning(Page Break)");
  // "1,5" typed fast: every key stays in the field (once "15"), and the button refuses it by name.
  TypeInto(j, first, "1,5");
  const ShownWindow refused = PressForWindow(j, positioning, layout.title);
  ASSERT_TRUE(refused) << "\"1,5\" in the first page was taken without a word; " << j.WindowTitles();
  const std::string warning = j.MessageBoxText(refused);
  EXPECT_NE(warning.find(j.Say("開始ページ", "First page")), std::string::npos) << warning;
  EXPECT_NE(warning.find("1,5"), std::string::npos) << warning;
  j.Screenshot("layout-pages-refused");
  ASSERT_NO_FATAL_FAILURE(Acknowledge(j, refused));
  // Full-width digits, as an input method commits them: the re-layout question names pages 2 to 3.
  TypeInto(j, first, "２");
  TypeInto(j, last, "３");
  const ShownWindow question = PressForWindow(j, positioning, layout.title);
  ASSERT_TRUE(question) << "the full-width pages opened no question; " << j.WindowTitles();
  std::vector<std::string> labels;
  for (const ShownControl& c : j.Controls(question.title))
    if (c.role == "label") labels.push_back(c.name);
  EXPECT_NE(std::find(labels.begin(), labels.end(), "2"), labels.end()) << "the first page taken";
  EXPECT_NE(std::find(labels.begin(), labels.end(), "3"), labels.end()) << "the last page taken";
  j.Screenshot("layout-pages-taken");
  ASSERT_TRUE(j.ClickControl("push button", j.Say("キャンセル", "Cancel"), question.title, 30s));
  ASSERT_TRUE(j.WaitUntilClosed(question)) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", j.Say("キャンセル", "Cancel"), layout.title, 30s));
  ASSERT_TRUE(j.WaitUntilClosed(layout)) << j.WindowTitles();
  j.WaitForQuiet();

  // File > Output > DXF over a page range.
  j.Focus(j.Largest());
  j.Keys("F10 Down Down Down Down Right");
  j.WaitForQuiet();
  j.Keys("Return");
  const std::string title = j.Say("出力ファイル", "Output File");
  const ShownWindow output = j.WaitForWindow(title, 30s);
  ASSERT_TRUE(output) << "File > Output > DXF opened no output dialog; " << j.WindowTitles();
  j.WaitForQuiet();
  const fs::path pages = folder / "pages";
  fs::create_directories(pages);
  const ShownControl folderField = j.WaitForField(j.Say("フォルダ", "Folder"), title, 30s);
  ASSERT_TRUE(folderField) << "the output dialog shows no Folder field";
  j.Click(folderField);
  j.Keys("ctrl+a");
  j.Type(pages.string());
  const ShownControl baseName = j.WaitForField(j.Say("ベースファイル名:", "Base file name:"), title, 30s);
  ASSERT_TRUE(baseName) << "the output dialog shows no base name field";
  j.Click(baseName);
  j.Keys("ctrl+a");
  j.Type("page");
  ASSERT_TRUE(j.ClickControl("radio button", j.Say("ページ指定", "Pages"), title, 30s));
  j.WaitForQuiet();
  const ShownControl from = j.WaitForField(j.Say("開始ページ", "From page"), title, 30s);
  const ShownControl to = j.WaitForField(j.Say("終了ページ", "to page"), title, 30s);
  ASSERT_TRUE(from && to) << "the output dialog shows no page range";
  // An End page it cannot read: refused by name, the dialog stays, no page is written.
  TypeInto(j, to, "2,5");
  const ShownWindow endRefused = PressForWindow(j, "OK", title);
  ASSERT_TRUE(endRefused) << "\"2,5\" as the end page was taken without a word; " << j.WindowTitles();
  const std::string endWarning = j.MessageBoxText(endRefused);
  EXPECT_NE(endWarning.find(j.Say("終了ページ", "to page")), std::string::npos) << endWarning;
  EXPECT_NE(endWarning.find("2,5"), std::string::npos) << endWarning;
  j.Screenshot("output-end-refused");
  ASSERT_NO_FATAL_FAILURE(Acknowledge(j, endRefused));
  ASSERT_TRUE(j.Refresh(output)) << "the refusal closed the output dialog; " << j.WindowTitles();
  EXPECT_TRUE(fs::is_empty(pages)) << "a refused range wrote pages";
  // Full-width pages 2 to 3: exactly those two pages are written.
  TypeInto(j, from, "２");
  TypeInto(j, to, "３");
  ASSERT_TRUE(j.ClickControl("push button", "OK", title, 30s));
  ASSERT_TRUE(j.WaitUntilGone(title, 30s)) << "the output dialog stays; " << j.WindowTitles();
  const std::vector<fs::path> written = dw::test::WrittenPages(j, pages, 2, 60s);
  std::vector<std::string> names;
  for (const fs::path& file : written) names.push_back(file.filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"page2.dxf", "page3.dxf"}));
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

TEST(RavidTypedPagesJourney, UnderAJapaneseDesktop) {
  RunTypedPages({Journey::Japanese, "ja_JP.UTF-8", "ravid-typed-pages-ja"});
}

TEST(RavidTypedPagesJourney, UnderAGermanDesktop) {
  RunTypedPages({Journey::English, "de_DE.UTF-8", "ravid-typed-pages-de"});
}

}  // namespace ravid_typed_pages_journey_test
