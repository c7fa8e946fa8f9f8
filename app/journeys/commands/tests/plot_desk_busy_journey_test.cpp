// The started plot manager shows the busy cursor while a plot file goes to the printer: a
// scheduler of the test's own is the output printer (its default queue, which writes each raw
// job into a file), the file is chosen through Select output file's own dialog, and Plot out
// sends it through a slow line: the program reaches the scheduler through a relay of the test's
// that stops passing the program's bytes on once a megabyte of the plot went, until the test
// lets it go on. The cursor the X server shows over the window is the busy one while the send
// waits, the window's own again once the job is done; the queue's file holds the plot's bytes.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include "test_support/own_print_scheduler.h"

// Xfixes wants the Xlib names the journey driver takes away.
#define Bool int
#define Status int
#include <X11/extensions/Xfixes.h>
#undef Bool
#undef Status

namespace plot_desk_busy_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The serial of the cursor the X server shows now (where the pointer is); 0 when it can't say.
unsigned long ShownCursor() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 0;
  int event = 0, error = 0;
  unsigned long serial = 0;
  if (XFixesQueryExtension(display, &event, &error)) {
    if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
      serial = image->cursor_serial;
      XFree(image);
    }
  }
  XCloseDisplay(display);
  return serial;
}

// Waits until the cursor shown is (same true) or is not (false) the one of `serial`.
bool WaitForCursor(unsigned long serial, bool same, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + dw::test::Stretched(limit);
  while (std::chrono::steady_clock::now() < deadline) {
    if ((ShownCursor() == serial) == same) return true;
    std::this_thread::sleep_for(50ms);
  }
  return (ShownCursor() == serial) == same;
}

// A relay between the program and the scheduler's local socket: each connection is passed on
// both ways; once `holdAfter` bytes of one connection went towards the scheduler it passes no
// more of them until Release (the program's send then waits, as on a slow line).
class SlowLine {
 public:
  SlowLine(const fs::path& socket, std::string scheduler, size_t holdAfter)
      : m_path(socket), m_scheduler(std::move(scheduler)), m_holdAfter(holdAfter) {
    fs::remove(socket);
    m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = Address(socket.string());
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0) {
      if (m_listener >= 0) ::close(m_listener);
      m_listener = -1;
      return;
    }
    m_accepting = std::thread([this] {
      while (!m_stopping) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0) continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0) continue;
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un to = Address(m_scheduler);
        if (server < 0 || ::connect(server, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
          ::close(client);
          if (server >= 0) ::close(server);
          continue;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sockets.insert(m_sockets.end(), {client, server});
        m_pumps.emplace_back([this, client, server] { Pump(client, server, true); });
        m_pumps.emplace_back([this, client, server] { Pump(server, client, false); });
      }
    });
  }
  ~SlowLine() {
    Release();
    m_stopping = true;
    if (m_accepting.joinable()) m_accepting.join();
    if (m_listener >= 0) ::close(m_listener);
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      for (int s : m_sockets) ::shutdown(s, SHUT_RDWR);
    }
    for (std::thread& t : m_pumps) t.join();
    for (int s : m_sockets) ::close(s);
  }
  bool Listening() const { return m_listener >= 0; }
  // Waits until a connection is being held; false when none was within the limit.
  bool WaitUntilHolding(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [this] { return m_holding; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
  }

 private:
  static sockaddr_un Address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    return address;
  }
  void Pump(int from, int to, bool towardsScheduler) {
    char block[16384];
    size_t passed = 0;
    for (;;) {
      if (towardsScheduler && passed >= m_holdAfter) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_released) {
          m_holding = true;
          m_changed.notify_all();
          m_changed.wait(lock, [this] { return m_released; });
        }
      }
      const ssize_t got = ::read(from, block, sizeof block);
      if (got <= 0) break;
      for (ssize_t sent = 0; sent < got;) {
        const ssize_t n = ::write(to, block + sent, static_cast<size_t>(got - sent));
        if (n <= 0) return;
        sent += n;
      }
      passed += static_cast<size_t>(got);
    }
    ::shutdown(to, SHUT_WR);
  }

  fs::path m_path;
  std::string m_scheduler;
  size_t m_holdAfter;
  int m_listener = -1;
  std::atomic<bool> m_stopping{false};
  std::thread m_accepting;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<int> m_sockets;
  std::vector<std::thread> m_pumps;
  bool m_holding = false;
  bool m_released = false;
};

TEST(PlotDeskBusyJourney, TheBusyCursorShowsWhileAPlotIsSentToThePrinter) {
  const fs::path work = fs::path(DW_TEST_OUT) / "plot-desk-busy";
  fs::remove_all(work);
  fs::create_directories(work);
  dw::test::OwnPrintScheduler cups(work / "cups");
  if (!cups.Running()) GTEST_SKIP() << "no print scheduler of the test's own: " << cups.Why();
  const fs::path queueFile = work / "cups/out/plotter.hgl";
  ASSERT_TRUE(cups.AddFileQueue("plotter", queueFile)) << cups.Ask("lpstat -t") << cups.Log();
  ASSERT_TRUE(cups.SetDefault("plotter")) << cups.Ask("lpstat -d");

  // A plot of some size (5 MB), more than the line lets through before it holds.
  const fs::path plot = work / "site.plt";
  {
    std::ofstream out(plot, std::ios::binary);
    out << "IN;SP1;";
    for (int i = 0; i < 200000; ++i) out << "PU" << i % 4000 << "," << i / 40 << ";PD" << (i % 4000) + 10 << "," << i / 40 << ";\n";
    out << "SP0;";
  }
  const std::string plotBytes = dw::test::ReadWholeFile(plot);

  SlowLine line(work / "line.sock", cups.Server(), 1 << 20);
  ASSERT_TRUE(line.Listening());
  Journey j("dwplotdesk", {}, Journey::English, "run", {{"CUPS_SERVER", (work / "line.sock").string()}});
  const ShownWindow main = j.WaitForWindow("Dwplotdesk", 180s);  // a small window
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();

  {
    SCOPED_TRACE("File > Select output file, the plot typed into the dialog");
    j.Focus(main);
    j.Keys("alt+f");
    j.WaitForQuiet();
    j.Keys("s");
    const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 30s);
    ASSERT_TRUE(chooser) << j.WindowTitles();
    // The dialog fills its folders first, then takes the location typed.
    j.WaitForQuiet();
    j.Focus(chooser);
    j.Keys("ctrl+l");
    j.WaitForQuiet();
    j.Paste(plot.string());
    j.WaitForQuiet();
    j.Keys("Return");
    // The toolkit's file dialog has no title: it is gone when its window is.
    j.Until([&] { return !j.Refresh(chooser); }, "", 30s);
    ASSERT_FALSE(j.Refresh(chooser)) << "the file dialog stayed; " << j.WindowTitles();
    j.WaitForQuiet();
  }

  // The pointer rests over the window's list; the cursor it shows there is the window's own.
  j.Focus(main);
  const ShownWindow shown = j.Refresh(main);
  j.MoveTo(shown, shown.width / 2, shown.height / 2);
  j.WaitForQuiet();
  const unsigned long own = ShownCursor();
  ASSERT_NE(own, 0u) << "the X server does not say which cursor it shows";
  j.Screenshot("before-plot");

  // Plot out asks the scheduler for the printer's port, then sends the file, which the line
  // holds once a megabyte of it went.
  j.Keys("alt+f");
  j.WaitForQuiet();
  j.MoveTo(shown, shown.width / 2, shown.height / 2);
  j.Keys("p");
  ASSERT_TRUE(line.WaitUntilHolding(30s)) << "no plot went towards the scheduler\n" << cups.Log();
  const bool busy = WaitForCursor(own, false, 10s);
  const unsigned long during = ShownCursor();
  j.Screenshot("while-sending");
  line.Release();
  EXPECT_TRUE(busy) << "the cursor stayed the window's own while the plot was being sent";
  ASSERT_TRUE(cups.WaitForCompletedJobs(1, 60s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  EXPECT_TRUE(WaitForCursor(own, true, 20s)) << "the busy cursor (" << during << ") stayed after the send, not "
                                             << own;
  ASSERT_TRUE(fs::exists(queueFile)) << "no bytes reached the queue's file\n" << cups.Log();
  EXPECT_EQ(dw::test::ReadWholeFile(queueFile), plotBytes);

  j.Focus(j.Refresh(main));
  j.Keys("alt+f");
  j.WaitForQuiet();
  j.Keys("e");  // &Exit Dwplotdesk (the driver's Quit looks for a main window wider than this one)
  EXPECT_TRUE(j.WaitForExit(30s) && j.ExitedNormally()) << j.WindowTitles() << "\n" << j.Stderr();
}

}  // namespace plot_desk_busy_journey_test
