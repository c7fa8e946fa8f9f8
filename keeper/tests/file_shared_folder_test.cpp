// Files of a folder two engineers share. A document is saved only to the file it was read from:
// a name swapped after the open for a link or another file is never written through, and the
// person's own link still is. Every writer gives a file it replaces that file's group, ACL and
// mode; a backup is never more open than its original; a new file takes the folder's rules.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/files/private_folder.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/project_writer.h"
#include "keeper/tests/file_test_support.h"
#include "platform/files/whole_file.h"
#include "test_support/file_acl.h"
#include "test_support/other_accounts.h"
#include "test_support/swapped_names.h"

namespace dw::filetest {
namespace {

using test::AclTag;
using test::Swap;
using test::SwapScene;

struct stat StatOf(const fs::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  return st;
}

// ---- the file a document was read from ----

TEST(OpenedFileSaves, ANameSwappedAfterTheOpenIsNeverWrittenThrough) {
  CEnglishScope english;
  CObjectManager store;
  BuildSmallProject(store, 16);
  for (Swap swap : test::kEverySwap) {
    SCOPED_TRACE(test::SwapText(swap));
    SwapScene scene(OutDir("swapped"), "plan.hxx");
    std::wstring error;
    ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(scene.name), 16, error)) << U8(error);
    OpenedFile opened = OpenedFile::Of(scene.name);
    ASSERT_TRUE(opened.valid);
    scene.Put(swap);
    const fs::path bak = scene.folder / "plan.bak";
    DocumentSave save;
    save.opened = &opened;
    save.backup = bak;
    EXPECT_FALSE(SavePipeDataFile(store, TextFromPath(scene.name), 16, error, save));
    EXPECT_NE(std::wstring::npos, error.find(scene.Words(swap))) << U8(error);
    EXPECT_NE(std::wstring::npos, error.find(L"plan.hxx is no longer the file that was opened")) << U8(error);
    scene.ExpectDecoyUntouched();
    scene.ExpectSwapStands(swap);
    EXPECT_FALSE(fs::exists(bak));
    // A backup of the document's file taken by itself (as the format editor does) refuses too.
    EXPECT_FALSE(CopyFileReplacing(scene.name, bak, error, CopyAs::Backup, &opened));
    EXPECT_NE(std::wstring::npos, error.find(scene.Words(swap))) << U8(error);
    EXPECT_FALSE(fs::exists(bak));
    scene.ExpectDecoyUntouched();
  }
}

TEST(OpenedFileSaves, ThePersonsOwnLinkIsSavedThroughAndEachSaveExpectsTheFileItWrote) {
  CEnglishScope english;
  CObjectManager store;
  BuildSmallProject(store, 16);
  SwapScene scene(OutDir("own-link"), "plan.hxx");
  std::wstring error;
  ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(scene.name), 16, error)) << U8(error);
  const fs::path real = scene.MakeOwnLink("real.hxx");
  ::chmod(real.c_str(), 0600);
  const std::string before = ReadWholeFile(real);
  WriteWholeFile(real, before + "\n");  // told apart from what the save writes
  OpenedFile opened = OpenedFile::Of(scene.name);
  ASSERT_TRUE(opened.valid);
  EXPECT_TRUE(opened.throughLink);
  DocumentSave save;
  save.opened = &opened;
  save.backup = scene.folder / "plan.bak";
  // Twice: the second save expects the file the first one wrote, not the one read.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(scene.name), 16, error, save)) << U8(error);
    struct stat st {};
    ASSERT_EQ(0, ::lstat(scene.name.c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(before, ReadWholeFile(real));
    EXPECT_EQ(0600u, StatOf(real).st_mode & 07777);
    // The backup beside the name holds the file read, no more open than it.
    EXPECT_EQ(round == 0 ? before + "\n" : before, ReadWholeFile(save.backup));
    EXPECT_EQ(0600u, StatOf(save.backup).st_mode & 07777);
  }
  // The person's link now leads elsewhere (moved by someone else): no longer the opened file.
  const fs::path moved = scene.privateFolder / "moved.hxx";
  fs::rename(real, moved);
  fs::remove(scene.name);
  fs::create_symlink(scene.decoy, scene.name);
  EXPECT_FALSE(SavePipeDataFile(store, TextFromPath(scene.name), 16, error, save));
  EXPECT_NE(std::wstring::npos, error.find(TextFromPath(scene.decoy))) << U8(error);
  EXPECT_EQ(scene.decoyBytes, ReadWholeFile(scene.decoy));
}

// ---- the rules a written file keeps ----

// Who writes and who else reads in the table below: two accounts where the test runs as root,
// else the person alone (a secondary group of theirs standing in for the shared one).
struct Sharing {
  std::optional<test::AccountPair> accounts;
  gid_t group = 0;      // the shared group, not the saver's primary one
  uid_t other = 54321;  // the user a named ACL entry is for
  bool Run(const std::function<bool()>& step) const {
    return accounts ? test::AsAccountInChild(accounts->first, step) : step();
  }
  bool OtherReads(const fs::path& file) const {
    if (!accounts) return true;
    return test::AsAccountInChild(accounts->second, [&] {
      const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      return fd >= 0;
    });
  }
  // The file the saver's own, of its primary group.
  void Own(const fs::path& path) const {
    if (accounts) EXPECT_EQ(0, ::chown(path.c_str(), accounts->first.uid, accounts->first.gid));
  }
};

std::optional<Sharing> MakeSharing(std::string& why) {
  Sharing sharing;
  sharing.accounts = test::SharedAccounts(&why);
  if (sharing.accounts) {
    sharing.group = sharing.accounts->sharedGid;
    sharing.other = sharing.accounts->second.uid;
    return sharing;
  }
  const std::optional<gid_t> secondary = test::SecondaryGroup();
  if (!secondary) {
    why += "; and the account has no secondary group";
    return std::nullopt;
  }
  sharing.group = *secondary;
  return sharing;
}

// A writer of the one way, replacing the file at `target` (or making it).
struct RulesWriter {
  const char* what;
  // Writes new bytes at the name; true when written and `kept` is as told (what the saved file
  // could not keep, where the writer tells it).
  std::function<bool(const fs::path& target, bool& whole)> write;
};

std::vector<RulesWriter> Writers() {
  auto atomic = [](CAtomicFile::AtName atName) {
    return [atName](const fs::path& target, bool& whole) {
      CAtomicFile file;
      std::wstring message;
      if (!file.Open(target, message, atName)) return false;
      file.WriteBytes("new bytes\n");
      if (!file.Commit(message)) return false;
      whole = file.RulesNotKept().empty();
      return true;
    };
  };
  return {
      {"a document's save", atomic(CAtomicFile::AtName::FollowLink)},
      {"an output at its name", atomic(CAtomicFile::AtName::Replace)},
      {"a whole file", [](const fs::path& target, bool&) {
         return platform::files::ReplaceWholeFile(target, "new bytes\n") == 0;
       }},
      {"a library's file moved into place", [](const fs::path& target, bool&) {
         CPrivateWorkFolder work(target);
         if (!work.IsMade()) return false;
         std::FILE* out = std::fopen(work.FilePath().c_str(), "wb");
         if (out == nullptr) return false;
         const bool written = std::fputs("new bytes\n", out) >= 0;
         return std::fclose(out) == 0 && written && work.MoveTo(target);
       }},
      {"a log", [](const fs::path& target, bool&) {
         std::FILE* log = platform::files::OpenNewFileAt(target);
         if (log == nullptr) return false;
         const bool written = std::fputs("new bytes\n", log) >= 0;
         return std::fclose(log) == 0 && written;
       }},
  };
}

enum class Original { Private0600, NamedUserAcl, SharedGroup, NoneInSetgidFolder, NoneWithDefaultAcl };

const char* OriginalText(Original o) {
  switch (o) {
    case Original::Private0600: return "a 0600 original";
    case Original::NamedUserAcl: return "an original with a named-user ACL entry";
    case Original::SharedGroup: return "an original of the shared group in a plain 0775 folder";
    case Original::NoneInSetgidFolder: return "a new file in a setgid folder";
    case Original::NoneWithDefaultAcl: return "a new file in a folder with a default ACL";
  }
  return "?";
}

TEST(SharedFolderRules, EveryWriterKeepsTheReplacedFilesRulesAndANewFileTakesTheFolders) {
  std::string why;
  const std::optional<Sharing> sharing = MakeSharing(why);
  if (!sharing) GTEST_SKIP() << why;
  const fs::path root = OutDir("rules");
  ::chmod(root.c_str(), 0755);
  if (!test::AclsWork(root)) GTEST_SKIP() << "the file system of " << root << " keeps no ACLs";
  int round = 0;
  for (const RulesWriter& writer : Writers()) {
    for (Original original : {Original::Private0600, Original::NamedUserAcl, Original::SharedGroup,
                              Original::NoneInSetgidFolder, Original::NoneWithDefaultAcl}) {
      SCOPED_TRACE(std::string(writer.what) + ", " + OriginalText(original));
      const fs::path folder = root / std::to_string(round++);
      fs::create_directories(folder);
      const unsigned folderMode = original == Original::NoneInSetgidFolder ? 02775 : 0775;
      ASSERT_EQ(0, ::chown(folder.c_str(), sharing->accounts ? sharing->accounts->first.uid : ::getuid(),
                           original == Original::SharedGroup ? ::getegid() : sharing->group));
      ASSERT_EQ(0, ::chmod(folder.c_str(), folderMode));
      if (original == Original::NoneWithDefaultAcl)
        ASSERT_TRUE(test::SetDefaultAcl(folder, {{AclTag::NamedUser, 6, sharing->other}}, 0770));
      const fs::path target = folder / "plan.hxx";
      const bool replaces = original == Original::Private0600 || original == Original::NamedUserAcl ||
                            original == Original::SharedGroup;
      if (replaces) {
        WriteWholeFile(target, "old bytes\n");
        sharing->Own(target);
        if (original == Original::Private0600) ASSERT_EQ(0, ::chmod(target.c_str(), 0600));
        if (original == Original::SharedGroup) {
          ASSERT_EQ(0, ::chown(target.c_str(), static_cast<uid_t>(-1), sharing->group));
          ASSERT_EQ(0, ::chmod(target.c_str(), 0664));
        }
        if (original == Original::NamedUserAcl) {
          ASSERT_EQ(0, ::chmod(target.c_str(), 0600));
          ASSERT_TRUE(test::SetAcl(target, {{AclTag::NamedUser, 6, sharing->other}}, 0660));
        }
      }
      const struct stat before = StatOf(target);
      bool whole = true;
      ASSERT_TRUE(sharing->Run([&] { return writer.write(target, whole) && whole; }));
      const struct stat after = StatOf(target);
      EXPECT_EQ("new bytes\n", ReadWholeFile(target));
      switch (original) {
        case Original::Private0600:
          EXPECT_EQ(0600u, after.st_mode & 07777);
          EXPECT_TRUE(test::AclOf(target).empty());
          break;
        case Original::NamedUserAcl:
          EXPECT_EQ(before.st_mode & 07777, after.st_mode & 07777);
          EXPECT_EQ(6, test::NamedUserAccess(target, sharing->other));
          EXPECT_TRUE(sharing->OtherReads(target));
          break;
        case Original::SharedGroup:
          EXPECT_EQ(sharing->group, after.st_gid);
          EXPECT_EQ(0664u, after.st_mode & 07777);
          EXPECT_TRUE(sharing->OtherReads(target));
          break;
        case Original::NoneInSetgidFolder:
          EXPECT_EQ(sharing->group, after.st_gid);
          EXPECT_TRUE(sharing->OtherReads(target));
          break;
        case Original::NoneWithDefaultAcl:
          EXPECT_EQ(6, test::NamedUserAccess(target, sharing->other));
          break;
      }
      if (sharing->accounts) EXPECT_EQ(sharing->accounts->first.uid, after.st_uid);
    }
  }
}

// A backup copy (the ".bak" of a save, a timed backup, a settings backup) of each kind of
// original: the same mode, group and ACL, never more open; one whose group the saver cannot give
// is closed to its group.
TEST(SharedFolderRules, ABackupIsNeverMoreOpenThanItsOriginal) {
  std::string why;
  const std::optional<Sharing> sharing = MakeSharing(why);
  if (!sharing) GTEST_SKIP() << why;
  const fs::path root = OutDir("backups");
  ::chmod(root.c_str(), 0755);
  if (!test::AclsWork(root)) GTEST_SKIP() << "the file system of " << root << " keeps no ACLs";
  struct Case {
    const char* what;
    unsigned mode;
    bool acl;
    bool sharedGroup;
    bool foreignGroup;  // a group the saver is not in (only root can make such a file of theirs)
    unsigned expectedMode;
  };
  const std::vector<Case> cases = {
      {"a 0600 original", 0600, false, false, false, 0600},
      {"a named-user ACL entry", 0600, true, false, false, 0660},
      {"the shared group", 0640, false, true, false, 0640},
      {"a group the saver is not in", 0640, false, false, true, 0600},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.foreignGroup && !sharing->accounts) continue;
    const fs::path folder = root / std::to_string(round++);
    fs::create_directories(folder);
    // A setgid folder with a default ACL of its own: the copy must not take the folder's rules.
    ASSERT_EQ(0, ::chown(folder.c_str(), sharing->accounts ? sharing->accounts->first.uid : ::getuid(), sharing->group));
    ASSERT_EQ(0, ::chmod(folder.c_str(), 02777));
    ASSERT_TRUE(test::SetDefaultAcl(folder, {{AclTag::NamedUser, 7, sharing->other + 1}}, 0777));
    const fs::path original = folder / "plan.hxx";
    WriteWholeFile(original, "the bytes read\n");
    sharing->Own(original);
    if (c.sharedGroup) ASSERT_EQ(0, ::chown(original.c_str(), static_cast<uid_t>(-1), sharing->group));
    if (c.foreignGroup) ASSERT_EQ(0, ::chown(original.c_str(), static_cast<uid_t>(-1), 0));
    if (!c.sharedGroup && !c.foreignGroup)
      ASSERT_EQ(0, ::chown(original.c_str(), static_cast<uid_t>(-1),
                           sharing->accounts ? sharing->accounts->first.gid : ::getegid()));
    // Made in the folder, it took the folder's default ACL: the original has only its own.
    ::removexattr(original.c_str(), test::kAccessAclName);
    ASSERT_EQ(0, ::chmod(original.c_str(), c.mode));
    if (c.acl) ASSERT_TRUE(test::SetAcl(original, {{AclTag::NamedUser, 6, sharing->other}}, 0660));
    const fs::path bak = folder / "plan.bak";
    ASSERT_TRUE(sharing->Run([&] {
      std::wstring message;
      return CopyFileReplacing(original, bak, message);
    }));
    EXPECT_EQ("the bytes read\n", ReadWholeFile(bak));
    const struct stat o = StatOf(original);
    const struct stat b = StatOf(bak);
    EXPECT_EQ(c.expectedMode, b.st_mode & 07777);
    EXPECT_EQ(0u, (b.st_mode & 07777) & ~(o.st_mode & 07777)) << "the backup is more open than its original";
    if (!c.foreignGroup) EXPECT_EQ(o.st_gid, b.st_gid);
    // The folder's default entry is not the copy's; the original's named entry is.
    EXPECT_EQ(-1, test::NamedUserAccess(bak, sharing->other + 1));
    EXPECT_EQ(c.acl ? 6 : -1, test::NamedUserAccess(bak, sharing->other));
  }
}

// A save that cannot give the new file the replaced one's group says so; the file is saved.
TEST(SharedFolderRules, ASaveThatCannotKeepTheGroupSaysSo) {
  std::string why;
  const std::optional<Sharing> sharing = MakeSharing(why);
  if (!sharing || !sharing->accounts) GTEST_SKIP() << "a file of a group its owner is not in needs root; " << why;
  CEnglishScope english;
  const fs::path folder = OutDir("group-lost");
  ::chmod(folder.c_str(), 0755);
  const fs::path shared = folder / "shared";
  ASSERT_TRUE(test::MakeSharedFolder(shared, sharing->accounts->first.uid, sharing->group, 0775));
  const fs::path target = shared / "plan.hxx";
  WriteWholeFile(target, "old\n");
  ASSERT_EQ(0, ::chown(target.c_str(), sharing->accounts->first.uid, 0));
  ASSERT_EQ(0, ::chmod(target.c_str(), 0664));
  const fs::path told = shared / "told.txt";
  ASSERT_TRUE(sharing->Run([&] {
    CAtomicFile file;
    std::wstring message;
    if (!file.Open(target, message, CAtomicFile::AtName::FollowLink)) return false;
    file.WriteBytes("new\n");
    if (!file.Commit(message)) return false;
    std::FILE* out = std::fopen(told.c_str(), "w");
    if (out == nullptr) return false;
    std::fputs(U8(file.RulesNotKept()).c_str(), out);
    return std::fclose(out) == 0;
  }));
  EXPECT_EQ("new\n", ReadWholeFile(target));
  // The new file is the saver's group's: that group gets nothing the old one's group had.
  EXPECT_EQ(0604u, StatOf(target).st_mode & 07777);
  const std::string text = ReadWholeFile(told);
  EXPECT_NE(std::string::npos, text.find("plan.hxx was saved, but could not keep every rule of the file it replaced: the "
                                         "group root could not be given to the new file (Operation not permitted), so the "
                                         "new file's group has no access to it."))
      << text;
}

}  // namespace
}  // namespace dw::filetest
