// One project opened by two DrainWrights: the first holds it (a lock file beside it names the
// holder); the second, opening it through a link from another folder, is told who holds it and
// offered read-only (whose title says so and whose Save over the file is refused) or a copy
// (whose Save asks for a new name). A save over the project after another program changed its
// file asks first: No keeps the other program's file, Yes saves and keeps it as the backup.
// Whatever other than a lock file stands at the lock's name (a link to a file of the person's,
// a dangling link, a named pipe), and a folder that takes no lock, is told, and the project
// opens read-only or as a copy; nothing is written through the link, and a pipe never holds
// the program up. Names of any length the file system holds are locked. Nothing is lost
// without a word.
#include <sys/stat.h>

#include <algorithm>

#include "base/files/path_text.h"
#include "keeper/files/project_lock.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "test_support/account_work.h"
#include "test_support/file_acl.h"
// The driver after the store's headers (it takes X's names away).
#include "test_support/journey.h"
#include "test_support/other_accounts.h"
#include "test_support/own_windows.h"

namespace shared_project_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

fs::path Fixture() { return fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx"; }

// A message box of the program.
ShownWindow WaitForBox(Journey& j, std::chrono::milliseconds limit) {
  return dw::test::WaitForOwnBox(j, "DrainWright", limit);
}

// The box's text through its Ctrl+C, asked again while the box still shows and nothing came.
std::string BoxText(Journey& j, const ShownWindow& box) {
  std::string text;
  for (int attempt = 0; attempt < 3 && text.empty() && j.Refresh(box); ++attempt) text = j.MessageBoxText(box);
  return text;
}

// Save through its shortcut, until a box answers it: a window that has only just been mapped
// may not take the keys yet.
ShownWindow SaveUntilAsked(Journey& j, const ShownWindow& main) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    j.Focus(main);
    j.Keys("ctrl+s");
    if (const ShownWindow box = WaitForBox(j, 8s)) return box;
  }
  return {};
}

// The lock's question: its text through Ctrl+C, which names what it asks and its commands; the
// command chosen by the keyboard (the default, Open Read-Only, takes Return; the next one, Open
// a Copy, Tab and Return).
const char* const kReadOnly = "Return";
const char* const kCopy = "Tab Return";

// Whether the project read from the file is whole (an independent read through the store).
bool ReadsBack(const fs::path& file) {
  CObjectManager store;
  std::wstring error;
  return dw::CreatePipeObjectFromFile(store, dw::TextFromPath(file), error, false) && store.GetProjectObjectOriginal() != nullptr;
}

// A copy's Save (Ctrl+S) asks for a name: the name typed into the save dialog's name field (it
// opens with the field focused) once it has filled. True once the file is written.
bool SaveCopyAs(Journey& j, const ShownWindow& main, const fs::path& copy) {
  ShownWindow chooser;
  for (int attempt = 0; attempt < 4 && !chooser; ++attempt) {
    j.Focus(main);
    j.Keys("ctrl+s");
    chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.title != main.title && dw::test::OwnsWindow(j, w); }, 8s);
  }
  EXPECT_TRUE(chooser) << "Save of a copy asked for no name; " << j.WindowTitles();
  if (!chooser) return false;
  j.WaitForQuiet();
  j.Focus(chooser);
  j.Keys("ctrl+a");
  j.Type(copy.string());
  j.Keys("Return");
  return j.WaitForFileWritten(copy, fs::file_time_type::min(), 30s);
}

// Ends the program as the desktop does (SIGTERM); a save question it asks (the open converted
// the project's older data) is answered No. True when it ended.
bool End(Journey& j) {
  j.Signal(SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (j.Alive() && std::chrono::steady_clock::now() < deadline) {
    if (const ShownWindow box = WaitForBox(j, 2s)) j.Answer(box, "n", 10s);
  }
  return j.WaitForExit(10s);
}

TEST(SharedProjectJourney, ASecondInstanceIsToldAndASaveOverAChangedFileAsks) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "shared_files");
  const fs::path plan = work / "plan.hxx";
  fs::copy_file(Fixture(), plan);
  const fs::path lock = work / ".~lock.plan.hxx#";
  const std::string original = dw::test::ReadWholeFile(plan);

  Journey first("DrainWright", {plan.string()}, Journey::English, "first");
  const ShownWindow main = dw::test::WaitForOwnMainWindow(first, 180s);
  ASSERT_TRUE(main) << first.Stderr();
  ASSERT_TRUE(first.WaitForPath(lock, true, 30s)) << "no lock beside the open project";
  EXPECT_NE(dw::test::ReadWholeFile(lock).find(",DrainWright,"), std::string::npos) << dw::test::ReadWholeFile(lock);

  // The second instance, opening it through a link in another folder, read-only: told who holds
  // the project, the commands named after what they do (no take-over of a holder that runs);
  // its title says read-only; its Save over the file refused.
  const fs::path links = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "shared_links");
  fs::create_symlink(plan, links / "linked.hxx");
  {
    Journey second("DrainWright", {(links / "linked.hxx").string()}, Journey::English, "second");
    const ShownWindow box = WaitForBox(second, 120s);
    ASSERT_TRUE(box) << second.WindowTitles() << second.Stderr();
    second.Screenshot("told");
    const std::string text = BoxText(second, box);
    EXPECT_NE(text.find("linked.hxx is open in DrainWright ("), std::string::npos) << text;
    EXPECT_NE(text.find("Open Read-Only\nOpen a Copy\nCancel\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Take Over"), std::string::npos) << text;
    ASSERT_TRUE(second.Answer(box, kReadOnly, 10s));
    const ShownWindow secondMain = dw::test::WaitForOwnMainWindow(second, 60s);
    ASSERT_TRUE(secondMain) << second.WindowTitles();
    EXPECT_TRUE(second.WaitForWindow("[Read-Only]", 20s)) << second.WindowTitles();
    const ShownWindow refusal = SaveUntilAsked(second, secondMain);
    ASSERT_TRUE(refusal) << "no word on a read-only save; " << second.WindowTitles();
    const std::string refused = BoxText(second, refusal);
    EXPECT_NE(refused.find("is open read-only and cannot be overwritten"), std::string::npos) << refused;
    ASSERT_TRUE(second.Answer(refusal, "Return", 10s));
    EXPECT_EQ(original, dw::test::ReadWholeFile(plan));
    // Its end leaves the first one's lock.
    EXPECT_TRUE(End(second));
    EXPECT_TRUE(fs::exists(lock));
  }

  // The third, a copy: its title says so, not the held project's; its Save asks for a name, and
  // the copy goes there, after which the title is the saved project's.
  {
    Journey third("DrainWright", {plan.string()}, Journey::English, "third");
    const ShownWindow box = WaitForBox(third, 120s);
    ASSERT_TRUE(box) << third.WindowTitles() << third.Stderr();
    ASSERT_TRUE(third.Answer(box, kCopy, 10s));
    const ShownWindow thirdMain = dw::test::WaitForOwnMainWindow(third, 60s);
    ASSERT_TRUE(thirdMain) << third.WindowTitles();
    EXPECT_TRUE(third.WaitForWindow("[Copy]", 20s)) << third.WindowTitles();
    const fs::path copy = work / "copy.hxx";
    ASSERT_TRUE(SaveCopyAs(third, thirdMain, copy)) << third.WindowTitles();
    EXPECT_TRUE(third.WaitUntilGone("[Copy]", 20s)) << third.WindowTitles();
    EXPECT_TRUE(third.WaitForPath(work / ".~lock.copy.hxx#", true, 10s));
    EXPECT_EQ(original, dw::test::ReadWholeFile(plan));
    EXPECT_TRUE(End(third));
    EXPECT_TRUE(third.WaitForPath(work / ".~lock.copy.hxx#", false, 10s));
  }

  // Another program writes the file: the first one's Save asks; No keeps that file.
  const std::string theirs = original + "\n";
  dw::test::WriteWholeFile(plan, theirs);
  ShownWindow question = SaveUntilAsked(first, main);
  ASSERT_TRUE(question) << "a save over a changed file asked nothing; " << first.WindowTitles();
  first.Screenshot("changed");
  const std::string asked = BoxText(first, question);
  EXPECT_NE(asked.find("plan.hxx has been changed by another program since it was read"), std::string::npos) << asked;
  ASSERT_TRUE(first.Answer(question, "n", 10s));
  EXPECT_EQ(theirs, dw::test::ReadWholeFile(plan));
  // Yes saves over it; the other program wrote into the very file the first one read, so the
  // backup (of the file read, from the descriptor held since the read) holds its bytes.
  question = SaveUntilAsked(first, main);
  ASSERT_TRUE(question) << first.WindowTitles();
  ASSERT_TRUE(first.Answer(question, "y", 10s));
  ASSERT_TRUE(first.WaitForFileChanged(plan, theirs, 30s));
  EXPECT_TRUE(first.WaitForPath(work / "plan.bak", true, 10s));
  EXPECT_EQ(theirs, dw::test::ReadWholeFile(work / "plan.bak"));
  EXPECT_TRUE(End(first));
  EXPECT_TRUE(first.WaitForPath(lock, false, 10s)) << "the lock stayed after the end";
}

// What stands at the lock's name when it is no lock file: a link to a file of the person's in
// another folder (English), a dangling link (Japanese), a named pipe. The person is told what
// stands there; the link's file keeps its bytes, the dangling link makes no file, and the pipe
// holds nothing up: the main window comes, a copy's Save writes it, and a later Save over it
// with a pipe at its own lock's name writes too. A folder that takes no file says so.
TEST(SharedProjectJourney, ALockNameThatIsNoLockFileIsToldAndNeverWrittenThrough) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "odd_locks");
  const fs::path elsewhere = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "odd_locks_elsewhere");
  const fs::path plan = work / "plan.hxx";
  fs::copy_file(Fixture(), plan);
  const fs::path lock = work / ".~lock.plan.hxx#";
  const std::string original = dw::test::ReadWholeFile(plan);

  // A link to the person's own file: told, opened read-only, the file byte for byte as it was.
  const fs::path decoy = elsewhere / "notes.txt";
  std::string decoyBytes;
  for (int i = 0; i < 2000; ++i) decoyBytes += "line " + std::to_string(i) + " of the person's own notes\n";
  dw::test::WriteWholeFile(decoy, decoyBytes);
  fs::create_symlink(decoy, lock);
  {
    Journey j("DrainWright", {plan.string()}, Journey::English, "link");
    const ShownWindow box = WaitForBox(j, 120s);
    ASSERT_TRUE(box) << j.WindowTitles() << j.Stderr();
    const std::string text = BoxText(j, box);
    EXPECT_NE(text.find("plan.hxx cannot be locked: at the name of its lock, " + lock.string() + ", stands a symbolic link"),
              std::string::npos) << text;
    EXPECT_NE(text.find("Open Read-Only\nOpen a Copy\nCancel\n"), std::string::npos) << text;
    ASSERT_TRUE(j.Answer(box, kReadOnly, 10s));
    ASSERT_TRUE(dw::test::WaitForOwnMainWindow(j, 60s)) << j.WindowTitles();
    EXPECT_TRUE(j.WaitForWindow("[Read-Only]", 20s)) << j.WindowTitles();
    EXPECT_TRUE(End(j));
  }
  EXPECT_TRUE(decoyBytes == dw::test::ReadWholeFile(decoy)) << "the file the link names was changed";
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(lock)));
  EXPECT_EQ(original, dw::test::ReadWholeFile(plan));
  fs::remove(lock);

  // A dangling link, in Japanese: told, and no file is made where it points.
  const fs::path nowhere = elsewhere / "made-by-the-lock.txt";
  fs::create_symlink(nowhere, lock);
  {
    Journey j("DrainWright", {plan.string()}, Journey::Japanese, "dangling");
    const ShownWindow box = WaitForBox(j, 120s);
    ASSERT_TRUE(box) << j.WindowTitles() << j.Stderr();
    const std::string text = BoxText(j, box);
    EXPECT_NE(text.find("シンボリックリンク"), std::string::npos) << text;
    EXPECT_NE(text.find("読み取り専用で開く\nコピーとして開く\n"), std::string::npos) << text;
    ASSERT_TRUE(j.Answer(box, kReadOnly, 10s));
    ASSERT_TRUE(dw::test::WaitForOwnMainWindow(j, 60s)) << j.WindowTitles();
    EXPECT_TRUE(j.WaitForWindow("[読み取り専用]", 20s)) << j.WindowTitles();
    EXPECT_TRUE(End(j));
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(lock)));
  fs::remove(lock);

  // A named pipe: the main window comes; the copy's Save writes it, and a Save over the copy
  // with a pipe at the copy's own lock's name writes it again, asking nothing.
  ASSERT_EQ(0, ::mkfifo(lock.c_str(), 0644));
  {
    Journey j("DrainWright", {plan.string()}, Journey::English, "pipe");
    const ShownWindow box = WaitForBox(j, 120s);
    ASSERT_TRUE(box) << "no word on the pipe; " << j.WindowTitles() << j.Stderr();
    const std::string text = BoxText(j, box);
    EXPECT_NE(text.find("stands a named pipe (FIFO)"), std::string::npos) << text;
    ASSERT_TRUE(j.Answer(box, kCopy, 10s));
    const ShownWindow main = dw::test::WaitForOwnMainWindow(j, 60s);
    ASSERT_TRUE(main) << j.WindowTitles();
    const fs::path copy = work / "copy.hxx";
    ASSERT_TRUE(SaveCopyAs(j, main, copy)) << j.WindowTitles();
    EXPECT_TRUE(ReadsBack(copy));
    const fs::path copyLock = work / ".~lock.copy.hxx#";
    ASSERT_TRUE(j.WaitForPath(copyLock, true, 10s));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copyLock)));
    fs::remove(copyLock);
    ASSERT_EQ(0, ::mkfifo(copyLock.c_str(), 0644));
    const auto before = fs::last_write_time(copy);
    const std::string first = dw::test::ReadWholeFile(copy);
    j.Focus(main);
    j.Keys("ctrl+s");
    ASSERT_TRUE(j.WaitForFileWritten(copy, before, 30s)) << "the Save over the copy wrote nothing; " << j.WindowTitles();
    EXPECT_TRUE(ReadsBack(copy));
    EXPECT_FALSE(WaitForBox(j, 2s)) << "the Save asked; " << j.WindowTitles();
    EXPECT_TRUE(End(j));
    struct stat st {};
    ASSERT_EQ(0, ::lstat(copyLock.c_str(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe at the copy's lock name went";
  }
  EXPECT_EQ(original, dw::test::ReadWholeFile(plan));
  fs::remove(lock);

  // A folder that takes no file (bound read-only for the program alone): told, and read-only.
  const std::vector<std::string> line = Journey::WithReadOnlyFolders("DrainWright", {plan.string()}, {work});
  if (line.empty()) GTEST_SKIP() << "this system allows no mount namespace for a read-only folder";
  {
    Journey j(line.front(), std::vector<std::string>(line.begin() + 1, line.end()), Journey::English, "read_only_folder");
    const ShownWindow box = WaitForBox(j, 120s);
    ASSERT_TRUE(box) << j.WindowTitles() << j.Stderr();
    const std::string text = BoxText(j, box);
    EXPECT_NE(text.find("plan.hxx cannot be locked: its folder " + work.string() + " is read-only"), std::string::npos) << text;
    ASSERT_TRUE(j.Answer(box, kReadOnly, 10s));
    ASSERT_TRUE(dw::test::WaitForOwnMainWindow(j, 60s)) << j.WindowTitles();
    EXPECT_TRUE(j.WaitForWindow("[Read-Only]", 20s)) << j.WindowTitles();
    EXPECT_TRUE(End(j));
  }
  EXPECT_FALSE(fs::exists(lock));
}

// Names of 240 and 255 bytes and of 77 Japanese characters: each project opened is locked (the
// longest by the lock's short name), and its end removes the lock. The first is held by a
// program of another computer: its holder is named, and the lock is taken over on the person's
// word.
TEST(SharedProjectJourney, ProjectsOfTheLongestNamesAreLocked) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "long_locks");
  std::string japanese;
  for (int i = 0; i < 77; ++i) japanese += "\xE6\xB0\xB4";  // 水
  for (const std::string& name : {std::string(236, 'p') + ".hxx", std::string(251, 'q') + ".hxx", japanese + ".hxx"}) {
    SCOPED_TRACE(name.size());
    const fs::path project = work / name;
    fs::copy_file(Fixture(), project);
    const fs::path lock = dw::LockFileOf(project);
    ASSERT_LE(lock.filename().native().size(), 255u);
    const bool heldElsewhere = name.size() == 240;
    if (heldElsewhere) dw::test::WriteWholeFile(lock, "planner,far-host,4242,2026-12-29 09:00,DrainWright,0b1c2d3e,77;\n");
    Journey j("DrainWright", {project.string()}, Journey::English, "long_" + std::to_string(name.size()));
    if (heldElsewhere) {
      const ShownWindow box = WaitForBox(j, 120s);
      ASSERT_TRUE(box) << j.WindowTitles() << j.Stderr();
      const std::string text = BoxText(j, box);
      EXPECT_NE(text.find("is open in DrainWright (planner@far-host, 2026-12-29 09:00) on another computer"), std::string::npos) << text;
      EXPECT_NE(text.find("Open Read-Only\nOpen a Copy\nTake Over the Lock\nCancel\n"), std::string::npos) << text;
      ASSERT_TRUE(j.Answer(box, "Tab Tab Return", 10s));
    }
    ASSERT_TRUE(dw::test::WaitForOwnMainWindow(j, 180s)) << j.WindowTitles() << j.Stderr();
    EXPECT_FALSE(j.WaitForWindow("[Read-Only]", 1s)) << j.WindowTitles();
    ASSERT_TRUE(j.WaitForPath(lock, true, 30s)) << "no lock " << lock;
    EXPECT_NE(dw::test::ReadWholeFile(lock).find("," + std::to_string(j.Pid()) + ","), std::string::npos);
    EXPECT_TRUE(End(j));
    EXPECT_TRUE(j.WaitForPath(lock, false, 10s)) << "the lock stayed after the end";
  }
}

// DrainWright started on the project as one of the two engineers' accounts.
std::vector<std::string> DrainWrightAs(const dw::test::Account& account, const fs::path& project) {
  return dw::test::AsAccountInJourney(account, Journey::ProgramFolder() + "/DrainWright", {project.string()});
}

// The names in a folder, sorted.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Ctrl+S until the project's file is written anew (its time later than `before`); a box the
// save shows instead fails the test with its text. True once written.
bool SaveUntilWritten(Journey& j, const ShownWindow& main, const fs::path& project, fs::file_time_type before) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    j.Focus(main);
    j.Keys("ctrl+s");
    if (j.WaitForFileWritten(project, before, 10s)) return true;
    if (const ShownWindow box = WaitForBox(j, 1s)) {
      ADD_FAILURE() << "the save asked or refused: " << BoxText(j, box);
      return false;
    }
  }
  return false;
}

// Two engineers, each on an account of their own, both in the shared group. In a setgid group
// folder the second swaps the project the first has open in DrainWright for a link to a private
// file of the first's (a 0700 folder of the first's): the first's Save asks, naming the link and
// where it points; No keeps all as it was; Yes saves the project as a regular file at its name,
// the private file byte for byte and nothing made in the private folder. In a plain group folder
// (0775, not setgid) the first saves a project of the shared group (0664, and where the file
// system keeps ACLs an entry naming the second): the group, mode and entry stay, and the second,
// opening it in DrainWright, has it to write (not read-only) and saves it, which keeps them too.
TEST(SharedProjectJourney, ANameTheOtherEngineerSwappedIsNeverSavedThroughAndTheGroupStays) {
  std::string why;
  const auto accounts = dw::test::SharedAccounts(&why);
  if (!accounts) GTEST_SKIP() << why;
  const dw::test::Account& engineer1 = accounts->first;
  const dw::test::Account& engineer2 = accounts->second;
  const fs::path root = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "two_engineers");
  ::chmod(root.c_str(), 0755);
  const fs::path shared = root / "shared";
  ASSERT_TRUE(dw::test::MakeSharedFolder(shared, 0, accounts->sharedGid, 02775));
  const fs::path own = root / "own";
  ASSERT_TRUE(dw::test::MakeSharedFolder(own, engineer1.uid, engineer1.gid, 0700));
  const fs::path decoy = own / "salaries.txt";
  const std::string decoyBytes = "the first engineer's private notes\n";
  dw::test::WriteWholeFile(decoy, decoyBytes);
  ASSERT_EQ(0, ::chown(decoy.c_str(), engineer1.uid, engineer1.gid));
  ::chmod(decoy.c_str(), 0600);
  const fs::path plan = shared / "plan.hxx";
  fs::copy_file(Fixture(), plan);
  ASSERT_EQ(0, ::chown(plan.c_str(), engineer1.uid, accounts->sharedGid));
  ::chmod(plan.c_str(), 0664);
  {
    const std::vector<std::string> line = DrainWrightAs(engineer1, plan);
    Journey first(line.front(), {line.begin() + 1, line.end()}, Journey::English, "swapped");
    const ShownWindow main = dw::test::WaitForOwnMainWindow(first, 180s);
    ASSERT_TRUE(main) << first.WindowTitles() << first.Stderr();
    ASSERT_TRUE(first.WaitForPath(shared / ".~lock.plan.hxx#", true, 30s));
    const std::string swap = "ln -s '" + decoy.string() + "' '" + (shared / ".swap").string() + "' && mv -T '" +
                             (shared / ".swap").string() + "' '" + plan.string() + "'";
    std::string said;
    ASSERT_EQ(0, dw::test::RunAs(engineer2, {"/bin/sh", "-c", swap}, &said)) << said;
    ShownWindow question = SaveUntilAsked(first, main);
    ASSERT_TRUE(question) << "a save over a swapped name asked nothing; " << first.WindowTitles();
    first.Screenshot("swapped");
    const std::string asked = BoxText(first, question);
    EXPECT_NE(asked.find("plan.hxx is no longer the file that was read"), std::string::npos) << asked;
    EXPECT_NE(asked.find("symbolic link to " + decoy.string()), std::string::npos) << asked;
    ASSERT_TRUE(first.Answer(question, "n", 10s));
    EXPECT_TRUE(fs::is_symlink(plan));
    EXPECT_EQ(decoyBytes, dw::test::ReadWholeFile(decoy));
    question = SaveUntilAsked(first, main);
    ASSERT_TRUE(question) << first.WindowTitles();
    ASSERT_TRUE(first.Answer(question, "y", 10s));
    ASSERT_TRUE(first.WaitForFileChanged(plan, decoyBytes, 30s));
    EXPECT_FALSE(fs::is_symlink(plan));
    EXPECT_TRUE(ReadsBack(plan));
    struct stat saved {};
    ASSERT_EQ(0, ::stat(plan.c_str(), &saved));
    EXPECT_EQ(engineer1.uid, saved.st_uid);
    EXPECT_EQ(accounts->sharedGid, saved.st_gid) << "the project made anew did not take the setgid folder's group";
    EXPECT_TRUE(End(first));
  }
  EXPECT_EQ(decoyBytes, dw::test::ReadWholeFile(decoy));
  EXPECT_EQ(std::vector<std::string>{"salaries.txt"}, NamesIn(own)) << "something was made in the private folder";
  struct stat kept {};
  ASSERT_EQ(0, ::stat(decoy.c_str(), &kept));
  EXPECT_EQ(0600u, kept.st_mode & 07777);
  EXPECT_EQ(engineer1.uid, kept.st_uid);

  // The plain group folder: the first engineer's project of the shared group, 0664, saved by
  // the first.
  const fs::path plain = root / "plain";
  ASSERT_TRUE(dw::test::MakeSharedFolder(plain, 0, accounts->sharedGid, 0775));
  const fs::path project = plain / "plan.hxx";
  const fs::path lock = plain / ".~lock.plan.hxx#";
  fs::copy_file(Fixture(), project);
  ASSERT_EQ(0, ::chown(project.c_str(), engineer1.uid, accounts->sharedGid));
  ::chmod(project.c_str(), 0664);
  const bool acls = dw::test::AclsWork(plain);
  if (acls) ASSERT_TRUE(dw::test::SetAcl(project, {{dw::test::AclTag::NamedUser, 6, engineer2.uid}}, 0664));
  // The project's group, mode and the second engineer's entry, as they were given.
  const auto keptAsGiven = [&] {
    struct stat st {};
    ASSERT_EQ(0, ::stat(project.c_str(), &st));
    EXPECT_EQ(accounts->sharedGid, st.st_gid) << "the save did not keep the project's group";
    EXPECT_EQ(0664u, st.st_mode & 07777);
    if (acls) EXPECT_EQ(6, dw::test::NamedUserAccess(project, engineer2.uid)) << "the save dropped the ACL's entry";
  };
  const std::string before = dw::test::ReadWholeFile(project);
  {
    const std::vector<std::string> line = DrainWrightAs(engineer1, project);
    Journey first(line.front(), {line.begin() + 1, line.end()}, Journey::English, "plain");
    const ShownWindow main = dw::test::WaitForOwnMainWindow(first, 180s);
    ASSERT_TRUE(main) << first.WindowTitles() << first.Stderr();
    for (int attempt = 0; attempt < 4 && dw::test::ReadWholeFile(project) == before; ++attempt) {
      first.Focus(main);
      first.Keys("ctrl+s");
      first.WaitForFileChanged(project, before, 10s);
    }
    ASSERT_NE(before, dw::test::ReadWholeFile(project)) << "the save wrote nothing; " << first.WindowTitles();
    EXPECT_TRUE(End(first));
    EXPECT_TRUE(first.WaitForPath(lock, false, 10s)) << "the first engineer's lock stayed after the end";
  }
  keptAsGiven();
  struct stat saved {};
  ASSERT_EQ(0, ::stat(project.c_str(), &saved));
  EXPECT_EQ(engineer1.uid, saved.st_uid);

  // The second engineer opens it as the second account: no question, not read-only, and its
  // Save writes the project.
  {
    const std::vector<std::string> line = DrainWrightAs(engineer2, project);
    Journey second(line.front(), {line.begin() + 1, line.end()}, Journey::English, "second_saves");
    const ShownWindow main = dw::test::WaitForOwnMainWindow(second, 180s);
    ASSERT_TRUE(main) << second.WindowTitles() << second.Stderr();
    ASSERT_TRUE(second.WaitForPath(lock, true, 30s)) << "the second engineer's open took no lock";
    struct stat held {};
    ASSERT_EQ(0, ::stat(lock.c_str(), &held));
    EXPECT_EQ(engineer2.uid, held.st_uid);
    EXPECT_FALSE(second.WaitForWindow("[Read-Only]", 1s)) << second.WindowTitles();
    const auto firstSaved = fs::last_write_time(project);
    ASSERT_TRUE(SaveUntilWritten(second, main, project, firstSaved)) << "the second engineer's save wrote nothing; "
                                                                     << second.WindowTitles();
    if (const ShownWindow box = WaitForBox(second, 2s)) ADD_FAILURE() << "the save said: " << BoxText(second, box);
    EXPECT_TRUE(ReadsBack(project));
    EXPECT_TRUE(End(second));
  }
  keptAsGiven();
}

}  // namespace shared_project_journey_test
