#pragma once
// The start-and-quit checks the catalogue editors' windowed tests share: a copy of the built
// editor in a scratch installation (the main program's file beside it, the support set in
// ../share/drainwright) with scratch settings and no installer's key comes up with its window
// over a new catalogue, and on SIGTERM closes normally (exit code 0) with its settings written
// and nothing registered with the desktop; without the main program beside it, it refuses to
// start and writes nothing; its desktop entry passes the desktop's validator.
// Header-only, beside program_windows.h: it needs Xlib, which only the windowed test programs
// link, and the definitions those programs get (DW_TEST_OUT, DW_LSAN_GUI_SUPPRESSIONS).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/files/path_text.h"
#include "test_support/config_home.h"
#include "test_support/program_windows.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

extern char** environ;

namespace dw::test {

// What a test needs to know of the editor it runs.
struct CatalogueEditor {
  std::filesystem::path built;  // the program the build made
  std::string name;             // its file name, also the product in its settings key
  std::wstring key;             // its settings key under the user root
  std::string newTitle;         // its window's title over a new catalogue
  std::filesystem::path support;  // the support set the installation gets
};

struct CatalogueEditorRun {
  pid_t pid = 0;
  int status = 0;
  bool exited = false;
  std::string title;
};

inline std::filesystem::path CatalogueEditorInstallation(const CatalogueEditor& editor, const std::filesystem::path& dir,
                                                         bool withMainProgram) {
  namespace fs = std::filesystem;
  fs::create_directories(dir / "bin");
  fs::create_directories(dir / "share" / "drainwright");
  fs::copy_file(editor.built, dir / "bin" / editor.name);
  fs::permissions(dir / "bin" / editor.name, fs::perms::owner_all);
  if (withMainProgram) WriteWholeFile(dir / "bin" / "DrainWright", "");
  fs::copy(editor.support, dir / "share" / "drainwright" / "support", fs::copy_options::recursive);
  return dir / "bin" / editor.name;
}

// Starts the program and waits until it shows a window, ends or the wait is over.
inline CatalogueEditorRun StartCatalogueEditor(const std::filesystem::path& program, std::chrono::seconds wait) {
  using namespace std::chrono_literals;
  CatalogueEditorRun run;
  Display* display = XOpenDisplay(nullptr);
  EXPECT_NE(display, nullptr);
  std::string path = program.string();
  char* args[] = {path.data(), nullptr};
  EXPECT_EQ(::posix_spawn(&run.pid, path.c_str(), nullptr, nullptr, args, environ), 0);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < deadline && run.title.empty()) {
    if (::waitpid(run.pid, &run.status, WNOHANG) == run.pid) {
      run.exited = true;
      break;
    }
    const std::vector<std::string> titles = ViewableWindowTitles(display);
    run.title = titles.empty() ? std::string() : titles.front();
    if (run.title.empty()) std::this_thread::sleep_for(100ms);
  }
  if (display) XCloseDisplay(display);
  return run;
}

// Sends SIGTERM and waits for the end; false (and SIGKILL) when it does not come.
inline bool EndCatalogueEditor(CatalogueEditorRun& run) {
  using namespace std::chrono_literals;
  if (!run.exited) ::kill(run.pid, SIGTERM);
  const auto end = std::chrono::steady_clock::now() + 120s;
  while (!run.exited && std::chrono::steady_clock::now() < end) {
    if (::waitpid(run.pid, &run.status, WNOHANG) == run.pid) run.exited = true;
    else std::this_thread::sleep_for(100ms);
  }
  if (run.exited) return true;
  ::kill(run.pid, SIGKILL);
  ::waitpid(run.pid, &run.status, 0);
  return false;
}

// Scratch settings, home and data folders, the C language and the toolkit's leak suppressions.
struct CatalogueEditorProgramTest : ::testing::Test {
  ScopedConfigHome settings;
  std::filesystem::path dir = ScratchFolder(DW_TEST_OUT);
  ScopedEnv home{"HOME", (dir / "home").string()};
  ScopedEnv data{"XDG_DATA_HOME", (dir / "data").string()};
  ScopedEnv language{"LANG", "C.UTF-8"};
  ScopedEnv leaks{"LSAN_OPTIONS", std::string("suppressions=") + DW_LSAN_GUI_SUPPRESSIONS + ":print_suppressions=0"};

  void ExpectStartsAndQuitsWritingItsSettings(const CatalogueEditor& editor) {
    namespace fs = std::filesystem;
    using namespace std::chrono_literals;
    CatalogueEditorRun run = StartCatalogueEditor(CatalogueEditorInstallation(editor, dir, true), 180s);
    ASSERT_FALSE(run.exited) << "the program ended during its start, status " << run.status;
    EXPECT_EQ(run.title, editor.newTitle);
    // The end comes once the program has finished its start.
    WaitForProcessQuiet(run.pid, 60s);
    ASSERT_TRUE(EndCatalogueEditor(run)) << "the program did not end on SIGTERM";
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : 0);
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    const std::optional<std::wstring> rect = StoredUserText(editor.key + L"\\Settings", L"Window Rect");
    ASSERT_TRUE(rect.has_value());
    const std::optional<std::wstring> file = StoredUserText(editor.key + L"\\Support Files", L"Default File");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(dw::PathFromText(*file), fs::canonical(dir / "share" / "drainwright" / "support" / "zudata_default.txt"));
    EXPECT_FALSE(fs::exists(dir / "data" / "applications"));
    EXPECT_FALSE(fs::exists(dir / "data" / "mime"));
  }

  void ExpectRefusesWithoutTheMainProgram(const CatalogueEditor& editor) {
    namespace fs = std::filesystem;
    using namespace std::chrono_literals;
    // Its message box waits for a person: the program is ended there and has written nothing.
    CatalogueEditorRun run = StartCatalogueEditor(CatalogueEditorInstallation(editor, dir, false), 60s);
    ASSERT_FALSE(run.exited);
    EXPECT_NE(run.title, editor.newTitle);
    EndCatalogueEditor(run);
    EXPECT_FALSE(StoredUserText(editor.key + L"\\Settings", L"Window Rect").has_value());
    EXPECT_FALSE(fs::exists(settings.UserFile()) &&
                 ReadWholeFile(settings.UserFile()).find(editor.name) != std::string::npos);
  }
};

// The desktop's validator passes the entry without a word.
inline void ExpectValidDesktopEntry(const std::filesystem::path& entry) {
  std::string output;
  FILE* pipe = ::popen((std::string("desktop-file-validate '") + entry.string() + "' 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_TRUE(output.empty()) << output;
}

}  // namespace dw::test
