// Two machines of one host name (a cloned machine's), each its own machine id and boot and its own
// mount of one folder served over the network (sshd and sshfs), in the started DrainWright: the
// first holds the project; the second is told it is open on another computer, though the holder's
// host name is its own and the holder's process id means nothing on it, and the lock is not taken
// over unasked: opened read-only, the first machine's lock stands as it was.
#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <tuple>
#include <vector>

#include "test_support/share_server.h"
// The driver after the other headers (it takes X's names away).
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

// DrainWright on `project` as a machine of its own: host name "pc1", the machine id and boot id
// of `machine` (files of the test), the share mounted at `share` in its own mounts. The program
// keeps the journey's process id (each step execs the next).
std::vector<std::string> MachineLine(const dw::test::CShareServer& server, const fs::path& machine, const fs::path& share,
                                     const fs::path& project) {
  const std::string script = "hostname pc1 && mount --bind '" + (machine / "machine-id").string() +
                             "' /etc/machine-id && mount --bind '" + (machine / "boot_id").string() +
                             "' /proc/sys/kernel/random/boot_id && " + server.MountLine(share, machine / "sshfs.pid") +
                             " && exec \"$@\"";
  return {"--uts", "--mount", "/bin/sh", "-c", script, "sh", Journey::ProgramFolder() + "/DrainWright", project.string()};
}

// The machines' sshfs, ended by their process ids at the end of the test (after the programs).
struct CMachineMounts {
  std::vector<fs::path> machines;
  ~CMachineMounts() {
    for (const fs::path& machine : machines) {
      pid_t pid = 0;
      std::ifstream(machine / "sshfs.pid") >> pid;
      if (pid > 0) ::kill(pid, SIGTERM);
    }
  }
};

TEST(TwoMachinesJourney, AHolderOnAnotherMachineOfTheSameHostNameIsToldAndNotTakenOver) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "two_machines");
  const dw::test::CShareServer server(work / "server");
  if (!server.Serving()) GTEST_SKIP() << server.Why();
  const CMachineMounts mounts{{work / "a", work / "b"}};
  const fs::path share = work / "share";
  fs::create_directories(share);
  for (const auto& [name, id, boot] : {std::tuple{"a", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa01", "aaaaaaaa-0000-4000-8000-000000000001"},
                                       std::tuple{"b", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb02", "bbbbbbbb-0000-4000-8000-000000000002"}}) {
    fs::create_directories(work / name);
    std::ofstream(work / name / "machine-id") << id << "\n";
    std::ofstream(work / name / "boot_id") << boot << "\n";
  }
  fs::copy_file(Fixture(), server.Export() / "plan.hxx");
  const fs::path project = share / "plan.hxx";
  const fs::path lock = server.Export() / ".~lock.plan.hxx#";

  Journey first("/usr/bin/unshare", MachineLine(server, work / "a", share, project), Journey::English, "machine_a");
  ASSERT_TRUE(dw::test::WaitForOwnMainWindow(first, 180s)) << first.WindowTitles() << first.Stderr();
  EXPECT_FALSE(first.WaitForWindow("[Read-Only]", 1s)) << first.WindowTitles();
  ASSERT_TRUE(first.WaitForPath(lock, true, 30s)) << "no lock beside the open project";
  const std::string line = dw::test::ReadWholeFile(lock);
  EXPECT_NE(line.find(",pc1," + std::to_string(first.Pid()) + ","), std::string::npos) << line;
  {
    Journey second("/usr/bin/unshare", MachineLine(server, work / "b", share, project), Journey::English, "machine_b");
    const ShownWindow box = dw::test::WaitForOwnBox(second, "DrainWright", 180s);
    ASSERT_TRUE(box) << second.WindowTitles() << second.Stderr();
    second.Screenshot("told");
    const std::string text = TextOfBox(second, box);
    EXPECT_NE(text.find(project.string() + " is open in DrainWright (root@pc1, "), std::string::npos) << text;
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

}  // namespace two_machines_journey_test
