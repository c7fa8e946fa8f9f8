// Route orders: the branch patterns, the accumulated span lengths along the branches, the
// ranking's ties, and the orders by route number and input order. Generated trees are written
// out (DW_BRANCH_ORDER_DUMP) for tools/check_branch_orders.py, which checks them with networkx.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

class BranchSort : public NetworkTest {
 protected:
  // A route of one span of the length, flowing into `into` (0: the flow end); the span ends at
  // the top node of `into` so the chains join.
  int32_t Line(const wchar_t* name, double length, int32_t into, std::vector<KeyValueArray> extraSpans = {}) {
    const int32_t route = Route(m_web, into, {CKeyValue(L"routenum", name)});
    int32_t lower = into == 0 ? Node() : m_top[into];
    for (auto& pairs : extraSpans) {
      const int32_t upper = Node();
      Span(upper, lower, route, pairs);
      lower = upper;
    }
    const int32_t upper = Node();
    Span(upper, lower, route, {CKeyValue(L"splength", std::to_wstring(length))});
    m_top[route] = upper;
    return route;
  }
  std::wstring Splent(int32_t route, bool top = true) {
    IdList spans;
    store.GetSortSpanInRoute(route, spans, false);
    return Attr(SpanRec(top ? spans.front() : spans.back()), L"splent");
  }

  int32_t m_web = 0;
  std::map<int32_t, int32_t> m_top;
};

// A, D -> X; X, C -> Y; Y -> Z (flow end), the branch through A the longest and the one
// through C longer than the one through D.
struct Example {
  int32_t a, x, y, z, c, d;
};

TEST_F(BranchSort, FourPatternsOnTheJunctionExample) {
  m_web = Web();
  Example e{};
  e.z = Line(L"Z", 0.5, 0, {{CKeyValue(L"splength", L"0.5")}});
  e.y = Line(L"Y", 1, e.z);
  e.x = Line(L"X", 1, e.y);
  e.c = Line(L"C", 12, e.y);
  e.a = Line(L"A", 20, e.x);
  e.d = Line(L"D", 1, e.x);
  const IdList input = Ids({e.a, e.x, e.y, e.z, e.c, e.d});
  struct Case {
    bool (CObjectManager::*sort)(const IdList&, IdList&) const;
    IdList expected;
  } cases[] = {
      {&CObjectManager::SortRouteBranchUpper, Ids({e.a, e.d, e.x, e.c, e.y, e.z})},
      {&CObjectManager::SortRouteBranchLower, Ids({e.z, e.y, e.c, e.x, e.d, e.a})},
      {&CObjectManager::SortRouteMaxExtendUpper, Ids({e.a, e.x, e.y, e.z, e.d, e.c})},
      {&CObjectManager::SortRouteMaxExtendLower, Ids({e.a, e.x, e.y, e.z, e.c, e.d})},
  };
  for (const Case& c : cases) {
    IdList out;
    ASSERT_TRUE((store.*c.sort)(input, out));
    EXPECT_EQ(c.expected, out);
  }
  // Routes already in the output are not added again; the downstream order reverses them too.
  IdList upper = Ids({e.x, 999});
  ASSERT_TRUE(store.SortRouteBranchUpper(input, upper));
  EXPECT_EQ(Ids({e.x, 999, e.a, e.d, e.c, e.y, e.z}), upper);
  IdList lower = Ids({999});
  ASSERT_TRUE(store.SortRouteBranchLower(input, lower));
  EXPECT_EQ(Ids({e.z, e.y, e.c, e.x, e.d, e.a, 999}), lower);

  // A second flow-end route with a branch of its own keeps its values.
  const int32_t q = Line(L"Q", 4, 0);
  const int32_t p = Line(L"P", 3, q);
  IdList qSpans;
  store.GetSortSpanInRoute(q, qSpans, false);
  store.GetSpanObjectOriginal(qSpans.front())->WriteSubAttribute(L"splent", L"old");
  ASSERT_TRUE(store.SetSpanMaxExtend(m_web));
  EXPECT_EQ(L"20.0000000000000", Splent(e.a));
  EXPECT_EQ(L"21.0000000000000", Splent(e.x));
  EXPECT_EQ(L"22.0000000000000", Splent(e.y));
  EXPECT_EQ(L"22.5000000000000", Splent(e.z, true));
  EXPECT_EQ(L"23.0000000000000", Splent(e.z, false));
  EXPECT_EQ(L"1.0000000000000", Splent(e.d)) << "each branch is measured from its own upstream end";
  EXPECT_EQ(L"12.0000000000000", Splent(e.c));
  EXPECT_EQ(L"old", Splent(q));
  EXPECT_EQ(L"", Splent(p));
}

TEST_F(BranchSort, FailuresLeaveTheOutputAlone) {
  m_web = Web();
  const int32_t z = Line(L"Z", 1, 0);
  const int32_t bare = Route(m_web, z);  // no spans
  IdList out = Ids({1});
  EXPECT_FALSE(store.SortRouteBranchUpper(Ids({z, bare}), out));
  EXPECT_FALSE(store.SortRouteBranchLower(Ids({}), out));
  EXPECT_FALSE(store.SortRouteMaxExtendLower(Ids({12345}), out));
  EXPECT_EQ(Ids({1}), out);
  EXPECT_FALSE(store.SetSpanMaxExtend(m_web));
  EXPECT_FALSE(store.SetSpanMaxExtend(Web(L"empty")));
  double length = -1;
  EXPECT_FALSE(store.GetRouteLength(bare, length));
  EXPECT_EQ(0.0, length);

  // Two routes flowing into each other: no upstream end, so no order.
  const int32_t r1 = Route(m_web), r2 = Route(m_web, r1);
  store.GetRouteObjectOriginal(r1)->SetConnectId(static_cast<uint32_t>(r2));
  Span(Node(), Node(), r1);
  Span(Node(), Node(), r2);
  EXPECT_FALSE(store.SortRouteBranchUpper(Ids({r1, r2}), out));
  EXPECT_EQ(Ids({1}), out);

  const int32_t single = Line(L"S", 2, 0);
  for (auto sort : {&CObjectManager::SortRouteBranchUpper, &CObjectManager::SortRouteBranchLower,
                    &CObjectManager::SortRouteMaxExtendUpper, &CObjectManager::SortRouteMaxExtendLower}) {
    IdList one;
    ASSERT_TRUE((store.*sort)(Ids({single}), one));
    EXPECT_EQ(Ids({single}), one);
  }
}

// A route's length is its own spans' as they are now: a span moved onto another route in place,
// added or deleted between two calls changes the ranking, and the spans of other webs count for
// nothing.
TEST_F(BranchSort, LengthsFollowTheSpansOfEachRoute) {
  m_web = Web();
  const int32_t z = Line(L"Z", 1, 0);
  const int32_t a = Line(L"A", 5, z);
  const int32_t b = Line(L"B", 3, z);
  const int32_t otherWeb = Web(L"other");
  const int32_t elsewhere = Route(otherWeb);
  const int32_t moved = Span(Node(), Node(), elsewhere, {CKeyValue(L"splength", L"10")});
  Span(Node(), Node(), Route(otherWeb), {CKeyValue(L"splength", L"100")});
  const IdList input = Ids({z, a, b});
  auto order = [&] {
    IdList out;
    EXPECT_TRUE(store.SortRouteMaxExtendUpper(input, out));
    return out;
  };
  auto lengthOf = [&](int32_t route) {
    double length = -1;
    EXPECT_TRUE(store.GetRouteLength(route, length));
    return length;
  };
  EXPECT_EQ(Ids({a, z, b}), order());
  EXPECT_EQ(5.0, lengthOf(a));

  store.GetSpanObjectOriginal(moved)->SetRouteId(static_cast<uint32_t>(b));
  EXPECT_EQ(Ids({b, z, a}), order()) << "the moved span lengthens B";
  EXPECT_EQ(13.0, lengthOf(b));
  double none = -1;
  EXPECT_FALSE(store.GetRouteLength(elsewhere, none)) << "its only span moved away";

  Span(Node(), Node(), a, {CKeyValue(L"splength", L"9")});
  EXPECT_EQ(Ids({a, z, b}), order()) << "a new span lengthens A to 14";
  ASSERT_TRUE(store.DeleteSpanObjectOnly(moved));
  EXPECT_EQ(3.0, lengthOf(b));
}

TEST_F(BranchSort, EqualLengthsRankInReverseOfTheAscendingSort) {
  tagSortBranch a{Ids({1}), 5.0}, b{Ids({2}), 5.0}, c{Ids({3}), 1.0};
  std::vector<tagSortBranch*> ascending{&a, &b, &c};
  store.SortRouteLengthForBuranchSortShort(ascending);
  std::vector<tagSortBranch*> longest{&a, &b, &c};
  store.SortRouteLengthForBuranchSortLong(longest);
  EXPECT_EQ(&c, ascending.front());
  EXPECT_EQ(std::vector<tagSortBranch*>(ascending.rbegin(), ascending.rend()), longest);
}

TEST_F(BranchSort, RouteNumberAndInputOrders) {
  m_web = Web();
  const int32_t r10 = Route(m_web, 0, {CKeyValue(L"routenum", L"10"), CKeyValue(L"order", L"2")});
  const int32_t r2 = Route(m_web, 0, {CKeyValue(L"routenum", L"2"), CKeyValue(L"order", L"3")});
  const int32_t rA1 = Route(m_web, 0, {CKeyValue(L"routenum", L"A1"), CKeyValue(L"order", L"1")});
  IdList text = Ids({0}), numeric, input;
  store.SortRouteRouteNumber(Ids({r2, rA1, r10}), text);
  store.SortRouteRouteNumberN3(Ids({r10, r2}), numeric);
  store.SortRouteInputNumber(Ids({r2, r10, rA1}), input);
  EXPECT_EQ(Ids({0, r10, r2, rA1}), text);
  EXPECT_EQ(Ids({r2, r10}), numeric);
  EXPECT_EQ(Ids({rA1, r10, r2}), input);
}

// Random route trees (one flow-end route each) with random lengths, written for the networkx
// check when DW_BRANCH_ORDER_DUMP names a folder; without it they still run every order.
TEST_F(BranchSort, GeneratedTreesForTheGraphCheck) {
  const char* folder = std::getenv("DW_BRANCH_ORDER_DUMP");
  std::mt19937 random(19);
  for (int tree = 0; tree < 12; ++tree) {
    m_web = Web(std::to_wstring(tree).c_str());
    std::vector<int32_t> routes;
    std::map<int32_t, std::pair<int32_t, int32_t>> info;  // route: connect, length
    const int count = 2 + static_cast<int>(random() % 40);
    for (int i = 0; i < count; ++i) {
      const int32_t into = i == 0 ? 0 : routes[random() % routes.size()];
      const int32_t length = 1 + static_cast<int32_t>(random() % 9);
      const int32_t route = Line(std::to_wstring(i).c_str(), length, into);
      routes.push_back(route);
      info[route] = {into, length};
    }
    std::shuffle(routes.begin(), routes.end(), random);
    const IdList input(routes.begin(), routes.end());
    IdList up, down, extendUp, extendDown;
    ASSERT_TRUE(store.SortRouteBranchUpper(input, up));
    ASSERT_TRUE(store.SortRouteBranchLower(input, down));
    ASSERT_TRUE(store.SortRouteMaxExtendUpper(input, extendUp));
    ASSERT_TRUE(store.SortRouteMaxExtendLower(input, extendDown));
    ASSERT_TRUE(store.SetSpanMaxExtend(m_web));
    if (folder == nullptr) continue;
    std::ofstream out(std::string(folder) + "/tree" + std::to_string(tree) + ".txt");
    for (const auto& [route, entry] : info) out << "route " << route << ' ' << entry.first << ' ' << entry.second << '\n';
    const auto line = [&out](const char* name, const IdList& ids) {
      out << name;
      for (int32_t id : ids) out << ' ' << id;
      out << '\n';
    };
    line("upper", up);
    line("lower", down);
    line("extendupper", extendUp);
    line("extendlower", extendDown);
    const std::wstring outlet = Splent(info.begin()->first, false);  // the first route made is the flow end
    out << "outletsplent " << std::string(outlet.begin(), outlet.end()) << '\n';
  }
}

// The orders as the branches define them, each branch listed route by route: the reference for
// the store's patterns, which never list a branch. `connect` and `length` describe the routes.
struct ListedBranches {
  const CObjectManager& store;
  std::map<int32_t, std::pair<int32_t, int32_t>> info;  // route: connect, length
  std::vector<IdList> ranked;
  std::vector<bool> removed;

  void Build(const IdList& input) {
    std::set<int32_t> inInput(input.begin(), input.end()), connected;
    for (int32_t id : input) connected.insert(info.at(id).first);
    std::vector<std::unique_ptr<tagSortBranch>> owned;
    std::vector<tagSortBranch*> order;
    for (int32_t top : input) {
      if (connected.count(top) != 0) continue;
      owned.push_back(std::make_unique<tagSortBranch>());
      for (int32_t id = top; id != 0 && inInput.count(id) != 0; id = info.at(id).first) {
        owned.back()->routes.push_back(id);
        owned.back()->length += info.at(id).second;
      }
      order.push_back(owned.back().get());
    }
    store.SortRouteLengthForBuranchSortLong(order);
    for (const tagSortBranch* branch : order) ranked.push_back(branch->routes);
    removed.assign(ranked.size(), false);
  }
  std::ptrdiff_t First() const {
    for (std::size_t r = 0; r < ranked.size(); ++r)
      if (!removed[r]) return static_cast<std::ptrdiff_t>(r);
    return -1;
  }
  std::ptrdiff_t Through(int32_t id) const {
    for (std::size_t r = 0; r < ranked.size(); ++r)
      if (!removed[r] && std::find(ranked[r].begin(), ranked[r].end(), id) != ranked[r].end())
        return static_cast<std::ptrdiff_t>(r);
    return -1;
  }
  static void Add(IdList& out, int32_t id) {
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  }
  void Upstream(std::ptrdiff_t branch, IdList& out) {
    removed[static_cast<std::size_t>(branch)] = true;
    for (int32_t id : ranked[static_cast<std::size_t>(branch)]) {
      const std::ptrdiff_t join = Through(id);
      if (join >= 0) Upstream(join, out);
      Add(out, id);
    }
  }
  void Extend(std::ptrdiff_t branch, IdList& out) {
    while (branch >= 0) {
      removed[static_cast<std::size_t>(branch)] = true;
      std::ptrdiff_t next = -1;
      for (int32_t id : ranked[static_cast<std::size_t>(branch)]) {
        if (next < 0) next = Through(id);
        Add(out, id);
      }
      branch = next;
    }
  }
  IdList Order(const IdList& input, IdList out, int pattern) {
    Build(input);
    for (std::ptrdiff_t first = First(); first >= 0; first = First()) {
      if (pattern == 0) Upstream(first, out);
      if (pattern == 1) Extend(first, out);
      if (pattern == 2) {
        removed[static_cast<std::size_t>(first)] = true;
        for (int32_t id : ranked[static_cast<std::size_t>(first)]) Add(out, id);
      }
    }
    return out;
  }
};

// Trunks with a lateral joining at every route (the shape of a town's sewer), random trees and
// forests, inputs that list a route twice or leave routes out, and outputs that already hold
// routes: every pattern gives the order of the listed branches.
TEST_F(BranchSort, PatternsGiveTheOrdersOfTheListedBranches) {
  std::mt19937 random(7);
  for (int network = 0; network < 24; ++network) {
    m_web = Web((L"n" + std::to_wstring(network)).c_str());
    std::map<int32_t, std::pair<int32_t, int32_t>> info;
    std::vector<int32_t> routes;
    const auto add = [&](int32_t into, int32_t length) {
      const int32_t route = Line(std::to_wstring(routes.size()).c_str(), length, into);
      routes.push_back(route);
      info[route] = {into, length};
      return route;
    };
    const int shape = network % 3;
    const int size = 2 + static_cast<int>(random() % 60);
    if (shape == 0) {  // a trunk, a lateral at the top of every trunk route
      int32_t below = 0;
      for (int i = 0; i < size / 2; ++i) {
        below = add(below, 10);
        add(below, 1 + static_cast<int32_t>(random() % 12));
      }
    } else {  // one or two random trees, some lengths equal
      for (int i = 0; i < size; ++i) {
        const bool newTree = i == 0 || (shape == 2 && i == size / 2);
        add(newTree ? 0 : routes[random() % routes.size()], 1 + static_cast<int32_t>(random() % 5));
      }
    }
    std::vector<int32_t> listed = routes;
    std::shuffle(listed.begin(), listed.end(), random);
    if (network % 4 == 1) listed.push_back(listed[random() % listed.size()]);   // a route listed twice
    if (network % 4 == 2) listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(random() % listed.size()));
    const IdList input(listed.begin(), listed.end());
    const IdList held = network % 5 == 3 ? Ids({routes[random() % routes.size()], 999}) : IdList{};
    struct Pattern {
      bool (CObjectManager::*sort)(const IdList&, IdList&) const;
      int reference;
    } patterns[] = {{&CObjectManager::SortRouteBranchUpper, 0},
                    {&CObjectManager::SortRouteMaxExtendUpper, 1},
                    {&CObjectManager::SortRouteMaxExtendLower, 2}};
    for (const Pattern& pattern : patterns) {
      IdList out = held;
      ASSERT_TRUE((store.*pattern.sort)(input, out)) << network;
      ListedBranches reference{store, info, {}, {}};
      EXPECT_EQ(reference.Order(input, held, pattern.reference), out) << "network " << network << " pattern "
                                                                       << pattern.reference;
    }
  }
}

}  // namespace
}  // namespace dw::test
