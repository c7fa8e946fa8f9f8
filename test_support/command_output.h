#pragma once
// What a shell command prints, for tests that hold our output files against outside readers.
#include <string>

namespace dw::test {

// The command's standard output (its standard error only where the command redirects it); empty
// when it can't be started.
std::string CommandOutput(const std::string& command);

// The command's standard output and error together; when the command can't be started or ends
// with a status other than 0, the text begins "failed: " (or is "popen failed"), so that a check
// of the output also fails on a refused file.
std::string CheckedCommandOutput(const std::string& command);

// The command's standard output and error together, and its wait status (pclose's) in `status`;
// `status` is left as it was when the command can't be started.
std::string CommandOutputAndStatus(const std::string& command, int& status);

}  // namespace dw::test
