// The progress arithmetic, without a display.
#include "widgets/dialogs/progress_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using dw::CProgressScale;

// Feeds positions and returns what the bar would show after each call (nullopt: unchanged).
std::vector<std::optional<int32_t>> Feed(CProgressScale& s, const std::vector<int32_t>& positions) {
  std::vector<std::optional<int32_t>> shown;
  for (int32_t p : positions) shown.push_back(s.SetPos(p));
  return shown;
}

// Calls are counted, not changes of position: position 10 comes in calls ten, eleven and twelve,
// and only the twelfth shows its 100 %.
TEST(ProgressScale, OnlyEverySixthCallRedraws) {
  CProgressScale s;
  s.SetRange(0, 10);
  const auto shown = Feed(s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10});
  for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}) EXPECT_FALSE(shown[i].has_value()) << i;
  EXPECT_EQ(60, shown[5]);   // sixth call: 6 of 10
  EXPECT_EQ(100, shown[11]);  // twelfth call
}

TEST(ProgressScale, EmptyOrInvertedRangeNeverMovesTheBar) {
  for (auto [lo, hi] : {std::pair<uint32_t, uint32_t>{0, 0}, {7, 7}, {10, 0}}) {
    CProgressScale s;
    s.SetRange(lo, hi);
    for (int32_t p : {0, 1, 5, 100, -1, 2147483647}) {
      // Six calls at each position take in one turn at which the bar may redraw, so an empty
      // answer here comes from the range and not from the skipped calls.
      for (int i = 0; i < 6; ++i) EXPECT_FALSE(s.SetPos(p).has_value()) << lo << ".." << hi << " at " << p;
    }
  }
}

TEST(ProgressScale, PercentOutsideOneToHundredLeavesTheBar) {
  struct Case {
    uint32_t hi;
    int32_t pos;
    std::optional<int32_t> shown;
  };
  const Case cases[] = {
      {1000, 0, std::nullopt},     // 0 %
      {1000, 9, std::nullopt},     // 0.9 % truncates to 0
      {1000, 10, 1},               // 1 %
      {1000, 999, 99},
      {1000, 1000, 100},
      {1000, 1010, std::nullopt},  // 101 %
      {1000, -1, std::nullopt},    // taken as 4294967295
      {3, 1, 33},
  };
  for (const Case& c : cases) {
    CProgressScale s;
    // Without skipping, the single SetPos below answers at once; with the default count a first
    // call would give nullopt whatever the percentage.
    s.SetSkipCount(0);
    s.SetRange(0, c.hi);
    EXPECT_EQ(c.shown, s.SetPos(c.pos)) << c.hi << " " << c.pos;
  }
}

TEST(ProgressScale, BeforeSetRangeFivePositionsMakeOnePercent) {
  CProgressScale s;
  EXPECT_EQ(5.0, s.GetScale());
  s.SetSkipCount(0);
  // At five positions to the percent, 100 / 5 = 20.
  EXPECT_EQ(20, s.SetPos(100));
}

TEST(ProgressScale, SetRangeKeepsTheCallCounter) {
  CProgressScale s;
  s.SetRange(0, 100);
  for (int i = 0; i < 4; ++i) s.SetPos(50);
  s.SetRange(0, 200);  // the counter goes on: the sixth call overall redraws
  // This is the fifth call overall, so still silent; the sixth then shows 50 of 200 = 25 %. With a
  // counter restarted by SetRange the sixth would count as the second and stay silent.
  EXPECT_FALSE(s.SetPos(50).has_value());
  EXPECT_EQ(25, s.SetPos(50));
}

}  // namespace
