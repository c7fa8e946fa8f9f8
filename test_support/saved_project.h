#pragma once
// What a project saved by the programs holds, read from its bytes without the program's reader.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "test_support/scratch_folder.h"

namespace dw::test {

// The rows of the named layout group in a saved project (its "profilelayout" records; a saved
// project numbers its records anew); -1 when the group is not there. The programs write UTF-16:
// the ASCII keys are searched with the zero bytes left out.
inline int LayoutGroupRows(std::string project, const std::string& group) {
  project.erase(std::remove(project.begin(), project.end(), '\0'), project.end());
  std::smatch m;
  if (!std::regex_search(project, m, std::regex("<profilearang id = \"(\\d+)\">\\s*<parangname contents = \"" + group + "\"/>")))
    return -1;
  const std::string key = "plrangid = \"" + m[1].str() + "\"";
  int rows = 0;
  for (size_t at = project.find(key); at != std::string::npos; at = project.find(key, at + 1)) ++rows;
  return rows;
}

// The profile areas a saved project holds (its "profilearea" records, of every group).
inline int ProfileAreas(std::string project) {
  project.erase(std::remove(project.begin(), project.end(), '\0'), project.end());
  int areas = 0;
  for (size_t at = project.find("<profilearea id"); at != std::string::npos; at = project.find("<profilearea id", at + 1))
    ++areas;
  return areas;
}

// The shipped sample as an older project that names no drawing format: `target` written from
// `sample` (UTF-16, as the programs write it) with its four format keys empty, by python; false
// when the sample names no shipped format to take out.
inline bool WriteWithoutFormats(const std::filesystem::path& sample, const std::filesystem::path& target) {
  const std::filesystem::path script = target.parent_path() / "without_formats.py";
  WriteWholeFile(script, R"PY(import sys
text = open(sys.argv[1], encoding="utf-16", newline="").read()
for kind in "srcv":
    named = '<drawform%s contents = "sample.hxd"/>' % kind
    if named not in text:
        sys.exit(1)
    text = text.replace(named, '<drawform%s contents = ""/>' % kind)
open(sys.argv[2], "w", encoding="utf-16", newline="").write(text)
)PY");
  const std::string command = "python3 '" + script.string() + "' '" + sample.string() + "' '" + target.string() + "'";
  return std::system(command.c_str()) == 0;
}

}  // namespace dw::test
