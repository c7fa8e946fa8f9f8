#pragma once
// Work of a test done as one of the two accounts of other_accounts.h.
//
// InChildAs: a headless check made by the other person (a lock this account can't read, a
// sticky folder's rule): the test process forks, the child takes the account's groups, group
// and user for good and does the work; the text it returns comes back through a pipe, for the
// test to judge in its own process (an assertion in the child would count for nothing).
//
// AsAccountInJourney: the command line of a Journey whose program runs as the account. The
// journey makes its folders (home, settings, XDG folders) as the test's account before it
// starts the program: the line gives them to the account first, sets the umask given, and then
// starts the program as the account in the same process (the journey's process id stays the
// program's).
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "test_support/child_work.h"
#include "test_support/other_accounts.h"

namespace dw::test {

// What `work` returned in a child running as `account`; nothing when the child could not take
// the account or did not end of itself.
inline std::optional<std::string> InChildAs(const Account& account, const std::function<std::string()>& work) {
  return InChild(work, [&account] {
    return ::initgroups(account.name.c_str(), account.gid) == 0 && ::setresgid(account.gid, account.gid, account.gid) == 0 &&
           ::setresuid(account.uid, account.uid, account.uid) == 0;
  });
}

// The program and arguments of a Journey that runs `program` (a path, or a file name in the
// journeys' program folder) as `account` under `umask`, its journey folders the account's.
inline std::vector<std::string> AsAccountInJourney(const Account& account, const std::string& program,
                                                   const std::vector<std::string>& args, const char* umask = "022") {
  const std::string owner = std::to_string(account.uid) + ":" + std::to_string(account.gid);
  std::vector<std::string> line{"/bin/sh", "-c",
                                "chown -R " + owner +
                                    " \"$HOME\" \"$XDG_CONFIG_HOME\" \"$XDG_DATA_HOME\" \"$XDG_CACHE_HOME\""
                                    " \"$XDG_RUNTIME_DIR\" \"$DW_CONFIG_HOME\" && umask " + umask + " && exec \"$@\"",
                                "sh"};
  std::vector<std::string> as = AsAccount(account, program, args);
  line.insert(line.end(), as.begin(), as.end());
  return line;
}

}  // namespace dw::test
