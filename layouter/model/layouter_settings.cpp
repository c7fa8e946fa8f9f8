// The format editor's settings and start-up rules without the toolkit, and their registry sections.
#include "layouter/model/layouter_settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <cwctype>
#include <span>
#include <system_error>

#include "base/app/module.h"
#include "base/files/path_text.h"
#include "base/registry/reg_entry.h"
#include "base/registry/reg_types.h"
#include "base/registry/reg_value.h"
#include "base/support/support_file_path.h"
#include "keeper/files/atomic_file.h"
#include "layouter/model/layouter_strings.h"
#include "platform/registry/registry.h"
#include "platform/text/codepage.h"

namespace dw::layouter {

namespace reg = platform::registry;
namespace fs = std::filesystem;

namespace {

// Blanks alone bring first up to last, so the result is empty; the last > first test keeps
// text[last - 1] in range.
std::wstring TrimBlanks(const std::wstring& text) {
  size_t first = 0, last = text.size();
  while (first < last && std::iswspace(text[first])) ++first;
  while (last > first && std::iswspace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::wstring SectionKeyPath(const std::wstring& profile, const wchar_t* section) {
  return AppKeyPath(profile) + L"\\" + section;
}

// A section opened for reading, closed with the scope.
class CLayouterKey {
 public:
  // With create set, a missing key is made and opened with full access for writing; without it a
  // missing key stays missing and only read access is asked for.
  CLayouterKey(const std::wstring& path, bool create) {
    const reg::Status s = create ? reg::CreateKey(HKEY_CURRENT_USER, path, reg::kAllAccess, m_key)
                                 : reg::OpenKey(HKEY_CURRENT_USER, path, reg::kRead, m_key);
    // A failed open leaves null, so get() is the one test callers need and the destructor closes
    // nothing.
    if (s != reg::Status::Ok) m_key = nullptr;
  }
  ~CLayouterKey() {
    if (m_key) reg::CloseKey(m_key);
  }
  // Two copies would close the same handle twice.
  CLayouterKey(const CLayouterKey&) = delete;
  CLayouterKey& operator=(const CLayouterKey&) = delete;
  HKEY get() const { return m_key; }

 private:
  HKEY m_key = nullptr;
};

// Reads into a local first, so a missing value leaves the field at what it held. ReadInt,
// ReadColour and ReadText keep the same rule, which is what lets the defaults in LayouterSettings
// stand.
void ReadBool(HKEY key, const wchar_t* name, bool& value) {
  bool v = false;
  if (zun_get_reg_bool(key, name, v)) value = v;
}
void ReadInt(HKEY key, const wchar_t* name, int32_t& value) {
  int32_t v = 0;
  if (zun_get_reg_int2(key, name, v)) value = v;
}
// Colours are stored through the signed integer calls; the cast keeps the bits, and SaveSettings
// casts the other way.
void ReadColour(HKEY key, const wchar_t* name, uint32_t& value) {
  int32_t v = 0;
  if (zun_get_reg_int2(key, name, v)) value = static_cast<uint32_t>(v);
}
void ReadText(HKEY key, const wchar_t* name, std::wstring& value) {
  std::wstring v;
  if (zun_get_reg_string2(key, name, v)) value = v;
}

// False, for a missing value or one of another type, leaves the list untouched; true means it was
// replaced whole, not added to.
bool ReadTextList(HKEY key, const wchar_t* name, std::vector<std::wstring>& list) {
  uint32_t type = 0;
  std::vector<uint8_t> data;
  if (reg::QueryValue(key, name, &type, &data) != reg::Status::Ok) return false;
  CRegEntry entry(name, type, data.data(), static_cast<uint32_t>(data.size()));
  if (!entry.IsMultiString()) return false;
  list = entry.GetMultiStrData();
  return true;
}

// Stores the list as the one type ReadTextList accepts. An empty list removes the value, and
// ReadTextList then leaves the caller's list alone, so getting an empty list back relies on the
// caller starting with an empty one.
void WriteTextList(HKEY key, const wchar_t* name, const std::vector<std::wstring>& list) {
  if (list.empty()) {
    reg::DeleteValue(key, name);
    return;
  }
  // Each text and its NUL in UTF-16, then one more NUL.
  std::string block;
  // {"a", "bc"} gives 2 + 2 bytes, then 4 + 2, and the closing NUL adds 2, which makes 12.
  for (const std::wstring& text : list) block += platform::text::ToUtf16Le(text) + std::string(2, '\0');
  block += std::string(2, '\0');
  reg::SetValue(key, name, REG_MULTI_SZ,
                std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(block.data()), block.size()));
}

// Ties a value name to a field through a pointer to member, so LoadSettings and SaveSettings walk
// one table and cannot disagree on a name.
struct ColourValue {
  const wchar_t* name;
  uint32_t GridColours::*member;
};
// The names are the stored format: after a change here, a colour saved under the old name is no
// longer found. A new colour needs its field and a row here; both loops then take it in.
constexpr ColourValue kGridColourValues[] = {
    {L"Grid color background", &GridColours::background},
    {L"Grid color text", &GridColours::text},
    {L"Grid color hilight background", &GridColours::hilightBackground},
    {L"Grid color hilight text", &GridColours::hilightText},
    {L"Grid color gray text", &GridColours::grayText},
    {L"Grid color fix", &GridColours::fix},
    {L"Grid color ng", &GridColours::ng},
    {L"Grid color ng1", &GridColours::ng1},
    {L"Grid color ng2", &GridColours::ng2},
    {L"Grid color ng3", &GridColours::ng3},
    {L"Grid color ng4", &GridColours::ng4},
};

}  // namespace

// A blank part still uses up one of the three places: "19,,2,5" gives "19.2", not "19.2.5". The
// result is part of the registry path, so a different outcome for the same version would no longer
// find the settings saved before.
std::wstring ProfileName(const std::wstring& productVersion) {
  std::vector<std::wstring> parts;
  std::wstring part;
  for (wchar_t c : productVersion) {
    if (c == L',' || c == L'.') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  std::wstring name;
  for (size_t i = 0; i < parts.size() && i < 3; ++i) {
    const std::wstring trimmed = TrimBlanks(parts[i]);
    if (trimmed.empty()) continue;
    if (!name.empty()) name += L'.';
    name += trimmed;
  }
  return name;
}

std::wstring AppKeyPath(const std::wstring& profile) {
  return std::wstring(L"Software\\") + kMakerName + L"\\" + kApplicationTitle + L"\\" + profile;
}

// The same path as AppKeyPath without the leading "Software\"; the two must change together.
std::wstring GetAppRootKey(const std::wstring& profile) {
  return std::wstring(kMakerName) + L"\\" + kApplicationTitle + L"\\" + profile;
}

// Being unsigned, one comparison catches negative values too: -1 arrives as 0xFFFFFFFF and gives
// 8, as 16 does. 0 to 15 pass unchanged, and with 0 no recent files are read or written.
int32_t ClampMruSize(uint32_t stored) { return stored >= 16 ? kDefaultMruSize : static_cast<int32_t>(stored); }

// Goes to the nearest end of 1 to 13, not to the default: 0 gives 1 and 20 gives 13.
int32_t ClampGridDecimals(int32_t stored) {
  if (stored <= 0) return 1;
  return stored > 13 ? 13 : stored;
}

int32_t ClampCellMoveMode(int32_t stored) { return stored == 0 || stored == 1 ? stored : 0; }

// Only the key's existence matters, so the handle is closed again on return. LoadSettings and
// SaveSettings do nothing without this key, so for a new profile this has to be called before
// them.
bool EnsureAppKey(const std::wstring& profile) {
  CLayouterKey key(AppKeyPath(profile), true);
  return key.get() != nullptr;
}

// Each stored source gives an id, or 0 for no choice. The first that isn't 0 wins, so the desktop
// is asked last, and one that is not English means Japanese.
int32_t StartLanguageId(const std::wstring& profile) {
  const auto stored = [](const std::wstring& path) {
    CLayouterKey key(path, false);
    int32_t id = 0;
    if (!key.get() || !zun_get_reg_int2(key.get(), L"Language", id)) return 0;
    // 0x411 becomes 17 and 0x409 becomes 9. Another language, such as 0x40C with 12, counts as no
    // choice below, and the next source is asked.
    id &= 0x3FF;  // a primary language of a language id
    return id == kLanguageJapanese || id == kLanguageEnglish ? id : 0;
  };
  if (const int32_t own = stored(SectionKeyPath(profile, L"Settings"))) return own;
  if (const int32_t maker = stored(std::wstring(L"Software\\") + kMakerName)) return maker;
  return DesktopLanguage() == Language::English ? kLanguageEnglish : kLanguageJapanese;
}

// "Settings" has to be read before "Recent File List", since mruSize from the one limits the loop
// over the other. A missing section is skipped and does not make the result false.
bool LoadSettings(const std::wstring& profile, LayouterSettings& settings) {
  {
    // Opened only to learn whether the key exists; the inner block closes it before the sections
    // are opened.
    CLayouterKey app(AppKeyPath(profile), false);
    if (!app.get()) return false;
  }
  if (CLayouterKey key(SectionKeyPath(profile, L"Settings"), false); key.get()) {
    const HKEY k = key.get();
    ReadText(k, L"Mail Address", settings.mailAddress);
    ReadText(k, L"URL", settings.homePage);
    ReadText(k, L"FAQ URL", settings.faqPage);
    ReadBool(k, L"Create Backup", settings.createBackup);
    ReadBool(k, L"Auto Open", settings.autoOpen);
    ReadTextList(k, L"Current Project", settings.openDocuments);
    int32_t mru = 0;
    if (zun_get_reg_int2(k, L"MRU List Num", mru)) settings.mruSize = ClampMruSize(static_cast<uint32_t>(mru));
    ReadInt(k, L"Applook", settings.applicationLook);
    ReadBool(k, L"Display FilePane Tooltip Flg", settings.filePaneTooltips);
    ReadBool(k, L"Display MDITab Tooltip Flg", settings.tabTooltips);
    ReadBool(k, L"Activate Last Tab", settings.activateLastTab);
    ReadText(k, L"Last Tab Name", settings.lastTabName);
    ReadBool(k, L"Activate Context Tab", settings.activateContextTab);
    ReadBool(k, L"Save Dialog Pos", settings.saveDialogPos);
    ReadBool(k, L"Display Warning", settings.displayWarning);
    ReadBool(k, L"Use GDIPlus", settings.useGdiPlus);
  }
  // The language the program starts in: its own "Language" setting, else the maker's, else the
  // desktop's, as every program of the suite chooses.
  settings.languageId = StartLanguageId(profile);
  settings.languageChoice = settings.languageId == kLanguageEnglish ? 2 : 1;
  // Entries are appended below, so a second load into the same settings would double them without
  // this. The list is emptied even when the section is missing.
  settings.recentFiles.clear();
  if (CLayouterKey key(SectionKeyPath(profile, L"Recent File List"), false); key.get()) {
    for (int32_t i = 1; i <= settings.mruSize; ++i) {
      std::wstring path;
      // A gap is closed up: File1 and File3 load as two neighbouring entries, and an unchanged
      // list is saved back as File1 and File2.
      if (zun_get_reg_string2(key.get(), (L"File" + std::to_wstring(i)).c_str(), path) && !path.empty())
        settings.recentFiles.push_back(path);
    }
    ReadInt(key.get(), L"PreviewPages", settings.previewPages);
  }
  if (CLayouterKey key(SectionKeyPath(profile, L"Grid Settings"), false); key.get()) {
    const HKEY k = key.get();
    for (const ColourValue& c : kGridColourValues) ReadColour(k, c.name, settings.gridColours.*c.member);
    std::wstring face;
    // An empty stored name keeps the current one; a long one is cut to 31 characters.
    if (zun_get_reg_string2(k, L"Grid font name", face) && !face.empty()) settings.gridFontName = face.substr(0, 31);
    ReadInt(k, L"Grid font size", settings.gridFontSize);
    int32_t charset = 0;
    // Keeps the low byte, 0 to 255: 384 gives 128.
    if (zun_get_reg_int2(k, L"Grid font charset", charset)) settings.gridFontCharset = charset & 0xFF;
    int32_t decimals = 0;
    if (zun_get_reg_int2(k, L"Grid decimal", decimals)) settings.gridDecimals = ClampGridDecimals(decimals);
    int32_t move = 0;
    if (zun_get_reg_int2(k, L"Cell Move Mode", move)) settings.cellMoveMode = ClampCellMoveMode(move);
    ReadInt(k, L"auto column width", settings.autoColumnWidth);
    ReadInt(k, L"use OS gray text color", settings.systemGrayText);
    ReadInt(k, L"Auto Move Cursor", settings.autoMoveCursor);
  }
  return true;
}

// Writes the sections one by one; one that can't be opened is skipped and the caller isn't told.
// The language is not written back, so a start that took the desktop's language does not fix it as
// the user's choice.
void SaveSettings(const std::wstring& profile, const LayouterSettings& settings) {
  {
    CLayouterKey app(AppKeyPath(profile), false);
    if (!app.get()) return;
  }
  if (CLayouterKey key(SectionKeyPath(profile, L"Settings"), true); key.get()) {
    const HKEY k = key.get();
    zun_write_reg_bool(k, L"Create Backup", settings.createBackup);
    zun_write_reg_bool(k, L"Auto Open", settings.autoOpen);
    WriteTextList(k, L"Current Project", settings.openDocuments);
    zun_write_reg_int(k, L"MRU List Num", settings.mruSize);
    zun_write_reg_int(k, L"Applook", settings.applicationLook);
    zun_write_reg_bool(k, L"Display FilePane Tooltip Flg", settings.filePaneTooltips);
    zun_write_reg_bool(k, L"Display MDITab Tooltip Flg", settings.tabTooltips);
    zun_write_reg_bool(k, L"Activate Last Tab", settings.activateLastTab);
    zun_write_reg_string(k, L"Last Tab Name", settings.lastTabName.c_str());
    zun_write_reg_bool(k, L"Activate Context Tab", settings.activateContextTab);
    zun_write_reg_bool(k, L"Save Dialog Pos", settings.saveDialogPos);
    zun_write_reg_bool(k, L"Display Warning", settings.displayWarning);
    zun_write_reg_bool(k, L"Use GDIPlus", settings.useGdiPlus);
  }
  if (CLayouterKey key(SectionKeyPath(profile, L"Recent File List"), true); key.get()) {
    // Runs to 16, past the 15 that ClampMruSize lets through, to clear values left from a longer
    // list. With mruSize 8 and three files, File1 to File3 are written and File4 to File16
    // deleted.
    for (int32_t i = 1; i <= 16; ++i) {
      const std::wstring name = L"File" + std::to_wstring(i);
      if (i <= static_cast<int32_t>(settings.recentFiles.size()) && i <= settings.mruSize)
        zun_write_reg_string(key.get(), name.c_str(), settings.recentFiles[static_cast<size_t>(i - 1)].c_str());
      else
        reg::DeleteValue(key.get(), name);
    }
  }
  if (CLayouterKey key(SectionKeyPath(profile, L"Grid Settings"), true); key.get()) {
    const HKEY k = key.get();
    for (const ColourValue& c : kGridColourValues)
      zun_write_reg_int(k, c.name, static_cast<int32_t>(settings.gridColours.*c.member));
    // An empty name is written too; LoadSettings passes over it and keeps the name it has.
    zun_write_reg_string(k, L"Grid font name", settings.gridFontName.c_str());
    zun_write_reg_int(k, L"Grid font size", settings.gridFontSize);
    zun_write_reg_int(k, L"Grid font charset", settings.gridFontCharset);
    zun_write_reg_int(k, L"Grid decimal", settings.gridDecimals);
    zun_write_reg_int(k, L"Cell Move Mode", settings.cellMoveMode);
    zun_write_reg_int(k, L"auto column width", settings.autoColumnWidth);
    zun_write_reg_int(k, L"use OS gray text color", settings.systemGrayText);
    zun_write_reg_int(k, L"Auto Move Cursor", settings.autoMoveCursor);
  }
}

// This form of exists doesn't throw; a folder that can't be examined counts as having no main
// program.
std::wstring ProductName(const fs::path& programFolder) {
  std::error_code ec;
  return fs::exists(programFolder / kMainProgramFile, ec) ? L"DRAIN WRIGHT" : L"KELD MARROW PRO";
}

namespace {

// Copies the folder `from` into the folder `to` (made when missing): its regular files, each a new
// regular file at its name (a link, a pipe or a socket standing there is replaced, never written
// through or waited on), and its folders in turn. A name in `to` that holds something other than a
// folder where a folder belongs is left as it is, and nothing is copied below it.
void CopyFolderReplacing(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // EEXIST is let through because the name may already be a folder, which the next test decides.
  // mkdir makes one level only, so the parent has to exist.
  if (::mkdir(to.c_str(), 0777) != 0 && errno != EEXIST) return;
  struct stat st {};
  // lstat looks at the name itself, so a link to a folder is refused as well and nothing is
  // written where it points.
  if (::lstat(to.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    // Links are not followed, so a link in the source is neither a folder nor a regular file here
    // and isn't copied.
    const fs::file_status status = entry.symlink_status(ec);
    const fs::path target = to / entry.path().filename();
    if (fs::is_directory(status)) {
      CopyFolderReplacing(entry.path(), target);
    } else if (fs::is_regular_file(status)) {
      std::wstring ignored;  // a file that cannot be copied is missed as before: the defaults stay
      CopyFileReplacing(entry.path(), target, ignored, CopyAs::NewFile);
    }
  }
}

}  // namespace

// Files lying directly in source are left out. The result is true even when source can't be read
// or nothing was copied, so it tells the caller nothing about success.
bool CopyDefaultSupportFolders(const fs::path& source, const fs::path& destination) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(source, ec)) {
    // This test follows links, so a linked folder directly under source is copied, unlike one
    // further down.
    if (!entry.is_directory(ec)) continue;
    if (fs::exists(entry.path() / kMainProgramFile, ec)) continue;
    // Made only once there is a folder to copy, and with its missing parents, which the single
    // mkdir in CopyFolderReplacing can't do.
    fs::create_directories(destination, ec);
    CopyFolderReplacing(entry.path(), destination / entry.path().filename());
  }
  return true;
}

// The existence check comes in as a function, so the plan itself touches no files. The first
// argument that is neither empty nor starts with "-" wins: {"-x", "a.hxd", "b.hxd"} gives "a.hxd".
// The program's own name must not be in the list, as it would be taken for a path.
StartupOpenPlan PlanStartupOpen(const std::vector<std::wstring>& arguments, const LayouterSettings& settings,
                                const std::function<bool(const std::wstring&)>& exists) {
  StartupOpenPlan plan;
  for (const std::wstring& a : arguments) {
    if (!a.empty() && a[0] != L'-') {
      plan.argumentPath = a;
      break;
    }
  }
  if (!plan.argumentPath.empty() || !settings.autoOpen) return plan;
  for (const std::wstring& path : settings.openDocuments) {
    if (exists(path)) plan.reopen.push_back(path);
    else plan.missing.push_back(path);
  }
  return plan;
}

std::wstring MissingFilesMessage(const std::vector<std::wstring>& paths) {
  std::wstring list;
  for (const std::wstring& p : paths) list += L"\n" + p;
  return FormatLayouterString(IDS_FILES_NOT_READ, list);
}

void LoadSupportPaths(const std::wstring& profile, const CSupportFilePath& defaults, CSupportFilePath& paths) {
  paths.Copy(defaults);
  paths.LoadProfile(HKEY_CURRENT_USER, AppKeyPath(profile) + L"\\Support Files", false, false);
  std::error_code ec;
  // One missing file of the three is enough for the copy and the move, and a path that can't be
  // examined counts as missing.
  const bool missing = !fs::exists(PathFromText(paths.GetSupportFilePath(CSupportFilePathParam::PATH_DEFAULT_FILE)), ec) ||
                       !fs::exists(PathFromText(paths.GetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE)), ec) ||
                       !fs::exists(PathFromText(paths.GetSupportFilePath(CSupportFilePathParam::PATH_PROJECTDEF_FILE)), ec);
  if (!missing) return;
  // Taken from defaults, not from paths, so the copy goes to the default data folder even when the
  // profile names another one. The source folder comes from paths.
  const std::wstring data = defaults.GetSupportFilePath(CSupportFilePathParam::PATH_USER_FOLDER);
  CopyDefaultSupportFolders(PathFromText(paths.GetSupportFilePath(CSupportFilePathParam::PATH_INSTALL_FOLDER)), PathFromText(data));
  // Comes after the copy, so the paths move to folders already filled. SaveSupportPaths is not
  // called here; that is left to the caller.
  paths.ChangePath(data, data, false);
}

// The section name and both flags have to match the LoadProfile call in LoadSupportPaths. Unlike
// SaveSettings, this does not look for the application key first.
void SaveSupportPaths(const std::wstring& profile, const CSupportFilePath& paths) {
  paths.SaveProfile(HKEY_CURRENT_USER, AppKeyPath(profile) + L"\\Support Files", false, false);
}

}  // namespace dw::layouter
