// File names as texts: folder, stem and extension of a path text, another extension, a folder
// joined with a name.
#include "app/document/path_names.h"

namespace dw::doc {

PathNameParts SplitPathName(const std::wstring& path) {
  PathNameParts parts;
  const std::size_t slash = path.find_last_of(L"/\\");
  const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  if (slash != std::wstring::npos) parts.folder = path.substr(0, slash);
  const std::size_t dot = name.rfind(L'.');
  // A leading dot names a hidden file, not an extension.
  if (dot == std::wstring::npos || dot == 0) {
    parts.stem = name;
  } else {
    parts.stem = name.substr(0, dot);
    parts.extension = name.substr(dot);
  }
  return parts;
}

std::wstring WithExtension(const std::wstring& path, const std::wstring& extension) {
  const PathNameParts parts = SplitPathName(path);
  return path.substr(0, path.size() - parts.extension.size()) + extension;
}

std::wstring JoinPathText(const std::wstring& folder, const std::wstring& name) {
  if (folder.empty()) return name;
  const wchar_t last = folder.back();
  return last == L'/' || last == L'\\' ? folder + name : folder + L"/" + name;
}

}  // namespace dw::doc
