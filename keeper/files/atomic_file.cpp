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
  m_failure.clear();
  m_buffer.clear();
  m_target = ResolveTarget(target);
  const std::filesystem::path folder = m_target.has_parent_path() ? m_target.parent_path() : std::filesystem::path(".");
  const std::string name = m_target.filename().native();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = folder / ("." + name + "." + RandomSuffix() + ".tmp");
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      m_fd = fd;
      m_temporary = std::move(candidate);
      m_buffer.reserve(kBufferSize);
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

bool CAtomicFile::Commit(std::wstring& message) {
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
  // Keep the permissions of the file being replaced; a new file has those that the umask allowed.
  struct stat st {};
  if (::stat(m_target.c_str(), &st) == 0) ::fchmod(m_fd, st.st_mode & 07777);
  if (::fsync(m_fd) != 0) return fail(SystemText(errno));
  const int fd = m_fd;
  m_fd = -1;
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
    message = SystemText(error);
    return false;
  }
  if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
    const int error = errno;
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
    message = SystemText(error);
    return false;
  }
  m_temporary.clear();
  // Make the rename itself durable.
  const std::filesystem::path folder = m_target.has_parent_path() ? m_target.parent_path() : std::filesystem::path(".");
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void CAtomicFile::Discard() noexcept {
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
  if (!m_temporary.empty()) {
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
  }
  m_buffer.clear();
}

}  // namespace dw
