// DrainWright itself, given a project on its command line: on this test's own X server, with its
// settings, data, cache and documents folders in a scratch folder. The project of two webs must
// open (the window's title names the project and its first web, the auto-save file is claimed),
// and a SIGTERM must close it normally, removing the auto-save file.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <wx/image.h>
#include <wx/wfstream.h>

#include "app/document/tests/doc_test_support.h"
#include "app/shell/model/command_line.h"
#include "base/files/path_text.h"
#include "base/registry/reg_value.h"
#include "base/support/support_file_path.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

// Last: the X headers define names (None, Status, Success, Bool) that the project's headers use;
// they go again here, so that they reach no file compiled after this one in the same unit.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// X's Success, by value: a unit that read the toolkit harness first has it undefined already.
constexpr int kXSuccess = 0;
#undef Bool
#undef None
#undef Status
#undef Success

#include "app/program/tests/gui/x_dialog_windows.h"

extern char** environ;

namespace reg = dw::platform::registry;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::optional<std::wstring> StoredText(const std::wstring& keyPath, const wchar_t* name) {
  HKEY k = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, keyPath + L"\\Settings", reg::kRead, k) != reg::Status::Ok) return std::nullopt;
  std::wstring v;
  const bool found = zun_get_reg_string2(k, name, v);
  reg::CloseKey(k);
  return found ? std::optional<std::wstring>(v) : std::nullopt;
}

std::optional<int32_t> StoredNumber(const std::wstring& keyPath, const wchar_t* name) {
  HKEY k = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, keyPath + L"\\Settings", reg::kRead, k) != reg::Status::Ok) return std::nullopt;
  int32_t v = 0;
  const bool found = zun_get_reg_int2(k, name, v);
  reg::CloseKey(k);
  return found ? std::optional<int32_t>(v) : std::nullopt;
}

// The UTF-8 titles of the top-level windows on the display.
std::vector<std::string> WindowTitles(Display* display) {
  std::vector<std::string> titles;
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return titles;
  for (unsigned i = 0; i < count; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], name, 0, 4096, False, utf8, &type, &format, &items, &after, &data) ==
            kXSuccess &&
        data) {
      titles.emplace_back(reinterpret_cast<const char*>(data), items);
      XFree(data);
    }
  }
  if (children) XFree(children);
  return titles;
}

// The whole screen as a PNG.
bool SaveScreen(Display* display, const fs::path& file) {
  XWindowAttributes root{};
  XGetWindowAttributes(display, DefaultRootWindow(display), &root);
  XImage* shot = XGetImage(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(root.width),
                           static_cast<unsigned>(root.height), AllPlanes, ZPixmap);
  if (!shot) return false;
  wxImage image(root.width, root.height);
  for (int y = 0; y < root.height; ++y) {
    for (int x = 0; x < root.width; ++x) {
      const unsigned long p = XGetPixel(shot, x, y);
      image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  }
  XDestroyImage(shot);
  // A handler of its own: this program has no toolkit application to free registered ones.
  wxPNGHandler png;
  wxFileOutputStream out(wxString(file.string()));
  return out.IsOk() && png.SaveFile(&image, out, false);
}

// Sends SIGTERM and waits up to two minutes for the program to end: its wait status, or none
// when it did not end (it is killed then).
std::optional<int> EndOnTerminate(pid_t pid) {
  if (::kill(pid, SIGTERM) != 0) return std::nullopt;
  int status = 0;
  const auto end = std::chrono::steady_clock::now() + 120s;
  while (std::chrono::steady_clock::now() < end) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(100ms);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return std::nullopt;
}

TEST(DrainWright, OpensTheProjectOnItsCommandLine) {
  dw::test::ScopedConfigHome settings;
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path home = dir / "home";
  fs::create_directories(home);
  dw::test::ScopedEnv homeVar("HOME", home.string());
  dw::test::ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").string());
  dw::test::ScopedEnv data("XDG_DATA_HOME", (dir / "data").string());
  dw::test::ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
  dw::test::ScopedEnv leaks("LSAN_OPTIONS", std::string("suppressions=") + DW_LSAN_GUI_SUPPRESSIONS + ":print_suppressions=0");

  const std::wstring version = dw::shell::VersionTextOfProductVersion(L"" DW_VERSION_TEXT);
  const std::wstring keyPath = dw::shell::AppKeyPath(version);
  CSupportFilePath support;
  support.SetDefault(dw::shell::kMakerName, dw::shell::kApplicationTitle, version.c_str());
  const fs::path defaults = dw::PathFromText(support.GetSupportFilePath(CSupportFilePathParam::PATH_DEFAULT_FILE));
  dw::test::WriteWholeFile(defaults,
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pipedata>\n"
                           "<project><prjname contents=\"Smoke\"/></project>\n<web/>\n</pipedata>\n");
  const fs::path project = dir / "net.hxf";
  dw::doc::test::WriteFixture(project, 13, 11);

  std::string program = DW_DRAINWRIGHT;
  std::string classic = "-classic";
  std::string file = project.string();
  char* args[] = {program.data(), classic.data(), file.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args, environ), 0);

  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  int status = 0;
  bool exited = false;
  bool titled = false;
  const std::string wanted = dw::doc::test::U8(L"下水道 第1期");
  const auto deadline = std::chrono::steady_clock::now() + 180s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      break;
    }
    if (StoredNumber(keyPath, L"Processing Mode") == 1) {
      for (const std::string& title : WindowTitles(display)) titled = titled || title.find(wanted) != std::string::npos;
      if (titled) break;
    }
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(titled) << "no window names the project";
  const std::optional<std::wstring> autoSave = StoredText(keyPath, L"Auto Save Filename");
  if (!exited) {
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(SaveScreen(display, dir / "drainwright_open_at_start.png"));
  }
  XCloseDisplay(display);
  ASSERT_FALSE(exited) << "the program ended during its start, status " << status;
  ASSERT_TRUE(autoSave.has_value());
  EXPECT_EQ(dw::PathFromText(*autoSave).filename(), "net.hx$");
  EXPECT_TRUE(fs::exists(dw::PathFromText(*autoSave)));

  const std::optional<int> ended = EndOnTerminate(pid);
  ASSERT_TRUE(ended.has_value()) << "the program did not end on SIGTERM";
  status = *ended;
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The project was closed with the window: its auto-save file is gone.
  EXPECT_FALSE(fs::exists(dw::PathFromText(*autoSave)));
  EXPECT_EQ(StoredText(keyPath, L"Auto Save Filename").value_or(L"?"), L"");
  EXPECT_EQ(StoredText(keyPath, L"Current Project").value_or(L""), dw::TextFromPath(project));
  // No language was chosen: none is stored.
  EXPECT_FALSE(StoredNumber(keyPath, L"Language").has_value());
}

// DrainWright started with a project of either encoding opens it; started with a file that is
// no project (a header alone, an empty file) it shows a message and runs on without a project
// instead of ending. A SIGTERM while that message is up ends the program normally.
TEST(DrainWright, StartFileOfEitherEncodingOpensAndABadOneOnlySaysSo) {
  struct Case {
    const char* name;
    const char* file;
    int32_t version;  // 0: a header alone; -1: an empty file
    bool opens;
  };
  const Case cases[] = {{"two webs, UTF-16", "net.hxx", 16, true},
                        {"two webs, code page", "net.hxf", 13, true},
                        {"header only", "header.hxx", 0, false},
                        {"empty", "empty.hxf", -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dw::test::ScopedConfigHome settings;
    const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/" + c.file);
    const fs::path home = dir / "home";
    fs::create_directories(home);
    dw::test::ScopedEnv homeVar("HOME", home.string());
    dw::test::ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").string());
    dw::test::ScopedEnv data("XDG_DATA_HOME", (dir / "data").string());
    dw::test::ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
    dw::test::ScopedEnv lang("LANG", "en_US.UTF-8");
    dw::test::ScopedEnv leaks("LSAN_OPTIONS", std::string("suppressions=") + DW_LSAN_GUI_SUPPRESSIONS + ":print_suppressions=0");
    const std::wstring version = dw::shell::VersionTextOfProductVersion(L"" DW_VERSION_TEXT);
    const std::wstring keyPath = dw::shell::AppKeyPath(version);
    CSupportFilePath support;
    support.SetDefault(dw::shell::kMakerName, dw::shell::kApplicationTitle, version.c_str());
    dw::test::WriteWholeFile(dw::PathFromText(support.GetSupportFilePath(CSupportFilePathParam::PATH_DEFAULT_FILE)),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pipedata>\n"
                             "<project><prjname contents=\"Smoke\"/></project>\n<web/>\n</pipedata>\n");
    const fs::path project = dir / c.file;
    if (c.version > 0) dw::doc::test::WriteFixture(project, c.version, 11);
    if (c.version == 0) dw::doc::test::WriteHeaderOnly(project, 16);
    if (c.version < 0) dw::test::WriteWholeFile(project, "");

    std::string program = DW_DRAINWRIGHT;
    std::string file = project.string();
    char* args[] = {program.data(), file.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args, environ), 0);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    int status = 0;
    bool exited = false;
    bool seen = false;
    const std::string wanted = dw::doc::test::U8(L"下水道 第1期");
    const auto deadline = std::chrono::steady_clock::now() + 180s;
    while (!seen && std::chrono::steady_clock::now() < deadline) {
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        exited = true;
        break;
      }
      if (c.opens) {
        for (const std::string& title : WindowTitles(display)) seen = seen || title.find(wanted) != std::string::npos;
      } else {
        seen = AnyDialogWindow(display);
      }
      if (!seen) std::this_thread::sleep_for(100ms);
    }
    if (!exited) {
      std::this_thread::sleep_for(300ms);
      SaveScreen(display, dir / (std::string("start_") + c.file + ".png"));
    }
    XCloseDisplay(display);
    EXPECT_TRUE(seen) << (c.opens ? "no window names the project" : "no message was shown");
    ASSERT_FALSE(exited) << "the program ended during its start, status " << status;

    const std::optional<int> ended = EndOnTerminate(pid);
    ASSERT_TRUE(ended.has_value()) << "the program did not end on SIGTERM";
    status = *ended;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The start went through (the run was marked and unmarked), and the auto-save folder holds
    // nothing: no reserved name, no temporary file.
    EXPECT_EQ(StoredNumber(keyPath, L"Processing Mode").value_or(-1), 0);
    const fs::path autoSaveFolder = dir / "cache" / "drainwright" / "autosave";
    if (fs::exists(autoSaveFolder)) {
      EXPECT_TRUE(dw::doc::test::Listing(autoSaveFolder).empty());
    }
    EXPECT_EQ(StoredText(keyPath, L"Current Project").value_or(L""), c.opens ? dw::TextFromPath(project) : L"");
  }
}

}  // namespace
