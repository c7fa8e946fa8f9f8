#pragma once
// The viewer's start-up rules without the toolkit: the command line, the installation check, the
// settings read at start-up and written at exit, and the defaults-file check. Messages go
// through dw::IUserInterface and file choices through dw::IPathChooser, so every rule runs in
// tests without a display.
//
// Registry layout: "software\<company>\Ravid\<product version>N" under the machine root (read
// only: the install and user data folders) and the same path under the user root ("Settings",
// "Support Files", the recent-file list).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/registry/reg_types.h"

namespace dw::viewer {

inline constexpr wchar_t kCompanyName[] = L"KELDMARROW";
inline constexpr wchar_t kProductName[] = L"Ravid";
// The main program that must stand beside this one.
inline constexpr char kMainProgramFile[] = "DrainWright";
inline constexpr int32_t kShowNormal = 1;
inline constexpr int32_t kShowMaximized = 3;
inline constexpr uint32_t kDefaultBackColour = 0xFFFFFF;
inline constexpr int32_t kRecentFileCount = 8;
inline constexpr int32_t kRecentFileDisplay = 30;

// The command line: one switch "Q" (after "/" or "-", any case) selects quick-check mode;
// every other parameter, an absolute path ("/home/...") or "/quick" as much as "a.hxx", is the
// file to open (the last one given wins).
class CRavidCommandLineInfo {
 public:
  bool m_bQuickCheck = false;
  std::wstring m_strFileName;

  // One parameter without its marker (bFlag true) or as given (bFlag false).
  void ParseParam(const std::wstring& param, bool bFlag, bool bLast);
  void Parse(const std::vector<std::wstring>& arguments);
  // True for the switch itself: "/q", "/Q", "-q" or "-Q".
  static bool IsSwitch(const std::wstring& arg);
};

// The profile name: the product version with "N" appended; empty for an empty version.
std::wstring FileVersionText(const std::wstring& productVersion);
// "software\" + company + "\" + product + "\" + profile name.
std::wstring GetInstallKeyPath(const std::wstring& profileName);

struct WindowRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool operator==(const WindowRect&) const = default;
};

// Exactly four comma-separated integers, normalised so that left <= right and top <= bottom;
// any other count leaves rect as it was and answers false.
bool ParseWindowRect(const std::wstring& text, WindowRect& rect);
std::wstring FormatWindowRect(const WindowRect& rect);

struct InstallFolders {
  std::wstring install;
  std::wstring user;
  std::wstring support;
};

// The install key's "install_path" and "userdata_path" (support = user data + "support"), then
// the user's "Support Files" "user_path" and "Support Folder" over them. A build or copied
// installation without the key uses the support set beside the program
// (programFolder/../share/drainwright) for both, as the main program does; without that too
// message 1156 names the key. Each missing folder is reported in turn (1155, 1154, 1185) and
// fails the check. All boxes: caption 1157, information icon.
bool ReadInstallPaths(const std::wstring& profileName, const std::filesystem::path& programFolder,
                      InstallFolders& folders);

// The main program beside this one; message 1010 naming the folder when it is missing.
bool CheckMainProgram(const std::filesystem::path& programFolder);

// The defaults file: an existing file gives its full path; otherwise message 1038 and a file
// choice in the support folder; a cancelled choice shows 1040 and answers false (the caller
// keeps its default).
bool LocateDefaultFile(std::wstring& path, const std::wstring& supportFolder);

// Everything the viewer keeps in the user's settings, and the paths the other parts read.
struct RavidSettings {
  WindowRect windowRect;
  int32_t showState = kShowNormal;
  uint32_t backColour = kDefaultBackColour;
  int32_t previewPages = 0;
  std::vector<std::wstring> recentFiles;  // newest first
  std::wstring userFolder;
  std::wstring supportFolder;
  std::wstring defaultFile;
  std::wstring lastFolder;
  std::wstring vectorIndexFile;
  std::wstring vectorDataFile;
  std::wstring dxfHeaderFile;
  std::wstring dxfTableFile;
  std::wstring dxfBlockFile;
  std::wstring systemSettingFile;
  std::wstring quickViewFile;
  std::wstring cadApplication;
};

// Reads the settings in the start-up order; the folders come from ReadInstallPaths, documents
// is the user's documents folder (the last folder's default). A stored file that no longer
// exists falls back to its default in the support folder. Always true.
bool LoadSettings(const std::wstring& profileName, const InstallFolders& folders, const std::wstring& documents,
                  RavidSettings& settings);
// Writes the recent-file list ("PreviewPages" only when not 0), "Settings" and the twelve
// "Support Files" values in their order; an empty member removes its value.
bool SaveSettings(const std::wstring& profileName, const RavidSettings& settings);

// File/Open chose a file: the quick-check flag is cleared (a file opened by hand is shown as it is
// laid out), the last folder becomes the file's folder; the file's full path is returned.
std::wstring TakeOpenedFile(const std::wstring& chosen, RavidSettings& settings, bool& quickCheck);

// The recent-file list as the program keeps it: quick-check files never enter it.
void AddToRecentFileList(RavidSettings& settings, const std::wstring& path, bool quickCheck);

}  // namespace dw::viewer
