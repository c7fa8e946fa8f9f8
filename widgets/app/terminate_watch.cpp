#include "widgets/app/terminate_watch.h"

#include <wx/app.h>
#include <wx/dialog.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t g_terminateRequested = 0;

extern "C" void NoteTerminate(int) { g_terminateRequested = 1; }

class CTerminateWatch : public wxTimer {
 public:
  explicit CTerminateWatch(bool askFirst) : m_askFirst(askFirst) {}

  void Notify() override {
    if (!g_terminateRequested) return;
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
    g_terminateRequested = 0;
    if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr) {
      top->Close(!m_askFirst);
    } else if (wxTheApp) {
      wxTheApp->ExitMainLoop();
    }
  }

 private:
  bool m_askFirst;
};

}  // namespace

namespace dw {

std::unique_ptr<wxTimer> StartTerminateWatch(bool askFirst) {
  std::signal(SIGTERM, NoteTerminate);
  auto watch = std::make_unique<CTerminateWatch>(askFirst);
  watch->Start(200);
  return watch;
}

}  // namespace dw
