// The auto-save worker on its own thread while the owner thread edits the store, stops the run or
// gives up on it. Built once more under the thread sanitizer (TSAN_TESTS in the Makefile), where a
// race fails the run; that build needs the worker and the store only, not the whole document.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "app/document/auto_save.h"
#include "app/document/doc_file_system.h"
#include "app/document/tests/recording_window.h"
#include "keeper/tests/file_test_support.h"
#include "keeper/tests/store_fixture.h"
#include "test_support/scratch_folder.h"

namespace dw::doc::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using filetest::U8;

class AutoSaveRun : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    m_target = m_folder / "net.hx$";
    m_store.ReSetDefManager(dw::test::MakeDefaults());
    filetest::BuildSmallProject(m_store, 16);
    for (int32_t i = 0; i < 300; ++i) m_store.CreateNode({CKeyValue(L"nodename", L"N" + std::to_wstring(i))});
  }
  void TearDown() override { m_store.ReSetDefManager(new CObDefManager); }

  std::shared_ptr<CAutoSaveRun> Started() {
    auto run = std::make_shared<CAutoSaveRun>();
    run->Start(TakeSnapshot(m_store), m_target, 16, &m_window, m_fileSystem);
    return run;
  }
  std::vector<std::string> Temporaries() {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(m_folder)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("HXS", 0) == 0) found.push_back(name);
    }
    return found;
  }
  // Waits (bounded) until the run's temporary file is gone: a stopped or abandoned worker removes
  // it on its way out.
  bool TemporariesGone() {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!Temporaries().empty()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

  fs::path m_folder;
  fs::path m_target;
  CObjectManager m_store;
  CDocFileSystem m_fileSystem;
  CRecordingWindow m_window;
  filetest::CEnglishScope m_english;
};

// The owner edits the copied records, adds and removes records and changes the header record
// while the worker writes: the file holds the store as it was at the snapshot, and the result
// comes through the window from the worker's thread.
TEST_F(AutoSaveRun, WritesItsSnapshotWhileTheOwnerEdits) {
  auto run = Started();
  for (int32_t round = 0; round < 20; ++round) {
    for (CNode* node : m_store.GetNodeDb()) node->WriteSubAttribute(L"nodename", L"edited");
    m_store.BeginTransaction();
    m_store.CreateNode({});
    m_store.AbortTransaction();
    m_store.CreateNode({CKeyValue(L"nodename", L"added later")});
    CFileProfile profile = m_store.GetProfileObject();
    profile.SetMaxObjectId(round);
    m_store.SetProfileObject(profile);
  }
  CAutoSaveResult result;
  ASSERT_TRUE(m_window.WaitPosted(result));
  run->Join();
  EXPECT_TRUE(result.written) << U8(result.error);
  EXPECT_FALSE(result.stopped);
  EXPECT_TRUE(m_window.PostedOnlyOffUiThread());

  const std::string bytes = filetest::ReadWholeFile(m_target);
  EXPECT_NE(std::string::npos, bytes.find(platform::text::ToUtf16Le(L"N299")));
  EXPECT_EQ(std::string::npos, bytes.find(platform::text::ToUtf16Le(L"edited")));
  EXPECT_EQ(std::string::npos, bytes.find(platform::text::ToUtf16Le(L"added later")));
  EXPECT_TRUE(filetest::XmllintAccepts(m_target, 16));
  EXPECT_TRUE(Temporaries().empty());
}

// A stop while the worker flushes: nothing is committed (an earlier auto-save file stays as it
// was), the temporary file goes, and the result says stopped. A run that does not end within the
// bound is abandoned: it posts nothing and never commits, even when it ends afterwards.
TEST_F(AutoSaveRun, AStoppedOrAbandonedRunNeverCommits) {
  struct Case {
    std::chrono::milliseconds flush;  // how long the flush to the disk takes
    std::chrono::milliseconds bound;  // of the owner's wait
    bool abandoned;
  };
  for (const Case& c : {Case{300ms, 30s, false}, Case{1500ms, 50ms, true}}) {
    SCOPED_TRACE(c.abandoned);
    filetest::WriteWholeFile(m_target, "earlier");
    std::atomic<bool> inFlush{false};
    std::atomic<bool> flushed{false};
    m_fileSystem.m_fault = [&, delay = c.flush](FsStep step) {
      if (step == FsStep::Sync) {
        inFlush = true;
        std::this_thread::sleep_for(delay);
        flushed = true;
      }
      return 0;
    };
    const std::size_t postedBefore = m_window.PostedCount();
    auto run = Started();
    while (!inFlush) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(!c.abandoned, run->Stop(c.bound));
    if (c.abandoned) {
      // The document lets go of a hung run; the worker's thread keeps it alive.
      run.reset();
      while (!flushed) std::this_thread::sleep_for(1ms);
    } else {
      ASSERT_EQ(postedBefore + 1, m_window.PostedCount());
    }
    EXPECT_TRUE(TemporariesGone());
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ("earlier", filetest::ReadWholeFile(m_target));
    EXPECT_EQ(postedBefore + (c.abandoned ? 0 : 1), m_window.PostedCount());
    m_fileSystem.m_fault = nullptr;
  }
}

// A full disk at any step keeps the earlier auto-save file and reports the reason through the
// window, from the worker.
TEST_F(AutoSaveRun, AFailedStepKeepsTheEarlierFileAndReportsWhy) {
  for (FsStep failing : {FsStep::CreateTemp, FsStep::Write, FsStep::Sync, FsStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    filetest::WriteWholeFile(m_target, "earlier");
    m_fileSystem.m_fault = [failing](FsStep step) { return step == failing ? ENOSPC : 0; };
    CRecordingWindow window;
    auto run = std::make_shared<CAutoSaveRun>();
    run->Start(TakeSnapshot(m_store), m_target, 16, &window, m_fileSystem);
    CAutoSaveResult result;
    ASSERT_TRUE(window.WaitPosted(result));
    run->Join();
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.stopped);
    EXPECT_NE(std::wstring::npos, result.error.find(platform::text::FromUtf8(std::strerror(ENOSPC))));
    EXPECT_TRUE(window.PostedOnlyOffUiThread());
    EXPECT_EQ("earlier", filetest::ReadWholeFile(m_target));
    EXPECT_TRUE(Temporaries().empty());
    m_fileSystem.m_fault = nullptr;
  }
}

}  // namespace
}  // namespace dw::doc::test
