#pragma once
// A folder served over SFTP with no SSH service: OpenSSH's sftp-server, joined by a socket pair to
// sshfs in its passive mode (which speaks SFTP over its standard input and output), mounts
// `folder/served` at `folder/mount`. The server is a process of the test's own, so the test can
// stop it (SIGSTOP: every call into the mount then waits, as on a share whose server has gone
// quiet) and let it go on. The client's caches are off unless the options say otherwise: every
// call asks the server. Needs sftp-server, sshfs and /dev/fuse (root, or fusermount3 for an
// account); Why() says what is missing.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace dw::test {

class CSftpShare {
 public:
  static constexpr const char* kUncached = "cache=no,attr_timeout=0,entry_timeout=0,negative_timeout=0";

  explicit CSftpShare(const std::filesystem::path& folder, const std::string& options = kUncached)
      : m_served(folder / "served"), m_mount(folder / "mount") {
    namespace fs = std::filesystem;
    const std::string server = ServerProgram();
    if (server.empty()) {
      m_why = "no sftp-server here (package openssh-sftp-server)";
      return;
    }
    for (const char* tool : {"/usr/bin/sshfs", "/dev/fuse"})
      if (::access(tool, F_OK) != 0) {
        m_why = std::string("no ") + tool + " here";
        return;
      }
    if (::geteuid() != 0 && ::access("/usr/bin/fusermount3", X_OK) != 0) {
      m_why = "an account's mount needs fusermount3";
      return;
    }
    std::error_code error;
    fs::create_directories(m_served, error);
    fs::create_directories(m_mount, error);
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
      m_why = "no socket pair";
      return;
    }
    // Everything the children run is made before the forks.
    const std::string servedArg = ":" + m_served.string();
    const std::string mountArg = m_mount.string();
    const std::string optionArg = "passive" + (options.empty() ? std::string() : "," + options);
    const std::vector<const char*> serverArgs = {server.c_str(), "-u", "0000", nullptr};
    const std::vector<const char*> clientArgs = {"/usr/bin/sshfs", "-f", "-o", optionArg.c_str(), servedArg.c_str(),
                                                 mountArg.c_str(), nullptr};
    m_server = StartOnSocket(pair[0], serverArgs);
    m_client = StartOnSocket(pair[1], clientArgs);
    ::close(pair[0]);
    ::close(pair[1]);
    if (m_server < 0 || m_client < 0) {
      m_why = "the server or the client did not start";
      return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!IsFuseMount(m_mount)) {
      int status = 0;
      if (::waitpid(m_client, &status, WNOHANG) == m_client) {
        m_client = -1;
        m_why = "sshfs ended before the folder was mounted";
        return;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        m_why = "the folder was not mounted in 20 s";
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_mounted = true;
  }

  ~CSftpShare() {
    Resume();
    if (m_mounted) {
      if (::geteuid() == 0) {
        ::umount2(m_mount.c_str(), MNT_DETACH);
      } else {
        const pid_t undo = ::fork();
        if (undo == 0) {
          ::execl("/usr/bin/fusermount3", "fusermount3", "-u", "-z", m_mount.c_str(), nullptr);
          ::_exit(127);
        }
        if (undo > 0) ::waitpid(undo, nullptr, 0);
      }
    }
    End(m_client);
    End(m_server);
  }
  CSftpShare(const CSftpShare&) = delete;
  CSftpShare& operator=(const CSftpShare&) = delete;

  bool Mounted() const noexcept { return m_mounted; }
  const std::string& Why() const noexcept { return m_why; }
  // The folder as the server has it (the test's own look, past the client).
  const std::filesystem::path& Served() const noexcept { return m_served; }
  // The folder as the client shows it.
  const std::filesystem::path& Mount() const noexcept { return m_mount; }
  pid_t ServerPid() const noexcept { return m_server; }

  // The server stops answering (every call into the mount waits) until Resume.
  void Stop() {
    if (m_server > 0 && !m_stopped && ::kill(m_server, SIGSTOP) == 0) m_stopped = true;
  }
  void Resume() {
    if (m_server > 0 && m_stopped && ::kill(m_server, SIGCONT) == 0) m_stopped = false;
  }

 private:
  static std::string ServerProgram() {
    for (const char* at : {"/usr/lib/openssh/sftp-server", "/usr/libexec/openssh/sftp-server", "/usr/libexec/sftp-server",
                           "/usr/lib/ssh/sftp-server"})
      if (::access(at, X_OK) == 0) return at;
    return {};
  }
  static bool IsFuseMount(const std::filesystem::path& at) {
    struct statfs shown {};
    return ::statfs(at.c_str(), &shown) == 0 && static_cast<unsigned long>(shown.f_type) == 0x65735546UL;
  }
  // A child whose standard input and output are the socket; its standard error stays the test's.
  static pid_t StartOnSocket(int socket, const std::vector<const char*>& args) {
    const pid_t child = ::fork();
    if (child == 0) {
      if (::dup2(socket, 0) < 0 || ::dup2(socket, 1) < 0) ::_exit(126);
      ::execv(args[0], const_cast<char* const*>(args.data()));
      ::_exit(127);
    }
    return child;
  }
  // Asked to end, then made to after five seconds.
  static void End(pid_t& child) {
    if (child <= 0) return;
    ::kill(child, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::waitpid(child, nullptr, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    child = -1;
  }

  std::filesystem::path m_served;
  std::filesystem::path m_mount;
  pid_t m_server = -1;
  pid_t m_client = -1;
  bool m_mounted = false;
  bool m_stopped = false;
  std::string m_why;
};

}  // namespace dw::test
