#pragma once
// File names as texts: the folder, stem and extension of a path text, another extension, and a
// folder joined with a name. They work on the text alone (either separator, no conversion), so a
// name in any script survives them whatever the process locale; dw::PathFromText turns the
// result into a path when the file system is asked.
#include <string>

namespace dw::doc {

struct PathNameParts {
  std::wstring folder;     // up to the last separator, without it ("" for a bare name)
  std::wstring stem;       // the name before its last dot
  std::wstring extension;  // from the last dot of the name (with the dot), or ""
};
PathNameParts SplitPathName(const std::wstring& path);
// The path with its extension replaced by (or, without one, followed by) `extension`.
std::wstring WithExtension(const std::wstring& path, const std::wstring& extension);
// folder + "/" + name (no second separator when the folder ends with one).
std::wstring JoinPathText(const std::wstring& folder, const std::wstring& name);

}  // namespace dw::doc
