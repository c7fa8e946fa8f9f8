#pragma once
// The Preferences sheet and its two single-page dialogs without the toolkit: the values each
// page holds, where they come from, what "Restore initial values" puts in, the range checks,
// what OK applies and in which order, and the immediate buttons (dialog layouts, grid layouts,
// grid column choices). The sheet's pages only show these values and call these functions.
#include <cstdint>
#include <optional>
#include <string>

#include "app/shell/model/auto_save_timer.h"
#include "app/shell/model/grid_column_setting.h"
#include "app/shell/model/hx_settings.h"

namespace dw::shell {

// Controls of the File Read/Save values that the range checks send the focus to.
enum : int32_t { IDC_OPTION_AUTOSAVE_INTERVAL = 10000, IDC_OPTION_MRU_COUNT = 10001 };

// The controls of the File Read/Save values enabled exactly while "Auto save" is ticked.
inline constexpr int32_t kAutoSaveDependentControls[] = {10000, 10013, 10012, 10014, 10002, 10036, 10035};

// General page; booleans as 0/1.
struct OptionGeneralValues {
  int32_t uiMode = 0;
  int32_t activateLastTab = 1;
  int32_t activateContextTab = 1;
  int32_t viewSynchro = 1;
  int32_t displayTooltip = 1;
  int32_t spanViewMode = 0;  // 0 span view, 1 longitudinal design view
  int32_t saveDialogPos = 1;
  int32_t useGdiPlus = 1;
  int32_t languageChoice = 1;  // 0 auto, 1 Japanese, 2 English; never restored
  friend bool operator==(const OptionGeneralValues&, const OptionGeneralValues&) = default;
};

// Grid Behavior page.
struct OptionGridValues {
  int32_t linkRoute = 1;
  int32_t displayRatiosetComment = 1;
  int32_t autoColumnWidth = 1;
  int32_t displayHeaderUnit = 1;
  int32_t cellMoveMode = 0;  // 0 to the right, 1 downward
  int32_t gridDecimal = 4;
  int32_t inputCoord = 0;  // shown nowhere on the page, passed through
  friend bool operator==(const OptionGridValues&, const OptionGridValues&) = default;
};

// File Read/Save Settings page (and the single-page dialog).
struct OptionOpenSaveValues {
  int32_t autoSave = 1;
  int32_t interval = 15;
  int32_t displayMessage = 1;
  int32_t recovery = 0;
  std::wstring autoSaveFileName;  // never restored
  int32_t createBackup = 1;
  int32_t autoOpen = 0;
  int32_t mruCount = 8;
  friend bool operator==(const OptionOpenSaveValues&, const OptionOpenSaveValues&) = default;
};

struct COptionValues {
  OptionGeneralValues general;
  OptionGridValues grid;
  OptionOpenSaveValues openSave;
  int32_t rememberLastFolder = 1;  // File Management page
};

// Every page value from the settings in force.
COptionValues LoadOptionValues(const CHxSettings& settings);

// "Restore initial values" of each page (the language and the auto-save file name stay).
void RestoreGeneralValues(OptionGeneralValues& values);
void RestoreGridValues(OptionGridValues& values);
void RestoreOpenSaveValues(OptionOpenSaveValues& values);

// A refused value: the control that gets the focus and the range of string 2626.
struct OptionRangeError {
  int32_t control;
  int32_t low;
  int32_t high;
  friend bool operator==(const OptionRangeError&, const OptionRangeError&) = default;
};
// The interval (1 to 480) only while auto save is on; the MRU count (0 to 15) always.
std::optional<OptionRangeError> CheckOpenSaveValues(const OptionOpenSaveValues& values);
// The same, with string 2626 ("1", "480" or "0", "15") shown with caption 2627 and the warning
// icon when refused.
std::optional<OptionRangeError> ValidateOpenSaveValues(const OptionOpenSaveValues& values);

// What happens to timer 2 when auto save and its interval change.
enum class AutoSaveTimerChange { Keep, Stop, Restart };
AutoSaveTimerChange AutoSaveTimerChangeOf(bool wasOn, int32_t oldInterval, bool nowOn, int32_t newInterval);
// Carries the change out on the timer (Restart: stop, then start with the new interval).
void ApplyAutoSaveTimerChange(AutoSaveTimerChange change, const CHxSettings& settings, IAutoSaveTimerPort& timer);

// Stores the File Read/Save values through the settings' setters (each written at once); the
// auto-save file name only with storeFileName. Returns the timer's change.
AutoSaveTimerChange StoreOpenSaveValues(CHxSettings& settings, const OptionOpenSaveValues& values, bool storeFileName);

// Where the Preferences command's OK reaches beyond the settings.
class IOptionApplyTarget {
 public:
  virtual ~IOptionApplyTarget() = default;
  // A project document is open.
  virtual bool HasDocument() const = 0;
  // 0x538 to every ordinary longitudinal-section view that is shown.
  virtual void SendFormatFolderChanged(const std::wstring& oldFolder, const std::wstring& newFolder) = 0;
  // The in-cell editor's direction (1 right, 3 down) of every shown grid view; the document
  // becomes modified.
  virtual void SetGridMoveDirection(int32_t direction) = 0;
  // The main frame takes its copies of the explorer and span-view settings.
  virtual void UpdateFrameSettings(const CHxSettings& settings) = 0;
  virtual IAutoSaveTimerPort& AutoSaveTimer() = 0;
};

// The Preferences command's OK, in its order. editedSupportFiles: the File Management page's
// set (taken over whole when any entry is marked edited).
void ApplyOptionValues(CHxSettings& settings, const COptionValues& values, const CSupportFilePath& editedSupportFiles,
                       IOptionApplyTarget& target);

// ---- immediate buttons ----

// "Reset dialog position and size": asks 4043; on Yes clears every dialog's stored layout below
// <appKeyPath>\DialogData and shows 4045. True when cleared (the sheet then stops storing its
// own layout); 4044 when the key is empty or can't be read.
bool ResetDialogLayouts(const std::wstring& appKeyPath);
// "Reset grid column widths and row heights": clears "<id>\size" of every grid kind below
// <appKeyPath>\Grid Settings\Grid View, then shows 4016.
void ResetGridLayouts(const std::wstring& appKeyPath);
// The Grid page's restore: every grid kind's column choice back to its default table.
void ResetGridColumnSettings(CGridColumnSettingMap& settings);

}  // namespace dw::shell
