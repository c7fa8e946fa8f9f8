// A document's save into a folder others share, with the file system failing it at its steps and
// other programs writing the same file: the new file never ends more open than the one it
// replaces, and the save names the rule it could not keep, in the desktop's language; the check
// before a save sees another program's rewrite however close in time and size, asked of the open
// file (a network client's cached status by name would not see it); the question is asked and a
// No keeps the other's file; a backup holds the bytes that were read, whatever stands at the name.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "keeper/files/atomic_file.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/file_stamp.h"
#include "keeper/files/project_writer.h"
#include "keeper/tests/file_test_support.h"
#include "test_support/file_acl.h"
#include "test_support/file_call_faults.h"
#include "test_support/other_accounts.h"
#include "platform/files/whole_file.h"

namespace dw::filetest {
namespace {

using test::AclTag;

struct stat StatAt(const fs::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  return st;
}

// A project saved at `target`, opened as a document is.
void WriteProjectAt(CObjectManager& store, const fs::path& target) {
  std::wstring error;
  ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(target), 16, error)) << U8(error);
}

// The saves' files are judged as another account of the folder would meet them.
constexpr uid_t kOtherUser = 54321;
constexpr gid_t kOtherGroup = 100;  // a group the new file does not get without fchown

// ---- the replaced file's rules at a failing step ----

enum class RulesOriginal { Private0600, WithAcl };

struct RuleFault {
  const char* what;
  RulesOriginal original;
  long call;
  int error;
  bool folderOnly;     // only the call on the folder's descriptor fails
  const char* told;    // what the save says (nullptr: nothing; the rule was kept another way)
  bool replaces;       // the new file takes the name
};

// The save of a document over `target` with `fault`: "saved" or "refused", then the message and the
// notices, in the child the fault runs in.
test::FaultRun SaveWithFault(CObjectManager& store, const fs::path& target, const test::CallFault& fault) {
  return test::RunWithFailingCall(
      [&] {
        // The usual umask: a new file is made open to the group and others until given its mode.
        ::umask(022);
        OpenedFile opened = OpenedFile::Of(target);
        StringArray notices;
        DocumentSave save;
        save.opened = &opened;
        save.notices = &notices;
        std::wstring error;
        std::string said = SavePipeDataFile(store, TextFromPath(target), 16, error, save) ? "saved\n" : "refused\n";
        said += U8(error);
        for (const std::wstring& notice : notices) said += "\n" + U8(notice);
        return said;
      },
      fault);
}

TEST(SaveRulesFaults, ANewFileNeverEndsMoreOpenThanTheOneItReplacesAndTheSaveNamesTheRuleItCouldNotKeep) {
  CEnglishScope english;
  CObjectManager store;
  BuildSmallProject(store, 16);
  const fs::path root = OutDir("rules-faults");
  const bool acls = test::AclsWork(root);
  const std::vector<RuleFault> faults = {
      {"fchmod fails (EIO)", RulesOriginal::Private0600, SYS_fchmod, EIO, false,
       "the mode 0600 could not be given to the new file (Input/output error), which has the mode 0644; the new "
       "file's mode 0644 would be more open than the 0600 it may have, so it did not replace the file",
       false},
      {"fchmod fails (EPERM)", RulesOriginal::Private0600, SYS_fchmod, EPERM, false, "the mode 0600 could not be given",
       false},
      // The ACL holds the mode's bits: given, the file is as closed as the original whatever fchmod does.
      {"fchmod fails (EIO)", RulesOriginal::WithAcl, SYS_fchmod, EIO, false, nullptr, true},
      {"fchown fails", RulesOriginal::Private0600, SYS_fchown, EPERM, false,
       "plan.hxx was saved, but could not keep every rule of the file it replaced: the group users could not be "
       "given to the new file (Operation not permitted), so the new file's group has no access to it.",
       true},
      {"fchown fails", RulesOriginal::WithAcl, SYS_fchown, EPERM, false, "the group users could not be given", true},
      {"fsetxattr fails", RulesOriginal::WithAcl, SYS_fsetxattr, EIO, false,
       "the access ACL could not be given to the new file (Input/output error), so only its owner may use it", true},
      {"the folder's fsync fails", RulesOriginal::Private0600, SYS_fsync, EIO, true,
       "could not be written to the disk (Input/output error): after a crash or a power cut the earlier file may "
       "stand there again",
       true},
      {"the folder's fsync fails", RulesOriginal::WithAcl, SYS_fsync, EIO, true,
       "could not be written to the disk (Input/output error)", true},
  };
  int round = 0;
  for (const RuleFault& f : faults) {
    SCOPED_TRACE(std::string(f.what) + (f.original == RulesOriginal::WithAcl ? ", an original with an ACL" : ", a 0600 original"));
    if (f.original == RulesOriginal::WithAcl && !acls) continue;
    const fs::path folder = root / std::to_string(round++);
    fs::create_directories(folder);
    const fs::path target = folder / "plan.hxx";
    WriteProjectAt(store, target);
    ASSERT_EQ(0, ::chown(target.c_str(), static_cast<uid_t>(-1), kOtherGroup));
    ASSERT_EQ(0, ::chmod(target.c_str(), 0600));
    if (f.original == RulesOriginal::WithAcl) ASSERT_TRUE(test::SetAcl(target, {{AclTag::NamedUser, 6, kOtherUser}}, 0660));
    const std::string bytesBefore = ReadWholeFile(target);
    const struct stat before = StatAt(target);
    const int namedBefore = test::NamedUserAccess(target, kOtherUser);

    test::CallFault fault{f.call, f.error, nullptr};
    if (f.folderOnly) fault.picks = test::OnFolderDescriptor;
    const test::FaultRun run = SaveWithFault(store, target, fault);
    if (!run.traced) GTEST_SKIP() << "this system does not let a process trace its child";
    ASSERT_TRUE(run.ended) << run.said;
    ASSERT_GE(run.failed, 1) << "the call was never made";

    const struct stat after = StatAt(target);
    EXPECT_EQ(0u, (after.st_mode & 0777u) & ~(before.st_mode & 0777u)) << "more open than the file it replaced";
    if (after.st_gid != before.st_gid) EXPECT_EQ(0u, after.st_mode & 070u) << "the saver's group got access";
    EXPECT_LE(test::NamedUserAccess(target, kOtherUser), namedBefore);
    EXPECT_EQ(f.replaces, run.said.rfind("saved\n", 0) == 0) << run.said;
    if (!f.replaces) EXPECT_TRUE(bytesBefore == ReadWholeFile(target)) << "the file was replaced";
    if (f.told != nullptr) {
      EXPECT_NE(std::string::npos, run.said.find(f.told)) << run.said;
    } else {
      EXPECT_EQ("saved\n", run.said);
    }
    // Nothing of the save is left beside the file.
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_EQ("plan.hxx", entry.path().filename().string()) << "left behind: " << entry.path();
  }
}

// The rule's words are the desktop's language's, the group's name and the system's reason set in.
TEST(SaveRulesFaults, TheRuleNotKeptIsToldInTheDesktopsLanguageOnly) {
  CObjectManager store;
  BuildSmallProject(store, 16);
  const fs::path folder = OutDir("rules-japanese");
  const fs::path target = folder / "plan.hxx";
  WriteProjectAt(store, target);
  ASSERT_EQ(0, ::chown(target.c_str(), static_cast<uid_t>(-1), kOtherGroup));
  const Language previous = GetUiLanguage();
  SetUiLanguage(Language::Japanese);
  const test::FaultRun run = SaveWithFault(store, target, {SYS_fchown, EPERM, nullptr});
  SetUiLanguage(previous);
  if (!run.traced) GTEST_SKIP() << "this system does not let a process trace its child";
  EXPECT_NE(std::string::npos, run.said.find("plan.hxx は保存しましたが、置き換えたファイルの決まりを一部引き継げませんでした: "
                                             "グループ users を付けられなかったため"))
      << run.said;
  for (const char* english : {"the group", "could not", "of the file it replaced", "was saved"})
    EXPECT_EQ(std::string::npos, run.said.find(english)) << english << " in " << run.said;
}

// ---- the stamp a save compares ----

// Another program's rewrite that leaves the size and (to the second, or wholly) the modification
// time as they were is still a change; the file untouched is not.
TEST(FileStampChecks, ARewriteOfTheSameSizeWithinTheSameSecondIsAChange) {
  const fs::path folder = OutDir("stamp-rewrites");
  const fs::path file = folder / "plan.hxx";
  struct Case {
    const char* what;
    std::function<void()> rewrite;
    bool changed;
  };
  auto keepTimes = [&](const std::function<void()>& write, bool sameNanoseconds) {
    return [=] {
      const struct stat was = StatAt(file);
      write();
      struct timespec times[2] = {was.st_atim, was.st_mtim};
      if (!sameNanoseconds) times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
      ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    };
  };
  auto inPlace = [&] {
    const int fd = ::open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(3, ::pwrite(fd, "XYZ", 3, 0));
    ::close(fd);
  };
  auto renamedOver = [&] {
    WriteWholeFile(folder / "other.tmp", "XYZdefgh\n");
    fs::rename(folder / "other.tmp", file);
  };
  const Case cases[] = {
      {"nothing done", [] {}, false},
      {"rewritten in place, its time a nanosecond on", keepTimes(inPlace, false), true},
      {"rewritten in place, its time put back (the change time tells)", keepTimes(inPlace, true), true},
      {"another file renamed over it with the same size and time", keepTimes(renamedOver, true), true},
      {"its time alone touched", keepTimes([] {}, false), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteWholeFile(file, "abcdefgh\n");
    const FileStamp read = FileStamp::Of(file);
    ASSERT_TRUE(read.valid);
    c.rewrite();
    EXPECT_EQ(c.changed, FileStamp::Of(file) != read);
  }
  EXPECT_FALSE(FileStamp::Of(folder).valid) << "a folder has no stamp";
  EXPECT_FALSE(FileStamp::Of(folder / "missing").valid);
}

// A network client answers a status asked by name from its cache; the stamp is had from a new
// open of the file asked with a forced sync. Every status by name (the cached answer) failing,
// and then every status without the forced sync failing, the stamp is still had and right.
TEST(FileStampChecks, TheStampIsAskedOfTheOpenedFileWithAForcedSync) {
  const fs::path file = OutDir("stamp-revalidated") / "plan.hxx";
  WriteWholeFile(file, "abcdefgh\n");
  const FileStamp expected = FileStamp::Of(file);
  ASSERT_TRUE(expected.valid);
  auto stampSaid = [&] {
    const FileStamp stamp = FileStamp::Of(file);
    return stamp.valid && stamp == expected ? std::string("right") : std::string("wrong");
  };
  struct Case {
    const char* what;
    test::CallFault fault;
  };
  const Case cases[] = {
      {"a status by name", {SYS_newfstatat, EIO, [](pid_t, const user_regs_struct& regs) {
         return (regs.r10 & AT_EMPTY_PATH) == 0;
       }}},
      {"an old-style status by name", {SYS_stat, EIO, nullptr}},
      {"a statx by name", {SYS_statx, EIO, [](pid_t, const user_regs_struct& regs) {
         return (regs.rdx & AT_EMPTY_PATH) == 0;
       }}},
      {"a statx without the forced sync", {SYS_statx, EIO, [](pid_t, const user_regs_struct& regs) {
         return (regs.rdx & AT_STATX_SYNC_TYPE) != AT_STATX_FORCE_SYNC;
       }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::FaultRun run = test::RunWithFailingCall(stampSaid, c.fault);
    if (!run.traced) GTEST_SKIP() << "this system does not let a process trace its child";
    EXPECT_EQ("right", run.said);
  }
}

// ---- another program's save of a document's file ----

// Each of another program's writes of the file since the document read it is asked about before
// the save writes; No leaves the other's file as it stands, Yes saves over it. The question is
// the one DrainWright asks.
TEST(DocumentChangeCheck, AnotherProgramsSaveOfTheFileIsAskedAboutAndNothingOfItLostWithoutAYes) {
  CEnglishScope english;
  CObjectManager store;
  BuildSmallProject(store, 16);
  const fs::path folder = OutDir("change-check");
  const fs::path target = folder / "plan.hxx";
  struct Case {
    const char* what;
    std::function<void()> other;
    bool asked;
  };
  auto sameSizeSameTime = [&](const std::function<void(const std::string&)> write) {
    return [=] {
      const struct stat was = StatAt(target);
      std::string bytes = ReadWholeFile(target);
      bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'x' ? 'y' : 'x';
      write(bytes);
      struct timespec times[2] = {was.st_atim, was.st_mtim};
      ::utimensat(AT_FDCWD, target.c_str(), times, 0);
    };
  };
  const Case cases[] = {
      {"nobody else wrote it", [] {}, false},
      {"another program rewrote it in place (the same size, its time put back)", sameSizeSameTime([&](const std::string& b) {
         const int fd = ::open(target.c_str(), O_WRONLY);
         ::pwrite(fd, b.data(), b.size(), 0);
         ::close(fd);
       }),
       true},
      {"another program's save renamed its file over it", sameSizeSameTime([&](const std::string& b) {
         WriteWholeFile(folder / ".other.tmp", b);
         fs::rename(folder / ".other.tmp", target);
       }),
       true},
  };
  for (const Case& c : cases) {
    for (const bool yes : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (yes ? ", answered Yes" : ", answered No"));
      fs::remove_all(folder);
      fs::create_directories(folder);
      WriteProjectAt(store, target);
      OpenedFile opened = OpenedFile::Of(target);
      c.other();
      const std::string others = ReadWholeFile(target);
      std::vector<std::wstring> asked;
      DocumentSave save;
      save.opened = &opened;
      save.confirm = [&](const std::wstring& question) {
        asked.push_back(question);
        return yes;
      };
      std::wstring error;
      const bool saved = SavePipeDataFile(store, TextFromPath(target), 16, error, save);
      if (!c.asked) {
        EXPECT_TRUE(asked.empty());
        EXPECT_TRUE(saved) << U8(error);
        continue;
      }
      ASSERT_EQ(1u, asked.size());
      EXPECT_EQ(target.string() +
                    " has been changed by another program since it was read. Overwriting it loses those changes. "
                    "Overwrite it?",
                U8(asked[0]));
      EXPECT_EQ(yes, saved);
      if (!yes) {
        EXPECT_TRUE(error.empty()) << U8(error);
        EXPECT_TRUE(others == ReadWholeFile(target)) << "the other program's save was lost";
      } else {
        EXPECT_TRUE(WrittenBytes(store, 16) == ReadWholeFile(target)) << "not saved over";
        // The file saved is the document's now: the next save asks nothing.
        asked.clear();
        EXPECT_TRUE(SavePipeDataFile(store, TextFromPath(target), 16, error, save)) << U8(error);
        EXPECT_TRUE(asked.empty());
      }
    }
  }
}

// A file put at the document's name after the read (on a share whose server follows links, a
// link planted there shows as the file it names: here that very file is given the name), the
// person asked and saving over it: the backup holds the bytes that were read, with their rules,
// never the file standing there, which stays as it was under its own name.
TEST(DocumentBackup, TheBackupHoldsTheBytesReadNeverTheFileStandingAtTheName) {
  CEnglishScope english;
  CObjectManager store;
  BuildSmallProject(store, 16);
  const fs::path share = OutDir("held-backup");
  const fs::path own = OutDir("held-backup-private");
  const fs::path target = share / "plan.hxx";
  const fs::path bak = share / "plan.bak";
  WriteProjectAt(store, target);
  ::chmod(target.c_str(), 0664);
  const std::string read = ReadWholeFile(target);
  OpenedFile opened = OpenedFile::Of(target);
  const fs::path secret = own / "salaries.txt";
  WriteWholeFile(secret, "the private file's bytes\n");
  ::chmod(secret.c_str(), 0600);
  fs::create_hard_link(secret, share / ".planted");
  fs::rename(share / ".planted", target);

  int asked = 0;
  DocumentSave save;
  save.opened = &opened;
  save.backup = bak;
  save.confirm = [&](const std::wstring&) { return ++asked > 0; };
  std::wstring error;
  ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(target), 16, error, save)) << U8(error);
  EXPECT_EQ(1, asked);
  EXPECT_TRUE(read == ReadWholeFile(bak)) << "the backup holds " << ReadWholeFile(bak).substr(0, 40);
  EXPECT_EQ(0664u, StatAt(bak).st_mode & 07777);
  EXPECT_NE(StatAt(secret).st_ino, StatAt(bak).st_ino);
  EXPECT_EQ("the private file's bytes\n", ReadWholeFile(secret));
  EXPECT_EQ(0600u, StatAt(secret).st_mode & 07777);
  EXPECT_TRUE(WrittenBytes(store, 16) == ReadWholeFile(target)) << "not saved";
}

// ---- a project the other engineer may not read ----

// The other engineer opening a project whose mode keeps them out is told whose it is and what of
// its mode keeps them out, not only the system's "Permission denied": one saved 0600 (the group
// kept out as well), one of a group the reader is not in.
TEST(ReadRefusals, AFileTheModeKeepsFromTheReaderNamesItsOwnerAndWhatKeepsThemOut) {
  std::string why;
  const std::optional<test::AccountPair> accounts = test::SharedAccounts(&why);
  if (!accounts) GTEST_SKIP() << "two accounts: " << why;
  CEnglishScope english;
  CObjectManager store;
  BuildSmallProject(store, 16);
  const fs::path folder = OutDir("read-refusals");
  ::chmod(folder.c_str(), 0755);
  struct Case {
    const char* what;
    unsigned mode;
    gid_t group;
    std::string told;
  };
  const std::string owner = accounts->first.name;
  const Case cases[] = {
      {"saved 0600", 0600, accounts->sharedGid,
       "belongs to the account " + owner + ", and its mode 0600 keeps its group (" + accounts->sharedGroup +
           ") and every other account out. Ask " + owner + " to let the group read it."},
      {"0640 of the owner's own group", 0640, accounts->first.gid,
       "belongs to the account " + owner + " and the group " + owner + ", and its mode 0640 lets only them read it; "
       "this account is not in the group " + owner + "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path project = folder / (std::to_string(c.mode) + ".hxx");
    WriteProjectAt(store, project);
    ASSERT_EQ(0, ::chown(project.c_str(), accounts->first.uid, c.group));
    ASSERT_EQ(0, ::chmod(project.c_str(), c.mode));
    // Where the reader writes down what it was told: a folder it may write.
    const fs::path told = OutDir("read-refusals-told") / "told.txt";
    ::chmod(told.parent_path().c_str(), 0777);
    ASSERT_TRUE(test::AsAccountInChild(accounts->second, [&] {
      CObjectManager read;
      std::wstring message;
      if (CreatePipeObjectFromFile(read, TextFromPath(project), message, false)) return false;
      return platform::files::ReplaceWholeFile(told, U8(message)) == 0;
    }));
    const std::string message = ReadWholeFile(told);
    EXPECT_NE(std::string::npos, message.find("Permission denied")) << message;
    EXPECT_NE(std::string::npos, message.find(project.string() + " " + c.told)) << message;
  }
}

}  // namespace
}  // namespace dw::filetest
