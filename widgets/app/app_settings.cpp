/*
 * Fills, loads and saves the settings object of an application. SetRegKey derives the registry
 * path and the help file, InitMember sets every default, and LoadProfile then lays the stored
 * values over them, so the three have to run in that order. Loading and saving pass one CRegistry
 * object from key to key, and its current set of entries decides what a read finds or a save
 * writes. System facts come from virtual functions with plain answers given here.
 */
#include "widgets/app/app_settings.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/app/module.h"
#include "base/files/path_text.h"
#include "base/info/version_block.h"
#include "base/registry/reg_registry.h"
#include "platform/registry/registry.h"

namespace dw {
namespace reg = platform::registry;

namespace {

// These three defaults are set by the constructor and again by InitMember; values stored under
// Settings replace them on loading.
constexpr wchar_t kMakerUrl[] = L"https://www.keldmarrow.example/drainwright/";
constexpr wchar_t kMakerMail[] = L"support@keldmarrow.example";
constexpr wchar_t kMakerFaq[] = L"https://www.keldmarrow.example/drainwright/faq/";

// Windows primary language ids, the low ten bits of a full language id: 0x0411 gives 0x11 and
// 0x0409 gives 0x09.
constexpr uint32_t kLangJapanese = 0x11;
constexpr uint32_t kLangEnglish = 0x09;

// The folder part of a path (either separator), without the separator; empty without one.
std::wstring FolderOf(const std::wstring& path) {
  // For "/work/a.dat" the result is "/work", and for "C:\work\a.dat" it is "C:\work". A bare
  // "a.dat" gives an empty text.
  const auto sep = path.find_last_of(L"\\/");
  return sep == std::wstring::npos ? std::wstring() : path.substr(0, sep);
}

// A value of the loaded set converted to the member's type; the member keeps its value when
// the value is missing or does not convert.
template <class T>
bool Take(const CRegistry& r, const wchar_t* name, T& member) {
  // Read into a temporary, so that a failed conversion can't leave a half-changed member.
  T v{};
  if (!r.GetEntry(name, v)) return false;
  member = v;
  return true;
}

// Loads root\subKey into r when both exist; values loaded before stay when the key is missing.
void LoadSub(CRegistry& r, HKEY root, const wchar_t* subKey) {
  // The subkey is set even when nothing is loaded. A null root, which is what a failed OpenAppKey
  // gives, skips the load and leaves the defaults standing.
  r.SetSubKey(subKey);
  if (root && !r.GetSubKey().empty()) r.Load();
}

// Writes whatever entries r holds at the moment, so a caller moving on to another key has to clear
// them first.
void SaveSub(CRegistry& r, HKEY root, const wchar_t* subKey) {
  r.SetSubKey(subKey);
  if (root && !r.GetSubKey().empty()) r.Save();
}

}  // namespace

// With "Co", "App", "1", "2", "3" the application id becomes "Co.App.123" and the version string
// "1.2.3". Both are built once here and don't follow later changes of their parts.
CXRAppSettings::CXRAppSettings(const std::wstring& company, const std::wstring& appName, const std::wstring& majorVer,
                               const std::wstring& minorVer1, const std::wstring& minorVer2, uint32_t idResource,
                               wxClassInfo* docClass, wxClassInfo* frameClass, wxClassInfo* viewClass)
    : m_appId(company + L"." + appName + L"." + majorVer + minorVer1 + minorVer2),
      m_company(company),
      m_appName(appName),
      m_internalName(appName),
      m_versionString(majorVer + L"." + minorVer1 + L"." + minorVer2),
      m_majorVer(majorVer),
      m_minorVer1(minorVer1),
      m_minorVer2(minorVer2),
      m_idResource(idResource),
      m_docClass(docClass),
      m_frameClass(frameClass),
      m_viewClass(viewClass),
      m_url(kMakerUrl),
      m_mail(kMakerMail),
      m_urlFaq(kMakerFaq) {}

CXRAppSettings::~CXRAppSettings() = default;

// Cleared first, so a module without a file leaves an empty name rather than the previous one.
void CXRAppSettings::SetModuleName(ModuleHandle module) {
  m_moduleName.clear();
  std::filesystem::path file;
  if (GetModuleFilePath(module, file)) m_moduleName = TextFromPath(file);
}

// "C:\data" gets a backslash; "/data", plain "data" and a path with both kinds of separator get a
// slash. An empty folder stays empty, since a lone separator would mean the root.
void CXRAppSettings::SetOFInitialDir(const std::wstring& folder) {
  std::wstring dir = folder;
  if (!dir.empty() && dir.back() != L'\\' && dir.back() != L'/') {
    // The separator the path already uses: a folder from a Windows machine keeps backslashes.
    const bool windowsStyle = dir.find(L'\\') != std::wstring::npos && dir.find(L'/') == std::wstring::npos;
    dir += windowsStyle ? L'\\' : L'/';
  }
  m_ofInitialDir = dir;
}

std::wstring CXRAppSettings::SupportPath(int32_t id) const {
  return m_currentSupportFiles.GetSupportFilePath(static_cast<CSupportFilePathParam::PathID>(id));
}

// An id without a row in the table is ignored.
void CXRAppSettings::SetSupportPath(int32_t id, const std::wstring& path) {
  if (CSupportFilePathParam* row = m_currentSupportFiles.GetSupportFilePathParam(static_cast<CSupportFilePathParam::PathID>(id))) {
    row->SetPathStr(path);
  }
}

// Keeps the previous folder when the path is empty, missing or can't be examined, so the stored
// folder existed when it was set.
void CXRAppSettings::SetLastSaveFolder(const std::wstring& path) {
  if (path.empty()) return;
  std::wstring p = path;
  // Drops one trailing separator, "/work/out/" becoming "/work/out". The length test keeps the
  // root "/" from turning into an empty path.
  if (p.size() > 1 && (p.back() == L'\\' || p.back() == L'/')) p.pop_back();
  std::error_code ec;
  const auto status = std::filesystem::status(PathFromText(p), ec);
  if (ec || !std::filesystem::exists(status)) return;
  if (!std::filesystem::is_directory(status)) p = FolderOf(p);
  SetSupportPath(21, p);
}

// Overwrites the gray-text colour in both directions, so a colour chosen through
// SetGridGrayTxtColor is lost when the flag is set or cleared afterwards.
void CXRAppSettings::SetUseOSGrayTextColorFlg(bool use) {
  m_bUseOSGrayText = use;
  m_gridGrayTxt = use ? GetSystemColor(2) : kDefaultGrayText;
}

// --- system facts -----------------------------------------------------------------------------

bool CXRAppSettings::GetSystemIconTitleFont(LOGFONTW&) const { return false; }

// Fixed colours for a run without a toolkit. Any number other than 0 and 1 gets the gray.
COLORREF CXRAppSettings::GetSystemColor(int32_t which) const {
  switch (which) {
    case 0: return RGB(0, 0, 0);        // window text
    case 1: return RGB(255, 255, 255);  // window
    default: return RGB(109, 109, 109);  // gray text
  }
}

// Returns a full language id, not the bare primary one; LoadProfile masks it before use.
uint32_t CXRAppSettings::GetUserDefaultUILanguage() const {
  return dw::DesktopLanguage() == dw::Language::Japanese ? 0x0411 : 0x0409;
}

// Follows the Linux link to the running program, so "/opt/app/tool" gives "/opt/app/tool.chm". An
// unreadable link gives an empty path, and SetRegKey then builds a help path without a folder.
std::wstring CXRAppSettings::GetDefaultHelpFilePath() const {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::wstring();
  exe.replace_extension(".chm");
  return TextFromPath(exe);
}

// The caller owns the returned key and must close it. Null is an ordinary result that LoadProfile
// and SaveProfile both check for.
HKEY CXRAppSettings::OpenAppKey() const {
  if (m_appKeyPath.empty()) return nullptr;
  HKEY key = nullptr;
  if (reg::CreateKey(HKEY_CURRENT_USER, m_appKeyPath, reg::kAllAccess, key) != reg::Status::Ok) return nullptr;
  return key;
}

// --- the operations ---------------------------------------------------------------------------

bool CXRAppSettings::SetRegKey() {
  // For company "Co", application "App" and version "1.2.3" the full path becomes
  // "Software\Co\App\1.2.3", so each version keeps settings of its own.
  m_registryKey = m_company + L"\\" + m_appName;
  m_profileName = m_versionString;
  m_appKeyPath = L"Software\\" + m_registryKey + L"\\" + m_profileName;
  // Only the folder of the earlier path is kept. "/opt/app/tool.chm" with the internal name "App"
  // becomes "/opt/app/App.chm".
  const std::wstring before = m_helpFilePath.empty() ? GetDefaultHelpFilePath() : m_helpFilePath;
  const std::wstring folder = FolderOf(before);
  m_helpFilePath = (folder.empty() ? std::wstring() : folder + L"/") + m_internalName + L".chm";
  return true;
}

// Leaves the identity, the registry and help paths, the clipboard ids and the recent-file list
// alone, so it can run after SetRegKey and SetClipboardFormat without undoing them. It does lower
// the init flag, which InitInstance raises again at its end.
bool CXRAppSettings::InitMember() {
  m_bInit = false;
  m_bRecovery = false;
  m_bCreateBackup = true;
  m_bAutoSave = true;
  m_nTimeIntervalSave = 15;
  m_bDisplayAutoSaveMsg = true;
  m_bAutoOpen = false;
  m_prevFileNames.clear();
  m_nMruListNum = 8;
  m_url = kMakerUrl;
  m_mail = kMakerMail;
  m_urlFaq = kMakerFaq;
  m_appLook = 0;
  m_bProjectPaneTip = m_bFilePaneTip = m_bMDITabTip = m_bActivateLastTab = true;
  m_lastCategory.clear();
  m_bActivateContextTab = m_bSaveDlgPos = m_bDisplayWarning = m_bUseGDIPlus = true;
  m_primaryLangId = 0;
  m_languageIndex = 0;
  m_bPrintSizeSitei = true;
  m_printRatio = 100;

  // The derived program fills the module name here, and the next line takes the program folder
  // from it; swapped, the folder would come from an old or empty name.
  InitModuleName();
  m_binFolder = FolderOf(m_moduleName);

  m_defaultSupportFiles.SetDefault(m_company.c_str(), kProductName, m_versionString.c_str());
  // The current set starts as a copy of the defaults, and LoadProfile later changes this copy
  // alone.
  m_currentSupportFiles = m_defaultSupportFiles;

  m_gridFont = LOGFONTW{};
  // Zeroed a second time, in case the hook wrote part of the font before it answered false.
  if (!GetSystemIconTitleFont(m_gridFont)) m_gridFont = LOGFONTW{};
  m_gridTxt = GetSystemColor(0);
  m_gridBk = GetSystemColor(1);
  m_gridHiTxt = 0;
  m_gridHiBk = RGB(135, 206, 235);
  m_gridHeaderTxt = 0;
  m_gridHeaderBk = RGB(224, 224, 224);
  m_gridFixTxt = RGB(255, 0, 0);
  m_gridGrayTxt = kDefaultGrayText;
  m_ngBk[0] = RGB(255, 153, 0);
  m_ngBk[1] = RGB(0, 102, 255);
  m_ngBk[2] = RGB(255, 0, 51);
  m_ngBk[3] = RGB(0, 102, 0);
  m_ngBk[4] = RGB(255, 204, 0);
  m_numberOfDec = 4;
  m_cellMoveMode = 0;
  m_bAutoColWidth = true;
  m_bUseOSGrayText = false;
  m_bAutoMoveCursor = true;
  m_bDisplayHeaderUnit = true;

  m_bForceAddMRU = m_bOpenRecentFile = m_bClosingMainFrame = false;
  return true;
}

// The loaded set in r changes at each LoadSub, so every Take must stay between the LoadSub of its
// own key and the next one. Without an application key the function still runs through and still
// returns true.
bool CXRAppSettings::LoadProfile() {
  const HKEY appKey = OpenAppKey();
  CRegistry r;
  r.SetRootKey(appKey);

  // 1. Settings.
  LoadSub(r, appKey, REGKEY_SETTINGS);
  Take(r, REGENT_RECOVERY_MODE, m_bRecovery);
  Take(r, REGENT_CREATE_BACKUP, m_bCreateBackup);
  Take(r, REGENT_AUTOSAVE, m_bAutoSave);
  // A stored 480 is accepted; 481 is ignored and the interval keeps its earlier value, 15 after
  // InitMember.
  if (uint32_t v = 0; r.GetEntry(REGENT_AUTOSAVE_TIME, v) && v <= 480) m_nTimeIntervalSave = static_cast<int32_t>(v);
  Take(r, REGENT_DISPLAY_AUTOSAVE_MSG, m_bDisplayAutoSaveMsg);
  Take(r, REGENT_AUTOOPEN, m_bAutoOpen);
  Take(r, REGENT_CURRENT_PROJECT, m_prevFileNames);
  // Unlike the interval, a number out of range is replaced: 15 stays 15, while 16 becomes 8.
  if (uint32_t v = 0; r.GetEntry(REGENT_MRULISTNUM, v)) m_nMruListNum = v <= 15 ? static_cast<int32_t>(v) : 8;
  Take(r, REGENT_URL, m_url);
  Take(r, REGENT_MAILADDRESS, m_mail);
  Take(r, REGENT_URLFAQ, m_urlFaq);
  Take(r, REGENT_APPLOOK, m_appLook);
  Take(r, REGENT_DISPLAYPROJECTPANETOOLTIP, m_bProjectPaneTip);
  Take(r, REGENT_DISPLAYFILEPANETOOLTIP, m_bFilePaneTip);
  Take(r, REGENT_DISPLAYMDITABTOOLTIP, m_bMDITabTip);
  Take(r, REGENT_ACTIVATELASTTAB, m_bActivateLastTab);
  Take(r, REGENT_LASTTABNAME, m_lastCategory);
  Take(r, REGENT_ACTIVATECONTEXTTAB, m_bActivateContextTab);
  Take(r, REGENT_SAVEDLGPOS, m_bSaveDlgPos);
  Take(r, REGENT_DISPLAYWARNING, m_bDisplayWarning);
  Take(r, REGENT_USEGDIPLUS, m_bUseGDIPlus);

  // 2. Language: the program's own setting, else the maker's, else the desktop's.
  if (uint32_t v = 0; r.GetEntry(REGENT_LANG, v)) {
    m_primaryLangId = v & 0xFFFF;
    // The index is 1 for Japanese, 2 for English and 0 for anything else. The comparison is with
    // the bare primary id, so a stored 0x0411 gives 0.
    m_languageIndex = m_primaryLangId == kLangJapanese ? 1 : m_primaryLangId == kLangEnglish ? 2 : 0;
  } else {
    m_languageIndex = 0;
    CRegEntry maker(REGENT_LANG, uint32_t{0});
    // The flag is lowered before the load and tested after it, so the placeholder 0 is not
    // mistaken for a language found in the key.
    maker.SetLoadedFlg(false);
    uint32_t id = 0;
    if (CRegistry::Load(HKEY_CURRENT_USER, kMakerLanguageKey, maker, KEY_READ) && maker.IsLoaded() && maker.Get(id)) {
      m_primaryLangId = id & 0xFFFF;
    } else {
      // The mask strips the sublanguage: 0x0411 & 0x3FF is 0x11, and 0x0409 & 0x3FF is 0x09.
      m_primaryLangId = GetUserDefaultUILanguage() & 0x3FF;
    }
  }

  // 3. Printing.
  Take(r, REGENT_PRINTSIZESITEI, m_bPrintSizeSitei);
  Take(r, REGENT_PRINTRATIO, m_printRatio);

  // 4. Recent files; "PreviewPages" from the values loaded last.
  m_recentFileList = std::make_unique<CRecentFileList>(0, REGKEY_RECENT_FILE_LIST, REGENT_MRU, m_nMruListNum, 30);
  // The list object is created with or without a key, so after loading GetRecentFileList is not
  // null; without a key it is just not read.
  if (appKey) m_recentFileList->ReadList(appKey);
  m_numPreviewPages = 0;
  LoadSub(r, appKey, REGKEY_RECENT_FILE_LIST);
  Take(r, REGENT_PREVIEWPAGES, m_numPreviewPages);

  // 5. Support files.
  if (appKey) m_currentSupportFiles.LoadProfile(appKey, REGKEY_SUPPORT_FILES, false, false);

  // 6. Grid font: built from nothing, so a missing key leaves it all zero.
  LoadSub(r, appKey, REGKEY_GRID_SETTINGS);
  LOGFONTW font{};
  if (std::wstring face; r.GetEntry(REGENT_GRIDFONTNAME, face) && !face.empty()) SetFaceName(font, face);
  // The height travels as unsigned and is cast back, so a negative one survives: -12 is stored as
  // 4294967284 and read as -12 again.
  if (uint32_t v = 0; r.GetEntry(REGENT_GRIDFONTSIZE, v)) font.lfHeight = static_cast<int32_t>(v);
  if (uint32_t v = 0; r.GetEntry(REGENT_GRIDFONTCHARSET, v)) font.lfCharSet = static_cast<uint8_t>(v & 0xFF);
  m_gridFont = font;

  // 7. Colours.
  Take(r, REGENT_GRIDCOLORTXT, m_gridTxt);
  Take(r, REGENT_GRIDCOLORBK, m_gridBk);
  Take(r, REGENT_GRIDCOLORHITXT, m_gridHiTxt);
  Take(r, REGENT_GRIDCOLORHIBK, m_gridHiBk);
  Take(r, REGENT_GRIDHEADERCOLORTXT, m_gridHeaderTxt);
  Take(r, REGENT_GRIDHEADERCOLORBK, m_gridHeaderBk);
  Take(r, REGENT_GRIDCOLORFIX, m_gridFixTxt);
  Take(r, REGENT_GRIDCOLORGRAYTXT, m_gridGrayTxt);
  Take(r, REGENT_GRIDCOLORNGBK, m_ngBk[0]);
  Take(r, REGENT_GRIDCOLORNGBK1, m_ngBk[1]);
  Take(r, REGENT_GRIDCOLORNGBK2, m_ngBk[2]);
  Take(r, REGENT_GRIDCOLORNGBK3, m_ngBk[3]);
  Take(r, REGENT_GRIDCOLORNGBK4, m_ngBk[4]);

  // 8. Grid behaviour.
  if (uint32_t v = 0; r.GetEntry(REGENT_GRIDDECIMAL, v)) m_numberOfDec = v == 0 ? 1 : (v > 13 ? 13 : v);
  // Any mode but 0 and 1 falls back to 0.
  if (uint32_t v = 0; r.GetEntry(REGENT_CELLMOVE, v)) m_cellMoveMode = (v == 0 || v == 1) ? static_cast<int32_t>(v) : 0;
  Take(r, REGENT_AUTOCOLWIDTH, m_bAutoColWidth);
  Take(r, REGENT_USEOSGRAYTEXTCOLOR, m_bUseOSGrayText);
  Take(r, REGENT_AUTOMOVECURSOR, m_bAutoMoveCursor);
  Take(r, REGENT_DISPLAYHEADERUNIT, m_bDisplayHeaderUnit);

  // r still has the application key as its root, so it is reset before the key is closed.
  r.Initialize();
  if (appKey) reg::CloseKey(appKey);
  return true;
}

// Writes the entries in two rounds through one CRegistry, first Settings and then Grid Settings,
// with the support files saved by their own class in between. The recent files are left to
// ExitInstance.
bool CXRAppSettings::SaveProfile() {
  // Every value of the profile in one save of the settings file.
  reg::WriteBatch batch;
  const HKEY appKey = OpenAppKey();
  CRegistry r;
  r.SetRootKey(appKey);

  r.SetEntry(REGENT_RECOVERY_MODE, m_bRecovery);
  r.SetEntry(REGENT_CREATE_BACKUP, m_bCreateBackup);
  r.SetEntry(REGENT_AUTOSAVE, m_bAutoSave);
  r.SetEntry(REGENT_AUTOSAVE_TIME, static_cast<uint32_t>(m_nTimeIntervalSave));
  r.SetEntry(REGENT_DISPLAY_AUTOSAVE_MSG, m_bDisplayAutoSaveMsg);
  r.SetEntry(REGENT_AUTOOPEN, m_bAutoOpen);
  r.SetEntry(REGENT_CURRENT_PROJECT, m_prevFileNames);
  r.SetEntry(REGENT_MRULISTNUM, static_cast<uint32_t>(m_nMruListNum));
  r.SetEntry(REGENT_URL, m_url);
  r.SetEntry(REGENT_MAILADDRESS, m_mail);
  r.SetEntry(REGENT_URLFAQ, m_urlFaq);
  r.SetEntry(REGENT_APPLOOK, m_appLook);
  r.SetEntry(REGENT_DISPLAYPROJECTPANETOOLTIP, m_bProjectPaneTip);
  r.SetEntry(REGENT_DISPLAYFILEPANETOOLTIP, m_bFilePaneTip);
  r.SetEntry(REGENT_DISPLAYMDITABTOOLTIP, m_bMDITabTip);
  r.SetEntry(REGENT_ACTIVATELASTTAB, m_bActivateLastTab);
  r.SetEntry(REGENT_LASTTABNAME, m_lastCategory);
  r.SetEntry(REGENT_ACTIVATECONTEXTTAB, m_bActivateContextTab);
  r.SetEntry(REGENT_SAVEDLGPOS, m_bSaveDlgPos);
  r.SetEntry(REGENT_DISPLAYWARNING, m_bDisplayWarning);
  r.SetEntry(REGENT_USEGDIPLUS, m_bUseGDIPlus);
  // Written on every save, so a language first taken from the maker's key or the desktop is found
  // as the program's own setting at the next start.
  r.SetEntry(REGENT_LANG, m_primaryLangId);
  r.SetEntry(REGENT_PRINTSIZESITEI, m_bPrintSizeSitei);
  r.SetEntry(REGENT_PRINTRATIO, m_printRatio);
  SaveSub(r, appKey, REGKEY_SETTINGS);

  if (appKey) m_currentSupportFiles.SaveProfile(appKey, REGKEY_SUPPORT_FILES, false, false);

  // Without this the Settings values still held in r would be written a second time under Grid
  // Settings.
  r.ClearEntryList();
  r.SetEntry(REGENT_GRIDFONTNAME, GetFaceName(m_gridFont));
  // Face name, height and character set are the whole of the font that is stored; weight, italics
  // and the rest come back as zero.
  r.SetEntry(REGENT_GRIDFONTSIZE, static_cast<uint32_t>(m_gridFont.lfHeight));
  r.SetEntry(REGENT_GRIDFONTCHARSET, static_cast<uint32_t>(m_gridFont.lfCharSet));
  r.SetEntry(REGENT_GRIDCOLORTXT, m_gridTxt);
  r.SetEntry(REGENT_GRIDCOLORBK, m_gridBk);
  r.SetEntry(REGENT_GRIDCOLORHITXT, m_gridHiTxt);
  r.SetEntry(REGENT_GRIDCOLORHIBK, m_gridHiBk);
  r.SetEntry(REGENT_GRIDHEADERCOLORTXT, m_gridHeaderTxt);
  r.SetEntry(REGENT_GRIDHEADERCOLORBK, m_gridHeaderBk);
  r.SetEntry(REGENT_GRIDCOLORFIX, m_gridFixTxt);
  r.SetEntry(REGENT_GRIDCOLORGRAYTXT, m_gridGrayTxt);
  r.SetEntry(REGENT_GRIDCOLORNGBK, m_ngBk[0]);
  r.SetEntry(REGENT_GRIDCOLORNGBK1, m_ngBk[1]);
  r.SetEntry(REGENT_GRIDCOLORNGBK2, m_ngBk[2]);
  r.SetEntry(REGENT_GRIDCOLORNGBK3, m_ngBk[3]);
  r.SetEntry(REGENT_GRIDCOLORNGBK4, m_ngBk[4]);
  r.SetEntry(REGENT_GRIDDECIMAL, m_numberOfDec);
  r.SetEntry(REGENT_CELLMOVE, static_cast<uint32_t>(m_cellMoveMode));
  r.SetEntry(REGENT_AUTOCOLWIDTH, m_bAutoColWidth);
  r.SetEntry(REGENT_USEOSGRAYTEXTCOLOR, m_bUseOSGrayText);
  r.SetEntry(REGENT_AUTOMOVECURSOR, m_bAutoMoveCursor);
  r.SetEntry(REGENT_DISPLAYHEADERUNIT, m_bDisplayHeaderUnit);
  SaveSub(r, appKey, REGKEY_GRID_SETTINGS);

  r.Initialize();
  if (appKey) reg::CloseKey(appKey);
  return true;
}

// English needs the exact id 0x09. Every other value, including 0 and the full id 0x0409, selects
// Japanese.
bool CXRAppSettings::SetUILang() {
  // The Windows program set its thread locale and the whole C run-time locale here. We set the
  // language of our texts (and, through the follower the program's start installed, of the
  // toolkit's own): the numeric locale of the process stays "C", so numbers in files and on
  // screen keep their decimal point whatever the language.
  SetUiLanguage(m_primaryLangId == kLangEnglish ? Language::English : Language::Japanese);
  return true;
}

}  // namespace dw
