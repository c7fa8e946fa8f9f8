#pragma once
// Windows of one program among several on the journey's X server: two programs started over one
// server show windows of the same titles one over the other, and a journey tells its program's
// own by their _NET_WM_PID. Read after test_support/journey.h.
#include <X11/Xatom.h>

#include <chrono>
#include <string>
#include <thread>

namespace dw::test {

// Whether the window is one of the journey's own program.
inline bool OwnsWindow(const Journey& j, const ShownWindow& w) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom pid = XInternAtom(j.XDisplay(), "_NET_WM_PID", False);
  bool owned = false;
  if (XGetWindowProperty(j.XDisplay(), w.id, pid, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) == 0 &&
      data != nullptr) {
    if (items == 1 && format == 32) owned = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == j.OwnPid();
    XFree(data);
  }
  return owned;
}

// The program's own main window: its largest top-level window, once one stands.
inline ShownWindow WaitForOwnMainWindow(Journey& j, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline && j.Alive()) {
    ShownWindow best;
    for (const ShownWindow& w : j.Windows())
      if (OwnsWindow(j, w) && w.width * w.height > best.width * best.height) best = w;
    if (best && best.width >= 600) return best;
    // The next look at the windows (a poll, not a moment for the program).
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  return {};
}

// Waits until no more than `count` of the program's own windows stand (a wizard and what it
// opened have gone while another program's windows stay); true when they do.
inline bool WaitForOwnWindowCount(Journey& j, std::size_t count, std::chrono::milliseconds limit) {
  return j.Until(
      [&] {
        std::size_t own = 0;
        for (const ShownWindow& w : j.Windows()) own += OwnsWindow(j, w) ? 1 : 0;
        return own <= count;
      },
      "", limit);
}

// A message box of the program's own: a small top-level window of the caption.
inline ShownWindow WaitForOwnBox(Journey& j, const std::string& caption, std::chrono::milliseconds limit) {
  return j.WaitFor(
      [&](const ShownWindow& w) { return w.title == caption && w.width < 900 && w.height < 700 && OwnsWindow(j, w); },
      limit);
}

}  // namespace dw::test
