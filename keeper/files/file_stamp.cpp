#include "keeper/files/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>

namespace dw {
namespace {

int64_t StampNs(const struct statx_timestamp& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

constexpr unsigned kStampMask = STATX_TYPE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_CTIME;

FileStamp StampOfStatx(int dir, const char* name, int flags) {
  FileStamp stamp;
  struct statx st {};
  int result;
  do {
    result = ::statx(dir, name, flags | AT_STATX_FORCE_SYNC, kStampMask, &st);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // A kernel without statx: the descriptor's status (still revalidated by the open).
    if (errno != ENOSYS || dir < 0 || *name != '\0') return stamp;
    struct stat plain {};
    if (::fstat(dir, &plain) != 0 || !S_ISREG(plain.st_mode)) return stamp;
    stamp.valid = true;
    stamp.device = plain.st_dev;
    stamp.inode = plain.st_ino;
    stamp.size = static_cast<int64_t>(plain.st_size);
    stamp.changedNs = static_cast<int64_t>(plain.st_mtim.tv_sec) * 1000000000 + plain.st_mtim.tv_nsec;
    stamp.statusNs = static_cast<int64_t>(plain.st_ctim.tv_sec) * 1000000000 + plain.st_ctim.tv_nsec;
    return stamp;
  }
  if (!S_ISREG(st.stx_mode)) return stamp;
  stamp.valid = true;
  stamp.device = makedev(st.stx_dev_major, st.stx_dev_minor);
  stamp.inode = static_cast<ino_t>(st.stx_ino);
  stamp.size = static_cast<int64_t>(st.stx_size);
  stamp.changedNs = StampNs(st.stx_mtime);
  stamp.statusNs = StampNs(st.stx_ctime);
  return stamp;
}

}  // namespace

FileStamp FileStamp::OfDescriptor(int fd) {
  if (fd < 0) return {};
  return StampOfStatx(fd, "", AT_EMPTY_PATH);
}

FileStamp FileStamp::Of(const std::filesystem::path& file) {
  // Without waiting: a named pipe at the name opens at once (and has no stamp).
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) {
    const FileStamp stamp = OfDescriptor(fd);
    ::close(fd);
    return stamp;
  }
  // A file this account may replace but not read: by name, still with the forced sync.
  if (errno != EACCES && errno != EPERM) return {};
  return StampOfStatx(AT_FDCWD, file.c_str(), 0);
}

}  // namespace dw
