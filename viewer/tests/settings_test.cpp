// The viewer's start-up rules: command line, installation check, settings at start and exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/registry/reg_value.h"
#include "platform/registry/registry.h"
#include "viewer/model/ravid_settings.h"
#include "viewer/model/ravid_strings.h"
#include "test_support/scoped_env.h"
#include "viewer/tests/viewer_fixture.h"

namespace dw::viewer::test {
namespace {

namespace fs = std::filesystem;
namespace reg = dw::platform::registry;

// Exercises the start-up and exit rules with registry values and a scratch folder as input. A test
// writes values through WriteValue, creates files or folders, calls ReadInstallPaths, LoadSettings
// or SaveSettings, and compares the returned structures, the registry read back through ReadValue
// and the messages gathered by the scripted user interface. Install folders are written under the
// machine root and personal choices under the user root, both below the same profile path. Order
// matters inside a test: a folder has to exist before the call that should find it.
constexpr wchar_t kProfile[] = L"19.0.0N";

// Returns void because ASSERT macros need that. A failed assertion leaves only this helper, and
// the calling test goes on without the value.
void WriteValue(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& text) {
  HKEY key = nullptr;
  ASSERT_EQ(reg::CreateKey(root, path, reg::kAllAccess, key), reg::Status::Ok);
  ASSERT_TRUE(zun_write_reg_string(key, name, text.c_str()));
  reg::CloseKey(key);
}

// Gives false both when the key cannot be opened and when the value is not in it, so an expected
// false does not tell the two apart. The key is closed before returning in either outcome of the
// lookup.
bool ReadValue(HKEY root, const std::wstring& path, const wchar_t* name, std::wstring& text) {
  HKEY key = nullptr;
  if (reg::OpenKey(root, path, reg::kRead, key) != reg::Status::Ok) return false;
  const bool found = zun_get_reg_string2(key, name, text);
  reg::CloseKey(key);
  return found;
}

// Appends the section to the profile's key path, so "Settings" ends in \19.0.0N\Settings. The root
// is not part of the result; the caller passes it separately.
std::wstring Section(const wchar_t* name) { return GetInstallKeyPath(kProfile) + L"\\" + name; }

TEST(RavidCommandLine, QuickCheckSwitchInAnyFormAndTheFileToOpen) {
  struct Case {
    std::vector<std::wstring> args;
    bool quick;
    std::wstring file;
  };
  // The switch counts only as the first argument being exactly "q" in either case after "/" or
  // "-". "/quick" therefore ends up as a file name, and no arguments leave both fields at their
  // defaults.
  const Case cases[] = {
      {{L"/q"}, true, L""},
      {{L"-Q"}, true, L""},
      {{L"/Q", L"a.hxx"}, true, L"a.hxx"},
      {{L"a.hxx"}, false, L"a.hxx"},
      // Only "Q" itself is the switch: a path from the root is the file, also after the switch.
      {{L"/home/user/plan.hxx"}, false, L"/home/user/plan.hxx"},
      {{L"/q", L"/home/user/plan.hxx"}, true, L"/home/user/plan.hxx"},
      {{L"-q", L"/q.hxx"}, true, L"/q.hxx"},
      {{L"/quick"}, false, L"/quick"},
      {{}, false, L""},
  };
  for (const Case& c : cases) {
    // A fresh object for each row, so that a flag or file name from one row cannot satisfy the
    // next.
    CRavidCommandLineInfo info;
    info.Parse(c.args);
    EXPECT_EQ(info.m_bQuickCheck, c.quick) << c.args.size();
    EXPECT_EQ(info.m_strFileName, c.file);
  }
}

TEST(RavidCommandLine, ProfileNameAndKeyPath) {
  // The "N" becomes part of the profile name and so of the key path. The personal data folder
  // further down is named 19.0.0, without it.
  EXPECT_EQ(FileVersionText(L"19.0.0"), L"19.0.0N");
  EXPECT_EQ(FileVersionText(L""), L"");  // no "N" on an empty version
  EXPECT_EQ(GetInstallKeyPath(L"19.0.0N"), L"software\\KELDMARROW\\Ravid\\19.0.0N");
}

TEST(RavidWindowRect, FourNumbersNormalisedOthersIgnored) {
  WindowRect rect;
  // Left 300 lies beyond right 100 and top 200 beyond bottom 50, so both pairs are swapped and the
  // result is 100, 50, 300, 200.
  EXPECT_TRUE(ParseWindowRect(L"300,200,100,50", rect));
  EXPECT_EQ(rect, (WindowRect{100, 50, 300, 200}));
  const WindowRect kept = rect;
  // Three or five numbers are refused before the output is touched: rect still holds the rectangle
  // from the successful parse.
  EXPECT_FALSE(ParseWindowRect(L"1,2,3", rect));
  EXPECT_FALSE(ParseWindowRect(L"1,2,3,4,5", rect));
  EXPECT_EQ(rect, kept);
  EXPECT_EQ(FormatWindowRect(rect), L"100,50,300,200");
}

class RavidInstall : public ViewerTest {};

// The program folder is passed as "bin", but no share folder is made next to it, so neither source
// of install folders is available and the message names the full key.
TEST_F(RavidInstall, NoKeyAndNoSupportSetBesideTheProgramNamesTheKey) {
  InstallFolders folders;
  EXPECT_FALSE(ReadInstallPaths(kProfile, folder / "bin", folders));
  // ASSERT rather than EXPECT, because the lines after it index the first message and would read
  // past an empty list.
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text,
            L"Registry key cannot be found.Please install again.\nHKLM\\software\\KELDMARROW\\Ravid\\19.0.0N");
  EXPECT_EQ(ui.shownMessages[0].caption, L"Information on configuration");
}

TEST_F(RavidInstall, AllThreeFoldersMissingReportsEachInOrder) {
  const std::wstring key = GetInstallKeyPath(kProfile);
  // Both recorded folders are absent on disk. The key itself exists, so the failure is reported
  // per folder and not as a missing key.
  WriteValue(HKEY_LOCAL_MACHINE, key, L"install_path", dw::TextFromPath(folder / "gone-install"));
  WriteValue(HKEY_LOCAL_MACHINE, key, L"userdata_path", dw::TextFromPath(folder / "gone-user"));
  InstallFolders folders;
  EXPECT_FALSE(ReadInstallPaths(kProfile, folder / "bin", folders));
  // One missing folder does not end the check: all three messages come from a single call, in the
  // order install, user, support.
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"Installation folder cannot be found. \nAbort launch.",
                                               L"User folder cannot be found. \nTry the install again.",
                                               L"Support folder cannot be found.Try the install again."}));
  // Nothing written after a failed start: the user's key was never made.
  std::wstring text;
  EXPECT_FALSE(ReadValue(HKEY_CURRENT_USER, Section(L"Settings"), L"Window Rect", text));
}

TEST_F(RavidInstall, KeyFoldersAndTheUsersSupportFolderOverThem) {
  fs::create_directories(folder / "install");
  fs::create_directories(folder / "user" / "support");
  fs::create_directories(folder / "mine");
  const std::wstring key = GetInstallKeyPath(kProfile);
  // The install folder gets no support folder of its own here, so the first answer can only come
  // from below the user data folder.
  WriteValue(HKEY_LOCAL_MACHINE, key, L"install_path", dw::TextFromPath(folder / "install"));
  WriteValue(HKEY_LOCAL_MACHINE, key, L"userdata_path", dw::TextFromPath(folder / "user"));
  InstallFolders folders;
  ASSERT_TRUE(ReadInstallPaths(kProfile, {}, folders));
  EXPECT_EQ(folders.support, dw::TextFromPath(folder / "user" / "support"));
  // The personal value wins over the folder derived from the machine key, although user/support
  // still exists.
  WriteValue(HKEY_CURRENT_USER, Section(L"Support Files"), L"Support Folder", dw::TextFromPath(folder / "mine"));
  ASSERT_TRUE(ReadInstallPaths(kProfile, {}, folders));
  EXPECT_EQ(folders.support, dw::TextFromPath(folder / "mine"));
  EXPECT_TRUE(ui.shownMessages.empty());
}

TEST_F(RavidInstall, AnInstallForAllUsersLeavesEachPersonTheirOwnUserDataFolder) {
  // The install for all users records an empty user data folder: the person's documents folder
  // holds it, and the installed support set stands in until it has one.
  fs::create_directories(folder / "install" / "support");
  const std::wstring key = GetInstallKeyPath(kProfile);
  WriteValue(HKEY_LOCAL_MACHINE, key, L"install_path", dw::TextFromPath(folder / "install"));
  WriteValue(HKEY_LOCAL_MACHINE, key, L"userdata_path", L"");
  // Points the configuration and documents folders into the scratch folder, so the lookup of the
  // person's own folder stays inside the test's files.
  dw::test::ScopedEnv config("XDG_CONFIG_HOME", (folder / "config").c_str());
  dw::test::ScopedEnv documents("XDG_DOCUMENTS_DIR", (folder / "docs").c_str());
  InstallFolders folders;
  ASSERT_TRUE(ReadInstallPaths(kProfile, {}, folders));
  // Nothing exists under docs yet, so the support set comes from the install folder.
  EXPECT_EQ(folders.support, dw::TextFromPath(folder / "install" / "support"));
  const fs::path own = folder / "docs" / "KELDMARROW" / "DRAIN WRIGHT" / "19.0.0";
  fs::create_directories(own / "support");
  // Same arguments and same registry as before; only the disk has changed. The folders are thus
  // looked up anew on each call, and the support folder moves from install to the person's own.
  ASSERT_TRUE(ReadInstallPaths(kProfile, {}, folders));
  EXPECT_EQ(folders.user, dw::TextFromPath(own));
  EXPECT_EQ(folders.support, dw::TextFromPath(own / "support"));
  EXPECT_TRUE(ui.shownMessages.empty());
}

TEST_F(RavidInstall, SupportSetBesideTheProgramStandsInForTheKey) {
  fs::create_directories(folder / "share" / "drainwright" / "support");
  dw::test::ScopedEnv config("XDG_CONFIG_HOME", (folder / "config").c_str());
  dw::test::ScopedEnv documents("XDG_DOCUMENTS_DIR", (folder / "docs").c_str());
  InstallFolders folders;
  // No install key is written in this test. From "bin" the set is found at the sibling path
  // share/drainwright/support, and the install folder is its parent.
  ASSERT_TRUE(ReadInstallPaths(kProfile, folder / "bin", folders));
  EXPECT_EQ(folders.install, dw::TextFromPath(folder / "share" / "drainwright"));
  EXPECT_EQ(folders.support, dw::TextFromPath(folder / "share" / "drainwright" / "support"));
  // Once the main program has filled the person's own folder, its support set (the formats
  // dwlayouter edits and the main program draws with) is the one, as in an installation.
  const fs::path own = folder / "docs" / "KELDMARROW" / "DRAIN WRIGHT" / "19.0.0";
  fs::create_directories(own / "support");
  ASSERT_TRUE(ReadInstallPaths(kProfile, folder / "bin", folders));
  // Only the user and support folders move to the personal set; the install folder stays beside
  // the program.
  EXPECT_EQ(folders.install, dw::TextFromPath(folder / "share" / "drainwright"));
  EXPECT_EQ(folders.user, dw::TextFromPath(own));
  EXPECT_EQ(folders.support, dw::TextFromPath(own / "support"));
  RavidSettings settings;
  // The personal support folder is empty, yet the quick view path is still built from it and no
  // message appears.
  ASSERT_TRUE(LoadSettings(kProfile, folders, dw::TextFromPath(folder / "docs"), settings));
  EXPECT_EQ(settings.quickViewFile, dw::TextFromPath(own / "support" / "zudata_view.hxd"));
  EXPECT_TRUE(ui.shownMessages.empty());
}

TEST_F(RavidInstall, MainProgramMustStandBesideThisOne) {
  EXPECT_FALSE(CheckMainProgram(folder));
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  // Looks only for the folder inside the text, so the rest of the wording may change without
  // breaking this test.
  EXPECT_NE(ui.shownMessages[0].text.find(dw::TextFromPath(folder)), std::wstring::npos);
  // An empty file with the right name is enough: the check looks at presence, not at content.
  dw::test::WriteWholeFile(folder / "DrainWright", "");
  EXPECT_TRUE(CheckMainProgram(folder));
}

// Adds a support set to the common fixture. Inside its tests the local RavidSettings named
// settings hides the fixture member of the same name, which is the scoped configuration home.
class RavidSettingsFile : public ViewerTest {
 protected:
  // Has to run before LoadSettings, since the defaults are expected to be found as files. Each
  // file holds just "x", so these tests depend on names and presence, not on contents. The first
  // two folders returned are both the scratch folder.
  InstallFolders Folders() {
    fs::create_directories(folder / "support");
    for (const char* name : {"index.vp", "data.vp", "zudata_default.txt", "hxsys.ini", "zudata_view.hxd"})
      dw::test::WriteWholeFile(folder / "support" / name, "x");
    return {dw::TextFromPath(folder), dw::TextFromPath(folder), dw::TextFromPath(folder / "support")};
  }
};

TEST_F(RavidSettingsFile, StoredValuesAndTheFallbacksOfFilesThatAreGone) {
  const InstallFolders folders = Folders();
  WriteValue(HKEY_CURRENT_USER, Section(L"Settings"), L"Window Rect", L"300,200,100,50");
  // gone.vp is never created. Loading replaces it with index.vp from the support folder without a
  // message, unlike a missing Default File, which asks the person.
  WriteValue(HKEY_CURRENT_USER, Section(L"Support Files"), L"Vector Index File", dw::TextFromPath(folder / "gone.vp"));
  dw::test::WriteWholeFile(folder / "mine.vp", "x");
  WriteValue(HKEY_CURRENT_USER, Section(L"Support Files"), L"Vector Data File", dw::TextFromPath(folder / "mine.vp"));
  RavidSettings settings;
  // No last folder is stored, so the documents folder passed here becomes lastFolder.
  ASSERT_TRUE(LoadSettings(kProfile, folders, L"/docs", settings));
  EXPECT_EQ(settings.windowRect, (WindowRect{100, 50, 300, 200}));
  EXPECT_EQ(settings.vectorIndexFile, dw::TextFromPath(folder / "support" / "index.vp"));
  EXPECT_EQ(settings.vectorDataFile, dw::TextFromPath(folder / "mine.vp"));
  EXPECT_EQ(settings.defaultFile, dw::TextFromPath(folder / "support" / "zudata_default.txt"));
  EXPECT_EQ(settings.quickViewFile, dw::TextFromPath(folder / "support" / "zudata_view.hxd"));
  EXPECT_EQ(settings.lastFolder, L"/docs");
  EXPECT_TRUE(ui.shownMessages.empty());

  // At exit the fallback is written back; an empty member removes its value.
  settings.cadApplication.clear();
  // Written after loading so that there is something to remove. Without it, the later check that
  // the value is absent would pass even if saving removed nothing.
  WriteValue(HKEY_CURRENT_USER, Section(L"Support Files"), L"Cad Application", L"/usr/bin/cad");
  settings.dxfHeaderFile.clear();
  ASSERT_TRUE(SaveSettings(kProfile, settings));
  std::wstring text;
  ASSERT_TRUE(ReadValue(HKEY_CURRENT_USER, Section(L"Support Files"), L"Vector Index File", text));
  EXPECT_EQ(text, dw::TextFromPath(folder / "support" / "index.vp"));
  EXPECT_FALSE(ReadValue(HKEY_CURRENT_USER, Section(L"Support Files"), L"Cad Application", text));
  EXPECT_FALSE(ReadValue(HKEY_CURRENT_USER, Section(L"Support Files"), L"Default Dxf Header File", text));
  // The rectangle was stored as 300,200,100,50 and comes back in normalised order, because saving
  // writes the loaded member and not the old text.
  ASSERT_TRUE(ReadValue(HKEY_CURRENT_USER, Section(L"Settings"), L"Window Rect", text));
  EXPECT_EQ(text, L"100,50,300,200");
}

TEST_F(RavidSettingsFile, MissingStoredDefaultFileAsksAndCancelKeepsTheDefault) {
  const InstallFolders folders = Folders();
  WriteValue(HKEY_CURRENT_USER, Section(L"Support Files"), L"Default File", dw::TextFromPath(folder / "gone.txt"));
  RavidSettings settings;
  LoadSettings(kProfile, folders, L"", settings);
  // The scripted chooser has no answers left, so it counts the question and returns false, which
  // stands for a cancel.
  EXPECT_EQ(chooser.asked, 1);
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{
                         L"Default File not found or no read permission.\nCheck Default File name and try again.",
                         L"Can not use DRAIN WRIGHT if you do not specify a Default File."}));
  // The cancel leaves neither an empty path nor the stored gone.txt, but the default from the
  // support folder.
  EXPECT_EQ(settings.defaultFile, dw::TextFromPath(folder / "support" / "zudata_default.txt"));
}

TEST_F(RavidSettingsFile, RecentListSurvivesExitAndQuickCheckFilesNeverEnterIt) {
  const InstallFolders folders = Folders();
  RavidSettings settings;
  LoadSettings(kProfile, folders, L"", settings);
  // The last argument is the quick-check flag: a.hxx enters the list, q.hxx below does not.
  AddToRecentFileList(settings, L"/p/a.hxx", false);
  AddToRecentFileList(settings, L"/p/q.hxx", true);
  // File/Open clears the quick-check flag: what it opens is a recent file again.
  bool quick = true;
  // The path is normalised, so "/p/sub/../b.hxf" turns into /p/b.hxf, and its parent /p becomes
  // the last folder. The flag is passed by reference and comes back false.
  const std::wstring opened = TakeOpenedFile(L"/p/sub/../b.hxf", settings, quick);
  EXPECT_FALSE(quick);
  EXPECT_EQ(opened, L"/p/b.hxf");
  EXPECT_EQ(settings.lastFolder, L"/p");
  AddToRecentFileList(settings, opened, quick);
  // The newest file stands first, and q.hxx is missing because it was added as a quick check.
  EXPECT_EQ(settings.recentFiles, (std::vector<std::wstring>{L"/p/b.hxf", L"/p/a.hxx"}));
  settings.recentFiles.erase(settings.recentFiles.begin());
  EXPECT_EQ(settings.recentFiles, std::vector<std::wstring>{L"/p/a.hxx"});
  ASSERT_TRUE(SaveSettings(kProfile, settings));
  // Loaded into a new object, so the entry can only have come from what was saved. The test
  // creates no /p/a.hxx, which shows that loading does not drop the entry for that.
  RavidSettings again;
  LoadSettings(kProfile, folders, L"", again);
  EXPECT_EQ(again.recentFiles, std::vector<std::wstring>{L"/p/a.hxx"});
}

}  // namespace
}  // namespace dw::viewer::test

namespace dw::viewer::test {
namespace {

TEST(RavidStrings, EveryIdOnceAndBothLanguagesWhereTheyDiffer) {
  // A repeated id would leave two texts competing for one number, so the table has to report none.
  EXPECT_TRUE(GetRavidModuleHandle()->RepeatedIds().empty());
  std::wstring text;
  // The language is an argument of the lookup, so this test has no UI language to set or restore.
  EXPECT_TRUE(GetRavidModuleHandle()->FindString(IDS_NO_WEB, dw::Language::English, text));
  EXPECT_EQ(text, L"This project has no web.");
  EXPECT_TRUE(GetRavidModuleHandle()->FindString(IDS_NO_WEB, dw::Language::Japanese, text));
  EXPECT_EQ(text, L"このプロジェクトには管網が存在していません。");
}

}  // namespace
}  // namespace dw::viewer::test
