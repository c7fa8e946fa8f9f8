// What the main program tells the desktop's recent-file list about a project opened or saved.
#include "app/shell/model/recent_files.h"

#include <cctype>
#include <filesystem>

#include "app/shell/model/desktop_integration.h"
#include "base/files/path_text.h"

namespace dw::shell {

namespace {

// RFC 3986: unreserved characters and '/' stay, every other byte of the UTF-8 path is escaped.
std::string FileUri(const std::string& utf8Path) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file://";
  for (unsigned char c : utf8Path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri;
}

}  // namespace

std::optional<RecentFileData> RecentFileDataOf(const std::wstring& path, const std::wstring& exePath, bool masterMode) {
  const std::filesystem::path file = PathFromText(path);
  if (!file.is_absolute()) return std::nullopt;
  std::string extension = file.extension().string();
  if (extension.size() < 2) return std::nullopt;
  extension.erase(0, 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& type : ProjectMimeTypes(masterMode)) {
    if (type.size() > extension.size() && type.compare(type.size() - extension.size(), extension.size(), extension) == 0 &&
        type[type.size() - extension.size() - 1] == '-') {
      return RecentFileData{FileUri(file.lexically_normal().string()), type, "DrainWright",
                            DesktopExecLine({exePath}) + " %u"};
    }
  }
  return std::nullopt;
}

}  // namespace dw::shell
