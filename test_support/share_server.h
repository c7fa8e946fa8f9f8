#pragma once
// A folder served over the network for tests of two machines: a server of the test's own serving
// it by SFTP (the clients' modes kept: umask 0000) on the loopback of a network of its own (a
// network namespace the test makes: the traffic stays there), and the line that mounts it with
// sshfs from a machine made by the test (whose own network may be another: sshfs is run inside
// the server's). The server is OpenSSH's sshd (internal-sftp) where it is installed; elsewhere
// OpenSSH's sftp-server, which starts no service, behind a listener of the test's own that hands
// each connection to a new sftp-server, and sshfs connects to it directly (no SSH between): the
// same client, with the same attribute and name caches (DW_SHARE_WITHOUT_SSHD set in the
// environment takes that form where sshd is installed too). Needs root, sshfs, /dev/fuse and one
// of the two servers; Why() says what is missing.
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace dw::test {

class CShareServer {
 public:
  static constexpr int kPort = 2222;
  static constexpr const char* kSftpServer = "/usr/lib/openssh/sftp-server";

  // Serves `folder/export`, with its keys and configuration in `folder`.
  explicit CShareServer(const std::filesystem::path& folder) : m_folder(folder) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) {
      m_why = "namespaces and mounts need root";
      return;
    }
    for (const char* tool : {"/usr/bin/sshfs", "/usr/bin/nsenter", "/dev/fuse"})
      if (::access(tool, F_OK) != 0) {
        m_why = std::string("no ") + tool + " here";
        return;
      }
    fs::create_directories(folder / "export");
    m_direct = ::access("/usr/sbin/sshd", X_OK) != 0 || ::access("/usr/bin/ssh-keygen", X_OK) != 0 ||
               std::getenv("DW_SHARE_WITHOUT_SSHD") != nullptr;
    if (m_direct) {
      if (::access(kSftpServer, X_OK) != 0) {
        m_why = std::string("neither /usr/sbin/sshd nor ") + kSftpServer + " here";
        return;
      }
      m_server = ::fork();
      if (m_server == 0) ServeDirectly();
      if (m_server > 0) ::setpgid(m_server, m_server);  // (as the child does: either may come first)
    } else {
      StartSshd();
    }
    if (m_server < 0) {
      if (m_why.empty()) m_why = "the server could not be started";
      return;
    }
    // Serving once it takes a connection, asked from inside its network (entered again at each
    // knock: until the server has made its own, the name is of the world's).
    const pid_t knock = ::fork();
    if (knock == 0) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      for (;;) {
        const int net = ::open(NetworkOf().c_str(), O_RDONLY | O_CLOEXEC);
        if (net >= 0 && ::setns(net, CLONE_NEWNET) == 0) {
          const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
          sockaddr_in at{};
          at.sin_family = AF_INET;
          at.sin_port = htons(kPort);
          at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
          const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
          ::close(fd);
          if (up) ::_exit(0);
        }
        if (net >= 0) ::close(net);
        if (std::chrono::steady_clock::now() > deadline) ::_exit(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    int status = 0;
    ::waitpid(knock, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      m_why = "the server did not start";
      return;
    }
    m_serving = true;
  }
  ~CShareServer() {
    if (m_server > 0) {
      ::kill(m_direct ? -m_server : m_server, SIGTERM);
      ::waitpid(m_server, nullptr, 0);
    }
  }
  CShareServer(const CShareServer&) = delete;
  CShareServer& operator=(const CShareServer&) = delete;

  bool Serving() const noexcept { return m_serving; }
  // Whether it serves without sshd (sftp-server behind the test's listener).
  bool Direct() const noexcept { return m_direct; }
  // Whether a mount can be served as an account of its own (MountLine's `login`).
  bool TakesLogins() const noexcept { return !m_direct; }
  const std::string& Why() const noexcept { return m_why; }
  std::filesystem::path Export() const { return m_folder / "export"; }
  // The server's network namespace, for nsenter.
  std::string NetworkOf() const { return "/proc/" + std::to_string(m_server) + "/ns/net"; }

  // The shell line that mounts the folder at `mountPoint` from inside the server's network (sshfs
  // in the foreground of a job of its own, its process id written to `pidFile`), and waits until
  // the mount stands. `options` (",name=value...") are further options of sshfs. `login` is the
  // account the server serves the mount as (its files made that account's, as a person's login
  // to a file server makes them): sshd's form only (TakesLogins); the other serves as root.
  std::string MountLine(const std::filesystem::path& mountPoint, const std::filesystem::path& pidFile,
                        const std::string& options = std::string(), const std::string& login = "root") const {
    const std::string at = "'" + mountPoint.string() + "'";
    const std::string reach = m_direct ? "directport=" + std::to_string(kPort)
                                       : "IdentityFile='" + (m_folder / "keys" / "id").string() +
                                             "',StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes,port=" +
                                             std::to_string(kPort);
    return "{ nsenter --net=" + NetworkOf() + " sshfs -f -o " + reach + options + (m_direct ? " 127.0.0.1:'" : " " + login + "@127.0.0.1:'") + Export().string() +
           "' " + at + " & echo $! > '" + pidFile.string() +
           "'; } && tries=0 && until mountpoint -q " + at + "; do tries=$((tries + 1)); [ $tries -gt 400 ] && exit 97; "
           "sleep 0.05; done";
  }

 private:
  // sshd of the test's own, in a network of its own, serving internal-sftp to the test's key (for
  // root and any account that logs in: the key's list beside the keys' folder, which sshd reads
  // as the account).
  void StartSshd() {
    namespace fs = std::filesystem;
    const fs::path& folder = m_folder;
    fs::create_directories(folder / "keys");
    ::chmod((folder / "keys").c_str(), 0700);
    const fs::path keys = folder / "keys";
    const std::string make = "ssh-keygen -q -t ed25519 -N '' -f '" + (keys / "host").string() +
                             "' && ssh-keygen -q -t ed25519 -N '' -f '" + (keys / "id").string() + "' && cp '" +
                             (keys / "id.pub").string() + "' '" + (folder / "authorized_keys").string() + "' && chmod 0644 '" +
                             (folder / "authorized_keys").string() + "'";
    if (std::system(make.c_str()) != 0) {
      m_why = "no keys could be made";
      return;
    }
    std::ofstream(folder / "sshd_config") << "Port " << kPort << "\nListenAddress 127.0.0.1\nHostKey " << (keys / "host").string()
                                          << "\nPidFile " << (folder / "sshd.pid").string() << "\nAuthorizedKeysFile "
                                          << (folder / "authorized_keys").string()
                                          << "\nPermitRootLogin yes\nPasswordAuthentication no\nStrictModes no\n"
                                             "UsePAM no\nSubsystem sftp internal-sftp -u 0000\n";
    ::mkdir("/run/sshd", 0755);  // sshd's privilege separation wants it
    m_server = ::fork();
    if (m_server == 0) {
      // The server's own network, with only its loopback.
      if (::unshare(CLONE_NEWNET) != 0 || std::system("ip link set lo up") != 0) ::_exit(80);
      ::execl("/usr/sbin/sshd", "/usr/sbin/sshd", "-D", "-e", "-f", (folder / "sshd_config").c_str(), nullptr);
      ::_exit(81);
    }
  }

  // The listener of the form without sshd (in the child): in a network of its own, each
  // connection on the port given to a new sftp-server as its standard input and output. Ends
  // with its process group (the servers of the connections in it).
  [[noreturn]] void ServeDirectly() {
    ::setpgid(0, 0);
    if (::unshare(CLONE_NEWNET) != 0 || std::system("ip link set lo up") != 0) ::_exit(80);
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(kPort);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(listener, 8) != 0)
      ::_exit(82);
    ::signal(SIGCHLD, SIG_IGN);  // the connections' servers are not waited for
    for (;;) {
      const int connection = ::accept(listener, nullptr, nullptr);
      if (connection < 0) continue;
      if (::fork() == 0) {
        ::dup2(connection, 0);
        ::dup2(connection, 1);
        ::execl(kSftpServer, kSftpServer, "-u", "0000", nullptr);
        ::_exit(83);
      }
      ::close(connection);
    }
  }

  std::filesystem::path m_folder;
  pid_t m_server = -1;
  bool m_serving = false;
  bool m_direct = false;  // sftp-server behind the test's own listener, no sshd
  std::string m_why;
};

}  // namespace dw::test
