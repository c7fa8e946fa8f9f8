// dwshaft's other keys for the clipboard commands, on a copy of the shipped manhole catalogue:
// Ctrl+Insert copies the current cell (it inserts no row), Shift+Insert pastes into another
// cell, Shift+Delete cuts (the text on the clipboard, no row deleted), and Ctrl+S saves what
// the keys left, a full-width number typed fast among them; the program then ends without a
// question. On a German desktop.
#include "test_support/journey.h"

namespace shaft_keys_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The vertical-size cells of the shipped catalogue's three rows (0.9, 1.2, 1.5) in the English
// window, which stands at the origin.
constexpr int kSizeX = 407;
constexpr int kRowY[3] = {96, 116, 136};

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// The cell's text through the grid's Ctrl+C.
std::string Cell(Journey& j, const ShownWindow& main, int row) {
  j.Click(main, kSizeX, kRowY[row]);
  j.ClearClipboard();
  j.Keys("ctrl+c");
  j.WaitForQuiet();
  return Trimmed(j.Clipboard());
}

TEST(ShaftKeysJourney, InsertAndDeleteWithShiftOrCtrlAreTheClipboardCommands) {
  const fs::path work = fs::path(DW_TEST_OUT) / "files";
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path file = work / "standard.hxm";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "support/standard.hxm", file);
  const auto before = fs::last_write_time(file);

  Journey j("dwshaft", {file.string()}, Journey::English, "run", {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}});
  const ShownWindow main = j.WaitForMainWindow(120s);
  ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
  j.Focus(main);
  ASSERT_EQ("0.9000", Cell(j, main, 0));
  ASSERT_EQ("1.2000", Cell(j, main, 1));

  // Ctrl+Insert copies; no empty row went in before the first.
  j.Click(main, kSizeX, kRowY[0]);
  j.ClearClipboard();
  j.Keys("ctrl+Insert");
  j.WaitForQuiet();
  EXPECT_EQ("0.9000", Trimmed(j.Clipboard())) << "Ctrl+Insert did not copy";
  EXPECT_EQ("0.9000", Cell(j, main, 0)) << "Ctrl+Insert inserted a row";
  EXPECT_EQ("1.5000", Cell(j, main, 2)) << "Ctrl+Insert inserted a row";

  // Shift+Insert pastes what Ctrl+Insert copied into the second row.
  j.Click(main, kSizeX, kRowY[0]);
  j.Keys("ctrl+Insert");
  j.Click(main, kSizeX, kRowY[1]);
  j.Keys("shift+Insert");
  j.WaitForQuiet();
  EXPECT_EQ("0.9000", Cell(j, main, 1)) << "Shift+Insert did not paste";
  EXPECT_EQ("1.5000", Cell(j, main, 2)) << "Shift+Insert inserted a row";

  // Shift+Delete cuts as Ctrl+X does: the third row's size on the clipboard, no row deleted.
  j.Click(main, kSizeX, kRowY[2]);
  j.ClearClipboard();
  j.Keys("shift+Delete");
  j.WaitForQuiet();
  EXPECT_EQ("1.5000", Trimmed(j.Clipboard())) << "Shift+Delete did not put the cell on the clipboard";
  j.Keys("Escape");
  EXPECT_EQ("1.5000", Cell(j, main, 2)) << "Shift+Delete took the row";
  EXPECT_EQ(1u, j.Windows().size()) << j.WindowTitles();

  // A full-width first key typed fast with the rest (as an input method gives it, on a German
  // desktop): the whole number reaches the cell, 2.25 and never 0.25.
  j.Click(main, kSizeX, kRowY[2]);
  j.TypeQuickly("\uFF12.25\n");
  EXPECT_EQ("2.2500", Cell(j, main, 2)) << "a full-width first key was lost";

  // Ctrl+S writes the catalogue as the keys left it: the second row's size is the first's.
  j.Focus(main);
  j.Keys("ctrl+s");
  j.WaitForFileWritten(file, before, 20s);
  ASSERT_NE(before, fs::last_write_time(file)) << "Ctrl+S wrote nothing; " << j.WindowTitles();
  const std::string text = Journey::Run("iconv -f CP932 -t UTF-8 '" + file.string() + "'");
  EXPECT_EQ(text.find("<mhheight contents = \"1.2000000000000\"/>"), std::string::npos);
  EXPECT_EQ(text.find("<mhheight contents = \"1.5000000000000\"/>"), std::string::npos);
  EXPECT_NE(text.find("<mhheight contents = \"2.2500000000000\"/>"), std::string::npos);
  size_t first = text.find("<mhheight contents = \"0.9000000000000\"/>");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(text.find("<mhheight contents = \"0.9000000000000\"/>", first + 1), std::string::npos);
  // Nothing is left to save: Exit asks nothing. (The desktop's clipboard is taken by another
  // program first: the toolkit lets go of the data the program still offers only then.)
  j.ClearClipboard();
  j.WaitForQuiet();
  EXPECT_TRUE(j.Quit("alt+f x")) << j.WindowTitles() << j.Stderr().substr(0, 3000);
}

}  // namespace shaft_keys_journey_test
