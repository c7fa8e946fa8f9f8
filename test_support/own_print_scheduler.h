#pragma once
// A print scheduler (CUPS) of the test's own, for the journeys that send jobs to a real queue:
// its configuration, spool, logs and socket in a folder of the test's, so that the machine's own
// printing is never asked. A program started with CUPS_SERVER=Server() in its environment sees
// only this scheduler's queues. Stopped, by its own process id, when the object goes.
//
//   dw::test::OwnPrintScheduler cups(folder / "cups");
//   if (!cups.Running()) GTEST_SKIP() << cups.Why();
//   ASSERT_TRUE(cups.AddFileQueue("plotter", folder / "cups/out/plotter.hgl"));
//   Journey j("Ravid", {project}, Journey::English, "run", {{"CUPS_SERVER", cups.Server()}});
//   ...
//   ASSERT_TRUE(cups.WaitForCompletedJobs(3, 60s));
//   for (const auto& job : cups.KeptDocuments()) ...
#include <sys/stat.h>
#include <sys/un.h>

#include <fstream>
#include <regex>

#include "test_support/journey.h"

namespace dw::test {

// A scheduler started for the test alone, stopped (by its own process id) when the test ends.
class OwnPrintScheduler {
 public:
  // Starts it over `folder`; `Why()` says what stopped it when it did not start.
  explicit OwnPrintScheduler(const std::filesystem::path& folder) : m_folder(folder) {
    std::filesystem::remove_all(folder);
    for (const char* sub : {"spool", "spool/tmp", "cache", "state", "logs", "ppd", "out"})
      std::filesystem::create_directories(folder / sub);
    // The filters run as the scheduler's user (lp when started by root): they read the spooled
    // jobs and write into the temporary folder.
    for (const char* sub : {"", "spool", "spool/tmp", "cache", "state", "logs", "ppd", "out"})
      std::filesystem::permissions(folder / sub, std::filesystem::perms::all);
    const char* cupsd = "/usr/sbin/cupsd";
    if (::access(cupsd, X_OK) != 0 || ::access("/usr/sbin/lpadmin", X_OK) != 0) {
      m_why = "no cupsd or lpadmin on this machine (tools/install-deps.sh installs cups-daemon and cups-client)";
      return;
    }
    if (::access("/usr/lib/cups/filter/gziptoany", X_OK) != 0) {
      m_why = "no raw pass-through filter /usr/lib/cups/filter/gziptoany (package cups-core-drivers)";
      return;
    }
    m_socket = folder / "cups.sock";
    if (m_socket.string().size() >= sizeof(sockaddr_un{}.sun_path)) {
      // A deep test folder: the socket goes into a short folder of its own.
      char shortFolder[] = "/tmp/dwcups.XXXXXX";
      if (::mkdtemp(shortFolder) == nullptr) {
        m_why = "the scheduler's socket path is too long for a local socket: " + m_socket.string();
        return;
      }
      m_socketFolder = shortFolder;
      std::filesystem::permissions(m_socketFolder, std::filesystem::perms::all);
      m_socket = m_socketFolder / "cups.sock";
    }
    std::ofstream(folder / "cupsd.conf") << "Listen " << m_socket.string() << "\n"
                                         << "LogLevel debug\nWebInterface No\nBrowsing No\n"
                                         << "DefaultAuthType None\nPreserveJobFiles Yes\n"
                                         << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                         << "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                         << "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                         << "  </Limit>\n</Policy>\n";
    // A file device is refused unless allowed here.
    std::ofstream(folder / "cups-files.conf") << "FileDevice Yes\n"
                                              << "ServerRoot " << folder.string() << "\n"
                                              << "RequestRoot " << (folder / "spool").string() << "\n"
                                              << "TempDir " << (folder / "spool/tmp").string() << "\n"
                                              << "CacheDir " << (folder / "cache").string() << "\n"
                                              << "StateDir " << (folder / "state").string() << "\n"
                                              << "AccessLog " << (folder / "logs/access_log").string() << "\n"
                                              << "ErrorLog " << (folder / "logs/error_log").string() << "\n"
                                              << "PageLog " << (folder / "logs/page_log").string() << "\n"
                                              << "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n";
    pid_t pid = 0;
    const std::string conf = (folder / "cupsd.conf").string(), files = (folder / "cups-files.conf").string();
    std::vector<std::string> argv{cupsd, "-f", "-c", conf, "-s", files};
    std::vector<char*> av;
    for (std::string& a : argv) av.push_back(a.data());
    av.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (folder / "logs/cupsd.out").string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int started = ::posix_spawn(&pid, cupsd, &actions, nullptr, av.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
      m_why = "cupsd could not be started";
      return;
    }
    m_pid = pid;
    const auto deadline = std::chrono::steady_clock::now() + Stretched(std::chrono::seconds(20));
    while (!std::filesystem::exists(m_socket) && std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = 0;
        m_why = "cupsd ended at its start: " + ReadWholeFile(folder / "logs/cupsd.out") +
                ReadWholeFile(folder / "logs/error_log");
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the next look for the socket
    }
    if (!std::filesystem::exists(m_socket)) m_why = "cupsd opened no socket in 20 s";
  }

  ~OwnPrintScheduler() {
    if (m_pid > 0) {
      ::kill(m_pid, SIGCONT);  // held by Pause, it would not take the request to end
      ::kill(m_pid, SIGTERM);
      int status = 0;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (::waitpid(m_pid, &status, WNOHANG) != m_pid) {
        if (std::chrono::steady_clock::now() > deadline) {
          ::kill(m_pid, SIGKILL);
          ::waitpid(m_pid, &status, 0);
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the next look for its end
      }
    }
    std::error_code gone;
    if (!m_socketFolder.empty()) std::filesystem::remove_all(m_socketFolder, gone);
  }

  // Holds the scheduler (SIGSTOP to its own process): a client's requests and a job's bytes then
  // wait unanswered, as with a print server that does not answer; Resume lets it go on.
  bool Pause() const { return m_pid > 0 && ::kill(m_pid, SIGSTOP) == 0; }
  bool Resume() const { return m_pid > 0 && ::kill(m_pid, SIGCONT) == 0; }

  bool Running() const { return m_why.empty(); }
  const std::string& Why() const { return m_why; }
  std::string Server() const { return m_socket.string(); }
  std::string Log() const { return ReadWholeFile(m_folder / "logs/error_log"); }

  // A command of the scheduler's client programs, asking this scheduler only.
  std::string Ask(const std::string& command) const {
    return Journey::Run("CUPS_SERVER='" + Server() + "' " + command + " 2>&1");
  }

  // A queue that writes each raw job's bytes into `file`. A queue without a driver runs no
  // process for a raw job to a file device (the job completes with nothing written), so the
  // queue's driver passes raw jobs through the pass-through filter.
  bool AddFileQueue(const std::string& name, const std::filesystem::path& file) {
    const std::filesystem::path ppd = m_folder / (name + ".ppd");
    std::ofstream(ppd) << "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                       << "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"PLOTQ.PPD\"\n"
                       << "*Manufacturer: \"DrainWright tests\"\n*Product: \"(Pen plotter queue)\"\n"
                       << "*ModelName: \"Pen plotter queue\"\n*ShortNickName: \"Pen plotter queue\"\n"
                       << "*NickName: \"Pen plotter queue\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
                       << "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
                       << "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
                       << "*cupsFilter: \"application/vnd.cups-raw 0 gziptoany\"\n"
                       << "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A3\n*PageSize A3: \"\"\n"
                       << "*CloseUI: *PageSize\n*DefaultImageableArea: A3\n*ImageableArea A3: \"0 0 842 1191\"\n"
                       << "*DefaultPaperDimension: A3\n*PaperDimension A3: \"842 1191\"\n";
    Ask("/usr/sbin/lpadmin -p " + name + " -v file://" + file.string() + " -P '" + ppd.string() + "' -E");
    Ask("/usr/sbin/lpadmin -d " + name);
    return Ask("lpstat -p " + name).find(name) != std::string::npos;
  }

  // A page printer's queue: it takes the PDF and PostScript jobs a desktop print sends and
  // writes each job's bytes into `file`. It does not become the default queue (SetDefault).
  bool AddPageQueue(const std::string& name, const std::filesystem::path& file) {
    const std::filesystem::path ppd = m_folder / (name + ".ppd");
    std::ofstream(ppd) << "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                       << "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"PAGEQ.PPD\"\n"
                       << "*Manufacturer: \"DrainWright tests\"\n*Product: \"(Page printer queue)\"\n"
                       << "*ModelName: \"Page printer queue\"\n*ShortNickName: \"Page printer queue\"\n"
                       << "*NickName: \"Page printer queue\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
                       << "*ColorDevice: True\n*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
                       << "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
                       << "*cupsFilter: \"application/pdf 0 gziptoany\"\n"
                       << "*cupsFilter: \"application/postscript 0 gziptoany\"\n"
                       << "*cupsFilter: \"application/vnd.cups-raw 0 gziptoany\"\n"
                       << "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n"
                       << "*PageSize A4: \"\"\n*PageSize A3: \"\"\n*CloseUI: *PageSize\n"
                       << "*DefaultImageableArea: A4\n*ImageableArea A4: \"0 0 595 842\"\n"
                       << "*ImageableArea A3: \"0 0 842 1191\"\n*DefaultPaperDimension: A4\n"
                       << "*PaperDimension A4: \"595 842\"\n*PaperDimension A3: \"842 1191\"\n";
    Ask("/usr/sbin/lpadmin -p " + name + " -v file://" + file.string() + " -P '" + ppd.string() + "' -E");
    return Ask("lpstat -p " + name).find(name) != std::string::npos;
  }

  // Makes `name` the queue a print without a chosen printer goes to.
  bool SetDefault(const std::string& name) {
    Ask("/usr/sbin/lpadmin -d " + name);
    return Ask("lpstat -d").find(name) != std::string::npos;
  }

  // The documents the scheduler kept of its jobs, in the order it received them.
  std::vector<std::filesystem::path> KeptDocuments() const {
    std::vector<std::filesystem::path> kept;
    for (const auto& e : std::filesystem::directory_iterator(m_folder / "spool"))
      if (std::regex_match(e.path().filename().string(), std::regex("d[0-9]+-001"))) kept.push_back(e.path());
    std::sort(kept.begin(), kept.end());
    return kept;
  }

  // Waits until `jobs` jobs are completed.
  bool WaitForCompletedJobs(size_t jobs, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + Stretched(std::chrono::duration_cast<std::chrono::milliseconds>(limit));
    while (std::chrono::steady_clock::now() < deadline) {
      const std::string done = Ask("lpstat -W completed -o");
      if (static_cast<size_t>(std::count(done.begin(), done.end(), '\n')) >= jobs &&
          Ask("lpstat -o").find_first_not_of(" \n") == std::string::npos)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(250));  // the next question to the scheduler
    }
    return false;
  }

 private:
  std::filesystem::path m_folder;
  std::filesystem::path m_socket;
  std::filesystem::path m_socketFolder;
  pid_t m_pid = 0;
  std::string m_why;
};

// A page printer's job as a PDF file at `pdf`, for the PDF readers: a PDF job is copied, a
// PostScript job converted (ps2pdf, of ghostscript). Empty when the job is neither, or when the
// conversion fails.
inline std::filesystem::path PrintedPdf(const std::filesystem::path& job, const std::filesystem::path& pdf) {
  const std::string start = ReadWholeFile(job).substr(0, 4);
  std::error_code ec;
  std::filesystem::remove(pdf, ec);
  if (start == "%PDF") {
    std::filesystem::copy_file(job, pdf, ec);
  } else if (start == "%!PS") {
    Journey::Run("ps2pdf -dAutoRotatePages=/None '" + job.string() + "' '" + pdf.string() + "' 2>&1");
  }
  return std::filesystem::exists(pdf) ? pdf : std::filesystem::path();
}

}  // namespace dw::test
