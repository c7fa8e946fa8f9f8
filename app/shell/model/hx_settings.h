#pragma once
// The user settings of the main program, without the toolkit: every value with its default,
// the checks made while loading and the registry layout below
// HKEY_CURRENT_USER\Software\KELDMARROW\DRAIN WRIGHT\<version>\{Settings, Support Files,
// Grid Settings}. The application object holds one; frames, views and dialogs read it.
//
// LoadSettings reads everything once at start-up, SaveSettings writes everything once at exit,
// and the setters write their one value at once. A missing value, or one that can't be read as
// its type, keeps its default; the checks replace values out of range. Write failures are not
// reported.
#include <cstdint>
#include <map>
#include <string>

#include "base/app/value_holder.h"
#include "base/registry/reg_types.h"
#include "base/support/support_file_path.h"
#include "platform/device/gdi_types.h"

namespace dw::shell {

// Value names, exactly as stored.
inline constexpr const wchar_t* kSectionSettings = L"Settings";
inline constexpr const wchar_t* kSectionSupportFiles = L"Support Files";
inline constexpr const wchar_t* kSectionGridSettings = L"Grid Settings";

// A "%d,%d,%d,%d" text into a rectangle: only exactly four parts count, reversed sides are
// swapped. False (rect untouched) for any other number of parts.
bool ParseRectText(const std::wstring& text, RectL& rect);
std::wstring RectText(const RectL& rect);

class CHxSettings {
 public:
  // The eight per-quantity decimals in their order: string id and default.
  static constexpr int32_t kQuantityDecimalCount = 8;
  static const int32_t kQuantityDecimalIds[kQuantityDecimalCount];
  static const int32_t kQuantityDecimalDefaults[kQuantityDecimalCount];
  static constexpr size_t kFontNameLength = 31;  // characters kept of the grid font's name

  CHxSettings();

  // The key path of the program's settings ("Software\<registry key>\<profile name>").
  void SetAppKeyPath(const std::wstring& path) { m_appKeyPath = path; }
  const std::wstring& GetAppKeyPath() const { return m_appKeyPath; }

  // Reads every value (the language choice first set to Japanese, then read from "Language").
  // Always true.
  bool LoadSettings();
  // Writes every value it owns; "AppLook" only when the classic look is not in effect
  // (m_nUiMode 0). Never writes "Master Mode", "URL", "Mail Address", "FAQ URL".
  void SaveSettings() const;

  // The look of this run: the classic switch gives look 33016 and UI mode 1 for this run
  // only (SaveSettings then leaves the stored look alone); otherwise the stored "UI Mode".
  void ApplyLookOfRun(bool classic);

  // Each stores the member and writes its one value under "Settings" at once.
  void SetAutoSave(bool on);
  void SetAutoSaveInterval(int32_t minutes);
  void SetDisplayAutoSaveMsg(bool on);
  void SetRecoveryMode(bool on);
  void SetCreateBackup(bool on);
  void SetAutoOpen(bool on);
  void SetMruListNum(int32_t count);
  void SetProcessingMode(bool running);
  void SetAutoSaveFileName(const std::wstring& path);
  // "Current Project", written at once as the auto-save file name is: after a crash the
  // recovery knows whose copy the auto-save file is.
  void SetCurrentProject(const std::wstring& path);
  // 1 Japanese, 2 English; stored as "Language" and applied to the process's texts.
  void SetLanguageChoice(int32_t choice);

  // "Settings"
  bool m_bProcessingMode = false;
  bool m_bMasterMode = true;
  std::wstring m_strMailAddress = L"support@keldmarrow.example";
  std::wstring m_strWebUrl = L"https://keldmarrow.example/drainwright/";
  std::wstring m_strFaqUrl = L"https://keldmarrow.example/drainwright/faq/";
  bool m_bAutoSave = true;
  int32_t m_nAutoSaveInterval = 15;
  bool m_bDisplayAutoSaveMsg = true;
  bool m_bRecoveryMode = false;
  std::wstring m_strAutoSaveFileName;
  bool m_bCreateBackup = true;
  bool m_bAutoOpen = false;
  std::wstring m_strCurrentProject;
  int32_t m_nMruListNum = 8;
  bool m_bLinkRoute = true;
  int32_t m_nAppLook = 33023;
  bool m_bSortSpanByOrder = false;
  bool m_bViewSynchro = true;
  bool m_bDisplayTooltip = true;
  int32_t m_nSpanViewMode = 0;
  int32_t m_nUiModeSetting = 0;
  bool m_bActivateLastTab = true;
  std::wstring m_strLastTabName;
  bool m_bActivateContextTab = true;
  bool m_bSaveDialogPos = true;
  bool m_bOutputUnicodeCsv = false;
  bool m_bUseGdiPlus = true;
  int32_t m_nNumPreviewPages = 0;
  RectL m_rcWindow{50, 50, 1074, 818};
  int32_t m_nCmdShow = 1;
  int32_t m_szWebViewTree[2] = {220, 200};
  RectL m_rcProjectView{0, 0, 200, 200};
  RectL m_rcOutputView{0, 0, 200, 200};
  // The language: the Preferences sheet's choice (1 Japanese, 2 English) and the primary
  // language id that follows from it (17 Japanese, 9 English). Without a stored choice of the
  // program, the maker's "Language" (Software\KELDMARROW) decides, else the desktop's locale;
  // such a choice is not stored until the person makes one.
  int32_t m_nLanguageChoice = 1;
  uint16_t m_wUiLanguage = 17;
  bool m_bLanguageChosen = false;
  // The auto-save file the previous run named, kept for the start's notice even when recovery
  // is off (and m_strAutoSaveFileName is cleared).
  std::wstring m_strPreviousAutoSaveFile;

  // Not stored here: the look in effect for this run (1 classic).
  int32_t m_nUiMode = 0;

  // "Support Files"
  CSupportFilePath m_defaultSupportFiles;
  CSupportFilePath m_supportFiles;

  // "Grid Settings"
  int32_t m_nCellMoveMode = 0;
  bool m_bDisplayRatiosetComment = true;
  bool m_bAutoColumnWidth = true;
  bool m_bDisplayHeaderUnit = true;
  bool m_bInputCoord = false;
  COLORREF m_clrGridBk = RGB(255, 255, 255);
  COLORREF m_clrGridText = RGB(0, 0, 0);
  COLORREF m_clrGridHiBk = RGB(51, 153, 255);
  COLORREF m_clrGridHiText = RGB(255, 255, 255);
  COLORREF m_clrGridGrayText = RGB(0, 0, 255);
  COLORREF m_clrGridFix = RGB(255, 0, 0);
  COLORREF m_clrGridNg = RGB(255, 153, 0);
  COLORREF m_clrGridNg1 = RGB(0, 102, 255);
  COLORREF m_clrGridNg2 = RGB(255, 0, 51);
  COLORREF m_clrGridNg3 = RGB(0, 102, 0);
  COLORREF m_clrGridNg4 = RGB(255, 204, 0);
  std::wstring m_strGridFontName = L"Sans";
  int32_t m_nGridFontSize = -12;
  uint8_t m_nGridFontCharset = 0;
  int32_t m_nGridDecimal = 4;
  std::map<int32_t, int32_t> m_gridDecimals;

 private:
  void WriteSetting(const wchar_t* name, int32_t value) const;
  void WriteSetting(const wchar_t* name, const std::wstring& value) const;

  std::wstring m_appKeyPath;
};

// "Grid decimal": 0 becomes 1, above 13 or negative becomes 13.
int32_t CheckedGridDecimal(int32_t value);
// The primary language id (9 English, 17 Japanese) of a choice (2 English, else Japanese).
uint16_t LanguageIdOfChoice(int32_t choice);

}  // namespace dw::shell
