// The stopwatch, on a clock the test moves by hand.
#include <gtest/gtest.h>

#include "base/app/stopwatch.h"
#include "base/app/user_interface.h"

namespace {

int32_t g_now = 0;
int32_t FakeClock() { return g_now; }

class StopWatch : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previous = CStopWatch::SetClock(&FakeClock);
    g_now = 5000;
  }
  void TearDown() override { CStopWatch::SetClock(m_previous); }
  CStopWatch::Clock m_previous = nullptr;
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_scope{m_ui};
};

TEST_F(StopWatch, ReportsSplitsWhenDestroyed) {
  {
    CStopWatch watch(true, L"load");
    g_now += 100;
    watch.splittime(L"parse");
    g_now += 250;
    watch.splittime(L"draw %s %n");  // a label is text, never a format
    g_now += 50;
  }
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"load : 0.1\nparse : 0.25\ndraw %s %n : 0.05\n", m_ui.shownMessages[0].text);
  EXPECT_EQ(dw::MsgButtons::Ok, m_ui.shownMessages[0].buttons);
}

TEST_F(StopWatch, DurationsAndRestarts) {
  CStopWatch watch;
  EXPECT_EQ(0.0, watch.duration());
  watch.start(L"first");
  EXPECT_EQ(-5.0, watch.duration());  // without end: the negative start time
  g_now += 2500;
  watch.end();
  EXPECT_EQ(2.5, watch.duration());
  watch.report();
  EXPECT_EQ(L"duration is 2.5", m_ui.shownMessages.back().text);

  watch.splittime(L"old");
  watch.start(L"again");
  g_now += 1000;
  watch.splittime(L"second");
  g_now += 500;
  watch.end();
  watch.report();
  EXPECT_EQ(L"again : 1\nsecond : 0.5\n", m_ui.shownMessages.back().text);
  watch.reset();
  EXPECT_EQ(0.0, watch.duration());
  EXPECT_EQ(2u, m_ui.shownMessages.size());  // nothing shown by a watch that doesn't report itself
}

}  // namespace
