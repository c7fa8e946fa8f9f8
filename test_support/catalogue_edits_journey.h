#pragma once
// Edits one after another in a catalogue editor's grid, as a person types them: the started
// editor, a cell reached by a click on its row's input order and the arrow keys, its text typed
// key by key and ended with Enter; the title's mark of unsaved changes; the saved catalogue read
// back by xmllint (an outside reader of its code page 932 XML); another program's write of the
// open catalogue asked about at Ctrl+S, nothing of it lost without a Yes.
// Header-only, over the journey driver (windowed journey test programs only).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support/catalogue_journey.h"

namespace dw::test {

// Where the started editors show their grids' rows: the first row's input order cell at (35, 96)
// of the window, each row 20 pixels below the one before.
constexpr int kCatalogueOrderX = 35;
constexpr int kCatalogueFirstRowY = 96;
constexpr int kCatalogueRowHeight = 20;

// The row's input order cell made current, then `rights` cells to the right.
inline void GoToCatalogueCell(Journey& j, const ShownWindow& main, int row, int rights) {
  j.Focus(main);
  j.Click(main, kCatalogueOrderX, kCatalogueFirstRowY + row * kCatalogueRowHeight);
  std::string keys;
  for (int i = 0; i < rights; ++i) keys += i ? " Right" : "Right";
  if (!keys.empty()) j.Keys(keys);
}

// A text typed into the cell at a person's pace and ended with Enter.
inline void TypeIntoCatalogueCell(Journey& j, const ShownWindow& main, int row, int rights, const std::string& text) {
  GoToCatalogueCell(j, main, row, rights);
  j.Type(text);
  j.Keys("Return");
}

// Waits until the main window's title shows (or no longer shows) the mark of unsaved changes
// ("name* - program"); the title as it stands then.
inline std::string WaitForModifiedMark(Journey& j, const ShownWindow& main, bool marked,
                                       std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto shows = [&](const std::string& title) { return title.find("* - ") != std::string::npos; };
  std::string title = j.Refresh(main).title;
  j.Until([&] { return shows(title = j.Refresh(main).title) == marked; }, "", limit);
  return title;
}

// One kind of catalogue for the four edits: its editor and shipped file, the Japanese names of
// the run's folder and file, the edits (row, cells to the right of the input order, text), the
// inserted row's two edits, and the number cell a letter is typed into between digits (what
// goes before the letter, what after, and the column's name in the message).
struct CatalogueEdit {
  int row, rights;
  const char* text;
};
struct CatalogueEditsCase {
  const char* program;    // "dwconduit"
  const char* extension;  // "hxs"
  const char* folderJa;
  const char* fileJa;
  CatalogueEdit edits[4];
  CatalogueEdit inserted[2];
  int letterRights;
  const char* beforeLetter;
  const char* afterLetter;
  const char* columnEn;
  const char* columnJa;
};

// The four edits, the inserted row and the refused letter on a copy of the shipped catalogue,
// saved with Ctrl+S and the editor ended through its menu; in the language, in a folder and file
// of Japanese names for the Japanese run. The saved file (the test reads its values back).
inline std::filesystem::path RunCatalogueEdits(const CatalogueEditsCase& c, Journey::Language language) {
  using namespace std::chrono_literals;
  namespace fs = std::filesystem;
  const bool en = language == Journey::English;
  const fs::path work = fs::path(DW_TEST_OUT) / (en ? "edits_en" : "edits_ja") / (en ? "catalogues" : c.folderJa);
  fs::remove_all(work.parent_path());
  fs::create_directories(work);
  const fs::path file = work / (en ? std::string("standard.") + c.extension : std::string(c.fileJa));
  fs::copy_file(fs::path(DW_SOURCE_DIR) / (std::string("support/standard.") + c.extension), file);
  const auto before = fs::last_write_time(file);
  Journey j(c.program, {file.string()}, language, en ? "edits_en" : "edits_ja");
  const ShownWindow main = j.WaitForMainWindow(120s);
  if (!main) {
    ADD_FAILURE() << "no main window; " << j.WindowTitles() << j.Stderr();
    return {};
  }
  EXPECT_EQ(WaitForModifiedMark(j, main, false, 1s).find('*'), std::string::npos) << j.WindowTitles();

  // Four edits in existing rows, each in another column from the one before.
  for (int e = 0; e < 4; ++e) {
    TypeIntoCatalogueCell(j, main, c.edits[e].row, c.edits[e].rights, c.edits[e].text);
    if (e == 0)
      EXPECT_NE(WaitForModifiedMark(j, main, true).find(std::string("* - ") + c.program), std::string::npos)
          << j.WindowTitles();
  }
  j.Screenshot("four_edits");

  // A row inserted before the third through the Edit menu, then typed into.
  GoToCatalogueCell(j, main, 2, 0);
  j.Keys("alt+e");
  j.Keys("i");
  for (const CatalogueEdit& edit : c.inserted) TypeIntoCatalogueCell(j, main, edit.row, edit.rights, edit.text);
  j.Screenshot("inserted_row");

  // A letter in a number cell, between digits: the whole text is refused at Return, a message
  // names the cell and the text, and once it is answered the cell keeps its value (never the
  // digits around the letter joined into another number).
  GoToCatalogueCell(j, main, 0, c.letterRights);
  const std::string typed = std::string(c.beforeLetter) + "x" + c.afterLetter;
  j.Type(typed);
  j.Keys("Return");
  const std::string text = AnswerBox(j, main, "Return");
  EXPECT_NE(text.find(en ? "is not a number" : "数値ではありません"), std::string::npos) << text;
  EXPECT_NE(text.find(en ? "Line 1" : "1 行目"), std::string::npos) << text;
  EXPECT_NE(text.find(en ? c.columnEn : c.columnJa), std::string::npos) << text;
  EXPECT_NE(text.find(en ? "\"" + typed + "\"" : "「" + typed + "」"), std::string::npos) << text;
  j.Focus(main);
  j.Screenshot("letter_refused");
  EXPECT_EQ(1u, j.Windows().size()) << j.WindowTitles();

  j.Focus(main);
  j.Keys("ctrl+s");
  if (!j.WaitForFileWritten(file, before, 30s)) {
    ADD_FAILURE() << "Ctrl+S wrote nothing; " << j.WindowTitles();
    return {};
  }
  EXPECT_EQ(WaitForModifiedMark(j, main, false).find('*'), std::string::npos) << j.WindowTitles();
  EXPECT_TRUE(j.Quit("alt+f x")) << j.WindowTitles() << j.Stderr();
  return file;
}

// How another program writes the catalogue while the editor has it open: its own save renamed
// over the name (as every editor of the suite saves), or its bytes rewritten in the same file.
enum class OtherWrite { RenamedOver, RewrittenInPlace };

// The started editor on a copy of the shipped catalogue: an edit typed into a cell, then another
// program writes the file (one digit of it changed, the size kept); Ctrl+S asks, naming the file,
// before it writes; No leaves the other program's file byte for byte and the edit unsaved (the
// title's mark); Ctrl+S again, answered Yes, saves the edit over it. The saved file.
inline std::filesystem::path RunSaveOverAnotherProgramsWrite(const CatalogueEditsCase& c, OtherWrite how,
                                                             Journey::Language language) {
  using namespace std::chrono_literals;
  namespace fs = std::filesystem;
  const bool en = language == Journey::English;
  const std::string name = std::string(how == OtherWrite::RenamedOver ? "renamed" : "rewritten") + (en ? "_en" : "_ja");
  const fs::path work = fs::path(DW_TEST_OUT) / ("other_" + name);
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path file = work / (std::string("shared.") + c.extension);
  fs::copy_file(fs::path(DW_SOURCE_DIR) / (std::string("support/standard.") + c.extension), file);
  Journey j(c.program, {file.string()}, language, "other_" + name);
  const ShownWindow main = j.WaitForMainWindow(120s);
  if (!main) {
    ADD_FAILURE() << "no main window; " << j.WindowTitles() << j.Stderr();
    return {};
  }
  TypeIntoCatalogueCell(j, main, c.edits[0].row, c.edits[0].rights, c.edits[0].text);
  WaitForModifiedMark(j, main, true);

  // The other program's save: the first digit of a value changed, nothing else.
  std::string theirs = ReadWholeFile(file);
  const std::size_t value = theirs.find("contents = \"", theirs.find("<pipedata>"));
  const std::size_t digit = theirs.find_first_of("0123456789", value);
  if (value == std::string::npos || digit == std::string::npos) {
    ADD_FAILURE() << "no value in the shipped catalogue";
    return {};
  }
  theirs[digit] = theirs[digit] == '9' ? '8' : '9';
  if (how == OtherWrite::RenamedOver) {
    WriteWholeFile(work / ".theirs.tmp", theirs);
    fs::rename(work / ".theirs.tmp", file);
  } else {
    std::FILE* out = std::fopen(file.c_str(), "r+b");
    if (out == nullptr || std::fwrite(theirs.data(), 1, theirs.size(), out) != theirs.size() || std::fclose(out) != 0) {
      ADD_FAILURE() << "the other program's write failed";
      return {};
    }
  }

  const std::string changed = en ? "has been changed by another program since it was read" : "別のプログラムで変更されています";
  j.Focus(main);
  j.Keys("ctrl+s");
  std::string asked = AnswerBox(j, main, "n");
  EXPECT_NE(asked.find(changed), std::string::npos) << asked;
  EXPECT_NE(asked.find(file.filename().string()), std::string::npos) << asked;
  j.Screenshot("asked");
  EXPECT_TRUE(theirs == ReadWholeFile(file)) << "No did not keep the other program's file";
  EXPECT_NE(WaitForModifiedMark(j, main, true, 5s).find("* - "), std::string::npos) << j.WindowTitles();
  EXPECT_EQ(1u, j.Windows().size()) << "a message after the No: " << j.WindowTitles();

  j.Focus(main);
  j.Keys("ctrl+s");
  asked = AnswerBox(j, main, "y");
  EXPECT_NE(asked.find(changed), std::string::npos) << asked;
  if (!j.WaitForFileChanged(file, theirs, 30s)) {
    ADD_FAILURE() << "Yes wrote nothing; " << j.WindowTitles();
    return {};
  }
  EXPECT_EQ(WaitForModifiedMark(j, main, false).find('*'), std::string::npos) << j.WindowTitles();
  EXPECT_TRUE(j.Quit("alt+f x")) << j.WindowTitles() << j.Stderr();
  return file;
}

// What an XPath expression gives on the saved catalogue, through xmllint (UTF-8).
inline std::string SavedCatalogueValue(const std::filesystem::path& file, const std::string& xpath) {
  const auto quoted = [](const std::string& word) {
    std::string q = "'";
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
  };
  std::string text = Journey::Run("xmllint --xpath " + quoted("string(" + xpath + ")") + " " + quoted(file.string()) + " 2>&1");
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// The same as a number (NaN when it is none).
inline double SavedCatalogueNumber(const std::filesystem::path& file, const std::string& xpath) {
  const std::string text = SavedCatalogueValue(file, xpath);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() ? std::nan("") : value;
}

}  // namespace dw::test
