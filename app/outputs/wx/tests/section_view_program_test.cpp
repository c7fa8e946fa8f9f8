// DrainWright itself, started from its command line on the three-page profile project
// (drawing/tests/data/profile/profile3.hxx) in the classic look, on this test's own X server, in
// Japanese and in English. The project tree selects the sanitary web, whose stored current route
// is the trunk; F7 opens the confirmation view of that route, and Longitudinal Section > View
// (32826), reached by the keyboard through the menu bar, the normal view on page 1 of 3. Each
// view's drawing area and status line (page, layout and format panes) is held against a golden
// image: at most 0.5 % of the pixels may differ by more than 48 in a channel; a failure writes
// the picture and the difference image to the test's output folder.
//
// Replacing the goldens is a deliberate step, taken only when a change of the picture is meant:
// run the test with DW_UPDATE_GOLDENS=1 (README, "Running tests") and name it in the commit message.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <wx/colour.h>
#include <wx/image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/model/app_command_rules.h"
#include "app/shell/model/ribbon_layout.h"
#include "test_support/config_home.h"
#include "test_support/process_quiet.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

// Last: the X headers define names (None, Status, Success, Bool) that the project's headers use.
#include "test_support/gui/screen_image.h"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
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

extern char** environ;

namespace section_view_program_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The largest viewable top-level window (the main window), 0 while there is none.
Window MainWindow(Display* display, int& width, int& height) {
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

// The view's grounds: 1 the white around or on the page, 2 the grey backdrop around the paper
// when the paper frame is shown; 0 anything else.
int Ground(const wxImage& image, int x, int y) {
  const unsigned char r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
  if (r == 0xFF && g == 0xFF && b == 0xFF) return 1;
  if (r == 0x7F && g == 0x7F && b == 0x7F) return 2;
  return 0;
}

// The view on the screen: its drawing area, the bounding box of the largest region of one
// ground (the white around the page, or the grey backdrop around the paper; the message pane
// and the tree panes are smaller), with the view's status line under it (page, layout and
// format panes); empty while no view shows.
wxRect ViewArea(const wxImage& screen) {
  const int w = screen.GetWidth(), h = screen.GetHeight();
  std::vector<char> seen(static_cast<size_t>(w) * h, 0);
  wxRect best;
  std::vector<std::pair<int, int>> stack;
  for (int y0 = 0; y0 < h; ++y0)
    for (int x0 = 0; x0 < w; ++x0) {
      const int ground = Ground(screen, x0, y0);
      if (seen[static_cast<size_t>(y0) * w + x0] || ground == 0) continue;
      int left = x0, right = x0, top = y0, bottom = y0;
      stack.assign(1, {x0, y0});
      seen[static_cast<size_t>(y0) * w + x0] = 1;
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& n : next) {
          if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
          char& mark = seen[static_cast<size_t>(n[1]) * w + n[0]];
          if (mark || Ground(screen, n[0], n[1]) != ground) continue;
          mark = 1;
          stack.push_back({n[0], n[1]});
        }
      }
      const wxRect found(left, top, right - left + 1, bottom - top + 1);
      if (static_cast<long>(found.width) * found.height > static_cast<long>(best.width) * best.height) best = found;
    }
  // The status line: the rows under the drawing area in the status bar's colour.
  const int x = best.x + 1;
  int y = best.GetBottom() + 1;
  if (best.width > 0 && y + 2 < h) {
    const wxColour bar(screen.GetRed(x, y + 2), screen.GetGreen(x, y + 2), screen.GetBlue(x, y + 2));
    const int limit = std::min(h, y + 40);
    while (y < limit && wxColour(screen.GetRed(x, y), screen.GetGreen(x, y), screen.GetBlue(x, y)) == bar) ++y;
    best.height = y - best.y;
  }
  return best;
}

// The drawing area once it holds still: two grabs half a second apart that agree.
std::optional<wxImage> SettledDrawingArea(Display* display, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  wxImage last;
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(500ms);  // two grabs apart: the picture holds still between them
    const wxImage screen = dw::test::ScreenImage(display);
    if (!screen.IsOk()) continue;
    const wxRect area = ViewArea(screen);
    if (area.width < 400 || area.height < 250) {
      last = wxImage();
      continue;
    }
    wxImage picture = screen.GetSubImage(area);
    if (last.IsOk() && last.GetSize() == picture.GetSize() &&
        std::equal(last.GetData(), last.GetData() + 3 * last.GetWidth() * last.GetHeight(), picture.GetData()))
      return picture;
    last = picture;
  }
  return std::nullopt;
}

void PressKey(Display* display, KeySym key) {
  const KeyCode code = XKeysymToKeycode(display, key);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
  std::this_thread::sleep_for(300ms);  // a key's pace: the key's work is waited for by the caller
}

// Focus to the main window, the pointer off it in the screen's corner (it changes no cursor and
// hovers over nothing of the view).
void FocusMainWindow(Display* display, Window main) {
  XTestFakeMotionEvent(display, -1, 1279, 1023, CurrentTime);
  XSetInputFocus(display, main, RevertToPointerRoot, CurrentTime);
  XFlush(display);
  std::this_thread::sleep_for(300ms);  // the focus taken before the key (the caller waits for the key's work)
}

// Pixels that differ by more than 48 in a channel, as a share of the picture; on too many, the
// picture and the difference (red on white) are written beside `stem`.
double ShareOff(const wxImage& picture, const wxImage& golden, const fs::path& stem) {
  if (picture.GetSize() != golden.GetSize()) {
    picture.SaveFile(wxString((stem.string() + ".png")), wxBITMAP_TYPE_PNG);
    return 1.0;
  }
  wxImage diff(picture.GetWidth(), picture.GetHeight());
  long off = 0;
  for (int y = 0; y < picture.GetHeight(); ++y)
    for (int x = 0; x < picture.GetWidth(); ++x) {
      const bool bad = std::abs(picture.GetRed(x, y) - golden.GetRed(x, y)) > 48 ||
                       std::abs(picture.GetGreen(x, y) - golden.GetGreen(x, y)) > 48 ||
                       std::abs(picture.GetBlue(x, y) - golden.GetBlue(x, y)) > 48;
      off += bad;
      if (bad) {
        diff.SetRGB(x, y, 255, 0, 0);
      } else {
        diff.SetRGB(x, y, 255, 255, 255);
      }
    }
  const double share = static_cast<double>(off) / (static_cast<double>(picture.GetWidth()) * picture.GetHeight());
  if (share > 0.005) {
    picture.SaveFile(wxString((stem.string() + ".png")), wxBITMAP_TYPE_PNG);
    diff.SaveFile(wxString((stem.string() + ".diff.png")), wxBITMAP_TYPE_PNG);
  }
  return share;
}

// Against the committed golden, or (DW_UPDATE_GOLDENS=1) written as the new golden.
void ExpectLikeGolden(const wxImage& picture, const std::string& name, const fs::path& out) {
  const fs::path golden = fs::path(DW_TEST_DATA) / (name + ".golden.png");
  const char* update = std::getenv("DW_UPDATE_GOLDENS");
  if (update && std::string(update) == "1") {
    ASSERT_TRUE(picture.SaveFile(wxString(golden.string()), wxBITMAP_TYPE_PNG));
    return;
  }
  wxImage expected;
  ASSERT_TRUE(fs::exists(golden)) << golden;
  ASSERT_TRUE(expected.LoadFile(wxString(golden.string()), wxBITMAP_TYPE_PNG)) << golden;
  EXPECT_LE(ShareOff(picture, expected, out / name), 0.005)
      << name << ": the picture and its difference are in " << out.string();
}

// The family fontconfig gives for IPAGothic: the goldens were drawn with that font.
std::string MatchedFamily() {
  std::string family;
  if (FILE* pipe = popen("fc-match -f '%{family[0]}' IPAGothic", "r")) {
    char buf[256];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) family.append(buf, n);
    pclose(pipe);
  }
  return family;
}

// Longitudinal Section > View of the classic menu bar: which menu, and how many steps down.
struct MenuPath {
  int menu = -1;
  int menuCount = 0;
  int steps = 0;
};

MenuPath NormalViewMenuPath() {
  const std::vector<dw::shell::ClassicToolbar> bars = dw::shell::ClassicToolbars(dw::Language::English);
  for (size_t i = 0; i < bars.size(); ++i) {
    int items = 0;
    for (const dw::shell::RibbonElement& e : bars[i].elements) {
      if (e.id == 0) continue;
      ++items;
      if (e.id == dw::shell::kCommandSectionView) return {static_cast<int>(i), static_cast<int>(bars.size()), items};
    }
  }
  return {};
}

TEST(SectionViewProgram, ConfirmationAndNormalViewsOfTheProjectMatchTheirGoldens) {
  ASSERT_EQ(MatchedFamily(), "IPAGothic") << "fonts-ipafont-gothic is needed for the goldens";
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const MenuPath path = NormalViewMenuPath();
  ASSERT_GE(path.menu, 0);
  // The items above View must be on whenever a project is open, or the steps would miss it:
  // only the confirmation view stands there.
  ASSERT_EQ(path.steps, 2);

  const fs::path fixture = (fs::path(DW_TEST_DATA) / "../../../../../drawing/tests/data/profile").lexically_normal();
  struct Case {
    const char* language;
    const char* lang;
  };
  for (const Case& c : {Case{"ja", "ja_JP.UTF-8"}, Case{"en", "en_US.UTF-8"}}) {
    SCOPED_TRACE(c.language);
    dw::test::ScopedConfigHome settings;
    const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/section_view_" + c.language);
    fs::create_directories(dir / "home");
    dw::test::ScopedEnv homeVar("HOME", (dir / "home").string());
    dw::test::ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").string());
    dw::test::ScopedEnv data("XDG_DATA_HOME", (dir / "data").string());
    dw::test::ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
    dw::test::ScopedEnv lang("LANG", c.lang);
    dw::test::ScopedEnv all("LC_ALL", c.lang);
    // The desktop's input method: the toolkit's own (as the journeys have it).
    dw::test::ScopedEnv inputMethod("GTK_IM_MODULE", "gtk-im-context-simple");
    dw::test::ScopedEnv leaks("LSAN_OPTIONS",
                              std::string("suppressions=") + DW_LSAN_GUI_SUPPRESSIONS + ":print_suppressions=0");
    const fs::path project = dir / "profile3.hxx";
    fs::copy_file(fixture / "profile3.hxx", project);
    fs::copy_file(fixture / "north.dxf", dir / "north.dxf");

    std::string program = DW_DRAINWRIGHT;
    std::string classic = "-classic";
    std::string file = project.string();
    char* args[] = {program.data(), classic.data(), file.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args, environ), 0);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);

    // F7 into the main window once it stands, until the confirmation view shows (the window
    // may not take keys while the project opens: again after a minute).
    std::optional<wxImage> confirmation;
    int status = 0;
    bool exited = false;
    const auto deadline = std::chrono::steady_clock::now() + 240s;
    while (!confirmation && std::chrono::steady_clock::now() < deadline) {
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        exited = true;
        break;
      }
      int width = 0, height = 0;
      const Window main = MainWindow(display, width, height);
      if (!main || width < 800) {
        std::this_thread::sleep_for(200ms);
        continue;
      }
      // The project's start (its tree and first web) comes before the key.
      dw::test::WaitForProcessQuiet(pid, 60s);
      FocusMainWindow(display, main);
      PressKey(display, XK_F7);
      confirmation = SettledDrawingArea(display, 60s);
    }
    const wxImage firstScreen = dw::test::ScreenImage(display);
    firstScreen.SaveFile(wxString((dir / "confirmation_screen.png").string()), wxBITMAP_TYPE_PNG);
    ASSERT_FALSE(exited) << "the program ended, status " << status;
    ASSERT_TRUE(confirmation.has_value()) << "no confirmation view showed";
    ExpectLikeGolden(*confirmation, std::string("section_view_") + c.language + "_confirmation", dir);

    // F7 again brings the open view forward: no second view (its tab would change the screen).
    // The first press may move the focus to the view's tab; the second must change nothing.
    {
      int width = 0, height = 0;
      FocusMainWindow(display, MainWindow(display, width, height));
      PressKey(display, XK_F7);
      dw::test::WaitForProcessQuiet(pid, 60s);
      const wxImage before = dw::test::ScreenImage(display);
      PressKey(display, XK_F7);
      // What the key would open (a second view, its tab) stands once the program is quiet again.
      dw::test::WaitForProcessQuiet(pid, 60s);
      const wxImage after = dw::test::ScreenImage(display);
      after.SaveFile(wxString((dir / "confirmation_again.png").string()), wxBITMAP_TYPE_PNG);
      EXPECT_TRUE(std::equal(before.GetData(), before.GetData() + 3 * before.GetWidth() * before.GetHeight(),
                             after.GetData()))
          << "F7 changed the screen: see confirmation_again.png";
    }

    // The menu bar by the keyboard: F10 opens its first menu, Right goes on to the section
    // menu, Down to View, Return chooses it.
    int width = 0, height = 0;
    const Window main = MainWindow(display, width, height);
    FocusMainWindow(display, main);
    std::vector<KeySym> keys = {XK_F10};
    keys.insert(keys.end(), static_cast<size_t>(path.menuCount - path.menu), XK_Left);
    keys.insert(keys.end(), static_cast<size_t>(path.steps), XK_Down);
    keys.push_back(XK_Return);
    for (size_t k = 0; k < keys.size(); ++k) {
      PressKey(display, keys[k]);
      ASSERT_NE(::waitpid(pid, &status, WNOHANG), pid) << "the program ended on key " << k;
    }
    // The normal view replaces the confirmation view's picture.
    std::optional<wxImage> normal;
    const auto viewDeadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < viewDeadline) {
      normal = SettledDrawingArea(display, 20s);
      if (normal && !(normal->GetSize() == confirmation->GetSize() &&
                      std::equal(normal->GetData(), normal->GetData() + 3 * normal->GetWidth() * normal->GetHeight(),
                                 confirmation->GetData())))
        break;
      normal.reset();
    }
    dw::test::ScreenImage(display).SaveFile(wxString((dir / "normal_screen.png").string()), wxBITMAP_TYPE_PNG);
    XCloseDisplay(display);
    ASSERT_TRUE(normal.has_value()) << "no normal view showed";
    ExpectLikeGolden(*normal, std::string("section_view_") + c.language + "_normal", dir);

    // The program asks whether to save the project the confirmation layout changed: it is
    // ended without an answer.
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
}

}  // namespace section_view_program_test
