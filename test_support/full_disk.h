#pragma once
// A full disk for a test: a small memory file system mounted over a folder, filled up, in a
// mount namespace of a child process of its own. What the child writes below the folder fails as
// on a full disk ("No space left on device"), through the same calls as anywhere else; nothing
// outside the child sees the mount, and it goes with the child.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace dw::test {

namespace full_disk_detail {

inline bool WriteText(const char* file, const std::string& text) {
  const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// A mount namespace of the calling process: as root directly, else inside a user namespace of
// its own whose root is the caller.
inline bool EnterMountNamespace() {
  if (::unshare(CLONE_NEWNS) == 0) return true;
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  WriteText("/proc/self/setgroups", "deny");
  return WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
         WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

}  // namespace full_disk_detail

// Runs `body` in a child with `folder` (an existing, empty folder) a full file system, and hands
// back the text the body returned. `prepare`, when given, runs first on the new, still empty file
// system (the earlier files a test expects to find whole). Empty when the system allows no such
// namespace or mount here (the caller skips); a child that ends otherwise gives a text that says
// how.
inline std::optional<std::string> OnFullDisk(const std::filesystem::path& folder,
                                             const std::function<std::string(const std::filesystem::path&)>& body,
                                             const std::function<void(const std::filesystem::path&)>& prepare = {}) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::close(channel[0]);
    using namespace full_disk_detail;
    if (!EnterMountNamespace() || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0777") != 0)
      ::_exit(77);
    if (prepare) prepare(folder);
    // Filled to the last block.
    const std::string filler = (folder / "filler").string();
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) ::_exit(78);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    if (!full) ::_exit(79);
    const std::string said = body(folder);
    std::size_t done = 0;
    while (done < said.size()) {
      const ssize_t n = ::write(channel[1], said.data() + done, said.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(channel[1]);
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
  // A child that could not fill the disk, or ended otherwise, says so in place of the body's text.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the full-disk child ended with status " + std::to_string(status);
  return said;
}

}  // namespace dw::test
