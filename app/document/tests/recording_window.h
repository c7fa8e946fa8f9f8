#pragma once
// The main window as the document's tests record it; the auto-save worker's own tests use it
// without the document.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/document/doc_ports.h"

namespace dw::doc::test {

// The main window: lines and calls in order (from the test's thread), the posted end-of-run
// events queued until the test hands them back as the window's event loop would.
class CRecordingWindow : public IDocWindow {
 public:
  struct Shown {
    std::wstring text;
    bool beep;
  };
  std::vector<Shown> lines;
  std::thread::id uiThread = std::this_thread::get_id();
  bool linesOffUiThread = false;
  int timerStarts = 0;
  int timerStops = 0;
  int clears = 0;
  int treeRebuilds = 0;
  int titleResets = 0;
  // Called with each line as it is shown: what happens at that moment of a run.
  std::function<void(const std::wstring& text)> onLine;

  void AppendMessageLine(const std::wstring& text, bool beep) override {
    if (std::this_thread::get_id() != uiThread) linesOffUiThread = true;
    lines.push_back({text, beep});
    if (onLine) onLine(text);
  }
  void ClearMessagePane() override { ++clears; }
  void PostAutoSaveOver(const CAutoSaveResult& result) override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_posted.push_back(result);
      if (std::this_thread::get_id() == uiThread) m_postedOnUiThread = true;
      else m_postedOffUiThread = true;
    }
    m_changed.notify_all();
  }
  void StartAutoSaveTimer() override { ++timerStarts; }
  void StopAutoSaveTimer() override { ++timerStops; }
  void RebuildProjectTree() override { ++treeRebuilds; }
  void ResetFrameTitle() override { ++titleResets; }

  // The next posted event, waited for up to the bound.
  bool WaitPosted(CAutoSaveResult& result, std::chrono::milliseconds bound = std::chrono::seconds(30)) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_changed.wait_for(lock, bound, [this] { return !m_posted.empty(); })) return false;
    result = m_posted.front();
    m_posted.pop_front();
    return true;
  }
  // Whether an event came from another thread than the test's, and none from the test's own.
  bool PostedOnlyOffUiThread() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_postedOffUiThread && !m_postedOnUiThread;
  }
  std::size_t PostedCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_posted.size();
  }
  bool AnyLineContains(const std::wstring& part) const {
    for (const Shown& line : lines)
      if (line.text.find(part) != std::wstring::npos) return true;
    return false;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<CAutoSaveResult> m_posted;
  bool m_postedOnUiThread = false;
  bool m_postedOffUiThread = false;
};

}  // namespace dw::doc::test
