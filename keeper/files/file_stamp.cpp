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

// The digest (FNV-1a, 64 bits) of the whole content of the open file `fd`, read from its start
// without moving its offset; false when it could not be read.
bool ContentDigestOf(int fd, uint64_t& digest) {
  digest = 1469598103934665603ull;
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    for (ssize_t i = 0; i < got; ++i) digest = (digest ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
    at += got;
  }
}

}  // namespace

FileStamp FileStamp::OfDescriptor(int fd) {
  if (fd < 0) return {};
  FileStamp stamp = StampOfStatx(fd, "", AT_EMPTY_PATH);
  // Times of whole seconds: the bytes tell a rewrite within the second.
  if (stamp.valid && stamp.changedNs % 1000000000 == 0 && stamp.statusNs % 1000000000 == 0)
    stamp.digestKnown = ContentDigestOf(fd, stamp.digest);
  return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const {
  return valid == other.valid && device == other.device && inode == other.inode && size == other.size &&
         changedNs == other.changedNs && statusNs == other.statusNs &&
         (!digestKnown || !other.digestKnown || digest == other.digest);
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
