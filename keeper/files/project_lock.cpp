#include "keeper/files/project_lock.h"

#include "keeper/files/file_names.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <sstream>
#include <vector>

#include "keeper/files/xml/file_strings.h"
#include "platform/sysinfo/machine_key.h"
#include "platform/text/codepage.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

// Only so much of a lock is read: a holder's line is far shorter.
constexpr std::size_t kLockReadLimit = 1 << 18;
constexpr std::size_t kFieldLimit = 256;

std::string LockHostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "localhost";
  return name;
}

std::string LockUserName() {
  if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_name != nullptr)
    return entry->pw_name;
  if (const char* user = std::getenv("USER")) return user;
  return std::to_string(::geteuid());
}

std::string LockNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = {};
  if (::localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// A small file of /proc read whole (a few hundred bytes); empty when it can't be read.
std::string ReadProcText(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text(4096, '\0');
  const ssize_t got = ::read(fd, text.data(), text.size());
  ::close(fd);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

// This machine's boot id: another after every start of the machine.
const std::string& BootId() {
  static const std::string id = [] {
    std::string text = ReadProcText("/proc/sys/kernel/random/boot_id");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }();
  return id;
}

bool ParseTicks(std::string_view text, uint64_t& value) {
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  value = 0;
  for (char c : text) value = value * 10 + static_cast<uint64_t>(c - '0');
  return true;
}

// When the process started, in clock ticks after the boot (field 22 of its stat); 0 when it
// can't be read (the process has gone, or there is no /proc).
uint64_t ProcessStart(long pid) {
  const std::string stat = ReadProcText(("/proc/" + std::to_string(pid) + "/stat").c_str());
  // The command's name, in parentheses, may hold spaces and parentheses of its own.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  // Fields 3 (the state) to 22.
  for (int number = 3; number <= 22; ++number)
    if (!(fields >> field)) return 0;
  uint64_t ticks = 0;
  return ParseTicks(field, ticks) ? ticks : 0;
}

// Read again in a child made by fork, which has a start of its own.
uint64_t OwnStart() {
  static pid_t self = 0;
  static uint64_t start = 0;
  if (const pid_t now = ::getpid(); now != self) {
    start = ProcessStart(now);
    self = now;
  }
  return start;
}

// A field of the lock line holds no separator: commas and semicolons become spaces.
std::string LockField(std::string text) {
  for (char& c : text)
    if (c == ',' || c == ';' || c == '\n' || c == '\r') c = ' ';
  return text;
}

std::string OwnLine(const std::wstring& program) {
  return LockField(LockUserName()) + "," + LockField(LockHostName()) + "," + std::to_string(::getpid()) + "," +
         LockField(LockNow()) + "," + LockField(platform::text::ToUtf8(program)) + "," + LockField(BootId()) + "," +
         std::to_string(OwnStart()) + "," + platform::sysinfo::MachineKey() + ";\n";
}

LockNameKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return LockNameKind::File;
  if (S_ISLNK(mode)) return LockNameKind::Link;
  if (S_ISFIFO(mode)) return LockNameKind::Fifo;
  if (S_ISDIR(mode)) return LockNameKind::Folder;
  return LockNameKind::Other;
}

// What stands at the lock's name, and the first bytes of a regular file there. Nothing but a
// regular file is opened, and that without following a link and without waiting.
struct LockBytes {
  LockNameKind kind = LockNameKind::Nothing;
  bool readable = false;
  std::string bytes;
  int error = 0;  // a regular file that could not be read: the errno of its open or read
  dev_t device = 0;
  ino_t inode = 0;
  uid_t owner = 0;

  // Whether `other` read the same lock: the same file, and the same bytes where both were read.
  bool Same(const LockBytes& other) const {
    return kind == LockNameKind::File && other.kind == kind && device == other.device && inode == other.inode &&
           readable == other.readable && bytes == other.bytes;
  }
};

LockBytes ReadLockName(const fs::path& file) {
  LockBytes read;
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return read;
  read.kind = KindOfMode(st.st_mode);
  read.device = st.st_dev;
  read.inode = st.st_ino;
  read.owner = st.st_uid;
  if (read.kind != LockNameKind::File) return read;
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) read.kind = LockNameKind::Nothing;
    if (errno == ELOOP) read.kind = LockNameKind::Link;  // replaced by a link meanwhile
    read.error = errno;
    return read;
  }
  // What was opened may have replaced what was looked at.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    read.kind = KindOfMode(st.st_mode);
    ::close(fd);
    return read;
  }
  read.bytes.resize(kLockReadLimit);
  std::size_t have = 0;
  while (have < read.bytes.size()) {
    const ssize_t got = ::read(fd, read.bytes.data() + have, read.bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) read.error = errno;
    if (got <= 0) break;
    have += static_cast<std::size_t>(got);
  }
  ::close(fd);
  read.bytes.resize(read.error == 0 ? have : 0);
  read.readable = read.error == 0;
  return read;
}

// The holder a lock's bytes name: false when its first line holds fewer than five fields.
bool ParseLockLine(std::string_view bytes, LockHolder& holder) {
  std::string line(bytes.substr(0, bytes.find('\n')));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!line.empty() && line.back() == ';') line.pop_back();
  std::vector<std::string> fields;
  std::stringstream parts(line);
  for (std::string field; std::getline(parts, field, ',');) {
    if (field.size() > kFieldLimit) field.resize(kFieldLimit);
    fields.push_back(field);
  }
  if (fields.size() < 5) return false;
  holder = LockHolder{};
  holder.user = platform::text::FromUtf8(fields[0]);
  holder.host = platform::text::FromUtf8(fields[1]);
  holder.pid = ParseLockPid(fields[2]);
  holder.since = platform::text::FromUtf8(fields[3]);
  holder.program = platform::text::FromUtf8(fields[4]);
  // The fields a lock of this version adds; a value of another form is not known.
  if (fields.size() > 5 && fields[5].size() <= 64 && fields[5].find_first_not_of("0123456789abcdefABCDEF-") == std::string::npos)
    holder.boot = fields[5];
  if (fields.size() > 6 && !ParseTicks(fields[6], holder.started)) holder.started = 0;
  if (fields.size() > 7 && fields[7].size() == 32 && fields[7].find_first_not_of("0123456789abcdef") == std::string::npos)
    holder.machine = fields[7];
  return true;
}

// The name of the account `uid`, or the number where the system knows no name for it.
std::wstring AccountName(uid_t uid) {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr)
    return platform::text::FromUtf8(found->pw_name);
  return std::to_wstring(uid);
}

bool LockProcessRuns(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// Whether a holder of this machine still runs; one of another machine, or of a machine the lock
// doesn't tell, can't be told.
LockState StateOf(const LockHolder& holder) {
  if (MachineOfLock(holder) != LockMachine::This) return LockState::Unverified;
  if (holder.pid <= 0) return LockState::Free;
  // The machine has started again since the lock was made: no process of it runs.
  if (!holder.boot.empty() && !BootId().empty() && holder.boot != BootId()) return LockState::Free;
  if (holder.pid == ::getpid() && (holder.started == 0 || holder.started == OwnStart())) return LockState::Free;
  if (!LockProcessRuns(holder.pid)) return LockState::Free;
  // A lock of an earlier version tells neither the boot nor the start: the process that has the
  // id now (process 1 after every start of the machine) may be another program. Whether the
  // holder runs can't be told.
  if (holder.boot.empty()) return LockState::Unverified;
  // Another process has the id now.
  if (holder.started != 0) {
    const uint64_t start = ProcessStart(holder.pid);
    if (start != 0 && start != holder.started) return LockState::Free;
  }
  return LockState::Live;
}

LockFinding FindingOf(const fs::path& file, const LockBytes& read) {
  LockFinding finding;
  finding.file = file;
  finding.kind = read.kind;
  if (read.kind == LockNameKind::Nothing) return finding;
  if (read.kind != LockNameKind::File) {
    finding.state = LockState::NotALock;
    return finding;
  }
  finding.owner = AccountName(read.owner);
  if (!read.readable) {
    // A lock that can't be read (another account's this one may not read, a failing disk):
    // whether its program runs can't be told, and nothing of it is taken for a holder's.
    finding.state = LockState::Unverified;
    finding.readError = read.error != 0 ? read.error : EIO;
    finding.holder.user = finding.holder.host = finding.holder.since = L"?";
    finding.holder.program = platform::text::FromUtf8(file.filename().string());
    return finding;
  }
  // Bytes of no holder's form are no one's lock.
  if (!ParseLockLine(read.bytes, finding.holder)) return finding;
  finding.state = StateOf(finding.holder);
  return finding;
}

// The lock file made with its whole line at once, never over anything at the name (a link, even
// a dangling one, included): an unnamed file written and then linked in, where the file system
// has them; else made exclusively under the name and written. 0 or the errno.
int CreateLockFile(const fs::path& file, const std::string& line) {
  auto writeAll = [&](int fd) {
    std::size_t done = 0;
    while (done < line.size()) {
      const ssize_t put = ::write(fd, line.data() + done, line.size() - done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return put < 0 ? errno : EIO;
      done += static_cast<std::size_t>(put);
    }
    return 0;
  };
  // Everyone who may read the folder reads the holder's line, whatever the umask took away. A
  // file system that keeps no modes (FAT: ENOSYS through FUSE, EPERM from the kernel's) has no
  // umask to undo: its files are as readable as it makes them.
  auto Readable = [](int fd) {
    if (::fchmod(fd, 0644) == 0) return 0;
    const int error = errno;
    return error == ENOSYS || error == EPERM || error == EOPNOTSUPP ? 0 : error;
  };
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (const int fd = ::open(folder.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0644); fd >= 0) {
    int error = Readable(fd);
    if (error == 0) error = writeAll(fd);
    if (error == 0) {
      const std::string self = "/proc/self/fd/" + std::to_string(fd);
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) != 0) error = errno;
    }
    ::close(fd);
    // Without /proc the unnamed file can't be named: the named form below.
    if (error != ENOENT) return error;
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    return errno;
  }
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  int error = Readable(fd);
  if (error == 0) error = writeAll(fd);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(file.c_str());
  return error;
}

// Who may replace the lock at one name, for the moment of the check and the replace: an flock on
// a side file beside the lock (".~lock.<name>#take"), so that of any number of programs that
// judged the same lock stale, one replaces it and the others see its new lock. The side file is
// removed by the holder before it lets go; one that was waiting finds its file no longer at the
// name and opens the new one. A program that ends while it holds the flock leaves the side file
// (harmless) and lets go of the flock with its end. Where the file system takes no flock the
// guard is not had (Held() false) and the exclusive make alone decides.
class CTakeOverGuard {
 public:
  explicit CTakeOverGuard(const fs::path& lock) : m_file(SideNameOf(lock)) {
    // A holder keeps the flock only for a check and a replace: a program that keeps it longer
    // is waited for only so long.
    for (int attempt = 0; attempt < 2000 && m_fd < 0 && m_error == 0; ++attempt) {
      const int fd = OpenSide();
      if (fd < 0) {
        m_error = errno;
        break;
      }
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK || error == EINTR) {
          ::usleep(1000);
          continue;
        }
        m_error = error;
        break;
      }
      // Still the file at the side name (not one a holder removed before letting go)?
      struct stat opened {}, named {};
      if (::fstat(fd, &opened) == 0 && ::lstat(m_file.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
          opened.st_ino == named.st_ino) {
        m_fd = fd;
        break;
      }
      ::close(fd);
    }
    if (m_fd < 0 && m_error == 0) m_error = EWOULDBLOCK;
  }
  ~CTakeOverGuard() {
    if (m_fd < 0) return;
    ::unlink(m_file.c_str());
    ::close(m_fd);
  }
  CTakeOverGuard(const CTakeOverGuard&) = delete;
  CTakeOverGuard& operator=(const CTakeOverGuard&) = delete;

  bool Held() const noexcept { return m_fd >= 0; }
  // Why the guard is not held: the system's errno; EWOULDBLOCK after the wait.
  int Error() const noexcept { return m_error; }
  // Whether the file system has no flock for this folder (the guard is then done without).
  bool Unsupported() const noexcept { return m_error == ENOLCK || m_error == EOPNOTSUPP || m_error == EINVAL; }
  const fs::path& File() const noexcept { return m_file; }

  static fs::path SideNameOf(const fs::path& lock) {
    return lock.parent_path() / FitFileName(lock.filename().native() + "take", kNameMaxBytes);
  }

 private:
  // The side file, a regular file only, never through a link nor waited on; opened for writing
  // where it may be (a shared folder's flock asks for it), else for reading.
  int OpenSide() const {
    constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(m_file.c_str(), O_RDWR | kFlags, 0666);
    if (fd < 0 && errno == EACCES) fd = ::open(m_file.c_str(), O_RDONLY | kFlags, 0666);
    // A sticky folder under fs.protected_regular refuses O_CREAT on another account's file
    // that stands there already: it is opened as it stands.
    for (const int access : {O_RDWR, O_RDONLY})
      if (fd < 0 && errno == EACCES) fd = ::open(m_file.c_str(), access | (kFlags & ~O_CREAT));
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      errno = ELOOP;
      return -1;
    }
    // Every user of the folder takes it: the umask doesn't decide who may.
    if (st.st_uid == ::geteuid() && (st.st_mode & 0777) != 0666) ::fchmod(fd, 0666);
    return fd;
  }

  fs::path m_file;
  int m_fd = -1;
  int m_error = 0;
};

}  // namespace

std::wstring AccountNameOf(uid_t uid) { return AccountName(uid); }

LockMachine MachineOfLock(const LockHolder& holder) {
  if (!holder.machine.empty())
    return holder.machine == platform::sysinfo::MachineKey() ? LockMachine::This : LockMachine::Other;
  // A boot id is drawn anew at every start of every machine: one that is this machine's present
  // boot tells this machine whatever the host's name.
  if (!holder.boot.empty() && !BootId().empty() && holder.boot == BootId()) return LockMachine::This;
  return platform::text::ToUtf8(holder.host) == LockHostName() ? LockMachine::Unknown : LockMachine::Other;
}

bool LockOfThisMachine(const LockHolder& holder) { return MachineOfLock(holder) == LockMachine::This; }

long ParseLockPid(std::string_view text) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  uint64_t value = 0;
  for (char c : text) value = value * 10 + static_cast<uint64_t>(c - '0');
  // A process id is a positive pid_t: anything beyond would wrap to another process, or to -1
  // (every process) in kill.
  if (value == 0 || value > static_cast<uint64_t>(INT_MAX)) return 0;
  return static_cast<long>(value);
}

std::wstring LockNameKindText(LockNameKind kind) {
  switch (kind) {
    case LockNameKind::Link: return xml::LoadFileString(xml::kIdsKindLink);
    case LockNameKind::Fifo: return xml::LoadFileString(xml::kIdsKindFifo);
    case LockNameKind::Folder: return xml::LoadFileString(xml::kIdsKindFolder);
    default: return xml::LoadFileString(xml::kIdsKindOther);
  }
}

std::wstring LockHolder::Describe() const {
  return program + L" (" + user + L"@" + host + L", " + since + L")";
}

fs::path ProjectFileOf(const fs::path& project) {
  std::error_code error;
  fs::path absolute = fs::absolute(project, error);
  if (error) absolute = project;
  const fs::path real = fs::weakly_canonical(absolute, error);
  return error || real.empty() ? absolute.lexically_normal() : real;
}

fs::path LockFileOf(const fs::path& project) {
  const fs::path file = ProjectFileOf(project);
  const std::string name = file.filename().native();
  std::string lock = ".~lock." + name + "#";
  // A name too long for the lock's: its first 200 bytes, "~" and 16 hex digits of a hash of the
  // whole name (FitFileName).
  if (lock.size() > kNameMaxBytes) lock = ".~lock." + FitFileName(name, 200 + 17) + "#";
  return file.parent_path() / lock;
}

LockFinding InspectLock(const fs::path& project) {
  const fs::path file = LockFileOf(project);
  return FindingOf(file, ReadLockName(file));
}

bool FindLiveHolder(const fs::path& project, LockHolder& holder) {
  const LockFinding finding = InspectLock(project);
  if (finding.state != LockState::Live && finding.state != LockState::Unverified) return false;
  holder = finding.holder;
  return true;
}

CProjectLock::CProjectLock(CProjectLock&& other) noexcept
    : m_file(std::move(other.m_file)),
      m_line(std::move(other.m_line)),
      m_project(std::move(other.m_project)),
      m_program(std::move(other.m_program)) {
  other.m_file.clear();
  other.m_line.clear();
  other.m_project.clear();
  other.m_program.clear();
}

CProjectLock& CProjectLock::operator=(CProjectLock&& other) noexcept {
  if (this == &other) return *this;
  // The same lock taken again (the project opened anew) stays: only the older claim goes.
  if (m_file == other.m_file) {
    m_file.clear();
  } else {
    Release();
  }
  m_file = std::move(other.m_file);
  m_line = std::move(other.m_line);
  m_project = std::move(other.m_project);
  m_program = std::move(other.m_program);
  other.m_file.clear();
  other.m_line.clear();
  other.m_project.clear();
  other.m_program.clear();
  return *this;
}

LockTake CProjectLock::Take(const fs::path& project, const std::wstring& program, bool overUnverified) {
  Release();
  LockTake take;
  const fs::path file = LockFileOf(project);
  take.finding.file = file;
  const std::string line = OwnLine(program);
  // A lock judged stale is replaced under the take-over guard, after a second look that it is
  // still the lock judged: of any number of programs that judged it, one replaces it; the others
  // find the new lock and judge that. The exclusive make decides against a program that finds
  // the name free.
  for (int attempt = 0; attempt < 8; ++attempt) {
    int error = CreateLockFile(file, line);
    if (error == EEXIST) {
      const LockBytes read = ReadLockName(file);
      take.finding = FindingOf(file, read);
      switch (take.finding.state) {
        case LockState::NotALock:
          take.outcome = LockTake::NotALock;
          return take;
        case LockState::Live:
          take.outcome = LockTake::Held;
          return take;
        case LockState::Unverified:
          // A lock that can't be read may be a running program's: it is never replaced.
          if (!overUnverified || take.finding.readError != 0) {
            take.outcome = LockTake::Held;
            return take;
          }
          break;
        case LockState::Free:
          break;
      }
      if (read.kind == LockNameKind::Nothing) continue;  // gone meanwhile
      const CTakeOverGuard guard(file);
      if (!guard.Held() && !guard.Unsupported()) {
        // A link or a pipe at the side file's name: it is not touched, and the lock not taken over.
        if (guard.Error() == ELOOP) {
          take.outcome = LockTake::NotALock;
          take.finding.state = LockState::NotALock;
          take.finding.file = guard.File();
          take.finding.kind = KindOfMode([&] {
            struct stat st {};
            return ::lstat(guard.File().c_str(), &st) == 0 ? st.st_mode : mode_t{S_IFLNK};
          }());
          return take;
        }
        take.outcome = LockTake::Refused;
        take.error = guard.Error();
        return take;
      }
      // Only the lock that was judged goes: another program may have replaced it meanwhile.
      if (!ReadLockName(file).Same(read)) continue;
      if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        // Stale, and kept by the folder's rules: a sticky folder keeps another account's file
        // from all but its owner and the folder's, a folder this account may not write keeps
        // every file.
        take.outcome = LockTake::StaleKept;
        take.error = errno;
        struct stat folder {};
        if (::stat(file.parent_path().c_str(), &folder) == 0) {
          take.sticky = (folder.st_mode & S_ISVTX) != 0;
          take.folderOwner = AccountName(folder.st_uid);
        }
        return take;
      }
      error = CreateLockFile(file, line);
      if (error == EEXIST) continue;  // a program that found the name free was first
    }
    if (error == 0) {
      m_file = file;
      m_line = line;
      m_project = project;
      m_program = program;
      take.outcome = LockTake::Taken;
      return take;
    }
    take.outcome = LockTake::Refused;
    take.error = error;
    return take;
  }
  take.outcome = LockTake::Held;
  return take;
}

bool CProjectLock::IsFor(const fs::path& project) const {
  return !m_project.empty() && LockFileOf(m_project) == LockFileOf(project);
}

bool CProjectLock::StillOwn() const {
  if (m_file.empty()) return false;
  const LockBytes read = ReadLockName(m_file);
  return read.kind == LockNameKind::File && read.readable && read.bytes == m_line;
}

LockCheck CProjectLock::Check() {
  LockCheck check;
  if (m_project.empty()) return check;
  if (StillOwn()) {
    check.outcome = LockCheck::Held;
    return check;
  }
  // Taken over by another program (or removed): taken back when it is free again.
  const fs::path project = m_project;
  const std::wstring program = m_program;
  const bool held = !m_file.empty();
  m_file.clear();
  m_line.clear();
  check.take = Take(project, program);
  // The project stays this program's to take back at the next check.
  m_project = project;
  m_program = program;
  check.outcome = check.take ? LockCheck::TakenBack : LockCheck::NoneHeld;
  check.lost = held && !check.take;
  return check;
}

void CProjectLock::Release() noexcept {
  m_project.clear();
  m_program.clear();
  if (m_file.empty()) return;
  // Another program may have taken it over (seen ours as stale): only our own line is removed.
  try {
    if (StillOwn()) ::unlink(m_file.c_str());
  } catch (...) {
  }
  m_file.clear();
  m_line.clear();
}

}  // namespace dw
