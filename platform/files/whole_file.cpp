#include "platform/files/whole_file.h"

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
  // The visible name shortened where it must leave room for the rest within a file name.
  std::string name = target.filename().native().substr(0, 200);
  ReadyForHiddenEntries(folder);
  for (int attempt = 0; attempt < 100; ++attempt) {
    made = folder / ("." + name + "." + std::to_string(::getpid()) + ".w" + std::to_string(serial++) + ".tmp");
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || (errno != EEXIST && errno != EINTR)) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

int ReplaceWholeFile(const std::filesystem::path& target, std::string_view bytes, unsigned mode) {
  struct stat standing {};
  const bool stands = ::lstat(target.c_str(), &standing) == 0;
  if (stands && S_ISDIR(standing.st_mode)) return EISDIR;
  if (stands && (S_ISCHR(standing.st_mode) || S_ISBLK(standing.st_mode))) return ENODEV;
  std::filesystem::path made;
  const int fd = MakeBeside(target, made, mode);
  if (fd < 0) return errno;
  int error = 0;
  for (std::size_t done = 0; done < bytes.size() && error == 0;) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (error == 0 && stands && S_ISREG(standing.st_mode)) ::fchmod(fd, standing.st_mode & 07777);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(made.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(made.c_str());
  return error;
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
  std::filesystem::path made;
  const int fd = MakeBeside(target, made, 0666);
  if (fd < 0) return nullptr;
  if (::rename(made.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(made.c_str());
    errno = error;
    return nullptr;
  }
  std::FILE* stream = ::fdopen(fd, "wb");
  if (stream == nullptr) {
    const int error = errno;
    ::close(fd);
    errno = error;
  }
  return stream;
}

}  // namespace dw::platform::files
