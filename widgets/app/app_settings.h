/*
 * Holds the settings in memory between one load and one save. The constructor takes the identity,
 * SetRegKey turns it into the registry path, InitMember sets the defaults and LoadProfile replaces
 * those that have a stored value. After that the getters and setters work on the members alone,
 * and a change reaches the registry when SaveProfile runs. Range checks sit mostly in LoadProfile
 * rather than in the setters, so an out-of-range value can be in use until the next start and then
 * be dropped or replaced.
 */
#pragma once
// The settings of an application of the suite, without the toolkit: product identity,
// registry key and help file, shell, grid and print settings, support files, clipboard format
// names, with their defaults and their registry layout under
// HKEY_CURRENT_USER\Software\<company>\<application>\<version>\{Settings, Recent File List,
// Support Files, Grid Settings}.
//
// CXRApp (widgets/app/xr_app.h) is the toolkit application built on it; the system facts it
// needs (fonts, colours, the module path) come through virtual hooks so that tests can run the
// rules without a display.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/registry/reg_types.h"
#include "base/support/support_file_path.h"
#include "platform/device/gdi_types.h"
#include "widgets/app/recent_file_list.h"

// A declaration is enough, since the class keeps nothing but pointers to it; the toolkit's headers
// stay out of every file that includes this one.
class wxClassInfo;

namespace dw {

// Abstract, because a derived program has to supply InitModuleName. There is no locking inside, so
// threads that share the object must arrange their own.
class CXRAppSettings {
 public:
  // Names of the keys and values.
  static constexpr const wchar_t* REGKEY_SETTINGS = L"Settings";
  // The names below are the stored layout itself. Changing one, even to correct its spelling,
  // leaves the values users already have unread and brings back the defaults.
  static constexpr const wchar_t* REGKEY_GRID_SETTINGS = L"Grid Settings";
  // Handed to CSupportFilePath, which loads and saves its own rows under this key.
  static constexpr const wchar_t* REGKEY_SUPPORT_FILES = L"Support Files";
  // Holds the file entries and the number of preview pages, which is why LoadProfile visits it
  // twice.
  static constexpr const wchar_t* REGKEY_RECENT_FILE_LIST = L"Recent File List";
  // A pattern for the value names, with %d standing for the number of the entry.
  static constexpr const wchar_t* REGENT_MRU = L"File%d";
  // Read by LoadProfile but not among the values SaveProfile writes.
  static constexpr const wchar_t* REGENT_PREVIEWPAGES = L"PreviewPages";
  static constexpr const wchar_t* REGENT_RECOVERY_MODE = L"Recovery Mode";
  static constexpr const wchar_t* REGENT_CREATE_BACKUP = L"Create Backup";
  static constexpr const wchar_t* REGENT_AUTOSAVE = L"Auto Save";
  // LoadProfile accepts 0 to 480 and otherwise keeps the value already set.
  static constexpr const wchar_t* REGENT_AUTOSAVE_TIME = L"Auto Save Interval";
  static constexpr const wchar_t* REGENT_DISPLAY_AUTOSAVE_MSG = L"Display Auto Save Msg";
  static constexpr const wchar_t* REGENT_AUTOOPEN = L"Auto Open";
  // A list of paths: the files ProcShellCommand reopens when auto open is on and the command line
  // names none.
  static constexpr const wchar_t* REGENT_CURRENT_PROJECT = L"Current Project";
  // 0 to 15; a larger stored number is read as 8.
  static constexpr const wchar_t* REGENT_MRULISTNUM = L"MRU List Num";
  static constexpr const wchar_t* REGENT_URL = L"URL";
  static constexpr const wchar_t* REGENT_MAILADDRESS = L"Mail Address";
  static constexpr const wchar_t* REGENT_URLFAQ = L"FAQ URL";
  static constexpr const wchar_t* REGENT_APPLOOK = L"Applook";
  static constexpr const wchar_t* REGENT_DISPLAYPROJECTPANETOOLTIP = L"Display ProjectPane Tooltip Flg";
  static constexpr const wchar_t* REGENT_DISPLAYFILEPANETOOLTIP = L"Display FilePane Tooltip Flg";
  static constexpr const wchar_t* REGENT_DISPLAYMDITABTOOLTIP = L"Display MDITab Tooltip Flg";
  static constexpr const wchar_t* REGENT_ACTIVATELASTTAB = L"Activate Last Tab";
  static constexpr const wchar_t* REGENT_LASTTABNAME = L"Last Tab Name";
  static constexpr const wchar_t* REGENT_ACTIVATECONTEXTTAB = L"Activate Context Tab";
  static constexpr const wchar_t* REGENT_SAVEDLGPOS = L"Save Dialog Pos";
  static constexpr const wchar_t* REGENT_DISPLAYWARNING = L"Display Warning";
  static constexpr const wchar_t* REGENT_USEGDIPLUS = L"Use GDIPlus";
  // Belongs to Settings. When this value is absent, LoadProfile looks for one of the same name
  // under the maker's key.
  static constexpr const wchar_t* REGENT_LANG = L"Language";
  static constexpr const wchar_t* REGENT_PRINTSIZESITEI = L"Print size mode";
  static constexpr const wchar_t* REGENT_PRINTRATIO = L"Print ratio";
  static constexpr const wchar_t* REGENT_GRIDFONTNAME = L"Grid font name";
  // Holds the font height as an unsigned number, whose bits carry a negative height through
  // unchanged.
  static constexpr const wchar_t* REGENT_GRIDFONTSIZE = L"Grid font size";
  // The low byte of the stored number is used.
  static constexpr const wchar_t* REGENT_GRIDFONTCHARSET = L"Grid font charset";
  static constexpr const wchar_t* REGENT_GRIDCOLORTXT = L"Grid color text";
  static constexpr const wchar_t* REGENT_GRIDCOLORBK = L"Grid color background";
  static constexpr const wchar_t* REGENT_GRIDCOLORHITXT = L"Grid color hilight text";
  static constexpr const wchar_t* REGENT_GRIDCOLORHIBK = L"Grid color hilight background";
  static constexpr const wchar_t* REGENT_GRIDHEADERCOLORTXT = L"Grid header color text";
  static constexpr const wchar_t* REGENT_GRIDHEADERCOLORBK = L"Grid header color background";
  static constexpr const wchar_t* REGENT_GRIDCOLORFIX = L"Grid color fix";
  static constexpr const wchar_t* REGENT_GRIDCOLORGRAYTXT = L"Grid color gray text";
  // This name and the four numbered ones after it belong to elements 0 to 4 of m_ngBk, so "ng1" is
  // element 1, not the first.
  static constexpr const wchar_t* REGENT_GRIDCOLORNGBK = L"Grid color ng";
  static constexpr const wchar_t* REGENT_GRIDCOLORNGBK1 = L"Grid color ng1";
  static constexpr const wchar_t* REGENT_GRIDCOLORNGBK2 = L"Grid color ng2";
  static constexpr const wchar_t* REGENT_GRIDCOLORNGBK3 = L"Grid color ng3";
  static constexpr const wchar_t* REGENT_GRIDCOLORNGBK4 = L"Grid color ng4";
  // Brought into 1 to 13 on loading: 0 becomes 1 and 20 becomes 13.
  static constexpr const wchar_t* REGENT_GRIDDECIMAL = L"Grid decimal";
  // 0 or 1; another stored number is read as 0.
  static constexpr const wchar_t* REGENT_CELLMOVE = L"Cell Move Mode";
  static constexpr const wchar_t* REGENT_AUTOCOLWIDTH = L"auto column width";
  static constexpr const wchar_t* REGENT_USEOSGRAYTEXTCOLOR = L"use OS gray text color";
  static constexpr const wchar_t* REGENT_AUTOMOVECURSOR = L"Auto Move Cursor";
  static constexpr const wchar_t* REGENT_DISPLAYHEADERUNIT = L"display header unit";

  // The product name of the installation whose support folders the programs use.
  static constexpr const wchar_t* kProductName = L"DRAIN WRIGHT";
  // The maker's key that holds the language chosen at installation.
  static constexpr const wchar_t* kMakerLanguageKey = L"software\\KELDMARROW";
  // The gray-text colour whenever the system's own is not asked for. It is in fact a blue.
  static constexpr COLORREF kDefaultGrayText = RGB(16, 16, 192);

  // Does no registry access and calls no virtual hook, so an object can be built before the system
  // is ready. The three class pointers are kept as given and never deleted here.
  CXRAppSettings(const std::wstring& company, const std::wstring& appName, const std::wstring& majorVer,
                 const std::wstring& minorVer1, const std::wstring& minorVer2, uint32_t idResource,
                 wxClassInfo* docClass, wxClassInfo* frameClass, wxClassInfo* viewClass);
  // Virtual, so that a program deleted through a pointer to this class is destroyed completely.
  virtual ~CXRAppSettings();
  // No copies: two objects with the same identity would save over each other under one registry
  // key.
  CXRAppSettings(const CXRAppSettings&) = delete;
  CXRAppSettings& operator=(const CXRAppSettings&) = delete;

  // company + "." + appName + "." + the three version texts joined.
  const std::wstring& GetAppID() const { return m_appId; }

  // --- identity ---
  const std::wstring& GetCompany() const { return m_company; }
  // The registry path picks this up if it is set before SetRegKey. The application id keeps the
  // company given to the constructor.
  void SetCompany(const std::wstring& v) { m_company = v; }
  const std::wstring& GetAppName() const { return m_appName; }
  // As with the company, SetRegKey has to run afterwards for the path to follow. The internal
  // name, which starts out as the same text, is not changed along with it.
  void SetAppName(const std::wstring& v) { m_appName = v; }
  const std::wstring& GetInternalName() const { return m_internalName; }
  // Names the help file, so it has to be set before SetRegKey builds that path.
  void SetInternalName(const std::wstring& v) { m_internalName = v; }
  const std::wstring& GetVersionString() const { return m_versionString; }
  const std::wstring& GetMajorVerString() const { return m_majorVer; }
  // Changes this part alone. The version string, and with it the registry path, keeps what the
  // constructor joined, and the same goes for the two minor parts.
  void SetMajorVerString(const std::wstring& v) { m_majorVer = v; }
  const std::wstring& GetMinorVerString1() const { return m_minorVer1; }
  void SetMinorVerString1(const std::wstring& v) { m_minorVer1 = v; }
  const std::wstring& GetMinorVerString2() const { return m_minorVer2; }
  void SetMinorVerString2(const std::wstring& v) { m_minorVer2 = v; }
  uint32_t GetIDResource() const { return m_idResource; }
  void SetIDResource(uint32_t v) { m_idResource = v; }
  wxClassInfo* GetDocClass() const { return m_docClass; }
  void SetDocClass(wxClassInfo* v) { m_docClass = v; }
  wxClassInfo* GetFrameClass() const { return m_frameClass; }
  void SetFrameClass(wxClassInfo* v) { m_frameClass = v; }
  wxClassInfo* GetViewClass() const { return m_viewClass; }
  void SetViewClass(wxClassInfo* v) { m_viewClass = v; }

  // --- clipboard formats of the grid cells ---
  uint32_t GetCBFormatStr() const { return m_cbFormat[0]; }
  // The ids are 0 until SetClipboardFormat registers the names. That happens before InitMember,
  // which leaves them as they are.
  void SetCBFormatStr(uint32_t v) { m_cbFormat[0] = v; }
  uint32_t GetCBFormatInt() const { return m_cbFormat[1]; }
  void SetCBFormatInt(uint32_t v) { m_cbFormat[1] = v; }
  uint32_t GetCBFormatDbl() const { return m_cbFormat[2]; }
  void SetCBFormatDbl(uint32_t v) { m_cbFormat[2] = v; }
  uint32_t GetCBFormatCombo() const { return m_cbFormat[3]; }
  void SetCBFormatCombo(uint32_t v) { m_cbFormat[3] = v; }
  uint32_t GetCBFormatCheckbox() const { return m_cbFormat[4]; }
  void SetCBFormatCheckbox(uint32_t v) { m_cbFormat[4] = v; }
  const std::wstring& GetCBFormatStrName() const { return m_cbFormatName[0]; }
  // A program that wants other names has to set them before InitInstance reaches
  // SetClipboardFormat; a later change does not alter the id already stored.
  void SetCBFormatStrName(const std::wstring& v) { m_cbFormatName[0] = v; }
  const std::wstring& GetCBFormatIntName() const { return m_cbFormatName[1]; }
  void SetCBFormatIntName(const std::wstring& v) { m_cbFormatName[1] = v; }
  const std::wstring& GetCBFormatDblName() const { return m_cbFormatName[2]; }
  void SetCBFormatDblName(const std::wstring& v) { m_cbFormatName[2] = v; }
  const std::wstring& GetCBFormatComboName() const { return m_cbFormatName[3]; }
  void SetCBFormatComboName(const std::wstring& v) { m_cbFormatName[3] = v; }
  const std::wstring& GetCBFormatCheckboxName() const { return m_cbFormatName[4]; }
  void SetCBFormatCheckboxName(const std::wstring& v) { m_cbFormatName[4] = v; }

  // --- program file ---
  const std::wstring& GetModuleName() const { return m_moduleName; }
  // InitMember derives the program folder from this name once, so setting it later does not move
  // the folder.
  void SetModuleName(const std::wstring& v) { m_moduleName = v; }
  // The full path of a loaded module's file (empty when it has none).
  void SetModuleName(ModuleHandle module);
  const std::wstring& GetBinFolder() const { return m_binFolder; }
  // A folder set before InitMember is overwritten there.
  void SetBinFolder(const std::wstring& v) { m_binFolder = v; }

  // --- state flags ---
  bool IsForceAddMRU() const { return m_bForceAddMRU; }
  // Meant to be raised by code that runs during an open. OpenDocumentFile lowers the flag before
  // each open, so raising it beforehand has no effect.
  void SetForceAddMRUFlg(bool v) { m_bForceAddMRU = v; }
  bool IsOpenRecentFile() const { return m_bOpenRecentFile; }
  // Raised by OnOpenRecentFile for the length of its open, to hold back the forced add in
  // OpenDocumentFile.
  void SetOpenRecentFileFlg(bool v) { m_bOpenRecentFile = v; }
  bool IsClosingMainFrame() const { return m_bClosingMainFrame; }
  void SetClosingMainFrameFlg(bool v) { m_bClosingMainFrame = v; }
  bool IsInit() const { return m_bInit; }
  // Decides whether ExitInstance saves anything. InitMember lowers it and the last step of
  // InitInstance raises it.
  void SetInitFlg(bool v) { m_bInit = v; }

  // --- file dialog of the document manager ---
  std::wstring GetOFFilter() const { return m_ofFilter; }
  // The four file dialog texts are not part of the profile: they are neither loaded nor saved, and
  // InitMember leaves them alone.
  void SetOFFilter(const std::wstring& v) { m_ofFilter = v; }
  std::wstring GetOFDefExt() const { return m_ofDefExt; }
  void SetOFDefExt(const std::wstring& v) { m_ofDefExt = v; }
  std::wstring GetOFTitle() const { return m_ofTitle; }
  void SetOFTitle(const std::wstring& v) { m_ofTitle = v; }
  std::wstring GetOFInitialDir() const { return m_ofInitialDir; }
  // Stored with a trailing separator (a backslash when it has none of either kind).
  void SetOFInitialDir(const std::wstring& v);

  // --- user settings ---
  bool IsRecovery() const { return m_bRecovery; }
  void SetRecoveryFlg(bool v) { m_bRecovery = v; }
  bool IsCreateBackup() const { return m_bCreateBackup; }
  void SetCreateBackupFlg(bool v) { m_bCreateBackup = v; }
  bool IsAutoSave() const { return m_bAutoSave; }
  void SetAutoSaveFlg(bool v) { m_bAutoSave = v; }
  int32_t GetTimeIntervalSave() const { return m_nTimeIntervalSave; }
  // Not checked here. A value outside 0 to 480 works until the program ends but is ignored by the
  // next load: 500 is saved as 500, and the next start runs with 15.
  void SetTimeIntervalSave(int32_t v) { m_nTimeIntervalSave = v; }
  bool IsDisplayAutoSaveMsg() const { return m_bDisplayAutoSaveMsg; }
  void SetDisplayAutoSaveMsgFlg(bool v) { m_bDisplayAutoSaveMsg = v; }
  bool IsAutoOpen() const { return m_bAutoOpen; }
  void SetAutoOpenFlg(bool v) { m_bAutoOpen = v; }
  const std::vector<std::wstring>& GetPrevFileName() const { return m_prevFileNames; }
  // Kept as given; whether the files still exist is checked when they are reopened.
  void SetPrevFileName(const std::vector<std::wstring>& v) { m_prevFileNames = v; }
  int32_t GetMruListNum() const { return m_nMruListNum; }
  // The list is sized when LoadProfile creates it, so a new number takes effect at the next start.
  // It should stay within 0 to 15, since 20 would come back as 8.
  void SetMruListNum(int32_t v) { m_nMruListNum = v; }
  const std::wstring& GetURL() const { return m_url; }
  void SetURL(const std::wstring& v) { m_url = v; }
  const std::wstring& GetMailAddress() const { return m_mail; }
  void SetMailAddress(const std::wstring& v) { m_mail = v; }
  const std::wstring& GetURLFaq() const { return m_urlFaq; }
  void SetURLFaq(const std::wstring& v) { m_urlFaq = v; }
  uint32_t GetAppLook() const { return m_appLook; }
  void SetAppLook(uint32_t v) { m_appLook = v; }
  bool IsDisplayProjectPaneTooltip() const { return m_bProjectPaneTip; }
  void SetDisplayProjectPaneTooltipFlg(bool v) { m_bProjectPaneTip = v; }
  bool IsDisplayFilePaneTooltip() const { return m_bFilePaneTip; }
  void SetDisplayFilePaneTooltipFlg(bool v) { m_bFilePaneTip = v; }
  bool IsDisplayMDITabTooltip() const { return m_bMDITabTip; }
  void SetDisplayMDITabTooltipFlg(bool v) { m_bMDITabTip = v; }
  bool IsActivateLastTab() const { return m_bActivateLastTab; }
  void SetActivateLastTabFlg(bool v) { m_bActivateLastTab = v; }
  const std::wstring& GetLastActiveCategoryName() const { return m_lastCategory; }
  void SetLastActiveCategoryName(const std::wstring& v) { m_lastCategory = v; }
  bool IsActivateContextTab() const { return m_bActivateContextTab; }
  void SetActivateContextTabFlg(bool v) { m_bActivateContextTab = v; }
  bool IsSaveDlgPos() const { return m_bSaveDlgPos; }
  void SetSaveDlgPosFlg(bool v) { m_bSaveDlgPos = v; }
  bool IsDisplayWarning() const { return m_bDisplayWarning; }
  void SetDisplayWarningFlg(bool v) { m_bDisplayWarning = v; }
  bool IsUseGDIPlus() const { return m_bUseGDIPlus; }
  void SetUseGDIPlusFlg(bool v) { m_bUseGDIPlus = v; }
  uint32_t GetPrimaryLangId() const { return m_primaryLangId; }
  // Expects the bare primary id, 0x09 or 0x11. The texts change when SetUILang runs next, and the
  // language index does not follow.
  void SetPrimaryLangId(uint32_t v) { m_primaryLangId = v; }
  int32_t GetLanguageIndex() const { return m_languageIndex; }
  // 0 for no recognised setting of the program's own, 1 for Japanese, 2 for English. It is not
  // saved; LoadProfile works it out again from the stored language id.
  void SetLanguageIndex(int32_t v) { m_languageIndex = v; }
  bool IsPrintSizeSitei() const { return m_bPrintSizeSitei; }
  void SetPrintSizeSiteiFlg(bool v) { m_bPrintSizeSitei = v; }
  uint32_t GetPrintRatio() const { return m_printRatio; }
  // Taken as it comes, here and on loading; the default is 100.
  void SetPrintRatio(uint32_t v) { m_printRatio = v; }

  // --- support files ---
  CSupportFilePath GetDefaultSupportFiles() const { return m_defaultSupportFiles; }
  // Leaves the current set untouched; InitMember is what copies one to the other, after rebuilding
  // the defaults itself.
  void SetDefaultSupportFiles(const CSupportFilePath& v) { m_defaultSupportFiles = v; }
  const CSupportFilePath& GetCurrentSupportFiles() const { return m_currentSupportFiles; }
  // Edits through this reference act on the live set, the one SaveProfile writes.
  CSupportFilePath& GetCurrentSupportFiles() { return m_currentSupportFiles; }
  void SetCurrentSupportFiles(const CSupportFilePath& v) { m_currentSupportFiles = v; }
  // The number in each of these pairs is a PathID of the support-file table, so a wrong number
  // silently reads or overwrites another file's row.
  std::wstring GetUserFolder() const { return SupportPath(0); }
  void SetUserFolder(const std::wstring& v) { SetSupportPath(0, v); }
  std::wstring GetSupportFolder() const { return SupportPath(1); }
  void SetSupportFolder(const std::wstring& v) { SetSupportPath(1, v); }
  std::wstring GetSheetFolder() const { return SupportPath(2); }
  void SetSheetFolder(const std::wstring& v) { SetSupportPath(2, v); }
  std::wstring GetFormFolder() const { return SupportPath(3); }
  void SetFormFolder(const std::wstring& v) { SetSupportPath(3, v); }
  std::wstring GetSampleFolder() const { return SupportPath(4); }
  void SetSampleFolder(const std::wstring& v) { SetSupportPath(4, v); }
  std::wstring GetVolcFolder() const { return SupportPath(5); }
  void SetVolcFolder(const std::wstring& v) { SetSupportPath(5, v); }
  std::wstring GetDefFile() const { return SupportPath(6); }
  void SetDefFile(const std::wstring& v) { SetSupportPath(6, v); }
  std::wstring GetProjectDefaultDataFile() const { return SupportPath(7); }
  void SetProjectDefaultDataFile(const std::wstring& v) { SetSupportPath(7, v); }
  std::wstring GetDxfHeaderFile() const { return SupportPath(8); }
  void SetDxfHeaderFile(const std::wstring& v) { SetSupportPath(8, v); }
  std::wstring GetDxfTableFile() const { return SupportPath(9); }
  void SetDxfTableFile(const std::wstring& v) { SetSupportPath(9, v); }
  std::wstring GetDxfBlockFile() const { return SupportPath(10); }
  void SetDxfBlockFile(const std::wstring& v) { SetSupportPath(10, v); }
  std::wstring GetVectorIndexFile() const { return SupportPath(11); }
  void SetVectorIndexFile(const std::wstring& v) { SetSupportPath(11, v); }
  std::wstring GetVectorDataFile() const { return SupportPath(12); }
  void SetVectorDataFile(const std::wstring& v) { SetSupportPath(12, v); }
  std::wstring GetCalcLogFile() const { return SupportPath(13); }
  void SetCalcLogFile(const std::wstring& v) { SetSupportPath(13, v); }
  std::wstring GetQuickFormFile() const { return SupportPath(14); }
  void SetQuickFormFile(const std::wstring& v) { SetSupportPath(14, v); }
  std::wstring GetSystemSettingFile() const { return SupportPath(15); }
  void SetSystemSettingFile(const std::wstring& v) { SetSupportPath(15, v); }
  std::wstring GetSwmmToolFileName() const { return SupportPath(16); }
  void SetSwmmToolFileName(const std::wstring& v) { SetSupportPath(16, v); }
  // The numbers jump from 16 to 19; 17 and 18 have no accessors here.
  std::wstring GetCadFile() const { return SupportPath(19); }
  void SetCadFile(const std::wstring& v) { SetSupportPath(19, v); }
  std::wstring GetExcelFile() const { return SupportPath(20); }
  void SetExcelFile(const std::wstring& v) { SetSupportPath(20, v); }
  std::wstring GetLastSaveFolder() const { return SupportPath(21); }
  // Nothing for an empty or missing path; a file's path stores its folder.
  void SetLastSaveFolder(const std::wstring& path);
  // Has no setter beside it, unlike the rows above.
  std::wstring GetInstallFolder() const { return SupportPath(22); }

  // --- grids ---
  const LOGFONTW& GetGridLogFont() const { return m_gridFont; }
  // Face name, height and character set survive a save and reload; the other fields apply to the
  // current run.
  void SetGridLogFont(const LOGFONTW& v) { m_gridFont = v; }
  COLORREF GetGridTxtColor() const { return m_gridTxt; }
  void SetGridTxtColor(COLORREF v) { m_gridTxt = v; }
  COLORREF GetGridBkColor() const { return m_gridBk; }
  void SetGridBkColor(COLORREF v) { m_gridBk = v; }
  COLORREF GetGridHiTxtColor() const { return m_gridHiTxt; }
  void SetGridHiTxtColor(COLORREF v) { m_gridHiTxt = v; }
  COLORREF GetGridHiBkColor() const { return m_gridHiBk; }
  void SetGridHiBkColor(COLORREF v) { m_gridHiBk = v; }
  COLORREF GetGridHeaderTxtColor() const { return m_gridHeaderTxt; }
  void SetGridHeaderTxtColor(COLORREF v) { m_gridHeaderTxt = v; }
  COLORREF GetGridHeaderBkColor() const { return m_gridHeaderBk; }
  void SetGridHeaderBkColor(COLORREF v) { m_gridHeaderBk = v; }
  COLORREF GetGridFixTxtColor() const { return m_gridFixTxt; }
  void SetGridFixTxtColor(COLORREF v) { m_gridFixTxt = v; }
  COLORREF GetGridGrayTxtColor() const { return m_gridGrayTxt; }
  // Setting the system-gray flag afterwards replaces this colour, so the flag has to be set first.
  void SetGridGrayTxtColor(COLORREF v) { m_gridGrayTxt = v; }
  COLORREF GetNGBkColor() const { return m_ngBk[0]; }
  // Plain NG is element 0 and NG1 to NG4 are elements 1 to 4, the same order as the stored names.
  void SetNGBkColor(COLORREF v) { m_ngBk[0] = v; }
  COLORREF GetNG1BkColor() const { return m_ngBk[1]; }
  void SetNG1BkColor(COLORREF v) { m_ngBk[1] = v; }
  COLORREF GetNG2BkColor() const { return m_ngBk[2]; }
  void SetNG2BkColor(COLORREF v) { m_ngBk[2] = v; }
  COLORREF GetNG3BkColor() const { return m_ngBk[3]; }
  void SetNG3BkColor(COLORREF v) { m_ngBk[3] = v; }
  COLORREF GetNG4BkColor() const { return m_ngBk[4]; }
  void SetNG4BkColor(COLORREF v) { m_ngBk[4] = v; }
  // Can be 0 after SetNumberOfDec(0), which caps the top end alone; after a save and reload that 0
  // comes back as 1.
  uint32_t GetNumberOfDec() const { return m_numberOfDec; }
  // 13 at most.
  void SetNumberOfDec(uint32_t n) { m_numberOfDec = n > 13 ? 13 : n; }
  int32_t GetCellMoveMode() const { return m_cellMoveMode; }
  // Not checked here, but a mode other than 0 or 1 is read back as 0.
  void SetCellMoveMode(int32_t v) { m_cellMoveMode = v; }
  bool IsAutoColWidth() const { return m_bAutoColWidth; }
  void SetAutoColWidthFlg(bool v) { m_bAutoColWidth = v; }
  // LoadProfile sets this flag and the gray colour as two separate values, without going through
  // the setter below.
  bool IsUseOSGrayTextColor() const { return m_bUseOSGrayText; }
  // Also sets the gray-text colour: the system's, or red 16, green 16, blue 192.
  void SetUseOSGrayTextColorFlg(bool use);
  bool IsAutoMoveCursor() const { return m_bAutoMoveCursor; }
  void SetAutoMoveCursorFlg(bool v) { m_bAutoMoveCursor = v; }
  bool IsDisplayHeaderUnit() const { return m_bDisplayHeaderUnit; }
  void SetDisplayHeaderUnitFlg(bool v) { m_bDisplayHeaderUnit = v; }

  // --- registry ---
  // Software\<company>\<application>\<version> (below HKEY_CURRENT_USER) once SetRegKey ran.
  const std::wstring& GetAppRegistryKeyPath() const { return m_appKeyPath; }
  // Holds whatever was set until SetRegKey runs, and the finished path after that.
  const std::wstring& GetHelpFilePath() const { return m_helpFilePath; }
  // Before SetRegKey the folder is what counts: "/help/old.chm" with the internal name "App" ends
  // as "/help/App.chm". Set afterwards, the path is kept whole.
  void SetHelpFilePath(const std::wstring& v) { m_helpFilePath = v; }
  // Null until LoadProfile or SetRecentFileList has run, so callers test it. The object keeps
  // ownership, and either call destroys the previous list, so the pointer should not be stored.
  CRecentFileList* GetRecentFileList() const { return m_recentFileList.get(); }
  uint32_t GetNumPreviewPages() const { return m_numPreviewPages; }

 protected:
  // Registry key, profile name and help file path. Always true.
  virtual bool SetRegKey();
  // Settings to their defaults, folders derived, support files set up. Always true.
  virtual bool InitMember();
  // Reads the settings (see the .cpp for the order and the checks). Always true.
  virtual bool LoadProfile();
  // Writes the settings. Always true.
  virtual bool SaveProfile();
  // The program's language from the primary language id: English for 9, else Japanese. Only
  // the language of the program's texts changes; the process locale is never touched.
  virtual bool SetUILang();

  // Must fill the module name (SetModuleName(module) serves).
  virtual void InitModuleName() = 0;

  // System facts; the toolkit application answers them, the defaults suit a headless run.
  virtual bool GetSystemIconTitleFont(LOGFONTW& font) const;
  // Override it together with the font hook. InitMember asks for 0 and 1, and
  // SetUseOSGrayTextColorFlg for 2.
  virtual COLORREF GetSystemColor(int32_t which) const;  // 0 window text, 1 window, 2 gray text
  // The primary language of the person's desktop (from the environment): 0x11 or 0x09.
  virtual uint32_t GetUserDefaultUILanguage() const;
  // The help file path before SetRegKey: the program file's path with ".chm".
  virtual std::wstring GetDefaultHelpFilePath() const;

  // Opens (creating it) the application key; null before SetRegKey or when it fails.
  HKEY OpenAppKey() const;
  // For a program that keeps its own settings instead of LoadProfile's: its recent-file list.
  void SetRecentFileList(std::unique_ptr<CRecentFileList> list) { m_recentFileList = std::move(list); }

 private:
  // The number is cast to a PathID without a check, so it has to be one the support-file table
  // knows.
  std::wstring SupportPath(int32_t id) const;
  // Changes the current set, never the defaults, and does nothing when the table has no such row.
  void SetSupportPath(int32_t id, const std::wstring& path);

  // Joined once by the constructor. There is no setter, so it stays fixed for the life of the
  // object.
  std::wstring m_appId;
  // The internal name starts as the application name, and the version string as the three version
  // parts joined with dots.
  std::wstring m_company, m_appName, m_internalName, m_versionString;
  std::wstring m_majorVer, m_minorVer1, m_minorVer2;
  uint32_t m_idResource;
  wxClassInfo* m_docClass;
  wxClassInfo* m_frameClass;
  wxClassInfo* m_viewClass;
  // Element n belongs to the name at the same place in the next array, in the order string,
  // integer, double, combo, checkbox.
  uint32_t m_cbFormat[5] = {};
  // The names have to differ from each other, because equal names get the same id and two cell
  // types could no longer be told apart.
  std::wstring m_cbFormatName[5] = {L"hxstring", L"hxinteger", L"hxdouble", L"hxcombo", L"hxcheckbox"};
  std::wstring m_moduleName, m_binFolder;
  // The first two work together during an open: one asks for the file to be put on the recent
  // list, the other says who has to do it.
  bool m_bForceAddMRU = false, m_bOpenRecentFile = false, m_bClosingMainFrame = false, m_bInit = false;
  std::wstring m_ofFilter, m_ofDefExt, m_ofTitle, m_ofInitialDir;
  // From here on the initial values repeat those of InitMember, which sets them again at the
  // start. A changed default has to be changed in both places.
  bool m_bRecovery = false, m_bCreateBackup = true, m_bAutoSave = true;
  int32_t m_nTimeIntervalSave = 15;
  bool m_bDisplayAutoSaveMsg = true, m_bAutoOpen = false;
  // Saved as one list value and read back whole.
  std::vector<std::wstring> m_prevFileNames;
  int32_t m_nMruListNum = 8;
  std::wstring m_url, m_mail, m_urlFaq;
  uint32_t m_appLook = 0;
  bool m_bProjectPaneTip = true, m_bFilePaneTip = true, m_bMDITabTip = true, m_bActivateLastTab = true;
  std::wstring m_lastCategory;
  bool m_bActivateContextTab = true, m_bSaveDlgPos = true, m_bDisplayWarning = true, m_bUseGDIPlus = true;
  // 0 until LoadProfile finds a language, which SetUILang treats as Japanese.
  uint32_t m_primaryLangId = 0;
  int32_t m_languageIndex = 0;
  bool m_bPrintSizeSitei = true;
  uint32_t m_printRatio = 100;
  // The first holds what the installation provides, the second what the user has chosen; the
  // second alone is loaded and saved.
  CSupportFilePath m_defaultSupportFiles, m_currentSupportFiles;
  // Gets its defaults in InitMember, but LoadProfile then builds the font anew from zero, so the
  // system's title font does not outlast a load.
  LOGFONTW m_gridFont;
  COLORREF m_gridTxt = 0, m_gridBk = 0, m_gridHiTxt = 0, m_gridHiBk = RGB(135, 206, 235);
  COLORREF m_gridHeaderTxt = 0, m_gridHeaderBk = RGB(224, 224, 224), m_gridFixTxt = RGB(255, 0, 0);
  COLORREF m_gridGrayTxt = kDefaultGrayText;
  // Element 0 is the plain NG colour and 1 to 4 are the numbered ones.
  COLORREF m_ngBk[5] = {RGB(255, 153, 0), RGB(0, 102, 255), RGB(255, 0, 51), RGB(0, 102, 0), RGB(255, 204, 0)};
  uint32_t m_numberOfDec = 4;
  int32_t m_cellMoveMode = 0;
  bool m_bAutoColWidth = true, m_bUseOSGrayText = false, m_bAutoMoveCursor = true, m_bDisplayHeaderUnit = true;

  std::wstring m_registryKey;   // company\application
  std::wstring m_profileName;   // the version string
  // Empty until SetRegKey has run, which OpenAppKey takes as having no key to open.
  std::wstring m_appKeyPath;    // Software\company\application\version
  std::wstring m_helpFilePath;
  // Created with a fixed size from the stored list number, so it is made after that number has
  // been read.
  std::unique_ptr<CRecentFileList> m_recentFileList;
  uint32_t m_numPreviewPages = 0;
};

}  // namespace dw
