// dwshaft started on a copy of the shipped manhole catalogue: it opens without a question, a
// negative vertical size and the text "abc" typed into it are refused with a message
// naming the cell, an edit is saved with Save As over an existing file (the question answered
// Yes, no second extension) and the saved file opens again with the edit.
#include <filesystem>

#include "test_support/journey.h"

namespace shaft_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The catalogue file as text (code page 932).
std::string CatalogueText(const fs::path& file) {
  return Journey::Run("iconv -f CP932 -t UTF-8 '" + file.string() + "'");
}

// A message box over the main window, its text read through its Ctrl+C and answered by `keys`.
std::string AnswerBox(Journey& j, const ShownWindow& main, const std::string& keys) {
  const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width < 900; }, 20s);
  if (!box) return "no message box; windows: " + j.WindowTitles();
  const std::string text = j.MessageBoxText(box);
  j.Focus(box);
  j.Keys(keys);
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (j.Refresh(box) && std::chrono::steady_clock::now() < deadline) Journey::Settle();
  if (j.Refresh(box)) return "the box stayed after " + keys + ": " + text;
  return text;
}

TEST(ShaftJourney, ShippedCatalogueEditedSavedOverAnExistingFileAndReopened) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    const bool en = language == Journey::English;
    SCOPED_TRACE(en ? "en" : "ja");
    const fs::path work = fs::path(DW_TEST_OUT) / (en ? "files_en" : "files_ja");
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path opened = work / "standard.hxm";
    const fs::path target = work / "city.hxm";
    fs::copy_file(fs::path(DW_SOURCE_DIR) / "support/standard.hxm", opened);
    fs::copy_file(fs::path(DW_SOURCE_DIR) / "support/standard.hxm", target);
    const auto before = fs::last_write_time(target);
    {
      Journey j("dwshaft", {opened.string()}, language, en ? "en" : "ja");
      ShownWindow main = j.WaitForMainWindow(120s);
      ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
      // Opened without a question: the only window is the frame, titled with the file.
      EXPECT_NE(main.title.find("standard.hxm"), std::string::npos) << j.WindowTitles();
      EXPECT_EQ(1u, j.Windows().size()) << j.WindowTitles();
      j.Screenshot("opened");

      // The vertical size of the first manhole: its input order clicked, three cells right.
      j.Focus(main);
      j.Click(main, 35, 96);
      j.Keys("Right Right Right");
      j.Type("-5");
      j.Keys("Return");
      std::string text = AnswerBox(j, main, "Return");
      EXPECT_NE(text.find(en ? "below zero" : "負の値"), std::string::npos) << text;
      EXPECT_NE(text.find(en ? "Vertical size" : "縦寸法"), std::string::npos) << text;
      EXPECT_NE(text.find("-5"), std::string::npos) << text;
      j.Focus(main);
      // Letters are no number: the first is refused, the box takes the others.
      j.Type("abc");
      text = AnswerBox(j, main, "Return");
      EXPECT_NE(text.find(en ? "is not a number" : "数値ではありません"), std::string::npos) << text;
      EXPECT_NE(text.find(en ? "Line 1" : "1 行目"), std::string::npos) << text;
      // An accepted value.
      j.Focus(main);
      j.Type("1.25");
      j.Keys("Return");
      Journey::Settle(std::chrono::milliseconds(800));
      // A message the edit brought (a failed calculation) would stand over the frame.
      EXPECT_EQ(1u, j.Windows().size()) << j.WindowTitles();
      j.Screenshot("edited");

      // Save As over the existing file: our question, answered Yes.
      j.Focus(main);
      j.Keys("alt+f");
      j.Keys("a");
      const ShownWindow chooser =
          j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width > 300; }, 20s);
      ASSERT_TRUE(chooser) << j.WindowTitles();
      j.Focus(chooser);
      j.Keys("ctrl+a");
      j.Type(target.string());
      j.Keys("Return");
      text = AnswerBox(j, main, "y");
      EXPECT_NE(text.find("city.hxm"), std::string::npos) << text;
      EXPECT_NE(text.find(en ? "already exists" : "既に存在します"), std::string::npos) << text;
      j.Screenshot("saved");
      // The frame takes the new name once the file is written.
      const auto renamed = std::chrono::steady_clock::now() + 20s;
      while (j.Refresh(main).title.find("city.hxm") == std::string::npos && std::chrono::steady_clock::now() < renamed)
        Journey::Settle();
      main = j.Refresh(main);
      EXPECT_NE(main.title.find("city.hxm"), std::string::npos) << j.WindowTitles();
      EXPECT_EQ(main.title.find("city.hxm.hxs"), std::string::npos) << j.WindowTitles();
      EXPECT_TRUE(j.Quit("alt+f x")) << j.WindowTitles() << j.Stderr();
    }
    EXPECT_FALSE(fs::exists(work / "city.hxm.hxs"));
    EXPECT_NE(before, fs::last_write_time(target));
    // The file as written: code page 932, data version 13, the manhole intention, the edit.
    const std::string saved = CatalogueText(target);
    EXPECT_NE(saved.find("encoding = \"SHIFT-JIS\""), std::string::npos);
    EXPECT_NE(saved.find("<dataver contents = \"13\"/>"), std::string::npos);
    EXPECT_NE(saved.find("<intention contents = \"13\"/>"), std::string::npos);
    EXPECT_NE(saved.find("<mhheight contents = \"1.2500000000000\"/>"), std::string::npos);
    EXPECT_NE(saved.find("1号マンホール"), std::string::npos);
    EXPECT_EQ(saved.find("-5.0"), std::string::npos);

    // Opened again: no question, the edit is there (the grid's Ctrl+C copies the clicked cell;
    // the English columns stand where the click expects them).
    Journey j("dwshaft", {target.string()}, Journey::English, en ? "reopen_en" : "reopen_ja");
    const ShownWindow main = j.WaitForMainWindow(120s);
    ASSERT_TRUE(main) << j.WindowTitles();
    EXPECT_EQ(1u, j.Windows().size()) << j.WindowTitles();
    j.Focus(main);
    j.Click(main, 407, 96);
    j.ClearClipboard();
    j.Keys("ctrl+c");
    Journey::Settle(std::chrono::milliseconds(300));
    EXPECT_NE(j.Clipboard().find("1.25"), std::string::npos) << j.Clipboard();
    EXPECT_TRUE(j.Quit("alt+f x")) << j.WindowTitles();
  }
}

}  // namespace shaft_journey_test
