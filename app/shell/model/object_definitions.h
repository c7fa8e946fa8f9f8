#pragma once
// The object definitions the main program loads at start and keeps until exit: the defaults
// file read into the process's defaults manager, the project defaults (the "project" set, three
// support folders and the catalogue lists kept under Settings\projectDAT), the template project
// every new project starts from, and the web's drop-pipe defaults. At exit the catalogue lists
// and the defaults file are written back.
#include <string>

#include "app/shell/model/ob_default_project.h"
#include "base/support/support_file_path.h"

class CObDefManager;
class CHxProject;

namespace dw::shell {

// Registry names of the catalogue lists, below the program key's "Settings".
inline constexpr const wchar_t* kProjectDatKey = L"projectDAT";
inline constexpr const wchar_t* kPipeSectionCount = L"hxsNUM";
inline constexpr const wchar_t* kPipeSectionValue = L"hxs";
inline constexpr const wchar_t* kManholeCount = L"hxmNUM";
inline constexpr const wchar_t* kManholeValue = L"hxm";

struct ObjectDefinitions {
  CObDefaultProject& projectDefaults;
  CHxProject& projectTemplate;
  CObDefaultSubsec& subsecDefaults;
};

// Reads the defaults file (support row 6 of supportFiles) into the manager, then fills the
// project defaults (folders from rows 1, 3 and 2 of defaultSupportFiles, catalogue lists from
// appKeyPath\Settings\projectDAT), the template project and the drop-pipe defaults
// ("wbsubsecflg" "0" and "wbsubsecmax" "0.3" when the file has none). False without a manager
// (message empty) or with the reader's message when the file can't be read.
bool LoadObjectDefinitions(CObDefManager* manager, const CSupportFilePath& supportFiles,
                           const CSupportFilePath& defaultSupportFiles, const std::wstring& appKeyPath,
                           ObjectDefinitions out, std::wstring& message);

// The catalogue lists from projectDAT: the values "hxs0".."hxs<n-1>" (n from "hxsNUM"), and
// likewise "hxm"; empty values are skipped, and a list stays as it was when nothing is read.
void ReadCatalogueLists(const std::wstring& appKeyPath, CObDefaultProject& defaults);
// When the defaults were edited: projectDAT is emptied (values and subkeys), then each list
// that is not empty is written with its count.
void SaveCatalogueLists(const std::wstring& appKeyPath, const CObDefaultProject& defaults);

// The exit's part: the catalogue lists, then the defaults file (row 6 of supportFiles) saved
// with the version text and the manager's list cleared. The file's result is returned, not
// shown (kSaveDone without a manager).
int32_t SaveObjectDefinitions(CObDefManager* manager, const CSupportFilePath& supportFiles,
                              const std::wstring& versionText, const std::wstring& appKeyPath,
                              const CObDefaultProject& projectDefaults);

}  // namespace dw::shell
