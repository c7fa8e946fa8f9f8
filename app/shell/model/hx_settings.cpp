// The main program's user settings without the toolkit: values, defaults, load checks and registry
// layout.
#include "app/shell/model/hx_settings.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/shell/model/user_folder_fill.h"
#include "base/app/module.h"
#include "base/registry/reg_value.h"
#include "base/text/format.h"
#include "platform/registry/registry.h"

namespace dw::shell {

namespace reg = platform::registry;

namespace {

// An open section of the program's key, closed with the object. Reading opens only; writing
// creates what is missing.
class CSectionKey {
 public:
  // With an empty program path the key stays null and the registry isn't touched. A failed open or
  // create also ends in null, so users test get() and skip the section.
  CSectionKey(const std::wstring& appKeyPath, const wchar_t* section, bool write) {
    if (appKeyPath.empty()) return;
    const std::wstring path = appKeyPath + L"\\" + section;
    if (write) {
      if (reg::CreateKey(HKEY_CURRENT_USER, path, reg::kAllAccess, m_key) != reg::Status::Ok) m_key = nullptr;
    } else if (reg::OpenKey(HKEY_CURRENT_USER, path, reg::kRead, m_key) != reg::Status::Ok) {
      m_key = nullptr;
    }
  }
  // Closes only a key that was really opened; the constructor resets m_key on failure for this
  // reason.
  ~CSectionKey() {
    if (m_key) reg::CloseKey(m_key);
  }
  // Not copyable, since two objects would close the same key.
  CSectionKey(const CSectionKey&) = delete;
  CSectionKey& operator=(const CSectionKey&) = delete;
  HKEY get() const { return m_key; }

 private:
  HKEY m_key = nullptr;
};

void ReadInt(HKEY key, const wchar_t* name, int32_t& value) { zun_get_reg_int2(key, name, value); }
// Any stored number but 0 means true. When nothing can be read, the flag keeps the value it had.
void ReadFlag(HKEY key, const wchar_t* name, bool& value) {
  if (int32_t v = 0; zun_get_reg_int2(key, name, v)) value = v != 0;
}
// The registry helpers work with signed numbers; the cast brings back the 32 bits that
// SaveSettings cast the other way.
void ReadColor(HKEY key, const wchar_t* name, COLORREF& value) {
  if (int32_t v = 0; zun_get_reg_int2(key, name, v)) value = static_cast<COLORREF>(v);
}
void ReadText(HKEY key, const wchar_t* name, std::wstring& value) { zun_get_reg_string2(key, name, value); }
// Reads into a copy, so missing, malformed or rejected text leaves the rectangle as it was. With
// needsArea, "10,10,10,200" is dropped because its width is 0.
void ReadRect(HKEY key, const wchar_t* name, RectL& rect, bool needsArea) {
  std::wstring text;
  if (!zun_get_reg_string2(key, name, text)) return;
  RectL read = rect;
  if (!ParseRectText(text, read)) return;
  if (needsArea && (read.right - read.left == 0 || read.bottom - read.top == 0)) return;
  rect = read;
}

// Builds the value name for both loading and saving, with the id padded to five digits: 2107 gives
// "Grid decimal 02107".
std::wstring QuantityDecimalName(int32_t id) { return FormatW(L"Grid decimal %05d", id); }

// The rows' names in the language of the run: the default set is built before the settings
// say which language that is.
void NameRowsInTheLanguage(CSupportFilePath& files) {
  for (int32_t id = 0; id < files.GetCount(); ++id) {
    CSupportFilePathParam* row = files.GetSupportFilePathParam(static_cast<CSupportFilePathParam::PathID>(id));
    if (row == nullptr) continue;
    // A fresh row set to the defaults of the same id supplies the name in the current language.
    // Only the name is taken over, and an empty one leaves the row's own.
    CSupportFilePathParam named;
    named.SetDefault(row->GetPathId());
    if (!named.GetName().empty()) row->SetName(named.GetName());
  }
}

}  // namespace

const int32_t CHxSettings::kQuantityDecimalIds[kQuantityDecimalCount] = {2107, 2108, 2109, 2100,
                                                                         2111, 2112, 2113, 2097};
// Matched by position with kQuantityDecimalIds: 2107 starts with 8 and 2097 with 10. An entry
// added to or moved in one array needs the same in the other.
const int32_t CHxSettings::kQuantityDecimalDefaults[kQuantityDecimalCount] = {8, 2, 3, 8, 6, 6, 6, 10};

// Takes exactly four pieces; with more or fewer it returns false before rect is written.
bool ParseRectText(const std::wstring& text, RectL& rect) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(L',', start);
    parts.push_back(text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  if (parts.size() != 4) return false;
  int32_t v[4];
  for (int i = 0; i < 4; ++i) v[i] = static_cast<int32_t>(WcstollC(parts[i].c_str(), nullptr, 10));
  rect = RectL{v[0], v[1], v[2], v[3]};
  // Edges given the wrong way round are put in order, so later width and height tests don't meet
  // negative sizes. "300,200,100,50" becomes 100,50,300,200.
  if (rect.right < rect.left) std::swap(rect.left, rect.right);
  if (rect.bottom < rect.top) std::swap(rect.top, rect.bottom);
  return true;
}

std::wstring RectText(const RectL& rect) {
  return FormatW(L"%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
}

// Brings a decimal setting into 1 to 13: 0 becomes 1, while -3 and 20 both become 13.
int32_t CheckedGridDecimal(int32_t value) {
  if (value == 0) return 1;
  if (value > 13 || value < 0) return 13;
  return value;
}

// Every choice but 2 gives 17, so callers that need a strict 1 or 2 settle that beforehand.
uint16_t LanguageIdOfChoice(int32_t choice) { return choice == 2 ? 9 : 17; }

// The language when the program has no choice stored: the maker's setting (a language id,
// 9 English, 17 Japanese), else the desktop's: Japanese when the first of LC_ALL, LC_MESSAGES
// and LANG that is set starts with "ja".
int32_t DefaultLanguageChoice() {
  HKEY maker = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, L"Software\\KELDMARROW", reg::kRead, maker) == reg::Status::Ok) {
    int32_t id = 0;
    const bool found = zun_get_reg_int2(maker, L"Language", id);
    reg::CloseKey(maker);
    // The lowest ten bits of a language id hold the primary language, so regional ids match too:
    // 1033 leaves 9 and 1041 leaves 17. Any other language falls through to the environment.
    if (found && (id & 0x3FF) == 9) return 2;
    if (found && (id & 0x3FF) == 17) return 1;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as not set. The first one with text decides alone: LC_ALL "C" gives
    // 2 even if LANG starts with "ja".
    if (value == nullptr || *value == '\0') continue;
    return std::string_view(value).substr(0, 2) == "ja" ? 1 : 2;
  }
  return 2;
}

// Puts in every quantity's default, so LoadSettings need replace only those that have a stored
// value.
CHxSettings::CHxSettings() {
  for (int32_t i = 0; i < kQuantityDecimalCount; ++i) m_gridDecimals[kQuantityDecimalIds[i]] = kQuantityDecimalDefaults[i];
}

// Works in an order that matters: the general section first, then the language settled from it,
// the support file rows named in that language, the stored support files, and last the grid
// section. Values missing from the registry don't make it fail; it returns true in every case.
bool CHxSettings::LoadSettings() {
  // The language fields are reset so that a choice from an earlier load of the same object doesn't
  // survive when none is stored.
  m_nLanguageChoice = 1;
  m_wUiLanguage = 17;
  m_bLanguageChosen = false;
  {
    CSectionKey s(m_appKeyPath, kSectionSettings, false);
    if (HKEY k = s.get()) {
      // Only a stored 1 turns this and the next mode on, unlike the flags read by ReadFlag, where
      // any other non-zero number does too.
      if (int32_t v = 0; zun_get_reg_int2(k, L"Processing Mode", v)) m_bProcessingMode = v == 1;
      if (int32_t v = 0; zun_get_reg_int2(k, L"Master Mode", v)) m_bMasterMode = v == 1;
      ReadText(k, L"Mail Address", m_strMailAddress);
      ReadText(k, L"URL", m_strWebUrl);
      ReadText(k, L"FAQ URL", m_strFaqUrl);
      ReadFlag(k, L"Auto Save", m_bAutoSave);
      // Values from 0 to 480 are kept, 0 included; anything outside becomes 1, so 600 loads as 1.
      if (int32_t v = 0; zun_get_reg_int2(k, L"Auto Save Interval", v)) m_nAutoSaveInterval = (v < 0 || v > 480) ? 1 : v;
      ReadFlag(k, L"Display Auto Save Msg", m_bDisplayAutoSaveMsg);
      ReadFlag(k, L"Recovery Mode", m_bRecoveryMode);
      ReadText(k, L"Auto Save Filename", m_strAutoSaveFileName);
      ReadFlag(k, L"Create Backup", m_bCreateBackup);
      ReadFlag(k, L"Auto Open", m_bAutoOpen);
      ReadText(k, L"Current Project", m_strCurrentProject);
      // From 0 to 15 entries are accepted; a number outside falls back to 8.
      if (int32_t v = 0; zun_get_reg_int2(k, L"MRU List Num", v)) m_nMruListNum = (v < 0 || v > 15) ? 8 : v;
      ReadFlag(k, L"Link Route", m_bLinkRoute);
      ReadInt(k, L"AppLook", m_nAppLook);
      ReadFlag(k, L"Sort span by order", m_bSortSpanByOrder);
      ReadFlag(k, L"View Synchro Flg", m_bViewSynchro);
      ReadFlag(k, L"Display Tooltip Flg", m_bDisplayTooltip);
      ReadInt(k, L"Span View Mode", m_nSpanViewMode);
      ReadInt(k, L"UI Mode", m_nUiModeSetting);
      ReadFlag(k, L"Activate Last Tab", m_bActivateLastTab);
      ReadText(k, L"Last Tab Name", m_strLastTabName);
      ReadFlag(k, L"Activate Context Tab", m_bActivateContextTab);
      ReadFlag(k, L"Save Dialog Pos", m_bSaveDialogPos);
      ReadFlag(k, L"Output UNICODE CSV", m_bOutputUnicodeCsv);
      ReadFlag(k, L"Use GDI Plus", m_bUseGdiPlus);
      // The language choice is kept, so the program and the libraries follow one choice.
      if (int32_t v = 0; zun_get_reg_int2(k, L"Language", v) && (v == 1 || v == 2)) {
        m_nLanguageChoice = v;
        m_bLanguageChosen = true;
      }
      ReadInt(k, L"PreviewPages", m_nNumPreviewPages);
      ReadRect(k, L"Window Rect", m_rcWindow, false);
      ReadInt(k, L"Window Maximize", m_nCmdShow);
      if (std::wstring t; zun_get_reg_string2(k, L"WebView Tree Size", t)) {
        const size_t comma = t.find(L',');
        // Needs exactly one comma: "200,300" sets both sizes, while "200" or "200,300,4" leaves
        // them as they were.
        if (comma != std::wstring::npos && t.find(L',', comma + 1) == std::wstring::npos) {
          m_szWebViewTree[0] = static_cast<int32_t>(WcstollC(t.substr(0, comma).c_str(), nullptr, 10));
          m_szWebViewTree[1] = static_cast<int32_t>(WcstollC(t.substr(comma + 1).c_str(), nullptr, 10));
        }
      }
      // The two view rectangles must have an area, or the present ones stay; the window rectangle
      // above is taken even when it is empty.
      ReadRect(k, L"Project View Rect", m_rcProjectView, true);
      ReadRect(k, L"Output View Rect", m_rcOutputView, true);
    }
  }
  // With recovery off, the auto-save file of the last run is not opened (the start only says
  // where it is).
  m_strPreviousAutoSaveFile = m_strAutoSaveFileName;
  // Has to follow the copy into m_strPreviousAutoSaveFile, which would otherwise lose the name as
  // well.
  if (!m_bRecoveryMode) m_strAutoSaveFileName.clear();
  // A language found this way isn't marked as chosen, so SaveSettings doesn't store it and the
  // next load works it out again.
  if (!m_bLanguageChosen) m_nLanguageChoice = DefaultLanguageChoice();
  m_wUiLanguage = LanguageIdOfChoice(m_nLanguageChoice);
  // Must come before the rows are named, because their default names follow the language set here.
  SetUiLanguage(m_wUiLanguage == 9 ? Language::English : Language::Japanese);
  NameRowsInTheLanguage(m_defaultSupportFiles);
  NameRowsInTheLanguage(m_supportFiles);

  if (!m_appKeyPath.empty()) {
    HKEY app = nullptr;
    if (reg::OpenKey(HKEY_CURRENT_USER, m_appKeyPath, reg::kRead, app) == reg::Status::Ok) {
      m_supportFiles.LoadProfile(app, kSectionSupportFiles, false, true);
      reg::CloseKey(app);
    }
  }
  // The row with id 19 is made visible whatever its flag was after the load; a set without that
  // row is left alone.
  if (CSupportFilePathParam* cad = m_supportFiles.GetSupportFilePathParam(static_cast<CSupportFilePathParam::PathID>(19))) {
    cad->SetVisibleFlg(true);
  }
  FillUserFolderWhenFilesMissing(m_supportFiles, m_defaultSupportFiles);

  CSectionKey g(m_appKeyPath, kSectionGridSettings, false);
  if (HKEY k = g.get()) {
    // Only 0 and 1 are known modes; any other stored number gives 0.
    if (int32_t v = 0; zun_get_reg_int2(k, L"Cell Move Mode", v)) m_nCellMoveMode = (v == 0 || v == 1) ? v : 0;
    ReadFlag(k, L"Display ratioset comment", m_bDisplayRatiosetComment);
    ReadFlag(k, L"auto column width", m_bAutoColumnWidth);
    ReadFlag(k, L"display header unit", m_bDisplayHeaderUnit);
    ReadFlag(k, L"Input coord flag", m_bInputCoord);
    ReadColor(k, L"Grid color background", m_clrGridBk);
    ReadColor(k, L"Grid color text", m_clrGridText);
    ReadColor(k, L"Grid color hilight background", m_clrGridHiBk);
    ReadColor(k, L"Grid color hilight text", m_clrGridHiText);
    ReadColor(k, L"Grid color gray text", m_clrGridGrayText);
    ReadColor(k, L"Grid color fix", m_clrGridFix);
    ReadColor(k, L"Grid color ng", m_clrGridNg);
    ReadColor(k, L"Grid color ng1", m_clrGridNg1);
    ReadColor(k, L"Grid color ng2", m_clrGridNg2);
    ReadColor(k, L"Grid color ng3", m_clrGridNg3);
    ReadColor(k, L"Grid color ng4", m_clrGridNg4);
    // The length test runs whether or not a name was read, so the field never leaves this section
    // longer than kFontNameLength characters.
    if (ReadText(k, L"Grid font name", m_strGridFontName); m_strGridFontName.size() > kFontNameLength) {
      m_strGridFontName.resize(kFontNameLength);
    }
    ReadInt(k, L"Grid font size", m_nGridFontSize);
    // Keeps the lowest byte, the size of the field: 384 would load as 128.
    if (int32_t v = 0; zun_get_reg_int2(k, L"Grid font charset", v)) m_nGridFontCharset = static_cast<uint8_t>(v & 0xFF);
    if (int32_t v = 0; zun_get_reg_int2(k, L"Grid decimal", v)) m_nGridDecimal = CheckedGridDecimal(v);
    // Each quantity has its own value. One that isn't stored keeps its present number, and a
    // stored one passes the same 1 to 13 check as the general decimal.
    for (int32_t id : kQuantityDecimalIds) {
      if (int32_t v = 0; zun_get_reg_int2(k, QuantityDecimalName(id).c_str(), v)) m_gridDecimals[id] = CheckedGridDecimal(v);
    }
  }
  return true;
}

// Writes the general section, the support files and the grid section independently, so one key
// that can't be made doesn't stop the others. "Master Mode", "Mail Address", "URL" and "FAQ URL"
// are read by LoadSettings but not written here, so their stored values stay as they are. A new
// setting needs the same value name and encoding in both methods.
void CHxSettings::SaveSettings() const {
  {
    CSectionKey s(m_appKeyPath, kSectionSettings, true);
    if (HKEY k = s.get()) {
      // Stored as 1 or 0, which suits the loader's test for exactly 1.
      zun_write_reg_int(k, L"Processing Mode", m_bProcessingMode ? 1 : 0);
      zun_write_reg_int(k, L"Auto Save", m_bAutoSave);
      zun_write_reg_int(k, L"Auto Save Interval", m_nAutoSaveInterval);
      zun_write_reg_int(k, L"Display Auto Save Msg", m_bDisplayAutoSaveMsg);
      zun_write_reg_int(k, L"Recovery Mode", m_bRecoveryMode);
      zun_write_reg_string(k, L"Auto Save Filename", m_strAutoSaveFileName.c_str());
      zun_write_reg_int(k, L"Create Backup", m_bCreateBackup);
      zun_write_reg_int(k, L"Auto Open", m_bAutoOpen);
      zun_write_reg_string(k, L"Current Project", m_strCurrentProject.c_str());
      zun_write_reg_int(k, L"MRU List Num", m_nMruListNum);
      zun_write_reg_int(k, L"Link Route", m_bLinkRoute);
      // A classic run must not replace the look the person chose.
      if (m_nUiMode == 0) zun_write_reg_int(k, L"AppLook", m_nAppLook);
      zun_write_reg_int(k, L"Sort span by order", m_bSortSpanByOrder);
      zun_write_reg_int(k, L"View Synchro Flg", m_bViewSynchro);
      zun_write_reg_int(k, L"Display Tooltip Flg", m_bDisplayTooltip);
      zun_write_reg_int(k, L"Span View Mode", m_nSpanViewMode);
      // Stores the mode the person set, not m_nUiMode of this run, so a classic run doesn't change
      // the setting.
      zun_write_reg_int(k, L"UI Mode", m_nUiModeSetting);
      zun_write_reg_int(k, L"Activate Last Tab", m_bActivateLastTab);
      zun_write_reg_string(k, L"Last Tab Name", m_strLastTabName.c_str());
      zun_write_reg_int(k, L"Activate Context Tab", m_bActivateContextTab);
      zun_write_reg_int(k, L"Save Dialog Pos", m_bSaveDialogPos);
      zun_write_reg_int(k, L"Output UNICODE CSV", m_bOutputUnicodeCsv);
      zun_write_reg_int(k, L"Use GDI Plus", m_bUseGdiPlus ? 1 : 0);
      // Without an explicit choice nothing is written; otherwise a language taken from the
      // environment would count as chosen at the next load.
      if (m_bLanguageChosen) zun_write_reg_int(k, L"Language", m_nLanguageChoice);
      // A count of 0 is not written, and a number stored earlier stays in place.
      if (m_nNumPreviewPages != 0) zun_write_reg_int(k, L"PreviewPages", m_nNumPreviewPages);
      zun_write_reg_string(k, L"Window Rect", RectText(m_rcWindow).c_str());
      zun_write_reg_int(k, L"Window Maximize", m_nCmdShow);
      zun_write_reg_string(k, L"WebView Tree Size", FormatW(L"%d,%d", m_szWebViewTree[0], m_szWebViewTree[1]).c_str());
      zun_write_reg_string(k, L"Project View Rect", RectText(m_rcProjectView).c_str());
      zun_write_reg_string(k, L"Output View Rect", RectText(m_rcOutputView).c_str());
    }
  }
  // The support files get the program's key itself and the section name, so this key is opened by
  // hand instead of through CSectionKey.
  if (!m_appKeyPath.empty()) {
    HKEY app = nullptr;
    if (reg::CreateKey(HKEY_CURRENT_USER, m_appKeyPath, reg::kAllAccess, app) == reg::Status::Ok) {
      m_supportFiles.SaveProfile(app, kSectionSupportFiles, false, true);
      reg::CloseKey(app);
    }
  }
  CSectionKey g(m_appKeyPath, kSectionGridSettings, true);
  if (HKEY k = g.get()) {
    zun_write_reg_int(k, L"Cell Move Mode", m_nCellMoveMode);
    zun_write_reg_int(k, L"Display ratioset comment", m_bDisplayRatiosetComment);
    zun_write_reg_int(k, L"auto column width", m_bAutoColumnWidth);
    zun_write_reg_int(k, L"display header unit", m_bDisplayHeaderUnit);
    zun_write_reg_int(k, L"Input coord flag", m_bInputCoord);
    zun_write_reg_int(k, L"Grid color background", static_cast<int32_t>(m_clrGridBk));
    zun_write_reg_int(k, L"Grid color text", static_cast<int32_t>(m_clrGridText));
    zun_write_reg_int(k, L"Grid color hilight background", static_cast<int32_t>(m_clrGridHiBk));
    zun_write_reg_int(k, L"Grid color hilight text", static_cast<int32_t>(m_clrGridHiText));
    zun_write_reg_int(k, L"Grid color gray text", static_cast<int32_t>(m_clrGridGrayText));
    zun_write_reg_int(k, L"Grid color fix", static_cast<int32_t>(m_clrGridFix));
    zun_write_reg_int(k, L"Grid color ng", static_cast<int32_t>(m_clrGridNg));
    zun_write_reg_int(k, L"Grid color ng1", static_cast<int32_t>(m_clrGridNg1));
    zun_write_reg_int(k, L"Grid color ng2", static_cast<int32_t>(m_clrGridNg2));
    zun_write_reg_int(k, L"Grid color ng3", static_cast<int32_t>(m_clrGridNg3));
    zun_write_reg_int(k, L"Grid color ng4", static_cast<int32_t>(m_clrGridNg4));
    zun_write_reg_string(k, L"Grid font name", m_strGridFontName.c_str());
    zun_write_reg_int(k, L"Grid font size", m_nGridFontSize);
    zun_write_reg_int(k, L"Grid font charset", m_nGridFontCharset);
    zun_write_reg_int(k, L"Grid decimal", m_nGridDecimal);
    for (int32_t i = 0; i < kQuantityDecimalCount; ++i) {
      // Looked up with find, since operator[] would insert and can't be used in a const method. A
      // quantity missing from the map is stored with the default at the same index.
      const auto it = m_gridDecimals.find(kQuantityDecimalIds[i]);
      zun_write_reg_int(k, QuantityDecimalName(kQuantityDecimalIds[i]).c_str(),
                        it == m_gridDecimals.end() ? kQuantityDecimalDefaults[i] : it->second);
    }
  }
}

// Needs the loaded settings, as a normal run copies m_nUiModeSetting. A classic run sets m_nUiMode
// to 1, and SaveSettings then leaves "AppLook" unwritten, so the look forced here lasts for this
// run only.
void CHxSettings::ApplyLookOfRun(bool classic) {
  if (classic) {
    m_nAppLook = 33016;
    m_nUiMode = 1;
  } else {
    m_nUiMode = m_nUiModeSetting;
  }
}

// Opens and closes the section for a single value, so a change reaches the registry without
// waiting for SaveSettings. With no program path set, nothing is written and only the field in
// memory changes. Flags passed as bool arrive as 1 or 0.
void CHxSettings::WriteSetting(const wchar_t* name, int32_t value) const {
  CSectionKey s(m_appKeyPath, kSectionSettings, true);
  if (s.get()) zun_write_reg_int(s.get(), name, value);
}

void CHxSettings::WriteSetting(const wchar_t* name, const std::wstring& value) const {
  CSectionKey s(m_appKeyPath, kSectionSettings, true);
  if (s.get()) zun_write_reg_string(s.get(), name, value.c_str());
}

// This and the setters below change the field and then write its value at once, under the same
// names that LoadSettings reads.
void CHxSettings::SetAutoSave(bool on) { m_bAutoSave = on; WriteSetting(L"Auto Save", on); }
// The limits are applied when loading, not here: a value of 600 is held as given in this run and
// comes back as 1 after the next load.
void CHxSettings::SetAutoSaveInterval(int32_t minutes) { m_nAutoSaveInterval = minutes; WriteSetting(L"Auto Save Interval", minutes); }
void CHxSettings::SetDisplayAutoSaveMsg(bool on) { m_bDisplayAutoSaveMsg = on; WriteSetting(L"Display Auto Save Msg", on); }
void CHxSettings::SetRecoveryMode(bool on) { m_bRecoveryMode = on; WriteSetting(L"Recovery Mode", on); }
void CHxSettings::SetCreateBackup(bool on) { m_bCreateBackup = on; WriteSetting(L"Create Backup", on); }
void CHxSettings::SetAutoOpen(bool on) { m_bAutoOpen = on; WriteSetting(L"Auto Open", on); }
void CHxSettings::SetMruListNum(int32_t count) { m_nMruListNum = count; WriteSetting(L"MRU List Num", count); }
void CHxSettings::SetProcessingMode(bool running) { m_bProcessingMode = running; WriteSetting(L"Processing Mode", running ? 1 : 0); }
void CHxSettings::SetAutoSaveFileName(const std::wstring& path) {
  m_strAutoSaveFileName = path;
  WriteSetting(L"Auto Save Filename", path);
}
void CHxSettings::SetCurrentProject(const std::wstring& path) {
  m_strCurrentProject = path;
  WriteSetting(L"Current Project", path);
}
void CHxSettings::SetLanguageChoice(int32_t choice) {
  // Anything but 2 becomes 1, so the field and the registry hold only the two numbers that
  // LoadSettings accepts.
  m_nLanguageChoice = choice == 2 ? 2 : 1;
  // From now on SaveSettings writes the language too, and later loads no longer ask
  // DefaultLanguageChoice.
  m_bLanguageChosen = true;
  m_wUiLanguage = LanguageIdOfChoice(m_nLanguageChoice);
  WriteSetting(L"Language", m_nLanguageChoice);
  // Switches the language of the running program straight away, from the id derived from the
  // settled choice.
  SetUiLanguage(m_wUiLanguage == 9 ? Language::English : Language::Japanese);
}

}  // namespace dw::shell
