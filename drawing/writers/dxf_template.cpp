#include "drawing/writers/dxf_template.h"

#include <cstddef>
#include <vector>

#include "drawing/drawing_module.h"

namespace dw::drawing {

namespace {

// Longer than any text a DXF release holds in one value (2,049 characters at most).
constexpr std::size_t kLongestLine = 4096;
// The highest group code a release defines.
constexpr long kHighestCode = 1071;

std::wstring Number(std::size_t n) { return std::to_wstring(n); }

// A line shown in a message: its first characters, each byte outside printable ASCII as "?".
std::wstring Shown(std::string_view line) {
  std::wstring text;
  for (std::size_t i = 0; i < line.size() && i < 40; ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    text.push_back(c >= 0x20 && c < 0x7f ? static_cast<wchar_t>(c) : L'?');
  }
  if (line.size() > 40) text += L"...";
  return text;
}

std::wstring Reason(uint32_t id, const std::vector<std::wstring>& arguments = {}) {
  return ReplaceArguments(LoadDrawingString(id), arguments);
}

// The group code a line holds (blanks around it allowed), or -1.
long GroupCode(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && line[at] == ' ') ++at;
  std::size_t end = line.size();
  while (end > at && line[end - 1] == ' ') --end;
  if (at == end || end - at > 4) return -1;
  long code = 0;
  for (std::size_t i = at; i < end; ++i) {
    if (line[i] < '0' || line[i] > '9') return -1;
    code = code * 10 + (line[i] - '0');
  }
  return code <= kHighestCode ? code : -1;
}

// The value of a "0" pair without blanks around it (readers take "  0" and "SECTION " alike).
std::string_view Trimmed(std::string_view value) {
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  return value;
}

}  // namespace

bool CheckDxfTemplate(std::string_view bytes, const DxfTemplateShape& shape, std::wstring& reason) {
  reason.clear();
  if (bytes.empty()) {
    reason = Reason(IDS_DXF_TEMPLATE_EMPTY);
    return false;
  }
  // The lines as the writer copies them: split at LF, a CR before it dropped; the LF that ends
  // the last line starts no line of its own.
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
  }
  // Bytes first, over the whole file: a binary file is told as one, not by its first line.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() > kLongestLine) {
      reason = Reason(IDS_DXF_TEMPLATE_LONG_LINE, {Number(i + 1), Number(kLongestLine)});
      return false;
    }
    for (const char c : lines[i]) {
      const unsigned char byte = static_cast<unsigned char>(c);
      if (byte < 0x20 && byte != '\t') {
        reason = Reason(IDS_DXF_TEMPLATE_CONTROL_BYTE, {Number(i + 1)});
        return false;
      }
    }
  }
  enum class Level { Top, Section, Table };
  Level level = shape.startsInSection ? Level::Section : Level::Top;
  bool ended = false;  // an EOF pair was read
  long code = -1;      // the group code waiting for its value; -1 when a code comes next
  std::size_t codeLine = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t number = i + 1;
    if (ended) {
      reason = Reason(IDS_DXF_TEMPLATE_MISPLACED, {Number(number), Shown(line)});
      return false;
    }
    if (code < 0) {
      code = GroupCode(line);
      codeLine = number;
      if (code < 0) {
        reason = Reason(IDS_DXF_TEMPLATE_NO_GROUP_CODE, {Number(number), Shown(line)});
        return false;
      }
      continue;
    }
    const long pairCode = code;
    code = -1;
    if (pairCode != 0) continue;
    const std::string_view value = Trimmed(line);
    bool fits = true;
    if (value == "SECTION") {
      fits = level == Level::Top;
      level = Level::Section;
    } else if (value == "ENDSEC") {
      fits = level == Level::Section;
      level = Level::Top;
    } else if (value == "TABLE") {
      fits = level == Level::Section;
      level = Level::Table;
    } else if (value == "ENDTAB") {
      fits = level == Level::Table;
      level = Level::Section;
    } else if (value == "EOF") {
      fits = level == Level::Top && shape.endsWithEof;
      ended = true;
    } else {
      // Any other record (an entity, a table entry, a block) stands inside a section.
      fits = level != Level::Top;
    }
    if (!fits) {
      reason = Reason(IDS_DXF_TEMPLATE_MISPLACED, {Number(number), Shown(line)});
      return false;
    }
  }
  if (code >= 0) {
    reason = Reason(IDS_DXF_TEMPLATE_UNPAIRED, {Number(codeLine)});
    return false;
  }
  if (shape.endsWithEof && !ended) {
    reason = Reason(IDS_DXF_TEMPLATE_NO_EOF);
    return false;
  }
  const Level wanted = shape.endsInSection ? Level::Section : Level::Top;
  if (level != wanted) {
    reason = Reason(level == Level::Table || (level == Level::Section && !shape.endsInSection) ? IDS_DXF_TEMPLATE_LEFT_OPEN
                                                                                               : IDS_DXF_TEMPLATE_CLOSED);
    return false;
  }
  return true;
}

}  // namespace dw::drawing
