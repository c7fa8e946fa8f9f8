// The data manager's start-up rules without the toolkit: command line, settings, installation
// check.
#include "switcher/model/switcher_settings.h"

#include <cwchar>
#include <system_error>

#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/registry/reg_types.h"
#include "base/registry/reg_value.h"
#include "base/support/install_folder.h"
#include "base/support/support_file_path.h"
#include "base/text/format.h"
#include "base/text/split.h"
#include "platform/registry/registry.h"
#include "switcher/model/switcher_strings.h"

namespace dw::switcher {

namespace reg = dw::platform::registry;
namespace fs = std::filesystem;

namespace {

// Only spaces and tabs count as blank, and only at the ends: " a b " gives "a b". A text of
// nothing but blanks gives an empty string, which GetVersionKey relies on to skip a blank part.
std::wstring Trim(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  const size_t last = text.find_last_not_of(L" \t");
  return text.substr(first, last - first + 1);
}

bool FolderExists(const std::wstring& folder) {
  std::error_code ec;
  // The empty text is ruled out before the path is built, and the error code overload makes a
  // folder that can't be examined count as missing instead of throwing.
  return !folder.empty() && fs::is_directory(dw::PathFromText(folder), ec);
}

std::wstring JoinPath(const std::wstring& folder, const wchar_t* name) {
  return dw::TextFromPath(dw::PathFromText(folder) / name);
}

void ShowInstallMessage(const std::wstring& text) {
  GetUserInterface().MessageBox(text, LoadSwitcherString(IDS_CONFIGURATION_CAPTION), MsgButtons::Ok,
                                MsgIcon::Information, MsgResult::Ok);
}

// A text value, or false when the key has none.
bool ReadText(HKEY key, const wchar_t* name, std::wstring& text) {
  // Cleared first because callers reuse one string for several values: after a failed read it must
  // not still hold the value read before.
  text.clear();
  return key && zun_get_reg_string2(key, name, text);
}

std::wstring SectionPath(const std::wstring& versionKey, uint32_t section) {
  return UserKeyPath(versionKey) + L"\\" + LoadSwitcherString(section);
}

// Writes a text, or removes the value when the text is empty.
bool WriteTextOrRemove(HKEY key, const std::wstring& name, const std::wstring& text) {
  if (text.empty()) {
    const reg::Status s = reg::DeleteValue(key, name);
    // A value that was not there is already in the wanted state, so saving an empty setting again
    // still succeeds.
    return s == reg::Status::Ok || s == reg::Status::NotFound;
  }
  return zun_write_reg_string(key, name.c_str(), text.c_str());
}

}  // namespace

// The match is exact and case-sensitive, and the flag is only ever set, so no later argument can
// take it back. Other flags and plain arguments are ignored.
void CDwswitcherCommandLineInfo::ParseParam(const std::wstring& param, bool bFlag, bool) {
  if (bFlag && param == L"legacy") m_bLegacy = true;
}

void CDwswitcherCommandLineInfo::Parse(const std::vector<std::wstring>& arguments) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::wstring& arg = arguments[i];
    const bool flag = !arg.empty() && (arg[0] == L'/' || arg[0] == L'-');
    // One leading "/" or "-" is removed: "/legacy" and "-legacy" both arrive as "legacy", while
    // "--legacy" arrives as "-legacy" and matches nothing.
    ParseParam(flag ? arg.substr(1) : arg, flag, i + 1 == arguments.size());
  }
}

// The key keeps at most the first three parts of the version, trimmed and joined with dots: the
// parts "5", " 1", "0", "2" give "5.1.0". A blank second or third part is left out with its dot.
// The result is the last element of both registry paths, so a change here makes stored settings
// unreachable.
std::wstring GetVersionKey(const std::wstring& productVersion) {
  std::vector<std::wstring> parts;
  zun_parse_string(productVersion.c_str(), L",.", parts);
  std::wstring key = parts.empty() ? std::wstring() : Trim(parts[0]);
  for (size_t i = 1; i < 3 && i < parts.size(); ++i) {
    const std::wstring part = Trim(parts[i]);
    if (!part.empty()) key += L"." + part;
  }
  return key;
}

std::wstring UserKeyPath(const std::wstring& versionKey) {
  return std::wstring(L"Software\\") + kMakerName + L"\\" + kApplicationTitle + L"\\" + versionKey;
}

std::wstring MachineKeyPath(const std::wstring& versionKey) {
  return std::wstring(L"software\\") + kMakerName + L"\\" + kApplicationTitle + L"\\" + versionKey;
}

// Reads the text FormatWindowRect writes. Unless there are exactly four parts it returns false and
// leaves rect untouched, so the caller's earlier rectangle stays. A part with no leading number
// counts as 0.
bool ParseWindowRect(const std::wstring& text, WindowRect& rect) {
  std::vector<std::wstring> parts;
  zun_parse_string_empty(text.c_str(), L",", parts);
  if (parts.size() != 4) return false;
  int32_t v[4];
  for (int i = 0; i < 4; ++i) v[i] = static_cast<int32_t>(std::wcstol(parts[i].c_str(), nullptr, 10));
  rect = {v[0], v[1], v[2], v[3]};
  // Corners stored in reverse are put in order: "500,400,100,50" becomes left 100, top 50, right
  // 500, bottom 400, so width and height are not negative.
  if (rect.right < rect.left) std::swap(rect.left, rect.right);
  if (rect.bottom < rect.top) std::swap(rect.top, rect.bottom);
  return true;
}

std::wstring FormatWindowRect(const WindowRect& r) {
  return dw::FormatW(L"%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
}

// Finds the three folders in layers: the machine key, or else the set beside the program, then the
// user's own overrides, and only then checks that they exist. After a missing folder, folders
// still holds the paths that were tried; it is emptied only when no installation was found at all.
bool CheckInstallFolders(const std::wstring& versionKey, const fs::path& programFolder, InstallFolders& folders) {
  folders = InstallFolders{};
  const std::wstring machineKey = MachineKeyPath(versionKey);
  bool found = false;
  HKEY key = nullptr;
  if (reg::OpenKey(HKEY_LOCAL_MACHINE, machineKey, reg::kRead, key) == reg::Status::Ok) {
    // Both values must be read for the key to count. If only the install path is there, found
    // stays false and the fallback below replaces both folders.
    found = ReadText(key, L"install_path", folders.install) && ReadText(key, L"userdata_path", folders.user);
    reg::CloseKey(key);
  }
  if (!found) {
    // A build or a copied installation without the installer's key: the support set beside the
    // program serves as install and user folder alike (the program writes nothing into it).
    folders.install = InstallFolderBesideProgram(programFolder);
    folders.user = folders.install;
    if (folders.install.empty()) {
      folders = InstallFolders{};
      ShowInstallMessage(LoadSwitcherString(IDS_REGISTRY_KEY_MISSING) + L"\nHKLM\\" + machineKey);
      return false;
    }
  }
  // An install for all users records no user data folder.
  if (found && folders.user.empty()) folders.user = CSupportFilePath::SuiteUserDataFolderOr(versionKey, folders.install);
  // Derived before the overrides are read, so a user path stored for this user does not move the
  // support folder; that takes its own stored value.
  folders.support = JoinPath(folders.user, L"support");

  HKEY user = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, UserKeyPath(versionKey), reg::kRead, user) == reg::Status::Ok) {
    // The version key is opened only to see that it exists; the values are in its section for
    // support files, opened separately.
    reg::CloseKey(user);
    HKEY files = nullptr;
    if (reg::OpenKey(HKEY_CURRENT_USER, SectionPath(versionKey, IDS_SECTION_SUPPORT_FILES), reg::kRead, files) ==
        reg::Status::Ok) {
      std::wstring text;
      // An empty stored text does not count as an override, so the folder found above stays.
      if (ReadText(files, LoadSwitcherString(IDS_VALUE_USER_PATH).c_str(), text) && !text.empty()) folders.user = text;
      if (ReadText(files, LoadSwitcherString(IDS_VALUE_SUPPORT_FOLDER).c_str(), text) && !text.empty()) {
        folders.support = text;
      }
      reg::CloseKey(files);
    }
  }

  // The checks go on after a failure, so one start reports every missing folder with a message of
  // its own.
  bool result = true;
  if (!FolderExists(folders.install)) {
    ShowInstallMessage(LoadSwitcherString(IDS_INSTALL_FOLDER_MISSING));
    result = false;
  }
  if (!FolderExists(folders.user)) {
    ShowInstallMessage(LoadSwitcherString(IDS_USER_FOLDER_MISSING));
    result = false;
  }
  if (FolderExists(folders.support)) return result;
  ShowInstallMessage(LoadSwitcherString(IDS_SUPPORT_FOLDER_MISSING));
  return false;
}

// The path is both input and result. It changes only on success, to an absolute, normalized form
// that no longer depends on the current directory; when the person cancels the choice it keeps its
// old text.
bool CheckDefaultFile(std::wstring& path, const std::wstring& supportFolder) {
  std::error_code ec;
  const fs::path file = dw::PathFromText(path);
  if (!path.empty() && fs::is_regular_file(file, ec)) {
    path = dw::TextFromPath(fs::absolute(file, ec).lexically_normal());
    return true;
  }
  GetUserInterface().MessageBox(FormatSwitcherString(IDS_RESPECIFY_FILE, LoadSwitcherString(IDS_DEFAULT_FILE_NAME)),
                                std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
  std::wstring chosen;
  if (!GetPathChooser().ChooseFile(LoadSwitcherString(IDS_SELECT_DEFAULT_FILE),
                                   LoadSwitcherString(IDS_DEFAULT_FILE_FILTER), supportFolder, true, chosen)) {
    return false;
  }
  path = dw::TextFromPath(fs::absolute(dw::PathFromText(chosen), ec).lexically_normal());
  return true;
}

// A stored choice wins, even if its file is gone, as nothing is checked here. With both texts
// empty the result is empty, for which ReadSwitcherOptions returns its defaults.
std::wstring OptionFileOf(const std::wstring& stored, const std::wstring& supportFolder) {
  if (!stored.empty() || supportFolder.empty()) return stored;
  return JoinPath(supportFolder, kShippedOptionFile);
}

// Apart from showState, which starts at defaultShow, a field whose value can't be read keeps what
// the caller put there. supportFolder is not filled here; its stored value is read by
// CheckInstallFolders.
void LoadSettings(const std::wstring& versionKey, int32_t defaultShow, SwitcherSettings& settings) {
  settings.showState = defaultShow;
  HKEY key = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, SectionPath(versionKey, IDS_SECTION_SETTINGS), reg::kRead, key) ==
      reg::Status::Ok) {
    std::wstring text;
    if (ReadText(key, LoadSwitcherString(IDS_VALUE_WINDOW_RECT).c_str(), text)) {
      ParseWindowRect(text, settings.windowRect);
    }
    int32_t show = 0;
    if (zun_get_reg_int2(key, LoadSwitcherString(IDS_VALUE_WINDOW_MAXIMIZE).c_str(), show)) settings.showState = show;
    reg::CloseKey(key);
  }
  if (reg::OpenKey(HKEY_CURRENT_USER, SectionPath(versionKey, IDS_SECTION_SUPPORT_FILES), reg::kRead, key) ==
      reg::Status::Ok) {
    std::wstring text;
    if (ReadText(key, LoadSwitcherString(IDS_VALUE_DEFAULT_FILE).c_str(), text)) settings.defaultFile = text;
    if (ReadText(key, LoadSwitcherString(IDS_VALUE_SYSTEM_SETTING_FILE).c_str(), text)) {
      settings.systemSettingFile = text;
    }
    reg::CloseKey(key);
  }
  if (reg::OpenKey(HKEY_CURRENT_USER, UserKeyPath(versionKey) + L"\\Workspace", reg::kRead, key) == reg::Status::Ok) {
    int32_t look = 0;
    if (zun_get_reg_int2(key, L"ApplicationLook", look)) settings.applicationLook = look;
    reg::CloseKey(key);
  }
}

// Each section is written independently, and a failure in one does not stop the other; false means
// that at least one step failed. The application look is not among the values written.
bool SaveSettings(const std::wstring& versionKey, const SwitcherSettings& settings) {
  bool ok = true;
  HKEY key = nullptr;
  if (reg::CreateKey(HKEY_CURRENT_USER, SectionPath(versionKey, IDS_SECTION_SETTINGS), reg::kAllAccess, key) ==
      reg::Status::Ok) {
    // The non-short-circuit "&=" matters: with "ok = ok && ..." the first failure would skip the
    // writes after it.
    ok &= zun_write_reg_string(key, LoadSwitcherString(IDS_VALUE_WINDOW_RECT).c_str(),
                               FormatWindowRect(settings.windowRect).c_str());
    ok &= zun_write_reg_int(key, LoadSwitcherString(IDS_VALUE_WINDOW_MAXIMIZE).c_str(), settings.showState);
    reg::CloseKey(key);
  } else {
    ok = false;
  }
  if (reg::CreateKey(HKEY_CURRENT_USER, SectionPath(versionKey, IDS_SECTION_SUPPORT_FILES), reg::kAllAccess, key) ==
      reg::Status::Ok) {
    // An empty folder deletes the stored override, so the caller must set supportFolder before
    // saving if the override is to stay.
    ok &= WriteTextOrRemove(key, LoadSwitcherString(IDS_VALUE_SUPPORT_FOLDER), settings.supportFolder);
    ok &= WriteTextOrRemove(key, LoadSwitcherString(IDS_VALUE_DEFAULT_FILE), settings.defaultFile);
    ok &= WriteTextOrRemove(key, LoadSwitcherString(IDS_VALUE_SYSTEM_SETTING_FILE), settings.systemSettingFile);
    reg::CloseKey(key);
  } else {
    ok = false;
  }
  return ok;
}

// Writes the one value LoadSettings reads back from the Workspace key, so the look can be stored
// without touching the other settings.
bool SaveApplicationLook(const std::wstring& versionKey, int32_t look) {
  HKEY key = nullptr;
  if (reg::CreateKey(HKEY_CURRENT_USER, UserKeyPath(versionKey) + L"\\Workspace", reg::kAllAccess, key) !=
      reg::Status::Ok) {
    return false;
  }
  const bool ok = zun_write_reg_int(key, L"ApplicationLook", look);
  reg::CloseKey(key);
  return ok;
}

}  // namespace dw::switcher
