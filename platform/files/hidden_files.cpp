#include "platform/files/hidden_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sysinfo/machine_key.h"

namespace dw::platform::files {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHiddenKeyBytes = 200;
constexpr std::size_t kHiddenMachineDigits = 16;
// How long another machine's entry stands unchanged before it is taken for a leftover.
constexpr std::time_t kOtherMachineAge = 24 * 60 * 60;

// Whether a process of that id runs (another account's counts: it may not be signalled).
bool ProcessRuns(long pid) {
  if (pid == static_cast<long>(::getpid())) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsLowerHexDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The tail after the last dot of `text` (which loses it and the dot); false when there is none.
bool TakeLast(std::string_view& text, std::string_view& last) {
  const std::size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) return false;
  last = text.substr(dot + 1);
  text = text.substr(0, dot);
  return true;
}

// The later of a status's change times, in seconds.
std::time_t EntryChangedAt(const struct stat& st) { return st.st_mtim.tv_sec > st.st_ctim.tv_sec ? st.st_mtim.tv_sec : st.st_ctim.tv_sec; }

// The files a work folder holds: "work" and the visible name's extension (see CPrivateWorkFolder),
// and the temporary files a writer working in it makes beside that one ("tmp." and random
// characters, as the workbook library names them).
bool IsWorkFileName(std::string_view name) {
  return name == "work" || name.starts_with("work.") || name.starts_with("tmp.");
}

// Removes a work folder of an ended run: only a folder of this account's, closed to others as the
// writer makes it, that holds nothing but the writer's own files, each unchanged since `before`
// when that is given (not 0).
bool RemoveWorkFolder(const fs::path& folder, std::time_t before) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat own {};
  DIR* dir = ::fstat(fd, &own) == 0 && own.st_uid == ::geteuid() && (own.st_mode & 077) == 0 ? ::fdopendir(fd) : nullptr;
  if (dir == nullptr) {
    ::close(fd);
    return false;
  }
  std::vector<std::string> files;
  bool onlyOwn = true;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (!IsWorkFileName(name) || ::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || (before != 0 && EntryChangedAt(st) >= before)) {
      onlyOwn = false;
      break;
    }
    files.emplace_back(name);
  }
  if (onlyOwn)
    for (const std::string& name : files) ::unlinkat(fd, name.c_str(), 0);
  ::closedir(dir);  // closes fd
  if (!onlyOwn) return false;
  // By name only while the name is still the folder that was emptied.
  struct stat named {};
  return ::lstat(folder.c_str(), &named) == 0 && named.st_dev == own.st_dev && named.st_ino == own.st_ino &&
         ::rmdir(folder.c_str()) == 0;
}

// Removes one entry of the rule (its name read into `entry`) when it is a leftover: of this
// account and of the kind its name says, of this machine with its process ended, or of another
// machine unchanged for a day. Whether it was removed.
bool RemoveHiddenLeftover(const fs::path& folder, const std::string& name, const HiddenEntry& entry, std::time_t now) {
  const bool here = entry.machine == HiddenMachine();
  if (here && ProcessRuns(entry.pid)) return false;
  const fs::path path = folder / name;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || st.st_uid != ::geteuid()) return false;
  const std::time_t before = here ? 0 : now - kOtherMachineAge;
  if (!here && EntryChangedAt(st) >= before) return false;
  if (entry.kind == HiddenKind::WorkFolder) return S_ISDIR(st.st_mode) && RemoveWorkFolder(path, before);
  // Only plain files: a folder or a link of that name is no writer's. Another machine's second
  // name of a file that still has its first stays: that machine's save may be under way.
  if (!S_ISREG(st.st_mode)) return false;
  if (!here && entry.kind == HiddenKind::Link && st.st_nlink > 1) return false;
  return ::unlink(path.c_str()) == 0;
}

// The names of the rule a folder holds, by key; false when it can't be listed.
bool ListHiddenEntries(const fs::path& folder, std::unordered_map<std::string, std::vector<std::string>>& byKey) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return false;
  while (const dirent* found = ::readdir(dir)) {
    HiddenEntry entry;
    if (ParseHiddenEntry(found->d_name, entry)) byKey[entry.key].emplace_back(found->d_name);
  }
  ::closedir(dir);
  return true;
}

fs::path HiddenFolderAt(const fs::path& folder) { return folder.empty() ? fs::path(".") : folder; }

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

// What this process keeps of the folders it writes hidden entries into; a child made by fork
// starts its own (its entries and notes go under its own id).
struct HiddenRunState {
  pid_t of = 0;
  std::set<std::string> noted;
  // Per folder listed: the names of the rule not yet judged, by key.
  std::unordered_map<std::string, std::unordered_map<std::string, std::vector<std::string>>> listed;
};

std::mutex g_runMutex;

HiddenRunState& HiddenRun() {
  static HiddenRunState state;
  if (state.of != ::getpid()) {
    state = HiddenRunState{};
    state.of = ::getpid();
  }
  return state;
}

std::string HiddenFolderText(const fs::path& folder) {
  std::error_code error;
  const fs::path absolute = fs::absolute(HiddenFolderAt(folder), error);
  return error ? std::string() : absolute.lexically_normal().string();
}

void NoteFolderLocked(HiddenRunState& run, const std::string& line) {
  if (line.empty() || line.find('\n') != std::string::npos) return;  // a name a note can't hold; swept at its writes only
  if (!run.noted.insert(line).second) return;
  const fs::path notes = NotesFolder();
  if (notes.empty()) return;
  const fs::path note = notes / (HiddenMachine() + "-" + std::to_string(::getpid()) + ".folders");
  const int fd = ::open(note.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string text = line + "\n";
  // One write of an appended line: a run ended in the middle leaves a line without its end,
  // which the sweep skips.
  [[maybe_unused]] const ssize_t n = ::write(fd, text.data(), text.size());
  ::close(fd);
}

}  // namespace

std::string HiddenKeyOf(const fs::path& visible) {
  const std::string name = visible.filename().native();
  if (name.size() <= kHiddenKeyBytes) return name;
  // FNV-1a over the whole name.
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : name) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  std::size_t keep = kHiddenKeyBytes - 17;  // "~" and 16 hex digits
  // Never in the middle of a character: a continuation byte (10xxxxxx) is not cut from its lead.
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  static const char kHex[] = "0123456789abcdef";
  std::string fitted = name.substr(0, keep) + "~";
  for (int shift = 60; shift >= 0; shift -= 4) fitted.push_back(kHex[(hash >> shift) & 0xF]);
  return fitted;
}

const std::string& HiddenMachine() {
  static const std::string machine = sysinfo::MachineKey().substr(0, kHiddenMachineDigits);
  return machine;
}

std::string HiddenEntryName(std::string_view key, std::string_view machine, long pid, std::string_view tail) {
  return "." + std::string(key) + "." + std::string(machine) + "-" + std::to_string(pid) + "." + std::string(tail);
}

fs::path HiddenEntryPath(const fs::path& folder, std::string_view key, std::string_view tag, HiddenKind kind) {
  ReadyForHiddenEntries(folder, key);
  const std::string tail = kind == HiddenKind::Link ? std::string("link")
                                                    : std::string(tag) + (kind == HiddenKind::Temporary ? ".tmp" : ".work");
  return folder / HiddenEntryName(key, HiddenMachine(), ::getpid(), tail);
}

std::string RandomHiddenTag() {
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string tag;
  for (int i = 0; i < 10; ++i) tag.push_back(kDigits[engine() % 36]);
  return tag;
}

bool ParseHiddenEntry(std::string_view name, HiddenEntry& entry) {
  if (name.size() < 2 || name.front() != '.') return false;
  std::string_view rest = name.substr(1);
  std::string_view last, owner;
  if (!TakeLast(rest, last)) return false;
  HiddenKind found;
  if (last == "link") {
    found = HiddenKind::Link;
  } else if (last == "tmp" || last == "work") {
    found = last == "tmp" ? HiddenKind::Temporary : HiddenKind::WorkFolder;
    std::string_view tag;
    if (!TakeLast(rest, tag) || tag.empty()) return false;
  } else {
    return false;
  }
  // What is left is "<key>.<machine>-<pid>", the key not empty.
  if (!TakeLast(rest, owner) || rest.empty()) return false;
  const std::size_t dash = owner.find('-');
  if (dash != kHiddenMachineDigits || !IsLowerHexDigits(owner.substr(0, dash)) || !AllDigits(owner.substr(dash + 1))) return false;
  const long pid = std::stol(std::string(owner.substr(dash + 1)));
  if (pid <= 0) return false;
  entry.key = std::string(rest);
  entry.machine = std::string(owner.substr(0, dash));
  entry.pid = pid;
  entry.kind = found;
  return true;
}

long HiddenEntryOwner(std::string_view name, HiddenKind* kind) {
  HiddenEntry entry;
  if (!ParseHiddenEntry(name, entry)) return 0;
  if (kind != nullptr) *kind = entry.kind;
  return entry.pid;
}

int SweepHiddenLeftovers(const fs::path& folder, std::string_view key, std::time_t now) {
  const fs::path at = HiddenFolderAt(folder);
  std::unordered_map<std::string, std::vector<std::string>> byKey;
  if (!ListHiddenEntries(at, byKey)) return 0;
  int removed = 0;
  for (const std::string& name : byKey[std::string(key)]) {
    HiddenEntry entry;
    if (ParseHiddenEntry(name, entry) && RemoveHiddenLeftover(at, name, entry, now)) ++removed;
  }
  return removed;
}

void NoteHiddenFolder(const fs::path& folder) {
  const std::string line = HiddenFolderText(folder);
  std::lock_guard<std::mutex> lock(g_runMutex);
  NoteFolderLocked(HiddenRun(), line);
}

int ReadyForHiddenEntries(const fs::path& folder, std::string_view key) {
  const std::string line = HiddenFolderText(folder);
  if (line.empty()) return 0;
  std::vector<std::string> names;
  {
    std::lock_guard<std::mutex> lock(g_runMutex);
    HiddenRunState& run = HiddenRun();
    auto listed = run.listed.find(line);
    if (listed == run.listed.end()) {
      listed = run.listed.emplace(line, std::unordered_map<std::string, std::vector<std::string>>{}).first;
      ListHiddenEntries(line, listed->second);
    }
    if (auto ofKey = listed->second.find(std::string(key)); ofKey != listed->second.end()) {
      names = std::move(ofKey->second);
      listed->second.erase(ofKey);
    }
    // Noted before the entry is made: a run killed right after making it has its note.
    NoteFolderLocked(run, line);
  }
  int removed = 0;
  const std::time_t now = std::time(nullptr);
  for (const std::string& name : names) {
    HiddenEntry entry;
    if (ParseHiddenEntry(name, entry) && RemoveHiddenLeftover(line, name, entry, now)) ++removed;
  }
  return removed;
}

int SweepFoldersOfEndedRuns() {
  const fs::path notes = NotesFolder();
  if (notes.empty()) return 0;
  // Only this machine's runs are judged: a note of another machine sharing the settings folder is
  // that machine's to sweep. A note of an earlier version (no machine in its name) names entries
  // of another rule, which are left as they are: the note goes once its run has ended.
  std::vector<std::pair<long, fs::path>> ended;
  if (DIR* dir = ::opendir(notes.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string_view name(entry->d_name);
      if (!name.ends_with(".folders")) continue;
      std::string_view stem = name.substr(0, name.size() - 8);
      bool ours = false;
      if (const std::size_t dash = stem.find('-'); dash != std::string_view::npos) {
        if (stem.substr(0, dash) != HiddenMachine()) continue;
        ours = true;
        stem = stem.substr(dash + 1);
      }
      if (!AllDigits(stem)) continue;
      const long pid = std::stol(std::string(stem));
      if (pid > 0 && !ProcessRuns(pid)) ended.emplace_back(ours ? pid : 0, notes / std::string(name));
    }
    ::closedir(dir);
  }
  int removed = 0;
  const std::time_t now = std::time(nullptr);
  for (const auto& [pid, note] : ended) {
    const int fd = pid == 0 ? -1 : ::open(note.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    std::string text;
    if (fd >= 0) {
      struct stat st {};
      if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (1 << 20)) {
        char buffer[8192];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
      }
      ::close(fd);
    }
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const fs::path folder = text.substr(start, end - start);
      if (!folder.is_absolute()) continue;
      // The ended run's own entries: of this machine and of its process id.
      std::unordered_map<std::string, std::vector<std::string>> byKey;
      if (!ListHiddenEntries(folder, byKey)) continue;
      for (const auto& [key, names] : byKey)
        for (const std::string& name : names) {
          HiddenEntry entry;
          if (ParseHiddenEntry(name, entry) && entry.machine == HiddenMachine() && entry.pid == pid &&
              RemoveHiddenLeftover(folder, name, entry, now))
            ++removed;
        }
    }
    ::unlink(note.c_str());
  }
  return removed;
}

}  // namespace dw::platform::files
