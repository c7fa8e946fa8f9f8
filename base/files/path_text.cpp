#include "base/files/path_text.h"

#include "platform/text/codepage.h"

namespace dw {

std::filesystem::path PathFromText(std::wstring_view text) {
  std::wstring native(text);
  for (wchar_t& c : native) {
    if (c == L'\\') c = L'/';
  }
  return std::filesystem::path(platform::text::ToUtf8(native));
}

std::wstring TextFromPath(const std::filesystem::path& path) { return platform::text::FromUtf8(path.native()); }

std::filesystem::path AbsolutePathFromText(std::wstring_view text) {
  const std::filesystem::path given = PathFromText(text);
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(given, ec);
  if (ec) absolute = given;
  return absolute.lexically_normal();
}

}  // namespace dw
