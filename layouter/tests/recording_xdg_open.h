#pragma once
// A stand-in desktop opener for tests: an "xdg-open" first on PATH that records the argument
// vector it was started with (its own name, then each argument) in a file beside it, so a test
// sees exactly what the program handed the opener and that no shell split or read it.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/text/codepage.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace dw::layouter::test {

class CRecordingXdgOpen {
 public:
  explicit CRecordingXdgOpen(const std::filesystem::path& folder) : m_bin(folder / "bin") {
    std::filesystem::create_directories(m_bin);
    const std::filesystem::path opener = m_bin / "xdg-open";
    dw::test::WriteWholeFile(opener,
                             "#!/bin/sh\nd=$(dirname \"$0\")\n{ printf '%s\\0' \"$(basename \"$0\")\"; for a in \"$@\"; do "
                             "printf '%s\\0' \"$a\"; done; } > \"$d/argv.tmp\"\nmv \"$d/argv.tmp\" \"$d/argv\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    m_path = std::make_unique<dw::test::ScopedEnv>("PATH", m_bin.string() + ":" + (path ? path : ""));
  }

  // The argument vector of the last start; waits for the detached opener (a minute at most),
  // empty when it never ran.
  std::vector<std::wstring> WaitForArgv() const {
    const std::filesystem::path file = m_bin / "argv";
    for (int i = 0; i < 6000 && !std::filesystem::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::wstring> argv;
    if (!std::filesystem::exists(file)) return argv;
    const std::string bytes = dw::test::ReadWholeFile(file);
    for (size_t start = 0; start < bytes.size();) {
      const size_t end = bytes.find('\0', start);
      argv.push_back(dw::platform::text::FromUtf8(bytes.substr(start, end - start)));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    std::filesystem::remove(file);
    return argv;
  }
  bool HasRun() const { return std::filesystem::exists(m_bin / "argv"); }

 private:
  std::filesystem::path m_bin;
  std::unique_ptr<dw::test::ScopedEnv> m_path;
};

}  // namespace dw::layouter::test
