#pragma once
// Killing a piece of work at each of its file calls, one kill per run. The work runs in a child
// process traced at its system calls (ptrace): a first run counts the calls that make, change or
// remove files (opening, writing, flushing, closing, renaming, linking, removing, making
// folders, changing modes); then the work is run once for each of them and killed (SIGKILL) as
// that call begins, before it is made. What the killed run leaves is the test's to judge.
// Only the thread that runs the work is traced (the calls of threads it starts are not counted).
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>

namespace dw::test {

inline bool IsFileCall(long number) {
  static const std::set<long> calls = {
      SYS_open,   SYS_openat,    SYS_creat,   SYS_write,  SYS_pwrite64, SYS_writev,    SYS_fsync,
      SYS_fdatasync, SYS_close,  SYS_rename,  SYS_renameat, SYS_renameat2, SYS_link,   SYS_linkat,
      SYS_symlink, SYS_symlinkat, SYS_unlink, SYS_unlinkat, SYS_mkdir,    SYS_mkdirat,   SYS_rmdir,
      SYS_chmod,  SYS_fchmod,    SYS_fchmodat, SYS_ftruncate, SYS_fallocate};
  return calls.count(number) != 0;
}

struct TracedRun {
  bool traced = false;  // the tracing worked (a system may forbid it)
  int fileCalls = 0;    // the file calls made (up to the kill)
  bool killed = false;  // killed at the call asked for
  pid_t pid = 0;        // the child's id (ended and reaped)
};

// Runs `work` in a child, killed as its file call number `killAt` (from 1) begins; 0 runs it whole.
inline TracedRun RunKilledAtFileCall(const std::function<void()>& work, int killAt) {
  TracedRun run;
  const pid_t child = ::fork();
  if (child < 0) return run;
  if (child == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(3);
    ::raise(SIGSTOP);
    work();
    ::_exit(0);
  }
  run.pid = child;
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return run;
  }
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  run.traced = true;
  bool entering = true;
  int signal = 0;
  for (;;) {
    if (::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<long>(signal))) != 0) break;
    signal = 0;
    if (::waitpid(child, &status, 0) != child) break;
    if (WIFEXITED(status) || WIFSIGNALED(status)) return run;
    if (!WIFSTOPPED(status)) continue;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
      continue;
    }
    if (entering) {
      user_regs_struct regs {};
      if (::ptrace(PTRACE_GETREGS, child, nullptr, &regs) == 0 && IsFileCall(static_cast<long>(regs.orig_rax)) &&
          ++run.fileCalls == killAt) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        run.killed = true;
        return run;
      }
    }
    entering = !entering;
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return run;
}

// The work run whole once to count its file calls, then killed at each of them in turn; after
// each kill `judge(call, run)` looks at what it left. `before`, when given, sets the files up
// before every run (in this process). The number of file calls (0 when the system does not
// allow tracing).
inline int KillAtEachFileCall(const std::function<void()>& work, const std::function<void(int, const TracedRun&)>& judge,
                              const std::function<void()>& before = {}) {
  if (before) before();
  const TracedRun whole = RunKilledAtFileCall(work, 0);
  if (!whole.traced) return 0;
  for (int call = 1; call <= whole.fileCalls; ++call) {
    if (before) before();
    judge(call, RunKilledAtFileCall(work, call));
  }
  return whole.fileCalls;
}

}  // namespace dw::test
