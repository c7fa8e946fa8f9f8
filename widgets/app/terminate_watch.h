#pragma once
// The desktop ends a session with SIGTERM. The handler only notes it (nothing else is safe in a
// signal handler); a timer on the interface thread then closes the main window, so that a
// program ends as when a person closes it: its settings are written and the next start does not
// take the run for an abnormal end.

#include <wx/timer.h>

#include <chrono>
#include <functional>
#include <memory>

namespace dw {

// What a program does around the end of a session.
struct TerminateHooks {
  // Before the close asks anything: keep what the person would lose (an auto-save copy).
  std::function<void()> beforeClose;
  // The close's question found no one to answer (a second SIGTERM, or `unattendedAfter` gone
  // by since the close could ask, `beforeClose` done): keep what is needed for the next start and end the process. When it returns, the
  // watch ends the process itself.
  std::function<void()> unattended;
  std::chrono::milliseconds unattendedAfter{std::chrono::seconds(30)};
};

// Installs the SIGTERM handler and starts the timer that answers a noted request: a modal
// dialog (a start-up message box included) runs a loop of its own, so it is answered first with
// its Escape button; the top window is then closed from the main loop (never from inside the
// timer, whose own ticks must go on during a question the close asks) — with `askFirst` as a
// person's close (it may ask to save a changed document), else without asking. Without a top
// window the main loop ends; a process whose window has gone and that still runs a few seconds
// later ends its main loop, and is ended outright when even that does not end it. Keep the
// timer as long as the application runs.
std::unique_ptr<wxTimer> StartTerminateWatch(bool askFirst);
std::unique_ptr<wxTimer> StartTerminateWatch(bool askFirst, TerminateHooks hooks);

}  // namespace dw
