/*
 * Sets up two system accounts with a group they share, and runs commands under them by way of
 * setpriv. SharedAccounts looks each name up in the system's databases, runs the admin command for
 * what is missing while it holds a file lock, then looks everything up again to fill its result.
 * AsAccount turns an account and a program into a command line; RunAs spawns that line and
 * collects its output and exit status. SecondaryGroup and MakeSharedFolder need no such account:
 * they work on the calling process's groups and on a given folder.
 */
#include "test_support/other_accounts.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <shadow.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "test_support/command_output.h"

extern char** environ;

namespace dw::test {
namespace {

constexpr const char* kSharedGroup = "dwshare";
constexpr const char* kNames[2] = {"dwengineer1", "dwengineer2"};

// getpwnam answers in storage that a later lookup may overwrite, so the fields are copied into an
// Account at once.
std::optional<Account> Look(const char* name) {
  const passwd* pw = ::getpwnam(name);
  if (!pw) return std::nullopt;
  return Account{pw->pw_name, pw->pw_uid, pw->pw_gid, pw->pw_dir};
}

// gr_mem lists the members added to the group; a user who has it as primary group need not appear
// there. An unknown group counts as no membership.
bool Member(const char* user, const char* group) {
  const ::group* gr = ::getgrnam(group);
  if (!gr) return false;
  for (char** m = gr->gr_mem; m && *m; ++m)
    if (std::string(*m) == user) return true;
  return false;
}

// Runs a system command; true when it ended with 0.
bool System(const std::string& command, std::string* why) {
  int status = -1;
  const std::string said = CommandOutputAndStatus(command + " 2>&1", status);
  if (status == 0) return true;
  if (why) *why = command + ": " + said;
  return false;
}

}  // namespace

std::optional<AccountPair> SharedAccounts(std::string* why) {
  if (::geteuid() != 0) {
    if (why) *why = "accounts can be made only by root";
    return std::nullopt;
  }
  // Test programs run side by side: useradd and groupadd of two of them at once would refuse
  // each other's lock of /etc/passwd.
  const int lock = ::open("/tmp/dw-test-accounts.lock", O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock < 0) {
    if (why) *why = "cannot open the accounts' lock file";
    return std::nullopt;
  }
  ::flock(lock, LOCK_EX);
  // The first failure stays in made and skips the steps after it, so `why` keeps the message of
  // the command that failed.
  bool made = true;
  // The group comes first because useradd -G refuses a group that does not exist.
  if (!::getgrnam(kSharedGroup)) made = System(std::string("groupadd ") + kSharedGroup, why);
  for (const char* name : kNames) {
    if (!made) break;
    // -U gives the account a primary group of its own name. For an account that exists outside the
    // shared group, -a makes usermod add it and keep the others.
    if (!Look(name)) made = System(std::string("useradd -m -U -G ") + kSharedGroup + " -s /bin/sh " + name, why);
    else if (!Member(name, kSharedGroup)) made = System(std::string("usermod -a -G ") + kSharedGroup + " " + name, why);
    // No password, but not locked ("!", useradd's): a server's login by key (sshd's) takes it.
    const spwd* shadow = made ? ::getspnam(name) : nullptr;
    // No password hashes to "*", and it lacks the leading "!", so the next call finds nothing to
    // change here.
    if (shadow && shadow->sp_pwdp && shadow->sp_pwdp[0] == '!') made = System(std::string("usermod -p '*' ") + name, why);
  }
  ::flock(lock, LOCK_UN);
  ::close(lock);
  if (!made) return std::nullopt;
  const std::optional<Account> first = Look(kNames[0]);
  const std::optional<Account> second = Look(kNames[1]);
  const ::group* shared = ::getgrnam(kSharedGroup);
  if (!first || !second || !shared) {
    if (why) *why = "the accounts were made but cannot be found";
    return std::nullopt;
  }
  return AccountPair{*first, *second, shared->gr_gid, kSharedGroup};
}

std::optional<gid_t> SecondaryGroup() {
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return std::nullopt;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  if (::getgroups(count, groups.data()) < 0) return std::nullopt;
  // getgroups may list the effective group too, so it is passed over: {1000, 27} with effective
  // group 1000 gives 27.
  for (gid_t g : groups)
    if (g != ::getegid()) return g;
  return std::nullopt;
}

std::vector<std::string> AsAccount(const Account& account, const std::string& program,
                                   const std::vector<std::string>& args) {
  std::vector<std::string> line{"/usr/bin/setpriv", "--reuid=" + std::to_string(account.uid),
                                "--regid=" + std::to_string(account.gid), "--init-groups", "--", program};
  line.insert(line.end(), args.begin(), args.end());
  return line;
}

int RunAs(const Account& account, const std::vector<std::string>& argv, std::string* output) {
  if (argv.empty()) return -1;
  std::vector<std::string> line = AsAccount(account, argv.front(), {argv.begin() + 1, argv.end()});
  std::vector<char*> av;
  // av points into the strings of line, which must stay unchanged until the spawn.
  for (std::string& a : line) av.push_back(a.data());
  av.push_back(nullptr);
  int pipeFds[2] = {-1, -1};
  if (output && ::pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output) {
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  }
  pid_t pid = 0;
  const int started = ::posix_spawn(&pid, av[0], &actions, nullptr, av.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (output) {
    ::close(pipeFds[1]);
    // The output is read to its end before waitpid: a child that filled the pipe would otherwise
    // block while the parent waited for it. The parent's own write end is closed by now, or read
    // would never report the end.
    if (started == 0) {
      char buffer[4096];
      for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) output->append(buffer, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
  }
  if (started != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

bool MakeSharedFolder(const std::filesystem::path& folder, uid_t owner, gid_t group, unsigned mode) {
  std::error_code error;
  // A folder that already stands is no error and gets the owner and mode too. Parents made on the
  // way keep the process's defaults.
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  // chmod after chown: chown clears the setgid bit of a folder on some systems.
  return ::chown(folder.c_str(), owner, group) == 0 && ::chmod(folder.c_str(), mode) == 0;
}

}  // namespace dw::test
