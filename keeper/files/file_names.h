#pragma once
// Names of the files a save writes beside a project or in the cache, derived from the project's
// name and kept within the length a file name may have, so that every project a folder holds can
// be saved, backed up and auto-saved.
#include <cstddef>
#include <filesystem>
#include <string>

namespace dw {

// The longest file name the file systems of the programs' users hold, in bytes.
inline constexpr std::size_t kNameMaxBytes = 255;

// A file name (bytes) at most `limit` bytes long: the name itself when it fits; else its first
// bytes, cut between two characters (UTF-8), "~" and sixteen hex digits of a hash of the whole
// name, so that two long names that share their beginning still differ. The same name always
// gives the same result. `limit` is at least 32.
std::string FitFileName(const std::string& name, std::size_t limit);

// The backup beside a project: its name with the extension ".bak" ("p.hxx" gives "p.bak"). When
// that is longer than a file name may be (a project name of the longest length without an
// extension of three letters), the part before ".bak" is shortened (FitFileName).
std::filesystem::path BackupNameOf(const std::filesystem::path& project);

// The title an auto-save copy of a project is named by: the project file's name without its
// extension, shortened (FitFileName) when it is longer than leaves room for a counter and the
// extensions of the copy and of its recovery.
std::wstring AutoSaveTitleOf(const std::wstring& projectPath);

}  // namespace dw
