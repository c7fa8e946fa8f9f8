// dwlayouter (it runs in Japanese) started on a copy of the shipped sample format: the fonts
// dialog refuses a size below its range naming the column, Escape puts the old size back, and
// it takes a size of "12" typed fast with a full-width first key; its OK is accepted on the shipped format, a band title
// typed into the bands dialog's grid keeps every character (F2 and a double click open the
// editor on the cell's text), the close question (in Japanese,
// naming the file) saves the format, and started again on the saved file both dialogs show what
// was typed; there the bands grid's Ctrl+D and Ctrl+U move the band and Ctrl+F opens the search,
// which speaks Japanese and finds a band's title. The save's backup replaces a link someone
// planted at its name and leaves the file the link named as it was. Another program's write of
// the open format is asked about at the save: No keeps it, Yes saves over it.
//
// The ribbon and the dialogs' grids are driven by clicks at the places they stand on the screen
// (test_support/layouter_steps.h); the dialogs' OK and Cancel are found by their labels on
// the accessibility bus.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>

#include <sys/stat.h>

#include "test_support/account_work.h"
#include "test_support/other_accounts.h"
// The driver after the other headers (it takes X's names away).
#include "test_support/journey.h"
#include "test_support/scratch_folder.h"
#include "test_support/layouter_steps.h"

namespace layouter_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

using namespace dw::test::layouter;

TEST(LayouterJourney, TypedSizeAndBandTitleSavedAndReopenedAndFontsOkOnTheShippedFormat) {
  const fs::path work = fs::path(DW_TEST_OUT) / "files";
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path format = work / "sample.hxd";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "support/form/sample.hxd", format);
  const std::string shipped = dw::test::ReadWholeFile(format);
  // Someone's link at the backup's name, to a file of theirs in another folder.
  const fs::path elsewhere = fs::path(DW_TEST_OUT) / "elsewhere";
  fs::remove_all(elsewhere);
  dw::test::WriteWholeFile(elsewhere / "decoy", "someone else's file\n");
  fs::create_symlink(elsewhere / "decoy", work / "sample.hxd.bak");
  {
    Journey j("dwlayouter", {format.string()}, Journey::Japanese, "edit", {}, Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow(120s);
    ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();

    // The fonts dialog: ".5", a size below the least, is refused with a message naming the
    // column and its range; Escape then ends the edit with the old size back, and "１2", its
    // first key full-width, typed fast, is the size 12 (never 2, nor ".52"). Then OK.
    ShownWindow fonts = OpenDialog(j, main, kProfileTab, kFontButton);
    ASSERT_TRUE(fonts) << j.WindowTitles();
    j.Click(main, kFontSizeRow1[0], kFontSizeRow1[1]);
    const std::string oldSize = CellText(j, main, kFontSizeRow1);
    j.TypeQuickly(".5\n");
    const ShownWindow refusal =
        j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.id != fonts.id; }, 20s);
    ASSERT_TRUE(refusal) << "\".5\" was refused without a word: " << j.WindowTitles();
    const std::string told = j.MessageBoxText(refusal);
    EXPECT_NE(told.find("サイズ(mm): 0.5 "), std::string::npos) << told;
    EXPECT_NE(told.find("72"), std::string::npos) << told;
    j.Focus(refusal);
    j.Keys("Return");
    ASSERT_TRUE(Closed(j, refusal)) << j.WindowTitles();
    j.Keys("Escape");
    j.WaitForQuiet();
    EXPECT_TRUE(j.Refresh(fonts)) << "Escape closed the fonts dialog, not the edit";
    EXPECT_EQ(oldSize, CellText(j, main, kFontSizeRow1)) << "Escape did not put the old size back";
    j.TypeQuickly("\uFF112\n");
    j.Screenshot("fonts_typed");
    const std::string typed = CellText(j, main, kFontSizeRow1);
    EXPECT_TRUE(typed == "12" || typed == "12.0000") << typed;
    ASSERT_TRUE(j.ClickControl("push button", "OK", fonts.title, 30s));
    // OK is accepted: no range message, the dialog closes.
    EXPECT_TRUE(Closed(j, fonts)) << "the fonts dialog stayed: " << j.WindowTitles();
    if (!Alone(j)) {
      j.Screenshot("fonts_refused");
      ADD_FAILURE() << "a window stayed after OK: " << j.WindowTitles() << j.MessageBoxText(j.Top());
      j.Keys("Return");
    }

    // The bands dialog: a title typed into the first band's title cell, then OK.
    ShownWindow bands = OpenDialog(j, main, kProfileTab, kBandButton);
    ASSERT_TRUE(bands) << j.WindowTitles();
    j.Click(main, kBandTitleRow1[0], kBandTitleRow1[1]);
    j.Type("PIPE LENGTH X");
    j.Keys("Return");
    j.Screenshot("band_typed");
    EXPECT_EQ("PIPE LENGTH X", CellText(j, main, kBandTitleRow1));
    // F2 and a double click open the editor on the cell's text; what is typed is added to it.
    j.Click(main, kBandUnitRow2[0], kBandUnitRow2[1]);
    j.Keys("F2");
    j.Type("X");
    j.Keys("Return");
    EXPECT_EQ("mX", CellText(j, main, kBandUnitRow2));
    j.DoubleClick(main, kBandUnitRow3[0], kBandUnitRow3[1]);
    j.WaitForQuiet();
    j.Type("Y");
    j.Keys("Return");
    EXPECT_EQ("mY", CellText(j, main, kBandUnitRow3));
    ASSERT_TRUE(j.ClickControl("push button", "OK", bands.title, 30s));
    EXPECT_TRUE(Closed(j, bands)) << j.WindowTitles();
    EXPECT_TRUE(Alone(j)) << j.WindowTitles();

    // Ended with the Home tab's Exit: the save question, in Japanese and naming the file
    // without the title's modified mark, answered Yes.
    j.Focus(main);
    j.Click(main, kHomeTab[0], kHomeTab[1]);
    j.Click(main, kExitButton[0], kExitButton[1]);
    const ShownWindow question = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
    ASSERT_TRUE(question) << j.WindowTitles();
    const std::string text = j.MessageBoxText(question);
    EXPECT_NE(text.find("sample.hxd への変更を保存しますか"), std::string::npos) << text;
    EXPECT_EQ(text.find("*"), std::string::npos) << text;
    j.Focus(question);
    j.Keys("y");
    EXPECT_TRUE(j.WaitForExit(60s)) << j.WindowTitles();
  }
  // The backup is the shipped format, a regular file where the link stood; the decoy as it was.
  EXPECT_EQ(fs::symlink_status(work / "sample.hxd.bak").type(), fs::file_type::regular);
  EXPECT_EQ(dw::test::ReadWholeFile(work / "sample.hxd.bak"), shipped);
  EXPECT_EQ(dw::test::ReadWholeFile(elsewhere / "decoy"), "someone else's file\n");
  // The file holds both values (code page 932).
  const std::string saved = Journey::Run("iconv -f CP932 -t UTF-8 '" + format.string() + "'");
  EXPECT_NE(saved.find("<dbdtltext contents = \"PIPE LENGTH X\"/>"), std::string::npos);
  EXPECT_TRUE(std::regex_search(saved, std::regex("<dfttype contents = \"1\"/>\\s*<dftname contents = \"[^\"]*\"/>\\s*"
                                                  "<dftsize contents = \"12(\\.0*)?\"/>")))
      << saved.substr(saved.find("<drawfontdat"), 400);

  // Started again on the saved file: both dialogs show what was typed.
  Journey j("dwlayouter", {format.string()}, Journey::Japanese, "reopen", {}, Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow(120s);
  ASSERT_TRUE(main) << j.WindowTitles();
  EXPECT_EQ(1u, j.Windows().size()) << j.WindowTitles();
  ShownWindow fonts = OpenDialog(j, main, kProfileTab, kFontButton);
  ASSERT_TRUE(fonts) << j.WindowTitles();
  EXPECT_EQ("12", CellText(j, main, kFontSizeRow1));
  ASSERT_TRUE(j.ClickControl("push button", "キャンセル", fonts.title, 30s));
  EXPECT_TRUE(Closed(j, fonts)) << j.WindowTitles();
  ShownWindow bands = OpenDialog(j, main, kProfileTab, kBandButton);
  ASSERT_TRUE(bands) << j.WindowTitles();
  EXPECT_EQ("PIPE LENGTH X", CellText(j, main, kBandTitleRow1));
  j.Screenshot("reopened_bands");

  // The grid's keys its menu shows: Ctrl+D moves the band a line down, Ctrl+U up again, Ctrl+F
  // asks what to find in all columns.
  const std::string second = CellText(j, main, kBandTitleRow2);
  ASSERT_NE("PIPE LENGTH X", second);
  j.Click(main, kBandTitleRow1[0], kBandTitleRow1[1]);
  j.Keys("ctrl+d");
  j.WaitForQuiet();
  EXPECT_EQ("PIPE LENGTH X", CellText(j, main, kBandTitleRow2)) << "Ctrl+D";
  EXPECT_EQ(second, CellText(j, main, kBandTitleRow1)) << "Ctrl+D";
  j.Click(main, kBandTitleRow2[0], kBandTitleRow2[1]);
  j.Keys("ctrl+u");
  j.WaitForQuiet();
  EXPECT_EQ("PIPE LENGTH X", CellText(j, main, kBandTitleRow1)) << "Ctrl+U";
  EXPECT_EQ(second, CellText(j, main, kBandTitleRow2)) << "Ctrl+U";
  // On the first band there is no line above: Ctrl+U changes nothing, not even the cell's text.
  j.Click(main, kBandTitleRow1[0], kBandTitleRow1[1]);
  j.Keys("ctrl+u");
  j.WaitForQuiet();
  j.Keys("Return");
  EXPECT_EQ("PIPE LENGTH X", CellText(j, main, kBandTitleRow1)) << "Ctrl+U on the first band";
  EXPECT_EQ(second, CellText(j, main, kBandTitleRow2)) << "Ctrl+U on the first band";
  j.Keys("ctrl+f");
  const ShownWindow find = j.WaitForWindow("すべての列を検索", 20s);
  ASSERT_TRUE(find) << "Ctrl+F opened no search; windows: " << j.WindowTitles();
  j.Screenshot("find");
  // The search speaks Japanese too: its match-case box by its Japanese key (Alt+C), a search
  // that differs in case only then finds nothing, and the miss is told in Japanese.
  // The search starts from the second band's title, the grid's current cell.
  j.Focus(find);
  j.Type("pipe length");
  j.Keys("alt+c Return");
  const ShownWindow miss = j.WaitFor(
      [&](const ShownWindow& w) { return w.id != main.id && w.id != bands.id && w.id != find.id; }, 20s);
  ASSERT_TRUE(miss) << "no message for a search that finds nothing; windows: " << j.WindowTitles();
  j.Screenshot("find_missed");
  const std::string said = j.MessageBoxText(miss);
  EXPECT_NE(said.find("文字列 'pipe length' は見つかりませんでした。"), std::string::npos) << said;
  j.Focus(miss);
  j.Keys("Return");
  EXPECT_TRUE(Closed(j, miss)) << j.WindowTitles();
  // Match case off again (Alt+C), the same text finds the first band's title: Cancel, and the
  // grid's current cell is that title.
  j.Focus(find);
  j.Keys("alt+c Return");
  // The search has run (and any message it gives has come) once the program is quiet again.
  j.WaitForQuiet();
  EXPECT_EQ(j.Windows().size(), 3u) << "a message came for a search that finds: " << j.WindowTitles();
  j.Keys("Escape");
  EXPECT_TRUE(Closed(j, find)) << j.WindowTitles();
  j.Focus(j.Refresh(bands));
  EXPECT_EQ("PIPE LENGTH X\n", j.CopiedText()) << "the current cell after the search";
}

// The names in a folder, sorted.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Two engineers, each on an account of their own, in one setgid group folder: the second swaps
// the format the first has open in dwlayouter for a link to a private file of the first's (a
// 0700 folder of the first's). The first's save is refused with a message naming the link and
// where it points; the private file stays byte for byte, no backup of it is made, and nothing
// is made in the private folder, then or at the program's end. The format is one of an older
// make (the first range-value row without its marker), which the open converts: it has changes
// to save without a dialog's edit.
TEST(LayouterJourney, AFormatNameTheOtherEngineerSwappedIsNeverSavedThrough) {
  std::string why;
  const auto accounts = dw::test::SharedAccounts(&why);
  if (!accounts) GTEST_SKIP() << why;
  const dw::test::Account& engineer1 = accounts->first;
  const fs::path root = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "two_engineers");
  ::chmod(root.c_str(), 0755);
  const fs::path shared = root / "shared";
  ASSERT_TRUE(dw::test::MakeSharedFolder(shared, 0, accounts->sharedGid, 02775));
  const fs::path own = root / "own";
  ASSERT_TRUE(dw::test::MakeSharedFolder(own, engineer1.uid, engineer1.gid, 0700));
  const fs::path decoy = own / "salaries.txt";
  const std::string decoyBytes = "the first engineer's private notes\n";
  dw::test::WriteWholeFile(decoy, decoyBytes);
  ASSERT_EQ(0, ::chown(decoy.c_str(), engineer1.uid, engineer1.gid));
  ::chmod(decoy.c_str(), 0600);
  const fs::path format = shared / "sample.hxd";
  std::string bytes = dw::test::ReadWholeFile(fs::path(DW_SOURCE_DIR) / "support/form/sample.hxd");
  const std::string marker = "<dsidgcin contents = \"0\"/>";
  const std::size_t at = bytes.find(marker, bytes.find("<drawsecinfodat"));
  ASSERT_NE(at, std::string::npos);
  bytes.erase(at, marker.size());
  dw::test::WriteWholeFile(format, bytes);
  ASSERT_EQ(0, ::chown(format.c_str(), engineer1.uid, accounts->sharedGid));
  ::chmod(format.c_str(), 0664);

  const std::vector<std::string> line =
      dw::test::AsAccountInJourney(engineer1, Journey::ProgramFolder() + "/dwlayouter", {format.string()});
  Journey j(line.front(), {line.begin() + 1, line.end()}, Journey::Japanese, "swapped");
  const ShownWindow main = j.WaitForMainWindow(120s);
  ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
  ASSERT_TRUE(j.WaitForWindow("sample.hxd*", 30s)) << "the open converted nothing; " << j.WindowTitles();

  const std::string swap = "ln -s '" + decoy.string() + "' '" + (shared / ".swap").string() + "' && mv -T '" +
                           (shared / ".swap").string() + "' '" + format.string() + "'";
  std::string said;
  ASSERT_EQ(0, dw::test::RunAs(accounts->second, {"/bin/sh", "-c", swap}, &said)) << said;

  // The ribbon's Save: refused, naming the link.
  j.Focus(main);
  j.Click(main, kHomeTab[0], kHomeTab[1]);
  j.Click(main, kSaveButton[0], kSaveButton[1]);
  const ShownWindow refusal = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && j.Refresh(w); }, 30s);
  ASSERT_TRUE(refusal) << "the save over a swapped name said nothing; " << j.WindowTitles();
  j.Screenshot("refused");
  const std::string text = j.MessageBoxText(refusal);
  EXPECT_NE(text.find("sample.hxd は開いたときのファイルではなくなっています"), std::string::npos) << text;
  EXPECT_NE(text.find(decoy.string() + " へのシンボリックリンク"), std::string::npos) << text;
  EXPECT_TRUE(fs::is_symlink(format));
  EXPECT_EQ(decoyBytes, dw::test::ReadWholeFile(decoy));
  j.Focus(refusal);
  j.Keys("Return");
  EXPECT_TRUE(Closed(j, refusal)) << j.WindowTitles();
  // Ctrl+S is the same save: refused the same way, the link and the decoy as they were.
  j.Focus(main);
  j.Keys("ctrl+s");
  const ShownWindow keyRefusal =
      j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && j.Refresh(w); }, 30s);
  ASSERT_TRUE(keyRefusal) << "Ctrl+S did not reach the save; " << j.WindowTitles();
  EXPECT_NE(j.MessageBoxText(keyRefusal).find("sample.hxd は開いたときのファイルではなくなっています"), std::string::npos);
  EXPECT_TRUE(fs::is_symlink(format));
  j.Focus(keyRefusal);
  j.Keys("Return");
  EXPECT_TRUE(Closed(j, keyRefusal)) << j.WindowTitles();
  // Ended as the desktop does: the close question for the unsaved format answered No.
  j.Signal(SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (j.Alive() && std::chrono::steady_clock::now() < deadline) {
    if (const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 2s)) {
      j.Focus(box);
      j.Keys("n");
    }
  }
  EXPECT_TRUE(j.WaitForExit(10s)) << j.WindowTitles();
  EXPECT_TRUE(fs::is_symlink(format));
  EXPECT_EQ(decoyBytes, dw::test::ReadWholeFile(decoy));
  EXPECT_FALSE(fs::exists(fs::symlink_status(shared / "sample.hxd.bak")));
  EXPECT_EQ(std::vector<std::string>{"salaries.txt"}, NamesIn(own)) << "something was made in the private folder";
  struct stat kept {};
  ASSERT_EQ(0, ::stat(decoy.c_str(), &kept));
  EXPECT_EQ(0600u, kept.st_mode & 07777);
  EXPECT_EQ(engineer1.uid, kept.st_uid);
}

// Another program writes the open format (its save renamed over the name; its bytes rewritten in
// the file, the size kept): the ribbon's Save asks, naming the file, before it writes; No keeps
// the other's file byte for byte; Save again, answered Yes, saves over it, and its backup is the
// file this editor read, never the file the other's save put at the name.
TEST(LayouterJourney, AnotherProgramsWriteOfTheOpenFormatIsAskedAboutAndNothingLostWithoutAYes) {
  for (const bool renamed : {true, false}) {
    SCOPED_TRACE(renamed ? "renamed over it" : "rewritten in place");
    const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / (renamed ? "other_renamed" : "other_rewritten"));
    const fs::path format = work / "sample.hxd";
    // Without one of its attributes the open converts it: the format is changed from the start.
    std::string bytes = dw::test::ReadWholeFile(fs::path(DW_SOURCE_DIR) / "support/form/sample.hxd");
    const std::string marker = "<dsidgcin contents = \"0\"/>";
    const std::size_t at = bytes.find(marker, bytes.find("<drawsecinfodat"));
    ASSERT_NE(at, std::string::npos);
    bytes.erase(at, marker.size());
    dw::test::WriteWholeFile(format, bytes);
    Journey j("dwlayouter", {format.string()}, Journey::Japanese, renamed ? "other_renamed" : "other_rewritten");
    const ShownWindow main = j.WaitForMainWindow(120s);
    ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
    ASSERT_TRUE(j.WaitForWindow("sample.hxd*", 30s)) << "the open converted nothing; " << j.WindowTitles();

    // The other program's save: the first digit of a value changed, nothing else.
    std::string theirs = bytes;
    const std::size_t digit = theirs.find_first_of("0123456789", theirs.find("contents = \"", theirs.find("<pipedata>")));
    ASSERT_NE(digit, std::string::npos);
    theirs[digit] = theirs[digit] == '9' ? '8' : '9';
    if (renamed) {
      dw::test::WriteWholeFile(work / ".theirs.tmp", theirs);
      fs::rename(work / ".theirs.tmp", format);
    } else {
      std::FILE* out = std::fopen(format.c_str(), "r+b");
      ASSERT_NE(out, nullptr);
      ASSERT_EQ(theirs.size(), std::fwrite(theirs.data(), 1, theirs.size(), out));
      ASSERT_EQ(0, std::fclose(out));
    }

    auto saveUntilAsked = [&] {
      j.Focus(main);
      j.Click(main, kHomeTab[0], kHomeTab[1]);
      j.Click(main, kSaveButton[0], kSaveButton[1]);
      return j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && j.Refresh(w); }, 30s);
    };
    ShownWindow question = saveUntilAsked();
    ASSERT_TRUE(question) << "the save over another program's write asked nothing; " << j.WindowTitles();
    j.Screenshot("asked");
    std::string text = j.MessageBoxText(question);
    EXPECT_NE(text.find("sample.hxd は読み込んだ後に別のプログラムで変更されています"), std::string::npos) << text;
    ASSERT_TRUE(j.Answer(question, "n", 10s));
    EXPECT_TRUE(theirs == dw::test::ReadWholeFile(format)) << "No did not keep the other program's file";
    EXPECT_TRUE(Alone(j)) << "a message after the No: " << j.WindowTitles();

    question = saveUntilAsked();
    ASSERT_TRUE(question) << j.WindowTitles();
    text = j.MessageBoxText(question);
    EXPECT_NE(text.find("別のプログラムで変更されています"), std::string::npos) << text;
    ASSERT_TRUE(j.Answer(question, "y", 10s));
    ASSERT_TRUE(j.WaitForFileChanged(format, theirs, 30s)) << j.WindowTitles();
    EXPECT_TRUE(j.WaitForWindow("sample.hxd - ", 30s)) << "still marked changed: " << j.WindowTitles();
    // The backup holds the file read: as it was read where the other program's save took the name
    // (never that save's file), with the other's bytes where they were written into it.
    if (fs::exists(work / "sample.hxd.bak"))
      EXPECT_TRUE((renamed ? bytes : theirs) == dw::test::ReadWholeFile(work / "sample.hxd.bak")) << "the backup is not the file read";
    j.Focus(main);
    j.Click(main, kHomeTab[0], kHomeTab[1]);
    j.Click(main, kExitButton[0], kExitButton[1]);
    EXPECT_TRUE(j.WaitForExit(60s)) << j.WindowTitles();
  }
}

}  // namespace layouter_journey_test
