/*
 * Path text helpers on wide strings; the file system is asked just whether a folder or a regular
 * file exists, through an error code, so a failed lookup counts as no instead of throwing.
 */
#include "drawing/page/support_dir.h"

#include <filesystem>
#include <system_error>

#include "base/files/path_text.h"

namespace dw::drawing {

std::wstring supportDir(const std::wstring& path) {
  if (path.empty()) return path;
  std::error_code error;
  if (std::filesystem::is_directory(dw::PathFromText(path), error)) return path;
  // A separator at index 0 also leaves nothing: "/a" gives an empty text.
  const size_t cut = path.find_last_of(L"/\\");
  return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut);
}

std::wstring JoinPath(const std::wstring& folder, std::initializer_list<std::wstring> names) {
  std::wstring joined = folder;
  for (const std::wstring& name : names) {
    // An empty folder gets no slash, so the names stay relative.
    if (!joined.empty() && joined.back() != L'/' && joined.back() != L'\\') joined += L'/';
    joined += name;
  }
  return joined;
}

std::wstring SlashPath(std::wstring path) {
  for (wchar_t& c : path)
    if (c == L'\\') c = L'/';
  return path;
}

bool FileExists(const std::wstring& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(dw::PathFromText(path), error);
}

}  // namespace dw::drawing
