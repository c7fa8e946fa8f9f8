// The install step's driver as the install runs it: options from the environment, the events in
// order, a failure reported with its message and a non-zero exit.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_support/config_home.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

// Starts the built driver as a child process on a scratch home, prefix and settings folder, and
// judges it by its exit code, its printed text and the files it leaves. The fixture points the
// environment at the scratch tree, PlaceFiles lays down the files and the list naming them, and
// Install runs the driver on both. Options travel through environment variables set between runs,
// because the child inherits environ. Runs within one test build on each other's settings and user
// data, so their order matters.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// An exit of -1 stands for a pipe or spawn that failed, or a child ended by a signal, so none of
// these can pass for the expected 0 or 1.
struct DriverRun {
  int exit = -1;
  std::string output;
};

// The same id is spelled out in the setpriv arguments in RunDriver; the two have to change
// together.
constexpr uid_t kNobody = 65534;

// Hands a folder and everything in it to the unprivileged user the driver runs as under root.
void GiveToNobody(const fs::path& folder) {
  std::error_code ec;
  // lchown changes a link itself and not its target. The first refusal ends the work, as nothing
  // below could be handed over either.
  if (::lchown(folder.c_str(), kNobody, kNobody) != 0) return;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    ::lchown(it->path().c_str(), kNobody, kNobody);
}

// Runs the driver with args, its output and errors together. Under root it runs as "nobody"
// (unless asRoot): root never installs one person's user data.
DriverRun RunDriver(const std::vector<std::string>& args, bool asRoot = false) {
  int pipeFds[2];
  DriverRun run;
  if (::pipe(pipeFds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Output and errors share one pipe, so a test finds a message whichever stream the driver
  // printed it on.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  // Standard input is not a terminal, which the uninstall test needs to get the answer No instead
  // of a wait for a reply.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<std::string> all;
  if (::geteuid() == 0 && !asRoot) all = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  all.push_back(DW_SETUP_DRIVER);
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of all, so the list has to be complete before this loop; a later
  // push_back could move them.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  char buffer[4096];
  // Reads to the end before waiting: a child that fills the pipe would block for good if the
  // parent waited first. The end comes only because the parent has closed its own write end above.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  if (spawned != 0) return run;
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

void PlaceText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class DwSetupDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    // The "driver-" prefix keeps these folders apart from those of the extension tests, which use
    // the bare test name under the same output folder.
    m_dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/driver-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    setenv("HOME", (m_dir / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_dir / "home/.config").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (m_dir / "home/Documents").c_str(), 1);
    m_prefix = m_dir / "final";
    m_list = m_dir / "files.txt";
  }
  // Places the support set's three files under the prefix and lists them.
  void PlaceFiles() {
    std::ofstream list(m_list);
    for (const char* f : {"share/drainwright/support/hxsys.ini", "share/drainwright/support/projectdef.txt",
                          "share/drainwright/support/zudata_default.txt", "bin/DrainWright"}) {
      PlaceText(m_prefix / f, f);
      list << (m_prefix / f).string() << "\n";
    }
  }
  DriverRun Install(bool asRoot = false) {
    // Repeated at each install, because files a test has written since the last run belong to
    // root.
    if (::geteuid() == 0) {
      GiveToNobody(m_dir);
      GiveToNobody(m_settings.Dir());
    }
    return RunDriver({"install", "--prefix", m_prefix.string(), "--files", m_list.string()}, asRoot);
  }
  fs::path UserSupport() const { return m_dir / "home/Documents/KELDMARROW/DRAIN WRIGHT/" DW_VERSION_TEXT "/support"; }

  dw::test::ScopedConfigHome m_settings;
  dw::test::ScopedEnv m_home{"HOME", nullptr};
  dw::test::ScopedEnv m_config{"XDG_CONFIG_HOME", nullptr};
  dw::test::ScopedEnv m_documents{"XDG_DOCUMENTS_DIR", nullptr};
  dw::test::ScopedEnv m_scope{"DW_INSTALL_SCOPE", nullptr};
  dw::test::ScopedEnv m_collision{"DW_INSTALL_COLLISION", nullptr};
  fs::path m_dir, m_prefix, m_list;
};

// The files are in place before the first run, yet it reports new: the probe starts from the
// recorded install folder, and none is recorded until that run ends. The second run finds the
// record and the files.
TEST_F(DwSetupDriver, ProbesRecordsAndTellsTheOutcome) {
  PlaceFiles();
  DriverRun first = Install();
  EXPECT_EQ(0, first.exit) << first.output;
  EXPECT_NE(std::string::npos, first.output.find("installation of this version: new")) << first.output;
  // For all users nothing is copied; the recorded install folder now holds the support files.
  EXPECT_FALSE(fs::exists(m_dir / "home/Documents/KELDMARROW"));
  DriverRun again = Install();
  EXPECT_EQ(0, again.exit) << again.output;
  EXPECT_NE(std::string::npos, again.output.find("installation of this version: update")) << again.output;
}

TEST_F(DwSetupDriver, OptionsAreCheckedAndAStopAtAChangedFileFailsTheInstall) {
  PlaceFiles();
  setenv("DW_INSTALL_SCOPE", "everyone", 1);
  DriverRun bad = Install();
  EXPECT_EQ(1, bad.exit);
  EXPECT_NE(std::string::npos, bad.output.find("DW_INSTALL_SCOPE must be all or user")) << bad.output;
  setenv("DW_INSTALL_SCOPE", "user", 1);
  if (::geteuid() == 0) {
    DriverRun root = Install(true);
    EXPECT_EQ(1, root.exit);
    EXPECT_NE(std::string::npos, root.output.find("not as root")) << root.output;
  }
  // No user data exists yet, so no collision can arise here; the failure comes from the option's
  // value itself.
  setenv("DW_INSTALL_COLLISION", "never", 1);
  EXPECT_EQ(1, Install().exit);
  setenv("DW_INSTALL_COLLISION", "stop", 1);
  ASSERT_EQ(0, Install().exit);
  // The new text also gets a new modification time, which makes the file differ from the placed
  // one and brings about the collision.
  PlaceText(UserSupport() / "hxsys.ini", "mine");
  DriverRun stopped = Install();
  EXPECT_EQ(1, stopped.exit);
  EXPECT_NE(std::string::npos, stopped.output.find("DW_INSTALL_COLLISION=stop")) << stopped.output;
  EXPECT_FALSE(fs::exists(UserSupport() / "hxsys(1).ini"));
  setenv("DW_INSTALL_COLLISION", "rename", 1);
  EXPECT_EQ(0, Install().exit);
  EXPECT_TRUE(fs::exists(UserSupport() / "hxsys(1).ini"));
}

TEST_F(DwSetupDriver, MachineSettingsThatCannotBeWrittenFailTheInstallWithTheMessage) {
  PlaceFiles();
  // The stage's settings folder is a file: no key can be written.
  const fs::path stage = m_dir / "stage";
  // A plain file where a folder is needed stops the creation of anything below it, even for root,
  // whom permissions would not stop.
  PlaceText(stage / "etc/drainwright", "not a folder");
  dw::test::ScopedEnv noConfigHome("DW_CONFIG_HOME", nullptr);
  DriverRun run = RunDriver({"install", "--prefix", m_prefix.string(), "--files", m_list.string(), "--stage", stage.string()});
  EXPECT_EQ(1, run.exit);
  EXPECT_NE(std::string::npos, run.output.find("could not be recorded in the machine settings")) << run.output;
}

TEST_F(DwSetupDriver, UninstallAsksNoWithoutATerminalAndDeletesOnTheOption) {
  PlaceFiles();
  const fs::path user = m_dir / "home/Documents/KELDMARROW/DRAIN WRIGHT/" DW_VERSION_TEXT;
  setenv("DW_INSTALL_SCOPE", "user", 1);
  ASSERT_EQ(0, Install().exit);
  ASSERT_TRUE(fs::exists(user / "support/hxsys.ini"));
  // Declining is a normal end: the exit is 0 and the data stays, so the next run still has
  // something to delete.
  DriverRun no = RunDriver({"uninstall"});
  EXPECT_EQ(0, no.exit) << no.output;
  EXPECT_TRUE(fs::exists(user / "support/hxsys.ini"));
  DriverRun yes = RunDriver({"uninstall", "--delete-user-data"});
  EXPECT_EQ(0, yes.exit) << yes.output;
  // The emptied product and maker folders go with the version folder, up to but not including the
  // documents folder.
  EXPECT_FALSE(fs::exists(m_dir / "home/Documents/KELDMARROW"));
  EXPECT_TRUE(fs::exists(m_dir / "home/Documents"));
}

}  // namespace
