// Help (57666) of DrainWright itself, pressed as F1 on this test's own X server: the program's
// help file lies beside it ("<program>.chm"), and the desktop's viewer is a stand-in on PATH
// that writes down the arguments it was started with. The ribbon look must start the viewer
// on that file; the classic look asks for "<program>Classic.chm", which is missing, and must
// say so in a message instead of starting anything.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "test_support/config_home.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

// Last: the X headers define names (None, Status, Success, Bool) that the project's headers use.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// A file read before this one in the same unit may have taken Xlib's names away already.
#ifndef Bool
#define Bool int
#endif
#ifndef Status
#define Status int
#endif
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef Bool
#undef None
#undef Status
#undef Success

#include "app/shell/tests/gui/x_dialog_windows.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The largest viewable top-level window (the main window), 0 while there is none.
Window HelpMainWindow(Display* display, int& width, int& height) {
  Window root = 0, parent = 0, *children = nullptr, best = 0;
  unsigned count = 0;
  width = height = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
    if (a.width * a.height > width * height) {
      best = children[i];
      width = a.width;
      height = a.height;
    }
  }
  if (children) XFree(children);
  return best;
}

// F1 into the main window: the pointer and the focus go there first.
void PressHelpKey(Display* display, Window window, int width, int height) {
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), width / 2, height / 2, &x, &y, &child);
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  const KeyCode f1 = XKeysymToKeycode(display, XK_F1);
  XTestFakeKeyEvent(display, f1, True, CurrentTime);
  XTestFakeKeyEvent(display, f1, False, CurrentTime);
  XFlush(display);
}

std::string HelpFileText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DrainWright, HelpOpensTheLooksHelpFileThroughTheViewerOrNamesTheMissingOne) {
  const std::string program = DW_DRAINWRIGHT;
  const fs::path helpFile = program + ".chm";
  std::ofstream(helpFile) << "help";
  struct Case {
    const char* look;
    const char* option;  // the look's command-line option, or none
    bool viewerStarts;
  };
  for (const Case& c : {Case{"ribbon", nullptr, true}, Case{"classic", "-classic", false}}) {
    SCOPED_TRACE(c.look);
    dw::test::ScopedConfigHome settings;
    const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/help_" + c.look);
    fs::create_directories(dir / "home");
    fs::create_directories(dir / "bin");
    const fs::path started = dir / "viewer-arguments.txt";
    // The stand-in viewer: one argument a line.
    {
      std::ofstream viewer(dir / "bin" / "xdg-open");
      viewer << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" << started.string() << "\"\n";
    }
    fs::permissions(dir / "bin" / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    dw::test::ScopedEnv pathVar("PATH", (dir / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"));
    dw::test::ScopedEnv homeVar("HOME", (dir / "home").string());
    dw::test::ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").string());
    dw::test::ScopedEnv data("XDG_DATA_HOME", (dir / "data").string());
    dw::test::ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
    dw::test::ScopedEnv lang("LANG", "en_US.UTF-8");
    dw::test::ScopedEnv leaks("LSAN_OPTIONS",
                              std::string("suppressions=") + DW_LSAN_GUI_SUPPRESSIONS + ":print_suppressions=0");

    std::string name = program;
    std::string option = c.option ? c.option : "";
    std::vector<char*> args = {name.data()};
    if (c.option) args.push_back(option.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args.data(), environ), 0);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);

    // Until the viewer wrote its arguments or a message box came up; F1 again every two
    // seconds, as the window may not take keys yet while it starts.
    bool exited = false, dialog = false;
    int status = 0;
    auto nextPress = std::chrono::steady_clock::now();
    const auto deadline = nextPress + 120s;
    while (std::chrono::steady_clock::now() < deadline) {
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        exited = true;
        break;
      }
      if (fs::exists(started)) break;
      if ((dialog = AnyDialogWindow(display))) break;
      int width = 0, height = 0;
      const Window main = HelpMainWindow(display, width, height);
      if (main && width > 400 && std::chrono::steady_clock::now() >= nextPress) {
        PressHelpKey(display, main, width, height);
        nextPress = std::chrono::steady_clock::now() + 2s;
      }
      std::this_thread::sleep_for(100ms);
    }
    // The stand-in runs detached: give it a moment to finish its line.
    std::this_thread::sleep_for(300ms);
    XCloseDisplay(display);
    ASSERT_FALSE(exited) << "the program ended during its start, status " << status;
    if (c.viewerStarts) {
      EXPECT_EQ(HelpFileText(started), helpFile.string() + "\n");
      EXPECT_FALSE(dialog);
    } else {
      EXPECT_TRUE(dialog) << "no message about the missing help file";
      EXPECT_FALSE(fs::exists(started)) << HelpFileText(started);
    }
    // The message box shows the classic file's name; SIGTERM ends the program either way.
    ::kill(pid, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + 60s;
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < end) {
      ended = ::waitpid(pid, &status, WNOHANG) == pid;
      if (!ended) std::this_thread::sleep_for(100ms);
    }
    if (!ended) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(ended) << "the program did not end on SIGTERM";
  }
  fs::remove(helpFile);
}

}  // namespace
