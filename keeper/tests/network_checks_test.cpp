// The network checks: loops of spans (held against the adjacency-matrix pruning they replace),
// the route chain checks and the catalogue duplicate checks.
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "base/app/user_interface.h"
#include "keeper/network/span_loop.h"
#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

using NetworkChecks = NetworkTest;

// The n x n matrix pruning, pass after pass, then the report row by row: the reference the
// adjacency-list check must agree with.
IdList MatrixLoopSpans(const RecordPtrList<CSpan>& spans) {
  std::vector<int32_t> ids;
  auto index = [&](int32_t node) {
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == node) return static_cast<int32_t>(i);
    ids.push_back(node);
    return static_cast<int32_t>(ids.size() - 1);
  };
  for (const CSpan* span : spans) {
    index(static_cast<int32_t>(span->GetLowerNodeId()));
    index(static_cast<int32_t>(span->GetUpperNodeId()));
  }
  const auto n = ids.size();
  std::vector<std::vector<int>> m(n, std::vector<int>(n, 0));
  for (const CSpan* span : spans)
    m[static_cast<std::size_t>(index(static_cast<int32_t>(span->GetUpperNodeId())))]
     [static_cast<std::size_t>(index(static_cast<int32_t>(span->GetLowerNodeId())))] = 1;
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t k = 0; k < n; ++k) {
      bool in = false, out = false;
      for (std::size_t x = 0; x < n; ++x) {
        in = in || m[x][k];
        out = out || m[k][x];
      }
      if (in != out) {
        for (std::size_t x = 0; x < n; ++x) m[x][k] = m[k][x] = 0;
        changed = true;
      }
    }
  }
  IdList result;
  for (std::size_t f = 0; f < n; ++f)
    for (std::size_t g = 0; g < n; ++g)
      if (f != g && m[f][g])
        for (const CSpan* span : spans)
          if (static_cast<int32_t>(span->GetUpperNodeId()) == ids[f] && static_cast<int32_t>(span->GetLowerNodeId()) == ids[g]) {
            result.push_back(ObjectIdOf(*span));
            break;
          }
  return result;
}

TEST_F(NetworkChecks, SpanLoopCases) {
  const int32_t web = Web();
  const int32_t route = Route(web);
  const int32_t a = Node(), b = Node(), c = Node(), d = Node(), e = Node(), f = Node(), g = Node();
  IdList out{99};
  // A web without spans.
  EXPECT_EQ(-1, store.CheckSpanLoop(web, out));
  // A self-loop alone is never reported.
  Span(a, a, route);
  EXPECT_EQ(0, store.CheckSpanLoop(web, out));
  // A -> B -> C -> A with a feeder D -> A: the ring, not the feeder; the caller's entries stay.
  const int32_t ab = Span(a, b, route), bc = Span(b, c, route), ca = Span(c, a, route);
  Span(d, a, route);
  Span(b, c, route);  // a second span the same way between two ring nodes: only the first counts
  EXPECT_EQ(1, store.CheckSpanLoop(web, out));
  std::multiset<int32_t> found(out.begin(), out.end());
  EXPECT_EQ((std::multiset<int32_t>{99, ab, bc, ca}), found);
  // A second ring E -> F -> G -> E joined to the first by C -> E: the joining span too.
  const int32_t ce = Span(c, e, route), ef = Span(e, f, route), fg = Span(f, g, route), ge = Span(g, e, route);
  out.clear();
  EXPECT_EQ(1, store.CheckSpanLoop(web, out));
  found = std::multiset<int32_t>(out.begin(), out.end());
  EXPECT_EQ((std::multiset<int32_t>{ab, bc, ca, ce, ef, fg, ge}), found);

  // Cancel in any phase gives 2.
  CScriptedUserInterface ui;
  ui.cancelAtPosition = 0;
  CUserInterfaceScope scope(ui);
  IdList cancelled;
  EXPECT_EQ(2, store.CheckSpanLoop(web, cancelled));
  EXPECT_TRUE(cancelled.empty());
}

// Generated webs (trees, rings, joined rings, self-loops, repeated spans): the adjacency-list
// check reports exactly what the matrix pruning reports, in the same order.
TEST_F(NetworkChecks, SpanLoopAgreesWithTheMatrixPruning) {
  std::mt19937 random(1893);
  for (int32_t sample = 0; sample < 60; ++sample) {
    const int32_t web = Web();
    const int32_t route = Route(web);
    const int32_t count = 2 + static_cast<int32_t>(random() % 25);
    std::vector<int32_t> nodes;
    for (int32_t i = 0; i < count; ++i) nodes.push_back(Node());
    const int32_t spans = 1 + static_cast<int32_t>(random() % (2 * count));
    for (int32_t i = 0; i < spans; ++i)
      Span(nodes[random() % nodes.size()], nodes[random() % nodes.size()], route);
    RecordPtrList<CSpan> list;
    ASSERT_TRUE(store.GetSpanFromWeb(web, list));
    const IdList expected = MatrixLoopSpans(list);
    IdList found;
    EXPECT_EQ(expected.empty() ? 0 : 1, store.CheckSpanLoop(web, found)) << sample;
    EXPECT_EQ(expected, found) << sample;
  }
}

TEST_F(NetworkChecks, RouteChains) {
  const int32_t web = Web(), other = Web(L"O");
  // R1 flows into R2 (R1's bottom node is R2's top node); R2 is the flow-end route.
  const int32_t r2 = Route(web, 0, {CKeyValue(L"routenum", L"2")});
  const int32_t r1 = Route(web, r2, {CKeyValue(L"routenum", L"1"), CKeyValue(L"connectnum", L"old")});
  const int32_t n1 = Node(), n2 = Node(), n3 = Node(), n4 = Node();
  Chain(r2, {n2, n3, n4});
  Chain(r1, {n1, n2});
  IdList pair, renumbered;
  EXPECT_EQ(0, store.GetAbnormalRoute({}, pair, renumbered));
  EXPECT_EQ(-2, store.GetAbnormalRoute({r1, r2, r1}, pair, renumbered));
  EXPECT_EQ(IdList{r1}, renumbered);
  EXPECT_EQ(L"2", Attr(RouteRec(r1), L"connectnum"));
  EXPECT_EQ(0, store.GetAbnormalRoute({r1}, pair, renumbered));
  EXPECT_TRUE(store.CheckLoopRoute(r1));
  EXPECT_TRUE(store.CheckLoopRoute(r2));

  // R3 joins R2 at its lowest node, not its top: -3.
  const int32_t r3 = Route(web, r2, {CKeyValue(L"connectnum", L"2")});
  Chain(r3, {Node(), n3});
  EXPECT_EQ(-3, store.GetAbnormalRoute({r3}, pair, renumbered));
  EXPECT_EQ((IdList{r3, r2}), pair);
  // A route flowing into a route of another web: -4.
  const int32_t r4 = Route(other, r2, {CKeyValue(L"connectnum", L"2")});
  EXPECT_EQ(-4, store.GetAbnormalRoute({r4}, pair, renumbered));
  EXPECT_EQ((IdList{r4, r2}), pair);
  // R5 -> R6 -> R5: a loop.
  const int32_t r5 = Route(web), r6 = Route(web, r5);
  store.GetRouteObjectOriginal(r5)->SetConnectId(static_cast<uint32_t>(r6));
  const int32_t n5 = Node(), n6 = Node();
  Span(n5, n6, r5);
  Span(n6, n5, r6);
  EXPECT_FALSE(store.CheckLoopRoute(r5));
  EXPECT_EQ(-1, store.GetAbnormalRoute({r5}, pair, renumbered));
  EXPECT_EQ((IdList{r6, r5}), pair);

  EXPECT_FALSE(store.CheckDuplicateFlowEndName(web, L"2"));
  EXPECT_TRUE(store.CheckDuplicateFlowEndName(web, L"9"));
}

TEST_F(NetworkChecks, CatalogueDuplicates) {
  for (const wchar_t* code : {L"X", L"Y", L"X", L"Y"}) store.CreateManHole({CKeyValue(L"mhcode", code)});
  int32_t id = 0;
  ASSERT_TRUE(store.CheckManHoleCode(id));
  EXPECT_EQ(L"X", store.GetManHoleObjectOriginal(id)->GetSubAttribute(L"mhcode"));
  EXPECT_EQ(3, id - IdOf(store.GetManHoleDb().GetHead()) + 1);
  int32_t untouched = 77;
  EXPECT_FALSE(store.CheckSection(untouched));
  EXPECT_EQ(77, untouched);

  // Groups A, B, A and an unnamed one: the second A and the unnamed go; A's ranges renumbered.
  for (const wchar_t* name : {L"A", L"B", L"A", L""}) store.CreateSectGroup({CKeyValue(L"sgname", name)});
  for (const wchar_t* order : {L"5", L"2", L"9"})
    store.CreateSectGroupRec({CKeyValue(L"srsecgroupname", L"A"), CKeyValue(L"order", order), CKeyValue(L"srsectionkey", order)});
  std::wstring name;
  ASSERT_TRUE(store.CheckSectGroupName(id, name));
  EXPECT_EQ(L"A", name);
  StringArray names;
  EXPECT_TRUE(store.DuplicateCheckSecgroup(names));
  EXPECT_EQ(StringArray{L"A"}, names);
  EXPECT_EQ(2u, store.GetSectGroupDb().GetCount());
  std::wstring orders;
  for (const CSectGroupRec* range : store.GetSectGroupRecDb()) orders += range->GetSubAttribute(L"order") + L" ";
  EXPECT_EQ(L"2 1 3 ", orders);
  EXPECT_FALSE(store.DuplicateCheckSecgroup(names));

  // Two equal ranges: the later goes, its section key listed once.
  store.CreateSectGroupRec({CKeyValue(L"srsecgroupname", L"A"), CKeyValue(L"srsectionkey", L"5")});
  StringArray keys;
  EXPECT_TRUE(store.DuplicateCheckSecgrouprec(keys));
  EXPECT_EQ(StringArray{L"5"}, keys);
  EXPECT_EQ(3u, store.GetSectGroupRecDb().GetCount());

  store.CreateDrawpendat(none);
  store.CreateDrawfontdat(none);
  store.DrawFigureInitialize();
  EXPECT_EQ(0u, store.GetDrawpendatDb().GetCount() + store.GetDrawfontdatDb().GetCount());
}

}  // namespace
}  // namespace dw::test
