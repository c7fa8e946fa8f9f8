#pragma once
// What a shell command prints, for tests that hold our output files against outside readers.
#include <string>

namespace dw::test {

// The command's standard output (its standard error only where the command redirects it); empty
// when it can't be started.
std::string CommandOutput(const std::string& command);

}  // namespace dw::test
