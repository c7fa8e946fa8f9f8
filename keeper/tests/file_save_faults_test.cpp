// Saves that meet trouble: a target the person protected, a full disk, and a process killed
// while it saves.
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/tests/file_test_support.h"

namespace dw::filetest {
namespace {

class ProjectFileSaveFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = OutDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    m_target = m_dir / "project.xml";
  }

  // Every name in the folder.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(m_dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  CEnglishScope m_english;
  fs::path m_dir;
  fs::path m_target;
};

mode_t ModeOf(const fs::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  return st.st_mode & 07777;
}

// A file whose permission bits forbid writing is not replaced, even though the folder would let
// a rename replace it; nothing is written. The superuser (as these tests run) is held to a file
// that has no write bit at all.
TEST_F(ProjectFileSaveFaults, WriteProtectedTargetIsNotReplaced) {
  CObjectManager store;
  BuildSmallProject(store, 16);
  const struct {
    const char* name;
    mode_t mode;
    bool throughLink;
    bool saved;
  } cases[] = {
      {"read-only for all", 0444, false, false},
      {"read-only for its owner alone", 0400, false, false},
      {"a link to a read-only file", 0444, true, false},
      {"writable", 0644, false, true},
      {"writable by its owner alone", 0600, false, true},
  };
  for (const auto& c : cases) {
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    const fs::path real = m_dir / "real.xml";
    WriteWholeFile(real, "earlier content");
    ASSERT_EQ(0, ::chmod(real.c_str(), c.mode));
    const fs::path target = c.throughLink ? m_target : real;
    if (c.throughLink) fs::create_symlink(real, m_target);
    const std::vector<std::string> before = Names();

    std::wstring error;
    EXPECT_EQ(c.saved, SavePipeDataFile(store, TextFromPath(target), 16, error)) << c.name;
    EXPECT_EQ(before, Names()) << c.name;
    EXPECT_EQ(c.mode, ModeOf(real)) << c.name;
    if (c.saved) {
      EXPECT_EQ(WrittenBytes(store, 16), ReadWholeFile(real)) << c.name;
    } else {
      EXPECT_EQ(L"Failed to write to " + TextFromPath(target) + L": the file is write-protected and was left as it is.",
                error)
          << c.name;
      EXPECT_EQ("earlier content", ReadWholeFile(real)) << c.name;
    }
  }
}

// A save through a symbolic link writes the file the link names and leaves the link a link,
// also when that file does not exist yet (a dangling link, directly or through a second link).
// A link into a folder that does not exist is refused with the system's account; the link stays.
TEST_F(ProjectFileSaveFaults, SaveThroughALinkKeepsTheLink) {
  CObjectManager store;
  BuildSmallProject(store, 16);
  const struct {
    const char* name;
    bool realExists;
    bool viaSecondLink;
    bool folderExists;
  } cases[] = {
      {"a link to an existing file", true, false, true},
      {"a dangling link", false, false, true},
      {"a link to a dangling link", false, true, true},
      {"a link into a missing folder", false, false, false},
  };
  for (const auto& c : cases) {
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "data");
    const fs::path real = c.folderExists ? m_dir / "data" / "real.xml" : m_dir / "missing" / "real.xml";
    if (c.realExists) WriteWholeFile(real, "earlier content");
    if (c.viaSecondLink) {
      fs::create_symlink(fs::path("data") / "middle.xml", m_target);
      fs::create_symlink("real.xml", m_dir / "data" / "middle.xml");
    } else {
      fs::create_symlink(c.folderExists ? fs::path("data") / "real.xml" : fs::path("missing") / "real.xml", m_target);
    }

    std::wstring error;
    EXPECT_EQ(c.folderExists, SavePipeDataFile(store, TextFromPath(m_target), 16, error)) << c.name;
    EXPECT_TRUE(fs::is_symlink(m_target)) << c.name;
    if (c.folderExists) {
      EXPECT_EQ(WrittenBytes(store, 16), ReadWholeFile(real)) << c.name;
      EXPECT_EQ(WrittenBytes(store, 16), ReadWholeFile(m_target)) << c.name;
    } else {
      EXPECT_FALSE(error.empty()) << c.name;
      EXPECT_FALSE(fs::exists(m_dir / "missing")) << c.name;
    }
    // Nothing else was left in either folder: no temporary file, no file in place of a link.
    for (const auto& e : fs::directory_iterator(m_dir / "data")) {
      const std::string n = e.path().filename().string();
      EXPECT_TRUE(n == "real.xml" || n == "middle.xml") << c.name << ": " << n;
    }
  }
}

// Another user's file that this user may not write: refused by its permissions alone. (The tests
// run as the superuser; the file-system user id is switched for the check.)
TEST_F(ProjectFileSaveFaults, AnotherUsersFileIsNotReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to own a file for another user";
  WriteWholeFile(m_target, "root's content");
  ASSERT_EQ(0, ::chmod(m_target.c_str(), 0644));
  ::setfsuid(65534);
  const bool protectedFile = IsWriteProtected(m_target);
  CAtomicFile file;
  std::wstring message;
  const bool opened = file.Open(m_target, message);
  ::setfsuid(0);
  EXPECT_TRUE(protectedFile);
  EXPECT_FALSE(opened);
  EXPECT_EQ(L"the file is write-protected and was left as it is.", message);
  EXPECT_FALSE(IsWriteProtected(m_target));
  EXPECT_FALSE(IsWriteProtected(m_dir / "missing.xml"));
}

// ---- a save killed part-way ----

// The progress window of the saving child: at one record it tells the parent through the pipe
// that it is there and waits to be killed.
[[noreturn]] void StopHere(int fd) {
  const char signal = 'x';
  (void)!::write(fd, &signal, 1);
  for (;;) ::pause();
}

class CStoppingProgress : public IProgress {
 public:
  CStoppingProgress(int32_t stopAt, int fd) : m_stopAt(stopAt), m_fd(fd) {}
  void SetRange(int32_t, int32_t) override {}
  void SetPos(int32_t position) override {
    if (position == m_stopAt) StopHere(m_fd);
  }
  void SetText(const std::wstring&) override {}
  void PeekAndPump() override {}
  bool IsContinue() const override { return true; }

 private:
  int32_t m_stopAt;
  int m_fd;
};

class CStoppingInterface : public CHeadlessUserInterface {
 public:
  CStoppingInterface(int32_t stopAt, int fd) : m_stopAt(stopAt), m_fd(fd) {}
  std::unique_ptr<IProgress> CreateProgress(const std::wstring&) override {
    return std::make_unique<CStoppingProgress>(m_stopAt, m_fd);
  }

 private:
  int32_t m_stopAt;
  int m_fd;
};

// The size of the largest file the process holds open in the folder that has no name there
// (the unnamed temporary file); -1 when there is none.
off_t UnnamedFileSize(pid_t pid, const fs::path& folder) {
  off_t size = -1;
  const fs::path fds = fs::path("/proc") / std::to_string(pid) / "fd";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(fds, ec)) {
    const fs::path link = fs::read_symlink(e.path(), ec);
    if (ec || link.parent_path() != folder || link.filename().string().find(" (deleted)") == std::string::npos) continue;
    struct stat st {};
    if (::stat(e.path().c_str(), &st) == 0) size = std::max(size, st.st_size);
  }
  return size;
}

constexpr int32_t kAfterCommit = -2;

// A child process saves a large store over the target and is killed with SIGKILL: as the write
// begins, part-way and at its last record (the content already in the unnamed file), and after
// the commit. Each time the folder holds the target alone, and the target is whole: the earlier
// file before the commit, the new one after it, and the reader reads it.
TEST_F(ProjectFileSaveFaults, KilledSaveLeavesNoFileBehind) {
  CObjectManager earlier;
  BuildSmallProject(earlier, 16);
  CObjectManager large;
  constexpr int32_t kNodes = 2000;
  for (int32_t id = 1; id <= kNodes; ++id) {
    Add<CNode>(large, id)->WriteSubAttribute(L"nodename", L"人孔" + std::wstring(500, L'x') + std::to_wstring(id));
  }
  large.SetCurrentObjectId(kNodes);
  const std::string earlierBytes = WrittenBytes(earlier, 16);
  const std::string largeBytes = WrittenBytes(large, 16);

  const struct {
    const char* name;
    int32_t stopAt;     // the record at which the child stops, or kAfterCommit
    bool dataWritten;   // the unnamed file holds data when the child is killed
  } points[] = {
      {"at the first record", 0, false},
      {"part-way", kNodes / 2, true},
      {"at the last record", kNodes - 1, true},
      {"after the commit", kAfterCommit, false},
  };
  for (const auto& p : points) {
    std::wstring error;
    ASSERT_TRUE(SavePipeDataFile(earlier, TextFromPath(m_target), 16, error)) << U8(error);
    int pipeFds[2];
    ASSERT_EQ(0, ::pipe(pipeFds));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      CStoppingInterface ui(p.stopAt, pipeFds[1]);
      CUserInterfaceScope scope(ui);
      std::wstring childError;
      const bool saved = SavePipeDataFile(large, TextFromPath(m_target), 16, childError);
      if (saved && p.stopAt == kAfterCommit) StopHere(pipeFds[1]);
      ::_exit(3);  // not reached when the child stops as planned
    }
    ::close(pipeFds[1]);
    char signal = 0;
    const ssize_t got = ::read(pipeFds[0], &signal, 1);
    ::close(pipeFds[0]);
    const off_t unnamedSize = UnnamedFileSize(child, m_dir);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_EQ(1, got) << p.name << ": the child ended before its stop";
    EXPECT_TRUE(WIFSIGNALED(status)) << p.name;

    if (p.stopAt != kAfterCommit) {
      EXPECT_GE(unnamedSize, 0) << p.name << ": no unnamed file while saving";
    }
    if (p.dataWritten) {
      EXPECT_GT(unnamedSize, 0) << p.name;
    }
    EXPECT_EQ(std::vector<std::string>{"project.xml"}, Names()) << p.name;
    const bool committed = p.stopAt == kAfterCommit;
    EXPECT_TRUE(ReadWholeFile(m_target) == (committed ? largeBytes : earlierBytes)) << p.name;
    CObjectManager readBack;
    std::wstring message;
    ASSERT_TRUE(CreatePipeObjectFromFile(readBack, TextFromPath(m_target), message, false)) << p.name << U8(message);
    EXPECT_EQ(committed ? static_cast<size_t>(kNodes) : 2u, readBack.GetNodeDb().GetCount()) << p.name;
  }
}

// A file of any name the folder holds is saved, through a hidden name short enough for it in both
// forms of the temporary file, and nothing hidden is left. What a save of an ended process of this
// machine left under the shortened name is swept; a live process's file stays, and so does a name
// of the form an earlier version used (no machine in it: it can't be told from a person's file).
TEST_F(ProjectFileSaveFaults, LongNamesSaveAndTheirLeftoversAreSwept) {
  for (const std::size_t length : {200u, 220u, 255u}) {
    for (const bool named : {false, true}) {
      SCOPED_TRACE(std::to_string(length) + (named ? " named" : " unnamed"));
      for (const auto& e : fs::directory_iterator(m_dir)) fs::remove(e.path());
      const fs::path target = m_dir / std::string(length, 'n');
      CAtomicFile file;
      file.UseNamedTemporary(named);
      std::wstring message;
      ASSERT_TRUE(file.Open(target, message)) << U8(message);
      file.WriteBytes("saved");
      ASSERT_TRUE(file.Commit(message)) << U8(message);
      EXPECT_EQ("saved", ReadWholeFile(target));
      EXPECT_EQ(std::vector<std::string>{target.filename().string()}, Names());
    }
  }
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  for (const auto& e : fs::directory_iterator(m_dir)) fs::remove(e.path());
  const fs::path target = m_dir / std::string(220, 'm');
  // This process's hidden names, and the same of the ended one.
  const std::string own = HiddenSaveName(target, "abcdefghij.tmp").filename().string();
  const std::string self = "-" + std::to_string(::getpid()) + ".";
  ASSERT_NE(std::string::npos, own.find(self));
  std::string left = own;
  left.replace(own.find(self), self.size(), "-" + std::to_string(ended) + ".");
  const std::string earlier = "." + target.filename().string().substr(0, 200) + "." + std::to_string(ended) + ".abcdefghij.tmp";
  ASSERT_LE(own.size(), 255u);
  for (const std::string& name : {own, left, earlier}) WriteWholeFile(m_dir / name, "left");
  EXPECT_EQ(1, RemoveStaleHiddenFiles(target));
  std::vector<std::string> kept{own, earlier};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, Names());
}

// The lock a save holds from its check to its rename: a second save waits for it, and once the
// first has renamed its file over the path the second locks that new file, not the replaced one;
// a save that holds it past the wait leaves the second Busy; no file, or a FIFO, is nothing to
// lock, and the FIFO is never waited on.
TEST_F(ProjectFileSaveFaults, TheReplaceLockFollowsTheFileAtThePath) {
  WriteWholeFile(m_target, "old");
  CReplaceLock first;
  ASSERT_EQ(CReplaceLock::Result::Locked, first.Take(m_target, 0));
  CReplaceLock second;
  EXPECT_EQ(CReplaceLock::Result::Busy, second.Take(m_target, 50));
  EXPECT_FALSE(second.Held());
  // The first save's rename, and its end, while the second waits.
  std::thread firstSave([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    WriteWholeFile(m_dir / "new.tmp", "new");
    fs::rename(m_dir / "new.tmp", m_target);
    first.Release();
  });
  EXPECT_EQ(CReplaceLock::Result::Locked, second.Take(m_target, 10000));
  firstSave.join();
  // The file it holds is the one at the path: a third save waits for it.
  CReplaceLock third;
  EXPECT_EQ(CReplaceLock::Result::Busy, third.Take(m_target, 0));
  second.Release();
  EXPECT_EQ(CReplaceLock::Result::Locked, third.Take(m_target, 0));
  third.Release();

  EXPECT_EQ(CReplaceLock::Result::NoFile, third.Take(m_dir / "none.xml", 0));
  const fs::path fifo = m_dir / "fifo.xml";
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  EXPECT_EQ(CReplaceLock::Result::NoFile, third.Take(fifo, 0));
}

}  // namespace
}  // namespace dw::filetest
