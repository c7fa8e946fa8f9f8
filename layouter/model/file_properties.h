#pragma once
// What the properties pane shows for a format file or for the format folder, without a window:
// the file group (path, dates, size, the read-only mark) and, for a file, the main settings of
// the drawing format stored in it (name, paper, paper size, scales). Every value is shown, none
// is edited.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace dw::layouter {

struct PropertyNode {
  std::wstring label;
  std::wstring value;
  bool group = false;
  // A value offered as one of a fixed list (the paper names); -1: a plain text.
  std::vector<std::wstring> choices;
  int32_t choice = -1;
  std::vector<PropertyNode> children;
};

// The groups for a path (none: the format folder). A path that names a folder also shows the
// format folder. Empty when the file or folder does not exist (any more).
std::vector<PropertyNode> BuildFileProperties(const std::optional<std::wstring>& path, const std::wstring& formatFolder);

// A time as "%x %X" in local time; empty for a time that can't be shown.
std::wstring PropertyTimeText(std::time_t time, bool valid);
// "1 / %d" of a scale's integer part.
std::wstring ScaleText(double scale);

}  // namespace dw::layouter
