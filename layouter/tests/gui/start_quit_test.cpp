// dwlayouter itself, started as the main program starts it (the path of a format as its only
// argument) and ended as the desktop does it: on this test's own X server with scratch
// settings, no installer's key and a fresh home, it must find the support set beside it, make
// its application key, come up with its window and on SIGTERM close normally with its settings
// written, the grids' font the desktop's own. A start that fails (no defaults file to read) writes no settings. Its desktop entry
// passes the desktop's own validator.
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

#include <wx/font.h>
#include <wx/settings.h>

#include "base/registry/reg_types.h"
#include "base/registry/reg_value.h"
#include "base/files/path_text.h"
#include "keeper/files/ob_def_manager.h"
#include "layouter/model/format_document.h"
#include "layouter/model/layouter_settings.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"
#include "test_support/program_windows.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

extern char** environ;

namespace {

namespace reg = dw::platform::registry;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs the program with the arguments until its window shows (or it ends); then SIGTERM.
// Returns the exit status; shown tells whether the window came up.
int RunLayouter(const std::vector<std::string>& arguments, bool& shown, std::chrono::seconds wait = 180s) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return -1;
  std::vector<std::string> args = {DW_DWLAYOUTER};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, args[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  bool exited = false;
  shown = false;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < deadline && !shown) {
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      break;
    }
    for (const std::string& title : dw::test::ViewableWindowTitles(display))
      shown = shown || title.find("Dwlayouter") != std::string::npos;
    if (!shown) std::this_thread::sleep_for(100ms);
  }
  XCloseDisplay(display);
  if (!exited) {
    dw::test::WaitForProcessQuiet(pid, std::chrono::seconds(60));  // the opened format's preview is built
    ::kill(pid, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + 120s;
    while (!exited && std::chrono::steady_clock::now() < end) {
      if (::waitpid(pid, &status, WNOHANG) == pid) exited = true;
      else std::this_thread::sleep_for(100ms);
    }
    if (!exited) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -2;
    }
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(Dwlayouter, StartsWithAFormatAndQuitsOnTerminateWithItsSettingsWritten) {
  dw::test::ScopedConfigHome settings;
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::test::ScopedEnv home("HOME", (dir / "home").string());
  dw::test::ScopedEnv data("XDG_DATA_HOME", (dir / "home" / "data").string());
  dw::test::ScopedEnv leaks("LSAN_OPTIONS", std::string("suppressions=") + DW_LSAN_GUI_SUPPRESSIONS + ":print_suppressions=0");
  fs::create_directories(dir / "home");
  // The fixture brought up to date first, so that the open changes nothing and the end of the
  // session asks nothing.
  const fs::path format = dir / "start.hxd";
  {
    static const bool read = [] {
      std::wstring message;
      return gpObDefManager->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message);
    }();
    ASSERT_TRUE(read);
    dw::layouter::CFormatDocument current;
    std::wstring message;
    ASSERT_TRUE(current.ReadFormatFile(dw::TextFromPath(fs::path(DW_LAYOUTER_TEST_DATA) / "sample_format.hxd"), message));
    current.ConvertFormat(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "hxsys.ini"));
    ASSERT_TRUE(current.SaveFormat(dw::TextFromPath(format), false, message));
  }
  const std::wstring profile = dw::layouter::ProfileName(L"" DW_VERSION_TEXT);
  const std::wstring settingsKey = dw::layouter::AppKeyPath(profile) + L"\\Settings";

  bool shown = false;
  const int status = RunLayouter({format.string()}, shown);
  EXPECT_TRUE(shown) << "the program showed no window";
  EXPECT_EQ(status, 0);
  // The first start made the key and wrote the settings; the open format is the one to reopen.
  EXPECT_TRUE(dw::test::StoredUserText(settingsKey, L"Last Tab Name").has_value());
  HKEY k = nullptr;
  ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, settingsKey, reg::kRead, k), reg::Status::Ok);
  bool backup = false;
  EXPECT_TRUE(zun_get_reg_bool(k, L"Create Backup", backup));
  reg::CloseKey(k);
  // A first start's grids take the desktop's own font (its icon-title font, on this desktop the
  // toolkit's interface font), written with the settings: never a blank face at size 9.
  const wxFont desktop = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  ASSERT_TRUE(desktop.IsOk());
  const std::wstring gridKey = dw::layouter::AppKeyPath(profile) + L"\\Grid Settings";
  EXPECT_EQ(dw::test::StoredUserText(gridKey, L"Grid font name"), desktop.GetFaceName().ToStdWstring());
  ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, gridKey, reg::kRead, k), reg::Status::Ok);
  int32_t size = 0;
  EXPECT_TRUE(zun_get_reg_int2(k, L"Grid font size", size));
  reg::CloseKey(k);
  EXPECT_EQ(size, desktop.GetPointSize());
  EXPECT_FALSE(desktop.GetFaceName().empty());
  // The support set beside the program was copied into the new user folder (the documents
  // folder is the home folder here).
  bool copied = false;
  for (const char* product : {"DRAIN WRIGHT", "KELD MARROW PRO"})
    copied = copied || fs::exists(dir / "home" / "KELDMARROW" / product / fs::path(profile) / "support" / "drawsample.hxf");
  EXPECT_TRUE(copied);
}

TEST(Dwlayouter, AStartThatFailsWritesNoSettings) {
  dw::test::ScopedConfigHome settings;
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::test::ScopedEnv home("HOME", (dir / "home").string());
  dw::test::ScopedEnv leaks("LSAN_OPTIONS", std::string("suppressions=") + DW_LSAN_GUI_SUPPRESSIONS + ":print_suppressions=0");
  fs::create_directories(dir / "home");
  // The user's support paths name a defaults file that does not exist.
  const std::wstring profile = dw::layouter::ProfileName(L"" DW_VERSION_TEXT);
  HKEY k = nullptr;
  ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, dw::layouter::AppKeyPath(profile) + L"\\Support Files", reg::kAllAccess, k),
            reg::Status::Ok);
  reg::CloseKey(k);
  bool shown = false;
  const std::string missing = (dir / "no-such.hxd").string();
  // The start reports the file it can't open and ends; a person's answer is not waited for.
  const int status = RunLayouter({missing}, shown, 20s);
  EXPECT_NE(status, 0);
  EXPECT_FALSE(dw::test::StoredUserText(dw::layouter::AppKeyPath(profile) + L"\\Settings", L"Last Tab Name").has_value());
}

TEST(Dwlayouter, ItsDesktopEntryIsValid) {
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
