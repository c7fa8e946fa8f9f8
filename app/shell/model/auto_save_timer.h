#pragma once
// The main frame's auto-save timer (timer 2) as decisions over a timer port, so a test drives
// it with a fake clock. The interval is the "Auto Save Interval" setting in minutes; the
// timer never runs at 0 ms: anything below one minute runs at one minute (the setting itself
// is left as it was loaded).
#include <cstdint>
#include <string>

namespace dw::shell {

class CHxSettings;
class IFrameDocument;

inline constexpr int32_t kAutoSaveTimerId = 2;

class IAutoSaveTimerPort {
 public:
  virtual ~IAutoSaveTimerPort() = default;
  // Starts (or restarts) timer 2 with the period.
  virtual void Start(int32_t milliseconds) = 0;
  virtual void Stop() = 0;
};

// Milliseconds of timer 2 for an interval in minutes (at least one minute).
int32_t AutoSaveTimerMilliseconds(int32_t minutes);

class CAutoSaveTimer {
 public:
  CAutoSaveTimer(const CHxSettings& settings, IAutoSaveTimerPort& timer) : m_settings(settings), m_timer(timer) {}

  // Sets timer 2 to the full interval when "Auto Save" is on (replacing a running one).
  void StartAutoSaveTimer();
  // A timer message: for timer 2, when "Auto Save" is on and "Auto Save Filename" is not
  // empty, stops the timer and starts the document's auto-save with that name. False for any
  // other timer id (the framework's own handling).
  bool OnTimer(int32_t timerId, IFrameDocument* document);
  // 0x513: the auto-save ended. With a document: its state 1 and "Display Auto Save Msg" show
  // string 2621 with the file name (returned, else empty) and the state becomes 0. Then the
  // timer starts again with the full interval when "Auto Save" is on.
  std::wstring OnAutoSaveDone(IFrameDocument* document);

 private:
  const CHxSettings& m_settings;
  IAutoSaveTimerPort& m_timer;
};

}  // namespace dw::shell
