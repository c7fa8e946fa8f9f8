// The Preferences sheet and its single-page dialogs without the toolkit: values, restore, range
// checks, OK.
#include "app/shell/model/option_rules.h"

#include <string>
#include <vector>

#include "app/shell/model/shell_strings.h"
#include "base/app/resource_override.h"
#include "base/files/message_box.h"
#include "base/registry/reg_value.h"
#include "platform/registry/registry.h"

namespace dw::shell {

namespace reg = dw::platform::registry;

namespace {

int32_t Flag(bool on) { return on ? 1 : 0; }

// String 2626 over the range, with caption 2627 and the warning icon.
void ShowRangeMessage(const OptionRangeError& error) {
  const std::wstring low = std::to_wstring(error.low), high = std::to_wstring(error.high);
  const std::wstring text = InsertMessageArgs(LoadShellString(IDS_ENTER_INTEGER_RANGE), low.c_str(), high.c_str());
  ShowMessage(text, LoadShellString(IDS_INPUT_ERROR), MB_OK | MB_ICONWARNING);
}

// A captionId of 0 gives an empty caption instead of a string lookup; ResetGridLayouts uses this.
void ShowShellMessage(uint32_t textId, uint32_t captionId, uint32_t style) {
  ShowMessage(LoadShellString(textId), captionId ? LoadShellString(captionId) : std::wstring(), style);
}

}  // namespace

// The braces fill each struct by position, so the order here must follow the member order in
// option_rules.h. Nearly all members are int32_t, and two swapped entries would compile and show
// one setting's value under another.
COptionValues LoadOptionValues(const CHxSettings& s) {
  COptionValues v;
  v.general = {s.m_nUiModeSetting, Flag(s.m_bActivateLastTab), Flag(s.m_bActivateContextTab), Flag(s.m_bViewSynchro),
               Flag(s.m_bDisplayTooltip), s.m_nSpanViewMode, Flag(s.m_bSaveDialogPos), Flag(s.m_bUseGdiPlus),
               s.m_nLanguageChoice};
  v.grid = {Flag(s.m_bLinkRoute),       Flag(s.m_bDisplayRatiosetComment), Flag(s.m_bAutoColumnWidth),
            Flag(s.m_bDisplayHeaderUnit), s.m_nCellMoveMode,              s.m_nGridDecimal,
            Flag(s.m_bInputCoord)};
  v.openSave = {Flag(s.m_bAutoSave),     s.m_nAutoSaveInterval,   Flag(s.m_bDisplayAutoSaveMsg),
                Flag(s.m_bRecoveryMode), s.m_strAutoSaveFileName, Flag(s.m_bCreateBackup),
                Flag(s.m_bAutoOpen),     s.m_nMruListNum};
  v.rememberLastFolder = Flag(s.m_supportFiles.IsRememberLastFolder());
  return v;
}

// Assigning a fresh struct takes the initial values from the member initializers in the header, so
// a new field is restored without a change here. A field that must survive has to be saved before
// and put back after, as the language is.
void RestoreGeneralValues(OptionGeneralValues& values) {
  const int32_t language = values.languageChoice;
  values = OptionGeneralValues{};
  values.languageChoice = language;
}

void RestoreGridValues(OptionGridValues& values) { values = OptionGridValues{}; }

void RestoreOpenSaveValues(OptionOpenSaveValues& values) {
  std::wstring fileName = std::move(values.autoSaveFileName);
  values = OptionOpenSaveValues{};
  values.autoSaveFileName = std::move(fileName);
}

// Stops at the first refused value, since only one control can get the focus. With auto save on,
// interval 500 and MRU count 20 report the interval; with auto save off the same values report the
// MRU count. Both limits are inclusive, so 480 and 15 pass.
std::optional<OptionRangeError> CheckOpenSaveValues(const OptionOpenSaveValues& values) {
  if (values.autoSave && (values.interval < 1 || values.interval > 480)) {
    // The limits returned here are the ones the message shows, so they have to change together
    // with the test above.
    return OptionRangeError{IDC_OPTION_AUTOSAVE_INTERVAL, 1, 480};
  }
  if (values.mruCount < 0 || values.mruCount > 15) return OptionRangeError{IDC_OPTION_MRU_COUNT, 0, 15};
  return std::nullopt;
}

std::optional<OptionRangeError> ValidateOpenSaveValues(const OptionOpenSaveValues& values) {
  auto error = CheckOpenSaveValues(values);
  if (error) ShowRangeMessage(*error);
  return error;
}

// The interval matters only while auto save stays on: 15 to 30 gives Restart, the same change with
// auto save off before and after gives Keep. Turning it on gives Restart as well, and turning it
// off gives Stop whatever the interval.
AutoSaveTimerChange AutoSaveTimerChangeOf(bool wasOn, int32_t oldInterval, bool nowOn, int32_t newInterval) {
  if (wasOn) {
    if (!nowOn) return AutoSaveTimerChange::Stop;
    return oldInterval != newInterval ? AutoSaveTimerChange::Restart : AutoSaveTimerChange::Keep;
  }
  return nowOn ? AutoSaveTimerChange::Restart : AutoSaveTimerChange::Keep;
}

// Takes the interval from the settings, not from the page, so the new values must be stored before
// this is called. Restart also covers a timer that wasn't running, so Stop may be called on an
// idle timer.
void ApplyAutoSaveTimerChange(AutoSaveTimerChange change, const CHxSettings& settings, IAutoSaveTimerPort& timer) {
  if (change == AutoSaveTimerChange::Keep) return;
  timer.Stop();
  if (change == AutoSaveTimerChange::Restart) timer.Start(AutoSaveTimerMilliseconds(settings.m_nAutoSaveInterval));
}

AutoSaveTimerChange StoreOpenSaveValues(CHxSettings& settings, const OptionOpenSaveValues& values, bool storeFileName) {
  // Both old values must be taken before the setters below overwrite them; otherwise the
  // comparison at the end would find no change and the timer would keep its old state.
  const bool wasOn = settings.m_bAutoSave;
  const int32_t oldInterval = settings.m_nAutoSaveInterval;
  settings.SetAutoSave(values.autoSave != 0);
  settings.SetAutoSaveInterval(values.interval);
  settings.SetDisplayAutoSaveMsg(values.displayMessage != 0);
  settings.SetRecoveryMode(values.recovery != 0);
  settings.SetCreateBackup(values.createBackup != 0);
  settings.SetAutoOpen(values.autoOpen != 0);
  settings.SetMruListNum(values.mruCount);
  if (storeFileName) settings.SetAutoSaveFileName(values.autoSaveFileName);
  // Compares with what the settings hold after the setters, not with the values passed in.
  return AutoSaveTimerChangeOf(wasOn, oldInterval, settings.m_bAutoSave, settings.m_nAutoSaveInterval);
}

// The File Read/Save values are stored without a range check here, so the caller has to run
// ValidateOpenSaveValues first. Views, frame and timer are reached only after the settings they
// depend on have been stored.
void ApplyOptionValues(CHxSettings& s, const COptionValues& values, const CSupportFilePath& editedSupportFiles,
                       IOptionApplyTarget& target) {
  // 1. General.
  const OptionGeneralValues& g = values.general;
  s.m_nUiModeSetting = g.uiMode;
  s.m_bActivateLastTab = g.activateLastTab != 0;
  s.m_bActivateContextTab = g.activateContextTab != 0;
  s.m_bViewSynchro = g.viewSynchro != 0;
  s.m_bDisplayTooltip = g.displayTooltip != 0;
  s.m_nSpanViewMode = g.spanViewMode;
  s.m_bSaveDialogPos = g.saveDialogPos != 0;
  s.m_bUseGdiPlus = g.useGdiPlus != 0;
  // An unchanged choice leaves the language id and the chosen mark as they are.
  if (g.languageChoice != s.m_nLanguageChoice) {
    // Takes effect at the next start; the texts of this run stay in their language.
    s.m_nLanguageChoice = g.languageChoice;
    // 0x11 and 9 are the Windows primary language ids of Japanese and English. The automatic
    // choice stores 0 and leaves the language marked as not chosen.
    s.m_wUiLanguage = g.languageChoice == 1 ? 0x11 : g.languageChoice == 2 ? 9 : 0;
    s.m_bLanguageChosen = g.languageChoice == 1 || g.languageChoice == 2;
  }

  // 2. Grid Behavior.
  const OptionGridValues& grid = values.grid;
  s.m_bLinkRoute = grid.linkRoute != 0;
  s.m_bDisplayRatiosetComment = grid.displayRatiosetComment != 0;
  s.m_bAutoColumnWidth = grid.autoColumnWidth != 0;
  s.m_bDisplayHeaderUnit = grid.displayHeaderUnit != 0;
  // Compared before the next line overwrites the old mode; step 5 needs the result.
  const bool cellMoveChanged = s.m_nCellMoveMode != grid.cellMoveMode;
  s.m_nCellMoveMode = grid.cellMoveMode;
  // Clamped to 1 to 13 without a message: 0 becomes 1, 20 becomes 13, and 4 stays.
  s.m_nGridDecimal = grid.gridDecimal < 1 ? 1 : grid.gridDecimal > 13 ? 13 : grid.gridDecimal;
  s.m_bInputCoord = grid.inputCoord != 0;

  // 3. Support files: the edited set whole, when anything of it was edited.
  if (editedSupportFiles.IsEdit()) {
    // The old path has to be read before Copy replaces the set. The views are told only when this
    // one folder really differs, not for an edit of another entry.
    const std::wstring oldFolder = s.m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER);
    s.m_supportFiles.Copy(editedSupportFiles);
    const std::wstring newFolder = s.m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER);
    if (oldFolder != newFolder && target.HasDocument()) target.SendFormatFolderChanged(oldFolder, newFolder);
  }
  // Set after the copy, so the page's tick stands whatever the edited set carried, and also when
  // no support file was edited.
  s.m_supportFiles.SetRememberLastFolderFlg(values.rememberLastFolder != 0);

  // 4. File Read/Save, each written at once.
  const AutoSaveTimerChange timerChange = StoreOpenSaveValues(s, values.openSave, true);

  // 5. The grid views' in-cell editors.
  if (cellMoveChanged && target.HasDocument()) target.SetGridMoveDirection(grid.cellMoveMode == 1 ? 3 : 1);

  // 6. The main frame's copies.
  target.UpdateFrameSettings(s);

  // 7. Timer 2.
  ApplyAutoSaveTimerChange(timerChange, s, target.AutoSaveTimer());
}

bool ResetDialogLayouts(const std::wstring& appKeyPath) {
  // The question's ids are the program's table's: other libraries use them for other texts.
  ZUResourceOverride strings(GetShellModuleHandle());
  // No is the default button, and every answer but Yes ends here without a message.
  if (zun_confirm_dialog(IDS_RESET_DIALOG_QUESTION, IDS_CONFIRMATION, nullptr, nullptr, nullptr,
                         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != static_cast<int32_t>(MsgResult::Yes)) {
    return false;
  }
  std::vector<std::wstring> names;
  HKEY key = nullptr;
  // The conditions run in this order: an empty key path is never opened, and the names are read
  // only from an open key. If the listing fails the key is already open, which is why it is closed
  // in this branch when set.
  if (appKeyPath.empty() ||
      reg::OpenKey(HKEY_CURRENT_USER, appKeyPath + L"\\DialogData", reg::kAllAccess, key) != reg::Status::Ok ||
      !zun_enum_regsubkey(key, names)) {
    if (key) reg::CloseKey(key);
    ShowShellMessage(IDS_RESET_DIALOG_FAILED, IDS_ERROR_CAPTION, MB_OK | MB_ICONERROR);
    return false;
  }
  // The names were all collected beforehand, so clearing the subkeys can't disturb the listing.
  for (const std::wstring& name : names) zun_clear_regkey(key, name.c_str(), nullptr);
  reg::CloseKey(key);
  ShowShellMessage(IDS_RESET_DIALOG_DONE, IDS_RESULT_CAPTION, MB_OK | MB_ICONINFORMATION);
  return true;
}

void ResetGridLayouts(const std::wstring& appKeyPath) {
  // Every grid kind that keeps a layout, not only the first eighteen views.
  for (const GridKind& kind : GridKinds()) {
    HKEY key = nullptr;
    const std::wstring path = appKeyPath + L"\\Grid Settings\\Grid View\\" + std::to_wstring(kind.gridId) + L"\\size";
    // A grid kind whose size key can't be opened, for example because no layout was stored, is
    // passed over. The closing message appears even if no key was cleared.
    if (reg::OpenKey(HKEY_CURRENT_USER, path, reg::kAllAccess, key) != reg::Status::Ok) continue;
    zun_clear_regkey(key);
    reg::CloseKey(key);
  }
  ShowShellMessage(IDS_GRID_LAYOUT_RESET, 0, MB_OK | MB_ICONINFORMATION);
}

void ResetGridColumnSettings(CGridColumnSettingMap& settings) {
  // The map must be emptied first, since emplace doesn't replace an entry whose id is already
  // there. The settings are new objects afterwards, so pointers to the earlier ones must not be
  // kept across this call.
  settings.clear();
  for (const GridKind& kind : GridKinds()) {
    auto setting = std::make_unique<CGridColumnSetting>(kind.gridId, DefaultColumnTable(kind.gridId));
    settings.emplace(kind.gridId, std::move(setting));
  }
}

}  // namespace dw::shell
