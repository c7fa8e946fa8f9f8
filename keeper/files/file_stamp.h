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
// same name: the times and the size still tell). Where the file system keeps the times to the
// whole second only (an SFTP share, FAT), another program's rewrite of the same size within the
// second of the stamp keeps all of that: the stamp of an opened file with such times also holds
// the digest of its bytes.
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
  bool digestKnown = false;  // the times were whole seconds and the bytes could be read
  uint64_t digest = 0;       // of the file's whole content then (FNV-1a)

  // The stamp of the file at `file` (through links), revalidated as above.
  static FileStamp Of(const std::filesystem::path& file);
  // The stamp of the open file `fd`, asked with a forced sync.
  static FileStamp OfDescriptor(int fd);
  // The same file state: every field above alike, and the digests where both have one (a stamp by
  // name of a file that could not be opened has none).
  bool operator==(const FileStamp& other) const;
};

}  // namespace dw
