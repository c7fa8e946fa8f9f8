#pragma once
// The options sheet's values and rules without the toolkit: what each page shows and takes
// back (System, Grid, File and folder), the initial values "Use initial value" restores, the
// range checks, the format-folder history of the File and folder page, the two registry
// operations on every dialog's stored data ("Initialize all dialog information" and the
// "Save Confirm" written after OK), and what OK applies to the program's settings.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/support/support_file_path.h"
#include "layouter/model/layouter_settings.h"

namespace dw::layouter {

// ---- System page ("Settings")
struct OptionSystemValues {
  bool autoOpen = false;
  bool createBackup = true;
  int32_t mruCount = kDefaultMruSize;
  bool tabTooltips = true;
  bool activateLastTab = true;
  bool activateContextTab = true;
  bool saveDialogPos = true;
  bool displayWarning = true;
  bool useGdiPlus = true;
  // The hidden language list: 0 automatic, 1 Japanese, 2 English.
  int32_t languageChoice = 1;
};
// Every value back to its initial value; the language choice stays.
void RestoreSystemValues(OptionSystemValues& values);

// ---- Grid page ("Grid Settings")
inline constexpr uint32_t kAutomaticColour = 0xFFFFFFFFu;
inline constexpr int32_t kFontWeightNormal = 400;
inline constexpr int32_t kFontWeightBold = 700;

// The font the grid page starts from and "Use initial value" goes back to (the desktop's
// icon-title font in the program).
struct GridFontChoice {
  std::wstring face;
  int32_t charset = 128;
  int32_t height = 9;  // the sign is kept when a size is taken
  int32_t weight = kFontWeightNormal;
};

struct OptionGridValues {
  GridFontChoice font;
  uint32_t textColour = kAutomaticColour;
  uint32_t backColour = kAutomaticColour;
  int32_t decimals = 4;
  int32_t cellMoveMode = 0;  // 0 right, 1 down
  bool autoColumnWidth = true;
  bool systemGrayText = false;
  bool autoMoveCursor = true;

  // What the page shows: the size as the height's magnitude, Bold above the normal weight.
  int32_t ShownSize() const { return font.height < 0 ? -font.height : font.height; }
  bool ShownBold() const { return font.weight > kFontWeightNormal; }
  // Takes a typed size (the stored sign stays) and the Bold box (700 or 400).
  void TakeSize(int32_t size);
  void TakeBold(bool bold) { font.weight = bold ? kFontWeightBold : kFontWeightNormal; }
};
// The initial values over a font.
OptionGridValues InitialGridValues(const GridFontChoice& font);

// A number a page refused: the control, the range and the message text (14700).
struct OptionRangeError {
  int32_t control = 0;
  int32_t low = 0;
  int32_t high = 0;
  std::wstring Message() const;
};
// The MRU count must be 0..15 (control 10001 of the System page).
std::optional<OptionRangeError> CheckSystemValues(const OptionSystemValues& values);
// The grid decimals must be 0..12 (control 10002 of the Grid page).
std::optional<OptionRangeError> CheckGridValues(const OptionGridValues& values);
// The column-options decimals must be 0..8 (control 10001 of dialog 985).
std::optional<OptionRangeError> CheckColumnOptionDecimals(int32_t decimals);

// ---- File and folder page (support-file entries)
struct OptionFolderValues {
  std::wstring formatFolder;     // entry 3
  std::wstring supportFolder;    // entry 1
  std::wstring defaultFile;      // entry 6
  std::wstring drawSampleFile;   // entry 18
  std::wstring vectorIndexFile;  // entry 11
  std::wstring vectorDataFile;   // entry 12
  std::wstring systemFile;       // entry 15
};
// The page's seven entries, in the order the sheet applies the files after the folder.
struct OptionFolderEntry {
  CSupportFilePathParam::PathID id;
  std::wstring OptionFolderValues::*value;
};
const std::vector<OptionFolderEntry>& OptionFolderEntries();
OptionFolderValues FolderValuesOf(const CSupportFilePath& paths);

// When the path of the entry differs from path ignoring case, sets it, marks the entry
// edited and answers true; false (nothing changed) otherwise.
bool UpdateSupportFilePath(CSupportFilePath& paths, CSupportFilePathParam::PathID id, const std::wstring& path);

// The format-folder history: at most eight folders, newest first, the default format folder
// kept while older folders drop out.
inline constexpr size_t kFolderHistorySize = 8;
// Whether two texts name the same folder: the same text, or both existing and the same folder.
bool IsSameHistoryFolder(const std::wstring& a, const std::wstring& b);
// Adds a folder: one already listed moves to the top; otherwise, with more than seven
// entries, the eighth goes (the seventh when the eighth is the default folder) and the folder
// is inserted at the top, or appended when atTop is false (an appended folder already listed
// stays where it is). Returns the folder's position. An empty folder is not added (-1).
int32_t AddFolderToHistory(std::vector<std::wstring>& list, const std::wstring& folder,
                           const std::wstring& defaultFolder, bool atTop = true);
// The list the page opens with: the stored history in order, then the default folder, then
// the current folder at the top.
std::vector<std::wstring> OpeningFolderList(const std::vector<std::wstring>& stored,
                                            const std::wstring& defaultFolder, const std::wstring& currentFolder);
// What is stored as "FormFolderHistory": the non-empty entries in list order.
std::vector<std::wstring> StoredFolderHistory(const std::vector<std::wstring>& list);

// Opens a folder in the desktop's file manager (by argument vector, never a shell line);
// nothing for an empty text. False with error set when the opener can't be started.
bool OpenFolderInFileManager(const std::wstring& folder, std::wstring* error = nullptr);

// ---- every dialog's stored data: "Software\<root>\DialogData"
enum class DialogDataReset { Done, Failed };
// Empties every sub-key of the dialog-data key; Failed when the key can't be opened or has
// no sub-keys.
DialogDataReset ClearAllDialogData(const std::wstring& dialogDataKey);
// Writes "Save Confirm" (a 32-bit number: 1 when warnings are shown) into every sub-key of
// the dialog-data key; false when the key can't be opened.
bool WriteSaveConfirmToAllDialogs(const std::wstring& dialogDataKey, bool displayWarning);

// ---- the whole sheet
struct OptionSheetValues {
  OptionSystemValues system;
  OptionGridValues grid;
  OptionFolderValues folder;
};
// What the sheet shows: the settings and the current support paths.
OptionSheetValues LoadOptionSheetValues(const LayouterSettings& settings, const CSupportFilePath& paths);
// OK: the settings take the pages' values; "Grid color gray text" follows the read-only switch
// (systemGrey when on, RGB(16,16,192) when off); the format folder, when it names another
// folder than entry 3, becomes entry 3 and formatFolderChanged runs; the other entries are set
// where their text differs ignoring case.
void ApplyOptionSheetValues(const OptionSheetValues& values, LayouterSettings& settings, CSupportFilePath& paths,
                            uint32_t systemGrey, const std::function<void()>& formatFolderChanged);

}  // namespace dw::layouter
