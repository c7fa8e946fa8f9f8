// DrainWright itself, started and ended as the desktop does it: on this test's own X server,
// with its settings, data and documents folders in a scratch folder and nothing of its own in
// them yet. It must fill its user folder from the support set beside it, come up, say it is
// running, write its desktop entry and file types, and on SIGTERM close, save its settings
// and say it ended normally.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "app/shell/model/command_line.h"
#include "app/shell/model/desktop_integration.h"
#include "base/files/path_text.h"
#include "base/registry/reg_value.h"
#include "base/support/support_file_path.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

extern char** environ;

namespace reg = dw::platform::registry;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A value under the program's "Settings"; nullopt when it is not there.
std::optional<int32_t> StoredSetting(const std::wstring& keyPath, const wchar_t* name) {
  HKEY k = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, keyPath + L"\\Settings", reg::kRead, k) != reg::Status::Ok) return std::nullopt;
  int32_t v = 0;
  const bool found = zun_get_reg_int2(k, name, v);
  reg::CloseKey(k);
  return found ? std::optional<int32_t>(v) : std::nullopt;
}

int RunCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DrainWright, StartsAndQuitsOnTerminateLeavingANormalEnd) {
  dw::test::ScopedConfigHome settings;
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path home = dir / "home";
  fs::create_directories(home);
  dw::test::ScopedEnv homeVar("HOME", home.string());
  dw::test::ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").string());
  dw::test::ScopedEnv data("XDG_DATA_HOME", (dir / "data").string());
  // The toolkit's libraries keep process-wide caches that the leak check must not count.
  dw::test::ScopedEnv leaks("LSAN_OPTIONS", std::string("suppressions=") + DW_LSAN_GUI_SUPPRESSIONS + ":print_suppressions=0");

  // A first start: nothing in the user folder yet. The program must find the support set
  // staged beside it and fill the user folder from it.
  const std::wstring version = dw::shell::VersionTextOfProductVersion(L"" DW_VERSION_TEXT);
  const std::wstring keyPath = dw::shell::AppKeyPath(version);
  CSupportFilePath support;
  support.SetDefault(dw::shell::kMakerName, dw::shell::kApplicationTitle, version.c_str());
  const fs::path defaults = dw::PathFromText(support.GetSupportFilePath(CSupportFilePathParam::PATH_DEFAULT_FILE));
  ASSERT_EQ(defaults.string().rfind(home.string(), 0), 0u) << defaults;
  ASSERT_FALSE(fs::exists(defaults));

  // A classic run: the stored look must survive it.
  std::string program = DW_DRAINWRIGHT;
  std::string classic = "-classic";
  char* args[] = {program.data(), classic.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args, environ), 0);

  int status = 0;
  bool exited = false;
  const auto deadline = std::chrono::steady_clock::now() + 180s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      break;
    }
    if (StoredSetting(keyPath, L"Processing Mode") == 1) break;
    std::this_thread::sleep_for(100ms);
  }
  ASSERT_FALSE(exited) << "the program ended during its start, status " << status;
  ASSERT_EQ(StoredSetting(keyPath, L"Processing Mode"), 1) << "the program did not finish its start";

  EXPECT_TRUE(fs::is_regular_file(defaults));
  EXPECT_TRUE(fs::is_regular_file(defaults.parent_path() / "header.dxf"));

  const fs::path entry = dir / "data" / "applications" / dw::shell::kDesktopEntryFileName;
  EXPECT_TRUE(fs::exists(entry));
  EXPECT_TRUE(fs::exists(dir / "data" / "mime" / "packages" / dw::shell::kMimePackageFileName));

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
  EXPECT_EQ(StoredSetting(keyPath, L"Processing Mode"), 0);
  EXPECT_EQ(StoredSetting(keyPath, L"UI Mode"), 0);
  EXPECT_FALSE(StoredSetting(keyPath, L"AppLook").has_value());

  std::string out;
  EXPECT_EQ(RunCommand("desktop-file-validate '" + entry.string() + "'", out), 0) << out;
  const std::string text = dw::test::ReadWholeFile(entry);
  EXPECT_NE(text.find("Exec=" + dw::shell::DesktopExecLine({dw::TextFromPath(fs::canonical(program))}, "%f")),
            std::string::npos)
      << text;
}

}  // namespace
