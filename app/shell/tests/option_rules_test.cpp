// The Preferences sheet's rules: the range checks of the File Read/Save values, what OK applies
// (support set, grid editors, timer 2), the restore values, and the immediate buttons that
// clear stored layouts whatever the sheet's outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/model/command_line.h"
#include "app/shell/model/option_rules.h"
#include "base/app/user_interface.h"
#include "base/registry/reg_value.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"

namespace reg = dw::platform::registry;
using namespace dw::shell;
using P = CSupportFilePathParam;

namespace {

// Runs the Preferences rules against a registry in a scratch configuration home, with a recording
// target in place of the main frame and a scripted user interface in place of message boxes. The
// apply tests share one path: OptionSettings builds the stored state, LoadOptionValues copies it
// into sheet values, a test changes some of them, and ApplyOptionValues writes them back and
// notifies the target. The button tests plant registry values first and then look for what is
// left. A ScopedConfigHome has to exist before the first registry write, so those tests create it
// at their start.
const std::wstring kOptionKeyPath = AppKeyPath(L"19.0.5");

// Plays both the target and its timer: AutoSaveTimer returns the object itself, so document, frame
// and timer calls land in one list and their relative order can be compared.
class CFakeOptionTarget : public IOptionApplyTarget, public IAutoSaveTimerPort {
 public:
  bool document = true;
  std::vector<std::wstring> calls;
  bool HasDocument() const override { return document; }
  void SendFormatFolderChanged(const std::wstring& oldFolder, const std::wstring& newFolder) override {
    calls.push_back(L"0x538 " + oldFolder + L" -> " + newFolder);
  }
  void SetGridMoveDirection(int32_t direction) override { calls.push_back(L"direction " + std::to_wstring(direction)); }
  void UpdateFrameSettings(const CHxSettings&) override { calls.push_back(L"frame"); }
  IAutoSaveTimerPort& AutoSaveTimer() override { return *this; }
  void Start(int32_t ms) override { calls.push_back(L"start " + std::to_wstring(ms)); }
  void Stop() override { calls.push_back(L"stop"); }
};

// Gives a known old folder with the edit mark down. SetSupportFilePath raises that mark, so
// ClearEditFlg must come last; otherwise a set nobody edited would count as edited when applied.
CHxSettings OptionSettings() {
  CHxSettings s;
  s.SetAppKeyPath(kOptionKeyPath);
  s.m_supportFiles.SetDefault();
  s.m_supportFiles.SetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER, L"/old/format");
  s.m_supportFiles.ClearEditFlg();
  return s;
}

bool KeyExists(const std::wstring& path) {
  HKEY key = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, path, reg::kRead, key) != reg::Status::Ok) return false;
  std::vector<std::wstring> names;
  reg::CloseKey(key);
  return true;
}

// Returns void because ASSERT_EQ can only be used in such a function. A failed assertion leaves
// just this helper, and the calling test goes on.
void WriteValue(const std::wstring& path, const wchar_t* name) {
  HKEY key = nullptr;
  ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, path, reg::kAllAccess, key), reg::Status::Ok);
  zun_write_reg_int(key, name, 7);
  reg::CloseKey(key);
}

// A missing key and a missing value both give false, so this alone can't tell whether a reset
// removed the key or only emptied it; KeyExists answers that.
bool ValueExists(const std::wstring& path, const wchar_t* name) {
  HKEY key = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, path, reg::kRead, key) != reg::Status::Ok) return false;
  int32_t v = 0;
  const bool found = zun_get_reg_int2(key, name, v);
  reg::CloseKey(key);
  return found;
}

TEST(OptionValues, RangeChecksOfTheFileReadSaveValues) {
  struct Case {
    int32_t autoSave, interval, mru;
    std::optional<OptionRangeError> expected;
  };
  // The interval limits of 1 to 480 count only while auto save is on, the MRU limits of 0 to 15 in
  // both states. Just one error is returned, even when both values are out of range.
  const Case cases[] = {
      {0, 0, 8, std::nullopt},                          // interval 0 with auto save off
      {1, 0, 8, OptionRangeError{10000, 1, 480}},       // refused once auto save is on
      {1, 480, 8, std::nullopt},
      {1, 481, 8, OptionRangeError{10000, 1, 480}},
      {0, 0, 16, OptionRangeError{10001, 0, 15}},       // MRU 16 refused either way
      {1, 15, 16, OptionRangeError{10001, 0, 15}},
      {1, 15, 0, std::nullopt},
      {1, 0, 16, OptionRangeError{10000, 1, 480}},      // the interval is checked first
  };
  for (const Case& c : cases) {
    OptionOpenSaveValues v;
    v.autoSave = c.autoSave;
    v.interval = c.interval;
    v.mruCount = c.mru;
    EXPECT_EQ(CheckOpenSaveValues(v), c.expected) << c.autoSave << " " << c.interval << " " << c.mru;
  }

  dw::test::CEnglishScope english;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  OptionOpenSaveValues v;
  // Only the interval is changed: auto save is already on in a fresh value set, or 0 would be
  // accepted.
  v.interval = 0;
  // True means that an error was found and shown, not that the values are valid.
  ASSERT_TRUE(ValidateOpenSaveValues(v));
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Enter an integer from 1 to 480.");
  EXPECT_EQ(ui.shownMessages[0].caption, L"Input error");
  EXPECT_EQ(ui.shownMessages[0].icon, dw::MsgIcon::Warning);
}

TEST(OptionValues, RestoreKeepsTheLanguageAndTheAutoSaveFileName) {
  COptionValues v;
  // Each value that restoring should change starts away from its default, so a forgotten member
  // shows up in the comparison. The trailing 2 is the language and has to stay.
  v.general = {1, 0, 0, 0, 0, 1, 0, 0, 2};
  v.openSave = {0, 99, 0, 1, L"/tmp/auto.hxx", 0, 1, 3};
  v.grid = {0, 0, 0, 0, 1, 9, 1};
  RestoreGeneralValues(v.general);
  RestoreOpenSaveValues(v.openSave);
  RestoreGridValues(v.grid);
  EXPECT_EQ(v.general, (OptionGeneralValues{0, 1, 1, 1, 1, 0, 1, 1, 2}));
  EXPECT_EQ(v.openSave, (OptionOpenSaveValues{1, 15, 1, 0, L"/tmp/auto.hxx", 1, 0, 8}));
  EXPECT_EQ(v.grid, OptionGridValues{});
}

TEST(OptionApply, TimerTwoFollowsAutoSaveAndItsInterval) {
  struct Case {
    bool wasOn;
    int32_t oldInterval;
    bool nowOn;
    int32_t newInterval;
    std::vector<std::wstring> calls;
  };
  // The interval is in minutes and the timer takes milliseconds: 20 * 60 * 1000 = 1200000.
  // Starting is preceded by a stop even if auto save was off before. A new interval with auto save
  // off touches no timer.
  const Case cases[] = {
      {true, 15, true, 15, {}},                         // unchanged: the timer runs on
      {true, 15, true, 20, {L"stop", L"start 1200000"}},  // another interval: restarted
      {true, 15, false, 15, {L"stop"}},
      {false, 15, true, 15, {L"stop", L"start 900000"}},
      {false, 15, false, 30, {}},
  };
  dw::test::ScopedConfigHome home;
  for (const Case& c : cases) {
    CHxSettings s = OptionSettings();
    s.m_bAutoSave = c.wasOn;
    s.m_nAutoSaveInterval = c.oldInterval;
    // Loading first makes the sheet values equal to the settings, so only the two members set
    // below can cause timer calls.
    COptionValues v = LoadOptionValues(s);
    v.openSave.autoSave = c.nowOn;
    v.openSave.interval = c.newInterval;
    CFakeOptionTarget target;
    ApplyOptionValues(s, v, s.m_supportFiles, target);
    std::vector<std::wstring> timerCalls;
    for (const auto& call : target.calls) {
      // The frame is updated on each apply, changed values or not, so that call is left out of the
      // timer comparison.
      if (call != L"frame") timerCalls.push_back(call);
    }
    EXPECT_EQ(timerCalls, c.calls) << c.wasOn << c.nowOn << c.newInterval;
    // The interval is stored even when the timer isn't started, as in the last case with 30.
    EXPECT_EQ(s.m_nAutoSaveInterval, c.newInterval);
  }
}

TEST(OptionApply, WritesTheFileValuesAtOnceAndTheRestToTheSettings) {
  dw::test::ScopedConfigHome home;
  CHxSettings s = OptionSettings();
  COptionValues v = LoadOptionValues(s);
  v.general.useGdiPlus = 0;
  v.general.viewSynchro = 0;
  v.grid.gridDecimal = 0;
  v.grid.linkRoute = 0;
  v.openSave.mruCount = 4;
  v.openSave.autoOpen = 1;
  v.openSave.autoSaveFileName = L"/tmp/auto.hxx";
  v.rememberLastFolder = 0;
  CFakeOptionTarget target;
  ApplyOptionValues(s, v, s.m_supportFiles, target);
  EXPECT_FALSE(s.m_bUseGdiPlus);
  EXPECT_FALSE(s.m_bViewSynchro);
  EXPECT_FALSE(s.m_bLinkRoute);
  EXPECT_EQ(s.m_nGridDecimal, 1);  // clamped
  EXPECT_FALSE(s.m_supportFiles.IsRememberLastFolder());
  EXPECT_EQ(target.calls, std::vector<std::wstring>{L"frame"});  // nothing else changed

  // The setters wrote their values; the next start reads them back.
  CHxSettings again;
  // A second settings object on the same key sees only what reached the registry, not what the
  // first one holds in memory.
  again.SetAppKeyPath(kOptionKeyPath);
  again.LoadSettings();
  EXPECT_EQ(again.m_nMruListNum, 4);
  EXPECT_TRUE(again.m_bAutoOpen);
  HKEY key = nullptr;
  ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, kOptionKeyPath + L"\\Settings", reg::kRead, key), reg::Status::Ok);
  EXPECT_EQ(zun_get_reg_string(key, L"Auto Save Filename", L""), L"/tmp/auto.hxx");
  reg::CloseKey(key);
}

TEST(OptionApply, EditedSupportSetAndCellMoveReachTheOpenDocument) {
  dw::test::ScopedConfigHome home;
  for (bool document : {true, false}) {
    CHxSettings s = OptionSettings();
    COptionValues v = LoadOptionValues(s);
    v.grid.cellMoveMode = 1;
    // The edit goes into a copy because ApplyOptionValues needs the old folder, still in the
    // settings, to report the change from old to new.
    CSupportFilePath edited(s.m_supportFiles);
    edited.SetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER, L"/new/format");
    CFakeOptionTarget target;
    target.document = document;
    ApplyOptionValues(s, v, edited, target);
    EXPECT_EQ(s.m_supportFiles.GetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER), L"/new/format");
    EXPECT_EQ(s.m_nCellMoveMode, 1);
    // Without a document the settings still change, but the folder and direction calls are left
    // out. With one, the frame is updated last.
    const std::vector<std::wstring> expected =
        document ? std::vector<std::wstring>{L"0x538 /old/format -> /new/format", L"direction 3", L"frame"}
                 : std::vector<std::wstring>{L"frame"};
    EXPECT_EQ(target.calls, expected);
  }

  // An unedited set is not taken over, even when it differs.
  CHxSettings s = OptionSettings();
  CSupportFilePath unedited(s.m_supportFiles);
  unedited.SetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER, L"/other");
  // Lowers the mark that the line above raised; the differing path alone must not be enough.
  unedited.ClearEditFlg();
  CFakeOptionTarget target;
  ApplyOptionValues(s, LoadOptionValues(s), unedited, target);
  EXPECT_EQ(s.m_supportFiles.GetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER), L"/old/format");
}

TEST(OptionButtons, ResetDialogLayoutsOnlyOnYesAndReportsAMissingKey) {
  dw::test::ScopedConfigHome home;
  dw::test::CEnglishScope english;
  const std::wstring data = kOptionKeyPath + L"\\DialogData";
  WriteValue(data + L"\\CDlgOption", L"column width 0");
  WriteValue(data + L"\\ZUSheetOption", L"x");

  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // The scripted answer stands for the person's click. On No the function returns false and the
  // stored values stay.
  ui.messageAnswers = {dw::MsgResult::No};
  EXPECT_FALSE(ResetDialogLayouts(kOptionKeyPath));
  EXPECT_TRUE(ValueExists(data + L"\\CDlgOption", L"column width 0"));

  ui.messageAnswers = {dw::MsgResult::Yes};
  EXPECT_TRUE(ResetDialogLayouts(kOptionKeyPath));
  EXPECT_FALSE(ValueExists(data + L"\\CDlgOption", L"column width 0"));
  // Both dialogs' values are gone, so the reset covers the whole DialogData branch and not one
  // dialog.
  EXPECT_FALSE(ValueExists(data + L"\\ZUSheetOption", L"x"));
  EXPECT_EQ(ui.shownMessages.back().text, L"All dialog information was initialized.");
  EXPECT_EQ(ui.shownMessages.back().caption, L"Result");

  ui.messageAnswers = {dw::MsgResult::Yes};
  // The person agreed, but there is no DialogData below this path, so false here means failure,
  // not refusal, and an error box is shown.
  EXPECT_FALSE(ResetDialogLayouts(kOptionKeyPath + L"\\missing"));
  EXPECT_EQ(ui.shownMessages.back().text, L"Failed to initialize dialog information.");
  EXPECT_EQ(ui.shownMessages.back().icon, dw::MsgIcon::Error);
}

TEST(OptionButtons, ResetGridLayoutsClearsEveryGridKind) {
  dw::test::ScopedConfigHome home;
  const std::wstring views = kOptionKeyPath + L"\\Grid Settings\\Grid View\\";
  // The first and last of the eighteen views, and kinds beyond them (pipe-section views).
  for (int32_t id : {2600, 2617, 3244, 3316, 3320}) WriteValue(views + std::to_wstring(id) + L"\\size", L"column width 0");
  // Lies beside the size key of the same view, to show that the reset clears widths without
  // reaching its neighbour.
  WriteValue(views + L"2600\\Column Settings", L"Item Num");
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  ResetGridLayouts(kOptionKeyPath);
  for (int32_t id : {2600, 2617, 3244, 3316, 3320}) {
    EXPECT_FALSE(ValueExists(views + std::to_wstring(id) + L"\\size", L"column width 0")) << id;
  }
  EXPECT_TRUE(ValueExists(views + L"2600\\Column Settings", L"Item Num"));  // the column choice stays
  // One information box is all that appears; unlike the dialog reset, no question comes first.
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].icon, dw::MsgIcon::Information);
  // The view's own key has to survive, because the column choice is stored below it.
  EXPECT_TRUE(KeyExists(views + L"2600"));
}

TEST(OptionButtons, ResetGridColumnSettingsRefillsEveryKindWithItsDefaults) {
  CGridColumnSettingMap map;
  map.emplace(2610, std::make_unique<CGridColumnSetting>(2610, std::vector<_COLATTRIBUTE>(2)));
  // 9999 is no known grid kind. It must vanish, which shows that the map is replaced and not
  // merely topped up.
  map.emplace(9999, std::make_unique<CGridColumnSetting>(9999, std::vector<_COLATTRIBUTE>(1)));
  ResetGridColumnSettings(map);
  ASSERT_EQ(map.size(), GridKinds().size());
  EXPECT_FALSE(map.count(9999));
  for (const GridKind& kind : GridKinds()) {
    // The sizes already match, so finding each kind here leaves no room for a foreign entry; at()
    // throws if a kind is missing.
    EXPECT_EQ(map.at(kind.gridId)->GetColumns(), DefaultColumnTable(kind.gridId)) << kind.gridId;
  }
}

}  // namespace
