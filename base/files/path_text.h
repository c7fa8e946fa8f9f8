#pragma once
// Paths between the program's texts and the file system: the one place that converts them.
// Texts are code points and the file system takes UTF-8 bytes; these convert explicitly, so no
// path depends on the process locale (std::filesystem's own wide conversion does, and fails
// under the C locale). Paths that come from settings or project files may have been written on
// Windows: their backslashes are read as separators. A name's bytes that are not UTF-8 survive
// the round trip.
#include <filesystem>
#include <string>
#include <string_view>

namespace dw {

// The path a text names: UTF-8 on disk, every backslash a separator, unless the name with its
// backslashes as they are is one of this system: something stands there, or (a new file) it is
// absolute, its folder is there and the folder the separators would give is not. Bytes of a
// name that are not UTF-8 go back as they came (platform::text::ToPathBytes).
std::filesystem::path PathFromText(std::wstring_view text);

// The text of a path as the program keeps it (forward slashes, as the file system gives them);
// bytes that are not UTF-8 are kept (platform::text::FromPathBytes), so the text names the file.
std::wstring TextFromPath(const std::filesystem::path& path);

// The absolute, lexically normal path a text names, relative to the current directory (which
// is read, never changed). Backslashes as PathFromText reads them; nothing in the text is resolved as
// a URL or looked up elsewhere.
std::filesystem::path AbsolutePathFromText(std::wstring_view text);

}  // namespace dw
