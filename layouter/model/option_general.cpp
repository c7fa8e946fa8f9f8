// The options sheet's values and rules without the toolkit: pages, initial values, range checks.
#include "layouter/model/option_general.h"

#include <cwctype>
#include <filesystem>
#include <span>
#include <system_error>

#include "base/files/path_text.h"
#include "base/registry/reg_value.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/option_sheet_strings.h"
#include "platform/registry/registry.h"
#include "platform/shell/shell.h"

namespace dw::layouter {

namespace reg = platform::registry;
namespace fs = std::filesystem;

namespace {

// Lengths are compared first, so the loop can index both texts with one counter. Characters are
// folded one by one with towlower, which follows the C locale in force; a spelling that changes
// length with its case does not match.
bool SameTextIgnoringCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) return false;
  }
  return true;
}

// The dialog-data key opened for writing, closed with the scope.
class COptionDialogDataKey {
 public:
  // An empty path is refused before the open, because an empty sub-key name stands for the parent
  // key in the Windows registry. On any failure the handle is set back to null, so get() is the
  // callers' success test and the destructor has nothing to close.
  explicit COptionDialogDataKey(const std::wstring& path) {
    if (path.empty() || reg::OpenKey(HKEY_CURRENT_USER, path, reg::kAllAccess, m_key) != reg::Status::Ok) m_key = nullptr;
  }
  ~COptionDialogDataKey() {
    if (m_key) reg::CloseKey(m_key);
  }
  // Copying is barred because two copies would each close the same handle.
  COptionDialogDataKey(const COptionDialogDataKey&) = delete;
  COptionDialogDataKey& operator=(const COptionDialogDataKey&) = delete;
  HKEY get() const { return m_key; }

 private:
  HKEY m_key = nullptr;
};

}  // namespace

// Assigning a fresh object takes the initial values from the member initialisers in the header, so
// a field added there is restored without a change here.
void RestoreSystemValues(OptionSystemValues& values) {
  const int32_t language = values.languageChoice;
  values = OptionSystemValues{};
  values.languageChoice = language;
}

// A stored height of -9 with a typed 12 becomes -12, and a stored 9 becomes 12. A height of 0
// counts as positive.
void OptionGridValues::TakeSize(int32_t size) { font.height = font.height < 0 ? -size : size; }

OptionGridValues InitialGridValues(const GridFontChoice& font) {
  OptionGridValues values;
  values.font = font;
  return values;
}

std::wstring OptionRangeError::Message() const {
  return FormatLayouterStrings(IDS_OPT_INTEGER_RANGE, {std::to_wstring(low), std::to_wstring(high)});
}

// Both limits are accepted: 15 passes, 16 comes back as control 10001 with the range 0 to 15. An
// empty result means the value is accepted.
std::optional<OptionRangeError> CheckSystemValues(const OptionSystemValues& values) {
  if (values.mruCount < 0 || values.mruCount > 15) return OptionRangeError{10001, 0, 15};
  return std::nullopt;
}

std::optional<OptionRangeError> CheckGridValues(const OptionGridValues& values) {
  if (values.decimals < 0 || values.decimals > 12) return OptionRangeError{10002, 0, 12};
  return std::nullopt;
}

std::optional<OptionRangeError> CheckColumnOptionDecimals(int32_t decimals) {
  if (decimals < 0 || decimals > 8) return OptionRangeError{10001, 0, 8};
  return std::nullopt;
}

// Each row pairs a path id with a pointer to the member that holds its text, so loading and
// applying share one table. The format folder must stay first: ApplyOptionSheetValues handles it
// separately and skips exactly one row.
const std::vector<OptionFolderEntry>& OptionFolderEntries() {
  using P = CSupportFilePathParam;
  static const std::vector<OptionFolderEntry> entries = {
      {P::PATH_JUDANFORMAT_FOLDER, &OptionFolderValues::formatFolder},
      {P::PATH_SUPPORT_FOLDER, &OptionFolderValues::supportFolder},
      {P::PATH_DEFAULT_FILE, &OptionFolderValues::defaultFile},
      {P::PATH_DRAWSAMPLE_FILE, &OptionFolderValues::drawSampleFile},
      {P::PATH_VECTORINDEX_FILE, &OptionFolderValues::vectorIndexFile},
      {P::PATH_VECTORDATA_FILE, &OptionFolderValues::vectorDataFile},
      {P::PATH_HXSYS_FILE, &OptionFolderValues::systemFile},
  };
  return entries;
}

OptionFolderValues FolderValuesOf(const CSupportFilePath& paths) {
  OptionFolderValues values;
  for (const OptionFolderEntry& entry : OptionFolderEntries()) values.*entry.value = paths.GetSupportFilePath(entry.id);
  return values;
}

// Answers false for an entry that does not exist too. A path that differs only in case, such as
// C:\Data against c:\data, keeps its old spelling and is not marked edited.
bool UpdateSupportFilePath(CSupportFilePath& paths, CSupportFilePathParam::PathID id, const std::wstring& path) {
  CSupportFilePathParam* row = paths.GetSupportFilePathParam(id);
  if (!row || SameTextIgnoringCase(row->GetPathStr(), path)) return false;
  row->SetPathStr(path);
  row->SetEditFlg(true);
  return true;
}

// Equal texts match without touching the disk, so a folder that no longer exists still equals
// itself, and two empty texts are the same. Otherwise the file system decides, which lets two
// spellings of one existing folder match. Errors go to the error code and count as "not the same".
bool IsSameHistoryFolder(const std::wstring& a, const std::wstring& b) {
  if (a == b) return true;
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  return fs::is_directory(PathFromText(a), ec) && fs::is_directory(PathFromText(b), ec) &&
         fs::equivalent(PathFromText(a), PathFromText(b), ec);
}

int32_t AddFolderToHistory(std::vector<std::wstring>& list, const std::wstring& folder,
                           const std::wstring& defaultFolder, bool atTop) {
  if (folder.empty()) return -1;
  // Looking for a duplicate comes before trimming, so adding a listed folder never pushes another
  // one out.
  for (size_t i = 0; i < list.size(); ++i) {
    if (!IsSameHistoryFolder(list[i], folder)) continue;
    if (!atTop) return static_cast<int32_t>(i);
    // The copy is needed because erase destroys the element. The spelling already in the list is
    // the one that moves up, not the one passed in.
    const std::wstring listed = list[i];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    list.insert(list.begin(), listed);
    return 0;
  }
  // Room is made before the insertion. With eight entries index 7 goes, or index 6 when index 7 is
  // the default folder, leaving seven plus the new one.
  if (list.size() > kFolderHistorySize - 1) {
    // The default folder never drops out: the entry before it goes in its place.
    const size_t last = kFolderHistorySize - 1;
    const bool lastIsDefault = IsSameHistoryFolder(list[last], defaultFolder);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(lastIsDefault ? last - 1 : last));
  }
  if (atTop) {
    list.insert(list.begin(), folder);
    return 0;
  }
  list.push_back(folder);
  return static_cast<int32_t>(list.size()) - 1;
}

std::vector<std::wstring> OpeningFolderList(const std::vector<std::wstring>& stored, const std::wstring& defaultFolder,
                                            const std::wstring& currentFolder) {
  std::vector<std::wstring> list;
  // Appending keeps the stored order and drops empty and repeated entries on the way.
  for (const std::wstring& folder : stored) AddFolderToHistory(list, folder, defaultFolder, false);
  AddFolderToHistory(list, defaultFolder, defaultFolder, false);
  // The current folder comes last so that it ends on top and the default, now listed, is spared.
  // With stored f1 to f8 and both others new, the default replaces f8, then f7 gives way: current,
  // f1 to f6, default.
  AddFolderToHistory(list, currentFolder, defaultFolder, true);
  return list;
}

std::vector<std::wstring> StoredFolderHistory(const std::vector<std::wstring>& list) {
  std::vector<std::wstring> stored;
  for (const std::wstring& folder : list) {
    if (!folder.empty()) stored.push_back(folder);
  }
  return stored;
}

bool OpenFolderInFileManager(const std::wstring& folder, std::wstring* error) {
  // An empty text counts as success and leaves the error text untouched.
  if (folder.empty()) return true;
  return platform::shell::OpenDocument(PathFromText(folder), error);
}

DialogDataReset ClearAllDialogData(const std::wstring& dialogDataKey) {
  COptionDialogDataKey key(dialogDataKey);
  std::vector<std::wstring> names;
  if (!key.get() || !zun_enum_regsubkey(key.get(), names) || names.empty()) return DialogDataReset::Failed;
  // The names were collected beforehand, so clearing does not disturb a running enumeration.
  for (const std::wstring& name : names) zun_clear_regkey(key.get(), name.c_str(), nullptr);
  return DialogDataReset::Done;
}

// Unlike ClearAllDialogData, having no sub-keys is a success here, since there is nothing to
// write.
bool WriteSaveConfirmToAllDialogs(const std::wstring& dialogDataKey, bool displayWarning) {
  COptionDialogDataKey key(dialogDataKey);
  std::vector<std::wstring> names;
  if (!key.get() || !zun_enum_regsubkey(key.get(), names)) return false;
  const std::wstring valueName = LoadLayouterString(IDS_OPT_SAVE_CONFIRM_VALUE);
  bool written = true;
  for (const std::wstring& name : names) {
    HKEY dialog = nullptr;
    // A sub-key that can't be opened makes the answer false, but the remaining ones are still
    // written.
    if (reg::OpenKey(key.get(), name, reg::kAllAccess, dialog) != reg::Status::Ok) {
      written = false;
      continue;
    }
    // The write stands left of the && so that it runs even after an earlier failure; swapped, one
    // failure would skip all later writes.
    written = zun_write_reg_int(dialog, valueName.c_str(), displayWarning ? 1 : 0) && written;
    reg::CloseKey(dialog);
  }
  return written;
}

// The counterpart of ApplyOptionSheetValues: a setting shown on a page has to be copied in both.
// The language id and the grey text colour are not loaded, as applying derives them from the
// language choice and the grey switch.
OptionSheetValues LoadOptionSheetValues(const LayouterSettings& settings, const CSupportFilePath& paths) {
  OptionSheetValues values;
  OptionSystemValues& s = values.system;
  s.autoOpen = settings.autoOpen;
  s.createBackup = settings.createBackup;
  s.mruCount = settings.mruSize;
  s.tabTooltips = settings.tabTooltips;
  s.activateLastTab = settings.activateLastTab;
  s.activateContextTab = settings.activateContextTab;
  s.saveDialogPos = settings.saveDialogPos;
  s.displayWarning = settings.displayWarning;
  s.useGdiPlus = settings.useGdiPlus;
  s.languageChoice = settings.languageChoice;
  OptionGridValues& g = values.grid;
  g.font = {settings.gridFontName, settings.gridFontCharset, settings.gridFontSize, settings.gridFontWeight};
  g.textColour = settings.gridColours.text;
  g.backColour = settings.gridColours.background;
  g.decimals = settings.gridDecimals;
  g.cellMoveMode = settings.cellMoveMode;
  // These three settings are numbers, and anything but 0 is on. A stored 5 is therefore shown as
  // on and becomes 1 when applied.
  g.autoColumnWidth = settings.autoColumnWidth != 0;
  g.systemGrayText = settings.systemGrayText != 0;
  g.autoMoveCursor = settings.autoMoveCursor != 0;
  values.folder = FolderValuesOf(paths);
  return values;
}

void ApplyOptionSheetValues(const OptionSheetValues& values, LayouterSettings& settings, CSupportFilePath& paths,
                            uint32_t systemGrey, const std::function<void()>& formatFolderChanged) {
  const OptionSystemValues& s = values.system;
  settings.autoOpen = s.autoOpen;
  settings.createBackup = s.createBackup;
  settings.mruSize = s.mruCount;
  settings.tabTooltips = s.tabTooltips;
  settings.activateLastTab = s.activateLastTab;
  settings.activateContextTab = s.activateContextTab;
  settings.saveDialogPos = s.saveDialogPos;
  settings.displayWarning = s.displayWarning;
  settings.useGdiPlus = s.useGdiPlus;
  // The hidden list hands the choice back as it came: position 1 Japanese, 2 English, 0 automatic.
  settings.languageChoice = s.languageChoice;
  settings.languageId = s.languageChoice == 1 ? kLanguageJapanese : s.languageChoice == 2 ? kLanguageEnglish : 0;
  const OptionGridValues& g = values.grid;
  settings.gridColours.text = g.textColour;
  settings.gridColours.background = g.backColour;
  // A Windows LOGFONT face name holds 31 characters and a terminating null; a longer name is cut.
  settings.gridFontName = g.font.face.substr(0, 31);
  settings.gridFontCharset = g.font.charset;
  settings.gridFontSize = g.font.height;
  settings.gridFontWeight = g.font.weight;
  settings.gridDecimals = g.decimals;
  settings.cellMoveMode = g.cellMoveMode;
  settings.autoColumnWidth = g.autoColumnWidth ? 1 : 0;
  settings.systemGrayText = g.systemGrayText ? 1 : 0;
  settings.autoMoveCursor = g.autoMoveCursor ? 1 : 0;
  // The colour has its red in the lowest byte: 0x10 red, 0x10 green, 0xC0 blue.
  settings.gridColours.grayText = g.systemGrayText ? systemGrey : 0xC01010;  // RGB(16, 16, 192)

  const OptionFolderValues& f = values.folder;
  const std::wstring current = paths.GetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER);
  // Folders are compared by identity, not by text, so another spelling of the current folder
  // neither replaces the entry nor runs the callback.
  if (!IsSameHistoryFolder(f.formatFolder, current)) {
    paths.SetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER, f.formatFolder);
    if (CSupportFilePathParam* row = paths.GetSupportFilePathParam(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER))
      row->SetEditFlg(true);
    // The callback may be empty. It runs once the new path is set and marked, but before the other
    // entries are updated.
    if (formatFolderChanged) formatFolderChanged();
  }
  // The format folder's row is skipped because it was settled above; included here, a mere
  // respelling would be stored after all, without the callback.
  for (const OptionFolderEntry& entry : std::span(OptionFolderEntries()).subspan(1))
    UpdateSupportFilePath(paths, entry.id, values.folder.*entry.value);
}

}  // namespace dw::layouter
