// The application's settings and their registry layout, without a display.
#include "widgets/app/app_settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "base/app/module.h"
#include "base/registry/reg_registry.h"
#include "base/text/format.h"

namespace {

using dw::CXRAppSettings;

class TestSettings : public CXRAppSettings {
 public:
  explicit TestSettings(const std::wstring& company)
      : CXRAppSettings(company, L"Layouter", L"2", L"1", L"0", 128, nullptr, nullptr, nullptr) {}
  using CXRAppSettings::InitMember;
  using CXRAppSettings::LoadProfile;
  using CXRAppSettings::SaveProfile;
  using CXRAppSettings::SetRegKey;
  using CXRAppSettings::SetUILang;

 protected:
  // Gives a fixed program path in place of the test binary's. The expected bin folder is this path
  // without its last part, while the help file takes its name from the application name, Layouter.
  void InitModuleName() override { SetModuleName(std::wstring(L"/opt/drainwright/bin/dwlayouter")); }
};

std::wstring UniqueSettingsCompany() {
  static int n = 0;
  return L"TestMaker" + std::to_wstring(::getpid()) + L"_" + std::to_wstring(++n);
}

// A settings object whose registry key is its own, with its values in "Settings" and
// "Grid Settings" written beforehand.
class WidgetsAppSettings : public ::testing::Test {
 protected:
  // Also called by hand inside the tests: each call takes a new company and replaces the object,
  // which gives an empty registry key. SetRegKey has to come first, as Store builds its path from
  // that key.
  void SetUp() override {
    m_company = UniqueSettingsCompany();
    s_ = std::make_unique<TestSettings>(m_company);
    s_->SetRegKey();
    s_->InitMember();
  }
  void TearDown() override { dw::SetUiLanguage(dw::Language::Japanese); }

  template <class T>
  void Store(const wchar_t* section, const wchar_t* name, const T& value) {
    // Writes straight to the registry, so the object sees the value only after the next
    // LoadProfile. The type of the value decides the kind of entry, hence the explicit uint32_t in
    // the calls.
    CRegistry::Save(HKEY_CURRENT_USER, s_->GetAppRegistryKeyPath() + L"\\" + section, CRegEntry(name, value), KEY_WRITE);
  }

  std::wstring m_company;
  std::unique_ptr<TestSettings> s_;
};

TEST_F(WidgetsAppSettings, IdentityAndDefaults) {
  // The three version parts are joined without dots here, 2, 1 and 0 giving 210, but with dots in
  // the version string and the registry path.
  EXPECT_EQ(m_company + L".Layouter.210", s_->GetAppID());
  EXPECT_EQ(L"2.1.0", s_->GetVersionString());
  EXPECT_EQ(L"Software\\" + m_company + L"\\Layouter\\2.1.0", s_->GetAppRegistryKeyPath());
  EXPECT_EQ(L"Layouter.chm", std::filesystem::path(s_->GetHelpFilePath()).filename().wstring());
  EXPECT_EQ(L"/opt/drainwright/bin", s_->GetBinFolder());
  EXPECT_EQ(L"hxcheckbox", s_->GetCBFormatCheckboxName());
  EXPECT_EQ(15, s_->GetTimeIntervalSave());
  EXPECT_EQ(8, s_->GetMruListNum());
  EXPECT_EQ(dw::RGB(135, 206, 235), s_->GetGridHiBkColor());
  EXPECT_EQ(dw::RGB(16, 16, 192), s_->GetGridGrayTxtColor());
  EXPECT_EQ(4u, s_->GetNumberOfDec());
  EXPECT_FALSE(s_->GetURL().empty());
  EXPECT_EQ(24, s_->GetCurrentSupportFiles().GetCount());
}

TEST_F(WidgetsAppSettings, LoadedValuesAreCheckedAsTheyAreTaken) {
  struct Case {
    const wchar_t* section;
    const wchar_t* name;
    uint32_t stored;
    // One signature for getters with different return types, so that signed and unsigned settings
    // fit in the same table.
    std::function<int64_t(const TestSettings&)> read;
    int64_t expected;
  };
  // Two ways of handling bad values appear here. The save interval and the list length fall back
  // to their defaults: 481 gives 15 and 16 gives 8, while 480 and 15 are kept. The decimals are
  // clamped to 1 to 13 instead, so 14 gives 13. An unknown language gives index 0 but its stored
  // number stays readable.
  const Case cases[] = {
      {L"Settings", L"Auto Save Interval", 481, [](const TestSettings& s) { return s.GetTimeIntervalSave(); }, 15},
      {L"Settings", L"Auto Save Interval", 480, [](const TestSettings& s) { return s.GetTimeIntervalSave(); }, 480},
      {L"Settings", L"MRU List Num", 16, [](const TestSettings& s) { return s.GetMruListNum(); }, 8},
      {L"Settings", L"MRU List Num", 15, [](const TestSettings& s) { return s.GetMruListNum(); }, 15},
      {L"Settings", L"MRU List Num", 0, [](const TestSettings& s) { return s.GetMruListNum(); }, 0},
      {L"Grid Settings", L"Grid decimal", 0, [](const TestSettings& s) { return s.GetNumberOfDec(); }, 1},
      {L"Grid Settings", L"Grid decimal", 14, [](const TestSettings& s) { return s.GetNumberOfDec(); }, 13},
      {L"Grid Settings", L"Grid decimal", 7, [](const TestSettings& s) { return s.GetNumberOfDec(); }, 7},
      {L"Grid Settings", L"Cell Move Mode", 2, [](const TestSettings& s) { return s.GetCellMoveMode(); }, 0},
      {L"Grid Settings", L"Cell Move Mode", 1, [](const TestSettings& s) { return s.GetCellMoveMode(); }, 1},
      {L"Settings", L"Language", 17, [](const TestSettings& s) { return s.GetLanguageIndex(); }, 1},
      {L"Settings", L"Language", 9, [](const TestSettings& s) { return s.GetLanguageIndex(); }, 2},
      {L"Settings", L"Language", 1033, [](const TestSettings& s) { return s.GetLanguageIndex(); }, 0},
      {L"Settings", L"Language", 1033, [](const TestSettings& s) { return s.GetPrimaryLangId(); }, 1033},
      {L"Settings", L"Print ratio", 250, [](const TestSettings& s) { return s.GetPrintRatio(); }, 250},
  };
  for (const Case& c : cases) {
    // A fresh key for each case; otherwise values stored by earlier cases would still be loaded.
    SetUp();
    Store(c.section, c.name, c.stored);
    s_->LoadProfile();
    EXPECT_EQ(c.expected, c.read(*s_)) << c.name << " = " << c.stored;
  }
}

TEST_F(WidgetsAppSettings, LanguageDecidesOnlyOurTextsNeverTheNumericLocale) {
  // Copied into a string because a later setlocale call may overwrite the buffer it returns.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  struct Case {
    uint32_t stored;
    dw::Language language;
  };
  // 17 and 9 select a language directly; 1033 is not recognised as a whole and ends in Japanese.
  for (const Case& c : {Case{17, dw::Language::Japanese}, Case{9, dw::Language::English}, Case{1033, dw::Language::Japanese}}) {
    SetUp();
    Store(L"Settings", L"Language", c.stored);
    s_->LoadProfile();
    s_->SetUILang();
    EXPECT_EQ(c.language, dw::GetUiLanguage()) << c.stored;
    EXPECT_EQ(before, std::setlocale(LC_ALL, nullptr));
    // A locale with a decimal comma would give "1,5" here and spoil numbers written as text.
    EXPECT_EQ(L"1.5", dw::FormatW(L"%.1f", 1.5));
  }
}

TEST_F(WidgetsAppSettings, GridFontRules) {
  // No "Grid Settings" key: the font ends all zero, not the system font InitMember chose.
  s_->LoadProfile();
  EXPECT_EQ(L"", dw::GetFaceName(s_->GetGridLogFont()));
  EXPECT_EQ(0, s_->GetGridLogFont().lfHeight);

  SetUp();
  // The face name field of LOGFONTW has room for 32 characters including the terminating zero, so
  // 40 letters are cut to 31.
  Store(L"Grid Settings", L"Grid font name", std::wstring(40, L'M'));
  Store(L"Grid Settings", L"Grid font size", uint32_t{12});
  // The character set is a single byte, so only the low byte of 0x180 survives: 0x80.
  Store(L"Grid Settings", L"Grid font charset", uint32_t{0x180});
  s_->LoadProfile();
  EXPECT_EQ(std::wstring(31, L'M'), dw::GetFaceName(s_->GetGridLogFont()));
  EXPECT_EQ(12, s_->GetGridLogFont().lfHeight);
  EXPECT_EQ(0x80, s_->GetGridLogFont().lfCharSet);
}

TEST_F(WidgetsAppSettings, GrayTextAndDecimalsSetters) {
  Store(L"Grid Settings", L"Grid color gray text", uint32_t{0x123456});
  Store(L"Grid Settings", L"use OS gray text color", true);
  s_->LoadProfile();
  EXPECT_EQ(0x123456u, s_->GetGridGrayTxtColor());  // loading the flag leaves the colour
  EXPECT_TRUE(s_->IsUseOSGrayTextColor());
  // Clearing the flag through the setter puts the default colour back, so the loaded 0x123456 is
  // lost.
  s_->SetUseOSGrayTextColorFlg(false);
  EXPECT_EQ(dw::RGB(16, 16, 192), s_->GetGridGrayTxtColor());
  // The setter accepts 0, whereas loading a stored 0 gives 1. The upper limit of 13 holds for
  // both.
  s_->SetNumberOfDec(0);
  EXPECT_EQ(0u, s_->GetNumberOfDec());
  s_->SetNumberOfDec(20);
  EXPECT_EQ(13u, s_->GetNumberOfDec());
}

TEST_F(WidgetsAppSettings, FolderSetters) {
  const std::filesystem::path dir = std::filesystem::path(DW_TEST_OUT) / "folders";
  std::filesystem::create_directories(dir);
  // The file has to exist: a path to a file is reduced to its folder, and a path whose folder is
  // missing leaves the setting as it was.
  std::ofstream(dir / "net.hxp") << "x";
  s_->SetLastSaveFolder((dir / "net.hxp").wstring());
  EXPECT_EQ(dir.wstring(), s_->GetLastSaveFolder());
  s_->SetLastSaveFolder((dir / "missing" / "x.hxp").wstring());
  EXPECT_EQ(dir.wstring(), s_->GetLastSaveFolder());  // unchanged
  s_->SetLastSaveFolder(dir.wstring() + L"/");
  EXPECT_EQ(dir.wstring(), s_->GetLastSaveFolder());

  // This setter does not need an existing folder. It ends the path with the kind of separator the
  // path already uses and does not double one that is there.
  s_->SetOFInitialDir(L"/home/eng/projects");
  EXPECT_EQ(L"/home/eng/projects/", s_->GetOFInitialDir());
  s_->SetOFInitialDir(L"C:\\data\\projects\\");
  EXPECT_EQ(L"C:\\data\\projects\\", s_->GetOFInitialDir());
  s_->SetOFInitialDir(L"C:\\data\\projects");
  EXPECT_EQ(L"C:\\data\\projects\\", s_->GetOFInitialDir());
}

TEST_F(WidgetsAppSettings, SavedSettingsLoadBack) {
  s_->SetAutoOpenFlg(true);
  s_->SetPrevFileName({L"/p/a.hxp", L"/p/管路.hxp"});
  s_->SetTimeIntervalSave(30);
  s_->SetLastActiveCategoryName(L"ホーム");
  s_->SetPrimaryLangId(9);
  s_->SetGridFixTxtColor(0x0000AA);
  s_->SetNumberOfDec(6);
  dw::LOGFONTW f{};
  dw::SetFaceName(f, L"IPAGothic");
  f.lfHeight = -14;
  s_->SetGridLogFont(f);
  s_->SaveProfile();

  // A second object with the same company reads the same key, so these values can only have come
  // through the registry. Defaults are set by InitMember, so LoadProfile must follow it.
  TestSettings again(m_company);
  again.SetRegKey();
  again.InitMember();
  again.LoadProfile();
  EXPECT_TRUE(again.IsAutoOpen());
  EXPECT_EQ((std::vector<std::wstring>{L"/p/a.hxp", L"/p/管路.hxp"}), again.GetPrevFileName());
  EXPECT_EQ(30, again.GetTimeIntervalSave());
  EXPECT_EQ(L"ホーム", again.GetLastActiveCategoryName());
  EXPECT_EQ(9u, again.GetPrimaryLangId());
  // The index is derived from the stored language: 9 gives 2.
  EXPECT_EQ(2, again.GetLanguageIndex());
  EXPECT_EQ(0x0000AAu, again.GetGridFixTxtColor());
  EXPECT_EQ(6u, again.GetNumberOfDec());
  EXPECT_EQ(L"IPAGothic", dw::GetFaceName(again.GetGridLogFont()));
  EXPECT_EQ(-14, again.GetGridLogFont().lfHeight);
}

}  // namespace
