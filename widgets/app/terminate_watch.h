#pragma once
// The desktop ends a session with SIGTERM. The handler only notes it (nothing else is safe in a
// signal handler); a timer on the interface thread then closes the main window, so that a
// program ends as when a person closes it: its settings are written and the next start does not
// take the run for an abnormal end.

#include <wx/timer.h>

#include <memory>

namespace dw {

// Installs the SIGTERM handler and starts the timer that answers a noted request: a modal
// dialog (a start-up message box included) runs a loop of its own, so it is answered first with
// its Escape button; the top window is closed at a later tick, from the main loop — with
// `askFirst` as a person's close (it may ask to save a changed document), else without asking.
// Without a top window the main loop ends. Keep the timer as long as the application runs.
std::unique_ptr<wxTimer> StartTerminateWatch(bool askFirst);

}  // namespace dw
