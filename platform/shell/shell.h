#pragma once
// Starting programs, opening documents with the desktop's chosen application, and the special
// folders of the desktop (XDG). Programs are always started with an argument vector, never
// through a shell, so no text of an argument can change what runs.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace dw::platform::shell {

// Starts argv[0] (looked up on PATH when it has no slash) with the rest as its arguments, in
// workingFolder when not empty, without waiting. False with error set when it can't be started.
bool StartProgram(const std::vector<std::wstring>& argv, const std::filesystem::path& workingFolder = {},
                  std::wstring* error = nullptr);

// Runs argv as StartProgram does and waits for it; exitCode receives its exit status.
// False with error set when it can't be started or did not end normally.
bool RunProgram(const std::vector<std::wstring>& argv, int32_t& exitCode,
                const std::filesystem::path& workingFolder = {}, std::wstring* error = nullptr);

// Starts argv as StartProgram does, without waiting, and watches it from a thread of its own:
// `ended` gets its exit status when it ends (-1 when it did not end normally), on that thread.
// For an opener such as xdg-open, which ends at once with a status that says whether it found
// a program for the file. False with error set when it can't be started (`ended` is not called).
bool StartProgramWatched(const std::vector<std::wstring>& argv, std::function<void(int32_t exitCode)> ended,
                         std::wstring* error = nullptr);

// Opens a document or folder with the desktop's application for it (through xdg-open).
// False with error set when the opener can't be started.
bool OpenDocument(const std::filesystem::path& document, std::wstring* error = nullptr);

// The program's arguments (without the program's own name) as UTF-8 text, whatever the locale:
// the toolkit decodes them with the locale's code set, which garbles a Japanese path under the C
// locale or a locale that is not installed. The bytes come from the system's own record of the
// command line; where the toolkit took arguments of its own away (so the counts differ),
// `toolkitArguments` stands as given.
std::vector<std::wstring> Utf8Arguments(const std::vector<std::wstring>& toolkitArguments);

enum class Folder {
  Documents,  // the user's documents (XDG_DOCUMENTS_DIR; the home folder when not configured)
  Desktop,    // XDG_DESKTOP_DIR; ~/Desktop
  Home,
  ConfigHome,  // XDG_CONFIG_HOME; ~/.config
  DataHome,    // XDG_DATA_HOME; ~/.local/share
  Temp,        // TMPDIR; /tmp
  Programs,    // where programs are installed: /usr/bin
};

// The folder's path (not checked for existence).
// False when it can't be determined (no HOME for the folders below it).
bool GetFolder(Folder folder, std::filesystem::path& path);

}  // namespace dw::platform::shell
