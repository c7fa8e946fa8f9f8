#pragma once
// The journey both catalogue editors share: the editor started on a copy of its shipped catalogue
// opens it without a question; a negative value and a letter typed into a cell of the first row
// are refused with a message naming the cell; an edit is saved with Save As over an existing file
// (the question answered Yes, no second extension), the dialog titled Save As in the run's
// language; F1 right after that save, and after a Ctrl+S, opens the help with no click into the
// window (a stand-in `xdg-open` first on PATH writes down what it was given); the saved file
// (code page 932, data version 13, the catalogue's intention) opens again with the edit, read
// through the grid's Ctrl+C.
// Header-only, over the journey driver (windowed journey test programs only).
#include <filesystem>
#include <string>

#include "test_support/help_viewer.h"
#include "test_support/journey.h"

namespace dw::test {

struct CatalogueJourneyCase {
  std::string program;    // "dwconduit"
  std::string extension;  // of its catalogue, "hxs"
  std::string toTheCell;  // the keys from the first row's input order to the cell typed into
  const char* columnEn;   // that cell's column as the messages name it
  const char* columnJa;
  std::string letters;    // typed as a value: no number
  std::string typed;      // an accepted value
  const char* intention;  // the catalogue's "intention"
  std::string savedLine;  // the typed value as the saved file holds it
  std::string keptText;   // a text of the shipped catalogue that the save keeps
  int reopenX = 0;        // where the cell stands in the reopened English window
};

// The catalogue file as text (code page 932).
inline std::string CatalogueText(const std::filesystem::path& file) {
  return Journey::Run("iconv -f CP932 -t UTF-8 '" + file.string() + "'");
}

// A message box over the main window, its text read through its Ctrl+C and answered by `keys`.
inline std::string AnswerBox(Journey& j, const ShownWindow& main, const std::string& keys) {
  using namespace std::chrono_literals;
  const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width < 900; }, 20s);
  if (!box) return "no message box; windows: " + j.WindowTitles();
  const std::string text = j.MessageBoxText(box);
  if (!j.Answer(box, keys, 10s)) return "the box stayed after " + keys + ": " + text;
  return text;
}

inline void RunCatalogueJourney(const CatalogueJourneyCase& c) {
  using namespace std::chrono_literals;
  namespace fs = std::filesystem;
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    const bool en = language == Journey::English;
    SCOPED_TRACE(en ? "en" : "ja");
    const fs::path work = fs::path(DW_TEST_OUT) / (en ? "files_en" : "files_ja");
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path opened = work / ("standard." + c.extension);
    const fs::path target = work / ("city." + c.extension);
    fs::copy_file(fs::path(DW_SOURCE_DIR) / ("support/standard." + c.extension), opened);
    fs::copy_file(fs::path(DW_SOURCE_DIR) / ("support/standard." + c.extension), target);
    const auto before = fs::last_write_time(target);
    {
      const fs::path record = work / "viewer" / "arguments.txt";
      const std::string searchPath = StandInHelpViewer(work / "viewer", record);
      Journey j(c.program, {opened.string()}, language, en ? "en" : "ja", {{"PATH", searchPath}});
      ShownWindow main = j.WaitForMainWindow(120s);
      ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
      // Opened without a question: the only window is the frame, titled with the file.
      EXPECT_NE(main.title.find("standard." + c.extension), std::string::npos) << j.WindowTitles();
      EXPECT_EQ(1u, j.Windows().size()) << j.WindowTitles();
      j.Screenshot("opened");

      // The cell of the first row: its input order clicked, then to the right.
      j.Focus(main);
      j.Click(main, 35, 96);
      j.Keys(c.toTheCell);
      j.Type("-5");
      j.Keys("Return");
      std::string text = AnswerBox(j, main, "Return");
      EXPECT_NE(text.find(en ? "below zero" : "負の値"), std::string::npos) << text;
      EXPECT_NE(text.find(en ? c.columnEn : c.columnJa), std::string::npos) << text;
      EXPECT_NE(text.find("-5"), std::string::npos) << text;
      // Letters are no number: each, with Return, is refused whole. They go one at a time, each
      // once the box of the one before has gone: keys sent ahead of a box still being opened
      // reach the grid and stack a box over the box.
      for (const char letter : c.letters) {
        SCOPED_TRACE(std::string(1, letter));
        j.Focus(main);
        j.Type(std::string(1, letter));
        j.Keys("Return");
        text = AnswerBox(j, main, "Return");
        EXPECT_NE(text.find(en ? "is not a number" : "数値ではありません"), std::string::npos) << text;
        EXPECT_NE(text.find(en ? "Line 1" : "1 行目"), std::string::npos) << text;
      }
      // An accepted value.
      j.Focus(main);
      j.Type(c.typed);
      j.Keys("Return");
      j.WaitForQuiet();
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
      EXPECT_EQ(chooser.title, en ? "Save As" : "名前を付けて保存");
      j.Focus(chooser);
      j.Keys("ctrl+a");
      j.Type(target.string());
      j.Keys("Return");
      // Our question comes once the chooser has gone; on a busy machine the chooser can still
      // stand when the question is looked for.
      j.Until([&] { return !j.Refresh(chooser); }, "", 20s);
      text = AnswerBox(j, main, "y");
      EXPECT_NE(text.find("city." + c.extension), std::string::npos) << text;
      EXPECT_NE(text.find(en ? "already exists" : "既に存在します"), std::string::npos) << text;
      j.Screenshot("saved");
      // The frame takes the new name once the file is written.
      j.Until([&] { return j.Refresh(main).title.find("city." + c.extension) != std::string::npos; }, "", 20s);
      main = j.Refresh(main);
      EXPECT_NE(main.title.find("city." + c.extension), std::string::npos) << j.WindowTitles();
      // No second extension, its own or the other catalogue's.
      for (const char* second : {".hxs", ".hxm"})
        EXPECT_EQ(main.title.find("city." + c.extension + second), std::string::npos) << j.WindowTitles();
      // The keyboard is back in the window: F1 at once opens the help, and typing reaches the
      // grid; the same after Ctrl+S.
      EXPECT_TRUE(HelpOpensOnF1(j, record, c.program)) << "F1 after Save As opened no help; windows: " << j.WindowTitles();
      j.Screenshot("help_after_save_as");
      const auto savedAt = fs::last_write_time(target);
      j.Keys("ctrl+s");
      EXPECT_TRUE(j.WaitForFileWritten(target, savedAt, 20s)) << "Ctrl+S wrote nothing";
      EXPECT_TRUE(HelpOpensOnF1(j, record, c.program)) << "F1 after Ctrl+S opened no help; windows: " << j.WindowTitles();
      EXPECT_TRUE(j.Quit("alt+f x")) << j.WindowTitles() << j.Stderr();
    }
    for (const char* second : {".hxs", ".hxm"}) EXPECT_FALSE(fs::exists(work / ("city." + c.extension + second)));
    EXPECT_NE(before, fs::last_write_time(target));
    // The file as written: code page 932, data version 13, the catalogue's intention, the edit.
    const std::string saved = CatalogueText(target);
    EXPECT_NE(saved.find("encoding = \"SHIFT-JIS\""), std::string::npos);
    EXPECT_NE(saved.find("<dataver contents = \"13\"/>"), std::string::npos);
    EXPECT_NE(saved.find(std::string("<intention contents = \"") + c.intention + "\"/>"), std::string::npos);
    EXPECT_NE(saved.find(c.savedLine), std::string::npos);
    EXPECT_NE(saved.find(c.keptText), std::string::npos);
    EXPECT_EQ(saved.find("-5.0"), std::string::npos);

    // Opened again: no question, the edit is there (the grid's Ctrl+C copies the clicked cell;
    // the English columns stand where the click expects them).
    Journey j(c.program, {target.string()}, Journey::English, en ? "reopen_en" : "reopen_ja");
    const ShownWindow main = j.WaitForMainWindow(120s);
    ASSERT_TRUE(main) << j.WindowTitles();
    EXPECT_EQ(1u, j.Windows().size()) << j.WindowTitles();
    // The grid fills after the window stands: on a loaded machine the first clicks may meet it
    // empty, so the cell is clicked and copied again until it gives text.
    std::string copied;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do {
      j.Focus(main);
      j.Click(main, c.reopenX, 96);
      copied = j.CopiedText(std::chrono::seconds(2));
    } while (copied.empty() && std::chrono::steady_clock::now() < deadline);
    EXPECT_NE(copied.find(c.typed), std::string::npos) << copied;
    EXPECT_TRUE(j.Quit("alt+f x")) << j.WindowTitles();
  }
}

}  // namespace dw::test
