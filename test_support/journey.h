#pragma once
// The driver of the journey tests: one of the suite's programs, the real binary of the build,
// started from its command line on the test's own X server (tools/own-display.sh gives every
// windowed test program one) over a fresh user folder (home, XDG folders and settings root of
// its own, nothing shared with another test), and driven as a person drives it: keys and the
// mouse through the X test extension, what it shows read from the screen, the window titles and
// the clipboard (a grid's Ctrl+C, a message box's Ctrl+C), what it writes read from its files.
//
// Nothing of the program is replaced: it installs its own file chooser, ports and windows.
//
//   dw::test::Journey j("DrainWright", {"-classic", project}, dw::test::Journey::English);
//   j.WaitForMainWindow();
//   j.Keys("ctrl+s");
//   auto box = j.WaitForWindow("DrainWright", 20s);   // a message box by its caption
//   EXPECT_NE(j.MessageBoxText(box).find("saved"), std::string::npos);
//   j.Keys("Return");
//   j.Quit();
//
// Every wait draws on one limit for the whole run, the journey's deadline (JourneyLimit(): ten
// minutes, stretched on a loaded host), rather than on a fixed limit of its own: a step waits for
// what it needs (a window of a title, a file written and closed, the program gone quiet after
// the keys it was sent, a condition the test names) until it comes or the journey's time is up.
// The steps that name a limit of their own keep it as the wait's ordinary length, stretched by
// JourneyTimeFactor() and never past the deadline:
//
//   j.Keys("ctrl+s");
//   const ShownWindow box = j.WaitForWindow("DrainWright");          // until the deadline
//   ASSERT_TRUE(j.WaitForFileWritten(j.Home() / "plan.hxx"));        // written and closed
//   j.Keys("Return");
//   j.WaitForQuiet();                  // the program has taken the keys and gone back to waiting
//   ASSERT_TRUE(j.Until([&] { return LineShown(j.Screenshot()); }, "the message line"));
//
// Settle(pause), the old fixed moment, waits at least its pause and then for every running
// journey's program to be quiet (its threads asleep, its main thread's CPU time standing still), so that
// the old steps hold on a busy machine too; new steps wait for the thing itself.
//
// Header-only: it needs Xlib and the X test extension, which only the windowed test programs
// link. The program paths come from DW_BIN_DIR (the build's program folder), which
// dw_journey_tests() in cmake/DrainWright.cmake defines for a windowed test program; the
// environment variable DW_JOURNEY_BIN_DIR, when set, names another build's program folder
// instead (the release build's: `DW_JOURNEY_BIN_DIR=build/release/bin`), see ProgramFolder().
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "test_support/command_output.h"
#include "test_support/config_home.h"
#include "test_support/gui/screen_image.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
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
// Xlib defines names that collide with ordinary code (the files of a unity batch follow).
#undef Bool
#undef Status
#undef None
#undef Success

extern char** environ;

namespace dw::test {

// How much longer than on an idle machine a journey's waits may take: DW_JOURNEY_TIME_FACTOR when
// the environment sets it (a slow host, a run under valgrind), times the machine's load for each
// of its cores (the one-minute load average over the online cores; 1 to 4).
inline double JourneyTimeFactor() {
  double factor = 1;
  if (const char* set = std::getenv("DW_JOURNEY_TIME_FACTOR"); set && *set) factor = std::max(1.0, std::atof(set));
  double load = 0;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = 0;
    std::fclose(f);
  }
  const long cores = std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN));
  return factor * std::clamp(load / static_cast<double>(cores), 1.0, 4.0);
}

// A limit of a wait that no journey holds (a file another program writes, a scheduler's queue):
// stretched by JourneyTimeFactor() as the journeys' own steps are.
inline std::chrono::milliseconds Stretched(std::chrono::milliseconds limit) {
  return std::chrono::milliseconds(static_cast<long long>(limit.count() * JourneyTimeFactor()));
}

// The time one journey (one run of a program, from its start to its end) may take as a whole:
// DW_JOURNEY_LIMIT seconds when the environment sets it, else ten minutes stretched by
// JourneyTimeFactor() at its start.
inline std::chrono::milliseconds JourneyLimit() {
  if (const char* set = std::getenv("DW_JOURNEY_LIMIT"); set && *set && std::atof(set) > 0)
    return std::chrono::milliseconds(static_cast<long long>(std::atof(set) * 1000));
  return std::chrono::milliseconds(static_cast<long long>(600'000 * JourneyTimeFactor()));
}

// The lines of a program's standard error that are the toolkit's, the drawing library's or the
// input method's word that the program misused them: a critical or a warning of the toolkit or of
// its object system, a rectangle the drawing library refused, a widget given less room than its
// content, an input context without surrounding text. A journey fails on each (see ~Journey):
// each has a cause in the program, and the program is to be quiet.
//
// With `program` named (the file name the program runs as), a line another program printed into
// the same output (one the program started, such as the spreadsheet program it opens a workbook
// in: its lines begin "(soffice:<pid>)") is that program's, not judged here.
//
// With `suite` named (the journey's test suite), a warning the toolkit prints of its own in that
// journey's windows (kOwnedByTheToolkit) is allowed there.
inline std::vector<std::string> ToolkitWarnings(const std::string& printed, const std::string& program = std::string(),
                                                const std::string& suite = std::string()) {
  static const char* const kWarnings[] = {
      "Gtk-CRITICAL", "Gtk-WARNING", "GLib-GObject-CRITICAL", "GLib-GObject-WARNING", "Invalid rectangle passed",
      "Negative content width", "Negative content height", "no capability of surrounding-text feature",
  };
  // The one sequence allowed, with no cause in the programs: the desktop's accessibility bridge,
  // answering a reader of the controls (the journeys' probe, a screen reader) from the objects it
  // keeps of windows that have gone, finds one of them no longer valid; it says so itself (an
  // "Atk-CRITICAL" line) and then drops the state set it could not have (g_object_unref of
  // nothing) or asks the toolkit for the gone object's widget or its children. No object of the
  // programs is in between (they make no accessible objects of their own). Each of these texts is
  // allowed only right after the bridge's own line or another of them.
  static const char* const kAfterTheBridge[] = {
      "g_object_unref: assertion 'G_IS_OBJECT (object)' failed",
      "gtk_accessible_get_widget: assertion 'GTK_IS_ACCESSIBLE (accessible)' failed",
      "gtk_container_forall: assertion 'GTK_IS_CONTAINER (container)' failed",
  };
  // Warnings with no cause in the programs, by the journey whose windows meet them. wxWidgets
  // 3.2.2 moves every child of a window it scrolls, a hidden one too, and GTK refuses the move of
  // a hidden one with a critical (later wxWidgets passes hidden children over): the properties
  // pane's property grid hides the editor of the property it leaves and deletes it only later, and
  // the selection's move by a key scrolls the grid in between. (The data grids keep no hidden
  // child: their editor is kept off the screen instead.)
  static const struct {
    const char* text;
    const char* suite;
  } kOwnedByTheToolkit[] = {
      {"gtk_widget_set_allocation: assertion '_gtk_widget_get_visible (widget) || _gtk_widget_is_toplevel (widget)' "
       "failed",
       "PropertiesJourney"},
  };
  std::vector<std::string> found;
  bool afterBridge = false;
  for (std::size_t start = 0; start < printed.size();) {
    std::size_t end = printed.find('\n', start);
    if (end == std::string::npos) end = printed.size();
    const std::string line = printed.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    const std::size_t named = line.find(':');
    if (!program.empty() && line[0] == '(' && named != std::string::npos && line.compare(1, named - 1, program) != 0)
      continue;
    const bool warning = std::any_of(std::begin(kWarnings), std::end(kWarnings),
                                     [&](const char* w) { return line.find(w) != std::string::npos; });
    const bool bridged = afterBridge && std::any_of(std::begin(kAfterTheBridge), std::end(kAfterTheBridge),
                                                    [&](const char* a) { return line.find(a) != std::string::npos; });
    const bool owned = std::any_of(std::begin(kOwnedByTheToolkit), std::end(kOwnedByTheToolkit), [&](const auto& o) {
      return suite == o.suite && line.find(o.text) != std::string::npos;
    });
    if (warning && !bridged && !owned) found.push_back(line);
    afterBridge = line.find("Atk-CRITICAL") != std::string::npos || bridged;
  }
  return found;
}

// A control of the program as the accessibility bus shows it (Journey::Controls): its role ("push
// button", "menu item", "text", "check box", ...), its label, where it stands on the screen, and
// the name of the window it stands in.
struct ShownControl {
  std::string role, name;
  int x = 0, y = 0, width = 0, height = 0;
  std::string window;
  explicit operator bool() const { return !role.empty(); }
};

// A top-level window of the program as the X server knows it.
struct ShownWindow {
  Window id = 0;
  std::string title;
  int x = 0, y = 0, width = 0, height = 0;
  explicit operator bool() const { return id != 0; }
};

class Journey {
 public:
  enum Language { Japanese, English };
  // Whether the program gets an accessibility bus of its own (a session bus started for the
  // journey, on which the toolkit's bridge shows the program's native controls): a journey that
  // finds controls by what they are (Controls, WaitForControl) asks for it.
  enum Bus { NoBus, AccessibilityBus };

  // Starts `program` (a file name in DW_BIN_DIR, or a path) with its arguments in the language,
  // over a fresh folder below the test program's scratch folder (DW_TEST_OUT/<test>/<label>).
  // `environment` adds or replaces variables of the program's environment only.
  Journey(const std::string& program, std::vector<std::string> args, Language language,
          const std::string& label = "run", std::map<std::string, std::string> environment = {}, Bus bus = NoBus)
      : m_language(language), m_deadline(std::chrono::steady_clock::now() + JourneyLimit()) {
    Running().push_back(this);
    namespace fs = std::filesystem;
    m_dir = ScratchFolder(std::string(DW_TEST_OUT) + "/" + label);
    for (const char* sub : {"home", "config", "data", "cache", "runtime"}) fs::create_directories(m_dir / sub);
    fs::permissions(m_dir / "runtime", fs::perms::owner_all);
    const std::string lang = language == Japanese ? "ja_JP.UTF-8" : "en_US.UTF-8";
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string pair = *e;
      const size_t eq = pair.find('=');
      if (eq != std::string::npos) env[pair.substr(0, eq)] = pair.substr(eq + 1);
    }
    env["HOME"] = (m_dir / "home").string();
    env["XDG_CONFIG_HOME"] = (m_dir / "config").string();
    env["XDG_DATA_HOME"] = (m_dir / "data").string();
    env["XDG_CACHE_HOME"] = (m_dir / "cache").string();
    env["XDG_RUNTIME_DIR"] = (m_dir / "runtime").string();
    env["DW_CONFIG_HOME"] = m_settings.Dir().string();
    env["LANG"] = lang;
    env["LC_ALL"] = lang;
    env["LANGUAGE"] = language == Japanese ? "ja" : "en";
    // No accessibility bus and no desktop portal: the toolkit would wait for them.
    env["NO_AT_BRIDGE"] = "1";
    env["GTK_USE_PORTAL"] = "0";
    // The desktop's input method: the toolkit's own. (Under a Japanese character type and no
    // input method named, the toolkit takes the X input method, which a desktop runs with a
    // server of its own; without one the section view keeps a closed dialog's picture on its
    // margins.)
    if (!env.count("GTK_IM_MODULE")) env["GTK_IM_MODULE"] = "gtk-im-context-simple";
    if (bus == AccessibilityBus) {
      // The session bus: the toolkit's bridge finds the accessibility bus through it (the bus
      // starts its launcher and the registry itself when asked for them).
      // (A socket's path is short: the run's folder is too deep for it.)
      const std::string started =
          Run("dbus-daemon --session --fork --print-address=1 --print-pid=1 --address=unix:tmpdir=/tmp 2>/dev/null");
      const size_t line = started.find('\n');
      m_bus = started.substr(0, line);
      m_busPid = line == std::string::npos ? 0 : std::atoi(started.c_str() + line + 1);
      EXPECT_FALSE(m_bus.empty()) << "no session bus for the accessibility bus";
      env["DBUS_SESSION_BUS_ADDRESS"] = m_bus;
      env.erase("NO_AT_BRIDGE");
    }
#ifdef DW_LSAN_GUI_SUPPRESSIONS
    env["LSAN_OPTIONS"] = std::string("suppressions=") + DW_LSAN_GUI_SUPPRESSIONS + ":print_suppressions=0";
#endif
    for (const auto& [k, v] : environment) env[k] = v;
    std::vector<std::string> envText;
    for (const auto& [k, v] : env) envText.push_back(k + "=" + v);

    m_program = program.find('/') == std::string::npos ? ProgramFolder() + "/" + program : program;
    std::vector<std::string> argv{m_program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> av, ev;
    for (std::string& a : argv) av.push_back(a.data());
    av.push_back(nullptr);
    for (std::string& e : envText) ev.push_back(e.data());
    ev.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (m_dir / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (m_dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, (m_dir / "home").c_str());
    const int started = ::posix_spawn(&m_pid, m_program.c_str(), &actions, nullptr, av.data(), ev.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(started, 0) << "could not start " << m_program;
    // A window may go between listing it and asking for its attributes: the server's error
    // for it is expected, not a reason to end the test program (Xlib's default).
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // The server may refuse a connection for a moment (a loaded machine, the server resetting
    // after the last test's clients left): asked again until it answers or the program ends.
    const char* display = std::getenv("DISPLAY");
    m_display = XOpenDisplay(nullptr);
    for (const auto until = std::chrono::steady_clock::now() + StepLimit(std::chrono::seconds(30));
         !m_display && display && *display && std::chrono::steady_clock::now() < until;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the next knock at the server
      m_display = XOpenDisplay(nullptr);
    }
    EXPECT_NE(m_display, nullptr) << "no X server (the test program runs under tools/own-display.sh)";
  }

  Journey(const Journey&) = delete;
  Journey& operator=(const Journey&) = delete;

  // Whatever is left of the run ends with the test: a program still running is killed. A
  // toolkit warning the program printed fails the test (ToolkitWarnings).
  ~Journey() {
    if (Alive()) {
      Screenshot("at_end");
      ::kill(m_pid, SIGKILL);
      int status = 0;
      ::waitpid(m_pid, &status, 0);
    }
    if (m_display) XCloseDisplay(m_display);
    if (m_busPid > 0) ::kill(m_busPid, SIGTERM);
    // A program of the suite prints no toolkit warning in a journey (ToolkitWarnings).
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::vector<std::string> warnings = ToolkitWarnings(
        Stderr(), std::filesystem::path(m_program).filename().string(), test ? test->test_suite_name() : "");
    if (!warnings.empty()) {
      std::string lines;
      for (const std::string& w : warnings) lines += "\n  " + w;
      ADD_FAILURE() << m_program << " printed " << warnings.size() << " toolkit warning(s) (" << (m_dir / "stderr.txt").string()
                    << "):" << lines;
    }
    std::vector<Journey*>& running = Running();
    running.erase(std::remove(running.begin(), running.end(), this), running.end());
  }

  // The run's folder (its home, XDG folders, stdout.txt and stderr.txt, the screenshots).
  const std::filesystem::path& Dir() const { return m_dir; }
  std::filesystem::path Home() const { return m_dir / "home"; }
  const ScopedConfigHome& Settings() const { return m_settings; }
  Display* XDisplay() const { return m_display; }
  pid_t Pid() const { return m_pid; }
  // A program that runs in a process space of its own (a machine of the test's: unshare --pid
  // --fork, the started process waiting for the first of the new space, which starts it): once a
  // descendant runs `program` (a path), the journey's signals, samples and open files are that
  // process's, and its windows are told by the process id it has in its own space.
  void FollowChildRunning(const std::string& program) {
    std::error_code error;
    m_followed = std::filesystem::weakly_canonical(program, error).string();
  }
  // The program's process, as the test sees it (the started process unless one is followed).
  pid_t ProgramPid() const {
    if (m_followed.empty() || m_programPid != 0) return m_programPid != 0 ? m_programPid : m_pid;
    // The descendants, nearest first (the machine's first process, then what it started).
    pid_t child = 0;
    std::vector<pid_t> next{m_pid};
    for (std::size_t at = 0; at < next.size() && at < 64 && child == 0; ++at) {
      const pid_t parent = next[at];
      std::error_code error;
      if (at > 0 && std::filesystem::read_symlink("/proc/" + std::to_string(parent) + "/exe", error).string() == m_followed) {
        child = parent;
        break;
      }
      std::istringstream children(ReadProcFile("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children"));
      for (pid_t c = 0; children >> c;) next.push_back(c);
    }
    if (child <= 0) return m_pid;
    // Its process id in each space it is in, its own last ("NSpid:\t4711\t1").
    const std::string status = ReadProcFile("/proc/" + std::to_string(child) + "/status");
    const size_t line = status.find("NSpid:");
    if (line == std::string::npos) return m_pid;
    const std::string ids = status.substr(line + 6, status.find('\n', line) - line - 6);
    const size_t last = ids.find_last_of(" \t");
    m_ownPid = std::atoi(ids.c_str() + (last == std::string::npos ? 0 : last + 1));
    m_programPid = child;
    return child;
  }
  // The program's process id as the program itself knows it (its windows' _NET_WM_PID).
  pid_t OwnPid() const {
    const pid_t program = ProgramPid();
    return m_ownPid != 0 ? m_ownPid : program;
  }
  Language Lang() const { return m_language; }
  // The environment that starts a later run over this run's user folder (its home, XDG folders
  // and settings root): the same person starting the program again, after an end or a crash.
  // Pass it as the later Journey's `environment`.
  std::map<std::string, std::string> SameUserFolder() const {
    return {{"HOME", (m_dir / "home").string()},          {"XDG_CONFIG_HOME", (m_dir / "config").string()},
            {"XDG_DATA_HOME", (m_dir / "data").string()},   {"XDG_CACHE_HOME", (m_dir / "cache").string()},
            {"XDG_RUNTIME_DIR", (m_dir / "runtime").string()}, {"DW_CONFIG_HOME", m_settings.Dir().string()}};
  }
  // One text of two by the run's language.
  const char* Say(const char* japanese, const char* english) const {
    return m_language == Japanese ? japanese : english;
  }

  // --- the journey's time -------------------------------------------------------------------

  // The moment the journey's time is up (its start and JourneyLimit()).
  std::chrono::steady_clock::time_point Deadline() const { return m_deadline; }
  // What is left of it; zero once it is up.
  std::chrono::milliseconds Remaining() const {
    return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(
                                                      m_deadline - std::chrono::steady_clock::now()));
  }
  // A step's own limit as the step may use it: stretched by JourneyTimeFactor(), never past the
  // journey's deadline. A step without a limit of its own waits until the deadline.
  std::chrono::milliseconds StepLimit(std::chrono::milliseconds limit) const {
    const auto stretched = std::chrono::milliseconds(static_cast<long long>(limit.count() * JourneyTimeFactor()));
    return std::min(stretched, Remaining());
  }

  // Waits until `condition` holds, looking again every 150 ms (after the program has gone quiet
  // when `quiet`), until the journey's deadline or `limit` (stretched, see StepLimit); true when it
  // held. When it does not come the test fails, naming `what` and the windows then shown, unless
  // `what` is empty (a condition whose absence is itself the answer).
  bool Until(const std::function<bool()>& condition, const std::string& what,
             std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    const auto until = std::chrono::steady_clock::now() + (limit ? StepLimit(*limit) : Remaining());
    do {
      if (condition()) return true;
      if (!Alive()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    } while (std::chrono::steady_clock::now() < until);
    if (condition()) return true;
    if (!what.empty()) {
      Screenshot("not_come");
      ADD_FAILURE() << "waited in vain for " << what << " (" << (limit ? "the step's limit" : "the journey's deadline")
                    << "); windows: " << WindowTitles();
    }
    return false;
  }

  // Waits until the program has taken what it was sent and gone back to waiting for more: its main
  // thread asleep and its CPU time unchanged, and none of its other threads running, ready to run
  // or in the disk, for `quiet` on end, the X server having answered this side's requests at each look. True once it
  // is; false when it has not gone quiet by the journey's deadline or `limit`. (A program busy on a
  // long task is not quiet until it ends; a program that ended is quiet.)
  bool WaitForQuiet(std::optional<std::chrono::milliseconds> limit = std::nullopt,
                    std::chrono::milliseconds quiet = std::chrono::milliseconds(200)) {
    const auto start = std::chrono::steady_clock::now();
    const auto until = start + (limit ? StepLimit(*limit) : Remaining());
    MainThread last = Sample();
    auto quietSince = start;
    while (Alive()) {
      const auto now = std::chrono::steady_clock::now();
      if (now - quietSince >= quiet) {
        Trace("quiet", quiet, now - start);
        return true;
      }
      if (now >= until) {
        Trace("never quiet", quiet, now - start);
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const MainThread next = Sample();
      if (!next.asleep || next.ticks != last.ticks) quietSince = std::chrono::steady_clock::now();
      last = next;
    }
    return true;
  }

  // --- the process ---------------------------------------------------------------------------

  bool Alive() {
    if (m_exited) return false;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
      m_exited = true;
      m_status = status;
      return false;
    }
    return true;
  }
  // The wait status once it has ended.
  int Status() const { return m_status; }
  bool ExitedNormally() const { return m_exited && WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0; }

  // Waits up to `limit` for the end of the program; true when it has ended.
  bool WaitForExit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + StepLimit(limit);
    while (Alive() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return !Alive();
  }
  // Sends a signal (SIGTERM: the desktop's end of the session).
  void Signal(int signal) {
    if (Alive()) ::kill(ProgramPid(), signal);
  }
  // What the program printed on its standard error so far.
  std::string Stderr() const { return ReadWholeFile(m_dir / "stderr.txt"); }

  // --- windows ----------------------------------------------------------------------------

  // The viewable top-level windows with their titles, in stacking order (bottom first). There is
  // no window manager: the frames and dialogs are children of the root.
  std::vector<ShownWindow> Windows() const {
    std::vector<ShownWindow> shown;
    if (!m_display) return shown;
    Window root = DefaultRootWindow(m_display), parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_display, root, &root, &parent, &children, &count)) return shown;
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a{};
      if (!XGetWindowAttributes(m_display, children[i], &a) || a.map_state != IsViewable) continue;
      if (a.width < 20 || a.height < 20) continue;
      ShownWindow w;
      w.id = children[i];
      w.x = a.x, w.y = a.y, w.width = a.width, w.height = a.height;
      // The toolkit's title in UTF-8 (_NET_WM_NAME); the old property holds only Latin-1.
      w.title = Utf8Property(children[i], "_NET_WM_NAME");
      char* name = nullptr;
      if (w.title.empty() && XFetchName(m_display, children[i], &name) && name) {
        w.title = name;
        XFree(name);
      }
      shown.push_back(w);
    }
    if (children) XFree(children);
    return shown;
  }
  std::string WindowTitles() const {
    std::string all;
    for (const ShownWindow& w : Windows()) all += "[" + w.title + "] ";
    return all;
  }

  // The first window (topmost first) whose title holds `part`, once it shows; empty after `limit`
  // or when the program ends.
  ShownWindow WaitForWindow(const std::string& part, std::chrono::milliseconds limit) {
    return WaitFor([&](const ShownWindow& w) { return w.title.find(part) != std::string::npos; }, limit);
  }
  ShownWindow WaitFor(const std::function<bool(const ShownWindow&)>& wanted, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + StepLimit(limit);
    do {
      std::vector<ShownWindow> shown = Windows();
      for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (wanted(*it)) return *it;
      if (!Alive()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
  }
  // The same waits without a limit of their own: until the journey's deadline.
  ShownWindow WaitForWindow(const std::string& part) {
    return WaitFor([&](const ShownWindow& w) { return w.title.find(part) != std::string::npos; });
  }
  ShownWindow WaitFor(const std::function<bool(const ShownWindow&)>& wanted) {
    const auto deadline = m_deadline;
    do {
      std::vector<ShownWindow> shown = Windows();
      for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (wanted(*it)) return *it;
      if (!Alive()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
  }
  bool WaitUntilGone(const std::string& part) { return WaitUntilGone(part, Remaining()); }
  // The first window that was not among `before` (a menu, a dialog, a message box that the last
  // step opens), once it shows; empty at the journey's deadline (or `limit`, see StepLimit) or
  // when the program ends.
  ShownWindow WaitForNewWindow(const std::vector<ShownWindow>& before,
                               std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    const auto isNew = [&](const ShownWindow& w) {
      return std::none_of(before.begin(), before.end(), [&](const ShownWindow& b) { return b.id == w.id; });
    };
    return limit ? WaitFor(isNew, *limit) : WaitFor(isNew);
  }
  // Waits until the window (by its id) has gone; true when it has.
  bool WaitUntilClosed(const ShownWindow& window) {
    return Until([&] { return !Refresh(window); }, "", std::nullopt);
  }

  // Waits until no window with `part` in its title shows; true when none does.
  bool WaitUntilGone(const std::string& part, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + StepLimit(limit);
    do {
      bool found = false;
      for (const ShownWindow& w : Windows()) found |= w.title.find(part) != std::string::npos;
      if (!found) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  // Presses `keys` in `window` until it goes, at most `presses` times: for a dialog whose button
  // stays off until it has what it waits for (the toolkit's print dialog asks the print scheduler
  // for its printers first). After each press the program is waited for until it has taken the
  // keys and gone quiet; a window that then still stands did not take them (its button was off)
  // and is pressed again. True once the window is gone; false after `presses` presses or at the
  // journey's deadline.
  bool PressUntilGone(const ShownWindow& window, const std::string& keys, int presses = 100) {
    for (int press = 0; press < presses && Refresh(window) && Remaining().count() > 0; ++press) {
      Focus(Refresh(window));
      Keys(keys);
      WaitForQuiet();
    }
    return !Refresh(window);
  }

  // The main window: the largest top-level window, once it stands and the program has opened
  // what its command line named.
  ShownWindow WaitForMainWindow(std::chrono::milliseconds limit = std::chrono::seconds(180)) {
    const auto deadline = std::chrono::steady_clock::now() + StepLimit(limit);
    while (std::chrono::steady_clock::now() < deadline && Alive()) {
      ShownWindow best = Largest();
      if (best && best.width >= 600) {
        // What the command line named is opened once the frame stands, on the main thread: the
        // program is waited for until it has done so and gone quiet, and until its windows stand
        // still (the same windows, titles and sizes at two looks with the program quiet between).
        std::vector<ShownWindow> before;
        Until(
            [&] {
              WaitForQuiet(std::chrono::seconds(60), std::chrono::milliseconds(400));
              std::vector<ShownWindow> now = Windows();
              const bool same = now.size() == before.size() &&
                                std::equal(now.begin(), now.end(), before.begin(), [](const ShownWindow& a, const ShownWindow& b) {
                                  return a.id == b.id && a.title == b.title && a.width == b.width && a.height == b.height;
                                });
              before = std::move(now);
              return same;
            },
            "", std::chrono::seconds(60));
        m_main = Largest();
        return m_main;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return {};
  }
  ShownWindow Largest() const {
    ShownWindow best;
    for (const ShownWindow& w : Windows())
      if (w.width * w.height > best.width * best.height) best = w;
    return best;
  }
  // The window as it is now (its title may have changed).
  ShownWindow Refresh(const ShownWindow& w) const {
    for (const ShownWindow& s : Windows())
      if (s.id == w.id) return s;
    return {};
  }
  // What the toolkit says a window is (the end of its _NET_WM_WINDOW_TYPE: "TOOLTIP",
  // "POPUP_MENU", "DIALOG", "NORMAL"...); empty when it says nothing.
  std::string WindowType(const ShownWindow& w) const {
    if (!m_display || !w) return {};
    std::string kind;
    ReadProperty(w.id, "_NET_WM_WINDOW_TYPE", XA_ATOM, 32, [&](const unsigned char* data, unsigned long count) {
      if (count == 0) return;
      if (char* name = XGetAtomName(m_display, reinterpret_cast<const Atom*>(data)[0])) {
        kind = name;
        XFree(name);
      }
    });
    const std::string prefix = "_NET_WM_WINDOW_TYPE_";
    return kind.rfind(prefix, 0) == 0 ? kind.substr(prefix.size()) : kind;
  }
  // The shown windows of one kind (WindowType), bottom first.
  std::vector<ShownWindow> WindowsOfType(const std::string& kind) const {
    std::vector<ShownWindow> found;
    for (const ShownWindow& w : Windows())
      if (WindowType(w) == kind) found.push_back(w);
    return found;
  }

  // The topmost window: a dialog over the main window, or the main window.
  ShownWindow Top() const {
    std::vector<ShownWindow> shown = Windows();
    return shown.empty() ? ShownWindow{} : shown.back();
  }

  // The keyboard's focus to the window, the pointer parked in the screen's corner.
  void Focus(const ShownWindow& w) {
    if (!w) return;
    XTestFakeMotionEvent(m_display, -1, 1279, 1023, CurrentTime);
    XRaiseWindow(m_display, w.id);
    XSetInputFocus(m_display, w.id, RevertToPointerRoot, CurrentTime);
    XFlush(m_display);
    Settle(std::chrono::milliseconds(0));  // until the programs have taken it, no moment of its own
  }

  // --- keys and the mouse -----------------------------------------------------------------

  // A chord or a sequence of them, separated by spaces: "ctrl+s", "alt+f Down Down Return",
  // "shift+Tab", "F7". Names are X key names (Return, Escape, Tab, Down, F2, a, 1, ...).
  void Keys(const std::string& sequence) {
    size_t start = 0;
    while (start < sequence.size()) {
      size_t end = sequence.find(' ', start);
      if (end == std::string::npos) end = sequence.size();
      if (end > start) Chord(sequence.substr(start, end - start));
      start = end + 1;
    }
  }
  // Types the text (UTF-8; any character, through a spare key code when the keyboard has none).
  void Type(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
      unsigned cp = static_cast<unsigned char>(text[i]);
      int len = cp < 0x80 ? 1 : cp < 0xE0 ? 2 : cp < 0xF0 ? 3 : 4;
      if (len > 1) {
        cp &= (0xFF >> (len + 1));
        for (int k = 1; k < len && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
      }
      i += len;
      TypeCodePoint(cp);
    }
    Settle(std::chrono::milliseconds(0));  // until the programs have taken it, no moment of its own
  }
  // Types the text as one burst, with no pause between the keys (a fast typist, or keys that
  // queue while the program is busy): what the program does not take at once must still reach
  // its place. '\n' is Return, '\t' is Tab. The keys are the keyboard's: a character it has no
  // key for goes through the one spare key code, so a burst holds at most one such character.
  void TypeQuickly(const std::string& text) {
    std::vector<std::pair<KeyCode, bool>> keys;
    for (size_t i = 0; i < text.size();) {
      unsigned cp = static_cast<unsigned char>(text[i]);
      int len = cp < 0x80 ? 1 : cp < 0xE0 ? 2 : cp < 0xF0 ? 3 : 4;
      if (len > 1) {
        cp &= (0xFF >> (len + 1));
        for (int k = 1; k < len && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
      }
      i += len;
      KeySym sym = cp < 0x100 ? static_cast<KeySym>(cp) : static_cast<KeySym>(0x01000000 | cp);
      if (cp == '\n') sym = XK_Return;
      if (cp == '\t') sym = XK_Tab;
      bool shifted = false;
      const KeyCode code = KeyFor(sym, shifted);
      keys.emplace_back(code, shifted);
    }
    // The keys are found first (a spare key code takes a moment), then pressed at once.
    for (const auto& [code, shifted] : keys) Tap(code, shifted);
    XFlush(m_display);
    Settle(std::chrono::milliseconds(0));  // until the programs have taken it, no moment of its own
  }
  // A click (button 1, or 3 for the context menu) at a point inside the window.
  void Click(const ShownWindow& w, int x, int y, unsigned button = 1, int count = 1) {
    XTestFakeMotionEvent(m_display, -1, w.x + x, w.y + y, CurrentTime);
    XFlush(m_display);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // the pointer's move reaches the window before the press
    for (int i = 0; i < count; ++i) {
      XTestFakeButtonEvent(m_display, button, True, CurrentTime);
      XTestFakeButtonEvent(m_display, button, False, CurrentTime);
      XFlush(m_display);
      std::this_thread::sleep_for(std::chrono::milliseconds(60));  // within the toolkit's double-click interval, apart enough to count twice
    }
    Settle(std::chrono::milliseconds(0));  // until the programs have taken it, no moment of its own
  }
  void DoubleClick(const ShownWindow& w, int x, int y) { Click(w, x, y, 1, 2); }
  // The pointer to a point inside the window (no button is pressed or released).
  void MoveTo(const ShownWindow& w, int x, int y) {
    XTestFakeMotionEvent(m_display, -1, w.x + x, w.y + y, CurrentTime);
    XFlush(m_display);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the move delivered before the next one (a hand's pace)
  }
  // Presses (down true) or releases button 1 where the pointer is.
  void Button(bool down, unsigned button = 1) {
    XTestFakeButtonEvent(m_display, button, down ? True : False, CurrentTime);
    XFlush(m_display);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the press or release delivered before the next event
  }
  // A drag with button 1 from one point of the window to another, in `steps` moves, as a hand
  // moves the mouse; `whileOver` runs at the end point before the button is released (to look
  // at what the drag shows there).
  void Drag(const ShownWindow& w, int fromX, int fromY, int toX, int toY, int steps = 12,
            const std::function<void()>& whileOver = {}) {
    MoveTo(w, fromX, fromY);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the press lands where the drag begins
    Button(true);
    for (int i = 1; i <= steps; ++i) {
      MoveTo(w, fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
      std::this_thread::sleep_for(std::chrono::milliseconds(40));  // a hand's pace between the drag's moves
    }
    Settle(std::chrono::milliseconds(500));
    if (whileOver) whileOver();
    Button(false);
    Settle(std::chrono::milliseconds(0));  // until the programs have taken it, no moment of its own
  }

  // --- its controls ----------------------------------------------------------------------

  // Whether the journey has the accessibility bus (it was started with AccessibilityBus).
  bool HasAccessibilityBus() const { return !m_bus.empty(); }

  // The program's controls that show now, in the windows whose name holds `windowPart` (all when
  // it is empty), as the accessibility bus lists them (the journey asked for the bus: Bus). The
  // cells of grids and lists are not among them (a grid's cell is found from the grid's own
  // geometry), but with `cells`: then the cells that show are ("table cell", named by their text;
  // the message pane's lines are such cells).
  std::vector<ShownControl> Controls(const std::string& windowPart = std::string(), bool cells = false) const {
    std::vector<ShownControl> controls;
#ifdef DW_CONTROLS_PROBE
    if (m_bus.empty()) return controls;
    std::string quoted = "'";
    for (char ch : windowPart) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    quoted += "'";
    const std::string listed = Run("DBUS_SESSION_BUS_ADDRESS='" + m_bus + "' ASAN_OPTIONS=detect_leaks=0 '" +
                                   std::string(DW_CONTROLS_PROBE) + "' " + (cells ? "--cells " : "") + quoted +
                                   " 2>/dev/null");
    size_t start = 0;
    while (start < listed.size()) {
      size_t end = listed.find('\n', start);
      if (end == std::string::npos) end = listed.size();
      std::vector<std::string> fields;
      for (size_t at = start; at <= end;) {
        size_t tab = listed.find('\t', at);
        if (tab == std::string::npos || tab > end) tab = end;
        fields.push_back(listed.substr(at, tab - at));
        at = tab + 1;
      }
      if (fields.size() == 7) {
        ShownControl c;
        c.role = fields[0];
        c.name = fields[1];
        c.x = std::atoi(fields[2].c_str());
        c.y = std::atoi(fields[3].c_str());
        c.width = std::atoi(fields[4].c_str());
        c.height = std::atoi(fields[5].c_str());
        c.window = fields[6];
        if (c.width > 0 && c.height > 0) controls.push_back(c);
      }
      start = end + 1;
    }
#else
    (void)windowPart;
#endif
    return controls;
  }
  // The control of the role and label (the label as the control shows it, without its
  // mnemonic's underline) in a window whose name holds `windowPart`, once it shows; empty at the
  // journey's deadline (or `limit`, see StepLimit).
  ShownControl WaitForControl(const std::string& role, const std::string& name,
                              const std::string& windowPart = std::string(),
                              std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    ShownControl found;
    Until(
        [&] {
          for (const ShownControl& c : Controls(windowPart))
            if (c.role == role && c.name == name) {
              found = c;
              return true;
            }
          return false;
        },
        "", limit);
    return found;
  }
  // A click (button 1) in the middle of the control.
  void Click(const ShownControl& control) {
    ShownWindow screen;
    Click(screen, control.x + control.width / 2, control.y + control.height / 2);
  }

  // --- what it writes --------------------------------------------------------------------

  // Whether the program holds the file open (one of its descriptors names it).
  bool HoldsOpen(const std::filesystem::path& file) const {
    std::error_code error;
    const std::filesystem::path wanted = std::filesystem::weakly_canonical(file, error);
    const std::filesystem::path fds = "/proc/" + std::to_string(ProgramPid()) + "/fd";
    for (std::filesystem::directory_iterator it(fds, error), end; !error && it != end; it.increment(error)) {
      std::error_code link;
      if (std::filesystem::read_symlink(it->path(), link) == wanted) return true;
    }
    return false;
  }

  // Whether the program of any running journey holds the file open.
  static bool AnyHoldsOpen(const std::filesystem::path& file) {
    for (Journey* j : Running())
      if (j->Alive() && j->HoldsOpen(file)) return true;
    return false;
  }

  // Waits until the file is written and closed: it exists, holds something, was written after
  // `after`, and its size and time stand still between two looks with the program no longer
  // holding it open (or, for a file the program keeps open, for two seconds on end). Until the
  // journey's deadline or `limit`; true when it is.
  bool WaitForFileWritten(const std::filesystem::path& file,
                          std::filesystem::file_time_type after = std::filesystem::file_time_type::min(),
                          std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    const auto until = std::chrono::steady_clock::now() + (limit ? StepLimit(*limit) : Remaining());
    std::uintmax_t lastSize = static_cast<std::uintmax_t>(-1);
    std::filesystem::file_time_type lastTime{};
    auto standingSince = std::chrono::steady_clock::now();
    while (true) {
      std::error_code error;
      const bool there = std::filesystem::exists(file, error);
      const std::uintmax_t size = there ? std::filesystem::file_size(file, error) : 0;
      const std::filesystem::file_time_type time = there ? std::filesystem::last_write_time(file, error) : lastTime;
      const auto now = std::chrono::steady_clock::now();
      if (!there || error || size == 0 || time <= after || size != lastSize || time != lastTime) {
        standingSince = now;
      } else if (!Alive() || !HoldsOpen(file) || now - standingSince >= std::chrono::seconds(2)) {
        return true;
      }
      lastSize = size;
      lastTime = time;
      if (now >= until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  }
  // Waits until at least `count` files directly in the folders end in the extension (".dxf") and
  // every one of them is written and closed (see WaitForFileWritten); true when they are.
  bool WaitForFilesWritten(const std::vector<std::filesystem::path>& folders, const std::string& extension,
                           std::size_t count, std::optional<std::chrono::milliseconds> limit = std::nullopt);

  // Waits until the program's standard error holds `text` (its own word that a task is done);
  // true when it does.
  bool WaitForStderr(const std::string& text, std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    return Until([&] { return Stderr().find(text) != std::string::npos; }, "", limit);
  }

  // --- what it shows ----------------------------------------------------------------------

  // The desktop clipboard's text (what a grid's or a message box's Ctrl+C put there).
  std::string Clipboard() const { return Run("xclip -o -selection clipboard 2>/dev/null"); }
  // Empties the clipboard at once: its selection is given no owner, synchronously, so a copy the
  // program makes right after can't be overtaken (the owner a helper process set would take the
  // selection only when that process got round to it, after a quick program's copy).
  void ClearClipboard() const {
    if (!m_display) return;
    XSetSelectionOwner(m_display, XInternAtom(m_display, "CLIPBOARD", False), 0L, CurrentTime);
    XSync(m_display, False);
  }

  // What Ctrl+C in the window that has the keys copies: the clipboard emptied first, then read
  // again until it holds text or `limit` passes (a loaded machine may take its time over the
  // copy); empty when nothing came.
  std::string CopiedText(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    ClearClipboard();
    Keys("ctrl+c");
    const auto deadline = std::chrono::steady_clock::now() + StepLimit(limit);
    std::string text;
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      text = Clipboard();
    } while (text.empty() && std::chrono::steady_clock::now() < deadline);
    return text;
  }

  // Puts the text (any Unicode) on the desktop clipboard and pastes it with Ctrl+V into what has
  // the focus: a whole path lands in a file dialog's entry at once, where typing it letter by
  // letter races the entry's own completion of the folders typed so far.
  void Paste(const std::string& text) {
    const std::filesystem::path file = m_dir / "paste.txt";
    WriteWholeFile(file, text);
    Run("xclip -i -selection clipboard < '" + file.string() + "' >/dev/null 2>&1");
    // The helper that serves the selection has taken it once the clipboard reads back the text.
    Until([&] { return Clipboard() == text; }, "", std::chrono::seconds(10));
    Keys("ctrl+v");
    // The entry has the text once the program has taken the keys and fetched the selection.
    WaitForQuiet();
  }

  // Names `file` in the toolkit's open or save dialog as a person does: the dialog waited for
  // until it has filled (the program quiet), its location entry asked for with Ctrl+L (empty, in
  // either kind of dialog), the whole path typed and, once the entry has taken it, Return
  // pressed. True once the dialog has gone.
  bool EnterInFileDialog(const ShownWindow& dialog, const std::filesystem::path& file) {
    using namespace std::chrono_literals;
    WaitForQuiet();
    Focus(dialog);
    Keys("ctrl+l");
    WaitForQuiet();
    Type(file.string());
    WaitForQuiet();
    Keys("Return");
    return WaitUntilGone(dialog.title, 20s);
  }

  // The text of a message box (caption, message, buttons) through its Ctrl+C.
  std::string MessageBoxText(const ShownWindow& box) {
    Focus(box);
    return CopiedText();
  }

  // The screen as a picture; written as <run folder>/<name>.png when a name is given.
  wxImage Screenshot(const std::string& name = std::string()) const {
    return ScreenImage(m_display, name.empty() ? std::filesystem::path() : m_dir / (name + ".png"));
  }

  // Ends the program as a person does, through `keys` (its Exit command through the menus:
  // Alt+F4 is the window manager's, and there is none); true when it ended normally within
  // `limit`. A save question that comes is the test's to answer before the limit.
  bool Quit(const std::string& keys, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    if (!Alive()) return ExitedNormally();
    Focus(WaitForMainWindow(std::chrono::seconds(5)));
    Keys(keys);
    return WaitForExit(limit) && ExitedNormally();
  }

  // A shell command's standard output (a reader of the program's files: xmllint, python3 ...).
  static std::string Run(const std::string& command) { return CommandOutput(command); }

  // The command line that starts `program` (a file name in DW_BIN_DIR, or a path) with its
  // arguments and the `folders` read-only for it alone: it runs in a mount namespace of its own
  // in which each folder is bound onto itself read-only. Unlike a folder's permissions this
  // holds for root as well, and nothing outside the program sees it. Give the first element as
  // the Journey's program and the rest as its arguments. Empty when the system allows no such
  // namespace here (the caller skips what needs it).
  static std::vector<std::string> WithReadOnlyFolders(const std::string& program, const std::vector<std::string>& args,
                                                      const std::vector<std::filesystem::path>& folders) {
    const auto quoted = [](const std::string& text) {
      std::string q = "'";
      for (char ch : text) q += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
      return q + "'";
    };
    std::string mounts;
    for (const std::filesystem::path& f : folders)
      mounts += "mount --bind -o ro " + quoted(f.string()) + " " + quoted(f.string()) + " || exit 126; ";
    // Root may make the namespace as it is; anyone else through a user namespace of their own.
    const std::vector<std::string> unshare =
        ::geteuid() == 0 ? std::vector<std::string>{"/usr/bin/unshare", "-m"}
                         : std::vector<std::string>{"/usr/bin/unshare", "-r", "-m"};
    // The probe: the mounts are made and a file can't be written below the first folder.
    std::string probe;
    for (const std::string& part : unshare) probe += quoted(part) + " ";
    const std::string marker = folders.empty() ? std::string() : (folders.front() / ".read_only_probe").string();
    probe += "/bin/sh -c " + quoted(mounts + "touch " + quoted(marker) + " 2>/dev/null && exit 1; exit 0") + " >/dev/null 2>&1";
    const int answer = folders.empty() ? -1 : std::system(probe.c_str());
    std::error_code gone;
    if (!marker.empty()) std::filesystem::remove(marker, gone);
    if (answer != 0) return {};
    std::vector<std::string> line = unshare;
    line.insert(line.end(), {"--", "/bin/sh", "-c", mounts + "exec \"$0\" \"$@\"",
                             program.find('/') == std::string::npos ? ProgramFolder() + "/" + program : program});
    line.insert(line.end(), args.begin(), args.end());
    return line;
  }

  // The folder the programs are started from: DW_JOURNEY_BIN_DIR when the environment sets it
  // (the journeys run against another build, such as the release build's bin folder, whose
  // ../share/drainwright holds that build's support set), else the test build's DW_BIN_DIR.
  static std::string ProgramFolder() {
    const char* other = std::getenv("DW_JOURNEY_BIN_DIR");
    return other && *other ? std::filesystem::absolute(other).string() : std::string(DW_BIN_DIR);
  }

  // A moment for the program to take what it was sent: the pause at the least, and then until
  // every running journey's program is quiet (see WaitForQuiet) for 200 ms on end, which may have
  // begun within the pause. On an idle machine a quiet program's Settle lasts its pause; a busy
  // one's lasts until the program has done (at most a minute, stretched, past the pause, and
  // never past the journey's deadline). A program that three times in a row does not go quiet is
  // not waited for again (it has work of its own that never ends: the pause alone then holds, a
  // quarter of a second at the least). The driver's own steps (a click, a focus, typed text)
  // settle with no pause of their own: until the programs are quiet.
  static void Settle(std::chrono::milliseconds pause = std::chrono::milliseconds(250)) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<Journey*> watched;
    for (Journey* j : Running()) {
      if (j->m_unquiet < 3 && j->Alive()) watched.push_back(j);
      // A program that is no longer waited for has at least the ordinary moment.
      else if (j->Alive()) pause = std::max(pause, std::chrono::milliseconds(250));
    }
    if (watched.empty()) {
      std::this_thread::sleep_for(pause);
      return;
    }
    const std::chrono::milliseconds quiet(200);
    std::vector<MainThread> last;
    std::vector<std::chrono::steady_clock::time_point> quietSince(watched.size(), start);
    std::vector<std::chrono::steady_clock::time_point> until;
    for (Journey* j : watched) {
      last.push_back(j->Sample());
      until.push_back(start + pause + j->StepLimit(std::chrono::seconds(60)));
    }
    while (true) {
      const auto now = std::chrono::steady_clock::now();
      bool done = now - start >= pause;
      for (std::size_t i = 0; i < watched.size(); ++i) {
        if (!watched[i] || now - quietSince[i] >= quiet) continue;
        if (now >= until[i]) {
          if (++watched[i]->m_unquiet == 3)
            std::printf("journey: %s does not go quiet; its Settle steps no longer wait for it\n",
                        watched[i]->m_program.c_str());
          watched[i] = nullptr;
          continue;
        }
        done = false;
      }
      if (done) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      for (std::size_t i = 0; i < watched.size(); ++i) {
        if (!watched[i]) continue;
        if (!watched[i]->Alive()) {
          watched[i] = nullptr;
          continue;
        }
        const MainThread next = watched[i]->Sample();
        if (!next.asleep || next.ticks != last[i].ticks) quietSince[i] = std::chrono::steady_clock::now();
        last[i] = next;
      }
    }
    for (Journey* j : watched)
      if (j) j->m_unquiet = 0;
    Trace("settle", pause, std::chrono::steady_clock::now() - start);
  }

  // With DW_JOURNEY_TRACE set, each Settle and WaitForQuiet prints how long it asked for and
  // how long it took (where a journey's time goes).
  static void Trace(const char* what, std::chrono::milliseconds asked, std::chrono::steady_clock::duration took) {
    static const bool on = std::getenv("DW_JOURNEY_TRACE") != nullptr;
    if (on)
      std::printf("journey: %s %lld ms took %lld ms\n", what, static_cast<long long>(asked.count()),
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  }

 private:
  // The journeys whose programs run now (constructed and not yet destroyed), in their order.
  static std::vector<Journey*>& Running() {
    static std::vector<Journey*> running;
    return running;
  }

  // The program's main thread as /proc shows it: whether it sleeps (waits for an event) and the
  // CPU time it has taken, in clock ticks. Each look first has the X server answer this side
  // (XSync): what was sent before it has then reached the program. A thread of the program that
  // runs, is ready to run or waits for the disk makes it not asleep: the toolkit's own threads
  // (a file chooser's folder listing) hand their results to the main thread when they are done,
  // and on a loaded machine they may wait for a core while the main thread sleeps.
  struct MainThread {
    bool asleep = false;
    unsigned long long ticks = 0;
  };
  // A file of /proc read whole; empty when the process or thread went meanwhile (reading a
  // task's stat then fails with "no such process", which a stream would throw as an error).
  static std::string ReadProcFile(const std::string& path) {
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    char buffer[4096];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got <= 0) {
        if (got < 0) text.clear();
        break;
      }
      text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return text;
  }
  MainThread Sample() const {
    if (m_display) XSync(m_display, False);
    MainThread sample;
    const pid_t program = ProgramPid();
    const std::string path = "/proc/" + std::to_string(program) + "/task/" + std::to_string(program) + "/stat";
    const std::string stat = ReadProcFile(path);
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return sample;
    // After the command's name: state, then ten fields, then utime and stime.
    std::vector<std::string> fields;
    size_t at = close + 2;
    while (at < stat.size() && fields.size() < 13) {
      const size_t space = stat.find(' ', at);
      fields.push_back(stat.substr(at, space == std::string::npos ? std::string::npos : space - at));
      if (space == std::string::npos) break;
      at = space + 1;
    }
    if (fields.size() < 13) return sample;
    sample.asleep = fields[0] == "S";
    sample.ticks = std::strtoull(fields[11].c_str(), nullptr, 10) + std::strtoull(fields[12].c_str(), nullptr, 10);
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(program) + "/task";
    for (std::filesystem::directory_iterator it(tasks, error), end; sample.asleep && !error && it != end; it.increment(error)) {
      const std::string task = ReadProcFile((it->path() / "stat").string());
      const size_t name = task.rfind(')');
      if (name == std::string::npos || name + 2 >= task.size()) continue;
      const char state = task[name + 2];
      if (state == 'R' || state == 'D') sample.asleep = false;
    }
    return sample;
  }

  // Hands the window's property of the type and format to `use` (its data and item count).
  template <class Use>
  void ReadProperty(Window window, const char* name, Atom wanted, int wantedFormat, Use use) const {
    const Atom property = XInternAtom(m_display, name, False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(m_display, window, property, 0, 4096, False, wanted, &type, &format, &count, &after, &data) == 0 &&
        data) {
      if (type == wanted && format == wantedFormat) use(data, count);
      XFree(data);
    }
  }

  std::string Utf8Property(Window window, const char* name) const {
    std::string text;
    ReadProperty(window, name, XInternAtom(m_display, "UTF8_STRING", False), 8,
                 [&](const unsigned char* data, unsigned long count) { text.assign(reinterpret_cast<const char*>(data), count); });
    return text;
  }

  void Chord(const std::string& chord) {
    std::vector<KeyCode> held;
    size_t start = 0;
    std::vector<std::string> parts;
    while (true) {
      size_t plus = chord.find('+', start);
      // "ctrl++" or a lone "+" names the plus key itself.
      if (plus == start && plus + 1 == chord.size()) plus = std::string::npos;
      parts.push_back(chord.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
      if (plus == std::string::npos) break;
      start = plus + 1;
    }
    static const std::map<std::string, KeySym> modifiers = {
        {"ctrl", XK_Control_L}, {"shift", XK_Shift_L}, {"alt", XK_Alt_L}, {"super", XK_Super_L}};
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      auto m = modifiers.find(parts[i]);
      if (m == modifiers.end()) {
        ADD_FAILURE() << "unknown modifier " << parts[i] << " in " << chord;
        continue;
      }
      const KeyCode code = XKeysymToKeycode(m_display, m->second);
      XTestFakeKeyEvent(m_display, code, True, CurrentTime);
      held.push_back(code);
    }
    KeySym sym = XStringToKeysym(parts.back().c_str());
    if (sym == NoSymbol) {
      ADD_FAILURE() << "unknown key " << parts.back();
      return;
    }
    bool shifted = false;
    const KeyCode code = KeyFor(sym, shifted);
    // With modifiers held the chord names its key as it is ("ctrl+C" is Ctrl with the C key).
    Tap(code, shifted && held.empty());
    for (auto it = held.rbegin(); it != held.rend(); ++it) XTestFakeKeyEvent(m_display, *it, False, CurrentTime);
    XFlush(m_display);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));  // a typist's pace between chords (what they do is waited for by the step)
  }

  // The key that gives `sym`, and whether Shift must be held for it: the keyboard's own key at its
  // first or second level, else a spare key code mapped to it.
  KeyCode KeyFor(KeySym sym, bool& shifted) {
    shifted = false;
    KeyCode code = XKeysymToKeycode(m_display, sym);
    if (code != 0 && KeysymAt(code, 0) != sym) {
      shifted = KeysymAt(code, 1) == sym;
      if (!shifted) code = 0;
    }
    return code != 0 ? code : SpareKeyCode(sym);
  }

  // Presses and releases the key, with Shift around it when asked.
  void Tap(KeyCode code, bool shifted) {
    const KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
    if (shifted) XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
  }

  KeySym KeysymAt(KeyCode code, int index) const {
    int per = 0;
    KeySym* syms = XGetKeyboardMapping(m_display, code, 1, &per);
    KeySym sym = syms && index < per ? syms[index] : NoSymbol;
    if (syms) XFree(syms);
    return sym;
  }

  void TypeCodePoint(unsigned cp) {
    KeySym sym = cp < 0x100 ? static_cast<KeySym>(cp) : static_cast<KeySym>(0x01000000 | cp);
    if (cp == '\n') sym = XK_Return;
    if (cp == '\t') sym = XK_Tab;
    bool shifted = false;
    const KeyCode code = KeyFor(sym, shifted);
    Tap(code, shifted);
    XFlush(m_display);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));  // a typist's pace between keys
  }

  // A key code that no key of the keyboard uses, mapped to `sym` (the way a person's input
  // method reaches characters the keyboard has no key for).
  KeyCode SpareKeyCode(KeySym sym) {
    int low = 0, high = 0;
    XDisplayKeycodes(m_display, &low, &high);
    int per = 0;
    KeySym* map = XGetKeyboardMapping(m_display, static_cast<KeyCode>(low), high - low + 1, &per);
    KeyCode spare = static_cast<KeyCode>(high);
    for (int c = high; c >= low; --c) {
      bool empty = true;
      for (int k = 0; k < per; ++k) empty &= map[(c - low) * per + k] == NoSymbol;
      if (empty) {
        spare = static_cast<KeyCode>(c);
        break;
      }
    }
    if (map) XFree(map);
    KeySym both[2] = {sym, sym};
    XChangeKeyboardMapping(m_display, spare, 2, both, 1);
    XSync(m_display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the server's new key map reaches the program before the key
    return spare;
  }

  Language m_language;
  std::chrono::steady_clock::time_point m_deadline;
  int m_unquiet = 0;
  ScopedConfigHome m_settings;
  std::filesystem::path m_dir;
  std::string m_program;
  pid_t m_pid = 0;
  std::string m_followed;          // the program a child of the started process runs (FollowChildRunning)
  mutable pid_t m_programPid = 0;  // that child, once found
  mutable pid_t m_ownPid = 0;      // its process id in its own process space
  bool m_exited = false;
  int m_status = 0;
  Display* m_display = nullptr;
  ShownWindow m_main;
  std::string m_bus;
  pid_t m_busPid = 0;

 public:
  // waits added for the journeys' files, windows and answers

  // Waits until the path exists (or, with `present` false, has gone); true when it does.
  bool WaitForPath(const std::filesystem::path& path, bool present = true,
                   std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    return Until([&] { std::error_code error; return std::filesystem::exists(path, error) == present; }, "", limit);
  }
  // Waits until the file's bytes differ from `before` and the new ones are written and closed;
  // true when they are.
  bool WaitForFileChanged(const std::filesystem::path& file, const std::string& before,
                          std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    const auto until = std::chrono::steady_clock::now() + (limit ? StepLimit(*limit) : Remaining());
    const auto left = [&] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(
          std::max(std::chrono::steady_clock::duration(0), until - std::chrono::steady_clock::now()));
    };
    while (Until([&] { std::error_code e; return std::filesystem::exists(file, e) && ReadWholeFile(file) != before; }, "",
                 left())) {
      if (!WaitForFileWritten(file, std::filesystem::file_time_type::min(), left())) return false;
      // A file written in two steps may show its first step only: the whole file differs too.
      if (ReadWholeFile(file) != before) return true;
    }
    return false;
  }
  // Waits until no more than `count` windows stand (the main window alone: a wizard, a dialog and
  // what they opened have gone); true when they do.
  bool WaitForWindowCount(std::size_t count, std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    return Until([&] { return Windows().size() <= count; }, "", limit);
  }
  // The text field a label names, once it shows in a window whose name holds `windowPart`: the
  // text control right of the label on its row, else the nearest one below it (a group's field
  // under the group's title); a control of another role so (`role`: "combo box" for a list). The
  // journey has the accessibility bus (Bus). Empty at the journey's deadline (or `limit`).
  ShownControl WaitForField(const std::string& label, const std::string& windowPart = std::string(),
                            std::optional<std::chrono::milliseconds> limit = std::nullopt,
                            const std::string& role = "text") {
    ShownControl found;
    Until(
        [&] {
          const std::vector<ShownControl> controls = Controls(windowPart);
          for (const ShownControl& l : controls) {
            if (l.role != "label" || l.name != label) continue;
            const ShownControl* beside = nullptr;
            const ShownControl* below = nullptr;
            for (const ShownControl& t : controls) {
              if (t.role != role || t.window != l.window) continue;
              const int middle = t.y + t.height / 2;
              if (middle >= l.y - 4 && middle <= l.y + l.height + 4 && t.x >= l.x + l.width - 2) {
                if (!beside || t.x < beside->x) beside = &t;
              } else if (t.y >= l.y + l.height - 2 && std::abs(t.x - l.x) < 40) {
                if (!below || t.y < below->y) below = &t;
              }
            }
            if (beside || below) {
              found = beside ? *beside : *below;
              return true;
            }
          }
          return false;
        },
        "", limit);
    return found;
  }
  // Clicks the control of the role and label once it shows (see WaitForControl); false when it
  // did not come.
  bool ClickControl(const std::string& role, const std::string& name, const std::string& windowPart = std::string(),
                    std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    const ShownControl control = WaitForControl(role, name, windowPart, limit);
    if (!control) {
      ADD_FAILURE() << "no " << role << " \"" << name << "\" in [" << windowPart << "]; windows: " << WindowTitles();
      return false;
    }
    Click(control);
    return true;
  }
  // Answers a message box or dialog by its button's key (or keys) and waits until it has gone;
  // true when it has.
  bool Answer(const ShownWindow& box, const std::string& keys,
              std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    Focus(box);
    Keys(keys);
    return Until([&] { return !Refresh(box); }, "", limit);
  }
};

// The first file of the name anywhere below the folder (a file a program put in its user
// folder), or an empty path.
inline std::filesystem::path FindFileBelow(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; it != end; it.increment(error))
    if (!error && it->path().filename() == name) return it->path();
  return {};
}

// The files below the folder, by their path inside it.
inline std::set<std::string> FilesBelow(const std::filesystem::path& folder) {
  std::set<std::string> files;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; it != end; it.increment(error))
    if (!error && it->is_regular_file()) files.insert(std::filesystem::relative(it->path(), folder).string());
  return files;
}

// Waits until the file is written and closed: it exists, holds something, was written after
// `after`, and its size and time stand still between two looks with no running journey's program
// holding it open (or, for a file a program keeps open, for two seconds on end); the limit is
// stretched (see Stretched). False when that has not come within it.
inline bool WaitForFile(const std::filesystem::path& file, std::chrono::milliseconds limit,
                        std::filesystem::file_time_type after = std::filesystem::file_time_type::min()) {
  const auto deadline = std::chrono::steady_clock::now() + Stretched(limit);
  std::uintmax_t lastSize = static_cast<std::uintmax_t>(-1);
  std::filesystem::file_time_type lastTime{};
  auto standingSince = std::chrono::steady_clock::now();
  while (true) {
    std::error_code error;
    const bool there = std::filesystem::exists(file, error);
    const std::uintmax_t size = there ? std::filesystem::file_size(file, error) : 0;
    const std::filesystem::file_time_type time = there ? std::filesystem::last_write_time(file, error) : lastTime;
    const auto now = std::chrono::steady_clock::now();
    if (!there || error || size == 0 || time <= after || size != lastSize || time != lastTime)
      standingSince = now;
    else if (!Journey::AnyHoldsOpen(file) || now - standingSince >= std::chrono::seconds(2))
      return true;
    lastSize = size;
    lastTime = time;
    if (now >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
}

// The files directly in the folders (not below them) whose names end in the extension (".dxf"),
// sorted.
inline std::vector<std::filesystem::path> FilesWithExtension(const std::vector<std::filesystem::path>& folders,
                                                             const std::string& extension) {
  std::vector<std::filesystem::path> found;
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; it != end; it.increment(error))
      if (it->is_regular_file() && it->path().extension() == extension) found.push_back(it->path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

inline bool Journey::WaitForFilesWritten(const std::vector<std::filesystem::path>& folders, const std::string& extension,
                                         std::size_t count, std::optional<std::chrono::milliseconds> limit) {
  const auto until = std::chrono::steady_clock::now() + (limit ? StepLimit(*limit) : Remaining());
  while (true) {
    const std::vector<std::filesystem::path> found = FilesWithExtension(folders, extension);
    if (found.size() >= count) {
      bool all = true;
      for (const std::filesystem::path& file : found)
        all = all && WaitForFileWritten(file, std::filesystem::file_time_type::min(),
                                        std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::max(std::chrono::steady_clock::duration(0),
                                                     until - std::chrono::steady_clock::now())));
      // The program may have begun another file meanwhile: look again until the set stands.
      if (all && FilesWithExtension(folders, extension) == found) return true;
    }
    if (!Alive() || std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

}  // namespace dw::test
