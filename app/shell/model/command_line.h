#pragma once
// The main program's command line and what its mode decides: the switches "slave" and
// "classic" (after "-", or exactly "/slave" and "/classic" as the desktop's actions pass them;
// case-sensitive), the resources, project extension and recent-file section of each mode, and
// the version text the settings key is named by.
#include <cstdint>
#include <string>
#include <vector>

#include "widgets/app/app_core.h"

namespace dw::shell {

class CHxCommandLineInfo : public CCommandLineInfo {
 public:
  bool m_bMaster = true;
  bool m_bClassic = false;
  // Arguments that begin with "-" and are neither a switch nor the name of an existing file, in
  // their order: the start names them (they were typed for something).
  std::vector<std::wstring> m_unknownOptions;

  // The switches are taken out; the first other argument is the file to open (any argument
  // starting with "/" is a path). An argument that begins with "-" is a file when it names an
  // existing one; after "--" every argument is a file, whatever it begins with.
  void Parse(const std::vector<std::wstring>& arguments);
};

// What master and slave mode use.
struct ModeResources {
  int32_t frameResource;     // 100 / 103
  int32_t templateResource;  // 101 / 113
  const wchar_t* projectExtension;  // "hxf" / "phxf"
  const wchar_t* recentFileSection;
};
ModeResources ResourcesOfMode(bool master);

// True when the path's extension (any letter case) is one the recent-file list keeps: "hxf"
// and "hxx" in master mode, "phxf" in slave mode.
bool IsRecentFileExtension(const std::wstring& path, bool master);

// The first three parts of a product version (split at "," and ".", blanks trimmed), joined
// with "."; the second and third only when not empty. "19, 0, 5, 0" gives "19.0.5".
std::wstring VersionTextOfProductVersion(const std::wstring& productVersion);
// The program's key below the current user's root: Software\KELDMARROW\DRAIN WRIGHT\<version>.
inline constexpr const wchar_t* kMakerName = L"KELDMARROW";
inline constexpr const wchar_t* kApplicationTitle = L"DRAIN WRIGHT";
std::wstring AppKeyPath(const std::wstring& versionText);

}  // namespace dw::shell
