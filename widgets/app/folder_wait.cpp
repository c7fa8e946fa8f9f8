#include "widgets/app/folder_wait.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/thread.h>
#include <wx/toplevel.h>

#include "base/files/message_box.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"
#include "widgets/app/wx_user_interface.h"
#include "widgets/dialogs/progress_dialog.h"

namespace dw {
namespace {

// The call on its own thread; the caller looks whether it has ended, waiting a while each time.
class CFolderCallRun {
 public:
  explicit CFolderCallRun(const std::function<void()>& call) {
    m_thread = std::thread([this, &call] {
      std::exception_ptr thrown;
      try {
        call();
      } catch (...) {
        thrown = std::current_exception();
      }
      std::lock_guard<std::mutex> hold(m_lock);
      m_thrown = thrown;
      m_ended = true;
      m_endedSignal.notify_all();
    });
  }
  ~CFolderCallRun() {
    if (m_thread.joinable()) m_thread.join();
  }
  CFolderCallRun(const CFolderCallRun&) = delete;
  CFolderCallRun& operator=(const CFolderCallRun&) = delete;

  bool EndedWithin(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> hold(m_lock);
    return m_endedSignal.wait_for(hold, wait, [this] { return m_ended; });
  }
  // Joins the ended thread and rethrows what the call threw.
  void Finish() {
    m_thread.join();
    if (m_thrown) std::rethrow_exception(m_thrown);
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_endedSignal;
  bool m_ended = false;
  std::exception_ptr m_thrown;
  std::thread m_thread;
};

// While the call waits the windows repaint and answer the desktop, but the person's keys, clicks,
// commands and closes reach only a progress window: the document is not touched under the save.
class CFolderWaitInputHold : public wxEventFilter {
 public:
  CFolderWaitInputHold() { wxEvtHandler::AddFilter(this); }
  ~CFolderWaitInputHold() override { wxEvtHandler::RemoveFilter(this); }

  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    const bool input = type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP || type == wxEVT_CHAR ||
                       type == wxEVT_CHAR_HOOK || type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_UP ||
                       type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_UP ||
                       type == wxEVT_RIGHT_DCLICK || type == wxEVT_MIDDLE_DOWN || type == wxEVT_MIDDLE_UP ||
                       type == wxEVT_MOUSEWHEEL || type == wxEVT_CONTEXT_MENU || type == wxEVT_MENU ||
                       type == wxEVT_CLOSE_WINDOW || type == wxEVT_DROP_FILES;
    if (!input) return Event_Skip;
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (window != nullptr && dynamic_cast<CDlgProgress*>(wxGetTopLevelParent(window)) != nullptr) return Event_Skip;
    if (type == wxEVT_CLOSE_WINDOW) {
      auto& close = static_cast<wxCloseEvent&>(event);
      if (close.CanVeto()) close.Veto();
    }
    return Event_Processed;
  }
};

// One round of the toolkit's events (the desktop's pings among them).
void PumpWhileFolderWaits(std::unique_ptr<wxEventLoopBase>& ownLoop) {
  if (wxEventLoopBase::GetActive() == nullptr) {
    if (!ownLoop) ownLoop = std::make_unique<wxGUIEventLoop>();
    wxEventLoopActivator active(ownLoop.get());
    wxTheApp->Yield(true);
  } else {
    wxTheApp->Yield(true);
  }
}

// The calls of a save end within this on a folder that answers: no window is pumped for them.
constexpr std::chrono::milliseconds kFolderCallQuick{20};
// How often the windows are served while the call waits.
constexpr std::chrono::milliseconds kFolderPumpGap{10};

// The call on a thread of its own while this (the main) thread serves the windows; `onSecond`
// runs once when the call has taken a second and gives back what undoes it at the end.
void RunWhileWindowsAnswer(const std::function<void()>& call, const std::function<std::function<void()>()>& onSecond) {
  if (wxTheApp == nullptr || !wxIsMainThread() || IsWaitingOnFolder()) {
    call();
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  CFolderCallRun run(call);
  if (run.EndedWithin(kFolderCallQuick)) {
    run.Finish();
    return;
  }
  const CFolderWaitMark waiting;
  CFolderWaitInputHold hold;
  std::unique_ptr<wxEventLoopBase> ownLoop;
  std::function<void()> undo;
  bool told = false;
  while (!run.EndedWithin(kFolderPumpGap)) {
    if (!told && std::chrono::steady_clock::now() - start >= kFolderWaitShown) {
      if (onSecond) undo = onSecond();
      told = true;
    }
    PumpWhileFolderWaits(ownLoop);
  }
  if (undo) undo();
  run.Finish();
}

}  // namespace

void CWxUserInterface::WaitOnFolder(const std::wstring& folder, IProgress* shown, const std::function<void()>& call) {
  std::unique_ptr<IProgress> own;
  RunWhileWindowsAnswer(call, [&]() -> std::function<void()> {
    const std::wstring text =
        InsertMessageArgs(LoadWidgetsString(widgets::IDS_WAITING_FOR_FOLDER), folder.c_str(), nullptr);
    if (shown == nullptr) {
      // A window of the wait alone: nothing it could stop half-way.
      own = CreateProgress(text);
      own->OfferNoCancel();
      return [&own] { own.reset(); };
    }
    std::wstring before = shown->GetText();
    shown->SetText(text);
    return [shown, before] {
      if (!before.empty()) shown->SetText(before);
    };
  });
}

void CWxUserInterface::RunBesideWindows(const std::function<void()>& call) { RunWhileWindowsAnswer(call, nullptr); }

}  // namespace dw
