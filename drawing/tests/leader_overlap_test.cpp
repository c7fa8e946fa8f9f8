// The overlap rule of the leader layout: the indexed rule against the plain one, and the rule's
// raises on hand-made blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "drawing/body/leader_overlap.h"

namespace {

using dw::drawing::CLeaderOverlapIndex;
using dw::drawing::LeaderBlock;
using dw::drawing::LeaderQuery;
using dw::drawing::RaiseLeaderPlain;

// A vertical-stack block of width w and height h with its base at (x, y) and no slope.
LeaderBlock OverlapBlock(double x, double y, double w, double h) {
  LeaderBlock b;
  b.counts = true;
  b.baseX = x, b.left = x, b.right = x + w, b.bottom = y, b.top = y + h, b.endY = y + h;
  return b;
}

LeaderQuery OverlapQuery(double x, double w, double h) {
  LeaderQuery q;
  q.vertical = true, q.width = w, q.right = x + w, q.height = h, q.xr = x;
  return q;
}

TEST(LeaderOverlap, RaisedExactlyToTheRightNeighbourAndAgainByOneFurtherRight) {
  // Placed from the right: a block at x 100 (y 10..20) and a taller one at x 110 (y 18..40).
  std::vector<LeaderBlock> placed = {OverlapBlock(110, 18, 20, 22), OverlapBlock(100, 10, 8, 10)};
  // A block at x 95, width 20, height 5, base 12: it meets x 100 (raised to its top 20) and then
  // reaches the block at 110 (raised to 40).
  EXPECT_DOUBLE_EQ(40, RaiseLeaderPlain(placed, 2, OverlapQuery(95, 20, 5), 12));
  // Narrow enough to stop before x 100: no raise at all.
  EXPECT_DOUBLE_EQ(12, RaiseLeaderPlain(placed, 2, OverlapQuery(90, 5, 5), 12));
  // Only the right neighbour, ending before x 110: raised to 20 and not further.
  EXPECT_DOUBLE_EQ(20, RaiseLeaderPlain(placed, 2, OverlapQuery(95, 8, 5), 12));
  // A block that does not count (no texts, other step) is passed over.
  placed[1].counts = false;
  EXPECT_DOUBLE_EQ(12, RaiseLeaderPlain(placed, 2, OverlapQuery(95, 8, 5), 12));
  placed[1].counts = true, placed[1].step = 1;
  EXPECT_DOUBLE_EQ(12, RaiseLeaderPlain(placed, 2, OverlapQuery(95, 8, 5), 12));

  CLeaderOverlapIndex index;
  index.Reset(3);
  placed[1].step = 0;
  index.Place(0, placed[0]);
  index.Place(1, placed[1]);
  EXPECT_DOUBLE_EQ(40, index.Raise(2, OverlapQuery(95, 20, 5), 12));
  EXPECT_DOUBLE_EQ(20, index.Raise(2, OverlapQuery(95, 8, 5), 12));
}

// Random pages of leaders placed right to left: each leader's raised height by the index equals
// the plain rule's, for both stacking rules, slopes, steps and uncounted leaders.
TEST(LeaderOverlap, IndexedRuleEqualsThePlainRuleOnRandomLayouts) {
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int page = 0; page < 60; ++page) {
    const int n = 20 + page * 3;
    const bool vertical = page % 3 != 0;
    const double slope = page % 4 == 0 ? 0.0 : std::tan((page % 4) * 0.25);
    std::vector<double> xs(static_cast<size_t>(n));
    for (double& x : xs) x = std::round(unit(random) * 400 * 4) / 4;  // ties happen
    std::sort(xs.rbegin(), xs.rend());
    std::vector<LeaderBlock> placed(static_cast<size_t>(n));
    CLeaderOverlapIndex index;
    index.Reset(n);
    for (int i = 0; i < n; ++i) {
      LeaderQuery q;
      q.step = unit(random) < 0.2 ? 1 : 0;
      q.vertical = vertical;
      q.t = slope;
      q.width = std::round(unit(random) * 30 * 2) / 2;
      q.right = xs[static_cast<size_t>(i)] + q.width;
      q.height = 3 + std::round(unit(random) * 12);
      q.xr = xs[static_cast<size_t>(i)] + (vertical ? 0 : 2);
      const double y0 = 40 + std::round(unit(random) * 20);
      const double plain = RaiseLeaderPlain(placed, i, q, y0);
      const double indexed = index.Raise(i, q, y0);
      ASSERT_EQ(plain, indexed) << "page " << page << " leader " << i;
      LeaderBlock b;
      b.step = q.step;
      b.counts = unit(random) > 0.1;
      b.baseX = xs[static_cast<size_t>(i)];
      b.left = b.baseX - (vertical ? 0 : 1), b.right = b.baseX + q.width;
      b.bottom = plain, b.top = plain + q.height;
      b.endY = plain + (vertical ? q.height : 1), b.vmargin = 0.5;
      placed[static_cast<size_t>(i)] = b;
      index.Place(i, b);
    }
  }
}

}  // namespace
