/*
 * Runs shell commands through popen and drains their output before pclose; the checked form builds
 * on the one that reports a wait status.
 */
#include "test_support/command_output.h"

#include <sys/wait.h>

#include <cstdio>

namespace dw::test {

std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

std::string CommandOutputAndStatus(const std::string& command, int& status) {
  std::string output;
  if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    status = ::pclose(pipe);
  }
  return output;
}

std::string CheckedCommandOutput(const std::string& command) {
  // pclose gives -1 or a wait status, so -2 left here can only mean that popen failed.
  int status = -2;
  const std::string output = CommandOutputAndStatus(command, status);
  if (status == -2) return "popen failed";
  // A command ended by a signal has no exit code, so WIFEXITED is tested first.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "failed: " + output;
  return output;
}

}  // namespace dw::test
