#pragma once
// The standard output of an outside program that a test holds our files against (crudini,
// python3, grep), run through the shell with the test's own quoting.
#include <cstdio>
#include <string>

namespace dw::test {

inline std::string OutsideCommandOutputOf(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[256];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    pclose(pipe);
  }
  return out;
}

}  // namespace dw::test
