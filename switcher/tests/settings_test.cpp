// The data manager's start-up rules: the installation check and its messages, the command
// line, the version key, the window rectangle, the defaults file and the settings at exit.
#include "switcher/model/switcher_settings.h"

#include <gtest/gtest.h>

#include "base/registry/reg_types.h"
#include "base/registry/reg_value.h"
#include "platform/registry/registry.h"
#include "switcher/model/switcher_strings.h"
#include "switcher/tests/switcher_fixture.h"
#include "test_support/scoped_env.h"

namespace {

namespace reg = dw::platform::registry;
namespace fs = std::filesystem;
using namespace dw::switcher;

// The helpers build every path from `folder` at the moment they are called, so a test may point it
// at a new place and carry on with them.
class SwitcherStartup : public dw::switcher::test::SwitcherTest {
 protected:
  // The installer's key naming the folders (a value is left out when its text is null).
  void WriteMachineKey(const wchar_t* install, const wchar_t* user) {
    // A null text leaves the value out, but an empty text is still written as an empty value. An
    // ASSERT here ends only this helper, so the calling test goes on to its own checks.
    HKEY key = nullptr;
    ASSERT_EQ(reg::CreateKey(HKEY_LOCAL_MACHINE, MachineKeyPath(L"19.0.0"), reg::kAllAccess, key), reg::Status::Ok);
    if (install) zun_write_reg_string(key, L"install_path", install);
    if (user) zun_write_reg_string(key, L"userdata_path", user);
    reg::CloseKey(key);
  }
  // Returns the path whether or not the folder is made, which lets a test store the name of a
  // folder that does not exist on disk.
  std::wstring Folder(const char* name, bool make) {
    const fs::path p = folder / name;
    if (make) fs::create_directories(p);
    return dw::TextFromPath(p);
  }
  // A program folder with no support set beside it.
  fs::path Lonely() { return folder / "bin"; }
};

TEST_F(SwitcherStartup, InstallationCheckShowsOnlyTheMessagesOfWhatIsMissing) {
  struct Case {
    const char* what;
    bool key;
    bool install;
    bool user;
    bool support;
    // The messages expected, in the order they must appear; an empty list means the check has to
    // succeed.
    std::vector<uint32_t> messages;
  };
  const Case cases[] = {
      {"no machine key", false, true, true, true, {IDS_REGISTRY_KEY_MISSING}},
      {"install folder missing", true, false, true, true, {IDS_INSTALL_FOLDER_MISSING}},
      {"user and support folders missing", true, true, false, false,
       {IDS_USER_FOLDER_MISSING, IDS_SUPPORT_FOLDER_MISSING}},
      {"everything there", true, true, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This must come before Folder() and Lonely() are called, since both start from the current
    // value.
    folder = dw::test::ScratchFolder(DW_TEST_OUT);
    // The loop runs inside one test, so the key and the message list live on from case to case. A
    // key left behind would spoil a case that needs it absent, and old messages would throw off
    // the count below.
    reg::DeleteTree(HKEY_LOCAL_MACHINE, L"software\\KELDMARROW");
    ui.shownMessages.clear();
    const std::wstring install = Folder("install", c.install);
    const std::wstring user = Folder("user", c.user);
    // Making the support folder also makes its parent, the user folder. A row with support but no
    // user folder would therefore not test a missing user folder, and the table has none.
    if (c.support) fs::create_directories(folder / "user" / "support");
    if (c.key) WriteMachineKey(install.c_str(), user.c_str());

    InstallFolders folders;
    EXPECT_EQ(CheckInstallFolders(L"19.0.0", Lonely(), folders), c.messages.empty());
    // The size is asserted, not just expected, because the loop below indexes the shown messages
    // by the expected count.
    ASSERT_EQ(ui.shownMessages.size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) {
      std::wstring expected = LoadSwitcherString(c.messages[i]);
      // Only this message carries a second line, naming the registry key that was looked for; the
      // other texts are compared as loaded.
      if (c.messages[i] == IDS_REGISTRY_KEY_MISSING) expected += L"\nHKLM\\software\\KELDMARROW\\Dwswitcher\\19.0.0";
      EXPECT_EQ(ui.shownMessages[i].text, expected);
      EXPECT_EQ(ui.shownMessages[i].caption, LoadSwitcherString(IDS_CONFIGURATION_CAPTION));
      EXPECT_EQ(ui.shownMessages[i].icon, dw::MsgIcon::Information);
    }
    if (c.messages.empty()) {
      EXPECT_EQ(folders.install, install);
      EXPECT_EQ(folders.support, dw::TextFromPath(folder / "user" / "support"));
    }
  }
  // Nothing of the program's own was written by a failed check.
  EXPECT_FALSE(fs::exists(settings.UserFile()));
}

TEST_F(SwitcherStartup, AnInstallForAllUsersLeavesEachPersonTheirOwnUserDataFolder) {
  const std::wstring install = Folder("install", true);
  fs::create_directories(folder / "install" / "support");
  // The user value is present but empty. That must not count as a missing folder: the check
  // succeeds and works out a folder for the person instead.
  WriteMachineKey(install.c_str(), L"");
  // These keep the person's folders inside the scratch folder; the expected path further down
  // starts from the documents one.
  dw::test::ScopedEnv config("XDG_CONFIG_HOME", (folder / "config").c_str());
  dw::test::ScopedEnv documents("XDG_DOCUMENTS_DIR", (folder / "docs").c_str());
  InstallFolders folders;
  ASSERT_TRUE(CheckInstallFolders(L"19.0.0", Lonely(), folders));
  EXPECT_EQ(dw::PathFromText(folders.support), folder / "install" / "support");  // until the person has one
  const fs::path own = folder / "docs" / "KELDMARROW" / "DRAIN WRIGHT" / "19.0.0";
  fs::create_directories(own / "support");
  // The same `folders` object is passed again, so the second check has to replace what the first
  // one stored.
  ASSERT_TRUE(CheckInstallFolders(L"19.0.0", Lonely(), folders));
  EXPECT_EQ(dw::PathFromText(folders.user), own);
  EXPECT_TRUE(ui.shownMessages.empty());
}

TEST_F(SwitcherStartup, WithoutTheInstallersKeyTheSupportSetBesideTheProgramServes) {
  // The support set is found relative to the program folder: from `bin`, one level up and then
  // down into `share`.
  fs::create_directories(folder / "share" / "drainwright" / "support");
  InstallFolders folders;
  ASSERT_TRUE(CheckInstallFolders(L"19.0.0", folder / "bin", folders));
  EXPECT_TRUE(ui.shownMessages.empty());
  EXPECT_EQ(dw::PathFromText(folders.support), folder / "share" / "drainwright" / "support");
  // The person's own support folder wins over it.
  const std::wstring own = Folder("own_support", true);
  HKEY key = nullptr;
  ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, UserKeyPath(L"19.0.0") + L"\\Support Files", reg::kAllAccess, key),
            reg::Status::Ok);
  zun_write_reg_string(key, L"Support Folder", own.c_str());
  reg::CloseKey(key);
  // The program folder is the same as in the first check, so only the value just written can have
  // changed the answer.
  ASSERT_TRUE(CheckInstallFolders(L"19.0.0", folder / "bin", folders));
  EXPECT_EQ(folders.support, own);
}

TEST_F(SwitcherStartup, CommandLineVersionKeyAndWindowRect) {
  struct Switch {
    std::vector<std::wstring> args;
    bool legacy;
  };
  // A switch needs a leading slash or dash and exact lower case, and it may follow a file name. So
  // "-legacy" counts, while "-Legacy" and a bare "legacy" do not.
  for (const Switch& s : {Switch{{L"/legacy"}, true}, Switch{{L"-legacy"}, true}, Switch{{L"-Legacy"}, false},
                          Switch{{L"legacy"}, false}, Switch{{L"x.hxx", L"/legacy"}, true}, Switch{{}, false}}) {
    CDwswitcherCommandLineInfo info;
    info.Parse(s.args);
    // back() on an empty vector is undefined, hence the test for the case without arguments.
    EXPECT_EQ(info.m_bLegacy, s.legacy) << (s.args.empty() ? "" : dw::platform::text::ToUtf8(s.args.back()));
  }

  EXPECT_EQ(GetVersionKey(L"19.0.0"), L"19.0.0");
  // Commas and dots both separate parts, blanks are dropped and only three parts are kept: 19, 2,
  // 3 and 4 give 19.2.3.
  EXPECT_EQ(GetVersionKey(L" 19 , 2 . 3.4"), L"19.2.3");
  // An empty part is skipped, not kept as a gap or read as zero.
  EXPECT_EQ(GetVersionKey(L"19..5"), L"19.5");
  EXPECT_EQ(GetVersionKey(L"19"), L"19");

  WindowRect rect{1, 2, 3, 4};
  // The numbers do not land in the order written: 500,400,100,50 fills the fields as 100, 50, 500,
  // 400.
  EXPECT_TRUE(ParseWindowRect(L"500,400,100,50", rect));
  EXPECT_EQ(rect, (WindowRect{100, 50, 500, 400}));
  // Exactly four numbers are accepted. With three or five the call fails and the rectangle keeps
  // its earlier value, so a caller can set a default first.
  EXPECT_FALSE(ParseWindowRect(L"10,20,30", rect));
  EXPECT_EQ(rect, (WindowRect{100, 50, 500, 400}));
  EXPECT_FALSE(ParseWindowRect(L"1,2,3,4,5", rect));
  EXPECT_EQ(rect, (WindowRect{100, 50, 500, 400}));
}

TEST_F(SwitcherStartup, SettingsWrittenAtExitAreReadBackAndEmptyTextsRemoveTheirValue) {
  SwitcherSettings written;
  written.windowRect = {10, 20, 610, 420};
  written.showState = kShowMaximized;
  written.supportFolder = L"/opt/support";
  written.defaultFile = L"/opt/support/zudata_default.txt";
  written.systemSettingFile = L"/opt/support/switcher.ini";
  ASSERT_TRUE(SaveSettings(L"19.0.0", written));
  // The look is saved by a call of its own, yet LoadSettings below returns it together with the
  // rest.
  ASSERT_TRUE(SaveApplicationLook(L"19.0.0", 208));

  SwitcherSettings read;
  // The show state passed in differs from the one saved, so reading back kShowMaximized proves
  // that the stored value was used.
  LoadSettings(L"19.0.0", kShowNormal, read);
  EXPECT_EQ(read.windowRect, written.windowRect);
  EXPECT_EQ(read.showState, kShowMaximized);
  EXPECT_EQ(read.defaultFile, written.defaultFile);
  EXPECT_EQ(read.systemSettingFile, written.systemSettingFile);
  EXPECT_EQ(read.applicationLook, 208);

  // Saving an empty text must delete the value left by the first save, not store an empty one; the
  // other value under the same key has to stay.
  written.systemSettingFile.clear();
  ASSERT_TRUE(SaveSettings(L"19.0.0", written));
  HKEY key = nullptr;
  ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, UserKeyPath(L"19.0.0") + L"\\Support Files", reg::kRead, key),
            reg::Status::Ok);
  EXPECT_EQ(reg::QueryValue(key, L"System Setting File", nullptr, nullptr), reg::Status::NotFound);
  EXPECT_EQ(reg::QueryValue(key, L"Default File", nullptr, nullptr), reg::Status::Ok);
  reg::CloseKey(key);

  // Nothing stored: the defaults.
  SwitcherSettings fresh;
  // Settings are kept per version, so what was saved for 19.0.0 must not show up under 20.0.0.
  LoadSettings(L"20.0.0", kShowNormal, fresh);
  EXPECT_TRUE(fresh.windowRect.IsEmpty());
  EXPECT_EQ(fresh.applicationLook, kDefaultApplicationLook);
  EXPECT_TRUE(fresh.systemSettingFile.empty());
}

TEST_F(SwitcherStartup, AMissingDefaultsFileIsAskedForOnce) {
  const fs::path there = folder / "zudata_default.txt";
  dw::test::WriteWholeFile(there, "x");
  dw::switcher::test::CScriptedChooser chooser;
  // The scripted chooser has to be in place before the first check, as a missing file makes the
  // check ask for a path.
  dw::CPathChooserScope scope(chooser);

  std::wstring path = dw::TextFromPath(there);
  EXPECT_TRUE(CheckDefaultFile(path, L""));
  EXPECT_TRUE(ui.shownMessages.empty());

  path = dw::TextFromPath(folder / "gone.txt");
  // One answer is scripted, and this check uses it up; the last check of the test finds none left,
  // which acts as a cancel.
  chooser.files = {dw::TextFromPath(there)};
  EXPECT_TRUE(CheckDefaultFile(path, L""));
  // The path is both input and output: a successful choice replaces it, which is why the test sets
  // it again before the cancel.
  EXPECT_EQ(dw::PathFromText(path), there);
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, LoadSwitcherString(IDS_DEFAULT_FILE_NAME) +
                                          L" does not exist or is unreadable.\nRe-specify " +
                                          LoadSwitcherString(IDS_DEFAULT_FILE_NAME) + L".");
  // Comparing the whole list also proves that the chooser was opened only once, and not at all for
  // the file that existed.
  EXPECT_EQ(chooser.titles, std::vector<std::wstring>{LoadSwitcherString(IDS_SELECT_DEFAULT_FILE)});

  // Cancel keeps the path and fails.
  path = dw::TextFromPath(folder / "gone.txt");
  EXPECT_FALSE(CheckDefaultFile(path, L""));
  EXPECT_EQ(dw::PathFromText(path), folder / "gone.txt");
}

}  // namespace
