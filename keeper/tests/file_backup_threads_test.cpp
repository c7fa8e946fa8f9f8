// The auto-save output on a thread of its own while the owner thread goes on editing the store:
// the file holds the store as it was at the snapshot. Built once more under the thread
// sanitizer (TSAN_TESTS in the Makefile), where a race fails the run.
#include <thread>

#include <gtest/gtest.h>

#include "keeper/tests/file_test_support.h"
#include "keeper/tests/store_fixture.h"

namespace dw::filetest {
namespace {

TEST(BackupThreads, OutputOnAWorkerWhileTheOwnerEdits) {
  CEnglishScope english;
  CObjectManager store;
  store.ReSetDefManager(test::MakeDefaults());
  BuildSmallProject(store, 16);
  for (int32_t i = 0; i < 300; ++i) store.CreateNode({CKeyValue(L"nodename", L"N" + std::to_wstring(i))});
  const std::string expected = WrittenBytes(store, 16);

  store.Backup();
  std::atomic<int32_t> run{1};
  CMemoryByteOutput out;
  bool complete = false;
  std::thread worker([&] {
    CEncodedWriter file(out, 16);
    complete = store.BackupFileOut(file, &run, 16);
  });
  // The owner edits the records that were copied, adds and removes records, aborts a
  // transaction and changes the header record meanwhile.
  for (int32_t round = 0; round < 20; ++round) {
    for (CNode* node : store.GetNodeDb()) node->WriteSubAttribute(L"nodename", L"edited");
    store.BeginTransaction();
    store.CreateNode({});
    store.DeleteWebObject(store.GetWebDb().GetHead() ? static_cast<int32_t>(store.GetWebDb().GetHead()->GetObjectId()) : 0);
    store.AbortTransaction();
    CFileProfile profile = store.GetProfileObject();
    profile.SetMaxObjectId(round);
    store.SetProfileObject(profile);
  }
  worker.join();
  EXPECT_TRUE(complete);
  EXPECT_EQ(expected, out.Bytes());
  store.ReSetDefManager(new CObDefManager);
}

// A stop from the owner ends the output between kinds; the owner then waits for the worker.
TEST(BackupThreads, OwnerStopsTheOutput) {
  CObjectManager store;
  store.ReSetDefManager(test::MakeDefaults());
  for (int32_t i = 0; i < 2000; ++i) store.CreateNode({});
  store.Backup();
  std::atomic<int32_t> run{1};
  CMemoryByteOutput out;
  std::thread worker([&] {
    CEncodedWriter file(out, 16);
    store.BackupFileOut(file, &run, 16);
  });
  run = -1;
  worker.join();
  EXPECT_EQ(std::string::npos, out.Bytes().find(U8(L"</pipedata>")));
  store.ReSetDefManager(new CObDefManager);
}

}  // namespace
}  // namespace dw::filetest
