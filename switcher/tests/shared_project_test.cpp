// The data manager writing a project another program holds open, or one changed since its
// wizard read it: it asks first, and No leaves the project as the other program left it.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>

#include "emit/csv_export.h"
#include "keeper/files/project_lock.h"
#include "platform/text/codepage.h"
#include "switcher/model/switcher_runs.h"
#include "switcher/tests/switcher_fixture.h"
#include "platform/sysinfo/machine_key.h"
#include "test_support/account_work.h"
#include "test_support/child_work.h"
#include "test_support/file_call_faults.h"
#include "test_support/lock_lines.h"
#include "test_support/refused_calls.h"
#include "test_support/other_accounts.h"
#include "test_support/share_server.h"
#include "test_support/swapped_names.h"

namespace {

namespace fs = std::filesystem;
using dw::switcher::CDataWizSheet;
using dw::switcher::CSwitcherRun;
using dw::switcher::SwitcherOptions;

class SharedProject : public dw::switcher::test::SwitcherTest {
 protected:
  void SetUp() override {
    SwitcherTest::SetUp();
    project = WriteProject("net.hxx", {L"本線"});
    // The webs as keyed CSV, the import's input.
    CObjectManager source;
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(source, dw::TextFromPath(project), message, false));
    csv = folder / "webs.csv";
    CCsvExport exporter;
    dw::IdList webs;
    source.GetWebIdList(webs);
    exporter.SetExportWebID(webs);
    exporter.SetWebCsv(dw::TextFromPath(csv));
    exporter.SetAreaNum(SwitcherOptions{}.importAreaNum);
    exporter.ExportWeb();
    ASSERT_EQ(exporter.ExportOrder(source, false), 0);
  }
  // The wizard's sheet after it read the project (stamped as it read it).
  CDataWizSheet Read() {
    CDataWizSheet sheet;
    sheet.mode = dw::switcher::kModeCsvImport;
    sheet.hxfPath = dw::TextFromPath(project);
    sheet.kindFlags[dw::switcher::kKindWeb] = 1;
    sheet.kindFiles[dw::switcher::kKindWeb] = dw::TextFromPath(csv);
    sheet.hxfStamp = dw::FileStamp::Of(project);
    sheet.hxfOpened = dw::OpenedFile::Of(project);
    store.Initialize();
    std::wstring message;
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(store, sheet.hxfPath, message, false));
    return sheet;
  }
  bool Run(CDataWizSheet& sheet) {
    CSwitcherRun run(&log, false, L"", SwitcherOptions{});
    run.clock = [] { return dw::switcher::ClockTime{1, 2, 3}; };
    return run.RunImport(sheet, store);
  }
  fs::path project;
  fs::path csv;
  CObjectManager store;
  dw::CScriptedMessageOutput log;
};

// A lock the data manager's account can't read (another account's private lock): the question
// names the lock and why it can't be read, not a holder it can't know; No writes nothing.
TEST_F(SharedProject, ALockThatCannotBeReadIsNamedWithItsReasonBeforeTheWrite) {
  std::string why;
  const auto accounts = dw::test::SharedAccounts(&why);
  if (!accounts) GTEST_SKIP() << "two accounts: " << why;
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  const fs::path lock = dw::LockFileOf(project);
  const std::string line = std::string("planner,") + host + "," + std::to_string(::getppid()) +
                           ",2026-12-29 09:00,DrainWright;\n";
  dw::test::WriteWholeFile(lock, line);
  ASSERT_EQ(0, ::chmod(lock.c_str(), 0600));
  const std::string before = dw::test::ReadWholeFile(project);
  CDataWizSheet sheet = Read();
  const auto asked = dw::test::InChildAs(accounts->first, [&] {
    ui.messageAnswers = {dw::MsgResult::No};
    std::string said = Run(sheet) ? "written\n" : "not written\n";
    for (const auto& m : ui.shownMessages) said += dw::platform::text::ToUtf8(m.text) + "\n";
    return said;
  });
  ASSERT_TRUE(asked);
  EXPECT_EQ("not written\nThe lock " + lock.string() + " of " + project.string() + " cannot be read (" +
                std::strerror(EACCES) + "): whether another program has the project open cannot be told. Write it?\n",
            *asked);
  EXPECT_EQ(before, dw::test::ReadWholeFile(project));
  EXPECT_EQ(line, dw::test::ReadWholeFile(lock));
}

TEST_F(SharedProject, AProjectOpenElsewhereIsWrittenOnlyOnYes) {
  // The lock of a DrainWright that runs on this host (the test's parent process stands in).
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  const fs::path lock = dw::LockFileOf(project);
  const std::string line = std::string("planner,") + host + "," + std::to_string(::getppid()) +
                           ",2026-12-29 09:00,DrainWright;\n";
  dw::test::WriteWholeFile(lock, line);
  const std::string before = dw::test::ReadWholeFile(project);

  CDataWizSheet sheet = Read();
  ui.messageAnswers = {dw::MsgResult::No};
  EXPECT_FALSE(Run(sheet));
  ASSERT_EQ(1u, ui.shownMessages.size());
  EXPECT_NE(std::wstring::npos, ui.shownMessages[0].text.find(L"net.hxx is open in DrainWright (planner@"));
  EXPECT_EQ(dw::MsgButtons::YesNo, ui.shownMessages[0].buttons);
  EXPECT_EQ(before, dw::test::ReadWholeFile(project));
  ASSERT_FALSE(log.shownTexts.empty());
  EXPECT_NE(std::wstring::npos, log.shownTexts.back().find(L"has not been saved"));

  ui.shownMessages.clear();
  ui.messageAnswers = {dw::MsgResult::Yes};
  EXPECT_TRUE(Run(sheet));
  EXPECT_NE(before, dw::test::ReadWholeFile(project));
  // The holder's lock stays the holder's.
  EXPECT_EQ(line, dw::test::ReadWholeFile(lock));

  // A lock of this machine whose process has ended is stale: no question, and the run leaves no
  // lock.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string endedHere = std::string("planner,") + host + "," + std::to_string(ended) +
                                ",2026-12-29 09:00,DrainWright," + dw::test::BootIdHere() + ",1," +
                                dw::platform::sysinfo::MachineKey() + ";\n";
  dw::test::WriteWholeFile(lock, endedHere);
  sheet = Read();
  ui.shownMessages.clear();
  EXPECT_TRUE(Run(sheet));
  EXPECT_TRUE(ui.shownMessages.empty());
  EXPECT_FALSE(fs::exists(lock));

  // The same lock of another machine of this host's name (another machine id): its process id
  // says nothing here, so it is asked about as a holder's, and the holder keeps its lock.
  const std::string endedThere = std::string("planner,") + host + "," + std::to_string(ended) +
                                 ",2026-12-29 09:00,DrainWright," + dw::test::BootIdHere() + ",1," +
                                 dw::platform::sysinfo::MachineKeyOf("0123456789abcdef0123456789abcdef") + ";\n";
  dw::test::WriteWholeFile(lock, endedThere);
  sheet = Read();
  ui.shownMessages.clear();
  ui.messageAnswers = {dw::MsgResult::Yes};
  EXPECT_TRUE(Run(sheet));
  ASSERT_EQ(1u, ui.shownMessages.size());
  EXPECT_NE(std::wstring::npos, ui.shownMessages[0].text.find(L"net.hxx is open in DrainWright (planner@"));
  EXPECT_EQ(endedThere, dw::test::ReadWholeFile(lock));
}

// A lock that can't be made (a failing disk, a full one, a quota) is said in the log: the project
// is written without it, never without a word.
TEST_F(SharedProject, ALockThatCannotBeMadeIsSaidAndTheProjectIsWritten) {
  CDataWizSheet sheet = Read();
  const std::string said = dw::test::InChild([&] {
                             // The lock's mode is the first thing it can't be given.
                             std::string out = dw::test::RefuseCalls({SYS_fchmod}, EIO) ? "" : "no filter\n";
                             out += Run(sheet) ? "written\n" : "not written\n";
                             for (const std::wstring& text : log.shownTexts) out += dw::platform::text::ToUtf8(text) + "\n";
                             return out;
                           }).value_or("the child did not end of itself");
  EXPECT_EQ(said.rfind("written\n", 0), 0u) << said;
  EXPECT_NE(said.find("is written without a lock: the lock " + dw::LockFileOf(project).string() +
                      " could not be made (Input/output error)."),
            std::string::npos)
      << said;
  EXPECT_FALSE(fs::exists(dw::LockFileOf(project)));
}

// Whatever other than a lock file stands at the lock's name (a link to a file of the person's, a
// dangling link, a named pipe) is neither read nor written: the run asks nothing, writes the
// project (read back whole), says that it wrote it without a lock, and leaves the thing as it was.
TEST_F(SharedProject, ALockNameThatIsNoLockFileIsLeftAsItIsAndTheProjectIsWritten) {
  const fs::path lock = dw::LockFileOf(project);
  const fs::path elsewhere = dw::test::FreshFolder(folder.string() + ".elsewhere");
  const fs::path decoy = elsewhere / "decoy.txt";
  const std::string decoyBytes = "the person's own notes\n";
  dw::test::WriteWholeFile(decoy, decoyBytes);
  struct Case {
    const char* name;
    std::function<void()> make;
    const wchar_t* kind;
  };
  const Case cases[] = {
      {"a link to a file of the person's", [&] { fs::create_symlink(decoy, lock); }, L"symbolic link"},
      {"a dangling link", [&] { fs::create_symlink(elsewhere / "made.txt", lock); }, L"symbolic link"},
      {"a named pipe", [&] { ASSERT_EQ(0, ::mkfifo(lock.c_str(), 0644)); }, L"named pipe (FIFO)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    CDataWizSheet sheet = Read();
    // Written anew: the project is another file (the save replaces it whole).
    const dw::FileStamp before = dw::FileStamp::Of(project);
    ui.shownMessages.clear();
    log.shownTexts.clear();
    EXPECT_TRUE(Run(sheet));
    EXPECT_TRUE(ui.shownMessages.empty());
    EXPECT_TRUE(before != dw::FileStamp::Of(project));
    CObjectManager written;
    std::wstring message;
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(written, dw::TextFromPath(project), message, false)) << dw::platform::text::ToUtf8(message);
    bool told = false;
    for (const std::wstring& text : log.shownTexts)
      told = told || (text.find(L"is written without a lock") != std::wstring::npos &&
                      text.find(dw::TextFromPath(lock)) != std::wstring::npos && text.find(c.kind) != std::wstring::npos);
    EXPECT_TRUE(told);
    EXPECT_EQ(decoyBytes, dw::test::ReadWholeFile(decoy));
    EXPECT_FALSE(fs::exists(elsewhere / "made.txt"));
    struct stat st {};
    ASSERT_EQ(0, ::lstat(lock.c_str(), &st));
    EXPECT_FALSE(S_ISREG(st.st_mode));
    fs::remove(lock);
  }
}

TEST_F(SharedProject, AProjectChangedSinceItWasReadIsWrittenOnlyOnYes) {
  CDataWizSheet sheet = Read();
  // Another program saves the project meanwhile (another size, so the stamp differs even where
  // the clock is coarse).
  const std::string theirs = dw::test::ReadWholeFile(project) + "\n";
  dw::test::WriteWholeFile(project, theirs);
  ui.messageAnswers = {dw::MsgResult::No};
  EXPECT_FALSE(Run(sheet));
  ASSERT_EQ(1u, ui.shownMessages.size());
  EXPECT_NE(std::wstring::npos, ui.shownMessages[0].text.find(L"has been changed by another program since it was read"));
  EXPECT_EQ(theirs, dw::test::ReadWholeFile(project));
  ui.shownMessages.clear();
  ui.messageAnswers = {dw::MsgResult::Yes};
  EXPECT_TRUE(Run(sheet));
  EXPECT_NE(theirs, dw::test::ReadWholeFile(project));
  // The other program's file is the run's backup.
  EXPECT_EQ(theirs, dw::test::ReadWholeFile(folder / "net010203.bak"));
  // Unchanged since it was read: no question.
  sheet = Read();
  ui.shownMessages.clear();
  EXPECT_TRUE(Run(sheet));
  EXPECT_TRUE(ui.shownMessages.empty());
}

// The project is rewritten only into the file the wizard read: a link put at its name since
// stops the run, naming where it points; another file put there is asked about; neither is
// written through or backed up. The person's own link is written through.
TEST_F(SharedProject, TheProjectIsWrittenOnlyIntoTheFileThatWasRead) {
  dw::test::CEnglishScope english;
  const std::string bytes = dw::test::ReadWholeFile(project);
  for (dw::test::Swap swap : dw::test::kEverySwap) {
    SCOPED_TRACE(dw::test::SwapText(swap));
    dw::test::SwapScene scene(folder.string() + ".swapped", "net.hxx");
    dw::test::WriteWholeFile(scene.name, bytes);
    project = scene.name;
    CDataWizSheet sheet = Read();
    scene.Put(swap);
    const auto listed = dw::test::SwapScene::Listing(scene.folder);
    ui.shownMessages.clear();
    ui.messageAnswers = {dw::MsgResult::No};
    EXPECT_FALSE(Run(sheet));
    ASSERT_FALSE(ui.shownMessages.empty());
    const std::wstring& said = ui.shownMessages.back().text;
    if (swap == dw::test::Swap::OtherFile) {
      EXPECT_EQ(dw::MsgButtons::YesNo, ui.shownMessages.back().buttons);
    } else {
      EXPECT_NE(std::wstring::npos, said.find(L"net.hxx is no longer the file that was opened")) << dw::platform::text::ToUtf8(said);
      EXPECT_NE(std::wstring::npos, said.find(scene.Words(swap))) << dw::platform::text::ToUtf8(said);
    }
    scene.ExpectDecoyUntouched();
    scene.ExpectSwapStands(swap);
    EXPECT_EQ(listed, dw::test::SwapScene::Listing(scene.folder));
  }
  SCOPED_TRACE("the person's own link");
  dw::test::SwapScene scene(folder.string() + ".own-link", "net.hxx");
  dw::test::WriteWholeFile(scene.name, bytes);
  const fs::path real = scene.MakeOwnLink("real.hxx");
  project = scene.name;
  CDataWizSheet sheet = Read();
  const auto before = dw::FileStamp::Of(real);
  ui.shownMessages.clear();
  EXPECT_TRUE(Run(sheet));
  EXPECT_TRUE(fs::is_symlink(scene.name));
  EXPECT_NE(before, dw::FileStamp::Of(real));
  EXPECT_EQ(scene.decoyBytes, dw::test::ReadWholeFile(scene.decoy));
}

// A 0600 project whose new file can't be given its mode (the write's fchmod failing): the
// rewrite stops before it replaces the project, which stays as it was and as private; the
// person is told which rule could not be kept, and the log that the project was not saved, never
// that the import ended well.
TEST_F(SharedProject, AProjectWhoseModeCannotBeKeptIsNotReplacedAndTheLogSaysWhy) {
  ::chmod(project.c_str(), 0600);
  const std::string before = dw::test::ReadWholeFile(project);
  const dw::test::FaultRun run = dw::test::RunWithFailingCall(
      [&] {
        // The usual umask: a new file is made open to the group and others until given its mode.
        ::umask(022);
        CDataWizSheet sheet = Read();
        std::string said = Run(sheet) ? "written" : "not written";
        for (const auto& shown : ui.shownMessages) said += "\n" + dw::platform::text::ToUtf8(shown.text);
        for (const std::wstring& text : log.shownTexts) said += "\n" + dw::platform::text::ToUtf8(text);
        return said;
      },
      {SYS_fchmod, EIO, dw::test::OnFileWithBytes});
  if (!run.traced) GTEST_SKIP() << "this system does not let a process trace its child";
  ASSERT_GE(run.failed, 1);
  EXPECT_EQ(0u, run.said.rfind("not written", 0)) << run.said;
  EXPECT_NE(std::string::npos, run.said.find("the mode 0600 could not be given")) << run.said;
  EXPECT_NE(std::string::npos, run.said.find("has not been saved")) << run.said;
  EXPECT_EQ(std::string::npos, run.said.find("terminated successfully")) << run.said;
  EXPECT_TRUE(before == dw::test::ReadWholeFile(project)) << "the project was replaced";
  struct stat st {};
  ASSERT_EQ(0, ::stat(project.c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 07777);
}

// Two machines over one folder served over the network (sshfs on each, in mounts and host names
// of their own): the data manager on one has read the project when the other machine's save is
// renamed over it (of the same size, one digit changed, at once: within the second the share
// keeps as its time); the run asks, No leaves the other's file, Yes writes and the run's backup
// holds the other machine's file it replaced, as on one machine.
TEST_F(SharedProject, TheOtherMachinesSaveOverTheSharedProjectIsAskedAboutAndKeptInTheBackup) {
  const dw::test::CShareServer server(folder / "server");
  if (!server.Serving()) GTEST_SKIP() << server.Why();
  const fs::path share = folder / "share";
  fs::create_directories(share);
  const std::string ours = dw::test::ReadWholeFile(project);
  fs::copy_file(project, server.Export() / "net.hxx");
  std::string theirs = ours;
  const std::size_t digit = theirs.find_last_of("0123456789");
  ASSERT_NE(digit, std::string::npos);
  theirs[digit] = theirs[digit] == '9' ? '8' : static_cast<char>(theirs[digit] + 1);
  dw::test::WriteWholeFile(folder / "theirs", theirs);
  const fs::path said = folder / "said";
  const pid_t machine = ::fork();
  ASSERT_GE(machine, 0);
  if (machine == 0) {
    std::ofstream out(said);
    if (::unshare(CLONE_NEWNS | CLONE_NEWUTS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::sethostname("pc2", 3) != 0 || std::system(server.MountLine(share, folder / "b-sshfs.pid").c_str()) != 0)
      ::_exit(90);
    project = share / "net.hxx";
    CDataWizSheet sheet = Read();
    // The other machine: its own host name and mount of the share, its save renamed over the name.
    dw::test::WriteWholeFile(folder / "other.sh",
                             "hostname pc1 && " + server.MountLine(share, folder / "a-sshfs.pid") + " && cp '" +
                                 (folder / "theirs").string() + "' '" + (share / ".net.hxx.theirs").string() + "' && mv -f '" +
                                 (share / ".net.hxx.theirs").string() + "' '" + (share / "net.hxx").string() +
                                 "'; s=$?; kill $(cat '" + (folder / "a-sshfs.pid").string() + "'); exit $s\n");
    const std::string other = "unshare --uts --mount /bin/sh '" + (folder / "other.sh").string() + "'";
    out << "the other machine saved: " << (std::system(other.c_str()) == 0 ? "yes" : "no") << "\n";
    ui.messageAnswers = {dw::MsgResult::No};
    out << "No: " << (Run(sheet) ? "written" : "not written") << ", asked: "
        << (ui.shownMessages.size() == 1 &&
                    ui.shownMessages[0].text.find(L"has been changed by another program since it was read") != std::wstring::npos
                ? "yes"
                : "no")
        << ", the other's file kept: " << (dw::test::ReadWholeFile(server.Export() / "net.hxx") == theirs ? "yes" : "no") << "\n";
    ui.shownMessages.clear();
    ui.messageAnswers = {dw::MsgResult::Yes};
    out << "Yes: " << (Run(sheet) ? "written" : "not written") << ", the backup the other's file: "
        << (dw::test::ReadWholeFile(server.Export() / "net010203.bak") == theirs ? "yes" : "no") << "\n";
    out.close();
    pid_t sshfs = 0;
    std::ifstream(folder / "b-sshfs.pid") >> sshfs;
    if (sshfs > 0) ::kill(sshfs, SIGTERM);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(machine, ::waitpid(machine, &status, 0));
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(dw::test::ReadWholeFile(said),
            "the other machine saved: yes\n"
            "No: not written, asked: yes, the other's file kept: yes\n"
            "Yes: written, the backup the other's file: yes\n");
  EXPECT_NE(theirs, dw::test::ReadWholeFile(server.Export() / "net.hxx"));
  EXPECT_NE(ours, dw::test::ReadWholeFile(server.Export() / "net.hxx"));
}

}  // namespace
