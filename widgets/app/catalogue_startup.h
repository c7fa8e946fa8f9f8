#pragma once
// The start-up rules the catalogue editors (the pipe-section and the manhole editor) share,
// without the toolkit: the main program beside the editor, the install and user data folders
// from the machine key with the user's overrides and the three folder checks, the defaults
// file's location, the window placement, and the settings written back at exit. Each editor
// hands in its names and its own texts; messages go through dw::IUserInterface and the file
// choice through dw::IPathChooser, so every rule runs in tests without a display.
//
// Registry: "software\<company>\<product>\<profile>" under the machine root holds
// "install_path" and "userdata_path" (read only); the same path under the user root holds
// "Settings" ("Window Rect", "Window Maximize") and "Support Files" ("user_path",
// "Support Folder", "Default File").
#include <cstdint>
#include <filesystem>
#include <string>

namespace dw {

// The texts an editor gives the start-up (its own string table's).
struct CatalogueStartupTexts {
  std::wstring mainProgramMissing;    // "%1": the program's folder
  std::wstring registryKeyMissing;    // followed by "\nHKLM\" and the key path
  std::wstring configurationCaption;  // caption of the installation boxes
  std::wstring installFolderMissing;
  std::wstring userFolderMissing;
  std::wstring supportFolderMissing;
  std::wstring defaultFileName;       // "Default File", the %1 of the three texts below
  std::wstring defaultFileExtension;  // "txt"
  std::wstring fileNotFound;          // "%1 not found..."
  std::wstring selectFile;            // "Select %1"
  std::wstring fileFilter;            // "%1 (*.%2)|*.%2|..."
  std::wstring fileRequired;          // "... if you do not specify a %1"
};

struct CatalogueWindowRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool IsEmpty() const { return right - left == 0 || bottom - top == 0; }
  bool operator==(const CatalogueWindowRect&) const = default;
};

class CCatalogueStartup {
 public:
  static constexpr int32_t kShowNormal = 1;
  static constexpr int32_t kShowMinimized = 2;
  static constexpr int32_t kShowMaximized = 3;
  // The main program that must stand beside the editor.
  static constexpr const char* kMainProgram = "DrainWright";

  CCatalogueStartup(std::wstring company, std::wstring product, CatalogueStartupTexts texts);

  // The profile name: the product version with "N"; empty for an empty version.
  static std::wstring FileVersionText(const std::wstring& productVersion);
  void SetProfileName(std::wstring profile) { m_profile = std::move(profile); }
  const std::wstring& GetProfileName() const { return m_profile; }
  // "software\" + company + "\" + product + "\" + profile name.
  std::wstring GetInstallKeyPath() const;

  // The main program in the folder; its message (error icon) naming the folder otherwise.
  bool CheckMainProgram(const std::filesystem::path& programFolder) const;
  // The install key's "install_path" and "userdata_path" (an empty one: the documents folder
  // with company, product and profile, as the main program reads it); support = user data +
  // "support". A build or copied installation without the key uses the support set beside the
  // program. The user's key, when it exists, overrides user data and support folder with its
  // non-empty values. Each missing folder shows its box; false when any is missing.
  bool ReadInstallPaths(const std::filesystem::path& programFolder);
  // "Support Files"/"Default File", the support folder's "zudata_default.txt" when absent or
  // empty.
  std::wstring StoredDefaultFile() const;
  // An existing file gives its full path; otherwise the message and a file choice in the
  // support folder; a cancelled choice shows the second message and answers false.
  bool LocateDefaultFile(std::wstring& path) const;
  // "Window Rect" (exactly four numbers, put in order) and "Window Maximize"; an empty
  // rectangle becomes the maximised window's (0, 0, screen width, screen height).
  void LoadWindowSettings(int32_t screenWidth, int32_t screenHeight);
  // The exit block: rectangle, show state, user data and support folder, default file (an
  // empty one removes its value).
  bool SaveSettings() const;
  // The user's key exists.
  bool HasUserSettings() const;
  // What a closing frame leaves for the next start: a minimised or maximised window keeps the
  // last normal rectangle, a normal one stores its own.
  void RecordPlacement(bool minimized, bool maximized, const CatalogueWindowRect& normal);

  std::wstring installFolder, userFolder, supportFolder, defaultFile;
  CatalogueWindowRect windowRect;
  int32_t showState = kShowMaximized;

 private:
  std::wstring SectionPath(const wchar_t* section) const;
  void ShowInstallMessage(const std::wstring& text) const;

  std::wstring m_company, m_product, m_profile;
  CatalogueStartupTexts m_texts;
};

// "%d,%d,%d,%d" of the rectangle; the parse of exactly four parts (false otherwise, the
// rectangle unchanged), left/right and top/bottom put in order.
std::wstring FormatCatalogueRect(const CatalogueWindowRect& rect);
bool ParseCatalogueRect(const std::wstring& text, CatalogueWindowRect& rect);

}  // namespace dw
