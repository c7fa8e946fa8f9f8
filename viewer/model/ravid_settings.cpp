// The viewer's start-up rules without the toolkit: command line, installation check and settings.
#include "viewer/model/ravid_settings.h"

#include <cwchar>
#include <cwctype>
#include <system_error>
#include <utility>

#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/registry/reg_value.h"
#include "base/support/install_folder.h"
#include "base/support/support_file_path.h"
#include "base/text/format.h"
#include "base/text/split.h"
#include "platform/registry/registry.h"
#include "viewer/model/ravid_strings.h"
#include "widgets/app/recent_file_list.h"

namespace dw::viewer {

namespace reg = dw::platform::registry;
namespace fs = std::filesystem;

namespace {

// An empty text is refused before the disk is asked, and the error_code overload turns an
// unreadable path into false instead of an exception. LoadSettings relies on this when it hands
// over a last folder that may be empty.
bool FolderExists(const std::wstring& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_directory(dw::PathFromText(folder), ec);
}

// True for a regular file alone, so a folder of the same name does not pass.
bool FileExists(const std::wstring& file) {
  std::error_code ec;
  return !file.empty() && fs::is_regular_file(dw::PathFromText(file), ec);
}

std::wstring JoinPath(const std::wstring& folder, const wchar_t* name) {
  return dw::TextFromPath(dw::PathFromText(folder) / name);
}

void ShowInstallMessage(const std::wstring& text) {
  GetUserInterface().MessageBox(text, LoadRavidString(IDS_CONFIGURATION_CAPTION), MsgButtons::Ok,
                                MsgIcon::Information, MsgResult::Ok);
}

// The text is cleared first, so one buffer can serve many reads without carrying over the value
// before. A null key answers false, which lets LoadSettings read on when the section could not be
// opened.
bool ReadText(HKEY key, uint32_t nameId, std::wstring& text) {
  text.clear();
  return key && zun_get_reg_string2(key, LoadRavidString(nameId).c_str(), text);
}

// Gives "software\company\product\profile\section", without a registry root.
std::wstring SectionPath(const std::wstring& profileName, uint32_t section) {
  return GetInstallKeyPath(profileName) + L"\\" + LoadRavidString(section);
}

// An empty setting is removed rather than stored as an empty string, so the next LoadSettings
// finds no value and uses its default.
bool WriteTextOrRemove(HKEY key, uint32_t nameId, const std::wstring& text) {
  const std::wstring name = LoadRavidString(nameId);
  if (text.empty()) {
    const reg::Status s = reg::DeleteValue(key, name);
    // A value that was not there to delete is as good as deleted, so a first save with empty
    // settings still counts as a success.
    return s == reg::Status::Ok || s == reg::Status::NotFound;
  }
  return zun_write_reg_string(key, name.c_str(), text.c_str());
}

// Loading, saving and adding all build the list here, so they agree on section, entry names and
// limits. The list is given its section name itself; ReadList and WriteList therefore take the
// profile's key, not the section's key.
CRecentFileList MakeRecentList() {
  return CRecentFileList(0, LoadRavidString(IDS_SECTION_RECENT), LoadRavidString(IDS_VALUE_RECENT_ENTRY),
                         kRecentFileCount, kRecentFileDisplay);
}

// The support files read and written in one order: member, value name, default file name.
struct SupportFile {
  // A pointer to member lets one loop read and one loop write these settings without naming each
  // of them.
  std::wstring RavidSettings::*member;
  uint32_t nameId;
  // Joined to the support folder when the registry names no existing file.
  const wchar_t* defaultName;
};
// A row added here is both loaded and saved; LoadSettings and SaveSettings need no change for it.
constexpr SupportFile kSupportFiles[] = {
    {&RavidSettings::vectorIndexFile, IDS_VALUE_VECTOR_INDEX, L"index.vp"},
    {&RavidSettings::vectorDataFile, IDS_VALUE_VECTOR_DATA, L"data.vp"},
    {&RavidSettings::dxfHeaderFile, IDS_VALUE_DXF_HEADER, L"header.dxf"},
    {&RavidSettings::dxfTableFile, IDS_VALUE_DXF_TABLE, L"table.dxf"},
    {&RavidSettings::dxfBlockFile, IDS_VALUE_DXF_BLOCK, L"blocks.dxf"},
    {&RavidSettings::systemSettingFile, IDS_VALUE_SYSTEM_SETTING, L"hxsys.ini"},
    {&RavidSettings::quickViewFile, IDS_VALUE_QUICK_VIEW, L"zudata_view.hxd"},
};

}  // namespace

// Takes the parameter with its switch character already cut off, as Parse passes it: "/q" arrives
// as "q" with bFlag true.
void CRavidCommandLineInfo::ParseParam(const std::wstring& param, bool bFlag, bool) {
  if (bFlag) {
    if (param.size() == 1 && std::towupper(param[0]) == L'Q') {
      m_bQuickCheck = true;
      return;
    }
    // Any other switch is the framework's; this program knows none.
    return;
  }
  // Each plain argument replaces the one before, so with "a.hxf /q b.hxf" the file name ends as
  // "b.hxf" and quick check is on.
  m_strFileName = param;
}

// Only two characters, "/" or "-" followed by q in either case, make a switch. "/q" and "-Q" do;
// "/quick" and "/home/a.hxf" do not and are taken as file names.
bool CRavidCommandLineInfo::IsSwitch(const std::wstring& arg) {
  return arg.size() == 2 && (arg[0] == L'/' || arg[0] == L'-') && std::towupper(arg[1]) == L'Q';
}

void CRavidCommandLineInfo::Parse(const std::vector<std::wstring>& arguments) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::wstring& arg = arguments[i];
    // A path begins with "/" too: only the switch word itself is taken as a switch.
    const bool flag = IsSwitch(arg);
    ParseParam(flag ? arg.substr(1) : arg, flag, i + 1 == arguments.size());
  }
}

// "2.1" becomes "2.1N"; an empty version stays empty, so no lone "N" is shown.
std::wstring FileVersionText(const std::wstring& productVersion) {
  return productVersion.empty() ? std::wstring() : productVersion + L"N";
}

// The path holds no root because it is used under two: HKEY_LOCAL_MACHINE for the installation and
// HKEY_CURRENT_USER for the person's settings.
std::wstring GetInstallKeyPath(const std::wstring& profileName) {
  return std::wstring(L"software\\") + kCompanyName + L"\\" + kProductName + L"\\" + profileName;
}

// The rectangle is changed only when the text splits into exactly four parts; otherwise the
// caller's values stand.
bool ParseWindowRect(const std::wstring& text, WindowRect& rect) {
  std::vector<std::wstring> parts;
  zun_parse_string_empty(text.c_str(), L",", parts);
  if (parts.size() != 4) return false;
  int32_t v[4];
  // A part that does not start with a number reads as 0 and does not fail the call.
  for (int i = 0; i < 4; ++i) v[i] = static_cast<int32_t>(std::wcstol(parts[i].c_str(), nullptr, 10));
  rect = {v[0], v[1], v[2], v[3]};
  // Swapped edges are put in order, so "300,200,100,50" gives left 100, top 50, right 300, bottom
  // 200.
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
  return true;
}

// Writes the edges in the order ParseWindowRect reads them; the two must change together.
std::wstring FormatWindowRect(const WindowRect& r) {
  return dw::FormatW(L"%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
}

// Finds the folders in layers: the machine's registry entry, else the support set beside the
// program, then the person's own entries on top. On false after the folder checks, the folders
// found stay filled in; when no installation was found at all, they are empty.
bool ReadInstallPaths(const std::wstring& profileName, const fs::path& programFolder, InstallFolders& folders) {
  folders = InstallFolders{};
  const std::wstring keyPath = GetInstallKeyPath(profileName);
  bool found = false;
  HKEY key = nullptr;
  if (reg::OpenKey(HKEY_LOCAL_MACHINE, keyPath, reg::kRead, key) == reg::Status::Ok) {
    // Both values must be read for the entry to count; if either read fails, the folders beside
    // the program are used.
    found = zun_get_reg_string2(key, L"install_path", folders.install) &&
            zun_get_reg_string2(key, L"userdata_path", folders.user);
    reg::CloseKey(key);
  }
  if (!found) {
    // A build tree or a copied installation: the support set beside the program stands in for
    // the install folder, and for the user data folder until the person has one of their own
    // (the main program fills it at its first start; the formats dwlayouter edits and the main
    // program draws with are there). Nothing is written into the install folder.
    folders.install = InstallFolderBesideProgram(programFolder);
    folders.user = folders.install.empty() ? std::wstring()
                                           : CSupportFilePath::SuiteUserDataFolderOr(profileName, folders.install);
    if (folders.install.empty()) {
      folders = InstallFolders{};
      ShowInstallMessage(LoadRavidString(IDS_REGISTRY_KEY_MISSING) + L"\nHKLM\\" + keyPath);
      return false;
    }
  }
  // An install for all users records no user data folder.
  if (found && folders.user.empty()) folders.user = CSupportFilePath::SuiteUserDataFolderOr(profileName, folders.install);
  // Derived before the person's entries are read, so a user folder of their own does not move the
  // support folder; that needs its own entry.
  folders.support = JoinPath(folders.user, L"support");

  HKEY files = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, SectionPath(profileName, IDS_SECTION_SUPPORT_FILES), reg::kRead, files) ==
      reg::Status::Ok) {
    std::wstring text;
    // A missing or empty entry leaves the folder found above.
    if (ReadText(files, IDS_VALUE_USER_PATH, text) && !text.empty()) folders.user = text;
    if (ReadText(files, IDS_VALUE_SUPPORT_FOLDER, text) && !text.empty()) folders.support = text;
    reg::CloseKey(files);
  }

  // The three checks run on after a failure, so the person is told of each missing folder in one
  // start.
  bool result = true;
  if (!FolderExists(folders.install)) {
    ShowInstallMessage(LoadRavidString(IDS_INSTALL_FOLDER_MISSING));
    result = false;
  }
  if (!FolderExists(folders.user)) {
    ShowInstallMessage(LoadRavidString(IDS_USER_FOLDER_MISSING));
    result = false;
  }
  if (!FolderExists(folders.support)) {
    ShowInstallMessage(LoadRavidString(IDS_SUPPORT_FOLDER_MISSING));
    result = false;
  }
  return result;
}

bool CheckMainProgram(const fs::path& programFolder) {
  std::error_code ec;
  if (fs::is_regular_file(programFolder / kMainProgramFile, ec)) return true;
  std::wstring folder = dw::TextFromPath(programFolder);
  // The message names the folder with a closing slash; an empty folder stays empty rather than
  // turning into the root "/".
  if (!folder.empty() && folder.back() != L'/') folder += L'/';
  GetUserInterface().MessageBox(FormatRavidString(IDS_MAIN_PROGRAM_MISSING, folder), std::wstring(), MsgButtons::Ok,
                                MsgIcon::Error, MsgResult::Ok);
  return false;
}

// The path goes in as recorded and comes out absolute and normalised, "/a/b/../c.txt" as
// "/a/c.txt". When the file is missing the person is asked to choose one; if they decline, the
// path is left as it was and the result is false.
bool LocateDefaultFile(std::wstring& path, const std::wstring& supportFolder) {
  std::error_code ec;
  if (FileExists(path)) {
    path = dw::TextFromPath(fs::absolute(dw::PathFromText(path), ec).lexically_normal());
    return true;
  }
  const std::wstring name = LoadRavidString(IDS_DEFAULT_FILE_NAME);
  GetUserInterface().MessageBox(FormatRavidString(IDS_FILE_NOT_FOUND, name), std::wstring(), MsgButtons::Ok,
                                MsgIcon::Warning, MsgResult::Ok);
  std::wstring chosen;
  if (!GetPathChooser().ChooseFile(LoadRavidString(IDS_SELECT_DEFAULT_FILE), LoadRavidString(IDS_DEFAULT_FILE_FILTER),
                                   supportFolder, true, chosen)) {
    GetUserInterface().MessageBox(FormatRavidString(IDS_FILE_REQUIRED, name), std::wstring(), MsgButtons::Ok,
                                  MsgIcon::Warning, MsgResult::Ok);
    return false;
  }
  path = dw::TextFromPath(fs::absolute(dw::PathFromText(chosen), ec).lexically_normal());
  return true;
}

// Sets the fallbacks first and lets registry values replace them, so a missing key or value is no
// error and the result is true. It may open a file dialog through LocateDefaultFile.
bool LoadSettings(const std::wstring& profileName, const InstallFolders& folders, const std::wstring& documents,
                  RavidSettings& settings) {
  settings.userFolder = folders.user;
  settings.supportFolder = folders.support;
  // Stands until the registry names a last folder that still exists.
  settings.lastFolder = documents;

  HKEY user = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, GetInstallKeyPath(profileName), reg::kRead, user) == reg::Status::Ok) {
    CRecentFileList recent = MakeRecentList();
    recent.ReadList(user);
    settings.recentFiles = recent.Entries();
    reg::CloseKey(user);
  }
  HKEY key = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, SectionPath(profileName, IDS_SECTION_RECENT), reg::kRead, key) ==
      reg::Status::Ok) {
    int32_t pages = 0;
    // Read into a local first, so the setting keeps its value when nothing is recorded.
    if (zun_get_reg_int2(key, LoadRavidString(IDS_VALUE_PREVIEW_PAGES).c_str(), pages)) settings.previewPages = pages;
    reg::CloseKey(key);
  }
  if (reg::OpenKey(HKEY_CURRENT_USER, SectionPath(profileName, IDS_SECTION_SETTINGS), reg::kRead, key) ==
      reg::Status::Ok) {
    std::wstring text;
    if (ReadText(key, IDS_VALUE_WINDOW_RECT, text)) ParseWindowRect(text, settings.windowRect);
    int32_t value = 0;
    if (zun_get_reg_int2(key, LoadRavidString(IDS_VALUE_WINDOW_MAXIMIZE).c_str(), value)) settings.showState = value;
    if (zun_get_reg_int2(key, LoadRavidString(IDS_VALUE_BACKCOLOR).c_str(), value)) {
      // The registry holds the colour as a signed number; the cast restores its bits, so a stored
      // -1 becomes 0xFFFFFFFF.
      settings.backColour = static_cast<uint32_t>(value);
    }
    reg::CloseKey(key);
  }

  HKEY files = nullptr;
  // The status is not needed: the key starts as null, and ReadText then answers false for each
  // value below, leaving the defaults.
  reg::OpenKey(HKEY_CURRENT_USER, SectionPath(profileName, IDS_SECTION_SUPPORT_FILES), reg::kRead, files);
  std::wstring text;
  settings.defaultFile = JoinPath(settings.supportFolder, L"zudata_default.txt");
  if (ReadText(files, IDS_VALUE_DEFAULT_FILE, text) && !text.empty()) {
    // The recorded path is handed over for correction; when the person declines to choose, the
    // default set above remains.
    if (LocateDefaultFile(text, settings.supportFolder)) settings.defaultFile = text;
  }
  if (ReadText(files, IDS_VALUE_LAST_FOLDER, text) && FolderExists(text)) settings.lastFolder = text;
  for (const SupportFile& file : kSupportFiles) {
    std::wstring& member = settings.*file.member;
    // The default is set first, so a recorded file that has since been deleted or moved falls back
    // to the one in the support folder.
    member = JoinPath(settings.supportFolder, file.defaultName);
    if (ReadText(files, file.nameId, text) && FileExists(text)) member = text;
  }
  settings.cadApplication.clear();
  if (ReadText(files, IDS_VALUE_CAD_APPLICATION, text)) settings.cadApplication = text;
  if (files) reg::CloseKey(files);
  return true;
}

// A section that cannot be opened does not stop the others. The result is gathered with &=, which
// still runs its right side after a failure, so one failed value does not keep the later ones from
// being written.
bool SaveSettings(const std::wstring& profileName, const RavidSettings& settings) {
  bool ok = true;
  HKEY key = nullptr;
  if (reg::CreateKey(HKEY_CURRENT_USER, GetInstallKeyPath(profileName), reg::kAllAccess, key) == reg::Status::Ok) {
    CRecentFileList recent = MakeRecentList();
    // Added from last to first, so the first entry of the settings is the last one added and stays
    // the most recent.
    for (auto it = settings.recentFiles.rbegin(); it != settings.recentFiles.rend(); ++it) recent.Add(*it);
    ok &= recent.WriteList(key);
    reg::CloseKey(key);
  } else {
    ok = false;
  }
  // Zero writes nothing and leaves a number recorded earlier in place.
  if (settings.previewPages != 0) {
    if (reg::CreateKey(HKEY_CURRENT_USER, SectionPath(profileName, IDS_SECTION_RECENT), reg::kAllAccess, key) ==
        reg::Status::Ok) {
      ok &= zun_write_reg_int(key, LoadRavidString(IDS_VALUE_PREVIEW_PAGES).c_str(), settings.previewPages);
      reg::CloseKey(key);
    }
  }
  if (reg::CreateKey(HKEY_CURRENT_USER, SectionPath(profileName, IDS_SECTION_SETTINGS), reg::kAllAccess, key) ==
      reg::Status::Ok) {
    ok &= zun_write_reg_string(key, LoadRavidString(IDS_VALUE_WINDOW_RECT).c_str(),
                               FormatWindowRect(settings.windowRect).c_str());
    ok &= zun_write_reg_int(key, LoadRavidString(IDS_VALUE_WINDOW_MAXIMIZE).c_str(), settings.showState);
    ok &= zun_write_reg_int(key, LoadRavidString(IDS_VALUE_BACKCOLOR).c_str(),
                            static_cast<int32_t>(settings.backColour));
    reg::CloseKey(key);
  } else {
    ok = false;
  }
  if (reg::CreateKey(HKEY_CURRENT_USER, SectionPath(profileName, IDS_SECTION_SUPPORT_FILES), reg::kAllAccess, key) ==
      reg::Status::Ok) {
    ok &= WriteTextOrRemove(key, IDS_VALUE_SUPPORT_FOLDER, settings.supportFolder);
    ok &= WriteTextOrRemove(key, IDS_VALUE_USER_PATH_WRITTEN, settings.userFolder);
    ok &= WriteTextOrRemove(key, IDS_VALUE_DEFAULT_FILE, settings.defaultFile);
    ok &= WriteTextOrRemove(key, IDS_VALUE_LAST_FOLDER, settings.lastFolder);
    for (const SupportFile& file : kSupportFiles) ok &= WriteTextOrRemove(key, file.nameId, settings.*file.member);
    ok &= WriteTextOrRemove(key, IDS_VALUE_CAD_APPLICATION, settings.cadApplication);
    reg::CloseKey(key);
  } else {
    ok = false;
  }
  return ok;
}

// Makes the chosen file the base for the next file dialog: "/work/a/../b/p.hxf" returns
// "/work/b/p.hxf" and sets the last folder to "/work/b". Quick check is turned off, since it
// belongs to the file given at the start.
std::wstring TakeOpenedFile(const std::wstring& chosen, RavidSettings& settings, bool& quickCheck) {
  quickCheck = false;
  std::error_code ec;
  const fs::path full = fs::absolute(dw::PathFromText(chosen), ec).lexically_normal();
  settings.lastFolder = dw::TextFromPath(full.parent_path());
  return dw::TextFromPath(full);
}

// A file opened for quick check leaves the recent list as it was.
void AddToRecentFileList(RavidSettings& settings, const std::wstring& path, bool quickCheck) {
  if (quickCheck || path.empty()) return;
  CRecentFileList recent = MakeRecentList();
  for (auto it = settings.recentFiles.rbegin(); it != settings.recentFiles.rend(); ++it) recent.Add(*it);
  // Added after the old entries, which makes it the most recent one.
  recent.Add(path);
  settings.recentFiles = recent.Entries();
}

}  // namespace dw::viewer
