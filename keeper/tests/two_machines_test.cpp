// Two machines sharing one folder over the network: each its own host name (the same one, as a
// cloned machine has), machine id, boot, process space and mount of the share, an sshd serving
// the folder (or sftp-server where no sshd is) and sshfs mounting it on each (a network client
// with its attribute cache, as NFS's).
// A lock of the other machine is not taken over though its process id means nothing here and its
// host name is this one's; a stale lock of this machine is; a save on one machine while the
// other's is under way leaves the other's hidden file alone, and both complete; the other
// machine's write of the same size at once after a read (into the file, or its save renamed over
// it), within the second that the share keeps as the file's time, is seen as a change.
//
// The machines are this test program again (TwoMachinesRole.Run), started inside namespaces the
// test makes; they go step by step through files of a folder outside the share.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "keeper/files/atomic_file.h"
#include "keeper/files/project_lock.h"
#include "platform/files/hidden_files.h"
#include "platform/sysinfo/machine_key.h"
#include "test_support/scratch_folder.h"
#include "test_support/share_server.h"

namespace dw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kSharedHostName = "pc1";  // both machines' host name

std::string RoleEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool WaitForStep(const fs::path& file, std::chrono::seconds limit = 60s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!fs::exists(file)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

void MarkStep(const fs::path& file) { std::ofstream(file) << "x"; }

int RunShell(const std::string& command) { return std::system(command.c_str()); }

// What one machine does, in the order the two agree on; its account goes to <sync>/<role>.said.
TEST(TwoMachinesRole, Run) {
  const std::string role = RoleEnv("DW_TWO_MACHINES_ROLE");
  if (role.empty()) GTEST_SKIP() << "run by TwoMachines inside a machine's namespaces";
  const fs::path share = RoleEnv("DW_TWO_MACHINES_SHARE");
  const fs::path sync = RoleEnv("DW_TWO_MACHINES_SYNC");
  const fs::path project = share / "plan.hxx";
  std::ofstream said(sync / (role + ".said"));
  auto save = [&](const std::string& bytes, bool commit, CAtomicFile& out) {
    std::wstring message;
    out.UseNamedTemporary(true);  // (a network file system has no unnamed files anyway)
    if (!out.Open(project, message)) return std::string("not opened");
    out.WriteBytes(bytes);
    if (!commit) return std::string("under way");
    return out.Commit(message) ? std::string("saved") : "not saved: " + std::string(message.begin(), message.end());
  };
  auto hiddenOf = [&](const std::string& machine) {
    int found = 0;
    for (const auto& entry : fs::directory_iterator(share)) {
      platform::files::HiddenEntry hidden;
      if (platform::files::ParseHiddenEntry(entry.path().filename().string(), hidden) && hidden.machine == machine) ++found;
    }
    return found;
  };
  if (role == "a") {
    CAtomicFile first;
    said << "a first save: " << save("v1", true, first) << "\n";
    // A program of this machine that ended with the project locked.
    const pid_t ended = ::fork();
    if (ended == 0) {
      CProjectLock left;
      const bool taken = static_cast<bool>(left.Take(project, L"DrainWright"));
      ::_exit(taken ? 0 : 1);  // (the destructor does not run: the lock stays)
    }
    int status = 0;
    ::waitpid(ended, &status, 0);
    said << "a left a lock: " << (WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "yes" : "no") << "\n";
    MarkStep(sync / "a-left");
    if (!WaitForStep(sync / "b-tried")) return;
    CProjectLock lock;
    const LockTake take = lock.Take(project, L"DrainWright");
    said << "a take of its own stale lock: " << (take ? "taken" : "not taken") << "\n";
    said.flush();
    // The save runs in a process whose id the other machine's process space doesn't have (the ids
    // of two machines have nothing to do with each other; in two fresh spaces they would run alike).
    for (int i = 0; i < 64; ++i) {
      const pid_t passing = ::fork();
      if (passing == 0) ::_exit(0);
      ::waitpid(passing, nullptr, 0);
    }
    const pid_t saver = ::fork();
    if (saver == 0) {
      std::ofstream told(sync / "a-saver.said");
      CAtomicFile mine;
      told << "a save: " << save("from a", false, mine) << "\n" << std::flush;
      MarkStep(sync / "a-saving");
      if (!WaitForStep(sync / "b-saved")) ::_exit(1);
      std::wstring message;
      told << "a save after b's: " << (mine.Commit(message) ? "saved" : "not saved") << "\n";
      told.close();
      ::_exit(0);
    }
    ::waitpid(saver, nullptr, 0);
    said << test::ReadWholeFile(sync / "a-saver.said");
    lock.Release();
    MarkStep(sync / "a-done");
    // The other's document read, this machine writes the file as another program would, each time
    // of the same size and at once (within the second of the read, as the share keeps its times):
    // into the file itself, then its own save renamed over the name.
    if (!WaitForStep(sync / "b-read")) return;
    {
      const int fd = ::open(project.c_str(), O_WRONLY | O_CLOEXEC);
      const bool written = fd >= 0 && ::pwrite(fd, "FROM A", 6, 0) == 6 && ::close(fd) == 0;
      said << "a wrote into the file: " << (written ? "yes" : "no") << "\n";
    }
    MarkStep(sync / "a-wrote");
    if (!WaitForStep(sync / "b-read-again")) return;
    {
      std::ofstream(share / ".plan.hxx.theirs") << "From A";
      std::error_code error;
      fs::rename(share / ".plan.hxx.theirs", project, error);
      said << "a renamed its save over it: " << (error ? "no" : "yes") << "\n";
    }
    MarkStep(sync / "a-renamed");
  } else {
    if (!WaitForStep(sync / "a-left")) return;
    CProjectLock lock;
    const LockTake take = lock.Take(project, L"dwswitcher");
    said << "b take of a's lock: " << (take ? "taken" : "not taken") << ", "
         << (take.finding.state == LockState::Unverified ? "unverified" : "other state") << ", "
         << (MachineOfLock(take.finding.holder) == LockMachine::Other ? "another machine" : "not another machine") << ", host "
         << std::string(take.finding.holder.host.begin(), take.finding.holder.host.end()) << "\n";
    MarkStep(sync / "b-tried");
    if (!WaitForStep(sync / "a-saving")) return;
    const std::string machineA = RoleEnv("DW_TWO_MACHINES_OTHER");
    said << "b sees a's hidden files: " << hiddenOf(machineA) << "\n";
    CAtomicFile mine;
    said << "b save while a's is under way: " << save("from b", true, mine) << "\n";
    said << "b leaves a's hidden files: " << hiddenOf(machineA) << "\n";
    MarkStep(sync / "b-saved");
    if (!WaitForStep(sync / "a-done")) return;
    auto told = [&](const OpenedFile& read) {
      const CheckedName checked = CheckedName::Of(read);
      return std::string(checked.Changed(read) ? "changed" : "unchanged");
    };
    OpenedFile read = OpenedFile::Of(project);
    MarkStep(sync / "b-read");
    if (!WaitForStep(sync / "a-wrote")) return;
    said << "b's check after a wrote into the file: " << told(read) << "\n";
    read = OpenedFile::Of(project);
    MarkStep(sync / "b-read-again");
    if (!WaitForStep(sync / "a-renamed")) return;
    said << "b's check after a's save renamed over it: " << told(read) << "\n";
  }
}

class TwoMachines : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "namespaces and mounts need root";
    m_work = test::FreshFolder(fs::path(DW_TEST_OUT) / "two-machines");
    for (const char* folder : {"share", "sync", "a", "b"}) fs::create_directories(m_work / folder);
    m_server = std::make_unique<test::CShareServer>(m_work / "server");
    if (!m_server->Serving()) GTEST_SKIP() << m_server->Why();
    // Each machine's id and boot.
    std::ofstream(m_work / "a" / "machine-id") << "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa01\n";
    std::ofstream(m_work / "b" / "machine-id") << "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb02\n";
    std::ofstream(m_work / "a" / "boot_id") << "aaaaaaaa-0000-4000-8000-000000000001\n";
    std::ofstream(m_work / "b" / "boot_id") << "bbbbbbbb-0000-4000-8000-000000000002\n";
  }

  // One machine, made and run to its end; its process id.
  pid_t Machine(const std::string& role) {
    const pid_t outer = ::fork();
    if (outer != 0) return outer;
    if (::unshare(CLONE_NEWUTS | CLONE_NEWNS | CLONE_NEWPID) != 0) ::_exit(90);
    const pid_t inner = ::fork();  // the first process of the machine's process space
    if (inner != 0) {
      int status = 0;
      ::waitpid(inner, &status, 0);
      ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 91);
    }
    const fs::path own = m_work / role;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(92);
    if (::sethostname(kSharedHostName, std::char_traits<char>::length(kSharedHostName)) != 0) ::_exit(93);
    // The share first: the server's network is named by its process id as the world sees it,
    // before this machine's own process list takes /proc.
    if (RunShell(m_server->MountLine(m_work / "share", own / "sshfs.pid", ",dir_cache=no")) != 0) ::_exit(97);
    if (::mount("proc", "/proc", "proc", 0, nullptr) != 0) ::_exit(94);
    if (::mount((own / "machine-id").c_str(), "/etc/machine-id", nullptr, MS_BIND, nullptr) != 0) ::_exit(95);
    if (::mount((own / "boot_id").c_str(), "/proc/sys/kernel/random/boot_id", nullptr, MS_BIND, nullptr) != 0) ::_exit(96);
    const std::string other = role == "a" ? "b" : "a";
    ::setenv("DW_TWO_MACHINES_ROLE", role.c_str(), 1);
    ::setenv("DW_TWO_MACHINES_SHARE", (m_work / "share").c_str(), 1);
    ::setenv("DW_TWO_MACHINES_SYNC", (m_work / "sync").c_str(), 1);
    std::string otherId;
    std::ifstream(m_work / other / "machine-id") >> otherId;
    ::setenv("DW_TWO_MACHINES_OTHER", platform::sysinfo::MachineKeyOf(otherId).substr(0, 16).c_str(), 1);
    ::execl("/proc/self/exe", "two-machines-role", "--gtest_filter=TwoMachinesRole.Run", nullptr);
    ::_exit(98);
  }

  fs::path m_work;
  std::unique_ptr<test::CShareServer> m_server;
};

TEST_F(TwoMachines, ALockAndASaveOfTheSameHostNameOnTwoMachinesOverOneShare) {
  const pid_t a = Machine("a");
  const pid_t b = Machine("b");
  int statusA = 0, statusB = 0;
  ASSERT_EQ(::waitpid(a, &statusA, 0), a);
  ASSERT_EQ(::waitpid(b, &statusB, 0), b);
  const std::string saidA = test::ReadWholeFile(m_work / "sync" / "a.said");
  const std::string saidB = test::ReadWholeFile(m_work / "sync" / "b.said");
  EXPECT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0) << statusA << ": " << saidA;
  EXPECT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0) << statusB << ": " << saidB;
  EXPECT_EQ(saidA,
            "a first save: saved\n"
            "a left a lock: yes\n"
            "a take of its own stale lock: taken\n"
            "a save: under way\n"
            "a save after b's: saved\n"
            "a wrote into the file: yes\n"
            "a renamed its save over it: yes\n");
  EXPECT_EQ(saidB,
            "b take of a's lock: not taken, unverified, another machine, host pc1\n"
            "b sees a's hidden files: 1\n"
            "b save while a's is under way: saved\n"
            "b leaves a's hidden files: 1\n"
            "b's check after a wrote into the file: changed\n"
            "b's check after a's save renamed over it: changed\n");
  // What the share holds at the end: a's last save, and nothing hidden, no lock (beside what
  // the network client keeps of a replaced file still open when its machine went, as NFS's
  // ".nfs…": the client's own).
  EXPECT_EQ(test::ReadWholeFile(m_server->Export() / "plan.hxx"), "From A");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(m_server->Export()))
    if (!entry.path().filename().string().starts_with(".fuse_hidden")) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"plan.hxx"});
}

}  // namespace
}  // namespace dw
