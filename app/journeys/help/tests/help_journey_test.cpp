// Help in each of the seven programs, started from the build over a fresh user folder: F1 (and,
// in the main program, both looks) opens the installed help page of the interface's language
// in the desktop's viewer. The viewer is the one thing replaced here: a stand-in `xdg-open`
// first on PATH writes down what it was given. The page it is given must exist, and stand for
// the program that asked. Without a web browser the desktop's own opener is left in place and
// its failure is said.
#include <fstream>
#include <set>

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

// A search path with every program of the system's folders but the web browsers the desktop's
// opener (xdg-open) tries, and no application entries for HTML pages: the opener the program
// starts is the real one, and it finds nothing to show a page with (DataWithoutApplications).
// Without `opener` the opener itself is left out too.
std::string PathWithoutBrowsers(const fs::path& folder, bool opener = true) {
  static const std::set<std::string> kBrowsers = {
      "x-www-browser", "www-browser", "sensible-browser", "firefox", "firefox-esr", "iceweasel", "seamonkey",
      "mozilla", "epiphany", "konqueror", "chromium", "chromium-browser", "google-chrome", "links2", "elinks",
      "links", "lynx", "w3m", "mimeopen", "gio", "gvfs-open", "kde-open", "kde-open5", "kfmclient", "exo-open",
      "xdg-open"};
  fs::create_directories(folder);
  for (const char* system : {"/usr/local/bin", "/usr/bin", "/bin"}) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(system, error)) {
      const std::string name = entry.path().filename().string();
      if (kBrowsers.count(name) || fs::exists(fs::symlink_status(folder / name))) continue;
      fs::create_symlink(entry.path(), folder / name, error);
    }
  }
  // The opener itself, as installed.
  for (const char* installed : {"/usr/bin/xdg-open", "/usr/local/bin/xdg-open", "/bin/xdg-open"})
    if (opener && fs::exists(installed)) {
      fs::create_symlink(installed, folder / "xdg-open");
      break;
    }
  return folder.string();
}

// The system's data folders without their application entries (the desktop files that name a
// browser for HTML pages); the toolkit's icons and file types stay.
std::string DataWithoutApplications(const fs::path& folder) {
  fs::create_directories(folder);
  for (const char* system : {"/usr/local/share", "/usr/share"}) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(system, error)) {
      const std::string name = entry.path().filename().string();
      if (name == "applications" || fs::exists(fs::symlink_status(folder / name))) continue;
      fs::create_symlink(entry.path(), folder / name, error);
    }
  }
  return folder.string();
}

// The real opener in place, with no browser to hand the page to, or no opener at all: F1 in both
// looks says what is missing and names the page; nothing is shown without a word.
TEST(HelpJourney, WithoutAWebBrowserOrOpenerHelpSaysWhatIsMissing) {
  const fs::path root = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/no_browser");
  const std::string searchPath = PathWithoutBrowsers(root / "bin");
  ASSERT_TRUE(fs::exists(root / "bin" / "xdg-open")) << "no xdg-open installed";
  const std::map<std::string, std::string> environment = {
      {"PATH", searchPath}, {"BROWSER", ""}, {"XDG_CURRENT_DESKTOP", ""}, {"DESKTOP_SESSION", ""},
      {"XDG_DATA_DIRS", DataWithoutApplications(root / "share")}};
  // Without xdg-open at all the message names the opener that could not be started.
  std::map<std::string, std::string> withoutOpener = environment;
  withoutOpener["PATH"] = PathWithoutBrowsers(root / "bin-without-opener", false);
  struct Run {
    Journey::Language language;
    std::vector<std::string> args;
    bool opener;
  };
  const Run runs[] = {{Journey::English, {}, true},
                      {Journey::Japanese, {}, true},
                      {Journey::English, {"-classic"}, true},
                      {Journey::English, {}, false},
                      {Journey::Japanese, {}, false}};
  for (const Run& run : runs) {
    const Journey::Language language = run.language;
    const std::string label = std::string(run.opener ? "no_browser" : "no_opener") +
                              (run.args.empty() ? "" : run.args[0]) + (language == Journey::Japanese ? "_ja" : "_en");
    SCOPED_TRACE(label);
    Journey j("DrainWright", run.args, language, label, run.opener ? environment : withoutOpener);
    const dw::test::ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << "no window; " << j.Stderr();
    const std::vector<dw::test::ShownWindow> before = j.Windows();
    j.Focus(main);
    j.Keys("F1");
    const dw::test::ShownWindow box = j.WaitForNewWindow(before, j.StepLimit(60s));
    j.Screenshot("after_f1");
    ASSERT_TRUE(box) << "F1 without a browser said nothing; windows: " << j.WindowTitles() << "\n" << j.Stderr();
    const std::string text = j.MessageBoxText(box);
    // What is missing, and the page that was to be shown.
    if (run.opener) {
      EXPECT_NE(text.find(j.Say("Web ブラウザー", "web browser")), std::string::npos) << text;
    } else {
      EXPECT_NE(text.find(j.Say("xdg-open を起動できませんでした", "xdg-open, the desktop's opener for the help page, could not be started")),
                std::string::npos)
          << text;
    }
    EXPECT_NE(text.find("drainwright.html"), std::string::npos) << text;
    j.Keys("Return");
    EXPECT_TRUE(j.WaitUntilClosed(box)) << j.WindowTitles();
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(60s)) << "still running after SIGTERM";
  }
}

}  // namespace help_journey_test
