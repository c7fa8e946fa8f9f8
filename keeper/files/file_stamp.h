#pragma once
// A file's identity and state when it was read or written, to tell at a save whether someone
// else wrote it since.
//
// A network client answers a plain stat by name from its attribute cache (seconds old: another
// machine's save within that window is not seen), so the stamp is always taken as the client
// must answer afresh: the file is opened (a new open makes the client revalidate what it holds of
// the file, close-to-open) and its descriptor asked with a forced sync (statx with
// AT_STATX_FORCE_SYNC), by name with the forced sync only where the file can't be opened. The
// stamp holds the size, the modification time to the nanosecond and the change time (a
// rewrite within the same second with the same size still changes one of them), and the device
// and inode (which a file system that numbers its files by path keeps for another file put at the
// same name: the times and the size still tell).
#include <sys/types.h>

#include <cstdint>
#include <filesystem>

namespace dw {

struct FileStamp {
  bool valid = false;  // false: no regular file
  dev_t device = 0;
  ino_t inode = 0;
  int64_t size = 0;
  int64_t changedNs = 0;  // the time of the last change of the file's content (mtime)
  int64_t statusNs = 0;   // the time of the last change of the file's inode (ctime)

  // The stamp of the file at `file` (through links), revalidated as above.
  static FileStamp Of(const std::filesystem::path& file);
  // The stamp of the open file `fd`, asked with a forced sync.
  static FileStamp OfDescriptor(int fd);
  bool operator==(const FileStamp&) const = default;
};

}  // namespace dw
