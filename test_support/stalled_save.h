#pragma once
// The step the stalled-share journeys share: Ctrl+S in a program's main window while the share's
// SFTP server is stopped for five seconds (test_support/sftp_share.h). The window that says the
// save waits for the folder must show, the main window must answer the desktop's pings all the
// while (the longest wait at most 0.2 s, more than ten answers), and the server goes on after
// the five seconds. Include after test_support/journey.h (as window_pings.h).
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "test_support/sftp_share.h"
#include "test_support/window_pings.h"

namespace dw::test {

// `said` is the beginning of the waiting window's title in the program's language; `meanwhile`,
// when given, runs once the waiting window has been looked for, with the moment the server was
// stopped and that window (what the desktop does during the wait). Returns the waiting window.
inline ShownWindow SaveWhileTheServerIsStopped(
    Journey& j, const ShownWindow& main, CSftpShare& share, const std::string& said,
    const std::function<void(std::chrono::steady_clock::time_point, const ShownWindow&)>& meanwhile = {}) {
  using namespace std::chrono_literals;
  using Clock = std::chrono::steady_clock;
  CPingWatch pings(main.id);
  share.Stop();
  const Clock::time_point stopped = Clock::now();
  j.Focus(main);
  j.Keys("ctrl+s");
  const ShownWindow waiting = j.WaitForWindow(said, 4500ms);
  const Clock::time_point shown = Clock::now();
  EXPECT_TRUE(waiting) << "no window said the save waits for the folder; " << j.WindowTitles();
  if (waiting) EXPECT_NE(waiting.title.find(share.Mount().string()), std::string::npos) << waiting.title;
  if (meanwhile) meanwhile(stopped, waiting);
  // The server's five seconds of silence.
  std::this_thread::sleep_until(stopped + 5s);
  const Clock::time_point resumed = Clock::now();
  share.Resume();
  EXPECT_TRUE(pings.Opened()) << "the pings' own connection to the display failed";
  // From the moment the keys have surely arrived, the progress window's time among it.
  const auto [longest, answers] = pings.LongestBetween(std::min(shown, stopped + 500ms), resumed);
  ::testing::Test::RecordProperty("longest_unanswered_ping_ms", static_cast<int>(longest.count()));
  EXPECT_LE(longest.count(), 200) << "the window did not answer for " << longest.count() << " ms";
  EXPECT_GT(answers, 10) << "too few answers while the server was stopped";
  pings.Stop();
  return waiting;
}

}  // namespace dw::test
