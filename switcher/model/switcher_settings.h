#pragma once
// The data manager's start-up rules without the toolkit: the command line, the version key of
// its settings, the installation check, the window rectangle, the defaults-file check and the
// settings saved at exit. Messages go through dw::IUserInterface, file choices through
// dw::IPathChooser, so every rule runs in tests without a display.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dw::switcher {

// The maker and program names of the settings keys.
inline constexpr wchar_t kMakerName[] = L"KELDMARROW";
inline constexpr wchar_t kApplicationTitle[] = L"Dwswitcher";
// The application look chosen when none is stored (the silver style).
inline constexpr int32_t kDefaultApplicationLook = 217;
inline constexpr int32_t kFirstApplicationLook = 205;
inline constexpr int32_t kLastApplicationLook = 219;
// The show states of the main window.
inline constexpr int32_t kShowNormal = 1;
inline constexpr int32_t kShowMaximized = 3;

// The command line: the one switch "legacy", given after "/" or "-" and compared exactly (lower
// case); it selects the older keyed-CSV layout for every run. Everything else is ignored: the
// program opens no file of its own.
class CDwswitcherCommandLineInfo {
 public:
  bool m_bLegacy = false;

  // One parameter without its "/" or "-" (bFlag true) or as given (bFlag false).
  void ParseParam(const std::wstring& param, bool bFlag, bool bLast);
  // Every argument, in order.
  void Parse(const std::vector<std::wstring>& arguments);
};

// The version key: the product version split at every "," and ".", its first three parts
// trimmed of blanks and joined with "."; a missing or empty second or third part is left out
// with its dot ("19.0.0" gives "19.0.0", "19" gives "19").
std::wstring GetVersionKey(const std::wstring& productVersion);

// "Software\KELDMARROW\Dwswitcher\<version>", the per-user key of the settings.
std::wstring UserKeyPath(const std::wstring& versionKey);
// "software\KELDMARROW\Dwswitcher\<version>", the installation's key on the machine root.
std::wstring MachineKeyPath(const std::wstring& versionKey);

struct WindowRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool operator==(const WindowRect&) const = default;
};

// Reads a "Window Rect" text into rect: exactly four comma-separated integers (left, top,
// right, bottom), normalised so that left <= right and top <= bottom. Any other number of parts
// leaves rect as it was; false then.
bool ParseWindowRect(const std::wstring& text, WindowRect& rect);
std::wstring FormatWindowRect(const WindowRect& rect);

// The three folders of the installation.
struct InstallFolders {
  std::wstring install;
  std::wstring user;
  std::wstring support;
};

// The installation check. The machine key names the install folder ("install_path") and the
// user folder ("userdata_path"); the support folder is the user folder's "support". When the
// key or either value is missing and the folder beside the program (programFolder/../share/
// drainwright/) holds a "support" folder, that folder stands in for both, as for the main
// program; otherwise message 156 names the key and the check fails. The user's "Support Files"
// may replace the user and the support folders. A missing install folder (155), user folder
// (153) or support folder (154) is reported, each on its own box; any of them fails the check.
bool CheckInstallFolders(const std::wstring& versionKey, const std::filesystem::path& programFolder,
                         InstallFolders& folders);

// The defaults file: when it exists, path becomes its full name; otherwise the person is told
// (61211) and asked for another, starting in the support folder. False when they cancel.
bool CheckDefaultFile(std::wstring& path, const std::wstring& supportFolder);

// What the program keeps in the user's settings.
struct SwitcherSettings {
  WindowRect windowRect;
  int32_t showState = kShowNormal;
  std::wstring supportFolder;
  std::wstring defaultFile;
  // The option file of the runs ("Support Files"/"System Setting File"); empty: the defaults.
  std::wstring systemSettingFile;
  int32_t applicationLook = kDefaultApplicationLook;
};

// The option file of the runs shipped in the support folder.
inline constexpr wchar_t kShippedOptionFile[] = L"dwswitcher.ini";
// The option file of the runs: the one the settings name ("System Setting File"), else the
// support folder's shipped one (a file that is missing gives every option its default).
std::wstring OptionFileOf(const std::wstring& stored, const std::wstring& supportFolder);

// Reads the window rectangle, the show state (defaultShow when not stored), the default file
// and the system setting file, and the application look. Folders are the installation check's.
void LoadSettings(const std::wstring& versionKey, int32_t defaultShow, SwitcherSettings& settings);
// Writes, in order: "Window Rect", "Window Maximize", "Support Folder", "Default File",
// "System Setting File"; an empty text removes its value.
bool SaveSettings(const std::wstring& versionKey, const SwitcherSettings& settings);
// The chosen application look, stored as soon as it is chosen.
bool SaveApplicationLook(const std::wstring& versionKey, int32_t look);

}  // namespace dw::switcher
