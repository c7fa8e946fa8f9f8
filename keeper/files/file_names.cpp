#include "keeper/files/file_names.h"

#include <cstdint>
#include <string_view>

#include "base/files/path_text.h"

namespace dw {

namespace {

// An auto-save copy is "<title>_<counter>.hx$", recovered as "<title>_<counter>_<n>.phxf": a title
// of this many bytes leaves room for both.
constexpr std::size_t kAutoSaveTitleBytes = 200;

}  // namespace

std::string FitFileName(const std::string& name, std::size_t limit) {
  if (name.size() <= limit) return name;
  // FNV-1a over the whole name.
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : name) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  constexpr std::size_t kTail = 17;  // "~" and 16 hex digits
  std::size_t keep = limit > kTail ? limit - kTail : 0;
  // Never in the middle of a character: a continuation byte (10xxxxxx) is not cut from its lead.
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  static const char kHex[] = "0123456789abcdef";
  std::string fitted = name.substr(0, keep) + "~";
  for (int shift = 60; shift >= 0; shift -= 4) fitted.push_back(kHex[(hash >> shift) & 0xF]);
  return fitted;
}

std::filesystem::path BackupNameOf(const std::filesystem::path& project) {
  constexpr std::string_view kExtension = ".bak";
  std::filesystem::path bak = project;
  bak.replace_extension(kExtension);
  if (bak.filename().native().size() <= kNameMaxBytes) return bak;
  bak.replace_filename(FitFileName(project.stem().native(), kNameMaxBytes - kExtension.size()) +
                       std::string(kExtension));
  return bak;
}

std::wstring AutoSaveTitleOf(const std::wstring& projectPath) {
  return TextFromPath(FitFileName(PathFromText(projectPath).stem().native(), kAutoSaveTitleBytes));
}

}  // namespace dw
