// A web carried from one project to another through a conversion file, in the started
// DrainWright with its ribbon: File > Input-Output > Export Conversion File on the designed
// network (data/designed.hxx), the shipped set "Span records (CSV)" chosen in the set dialog and
// the file named in the save dialog; then, in a second start, Import Conversion File into the
// empty web of another project (data/empty_web.hxx, the same new project before its routes were
// made, written by NewProject.ANetworkOfTheShippedSupportSetCalculatesAtOnce in
// app/document/tests), and Save. An outside script (tools/check_conversion_round_trip.py) reads
// the file with python's csv from cp932, both projects through xmllint, and holds the file and the
// imported web against the source: the same routes joined the same way, span by span the same
// length, section and inverts.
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
// then OK in the conversion-set dialog on the shipped set; the file dialog that follows, once it
// shows.
ShownWindow ConversionCommand(Journey& j, const ShownWindow& main, int commandX) {
  j.Click(main, 81, 207);  // the web in the project view
  Journey::Settle(1s);
  j.Click(main, 128, 41);  // the File tab
  Journey::Settle(1s);
  j.Click(main, 325, 107);  // Input-Output
  const ShownWindow popup = j.WaitForWindow("Input-Output", 10s);
  EXPECT_TRUE(popup) << j.WindowTitles();
  if (!popup) return {};
  Journey::Settle(1s);
  j.Click(popup, commandX, 41);
  const ShownWindow sets = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.id != popup.id; }, 10s);
  EXPECT_TRUE(sets) << "no conversion-set dialog; " << j.WindowTitles();
  if (!sets) return {};
  Journey::Settle(1s);
  j.Screenshot("conversion_set");
  j.Click(sets, 218, 149);  // OK
  const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.id != sets.id; }, 10s);
  EXPECT_TRUE(chooser) << "no file dialog after the set; " << j.WindowTitles();
  Journey::Settle(2s);
  return chooser;
}

bool WaitForChange(const fs::path& file, fs::file_time_type before, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::error_code error;
  while (std::chrono::steady_clock::now() < deadline) {
    if (fs::exists(file, error) && fs::last_write_time(file, error) != before) return true;
    Journey::Settle();
  }
  return false;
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
    Journey j("DrainWright", {source.string()}, Journey::English, "export");
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    Journey::Settle(2s);
    ASSERT_TRUE(ConversionCommand(j, main, 210));
    j.Screenshot("save_dialog");
    // The dialog opens in the project's folder proposing the project's name with the set's
    // extension; the whole name is typed over it.
    j.Keys("ctrl+a");
    j.Type(file.filename().string());
    j.Keys("Return");
    ASSERT_TRUE(WaitForChange(file, fs::file_time_type::min(), 20s)) << "no " << file << "; " << j.WindowTitles();
    Journey::Settle(1s);
    // Written beside the project and nothing else; the project itself untouched.
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"designed.hxx", "second.hxx", "web.csv"}));
    EXPECT_EQ(dw::test::ReadWholeFile(source), sourceBytes);
    j.Signal(SIGTERM);
    ASSERT_TRUE(j.WaitForExit(20s)) << j.WindowTitles();
    folder = j.SameUserFolder();
  }
  {
    Journey j("DrainWright", {target.string()}, Journey::English, "import", folder);
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    Journey::Settle(2s);
    ASSERT_TRUE(ConversionCommand(j, main, 103));
    j.Screenshot("open_dialog");
    // One burst, so that the chooser's completion of a partly typed folder name cannot cut in;
    // Return once the chooser has taken the whole name.
    j.TypeQuickly(file.string());
    Journey::Settle(1500ms);
    j.Keys("Return");
    Journey::Settle(3s);
    j.Screenshot("imported");
    const auto before = fs::last_write_time(target);
    j.Focus(main);
    j.Keys("ctrl+s");
    ASSERT_TRUE(WaitForChange(target, before, 20s)) << "not saved; " << j.WindowTitles();
    Journey::Settle(1s);
    // Save keeps the project's previous file as its ".bak".
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"designed.hxx", "second.hxx", "second.bak", "web.csv"}));
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(20s)) << j.WindowTitles();
  }
  const fs::path report = dir / "check.txt";
  const std::string command = "python3 '" + std::string(DW_SOURCE_DIR) + "/tools/check_conversion_round_trip.py' '" +
                              source.string() + "' '" + file.string() + "' '" + target.string() + "' > '" +
                              report.string() + "' 2>&1";
  EXPECT_EQ(0, std::system(command.c_str())) << dw::test::ReadWholeFile(report);
}

}  // namespace conversion_journey_test
