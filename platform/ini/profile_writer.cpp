// The writer half of the settings files: one key set in place, everything else kept byte for
// byte as far as the encoding allows (the file is decoded and encoded again whole, which gives
// back the same bytes for every text the encoding can hold).
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "platform/ini/profile.h"
#include "platform/text/codepage.h"

namespace dw::platform::ini {
namespace {

namespace fs = std::filesystem;

enum class IniEncoding { Cp932, Utf8Bom, Utf16LeBom };

std::wstring IniFolded(std::wstring_view text) {
  std::wstring folded(text);
  for (wchar_t& c : folded) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return folded;
}

std::wstring_view IniTrimmed(std::wstring_view text) {
  const wchar_t* blanks = L" \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::wstring_view::npos) return {};
  const std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// One line of the file without its end, and the end as it stood ("\r\n", "\n", "\r" or none).
struct IniLine {
  std::wstring text;
  std::wstring end;
};

std::vector<IniLine> SplitIniLines(const std::wstring& content) {
  std::vector<IniLine> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t stop = content.find_first_of(L"\r\n", start);
    if (stop == std::wstring::npos) {
      lines.push_back({content.substr(start), L""});
      break;
    }
    std::size_t next = stop + 1;
    if (content[stop] == L'\r' && next < content.size() && content[next] == L'\n') ++next;
    lines.push_back({content.substr(start, stop - start), content.substr(stop, next - stop)});
    start = next;
  }
  return lines;
}

// The section name of a "[name]" line, or nothing for any other line.
bool IniSectionOf(const std::wstring& line, std::wstring& name) {
  const std::wstring_view trimmed = IniTrimmed(line);
  if (trimmed.empty() || trimmed.front() != L'[') return false;
  const std::size_t close = trimmed.find(L']');
  name = IniFolded(IniTrimmed(trimmed.substr(1, close == std::wstring_view::npos ? std::wstring_view::npos : close - 1)));
  return true;
}

// The folded key of a "key=value" line (empty for comments and other lines).
std::wstring IniKeyOf(const std::wstring& line) {
  const std::wstring_view trimmed = IniTrimmed(line);
  if (trimmed.empty() || trimmed.front() == L';') return {};
  const std::size_t equals = trimmed.find(L'=');
  if (equals == std::wstring_view::npos) return {};
  return IniFolded(IniTrimmed(trimmed.substr(0, equals)));
}

bool IniEncode(const std::wstring& content, IniEncoding encoding, std::string& bytes) {
  switch (encoding) {
    case IniEncoding::Utf16LeBom:
      bytes = "\xFF\xFE" + text::ToUtf16Le(content);
      return true;
    case IniEncoding::Utf8Bom:
      bytes = "\xEF\xBB\xBF" + text::ToUtf8(content);
      return true;
    case IniEncoding::Cp932: {
      std::size_t unmappable = 0;
      bytes = text::ToCp932(content, &unmappable);
      return unmappable == 0;
    }
  }
  return false;
}

// A line break or a NUL would end the line early and let a name or value write other keys or
// sections into the file.
bool HasLineBreak(const std::wstring& text) { return text.find_first_of(std::wstring_view(L"\r\n\0", 3)) != std::wstring::npos; }

}  // namespace

bool WritePrivateProfileString(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                               const std::wstring& path) {
  if (path.empty() || IniTrimmed(section).empty() || IniTrimmed(key).empty()) return false;
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || key.find(L'=') != std::wstring::npos)
    return false;
  const fs::path file(text::ToUtf8(path));

  std::string bytes;
  std::error_code error;
  const bool exists = fs::exists(file, error);
  if (exists) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream read;
    read << in.rdbuf();
    bytes = read.str();
  }
  IniEncoding encoding = IniEncoding::Cp932;
  std::wstring content;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
    encoding = IniEncoding::Utf16LeBom;
    content = text::FromUtf16Le(std::string_view(bytes).substr(2));
  } else if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    encoding = IniEncoding::Utf8Bom;
    content = text::FromUtf8(std::string_view(bytes).substr(3));
  } else {
    content = text::FromCp932(bytes);
  }

  std::vector<IniLine> lines = SplitIniLines(content);
  // New lines take the file's own line end (CR LF for a new file, as the programs write).
  std::wstring newline = L"\r\n";
  for (const IniLine& line : lines)
    if (!line.end.empty()) {
      newline = line.end;
      break;
    }
  const std::wstring wantedSection = IniFolded(IniTrimmed(section));
  const std::wstring wantedKey = IniFolded(IniTrimmed(key));
  const std::wstring written = std::wstring(IniTrimmed(key)) + L"=" + value;

  bool inSection = false;
  std::size_t lastKeyLine = 0;
  bool sectionFound = false;
  bool done = false;
  for (std::size_t i = 0; i < lines.size() && !done; ++i) {
    std::wstring name;
    if (IniSectionOf(lines[i].text, name)) {
      if (inSection) break;  // the key is not in the (first) section of that name
      inSection = name == wantedSection;
      if (inSection) {
        sectionFound = true;
        lastKeyLine = i;
      }
      continue;
    }
    if (!inSection) continue;
    const std::wstring lineKey = IniKeyOf(lines[i].text);
    if (lineKey.empty()) continue;
    lastKeyLine = i;
    if (lineKey == wantedKey) {
      lines[i].text = written;
      done = true;
    }
  }
  if (!done) {
    if (!lines.empty() && lines.back().end.empty()) lines.back().end = newline;
    if (sectionFound) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastKeyLine + 1), IniLine{written, newline});
    } else {
      lines.push_back({L"[" + std::wstring(IniTrimmed(section)) + L"]", newline});
      lines.push_back({written, newline});
    }
  }

  std::wstring result;
  for (const IniLine& line : lines) result += line.text + line.end;
  std::string out;
  if (!IniEncode(result, encoding, out)) return false;

  fs::path temporary = file;
  temporary += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    if (!stream) return false;
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    stream.flush();
    if (!stream) {
      stream.close();
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, file, error);
  if (error) {
    fs::remove(temporary, error);
    return false;
  }
  // A rewrite within one clock tick may keep the size and the time stamp: forget the parse.
  ClearProfileCache();
  return true;
}

}  // namespace dw::platform::ini
