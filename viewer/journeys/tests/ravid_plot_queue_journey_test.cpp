// Plot out from the started Ravid reaches a real print queue: a scheduler of the test's own
// (its configuration, spool and logs in the test's folder; the machine's own printing is never
// asked) with one raw queue that writes every job into a file. The pages are written once by
// File > Output > HPGL and once plotted through the print dialog to that queue; every job the
// scheduler received, and the bytes that reached the queue's file, are the HPGL of its page.
#include <sys/stat.h>
#include <sys/un.h>

#include <fstream>
#include <regex>

#include "test_support/journey.h"

namespace ravid_plot_queue_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// A scheduler started for the test alone, stopped (by its own process id) when the test ends.
class OwnScheduler {
 public:
  // Starts it over `folder`; `Why()` says what stopped it when it did not start.
  explicit OwnScheduler(const fs::path& folder) : m_folder(folder) {
    fs::remove_all(folder);
    for (const char* sub : {"spool", "spool/tmp", "cache", "state", "logs", "ppd", "out"})
      fs::create_directories(folder / sub);
    // The filters run as the scheduler's user (lp when started by root): they read the spooled
    // jobs and write into the temporary folder.
    for (const char* sub : {"", "spool", "spool/tmp", "cache", "state", "logs", "ppd", "out"})
      fs::permissions(folder / sub, fs::perms::all);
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
      m_why = "the scheduler's socket path is too long for a local socket: " + m_socket.string();
      return;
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
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!fs::exists(m_socket) && std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = 0;
        m_why = "cupsd ended at its start: " + dw::test::ReadWholeFile(folder / "logs/cupsd.out") +
                dw::test::ReadWholeFile(folder / "logs/error_log");
        return;
      }
      Journey::Settle();
    }
    if (!fs::exists(m_socket)) m_why = "cupsd opened no socket in 20 s";
  }

  ~OwnScheduler() {
    if (m_pid > 0) {
      ::kill(m_pid, SIGTERM);
      int status = 0;
      const auto deadline = std::chrono::steady_clock::now() + 10s;
      while (::waitpid(m_pid, &status, WNOHANG) != m_pid) {
        if (std::chrono::steady_clock::now() > deadline) {
          ::kill(m_pid, SIGKILL);
          ::waitpid(m_pid, &status, 0);
          break;
        }
        Journey::Settle(100ms);
      }
    }
  }

  bool Running() const { return m_why.empty(); }
  const std::string& Why() const { return m_why; }
  std::string Server() const { return m_socket.string(); }
  std::string Log() const { return dw::test::ReadWholeFile(m_folder / "logs/error_log"); }

  // A command of the scheduler's client programs, asking this scheduler only.
  std::string Ask(const std::string& command) const {
    return Journey::Run("CUPS_SERVER='" + Server() + "' " + command + " 2>&1");
  }

  // A queue that writes each raw job's bytes into `file`. A queue without a driver runs no
  // process for a raw job to a file device (the job completes with nothing written), so the
  // queue's driver passes raw jobs through the pass-through filter.
  bool AddFileQueue(const std::string& name, const fs::path& file) {
    const fs::path ppd = m_folder / (name + ".ppd");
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

  // The documents the scheduler kept of its jobs, in the order it received them.
  std::vector<fs::path> KeptDocuments() const {
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(m_folder / "spool"))
      if (std::regex_match(e.path().filename().string(), std::regex("d[0-9]+-001"))) kept.push_back(e.path());
    std::sort(kept.begin(), kept.end());
    return kept;
  }

  // Waits until `jobs` jobs are completed.
  bool WaitForCompletedJobs(size_t jobs, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      const std::string done = Ask("lpstat -W completed -o");
      if (static_cast<size_t>(std::count(done.begin(), done.end(), '\n')) >= jobs &&
          Ask("lpstat -o").find_first_not_of(" \n") == std::string::npos)
        return true;
      Journey::Settle(500ms);
    }
    return false;
  }

 private:
  fs::path m_folder;
  fs::path m_socket;
  pid_t m_pid = 0;
  std::string m_why;
};

// The page number at the end of an output file's name ("page3.hgl" -> 3).
int PageOf(const fs::path& file) {
  std::smatch m;
  const std::string stem = file.stem().string();
  return std::regex_search(stem, m, std::regex("([0-9]+)$")) ? std::stoi(m[1]) : -1;
}

ShownWindow OtherWindow(Journey& j, std::chrono::milliseconds limit) {
  const Window main = j.Largest().id;
  return j.WaitFor([&](const ShownWindow& w) { return w.id != main; }, limit);
}

bool OnlyTheMainWindow(Journey& j, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (j.Windows().size() == 1) return true;
    Journey::Settle();
  }
  return j.Windows().size() == 1;
}

TEST(RavidPlotQueueJourney, PlotOutSendsEachPagesHpglToTheChosenQueue) {
  const fs::path work = fs::path(DW_TEST_OUT) / "plot-queue";
  fs::remove_all(work);
  fs::create_directories(work / "written");
  OwnScheduler cups(work / "cups");
  if (!cups.Running()) GTEST_SKIP() << "no print scheduler of the test's own: " << cups.Why();
  const fs::path queueFile = work / "cups/out/plotter.hgl";
  ASSERT_TRUE(cups.AddFileQueue("dwplotter", queueFile)) << cups.Ask("lpstat -t") << cups.Log();

  const fs::path project = work / "plan.hxx";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx", project);
  Journey j("Ravid", {project.string()}, Journey::English, "run", {{"CUPS_SERVER", cups.Server()}});
  ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
  Journey::Settle(3s);

  {
    SCOPED_TRACE("File > Output > HPGL, all pages into a folder");
    j.Focus(j.Largest());
    // The File menu opens on Open; Output is the fourth item ("o" is Open's key too).
    j.Keys("alt+f");
    Journey::Settle(500ms);
    for (const char* key : {"Down", "Down", "Down", "Right"}) {
      j.Keys(key);
      Journey::Settle(300ms);
    }
    j.Keys("h");
    const ShownWindow dialog = j.WaitForWindow("Output File", 30s);
    ASSERT_TRUE(dialog) << j.WindowTitles();
    j.Focus(dialog);
    Journey::Settle(1s);
    // All pages (the range it opens with) into the folder under the base name: the two fields
    // of the Folder box, 160 and 200 pixels down its left half.
    const ShownWindow shown = j.Refresh(dialog);
    j.Click(shown, 190, 161);
    j.Type((work / "written").string());
    j.Click(shown, 300, 203);
    j.Type("page");
    j.Screenshot("output-dialog");
    j.Keys("Return");
    ASSERT_TRUE(j.WaitUntilGone("Output File", 30s)) << j.WindowTitles();
    ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();
  }
  // The pages are written after the dialog closes.
  std::vector<fs::path> written;
  for (auto deadline = std::chrono::steady_clock::now() + 60s;
       fs::is_empty(work / "written") && std::chrono::steady_clock::now() < deadline;)
    Journey::Settle();
  Journey::Settle(2s);
  for (const auto& e : fs::directory_iterator(work / "written")) written.push_back(e.path());
  std::sort(written.begin(), written.end(), [](const fs::path& a, const fs::path& b) { return PageOf(a) < PageOf(b); });
  ASSERT_FALSE(written.empty()) << "File > Output > HPGL wrote nothing";

  {
    SCOPED_TRACE("Plot out to the queue, the scheduler's default printer");
    j.Focus(j.Largest());
    j.Keys("ctrl+l");
    const ShownWindow dialog = OtherWindow(j, 30s);
    ASSERT_TRUE(dialog) << j.WindowTitles();
    j.Focus(dialog);
    // The dialog asks the scheduler for its printers and selects the default one; until then its
    // Print button (Alt+P) is off, so it is pressed again until the dialog goes.
    Journey::Settle(3s);
    j.Screenshot("print-dialog");
    for (int press = 0; press < 10; ++press) {
      const ShownWindow shown = j.Refresh(dialog);
      if (!shown) break;
      j.Focus(shown);
      j.Keys("alt+p");
      Journey::Settle(2s);
    }
    ASSERT_FALSE(j.Refresh(dialog)) << "the print dialog's Print did not start the plot; " << j.WindowTitles();
    ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();
  }
  ASSERT_TRUE(cups.WaitForCompletedJobs(written.size(), 60s))
      << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  const std::vector<fs::path> kept = cups.KeptDocuments();
  ASSERT_EQ(kept.size(), written.size()) << "one job per page; " << cups.Ask("lpstat -W all -o");
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(written[i].filename().string());
    EXPECT_EQ(dw::test::ReadWholeFile(kept[i]), dw::test::ReadWholeFile(written[i]))
        << "the job of page " << PageOf(written[i]) << " is not the page's HPGL";
  }
  // The queue's file holds the last job, as it reached the device.
  ASSERT_TRUE(fs::exists(queueFile)) << "no bytes reached the queue's file\n" << cups.Log();
  EXPECT_EQ(dw::test::ReadWholeFile(queueFile), dw::test::ReadWholeFile(written.back()));
  EXPECT_NE(dw::test::ReadWholeFile(queueFile).find("PD"), std::string::npos) << "no pen-down stroke in the job";

  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace ravid_plot_queue_journey_test
