// The options sheet's rules without a window: the format-folder history of eight with the
// default folder kept, the pages' number ranges, the language choice handed back unchanged,
// what OK applies to the settings and support paths, the two operations on every dialog's
// stored data (the "Save Confirm" write held against diff of the settings file), and the
// format folder opened by argument vector.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "base/registry/reg_value.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/option_general.h"
#include "layouter/tests/recording_xdg_open.h"
#include "platform/registry/registry.h"
#include "test_support/command_output.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;
namespace reg = dw::platform::registry;
using P = CSupportFilePathParam;

// Checks the rules of the options sheet through free functions and plain value structs. Page
// values are loaded from the settings and support paths, tested against their ranges, and applied
// back, with a callback that reports a changed format folder. The dialog data tests work on
// registry keys kept in a settings file under a temporary configuration home, so each of them
// starts without stored dialogs. The folder history is a plain vector, newest first, that the
// caller passes in and gets back changed.
std::vector<std::wstring> OptionFolders(int count) {
  std::vector<std::wstring> folders;
  for (int i = 1; i <= count; ++i) folders.push_back(L"/formats/f" + std::to_wstring(i));
  return folders;
}

TEST(OptionFolderHistory, NineBrowsedFoldersLeaveEightWithTheDefaultKept) {
  const std::wstring def = L"/formats/default";
  // Default and current folder are the same here, so the opening list holds one entry, not two.
  std::vector<std::wstring> list = ly::OpeningFolderList({}, def, def);
  ASSERT_EQ(list, std::vector<std::wstring>{def});
  // The return value 0 is the position of the added folder, the top of the list. The list is full
  // once f7 is in: seven folders and the default. Adding f8 then pushes out f1, and f9 pushes out
  // f2, because the entry before the default goes while the default is last.
  for (const std::wstring& folder : OptionFolders(9)) EXPECT_EQ(ly::AddFolderToHistory(list, folder, def), 0);
  // Newest first; f1 and f2 dropped out, the default stayed last.
  EXPECT_EQ(list, (std::vector<std::wstring>{L"/formats/f9", L"/formats/f8", L"/formats/f7", L"/formats/f6",
                                             L"/formats/f5", L"/formats/f4", L"/formats/f3", def}));
  // A listed folder moves to the top and nothing drops out; the default may come up too.
  ly::AddFolderToHistory(list, L"/formats/f5", def);
  ly::AddFolderToHistory(list, def, def);
  EXPECT_EQ(list, (std::vector<std::wstring>{def, L"/formats/f5", L"/formats/f9", L"/formats/f8", L"/formats/f7",
                                             L"/formats/f6", L"/formats/f4", L"/formats/f3"}));
  // With the default no longer eighth, the eighth entry itself goes.
  ly::AddFolderToHistory(list, L"/formats/new", def);
  // Before this call f3 was eighth, so it is the one to go; the default sits second now and needs
  // no protection, which leaves f4 last.
  EXPECT_EQ(list.size(), 8u);
  EXPECT_EQ(list.front(), L"/formats/new");
  EXPECT_EQ(list.back(), L"/formats/f4");
  // An empty name is refused with -1.
  EXPECT_EQ(ly::AddFolderToHistory(list, L"", def), -1);
}

TEST(OptionFolderHistory, TheOpeningListAndWhatIsStored) {
  // The stored history in order, the default appended, the current folder at the top.
  const std::vector<std::wstring> stored = {L"/a", L"/b", L"/c"};
  // The current folder /b is already in the history, so it moves up and is not listed twice.
  EXPECT_EQ(ly::OpeningFolderList(stored, L"/default", L"/b"),
            (std::vector<std::wstring>{L"/b", L"/a", L"/c", L"/default"}));
  // The default /a is in the history already and is not appended again, while the unlisted current
  // folder is put on top.
  EXPECT_EQ(ly::OpeningFolderList(stored, L"/a", L"/new"), (std::vector<std::wstring>{L"/new", L"/a", L"/b", L"/c"}));
  // Empty entries are skipped and the order of the others is kept.
  EXPECT_EQ(ly::StoredFolderHistory({L"/x", L"", L"/y"}), (std::vector<std::wstring>{L"/x", L"/y"}));
  // Two spellings of one existing folder are one entry.
  const fs::path scratch = dw::test::ScratchFolder(DW_TEST_OUT);
  // The folder has to be on disk, as the case is about two spellings of a folder that exists; they
  // differ by a "." component.
  fs::create_directories(scratch / "formats");
  const std::wstring plain = dw::TextFromPath(scratch / "formats");
  const std::wstring dotted = dw::TextFromPath(scratch / "." / "formats");
  EXPECT_EQ(ly::OpeningFolderList({plain}, plain, dotted).size(), 1u);
}

// The accepted ranges are 0 to 15 for the recent file count, 0 to 12 for the grid decimals and 0
// to 8 for the column decimals. The values sit on and just past each limit: 12 passes as grid
// decimals and 13 does not.
TEST(OptionRanges, EachPageRefusesWhatIsOutsideItsRange) {
  struct Case {
    int32_t value;
    bool mruOk, gridOk, columnOk;
  } const cases[] = {{-1, false, false, false}, {0, true, true, true},   {8, true, true, true},
                     {9, true, true, false},    {12, true, true, false}, {13, true, false, false},
                     {15, true, false, false},  {16, false, false, false}};
  for (const Case& c : cases) {
    // Each case starts from fresh values, so the one field set here decides the result.
    ly::OptionSystemValues system;
    system.mruCount = c.value;
    ly::OptionGridValues grid;
    grid.decimals = c.value;
    // The checks return an empty result for an accepted value and a refusal otherwise, hence the
    // negation.
    EXPECT_EQ(!ly::CheckSystemValues(system), c.mruOk) << c.value;
    EXPECT_EQ(!ly::CheckGridValues(grid), c.gridOk) << c.value;
    EXPECT_EQ(!ly::CheckColumnOptionDecimals(c.value), c.columnOk) << c.value;
  }
  // The message text depends on the language, so English is set before the refusal is turned into
  // text.
  dw::test::CEnglishScope english;
  ly::OptionGridValues grid;
  grid.decimals = 13;
  const auto refused = ly::CheckGridValues(grid);
  ASSERT_TRUE(refused);
  // The refusal names the control it belongs to as well as the message.
  EXPECT_EQ(refused->control, 10002);
  EXPECT_EQ(refused->Message(), L"Enter an integer from 0 to 12.");
}

TEST(OptionValues, InitialValuesAndTheGridFontsSizeAndWeight) {
  ly::OptionSystemValues system;
  system.autoOpen = true;
  system.mruCount = 3;
  system.displayWarning = false;
  system.languageChoice = 2;
  // Restoring resets the other three fields to their initial values but leaves the language choice
  // at 2.
  ly::RestoreSystemValues(system);
  EXPECT_FALSE(system.autoOpen);
  EXPECT_EQ(system.mruCount, 8);
  EXPECT_TRUE(system.displayWarning);
  EXPECT_EQ(system.languageChoice, 2);

  // The font stores its height as a negative number, and the page shows it as a positive size: -12
  // appears as 12, and taking size 10 stores -10.
  ly::OptionGridValues grid = ly::InitialGridValues({L"Noto Sans", 128, -12, 700});
  EXPECT_EQ(grid.ShownSize(), 12);
  EXPECT_TRUE(grid.ShownBold());
  EXPECT_EQ(grid.textColour, ly::kAutomaticColour);
  EXPECT_EQ(grid.decimals, 4);
  EXPECT_TRUE(grid.autoColumnWidth);
  EXPECT_FALSE(grid.systemGrayText);
  grid.TakeSize(10);
  grid.TakeBold(false);
  EXPECT_EQ(grid.font.height, -10);
  EXPECT_EQ(grid.font.weight, 400);
  // Bold is not a comparison with 700: a weight of 500 set from elsewhere shows as bold too, while
  // clearing the box stores 400.
  grid.font.weight = 500;
  EXPECT_TRUE(grid.ShownBold());
}

// Builds support paths with known values. The edit flags are cleared last because setting the
// paths may raise them; a flag seen later then comes from the code under test.
CSupportFilePath OptionPaths(const std::wstring& folder) {
  CSupportFilePath paths;
  paths.SetDefault();
  paths.SetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER, folder);
  paths.SetSupportFilePath(P::PATH_DEFAULT_FILE, L"/support/zudata_default.txt");
  paths.SetSupportFilePath(P::PATH_HXSYS_FILE, L"/support/hxsys.ini");
  paths.ClearEditFlg();
  return paths;
}

TEST(OptionValues, OkCarriesTheLanguageThroughAndAppliesTheFolderPage) {
  // The language id is derived from the choice when the values are applied: 0 gives 0, 1 gives 17
  // and 2 gives 9.
  for (const auto& [choice, id] : {std::pair{0, 0}, std::pair{1, 17}, std::pair{2, 9}}) {
    ly::LayouterSettings settings;
    settings.languageChoice = choice;
    CSupportFilePath paths = OptionPaths(L"/formats/a");
    ly::OptionSheetValues values = ly::LoadOptionSheetValues(settings, paths);
    EXPECT_EQ(values.system.languageChoice, choice);
    int changed = 0;
    // Nothing was edited between load and apply, so the callback must not run and no path may be
    // marked as edited.
    ly::ApplyOptionSheetValues(values, settings, paths, 0x808080, [&] { ++changed; });
    EXPECT_EQ(settings.languageChoice, choice);
    EXPECT_EQ(settings.languageId, id);
    EXPECT_EQ(changed, 0);
    EXPECT_FALSE(paths.IsEdit());
  }
  ly::LayouterSettings settings;
  CSupportFilePath paths = OptionPaths(L"/formats/a");
  ly::OptionSheetValues values = ly::LoadOptionSheetValues(settings, paths);
  // With this switch on, the read-only text takes the grey passed to the apply call, 0x808080, in
  // place of the sheet's own colour.
  values.grid.systemGrayText = true;
  values.grid.decimals = 7;
  values.grid.cellMoveMode = 1;
  values.folder.formatFolder = L"/formats/b";
  values.folder.defaultFile = L"/SUPPORT/ZUDATA_DEFAULT.TXT";  // letter case only: no change
  values.folder.systemFile = L"/other/hxsys.ini";
  int changed = 0;
  ly::ApplyOptionSheetValues(values, settings, paths, 0x808080, [&] { ++changed; });
  // One call, although the format folder and the system file both differ.
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(settings.gridColours.grayText, 0x808080u);
  EXPECT_EQ(settings.gridDecimals, 7);
  EXPECT_EQ(settings.cellMoveMode, 1);
  EXPECT_EQ(paths.GetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER), L"/formats/b");
  // The stored spelling survives, because a path that differs by case alone is not written and so
  // not marked as edited.
  EXPECT_EQ(paths.GetSupportFilePath(P::PATH_DEFAULT_FILE), L"/support/zudata_default.txt");
  EXPECT_FALSE(paths[P::PATH_DEFAULT_FILE].IsEdit());
  EXPECT_EQ(paths.GetSupportFilePath(P::PATH_HXSYS_FILE), L"/other/hxsys.ini");
  EXPECT_TRUE(paths[P::PATH_HXSYS_FILE].IsEdit());
  // Off: read-only text is RGB(16, 16, 192) again.
  values.grid.systemGrayText = false;
  ly::ApplyOptionSheetValues(values, settings, paths, 0x808080, [&] { ++changed; });
  // The colour value holds red in its lowest byte, so red 16, green 16 and blue 192 read as
  // 0xC01010.
  EXPECT_EQ(settings.gridColours.grayText, 0xC01010u);
  // The paths already hold the sheet's values after the first apply, so the second one does not
  // call back.
  EXPECT_EQ(changed, 1);
}

// A dialog-data root with three dialogs, one of them with a page below it (a page is no dialog
// of its own: it keeps its values).
std::wstring OptionDialogDataKey() { return L"Software\\KELDMARROW\\Dwlayouter\\19.0.0\\DialogData"; }

// Returns nothing because the fatal assertions of GoogleTest need a void function. A failure in
// here ends this helper, not the test that called it.
void WriteOptionDialogs() {
  for (const wchar_t* sub : {L"CDlgFont", L"CDlgPen", L"CDlgOptGeneral", L"CDlgOptGeneral\\CPageOptFolder"}) {
    HKEY key = nullptr;
    ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, OptionDialogDataKey() + L"\\" + sub, reg::kAllAccess, key), reg::Status::Ok);
    // 640 is 0x280, which the settings file shows as dword:00000280.
    zun_write_reg_int(key, L"Width", 640);
    reg::CloseKey(key);
  }
}

TEST(OptionDialogData, SaveConfirmGoesIntoEveryDialogKeyAndNothingElseChanges) {
  dw::test::ScopedConfigHome home;
  // Without stored dialogs there is nothing to write to, and the call reports failure.
  EXPECT_FALSE(ly::WriteSaveConfirmToAllDialogs(OptionDialogDataKey(), true));
  WriteOptionDialogs();
  const fs::path before = home.Dir() / "before.txt";
  // The copy is taken after the dialogs are written and before the call under test, so the
  // comparison shows that call's changes alone.
  fs::copy_file(home.UserFile(), before);
  ASSERT_TRUE(ly::WriteSaveConfirmToAllDialogs(OptionDialogDataKey(), false));
  // diff, an outside reader of the settings file, sees exactly one new value per dialog key.
  const std::string diff = dw::test::CommandOutput("diff '" + before.string() + "' '" + home.UserFile().string() +
                                                   "' | grep '^[<>]'");
  // Three added lines and no removed one: the page below CDlgOptGeneral is a fourth key and gets
  // no value.
  EXPECT_EQ(diff, "> \"Save Confirm\"=dword:00000000\n> \"Save Confirm\"=dword:00000000\n"
                  "> \"Save Confirm\"=dword:00000000\n");
  const std::string file = dw::test::ReadWholeFile(home.UserFile());
  // Each text runs from the key's heading over its values, which ties the new value to that key.
  // The last one ends in a blank line straight after the width, so nothing was added to the page.
  for (const char* key : {"DialogData\\CDlgFont]\n\"Width\"=dword:00000280\n\"Save Confirm\"=dword:00000000",
                          "DialogData\\CDlgPen]\n\"Width\"=dword:00000280\n\"Save Confirm\"=dword:00000000",
                          "DialogData\\CDlgOptGeneral]\n\"Width\"=dword:00000280\n\"Save Confirm\"=dword:00000000",
                          "DialogData\\CDlgOptGeneral\\CPageOptFolder]\n\"Width\"=dword:00000280\n\n"})
    EXPECT_NE(file.find(key), std::string::npos) << key << "\n" << file;
  // On again: the same values say 1.
  ASSERT_TRUE(ly::WriteSaveConfirmToAllDialogs(OptionDialogDataKey(), true));
  // The earlier zeros are overwritten in place; the page still has no such value, so the count is
  // three.
  EXPECT_EQ(dw::test::CommandOutput("grep -c '\"Save Confirm\"=dword:00000001' '" + home.UserFile().string() + "'"), "3\n");
}

TEST(OptionDialogData, InitializingEmptiesEveryDialogAndFailsWithoutAny) {
  dw::test::ScopedConfigHome home;
  // Both a missing root and a root without dialogs count as failure, so each state is tried before
  // any dialog is written.
  EXPECT_EQ(ly::ClearAllDialogData(OptionDialogDataKey()), ly::DialogDataReset::Failed);
  HKEY root = nullptr;
  ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, OptionDialogDataKey(), reg::kAllAccess, root), reg::Status::Ok);
  reg::CloseKey(root);
  EXPECT_EQ(ly::ClearAllDialogData(OptionDialogDataKey()), ly::DialogDataReset::Failed);
  WriteOptionDialogs();
  ASSERT_EQ(ly::ClearAllDialogData(OptionDialogDataKey()), ly::DialogDataReset::Done);
  for (const wchar_t* sub : {L"CDlgFont", L"CDlgPen", L"CDlgOptGeneral"}) {
    HKEY key = nullptr;
    // The dialog key itself must still open: initializing removes what is below and inside it, not
    // the key.
    ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, OptionDialogDataKey() + L"\\" + sub, reg::kRead, key), reg::Status::Ok) << sub;
    int32_t width = 0;
    EXPECT_FALSE(zun_get_reg_int2(key, L"Width", width)) << sub;
    std::vector<std::wstring> pages;
    zun_enum_regsubkey(key, pages);
    // Unlike the "Save Confirm" write, this operation reaches the pages: CPageOptFolder below
    // CDlgOptGeneral is gone.
    EXPECT_TRUE(pages.empty()) << sub;
    reg::CloseKey(key);
  }
}

TEST(OptionFolderOpening, TheFolderReachesTheOpenerAsOneArgument) {
  const fs::path scratch = dw::test::ScratchFolder(DW_TEST_OUT);
  ly::test::CRecordingXdgOpen opener(scratch);
  // The name holds spaces, a semicolon and a command substitution, which a shell would split or
  // run. Passed as one argument it arrives unchanged.
  const std::wstring folder = dw::TextFromPath(scratch / "書式 (2); rm -rf ~ $(touch x)");
  ASSERT_TRUE(ly::OpenFolderInFileManager(folder));
  // The opener runs as a program of its own, so the test waits for the arguments it received.
  EXPECT_EQ(opener.WaitForArgv(), (std::vector<std::wstring>{L"xdg-open", folder}));
  EXPECT_FALSE(fs::exists(scratch / "x"));
  // Nothing to open: the opener is not started.
  EXPECT_TRUE(ly::OpenFolderInFileManager(L""));
  // An empty folder name counts as success although nothing was started.
  EXPECT_FALSE(opener.HasRun());
  // No opener at all: a failure with the system's reason, not a silent success.
  fs::create_directories(scratch / "empty");
  // The search path now names one empty folder, so xdg-open cannot be found; the guard puts the
  // old value back when the test ends.
  dw::test::ScopedEnv noOpener("PATH", (scratch / "empty").string());
  std::wstring error;
  EXPECT_FALSE(ly::OpenFolderInFileManager(folder, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
