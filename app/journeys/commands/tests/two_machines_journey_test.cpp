// Two machines, each its own host name, machine id and boot, its own process space and its own
// mount of one folder served over the network (sshfs, a network client with its attribute and
// name caches, as NFS's), each machine's programs run as an account of its own (the server serves
// each mount as that account, as a file server serves a person's login), in the started programs:
// - two of one host name (a cloned machine's): the first holds the project; the second is told it
//   is open on another computer, though the holder's host name is its own and the holder's process
//   id means nothing on it, and the lock is not taken over unasked;
// - every editor (DrainWright, dwlayouter, dwconduit, dwshaft, Ravid) with its file open on one machine
//   while the other machine writes that file (its bytes written into it; its own save renamed over
//   the name): the editor's save asks, No keeps the other's file byte for byte, and a backup of
//   a later Yes holds the file the editor read;
// - DrainWright's save 0.2 s after the other machine's save, its client's cache of the file fresh
//   from a look just before: still asked;
// - a link planted at the project's name within that window by the other account, to the saving
//   engineer's private file: that file's bytes never reach the share, in no backup either, and the
//   file stays as it was.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "test_support/other_accounts.h"
#include "test_support/share_server.h"
// The driver after the other headers (it takes X's names away).
#include "test_support/catalogue_edits_journey.h"
#include "test_support/journey.h"
#include "test_support/own_windows.h"

namespace two_machines_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

fs::path Fixture() { return fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx"; }

// The box's text through its Ctrl+C, asked again while the box still shows and nothing came.
std::string TextOfBox(Journey& j, const ShownWindow& box) {
  std::string text;
  for (int attempt = 0; attempt < 3 && text.empty() && j.Refresh(box); ++attempt) text = j.MessageBoxText(box);
  return text;
}

// Ends the program as the desktop does; a save question is answered No. True when it ended.
bool EndProgram(Journey& j) {
  j.Signal(SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (j.Alive() && std::chrono::steady_clock::now() < deadline) {
    if (const ShownWindow box = dw::test::WaitForOwnBox(j, "DrainWright", 2s)) j.Answer(box, "n", 10s);
  }
  return j.WaitForExit(10s);
}

// The shell line that makes a machine of its own in a new host name, mount and process space (the
// machine ends with its first process: its mount of the share with it): host name `host`, the
// share mounted at `share` as served to `account`, for every account of the machine (the kernel
// judging each access by the modes the server shows); then a process list of its own, and the
// machine id and boot id of `machine` (files of the test). The share comes before the process
// list: the server's network is named by its process id as the world sees it.
std::string MachineScript(const dw::test::CShareServer& server, const fs::path& machine, const std::string& host,
                          const fs::path& share, const dw::test::Account& account) {
  return "hostname " + host + " && " + server.MountLine(share, machine / "sshfs.pid", ",allow_other,default_permissions", account.name) +
         " && mount -t proc proc /proc && mount --bind '" + (machine / "machine-id").string() +
         "' /etc/machine-id && mount --bind '" + (machine / "boot_id").string() + "' /proc/sys/kernel/random/boot_id";
}
const std::vector<std::string> kOwnMachine{"--uts", "--mount", "--pid", "--fork", "--kill-child"};

std::string AsAccountLine(const dw::test::Account& account) {
  return "setpriv --reuid=" + std::to_string(account.uid) + " --regid=" + std::to_string(account.gid) + " --init-groups --";
}

// `program` (of the programs' folder) with `args` on a machine of its own (MachineScript), run as
// `account` with its journey folders (home, settings) the account's, a child of the machine's
// first process, which the journey follows (FollowChildRunning). Its process id in its own space
// is the number the world gives the process that made the machine (read before the space's own
// process list stands): each program's windows are told apart by it, though every machine's
// space counts from 1.
std::vector<std::string> MachineLine(const dw::test::CShareServer& server, const fs::path& machine, const std::string& host,
                                     const fs::path& share, const dw::test::Account& account, const std::string& program,
                                     const std::vector<std::string>& args) {
  const std::string owner = std::to_string(account.uid) + ":" + std::to_string(account.gid);
  const std::string script = "while read -r key value; do [ \"$key\" = PPid: ] && maker=$value; done < /proc/self/status; " +
                             MachineScript(server, machine, host, share, account) + " && chown -R " + owner +
                             " \"$HOME\" \"$XDG_CONFIG_HOME\" \"$XDG_DATA_HOME\" \"$XDG_CACHE_HOME\" \"$XDG_RUNTIME_DIR\""
                             " \"$DW_CONFIG_HOME\" && echo $((maker - 1)) > /proc/sys/kernel/ns_last_pid || exit 99; " +
                             AsAccountLine(account) + " \"$@\" & wait $!";
  std::vector<std::string> line = kOwnMachine;
  line.insert(line.end(), {"/bin/sh", "-c", script, "sh", Journey::ProgramFolder() + "/" + program});
  line.insert(line.end(), args.begin(), args.end());
  return line;
}

// The journey of `program` on a machine of its own (MachineLine), followed into the machine.
struct CMachineJourney {
  Journey j;
  CMachineJourney(const dw::test::CShareServer& server, const fs::path& machine, const std::string& host, const fs::path& share,
                  const dw::test::Account& account, const std::string& program, const std::vector<std::string>& args,
                  const std::string& label, Journey::Bus bus = Journey::NoBus)
      : j("/usr/bin/unshare", MachineLine(server, machine, host, share, account, program, args), Journey::English, label, {}, bus) {
    j.FollowChildRunning(Journey::ProgramFolder() + "/" + program);
  }
};

// The two accounts, and the share's folder the group's (setgid, as a project folder of two
// engineers is); why not, where they cannot be had or the server cannot serve them.
std::optional<dw::test::AccountPair> MachineAccounts(const dw::test::CShareServer& server, std::string& why) {
  if (!server.TakesLogins()) {
    why = "each machine's own account needs sshd's logins (the share is served without sshd here)";
    return std::nullopt;
  }
  std::optional<dw::test::AccountPair> accounts = dw::test::SharedAccounts(&why);
  if (!accounts) return accounts;
  if (!dw::test::MakeSharedFolder(server.Export(), 0, accounts->sharedGid, 02775)) {
    why = "the share's folder cannot be given to the group";
    return std::nullopt;
  }
  return accounts;
}

// A file of the share, the account's and the group's, 0664.
void GiveToGroup(const fs::path& file, const dw::test::Account& owner, gid_t group) {
  ASSERT_EQ(0, ::chown(file.c_str(), owner.uid, group)) << file;
  ASSERT_EQ(0, ::chmod(file.c_str(), 0664)) << file;
}

// The machines' ids and boots, in folders `a` and `b` of `work`.
void MakeMachines(const fs::path& work) {
  for (const auto& [name, id, boot] : {std::tuple{"a", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa01", "aaaaaaaa-0000-4000-8000-000000000001"},
                                       std::tuple{"b", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb02", "bbbbbbbb-0000-4000-8000-000000000002"}}) {
    fs::create_directories(work / name);
    std::ofstream(work / name / "machine-id") << id << "\n";
    std::ofstream(work / name / "boot_id") << boot << "\n";
  }
}

// The machines' ids (MakeMachines), the folder of their mounts of the share, and the share's file
// `name` holding `bytes`, machine a's account's and the group's; the mounts' folder.
fs::path ShareHolding(const fs::path& work, const dw::test::CShareServer& server, const dw::test::AccountPair& accounts,
                      const std::string& name, const std::string& bytes) {
  MakeMachines(work);
  const fs::path share = work / "share";
  fs::create_directories(share);
  dw::test::WriteWholeFile(server.Export() / name, bytes);
  GiveToGroup(server.Export() / name, accounts.first, accounts.sharedGid);
  return share;
}

TEST(TwoMachinesJourney, AHolderOnAnotherMachineOfTheSameHostNameIsToldAndNotTakenOver) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "two_machines");
  const dw::test::CShareServer server(work / "server");
  if (!server.Serving()) GTEST_SKIP() << server.Why();
  std::string why;
  const auto accounts = MachineAccounts(server, why);
  if (!accounts) GTEST_SKIP() << why;
  const fs::path share = ShareHolding(work, server, *accounts, "plan.hxx", dw::test::ReadWholeFile(Fixture()));
  const fs::path project = share / "plan.hxx";
  const fs::path lock = server.Export() / ".~lock.plan.hxx#";

  CMachineJourney a(server, work / "a", "pc1", share, accounts->first, "DrainWright", {project.string()}, "machine_a");
  Journey& first = a.j;
  ASSERT_TRUE(dw::test::WaitForOwnMainWindow(first, 180s)) << first.WindowTitles() << first.Stderr();
  EXPECT_FALSE(first.WaitForWindow("[Read-Only]", 1s)) << first.WindowTitles();
  ASSERT_TRUE(first.WaitForPath(lock, true, 30s)) << "no lock beside the open project";
  const std::string line = dw::test::ReadWholeFile(lock);
  // The holder's process id as its machine knows it (its own process space's), its account.
  EXPECT_NE(first.ProgramPid(), first.OwnPid()) << "the program runs in the world's process space";
  EXPECT_NE(line.find(",pc1," + std::to_string(first.OwnPid()) + ","), std::string::npos) << line;
  struct stat held {};
  ASSERT_EQ(0, ::stat(lock.c_str(), &held));
  EXPECT_EQ(accounts->first.uid, held.st_uid) << "the lock is not the holder's account's";
  {
    CMachineJourney b(server, work / "b", "pc1", share, accounts->second, "DrainWright", {project.string()}, "machine_b");
    Journey& second = b.j;
    const ShownWindow box = dw::test::WaitForOwnBox(second, "DrainWright", 180s);
    ASSERT_TRUE(box) << second.WindowTitles() << second.Stderr();
    second.Screenshot("told");
    const std::string text = TextOfBox(second, box);
    EXPECT_NE(text.find(project.string() + " is open in DrainWright (" + accounts->first.name + "@pc1, "), std::string::npos) << text;
    EXPECT_NE(text.find("on another computer"), std::string::npos) << text;
    EXPECT_NE(text.find("Open Read-Only\nOpen a Copy\nTake Over the Lock\n"), std::string::npos) << text;
    // Read-only, the default: the first machine keeps its lock.
    ASSERT_TRUE(second.Answer(box, "Return", 10s));
    ASSERT_TRUE(dw::test::WaitForOwnMainWindow(second, 60s)) << second.WindowTitles();
    EXPECT_TRUE(second.WaitForWindow("[Read-Only]", 20s)) << second.WindowTitles();
    EXPECT_EQ(line, dw::test::ReadWholeFile(lock));
    EXPECT_TRUE(EndProgram(second)) << second.WindowTitles();
  }
  EXPECT_EQ(line, dw::test::ReadWholeFile(lock));
  EXPECT_TRUE(EndProgram(first)) << first.WindowTitles();
  EXPECT_FALSE(fs::exists(lock)) << "the holder's end leaves no lock";
}

// The other machine (MachineScript): a shell that waits for the word and then runs `command` there
// as `account` under the umask of a group's folder (002; the share's path in it is $SHARE), writes down its exit status and ends, its mount
// and process space with it. Started at once; the mount stands when Ready().
class COtherMachine {
 public:
  COtherMachine(const dw::test::CShareServer& server, const fs::path& machine, const std::string& host, const fs::path& share,
                const dw::test::Account& account, const std::string& command)
      : m_machine(machine) {
    for (const char* step : {"ready", "go", "ran"}) fs::remove(machine / step);
    const std::string marks = "'" + machine.string() + "'";
    const std::string script = MachineScript(server, machine, host, share, account) + " && export SHARE='" + share.string() +
                               "' && : > " + marks + "/ready && while [ ! -e " + marks + "/go ]; do sleep 0.01; done && " +
                               AsAccountLine(account) + " /bin/sh -c 'umask 002 && eval \"$1\"' sh \"$1\"; echo $? > " + marks + "/ran.tmp; mv " + marks +
                               "/ran.tmp " + marks + "/ran; kill $(cat " + marks + "/sshfs.pid)";
    std::vector<std::string> argv = kOwnMachine;
    argv.insert(argv.begin(), "/usr/bin/unshare");
    argv.insert(argv.end(), {"/bin/sh", "-c", script, "sh", command});
    std::vector<char*> av;
    for (std::string& a : argv) av.push_back(a.data());
    av.push_back(nullptr);
    if (::posix_spawn(&m_pid, av[0], nullptr, nullptr, av.data(), environ) != 0) m_pid = -1;
  }
  ~COtherMachine() {
    if (m_pid <= 0) return;
    // Never given the word: the machine is ended (its first process with the one that made it).
    if (!fs::exists(m_machine / "ran")) ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
  }
  COtherMachine(const COtherMachine&) = delete;
  COtherMachine& operator=(const COtherMachine&) = delete;

  bool Ready(std::chrono::milliseconds limit = 60s) const { return WaitForMark("ready", limit); }
  // Runs the command; true when it ran and succeeded.
  bool Run(std::chrono::milliseconds limit = 30s) const {
    std::ofstream(m_machine / "go") << "go";
    if (!WaitForMark("ran", limit)) return false;
    return dw::test::ReadWholeFile(m_machine / "ran") == "0\n";
  }

 private:
  bool WaitForMark(const char* mark, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!fs::exists(m_machine / mark)) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(10ms);  // the next look at the mark
    }
    return true;
  }

  fs::path m_machine;
  pid_t m_pid = -1;
};

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// How the other machine writes the file `name` of the share, with the bytes of `theirs`: into the
// file itself (the size kept), or its own save renamed over the name.
enum class OtherSave { WrittenInto, RenamedOver };
std::string OtherSaveCommand(OtherSave how, const std::string& name, const fs::path& theirs) {
  if (how == OtherSave::WrittenInto)
    return "dd if=" + Quoted(theirs) + " of=\"$SHARE/" + name + "\" conv=notrunc status=none";
  // (Made anew, its mode of the umask: a group's file, as the engineers' saves there make.)
  return "cat " + Quoted(theirs) + " > \"$SHARE/." + name + ".theirs\" && mv -f \"$SHARE/." + name + ".theirs\" \"$SHARE/" + name + "\"";
}

// The file's bytes with one digit changed (the last one), the size kept.
std::string WithADigitChanged(std::string bytes) {
  const std::size_t digit = bytes.find_last_of("0123456789");
  if (digit != std::string::npos) bytes[digit] = bytes[digit] == '9' ? '8' : static_cast<char>(bytes[digit] + 1);
  return bytes;
}

// A box of the program over its main window, once it stands.
ShownWindow WaitForQuestion(Journey& j, const ShownWindow& main, std::chrono::milliseconds limit) {
  return j.WaitFor(
      [&](const ShownWindow& w) { return w.id != main.id && w.width < 900 && dw::test::OwnsWindow(j, w) && j.Refresh(w); }, limit);
}

// Ends the program as the desktop does; a question it asks is answered No. True when it ended.
bool EndEditor(Journey& j, const ShownWindow& main) {
  j.Signal(SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (j.Alive() && std::chrono::steady_clock::now() < deadline) {
    if (const ShownWindow box = WaitForQuestion(j, main, 2s)) j.Answer(box, "n", 10s);
  }
  return j.WaitForExit(10s);
}

// One editor of the table: the program, the file's name in the share and where its first bytes
// come from, and what makes its open document changed (true once its title says so).
struct EditorCase {
  const char* program;
  const char* name;
  std::function<std::string()> bytes;
  std::function<bool(Journey&, const ShownWindow&)> change;
  Journey::Bus bus = Journey::NoBus;  // the accessibility bus, for a change made through a dialog's button
};

bool TitleMarked(Journey& j, const ShownWindow& main) {
  return dw::test::WaitForModifiedMark(j, main, true, 20s).find("* - ") != std::string::npos;
}

std::vector<EditorCase> Editors() {
  const auto shipped = [](const char* file) { return [=] { return dw::test::ReadWholeFile(fs::path(DW_SOURCE_DIR) / file); }; };
  return {
      // A project saves whether it changed or not.
      {"DrainWright", "plan.hxx", shipped("drawing/tests/data/profile/profile3.hxx"),
       [](Journey&, const ShownWindow&) { return true; }},
      // Without one of its attributes the open converts the format: changed from the start.
      {"dwlayouter", "sample.hxd",
       [] {
         std::string bytes = dw::test::ReadWholeFile(fs::path(DW_SOURCE_DIR) / "support/form/sample.hxd");
         const std::string marker = "<dsidgcin contents = \"0\"/>";
         const std::size_t at = bytes.find(marker, bytes.find("<drawsecinfodat"));
         if (at != std::string::npos) bytes.erase(at, marker.size());
         return bytes;
       },
       [](Journey& j, const ShownWindow&) { return static_cast<bool>(j.WaitForWindow("sample.hxd*", 30s)); }},
      // A pipe's code typed into the second row (the code is the grid's second column).
      {"dwconduit", "standard.hxs", shipped("support/standard.hxs"),
       [](Journey& j, const ShownWindow& main) {
         dw::test::TypeIntoCatalogueCell(j, main, 1, 1, "XYZ");
         return TitleMarked(j, main);
       }},
      {"dwshaft", "standard.hxm", shipped("support/standard.hxm"),
       [](Journey& j, const ShownWindow& main) {
         dw::test::TypeIntoCatalogueCell(j, main, 1, 1, "XYZ");
         return TitleMarked(j, main);
       }},
      // The viewer's layout dialog closed by OK changes the project (its save writes it).
      {"Ravid", "plan.hxx", shipped("drawing/tests/data/profile/profile3.hxx"),
       [](Journey& j, const ShownWindow& main) {
         j.Focus(main);
         j.WaitForQuiet();
         j.Keys("ctrl+a");
         const ShownWindow dialog = j.WaitForWindow("Layout longitudinal section", 60s);
         if (!dialog) return false;
         j.Focus(dialog);
         j.WaitForQuiet();
         return j.ClickControl("push button", "OK", dialog.title, 30s) && j.WaitUntilGone("Layout longitudinal section", 30s);
       },
       Journey::AccessibilityBus},
  };
}

// Every editor on machine b with its file open and changed; machine a writes the file (into it,
// or its own save renamed over the name); the editor's save asks, naming the file, and No leaves
// machine a's file as it wrote it; asked again, Yes saves, and a backup holds the bytes read.
TEST(TwoMachinesJourney, EveryEditorAsksBeforeItSavesOverTheOtherMachinesWriteAndNoKeepsIt) {
  for (const EditorCase& editor : Editors()) {
    for (const OtherSave how : {OtherSave::WrittenInto, OtherSave::RenamedOver}) {
      const std::string label =
          std::string(editor.program) + (how == OtherSave::WrittenInto ? "_written_into" : "_renamed_over");
      SCOPED_TRACE(label);
      const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / ("editors_" + label));
      const dw::test::CShareServer server(work / "server");
      if (!server.Serving()) GTEST_SKIP() << server.Why();
      std::string why;
      const auto accounts = MachineAccounts(server, why);
      if (!accounts) GTEST_SKIP() << why;
      const std::string ours = editor.bytes();
      ASSERT_FALSE(ours.empty());
      const fs::path share = ShareHolding(work, server, *accounts, editor.name, ours);
      const std::string theirs = WithADigitChanged(ours);
      ASSERT_NE(theirs, ours);
      dw::test::WriteWholeFile(work / "theirs", theirs);
      const COtherMachine other(server, work / "a", "pc1", share, accounts->first,
                                OtherSaveCommand(how, editor.name, work / "theirs"));

      // (A program that needs the test's accessibility bus runs as root: that bus, and the one it
      // starts, take the connections of their own account only.)
      const dw::test::Account root{"root", 0, 0, "/root"};
      const dw::test::Account& engineer = editor.bus == Journey::AccessibilityBus ? root : accounts->second;
      CMachineJourney b(server, work / "b", "pc2", share, engineer, editor.program, {(share / editor.name).string()}, label,
                        editor.bus);
      Journey& j = b.j;
      const ShownWindow main = dw::test::WaitForOwnMainWindow(j, 180s);
      ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
      ASSERT_TRUE(editor.change(j, main)) << "the document did not change; " << j.WindowTitles();
      ASSERT_TRUE(other.Ready()) << "the other machine has no share";
      ASSERT_TRUE(other.Run()) << "the other machine's write failed";
      ASSERT_EQ(theirs, dw::test::ReadWholeFile(server.Export() / editor.name));

      ShownWindow question;
      for (int attempt = 0; attempt < 4 && !question; ++attempt) {
        j.Focus(main);
        j.Keys("ctrl+s");
        question = WaitForQuestion(j, main, 8s);
      }
      ASSERT_TRUE(question) << "the save over the other machine's write asked nothing; " << j.WindowTitles();
      j.Screenshot("asked");
      const std::string asked = TextOfBox(j, question);
      EXPECT_NE(asked.find(std::string(editor.name) + " has been changed by another program since it was read"), std::string::npos)
          << asked;
      ASSERT_TRUE(j.Answer(question, "n", 10s));
      EXPECT_TRUE(theirs == dw::test::ReadWholeFile(server.Export() / editor.name)) << "No did not keep the other machine's file";
      EXPECT_TRUE(dw::test::OwnsWindow(j, j.Refresh(main)) && WaitForQuestion(j, main, 1s).id == 0)
          << "a message after the No: " << j.WindowTitles();

      // Asked again, Yes saves over it; a backup the editor makes holds the bytes it read (a share's
      // client answers for the held file by its name: those bytes were kept at the read).
      ShownWindow again;
      for (int attempt = 0; attempt < 4 && !again; ++attempt) {
        j.Focus(main);
        j.Keys("ctrl+s");
        again = WaitForQuestion(j, main, 8s);
      }
      ASSERT_TRUE(again) << j.WindowTitles();
      ASSERT_TRUE(j.Answer(again, "y", 10s));
      ASSERT_TRUE(j.WaitForFileChanged(server.Export() / editor.name, theirs, 30s)) << "Yes saved nothing; " << j.WindowTitles();
      j.WaitForQuiet();
      for (const auto& entry : fs::directory_iterator(server.Export())) {
        if (entry.path().extension() != ".bak") continue;
        EXPECT_FALSE(fs::is_symlink(entry.path())) << entry.path();
        EXPECT_TRUE(ours == dw::test::ReadWholeFile(entry.path())) << entry.path() << " is not the file read";
      }
      EXPECT_TRUE(EndEditor(j, main)) << j.WindowTitles();
    }
  }
}

// What machine b's client says of the file at `file` (size and modification time), asked by name
// from inside the mounts of the program `j` runs: a look that fills the client's caches, or that
// they answer.
std::string LookFromProgram(const Journey& j, const fs::path& file) {
  return Journey::Run("nsenter --mount --target " + std::to_string(j.Pid()) + " stat -c '%F %s %Y' " + Quoted(file) + " 2>&1");
}

// DrainWright with the project open on machine b, its client's caches of the file fresh from a
// look just before machine a saves (into the file, or renamed over it): Ctrl+S a fifth of a second
// after that save, while the client still answers a look by name with what it saw before, asks;
// No keeps machine a's file; Yes saves, the backup the bytes this machine read.
TEST(TwoMachinesJourney, DrainWrightAsksWhenTheOtherMachineSavedAFifthOfASecondBefore) {
  for (const OtherSave how : {OtherSave::WrittenInto, OtherSave::RenamedOver}) {
    const std::string label = how == OtherSave::WrittenInto ? "fifth_written_into" : "fifth_renamed_over";
    SCOPED_TRACE(label);
    const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / label);
    const dw::test::CShareServer server(work / "server");
    if (!server.Serving()) GTEST_SKIP() << server.Why();
    std::string why;
    const auto accounts = MachineAccounts(server, why);
    if (!accounts) GTEST_SKIP() << why;
    const std::string ours = dw::test::ReadWholeFile(Fixture());
    const fs::path share = ShareHolding(work, server, *accounts, "plan.hxx", ours);
    const std::string theirs = WithADigitChanged(ours);
    dw::test::WriteWholeFile(work / "theirs", theirs);
    const COtherMachine other(server, work / "a", "pc1", share, accounts->first, OtherSaveCommand(how, "plan.hxx", work / "theirs"));

    CMachineJourney b(server, work / "b", "pc2", share, accounts->second, "DrainWright", {(share / "plan.hxx").string()}, label);
    Journey& j = b.j;
    const ShownWindow main = dw::test::WaitForOwnMainWindow(j, 180s);
    ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
    ASSERT_TRUE(other.Ready()) << "the other machine has no share";
    j.Focus(main);
    j.WaitForQuiet();
    // (The other machine's save is a whole second after the read at the least: its time differs.)
    const std::string seen = LookFromProgram(j, share / "plan.hxx");
    ASSERT_TRUE(other.Run()) << "the other machine's save failed";
    const auto saved = std::chrono::steady_clock::now();
    ASSERT_EQ(theirs, dw::test::ReadWholeFile(server.Export() / "plan.hxx"));
    EXPECT_EQ(seen, LookFromProgram(j, share / "plan.hxx")) << "the client's cache did not hold what it saw: no cache window";
    // The moment under test: 0.2 s after the other machine's save.
    std::this_thread::sleep_until(saved + 200ms);
    j.Keys("ctrl+s");
    const ShownWindow question = dw::test::WaitForOwnBox(j, "DrainWright", 30s);
    ASSERT_TRUE(question) << "the save asked nothing; " << j.WindowTitles();
    const std::string asked = TextOfBox(j, question);
    EXPECT_NE(asked.find("plan.hxx has been changed by another program since it was read"), std::string::npos) << asked;
    ASSERT_TRUE(j.Answer(question, "n", 10s));
    EXPECT_TRUE(theirs == dw::test::ReadWholeFile(server.Export() / "plan.hxx")) << "No did not keep the other machine's save";
    EXPECT_FALSE(fs::exists(server.Export() / "plan.bak"));
    // Yes saves over it; the backup holds the bytes this machine read.
    j.Focus(main);
    j.Keys("ctrl+s");
    const ShownWindow again = dw::test::WaitForOwnBox(j, "DrainWright", 30s);
    ASSERT_TRUE(again) << j.WindowTitles();
    ASSERT_TRUE(j.Answer(again, "y", 10s));
    ASSERT_TRUE(j.WaitForFileChanged(server.Export() / "plan.hxx", theirs, 30s)) << "Yes saved nothing; " << j.WindowTitles();
    ASSERT_TRUE(j.WaitForPath(server.Export() / "plan.bak", true, 10s)) << "no backup";
    EXPECT_FALSE(fs::is_symlink(server.Export() / "plan.bak"));
    EXPECT_TRUE(ours == dw::test::ReadWholeFile(server.Export() / "plan.bak")) << "the backup is not the file read";
    EXPECT_TRUE(EndEditor(j, main)) << j.WindowTitles();
  }
}

// Within that window machine a plants a link at the project's name to a private file of machine
// b's engineer (0600, its folder 0700): DrainWright's save asks (or refuses) and, answered Yes, saves
// the project in place of the link; the private file's bytes are in no file of the share (the
// backup holds the project as it was read), and the private file stays as it was.
TEST(TwoMachinesJourney, ALinkPlantedWithinTheCacheWindowNeverBringsAPrivateFileIntoTheShare) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "planted_link");
  const dw::test::CShareServer server(work / "server");
  if (!server.Serving()) GTEST_SKIP() << server.Why();
  std::string why;
  const auto accounts = MachineAccounts(server, why);
  if (!accounts) GTEST_SKIP() << why;
  const std::string ours = dw::test::ReadWholeFile(Fixture());
  const fs::path share = ShareHolding(work, server, *accounts, "plan.hxx", ours);
  // The saving engineer's private file, which the other account cannot read but a link can name
  // (the server, serving the saver's mount as the saver, would follow it).
  const fs::path privateFolder = work / "private";
  fs::create_directories(privateFolder);
  const fs::path secret = privateFolder / "budget.hxx";
  const std::string secretBytes = "PRIVATE-BUDGET-OF-ANOTHER-ACCOUNT " + std::string(4000, 's');
  dw::test::WriteWholeFile(secret, secretBytes);
  ASSERT_EQ(0, ::chmod(secret.c_str(), 0600));
  ASSERT_EQ(0, ::chmod(privateFolder.c_str(), 0700));
  const dw::test::Account& saver = accounts->second;
  ASSERT_EQ(0, ::chown(secret.c_str(), saver.uid, saver.gid));
  ASSERT_EQ(0, ::chown(privateFolder.c_str(), saver.uid, saver.gid));
  const COtherMachine other(server, work / "a", "pc1", share, accounts->first, "ln -sfn " + Quoted(secret) + " \"$SHARE/plan.hxx\"");

  CMachineJourney b(server, work / "b", "pc2", share, saver, "DrainWright", {(share / "plan.hxx").string()}, "planted_link");
  Journey& j = b.j;
  const ShownWindow main = dw::test::WaitForOwnMainWindow(j, 180s);
  ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
  ASSERT_TRUE(other.Ready()) << "the other machine has no share";
  j.Focus(main);
  j.WaitForQuiet();
  const std::string seen = LookFromProgram(j, share / "plan.hxx");
  ASSERT_TRUE(other.Run()) << "the other machine's link failed";
  const auto planted = std::chrono::steady_clock::now();
  ASSERT_TRUE(fs::is_symlink(server.Export() / "plan.hxx"));
  EXPECT_EQ(seen, LookFromProgram(j, share / "plan.hxx")) << "the client's cache did not hold what it saw: no cache window";
  std::this_thread::sleep_until(planted + 200ms);
  j.Keys("ctrl+s");
  const ShownWindow box = dw::test::WaitForOwnBox(j, "DrainWright", 30s);
  ASSERT_TRUE(box) << "the save over a planted link said nothing; " << j.WindowTitles();
  j.Screenshot("asked");
  const std::string said = TextOfBox(j, box);
  const bool asked = said.find("has been changed by another program since it was read") != std::string::npos;
  EXPECT_TRUE(asked || said.find("link") != std::string::npos) << said;
  ASSERT_TRUE(j.Answer(box, asked ? "y" : "Return", 10s));
  if (asked)
    EXPECT_TRUE(j.Until([&] { return !fs::is_symlink(server.Export() / "plan.hxx"); }, "", 30s))
        << "Yes saved nothing; " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("saved");
  EXPECT_TRUE(EndEditor(j, main)) << j.WindowTitles();

  EXPECT_TRUE(secretBytes == dw::test::ReadWholeFile(secret));
  struct stat st {};
  ASSERT_EQ(0, ::stat(secret.c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 07777);
  EXPECT_EQ(saver.uid, st.st_uid);
  for (const auto& entry : fs::recursive_directory_iterator(server.Export())) {
    if (!entry.is_regular_file() || entry.is_symlink()) continue;
    EXPECT_EQ(std::string::npos, dw::test::ReadWholeFile(entry.path()).find("PRIVATE-BUDGET"))
        << entry.path() << " holds the private file's bytes";
  }
  // A backup, where one was made, is of the project as read, never of what the link named. (Where
  // the client's next open finds the link, it takes the file read for broken and its held
  // descriptor reads nothing more: the save then says the backup could not be made.)
  if (fs::exists(server.Export() / "plan.bak") || fs::is_symlink(server.Export() / "plan.bak")) {
    EXPECT_FALSE(fs::is_symlink(server.Export() / "plan.bak"));
    EXPECT_TRUE(ours == dw::test::ReadWholeFile(server.Export() / "plan.bak")) << "the backup is not the project read";
  }
}

}  // namespace two_machines_journey_test
