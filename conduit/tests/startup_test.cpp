// The start-up rules the catalogue editors share, with the pipe-section editor's texts: the
// window placement, the three folder checks, the defaults file and the settings written back.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/text/codepage.h"
#include "base/files/path_text.h"
#include "base/registry/reg_value.h"
#include "conduit/model/conduit_startup.h"
#include "conduit/tests/conduit_fixture.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace dw::conduit::test {
namespace {

namespace reg = dw::platform::registry;
namespace fs = std::filesystem;

// Gives each test its own settings home and a recording user interface, so registry writes and
// message boxes can be examined. Members are built in declaration order, so the English scope is
// in force before the start-up texts are fetched.
struct StartupTest : ::testing::Test {
  dw::test::CEnglishScope english;
  dw::test::ScopedConfigHome settings;
  CRecordingUi ui;
  IUserInterface* previous = nullptr;
  CCatalogueStartup startup{kConduitCompany, kConduitProduct, ConduitStartupTexts()};
  void SetUp() override {
    // The current interface has to be saved before it is replaced, or TearDown would have nothing
    // to restore.
    previous = &GetUserInterface();
    SetUserInterface(&ui);
    startup.SetProfileName(CCatalogueStartup::FileVersionText(L"19.0.0"));
  }
  // Puts the earlier interface back before the fixture's own is destroyed; otherwise the global
  // setting would point at a dead object.
  void TearDown() override { SetUserInterface(previous); }
  // Stores a per-user value in a named section below the install key, the place the start-up code
  // reads its settings from.
  void WriteUser(const wchar_t* section, const wchar_t* name, const std::wstring& value) {
    HKEY key = nullptr;
    ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, startup.GetInstallKeyPath() + L"\\" + section, reg::kAllAccess, key),
              reg::Status::Ok);
    zun_write_reg_string(key, name, value.c_str());
    reg::CloseKey(key);
  }
  // Stores both folders for the whole machine, directly under the install key and not in a
  // section.
  void WriteMachine(const std::wstring& install, const std::wstring& user) {
    HKEY key = nullptr;
    ASSERT_EQ(reg::CreateKey(HKEY_LOCAL_MACHINE, startup.GetInstallKeyPath(), reg::kAllAccess, key), reg::Status::Ok);
    zun_write_reg_string(key, L"install_path", install.c_str());
    zun_write_reg_string(key, L"userdata_path", user.c_str());
    reg::CloseKey(key);
  }
};

TEST_F(StartupTest, TheProfileNameAndTheWindowRectangle) {
  // The version text "19.0.0" ends up as "19.0.0N" in the key path, while an empty version stays
  // empty.
  EXPECT_EQ(startup.GetInstallKeyPath(), L"software\\KELDMARROW\\dwconduit\\19.0.0N");
  EXPECT_EQ(CCatalogueStartup::FileVersionText(L""), L"");

  struct Case {
    const wchar_t* stored;
    CatalogueWindowRect expected;
  };
  // The stored text is split at commas and each axis is put in order: "10,20,5,8" swaps 10 with 5
  // and 20 with 8, giving 5,8,10,20. A wrong number of parts or a zero width falls back to the
  // whole 1280 by 800 area.
  const Case cases[] = {
      {L"10,20,5,8", {5, 8, 10, 20}},      // put in order
      {L"1,2,3", {0, 0, 1280, 800}},       // three parts: the maximised default
      {L"1,2,3,4,5", {0, 0, 1280, 800}},   // five parts
      {L"100,100,100,300", {0, 0, 1280, 800}},  // no width
  };
  for (const Case& c : cases) {
    // A new object for each case keeps a rectangle loaded earlier from passing as the result. It
    // gets the same profile name so that it reads the key WriteUser fills.
    CCatalogueStartup fresh(kConduitCompany, kConduitProduct, ConduitStartupTexts());
    fresh.SetProfileName(startup.GetProfileName());
    WriteUser(L"Settings", L"Window Rect", c.stored);
    fresh.LoadWindowSettings(1280, 800);
    EXPECT_EQ(fresh.windowRect, c.expected) << platform::text::ToUtf8(c.stored);
    // No show state is stored here, so it is maximised even when the rectangle itself is accepted.
    EXPECT_EQ(fresh.showState, CCatalogueStartup::kShowMaximized);
  }
}

// A missing folder does not end the checks: all three run and each shows its own box, and only
// then does the call return false.
TEST_F(StartupTest, MissingFoldersAreEachReportedAndNothingIsWritten) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  WriteMachine(TextFromPath(dir / "none-install"), TextFromPath(dir / "none-user"));
  // Taken after the set-up writes, so any difference at the end could only come from
  // ReadInstallPaths.
  const std::string registryBefore = dw::test::ReadWholeFile(settings.UserFile());
  EXPECT_FALSE(startup.ReadInstallPaths(dir / "bin"));
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[0].text, L"Installation folder cannot be found.Abort launch.");
  EXPECT_EQ(ui.boxes[1].text, L"User folder cannot be found.Try the install again.");
  EXPECT_EQ(ui.boxes[2].text, L"Support folder cannot be found.Try the install again.");
  for (const auto& box : ui.boxes) EXPECT_EQ(box.icon, MsgIcon::Information);
  EXPECT_EQ(dw::test::ReadWholeFile(settings.UserFile()), registryBefore);

  // An empty per-user "user_path" keeps the install key's folder, which must exist.
  fs::create_directories(dir / "install");
  // The support folder is looked for inside the user folder, so creating it here satisfies both
  // checks.
  fs::create_directories(dir / "user" / "support");
  WriteMachine(TextFromPath(dir / "install"), TextFromPath(dir / "user"));
  WriteUser(L"Support Files", L"user_path", L"");
  // The recorder keeps adding boxes, so the three from the first part must go before the empty
  // check below.
  ui.boxes.clear();
  EXPECT_TRUE(startup.ReadInstallPaths(dir / "bin"));
  EXPECT_EQ(startup.userFolder, TextFromPath(dir / "user"));
  EXPECT_EQ(startup.supportFolder, TextFromPath(dir / "user" / "support"));
  EXPECT_TRUE(ui.boxes.empty());
}

// With no user data folder in the machine key, the folder comes from the person's documents
// folder. The same call is made before and after that folder exists, to show the fallback and then
// the switch.
TEST_F(StartupTest, AnInstallForAllUsersLeavesEachPersonTheSuitesUserDataFolder) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  fs::create_directories(dir / "install" / "support");
  WriteMachine(TextFromPath(dir / "install"), L"");
  dw::test::ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").c_str());
  dw::test::ScopedEnv documents("XDG_DOCUMENTS_DIR", (dir / "docs").c_str());
  EXPECT_TRUE(startup.ReadInstallPaths(dir / "bin"));
  EXPECT_EQ(startup.supportFolder, TextFromPath(dir / "install" / "support"));  // until the person has one
  // The expected folder lies below the redirected documents folder and ends in the plain version,
  // without the "N" of the profile name.
  const fs::path own = dir / "docs" / "KELDMARROW" / "DRAIN WRIGHT" / "19.0.0";
  fs::create_directories(own / "support");
  EXPECT_TRUE(startup.ReadInstallPaths(dir / "bin"));
  EXPECT_EQ(startup.userFolder, TextFromPath(own));
  EXPECT_EQ(startup.supportFolder, TextFromPath(own / "support"));
  EXPECT_TRUE(ui.boxes.empty());
}

// Only a normal close takes over the rectangle passed in. A minimised or maximised close records
// its state and keeps the earlier rectangle, so the next start still has a normal size to return
// to.
TEST_F(StartupTest, ClosingRecordsTheShowStateAndKeepsTheRectangleWhenNotNormal) {
  startup.windowRect = {10, 20, 610, 420};
  struct Case {
    bool minimized, maximized;
    int32_t state;
    CatalogueWindowRect stored;
  };
  const Case cases[] = {{false, true, CCatalogueStartup::kShowMaximized, {10, 20, 610, 420}},
                        {true, false, CCatalogueStartup::kShowMinimized, {10, 20, 610, 420}},
                        {false, false, CCatalogueStartup::kShowNormal, {0, 0, 1280, 1024}}};
  for (const Case& c : cases) {
    // Set again for each case because RecordPlacement may overwrite it.
    startup.windowRect = {10, 20, 610, 420};
    startup.RecordPlacement(c.minimized, c.maximized, {0, 0, 1280, 1024});
    EXPECT_EQ(c.state, startup.showState);
    EXPECT_EQ(c.stored, startup.windowRect);
  }
  // A maximised close stores 3 and the rectangle it had.
  startup.windowRect = {10, 20, 610, 420};
  startup.RecordPlacement(false, true, {0, 0, 1280, 1024});
  ASSERT_TRUE(startup.SaveSettings());
  HKEY key = nullptr;
  // Reads the registry directly, so what was written is checked without going through the start-up
  // code's own loading.
  ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, startup.GetInstallKeyPath() + L"\\Settings", reg::kRead, key), reg::Status::Ok);
  std::wstring text;
  EXPECT_TRUE(zun_get_reg_string2(key, L"Window Rect", text));
  EXPECT_EQ(L"10,20,610,420", text);
  int32_t state = 0;
  EXPECT_TRUE(zun_get_reg_int2(key, L"Window Maximize", state));
  EXPECT_EQ(CCatalogueStartup::kShowMaximized, state);
  reg::CloseKey(key);
}

TEST_F(StartupTest, ExitWritesTheSettingsAndAnEmptyDefaultFileRemovesItsValue) {
  // The four numbers are written in this same order, as the text "5,8,10,20".
  startup.windowRect = {5, 8, 10, 20};
  startup.showState = CCatalogueStartup::kShowNormal;
  startup.userFolder = L"/u";
  startup.supportFolder = L"/u/support";
  startup.defaultFile = L"/u/support/zudata_default.txt";
  ASSERT_TRUE(startup.SaveSettings());
  HKEY key = nullptr;
  ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, startup.GetInstallKeyPath() + L"\\Settings", reg::kRead, key), reg::Status::Ok);
  std::wstring text;
  EXPECT_TRUE(zun_get_reg_string2(key, L"Window Rect", text));
  EXPECT_EQ(text, L"5,8,10,20");
  reg::CloseKey(key);
  EXPECT_EQ(startup.StoredDefaultFile(), L"/u/support/zudata_default.txt");
  startup.defaultFile.clear();
  ASSERT_TRUE(startup.SaveSettings());
  ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, startup.GetInstallKeyPath() + L"\\Support Files", reg::kRead, key),
            reg::Status::Ok);
  // The value itself must be gone. StoredDefaultFile cannot show this, because its fallback is the
  // support folder's zudata_default.txt, the very path stored before.
  EXPECT_FALSE(zun_get_reg_string2(key, L"Default File", text));
  reg::CloseKey(key);
  // Read again, the default file is the support folder's.
  EXPECT_EQ(startup.StoredDefaultFile(), L"/u/support/zudata_default.txt");
}

// A missing file brings two boxes: one before the chooser opens and one after it is cancelled. The
// false result is what ends the start.
TEST_F(StartupTest, AMissingDefaultFileAsksForOneAndACancelEndsTheStart) {
  std::wstring path = L"/nowhere/zudata_default.txt";
  EXPECT_FALSE(startup.LocateDefaultFile(path));  // the headless chooser cancels
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, L"Default File not found or no read permission.\nCheck Default File name and try again.");
  EXPECT_EQ(ui.boxes[1].text, L"dwconduit I can not use If you do not specify a Default File");
  // The empty wide literal joins with the macro's narrow one and makes the whole text wide. The
  // extra "/./" is there to be removed: LocateDefaultFile changes its argument, and the path comes
  // back in its plain form.
  std::wstring shipped = std::wstring(L"" DW_SUPPORT_SOURCE) + L"/./zudata_default.txt";
  EXPECT_TRUE(startup.LocateDefaultFile(shipped));
  EXPECT_EQ(shipped, std::wstring(L"" DW_SUPPORT_SOURCE) + L"/zudata_default.txt");
}

}  // namespace
}  // namespace dw::conduit::test
