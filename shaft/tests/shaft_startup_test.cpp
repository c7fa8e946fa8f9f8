// The shared start-up with the manhole editor's names and texts: its registry key, the three
// folder messages, the defaults-file messages and the placement a first start and a close
// leave. (The rules themselves are the shared class's, tested with the pipe-section editor.)
#include <gtest/gtest.h>

#include <filesystem>

#include "base/files/path_text.h"
#include "base/registry/reg_value.h"
#include "platform/registry/registry.h"
#include "shaft/model/shaft_startup.h"
#include "shaft/tests/shaft_fixture.h"
#include "test_support/config_home.h"
#include "test_support/scratch_folder.h"

namespace dw::shaft::test {
namespace {

namespace reg = dw::platform::registry;
namespace fs = std::filesystem;

// Swaps the process-wide user interface for a recording one, so the messages of the start-up can
// be counted and compared. The English and settings scopes are declared before startup because
// members are built in that order, and startup's texts are fetched while it is being built.
struct ShaftStartupTest : ::testing::Test {
  dw::test::CEnglishScope english;
  dw::test::ScopedConfigHome settings;
  CShaftRecordingUi ui;
  IUserInterface* previous = nullptr;
  CCatalogueStartup startup{kShaftCompany, kShaftProduct, ShaftStartupTexts()};
  void SetUp() override {
    previous = &GetUserInterface();
    SetUserInterface(&ui);
    // The profile name becomes the last part of the registry key path: "19.0.0" turns into
    // "19.0.0N".
    startup.SetProfileName(CCatalogueStartup::FileVersionText(L"19.0.0"));
  }
  // ui dies with the fixture, so the global must stop pointing at it here.
  void TearDown() override { SetUserInterface(previous); }
};

TEST_F(ShaftStartupTest, ItsKeyItsFolderMessagesAndItsDefaultFileMessages) {
  EXPECT_EQ(startup.GetInstallKeyPath(), L"software\\KELDMARROW\\dwshaft\\19.0.0N");
  EXPECT_EQ(CCatalogueStartup::FileVersionText(L""), L"");
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  // The key has to hold both paths before ReadInstallPaths runs. Neither folder is expected to
  // exist, nor the support folder looked for from bin, and the three boxes show that one missing
  // folder does not end the checks.
  HKEY key = nullptr;
  ASSERT_EQ(reg::CreateKey(HKEY_LOCAL_MACHINE, startup.GetInstallKeyPath(), reg::kAllAccess, key), reg::Status::Ok);
  zun_write_reg_string(key, L"install_path", TextFromPath(dir / "none-install").c_str());
  zun_write_reg_string(key, L"userdata_path", TextFromPath(dir / "none-user").c_str());
  reg::CloseKey(key);
  EXPECT_FALSE(startup.ReadInstallPaths(dir / "bin"));
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[0].text, L"Installation folder cannot be found.Abort launch.");
  EXPECT_EQ(ui.boxes[1].text, L"User folder cannot be found.Try the install again.");
  EXPECT_EQ(ui.boxes[2].text, L"Support folder cannot be found.Try the install again.");

  // Without this the three folder messages would be counted with the two that follow.
  ui.boxes.clear();
  std::wstring path = L"/nowhere/zudata_default.txt";
  EXPECT_FALSE(startup.LocateDefaultFile(path));
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, L"Default File not found or no read permission.\nCheck Default File name and try again.");
  EXPECT_EQ(ui.boxes[1].text, L"dwshaft I can not use If you do not specify a Default File");
}

TEST_F(ShaftStartupTest, AFirstStartOpensMaximisedAndAStoredRectangleIsPutInOrder) {
  startup.LoadWindowSettings(1280, 800);
  EXPECT_EQ(startup.windowRect, (CatalogueWindowRect{0, 0, 1280, 800}));
  EXPECT_EQ(startup.showState, CCatalogueStartup::kShowMaximized);
  // Left 300 lies beyond right 100 and top 200 beyond bottom 50, so loading must swap both pairs
  // to give {100, 50, 300, 200}.
  startup.windowRect = {300, 200, 100, 50};
  startup.showState = CCatalogueStartup::kShowMinimized;
  ASSERT_TRUE(startup.SaveSettings());
  // A second object under the same profile name shows that the values come from the store and not
  // from startup's own members.
  CCatalogueStartup again(kShaftCompany, kShaftProduct, ShaftStartupTexts());
  again.SetProfileName(startup.GetProfileName());
  again.LoadWindowSettings(1280, 800);
  EXPECT_EQ(again.windowRect, (CatalogueWindowRect{100, 50, 300, 200}));
  EXPECT_EQ(again.showState, CCatalogueStartup::kShowMinimized);
}

}  // namespace
}  // namespace dw::shaft::test
