#include "keeper/files/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cwchar>
#include <iterator>
#include <random>
#include <string_view>
#include <system_error>
#include <thread>

#include "base/files/path_text.h"
#include "keeper/files/xml/file_strings.h"
#include "platform/files/hidden_files.h"
#include "platform/text/codepage.h"

namespace dw {
namespace {

constexpr std::size_t kBufferSize = 256 * 1024;
constexpr int kNameAttempts = 100;

std::wstring SystemText(int error) {
  return platform::text::FromUtf8(std::system_category().message(error));
}

// The file a chain of symbolic links names, whether or not it exists yet: a save through a
// dangling link creates the file the link names and leaves the link in place. A chain that does
// not end (a loop) is left as it is, and the save then fails on it.
std::filesystem::path ResolveTarget(const std::filesystem::path& target) {
  std::filesystem::path current = target;
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(current, ec)) return hop == 0 ? target : current.lexically_normal();
    const std::filesystem::path named = std::filesystem::read_symlink(current, ec);
    if (ec) return current;
    current = named.is_absolute() ? named : current.parent_path() / named;
  }
  return target;
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

std::string RandomSuffix() {
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s;
  for (int i = 0; i < 10; ++i) s.push_back(kDigits[engine() % 36]);
  return s;
}

std::filesystem::path HiddenName(const std::filesystem::path& target) {
  return HiddenSaveName(target, RandomSuffix() + ".tmp");
}

// The errors with which a kernel or a file system says it has no unnamed files; any other error
// (no such folder, no permission) would hit the named form as well and is reported.
bool RefusesUnnamed(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// The status of what stands at the name as the save will treat it: through a link when the save
// follows links, else the name's own entry (a link, a named pipe... are then no file of the
// person's, and their bits say nothing). 0, or the errno value.
int StatAtName(const std::filesystem::path& target, CAtomicFile::AtName atName, struct stat& st) {
  const int result = atName == CAtomicFile::AtName::FollowLink ? ::stat(target.c_str(), &st) : ::lstat(target.c_str(), &st);
  return result == 0 ? 0 : errno;
}

// What kind of entry a status shows, in words ("folder", "named pipe (FIFO)"...).
std::wstring KindText(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return xml::LoadFileString(xml::kIdsKindFolder);
  if (S_ISFIFO(st.st_mode)) return xml::LoadFileString(xml::kIdsKindFifo);
  if (S_ISLNK(st.st_mode)) return xml::LoadFileString(xml::kIdsKindLink);
  return xml::LoadFileString(xml::kIdsKindOther);
}

std::wstring ShownName(const std::filesystem::path& file) { return TextFromPath(file.filename()); }

// Clears from `kept` what the file `fd` holds of `rules` after all: the group and mode where it
// has both, the ACL where neither it nor the rules have one.
void ForgetRulesItHolds(int fd, const platform::files::FileRules& rules, platform::files::RulesKept& kept) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return;
  if (kept.groupError != 0 && made.st_gid == rules.group && (made.st_mode & 07777) == rules.mode) kept.groupError = 0;
  if (kept.aclError != 0 && !rules.hasAcl && ::fgetxattr(fd, "system.posix_acl_access", nullptr, 0) < 0 &&
      (errno == ENODATA || errno == ENOTSUP || errno == ENOSYS))
    kept.aclError = 0;
}

bool SameName(const std::filesystem::path& a, const std::filesystem::path& b) {
  return std::filesystem::absolute(a).lexically_normal() == std::filesystem::absolute(b).lexically_normal();
}

}  // namespace

CHeldDescriptor::~CHeldDescriptor() {
  if (m_fd >= 0) ::close(m_fd);
}

namespace {

// The identity of a folder: its device, inode and birth time (0 where none is kept).
bool FolderIdentity(const std::filesystem::path& folder, dev_t& device, ino_t& inode, int64_t& bornNs) {
  struct statx st {};
  if (::statx(AT_FDCWD, folder.c_str(), 0, STATX_TYPE | STATX_INO | STATX_BTIME, &st) != 0 || !S_ISDIR(st.stx_mode))
    return false;
  device = makedev(st.stx_dev_major, st.stx_dev_minor);
  inode = static_cast<ino_t>(st.stx_ino);
  bornNs = (st.stx_mask & STATX_BTIME) != 0
               ? static_cast<int64_t>(st.stx_btime.tv_sec) * 1000000000 + st.stx_btime.tv_nsec
               : 0;
  return true;
}

// The identity of the folder of `file` into `opened`.
void NoteFolder(OpenedFile& opened, const std::filesystem::path& file) {
  opened.folderKnown = FolderIdentity(FolderOf(file), opened.folderDevice, opened.folderInode, opened.folderBornNs);
}

// On a file system that answers for the held file by its name: its bytes and rules kept now.
void KeepReadBytes(OpenedFile& opened) {
  const int fd = opened.HeldFd();
  if (fd < 0 || !AnswersByName(fd)) return;
  auto bytes = std::make_shared<std::string>();
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return;  // (nothing kept: the descriptor is copied as elsewhere)
    if (got == 0) break;
    bytes->append(buffer, static_cast<std::size_t>(got));
    at += got;
  }
  opened.readRules = platform::files::RulesOf(fd);
  opened.readBytes = std::move(bytes);
}

}  // namespace

OpenedFile OpenedFile::Of(const std::filesystem::path& name) {
  OpenedFile opened;
  opened.name = std::filesystem::absolute(name).lexically_normal();
  struct stat own {};
  if (::lstat(opened.name.c_str(), &own) != 0) return opened;
  opened.throughLink = S_ISLNK(own.st_mode);
  opened.resolved = opened.throughLink ? ResolveTarget(opened.name) : opened.name;
  struct stat st {};
  if (::lstat(opened.resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return opened;
  opened.valid = true;
  opened.device = st.st_dev;
  opened.inode = st.st_ino;
  NoteFolder(opened, opened.resolved);
  // Held from here: the bytes read are the ones a backup copies. Only the regular file looked at
  // is held (never through a link put at its name meanwhile, never waited on).
  const int fd = ::open(opened.resolved.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat held {};
  if (fd >= 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_dev == st.st_dev &&
      held.st_ino == st.st_ino) {
    opened.held = std::make_shared<const CHeldDescriptor>(fd);
    opened.stamp = FileStamp::OfDescriptor(fd);
    KeepReadBytes(opened);
  } else {
    if (fd >= 0) ::close(fd);
    // A file this account may not read (the read then fails and says why).
    opened.stamp = FileStamp::Of(opened.resolved);
  }
  return opened;
}

bool OpenedFile::FolderReplaced() const {
  if (!folderKnown) return false;
  dev_t device = 0;
  ino_t inode = 0;
  int64_t bornNs = 0;
  if (!FolderIdentity(FolderOf(resolved), device, inode, bornNs)) return true;
  return device != folderDevice || inode != folderInode || (bornNs != 0 && folderBornNs != 0 && bornNs != folderBornNs);
}

NameNow LookAtName(const OpenedFile& opened) {
  NameNow now;
  if (!opened.valid) return now;
  auto kind = [&](const struct stat& st, NameNow::State state) {
    now.state = state;
    now.words = S_ISREG(st.st_mode) ? xml::LoadFileString(xml::kIdsNowAnotherFile) : KindText(st);
    return now;
  };
  struct stat at {};
  if (::lstat(opened.name.c_str(), &at) != 0) {
    now.state = NameNow::State::Missing;
    return now;
  }
  if (S_ISLNK(at.st_mode)) {
    const std::filesystem::path resolved = ResolveTarget(opened.name);
    if (!opened.throughLink || resolved != opened.resolved) {
      std::error_code ec;
      const std::filesystem::path points = std::filesystem::read_symlink(opened.name, ec);
      now.state = NameNow::State::Link;
      // A link whose target can't be read (a failing disk, a share that lost its server) is said
      // as such, never as a link to nothing.
      now.words = ec ? xml::FormatFileString(xml::kIdsNowLinkUnread, {SystemText(ec.value())})
                     : xml::FormatFileString(xml::kIdsNowLinkTo, {TextFromPath(points)});
      // Where the link ends, when it is no regular file ("…, a named pipe (FIFO)").
      struct stat end {};
      if (::stat(opened.name.c_str(), &end) == 0 && !S_ISREG(end.st_mode)) now.words += L" (" + KindText(end) + L")";
      return now;
    }
    struct stat end {};
    if (::lstat(resolved.c_str(), &end) != 0) {
      now.state = NameNow::State::Missing;
      return now;
    }
    if (!S_ISREG(end.st_mode)) return kind(end, NameNow::State::OtherKind);
    if (end.st_dev != opened.device || end.st_ino != opened.inode) return kind(end, NameNow::State::OtherFile);
    return now;
  }
  if (!S_ISREG(at.st_mode)) return kind(at, NameNow::State::OtherKind);
  // The person's link replaced by a file, or another file renamed over the name.
  if (opened.throughLink || at.st_dev != opened.device || at.st_ino != opened.inode)
    return kind(at, NameNow::State::OtherFile);
  return now;
}

CheckedName CheckedName::Of(const OpenedFile& read) {
  CheckedName checked;
  if (!read.valid) return checked;
  checked.now = LookAtName(read);
  if (checked.now.state != NameNow::State::Opened && checked.now.state != NameNow::State::OtherFile) return checked;
  // The file the name holds, at the end of the person's own link: never a link put there since.
  const std::filesystem::path at = read.throughLink ? ResolveTarget(read.name) : read.name;
  const int fd = ::open(at.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // A file this account may replace but not read: its stamp by name, still asked afresh.
    checked.stamp = FileStamp::Of(at);
    return checked;
  }
  checked.file = std::make_shared<const CHeldDescriptor>(fd);
  checked.stamp = FileStamp::OfDescriptor(fd);
  // Another file taken the name between the look and the open.
  if (checked.now.state == NameNow::State::Opened && checked.stamp.valid &&
      (checked.stamp.device != read.device || checked.stamp.inode != read.inode)) {
    checked.now.state = NameNow::State::OtherFile;
    checked.now.words = xml::LoadFileString(xml::kIdsNowAnotherFile);
  }
  return checked;
}

bool CheckedName::Changed(const OpenedFile& read) const {
  if (!read.valid) return false;
  if (now.state == NameNow::State::OtherFile) return true;
  return now.state == NameNow::State::Opened && read.stamp.valid && stamp != read.stamp;
}

int CheckedName::BackupFd(const OpenedFile& read) const {
  if (read.HeldFd() >= 0) return read.HeldFd();
  // Nothing held (the file could not be opened at the read): the file the check opened, only
  // while it is the file read.
  return file != nullptr && now.state == NameNow::State::Opened ? file->Fd() : -1;
}

std::wstring NameNotOpenedText(const OpenedFile& opened, const NameNow& now) {
  return xml::FormatFileString(xml::kIdsNameNotOpened, {TextFromPath(opened.name), now.words});
}

bool NameStillHoldsOpened(const OpenedFile& opened, const std::filesystem::path& target, std::wstring& message) {
  if (!opened.valid || !SameName(opened.name, target)) return true;
  const NameNow now = LookAtName(opened);
  if (now.Saveable()) return true;
  message = NameNotOpenedText(opened, now);
  return false;
}

namespace {

// The part of a hidden name that stands for the visible one: at most 200 bytes leave room for the
// dot before it and ".<machine>-<pid>.<10 characters>.tmp" after it within a file name.
std::string HiddenKey(const std::filesystem::path& visible) { return platform::files::HiddenKeyOf(visible); }

}  // namespace

std::filesystem::path HiddenSaveName(const std::filesystem::path& visible, const std::string& tag) {
  const std::string key = HiddenKey(visible);
  platform::files::ReadyForHiddenEntries(FolderOf(visible), key);
  return FolderOf(visible) / platform::files::HiddenEntryName(key, platform::files::HiddenMachine(), ::getpid(), tag);
}

int RemoveStaleHiddenFiles(const std::filesystem::path& visible) {
  return platform::files::SweepHiddenLeftovers(FolderOf(visible), HiddenKey(visible));
}

CReplaceLock::Result CReplaceLock::Take(const std::filesystem::path& target, int waitMs) {
  Release();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    // Non-blocking: a FIFO at the name opens at once (and is no regular file); no write access
    // is needed for the lock.
    const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Result::NoFile;
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      ::close(fd);
      return Result::NoFile;
    }
    bool locked = false;
    for (;;) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        locked = true;
        break;
      }
      if (errno != EWOULDBLOCK && errno != EINTR) break;
      if (std::chrono::steady_clock::now() >= deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!locked) {
      ::close(fd);
      return Result::Busy;
    }
    // The save that held it renamed its new file over the path: that one is the file to lock.
    struct stat named {};
    if (::stat(target.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
      m_fd = fd;
      return Result::Locked;
    }
    ::close(fd);
    if (std::chrono::steady_clock::now() >= deadline) return Result::Busy;
  }
}

void CReplaceLock::Release() noexcept {
  if (m_fd < 0) return;
  ::close(m_fd);  // the lock goes with the descriptor
  m_fd = -1;
}

bool IsWriteProtected(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

CAtomicFile::~CAtomicFile() { Discard(); }

bool CAtomicFile::Open(const std::filesystem::path& target, std::wstring& message, AtName atName) {
  Discard();
  m_failure.clear();
  m_buffer.clear();
  m_prepared = false;
  m_rulesNotKept.clear();
  m_copyRules = {};
  m_saved = {};
  m_atName = atName;
  m_name = target;
  // The document's own name: saved only to the file it was read from, or made anew.
  if (atName == AtName::FollowLink && m_expected != nullptr && !NameStillHoldsOpened(*m_expected, target, message))
    return false;
  m_target = atName == AtName::FollowLink ? ResolveTarget(target) : target;
  struct stat standing {};
  const bool stands = StatAtName(m_target, atName, standing) == 0;
  // A folder is never replaced (the rename would fail on it anyway, after the whole write), nor
  // a device (only the system makes them; replacing one would break it).
  if (stands && (S_ISDIR(standing.st_mode) || S_ISCHR(standing.st_mode) || S_ISBLK(standing.st_mode))) {
    message = xml::FormatFileString(xml::kIdsNotRegularAtName, {ShownName(m_target), KindText(standing)});
    return false;
  }
  // Renaming over a file needs only the folder's permission; the file's own bits would go
  // unheeded, and a file the person protected would be replaced. Only a regular file at the name
  // has bits of its own that count.
  if (stands && S_ISREG(standing.st_mode) && IsWriteProtected(m_target)) {
    message = xml::LoadFileString(xml::kIdsWriteProtected);
    return false;
  }
  const std::filesystem::path folder = FolderOf(m_target);
  // What ended runs left for this file goes before this run adds its own.
  platform::files::ReadyForHiddenEntries(folder, HiddenKey(m_target));
  int error = 0;
  bool opened = false;
  if (!m_namedOnly) {
    opened = OpenUnnamed(folder, error);
    if (!opened && !RefusesUnnamed(error)) {
      message = SystemText(error);
      return false;
    }
  }
  if (!opened && !OpenNamed(error)) {
    message = SystemText(error);
    return false;
  }
  m_buffer.reserve(kBufferSize);
  return true;
}

bool CAtomicFile::OpenUnnamed(const std::filesystem::path& folder, int& error) {
  int fd;
  do {
    fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error = errno;
    return false;
  }
  m_fd = fd;
  m_form = Temporary::Unnamed;
  return true;
}

bool CAtomicFile::OpenNamed(int& error) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::filesystem::path candidate = HiddenName(m_target);
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      m_fd = fd;
      m_temporary = std::move(candidate);
      m_form = Temporary::Named;
      return true;
    }
    if (errno != EEXIST && errno != EINTR) {
      error = errno;
      return false;
    }
  }
  error = EEXIST;
  return false;
}

int CAtomicFile::LinkUnnamed() {
  const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::filesystem::path candidate = HiddenName(m_target);
    int result = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
    // Without /proc the descriptor itself can be linked (where the process may do so).
    if (result != 0 && errno == ENOENT) result = ::linkat(m_fd, "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH);
    if (result == 0) {
      m_temporary = std::move(candidate);
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

void CAtomicFile::Flush() {
  std::size_t done = 0;
  while (done < m_buffer.size()) {
    const ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      m_failure = SystemText(errno);
      m_buffer.clear();
      throw CFileWriteError(m_failure);
    }
    done += static_cast<std::size_t>(n);
  }
  m_buffer.clear();
}

bool CAtomicFile::WritesOut(std::size_t more) const noexcept { return m_buffer.size() + more > kBufferSize; }

void CAtomicFile::WriteBytes(std::string_view bytes) {
  if (m_fd < 0) throw CFileWriteError(SystemText(EBADF));
  if (!m_failure.empty()) throw CFileWriteError(m_failure);
  if (m_buffer.size() + bytes.size() > kBufferSize) {
    Flush();
    if (bytes.size() >= kBufferSize) {
      m_buffer.assign(bytes);
      Flush();
      return;
    }
  }
  m_buffer.append(bytes);
}

namespace {

std::wstring ModeText(unsigned mode) {
  wchar_t text[16];
  std::swprintf(text, std::size(text), L"%04o", mode & 07777u);
  return text;
}

// What of the rules the new file could not keep, each in a clause of its own.
std::wstring RuleClauses(const platform::files::RulesKept& kept, const platform::files::FileRules& rules) {
  std::wstring text;
  auto add = [&](const std::wstring& clause) {
    if (!text.empty()) text += xml::LoadFileString(xml::kIdsRuleSeparator);
    text += clause;
  };
  if (kept.groupError != 0)
    add(xml::FormatFileString(xml::kIdsRuleGroupLost, {platform::text::FromUtf8(platform::files::GroupNameOf(rules.group)),
                                                       SystemText(kept.groupError)}));
  if (kept.aclError != 0) add(xml::FormatFileString(xml::kIdsRuleAclLost, {SystemText(kept.aclError)}));
  if (kept.modeError != 0)
    add(xml::FormatFileString(xml::kIdsRuleModeLost, {ModeText(kept.wanted), SystemText(kept.modeError), ModeText(kept.mode)}));
  return text;
}

}  // namespace

bool CAtomicFile::GiveReplacedRules(std::wstring& message) {
  // A copy takes its original's rules; a file that replaces another keeps the group, ACL and mode
  // of the one it replaces; a new file has what the folder and the umask gave it. (Those of a
  // regular file only: a named pipe's or a socket's say nothing of what it may hold. The target is
  // the file a followed link named at Open: a link put at it since has no rules of its own, and
  // gives none of what it names.)
  const bool copy = m_copyRules.valid;
  const platform::files::FileRules rules = copy ? m_copyRules : platform::files::RulesAt(m_target, false);
  if (!rules.valid) return true;
  const platform::files::RulesKept kept =
      platform::files::GiveRules(m_fd, rules, copy ? platform::files::RulesUse::Copy : platform::files::RulesUse::Replacing);
  if (kept.moreOpen) {
    // Never more open than the file it replaces (or copies): it does not take the name.
    std::wstring clauses = RuleClauses(kept, rules);
    if (clauses.empty()) clauses = SystemText(EPERM);
    message = xml::FormatFileString(xml::kIdsRulesRefused, {clauses, ModeText(kept.mode), ModeText(kept.wanted)});
    return false;
  }
  // A file system that keeps no modes or owners of its own (FAT: every file the same mode, the
  // mount's owner and group) refuses the calls, yet the new file stands as the old one did:
  // nothing was lost, and nothing is said.
  platform::files::RulesKept told = kept;
  if (!copy && !told.Whole()) ForgetRulesItHolds(m_fd, rules, told);
  if (!copy && !told.Whole())
    m_rulesNotKept = xml::FormatFileString(xml::kIdsRulesNotKept, {TextFromPath(m_name), RuleClauses(told, rules)});
  return true;
}

bool CAtomicFile::Prepare(std::wstring& message) {
  if (m_prepared) return true;
  if (m_fd < 0) {
    message = SystemText(EBADF);
    return false;
  }
  auto fail = [&](const std::wstring& text) {
    message = text;
    Discard();
    return false;
  };
  if (!m_failure.empty()) return fail(m_failure);
  try {
    Flush();
  } catch (const CFileWriteError& e) {
    return fail(e.Description());
  }
  if (!GiveReplacedRules(message)) {
    Discard();
    return false;
  }
  struct stat made {};
  if (::fstat(m_fd, &made) == 0) {
    m_saved.name = std::filesystem::absolute(m_name).lexically_normal();
    m_saved.throughLink = m_atName == AtName::FollowLink && m_target != m_name;
    m_saved.resolved = m_saved.throughLink ? std::filesystem::absolute(m_target).lexically_normal() : m_saved.name;
    m_saved.device = made.st_dev;
    m_saved.inode = made.st_ino;
  }
  if (::fsync(m_fd) != 0) return fail(SystemText(errno));
  // The unnamed file gets its name only now: a link cannot replace a file, so it takes a hidden
  // name first, and Replace renames it over the target in one step.
  if (m_form == Temporary::Unnamed) {
    if (const int error = LinkUnnamed(); error != 0) return fail(SystemText(error));
  }
  // Kept open for reading: after the rename the saved file is held as a read one is (its
  // backup at the next save, its stamp taken after the rename).
  m_readBack = OpenForReadingBack();
  const int fd = m_fd;
  m_fd = -1;
  if (::close(fd) != 0) return fail(SystemText(errno));
  m_prepared = true;
  return true;
}

bool CAtomicFile::Replace(std::wstring& message) {
  if (!m_prepared) {
    message = SystemText(EBADF);
    return false;
  }
  if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
    message = SystemText(errno);
    Discard();
    return false;
  }
  m_temporary.clear();
  m_prepared = false;
  m_saved.valid = m_saved.inode != 0;
  // Make the rename itself durable. The new file stands at the name either way; a folder that
  // could not be flushed is told (after a crash the earlier file may stand there again).
  int syncError = 0;
  const int dir = ::open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    syncError = errno;
  } else {
    int synced;
    do {
      synced = ::fsync(dir);
    } while (synced != 0 && errno == EINTR);
    // A folder that can't be flushed by itself (some file systems refuse fsync on one) has
    // nothing to flush that the file's own fsync did not.
    if (synced != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) syncError = errno;
    ::close(dir);
  }
  if (syncError != 0) {
    const std::wstring told = xml::FormatFileString(xml::kIdsFolderNotFlushed,
                                                    {TextFromPath(m_name), TextFromPath(FolderOf(m_target)), SystemText(syncError)});
    m_rulesNotKept = m_rulesNotKept.empty() ? told : m_rulesNotKept + L"\n" + told;
  }
  // The saved file's stamp after the rename (which changes its change time on most file systems),
  // from the descriptor on it: what another program writes from now on is a change.
  if (m_readBack >= 0) {
    m_saved.held = std::make_shared<const CHeldDescriptor>(m_readBack);
    m_saved.stamp = FileStamp::OfDescriptor(m_readBack);
    m_readBack = -1;
    KeepReadBytes(m_saved);
  } else {
    m_saved.stamp = FileStamp::Of(m_target);
  }
  NoteFolder(m_saved, m_target);
  return true;
}

bool CopyBytesInto(const std::filesystem::path& from, CAtomicFile& out, std::wstring& message, CopyAs as,
                   const OpenedFile* expected) {
  const bool checked = expected != nullptr && expected->valid && SameName(expected->name, from);
  // A document's file is read through a link only where the document was opened through it.
  const int follow = checked && !expected->throughLink ? O_NOFOLLOW : 0;
  // Without waiting: a named pipe opens at once (and is then refused as no regular file).
  const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | follow);
  if (in < 0 && checked) {
    if (const NameNow now = LookAtName(*expected); !now.Saveable()) {
      message = NameNotOpenedText(*expected, now);
      return false;
    }
  }
  if (in < 0) {
    message = xml::FormatFileString(xml::kIdsFileReadError, {TextFromPath(from), SystemText(errno)});
    return false;
  }
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    message = xml::FormatFileString(xml::kIdsNotRegularAtName, {TextFromPath(from), KindText(st)});
    ::close(in);
    return false;
  }
  if (checked && (st.st_dev != expected->device || st.st_ino != expected->inode)) {
    NameNow now = LookAtName(*expected);
    if (now.Saveable()) now.words = xml::LoadFileString(xml::kIdsNowAnotherFile);
    message = NameNotOpenedText(*expected, now);
    ::close(in);
    return false;
  }
  const bool copied = CopyDescriptorInto(in, from, out, message, as);
  ::close(in);
  return copied;
}

bool AnswersByName(int fd) {
  struct statfs where {};
  if (::fstatfs(fd, &where) != 0) return true;
  constexpr unsigned long kFuse = 0x65735546, kSmb2 = 0xFE534D42, kCifs = 0xFF534D42, kSmb = 0x517B;
  const unsigned long type = static_cast<unsigned long>(where.f_type);
  return type == kFuse || type == kSmb2 || type == kCifs || type == kSmb;
}

bool CopyDescriptorInto(int in, const std::filesystem::path& shown, CAtomicFile& out, std::wstring& message, CopyAs as) {
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    message = xml::FormatFileString(xml::kIdsNotRegularAtName, {TextFromPath(shown), KindText(st)});
    return false;
  }
  // The rules of the very file read, taken from its descriptor.
  if (as == CopyAs::Backup) out.CopyRulesOf(platform::files::RulesOf(in));
  std::string block(1u << 20, '\0');
  try {
    for (off_t at = 0;;) {
      const ssize_t n = ::pread(in, block.data(), block.size(), at);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        message = xml::FormatFileString(xml::kIdsFileReadError, {TextFromPath(shown), SystemText(errno)});
        return false;
      }
      if (n == 0) break;
      out.WriteBytes(std::string_view(block.data(), static_cast<std::size_t>(n)));
      at += n;
    }
  } catch (const CFileWriteError& error) {
    message = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(out.Target()), error.Description()});
    return false;
  }
  return true;
}

bool CopyReadInto(int fd, const OpenedFile& read, const std::filesystem::path& shown, CAtomicFile& out, std::wstring& message) {
  if (read.readBytes == nullptr || fd != read.HeldFd()) return CopyDescriptorInto(fd, shown, out, message, CopyAs::Backup);
  out.CopyRulesOf(read.readRules);
  try {
    out.WriteBytes(*read.readBytes);
  } catch (const CFileWriteError& error) {
    message = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(out.Target()), error.Description()});
    return false;
  }
  return true;
}

bool CopyBackupReplacing(int fd, const OpenedFile& read, const std::filesystem::path& from, const std::filesystem::path& to,
                         std::wstring& message) {
  if (fd < 0) return CopyFileReplacing(from, to, message, CopyAs::Backup, &read);
  CAtomicFile out;
  std::wstring reason;
  if (!out.Open(to, reason, CAtomicFile::AtName::Replace)) {
    message = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(to), reason});
    return false;
  }
  if (!CopyReadInto(fd, read, from, out, message)) return false;
  if (!out.Commit(reason)) {
    message = xml::FormatFileString(xml::kIdsSaveCommitError, {TextFromPath(to), reason});
    return false;
  }
  return true;
}

bool CopyFileReplacing(const std::filesystem::path& from, const std::filesystem::path& to, std::wstring& message,
                       CopyAs as, const OpenedFile* expected) {
  CAtomicFile out;
  std::wstring reason;
  if (!out.Open(to, reason, CAtomicFile::AtName::Replace)) {
    message = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(to), reason});
    return false;
  }
  if (!CopyBytesInto(from, out, message, as, expected)) return false;
  if (!out.Commit(reason)) {
    message = xml::FormatFileString(xml::kIdsSaveCommitError, {TextFromPath(to), reason});
    return false;
  }
  return true;
}

int CAtomicFile::OpenForReadingBack() const {
  if (m_fd < 0) {
    errno = EBADF;
    return -1;
  }
  // Through the process's own view of the descriptor: the file itself, named or not.
  const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
  return ::open(self.c_str(), O_RDONLY | O_CLOEXEC);
}

void CAtomicFile::Discard() noexcept {
  if (m_readBack >= 0) {
    ::close(m_readBack);
    m_readBack = -1;
  }
  if (m_fd >= 0) {
    ::close(m_fd);  // an unnamed file goes with its last descriptor
    m_fd = -1;
  }
  if (!m_temporary.empty()) {
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
  }
  m_prepared = false;
  m_buffer.clear();
}

}  // namespace dw
