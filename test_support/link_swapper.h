#pragma once
// Someone else in an output folder: a thread that, for as long as it lives, replaces every
// entry made in the folder (IN_CREATE: a new file or folder, not one renamed into it) by a
// symbolic link, a file by a link to the decoy file and a folder by a link to the decoy folder
// (the folder itself moved aside first, as a rename would leave it). A writer that hands a
// library a name in the folder and lets it open the name again writes into the decoy.
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dw::test {

class CLinkSwapper {
 public:
  // `aside` receives the folders moved away (on the same file system as `folder`).
  CLinkSwapper(const std::filesystem::path& folder, const std::filesystem::path& decoyFile,
               const std::filesystem::path& decoyFolder, const std::filesystem::path& aside)
      : m_folder(folder), m_decoyFile(decoyFile), m_decoyFolder(decoyFolder), m_aside(aside) {
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0 && ::inotify_add_watch(m_fd, folder.c_str(), IN_CREATE | IN_ONLYDIR) >= 0)
      m_thread = std::thread([this] { Run(); });
  }
  ~CLinkSwapper() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_fd >= 0) ::close(m_fd);
  }
  CLinkSwapper(const CLinkSwapper&) = delete;
  CLinkSwapper& operator=(const CLinkSwapper&) = delete;

  bool Watching() const { return m_thread.joinable(); }
  // The names replaced so far, with "/" after a folder's.
  std::vector<std::string> Swapped() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_swapped;
  }

 private:
  void Run() {
    alignas(struct inotify_event) char buffer[8192];
    while (!m_stop) {
      pollfd wait{m_fd, POLLIN, 0};
      if (::poll(&wait, 1, 20) <= 0) continue;
      const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
      for (ssize_t at = 0; got > 0 && at < got;) {
        const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
        if (event->len == 0) continue;
        Swap(event->name, (event->mask & IN_ISDIR) != 0);
      }
    }
  }
  void Swap(const std::string& name, bool folder) {
    const std::filesystem::path path = m_folder / name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode)) return;
    if (folder) {
      if (std::rename(path.c_str(), (m_aside / name).c_str()) != 0) return;
      if (::symlink(m_decoyFolder.c_str(), path.c_str()) != 0) return;
    } else {
      if (::unlink(path.c_str()) != 0) return;
      if (::symlink(m_decoyFile.c_str(), path.c_str()) != 0) return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_swapped.push_back(folder ? name + "/" : name);
  }

  std::filesystem::path m_folder, m_decoyFile, m_decoyFolder, m_aside;
  int m_fd = -1;
  std::atomic<bool> m_stop{false};
  std::mutex m_mutex;
  std::vector<std::string> m_swapped;
  std::thread m_thread;
};

}  // namespace dw::test
