#pragma once
// The desktop's recent files: what the main program tells the desktop's recent-file list
// (GTK's recent manager, which owns $XDG_DATA_HOME/recently-used.xbel) about a project that was
// opened or saved. The program never writes that file itself.
#include <optional>
#include <string>

namespace dw::shell {

struct RecentFileData {
  std::string uri;       // file:// URI of the project
  std::string mimeType;  // the project file's type of the mode
  std::string appName;   // the desktop entry's name
  std::string appExec;   // how the desktop reopens it ("%u" stands for the file)
};

// Only project files of the mode (".hxf", ".hxx"; ".phxf" in slave mode) with an absolute path
// enter the list; nothing for any other file.
std::optional<RecentFileData> RecentFileDataOf(const std::wstring& path, const std::wstring& exePath, bool masterMode);

}  // namespace dw::shell
