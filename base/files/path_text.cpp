#include "base/files/path_text.h"

#include <sys/stat.h>

#include "platform/text/codepage.h"

namespace dw {

namespace {

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

std::filesystem::path PathFromText(std::wstring_view text) {
  std::string bytes = platform::text::ToPathBytes(text);
  if (bytes.find('\\') == std::string::npos) return std::filesystem::path(std::move(bytes));
  // A name of this system may hold a backslash: where the name as given stands, it is that one.
  struct stat st {};
  if (::lstat(bytes.c_str(), &st) == 0) return std::filesystem::path(std::move(bytes));
  std::string separated = bytes;
  for (char& c : separated) {
    if (c == '\\') c = '/';
  }
  // A new file: a path written on Windows names a folder that is there; else an absolute name
  // whose folder is there is a name of this system, backslash and all.
  if (!IsFolder(FolderOf(separated)) && bytes.front() == '/' && IsFolder(FolderOf(bytes)))
    return std::filesystem::path(std::move(bytes));
  return std::filesystem::path(std::move(separated));
}

std::wstring TextFromPath(const std::filesystem::path& path) { return platform::text::FromPathBytes(path.native()); }

std::filesystem::path AbsolutePathFromText(std::wstring_view text) {
  const std::filesystem::path given = PathFromText(text);
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(given, ec);
  if (ec) absolute = given;
  return absolute.lexically_normal();
}

}  // namespace dw
