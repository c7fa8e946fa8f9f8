// The store's indexes by reference and its route chains: after every operation of a long random
// run (nested transactions, aborts, deletes with their cascades, references changed in place and
// by handing in copies) each index agrees with a fresh walk of the records, and the queries that
// answer from them give what a walk gives. A failed read changes no index.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "keeper/files/project_reader.h"
#include "keeper/tests/file_test_support.h"
#include "keeper/tests/store_fixture.h"

namespace dw::test {
namespace {

using filetest::Add;

// What the indexed queries answer, against the same questions answered by walking the records.
void ExpectQueriesMatchWalks(CObjectManager& store, const std::string& when) {
  for (const CRoute* route : store.GetRouteDb()) {
    const int32_t routeId = ObjectIdOf(*route);
    IdList walked;
    for (const CSpan* span : store.GetSpanDb())
      if (static_cast<int32_t>(span->GetRouteId()) == routeId) walked.push_back(ObjectIdOf(*span));
    IdList indexed;
    store.GetSpanIdList(routeId, indexed);
    EXPECT_EQ(walked, indexed) << when << ", spans of route " << routeId;
    EXPECT_EQ(static_cast<int32_t>(walked.size()), store.GetSpanNumInRoute(routeId)) << when;
    IdList fixed;
    for (const CFixInq* inflow : store.GetFixInqDb())
      if (static_cast<int32_t>(inflow->GetRouteId()) == routeId) fixed.push_back(ObjectIdOf(*inflow));
    IdList fixedIndexed;
    store.GetFixInqIdList(routeId, fixedIndexed);
    fixed.sort();
    fixedIndexed.sort();
    EXPECT_EQ(fixed, fixedIndexed) << when << ", inflows of route " << routeId;
  }
  for (const CSpan* span : store.GetSpanDb()) {
    const int32_t spanId = ObjectIdOf(*span);
    int32_t walkedLower = 0;
    for (const CSpan* other : store.GetSpanDb()) {
      if (other->GetUpperNodeId() == span->GetLowerNodeId()) {
        walkedLower = ObjectIdOf(*other);
        break;
      }
    }
    int32_t lower = 0;
    EXPECT_EQ(walkedLower != 0, store.GetLowerSpan(spanId, lower)) << when;
    EXPECT_EQ(walkedLower, lower) << when << ", below span " << spanId;
    IdList areas;
    for (const CAreaSet* area : store.GetAreaSetDb())
      if (static_cast<int32_t>(area->GetSpanId()) == spanId) areas.push_back(ObjectIdOf(*area));
    IdList areasIndexed;
    store.GetAreaSetIdList(spanId, areasIndexed);
    EXPECT_EQ(areas, areasIndexed) << when << ", area sets of span " << spanId;
    // Every span that leaves or reaches the upper node, in store order, each once.
    IdList atNode;
    for (const CSpan* other : store.GetSpanDb())
      if (other->GetUpperNodeId() == span->GetUpperNodeId() || other->GetLowerNodeId() == span->GetUpperNodeId())
        atNode.push_back(ObjectIdOf(*other));
    IdList atNodeIndexed;
    store.GetConnectALlSpanToNode(static_cast<int32_t>(span->GetUpperNodeId()), atNodeIndexed);
    EXPECT_EQ(atNode, atNodeIndexed) << when << ", spans at node " << span->GetUpperNodeId();
  }
  for (const CWeb* web : store.GetWebDb()) {
    IdList routes;
    for (const CRoute* route : store.GetRouteDb())
      if (route->GetWebId() == web->GetObjectId()) routes.push_back(ObjectIdOf(*route));
    IdList routesIndexed;
    store.GetRouteIdList(ObjectIdOf(*web), routesIndexed);
    EXPECT_EQ(routes, routesIndexed) << when << ", routes of web " << ObjectIdOf(*web);
  }
}

class StoreIndexes : public StoreTest {
 protected:
  // A web of `routes` routes of `spans` spans, route r + 1 joining the top node of route r, with
  // an area set, an inflow and a change point on every span.
  void BuildWeb(int routes, int spans) {
    m_web = ObjectIdOf(*store.CreateWeb(0, none));
    int32_t below = ObjectIdOf(*store.CreateNode(none));
    for (int r = 0; r < routes; ++r) {
      const int32_t route = ObjectIdOf(*store.CreateRoute(m_web, r == 0 ? 0 : m_routes.back(), none));
      m_routes.push_back(route);
      int32_t lower = below;
      for (int k = 0; k < spans; ++k) {
        const int32_t upper = ObjectIdOf(*store.CreateNode(none));
        AddSpan(route, upper, lower);
        lower = upper;
      }
      below = lower;
    }
  }

  int32_t AddSpan(int32_t route, int32_t upper, int32_t lower) {
    CSpan* span = store.CreateSpan(upper, lower, route, none);
    EXPECT_NE(nullptr, span);
    const int32_t id = ObjectIdOf(*span);
    store.CreateFixInq(route, none);
    store.CreateGlChange(route, none);
    return id;
  }

  void ExpectIndexesAgree(const std::string& when) {
    const std::string check = store.CheckIndexes();
    EXPECT_EQ("", check) << when;
  }

  // The indexes agree with a walk, and so does each span's list of sets of one kind (`listOf`
  // asks the store for it).
  template <class Set, class ListOf>
  void ExpectSetsMatchWalk(const CObjectDataBase<Set>& sets, const std::vector<int32_t>& spans, ListOf listOf,
                           const std::string& when) {
    ExpectIndexesAgree(when);
    for (int32_t spanId : spans) {
      IdList walked;
      for (const Set* set : sets)
        if (static_cast<int32_t>(set->GetSpanId()) == spanId) walked.push_back(ObjectIdOf(*set));
      IdList indexed;
      listOf(spanId, indexed);
      ASSERT_EQ(walked, indexed) << when << ", span " << spanId;
    }
  }

  int32_t m_web = 0;
  std::vector<int32_t> m_routes;
};

template <class T>
T* Pick(const CObjectDataBase<T>& db, std::mt19937& random) {
  if (db.IsEmpty()) return nullptr;
  auto it = db.begin();
  std::advance(it, static_cast<long>(random() % db.GetCount()));
  return *it;
}

TEST_F(StoreIndexes, EveryIndexAgreesWithAWalkAfterEveryRandomOperation) {
  BuildWeb(4, 6);
  ExpectIndexesAgree("built");
  std::mt19937 random(2026);
  int depth = 0;
  for (int step = 0; step < 1500; ++step) {
    const int op = static_cast<int>(random() % 16);
    std::string what = std::to_string(step) + ": ";
    switch (op) {
      case 0:
        if (depth < 3) {
          store.BeginTransaction();
          ++depth;
        }
        what += "begin";
        break;
      case 1:
        if (depth > 0) {
          store.CommitTransaction();
          --depth;
        }
        what += "commit";
        break;
      case 2:
        // An abort closes the outermost transaction only when it is the last open one.
        if (depth > 0) {
          store.AbortTransaction();
          --depth;
        }
        what += "abort";
        break;
      case 3: {
        // A new span on top of a route (or a new route when none is left).
        if (m_routes.empty() || store.GetRouteDb().IsEmpty()) {
          m_routes.push_back(ObjectIdOf(*store.CreateRoute(m_web, 0, none)));
        }
        const CRoute* route = Pick(store.GetRouteDb(), random);
        int32_t top = 0;
        if (!store.GetMostUpperNodeId(ObjectIdOf(*route), top)) top = ObjectIdOf(*store.CreateNode(none));
        AddSpan(ObjectIdOf(*route), ObjectIdOf(*store.CreateNode(none)), top);
        what += "add span";
        break;
      }
      case 4:
        if (CSpan* span = Pick(store.GetSpanDb(), random)) store.DeleteSpanObject(ObjectIdOf(*span), random() % 2 == 0);
        what += "delete span";
        break;
      case 5:
        if (CRoute* route = Pick(store.GetRouteDb(), random))
          store.DeleteRouteObject(ObjectIdOf(*route), random() % 2 == 0);
        what += "delete route";
        break;
      case 6:
        // References changed in place.
        if (CSpan* span = Pick(store.GetSpanDb(), random)) {
          if (const CRoute* route = Pick(store.GetRouteDb(), random)) span->SetRouteId(route->GetObjectId());
        }
        what += "move span";
        break;
      case 7:
        if (CSpan* span = Pick(store.GetSpanDb(), random)) {
          if (const CNode* node = Pick(store.GetNodeDb(), random)) {
            if (random() % 2 == 0) {
              span->SetLowerNodeId(node->GetObjectId());
            } else {
              span->SetUpperNodeId(node->GetObjectId());
            }
          }
        }
        what += "renode span";
        break;
      case 8:
        // A copy with other references handed back to the store.
        if (const CSpan* span = Pick(store.GetSpanDb(), random)) {
          std::unique_ptr<CSpan> copy = store.GetSpanObject(ObjectIdOf(*span));
          if (const CRoute* route = Pick(store.GetRouteDb(), random)) copy->SetRouteId(route->GetObjectId());
          store.SetSpanObjectData(copy);
        }
        what += "hand in span";
        break;
      case 9:
        if (const CSpan* span = Pick(store.GetSpanDb(), random)) {
          if (random() % 2 == 0) {
            store.CreateAreaSet(ObjectIdOf(*span), none);
          } else {
            store.DeleteSpanAreaset(ObjectIdOf(*span));
          }
        }
        what += "area set";
        break;
      case 10:
        if (CFixInq* inflow = Pick(store.GetFixInqDb(), random)) {
          if (const CRoute* route = Pick(store.GetRouteDb(), random)) inflow->SetRouteId(route->GetObjectId());
        }
        what += "move inflow";
        break;
      case 11:
        if (CRoute* route = Pick(store.GetRouteDb(), random)) {
          if (const CRoute* other = Pick(store.GetRouteDb(), random)) route->SetConnectId(other->GetObjectId());
        }
        what += "reconnect route";
        break;
      case 12:
        // Queries fill the route chains, which later operations must not leave stale.
        for (const CRoute* route : store.GetRouteDb()) {
          IdList ids;
          store.GetSortSpanInRoute(ObjectIdOf(*route), ids, random() % 2 == 0);
        }
        what += "chains";
        break;
      case 13:
        if (random() % 20 == 0) {
          store.Initialize();
          m_routes.clear();
          BuildWeb(2, 3);
        }
        what += "clear";
        break;
      case 14:
        if (const CSpan* span = Pick(store.GetSpanDb(), random)) store.DeleteSpanAreatset(ObjectIdOf(*span));
        store.ResetObjectIdList();
        what += "reset ids";
        break;
      default:
        if (CGlChange* point = Pick(store.GetGlChangeDb(), random)) store.DeleteGlChangeObject(ObjectIdOf(*point));
        what += "delete point";
        break;
    }
    ExpectIndexesAgree(what);
    if (step % 50 == 0) ExpectQueriesMatchWalks(store, what);
    if (HasFailure()) break;
  }
  while (depth-- > 0) store.AbortTransaction();
  ExpectIndexesAgree("closed");
  ExpectQueriesMatchWalks(store, "closed");
}

TEST_F(StoreIndexes, ARouteChainFollowsItsSpans) {
  BuildWeb(1, 4);
  IdList before;
  ASSERT_TRUE(store.GetSortSpanInRoute(m_routes[0], before, true));
  ASSERT_EQ(4u, before.size());
  // The bottom span moved to another route: the chain of three remains.
  store.GetSpanObjectOriginal(before.front())->SetRouteId(999);
  IdList after;
  ASSERT_TRUE(store.GetSortSpanInRoute(m_routes[0], after, true));
  EXPECT_EQ(IdList(std::next(before.begin()), before.end()), after);
  // A gap in the chain: the walk fails, as it always has.
  store.GetSpanObjectOriginal(*std::next(after.begin()))->SetUpperNodeId(12345);
  IdList broken;
  EXPECT_FALSE(store.GetSortSpanInRoute(m_routes[0], broken, true));
  EXPECT_TRUE(broken.empty());
  ExpectIndexesAgree("after the gap");
}

// A record whose reference is set after it was made leaves the bucket of its old key from the
// front or the middle, not the end (an import makes its spans and then sets their routes): the
// index leaves holes there instead of closing each gap, and its answers must still be the
// records in stored order, whichever way the erases come, with or without a question between
// them, and with records moved back into the middle of a bucket or deleted from it.
TEST_F(StoreIndexes, ABucketKeepsStoredOrderThroughManyErasesFromItsFrontAndMiddle) {
  BuildWeb(2, 150);
  const int32_t a = m_routes[0];
  const int32_t b = m_routes[1];
  std::vector<int32_t> onA;
  for (const CSpan* span : store.GetSpanDb())
    if (static_cast<int32_t>(span->GetRouteId()) == a) onA.push_back(ObjectIdOf(*span));
  ASSERT_EQ(onA.size(), 150u);
  const auto move = [&](int32_t span, int32_t route) { store.GetSpanObjectOriginal(span)->SetRouteId(static_cast<uint32_t>(route)); };
  const auto spansOf = [&](int32_t route) {
    IdList walked;
    for (const CSpan* span : store.GetSpanDb())
      if (static_cast<int32_t>(span->GetRouteId()) == route) walked.push_back(ObjectIdOf(*span));
    return walked;
  };
  const auto expectInOrder = [&](const std::string& when) {
    for (const int32_t route : {a, b, 0}) {
      IdList indexed;
      store.GetSpanIdList(route, indexed);
      ASSERT_EQ(spansOf(route), indexed) << when << ", route " << route;
    }
    ExpectIndexesAgree(when);
  };
  struct Pattern {
    const char* name;
    std::function<void()> apply;
  };
  const Pattern patterns[] = {
      {"from the front one by one, only the other route asked between",
       [&] {
         for (std::size_t i = 0; i < 60; ++i) {
           move(onA[i], b);
           IdList other;
           store.GetSpanIdList(b, other);  // refreshes the index: A's erase happens, A's bucket is not handed out
         }
       }},
      {"every third from the middle, A asked after each tenth",
       [&] {
         for (std::size_t i = 61, n = 0; i < 140; i += 3, ++n) {
           move(onA[i], b);
           if (n % 10 == 9) {
             IdList asked;
             store.GetSpanIdList(a, asked);
           }
         }
       }},
      {"from the back, down into the holes",
       [&] {
         for (std::size_t i = onA.size(); i-- > 100;) {
           move(onA[i], 0);
           IdList asked;
           store.GetSpanIdList(b, asked);
         }
       }},
      {"moved back into the middle of their old route",
       [&] {
         for (std::size_t i = 0; i < 60; i += 7) {
           move(onA[i], a);
           IdList asked;
           store.GetSpanIdList(0, asked);
         }
       }},
      {"deleted from the front of the other route",
       [&] {
         const IdList onB = spansOf(b);
         int n = 0;
         for (const int32_t span : onB) {
           if (n++ % 2 == 0) EXPECT_TRUE(store.DeleteSpanObjectOnly(span));
         }
       }},
      {"moved within an aborted transaction",
       [&] {
         store.BeginTransaction();
         for (const int32_t span : spansOf(a)) move(span, b);
         IdList asked;
         store.GetSpanIdList(b, asked);
         store.AbortTransaction();
       }},
  };
  expectInOrder("built");
  for (const Pattern& pattern : patterns) {
    pattern.apply();
    expectInOrder(pattern.name);
  }
}

// Room made in a kind's indexes for the records an import will make, while the index by reference
// is stale (nothing asked yet: the room is made at its rebuild), once it is current, and for
// fewer records than are then made, changes no answer: the area sets of each span are what a walk
// gives, through adds, removals and an abort.
TEST_F(StoreIndexes, RoomMadeForTheRecordsToComeChangesNoAnswer) {
  CObjectContainer& sets = *store.GetContainer(objectdata::AREASET);
  sets.Reserve(5000);  // before anything was asked of the index
  BuildWeb(3, 40);
  std::vector<int32_t> spans;
  for (const CSpan* span : store.GetSpanDb()) spans.push_back(ObjectIdOf(*span));
  const auto expectSetsMatchWalk = [&](const std::string& when) {
    ExpectSetsMatchWalk(
        store.GetAreaSetDb(), spans, [&](int32_t span, IdList& ids) { store.GetAreaSetIdList(span, ids); }, when);
  };
  const auto addSets = [&](int perSpan) {
    for (int k = 0; k < perSpan; ++k)
      for (int32_t spanId : spans) ASSERT_NE(nullptr, store.CreateAreaSet(spanId, KeyValueArray{}));
  };
  struct Step {
    const char* name;
    std::size_t room;  // made right before the step's sets
    int perSpan;
  } const steps[] = {
      {"room made while stale, used", 0, 20},
      {"room made while current", 3000, 20},
      {"room for fewer than made", 10, 12},
      {"no room asked", 0, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.room > 0) sets.Reserve(step.room);
    addSets(step.perSpan);
    expectSetsMatchWalk(step.name);
    store.BeginTransaction();
    for (std::size_t i = 0; i < spans.size(); i += 3) store.DeleteSpanAreaset(spans[i]);
    expectSetsMatchWalk(std::string(step.name) + ", some removed");
    store.AbortTransaction();
    expectSetsMatchWalk(std::string(step.name) + ", the removal undone");
  }
  // Room beyond what a container can hold is no room and no failure: asked while the index is
  // current, and while it is stale (after an abort), for its rebuild.
  const std::size_t tooMuch = std::numeric_limits<std::size_t>::max() / 4;
  sets.Reserve(tooMuch);
  addSets(1);
  expectSetsMatchWalk("more room asked than can be made");
  store.BeginTransaction();
  store.DeleteSpanAreaset(spans.front());
  store.AbortTransaction();
  sets.Reserve(tooMuch);
  expectSetsMatchWalk("more room asked than can be made, while stale");
}

// Cumulative area sets added and removed by their span over and over: inside one transaction
// (the removed records wait, so every new one has a new address, and the addresses the removals
// leave behind pile up until they are cleared out), then across commits (which free the records,
// so new ones take old addresses), with aborts between. The index and the per-span lists stay
// what a walk gives throughout.
TEST_F(StoreIndexes, AreaSetsRemovedByTheirSpanRoundAfterRoundKeepTheIndexTrue) {
  BuildWeb(2, 200);
  std::vector<int32_t> spans;
  for (const CSpan* span : store.GetSpanDb()) spans.push_back(ObjectIdOf(*span));
  int32_t id = store.GetCurrentObjectId();
  const auto addSets = [&](int perSpan) {
    for (int32_t spanId : spans)
      for (int k = 0; k < perSpan; ++k) {
        ++id;
        store.GetAreatsetDb().AddObject(id, new CAreatset(static_cast<uint32_t>(id), static_cast<uint32_t>(spanId)));
      }
    store.SetCurrentObjectId(id);
  };
  const auto expectSetsMatchWalk = [&](const std::string& when) {
    ExpectSetsMatchWalk(
        store.GetAreatsetDb(), spans, [&](int32_t span, IdList& ids) { store.GetAreatsetIdList(span, ids); }, when);
  };
  store.BeginTransaction();
  for (int cycle = 0; cycle < 4; ++cycle) {
    addSets(1 + cycle % 3);
    for (int32_t spanId : spans) EXPECT_TRUE(store.DeleteSpanAreatset(spanId));
    expectSetsMatchWalk("cycle " + std::to_string(cycle) + " in one transaction");
  }
  store.CommitTransaction();
  for (int round = 0; round < 6; ++round) {
    store.BeginTransaction();
    addSets(1 + round % 3);
    store.CommitTransaction();
    store.BeginTransaction();
    for (std::size_t i = 0; i < spans.size(); ++i)
      if (i % 4 != static_cast<std::size_t>(round % 4)) store.DeleteSpanAreatset(spans[i]);
    expectSetsMatchWalk("round " + std::to_string(round) + " before its end");
    if (round % 3 == 2) {
      store.AbortTransaction();
    } else {
      store.CommitTransaction();
    }
    expectSetsMatchWalk("round " + std::to_string(round));
  }
}

// ---- named edit sequences against plain scans ----

// The answers of the indexed per-span and per-node queries, each next to what a plain scan of
// the records answers; a difference names the query and the record.
std::string DifferencesFromScans(CObjectManager& store) {
  std::string found;
  const auto differ = [&found](const std::string& what) {
    if (found.empty()) found = what;
  };
  for (const CSpan* span : store.GetSpanDb()) {
    const int32_t spanId = ObjectIdOf(*span);
    const auto id = [](const CPipeObject* record) { return ObjectIdOf(*record); };
    int32_t scanLower = 0;
    for (const CSpan* other : store.GetSpanDb())
      if (scanLower == 0 && other->GetUpperNodeId() == span->GetLowerNodeId()) scanLower = id(other);
    int32_t lower = 0;
    if (store.GetLowerSpan(spanId, lower) != (scanLower != 0) || lower != scanLower)
      differ("GetLowerSpan of span " + std::to_string(spanId));
    for (const uint32_t node : {span->GetUpperNodeId(), span->GetLowerNodeId()}) {
      IdList scanAtNode;
      for (const CSpan* other : store.GetSpanDb())
        if (other->GetUpperNodeId() == node || other->GetLowerNodeId() == node) scanAtNode.push_back(id(other));
      IdList atNode;
      store.GetConnectALlSpanToNode(static_cast<int32_t>(node), atNode);
      if (atNode != scanAtNode) differ("GetConnectALlSpanToNode of node " + std::to_string(node));
    }
    // Change points by their span: bound by id, else by number (past the route counts as its
    // last span).
    int32_t routeSpans = 0;
    for (const CSpan* other : store.GetSpanDb()) routeSpans += other->GetRouteId() == span->GetRouteId() ? 1 : 0;
    IdList scanPoints;
    for (const CGlChange* point : store.GetGlChangeDb()) {
      if (point->GetRouteId() != span->GetRouteId()) continue;
      const int32_t boundTo = point->GetSubAttributeInt(L"glspanid", 0);
      int32_t number = point->GetSubAttributeInt(L"glspannum", 0);
      if (number < 0 || number > routeSpans) number = routeSpans;
      if (boundTo == spanId || (boundTo == 0 && number == span->GetSubAttributeInt(L"spno", 0)))
        scanPoints.push_back(id(point));
    }
    std::vector<CGlChange*> points;
    store.GetAllGlChangeObjectArrayFromSpan(span, points, nullptr, false, 0);
    IdList indexedPoints;
    for (const CGlChange* point : points) indexedPoints.push_back(id(point));
    if (indexedPoints != scanPoints) differ("GetAllGlChangeObjectArrayFromSpan of span " + std::to_string(spanId));
  }
  for (const CRoute* route : store.GetRouteDb()) {
    const int32_t routeId = ObjectIdOf(*route);
    IdList scanSpans;
    for (const CSpan* span : store.GetSpanDb())
      if (static_cast<int32_t>(span->GetRouteId()) == routeId) scanSpans.push_back(ObjectIdOf(*span));
    IdList spans;
    store.GetSpanIdList(routeId, spans);
    if (spans != scanSpans || store.GetSpanNumInRoute(routeId) != static_cast<int32_t>(scanSpans.size()))
      differ("spans of route " + std::to_string(routeId));
  }
  return found;
}

class StoreIndexEdits : public StoreTest {
 protected:
  // Two routes of four spans, the second joining the top of the first; on every span an inflow
  // and a change point numbered by its span.
  void SetUp() override {
    StoreTest::SetUp();
    const int32_t web = ObjectIdOf(*store.CreateWeb(0, none));
    int32_t lower = ObjectIdOf(*store.CreateNode(none));
    for (int r = 0; r < 2; ++r) {
      const int32_t route = ObjectIdOf(*store.CreateRoute(web, r == 0 ? 0 : routes.back(), none));
      routes.push_back(route);
      for (int k = 1; k <= 4; ++k) {
        const int32_t upper = ObjectIdOf(*store.CreateNode(none));
        const std::wstring number = std::to_wstring(k);
        spans.push_back(ObjectIdOf(*store.CreateSpan(upper, lower, route, {CKeyValue(L"spno", number)})));
        store.CreateFixInq(route, none);
        points.push_back(ObjectIdOf(*store.CreateGlChange(route, {CKeyValue(L"glspannum", number)})));
        lower = upper;
      }
    }
  }

  CSpan* Span(std::size_t i) { return store.GetSpanObjectOriginal(spans[i]); }
  CGlChange* Point(std::size_t i) { return store.GetGlChangeObjectOriginal(points[i]); }

  std::vector<int32_t> routes;
  std::vector<int32_t> spans;   // route 1 bottom to top, then route 2
  std::vector<int32_t> points;  // one per span, same order
};

TEST_F(StoreIndexEdits, QueriesAfterEachEditAnswerAsAPlainScan) {
  struct Edit {
    const char* name;
    std::function<void()> apply;
  };
  const Edit edits[] = {
      {"a span created on top of a route",
       [this] {
         int32_t top = 0;
         ASSERT_TRUE(store.GetMostUpperNodeId(routes[0], top));
         store.CreateSpan(ObjectIdOf(*store.CreateNode(none)), top, routes[0], {CKeyValue(L"spno", L"5")});
       }},
      {"a span deleted with its cascade", [this] { store.DeleteSpanObject(spans[1], true); }},
      {"a route deleted with its spans", [this] { store.DeleteRouteObject(routes[1], false); }},
      {"a span moved to the other route in place", [this] { Span(2)->SetRouteId(routes[1]); }},
      {"a span's lower node changed in place",
       [this] { Span(5)->SetLowerNodeId(Span(1)->GetLowerNodeId()); }},
      {"a copy with another route handed in",
       [this] {
         std::unique_ptr<CSpan> copy = store.GetSpanObject(spans[3]);
         copy->SetRouteId(static_cast<uint32_t>(routes[1]));
         store.SetSpanObjectData(copy);
       }},
      {"a span divided in three",
       [this] {
         IdList pieces;
         ASSERT_TRUE(store.DivideSpan(spans[1], 3, pieces));
       }},
      {"two spans connected", [this] { ASSERT_TRUE(store.ConnectSpan(spans[1], spans[0])); }},
      {"a change point bound to a span by id",
       [this] { Point(0)->WriteSubAttribute(L"glspanid", std::to_wstring(spans[3])); }},
      {"a change point renumbered past its route",
       [this] { Point(1)->WriteSubAttribute(L"glspannum", L"99"); }},
      {"a change point moved to the other route", [this] { Point(2)->SetRouteId(routes[1]); }},
      {"a change point deleted", [this] { store.DeleteGlChangeObject(points[4]); }},
      {"edits inside an aborted transaction",
       [this] {
         store.BeginTransaction();
         store.DeleteSpanObject(spans[0], false);
         Span(6)->SetRouteId(routes[0]);
         Point(5)->WriteSubAttribute(L"glspanid", std::to_wstring(spans[7]));
         store.AbortTransaction();
       }},
      {"a committed inner transaction undone by the outer abort",
       [this] {
         store.BeginTransaction();
         store.BeginTransaction();
         IdList pieces;
         store.DivideSpan(spans[4], 2, pieces);
         store.CommitTransaction();
         store.DeleteRouteObject(routes[0], true);
         store.AbortTransaction();
       }},
      {"the backup read back over later edits",
       [this] {
         store.Backup();
         store.DeleteSpanObject(spans[2], false);
         Span(6)->SetUpperNodeId(Span(0)->GetUpperNodeId());
         CMemoryByteOutput bytes;
         CEncodedWriter file(bytes, 16);
         std::atomic<int32_t> run{1};
         ASSERT_TRUE(store.BackupFileOut(file, &run, 16));
         const filetest::fs::path saved = filetest::OutDir("index_edits") / "backup.xml";
         filetest::WriteWholeFile(saved, bytes.Bytes());
         // Queries between the edits and the read fill the indexes the read must replace.
         EXPECT_EQ("", DifferencesFromScans(store));
         std::wstring message;
         store.Initialize();
         ASSERT_TRUE(CreatePipeObjectFromFile(store, TextFromPath(saved), message, false)) << filetest::U8(message);
       }},
  };
  CEnglishScope english;
  ASSERT_EQ("", DifferencesFromScans(store));
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    // A fresh web per edit, with the indexes filled by a first round of queries.
    store.Initialize();
    routes.clear();
    spans.clear();
    points.clear();
    SetUp();
    ASSERT_EQ("", DifferencesFromScans(store));
    edit.apply();
    EXPECT_EQ("", DifferencesFromScans(store));
    EXPECT_EQ("", store.CheckIndexes());
  }
}

TEST(StoreIndexesRead, AFailedReadLeavesEveryIndexAsItWas) {
  CEnglishScope english;
  CObjectManager store;
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(filetest::DataFile("small.v16.xml")), message,
                                           false))
      << filetest::U8(message);
  const auto answers = [&store] {
    std::vector<IdList> lists;
    for (const CRoute* route : store.GetRouteDb()) {
      IdList spans;
      store.GetSortSpanInRoute(ObjectIdOf(*route), spans, true);
      lists.push_back(spans);
    }
    for (const CSpan* span : store.GetSpanDb()) {
      IdList areas;
      store.GetAreaSetIdList(ObjectIdOf(*span), areas);
      lists.push_back(areas);
    }
    return lists;
  };
  const std::vector<IdList> before = answers();
  ASSERT_FALSE(before.empty());
  EXPECT_EQ("", store.CheckIndexes());

  // One id on two kinds: the read is refused and the store kept.
  const filetest::fs::path dir = filetest::OutDir("failed_read");
  const filetest::fs::path bad = dir / "two_kinds.xml";
  filetest::WriteWholeFile(bad, filetest::Utf16File(L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n<xrroot>\n"
                                                    L"<pipedata>\n\t<node id = \"70\">\n\t</node>\n"
                                                    L"\t<span id = \"70\" uppernode = \"4\" lowernode = \"5\" "
                                                    L"routeid = \"3\">\n\t</span>\n</pipedata>\n</xrroot>\n"));
  EXPECT_FALSE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(bad), message, true));
  EXPECT_EQ("", store.CheckIndexes());
  EXPECT_EQ(before, answers());
}

}  // namespace
}  // namespace dw::test
