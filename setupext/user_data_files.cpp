/*
 * Puts placed files into a user data folder and takes that folder away again. A copy runs in
 * steps: Prepare walks to the target's folder and keeps it open as m_folder, the caller may ask
 * TargetDiffers and then call UseFreeName, and Copy writes through that same descriptor.
 * UserDataTarget works out where a placed file belongs, and FreeFileName picks an unused name.
 * RemoveUserDataFolder deletes nothing until IsUserDataFolderShape has accepted the path. Failures
 * come back as false with a text built from the path and an errno value.
 */
#include "setupext/user_data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/text/codepage.h"
#include "setupext/setup_state.h"

namespace fs = std::filesystem;

namespace dw::setupext {

namespace {

std::wstring Wide(const fs::path& path) { return platform::text::FromUtf8(path.string()); }

// ELOOP gets its own wording because callers also pass it by hand when they find a link
// themselves.
std::wstring Reason(const fs::path& path, int error) {
  const std::string why = error == ELOOP ? "a symbolic link, not followed" : std::strerror(error);
  return Wide(path) + L": " + platform::text::FromUtf8(why);
}

// Uses lstat, so the link itself is looked at. A path that can't be examined, such as a missing
// one, counts as no link.
bool IsSymbolicLink(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

UserDataCopy::UserDataCopy(fs::path base, fs::path placed, fs::path target)
    : m_base(std::move(base)), m_placed(std::move(placed)), m_target(std::move(target)) {}

UserDataCopy::~UserDataCopy() {
  if (m_folder >= 0) ::close(m_folder);
}

bool UserDataCopy::Fail(const fs::path& path, int error) {
  m_error = Reason(path, error);
  return false;
}

bool UserDataCopy::Prepare() {
  // stat follows links, so the placed file may itself be a link to a regular file; the no-link
  // rule concerns the target's side.
  if (::stat(m_placed.c_str(), &m_source) != 0) return Fail(m_placed, errno);
  if (!S_ISREG(m_source.st_mode)) return Fail(m_placed, EINVAL);
  const fs::path folder = m_target.parent_path();
  fs::path walked = m_base;
  // With base /home/u/Docs, a folder /home/u/Docs/M/P gives M/P and the walk starts at base. A
  // folder /home/u/x gives ../x, so the walk starts at the root instead and checks each level. A
  // folder equal to base gives ".", which the loop skips.
  fs::path rest = folder.lexically_relative(m_base);
  if (rest.empty() || *rest.begin() == "..") {
    // Not below the documents folder: nothing of the path is taken on trust.
    walked = "/";
    rest = folder.relative_path();
  }
  std::error_code ec;
  // The error is not looked at here because the open that follows fails and reports it.
  if (walked != "/") fs::create_directories(walked, ec);
  int fd = ::open(walked.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(walked, errno);
  for (const fs::path& part : rest) {
    if (part.empty() || part == ".") continue;
    walked /= part;
    // Each level is opened relative to the descriptor of the one before, so renaming or swapping a
    // parent that is already open can't redirect the walk.
    int next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0 && errno == ENOENT) {
      // EEXIST is accepted because another process may create the folder between the two calls;
      // the second openat still refuses a link put there.
      if (::mkdirat(fd, part.c_str(), 0777) != 0 && errno != EEXIST) {
        // errno is saved first, since close may overwrite it.
        const int error = errno;
        ::close(fd);
        return Fail(walked, error);
      }
      next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (next < 0) {
      int error = errno;
      struct stat st {};
      // Opening a link with O_DIRECTORY and O_NOFOLLOW can fail with ENOTDIR, so the entry is
      // looked at again to report a link as such.
      if (::fstatat(fd, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) error = ELOOP;
      ::close(fd);
      return Fail(walked, error);
    }
    ::close(fd);
    fd = next;
  }
  // From here the object owns the descriptor, and the destructor closes it.
  m_folder = fd;
  struct stat st {};
  const std::string name = m_target.filename().string();
  if (::fstatat(m_folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return Fail(m_target, errno);
    m_targetExists = false;
    return true;
  }
  if (S_ISLNK(st.st_mode)) return Fail(m_target, ELOOP);
  if (!S_ISREG(st.st_mode)) return Fail(m_target, EISDIR);
  m_targetExists = true;
  // Both seconds and nanoseconds must match. Copy gives the target the placed file's times, so an
  // unchanged copy can be recognised later where the file system keeps them exactly.
  m_sameTime = st.st_mtim.tv_sec == m_source.st_mtim.tv_sec && st.st_mtim.tv_nsec == m_source.st_mtim.tv_nsec;
  return true;
}

// Needs a successful Prepare, as names are tested inside m_folder. A link counts as taken even
// when it points nowhere.
void UserDataCopy::UseFreeName() {
  const std::wstring name = FreeFileName(Wide(m_target.filename()), [&](const std::wstring& candidate) {
    struct stat st {};
    return ::fstatat(m_folder, platform::text::ToUtf8(candidate).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  });
  m_target.replace_filename(platform::text::ToUtf8(name));
  m_targetExists = false;
}

// Without an open folder it fails with EBADF. An existing target is replaced without a question,
// so the caller has to decide beforehand.
bool UserDataCopy::Copy() {
  if (m_folder < 0) return Fail(m_target, EBADF);
  const int source = ::open(m_placed.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return Fail(m_placed, errno);
  const std::string name = m_target.filename().string();
  const std::string part = "." + name + ".part-" + std::to_string(::getpid());
  ::unlinkat(m_folder, part.c_str(), 0);  // left by a copy that was killed
  // O_EXCL makes the call fail if the name exists again after the unlink, and 0600 keeps the
  // unfinished copy private to its owner.
  const int out = ::openat(m_folder, part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (out < 0) {
    const int error = errno;
    ::close(source);
    return Fail(m_target, error);
  }
  int error = 0;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(source, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    if (n == 0) break;
    // write may take less than asked: if 40000 of 65536 bytes go out, the next round sends the
    // remaining 25536.
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(out, buffer.data() + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        error = w < 0 ? errno : EIO;
        break;
      }
      done += w;
    }
    if (error) break;
  }
  ::close(source);
  const struct timespec times[2] = {m_source.st_atim, m_source.st_mtim};
  // fchmod is not narrowed by the umask, unlike the mode given to openat. The times are set after
  // the last write, which would otherwise change them again.
  if (!error && ::fchmod(out, m_source.st_mode & 0777) != 0) error = errno;
  if (!error && ::futimens(out, times) != 0) error = errno;
  // close can report a late write error, so it is checked before the rename makes the copy
  // visible.
  if (::close(out) != 0 && !error) error = errno;
  if (!error && ::renameat(m_folder, part.c_str(), m_folder, name.c_str()) != 0) error = errno;
  if (error) {
    ::unlinkat(m_folder, part.c_str(), 0);
    return Fail(m_target, error);
  }
  return true;
}

// The character after the prefix decides: for folder /a/data, the text /a/data/x is inside but
// /a/data2 is not. An empty folder contains nothing.
bool PointsInside(const std::wstring& text, const std::wstring& folder) {
  if (folder.empty() || text.size() < folder.size() || text.compare(0, folder.size(), folder) != 0) return false;
  return text.size() == folder.size() || text[folder.size()] == L'/' || folder.back() == L'/';
}

// The last three names must be maker, product and version, in an absolute path. A trailing slash
// leaves an empty last name and is refused.
bool IsUserDataFolderShape(const fs::path& given, std::wstring& why) {
  const fs::path folder = given.lexically_normal();
  const fs::path product = folder.parent_path();
  const fs::path maker = product.parent_path();
  if (!folder.is_absolute() || folder.filename() != platform::text::ToUtf8(Version()) ||
      product.filename() != platform::text::ToUtf8(kProductName) ||
      maker.filename() != platform::text::ToUtf8(kMakerName)) {
    why = Wide(given) + L": not a user data folder (…/" + kMakerName + L"/" + kProductName + L"/" + Version() + L")";
    return false;
  }
  for (const fs::path& level : {folder, product, maker}) {
    if (IsSymbolicLink(level)) {
      why = Reason(level, ELOOP);
      return false;
    }
  }
  return true;
}

// A folder that is already gone is no error, and the empty parents are still tidied up.
bool RemoveUserDataFolder(const fs::path& given, std::wstring& error) {
  if (!IsUserDataFolderShape(given, error)) return false;
  const fs::path folder = given.lexically_normal();
  struct stat st {};
  if (::lstat(folder.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) {
      error = Reason(folder, ENOTDIR);
      return false;
    }
    // remove_all removes a symbolic link inside, never what it points at.
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (ec) {
      error = Wide(folder) + L": " + platform::text::FromUtf8(ec.message());
      return false;
    }
  } else if (errno != ENOENT) {
    error = Reason(folder, errno);
    return false;
  }
  // Then the product's and the maker's folders, each only when nothing else is left in it.
  const fs::path product = folder.parent_path();
  // rmdir refuses a folder that isn't empty, which protects other versions' data. Its failure
  // doesn't change the result.
  if (::rmdir(product.c_str()) == 0 || errno == ENOENT) ::rmdir(product.parent_path().c_str());
  return true;
}

std::wstring FreeFileName(const std::wstring& name, const std::function<bool(const std::wstring&)>& exists) {
  if (!exists(name)) return name;
  // The last dot splits the name: a.tar.gz becomes a.tar(1).gz. A leading dot starts no extension,
  // so .profile becomes .profile(1).
  const size_t dot = name.rfind(L'.');
  const bool hasExtension = dot != std::wstring::npos && dot != 0;
  const std::wstring stem = hasExtension ? name.substr(0, dot) : name;
  const std::wstring extension = hasExtension ? name.substr(dot) : std::wstring();
  for (int n = 1;; ++n) {
    const std::wstring candidate = stem + L"(" + std::to_wstring(n) + L")" + extension;
    if (!exists(candidate)) return candidate;
  }
}

// The part of placed after installFolder is appended to userDataFolder. An empty result means the
// file is not user data or a folder is unknown.
std::wstring UserDataTarget(std::wstring_view placed, std::wstring_view installFolder, std::wstring_view userDataFolder) {
  if (installFolder.empty() || userDataFolder.empty()) return {};
  const size_t at = placed.find(installFolder);
  if (at == std::wstring_view::npos) return {};
  const std::wstring rest(placed.substr(at + installFolder.size()));
  // The added slash lets a folder name spelled with a leading slash match at the very start of
  // rest.
  const std::wstring below = L"/" + rest;
  bool userData = false;
  for (const std::wstring& name : UserDataFolderNames()) userData = userData || below.find(name) != std::wstring::npos;
  if (!userData) return {};
  std::wstring target(userDataFolder);
  if (target.back() != L'/') target += L'/';
  return target + rest;
}

}  // namespace dw::setupext
