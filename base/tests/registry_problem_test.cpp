// What dwbase makes of a damaged settings file: a message to the person, in the program's
// language, naming the file and the place of the damage.
#include <gtest/gtest.h>

#include <string>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace reg = dw::platform::registry;

namespace {

TEST(RegistryFile, DamagedFileMessageReachesThePerson) {
  dw::test::ScopedConfigHome home;
  dw::test::WriteWholeFile(home.UserFile(), "; DrainWright settings store, format 1\n[Software]\n\"x\"=what\n");
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  dw::SetUiLanguage(dw::Language::English);
  for (int i = 0; i < 2; ++i) {
    reg::Key key = nullptr;
    EXPECT_EQ(reg::Status::Damaged, reg::OpenKey(reg::CurrentUser(), L"Software", reg::kRead, key));
    EXPECT_EQ(nullptr, key);
  }
  dw::SetUiLanguage(dw::Language::Japanese);
  ASSERT_EQ(1u, ui.shownMessages.size());  // once per state of the file
  const std::wstring& text = ui.shownMessages[0].text;
  EXPECT_EQ(0u, text.find(L"The settings file " + home.UserFile().wstring() + L" is damaged (line 3: the value \"x\""));
  EXPECT_EQ(L"Settings", ui.shownMessages[0].caption);
  EXPECT_EQ(dw::MsgIcon::Warning, ui.shownMessages[0].icon);
}

// A file cut short before the program has set its language: the box is in the desktop's.
TEST(RegistryFile, DamagedFileBeforeTheLanguageIsSetIsToldInTheDesktopsLanguage) {
  if (dw::IsUiLanguageSet()) GTEST_SKIP() << "another test of this process set the language";
  struct Case {
    const char* desktop;
    const wchar_t* caption;
  };
  for (const Case& c : {Case{"en_GB.UTF-8", L"Settings"}, Case{"ja_JP.UTF-8", L"設定"}}) {
    dw::test::ScopedEnv all("LC_ALL", c.desktop);
    dw::test::ScopedConfigHome home;
    dw::test::WriteWholeFile(home.UserFile(), "; DrainWright settings store, format 1\n[Software]\n\"Langu");
    dw::CScriptedUserInterface ui;
    dw::CUserInterfaceScope scope(ui);
    reg::Key key = nullptr;
    reg::OpenKey(reg::CurrentUser(), L"Software", reg::kRead, key);
    if (key != nullptr) reg::CloseKey(key);
    ASSERT_EQ(1u, ui.shownMessages.size()) << c.desktop;
    EXPECT_EQ(c.caption, ui.shownMessages[0].caption);
    EXPECT_FALSE(dw::IsUiLanguageSet());
  }
}

}  // namespace
