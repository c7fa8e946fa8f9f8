// Renumbering: new ids drawn only from numbers no record holds, every reference rewritten, the
// whole change worked out before any record changes.
#include <cstdlib>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "keeper/files/renumber.h"
#include "keeper/tests/file_test_support.h"

namespace dw::filetest {
namespace {

class Renumbering : public ::testing::Test {
 protected:
  CEnglishScope m_english;
  CObjectManager store;

  bool Run(std::wstring* message = nullptr) {
    std::wstring text;
    CRenumber renumber(&store);
    const bool ok = renumber.Run(text);
    if (message) *message = text;
    return ok;
  }
};

TEST_F(Renumbering, NodesAndSpanOnMissingRouteTakeTheNextFreeNumbers) {
  Add<CNode>(store, 1);
  Add<CNode>(store, 2);
  Add<CSpan>(store, 3, 1u, 2u, 4u);
  ASSERT_TRUE(Run());
  CSpan* span = store.GetSpanDb().GetHead();
  EXPECT_EQ(4, store.GetNodeDb().GetHead()->GetObjectId());
  EXPECT_EQ(5u, (*std::next(store.GetNodeDb().begin()))->GetObjectId());
  EXPECT_EQ(6u, span->GetObjectId());
  EXPECT_EQ(4u, span->GetUpperNodeId());
  EXPECT_EQ(5u, span->GetLowerNodeId());
  EXPECT_EQ(7u, span->GetRouteId());  // a route no record holds: a number of its own
  EXPECT_EQ(7, store.GetCurrentObjectId());
  // The id lists follow the new ids.
  EXPECT_EQ(span, store.GetSpanObjectOriginal(6));
  EXPECT_EQ(nullptr, store.GetSpanObjectOriginal(3));
}

TEST_F(Renumbering, IdsOneToNBecomeNPlusOneToTwoN) {
  // A project, a web, routes, nodes, spans, inflows with area sets and an interceptor inflow:
  // ids 1..n with every reference pointing at a record.
  Add<CProject>(store, 1)->WriteSubAttribute(L"activweb", L"2");
  Add<CWeb>(store, 2)->WriteSubAttribute(L"webcurrentrouteid", L"3");
  Add<CRoute>(store, 3, 2u, 0u);
  Add<CRoute>(store, 4, 2u, 3u);
  Add<CNode>(store, 5);
  Add<CNode>(store, 6);
  Add<CNode>(store, 7);
  Add<CSpan>(store, 8, 5u, 6u, 3u);
  Add<CSpan>(store, 9, 7u, 5u, 4u);
  Add<CAreaInq>(store, 10, 3u)->WriteSubAttribute(L"arspanid", L"8");
  Add<CInareaset>(store, 11, 10u);
  Add<CIcpInq>(store, 12, 7);
  Add<CAreaSet>(store, 13, 9u);
  const int32_t n = 13;
  ASSERT_TRUE(Run());

  std::set<uint32_t> ids;
  RecordPtrList<CPipeObject> all;
  store.GetAllObject(all);
  for (const CPipeObject* record : all) ids.insert(record->GetObjectId());
  ASSERT_EQ(static_cast<std::size_t>(n), ids.size());
  EXPECT_EQ(static_cast<uint32_t>(n + 1), *ids.begin());
  EXPECT_EQ(static_cast<uint32_t>(2 * n), *ids.rbegin());
  EXPECT_EQ(2 * n, store.GetCurrentObjectId());

  // Every link still points at the same record.
  const CWeb* web = store.GetWebDb().GetHead();
  const CRoute* top = store.GetRouteDb().GetHead();
  const CRoute* lower = *std::next(store.GetRouteDb().begin());
  EXPECT_EQ(std::to_wstring(web->GetObjectId()), store.GetProjectDb().GetHead()->GetSubAttribute(L"activweb"));
  EXPECT_EQ(std::to_wstring(top->GetObjectId()), web->GetSubAttribute(L"webcurrentrouteid"));
  EXPECT_EQ(web->GetObjectId(), top->GetWebId());
  EXPECT_EQ(0u, top->GetConnectId());  // 0 means "no connection" and stays
  EXPECT_EQ(top->GetObjectId(), lower->GetConnectId());
  const CSpan* s8 = store.GetSpanDb().GetHead();
  const CSpan* s9 = *std::next(store.GetSpanDb().begin());
  EXPECT_EQ(s9->GetLowerNodeId(), s8->GetUpperNodeId());
  const CAreaInq* inflow = store.GetAreaInqDb().GetHead();
  EXPECT_EQ(std::to_wstring(s8->GetObjectId()), inflow->GetSubAttribute(L"arspanid"));
  EXPECT_EQ(inflow->GetObjectId(), store.GetInareasetDb().GetHead()->GetAreaInqId());
  EXPECT_EQ(static_cast<int32_t>(s9->GetUpperNodeId()), store.GetIcpInqDb().GetHead()->GetNodeID());
  EXPECT_EQ(s9->GetObjectId(), store.GetAreaSetDb().GetHead()->GetSpanId());
}

TEST_F(Renumbering, SubAttributesWithoutANumberAndSharedIdsAcrossKinds) {
  CNode* node = Add<CNode>(store, 1);
  node->WriteSubAttribute(L"divownerid", L"0");
  node->WriteSubAttribute(L"manholecapid", L"abc");
  CSpan* span = Add<CSpan>(store, 1, 1u, 1u, 0u);  // same id in another kind
  ASSERT_TRUE(Run());
  EXPECT_EQ(L"0", node->GetSubAttribute(L"divownerid"));
  EXPECT_EQ(L"abc", node->GetSubAttribute(L"manholecapid"));
  EXPECT_EQ(2u, node->GetObjectId());
  EXPECT_EQ(2u, span->GetObjectId());
  EXPECT_EQ(2u, span->GetUpperNodeId());
  EXPECT_EQ(3u, span->GetRouteId());  // a route reference of 0 names no record: a fresh number
}

TEST_F(Renumbering, EmptyStoreAndNoStore) {
  store.SetCurrentObjectId(40);
  EXPECT_TRUE(Run());
  EXPECT_EQ(0, store.GetCurrentObjectId());
  std::wstring message;
  CRenumber none(nullptr);
  EXPECT_FALSE(none.Run(message));
  EXPECT_EQ(L"Data management module has not been set.", message);
}

// A kind without a rule fails before anything changes: no record is half renumbered.
TEST_F(Renumbering, SymbolMarkFailsWithTheStoreUntouched) {
  Add<CNode>(store, 1);
  Add<CSpan>(store, 2, 1u, 1u, 0u);
  Add<CPpMark>(store, 9);
  store.SetCurrentObjectId(9);
  const std::wstring before = StoreAccount(store);
  std::wstring message;
  EXPECT_FALSE(Run(&message));
  EXPECT_EQ(L"Objects that do not correspond to the reclassified of the ID 9 exists.", message);
  EXPECT_EQ(before, StoreAccount(store));
}

// Writes a renumbered project for the independent check (tools/check_renumbered_ids.sh): every
// kind's ids must be unique in the written file.
TEST_F(Renumbering, DumpRenumberedProject) {
  const char* folder = std::getenv("DW_RENUMBER_DUMP");
  const fs::path out = folder ? fs::path(folder) : OutDir("renumbered");
  fs::create_directories(out);
  // Ids that collide across kinds and leave gaps: 1..40 over nodes, spans, routes, inflows.
  Add<CWeb>(store, 1);
  for (int32_t i = 0; i < 10; ++i) Add<CRoute>(store, 2 + i, 1u, i == 0 ? 0u : static_cast<uint32_t>(1 + i));
  for (int32_t i = 0; i < 12; ++i) Add<CNode>(store, 20 + i);
  for (int32_t i = 0; i < 11; ++i)
    Add<CSpan>(store, 20 + i, static_cast<uint32_t>(21 + i), static_cast<uint32_t>(20 + i), static_cast<uint32_t>(2 + i % 10));
  for (int32_t i = 0; i < 5; ++i) Add<CIcpInq>(store, 60 + i, 20 + i);
  for (int32_t i = 0; i < 5; ++i) Add<CAreaInq>(store, 2 + i, static_cast<uint32_t>(2 + i));
  ASSERT_TRUE(Run());
  std::wstring error;
  ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(out / "renumbered.v16.xml"), 16, error)) << U8(error);
}

}  // namespace
}  // namespace dw::filetest

namespace dw::filetest {
namespace {

// The store's indexes hand out the ids they hold beside each record; after a renumbering (and
// after an id changed in place with a reference of the same record) they hand out the new ones.
TEST_F(Renumbering, TheIndexedQueriesAnswerWithTheNewIds) {
  Add<CWeb>(store, 1);
  Add<CRoute>(store, 2, 1u, 0u);
  Add<CNode>(store, 3);
  Add<CNode>(store, 4);
  Add<CNode>(store, 5);
  Add<CSpan>(store, 6, 4u, 3u, 2u);  // lowest span: 4 -> 3
  Add<CSpan>(store, 7, 5u, 4u, 2u);  // 5 -> 4, flows into span 6
  Add<CAreaSet>(store, 8, 6u);
  const auto answers = [this] {
    IdList all;
    const int32_t route = static_cast<int32_t>(store.GetRouteDb().GetHead()->GetObjectId());
    const CSpan* top = *std::next(store.GetSpanDb().begin());
    const int32_t bottom = static_cast<int32_t>(store.GetSpanDb().GetHead()->GetObjectId());
    store.GetRouteIdList(static_cast<int32_t>(store.GetWebDb().GetHead()->GetObjectId()), all);
    store.GetSpanIdList(route, all);
    store.GetConnectALlSpanToNode(static_cast<int32_t>(top->GetLowerNodeId()), all);
    store.GetAreaSetIdList(bottom, all);
    int32_t lower = 0;
    store.GetLowerSpan(static_cast<int32_t>(top->GetObjectId()), lower);
    all.push_back(lower);
    return all;
  };
  // What the records themselves hold: the route; the route's spans and the spans at the node
  // between them, each the bottom one then the top one; the area set; the span below the top one.
  const auto walked = [this] {
    const auto id = [](const CPipeObject* record) { return static_cast<int32_t>(record->GetObjectId()); };
    const CSpan* bottom = store.GetSpanDb().GetHead();
    const CSpan* top = *std::next(store.GetSpanDb().begin());
    return IdList{id(store.GetRouteDb().GetHead()), id(bottom), id(top), id(bottom), id(top),
                  id(store.GetAreaSetDb().GetHead()), id(bottom)};
  };
  EXPECT_EQ((IdList{2, 6, 7, 6, 7, 8, 6}), answers());  // the old ids, now held by the indexes
  ASSERT_TRUE(Run());
  EXPECT_EQ("", store.CheckIndexes());
  EXPECT_NE((IdList{2, 6, 7, 6, 7, 8, 6}), walked());
  EXPECT_EQ(walked(), answers());

  // An id changed in place, then a reference of the same record: the change is seen with it.
  CSpan* top = *std::next(store.GetSpanDb().begin());
  top->SetObjectId(40);
  top->SetRouteId(top->GetRouteId() + 100);
  top->SetRouteId(top->GetRouteId() - 100);
  EXPECT_EQ("", store.CheckIndexes());
  const int32_t route = static_cast<int32_t>(top->GetRouteId());
  IdList spans;
  store.GetSpanIdList(route, spans);
  EXPECT_EQ((IdList{static_cast<int32_t>(store.GetSpanDb().GetHead()->GetObjectId()), 40}), spans);
}

}  // namespace
}  // namespace dw::filetest
