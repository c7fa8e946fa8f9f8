#pragma once
// The format editor's settings and start-up rules without the toolkit: the registry sections
// "Settings", "Recent File List" and "Grid Settings" with the limits each value is read with,
// the application key made on a first start, the product name the support folders are named
// after, the copy of the default support folders, and which documents a start opens.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace dw::layouter {

inline constexpr wchar_t kMakerName[] = L"KELDMARROW";
inline constexpr wchar_t kApplicationTitle[] = L"Dwlayouter";
inline constexpr wchar_t kAppUserModelId[] = L"KELDMARROW.Dwlayouter.1900";
// The main program's file: beside this one it names the support folders "DRAIN WRIGHT".
inline constexpr wchar_t kMainProgramFile[] = L"DrainWright";
inline constexpr int32_t kDefaultMruSize = 8;
inline constexpr int32_t kDefaultApplicationLook = 32807;
inline constexpr int32_t kLanguageJapanese = 17;
inline constexpr int32_t kLanguageEnglish = 9;

struct GridColours {
  uint32_t background = 0xFFFFFF;
  uint32_t text = 0x000000;
  uint32_t hilightBackground = 0xD77800;
  uint32_t hilightText = 0xFFFFFF;
  uint32_t grayText = 0xC01010;  // RGB(16, 16, 192) as 0x00BBGGRR
  uint32_t fix = 0x0000FF;
  uint32_t ng = 0x0099FF;
  uint32_t ng1 = 0xFF6600;
  uint32_t ng2 = 0x3300FF;
  uint32_t ng3 = 0x006600;
  uint32_t ng4 = 0x00CCFF;
};

struct LayouterSettings {
  bool started = false;
  std::wstring mailAddress = L"support@keldmarrow.example";
  std::wstring homePage = L"https://www.keldmarrow.example/";
  std::wstring faqPage = L"https://www.keldmarrow.example/faq/";
  bool createBackup = true;
  bool autoOpen = false;
  std::vector<std::wstring> openDocuments;
  int32_t mruSize = kDefaultMruSize;
  int32_t applicationLook = kDefaultApplicationLook;
  bool filePaneTooltips = true;
  bool tabTooltips = true;
  bool activateLastTab = true;
  std::wstring lastTabName;
  bool activateContextTab = true;
  bool saveDialogPos = true;
  bool displayWarning = true;
  bool useGdiPlus = true;
  bool openCancelled = false;
  bool openingFromRecent = false;
  bool closing = false;
  int32_t languageId = kLanguageJapanese;
  int32_t languageChoice = 1;
  int32_t previewPages = 0;
  std::vector<std::wstring> recentFiles;
  GridColours gridColours;
  std::wstring gridFontName;
  int32_t gridFontSize = 9;
  int32_t gridFontCharset = 128;
  int32_t gridDecimals = 4;
  int32_t cellMoveMode = 0;
  int32_t autoColumnWidth = 1;
  int32_t systemGrayText = 0;
  int32_t autoMoveCursor = 1;
  // The grid font's weight: kept for the run (the options sheet's Bold), not stored.
  int32_t gridFontWeight = 400;
};

// The profile name from a product version: split at "," and ".", the first three parts trimmed,
// the non-empty ones joined with "." ("19, 0, 0, 1" gives "19.0.0").
std::wstring ProfileName(const std::wstring& productVersion);
// "Software\KELDMARROW\Dwlayouter\<profile>", the application key under the user root.
std::wstring AppKeyPath(const std::wstring& profile);
// "KELDMARROW\Dwlayouter\<profile>": the root every dialog stores its data under.
std::wstring GetAppRootKey(const std::wstring& profile);

// The limits values are read with.
int32_t ClampMruSize(uint32_t stored);
int32_t ClampGridDecimals(int32_t stored);
int32_t ClampCellMoveMode(int32_t stored);

// Creates the application key when it is missing, as the framework did on a first start, so
// that a new user's start-up finds it. False when it can't be made.
bool EnsureAppKey(const std::wstring& profile);
// The language id the program starts in (kLanguageJapanese or kLanguageEnglish): the program's
// own "Language" value of its "Settings", else the maker's ("Software\KELDMARROW"), else the
// desktop's.
int32_t StartLanguageId(const std::wstring& profile);
// Reads the sections into settings (values missing keep theirs) and the language to start in.
// False, settings untouched, when the application key does not exist.
bool LoadSettings(const std::wstring& profile, LayouterSettings& settings);
// Writes every section but the three read-only addresses; nothing without the application key.
void SaveSettings(const std::wstring& profile, const LayouterSettings& settings);

// "DRAIN WRIGHT" when the main program lies in the program's folder, else "KELD MARROW PRO".
std::wstring ProductName(const std::filesystem::path& programFolder);

// Copies each sub-folder of source that does not hold the main program into a folder of the
// same name under destination (made when missing); existing files are replaced. True.
bool CopyDefaultSupportFolders(const std::filesystem::path& source, const std::filesystem::path& destination);

// What a start opens: a path argument opens that file whatever auto open says; without one and
// with auto open on, the listed documents that exist. `missing` gets the listed paths that
// don't exist (the caller adds those that fail to open).
struct StartupOpenPlan {
  std::wstring argumentPath;
  std::vector<std::wstring> reopen;
  std::vector<std::wstring> missing;
};
StartupOpenPlan PlanStartupOpen(const std::vector<std::wstring>& arguments, const LayouterSettings& settings,
                                const std::function<bool(const std::wstring&)>& exists);
// Message 4004 listing the paths, each on a line of its own.
std::wstring MissingFilesMessage(const std::vector<std::wstring>& paths);

}  // namespace dw::layouter

class CSupportFilePath;

namespace dw::layouter {

// The support paths from "Support Files"; when the defaults file, "hxsys.ini" or
// "projectdef.txt" is missing, the default folders of the application folder (entry 22) are
// copied into the default data folder (entry 0) and the paths moved there.
void LoadSupportPaths(const std::wstring& profile, const CSupportFilePath& defaults, CSupportFilePath& paths);
void SaveSupportPaths(const std::wstring& profile, const CSupportFilePath& paths);

}  // namespace dw::layouter
