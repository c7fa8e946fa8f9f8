#include "widgets/app/terminate_watch.h"

#include <glib.h>
#include <wx/app.h>
#include <wx/dialog.h>

#include <csignal>
#include <cstdlib>
#include <optional>

#include "base/app/user_interface.h"

namespace {

using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t g_terminateRequested = 0;

// How many requests came: a second one while the first waits means no one is there.
volatile std::sig_atomic_t g_terminateCount = 0;

extern "C" void NoteTerminate(int) {
  g_terminateRequested = 1;
  g_terminateCount = g_terminateCount + 1;
}

// How long a window that has gone may leave the process running before the main loop is ended,
// and then before the process is.
constexpr std::chrono::seconds kEndLoopAfter{3};
constexpr std::chrono::seconds kEndProcessAfter{10};

// Whether the main loop's work is waiting on a loop of its own that runs inside it: a print
// sends its pages from one (the toolkit's print operation), a modal dialog runs one. The timer's
// tick and the work queued to the application are then served by that inner loop, and a close
// from there would take down the windows and the document that the outer work still uses.
bool InsideInnerLoop() { return g_main_depth() > 1; }

class CTerminateWatch : public wxTimer {
 public:
  CTerminateWatch(bool askFirst, dw::TerminateHooks hooks) : m_askFirst(askFirst), m_hooks(std::move(hooks)) {}

  void Notify() override {
    if (m_closing) {
      // The close is asking: a second request, or no answer for long, means no one is there.
      if (g_terminateRequested || (m_asking && Clock::now() - m_closeStarted > m_hooks.unattendedAfter)) {
        g_terminateRequested = 0;
        if (m_hooks.unattended) m_hooks.unattended();
        std::_Exit(0);
      }
      return;
    }
    if (m_closeAccepted) {
      EndLingeringProcess();
      return;
    }
    if (!g_terminateRequested) return;
    // A save waiting on its folder ends first (it holds the person's input, the close's among
    // it): the request stays noted until the wait is over.
    if (dw::IsWaitingOnFolder()) return;
    bool endedModal = false;
    for (wxWindow* window : wxTopLevelWindows) {
      if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
        // The dialog's own answer to Escape (a message box's Cancel, or its only button).
        const int escape = dialog->GetEscapeId();
        dialog->EndModal(escape == wxID_ANY || escape == wxID_NONE ? wxID_CANCEL : escape);
        endedModal = true;
      }
    }
    if (endedModal) return;
    if (!wxTheApp) return;
    if (InsideInnerLoop()) {
      WaitForTheInnerLoop();
      return;
    }
    g_terminateRequested = 0;
    m_innerLoopSince.reset();
    if (!wxTheApp->GetTopWindow()) {
      wxTheApp->ExitMainLoop();
      return;
    }
    // From the main loop: the question the close may ask runs a loop of its own, during which
    // this timer must still tick.
    m_closing = true;
    m_closeStarted = Clock::now();
    wxTheApp->CallAfter([this] { Close(); });
  }

 private:
  // The request waits (it stays noted) until the inner loop has returned to the main loop; what
  // the person would lose is kept at once, once. A second request, or the inner loop still
  // running after the time a question would be given, means no one is there: as with no answer,
  // what the next start needs is kept and the process ends.
  void WaitForTheInnerLoop() {
    if (!m_innerLoopSince) {
      m_innerLoopSince = Clock::now();
      m_countAtWait = g_terminateCount;
      if (m_hooks.beforeClose && !m_keptBeforeClose) m_hooks.beforeClose();
      m_keptBeforeClose = true;
      return;
    }
    if (g_terminateCount != m_countAtWait || Clock::now() - *m_innerLoopSince > m_hooks.unattendedAfter) {
      if (m_hooks.unattended) m_hooks.unattended();
      std::_Exit(0);
    }
  }

  void Close() {
    // Queued from the main loop, served by an inner loop that began since: the request is noted
    // again, and the next tick waits for that loop.
    if (InsideInnerLoop()) {
      m_closing = false;
      g_terminateRequested = 1;
      return;
    }
    if (m_hooks.beforeClose && !m_keptBeforeClose) m_hooks.beforeClose();
    m_keptBeforeClose = false;
    // The question's time for an answer starts when it can be asked: keeping a large project's
    // copy may itself take longer than that time on a busy machine.
    m_closeStarted = Clock::now();
    m_asking = true;
    wxWindow* top = wxTheApp->GetTopWindow();
    const bool closed = top == nullptr || top->Close(!m_askFirst);
    m_closing = false;
    m_asking = false;
    if (closed) {
      m_closeAccepted = true;
      m_closeStarted = Clock::now();
    }
  }

  // The window has gone but the process runs on (a window kept hidden, a loop that waits).
  void EndLingeringProcess() {
    wxWindow* top = wxTheApp->GetTopWindow();
    if (top != nullptr && top->IsShown() && !top->IsBeingDeleted()) {
      // The close was refused after all (the person chose Cancel): the program goes on.
      m_closeAccepted = false;
      return;
    }
    const auto since = Clock::now() - m_closeStarted;
    if (since > kEndProcessAfter) std::_Exit(0);
    if (since > kEndLoopAfter && !m_loopEnded) {
      m_loopEnded = true;
      wxTheApp->ExitMainLoop();
    }
  }

  bool m_askFirst;
  dw::TerminateHooks m_hooks;
  bool m_closing = false;
  bool m_asking = false;  // the close may ask (what must be kept first is kept)
  bool m_closeAccepted = false;
  bool m_loopEnded = false;
  bool m_keptBeforeClose = false;  // kept while an inner loop ran: the close does not keep it again
  Clock::time_point m_closeStarted{};
  std::optional<Clock::time_point> m_innerLoopSince;
  std::sig_atomic_t m_countAtWait = 0;
};

}  // namespace

namespace dw {

std::unique_ptr<wxTimer> StartTerminateWatch(bool askFirst) { return StartTerminateWatch(askFirst, {}); }

std::unique_ptr<wxTimer> StartTerminateWatch(bool askFirst, TerminateHooks hooks) {
  std::signal(SIGTERM, NoteTerminate);
  auto watch = std::make_unique<CTerminateWatch>(askFirst, std::move(hooks));
  watch->Start(200);
  return watch;
}

}  // namespace dw
