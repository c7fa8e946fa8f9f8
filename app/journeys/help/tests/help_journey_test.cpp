// Help in each of the seven programs, started from the build over a fresh user folder: F1 (and,
// in the main program, both looks) opens the installed help page of the interface's language
// in the desktop's viewer. The viewer is the one thing replaced here: a stand-in `xdg-open`
// first on PATH writes down what it was given. The page it is given must exist, and stand for
// the program that asked.
#include <fstream>

#include "test_support/journey.h"

namespace help_journey_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using dw::test::Journey;

struct Program {
  const char* name;
  std::vector<std::string> args;
  const char* page;            // the page of its help
  const char* fragment;        // "#section", or empty
  // The keys that reach the Help menu's help command from the menu bar (F10 opens the first
  // menu, Left wraps round to the last one, Help); empty where the program has no menu bar or
  // its Help menu holds no help command.
  std::string menuKeys = "";
};

// The URI that the viewer must get.
std::string ExpectedUri(const Program& p, Journey::Language language) {
  const char* folder = language == Journey::Japanese ? "ja" : "en";
  const fs::path page = (fs::path(Journey::ProgramFolder()) / ".." / "share" / "help" / folder / "drainwright" / p.page).lexically_normal();
  return "file://" + page.string() + p.fragment;
}

std::string FileText(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HelpJourney, F1AndTheHelpMenuOpenTheHelpPageOfTheProgramInItsLanguage) {
  const std::vector<Program> programs = {
      {"DrainWright", {}, "drainwright.html", ""},
      {"DrainWright", {"-classic"}, "drainwright.html", "#classic"},
      {"Ravid", {}, "ravid.html", "", "F10 Left Down Return"},
      {"dwlayouter", {}, "dwlayouter.html", ""},
      {"dwconduit", {}, "dwconduit.html", "", "F10 Left Down Return"},
      {"dwshaft", {}, "dwshaft.html", "", "F10 Left Down Return"},
      {"dwswitcher", {}, "dwswitcher.html", "", "F10 Left Down Down Return"},
      {"dwplotdesk", {}, "dwplotdesk.html", ""},
  };
  const fs::path stand = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/viewer");
  const fs::path record = stand / "viewer-arguments.txt";
  {
    std::ofstream viewer(stand / "xdg-open");
    viewer << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" << record.string() << "\"\n";
  }
  fs::permissions(stand / "xdg-open", fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  const std::string searchPath = stand.string() + ":" + (path ? path : "/usr/bin:/bin");

  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    for (const Program& p : programs) {
      const std::string label = std::string(p.name) + (p.args.empty() ? "" : p.args[0]) +
                                (language == Journey::Japanese ? "_ja" : "_en");
      SCOPED_TRACE(label);
      fs::remove(record);
      Journey j(p.name, p.args, language, label, {{"PATH", searchPath}});
      const dw::test::ShownWindow main = j.WaitFor([](const dw::test::ShownWindow& w) { return !w.title.empty(); }, 180s);
      ASSERT_TRUE(main) << "no window; " << j.Stderr();
      j.WaitForQuiet();
      // F1 again every few seconds while the window may not take keys yet.
      const auto deadline = std::chrono::steady_clock::now() + j.StepLimit(60s);
      while (!fs::exists(record) && j.Alive() && std::chrono::steady_clock::now() < deadline) {
        j.Focus(j.Largest());
        j.Keys("F1");
        j.WaitForPath(record, true, 3s);
      }
      j.Screenshot("after_f1");
      ASSERT_TRUE(fs::exists(record)) << "F1 started no viewer; windows: " << j.WindowTitles();
      j.WaitForFileWritten(record, fs::file_time_type::min(), 10s);
      const std::string uri = ExpectedUri(p, language);
      EXPECT_EQ(FileText(record), uri + "\n");
      const fs::path page = uri.substr(7, uri.find('#') == std::string::npos ? std::string::npos : uri.find('#') - 7);
      EXPECT_TRUE(fs::is_regular_file(page)) << page;
      // The Help menu's command opens the same page.
      if (!p.menuKeys.empty()) {
        fs::remove(record);
        j.Focus(j.Largest());
        j.Keys(p.menuKeys);
        j.WaitForPath(record, true, 6s);
        j.Screenshot("after_menu");
        ASSERT_TRUE(fs::exists(record)) << "the Help menu started no viewer; windows: " << j.WindowTitles();
        j.WaitForFileWritten(record, fs::file_time_type::min(), 10s);
        EXPECT_EQ(FileText(record), uri + "\n");
      }
      j.Signal(SIGTERM);
      EXPECT_TRUE(j.WaitForExit(60s)) << "still running after SIGTERM";
    }
  }
}

}  // namespace help_journey_test
