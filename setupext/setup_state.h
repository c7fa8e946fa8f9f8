#pragma once
// What the install extension keeps between events and the rules behind each event, reachable
// from the library's own tests; the install driver sees only setup_ext.h.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dw::setupext {

inline constexpr wchar_t kMakerName[] = L"KELDMARROW";
inline constexpr wchar_t kProductName[] = L"DRAIN WRIGHT";
inline constexpr wchar_t kInstallPathValue[] = L"install_path";
inline constexpr wchar_t kUserDataPathValue[] = L"userdata_path";
inline constexpr wchar_t kSupportFilesKey[] = L"Support Files";

// The version of the suite's keys: the major version followed by ".0.0".
std::wstring Version();
// "DRAIN WRIGHT <major>", the name the questions use.
std::wstring DisplayName();

struct ProgramKey {
  std::wstring program;
  std::wstring version;  // Version(), or Version() + "N"
};
// The seven programs of the suite in the order their keys are written.
const std::vector<ProgramKey>& ProgramTable();
// SOFTWARE\KELDMARROW\<program>\<version>.
std::wstring ProgramKeyPath(const ProgramKey& program);

// The support files whose presence under a recorded install folder means an update.
const std::vector<std::wstring>& InstalledSupportFiles();
// The folders below the install folder whose files are the user's data.
const std::vector<std::wstring>& UserDataFolderNames();

// The state of the loaded library; events change it in turn.
struct State {
  std::wstring installFolder;   // with a trailing '/'; event 1006
  std::wstring userDataFolder;  // with a trailing '/'; events 1001 and 2000; empty: none
  std::wstring documentsFolder;  // the folder event 1001 built the user data folder in
  std::wstring lastError;
  bool askOnCollision = true;
  int32_t lastCollisionChoice = 0;
  bool deleteUserData = false;
};
State& CurrentState();
void ResetState();

// The free name for a file: the name itself when exists() says it is not taken, else
// "<stem>(n)<extension>" for the first n = 1, 2, ... not taken. The extension begins at the last
// dot; a name without a dot, or whose only dot is its first character, has none.
std::wstring FreeFileName(const std::wstring& name, const std::function<bool(const std::wstring&)>& exists);

// The path of a user-data file below installFolder's copy in userDataFolder: found when text
// holds installFolder and the part after it lies in one of the user-data folders; empty otherwise.
std::wstring UserDataTarget(std::wstring_view placedFile, std::wstring_view installFolder,
                            std::wstring_view userDataFolder);

// True when folder (without trailing '/') is <somewhere>/KELDMARROW/DRAIN WRIGHT/<version>, none of
// the three a symbolic link; else false with why saying what it is instead.
bool IsUserDataFolderShape(const std::filesystem::path& folder, std::wstring& why);

// A seam for the tests: called before each program key is written (0-based index); true refuses
// the write as the settings store would.
void SetKeyWriteFault(std::function<bool(size_t index)> fault);

}  // namespace dw::setupext
