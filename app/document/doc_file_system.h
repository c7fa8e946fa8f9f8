#pragma once
// The file-system calls of the project document's saves, behind one seam so that tests can make
// any step fail (a full disk, a refused rename) or take its time (a slow disk while the document
// closes). The real calls are POSIX; a failure is an errno value, 0 success.
//
// The hooks are set before the document uses the seam and are then only read, from the
// user-interface thread and from the auto-save worker alike.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace dw::doc {

enum class FsStep {
  LockWait,    // the project save finds another save of the file under way and waits for it
  Check,       // the project save has checked that nobody changed the file (under the lock)
  CreateTemp,  // the auto-save worker's temporary file
  Write,       // bytes of a save or of an auto-save
  Sync,
  Rename,      // the auto-save commit
  Commit,      // the project save's new file made whole and named (through the atomic file)
  Backup,      // the old file readied for the ".bak" under a hidden name
  Replace,     // the project save's rename of its new file over the old one
  BackupName,  // the readied old file renamed over the ".bak", after the save's rename
};

class CDocFileSystem {
 public:
  virtual ~CDocFileSystem() = default;

  // errno to fail the step with (0: go on). Called before each step; may sleep (a slow disk).
  std::function<int(FsStep)> m_fault;

  // The step's injected failure, 0 when none.
  int Fault(FsStep step) const { return m_fault ? m_fault(step) : 0; }

  // open(2) with O_WRONLY|O_CREAT|O_EXCL|O_NOFOLLOW|O_CLOEXEC: the file must not exist yet, and
  // a symbolic link in its place is refused. fd, or -errno.
  int CreateExclusive(const std::filesystem::path& file, mode_t mode);
  // Writes everything; 0 or errno.
  int Write(int fd, std::string_view bytes);
  int Sync(int fd);
  int Close(int fd);
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  int SyncFolder(const std::filesystem::path& folder);
  int Unlink(const std::filesystem::path& file);
};

// The seam in force for the documents of the process (the real one unless a test installs its
// own); not owned.
CDocFileSystem& GetDocFileSystem();
void SetDocFileSystem(CDocFileSystem* fileSystem);

}  // namespace dw::doc
