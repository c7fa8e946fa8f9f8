#pragma once
// Two accounts of one machine that share a project folder, for the tests of what a folder shared
// by two engineers needs (a save through a link the other planted, a group and ACL kept, a lock
// the other cannot read or remove). Each account has a primary group of its own and both belong
// to the shared group "dwshare"; neither is root, so the folder's permission bits, its sticky and
// setgid bits and its ACLs hold for them as they hold for a person.
//
// Only root can make accounts: where the test does not run as root, SharedAccounts() is empty and
// the test falls back to the person's own account and a secondary group (SecondaryGroup()), or
// skips what needs a second person. They have no password but are not locked: a server of the
// test's own (sshd) lets them log in by key. The accounts are made once a machine (useradd, serialised
// between test programs by a lock file) and kept: making them again each run would only cost
// time.
//
//   auto accounts = dw::test::SharedAccounts();
//   if (!accounts) GTEST_SKIP() << "two accounts need root";
//   dw::test::RunAs(accounts->first, {"/bin/sh", "-c", "touch f"});          // a command as the first
//   Journey j(dw::test::AsAccount(accounts->second, "DrainWright").front(), ...);  // a program as the second
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dw::test {

struct Account {
  std::string name;
  uid_t uid = 0;
  gid_t gid = 0;  // the primary group, the account's own
  std::filesystem::path home;
};

struct AccountPair {
  Account first;
  Account second;
  gid_t sharedGid = 0;  // "dwshare", which both accounts belong to
  std::string sharedGroup = "dwshare";
};

// The two accounts ("dwengineer1", "dwengineer2") and their shared group, made when missing;
// nothing where the test does not run as root or the accounts cannot be made (the reason then in
// `why`, when given).
std::optional<AccountPair> SharedAccounts(std::string* why = nullptr);

// A group the running account belongs to besides its primary group (the fallback of a test that
// cannot make accounts); nothing when it has none.
std::optional<gid_t> SecondaryGroup();

// The command line that runs `program` (a path, or a file name in the journeys' program folder)
// with `args` as `account`, with its groups (setpriv --init-groups). The first element is the
// program to start, the rest its arguments; a Journey takes them as its program and arguments.
std::vector<std::string> AsAccount(const Account& account, const std::string& program,
                                   const std::vector<std::string>& args = {});

// Runs `argv` as `account` and waits for it; its exit status (-1 when it could not be started or
// ended by a signal). The output goes to `output` when given (standard output and error).
int RunAs(const Account& account, const std::vector<std::string>& argv, std::string* output = nullptr);

// Makes `folder` (and its parents) owned by `owner` and group `group` with `mode` (e.g. 02775 for
// a setgid group folder, 03775 for a sticky one). False when a step fails.
bool MakeSharedFolder(const std::filesystem::path& folder, uid_t owner, gid_t group, unsigned mode);

}  // namespace dw::test
