#pragma once
// How a program's window answers the desktop: the window manager's ping sent from a connection of
// the test's own. Include after test_support/journey.h (it needs Xlib's names, which the driver
// takes away once it has used them).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <X11/Xlib.h>

namespace dw::test {

// The desktop's ping (_NET_WM_PING) sent to a window one after another from a connection of its
// own, as tools/x-answer-probe.c sends it: each ping's time of asking and of its answer (a ping
// still unanswered when asked counts until then). The toolkit answers from its event loop, so a
// long wait is a time the window did not answer.
class CPingWatch {
 public:
  using Moment = std::chrono::steady_clock::time_point;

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
  std::pair<std::chrono::milliseconds, int> LongestBetween(Moment from, Moment to) {
    std::lock_guard<std::mutex> hold(m_lock);
    std::chrono::milliseconds longest{0};
    int answers = 0;
    for (const auto& [asked, answered] : m_pings) {
      const Moment end = answered == Moment{} ? std::chrono::steady_clock::now() : answered;
      if (end < from || asked > to) continue;
      // Only the part of a wait inside the span counts.
      const auto wait = std::min(end, to) - std::max(asked, from);
      longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(wait));
      if (answered != Moment{} && answered <= to) ++answers;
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
        m_pings.push_back({std::chrono::steady_clock::now(), {}});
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
        if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      if (got) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_pings[index].second = std::chrono::steady_clock::now();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(display);
  }

  unsigned long m_window;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_opened{false};
  std::mutex m_lock;
  std::vector<std::pair<Moment, Moment>> m_pings;
  std::thread m_thread;
};

}  // namespace dw::test
