// Long work that calls KeepWindowAnswering between its items pumps the progress window held for
// it, never twice within 50 ms, and nothing when no window is held.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "base/app/user_interface.h"

namespace {

using Clock = std::chrono::steady_clock;

// Stands in for a progress window and notes the time of each pump, so the tests can check both the
// number and the spacing. The steady clock never runs backwards, which keeps the differences
// meaningful.
struct CountedProgress : dw::IProgress {
  std::vector<Clock::time_point> pumps;
  void SetRange(int32_t, int32_t) override {}
  void SetPos(int32_t) override {}
  void SetText(const std::wstring&) override {}
  void PeekAndPump() override { pumps.push_back(Clock::now()); }
  bool IsContinue() const override { return true; }
};

TEST(KeepAnswering, PumpsTheHeldWindowNeverTwiceInFiftyMillisecondsAndNothingWithoutOne) {
  CountedProgress window;
  for (int i = 0; i < 100000; ++i) dw::KeepWindowAnswering();
  EXPECT_TRUE(window.pumps.empty()) << "no window held";
  {
    const dw::CKeepAnswering answering(&window);
    // This first pump counts towards the five awaited below, so the loop has to bring four more.
    // At 50 ms apart they take at least 200 ms, and the 5 s limit only stops a failing run from
    // looping forever.
    ASSERT_EQ(window.pumps.size(), 1u) << "pumped as it is held: the window shows at once";
    // Items of a loop until the window has been pumped four times more (at most 5 s).
    const auto limit = Clock::now() + std::chrono::seconds(5);
    while (window.pumps.size() < 5 && Clock::now() < limit) dw::KeepWindowAnswering();
    ASSERT_EQ(window.pumps.size(), 5u) << "the window pumped while the work goes on";
    // Starting at 1 compares neighbours, so the gap after the pump made on holding is checked as
    // well.
    for (size_t i = 1; i < window.pumps.size(); ++i)
      EXPECT_GE(window.pumps[i] - window.pumps[i - 1], std::chrono::milliseconds(50)) << "pump " << i;
  }
  // Even with true, which the next test uses to pump on a single call, a released window must get
  // nothing.
  for (int i = 0; i < 100000; ++i) dw::KeepWindowAnswering(true);
  EXPECT_EQ(window.pumps.size(), 5u) << "let go at the end of the scope";
}

// The outer count goes from 1 on holding to 2 after the first wait, stays there while the inner
// window is held, and reaches 3 afterwards. Each wait of 60 ms is longer than the 50 ms limit, so
// one call is enough.
TEST(KeepAnswering, AStepBetweenStepsIsTimedAtOnceAndAnInnerWindowGivesTheOuterBack) {
  CountedProgress outer, inner;
  const dw::CKeepAnswering holding(&outer);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  dw::KeepWindowAnswering(true);
  EXPECT_EQ(outer.pumps.size(), 2u) << "a step 60 ms after the last pump pumps on its first call";
  {
    const dw::CKeepAnswering nested(&inner);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    dw::KeepWindowAnswering(true);
    EXPECT_EQ(inner.pumps.size(), 2u);
    EXPECT_EQ(outer.pumps.size(), 2u) << "the outer window is not pumped while the inner is held";
  }
  // The nested holder is gone by now, so the next pump must reach the outer window again and leave
  // the inner count at 2.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  dw::KeepWindowAnswering(true);
  EXPECT_EQ(outer.pumps.size(), 3u);
  EXPECT_EQ(inner.pumps.size(), 2u);
}

}  // namespace
