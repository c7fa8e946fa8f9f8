/*
 * Starts other programs and finds the user's standard folders. The three start functions share
 * ArgumentVector and SpawnActions, which prepare what posix_spawnp takes, and differ in who waits
 * for the program: StartProgram hands it to a short-lived child, RunProgram blocks until it ends,
 * and StartProgramWatched waits on a thread of its own. GetFolder reads the environment first and
 * falls back to fixed places, with UserDir looking up the folders a desktop user can move.
 */
#include "platform/shell/shell.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/text/codepage.h"

extern char** environ;

namespace dw::platform::shell {

namespace {

namespace fs = std::filesystem;

std::wstring ErrorText(int error) {
  char buf[256];
  // The GNU strerror_r may return a fixed text and leave buf untouched, so the returned pointer is
  // used and not buf.
  return text::FromUtf8(strerror_r(error, buf, sizeof buf));
}

void SetError(std::wstring* error, const std::wstring& what) {
  if (error) *error = what;
}

// The argument vector as the system wants it; the strings own the bytes.
class ArgumentVector {
 public:
  explicit ArgumentVector(const std::vector<std::wstring>& argv) {
    for (const std::wstring& a : argv) m_strings.push_back(text::ToUtf8(a));
    // A second loop, because the pointers may be taken only once all strings are in: a growing
    // vector moves its strings, and a short string keeps its bytes inside itself.
    for (std::string& s : m_strings) m_pointers.push_back(s.data());
    m_pointers.push_back(nullptr);
  }
  char* const* Get() { return m_pointers.data(); }
  // Needs at least one argument; the start functions refuse an empty list before they build this.
  const char* Program() const { return m_strings.front().c_str(); }

 private:
  std::vector<std::string> m_strings;
  std::vector<char*> m_pointers;
};

class SpawnActions {
 public:
  explicit SpawnActions(const fs::path& folder) {
    posix_spawn_file_actions_init(&m_actions);
    // With no folder given, the program starts in the current one.
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&m_actions, folder.c_str());
  }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&m_actions); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  const posix_spawn_file_actions_t* Get() const { return &m_actions; }

 private:
  posix_spawn_file_actions_t m_actions;
};

// Treats an unset, empty or relative value alike and leaves path untouched then, so callers can
// put their default there.
bool Absolute(const char* value, fs::path& path) {
  if (!value || value[0] != '/') return false;
  path = value;
  return true;
}

// XDG_<NAME>_DIR from user-dirs.dirs: "$HOME/..." or an absolute path.
bool UserDir(const char* name, const fs::path& home, fs::path& path) {
  fs::path config;
  // ConfigHome is answered without UserDir, so the two functions don't call each other endlessly.
  if (!GetFolder(Folder::ConfigHome, config)) return false;
  std::ifstream in(config / "user-dirs.dirs");
  const std::string key = std::string("XDG_") + name + "_DIR=";
  std::string line;
  bool found = false;
  while (std::getline(in, line)) {
    // The search goes on after a match, so the last usable line for a folder wins.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) {
      const std::string rest = value.substr(5);
      if (!rest.empty() && rest[0] != '/') continue;
      // The slash is dropped because joining an absolute path would replace home: "$HOME/Docs"
      // leaves "/Docs", and home / "Docs" is wanted. A value such as "$HOMEwork" was passed over
      // above.
      path = rest.empty() ? home : home / rest.substr(1);
      found = true;
    } else if (!value.empty() && value[0] == '/') {
      path = value;
      found = true;
    }
  }
  // As xdg-user-dir does: the environment's XDG_<NAME>_DIR stands where the file names none.
  if (!found) {
    const std::string variable = std::string("XDG_") + name + "_DIR";
    if (const char* value = std::getenv(variable.c_str()); value && value[0] == '/') {
      path = value;
      found = true;
    }
  }
  return found;
}

}  // namespace

bool StartProgram(const std::vector<std::wstring>& argv, const fs::path& workingFolder, std::wstring* error) {
  if (argv.empty() || argv.front().empty()) {
    SetError(error, L"no program to start");
    return false;
  }
  // Built before the fork: in a process with several threads, the child could find the heap locked
  // by a thread that does not exist there.
  ArgumentVector args(argv);
  SpawnActions actions(workingFolder);
  int report[2];
  // Close-on-exec keeps the started program from inheriting the pipe. An inherited write end would
  // stay open as long as that program runs and hold back the end of file the read below may depend
  // on.
  if (::pipe2(report, O_CLOEXEC) != 0) {
    SetError(error, ErrorText(errno));
    return false;
  }
  // Started from a short-lived child, the program is not ours to wait for: it never lingers as
  // a zombie, and it goes on when this program ends.
  const pid_t middle = ::fork();
  if (middle < 0) {
    // Saved at once, since the close calls may overwrite errno.
    const int e = errno;
    ::close(report[0]);
    ::close(report[1]);
    SetError(error, ErrorText(e));
    return false;
  }
  if (middle == 0) {
    ::close(report[0]);
    ::setsid();
    pid_t program = 0;
    // posix_spawnp returns the error number itself, 0 for success, and that number is what goes
    // through the pipe.
    const int rc = ::posix_spawnp(&program, args.Program(), actions.Get(), nullptr, args.Get(), environ);
    ssize_t written;
    do {
      written = ::write(report[1], &rc, sizeof rc);
    } while (written < 0 && errno == EINTR);
    ::_exit(0);
  }
  ::close(report[1]);
  int rc = -1;
  ssize_t n;
  do {
    // The parent has closed its own write end, so a child that dies without reporting gives end of
    // file here instead of an endless wait.
    n = ::read(report[0], &rc, sizeof rc);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  int status = 0;
  // Collects the short-lived child, which ends right after its report. Its status doesn't matter;
  // the pipe has told the outcome.
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  if (n != static_cast<ssize_t>(sizeof rc)) {
    SetError(error, L"the program could not be started");
    return false;
  }
  if (rc != 0) {
    SetError(error, ErrorText(rc));
    return false;
  }
  return true;
}

// Blocks until the program ends. True means that it ran and exited by itself, whatever its code;
// exitCode is set only then, and a program ended by a signal gives false.
bool RunProgram(const std::vector<std::wstring>& argv, int32_t& exitCode, const fs::path& workingFolder,
                std::wstring* error) {
  if (argv.empty() || argv.front().empty()) {
    SetError(error, L"no program to start");
    return false;
  }
  ArgumentVector args(argv);
  SpawnActions actions(workingFolder);
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, args.Program(), actions.Get(), nullptr, args.Get(), environ);
  if (rc != 0) {
    SetError(error, ErrorText(rc));
    return false;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      SetError(error, ErrorText(errno));
      return false;
    }
  }
  if (!WIFEXITED(status)) {
    SetError(error, L"the program ended abnormally");
    return false;
  }
  exitCode = WEXITSTATUS(status);
  return true;
}

// Returns as soon as the program is started. `ended` is later called on another thread, so
// whatever it uses must still exist then and bear that; it gets -1 when a signal ended the
// program.
bool StartProgramWatched(const std::vector<std::wstring>& argv, std::function<void(int32_t exitCode)> ended,
                         std::wstring* error) {
  if (argv.empty() || argv.front().empty()) {
    SetError(error, L"no program to start");
    return false;
  }
  ArgumentVector args(argv);
  SpawnActions actions(fs::path{});
  // A session of its own, as a detached start gives: a viewer it starts goes on after this
  // program ends.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, args.Program(), actions.Get(), &attributes, args.Get(), environ);
  posix_spawnattr_destroy(&attributes);
  if (rc != 0) {
    SetError(error, ErrorText(rc));
    return false;
  }
  std::thread([pid, ended = std::move(ended)] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) return;
    }
    if (ended) ended(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }).detach();
  return true;
}

// Reads the arguments again from the system as raw bytes. Each ends in a zero byte, so "app", "a"
// and an empty argument come as app\0a\0\0 and the empty one is kept.
std::vector<std::wstring> Utf8Arguments(const std::vector<std::wstring>& toolkitArguments) {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  if (!in) return toolkitArguments;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::wstring> arguments;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\0', start);
    if (end == std::string::npos) end = bytes.size();
    // An argument naming a file keeps its bytes that are not UTF-8 (text::FromPathBytes).
    arguments.push_back(text::FromPathBytes(std::string_view(bytes).substr(start, end - start)));
    start = end + 1;
  }
  if (arguments.empty()) return toolkitArguments;
  arguments.erase(arguments.begin());
  // The program's own name is gone by now, so the counts must agree; if they differ, the two lists
  // can't be matched and the given one is returned.
  return arguments.size() == toolkitArguments.size() ? arguments : toolkitArguments;
}

// True means only that xdg-open was started; whether it then found a viewer is not reported.
bool OpenDocument(const fs::path& document, std::wstring* error) {
  return StartProgram({L"xdg-open", text::FromUtf8(document.string())}, {}, error);
}

bool GetFolder(Folder folder, fs::path& path) {
  fs::path home;
  if (!Absolute(std::getenv("HOME"), home)) {
    struct passwd pw {};
    struct passwd* found = nullptr;
    char buf[4096];
    // Without a usable HOME the password database is asked. If that gives no absolute path either,
    // home stays empty, which matters only to the folders handled after the first switch.
    if (getpwuid_r(::getuid(), &pw, buf, sizeof buf, &found) != 0 || !found || !Absolute(pw.pw_dir, home)) {
      home.clear();
    }
  }
  switch (folder) {
    case Folder::Temp:
      if (!Absolute(std::getenv("TMPDIR"), path)) path = "/tmp";
      return true;
    case Folder::Programs:
      path = "/usr/bin";
      return true;
    default:
      break;
  }
  // Ends the request even when an XDG variable alone could have answered it.
  if (home.empty()) return false;
  switch (folder) {
    case Folder::Home:
      path = home;
      return true;
    case Folder::ConfigHome:
      if (!Absolute(std::getenv("XDG_CONFIG_HOME"), path)) path = home / ".config";
      return true;
    case Folder::DataHome:
      if (!Absolute(std::getenv("XDG_DATA_HOME"), path)) path = home / ".local" / "share";
      return true;
    case Folder::Documents:
      // Without a configured documents folder the home folder itself is given, whereas the desktop
      // falls back to a folder below it.
      if (!UserDir("DOCUMENTS", home, path)) path = home;
      return true;
    case Folder::Desktop:
      if (!UserDir("DESKTOP", home, path)) path = home / "Desktop";
      return true;
    default:
      return false;
  }
}

}  // namespace dw::platform::shell
