#pragma once
// Starting programs, opening documents with the desktop's chosen application, and the special
// folders of the desktop (XDG). Programs are always started with an argument vector, never
// through a shell, so no text of an argument can change what runs.
#include <cstdint>
#include <filesystem>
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

// Opens a document or folder with the desktop's application for it (through xdg-open).
// False with error set when the opener can't be started.
bool OpenDocument(const std::filesystem::path& document, std::wstring* error = nullptr);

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
