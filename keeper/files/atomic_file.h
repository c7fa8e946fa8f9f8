#pragma once
// Saving a file without ever leaving a half-written one in its place. The bytes go to a new
// temporary file in the target's folder (so the final rename stays on one file system); Commit
// flushes it to the disk and renames it over the target in one step. Until then, and whenever
// the save fails or is abandoned, the target keeps its earlier content, and the temporary file
// is removed.
//
// The temporary file is created without a name (O_TMPFILE) where the file system allows it, and
// is given one only at the commit, just before the rename: so a process that dies while it is
// saving leaves nothing behind in the folder. Where the file system refuses unnamed files, a
// hidden named file (".<target>.<pid>.<random>.tmp", a long target's name shortened) stands in;
// only then can a crash leave one for long (the unnamed form has a hidden name only between its
// naming and its rename). Either name carries the saving process's id: Open sweeps those of
// processes that have ended from the folder first (as RemoveStaleHiddenFiles does).
//
// A target that exists and that the user may not write (its permission bits say so) is never
// replaced: Open refuses, and nothing is written.
//
// What a link at the target's name means is the caller's to say (AtName). A name the program
// derives for its own output (a backup, a page, a CSV, an export, a settings file) is written as
// a regular file at that very name: a link, a named pipe or a socket standing there is replaced
// by the rename, never written through or waited on; a folder or a device there (only the system
// makes devices, and replacing one would break it) refuses the write with a message naming it.
// Only the file a person opened or saved through a link of their
// own (a project, a format, a catalogue) is saved through the link, and only while the name still
// holds the file that was opened (ExpectOpened, OpenedFile below).
//
// The new file keeps the group, access ACL and mode of the file it replaces, a backup copy its
// original's and never more open (platform/files/file_rules.h); a file that replaces nothing
// has what the folder and the umask give it.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "keeper/files/encoded_writer.h"
#include "keeper/files/file_stamp.h"
#include "keeper/files/file_names.h"
#include "platform/files/file_rules.h"

namespace dw {

// The file a document was read from, taken when it is opened, so that its save goes to that very
// file: the name the person opened, whether it was a link of theirs (and the file the link chain
// named then) and the file's device and inode. A save of the document
// checks the name against it first (LookAtName): a link planted at the name after the open, or
// another file put there, is never written through.
//
// It holds the file open for reading from then on (the copies of one OpenedFile share the
// descriptor): a backup made at a later save is of the bytes that were read, from that
// descriptor, never of whatever stands at the name by then (a link planted there, on a share
// whose server follows links, would have the backup copy the file it names). Its stamp, taken from
// that descriptor, is what the save's check compares with the file at the name (FileStamp). The
// folder's identity tells a folder removed and made again since.
class CHeldDescriptor {
 public:
  explicit CHeldDescriptor(int fd) noexcept : m_fd(fd) {}
  ~CHeldDescriptor();
  CHeldDescriptor(const CHeldDescriptor&) = delete;
  CHeldDescriptor& operator=(const CHeldDescriptor&) = delete;
  int Fd() const noexcept { return m_fd; }

 private:
  int m_fd;
};

struct OpenedFile {
  std::filesystem::path name;      // as opened, absolute
  std::filesystem::path resolved;  // the file the name's link chain named (the name itself without a link)
  bool valid = false;
  bool throughLink = false;
  dev_t device = 0;
  ino_t inode = 0;
  FileStamp stamp;                 // the file as it was read
  bool folderKnown = false;        // the folder's identity below was read
  dev_t folderDevice = 0;
  ino_t folderInode = 0;
  int64_t folderBornNs = 0;        // its birth time where the file system keeps one (else 0): a new
                                   // folder may get the inode number of one removed
  std::shared_ptr<const CHeldDescriptor> held;  // the file read, open for reading; null when it could not be opened
  // Where the file system answers for the held file by its name (AnswersByName): the bytes as
  // read and their rules, for a backup (the held descriptor reads, through the client's cache of
  // that name, whatever another machine put there since).
  std::shared_ptr<const std::string> readBytes;
  platform::files::FileRules readRules;

  // What stands at `name` now; not valid when no regular file is there.
  static OpenedFile Of(const std::filesystem::path& name);
  // The descriptor held on the file read, or -1.
  int HeldFd() const noexcept { return held != nullptr ? held->Fd() : -1; }
  // Whether the folder of the file read has been removed since (or removed and another made at its
  // name); false when it stands, or was not known.
  bool FolderReplaced() const;
};

// What stands at an opened file's name now, as a save sees it.
struct NameNow {
  enum class State {
    Opened,     // the file that was opened, at its name or through the person's own link
    Missing,    // nothing (or the person's link dangles): the save makes the file
    Link,       // a link the document was not opened through
    OtherKind,  // a named pipe, a socket, a folder, a device (or a link of the person's to one)
    OtherFile,  // another regular file than the one that was opened
  };
  State state = State::Opened;
  std::wstring words;  // what stands there, for a message ("a symbolic link to /x/y"); empty for Opened, Missing
  bool Saveable() const noexcept { return state == State::Opened || state == State::Missing; }
};
NameNow LookAtName(const OpenedFile& opened);

// What a save finds at the name of the file a document was read from, just before it writes:
// what stands there, and the regular file there opened (never through a link other than the
// person's own, never waited on) with its stamp taken from that descriptor, so that the check asks
// the file afresh (a network client revalidates at an open) and a backup copies what the check saw,
// never what the name holds a moment later.
struct CheckedName {
  NameNow now;
  FileStamp stamp;  // of the file opened at the name; not valid when none could be
  std::shared_ptr<const CHeldDescriptor> file;

  static CheckedName Of(const OpenedFile& read);
  // Whether another program changed the file since it was read: another regular file at the name
  // (a save renamed over it), or the file read with another stamp.
  bool Changed(const OpenedFile& read) const;
  // The descriptor a backup of the save copies: the file read, held since the read, whatever the
  // name holds now. A file put at the name (on a share whose server follows links, a link planted
  // there shows as the file it names) never becomes the backup; the person was told that saving
  // over another program's change loses it. Where nothing is held, the file the check opened while
  // it is the file read; else -1 (the caller then copies by name only while the name holds the
  // file read).
  int BackupFd(const OpenedFile& read) const;
};

// Whether the file system of the open file `fd` answers for an open file by the name it had (sshfs
// and the other file systems served by a program in user space, SMB shares): its status, and a
// second name made from the descriptor, are then of whatever stands at that name now (another
// machine's save renamed over it, a link planted there), while its bytes are still the file's.
// NFS and the local file systems answer for the very file. True where it cannot be told.
bool AnswersByName(int fd);

// The message a save gives when the name does not hold the opened file any more (names it and
// what stands there now).
std::wstring NameNotOpenedText(const OpenedFile& opened, const NameNow& now);

// Whether a save to `target` may go ahead as far as the opened file is concerned: true for another
// name than the one opened, or when that name still holds the opened file (or nothing); false
// with NameNotOpenedText in `message` otherwise.
bool NameStillHoldsOpened(const OpenedFile& opened, const std::filesystem::path& target, std::wstring& message);

class CAtomicFile : public IByteOutput {
 public:
  enum class AtName {
    Replace,     // whatever stands at the name is replaced by the new regular file (a folder refuses)
    FollowLink,  // a link at the name is saved through, to the file it names
  };

  enum class Temporary {
    Unnamed,  // O_TMPFILE: no name until the commit
    Named,    // a hidden file beside the target from the start
  };

  CAtomicFile() = default;
  ~CAtomicFile() override;  // discards a file that was not committed
  CAtomicFile(const CAtomicFile&) = delete;
  CAtomicFile& operator=(const CAtomicFile&) = delete;

  // The named form even where the unnamed one would work (for file systems that accept
  // O_TMPFILE but handle it badly, and for tests of the named form). Takes effect at Open.
  void UseNamedTemporary(bool named) noexcept { m_namedOnly = named; }

  // Creates the temporary file beside the target. With AtName::FollowLink a target that is a
  // symbolic link is saved through the link, to the file it names (created when the link
  // dangles); the link stays. With AtName::Replace (the default) the new file takes the name
  // itself, whatever stands there now, and nothing elsewhere is touched; a folder at the name
  // refuses (the message names it). False with a message when the target is write-protected, or
  // with the system's account when the file can't be created.
  bool Open(const std::filesystem::path& target, std::wstring& message, AtName atName = AtName::Replace);
  // A save of an opened document: with AtName::FollowLink and a target that is `opened`'s name,
  // Open first checks the name against it (LookAtName) and refuses, naming what stands there,
  // when it no longer holds the file that was opened. Null, or another name: no check. Set before
  // Open; `opened` must outlive the Open call only.
  void ExpectOpened(const OpenedFile* opened) noexcept { m_expected = opened; }
  // The new file is a copy of the file these rules are of (a backup): it takes them, never more
  // open than they (platform::files::RulesUse::Copy). Set before Prepare.
  void CopyRulesOf(const platform::files::FileRules& rules) { m_copyRules = rules; }
  // After Prepare: what of the replaced file's group and ACL the new file could not keep, and how
  // it was narrowed instead (a message for the save's warnings); after Replace also a folder that
  // could not be flushed to the disk. Empty when all was kept. A mode that could not be given, or
  // a file that could not be narrowed to be no more open than the one it replaces, fails Prepare
  // instead: the target is then untouched.
  const std::wstring& RulesNotKept() const noexcept { return m_rulesNotKept; }
  // After Replace: the file now at the name the save was opened with, as a later save of the
  // document expects it (held open, its stamp taken after the rename).
  const OpenedFile& Saved() const noexcept { return m_saved; }
  bool IsOpen() const noexcept { return m_fd >= 0; }
  // The form Open chose (meaningful while open).
  Temporary Form() const noexcept { return m_form; }

  // Buffers the bytes; throws CFileWriteError with the system's text when a write fails. After
  // a failure every further write throws too, and Commit refuses.
  void WriteBytes(std::string_view bytes) override;
  // Whether WriteBytes of that many bytes writes to the file (the buffer would overflow): a
  // caller that keeps file calls off its thread hands only those writes on.
  bool WritesOut(std::size_t more) const noexcept;

  // The system's account of the first write that failed; empty while every write succeeded.
  const std::wstring& WriteFailure() const noexcept { return m_failure; }

  // Writes what is buffered, flushes the file to the disk, gives it the target's permissions,
  // names it (the unnamed form) and renames it over the target. False with the system's account
  // in message when any step fails; the target is then untouched and the temporary file removed.
  bool Commit(std::wstring& message) { return Prepare(message) && Replace(message); }
  // Commit in its two halves, for a caller with a step of its own between them (the backup of the
  // file being replaced). Prepare writes what is buffered, flushes, gives the permissions and
  // names the file (TemporaryPath then names it); Replace renames it over the target and makes
  // the rename durable. Each is false with the system's account when it fails, the temporary
  // file then removed and the target untouched.
  bool Prepare(std::wstring& message);
  bool Replace(std::wstring& message);
  bool IsPrepared() const noexcept { return m_prepared; }
  // Removes the temporary file; the target is untouched.
  void Discard() noexcept;

  // A new descriptor open for reading on the file being written (the caller closes it), taken
  // before the commit by a writer that reads back what it wrote: it stays on these bytes whatever
  // is later put at the target's name. -1 with errno set when nothing is open.
  int OpenForReadingBack() const;

  const std::filesystem::path& Target() const noexcept { return m_target; }
  // The named temporary file; empty for the unnamed form.
  const std::filesystem::path& TemporaryPath() const noexcept { return m_temporary; }

 private:
  void Flush();  // throws CFileWriteError
  bool OpenUnnamed(const std::filesystem::path& folder, int& error);
  bool OpenNamed(int& error);
  // Gives the unnamed file a hidden name beside the target (in m_temporary); errno value or 0.
  int LinkUnnamed();

  // The new file's rules from those of the file it replaces (the replaced file's, or the copied
  // one's); false with the message when it would be more open than that file.
  bool GiveReplacedRules(std::wstring& message);

  std::filesystem::path m_name;  // as given to Open
  std::filesystem::path m_target;
  std::filesystem::path m_temporary;
  const OpenedFile* m_expected = nullptr;
  platform::files::FileRules m_copyRules;
  std::wstring m_rulesNotKept;
  OpenedFile m_saved;
  int m_readBack = -1;  // from Prepare to Replace: the new file open for reading (Saved's descriptor)
  AtName m_atName = AtName::Replace;
  int m_fd = -1;
  Temporary m_form = Temporary::Unnamed;
  bool m_namedOnly = false;
  bool m_prepared = false;
  std::string m_buffer;
  std::wstring m_failure;  // the first write error, when there was one
};

// An advisory lock (flock) on the file a save is about to replace, held from the save's check that
// nobody changed the file since it was read to the rename of the new file over it. The saves of
// the programs all take it, so two saves of one file at the same moment follow each other and
// the later one's check sees the earlier one's file. Only saves take it: a reader is never kept
// waiting.
class CReplaceLock {
 public:
  enum class Result {
    Locked,  // the file the path names now is locked
    NoFile,  // no regular file there (nothing to replace, or a kind a save never locks)
    Busy,    // another save holds it still after the wait
  };

  CReplaceLock() = default;
  ~CReplaceLock() { Release(); }
  CReplaceLock(const CReplaceLock&) = delete;
  CReplaceLock& operator=(const CReplaceLock&) = delete;

  // Locks the regular file at `target` (through a link), waiting up to `waitMs` milliseconds for
  // another save to end. A file renamed over the path while it waited (that save's new file) is
  // locked in its turn. Never blocks on the file itself (a FIFO is not opened for reading).
  Result Take(const std::filesystem::path& target, int waitMs);
  void Release() noexcept;
  bool Held() const noexcept { return m_fd >= 0; }

 private:
  int m_fd = -1;
};

// What a copy is to its original.
enum class CopyAs {
  Backup,   // takes the original's group, mode and ACL, never more open than it
  NewFile,  // a file of its own (a template copied): the folder's rules and the umask
};

// Copies the bytes of the regular file `from` into `out` (opened), in large blocks. `from` is
// opened without waiting (a named pipe there is refused, not waited on) and only when it is a
// regular file. With `expected` (the file a document was read from) the copy is of that very
// file: `from` is opened through a link only where the document was, and another file there is
// refused, named. A backup (`as`) takes the rules of the file read. False with a message naming
// `from` when it can't be read; throws nothing.
bool CopyBytesInto(const std::filesystem::path& from, CAtomicFile& out, std::wstring& message,
                   CopyAs as = CopyAs::Backup, const OpenedFile* expected = nullptr);

// Copies the bytes of the open regular file `fd` (from its start; the descriptor's offset is left
// as it was) into `out` (opened); `shown` names it in a message. A backup takes the rules of
// that file. False with a message; throws nothing.
bool CopyDescriptorInto(int fd, const std::filesystem::path& shown, CAtomicFile& out, std::wstring& message,
                        CopyAs as = CopyAs::Backup);

// The file read (`fd` its held descriptor, CheckedName::BackupFd) into `out` as a backup: the bytes
// kept at the read where `read` has them, else as CopyDescriptorInto copies.
bool CopyReadInto(int fd, const OpenedFile& read, const std::filesystem::path& shown, CAtomicFile& out, std::wstring& message);

// The backup of a document's file at a save: the file of `fd` (CheckedName::BackupFd) copied to
// `to` as CopyFileReplacing does; `from` names it in a message. Where there is no descriptor
// (-1), `from` is copied by name as CopyFileReplacing does with `read` expected.
bool CopyBackupReplacing(int fd, const OpenedFile& read, const std::filesystem::path& from, const std::filesystem::path& to,
                         std::wstring& message);

// Copies the regular file `from` to the name `to` through a new file renamed over it
// (AtName::Replace): a link or other kind at `to` is replaced, the file it named untouched. False
// with a message naming the file at fault; `to` is then as it was. `as` and `expected` as for
// CopyBytesInto.
bool CopyFileReplacing(const std::filesystem::path& from, const std::filesystem::path& to, std::wstring& message,
                       CopyAs as = CopyAs::Backup, const OpenedFile* expected = nullptr);

// Whether a file exists and its permission bits keep the user from writing it: the user lacks
// write permission, or the file has no write bit at all (which even the superuser respects here,
// as a file the person has marked read-only).
bool IsWriteProtected(const std::filesystem::path& file);

// The hidden name beside `visible` that a save of this process uses for one of its steps:
// ".<visible name>.<machine>-<pid>.<tag>" (platform/files/hidden_files.h). Tags end in ".tmp" (a
// temporary file) or are "link" (a second name of a file on its way to another name). A visible
// name too long to leave room for the rest is shortened, so that every file the folder holds can
// be saved. The folder is readied for the visible name first: what ended runs left for it goes.
std::filesystem::path HiddenSaveName(const std::filesystem::path& visible, const std::string& tag);

// Removes the hidden files and folders on their way to `visible` that writers of ended processes
// left behind (killed between two of their steps), listing the folder now
// (platform::files::SweepHiddenLeftovers: every writer's names follow one rule). Entries of live
// processes, this one's included, and of other machines younger than a day stay. The number
// removed.
int RemoveStaleHiddenFiles(const std::filesystem::path& visible);

}  // namespace dw
