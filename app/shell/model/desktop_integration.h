#pragma once
// How the desktop knows the main program: a per-user desktop entry
// ($XDG_DATA_HOME/applications/DrainWright.desktop) whose actions are the program's start
// tasks (the sibling programs found beside it, the classic look, the support folder), and a
// shared-MIME package ($XDG_DATA_HOME/mime/packages/drainwright.xml) for the project files of
// the mode (".hxf" and ".hxx"; ".phxf" in slave mode). Both are written at start, only when
// their text changed, through a temporary file renamed over the old one; after a changed
// package the desktop's MIME database is rebuilt by argv when its tool is installed.
//
// The texts are made here without the toolkit so that tests check them with the desktop's own
// validators on a scratch folder (XDG_DATA_HOME pointed there).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace dw::shell {

// The installed entry's name (app/desktop/DrainWright.desktop in share/applications): the
// desktop takes an entry of the user's data folder in place of an installed one of the same
// name, so the menu shows the program once, with the start tasks of this installation.
inline constexpr const char* kDesktopEntryFileName = "DrainWright.desktop";
// The name earlier versions wrote the per-user entry under, beside the installed one (two
// entries in the menu); removed at start when it holds such an entry.
inline constexpr const char* kEarlierDesktopEntryFileName = "drainwright.desktop";
inline constexpr const char* kMimePackageFileName = "drainwright.xml";
// The MIME cache of the entries of a folder (update-desktop-database's file). GLib (GNOME) knows
// the types of a folder's entries only from it, and the user's entry masks an installed entry of
// the same name: without a cache beside the user's entry, the program would have no types there.
inline constexpr const char* kMimeCacheFileName = "mimeinfo.cache";

struct DesktopAction {
  std::string id;                 // the action's key: letters, digits and '-'
  uint32_t nameId = 0;            // its title in the program's string table
  std::vector<std::wstring> argv;  // what it starts
};

struct DesktopEntryInputs {
  std::wstring exePath;        // the running program
  std::wstring appFolder;      // its folder, where the sibling programs are looked for
  std::wstring supportFolder;  // support row 1 in use
  bool masterMode = true;
};

// One argument of an Exec line: bare when it holds only safe characters, else in double
// quotes with '"', '`', '$' and '\' escaped; '%' is doubled either way.
std::string DesktopExecArgument(const std::wstring& argument);
// A whole Exec value (each argument as above, joined by blanks), escaped as a desktop-entry
// string (backslash, line feed, tab, carriage return).
std::string DesktopExecLine(const std::vector<std::wstring>& argv, const std::string& fieldCode = std::string());

// The sibling programs that exist beside the program (an executable file each), then "Launch
// in classic mode" (the program with "-classic") and "Open Support Folder" (xdg-open with the
// folder as one argument).
std::vector<DesktopAction> DesktopActions(const DesktopEntryInputs& in);

// The MIME types of the mode's project files.
std::vector<std::string> ProjectMimeTypes(bool masterMode);
std::string DesktopEntryText(const DesktopEntryInputs& in, const std::vector<DesktopAction>& actions);
std::string MimePackageText(bool masterMode);

enum class FileUpdate { Unchanged, Written, Failed };
// Writes text to path unless the file already holds exactly it: a temporary file beside it,
// flushed, then renamed over it (the folder is made when missing).
FileUpdate WriteFileIfChanged(const std::filesystem::path& path, const std::string& text);

// The MIME cache text (group "[MIME Cache]", one "type=id;id;" line a type, sorted by type) of
// `old` with the entry `id` first for each of `types` and gone from every other type; the
// other entries' types are kept as they were.
std::string MimeCacheWithEntry(const std::string& old, const std::vector<std::string>& types, const std::string& id);
// True when the cache text lists `id` first for each of the types and for no other type.
bool MimeCacheListsEntry(const std::string& cache, const std::vector<std::string>& types, const std::string& id);

struct DesktopIntegrationResult {
  FileUpdate entry = FileUpdate::Failed;
  bool earlierEntryRemoved = false;  // the entry of an earlier version's name went
  FileUpdate mimePackage = FileUpdate::Failed;
  bool mimeDatabaseRun = false;  // the rebuild was started
  bool desktopDatabaseRun = false;       // update-desktop-database was started on the entry's folder
  FileUpdate mimeCache = FileUpdate::Unchanged;  // the cache beside the entry, as this start left it
};
// Runs a program by argv and waits; false when it could not be run or failed.
using DesktopProgramRunner = std::function<bool(const std::vector<std::wstring>&)>;
// Writes both files under the desktop's data folder and, when the package changed and
// "update-mime-database" is on PATH, runs it on the data folder's "mime". An entry under the
// earlier name that this program wrote goes once the entry is in place; any other file of that
// name is left alone. When the entry changed, or the MIME cache beside it does not list it for
// the mode's types, "update-desktop-database" is run on the entry's folder when it is on PATH;
// a cache that still does not list the entry so (no tool, or it failed) is written here, the
// other entries' types in it kept.
DesktopIntegrationResult UpdateDesktopIntegration(const DesktopEntryInputs& in, const DesktopProgramRunner& run);

}  // namespace dw::shell
