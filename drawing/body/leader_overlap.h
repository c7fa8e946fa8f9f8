#pragma once
// Raising a leader's text block clear of the blocks already placed to its right.
//
// Leaders are placed from the right of the page to the left (sorted by decreasing base x). A new
// block at height y is tested against each placed block j, nearest first (j = i-1 down to 0):
// the scan stops at the first placed block that starts right of the new block's right edge;
// a block that overlaps and offers a higher candidate height raises y to it, and the scan then
// starts again at i-1. Done plainly that costs up to n^3 for n leaders.
//
// The same result comes from repeatedly taking the highest-index placed block that applies at
// the current y (the scan order above) until none does. CLeaderOverlapIndex keeps the placed
// blocks in segment trees (per step, stacking rule and slope) whose nodes hold the bounds of
// their blocks' conditions, so the stopping block and each raising block are found by a
// descent of about log n nodes. Every block the trees offer is tested with exactly the
// comparisons of the plain rule, so both give the same heights (leader_layout_test.cpp holds
// them together on random layouts).
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace dw::drawing {

// A placed leader as the overlap rule sees it.
struct LeaderBlock {
  int step = 0;
  bool counts = false;  // has groups and draws its texts: otherwise ignored by the rule
  double baseX = 0;
  double left = 0, right = 0, top = 0, bottom = 0;  // the block record
  double endY = 0, vmargin = 0;                      // the line's end and the vertical margin
};

// The block being placed. vertical: stacking rule V (else S); t = tan of the angle; xr is the
// reference x (rule V: the base x; rule S: base x + (n - 1) * horizontal margin).
struct LeaderQuery {
  int step = 0;
  bool vertical = true;
  double width = 0, right = 0, height = 0, xr = 0, t = 0;
};

// The plain rule over placed[0 .. i-1]: the raised y.
double RaiseLeaderPlain(const std::vector<LeaderBlock>& placed, int i, const LeaderQuery& q, double y);

class CLeaderOverlapIndex {
 public:
  CLeaderOverlapIndex();
  ~CLeaderOverlapIndex();
  CLeaderOverlapIndex(const CLeaderOverlapIndex&) = delete;
  CLeaderOverlapIndex& operator=(const CLeaderOverlapIndex&) = delete;

  // Starts over for n leaders.
  void Reset(int n);
  // Records leader j as placed (j in increasing order).
  void Place(int j, const LeaderBlock& block);
  // The raised y of leader i against the leaders placed before it.
  double Raise(int i, const LeaderQuery& q, double y);

 private:
  struct Tree;
  Tree& TreeFor(const LeaderQuery& q);
  int m_n = 0;
  std::vector<LeaderBlock> m_placed;
  std::map<std::tuple<int, bool, double>, std::unique_ptr<Tree>> m_trees;
};

}  // namespace dw::drawing
