#pragma once
// Work of a test done in a child process: the test process forks, the child (after an optional
// prelude: taking another account, a system-call filter) does the work, and the text it returns
// comes back through a pipe for the test to judge in its own process — an assertion in the
// child would count for nothing.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace dw::test {

// What `work` returned in the child; nothing when the child could not be made, its prelude
// failed, or it did not end of itself.
inline std::optional<std::string> InChild(const std::function<std::string()>& work,
                                          const std::function<bool()>& prelude = {}) {
  int fds[2] = {-1, -1};
  if (::pipe(fds) != 0) return std::nullopt;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(fds[0]);
    if (prelude && !prelude()) ::_exit(2);
    const std::string said = work();
    for (std::size_t done = 0; done < said.size();) {
      const ssize_t put = ::write(fds[1], said.data() + done, said.size() - done);
      if (put <= 0) ::_exit(3);
      done += static_cast<std::size_t>(put);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(got));
  ::close(fds[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return said;
}

}  // namespace dw::test
