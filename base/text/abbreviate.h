#pragma once
// Shortening of a full path for messages and titles.
#include <cstdint>
#include <string>

// Shortens the path in place to at most maxLength characters by replacing directories after
// the first one with "\...": C:\dir1\dir2\dir3\file.txt at 20 gives C:\dir1\...\file.txt.
// When even that does not fit the path becomes its name alone; when the name does not fit
// either, the name if keepName is not 0, otherwise the empty text.
// Both '\' and '/' separate directories; a path that starts with a single separator (a Linux
// absolute path) keeps its first directory as a drive path does, and the marker takes the
// separator the path uses there ("/home/.../file.txt").
void zun_abbreviate_name(std::wstring& path, int32_t maxLength, int32_t keepName);
