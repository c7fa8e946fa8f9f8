#pragma once
// The section page checker (drawing/tests/sections/check_section_bands.py) run over pages a
// started program wrote: each page's DXF is held to the saved project through python3 and ezdxf.
// The report comes back with the checker's exit status on its last line ("exit 0" when every
// enforced check found no mismatch) and is printed, so a failing journey shows what it found.
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "test_support/command_output.h"

namespace dw::test {

// `pages` pairs each page number with its file; `enforce` names the checks that fail the run
// ("values,drops,…"), the checker's own choice when empty; `format`, when given, is the format
// file the pages were drawn with (a project that names none carries only a stand-in format).
inline std::string CheckSectionPages(const std::filesystem::path& project, const std::string& group,
                                     const std::vector<std::pair<int, std::filesystem::path>>& pages,
                                     const std::string& enforce = {}, const std::filesystem::path& format = {}) {
  std::string command = "/usr/bin/python3 '" +
                        (std::filesystem::path(DW_SOURCE_DIR) / "drawing/tests/sections/check_section_bands.py").string() +
                        "' '" + project.string() + "' " + group;
  if (!enforce.empty()) command += " --enforce=" + enforce;
  if (!format.empty()) command += " '--format=" + format.string() + "'";
  for (const auto& [number, file] : pages) command += " " + std::to_string(number) + "='" + file.string() + "'";
  const std::string report = CommandOutput(command + " 2>&1; echo \"exit $?\"");
  std::printf("%s", report.c_str());
  return report;
}

// Pages numbered in the order given, from 1.
inline std::vector<std::pair<int, std::filesystem::path>> NumberedPages(const std::vector<std::filesystem::path>& files) {
  std::vector<std::pair<int, std::filesystem::path>> pages;
  for (const std::filesystem::path& file : files) pages.emplace_back(static_cast<int>(pages.size()) + 1, file);
  return pages;
}

}  // namespace dw::test
