// A web carried from one project to another through a conversion file, in the started
// DrainWright with its ribbon: File > Input-Output > Export Conversion File on the designed
// network (data/designed.hxx), the shipped set "Span records (CSV)" chosen in the set dialog and
// the file named in the save dialog; then, in a second start, Import Conversion File into the
// empty web of another project (data/empty_web.hxx, the same new project before its routes were
// made, written by NewProject.ANetworkOfTheShippedSupportSetCalculatesAtOnce in
// app/document/tests), and Save. An outside script (tools/check_conversion_round_trip.py) reads
// the file with python's csv from cp932, both projects through xmllint, and holds the file and the
// imported web against the source: the same routes joined the same way, span by span the same
// length, section and inverts. The same again in Japanese through the classic menus, to a file
// of a Japanese name. After each step the projects' folder holds the projects, the file and the
// saved project's backup, nothing else.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/pane_steps.h"
#include "test_support/journey.h"

#include <set>

namespace conversion_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.insert(entry.path().filename().string());
  return files;
}

// File > Input-Output and one of its commands (the popup's Import or Export Conversion File),
// then OK in the conversion-set dialog on the shipped set; the file dialog that follows (a save
// dialog for the export), once it is ready for keys.
ShownWindow ConversionCommand(Journey& j, const ShownWindow& main, int commandX, bool save) {
  const dw::test::ShownControl view = dw::test::ProjectViewTree(j, main);
  EXPECT_TRUE(view);
  if (!view) return {};
  dw::test::ClickTree(j, dw::test::TreeItem(view, 1, 1));  // the web in the project view
  j.Click(main, 128, 41);  // the File tab
  j.WaitForQuiet();
  j.Click(main, 325, 107);  // Input-Output
  const ShownWindow popup = j.WaitForWindow("Input-Output", 10s);
  EXPECT_TRUE(popup) << j.WindowTitles();
  if (!popup) return {};
  j.WaitForQuiet();
  j.Click(popup, commandX, 41);
  const ShownWindow sets = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.id != popup.id; }, 10s);
  EXPECT_TRUE(sets) << "no conversion-set dialog; " << j.WindowTitles();
  if (!sets) return {};
  j.WaitForQuiet();
  j.Screenshot("conversion_set");
  EXPECT_TRUE(dw::test::outputs::Press(j, sets.title, "OK"));
  const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.id != sets.id; }, 10s);
  EXPECT_TRUE(chooser) << "no file dialog after the set; " << j.WindowTitles();
  if (chooser) EXPECT_TRUE(dw::test::outputs::FileDialogReady(j, chooser, save));
  return chooser;
}

// システム (System) and its fourth enabled command (on the designed web Export Conversion File,
// on an empty web Import Conversion File), then OK in the conversion-set dialog on the
// shipped set; the file dialog that follows, once it shows.
ShownWindow ClassicConversionCommand(Journey& j, const ShownWindow& main, const std::string& shot, bool save) {
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Right Right Right Right Down Down Down Down");
  j.WaitForQuiet();
  j.Screenshot(shot);
  j.Keys("Return");
  const ShownWindow sets = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 10s);
  EXPECT_TRUE(sets) << "no conversion-set dialog; " << j.WindowTitles();
  if (!sets) return {};
  j.WaitForQuiet();
  j.Screenshot(shot + "_set");
  // The set list has the keys (Return would open it): OK by the mouse.
  EXPECT_TRUE(dw::test::outputs::Press(j, sets.title, "OK"));
  const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.id != sets.id; }, 10s);
  EXPECT_TRUE(chooser) << "no file dialog after the set; " << j.WindowTitles();
  if (chooser) EXPECT_TRUE(dw::test::outputs::FileDialogReady(j, chooser, save));
  return chooser;
}

// The outside reading of the round trip (tools/check_conversion_round_trip.py): empty when the
// file and the imported project agree with the source, else what it found.
std::string RoundTrip(const fs::path& source, const fs::path& file, const fs::path& target, const fs::path& report) {
  const std::string command = "python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_conversion_round_trip.py' '" +
                              source.string() + "' '" + file.string() + "' '" + target.string() + "' > '" +
                              report.string() + "' 2>&1";
  return std::system(command.c_str()) == 0 ? std::string() : dw::test::ReadWholeFile(report);
}

// The file written anew since `before` and closed.
bool WaitForChange(Journey& j, const fs::path& file, fs::file_time_type before, std::chrono::milliseconds limit) {
  return j.WaitForFileWritten(file, before, limit);
}

TEST(ConversionJourney, AWebExportedAsAConversionFileIsImportedIntoAnotherProjectAsItWas) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/conversion_projects");
  const fs::path source = dir / "designed.hxx";
  const fs::path target = dir / "second.hxx";
  const fs::path file = dir / "web.csv";
  fs::copy_file(fs::path(DW_TEST_DATA) / "designed.hxx", source);
  fs::copy_file(fs::path(DW_TEST_DATA) / "empty_web.hxx", target);
  const std::string sourceBytes = dw::test::ReadWholeFile(source);
  std::map<std::string, std::string> folder;
  {
    Journey j("DrainWright", {source.string()}, Journey::English, "export", {}, Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    ASSERT_TRUE(ConversionCommand(j, main, 210, true));
    j.Screenshot("save_dialog");
    // The dialog opens in the project's folder proposing the project's name with the set's
    // extension; the whole name is typed over it.
    j.Keys("ctrl+a");
    j.Type(file.filename().string());
    j.Keys("Return");
    ASSERT_TRUE(WaitForChange(j, file, fs::file_time_type::min(), 20s)) << "no " << file << "; " << j.WindowTitles();
    j.WaitForQuiet();
    // Written beside the project (and the lock of the program that holds it open) and nothing
    // else; the project itself untouched.
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{".~lock.designed.hxx#", "designed.hxx", "second.hxx", "web.csv"}));
    EXPECT_EQ(dw::test::ReadWholeFile(source), sourceBytes);
    j.Signal(SIGTERM);
    ASSERT_TRUE(j.WaitForExit(20s)) << j.WindowTitles();
    folder = j.SameUserFolder();
  }
  {
    Journey j("DrainWright", {target.string()}, Journey::English, "import", folder, Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    const ShownWindow chooser = ConversionCommand(j, main, 103, false);
    ASSERT_TRUE(chooser);
    j.Screenshot("open_dialog");
    // The dialog opens elsewhere: the whole path into its location entry.
    j.Keys("ctrl+l");
    j.WaitForQuiet();
    j.Paste(file.string());
    j.Screenshot("open_path");
    j.Keys("Return");
    // The import is done once the dialog has gone and the program is quiet again.
    ASSERT_TRUE(j.WaitUntilClosed(chooser)) << j.WindowTitles();
    j.WaitForQuiet();
    j.Screenshot("imported");
    const auto before = fs::last_write_time(target);
    j.Focus(main);
    j.Keys("ctrl+s");
    ASSERT_TRUE(WaitForChange(j, target, before, 20s)) << "not saved; " << j.WindowTitles();
    j.WaitForQuiet();
    // Save keeps the project's previous file as its ".bak".
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{".~lock.second.hxx#", "designed.hxx", "second.hxx", "second.bak", "web.csv"}));
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(20s)) << j.WindowTitles();
  }
  EXPECT_EQ("", RoundTrip(source, file, target, dir / "check.txt"));
}

// The same round trip in Japanese through the classic menus: システム > 変換ファイル出力 to a file
// of a Japanese name typed into the save dialog, and システム > 変換ファイル取込 in the second
// project (on its empty web the menu offers the import and not the export).
TEST(ConversionJourney, InJapaneseTheClassicMenusCarryAWebToAnotherProjectUnderAJapaneseFileName) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/conversion_projects_ja");
  const fs::path source = dir / "designed.hxx";
  const fs::path target = dir / "second.hxx";
  const fs::path file = dir / "汚水の径間.csv";
  fs::copy_file(fs::path(DW_TEST_DATA) / "designed.hxx", source);
  fs::copy_file(fs::path(DW_TEST_DATA) / "empty_web.hxx", target);
  const std::string sourceBytes = dw::test::ReadWholeFile(source);
  std::map<std::string, std::string> folder;
  {
    Journey j("DrainWright", {"-classic", source.string()}, Journey::Japanese, "export_ja", {},
              Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    const ShownWindow chooser = ClassicConversionCommand(j, main, "export_menu", true);
    ASSERT_TRUE(chooser);
    j.Screenshot("save_dialog");
    j.Keys("ctrl+a");
    j.Paste(file.string());
    j.Keys("Return");
    ASSERT_TRUE(WaitForChange(j, file, fs::file_time_type::min(), 20s)) << "no " << file << "; " << j.WindowTitles();
    j.WaitForQuiet();
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{".~lock.designed.hxx#", "designed.hxx", "second.hxx", file.filename().string()}));
    EXPECT_EQ(dw::test::ReadWholeFile(source), sourceBytes);
    j.Signal(SIGTERM);
    ASSERT_TRUE(j.WaitForExit(20s)) << j.WindowTitles();
    folder = j.SameUserFolder();
  }
  {
    Journey j("DrainWright", {"-classic", target.string()}, Journey::Japanese, "import_ja", folder,
              Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    const ShownWindow chooser = ClassicConversionCommand(j, main, "import_menu", false);
    ASSERT_TRUE(chooser);
    j.Screenshot("open_dialog");
    j.Keys("ctrl+l");
    j.WaitForQuiet();
    j.Paste(file.string());
    j.Keys("Return");
    ASSERT_TRUE(j.WaitUntilClosed(chooser)) << j.WindowTitles();
    j.WaitForQuiet();
    j.Screenshot("imported");
    const auto before = fs::last_write_time(target);
    j.Focus(main);
    j.Keys("ctrl+s");
    ASSERT_TRUE(WaitForChange(j, target, before, 20s)) << "not saved; " << j.WindowTitles();
    j.WaitForQuiet();
    EXPECT_EQ(FilesIn(dir),
              (std::set<std::string>{".~lock.second.hxx#", "designed.hxx", "second.hxx", "second.bak", file.filename().string()}));
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(20s)) << j.WindowTitles();
  }
  EXPECT_EQ("", RoundTrip(source, file, target, dir / "check.txt"));
}

}  // namespace conversion_journey_test
