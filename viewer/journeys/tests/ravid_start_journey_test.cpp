// Ravid started as a person or the desktop starts it, over a fresh user folder: with the
// absolute path of a project, with the quick-check switch before it, and through the Exec line
// of its desktop entry (which hands the file over as an absolute path). Each time the project's
// page is drawn in the main window with no message over it: the window holds many times the
// dark pixels (the drawing's lines and texts) of the same program started without a file, which
// maps no OpenGL driver. Started on a named pipe, it names the file and what it is at once.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "test_support/journey.h"
#include "test_support/planted_kinds.h"

namespace ravid_start_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
namespace fs = std::filesystem;

// The dark pixels of the window's area of the screen: the lines and texts of a drawn page
// (an empty view is one plain colour).
long DarkPixels(const wxImage& screen, const dw::test::ShownWindow& w) {
  long dark = 0;
  for (int y = std::max(0, w.y); y < std::min(screen.GetHeight(), w.y + w.height); ++y)
    for (int x = std::max(0, w.x); x < std::min(screen.GetWidth(), w.x + w.width); ++x)
      if (screen.GetRed(x, y) + screen.GetGreen(x, y) + screen.GetBlue(x, y) < 3 * 100) ++dark;
  return dark;
}

// The files of an OpenGL driver the process has mapped (its GL, EGL and DRI libraries and
// LLVM, the software rasterizer's compiler).
std::vector<std::string> MappedGlLibraries(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::vector<std::string> found;
  for (std::string line; std::getline(maps, line);) {
    const std::size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string name = fs::path(line.substr(slash)).filename().string();
    const bool gl = name.rfind("libGL", 0) == 0 || name.rfind("libEGL", 0) == 0 || name.rfind("libLLVM", 0) == 0 ||
                    name.find("_dri.so") != std::string::npos;
    if (gl && std::find(found.begin(), found.end(), name) == found.end()) found.push_back(name);
  }
  return found;
}

// The command of the desktop entry's Exec line with its %f field given the file.
std::vector<std::string> DesktopCommand(const fs::path& entry, const std::string& file) {
  std::ifstream in(entry);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Exec=", 0) != 0) continue;
    std::vector<std::string> words;
    std::istringstream split(line.substr(5));
    for (std::string word; split >> word;) words.push_back(word == "%f" ? file : word);
    return words;
  }
  return {};
}

struct Start {
  const char* label;
  std::vector<std::string> switches;  // before the file
  bool fromDesktopEntry;
};

TEST(RavidStartJourney, AnAbsolutePathOpensTheProjectAlsoWithTheQuickCheckAndFromTheDesktopEntry) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx";
  const Start starts[] = {
      {"path", {}, false},
      {"quick", {"/q"}, false},
      {"desktop", {}, true},
  };
  // The same window without a project: menus, tool bar and status bar only.
  long empty = 0;
  {
    Journey j("Ravid", {}, Journey::English, "empty");
    const dw::test::ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    empty = DarkPixels(j.Screenshot("empty"), j.Refresh(main));
    // The viewer draws through cairo alone: no OpenGL driver is mapped into it (with the
    // display's software rasterizer that is its compiler too, some 50 MB resident).
    const std::vector<std::string> gl = MappedGlLibraries(j.Pid());
    EXPECT_TRUE(gl.empty()) << "mapped: " << gl.front();
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
  for (const Start& start : starts) {
    SCOPED_TRACE(start.label);
    // The project in a folder of its own, named by its absolute path.
    const fs::path folder = fs::path(DW_TEST_OUT) / (std::string("projects-") + start.label);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path project = folder / "plan.hxx";
    fs::copy_file(fixture, project);
    ASSERT_TRUE(project.is_absolute());
    std::vector<std::string> args = start.switches;
    args.push_back(project.string());
    if (start.fromDesktopEntry) {
      std::vector<std::string> command = DesktopCommand(fs::path(DW_SOURCE_DIR) / "viewer/Ravid.desktop", project);
      ASSERT_GE(command.size(), 2u) << "no Exec line with a file field";
      ASSERT_EQ(command.front(), "Ravid");
      args.assign(command.begin() + 1, command.end());
    }
    Journey j("Ravid", args, Journey::English, start.label);
    dw::test::ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    // No message box stands over the window.
    EXPECT_EQ(j.Top().id, j.Largest().id) << "a window over the main one: " << j.WindowTitles();
    main = j.Refresh(main);
    const long drawn = DarkPixels(j.Screenshot("page"), main);
    EXPECT_GT(drawn, 3 * empty + 5000) << "the page is not drawn (see " << (j.Dir() / "page.png") << "); "
                                       << drawn << " dark pixels, " << empty << " without a file";
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
}

// A named pipe given as the project: a box names the file and what it is (the reader never waits
// on the pipe); its button answers it, and the program does not hang.
TEST(RavidStartJourney, ANamedPipeGivenAsTheProjectIsNamedAtOnce) {
  const fs::path folder = dw::test::ShortScratchFolder();
  const fs::path pipe = folder / "pipe.hxx";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  Journey j("Ravid", {pipe.string()}, Journey::English, "pipe");
  const dw::test::ShownWindow box = j.WaitFor([&](const dw::test::ShownWindow& w) { return w.width < 900; }, 120s);
  ASSERT_TRUE(box) << "no message box; windows: " << j.WindowTitles() << "\n" << j.Stderr();
  const std::string text = j.MessageBoxText(box);
  EXPECT_NE(text.find(pipe.string() + " is a named pipe, not a project file"), std::string::npos) << text;
  j.Focus(box);
  j.Keys("Return");
  j.Until([&] { return !j.Refresh(box); }, "", 10s);
  EXPECT_FALSE(j.Refresh(box)) << "the box stayed after Return";
  if (j.Alive()) {
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"pipe.hxx"});
  fs::remove_all(folder);
}

}  // namespace ravid_start_journey_test
