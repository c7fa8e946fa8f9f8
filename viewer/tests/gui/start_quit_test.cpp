// Ravid itself, started and ended as the desktop does it: on this test's own X server with
// scratch settings and no installer's key, it finds the support set beside it, comes up with its
// titled window in quick-check mode over a project, and on SIGTERM closes normally (exit code 0)
// with its settings written, the project untouched and the recent-file list empty. Its desktop
// entry passes the desktop's validator.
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
#include "base/registry/reg_types.h"
#include "base/registry/reg_value.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"
#include "test_support/program_windows.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"
#include "viewer/model/ravid_settings.h"

extern char** environ;

namespace {

namespace reg = dw::platform::registry;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(Ravid, StartsInQuickCheckAndQuitsOnTerminateWritingOnlyItsSettings) {
  dw::test::ScopedConfigHome settings;
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::test::ScopedEnv home("HOME", (dir / "home").string());
  dw::test::ScopedEnv data("XDG_DATA_HOME", (dir / "data").string());
  dw::test::ScopedEnv language("LANG", "C.UTF-8");
  dw::test::ScopedEnv leaks("LSAN_OPTIONS", std::string("suppressions=") + DW_LSAN_GUI_SUPPRESSIONS + ":print_suppressions=0");
  const std::wstring key = dw::viewer::GetInstallKeyPath(dw::viewer::FileVersionText(L"" DW_VERSION_TEXT));
  const fs::path project = dir / "plan.hxx";
  fs::copy_file(DW_PROFILE3_FIXTURE, project);
  const std::string before = dw::test::ReadWholeFile(project);

  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  std::string program = DW_RAVID;
  std::string quick = "/q";
  std::string file = project.string();
  char* args[] = {program.data(), quick.data(), file.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args, environ), 0);

  int status = 0;
  bool exited = false;
  std::string title;
  const auto deadline = std::chrono::steady_clock::now() + 180s;
  while (std::chrono::steady_clock::now() < deadline && title.empty()) {
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      break;
    }
    {
      const std::vector<std::string> titles = dw::test::ViewableWindowTitles(display);
      title = titles.empty() ? std::string() : titles.front();
    }
    if (title.empty()) std::this_thread::sleep_for(100ms);
  }
  XCloseDisplay(display);
  ASSERT_FALSE(exited) << "the program ended during its start, status " << status;
  EXPECT_EQ(title, "Longitudinal section viewer");
  // The quick check has its layout before the end: the program has gone quiet after it.
  dw::test::WaitForProcessQuiet(pid, 60s);

  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  const auto end = std::chrono::steady_clock::now() + 120s;
  while (!exited && std::chrono::steady_clock::now() < end) {
    if (::waitpid(pid, &status, WNOHANG) == pid) exited = true;
    else std::this_thread::sleep_for(100ms);
  }
  if (!exited) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    FAIL() << "the program did not end on SIGTERM";
  }
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::optional<std::wstring> rect = dw::test::StoredUserText(key + L"\\Settings", L"Window Rect");
  ASSERT_TRUE(rect.has_value());
  dw::viewer::WindowRect r;
  EXPECT_TRUE(dw::viewer::ParseWindowRect(*rect, r));
  EXPECT_FALSE(r.IsEmpty());
  EXPECT_TRUE(dw::test::StoredUserText(key + L"\\Support Files", L"Quick View File").has_value());
  // The quick-check file is not a recent file, and the project is as it was.
  EXPECT_FALSE(dw::test::StoredUserText(key + L"\\Recent File List", L"File1").has_value());
  EXPECT_EQ(dw::test::ReadWholeFile(project), before);
  EXPECT_FALSE(fs::exists(dir / "plan.bak"));
  // The start registers nothing with the desktop: no entry and no file types in the user's data.
  EXPECT_FALSE(fs::exists(dir / "data" / "applications"));
  EXPECT_FALSE(fs::exists(dir / "data" / "mime"));
}

TEST(Ravid, ItsDesktopEntryIsValid) {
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
