// dwshaft itself, started and ended as the desktop does it: a copy of the program in a scratch
// installation (the main program's file beside it, the support set in ../share/drainwright)
// with scratch settings and no installer's key comes up with its window over a new catalogue,
// and on SIGTERM closes normally (exit code 0) with its settings written and nothing registered
// with the desktop. Without the main program beside it, it refuses to start and writes nothing.
// Its desktop entry passes the desktop's validator.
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

#include "base/files/path_text.h"
#include "test_support/config_home.h"
#include "test_support/program_windows.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::wstring kShaftKey = L"software\\KELDMARROW\\dwshaft\\" L"" DW_VERSION_TEXT L"N";

fs::path ShaftInstallation(const fs::path& dir, bool withMainProgram) {
  fs::create_directories(dir / "bin");
  fs::create_directories(dir / "share" / "drainwright");
  fs::copy_file(DW_DWSHAFT, dir / "bin" / "dwshaft");
  fs::permissions(dir / "bin" / "dwshaft", fs::perms::owner_all);
  if (withMainProgram) dw::test::WriteWholeFile(dir / "bin" / "DrainWright", "");
  fs::copy(DW_SUPPORT_SOURCE, dir / "share" / "drainwright" / "support", fs::copy_options::recursive);
  return dir / "bin" / "dwshaft";
}

struct ShaftRun {
  pid_t pid = 0;
  int status = 0;
  bool exited = false;
  std::string title;
};

ShaftRun StartShaft(const fs::path& program, std::chrono::seconds wait) {
  ShaftRun run;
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
    const std::vector<std::string> titles = dw::test::ViewableWindowTitles(display);
    run.title = titles.empty() ? std::string() : titles.front();
    if (run.title.empty()) std::this_thread::sleep_for(100ms);
  }
  if (display) XCloseDisplay(display);
  return run;
}

bool EndShaft(ShaftRun& run) {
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

struct ShaftProgram : ::testing::Test {
  dw::test::ScopedConfigHome settings;
  fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::test::ScopedEnv home{"HOME", (dir / "home").string()};
  dw::test::ScopedEnv data{"XDG_DATA_HOME", (dir / "data").string()};
  dw::test::ScopedEnv language{"LANG", "C.UTF-8"};
  dw::test::ScopedEnv leaks{"LSAN_OPTIONS",
                            std::string("suppressions=") + DW_LSAN_GUI_SUPPRESSIONS + ":print_suppressions=0"};
};

TEST_F(ShaftProgram, StartsOverANewCatalogueAndQuitsOnTerminateWritingItsSettings) {
  ShaftRun run = StartShaft(ShaftInstallation(dir, true), 180s);
  ASSERT_FALSE(run.exited) << "the program ended during its start, status " << run.status;
  EXPECT_EQ(run.title, "New - dwshaft");
  std::this_thread::sleep_for(1s);
  ASSERT_TRUE(EndShaft(run)) << "the program did not end on SIGTERM";
  ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : 0);
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
  const std::optional<std::wstring> rect = dw::test::StoredUserText(kShaftKey + L"\\Settings", L"Window Rect");
  ASSERT_TRUE(rect.has_value());
  const std::optional<std::wstring> file = dw::test::StoredUserText(kShaftKey + L"\\Support Files", L"Default File");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(dw::PathFromText(*file), fs::canonical(dir / "share" / "drainwright" / "support" / "zudata_default.txt"));
  EXPECT_FALSE(fs::exists(dir / "data" / "applications"));
  EXPECT_FALSE(fs::exists(dir / "data" / "mime"));
}

TEST_F(ShaftProgram, WithoutTheMainProgramBesideItNothingStartsAndNothingIsWritten) {
  // Its message box waits for a person: the program is ended there and has written nothing.
  ShaftRun run = StartShaft(ShaftInstallation(dir, false), 60s);
  ASSERT_FALSE(run.exited);
  EXPECT_NE(run.title, "New - dwshaft");
  EndShaft(run);
  EXPECT_FALSE(dw::test::StoredUserText(kShaftKey + L"\\Settings", L"Window Rect").has_value());
  EXPECT_FALSE(fs::exists(settings.UserFile()) &&
               dw::test::ReadWholeFile(settings.UserFile()).find("dwshaft") != std::string::npos);
}

TEST(ShaftEntry, ItsDesktopEntryIsValid) {
  std::string output;
  FILE* pipe = ::popen((std::string("desktop-file-validate '") + DW_DESKTOP_ENTRY + "' 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_TRUE(output.empty()) << output;
}

}  // namespace
