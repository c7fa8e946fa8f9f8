#pragma once
// The folder a support path names. Settings and project data may give the support path as a
// folder or as a file inside it (the older settings named the format file itself), and may
// hold backslashes: every reader of a support path goes through supportDir, so both forms find
// the same files.
#include <initializer_list>
#include <string>

namespace dw::drawing {

// An existing folder as it is; otherwise (a file, or a path that does not exist) the text up to
// its last slash or backslash, without it; empty when there is no separator.
std::wstring supportDir(const std::wstring& path);

// The folder and the names joined with "/" (a folder that ends in a separator gets none more).
std::wstring JoinPath(const std::wstring& folder, std::initializer_list<std::wstring> names);

// The path with every backslash turned into a slash (paths written on other systems).
std::wstring SlashPath(std::wstring path);

// Whether the path, backslashes read as slashes, names an existing regular file (false when empty).
bool FileExists(const std::wstring& path);

}  // namespace dw::drawing
