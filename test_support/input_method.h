#pragma once
// A real input method for the windowed tests: IBus with its Japanese engine anthy, started for the
// test's own X server (DISPLAY) over folders of its own, as a Japanese desktop runs it. The
// program under test types through it as a person does: the keys go to the input method, which
// composes, shows its composition and candidates in windows of its own, and commits the text; the
// program receives the commit, not key events.
//
//   dw::test::RealInputMethod im(dw::test::ScratchFolder(std::string(DW_TEST_OUT)) / "ibus");
//   ASSERT_TRUE(im.Ready()) << im.Failure();
//   dw::test::Journey j("DrainWright", {"-classic", project}, Journey::Japanese, "run", im.ProgramEnvironment());
//   j.Keys("8 8");       // anthy composes ８８ (the engine starts in hiragana mode here)
//   j.Keys("space");     // converts: the candidate window opens (CandidateWindow(j.XDisplay()))
//   j.Keys("Return");    // commits: the program gets ８８ from the input method
//
// What it takes (tools/install-deps.sh installs it): ibus, ibus-anthy, ibus-gtk3 (the toolkit's
// module that talks to it), dbus-daemon, and the system's python3 with its gi bindings for the
// engine, which is a Python script. How it is started, step by step:
//  1. a session bus of its own: dbus-daemon --session --fork (the settings service, dconf, is
//     started by that bus when asked for);
//  2. on that bus, with HOME and XDG folders of its own (a fresh anthy folder: anthy learns the
//     candidates chosen), `gsettings set org.freedesktop.ibus.general preload-engines "['anthy']"`
//     and `gsettings set org.freedesktop.ibus.engine.anthy.common input-mode 0` (hiragana: the
//     engine's own default is Latin, which passes every key on; the engine reads it once, when it
//     starts);
//  3. `ibus-daemon --xim --replace --address=unix:tmpdir=/tmp` in a session of its own (setsid:
//     it ends when the shell that started it ends), with PATH=/usr/bin:/bin so that the engine's
//     script finds the system's python3 with gi, not another python first on the test's PATH;
//  4. `ibus engine` asked until it answers anthy: the panel switches to the first preloaded
//     engine as it starts, and `ibus engine anthy` sent at that moment cancels the panel's own
//     switch, after which the panel ended at the first composition it drew
//     (pango_attribute_copy: assertion 'attr != NULL' failed); `ibus engine anthy` is sent only
//     when the panel has not switched within ten seconds. Then a probe of its own (python3 with
//     gi) types 8 until anthy composes ８ (the engine answers its first keys only once its
//     dictionary has loaded), and again in a context that leaves the drawing to the panel, until
//     the panel's window is on the screen: an input method that cannot compose or draw is
//     reported here, by Failure(), not as a journey's step waiting in vain;
//  5. the program under test gets GTK_IM_MODULE=ibus QT_IM_MODULE=ibus XMODIFIERS=@im=ibus and
//     IBUS_ADDRESS (its own HOME and XDG folders would not find the daemon's address file).
// Everything it started ends with it: the daemon's session (its panel, engine and helpers) and the
// bus's (dconf), each by its own process group.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "test_support/command_output.h"
#include "test_support/journey.h"
#include "test_support/scratch_folder.h"

namespace dw::test {

class RealInputMethod {
 public:
  // Starts the input method for the X server of DISPLAY, its folders below `folder` (emptied
  // first). Waits until anthy is the engine or `limit` (stretched on a loaded machine) has passed.
  explicit RealInputMethod(const std::filesystem::path& folder,
                           std::chrono::milliseconds limit = std::chrono::seconds(60))
      : m_dir(FreshFolder(folder)) {
    namespace fs = std::filesystem;
    for (const char* sub : {"home", "config", "cache", "runtime"}) fs::create_directories(m_dir / sub);
    fs::permissions(m_dir / "runtime", fs::perms::owner_all);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
      m_failure = "no X server (DISPLAY is not set)";
      return;
    }
    m_env = {{"PATH", "/usr/bin:/bin"},
             {"HOME", (m_dir / "home").string()},
             {"XDG_CONFIG_HOME", (m_dir / "config").string()},
             {"XDG_CACHE_HOME", (m_dir / "cache").string()},
             {"XDG_RUNTIME_DIR", (m_dir / "runtime").string()},
             {"DISPLAY", display},
             {"LANG", "ja_JP.UTF-8"}};
    // 1. The session bus (a socket's path is short: the run's folder is too deep for it).
    const std::string started =
        Tool("dbus-daemon --session --fork --print-address=1 --print-pid=1 --address=unix:tmpdir=/tmp 2>/dev/null");
    const std::size_t line = started.find('\n');
    if (line == std::string::npos || line == 0) {
      m_failure = "no session bus: dbus-daemon printed \"" + started + "\"";
      return;
    }
    m_env["DBUS_SESSION_BUS_ADDRESS"] = started.substr(0, line);
    m_busPid = std::atoi(started.c_str() + line + 1);
    // 2. The engine to preload, and its first mode.
    int status = 0;
    const std::string set =
        ToolWithStatus("gsettings set org.freedesktop.ibus.general preload-engines \"['anthy']\" && "
                       "gsettings set org.freedesktop.ibus.engine.anthy.common input-mode 0",
                       status);
    if (status != 0) {
      m_failure = "gsettings could not set the engines (ibus and ibus-anthy installed?): " + set;
      return;
    }
    // 3. The daemon, in a session of its own.
    if (!StartDaemon()) return;
    // 4. anthy engaged: the panel switches to the first engine preloaded as it starts. Asked for
    // at the same moment, the two switches cancel one another, and the panel, its own switch
    // cancelled, ended at the first composition it drew: the engine is asked for only when the
    // panel has not switched to it by itself within a while.
    const auto start = std::chrono::steady_clock::now();
    const auto until = start + Stretched(limit);
    const auto askFrom = start + Stretched(std::chrono::seconds(10));
    std::string engine;
    while (std::chrono::steady_clock::now() < until) {
      if (!DaemonAlive()) {
        m_failure = "ibus-daemon ended: " + ReadWholeFile(m_dir / "ibus-daemon.log");
        return;
      }
      if (m_address.empty()) m_address = Trimmed(Tool("ibus address 2>/dev/null"));
      if (!m_address.empty() && m_address.find("unix:") == 0) {
        if (std::chrono::steady_clock::now() >= askFrom) Tool("ibus engine anthy >/dev/null 2>&1");
        engine = Trimmed(Tool("ibus engine 2>/dev/null"));
        if (engine == "anthy") break;
      } else {
        m_address.clear();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the daemon's next answer
    }
    if (engine != "anthy") {
      m_failure = "anthy is not the engine (ibus engine says \"" + engine + "\", the address \"" + m_address +
                  "\"): " + ReadWholeFile(m_dir / "ibus-daemon.log");
      return;
    }
    // 5. anthy composes: a context of the probe's own types 8 and sees ８ composed. The engine
    // answers its first keys only once it has loaded its dictionary, which took longer than a
    // journey's step waits; the probe waits for that here, once.
    WriteWholeFile(m_dir / "probe.py", kComposeProbe);
    std::string said;
    while (std::chrono::steady_clock::now() < until) {
      said = Trimmed(Tool("IBUS_ADDRESS='" + m_address + "' python3 '" + (m_dir / "probe.py").string() + "' 2>&1"));
      if (said == "composed") break;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the engine's next chance
    }
    if (said != "composed") {
      m_failure = "anthy composes nothing (the probe said \"" + said + "\")";
      return;
    }
    // 6. The panel draws: the probe composes again in a context that leaves the drawing to the
    // panel (as the toolkit's windows of a program's own drawing do) and holds the composition
    // until its window is on the screen. The panel's first window took longer than a journey's
    // step waits too.
    if (!PanelShows(until)) return;
    m_ready = true;
  }

  RealInputMethod(const RealInputMethod&) = delete;
  RealInputMethod& operator=(const RealInputMethod&) = delete;

  ~RealInputMethod() {
    if (m_daemonPid > 0) {
      ::kill(-m_daemonPid, SIGTERM);
      int status = 0;
      for (int i = 0; i < 50 && ::waitpid(m_daemonPid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // its helpers write their settings and go
      if (::waitpid(m_daemonPid, &status, WNOHANG) == 0) {
        ::kill(-m_daemonPid, SIGKILL);
        ::waitpid(m_daemonPid, &status, 0);
      }
    }
    // The bus forked into a session of its own: its group holds what it started (dconf).
    if (m_busPid > 0) ::kill(-m_busPid, SIGTERM);
  }

  bool Ready() const { return m_ready; }
  // Why it is not ready.
  const std::string& Failure() const { return m_failure; }
  // The folder of its home and settings (ibus-daemon.log beside them).
  const std::filesystem::path& Dir() const { return m_dir; }

  // What a program needs to type through it: pass it as the Journey's `environment`.
  std::map<std::string, std::string> ProgramEnvironment() const {
    return {{"GTK_IM_MODULE", "ibus"}, {"QT_IM_MODULE", "ibus"}, {"XMODIFIERS", "@im=ibus"}, {"IBUS_ADDRESS", m_address}};
  }

  // The engine the daemon names now ("anthy").
  std::string Engine() const { return Trimmed(Tool("ibus engine 2>/dev/null")); }

  // The input method's window that shows the composition and the candidates, as the X server
  // shows it (position on the screen and size); empty while none is on the screen. The panel
  // draws it for a program that leaves the drawing of compositions to it (the toolkit's windows
  // of the program's own drawing, such as a grid's cells), at the place the program gave.
  static ShownWindow CandidateWindow(Display* display) {
    ShownWindow found;
    if (!display) return found;
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a{};
      if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
      // The panel's leader window is never shown; its status icon window is 16 x 16 at the corner.
      if (a.width <= 16 || a.height <= 16) continue;
      XClassHint hint{};
      if (!XGetClassHint(display, children[i], &hint)) continue;
      const bool panel = hint.res_name && std::string(hint.res_name) == "ibus-ui-gtk3";
      if (hint.res_name) XFree(hint.res_name);
      if (hint.res_class) XFree(hint.res_class);
      if (!panel) continue;
      found.id = children[i];
      found.x = a.x, found.y = a.y, found.width = a.width, found.height = a.height;
    }
    if (children) XFree(children);
    return found;
  }

 private:
  // The command under the input method's environment alone (not the test's).
  std::string EnvPrefix() const {
    std::string prefix = "env -i";
    for (const auto& [k, v] : m_env) prefix += " " + k + "='" + v + "'";
    return prefix + " ";
  }
  std::string Tool(const std::string& command) const {
    return CommandOutput(EnvPrefix() + "sh -c " + Quoted(command));
  }
  std::string ToolWithStatus(const std::string& command, int& status) const {
    return CommandOutputAndStatus(EnvPrefix() + "sh -c " + Quoted(command) + " 2>&1", status);
  }
  static std::string Quoted(const std::string& text) {
    std::string q = "'";
    for (char ch : text) q += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return q + "'";
  }
  static std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
  }

  bool StartDaemon() {
    // Its bus on a short socket name of its own (the default lies below XDG_CACHE_HOME, whose
    // deep path the socket's name would cut short, the same for every run of a test).
    std::vector<std::string> argv{"/usr/bin/ibus-daemon", "--xim", "--replace", "--address=unix:tmpdir=/tmp"};
    std::vector<std::string> envText;
    for (const auto& [k, v] : m_env) envText.push_back(k + "=" + v);
    std::vector<char*> av, ev;
    for (std::string& a : argv) av.push_back(a.data());
    av.push_back(nullptr);
    for (std::string& e : envText) ev.push_back(e.data());
    ev.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string log = (m_dir / "ibus-daemon.log").string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const int started = ::posix_spawn(&m_daemonPid, argv[0].c_str(), &actions, &attributes, av.data(), ev.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
      m_daemonPid = 0;
      m_failure = "could not start " + argv[0] + " (is ibus installed?)";
      return false;
    }
    return true;
  }
  // Runs the probe in its panel mode until the panel's window shows (true) or `until` passes.
  bool PanelShows(std::chrono::steady_clock::time_point until) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
      m_failure = "no connection to the X server for the panel's window";
      return false;
    }
    const std::filesystem::path done = m_dir / "probe.done";
    std::filesystem::remove(done);
    std::map<std::string, std::string> env = m_env;
    env["IBUS_ADDRESS"] = m_address;
    std::vector<std::string> argv{"/usr/bin/python3", (m_dir / "probe.py").string(), "panel", done.string()};
    std::vector<std::string> envText;
    for (const auto& [k, v] : env) envText.push_back(k + "=" + v);
    std::vector<char*> av, ev;
    for (std::string& a : argv) av.push_back(a.data());
    av.push_back(nullptr);
    for (std::string& e : envText) ev.push_back(e.data());
    ev.push_back(nullptr);
    pid_t probe = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string said = (m_dir / "probe.txt").string();
    posix_spawn_file_actions_addopen(&actions, 1, said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const bool started = ::posix_spawn(&probe, argv[0].c_str(), &actions, nullptr, av.data(), ev.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    bool shown = false;
    while (started && !shown && std::chrono::steady_clock::now() < until) {
      shown = bool(CandidateWindow(display));
      if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the panel's next draw
    }
    WriteWholeFile(done, "done");
    if (started) {
      int status = 0;
      for (int i = 0; i < 100 && ::waitpid(probe, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the probe drops its composition and ends
      if (::waitpid(probe, &status, WNOHANG) == 0) {
        ::kill(probe, SIGKILL);
        ::waitpid(probe, &status, 0);
      }
    }
    // The composition dropped, the window goes.
    while (shown && CandidateWindow(display) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the panel hides it
    XCloseDisplay(display);
    if (!shown)
      m_failure = started ? "the panel showed no window for a composition (the probe said \"" +
                                Trimmed(ReadWholeFile(m_dir / "probe.txt")) + "\")"
                          : "could not start python3";
    return shown;
  }
  bool DaemonAlive() const {
    int status = 0;
    return m_daemonPid > 0 && ::waitpid(m_daemonPid, &status, WNOHANG) == 0;
  }

  // Types 8 into an input context of its own and prints "composed" once the engine shows ８ as
  // its composition (within five seconds), then drops it. With the arguments "panel <file>" the
  // context leaves the drawing of the composition to the panel and holds it until the file is
  // there (a minute at most).
  static constexpr const char* kComposeProbe = R"(import os, sys
import gi
gi.require_version('IBus', '1.0')
from gi.repository import IBus, GLib
IBus.init()
bus = IBus.Bus()
if not bus.is_connected():
    print('no connection to ibus-daemon')
    raise SystemExit(0)
panel = len(sys.argv) > 2 and sys.argv[1] == 'panel'
context = bus.create_input_context('probe')
if panel:
    context.set_capabilities(IBus.Capabilite.FOCUS)
else:
    context.set_capabilities(IBus.Capabilite.PREEDIT_TEXT | IBus.Capabilite.FOCUS)
seen = []
loop = GLib.MainLoop()
def preedit(ctx, text, cursor, visible):
    if text.get_text() == '\uff18':
        seen.append(True)
        loop.quit()
def type_8():
    context.process_key_event(IBus.KEY_8, 0, 0)
    context.process_key_event(IBus.KEY_8, 0, IBus.ModifierType.RELEASE_MASK)
def until_done():
    if os.path.exists(sys.argv[2]):
        loop.quit()
        return False
    return True
def again():
    # The panel may have come after the composition was shown: a new one is shown to it.
    context.reset()
    context.focus_in()
    context.set_cursor_location(40, 40, 1, 20)
    type_8()
    return True
context.focus_in()
if panel:
    context.set_cursor_location(40, 40, 1, 20)
    GLib.timeout_add(50, until_done)
    GLib.timeout_add(1000, again)
    GLib.timeout_add(60000, loop.quit)
else:
    context.connect('update-preedit-text', preedit)
    GLib.timeout_add(5000, loop.quit)
type_8()
loop.run()
context.reset()
context.focus_out()
print('composed' if seen or panel else 'nothing composed')
)";

  std::filesystem::path m_dir;
  std::map<std::string, std::string> m_env;
  std::string m_address;
  std::string m_failure;
  pid_t m_daemonPid = 0;
  int m_busPid = 0;
  bool m_ready = false;
};

}  // namespace dw::test
