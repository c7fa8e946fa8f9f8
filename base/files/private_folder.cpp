#include "base/files/private_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include "platform/files/file_rules.h"
#include "platform/files/hidden_files.h"

namespace dw {

namespace fs = std::filesystem;

namespace {

// A folder at `path` that is a folder itself (not a link), the user's, and closed to others.
bool IsOwnClosedFolder(const struct stat& info) {
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

}  // namespace

CPrivateWorkFolder::CPrivateWorkFolder(const fs::path& target) {
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // Named for the file it is on its way to: what ended runs left for that file goes before this
  // run adds its own (HiddenEntryPath).
  const std::string key = platform::files::HiddenKeyOf(target);
  int fd = -1;
  // A folder replaced between its making and its opening is not ours to use or to remove; a new
  // one is tried a few times.
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    const fs::path made =
        platform::files::HiddenEntryPath(folder, key, platform::files::RandomHiddenTag(), platform::files::HiddenKind::WorkFolder);
    if (::mkdir(made.c_str(), 0700) != 0) {
      m_error = errno;
      if (errno == EEXIST) continue;
      return;
    }
    fd = ::open(made.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !IsOwnClosedFolder(info))) {
      ::close(fd);
      fd = -1;
    }
    m_error = fd < 0 ? EEXIST : 0;
    if (fd >= 0) m_folder = made;
  }
  if (fd < 0) return;
  m_fd = fd;
  const std::string extension = target.extension().string();
  m_leaf = "work" + (extension.size() <= 32 ? extension : std::string());
  // Through the descriptor where the process file system shows it; else by the folder's name,
  // which still only this user may write in.
  const std::string pinned = "/proc/self/fd/" + std::to_string(m_fd);
  m_file = (::access(pinned.c_str(), X_OK) == 0 ? fs::path(pinned) / m_leaf : m_folder / m_leaf).string();
}

CPrivateWorkFolder::~CPrivateWorkFolder() {
  if (m_fd < 0) return;
  if (!m_leaf.empty()) ::unlinkat(m_fd, m_leaf.c_str(), 0);
  // Removed by name only while the name is still this folder.
  struct stat own {}, named {};
  if (::fstat(m_fd, &own) == 0 && ::lstat(m_folder.c_str(), &named) == 0 && own.st_dev == named.st_dev &&
      own.st_ino == named.st_ino)
    ::rmdir(m_folder.c_str());
  ::close(m_fd);
}

bool CPrivateWorkFolder::HasFile() const {
  struct stat info {};
  return m_fd >= 0 && !m_leaf.empty() && ::fstatat(m_fd, m_leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(info.st_mode);
}

bool CPrivateWorkFolder::MoveTo(const fs::path& target) {
  if (m_fd < 0 || m_leaf.empty()) {
    m_error = m_error != 0 ? m_error : ENOENT;
    return false;
  }
  if (!HasFile()) {
    m_error = ENOENT;
    return false;
  }
  // A file that replaces another keeps that one's group, ACL and mode; a new one keeps what the
  // folder gave it when the library made it.
  // One that would end more open than the file it replaces does not take its place.
  if (const int fd = ::openat(m_fd, m_leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
    const bool moreOpen = dw::platform::files::GiveRules(fd, dw::platform::files::RulesAt(target, false),
                                                         dw::platform::files::RulesUse::Replacing)
                              .moreOpen;
    ::close(fd);
    if (moreOpen) {
      m_error = EPERM;
      return false;
    }
  }
  if (::renameat(m_fd, m_leaf.c_str(), AT_FDCWD, target.c_str()) != 0) {
    m_error = errno;
    return false;
  }
  m_leaf.clear();
  return true;
}

bool CopyOverName(const fs::path& source, const fs::path& target, int& error) {
  CPrivateWorkFolder work(target);
  if (!work.IsMade()) {
    error = work.Error();
    return false;
  }
  std::error_code copied;
  fs::copy_file(source, work.FilePath(), copied);
  if (copied) {
    error = copied.value();
    return false;
  }
  if (!work.MoveTo(target)) {
    error = work.Error();
    return false;
  }
  error = 0;
  return true;
}

fs::path PrivateUserFolder(const std::string& name) {
  std::error_code error;
  const fs::path base = fs::temp_directory_path(error);
  if (error || base.empty()) return {};
  const fs::path user = base / ("drainwright-" + std::to_string(::geteuid()));
  for (const fs::path& folder : {user, user / name}) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !IsOwnClosedFolder(info)) return {};
  }
  return user / name;
}

}  // namespace dw
