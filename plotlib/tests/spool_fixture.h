#pragma once
// Outside stand-ins for the plot spooling tests: a loopback IPP printer (ippeveprinter) that
// keeps every job's document in the test's folder, and socat pseudo-terminal pairs that stand
// in for serial ports. Each helper starts its process on a free port or path of the test and
// ends it (and waits for it) when it goes out of scope, on every exit path.
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace dw::test {

// A child process started with an argument vector (and extra environment variables "NAME=value");
// terminated and reaped on destruction.
class CChildProcess {
 public:
  explicit CChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
                         const std::string& log = "/dev/null") {
    std::vector<std::string> envTexts(extraEnv);
    for (char** e = environ; *e != nullptr; ++e) envTexts.emplace_back(*e);
    std::vector<char*> env;
    for (std::string& e : envTexts) env.push_back(e.data());
    env.push_back(nullptr);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawnp(&m_pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~CChildProcess() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
      if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
  }
  CChildProcess(const CChildProcess&) = delete;
  CChildProcess& operator=(const CChildProcess&) = delete;
  bool Started() const { return m_pid > 0; }
  bool Running() const { return m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == 0; }
  // True when the child has ended (and is reaped: the destructor then signals no stray pid).
  bool Ended() {
    if (m_pid <= 0) return true;
    if (::waitpid(m_pid, nullptr, WNOHANG) != m_pid) return false;
    m_pid = -1;
    return true;
  }

 private:
  pid_t m_pid = -1;
};

// A TCP port of the loopback interface that nothing listens on right now.
inline int FreeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

inline bool Accepts(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return ok;
}

// Waits until the condition holds, up to `limit`: on a busy machine the helper processes take
// seconds to come up, and a wait that succeeds ends as soon as it does.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

// ippeveprinter on the loopback interface taking raw documents and keeping them in `spool` (its
// print command does nothing, so a job ends as soon as its document is in). It will not start
// without DNS-SD, so the test gives it a private message bus and an avahi-daemon of its own,
// confined to the loopback interface and publishing nothing (avahi-daemon needs root).
class CLoopbackPrinter {
 public:
  CLoopbackPrinter(const std::filesystem::path& folder, const std::filesystem::path& spool, const std::string& name)
      : m_busFolder(folder),
        m_bus(m_busFolder.path / "bus"),
        m_port(FreeLoopbackPort()),
        m_dbus({"dbus-daemon", "--config-file=" + WriteConfigs(folder), "--nofork", "--nopidfile"}, {},
               (folder / "dbus.log").string()),
        m_avahi(StartAvahi(folder)) {
    m_ready = StartPrinter(spool, name);
  }
  bool Ready() const { return m_ready; }
  std::string Uri() const { return "ipp://127.0.0.1:" + std::to_string(m_port) + "/ipp/print"; }
  // The number of jobs the printer has taken, finished ones included.
  int JobCount() const {
    http_t* http = httpConnect2("127.0.0.1", m_port, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
    if (http == nullptr) return -1;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, Uri().c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ipp_t* response = cupsDoRequest(http, request, "/ipp/print");
    int count = 0;
    for (ipp_attribute_t* a = response ? ippFirstAttribute(response) : nullptr; a != nullptr; a = ippNextAttribute(response))
      if (ippGetName(a) != nullptr && std::string(ippGetName(a)) == "job-id") ++count;
    ippDelete(response);
    httpClose(http);
    return count;
  }
  // True when the printer reports itself idle (it takes one job at a time).
  bool Idle() const {
    http_t* http = httpConnect2("127.0.0.1", m_port, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
    if (http == nullptr) return false;
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, Uri().c_str());
    ipp_t* response = cupsDoRequest(http, request, "/ipp/print");
    ipp_attribute_t* state = response ? ippFindAttribute(response, "printer-state", IPP_TAG_ENUM) : nullptr;
    const bool idle = state != nullptr && ippGetInteger(state, 0) == IPP_PSTATE_IDLE;
    ippDelete(response);
    httpClose(http);
    return idle;
  }

 private:
  std::string BusVariable() const { return "DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + m_bus.string(); }
  std::string WriteConfigs(const std::filesystem::path& folder) const {
    const std::filesystem::path bus = folder / "bus.conf";
    std::ofstream(bus) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                          " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                          "<busconfig><type>system</type><listen>unix:path="
                       << m_bus.string()
                       << "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/><allow receive_sender=\"*\"/><allow eavesdrop=\"true\"/>"
                          "<allow own=\"*\"/><allow user=\"*\"/></policy></busconfig>\n";
    std::ofstream(folder / "avahi.conf") << "[server]\nuse-ipv4=yes\nuse-ipv6=no\nallow-interfaces=lo\n"
                                            "enable-dbus=yes\n[publish]\npublish-addresses=no\npublish-hinfo=no\n"
                                            "publish-workstation=no\ndisable-publishing=yes\n";
    return bus.string();
  }
  // Starts the child `make` gives until `ready` holds, starting it again when it ends first (up
  // to `attempts` times, half a second apart); null when it can not be started, or neither gets
  // ready nor ends within a wait.
  template <typename Make, typename Ready>
  static std::unique_ptr<CChildProcess> StartUntilReady(Make make, Ready ready, int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
      std::unique_ptr<CChildProcess> child = make();
      if (!child->Started()) return nullptr;
      if (WaitFor([&] { return ready() || child->Ended(); }) && !child->Ended()) return child;
      if (!child->Ended()) return nullptr;
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return nullptr;
  }
  // avahi-daemon keeps one pid file for the machine, so a second one (the same test of another
  // program or build running beside this one) ends at once, saying the daemon already runs: wait
  // for the first to finish and try again. A daemon is taken once its log says its start is
  // complete (on a busy machine the one that is to end may take more than a moment to do so).
  std::unique_ptr<CChildProcess> StartAvahi(const std::filesystem::path& folder) {
    if (!WaitFor([&] { return std::filesystem::exists(m_bus); })) return nullptr;
    const std::filesystem::path log = folder / "avahi.log";
    return StartUntilReady(
        [&] {
          std::filesystem::remove(log);
          return std::make_unique<CChildProcess>(
              std::vector<std::string>{"avahi-daemon", "--no-chroot", "--no-drop-root", "--no-rlimits", "-f",
                                       (folder / "avahi.conf").string()},
              std::vector<std::string>{BusVariable()}, log.string());
        },
        [&] {
          std::ifstream in(log);
          const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
          return text.find("Server startup complete") != std::string::npos;
        },
        240);
  }
  // True once the printer takes connections. It ends at once when the daemon does not answer on
  // the bus yet (on a busy machine the daemon's start takes seconds): it is started again then.
  bool StartPrinter(const std::filesystem::path& spool, const std::string& name) {
    if (!m_avahi || !m_avahi->Started()) return false;
    m_printer = StartUntilReady(
        [&] {
          return std::make_unique<CChildProcess>(
              std::vector<std::string>{"ippeveprinter", "-p", std::to_string(m_port), "-n", "localhost", "-d",
                                       spool.string(), "-k", "-c", "/bin/true", "-f",
                                       "application/vnd.cups-raw,application/octet-stream", "-r", "off", name},
              std::vector<std::string>{BusVariable()}, (spool.parent_path() / "printer.log").string());
        },
        [&] { return Accepts(m_port); }, 20);
    return m_printer != nullptr;
  }

  // The private bus's socket lies in the test's folder, or in a short folder of its own when that
  // path is too long for the bus daemon (it takes at most 99 bytes, fewer than a local socket's
  // 107: a clone in a deep folder failed with "Socket name too long"). Declared first, so that the
  // folder goes after every process that uses it.
  struct BusFolder {
    explicit BusFolder(const std::filesystem::path& folder) : path(folder) {
      if ((folder / "bus").string().size() <= kBusPathLimit) return;
      char shortFolder[] = "/tmp/dwbus.XXXXXX";
      if (::mkdtemp(shortFolder) == nullptr) return;  // the daemon's log then says why
      path = shortFolder;
      own = true;
    }
    ~BusFolder() {
      std::error_code ignored;
      if (own) std::filesystem::remove_all(path, ignored);
    }
    BusFolder(const BusFolder&) = delete;
    BusFolder& operator=(const BusFolder&) = delete;
    static constexpr std::size_t kBusPathLimit = 99;
    std::filesystem::path path;
    bool own = false;
  };

  BusFolder m_busFolder;
  std::filesystem::path m_bus;
  int m_port;
  CChildProcess m_dbus;
  std::unique_ptr<CChildProcess> m_avahi;
  std::unique_ptr<CChildProcess> m_printer;
  bool m_ready = false;
};

// A socat pair of pseudo-terminals: `port` stands in for the serial port, `peer` is its other end.
class CPtyPair {
 public:
  CPtyPair(const std::filesystem::path& port, const std::filesystem::path& peer)
      : m_process({"socat", "pty,raw,echo=0,link=" + port.string(), "pty,raw,echo=0,link=" + peer.string()}) {
    m_ready = m_process.Started() &&
              WaitFor([&] { return std::filesystem::exists(port) && std::filesystem::exists(peer); });
  }
  bool Ready() const { return m_ready; }

 private:
  CChildProcess m_process;
  bool m_ready = false;
};

}  // namespace dw::test
