// The auto-save snapshot: the bytes of a whole-store write at the moment of the snapshot, a stop
// between kinds, and a write that fails reported as incomplete.
#include <gtest/gtest.h>

#include "keeper/files/backup.h"
#include "keeper/tests/file_test_support.h"

namespace dw::filetest {
namespace {

class BackupSnapshot : public ::testing::Test {
 protected:
  CEnglishScope m_english;
  CObjectManager store;
  std::atomic<int32_t> run{1};
};

// Bytes that fail once the output has taken `limit` of them; or sets the run flag to -1 then.
class LimitedOutput : public IByteOutput {
 public:
  LimitedOutput(std::size_t limit, std::atomic<int32_t>* stop) : m_limit(limit), m_stop(stop) {}
  void WriteBytes(std::string_view bytes) override {
    if (m_bytes.size() + bytes.size() > m_limit) {
      if (m_stop == nullptr) throw CFileWriteError(L"No space left on device");
      m_stop->store(-1);
    }
    m_bytes.append(bytes);
  }
  const std::string& Bytes() const { return m_bytes; }

 private:
  std::size_t m_limit;
  std::atomic<int32_t>* m_stop;
  std::string m_bytes;
};

std::string BackupBytes(CObjectManager& store, std::atomic<int32_t>& run, int32_t version, bool* complete = nullptr) {
  CMemoryByteOutput out;
  CEncodedWriter file(out, version);
  const bool ok = store.BackupFileOut(file, &run, version);
  if (complete) *complete = ok;
  return out.Bytes();
}

TEST_F(BackupSnapshot, GivesTheBytesOfAWholeWriteAtTheSnapshot) {
  for (int32_t version : {16, 13}) {
    CObjectManager project;
    BuildSmallProject(project, version);
    Add<CPubline>(project, 50);  // not a kind of the whole-store write: neither copied nor written
    project.SetCurrentObjectId(60);
    const std::string expected = WrittenBytes(project, version);
    project.Backup();
    // Edits after the snapshot change nothing of it.
    project.GetNodeDb().GetHead()->WriteSubAttribute(L"nodename", L"edited");
    project.CreateNode({});
    project.SetCurrentObjectId(99);
    bool complete = false;
    EXPECT_EQ(expected, BackupBytes(project, run, version, &complete)) << "data version " << version;
    EXPECT_TRUE(complete);
    EXPECT_FALSE(project.HasBackup());
  }
}

TEST_F(BackupSnapshot, StopsBetweenKindsAndKeepsTheRest) {
  BuildSmallProject(store, 16);
  store.Backup();
  // A flag that is not 1 at the call: nothing written, the snapshot stays.
  run = 0;
  bool complete = true;
  EXPECT_EQ("", BackupBytes(store, run, 16, &complete));
  EXPECT_FALSE(complete);
  EXPECT_TRUE(store.HasBackup());

  // Stopped while the prolog is written: the header and the first kind go out whole (the flag
  // is read between kinds), then nothing more, and no closing lines.
  run = 1;
  const std::string whole = WrittenBytes(store, 16);
  LimitedOutput out(10, &run);
  CEncodedWriter file(out, 16);
  EXPECT_FALSE(store.BackupFileOut(file, &run, 16));
  EXPECT_TRUE(store.HasBackup());
  EXPECT_LT(out.Bytes().size(), whole.size());
  EXPECT_EQ(0u, whole.rfind(out.Bytes(), 0));  // a prefix of the whole write
  EXPECT_EQ(std::string::npos, out.Bytes().find(U8(L"</pipedata>")));
}

TEST_F(BackupSnapshot, FailedWriteIsReportedAndTheSaveKeepsTheEarlierFile) {
  BuildSmallProject(store, 16);
  store.Backup();
  LimitedOutput out(300, nullptr);
  CEncodedWriter file(out, 16);
  EXPECT_FALSE(store.BackupFileOut(file, &run, 16));

  const fs::path dir = OutDir("backup_save");
  const fs::path target = dir / "autosave.xml";
  WriteWholeFile(target, "earlier");
  std::wstring message;
  EXPECT_FALSE(SaveBackupFile(store, TextFromPath(target), &run, 16, message));  // no snapshot
  EXPECT_EQ("earlier", ReadWholeFile(target));
  store.Backup();
  run = 0;
  EXPECT_FALSE(SaveBackupFile(store, TextFromPath(target), &run, 16, message));
  EXPECT_EQ("earlier", ReadWholeFile(target));
  run = 1;
  ASSERT_TRUE(SaveBackupFile(store, TextFromPath(target), &run, 16, message)) << U8(message);
  EXPECT_EQ(WrittenBytes(store, 16), ReadWholeFile(target));
}

}  // namespace
}  // namespace dw::filetest
