#include "keeper/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

#include "platform/text/codepage.h"

namespace dw {
namespace {

constexpr std::size_t kBufferSize = 256 * 1024;

std::wstring SystemText(int error) {
  return platform::text::FromUtf8(std::system_category().message(error));
}

std::filesystem::path ResolveTarget(const std::filesystem::path& target) {
  std::error_code ec;
  if (std::filesystem::is_symlink(target, ec)) {
    std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ec);
    if (!ec) return resolved;
  }
  return target;
}

std::string RandomSuffix() {
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s;
  for (int i = 0; i < 10; ++i) s.push_back(kDigits[engine() % 36]);
  return s;
}

}  // namespace

CAtomicFile::~CAtomicFile() { Discard(); }

bool CAtomicFile::Open(const std::filesystem::path& target, std::wstring& message) {
  Discard();
  failure_.clear();
  buffer_.clear();
  target_ = ResolveTarget(target);
  const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
  const std::string name = target_.filename().native();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = folder / ("." + name + "." + RandomSuffix() + ".tmp");
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      fd_ = fd;
      temporary_ = std::move(candidate);
      buffer_.reserve(kBufferSize);
      return true;
    }
    if (errno != EEXIST) {
      message = SystemText(errno);
      return false;
    }
  }
  message = SystemText(EEXIST);
  return false;
}

void CAtomicFile::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      failure_ = SystemText(errno);
      buffer_.clear();
      throw CFileWriteError(failure_);
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void CAtomicFile::WriteBytes(std::string_view bytes) {
  if (fd_ < 0) throw CFileWriteError(SystemText(EBADF));
  if (!failure_.empty()) throw CFileWriteError(failure_);
  if (buffer_.size() + bytes.size() > kBufferSize) {
    Flush();
    if (bytes.size() >= kBufferSize) {
      buffer_.assign(bytes);
      Flush();
      return;
    }
  }
  buffer_.append(bytes);
}

bool CAtomicFile::Commit(std::wstring& message) {
  if (fd_ < 0) {
    message = SystemText(EBADF);
    return false;
  }
  auto fail = [&](const std::wstring& text) {
    message = text;
    Discard();
    return false;
  };
  if (!failure_.empty()) return fail(failure_);
  try {
    Flush();
  } catch (const CFileWriteError& e) {
    return fail(e.Description());
  }
  // Keep the permissions of the file being replaced; a new file has those that the umask allowed.
  struct stat st {};
  if (::stat(target_.c_str(), &st) == 0) ::fchmod(fd_, st.st_mode & 07777);
  if (::fsync(fd_) != 0) return fail(SystemText(errno));
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary_.c_str());
    temporary_.clear();
    message = SystemText(error);
    return false;
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary_.c_str());
    temporary_.clear();
    message = SystemText(error);
    return false;
  }
  temporary_.clear();
  // Make the rename itself durable.
  const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void CAtomicFile::Discard() noexcept {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
  buffer_.clear();
}

}  // namespace dw
