// Route orders for the consumers of a web: the branch sorts, the accumulated span lengths
// ("splent") measured along the branches, and the orders by route number and input order.
//
// A branch runs from an upstream end of the given routes down the chain of connections while
// the next route is among them; the branches are ranked longest first. Every pattern repeatedly
// asks for "the first remaining branch (in rank order) that holds route R".
//
// The branches share their lower parts: on a trunk with a lateral at every route each of B
// branches holds the trunk below its join, so listing every branch's routes costs O(B·d) for a
// trunk of depth d, which is quadratic in the network. So no branch is listed. The routes form
// an in-tree (each route flows into one route below it); a route's length to the end of its
// chain is its own length plus that of the route below, and the branches through a route are
// those whose upstream end lies above it, one contiguous run of upstream ends in a depth-first
// order of the tree. A minimum tree over that run answers "the first remaining branch through
// R" in O(log B). The patterns walk a branch only down to the first route an earlier walk of
// the same call has taken: everything below such a route is taken too (walks always run to the
// end of their chain or to such a route), so the rest of the branch adds nothing to the output
// but the search for the next branch, which skips, for good, routes whose branches are all
// removed. Every call costs O(N log N) for N routes, with exactly the answers of listing the
// branches. The patterns walk with explicit stacks, so deep networks do not deepen the call
// stack.
#include <algorithm>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/text/format.h"
#include "keeper/network/graph_scan.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// The length of a route: "splength" of its spans summed in store order; false when it has none.
// The spans come from the store's index by route, so a call reads only the routes it is given.
bool RouteLength(const CObjectDataBase<CSpan>& spans, int32_t routeId, double& length) {
  length = 0.0;
  const auto& entries = spans.RecordsReferencing(dw::kSpanRoute, routeId);
  for (const auto& entry : entries) length += entry.record->GetSubAttributeDouble(L"splength", 0.0);
  return !entries.empty();
}

// The smallest value of a range of slots, each slot cleared at most once.
class CMinimumTree {
 public:
  static constexpr std::size_t kEmpty = kNone;

  explicit CMinimumTree(const std::vector<std::size_t>& values) : m_size(values.size()), m_nodes(2 * values.size(), kEmpty) {
    std::copy(values.begin(), values.end(), m_nodes.begin() + static_cast<std::ptrdiff_t>(m_size));
    for (std::size_t i = m_size; i-- > 1;) m_nodes[i] = std::min(m_nodes[2 * i], m_nodes[2 * i + 1]);
  }

  void Clear(std::size_t slot) {
    std::size_t i = slot + m_size;
    m_nodes[i] = kEmpty;
    for (i /= 2; i >= 1; i /= 2) m_nodes[i] = std::min(m_nodes[2 * i], m_nodes[2 * i + 1]);
  }

  // The smallest value in [lo, hi), kEmpty when all are cleared or the range is empty.
  std::size_t Minimum(std::size_t lo, std::size_t hi) const {
    std::size_t best = kEmpty;
    for (lo += m_size, hi += m_size; lo < hi; lo /= 2, hi /= 2) {
      if (lo & 1) best = std::min(best, m_nodes[lo++]);
      if (hi & 1) best = std::min(best, m_nodes[--hi]);
    }
    return best;
  }

 private:
  std::size_t m_size;
  std::vector<std::size_t> m_nodes;
};

class CBranchSet {
 public:
  explicit CBranchSet(const CObjectManager& store) : m_store(store) {}

  // Builds and ranks the branches of the routes. False when no route is upstream of the rest
  // (no input, no stored route, or the connections close a loop), or a route of a branch has
  // no spans.
  bool Build(const dw::IdList& routes, const CObjectDataBase<CRoute>& routeDb, const CObjectDataBase<CSpan>& spanDb) {
    dw::IdList upper;
    if (!m_store.GetUpperRouteId(routes, upper) || upper.empty()) return false;
    IndexRoutes(routes, routeDb);
    if (!MeasureChains(upper, spanDb)) return false;
    Rank(upper);
    OrderUpstreamEnds();
    m_walked.assign(m_ids.size(), false);
    m_skip.resize(m_ids.size());
    for (std::size_t i = 0; i < m_skip.size(); ++i) m_skip[i] = i;
    return true;
  }

  // The first remaining branch in rank order, or none (-1).
  std::ptrdiff_t First() {
    while (m_first < m_removed.size() && m_removed[m_first]) ++m_first;
    return m_first < m_removed.size() ? static_cast<std::ptrdiff_t>(m_first) : -1;
  }

  // The first remaining branch that holds the route (by its index), or none (-1).
  std::ptrdiff_t Through(std::size_t route) const {
    const std::size_t rank = m_tree->Minimum(m_lo[route], m_hi[route]);
    return rank == CMinimumTree::kEmpty ? -1 : static_cast<std::ptrdiff_t>(rank);
  }

  // The first remaining branch through the first route at or below `route` that has one, or
  // none (-1). A route left without remaining branches is skipped by every later search.
  std::ptrdiff_t ThroughBelow(std::size_t route) {
    m_path.clear();
    std::ptrdiff_t found = -1;
    std::size_t at = route;
    while (at != kNone) {
      if (m_skip[at] != at) {
        m_path.push_back(at);
        at = m_skip[at];
        continue;
      }
      found = Through(at);
      if (found >= 0) break;
      m_path.push_back(at);
      at = m_next[at];
    }
    for (std::size_t passed : m_path) m_skip[passed] = at;
    return found;
  }

  void Remove(std::ptrdiff_t rank) {
    const auto r = static_cast<std::size_t>(rank);
    m_removed[r] = true;
    m_tree->Clear(m_slot[r]);
  }

  // A branch's routes: from its upstream end down by Next() to kNone.
  std::size_t Top(std::ptrdiff_t rank) const { return m_top[static_cast<std::size_t>(rank)]; }
  std::size_t Next(std::size_t route) const { return m_next[route]; }
  int32_t Id(std::size_t route) const { return m_ids[route]; }

  // Routes taken by a walk of this call; everything below a taken route is taken too.
  bool Walked(std::size_t route) const { return m_walked[route]; }
  void Walk(std::size_t route) { m_walked[route] = true; }

 private:
  // Dense indices for the input routes, and the index of the route each flows into.
  void IndexRoutes(const dw::IdList& routes, const CObjectDataBase<CRoute>& routeDb) {
    m_index.reserve(routes.size());
    for (int32_t id : routes)
      if (m_index.emplace(id, m_ids.size()).second) m_ids.push_back(id);
    m_next.assign(m_ids.size(), kNone);
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
      const CRoute* route = routeDb.FindObject(m_ids[i]);
      if (route == nullptr) continue;
      auto below = m_index.find(RefId(route->GetConnectId()));
      if (below != m_index.end()) m_next[i] = below->second;
    }
  }

  // Each route's length down to the end of its chain, for every route below an upstream end.
  // False when such a route has no spans or a chain leads back into itself.
  bool MeasureChains(const dw::IdList& upper, const CObjectDataBase<CSpan>& spanDb) {
    enum : unsigned char { kUnseen, kOnPath, kMeasured };
    std::vector<unsigned char> state(m_ids.size(), kUnseen);
    m_below.assign(m_ids.size(), 0.0);
    std::vector<double> own(m_ids.size(), 0.0);  // each route's own length, read once
    std::vector<std::size_t> path;
    for (int32_t top : upper) {
      path.clear();
      std::size_t at = m_index.at(top);
      for (; at != kNone && state[at] != kMeasured; at = m_next[at]) {
        if (state[at] == kOnPath || !RouteLength(spanDb, m_ids[at], own[at])) return false;
        state[at] = kOnPath;
        path.push_back(at);
      }
      double below = at == kNone ? 0.0 : m_below[at];
      for (auto it = path.rbegin(); it != path.rend(); ++it) {
        below = own[*it] + below;
        m_below[*it] = below;
        state[*it] = kMeasured;
      }
    }
    m_measured.assign(m_ids.size(), false);
    for (std::size_t i = 0; i < m_ids.size(); ++i) m_measured[i] = state[i] == kMeasured;
    return true;
  }

  // One branch per upstream end (in the order given), ranked longest first.
  void Rank(const dw::IdList& upper) {
    std::vector<std::unique_ptr<dw::tagSortBranch>> owned;
    std::vector<dw::tagSortBranch*> ranked;
    std::unordered_map<const dw::tagSortBranch*, std::size_t> topOf;
    for (int32_t top : upper) {
      const std::size_t at = m_index.at(top);
      owned.push_back(std::make_unique<dw::tagSortBranch>());
      owned.back()->length = m_below[at];
      topOf.emplace(owned.back().get(), at);
      ranked.push_back(owned.back().get());
    }
    m_store.SortRouteLengthForBuranchSortLong(ranked);
    m_top.clear();
    for (const dw::tagSortBranch* branch : ranked) m_top.push_back(topOf.at(branch));
    m_removed.assign(m_top.size(), false);
  }

  // A depth-first order of the routes from the ends of the chains upward that puts the upstream
  // ends above each route in one run of slots [m_lo, m_hi); each branch's rank sits in the slot
  // of its upstream end.
  void OrderUpstreamEnds() {
    const std::size_t n = m_ids.size();
    std::vector<std::size_t> firstChild(n + 1, 0), children;
    for (std::size_t i = 0; i < n; ++i)
      if (m_measured[i] && m_next[i] != kNone) ++firstChild[m_next[i] + 1];
    for (std::size_t i = 0; i < n; ++i) firstChild[i + 1] += firstChild[i];
    children.resize(firstChild[n]);
    std::vector<std::size_t> fill(firstChild.begin(), firstChild.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
      if (m_measured[i] && m_next[i] != kNone) children[fill[m_next[i]]++] = i;
    std::vector<std::vector<std::size_t>> ranksAt(n);
    for (std::size_t rank = 0; rank < m_top.size(); ++rank) ranksAt[m_top[rank]].push_back(rank);

    m_lo.assign(n, 0);
    m_hi.assign(n, 0);
    m_slot.assign(m_top.size(), 0);
    std::vector<std::size_t> values;
    values.reserve(m_top.size());
    struct Frame {
      std::size_t route, child;
    };
    std::vector<Frame> stack;
    for (std::size_t root = 0; root < n; ++root) {
      if (!m_measured[root] || m_next[root] != kNone) continue;
      stack.push_back({root, firstChild[root]});
      m_lo[root] = values.size();
      while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.child == firstChild[frame.route]) {
          for (std::size_t rank : ranksAt[frame.route]) {
            m_slot[rank] = values.size();
            values.push_back(rank);
          }
        }
        if (frame.child == firstChild[frame.route + 1]) {
          m_hi[frame.route] = values.size();
          stack.pop_back();
          continue;
        }
        const std::size_t child = children[frame.child++];
        m_lo[child] = values.size();
        stack.push_back({child, firstChild[child]});  // `frame` is stale from here
      }
    }
    m_tree = std::make_unique<CMinimumTree>(values);
  }

  const CObjectManager& m_store;
  std::unordered_map<int32_t, std::size_t> m_index;
  std::vector<int32_t> m_ids;
  std::vector<std::size_t> m_next;
  std::vector<double> m_below;
  std::vector<bool> m_measured;
  std::vector<std::size_t> m_top;  // by rank
  std::vector<bool> m_removed;     // by rank
  std::vector<std::size_t> m_slot;  // by rank
  std::vector<std::size_t> m_lo, m_hi;
  std::unique_ptr<CMinimumTree> m_tree;
  std::size_t m_first = 0;
  std::vector<bool> m_walked;
  std::vector<std::size_t> m_skip, m_path;
};

// Appends routes that the output does not hold yet.
class COutput {
 public:
  explicit COutput(dw::IdList& out) : m_out(out), m_held(out.begin(), out.end()) {}
  void Add(int32_t id) {
    if (m_held.insert(id).second) m_out.push_back(id);
  }

 private:
  dw::IdList& m_out;
  std::unordered_set<int32_t> m_held;
};

// Upstream first: before a route is emitted, every remaining branch through it is emitted,
// longest first, each by the same rule. A branch that joins at a route runs on through the rest
// of the joined branch and emits it, so the joined branch's walk ends at that route.
void RunBuranchSort(CBranchSet& branches, std::ptrdiff_t start, COutput& out) {
  struct Frame {
    std::size_t at;
    bool joined;
  };
  branches.Remove(start);
  std::vector<Frame> stack{{branches.Top(start), false}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.at == kNone || frame.joined) {
      stack.pop_back();
      continue;
    }
    const std::ptrdiff_t join = branches.Through(frame.at);
    if (join >= 0) {
      branches.Remove(join);
      frame.joined = true;
      stack.push_back({branches.Top(join), false});  // `frame` is stale from here
      continue;
    }
    out.Add(branches.Id(frame.at));
    frame.at = branches.Next(frame.at);
  }
}

// Walks a branch down to the end of its chain or to the first route already walked, emitting
// each route, and returns where it stopped (kNone at the end). `visit` sees every walked route.
template <class Visit>
std::size_t WalkBranch(CBranchSet& branches, std::ptrdiff_t branch, Visit visit) {
  branches.Remove(branch);
  std::size_t at = branches.Top(branch);
  for (; at != kNone && !branches.Walked(at); at = branches.Next(at)) {
    branches.Walk(at);
    if (!visit(at)) break;
  }
  return at;
}

// Longest line first: a whole branch, then the branch that joins it nearest its upstream end.
void RunBuranchMaxExtend(CBranchSet& branches, std::ptrdiff_t branch, COutput& out) {
  while (branch >= 0) {
    std::ptrdiff_t next = -1;
    const std::size_t stop = WalkBranch(branches, branch, [&](std::size_t at) {
      if (next < 0) next = branches.Through(at);
      out.Add(branches.Id(at));
      return true;
    });
    if (next < 0 && stop != kNone) next = branches.ThroughBelow(stop);
    branch = next;
  }
}

void RunBuranchExtendReverse(CBranchSet& branches, std::ptrdiff_t branch, COutput& out) {
  WalkBranch(branches, branch, [&](std::size_t at) {
    out.Add(branches.Id(at));
    return true;
  });
}

template <class Run>
bool RunPattern(const CObjectManager& store, const dw::IdList& routes, const CObjectDataBase<CRoute>& routeDb,
                const CObjectDataBase<CSpan>& spanDb, dw::IdList& result, Run run) {
  CBranchSet branches(store);
  if (!branches.Build(routes, routeDb, spanDb)) return false;
  COutput out(result);
  for (std::ptrdiff_t first = branches.First(); first >= 0; first = branches.First()) run(branches, first, out);
  return true;
}

}  // namespace

// ---- lengths and ranking ----

bool CObjectManager::GetRouteLength(int32_t routeId, double& length) const {
  return RouteLength(m_dbSpan, routeId, length);
}

void CObjectManager::SortRouteLength(std::vector<dw::tagSortBranch*>& branches, int32_t first, int32_t last) const {
  // The quicksort of the ranking, kept exactly: which of two equal lengths comes first is part of
  // every order built on it.
  while (!branches.empty()) {
    const int32_t lo = std::max(first, 0);
    const int32_t hi = last < 0 ? static_cast<int32_t>(branches.size()) - 1 : last;
    if (lo >= hi) return;
    const double pivot = branches[static_cast<std::size_t>((lo + hi) / 2)]->length;
    int32_t i = lo;
    int32_t j = hi;
    for (;;) {
      while (branches[static_cast<std::size_t>(i)]->length < pivot) ++i;
      while (pivot < branches[static_cast<std::size_t>(j)]->length) --j;
      if (i >= j) break;
      std::swap(branches[static_cast<std::size_t>(i)], branches[static_cast<std::size_t>(j)]);
      ++i;
      --j;
    }
    if (lo < i - 1) SortRouteLength(branches, lo, i - 1);
    if (j + 1 >= hi) return;
    first = j + 1;
    last = hi;
  }
}

void CObjectManager::SortRouteLengthForBuranchSortShort(std::vector<dw::tagSortBranch*>& branches) const {
  SortRouteLength(branches, 0, -1);
}

void CObjectManager::SortRouteLengthForBuranchSortLong(std::vector<dw::tagSortBranch*>& branches) const {
  SortRouteLength(branches, 0, -1);
  std::reverse(branches.begin(), branches.end());
}

// ---- the branch patterns ----

bool CObjectManager::SortRouteBranchUpper(const dw::IdList& routes, dw::IdList& result) const {
  return RunPattern(*this, routes, m_dbRoute, m_dbSpan, result, RunBuranchSort);
}

bool CObjectManager::SortRouteBranchLower(const dw::IdList& routes, dw::IdList& result) const {
  if (!SortRouteBranchUpper(routes, result)) return false;
  ReverseIdList(result);
  return true;
}

bool CObjectManager::SortRouteMaxExtendUpper(const dw::IdList& routes, dw::IdList& result) const {
  return RunPattern(*this, routes, m_dbRoute, m_dbSpan, result, RunBuranchMaxExtend);
}

bool CObjectManager::SortRouteMaxExtendLower(const dw::IdList& routes, dw::IdList& result) const {
  return RunPattern(*this, routes, m_dbRoute, m_dbSpan, result, RunBuranchExtendReverse);
}

bool CObjectManager::SetSpanMaxExtend(int32_t webId) {
  const dw::IdList routes = dw::graph::RoutesOfWeb(m_dbRoute, webId);
  if (routes.empty()) return false;
  CBranchSet branches(*this);
  if (!branches.Build(routes, m_dbRoute, m_dbSpan)) return false;

  // Each branch is measured from its own upstream end down to the first route already
  // measured; the next one is the longest remaining branch through one of its routes. Only a
  // failure on the longest branch fails the call.
  bool first = true;
  for (std::ptrdiff_t branch = branches.First(); branch >= 0; first = false) {
    std::ptrdiff_t next = -1;
    double accumulated = 0.0;
    bool failed = false;
    const std::size_t stop = WalkBranch(branches, branch, [&](std::size_t at) {
      if (next < 0) next = branches.Through(at);
      std::vector<CSpan*> bottomFirst;
      if (!dw::graph::WalkUpFromBottom(dw::graph::SpansOfRoute<CSpan>(m_dbSpan, branches.Id(at)), bottomFirst)) {
        failed = true;
        return false;
      }
      for (auto it = bottomFirst.rbegin(); it != bottomFirst.rend(); ++it) {
        accumulated += (*it)->GetSubAttributeDouble(L"splength", 0.0);
        (*it)->WriteSubAttributeDouble(L"splent", accumulated, 13);
      }
      return true;
    });
    if (failed) return !first;
    if (next < 0 && stop != kNone) next = branches.ThroughBelow(stop);
    branch = next;
  }
  return true;
}

// ---- by route number and input order ----

namespace {

template <class MustSwap>
void ExchangeByRoute(const CObjectDataBase<CRoute>& routes, const dw::IdList& input, dw::IdList& result,
                     MustSwap mustSwap) {
  std::vector<std::pair<int32_t, std::wstring>> work;
  for (int32_t id : input) {
    const CRoute* route = routes.FindObject(id);
    work.emplace_back(id, route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring());
  }
  for (std::size_t i = 0; i < work.size(); ++i)
    for (std::size_t j = i + 1; j < work.size(); ++j)
      if (mustSwap(work[i].second, work[j].second)) std::swap(work[i], work[j]);
  for (const auto& entry : work) result.push_back(entry.first);
}

}  // namespace

void CObjectManager::SortRouteRouteNumber(const dw::IdList& routes, dw::IdList& result) const {
  ExchangeByRoute(m_dbRoute, routes, result,
                  [](const std::wstring& earlier, const std::wstring& later) { return earlier.compare(later) > 0; });
}

void CObjectManager::SortRouteRouteNumberN3(const dw::IdList& routes, dw::IdList& result) const {
  ExchangeByRoute(m_dbRoute, routes, result, [this](const std::wstring& earlier, const std::wstring& later) {
    return StrNumCmp(later, earlier) < 0;
  });
}

void CObjectManager::SortRouteInputNumber(const dw::IdList& routes, dw::IdList& result) const {
  dw::IdList work = routes;
  SortOrderRoute(work, 0, -1);
  result.splice(result.end(), work);
}
