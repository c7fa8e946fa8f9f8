// Edits of the graph and the deletes around it: turning a web's flow so that a node becomes its
// outlet, moving a route into another web, removing a span without reconnecting, the runoff
// methods and work areas with their rows, and the plain deletes of every kind. Each edit runs
// inside a transaction that is aborted, which must leave the store exactly as before.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "keeper/tests/kind_records.h"
#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

// Tries edits of the graph and deletes on networks small enough to trace by hand. Trial runs an
// edit in a transaction, aborts it and compares dumps, so records that the edit itself creates
// vanish too and each trial starts from the same state. Calls that are refused or change nothing
// are made without a transaction where the test itself compares the dumps around them. MakePath
// builds the network for turning the flow, and the other tests use the fixture's helpers. The
// table of plain deletes makes a fresh store for each kind and handles the transaction itself.
class NetworkEdits : public NetworkTest {
 protected:
  // Runs the edit inside a transaction, checks it, aborts, and checks that nothing is left.
  void Trial(const std::function<void()>& edit) {
    // The dump includes the id counter, so ids used up inside the trial must be free again after
    // the abort. An ASSERT that fails in the edit returns only from that callable, and the abort
    // still follows.
    const std::wstring before = Dump();
    store.BeginTransaction();
    edit();
    store.AbortTransaction();
    EXPECT_EQ(before, Dump());
  }
  // Ids are signed in the tests and in the lookups, while the records' getters return them
  // unsigned. The cast keeps the comparisons free of mixed signs.
  uint32_t U(int32_t id) { return static_cast<uint32_t>(id); }
  bool Alive(int32_t node) { return store.GetNodeObjectOriginal(node) != nullptr; }
};

// The path A (n1 -> n2) -> B (n2 -> n3) -> F (n3 -> n4, the flow end); T flows into B at n2;
// G is another flow end at the outlet n4, H a flow end elsewhere.
struct Path {
  int32_t web, a, b, f, t, g, h;
  int32_t n1, n2, n3, n4;
};

// Takes the store itself, as the fixture's helpers are protected and out of reach for a free
// function. The route lambda reads p.web when it is called, so the web has to be made before the
// first route.
Path MakePath(CObjectManager& store) {
  Path p{};
  auto node = [&] { return IdOf(store.CreateNode({})); };
  auto route = [&](int32_t connect, const wchar_t* number) {
    return IdOf(store.CreateRoute(p.web, connect, {CKeyValue(L"routenum", number)}));
  };
  auto span = [&](int32_t u, int32_t l, int32_t r) { store.CreateSpanNoarea(u, l, r, {}); };
  p.web = IdOf(store.CreateWeb(0, {CKeyValue(L"webname", L"W")}));
  p.n1 = node(), p.n2 = node(), p.n3 = node(), p.n4 = node();
  // Made from the flow end upwards, because a route needs the id of the route it flows into.
  p.f = route(0, L"F");
  p.b = route(p.f, L"B");
  p.a = route(p.b, L"A");
  p.t = route(p.b, L"T");
  p.g = route(0, L"G");
  // H carries a connectnum and an rtstate that differ from what the turn writes to the other
  // routes, so an unwanted write to H would show.
  p.h = IdOf(store.CreateRoute(p.web, 0, {CKeyValue(L"routenum", L"H"), CKeyValue(L"connectnum", L"keep"),
                                         CKeyValue(L"rtstate", L"0")}));
  span(p.n3, p.n4, p.f);
  span(p.n2, p.n3, p.b);
  span(p.n1, p.n2, p.a);
  // T ends at n2, which is the top of B and the bottom of A. That is why T flows into A once the
  // path is turned.
  span(node(), p.n2, p.t);
  // G shares the old outlet n4 with F. After the turn F starts at n4, so G flows into F.
  span(node(), p.n4, p.g);
  span(node(), node(), p.h);
  return p;
}

// Before the turn A flows into B and B into F. Afterwards F runs n4 -> n3, B runs n3 -> n2 and A
// runs n2 -> n1, so F flows into B, B into A, and A is the flow end at n1.
TEST_F(NetworkEdits, ANodeBecomesTheOutletByReversingThePath) {
  const Path p = MakePath(store);
  Trial([&] {
    // The 99 in both lists shows that the call replaces their old content and does not append to
    // it.
    IdList touched = Ids({99}), reversed = Ids({99});
    ASSERT_TRUE(store.ReSetFlowEndNodeByNode(p.a, p.n1, L"END", touched, reversed));
    EXPECT_EQ(Ids({p.f, p.b, p.a}), reversed) << "from the old flow end upwards";
    ASSERT_EQ(6u, touched.size());
    // The path comes first, from the new flow end upwards. The order of the remaining three routes
    // is not part of the contract, so they are compared as a set.
    EXPECT_EQ(Ids({p.a, p.b, p.f}), IdList(touched.begin(), std::next(touched.begin(), 3)));
    EXPECT_EQ((std::set<int32_t>{p.t, p.g, p.h}), std::set<int32_t>(std::next(touched.begin(), 3), touched.end()));

    // The connectnum is the routenum of the route now flowed into, such as "A" for B. The new flow
    // end has no such route and gets the name passed in.
    struct Expected {
      int32_t route, connect;
      const wchar_t* connectnum;
    };
    for (const Expected& e : {Expected{p.a, 0, L"END"}, Expected{p.b, p.a, L"A"}, Expected{p.f, p.b, L"B"},
                              Expected{p.t, p.a, L"A"}, Expected{p.g, p.f, L"F"}}) {
      EXPECT_EQ(U(e.connect), RouteRec(e.route)->GetConnectId()) << e.route;
      EXPECT_EQ(e.connectnum, Attr(RouteRec(e.route), L"connectnum")) << e.route;
      EXPECT_EQ(L"1", Attr(RouteRec(e.route), L"rtstate")) << e.route;
    }
    EXPECT_EQ(0u, RouteRec(p.h)->GetConnectId()) << "a flow end away from the old outlet stays one";
    EXPECT_EQ(L"keep", Attr(RouteRec(p.h), L"connectnum"));
    EXPECT_EQ(L"0", Attr(RouteRec(p.h), L"rtstate"));
    // The outlet is looked up from the spans as well, so this fails if the connect ids were turned
    // but the spans were not.
    int32_t outlet = 0;
    ASSERT_TRUE(store.GetFlowEndNodeId(p.web, outlet));
    EXPECT_EQ(p.n1, outlet);
  });
  Trial([&] {
    // A already ends at the node: it keeps its direction, the rest of the path turns.
    IdList touched, reversed;
    ASSERT_TRUE(store.ReSetFlowEndNodeByNode(p.a, p.n2, L"END", touched, reversed));
    // A keeps n1 -> n2 and only B and F turn. B then runs n3 -> n2 and meets A at the new outlet
    // n2.
    EXPECT_EQ(Ids({p.f, p.b}), reversed);
    int32_t bottom = 0;
    ASSERT_TRUE(store.GetMostLowerNodeId(p.a, bottom));
    EXPECT_EQ(p.n2, bottom);
    EXPECT_EQ(0u, RouteRec(p.a)->GetConnectId());
  });

  // F already ends at n4, so no record is written, not even the name "END". The lists are still
  // replaced: F counts as touched and nothing as reversed.
  const std::wstring before = Dump();
  IdList touched = Ids({99}), reversed = Ids({99});
  EXPECT_TRUE(store.ReSetFlowEndNodeByNode(p.f, p.n4, L"END", touched, reversed));
  EXPECT_EQ(before, Dump()) << "the flow end and its own outlet: nothing changes";
  EXPECT_EQ(Ids({p.f}), touched);
  EXPECT_TRUE(reversed.empty());

  // A chain that leaves the web is refused.
  const int32_t elsewhere = Route(Web(L"other"));
  // Set in place and without a transaction, as nothing after this block needs the old path. B now
  // flows into a route of another web, and the refused call must leave even this altered state as
  // it is.
  store.GetRouteObjectOriginal(p.b)->SetConnectId(U(elsewhere));
  const std::wstring leaving = Dump();
  EXPECT_FALSE(store.ReSetFlowEndNodeByNode(p.a, p.n1, L"END", touched, reversed));
  EXPECT_EQ(leaving, Dump());
}

// A moved route takes its new web, its new connection and a new lower node for its last span, and
// the route that flows into it follows to the new web. Where the last span ends depends on the
// target: the top node of the target route, the web's outlet, or a new node.
TEST_F(NetworkEdits, MovingARouteIntoAnotherWeb) {
  const int32_t home = Web(L"home");
  const int32_t a = Route(home);
  const int32_t a1 = Node(), a2 = Node();
  const int32_t aSpan = Span(a1, a2, a);
  const int32_t above = Route(home, a);
  Span(Node(), a1, above);
  const int32_t target = Web(L"target");
  const int32_t b = Route(target);
  const int32_t b1 = Node(), b2 = Node(), b3 = Node();
  // The lower span is stored first, so the top node b1 cannot be found by taking the first span in
  // store order.
  Span(b2, b3, b);
  Span(b1, b2, b);
  const int32_t outletWeb = Web(L"outlet");
  const int32_t c2 = Node();
  Span(Node(), c2, Route(outletWeb));
  const int32_t empty = Web(L"empty");

  struct Row {
    const char* name;
    int32_t target, web;
    // A callable, because the id of the new node in the third row is known only just before the
    // move. That node gets the next object id.
    std::function<int32_t()> expectedEnd;  // read before the move
  };
  // Target 0 means that there is no route to flow into, and the web id alone then decides where
  // the route ends.
  const Row rows[] = {
      {"to B's top node", b, target, [&] { return b1; }},
      {"to the outlet of a web", 0, outletWeb, [&] { return c2; }},
      {"to a new node in a web without routes", 0, empty, [&] { return store.GetNextObjectId(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Trial([&] {
      const int32_t end = row.expectedEnd();
      const std::size_t nodes = store.GetNodeDb().GetCount();
      ASSERT_TRUE(store.ChangeConnectRoute(a, row.target, 12345, row.web));
      EXPECT_EQ(U(row.target), RouteRec(a)->GetConnectId());
      EXPECT_EQ(U(end), SpanRec(aSpan)->GetLowerNodeId());
      EXPECT_NE(nullptr, store.GetNodeObjectOriginal(end));
      // No span uses a2 after the move, yet it stays. ConnectRoute differs here and removes a node
      // left without spans.
      EXPECT_TRUE(Alive(a2)) << "the node the route left stays";
      EXPECT_EQ(U(row.web), RouteRec(a)->GetWebId());
      EXPECT_EQ(U(row.web), RouteRec(above)->GetWebId()) << "the route above moves along";
      // Only the web without routes has no node to end at, so only that row adds one.
      EXPECT_EQ(nodes + (row.web == empty ? 1 : 0), store.GetNodeDb().GetCount());
    });
  }
  Trial([&] {
    // The route counts as a route of its own web: its own outlet, no new node.
    const std::size_t nodes = store.GetNodeDb().GetCount();
    // The route is already the flow end of this web, so its own lower node is the outlet it is
    // moved to. The node count grows just by the two nodes made for its span.
    const int32_t alone = Web(L"alone");
    const int32_t r = Route(alone);
    const int32_t end = Node();
    const int32_t s = Span(Node(), end, r);
    ASSERT_TRUE(store.ChangeConnectRoute(r, 0, 0, alone));
    EXPECT_EQ(U(end), SpanRec(s)->GetLowerNodeId());
    EXPECT_EQ(nodes + 2, store.GetNodeDb().GetCount());
  });
  Trial([&] {
    // The call returns false, but the new connect id has already been written to the route. Here
    // the abort of the trial takes it back.
    const int32_t bare = Route(home);
    EXPECT_FALSE(store.ChangeConnectRoute(bare, b, 0, target)) << "a route without spans";
    EXPECT_EQ(U(b), RouteRec(bare)->GetConnectId()) << "the connect id is set before the check";
    EXPECT_FALSE(store.ChangeConnectRoute(a, Route(target), 0, target)) << "a target without spans";
  });
}

// The chain is s1 (n1 -> n2), s2 (n2 -> n3), s3 (n3 -> n4). The two extra routes decide which ends
// of a deleted span stay: the branch keeps n2 as a start, the tributary keeps n3 as an end.
TEST_F(NetworkEdits, ASpanGoesAloneWithTheEndsNoSpanNeeds) {
  const int32_t web = Web();
  const int32_t route = Route(web);
  const int32_t n1 = Node(), n2 = Node(), n3 = Node(), n4 = Node();
  const IdList spans = Chain(route, {n1, n2, n3, n4});
  // The id list is walked with std::next to reach the middle one of the three spans.
  const int32_t s1 = spans.front(), s2 = *std::next(spans.begin()), s3 = spans.back();
  Span(n2, Node(), Route(web));  // a branch starting at n2
  Span(Node(), n3, Route(web));  // a tributary ending at n3
  store.CreateAreaSet(s2, none);
  store.CreateAreatset(s2, none);
  // These two kinds are created on the web and name their span only in an attribute that holds the
  // id as text, so the delete has to compare that attribute.
  store.CreateSpdxfin(web, {CKeyValue(L"sdispanid", std::to_wstring(s2))});
  store.CreateDrawbelttx(web, {CKeyValue(L"dbtspanid", std::to_wstring(s2))});
  // The area of a neighbouring span, which shows that only the rows of the deleted span go.
  const int32_t kept = IdOf(store.CreateAreaSet(s1, none));

  Trial([&] {
    ASSERT_TRUE(store.DeleteSpanObjectOnly(s2));
    EXPECT_EQ(nullptr, SpanRec(s2));
    EXPECT_TRUE(Alive(n2)) << "a span still starts there";
    EXPECT_TRUE(Alive(n3)) << "a span still ends there";
    EXPECT_EQ(U(n2), SpanRec(s1)->GetLowerNodeId()) << "nothing is reconnected";
    EXPECT_EQ(1u, store.GetAreaSetDb().GetCount());
    EXPECT_NE(nullptr, store.GetAreaSetObjectOriginal(kept));
    EXPECT_TRUE(store.GetAreatsetDb().IsEmpty());
    EXPECT_TRUE(store.GetSpdxfinDb().IsEmpty());
    EXPECT_TRUE(store.GetDrawbelttxDb().IsEmpty());
    EXPECT_NE(nullptr, RouteRec(route));
  });
  Trial([&] {
    // The lower node goes when no span ends there, the upper one when no span starts there,
    // whatever else still touches them.
    ASSERT_TRUE(store.DeleteSpanObjectOnly(s3));
    EXPECT_FALSE(Alive(n4));
    // s3 was the only span starting at n3, so n3 goes as the upper node, although s2 and the
    // tributary still end there.
    EXPECT_FALSE(Alive(n3));
  });
  Trial([&] {
    // Neither 4242 nor 4343 is a node. The span is still deleted, and the missing ends do not turn
    // the result into false.
    const int32_t loose = Span(4242, 4343, route);
    EXPECT_TRUE(store.DeleteSpanObjectOnly(loose)) << "ends that name no node count as none";
  });
  const std::wstring before = Dump();
  EXPECT_FALSE(store.DeleteSpanObjectOnly(n1)) << "a node's id";
  EXPECT_EQ(before, Dump());
}

// Runoff rows refer to their method by name and not by id, so a delete has to match names. The
// match is exact: "m" and "M " are different names from "M".
TEST_F(NetworkEdits, RunoffMethodsTakeTheRowsOfTheirName) {
  struct Row {
    const char* name;
    // The four kinds keep their name in different attributes and have their own delete calls. The
    // two callables give them one shape for the loop.
    std::function<int32_t(const wchar_t*)> make;
    std::function<bool(int32_t)> remove;
  };
  const Row rows[] = {
      {"rational", [&](const wchar_t* n) { return IdOf(store.CreateQrrational({CKeyValue(L"qrname", n)})); },
       [&](int32_t id) { return store.DeleteQrrationalObject(id); }},
      {"experiment", [&](const wchar_t* n) { return IdOf(store.CreateQrexperiment({CKeyValue(L"qename", n)})); },
       [&](int32_t id) { return store.DeleteQrexperimentObject(id); }},
      {"line", [&](const wchar_t* n) { return IdOf(store.CreateQrline({CKeyValue(L"qlname", n)})); },
       [&](int32_t id) { return store.DeleteQrlineObject(id); }},
      {"river", [&](const wchar_t* n) { return IdOf(store.CreateQrriver({CKeyValue(L"qvname", n)})); },
       [&](int32_t id) { return store.DeleteQrriverObject(id); }},
  };
  // Made outside the trials, so these three rows are the fixed remainder in every pass: five rows
  // before the delete, three after it.
  for (const wchar_t* other : {L"m", L"M ", L"N"}) store.CreateAreasupve({CKeyValue(L"avqrname", other)});
  const int32_t node = Node();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Also made outside the trial, so the methods of earlier passes are still there. From the
    // second pass on the rows named "M" go although a method of another kind has the same name.
    const int32_t method = row.make(L"M");
    Trial([&] {
      store.CreateAreasupve({CKeyValue(L"avqrname", L"M")});
      store.CreateAreasupve({CKeyValue(L"avqrname", L"M")});
      ASSERT_TRUE(row.remove(method));
      EXPECT_EQ(3u, store.GetAreasupveDb().GetCount()) << "only the rows of the exact name go";
      EXPECT_FALSE(row.remove(method));
    });
    const std::wstring before = Dump();
    EXPECT_FALSE(row.remove(node)) << "an id of another kind";
    EXPECT_EQ(before, Dump());
  }

  // A combination has dependent rows in two kinds, each matched by its own name attribute.
  const int32_t combination = IdOf(store.CreateQrmulti({CKeyValue(L"qmname", L"Q")}));
  const int32_t unnamed = IdOf(store.CreateQrmulti(none));
  for (const wchar_t* name : {L"Q", L"q", L""}) {
    store.CreateQrmultidat({CKeyValue(L"qmdqrmultiname", name)});
    store.CreateQrrivertime({CKeyValue(L"qtqrname", name)});
  }
  // With this row, which has no name attribute, there are four data rows against three time rows.
  // Deleting "Q" takes one of each and leaves 3 and 2, so "q" is not matched.
  store.CreateQrmultidat(none);
  Trial([&] {
    ASSERT_TRUE(store.DeleteQrmultiObject(combination));
    EXPECT_EQ(nullptr, store.GetQrmultiObjectOriginal(combination));
    EXPECT_EQ(3u, store.GetQrmultidatDb().GetCount());
    EXPECT_EQ(2u, store.GetQrrivertimeDb().GetCount());
  });
  Trial([&] {
    ASSERT_TRUE(store.DeleteQrmultiObject(unnamed));
    EXPECT_EQ(2u, store.GetQrmultidatDb().GetCount()) << "an empty name takes the rows without one";
    EXPECT_EQ(2u, store.GetQrrivertimeDb().GetCount());
  });
  EXPECT_FALSE(store.DeleteQrmultiObject(node));
}

// Divisions and haulage name their work area by id. Only the rows with exec id 500 may go, and the
// rows with 600 stay although no work area has that id.
TEST_F(NetworkEdits, AWorkAreaTakesItsDivisionsAndHaulage) {
  AddRecord(store, "CExec", 500);
  // AddRecord returns the base class, so the casts find the type that has SetExecId. A record of
  // any other class would be left without an owner.
  auto owned = [&](const char* cls, int32_t id, int32_t exec) {
    CPipeObject* record = AddRecord(store, cls, id);
    if (auto* division = dynamic_cast<CExecdivide*>(record)) division->SetExecId(U(exec));
    if (auto* haulage = dynamic_cast<CLcarry*>(record)) haulage->SetExecId(U(exec));
  };
  owned("CExecdivide", 501, 500);
  owned("CExecdivide", 502, 600);
  owned("CLcarry", 503, 500);
  owned("CLcarry", 504, 600);
  // A second division of 500, stored after one of 600, so a cascade that stopped at its first
  // match would leave this one behind.
  owned("CExecdivide", 505, 500);
  Trial([&] {
    ASSERT_TRUE(store.DeleteExecObject(500));
    EXPECT_TRUE(store.GetExecDb().IsEmpty());
    EXPECT_EQ(1u, store.GetExecdivideDb().GetCount());
    EXPECT_NE(nullptr, store.GetExecdivideDb().FindObject(502));
    EXPECT_EQ(1u, store.GetLcarryDb().GetCount());
    EXPECT_NE(nullptr, store.GetLcarryDb().FindObject(504));
  });
  const std::wstring before = Dump();
  // Rows 502 and 504 carry the id 600, but without the work area itself the delete returns false
  // and takes nothing. DeleteNodeObject behaves differently and removes the inflows even of a
  // missing node.
  EXPECT_FALSE(store.DeleteExecObject(600)) << "no work area has the id";
  EXPECT_EQ(before, Dump()) << "its rows stay too";
}

// Each row of the table gets the same checks: a delete that is aborted, one that stays, a repeated
// one, and one with the id of a node.
TEST_F(NetworkEdits, PlainDeletesOfEveryKind) {
  using Delete = bool (CObjectManager::*)(int32_t);
  struct Row {
    const char* className;
    // A pointer to a member function, so every delete in the table must take one signed id and
    // return bool.
    Delete remove;
  };
// Builds the class name and the method name from one word: Pipe gives "CPipe" and
// DeletePipeObject. CGeometry is written out in the table because its method does not follow that
// pattern.
#define DW_ROW(Kind) Row{"C" #Kind, &CObjectManager::Delete##Kind##Object}
  const Row rows[] = {
      DW_ROW(SectGroupRec),  DW_ROW(DivideSpanRec), DW_ROW(SubSecRec),      DW_ROW(Profilearang),
      DW_ROW(Sheetarang),    DW_ROW(Profilearea),   DW_ROW(Sheetarea),      DW_ROW(Profilelayout),
      DW_ROW(Drawformdat),   DW_ROW(Drawpendat),    DW_ROW(Drawfontdat),    DW_ROW(Drawbeltdat),
      DW_ROW(Drawsecinfodat), DW_ROW(Drawindxfdat), DW_ROW(Drawintextdat),  DW_ROW(Rural),
      DW_ROW(Svperarea),     DW_ROW(Svperpopula),   DW_ROW(Svyokohama),     DW_ROW(Qrmultidat),
      DW_ROW(Areasupve),     DW_ROW(AreaSet),       DW_ROW(Inareaset),      DW_ROW(Outareaset),
      DW_ROW(Lateral),       DW_ROW(Drawfig),       DW_ROW(Calcfig),        DW_ROW(Sheetfig),
      DW_ROW(Spdxfin),       DW_ROW(Drawbelttx),    DW_ROW(Retainauto),     DW_ROW(Timberauto),
      DW_ROW(Founsecauto),   DW_ROW(Founcovauto),   DW_ROW(Execution),      DW_ROW(Retain),
      DW_ROW(Timber),        DW_ROW(Foundation),    DW_ROW(FixInq),         DW_ROW(IcpInq),
      DW_ROW(MountInq),      DW_ROW(GlChange),      DW_ROW(Outq),           DW_ROW(RaitoSet),
      DW_ROW(Inters),        DW_ROW(IntPos),        DW_ROW(Qrrivertime),    DW_ROW(Combi),
      DW_ROW(SectGroup),     DW_ROW(Egg),           DW_ROW(Ubox),           DW_ROW(Obox),
      DW_ROW(Cbox),          DW_ROW(Pipe),          DW_ROW(Section),        DW_ROW(ManHole),
      DW_ROW(PpMark),        DW_ROW(AttBox),        DW_ROW(AttBoxvu),       DW_ROW(Nodeunit),
      DW_ROW(Launit),        DW_ROW(Attuser),       DW_ROW(Vjoint),         DW_ROW(Vacunit),
      DW_ROW(Secvalve),      DW_ROW(Ohaul),         DW_ROW(Border),         DW_ROW(Divide),
      DW_ROW(Usedarea),      DW_ROW(Noarea),        DW_ROW(Publine),        DW_ROW(Glline),
      DW_ROW(Roadcode),      DW_ROW(Aspcode),       DW_ROW(Manholecapcode), DW_ROW(Execdivide),
      DW_ROW(Execreport),    DW_ROW(Lcarry),        Row{"CGeometry", &CObjectManager::DeleteGeometrySelfObject},
  };
#undef DW_ROW
  for (const Row& row : rows) {
    SCOPED_TRACE(row.className);
    // A fresh store for each kind, so the counts and the modified flag cannot carry over from an
    // earlier row.
    CNetworkStore kind;
    ASSERT_NE(nullptr, AddRecord(kind, row.className, 10));
    // Record 10 is for the aborted delete and 11 for the lasting one. 12 is a node, an id that
    // exists but belongs to another kind.
    AddRecord(kind, row.className, 11);
    AddRecord(kind, "CNode", 12);
    const CObjectContainer& db = *kind.GetContainer(KindOfClass(row.className));
    const int32_t counter = kind.GetCurrentObjectId();

    // Trial works on the fixture's store, so the transaction is opened and aborted by hand here.
    kind.BeginTransaction();
    EXPECT_TRUE((kind.*row.remove)(10));
    EXPECT_EQ(nullptr, db.FindRecord(10));
    kind.AbortTransaction();
    ASSERT_NE(nullptr, db.FindRecord(10)) << "an abort brings it back";

    // No transaction is open now, so this delete lasts and the same call finds nothing the second
    // time.
    EXPECT_TRUE((kind.*row.remove)(11));
    EXPECT_FALSE((kind.*row.remove)(11)) << "gone already";
    EXPECT_FALSE((kind.*row.remove)(12)) << "an id of another kind";
    EXPECT_NE(nullptr, kind.GetNodeDb().FindObject(12));
    // Only record 10 is left, the one the abort brought back. Plain deletes neither set the
    // modified flag nor move the id counter.
    EXPECT_EQ(1u, db.GetCount());
    EXPECT_FALSE(kind.IsModified());
    EXPECT_EQ(counter, kind.GetCurrentObjectId());
  }
}

}  // namespace
}  // namespace dw::test
