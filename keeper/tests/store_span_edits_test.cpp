// The edits of span chains: spans added at a route's end and removed again, a span divided and
// two joined, new routes with their first span, and routes lengthened by numbered spans.
#include <gtest/gtest.h>

#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

// Checks how the store rebuilds a chain of spans when an edit adds, removes, divides or joins some
// of them. The tests build a route from nodes and spans, run one store edit, then read the chain
// back from the top through NodesDownFrom and look up single records by id. Refused and undone
// edits are checked by comparing a text dump of the store taken before with one taken after. Spans
// meet by naming the same node id, so much of the checking is about which node a span ends at
// after the edit. The baseline has to be dumped after the last setup record is created, or the
// comparison would differ for that reason alone.
class SpanEdits : public NetworkTest {
 protected:
  // The store's calls take ids as signed numbers while the records' getters return them unsigned;
  // the cast keeps the comparisons from mixing signs.
  uint32_t U(int32_t id) { return static_cast<uint32_t>(id); }
  // The store without the id counter, which edits never give back.
  std::wstring Records() {
    std::wstring dump = Dump();
    // Cuts at the last '#', so this relies on the counter being what follows it in the dump. With
    // no '#' at all, rfind gives npos and the whole dump is returned.
    return dump.substr(0, dump.rfind(L'#'));
  }
  // A span with its area set, as the editors make them.
  int32_t FullSpan(int32_t upper, int32_t lower, int32_t route, KeyValueArray pairs = {}) {
    return IdOf(store.CreateSpan(upper, lower, route, pairs));
  }
  // Returns the first match in container order, so for a span with several area sets the earliest
  // in the container is the one found.
  CAreaSet* SetOf(int32_t span) {
    for (CAreaSet* set : store.GetAreaSetDb())
      if (static_cast<int32_t>(set->GetSpanId()) == span) return set;
    return nullptr;
  }
  // Takes the upper node of each span from the top down, then the lower node of the last one, so n
  // spans give n + 1 nodes. The route must have at least one span, because back() is read without
  // a check.
  std::vector<int32_t> NodesDownFrom(int32_t route) {
    IdList spans;
    EXPECT_TRUE(store.GetSortSpanInRoute(route, spans, false));
    std::vector<int32_t> nodes;
    for (int32_t id : spans) nodes.push_back(static_cast<int32_t>(SpanRec(id)->GetUpperNodeId()));
    nodes.push_back(static_cast<int32_t>(SpanRec(spans.back())->GetLowerNodeId()));
    return nodes;
  }
};

TEST_F(SpanEdits, AddedSpansLieAboveTheBottomNodeAndRemoveSpanTakesThemAgain) {
  const int32_t web = Web();
  const int32_t route = Route(web);
  const int32_t u = Node(), l = Node();
  const int32_t old = FullSpan(u, l, route, {CKeyValue(L"splength", L"30")});
  const std::wstring before = Records();

  IdList added;
  ASSERT_TRUE(store.AddSpan(route, 2, added));
  ASSERT_EQ(2u, added.size());
  // The old span stays on top and its lower end moves from l to the first new node. Two added
  // spans therefore need just two new nodes: u-l becomes u-n1, n1-n2, n2-l.
  const int32_t n1 = static_cast<int32_t>(SpanRec(old)->GetLowerNodeId());
  const int32_t n2 = static_cast<int32_t>(SpanRec(added.front())->GetLowerNodeId());
  EXPECT_EQ((std::vector<int32_t>{u, n1, n2, l}), NodesDownFrom(route));
  EXPECT_EQ(U(n1), SpanRec(added.front())->GetUpperNodeId());
  EXPECT_EQ(U(l), SpanRec(added.back())->GetLowerNodeId());
  EXPECT_EQ(L"30", Attr(SpanRec(old), L"splength")) << "the old span keeps its attributes";
  EXPECT_NE(nullptr, SetOf(added.back())) << "new spans get their area set";

  RecordPtrList<CSpan> removed;
  ASSERT_TRUE(store.RemoveSpan(route, 2, removed));
  ASSERT_EQ(2u, removed.size());
  EXPECT_EQ(added.back(), IdOf(removed.front())) << "the lowest span goes first";
  EXPECT_EQ(before, Records()) << "U -> L again, without the new nodes or their area sets";

  // Nothing happens for a count that would empty the route, or for none.
  EXPECT_FALSE(store.RemoveSpan(route, 1));
  EXPECT_TRUE(store.RemoveSpan(route, 0));
  IdList none_added;
  EXPECT_TRUE(store.AddSpan(route, 0, none_added));
  EXPECT_EQ(before, Records());
  // Has to come after the comparison above, since Route(web) itself adds a record.
  EXPECT_FALSE(store.AddSpan(Route(web), 1, none_added)) << "a route without spans";
  EXPECT_TRUE(none_added.empty());
}

TEST_F(SpanEdits, RemovedNodesHandTheirTributariesToTheBottomNode) {
  const int32_t web = Web();
  const int32_t main = Route(web);
  const int32_t a = Node(), b = Node(), c = Node(), d = Node();
  Chain(main, {a, b, c, d});
  const int32_t branch = Route(web, main);
  // The side span belongs to another route but ends at c, the node that removing c-d deletes. Its
  // lower end has to move to d along with that of b-c, or it would name a node that no longer
  // exists.
  const int32_t side = Span(Node(), c, branch);
  ASSERT_TRUE(store.RemoveSpan(main, 1));
  EXPECT_EQ(nullptr, store.GetNodeObjectOriginal(c));
  EXPECT_EQ(U(d), SpanRec(side)->GetLowerNodeId());
  EXPECT_EQ((std::vector<int32_t>{a, b, d}), NodesDownFrom(main));
}

TEST_F(SpanEdits, DivideSpanSplitsAtNewUnplacedNodes) {
  const int32_t route = Route(Web());
  const int32_t u = Node(), l = Node();
  const int32_t span = FullSpan(u, l, route, {CKeyValue(L"splength", L"9"), CKeyValue(L"spno", L"4")});
  IdList parts;
  // Three parts need two new nodes between u and l, four in all. The original record stays as the
  // uppermost part, so ids held elsewhere still find it.
  ASSERT_TRUE(store.DivideSpan(span, 3, parts));
  ASSERT_EQ(3u, parts.size());
  EXPECT_EQ(span, parts.front());
  const std::vector<int32_t> nodes = NodesDownFrom(route);
  ASSERT_EQ(4u, nodes.size());
  EXPECT_EQ(u, nodes.front());
  EXPECT_EQ(l, nodes.back());
  for (int32_t node : {nodes[1], nodes[2]})
    EXPECT_EQ(L"0", Attr(store.GetNodeObjectOriginal(node), L"planesetflg"));
  // The length is not shared out: the first part still says 9, not 3.
  EXPECT_EQ(L"9", Attr(SpanRec(span), L"splength")) << "the caller sets the lengths";
  EXPECT_EQ(L"", Attr(SpanRec(parts.back()), L"spno")) << "new parts carry only the defaults";

  IdList one;
  // A count of one succeeds and reports the span itself as the only part, whereas a count of zero
  // is refused.
  EXPECT_TRUE(store.DivideSpan(span, 1, one));
  EXPECT_EQ(Ids({span}), one);
  IdList zero;
  EXPECT_FALSE(store.DivideSpan(span, 0, zero));
  EXPECT_FALSE(store.DivideSpan(9999, 2, zero));
  EXPECT_TRUE(zero.empty());
}

TEST_F(SpanEdits, ConnectSpanJoinsLengthsAndAreaSets) {
  const int32_t web = Web();
  const int32_t route = Route(web);
  const int32_t u = Node(), m = Node(), l = Node();
  const int32_t a = FullSpan(u, m, route, {CKeyValue(L"splength", L"12.5")});
  const int32_t b = FullSpan(m, l, route, {CKeyValue(L"splength", L"7.25")});
  // The ratio number decides how the sets combine. Both spans have a set numbered 1, so those
  // areas are summed, 2 + 3 = 5; number 2 exists only on the lower span, so that set moves to the
  // upper span instead.
  SetOf(a)->WriteSubAttribute(L"asratiosetnum", L"1");
  SetOf(a)->WriteSubAttribute(L"asarea", L"2");
  SetOf(b)->WriteSubAttribute(L"asratiosetnum", L"1");
  SetOf(b)->WriteSubAttribute(L"asarea", L"3");
  CAreaSet* second = store.CreateAreaSet(b, {CKeyValue(L"asratiosetnum", L"2")});

  // Refusals change nothing: different routes, spans that do not meet, the wrong way round.
  const int32_t other = FullSpan(m, Node(), Route(web));
  const std::wstring before = Records();
  for (auto [upper, lower] : {std::pair{a, other}, std::pair{b, a}, std::pair{a, a}, std::pair{a, 9999}})
    EXPECT_FALSE(store.ConnectSpan(upper, lower));
  EXPECT_EQ(before, Records());

  ASSERT_TRUE(store.ConnectSpan(a, b));
  // 12.5 + 7.25 = 19.75. Attributes are compared as text, so the trailing zeros are part of the
  // expected value.
  EXPECT_EQ(L"19.7500000000000", Attr(SpanRec(a), L"splength"));
  EXPECT_EQ(U(l), SpanRec(a)->GetLowerNodeId());
  EXPECT_EQ(nullptr, SpanRec(b));
  EXPECT_EQ(nullptr, store.GetNodeObjectOriginal(m)) << "the joining node goes";
  EXPECT_EQ(L"5.0000000000000", Attr(SetOf(a), L"asarea"));
  // Reads through the pointer obtained before the join, so the set must be the same record with a
  // new span id, not a copy.
  EXPECT_EQ(U(a), second->GetSpanId()) << "a set of a new ratio number is handed over";
}

TEST_F(SpanEdits, CreateSpanNodeAddsAnInflowOrDividesAndNumbers) {
  const int32_t web = Web();
  const int32_t route = Route(web);
  const int32_t u = Node(), l = Node();
  const int32_t top = FullSpan(u, l, route);
  int32_t inflow = 0;
  // With false as the last argument the new span is placed upstream: it ends at the upper node of
  // the given span, which is left alone.
  ASSERT_TRUE(store.CreateSpanNode(top, {CKeyValue(L"splength", L"4")}, &inflow, false));
  EXPECT_EQ(U(u), SpanRec(inflow)->GetLowerNodeId());
  EXPECT_EQ(U(l), SpanRec(top)->GetLowerNodeId()) << "the span is unchanged";
  EXPECT_EQ(L"4", Attr(SpanRec(inflow), L"splength"));

  // The new span's calculation style is read from the project's defsv, so the project must exist
  // before the next call.
  store.CreateProject({CKeyValue(L"defsv", L"rational")});
  int32_t below = 0, node = 0;
  // With true the given span is divided: it keeps its upper end and now stops at the new node, and
  // the new span runs from there to l.
  ASSERT_TRUE(store.CreateSpanNode(top, none, &below, &node, true));
  EXPECT_EQ(U(node), SpanRec(top)->GetLowerNodeId());
  EXPECT_EQ(U(l), SpanRec(below)->GetLowerNodeId());
  EXPECT_EQ(L"3", Attr(SpanRec(below), L"order")) << "one past the two spans before";
  // The node takes the number of its span, not its own place among the nodes; u, l and the
  // inflow's upper node already make three.
  EXPECT_EQ(L"3", Attr(store.GetNodeObjectOriginal(node), L"order"));
  EXPECT_EQ(L"rational", Attr(SpanRec(below), L"calcstylename"));
}

TEST_F(SpanEdits, CreateRouteSpanNodeStartsARouteAtTheFlowEndOrOnARoute) {
  const int32_t web = Web();
  CSpan* first = nullptr;
  // A connect id of 0 stands for the flow end. The web has no outlet yet, so both end nodes of the
  // first span are created.
  CRoute* trunk = store.CreateRouteSpanNode(web, 0, {CKeyValue(L"routenum", L"1")}, first);
  ASSERT_NE(nullptr, trunk);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(2u, store.GetNodeDb().GetCount());
  EXPECT_EQ(U(IdOf(trunk)), first->GetRouteId());
  EXPECT_EQ(L"1", Attr(first, L"spno"));
  EXPECT_EQ(L"1", Attr(first, L"order"));
  EXPECT_EQ(L"1", Attr(store.GetNodeObjectOriginal(static_cast<int32_t>(first->GetUpperNodeId())), L"order"));
  EXPECT_EQ(L"1", Attr(trunk, L"routenum"));

  // A second flow-end route flows into the same outlet; a connected one into the trunk's top.
  CSpan* second = nullptr;
  ASSERT_NE(nullptr, store.CreateRouteSpanNode(web, 0, none, second));
  EXPECT_EQ(first->GetLowerNodeId(), second->GetLowerNodeId());
  CSpan* branchSpan = nullptr;
  CRoute* branch = store.CreateRouteSpanNode(web, IdOf(trunk), none, branchSpan);
  ASSERT_NE(nullptr, branch);
  EXPECT_EQ(first->GetUpperNodeId(), branchSpan->GetLowerNodeId());
  EXPECT_EQ(U(IdOf(branch)), branchSpan->GetRouteId());
  EXPECT_EQ(U(IdOf(trunk)), branch->GetConnectId());
  // Order counts on through the web, not the route: this is the branch's first span but the third
  // in the web.
  EXPECT_EQ(L"3", Attr(branchSpan, L"order"));
  EXPECT_EQ(U(IdOf(trunk)), first->GetRouteId()) << "the trunk keeps its span";

  CSpan* untouched = nullptr;
  EXPECT_EQ(nullptr, store.CreateRouteSpanNode(9999, 0, none, untouched));
  EXPECT_EQ(nullptr, store.CreateRouteSpanNode(web, 9999, none, untouched));
  // The span pointer is written on success only; after both refusals it still holds null.
  EXPECT_EQ(nullptr, untouched);
}

TEST_F(SpanEdits, CreateMultiSpanNodeNumbersOnFromTheLastSpanAndTheWeb) {
  const int32_t web = IdOf(store.CreateWeb(2, {}));
  store.CreateProject({CKeyValue(L"defqr", L"experiment")});
  // These spans are on a different route of the same web, to tell the two numberings apart: they
  // count towards order but not towards spno.
  Chain(Route(web), {Node(), Node(), Node(), Node()});  // three spans
  const int32_t route = Route(web);
  std::vector<int32_t> nodes;
  for (int i = 0; i < 8; ++i) nodes.push_back(Node());
  IdList spans;
  int32_t upper = nodes[0];
  // Eight nodes make seven spans, numbered 1 to 7 from the top.
  for (int i = 1; i <= 7; ++i) {
    spans.push_back(FullSpan(upper, nodes[static_cast<std::size_t>(i)], route, {CKeyValue(L"spno", std::to_wstring(i))}));
    upper = nodes[static_cast<std::size_t>(i)];
  }
  IdList newSpans, newNodes;
  ASSERT_TRUE(store.CreateMultiSpanNode(route, {CKeyValue(L"spsecrecname", L"D250")}, 3, newSpans, newNodes));
  ASSERT_EQ(3u, newSpans.size());
  // As many nodes as spans, because the old bottom node is kept as the lower end of the last new
  // span.
  ASSERT_EQ(3u, newNodes.size());
  std::vector<std::wstring> numbers, orders, nodeOrders;
  for (int32_t id : newSpans) {
    numbers.push_back(Attr(SpanRec(id), L"spno"));
    orders.push_back(Attr(SpanRec(id), L"order"));
    EXPECT_EQ(L"experiment", Attr(SpanRec(id), L"calcstylename"));
    EXPECT_EQ(L"D250", Attr(SpanRec(id), L"spsecrecname"));
  }
  for (int32_t id : newNodes) nodeOrders.push_back(Attr(store.GetNodeObjectOriginal(id), L"order"));
  // spno goes on from the route's last span, 7, giving 8 to 10. Order goes on from the web's 3 + 7
  // = 10 spans, giving 11 to 13.
  EXPECT_EQ((std::vector<std::wstring>{L"8", L"9", L"10"}), numbers);
  EXPECT_EQ((std::vector<std::wstring>{L"11", L"12", L"13"}), orders);
  EXPECT_EQ(orders, nodeOrders);
  int32_t bottom = 0;
  ASSERT_TRUE(store.GetMostLowerNodeId(route, bottom));
  EXPECT_EQ(nodes.back(), bottom);
  EXPECT_EQ(U(bottom), SpanRec(newSpans.back())->GetLowerNodeId());

  IdList unchanged;
  EXPECT_TRUE(store.CreateMultiSpanNode(route, none, 0, unchanged, unchanged));
  // A route without spans has no bottom node to build above, so the call fails and leaves both
  // lists empty.
  EXPECT_FALSE(store.CreateMultiSpanNode(Route(web), none, 1, unchanged, unchanged));
  EXPECT_TRUE(unchanged.empty());
}

// Without a project record there is no default to name: the edits finish and write an empty
// calculation style. A caller that must not keep such spans runs the edit in a transaction and
// aborts it, which leaves the store as it was.
TEST_F(SpanEdits, WithoutAProjectTheStyleIsEmptyAndAnAbortUndoesTheEdit) {
  const int32_t web = Web();
  const int32_t route = Route(web);
  Chain(route, {Node(), Node()});
  // The full dump is used here, not Records(), because an abort also restores the id counter.
  const std::wstring before = Dump();
  store.BeginTransaction();
  IdList spans, nodes;
  ASSERT_TRUE(store.CreateMultiSpanNode(route, none, 2, spans, nodes));
  // Must be read before the abort, which takes the new spans out of the store again.
  EXPECT_EQ(L"", Attr(SpanRec(spans.front()), L"calcstylename"));
  store.AbortTransaction();
  EXPECT_EQ(before, Dump());
}

}  // namespace
}  // namespace dw::test
