// The overlap rule of the leader layout, plain and indexed (see leader_overlap.h).
#include "drawing/body/leader_overlap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dw::drawing {

namespace overlap_rule {

constexpr double kTol = 1e-5;
// Slack of the trees' pruning bounds: the bounds are sums regrouped from the plain rule's
// expressions, so they may differ from them in the last bits; a block is only ever accepted by
// the plain comparisons.
constexpr double kSlack = 1e-6;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Terms {
  double r, low, top, cand;
};

Terms TermsOf(const LeaderBlock& b, const LeaderQuery& q) {
  Terms t{};
  t.r = q.vertical ? b.baseX : b.left;
  t.top = b.top, t.low = b.bottom;
  if (q.vertical) {
    t.low -= (t.r - q.xr) * q.t;
    t.top -= (b.right - b.left) * q.t;
  }
  const double k = (b.baseX - q.xr) * q.t;
  t.cand = q.vertical ? t.top - k : b.endY + b.vmargin - k;
  return t;
}

bool Stops(const LeaderQuery& q, double r) { return q.width > kTol && q.right < r - kTol; }
bool Applies(const Terms& t, const LeaderQuery& q, double y) {
  const bool overlaps = !(t.low >= y + q.height || y >= t.top);
  return overlaps && y < t.cand - kTol;
}
bool Counts(const LeaderBlock& b, const LeaderQuery& q) { return b.counts && b.step == q.step; }

}  // namespace overlap_rule

using namespace overlap_rule;

double RaiseLeaderPlain(const std::vector<LeaderBlock>& placed, int i, const LeaderQuery& q, double y) {
  int j = i - 1;
  while (j >= 0) {
    const LeaderBlock& b = placed[static_cast<size_t>(j)];
    if (!Counts(b, q)) {
      --j;
      continue;
    }
    const Terms t = TermsOf(b, q);
    if (Stops(q, t.r)) break;
    if (Applies(t, q, y)) {
      y = t.cand;
      if (j < i - 1) {
        j = i - 1;
        continue;
      }
    }
    --j;
  }
  return y;
}

// One tree per (step, rule, slope). A leaf holds, for a counted block, the parts of its terms
// that do not depend on the block being placed: low = A (+ xr * t for rule V), top = B,
// candidate = C + xr * t, and r.
struct CLeaderOverlapIndex::Tree {
  LeaderQuery shape;  // step, vertical and t
  int size = 1;
  std::vector<double> minA, maxB, maxC, maxR;

  explicit Tree(const LeaderQuery& q, int n) : shape(q) {
    while (size < std::max(n, 1)) size <<= 1;
    minA.assign(static_cast<size_t>(2 * size), kInf);
    maxB.assign(static_cast<size_t>(2 * size), -kInf);
    maxC.assign(static_cast<size_t>(2 * size), -kInf);
    maxR.assign(static_cast<size_t>(2 * size), -kInf);
  }
  void Set(int j, const LeaderBlock& b) {
    if (!Counts(b, shape)) return;
    const double t = shape.t;
    const double r = shape.vertical ? b.baseX : b.left;
    const double top = shape.vertical ? b.top - (b.right - b.left) * t : b.top;
    size_t at = static_cast<size_t>(size + j);
    minA[at] = shape.vertical ? b.bottom - r * t : b.bottom;
    maxB[at] = top;
    maxC[at] = (shape.vertical ? top : b.endY + b.vmargin) - b.baseX * t;
    maxR[at] = r;
    for (at /= 2; at >= 1; at /= 2) {
      minA[at] = std::min(minA[2 * at], minA[2 * at + 1]);
      maxB[at] = std::max(maxB[2 * at], maxB[2 * at + 1]);
      maxC[at] = std::max(maxC[2 * at], maxC[2 * at + 1]);
      maxR[at] = std::max(maxR[2 * at], maxR[2 * at + 1]);
    }
  }
  // The highest index in [lo, hi] whose node bounds pass `prune` and whose block passes
  // `accept`; -1 when none.
  template <class Prune, class Accept>
  int Highest(int node, int nodeLo, int nodeHi, int lo, int hi, const Prune& prune, const Accept& accept) const {
    if (nodeHi < lo || nodeLo > hi || prune(static_cast<size_t>(node))) return -1;
    if (nodeLo == nodeHi) return accept(nodeLo) ? nodeLo : -1;
    const int mid = (nodeLo + nodeHi) / 2;
    const int right = Highest(2 * node + 1, mid + 1, nodeHi, lo, hi, prune, accept);
    return right >= 0 ? right : Highest(2 * node, nodeLo, mid, lo, hi, prune, accept);
  }
};

CLeaderOverlapIndex::CLeaderOverlapIndex() = default;
CLeaderOverlapIndex::~CLeaderOverlapIndex() = default;

void CLeaderOverlapIndex::Reset(int n) {
  m_n = n;
  m_placed.assign(static_cast<size_t>(std::max(n, 0)), LeaderBlock{});
  m_trees.clear();
}

void CLeaderOverlapIndex::Place(int j, const LeaderBlock& block) {
  m_placed[static_cast<size_t>(j)] = block;
  for (auto& [key, tree] : m_trees) tree->Set(j, block);
}

CLeaderOverlapIndex::Tree& CLeaderOverlapIndex::TreeFor(const LeaderQuery& q) {
  auto& tree = m_trees[{q.step, q.vertical, q.t}];
  if (!tree) {
    tree = std::make_unique<Tree>(q, m_n);
    for (int j = 0; j < m_n; ++j) tree->Set(j, m_placed[static_cast<size_t>(j)]);
  }
  return *tree;
}

double CLeaderOverlapIndex::Raise(int i, const LeaderQuery& q, double y) {
  // Slopes too steep for sums regrouped in floating point: the plain rule.
  if (!std::isfinite(q.t) || std::fabs(q.t) > 1e6 || !std::isfinite(q.xr) || !std::isfinite(y))
    return RaiseLeaderPlain(m_placed, i, q, y);
  if (i <= 0) return y;
  const Tree& tree = TreeFor(q);
  const double shift = q.xr * q.t;
  const auto terms = [&](int j) { return TermsOf(m_placed[static_cast<size_t>(j)], q); };
  // The stopping block: the highest counted block starting right of the new block's edge.
  int lo = 0;
  if (q.width > kTol) {
    const int stop = tree.Highest(
        1, 0, tree.size - 1, 0, i - 1, [&](size_t n) { return !(q.right < tree.maxR[n] - kTol + kSlack); },
        [&](int j) { return Counts(m_placed[static_cast<size_t>(j)], q) && Stops(q, terms(j).r); });
    lo = stop + 1;
  }
  // Raise by the highest block that applies until none does.
  for (;;) {
    const double lowShift = q.vertical ? shift : 0.0;
    const int j = tree.Highest(
        1, 0, tree.size - 1, lo, i - 1,
        [&](size_t n) {
          return tree.minA[n] + lowShift >= y + q.height + kSlack || tree.maxB[n] <= y - kSlack ||
                 tree.maxC[n] + shift <= y + kTol - kSlack;
        },
        [&](int j) { return Counts(m_placed[static_cast<size_t>(j)], q) && Applies(terms(j), q, y); });
    if (j < 0) break;
    y = terms(j).cand;
  }
  return y;
}

}  // namespace dw::drawing
