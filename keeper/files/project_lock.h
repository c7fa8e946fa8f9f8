#pragma once
// Who has a project open, and whether its file changed since it was read.
//
// A program that opens a project for writing leaves a lock file beside it, as office suites do:
// ".~lock.<file name>#", one line of UTF-8
//   "<user>,<host>,<process id>,<since>,<program>,<boot id>,<process start>,<machine>;"
// <machine> is the machine's key (platform/sysinfo/machine_key.h: of its machine id), the host
// name being only for people: two machines may share a host name (a default or cloned one). Locks
// of earlier versions end after the program (five fields) or after the process start (seven),
// and are read as well. A second program (another DrainWright, the data manager) that finds the
// lock of a live holder tells the person who holds the project and offers what is safe; a lock
// of this machine whose process has ended (or whose machine has started again since, or whose
// process id another process now has) is stale and is taken over. A holder of another machine
// can't be checked from here: it is named, and the person may take the lock over. A lock of an
// earlier version is of this machine only when it names this machine's present boot; else,
// with this host's name or of a running process (the id may be another program's now), it can't
// be checked either and is told so. Any number of programs that take over one stale lock at once
// leave one owner (see CProjectLock::Take). The lock only tells: the file itself stays readable
// and writable to every program.
//
// The lock is the file the project is, not the name by which it was opened: a project opened
// through a link, or through another path to its folder, has the lock beside the file itself. A
// name too long for ".~lock.<name>#" to fit (the file system takes 255 bytes) has the short form
// ".~lock.<the name's first 200 bytes>~<16 hex digits of the whole name's hash>#".
//
// The lock is only ever a regular file of its own: it is made exclusively with its whole line in
// it, read without following a link and without waiting (a named pipe is never opened), and
// removed only while it still holds this process's own line. A link, a named pipe, a folder or
// any other kind of file at the lock's name is neither read nor written: the project can't be
// locked, and the person is told what stands there.
//
// The lock is made readable by everyone who may read the folder, whatever the umask: a lock the
// other account cannot read would hide who holds the project. A file system that keeps no modes
// (a FAT stick) takes the lock as it makes files. A lock that still can't be read
// (made so by an earlier version, or a failing disk) is told as such, with the reason and the
// account it belongs to; it is never taken over, since whether its program runs can't be told.
// A stale lock the folder's rules keep (a sticky folder and another account's lock, a folder
// this account may not write) is told as stale, with why it stays.
//
// The stamp of a file (keeper/files/file_stamp.h) taken when it was read shows at the save
// whether someone else wrote it since.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "keeper/files/file_stamp.h"

namespace dw {

struct LockHolder {
  std::wstring user;
  std::wstring host;
  long pid = 0;          // 0 when the lock's field is no process id (out of range, signed, text)
  std::wstring since;    // "YYYY-MM-DD HH:MM", local time
  std::wstring program;  // the holding program's name
  std::string boot;      // the holder's machine's boot id; empty in a lock of an earlier version
  uint64_t started = 0;  // the holder's start, in clock ticks after the boot; 0 when not known
  std::string machine;   // the holder's machine's key; empty in a lock of an earlier version

  // "DrainWright (user@host, since …)".
  std::wstring Describe() const;
};

// What stands at a lock's name.
enum class LockNameKind { Nothing, File, Link, Fifo, Folder, Other };

enum class LockState {
  Free,        // no lock, a stale one, or this process's own
  Live,        // a holder on this machine whose process runs
  Unverified,  // a holder of another machine, or a lock that can't be read: it may still run
  NotALock,    // something other than a regular file stands at the lock's name
};

struct LockFinding {
  LockState state = LockState::Free;
  LockNameKind kind = LockNameKind::Nothing;
  LockHolder holder;           // for Live and Unverified
  std::filesystem::path file;  // the lock's name
  int readError = 0;           // Unverified: the errno of a lock file that could not be read
  std::wstring owner;          // the account the lock file belongs to (a regular file only)
};

// The file a project's name stands for: links followed, the path made absolute and canonical as
// far as it exists.
std::filesystem::path ProjectFileOf(const std::filesystem::path& project);

// The lock file beside the file the project is.
std::filesystem::path LockFileOf(const std::filesystem::path& project);

// What the lock beside `project` says, read as described above.
LockFinding InspectLock(const std::filesystem::path& project);

// The holder the lock beside `project` names when it may still run (Live or Unverified). False
// when there is none, only a stale one or this process's own, or no lock file at all stands there.
bool FindLiveHolder(const std::filesystem::path& project, LockHolder& holder);

// Which machine a lock's holder runs on, as far as the lock tells.
enum class LockMachine {
  This,     // this machine (its key, or an earlier version's lock of this machine's present boot)
  Other,    // another machine
  Unknown,  // a lock of an earlier version with this host's name, of another boot or none:
            // this machine before it started again, or another machine of the same name
};
LockMachine MachineOfLock(const LockHolder& holder);

// Whether the holder is of this machine (MachineOfLock is This).
bool LockOfThisMachine(const LockHolder& holder);

// The name of the account `uid` (a lock's, a folder's), or its number where it has no name.
std::wstring AccountNameOf(uid_t uid);

// What stands at a lock's name, in words ("symbolic link").
std::wstring LockNameKindText(LockNameKind kind);

// A process id as a lock holds it: decimal digits only, within what a process id can be; 0 for
// anything else (a sign, a value that would wrap, 0 itself).
long ParseLockPid(std::string_view text);

// What became of a Take.
struct LockTake {
  enum Outcome {
    Taken,     // the lock is this process's
    Held,      // a live or unverified holder has it (finding)
    NotALock,  // something else stands at the lock's name (finding.kind)
    Refused,   // the lock could not be made (error: the system's errno, EROFS/EACCES a read-only folder)
    StaleKept, // a stale lock (finding.holder, whose program has ended) that can't be removed here
               // (error: the errno of the removal; sticky: the folder keeps other accounts' files)
  };
  Outcome outcome = Refused;
  LockFinding finding;
  int error = 0;
  bool sticky = false;         // StaleKept: the folder has the sticky bit
  std::wstring folderOwner;    // StaleKept: the account the folder belongs to
  explicit operator bool() const noexcept { return outcome == Taken; }
};

// What a look at the lock held here found.
struct LockCheck {
  enum Outcome {
    None,       // no project is held here (none taken, or released)
    Held,       // the lock is still this process's
    TakenBack,  // another program had taken it over and let it go, or it was removed: taken again
    NoneHeld,   // another program has it now, or it can't be made again (take says why)
  };
  Outcome outcome = None;
  LockTake take;      // for TakenBack and NoneHeld: what the take found
  bool lost = false;  // NoneHeld: the lock was this process's until this look
};

// This process's lock on one project: taken when the project is opened for writing or saved
// under a new name, released when it closes. The destructor releases it.
class CProjectLock {
 public:
  CProjectLock() = default;
  ~CProjectLock() { Release(); }
  CProjectLock(const CProjectLock&) = delete;
  CProjectLock& operator=(const CProjectLock&) = delete;
  CProjectLock(CProjectLock&& other) noexcept;
  // Releases the lock held here first, unless it is the lock `other` holds.
  CProjectLock& operator=(CProjectLock&& other) noexcept;

  // Makes the lock naming this process, over a stale one or this process's own; releases a lock
  // held on another project first. A holder of another machine's lock is replaced only with
  // `overUnverified` (the person took it over); a live holder's, or a lock that can't be read,
  // never. A stale lock the folder keeps from this account is left (StaleKept). The outcome says
  // why no lock is held.
  LockTake Take(const std::filesystem::path& project, const std::wstring& program, bool overUnverified = false);
  // Removes the lock file when it is still this process's (a regular file with this line).
  void Release() noexcept;
  // Whether the lock taken is still this process's. Another program may take it over (the
  // person there judged it left behind): this program then holds none. When the lock is free
  // again (that program has ended) it is taken back; else it is left to its holder until the
  // next check. The project stays the one this lock is for until Release.
  LockCheck Check();
  bool Holds() const noexcept { return !m_file.empty(); }
  // Whether this lock was taken for `project` (and not released), held now or not.
  bool IsFor(const std::filesystem::path& project) const;
  const std::filesystem::path& File() const noexcept { return m_file; }

 private:
  bool StillOwn() const;

  std::filesystem::path m_file;
  std::string m_line;
  std::filesystem::path m_project;  // the project taken for, kept while another has its lock
  std::wstring m_program;
};

}  // namespace dw
