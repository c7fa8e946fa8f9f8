#pragma once
// The help as a journey sees it open: a stand-in `xdg-open` first on the program's PATH writes
// down what it was given (the one thing a journey replaces), and F1 pressed with nothing clicked
// or focused by hand must reach it. Header-only, over the journey driver.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "test_support/journey.h"

namespace dw::test {

// A stand-in help viewer first on PATH: `xdg-open` that adds its arguments to `record`. The
// PATH that finds it.
inline std::string StandInHelpViewer(const std::filesystem::path& folder, const std::filesystem::path& record) {
  std::filesystem::create_directories(folder);
  {
    std::ofstream viewer(folder / "xdg-open");
    viewer << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" << record.string() << "\"\n";
  }
  std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  return folder.string() + ":" + (path ? path : "/usr/bin:/bin");
}

// F1 with nothing clicked or focused by hand: the help page of the program opens (the stand-in
// viewer is given it); true when it was, within the limit.
inline bool HelpOpensOnF1(Journey& j, const std::filesystem::path& record, const std::string& program) {
  using namespace std::chrono_literals;
  std::filesystem::remove(record);
  j.Keys("F1");
  if (!j.WaitForPath(record, true, 10s)) return false;
  j.WaitForFileWritten(record, std::filesystem::file_time_type::min(), 10s);
  return ReadWholeFile(record).find(program + ".html") != std::string::npos;
}

}  // namespace dw::test
