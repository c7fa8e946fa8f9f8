#pragma once
// Paths between the program's texts and the file system. Paths that come from settings or
// project files may have been written on Windows: their backslashes are read as separators.
#include <filesystem>
#include <string>
#include <string_view>

namespace dw {

// The path a text names: UTF-8 on disk, every backslash a separator.
std::filesystem::path PathFromText(std::wstring_view text);

// The text of a path as the program keeps it (forward slashes, as the file system gives them).
std::wstring TextFromPath(const std::filesystem::path& path);

}  // namespace dw
