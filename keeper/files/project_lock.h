#pragma once
// Who has a project open, and whether its file changed since it was read.
//
// A program that opens a project for writing leaves a lock file beside it, as office suites do:
// ".~lock.<file name>#", one line of UTF-8 "<user>,<host>,<process id>,<since>,<program>;". A
// second program (another DrainWright, the data manager) that finds the lock of a live holder
// tells the person who holds the project and offers what is safe; a lock whose process on this
// host has ended is stale and is taken over. The lock only tells: the file itself stays readable
// and writable to every program.
//
// The stamp of a file (its identity, size and time of change) taken when it was read shows at
// the save whether someone else wrote it since.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace dw {

struct LockHolder {
  std::wstring user;
  std::wstring host;
  long pid = 0;
  std::wstring since;    // "YYYY-MM-DD HH:MM", local time
  std::wstring program;  // the holding program's name

  // "DrainWright (user on host, since …)".
  std::wstring Describe() const;
};

// The lock file beside a project.
std::filesystem::path LockFileOf(const std::filesystem::path& project);

// The holder the lock beside `project` names, when there is a lock that is not this process's
// own and whose holder may still run (another host's holder is taken to run). False when there
// is none, or only a stale one.
bool FindLiveHolder(const std::filesystem::path& project, LockHolder& holder);

// This process's lock on one project: taken when the project is opened for writing or saved
// under a new name, released when it closes. The destructor releases it.
class CProjectLock {
 public:
  CProjectLock() = default;
  ~CProjectLock() { Release(); }
  CProjectLock(const CProjectLock&) = delete;
  CProjectLock& operator=(const CProjectLock&) = delete;

  // Writes the lock naming this process (over a stale one or this process's own); releases a
  // lock held on another project first. False (no lock held) when the folder takes no file:
  // the project is then used without one.
  bool Take(const std::filesystem::path& project, const std::wstring& program);
  // Removes the lock file when it is still this process's.
  void Release() noexcept;
  bool Holds() const noexcept { return !m_file.empty(); }
  const std::filesystem::path& File() const noexcept { return m_file; }

 private:
  std::filesystem::path m_file;
};

// A file's identity and state when it was read or written; empty (!valid) for a missing file.
struct FileStamp {
  bool valid = false;
  dev_t device = 0;
  ino_t inode = 0;
  int64_t size = 0;
  int64_t changedNs = 0;  // the time of the last change of the file's content (mtime)

  static FileStamp Of(const std::filesystem::path& file);
  bool operator==(const FileStamp&) const = default;
};

}  // namespace dw
