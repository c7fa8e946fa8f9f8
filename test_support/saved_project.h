#pragma once
// What a project saved by the programs holds, read from its bytes without the program's reader.
#include <algorithm>
#include <regex>
#include <string>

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

}  // namespace dw::test
