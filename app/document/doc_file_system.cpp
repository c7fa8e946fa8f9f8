// The real file-system calls of the document's saves, behind the seam that tests replace to make a
// step fail.
#include "app/document/doc_file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace dw::doc {

// One int carries both outcomes: descriptors are never negative, so a negative result is an errno
// negated, such as -EEXIST when the name is already taken.
int CDocFileSystem::CreateExclusive(const std::filesystem::path& file, mode_t mode) {
  if (const int error = Fault(FsStep::CreateTemp)) return -error;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  return fd >= 0 ? fd : -errno;
}

int CDocFileSystem::Write(int fd, std::string_view bytes) {
  if (const int error = Fault(FsStep::Write)) return error;
  // write may take fewer bytes than offered: if 4 of 10 go, the next pass offers the other 6.
  // Empty input returns 0 without a system call.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal came before any byte was taken, so the same bytes are offered again.
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int CDocFileSystem::Sync(int fd) {
  if (const int error = Fault(FsStep::Sync)) return error;
  return ::fsync(fd) == 0 ? 0 : errno;
}

int CDocFileSystem::Close(int fd) { return ::close(fd) == 0 ? 0 : errno; }

int CDocFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (const int error = Fault(FsStep::Rename)) return error;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Flushes the directory entry itself, which a file's own fsync need not cover after a rename. It
// consults no fault hook.
int CDocFileSystem::SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // errno is captured before close, which could overwrite it.
  const int result = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return result;
}

int CDocFileSystem::Unlink(const std::filesystem::path& file) { return ::unlink(file.c_str()) == 0 ? 0 : errno; }

namespace {

std::atomic<CDocFileSystem*> g_installed{nullptr};

}  // namespace

CDocFileSystem& GetDocFileSystem() {
  static CDocFileSystem real;
  CDocFileSystem* installed = g_installed.load();
  return installed != nullptr ? *installed : real;
}

// Passing null brings the real calls back. The object must outlive every use, since only its
// pointer is kept.
void SetDocFileSystem(CDocFileSystem* fileSystem) { g_installed.store(fileSystem); }

}  // namespace dw::doc
