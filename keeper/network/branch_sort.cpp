// Route orders for the consumers of a web: the branch sorts, the accumulated span lengths
// ("splent") measured along the branches, and the orders by route number and input order.
//
// A branch runs from an upstream end of the given routes down the chain of connections while
// the next route is among them; the branches are ranked longest first. Every pattern repeatedly
// asks for "the first remaining branch (in rank order) that holds route R". Scanning the
// remaining branches for that costs O(B²·d) for B branches of depth d, so the branches are
// indexed once per call: each route keeps the ranks of the branches through it in ascending
// order and a cursor past those already used. Branches are only ever removed, so the cursor
// only moves forward and every lookup together costs O(B·d), with exactly the answers of a
// scan. The patterns walk with explicit stacks, so deep networks do not deepen the call stack.
#include <algorithm>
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

// The length of every route with spans: "splength" summed in store order.
std::unordered_map<int32_t, double> RouteLengths(const CObjectDataBase<CSpan>& spans) {
  std::unordered_map<int32_t, double> lengths;
  for (const CSpan* span : spans) lengths[RefId(span->GetRouteId())] += span->GetSubAttributeDouble(L"splength", 0.0);
  return lengths;
}

class CBranchSet {
 public:
  explicit CBranchSet(const CObjectManager& store) : m_store(store) {}

  // Builds and ranks the branches of the routes. False when no route is upstream of the rest
  // (no input, no stored route, or the connections close a loop), or a route of a branch has
  // no spans.
  bool Build(const dw::IdList& routes, const CObjectDataBase<CRoute>& routeDb, const CObjectDataBase<CSpan>& spanDb) {
    dw::IdList upper;
    if (!m_store.GetUpperRouteId(routes, upper) || upper.empty()) return false;
    const auto lengths = RouteLengths(spanDb);
    const std::unordered_set<int32_t> inInput(routes.begin(), routes.end());
    for (int32_t top : upper) {
      auto branch = std::make_unique<dw::tagSortBranch>();
      std::unordered_set<int32_t> seen;
      for (int32_t id = top; id != 0 && inInput.count(id) != 0;) {
        if (!seen.insert(id).second) return false;  // the chain leads back into itself
        auto length = lengths.find(id);
        if (length == lengths.end()) return false;
        branch->routes.push_back(id);
        branch->length += length->second;
        const CRoute* route = routeDb.FindObject(id);
        id = route != nullptr ? RefId(route->GetConnectId()) : 0;
      }
      if (branch->routes.empty()) return false;
      m_owned.push_back(std::move(branch));
    }
    for (const auto& branch : m_owned) m_ranked.push_back(branch.get());
    m_store.SortRouteLengthForBuranchSortLong(m_ranked);
    m_removed.assign(m_ranked.size(), false);
    for (std::size_t rank = 0; rank < m_ranked.size(); ++rank)
      for (int32_t id : m_ranked[rank]->routes) m_through[id].ranks.push_back(rank);
    // A route listed twice in one branch is impossible (the walk refuses repeats), so each
    // route's ranks are already ascending and distinct.
    return true;
  }

  // The first remaining branch in rank order, or none (-1).
  std::ptrdiff_t First() {
    while (m_first < m_removed.size() && m_removed[m_first]) ++m_first;
    return m_first < m_removed.size() ? static_cast<std::ptrdiff_t>(m_first) : -1;
  }

  // The first remaining branch that holds the route, or none (-1).
  std::ptrdiff_t Through(int32_t routeId) {
    auto it = m_through.find(routeId);
    if (it == m_through.end()) return -1;
    Index& index = it->second;
    while (index.cursor < index.ranks.size() && m_removed[index.ranks[index.cursor]]) ++index.cursor;
    return index.cursor < index.ranks.size() ? static_cast<std::ptrdiff_t>(index.ranks[index.cursor]) : -1;
  }

  const dw::IdList& Routes(std::ptrdiff_t rank) const { return m_ranked[static_cast<std::size_t>(rank)]->routes; }
  void Remove(std::ptrdiff_t rank) { m_removed[static_cast<std::size_t>(rank)] = true; }

 private:
  struct Index {
    std::vector<std::size_t> ranks;
    std::size_t cursor = 0;
  };

  const CObjectManager& m_store;
  std::vector<std::unique_ptr<dw::tagSortBranch>> m_owned;
  std::vector<dw::tagSortBranch*> m_ranked;
  std::vector<bool> m_removed;
  std::size_t m_first = 0;
  std::unordered_map<int32_t, Index> m_through;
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
// longest first, each by the same rule.
void RunBuranchSort(CBranchSet& branches, std::ptrdiff_t start, COutput& out) {
  struct Frame {
    std::ptrdiff_t branch;
    dw::IdList::const_iterator at;
    bool joinsChecked;
  };
  branches.Remove(start);
  std::vector<Frame> stack{{start, branches.Routes(start).begin(), false}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.at == branches.Routes(frame.branch).end()) {
      stack.pop_back();
      continue;
    }
    if (!frame.joinsChecked) {
      frame.joinsChecked = true;
      const std::ptrdiff_t join = branches.Through(*frame.at);
      if (join >= 0) {
        branches.Remove(join);
        stack.push_back({join, branches.Routes(join).begin(), false});  // `frame` is stale from here
      }
      continue;
    }
    out.Add(*frame.at);
    ++frame.at;
    frame.joinsChecked = false;
  }
}

// Longest line first: a whole branch, then the branch that joins it nearest its upstream end.
void RunBuranchMaxExtend(CBranchSet& branches, std::ptrdiff_t branch, COutput& out) {
  while (branch >= 0) {
    branches.Remove(branch);
    std::ptrdiff_t next = -1;
    for (int32_t id : branches.Routes(branch)) {
      if (next < 0) next = branches.Through(id);
      out.Add(id);
    }
    branch = next;
  }
}

void RunBuranchExtendReverse(CBranchSet& branches, std::ptrdiff_t branch, COutput& out) {
  branches.Remove(branch);
  for (int32_t id : branches.Routes(branch)) out.Add(id);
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
  length = 0.0;
  bool any = false;
  for (const CSpan* span : m_dbSpan)
    if (RefId(span->GetRouteId()) == routeId) {
      length += span->GetSubAttributeDouble(L"splength", 0.0);
      any = true;
    }
  return any;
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
  auto spansOf = dw::graph::SpansByRoute(m_dbSpan);
  std::unordered_set<int32_t> finished;
  // Each branch is measured from its own upstream end down to the first route already
  // measured; the next one is the longest remaining branch through one of its routes. Only a
  // failure on the longest branch fails the call.
  bool first = true;
  for (std::ptrdiff_t branch = branches.First(); branch >= 0; first = false) {
    branches.Remove(branch);
    std::ptrdiff_t next = -1;
    double accumulated = 0.0;
    for (int32_t id : branches.Routes(branch)) {
      if (next < 0) next = branches.Through(id);
      if (finished.count(id) != 0) continue;
      std::vector<CSpan*> bottomFirst;
      if (!dw::graph::WalkUpFromBottom(spansOf[id], bottomFirst)) return !first;
      for (auto it = bottomFirst.rbegin(); it != bottomFirst.rend(); ++it) {
        accumulated += (*it)->GetSubAttributeDouble(L"splength", 0.0);
        (*it)->WriteSubAttributeDouble(L"splent", accumulated, 13);
      }
      finished.insert(id);
    }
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
