// The store's indexes by reference and its route chains: after every operation of a long random
// run (nested transactions, aborts, deletes with their cascades, references changed in place and
// by handing in copies) each index agrees with a fresh walk of the records, and the queries that
// answer from them give what a walk gives. A failed read changes no index.
#include <gtest/gtest.h>

#include <algorithm>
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
