#include "platform/files/hidden_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace dw::platform::files {

namespace fs = std::filesystem;

namespace {

// Whether a process of that id runs (another account's counts: it may not be signalled).
bool ProcessRuns(long pid) {
  if (pid == static_cast<long>(::getpid())) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The tail after the last dot of `text` (which loses it and the dot); false when there is none.
bool TakeLast(std::string_view& text, std::string_view& last) {
  const std::size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) return false;
  last = text.substr(dot + 1);
  text = text.substr(0, dot);
  return true;
}

// Removes a work folder of an ended run: only a folder of this account's, holding files only.
bool RemoveWorkFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat own {};
  DIR* dir = ::fstat(fd, &own) == 0 && own.st_uid == ::geteuid() ? ::fdopendir(fd) : nullptr;
  if (dir == nullptr) {
    ::close(fd);
    return false;
  }
  std::vector<std::string> files;
  bool onlyFiles = true;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
      onlyFiles = false;
      break;
    }
    files.emplace_back(name);
  }
  if (onlyFiles)
    for (const std::string& name : files) ::unlinkat(fd, name.c_str(), 0);
  ::closedir(dir);  // closes fd
  if (!onlyFiles) return false;
  // By name only while the name is still the folder that was emptied.
  struct stat named {};
  return ::lstat(folder.c_str(), &named) == 0 && named.st_dev == own.st_dev && named.st_ino == own.st_ino &&
         ::rmdir(folder.c_str()) == 0;
}

// The account's folder of notes, beside its settings: "<DW_CONFIG_HOME>/hidden-notes" when that is
// set (as the registry's files move with it), else "<XDG_STATE_HOME or ~/.local/state>/drainwright/
// hidden-notes" (kept over a restart, as the folders' leftovers are). This account's and closed
// to others; empty when it is not (a link, another owner's) or can't be made.
fs::path NotesFolder() {
  fs::path folder;
  if (const char* home = std::getenv("DW_CONFIG_HOME"); home && *home == '/') {
    folder = fs::path(home) / "hidden-notes";
  } else if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') {
    folder = fs::path(state) / "drainwright" / "hidden-notes";
  } else if (const char* user = std::getenv("HOME"); user && *user == '/') {
    folder = fs::path(user) / ".local" / "state" / "drainwright" / "hidden-notes";
  } else {
    return {};
  }
  std::error_code error;
  fs::create_directories(folder.parent_path(), error);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return {};
  if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return {};
  return folder;
}

std::mutex g_notedMutex;
// The folders this process has noted; a child made by fork starts a set of its own (its notes go
// under its own id).
std::set<std::string>& Noted() {
  static std::set<std::string> noted;
  static pid_t of = 0;
  if (of != ::getpid()) {
    noted.clear();
    of = ::getpid();
  }
  return noted;
}

}  // namespace

fs::path HiddenEntryPath(const fs::path& folder, std::string_view key, std::string_view tag, HiddenKind kind) {
  std::string name = "." + std::string(key) + "." + std::to_string(::getpid()) + ".";
  if (kind == HiddenKind::Link) return folder / (name + "link");
  return folder / (name + std::string(tag) + (kind == HiddenKind::Temporary ? ".tmp" : ".work"));
}

std::string RandomHiddenTag() {
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string tag;
  for (int i = 0; i < 10; ++i) tag.push_back(kDigits[engine() % 36]);
  return tag;
}

long HiddenEntryOwner(std::string_view name, HiddenKind* kind) {
  if (name.size() < 2 || name.front() != '.') return 0;
  std::string_view rest = name.substr(1);
  std::string_view last, pid;
  if (!TakeLast(rest, last)) return 0;
  HiddenKind found;
  if (last == "link") {
    found = HiddenKind::Link;
  } else if (last == "tmp" || last == "work") {
    found = last == "tmp" ? HiddenKind::Temporary : HiddenKind::WorkFolder;
    std::string_view tag;
    if (!TakeLast(rest, tag) || tag.empty()) return 0;
  } else {
    return 0;
  }
  // What is left is "<key>.<pid>", the key not empty.
  if (!TakeLast(rest, pid) || rest.empty() || !AllDigits(pid)) return 0;
  const long owner = std::stol(std::string(pid));
  if (owner <= 0) return 0;
  if (kind != nullptr) *kind = found;
  return owner;
}

int SweepHiddenLeftovers(const fs::path& folder) {
  const fs::path at = folder.empty() ? fs::path(".") : folder;
  DIR* dir = ::opendir(at.c_str());
  if (dir == nullptr) return 0;
  std::vector<std::pair<std::string, HiddenKind>> stale;
  while (const dirent* entry = ::readdir(dir)) {
    HiddenKind kind = HiddenKind::Temporary;
    const long pid = HiddenEntryOwner(entry->d_name, &kind);
    if (pid != 0 && !ProcessRuns(pid)) stale.emplace_back(entry->d_name, kind);
  }
  ::closedir(dir);
  int removed = 0;
  for (const auto& [name, kind] : stale) {
    const fs::path entry = at / name;
    struct stat st {};
    if (::lstat(entry.c_str(), &st) != 0) continue;
    if (kind == HiddenKind::WorkFolder) {
      if (S_ISDIR(st.st_mode) && RemoveWorkFolder(entry)) ++removed;
    } else if (S_ISREG(st.st_mode) && ::unlink(entry.c_str()) == 0) {
      // Only plain files: a folder or a link of that name is no writer's.
      ++removed;
    }
  }
  return removed;
}

void NoteHiddenFolder(const fs::path& folder) {
  std::error_code error;
  const fs::path absolute = fs::absolute(folder.empty() ? fs::path(".") : folder, error).lexically_normal();
  if (error) return;
  std::string line = absolute.string();
  if (line.find('\n') != std::string::npos) return;  // a name a note can't hold; swept at its writes only
  std::lock_guard<std::mutex> lock(g_notedMutex);
  if (!Noted().insert(line).second) return;
  const fs::path notes = NotesFolder();
  if (notes.empty()) return;
  const fs::path note = notes / (std::to_string(::getpid()) + ".folders");
  const int fd = ::open(note.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  line.push_back('\n');
  // One write of an appended line: a run ended in the middle leaves a line without its end,
  // which the sweep skips.
  [[maybe_unused]] const ssize_t n = ::write(fd, line.data(), line.size());
  ::close(fd);
}

int ReadyForHiddenEntries(const fs::path& folder) {
  const int removed = SweepHiddenLeftovers(folder);
  NoteHiddenFolder(folder);
  return removed;
}

int SweepFoldersOfEndedRuns() {
  const fs::path notes = NotesFolder();
  if (notes.empty()) return 0;
  std::vector<std::pair<long, fs::path>> ended;
  if (DIR* dir = ::opendir(notes.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string_view name(entry->d_name);
      if (!name.ends_with(".folders")) continue;
      const std::string_view digits = name.substr(0, name.size() - 8);
      if (!AllDigits(digits)) continue;
      const long pid = std::stol(std::string(digits));
      if (pid > 0 && !ProcessRuns(pid)) ended.emplace_back(pid, notes / std::string(name));
    }
    ::closedir(dir);
  }
  int removed = 0;
  for (const auto& [pid, note] : ended) {
    const int fd = ::open(note.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    std::string text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (1 << 20)) {
      char buffer[8192];
      for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const fs::path folder = text.substr(start, end - start);
      if (folder.is_absolute()) removed += SweepHiddenLeftovers(folder);
    }
    ::unlink(note.c_str());
  }
  return removed;
}

}  // namespace dw::platform::files
