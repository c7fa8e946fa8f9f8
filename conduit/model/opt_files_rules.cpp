/*
 * Tells two support folders apart by file-system identity when both exist, otherwise by their
 * normalised spelling, and moves a default file's name into another folder.
 */
#include "conduit/model/opt_files_rules.h"

#include <filesystem>
#include <system_error>

#include "base/files/path_text.h"

namespace dw::conduit {

bool IsOtherSupportFolder(const std::wstring& current, const std::wstring& chosen) {
  std::error_code ec;
  const auto a = PathFromText(current), b = PathFromText(chosen);
  if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec)) return !std::filesystem::equivalent(a, b, ec);
  return a.lexically_normal() != b.lexically_normal();
}

std::wstring DefaultFileInFolder(const std::wstring& defaultFile, const std::wstring& folder) {
  // Drops the default file's own directories: C:\a\x.dat with folder D:\b gives D:\b\x.dat.
  return TextFromPath(PathFromText(folder) / PathFromText(defaultFile).filename());
}

}  // namespace dw::conduit
