/*
 * Classifies what stands at a path and hands out a descriptor only for a regular file. OpenInput
 * judges the path by stat, opens it, then judges the descriptor by fstat, since the name may point
 * elsewhere by then. ReadInput builds on it, draining the descriptor and closing it.
 */
#include "platform/files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace dw::platform::files {

InputKind InputKindOfMode(unsigned mode) {
  if (S_ISREG(mode)) return InputKind::Regular;
  if (S_ISDIR(mode)) return InputKind::Folder;
  if (S_ISFIFO(mode)) return InputKind::NamedPipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return InputKind::Device;
  if (S_ISSOCK(mode)) return InputKind::Socket;
  return InputKind::Other;
}

InputOpen OpenInput(const std::filesystem::path& path) {
  InputOpen result;
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) {
    result.error = errno;
    // ENOTDIR counts as missing too: "a.txt/b" where a.txt is a plain file. Other failures, such
    // as EACCES on a parent folder, give Other.
    result.kind = errno == ENOENT || errno == ENOTDIR ? InputKind::Missing : InputKind::Other;
    return result;
  }
  result.kind = InputKindOfMode(before.st_mode);
  // A device is not even opened: opening some has effects of its own (a tape rewinds).
  if (result.kind != InputKind::Regular) return result;
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  // Where the open fails with EACCES, kind stays Regular, so error alone tells the refusal.
  if (fd < 0) {
    result.error = errno;
    if (result.error == ENXIO) result.kind = InputKind::Socket;  // swapped for a socket meanwhile
    return result;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    result.error = errno;
    ::close(fd);
    return result;
  }
  result.kind = InputKindOfMode(opened.st_mode);
  if (result.kind != InputKind::Regular) {
    ::close(fd);
    return result;
  }
  // Reads of a regular file never wait; the flag only kept the open from waiting.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  result.fd = fd;
  return result;
}

bool ReadInput(const std::filesystem::path& path, std::string& bytes, InputOpen& result) {
  result = OpenInput(path);
  // A refusal by kind leaves error at 0, so callers must look at kind as well.
  if (result.fd < 0) return false;
  // Gathered apart from bytes, so a read failing midway leaves the caller's string untouched.
  std::string read;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(result.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = errno;
      break;
    }
    if (n == 0) break;
    read.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(result.fd);
  result.fd = -1;
  if (result.error != 0) return false;
  bytes = std::move(read);
  return true;
}

}  // namespace dw::platform::files
