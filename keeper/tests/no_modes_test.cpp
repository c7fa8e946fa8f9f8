// A file system that keeps no modes or owners (a FAT stick; some shares): the lock is taken and
// the saves go ahead without a word about modes it can't hold, while a file system that does keep
// them still has a replaced file's lost mode said. The real FAT through FUSE where it can be
// mounted; the refusals themselves anywhere.
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keeper/files/atomic_file.h"
#include "keeper/files/project_lock.h"
#include "platform/text/codepage.h"
#include "test_support/child_work.h"
#include "test_support/fat_image.h"
#include "test_support/language_scope.h"
#include "test_support/refused_calls.h"
#include "test_support/scratch_folder.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

std::string Utf8Of(const std::wstring& text) { return platform::text::ToUtf8(text); }

// What a save over `file` said of its rules ("" when nothing), or why it failed ("failed: …").
std::string SaveOverName(const fs::path& file, const std::string& bytes) {
  CAtomicFile out;
  std::wstring message;
  if (!out.Open(file, message)) return "failed: " + Utf8Of(message);
  out.WriteBytes(bytes);
  if (!out.Commit(message)) return "failed: " + Utf8Of(message);
  return Utf8Of(out.RulesNotKept());
}

// Runs `work` in a child and returns what it wrote to its pipe (the child's own account of
// what it saw; EXPECTs there would be lost).
std::string InNoModesChild(const std::function<std::string()>& work) {
  return dw::test::InChild(work).value_or("the child did not end of itself");
}

// The lock taken, its line readable, a save over a file and a backup copy, in a folder where
// chmod is refused as a file system without modes refuses it. Where the file system does keep
// modes (the scratch folder's), a 0600 file replaced by one the refusal left 0644 is more open
// than before, and said; one whose mode the new file has anyway loses nothing, and is not.
TEST(NoModes, TheLockAndTheSavesGoAheadWhereChmodIsRefused) {
  const fs::path folder = test::FreshFolder(fs::path(DW_TEST_OUT) / "no-modes");
  for (const int refusal : {ENOSYS, EPERM}) {
    SCOPED_TRACE(refusal);
    const std::string told = InNoModesChild([&] {
      if (!test::RefuseCalls({SYS_fchmod, SYS_fchmodat, SYS_chmod}, refusal)) return std::string("no filter");
      ::umask(022);
      const fs::path project = folder / ("plan-" + std::to_string(refusal) + ".hxx");
      std::string out;
      CProjectLock lock;
      const LockTake take = lock.Take(project, L"DrainWright");
      out += take ? "locked" : "not locked " + std::to_string(take.outcome) + " " + std::to_string(take.error);
      struct stat st {};
      out += ::stat(LockFileOf(project).c_str(), &st) == 0 ? " lock " + std::to_string(st.st_mode & 0777) : " no lock";
      out += "\nnew: " + SaveOverName(project, "first");
      out += "\nover 0644: " + SaveOverName(project, "second");
      std::wstring message;
      out += std::string("\nbackup: ") + (CopyFileReplacing(project, folder / "plan.bak", message) ? "made" : Utf8Of(message));
      lock.Release();
      out += fs::exists(LockFileOf(project)) ? "\nlock left" : "\nlock gone";
      return out;
    });
    EXPECT_EQ(told, "locked lock 420\nnew: \nover 0644: \nbackup: made\nlock gone");
  }
  // A 0600 file the refusal can't give its mode to: the new file would be more open, and that is said.
  const fs::path secret = folder / "secret.hxx";
  test::WriteWholeFile(secret, "private");
  ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
  const std::string told = InNoModesChild([&] {
    if (!test::RefuseCalls({SYS_fchmod, SYS_fchmodat, SYS_chmod}, ENOSYS)) return std::string("no filter");
    ::umask(022);
    return SaveOverName(secret, "saved");
  });
  EXPECT_NE(told.find("Function not implemented"), std::string::npos) << told;
}

// A link whose target can't be read (a failing disk, a share without its server) is said as such,
// never as "a symbolic link to ." .
TEST(NoModes, ALinkWhoseTargetCannotBeReadIsSaidSo) {
  const test::CEnglishScope english;
  const fs::path folder = test::FreshFolder(fs::path(DW_TEST_OUT) / "unread-link");
  const fs::path project = folder / "plan.hxx";
  test::WriteWholeFile(project, "read");
  const OpenedFile opened = OpenedFile::Of(project);
  fs::remove(project);
  fs::create_symlink("elsewhere.hxx", project);
  EXPECT_EQ(Utf8Of(LookAtName(opened).words), "symbolic link to elsewhere.hxx");
  const std::string told = InNoModesChild([&] {
    if (!test::RefuseCalls({SYS_readlink, SYS_readlinkat}, EIO)) return std::string("no filter");
    const NameNow now = LookAtName(opened);
    return std::to_string(static_cast<int>(now.state)) + " " + Utf8Of(NameNotOpenedText(opened, now));
  });
  EXPECT_EQ(told, std::to_string(static_cast<int>(NameNow::State::Link)) + " " + project.string() +
                      " is no longer the file that was opened; standing there now: symbolic link whose target could "
                      "not be read (Input/output error). Nothing was written to it or through it.");
}

// A real FAT file system, mounted for the test; skipped where it can't be.
class FatStick : public ::testing::Test {
 protected:
  void SetUp() override {
    m_fat = std::make_unique<test::CFatImage>(test::FreshFolder(fs::path(DW_TEST_OUT) / "fat") / "stick");
    if (!m_fat->Mounted()) GTEST_SKIP() << m_fat->Why();
    m_mount = m_fat->Folder();
  }
  std::unique_ptr<test::CFatImage> m_fat;
  fs::path m_mount;
};

TEST_F(FatStick, AProjectIsLockedAndSavedWithoutAWordAboutModes) {
  const fs::path project = m_mount / "plan.hxx";
  // The file system refuses what the lock and the saves would ask of a file system with modes.
  test::WriteWholeFile(m_mount / "probe", "x");
  ASSERT_NE(::chmod((m_mount / "probe").c_str(), 0644), 0);
  EXPECT_EQ(SaveOverName(project, "first"), "");
  CProjectLock lock;
  const LockTake take = lock.Take(project, L"DrainWright");
  ASSERT_TRUE(take) << take.outcome << " " << take.error;
  EXPECT_NE(test::ReadWholeFile(LockFileOf(project)).find("," + std::to_string(::getpid()) + ","), std::string::npos);
  // Another program is told of the holder.
  const std::string other = InNoModesChild([&] {
    CProjectLock theirs;
    const LockTake found = theirs.Take(project, L"dwswitcher");
    return std::to_string(found.outcome) + " " + std::to_string(static_cast<int>(found.finding.state));
  });
  EXPECT_EQ(other, std::to_string(LockTake::Held) + " " + std::to_string(static_cast<int>(LockState::Live)));
  EXPECT_EQ(SaveOverName(project, "second"), "");
  EXPECT_EQ(test::ReadWholeFile(project), "second");
  std::wstring message;
  EXPECT_TRUE(CopyFileReplacing(project, m_mount / "plan.bak", message)) << Utf8Of(message);
  EXPECT_EQ(test::ReadWholeFile(m_mount / "plan.bak"), "second");
  lock.Release();
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(m_mount)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"plan.bak", "plan.hxx", "probe"})) << "no lock nor hidden file left";
}

}  // namespace
}  // namespace dw
