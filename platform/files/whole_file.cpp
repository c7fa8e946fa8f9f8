#include "platform/files/whole_file.h"

#include "platform/files/file_rules.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "platform/files/hidden_files.h"

namespace dw::platform::files {

namespace {

// A new hidden file beside the target, made exclusively; its descriptor, or -1 with errno.
int MakeBeside(const std::filesystem::path& target, std::filesystem::path& made, unsigned mode) {
  static std::atomic<unsigned> serial{0};
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const std::string key = HiddenKeyOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    made = HiddenEntryPath(folder, key, "w" + std::to_string(serial++), HiddenKind::Temporary);
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || (errno != EEXIST && errno != EINTR)) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

namespace {

int Replace(const std::filesystem::path& target, std::string_view bytes, unsigned mode, bool modeAsGiven,
            const FileRules* given) {
  struct stat standing {};
  const bool stands = ::lstat(target.c_str(), &standing) == 0;
  if (stands && S_ISDIR(standing.st_mode)) return EISDIR;
  if (stands && (S_ISCHR(standing.st_mode) || S_ISBLK(standing.st_mode))) return ENODEV;
  // A file the person marked read-only (no write bit), or one this account may not write, is not
  // replaced behind its back: the folder's permission alone would let the rename do it.
  if (stands && S_ISREG(standing.st_mode) &&
      ((standing.st_mode & 0222) == 0 || (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0 && errno == EACCES)))
    return EACCES;
  const FileRules rules = given != nullptr ? *given : stands && S_ISREG(standing.st_mode) ? RulesAt(target, false) : FileRules{};
  std::filesystem::path made;
  const int fd = MakeBeside(target, made, mode);
  if (fd < 0) return errno;
  int error = 0;
  for (std::size_t done = 0; done < bytes.size() && error == 0;) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  // The replaced file's group, ACL and mode; a new file keeps what the folder and the umask gave.
  // One that would end more open than the file it replaces does not take its place.
  if (error == 0 && GiveRules(fd, rules, RulesUse::Replacing).moreOpen) error = EPERM;
  if (error == 0 && modeAsGiven && ::fchmod(fd, mode & 07777) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(made.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(made.c_str());
  return error;
}

// A log under its hidden name until its first bytes are written: only then does it take the
// log's name, so that the earlier log stands until there is something to replace it with (a run
// that writes nothing leaves it as it was).
struct NewLog {
  int fd = -1;
  std::filesystem::path made;
  std::filesystem::path target;
  bool named = false;

  static ssize_t Write(void* cookie, const char* bytes, std::size_t size) {
    auto* log = static_cast<NewLog*>(cookie);
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::write(log->fd, bytes + done, size - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return done > 0 ? static_cast<ssize_t>(done) : -1;
      done += static_cast<std::size_t>(n);
    }
    if (!log->named) {
      if (::rename(log->made.c_str(), log->target.c_str()) != 0) return -1;
      log->named = true;
    }
    return static_cast<ssize_t>(done);
  }
  static int Close(void* cookie) {
    auto* log = static_cast<NewLog*>(cookie);
    if (!log->named) ::unlink(log->made.c_str());
    const int result = log->fd >= 0 ? ::close(log->fd) : 0;
    delete log;
    return result;
  }
};

}  // namespace

int ReplaceWholeFile(const std::filesystem::path& target, std::string_view bytes, unsigned mode) {
  return Replace(target, bytes, mode, false, nullptr);
}

int ReplaceWholeFileKeeping(const std::filesystem::path& target, std::string_view bytes, const FileRules& rules) {
  return Replace(target, bytes, 0666, false, &rules);
}

int ReplaceWholeFileWithMode(const std::filesystem::path& target, std::string_view bytes, unsigned mode) {
  return Replace(target, bytes, mode, true, nullptr);
}

std::FILE* OpenNewFileAt(const std::filesystem::path& target) {
  struct stat standing {};
  const bool stands = ::lstat(target.c_str(), &standing) == 0;
  if (stands && S_ISDIR(standing.st_mode)) {
    errno = EISDIR;
    return nullptr;
  }
  if (stands && S_ISCHR(standing.st_mode)) {
    const int device = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (device < 0) return nullptr;
    std::FILE* stream = ::fdopen(device, "wb");
    if (stream == nullptr) ::close(device);
    return stream;
  }
  if (stands && S_ISBLK(standing.st_mode)) {
    errno = ENODEV;
    return nullptr;
  }
  const FileRules rules = stands && S_ISREG(standing.st_mode) ? RulesAt(target, false) : FileRules{};
  auto* log = new NewLog;
  log->target = target;
  log->fd = MakeBeside(target, log->made, 0666);
  if (log->fd < 0) {
    delete log;
    return nullptr;
  }
  if (GiveRules(log->fd, rules, RulesUse::Replacing).moreOpen) {
    // More open than the log it would replace: it does not take its place.
    NewLog::Close(log);
    errno = EPERM;
    return nullptr;
  }
  const cookie_io_functions_t functions{nullptr, &NewLog::Write, nullptr, &NewLog::Close};
  std::FILE* stream = ::fopencookie(log, "wb", functions);
  if (stream == nullptr) {
    const int error = errno;
    NewLog::Close(log);
    errno = error;
  }
  return stream;
}

}  // namespace dw::platform::files
