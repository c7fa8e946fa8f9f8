// The per-kind container: ids it accepts, removal onto the deferred-free list, lookups after
// ids change in place, output with progress and cancel.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "keeper/files/pipe_object_exception.h"
#include "keeper/store/object_database.h"
#include "records/base/text_output.h"
#include "records/kinds/record_classes.h"

namespace {

using Nodes = CObjectDataBase<CNode>;

// Exercises CObjectDataBase, mostly with CNode records and once with a record type whose copying
// can fail. Each test fills its own container with heap records, changes it, then compares
// lookups, id list, live count and deferred count, which have to move together. A removed record
// leaves the first three but stays allocated on the deferred list until Clear or an outermost
// commit frees it. The output tests also share a counter and a scripted progress with the
// container, so that positions and cancelling can be checked.
std::size_t CountParts(const std::wstring& text, const std::wstring& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(StoreDatabase, AcceptsIdsUpToTheLimit) {
  struct Case {
    int32_t id;
    bool accepted;
  };
  // The highest accepted id is INT32_MAX - 101: 2147483647 - 101 = 2147483546 passes and the next
  // one up is refused. There is no lower bound, so zero and INT32_MIN pass too.
  const Case cases[] = {{1, true},           {0, true},         {-5, true},       {INT32_MIN, true},
                        {2147483546, true},  {2147483547, false}, {INT32_MAX, false}};
  for (const Case& c : cases) {
    Nodes nodes;
    // The record is built from an unsigned id while the container takes a signed one, so -5 goes
    // in here as 4294967291.
    auto node = std::make_unique<CNode>(static_cast<uint32_t>(c.id));
    EXPECT_EQ(c.accepted, nodes.AddObject(c.id, node)) << c.id;
    EXPECT_EQ(c.accepted ? 1u : 0u, nodes.GetCount()) << c.id;
    EXPECT_EQ(c.accepted, node == nullptr) << "ownership moves only on success: " << c.id;
  }
}

TEST(StoreDatabase, RefusesTakenIdsNullAndRecordsItHolds) {
  Nodes nodes;
  // Kept as a raw pointer so that the same address can be offered again below; once the add
  // succeeds the container owns it.
  auto* first = new CNode(7);
  ASSERT_TRUE(nodes.AddObject(7, first));
  auto second = std::make_unique<CNode>(7);
  EXPECT_FALSE(nodes.AddObject(7, second));
  EXPECT_FALSE(nodes.AddObject(8, static_cast<CNode*>(nullptr)));
  EXPECT_FALSE(nodes.AddObject(9, first)) << "the same record under a second id would be freed twice";
  EXPECT_EQ(1u, nodes.GetCount());
  // Checked besides the count because a refused add must not leave its id behind in the list.
  EXPECT_EQ(1u, nodes.GetIdList().size());
  EXPECT_EQ(first, nodes.FindObject(7));
}

TEST(StoreDatabase, RemovingACopyMovesTheStoredRecordToTheDeferredList) {
  Nodes nodes;
  for (uint32_t id : {1u, 2u, 3u}) ASSERT_TRUE(nodes.AddObject(static_cast<int32_t>(id), new CNode(id)));
  CNode* stored = nodes.FindObject(2);
  // A stack object with the same id as the stored record but another address. RemoveObject has to
  // match by id and defer the stored record; deferring the argument would end in deleting a stack
  // object.
  CNode copy(*stored);

  EXPECT_TRUE(nodes.RemoveObject(&copy));
  EXPECT_EQ(nullptr, nodes.FindObject(2));
  EXPECT_TRUE(nodes.IsDeferred(stored));
  EXPECT_FALSE(nodes.IsDeferred(&copy));
  EXPECT_EQ(1u, nodes.GetDeferredCount());
  EXPECT_EQ((dw::PooledIdList{1, 3}), nodes.GetIdList());
  EXPECT_EQ(2u, nodes.GetCount());
  EXPECT_EQ(2u, stored->GetObjectId()) << "the removed record stays allocated";

  // The record still carries id 2 and is already deferred, so a second removal must neither
  // succeed nor list it again.
  EXPECT_FALSE(nodes.RemoveObject(stored)) << "no live record holds the id any more";
  EXPECT_FALSE(nodes.RemoveObject(nullptr));
  CNode stranger(99);
  EXPECT_FALSE(nodes.RemoveObject(&stranger));
  EXPECT_EQ(1u, nodes.GetDeferredCount());
  EXPECT_EQ(2u, nodes.GetCount());
}

TEST(StoreDatabase, ClearFreesEverythingButTheSnapshot) {
  Nodes nodes;
  ASSERT_TRUE(nodes.AddObject(1, new CNode(1)));
  ASSERT_TRUE(nodes.AddObject(2, new CNode(2)));
  // The snapshot is taken before the removal, so it holds ids 1 and 2 although only 2 is live when
  // Clear runs.
  nodes.TransactionBegin();
  nodes.RemoveObject(nodes.FindObject(1));
  // Put in by hand so that Clear finds something in the backup list as well.
  nodes.GetBackupList().push_back(std::make_unique<CNode>(2));
  nodes.Clear();
  EXPECT_EQ(0u, nodes.GetCount());
  EXPECT_TRUE(nodes.GetIdList().empty());
  EXPECT_TRUE(nodes.GetBackupList().empty());
  EXPECT_EQ(0u, nodes.GetDeferredCount());
  EXPECT_EQ(2u, nodes.GetSnapshotList().size());
  EXPECT_EQ((dw::PooledIdList{1, 2}), nodes.GetSnapshotIdList());
  EXPECT_EQ(1, nodes.GetDepth());
  // Clear left the depth at 1, so this abort still has a level to end and brings both records back
  // from the snapshot, including the one removed before Clear.
  nodes.TransactionAbort();
  EXPECT_EQ(2u, nodes.GetCount());
  EXPECT_NE(nullptr, nodes.FindObject(1));
}

// Renumbering changes the ids held by the records and then rebuilds the id lists: afterwards
// the new ids are found and refused as duplicates, the old ones are free again.
TEST(StoreDatabase, IdsChangedInPlaceCountAfterTheRebuild) {
  Nodes nodes;
  ASSERT_TRUE(nodes.AddObject(1, new CNode(1)));
  ASSERT_TRUE(nodes.AddObject(2, new CNode(2)));
  // This changes only the record; the container is not told. Until ResetIdList runs, its own
  // bookkeeping still has the record under id 1, so finding 1 and adding 1 both fail.
  nodes.FindObject(1)->SetObjectId(11);
  nodes.FindObject(2)->SetObjectId(12);
  EXPECT_EQ(nullptr, nodes.FindObject(1)) << "a stale index entry is never answered";
  EXPECT_TRUE(nodes.HoldsId(1)) << "until the rebuild the old id stays taken";
  auto early = std::make_unique<CNode>(1);
  EXPECT_FALSE(nodes.AddObject(1, early));
  nodes.ResetIdList();
  EXPECT_FALSE(nodes.HoldsId(1));
  EXPECT_EQ((dw::PooledIdList{11, 12}), nodes.GetIdList());
  EXPECT_EQ(11u, nodes.FindObject(11)->GetObjectId());
  EXPECT_EQ(nullptr, nodes.FindObject(2));
  auto taken = std::make_unique<CNode>(12);
  EXPECT_FALSE(nodes.AddObject(12, taken)) << "12 is held now";
  EXPECT_EQ(2u, nodes.GetCount());
  // Id 1 is added last and so goes to the end of the list: {11, 12, 1}, which becomes {11, 1} once
  // 12 is removed.
  auto reuse = std::make_unique<CNode>(1);
  EXPECT_TRUE(nodes.AddObject(1, reuse));
  CNode copy(*nodes.FindObject(12));
  EXPECT_TRUE(nodes.RemoveObject(&copy));
  EXPECT_EQ((dw::PooledIdList{11, 1}), nodes.GetIdList());
}

// A large kind stays consistent: every record is found, removals keep the others findable and
// the id list in step with the live list.
TEST(StoreDatabase, ManyRecordsStayFindable) {
  constexpr int32_t kCount = 50000;
  Nodes nodes;
  for (int32_t id = 1; id <= kCount; ++id) ASSERT_TRUE(nodes.AddObject(id, new CNode(static_cast<uint32_t>(id))));
  for (int32_t id = 2; id <= kCount; id += 2) ASSERT_TRUE(nodes.RemoveObject(nodes.FindObject(id)));
  for (int32_t id = 1; id <= kCount; ++id) ASSERT_EQ(id % 2 == 1, nodes.FindObject(id) != nullptr) << id;
  ASSERT_EQ(static_cast<std::size_t>(kCount / 2), nodes.GetCount());
  // The odd ids must remain in the order they were added: 1, 3, 5 and so on. Filling a gap with
  // the last record would break this.
  int32_t expected = 1;
  for (int32_t id : nodes.GetIdList()) {
    ASSERT_EQ(expected, id);
    expected += 2;
  }
}

// A record class whose copies run out after a number of them, as memory would.
class CFragile : public CPipeObject {
 public:
  static constexpr objectdata::OBJECTTYPE kObjectType = objectdata::NODE;
  // Static, so that copies of all records draw on one budget that the test can set.
  static inline int copiesLeft = 0;
  explicit CFragile(uint32_t id) : CPipeObject(id) {}
  CFragile(const CFragile& other) : CPipeObject(other) {
    // The value is tested before it is lowered: with 2 left, two copies succeed, and the third
    // sees 0, throws and leaves -1.
    if (copiesLeft-- <= 0) throw std::bad_alloc();
  }

 protected:
  const std::wstring& GetHxObjectName() const override {
    static const std::wstring name = L"node";
    return name;
  }
};

TEST(StoreDatabase, ASnapshotThatRunsOutOfMemoryIsTakenBack) {
  CObjectDataBase<CFragile> records;
  for (uint32_t id = 1; id <= 3; ++id) ASSERT_TRUE(records.AddObject(static_cast<int32_t>(id), new CFragile(id)));
  // Three records but only two copies, so the snapshot fails when partly made. The copies already
  // taken must go, and the depth must not stay raised.
  CFragile::copiesLeft = 2;
  EXPECT_THROW(records.TransactionBegin(), std::bad_alloc);
  EXPECT_EQ(0, records.GetDepth());
  EXPECT_TRUE(records.GetSnapshotList().empty());
  EXPECT_EQ(3u, records.GetCount());
  CFragile::copiesLeft = 3;
  records.TransactionBegin();
  EXPECT_EQ(1, records.GetDepth());
  EXPECT_EQ(3u, records.GetSnapshotList().size());
  // The budget is used up by now, so the abort has to restore the records without copying any; a
  // copy would throw.
  records.TransactionAbort();
  EXPECT_EQ(3u, records.GetCount());
  EXPECT_NE(nullptr, records.FindObject(2));
}

// Throws on every write, to show that FileOutObjects catches a write error and returns false.
class FailingOutput : public dw::ITextOutput {
 public:
  void WriteString(std::wstring_view) override { throw dw::CFileWriteError(L"disk full"); }
};

TEST(StoreDatabase, FileOutWritesInStoredOrderAndStopsAtAFailure) {
  Nodes nodes;
  // Out of numeric order on purpose, so that output sorted by id would fail the checks.
  for (uint32_t id : {5u, 3u, 9u}) ASSERT_TRUE(nodes.AddObject(static_cast<int32_t>(id), new CNode(id)));
  dw::CStringTextOutput out;
  EXPECT_TRUE(nodes.FileOutObjects(out, nullptr, nullptr, 16));
  const std::wstring& text = out.Text();
  EXPECT_LT(text.find(L"id = \"5\""), text.find(L"id = \"3\""));
  EXPECT_LT(text.find(L"id = \"3\""), text.find(L"id = \"9\""));

  FailingOutput failing;
  EXPECT_FALSE(nodes.FileOutObjects(failing, nullptr, nullptr, 16));

  Nodes empty;
  dw::CScriptedUserInterface ui;
  auto progress = ui.CreateProgress(L"");
  // Not zero, so that a reset by an empty kind would show.
  int32_t counter = 4;
  EXPECT_TRUE(empty.FileOutObjects(out, &counter, progress.get(), 16));
  EXPECT_EQ(4, counter);
  EXPECT_TRUE(ui.progressPositions.empty());
}

TEST(StoreDatabase, CancelRaisesTheCounterThenThrowsBeforeWriting) {
  Nodes nodes;
  for (uint32_t id = 1; id <= 4; ++id) ASSERT_TRUE(nodes.AddObject(static_cast<int32_t>(id), new CNode(id)));
  dw::CScriptedUserInterface ui;
  ui.cancelAtPosition = 12;  // the third record of this kind, after ten of earlier kinds
  auto progress = ui.CreateProgress(L"");
  dw::CStringTextOutput out;
  int32_t counter = 10;
  // The message is compared word for word below, so the language has to be fixed first.
  dw::SetUiLanguage(dw::Language::English);
  try {
    nodes.FileOutObjects(out, &counter, progress.get(), 16);
    FAIL() << "a cancel ends the output";
  } catch (const CPipeObjectException& e) {
    EXPECT_EQ(L"Saved to file has been canceled.", e.GetMessage());
  }
  // Each record reports the counter and raises it before being written: 10 and 11 are written, 12
  // is reported, the counter becomes 13 and the cancel throws. Two nodes are therefore in the
  // output.
  EXPECT_EQ(13, counter);
  EXPECT_EQ((std::vector<int32_t>{10, 11, 12}), ui.progressPositions);
  EXPECT_EQ(2u, CountParts(out.Text(), L"<node "));

  // Without a counter there is no progress and no cancel.
  dw::CStringTextOutput all;
  EXPECT_TRUE(nodes.FileOutObjects(all, nullptr, progress.get(), 16));
  EXPECT_EQ(4u, CountParts(all.Text(), L"<node "));
}

// A delete only appends to the deferred list; the questions about it see every record on it,
// whichever came first: removed records, objects handed over, and the same object twice.
TEST(StoreDatabase, EveryDeferredRecordIsKnownAsOneAndNoneComesBackOrIsFreedTwice) {
  Nodes nodes;
  for (uint32_t id = 1; id <= 6; ++id) ASSERT_TRUE(nodes.AddObject(static_cast<int32_t>(id), new CNode(id)));
  std::vector<CNode*> removed;
  for (int32_t id : {2, 5}) {
    removed.push_back(nodes.FindObject(id));
    ASSERT_TRUE(nodes.RemoveObject(removed.back()));
  }
  EXPECT_TRUE(nodes.IsDeferred(removed[0]));  // the first question takes in both removals
  // Never a live record of this container; DeferFree takes ownership of it all the same.
  auto* handed = new CNode(9);
  nodes.DeferFree(handed);
  nodes.DeferFree(handed);  // once only: it would be freed twice
  removed.push_back(nodes.FindObject(3));
  ASSERT_TRUE(nodes.RemoveObject(removed.back()));  // after the question: taken in at the next
  // Three removals plus one object handed over; the repeated DeferFree adds nothing.
  EXPECT_EQ(4u, nodes.GetDeferredCount());
  for (CNode* node : removed) {
    EXPECT_TRUE(nodes.IsDeferred(node));
    // The ids of the removed records are free again, so only the record's address can be the
    // reason for refusing it.
    EXPECT_FALSE(nodes.AddObject(static_cast<int32_t>(node->GetObjectId()), node))
        << "a deferred record added again would be freed twice";
  }
  EXPECT_TRUE(nodes.IsDeferred(handed));
  EXPECT_FALSE(nodes.AddObject(9, handed));
  EXPECT_FALSE(nodes.IsDeferred(nodes.FindObject(1)));
  EXPECT_EQ(3u, nodes.GetCount());

  nodes.TransactionBegin();
  nodes.TransactionCommit();  // frees the deferred records
  EXPECT_EQ(0u, nodes.GetDeferredCount());
  // The allocator may hand out an address just freed. If the container still remembered it as
  // deferred, this add would be refused.
  auto* fresh = new CNode(9);
  EXPECT_TRUE(nodes.AddObject(9, fresh)) << "the freed list no longer answers for old addresses";
}

}  // namespace
