// A save into a shared folder whose server stops answering while the save runs (SIGSTOP of the
// SFTP server for five seconds, test_support/sftp_share.h): the window keeps answering the
// desktop's pings, its progress window says it waits for the folder, and when the server goes on
// the save ends as any save does, the project read back whole from the file.
#include <algorithm>
#include <atomic>
#include <mutex>

#include "base/files/path_text.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "test_support/sftp_share.h"
// The driver after the store's headers (it takes X's names away).
#include "test_support/journey.h"
#include "test_support/own_windows.h"

namespace stalled_share_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path StalledShareFixture() { return fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx"; }

// Whether the project read from the file is whole (an independent read through the store).
bool StalledShareReadsBack(const fs::path& file) {
  CObjectManager store;
  std::wstring error;
  return dw::CreatePipeObjectFromFile(store, dw::TextFromPath(file), error, false) &&
         store.GetProjectObjectOriginal() != nullptr;
}

// The desktop's ping (_NET_WM_PING) sent to a window one after another from a connection of its
// own, as tools/x-answer-probe.c sends it: each ping's time of asking and of its answer (a ping
// still unanswered when asked counts until then). The toolkit answers from its event loop, so a
// long wait is a time the window did not answer.
class CPingWatch {
 public:
  explicit CPingWatch(unsigned long window) : m_window(window) {
    m_thread = std::thread([this] { Run(); });
  }
  ~CPingWatch() { Stop(); }
  CPingWatch(const CPingWatch&) = delete;
  CPingWatch& operator=(const CPingWatch&) = delete;

  void Stop() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
  }
  bool Opened() const { return m_opened; }
  // The longest wait of a ping asked between the two moments (or in flight then); the count of
  // answers in that time.
  std::pair<std::chrono::milliseconds, int> LongestBetween(Clock::time_point from, Clock::time_point to) {
    std::lock_guard<std::mutex> hold(m_lock);
    std::chrono::milliseconds longest{0};
    int answers = 0;
    for (const auto& [asked, answered] : m_pings) {
      const Clock::time_point end = answered == Clock::time_point{} ? Clock::now() : answered;
      if (end < from || asked > to) continue;
      // Only the part of a wait inside the span counts.
      const auto wait = std::min(end, to) - std::max(asked, from);
      longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(wait));
      if (answered != Clock::time_point{} && answered <= to) ++answers;
    }
    return {longest, answers};
  }

 private:
  void Run() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    m_opened = true;
    const ::Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    long serial = 0;
    while (!m_stop) {
      XEvent event{};
      event.xclient.type = ClientMessage;
      event.xclient.window = m_window;
      event.xclient.message_type = protocols;
      event.xclient.format = 32;
      event.xclient.data.l[0] = static_cast<long>(ping);
      event.xclient.data.l[1] = ++serial;
      event.xclient.data.l[2] = static_cast<long>(m_window);
      std::size_t index = 0;
      {
        std::lock_guard<std::mutex> hold(m_lock);
        m_pings.push_back({Clock::now(), {}});
        index = m_pings.size() - 1;
      }
      XSendEvent(display, m_window, False, NoEventMask, &event);
      XFlush(display);
      bool got = false;
      while (!got && !m_stop) {
        while (!got && XPending(display) > 0) {
          XEvent reply;
          XNextEvent(display, &reply);
          got = reply.type == ClientMessage && reply.xclient.message_type == protocols &&
                static_cast<Atom>(reply.xclient.data.l[0]) == ping && reply.xclient.data.l[1] == serial;
        }
        if (!got) std::this_thread::sleep_for(2ms);
      }
      if (got) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_pings[index].second = Clock::now();
      }
      std::this_thread::sleep_for(20ms);
    }
    XCloseDisplay(display);
  }

  unsigned long m_window;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_opened{false};
  std::mutex m_lock;
  std::vector<std::pair<Clock::time_point, Clock::time_point>> m_pings;
  std::thread m_thread;
};

TEST(StalledShareJourney, ASaveWaitingOnAStoppedServerKeepsTheWindowAnsweringAndEndsWhenItGoesOn) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "stalled_share");
  dw::test::CSftpShare share(work);
  if (!share.Mounted()) GTEST_SKIP() << "no SFTP share: " << share.Why();
  const fs::path plan = share.Mount() / "plan.hxx";
  fs::copy_file(StalledShareFixture(), plan);
  const std::string original = dw::test::ReadWholeFile(share.Served() / "plan.hxx");

  Journey j("DrainWright", {plan.string()}, Journey::English);
  const ShownWindow main = dw::test::WaitForOwnMainWindow(j, 180s);
  ASSERT_TRUE(main) << j.Stderr();
  ASSERT_TRUE(j.WaitForQuiet());
  const fs::file_time_type before = fs::last_write_time(share.Served() / "plan.hxx");

  CPingWatch pings(main.id);
  // The server stops; the save is asked for while it does not answer.
  share.Stop();
  const Clock::time_point stopped = Clock::now();
  j.Focus(main);
  j.Keys("ctrl+s");
  const ShownWindow waiting = j.WaitForWindow("Waiting for the folder", 4500ms);
  const Clock::time_point shown = Clock::now();
  EXPECT_TRUE(waiting) << "no window said the save waits for the folder; " << j.WindowTitles();
  if (waiting) EXPECT_NE(waiting.title.find(share.Mount().string()), std::string::npos) << waiting.title;
  // Five seconds of a server that does not answer, then it goes on.
  std::this_thread::sleep_until(stopped + 5s);
  const Clock::time_point resumed = Clock::now();
  share.Resume();
  ASSERT_TRUE(pings.Opened());

  // The window answered all the while the server was stopped (from the moment the keys have
  // surely arrived), the progress window's time among it.
  const auto [longest, answers] = pings.LongestBetween(std::min(shown, stopped + 500ms), resumed);
  RecordProperty("longest_unanswered_ping_ms", static_cast<int>(longest.count()));
  EXPECT_LE(longest.count(), 200) << "the window did not answer for " << longest.count() << " ms";
  EXPECT_GT(answers, 10) << "too few answers while the server was stopped";
  pings.Stop();

  // The save ends when the server goes on: the waiting window gone, the new file whole.
  EXPECT_TRUE(j.WaitUntilGone("Waiting for the folder", 60s)) << j.WindowTitles();
  ASSERT_TRUE(j.WaitForFileWritten(share.Served() / "plan.hxx", before, 60s));
  EXPECT_TRUE(StalledShareReadsBack(share.Served() / "plan.hxx"));
  EXPECT_NE(dw::test::ReadWholeFile(share.Served() / "plan.hxx"), original) << "the save wrote nothing new";
  // The backup holds the file the save replaced, byte for byte.
  EXPECT_EQ(dw::test::ReadWholeFile(share.Served() / "plan.bak"), original);
  EXPECT_FALSE(dw::test::WaitForOwnBox(j, "DrainWright", 2s)) << "the save told of a fault; " << j.WindowTitles();

  j.Signal(SIGTERM);
  if (!j.WaitForExit(30s)) {
    if (const ShownWindow box = dw::test::WaitForOwnBox(j, "DrainWright", 2s)) j.Answer(box, "n", 10s);
  }
  EXPECT_TRUE(j.WaitForExit(30s));
}

}  // namespace stalled_share_journey_test
