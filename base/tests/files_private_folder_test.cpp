// Folders of the program's own: the name a library is handed stays in the folder made for it
// even when the folder's entry is swapped, the finished file replaces whatever stands at the
// output's name without following it, and nothing is left behind; the user's folder below the
// temporary folder is refused when it is not the user's own and closed.
#include "platform/files/hidden_files.h"
#include "base/files/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// What a library does with the name it is given: creates the file and writes it.
bool WriteByName(const std::string& name, const std::string& text) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

size_t EntriesIn(const fs::path& folder) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

TEST(PrivateWorkFolder, TheFileReplacesWhatStandsAtTheNameWithoutFollowingIt) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path out = dir / "out", elsewhere = dir / "elsewhere";
  fs::create_directories(out);
  fs::create_directories(elsewhere);
  const fs::path decoy = elsewhere / "mine.txt";
  dw::test::WriteWholeFile(decoy, "mine");
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
    int refusal;  // 0: the file takes the name
  } const cases[] = {
      {"nothing", nullptr, 0},
      {"an earlier file", [](const fs::path& at) { dw::test::WriteWholeFile(at, "earlier"); }, 0},
      {"a link to a file elsewhere", [&](const fs::path& at) { fs::create_symlink(decoy, at); }, 0},
      {"a dangling link", [&](const fs::path& at) { fs::create_symlink(elsewhere / "none", at); }, 0},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, 0},
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }, EISDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path target = out / "page.sfc";
    fs::remove_all(target);
    if (c.plant) c.plant(target);
    {
      dw::CPrivateWorkFolder work(target);
      ASSERT_TRUE(work.IsMade());
      EXPECT_EQ(work.FilePath().rfind("/proc/self/fd/", 0), 0u) << work.FilePath();
      EXPECT_EQ(fs::path(work.FilePath()).extension(), ".sfc");
      EXPECT_FALSE(work.HasFile());
      ASSERT_TRUE(WriteByName(work.FilePath(), "new page"));
      EXPECT_TRUE(work.HasFile());
      // The folder beside the target, the user's and closed to others.
      size_t folders = 0;
      for (const auto& entry : fs::directory_iterator(out)) {
        dw::platform::files::HiddenEntry hidden;
        if (!dw::platform::files::ParseHiddenEntry(entry.path().filename().string(), hidden) ||
            hidden.kind != dw::platform::files::HiddenKind::WorkFolder)
          continue;
        EXPECT_EQ(hidden.key, target.filename().string()) << "named for the file it is on its way to";
        ++folders;
        struct stat info {};
        ASSERT_EQ(::lstat(entry.path().c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u);
      }
      EXPECT_EQ(folders, 1u);
      EXPECT_EQ(work.MoveTo(target), c.refusal == 0);
      EXPECT_EQ(work.Error(), c.refusal);
    }
    EXPECT_EQ(dw::test::ReadWholeFile(decoy), "mine");
    EXPECT_FALSE(fs::exists(fs::symlink_status(elsewhere / "none")));
    EXPECT_EQ(EntriesIn(out), 1u) << "the work folder goes with its object";
    if (c.refusal == 0) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
      EXPECT_EQ(dw::test::ReadWholeFile(target), "new page");
    } else {
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(target)));
    }
  }
}

// The folder's own entry moved away and replaced by a link to a folder elsewhere before the
// library opens its name: the file still goes into the folder made for it, and from there to
// the target; the folder elsewhere gets nothing.
TEST(PrivateWorkFolder, TheNameHandedOverStaysInTheFolderMadeForIt) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path out = dir / "out", decoys = dir / "decoys", aside = dir / "aside";
  for (const fs::path& folder : {out, decoys, aside}) fs::create_directories(folder);
  const fs::path target = out / "book.xlsx";
  {
    dw::CPrivateWorkFolder work(target);
    ASSERT_TRUE(work.IsMade());
    for (const auto& entry : fs::directory_iterator(out)) {
      fs::rename(entry.path(), aside / entry.path().filename());
      fs::create_directory_symlink(decoys, entry.path());
    }
    ASSERT_TRUE(WriteByName(work.FilePath(), "the book"));
    EXPECT_TRUE(work.MoveTo(target));
  }
  EXPECT_TRUE(fs::is_empty(decoys));
  EXPECT_EQ(dw::test::ReadWholeFile(target), "the book");
}

TEST(PrivateWorkFolder, AFolderThatCannotBeMadeSaysWhy) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::CPrivateWorkFolder work(dir / "missing" / "x.csv");
  EXPECT_FALSE(work.IsMade());
  EXPECT_EQ(work.Error(), ENOENT);
  EXPECT_TRUE(work.FilePath().empty());
  EXPECT_FALSE(work.MoveTo(dir / "x.csv"));
}

TEST(PrivateUserFolder, MadeClosedAndRefusedWhenNotTheUsersOwnAndClosed) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::test::ScopedEnv tmp("TMPDIR", dir.string());
  const fs::path user = dir / ("drainwright-" + std::to_string(::geteuid()));
  const fs::path made = dw::PrivateUserFolder("tables");
  ASSERT_EQ(made, user / "tables");
  struct stat info {};
  ASSERT_EQ(::lstat(made.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(dw::PrivateUserFolder("tables"), made) << "found again";

  ASSERT_EQ(::chmod(made.c_str(), 0755), 0);
  EXPECT_TRUE(dw::PrivateUserFolder("tables").empty()) << "open to others";
  fs::remove_all(user);
  fs::create_directories(dir / "theirs");
  fs::create_directory_symlink(dir / "theirs", user);
  EXPECT_TRUE(dw::PrivateUserFolder("tables").empty()) << "a link";
  EXPECT_TRUE(fs::is_empty(dir / "theirs"));
}

}  // namespace
