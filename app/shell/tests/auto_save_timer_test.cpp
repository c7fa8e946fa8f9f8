// The auto-save timer (timer 2) driven by a fake clock: when it saves, when it stops and
// restarts, what the message pane shows, and that it never runs at 0 ms.
#include <gtest/gtest.h>

#include "app/shell/model/auto_save_timer.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/tests/shell_fakes.h"
#include "test_support/language_scope.h"

using namespace dw::shell;
using dw::test::CFakeDocument;

namespace {

// A periodic timer over a clock that only moves when the test says so.
class CFakeClockTimer : public IAutoSaveTimerPort {
 public:
  int64_t now = 0;
  bool running = false;
  int32_t period = 0;
  int64_t due = 0;
  std::vector<int32_t> starts;

  void Start(int32_t ms) override {
    running = true;
    period = ms;
    due = now + ms;
    starts.push_back(ms);
  }
  void Stop() override { running = false; }
  // Moves the clock; every time the timer comes due it fires into the frame.
  int Advance(int64_t ms, CAutoSaveTimer& frame, IFrameDocument* document) {
    int fired = 0;
    const int64_t end = now + ms;
    while (running && period > 0 && due <= end) {
      now = due;
      due += period;
      ++fired;
      frame.OnTimer(kAutoSaveTimerId, document);
    }
    now = end;
    return fired;
  }
};

class AutoSaveTimer : public ::testing::Test {
 protected:
  dw::test::CEnglishScope english;
  CObjectManager store;
  CFakeDocument document{store};
  CHxSettings settings;
  CFakeClockTimer timer;
  CAutoSaveTimer frame{settings, timer};
  int Saves() const {
    int n = 0;
    for (const auto& c : document.calls) n += c.rfind(L"AutoSave ", 0) == 0;
    return n;
  }
};

TEST_F(AutoSaveTimer, StopsDuringARunAndRestartsWithTheFullInterval) {
  settings.m_nAutoSaveInterval = 10;
  settings.m_strAutoSaveFileName = L"/tmp/a.hxp";
  frame.StartAutoSaveTimer();
  EXPECT_EQ(timer.Advance(10 * 60000 - 1, frame, &document), 0);
  EXPECT_EQ(timer.Advance(1, frame, &document), 1);
  EXPECT_EQ(document.calls, (std::vector<std::wstring>{L"AutoSave /tmp/a.hxp"}));
  EXPECT_FALSE(timer.running);  // stopped while the save runs
  EXPECT_EQ(timer.Advance(60 * 60000, frame, &document), 0);

  // The worker's 0x513 arrives at an odd moment: the restart counts the whole interval from it.
  document.autoSaveState = 1;
  EXPECT_EQ(frame.OnAutoSaveDone(&document), L"/tmp/a.hxp automatically saved.");
  EXPECT_EQ(document.autoSaveState, 0);
  EXPECT_TRUE(timer.running);
  EXPECT_EQ(timer.starts.back(), 10 * 60000);
  EXPECT_EQ(timer.Advance(10 * 60000 - 1, frame, &document), 0);
  EXPECT_EQ(timer.Advance(1, frame, &document), 1);
  EXPECT_EQ(Saves(), 2);
}

TEST_F(AutoSaveTimer, TheMessageNeedsStateOneAndTheSetting) {
  settings.m_strAutoSaveFileName = L"/tmp/a.hxp";
  const struct {
    int32_t state;
    bool display;
    bool shown;
  } cases[] = {{1, true, true}, {0, true, false}, {2, true, false}, {1, false, false}};
  for (const auto& c : cases) {
    document.autoSaveState = c.state;
    settings.m_bDisplayAutoSaveMsg = c.display;
    EXPECT_EQ(!frame.OnAutoSaveDone(&document).empty(), c.shown) << c.state << c.display;
    EXPECT_EQ(document.autoSaveState, 0);
  }
  // Without a document only the timer starts again.
  const size_t before = timer.starts.size();
  EXPECT_TRUE(frame.OnAutoSaveDone(nullptr).empty());
  EXPECT_EQ(timer.starts.size(), before + 1);
  // With "Auto Save" off it does not.
  settings.m_bAutoSave = false;
  frame.OnAutoSaveDone(&document);
  EXPECT_EQ(timer.starts.size(), before + 1);
}

TEST_F(AutoSaveTimer, AnEmptyFileNameNeverSavesAndTheTimerKeepsRunning) {
  settings.m_strAutoSaveFileName.clear();
  frame.StartAutoSaveTimer();
  EXPECT_EQ(timer.Advance(5 * 15 * 60000, frame, &document), 5);
  EXPECT_EQ(Saves(), 0);
  EXPECT_TRUE(timer.running);
  // Another timer's message is not the auto-save's.
  settings.m_strAutoSaveFileName = L"/tmp/a.hxp";
  EXPECT_FALSE(frame.OnTimer(1, &document));
  EXPECT_EQ(Saves(), 0);
}

TEST_F(AutoSaveTimer, NeverRunsAtZeroMilliseconds) {
  const struct {
    int32_t minutes;
    int32_t ms;
  } cases[] = {{0, 60000}, {-5, 60000}, {1, 60000}, {15, 900000}, {480, 28800000}, {100000, 35791 * 60000}};
  for (const auto& c : cases) EXPECT_EQ(AutoSaveTimerMilliseconds(c.minutes), c.ms) << c.minutes;

  settings.m_nAutoSaveInterval = 0;  // a value the settings load as it is
  frame.StartAutoSaveTimer();
  EXPECT_EQ(timer.starts, (std::vector<int32_t>{60000}));
  EXPECT_EQ(settings.m_nAutoSaveInterval, 0);
  settings.m_bAutoSave = false;
  frame.StartAutoSaveTimer();
  EXPECT_EQ(timer.starts.size(), 1u);
}

}  // namespace
