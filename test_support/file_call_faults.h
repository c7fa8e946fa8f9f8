#pragma once
// Making chosen system calls of a piece of work fail, as a failing disk, a share or a file system
// without some feature would make them fail. The work runs in a child process traced at its system
// calls (ptrace): a call the fault picks is turned, as it begins, into no call at all, and it
// returns the fault's error instead. What the work returns (a text of its own: a message, what it
// saw) comes back to the test, which judges it and the files the work left.
// Every thread of the work is traced, the threads it starts included.
//
//   const FaultRun run = RunWithFailingCall([&] { return Save(); }, {SYS_fchmod, EIO});
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <map>
#include <string>

namespace dw::test {

struct CallFault {
  long number;  // the system call (SYS_fchmod...)
  int error;    // the errno it returns
  // Which of its calls fail (given the child and its registers at the call's start); null: every one.
  std::function<bool(pid_t, const user_regs_struct&)> picks;
};

struct FaultRun {
  bool traced = false;  // the tracing worked (a system may forbid it)
  int failed = 0;       // the calls made to fail
  bool ended = false;   // the work ran to its end
  std::string said;     // what the work returned
};

// A fault's pick: the call's first argument is a descriptor of a folder.
inline bool OnFolderDescriptor(pid_t pid, const user_regs_struct& regs) {
  const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(static_cast<long>(regs.rdi));
  struct stat st {};
  return ::stat(link.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A fault's pick: the call's first argument is a descriptor of a file with bytes in it (a file
// being saved, not a lock made empty before its line is written).
inline bool OnFileWithBytes(pid_t pid, const user_regs_struct& regs) {
  const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(static_cast<long>(regs.rdi));
  struct stat st {};
  return ::stat(link.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

// A text of the child's memory at `address` (a path a call was given), up to its NUL.
inline std::string ChildText(pid_t pid, unsigned long long address) {
  std::string text(4096, '\0');
  iovec local{text.data(), text.size()};
  iovec remote{reinterpret_cast<void*>(address), text.size()};
  const ssize_t got = ::process_vm_readv(pid, &local, 1, &remote, 1, 0);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
  return text;
}

// A fault's pick for linkat: the new name ends with `tail`.
inline std::function<bool(pid_t, const user_regs_struct&)> LinkNamed(const std::string& tail) {
  return [tail](pid_t pid, const user_regs_struct& regs) {
    const std::string name = ChildText(pid, regs.r10);
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
  };
}

// Runs `work` in a child with the calls of `fault` failing.
inline FaultRun RunWithFailingCall(const std::function<std::string()>& work, const CallFault& fault) {
  FaultRun run;
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return run;
  const pid_t child = ::fork();
  if (child < 0) return run;
  if (child == 0) {
    ::close(pipe[0]);
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(3);
    ::raise(SIGSTOP);
    const std::string said = work();
    // Told only after the work: the writes below are not the work's.
    std::size_t done = 0;
    while (done < said.size()) {
      const ssize_t put = ::write(pipe[1], said.data() + done, said.size() - done);
      if (put <= 0) break;
      done += static_cast<std::size_t>(put);
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    ::close(pipe[0]);
    return run;
  }
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE));
  run.traced = true;
  // Each thread of the work is traced on its own: whether it is inside a call, and whether that
  // call is one made to fail.
  struct ThreadState {
    bool inside = false;
    bool failing = false;
  };
  std::map<pid_t, ThreadState> threads{{child, {}}};
  bool childEnded = false;
  if (::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0) childEnded = true;
  while (!childEnded) {
    const pid_t tid = ::waitpid(-1, &status, __WALL);
    if (tid < 0) break;
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (tid == child) {
        run.ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        childEnded = true;
      }
      threads.erase(tid);
      continue;
    }
    if (!WIFSTOPPED(status)) continue;
    int signal = 0;
    ThreadState& state = threads[tid];
    if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
      user_regs_struct regs {};
      if (::ptrace(PTRACE_GETREGS, tid, nullptr, &regs) == 0) {
        if (!state.inside) {
          state.failing = static_cast<long>(regs.orig_rax) == fault.number && (!fault.picks || fault.picks(tid, regs));
          if (state.failing) {
            regs.orig_rax = static_cast<unsigned long long>(-1);  // no call is made
            ::ptrace(PTRACE_SETREGS, tid, nullptr, &regs);
            ++run.failed;
          }
        } else if (state.failing) {
          regs.rax = static_cast<unsigned long long>(-static_cast<long long>(fault.error));
          ::ptrace(PTRACE_SETREGS, tid, nullptr, &regs);
          state.failing = false;
        }
      }
      state.inside = !state.inside;
    } else if ((status >> 8) == (SIGTRAP | (PTRACE_EVENT_CLONE << 8))) {
      // A thread started: it is traced from its first stop on.
    } else if (WSTOPSIG(status) != SIGSTOP && WSTOPSIG(status) != SIGTRAP) {
      signal = WSTOPSIG(status);
    }
    ::ptrace(PTRACE_SYSCALL, tid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
  }
  if (!childEnded) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  std::string said;
  char block[4096];
  for (ssize_t got; (got = ::read(pipe[0], block, sizeof block)) > 0;) said.append(block, static_cast<std::size_t>(got));
  ::close(pipe[0]);
  run.said = std::move(said);
  return run;
}

}  // namespace dw::test
