// Nested transactions: what the call that closes the outermost transaction keeps or undoes,
// unmatched closing calls, and records removed, changed or cleared inside a transaction.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "keeper/tests/store_fixture.h"

namespace dw::test {
namespace {

class StoreTransaction : public StoreTest {
 protected:
  std::vector<int32_t> NodeIds() const {
    std::vector<int32_t> ids;
    for (const CNode* node : store.GetNodeDb()) ids.push_back(IdOf(node));
    return ids;
  }
  std::vector<int32_t> SpanIds() const {
    std::vector<int32_t> ids;
    for (const CSpan* span : store.GetSpanDb()) ids.push_back(IdOf(span));
    return ids;
  }
};

TEST_F(StoreTransaction, TheOutermostCloseDecides) {
  struct Case {
    const char* ops;  // B begin, C create a node, M commit, A abort
    int32_t counterBefore;
    std::vector<int32_t> nodesAfter;
    int32_t counterAfter;
  };
  const Case cases[] = {
      {"BCA", 0, {}, 0},           // the next node gets the discarded node's id again
      {"BCM", 40, {41}, 41},
      {"BBCMA", 0, {}, 0},         // an inner commit does not protect from the outer abort
      {"BBCAM", 0, {1}, 1},        // an inner abort undoes nothing by itself
      {"ACBCA", 0, {1}, 1},        // an abort with nothing open does nothing
      {"MMBCA", 0, {}, 0},         // nor do commits: the later transaction still restores
      {"CBCMA", 0, {1, 2}, 2},
  };
  for (const Case& c : cases) {
    store.Initialize();
    store.SetObjectId(c.counterBefore);
    for (const char* op = c.ops; *op; ++op) {
      switch (*op) {
        case 'B': store.BeginTransaction(); break;
        case 'M': store.CommitTransaction(); break;
        case 'A': store.AbortTransaction(); break;
        case 'C': ASSERT_NE(nullptr, store.CreateNode(none)) << c.ops; break;
      }
    }
    EXPECT_EQ(c.nodesAfter, NodeIds()) << c.ops;
    EXPECT_EQ(c.counterAfter, store.GetCurrentObjectId()) << c.ops;
    EXPECT_EQ(0, store.GetTransactionDepth()) << c.ops;
    EXPECT_EQ(0, store.GetNodeDb().GetDepth()) << c.ops;
  }
  store.Initialize();
  store.BeginTransaction();
  store.CreateNode(none);
  store.AbortTransaction();
  EXPECT_EQ(1, IdOf(store.CreateNode(none))) << "the id of the discarded node is issued again";
}

TEST_F(StoreTransaction, ARemovedSpanReturnsToItsPlace) {
  for (int32_t i = 0; i < 3; ++i) ASSERT_NE(nullptr, store.CreateSpanNoarea(10 + i, 11 + i, 5, none));
  store.BeginTransaction();
  CSpan* middle = store.GetSpanObjectOriginal(2);
  ASSERT_TRUE(store.GetSpanDb().RemoveObject(middle));
  EXPECT_EQ((std::vector<int32_t>{1, 3}), SpanIds());
  store.AbortTransaction();
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), SpanIds());
  EXPECT_EQ((dw::PooledIdList{1, 2, 3}), store.GetSpanDb().GetIdList());
  const CSpan* back = store.GetSpanObjectOriginal(2);
  ASSERT_NE(nullptr, back);
  EXPECT_EQ(11u, back->GetUpperNodeId());
  EXPECT_EQ(12u, back->GetLowerNodeId());
  EXPECT_EQ(5u, back->GetRouteId());
  EXPECT_TRUE(store.GetSpanDb().IsDeferred(middle)) << "the removed record waits for the next commit";
  store.BeginTransaction();
  store.CommitTransaction();
  EXPECT_EQ(0u, store.GetSpanDb().GetDeferredCount());
}

TEST_F(StoreTransaction, AbortBringsBackEarlierValuesAsNewObjects) {
  CNode* node = store.CreateNode({CKeyValue(L"ndname", L"A")});
  ASSERT_NE(nullptr, node);
  node->SetStatus(4);
  store.BeginTransaction();
  auto copy = store.GetNodeObject(1);
  copy->WriteSubAttribute(L"ndname", L"B");
  store.SetNodeObjectData(copy);
  EXPECT_EQ(nullptr, copy);
  store.GetNodeObjectOriginal(1)->SetStatus(8);
  EXPECT_EQ(L"B", store.GetNodeObjectOriginal(1)->GetSubAttribute(L"ndname"));
  store.AbortTransaction();
  const CNode* restored = store.GetNodeObjectOriginal(1);
  ASSERT_NE(nullptr, restored);
  EXPECT_EQ(L"A", restored->GetSubAttribute(L"ndname"));
  EXPECT_EQ(4, restored->GetStatus());
}

// A transaction that only changes values puts its copies back into the places of the records;
// the lists and indexes must then read exactly as before the begin.
TEST_F(StoreTransaction, AbortOfValueChangesRestoresEveryRecordInItsPlace) {
  for (int32_t i = 0; i < 5; ++i) store.CreateNode({CKeyValue(L"ndname", std::to_wstring(i))});
  store.BeginTransaction();
  for (CNode* node : store.GetNodeDb()) {
    node->WriteSubAttribute(L"ndname", L"changed");
    node->WriteSubAttribute(L"added", L"1");
    node->SetStatus(7);
  }
  store.AbortTransaction();
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5}), NodeIds());
  EXPECT_EQ((dw::PooledIdList{1, 2, 3, 4, 5}), store.GetNodeDb().GetIdList());
  for (int32_t id = 1; id <= 5; ++id) {
    const CNode* node = store.GetNodeObjectOriginal(id);
    ASSERT_NE(nullptr, node) << id;
    EXPECT_EQ(id, IdOf(node));
    EXPECT_EQ(std::to_wstring(id - 1), node->GetSubAttribute(L"ndname"));
    EXPECT_FALSE(node->IsSubAttribute(L"added"));
    EXPECT_EQ(0, node->GetStatus());
  }
  // The indexes follow the restored records: removing and adding work as on any store.
  ASSERT_TRUE(store.GetNodeDb().RemoveObject(store.GetNodeObjectOriginal(3)));
  EXPECT_EQ(nullptr, store.GetNodeObjectOriginal(3));
  EXPECT_EQ((std::vector<int32_t>{1, 2, 4, 5}), NodeIds());
  EXPECT_EQ(6, IdOf(store.CreateNode(none)));
  EXPECT_NE(nullptr, store.GetNodeObjectOriginal(6));
}

TEST_F(StoreTransaction, CommitFreesWhatWasRemovedBeforeAndDuring) {
  for (int32_t i = 0; i < 3; ++i) store.CreateNode(none);
  ASSERT_TRUE(store.GetNodeDb().RemoveObject(store.GetNodeObjectOriginal(1)));
  EXPECT_EQ(1u, store.GetNodeDb().GetDeferredCount()) << "without a transaction a removed record waits";
  store.BeginTransaction();
  ASSERT_TRUE(store.GetNodeDb().RemoveObject(store.GetNodeObjectOriginal(2)));
  store.BeginTransaction();
  store.CommitTransaction();
  EXPECT_EQ(2u, store.GetNodeDb().GetDeferredCount()) << "an inner commit frees nothing";
  store.CommitTransaction();
  EXPECT_EQ(0u, store.GetNodeDb().GetDeferredCount());
  EXPECT_TRUE(store.GetNodeDb().GetSnapshotList().empty());
  EXPECT_EQ((std::vector<int32_t>{3}), NodeIds());
}

TEST_F(StoreTransaction, AbortFreesPendingBackupCopiesAndLeavesTheModifiedFlag) {
  store.CreateNode(none);
  store.SetModifiedFlag(true);
  store.BeginTransaction();
  store.GetNodeDb().GetBackupList().push_back(store.GetNodeDb().CopyRecord(*store.GetNodeObjectOriginal(1)));
  store.AbortTransaction();
  EXPECT_TRUE(store.GetNodeDb().GetBackupList().empty());
  EXPECT_TRUE(store.IsModified());
  store.SetModifiedFlag(false);
  store.BeginTransaction();
  store.CommitTransaction();
  EXPECT_FALSE(store.IsModified());
}

// Clearing the store inside a transaction is one more change of that transaction: the abort
// brings the store back, the commit keeps it empty, and later transactions work as before.
TEST_F(StoreTransaction, ClearingInsideATransactionIsUndoneByItsAbort) {
  store.CreateNode(none);
  store.CreateSpan(1, 1, 1, none);
  store.BeginTransaction();
  store.CreateNode(none);
  store.Initialize();
  EXPECT_EQ(0, store.GetAllDataCount());
  store.AbortTransaction();
  EXPECT_EQ((std::vector<int32_t>{1}), NodeIds());
  EXPECT_EQ(3, store.GetAllDataCount());
  EXPECT_EQ(3, store.GetCurrentObjectId());

  store.BeginTransaction();
  store.Initialize();
  store.CommitTransaction();
  EXPECT_EQ(0, store.GetAllDataCount());
  EXPECT_EQ(0, store.GetCurrentObjectId());

  store.CreateNode(none);
  store.BeginTransaction();
  store.CreateNode(none);
  store.AbortTransaction();
  EXPECT_EQ((std::vector<int32_t>{1}), NodeIds());
  for (int32_t kind = 0; kind < kStoredKindCount; ++kind) EXPECT_EQ(0, store.GetContainer(kind)->GetDepth()) << kind;
}

}  // namespace
}  // namespace dw::test
